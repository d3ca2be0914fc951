// SPDX-License-Identifier: GPL-3.0-or-later
#include "Usage.h"

#include "batch/Calculators.h"
#include "taxyear/DaySerial.h"
#include "taxyear/InputRules.h"
#include "taxyear/TaxYear.h"
#include "taxyear/TaxYearText.h"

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

// The parts of the help text, each written once: --help shows them as they stand, the manual
// page and the shell completion are made from them.
const char Synopsis[] = R"(  tavrin-cli CALCULATOR [NAME=VALUE ...] [--json|--xlsx FILE] [--explain [--language en|af]] [--data-dir DIR]
  tavrin-cli CALCULATOR --batch FILE|- [--sheet NAME] [--keep NAME[,NAME...]] [--json|--xlsx FILE] [--totals FILE] [--exact] [--decimal-comma|--decimal-point] [--bom] [--crlf] [--data-dir DIR]
  tavrin-cli CALCULATOR --batch FILE|- --report PACK.pdf [--keep NAME[,NAME...]] [--name-column NAME] [--working] [--language en|af]
  tavrin-cli CALCULATOR [NAME=VALUE ...] --report FILE|- [--working] [--name TEXT] [--language en|af]
)";

std::string About()
{
    return "Runs one of Tavrin 2011's calculators for the tax year " + LongDateText(CurrentTaxYear().YearStart) + " to " +
           LongDateText(CurrentTaxYear().YearEnd) + ",\nwith the same calculation, checks and printouts as its window.\n";
}

const char OptionsHeading[] = "Options (each at most once; an option's value never begins with -, except - itself):\n";

const char OptionLines[] = R"(  --json           one JSON object of the outputs, each as the window shows it (its
                   decimals), with the working: "working", an array of {"section", "step",
                   "rule", "amount"} objects (a result step also names its "output"); with
                   --batch, JSON Lines: one such object a row, with its kept columns and Error
  --exact          the outputs of JSON, CSV and workbooks unrounded (6 decimals, trailing
                   zeros dropped) instead of as the window shows them
  --explain        the working after the results: each step of the calculation, the rule
                   it applied with its figures and its amount (not with --batch or --xlsx)
  --batch FILE|-   one employee per row of FILE: CSV, an .xlsx workbook or an .ods
                   spreadsheet, told by the file's content (- for CSV on standard input);
                   the header names inputs; writes the input columns, the outputs and an
                   Error column. Output row N answers data row N: a blank or wrong-length
                   row gets its Error. An empty cell leaves the input at its default;
                   spaces and tabs around an input's value are ignored; a cell of more
                   than 1 MiB in an input's column is its row's Error. CSV: RFC 4180
                   (quoted commas and line breaks, CRLF, LF or CR, a UTF-8 byte order
                   mark, kept in the output with the line ends); a header line past 1 MiB
                   or a cell past 8 MiB ends the run. A header with ';' and no ',' is a
                   file saved by a spreadsheet in a decimal-comma locale: cells separated
                   by ';', amounts written 1234,56 (a '.' in an amount is refused), and the
                   output is written the same way. Each block of rows is written as soon
                   as the input pauses
  --csv FILE|-     the same as --batch
  --sheet NAME     the workbook's sheet to read (else its first)
  --keep NAMES     columns of the file that are not inputs (an employee number, a name),
                   comma-separated: passed through to the output byte for byte, except
                   that in CSV a cell beginning with =, +, - or @ (not a number) gets a
                   leading ' so that a spreadsheet shows it as text, not as a formula
  --decimal-comma  the CSV output (and --totals) with ';' between cells and decimal commas,
                   whatever the input
  --decimal-point  the CSV output (and --totals) with ',' between cells and decimal points,
                   whatever the input
  --bom            the CSV output begins with a UTF-8 byte order mark
  --crlf           the CSV output's lines end in CR LF
  --totals FILE    writes the batch's totals to the CSV FILE, columns Item and Total: each
                   amount column over the rows that calculated, Rows calculated, Rows
                   failed, and for the pay-period and salary package calculators PAYE,
                   SDL, UIF and Total payable; a workbook (--xlsx) always has them on its
                   sheet Totals
  --name-column C  with --batch and --report: the kept column C holds each printout's name
  --xlsx FILE      writes the results to the workbook FILE instead of standard output:
                   numbers as numeric cells in the window's decimals, dates as dates,
                   kept columns and messages as text, a bold frozen header; more rows than
                   a sheet holds go on to the next sheet. FILE is replaced only once the
                   whole workbook is written
  --report FILE    writes the printout's record to the report database and the printout
                   to FILE: a web page if FILE ends in .html, OpenDocument text if in .odt,
                   else a PDF (- for a PDF on standard output, with no other output); FILE
                   is replaced only once the whole printout is written. With --batch: every
                   row's printout in one PDF, in order, then a page of the totals and the
                   failed rows; no record is written to the report database
  --working        with --report: the working of the calculation printed as a page of its
                   own after the printout, in the printout's language
  --name TEXT      the name on the printout (the print panel's name box: at most 50
                   characters, no control or text-direction characters)
  --language L     en (the default) or af: the language of the working, and of the
                   pay-period printouts (annual, monthly, weekly, daily); the other
                   printouts are in English only, and af is refused for them
  --data-dir DIR   the folder of Settings.db and Crysprin.db, else TAVRIN_DATA_DIR, else
                   the desktop program's data folder. A folder named either way must exist
                   and hold Settings.db; a calculation only reads it, and --report makes
                   its Crysprin.db when it has none.
  --help           this text
  --version        the version
)";

std::string Notes()
{
    return R"(Every input is optional and 0 when left out unless said; a rate left out is read from the
settings store. Dates are dd/mm/yyyy or yyyy-mm-dd. Output names never repeat an input's:
the salary package calculators give RaDeductionAllowed (the R/A deduction allowed) and
MedDeductionsUsed (the medical deductions used; 0 under )" +
           std::to_string(CurrentTaxYear().SeniorAge) + R"() beside their inputs
RaDeduction and MedDeductions.
)";
}

const char ExitStatusText[] = R"(Exit status: 0 done; 1 a calculation failed or shows no figures (or, with --batch, some rows
did), or a store, folder or file could not be used, or the output could not be written
(a closed pipe included: 1, quietly), or memory ran out; 2 an input or option was refused.
)";

} // namespace

std::string InputNote(const InputDescription& rule)
{
    std::string note = Accepted(rule);
    if (!rule.meaning.empty())
        note += " (" + rule.meaning + ")";
    if (rule.fromSettings)
        note += ", else from the settings";
    else if (rule.kind == InputKind::Text)
        note += ", default empty";
    else if (rule.kind == InputKind::Date)
        note += ", default " + FormatDaySerial(static_cast<int>(rule.defaultValue));
    else if (rule.defaultValue != 0)
        note += ", default " + std::to_string(static_cast<long long>(rule.defaultValue));
    return note;
}

UsageParts Usage()
{
    UsageParts parts{Synopsis, About(), {}, Notes(), ExitStatusText};
    // Each option starts a line at the margin's two spaces; its further lines are indented more.
    const std::string lines = OptionLines;
    std::size_t start = 0;
    while (start < lines.size()) {
        std::size_t end = lines.find('\n', start);
        if (end == std::string::npos)
            end = lines.size();
        const std::string line = lines.substr(start, end - start);
        start = end + 1;
        if (line.rfind("  --", 0) == 0) {
            const std::size_t nameEnd = line.find(' ', 2);
            const std::size_t textStart = line.find_first_not_of(' ', line.find("  ", nameEnd));
            const std::string head = line.substr(2, textStart == std::string::npos ? std::string::npos : textStart - 2);
            UsageOption option;
            option.name = line.substr(2, nameEnd - 2);
            option.value = head.size() > option.name.size() ? head.substr(option.name.size() + 1) : std::string();
            while (!option.value.empty() && option.value.back() == ' ')
                option.value.pop_back();
            option.text = textStart == std::string::npos ? std::string() : line.substr(textStart);
            parts.options.push_back(option);
        } else if (!parts.options.empty()) {
            parts.options.back().text += ' ' + line.substr(line.find_first_not_of(' '));
        }
    }
    return parts;
}

std::string UsageText()
{
    std::string text = std::string("Usage:\n") + Synopsis + "\n" + About() + "\n" + OptionsHeading + OptionLines + "\n" + Notes() + "\n"
                       + ExitStatusText + "\nCalculators:\n";
    for (const Calculator& calculator : Calculators()) {
        text += "\n  " + calculator.name + ": " + calculator.summary + "\n";
        for (const InputDescription& rule : calculator.inputs)
            text += "    " + rule.name + ": " + InputNote(rule) + "\n";
        std::string outputs = "outputs:";
        for (const OutputDescription& output : calculator.outputs)
            outputs += ' ' + output.name;
        text += "    " + Wrapped(outputs, 6) + "\n";
    }
    return text;
}
