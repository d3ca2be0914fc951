// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "StaffFile.h"
#include "TableOutput.h"
#include "batch/BatchTotals.h"
#include "stores/SettingsStore.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <deque>
#include <mutex>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QThread;

// One run of a staff file through a calculator, on a thread of its own (the batch spreads each
// block over the cores from there): the rows wait in the job until the window takes them, a
// few thousand at a time, so the window never waits for the batch and never takes on more
// than it lays out quickly. Further outputs (a workbook, a
// CSV, the pack) are written on the same thread; `finishing` runs there after the batch and
// returns why the outputs could not be completed, or nothing.
class PayrollJob : public QObject {
    Q_OBJECT
public:
    using Finishing = std::function<QString(BatchResult result, const BatchTotals& totals)>;

    // keepRows: the rows are kept for takeRows (the table shows them).
    PayrollJob(std::unique_ptr<StaffFile> file, const Calculator& calculator, const SetupRecord& rates, bool keepRows,
               std::vector<BatchOutput*> outputs, Finishing finishing, BatchOptions options, QObject* parent = nullptr);
    // Stops the batch and waits for it.
    ~PayrollJob() override;

    void start();
    void cancel() { cancelled_ = true; }
    bool cancelled() const { return cancelled_; }

    // How far the file has been read, 0 to 1000, or -1 when it cannot be told.
    int permille() const;
    std::size_t rowsDone() const { return rowsDone_.load(std::memory_order_relaxed); }
    // Up to `most` of the rows calculated and not yet taken, in order.
    std::vector<std::string> takeRows(std::size_t most);

    // Once finished:
    BatchResult result() const { return result_; }
    QString message() const { return message_; }  // the batch's refusal or failure
    QString finishing() const { return finishingFailure_; }
    QString changed() const { return changed_; }  // the file changed or went while it was read
    const BatchTotals& totals() const { return totals_; }
    const TableOutput& table() const { return table_; }

signals:
    void finished();

private:
    void run();

    std::unique_ptr<StaffFile> file_;
    const Calculator& calculator_;
    SetupRecord rates_;
    std::vector<BatchOutput*> outputs_;
    Finishing finishingStep_;
    BatchOptions options_;
    std::atomic<bool> cancelled_{false};
    std::atomic<std::size_t> rowsDone_{0};
    std::mutex pendingMutex_;
    std::deque<std::string> pending_;
    TableOutput table_;
    BatchTotals totals_;
    QThread* thread_ = nullptr;
    BatchResult result_ = BatchResult::AllCalculated;
    QString message_;
    QString finishingFailure_;
    QString changed_;
};
