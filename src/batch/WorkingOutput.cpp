// SPDX-License-Identifier: GPL-3.0-or-later
#include "WorkingOutput.h"

#include "NumberText.h"

std::string JsonString(std::string_view text)
{
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            static const char hex[] = "0123456789abcdef";
            quoted += "\\u00";
            quoted += hex[(c >> 4) & 0xF];
            quoted += hex[c & 0xF];
        } else {
            quoted += c;
        }
    }
    return quoted + '"';
}

std::string FormatWorkingJson(const Working& working, bool afrikaans)
{
    std::string text = "[";
    for (const WorkingStep& step : working.steps()) {
        if (text.size() > 1)
            text += ',';
        text += "{\"section\":" + JsonString(SectionName(step.section, afrikaans)) + ",\"step\":" + JsonString(step.what.in(afrikaans))
                + ",\"rule\":" + JsonString(step.rule.in(afrikaans)) + ",\"amount\":" + AmountText(step.amount);
        if (!step.output.empty())
            text += ",\"output\":" + JsonString(step.output);
        text += '}';
    }
    return text + ']';
}
