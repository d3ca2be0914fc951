#include "Usage.h"

#include "Calculators.h"
#include "taxyear/DaySerial.h"

namespace {

std::string Wrapped(const std::string& words, std::size_t indent)
{
    std::string text;
    std::size_t column = indent;
    std::size_t start = 0;
    while (start < words.size()) {
        std::size_t end = words.find(' ', start);
        if (end == std::string::npos)
            end = words.size();
        const std::string word = words.substr(start, end - start);
        if (column + word.size() > 78 && column > indent) {
            text += '\n' + std::string(indent, ' ');
            column = indent;
        }
        text += word + ' ';
        column += word.size() + 1;
        start = end + 1;
    }
    return text;
}

} // namespace

std::string UsageText()
{
    std::string text = R"(Usage:
  tavrin-cli CALCULATOR [NAME=VALUE ...] [--json] [--data-dir DIR]
  tavrin-cli CALCULATOR --csv FILE|- [--data-dir DIR]
  tavrin-cli CALCULATOR [NAME=VALUE ...] --report FILE.pdf [--name TEXT] [--language en|af]

Runs one of Tavrin 2011's calculators for the tax year 1 March 2010 to 28 February 2011,
with the same calculation, checks and printouts as its window.

Options:
  --json           one JSON object of the outputs, every number at full precision
  --csv FILE|-     one employee per row of FILE (- for standard input); the header names
                   inputs; writes the input columns, the outputs and an Error column
  --report FILE    writes the printout's record to the report database and the printout
                   to FILE as a PDF
  --name TEXT      the name on the printout (the print panel's name box)
  --language L     en (the default) or af: the pay-period printouts' language
  --data-dir DIR   the folder of Settings.db and Crysprin.db (else TAVRIN_DATA_DIR, else
                   the desktop program's data folder)
  --help           this text

Every input is optional and 0 when left out unless said; a rate left out is read from the
settings store. Dates are dd/mm/yyyy. Exit status: 0 done; 1 a calculation failed (or, with
--csv, some rows did), or a store or file could not be used; 2 an input was refused.

Calculators:
)";
    for (const Calculator& calculator : Calculators()) {
        text += "\n  " + calculator.name + ": " + calculator.summary + "\n";
        std::string inputs;
        for (const InputRule& rule : calculator.inputs) {
            std::string note = Accepted(rule);
            if (!rule.meaning.empty())
                note += " (" + rule.meaning + ")";
            if (rule.fromSettings)
                note += ", else from the settings";
            else if (rule.kind == InputKind::Date)
                note += ", default " + FormatDaySerial(static_cast<int>(rule.defaultValue));
            else if (rule.defaultValue != 0)
                note += ", default " + std::to_string(static_cast<long long>(rule.defaultValue));
            text += "    " + rule.name + ": " + note + "\n";
        }
        std::string outputs = "outputs:";
        for (const OutputSpec& output : calculator.outputs)
            outputs += ' ' + output.name;
        text += "    " + Wrapped(outputs, 6) + "\n";
    }
    return text;
}
