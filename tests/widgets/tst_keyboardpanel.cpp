// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TestSupport.h"
#include "widgets/DefaultButton.h"
#include "widgets/EntryFields.h"
#include "widgets/KeyboardPanel.h"

#include <QFrame>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

namespace {

// A window with a field, "&OK" and the default "&Calculate", and a hidden panel over it with
// its own field and "&OK".
struct PanelWindow {
    // Members are built in the order they stand, so the window comes first because the panel takes
    // it as parent, and the buttons come before the spies that watch them. Destruction runs the
    // other way: the spies go first, then the window deletes the widgets it owns.
    QWidget window;
    NumberField* field = new NumberField(Described::Cents("Amount", "amount", "Amount"));
    QPushButton* ok = new QPushButton(QStringLiteral("&OK"));
    QPushButton* calculate = new QPushButton(QStringLiteral("&Calculate"));
    QFrame* panel = new QFrame(&window);
    NumberField* panelField = new NumberField(Described::Rate("Rate", "rate", "Rate"));
    QPushButton* panelOk = new QPushButton(QStringLiteral("&OK"));
    // Each spy counts presses from the moment the fixture is built, so a test can compare against
    // 0 or 1 without resetting anything.
    QSignalSpy okPresses{ok, &QPushButton::clicked};
    QSignalSpy calculatePresses{calculate, &QPushButton::clicked};
    QSignalSpy panelOkPresses{panelOk, &QPushButton::clicked};

    // The panel is a plain child of the window and stays out of its layout, so it can lie over the
    // other controls. The tab argument decides whether Tab stays inside the open panel or goes on
    // to the window.
    explicit PanelWindow(PanelTab tab = PanelTab::StaysInside)
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(field);
        layout->addWidget(ok);
        layout->addWidget(calculate);
        auto* panelLayout = new QVBoxLayout(panel);
        panelLayout->addWidget(panelField);
        panelLayout->addWidget(panelOk);
        MakeKeyboardPanel(panel, tab);
        panel->hide();
        SetDefaultButton(&window, calculate);
        // The panel's OK button closes it, so a test can tell from the panel's visibility as well
        // as from the spy that the button was pressed.
        QObject::connect(panelOk, &QPushButton::clicked, panel, &QWidget::hide);
    }

    // With no layout placing the panel, it must take its size from its own contents. It must also
    // be raised: it became a child of the window before the field and buttons did, so they would
    // otherwise be stacked above it.
    void openPanel()
    {
        panel->adjustSize();
        panel->show();
        panel->raise();
    }
};

}  // namespace

// Each test builds its own PanelWindow, so focus, typed text and press counts don't carry over.
// ShowActive comes first because a widget only gets the keyboard focus in an active window.
class KeyboardPanelTest : public QObject {
    Q_OBJECT
private slots:
    // Both buttons could claim Enter, so both spies are read: the focused OK must count 1 and the
    // default button 0.
    void enterOnAFocusedButtonPressesThatButton()
    {
        PanelWindow w;
        QVERIFY(ShowActive(w.window));
        w.ok->setFocus();
        QTest::keyClick(w.ok, Qt::Key_Return);
        QCOMPARE(w.okPresses.size(), 1);
        QCOMPARE(w.calculatePresses.size(), 0);
        // Elsewhere Enter still presses the default button.
        w.field->setFocus();
        QTest::keyClick(w.field, Qt::Key_Return);
        QCOMPARE(w.calculatePresses.size(), 1);
    }

    // The panel has two stops, so the second Tab must wrap from its button to its field, and going
    // back from the field must wrap to the button.
    void tabGoesRoundAnOpenPanel()
    {
        PanelWindow w;
        QVERIFY(ShowActive(w.window));
        w.field->setFocus();
        w.openPanel();
        QCOMPARE(QApplication::focusWidget(), w.panelField);  // the panel takes the focus
        QTest::keyClick(w.panelField, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w.panelOk);
        QTest::keyClick(w.panelOk, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w.panelField);
        // Qt reports Shift+Tab as its own key, Key_Backtab, with Shift still held, so both are
        // sent.
        QTest::keyClick(w.panelField, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), w.panelOk);

        QTest::keyClick(w.panelOk, Qt::Key_Return);  // the panel's button, not Calculate
        QCOMPARE(w.panelOkPresses.size(), 1);
        QCOMPARE(w.calculatePresses.size(), 0);
        QVERIFY(!w.panel->isVisible());
        // Closed, the panel no longer holds the keyboard.
        w.field->setFocus();
        QTest::keyClick(w.field, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w.ok);
    }

    // A panel that holds nothing up lets Tab go on to the window; its other keys stay its own.
    void tabLeavesAPanelThatLetsItGo()
    {
        PanelWindow w(PanelTab::GoesOut);
        QVERIFY(ShowActive(w.window));
        w.openPanel();
        QCOMPARE(QApplication::focusWidget(), w.panelField);
        QTest::keyClick(w.panelField, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w.panelOk);
        // The panel comes after the window's controls in the tab order: Tab from its last stop
        // reaches the window's first field, and going back from its first stop reaches Calculate,
        // the window's last button.
        QTest::keyClick(w.panelOk, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w.field);
        w.panelField->setFocus();
        QTest::keyClick(w.panelField, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), w.calculate);
        w.panelOk->setFocus();
        QTest::keyClick(w.panelOk, Qt::Key_Return);
        QCOMPARE(w.panelOkPresses.size(), 1);
        QCOMPARE(w.calculatePresses.size(), 0);
    }

    // Given the focus while closed, a panel's box passes it, and what is typed, to the window.
    void aClosedPanelPassesTheKeyboardOn()
    {
        PanelWindow w;
        QVERIFY(ShowActive(w.window));
        // The text is read beforehand, so the check holds however the field shows its starting
        // value.
        const QString untouched = w.panelField->text();
        w.ok->setFocus();
        w.field->clear();  // what is typed next is all it holds
        // The panel is still hidden here, so this asks for the focus on behalf of a box that can't
        // be seen.
        w.panelField->setFocus();
        // The keys go to the native window, not to a named widget, so that the focus decides who
        // gets them. Sent straight to a field, they would prove nothing about the passing on.
        QTest::keyClick(w.window.windowHandle(), '7');
        QTest::keyClick(w.window.windowHandle(), '5');
        QCOMPARE(w.panelField->text(), untouched);
        QCOMPARE(w.field->text(), QStringLiteral("75"));
        QCOMPARE(QApplication::focusWidget(), w.field);
    }

    void enterInAnOpenPanelLeavesTheWindowAlone()
    {
        PanelWindow w;
        QVERIFY(ShowActive(w.window));
        w.openPanel();
        // With the old text selected, the typed 2.5 replaces it instead of being added to it.
        w.panelField->selectAll();
        QTest::keyClicks(w.panelField, QStringLiteral("2.5"));
        QTest::keyClick(w.panelField, Qt::Key_Return);
        QCOMPARE(w.panelField->value(), 2.5);  // Enter takes what was typed
        QCOMPARE(w.calculatePresses.size(), 0);
        QVERIFY(w.panel->isVisible());
    }

    // Both OK buttons claim Alt+O. The lookup gives the window's button, then the panel's while it
    // is open, then the window's again once the press has closed the panel.
    void accessKeysOfAnOpenPanelComeFirst()
    {
        PanelWindow w;
        QVERIFY(ShowActive(w.window));
        const QKeySequence altO(Qt::AltModifier | Qt::Key_O);
        QCOMPARE(AccessKeyButton(&w.window, altO), w.ok);
        w.openPanel();
        QCOMPARE(AccessKeyButton(&w.window, altO), w.panelOk);
        QTest::keyClick(w.panelField, Qt::Key_O, Qt::AltModifier);
        QCOMPARE(w.panelOkPresses.size(), 1);
        QCOMPARE(w.okPresses.size(), 0);
        QVERIFY(!w.panel->isVisible());
        QCOMPARE(AccessKeyButton(&w.window, altO), w.ok);
    }
};

QTEST_MAIN(KeyboardPanelTest)
#include "tst_keyboardpanel.moc"
