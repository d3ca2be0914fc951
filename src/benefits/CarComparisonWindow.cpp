// SPDX-License-Identifier: GPL-3.0-or-later
#include "CarComparisonWindow.h"

#include "BenefitDescriptions.h"
#include "BenefitPrint.h"
#include "BenefitSequences.h"
#include "SinglePayment.h"
#include "TravelSlotFields.h"
#include "TravelSlotRows.h"
#include "widgets/AccessibleName.h"
#include "widgets/ChildWindow.h"
#include "widgets/DescribedField.h"
#include "widgets/Messages.h"
#include "widgets/ShownFigures.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Puts the tax with a company car beside the tax with a travel allowance, in two halves built by
// the constructor. Typed inputs go straight from the field handlers into data_ and slot 3 of
// store_, so those records, not the fields, feed the calculation. Becoming active runs the path
// the other way: activated() copies records and figures into the fields, then calls calculate(),
// which shows its outcome through showFigures(). The flag showing_ tells the handlers of the
// typed-over figures which changes come from the window itself.
constexpr int ComparisonSlot = 3;

// The values are indexes into left_, where silgEdit1 to silgEdit7 are appended in number order, so
// silgEdit3 is CarValueField, index 2. Their order must follow the field numbers.
enum LeftField { TaxableIncomeField, PresentTaxField, CarValueField, FirstCarField, SecondCarField, TaxFirstField, TaxSecondField };

// silgEdit1 to silgEdit19: an input takes its limits from the comparison's description; a
// figure the window works out shows the description's decimals and may be typed over.
NumberField* AmountField(int number)
{
    const std::string name = "silgEdit" + std::to_string(number);
    // The description decides the kind of field: a name listed among its inputs gives an input,
    // and a name not listed there gives a figure.
    if (FindInputByObjectName(CarComparisonDescription().inputs, name))
        return DescribedField(CarComparisonDescription(), name.c_str());
    return DescribedTypableFigure(CarComparisonDescription(), name.c_str(), Limits::WholeRandMaximum);
}

// The comparison's caption for the figure the field shows.
QString FigureCaption(const NumberField* field)
{
    // The temporary from toLatin1() lives until the end of this full expression, so the pointer is
    // valid for the duration of the call.
    return DescribedFigureCaption(CarComparisonDescription(), field->objectName().toLatin1().constData());
}

QLabel* Heading(const QString& text)
{
    // The label has no parent yet; the layout it is added to hands it to the widget it lays out.
    auto* label = new QLabel(text);
    QFont font = label->font();
    font.setUnderline(true);
    label->setFont(font);
    return label;
}

// Caption in column 0, rand sign in column 1, field in column 2. Without a rand sign column 1
// stays empty, so the fields still line up.
void AddAmountRow(QGridLayout* grid, int row, const QString& caption, bool rand, NumberField* field)
{
    auto* label = new QLabel(caption);
    label->setBuddy(field);
    NameField(field, caption);
    grid->addWidget(label, row, 0);
    if (rand)
        grid->addWidget(new QLabel(QStringLiteral("R")), row, 1);
    grid->addWidget(field, row, 2);
}

}  // namespace

CarComparisonWindow::CarComparisonWindow(ComparisonData& data, TravelStore& store, QWidget* parent)
    : BenefitWindow(QStringLiteral("frmCarComparison"), QStringLiteral("Car Comparison"), Border::WithoutMinimise, "Text2", parent),
      data_(data), store_(store)
{
    // The constructor only builds the window; filling the fields and calculating wait until it
    // becomes active.
    OnActivated(this, [this] { activated(); });

    auto* halves = new QHBoxLayout;
    halves->addWidget(buildCompanyCarHalf(), 0, Qt::AlignTop);
    auto* rule = new QFrame;
    rule->setFrameShape(QFrame::VLine);
    halves->addWidget(rule);
    halves->addWidget(buildTravelHalf(), 0, Qt::AlignTop);

    QHBoxLayout* buttons = buttonRow();
    // A stretch at each end of the row keeps the buttons centred.
    buttons->insertStretch(0);
    buttons->addStretch();

    auto* main = new QVBoxLayout(this);
    main->addLayout(halves);
    main->addLayout(buttons);

    // Must come after both halves are built, since it connects the fields and radio buttons they
    // create.
    connectInputs();
    setFixedSize(sizeHint());
}

QWidget* CarComparisonWindow::buildCompanyCarHalf()
{
    auto* half = new QWidget;
    auto* grid = new QGridLayout(half);
    grid->setContentsMargins(0, 0, 0, 0);
    // All seven fields are created before the first row is laid out, because the rows below pick
    // them by LeftField index.
    for (int number = 1; number <= 7; ++number)
        left_.append(AmountField(number));
    int row = 0;
    AddAmountRow(grid, row++, DescribedCaption(CarComparisonDescription(), "silgEdit1"), true, left_[TaxableIncomeField]);
    AddAmountRow(grid, row++, FigureCaption(left_[PresentTaxField]), true, left_[PresentTaxField]);
    grid->addWidget(Heading(QStringLiteral("Use of Company car")), row++, 0, 1, 3);
    AddAmountRow(grid, row++, DescribedCaption(CarComparisonDescription(), "silgEdit3"), true, left_[CarValueField]);
    AddAmountRow(grid, row++, FigureCaption(left_[FirstCarField]), true, left_[FirstCarField]);
    AddAmountRow(grid, row++, FigureCaption(left_[SecondCarField]), true, left_[SecondCarField]);
    grid->addWidget(new QLabel(QStringLiteral("Assuming fuel and \nmaintenance paid\nby employer.")), row++, 0, 1, 3);
    AddAmountRow(grid, row++, FigureCaption(left_[TaxFirstField]), true, left_[TaxFirstField]);
    AddAmountRow(grid, row++, FigureCaption(left_[TaxSecondField]), true, left_[TaxSecondField]);
    return half;
}

QWidget* CarComparisonWindow::buildTravelHalf()
{
    auto* half = new QWidget;
    auto* grid = new QGridLayout(half);
    grid->setContentsMargins(0, 0, 0, 0);
    int row = 0;
    grid->addWidget(Heading(QStringLiteral("Travel Allowance")), row++, 0, 1, 4);

    // Sets noRecord_ and yesRecord_, which connectInputs() and activated() rely on.
    QWidget* options = AccurateRecordOptions(noRecord_, yesRecord_);
    grid->addWidget(new QLabel(QStringLiteral("Accurate record kept (Y/N)")), row, 0);
    grid->addWidget(options, row++, 1, 1, 3);

    // Row i of TravelSlotRows belongs to silgEdit(8 + i), so i = 0 is silgEdit8 and i = 10 is
    // silgEdit18. activated() pairs travel_ and TravelSlotRows by the same index, so the order of
    // the table and the field numbers must stay in step.
    for (int i = 0; i < int(std::size(TravelSlotRows)); ++i) {
        travel_.append(AmountField(8 + i));
        AddAmountRow(grid, row, DescribedCaption(CarComparisonDescription(), travel_[i]->objectName().toLatin1().constData()),
                     TravelSlotRows[i].rand, travel_[i]);
        // The remark takes column 3, which is why the heading above spans four columns here and
        // three in the other half.
        if (i == BusinessKmIndex)
            grid->addWidget(new QLabel(QStringLiteral(" (if kept)")), row, 3);
        ++row;
    }
    taxWithAllowance_ = AmountField(19);
    AddAmountRow(grid, row++, FigureCaption(taxWithAllowance_), true, taxWithAllowance_);
    return half;
}

void CarComparisonWindow::connectInputs()
{
    connect(left_[TaxableIncomeField], &NumberField::valueChanged, this, [this](double v) { data_.TaxableIncome = v; });
    connect(left_[CarValueField], &NumberField::valueChanged, this, [this](double v) { data_.CarValue = v; });
    // What the user types into a figure stands until the next calculation.
    const std::pair<LeftField, double ComparisonFigures::*> typedFigures[] = {{PresentTaxField, &ComparisonFigures::PresentTax},
                                                                              {FirstCarField, &ComparisonFigures::TaxableFirstCar},
                                                                              {SecondCarField, &ComparisonFigures::TaxableSecondCar}};
    // Only these three figures are taken over from typing; the tax fields silgEdit6, silgEdit7 and
    // silgEdit19 get no handler here, so typing in them leaves figures_ as it was.
    for (const auto& [field, figure] : typedFigures) {
        // Without the check on showing_, each figure the window displays would be written back
        // into figures_ as if the user had typed it.
        connect(left_[field], &NumberField::valueChanged, this, [this, figure](double v) {
            if (!showing_)
                figures_.*figure = v;
        });
    }
    StoreSlotAmounts(this, travel_, store_.slot(ComparisonSlot));
    // A change of choice toggles both buttons, one off and one on. Acting only on the one switched
    // on stores the choice once.
    connect(noRecord_, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            store_.slot(ComparisonSlot).AccurateRecord = 0;
    });
    connect(yesRecord_, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            store_.slot(ComparisonSlot).AccurateRecord = 1;
    });
}

void CarComparisonWindow::nothingToPrint()
{
    SayNothingPrinted(this, NothingPrintedWithoutTaxableIncome);
}

void CarComparisonWindow::printRecord(ReportDestination destination)
{
    // Prints from the records and the unrounded figures_, not from the text in the fields.
    CarComparisonPrint(year(), data_, store_, figures_, employeeName(), destination, this, printedWorking());
}

void CarComparisonWindow::activated()
{
    // Inputs go in before calculate() runs at the end. A changed value also fires its handler,
    // which writes it back to the same member of data_.
    left_[TaxableIncomeField]->setValue(data_.TaxableIncome);
    left_[CarValueField]->setValue(data_.CarValue);
    // The figures as they stand (typed over, perhaps), until the calculation replaces them.
    showFigures(NamedComparisonFigures(figures_, store_.Result.DeductionClaim), [this](std::string_view objectName) {
        // A string_view need not end in a null character, so its length is passed along.
        const QString name = QString::fromLatin1(objectName.data(), static_cast<qsizetype>(objectName.size()));
        // Limits this pass to the three figures that typing can change; the tax fields keep what
        // they show until a calculation succeeds.
        return name == left_[PresentTaxField]->objectName() || name == left_[FirstCarField]->objectName()
               || name == left_[SecondCarField]->objectName();
    });
    // Only a stored 1 selects the yes button; a 0 or anything else selects no.
    const TravelSlot& slot = store_.slot(ComparisonSlot);
    (slot.AccurateRecord == 1 ? yesRecord_ : noRecord_)->setChecked(true);
    for (int i = 0; i < travel_.size(); ++i)
        travel_[i]->setValue(slot.*TravelSlotRows[i].member);
    // The result is ignored: when nothing is calculated, the fields simply keep what was filled in
    // above.
    calculate();
}

bool CarComparisonWindow::calculate()
{
    const BenefitOutcome outcome = CarComparisonSequence(year(), data_, store_, figures_, freshWorking());
    // Only a failed check is reported here. A failure without a check text returns false with no
    // message from this method, and in both cases the fields keep their earlier figures.
    if (!outcome.check.empty())
        Messages::Show(this, QMessageBox::Critical, QString::fromLatin1(SinglePaymentTitle), QString::fromStdString(outcome.check));
    if (!outcome.check.empty() || !outcome.failure.empty())
        return false;
    // Shown in whole rand; the figures themselves stay unrounded.
    showFigures(outcome.figures);
    return true;
}

void CarComparisonWindow::showFigures(const std::vector<NamedOutput>& figures, const std::function<bool(std::string_view)>& shows)
{
    ShowFigures(this, CarComparisonDescription(), figures, shows, [this](NumberField* field, double value) {
        // The handlers run inside setValue(), so raising the flag just around that call covers
        // them, and typing afterwards counts as the user's again.
        showing_ = true;
        field->setValue(value);
        showing_ = false;
    });
}
