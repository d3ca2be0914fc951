#include "support/TestSupport.h"
#include "taxyear/TaxYear.h"
#include "widgets/DateField.h"
#include "widgets/DefaultButton.h"
#include "widgets/EntryFields.h"
#include "widgets/Messages.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

namespace {
} // namespace

class EntryFieldsTest : public QObject {
    Q_OBJECT
private slots:
    void typingShowsAndSignalsTheValue_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shownAfterLeaving");
        QTest::addColumn<double>("value");
        QTest::newRow("cents") << 0 << "1234.5" << "1234.50" << 1234.5;
        QTest::newRow("cents refuses a third decimal") << 0 << "1.239" << "1.23" << 1.23;
        QTest::newRow("cents refuses letters and signs") << 0 << "-1a2" << "12.00" << 12.0;
        QTest::newRow("cents refuses the eighth digit") << 0 << "123456789" << "1234567.00" << 1234567.0;
        QTest::newRow("rate shows three decimals") << 1 << "7.5" << "7.500" << 7.5;
        QTest::newRow("rate refuses above 100") << 1 << "101" << "10.000" << 10.0;
        QTest::newRow("whole rand refuses a point") << 2 << "12.5" << "125" << 125.0;
        QTest::newRow("age up to 999") << 3 << "1000" << "100" << 100.0;
        QTest::newRow("day count up to 7") << 4 << "8" << "0" << 0.0;
        QTest::newRow("member count up to 2") << 5 << "3" << "0" << 0.0;
        QTest::newRow("limit up to 999 999") << 6 << "1234567" << "123456" << 123456.0;
    }
    void typingShowsAndSignalsTheValue()
    {
        QFETCH(int, kind);
        QFETCH(QString, keys);
        QFETCH(QString, shownAfterLeaving);
        QFETCH(double, value);
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        NumberField* field = nullptr;
        switch (kind) {
        case 0: field = new CentsField; break;
        case 1: field = new RateField; break;
        case 2: field = new WholeRandField; break;
        case 3: field = new AgeField; break;
        case 4: field = new DayCountField; break;
        case 5: field = new CountField(2); break;
        default: field = new LimitField; break;
        }
        auto* other = new QLineEdit;
        layout->addWidget(field);
        layout->addWidget(other);
        QVERIFY(ShowActive(window));
        QSignalSpy changes(field, &NumberField::valueChanged);
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, keys);
        QCOMPARE(field->value(), value);
        other->setFocus();
        QCOMPARE(field->text(), shownAfterLeaving);
        QCOMPARE(field->value(), value);
        if (value != 0)
            QCOMPARE(changes.last().at(0).toDouble(), value);
    }

    void emptiedFieldBecomesZeroWhenLeft()
    {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* field = new CentsField;
        auto* other = new QLineEdit;
        layout->addWidget(field);
        layout->addWidget(other);
        QVERIFY(ShowActive(window));
        field->setValue(250.75);
        QSignalSpy changes(field, &NumberField::valueChanged);
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        QCOMPARE(field->value(), 0.0);
        QCOMPARE(changes.size(), 1);
        other->setFocus();
        QCOMPARE(field->text(), QStringLiteral("0.00"));
    }

    void setValueKeepsFullPrecision()
    {
        ResultField field(2);
        QSignalSpy changes(&field, &NumberField::valueChanged);
        field.setValue(13669.41125);
        QCOMPARE(field.text(), QStringLiteral("13669.41"));
        QCOMPARE(field.value(), 13669.41125);
        QCOMPARE(changes.size(), 1);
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
        wholeRand.setValue(54720.5);
        QCOMPARE(wholeRand.text(), QStringLiteral("54721"));
    }

    void outOfRangeIsSignalledWhenTheWindowListens()
    {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* months = new CountField(12);
        auto* other = new QLineEdit;
        layout->addWidget(months);
        layout->addWidget(other);
        QVERIFY(ShowActive(window));
        months->setValue(6);
        QSignalSpy refused(months, &NumberField::outOfRange);
        months->setFocus();
        months->selectAll();
        QTest::keyClicks(months, QStringLiteral("13"));
        QCOMPARE(months->value(), 1.0);  // "1" was a value on the way
        QTest::keyClick(months, Qt::Key_Return);
        QCOMPARE(refused.size(), 1);
        QCOMPARE(refused.first().at(0).toDouble(), 13.0);
        QCOMPARE(months->text(), QStringLiteral("1"));
    }

    void dateFieldTakesDatesWithinItsBounds()
    {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* date = new DateField;
        auto* other = new QLineEdit;
        layout->addWidget(date);
        layout->addWidget(other);
        QVERIFY(ShowActive(window));
        QCOMPARE(date->text(), QStringLiteral("01/03/2010"));
        QSignalSpy changes(date, &DateField::valueChanged);
        QSignalSpy refused(date, &DateField::outOfRange);

        date->setFocus();
        date->selectAll();
        QTest::keyClicks(date, QStringLiteral("15042010"));
        QCOMPARE(date->value(), 40283);
        QCOMPARE(changes.size(), 1);

        date->setMaximum(40300);
        date->selectAll();
        QTest::keyClicks(date, QStringLiteral("01072010"));
        other->setFocus();
        QCOMPARE(refused.size(), 1);
        QCOMPARE(refused.first().at(0).toInt(), 40360);
        QCOMPARE(date->value(), 40283);
        QCOMPARE(date->text(), QStringLiteral("15/04/2010"));

        date->setFocus();
        date->selectAll();
        QTest::keyClicks(date, QStringLiteral("3102"));  // incomplete: back to the last date
        other->setFocus();
        QCOMPARE(date->text(), QStringLiteral("15/04/2010"));
        QCOMPARE(refused.size(), 1);
    }

    void enterClicksTheDefaultButton()
    {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* field = new CentsField;
        auto* calculate = new QPushButton(QStringLiteral("&Calculate"));
        layout->addWidget(field);
        layout->addWidget(calculate);
        SetDefaultButton(&window, calculate);
        QVERIFY(ShowActive(window));
        QSignalSpy clicks(calculate, &QPushButton::clicked);
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, QStringLiteral("12"));
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(clicks.size(), 1);
        QCOMPARE(field->text(), QStringLiteral("12.00"));
        calculate->setEnabled(false);
        QTest::keyClick(field, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(clicks.size(), 1);
    }

    void messagesGoThroughTheSeam()
    {
        MessageRecorder recorder;
        QCOMPARE(Messages::Show(nullptr, QMessageBox::Critical, QStringLiteral("Title"), QStringLiteral("Text")),
                 QMessageBox::Ok);
        QCOMPARE(recorder.messages.size(), 1);
        QCOMPARE(recorder.messages.first().icon, QMessageBox::Critical);
        QCOMPARE(recorder.messages.first().title, QStringLiteral("Title"));
        QCOMPARE(recorder.lastText(), QStringLiteral("Text"));
    }
};

QTEST_MAIN(EntryFieldsTest)
#include "tst_entryfields.moc"
