// SPDX-License-Identifier: GPL-3.0-or-later
#include "PackOutput.h"

#include <algorithm>
#include <cstring>

namespace {

// What a row hands from its calculating thread to the writing one.
struct PendingPrintout {
    PrintoutMaker printout;
    QString name;
    std::shared_ptr<const Working> working;
};

class PackRows final : public BatchOutput {
public:
    PackRows(PrintoutPack& pack, std::string nameColumn, ReportLanguage language, bool working)
        : pack_(pack), nameColumnName_(std::move(nameColumn)), language_(language), working_(working)
    {
    }

    void begin(const BatchColumns& columns) override
    {
        const auto named = std::find(columns.names.begin(), columns.names.end(), nameColumnName_);
        if (!nameColumnName_.empty() && named != columns.names.end())
            nameColumn_ = static_cast<std::size_t>(named - columns.names.begin());
    }

    void encode(const BatchRow& row, std::string& text) const override
    {
        if (!row.printout || !*row.printout)
            return;  // nothing calculated, nothing printed: the totals page lists the row
        auto pending = std::make_unique<PendingPrintout>();
        pending->printout = *row.printout;
        if (nameColumn_ < row.cells->size())
            pending->name = QString::fromUtf8((*row.cells)[nameColumn_].data(), static_cast<qsizetype>((*row.cells)[nameColumn_].size()));
        if (working_ && row.working)
            pending->working = std::make_shared<const Working>(*row.working);
        PendingPrintout* const handed = pending.release();
        char bytes[sizeof handed];
        std::memcpy(bytes, &handed, sizeof handed);
        text.append(bytes, sizeof handed);
    }

    void write(std::string_view text) override
    {
        for (std::size_t at = 0; at + sizeof(PendingPrintout*) <= text.size(); at += sizeof(PendingPrintout*)) {
            PendingPrintout* handed = nullptr;
            std::memcpy(&handed, text.data() + at, sizeof handed);
            const std::unique_ptr<PendingPrintout> pending(handed);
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
};

} // namespace

std::unique_ptr<BatchOutput> PackOutput(PrintoutPack& pack, std::string nameColumn, ReportLanguage language, bool working)
{
    return std::make_unique<PackRows>(pack, std::move(nameColumn), language, working);
}
