// SPDX-License-Identifier: GPL-3.0-or-later
#include "XmlPart.h"

#include "WorkbookLimits.h"

namespace {

// XML 1.0 does not allow this character in a document, so it cannot be part of a name or a
// namespace. expat puts it between the namespace and the local name.
constexpr char NamespaceSeparator = '\x01';

}  // namespace

XmlParser MakeXmlParser(const XmlHandlers& handlers, std::string& message, char namespaceSeparator)
{
    // Without a separator, names arrive as written, prefix included. With one, expat resolves
    // prefixes and reports the namespace, the separator and the local name as one string, which
    // keepName() takes apart.
    XmlParser parser(namespaceSeparator ? XML_ParserCreateNS(nullptr, namespaceSeparator) : XML_ParserCreate(nullptr));
    if (!parser) {
        message = "there is not enough memory to read the workbook";
        return parser;
    }
    XML_SetUserData(parser.get(), handlers.user);
    XML_SetElementHandler(parser.get(), handlers.start, handlers.end);
    XML_SetCharacterDataHandler(parser.get(), handlers.text);
    XML_SetStartDoctypeDeclHandler(parser.get(), handlers.doctype);
    return parser;
}

XmlPart::XmlPart() = default;
XmlPart::~XmlPart() = default;

bool XmlPart::open(zip_t* archive, const std::string& name, std::string& message)
{
    name_ = name;
    if (!part_.open(archive, name, message))
        return false;
    // The handlers get this object's address, so it must not move while the parser is in use.
    parser_ = MakeXmlParser({this, OnStart, OnEnd, OnText, OnDoctype}, message, NamespaceSeparator);
    return parser_ != nullptr;
}

void XmlPart::fail(std::string message)
{
    if (failed_)
        return;
    failed_ = true;
    message_ = std::move(message);
    // There is no parser yet if the failure comes before open() has made one.
    if (parser_)
        XML_StopParser(parser_.get(), XML_FALSE);
}

XmlPart::Span XmlPart::keep(std::string_view text)
{
    // Offsets, not pointers: text_ may move as it grows while a chunk is parsed. A span holds
    // until next() clears text_ for the following chunk.
    const Span span{static_cast<std::uint32_t>(text_.size()), static_cast<std::uint32_t>(text.size())};
    text_.append(text);
    return span;
}

void XmlPart::keepName(const char* qualified, Span& local, Span& space)
{
    // One pass finds both the separator and the end.
    const char* at = qualified;
    while (*at != '\0' && *at != NamespaceSeparator)
        ++at;
    if (*at == '\0') {
        local = keep(std::string_view(qualified, static_cast<std::size_t>(at - qualified)));
        // An empty span marks a name outside any namespace, which namespacedAttribute() tests for.
        space = Span();
        return;
    }
    space = keep(std::string_view(qualified, static_cast<std::size_t>(at - qualified)));
    local = keep(std::string_view(at + 1));
}

void XmlPart::OnStart(void* data, const char* name, const char** attributes)
{
    auto* part = static_cast<XmlPart*>(data);
    // The parser's own depth, which runs ahead of depth_, the depth of the token last handed out
    // by next().
    if (++part->parseDepth_ > WorkbookLimits::XmlDepth) {
        part->fail(TooDeep(part->name_));
        return;
    }
    // The attributes of all records share one list; each record keeps the index of its first one
    // and a count.
    Record record{StartElement, part->parseDepth_, {}, {}, static_cast<std::uint32_t>(part->attributes_.size()), 0};
    part->keepName(name, record.name, record.space);
    for (const char** attribute = attributes; *attribute; attribute += 2) {
        AttributeRecord kept;
        part->keepName(attribute[0], kept.name, kept.space);
        kept.value = part->keep(attribute[1]);
        part->attributes_.push_back(kept);
        ++record.attributes;
    }
    part->records_.push_back(record);
}

void XmlPart::OnEnd(void* data, const char* name)
{
    auto* part = static_cast<XmlPart*>(data);
    // An end tag is recorded with its parent's depth: an element starting at depth 3 ends at 2.
    // nextWithin() and skipElement() recognize the end of an element by this drop.
    Record record{EndElement, --part->parseDepth_, {}, {}, 0, 0};
    part->keepName(name, record.name, record.space);
    part->records_.push_back(record);
}

void XmlPart::OnText(void* data, const char* text, int size)
{
    auto* part = static_cast<XmlPart*>(data);
    part->records_.push_back({Characters, part->parseDepth_, part->keep(std::string_view(text, static_cast<std::size_t>(size))), {}, 0, 0});
}

void XmlPart::OnDoctype(void* data, const char*, const char*, const char*, int)
{
    auto* part = static_cast<XmlPart*>(data);
    part->fail(DeclaresDoctype(part->name_));
}

bool XmlPart::nextStartElement()
{
    for (Token token = next(); token != EndDocument && token != Invalid; token = next())
        if (token == StartElement)
            return true;
    return false;
}

bool XmlPart::nextWithin(int level, Token& token)
{
    token = next();
    // With the level of an element's start tag, this is true for everything inside it and false at
    // its own end tag. It is false on a failure too, so the caller must tell the two apart.
    return token != Invalid && depth_ >= level;
}

XmlPart::Token XmlPart::next()
{
    while (!failed_) {
        // Tokens recorded from the last chunk are handed out first. More is read when they run
        // out, so memory is bounded by what a chunk yields.
        if (nextRecord_ < records_.size()) {
            currentRecord_ = nextRecord_++;
            depth_ = records_[currentRecord_].depth;
            return records_[currentRecord_].token;
        }
        // Malformed XML is reported after the tokens that came before it in the same chunk have
        // been handed out.
        if (!pendingFailure_.empty()) {
            fail(pendingFailure_);
            break;
        }
        if (partEnded_)
            return EndDocument;
        // This invalidates the spans of the previous chunk, so text or attributes needed beyond
        // the next call must be copied first.
        records_.clear();
        attributes_.clear();
        text_.clear();
        nextRecord_ = 0;
        std::string reason;
        const std::int64_t count = ReadNextChunk(parser_.get(), part_, name_, fedSinceToken_, reason);
        if (count < 0) {
            fail(reason);
            break;
        }
        partEnded_ = count == 0;
        fedSinceToken_ += count;
        // When a callback has failed, the parse reports an error as well, but the reason is
        // already set and must stand.
        if (XML_ParseBuffer(parser_.get(), static_cast<int>(count), partEnded_) == XML_STATUS_ERROR && !failed_) {
            pendingFailure_ = NotWellFormed(parser_.get(), name_);
        }
        // A chunk without a token leaves the count growing, so that a token spread over many
        // chunks meets the limit in ReadNextChunk().
        if (!records_.empty())
            fedSinceToken_ = 0;
    }
    return Invalid;
}

bool XmlPart::skipElement()
{
    // Call this on a start tag. The loop runs until the element's own end tag, whose depth is one
    // less.
    const int level = depth_;
    while (depth_ >= level) {
        if (next() == Invalid)
            return false;
    }
    return true;
}

std::string_view XmlPart::attribute(std::string_view space, std::string_view local) const
{
    const Record& record = current();
    for (std::uint32_t i = record.firstAttribute; i < record.firstAttribute + record.attributes; ++i) {
        if (view(attributes_[i].name) == local && view(attributes_[i].space) == space)
            return view(attributes_[i].value);
    }
    return {};
}

std::string_view XmlPart::namespacedAttribute(std::string_view local) const
{
    const Record& record = current();
    for (std::uint32_t i = record.firstAttribute; i < record.firstAttribute + record.attributes; ++i) {
        // Accepts the attribute in whatever namespace it has, but not without one. The first match
        // wins.
        if (view(attributes_[i].name) == local && attributes_[i].space.size > 0)
            return view(attributes_[i].value);
    }
    return {};
}

std::string ColumnName(std::int64_t column)
{
    std::string name;
    // The reverse of reading a column's letters: 28 gives B, since 27 % 26 is 1, then 27 / 26 = 1
    // gives A, so "AB". A column of 0 gives an empty name.
    for (; column > 0; column = (column - 1) / 26)
        name.insert(name.begin(), static_cast<char>('A' + (column - 1) % 26));
    return name;
}

std::string CellPlace::text() const
{
    // An empty sheet name marks text from the shared string table, which has no cell of its own to
    // name.
    if (sheet.empty())
        return "a shared string of the workbook";
    return "sheet \"" + std::string(sheet) + "\", cell " + ColumnName(column) + std::to_string(row);
}

bool AppendCellText(XmlPart& part, std::string& text, std::string_view more, const CellPlace& place)
{
    if (static_cast<std::int64_t>(text.size() + more.size()) > WorkbookLimits::CellBytes) {
        // Failing the part makes its next token Invalid, so a caller's token loop ends as well.
        part.fail(place.text() + " holds more than " + std::to_string(WorkbookLimits::CellBytes >> 20) + " MiB of text, more than a cell holds");
        return false;
    }
    text.append(more);
    return true;
}

std::string NotWellFormed(XML_Parser parser, const std::string& part)
{
    // expat counts columns from 0, the message from 1.
    return "the workbook is damaged: its part " + part + " is not well-formed XML (line " + std::to_string(XML_GetCurrentLineNumber(parser))
           + ", column " + std::to_string(XML_GetCurrentColumnNumber(parser) + 1) + ": " + XML_ErrorString(XML_GetErrorCode(parser)) + ")";
}

std::string TooDeep(const std::string& part)
{
    return "the workbook's part " + part + " nests its elements deeper than " + std::to_string(WorkbookLimits::XmlDepth) + " levels";
}

std::string DeclaresDoctype(const std::string& part)
{
    return "the workbook's part " + part + " declares a document type, which a workbook never does";
}

std::string TokenTooLarge(const std::string& part)
{
    return "the workbook's part " + part + " holds an XML token larger than " + std::to_string(WorkbookLimits::XmlTokenBytes >> 20) + " MiB";
}

std::int64_t ReadNextChunk(XML_Parser parser, ZipPartStream& part, const std::string& partName, std::int64_t fedSinceToken, std::string& reason)
{
    constexpr int ChunkBytes = 64 * 1024;
    // Checked before reading, so the count may pass the limit by up to one chunk. Callers add each
    // result to it and reset it when the parser yields something.
    if (fedSinceToken > WorkbookLimits::XmlTokenBytes) {
        reason = TokenTooLarge(partName);
        return -1;
    }
    void* buffer = XML_GetBuffer(parser, ChunkBytes);
    if (!buffer) {
        reason = "there is not enough memory to read the workbook";
        return -1;
    }
    // Reads straight into the parser's own buffer, so the caller must follow with
    // XML_ParseBuffer() for the same count. 0 is the end of the part, a negative count a failure
    // with its reason set.
    return part.read(static_cast<char*>(buffer), ChunkBytes, reason);
}
