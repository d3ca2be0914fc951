// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

class NumberField;
class QRadioButton;
class QWidget;
struct TravelSlot;

// What the travel allowance window and the car comparison window show alike of a travel slot.

// Option3 "&No" and Option4 "&Yes" side by side, each as wide as its caption: whether an
// accurate record of kilometres was kept.
QWidget* AccurateRecordOptions(QRadioButton*& no, QRadioButton*& yes);

// Every change of the slot's amount fields (in the order of TravelSlotRows) goes into its
// member of slot, unless wear and tear and lease payments would both be paid or it is below 0.
void StoreSlotAmounts(QWidget* window, const QList<NumberField*>& fields, TravelSlot& slot);
