// SPDX-License-Identifier: GPL-3.0-or-later
#include "Calculators.h"

#include "benefits/BenefitDescriptions.h"
#include "benefits/CarComparison.h"
#include "benefits/CompanyCar.h"
#include "benefits/CompanyHouse.h"
#include "benefits/ShownBenefitFigures.h"
#include "benefits/SinglePayment.h"
#include "benefits/TravelEngine.h"
#include "benefits/TravelSlotRows.h"
#include "calculators/CalculatorList.h"
#include "payperiod/AnnualTax.h"
#include "payperiod/MonthlyTax.h"
#include "payperiod/PayPeriodChecks.h"
#include "payperiod/PayPeriodDescriptions.h"
#include "payperiod/ShownPayPeriodFigures.h"
#include "payperiod/WeeklyDailyTax.h"
#include "salarypackage/Forward.h"
#include "salarypackage/GrossUp.h"
#include "salarypackage/PackageTotals.h"
#include "salarypackage/SalaryPackageDescriptions.h"
#include "salarypackage/ShownPackageFigures.h"
#include "taxyear/DaySerial.h"
#include "taxyear/TaxYear.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace {

// ---- Salary package ----------------------------------------------------------------------

CalculatorOutcome RunPackage(const CalculatorArgs& a, bool grossUp, PackagePeriod period)
{
    // Every step below works on this one record: inputs, total of the other amounts, calculation,
    // totals, shown figures. Each takes it as the step before left it, so their order matters.
    SalaryPackageValues v;
    // Inputs arrive as doubles, so whole-number members are cast, which drops any fraction. The
    // amount after it depends on the direction: a gross-up starts from NetRequired, a forward run
    // from PackageAmount, and the other is not asked for.
    v.Age = static_cast<std::int16_t>(a("Age"));
    (grossUp ? v.NetRequired : v.PackageAmount) = a(grossUp ? "NetRequired" : "PackageAmount");
    // The table pairs an input's name with the member it fills, so an input added there is read
    // here without a further line.
    for (const PackageAmountOrRateInput& input : PackageAmountAndRateInputs)
        v.*input.member = a(input.name);
    v.MainMembers = static_cast<int>(a("MainMembers"));
    v.ExtraMembers = static_cast<int>(a("ExtraMembers"));
    // Only the value 1 means a directive; anything else reads as false.
    v.TaxDirective = a("Directive") == 1;
    // Literals rather than names put together in the loop: CalculatorArgs::indexOf remembers a
    // name by the address of its text, which a string built anew for each row would not keep.
    static const char* const otherNames[] = {"OtherAmount0", "OtherAmount1", "OtherAmount2", "OtherAmount3"};
    static const char* const otherTexts[] = {"OtherName0", "OtherName1", "OtherName2", "OtherName3"};
    for (std::size_t i = 0; i < 4; ++i) {
        v.OtherText[i] = a.text(otherTexts[i]);
        v.OtherAmount[i] = a(otherNames[i]);
        // This second amount has no input of its own and starts equal to the one entered.
        v.OtherAmountCC[i] = v.OtherAmount[i];
    }
    // Comes after the loop, once all four amounts are in place, and before either calculation.
    UpdateOtherTotal(v);

    CalculatorOutcome outcome;
    if (grossUp)
        outcome.failure = GrossUpMessage(CalcGrossUp(a.year(), v, period, GrossSearchLimit, a.working()));
    else
        CalcForward(a.year(), v, period, a.working());
    // The general text is used only where the gross-up gave no message of its own. There is no
    // early return: the totals and figures still follow, and the CalcFailed output is then 1.
    if (v.CalcFailed && outcome.failure.empty())
        outcome.failure = NothingToCalculateText(grossUp);
    // Needed in both directions and before the figures are taken. Its answer also decides whether
    // there is a once-off amount to show.
    const bool onceOff = CompleteTotals(v, period, grossUp, a.working()) == OnceOffNote::Shown;

    // The car value serves as the once-off amount only when the note is shown; otherwise 0 is
    // passed.
    const ShownPackageFigures shown = ShowPackageFigures(v, onceOff ? v.CarValue : 0.0);
    // The order is free, since OutputsByName sorts by name, except that GrossSearch must stay
    // last: the forward run leaves out the last element.
    const NamedOutput figures[] = {{"PensionDeducted", shown.PensionDeducted},
                                   {"EmployerPension", shown.EmployerPension},
                                   {"ProvidentDeducted", shown.ProvidentDeducted},
                                   {"EmployerProvident", shown.EmployerProvident},
                                   {"RaDeductionAllowed", shown.RaDeduction},
                                   {"UifEmployee", shown.UifEmployee},
                                   {"UifEmployer", shown.UifEmployer},
                                   {"SkillsLevy", shown.SkillsLevy},
                                   {"TaxDeducted", shown.TaxDeducted},
                                   {"MedDeductionsUsed", shown.MedDeductions},
                                   {"MedExcess", v.MedExcess},
                                   {"TaxFreeMed", shown.TaxFreeMed},
                                   {"LimitA", v.LimitA},
                                   {"LimitC", v.LimitC},
                                   {"CalcFailed", v.CalcFailed ? 1.0 : 0.0},
                                   {"GrossSal", shown.GrossOrTakeHome},
                                   {"TotCostComp", shown.TotalCostToCompany},
                                   {"OnceOff", shown.OnceOff},
                                   {"GrossSearch", v.GrossSearch}};  // the gross-up's only
    // Of the 19 figures the gross-up hands over all 19 and the forward run the first 18. A figure
    // added to the array must also be an output of the description, or OutputsByName throws.
    outcome.outputs = OutputsByName(SalaryPackageDescription(grossUp, period),
                                    std::span(figures).first(std::size(figures) - (grossUp ? 0 : 1)));
    outcome.values = PackageState{v, period, grossUp, onceOff};
    return outcome;
}

Calculator PackageCalculator(bool grossUp, PackagePeriod period)
{
    // The Calculator holds its own copy of the description, and the lambda holds its two settings
    // by value, so nothing here depends on this call's arguments after it returns.
    return {SalaryPackageDescription(grossUp, period),
            [grossUp, period](const CalculatorArgs& a) { return RunPackage(a, grossUp, period); }};
}

// ---- Pay periods -------------------------------------------------------------------------

PayPeriodInputs PayIn(const CalculatorArgs& a)
{
    // Age and the amounts of the table are what the annual, monthly, weekly and daily runs all
    // read.
    PayPeriodInputs in;
    in.Age = static_cast<std::int16_t>(a("Age"));
    for (const PayAmountInput& amount : PayAmountInputs)
        in.*amount.member = a(amount.name);
    return in;
}

// Fills the rates from their table for the monthly, weekly and daily runs; the annual run does not
// use them.
PayPeriodSettings PayRates(const CalculatorArgs& a)
{
    PayPeriodSettings rates;
    for (const PayRateInput& rate : PayRateInputs)
        rates.*rate.member = a(rate.name);
    return rates;
}

// Shared by the weekly and daily runs, whose outputs have the same four names. The monthly run
// also gives TravelTaxable and so lists its figures itself.
std::vector<double> TaxAndContributions(const CalculatorDescription& description, const ShownPeriodFigures& shown)
{
    return OutputsByName(description, {{"Tax", shown.Tax}, {"UifEmployee", shown.EmployeeUif}, {"UifEmployer", shown.EmployerUif},
                                       {"Sdl", shown.SkillsLevy}});
}

// The annual run has no check before it and no UIF or SDL step, so it always comes back with
// figures and empty messages.
Calculator Annual()
{
    return {AnnualDescription(), [](const CalculatorArgs& a) {
                AnnualValues v;
                v.In = PayIn(a);
                // Dates travel as day serials in doubles, like all other inputs, and become whole
                // numbers again here.
                v.StartDate = static_cast<int>(a("StartDate"));
                v.EndDate = static_cast<int>(a("EndDate"));
                CalcAnnualTax(v, a.working());
                const ShownAnnualFigures shown = ShowAnnualFigures(v);
                // The members are filled by position: outputs, then checkMessage and failure, both
                // left empty here.
                return CalculatorOutcome{
                    OutputsByName(AnnualDescription(), {{"SITE", shown.Site}, {"PAYE", shown.Paye}, {"Total", shown.Total}}), {}, {}, v};
            }};
}

// Unlike the annual run, this one can stop at a check of its dates, and it adds the UIF and SDL
// contributions to the tax.
Calculator Monthly()
{
    return {MonthlyDescription(), [](const CalculatorArgs& a) {
                MonthlyValues v;
                v.In = PayIn(a);
                v.StartDate = static_cast<int>(a("StartDate"));
                v.EndDate = static_cast<int>(a("EndDate"));
                v.Settings = PayRates(a);
                // The check comes before any calculation. When it fails, its text is the
                // checkMessage and the outputs stay empty, so a caller has to look at the message
                // before reading figures.
                if (const auto failure = CheckMonthlyDates(v.StartDate, v.EndDate))
                    return CalculatorOutcome{{}, failure->text, {}, {}};
                // Both calculations work on the same record, the tax first and the contributions
                // second; the shown figures are taken only after both.
                CalcMonthlyTax(v, a.working());
                CalcUifSdl(v, a.working());
                const ShownPeriodFigures shown = ShowMonthlyFigures(v, a.working());
                return CalculatorOutcome{OutputsByName(MonthlyDescription(), {{"Tax", shown.Tax},
                                                                              {"TravelTaxable", shown.TaxableTravelWholeRand},
                                                                              {"UifEmployee", shown.EmployeeUif},
                                                                              {"UifEmployer", shown.EmployerUif},
                                                                              {"Sdl", shown.SkillsLevy}}),
                                         {}, {}, v};
            }};
}

// Follows the monthly run's order, with the days worked checked in place of the dates.
Calculator Weekly()
{
    return {WeeklyDescription(), [](const CalculatorArgs& a) {
                WeeklyValues v;
                v.In = PayIn(a);
                v.NormalWorkWeek = a("NormalWorkWeek");
                v.ThisWorkWeek = a("ThisWorkWeek");
                v.Settings = PayRates(a);
                // Both day counts are checked together and before the tax, so a refused pair never
                // reaches the calculation.
                if (const auto failure = CheckWorkDays(v.NormalWorkWeek, v.ThisWorkWeek))
                    return CalculatorOutcome{{}, failure->text, {}, {}};
                CalcWeeklyTax(v, a.working());
                CalcUifSdl(v, a.working());
                return CalculatorOutcome{TaxAndContributions(WeeklyDescription(), ShowWeeklyFigures(v)), {}, {}, v};
            }};
}

// There are no dates or day counts to check here, so the run goes straight from inputs to
// calculation and leaves checkMessage empty.
Calculator Daily()
{
    return {DailyDescription(), [](const CalculatorArgs& a) {
                DailyValues v;
                v.In = PayIn(a);
                v.Settings = PayRates(a);
                CalcDailyTax(v, a.working());
                CalcUifSdl(v, a.working());
                return CalculatorOutcome{TaxAndContributions(DailyDescription(), ShowDailyFigures(v)), {}, {}, v};
            }};
}

// ---- Vehicles and housing ----------------------------------------------------------------

// Reads the slot's inputs into slot `number` of a fresh store; the single payment rule as the
// windows keep it.
std::string FillTravelStore(const CalculatorArgs& a, TravelStore& store, int number)
{
    TravelSlot& slot = store.slot(number);
    // Reads the eleven amounts by the same table the windows use, so a row added there becomes an
    // input here too and must be named in the descriptions of both travel calculators.
    for (const TravelSlotRow& row : TravelSlotRows)
        slot.*row.member = a(row.name);
    slot.AccurateRecord = static_cast<std::int16_t>(a("AccurateRecord"));
    store.IncludeFuel = static_cast<std::int16_t>(a("IncludeFuel"));
    store.IncludeMaintenance = static_cast<std::int16_t>(a("IncludeMaintenance"));
    // An empty string means the payments are accepted. The store is already filled when the rule
    // refuses them, so the caller must test the result before calculating.
    return IsSecondPayment(slot.LeasePayments, slot.WearAndTear) ? SinglePaymentText : std::string();
}

// The travel run fills this slot and later sets its days, so both steps take the number from here.
constexpr int TravelWindowSlot = 1;

// Fills a store, applies the single payment rule, works out the days of use and then asks for the
// shown figures. It can end early in two ways: a checkMessage for refused payments, or a failure
// when no method gave figures.
Calculator Travel()
{
    return {TravelDescription(), [](const CalculatorArgs& a) {
                TravelStore store;
                CalculatorOutcome outcome;
                outcome.checkMessage = FillTravelStore(a, store, TravelWindowSlot);
                if (!outcome.checkMessage.empty())
                    return outcome;
                store.CarName = a.text("CarName");
                TravelSlot& slot = store.slot(TravelWindowSlot);
                // slot refers into store, so the days set here are part of what ShowTravelFigures
                // receives; the line has to stay ahead of that call.
                slot.Days = PeriodOfUseDays(static_cast<int>(a("StartDate")), static_cast<int>(a("EndDate")));
                const ShownTravelFigures shown = ShowTravelFigures(store, a.working());
                if (shown.Method == TravelFigures::None) {
                    // The window shows zeros; printing them as results would claim a calculation.
                    outcome.failure = "The deemed cost needs VehicleValue and BusinessKm: the travel window shows no figures without them.";
                    return outcome;
                }
                // Days comes from the slot, the other eleven outputs from the shown figures.
                outcome.outputs = OutputsByName(TravelDescription(), {{"Days", slot.Days},
                                                                      {"BusinessDistance", shown.BusinessDistance},
                                                                      {"PrivateDistance", shown.PrivateDistance},
                                                                      {"TotalDistance", shown.TotalDistance},
                                                                      {"TotalCosts", shown.TotalCosts},
                                                                      {"PrivateUse", shown.PrivateUse},
                                                                      {"DeductionClaim", shown.DeductionClaim},
                                                                      {"FixedCost", shown.FixedCost},
                                                                      {"FixedCostPerKm", shown.FixedCostPerKm},
                                                                      {"FuelRate", shown.FuelRate},
                                                                      {"MaintenanceRate", shown.MaintenanceRate},
                                                                      {"TotalRate", shown.TotalRate}});
                outcome.values = TravelState{store, static_cast<int>(a("StartDate")), static_cast<int>(a("EndDate"))};
                return outcome;
            }};
}

// Uses the same slot inputs as the travel run, but sets no days or car name and adds the taxable
// income and car value.
Calculator Comparison()
{
    return {CarComparisonDescription(),
            [](const CalculatorArgs& a) {
                // CalcCarComparison is handed the whole store and no slot number, so the inputs
                // must be put in the slot it works with.
                constexpr int ComparisonSlot = 3;
                TravelStore store;
                CalculatorOutcome outcome;
                outcome.checkMessage = FillTravelStore(a, store, ComparisonSlot);
                if (!outcome.checkMessage.empty())
                    return outcome;
                const ComparisonData data{a("TaxableIncome"), a("CarValue")};
                ComparisonFigures f;
                // A false result means there are no figures: f is then left unused and the outcome
                // carries only the failure text.
                if (!CalcCarComparison(data, store, f, a.working())) {
                    outcome.failure = "No TaxableIncome: the car comparison shows no figures without it.";
                    return outcome;
                }
                // The claim is read from the store's Result, not from f, so this must follow the
                // calculation that was given the store.
                const ShownComparisonFigures shown = ShowComparisonFigures(f, store.Result.DeductionClaim, a.working());
                outcome.outputs = OutputsByName(CarComparisonDescription(), {{"PresentTax", shown.PresentTax},
                                                                             {"TaxableFirstCar", shown.TaxableFirstCar},
                                                                             {"TaxableSecondCar", shown.TaxableSecondCar},
                                                                             {"TaxFirstCar", shown.TaxFirstCar},
                                                                             {"TaxSecondCar", shown.TaxSecondCar},
                                                                             {"DeductionClaim", shown.DeductionClaim},
                                                                             {"TaxWithAllowance", shown.TaxWithAllowance}});
                outcome.values = ComparisonState{data, store, f};
                return outcome;
            }};
}

// Has neither a check nor a failure text: the inputs are copied into the record, calculated in
// place and shown.
Calculator CompanyCar()
{
    return {CompanyCarDescription(),
            [](const CalculatorArgs& a) {
                CompanyCarData data;
                data.CarValue = a("CarValue");
                // The input's number is taken as the enumerator's value without translation, so
                // the choices in the description and the values of PaidBy must agree.
                data.FuelPaidBy = static_cast<PaidBy>(a("FuelPaidBy"));
                data.MaintenancePaidBy = static_cast<PaidBy>(a("MaintenancePaidBy"));
                data.MonthsOfUse = a("MonthsOfUse");
                // Works in place on data, which the shown figures are then taken from.
                FBCCCALC(data, a.working());
                const ShownCompanyCarFigures shown = ShowCompanyCarFigures(data, a.working());
                return CalculatorOutcome{OutputsByName(CompanyCarDescription(), {{"TaxableFirstCar", shown.TaxableFirstCar},
                                                                                 {"TaxableSecondCar", shown.TaxableSecondCar}}),
                                         {}, {}, data};
            }};
}

// Built like the company car run: one record filled, calculated in place and shown, with no check
// in between.
Calculator CompanyHouse()
{
    return {CompanyHouseDescription(),
            [](const CalculatorArgs& a) {
                CompanyHouseData data;
                data.Salary = a("Salary");
                // As with PaidBy, the number entered is the enumerator's value, so renumbering
                // Furnishing or PowerPayer would change what an input means.
                data.Accommodation = static_cast<Furnishing>(a("Accommodation"));
                data.PowerPaidBy = static_cast<PowerPayer>(a("PowerPaidBy"));
                data.Rooms = a("Rooms");
                data.RentPaid = a("RentPaid");
                data.MonthsOccupied = a("MonthsOccupied");
                RACCCALC(data, a.working());
                const ShownCompanyHouseFigures shown = ShowCompanyHouseFigures(data, a.working());
                return CalculatorOutcome{
                    OutputsByName(CompanyHouseDescription(), {{"RateFactor", shown.RateFactor}, {"TaxableAmount", shown.TaxableAmount}}),
                    {}, {}, data};
            }};
}

// Puts the separator before every name but the first: Age and Directive give "Age, Directive", and
// an empty list gives an empty string.
std::string JoinNames(const std::vector<InputDescription>& inputs)
{
    std::string names;
    for (const InputDescription& rule : inputs)
        names += (names.empty() ? "" : ", ") + rule.name;
    return names;
}

} // namespace

// Sorts figures into the description's order through a list of places. With outputs SITE, PAYE,
// Total and figures given as Total, SITE, PAYE, the places are 2, 0, 1, and the values land at
// those indexes.
std::vector<double> OutputsByName(const CalculatorDescription& description, std::span<const NamedOutput> figures)
{
    const std::vector<OutputDescription>& outputs = description.outputs;
    // Asked for every row of a batch with the same names in the same order: where each goes is
    // remembered, and only checked (each name against the output of its remembered place).
    struct Remembered {
        // Kept as an address, not a copy, so the shortcut helps only callers that pass the same
        // description object each time.
        const CalculatorDescription* description = nullptr;
        std::vector<std::size_t> places;  // a permutation of the outputs' indexes
    };
    // One memory for each thread, so no lock is needed. It holds just the last description: a
    // thread that switches between two calculators searches again at every switch.
    thread_local Remembered remembered;
    // The sizes are compared first, so that the loop below can index places with every i.
    bool known = remembered.description == &description && remembered.places.size() == figures.size();
    // Stops at the first name that differs, which sends the call to the full search.
    for (std::size_t i = 0; known && i < figures.size(); ++i)
        known = outputs[remembered.places[i]].name == figures[i].name;
    if (!known) {
        std::vector<std::size_t> places;
        // One mark for each output. It catches a figure given twice during the loop and an output
        // left out after it; together these checks make places a permutation.
        std::vector<bool> given(outputs.size());
        for (const NamedOutput& figure : figures) {
            const auto output = std::find_if(outputs.begin(), outputs.end(),
                                             [&](const OutputDescription& o) { return o.name == figure.name; });
            if (output == outputs.end())
                throw std::logic_error(description.name + ": the calculation gives " + std::string(figure.name)
                                       + ", which is no output of its description");
            const auto place = static_cast<std::size_t>(output - outputs.begin());
            if (given[place])
                throw std::logic_error(description.name + ": the calculation gives " + output->name + " twice");
            given[place] = true;
            places.push_back(place);
        }
        for (std::size_t i = 0; i < outputs.size(); ++i)
            if (!given[i])
                throw std::logic_error(description.name + ": its description names the output " + outputs[i].name
                                       + ", which the calculation does not give");
        // Stored only after every check has passed, so a throw leaves the earlier memory whole.
        remembered.description = &description;
        remembered.places = std::move(places);
    }
    // The zeros are placeholders: places covers every output once, so each is overwritten.
    std::vector<double> values(outputs.size());
    for (std::size_t i = 0; i < figures.size(); ++i)
        values[remembered.places[i]] = figures[i].value;
    return values;
}

// Lets callers write the figures as a braced list. The span only borrows the list, which lives
// until the call is over.
std::vector<double> OutputsByName(const CalculatorDescription& description, std::initializer_list<NamedOutput> figures)
{
    return OutputsByName(description, std::span<const NamedOutput>(figures.begin(), figures.size()));
}

std::size_t CalculatorArgs::indexOf(std::string_view name) const
{
    // Asked for every input of every row of a batch, always by the same literal names: the
    // place of a name is remembered by where its text lies, and found by name only once.
    struct Remembered {
        // A remembered place counts only for the same list of inputs, as one name can stand at
        // different places in two calculators.
        const InputDescription* rules = nullptr;
        const char* name = nullptr;
        std::size_t index = 0;
    };
    // A fixed table without chaining: two names that share an entry overwrite each other, which
    // costs a new search but never gives a wrong index.
    thread_local Remembered remembered[128];
    // The text's address picks the entry: 4096 shifted by 2 is 1024, entry 0; 4100 gives 1025,
    // entry 1. Addresses 512 bytes apart share an entry.
    Remembered& slot = remembered[(reinterpret_cast<std::uintptr_t>(name.data()) >> 2) % std::size(remembered)];
    // The addresses alone are not enough, since memory can be reused and views of different length
    // can start at one place. The index is tested before it is used, and the text comparison
    // decides.
    if (slot.rules == rules_.data() && slot.name == name.data() && slot.index < rules_.size() && rules_[slot.index].name == name)
        return slot.index;
    for (std::size_t i = 0; i < rules_.size(); ++i)
        if (rules_[i].name == name) {
            slot = {rules_.data(), name.data(), i};
            return i;
        }
    return rules_.size();  // not reached: every calculator asks only for its own inputs
}

double CalculatorArgs::operator()(std::string_view name) const
{
    const std::size_t index = indexOf(name);
    // An index past the values, which is also what an unknown name gives, reads as 0 instead of
    // failing.
    return index < values_.size() ? values_[index] : 0;
}

std::string CalculatorArgs::text(std::string_view name) const
{
    // The texts are optional in the constructor; without them every text reads as empty.
    if (!texts_)
        return {};
    const std::size_t index = indexOf(name);
    return index < texts_->size() ? (*texts_)[index] : std::string();
}

const std::vector<Calculator>& Calculators()
{
    // In the calculator list's order; a calculator of the list without its run here is a
    // programming error, which every run of tavrin-cli would meet at once.
    static const std::vector<Calculator> calculators = [] {
        // The order here is free, because the result is put in the calculator list's order below.
        // Runs and entries are matched by name.
        const Calculator runs[] = {
            PackageCalculator(true, PackagePeriod::Monthly),
            PackageCalculator(true, PackagePeriod::Annual),
            PackageCalculator(false, PackagePeriod::Monthly),
            PackageCalculator(false, PackagePeriod::Annual),
            Annual(),
            Monthly(),
            Weekly(),
            Daily(),
            Travel(),
            Comparison(),
            CompanyCar(),
            CompanyHouse(),
        };
        std::vector<Calculator> listed;
        for (const CalculatorEntry& entry : CalculatorList()) {
            // Compares the run's own copy of the name with that of the entry's description, so
            // both have to come from the same description.
            const auto run = std::find_if(std::begin(runs), std::end(runs),
                                          [&](const Calculator& c) { return c.name == entry.description().name; });
            if (run == std::end(runs))
                throw std::logic_error("tavrin-cli has no run for the calculator " + entry.description().name);
            listed.push_back(*run);
        }
        // Every entry has found a run by now, so a different count means a run that no entry asked
        // for. With the twelve runs above, the list must have twelve entries.
        if (listed.size() != std::size(runs))
            throw std::logic_error("tavrin-cli runs a calculator the calculator list does not name");
        return listed;
    }();
    return calculators;
}

// The pointer stays good until the program ends, as the vector is built once and never changed.
// Names must match exactly; an unknown one gives nullptr.
const Calculator* FindCalculator(std::string_view name)
{
    for (const Calculator& calculator : Calculators())
        if (calculator.name == name)
            return &calculator;
    return nullptr;
}

// Turns name and text pairs into one text for each input, in the calculator's order, and leaves
// the reading to ParseIndexedInputs. An unknown or repeated name ends it with a refusal before any
// value is read.
ParsedInputs ParseInputs(const Calculator& calculator, const std::vector<std::pair<std::string, std::string>>& given)
{
    ParsedInputs parsed;
    const std::vector<InputDescription>& rules = calculator.inputs;
    // An optional keeps an input that was not given apart from one given as empty text. The views
    // borrow from given, which outlives their use here.
    std::vector<std::optional<std::string_view>> texts(rules.size());
    for (const auto& [name, text] : given) {
        const InputDescription* rule = FindInput(rules, name);
        if (!rule) {
            parsed.refusal = name + ": not an input of " + calculator.name + " (its inputs: " + JoinNames(rules) + ")";
            return parsed;
        }
        // Relies on FindInput returning a pointer into rules itself, so that the difference is the
        // input's index.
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

// given needs one element for each input, in the inputs' order. The caller can pass the same
// parsed again for the next row; a refusal means the values are incomplete and must not be used.
void ParseIndexedInputs(const Calculator& calculator, const std::vector<std::optional<std::string_view>>& given,
                        ParsedInputs& parsed)
{
    const std::vector<InputDescription>& rules = calculator.inputs;
    parsed.values.resize(rules.size());
    parsed.texts.resize(rules.size());
    // Left over from an earlier row, these two would report inputs and errors that are not this
    // row's.
    parsed.missingSettings.clear();
    parsed.refusal.clear();
    for (std::size_t i = 0; i < rules.size(); ++i) {
        const InputDescription& rule = rules[i];
        if (!given[i]) {
            // An input that comes from the settings gets no value here: its index is listed, and
            // the caller has to fill the value in before a run. Other inputs take their default.
            if (rule.fromSettings)
                parsed.missingSettings.push_back(i);
            else
                parsed.values[i] = rule.defaultValue;
            // A text not given must not keep what the previous row left there.
            if (rule.kind == InputKind::Text)
                parsed.texts[i].clear();
            continue;
        }
        const auto value = ParseInput(rule, *given[i]);
        // The first refusal ends the reading, so only one is reported and the inputs after it stay
        // unread.
        if (const Refusal* refusal = std::get_if<Refusal>(&value)) {
            parsed.refusal = refusal->text;
            return;
        }
        parsed.values[i] = std::get<double>(value);
        // Copies the text, so parsed does not depend on the caller's views afterwards.
        if (rule.kind == InputKind::Text)
            parsed.texts[i].assign(given[i]->data(), given[i]->size());
    }
    // The end date field does not go below the start date.
    const double* startDate = nullptr;
    const double* endDate = nullptr;
    // Any date input not named StartDate is taken as the end date, so a calculator with a third
    // date would need a change here. The pointers hold because values is not resized again.
    for (std::size_t i = 0; i < rules.size(); ++i)
        if (rules[i].kind == InputKind::Date)
            (rules[i].name == "StartDate" ? startDate : endDate) = &parsed.values[i];
    // Calculators without both dates skip this. Defaults take part as well, so a start date given
    // alone can be refused against the default end date. Equal dates pass: start 100 with end 100
    // is accepted, with end 99 refused.
    if (startDate && endDate) {
        if (*endDate < *startDate)
            parsed.refusal = "EndDate: a date dd/mm/yyyy from " + FormatDaySerial(static_cast<int>(*startDate)) + " (the start date) to "
                             + FormatDaySerial(CurrentTaxYear().YearEnd) + ", not \"" + FormatDaySerial(static_cast<int>(*endDate)) + "\"";
    }
}
