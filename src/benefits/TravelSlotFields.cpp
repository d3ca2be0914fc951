// SPDX-License-Identifier: GPL-3.0-or-later
#include "TravelSlotFields.h"

#include "SinglePaymentRule.h"
#include "TravelSlotRows.h"
#include "widgets/NumberField.h"

#include <QHBoxLayout>
#include <QRadioButton>

// Builds an unparented widget holding the No/Yes pair, and connects amount fields to a travel
// slot, a field's place in the list choosing its row in TravelSlotRows.
QWidget* AccurateRecordOptions(QRadioButton*& no, QRadioButton*& yes)
{
    auto* options = new QWidget;
    auto* optionRow = new QHBoxLayout(options);
    optionRow->setContentsMargins(0, 0, 0, 0);
    no = new QRadioButton(QStringLiteral("&No"));
    no->setObjectName(QStringLiteral("Option3"));
    yes = new QRadioButton(QStringLiteral("&Yes"));
    yes->setObjectName(QStringLiteral("Option4"));
    optionRow->addWidget(no);
    optionRow->addWidget(yes);
    optionRow->addStretch();
    return options;
}

void StoreSlotAmounts(QWidget* window, const QList<NumberField*>& fields, TravelSlot& slot)
{
    for (int i = 0; i < fields.size(); ++i) {
        // The connection outlives this call and ends with window. The lambda holds its own copy of
        // the list but only a reference to slot, so slot must live as long as window can receive
        // changes.
        QObject::connect(fields[i], &NumberField::valueChanged, window, [window, fields, &slot, i](double value) {
            if (i == WearAndTearIndex && RefuseSecondPayment(window, fields[i], fields[LeasePaymentsIndex], value))
                return;
            if (i == LeasePaymentsIndex && RefuseSecondPayment(window, fields[i], fields[WearAndTearIndex], value))
                return;
            if (value >= 0)
                slot.*TravelSlotRows[i].member = value;
        });
    }
}
