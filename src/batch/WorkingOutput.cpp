// SPDX-License-Identifier: GPL-3.0-or-later
#include "WorkingOutput.h"

#include "NumberText.h"

// Writes the steps of a working as JSON text, one object a step, with each text passed through the
// quoting function. That function copies whole UTF-8 characters as they are and rewrites what JSON
// cannot hold.
std::string JsonString(std::string_view text)
{
    std::string quoted = "\"";
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (byte < 0x20) {
            static const char hex[] = "0123456789abcdef";
            quoted += "\\u00";
            quoted += hex[(c >> 4) & 0xF];
            quoted += hex[c & 0xF];
        } else if (byte >= 0x80) {
            // JSON is UTF-8: a byte that is not part of a UTF-8 character is taken as Latin-1
            // (a file saved by an older spreadsheet).
            std::size_t length = byte >= 0xC2 && byte < 0xE0 ? 2 : byte >= 0xE0 && byte < 0xF0 ? 3 : byte >= 0xF0 && byte < 0xF5 ? 4 : 0;
            // A missing or wrong following byte sets the length to 0, which also ends this loop.
            for (std::size_t k = 1; k < length; ++k)
                if (i + k >= text.size() || (static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                    length = 0;
            if (length > 0) {
                quoted.append(text.substr(i, length));
                i += length;
                continue;
            }
            // A Latin-1 byte becomes two UTF-8 bytes: 0xE9 gives 0xC3 0xA9.
            quoted += static_cast<char>(0xC0 | (byte >> 6));
            quoted += static_cast<char>(0x80 | (byte & 0x3F));
        } else {
            quoted += c;
        }
        ++i;
    }
    return quoted + '"';
}

std::string FormatWorkingJson(const Working& working, bool afrikaans)
{
    std::string text = "[";
    for (const WorkingStep& step : working.steps()) {
        // Longer than the opening bracket means a step is already written, so a comma is due.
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
