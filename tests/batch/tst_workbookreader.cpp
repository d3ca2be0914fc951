// SPDX-License-Identifier: GPL-3.0-or-later
// The staff workbook reader on workbooks written here part by part: each cell kind as a sheet
// saves it, the rows a sheet skips or leaves empty, the sheet chosen, and every way a file can
// be refused.
#include "WorkbookFixtures.h"
#include "batch/WorkbookReader.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

// A sheet read to its end: its cells as kind:text (N number, D date, T text, E error; nothing
// for an empty cell) joined by "|", its rows by newlines, and a last line "!reason" when
// reading stopped early.
QString ReadAll(const QString& path, const std::string& sheet = {})
{
    // One message serves both calls: StaffFileKindOf leaves the reason in it for an Unreadable
    // file, OpenWorkbook for a workbook that cannot be opened. Either way the result is a single
    // "!reason" line with no rows before it.
    std::string message;
    const StaffFileKind kind = StaffFileKindOf(path, message);
    if (kind == StaffFileKind::Unreadable)
        return "!" + QString::fromStdString(message);
    // The kind found above is handed on, so a test through ReadAll covers both steps: telling the
    // file's kind from its content and reading it. An empty sheet name asks for the first sheet
    // shown.
    const std::unique_ptr<WorkbookReader> reader = OpenWorkbook(path, kind, sheet, message);
    if (!reader)
        return "!" + QString::fromStdString(message);
    QStringList rows;
    std::vector<WorkbookCell> row;
    // The same vector is passed to every call and holds one row at a time, so the cells have to be
    // turned into text before the next call.
    while (reader->next(row)) {
        QStringList cells;
        for (const WorkbookCell& cell : row) {
            // Indexed by cell.kind, so the order must follow the enum's: empty, number, date,
            // text, error. A kind added to the enum needs its prefix here as well, or the index
            // runs past the table.
            static const char* const Kinds[] = {"", "N:", "D:", "T:", "E:"};
            cells << (cell.kind == WorkbookCell::Empty ? QString() : Kinds[cell.kind] + QString::fromStdString(cell.text));
        }
        // An empty row adds an empty string, which shows as a blank line in the result. "N:1", two
        // empty rows and "N:3" come out as "N:1\n\n\nN:3", so the row numbers can be counted.
        rows << cells.join('|');
    }
    // next() returns false both at the end of the sheet and on a failure, and only the message
    // tells them apart. The rows read before a failure stay in the result, so the tests can check
    // how far the reader came.
    if (!reader->message().empty())
        rows << "!" + QString::fromStdString(reader->message());
    return rows.join('\n');
}

// examples/staff.csv as the workbooks made from it should read: the header and the employee
// numbers and names as text, dates (dd/mm/yyyy) as dates, the rest as numbers.
QString StaffListAsRead()
{
    QFile file(TAVRIN_SOURCE_DIR "/examples/staff.csv");
    // The text begins with "!", as a failure in ReadAll does, and holds none of the staff rows
    // exampleWorkbooks() looks for, so that test stops before comparing anything.
    if (!file.open(QIODevice::ReadOnly))
        return "!cannot read examples/staff.csv";
    QStringList rows;
    // The newline that ends the file would give one more, empty line, and so a row the workbooks
    // do not have.
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        QStringList cells;
        QString cell;
        bool quoted = false;
        // The added comma ends the last field as the others are ended, so one branch stores them
        // all: "34,18500" is walked as "34,18500," and gives two cells.
        for (const QChar c : line + ',') {
            if (c == '"') {
                // A quote only switches the state and is not kept. Within quotes a comma falls
                // through to the last branch, so "van der Merwe, Pieter" stays one cell.
                quoted = !quoted;
            } else if (c == ',' && !quoted) {
                // While rows is empty the line is the header, all of it text. Afterwards the cells
                // already stored give the column: with none or one stored, this is the employee
                // number or the name.
                const bool text = rows.isEmpty() || cells.size() < 2;
                const QStringList date = cell.split('/');
                // The order of the cases matters: an empty field has no kind, and a header or name
                // with slashes in it must stay text. Only then do three parts make a date:
                // 15/03/2010 splits into 15, 03 and 2010 and becomes "D:2010-03-15".
                cells << (cell.isEmpty()     ? QString()
                          : text             ? "T:" + cell
                          : date.size() == 3 ? "D:" + date[2] + '-' + date[1] + '-' + date[0]
                                             : "N:" + cell);
                cell.clear();
            } else {
                cell += c;
            }
        }
        // The reader ends a row at its last cell with a value, so the empty fields at the end of a
        // CSV line have to go too. Those between values stay, as they hold the later columns in
        // place.
        while (!cells.isEmpty() && cells.last().isEmpty())
            cells.removeLast();
        rows << cells.join('|');
    }
    return rows.join('\n');
}

// An .xlsx cell as XML. The value and the attributes go in as they are: a value must already be
// escaped, and attributes must begin with a space, as in " t=\"s\"". Without a t attribute the
// cell is a number.
QByteArray Cell(const QByteArray& reference, const QByteArray& value, const QByteArray& attributes = {})
{
    return "<c r=\"" + reference + "\"" + attributes + "><v>" + value + "</v></c>";
}

// The ids here are the ones CellFormats refers to, so the two must change together. Formats 165
// and 166 are traps: the letters in "Day " and [Red] would make a date of a number if quoted text
// and bracketed colours were not passed over.
const QByteArray DateFormats = "<numFmt numFmtId=\"164\" formatCode=\"dd/mm/yyyy;@\"/>"
                               "<numFmt numFmtId=\"165\" formatCode=\"&quot;Day &quot;0\"/>"
                               "<numFmt numFmtId=\"166\" formatCode=\"[Red]#,##0.00_);\\(#,##0.00\\)\"/>";
// s=1 the built-in date, 2 a custom date, 3 text with a d in quotes, 4 a colour in brackets,
// 5 the built-in date and time.
const QByteArray CellFormats = "<xf numFmtId=\"0\"/><xf numFmtId=\"14\"/><xf numFmtId=\"164\"/><xf numFmtId=\"165\"/>"
                               "<xf numFmtId=\"166\"/><xf numFmtId=\"22\"/>";

// One sheet of an .ods workbook. The name and rows are not escaped, and attributes must begin with
// a space. The column element declares 1024 columns without adding a cell to any row.
QByteArray OdsTable(const QByteArray& name, const QByteArray& rows, const QByteArray& attributes = {})
{
    return "<table:table table:name=\"" + name + "\"" + attributes
           + ">"
             "<table:table-column table:number-columns-repeated=\"1024\"/>"
           + rows + "</table:table>";
}

// A text cell carrying its type under both names. The paragraphs are given as XML, so that a test
// can put spaces, tabs, notes and several paragraphs inside.
QByteArray OdsText(const QByteArray& paragraphs)
{
    return "<table:table-cell office:value-type=\"string\" calcext:value-type=\"string\">" + paragraphs + "</table:table-cell>";
}

}  // namespace

// Qt Test runs the private slots as tests. A slot with a partner of the same name ending in _data
// is run once for each row the partner adds, and QFETCH takes that row's values by column name and
// exact type. The expected results are written in ReadAll's notation.
class TestWorkbookReader : public QObject {
    Q_OBJECT

private:
    // The folder and the files in it are removed with the test object, so paths made in a _data
    // slot stay valid while its rows run.
    QTemporaryDir dir_;
    // Counted up by both write() and zip(), so no two files share a name: a workbook made in one
    // row cannot overwrite one that another row still points to.
    int files_ = 0;

    // The name has no extension, so only the content can tell the kind. The file is flushed and
    // closed when this returns, before a reader opens it. A failure ends the program, since
    // QVERIFY returns without a value and so cannot be used here.
    QString write(const QByteArray& bytes)
    {
        const QString path = dir_.filePath(QString("file%1").arg(++files_));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }
    QString zip(const ZipParts& parts)
    {
        const QString path = dir_.filePath(QString("book%1").arg(++files_));
        if (!WriteZip(path, parts))
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }
    // A workbook with a single sheet "Staff" and the formats above, so that s="1" to s="5" can be
    // used in the rows. The sheet name also appears in the expected messages.
    QString xlsx(const QByteArray& rows, const QByteArray& strings = {}, bool date1904 = false)
    {
        XlsxFixture book;
        book.sheets = {{"Staff", rows}};
        book.sharedStrings = strings;
        book.numberFormats = DateFormats;
        book.cellFormats = CellFormats;
        book.date1904 = date1904;
        return zip(XlsxParts(book));
    }

private slots:
    void kindOfFile_data();
    void kindOfFile();
    void pipeIsCsv();
    void xlsxCells_data();
    void xlsxCells();
    void xlsxRows_data();
    void xlsxRows();
    void xlsxSheets_data();
    void xlsxSheets();
    void xlsxRefused_data();
    void xlsxRefused();
    void xlsxDamaged_data();
    void xlsxDamaged();
    void odsCells_data();
    void odsCells();
    void odsRows_data();
    void odsRows();
    void odsSheets_data();
    void odsSheets();
    void odsRefused_data();
    void odsRefused();
    void odsLongCell();
    void odsFullHeight();
    void exampleWorkbooks_data();
    void exampleWorkbooks();
};

// The reason need only be a part of the message. An empty one stands for a file that is accepted
// and must leave no message at all.
void TestWorkbookReader::kindOfFile_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("reason");
    // Used twice: whole as the .xlsx file, and cut short as the broken zip below.
    const QString book = xlsx(Cell("A1", "1"));
    QTest::newRow("csv") << write("Age,Salary\n34,18500\n") << int(StaffFileKind::Csv) << "";
    // A file of no bytes has nothing that marks it as a workbook. It counts as CSV and is not
    // refused here.
    QTest::newRow("empty file") << write("") << int(StaffFileKind::Csv) << "";
    QTest::newRow("xlsx by content, whatever its name") << book << int(StaffFileKind::Xlsx) << "";
    QTest::newRow("ods") << zip(OdsParts(OdsTable("Staff", ""))) << int(StaffFileKind::Ods) << "";
    // An encrypted .xlsx is not a zip but a compound file, the same container as an .xls. The
    // names of the streams inside tell the two apart, and with them any other compound file.
    QTest::newRow("encrypted xlsx") << write(CompoundFile({"EncryptionInfo", "EncryptedPackage"})) << int(StaffFileKind::Unreadable)
                                    << "the workbook is encrypted";
    // The \x escape ends at the S, which is no hexadecimal digit, so the name is the byte 5
    // followed by SummaryInformation.
    QTest::newRow("xls") << write(CompoundFile({"Workbook", "\x05SummaryInformation"})) << int(StaffFileKind::Unreadable)
                         << "(.xls), which cannot be read";
    QTest::newRow("other compound file") << write(CompoundFile({"WordDocument"})) << int(StaffFileKind::Unreadable)
                                         << "not a workbook this program reads";
    QFile whole(book);
    QVERIFY(whole.open(QIODevice::ReadOnly));
    // A zip is read from the end record in its last bytes, at least 22 of them, so taking off 30
    // cuts into it. The start still looks like a zip, and the file must be called damaged and not
    // be taken for CSV.
    QTest::newRow("broken zip") << write(whole.read(whole.size() - 30)) << int(StaffFileKind::Unreadable) << "the workbook is damaged";
    QTest::newRow("zip without a workbook") << zip({{"readme.txt", "hello"}}) << int(StaffFileKind::Unreadable)
                                            << "a zip archive that holds no workbook";
    QTest::newRow("text document") << zip({{"mimetype", "application/vnd.oasis.opendocument.text"}}) << int(StaffFileKind::Unreadable)
                                   << "not a spreadsheet";
    // The part at index 1 has to be the manifest, so this depends on the order in which OdsParts
    // lists its parts. The encryption is told by the encryption-data element of content.xml's
    // entry; the content itself stays readable.
    ZipParts encrypted = OdsParts(OdsTable("Staff", ""));
    encrypted[1].second = "<manifest:manifest xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\">"
                          "<manifest:file-entry manifest:full-path=\"content.xml\"><manifest:encryption-data/>"
                          "</manifest:file-entry></manifest:manifest>";
    QTest::newRow("encrypted ods") << zip(encrypted) << int(StaffFileKind::Unreadable) << "the workbook is encrypted";
    QTest::newRow("no such file") << dir_.filePath("absent.xlsx") << int(StaffFileKind::Unreadable) << "no such file";
    QTest::newRow("folder") << dir_.path() << int(StaffFileKind::Unreadable) << "a folder";
}

void TestWorkbookReader::kindOfFile()
{
    QFETCH(QString, path);
    QFETCH(int, kind);
    QFETCH(QString, reason);
    std::string message;
    QCOMPARE(int(StaffFileKindOf(path, message)), kind);
    // Every string contains the empty string, so this proves nothing for the accepted files. The
    // next check covers them: a message must be there exactly when a reason is expected.
    QVERIFY2(QString::fromStdString(message).contains(reason), message.c_str());
    QCOMPARE(message.empty(), reason.isEmpty());
}

void TestWorkbookReader::pipeIsCsv()
{
    // Opening a pipe waits for a writer: it is taken as CSV without being opened.
    const QString path = dir_.filePath("pipe");
    // Nothing ever opens the pipe for writing, so code that tried to read its first bytes would
    // hang here and not fail.
    QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    std::string message;
    QCOMPARE(StaffFileKindOf(path, message), StaffFileKind::Csv);
}

void TestWorkbookReader::xlsxCells_data()
{
    QTest::addColumn<QByteArray>("cells");
    QTest::addColumn<QByteArray>("strings");
    QTest::addColumn<bool>("date1904");
    QTest::addColumn<QString>("read");
    // Numbers come out as plain decimals without an exponent. 1.0000000000000001E-5 and 1E-05 are
    // the same double and both read as 0.00001, while 0.30000000000000004 is a different double
    // from 0.3 and must keep all its digits.
    QTest::newRow("numbers as typed") << QByteArray(Cell("A1", "4973.75") + Cell("B1", "0.1") + Cell("C1", "1.0000000000000001E-5")
                                                    + Cell("D1", "1E-05") + Cell("E1", "-12") + Cell("F1", "0.30000000000000004")
                                                    + Cell("G1", "123456789012"))
                                      << QByteArray() << false
                                      << "N:4973.75|N:0.1|N:0.00001|N:0.00001|N:-12|N:0.30000000000000004|N:123456789012";
    // With t="s" the value is an index from 0 into the shared strings. The runs of a rich string
    // are joined, the phonetic text in rPh is left out, and _x000D_ stands for a carriage return.
    QTest::newRow("shared, rich, inline and escaped strings")
        << QByteArray(Cell("A1", "0", " t=\"s\"") + Cell("B1", "1", " t=\"s\"")
                      + "<c r=\"C1\" t=\"inlineStr\"><is><t>Thandi</t></is></c>"
                        "<c r=\"D1\" t=\"inlineStr\"><is><r><rPr><b/></rPr><t>van der </t></r><r><t>Merwe</t></r></is></c>"
                      + Cell("E1", "2", " t=\"s\""))
        << QByteArray("<si><t>Nkosi</t></si>"
                      "<si><r><t xml:space=\"preserve\">O'Brien, </t></r><r><rPr><i/></rPr><t>Mary</t></r>"
                      "<rPh sb=\"0\" eb=\"1\"><t>PHONETIC</t></rPh></si>"
                      "<si><t>line_x000D_two</t></si>")
        << false << "T:Nkosi|T:O'Brien, Mary|T:Thandi|T:van der Merwe|T:line\rtwo";
    // Nothing is calculated: A1 is B1*2 with text in B1, and still gives its saved 37000. D1 has
    // no saved value and must be an error, as an empty cell would hide that a figure is missing.
    // Booleans become the text TRUE or FALSE.
    QTest::newRow("formulas by their saved values")
        << QByteArray("<c r=\"A1\"><f>B1*2</f><v>37000</v></c>"
                      "<c r=\"B1\" t=\"str\"><f>\"E\"&amp;\"001\"</f><v>E001</v></c>"
                      "<c r=\"C1\" t=\"e\"><f>1/0</f><v>#DIV/0!</v></c>"
                      "<c r=\"D1\"><f>A1+1</f></c>"
                      "<c r=\"E1\" t=\"b\"><v>1</v></c><c r=\"F1\" t=\"b\"><f>FALSE()</f><v>0</v></c>")
        << QByteArray() << false
        << "N:37000|T:E001|E:#DIV/0!|E:a formula without a saved value (open the workbook in a spreadsheet program and "
           "save it)|T:TRUE|T:FALSE";
    // A date is a count of days with the time as its fraction: 40252.75 is 18:00 on 2010-03-15,
    // and the time is dropped. 40252.99999999999 is so near midnight that it counts as the next
    // day. 59 and 61 are 28 February and 1 March 1900, on either side of the day 60 that never
    // was.
    QTest::newRow("dates by format") << QByteArray(
        Cell("A1", "40252", " s=\"1\"") + Cell("B1", "40252.75", " s=\"5\"") + Cell("C1", "40252", " s=\"2\"") + Cell("D1", "5", " s=\"3\"")
        + Cell("E1", "1.5", " s=\"4\"") + Cell("F1", "59", " s=\"1\"") + Cell("G1", "61", " s=\"1\"")
        + "<c r=\"H1\" t=\"d\"><v>2010-03-15T00:00:00</v></c>" + Cell("I1", "40252.99999999999", " s=\"1\""))
                                     << QByteArray() << false
                                     << "D:2010-03-15|D:2010-03-15|D:2010-03-15|N:5|N:1.5|D:1900-02-28|D:1900-03-01|D:2010-03-15|D:2010-03-16";
    // A number in a date format that is no date must be an error, not fall back to a number or a
    // nearby day. The limits are tried from both sides: under day 1, the missing day 60 and past
    // the year 9999. The last cell has the date type itself but names 30 February.
    QTest::newRow("dates that are none") << QByteArray(Cell("A1", "0.5", " s=\"1\"") + Cell("B1", "60", " s=\"1\"") + Cell("C1", "-3", " s=\"1\"")
                                                       + Cell("D1", "3000000", " s=\"1\"") + "<c r=\"E1\" t=\"d\"><v>2010-02-30</v></c>")
                                         << QByteArray() << false
                                         << "E:not a date: the date-formatted number 0.5 is a time of day or a day before 1900|"
                                            "E:not a date: the date-formatted number 60 is 29 February 1900, a day that never was|"
                                            "E:not a date: the date-formatted number -3 is a time of day or a day before 1900|"
                                            "E:not a date: the date-formatted number 3000000 is a day after the year 9999|"
                                            "E:a date cell that holds no date (2010-02-30)";
    // Day 0 is 1904-01-01 here, so B1 is a date although 0 would be none in the 1900 system. The
    // two counts lie 1462 days apart: 38790 + 1462 = 40252, the same 2010-03-15 as in the row
    // above. C1 has no date format and stays a number.
    QTest::newRow("the 1904 date system") << QByteArray(Cell("A1", "38790", " s=\"1\"") + Cell("B1", "0", " s=\"1\"") + Cell("C1", "38790"))
                                          << QByteArray() << true << "D:2010-03-15|D:1904-01-01|N:38790";
}

void TestWorkbookReader::xlsxCells()
{
    QFETCH(QByteArray, cells);
    QFETCH(QByteArray, strings);
    QFETCH(bool, date1904);
    QFETCH(QString, read);
    QCOMPARE(ReadAll(xlsx("<row r=\"1\">" + cells + "</row>", strings, date1904)), read);
}

void TestWorkbookReader::xlsxRows_data()
{
    QTest::addColumn<QByteArray>("rows");
    QTest::addColumn<QString>("read");
    // The references decide where a value lands. B1 is absent and becomes an empty cell, rows 2
    // and 3 become empty rows, and B4 gets an empty cell before it.
    QTest::newRow("gaps between cells and rows")
        << QByteArray("<row r=\"1\">" + Cell("A1", "1") + Cell("C1", "3") + "</row><row r=\"4\">" + Cell("B4", "2") + "</row>")
        << "N:1||N:3\n\n\n|N:2";
    // XFD is the last column and 1048576 the last row, so reading cells that are only formatted
    // would give a row of 16384 cells and over a million rows. Row 2 is kept as an empty row
    // because row 3 has a value.
    QTest::newRow("styled cells and rows past the last value are not read")
        << QByteArray("<row r=\"1\">" + Cell("A1", "1")
                      + "<c r=\"B1\" s=\"1\"/><c r=\"XFD1\" s=\"2\"/></row>"
                        "<row r=\"2\" s=\"1\"><c r=\"A2\" s=\"1\"/></row><row r=\"3\">"
                      + Cell("A3", "3")
                      + "</row>"
                        "<row r=\"4\" s=\"1\" customFormat=\"1\"><c r=\"A4\" s=\"1\"/></row><row r=\"1048576\" ht=\"20\"/>")
        << "N:1\n\nN:3";
    // Without an r attribute a row or cell follows the one before it. The empty row and the empty
    // cell therefore count, and put the 2 in column B of row 3.
    QTest::newRow("a sheet without cell references, read in order")
        << QByteArray("<row><c><v>1</v></c><c t=\"inlineStr\"><is><t>b</t></is></c></row><row/><row><c/><c><v>2</v></c></row>")
        << "N:1|T:b\n\n|N:2";
    // Only the first cell of a merged range has the value, so B1 reads as empty and Salary stays
    // in column C. Hiding a row does not keep it from being read.
    QTest::newRow("a merged header and a hidden row")
        << QByteArray("<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>Employee</t></is></c><c r=\"B1\" s=\"1\"/>"
                      "<c r=\"C1\" t=\"inlineStr\"><is><t>Salary</t></is></c></row>"
                      "<row r=\"2\" hidden=\"1\">"
                      + Cell("C2", "18500") + "</row>")
        << "T:Employee||T:Salary\n||N:18500";
    QTest::newRow("a sheet with no rows") << QByteArray() << "";
    // The 1048575 empty rows before it are all given out, one newline each. It is the highest row
    // accepted; the refusal of 1048577 is tested in xlsxRefused.
    QTest::newRow("the last row a sheet holds")
        << QByteArray("<row r=\"1048576\">" + Cell("A1048576", "1") + "</row>") << QString(1048575, '\n') + "N:1";
}

void TestWorkbookReader::xlsxRows()
{
    QFETCH(QByteArray, rows);
    QFETCH(QString, read);
    QCOMPARE(ReadAll(xlsx(rows)), read);
}

void TestWorkbookReader::xlsxSheets_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("read");
    // "Lookup" comes first in the workbook but is hidden, so the choice falls on the second sheet.
    QTest::newRow("the first sheet shown") << ""
                                           << "T:second";
    QTest::newRow("a sheet by name") << "March"
                                     << "T:third";
    // Being hidden only keeps a sheet from being chosen by default. Asked for by name, it is read.
    QTest::newRow("a hidden sheet by name") << "Lookup"
                                            << "T:first";
    QTest::newRow("no sheet of that name") << "april"
                                           << "!the workbook has no sheet \"april\"; its sheets are \"Lookup\" (hidden), \"Staff\", \"March\"";
}

void TestWorkbookReader::xlsxSheets()
{
    QFETCH(QString, sheet);
    QFETCH(QString, read);
    XlsxFixture book;
    for (const char* name : {"first", "second", "third"})
        book.sheets.append({QByteArray(), "<row><c t=\"inlineStr\"><is><t>" + QByteArray(name) + "</t></is></c></row>"});
    // The suffix is for the fixture, to have the sheet hidden, and is not part of its name: the
    // tests ask for "Lookup" and find it. The names are set after the loop, so each sheet's text
    // tells its position whatever it is called.
    book.sheets[0].first = "Lookup (hidden)";
    book.sheets[1].first = "Staff";
    book.sheets[2].first = "March";
    QCOMPARE(ReadAll(zip(XlsxParts(book)), sheet.toStdString()), read);
}

void TestWorkbookReader::xlsxRefused_data()
{
    QTest::addColumn<QByteArray>("rows");
    QTest::addColumn<QString>("read");
    // Row 1 is given out before the fault in row 2 is reached. The column counts everything the
    // fixture writes ahead of the rows on that line, so a change to XlsxParts or Cell moves the
    // 254.
    QTest::newRow("XML not well-formed, after the rows before it")
        << QByteArray("<row r=\"1\">" + Cell("A1", "1") + "</row><row r=\"2\"><c r=\"A2\"><v>2</c></row>")
        << "N:1\n!the workbook is damaged: its part xl/worksheets/sheet1.xml is not well-formed XML (line 2, column 254: "
           "mismatched tag)";
    QTest::newRow("a row past the sheet's last") << QByteArray("<row r=\"1048577\">" + Cell("A1048577", "1") + "</row>")
                                                 << "!sheet \"Staff\" has more than 1048576 rows, more than a spreadsheet holds";
    // XFE is the column after XFD: 24 * 676 + 6 * 26 + 5 = 16385.
    QTest::newRow("a column past the sheet's last") << QByteArray("<row r=\"1\">" + Cell("XFE1", "1") + "</row>")
                                                    << "!sheet \"Staff\", row 1 has more than 16384 columns, more than a "
                                                       "spreadsheet holds";
    // 1 MiB is 1048576 bytes, so 1100000 letters are just past it.
    QTest::newRow("a cell of more than 1 MiB") << QByteArray("<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>" + QByteArray(1100000, 'x')
                                                             + "</t></is></c></row>")
                                               << "!sheet \"Staff\", cell A1 holds more than 1 MiB of text, more than a cell holds";
    // Row 2 comes first and is given out after an empty row 1. Rows go out as they are read, so
    // the later row 1 can no longer be put in its place and must stop the reading.
    QTest::newRow("rows out of order") << QByteArray("<row r=\"2\">" + Cell("A2", "1") + "</row><row r=\"1\"/>")
                                       << "\nN:1\n!the workbook is damaged: sheet \"Staff\" has its rows out of order at row 1";
    // No shared strings are passed here, so the count in the message is 0 and no index can be
    // valid.
    QTest::newRow("a shared string it lacks") << QByteArray("<row r=\"1\">" + Cell("A1", "3", " t=\"s\"") + "</row>")
                                              << "!the workbook is damaged: sheet \"Staff\", cell A1 names shared string "
                                                 "\"3\" of 0";
    // The limit is met at level 257, before the parser comes to the closing tags that do not
    // match. The message is therefore about the depth and not about the XML being malformed.
    QTest::newRow("nested too deep") << QByteArray("<row r=\"1\"><c r=\"A1\">" + QByteArray("<x>").repeated(300) + "</c></row>")
                                     << "!the workbook's part xl/worksheets/sheet1.xml nests its elements deeper than 256 "
                                        "levels";
}

void TestWorkbookReader::xlsxRefused()
{
    QFETCH(QByteArray, rows);
    QFETCH(QString, read);
    QCOMPARE(ReadAll(xlsx(rows)), read);
}

void TestWorkbookReader::xlsxDamaged_data()
{
    // A workbook with one part changed (or taken out when the content is empty), and the first
    // line read from it.
    QTest::addColumn<QString>("part");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("read");
    QTest::newRow("no relationships") << "xl/_rels/workbook.xml.rels" << QByteArray()
                                      << "!the workbook is damaged: it has no part xl/_rels/workbook.xml.rels";
    QTest::newRow("no sheet part") << "xl/worksheets/sheet1.xml" << QByteArray()
                                   << "!the workbook is damaged: it has no part xl/worksheets/sheet1.xml";
    // The column points to the name in the closing tag: the opening tags and the letter take 13
    // characters, "</" two more, and the s of </si> is the 16th.
    QTest::newRow("shared strings not well-formed")
        << "xl/sharedStrings.xml" << QByteArray("<sst><si><t>a</si></sst>")
        << "!the workbook is damaged: its part xl/sharedStrings.xml is not well-formed XML (line 1, column 16: "
           "mismatched tag)";
    // The refusal comes at the declaration itself, before any entity is expanded. Here &b; would
    // grow to only 32 letters, but the same nesting carried further grows without bound.
    QTest::newRow("a document type with entities")
        << "xl/worksheets/sheet1.xml"
        << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE lol [<!ENTITY a \"aaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;\">]>"
                      "<worksheet><sheetData><row><c t=\"inlineStr\"><is><t>&b;</t></is></c></row></sheetData></worksheet>")
        << "!the workbook's part xl/worksheets/sheet1.xml declares a document type, which a workbook never does";
    // The relationships part is left as the fixture wrote it for one sheet, and has no rId9. The
    // sheet is listed in the workbook, but nothing leads to its part.
    QTest::newRow("a sheet named by no relationship")
        << "xl/workbook.xml"
        << QByteArray("<workbook xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>"
                      "<sheet name=\"Staff\" sheetId=\"1\" r:id=\"rId9\"/></sheets></workbook>")
        << "!the workbook is damaged: its sheet \"Staff\" has no part";
}

void TestWorkbookReader::xlsxDamaged()
{
    QFETCH(QString, part);
    QFETCH(QByteArray, content);
    QFETCH(QString, read);
    XlsxFixture book;
    // The one cell is a shared string, so the workbook needs its strings part too, and damage to
    // that part shows in the result.
    book.sheets = {{"Staff", "<row r=\"1\">" + Cell("A1", "0", " t=\"s\"") + "</row>"}};
    book.sharedStrings = "<si><t>Name</t></si>";
    ZipParts parts = XlsxParts(book);
    // After a removal the next part moves to index i and is passed over, so this relies on a part
    // name occurring once. A name that matches no part would leave the workbook whole, and the
    // test would then read "T:Name" and fail.
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (parts[i].first == part && content.isEmpty())
            parts.removeAt(i);
        else if (parts[i].first == part)
            parts[i].second = content;
    }
    // Only the first line is compared, so these rows settle which fault is reported first.
    QCOMPARE(ReadAll(zip(parts)).section('\n', 0, 0), read);
}

void TestWorkbookReader::odsCells_data()
{
    QTest::addColumn<QByteArray>("cells");
    QTest::addColumn<QString>("read");
    // The value comes from the office:value attribute and not from the paragraph, which shows it
    // as formatted for the reader's country: "4 973,75" is 4973.75. A percentage stays the
    // fraction 0.075, and the currency is left out.
    QTest::newRow("numbers") << QByteArray("<table:table-cell office:value-type=\"float\" office:value=\"4973.75\"><text:p>4 973,75</text:p>"
                                           "</table:table-cell>"
                                           "<table:table-cell office:value-type=\"percentage\" office:value=\"0.075\"/>"
                                           "<table:table-cell office:value-type=\"currency\" office:currency=\"ZAR\" office:value=\"1E-05\"/>"
                                           "<table:table-cell table:formula=\"of:=[.A1]*2\" office:value-type=\"float\" office:value=\"9947.5\"/>")
                             << "N:4973.75|N:0.075|N:0.00001|N:9947.5";
    // Dates are written out here and not counted in days, so one before 1900 is as good as any
    // other. The limits are the years 1 to 9999, and a time of day after the date is dropped.
    QTest::newRow("dates, before 1900 too") << QByteArray("<table:table-cell office:value-type=\"date\" office:date-value=\"2010-03-15\"/>"
                                                          "<table:table-cell office:value-type=\"date\" office:date-value=\"2010-03-15T08:30:00\"/>"
                                                          "<table:table-cell office:value-type=\"date\" office:date-value=\"1899-05-01\"/>"
                                                          "<table:table-cell office:value-type=\"date\" office:date-value=\"-0044-03-15\"/>"
                                                          "<table:table-cell office:value-type=\"time\" office:time-value=\"PT08H30M00S\"/>")
                                            << "D:2010-03-15|D:2010-03-15|D:1899-05-01|E:a date cell that holds no date of the years 1 to 9999 (-0044-03-15)|"
                                               "E:a time cell (PT08H30M00S), not a date or a number";
    // The text:s element stands for as many spaces as its text:c says, here three. Paragraphs are
    // joined by a newline, and those of a note must not get into the cell's text. A cell with a
    // paragraph but no type is text.
    QTest::newRow("text with spaces, tabs, lines and paragraphs, notes left out")
        << QByteArray(OdsText("<text:p>van<text:s text:c=\"3\"/>der <text:span text:style-name=\"T1\">Merwe</text:span></text:p>")
                      + OdsText("<office:annotation><text:p>a note</text:p></office:annotation><text:p>a<text:tab/>b"
                                "<text:line-break/>c</text:p><text:p>d</text:p>")
                      + "<table:table-cell office:value-type=\"string\" office:string-value=\"E001\" table:formula=\"of:=&quot;E001&quot;\">"
                        "<text:p>E001</text:p></table:table-cell>"
                        "<table:table-cell><text:p>untyped</text:p></table:table-cell>")
        << "T:van   der Merwe|T:a\tb\nc\nd|T:E001|T:untyped";
    // The error cell calls itself an empty string in the office attributes. Only
    // calcext:value-type shows the error, and its text is in the paragraph. The covered cell still
    // holds the 7 it had before the merge, which must read as empty while keeping its column.
    QTest::newRow("booleans, errors and merged cells")
        << QByteArray("<table:table-cell office:value-type=\"boolean\" office:boolean-value=\"true\"><text:p>TRUE</text:p>"
                      "</table:table-cell>"
                      "<table:table-cell table:formula=\"of:=1/0\" office:value-type=\"string\" office:string-value=\"\" "
                      "calcext:value-type=\"error\"><text:p>#DIV/0!</text:p></table:table-cell>"
                      "<table:table-cell table:number-columns-spanned=\"2\" office:value-type=\"string\"><text:p>Merged</text:p>"
                      "</table:table-cell><table:covered-table-cell office:value-type=\"float\" office:value=\"7\"/>"
                      "<table:table-cell office:value-type=\"float\" office:value=\"1\"/>")
        << "T:TRUE|E:#DIV/0!|T:Merged||N:1";
    // One element can stand for many cells: two empty ones, three of 5, then 16000 empty ones that
    // are left out because no value follows.
    QTest::newRow("repeated cells") << QByteArray("<table:table-cell table:number-columns-repeated=\"2\"/>"
                                                  "<table:table-cell table:number-columns-repeated=\"3\" office:value-type=\"float\" office:value=\"5\"/>"
                                                  "<table:table-cell table:number-columns-repeated=\"16000\"/>")
                                    << "||N:5|N:5|N:5";
}

void TestWorkbookReader::odsCells()
{
    QFETCH(QByteArray, cells);
    QFETCH(QString, read);
    QCOMPARE(ReadAll(zip(OdsParts(OdsTable("Staff", "<table:table-row>" + cells + "</table:table-row>")))), read);
}

void TestWorkbookReader::odsRows_data()
{
    QTest::addColumn<QByteArray>("rows");
    QTest::addColumn<QString>("read");
    const QByteArray one = "<table:table-row><table:table-cell office:value-type=\"float\" office:value=\"1\"/></table:table-row>";
    // A pattern with %1 for the number of rows. It is copied before each use, because replace()
    // changes the array it is called on.
    const QByteArray empty = "<table:table-row table:number-rows-repeated=\"%1\"><table:table-cell "
                             "table:number-columns-repeated=\"1024\"/></table:table-row>";
    // The first run fills rows 2 to 4, so the second value is in row 5. The 1048570 rows after it,
    // which pad the sheet to nearly its full height, are not given out.
    QTest::newRow("empty rows repeated between values and after them")
        << QByteArray(one + QByteArray(empty).replace("%1", "3") + one + QByteArray(empty).replace("%1", "1048570")) << "N:1\n\n\n\nN:1";
    QTest::newRow("a valued row repeated") << QByteArray("<table:table-row table:number-rows-repeated=\"3\"><table:table-cell office:value-type=\"string\">"
                                                         "<text:p>x</text:p></table:table-cell></table:table-row>")
                                           << "T:x\nT:x\nT:x";
    // Header rows and groups are only wrappers: the rows inside are read in order, as if they
    // stood directly in the table. A collapsed row is read like a shown one.
    QTest::newRow("header rows and row groups")
        << QByteArray("<table:table-header-rows>" + one
                      + "</table:table-header-rows><table:table-row-group>"
                        "<table:table-row table:visibility=\"collapse\"><table:table-cell/><table:table-cell "
                        "office:value-type=\"float\" office:value=\"2\"/></table:table-row></table:table-row-group>")
        << "N:1\n|N:2";
}

void TestWorkbookReader::odsRows()
{
    QFETCH(QByteArray, rows);
    QFETCH(QString, read);
    QCOMPARE(ReadAll(zip(OdsParts(OdsTable("Staff", rows)))), read);
}

void TestWorkbookReader::odsSheets_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("read");
    QTest::newRow("the first sheet shown") << ""
                                           << "T:second";
    QTest::newRow("a sheet by name") << "March"
                                     << "T:third";
    QTest::newRow("no sheet of that name") << "April"
                                           << "!the workbook has no sheet \"April\"; its sheets are \"Lookup\" (hidden), \"Staff\", \"March\"";
}

void TestWorkbookReader::odsSheets()
{
    QFETCH(QString, sheet);
    QFETCH(QString, read);
    // A sheet of one text cell. The style name is what ties it to a style below, and so to being
    // shown or hidden.
    const auto table = [](const QByteArray& name, const QByteArray& text, const QByteArray& style) {
        return OdsTable(name, "<table:table-row>" + OdsText("<text:p>" + text + "</text:p>") + "</table:table-row>",
                        " table:style-name=\"" + style + "\"");
    };
    // An .ods sheet does not say itself that it is hidden: its table style does, by table:display.
    // Lookup takes ta2 and is hidden; the other two take ta1.
    const QByteArray styles = "<style:style style:name=\"ta1\" style:family=\"table\"><style:table-properties "
                              "table:display=\"true\"/></style:style><style:style style:name=\"ta2\" style:family=\"table\">"
                              "<style:table-properties table:display=\"false\"/></style:style>";
    const QString path = zip(OdsParts(table("Lookup", "first", "ta2") + table("Staff", "second", "ta1") + table("March", "third", "ta1"), styles));
    QCOMPARE(ReadAll(path, sheet.toStdString()), read);
}

void TestWorkbookReader::odsRefused_data()
{
    QTest::addColumn<QByteArray>("rows");
    QTest::addColumn<QString>("read");
    const QByteArray one = "<table:table-row><table:table-cell office:value-type=\"float\" office:value=\"1\"/></table:table-row>";
    // The value would be in row 1048577. None of the empty rows before it appear in the expected
    // result, so they must be held back until a value within the limit follows.
    QTest::newRow("a valued row past the sheet's last") << QByteArray("<table:table-row table:number-rows-repeated=\"1048576\"/>" + one)
                                                        << "!the sheet has more than 1048576 rows, more than a spreadsheet holds";
    QTest::newRow("a valued cell past the sheet's last column")
        << QByteArray("<table:table-row><table:table-cell table:number-columns-repeated=\"16384\"/>"
                      "<table:table-cell office:value-type=\"float\" office:value=\"1\"/></table:table-row>")
        << "!sheet \"Staff\", row 1 has more than 16384 columns, more than a spreadsheet holds";
    // A few bytes in the file ask for two million spaces, so the limit has to be kept on the text
    // as it grows and not on the size of the XML.
    QTest::newRow("a cell of more than 1 MiB") << QByteArray("<table:table-row>" + OdsText("<text:p>a<text:s text:c=\"2000000\"/></text:p>")
                                                             + "</table:table-row>")
                                               << "!sheet \"Staff\", cell A1 holds more than 1 MiB of text, more than a cell holds";
    // The row left open is met by the closing tag of the table, after the first row has been given
    // out. The column counts all that OdsParts and OdsTable write before that point, so changes to
    // them move the 670.
    QTest::newRow("not well-formed") << QByteArray(one + "<table:table-row>")
                                     << "N:1\n!the workbook is damaged: its part content.xml is not well-formed XML (line 2, "
                                        "column 670: mismatched tag)";
}

void TestWorkbookReader::odsRefused()
{
    QFETCH(QByteArray, rows);
    QFETCH(QString, read);
    QCOMPARE(ReadAll(zip(OdsParts(OdsTable("Staff", rows)))), read);
}

void TestWorkbookReader::odsLongCell()
{
    // More than an .xlsx cell holds (32 767), as a text cell of a spreadsheet can be.
    const QByteArray text(40000, 'x');
    const QString path = zip(OdsParts(OdsTable("Staff", "<table:table-row>" + OdsText("<text:p>" + text + "</text:p>") + "</table:table-row>")));
    QCOMPARE(ReadAll(path), "T:" + QString::fromLatin1(text));
}

void TestWorkbookReader::odsFullHeight()
{
    // A sheet of 1 048 576 rows, the last holding a value, read through without holding them.
    const QString path = zip(OdsParts(OdsTable("Staff", "<table:table-row table:number-rows-repeated=\"1048575\"/><table:table-row>"
                                                        "<table:table-cell office:value-type=\"float\" office:value=\"1\"/></table:table-row>")));
    std::string message;
    // Opened directly and not through ReadAll, which would join over a million rows into one
    // string. The kind is given, so it is not looked for in the file.
    const std::unique_ptr<WorkbookReader> reader = OpenWorkbook(path, StaffFileKind::Ods, {}, message);
    QVERIFY(reader);
    std::vector<WorkbookCell> row;
    std::int64_t rows = 0;
    std::int64_t valued = 0;
    while (reader->next(row)) {
        ++rows;
        // An empty row comes as a vector without cells, even when the row before it had some.
        valued += row.empty() ? 0 : 1;
    }
    // Checked before the counts, so that a reading that stopped early shows its reason and not
    // merely a wrong number of rows.
    QCOMPARE(reader->message(), std::string());
    QCOMPARE(rows, std::int64_t(1048576));
    QCOMPARE(valued, std::int64_t(1));
    // The last call, which finds no more rows, leaves the vector as it was. Its one cell shows
    // that the single valued row was the last and not an earlier one.
    QCOMPARE(row.empty(), false);
}

void TestWorkbookReader::exampleWorkbooks_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("xlsx") << "staff.xlsx";
    QTest::newRow("ods") << "staff.ods";
}

void TestWorkbookReader::exampleWorkbooks()
{
    // The example workbooks hold the example CSV's staff list, typed.
    QFETCH(QString, name);
    const QString expected = StaffListAsRead();
    // These two guard the expected text itself: a CSV that could not be read, a name split at its
    // comma or a date left as dd/mm/yyyy fails here and is not blamed on the workbook reader.
    QVERIFY(expected.contains("T:van der Merwe, Pieter|N:52|N:42000"));
    QVERIFY(expected.contains("|D:2010-03-15|D:2010-03-31"));
    // The whole text is compared at once, so a row or cell too many, too few or of another kind
    // fails as well.
    QCOMPARE(ReadAll(TAVRIN_SOURCE_DIR "/examples/" + name), expected);
}

// Runs the tests on a QCoreApplication, without a display. The include after it brings in the moc
// code, needed because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestWorkbookReader)
#include "tst_workbookreader.moc"
