// SPDX-License-Identifier: GPL-3.0-or-later
#include "ManPage.h"

#include "CommandLine.h"
#include "batch/Calculators.h"
#include "Usage.h"
#include "shell/DesktopUsage.h"
#include "taxyear/TaxYear.h"
#include "taxyear/TaxYearText.h"

namespace {

// Text for roff: lines joined (the formatter fills them), backslashes kept, a dash that starts
// a word (an option, a minus sign) made a real minus, and no line taken for a request.
std::string Roff(const std::string& text)
{
    std::string out;
    char before = ' ';
    for (const char c : text) {
        if (c == '\\')
            out += "\\e";
        else if (c == '-' && (before == ' ' || before == '(' || before == '-' || before == '|' || before == '['))
            out += "\\-";
        else if (c == '\n')
            out += ' ';
        else
            out += c;
        before = c;
    }
    while (!out.empty() && out.back() == ' ')
        out.pop_back();
    if (!out.empty() && (out.front() == '.' || out.front() == '\''))
        out.insert(0, "\\&");
    return out;
}

std::string Bold(const std::string& text)
{
    return "\\fB" + Roff(text) + "\\fR";
}

std::string Term(const std::string& name, const std::string& value)
{
    return ".TP\n" + Bold(name) + (value.empty() ? "" : " \\fI" + Roff(value) + "\\fR") + "\n";
}

std::string Header(const std::string& name, const std::string& version, const std::string& what)
{
    std::string upper = name;
    for (char& c : upper)
        c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    return ".\\\" Made by the build from the program's own descriptions: do not edit.\n.TH " + Roff(upper) + " 1 \"\" \"Tavrin 2011 " + version
           + "\" \"User Commands\"\n"
           // Input and output names must never be split by a hyphen.
           + ".nh\n.ad l\n.SH NAME\n" + Roff(name) + " \\- " + what + "\n";
}

// Where each user's data lives and what the installed folder holds: both programs share it.
// moreEnvironment, moreFiles: the program's own further entries.
std::string EnvironmentAndFiles(const std::string& moreEnvironment, const std::string& moreFiles)
{
    return ".SH ENVIRONMENT\n" + Term("TAVRIN_DATA_DIR", "") + "The data folder when no " + Bold("--data-dir")
           + " is given. It must exist and hold Settings.db.\n" + Term("XDG_DATA_HOME", "")
           + "The parent of the per-user data folder, Tavrin/Tavrin2011 in it; ~/.local/share when not set.\n" + moreEnvironment
           + ".SH FILES\n" + Term("~/.local/share/Tavrin/Tavrin2011/", "")
           + "The per-user data folder (under XDG_DATA_HOME when set) of an installed program, made on first use; "
             "uninstalling the program leaves it.\n"
           + Term("~/.local/share/Tavrin/Tavrin2011/Settings.db", "")
           + "The user's rates, saved by the Setup panels. Copied from the pristine one on first use and never "
             "overwritten afterwards.\n"
           + Term("~/.local/share/Tavrin/Tavrin2011/Crysprin.db", "")
           + "The report database: every printout writes its record here first.\n" + Term("/usr/lib/tavrin2011/", "")
           + "The program's folder (under the prefix it was installed to): the executables, the report templates "
             "(*.rpt), the help file tavrin2011.html and the pristine Settings.db and Crysprin.db. The installed "
             "program never writes here, whoever runs it; a build's own folder, marked so by the build, is its data "
             "folder instead.\n"
           + moreFiles;
}

}  // namespace

std::string CliManPage(const std::string& version)
{
    const UsageParts usage = Usage();
    std::string page = Header("tavrin-cli", version,
                              "South African payroll tax calculators for " + TaxYearYears(CurrentTaxYear(), true) + ", without windows");
    page += ".SH SYNOPSIS\n";
    for (const std::string& form : usage.synopsis) {
        const std::size_t nameEnd = form.find(' ');
        page += ".PP\n" + Bold(form.substr(0, nameEnd)) + (nameEnd == std::string::npos ? "" : " " + Roff(form.substr(nameEnd + 1))) + "\n";
    }
    page += ".SH DESCRIPTION\n" + Roff(usage.about) + "\n.PP\n" + Roff(usage.notes) + "\n";
    page += ".SH OPTIONS\nEach option is given at most once; an option's value never begins with \\-, except \\- itself.\n";
    for (const OptionRow& option : CommandLineOptions())
        page += Term(option.name, option.value) + Roff(option.text) + "\n";

    page += ".SH CALCULATORS\n";
    for (const Calculator& calculator : Calculators()) {
        page += ".SS " + Roff(calculator.name) + "\n" + Roff(calculator.summary) + "\n";
        for (const InputDescription& rule : calculator.inputs)
            page += Term(rule.name, "") + Roff(InputNote(rule)) + "\n";
        std::string outputs;
        for (const OutputDescription& output : calculator.outputs)
            outputs += (outputs.empty() ? "" : ", ") + output.name;
        page += ".PP\nOutputs: " + Roff(outputs) + ".\n";
    }

    std::string status = usage.exitStatus;
    if (const std::string lead = "Exit status: "; status.rfind(lead, 0) == 0)
        status.erase(0, lead.size());
    page += ".SH EXIT STATUS\n" + Roff(status) + "\n";
    page += EnvironmentAndFiles("", "");
    page += ".SH EXAMPLES\nThe monthly tax, UIF and skills levy of a salary with a bonus:\n.PP\n.RS\n"
            "tavrin\\-cli monthly Age=40 Salary=10000 Bonus=5000\n.RE\n"
            ".PP\nThe package that pays a net salary of R10 000, as JSON:\n.PP\n.RS\n"
            "tavrin\\-cli grossup\\-monthly NetRequired=10000 PensionRate=7.5 \\-\\-json\n.RE\n"
            ".PP\nA whole payroll from a spreadsheet, each row kept with its employee number and name, with its totals:\n.PP\n.RS\n"
            "tavrin\\-cli monthly \\-\\-batch staff.xlsx \\-\\-keep EmployeeNo,Name \\-\\-totals totals.csv > results.csv\n.RE\n"
            ".PP\nThe printout of a calculation as a PDF:\n.PP\n.RS\n"
            "tavrin\\-cli monthly Age=40 Salary=10000 \\-\\-report monthly.pdf \\-\\-name \"A. Employee\"\n.RE\n";
    page += ".SH SEE ALSO\n.BR tavrin2011 (1)\n";
    return page;
}

std::string DesktopManPage(const std::string& version)
{
    std::string page = Header("tavrin2011", version, "South African payroll tax calculator for " + TaxYearYears(CurrentTaxYear(), true));
    const std::string synopsis = DesktopSynopsis;
    const std::size_t nameEnd = synopsis.find(' ');
    page += ".SH SYNOPSIS\n" + Bold(synopsis.substr(0, nameEnd)) + " " + Roff(synopsis.substr(nameEnd + 1)) + "\n";
    page += ".SH DESCRIPTION\n" + Roff(DesktopAbout()) + "\n.PP\nIts calculators, each in a window of its own, are those of "
            + Bold("tavrin-cli") + ":\n";
    for (const Calculator& calculator : Calculators())
        page += Term(calculator.name, "") + Roff(calculator.summary) + "\n";
    page += ".PP\nF1 opens the help file at the topic of the window in front; the Help menu opens its contents.\n";
    page += ".SH OPTIONS\n";
    for (const DesktopOption& option : DesktopOptions())
        page += Term(option.name, option.value) + Roff(option.text) + "\n";
    page += ".PP\n" + Roff(DesktopQtOptions) + "\n";
    page += ".SH EXIT STATUS\n0 when the program was closed or answered \\-\\-help or \\-\\-version; 1 when there is no "
            "display or the data folder cannot be used; 2 when an option is not known.\n";
    page += EnvironmentAndFiles(Term("DISPLAY, WAYLAND_DISPLAY", "")
                                    + "The display the program shows its windows on; without either it says so and "
                                      "stops, unless Qt's "
                                    + Bold("-platform") + " option or QT_QPA_PLATFORM names another.\n" + Term("XDG_CONFIG_HOME", "")
                                    + "The parent of the preference file's folder, Tavrin; ~/.config when not set.\n",
                                Term("~/.config/Tavrin/Tavrin2011.conf", "")
                                    + "The user's preferences: whether the About box opens when the program starts (its "
                                      "check box), written when the About box closes.\n");
    page += ".SH SEE ALSO\n.BR tavrin\\-cli (1)\n";
    return page;
}
