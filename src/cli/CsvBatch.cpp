#include "CsvBatch.h"

#include "NumberText.h"

#include <istream>
#include <ostream>

bool SplitCsvLine(std::string_view line, std::vector<std::string>& cells)
{
    cells.clear();
    std::string cell;
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c != '"') {
                cell += c;
            } else if (i + 1 < line.size() && line[i + 1] == '"') {
                cell += '"';
                ++i;
            } else {
                quoted = false;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            cells.push_back(std::move(cell));
            cell.clear();
        } else {
            cell += c;
        }
    }
    cells.push_back(std::move(cell));
    return !quoted;
}

std::string CsvCell(std::string_view text)
{
    if (text.find_first_of(",\"\r\n") == std::string_view::npos)
        return std::string(text);
    std::string cell = "\"";
    for (const char c : text) {
        if (c == '"')
            cell += '"';
        cell += c;
    }
    return cell + '"';
}

namespace {

bool ReadLine(std::istream& in, std::string& line)
{
    if (!std::getline(in, line))
        return false;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return true;
}

std::string Trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

} // namespace

BatchResult RunBatch(const Calculator& calculator, std::istream& in, std::ostream& out, const SettingsFiller& fillSettings,
                     std::string& refusal)
{
    std::string line;
    std::vector<std::string> header;
    if (!ReadLine(in, line) || !SplitCsvLine(line, header)) {
        refusal = "the CSV has no header line of input names";
        return BatchResult::Refused;
    }
    for (std::string& name : header) {
        name = Trimmed(name);
        if (!FindInput(calculator.inputs, name)) {
            // Let the call's own check say it, with the list of inputs.
            refusal = ParseInputs(calculator, {{name, ""}}).refusal;
            return BatchResult::Refused;
        }
    }
    for (std::size_t i = 0; i < header.size(); ++i)
        for (std::size_t j = i + 1; j < header.size(); ++j)
            if (header[i] == header[j]) {
                refusal = header[i] + ": given twice";
                return BatchResult::Refused;
            }

    std::string text;
    for (const std::string& name : header)
        text += CsvCell(name) + ',';
    for (const OutputSpec& output : calculator.outputs)
        text += output.name + ',';
    text += "Error\n";

    BatchResult result = BatchResult::AllCalculated;
    std::vector<std::string> cells;
    std::vector<std::pair<std::string, std::string>> given;
    const std::string emptyOutputs(calculator.outputs.size(), ',');
    while (ReadLine(in, line)) {
        if (line.empty())
            continue;
        std::string error;
        CalculatorOutcome outcome;
        if (!SplitCsvLine(line, cells)) {
            error = "a quote is not closed";
        } else if (cells.size() != header.size()) {
            error = "the row has " + std::to_string(cells.size()) + " cells, the header " + std::to_string(header.size());
        } else {
            given.clear();
            for (std::size_t i = 0; i < cells.size(); ++i) {
                std::string value = Trimmed(cells[i]);
                if (!value.empty())  // an empty cell leaves the input at its default
                    given.emplace_back(header[i], std::move(value));
            }
            ParsedInputs parsed = ParseInputs(calculator, given);
            error = parsed.refusal;
            if (error.empty() && !parsed.missingSettings.empty())
                error = fillSettings(parsed.values, parsed.missingSettings);
            if (error.empty()) {
                outcome = calculator.run(CalculatorArgs(calculator.inputs, parsed.values));
                error = !outcome.checkMessage.empty() ? outcome.checkMessage : outcome.failure;
            }
        }

        if (cells.size() == header.size()) {
            for (const std::string& cell : cells)
                text += CsvCell(cell) + ',';
        } else {
            text += std::string(header.size(), ',');
        }
        if (outcome.outputs.size() == calculator.outputs.size() && outcome.checkMessage.empty()) {
            for (const double value : outcome.outputs)
                text += ShortestText(value) + ',';
        } else {
            text += emptyOutputs;
        }
        text += CsvCell(error) + '\n';
        if (!error.empty())
            result = BatchResult::SomeRowsFailed;
        if (text.size() > (1 << 16)) {
            out << text;
            text.clear();
        }
    }
    out << text;
    out.flush();
    return result;
}
