// SPDX-License-Identifier: GPL-3.0-or-later
#include "BenefitWindow.h"

#include "EitherOrPair.h"
#include "PeriodOfUseMessage.h"
#include "widgets/PrintPanel.h"
#include "widgets/AccessibleName.h"
#include "widgets/Messages.h"
#include "widgets/NumberField.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

#include <stdexcept>
#include <string>

// Builds the captioned fields and either-or check boxes of the benefit windows and remembers them
// for later use. Each control is listed twice, once by kind and once in tab order. showInputs in
// the header walks the lists by position, so controls must be added in the order of the member
// table or values land in the wrong control.
void BenefitInputs::addField(NumberField* field)
{
    fields.append(field);
    tabOrder.append(field);
}

// The tab order holds widgets, so the pair enters it as its two boxes, the first ahead of the
// second.
void BenefitInputs::addPair(EitherOrPair* pair)
{
    pairs.append(pair);
    tabOrder << pair->first() << pair->second();
}

// Goes from the input's name to the object name in its description, then searches the fields for
// it. A miss means the description and the window's table disagree, so it throws instead of
// returning null. Inputs chosen by check boxes are not found here.
NumberField* BenefitInputs::field(const CalculatorDescription& description, const char* input) const
{
    const QString objectName = QString::fromStdString(DescribedInput(description, input).objectName);
    for (NumberField* field : fields)
        if (field->objectName() == objectName)
            return field;
    throw std::logic_error(std::string(input) + " has no field in its window");
}

QList<QWidget*> BenefitInputs::boxes() const
{
    QList<QWidget*> boxes;
    for (const EitherOrPair* pair : pairs)
        boxes << pair->first() << pair->second();
    return boxes;
}

BenefitWindow::BenefitWindow(const QString& name, const QString& caption, Border border, const char* nameBoxName, QWidget* parent)
    : CalculatorWindow(name, caption, border, parent)
{
    makePrintPanel({QStringLiteral("Frame1"), QStringLiteral("Employee name :"), QLatin1String(nameBoxName), false});
}

QString BenefitWindow::employeeName() const
{
    return printPanel()->name();
}

void BenefitWindow::layOutGrid(QGridLayout* grid)
{
    QHBoxLayout* buttons = buttonRow();
    // The stretch at index 0 takes up the spare width before the buttons and so pushes them to the
    // right.
    buttons->insertStretch(0);
    layOutFixed(grid, buttons);
}

void BenefitWindow::addFieldRow(QGridLayout* grid, int row, const QString& caption, NumberField* field, const QString& unit)
{
    auto* label = new QLabel(caption);
    label->setBuddy(field);
    grid->addWidget(label, row, 0);
    NameField(field, caption);
    // The field and its unit share an inner row, whose closing stretch keeps them together at the
    // left when the window is wider.
    auto* line = new QHBoxLayout;
    line->addWidget(field);
    if (!unit.isEmpty())
        line->addWidget(new QLabel(unit));
    line->addStretch();
    // Spans columns 1 and 2, which addEitherOrRow uses for its two boxes, so both kinds of row fit
    // the same grid.
    grid->addLayout(line, row, 1, 1, 2);
}

EitherOrPair* BenefitWindow::addEitherOrRow(QGridLayout* grid, int row, const QString& caption, CheckBoxChoice first, CheckBoxChoice second,
                                            std::function<void(double)> store)
{
    auto* firstBox = Named<QCheckBox>(QLatin1String(first.name), QString::fromLatin1(first.caption));
    auto* secondBox = Named<QCheckBox>(QLatin1String(second.name), QString::fromLatin1(second.caption));
    grid->addWidget(new QLabel(caption), row, 0);
    grid->addWidget(firstBox, row, 1, Qt::AlignLeft);
    grid->addWidget(secondBox, row, 2, Qt::AlignLeft);
    return new EitherOrPair(firstBox, first.choice, secondBox, second.choice, std::move(store), this);
}

void BenefitWindow::reportPeriodOutOfRange(NumberField* period)
{
    // The text is made when the refusal happens, so it follows the year in force then. With the
    // window as context, the connection ends when the window is destroyed.
    connect(period, &NumberField::outOfRange, this, [this, period] {
        Messages::Show(this, QMessageBox::Critical, QString::fromLatin1(PeriodOfUseTitle), QString::fromStdString(PeriodOfUseText(year())));
        period->setFocus(Qt::OtherFocusReason);  // the field reports a refusal once it has been left
    });
}
