// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/AboutBox.h"
#include "shell/MainWindow.h"
#include "support/TestSupport.h"

#include <QCheckBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QTime>

// Checks three things about the About box: the wording of the version line, the tick that decides
// whether the box comes up at the next start, and Enter on a focused OK button. The tick and the
// stored preference are opposites: ticked goes with ReadViewAbout() false. State passes from one
// main window to the next through that stored preference, so the tests that touch it create a
// TempDataFolder before any window or read.
class AboutBoxTest : public QObject {
    Q_OBJECT
private slots:
    // The minor number is padded to two digits and the revision to three, so 1, 4, 0 reads
    // 1.04.000. The second row already fills both widths and must come out unchanged.
    void versionLine_data()
    {
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("revision");
        QTest::addColumn<QString>("line");
        QTest::newRow("1.4.0") << 1 << 4 << 0 << "Version: 1.04.000";
        QTest::newRow("2.12.345") << 2 << 12 << 345 << "Version: 2.12.345";
    }
    void versionLine()
    {
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(int, revision);
        QFETCH(QString, line);
        QCOMPARE(VersionLine(major, minor, revision), line);
    }

    void tickingStopsTheBoxAtTheNextStart()
    {
        TempDataFolder folder;
        QVERIFY(ReadViewAbout());  // true until the user says otherwise
        {
            // The inner scope destroys this window before the second one is made, so the second
            // can learn of the tick only from what was stored.
            MainWindow main;
            main.startUp(QTime(10, 36));
            auto* about = main.findCalculator(QStringLiteral("frmAbout"));
            QVERIFY(about);
            QCOMPARE(about->windowTitle(), QStringLiteral("About Tavrin 2011..."));
            QVERIFY(about->findChild<QLabel*>(QStringLiteral("Label1(3)"))->text().startsWith(QStringLiteral("Version: ")));
            auto* check = about->findChild<QCheckBox*>(QStringLiteral("Check1"));
            QVERIFY(!check->isChecked());
            check->setChecked(true);
            about->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        }
        QVERIFY(!ReadViewAbout());
        {
            MainWindow main;
            // The same time as the first start, which leaves the preference as the one difference
            // that can keep the box away.
            main.startUp(QTime(10, 36));
            QVERIFY(!main.findCalculator(QStringLiteral("frmAbout")));
            main.showAbout();  // from the Help menu: the box shows the preference
            auto* check = main.findCalculator(QStringLiteral("frmAbout"))->findChild<QCheckBox*>(QStringLiteral("Check1"));
            QVERIFY(check->isChecked());
            // The box's own button is not pressed this time. The stored value is still false here,
            // so reading true at the end proves that closing the main window wrote it.
            check->setChecked(false);
            main.close();  // closing the main window saves it too
        }
        QVERIFY(ReadViewAbout());
    }

    // Enter on the focused "&OK" closes the box as Space does, Return and the keypad's Enter alike.
    void enterPressesTheFocusedOk_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("ok");
        QTest::addColumn<int>("key");
        QTest::newRow("About box, Return") << "frmAbout"
                                           << "Command1" << int(Qt::Key_Return);
        QTest::newRow("About box, Enter") << "frmAbout"
                                          << "Command1" << int(Qt::Key_Enter);
        QTest::newRow("hint, Return") << "frmF1"
                                      << "CSCmdBtn1" << int(Qt::Key_Return);
        QTest::newRow("hint, Enter") << "frmF1"
                                     << "CSCmdBtn1" << int(Qt::Key_Enter);
    }
    void enterPressesTheFocusedOk()
    {
        QFETCH(QString, window);
        QFETCH(QString, ok);
        QFETCH(int, key);
        TempDataFolder folder;
        MainWindow main;
        QVERIFY(ShowActive(main));
        main.startUp(QTime(10, 35));  // the About box and the hint
        QWidget* box = main.findCalculator(window);
        QVERIFY(box);
        // Both boxes are open, so the one under test has to become the active subwindow before its
        // button can take the focus. findCalculator returns the inner widget, whose parent is the
        // subwindow.
        main.mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(box->parentWidget()));
        auto* button = Child<QPushButton>(*box, ok);
        button->setFocus();
        // The key below is sent to whatever has the focus, so a press before the focus settles
        // would test another control.
        QTRY_COMPARE(QApplication::focusWidget(), button);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QTRY_VERIFY(!main.findCalculator(window));
    }

    // The state at closing counts, not the fact that the tick was touched: true by default,
    // ticked, unticked, still true.
    void tickAndUntickLeavesItTrue()
    {
        TempDataFolder folder;
        MainWindow main;
        main.showAbout();
        auto* about = main.findCalculator(QStringLiteral("frmAbout"));
        auto* check = about->findChild<QCheckBox*>(QStringLiteral("Check1"));
        check->setChecked(true);
        check->setChecked(false);
        about->close();
        QVERIFY(ReadViewAbout());
    }
};

QTEST_MAIN(AboutBoxTest)
#include "tst_aboutbox.moc"
