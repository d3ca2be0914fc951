// SPDX-License-Identifier: GPL-3.0-or-later
#include "SystemCalculator.h"

#include <QProcess>
#include <QStandardPaths>

// Supplies the platform's candidate calculators and launches one from a given list, whose order is
// the order of preference.
QStringList DefaultCalculatorPrograms()
{
#ifdef Q_OS_WIN
    return {QStringLiteral("calc.exe")};
#else
    return {QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"),         QStringLiteral("mate-calc"),
            QStringLiteral("galculator"),       QStringLiteral("qalculate-gtk"), QStringLiteral("xcalc")};
#endif
}

bool StartSystemCalculator(const QStringList& programs)
{
    for (const QString& program : programs) {
        const QString path = QStandardPaths::findExecutable(program);
        // A program that is found but fails to start does not end the search: the next is tried.
        if (!path.isEmpty() && QProcess::startDetached(path, {}))
            return true;
    }
    return false;
}
