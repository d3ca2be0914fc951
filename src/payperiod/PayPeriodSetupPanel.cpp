#include "PayPeriodSetupPanel.h"

#include "PayPeriodValues.h"
#include "widgets/AccessibleName.h"
#include "widgets/DescribedField.h"
#include "widgets/KeyboardPanel.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

PayPeriodSetupPanel::PayPeriodSetupPanel(const CalculatorDescription& description, PayPeriodSettings& settings,
                                         QWidget* parent)
    : QFrame(parent),
      settings_(settings),
      employeeUif_(DescribedField(description, "numEmpEUIF")),
      employerUif_(DescribedField(description, "numEmpRUIF")),
      uifLimit_(DescribedField(description, "numUIFLimit")),
      skillsLevy_(DescribedField(description, "numSkillPercent")),
      okButton_(new QPushButton(QStringLiteral("O&K"))),
      readFailure_(new QLabel)
{
    setObjectName(QStringLiteral("Frame3"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    QPalette orange = palette();
    orange.setColor(QPalette::Window, QColor(255, 200, 120));
    setPalette(orange);

    okButton_->setObjectName(QStringLiteral("cmdSetupOK"));

    auto* layout = new QVBoxLayout(this);
    auto* caption = new QLabel(QStringLiteral("Setup"));
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    layout->addWidget(caption);
    auto* grid = new QGridLayout;
    const auto addRow = [grid, &description](int row, QWidget* field, const QString& leftUnit, const QString& rightUnit) {
        const QString label = QString::fromStdString(
            FindInputByObjectName(description.inputs, field->objectName().toStdString())->caption);
        grid->addWidget(new QLabel(label), row, 0);
        if (!leftUnit.isEmpty())
            grid->addWidget(new QLabel(leftUnit), row, 1);
        grid->addWidget(field, row, 2);
        NameField(field, label);
        if (!rightUnit.isEmpty())
            grid->addWidget(new QLabel(rightUnit), row, 3);
    };
    addRow(0, employeeUif_, {}, QStringLiteral("%"));
    addRow(1, employerUif_, {}, QStringLiteral("%"));
    addRow(2, uifLimit_, QStringLiteral("R"), {});
    addRow(3, skillsLevy_, {}, QStringLiteral("%"));
    layout->addLayout(grid);
    readFailure_->setWordWrap(true);
    readFailure_->hide();
    layout->addWidget(readFailure_);
    layout->addWidget(okButton_, 0, Qt::AlignRight);

    connect(employeeUif_, &NumberField::valueChanged, this, [this](double value) { settings_.EmployeeUif = value; });
    connect(employerUif_, &NumberField::valueChanged, this, [this](double value) { settings_.EmployerUif = value; });
    connect(uifLimit_, &NumberField::valueChanged, this, [this](double value) { settings_.UifMonthlyLimit = value; });
    connect(skillsLevy_, &NumberField::valueChanged, this, [this](double value) { settings_.SkillsLevy = value; });
    MakeKeyboardPanel(this);
    for (NumberField* field : fields())
        connect(field, &QLineEdit::textEdited, this, [this, field] {
            if (untyped_.removeOne(field) && untyped_.isEmpty())
                okButton_->setEnabled(true);
        });
}

QList<NumberField*> PayPeriodSetupPanel::fields() const
{
    return {employeeUif_, employerUif_, uifLimit_, skillsLevy_};
}

void PayPeriodSetupPanel::setReadFailure(const QString& failure)
{
    readFailure_->setText(failure);
    readFailure_->setVisible(!failure.isEmpty());
    untyped_ = failure.isEmpty() ? QList<NumberField*>() : fields();
    okButton_->setEnabled(failure.isEmpty());
}

void PayPeriodSetupPanel::showSettings()
{
    // Copies first: each setValue writes its field's value back into the stored rates.
    const PayPeriodSettings stored = settings_;
    employeeUif_->setValue(stored.EmployeeUif);
    employerUif_->setValue(stored.EmployerUif);
    uifLimit_->setValue(stored.UifMonthlyLimit);
    skillsLevy_->setValue(stored.SkillsLevy);
}

double PayPeriodSetupPanel::uifLimitShown() const
{
    return uifLimit_->value();
}

void PayPeriodSetupPanel::focusFirstField()
{
    employeeUif_->setFocus(Qt::OtherFocusReason);
}
