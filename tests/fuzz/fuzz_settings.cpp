// SPDX-License-Identifier: GPL-3.0-or-later
// A Settings.db as the windows and tavrin-cli open it: the input is the whole file, read for
// every rate and for the pay-period windows' four, then written as a Setup panel's O&K writes.
#include "stores/SettingsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <memory>

namespace {

// libFuzzer ends the process with exit(): the application is left for the system to reclaim,
// as destroying it after Qt's own exit handlers have run crashes.
QCoreApplication* application = nullptr;
std::unique_ptr<QTemporaryDir> folder;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    application = new QCoreApplication(*argc, *argv);
    folder = std::make_unique<QTemporaryDir>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString path = folder->filePath(QStringLiteral("Settings.db"));
    QFile::remove(path + QStringLiteral("-journal"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    file.close();

    const SettingsStore store(path);
    const SettingsReadResult all = store.read();
    store.read({SetupField::EmployeeUIF, SetupField::EmployerUIF, SetupField::SkillLevy, SetupField::UIFLimit});
    SetupRecord record = all.record;
    QList<QPair<SetupField, double>> values;
    for (SetupField field : AllSetupFields())
        values.append({field, SetupValue(record, field)});
    store.write(values);
    store.read();
    return 0;
}
