#include "shell/AboutBox.h"
#include "shell/CalculatorRegistry.h"
#include "shell/MainWindow.h"
#include "support/TestSupport.h"
#include "widgets/EntryField.h"
#include "widgets/EntryFields.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

namespace {

const char* const CalculatorNames[] = {"frmTavrinMon", "frmTavrinAnn", "frmMorvelMon", "frmMorvelAnn",
                                       "frmAnnual",    "frmMonthly",   "frmWeekly",    "frmDaily",
                                       "frmCarAll1",   "frmCompCar",   "frmCarComparison", "frmCompHouse"};

struct Desktop {
    TempDataFolder folder;
    MessageRecorder messages;
    MainWindow main;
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

} // namespace

// The twelve calculator windows as a screen reader and automation see them, and their keys
// inside the main window.
class CalculatorWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void everyFieldHasItsCaptionAsAccessibleName()
    {
        Desktop desktop;
        QVERIFY(desktop.active);
        for (const char* name : CalculatorNames) {
            QWidget* window = desktop.main.openCalculator(QLatin1String(name));
            QVERIFY2(window, name);
            // Every input and result field, the panels' included.
            QList<QLineEdit*> fields;
            for (EntryField* field : window->findChildren<EntryField*>())
                fields.append(field);
            for (TextField* field : window->findChildren<TextField*>())
                fields.append(field);
            QVERIFY2(fields.size() >= 5, name);  // the company car window has the fewest
            for (const QLineEdit* field : fields) {
                const QString where = QStringLiteral("%1 %2").arg(QLatin1String(name), field->objectName());
                const QString accessible = field->accessibleName();
                // No access-key marker ("&&" reads "&"), padding, colon or rand sign.
                QVERIFY2(!accessible.isEmpty(), qPrintable(where));
                QVERIFY2(accessible == accessible.simplified() && !accessible.contains(QRegularExpression(QStringLiteral("&\\w")))
                             && !accessible.endsWith(u':') && !accessible.endsWith(QLatin1String(" R")),
                         qPrintable(where + QStringLiteral(": ") + accessible));
            }
        }
    }

    void namesReadAsTheCaptions_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("accessible");
        QTest::newRow("gross-up amount") << "frmTavrinMon" << "numNetMonSalReq" << "Net monthly salary required";
        QTest::newRow("cost column") << "frmTavrinMon" << "numCCCompCar" << "Cost to company: Company car value";
        QTest::newRow("double ampersand") << "frmTavrinAnn" << "numPMems" << "Principal member & first beneficiary";
        QTest::newRow("other expense") << "frmMorvelMon" << "numOtherDet(1)" << "Other expense 2";
        QTest::newRow("other expense cost") << "frmMorvelAnn" << "numOtherDetCC(3)" << "Cost to company: Other expense 4";
        QTest::newRow("forward total") << "frmMorvelMon" << "numTotCostComp" << "Total cost to company";
        QTest::newRow("setup panel") << "frmMonthly" << "numUIFLimit" << "UIF monthly limit";
        QTest::newRow("print panel") << "frmWeekly" << "Text1" << "Employee name";
        QTest::newRow("pay-period result") << "frmAnnual" << "numAns(1)" << "PAYE";
        QTest::newRow("date") << "frmMonthly" << "dtMEndDate" << "End date";
        QTest::newRow("padded caption") << "frmCarAll1" << "silgEdit7" << "Repairs/Miantenance";
        QTest::newRow("company car") << "frmCompCar" << "silgEdit3" << "Period of use";
        QTest::newRow("comparison") << "frmCarComparison" << "silgEdit1" << "Present taxable income";
        QTest::newRow("house, rand sign") << "frmCompHouse" << "silgEdit1" << "Salary";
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
        QCOMPARE(Child<QLineEdit>(*opened, field)->accessibleName(), accessible);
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
        QCOMPARE(QApplication::focusWidget(), Child(*window, "cmdRAOK"));
        // Alt+O presses the panel's "&OK", not the window's, which would close the window.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::AltModifier);
        QVERIFY(!panel->isVisible());
        QCOMPARE(desktop.main.findCalculator(QStringLiteral("frmTavrinMon")), window);
        QCOMPARE(desktop.main.mdiArea()->subWindowList().size(), 1);
    }
};

QTEST_MAIN(CalculatorWindowsTest)
#include "tst_calculatorwindows.moc"
