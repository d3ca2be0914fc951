// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculators/CalculatorList.h"
#include "shell/AboutBox.h"
#include "shell/CalculatorRegistry.h"
#include "shell/MainWindow.h"
#include "support/TestSupport.h"
#include "widgets/EntryField.h"
#include "widgets/EntryFields.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QAccessible>
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <vector>

namespace {

// The setting shared by the tests that need an active main window with its calculators registered.
// Members are built in this order and destroyed in reverse, so the folder and the message recorder
// exist before the main window and outlast it. A test makes one, checks active, then opens windows
// through main. No test calls startUp on it, so the windows inside are those the test opened
// itself.
struct Desktop {
    TempDataFolder folder;
    MessageRecorder messages;
    MainWindow main;
    // Kept as a result because a failed QVERIFY in the constructor would return from the
    // constructor alone and let the test run on. The tests check it as their first step after
    // construction.
    bool active = false;

    Desktop()
    {
        WriteViewAbout(false);
        RegisterCalculators(main);
        main.show();
        QApplication::setActiveWindow(&main);
        active = QTest::qWaitForWindowActive(&main);
    }
};

// The panels a calculator window shows over its controls, where it has them.
const char* const PanelNames[] = {"Frame1", "fraPrint", "setupPanel", "Frame3", "raPanel"};

// What a screen reader announces for the control.
QString AnnouncedName(QWidget* widget)
{
    // Asks the accessibility interface rather than accessibleName(), so a name that Qt derives
    // itself, such as a button's from its text, counts too. With no interface the result is empty,
    // which the caller reports as a missing name.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

// Nothing of the window lies over the control: the control (or a part of it) is what the
// user sees at its middle.
bool InSight(const QWidget* window, QWidget* control)
{
    // childAt gives the deepest visible child at the point, or null where there is none, and null
    // fails both tests below. For a control of 100 by 20 the point is 49,9 in its own coordinates.
    // Only that point is tried, so a control covered at its edge alone still counts as in sight.
    const QWidget* top = window->childAt(control->mapTo(window, control->rect().center()));
    return top == control || control->isAncestorOf(top);
}

// The open panel of the window, if any.
QWidget* OpenPanel(const QWidget* window)
{
    for (const char* name : PanelNames) {
        // isVisible is false for a panel inside a hidden parent as well. Should two panels be
        // open, the one earlier in PanelNames is returned.
        if (auto* panel = window->findChild<QWidget*>(QLatin1String(name)); panel && panel->isVisible())
            return panel;
    }
    return nullptr;
}

}  // namespace

// The twelve calculator windows as a screen reader and automation see them, and their keys
// inside the main window.
class CalculatorWindowsTest : public QObject {
    Q_OBJECT
private slots:
    // Every window of the calculator list has its factory and opens from its enabled menu item.
    void everyListedWindowOpensFromItsMenuItem()
    {
        // Both lists are sorted because their order does not matter here. Comparing them whole
        // catches a window without a factory, a factory without a window, and a name listed twice.
        QStringList made = CalculatorWindowFactories().keys();
        QStringList listed = CalculatorWindowNames();
        made.sort();
        listed.sort();
        QCOMPARE(made, listed);
        Desktop desktop;
        QVERIFY(desktop.active);
        // The windows are not closed between rounds, so the later ones open with the earlier ones
        // still there.
        for (const CalculatorEntry& entry : CalculatorList()) {
            // The action is found by its object name. The text is converted with its explicit
            // length, since a string view does not promise a terminating zero.
            auto* item = desktop.main.findChild<QAction*>(QString::fromUtf8(entry.menuItem.data(), static_cast<qsizetype>(entry.menuItem.size())));
            QVERIFY2(item && item->isEnabled(), entry.menuItem.data());
            item->trigger();
            const QString window = QString::fromUtf8(entry.window.data(), static_cast<qsizetype>(entry.window.size()));
            // QTRY keeps processing events until the window is found or the time runs out, so
            // opening may finish after trigger returns.
            QTRY_VERIFY2(desktop.main.findCalculator(window), entry.window.data());
        }
    }

    // At the main window's starting size a calculator window opened from its menu lies inside
    // the client area with its buttons in view, whatever was open before: the About box and the
    // start-up hint, or two other calculator windows.
    void openedWindowFitsWithItsButtonsInView_data()
    {
        QTest::addColumn<int>("opened");  // its place in the calculator list
        QTest::addColumn<bool>("aboutAndHint");
        // Two rows for a calculator, one for each starting situation: 24 rows for twelve
        // calculators. The row carries the index because the test also needs to know which windows
        // are the others.
        for (std::size_t i = 0; i < CalculatorList().size(); ++i) {
            const std::string_view window = CalculatorList()[i].window;
            QTest::newRow(qPrintable(QString::fromUtf8(window.data(), qsizetype(window.size())) + QStringLiteral(", About and hint")))
                << int(i) << true;
            QTest::newRow(qPrintable(QString::fromUtf8(window.data(), qsizetype(window.size())) + QStringLiteral(", two others")))
                << int(i) << false;
        }
    }
    void openedWindowFitsWithItsButtonsInView()
    {
        QFETCH(int, opened);
        QFETCH(bool, aboutAndHint);
        TempDataFolder folder;
        MessageRecorder messages;
        // Has to come before startUp, which decides there whether to show the About box.
        WriteViewAbout(aboutAndHint);
        MainWindow main;
        RegisterCalculators(main);
        // With the preference on, 10:35 brings up both the About box and the hint. The other rows
        // use 10:36 with the preference off, to start without them.
        main.startUp(aboutAndHint ? QTime(10, 35) : QTime(10, 36));
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        // Goes through the menu action, as a user would, rather than calling openCalculator. The
        // action is used without a null check, so the menu item names in the list must be right.
        const auto trigger = [&main](const CalculatorEntry& entry) {
            main.findChild<QAction*>(QString::fromUtf8(entry.menuItem.data(), qsizetype(entry.menuItem.size())))->trigger();
        };
        if (!aboutAndHint) {
            // The two largest others, so that the cascade has the most to hold.
            std::vector<std::size_t> others;
            for (std::size_t i = 0; i < CalculatorList().size(); ++i)
                if (int(i) != opened)
                    others.push_back(i);
            // Opens a window just to measure it, then closes it. The size is the subwindow's,
            // title bar and borders included, because that is what takes up room in the client
            // area. Events are processed so that work queued by the close is done before the next
            // window opens.
            const auto area = [&main](std::size_t i) {
                main.openCalculator(QString::fromUtf8(CalculatorList()[i].window.data(), qsizetype(CalculatorList()[i].window.size())));
                const QSize size = main.mdiArea()->activeSubWindow()->size();
                main.mdiArea()->activeSubWindow()->close();
                QApplication::processEvents();
                return size.width() * size.height();
            };
            // The areas are stored negated so that an ascending sort puts the largest first: 500
            // by 400 becomes -200000 and comes before 300 by 200 at -60000. Equal areas fall back
            // to the lower index.
            std::vector<std::pair<int, std::size_t>> sized;
            for (std::size_t i : others)
                sized.emplace_back(-area(i), i);
            std::sort(sized.begin(), sized.end());
            trigger(CalculatorList()[sized[0].second]);
            trigger(CalculatorList()[sized[1].second]);
        }
        const CalculatorEntry& entry = CalculatorList()[std::size_t(opened)];
        // Opened last, on top of what is already there, so its place depends on the windows opened
        // before it.
        trigger(entry);
        // The new window must also be the active one. The name check below makes sure that the
        // frame measured is not one of the earlier windows.
        QMdiSubWindow* frame = main.mdiArea()->activeSubWindow();
        QVERIFY(frame);
        QCOMPARE(frame->widget()->objectName(), QString::fromUtf8(entry.window.data(), qsizetype(entry.window.size())));
        QWidget* viewport = main.mdiArea()->viewport();
        // A screen too small for the window leaves the client area to scroll (this test's own
        // screen is 800 wide under the offscreen platform).
        const QSize screen = main.screen()->availableGeometry().size() - (main.frameGeometry().size() - main.size());
        // Skipping takes both conditions in one direction: the subwindow is too large for the
        // client area and the main window has already reached the screen's limit. If the main
        // window still had room to grow, the row goes on and fails below.
        if ((frame->width() > viewport->width() && main.width() >= screen.width())
            || (frame->height() > viewport->height() && main.height() >= screen.height()))
            QSKIP("the screen is smaller than the window");
        // Subwindows are children of the viewport, so the geometry is already in its coordinates.
        // The whole frame must lie inside, which checks position as well as size.
        QVERIFY2(viewport->rect().contains(frame->geometry()), qPrintable(QStringLiteral("the frame at %1,%2 %3x%4 in a client area of %5x%6")
                                                                              .arg(frame->x())
                                                                              .arg(frame->y())
                                                                              .arg(frame->width())
                                                                              .arg(frame->height())
                                                                              .arg(viewport->width())
                                                                              .arg(viewport->height())));
        for (const char* name : {"cmdOk", "cmdCalculate", "cmdPrint"}) {
            // The button's corner is mapped to the viewport, because its own position is relative
            // to its parent. The full rectangle has to be inside, not just the middle.
            const QWidget* button = Button(*frame->widget(), QLatin1String(name));
            QVERIFY2(viewport->rect().contains(QRect(button->mapTo(viewport, QPoint(0, 0)), button->size())), name);
        }
    }

    void everyFieldHasItsCaptionAsAccessibleName()
    {
        Desktop desktop;
        QVERIFY(desktop.active);
        for (const QString& name : CalculatorWindowNames()) {
            QWidget* window = desktop.main.openCalculator(name);
            QVERIFY2(window, qPrintable(name));
            // Every input and result field, the panels' included.
            QList<QLineEdit*> fields;
            // EntryField and TextField are collected in separate passes and meet in one list as
            // their common base, QLineEdit. The search is recursive, so fields inside hidden
            // panels are found as well.
            for (EntryField* field : window->findChildren<EntryField*>())
                fields.append(field);
            for (TextField* field : window->findChildren<TextField*>())
                fields.append(field);
            // Without a least count, a window whose fields were not found at all would pass the
            // loop below untested.
            QVERIFY2(fields.size() >= 5, qPrintable(name));  // the company car window has the fewest
            for (const QLineEdit* field : fields) {
                const QString where = QStringLiteral("%1 %2").arg(name, field->objectName());
                const QString accessible = field->accessibleName();
                // No access-key marker ("&&" reads "&"), padding, colon or rand sign.
                QVERIFY2(!accessible.isEmpty(), qPrintable(where));
                // "Salary:" fails for its colon, "Salary R" for the rand sign and "&Salary" for
                // the marker. "Principal member & first beneficiary" passes, because its ampersand
                // is followed by a space and not by a letter or digit.
                QVERIFY2(accessible == accessible.simplified() && !accessible.contains(QRegularExpression(QStringLiteral("&\\w")))
                             && !accessible.endsWith(u':') && !accessible.endsWith(QLatin1String(" R")),
                         qPrintable(where + QStringLiteral(": ") + accessible));
            }
        }
    }

    // A screen reader names every control the user can work and every panel, shown.
    void everyControlAndPanelIsAnnouncedByName()
    {
        Desktop desktop;
        QVERIFY(desktop.active);
        for (const QString& name : CalculatorWindowNames()) {
            QWidget* window = desktop.main.openCalculator(name);
            QVERIFY2(window, qPrintable(name));
            QList<QWidget*> panels;
            // A panel name that this window does not have is skipped. Those found are shown
            // together, as the check is about their names and not about how they are opened.
            for (const char* panelName : PanelNames) {
                if (auto* panel = window->findChild<QWidget*>(QLatin1String(panelName))) {
                    panel->show();
                    panels.append(panel);
                }
            }
            QVERIFY2(!panels.isEmpty(), qPrintable(name));  // the print panel at least
            QList<QWidget*> named = panels;
            // The search goes through the whole tree, so it includes controls inside the panels
            // and also the inner line edit of a spin box or an editable combo box. Those need a
            // name of their own too.
            for (QWidget* widget : window->findChildren<QWidget*>()) {
                if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QAbstractSpinBox*>(widget) || qobject_cast<QAbstractButton*>(widget)
                    || qobject_cast<QComboBox*>(widget))
                    named.append(widget);
            }
            for (QWidget* widget : named) {
                // Trimming makes a name of blanks fail as an empty one does. The class name is in
                // the message because inner widgets may have object names that say little.
                QVERIFY2(!AnnouncedName(widget).trimmed().isEmpty(),
                         qPrintable(QStringLiteral("%1 %2 (%3)").arg(name, widget->objectName(), QLatin1String(widget->metaObject()->className()))));
            }
        }
    }

    // One row for each way a name is put together. Indexes in object names start at 0 while the
    // captions count from 1, so numOtherDet(1) reads "Other expense 2" and numOtherDetCC(3) reads
    // "Other expense 4". Fields in the cost column carry the "Cost to company: " prefix, without
    // which they would sound the same as the fields they belong to.
    void namesReadAsTheCaptions_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("accessible");
        QTest::newRow("gross-up amount") << "frmTavrinMon"
                                         << "numNetMonSalReq"
                                         << "Net monthly salary required";
        QTest::newRow("cost column") << "frmTavrinMon"
                                     << "numCCCompCar"
                                     << "Cost to company: Company car value";
        QTest::newRow("double ampersand") << "frmTavrinAnn"
                                          << "numPMems"
                                          << "Principal member & first beneficiary";
        QTest::newRow("other expense") << "frmMorvelMon"
                                       << "numOtherDet(1)"
                                       << "Other expense 2";
        QTest::newRow("other expense cost") << "frmMorvelAnn"
                                            << "numOtherDetCC(3)"
                                            << "Cost to company: Other expense 4";
        QTest::newRow("forward total") << "frmMorvelMon"
                                       << "numTotCostComp"
                                       << "Total cost to company";
        QTest::newRow("setup panel") << "frmMonthly"
                                     << "numUIFLimit"
                                     << "UIF monthly limit";
        QTest::newRow("print panel") << "frmWeekly"
                                     << "Text1"
                                     << "Employee name";
        QTest::newRow("pay-period result") << "frmAnnual"
                                           << "numAns(1)"
                                           << "PAYE";
        QTest::newRow("date") << "frmMonthly"
                              << "dtMEndDate"
                              << "End date";
        QTest::newRow("padded caption") << "frmCarAll1"
                                        << "silgEdit7"
                                        << "Repairs/Maintenance";
        QTest::newRow("company car") << "frmCompCar"
                                     << "silgEdit3"
                                     << "Period of use";
        QTest::newRow("comparison") << "frmCarComparison"
                                    << "silgEdit1"
                                    << "Present taxable income";
        QTest::newRow("house, rand sign") << "frmCompHouse"
                                          << "silgEdit1"
                                          << "Salary";
    }
    void namesReadAsTheCaptions()
    {
        QFETCH(QString, window);
        QFETCH(QString, field);
        QFETCH(QString, accessible);
        Desktop desktop;
        QVERIFY(desktop.active);
        QWidget* opened = desktop.main.openCalculator(window);
        QVERIFY(opened);
        // Number, text and date fields are all looked up as QLineEdit, so a single check serves
        // every row.
        QCOMPARE(Child<QLineEdit>(*opened, field)->accessibleName(), accessible);
    }

    // Opened from the menu, every window has the keyboard in its first field: what is typed
    // first goes there, not into the hidden print panel's name box.
    void opensWithTheKeyboardInItsFirstField_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("first");
        // The print panel's name box is a column of its own because its object name differs by
        // window. In the travel allowance window Text1 is the first field itself and the name box
        // is Text3.
        QTest::addColumn<QString>("nameBox");
        QTest::newRow("Tavrin monthly") << "frmTavrinMon"
                                        << "numAge"
                                        << "Text1";
        QTest::newRow("Tavrin annual") << "frmTavrinAnn"
                                       << "numAge"
                                       << "Text1";
        QTest::newRow("Morvel monthly") << "frmMorvelMon"
                                        << "numAge"
                                        << "Text1";
        QTest::newRow("Morvel annual") << "frmMorvelAnn"
                                       << "numAge"
                                       << "Text1";
        QTest::newRow("annual") << "frmAnnual"
                                << "silgEdit1"
                                << "Text1";
        QTest::newRow("monthly") << "frmMonthly"
                                 << "silgEdit9"
                                 << "Text1";
        QTest::newRow("weekly") << "frmWeekly"
                                << "silgEdit14"
                                << "Text1";
        QTest::newRow("daily") << "frmDaily"
                               << "silgEdit23"
                               << "Text1";
        QTest::newRow("travel allowance") << "frmCarAll1"
                                          << "Text1"
                                          << "Text3";
        QTest::newRow("company car") << "frmCompCar"
                                     << "silgEdit1"
                                     << "Text2";
        QTest::newRow("car comparison") << "frmCarComparison"
                                        << "silgEdit1"
                                        << "Text2";
        QTest::newRow("company house") << "frmCompHouse"
                                       << "silgEdit1"
                                       << "Text2";
    }
    void opensWithTheKeyboardInItsFirstField()
    {
        QFETCH(QString, window);
        QFETCH(QString, first);
        QFETCH(QString, nameBox);
        Desktop desktop;
        QVERIFY(desktop.active);
        QWidget* opened = desktop.main.openCalculator(window);
        QVERIFY(opened);
        // The focus is compared right afterwards without waiting, so the window has to be active
        // first.
        QTRY_VERIFY(opened->isActiveWindow());
        auto* field = Child<QLineEdit>(*opened, first);
        QCOMPARE(QApplication::focusWidget(), field);
        // Typed at the main window, as the keyboard does: it goes where the focus is.
        QTest::keyClick(desktop.main.windowHandle(), '7');
        // Looks for the digit rather than comparing the whole text, since the field may show it
        // with other characters around it.
        QVERIFY2(field->text().contains(u'7'), qPrintable(field->text()));
        // The name box must still be empty, which shows that the key did not end up in the hidden
        // panel.
        QCOMPARE(Child<QLineEdit>(*opened, nameBox)->text(), QString());
    }

    // Tab and Shift+Tab go round controls the user can see and use: never one hidden, disabled or
    // covered (by the blank box over the travel period, by an open panel). The Setup and print
    // panels keep Tab to themselves while the window waits for them; the R/A panel lets it go.
    void tabGoesOnlyToControlsInSight_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("state");     // "", or the button or option pressed first
        QTest::addColumn<QString>("from");      // then, from this control,
        QTest::addColumn<QStringList>("tabs");  // Tab goes to these, in order
        // These rows have no state and no starting control, so they check the round trip in the
        // window as it opens and stop before the listed steps.
        for (const QString& name : CalculatorWindowNames())
            QTest::newRow(qPrintable(name)) << name << ""
                                            << "" << QStringList();
        // The two travel options lead Tab along different ways to cmdOk: with Option3 it passes
        // both dates and silgEdit12, with Option4 it goes from silgEdit10 to silgEdit11.
        QTest::newRow("travel, deemed") << "frmCarAll1"
                                        << "Option3"
                                        << "silgEdit5" << QStringList{"dtCarAlStartDate", "dtCarAlEndDate", "silgEdit12", "cmdOk"};
        QTest::newRow("travel, actual") << "frmCarAll1"
                                        << "Option4"
                                        << "silgEdit10" << QStringList{"silgEdit11", "cmdOk"};
        QTest::newRow("travel, print panel") << "frmCarAll1"
                                             << "cmdPrint"
                                             << "" << QStringList();
        // Starts on the panel's own button and expects Tab to step out to the window's fields,
        // which the Setup and print panels must not allow.
        QTest::newRow("R/A panel") << "frmTavrinMon"
                                   << "cmdRAExpl"
                                   << "cmdRAOK" << QStringList{"numAge", "numNetMonSalReq"};
        QTest::newRow("R/A panel, annual") << "frmMorvelAnn"
                                           << "cmdRAExpl"
                                           << "" << QStringList();
        QTest::newRow("Setup panel") << "frmTavrinAnn"
                                     << "cmdSettings"
                                     << "" << QStringList();
        QTest::newRow("pay-period Setup panel") << "frmMonthly"
                                                << "cmdSettings"
                                                << "" << QStringList();
        QTest::newRow("pay-period print panel") << "frmWeekly"
                                                << "cmdPrint"
                                                << "" << QStringList();
        QTest::newRow("comparison, actual") << "frmCarComparison"
                                            << "Option4"
                                            << "" << QStringList();
    }
    void tabGoesOnlyToControlsInSight()
    {
        QFETCH(QString, window);
        QFETCH(QString, state);
        QFETCH(QString, from);
        QFETCH(QStringList, tabs);
        Desktop desktop;
        QVERIFY(desktop.active);
        QWidget* opened = desktop.main.openCalculator(window);
        QVERIFY(opened);
        QTRY_VERIFY(opened->isActiveWindow());
        // Pressed before the panel is looked up, since the press may be what opens it.
        if (!state.isEmpty())
            Click(*opened, state);
        const QWidget* panel = OpenPanel(opened);
        // True for an open Setup or print panel, false for raPanel and when no panel is open. It
        // decides below whether leaving the panel is an error or is required.
        const bool keepsTab = panel && panel->objectName() != QLatin1String("raPanel");

        // Round the whole chain both ways, from where the focus is.
        for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
            // Taken afresh for each direction. The Tab round ends where it began, so Shift+Tab
            // starts from the same control.
            QWidget* start = QApplication::focusWidget();
            QVERIFY(start && opened->isAncestorOf(start));
            QList<QWidget*> visited;
            // The limit keeps a chain that does not come back from running forever. After 100
            // presses the loop ends and the comparison with start below fails.
            for (int presses = 0; presses < 100; ++presses) {
                // Qt reports Shift+Tab as Key_Backtab with the Shift modifier, so both are sent
                // together.
                QTest::keyClick(QApplication::focusWidget(), key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
                QWidget* focused = QApplication::focusWidget();
                const QString where = focused ? focused->objectName() : QStringLiteral("nothing");
                QVERIFY2(focused && opened->isAncestorOf(focused), qPrintable(where));
                QVERIFY2(focused->isVisible() && focused->isEnabled() && InSight(opened, focused), qPrintable(where));
                QVERIFY2(!keepsTab || panel->isAncestorOf(focused), qPrintable(where));
                if (focused == start)
                    break;
                // Reaching a control again before start means a smaller loop that leaves start
                // out: from A to B, C and back to B, the second B is already in the list.
                QVERIFY2(!visited.contains(focused), qPrintable(where));  // round, never stuck in a loop
                visited.append(focused);
            }
            QCOMPARE(QApplication::focusWidget(), start);
            // Empty when the first press left the focus on start, which would otherwise pass as a
            // complete round.
            QVERIFY(!visited.isEmpty());
            // For the R/A panel the round must touch at least one control outside it. Without
            // this, a panel that trapped Tab would satisfy the checks in the loop.
            QVERIFY(!panel || keepsTab || std::any_of(visited.begin(), visited.end(), [&](QWidget* w) { return !panel->isAncestorOf(w); }));
        }

        if (from.isEmpty())
            return;
        // The round trip ended on the control that had the focus when the window or panel opened,
        // so the listed steps need their own starting point.
        Child(*opened, from)->setFocus();
        for (const QString& next : tabs) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), next);
        }
    }

    void panelAccessKeysComeBeforeTheWindows()
    {
        Desktop desktop;
        QVERIFY(desktop.active);
        QWidget* window = desktop.main.openCalculator(QStringLiteral("frmTavrinMon"));
        QVERIFY(window);
        QTRY_VERIFY(window->isActiveWindow());
        Click(*window, "cmdRAExpl");
        auto* panel = Child(*window, "raPanel");
        QVERIFY(panel->isVisible());
        // Opening the panel has to move the focus into it, and the key press below relies on that
        // because it goes to the focused control.
        QCOMPARE(QApplication::focusWidget(), Child(*window, "cmdRAOK"));
        // Alt+O presses the panel's "&OK", not the window's, which would close the window.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::AltModifier);
        QVERIFY(!panel->isVisible());
        // The same pointer as before shows that the window stayed open and was not replaced by a
        // new one.
        QCOMPARE(desktop.main.findCalculator(QStringLiteral("frmTavrinMon")), window);
        QCOMPARE(desktop.main.mdiArea()->subWindowList().size(), 1);
    }
};

QTEST_MAIN(CalculatorWindowsTest)
#include "tst_calculatorwindows.moc"
