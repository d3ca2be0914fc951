#include "SetupPanel.h"

#include "widgets/AccessibleName.h"
#include "widgets/EntryFields.h"
#include "widgets/KeyboardPanel.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace {

struct SetupRow {
    SetupField setting;
    const char* name;
    const char* caption;
    bool rand;  // the UIF limit: rand before the field instead of a percentage after it
};

// Top to bottom, as the panel shows them.
constexpr SetupRow Rows[] = {
    {SetupField::PensionCont, "numPenContPerc", "Employee pension contribution", false},
    {SetupField::EmployerPenCont, "numPenPercentage", "Employer's pension contribution", false},
    {SetupField::EmployeeUIF, "numEmpEUIF", "Employee UIF portion", false},
    {SetupField::EmployerUIF, "numEmpRUIF", "Employer UIF portion", false},
    {SetupField::UIFLimit, "numUIFLimit", "UIF monthly limit", true},
    {SetupField::SkillLevy, "numSkillPercent", "Skills levy", false},
    {SetupField::ProvCont, "numProvContPerc", "Employee provident contribution", false},
    {SetupField::EmployerProvCont, "numCCProvContPerc", "Employer's provident contribution", false},
};

} // namespace

SetupPanel::SetupPanel(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("setupPanel"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    QPalette orange = palette();
    orange.setColor(QPalette::Window, QColor(255, 165, 0));
    setPalette(orange);

    auto* layout = new QGridLayout(this);
    auto* title = new QLabel(QStringLiteral("Setup"));
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    layout->addWidget(title, 0, 0, 1, 4);
    int row = 1;
    for (const SetupRow& setupRow : Rows) {
        NumberField* field = setupRow.rand ? static_cast<NumberField*>(new LimitField) : new RateField;
        field->setObjectName(QLatin1String(setupRow.name));
        auto* caption = new QLabel(QLatin1String(setupRow.caption));
        caption->setBuddy(field);
        NameField(field, caption->text());
        layout->addWidget(caption, row, 0);
        if (setupRow.rand)
            layout->addWidget(new QLabel(QStringLiteral("R")), row, 1, Qt::AlignRight);
        layout->addWidget(field, row, 2);
        if (!setupRow.rand)
            layout->addWidget(new QLabel(QStringLiteral("%")), row, 3);
        fields_.insert(setupRow.setting, field);
        connect(field, &QLineEdit::textEdited, this, [this, field] {
            if (untyped_.removeOne(field) && untyped_.isEmpty())
                ok_->setEnabled(true);
        });
        ++row;
    }
    readFailure_ = new QLabel;
    readFailure_->setWordWrap(true);
    readFailure_->hide();
    layout->addWidget(readFailure_, row++, 0, 1, 4);
    ok_ = new QPushButton(QStringLiteral("O&K"));
    ok_->setObjectName(QStringLiteral("cmdSetupOK"));
    layout->addWidget(ok_, row, 0, 1, 4, Qt::AlignHCenter);
    MakeKeyboardPanel(this);
}

void SetupPanel::setReadFailure(const QString& failure)
{
    readFailure_->setText(failure);
    readFailure_->setVisible(!failure.isEmpty());
    untyped_ = failure.isEmpty() ? QList<NumberField*>() : fields_.values();
    ok_->setEnabled(failure.isEmpty());
}
