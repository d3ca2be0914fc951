// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ReportRecord.h"
#include "ReportTypes.h"
#include "taxyear/Working.h"

#include <QString>

#include <memory>
#include <utility>
#include <vector>

// Many printouts written as one PDF, in the order they are added, then a page of totals: a
// payroll's printouts for the whole staff. Pages are laid out on several threads and written
// as they are ready, so memory stays bounded by the pages in flight, not by the pack.
// Each printout starts on a page of its own and numbers its pages as when it is written alone.
// The pack needs a QGuiApplication (its fonts); its calls come from one thread. A pack destroyed
// before finish() leaves the target as it was.

struct PackEntry {
    ReportRequest request;  // its working pointer is ignored: the entry's own working is printed
    ReportRecord record;
    std::shared_ptr<const Working> working;  // printed as a page after the printout when set
};

struct PackTotals {
    QString heading;                                  // "Totals": the pack adds its printouts' report name, "Totals - Monthly"
    std::vector<std::pair<QString, QString>> lines;   // item, total as written
    std::vector<std::pair<QString, QString>> failed;  // row, its message
    ReportLanguage language = ReportLanguage::English;
};

class PrintoutPack {
public:
    virtual ~PrintoutPack() = default;
    // Adds the next printout. Returns false once the pack has failed (error() says why). Waits
    // while a few printouts a thread are already waiting to be laid out or written.
    virtual bool add(PackEntry entry) = 0;
    // Writes the totals page and renames the finished file over the target. Returns an empty
    // text on success, else the message; the old file at the target stays whole on a failure.
    virtual QString finish(const PackTotals& totals) = 0;
    virtual QString error() const = 0;
};

// The report a pack's printouts are of, as an entry's working page names it ("Monthly", or in
// Afrikaans "Maandelikse Inkomste"): the totals page's heading names it after its own words.
QString PackReportName(const PackEntry& entry);
QString PackTotalsHeading(const PackTotals& totals, const QString& report);

// A pack to be written to path (a PDF, through a temporary file beside it), laying pages out on
// `threads` threads.
std::unique_ptr<PrintoutPack> StartPrintoutPack(const QString& path, const QString& title, unsigned threads);
