// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BenefitValues.h"
#include "BenefitWindow.h"

#include <QList>

class DateField;
class NumberField;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class ResultField;

// frmCarAll1, "Travel Allowance": vehicle slot 1 of the travel store, priced by the deemed
// cost table ("&No" record kept) or from actual costs ("&Yes"). Every input goes into the
// store as it is entered, so it outlives the window.
class TravelAllowanceWindow : public BenefitWindow {
    Q_OBJECT
public:
    explicit TravelAllowanceWindow(TravelStore& store, QWidget* parent = nullptr);

    // Days from the dates, then the method of the chosen option; shows the results. False when
    // there are none to show (no record kept and the deemed cost lacks its inputs).
    bool calculate() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    // The start date may not come after the end date.
    bool entriesReady() override;
    void nothingToPrint() override;
    void printPanelOpened() override;
    void printRecord(ReportDestination destination) override;

private:
    QWidget* buildInputs();
    QWidget* buildDeemedSet();
    QWidget* buildActualSet();
    QLabel* addDeemedLabel(const QString& caption);
    void connectInputs();
    void loadFromStore();
    void applyMode();
    void layOutMode(bool actual);
    void fixSizeForBothModes();
    void startDateOutOfRange();
    void endDateOutOfRange();

    TravelStore& store_;
    int startDate_;
    int endDate_;

    QLineEdit* carName_;
    QRadioButton* noRecord_;
    QRadioButton* yesRecord_;
    QCheckBox* includeFuel_;
    QCheckBox* includeMaintenance_;
    QList<NumberField*> amounts_;  // silgEdit1 to silgEdit11
    QList<QLabel*> costLabels_;    // the six cost captions and their "R"
    QLabel* vehicleValueLabel_;
    QLabel* vehicleValueRand_;
    DateField* startDateField_;
    DateField* endDateField_;
    QLabel* startDateLabel_;
    QLabel* endDateLabel_;
    QLabel* periodLabel_;
    NumberField* period_;
    QFrame* periodCover_;          // silgEdit14
    QList<QLabel*> deemedLabels_;  // the Label2 array: captions shown with the deemed figures only
    QList<ResultField*> deemed_;   // the twelve deemed-cost figures
    QList<ResultField*> actual_;   // the seven actual-cost figures
    QWidget* deemedSet_;
    QWidget* actualSet_;
};
