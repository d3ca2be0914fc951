// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/PrintPanel.h"
#include "support/TestSupport.h"
#include "widgets/EntryFields.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

// Checks the print panel through what a user sees and what its owner hears: captions, choices kept
// from one opening to the next, and the order of its signals. Controls are found by object name,
// so renaming one in the panel breaks these tests. Each test creates the window before the panel,
// so the panel is destroyed first and its parent never tries to delete an object on the stack. The
// button test runs once for each row of its data function, while the others build one panel and
// follow it through several steps.
class PrintPanelTest : public QObject {
    Q_OBJECT
private slots:
    // The four values give the panel's object name, the caption of the name box, that box's object
    // name, and whether the languages are offered. With false, neither option button may exist.
    void salaryPackagePanel()
    {
        QWidget window;
        window.resize(700, 500);
        PrintPanel panel({QStringLiteral("Frame1"), QStringLiteral("Taxpayer's name :(max50Chrs."), QStringLiteral("Text1"), false}, &window);
        window.show();
        QCOMPARE(panel.objectName(), QStringLiteral("Frame1"));
        // Showing a window also shows its children unless they were hidden explicitly, so this
        // proves that the panel stays hidden until open() is called.
        QVERIFY(!panel.isVisible());
        // A child widget paints its palette's window colour only when this is on; without it the
        // cyan checked next would be set but not filled in.
        QVERIFY(panel.autoFillBackground());
        QCOMPARE(panel.palette().color(QPalette::Window), QColor(Qt::cyan));
        QCOMPARE(panel.findChild<QLabel*>(QStringLiteral("lblName"))->text(), QStringLiteral("Taxpayer's name :(max50Chrs."));
        QCOMPARE(panel.findChild<QLabel*>(QStringLiteral("lblNameHint"))->text(), QStringLiteral("(max.50 chrs.)"));
        QVERIFY(!panel.findChild<QRadioButton*>(QStringLiteral("Option1")));
        QVERIFY(!panel.findChild<QRadioButton*>(QStringLiteral("Option2")));
        QCOMPARE(panel.findChild<QPushButton*>(QStringLiteral("cmdPD"))->text(), QStringLiteral("P&rint directly to printer"));
        QCOMPARE(panel.findChild<QPushButton*>(QStringLiteral("cmdVR"))->text(), QStringLiteral("&View/Export report"));
        QCOMPARE(panel.findChild<QPushButton*>(QStringLiteral("cmdCancel"))->text(), QStringLiteral("&Cancel"));
        // With no option buttons to ask, the language must still have an answer, and it is
        // English.
        QCOMPARE(panel.language(), ReportLanguage::English);
        auto* working = panel.findChild<QCheckBox*>(QStringLiteral("chkWorking"));
        QVERIFY(working);
        QCOMPARE(working->text(), QStringLiteral("Include the working"));
        QCOMPARE(working->accessibleName(), QStringLiteral("Include the working"));
        QVERIFY(!working->isChecked());
        QVERIFY(!panel.includeWorking());

        panel.open();
        QVERIFY(panel.isVisible());
        // Ticked by the keyboard, and kept for the next print.
        working->setFocus();
        QTest::keyClick(working, Qt::Key_Space);
        QVERIFY(panel.includeWorking());
        // Cancel closes the panel but must not undo the tick, which is read again after the next
        // opening.
        panel.findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click();
        panel.open();
        QVERIFY(panel.includeWorking());
        // The panel's geometry is in its parent's coordinates and the window's rect starts at 0,0,
        // so the two can be compared directly.
        QVERIFY(window.rect().contains(panel.geometry()));
        auto* name = window.findChild<TextField*>(QStringLiteral("Text1"));
        QVERIFY(name);
        // Sixty characters are typed and the box keeps the first 50, dropping the last ten.
        QTest::keyClicks(name, QString(60, u'x'));
        QCOMPARE(panel.name(), QString(50, u'x'));
    }

    void payPeriodPanelOffersTheLanguages()
    {
        // This window is never shown: the checks below read only states and texts, not visibility.
        QWidget window;
        PrintPanel panel({QStringLiteral("fraPrint"), QStringLiteral("Employee name :"), QStringLiteral("Text1"), true}, &window);
        auto* english = panel.findChild<QRadioButton*>(QStringLiteral("Option1"));
        auto* afrikaans = panel.findChild<QRadioButton*>(QStringLiteral("Option2"));
        QVERIFY(english && afrikaans);
        QCOMPARE(english->text(), QStringLiteral("&English print"));
        QCOMPARE(afrikaans->text(), QStringLiteral("&Afrikaans print"));
        QVERIFY(english->isChecked());
        QCOMPARE(panel.language(), ReportLanguage::English);
        // One click must change both buttons, since the language choices exclude each other.
        afrikaans->click();
        QVERIFY(!english->isChecked());
        QCOMPARE(panel.language(), ReportLanguage::Afrikaans);
        // The choice and the name stay for the next print.
        panel.open();
        panel.nameBox()->setText(QStringLiteral("A Person"));
        panel.findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click();
        panel.open();
        QCOMPARE(panel.language(), ReportLanguage::Afrikaans);
        QCOMPARE(panel.name(), QStringLiteral("A Person"));
    }

    void buttonsSetTheDestinationThenClose_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("prints");
        QTest::addColumn<ReportDestination>("destination");
        QTest::newRow("cmdPD") << "cmdPD" << true << ReportDestination::Printer;
        QTest::newRow("cmdVR") << "cmdVR" << true << ReportDestination::Window;
        // Cancel sends no print request, so the destination in this row is never compared.
        QTest::newRow("cmdCancel") << "cmdCancel" << false << ReportDestination::Window;
    }
    void buttonsSetTheDestinationThenClose()
    {
        QFETCH(QString, button);
        QFETCH(bool, prints);
        QFETCH(ReportDestination, destination);
        QWidget window;
        // Empty braces leave the panel its default names and captions, which the next two checks
        // pin down.
        PrintPanel panel({}, &window);
        QCOMPARE(panel.objectName(), QStringLiteral("Frame1"));
        QCOMPARE(panel.findChild<QLabel*>(QStringLiteral("lblName"))->text(), QStringLiteral("Employee name :"));
        window.show();
        panel.open();
        // Both signals write to this one list, which records their order and whether the panel was
        // visible at each. The handlers run inside click(), so the list is complete when it is
        // compared.
        QList<QString> steps;
        connect(&panel, &PrintPanel::printRequested, this, [&](ReportDestination requested) {
            // The print step runs while the panel still shows, with the destination already set.
            steps << QStringLiteral("print %1 %2").arg(int(requested)).arg(panel.isVisible());
            // A failed comparison here leaves only the lambda; the test is still marked as failed,
            // but the lines after the click go on running.
            QCOMPARE(panel.pendingDestination(), requested);
        });
        connect(&panel, &PrintPanel::closed, this, [&] { steps << QStringLiteral("closed %1").arg(panel.isVisible()); });
        panel.findChild<QPushButton*>(button)->click();
        // Visibility prints as 1 or 0, so a print button must give a print step ending in 1 and
        // then "closed 0", while Cancel gives "closed 0" alone. Comparing whole lists also catches
        // a repeated or extra signal.
        const QList<QString> expected = prints ? QList<QString>{QStringLiteral("print %1 1").arg(int(destination)), "closed 0"}
                                               : QList<QString>{"closed 0"};
        QCOMPARE(steps, expected);
        QVERIFY(!panel.isVisible());
    }
};

QTEST_MAIN(PrintPanelTest)
#include "tst_printpanel.moc"
