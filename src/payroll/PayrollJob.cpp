// SPDX-License-Identifier: GPL-3.0-or-later
#include "PayrollJob.h"

#include <QPointer>
#include <QThread>

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

PayrollJob::PayrollJob(std::unique_ptr<StaffFile> file, const Calculator& calculator, const SetupRecord& rates, Rows rows,
                       std::vector<BatchOutput*> outputs, Finishing finishing, BatchOptions options, QObject* parent)
    : QObject(parent),
      file_(std::move(file)),
      calculator_(calculator),
      rates_(rates),
      outputs_(std::move(outputs)),
      finishingStep_(std::move(finishing)),
      options_(std::move(options)),
      table_(
          [this, rows = std::move(rows)](std::vector<std::string>&& block) {
              rowsDone_.fetch_add(block.size(), std::memory_order_relaxed);
              auto handed = std::make_shared<std::vector<std::string>>(std::move(block));
              QMetaObject::invokeMethod(
                  this, [rows, handed] { rows(std::move(*handed)); }, Qt::QueuedConnection);
          },
          cancelled_)
{
}

PayrollJob::~PayrollJob()
{
    if (thread_) {
        cancel();
        thread_->wait();
        delete thread_;
    }
}

void PayrollJob::start()
{
    thread_ = QThread::create([this] { run(); });
    connect(thread_, &QThread::finished, this, &PayrollJob::finished);
    thread_->start();
}

int PayrollJob::permille() const
{
    const std::int64_t size = file_->size();
    if (size <= 0)
        return -1;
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
        for (const std::size_t index : missing)
            if (const std::optional<SetupField> rate = StoredRateOf(calculator_.inputs[index].name))
                values[index] = SetupValue(rates, *rate);
        return std::string();
    };
    result_ = RunBatch(calculator_, file_->rows(), outputs, fillRates, options_, message);
    message_ = QString::fromStdString(message);
    if (finishingStep_ && !cancelled_)
        finishingFailure_ = finishingStep_(result_, totals_);
    changed_ = file_->changedSince();
}
