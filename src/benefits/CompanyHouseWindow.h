#pragma once

#include "SharedRecords.h"
#include "printing/ReportEngine.h"
#include "reports/ReportTypes.h"

#include <QWidget>

class EitherOrPair;
class NumberField;
class PrintPanel;
class QCheckBox;
class QPushButton;

// frmCompHouse, "Company House": the taxable value of accommodation provided by the
// employer, kept in the program's CompanyHouseData so that it outlives the window.
class CompanyHouseWindow : public QWidget {
    Q_OBJECT
public:
    explicit CompanyHouseWindow(CompanyHouseData& data, QWidget* parent = nullptr);

private:
    void buildControls();
    void connectControls();
    void load();
    void calculate();
    void periodOutOfRange();
    void print(ReportDestination destination);

    CompanyHouseData& data_;
    NumberField* salary_ = nullptr;
    NumberField* rooms_ = nullptr;
    NumberField* rent_ = nullptr;
    NumberField* period_ = nullptr;
    NumberField* amount_ = nullptr;
    QCheckBox* unfurnished_ = nullptr;
    QCheckBox* furnished_ = nullptr;
    QCheckBox* powerBySelf_ = nullptr;
    QCheckBox* powerByEmployer_ = nullptr;
    EitherOrPair* accommodationPair_ = nullptr;
    EitherOrPair* powerPair_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* calculateButton_ = nullptr;
    QPushButton* printButton_ = nullptr;
    PrintPanel* printPanel_ = nullptr;
    ReportEngine rptCompHousePrint_;  // this window's own report engine
};
