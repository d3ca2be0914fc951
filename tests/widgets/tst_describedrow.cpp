// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TestSupport.h"
#include "widgets/DescribedField.h"
#include "widgets/EntryFields.h"

#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <cstdint>

namespace {

// Drives fields made from a calculator description the way a user would, and checks the variables
// they are bound to. The description built here serves twice: MakeDescribedRow takes the field and
// caption from it, and DescribedInput reads it again for the limits the field should have. Each
// row then puts the field in a window, types into it and leaves it with Tab, since leaving is what
// moves the value into the bound variable.
const CalculatorDescription& RowsDescription()
{
    // Being static, it outlives each call, so the reference handed out stays good for the whole
    // run.
    static const CalculatorDescription description{"rows",
                                                   "a described row of each kind",
                                                   {Described::Age("numAge"), Described::Cents("FuelOil", "silgEdit6", "Fuel & oil  R"),
                                                    Described::Count("Rooms", "silgEdit2", "Number of rooms", 99)},
                                                   {}};
    return description;
}

}  // namespace

// A described row is the field the description gives the input, under its caption, and every
// value the field takes goes into the member it is bound to, in that member's type; a value the
// field refuses leaves the member as it was.
class DescribedRowTest : public QObject {
    Q_OBJECT
private slots:
    void rowTakesItsFieldCaptionAndMember_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("objectName");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<double>("stored");  // the member after the field was left; 7 before
        QTest::newRow("age, into a whole number") << "Age"
                                                  << "numAge"
                                                  << "Age"
                                                  << "42" << 42.0;
        // An age is a whole number, so 12.5 is refused rather than cut to 12, and the 7 stays.
        QTest::newRow("age refused") << "Age"
                                     << "numAge"
                                     << "Age"
                                     << "12.5" << 7.0;
        // Qt labels take a single & as the mark of an access key, so the caption doubles it to
        // show one.
        QTest::newRow("cents, \"&\" shown as itself") << "FuelOil"
                                                      << "silgEdit6"
                                                      << "Fuel && oil  R"
                                                      << "1234.5" << 1234.5;
        QTest::newRow("count past its maximum") << "Rooms"
                                                << "silgEdit2"
                                                << "Number of rooms"
                                                << "100" << 7.0;
    }
    void rowTakesItsFieldCaptionAndMember()
    {
        QFETCH(QString, input);
        QFETCH(QString, objectName);
        QFETCH(QString, caption);
        QFETCH(QString, keys);
        QFETCH(double, stored);
        MessageRecorder messages;
        // The field writes into these two variables later, when it is left, so they must outlive
        // it. The window that comes to own the field is declared further down and is destroyed
        // first.
        std::int16_t age = 7;
        double amount = 7;
        const QByteArray name = input.toLatin1();
        NumberField* field = nullptr;
        QString shownCaption;
        // The age goes through AgeField into a 16-bit integer, the other inputs through the
        // default field type into a double, which covers both kinds of member.
        if (input == QLatin1String("Age")) {
            const DescribedRow row = MakeDescribedRow<AgeField>(RowsDescription(), name.constData(), age);
            field = row.field;
            shownCaption = row.caption;
        } else {
            const DescribedRow row = MakeDescribedRow(RowsDescription(), name.constData(), amount);
            field = row.field;
            shownCaption = row.caption;
        }
        QCOMPARE(field->objectName(), objectName);
        QCOMPARE(shownCaption, caption);
        const InputDescription& described = DescribedInput(RowsDescription(), name.constData());
        QCOMPARE(field->maximum(), described.maximum);
        QCOMPARE(field->decimals(), described.decimals);

        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(field);
        // Tab needs a second widget to go to, or the field would not lose the focus.
        layout->addWidget(new QLineEdit);
        QVERIFY(ShowActive(window));
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, keys);
        QTest::keyClick(field, Qt::Key_Tab);
        QCOMPARE(input == QLatin1String("Age") ? static_cast<double>(age) : amount, stored);
        QCOMPARE(input == QLatin1String("Age") ? amount : static_cast<double>(age), 7.0);  // the other member untouched
    }
};

QTEST_MAIN(DescribedRowTest)
#include "tst_describedrow.moc"
