// SPDX-License-Identifier: GPL-3.0-or-later
#include "OpenDocumentText.h"

#include <QBuffer>
#include <QSet>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <zip.h>

#include <memory>

namespace {

const QString OfficeNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0");
const QString StyleNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:style:1.0");
const QString TableNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:table:1.0");
const QString FoNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0");
// Qt names its automatic styles by a letter or two and a number, so this name is never one of them.
const QString WholeRowStyle = QStringLiteral("WholeRow");

// Compares the namespace URI and the local name, so the prefix an element is written with makes no
// difference. It serves start and end elements alike.
bool Is(const QXmlStreamReader& reader, const QString& ns, const QString& name)
{
    return reader.namespaceUri() == ns && reader.name() == name;
}

// The row properties' attributes, with fo:keep-together="always" in place of any other value.
QXmlStreamAttributes KeptTogether(const QXmlStreamAttributes& attributes)
{
    // The old keep-together is left out before the new one is appended, because an element with
    // the same attribute twice is not well-formed XML. Given no attributes at all, the result is
    // just the one.
    QXmlStreamAttributes kept;
    for (const QXmlStreamAttribute& attribute : attributes)
        if (!(attribute.namespaceUri() == FoNs && attribute.name() == QLatin1String("keep-together")))
            kept.append(attribute);
    kept.append(FoNs, QStringLiteral("keep-together"), QStringLiteral("always"));
    return kept;
}

// Indented as Qt indents its own styles.
void WriteWholeRowStyle(QXmlStreamWriter& writer)
{
    // These two spaces add to the indentation expected before the section's end tag, so that the
    // style opens at four, where its own end tag stands; the last text below puts back the two for
    // the section's end tag.
    writer.writeCharacters(QStringLiteral("  "));
    writer.writeStartElement(StyleNs, QStringLiteral("style"));
    writer.writeAttribute(StyleNs, QStringLiteral("name"), WholeRowStyle);
    writer.writeAttribute(StyleNs, QStringLiteral("family"), QStringLiteral("table-row"));
    writer.writeCharacters(QStringLiteral("\n      "));
    writer.writeEmptyElement(StyleNs, QStringLiteral("table-row-properties"));
    writer.writeAttributes(KeptTogether({}));
    writer.writeCharacters(QStringLiteral("\n    "));
    writer.writeEndElement();
    writer.writeCharacters(QStringLiteral("\n  "));
}

// The reader's start element with `attributes`. Its namespaces are declared before its name is
// written, so that it keeps its prefix (writeCurrentToken would make one up for the root).
void WriteStartElement(QXmlStreamWriter& writer, const QXmlStreamReader& reader, const QXmlStreamAttributes& attributes)
{
    for (const QXmlStreamNamespaceDeclaration& declaration : reader.namespaceDeclarations())
        writer.writeNamespace(declaration.namespaceUri().toString(), declaration.prefix().toString());
    writer.writeStartElement(reader.namespaceUri().toString(), reader.name().toString());
    writer.writeAttributes(attributes);
}

// The styles the rows of content.xml name already.
QSet<QString> RowStyles(const QByteArray& content)
{
    // Malformed XML only ends this loop early. It is not reported here, since RowsKeptTogether
    // reads the same bytes again and reports it.
    QSet<QString> names;
    QXmlStreamReader reader(content);
    while (reader.readNext() != QXmlStreamReader::Invalid && !reader.atEnd())
        if (reader.isStartElement() && Is(reader, TableNs, QStringLiteral("table-row")))
            if (const QStringView name = reader.attributes().value(TableNs, QStringLiteral("style-name")); !name.isEmpty())
                names.insert(name.toString());
    return names;
}

}  // namespace

// Reads the content twice: the styles stand before the rows that name them, so by the time a row
// is met its style has already been written out. The first pass gathers the names, the second
// copies the document and changes it on the way. A row without a style gets WholeRow; a row
// naming, say, "ro1" keeps that name, and the definition of "ro1" is changed instead.
QByteArray RowsKeptTogether(const QByteArray& content, QString& error)
{
    const QSet<QString> rowStyles = RowStyles(content);
    QByteArray result;
    QXmlStreamReader reader(content);
    QXmlStreamWriter writer(&result);
    bool styleWritten = false;
    bool inRowStyle = false;         // within the definition of a style that rows name
    bool rowPropertiesSeen = false;  // and it has its table-row-properties
    while (!reader.atEnd()) {
        reader.readNext();
        // Leaves before the invalid token reaches the writer; what was written so far is dropped
        // below.
        if (reader.hasError())
            break;
        if (reader.isStartElement()) {
            // The automatic styles come before the body in an OpenDocument file, so reaching the
            // body with the style unwritten means there was no such section. One is made here, as
            // the rows about to follow may name WholeRow.
            if (Is(reader, OfficeNs, QStringLiteral("body")) && !styleWritten) {
                writer.writeStartElement(OfficeNs, QStringLiteral("automatic-styles"));
                WriteWholeRowStyle(writer);
                writer.writeEndElement();
                styleWritten = true;
            }
            QXmlStreamAttributes attributes = reader.attributes();
            if (Is(reader, TableNs, QStringLiteral("table-row")) && !attributes.hasAttribute(TableNs, QStringLiteral("style-name")))
                attributes.append(TableNs, QStringLiteral("style-name"), WholeRowStyle);
            if (Is(reader, StyleNs, QStringLiteral("style")) && rowStyles.contains(attributes.value(StyleNs, QStringLiteral("name")).toString())) {
                inRowStyle = true;
                rowPropertiesSeen = false;
            }
            // Only properties inside a style that rows name are changed; those of other styles are
            // copied as they are.
            if (inRowStyle && Is(reader, StyleNs, QStringLiteral("table-row-properties"))) {
                rowPropertiesSeen = true;
                attributes = KeptTogether(attributes);
            }
            WriteStartElement(writer, reader, attributes);
            continue;
        } else if (reader.isEndElement()) {
            // The end tag itself is written further down, so the new style lands inside the
            // section, after the styles already there.
            if (Is(reader, OfficeNs, QStringLiteral("automatic-styles")) && !styleWritten) {
                WriteWholeRowStyle(writer);
                styleWritten = true;
            }
            // A row style without row properties has nothing to carry the attribute, so an element
            // for it is added just before the style closes.
            if (inRowStyle && Is(reader, StyleNs, QStringLiteral("style"))) {
                if (!rowPropertiesSeen) {
                    writer.writeEmptyElement(StyleNs, QStringLiteral("table-row-properties"));
                    writer.writeAttributes(KeptTogether({}));
                }
                inRowStyle = false;
            }
        }
        // Copies end tags, text and whatever else is not a start element; those have already been
        // written above, with their changed attributes.
        writer.writeCurrentToken(reader);
        if (reader.isStartDocument())
            writer.writeCharacters(QStringLiteral("\n"));  // as Qt's writer ends its declaration
    }
    if (reader.hasError()) {
        error = QStringLiteral("its content is no well-formed XML (%1)").arg(reader.errorString());
        return {};
    }
    return result;
}

namespace {

// Closes an archive without writing its changes: right for the one that is only read, and for a
// new one given up halfway.
struct ArchiveDiscarder {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, ArchiveDiscarder>;

// Sources are counted by reference, so this gives up one hold, and the data goes with the last.
struct SourceFreer {
    void operator()(zip_source_t* source) const { zip_source_free(source); }
};
using Source = std::unique_ptr<zip_source_t, SourceFreer>;

QString ZipProblem(zip_error_t* error)
{
    return QStringLiteral("the OpenDocument text could not be made (%1)").arg(QString::fromLocal8Bit(zip_error_strerror(error)));
}

// Reads one entry whole, uncompressed. The result is also empty when error was already set on
// entry, so a caller may read several entries and check error once after the last.
QByteArray EntryBytes(zip_t* archive, zip_uint64_t index, QString& error)
{
    zip_stat_t stat;
    zip_file_t* file = zip_fopen_index(archive, index, 0);
    if (zip_stat_index(archive, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE) || !file) {
        if (file)
            zip_fclose(file);
        error = ZipProblem(zip_get_error(archive));
        return {};
    }
    QByteArray bytes(static_cast<qsizetype>(stat.size), Qt::Uninitialized);
    const zip_int64_t read = zip_fread(file, bytes.data(), stat.size);
    // A short read counts as a failure as well as the -1 of a read error, since the rest of the
    // array would be uninitialized.
    if (read != static_cast<zip_int64_t>(stat.size))
        error = ZipProblem(zip_file_get_error(file));
    zip_fclose(file);
    return error.isEmpty() ? bytes : QByteArray();
}

// Adds `source` to `archive` under the name, date and attributes of `from`'s entry `index`,
// compressed by `compression` (ZIP_CM_DEFAULT: a copy's data as it was compressed).
bool AddEntry(zip_t* archive, zip_t* from, zip_uint64_t index, zip_source_t* source, zip_int32_t compression)
{
    zip_stat_t stat;
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    const char* name = zip_get_name(from, index, ZIP_FL_ENC_RAW);
    // A null source, from a failed call in the caller's argument, is caught here, so callers pass
    // theirs unchecked.
    if (!source || !name || zip_stat_index(from, index, 0, &stat) != 0
        || zip_file_get_external_attributes(from, index, 0, &system, &attributes) != 0) {
        zip_source_free(source);
        return false;
    }
    const zip_int64_t added = zip_file_add(archive, name, source, 0);
    // The archive takes over the source only when the entry is added; until then it has to be
    // freed here.
    if (added < 0) {
        zip_source_free(source);
        return false;
    }
    const auto at = static_cast<zip_uint64_t>(added);
    return (compression == ZIP_CM_DEFAULT || zip_set_file_compression(archive, at, compression, 0) == 0)
           && zip_file_set_external_attributes(archive, at, 0, system, attributes) == 0
           && ((stat.valid & ZIP_STAT_MTIME) == 0 || zip_file_set_mtime(archive, at, stat.mtime, 0) == 0);
}

// Qt's archive written anew: mimetype first and stored, content.xml with its rows kept together,
// every other entry's compressed data copied as it is.
QByteArray WithRowsKeptTogether(const QByteArray& odt, QString& error)
{
    zip_error_t zipError;
    zip_error_init(&zipError);
    // Keeps a message already set, which says more than the library's. The text is made before
    // zipError is cleaned up, because reason may point to it.
    const auto fail = [&](zip_error_t* reason) {
        if (error.isEmpty())
            error = ZipProblem(reason);
        zip_error_fini(&zipError);
        return QByteArray();
    };
    // The library reads the caller's bytes in place, without a copy, so odt has to outlive the
    // archive opened on it.
    Source inSource(zip_source_buffer_create(odt.constData(), static_cast<zip_uint64_t>(odt.size()), 0, &zipError));
    if (!inSource)
        return fail(&zipError);
    Archive in(zip_open_from_source(inSource.get(), ZIP_RDONLY | ZIP_CHECKCONS, &zipError));
    if (!in)
        return fail(&zipError);
    // A successful open hands the caller's hold to the archive. This second hold is for inSource,
    // so that each can release its own; it must not be taken when the open failed.
    zip_source_keep(inSource.get());  // the archive holds it too now

    const zip_int64_t mimetype = zip_name_locate(in.get(), "mimetype", 0);
    const zip_int64_t content = zip_name_locate(in.get(), "content.xml", 0);
    if (mimetype < 0 || content < 0) {
        error = QStringLiteral("the OpenDocument text could not be made (Qt wrote no %1)")
                    .arg(mimetype < 0 ? QStringLiteral("mimetype") : QStringLiteral("content.xml"));
        return fail(&zipError);
    }
    const QByteArray mimetypeBytes = EntryBytes(in.get(), static_cast<zip_uint64_t>(mimetype), error);
    const QByteArray contentBytes = EntryBytes(in.get(), static_cast<zip_uint64_t>(content), error);
    if (!error.isEmpty())
        return fail(&zipError);
    QString xmlProblem;
    const QByteArray keptContent = RowsKeptTogether(contentBytes, xmlProblem);
    if (!xmlProblem.isEmpty()) {
        error = QStringLiteral("the OpenDocument text could not be made: %1").arg(xmlProblem);
        return fail(&zipError);
    }

    Source outSource(zip_source_buffer_create(nullptr, 0, 0, &zipError));
    if (!outSource)
        return fail(&zipError);
    // Declared after the archive it copies from, so it is discarded first on an early return.
    Archive out(zip_open_from_source(outSource.get(), ZIP_TRUNCATE, &zipError));
    if (!out)
        return fail(&zipError);
    zip_source_keep(outSource.get());  // read back after the archive is closed
    const auto buffer = [&](const QByteArray& bytes) {
        return zip_source_buffer(out.get(), bytes.constData(), static_cast<zip_uint64_t>(bytes.size()), 0);
    };
    // OpenDocument wants mimetype first and uncompressed, so that a program can tell the file's
    // type from bytes at a fixed place near its start.
    bool added = AddEntry(out.get(), in.get(), static_cast<zip_uint64_t>(mimetype), buffer(mimetypeBytes), ZIP_CM_STORE);
    const zip_int64_t entries = zip_get_num_entries(in.get(), 0);
    // The other entries keep their order. With mimetype at 2 and content.xml at 0 of five entries,
    // the new archive holds 2, 0, 1, 3, 4. The first failure ends the loop.
    for (zip_int64_t index = 0; added && index < entries; ++index) {
        const auto at = static_cast<zip_uint64_t>(index);
        if (index == content)
            added = AddEntry(out.get(), in.get(), at, buffer(keptContent), ZIP_CM_DEFLATE);
        else if (index != mimetype)  // the whole entry (from 0, length -1): its compressed data copied
            added = AddEntry(out.get(), in.get(), at, zip_source_zip(out.get(), in.get(), at, 0, 0, -1), ZIP_CM_DEFAULT);
    }
    if (!added)
        return fail(zip_get_error(out.get()));
    // The entries are read, compressed and written only now, so the byte arrays behind the buffers
    // and the input archive must still be alive here. After a failure the archive stays open, and
    // its owner discards it.
    if (zip_close(out.get()) != 0)
        return fail(zip_get_error(out.get()));
    out.release();  // closed: nothing left to discard

    QByteArray made;
    zip_stat_t stat;
    if (zip_source_stat(outSource.get(), &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE) || zip_source_open(outSource.get()) != 0)
        return fail(zip_source_error(outSource.get()));
    made.resize(static_cast<qsizetype>(stat.size));
    const zip_int64_t read = zip_source_read(outSource.get(), made.data(), stat.size);
    zip_source_close(outSource.get());
    if (read != static_cast<zip_int64_t>(stat.size))
        return fail(zip_source_error(outSource.get()));
    zip_error_fini(&zipError);
    return made;
}

}  // namespace

// Lets Qt write the document into memory, then repacks that archive. On failure it returns no
// bytes and sets error, which must be empty on entry: a leftover message would be taken for a
// failure.
QByteArray OpenDocumentText(const QTextDocument& document, QString& error)
{
    QBuffer odt;
    odt.open(QIODevice::WriteOnly);
    // The format is given by name, as a buffer has no file suffix to tell it from.
    if (!QTextDocumentWriter(&odt, "odf").write(&document)) {
        error = QStringLiteral("the OpenDocument text could not be made");
        return {};
    }
    return WithRowsKeptTogether(odt.data(), error);
}
