// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculators/CalculatorList.h"
#include "shell/CalculatorRegistry.h"
#include "support/TestSupport.h"
#include "widgets/DateField.h"
#include "widgets/NumberField.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>

using MakeWindow = std::function<QWidget*()>;
// Test rows keep their values in Qt's metatype system, so both column types are declared to it. A
// row carries the factory that makes a window and a pointer to the description it must match. The
// test then builds the window directly, without a main window.
Q_DECLARE_METATYPE(MakeWindow)
Q_DECLARE_METATYPE(const CalculatorDescription*)

// Every window's fields take their limits from the calculator's description: a field that sets
// its own range or decimals, or a described field the window lost, fails here.
class DescribedFieldsTest : public QObject {
    Q_OBJECT
private slots:
    void fieldsFollowTheDescription_data()
    {
        QTest::addColumn<MakeWindow>("make");
        QTest::addColumn<const CalculatorDescription*>("description");
        // A window name without a factory gives an empty function here, which the test reports
        // through QVERIFY(make) instead of crashing. The row stores the address of the
        // description, so description() must return a reference to something that lives on after
        // this function, when the test runs.
        for (const CalculatorEntry& entry : CalculatorList())
            QTest::newRow(entry.window.data()) << CalculatorWindowFactories().value(
                QString::fromUtf8(entry.window.data(), static_cast<qsizetype>(entry.window.size())))
                                               << &entry.description();
    }

    void fieldsFollowTheDescription()
    {
        QFETCH(MakeWindow, make);
        QFETCH(const CalculatorDescription*, description);
        QVERIFY(make);
        TempDataFolder folder;
        MessageRecorder messages;
        // The window has no parent to delete it, so the test owns it. Declared after the folder
        // and the recorder, it is destroyed before them.
        const std::unique_ptr<QWidget> window(make());
        // Counts the inputs really compared, so that a description with hardly any named fields
        // cannot pass by skipping them.
        int fieldsChecked = 0;
        for (const InputDescription& input : description->inputs) {
            if (input.objectName.empty())
                continue;  // option buttons: no one field carries the input
            const QString name = QString::fromStdString(input.objectName);
            const QList<QWidget*> found = window->findChildren<QWidget*>(name);
            // Exactly one: none means that the window lost the field, and with two the limits
            // could be checked on one while the user types into the other.
            QVERIFY2(found.size() == 1, qPrintable(name + QStringLiteral(": %1 fields of that name").arg(found.size())));
            switch (input.kind) {
            case InputKind::Number: {
                const auto* field = qobject_cast<NumberField*>(found.front());
                QVERIFY2(field, qPrintable(name));
                // Compared for equality with no tolerance, since the field should hold the
                // description's own values.
                QVERIFY2(field->decimals() == input.decimals, qPrintable(name));
                QVERIFY2(field->minimum() == input.minimum, qPrintable(name));
                QVERIFY2(field->maximum() == input.maximum, qPrintable(name));
                break;
            }
            case InputKind::Text: {
                const auto* field = qobject_cast<QLineEdit*>(found.front());
                QVERIFY2(field && field->maxLength() == input.maxLength, qPrintable(name));
                break;
            }
            case InputKind::Date: QVERIFY2(qobject_cast<DateField*>(found.front()), qPrintable(name)); break;
            // A directive is expected to have no object name and so to be skipped above. One that
            // arrives here is an error in the description.
            case InputKind::Directive: QFAIL(qPrintable(name + QStringLiteral(": a directive is a pair of option buttons")));
            }
            ++fieldsChecked;
        }
        QVERIFY(fieldsChecked >= 2);  // the company car has the fewest described fields

        // The command line prints each figure the window shows with the window's decimals, and
        // every field showing a figure shows it with the description's.
        for (const std::vector<OutputDescription>* figures : {&description->outputs, &description->windowFigures})
            for (const OutputDescription& output : *figures) {
                // A copy, because the main field's name is added to it. A figure with two further
                // fields and a main one is checked in three places; one with no field names is
                // passed over.
                std::vector<std::string> shownIn = output.alsoShownIn;
                if (!output.objectName.empty())
                    shownIn.push_back(output.objectName);
                for (const std::string& objectName : shownIn) {
                    const QString name = QString::fromStdString(objectName);
                    const auto* field = window->findChild<NumberField*>(name);
                    QVERIFY2(field, qPrintable(name + QStringLiteral(": no field of that name")));
                    QVERIFY2(field->decimals() == output.decimals, qPrintable(QStringLiteral("%1 (%2) shows %3 decimals, the description says %4")
                                                                                  .arg(name, QString::fromStdString(output.name))
                                                                                  .arg(field->decimals())
                                                                                  .arg(output.decimals)));
                }
            }

        // The window labels its fields with the description's captions.
        const QList<QLabel*> labels = window->findChildren<QLabel*>();
        // A label shows a single ampersand as an access-key marker, so a literal one is doubled:
        // "Principal member & first beneficiary" is stored in the label as "Principal member &&
        // first beneficiary".
        const auto labelText = [](const std::string& caption) {
            return QString::fromStdString(caption).replace(QLatin1Char('&'), QLatin1String("&&"));
        };
        for (const InputDescription& input : description->inputs) {
            if (input.objectName.empty())
                continue;
            // The lookup cannot come back null here, as the first loop has already found exactly
            // one widget of this name.
            const QWidget* field = window->findChild<QWidget*>(QString::fromStdString(input.objectName));
            for (const QLabel* label : labels)
                if (label->buddy() == field)
                    QCOMPARE(label->text(), labelText(input.caption));
        }
        // Figures are matched by text among all the window's labels, not through a buddy, so this
        // proves that the caption is present but not which field it stands beside. Figures without
        // a caption are left out.
        for (const std::vector<OutputDescription>* figures : {&description->outputs, &description->windowFigures})
            for (const OutputDescription& output : *figures)
                if (!output.caption.empty())
                    QVERIFY2(std::any_of(labels.begin(), labels.end(),
                                         [&](const QLabel* label) { return label->text() == labelText(output.caption); }),
                             qPrintable(QString::fromStdString(output.name + ": no label \"" + output.caption + "\"")));

        // No result field shows a figure the description does not know.
        for (const ResultField* result : window->findChildren<ResultField*>())
            QVERIFY2(FindShownFigure(*description, result->objectName().toStdString()),
                     qPrintable(result->objectName() + QStringLiteral(" shows a figure the description does not name")));
    }
};

QTEST_MAIN(DescribedFieldsTest)
#include "tst_describedfields.moc"
