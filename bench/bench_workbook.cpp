// SPDX-License-Identifier: GPL-3.0-or-later
// Times the staff workbook reader alone over a workbook, and prints its peak resident memory:
//   bench_workbook FILE [SHEET]
// and writes a monthly staff workbook of ROWS rows (numbers, shared-string names, date cells)
// for it, the sheet streamed into the zip from a temporary file:
//   bench_workbook --make ROWS FILE.xlsx
#include "batch/WorkbookReader.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryFile>

#include <zip.h>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Runs the reader to its last row and keeps only totals, so the figures are those of reading and
// not of storing the cells. Returns 1 when the file cannot be opened or the reader stops with a
// message.
int Read(const QString& path, const std::string& sheet)
{
    // The clock starts before the file's kind is looked up, so the time covers recognising and
    // opening the workbook as well as its rows.
    const auto start = std::chrono::steady_clock::now();
    std::string message;
    const StaffFileKind kind = StaffFileKindOf(path, message);
    std::unique_ptr<WorkbookReader> reader = kind == StaffFileKind::Unreadable ? nullptr : OpenWorkbook(path, kind, sheet, message);
    if (!reader) {
        std::fprintf(stderr, "bench_workbook: %s\n", message.c_str());
        return 1;
    }
    std::vector<WorkbookCell> row;
    long long rows = 0, cells = 0, bytes = 0;
    // next() gives false at the end of the sheet and also when reading breaks off; only the
    // message checked after the loop tells the two apart. One row vector serves for the whole
    // sheet.
    while (reader->next(row)) {
        ++rows;
        cells += static_cast<long long>(row.size());
        for (const WorkbookCell& cell : row)
            bytes += static_cast<long long>(cell.text.size());
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!reader->message().empty()) {
        std::fprintf(stderr, "bench_workbook: %s\n", reader->message().c_str());
        return 1;
    }
    // ru_maxrss is the highest figure of the whole process, counted in kilobytes on Linux, hence
    // the division by 1024 below.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("workbook reader  %8lld rows (%lld cells, %lld bytes of text) in %7.3f s: %10.0f rows/s, peak %.1f MB resident\n", rows,
                cells, bytes, seconds, rows / seconds, usage.ru_maxrss / 1024.0);
    return 0;
}

// A name's place here is its shared-string index: the rows refer to it by number, and the strings
// part is written in this same order.
const char* const Names[] = {"Thandi Nkosi", "van der Merwe, Pieter", "Lerato Mokoena", "Johan Botha",
                             "Ayesha Patel", "Sipho Dlamini",         "O'Brien, Mary",  "Nomvula Zulu"};
// Must equal the number of Names; a larger value would make rows point past the last shared
// string.
constexpr int NameCount = 8;

// ROWS counts the header line: 1000 gives employees E1 to E999 in sheet rows 2 to 1000. A count of
// 1 or less writes the header alone.
int Make(long long rows, const QString& path)
{
    // Must live until zip_close, which is when libzip reads the sheet; the file is removed when
    // this object goes.
    QTemporaryFile sheet;
    if (!sheet.open())
        return 1;
    QByteArray chunk = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<worksheet "
                       "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData><row r=\"1\">";
    // The cells carry no reference of their own, so their order alone ties them to a column: the
    // row loop must write them in this order.
    const char* const header[] = {
        "EmployeeNo",        "Name",      "Age",    "Salary", "Commissions", "Bonus", "TravelAllowance", "MedicalAid", "Pension",
        "RetirementAnnuity", "StartDate", "EndDate"};
    for (const char* name : header)
        chunk += "<c t=\"inlineStr\"><is><t>" + QByteArray(name) + "</t></is></c>";
    chunk += "</row>";
    for (long long i = 0; i < rows - 1; ++i) {
        const auto number = [&](long long value) { chunk += "<c><v>" + QByteArray::number(value) + "</v></c>"; };
        // For i = 9 this is sheet row 11, employee E10, with shared string 9 % 8 = 1, the second
        // name.
        chunk += "<row r=\"" + QByteArray::number(i + 2) + "\"><c t=\"inlineStr\"><is><t>E" + QByteArray::number(i + 1)
                 + "</t></is></c><c t=\"s\"><v>" + QByteArray::number(i % NameCount) + "</v></c>";
        number(20 + i % 50);
        // Runs from 3000 to 62999; i = 2000 gives 74000 % 60000 = 14000, so 17000.
        number(3000 + (i * 37) % 60000);
        number((i % 7) * 250);
        number(i % 12 == 0 ? 5000 : 0);
        number(i % 5 == 0 ? 2000 : 0);
        number((i % 3) * 400);
        number((i % 4) * 300);
        number((i % 6) * 200);
        // Every twentieth row, from the first, has both dates; the others end after ten cells.
        // Style 1 is what marks these plain numbers as dates.
        if (i % 20 == 0)
            chunk += "<c s=\"1\"><v>40238</v></c><c s=\"1\"><v>40268</v></c>";  // 1 March 2010 to 31 March 2010
        chunk += "</row>";
        // Keeps memory to about a mebibyte however many rows are asked for.
        if (chunk.size() > (1 << 20)) {
            sheet.write(chunk);
            chunk.clear();
        }
    }
    chunk += "</sheetData></worksheet>";
    sheet.write(chunk);
    // libzip opens the file by its name, so bytes still in Qt's buffer would be absent from the
    // sheet.
    sheet.flush();

    QByteArray strings = "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">";
    for (const char* name : Names)
        strings += "<si><t>" + QByteArray(name).replace("'", "&apos;") + "</t></si>";
    strings += "</sst>";
    const QByteArray workbook = "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                                "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
                                "<sheets><sheet name=\"Staff\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>";
    const QByteArray relationships = "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                                     "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
                                     "Target=\"worksheets/sheet1.xml\"/>"
                                     "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings\" "
                                     "Target=\"sharedStrings.xml\"/>"
                                     "<Relationship Id=\"rId3\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" "
                                     "Target=\"styles.xml\"/></Relationships>";
    // A cell's s attribute counts these xf entries from 0: s="1" is the second, whose format 14 is
    // a built-in date format.
    const QByteArray styles = "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
                              "<cellXfs><xf numFmtId=\"0\"/><xf numFmtId=\"14\"/></cellXfs></styleSheet>";
    const QByteArray types = "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                             "<Default Extension=\"xml\" ContentType=\"application/xml\"/></Types>";

    int code = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive)
        return 1;
    // The last argument 0 leaves the bytes with the caller: libzip neither copies nor frees them,
    // so each array passed here has to outlive zip_close.
    const auto add = [&](const char* name, const QByteArray& data) {
        zip_source_t* source = zip_source_buffer(archive, data.constData(), static_cast<zip_uint64_t>(data.size()), 0);
        return source && zip_file_add(archive, name, source, 0) >= 0;
    };
    // From offset 0 with length -1: the whole file, to its end.
    zip_source_t* sheetSource = zip_source_file(archive, QFile::encodeName(sheet.fileName()).constData(), 0, -1);
    const bool added = add("[Content_Types].xml", types) && add("xl/workbook.xml", workbook) && add("xl/_rels/workbook.xml.rels", relationships)
                       && add("xl/sharedStrings.xml", strings) && add("xl/styles.xml", styles) && sheetSource
                       && zip_file_add(archive, "xl/worksheets/sheet1.xml", sheetSource, 0) >= 0;
    // The archive is put together and written only in zip_close, so its result decides success;
    // when a part could not be added it is not called.
    if (!added || zip_close(archive) != 0) {
        std::fprintf(stderr, "bench_workbook: cannot write %s\n", qPrintable(path));
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::string(argv[1]) == "--make")
        return Make(std::atoll(argv[2]), QString::fromLocal8Bit(argv[3]));
    if (argc == 2 || argc == 3)
        return Read(QString::fromLocal8Bit(argv[1]), argc == 3 ? argv[2] : "");
    std::fprintf(stderr, "usage: bench_workbook FILE [SHEET] | bench_workbook --make ROWS FILE.xlsx\n");
    // 2 marks a wrong call, apart from the 1 of a file that could not be read or written.
    return 2;
}
