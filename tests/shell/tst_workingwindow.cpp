// SPDX-License-Identifier: GPL-3.0-or-later
// The Working window inside the main window: F2 or its menu item opens it on the active
// calculator, it shows the last Calculate's steps, follows the calculator that becomes active
// and says when the inputs have changed since.

#include "shell/CalculatorRegistry.h"
#include "shell/MainWindow.h"
#include "support/TestSupport.h"
#include "widgets/CalculatorWindow.h"
#include "widgets/WorkingWindow.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTableWidget>
#include <QtTest>

namespace {

// The table's row whose step column reads `step`, or -1.
int RowOf(const QTableWidget& table, const QString& step)
{
    for (int row = 0; row < table.rowCount(); ++row)
        if (table.item(row, 1)->text() == step)
            return row;
    return -1;
}

}  // namespace

class WorkingWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        folder_ = std::make_unique<TempDataFolder>();
        main_ = std::make_unique<MainWindow>();
        RegisterCalculators(*main_);
        main_->resize(900, 700);
        main_->show();
        QApplication::setActiveWindow(main_.get());
        QVERIFY(QTest::qWaitForWindowActive(main_.get()));
    }
    void cleanup()
    {
        main_.reset();
        folder_.reset();
    }

    void f2ShowsTheMonthlyWorking()
    {
        QWidget* monthly = main_->openCalculator(QStringLiteral("frmMonthly"));
        QVERIFY(monthly);
        Type(*monthly, "silgEdit9", "40");
        QTest::keyClick(Child(*monthly, "silgEdit9"), Qt::Key_Tab);
        Type(*monthly, "silgEdit10", "10000");
        QTest::keyClick(Child(*monthly, "silgEdit10"), Qt::Key_Tab);
        Click(*monthly, "cmdCalculate");
        const QString shownTax = Child<QLineEdit>(*monthly, "numMAns")->text();

        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : monthly, Qt::Key_F2);
        auto* working = main_->findChild<WorkingWindow*>(QStringLiteral("frmWorking"));
        QVERIFY(working);
        QCOMPARE(working->followed(), qobject_cast<CalculatorWindow*>(monthly));
        auto* table = Child<QTableWidget>(*working, "tblWorking");
        const int taxRow = RowOf(*table, QStringLiteral("Tax deduction"));
        QVERIFY(taxRow >= 0);
        QCOMPARE(table->item(taxRow, 3)->text().remove(u' '), shownTax);
        QCOMPARE(table->item(RowOf(*table, QStringLiteral("Annual equivalent")), 2)->text(), QStringLiteral("R 10 000 × 12"));
        auto* note = Child<QLabel>(*working, "lblWorkingNote");
        QVERIFY(note->isHidden());
        // Inside the main window.
        const QMdiSubWindow* frame = qobject_cast<QMdiSubWindow*>(working->parentWidget());
        QVERIFY(main_->mdiArea()->viewport()->rect().contains(frame->geometry()));

        // The calculator's inputs change: the working says it is out of date until Calculate.
        main_->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(monthly->parentWidget()));
        Type(*monthly, "silgEdit10", "20000");
        QTRY_VERIFY(note->isVisible());
        QVERIFY(note->text().contains(QStringLiteral("changed since")));
        QTest::keyClick(Child(*monthly, "silgEdit10"), Qt::Key_Tab);
        Click(*monthly, "cmdCalculate");
        QTRY_VERIFY(note->isHidden());
        QCOMPARE(table->item(RowOf(*table, QStringLiteral("Tax deduction")), 3)->text().remove(u' '),
                 Child<QLineEdit>(*monthly, "numMAns")->text());

        // Copy puts the same working on the clipboard as text.
        Click(*working, "cmdCopy");
        QVERIFY(QGuiApplication::clipboard()->text().contains(QStringLiteral("Annual equivalent")));
        QVERIFY(QGuiApplication::clipboard()->text().contains(QStringLiteral("R 20 000 × 12")));
    }

    // The menu item opens it too, and it follows the calculator window made active.
    void followsTheActiveCalculator()
    {
        QWidget* monthly = main_->openCalculator(QStringLiteral("frmMonthly"));
        Click(*monthly, "cmdCalculate");
        main_->findChild<QAction*>(QStringLiteral("mnuWorking"))->trigger();
        auto* working = main_->findChild<WorkingWindow*>(QStringLiteral("frmWorking"));
        QVERIFY(working);
        QCOMPARE(working->followed(), qobject_cast<CalculatorWindow*>(monthly));

        QWidget* travel = main_->openCalculator(QStringLiteral("frmCarAll1"));
        QCOMPARE(working->followed(), qobject_cast<CalculatorWindow*>(travel));
        Type(*travel, "silgEdit1", "200000");
        QTest::keyClick(Child(*travel, "silgEdit1"), Qt::Key_Tab);
        Type(*travel, "silgEdit3", "22447");
        QTest::keyClick(Child(*travel, "silgEdit3"), Qt::Key_Tab);
        Type(*travel, "silgEdit5", "10000");
        QTest::keyClick(Child(*travel, "silgEdit5"), Qt::Key_Tab);
        Click(*travel, "cmdCalculate");
        auto* table = Child<QTableWidget>(*working, "tblWorking");
        QTRY_VERIFY(RowOf(*table, QStringLiteral("Deduction claim")) >= 0);
        QCOMPARE(table->item(RowOf(*table, QStringLiteral("Deduction claim")), 3)->text().remove(u' '),
                 Child<QLineEdit>(*travel, "numDeductionClaim")->text());
        // The amounts stay in view however long a rule is (the travel table's row is): rules wrap.
        const QHeaderView* columns = table->horizontalHeader();
        QTRY_VERIFY(columns->sectionViewportPosition(3) + columns->sectionSize(3) <= table->viewport()->width());
        for (int row = 0; row < table->rowCount(); ++row)
            QVERIFY(columns->sectionSize(3) >= table->fontMetrics().horizontalAdvance(table->item(row, 3)->text()));
    }

    // A pay-period calculator's working comes in English or Afrikaans, as its printout does; a
    // calculator that prints in English only offers no choice.
    void offersThePrintoutsLanguages()
    {
        QWidget* monthly = main_->openCalculator(QStringLiteral("frmMonthly"));
        Type(*monthly, "silgEdit10", "10000");
        QTest::keyClick(Child(*monthly, "silgEdit10"), Qt::Key_Tab);
        Click(*monthly, "cmdCalculate");
        main_->findChild<QAction*>(QStringLiteral("mnuWorking"))->trigger();
        auto* working = main_->findChild<WorkingWindow*>(QStringLiteral("frmWorking"));
        QVERIFY(working);
        auto* language = Child<QComboBox>(*working, "cboWorkingLanguage");
        auto* table = Child<QTableWidget>(*working, "tblWorking");
        QVERIFY(language->isVisible());
        language->setCurrentIndex(1);
        QCOMPARE(table->horizontalHeaderItem(1)->text(), QStringLiteral("Stap"));
        QVERIFY(RowOf(*table, QStringLiteral("Belastingaftrekking")) >= 0);
        QCOMPARE(table->item(0, 0)->text(), QStringLiteral("inkomste"));
        QVERIFY(Child<QLabel>(*working, "lblWorkingOf")->text().startsWith(QStringLiteral("Berekening van")));
        QVERIFY(working->text().contains(QStringLiteral("Belastingaftrekking")));

        QWidget* house = main_->openCalculator(QStringLiteral("frmCompHouse"));
        QCOMPARE(working->followed(), qobject_cast<CalculatorWindow*>(house));
        QVERIFY(language->isHidden());
        QCOMPARE(table->horizontalHeaderItem(1)->text(), QStringLiteral("Step"));
    }

private:
    std::unique_ptr<TempDataFolder> folder_;
    std::unique_ptr<MainWindow> main_;
};

QTEST_MAIN(WorkingWindowTest)
#include "tst_workingwindow.moc"
