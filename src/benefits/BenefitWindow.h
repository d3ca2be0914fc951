// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "EitherOrPair.h"
#include "widgets/CalculatorWindow.h"
#include "widgets/DescribedField.h"

#include <QList>

#include <cstddef>
#include <functional>

class QGridLayout;

// One check box of an either-or pair: its given name, its caption and the choice it stands for.
struct CheckBoxChoice {
    const char* name;
    const char* caption;
    double choice;
};

template <typename Member>
struct MemberOf;
template <typename Data, typename Value>
struct MemberOf<Value Data::*> {
    using Record = Data;
    using Type = Value;
};

// How a member table's row reads and keeps a choice the record holds in Member (an enum).
template <auto Member>
double Chosen(const typename MemberOf<decltype(Member)>::Record& data)
{
    return data.*Member;
}
template <auto Member>
void Choose(typename MemberOf<decltype(Member)>::Record& data, double choice)
{
    data.*Member = static_cast<typename MemberOf<decltype(Member)>::Type>(choice);
}

// A row of the company car and company house windows' member tables, top to bottom: the
// input the description names and either the member of Data its field fills, with the field's
// width and the unit after it, or the two check boxes that choose it, with how Data holds the choice.
template <typename Data>
struct BenefitInputRow {
    const char* input;
    double Data::*amount = nullptr;
    int width = 0;
    const char* unit = "";
    CheckBoxChoice first = {};
    CheckBoxChoice second = {};
    double (*chosen)(const Data&) = nullptr;
    void (*choose)(Data&, double) = nullptr;
};

// The controls a member table's rows made, in the table's order.
struct BenefitInputs {
    QList<NumberField*> fields;
    QList<EitherOrPair*> pairs;
    QList<QWidget*> tabOrder;  // each field, and each pair's two boxes

    void addField(NumberField* field);
    void addPair(EitherOrPair* pair);
    // The field of the input the description names so.
    NumberField* field(const CalculatorDescription& description, const char* input) const;
    QList<QWidget*> boxes() const;  // each pair's two boxes
};

// What the company car, company house, travel allowance and car comparison windows share on
// top of every calculator's scaffold: their print panel (the employee's name, no language).
class BenefitWindow : public CalculatorWindow {
    Q_OBJECT
protected:
    // nameBoxName: the given name of the print panel's name box on this window.
    BenefitWindow(const QString& name, const QString& caption, Border border, const char* nameBoxName, QWidget* parent);

    // The employee's name typed in the print panel.
    QString employeeName() const;

    // The company car and house windows: a grid of rows above the buttons, which stand to the right.
    void layOutGrid(QGridLayout* grid);
    // A field with its caption before it and, where given, a unit after it.
    static void addFieldRow(QGridLayout* grid, int row, const QString& caption, NumberField* field, const QString& unit = {});
    // A caption and two check boxes that act as one either-or choice; store takes the choice
    // left ticked.
    EitherOrPair* addEitherOrRow(QGridLayout* grid, int row, const QString& caption, CheckBoxChoice first, CheckBoxChoice second,
                                 std::function<void(double)> store);
    // A grid row for each row of the member table, in its order, bound to its member of data.
    template <typename Data, std::size_t N>
    BenefitInputs addInputRows(QGridLayout* grid, const CalculatorDescription& description, const BenefitInputRow<Data> (&rows)[N], Data& data)
    {
        BenefitInputs made;
        for (std::size_t i = 0; i < N; ++i) {
            const BenefitInputRow<Data>& row = rows[i];
            if (row.amount) {
                const DescribedRow described = MakeDescribedRow(description, row.input, data.*row.amount);
                described.field->setFixedWidth(row.width);
                addFieldRow(grid, static_cast<int>(i), described.caption, described.field, QString::fromLatin1(row.unit));
                made.addField(described.field);
            } else {
                EitherOrPair* pair = addEitherOrRow(grid, static_cast<int>(i), DescribedCaption(description, row.input), row.first,
                                                    row.second, [&data, choose = row.choose](double choice) { choose(data, choice); });
                made.addPair(pair);
            }
        }
        return made;
    }
    // Shows data in the controls the table's rows made: the fields first, then the choices.
    template <typename Data, std::size_t N>
    static void showInputs(const BenefitInputs& made, const BenefitInputRow<Data> (&rows)[N], const Data& data)
    {
        qsizetype field = 0;
        qsizetype pair = 0;
        for (const BenefitInputRow<Data>& row : rows)
            if (row.amount)
                made.fields[field++]->setValue(data.*row.amount);
        for (const BenefitInputRow<Data>& row : rows)
            if (!row.amount)
                made.pairs[pair++]->setChoice(row.chosen(data));
    }
    // Says why months outside 0 to 12 were refused, and goes back to the field.
    void reportPeriodOutOfRange(NumberField* period);
};
