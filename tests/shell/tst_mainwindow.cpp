// SPDX-License-Identifier: GPL-3.0-or-later
#include "benefits/BenefitValues.h"
#include "printing/ReportPreview.h"
#include "shell/HelpViewer.h"
#include "shell/MainWindow.h"
#include "shell/AboutBox.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QCloseEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTime>

namespace {
// Drives a real MainWindow through its menu actions, keys and start-up call, with small made-up
// calculator windows in place of real ones. A test registers a factory under a window name,
// triggers the matching menu item, and then looks the window up by that name or through the MDI
// area. The helpers build such windows and report what is open. Tests that touch the shared
// calculator values or the preferences make a TempDataFolder before the main window, and tests
// that expect messages read them from a MessageRecorder.
QWidget* MakeWindow(const QString& name)
{
    auto* window = new QWidget;
    window->setObjectName(name);
    auto* field = new QLineEdit(window);
    field->setObjectName(QStringLiteral("typed"));
    return window;
}

// Gives the object names of the calculator windows, not of the frames around them. Hidden frames
// are left out, because a closed window can stay in the list until it is deleted. isHidden() is
// used rather than !isVisible(), so windows also count while the main window itself has not been
// shown.
QStringList OpenWindowNames(const MainWindow& main)
{
    QStringList names;
    for (QMdiSubWindow* sub : main.mdiArea()->subWindowList())
        if (!sub->isHidden())
            names << sub->widget()->objectName();
    return names;
}
// A calculator window with an "&OK" that closes it, counting how often its closing ran.
QWidget* MakeClosingWindow(const QString& name, int& closings, const QSize& size = QSize(200, 150))
{
    // Overrides only closeEvent, so it needs no Q_OBJECT. The counter is held by reference and
    // must still exist whenever the window closes.
    class Closing : public QWidget {
    public:
        explicit Closing(int& closings) : closings_(closings) {}

    protected:
        void closeEvent(QCloseEvent* event) override
        {
            // Counted before the base class accepts the event, so a second close of the same
            // window would show up as an extra count.
            ++closings_;
            QWidget::closeEvent(event);
        }

    private:
        int& closings_;
    };
    auto* window = new Closing(closings);
    window->setObjectName(name);
    // A fixed size leaves the main window one unambiguous size to measure and the frame nothing to
    // stretch.
    window->setFixedSize(size);
    auto* ok = new QPushButton(QStringLiteral("&OK"), window);
    ok->setObjectName(QStringLiteral("cmdOk"));
    // This closes the inner window only; taking the MDI frame away with it is the main window's
    // task, which okClosesTheWholeFrame checks.
    QObject::connect(ok, &QPushButton::clicked, window, &QWidget::close);
    return window;
}

// Looks through the application's top-level windows, since the viewer is not an MDI child. A
// viewer that was closed but still exists is passed over, and the result is null when none is
// showing.
HelpViewer* ShownHelpViewer()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* viewer = qobject_cast<HelpViewer*>(widget); viewer && viewer->isVisible())
            return viewer;
    return nullptr;
}
}  // namespace

// Each test builds its own MainWindow on the stack, so registrations and open windows do not carry
// over from one test to the next.
class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Flattens the menu bar into lines of name=text, with a menu's items indented by two spaces,
    // and compares the whole list at once. Order, access keys and separators therefore all count:
    // a new menu item needs its line here.
    void menuBarFollowsTheTable()
    {
        MainWindow main;
        QStringList rows;
        for (QAction* top : main.menuBar()->actions()) {
            if (QMenu* menu = top->menu()) {
                rows << menu->objectName() + u'=' + menu->title();
                for (QAction* item : menu->actions())
                    rows << QStringLiteral("  ") + item->objectName() + u'=' + (item->isSeparator() ? QStringLiteral("-") : item->text());
            } else {
                // An entry without a drop-down, such as mnuCompHouse, is itself the command and
                // gives one unindented line.
                rows << top->objectName() + u'=' + top->text();
            }
        }
        const QStringList expected{"mnuFile=&File",
                                   "  mnuNew=&Initialise All",
                                   "  mnuPayrollRun=Payroll &Run...",
                                   "  Space1=-",
                                   "  mnuPrinterSet=&Printer Setup",
                                   "  Space2=-",
                                   "  mnuExit=E&xit",
                                   "mnuTavrin=&Tavrin",
                                   "  mnuTavrinMon=&Monthly",
                                   "  mnuTavrinAnn=&Annual",
                                   "mnuMorvel=M&orvel",
                                   "  mnuMorvelMon=&Monthly",
                                   "  mnuMorvelAnn=&Annual",
                                   "mnuTaxCalc=&TaxCalcs",
                                   "  mnuAnnual=&Annual",
                                   "  mnuMonthly=&Monthly",
                                   "  mnuWeekly=&Weekly",
                                   "  mnuDaily=&Daily",
                                   "mnuCarCalcs=&Car Calculations",
                                   "  mnuCompCar=&Company car",
                                   "  mnuCarAll1=Car Allowance",
                                   "  mnuCarComparison=Car Comparison",
                                   "mnuCompHouse=Co&mpany House",
                                   "mnuMSCalculator=&MS-Calculator",
                                   "mnuHelp=&Help",
                                   "  mnuContents=C&ontents",
                                   "  mnuWorking=Show the &Working",
                                   "  Space3=-",
                                   "  mnuAbout=&About Tavrin2011..."};
        QCOMPARE(rows, expected);
        QCOMPARE(main.windowTitle(), QStringLiteral("Tavrin 2011"));
        QCOMPARE(main.objectName(), QStringLiteral("MDIForm1"));
    }

    // An item becomes usable through registration alone: mnuWeekly is enabled as soon as a factory
    // for frmWeekly is known, without any window having been opened.
    void itemsStayDisabledUntilTheirWindowExists()
    {
        MainWindow main;
        auto* item = main.findChild<QAction*>(QStringLiteral("mnuWeekly"));
        QVERIFY(!item->isEnabled());
        main.registerCalculator(QStringLiteral("frmWeekly"), [] { return MakeWindow(QStringLiteral("frmWeekly")); });
        QVERIFY(item->isEnabled());
    }

    // Choosing a menu item a second time must raise the existing window. Comparing the pointer and
    // the typed text tells that apart from a new window with the same name.
    void oneInstanceBroughtToTheFront()
    {
        TempDataFolder folder;
        MainWindow main;
        main.registerCalculator(QStringLiteral("frmTavrinMon"), [] { return MakeWindow(QStringLiteral("frmTavrinMon")); });
        main.registerCalculator(QStringLiteral("frmAnnual"), [] { return MakeWindow(QStringLiteral("frmAnnual")); });
        main.show();
        main.findChild<QAction*>(QStringLiteral("mnuTavrinMon"))->trigger();
        QWidget* first = main.findCalculator(QStringLiteral("frmTavrinMon"));
        QVERIFY(first);
        // The typed text would be lost if the window were rebuilt.
        first->findChild<QLineEdit*>(QStringLiteral("typed"))->setText(QStringLiteral("10000"));
        // Another window has to take the front first, or the check that the first one returns to
        // it would prove nothing.
        main.findChild<QAction*>(QStringLiteral("mnuAnnual"))->trigger();
        QCOMPARE(main.mdiArea()->activeSubWindow()->widget()->objectName(), QStringLiteral("frmAnnual"));

        main.findChild<QAction*>(QStringLiteral("mnuTavrinMon"))->trigger();
        QCOMPARE(OpenWindowNames(main).count(QStringLiteral("frmTavrinMon")), 1);
        QCOMPARE(main.mdiArea()->activeSubWindow()->widget(), first);
        QCOMPARE(first->findChild<QLineEdit*>(QStringLiteral("typed"))->text(), QStringLiteral("10000"));
    }

    // Opening some calculators rearranges the frames already open and opening others does not. The
    // first frame is moved to a chosen spot, and its position after each opening shows which
    // happened.
    void payPeriodWindowsDoNotCascade()
    {
        TempDataFolder folder;
        MainWindow main;
        main.registerCalculator(QStringLiteral("frmTavrinMon"), [] { return MakeWindow(QStringLiteral("frmTavrinMon")); });
        main.registerCalculator(QStringLiteral("frmMonthly"), [] { return MakeWindow(QStringLiteral("frmMonthly")); });
        main.registerCalculator(QStringLiteral("frmCompCar"), [] { return MakeWindow(QStringLiteral("frmCompCar")); });
        main.show();
        main.findChild<QAction*>(QStringLiteral("mnuTavrinMon"))->trigger();
        // The calculator's parent is its MDI frame, and it is the frame that moves.
        QWidget* grossFrame = main.findCalculator(QStringLiteral("frmTavrinMon"))->parentWidget();
        grossFrame->move(150, 120);
        main.findChild<QAction*>(QStringLiteral("mnuMonthly"))->trigger();
        // frmMonthly leaves the frame where it was put; frmCompCar, opened next, must move it.
        QCOMPARE(grossFrame->pos(), QPoint(150, 120));
        main.findChild<QAction*>(QStringLiteral("mnuCompCar"))->trigger();
        QVERIFY(grossFrame->pos() != QPoint(150, 120));
    }

    // Alt+C belongs both to the window's &Calculate button and to the &Car Calculations menu. With
    // the calculator active the button must win, and the menu must stay shut.
    void activeWindowsAccessKeysComeFirst()
    {
        TempDataFolder folder;
        MainWindow main;
        int calculations = 0;
        main.registerCalculator(QStringLiteral("frmCompCar"), [&calculations] {
            QWidget* window = MakeWindow(QStringLiteral("frmCompCar"));
            auto* calculate = new QPushButton(QStringLiteral("&Calculate"), window);
            QObject::connect(calculate, &QPushButton::clicked, [&calculations] { ++calculations; });
            return window;
        });
        // Access keys are matched only in the active window, so the test cannot go on until the
        // main window is active.
        QVERIFY(ShowActive(main));
        main.findChild<QAction*>(QStringLiteral("mnuCompCar"))->trigger();
        QWidget* typed = main.findCalculator(QStringLiteral("frmCompCar"))->findChild<QLineEdit*>(QStringLiteral("typed"));
        typed->setFocus();
        QTest::keyClick(typed, Qt::Key_C, Qt::AltModifier);
        QCOMPARE(calculations, 1);
        QVERIFY(!main.findChild<QMenu*>(QStringLiteral("mnuCarCalcs"))->isVisible());
        QTest::keyClick(typed, Qt::Key_F, Qt::AltModifier);  // no such key in the window: the menu's
        // Still 1: Alt+F did not press the button.
        QCOMPARE(calculations, 1);
    }

    // Tavrin and TaxCalcs share Alt+T: pressed afresh it opens Tavrin, the first, every time;
    // pressed again while the menu bar is active (Alt held, or the bar still showing a menu as
    // its own) it moves on to TaxCalcs, and back.
    void sharedAccessKeyOpensTheFirstMenuAfresh_data()
    {
        QTest::addColumn<int>("escapes");  // how the last menu is left: 1 the menu bar stays active
        QTest::newRow("menu bar left") << 2;
        QTest::newRow("menu bar still active") << 1;
    }
    // Plays the keys one event at a time, because the result depends on whether Alt is still down
    // and whether the menu bar is still active. Each round walks through both menus twice, leaves
    // them by Escape and then starts over.
    void sharedAccessKeyOpensTheFirstMenuAfresh()
    {
        QFETCH(int, escapes);
        TempDataFolder folder;
        WriteViewAbout(false);
        MainWindow main;
        main.registerCalculator(QStringLiteral("frmTavrinMon"), [] { return MakeWindow(QStringLiteral("frmTavrinMon")); });
        main.registerCalculator(QStringLiteral("frmMonthly"), [] { return MakeWindow(QStringLiteral("frmMonthly")); });
        QVERIFY(ShowActive(main));
        // Worked out anew for each event, since the one before may have opened or closed a menu.
        // An open popup receives the keys first, then the focus widget, then the main window.
        const auto target = [&main]() -> QWidget* {
            if (QWidget* popup = QApplication::activePopupWidget())
                return popup;
            return QApplication::focusWidget() ? QApplication::focusWidget() : &main;
        };
        // As a hand does it: Alt goes down once, then T as often as it is pressed.
        const auto key = [&target](bool press, Qt::Key code, Qt::KeyboardModifiers modifiers, const QString& text) {
            // Sends a single press or release. A key click would do both at once and could not
            // keep Alt held while T is pressed again.
            QTest::simulateEvent(target(), press, code, modifiers, text, false);
        };
        const auto altT = [&key] {
            key(true, Qt::Key_T, Qt::AltModifier, QStringLiteral("t"));
            key(false, Qt::Key_T, Qt::AltModifier, QStringLiteral("t"));
        };
        // Gives the open menu's title with its ampersand, or an empty string when no menu is open,
        // so the waiting comparisons can simply try again.
        const auto openMenu = [] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            return menu ? menu->menuAction()->text() : QString();
        };
        // The first round ends on TaxCalcs, so the second shows whether Tavrin comes first again
        // or the old position was remembered.
        for (int afresh = 0; afresh < 2; ++afresh) {
            // The press of Alt carries no modifier yet, while its release further down still
            // carries it, as real key events do.
            key(true, Qt::Key_Alt, Qt::NoModifier, QString());
            altT();
            QTRY_COMPARE(openMenu(), QStringLiteral("&Tavrin"));
            altT();
            QTRY_COMPARE(openMenu(), QStringLiteral("&TaxCalcs"));
            altT();
            QTRY_COMPARE(openMenu(), QStringLiteral("&Tavrin"));
            altT();
            QTRY_COMPARE(openMenu(), QStringLiteral("&TaxCalcs"));
            key(false, Qt::Key_Alt, Qt::AltModifier, QString());
            // The first Escape closes the popup but leaves the menu bar active on TaxCalcs.
            QTest::keyClick(target(), Qt::Key_Escape);
            QTRY_VERIFY(!QApplication::activePopupWidget());
            // With 1 escape the bar is still active on TaxCalcs, so a new Alt+T moves on and wraps
            // round to Tavrin. With 2 this part is skipped and the second Escape below leaves the
            // bar.
            if (escapes == 1) {
                QCOMPARE(main.menuBar()->activeAction() ? main.menuBar()->activeAction()->text() : QString(), QStringLiteral("&TaxCalcs"));
                key(true, Qt::Key_Alt, Qt::NoModifier, QString());
                altT();
                QTRY_COMPARE(openMenu(), QStringLiteral("&Tavrin"));
                key(false, Qt::Key_Alt, Qt::AltModifier, QString());
                QTest::keyClick(target(), Qt::Key_Escape);
                QTRY_VERIFY(!QApplication::activePopupWidget());
            }
            if (main.menuBar()->activeAction())
                QTest::keyClick(target(), Qt::Key_Escape);
            // The next round counts as afresh only once the bar has no active entry.
            QTRY_VERIFY(!main.menuBar()->activeAction());
        }
    }

    // Initialise All must do two things: close the calculator windows, and put the shared values
    // back to their starting state. Every value set beforehand differs from its expected starting
    // value, so one that was not reset would be noticed.
    void initialiseAllResetsAndClosesCalculators()
    {
        TempDataFolder folder;
        MainWindow main;
        main.registerCalculator(QStringLiteral("frmCompCar"), [] { return MakeWindow(QStringLiteral("frmCompCar")); });
        main.show();
        main.findChild<QAction*>(QStringLiteral("mnuCompCar"))->trigger();
        // The About box is open as well, to show that it is not closed along with the calculators.
        main.showAbout();
        // SharedValues hands back the same object at each call, so what is written here is what
        // the menu command resets and the checks below read.
        SharedValues<CompanyCarData>().CarValue = 200000;
        SharedValues<CompanyCarData>().FuelPaidBy = PaidByEmployee;
        SharedValues<CompanyHouseData>().Accommodation = Furnished;
        SharedValues<TravelStore>().IncludeFuel = 0;
        SharedValues<TravelStore>().slot(3).VehicleValue = 5;
        SharedValues<TravelStore>().CarName = "Sedan";
        SharedValues<ComparisonData>().TaxableIncome = 100;

        main.findChild<QAction*>(QStringLiteral("mnuNew"))->trigger();
        QCOMPARE(OpenWindowNames(main), QStringList{QStringLiteral("frmAbout")});
        QCOMPARE(SharedValues<CompanyCarData>().CarValue, 0.0);
        QCOMPARE(SharedValues<CompanyCarData>().FuelPaidBy, PaidByEmployer);
        QCOMPARE(SharedValues<CompanyHouseData>().Accommodation, Unfurnished);
        QCOMPARE(SharedValues<CompanyHouseData>().PowerPaidBy, PowerPaidBySelf);
        // The starting value here is 1, not 0, so clearing the store to zeros would fail. The cast
        // is there because QCOMPARE wants both sides to have the same type.
        QCOMPARE(SharedValues<TravelStore>().IncludeFuel, std::int16_t(1));
        QCOMPARE(SharedValues<TravelStore>().IncludeMaintenance, std::int16_t(1));
        QCOMPARE(SharedValues<TravelStore>().slot(3).VehicleValue, 0.0);
        QCOMPARE(SharedValues<TravelStore>().CarName, std::string());
        QCOMPARE(SharedValues<ComparisonData>().TaxableIncome, 0.0);

        // Reopened afresh, not the closed one.
        main.findChild<QAction*>(QStringLiteral("mnuCompCar"))->trigger();
        QCOMPARE(OpenWindowNames(main).count(QStringLiteral("frmCompCar")), 1);
    }

    // OK leaves no empty frame behind, the window's own closing runs once, and the menu then
    // opens one fresh window.
    void okClosesTheWholeFrame()
    {
        TempDataFolder folder;
        MainWindow main;
        int closings = 0;
        main.registerCalculator(QStringLiteral("frmCompCar"),
                                [&closings] { return MakeClosingWindow(QStringLiteral("frmCompCar"), closings); });
        QVERIFY(ShowActive(main));
        main.findChild<QAction*>(QStringLiteral("mnuCompCar"))->trigger();
        // QPointers turn null when their widget is deleted, so the later checks can ask about
        // windows that may be gone.
        QPointer<QWidget> first = main.findCalculator(QStringLiteral("frmCompCar"));
        QPointer<QWidget> frame = first->parentWidget();
        QTest::mouseClick(first->findChild<QPushButton*>(QStringLiteral("cmdOk")), Qt::LeftButton);
        // One click must count one closing, even though both the window and its frame have to go.
        QCOMPARE(closings, 1);
        // Right after the click the frame may be deleted already or only hidden; either way the
        // user no longer sees it. The waits that follow give the event loop time for the deletion.
        QVERIFY(!frame || frame->isHidden());
        QTRY_VERIFY(main.mdiArea()->subWindowList().isEmpty());
        QTRY_VERIFY(!first && !frame);

        main.findChild<QAction*>(QStringLiteral("mnuCompCar"))->trigger();
        QCOMPARE(main.mdiArea()->subWindowList().size(), 1);
        // Its title bar's close button: the frame asks the window, which closes once.
        main.mdiArea()->subWindowList().first()->close();
        // One closing from the OK button and one from the frame make 2; a frame that closed its
        // window twice would give 3.
        QCOMPARE(closings, 2);
        QTRY_VERIFY(main.mdiArea()->subWindowList().isEmpty());
    }

    // The main window opens large enough for the largest calculator window, within the screen;
    // where the screen is too small its client area scrolls.
    void clientAreaFitsTheLargestWindow_data()
    {
        QTest::addColumn<QSize>("largest");
        QTest::addColumn<bool>("fits");
        // The three sizes stand against the designed 630 by 511: 300 by 200 changes nothing, 680
        // is wider than the design, and 5000 is taller than the screen, so only that row expects
        // scrolling.
        QTest::newRow("smaller than designed") << QSize(300, 200) << true;
        QTest::newRow("wider than designed") << QSize(680, 300) << true;
        QTest::newRow("taller than the screen") << QSize(300, 5000) << false;
    }
    // Registers a small window and one of the row's size, starts the main window, and then opens
    // the larger one to see whether its frame lies wholly within the client area.
    void clientAreaFitsTheLargestWindow()
    {
        QFETCH(QSize, largest);
        QFETCH(bool, fits);
        TempDataFolder folder;
        WriteViewAbout(false);
        MainWindow main;
        int closings = 0;
        main.registerCalculator(QStringLiteral("frmCompCar"),
                                [&closings] { return MakeClosingWindow(QStringLiteral("frmCompCar"), closings, QSize(120, 100)); });
        main.registerCalculator(QStringLiteral("frmCompHouse"),
                                [&closings, largest] { return MakeClosingWindow(QStringLiteral("frmCompHouse"), closings, largest); });
        // At 10:36 no hint appears, and the About box is switched off, so no other window is open
        // in the client area.
        main.startUp(QTime(10, 36));
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QCOMPARE(closings, 0);                                 // measured, not opened
        QVERIFY(main.width() >= 630 && main.height() >= 511);  // the designed size at least
        // The frame geometry includes the title bar and borders, so these must fit on the screen
        // too.
        QVERIFY(main.screen()->availableGeometry().contains(main.frameGeometry()));

        main.findChild<QAction*>(QStringLiteral("mnuCompHouse"))->trigger();
        QMdiSubWindow* frame = main.mdiArea()->activeSubWindow();
        QWidget* viewport = main.mdiArea()->viewport();
        // The frame's geometry is in the viewport's coordinates, so the two rectangles compare
        // directly.
        QCOMPARE(viewport->rect().contains(frame->geometry()), fits);
        // The scroll bar must show exactly when the window does not fit, and may need a pass of
        // the event loop to appear.
        QTRY_COMPARE(main.mdiArea()->verticalScrollBar()->isVisible(), !fits);
        if (!fits) {  // scrolled to its foot, the window's bottom edge shows
            // Scrolling moves the frame upwards inside the viewport, so its bottom edge falls
            // until it lies within the viewport's height.
            main.mdiArea()->verticalScrollBar()->setValue(main.mdiArea()->verticalScrollBar()->maximum());
            QTRY_VERIFY(frame->geometry().bottom() <= viewport->height());
        }
    }

    void hintFollowsTheClock_data()
    {
        QTest::addColumn<QTime>("now");
        QTest::addColumn<bool>("hint");
        // Minute 35 brings the hint and minute 36 does not; the last row has minute 0 with 59
        // seconds, so the seconds must not matter.
        QTest::newRow("10:35") << QTime(10, 35) << true;
        QTest::newRow("10:36") << QTime(10, 36) << false;
        QTest::newRow("on the hour") << QTime(9, 0, 59) << true;
    }
    // The time is passed in rather than read from the clock, so the result is the same whenever
    // the test runs.
    void hintFollowsTheClock()
    {
        QFETCH(QTime, now);
        QFETCH(bool, hint);
        TempDataFolder folder;
        WriteViewAbout(false);
        MainWindow main;
        main.startUp(now);
        QCOMPARE(OpenWindowNames(main).contains(QStringLiteral("frmF1")), hint);
        QVERIFY(!OpenWindowNames(main).contains(QStringLiteral("frmAbout")));
        main.close();
    }

    // With the preference on, the About box opens at start-up even at a time without a hint. A
    // second start-up in the same main window must not add another box.
    void aboutBoxAtStartUpFollowsThePreference()
    {
        TempDataFolder folder;
        WriteViewAbout(true);
        MainWindow main;
        main.startUp(QTime(10, 36));
        QCOMPARE(OpenWindowNames(main), QStringList{QStringLiteral("frmAbout")});
        main.startUp(QTime(10, 35));  // the box exists once; the hint lies on top
        // The names come in the order the windows were created, so the hint stands last; that it
        // also lies on top is checked separately below.
        QCOMPARE(OpenWindowNames(main), (QStringList{QStringLiteral("frmAbout"), QStringLiteral("frmF1")}));
        QCOMPARE(main.mdiArea()->activeSubWindow()->widget()->objectName(), QStringLiteral("frmF1"));
    }

    // Choosing the calculator must lead to exactly one message when no candidate can be started.
    void calculatorThatCannotStartSaysSo()
    {
        MessageRecorder recorder;
        MainWindow main;
        // Replaces the list of programs to try with a name that does not exist, so the outcome
        // does not depend on what is installed.
        main.setCalculatorCandidates({QStringLiteral("no-such-calculator-program")});
        main.findChild<QAction*>(QStringLiteral("mnuMSCalculator"))->trigger();
        QCOMPARE(recorder.messages.size(), 1);
        QCOMPARE(recorder.lastText(), QStringLiteral("The Microsoft Calculator is not installed or in the Windows directory"));
        QCOMPARE(recorder.messages.first().title, QStringLiteral("Tavrin 2011"));
    }

    // Help Contents is tried with the file found at start-up, with a missing file and with no file
    // set. The recorder keeps its messages throughout, so the expected count rises from 0 to 1 and
    // then to 2.
    void helpContents()
    {
        TempDataFolder folder;
        MessageRecorder recorder;
        MainWindow main;
        main.startUp(QTime(10, 36));

        main.findChild<QAction*>(QStringLiteral("mnuContents"))->trigger();
        QVERIFY(recorder.messages.isEmpty());
        HelpViewer* shown = ShownHelpViewer();
        QVERIFY(shown && shown->isVisible());
        QVERIFY(shown->source().endsWith(QStringLiteral("tavrin2011.html")));

        // A path inside the fresh temporary folder, where nothing has created that file; the
        // message must name it.
        main.setHelpFilePath(folder.file(QStringLiteral("missing.html")));
        main.findChild<QAction*>(QStringLiteral("mnuContents"))->trigger();
        QCOMPARE(recorder.messages.size(), 1);
        QVERIFY(recorder.lastText().contains(QStringLiteral("missing.html")));

        main.setHelpFilePath(QString());
        main.findChild<QAction*>(QStringLiteral("mnuContents"))->trigger();
        QCOMPARE(recorder.messages.size(), 2);
        QCOMPARE(recorder.lastText(), QStringLiteral("Unable to display Help Contents. There is no Help associated with this project."));
        QCOMPARE(recorder.messages.last().icon, QMessageBox::Information);
        QCOMPARE(recorder.messages.last().title, QStringLiteral("Tavrin 2011"));
    }

    // F1 opens the help at an anchor named after the window in front: #frmAbout for the About box
    // and #ReportPreview for the report viewer, which is a window of its own outside the MDI area.
    void f1OpensTheActiveWindowsTopic()
    {
        TempDataFolder folder;
        MessageRecorder recorder;
        MainWindow main;
        main.startUp(QTime(10, 36));
        main.showAbout();
        // findCalculator also finds the About box, although it is not registered here as a
        // calculator.
        QTest::keyClick(main.findCalculator(QStringLiteral("frmAbout")), Qt::Key_F1);
        HelpViewer* shown = ShownHelpViewer();
        QVERIFY(shown);
        QVERIFY2(shown->source().endsWith(QStringLiteral("#frmAbout")), qPrintable(shown->source()));
        // Closed so that the next lookup cannot return a viewer left showing from the first F1.
        shown->close();

        // The report viewer, in front of the window that printed, opens its own topic.
        main.showAbout();
        auto* viewer = new ReportPreview(QStringLiteral("<p>Printout</p>"), QStringLiteral("Report"));
        viewer->show();
        viewer->activateWindow();
        // The viewer must really be active before the key is sent, because the topic depends on
        // which window is in front.
        QVERIFY(QTest::qWaitForWindowActive(viewer));
        QTest::keyClick(viewer, Qt::Key_F1);
        shown = ShownHelpViewer();
        QVERIFY(shown);
        QVERIFY2(shown->source().endsWith(QStringLiteral("#ReportPreview")), qPrintable(shown->source()));
        viewer->close();
    }
};

// These tests need widgets, focus and popups, so the test runs with a full QApplication and needs
// a platform to show windows on.
QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
