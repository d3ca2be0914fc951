// SPDX-License-Identifier: GPL-3.0-or-later
// A call of tavrin-cli: the lines after the first byte (the calculator) are its arguments
// (NAME=VALUE and options). What is read is calculated, with its working, as a call would be.
#include "FuzzInput.h"
#include "cli/CommandLine.h"
#include "taxyear/InputRules.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Calculator& calculator = PickCalculator(data, size);
    QStringList arguments{QString::fromStdString(calculator.name)};
    for (const QByteArray& line : QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)).split('\n'))
        arguments << QString::fromUtf8(line);

    // Every rule of the calculator reads every value, whatever input it was given for.
    for (const QString& argument : arguments) {
        const std::string text = argument.toStdString();
        const std::string_view value = std::string_view(text).substr(text.find('=') == std::string::npos ? 0 : text.find('=') + 1);
        for (const InputDescription& rule : calculator.inputs) {
            ParseInput(rule, value);
            RefusalText(rule.name, rule, value);
        }
    }

    CommandLine commandLine;
    if (!ReadCommandLine(arguments, commandLine).empty())
        return 0;
    const Calculator* chosen = FindCalculator(commandLine.calculator);
    if (!chosen)
        return 0;
    ParsedInputs parsed = ParseInputs(*chosen, commandLine.inputs);
    if (!parsed.refusal.empty())
        return 0;
    for (std::size_t index : parsed.missingSettings)
        parsed.values[index] = 1;
    Working working;
    const CalculatorOutcome outcome = chosen->run(CalculatorArgs(chosen->inputs, parsed.values, &parsed.texts, &working));
    if (outcome.printout)
        outcome.printout(QString::fromStdString(commandLine.name), ReportLanguage::English);
    return 0;
}
