// SPDX-License-Identifier: GPL-3.0-or-later
#include "TravelAllowanceWindow.h"

#include "BenefitDescriptions.h"
#include "BenefitPrint.h"
#include "BenefitSequences.h"
#include "SinglePayment.h"
#include "TravelSlotFields.h"
#include "TravelSlotRows.h"
#include "taxyear/DateRangeMessages.h"
#include "taxyear/DaySerial.h"
#include "taxyear/TaxYear.h"
#include "widgets/AccessibleName.h"
#include "widgets/DateField.h"
#include "widgets/DescribedField.h"
#include "widgets/EntryFields.h"
#include "widgets/EscapeRestore.h"
#include "widgets/Messages.h"
#include "widgets/PrintPanel.h"
#include "widgets/ShownFigures.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <string_view>

namespace {

// Builds the travel allowance window, keeps its inputs in the shared travel store and shows the
// figures worked out from them. The constructor creates the widgets, loads them from the store,
// and only then connects them, so that loading does not count as user input. From then on edits go
// to slot 1 of the store, except the two dates, which live in the window. calculate() passes store
// and dates to TravelSequence and uses the outcome to decide which figures to refresh. The deemed
// and actual result panels share one grid cell, and layOutMode shows one of them according to the
// slot's record answer.
constexpr int TravelSlotNumber = 1;

// Returned without a parent; the layout it is added to gives it one, and with that an owner.
QFrame* Rule(QFrame::Shape shape, int width = 1)
{
    auto* rule = new QFrame;
    rule->setFrameShape(shape);
    rule->setFrameShadow(QFrame::Plain);
    rule->setLineWidth(width);
    return rule;
}

// With a buddy, the caption also serves as the field's accessible name, so the visible and the
// spoken text cannot drift apart.
QLabel* Caption(const QString& text, QWidget* buddy = nullptr)
{
    auto* label = new QLabel(text);
    if (buddy) {
        label->setBuddy(buddy);
        NameField(buddy, text);
    }
    return label;
}

// Takes no focus, so tabbing and clicking pass over it. The fixed width keeps the figures in line
// under each other.
ResultField* Figure(const char* name)
{
    ResultField* field = DescribedResult(TravelDescription(), name);
    field->setFocusPolicy(Qt::NoFocus);
    field->setFixedWidth(90);
    return field;
}

// The figures' fields by their given names: the period among the inputs, the deemed-cost set
// (num…) and the actual-cost set (numActual…).
enum class FigureSet { Period, Deemed, Actual };
// A predicate for ShowFigures that picks fields by object name. The set is a template parameter,
// so each instance is a plain function taking just the name. "silgEdit12" falls in Period,
// "numFixedCost" in Deemed and "numActualTotalKm" in Actual; a new field's name therefore decides
// which set it is refreshed with.
template <FigureSet set>
bool InSet(std::string_view objectName)
{
    // Names without the prefix are settled first. After that "numActual" has to be tested for,
    // since those names begin with "num" as well.
    if (!objectName.starts_with("num"))
        return set == FigureSet::Period;
    return set == (objectName.starts_with("numActual") ? FigureSet::Actual : FigureSet::Deemed);
}

// Makes the layout go on reserving the widget's space while it is hidden, so switching modes does
// not shift its neighbours.
void KeepPlaceWhenHidden(QWidget* widget)
{
    // sizePolicy() returns a copy, so the change has no effect until it is set back on the widget.
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

}  // namespace

// The dates begin as the whole tax year each time a window is created, because the store is not
// asked for them; the other inputs come back from the store.
TravelAllowanceWindow::TravelAllowanceWindow(TravelStore& store, QWidget* parent)
    : BenefitWindow(QStringLiteral("frmCarAll1"), QStringLiteral("Travel Allowance"), Border::WithMinimise, "Text3", parent), store_(store),
      startDate_(year().YearStart), endDate_(year().YearEnd)
{
    setHourglassWhilePrinting(false);  // unlike the other calculators

    auto* columns = new QHBoxLayout;
    columns->addWidget(buildInputs(), 0, Qt::AlignTop);
    columns->addWidget(Rule(QFrame::VLine));
    auto* results = new QGridLayout;
    deemedSet_ = buildDeemedSet();
    actualSet_ = buildActualSet();
    KeepPlaceWhenHidden(deemedSet_);
    KeepPlaceWhenHidden(actualSet_);
    // Both panels sit in cell 0,0, which works because only one is visible at a time. The cell
    // takes the size of the larger one.
    results->addWidget(deemedSet_, 0, 0, Qt::AlignTop);
    results->addWidget(actualSet_, 0, 0, Qt::AlignTop);
    // The empty row below takes up spare height, which keeps the panels at the top.
    results->setRowStretch(1, 1);
    columns->addLayout(results);

    QHBoxLayout* buttons = buttonRow();
    // A stretch at each end centres the buttons.
    buttons->insertStretch(0);
    buttons->addStretch();

    auto* main = new QVBoxLayout(this);
    main->addLayout(columns);
    main->addLayout(buttons);

    // Has to come before connectInputs(): once connected, filling a field would write to the store
    // or start a calculation while the other fields still hold their initial values.
    loadFromStore();
    connectInputs();
    applyMode();
    calculate();

    EscapeRestore* escape = useKeyPreview("Text2");
    escape->keep(carName_);
    for (NumberField* amount : amounts_)
        escape->keep(amount);
    escape->keep(startDateField_);
    escape->keep(endDateField_);
    // The period is worked out from the dates: Escape leaves it alone, as it does after a
    // button or an option button.
    escape->forgetOn(period_);
    // Finds only buttons that already belong to the window, so this must follow the building of
    // the layouts, which is when they get their parent.
    for (QPushButton* button : findChildren<QPushButton*>())
        escape->forgetOn(button);
    for (QRadioButton* option : findChildren<QRadioButton*>())
        escape->forgetOn(option);

    // Comes last, when every widget is in place and can be measured.
    fixSizeForBothModes();
}

// The window keeps one size whichever way the record question is answered, so it is measured
// with each mode's controls laid out: measured in one mode alone, the other mode's captions
// and fields were squeezed.
void TravelAllowanceWindow::fixSizeForBothModes()
{
    // Starts out invalid, with both sides at -1, so the first hint simply replaces it. After that
    // the larger of each side is kept: hints of 700 by 420 and 680 by 450 give 700 by 450.
    QSize size;
    for (const bool actual : {false, true}) {
        layOutMode(actual);
        // Forces the layout to be worked out now; otherwise the hint could still be that of the
        // previous mode.
        layout()->activate();
        size = size.expandedTo(sizeHint());
    }
    // The loop ends in the actual-cost mode whatever the store says, so the real mode is put back
    // before the size is fixed.
    applyMode();
    setFixedSize(size);
}

// Lays the inputs out in four columns: caption, "R" sign, field and remark. `row` moves on with
// the last widget placed in a row, so anything added to an existing row must go in before that
// increment.
QWidget* TravelAllowanceWindow::buildInputs()
{
    auto* panel = new QWidget;
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    int row = 0;

    carName_ = DescribedField<TextField>(TravelDescription(), "Text1");
    grid->addWidget(Caption(DescribedCaption(TravelDescription(), "Text1"), carName_), row, 0);
    grid->addWidget(carName_, row++, 1, 1, 3);

    // Creates both option buttons and sets the two members, which have no value before this call.
    QWidget* options = AccurateRecordOptions(noRecord_, yesRecord_);
    grid->addWidget(Caption(QStringLiteral("Accurate record kept")), row, 0);
    grid->addWidget(options, row++, 1, 1, 3);

    includeFuel_ = new QCheckBox(QStringLiteral("Include Fuel Costs"));
    includeFuel_->setObjectName(QStringLiteral("Check1"));
    grid->addWidget(includeFuel_, row++, 0, 1, 4);
    includeMaintenance_ = new QCheckBox(QStringLiteral("Include Maintenance Costs"));
    includeMaintenance_->setObjectName(QStringLiteral("Check2"));
    grid->addWidget(includeMaintenance_, row++, 0, 1, 4);

    // The position in TravelSlotRows ties everything together: row i is named silgEdit(i + 1),
    // becomes amounts_[i], and is loaded from the slot member of the same row. Reordering the
    // table changes the field names and the meaning of the indexes.
    for (int i = 0; i < int(std::size(TravelSlotRows)); ++i) {
        const std::string name = "silgEdit" + std::to_string(i + 1);
        auto* field = DescribedField(TravelDescription(), name.c_str());
        amounts_.append(field);
        QLabel* caption = Caption(DescribedCaption(TravelDescription(), name.c_str()), field);
        grid->addWidget(caption, row, 0);
        QLabel* rand = nullptr;
        if (TravelSlotRows[i].rand) {
            rand = new QLabel(QStringLiteral("R"));
            grid->addWidget(rand, row, 1);
        }
        grid->addWidget(field, row, 2);
        // This row needs its "R" sign, as layOutMode uses the stored label without a null check.
        // The same holds for the cost rows below.
        if (i == VehicleValueIndex) {
            vehicleValueLabel_ = caption;
            vehicleValueRand_ = rand;
        } else if (i >= FirstCostIndex) {
            costLabels_ << caption << rand;
        }
        if (i == BusinessKmIndex) {
            QLabel* ifKept = addDeemedLabel(QStringLiteral(" (if kept)"));  // shown with the deemed figures only
            KeepPlaceWhenHidden(ifKept);
            grid->addWidget(ifKept, row, 3);
        }
        ++row;
    }

    startDateField_ = new DateField;
    startDateField_->setObjectName(QStringLiteral("dtCarAlStartDate"));
    startDateLabel_ = Caption(DescribedCaption(TravelDescription(), "dtCarAlStartDate"), startDateField_);
    grid->addWidget(startDateLabel_, row, 0);
    grid->addWidget(startDateField_, row++, 2);
    endDateField_ = new DateField;
    endDateField_->setObjectName(QStringLiteral("dtCarAlEndDate"));
    endDateLabel_ = Caption(DescribedCaption(TravelDescription(), "dtCarAlEndDate"), endDateField_);
    grid->addWidget(endDateLabel_, row, 0);
    grid->addWidget(endDateField_, row++, 2);

    const QString periodCaption = QStringLiteral("Period (number of days)");
    // The year's length is only a starting value; loadFromStore replaces it with the slot's days.
    period_ = DescribedTypableFigure(TravelDescription(), "silgEdit12", year().DaysInYear);
    period_->setCaption(periodCaption.toStdString());
    periodLabel_ = Caption(periodCaption, period_);
    // The blank box that covers the period in the actual-cost mode: drawn as an empty field,
    // nothing to type into or to read out.
    periodCover_ = new QFrame;
    periodCover_->setObjectName(QStringLiteral("silgEdit14"));
    periodCover_->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    // Filling with the Base colour makes the box opaque and gives it the background of an entry
    // field, so the period beneath does not show through.
    periodCover_->setAutoFillBackground(true);
    periodCover_->setBackgroundRole(QPalette::Base);
    // A frame has no text to take its height from, so it borrows that of the field it covers.
    periodCover_->setFixedHeight(period_->sizeHint().height());
    periodCover_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    grid->addWidget(periodLabel_, row, 0);
    grid->addWidget(period_, row, 2);
    // Shares the cell of the period field on purpose; layOutMode decides whether it is seen.
    grid->addWidget(periodCover_, row++, 2);
    return panel;
}

QLabel* TravelAllowanceWindow::addDeemedLabel(const QString& caption)
{
    auto* label = new QLabel(caption);
    // The index is the list's size before the append, so names depend on the order of creation.
    // buildInputs() runs first, which makes " (if kept)" Label2(0) and "Business distance"
    // Label2(1).
    label->setObjectName(QStringLiteral("Label2(%1)").arg(deemedLabels_.size()));
    deemedLabels_.append(label);
    return label;
}

// The code below addresses the figures by their position in deemed_, so a figure added in the
// middle of that list shifts the later indexes.
QWidget* TravelAllowanceWindow::buildDeemedSet()
{
    auto* set = new QWidget;
    auto* grid = new QGridLayout(set);
    grid->setContentsMargins(0, 0, 0, 0);
    deemed_ = {Figure("numBusinessDistance"), Figure("numPrivateDistance"),  Figure("numTotalDistance"), Figure("numFixedCost"),
               Figure("numPeriodDays"),       Figure("numFractionDistance"), Figure("numYearDays"),      Figure("numFixedCostPerKm"),
               Figure("numFuelRate"),         Figure("numMaintenanceRate"),  Figure("numTotalRate"),     Figure("numDeductionClaim")};
    int row = 0;
    // Adds one row of caption, figure and optional unit. It captures `row` by reference, so it can
    // be mixed with rows added directly to the grid.
    auto line = [&](const QString& caption, ResultField* figure, const QString& unit) {
        NameField(figure, caption);
        grid->addWidget(addDeemedLabel(caption), row, 0);
        grid->addWidget(figure, row, 1);
        if (!unit.isEmpty())
            grid->addWidget(addDeemedLabel(unit), row, 2);
        ++row;
    };
    const QString kms = QStringLiteral("Kms.");
    const QString centsPerKm = QStringLiteral("cents/km");
    line(QStringLiteral("Business distance"), deemed_[0], kms);
    line(QStringLiteral("Private distance"), deemed_[1], kms);
    line(QStringLiteral("Total distance"), deemed_[2], kms);
    grid->addWidget(Rule(QFrame::HLine), row++, 0, 1, 3);

    // Fixed cost: R fixed cost over the total distance, times the period's days over 365.
    grid->addWidget(addDeemedLabel(QStringLiteral("Fixed cost")), row, 0);
    // Two fractions side by side: row 0 holds the numerators, row 1 the bars with the X between
    // them, and row 2 the denominators. A fixed cost of R73 000 over 20 000 km is R3.65 a km;
    // times 146 days over 365 it becomes R1.46, or 146 cents/km on the line below.
    auto* fraction = new QGridLayout;
    fraction->addWidget(addDeemedLabel(QStringLiteral("R")), 0, 0);
    fraction->addWidget(deemed_[3], 0, 1);
    fraction->addWidget(Rule(QFrame::HLine), 1, 0, 1, 3);
    fraction->addWidget(deemed_[5], 2, 1);
    fraction->addWidget(addDeemedLabel(kms), 2, 2);
    fraction->addWidget(addDeemedLabel(QStringLiteral("X")), 1, 3);
    fraction->addWidget(deemed_[4], 0, 4);
    fraction->addWidget(addDeemedLabel(QStringLiteral("days")), 0, 5);
    fraction->addWidget(Rule(QFrame::HLine), 1, 4, 1, 2);
    fraction->addWidget(deemed_[6], 2, 4);
    fraction->addWidget(addDeemedLabel(QStringLiteral("days")), 2, 5);
    grid->addLayout(fraction, row++, 1, 1, 2);
    // These four figures do not go through `line`, so they get their accessible names here, fuller
    // than the bare "R" and "days" beside them.
    NameField(deemed_[3], QStringLiteral("Fixed cost amount"));
    NameField(deemed_[4], QStringLiteral("Fixed cost period days"));
    NameField(deemed_[5], QStringLiteral("Fixed cost total distance"));
    NameField(deemed_[6], QStringLiteral("Fixed cost days in the year"));
    grid->addWidget(Rule(QFrame::HLine), row++, 0, 1, 3);

    line(QStringLiteral("Fixed cost"), deemed_[7], centsPerKm);
    line(QStringLiteral("Fuel costs"), deemed_[8], centsPerKm);
    line(QStringLiteral("Maintenance costs"), deemed_[9], centsPerKm);
    grid->addWidget(Rule(QFrame::HLine), row++, 0, 1, 3);
    line(QStringLiteral("Total costs"), deemed_[10], centsPerKm);
    grid->addWidget(Rule(QFrame::HLine), row++, 0, 1, 3);
    // The rand sign is part of the caption, so no unit is passed and the third column stays empty.
    line(QStringLiteral("Deduction claim          R"), deemed_[11], {});
    return set;
}

QWidget* TravelAllowanceWindow::buildActualSet()
{
    auto* set = new QWidget;
    auto* grid = new QGridLayout(set);
    grid->setContentsMargins(0, 0, 0, 0);
    actual_ = {Figure("numActualBusinessKm"),    Figure("numActualPrivateKm"),  Figure("numActualTotalKm"),
               Figure("numActualTotalCosts"),    Figure("numActualPrivateUse"), Figure("numActualTravelExpenses"),
               Figure("numActualDeductionClaim")};
    // Runs parallel to actual_: one caption for each figure, in the same order. The loop is
    // bounded by actual_ alone, so both lists must grow together.
    const char* captions[] = {"Business Km's",    "Private Km's",    "Total Km's",     "Total costs",
                              "Less private use", "Travel expenses", "Deduction claim"};
    int row = 0;
    for (int i = 0; i < int(actual_.size()); ++i) {
        auto* label = new QLabel(QLatin1String(captions[i]));
        label->setObjectName(QStringLiteral("Label3(%1)").arg(i));
        NameField(actual_[i], label->text());
        grid->addWidget(label, row, 0);
        grid->addWidget(actual_[i], row++, 1);
        // Draws a line under the distances, under the costs less private use, and under the travel
        // expenses. These lines take up grid rows too, which is why `row` runs ahead of `i`:
        // "Total costs" has index 3 but lands in row 4.
        if (i == 2 || i == 4 || i == 5)
            grid->addWidget(Rule(QFrame::HLine), row++, 0, 1, 2);
    }
    grid->addWidget(Rule(QFrame::HLine, 3), row++, 0, 1, 2);
    return set;
}

void TravelAllowanceWindow::loadFromStore()
{
    startDateField_->setValue(startDate_);
    endDateField_->setValue(endDate_);
    const TravelSlot& slot = store_.slot(TravelSlotNumber);
    carName_->setText(QString::fromStdString(store_.CarName));
    (slot.AccurateRecord == 1 ? yesRecord_ : noRecord_)->setChecked(true);
    // The store holds the flags as numbers, and only 1 counts as ticked.
    includeFuel_->setChecked(store_.IncludeFuel == 1);
    includeMaintenance_->setChecked(store_.IncludeMaintenance == 1);
    for (int i = 0; i < amounts_.size(); ++i)
        amounts_[i]->setValue(slot.*TravelSlotRows[i].member);
    period_->setValue(slot.Days);
}

void TravelAllowanceWindow::connectInputs()
{
    connect(carName_, &QLineEdit::textChanged, this, [this](const QString& text) { store_.CarName = text.toStdString(); });
    // One change of answer toggles both buttons, one off and one on. Acting only on the one
    // switched on handles the change once.
    connect(noRecord_, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked) {
            // Stored first, because applyMode() reads the answer back from the store. The change
            // swaps the panels but does not recalculate.
            store_.slot(TravelSlotNumber).AccurateRecord = 0;
            applyMode();
        }
    });
    connect(yesRecord_, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked) {
            store_.slot(TravelSlotNumber).AccurateRecord = 1;
            applyMode();
        }
    });
    connect(includeFuel_, &QCheckBox::toggled, this, [this](bool checked) {
        // The flag must be in the store before calculate(), which takes it from there and not from
        // the check box.
        store_.IncludeFuel = checked ? 1 : 0;
        calculate();
    });
    connect(includeMaintenance_, &QCheckBox::toggled, this, [this](bool checked) {
        store_.IncludeMaintenance = checked ? 1 : 0;
        calculate();
    });
    StoreSlotAmounts(this, amounts_, store_.slot(TravelSlotNumber));
    connect(period_, &NumberField::valueChanged, this, [this](double days) { store_.slot(TravelSlotNumber).Days = days; });

    // Each date's limit is set when its field is entered, since the other date may have changed in
    // the meantime. With an end date of 31 August, the start date can then go no later than that
    // day.
    connect(startDateField_, &DateField::focusEntered, this, [this] { startDateField_->setMaximum(endDate_); });
    connect(endDateField_, &DateField::focusEntered, this, [this] { endDateField_->setMinimum(startDate_); });
    connect(startDateField_, &DateField::valueChanged, this, [this](int serial) { startDate_ = serial; });
    connect(endDateField_, &DateField::valueChanged, this, [this](int serial) { endDate_ = serial; });
    connect(startDateField_, &DateField::outOfRange, this, &TravelAllowanceWindow::startDateOutOfRange);
    connect(endDateField_, &DateField::outOfRange, this, &TravelAllowanceWindow::endDateOutOfRange);
}

void TravelAllowanceWindow::nothingToPrint()
{
    // The shared store's result may be another calculator's: only a calculation that shows
    // figures here is printed.
    SayNothingPrinted(this, NothingPrintedWithoutDeemedInputs);
}

void TravelAllowanceWindow::printPanelOpened()
{
    printPanel()->printDirectlyButton()->setFocus();
}

// Prints the results held in the store together with what only the window knows, such as the
// dates. The braces are filled by position, so their order must follow the record they build.
void TravelAllowanceWindow::printRecord(ReportDestination destination)
{
    PrintCarAll1(year(), store_, {employeeName(), startDate_, endDate_, includeFuel_->isChecked(), includeMaintenance_->isChecked()},
                 destination, this, printedWorking());
}

// Goes by the stored answer, not by the option buttons, so the store must be up to date before
// this is called.
void TravelAllowanceWindow::applyMode()
{
    layOutMode(store_.slot(TravelSlotNumber).AccurateRecord == 1);
}

// Touches widgets only, not the store, which is why fixSizeForBothModes can try out either mode
// without changing the user's answer.
void TravelAllowanceWindow::layOutMode(bool actual)
{
    // Switching to actual costs leaves the vehicle value's state as it is; these three are only
    // ever enabled here.
    if (!actual) {
        vehicleValueLabel_->setEnabled(true);
        vehicleValueRand_->setEnabled(true);
        amounts_[VehicleValueIndex]->setEnabled(true);
    }
    periodLabel_->setEnabled(!actual);
    for (QLabel* label : costLabels_)
        label->setEnabled(actual);
    for (int i = FirstCostIndex; i < amounts_.size(); ++i)
        amounts_[i]->setEnabled(actual);
    periodCover_->setVisible(actual);
    // Both widgets occupy the same cell, so the cover must be brought to the front to hide the
    // period.
    if (actual)
        periodCover_->raise();
    // The casts give the list a single element type, without which the loop would not compile.
    for (QWidget* widget : {static_cast<QWidget*>(startDateField_), static_cast<QWidget*>(endDateField_),
                            static_cast<QWidget*>(startDateLabel_), static_cast<QWidget*>(endDateLabel_)})
        widget->setEnabled(!actual);
    // Hiding the panel alone would not do: the " (if kept)" label belongs to this list but stands
    // among the inputs.
    for (QLabel* label : deemedLabels_)
        label->setVisible(!actual);
    deemedSet_->setVisible(!actual);
    actualSet_->setVisible(actual);
}

bool TravelAllowanceWindow::calculate()
{
    // Works directly on the shared store, so its results stay there after the call.
    const TravelOutcome outcome = TravelSequence(year(), store_, startDate_, endDate_, freshWorking());
    // A refused entry ends here, with the figures from the previous calculation still on screen.
    if (!outcome.check.empty()) {
        Messages::Show(this, QMessageBox::Critical, QString::fromLatin1(SinglePaymentTitle), QString::fromStdString(outcome.check));
        return false;
    }
    const CalculatorDescription& described = TravelDescription();
    // Refreshed whatever the method, even when there turns out to be no result to show.
    ShowFigures(this, described, outcome.figures, InSet<FigureSet::Period>);
    // The deemed figures show 0 unless the deemed cost could be worked out, whatever the method.
    if (outcome.method == TravelFigures::Deemed)
        ShowFigures(this, described, outcome.figures, InSet<FigureSet::Deemed>);
    else if (!outcome.deemedInputs)
        ShowFigures(this, described, outcome.figures, InSet<FigureSet::Deemed>, [](NumberField* field, double) { field->setValue(0); });
    // With any other method the actual-cost fields keep their earlier values.
    if (outcome.method == TravelFigures::Actual)
        ShowFigures(this, described, outcome.figures, InSet<FigureSet::Actual>);
    return outcome.method != TravelFigures::None;
}

bool TravelAllowanceWindow::entriesReady()
{
    // The dates are day numbers, so they compare directly. Equal dates pass: a period may start
    // and end on the same day.
    if (endDate_ < startDate_) {
        endDateOutOfRange();
        return false;
    }
    return true;
}

void TravelAllowanceWindow::startDateOutOfRange()
{
    Messages::Show(this, QMessageBox::Critical, QString::fromLatin1(IncorrectDateTitle), QString::fromStdString(StartDateOutOfRangeText(year())));
    // A visible window sends the user back to the field to correct it. A hidden one cannot take
    // the focus, so the date falls back to the start of the tax year; endDateOutOfRange does the
    // same with the year's end.
    if (isVisible())
        startDateField_->setFocus();
    else
        startDateField_->setValue(year().YearStart);
}

void TravelAllowanceWindow::endDateOutOfRange()
{
    // The message quotes the start date as it stands in its field, because that is the lower limit
    // for the end date.
    Messages::Show(this, QMessageBox::Critical, QString::fromLatin1(IncorrectDateTitle),
                   QString::fromStdString(EndDateOutOfRangeText(year(), startDateField_->text().toStdString())));
    if (isVisible())
        endDateField_->setFocus();
    else
        endDateField_->setValue(year().YearEnd);
}

// The outcome of calculate() is ignored, so the window closes even when there are no figures or an
// entry was refused.
void TravelAllowanceWindow::closeEvent(QCloseEvent* event)
{
    // The store keeps the results of the inputs as they were left.
    calculate();
    QWidget::closeEvent(event);
}
