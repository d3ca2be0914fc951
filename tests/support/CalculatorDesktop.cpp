// SPDX-License-Identifier: GPL-3.0-or-later
#include "CalculatorDesktop.h"

#include "shell/AboutBox.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMdiSubWindow>

// Sets up a main window with two registered calculators, which tests then drive through its menu
// entries and buttons. Members are built in order, folder before main, so the program's paths
// already point at the temporary data when the main window is made. closeWithOk() and
// initialiseAll() both report through closed(), which is also true when no calculator was open, so
// open() has to come first. The free functions at the end read captions, ticks and borders from a
// given window.
CalculatorDesktop::CalculatorDesktop(const QString& windowName, const QString& menuEntry, std::function<QWidget*()> make,
                                     const QString& standIn, const QString& standInMenu)
    : windowName_(windowName), menuEntry_(menuEntry), standInMenu_(standInMenu)
{
    WriteViewAbout(false);
    main.registerCalculator(windowName, std::move(make));
    // The lambda holds its own copy of the name, because it can run long after the constructor's
    // arguments are gone.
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

void CalculatorDesktop::openStandIn()
{
    main.findChild<QAction*>(standInMenu_)->trigger();
}

bool CalculatorDesktop::closeWithOk(QWidget* window)
{
    Click(*window, QStringLiteral("cmdOk"));
    return closed();
}

bool CalculatorDesktop::initialiseAll()
{
    main.findChild<QAction*>(QStringLiteral("mnuNew"))->trigger();
    return closed();
}

bool CalculatorDesktop::closed()
{
    // Polls while events are processed, for up to qWaitFor's default of five seconds, so a close
    // that finishes later still counts.
    return QTest::qWaitFor([this] { return !main.findCalculator(windowName_); });
}

QString Ticked(const QWidget& window)
{
    QString ticks;
    // With only Check1 and Check3 ticked the result is "x-x-".
    for (const char* name : {"Check1", "Check2", "Check3", "Check4"})
        ticks += Box(window, QLatin1String(name))->isChecked() ? u'x' : u'-';
    return ticks;
}

QStringList Captions(const QWidget& window, const QStringList& names)
{
    QStringList captions;
    for (const QString& name : names)
        captions << Child<QAbstractButton>(window, name)->text();
    return captions;
}

QStringList LabelTexts(const QWidget& window)
{
    QStringList texts;
    for (const QLabel* label : window.findChildren<QLabel*>())
        texts << label->text();
    return texts;
}

bool HasFixedBorder(const QWidget& window)
{
    // Inside an MDI area a window's parent is its QMdiSubWindow; with another parent or none the
    // cast gives null and the answer is false.
    const auto* frame = qobject_cast<const QMdiSubWindow*>(window.parentWidget());
    return frame && !(frame->windowFlags() & Qt::WindowMaximizeButtonHint) && window.minimumSize() == window.maximumSize();
}
