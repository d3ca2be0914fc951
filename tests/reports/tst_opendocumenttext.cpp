// SPDX-License-Identifier: GPL-3.0-or-later
// The OpenDocument text of a printout keeps every table row together, as the printed pages do, and
// is otherwise the file Qt's ODF writer makes: tavrin-cli's --report and the viewer's Export.
#include "printing/ReportPreview.h"
#include "reports/OpenDocumentText.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QBuffer>
#include <QXmlStreamReader>
#include <QtTest>

#include <zip.h>

namespace {

// Makes OpenDocument files from tavrin-cli's printouts and from small hand-written XML, and checks
// that their table rows name a style that keeps them whole. The helpers form a chain: CliPrintout
// runs the program in a temporary data folder and returns the file's bytes, Entries unpacks those
// bytes with libzip, EntryNamed picks out content.xml and RowProblems judges its rows. One test
// takes whole printouts along both export routes, one gives RowsKeptTogether short documents and
// compares the exact output, and one undoes the row style to compare the package with that of Qt's
// writer.
const QString StyleNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:style:1.0");
// Elements are matched by these namespace names rather than by their prefixes, since XML lets a
// writer choose any prefix for the same name.
const QString TableNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:table:1.0");
const QString FoNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0");
const QByteArray OdtMimetype = "application/vnd.oasis.opendocument.text";

// A file that cannot be opened gives an empty array, just as an empty file does, so callers test
// for emptiness or compare the first bytes.
QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Adds the data folder to the arguments and gives the exit code, or -1 when the program did not
// start, crashed or ran over 60 seconds. 0 therefore means that it ran to its end and reported
// success.
int RunCli(const TempDataFolder& data, QStringList arguments)
{
    QProcess process;
    process.start(QStringLiteral(TAVRIN_CLI), arguments << QStringLiteral("--data-dir") << data.path());
    if (!process.waitForFinished(60000))
        return -1;
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

// An archive's entries in order: name, compression method, bytes.
struct Entry {
    QByteArray name;
    zip_int32_t method = 0;
    QByteArray bytes;
};

// An archive that cannot be opened, or that fails libzip's consistency check, gives an empty list.
// The callers must check for that or compare the number of entries.
QList<Entry> Entries(const QByteArray& archive)
{
    QList<Entry> entries;
    zip_error_t error;
    zip_error_init(&error);
    // The last 0 leaves the buffer with the caller: libzip reads straight from the archive's
    // bytes, which must outlive the zip handle. They do, as the handle is gone before the function
    // returns.
    zip_source_t* source = zip_source_buffer_create(archive.constData(), static_cast<zip_uint64_t>(archive.size()), 0, &error);
    // Once the open succeeds the handle owns the source and frees it. When it fails the source is
    // still ours, which is why only the failure path below frees it.
    zip_t* zip = source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error) : nullptr;
    if (!zip) {
        zip_source_free(source);
        zip_error_fini(&error);
        return entries;
    }
    for (zip_int64_t index = 0; index < zip_get_num_entries(zip, 0); ++index) {
        zip_stat_t stat;
        zip_stat_index(zip, static_cast<zip_uint64_t>(index), 0, &stat);
        // The buffer gets the uncompressed size at once, so that zip_fread can fill it in one
        // call.
        Entry entry{stat.name, static_cast<zip_int32_t>(stat.comp_method), QByteArray(static_cast<qsizetype>(stat.size), '\0')};
        zip_file_t* file = zip_fopen_index(zip, static_cast<zip_uint64_t>(index), 0);
        // A failed or short read puts a marker in place of the bytes, so that a half-filled buffer
        // does not pass for the entry's contents.
        if (!file || zip_fread(file, entry.bytes.data(), stat.size) != static_cast<zip_int64_t>(stat.size))
            entry.bytes = "(unreadable)";
        if (file)
            zip_fclose(file);
        entries << entry;
    }
    // Discarding closes the archive without trying to write it back, and frees the source with it.
    zip_discard(zip);
    zip_error_fini(&error);
    return entries;
}

// The first entry of that name wins. A missing one gives an empty array, which RowProblems then
// reports as XML that is not well-formed.
QByteArray EntryNamed(const QList<Entry>& entries, const QByteArray& name)
{
    for (const Entry& entry : entries)
        if (entry.name == name)
            return entry.bytes;
    return {};
}

// What is wrong with the rows of content.xml (empty when every row names a style that keeps it
// together), and how many rows it has.
QString RowProblems(const QByteArray& content, int& rows)
{
    QSet<QString> keptTogether;  // row styles with fo:keep-together="always"
    QStringList rowStyles;
    // The name of the row style last opened, or empty when the last style was of another family.
    // It ties a properties element, which carries no name itself, to the style around it.
    QString style;
    QXmlStreamReader reader(content);
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement())
            continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        if (reader.namespaceUri() == StyleNs && reader.name() == QLatin1String("style"))
            style = attributes.value(StyleNs, QStringLiteral("family")) == QLatin1String("table-row")
                        ? attributes.value(StyleNs, QStringLiteral("name")).toString()
                        : QString();
        else if (reader.namespaceUri() == StyleNs && reader.name() == QLatin1String("table-row-properties") && !style.isEmpty()
                 && attributes.value(FoNs, QStringLiteral("keep-together")) == QLatin1String("always"))
            keptTogether.insert(style);
        else if (reader.namespaceUri() == TableNs && reader.name() == QLatin1String("table-row"))
            rowStyles << attributes.value(TableNs, QStringLiteral("style-name")).toString();
    }
    // Checked before the rows are judged, as a broken document may have stopped the reader ahead
    // of some of them. The caller's row count stays untouched in this case.
    if (reader.hasError())
        return QStringLiteral("content.xml is not well-formed: %1").arg(reader.errorString());
    rows = static_cast<int>(rowStyles.size());
    // Judged only after the whole document is read, so the order of styles and rows does not
    // matter. A row without a style name was stored as an empty text, which is never in the set,
    // and so it is reported too.
    for (const QString& name : rowStyles)
        if (!keptTogether.contains(name))
            return QStringLiteral("a row names the style \"%1\", which does not keep it together").arg(name);
    return {};
}

// The monthly printout of a salary of R 10 000 with its working, as tavrin-cli writes it.
QByteArray CliPrintout(const TempDataFolder& data, const QString& language, const QString& ending)
{
    // The ending alone picks the format: "odt" gives monthly.odt and "html" gives monthly.html in
    // the same folder. rowsKeptTogether relies on this name.
    const QString path = data.file(QStringLiteral("monthly.") + ending);
    if (RunCli(data, {"monthly", "Salary=10000", "--report", path, "--working", "--language", language}) != 0)
        return {};
    return Bytes(path);
}

// The declaration and root element put before both the input and the expected output. It declares
// the prefixes that the short bodies use; without them the reader would reject the XML.
const QByteArray Head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                        "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
                        "xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\" "
                        "xmlns:fo=\"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0\" "
                        "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\">";
// The style with its exact blanks, as the comparison is byte for byte. Put after a line that
// already has two blanks, its own two make an indent of four, and the two at its end indent the
// closing tag that follows.
const QByteArray WholeRow = "  <style:style style:name=\"WholeRow\" style:family=\"table-row\">\n"
                            "      <style:table-row-properties fo:keep-together=\"always\"/>\n"
                            "    </style:style>\n  ";

}  // namespace

class OpenDocumentTextTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls a slot ending in _data first and then runs the slot of the same name once for
    // each row, here both languages on both routes.
    void rowsKeptTogether_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("viewer");
        QTest::newRow("tavrin-cli, English") << "en" << false;
        QTest::newRow("tavrin-cli, Afrikaans") << "af" << false;
        QTest::newRow("the viewer's Export, English") << "en" << true;
        QTest::newRow("the viewer's Export, Afrikaans") << "af" << true;
    }

    // On the program's route tavrin-cli writes the OpenDocument file itself. On the viewer's route
    // it writes HTML, which a ReportPreview loads and exports. From there on both files meet the
    // same checks.
    void rowsKeptTogether()
    {
        QFETCH(QString, language);
        QFETCH(bool, viewer);
        const TempDataFolder data;
        QString odtPath = data.file(QStringLiteral("monthly.odt"));
        if (viewer) {
            odtPath = data.file(QStringLiteral("export.odt"));
            const QByteArray html = CliPrintout(data, language, QStringLiteral("html"));
            QVERIFY(!html.isEmpty());
            const ReportPreview preview(QString::fromUtf8(html), QStringLiteral("Report Viewer"));
            QCOMPARE(preview.exportTo(odtPath, ReportPreview::ExportFormat::Odf), QString());
        } else {
            QVERIFY(!CliPrintout(data, language, QStringLiteral("odt")).isEmpty());
        }
        const QByteArray odt = Bytes(odtPath);

        // The mimetype first, stored, with no extra field, so that its name is read at a fixed
        // place (ODF's rule for the file's type).
        QCOMPARE(odt.left(4), QByteArray("PK\x03\x04"));
        // Offsets are those of a zip's first local header: the method at 8, the name's length at
        // 26, the extra field's length at 28 and the name at 30.
        QCOMPARE(odt.mid(8, 2), QByteArray(2, '\0'));                 // compression method: stored
        // The length 4 must be given, as the literal holds zero bytes and would otherwise end
        // after the first. The numbers are little-endian, so 08 00 is 8.
        QCOMPARE(odt.mid(26, 4), QByteArray("\x08\x00\x00\x00", 4));  // a name of 8 bytes, no extra field
        // With 8 bytes of name and no extra field the contents begin at 38, so name and type are
        // compared as one run of 47 bytes from 30.
        QCOMPARE(odt.mid(30, 8 + OdtMimetype.size()), QByteArray("mimetype") + OdtMimetype);

        const QList<Entry> entries = Entries(odt);
        QVERIFY(!entries.isEmpty());
        // The same two facts once more, this time as libzip reports them.
        QCOMPARE(entries.first().name, QByteArray("mimetype"));
        QCOMPARE(entries.first().method, ZIP_CM_STORE);
        int rows = 0;
        const QString problem = RowProblems(EntryNamed(entries, "content.xml"), rows);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        // Guards against an empty pass: RowProblems finds nothing wrong in a document that has no
        // rows.
        QVERIFY2(rows > 20, qPrintable(QString::number(rows)));  // the printout's rows and the working's

        // A reader other than ours opens it as a sound zip of well-formed XML.
        QProcess python;
        // A failed assertion or a parse error ends Python with a code other than 0 and a traceback
        // on standard error, which becomes the test's message. testzip gives None when each
        // entry's checksum is right.
        python.start(QStringLiteral("python3"), {"-c",
                                                 "import sys, zipfile, xml.dom.minidom\n"
                                                 "z = zipfile.ZipFile(sys.argv[1])\n"
                                                 "assert z.testzip() is None\n"
                                                 "first = z.infolist()[0]\n"
                                                 "assert first.filename == 'mimetype' and first.compress_type == zipfile.ZIP_STORED\n"
                                                 "for name in z.namelist():\n"
                                                 "    if name.endswith('.xml'): xml.dom.minidom.parseString(z.read(name))\n",
                                                 odtPath});
        QVERIFY(python.waitForFinished(60000));
        QVERIFY2(python.exitStatus() == QProcess::NormalExit && python.exitCode() == 0, python.readAllStandardError().constData());
    }

    // Rows as Qt writes them (no style) and as another writer may (a row style of their own).
    void contentRewritten_data()
    {
        // The body goes between Head and the closing root tag. An empty expected value marks input
        // that must be refused.
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("a row with no style") << QByteArray("<office:automatic-styles>\n  </office:automatic-styles>"
                                                           "<office:body><table:table><table:table-row/></table:table></office:body>")
                                             << "<office:automatic-styles>\n  " + WholeRow
                                                    + "</office:automatic-styles>"
                                                      "<office:body><table:table><table:table-row table:style-name=\"WholeRow\"/>"
                                                      "</table:table></office:body>";
        // With no section to add the style to, one must be made, and it stands before the body.
        QTest::newRow("no automatic styles") << QByteArray("<office:body><table:table><table:table-row/></table:table></office:body>")
                                             << "<office:automatic-styles>" + WholeRow
                                                    + "</office:automatic-styles>"
                                                      "<office:body><table:table><table:table-row table:style-name=\"WholeRow\"/>"
                                                      "</table:table></office:body>";
        const QByteArray rowOfItsOwn = "<office:body><table:table><table:table-row table:style-name=\"R1\"/></table:table></office:body>";
        // Only keep-together changes, from "auto" to "always"; the row's height and its style name
        // stay. WholeRow is added even though no row here uses it.
        QTest::newRow("a row style with properties")
            << "<office:automatic-styles><style:style style:name=\"R1\" style:family=\"table-row\"><style:table-row-properties "
               "style:min-row-height=\"1cm\" fo:keep-together=\"auto\"/></style:style></office:automatic-styles>"
                   + rowOfItsOwn
            << "<office:automatic-styles><style:style style:name=\"R1\" style:family=\"table-row\"><style:table-row-properties "
               "style:min-row-height=\"1cm\" fo:keep-together=\"always\"/></style:style>"
                   + WholeRow + "</office:automatic-styles>" + rowOfItsOwn;
        // The empty style element has to be opened to take in a properties element.
        QTest::newRow("a row style without properties")
            << "<office:automatic-styles><style:style style:name=\"R1\" style:family=\"table-row\"/></office:automatic-styles>" + rowOfItsOwn
            << "<office:automatic-styles><style:style style:name=\"R1\" style:family=\"table-row\"><style:table-row-properties "
               "fo:keep-together=\"always\"/></style:style>"
                   + WholeRow + "</office:automatic-styles>" + rowOfItsOwn;
        QTest::newRow("not well-formed") << QByteArray("<office:body><table:table-row></office:body>") << QByteArray();
    }

    // A refused document must give both an empty result and an error that begins with the expected
    // words. An accepted one must leave the error empty.
    void contentRewritten()
    {
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, expected);
        QString error;
        const QByteArray content = RowsKeptTogether(Head + body + "</office:document-content>\n", error);
        if (expected.isEmpty()) {
            QVERIFY(content.isEmpty());
            QVERIFY2(error.startsWith(QStringLiteral("its content is no well-formed XML (")), qPrintable(error));
            return;
        }
        QCOMPARE(error, QString());
        QCOMPARE(content, Head + expected + "</office:document-content>\n");
    }

    // Apart from the row style, the file holds what Qt's writer made of the same page, entry by
    // entry, in the same order and compressed the same way.
    void otherwiseQtsFile()
    {
        const TempDataFolder data;
        const QByteArray html = CliPrintout(data, QStringLiteral("en"), QStringLiteral("html"));
        QVERIFY(!html.isEmpty());
        QTextDocument document;
        document.setHtml(QString::fromUtf8(html));
        QBuffer qt;
        qt.open(QIODevice::WriteOnly);
        QVERIFY(QTextDocumentWriter(&qt, "odf").write(&document));
        QString error;
        const QByteArray ours = OpenDocumentText(document, error);
        QCOMPARE(error, QString());

        const QList<Entry> qtEntries = Entries(qt.data());
        const QList<Entry> ourEntries = Entries(ours);
        // Compared before the loop, which uses one index for both lists.
        QCOMPARE(ourEntries.size(), qtEntries.size());
        for (qsizetype i = 0; i < qtEntries.size(); ++i) {
            QCOMPARE(ourEntries[i].name, qtEntries[i].name);
            QCOMPARE(ourEntries[i].method, qtEntries[i].method);
            QByteArray bytes = ourEntries[i].bytes;
            if (ourEntries[i].name == "content.xml") {
                // Begins with four blanks where WholeRow has two, because the section's own indent
                // comes before it in the finished file.
                const QByteArray style = "    <style:style style:name=\"WholeRow\" style:family=\"table-row\">\n"
                                         "      <style:table-row-properties fo:keep-together=\"always\"/>\n"
                                         "    </style:style>\n";
                // Without this check a missing style would go unnoticed, as the replacement below
                // does nothing when it finds no match.
                QVERIFY(bytes.contains(style));
                bytes.replace(style, "").replace(" table:style-name=\"WholeRow\"", "");
            }
            // Compared inside QVERIFY2 so that a failure names the entry that differs.
            QVERIFY2(bytes == qtEntries[i].bytes, ourEntries[i].name.constData());
        }
    }
};

// The text documents need a GUI application for their fonts, so the guiless main would not do.
QTEST_MAIN(OpenDocumentTextTest)
#include "tst_opendocumenttext.moc"
