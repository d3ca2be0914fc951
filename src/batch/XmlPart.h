// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ZipArchive.h"

#include <QXmlStreamReader>

#include <cstdint>
#include <string>
#include <string_view>

// One XML part of a workbook, parsed as it is inflated: QXmlStreamReader is fed the part a
// chunk at a time, so memory stays bounded by a token, whatever the part's size. A part that is
// not well-formed, nests too deep, declares a DTD or holds a token larger than
// WorkbookLimits::XmlTokenBytes stops with a reason.
class XmlPart {
public:
    bool open(zip_t* archive, const std::string& name, std::string& message);
    // The next token; Invalid once the part failed, with the reason in message(). EndDocument at
    // the part's end.
    QXmlStreamReader::TokenType next();
    // Reads on to the end of the element just started (its descendants unread); false on failure.
    bool skipElement();
    // Stops reading with a reason of the caller's own (a bound passed, an impossible value).
    void fail(std::string message);

    const QXmlStreamReader& xml() const { return xml_; }
    bool failed() const { return failed_; }
    const std::string& message() const { return message_; }
    const std::string& name() const { return name_; }
    // The element depth of the last token (1 inside the root element).
    int depth() const { return depth_; }

private:
    ZipPartStream part_;
    QXmlStreamReader xml_;
    std::string name_;
    std::string message_;
    std::int64_t fedSinceToken_ = 0;
    int depth_ = 0;
    bool partEnded_ = false;
    bool failed_ = false;
};


// Where a cell is, for the reasons that name it; its words are made only when one is given.
struct CellPlace {
    std::string_view sheet;   // empty for a shared string of an .xlsx workbook
    std::int64_t column = 0;  // 1 for column A
    std::int64_t row = 0;
    std::string text() const;  // sheet "Staff", cell B7
};
std::string ColumnName(std::int64_t column);

// Appends to a cell's text; false, with the reason in part, when the text would pass
// WorkbookLimits::CellBytes.
bool AppendCellText(XmlPart& part, QString& text, QStringView more, const CellPlace& place);
// The UTF-8 of a cell's text; false as above.
bool CellUtf8(XmlPart& part, const QString& text, std::string& utf8, const CellPlace& place);
