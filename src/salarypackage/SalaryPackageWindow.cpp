// SPDX-License-Identifier: GPL-3.0-or-later
#include "SalaryPackageWindow.h"

#include "PackageSequence.h"
#include "RaExplanation.h"
#include "RaPanel.h"
#include "SalaryPackageFigures.h"
#include "SalaryPackagePrint.h"
#include "SalaryPackageDescriptions.h"
#include "stores/SettingsStore.h"
#include "taxyear/TaxYear.h"
#include "widgets/AccessibleName.h"
#include "widgets/DefaultButton.h"
#include "widgets/DescribedField.h"
#include "widgets/EntryFields.h"
#include "widgets/Messages.h"
#include "widgets/Named.h"
#include "widgets/PanelPlacement.h"
#include "widgets/PrintPanel.h"
#include "widgets/SetupPanel.h"
#include "widgets/ShownFigures.h"
#include "widgets/WaitCursor.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <stdexcept>

namespace {

// Before the caption of each field in the cost column, for a screen reader.
const QString CostToCompany = QStringLiteral("Cost to company: ");

QString MembersMessage(const TaxYear& year)
{
    return QStringLiteral("Only a maximum of %1 are allowed i.e. Principal member & first beneficiary").arg(year.MedCapMainMaxMembers);
}

struct KindText {
    const char* name;
    const char* caption;
};

// Both members point at string literals, so the result can be kept freely. A new kind needs a case
// here, or its name and caption are null; isGrossUp() and period() also need it, since they take a
// kind they do not list as forward and annual.
KindText TextOf(SalaryPackageKind kind)
{
    switch (kind) {
    case SalaryPackageKind::TavrinMon: return {"frmTavrinMon", "Tavrin : Monthly Calculation"};
    case SalaryPackageKind::TavrinAnn: return {"frmTavrinAnn", "Tavrin : Annual Calculation"};
    case SalaryPackageKind::MorvelMon: return {"frmMorvelMon", "Morvel : Monthly Calculation"};
    case SalaryPackageKind::MorvelAnn: return {"frmMorvelAnn", "Morvel : Annual Calculation"};
    }
    return {};
}

// The medical scheme's monthly cap per member beside the member counts.
QString PerMemberNote(double monthlyCap)
{
    // A cap of 364 reads "(R364pm each)". The annual windows show the same monthly figure, as
    // addAmountRows passes the tax year's cap unscaled.
    return QStringLiteral("(R%1pm each)").arg(monthlyCap);
}

// The Setup panel of these windows: every stored rate, the funds' beside the statutory ones.
const SetupPanelKind PackageSetup{"setupPanel",
                                  QColor(255, 165, 0),
                                  {SetupField::PensionCont, SetupField::EmployerPenCont, SetupField::EmployeeUIF, SetupField::EmployerUIF,
                                   SetupField::UIFLimit, SetupField::SkillLevy, SetupField::ProvCont, SetupField::EmployerProvCont},
                                  SetupPanelKind::Buttons::Centred};

// Indexed("numOtherDet", 2) gives "numOtherDet(2)". The description and connectInputs look fields
// up by this exact form, so a change to it must be made in both.
QString Indexed(const char* name, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

}  // namespace

// The order matters. The fields and all three panels must exist before connectInputs, which
// searches for the fields by name and connects to the Setup and print panels. readSettings comes
// after that, because the stored rates get into values_ only through the connections made there.
SalaryPackageWindow::SalaryPackageWindow(SalaryPackageKind kind, QWidget* parent)
    : CalculatorWindow(QLatin1String(TextOf(kind).name), QLatin1String(TextOf(kind).caption), Border::Sizeable, parent), kind_(kind)
{
    setHourglassWhilePrinting(false);
    buildMainArea();
    setupPanel_ = new SetupPanel(PackageSetup, SalaryPackageDescription(isGrossUp(), period()), this);
    setupPanel_->hide();
    raPanel_ = new RaPanel(year(), this);
    raPanel_->hide();
    makePrintPanel({QStringLiteral("Frame1"), QStringLiteral("Taxpayer's name :(max50Chrs."), QStringLiteral("Text1"), false});
    connectInputs();
    readSettings();
    SetDefaultButton(this, calculateButton());
}

bool SalaryPackageWindow::isGrossUp() const
{
    return kind_ == SalaryPackageKind::TavrinMon || kind_ == SalaryPackageKind::TavrinAnn;
}

PackagePeriod SalaryPackageWindow::period() const
{
    return kind_ == SalaryPackageKind::TavrinMon || kind_ == SalaryPackageKind::MorvelMon ? PackagePeriod::Monthly : PackagePeriod::Annual;
}

// The main area's grid, filled a row at a time. Columns: 0 caption, 1 field, 2 note; 3 to 5 the
// cost column (its frame spans them).
struct SalaryPackageWindow::Rows {
    static constexpr int CostColumn = 4;
    static constexpr int LastCostRow = 20;

    // The frame covers grid rows 0 to 21 and columns 3 to 5. Row 0 leaves room for its title and
    // row 21 for its lower edge, which is why `row` starts at 1 and the cost fields end at
    // LastCostRow. It is added before any field, so that the cost fields sharing its cells lie on
    // top of it.
    Rows()
    {
        grid->setVerticalSpacing(3);
        auto* costFrame = new QGroupBox(QStringLiteral("Cost to company"));
        grid->addWidget(costFrame, 0, 3, LastCostRow + 2, 3);
        grid->setColumnMinimumWidth(3, 10);
        grid->setColumnMinimumWidth(5, 10);
        grid->setRowMinimumHeight(0, 16);
        grid->setRowMinimumHeight(LastCostRow + 1, 8);
    }

    // Returns the row added.
    int add(const QString& caption, QWidget* field, QWidget* costField = nullptr)
    {
        auto* label = new QLabel(caption);
        if (field) {
            // A mnemonic in the caption moves the focus to the main field. A row without a main
            // field, such as the skills levy, has no buddy even when it has a cost field.
            label->setBuddy(field);
            grid->addWidget(field, row, 1);
            NameField(field, caption);
        }
        grid->addWidget(label, row, 0);
        if (costField) {
            grid->addWidget(costField, row, CostColumn);
            NameField(costField, caption, CostToCompany);
        }
        // The value returned is the row just filled, before the step to the next, so a note or the
        // directive buttons can be put beside it.
        return row++;
    }

    void note(int atRow, const QString& noteText) { grid->addWidget(new QLabel(noteText), atRow, 2); }

    QGridLayout* grid = new QGridLayout;
    int row = 1;
};

// Fills the grid from the top down; each add...Rows method carries on at the row where the one
// before stopped. The calls therefore set the order on screen, and addOnceOffNote also needs
// amount_, which addAmountRows creates.
void SalaryPackageWindow::buildMainArea()
{
    const CalculatorDescription& described = SalaryPackageDescription(isGrossUp(), period());
    Rows rows;
    addAmountRows(rows, described);
    addRaRow(rows, described);
    addDeductionRows(rows, described);
    addOtherExpenseRows(rows, described);
    // The amounts take 10 rows, the R/A deduction 1, the deductions 4 and the other expenses 5
    // with their heading: 20 in all. Adding or removing a row means changing LastCostRow too, or
    // the frame no longer ends with the cost fields.
    Q_ASSERT(rows.row - 1 == Rows::LastCostRow);
    // Skips row 21, the frame's lower edge, so the totals stand below the frame in rows 22 and 23
    // and the once-off note in row 24.
    rows.row = Rows::LastCostRow + 2;
    addTotalRows(rows, described);
    addOnceOffNote(rows, described);

    settings_ = Named<QPushButton>(QStringLiteral("cmdSettings"), QStringLiteral("&Settings"));
    raExplained_ = Named<QPushButton>(QStringLiteral("cmdRAExpl"), QStringLiteral("&R/A Explained"));
    // An auto-default button in a dialog takes over the Enter key when it gets the focus; Enter is
    // meant for Calculate, which the constructor makes the default.
    for (QPushButton* button : {settings_, raExplained_})
        button->setAutoDefault(false);

    auto* layout = new QVBoxLayout(this);
    // This makes the window the parent of the widgets in the grid. connectInputs relies on it,
    // since findChild searches only the window's descendants.
    layout->addLayout(rows.grid);
    layout->addLayout(buttonRow({settings_, raExplained_}));
}

void SalaryPackageWindow::addAmountRows(Rows& rows, const CalculatorDescription& described)
{
    age_ = DescribedField(described, "numAge");
    rows.add(DescribedCaption(described, "numAge"), age_);
    amount_ = DescribedField<CentsField>(described, "numNetMonSalReq");
    // A gross-up window has no cost field for its amount, and amountCC_ must then be null:
    // Rows::add and the mirror in connectInputs both test for that and leave the field out.
    if (!isGrossUp())
        amountCC_ = DescribedResult(described, "numCCNetMonSalReq");
    rows.add(DescribedCaption(described, "numNetMonSalReq"), amount_, amountCC_);
    carValue_ = DescribedField<CentsField>(described, "numCompCar");
    carCostCC_ = DescribedField<CentsField>(described, "numCCCompCar");
    rows.add(DescribedCaption(described, "numCompCar"), carValue_, carCostCC_);
    travelAllowance_ = DescribedField<CentsField>(described, "numTravAll");
    travelAllowanceCC_ = DescribedResult(described, "numCCTravAll");
    rows.add(DescribedCaption(described, "numTravAll"), travelAllowance_, travelAllowanceCC_);
    medAidEmployee_ = DescribedField<CentsField>(described, "numMedAidCont");
    medAidEmployerCC_ = DescribedField<CentsField>(described, "numCCMedAidCont");
    rows.add(DescribedCaption(described, "numMedAidCont"), medAidEmployee_, medAidEmployerCC_);
    mainMembers_ = DescribedField(described, "numPMems");
    rows.note(rows.add(DescribedCaption(described, "numPMems"), mainMembers_), PerMemberNote(year().MedCapMain));
    extraMembers_ = DescribedField(described, "numAddBens");
    rows.note(rows.add(DescribedCaption(described, "numAddBens"), extraMembers_), PerMemberNote(year().MedCapExtra));
    otherFringe_ = DescribedField<CentsField>(described, "numOTaxFB");
    otherFringeCC_ = DescribedResult(described, "numCCOTaxFB");
    rows.add(DescribedCaption(described, "numOTaxFB"), otherFringe_, otherFringeCC_);
    // The result fields need no member of the class. calculate() fills them through ShowFigures,
    // which is given the window and the description; only results used elsewhere in the class are
    // kept.
    ResultField* pensionDeducted = DescribedResult(described, "numPenDeduct");
    ResultField* employerPensionCC = DescribedResult(described, "numCCPenDeduct");
    rows.add(DescribedFigureCaption(described, "numPenDeduct"), pensionDeducted, employerPensionCC);
    ResultField* providentDeducted = DescribedResult(described, "numProvFund");
    ResultField* employerProvidentCC = DescribedResult(described, "numCCProvFund");
    rows.add(DescribedFigureCaption(described, "numProvFund"), providentDeducted, employerProvidentCC);
}

void SalaryPackageWindow::addRaRow(Rows& rows, const CalculatorDescription& described)
{
    raDeduction_ = DescribedField<CentsField>(described, "numRADeduct");
    const int raRow = rows.add(DescribedCaption(described, "numRADeduct"), raDeduction_);
    directiveNo_ = Named<QRadioButton>(QStringLiteral("Option3(1)"), QStringLiteral("&No"));
    directiveYes_ = Named<QRadioButton>(QStringLiteral("Option3(0)"), QStringLiteral("&Yes"));
    auto* directive = new QHBoxLayout;
    directive->addWidget(directiveNo_);
    directive->addWidget(directiveYes_);
    rows.grid->addLayout(directive, raRow, 2);
    // The group makes the two options exclusive, so choosing &Yes unchecks &No. connectInputs can
    // therefore watch &No alone.
    auto* directiveGroup = new QButtonGroup(this);
    directiveGroup->addButton(directiveNo_);
    directiveGroup->addButton(directiveYes_);
    // This comes before the toggled signal is connected, so it does not reach values_. The two
    // agree all the same, because TaxDirective starts as false.
    directiveNo_->setChecked(true);
}

void SalaryPackageWindow::addDeductionRows(Rows& rows, const CalculatorDescription& described)
{
    medDeductions_ = DescribedField<CentsField>(described, "numMedDeduct");
    rows.add(DescribedCaption(described, "numMedDeduct"), medDeductions_);
    ResultField* uifEmployee = DescribedResult(described, "numUIFCont");
    ResultField* uifEmployerCC = DescribedResult(described, "numCCUIFCont");
    rows.add(DescribedFigureCaption(described, "numUIFCont"), uifEmployee, uifEmployerCC);
    ResultField* skillsLevyCC = DescribedResult(described, "numCCSkillLev");
    // The levy has a figure in the cost column only, hence no main field and a caption looked up
    // under the cost field's name.
    rows.add(DescribedFigureCaption(described, "numCCSkillLev"), nullptr, skillsLevyCC);
    ResultField* taxDeducted = DescribedResult(described, "numTaxDeduct");
    rows.add(DescribedFigureCaption(described, "numTaxDeduct"), taxDeducted);
}

void SalaryPackageWindow::addOtherExpenseRows(Rows& rows, const CalculatorDescription& described)
{
    rows.add(QStringLiteral("Other Expenses :"), nullptr);
    for (int i = 0; i < 4; ++i) {
        auto* description = DescribedField<TextField>(described, Indexed("txtOtherDet", i).toLatin1().constData());
        otherAmount_[i] = DescribedField<CentsField>(described, Indexed("numOtherDet", i).toLatin1().constData());
        // The cost column's copy of the expense takes what the expense takes.
        otherAmountCC_[i] = DescribedField<CentsField>(described, Indexed("numOtherDet", i).toLatin1().constData());
        // The copy is built from the expense's own description, so it needs a name of its own,
        // such as "numOtherDetCC(0)"; otherwise a search for "numOtherDet(0)" would have two
        // fields to choose from.
        otherAmountCC_[i]->setObjectName(Indexed("numOtherDetCC", i));
        // These rows bypass Rows::add because the caption column holds a text field instead of a
        // label. The loop therefore has to name the fields for screen readers and advance the row
        // itself.
        rows.grid->addWidget(description, rows.row, 0);
        rows.grid->addWidget(otherAmount_[i], rows.row, 1);
        rows.grid->addWidget(otherAmountCC_[i], rows.row, Rows::CostColumn);
        // Spoken names count from 1 and object names from 0: "numOtherDet(0)" is read out as
        // "Other expense 1".
        const QString expense = QStringLiteral("Other expense %1").arg(i + 1);
        NameField(description, expense + QStringLiteral(" details"));
        NameField(otherAmount_[i], expense);
        NameField(otherAmountCC_[i], expense, CostToCompany);
        ++rows.row;
    }
}

void SalaryPackageWindow::addTotalRows(Rows& rows, const CalculatorDescription& described)
{
    ResultField* grossSalary = DescribedResult(described, "numGrossSal");
    rows.add(DescribedFigureCaption(described, "numGrossSal"), grossSalary);
    ResultField* totalCost = DescribedResult(described, "numTotCostComp");
    rows.add(DescribedFigureCaption(described, "numTotCostComp"), totalCost);
}

void SalaryPackageWindow::addOnceOffNote(Rows& rows, const CalculatorDescription& described)
{
    onceOffBefore_ = new QLabel(QStringLiteral("(plus a \"once-off\" cost of R"));
    onceOff_ = DescribedResult(described, "numOnceOff");
    // Gives the figure the width of the main amount field, so amount_ must have been created by
    // now.
    onceOff_->setMinimumWidth(amount_->sizeHint().width());
    NameField(onceOff_, QStringLiteral("Once-off cost"));
    onceOffAfter_ = new QLabel(QStringLiteral("for the company car and this does not include fuel, maintenance etc)."));
    auto* onceOffLine = new QHBoxLayout;
    onceOffLine->addWidget(onceOffBefore_);
    onceOffLine->addWidget(onceOff_);
    onceOffLine->addWidget(onceOffAfter_);
    onceOffLine->addStretch();
    rows.grid->addLayout(onceOffLine, rows.row, 0, 1, 6);
    // The note's place is kept while it is hidden, so that its appearing squeezes no caption.
    for (QWidget* part : {static_cast<QWidget*>(onceOffBefore_), static_cast<QWidget*>(onceOff_), static_cast<QWidget*>(onceOffAfter_)}) {
        QSizePolicy policy = part->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        part->setSizePolicy(policy);
    }
    setOnceOffNoteVisible(false);
}

// Ties the fields to values_, so that a calculation never has to read the fields: each change is
// stored as it happens, whether typed or set by code. Anything that changes an input should go
// through its field, or the screen and values_ drift apart.
void SalaryPackageWindow::connectInputs()
{
    auto store = [this](NumberField* field, double SalaryPackageValues::*value) {
        connect(field, &NumberField::valueChanged, this, [this, value](double typed) { values_.*value = typed; });
    };
    // One way only, from the main column to the cost column, and skipped where the window has no
    // cost field. An overtyped cost figure never changes the main one.
    auto mirror = [this](NumberField* field, NumberField* shownIn) {
        if (shownIn)
            connect(field, &NumberField::valueChanged, shownIn, &NumberField::setValue);
    };
    // The cast drops any fraction: 64.9 is stored as 64.
    connect(age_, &NumberField::valueChanged, this, [this](double typed) { values_.Age = static_cast<std::int16_t>(typed); });
    store(amount_, isGrossUp() ? &SalaryPackageValues::NetRequired : &SalaryPackageValues::PackageAmount);
    mirror(amount_, amountCC_);
    mirror(travelAllowance_, travelAllowanceCC_);
    connect(mainMembers_, &NumberField::valueChanged, this, [this](double typed) { values_.MainMembers = static_cast<int>(typed); });
    connect(extraMembers_, &NumberField::valueChanged, this, [this](double typed) { values_.ExtraMembers = static_cast<int>(typed); });
    mirror(otherFringe_, otherFringeCC_);
    connect(directiveNo_, &QRadioButton::toggled, this, [this](bool no) { values_.TaxDirective = !no; });
    for (int i = 0; i < 4; ++i) {
        auto* description = findChild<TextField*>(Indexed("txtOtherDet", i));
        connect(description, &QLineEdit::textChanged, this, [this, i](const QString& typed) { values_.OtherText[i] = typed.toStdString(); });
        connect(otherAmount_[i], &NumberField::valueChanged, this, [this, i](double typed) {
            // The amount is stored before the total is brought up to date, as UpdateOtherTotal
            // adds up what values_ holds.
            values_.OtherAmount[i] = typed;
            UpdateOtherTotal(values_);
        });
        // Typing 500 as the expense puts 500 in the cost column. Overtyping that with 300 leaves
        // the expense at 500, but a later change of the expense to 600 puts 600 in both.
        mirror(otherAmount_[i], otherAmountCC_[i]);
        connect(otherAmountCC_[i], &NumberField::valueChanged, this, [this, i](double typed) { values_.OtherAmountCC[i] = typed; });
    }
    // The amounts and the Setup panel's rates, each into its member as typed.
    const CalculatorDescription& described = SalaryPackageDescription(isGrossUp(), period());
    for (const PackageAmountOrRateInput& input : PackageAmountAndRateInputs) {
        // The search goes through child widgets at every depth, so it also finds the rate fields
        // inside the Setup panel.
        auto* field = findChild<NumberField*>(QString::fromStdString(DescribedInput(described, input.name).objectName));
        // A name in the shared input table without a field here would leave that value at 0
        // unnoticed, so the window refuses to open instead.
        if (!field)
            throw std::logic_error(std::string(input.name) + " has no field in " + described.name);
        store(field, input.member);
    }

    connect(settings_, &QPushButton::clicked, this, &SalaryPackageWindow::showSetup);
    connect(raExplained_, &QPushButton::clicked, this, &SalaryPackageWindow::showRaExplained);
    connect(printPanel(), &PrintPanel::closed, this, [this] { setButtonsEnabled(true, true); });
    connect(setupPanel_->okButton(), &QPushButton::clicked, this, &SalaryPackageWindow::saveSetup);
    connect(setupPanel_, &SetupPanel::closeRequested, this, &SalaryPackageWindow::closeSetup);
}

// Creates rates_, which entriesReady, showSetup and saveSetup dereference without a check, then
// does the first reading. ClearWorkingValues may come after the reading because it leaves the
// rates as they are.
void SalaryPackageWindow::readSettings()
{
    // Each rate reaches values_ through its field's binding.
    rates_.emplace(AllSetupFields(), [this](const SetupRecord& record, const QString& failure, const QList<SetupFieldFault>& faults) {
        SetupRecord rates = record;
        for (SetupField setting : AllSetupFields())
            setupPanel_->field(setting)->setValue(SetupValue(rates, setting));
        setupPanel_->setReadFailure(failure, faults);
    });
    rates_->readOnOpening(QApplication::activeWindow());
    ClearWorkingValues(values_);
}

bool SalaryPackageWindow::entriesReady()
{
    return rates_->ready(this);
}

// Caps the member count, clears the previous results, runs the sequence and shows what it returns.
// The result says whether anything was calculated; a message alone does not decide it, as the two
// are handled separately.
bool SalaryPackageWindow::calculate()
{
    WaitCursor hourglass;
    if (values_.MainMembers > year().MedCapMainMaxMembers) {
        Messages::Show(this, QMessageBox::Information, Messages::ProgramTitle, MembersMessage(year()));
        // Setting the field also corrects values_.MainMembers through its connection, so the
        // sequence below works with the cap. With a maximum of 2, an entry of 5 brings up the
        // message and the calculation goes on with 2.
        mainMembers_->setValue(year().MedCapMainMaxMembers);
    }
    // The last run's results go: a run that finds nothing shows none of them.
    static constexpr NamedOutput cleared[] = {{"PensionDeducted", 0},   {"EmployerPension", 0}, {"ProvidentDeducted", 0},
                                              {"EmployerProvident", 0}, {"UifEmployee", 0},     {"UifEmployer", 0},
                                              {"SkillsLevy", 0},        {"TaxDeducted", 0},     {"GrossSal", 0},
                                              {"TotCostComp", 0},       {"OnceOff", 0}};
    const CalculatorDescription& described = SalaryPackageDescription(isGrossUp(), period());
    // Clearing comes before the sequence, so its figures are not wiped. The zero for OnceOff
    // matters beyond the screen, because printRecord reads that field.
    ShowFigures(this, described, cleared);
    setOnceOffNoteVisible(false);

    const PackageOutcome outcome = PackageSequence(year(), values_, period(), isGrossUp(), freshWorking());
    if (!outcome.message.empty())
        Messages::Show(this, QMessageBox::Critical, Messages::ProgramTitle, QString::fromStdString(outcome.message));
    ShowFigures(this, described, outcome.figures);
    setOnceOffNoteVisible(outcome.onceOffNoteShown);
    return outcome.calculated;
}

void SalaryPackageWindow::setOnceOffNoteVisible(bool visible)
{
    onceOffBefore_->setVisible(visible);
    onceOff_->setVisible(visible);
    onceOffAfter_->setVisible(visible);
}

// Print has its own flag because it stays usable while its panel is open, when the other buttons
// are off. The Setup panel turns everything off, and closing either panel turns everything on
// again.
void SalaryPackageWindow::setButtonsEnabled(bool enabled, bool printEnabled)
{
    for (QPushButton* button : {okButton(), calculateButton(), settings_, raExplained_})
        button->setEnabled(enabled);
    printButton()->setEnabled(printEnabled);
}

void SalaryPackageWindow::showSetup()
{
    setButtonsEnabled(false, false);
    // The rates are read again before keepShownRates, so that what closeSetup later puts back is
    // this fresh reading.
    rates_->reread();  // a store put right since shows its rates
    setupPanel_->keepShownRates();
    placePanel(setupPanel_);
    setupPanel_->focusFirstField();
}

void SalaryPackageWindow::saveSetup()
{
    // Clicking OK may find an entry still being edited. It has to be committed before the values
    // are collected below, and if that fails nothing is saved and the panel stays open.
    if (!EntryField::CommitFocused(this))
        return;
    QList<QPair<SetupField, double>> settings;
    for (SetupField setting : AllSetupFields())
        settings.append({setting, setupPanel_->field(setting)->value()});
    // When saving fails the buttons stay disabled, as the panel is still in use.
    if (!setupPanel_->save(settings, *rates_))
        return;
    setButtonsEnabled(true, true);
    // Handles waiting events first, so the window can repaint before the calculation holds it up.
    QCoreApplication::processEvents();
    // Recalculates at once, so the results on screen match the rates just saved.
    calculate();
}

// Leaves the panel without saving. The rates in values_ follow the fields as they are typed, so
// the fields must be put back and not merely hidden.
void SalaryPackageWindow::closeSetup()
{
    setupPanel_->putBack();
    setupPanel_->hide();
    setButtonsEnabled(true, true);
    // This must follow setButtonsEnabled, as a disabled button cannot take the focus.
    settings_->setFocus(Qt::OtherFocusReason);
}

void SalaryPackageWindow::showRaExplained()
{
    // The two lines are made anew at each click from values_ as it then stands, so the panel does
    // not keep figures from an earlier opening.
    raPanel_->setFigures(QString::fromStdString(RaLineA(year(), values_, period())), QString::fromStdString(RaLineC(year(), values_, period())));
    placePanel(raPanel_);
}

void SalaryPackageWindow::nothingToPrint()
{
    // Calculate calculated nothing: a gross-up that refused has said why, a run with no amount
    // to work on has not.
    if ((isGrossUp() ? values_.NetRequired : values_.PackageAmount) == 0)
        Messages::Show(this, QMessageBox::Information, Messages::ProgramTitle, NothingPrintedWithoutAmount(isGrossUp()));
}

void SalaryPackageWindow::printPanelOpened()
{
    // The panel's closed signal, connected in connectInputs, undoes this.
    setButtonsEnabled(false, true);
}

void SalaryPackageWindow::printRecord(ReportDestination destination)
{
    using Direction = SalaryPackagePrintValues::Direction;
    using Period = SalaryPackagePrintValues::Period;
    // The once-off cost is taken from its field because values_ has no member for it. calculate()
    // sets that field to 0 at the start of a run, so an earlier car's cost is not carried into a
    // new printout.
    SalPackPrint(year(),
                 SalaryPackagePrintValuesFrom(values_, isGrossUp() ? Direction::GrossUp : Direction::Forward,
                                              period() == PackagePeriod::Monthly ? Period::Monthly : Period::Annual, printPanel()->name(),
                                              onceOff_->value()),
                 destination, this, printedWorking());
}

void SalaryPackageWindow::placePanel(QWidget* panel)
{
    PlacePanel(panel, 0.5);
}

void SalaryPackageWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The Setup and R/A panels are not in the window's layout, so a resize does not move them by
    // itself. Hidden panels are skipped, since placePanel positions those two when they open; its
    // 0.5 and the one here should stay equal, or a panel jumps at the first resize.
    for (QWidget* panel : {static_cast<QWidget*>(setupPanel_), static_cast<QWidget*>(raPanel_), static_cast<QWidget*>(printPanel())})
        if (panel->isVisible())
            MovePanel(panel, 0.5);
}
