// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TestSupport.h"
#include "widgets/DateField.h"
#include "widgets/EntryFields.h"
#include "widgets/EscapeRestore.h"

#include <QCheckBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A window with a kept number, date and text field, a check box that leaves the kept value as
// it was and a button that forgets it.
struct EscapeWindow {
    QWidget window;
    NumberField* amount = new NumberField(Described::WholeRand("Amount", "amount", "Amount"));
    DateField* date = new DateField;
    QLineEdit* text = new QLineEdit;
    QCheckBox* box = new QCheckBox(QStringLiteral("&Box"));
    QPushButton* button = new QPushButton(QStringLiteral("&Button"));
    QLineEdit* sink = new QLineEdit;
    EscapeRestore* escape;

    EscapeWindow()
    {
        auto* layout = new QVBoxLayout(&window);
        for (QWidget* control : QList<QWidget*>{amount, date, text, box, button, sink})
            layout->addWidget(control);
        escape = new EscapeRestore(&window, sink);
        escape->keep(amount);
        escape->keep(date);
        escape->keep(text);
        escape->forgetOn(button);
        amount->setValue(100);
        date->setValue(40300);
        text->setText(QStringLiteral("before"));
    }

    // Focus moves to the control as a user moves it; the window tells the keeper.
    void enter(QWidget* control)
    {
        control->setFocus();
        escape->focusEntered(control);
    }
};

}  // namespace

class EscapeRestoreTest : public QObject {
    Q_OBJECT
private slots:
    void putsBackWhatTheFieldHadOnEntering()
    {
        EscapeWindow w;
        QVERIFY(ShowActive(w.window));
        QVERIFY(!w.escape->restore());  // nothing kept yet

        w.enter(w.amount);
        TypeInto(w.amount, QStringLiteral("555"));
        QVERIFY(w.escape->restore());
        QCOMPARE(w.amount->value(), 100.0);
        QCOMPARE(w.amount->text(), QStringLiteral("100"));  // what was typed is never taken
        QCOMPARE(QApplication::focusWidget(), w.amount);

        w.enter(w.text);
        TypeInto(w.text, QStringLiteral("after"));
        QVERIFY(w.escape->restore());
        QCOMPARE(w.text->text(), QStringLiteral("before"));

        w.enter(w.date);
        TypeInto(w.date, QStringLiteral("01/06/2010"));
        QVERIFY(w.escape->restore());
        QCOMPARE(w.date->value(), 40300);
    }

    void otherControlsKeepOrForgetAsTheWindowSays()
    {
        EscapeWindow w;
        QVERIFY(ShowActive(w.window));
        w.enter(w.amount);
        TypeInto(w.amount, QStringLiteral("7"));
        w.enter(w.box);  // leaving commits 7; the kept 100 stays
        QVERIFY(w.escape->restore());
        QCOMPARE(w.amount->value(), 100.0);
        QCOMPARE(QApplication::focusWidget(), w.amount);

        w.enter(w.button);
        QVERIFY(!w.escape->restore());
        w.enter(w.amount);
        w.escape->forget();
        QVERIFY(!w.escape->restore());
    }
};

QTEST_MAIN(EscapeRestoreTest)
#include "tst_escaperestore.moc"
