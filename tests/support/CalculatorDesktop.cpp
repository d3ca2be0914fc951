// SPDX-License-Identifier: GPL-3.0-or-later
#include "CalculatorDesktop.h"

#include "shell/AboutBox.h"

#include <QAction>
#include <QCheckBox>

CalculatorDesktop::CalculatorDesktop(const QString& windowName, const QString& menuEntry, std::function<QWidget*()> make,
                                     const QString& standIn)
    : windowName_(windowName), menuEntry_(menuEntry)
{
    WriteViewAbout(false);
    main.registerCalculator(windowName, std::move(make));
    main.registerCalculator(standIn, [standIn] {
        auto* other = new QWidget;
        other->setObjectName(standIn);
        new QLineEdit(other);
        return other;
    });
    main.show();
    QApplication::setActiveWindow(&main);
    active = QTest::qWaitForWindowActive(&main);
}

QWidget* CalculatorDesktop::open()
{
    if (!active)
        qFatal("the main window never became active");
    main.findChild<QAction*>(menuEntry_)->trigger();
    return main.findCalculator(windowName_);
}

QString Ticked(const QWidget& window)
{
    QString ticks;
    for (const char* name : {"Check1", "Check2", "Check3", "Check4"})
        ticks += Box(window, QLatin1String(name))->isChecked() ? u'x' : u'-';
    return ticks;
}
