// SPDX-License-Identifier: GPL-3.0-or-later
#include "PayrollJob.h"

#include <QThread>

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

// Runs a staff file through the batch on a worker thread and passes the rows back to the thread
// that owns the job. Rows go from table_'s callback into pending_, and takeRows draws them out
// under the same mutex; the row count and the cancel flag are atomic. The result, messages and
// totals have no lock, so read them only after finished(). Call start() once. The calculator and
// the outputs are not owned here and must outlive the job.
PayrollJob::PayrollJob(std::unique_ptr<StaffFile> file, const Calculator& calculator, const SetupRecord& rates, bool keepRows,
                       std::vector<BatchOutput*> outputs, Finishing finishing, BatchOptions options, QObject* parent)
    : QObject(parent), file_(std::move(file)), calculator_(calculator), rates_(rates), outputs_(std::move(outputs)),
      finishingStep_(std::move(finishing)), options_(std::move(options)),
      table_(
          [this, keepRows](std::vector<std::string>&& block) {
              if (keepRows) {
                  const std::lock_guard lock(pendingMutex_);
                  pending_.insert(pending_.end(), std::make_move_iterator(block.begin()), std::make_move_iterator(block.end()));
              }
              // The strings were moved out one by one, so the block still has its length. Relaxed
              // order is enough because the count guards no other data.
              rowsDone_.fetch_add(block.size(), std::memory_order_relaxed);
          },
          cancelled_)
{
}

PayrollJob::~PayrollJob()
{
    // run() uses the job's members, so the thread must have ended before they are destroyed. A job
    // that was never started has no thread to wait for.
    if (thread_) {
        cancel();
        thread_->wait();
        delete thread_;
    }
}

void PayrollJob::start()
{
    thread_ = QThread::create([this] { run(); });
    // Connected before the start, so that even a very short run is reported.
    connect(thread_, &QThread::finished, this, &PayrollJob::finished);
    thread_->start();
}

std::vector<std::string> PayrollJob::takeRows(std::size_t most)
{
    const std::lock_guard lock(pendingMutex_);
    // With 5000 rows waiting and most at 2000, the first 2000 are taken and 3000 stay; with none
    // waiting the result is empty.
    const std::size_t taken = std::min(most, pending_.size());
    std::vector<std::string> rows(std::make_move_iterator(pending_.begin()),
                                  std::make_move_iterator(pending_.begin() + static_cast<std::ptrdiff_t>(taken)));
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(taken));
    return rows;
}

int PayrollJob::permille() const
{
    const std::int64_t size = file_->size();
    if (size <= 0)
        return -1;
    // Multiplies before dividing, as whole-number division would otherwise give 0 until the end:
    // 250000 of 1000000 bytes gives 250.
    return static_cast<int>(std::min<std::int64_t>(1000, file_->bytesRead() * 1000 / size));
}

void PayrollJob::run()
{
    std::vector<BatchOutput*> outputs{&table_, &totals_};
    outputs.insert(outputs.end(), outputs_.begin(), outputs_.end());
    std::string message;
    // The rates a row leaves out come from the store as it was read for this run, as the
    // calculator's window and tavrin-cli fill them.
    const auto fillRates = [this](std::vector<double>& values, const std::vector<std::size_t>& missing) {
        SetupRecord rates = rates_;
        // A missing input that has no stored rate keeps the value it came with.
        for (const std::size_t index : missing)
            if (const std::optional<SetupField> rate = StoredRateOf(calculator_.inputs[index].name))
                values[index] = SetupValue(rates, *rate);
        return std::string();
    };
    result_ = RunBatch(calculator_, file_->rows(), outputs, fillRates, options_, message);
    message_ = QString::fromStdString(message);
    // Skipped after a cancel but not after a failed batch, so the step has to look at the result
    // it is given.
    if (finishingStep_ && !cancelled_)
        finishingFailure_ = finishingStep_(result_, totals_);
    changed_ = file_->changedSince();
}
