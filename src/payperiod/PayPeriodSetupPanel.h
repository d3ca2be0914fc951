#pragma once

#include <QFrame>

class LimitField;
class QPushButton;
class RateField;
struct PayPeriodSettings;

// Frame3: the UIF and skills levy rates and the UIF monthly limit of a pay-period window,
// shown over the window's other controls. Typing changes the window's stored rates at once.
class PayPeriodSetupPanel : public QFrame {
    Q_OBJECT
public:
    PayPeriodSetupPanel(PayPeriodSettings& settings, QWidget* parent);

    // Shows the stored rates in the fields.
    void showSettings();
    double uifLimitShown() const;
    void focusFirstField();
    QPushButton* okButton() const { return cmdSetupOK_; }

private:
    PayPeriodSettings& settings_;
    RateField* numEmpEUIF_;
    RateField* numEmpRUIF_;
    LimitField* numUIFLimit_;
    RateField* numSkillPercent_;
    QPushButton* cmdSetupOK_;
};
