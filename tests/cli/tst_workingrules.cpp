// SPDX-License-Identifier: GPL-3.0-or-later
// Every rule of every calculator's working, read literally as a reader of the working would,
// gives the amount of its step to the cent, in English and in Afrikaans, on random cases.
//
// How a rule is read:
// - A rule is a sum, then any number of qualifiers, each after ", ".
// - In the sum: figures ("R 1 234.56", "-R 5", "1 234,5", "7.5%", a percentage being its
//   hundredth), the operators + − × ÷ and "of" ("van"), which multiplies, and brackets. × ÷ and
//   "of" bind tighter than + and −; operators of one strength are read from left to right.
// - Words in the sum are passed over ("R 10 000 × 12 months", "the primary rebate R 10 260"); a
//   bracket that opens with a word is an explanation and is passed over whole ("(the band up to
//   R 140 000)"). Two figures with no operator between them, ':' or ';' in the sum are no sum:
//   such a rule must be marked as prose.
// - The qualifiers the reader knows: not below 0; down to the rand; to the nearest rand (a half
//   up, or with ", a half to the even rand" to the even rand); to one decimal, a half to the even
//   tenth; down to six decimals of a rand; down to two decimals; in cents (× 100); at most / capped at ... X; below ... X
//   (the sum is below X). Any other qualifier is an error.
// Steps marked as prose are not read.

#include "calculators/CalculatorList.h"
#include "batch/Calculators.h"
#include "taxyear/DaySerial.h"

#include <QRegularExpression>
#include <QtTest>

#include <cmath>
#include <optional>
#include <random>

namespace {

// Both languages' tables fill this struct by position, so a new field must be added at the same
// place here and in each table, or a phrase ends up under the wrong rule. The strings hold UTF-8
// and are converted with `QString::fromUtf8` before they are compared.
struct Qualifiers {
    const char* notBelowZero;
    const char* downToRand;
    const char* nearestRand;
    const char* halfToEvenRand;
    const char* oneDecimal;
    const char* halfToEvenTenth;
    const char* downToSixDecimals;
    const char* downToTwoDecimals;
    const char* inCents;
    const char* atMost;
    const char* cappedAt;
    const char* below;
    const char* of;
};

const Qualifiers English{"not below 0",
                         "down to the rand",
                         "to the nearest rand",
                         "a half to the even rand",
                         "to one decimal",
                         "a half to the even tenth",
                         "down to six decimals of a rand",
                         "down to two decimals",
                         "in cents",
                         "at most",
                         "capped at",
                         "below",
                         "of"};
// The entries stand in the same order as in the English table. `below` is "onder" here, which is
// also the last word of several rounding phrases; they don't clash, because `below` is matched at
// the start of a qualifier and the rounding phrases as a whole.
const Qualifiers Afrikaans{"nie onder 0 nie",
                           "afgerond na die rand onder",
                           "tot die naaste rand",
                           "'n halwe na die ewe rand",
                           "tot een desimaal",
                           "'n halwe na die ewe tiende",
                           "afgerond na ses desimale van 'n rand onder",
                           "afgerond na twee desimale onder",
                           "in sent",
                           "hoogstens",
                           "beperk tot",
                           "onder",
                           "van"};

double HalfEven(double value, double unit)
{
    const double scaled = value / unit;
    const double floor = std::floor(scaled);
    const double rest = scaled - floor;
    // Dividing by 0.1 is not exact: 0.35 ÷ 0.1 comes out as 3.4999999999999996. The tolerance
    // still takes that as a half, so it goes to 4 tenths, where `std::round` would give 3.
    if (std::fabs(rest - 0.5) < 1e-9)
        return (std::fmod(floor, 2) == 0 ? floor : floor + 1) * unit;
    return std::round(scaled) * unit;
}

// Reads one rule in two stages. The constructor splits off the qualifiers and turns the sum into
// tokens; `value()` then works the tokens out by recursive descent (`sum`, `product`, `factor`)
// and applies the qualifiers to the result. An error at any stage lands in `error_`, which stops
// the later ones. `value()` uses up the tokens, so call it once per reader.
class RuleReader {
public:
    RuleReader(const QString& rule, const Qualifiers& words) : words_(words)
    {
        const QStringList parts = SplitQualifiers(rule);
        // An empty rule still yields one empty part. It gives no tokens, and `value()` then
        // reports that a figure is missing.
        tokenize(parts.value(0));
        qualifiers_ = parts.mid(1);
    }

    // The amount the rule gives; nullopt with `error()` when it does not read as a sum.
    std::optional<double> value()
    {
        if (!error_.isEmpty())
            return std::nullopt;
        double result = sum();
        // `sum()` stops at the first token it can't continue with. In "R 5 (R 3)" that is the
        // opening bracket, so without this test the rule would read as 5.
        if (error_.isEmpty() && at_ != tokens_.size())
            error_ = QStringLiteral("figures left over after the sum");
        if (!error_.isEmpty())
            return std::nullopt;
        // Qualifiers act in the order they are written, each on the result of the one before, so a
        // cap before a rounding can give another amount than a cap after it.
        for (qsizetype i = 0; i < qualifiers_.size(); ++i) {
            const QString q = qualifiers_[i];
            const auto is = [&](const char* text) { return q == QString::fromUtf8(text); };
            // Limits are matched by their opening words, since the rest varies with the rule. The
            // added space makes the phrase end at a word boundary.
            const auto starts = [&](const char* text) { return q.startsWith(QString::fromUtf8(text) + u' '); };
            const bool next = i + 1 < qualifiers_.size();
            if (is(words_.notBelowZero)) {
                result = std::max(result, 0.0);
            } else if (is(words_.downToRand)) {
                // The small addition keeps a whole amount whole when floating point leaves it a
                // hair short: 2999.9999999999995 gives 3000, not 2999.
                result = std::floor(result + 1e-9);
            } else if (is(words_.nearestRand)) {
                // The rule for halves is a qualifier of its own, so it is looked up one ahead and
                // both are consumed together. Standing alone, it would reach the last branch as
                // unknown.
                if (next && qualifiers_[i + 1] == QString::fromUtf8(words_.halfToEvenRand)) {
                    result = HalfEven(result, 1);
                    ++i;
                } else {
                    // A half goes up here: 2500.5 becomes 2501, where the half-to-even pair gives
                    // 2500.
                    result = std::floor(result + 0.5 + 1e-9);
                }
            } else if (is(words_.oneDecimal) && next && qualifiers_[i + 1] == QString::fromUtf8(words_.halfToEvenTenth)) {
                // This branch needs both qualifiers. "to one decimal" without its rule for halves
                // falls through to the unknown-qualifier error.
                result = HalfEven(result, 0.1);
                ++i;
            } else if (is(words_.downToSixDecimals)) {
                // The slack is added after scaling, so it is a ten-thousandth of the sixth
                // decimal: enough to absorb floating-point error, too little to lift a real
                // fraction.
                result = std::floor(result * 1e6 + 1e-4) / 1e6;
            } else if (is(words_.downToTwoDecimals)) {
                // 1.15 × 100 is 114.99999999999999 in floating point; without the slack, the floor
                // would turn 1.15 into 1.14.
                result = std::floor(result * 100 + 1e-6) / 100;
            } else if (is(words_.inCents)) {
                // From here on the result is in cents, so a limit in a later qualifier is compared
                // with cents too.
                result *= 100;
            } else if (starts(words_.atMost) || starts(words_.cappedAt)) {
                // The limit is the last figure in the qualifier, so words may stand before it:
                // "beperk tot die WVF-grens R 1 000" caps 1234.5 at 1000.
                const std::optional<double> limit = LastFigure(q);
                if (!limit)
                    return fail(QStringLiteral("a limit without its figure: ") + q);
                result = std::min(result, *limit);
            } else if (starts(words_.below)) {
                const std::optional<double> limit = LastFigure(q);
                // This qualifier checks the sum and leaves it unchanged. The half cent allows for
                // a limit that was rounded to the cent when written: against R 1 000, a sum of
                // 1000.004 passes and 1000.01 fails.
                if (!limit || !(result < *limit + 0.005))
                    return fail(QStringLiteral("not below its limit: ") + q);
            } else {
                return fail(QStringLiteral("a qualifier the reader does not know: \"") + q + u'"');
            }
        }
        return result;
    }
    const QString& error() const { return error_; }

private:
    // `value` has meaning for a Number and `op` for an Operator. Percentages are already divided
    // by 100 and "of" is already stored as ×, so the parser knows neither.
    struct Token {
        enum Kind { Number, Operator, Open, Close } kind;
        double value = 0;
        QChar op;
    };

    // Returns `nullopt` so that `value()` can record the reason and leave in one statement.
    std::nullopt_t fail(const QString& why)
    {
        error_ = why;
        return std::nullopt;
    }

    // The qualifiers start at each ", " outside brackets.
    static QStringList SplitQualifiers(const QString& rule)
    {
        QStringList parts;
        int depth = 0;
        qsizetype from = 0;
        // A decimal comma has a digit after it, not a space, so "R 1 234,5, beperk tot ..." splits
        // at the second comma. Commas inside brackets belong to the explanation or the sum there.
        for (qsizetype i = 0; i < rule.size(); ++i) {
            if (rule[i] == u'(')
                ++depth;
            else if (rule[i] == u')')
                --depth;
            else if (depth == 0 && rule[i] == u',' && i + 1 < rule.size() && rule[i + 1] == u' ') {
                parts << rule.mid(from, i - from);
                from = i + 2;
            }
        }
        // The tail is added even when no comma was found, so the list has at least one part and
        // its first part is the sum.
        parts << rule.mid(from);
        return parts;
    }

    // The groups are sign, whole digits, decimals and percent sign, in the order `NumberOf`
    // expects. The grouped form is tried first, so "1 234" is one figure and not 1 followed by
    // 234.
    static QRegularExpression NumberPattern()
    {
        return QRegularExpression(QStringLiteral("^(-?)(?:R )?(\\d{1,3}(?: \\d{3})+|\\d+)(?:[.,](\\d+))?(%?)"));
    }

    static double NumberOf(const QRegularExpressionMatch& match)
    {
        QString digits = match.captured(2).remove(u' ');
        if (!match.captured(3).isEmpty())
            digits += u'.' + match.captured(3);
        double value = digits.toDouble();
        if (!match.captured(1).isEmpty())
            value = -value;
        if (!match.captured(4).isEmpty())
            value /= 100;
        return value;
    }

    static std::optional<double> LastFigure(const QString& text)
    {
        // This repeats the groups of `NumberPattern` so that `NumberOf` can read either match;
        // change both together. It is not anchored, so the lookbehind keeps a match from starting
        // inside a word or another figure.
        static const QRegularExpression figure(QStringLiteral("(?<![\\w.,])(-?)(?:R )?(\\d{1,3}(?: \\d{3})+|\\d+)(?:[.,](\\d+))?(%?)"));
        std::optional<double> last;
        for (auto match = figure.globalMatch(text); match.hasNext();)
            last = NumberOf(match.next());
        return last;
    }

    // Turns the sum into tokens from left to right and drops the words. It stops at the first
    // thing that can't be part of a sum and leaves the reason in `error_`.
    void tokenize(const QString& text)
    {
        static const QRegularExpression number = NumberPattern();
        const QString of = QString::fromUtf8(words_.of);
        qsizetype i = 0;
        while (i < text.size()) {
            const QChar c = text[i];
            const QString rest = text.mid(i);
            // A figure or an "of" has to start where no letter or digit comes just before it. Text
            // glued to a figure is thus passed over as a word.
            const bool wordStart = i == 0 || !text[i - 1].isLetterOrNumber();
            if (c == u' ') {
                ++i;
            } else if (c == u'(') {
                qsizetype j = i + 1;
                while (j < text.size() && text[j] == u' ')
                    ++j;
                // A bracket is an explanation when it opens with a letter, or with the apostrophe
                // of "'n". The exception is "R", a space and a digit, which is an amount: "(R 150
                // 000 − R 140 000)" is worked out, while "(the band above R 140 000)" is skipped.
                if (j < text.size() && (text[j].isLetter() || text[j] == u'\'')
                    && !(text[j] == u'R' && j + 2 < text.size() && text[j + 1] == u' ' && text[j + 2].isDigit())) {
                    // Nested brackets are counted so that the skip ends at the bracket matching
                    // the first one, not at an inner one.
                    int depth = 0;
                    for (; i < text.size(); ++i) {
                        if (text[i] == u'(')
                            ++depth;
                        else if (text[i] == u')' && --depth == 0)
                            break;
                    }
                    ++i;
                } else {
                    tokens_.push_back({Token::Open, 0, QChar()});
                    ++i;
                }
            } else if (c == u')') {
                tokens_.push_back({Token::Close, 0, QChar()});
                ++i;
            } else if (c == u'+' || c == u'×' || c == u'÷' || c == u'−') {
                // The minus operator is the character "−", not the hyphen, which serves as the
                // sign of a figure: "R 100 + -R 30" is 100 + (−30). A hyphen standing between two
                // amounts is passed over like a word, and the second amount is then refused.
                tokens_.push_back({Token::Operator, 0, c});
                ++i;
            } else if (c == u':' || c == u';') {
                error_ = QStringLiteral("'%1' in a sum").arg(c);
                return;
            } else if (const QRegularExpressionMatch match = number.match(rest);
                       wordStart && match.hasMatch() && (c.isDigit() || c == u'-' || c == u'R')) {
                // Words leave no token, so "R 5 000 less R 3 000" is caught here as well as "R 5
                // 000 R 3 000".
                if (!tokens_.empty() && tokens_.back().kind == Token::Number) {
                    error_ = QStringLiteral("two figures with no operator between them");
                    return;
                }
                tokens_.push_back({Token::Number, NumberOf(match), QChar()});
                i += match.capturedLength();
            } else if (wordStart && rest.startsWith(of) && (rest.size() == of.size() || !rest[of.size()].isLetter())) {
                // The word must end here, so "office" is not read as "of". Storing × gives it the
                // same strength as the other multiplications.
                tokens_.push_back({Token::Operator, 0, u'×'});
                i += of.size();
            } else {
                // A word: passed over.
                while (i < text.size() && text[i] != u' ' && text[i] != u'(' && text[i] != u')' && text[i] != u':' && text[i] != u';')
                    ++i;
            }
        }
    }

    // Adds and subtracts whole products, which is what makes × and ÷ bind tighter. In "60 000 − 3
    // 000 × 365 ÷ 184" the product, about 5951.09, is complete before it is subtracted, giving
    // about 54048.91.
    double sum()
    {
        double result = product();
        while (error_.isEmpty() && at_ < tokens_.size() && tokens_[at_].kind == Token::Operator
               && (tokens_[at_].op == u'+' || tokens_[at_].op == u'−')) {
            const bool plus = tokens_[at_++].op == u'+';
            const double next = product();
            result = plus ? result + next : result - next;
        }
        return result;
    }

    // Works from left to right at one strength, so 8 ÷ 4 × 2 is 4 and not 1.
    double product()
    {
        double result = factor();
        while (error_.isEmpty() && at_ < tokens_.size() && tokens_[at_].kind == Token::Operator
               && (tokens_[at_].op == u'×' || tokens_[at_].op == u'÷')) {
            const bool times = tokens_[at_++].op == u'×';
            const double next = factor();
            result = times ? result * next : result / next;
        }
        return result;
    }

    // Reads one figure or one bracketed sum. On an error it returns 0 as a filler; the loops in
    // `sum` and `product` stop once `error_` is set, and `value()` discards the number.
    double factor()
    {
        if (at_ >= tokens_.size()) {
            error_ = QStringLiteral("a figure is missing");
            return 0;
        }
        const Token token = tokens_[at_++];
        if (token.kind == Token::Number)
            return token.value;
        if (token.kind == Token::Open) {
            const double inner = sum();
            if (at_ >= tokens_.size() || tokens_[at_].kind != Token::Close)
                error_ = QStringLiteral("a bracket is not closed");
            // The position moves on even if the closing bracket was absent, so `at_` can pass the
            // end of the tokens. That is why the parser tests it with `<` or `>=` before each
            // access.
            ++at_;
            return inner;
        }
        error_ = QStringLiteral("an operator where a figure should be");
        return 0;
    }

    // Held by reference, so the table must outlive the reader; both tables are constants of this
    // namespace.
    const Qualifiers& words_;
    std::vector<Token> tokens_;
    QStringList qualifiers_;
    // Index of the next unread token, shared by the three parsing methods and not reset.
    std::size_t at_ = 0;
    QString error_;
};

// Random inputs a user may type: often left out (the default), amounts across the sizes of
// pay, rates and counts across their range.
class Cases {
public:
    // The seed fixes the sequence, so a failing case can be drawn again by running with the same
    // one.
    explicit Cases(unsigned seed) : engine_(seed) {}

    // Gives name and text pairs, as typed, for `ParseInputs`. Dates are collected first and added
    // last, because they have to be sorted before they are handed out.
    std::vector<std::pair<std::string, std::string>> inputs(const Calculator& calculator)
    {
        std::vector<std::pair<std::string, std::string>> given;
        std::vector<int> dates;
        for (const InputDescription& input : calculator.inputs) {
            if (input.kind == InputKind::Text)
                continue;
            if (input.kind == InputKind::Date) {
                if (chance(0.5))
                    dates.push_back(between(CalculatorArgs::year().YearStart, CalculatorArgs::year().YearEnd));
                continue;
            }
            if (input.kind == InputKind::Directive) {
                if (chance(0.3))
                    given.emplace_back(input.name, chance(0.5) ? "y" : "n");
                continue;
            }
            // Inputs marked `fromSettings` are given every time; the others are left out in about
            // a third of the cases so that their defaults are exercised too.
            if (!input.fromSettings && chance(0.35))
                continue;
            given.emplace_back(input.name, number(input));
        }
        // The dates in order, a part of the year or a month's part.
        std::sort(dates.begin(), dates.end());
        // The sorted dates go to the date inputs in the order these are described. If two were
        // drawn for three inputs, the first two get them and the third stays empty.
        std::size_t next = 0;
        for (const InputDescription& input : calculator.inputs)
            if (input.kind == InputKind::Date && next < dates.size())
                given.emplace_back(input.name, FormatDaySerial(dates[next++]));
        return given;
    }

private:
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(engine_) < p; }
    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine_); }

    std::string number(const InputDescription& input)
    {
        double value = 0;
        const double span = input.maximum - input.minimum;
        if (input.fromSettings) {
            // A rate of a few per cent; the UIF limit around its real size.
            value = input.maximum > Limits::RateMaximum ? std::uniform_real_distribution<double>(1000, 20000)(engine_)
                                                        : std::uniform_real_distribution<double>(0, 12)(engine_);
        } else if (input.name == "Age") {
            value = std::uniform_real_distribution<double>(15, 90)(engine_);
        } else if (span <= 200) {
            value = std::uniform_real_distribution<double>(input.minimum, input.maximum)(engine_);
        } else {
            // Draws evenly on a logarithmic scale, so amounts from 10 to 100 come up as often as
            // those from 100 000 to 1 000 000; an even draw would give almost none of the small
            // ones. The lower end is at least 1 because the logarithm needs a positive number.
            const double top = std::min(input.maximum, 3e6);
            const double low = std::max(input.minimum, 1.0);
            value = std::exp(std::uniform_real_distribution<double>(std::log(low), std::log(top))(engine_));
        }
        const double unit = std::pow(10.0, input.decimals);
        // Rounds to the decimals the input takes, then clamps, since a drawn value or its rounding
        // may fall outside the input's range.
        value = std::clamp(std::round(value * unit) / unit, input.minimum, input.maximum);
        char text[64];
        std::snprintf(text, sizeof text, "%.*f", input.decimals, value);
        return text;
    }

    std::mt19937 engine_;
};

// Joins the inputs as "name=value" pairs for the fault message, so that the failing case can be
// repeated by hand.
QString Describe(const std::vector<std::pair<std::string, std::string>>& given)
{
    QStringList parts;
    for (const auto& [name, value] : given)
        parts << QString::fromStdString(name + "=" + value);
    return parts.join(u' ');
}

}  // namespace

// The first two tests check the reader itself on fixed rules; the last relies on it to judge the
// calculators. If the reader tests fail too, look at those first. Qt Test runs each private slot
// as a test, with its rows from the slot of the same name ending in `_data`.
class WorkingRulesTest : public QObject {
    Q_OBJECT
private slots:
    void readerReadsAsWritten_data()
    {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<bool>("afrikaans");
        QTest::addColumn<double>("expected");
        QTest::newRow("order of reading") << "R 60 000 − R 3 000 × 365 ÷ 184 days" << false << 60000 - 3000 * 365.0 / 184;
        QTest::newRow("brackets") << "(R 60 000 − R 3 000) × 365 ÷ 184 days" << false << 57000 * 365.0 / 184;
        // The last bracket is skipped as an explanation, leaving 25 200 + 0.25 × 10 000 = 27 700.
        QTest::newRow("band with its explanation") << "R 25 200 + 25% of (R 150 000 − R 140 000) (the band above R 140 000)" << false << 27700.0;
        QTest::newRow("decimal comma and cap") << "R 1 234,5, beperk tot die WVF-grens R 1 000" << true << 1000.0;
        QTest::newRow("half to even") << "R 2 500.50, to the nearest rand, a half to the even rand" << false << 2500.0;
        // The floor must leave a positive result alone: 100 − 30 stays 70.
        QTest::newRow("negative term") << "R 100 + -R 30, not below 0" << false << 70.0;
    }

    void readerReadsAsWritten()
    {
        QFETCH(QString, rule);
        QFETCH(bool, afrikaans);
        QFETCH(double, expected);
        RuleReader reader(rule, afrikaans ? Afrikaans : English);
        const std::optional<double> value = reader.value();
        QVERIFY2(value, qPrintable(reader.error()));
        // `QCOMPARE` compares doubles with a small relative tolerance, so the last bits of the
        // divisions don't matter.
        QCOMPARE(*value, expected);
    }

    // The rows fail at different stages: the first two while the tokens are made, the third at its
    // qualifier after the sum has read as 5000, and the last in `factor`, since its words leave no
    // tokens.
    void readerRefusesWhatIsNoSum_data()
    {
        QTest::addColumn<QString>("rule");
        QTest::newRow("two figures") << "R 5 000 R 3 000";
        QTest::newRow("a colon") << "no record kept: 18 000 km a year";
        QTest::newRow("an unknown qualifier") << "R 5 000, less any reductions";
        QTest::newRow("no figure") << "the table's rate";
    }

    void readerRefusesWhatIsNoSum()
    {
        QFETCH(QString, rule);
        RuleReader reader(rule, English);
        QVERIFY(!reader.value());
    }

    // One row per calculator, so a failure names the calculator and a single one can be run by its
    // name.
    void everyRuleGivesItsAmount_data()
    {
        QTest::addColumn<QString>("calculator");
        for (const CalculatorEntry& entry : CalculatorList())
            QTest::newRow(entry.description().name.c_str()) << QString::fromStdString(entry.description().name);
    }

    // Draws random inputs, runs the calculator with a `Working` to collect its steps, and compares
    // each rule that isn't prose, in both languages, with its step's amount. Faults are gathered
    // rather than failing at once, so one run shows several.
    void everyRuleGivesItsAmount()
    {
        QFETCH(QString, calculator);
        const Calculator* run = FindCalculator(calculator.toStdString());
        QVERIFY(run);
        // Seeding from the name gives each calculator its own cases, which don't depend on the
        // rows run before it.
        Cases cases(qHash(calculator));
        int calculated = 0;
        int read = 0;
        QStringList faults;
        // Refused inputs and failed calculations don't count towards the 200 cases; the limit on
        // attempts ends the loop for a calculator that rarely accepts what is drawn.
        for (int attempt = 0; attempt < 20000 && calculated < 200; ++attempt) {
            const auto given = cases.inputs(*run);
            const ParsedInputs parsed = ParseInputs(*run, given);
            if (!parsed.refusal.empty())
                continue;
            Working working;
            const CalculatorOutcome outcome = run->run(CalculatorArgs(run->inputs, parsed.values, &parsed.texts, &working));
            if (!outcome.checkMessage.empty() || !outcome.failure.empty())
                continue;
            ++calculated;
            for (const WorkingStep& step : working.steps()) {
                // The text forms show rand to the cent; only rates a km keep more decimals.
                static const QRegularExpression pastTheCent(QStringLiteral("R \\d{1,3}(?: \\d{3})*[.,]\\d{3,}(?! (?:a|per) km)"));
                for (const bool afrikaans : {false, true})
                    for (const std::string* text : {&step.what.shown(afrikaans), &step.rule.shown(afrikaans)})
                        if (QString::fromStdString(*text).contains(pastTheCent) && faults.size() < 12)
                            faults << QStringLiteral("shown past the cent: ") + QString::fromStdString(*text);
                // Prose is skipped after the check on decimals, so that check covers prose steps
                // as well.
                if (step.prose)
                    continue;
                for (const bool afrikaans : {false, true}) {
                    const QString rule = QString::fromStdString(step.rule.in(afrikaans));
                    RuleReader reader(rule, afrikaans ? Afrikaans : English);
                    const std::optional<double> value = reader.value();
                    // Half a cent, plus a relative part for floating-point error that grows with
                    // the amount: for 1 000 000 000 it adds 0.001.
                    const double tolerance = 0.005 + std::fabs(step.amount) * 1e-12;
                    if (!value || std::fabs(*value - step.amount) > tolerance) {
                        // Twelve faults are enough to fail the test and keep its message readable;
                        // later ones are dropped.
                        if (faults.size() < 12)
                            faults << QStringLiteral("%1: \"%2\" %3, the step says %4 [%5]")
                                          .arg(QString::fromStdString(step.what.english), rule,
                                               value ? QStringLiteral("gives %1").arg(*value, 0, 'f', 6) : reader.error())
                                          .arg(step.amount, 0, 'f', 6)
                                          .arg(Describe(given));
                    } else {
                        ++read;
                    }
                }
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        // Without this and the next check, a calculator whose inputs were nearly all refused, or
        // whose steps were all prose, would pass with little or nothing compared.
        QVERIFY2(calculated >= 200, qPrintable(QStringLiteral("only %1 cases calculated").arg(calculated)));
        QVERIFY(read > 0);
    }
};

// Supplies `main`. The moc output is included after it because the `Q_OBJECT` class is defined in
// this source file and not in a header.
QTEST_MAIN(WorkingRulesTest)
#include "tst_workingrules.moc"
