// SPDX-License-Identifier: GPL-3.0-or-later
#include "Working.h"

#include "MoneyRounding.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

// Records the steps of a calculation and turns their figures into text. A rule reaches a step
// either as a pattern whose "{}" marks FormatRule fills, or as a sum that RuleSum builds term by
// term; both keep four forms in step, exact and shown in each language. Working appends steps in
// the order of the calls, with the amount still a number, and FormatStepAmount formats it when the
// step is written out. FormatFigure and FormatAmount share the helpers that trim decimals and
// group thousands.
const char* SectionName(WorkingSection section, bool afrikaans)
{
    switch (section) {
    case WorkingSection::Income: return afrikaans ? "inkomste" : "income";
    case WorkingSection::Tax: return afrikaans ? "belasting" : "tax";
    case WorkingSection::Rebates: return afrikaans ? "kortings" : "rebates";
    case WorkingSection::Deductions: return afrikaans ? "aftrekkings" : "deductions";
    case WorkingSection::Contributions: return afrikaans ? "bydraes" : "contributions";
    case WorkingSection::Result: return afrikaans ? "resultaat" : "result";
    }
    // Reached only by a value outside the enumeration, as each section returns above.
    return "";
}

namespace {

// Fixed decimals with std::to_chars: the same text under any locale.
std::string Fixed(double value, int decimals)
{
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals).ptr;
    return std::string(buffer, end);
}

// Takes the output of Fixed or Shortest. The sign is set aside first so that it does not count as
// a digit: "-123456.5" gives "-123 456.5", not "- 123 456.5".
std::string Grouped(const std::string& fixed, bool afrikaans)
{
    const bool negative = !fixed.empty() && fixed[0] == '-';
    const std::string digits = negative ? fixed.substr(1) : fixed;
    const std::size_t point = digits.find('.');
    // Without a point, `point` is npos and substr takes all the digits.
    const std::string whole = digits.substr(0, point);
    std::string text;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        // A space goes where the digits left are a multiple of three: in "12345" at i = 2, three
        // are left, so "12 345".
        if (i > 0 && (whole.size() - i) % 3 == 0)
            text += ' ';
        text += whole[i];
    }
    if (point != std::string::npos)
        text += (afrikaans ? "," : ".") + digits.substr(point + 1);
    return (negative ? "-" : "") + text;
}

// As many decimals as the figure has, up to six; a fraction of a rand keeps at least two.
std::string Shortest(double value, int leastDecimals)
{
    std::string text = Fixed(value, 6);
    // A tiny negative such as -0.0000001 rounds to this text; a zero must not carry a sign.
    if (text == "-0.000000")
        text = "0.000000";
    std::size_t keep = text.size();
    const std::size_t point = text.find('.');
    // Stops just after the point at the latest: "2.500000" keeps "2.5", "3500.000000" keeps
    // "3500.", whose point is dropped below.
    while (keep > point + 1 && text[keep - 1] == '0')
        --keep;
    if (keep == point + 1)
        return text.substr(0, point);
    // Takes zeros back from the six decimals where too few are kept: "2.5" with leastDecimals 2
    // gives "2.50". So leastDecimals can be 6 at most.
    return text.substr(0, std::max(keep, point + 1 + static_cast<std::size_t>(leastDecimals)));
}

// Adds to the end of `text` and does not clear it, which Append and RuleSum::then rely on. Figures
// are used in order; a "{}" left over when they run out stays as written, and spare figures are
// ignored.
void Substitute(std::string& text, const char* pattern, std::initializer_list<WorkingFigure> figures, bool afrikaans, bool shown)
{
    auto figure = figures.begin();
    for (const char* c = pattern; *c; ++c) {
        if (c[0] == '{' && c[1] == '}' && figure != figures.end()) {
            text += FormatFigure(*figure++, afrikaans, shown);
            // Steps over the "}"; the loop itself steps over the "{".
            ++c;
        } else {
            text += *c;
        }
    }
}

// Every form of a text: exact and shown, in both languages.
void SubstituteAll(WorkingText& text, const char* english, const char* afrikaans, std::initializer_list<WorkingFigure> figures)
{
    Substitute(text.english, english, figures, false, false);
    Substitute(text.afrikaans, afrikaans, figures, true, false);
    Substitute(text.shownEnglish, english, figures, false, true);
    Substitute(text.shownAfrikaans, afrikaans, figures, true, true);
}

}  // namespace

std::string FormatFigure(WorkingFigure figure, bool afrikaans, bool shown)
{
    switch (figure.kind) {
    case WorkingFigure::Rand:
    case WorkingFigure::RandRate: {
        // Only a Rand figure with a fraction is cut to the cent: 1234.567 is "R 1 234.57" shown
        // and "R 1 234.567" exact, while 3500 stays "R 3 500" and a RandRate of 3.245 stays "R
        // 3.245" in both.
        const bool whole = std::floor(figure.value) == figure.value;
        const std::string amount = shown && !whole && figure.kind == WorkingFigure::Rand ? FormatAmount(figure.value, 2, afrikaans)
                                                                                         : Grouped(Shortest(figure.value, 2), afrikaans);
        // The sign goes before the R: "-500" becomes "-R 500".
        return amount[0] == '-' ? "-R " + amount.substr(1) : "R " + amount;
    }
    case WorkingFigure::Percent: return Grouped(Shortest(figure.value, 0), afrikaans) + "%";
    case WorkingFigure::Number: break;
    }
    return Grouped(Shortest(figure.value, 0), afrikaans);
}

std::string FormatAmount(double amount, int decimals, bool afrikaans)
{
    if (decimals < 0)
        return Grouped(Shortest(amount, 2), afrikaans);
    // Rounded as the windows round what they show, on the decimal value.
    std::string text = Fixed(RoundedHalfUp(amount, decimals), decimals);
    // Text made only of these characters is zero, so "-0.00" loses its sign.
    if (text.find_first_not_of("-0.") == std::string::npos && text[0] == '-')
        text = text.substr(1);
    return Grouped(text, afrikaans);
}

std::string FormatStepAmount(const WorkingStep& step, bool afrikaans)
{
    // The decimals of a field win over the kind. Without them a rand amount of 3500 reads "3
    // 500.00", and a Figure passes -1 to keep its own decimals.
    if (step.decimals >= 0)
        return FormatAmount(step.amount, step.decimals, afrikaans);
    return FormatAmount(step.amount, step.kind == AmountKind::Rand ? 2 : -1, afrikaans);
}

WorkingText FormatRule(Words rule, std::initializer_list<WorkingFigure> figures)
{
    WorkingText text;
    SubstituteAll(text, rule.english, rule.afrikaans, figures);
    return text;
}

// The shown forms of `text` must be filled already: an empty one would come to hold these words
// alone, and WorkingText::shown would no longer fall back to the exact form.
void Append(WorkingText& text, Words words)
{
    SubstituteAll(text, words.english, words.afrikaans, {});
}

void Working::add(WorkingSection section, Words what, Words rule, std::initializer_list<WorkingFigure> figures, double amount, AmountKind kind)
{
    add(section, what, FormatRule(rule, figures), amount, kind);
}

void Working::add(WorkingSection section, Words what, const WorkingText& rule, double amount, AmountKind kind)
{
    // The name holds no figures, so its shown forms stay empty and WorkingText::shown falls back
    // to the exact ones.
    addNamed(section, WorkingText{what.english, what.afrikaans, {}, {}}, rule, amount);
    // addNamed leaves the kind at Rand, so it is set on the step just added.
    steps_.back().kind = kind;
}

void Working::addNamed(WorkingSection section, const WorkingText& what, const WorkingText& rule, double amount)
{
    // Values follow the member order of WorkingStep: no output, decimals -1, and prose and kind at
    // their defaults.
    steps_.push_back({section, what, rule, amount, {}, -1});
}

void Working::addProse(WorkingSection section, Words what, const WorkingText& rule, double amount, AmountKind kind)
{
    steps_.push_back({section, {what.english, what.afrikaans, {}, {}}, rule, amount, {}, -1, true, kind});
}

void Working::addNamedProse(WorkingSection section, const WorkingText& what, const WorkingText& rule, double amount)
{
    steps_.push_back({section, what, rule, amount, {}, -1, true, AmountKind::Rand});
}

// `output` becomes a std::string, so it must not be null; a result without a field passes "".
void Working::result(Words what, const WorkingText& rule, double amount, const char* output, int decimals)
{
    steps_.push_back({WorkingSection::Result, {what.english, what.afrikaans, {}, {}}, rule, amount, output, decimals});
}

void Working::resultProse(Words what, const WorkingText& rule, double amount, const char* output, int decimals)
{
    steps_.push_back({WorkingSection::Result, {what.english, what.afrikaans, {}, {}}, rule, amount, output, decimals, true});
}

void Working::result(Words what, Words rule, std::initializer_list<WorkingFigure> figures, double amount, const char* output, int decimals)
{
    result(what, FormatRule(rule, figures), amount, output, decimals);
}

// The first figure is stated even when it is 0, and terms_ starts at 1 to count it.
RuleSum::RuleSum(WorkingFigure first)
{
    text_.english = FormatFigure(first, false);
    text_.afrikaans = FormatFigure(first, true);
    text_.shownEnglish = FormatFigure(first, false, true);
    text_.shownAfrikaans = FormatFigure(first, true, true);
}

RuleSum& RuleSum::term(const char* sign, WorkingFigure figure)
{
    // A zero leaves both the text and terms_ alone, so bracketed() does not wrap a single figure.
    if (figure.value == 0)
        return *this;
    text_.english += sign + FormatFigure(figure, false);
    text_.afrikaans += sign + FormatFigure(figure, true);
    text_.shownEnglish += sign + FormatFigure(figure, false, true);
    text_.shownAfrikaans += sign + FormatFigure(figure, true, true);
    ++terms_;
    return *this;
}

RuleSum& RuleSum::bracketed()
{
    if (terms_ > 1) {
        for (std::string* text : {&text_.english, &text_.afrikaans, &text_.shownEnglish, &text_.shownAfrikaans})
            *text = "(" + *text + ")";
        // The bracket now counts as one term, so a second call adds no further pair until another
        // term follows.
        terms_ = 1;
    }
    return *this;
}

RuleSum& RuleSum::plus(WorkingFigure figure)
{
    return term(" + ", figure);
}

RuleSum& RuleSum::minus(WorkingFigure figure)
{
    return term(" − ", figure);
}

RuleSum& RuleSum::then(Words text, std::initializer_list<WorkingFigure> figures)
{
    SubstituteAll(text_, text.english, text.afrikaans, figures);
    const std::string_view added = text.english;
    // A text that brings its own plus or minus counts as one more term, so a later bracketed()
    // wraps it. Only the English is searched: both languages must carry the same signs.
    if (added.find(" + ") != std::string_view::npos || added.find(" − ") != std::string_view::npos)
        ++terms_;
    return *this;
}
