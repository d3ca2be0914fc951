// SPDX-License-Identifier: GPL-3.0-or-later
#include "salarypackage/SalaryPackageWindow.h"
#include "shell/CalculatorRegistry.h"
#include "shell/MainWindow.h"
#include "support/TestSupport.h"
#include "widgets/NumberField.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>

// Drives the salary package menu items through a real main window, one data row for each
// combination of gross-up or forward and monthly or annual. The test triggers the item, types an
// amount, triggers it again to see that the same window is reused, then closes that window and
// opens a new one. The steps build on each other, so their order matters.
class SalaryPackageMenuTest : public QObject {
    Q_OBJECT
private slots:
    void menuItemsOpenTheirWindows_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("title");
        QTest::newRow("gross-up monthly") << "mnuTavrinMon"
                                          << "frmTavrinMon"
                                          << "Tavrin : Monthly Calculation";
        QTest::newRow("gross-up annual") << "mnuTavrinAnn"
                                         << "frmTavrinAnn"
                                         << "Tavrin : Annual Calculation";
        QTest::newRow("forward monthly") << "mnuMorvelMon"
                                         << "frmMorvelMon"
                                         << "Morvel : Monthly Calculation";
        QTest::newRow("forward annual") << "mnuMorvelAnn"
                                        << "frmMorvelAnn"
                                        << "Morvel : Annual Calculation";
    }
    void menuItemsOpenTheirWindows()
    {
        QFETCH(QString, item);
        QFETCH(QString, window);
        QFETCH(QString, title);
        // The folder and the recorder are declared before the main window, so they are in place
        // when it is built and outlive it when the locals are destroyed in reverse order.
        TempDataFolder folder;
        MessageRecorder messages;
        MainWindow main;
        RegisterCalculators(main);
        main.show();
        auto* action = main.findChild<QAction*>(item);
        QVERIFY(action->isEnabled());
        action->trigger();
        auto* opened = qobject_cast<SalaryPackageWindow*>(main.findCalculator(window));
        QVERIFY(opened);
        QCOMPARE(opened->windowTitle(), title);
        // Both kinds of window use this field name, though the amount lands in NetRequired or
        // PackageAmount depending on the kind. The sum checked below covers both: one holds 5 000,
        // the other must be 0.
        opened->findChild<NumberField*>("numNetMonSalReq")->setValue(5000);

        action->trigger();
        QCOMPARE(main.findCalculator(window), opened);
        QCOMPARE(main.mdiArea()->subWindowList().size(), 1);
        QCOMPARE(opened->values().NetRequired + opened->values().PackageAmount, 5000.0);

        // "&OK" closes the window and forgets it; the next one starts afresh.
        QPointer<SalaryPackageWindow> closing = opened;
        opened->findChild<QPushButton*>("cmdOk")->click();
        // The window may be deleted only once events are processed, so this keeps the event loop
        // running until the QPointer clears. The plain pointer must not be used after this.
        QTRY_VERIFY(closing.isNull());
        action->trigger();
        auto* fresh = qobject_cast<SalaryPackageWindow*>(main.findCalculator(window));
        QVERIFY(fresh);
        // An emptied field proves the window is new; comparing addresses would not, since a freed
        // address can be reused.
        QCOMPARE(fresh->findChild<NumberField*>("numNetMonSalReq")->value(), 0.0);
        QVERIFY(messages.messages.isEmpty());
    }
};

QTEST_MAIN(SalaryPackageMenuTest)
#include "tst_salarypackagemenu.moc"
