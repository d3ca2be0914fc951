// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "batch/Calculators.h"
#include "stores/SettingsStore.h"

#include <QString>

#include <optional>

// The rates a call leaves out come from the settings store of the data folder, as the windows
// read them. The store is read once, on the first call that needs it.
class SettingsRates {
public:
    explicit SettingsRates(QString settingsPath) : path_(std::move(settingsPath)) {}

    // Fills values[i] for every i in `missing`; returns the store's message when it cannot be read.
    std::string fill(const Calculator& calculator, std::vector<double>& values, const std::vector<std::size_t>& missing);

private:
    QString path_;
    std::optional<SetupRecord> record_;
    std::string error_;
};
