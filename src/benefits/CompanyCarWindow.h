#pragma once

#include "SharedRecords.h"
#include "reports/ReportTypes.h"

#include <QWidget>

class EitherOrPair;
class NumberField;
class PrintPanel;
class QCheckBox;
class QLineEdit;
class QPushButton;

// frmCompCar, "Company Motor Vehicle": the taxable value of the use of an employer's car,
// kept in the program's CompanyCarData so that it outlives the window.
class CompanyCarWindow : public QWidget {
    Q_OBJECT
public:
    explicit CompanyCarWindow(CompanyCarData& data, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The field Escape restores: the car value, the period, or none.
    enum RememberedField { NoField = 0, CarValueField = 1, PeriodField = 3 };

    void buildControls();
    void connectControls();
    void load();
    void calculate();
    void remember(RememberedField field);
    void enterPressed();
    bool escapePressed();
    void periodOutOfRange();
    void print(ReportDestination destination);

    CompanyCarData& data_;
    NumberField* carValue_ = nullptr;
    NumberField* period_ = nullptr;
    NumberField* firstCar_ = nullptr;
    NumberField* secondCar_ = nullptr;
    QCheckBox* fuelEmployer_ = nullptr;
    QCheckBox* fuelEmployee_ = nullptr;
    QCheckBox* maintenanceEmployer_ = nullptr;
    QCheckBox* maintenanceEmployee_ = nullptr;
    EitherOrPair* fuelPair_ = nullptr;
    EitherOrPair* maintenancePair_ = nullptr;
    QLineEdit* focusSink_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* calculateButton_ = nullptr;
    QPushButton* printButton_ = nullptr;
    PrintPanel* printPanel_ = nullptr;

    RememberedField remembered_ = NoField;
    double heldValue_ = 0;  // what the remembered field held when it took the focus
};
