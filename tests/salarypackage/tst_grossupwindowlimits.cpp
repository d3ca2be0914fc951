// SPDX-License-Identifier: GPL-3.0-or-later
// A gross-up window at the ends of what its fields take: the largest net is found at once, and
// fund rates that take the whole salary fail at once with the window's message.
#include "salarypackage/SalaryPackageWindow.h"
#include "support/TestSupport.h"
#include "stores/ProgramPaths.h"
#include "stores/SettingsStore.h"
#include "widgets/EntryFields.h"
#include "widgets/Messages.h"

#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>

namespace {

void Calculate(const QWidget& window)
{
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("cmdCalculate")), Qt::LeftButton);
}

// Far more than these runs take now, far less than trying every rand took.
constexpr qint64 QuickMilliseconds = 500;

}  // namespace

class GrossUpWindowLimitsTest : public QObject {
    Q_OBJECT
private slots:
    void largestNetIsFound()
    {
        TempDataFolder folder;
        MessageRecorder messages;
        SalaryPackageWindow window(SalaryPackageKind::TavrinAnn);
        window.show();
        Field(window, "numAge")->setValue(40);
        Field(window, "numNetMonSalReq")->setValue(99999999.99);
        QElapsedTimer timer;
        timer.start();
        Calculate(window);
        QVERIFY(timer.elapsed() < QuickMilliseconds);
        QVERIFY(messages.messages.isEmpty());
        QVERIFY(!window.values().CalcFailed);
        // What the rand-by-rand search reaches after some seconds, with a fresh store's rates.
        QCOMPARE(window.values().GrossSearch, 166551946.0);
    }

    void fundsTakingTheWholeSalaryFail()
    {
        TempDataFolder folder;
        SettingsStore(SettingsDbPath()).write({{SetupField::PensionCont, 60}, {SetupField::ProvCont, 40}});
        MessageRecorder messages;
        SalaryPackageWindow window(SalaryPackageKind::TavrinMon);
        window.show();
        Field(window, "numAge")->setValue(40);
        Field(window, "numNetMonSalReq")->setValue(10000);
        QElapsedTimer timer;
        timer.start();
        Calculate(window);
        QVERIFY(timer.elapsed() < QuickMilliseconds);
        QCOMPARE(messages.messages.size(), 1);
        QCOMPARE(messages.messages.last().icon, QMessageBox::Critical);
        QCOMPARE(messages.messages.last().title, Messages::ProgramTitle);
        QVERIFY(messages.lastText().startsWith(QStringLiteral("No gross salary up to R1")));
        QVERIFY(window.values().CalcFailed);
        QCOMPARE(Field(window, "numTaxDeduct")->value(), 0.0);
    }
};

QTEST_MAIN(GrossUpWindowLimitsTest)
#include "tst_grossupwindowlimits.moc"
