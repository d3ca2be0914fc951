// SPDX-License-Identifier: GPL-3.0-or-later
#include "salarypackage/SalaryPackageWindow.h"
#include "support/SetupPanelChecks.h"
#include "support/TestSupport.h"
#include "support/WindowFixture.h"
#include "stores/ProgramPaths.h"
#include "stores/SettingsStore.h"
#include "widgets/EntryFields.h"
#include "widgets/Messages.h"
#include "widgets/StoredRates.h"

#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

// Drives real SalaryPackageWindow objects through simulated typing, tabbing, clicking and pasting,
// then checks the visible fields, the values the window holds, the settings store and the recorded
// messages. Tests set up the store first where they need special rates, because the window reads
// it while being opened; they then act on widgets found by object name. A shared fixture supplies
// the window and the message recorder and is restarted around each test. Rows of test data run the
// same steps for several kinds of window, which is why SalaryPackageKind is registered as a
// metatype here, at global scope.
Q_DECLARE_METATYPE(SalaryPackageKind)

namespace {

// The name must belong to a QLabel in the window: findChild gives null when nothing matches, and
// the result is used at once.
QString LabelText(const QWidget& window, const char* name)
{
    return window.findChild<QLabel*>(QLatin1String(name))->text();
}

// Finds a caption through the buddy link between label and field, so it also proves that the label
// is tied to the right input. With no such label the result is a null string, which fails the
// comparison with an expected caption.
QString CaptionOf(const QWidget& window, const char* fieldName)
{
    const QWidget* field = Field(window, fieldName);
    for (const QLabel* label : window.findChildren<QLabel*>())
        if (label->buddy() == field)
            return label->text();
    return {};
}

// Types into a field and leaves it for the next one, as a user does.
void TypeAndLeave(QWidget& window, const char* name, const QString& text)
{
    NumberField* field = Field(window, name);
    TypeInto(field, text);
    // The Tab matters: number fields hand over their value when they are left, so without it the
    // window would still hold the old one.
    QTest::keyClick(field, Qt::Key_Tab);
}

// Opens a store of its own on the settings path, so the answer is what was really saved and not
// what a window holds in memory.
SetupRecord StoredSettings()
{
    return SettingsStore(SettingsDbPath()).read().record;
}

}  // namespace

// Qt Test runs the private slots as tests, except init and cleanup, which it calls around them,
// and the slots ending in _data, which supply rows to the test of the same name.
class SalaryPackageWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before every data row as well as before every plain test, so a row cannot lean on what
    // an earlier one left behind.
    void init() { fixture_.start(); }
    // Runs even when a check has failed: a failing QVERIFY or QCOMPARE only returns from the test
    // function.
    void cleanup() { fixture_.stop(); }

    // The same two fields, numNetMonSalReq and numGrossSal, serve the four kinds. The Tavrin rows
    // ask for a net salary and show a gross one; the Morvel rows ask for a package and show the
    // take-home pay, so only the captions tell the user which is meant.
    void opensWithItsCaptionsAndTheStoredRates_data()
    {
        QTest::addColumn<SalaryPackageKind>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("amountCaption");
        QTest::addColumn<QString>("totalCaption");
        QTest::newRow("gross-up monthly") << SalaryPackageKind::TavrinMon << "frmTavrinMon"
                                          << "Tavrin : Monthly Calculation"
                                          << "Net monthly salary required"
                                          << "Gross salary";
        QTest::newRow("gross-up annual") << SalaryPackageKind::TavrinAnn << "frmTavrinAnn"
                                         << "Tavrin : Annual Calculation"
                                         << "Net annual salary required"
                                         << "Gross salary";
        QTest::newRow("forward monthly") << SalaryPackageKind::MorvelMon << "frmMorvelMon"
                                         << "Morvel : Monthly Calculation"
                                         << "Total package amount"
                                         << "Net salary(take-home)";
        QTest::newRow("forward annual") << SalaryPackageKind::MorvelAnn << "frmMorvelAnn"
                                        << "Morvel : Annual Calculation"
                                        << "Total package amount"
                                        << "Net salary(take-home)";
    }
    void opensWithItsCaptionsAndTheStoredRates()
    {
        QFETCH(SalaryPackageKind, kind);
        QFETCH(QString, name);
        QFETCH(QString, title);
        QFETCH(QString, amountCaption);
        QFETCH(QString, totalCaption);
        // Must come before the window is opened, which is when the rates are read. Only two rates
        // are written; the UIF limit checked below is the one the store already held.
        SettingsStore(SettingsDbPath()).write({{SetupField::PensionCont, 7.5}, {SetupField::EmployerProvCont, 2.25}});
        SalaryPackageWindow& window = fixture_.open(kind);
        MessageRecorder& messages = fixture_.messages();
        QVERIFY(messages.messages.isEmpty());
        QCOMPARE(window.objectName(), name);
        QCOMPARE(window.windowTitle(), title);
        QCOMPARE(CaptionOf(window, "numNetMonSalReq"), amountCaption);
        QCOMPARE(CaptionOf(window, "numGrossSal"), totalCaption);
        // The cost column has its own copy of the main amount only in the Morvel windows, so the
        // expected answer follows from the object name in the row.
        QCOMPARE(window.findChild<NumberField*>("numCCNetMonSalReq") != nullptr, name.startsWith("frmMorvel"));

        // Text and value are checked separately because formatting differs by field: rates show
        // three decimals, amounts two, and the UIF limit and the age none.
        QCOMPARE(Field(window, "numPenContPerc")->text(), QStringLiteral("7.500"));
        QCOMPARE(Field(window, "numCCProvContPerc")->value(), 2.25);
        QCOMPARE(Field(window, "numUIFLimit")->text(), QStringLiteral("12478"));
        QCOMPARE(window.values().PensionRate, 7.5);
        QCOMPARE(window.values().EmployerProvidentRate, 2.25);
        QCOMPARE(window.values().UifMonthlyLimit, 12478.0);
        QCOMPARE(window.values().TaxDirective, false);
        // Option3(1) is the "no" side of the tax directive choice and goes with TaxDirective being
        // false; clicking Option3(0) turns it true, as a later test shows.
        QVERIFY(window.findChild<QRadioButton*>("Option3(1)")->isChecked());
        QCOMPARE(Field(window, "numNetMonSalReq")->text(), QStringLiteral("0.00"));
        QCOMPARE(Field(window, "numAge")->text(), QStringLiteral("0"));
        QVERIFY(!window.findChild<QWidget*>("setupPanel")->isVisible());
        QVERIFY(!window.findChild<QWidget*>("raPanel")->isVisible());
        QVERIFY(!Field(window, "numOnceOff")->isVisible());

        QStringList buttons;
        for (const char* button : {"cmdOk", "cmdCalculate", "cmdSettings", "cmdRAExpl", "cmdPrint"})
            buttons << Button(window, button)->text();
        // The ampersands mark the keyboard shortcuts, so this fixes those as well as the wording.
        // Comparing the whole list shows all five captions when one differs.
        QCOMPARE(buttons, (QStringList{"&OK", "&Calculate", "&Settings", "&R/A Explained", "&Print"}));
        // Compares positions on screen, which object names and creation order do not settle.
        QVERIFY(Button(window, "cmdOk")->x() < Button(window, "cmdPrint")->x());
    }

    // While the store cannot be read there are no rates to calculate with: Calculate and Print
    // say so; the Setup panel shows the rates a new store starts with and can be left without
    // saving; a store put right is read again at the next Calculate.
    void unreadableSettingsRefuseToCalculate_data()
    {
        // The two rows vary everything at once: a gross-up window left with Escape from an
        // ordinary folder, and a forward window left with the close button from a deep one.
        QTest::addColumn<SalaryPackageKind>("kind");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("closeKey");  // how the Setup panel is left
        QTest::addColumn<bool>("deepFolder");   // the message names a long path
        QTest::newRow("gross-up monthly, Escape") << SalaryPackageKind::TavrinMon << "10000"
                                                  << "Escape" << false;
        QTest::newRow("forward annual, close button, deep folder") << SalaryPackageKind::MorvelAnn << "240000"
                                                                   << "cmdSetupClose" << true;
    }
    void unreadableSettingsRefuseToCalculate()
    {
        QFETCH(SalaryPackageKind, kind);
        QFETCH(QString, amount);
        QFETCH(QString, closeKey);
        QFETCH(bool, deepFolder);
        TempDataFolder& folder = fixture_.folder();
        if (deepFolder)
            folder.moveDeeper();
        // Taken after the folder may have moved, so that it is the path the window will use and
        // name in its message.
        const QString path = SettingsDbPath();
        const QString good = folder.file(QStringLiteral("good.db"));
        // Keeps an intact copy before the store is overwritten; it is put back near the end to
        // show that the window recovers.
        QVERIFY(QFile::copy(path, good));
        QFile garbage(path);
        QVERIFY(garbage.open(QIODevice::WriteOnly | QIODevice::Truncate));
        garbage.write(QByteArray(4096, 'x'));
        // Closing writes out the buffered bytes, so the window constructed next meets the damaged
        // content.
        garbage.close();

        MessageRecorder& messages = fixture_.messages();
        // Built directly rather than through the fixture, so the message count below is taken
        // before the window is shown: the constructor itself reads the store and reports the
        // failure.
        SalaryPackageWindow window(kind);
        QCOMPARE(messages.messages.size(), 1);
        QCOMPARE(messages.messages.first().title, Messages::ProgramTitle);
        QCOMPARE(messages.messages.first().icon, QMessageBox::Critical);
        // Kept because the later refusal and the note on the panel are both built from this first
        // failure text.
        const QString failure = messages.lastText();
        QVERIFY2(failure.contains(path), qPrintable(failure));
        QVERIFY(ShowActive(window));

        TypeInto(Field(window, "numAge"), "40");
        TypeAndLeave(window, "numNetMonSalReq", amount);
        // Clearing the recorder for each button means a count of 1 proves one refusal per click.
        // The result fields must stay at 0.00 although an age and an amount have been entered.
        for (const char* button : {"cmdCalculate", "cmdPrint"}) {
            messages.clear();
            QTest::mouseClick(Button(window, button), Qt::LeftButton);
            QCOMPARE(messages.messages.size(), 1);
            QCOMPARE(messages.lastText(), UnreadRatesMessage(failure));
            QCOMPARE(messages.messages.first().icon, QMessageBox::Critical);
            QCOMPARE(Field(window, "numTaxDeduct")->text(), QStringLiteral("0.00"));
            QCOMPARE(Field(window, "numUIFCont")->text(), QStringLiteral("0.00"));
            QVERIFY(!Child(window, "Frame1")->isVisible());
        }

        // The panel starts at the rates a new store holds, says so, and may be left unsaved.
        messages.clear();
        QTest::mouseClick(Button(window, "cmdSettings"), Qt::LeftButton);
        QVERIFY(Child(window, "setupPanel")->isVisible());
        // These are the starting rates, not zeros, so a user who opens the panel after a failed
        // read has usable figures to save.
        QCOMPARE(Field(window, "numEmpEUIF")->text(), QStringLiteral("1.000"));
        QCOMPARE(Field(window, "numSkillPercent")->text(), QStringLiteral("1.000"));
        QCOMPARE(Field(window, "numUIFLimit")->text(), QStringLiteral("12478"));
        QCOMPARE(Field(window, "numPenContPerc")->text(), QStringLiteral("0.000"));
        // The note is found by its full text among the visible labels; the pointer stays null when
        // no label shows exactly that text, and the check after the loop fails.
        const QLabel* note = nullptr;
        for (const QLabel* label : Child(window, "setupPanel")->findChildren<QLabel*>())
            if (label->isVisible() && label->text() == DefaultRatesNote(failure))
                note = label;
        QVERIFY(note);
        // An empty string means the helper found nothing wrong with how the note is shown. The
        // deep-folder row makes this a harder case, since the path makes the note longer.
        QCOMPARE(HiddenLabelProblem(*Child(window, "setupPanel"), *note), QString());
        QVERIFY(Button(window, "cmdSetupOK")->isEnabled());
        // One rate is typed and left, so the window has taken it; the next is typed and not left.
        // Closing has to undo both cases.
        TypeAndLeave(window, "numEmpRUIF", "2");
        TypeInto(Field(window, "numUIFLimit"), "5000");  // still being typed as the panel closes
        // Escape goes to whichever widget has the focus, here the UIF limit field still being
        // edited, so the key must close the panel from inside a field.
        if (closeKey == QLatin1String("Escape"))
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        else
            QTest::mouseClick(Button(window, closeKey), Qt::LeftButton);
        QVERIFY(!Child(window, "setupPanel")->isVisible());
        // These buttons are disabled while the panel is open, so a way out that forgot to enable
        // them would leave the window unusable.
        for (const char* name : {"cmdOk", "cmdCalculate", "cmdSettings", "cmdRAExpl", "cmdPrint"})
            QVERIFY2(Button(window, name)->isEnabled(), name);
        QCOMPARE(window.values().EmployerUifRate, 1.0);  // put back: nothing typed there counts
        QCOMPARE(window.values().UifMonthlyLimit, 12478.0);
        QCOMPARE(Field(window, "numUIFLimit")->text(), QStringLiteral("12478"));
        QVERIFY(messages.messages.isEmpty());
        QVERIFY(garbage.open(QIODevice::ReadOnly));
        QCOMPARE(garbage.readAll(), QByteArray(4096, 'x'));  // nothing saved
        garbage.close();

        // The file put right is read at the next Calculate.
        QVERIFY(QFile::remove(path));
        QVERIFY(QFile::copy(good, path));
        // Employee UIF is set to 2 because the starting rate is 1: only a real second read of the
        // store can give the 2 checked below, whereas leftover starting rates would give 1.
        QVERIFY(SettingsStore(path).write({{SetupField::EmployeeUIF, 2}}).isEmpty());
        QTest::mouseClick(Button(window, "cmdCalculate"), Qt::LeftButton);
        QVERIFY2(messages.messages.isEmpty(), qPrintable(messages.lastText()));
        QCOMPARE(window.values().EmployeeUifRate, 2.0);
        // The hidden panel's field is refreshed too, so opening the panel later shows the rates in
        // use.
        QCOMPARE(Field(window, "numEmpEUIF")->text(), QStringLiteral("2.000"));
        // The age and amount typed before the refusals are still there, so the calculation gives
        // results without anything being entered again.
        QVERIFY(Field(window, "numTaxDeduct")->value() > 0);
        QVERIFY(Field(window, "numUIFCont")->value() > 0);
    }

    // A store that cannot be read (an empty field) but can be written takes the panel's rates,
    // and the window calculates with them.
    void ratesSavedAfterAFailedReadAreUsed()
    {
        // The file stays a working database and only one value is missing, so the read fails while
        // a write can still succeed.
        QVERIFY(ExecOnSettings({QStringLiteral("UPDATE Setup SET UIFLimit = NULL")}));
        MessageRecorder& messages = fixture_.messages();
        SalaryPackageWindow window(SalaryPackageKind::MorvelMon);
        // One message, from the failed read. The count is still 1 after OK and after Calculate, so
        // neither reports anything further.
        QCOMPARE(messages.messages.size(), 1);
        QVERIFY(ShowActive(window));
        TypeAndLeave(window, "numNetMonSalReq", "10000");
        QTest::mouseClick(Button(window, "cmdSettings"), Qt::LeftButton);
        TypeAndLeave(window, "numSkillPercent", "2");
        QTest::mouseClick(Button(window, "cmdSetupOK"), Qt::LeftButton);
        QCOMPARE(messages.messages.size(), 1);
        QVERIFY(!Child(window, "setupPanel")->isVisible());
        const SetupRecord stored = StoredSettings();
        QCOMPARE(stored.SkillLevy, 2.0);
        // The UIF limit was not touched on the panel, yet it is now stored: OK writes the rates
        // the panel shows, and this replaces the missing value with 12478.
        QCOMPARE(stored.UIFLimit, 12478.0);
        // OK has already recalculated, before Calculate is clicked: 2 % of the 10000 package is
        // 200.
        QCOMPARE(Field(window, "numCCSkillLev")->value(), 200.0);
        QTest::mouseClick(Button(window, "cmdCalculate"), Qt::LeftButton);
        QCOMPARE(messages.messages.size(), 1);
    }

    // One stored rate out of its field's range spoils only itself: the panel shows the other
    // stored rates, marks that one and says why in a note in full view, and OK saves what the
    // fields show.
    void oneBadStoredRateKeepsTheOthers_data()
    {
        // Each row breaks one rate in a different way: above a limit given in rand, above a
        // percentage limit, and missing altogether. For the first, a stored 5000000 lies outside 0
        // to 999999, so the panel shows 12478 instead.
        QTest::addColumn<SalaryPackageKind>("kind");
        QTest::addColumn<QString>("breakage");
        QTest::addColumn<QString>("badField");
        QTest::addColumn<QString>("held");  // as the note says it
        QTest::addColumn<QString>("range");
        QTest::addColumn<double>("shown");  // in the bad field: the rate a new store starts with
        QTest::newRow("gross-up monthly, UIF limit") << SalaryPackageKind::TavrinMon << "UIFLimit = 5000000"
                                                     << "numUIFLimit"
                                                     << "5000000"
                                                     << "0 to 999999" << 12478.0;
        QTest::newRow("forward annual, provident rate") << SalaryPackageKind::MorvelAnn << "ProvCont = 250"
                                                        << "numProvContPerc"
                                                        << "250"
                                                        << "0 to 100" << 0.0;
        // A NULL has no number to quote, so the note is expected to say "nothing" where the other
        // rows quote the stored figure.
        QTest::newRow("gross-up annual, empty skills levy") << SalaryPackageKind::TavrinAnn << "SkillLevy = NULL"
                                                            << "numSkillPercent"
                                                            << "nothing"
                                                            << "0 to 100" << 1.0;
    }
    void oneBadStoredRateKeepsTheOthers()
    {
        QFETCH(SalaryPackageKind, kind);
        QFETCH(QString, breakage);
        QFETCH(QString, badField);
        QFETCH(QString, held);
        QFETCH(QString, range);
        QFETCH(double, shown);
        // The order matters: the first statement gives the store known good rates, and the second
        // spoils one of them. In the other order the first would repair the UIF limit or provident
        // rate again.
        QVERIFY(ExecOnSettings({QStringLiteral("UPDATE Setup SET PensionCont = 7.5, EmployerPenCont = 10, ProvCont = 5, "
                                               "EmployerProvCont = 6, EmployerUIF = 2, UIFLimit = 15000"),
                                QStringLiteral("UPDATE Setup SET ") + breakage}));
        // What the panel should show for the sound rates. Employee UIF and the skills levy are not
        // set by the statement above and keep their starting 1. The spoiled field is in the list
        // too, so the helpers are told which one it is.
        const QList<ShownRate> good{
            {"numPenContPerc", SetupField::PensionCont, 7.5}, {"numPenPercentage", SetupField::EmployerPenCont, 10},
            {"numEmpEUIF", SetupField::EmployeeUIF, 1},       {"numEmpRUIF", SetupField::EmployerUIF, 2},
            {"numUIFLimit", SetupField::UIFLimit, 15000},     {"numSkillPercent", SetupField::SkillLevy, 1},
            {"numProvContPerc", SetupField::ProvCont, 5},     {"numCCProvContPerc", SetupField::EmployerProvCont, 6}};
        MessageRecorder& messages = fixture_.messages();
        SalaryPackageWindow& window = fixture_.open(kind);
        QCOMPARE(messages.messages.size(), 1);  // said once, on opening

        QTest::mouseClick(Button(window, "cmdSettings"), Qt::LeftButton);
        QWidget* panel = Child(window, "setupPanel");
        VerifyFaultyRateMarked(window, *panel, good, badField, held, range, shown);
        // A failed check inside the helper returns from the helper only, so the test has to stop
        // itself before it goes on to save.
        if (QTest::currentTestFailed())
            return;

        QTest::mouseClick(Button(window, "cmdSetupOK"), Qt::LeftButton);
        // Still the single message from opening: saving over a bad rate is not reported as an
        // error.
        QCOMPARE(messages.messages.size(), 1);
        QVERIFY(!panel->isVisible());
        // The spoiled rate is now stored as the panel showed it; in the UIF row, 12478 takes the
        // place of 5000000.
        VerifyShownRatesSaved(window, good, badField, shown);
    }

    // Follows values from a field into the window's values and on to the matching field in the
    // cost column, and shows when each sort of input is taken.
    void leavingAFieldUpdatesValuesAndMirrors()
    {
        SalaryPackageWindow& window = fixture_.open(SalaryPackageKind::MorvelMon);
        MessageRecorder& messages = fixture_.messages();
        TypeInto(Field(window, "numNetMonSalReq"), "25000");
        QCOMPARE(window.values().PackageAmount, 0.0);  // nothing is taken while typing
        QCOMPARE(Field(window, "numCCNetMonSalReq")->value(), 0.0);
        // Only leaving the field passes the 25000 on, both to the values and to the cost column.
        QTest::keyClick(Field(window, "numNetMonSalReq"), Qt::Key_Tab);
        QCOMPARE(window.values().PackageAmount, 25000.0);
        QCOMPARE(Field(window, "numCCNetMonSalReq")->value(), 25000.0);
        TypeAndLeave(window, "numTravAll", "1500.5");
        QCOMPARE(Field(window, "numCCTravAll")->value(), 1500.5);
        QCOMPARE(window.values().TravelAllowance, 1500.5);
        TypeAndLeave(window, "numOTaxFB", "320");
        QCOMPARE(Field(window, "numCCOTaxFB")->value(), 320.0);
        TypeAndLeave(window, "numOtherDet(1)", "100");
        TypeAndLeave(window, "numOtherDet(3)", "50.25");
        QCOMPARE(Field(window, "numOtherDetCC(3)")->value(), 50.25);
        // The total is the sum of the two entries, 100 + 50.25 = 150.25; the entries not filled in
        // add nothing.
        QCOMPARE(window.values().OtherTotal, 150.25);
        // The cost column's other expense may be overtyped; it is kept apart.
        TypeAndLeave(window, "numOtherDetCC(3)", "60");
        QCOMPARE(window.values().OtherAmountCC[3], 60.0);
        // The copying goes one way: the 60 typed in the cost column leaves the 50.25 in the first
        // column alone.
        QCOMPARE(window.values().OtherAmount[3], 50.25);
        auto* description = window.findChild<QLineEdit*>("txtOtherDet(0)");
        description->setFocus();
        QTest::keyClicks(description, "Cellphone");
        // Descriptions are taken while typing, with no Tab needed, unlike the number fields above.
        QCOMPARE(window.values().OtherText[0], std::string("Cellphone"));
        QTest::mouseClick(window.findChild<QRadioButton*>("Option3(0)"), Qt::LeftButton);
        QCOMPARE(window.values().TaxDirective, true);
        TypeAndLeave(window, "numAge", "66");
        QCOMPARE(window.values().Age, std::int16_t(66));
        QVERIFY(messages.messages.isEmpty());
    }

    // A description or name pasted with a tab, a line break or a direction override is not
    // taken: the message names the field, and what was there stays (and is what is stored).
    void descriptionsTakeTheCommandLinesCharacters_data()
    {
        // The rows cover two fields with different length limits and two sorts of refused
        // character, since the message names the field, its limit and the reason.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("refusal");
        // The %1 is filled per row, with 255 for the expense descriptions and 50 for the name.
        const QString takes = QStringLiteral(": a text of at most %1 characters, no control or text-direction characters; ");
        QTest::newRow("description, line break") << "txtOtherDet(0)"
                                                 << "Cell\nphone"
                                                 << "Other expense 1 details" + takes.arg(255) + "it holds a control character";
        // U+202E is the right-to-left override, which changes the order in which following text is
        // displayed; written as an escape it stays readable here.
        QTest::newRow("description, override") << "txtOtherDet(2)" << QStringLiteral("\u202Elive")
                                               << "Other expense 3 details" + takes.arg(255)
                                                      + "it holds a character that changes the direction of the text";
        QTest::newRow("name, tab") << "Text1"
                                   << "J\tSmith"
                                   << "Taxpayer's name" + takes.arg(50) + "it holds a control character";
    }
    void descriptionsTakeTheCommandLinesCharacters()
    {
        QFETCH(QString, field);
        QFETCH(QString, pasted);
        SalaryPackageWindow& window = fixture_.open(SalaryPackageKind::MorvelMon);
        MessageRecorder& messages = fixture_.messages();
        // The name field comes into view only once Print has been clicked, and an amount is
        // entered first so that there is something to calculate.
        if (field == QLatin1String("Text1")) {
            TypeAndLeave(window, "numNetMonSalReq", "20000");
            Click(window, "cmdPrint");
        }
        auto* text = Child<QLineEdit>(window, field);
        // Waits for the field instead of checking once, because it may appear only after events
        // have been processed.
        QTRY_VERIFY(text->isVisible());
        text->setFocus();
        // The trailing space is deliberate: the checks below show that text already there survives
        // a refused paste exactly, without trimming.
        QTest::keyClicks(text, QStringLiteral("Ok "));
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keyClick(text, Qt::Key_V, Qt::ControlModifier);
        QTRY_COMPARE(messages.messages.size(), 1);
        QCOMPARE(messages.messages[0].icon, QMessageBox::Warning);
        QCOMPARE(messages.messages[0].title, Messages::ProgramTitle);
        // QTEST compares with the "refusal" column of the current row, so the expected text needs
        // no QFETCH.
        QTEST(messages.lastText(), "refusal");
        QCOMPARE(QApplication::focusWidget(), text);
        // The paste is refused as a whole; its harmless characters are not kept either.
        QCOMPARE(text->text(), QStringLiteral("Ok "));
        // In "txtOtherDet(2)" the character at position 12 is the digit, which is also the index
        // into OtherText.
        if (field.startsWith(QLatin1String("txtOtherDet")))
            QCOMPARE(window.values().OtherText[field.mid(12, 1).toInt()], std::string("Ok "));
    }

    void keyboardStaysOnTheSetupPanel()
    {
        SalaryPackageWindow& window = fixture_.open(SalaryPackageKind::TavrinMon);
        MessageRecorder& messages = fixture_.messages();
        auto* settings = Child<QPushButton>(window, "cmdSettings");
        settings->setFocus();
        QTest::keyClick(settings, Qt::Key_Return);  // Settings, not Calculate
        QVERIFY(Child(window, "setupPanel")->isVisible());
        // With the buttons behind the panel disabled, the keyboard cannot start a calculation from
        // rates that are half edited.
        QVERIFY(!Child(window, "cmdCalculate")->isEnabled());
        auto* first = Field(window, "numPenContPerc");
        auto* ok = Child(window, "cmdSetupOK");
        // Opening the panel moves the focus to its first field, where the Tab cycle below also
        // comes round again.
        QCOMPARE(QApplication::focusWidget(), first);
        auto* close = Child(window, "cmdSetupClose");
        ok->setFocus();
        QTest::keyClick(ok, Qt::Key_Tab);
        // The cycle runs from OK to the close button, then to the first field, and backwards from
        // there to the close button, so neither direction leads out of the panel.
        QCOMPARE(QApplication::focusWidget(), close);
        QTest::keyClick(close, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), first);
        QTest::keyClick(first, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), close);
        QVERIFY(messages.messages.isEmpty());
    }

    void enterInAFieldCalculates()
    {
        // The rates are chosen so that the deductions can be followed by hand: pension 7.5 % and
        // 10 %, and a UIF limit below the salary, so that the limit takes effect.
        SettingsStore(SettingsDbPath()).write({{SetupField::PensionCont, 7.5}, {SetupField::EmployerPenCont, 10}, {SetupField::UIFLimit, 12000}});
        SalaryPackageWindow& window = fixture_.open(SalaryPackageKind::TavrinMon);
        MessageRecorder& messages = fixture_.messages();
        TypeInto(Field(window, "numAge"), "40");
        TypeInto(Field(window, "numNetMonSalReq"), "10000");
        QCOMPARE(Field(window, "numGrossSal")->value(), 0.0);
        QTest::keyClick(Field(window, "numNetMonSalReq"), Qt::Key_Return);
        // The search settles on a whole 12215, and the deductions are worked out from it: pension
        // is 7.5 % of 12215 = 916.125, and the employer's share is 10 % = 1221.5.
        QCOMPARE(window.values().GrossSearch, 12215.0);
        QCOMPARE(Field(window, "numPenDeduct")->value(), 916.125);
        QCOMPARE(Field(window, "numCCPenDeduct")->value(), 1221.5);
        QCOMPARE(Field(window, "numTaxDeduct")->value(), 1178.7975);
        // UIF is 1 % of the 12000 limit, not of 12215, which would give 122.15.
        QCOMPARE(Field(window, "numUIFCont")->value(), 120.0);
        // The levy is 1 % of the salary less the employee's pension: 12215 - 916.125 = 11298.875,
        // giving 112.98875.
        QCOMPARE(Field(window, "numCCSkillLev")->value(), 112.98875);
        // The gross shown is added up from its parts and is not the searched figure: 10000 +
        // 916.125 + 1178.7975 + 120 = 12214.9225.
        QCOMPARE(Field(window, "numGrossSal")->value(), 12214.9225);
        // Gross plus the employer's costs: 12214.9225 + 1221.5 + 120 UIF + 112.98875 levy =
        // 13669.41125.
        QCOMPARE(Field(window, "numTotCostComp")->value(), 13669.41125);
        // Only the text is rounded to two decimals; the field's value keeps full precision.
        QCOMPARE(Field(window, "numTotCostComp")->text(), QStringLiteral("13669.41"));
        QVERIFY(messages.messages.isEmpty());
    }

    void tooManyMainMembersAreCorrectedToTwo()
    {
        SalaryPackageWindow& window = fixture_.open(SalaryPackageKind::MorvelMon);
        MessageRecorder& messages = fixture_.messages();
        TypeInto(Field(window, "numNetMonSalReq"), "20000");
        TypeInto(Field(window, "numMedAidCont"), "1000");
        TypeInto(Field(window, "numCCMedAidCont"), "2000");
        // The field refuses a 3; a count set some other way is still checked.
        Field(window, "numPMems")->setValue(3);
        // A count set by code reaches the values at once, without the field being left, so
        // Calculate really does start from 3.
        QCOMPARE(window.values().MainMembers, 3);
        QTest::mouseClick(Button(window, "cmdCalculate"), Qt::LeftButton);
        QCOMPARE(messages.messages.size(), 1);
        QCOMPARE(messages.lastText(), QStringLiteral("Only a maximum of 2 are allowed i.e. Principal member & first beneficiary"));
        QCOMPARE(messages.messages.first().title, Messages::ProgramTitle);
        QCOMPARE(Field(window, "numPMems")->value(), 2.0);
        QCOMPARE(window.values().MainMembers, 2);
        // A figure here shows that the same click went on to calculate after the message, so the
        // user need not press Calculate again.
        QCOMPARE(window.values().TaxFreeMed, 1340.0);
    }

    // The limit is tested from both sides: at 64 the deduction is cleared, at 65 it stands.
    void medicalDeductionsBecomeZeroUnder65()
    {
        SalaryPackageWindow& window = fixture_.open(SalaryPackageKind::TavrinAnn);
        MessageRecorder& messages = fixture_.messages();
        TypeInto(Field(window, "numAge"), "64");
        TypeInto(Field(window, "numNetMonSalReq"), "100000");
        TypeInto(Field(window, "numMedDeduct"), "500");
        QTest::mouseClick(Button(window, "cmdCalculate"), Qt::LeftButton);
        // The entry itself is cleared, not merely ignored in the sum, so the screen agrees with
        // what was calculated. No message is given.
        QCOMPARE(Field(window, "numMedDeduct")->value(), 0.0);
        QCOMPARE(window.values().MedDeductions, 0.0);
        TypeInto(Field(window, "numAge"), "65");
        // Has to be typed again, because the run at 64 removed it.
        TypeInto(Field(window, "numMedDeduct"), "500");
        QTest::mouseClick(Button(window, "cmdCalculate"), Qt::LeftButton);
        QCOMPARE(Field(window, "numMedDeduct")->value(), 500.0);
        QVERIFY(messages.messages.isEmpty());
    }

    void onceOffNoteFollowsTheCarCost()
    {
        SalaryPackageWindow& window = fixture_.open(SalaryPackageKind::MorvelMon);
        MessageRecorder& messages = fixture_.messages();
        TypeInto(Field(window, "numNetMonSalReq"), "30000");
        TypeInto(Field(window, "numCompCar"), "250000");
        QTest::mouseClick(Button(window, "cmdCalculate"), Qt::LeftButton);
        QVERIFY(Field(window, "numOnceOff")->isVisible());
        // The car's price is entered with nothing in the cost column, so the full 250000 is shown
        // as a once-off amount.
        QCOMPARE(Field(window, "numOnceOff")->value(), 250000.0);
        TypeInto(Field(window, "numCCCompCar"), "4000");
        QTest::mouseClick(Button(window, "cmdCalculate"), Qt::LeftButton);
        // A cost in the second column replaces the once-off view: the note is hidden and its value
        // goes back to 0, so no old figure lingers.
        QVERIFY(!Field(window, "numOnceOff")->isVisible());
        QCOMPARE(Field(window, "numOnceOff")->value(), 0.0);
        QCOMPARE(Field(window, "numTotCostComp")->value(), window.values().TotalCostToCompany);
        // 30000 package + 4000 car cost = 34000; the total has to exceed that, since the
        // employer's other contributions come on top.
        QVERIFY(window.values().TotalCostToCompany > 34000);
        // A run that cannot calculate leaves the note hidden.
        TypeInto(Field(window, "numCCCompCar"), "0");
        // With the cost column at 0 again the note would be due, but an amount of 0 stops the run,
        // so it has to stay hidden.
        TypeInto(Field(window, "numNetMonSalReq"), "0");
        QTest::mouseClick(Button(window, "cmdCalculate"), Qt::LeftButton);
        QVERIFY(!Field(window, "numOnceOff")->isVisible());
        QVERIFY(messages.messages.isEmpty());
    }

    void failedGrossUpShowsTheLastResultsAgain()
    {
        SalaryPackageWindow& window = fixture_.open(SalaryPackageKind::TavrinMon);
        MessageRecorder& messages = fixture_.messages();
        TypeInto(Field(window, "numNetMonSalReq"), "10000");
        QTest::mouseClick(Button(window, "cmdCalculate"), Qt::LeftButton);
        // Remembers a good result, so the failed run can be compared with it rather than with
        // fixed figures.
        const double tax = Field(window, "numTaxDeduct")->value();
        const double gross = Field(window, "numGrossSal")->value();
        QVERIFY(tax > 0);
        // One rand more than the 10000 net salary asked for, the smallest whole excess.
        TypeInto(Field(window, "numTravAll"), "10001");
        QTest::mouseClick(Button(window, "cmdCalculate"), Qt::LeftButton);
        QCOMPARE(messages.lastText(), QStringLiteral("Fringe benefits more than salary required!"));
        QCOMPARE(messages.messages.last().title, Messages::ProgramTitle);
        // The failure is recorded in the values while the result fields keep the last good
        // figures, so callers have to look at the flag and not at the amounts.
        QVERIFY(window.values().CalcFailed);
        QCOMPARE(Field(window, "numTaxDeduct")->value(), tax);
        QCOMPARE(Field(window, "numGrossSal")->value(), gross);
    }

    void secondCalculateStartsFromTheAllowedAmount()
    {
        SalaryPackageWindow& window = fixture_.open(SalaryPackageKind::TavrinMon);
        MessageRecorder& messages = fixture_.messages();
        TypeInto(Field(window, "numNetMonSalReq"), "10000");
        TypeInto(Field(window, "numRADeduct"), "5000");
        QTest::mouseClick(Button(window, "cmdCalculate"), Qt::LeftButton);
        const double firstSalary = window.values().GrossSearch;
        // The 5000 typed is more than 15 % of the salary found, so it is cut to that, and the
        // field itself now holds the reduced amount.
        QCOMPARE(Field(window, "numRADeduct")->value(), 0.15 * firstSalary);
        QTest::mouseClick(Button(window, "cmdCalculate"), Qt::LeftButton);
        // Cut again from the allowed amount, not from the 5 000 first typed.
        QCOMPARE(Field(window, "numRADeduct")->value(), 0.15 * (firstSalary - 1));
        QVERIFY(messages.messages.isEmpty());
    }

    void setupPanelSavesAndRecalculates()
    {
        SalaryPackageWindow& window = fixture_.open(SalaryPackageKind::TavrinMon);
        MessageRecorder& messages = fixture_.messages();
        TypeInto(Field(window, "numAge"), "40");
        TypeInto(Field(window, "numNetMonSalReq"), "10000");
        QTest::mouseClick(Button(window, "cmdSettings"), Qt::LeftButton);
        QVERIFY(window.findChild<QWidget*>("setupPanel")->isVisible());
        // The main buttons are locked while rates are being edited, which leaves the panel's own
        // buttons as the way on.
        for (const char* name : {"cmdOk", "cmdCalculate", "cmdSettings", "cmdRAExpl", "cmdPrint"})
            QVERIFY2(!Button(window, name)->isEnabled(), name);

        TypeAndLeave(window, "numPenContPerc", "7.5");
        QCOMPARE(Field(window, "numPenContPerc")->text(), QStringLiteral("7.500"));
        TypeAndLeave(window, "numPenPercentage", "10");
        TypeInto(Field(window, "numUIFLimit"), "12000");
        // Leaving a field already changes the rates held by the window, but the store keeps its
        // old ones until OK.
        QCOMPARE(window.values().PensionRate, 7.5);
        QCOMPARE(StoredSettings().PensionCont, 0.0);  // nothing saved before "O&K"

        // The UIF limit was typed but not left; OK has to take it all the same, as the stored
        // 12000 below shows.
        QTest::mouseClick(Button(window, "cmdSetupOK"), Qt::LeftButton);
        QVERIFY(messages.messages.isEmpty());
        const SetupRecord stored = StoredSettings();
        QCOMPARE(stored.PensionCont, 7.5);
        QCOMPARE(stored.EmployerPenCont, 10.0);
        // A rate nobody touched is stored with its earlier value and is not lost by the save.
        QCOMPARE(stored.EmployeeUIF, 1.0);
        QCOMPARE(stored.UIFLimit, 12000.0);
        QVERIFY(!window.findChild<QWidget*>("setupPanel")->isVisible());
        for (const char* name : {"cmdOk", "cmdCalculate", "cmdSettings", "cmdRAExpl", "cmdPrint"})
            QVERIFY2(Button(window, name)->isEnabled(), name);
        // Same age, amount and rates as in the test for Enter, hence the same gross; here OK ran
        // the calculation, as Calculate was never clicked.
        QCOMPARE(Field(window, "numGrossSal")->value(), 12214.9225);
    }

    void setupWriteFailureKeepsThePanelOpen()
    {
        SalaryPackageWindow& window = fixture_.open(SalaryPackageKind::MorvelAnn);
        MessageRecorder& messages = fixture_.messages();
        QTest::mouseClick(Button(window, "cmdSettings"), Qt::LeftButton);
        TypeInto(Field(window, "numSkillPercent"), "2");
        // With the file gone the save has to fail and be reported; it must not quietly begin a new
        // store.
        QFile::remove(SettingsDbPath());
        QTest::mouseClick(Button(window, "cmdSetupOK"), Qt::LeftButton);
        QCOMPARE(messages.messages.size(), 1);
        QVERIFY(messages.lastText().contains(SettingsDbPath()));
        QVERIFY(window.findChild<QWidget*>("setupPanel")->isVisible());
        QVERIFY(!Button(window, "cmdCalculate")->isEnabled());
        // What was typed stays in the field, so the user can try OK again without entering it a
        // second time.
        QCOMPARE(Field(window, "numSkillPercent")->value(), 2.0);
    }

    // The explanation works in yearly amounts. In the monthly row, pension is 10 % of 5000 - 1000
    // = 400, or 4800 a year, so A is 3500 - 4800 = -1300 and is shown negative; C is 15 % of 1000
    // x 12 = 12000, which is 1800.
    void raPanelExplainsTheLastLimit_data()
    {
        QTest::addColumn<SalaryPackageKind>("kind");
        QTest::addColumn<QString>("package");
        QTest::addColumn<QString>("allowance");
        QTest::addColumn<QString>("lineA");
        QTest::addColumn<QString>("lineC");
        // Pension 10 % of the salary (package less allowance); limit C 15 % of the allowance.
        QTest::newRow("monthly pension 400") << SalaryPackageKind::MorvelMon << "5000"
                                             << "1000"
                                             << "ie: R 3 500 - R4 800.00 = - R1 300.00"
                                             << "ie: R 12 000.00 X 15% = R1 800.00";
        // Annual amounts are used as they are: pension is 10 % of 30000 - 10000 = 2000, so A is
        // 3500 - 2000 = 1500, and C is 15 % of 10000 = 1500.
        QTest::newRow("annual pension 2 000") << SalaryPackageKind::MorvelAnn << "30000"
                                              << "10000"
                                              << "ie: R 3 500 - R2 000.00 = R1 500.00"
                                              << "ie: R 10 000.00 X 15% = R1 500.00";
    }
    void raPanelExplainsTheLastLimit()
    {
        QFETCH(SalaryPackageKind, kind);
        QFETCH(QString, package);
        QFETCH(QString, allowance);
        QFETCH(QString, lineA);
        QFETCH(QString, lineC);
        SettingsStore(SettingsDbPath()).write({{SetupField::PensionCont, 10}});
        SalaryPackageWindow& window = fixture_.open(kind);
        MessageRecorder& messages = fixture_.messages();
        QTest::mouseClick(Button(window, "cmdRAExpl"), Qt::LeftButton);
        // Before any calculation the outcome reads 0.00 and not 3500, because the line shows the
        // last calculated limit and does no sum of its own.
        QCOMPARE(LabelText(window, "Label2(4)"), QStringLiteral("ie: R 3 500 - R0.00 = R0.00"));
        QTest::mouseClick(Button(window, "cmdRAOK"), Qt::LeftButton);
        QVERIFY(!window.findChild<QWidget*>("raPanel")->isVisible());

        TypeInto(Field(window, "numNetMonSalReq"), package);
        TypeInto(Field(window, "numTravAll"), allowance);
        QTest::mouseClick(Button(window, "cmdCalculate"), Qt::LeftButton);
        QTest::mouseClick(Button(window, "cmdRAExpl"), Qt::LeftButton);
        QVERIFY(window.findChild<QWidget*>("raPanel")->isVisible());
        // Unlike the Setup panel, this one leaves Calculate available, which is what makes the
        // last check in this test possible.
        QVERIFY(Button(window, "cmdCalculate")->isEnabled());
        QCOMPARE(LabelText(window, "Label2(0)"), QStringLiteral("The maximum R/A contribution allowed is the greater between A, B or C."));
        QCOMPARE(LabelText(window, "Label2(1)"), QStringLiteral("A:  R 3 500 less employee pension contributions "));
        QCOMPARE(LabelText(window, "Label2(2)"), QStringLiteral("B: R 1 750"));
        QCOMPARE(LabelText(window, "Label2(3)"), QStringLiteral("C: 15% of non-retirement funding income. "));
        QCOMPARE(LabelText(window, "Label2(4)"), lineA);
        QCOMPARE(LabelText(window, "Label2(5)"), lineC);
        // Not refreshed by a calculation while it stays open.
        TypeInto(Field(window, "numTravAll"), "0");
        QTest::mouseClick(Button(window, "cmdCalculate"), Qt::LeftButton);
        // The old line stays: the texts are filled in when the panel is opened with its button.
        QCOMPARE(LabelText(window, "Label2(5)"), lineC);
        QVERIFY(messages.messages.isEmpty());
    }

    // Print is clicked with no Calculate before it, so the results can only come from Print
    // itself.
    void printCalculates()
    {
        SalaryPackageWindow& window = fixture_.open(SalaryPackageKind::MorvelAnn);
        MessageRecorder& messages = fixture_.messages();
        TypeInto(Field(window, "numNetMonSalReq"), "240000");
        QTest::mouseClick(Button(window, "cmdPrint"), Qt::LeftButton);
        QVERIFY(Field(window, "numTaxDeduct")->value() > 0);
        // In this kind of window the field named for the gross salary shows the take-home pay,
        // both held in GrossOrTakeHome.
        QCOMPARE(Field(window, "numGrossSal")->value(), window.values().GrossOrTakeHome);
        QVERIFY(messages.messages.isEmpty());
    }

    // Deductions larger than the package give a negative result, which must be neither raised to
    // zero nor refused with a message.
    void negativeTakeHomeIsShownAsItIs()
    {
        SalaryPackageWindow& window = fixture_.open(SalaryPackageKind::MorvelMon);
        MessageRecorder& messages = fixture_.messages();
        TypeInto(Field(window, "numNetMonSalReq"), "1000");
        TypeInto(Field(window, "numOTaxFB"), "5000");
        QTest::mouseClick(Button(window, "cmdCalculate"), Qt::LeftButton);
        // 1 000 - 5 000 - UIF of 1 % on 1 000.
        QCOMPARE(Field(window, "numGrossSal")->value(), -4010.0);
        // The minus sign has to survive formatting too, so a field that could only display
        // positive amounts would fail here.
        QCOMPARE(Field(window, "numGrossSal")->text(), QStringLiteral("-4010.00"));
        QVERIFY(messages.messages.isEmpty());
    }

private:
    // One test object serves the whole run, so this member outlives the single tests; init and
    // cleanup are what separate them.
    WindowFixture<SalaryPackageWindow> fixture_;
};

// The class using Q_OBJECT is defined in a source file and not in a header, so the generated moc
// code has to be included after it, as the last line does.
QTEST_MAIN(SalaryPackageWindowTest)
#include "tst_salarypackagewindow.moc"
