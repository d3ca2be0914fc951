// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "batch/BatchEngine.h"

#include <QStringList>

#include <atomic>
#include <functional>
#include <string>
#include <vector>

// A batch's rows for the payroll window's table: each row encoded as PayrollTable keeps it
// (the file's cells as read, the figures as the CSV writes them, the message), handed on in
// the blocks the batch writes, from the batch's writing thread. The batch stops once
// `cancelled` is set.
class TableOutput final : public BatchOutput {
public:
    using Deliver = std::function<void(std::vector<std::string>&& rows)>;
    TableOutput(Deliver deliver, const std::atomic<bool>& cancelled);

    void begin(const BatchColumns& columns) override;
    void encode(const BatchRow& row, std::string& text) const override;
    void write(std::string_view text) override;
    bool good() const override { return !cancelled_.load(std::memory_order_relaxed); }

    // Known once the batch has begun.
    const QStringList& header() const { return header_; }
    int firstFigure() const { return firstFigure_; }
    std::size_t rowsDelivered() const { return delivered_; }

private:
    Deliver deliver_;
    const std::atomic<bool>& cancelled_;
    QStringList header_;
    int firstFigure_ = 0;
    std::size_t width_ = 0;
    std::vector<int> decimals_;
    bool exact_ = false;
    char decimal_ = '.';
    std::size_t delivered_ = 0;
};
