// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>

class QLabel;
class QPushButton;
struct TaxYear;

// The R/A explanation panel: how the retirement annuity limit of the last calculation was
// made up, in annual figures, with the limits of the window's year. Its "&OK" only hides it.
class RaPanel : public QFrame {
    Q_OBJECT
public:
    explicit RaPanel(const TaxYear& year, QWidget* parent = nullptr);

    // The two lines built from the last calculation's figures.
    void setFigures(const QString& lineA, const QString& lineC);

private:
    QLabel* lineA_;
    QLabel* lineC_;
};
