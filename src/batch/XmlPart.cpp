// SPDX-License-Identifier: GPL-3.0-or-later
#include "XmlPart.h"

#include "WorkbookLimits.h"

bool XmlPart::open(zip_t* archive, const std::string& name, std::string& message)
{
    name_ = name;
    return part_.open(archive, name, message);
}

void XmlPart::fail(std::string message)
{
    if (failed_)
        return;
    failed_ = true;
    message_ = std::move(message);
}

QXmlStreamReader::TokenType XmlPart::next()
{
    constexpr std::int64_t ChunkBytes = 256 * 1024;
    while (!failed_) {
        const QXmlStreamReader::TokenType token = xml_.readNext();
        if (token != QXmlStreamReader::Invalid) {
            fedSinceToken_ = 0;
            if (token == QXmlStreamReader::StartElement && ++depth_ > WorkbookLimits::XmlDepth)
                fail("the workbook's part " + name_ + " nests its elements deeper than " +
                     std::to_string(WorkbookLimits::XmlDepth) + " levels");
            else if (token == QXmlStreamReader::EndElement)
                --depth_;
            else if (token == QXmlStreamReader::DTD)
                fail("the workbook's part " + name_ + " declares a document type, which a workbook never does");
            if (!failed_)
                return token;
            break;
        }
        if (xml_.error() != QXmlStreamReader::PrematureEndOfDocumentError || partEnded_) {
            fail("the workbook is damaged: its part " + name_ + " is not well-formed XML (line " +
                 std::to_string(xml_.lineNumber()) + ", column " + std::to_string(xml_.columnNumber()) +
                 ": " + xml_.errorString().toStdString() + ")");
            break;
        }
        if (fedSinceToken_ > WorkbookLimits::XmlTokenBytes) {
            fail("the workbook's part " + name_ + " holds an XML token larger than " +
                 std::to_string(WorkbookLimits::XmlTokenBytes >> 20) + " MiB");
            break;
        }
        QByteArray chunk(ChunkBytes, Qt::Uninitialized);
        std::string reason;
        const std::int64_t count = part_.read(chunk.data(), ChunkBytes, reason);
        if (count < 0) {
            fail(reason);
            break;
        }
        if (count == 0) {
            partEnded_ = true;
            continue;
        }
        chunk.truncate(static_cast<qsizetype>(count));
        xml_.addData(chunk);
        fedSinceToken_ += count;
    }
    return QXmlStreamReader::Invalid;
}

bool XmlPart::skipElement()
{
    const int level = depth_;
    while (depth_ >= level) {
        if (next() == QXmlStreamReader::Invalid)
            return false;
    }
    return true;
}

namespace {

std::string TooLong(const CellPlace& place)
{
    return place.text() + " holds more than " + std::to_string(WorkbookLimits::CellBytes >> 20) +
           " MiB of text, more than a cell holds";
}

} // namespace

bool AppendCellText(XmlPart& part, QString& text, QStringView more, const CellPlace& place)
{
    // A UTF-16 unit is at least one byte of UTF-8, so this bounds the UTF-8 too.
    if (text.size() + more.size() > WorkbookLimits::CellBytes) {
        part.fail(TooLong(place));
        return false;
    }
    text.append(more);
    return true;
}

bool CellUtf8(XmlPart& part, const QString& text, std::string& utf8, const CellPlace& place)
{
    const QByteArray bytes = text.toUtf8();
    if (bytes.size() > WorkbookLimits::CellBytes) {
        part.fail(TooLong(place));
        return false;
    }
    utf8.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return true;
}

std::string ColumnName(std::int64_t column)
{
    std::string name;
    for (; column > 0; column = (column - 1) / 26)
        name.insert(name.begin(), static_cast<char>('A' + (column - 1) % 26));
    return name;
}

std::string CellPlace::text() const
{
    if (sheet.empty())
        return "a shared string of the workbook";
    return "sheet \"" + std::string(sheet) + "\", cell " + ColumnName(column) + std::to_string(row);
}
