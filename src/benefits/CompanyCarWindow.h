#pragma once

#include "BenefitWindow.h"
#include "SharedRecords.h"

class EitherOrPair;
class NumberField;
class QCheckBox;

// frmCompCar, "Company Motor Vehicle": the taxable value of the use of an employer's car,
// kept in the program's CompanyCarData so that it outlives the window.
class CompanyCarWindow : public BenefitWindow {
    Q_OBJECT
public:
    explicit CompanyCarWindow(CompanyCarData& data, QWidget* parent = nullptr);

    bool calculate() override;

protected:
    void printRecord(ReportDestination destination) override;

private:
    void buildControls();
    void connectControls();
    void load();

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
};
