// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsRates.h"

// Fills left-out inputs that have a stored rate from a settings record kept between calls; an
// input without one keeps its value, and a read error returns before a value is changed.
std::string SettingsRates::fill(const Calculator& calculator, std::vector<double>& values, const std::vector<std::size_t>& missing)
{
    if (!record_) {
        SettingsReadResult read = SettingsStore(path_).read(AllSetupFields());
        error_ = read.error.toStdString();
        record_ = read.record;
    }
    if (!error_.empty())
        return error_;
    for (const std::size_t index : missing)
        if (const std::optional<SetupField> rate = StoredRateOf(calculator.inputs[index].name))
            values[index] = SetupValue(*record_, *rate);
    return {};
}
