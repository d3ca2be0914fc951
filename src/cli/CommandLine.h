// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

#include <optional>
#include <string>
#include <utility>
#include <vector>

// Every option of tavrin-cli, one row each: the parser, --help, the manual page and the bash
// completion all read this table, so a new option is a new row (and its member below).
enum class Completes {
    Nothing,  // a free text: nothing to offer
    Files,    // file names ending in one of `words` (and folders, to get there)
    Folders,
    Words,  // one of `words`
};
struct OptionRow {
    std::string name;   // "--csv"
    std::string value;  // "FILE|-" as --help writes it; empty for a switch
    std::string takes;  // what its value is, as a refusal says it
    std::string text;   // what it does, one paragraph
    Completes completes = Completes::Nothing;
    std::string words{};  // space-separated: the endings (without the dot) or the words
};
const std::vector<OptionRow>& CommandLineOptions();

// What the command line asks for.
struct CommandLine {
    std::string calculator;
    std::vector<std::pair<std::string, std::string>> inputs;  // NAME=VALUE, as given
    bool help = false;                                        // with a calculator: its inputs and outputs
    bool version = false;
    bool json = false;
    bool explain = false;          // the working after the results
    std::optional<QString> batch;  // --batch, or its second name --csv
    std::string batchOption;       // the name it was given by, as a refusal says it
    std::optional<std::string> sheet;
    std::optional<QString> xlsx;
    std::optional<QString> totals;
    std::vector<std::string> keep;
    std::optional<std::string> nameColumn;
    bool exact = false;           // the figures unrounded, not as the window shows them
    std::optional<char> decimal;  // --decimal-comma ',' or --decimal-point '.'
    bool bom = false;
    bool crlf = false;
    std::optional<QString> report;
    bool working = false;  // the working page after the printout
    std::string name;
    std::string language = "en";
    std::optional<QString> dataDir;
};

// Reads the arguments (without the program's name). Returns the refusal line, or nothing.
// An option is written --name or -name, its value after it or after "="; "--" ends the
// options. An option's value is never another option, an option is given once, a switch takes
// no value, and --name holds what the print panel's name box would: at most 50 characters, no
// control or text-direction characters. A refusal quotes an option as it was typed.
std::string ReadCommandLine(const QStringList& arguments, CommandLine& commandLine);
