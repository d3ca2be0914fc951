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
      numEmpEUIF_(DescribedField(description, "numEmpEUIF")),
      numEmpRUIF_(DescribedField(description, "numEmpRUIF")),
      numUIFLimit_(DescribedField(description, "numUIFLimit")),
      numSkillPercent_(DescribedField(description, "numSkillPercent")),
      cmdSetupOK_(new QPushButton(QStringLiteral("O&K"))),
      readFailure_(new QLabel)
{
    setObjectName(QStringLiteral("Frame3"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    QPalette orange = palette();
    orange.setColor(QPalette::Window, QColor(255, 200, 120));
    setPalette(orange);

    cmdSetupOK_->setObjectName(QStringLiteral("cmdSetupOK"));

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
    addRow(0, numEmpEUIF_, {}, QStringLiteral("%"));
    addRow(1, numEmpRUIF_, {}, QStringLiteral("%"));
    addRow(2, numUIFLimit_, QStringLiteral("R"), {});
    addRow(3, numSkillPercent_, {}, QStringLiteral("%"));
    layout->addLayout(grid);
    readFailure_->setWordWrap(true);
    readFailure_->hide();
    layout->addWidget(readFailure_);
    layout->addWidget(cmdSetupOK_, 0, Qt::AlignRight);

    connect(numEmpEUIF_, &NumberField::valueChanged, this, [this](double value) { settings_.EmployeeUif = value; });
    connect(numEmpRUIF_, &NumberField::valueChanged, this, [this](double value) { settings_.EmployerUif = value; });
    connect(numUIFLimit_, &NumberField::valueChanged, this, [this](double value) { settings_.UifMonthlyLimit = value; });
    connect(numSkillPercent_, &NumberField::valueChanged, this, [this](double value) { settings_.SkillsLevy = value; });
    MakeKeyboardPanel(this);
    for (NumberField* field : fields())
        connect(field, &QLineEdit::textEdited, this, [this, field] {
            if (untyped_.removeOne(field) && untyped_.isEmpty())
                cmdSetupOK_->setEnabled(true);
        });
}

QList<NumberField*> PayPeriodSetupPanel::fields() const
{
    return {numEmpEUIF_, numEmpRUIF_, numUIFLimit_, numSkillPercent_};
}

void PayPeriodSetupPanel::setReadFailure(const QString& failure)
{
    readFailure_->setText(failure);
    readFailure_->setVisible(!failure.isEmpty());
    untyped_ = failure.isEmpty() ? QList<NumberField*>() : fields();
    cmdSetupOK_->setEnabled(failure.isEmpty());
}

void PayPeriodSetupPanel::showSettings()
{
    // Copies first: each setValue writes its field's value back into the stored rates.
    const PayPeriodSettings stored = settings_;
    numEmpEUIF_->setValue(stored.EmployeeUif);
    numEmpRUIF_->setValue(stored.EmployerUif);
    numUIFLimit_->setValue(stored.UifMonthlyLimit);
    numSkillPercent_->setValue(stored.SkillsLevy);
}

double PayPeriodSetupPanel::uifLimitShown() const
{
    return numUIFLimit_->value();
}

void PayPeriodSetupPanel::focusFirstField()
{
    numEmpEUIF_->setFocus(Qt::OtherFocusReason);
}
