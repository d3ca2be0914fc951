// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ZipArchive.h"

#include <expat.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// An expat parser, freed with its owner.
struct XmlParserFree {
    void operator()(XML_ParserStruct* parser) const { XML_ParserFree(parser); }
};
using XmlParser = std::unique_ptr<XML_ParserStruct, XmlParserFree>;

// The handlers a parser hands its tags, texts and any doctype declaration to, with `user`.
struct XmlHandlers {
    void* user;
    XML_StartElementHandler start;
    XML_EndElementHandler end;
    XML_CharacterDataHandler text;
    XML_StartDoctypeDeclHandler doctype;
};

// A parser for those handlers, its names split into namespace and local name at `separator`
// when one is given; null, with the reason in message, when memory runs out.
XmlParser MakeXmlParser(const XmlHandlers& handlers, std::string& message, char namespaceSeparator = '\0');

// One XML part of a workbook, parsed as it is inflated, read a token at a time. expat (Debian
// libexpat1-dev) parses each chunk of the part into a queue of tokens that next() hands out, so
// memory stays bounded by a chunk, whatever the part's size; expat tokenizes a sheet about three
// times faster than Qt's QXmlStreamReader, which matters on a payroll of many thousands of rows.
// A part that is not well-formed, nests too deep, declares a DTD or holds a token larger than
// WorkbookLimits::XmlTokenBytes stops with a reason. Names and texts are UTF-8.
class XmlPart {
public:
    enum Token { StartElement, EndElement, Characters, EndDocument, Invalid };

    XmlPart();
    ~XmlPart();
    XmlPart(const XmlPart&) = delete;
    XmlPart& operator=(const XmlPart&) = delete;

    bool open(zip_t* archive, const std::string& name, std::string& message);
    // The next token; Invalid once the part failed, with the reason in message(). EndDocument at
    // the part's end. A text may come as several Characters tokens.
    Token next();
    // Reads on to the next start tag: false at the part's end, or once it failed (then failed()
    // and message() say so).
    bool nextStartElement();
    // Reads the next token inside the element whose start tag was at depth `level`: false once
    // past its end, or once the part failed (failed() tells which).
    bool nextWithin(int level, Token& token);
    // Reads on to the end of the element just started (its descendants unread); false on failure.
    bool skipElement();
    // Stops reading with a reason of the caller's own (a bound passed, an impossible value).
    void fail(std::string message);

    // The last token's local name and namespace (an element's), or its text (Characters). They
    // and the attributes stay valid until the next call of next().
    std::string_view name() const { return view(current().name); }
    std::string_view namespaceUri() const { return view(current().space); }
    std::string_view text() const { return view(current().name); }
    // The last start tag's attribute of that local name: in no namespace, in the namespace `space`,
    // or in any namespace (r:id is in the transitional or the strict relationships namespace).
    std::string_view attribute(std::string_view local) const { return attribute({}, local); }
    std::string_view attribute(std::string_view space, std::string_view local) const;
    std::string_view namespacedAttribute(std::string_view local) const;

    bool failed() const { return failed_; }
    const std::string& message() const { return message_; }
    const std::string& partName() const { return name_; }
    // The element depth of the last token (1 inside the root element).
    int depth() const { return depth_; }

private:
    struct Span {
        std::uint32_t start = 0;
        std::uint32_t size = 0;
    };
    struct Record {
        Token token;
        int depth;
        Span name;  // the text of Characters
        Span space;
        std::uint32_t firstAttribute;
        std::uint32_t attributes;
    };
    struct AttributeRecord {
        Span name;
        Span space;
        Span value;
    };

    std::string_view view(Span span) const { return std::string_view(text_).substr(span.start, span.size); }
    const Record& current() const { return records_[currentRecord_]; }
    Span keep(std::string_view text);
    // A name as expat gives it ("namespace\x01local", or "local"): its two spans.
    void keepName(const char* qualified, Span& local, Span& space);

    static void OnStart(void* part, const char* name, const char** attributes);
    static void OnEnd(void* part, const char* name);
    static void OnText(void* part, const char* text, int size);
    static void OnDoctype(void* part, const char* name, const char* system, const char* publicId, int internal);

    XmlParser parser_;
    ZipPartStream part_;
    std::string name_;
    std::string message_;
    std::string pendingFailure_;  // the parser's own, given after the tokens before it
    std::vector<Record> records_;
    std::vector<AttributeRecord> attributes_;
    std::string text_;
    std::size_t currentRecord_ = 0;
    std::size_t nextRecord_ = 0;
    std::int64_t fedSinceToken_ = 0;
    int depth_ = 0;
    int parseDepth_ = 0;
    bool partEnded_ = false;
    bool failed_ = false;
};

// The reason for a part expat found not well-formed, with the place it found it.
std::string NotWellFormed(XML_Parser parser, const std::string& part);
// The reason for a part that nests too deep, declares a DTD, or holds too large a token.
std::string TooDeep(const std::string& part);
std::string DeclaresDoctype(const std::string& part);
std::string TokenTooLarge(const std::string& part);

// Reads the part's next chunk into the parser's own buffer, for XML_ParseBuffer: its size (0 at
// the part's end), or -1 with the reason, also when `fedSinceToken` bytes went in with no token
// completed (a token past the limit).
std::int64_t ReadNextChunk(XML_Parser parser, ZipPartStream& part, const std::string& partName, std::int64_t fedSinceToken, std::string& reason);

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
bool AppendCellText(XmlPart& part, std::string& text, std::string_view more, const CellPlace& place);
