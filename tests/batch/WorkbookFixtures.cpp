// SPDX-License-Identifier: GPL-3.0-or-later
#include "WorkbookFixtures.h"

#include <QFile>
#include <QStringList>

#include <zip.h>

// Builds workbook files for the tests out of fragments the tests supply. XlsxParts() and
// OdsParts() only wrap the fragments in the XML a workbook needs and return a list of names and
// contents; WriteZip() then turns such a list into a file. The fragments go in unescaped, so a
// caller who wants an & in a text has to write it as XML. CompoundFile() needs no zip: it lays out
// the bytes of an OLE compound file itself.
bool WriteZip(const QString& path, const ZipParts& parts)
{
    int code = 0;
    // ZIP_TRUNCATE empties an archive that is already at path, so no part of an earlier one is
    // left in it.
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive)
        return false;
    for (const auto& [name, content] : parts) {
        // The parts outlive zip_close, which reads them.
        zip_source_t* source = zip_source_buffer(archive, content.constData(), static_cast<zip_uint64_t>(content.size()), 0);
        // The archive takes over source only when zip_file_add() succeeds; after a failure it is
        // still ours to free, and zip_source_free() accepts null. zip_discard() drops the archive
        // without writing it.
        if (!source || zip_file_add(archive, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8) < 0) {
            zip_source_free(source);
            zip_discard(archive);
            return false;
        }
    }
    // libzip writes the file only here, so a folder that cannot be written or a full disk shows up
    // in this result.
    return zip_close(archive) == 0;
}

// One number ties a sheet's pieces together: the second sheet is the part worksheets/sheet2.xml,
// has sheetId 2 and is linked by rId2. The workbook part lists names and ids, and the
// relationships part leads from the id to the sheet's part, so the three have to agree.
ZipParts XlsxParts(const XlsxFixture& book)
{
    QByteArray sheets;
    QByteArray relationships;
    ZipParts parts;
    int number = 0;
    for (const auto& [name, rows] : book.sheets) {
        ++number;
        const QByteArray id = "rId" + QByteArray::number(number);
        const QByteArray part = "worksheets/sheet" + QByteArray::number(number) + ".xml";
        QByteArray shown = name;
        QByteArray state;
        if (name.endsWith(" (hidden)")) {
            // The mark " (hidden)" is nine characters long: "Notes (hidden)" is written as a sheet
            // named "Notes" with the state hidden.
            shown.chop(9);
            state = " state=\"hidden\"";
        }
        sheets += "<sheet name=\"" + shown + "\" sheetId=\"" + QByteArray::number(number) + "\"" + state + " r:id=\"" + id + "\"/>";
        relationships += "<Relationship Id=\"" + id
                         + "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
                           "Target=\""
                         + part + "\"/>";
        parts.append({"xl/" + QString::fromUtf8(part), "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                                                       "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                                                       "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
                                                       "<dimension ref=\"A1\"/><sheetData>"
                                                           + rows + "</sheetData>" + book.afterSheetData + "</worksheet>"});
    }
    if (!book.sharedStrings.isEmpty()) {
        relationships += "<Relationship Id=\"rIdStrings\" "
                         "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings\" "
                         "Target=\"sharedStrings.xml\"/>";
        parts.append({"xl/sharedStrings.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                              "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
                                                  + book.sharedStrings + "</sst>"});
    }
    if (!book.cellFormats.isEmpty()) {
        // A target with a leading slash counts from the root of the package, the others from the
        // workbook's folder xl, so a reader has to resolve both forms.
        relationships += "<Relationship Id=\"rIdStyles\" "
                         "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" "
                         "Target=\"/xl/styles.xml\"/>";
        // numberFormats reaches the file only through this part, so it needs cellFormats beside
        // it. A cell's s attribute counts the cellXfs items from 0.
        parts.append({"xl/styles.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                       "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><numFmts>"
                                           + book.numberFormats + "</numFmts><cellStyleXfs><xf numFmtId=\"14\"/></cellStyleXfs><cellXfs>"
                                           + book.cellFormats + "</cellXfs></styleSheet>"});
    }
    parts.append({QStringLiteral("[Content_Types].xml"),
                  QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                             "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"/>")});
    parts.append({"xl/workbook.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                     "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                                     "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
                                     "<workbookPr"
                                         + QByteArray(book.date1904 ? " date1904=\"1\"" : "") + "/><sheets>" + sheets + "</sheets></workbook>"});
    parts.append({"xl/_rels/workbook.xml.rels", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                                "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                                                    + relationships + "</Relationships>"});
    return parts;
}

ZipParts OdsParts(const QByteArray& tables, const QByteArray& styles)
{
    // Keep mimetype first: the OpenDocument format wants it as the first entry of the zip, and
    // WriteZip() adds the parts in the order of the list.
    return {{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"},
            {"META-INF/manifest.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                      "<manifest:manifest xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\">"
                                      "<manifest:file-entry manifest:full-path=\"/\" "
                                      "manifest:media-type=\"application/vnd.oasis.opendocument.spreadsheet\"/>"
                                      "<manifest:file-entry manifest:full-path=\"content.xml\" manifest:media-type=\"text/xml\"/>"
                                      "</manifest:manifest>"},
            {"content.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                            "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
                            "xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\" "
                            "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
                            "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
                            "xmlns:calcext=\"urn:org:documentfoundation:names:experimental:calc:xmlns:calcext:1.0\" "
                            "office:version=\"1.3\"><office:automatic-styles>"
                                + styles + "</office:automatic-styles><office:body><office:spreadsheet>" + tables
                                + "</office:spreadsheet></office:body></office:document-content>"}};
}

namespace {

// Writes the lowest size bytes of value from at on, the least significant first: 0xFFFE in two
// bytes becomes FE FF. The array must already reach that far.
void PutLittle(QByteArray& bytes, int at, quint32 value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xff);
}

}  // namespace

// The streams get a directory entry with a name and a type but no data. The directory has room for
// the root and three streams; further names are left out. A name may have at most 31 characters,
// as it shares 64 bytes with its closing zero.
QByteArray CompoundFile(const QStringList& streams)
{
    // A 512-byte header, sector 0 the allocation table, sector 1 the directory (four entries).
    constexpr quint32 FreeSector = 0xFFFFFFFF, EndOfChain = 0xFFFFFFFE, TableSector = 0xFFFFFFFD;
    // Sector n starts at 512 * (n + 1), after the header: the table at 512 and the directory at
    // 1024, which makes 1536 bytes in all.
    QByteArray file(512 * 3, '\0');
    file.replace(0, 8, QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8));
    PutLittle(file, 24, 0x3E, 2);
    PutLittle(file, 26, 3, 2);
    PutLittle(file, 28, 0xFFFE, 2);
    PutLittle(file, 30, 9, 2);
    PutLittle(file, 32, 6, 2);
    PutLittle(file, 44, 1, 4);
    PutLittle(file, 48, 1, 4);
    PutLittle(file, 56, 4096, 4);
    PutLittle(file, 60, EndOfChain, 4);
    PutLittle(file, 68, EndOfChain, 4);
    PutLittle(file, 76, 0, 4);
    // The header's list of table sectors fills its rest: 109 entries of 4 bytes from 76 on end at
    // 512. Only the first is used, for sector 0.
    for (int i = 1; i < 109; ++i)
        PutLittle(file, 76 + 4 * i, FreeSector, 4);
    const int table = 512, directory = 1024;
    for (int i = 0; i < 128; ++i)
        PutLittle(file, table + 4 * i, FreeSector, 4);
    // The table's first entry marks its own sector, the second ends the directory's chain after
    // one sector; the other 126 stay free.
    PutLittle(file, table, TableSector, 4);
    PutLittle(file, table + 4, EndOfChain, 4);
    const QStringList names = QStringList{"Root Entry"} + streams;
    for (int entry = 0; entry < names.size() && entry < 4; ++entry) {
        const int at = directory + 128 * entry;
        const QString& name = names[entry];
        for (int i = 0; i < name.size(); ++i)
            PutLittle(file, at + 2 * i, name[i].unicode(), 2);
        // The length counts bytes and includes the closing zero, which the zeroed array already
        // holds: "Root Entry" has 10 characters, so 2 * 11 = 22.
        PutLittle(file, at + 64, static_cast<quint32>(2 * (name.size() + 1)), 2);
        file[at + 66] = static_cast<char>(entry == 0 ? 5 : 2);  // root storage, stream
    }
    return file;
}
