// SPDX-License-Identifier: GPL-3.0-or-later
#include "Calculators.h"

#include "taxyear/NearestName.h"

#include "benefits/BenefitRuns.h"
#include "calculators/CalculatorList.h"
#include "payperiod/PayPeriodRuns.h"
#include "salarypackage/SalaryPackageRuns.h"
#include "taxyear/DaySerial.h"
#include "taxyear/InputRules.h"

#include <algorithm>
#include <utility>
#include <stdexcept>

namespace {

// Gives the names in input order, parted by commas, for the refusal of an unknown name.
std::string JoinNames(const std::vector<InputDescription>& inputs)
{
    std::string names;
    for (const InputDescription& rule : inputs)
        names += (names.empty() ? "" : ", ") + rule.name;
    return names;
}

}  // namespace

// Built on the first call and kept until the program ends, so the pointers FindCalculator returns
// stay valid. Initialising a local static is guarded by the language, so threads may make the
// first call together.
const std::vector<Calculator>& Calculators()
{
    // In the calculator list's order; a calculator of the list without its run here is a
    // programming error, which every run of tavrin-cli would meet at once.
    static const std::vector<Calculator> calculators = [] {
        std::vector<Calculator> runs;
        for (std::vector<Calculator> (*folder)() : {SalaryPackageRuns, PayPeriodRuns, BenefitRuns})
            for (Calculator& run : folder())
                runs.push_back(std::move(run));
        std::vector<Calculator> listed;
        // The folders' runs come in their own order; looking each entry up by name puts them in
        // the list's order.
        for (const CalculatorEntry& entry : CalculatorList()) {
            const auto run = std::find_if(std::begin(runs), std::end(runs),
                                          [&](const Calculator& c) { return c.name == entry.description().name; });
            if (run == std::end(runs))
                throw std::logic_error("tavrin-cli has no run for the calculator " + entry.description().name);
            // Copied, not moved: the runs left behind still need their names for the searches that
            // follow.
            listed.push_back(*run);
        }
        // Each listed name has found its run by now, so with distinct names a difference in size
        // means a run that the list does not mention.
        if (listed.size() != runs.size())
            throw std::logic_error("tavrin-cli runs a calculator the calculator list does not name");
        return listed;
    }();
    return calculators;
}

// The name must match exactly, capitals included; null when there is no such calculator.
const Calculator* FindCalculator(std::string_view name)
{
    for (const Calculator& calculator : Calculators())
        if (calculator.name == name)
            return &calculator;
    return nullptr;
}

// Turns names into input indexes and leaves the values to ParseIndexedInputs. After an unknown or
// repeated name, values and texts are still empty, so look at the refusal before using them.
ParsedInputs ParseInputs(const Calculator& calculator, const std::vector<std::pair<std::string, std::string>>& given)
{
    ParsedInputs parsed;
    const std::vector<InputDescription>& rules = calculator.inputs;
    // An empty optional means the input was not given, which differs from one given as an empty
    // text.
    std::vector<std::optional<std::string_view>> texts(rules.size());
    for (const auto& [name, text] : given) {
        const InputDescription* rule = FindInput(rules, name);
        if (!rule) {
            std::vector<std::string> names;
            for (const InputDescription& known : rules)
                names.push_back(known.name);
            parsed.refusal = name + ": not an input of " + calculator.name + DidYouMean(name, names, " (its inputs: " + JoinNames(rules) + ")");
            return parsed;
        }
        // FindInput returns a pointer into the rules, so its distance from their start is the
        // input's index.
        const auto index = static_cast<std::size_t>(rule - rules.data());
        if (texts[index]) {
            parsed.refusal = name + ": given twice";
            return parsed;
        }
        // Only a view of the caller's string, which outlives the parsing below.
        texts[index] = text;
    }
    ParseIndexedInputs(calculator, texts, parsed);
    return parsed;
}

// `given` needs an entry for each input. Reading stops at the first refusal, and the values after
// it may then still be those of the previous row.
void ParseIndexedInputs(const Calculator& calculator, const std::vector<std::optional<std::string_view>>& given, ParsedInputs& parsed)
{
    const std::vector<InputDescription>& rules = calculator.inputs;
    // Resizing to the same length keeps the old contents, so the loop below has to overwrite or
    // clear what an earlier row left.
    parsed.values.resize(rules.size());
    parsed.texts.resize(rules.size());
    parsed.missingSettings.clear();
    parsed.refusal.clear();
    for (std::size_t i = 0; i < rules.size(); ++i) {
        const InputDescription& rule = rules[i];
        if (!given[i]) {
            // The value is not set here: until the caller fills the listed index, it holds
            // whatever was there before.
            if (rule.fromSettings)
                parsed.missingSettings.push_back(i);
            else
                parsed.values[i] = rule.defaultValue;
            if (rule.kind == InputKind::Text)
                parsed.texts[i].clear();
            continue;
        }
        if (rule.kind == InputKind::Date) {
            // A spreadsheet saves a date as yyyy-mm-dd: read beside the windows' dd/mm/yyyy.
            if (const std::optional<int> serial = ParseIsoDaySerial(*given[i])) {
                // This route bypasses ParseInput, so the field's limits are checked here. Text
                // that is no yyyy-mm-dd date falls through to ParseInput.
                if (!InRange(rule, *serial)) {
                    parsed.refusal = RefusalText(rule.name, rule, *given[i]);
                    return;
                }
                parsed.values[i] = *serial;
                continue;
            }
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
    // The pointers lead into parsed.values, which is not resized again before they are used.
    const double* endDate = nullptr;
    const InputDescription* endRule = nullptr;
    for (std::size_t i = 0; i < rules.size(); ++i)
        if (rules[i].kind == InputKind::Date) {
            // A date input with any name but StartDate is taken as the end date; if there were
            // several, the last would count.
            const bool start = rules[i].name == "StartDate";
            (start ? startDate : endDate) = &parsed.values[i];
            if (!start)
                endRule = &rules[i];
        }
    // Compared only when the calculator has both dates. Equal dates pass, and defaults are
    // compared just as given dates are.
    if (startDate && endDate) {
        if (*endDate < *startDate)
            parsed.refusal = "EndDate: a date dd/mm/yyyy from " + FormatDaySerial(static_cast<int>(*startDate)) + " (the start date) to "
                             + FormatDaySerial(static_cast<int>(endRule->maximum)) + ", not \""
                             + FormatDaySerial(static_cast<int>(*endDate)) + "\"";
    }
}
