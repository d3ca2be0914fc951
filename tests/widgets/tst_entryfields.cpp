// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TestSupport.h"
#include "taxyear/TaxYear.h"
#include "widgets/DateField.h"
#include "widgets/DefaultButton.h"
#include "widgets/EntryField.h"
#include "widgets/EntryFields.h"
#include "widgets/Messages.h"
#include "widgets/TextField.h"

#include <QClipboard>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

// Plays a user typing into amount, date and text fields, and checks what is stored, shown,
// signalled and refused. Typing changes only the text; the value is settled when the field is
// left, when Enter is pressed or when EntryField::CommitFocused is called. A refused entry
// restores the last value at once, but its message or outOfRange signal follows later through the
// event loop. That is why the tests look right after the key first and then wait. MessageRecorder
// stands in for the message boxes, and ShowActive must succeed before the focus means anything.
class EntryFieldsTest : public QObject {
    Q_OBJECT
private slots:
    // The field takes the text as typed; on leaving it is read as tavrin-cli reads the same
    // input, and a text it refuses brings back the value, a message and the focus.
    void typingShowsAndSignalsTheValue_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shownAfterLeaving");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("refusal");  // the message; empty when the text is taken
        // The %1 takes the text as it was typed, so the user sees what was refused and not the
        // value put back.
        const QString cents = QStringLiteral("Amount: a number from 0.00 to 9999999.99 with at most 2 decimals, not \"%1\"");
        // The field's caption is "Travel Allowance R"; the message names it without the closing
        // currency sign.
        const QString wholeRand = QStringLiteral("Travel Allowance: a whole number from 0 to 99999999, not \"%1\"");
        QTest::newRow("cents") << 0 << "1234.5"
                               << "1234.50" << 1234.5 << "";
        QTest::newRow("cents, decimal comma") << 0 << "1234,56"
                                              << "1234.56" << 1234.56 << "";
        QTest::newRow("cents, a third decimal") << 0 << "1.239"
                                                << "0.00" << 0.0 << cents.arg("1.239");
        QTest::newRow("cents, letters and signs") << 0 << "-1a2"
                                                  << "0.00" << 0.0 << cents.arg("-1a2");
        QTest::newRow("cents, past the maximum") << 0 << "123456789"
                                                 << "0.00" << 0.0 << cents.arg("123456789");
        // The comma serves as a decimal sign, as 1234,56 shows, so 1,000 is refused for its three
        // decimals instead of being taken as a thousand or as 1.
        QTest::newRow("cents, a thousands comma") << 0 << "1,000"
                                                  << "0.00" << 0.0 << cents.arg("1,000");
        QTest::newRow("rate shows three decimals") << 1 << "7.5"
                                                   << "7.500" << 7.5 << "";
        QTest::newRow("rate, a decimal comma") << 1 << "0,875"
                                               << "0.875" << 0.875 << "";
        QTest::newRow("rate above 100") << 1 << "101"
                                        << "0.000" << 0.0 << "Rate: a number from 0.000 to 100.000 with at most 3 decimals, not \"101\"";
        // Zero cents do no harm to a whole amount and are dropped, while 1500.50 is refused rather
        // than rounded.
        QTest::newRow("whole rand, zero cents") << 2 << "10000.00"
                                                << "10000" << 10000.0 << "";
        QTest::newRow("whole rand, cents") << 2 << "1500.50"
                                           << "0" << 0.0 << wholeRand.arg("1500.50");
        QTest::newRow("whole rand, past the maximum") << 2 << "100000000"
                                                      << "0" << 0.0 << wholeRand.arg("100000000");
        QTest::newRow("age, a point") << 3 << "12.5"
                                      << "0" << 0.0 << "Age: a whole number from 0 to 999, not \"12.5\"";
        QTest::newRow("age up to 999") << 3 << "1000"
                                       << "0" << 0.0 << "Age: a whole number from 0 to 999, not \"1000\"";
        QTest::newRow("day count up to 7") << 4 << "8"
                                           << "0" << 0.0 << "Days: a whole number from 0 to 7, not \"8\"";
        // The caption's closing space is gone in the message, and its & is shown as it stands.
        QTest::newRow("member count up to 2") << 5 << "3"
                                              << "0" << 0.0 << "Principal member & first beneficiary: a whole number from 0 to 2, not \"3\"";
        QTest::newRow("limit, a point") << 6 << "12000.5"
                                        << "0" << 0.0 << "UIF monthly limit: a whole number from 0 to 999999, not \"12000.5\"";
        QTest::newRow("limit up to 999 999") << 6 << "1234567"
                                             << "0" << 0.0 << "UIF monthly limit: a whole number from 0 to 999999, not \"1234567\"";
    }
    void typingShowsAndSignalsTheValue()
    {
        QFETCH(int, kind);
        QFETCH(QString, keys);
        QFETCH(QString, shownAfterLeaving);
        QFETCH(double, value);
        QFETCH(QString, refusal);
        MessageRecorder recorder;
        QWidget* focusAtMessage = nullptr;
        // Notes who has the focus at the moment the message appears; looking afterwards would be
        // too late, as the focus has gone back to the field by then.
        recorder.onShow = [&](const ShownMessage&) { focusAtMessage = QApplication::focusWidget(); };
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        NumberField* field = nullptr;
        switch (kind) {
        case 0: field = new NumberField(Described::Cents("Amount", "amount", "Amount")); break;
        case 1: field = new NumberField(Described::Rate("Rate", "rate", "Rate")); break;
        case 2: field = new NumberField(Described::WholeRand("Amount", "amount", "Travel Allowance R")); break;
        case 3: field = new NumberField(Described::Age("age")); break;
        case 4: field = new NumberField(Described::Count("Days", "days", "Days", 7)); break;
        case 5: field = new NumberField(Described::Count("Members", "members", "Principal member & first beneficiary ", 2)); break;
        default: field = new NumberField(Described::UifLimit("limit")); break;
        }
        auto* other = new QLineEdit;
        layout->addWidget(field);
        layout->addWidget(other);
        QVERIFY(ShowActive(window));
        // A new field holds 0, so the spy sees only changes that come from the typing below.
        QSignalSpy changes(field, &NumberField::valueChanged);
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, keys);
        QCOMPARE(field->text(), keys);  // taken as typed, not a keystroke dropped
        QCOMPARE(field->value(), 0.0);  // nothing is taken while typing
        QVERIFY(changes.isEmpty());
        QTest::keyClick(field, Qt::Key_Tab);
        QCOMPARE(field->text(), shownAfterLeaving);
        QCOMPARE(field->value(), value);
        // A field that started at 0 and is still 0 after a refusal has not changed, so no signal
        // is due.
        QCOMPARE(changes.size(), value != 0 ? 1 : 0);
        if (refusal.isEmpty()) {
            // A message would come through the event loop, so the loop gets a turn before its
            // absence is checked. Without that the check would pass too early.
            QCoreApplication::processEvents();
            QVERIFY(recorder.messages.isEmpty());
            QCOMPARE(QApplication::focusWidget(), other);
            return;
        }
        // The message has not come yet when the key press returns; QTRY_COMPARE keeps the event
        // loop running until it does or the time is up.
        QTRY_COMPARE(recorder.messages.size(), 1);
        QCOMPARE(recorder.messages[0].icon, QMessageBox::Warning);
        QCOMPARE(recorder.messages[0].title, Messages::ProgramTitle);
        QCOMPARE(recorder.messages[0].text, refusal);
        QCOMPARE(focusAtMessage, other);  // said once the Tab is over
        QCOMPARE(QApplication::focusWidget(), field);
        QCOMPARE(field->text(), shownAfterLeaving);
    }

    void emptiedFieldBecomesZeroWhenLeft()
    {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* field = new NumberField(Described::Cents("Amount", "amount", "Amount"));
        auto* other = new QLineEdit;
        layout->addWidget(field);
        layout->addWidget(other);
        QVERIFY(ShowActive(window));
        // Set before the spy is made, so the single change counted at the end is the one from
        // 250.75 to 0.
        field->setValue(250.75);
        QSignalSpy changes(field, &NumberField::valueChanged);
        field->setFocus();
        field->selectAll();
        // Deleting the text changes what is shown and not the value, which stays 250.75 until the
        // focus moves.
        QTest::keyClick(field, Qt::Key_Delete);
        QCOMPARE(field->value(), 250.75);
        other->setFocus();
        QCOMPARE(field->value(), 0.0);
        QCOMPARE(changes.size(), 1);
        QCOMPARE(field->text(), QStringLiteral("0.00"));
    }

    // The text is a rounded view of the value. A sum must start from value(), since 13669.41125
    // shows as 13669.41 and reading the text back would lose the rest.
    void setValueKeepsFullPrecision()
    {
        ResultField field(2);
        QSignalSpy changes(&field, &NumberField::valueChanged);
        field.setValue(13669.41125);
        QCOMPARE(field.text(), QStringLiteral("13669.41"));
        QCOMPARE(field.value(), 13669.41125);
        QCOMPARE(changes.size(), 1);
        // What rounds to zero is shown without a minus sign, while -1234.5 keeps its own.
        field.setValue(-0.001);
        QCOMPARE(field.text(), QStringLiteral("0.00"));
        field.setValue(-1234.5);
        QCOMPARE(field.text(), QStringLiteral("-1234.50"));
        QVERIFY(field.isReadOnly());
        // Shown half up on the decimal value: 10 993.425 is held as 10 993.42499999….
        field.setValue(146579 * 7.5 / 100);
        QCOMPARE(field.text(), QStringLiteral("10993.43"));
        QCOMPARE(field.value(), 146579 * 7.5 / 100);
        ResultField wholeRand(0);
        // With no decimals the same rounding applies to whole rand: 54720.5 lies on the half and
        // goes up.
        wholeRand.setValue(54720.5);
        QCOMPARE(wholeRand.text(), QStringLiteral("54721"));
    }

    // Typed keys, then a key that leaves or commits the field: what is stored, what shows,
    // what is refused, and whether the window's default button was pressed.
    void commitSequences_data()
    {
        QTest::addColumn<int>("kind");  // 0 months 0 to 12 (refusals reported), 1 date from 01/06/2010, 2 cents
        QTest::addColumn<double>("start");
        QTest::addColumn<bool>("fromHome");  // type from the start of the text instead of over all of it
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("leavingKey");
        QTest::addColumn<double>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("refused");  // what outOfRange says (0 for no date); -1: nothing refused
        QTest::addColumn<int>("defaultPresses");
        const int tab = Qt::Key_Tab;
        const int enter = Qt::Key_Return;
        const int popup = 0;  // not a key: a popup takes the focus
        // "1" was a period on the way to 13: it is never taken.
        QTest::newRow("13 months, Tab") << 0 << 6.0 << false << "13" << tab << 6.0 << "6" << 13.0 << 0;
        // Enter normally commits and then presses the default button. A refusal breaks that chain,
        // so no calculation runs on the old 6 while the user believes it was 13.
        QTest::newRow("13 months, Enter: no Calculate") << 0 << 6.0 << false << "13" << enter << 6.0 << "6" << 13.0 << 0;
        QTest::newRow("9 months, Enter") << 0 << 6.0 << false << "9" << enter << 9.0 << "9" << -1.0 << 1;
        QTest::newRow("12 months, Tab") << 0 << 6.0 << false << "12" << tab << 12.0 << "12" << -1.0 << 0;
        // 28/02/2011, Home, 01052010: 01/02/2011 and others were whole dates on the way.
        QTest::newRow("date before the minimum, Tab") << 1 << 40602.0 << true << "01052010" << tab << 40602.0 << "28/02/2011" << 40299.0 << 0;
        QTest::newRow("date before the minimum, Enter") << 1 << 40602.0 << true << "01052010" << enter << 40602.0 << "28/02/2011" << 40299.0 << 0;
        // 40603 is the day after 28/02/2011. The test sets only a minimum, so the upper limit is
        // one the field brings with it.
        QTest::newRow("date after the maximum") << 1 << 40602.0 << false << "01032011" << tab << 40602.0 << "28/02/2011" << 40603.0 << 0;
        // 15/06/2010 is 14 days after the minimum: 40330 + 14 = 40344.
        QTest::newRow("date within, Enter") << 1 << 40602.0 << true << "15062010" << enter << 40344.0 << "15/06/2010" << -1.0 << 1;
        // No calendar date is refused as a date out of bounds is: the window says why.
        QTest::newRow("incomplete date") << 1 << 40602.0 << false << "3102" << tab << 40602.0 << "28/02/2011" << 0.0 << 0;
        QTest::newRow("31 June") << 1 << 40602.0 << false << "31062010" << tab << 40602.0 << "28/02/2011" << 0.0 << 0;
        QTest::newRow("29 February 2011, Enter") << 1 << 40602.0 << false << "29022011" << enter << 40602.0 << "28/02/2011" << 0.0 << 0;
        // A context menu takes the focus for a moment: the field is not left, nothing is taken.
        QTest::newRow("7 months, context menu") << 0 << 6.0 << false << "7" << popup << 6.0 << "7" << -1.0 << 0;
        // Though 13 is too large it stays on show, because a field that has not been left is not
        // judged yet.
        QTest::newRow("13 months, context menu") << 0 << 6.0 << false << "13" << popup << 6.0 << "13" << -1.0 << 0;
        // An emptied amount is a valid entry of 0, not a refusal that would bring 250.75 back.
        QTest::newRow("cents emptied") << 2 << 250.75 << false << "" << tab << 0.0 << "0.00" << -1.0 << 0;
        QTest::newRow("cents, Enter") << 2 << 250.75 << false << "99.5" << enter << 99.5 << "99.50" << -1.0 << 1;
    }
    void commitSequences()
    {
        QFETCH(int, kind);
        QFETCH(double, start);
        QFETCH(bool, fromHome);
        QFETCH(QString, keys);
        QFETCH(int, leavingKey);
        QFETCH(double, stored);
        QFETCH(QString, shown);
        QFETCH(double, refused);
        QFETCH(int, defaultPresses);

        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        // Each row fills either number or date. The field pointer holds the same widget as its
        // common base, so the typing and the checks on the text need no second version.
        NumberField* number = nullptr;
        DateField* date = nullptr;
        EntryField* field = nullptr;
        auto* other = new QLineEdit;
        auto* calculate = new QPushButton(QStringLiteral("&Calculate"));
        QList<double> refusals;
        QString shownAtRefusal;
        QWidget* focusAtRefusal = nullptr;
        // Field is captured by reference and is still null here. That holds because the signal is
        // connected and sent only after the pointer has been set or the field made, with the
        // report itself coming from the event loop.
        const auto refusal = [&](double typed) {
            refusals.append(typed);
            shownAtRefusal = field->text();
            focusAtRefusal = QApplication::focusWidget();
        };
        if (kind == 1) {
            date = new DateField;
            date->setMinimum(40330);  // 01/06/2010
            date->setValue(int(start));
            QObject::connect(date, &DateField::outOfRange, &window, refusal);
            field = date;
        } else {
            number = kind == 0 ? new NumberField(Described::Count("Months", "months", "Months", 12))
                               : new NumberField(Described::Cents("Amount", "amount", "Amount"));
            number->setValue(start);
            if (kind == 0)
                QObject::connect(number, &NumberField::outOfRange, &window, refusal);
            field = number;
        }
        // Brings a date's whole serial and a number's value to double, so one column of the table
        // can hold either.
        const auto value = [&] { return date ? double(date->value()) : number->value(); };
        layout->addWidget(field);
        layout->addWidget(other);
        layout->addWidget(calculate);
        // Connects Enter in the field with this button; the spy then counts whether the key got
        // through.
        SetDefaultButton(&window, calculate);
        QSignalSpy presses(calculate, &QPushButton::clicked);
        QVERIFY(ShowActive(window));

        field->setFocus();
        if (fromHome)
            QTest::keyClick(field, Qt::Key_Home);
        else
            field->selectAll();
        // Typing no keys would leave the selected text as it is, so an empty entry is made with
        // Delete.
        if (keys.isEmpty())
            QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, keys);
        QCOMPARE(value(), start);  // nothing is taken while typing
        if (leavingKey == 0) {
            // Sent by hand because no real menu is opened. The focus itself does not move; the
            // field gets only the event and has to go by its reason.
            QFocusEvent popupOpens(QEvent::FocusOut, Qt::PopupFocusReason);
            QApplication::sendEvent(field, &popupOpens);
        } else {
            QTest::keyClick(field, Qt::Key(leavingKey));
        }
        QCOMPARE(value(), stored);
        QCOMPARE(field->text(), shown);
        QVERIFY(refusals.isEmpty());  // never while the key is being handled
        if (refused >= 0) {
            // A refusal is reported once, even though the field was handled by a key press and may
            // lose the focus as well.
            QTRY_COMPARE(refusals.size(), 1);
            QCOMPARE(refusals.first(), refused);
            // The old text was already back when the signal went out, so a handler that reads the
            // field finds the value in force.
            QCOMPARE(shownAtRefusal, shown);
            // Reported once the focus has gone where the key sent it.
            QCOMPARE(focusAtRefusal, leavingKey == Qt::Key_Tab ? static_cast<QWidget*>(other) : field);
        } else {
            // Gives a late report the chance to arrive, so that an empty list means there was
            // none.
            QCoreApplication::processEvents();
            QVERIFY(refusals.isEmpty());
        }
        // Counted last, after the event loop has run, so a press that came late would show up too.
        QCOMPARE(presses.size(), defaultPresses);
    }

    // Follows what a button handler relies on: CommitFocused returns true only when the typed text
    // has been taken, and a handler that gets false must stop.
    void buttonsCommitTheFieldBeingTyped()
    {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* months = new NumberField(Described::Count("Months", "months", "Months", 12));
        auto* calculate = new QPushButton(QStringLiteral("&Calculate"));
        layout->addWidget(months);
        layout->addWidget(calculate);
        QList<double> refusals;
        QObject::connect(months, &NumberField::outOfRange, &window, [&](double typed) { refusals.append(typed); });
        QVERIFY(ShowActive(window));
        months->setFocus();
        months->selectAll();
        QTest::keyClicks(months, QStringLiteral("7"));
        // A button pressed without taking the focus (an access key, a click on some platforms).
        QVERIFY(EntryField::CommitFocused(&window));
        QCOMPARE(months->value(), 7.0);

        // After the commit the cursor stands behind the 7, so the 0 makes 70, well above the
        // maximum of 12.
        QTest::keyClicks(months, QStringLiteral("0"));  // 70
        QVERIFY(!EntryField::CommitFocused(&window));
        QCOMPARE(months->text(), QStringLiteral("7"));
        // Until the refusal is reported, nothing may act on the window.
        QVERIFY(!EntryField::CommitFocused(&window));
        // The second refusal in between was about the report still waiting, not a new entry, so
        // just one value arrives. Once it is delivered the field can be committed again with its
        // 7.
        QTRY_COMPARE(refusals.size(), 1);
        QVERIFY(EntryField::CommitFocused(&window));
        QCOMPARE(months->value(), 7.0);
    }

    void enterClicksTheDefaultButton()
    {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* field = new NumberField(Described::Cents("Amount", "amount", "Amount"));
        auto* calculate = new QPushButton(QStringLiteral("&Calculate"));
        layout->addWidget(field);
        layout->addWidget(calculate);
        SetDefaultButton(&window, calculate);
        QVERIFY(ShowActive(window));
        QSignalSpy clicks(calculate, &QPushButton::clicked);
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, QStringLiteral("12"));
        // The commit comes before the click, so a handler of the button already finds 12 in the
        // field.
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(clicks.size(), 1);
        QCOMPARE(field->text(), QStringLiteral("12.00"));
        calculate->setEnabled(false);
        // The keypad's Enter has a key code of its own. With the button disabled it must not
        // click, and the count stays at 1.
        QTest::keyClick(field, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(clicks.size(), 1);
    }

    // A name or description takes what tavrin-cli takes: a paste that would bring in a control
    // character or a direction override is not made, and a message says why.
    void textFieldsTakeTheCommandLinesCharacters_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("why");  // empty: taken
        const QString control = QStringLiteral("it holds a control character");
        const QString direction = QStringLiteral("it holds a character that changes the direction of the text");
        // The paste goes in behind the "J " typed before it, so the whole text is expected and not
        // just the pasted part.
        QTest::newRow("letters and accents") << QStringLiteral("Smith, Zoë") << QStringLiteral("J Smith, Zoë") << "";
        // The paste is refused as a whole: Smith is not let in with the tab stripped off.
        QTest::newRow("tab") << QStringLiteral("\tSmith") << QStringLiteral("J ") << control;
        QTest::newRow("line break") << QStringLiteral("Smith\nJones") << QStringLiteral("J ") << control;
        // U+0085 lies above the ASCII range but is a control character all the same, so a test for
        // codes below 32 would miss it.
        QTest::newRow("C1 control") << QStringLiteral("Smith\u0085") << QStringLiteral("J ") << control;
        QTest::newRow("right-to-left override") << QStringLiteral("\u202Eevil") << QStringLiteral("J ") << direction;
        // The isolates are refused like the older overrides, since they too can make a text read
        // differently from how it is stored.
        QTest::newRow("first strong isolate") << QStringLiteral("\u2068x") << QStringLiteral("J ") << direction;
    }
    void textFieldsTakeTheCommandLinesCharacters()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, shown);
        QFETCH(QString, why);
        MessageRecorder recorder;
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        // The 50 returns in the message below, and the caption loses its space and colon there.
        auto* field = new TextField(Described::Text("Name", "Text1", "Employee name :", 50, {}));
        auto* other = new QLineEdit;
        layout->addWidget(field);
        layout->addWidget(other);
        QVERIFY(ShowActive(window));
        field->setFocus();
        QTest::keyClicks(field, QStringLiteral("J "));
        // The clipboard belongs to the whole desktop, so on a real one this replaces what was
        // copied before, and another program that writes to it can disturb the test.
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(field->text(), shown);
        if (why.isEmpty()) {
            QCoreApplication::processEvents();
            QVERIFY(recorder.messages.isEmpty());
            return;
        }
        QTRY_COMPARE(recorder.messages.size(), 1);
        QCOMPARE(recorder.messages[0].icon, QMessageBox::Warning);
        QCOMPARE(recorder.messages[0].title, Messages::ProgramTitle);
        QCOMPARE(recorder.lastText(), "Employee name: a text of at most 50 characters, no control or text-direction characters; " + why);
        // Nobody left the field, so after the message typing can go on where it stopped.
        QCOMPARE(QApplication::focusWidget(), field);
    }

    // An Alt or Meta letter is an access key: one that no control takes types nothing into the
    // field, and one that a control takes still reaches it.
    void unmatchedAccessKeysTypeNothing_data()
    {
        QTest::addColumn<int>("kind");  // 0 amount, 1 text, 2 date
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("typedBefore");
        QTest::newRow("Alt+Z in an amount") << 0 << int(Qt::Key_Z) << int(Qt::AltModifier) << "1000.00";
        QTest::newRow("Alt+Shift+Q in an amount") << 0 << int(Qt::Key_Q) << int(Qt::AltModifier | Qt::ShiftModifier) << "5";
        QTest::newRow("Alt+5 in an amount") << 0 << int(Qt::Key_5) << int(Qt::AltModifier) << "12";
        QTest::newRow("Alt+Z in a text") << 1 << int(Qt::Key_Z) << int(Qt::AltModifier) << "Golf";
        QTest::newRow("Meta+K in a text") << 1 << int(Qt::Key_K) << int(Qt::MetaModifier) << "Golf";
        // The date is one digit short, so a stray key would have had a place to go, and the
        // unfinished text must stay unfinished.
        QTest::newRow("Alt+Z in a date") << 2 << int(Qt::Key_Z) << int(Qt::AltModifier) << "01/03/201";
    }
    void unmatchedAccessKeysTypeNothing()
    {
        QFETCH(int, kind);
        // Key and modifiers travel through the table as plain integers and are turned back into
        // Qt's types when the key is pressed.
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, typedBefore);
        MessageRecorder recorder;
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        QLineEdit* field = nullptr;
        switch (kind) {
        case 0: field = new NumberField(Described::Cents("Amount", "amount", "Amount")); break;
        case 1: field = new TextField(Described::Text("Name", "Text1", "Car :", 25, {})); break;
        default: field = new DateField; break;
        }
        // The & makes Alt+C this button's access key. It is the only one in the window, so the
        // keys in the rows match nothing.
        auto* button = new QPushButton(QStringLiteral("&Calculate"));
        layout->addWidget(field);
        layout->addWidget(button);
        QSignalSpy clicked(button, &QPushButton::clicked);
        QVERIFY(ShowActive(window));
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, typedBefore);
        QTest::keyClick(field, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(field->text(), typedBefore);
        QCOMPARE(clicked.count(), 0);
        // The counterpart: swallowing every Alt key would pass the checks above but leave the
        // button out of reach from the keyboard.
        QTest::keyClick(field, Qt::Key_C, Qt::AltModifier);
        QTRY_COMPARE(clicked.count(), 1);  // a button's access key clicks it as a short animation ends
        // Only the start is compared, since a field that gets committed may add decimals: 5 would
        // then show as 5.00.
        QCOMPARE(field->text().left(typedBefore.size()), typedBefore);
        QVERIFY(recorder.messages.isEmpty());
    }

    void messagesGoThroughTheSeam()
    {
        MessageRecorder recorder;
        // With the recorder in place the call returns Ok at once and opens no box, so a test is
        // not held up waiting for a click. The recorder has to exist before the first message.
        QCOMPARE(Messages::Show(nullptr, QMessageBox::Critical, QStringLiteral("Title"), QStringLiteral("Text")), QMessageBox::Ok);
        QCOMPARE(recorder.messages.size(), 1);
        QCOMPARE(recorder.messages.first().icon, QMessageBox::Critical);
        QCOMPARE(recorder.messages.first().title, QStringLiteral("Title"));
        QCOMPARE(recorder.lastText(), QStringLiteral("Text"));
    }
};

// Creates the QApplication that widgets, focus and clipboard depend on, then runs the slots.
QTEST_MAIN(EntryFieldsTest)
#include "tst_entryfields.moc"
