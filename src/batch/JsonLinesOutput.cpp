// SPDX-License-Identifier: GPL-3.0-or-later
#include "JsonLinesOutput.h"

#include "NumberText.h"
#include "WorkingOutput.h"

#include <ostream>

namespace {

class JsonLines final : public BatchOutput {
public:
    JsonLines(std::ostream& out, bool afrikaans) : out_(out), afrikaans_(afrikaans) {}

    void begin(const BatchColumns& columns) override
    {
        for (std::size_t column = 0; column < columns.input.size(); ++column)
            if (columns.input[column] == BatchColumns::NotAnInput)
                kept_.emplace_back(column, JsonString(columns.names[column]) + ':');
        for (const OutputDescription& output : columns.calculator->outputs) {
            outputs_.push_back(JsonString(output.name) + ':');
            decimals_.push_back(output.decimals);
        }
        exact_ = columns.exact;
    }

    void encode(const BatchRow& row, std::string& text) const override
    {
        text += '{';
        for (const auto& [column, key] : kept_) {
            text += key;
            text += JsonString(column < row.cells->size() ? (*row.cells)[column] : std::string_view());
            text += ',';
        }
        char figure[64];
        for (std::size_t i = 0; i < outputs_.size(); ++i) {
            text += outputs_[i];
            if (row.outputs) {
                const double value = (*row.outputs)[i];
                text.append(figure, exact_ ? WriteAmount(figure, value) : WriteFixed(figure, value, decimals_[i]));
            } else {
                text += "null";
            }
            text += ',';
        }
        text += "\"Error\":" + JsonString(row.error) + ",\"working\":";
        text += row.working ? FormatWorkingJson(*row.working, afrikaans_) : std::string("[]");
        text += "}\n";
    }

    void write(std::string_view text) override { out_.write(text.data(), static_cast<std::streamsize>(text.size())); }
    bool good() const override { return static_cast<bool>(out_); }
    void flush() override { out_.flush(); }

private:
    std::ostream& out_;
    bool afrikaans_;
    bool exact_ = false;
    std::vector<std::pair<std::size_t, std::string>> kept_;  // the column and its key
    std::vector<std::string> outputs_;                       // keys
    std::vector<int> decimals_;
};

}  // namespace

std::unique_ptr<BatchOutput> JsonLinesOutput(std::ostream& out, bool afrikaans)
{
    return std::make_unique<JsonLines>(out, afrikaans);
}
