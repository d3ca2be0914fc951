// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsRates.h"

#include "stores/SettingsStore.h"

namespace {

// The inputs' names for the fields of the Setup record.
constexpr std::pair<const char*, SetupField> RateNames[] = {
    {"PensionRate", SetupField::PensionCont},
    {"EmployerPensionRate", SetupField::EmployerPenCont},
    {"ProvidentRate", SetupField::ProvCont},
    {"EmployerProvidentRate", SetupField::EmployerProvCont},
    {"EmployeeUifRate", SetupField::EmployeeUIF},
    {"EmployerUifRate", SetupField::EmployerUIF},
    {"SkillsLevyRate", SetupField::SkillLevy},
    {"UifMonthlyLimit", SetupField::UIFLimit},
};

} // namespace

std::string SettingsRates::fill(const Calculator& calculator, std::vector<double>& values, const std::vector<std::size_t>& missing)
{
    if (!rates_) {
        SettingsReadResult read = SettingsStore(path_).read(AllSetupFields());
        error_ = read.error.toStdString();
        rates_.emplace();
        for (const auto& [name, field] : RateNames)
            rates_->emplace_back(name, SetupValue(read.record, field));
    }
    if (!error_.empty())
        return error_;
    for (const std::size_t index : missing) {
        for (const auto& [name, rate] : *rates_)
            if (calculator.inputs[index].name == name)
                values[index] = rate;
    }
    return {};
}
