// SPDX-License-Identifier: GPL-3.0-or-later
#include "ViewerPack.h"

#include "reports/ReportRendering.h"
#include "reports/TotalsPage.h"

#include <QRegularExpression>

namespace {

// Gives the pattern's first group, so each pattern passed here needs one. No match and an empty
// group both come back empty.
QString Between(const QString& html, const QRegularExpression& pattern)
{
    const QRegularExpressionMatch match = pattern.match(html);
    return match.hasMatch() ? match.captured(1) : QString();
}

}  // namespace

// The first failure sticks: later printouts are turned away unrendered, and finish() returns that
// same error instead of adding totals.
bool ViewerPack::add(PackEntry entry)
{
    if (!error_.isEmpty())
        return false;
    ReportRequest request = entry.request;
    // A plain pointer into the entry, which is held by value here and so lives through the
    // rendering.
    request.working = entry.working.get();
    const ReportFill fill = RenderPrintout(request, entry.record);
    if (!fill.error.isEmpty()) {
        error_ = fill.error;
        return false;
    }
    append(fill.html);
    if (report_.isEmpty())
        report_ = PackReportName(entry);
    ++printouts_;
    return true;
}

QString ViewerPack::finish(const PackTotals& totals)
{
    if (!error_.isEmpty())
        return error_;
    // A copy, since the heading depends on the report's name noted from the first printout.
    PackTotals named = totals;
    named.heading = PackTotalsHeading(totals, report_);
    const ReportFill page = RenderTotalsPage(named, ReportPrintDate());
    if (!page.error.isEmpty())
        return error_ = page.error;
    append(page.html);
    return {};
}

// Each document's body goes into a block that starts a page, with the body's own style (its
// fonts); the documents' style sheets go into the pack's head once each.
void ViewerPack::append(const QString& document)
{
    // The shortest match is taken, so two style blocks in one document stay two sheets. The body
    // pattern below is greedy instead and runs to the last closing tag.
    static const QRegularExpression style(QStringLiteral("<style[^>]*>(.*?)</style>"),
                                          QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression bodyTag(QStringLiteral("<body([^>]*)>"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression body(QStringLiteral("<body[^>]*>(.*)</body>"),
                                         QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression styleAttribute(QStringLiteral("style=\"([^\"]*)\""), QRegularExpression::CaseInsensitiveOption);
    // Sheets are compared by their whole text: fifty printouts with one identical sheet add it
    // once, while a sheet that differs at all is added too.
    for (auto sheet = style.globalMatch(document); sheet.hasNext();)
        if (const QString text = sheet.next().captured(1); !styles_.contains(text))
            styles_ << text;
    // Found in two steps, so that only the body tag's own style counts and not one on an element
    // inside it.
    const QString ownStyle = Between(Between(document, bodyTag), styleAttribute);
    // The match is tested apart from its text, because an empty body also gives an empty string;
    // only a document with no body element is taken whole.
    const QString content = body.match(document).hasMatch() ? Between(document, body) : document;
    // The first document needs no page break before it, and its style also becomes that of the
    // whole pack's body.
    if (body_.isEmpty()) {
        bodyStyle_ = ownStyle;
        // Both values go in by one arg() call: chained calls would also replace a "%1" that stands
        // in the printout's own text.
        body_ = QStringLiteral("<div style=\"%1\">%2</div>\n").arg(ownStyle, content);
        return;
    }
    body_ += QStringLiteral("<div style=\"page-break-before: always; %1\">%2</div>\n").arg(ownStyle, content);
}

QString ViewerPack::html() const
{
    // The title is plain text and is escaped; the styles and blocks are already markup. A single
    // arg() call again leaves percent signs in them alone.
    return QStringLiteral("<html>\n<head>\n<meta charset=\"utf-8\">\n<title>%1</title>\n<style>%2</style>\n</head>\n<body style=\"%3\">\n%4</body>\n</html>\n")
        .arg(title_.toHtmlEscaped(), styles_.join(u'\n'), bodyStyle_, body_);
}
