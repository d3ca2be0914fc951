// SPDX-License-Identifier: GPL-3.0-or-later
#include "PackOutput.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>

namespace {

// What a row hands from its calculating thread to the writing one.
struct PendingPrintout {
    PrintoutMaker printout;
    QString name;
    // Null when no working is wanted or the row has none.
    std::shared_ptr<const Working> working;
};

// A total as the printouts write amounts: "99 271.97".
QString GroupedThousands(QString total)
{
    const qsizetype point = total.indexOf(u'.');
    const qsizetype digitsStart = total.startsWith(u'-') ? 1 : 0;
    // Goes from right to left, so an insertion does not shift the places still to come.
    // "-99271.97" has its point at 6: a space goes in at 3, and 0 ends the loop. Stopping at
    // digitsStart keeps "-271.97" from becoming "- 271.97".
    for (qsizetype at = (point < 0 ? total.size() : point) - 3; at > digitsStart; at -= 3)
        total.insert(at, u' ');
    return total;
}

// Splits the work between two threads' calls: encode parks a row's printout in pending_ and puts
// only its number into the text, and write takes the numbers back in the order they come and adds
// those printouts to the pack. The map's own order plays no part.
class PackRows final : public BatchOutput {
public:
    PackRows(PrintoutPack& pack, std::string nameColumn, ReportLanguage language, bool working)
        : pack_(pack), nameColumnName_(std::move(nameColumn)), language_(language), working_(working)
    {
    }

    void begin(const BatchColumns& columns) override
    {
        const auto named = std::find(columns.names.begin(), columns.names.end(), nameColumnName_);
        // If the column is not found, nameColumn_ keeps its largest value, fails the size check in
        // encode, and the name stays empty.
        if (!nameColumnName_.empty() && named != columns.names.end())
            nameColumn_ = static_cast<std::size_t>(named - columns.names.begin());
    }

    void encode(const BatchRow& row, std::string& text) const override
    {
        if (!row.printout || !*row.printout)
            return;  // nothing calculated, nothing printed: the totals page lists the row
        auto pending = std::make_unique<PendingPrintout>();
        // A copy, since the row's cells and maker are not kept for write.
        pending->printout = *row.printout;
        if (nameColumn_ < row.cells->size())
            pending->name = QString::fromUtf8((*row.cells)[nameColumn_].data(), static_cast<qsizetype>((*row.cells)[nameColumn_].size()));
        if (working_ && row.working)
            pending->working = std::make_shared<const Working>(*row.working);
        // The row's number goes through the text; the printout waits here, so that one encoded
        // and never written (the batch stopped) is freed with this output.
        {
            const std::lock_guard lock(mutex_);
            pending_.emplace(row.number, std::move(pending));
        }
        // The number's raw bytes, read back only by write, which steps by sizeof(std::size_t):
        // row.number must keep that type.
        char bytes[sizeof row.number];
        std::memcpy(bytes, &row.number, sizeof row.number);
        text.append(bytes, sizeof row.number);
    }

    void write(std::string_view text) override
    {
        // One text may hold the numbers of several rows, end to end.
        for (std::size_t at = 0; at + sizeof(std::size_t) <= text.size(); at += sizeof(std::size_t)) {
            std::size_t number = 0;
            std::memcpy(&number, text.data() + at, sizeof number);
            // Taken out under the lock but printed after it is released, so that encoding threads
            // do not wait for the pack.
            std::unique_ptr<PendingPrintout> pending;
            {
                const std::lock_guard lock(mutex_);
                auto found = pending_.find(number);
                if (found == pending_.end())
                    continue;
                pending = std::move(found->second);
                pending_.erase(found);
            }
            // After a failure the entries are still taken out and freed, but no more printouts are
            // made.
            if (!failed_) {
                const Printout printout = pending->printout(pending->name, language_);
                failed_ = !pack_.add({printout.request, printout.record, std::move(pending->working)});
            }
        }
    }

    bool good() const override { return !failed_; }

private:
    PrintoutPack& pack_;
    std::string nameColumnName_;
    std::size_t nameColumn_ = static_cast<std::size_t>(-1);
    ReportLanguage language_;
    bool working_;
    bool failed_ = false;
    // Mutable, with the map, because encode is const and yet stores its row.
    mutable std::mutex mutex_;
    mutable std::map<std::size_t, std::unique_ptr<PendingPrintout>> pending_;  // by the data row's number
};

}  // namespace

std::unique_ptr<BatchOutput> PackOutput(PrintoutPack& pack, std::string nameColumn, ReportLanguage language, bool working)
{
    return std::make_unique<PackRows>(pack, std::move(nameColumn), language, working);
}

PackTotals PackTotalsOf(const BatchTotals& totals, ReportLanguage language)
{
    PackTotals page;
    page.heading = language == ReportLanguage::Afrikaans ? QStringLiteral("Totale") : QStringLiteral("Totals");
    page.language = language;
    // The point is asked for because GroupedThousands looks for one to find where the whole digits
    // end.
    for (const TotalLine& line : totals.lines())
        page.lines.emplace_back(QString::fromStdString(line.item), GroupedThousands(QString::fromStdString(TotalText(line, '.'))));
    for (const auto& [row, message] : totals.failures())
        page.failed.emplace_back(QString::number(row), QString::fromStdString(message));
    return page;
}
