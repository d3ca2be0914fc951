// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <functional>

class QCheckBox;

// Two check boxes that act as one either-or choice, always with one box ticked: ticking a
// box unticks its partner, unticking a box ticks its partner, and either way the choice of
// the box left ticked is stored.
class EitherOrPair : public QObject {
    Q_OBJECT
public:
    EitherOrPair(QCheckBox* first, double firstChoice, QCheckBox* second, double secondChoice, std::function<void(double)> store, QObject* parent);

    // Ticks the box of the choice (the second box for anything but the first box's choice).
    void setChoice(double choice);
    QCheckBox* first() const { return first_; }
    QCheckBox* second() const { return second_; }

private:
    void boxToggled(QCheckBox* box, bool ticked);
    QCheckBox* partnerOf(QCheckBox* box) const { return box == first_ ? second_ : first_; }
    double choiceOf(QCheckBox* box) const { return box == first_ ? firstChoice_ : secondChoice_; }

    QCheckBox* first_;
    QCheckBox* second_;
    double firstChoice_;
    double secondChoice_;
    std::function<void(double)> store_;
};
