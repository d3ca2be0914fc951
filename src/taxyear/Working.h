// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

// The working of a calculation: each step it took, with the rule it applied and the figures
// that rule used, in English and Afrikaans. A calculation records into a Working it is given
// and records nothing (formats nothing) when given none.

enum class WorkingSection { Income, Tax, Rebates, Deductions, Contributions, Result };

// "income", "tax", ... (English) or "inkomste", "belasting", ... (Afrikaans).
const char* SectionName(WorkingSection section, bool afrikaans = false);

// A text in both languages, its figures exact (as the calculation used them: the command line's
// JSON carries these) and, where it has figures, as the text forms show them (rand to the cent).
struct WorkingText {
    std::string english;
    std::string afrikaans;
    std::string shownEnglish;    // empty: as `english`
    std::string shownAfrikaans;  // empty: as `afrikaans`
    const std::string& in(bool afrikaans) const { return afrikaans ? this->afrikaans : english; }
    const std::string& shown(bool afrikaans) const
    {
        const std::string& text = afrikaans ? shownAfrikaans : shownEnglish;
        return text.empty() ? in(afrikaans) : text;
    }
};

// What a step's amount is: rand (shown to the cent), or a figure that keeps its decimals (km,
// cents a km).
enum class AmountKind { Rand, Figure };

struct WorkingStep {
    WorkingSection section = WorkingSection::Income;
    WorkingText what;
    WorkingText rule;
    double amount = 0;
    std::string output;  // a result step: the name of the output it is, as the command line names it
    int decimals = -1;   // a result step: the decimals its field shows; -1 as many as it has
    bool prose = false;  // the rule states a choice or a search in words, not a sum that gives the amount
    AmountKind kind = AmountKind::Rand;
};

// A figure a rule names: formatted in the step's language where the rule's "{}" stands.
struct WorkingFigure {
    enum Kind { Rand, RandRate, Number, Percent };
    double value;
    Kind kind;
};
inline WorkingFigure Rand(double value)
{
    return {value, WorkingFigure::Rand};
}
inline WorkingFigure Plain(double value)
{
    return {value, WorkingFigure::Number};
}
// Rand a unit (a km): a rate, shown with all its decimals.
inline WorkingFigure RandRate(double value)
{
    return {value, WorkingFigure::RandRate};
}
// A rate held as a percentage (7.5 means 7.5 %).
inline WorkingFigure Percent(double value)
{
    return {value, WorkingFigure::Percent};
}
// A rate held as a fraction (0.18 means 18 %).
inline WorkingFigure PercentOf(double fraction)
{
    return {fraction * 100, WorkingFigure::Percent};
}

// Two literal texts: English and Afrikaans.
struct Words {
    const char* english;
    const char* afrikaans;
};

class Working {
public:
    void add(WorkingSection section, Words what, Words rule, std::initializer_list<WorkingFigure> figures, double amount,
             AmountKind kind = AmountKind::Rand);
    // A rule whose text is built by the calculation (a sum of the terms that are there).
    void add(WorkingSection section, Words what, const WorkingText& rule, double amount, AmountKind kind = AmountKind::Rand);
    // A step whose name states a figure too, formatted by FormatRule.
    void addNamed(WorkingSection section, const WorkingText& what, const WorkingText& rule, double amount);
    // A step whose rule is words (a choice, a look-up in a table, an input set aside), not a sum.
    void addProse(WorkingSection section, Words what, const WorkingText& rule, double amount, AmountKind kind = AmountKind::Rand);
    // The same with a name that states a figure too.
    void addNamedProse(WorkingSection section, const WorkingText& what, const WorkingText& rule, double amount);
    // The figure a window shows: the result step of output `output` (empty: a result no field
    // shows), shown to `decimals` places.
    void result(Words what, const WorkingText& rule, double amount, const char* output, int decimals);
    void result(Words what, Words rule, std::initializer_list<WorkingFigure> figures, double amount, const char* output, int decimals);
    // A result whose rule is words, not a sum.
    void resultProse(Words what, const WorkingText& rule, double amount, const char* output, int decimals);

    const std::vector<WorkingStep>& steps() const { return steps_; }
    bool empty() const { return steps_.empty(); }
    void clear() { steps_.clear(); }

private:
    std::vector<WorkingStep> steps_;
};

// A rule with its figures in both languages.
WorkingText FormatRule(Words rule, std::initializer_list<WorkingFigure> figures);
// `text` with `words` after it, in every form.
void Append(WorkingText& text, Words words);

// A sum of terms, "R 10 000 + R 1 500 − R 800", leaving out the terms that are 0 (the first is
// always there). Each term: its sign and its figure, or a text of its own (in both languages).
class RuleSum {
public:
    explicit RuleSum(WorkingFigure first);
    RuleSum& plus(WorkingFigure figure);
    RuleSum& minus(WorkingFigure figure);
    // Any text after the sum, with its figures ("× 12", ", not below 0").
    RuleSum& then(Words text, std::initializer_list<WorkingFigure> figures = {});
    // The sum so far in brackets when it has more than one term, so that what follows
    // ("× 365 ÷ 184 days") is read as applying to all of it.
    RuleSum& bracketed();
    const WorkingText& text() const { return text_; }

private:
    RuleSum& term(const char* sign, WorkingFigure figure);
    WorkingText text_;
    int terms_ = 1;
};

// A sum the calculation makes and its working states. A calculation writes its terms once, as a
// function template over the kind of sum, and takes its figure from `PlainSum` where no working
// is recorded (the plain expression, nothing formatted) and from `StatedSum` where one is (the
// same figure, with the rule showing those terms): so neither can have a term the other lacks.
// Each term is added in `Number` arithmetic in the order given, a term of 0 too.
template <typename Number>
class PlainSum {
public:
    explicit PlainSum(WorkingFigure first) : value_(first.value) {}
    PlainSum& plus(WorkingFigure figure)
    {
        value_ += figure.value;
        return *this;
    }
    PlainSum& minus(WorkingFigure figure)
    {
        value_ -= figure.value;
        return *this;
    }
    PlainSum& then(Words) { return *this; }
    // The sum, stored as a double.
    double value() const { return static_cast<double>(value_); }
    // The sum in its own arithmetic, for a calculation that goes on in it.
    Number total() const { return value_; }

private:
    Number value_;
};

template <typename Number>
class StatedSum {
public:
    explicit StatedSum(WorkingFigure first) : sum_(first), rule_(first) {}
    StatedSum& plus(WorkingFigure figure)
    {
        sum_.plus(figure);
        rule_.plus(figure);
        return *this;
    }
    StatedSum& minus(WorkingFigure figure)
    {
        sum_.minus(figure);
        rule_.minus(figure);
        return *this;
    }
    // Words after the sum that add nothing to it (" (no retirement fund: the salary too)").
    StatedSum& then(Words text)
    {
        rule_.then(text);
        return *this;
    }
    double value() const { return sum_.value(); }
    Number total() const { return sum_.total(); }
    const WorkingText& text() const { return rule_.text(); }

private:
    PlainSum<Number> sum_;
    RuleSum rule_;
};

// One term of a sum of a values struct's amounts: the member, added or taken off.
template <typename Values>
struct SumTerm {
    double Values::*member;
    bool taken = false;
};
template <typename Values>
SumTerm<Values> Less(double Values::*member)
{
    return {member, true};
}

// The sum of `first` and the terms, in their order, as a PlainSum or a StatedSum.
template <typename Sum, typename Values>
Sum SumOfAmounts(const Values& values, double Values::*first, std::initializer_list<SumTerm<Values>> terms)
{
    Sum sum(Rand(values.*first));
    for (const SumTerm<Values>& term : terms)
        term.taken ? sum.minus(Rand(values.*term.member)) : sum.plus(Rand(values.*term.member));
    return sum;
}

// A figure as a rule states it: spaces between thousands, a decimal point (English) or comma
// (Afrikaans), a whole amount without decimals, otherwise at least two and at most six; as the
// text forms show it (`shown`), an amount of rand with a fraction to the cent.
std::string FormatFigure(WorkingFigure figure, bool afrikaans, bool shown = false);
// An amount to `decimals` places (-1: as FormatFigure does), without "R".
std::string FormatAmount(double amount, int decimals, bool afrikaans);
// A step's amount as the text forms show it: to the decimals of its field, a rand amount to the
// cent, any other figure with its decimals.
std::string FormatStepAmount(const WorkingStep& step, bool afrikaans);
