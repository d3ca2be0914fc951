// SPDX-License-Identifier: GPL-3.0-or-later
#include "TotalsPage.h"

#include "stores/ProgramPaths.h"

#include <QDir>
#include <QFile>

#include <kainjow/mustache.hpp>

namespace {

using kainjow::mustache::data;

// Rows of two cells under `first` and `second`, shaded every other row as the printouts are.
data Rows(const std::vector<std::pair<QString, QString>>& rows, const char* first, const char* second)
{
    // Every row is a mustache object with the two texts and its own Shaded flag. The flag starts
    // false, so rows 1, 3 and 5 are plain and rows 2 and 4 are shaded. An empty input gives an
    // empty list.
    data list{data::type::list};
    bool shaded = false;
    for (const auto& [left, right] : rows) {
        data row;
        row.set(first, left.toStdString());
        row.set(second, right.toStdString());
        row.set("Shaded", data(shaded));
        shaded = !shaded;
        list.push_back(row);
    }
    return list;
}

}  // namespace

ReportFill RenderTotalsPage(const PackTotals& totals, const QString& printDate)
{
    const QString path = QDir(ProgramFolder()).filePath(QLatin1String(TotalsPageTemplate));
    QFile file(path);
    // The problem text tells a missing template apart from one that is there but cannot be opened.
    if (!file.open(QIODevice::ReadOnly))
        return {{}, ReportTemplateProblem(path, file.exists() ? file.errorString() : QStringLiteral("the file does not exist"))};

    data fields;
    fields.set("Heading", totals.heading.toStdString());
    fields.set("PrintDate", printDate.toStdString());
    fields.set("Afrikaans", data(totals.language == ReportLanguage::Afrikaans));
    fields.set("Lines", Rows(totals.lines, "Item", "Total"));
    // A mustache section over a list repeats its content for each item, so a heading that is to
    // appear once above the failed rows needs this flag of its own.
    fields.set("HasFailed", data(!totals.failed.empty()));
    fields.set("Failed", Rows(totals.failed, "Row", "Message"));
    kainjow::mustache::mustache page(QString::fromUtf8(file.readAll()).toStdString());
    const std::string html = page.is_valid() ? page.render(fields) : std::string();
    // Asked again after rendering: a template that did not parse was never rendered, and its
    // parser message is returned in place of a page.
    if (!page.is_valid())
        return {{}, ReportTemplateProblem(path, QString::fromStdString(page.error_message()))};
    return {QString::fromStdString(html), {}};
}
