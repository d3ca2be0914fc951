// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "benefits/CarComparison.h"
#include "benefits/SharedRecords.h"
#include "payperiod/PayPeriodValues.h"
#include "salarypackage/SalaryPackageValues.h"
#include "taxyear/InputRules.h"
#include "taxyear/TaxYear.h"
#include "taxyear/Working.h"

#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The calculators of the command-line tool: each reads its inputs, runs the window's checks
// and calculation from the subsystem's own code and returns the figures its window shows.

// The values of one call, in the order of the calculator's inputs (every input present:
// defaults and settings already filled in); the texts of the Text inputs beside them; where
// the calculation records its working, if anywhere.
class CalculatorArgs {
public:
    CalculatorArgs(const std::vector<InputDescription>& rules, const std::vector<double>& values,
                   const std::vector<std::string>* texts = nullptr, Working* working = nullptr)
        : rules_(rules), values_(values), texts_(texts), working_(working)
    {
    }
    double operator()(std::string_view name) const;
    std::string text(std::string_view name) const;  // empty when not given
    Working* working() const { return working_; }
    // The year tavrin-cli calculates for: handed to all a run calls.
    static const TaxYear& year() { return CurrentTaxYear(); }

private:
    std::size_t indexOf(std::string_view name) const;  // rules_.size() for a name not there

    const std::vector<InputDescription>& rules_;
    const std::vector<double>& values_;
    const std::vector<std::string>* texts_;
    Working* working_;
};

// What a calculation leaves behind for its printout: the values its window would print from.
struct PackageState {
    SalaryPackageValues values;
    PackagePeriod period = PackagePeriod::Monthly;
    bool grossUp = true;
    bool onceOffShown = false;
};
struct TravelState {
    TravelStore store;
    int startDate = 0;
    int endDate = 0;
};
struct ComparisonState {
    ComparisonData data;
    TravelStore store;
    ComparisonFigures figures;
};
using CalculatedValues = std::variant<std::monostate, PackageState, AnnualValues, MonthlyValues, WeeklyValues, DailyValues,
                                      TravelState, ComparisonState, CompanyCarData, CompanyHouseData>;

struct CalculatorOutcome {
    std::vector<double> outputs;  // in the order of the calculator's outputs (OutputsByName)
    std::string checkMessage;     // a window check that failed: its message; nothing calculated
    std::string failure;          // the calculation failed (CalcFailed): what the window says
    CalculatedValues values;
};

// One figure of a calculation under the name its description gives the output.
struct NamedOutput {
    std::string_view name;
    double value;
};

// The figures in the order of the description's outputs. A name the description does not give
// an output, or an output of the description not among the figures, is a programming error
// (std::logic_error), met by the first run of the calculator.
std::vector<double> OutputsByName(const CalculatorDescription& description, std::span<const NamedOutput> figures);
std::vector<double> OutputsByName(const CalculatorDescription& description, std::initializer_list<NamedOutput> figures);

// A calculator's description (its inputs and outputs, from its subsystem) with its run.
struct Calculator : CalculatorDescription {
    std::function<CalculatorOutcome(const CalculatorArgs&)> run;
};

const std::vector<Calculator>& Calculators();
const Calculator* FindCalculator(std::string_view name);

// The inputs of a call from NAME=VALUE texts: defaults filled in, settings rates left for
// the caller (`missingSettings` lists their indexes). An unknown or repeated name, a value
// outside its field's limits, or an end date before the start date gives a refusal line.
struct ParsedInputs {
    std::vector<double> values;
    std::vector<std::string> texts;  // of the Text inputs, by input index
    std::vector<std::size_t> missingSettings;
    std::string refusal;
};
ParsedInputs ParseInputs(const Calculator& calculator, const std::vector<std::pair<std::string, std::string>>& given);

// The same from texts by input index (nullopt: not given), into `parsed`, whose room is reused
// from row to row of a batch.
void ParseIndexedInputs(const Calculator& calculator, const std::vector<std::optional<std::string_view>>& given,
                        ParsedInputs& parsed);
