// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reports/Printout.h"
#include "taxyear/CalculatorDescription.h"
#include "taxyear/NamedOutput.h"
#include "taxyear/TaxYear.h"
#include "taxyear/Working.h"

#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// A calculator without its window: reads its inputs, runs the window's checks and calculation
// and gives the figures the window shows, and the printout the window would print. Each
// calculator's folder keeps its runs beside its records; tavrin-cli runs them.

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
    // The year a run calculates for: handed to all it calls.
    static const TaxYear& year() { return CurrentTaxYear(); }

private:
    std::size_t indexOf(std::string_view name) const;  // rules_.size() for a name not there

    const std::vector<InputDescription>& rules_;
    const std::vector<double>& values_;
    const std::vector<std::string>* texts_;
    Working* working_;
};

// The printout of a calculation for the employee `name`, in `language` where the calculator
// prints in Afrikaans too, as its window's print makes it for viewing (a viewed printout carries
// its title; so does a written file).
using PrintoutMaker = std::function<Printout(const QString& name, ReportLanguage language)>;

struct CalculatorOutcome {
    std::vector<double> outputs;  // in the order of the calculator's outputs (OutputsByName)
    std::string checkMessage;     // a window check that failed: its message; nothing calculated
    std::string failure;          // the calculation failed: what the window says
    PrintoutMaker printout;       // empty when nothing was calculated
};

// The figures in the order of the description's outputs; the figures only the window shows are
// passed over. A name the description does not give a figure, or an output of the description
// not among the figures, is a programming error (std::logic_error), met by the first run of the
// calculator.
std::vector<double> OutputsByName(const CalculatorDescription& description, std::span<const NamedOutput> figures);
std::vector<double> OutputsByName(const CalculatorDescription& description, std::initializer_list<NamedOutput> figures);

// A calculator's description (its inputs and outputs) with its run.
struct Calculator : CalculatorDescription {
    std::function<CalculatorOutcome(const CalculatorArgs&)> run;
};
