// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/BatchEngine.h"
#include "batch/BatchTotals.h"
#include "batch/CsvOutput.h"
#include "batch/CsvSource.h"
#include "batch/JsonLinesOutput.h"
#include "batch/PackOutput.h"
#include "batch/WorkbookRows.h"
#include "WorkbookFixtures.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <chrono>
#include <sstream>
#include <streambuf>

namespace {

// Tests the batch from a row source to its outputs. Run() sends a source through RunBatch() into
// CSV, JSON Lines and totals at once and hands back what they hold as one Ran; RunCsv() does so
// for CSV text, and only the test of the printout pack sets up its own outputs. The sources are
// CSV text, cells in memory (SheetOf), a stream without an end (Endless) and a real .xlsx built by
// the workbook fixtures. The small functions before the test class either build such input or take
// the written output apart for comparison.
QByteArray ExampleStaff()
{
    QFile file(QStringLiteral(TAVRIN_SOURCE_DIR "/examples/staff.csv"));
    // qFatal() ends the whole run: with an empty list the tests would fail one by one for a reason
    // that has nothing to do with the batch.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("examples/staff.csv cannot be read");
    return file.readAll();
}

// The same list with its dates as a spreadsheet saves them, yyyy-mm-dd.
QByteArray WithIsoDates(const QByteArray& csv)
{
    // The groups are day, month and year, put back in reverse: 15/03/2010 becomes 2010-03-15.
    return QString::fromUtf8(csv)
        .replace(QRegularExpression(QStringLiteral("(\\d\\d)/(\\d\\d)/(\\d\\d\\d\\d)")), QStringLiteral("\\3-\\2-\\1"))
        .toUtf8();
}

// The settings rates of a fresh store: UIF 1 %, levy 1 %, limit R 12 478.
std::string FillRates(const Calculator& calculator, std::vector<double>& values, const std::vector<std::size_t>& missing)
{
    // Only the inputs listed in missing are filled; a rate given in the file stays. The limit has
    // to be tested first, because its name contains "Uif" too and would otherwise get 1. An input
    // that is neither UIF nor the levy gets 0.
    for (const std::size_t index : missing)
        values[index] = calculator.inputs[index].name == "UifMonthlyLimit" ? 12478
                        : calculator.inputs[index].name.find("Uif") != std::string::npos || calculator.inputs[index].name == "SkillsLevyRate"
                            ? 1
                            : 0;
    return {};
}

// What one run left behind, copied out of the streams and the totals, which end with Run().
struct Ran {
    BatchResult result;
    std::string message;
    std::string csv;
    std::string json;
    std::vector<TotalLine> totals;
    std::vector<std::pair<std::size_t, std::string>> failures;
};

// Runs the batch from a source to CSV, JSON Lines and the totals at once.
Ran Run(const char* name, RowSource& source, BatchOptions options)
{
    // The name must be one FindCalculator() knows, as the result is used without a test for null.
    const Calculator& calculator = *FindCalculator(name);
    std::ostringstream csv;
    std::ostringstream json;
    const std::unique_ptr<BatchOutput> rows = CsvOutput(csv);
    const std::unique_ptr<BatchOutput> lines = JsonLinesOutput(json, false);
    BatchTotals totals;
    // Plain pointers: the three outputs and the streams they write to stay owned by this function,
    // which keeps them alive until RunBatch() has returned.
    BatchOutput* const outputs[] = {rows.get(), lines.get(), &totals};
    Ran ran;
    ran.result = RunBatch(
        calculator, source, outputs,
        [&](std::vector<double>& values, const std::vector<std::size_t>& missing) { return FillRates(calculator, values, missing); },
        options, ran.message);
    ran.csv = csv.str();
    ran.json = json.str();
    ran.totals = totals.lines();
    ran.failures = totals.failures();
    return ran;
}

// The source reads from the stream while the batch runs, so both live here until Run() is done.
Ran RunCsv(const char* name, const QByteArray& file, BatchOptions options = {})
{
    std::istringstream in(file.toStdString());
    const std::unique_ptr<RowSource> source = CsvSource(in);
    return Run(name, *source, std::move(options));
}

// Names the input columns to be echoed in the output and sets the number of threads; the other
// options keep their defaults. One thread is the default here, so a test that wants rows worked on
// side by side has to say so.
BatchOptions Keeping(std::vector<std::string> keep, unsigned threads = 1)
{
    BatchOptions options;
    options.keep = std::move(keep);
    options.threads = threads;
    return options;
}

// Takes LF and CRLF alike and drops empty pieces, so the line end after the last row adds nothing
// to a count of lines. A line break inside a quoted cell would split it too.
QStringList Lines(const std::string& text)
{
    return QString::fromStdString(text).split(QRegularExpression(QStringLiteral("\r?\n")), Qt::SkipEmptyParts);
}

// The cells of a CSV line (quoted cells hold no quotes in the lines these tests read).
QStringList Cells(const QString& line)
{
    // A quote only switches quoted and is not kept, so a,"b,c" gives the two cells a and b,c.
    QStringList cells;
    QString cell;
    bool quoted = false;
    for (const QChar c : line) {
        if (c == u'"')
            quoted = !quoted;
        else if (c == u',' && !quoted)
            cells << std::exchange(cell, QString());
        else
            cell += c;
    }
    // No comma follows the last cell, so it is added here; it may be empty, as the Error of a
    // calculated row is.
    return cells << cell;
}

// A sheet as the workbook reader hands it over, row by row.
class SheetOf final : public WorkbookReader {
public:
    // failure is what message() says once the rows have run out; left empty, the sheet simply
    // ends.
    explicit SheetOf(std::vector<std::vector<WorkbookCell>> rows, std::string failure = {})
        : rows_(std::move(rows)), failure_(std::move(failure))
    {
    }
    bool next(std::vector<WorkbookCell>& row) override
    {
        // The failure shows only after the last row has been handed over, as with a workbook that
        // turns out broken partway. Until then message() is empty.
        if (at_ == rows_.size()) {
            message_ = failure_;
            return false;
        }
        row = rows_[at_++];
        return true;
    }
    const std::string& message() const override { return message_; }

private:
    std::vector<std::vector<WorkbookCell>> rows_;
    std::size_t at_ = 0;
    std::string failure_;
    std::string message_;
};

// The staff list's CSV cells as a sheet's typed cells: numbers, dates, texts.
std::vector<std::vector<WorkbookCell>> AsSheet(const QByteArray& csv)
{
    std::vector<std::vector<WorkbookCell>> rows;
    bool header = true;
    for (const QString& line : Lines(csv.toStdString())) {
        std::vector<WorkbookCell> row;
        for (const QString& text : Cells(line)) {
            WorkbookCell typed;
            typed.text = text.toStdString();
            const QRegularExpressionMatch date = QRegularExpression(QStringLiteral("^(\\d\\d)/(\\d\\d)/(\\d\\d\\d\\d)$")).match(text);
            bool number = false;
            text.toDouble(&number);
            // The order of these tests settles the kind. Empty comes first, so that a gap is never
            // a text; the header comes before dates and numbers, so that its names stay texts; and
            // only what is neither date nor number ends as a text in a data row.
            if (text.isEmpty())
                typed.kind = WorkbookCell::Empty;
            else if (header)
                typed.kind = WorkbookCell::Text;
            else if (date.hasMatch()) {
                typed.kind = WorkbookCell::Date;
                // A date cell carries its text as yyyy-mm-dd whatever the list wrote: 15/03/2010
                // becomes 2010-03-15.
                typed.text = (date.captured(3) + u'-' + date.captured(2) + u'-' + date.captured(1)).toStdString();
            } else
                typed.kind = number ? WorkbookCell::Number : WorkbookCell::Text;
            row.push_back(typed);
        }
        // A sheet does not save a row's empty cells after its last value.
        while (!row.empty() && row.back().kind == WorkbookCell::Empty)
            row.pop_back();
        rows.push_back(row);
        header = false;
    }
    return rows;
}

// Endless bytes after a start: a file that never ends, such as /dev/zero.
class Endless final : public std::streambuf {
public:
    // The fill is one block of 65536 characters that is handed out again and again, so the stream
    // itself needs no more memory however much is read.
    Endless(std::string start, char fill) : start_(std::move(start)), block_(1 << 16, fill)
    {
        // The pointers go into the member, not the argument, since they are used long after the
        // constructor. With an empty start the first read goes straight to underflow().
        setg(start_.data(), start_.data(), start_.data() + start_.size());
    }

protected:
    int_type underflow() override
    {
        // Sets the reader back to the block's beginning and never reports an end, so only a limit
        // in the code that reads can stop it.
        setg(block_.data(), block_.data(), block_.data() + block_.size());
        // to_int_type() keeps a character such as 0xFF from being taken for the end of the file,
        // which a plain conversion of a signed char could do.
        return traits_type::to_int_type(block_.front());
    }

private:
    std::string start_;
    std::string block_;
};

// A cell of a sheet as an .xlsx saves it: a number, a text, a formula's error, a date (style 1:
// dd/mm/yyyy).
QByteArray Number(const QByteArray& at, const QByteArray& value)
{
    return "<c r=\"" + at + "\"><v>" + value + "</v></c>";
}
QByteArray Text(const QByteArray& at, const QByteArray& text)
{
    // An inline string keeps the text in the cell itself, so these sheets need no shared strings
    // part. The text goes in as XML, unescaped.
    return "<c r=\"" + at + "\" t=\"inlineStr\"><is><t>" + text + "</t></is></c>";
}
QByteArray ErrorValue(const QByteArray& at, const QByteArray& error)
{
    return "<c r=\"" + at + "\" t=\"e\"><v>" + error + "</v></c>";
}
QByteArray DateCell(const QByteArray& at, const QByteArray& serial)
{
    // Style 1 is the second <xf> of the book's cellFormats, counted from 0. Without a date format
    // there the serial would be a plain number.
    return "<c r=\"" + at + "\" s=\"1\"><v>" + serial + "</v></c>";
}
QByteArray Row(int number, const QByteArray& cells, const QByteArray& attributes = {})
{
    // attributes follows the row number directly, so it has to begin with a space, as in "
    // hidden=\"1\"".
    return "<row r=\"" + QByteArray::number(number) + "\"" + attributes + ">" + cells + "</row>";
}
// A monthly staff row: employee number, age, salary.
QByteArray StaffRow(int number, const QByteArray& employee, const QByteArray& salary)
{
    // The row number goes into the cell references as well: row 2 fills A2, B2 and C2. The age is
    // 40 in each such row.
    const QByteArray n = QByteArray::number(number);
    return Row(number, Text("A" + n, employee) + Number("B" + n, "40") + Number("C" + n, salary));
}
// Names four columns, though StaffRow() fills only the first three; StartDate is there for the
// rows that test date cells.
const QByteArray StaffHeader = Row(1, Text("A1", "EmployeeNo") + Text("B1", "Age") + Text("C1", "Salary") + Text("D1", "StartDate"));

std::string TotalOf(const std::vector<TotalLine>& lines, const std::string& item)
{
    for (const TotalLine& line : lines)
        if (line.item == item)
            return TotalText(line, '.');
    // A text no total can have, so that a line that is absent is told apart from one that reads
    // 0.00.
    return "(none)";
}

// Sums a column of the CSV output in cents, as the figures are written.
long long ColumnCents(const QStringList& lines, const QString& column)
{
    // lines must hold at least the header. A column that is not in it gives -1, for which value()
    // returns an empty text, so it adds up to 0.
    const qsizetype at = Cells(lines.first()).indexOf(column);
    long long cents = 0;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString cell = Cells(lines[i]).value(at);
        // Each cell is rounded to whole cents before it is added: 2606.58 * 100 may come out a
        // hair beside 260658 in binary, and cutting off the fraction could lose a cent a row.
        // Empty cells, as in a refused row, add nothing.
        if (!cell.isEmpty())
            cents += std::llround(cell.toDouble() * 100);
    }
    return cents;
}

QString Rand(long long cents)
{
    // The cents are padded to two digits, as the totals write them: 260658 gives 2606.58 and 5
    // gives 0.05.
    return QString::number(cents / 100) + u'.' + QString::number(std::abs(cents % 100)).rightJustified(2, u'0');
}

// Printouts as a pack receives them.
class PackSeen final : public PrintoutPack {
public:
    bool add(PackEntry entry) override
    {
        names << entry.request.employee;
        // Both tests are needed: the entry may come with no working at all, or with one that holds
        // no steps.
        withWorking << (entry.working && !entry.working->empty());
        return true;
    }
    QString finish(const PackTotals&) override { return {}; }
    QString error() const override { return {}; }
    QStringList names;
    QList<bool> withWorking;
};

}  // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data is no test itself: it
// fills a table for the slot of the same name without the ending, which then runs once for each
// row. QFETCH finds a value by the column's name and type, so both have to match the addColumn()
// call.
class TestBatch : public QObject {
    Q_OBJECT

private slots:
    // The staff list gives the same figures with its dates as dd/mm/yyyy, as yyyy-mm-dd, and as
    // a sheet's typed cells.
    void sameFiguresWhateverTheForm_data()
    {
        QTest::addColumn<QString>("form");
        QTest::newRow("CSV, ISO dates") << "iso";
        QTest::newRow("sheet") << "sheet";
        QTest::newRow("sheet on every core") << "sheet threads";
    }
    void sameFiguresWhateverTheForm()
    {
        QFETCH(QString, form);
        // The list as it stands, on one thread, is the measure for the other forms.
        const Ran asGiven = RunCsv("monthly", ExampleStaff(), Keeping({"EmployeeNo", "Name"}));
        QCOMPARE(asGiven.result, BatchResult::AllCalculated);
        Ran other;
        if (form == "iso") {
            other = RunCsv("monthly", WithIsoDates(ExampleStaff()), Keeping({"EmployeeNo", "Name"}));
        } else {
            const std::unique_ptr<RowSource> sheet = WorkbookSource(std::make_unique<SheetOf>(AsSheet(ExampleStaff())));
            // Eight threads against the single one of the measure: the rows have to come out in
            // the same order however the work is shared out.
            other = Run("monthly", *sheet, Keeping({"EmployeeNo", "Name"}, form.contains("threads") ? 8 : 1));
        }
        QCOMPARE(other.result, BatchResult::AllCalculated);
        const QStringList expected = Lines(asGiven.csv);
        const QStringList lines = Lines(other.csv);
        // The header and the twelve employees E001 to E012. Without a fixed number, two outputs
        // that are short in the same way would pass.
        QCOMPARE(lines.size(), 13);
        QCOMPARE(lines.size(), expected.size());
        // Everything but the date cells as read.
        const QRegularExpression dates(QStringLiteral("\\d\\d/\\d\\d/\\d\\d\\d\\d|\\d\\d\\d\\d-\\d\\d-\\d\\d"));
        for (qsizetype i = 0; i < lines.size(); ++i)
            QCOMPARE(QString(lines[i]).replace(dates, "D"), QString(expected[i]).replace(dates, "D"));
        QCOMPARE(TotalOf(other.totals, "Tax"), TotalOf(asGiven.totals, "Tax"));
    }

    // By default a figure is written as the window shows it; --exact writes it unrounded.
    void figuresAsPaid_data()
    {
        QTest::addColumn<bool>("exact");
        QTest::addColumn<QString>("row");
        // The salary of 18500 lies above the limit of 12478, so UIF is 1 % of the limit, 124.78,
        // for each side. The levy is 1 % of 18500 less the pension of 1387: 17113 gives 171.13. In
        // the second row only the tax changes, as the other figures come out at whole cents.
        QTest::newRow("as the window shows them") << false << "E001,34,18500,1387,2606.58,0,124.78,124.78,171.13,";
        QTest::newRow("exact") << true << "E001,34,18500,1387,2606.583333,0,124.78,124.78,171.13,";
    }
    void figuresAsPaid()
    {
        QFETCH(bool, exact);
        QFETCH(QString, row);
        BatchOptions options = Keeping({"EmployeeNo"});
        options.exact = exact;
        const Ran ran = RunCsv("monthly", "EmployeeNo,Age,Salary,Pension\nE001,34,18500,1387\n", options);
        QCOMPARE(Lines(ran.csv).value(1), row);
        // The file has one data row, so the whole JSON output is a single object and can be parsed
        // in one go.
        const QJsonObject object = QJsonDocument::fromJson(QByteArray::fromStdString(ran.json)).object();
        QCOMPARE(object.value("Tax").toDouble(), exact ? 2606.583333 : 2606.58);
    }

    // The totals are the sums of the columns as written, to the cent, and the return's lines
    // add up: PAYE the employees' tax, SDL, UIF of both, Total payable their sum.
    void totalsAreTheSumOfTheRows_data()
    {
        QTest::addColumn<QString>("calculator");
        QTest::addColumn<QByteArray>("file");
        // The next three lists name the output columns that make up each line of the return;
        // payeLine is what the PAYE line is called for that calculator.
        QTest::addColumn<QStringList>("paye");
        QTest::addColumn<QStringList>("sdl");
        QTest::addColumn<QStringList>("uif");
        QTest::addColumn<QString>("failed");
        QTest::addColumn<QString>("payeLine");
        QByteArray staff = ExampleStaff();
        // The added row is refused, which makes the expected number of failures 1: its empty
        // figures must not disturb the totals of the twelve others.
        staff.append("E013,Refused,40,-5,0,0,0,0,0,0,,\n");
        QTest::newRow("monthly staff") << "monthly" << staff << QStringList{"Tax"} << QStringList{"Sdl"}
                                       << QStringList{"UifEmployee", "UifEmployer"} << "1"
                                       << "PAYE";
        // This output has no columns for the levy or UIF. Empty lists add up to 0, so the SDL and
        // UIF lines are expected to be there and to read 0.00.
        QTest::newRow("annual: SITE and PAYE") << "annual" << QByteArray("Age,Salary\n30,120000\n70,250000\n40,80000.55\n")
                                               << QStringList{"SITE", "PAYE"} << QStringList{} << QStringList{} << "1"
                                               << "PAYE (SITE and PAYE)";
        QTest::newRow("gross-up") << "grossup-monthly" << QByteArray("Age,NetRequired\n30,10000\n50,23456\n40,0\n")
                                  << QStringList{"TaxDeducted"} << QStringList{"SkillsLevy"} << QStringList{"UifEmployee", "UifEmployer"} << "1"
                                  << "PAYE";
    }
    void totalsAreTheSumOfTheRows()
    {
        QFETCH(QString, calculator);
        QFETCH(QByteArray, file);
        QFETCH(QStringList, paye);
        QFETCH(QStringList, sdl);
        QFETCH(QStringList, uif);
        QFETCH(QString, failed);
        QFETCH(QString, payeLine);
        // Only the staff list has the columns EmployeeNo and Name to keep. Four threads make sure
        // that the totals do not depend on which row is finished first. The bytes of toLatin1()
        // live until the call returns, long enough for the name.
        const Ran ran = RunCsv(calculator.toLatin1().constData(), file,
                               Keeping(calculator == "monthly" ? std::vector<std::string>{"EmployeeNo", "Name"} : std::vector<std::string>{}, 4));
        const QStringList lines = Lines(ran.csv);
        const Calculator& described = *FindCalculator(calculator.toStdString());
        for (const OutputDescription& output : described.outputs) {
            // Rand() writes two decimals, so only outputs with two decimals can be compared in
            // this way.
            if (output.decimals != 2)
                continue;
            QCOMPARE(QString::fromStdString(TotalOf(ran.totals, output.name)), Rand(ColumnCents(lines, QString::fromStdString(output.name))));
        }
        auto sum = [&](const QStringList& columns) {
            long long cents = 0;
            for (const QString& column : columns)
                cents += ColumnCents(lines, column);
            return cents;
        };
        QCOMPARE(QString::fromStdString(TotalOf(ran.totals, payeLine.toStdString())), Rand(sum(paye)));
        QCOMPARE(QString::fromStdString(TotalOf(ran.totals, "SDL")), Rand(sum(sdl)));
        QCOMPARE(QString::fromStdString(TotalOf(ran.totals, "UIF")), Rand(sum(uif)));
        QCOMPARE(QString::fromStdString(TotalOf(ran.totals, "Total payable")), Rand(sum(paye) + sum(sdl) + sum(uif)));
        QCOMPARE(QString::fromStdString(TotalOf(ran.totals, "Rows failed")), failed);
        // The CSV holds the header and each data row, refused or not. For the staff list that is
        // 14 lines, less the header and one refused row: 12 calculated.
        QCOMPARE(QString::fromStdString(TotalOf(ran.totals, "Rows calculated")), QString::number(lines.size() - 1 - failed.toInt()));
        QCOMPARE(ran.failures.size(), static_cast<std::size_t>(failed.toInt()));
    }

    // A benefit's batch has its columns' totals and no return.
    void benefitTotalsHaveNoReturn()
    {
        const Ran ran = RunCsv("company-car", "CarValue,MonthsOfUse\n200000,12\n150000,6\n");
        // 200000 + 150000. The total of a column of whole numbers has no decimals, unlike the
        // amounts in cents.
        QCOMPARE(TotalOf(ran.totals, "CarValue"), std::string("350000"));
        // The line has to be absent, which a total of 0.00 would not be.
        QCOMPARE(TotalOf(ran.totals, "PAYE"), std::string("(none)"));
    }

    // JSON Lines: one object a data row, in order, each with its working where it calculated.
    void jsonLinesOnePerRowInOrder()
    {
        QByteArray staff = ExampleStaff();
        // The blank line in front of E004 counts as a data row of its own: twelve employees and
        // one refused row make the 13 objects expected below.
        staff.insert(staff.indexOf("E004"), "\n");
        BatchOptions options = Keeping({"EmployeeNo", "Name"}, 8);
        options.working = true;
        const Ran ran = RunCsv("monthly", staff, options);
        const QStringList lines = QString::fromStdString(ran.json).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 13);
        QStringList numbers;
        for (const QString& line : lines) {
            QJsonParseError error;
            const QJsonObject object = QJsonDocument::fromJson(line.toUtf8(), &error).object();
            QCOMPARE(error.error, QJsonParseError::NoError);
            numbers << object.value("EmployeeNo").toString();
            const bool calculated = object.value("Error").toString().isEmpty();
            // A row takes one of two shapes: either Error is empty and both the working and the
            // tax are there, or Error says why and the working is empty and the tax null. A
            // mixture of the two fails here.
            QCOMPARE(object.value("working").toArray().isEmpty(), !calculated);
            QCOMPARE(object.value("Tax").isNull(), !calculated);
        }
        // The order of the file is kept although eight threads share the work, and the blank row
        // holds its place between E003 and E004 with an empty number.
        QCOMPARE(numbers, (QStringList{"E001", "E002", "E003", "", "E004", "E005", "E006", "E007", "E008", "E009", "E010", "E011", "E012"}));
        QVERIFY(lines.first().contains("\"Name\":\"Thandi Nkosi\""));
        // A name saved as Latin-1 by an older spreadsheet is still JSON.
        const Ran latin1 = RunCsv("monthly", "Name,Salary\nJos\xE9,1000\n", Keeping({"Name"}));
        // The single byte E9 is not valid UTF-8, so passing it on as it is would break the JSON;
        // it has to arrive as é.
        QCOMPARE(QJsonDocument::fromJson(QByteArray::fromStdString(latin1.json)).object().value("Name").toString(), QString::fromUtf8("Jos\u00e9"));
        QVERIFY(lines[3].contains("\"Error\":\"the line is blank\""));
    }

    // The output's convention: the input's by default, or the one asked for whatever the input;
    // LibreOffice's en_ZA CSV (commas between cells, quoted decimal-comma amounts) reads right.
    void outputConvention_data()
    {
        QTest::addColumn<QByteArray>("file");
        // An empty text stands for an option that is not set.
        QTest::addColumn<QString>("decimal");
        QTest::addColumn<QStringList>("expected");
        const QByteArray enZa = "EmployeeNo,Age,Salary\nW1,34,\"4973,75\"\n";
        // The echoed salary stays as it was read, with its decimal comma and therefore in quotes.
        // The calculated figures use a point, since the comma already separates the cells.
        QTest::newRow("en_ZA as read") << enZa << ""
                                       << QStringList{"EmployeeNo,Age,Salary,Tax,UifEmployee,UifEmployer,Sdl,Error",
                                                      "W1,34,\"4973,75\",893.86,28.80,28.80,49.74,"};
        // Asking for a decimal comma also makes the semicolon the separator, so the amounts no
        // longer need quotes.
        QTest::newRow("en_ZA, decimal comma") << enZa << ","
                                              << QStringList{"EmployeeNo;Age;Salary;Tax;UifEmployee;UifEmployer;Sdl;Error",
                                                             "W1;34;4973,75;893,86;28,80;28,80;49,74;"};
        // A lone CR ends the lines here, so a reader that waits for LF would see nothing but one
        // long header.
        const QByteArray semicolons = "EmployeeNo;Age;Salary\r4973;34;4973,75\r";
        QTest::newRow("semicolons, CR line ends")
            << semicolons << ""
            << QStringList{"EmployeeNo;Age;Salary;Tax;UifEmployee;UifEmployer;Sdl;Error", "4973;34;4973,75;893,86;28,80;28,80;49,74;"};
        // The echoed salary is rewritten too, from 4973,75 to 4973.75: the convention asked for
        // holds for inputs and figures alike.
        QTest::newRow("semicolons, decimal point")
            << semicolons << "."
            << QStringList{"EmployeeNo,Age,Salary,Tax,UifEmployee,UifEmployer,Sdl,Error", "4973,34,4973.75,893.86,28.80,28.80,49.74,"};
        QTest::newRow("points, decimal comma") << QByteArray("EmployeeNo,Age,Salary\nW1,34,4973.75\n") << ","
                                               << QStringList{"EmployeeNo;Age;Salary;Tax;UifEmployee;UifEmployer;Sdl;Error",
                                                              "W1;34;4973,75;893,86;28,80;28,80;49,74;"};
    }
    void outputConvention()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, decimal);
        QFETCH(QStringList, expected);
        BatchOptions options = Keeping({"EmployeeNo"});
        // Left unset otherwise, which is how a run asks for the convention of its input.
        if (!decimal.isEmpty())
            options.decimal = decimal.front().toLatin1();
        const Ran ran = RunCsv("weekly", file, options);
        QCOMPARE(ran.result, BatchResult::AllCalculated);
        // The whole output is compared, header included. The levy shows the rounding: 1 % of
        // 4973.75 is 49.7375, written as 49.74.
        QCOMPARE(Lines(ran.csv), expected);
    }

    // The byte order mark and CRLF come back as they came, or as asked.
    void byteOrderMarkAndLineEnds_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("bom");
        QTest::addColumn<bool>("crlf");
        QTest::addColumn<QByteArray>("begins");
        // The literal is split after the mark on purpose: a hexadecimal escape takes in all the
        // hex digits that follow, so the C of CarValue would become part of \xBF.
        QTest::newRow("as read: both") << QByteArray("\xEF\xBB\xBF"
                                                     "CarValue\r\n1\r\n")
                                       << false << false
                                       << QByteArray("\xEF\xBB\xBF"
                                                     "CarValue,");
        QTest::newRow("as read: neither") << QByteArray("CarValue\n1\n") << false << false << QByteArray("CarValue,");
        QTest::newRow("asked for") << QByteArray("CarValue\n1\n") << true << true
                                   << QByteArray("\xEF\xBB\xBF"
                                                 "CarValue,");
    }
    void byteOrderMarkAndLineEnds()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, bom);
        QFETCH(bool, crlf);
        QFETCH(QByteArray, begins);
        BatchOptions options;
        options.bom = bom;
        options.crlf = crlf;
        const QByteArray csv = QByteArray::fromStdString(RunCsv("company-car", file, options).csv);
        QVERIFY2(csv.startsWith(begins), csv.constData());
        // The output has two lines, the header and one row, so there are two CRLF or none at all;
        // one of each would be a mixture. The count of LF below stays at two either way, which
        // shows that no line end is doubled.
        QCOMPARE(csv.count("\r\n"), file.contains("\r\n") || crlf ? 2 : 0);
        QCOMPARE(csv.count('\n'), 2);
    }

    // Every echoed cell that a spreadsheet would run as a formula comes back as text, a refused
    // one too; a number stays a number.
    void formulasComeBackAsText_data()
    {
        QTest::addColumn<QByteArray>("row");
        QTest::addColumn<QString>("echoed");
        // The apostrophe in front makes a spreadsheet take the cell as text. This formula stands
        // in a column that is only echoed, the next one in an input that refuses it.
        QTest::newRow("kept") << QByteArray("=1+1,200000,12") << "'=1+1,200000,12,";
        QTest::newRow("refused number") << QByteArray("E1,\"=HYPERLINK(\"\"http://x\"\")\",12") << "E1,\"'=HYPERLINK(\"\"http://x\"\")\",12,";
        // A minus sign can start a formula too, but -5 is a number and has to come back without an
        // apostrophe, though the row is refused.
        QTest::newRow("negative number") << QByteArray("E1,-5,12") << "E1,-5,12,";
        QTest::newRow("at sign") << QByteArray("E1,200000,@SUM(A1)") << "E1,200000,'@SUM(A1),";
    }
    void formulasComeBackAsText()
    {
        QFETCH(QByteArray, row);
        QFETCH(QString, echoed);
        const Ran ran = RunCsv("company-car", "EmployeeNo,CarValue,MonthsOfUse\n" + row + "\n", Keeping({"EmployeeNo"}));
        // Only the beginning of the row is compared: the figures or the Error that follow are not
        // what this test is about.
        QVERIFY2(QString::fromStdString(ran.csv).split(u'\n').value(1).startsWith(echoed), ran.csv.c_str());
    }

    // A file that is no staff list ends the run in bounded time and memory, with a message; the
    // rows before it are answered.
    void boundedInput_data()
    {
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<char>("fill");
        // The result travels as an int because a test table takes only types known to Qt's
        // meta-type system, and this enum is not registered there.
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("rows");
        QTest::newRow("/dev/zero") << QByteArray() << '\0' << int(BatchResult::Refused) << "the header line is longer than 1 MiB" << 0;
        QTest::newRow("an endless header") << QByteArray("CarValue,") << 'x' << int(BatchResult::Refused)
                                           << "the header line is longer than 1 MiB" << 0;
        // The quote is opened and never closed, so the x's all fall into one cell, and it is the
        // limit for a single cell that stops the run. Row 1 has been answered by then.
        QTest::newRow("an endless kept cell") << QByteArray("EmployeeNo,CarValue\nE1,200000\nE2,\"") << 'x' << int(BatchResult::Unreadable)
                                              << "data row 2 holds a cell of more than 8 MiB" << 1;
        // Here no cell ever grows, as each comma starts a new empty one. Only a limit on the whole
        // record can end this.
        QTest::newRow("an endless record") << QByteArray("EmployeeNo,CarValue\nE1,200000\n") << ',' << int(BatchResult::Unreadable)
                                           << "data row 2 holds cells of more than 32 MiB" << 1;
    }
    void boundedInput()
    {
        QFETCH(QByteArray, start);
        QFETCH(char, fill);
        QFETCH(int, result);
        QFETCH(QString, message);
        QFETCH(int, rows);
        Endless bytes(start.toStdString(), fill);
        std::istream in(&bytes);
        const std::unique_ptr<RowSource> source = CsvSource(in);
        const Ran ran = Run("company-car", *source, Keeping({"EmployeeNo"}));
        QCOMPARE(int(ran.result), result);
        QVERIFY2(QString::fromStdString(ran.message).startsWith(message), ran.message.c_str());
        // A refused header leaves no output at all, not even a header line; otherwise the header
        // comes on top of the rows answered.
        QCOMPARE(Lines(ran.csv).size(), rows == 0 ? 0 : rows + 1);
    }

    // A sheet's own faults: a formula's error value refuses its row; an empty or merged header
    // cell, or an error in the header, refuses the sheet; a reader's failure ends the run.
    void sheetFaults_data()
    {
        using Row = std::vector<WorkbookCell>;
        const WorkbookCell number{WorkbookCell::Number, "200000"};
        const Row header{{WorkbookCell::Text, "EmployeeNo"}, {WorkbookCell::Text, "CarValue"}};
        // The index of the sheet in the list that sheetFaults() builds, so the two have to be kept
        // in the same order.
        QTest::addColumn<int>("sheet");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("said");
        // The cell with the error is echoed empty and its text goes into Error, together with the
        // name of the column.
        QTest::newRow("error cell") << 0 << int(BatchResult::SomeRowsFailed) << "E2,,,,CarValue: the cell holds the formula error #DIV/0!";
        QTest::newRow("merged header") << 1 << int(BatchResult::Refused) << "column 2 of the header has no name";
        QTest::newRow("error in the header") << 2 << int(BatchResult::Refused) << "the header: column B: the cell holds the formula error #REF!";
        QTest::newRow("broken") << 3 << int(BatchResult::Unreadable) << "the workbook is broken";
        QTest::newRow("date before 1900 in a number")
            << 4 << int(BatchResult::SomeRowsFailed) << "E2,1899-12-01,,,\"CarValue: a whole number from 0 to";
        QTest::newRow("a value the reader cannot give")
            << 5 << int(BatchResult::SomeRowsFailed) << "E2,,,,CarValue: a formula without a saved value";
    }
    void sheetFaults()
    {
        using Row = std::vector<WorkbookCell>;
        QFETCH(int, sheet);
        QFETCH(int, result);
        QFETCH(QString, said);
        const Row header{{WorkbookCell::Text, "EmployeeNo"}, {WorkbookCell::Text, "CarValue"}};
        const Row good{{WorkbookCell::Text, "E1"}, {WorkbookCell::Number, "200000"}};
        const std::vector<std::vector<Row>> sheets{
            {header, good, {{WorkbookCell::Text, "E2"}, {WorkbookCell::Error, "#DIV/0!"}}, good},
            {{{WorkbookCell::Text, "EmployeeNo"}, {}, {WorkbookCell::Text, "CarValue"}}, good},
            {{{WorkbookCell::Text, "EmployeeNo"}, {WorkbookCell::Error, "#REF!"}}, good},
            {header, good},
            {header, good, {{WorkbookCell::Text, "E2"}, {WorkbookCell::Date, "1899-12-01"}}},
            {header, {{WorkbookCell::Text, "E2"}, {WorkbookCell::Error, "a formula without a saved value"}}},
        };
        // Only sheet 3 gets a failure. Its rows are in order, so it is the reader's message after
        // the last of them that has to turn the result into Unreadable.
        auto reader = std::make_unique<SheetOf>(sheets[static_cast<std::size_t>(sheet)], sheet == 3 ? "the workbook is broken" : "");
        const std::unique_ptr<RowSource> source = WorkbookSource(std::move(reader));
        const Ran ran = Run("company-car", *source, Keeping({"EmployeeNo"}));
        QCOMPARE(int(ran.result), result);
        // What is wrong with a row stands in the CSV, what is wrong with the sheet in the message,
        // so the expected text is looked for in both.
        QVERIFY2(QString::fromStdString(ran.csv + ran.message).contains(said), (ran.csv + ran.message).c_str());
        if (sheet == 0)
            QCOMPARE(Lines(ran.csv).size(), 4);  // the rows after the refused one are still answered
    }

    // A real workbook's faults, through the workbook reader: a clear line in the row's Error,
    // or one refusal; every other row answered, nothing lost.
    void workbookFaults_data()
    {
        QTest::addColumn<QByteArray>("rows");
        QTest::addColumn<QByteArray>("second");  // a second sheet's rows
        // An empty name asks for the first sheet.
        QTest::addColumn<QString>("sheet");
        // -1 stands for a workbook that cannot be opened at all, in which case no batch is run.
        QTest::addColumn<int>("result");
        // The lines of the CSV with its header: 0 where the header is refused.
        QTest::addColumn<int>("lines");
        QTest::addColumn<QString>("said");
        const QByteArray good = StaffRow(2, "E1", "10000");
        const QByteArray last = StaffRow(4, "E3", "14000");
        QTest::newRow("formula error") << StaffHeader + good + Row(3, Text("A3", "E2") + ErrorValue("C3", "#DIV/0!")) + last << QByteArray()
                                       << "" << int(BatchResult::SomeRowsFailed) << 4
                                       << "E2,,,,,,,,,Salary: the cell holds the formula error #DIV/0!";
        // B1 is absent, as a cell merged into A1 leaves it, so column 2 has no name.
        QTest::newRow("merged header") << Row(1, Text("A1", "EmployeeNo") + Text("C1", "Salary")) + good << QByteArray() << ""
                                       << int(BatchResult::Refused) << 0 << "column 2 of the header has no name";
        // Hiding a row does not take the employee off the list: the row is calculated like the
        // others. Its age is left out too, hence the two commas after E2.
        QTest::newRow("hidden row") << StaffHeader + good + Row(3, Text("A3", "E2") + Number("C3", "12000"), " hidden=\"1\"") + last
                                    << QByteArray() << "" << int(BatchResult::AllCalculated) << 4 << "E2,,12000,,";
        QTest::newRow("the first sheet") << StaffHeader + good << StaffHeader + StaffRow(2, "M1", "20000") << ""
                                         << int(BatchResult::AllCalculated) << 2 << "E1,40,10000,,";
        QTest::newRow("a second sheet by name") << StaffHeader + good << StaffHeader + StaffRow(2, "M1", "20000") << "March"
                                                << int(BatchResult::AllCalculated) << 2 << "M1,40,20000,,";
        QTest::newRow("no such sheet") << StaffHeader + good << QByteArray() << "April" << -1 << 0 << "April";
        // More than the 32767 characters a spreadsheet lets a user put into a cell. As a column
        // that is only kept, it has to come through uncut.
        QTest::newRow("a cell of 40 000 characters kept") << StaffHeader + StaffRow(2, QByteArray(40000, 'x'), "10000") << QByteArray() << ""
                                                          << int(BatchResult::AllCalculated) << 2 << QString(40000, u'x') + ",40,10000,,";
        QTest::newRow("a cell of 40 000 characters in an input")
            << StaffHeader + Row(2, Text("A2", "E1") + Text("C2", QByteArray(40000, '9'))) << QByteArray() << ""
            << int(BatchResult::SomeRowsFailed) << 2 << "Salary: a whole number from 0 to";
        QTest::newRow("a date cell before 1900") << StaffHeader + Row(2, Text("A2", "E1") + Number("C2", "10000") + DateCell("D2", "-5"))
                                                 << QByteArray() << "" << int(BatchResult::SomeRowsFailed) << 2 << "StartDate: ";
        // Serial 40252 is 15 March 2010: 1 January 2010 is 40179, and 73 days later comes to
        // 40252. The date is echoed as yyyy-mm-dd although its format shows dd/mm/yyyy.
        QTest::newRow("a date cell") << StaffHeader + Row(2, Text("A2", "E1") + Number("C2", "10000") + DateCell("D2", "40252"))
                                     << QByteArray() << "" << int(BatchResult::AllCalculated) << 2 << "E1,,10000,2010-03-15,";
        QTest::newRow("a number cell kept as text") << StaffHeader + Row(2, Number("A2", "1234") + Number("C2", "10000")) << QByteArray()
                                                    << "" << int(BatchResult::AllCalculated) << 2 << "1234,,10000,,";
        // A number typed as text still counts, so E1 is calculated and only "lots" is refused.
        // That is why three lines come back but the result is SomeRowsFailed.
        QTest::newRow("a text cell in a number input")
            << StaffHeader + Row(2, Text("A2", "E1") + Text("C2", "12000")) + Row(3, Text("A3", "E2") + Text("C3", "lots")) << QByteArray()
            << "" << int(BatchResult::SomeRowsFailed) << 3 << "E2,,lots,,,,,,,\"Salary: a whole number from 0 to";
        // 1048576 is the last row a sheet can have. The rows between the header and it are not in
        // the file but are answered as data rows all the same, which gives the header and 1048575
        // rows.
        QTest::newRow("a sheet's every row") << StaffHeader + Row(1048576, Text("A1048576", "E9") + Number("C1048576", "10000"))
                                             << QByteArray() << "" << int(BatchResult::SomeRowsFailed) << 1048576 << "E9,,10000,,";
    }
    void workbookFaults()
    {
        QFETCH(QByteArray, rows);
        QFETCH(QByteArray, second);
        QFETCH(QString, sheet);
        QFETCH(int, result);
        QFETCH(int, lines);
        QFETCH(QString, said);
        // Declared before the reader and the source, so it is destroyed after them: the folder is
        // removed only when the file is no longer in use.
        QTemporaryDir folder;
        XlsxFixture book;
        book.sheets = {{"Staff", rows}};
        if (!second.isEmpty())
            book.sheets.append({"March", second});
        // The second cell format uses number format 164, which makes it the date style that
        // DateCell() refers to as 1. The first is for cells without a style.
        book.numberFormats = "<numFmt numFmtId=\"164\" formatCode=\"dd/mm/yyyy;@\"/>";
        book.cellFormats = "<xf numFmtId=\"0\"/><xf numFmtId=\"164\"/>";
        const QString path = folder.filePath("staff.xlsx");
        QVERIFY(WriteZip(path, XlsxParts(book)));
        std::string message;
        QCOMPARE(StaffFileKindOf(path, message), StaffFileKind::Xlsx);
        std::unique_ptr<WorkbookReader> reader = OpenWorkbook(path, StaffFileKind::Xlsx, sheet.toStdString(), message);
        // For a sheet that does not exist there has to be no reader and a message that names it;
        // the rest of the test needs a source to read from.
        if (result < 0) {
            QVERIFY(!reader);
            QVERIFY2(QString::fromStdString(message).contains(said), message.c_str());
            return;
        }
        QVERIFY2(reader, message.c_str());
        const std::unique_ptr<RowSource> source = WorkbookSource(std::move(reader));
        const Ran ran = Run("monthly", *source, Keeping({"EmployeeNo"}, 4));
        QCOMPARE(int(ran.result), result);
        const QString text = QString::fromStdString(ran.csv + ran.message);
        // Only the beginning is printed on a failure, as one of the cases has more than a million
        // lines.
        QVERIFY2(text.contains(said), qPrintable(text.left(2000)));
        QCOMPARE(Lines(ran.csv).size(), lines);
    }

    // The pack gets every calculated row's printout in order, named from the name column, with
    // its working where asked; a refused name is its row's Error.
    void packHoldsEveryName()
    {
        QByteArray staff = ExampleStaff();
        // The figures of this row are in order; it is the name, too long for a printout, that has
        // to fail it. Without a printout the same name would only be echoed.
        staff.append("E013,A name far longer than the fifty characters a printout holds,40,5000,0,0,0,0,0,0,,\n");
        BatchOptions options = Keeping({"EmployeeNo", "Name"}, 8);
        options.printout = true;
        options.working = true;
        // The column is named twice, here for the engine and below for the pack, and the two have
        // to agree.
        options.nameColumn = "Name";
        PackSeen pack;
        const std::unique_ptr<BatchOutput> printouts = PackOutput(pack, "Name", ReportLanguage::English, true);
        std::istringstream in(staff.toStdString());
        const std::unique_ptr<RowSource> source = CsvSource(in);
        std::ostringstream csv;
        const std::unique_ptr<BatchOutput> rows = CsvOutput(csv);
        // The CSV runs beside the pack, because a refused name shows only there: the pack simply
        // gets no entry for it.
        BatchOutput* const outputs[] = {rows.get(), printouts.get()};
        std::string message;
        const Calculator& monthly = *FindCalculator("monthly");
        const BatchResult result = RunBatch(
            monthly, *source, outputs,
            [&](std::vector<double>& values, const std::vector<std::size_t>& missing) { return FillRates(monthly, values, missing); },
            options, message);
        QCOMPARE(result, BatchResult::SomeRowsFailed);
        // Twelve names for thirteen rows, in the order of the list although eight threads worked
        // on them. The names with a comma inside also show that quoted cells arrive whole and
        // without their quotes.
        QCOMPARE(pack.names, (QStringList{"Thandi Nkosi", "van der Merwe, Pieter", "Lerato Mokoena", "Johan Botha", "Ayesha Patel", "Sipho Dlamini",
                                          "O'Brien, Mary", "Nomvula Zulu", "Gert Pretorius", "Zanele Khumalo", "Kobus Steyn", "Fatima Adams"}));
        // The comparison before this one has made sure that there are entries, so an empty list
        // cannot pass here.
        QVERIFY(!pack.withWorking.contains(false));
        QVERIFY(Lines(csv.str()).last().contains("Name: a printout's name is at most 50 characters"));
    }
};

// No window is opened, so the tests run with a core application and need no display. The class is
// defined in a .cpp, so the code moc makes for it has to be included after it.
QTEST_GUILESS_MAIN(TestBatch)
#include "tst_batch.moc"
