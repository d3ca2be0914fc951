// SPDX-License-Identifier: GPL-3.0-or-later
#include "EitherOrPair.h"

#include <QCheckBox>

// Listens to both boxes and answers each change by setting the partner to the opposite state, then
// stores the choice of the box left ticked.
EitherOrPair::EitherOrPair(QCheckBox* first, double firstChoice, QCheckBox* second, double secondChoice, std::function<void(double)> store,
                           QObject* parent)
    : QObject(parent), first_(first), second_(second), firstChoice_(firstChoice), secondChoice_(secondChoice), store_(std::move(store))
{
    connect(first, &QCheckBox::toggled, this, [this](bool ticked) { boxToggled(first_, ticked); });
    connect(second, &QCheckBox::toggled, this, [this](bool ticked) { boxToggled(second_, ticked); });
}

void EitherOrPair::setChoice(double choice)
{
    (choice == firstChoice_ ? first_ : second_)->setChecked(true);
}

void EitherOrPair::boxToggled(QCheckBox* box, bool ticked)
{
    QCheckBox* partner = partnerOf(box);
    // This toggles the partner, whose own call finds this box already right and stops there.
    // Ticking the first box therefore stores firstChoice_ twice, so `store` must bear repeated
    // calls.
    partner->setChecked(!ticked);
    store_(choiceOf(ticked ? box : partner));
}
