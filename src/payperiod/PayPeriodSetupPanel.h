#pragma once

#include <QFrame>

#include <QList>

struct CalculatorDescription;
class NumberField;
class QLabel;
class QPushButton;
struct PayPeriodSettings;

// Frame3: the UIF and skills levy rates and the UIF monthly limit of a pay-period window,
// shown over the window's other controls. Typing changes the window's stored rates at once.
class PayPeriodSetupPanel : public QFrame {
    Q_OBJECT
public:
    // The rates' captions and limits are those of the window's description.
    PayPeriodSetupPanel(const CalculatorDescription& description, PayPeriodSettings& settings, QWidget* parent);

    // Shows the stored rates in the fields.
    void showSettings();
    double uifLimitShown() const;
    void focusFirstField();
    QPushButton* okButton() const { return okButton_; }
    // The store's message when the rates could not be read (empty when they were): the panel
    // shows it and refuses O&K until every rate has been typed, so that zeros standing in for
    // unread rates are never saved over the user's rates.
    void setReadFailure(const QString& failure);

private:
    PayPeriodSettings& settings_;
    QList<NumberField*> fields_;  // in the order of the rates' table
    QPushButton* okButton_;
    QLabel* readFailure_;
    QList<NumberField*> untyped_;  // after a read failure: the fields not typed yet
};
