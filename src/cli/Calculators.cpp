#include "Calculators.h"

#include "benefits/CarComparison.h"
#include "benefits/CompanyCar.h"
#include "benefits/CompanyHouse.h"
#include "benefits/ShownBenefitFigures.h"
#include "benefits/SinglePayment.h"
#include "benefits/TravelEngine.h"
#include "payperiod/AnnualTax.h"
#include "payperiod/MonthlyTax.h"
#include "payperiod/PayPeriodChecks.h"
#include "payperiod/ShownPayPeriodFigures.h"
#include "payperiod/WeeklyDailyTax.h"
#include "salarypackage/Forward.h"
#include "salarypackage/GrossUp.h"
#include "salarypackage/PackageTotals.h"
#include "salarypackage/ShownPackageFigures.h"
#include "taxyear/DaySerial.h"
#include "taxyear/TaxYear.h"

#include <algorithm>
#include <cstdint>

namespace {

InputRule Rule(std::string name, InputKind kind, double minimum, double maximum, int decimals, double defaultValue = 0,
               bool fromSettings = false, std::string meaning = {})
{
    InputRule rule;
    rule.name = std::move(name);
    rule.kind = kind;
    rule.minimum = minimum;
    rule.maximum = maximum;
    rule.decimals = decimals;
    rule.defaultValue = defaultValue;
    rule.fromSettings = fromSettings;
    rule.meaning = std::move(meaning);
    return rule;
}

// The field kinds of the windows, with their limits.
InputRule WholeRand(std::string name, double maximum = 99999999)
{
    return Rule(std::move(name), InputKind::Number, 0, maximum, 0);
}
InputRule Cents(std::string name, double maximum = 9999999.99)
{
    return Rule(std::move(name), InputKind::Number, 0, maximum, 2);
}
InputRule Count(std::string name, double maximum, double defaultValue = 0)
{
    return Rule(std::move(name), InputKind::Number, 0, maximum, 0, defaultValue);
}
InputRule Choice(std::string name, double first, double second, double defaultValue, std::string meaning)
{
    return Rule(std::move(name), InputKind::Number, first, second, 0, defaultValue, false, std::move(meaning));
}
InputRule Age(std::string name = "Age")
{
    return Count(std::move(name), 999);
}
InputRule Date(std::string name, int defaultSerial)
{
    return Rule(std::move(name), InputKind::Date, TaxYear::YearStart, TaxYear::YearEnd, 0, double(defaultSerial));
}
InputRule Rate(std::string name)
{
    return Rule(std::move(name), InputKind::Number, 0, 100, 3, 0, true);
}
InputRule Text(std::string name, int maxLength, std::string meaning)
{
    InputRule rule = Rule(std::move(name), InputKind::Text, 0, 0, 0, 0, false, std::move(meaning));
    rule.maxLength = maxLength;
    return rule;
}
InputRule UifLimit()
{
    return Rule("UifMonthlyLimit", InputKind::Number, 0, 999999, 0, 0, true);
}

std::vector<OutputRule> Outputs(std::initializer_list<const char*> names, int decimals = 2)
{
    std::vector<OutputRule> outputs;
    for (const char* name : names)
        outputs.push_back({name, decimals});
    return outputs;
}

// ---- Salary package ----------------------------------------------------------------------

constexpr double MoneyMaximum = 99999999.99;

std::vector<InputRule> PackageInputs(bool grossUp)
{
    std::vector<InputRule> inputs{Age(),
                                  Cents(grossUp ? "NetRequired" : "PackageAmount", MoneyMaximum),
                                  Cents("CarValue", MoneyMaximum),
                                  Cents("CarCostCC", MoneyMaximum),
                                  Cents("TravelAllowance", MoneyMaximum),
                                  Cents("MedAidEmployee", MoneyMaximum),
                                  Cents("MedAidEmployer", MoneyMaximum),
                                  Count("MainMembers", TaxYear::MedCapMainMaxMembers),
                                  Count("ExtraMembers", 99),
                                  Cents("OtherFringe", MoneyMaximum),
                                  Cents("RaDeduction", MoneyMaximum),
                                  Cents("MedDeductions", MoneyMaximum),
                                  Rule("Directive", InputKind::Directive, 0, 0, 0, 0, false, "y: a tax directive for the R/A deduction")};
    for (int i = 0; i < 4; ++i)
        inputs.push_back(Cents("OtherAmount" + std::to_string(i), MoneyMaximum));
    for (int i = 0; i < 4; ++i)
        inputs.push_back(Text("OtherName" + std::to_string(i), 255, "the printout's description of OtherAmount" + std::to_string(i)));
    for (const char* rate : {"PensionRate", "EmployerPensionRate", "ProvidentRate", "EmployerProvidentRate", "EmployeeUifRate",
                             "EmployerUifRate", "SkillsLevyRate"})
        inputs.push_back(Rate(rate));
    inputs.push_back(UifLimit());
    return inputs;
}

std::vector<OutputRule> PackageOutputs(bool grossUp)
{
    // The R/A and medical deductions as the calculation used them: named apart from the inputs,
    // so that no two columns of a batch's output share a name.
    std::vector<OutputRule> outputs = Outputs({"PensionDeducted", "EmployerPension", "ProvidentDeducted", "EmployerProvident",
                                               "RaDeductionAllowed", "UifEmployee", "UifEmployer", "SkillsLevy", "TaxDeducted",
                                               "MedDeductionsUsed", "MedExcess", "TaxFreeMed", "LimitA", "LimitC"});
    outputs.push_back({"CalcFailed", 0});
    if (grossUp)
        outputs.push_back({"GrossSearch", 2});
    for (const char* name : {"GrossSal", "TotCostComp", "OnceOff"})
        outputs.push_back({name, 2});
    return outputs;
}

CalculatorOutcome RunPackage(const CalculatorArgs& a, bool grossUp, PackagePeriod period)
{
    SalaryPackageValues v;
    v.Age = static_cast<std::int16_t>(a("Age"));
    (grossUp ? v.NetRequired : v.PackageAmount) = a(grossUp ? "NetRequired" : "PackageAmount");
    v.CarValue = a("CarValue");
    v.CarCostCC = a("CarCostCC");
    v.TravelAllowance = a("TravelAllowance");
    v.MedAidEmployee = a("MedAidEmployee");
    v.MedAidEmployer = a("MedAidEmployer");
    v.MainMembers = static_cast<int>(a("MainMembers"));
    v.ExtraMembers = static_cast<int>(a("ExtraMembers"));
    v.OtherFringe = a("OtherFringe");
    v.RaDeduction = a("RaDeduction");
    v.MedDeductions = a("MedDeductions");
    v.Directive = a("Directive") == 1 ? 'y' : 'n';
    static const char* const otherNames[] = {"OtherAmount0", "OtherAmount1", "OtherAmount2", "OtherAmount3"};
    static const char* const otherTexts[] = {"OtherName0", "OtherName1", "OtherName2", "OtherName3"};
    for (std::size_t i = 0; i < 4; ++i) {
        v.OtherText[i] = a.text(otherTexts[i]);
        v.OtherAmount[i] = a(otherNames[i]);
        v.OtherAmountCC[i] = v.OtherAmount[i];
    }
    UpdateOtherTotal(v);
    v.PensionRate = a("PensionRate");
    v.EmployerPensionRate = a("EmployerPensionRate");
    v.ProvidentRate = a("ProvidentRate");
    v.EmployerProvidentRate = a("EmployerProvidentRate");
    v.EmployeeUifRate = a("EmployeeUifRate");
    v.EmployerUifRate = a("EmployerUifRate");
    v.SkillsLevyRate = a("SkillsLevyRate");
    v.UifMonthlyLimit = a("UifMonthlyLimit");

    CalculatorOutcome outcome;
    if (grossUp)
        outcome.failure = GrossUpMessage(CalcGrossUp(v, period));
    else
        CalcForward(v, period);
    if (v.CalcFailed && outcome.failure.empty())
        outcome.failure = NothingToCalculateText(grossUp);
    const bool onceOff = CompleteTotals(v, period, grossUp) == OnceOffNote::Shown;

    const ShownPackageFigures shown = ShowPackageFigures(v, onceOff ? v.CarValue : 0.0);
    outcome.outputs = {shown.PensionDeducted, shown.EmployerPension, shown.ProvidentDeducted, shown.EmployerProvident,
                       shown.RaDeduction,     shown.UifEmployee,     shown.UifEmployer,       shown.SkillsLevy,
                       shown.TaxDeducted,     shown.MedDeductions,   v.MedExcess,             shown.TaxFreeMed,
                       v.LimitA,              v.LimitC,              v.CalcFailed ? 1.0 : 0.0};
    if (grossUp)
        outcome.outputs.push_back(v.GrossSearch);
    outcome.outputs.insert(outcome.outputs.end(), {shown.GrossSalary, shown.TotalCostToCompany, shown.OnceOff});
    outcome.values = PackageState{v, period, grossUp, onceOff};
    return outcome;
}

Calculator PackageCalculator(std::string name, bool grossUp, PackagePeriod period, std::string summary)
{
    return {std::move(name), std::move(summary), PackageInputs(grossUp), PackageOutputs(grossUp),
            [grossUp, period](const CalculatorArgs& a) { return RunPackage(a, grossUp, period); }};
}

// ---- Pay periods -------------------------------------------------------------------------

// The pay-period inputs: the annual and monthly windows take whole rand throughout; the
// weekly and daily windows take cents for the pay and whole rand for the deductions.
std::vector<InputRule> PayInputs(bool cents)
{
    auto pay = [cents](const char* name) { return cents ? Cents(name) : WholeRand(name); };
    return {Age(),
            pay("Salary"),
            pay("Commissions"),
            pay("Bonus"),
            pay("TravelAllowance"),
            WholeRand("MedicalAid"),
            WholeRand("Pension"),
            WholeRand("RetirementAnnuity")};
}

std::vector<InputRule> WithRates(std::vector<InputRule> inputs)
{
    for (const char* rate : {"EmployeeUifRate", "EmployerUifRate", "SkillsLevyRate"})
        inputs.push_back(Rate(rate));
    inputs.push_back(UifLimit());
    return inputs;
}

PayPeriodInputs PayIn(const CalculatorArgs& a)
{
    PayPeriodInputs in;
    in.Age = static_cast<std::int16_t>(a("Age"));
    in.Salary = a("Salary");
    in.Commissions = a("Commissions");
    in.Bonus = a("Bonus");
    in.TravelAllowance = a("TravelAllowance");
    in.Medical = a("MedicalAid");
    in.Pension = a("Pension");
    in.RetirementAnnuity = a("RetirementAnnuity");
    return in;
}

PayPeriodSettings PayRates(const CalculatorArgs& a)
{
    return {a("EmployeeUifRate"), a("EmployerUifRate"), a("SkillsLevyRate"), a("UifMonthlyLimit")};
}

std::vector<double> TaxAndContributions(const ShownPeriodFigures& shown)
{
    return {shown.Tax, shown.EmployeeUif, shown.EmployerUif, shown.SkillsLevy};
}

Calculator Annual()
{
    std::vector<InputRule> inputs = PayInputs(false);
    inputs.push_back(Date("StartDate", TaxYear::YearStart));
    inputs.push_back(Date("EndDate", TaxYear::YearEnd));
    return {"annual", "SITE and PAYE for a period of the tax year", inputs, Outputs({"SITE", "PAYE", "Total"}),
            [](const CalculatorArgs& a) {
                AnnualValues v;
                v.In = PayIn(a);
                v.StartDate = static_cast<int>(a("StartDate"));
                v.EndDate = static_cast<int>(a("EndDate"));
                CalcAnnualTax(v);
                const ShownAnnualFigures shown = ShowAnnualFigures(v);
                return CalculatorOutcome{{shown.Site, shown.Paye, shown.Total}, {}, {}, v};
            }};
}

Calculator Monthly()
{
    std::vector<InputRule> inputs = PayInputs(false);
    inputs.push_back(Date("StartDate", TaxYear::YearStart));
    inputs.push_back(Date("EndDate", TaxYear::YearStart + 30));
    std::vector<OutputRule> outputs = Outputs({"Tax", "TravelTaxable", "UifEmployee", "UifEmployer", "Sdl"});
    outputs[1].decimals = 0;
    return {"monthly", "employees' tax on a month's pay", WithRates(inputs), outputs, [](const CalculatorArgs& a) {
                MonthlyValues v;
                v.In = PayIn(a);
                v.StartDate = static_cast<int>(a("StartDate"));
                v.EndDate = static_cast<int>(a("EndDate"));
                v.Settings = PayRates(a);
                if (const auto failure = CheckMonthlyDates(v.StartDate, v.EndDate))
                    return CalculatorOutcome{{}, failure->text, {}, {}};
                CalcMonthlyTax(v);
                CalcUifSdl(v);
                const ShownPeriodFigures shown = ShowMonthlyFigures(v);
                return CalculatorOutcome{
                    {shown.Tax, shown.TaxableTravelWholeRand, shown.EmployeeUif, shown.EmployerUif, shown.SkillsLevy}, {}, {}, v};
            }};
}

Calculator Weekly()
{
    std::vector<InputRule> inputs = PayInputs(true);
    inputs.push_back(Count("NormalWorkWeek", 7, 7));
    inputs.push_back(Count("ThisWorkWeek", 7, 7));
    return {"weekly", "employees' tax on a week's pay", WithRates(inputs), Outputs({"Tax", "UifEmployee", "UifEmployer", "Sdl"}),
            [](const CalculatorArgs& a) {
                WeeklyValues v;
                v.In = PayIn(a);
                v.NormalWorkWeek = a("NormalWorkWeek");
                v.ThisWorkWeek = a("ThisWorkWeek");
                v.Settings = PayRates(a);
                if (const auto failure = CheckWorkDays(v.NormalWorkWeek, v.ThisWorkWeek))
                    return CalculatorOutcome{{}, failure->text, {}, {}};
                CalcWeeklyTax(v);
                CalcUifSdl(v);
                return CalculatorOutcome{TaxAndContributions(ShowWeeklyFigures(v)), {}, {}, v};
            }};
}

Calculator Daily()
{
    return {"daily", "employees' tax on a day's pay", WithRates(PayInputs(true)), Outputs({"Tax", "UifEmployee", "UifEmployer", "Sdl"}),
            [](const CalculatorArgs& a) {
                DailyValues v;
                v.In = PayIn(a);
                v.Settings = PayRates(a);
                CalcDailyTax(v);
                CalcUifSdl(v);
                return CalculatorOutcome{TaxAndContributions(ShowDailyFigures(v)), {}, {}, v};
            }};
}

// ---- Vehicles and housing ----------------------------------------------------------------

constexpr double TravelAmountMaximum = 9999999;

std::vector<InputRule> TravelSlotInputs(double maximum)
{
    std::vector<InputRule> inputs;
    for (const char* name : {"VehicleValue", "Allowance", "CloseKm", "OpenKm", "BusinessKm", "FuelOil", "RepairsMaintenance",
                             "InsuranceLicence", "OtherExpenses", "WearAndTear", "LeasePayments"})
        inputs.push_back(WholeRand(name, maximum));
    inputs.push_back(Choice("AccurateRecord", 0, 1, 0, "1: an accurate record of kilometres kept, actual costs"));
    inputs.push_back(Choice("IncludeFuel", 0, 1, 1, "1: fuel costs included"));
    inputs.push_back(Choice("IncludeMaintenance", 0, 1, 1, "1: maintenance costs included"));
    return inputs;
}

// Reads the slot's inputs into slot `number` of a fresh store; the single payment rule as the
// windows keep it.
std::string FillTravelStore(const CalculatorArgs& a, TravelStore& store, int number)
{
    TravelSlot& slot = store.slot(number);
    slot.VehicleValue = a("VehicleValue");
    slot.Allowance = a("Allowance");
    slot.CloseKm = a("CloseKm");
    slot.OpenKm = a("OpenKm");
    slot.BusinessKm = a("BusinessKm");
    slot.FuelOil = a("FuelOil");
    slot.RepairsMaintenance = a("RepairsMaintenance");
    slot.InsuranceLicence = a("InsuranceLicence");
    slot.OtherExpenses = a("OtherExpenses");
    slot.WearAndTear = a("WearAndTear");
    slot.LeasePayments = a("LeasePayments");
    slot.AccurateRecord = static_cast<std::int16_t>(a("AccurateRecord"));
    store.IncludeFuel = static_cast<std::int16_t>(a("IncludeFuel"));
    store.IncludeMaintenance = static_cast<std::int16_t>(a("IncludeMaintenance"));
    return IsSecondPayment(slot.LeasePayments, slot.WearAndTear) ? SinglePaymentText : std::string();
}

constexpr int TravelWindowSlot = 1;

Calculator Travel()
{
    std::vector<InputRule> inputs = TravelSlotInputs(TravelAmountMaximum);
    inputs.push_back(Text("CarName", 25, "the printout's \"Car :\""));
    inputs.push_back(Date("StartDate", TaxYear::YearStart));
    inputs.push_back(Date("EndDate", TaxYear::YearEnd));
    std::vector<OutputRule> outputs = Outputs({"Days", "BusinessDistance", "PrivateDistance", "TotalDistance", "TotalCosts",
                                               "PrivateUse", "DeductionClaim", "FixedCost", "FixedCostPerKm", "FuelRate",
                                               "MaintenanceRate", "TotalRate"});
    outputs[0].decimals = 0;
    return {"travel", "the deduction against a travel allowance", inputs, outputs, [](const CalculatorArgs& a) {
                TravelStore store;
                CalculatorOutcome outcome;
                outcome.checkMessage = FillTravelStore(a, store, TravelWindowSlot);
                if (!outcome.checkMessage.empty())
                    return outcome;
                store.CarName = a.text("CarName");
                TravelSlot& slot = store.slot(TravelWindowSlot);
                slot.Days = a("EndDate") - a("StartDate") + 1;
                const ShownTravelFigures shown = ShowTravelFigures(store);
                if (shown.Method == TravelFigures::None) {
                    // The window shows zeros; printing them as results would claim a calculation.
                    outcome.failure = "The deemed cost needs VehicleValue and BusinessKm: the travel window shows no figures without them.";
                    return outcome;
                }
                outcome.outputs = {slot.Days,          shown.BusinessDistance, shown.PrivateDistance, shown.TotalDistance,
                                   shown.TotalCosts,   shown.PrivateUse,       shown.DeductionClaim,  shown.FixedCost,
                                   shown.FixedCostPerKm, shown.FuelRate,       shown.MaintenanceRate, shown.TotalRate};
                outcome.values = TravelState{store, static_cast<int>(a("StartDate")), static_cast<int>(a("EndDate"))};
                return outcome;
            }};
}

Calculator Comparison()
{
    std::vector<InputRule> inputs{WholeRand("TaxableIncome"), WholeRand("CarValue")};
    for (InputRule& rule : TravelSlotInputs(99999999))
        inputs.push_back(rule);
    return {"car-comparison",
            "a company car beside a travel allowance",
            inputs,
            Outputs({"PresentTax", "TaxableFirstCar", "TaxableSecondCar", "TaxFirstCar", "TaxSecondCar", "DeductionClaim",
                     "TaxWithAllowance"}),
            [](const CalculatorArgs& a) {
                constexpr int ComparisonSlot = 3;
                TravelStore store;
                CalculatorOutcome outcome;
                outcome.checkMessage = FillTravelStore(a, store, ComparisonSlot);
                if (!outcome.checkMessage.empty())
                    return outcome;
                const ComparisonData data{a("TaxableIncome"), a("CarValue")};
                if (data.TaxableIncome == 0) {
                    outcome.failure = "No TaxableIncome: the car comparison shows no figures without it.";
                    return outcome;
                }
                ComparisonFigures f;
                CalcCarComparison(data, store, f);
                const ShownComparisonFigures shown = ShowComparisonFigures(f, store.Result.DeductionClaim);
                outcome.outputs = {shown.PresentTax,  shown.TaxableFirstCar, shown.TaxableSecondCar, shown.TaxFirstCar,
                                   shown.TaxSecondCar, shown.DeductionClaim,  shown.TaxWithAllowance};
                outcome.values = ComparisonState{data, store, f};
                return outcome;
            }};
}

Calculator CompanyCar()
{
    return {"company-car",
            "the taxable value of an employer's car",
            {WholeRand("CarValue", 9999999), Choice("FuelPaidBy", 1, 2, 1, "1 employer, 2 employee"), Choice("MaintenancePaidBy", 1, 2, 1, "1 employer, 2 employee"),
             Count("MonthsOfUse", 12)},
            Outputs({"TaxableFirstCar", "TaxableSecondCar"}, 0),
            [](const CalculatorArgs& a) {
                CompanyCarData data;
                data.CarValue = a("CarValue");
                data.FuelPaidBy = a("FuelPaidBy");
                data.MaintenancePaidBy = a("MaintenancePaidBy");
                data.MonthsOfUse = a("MonthsOfUse");
                FBCCCALC(data);
                const ShownCompanyCarFigures shown = ShowCompanyCarFigures(data);
                return CalculatorOutcome{{shown.TaxableFirstCar, shown.TaxableSecondCar}, {}, {}, data};
            }};
}

Calculator CompanyHouse()
{
    return {"company-house",
            "the taxable value of housing from the employer",
            {WholeRand("Salary", 999999), Choice("Accommodation", 1, 2, 1, "1 unfurnished, 2 furnished"), Choice("PowerPaidBy", 1, 2, 1, "1 self, 2 employer"), Count("Rooms", 99),
             WholeRand("RentPaid", 999999), Count("MonthsOccupied", 12)},
            {{"RateFactor", 2}, {"TaxableAmount", 0}},
            [](const CalculatorArgs& a) {
                CompanyHouseData data;
                data.Salary = a("Salary");
                data.Accommodation = a("Accommodation");
                data.PowerPaidBy = a("PowerPaidBy");
                data.Rooms = a("Rooms");
                data.RentPaid = a("RentPaid");
                data.MonthsOccupied = a("MonthsOccupied");
                RACCCALC(data);
                const ShownCompanyHouseFigures shown = ShowCompanyHouseFigures(data);
                return CalculatorOutcome{{shown.RateFactor, shown.TaxableAmount}, {}, {}, data};
            }};
}

std::string JoinNames(const std::vector<InputRule>& inputs)
{
    std::string names;
    for (const InputRule& rule : inputs)
        names += (names.empty() ? "" : ", ") + rule.name;
    return names;
}

} // namespace

double CalculatorArgs::operator()(std::string_view name) const
{
    // Asked for every input of every row of a batch, always by the same literal names: the
    // place of a name is remembered by where its text lies, and found by name only once.
    struct Remembered {
        const InputRule* rules = nullptr;
        const char* name = nullptr;
        std::size_t index = 0;
    };
    thread_local Remembered remembered[128];
    Remembered& slot = remembered[(reinterpret_cast<std::uintptr_t>(name.data()) >> 2) % std::size(remembered)];
    if (slot.rules == rules_.data() && slot.name == name.data() && slot.index < values_.size() && rules_[slot.index].name == name)
        return values_[slot.index];
    for (std::size_t i = 0; i < rules_.size(); ++i)
        if (rules_[i].name == name) {
            slot = {rules_.data(), name.data(), i};
            return values_[i];
        }
    return 0;  // not reached: every calculator asks only for its own inputs
}

std::string CalculatorArgs::text(std::string_view name) const
{
    if (texts_)
        for (std::size_t i = 0; i < rules_.size() && i < texts_->size(); ++i)
            if (rules_[i].name == name)
                return (*texts_)[i];
    return {};
}

const std::vector<Calculator>& Calculators()
{
    static const std::vector<Calculator> calculators{
        PackageCalculator("grossup-monthly", true, PackagePeriod::Monthly, "the monthly salary that pays a net amount"),
        PackageCalculator("grossup-annual", true, PackagePeriod::Annual, "the annual salary that pays a net amount"),
        PackageCalculator("forward-monthly", false, PackagePeriod::Monthly, "a monthly package into its deductions"),
        PackageCalculator("forward-annual", false, PackagePeriod::Annual, "an annual package into its deductions"),
        Annual(),
        Monthly(),
        Weekly(),
        Daily(),
        Travel(),
        Comparison(),
        CompanyCar(),
        CompanyHouse(),
    };
    return calculators;
}

const Calculator* FindCalculator(std::string_view name)
{
    for (const Calculator& calculator : Calculators())
        if (calculator.name == name)
            return &calculator;
    return nullptr;
}

ParsedInputs ParseInputs(const Calculator& calculator, const std::vector<std::pair<std::string, std::string>>& given)
{
    ParsedInputs parsed;
    const std::vector<InputRule>& rules = calculator.inputs;
    std::vector<std::optional<std::string_view>> texts(rules.size());
    for (const auto& [name, text] : given) {
        const InputRule* rule = FindInput(rules, name);
        if (!rule) {
            parsed.refusal = name + ": not an input of " + calculator.name + " (its inputs: " + JoinNames(rules) + ")";
            return parsed;
        }
        const auto index = static_cast<std::size_t>(rule - rules.data());
        if (texts[index]) {
            parsed.refusal = name + ": given twice";
            return parsed;
        }
        texts[index] = text;
    }
    ParseIndexedInputs(calculator, texts, parsed);
    return parsed;
}

void ParseIndexedInputs(const Calculator& calculator, const std::vector<std::optional<std::string_view>>& given,
                        ParsedInputs& parsed)
{
    const std::vector<InputRule>& rules = calculator.inputs;
    parsed.values.resize(rules.size());
    parsed.texts.resize(rules.size());
    parsed.missingSettings.clear();
    parsed.refusal.clear();
    for (std::size_t i = 0; i < rules.size(); ++i) {
        const InputRule& rule = rules[i];
        if (!given[i]) {
            if (rule.fromSettings)
                parsed.missingSettings.push_back(i);
            else
                parsed.values[i] = rule.defaultValue;
            if (rule.kind == InputKind::Text)
                parsed.texts[i].clear();
            continue;
        }
        const auto value = ParseInput(rule, *given[i]);
        if (const Refusal* refusal = std::get_if<Refusal>(&value)) {
            parsed.refusal = refusal->text;
            return;
        }
        parsed.values[i] = std::get<double>(value);
        if (rule.kind == InputKind::Text)
            parsed.texts[i].assign(given[i]->data(), given[i]->size());
    }
    // The end date field does not go below the start date.
    const double* startDate = nullptr;
    const double* endDate = nullptr;
    for (std::size_t i = 0; i < rules.size(); ++i)
        if (rules[i].kind == InputKind::Date)
            (rules[i].name == "StartDate" ? startDate : endDate) = &parsed.values[i];
    if (startDate && endDate) {
        if (*endDate < *startDate)
            parsed.refusal = "EndDate: a date dd/mm/yyyy from " + FormatDaySerial(static_cast<int>(*startDate)) + " (the start date) to "
                             + FormatDaySerial(TaxYear::YearEnd) + ", not \"" + FormatDaySerial(static_cast<int>(*endDate)) + "\"";
    }
}
