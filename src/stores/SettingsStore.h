// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include <optional>
#include <string_view>

// The one record of table Setup: the user's rates (percent) and the UIF monthly limit (rand).
struct SetupRecord {
    double PensionCont = 0;
    double EmployerPenCont = 0;
    double EmployeeUIF = 0;
    double EmployerUIF = 0;
    double SkillLevy = 0;
    double ProvCont = 0;
    double EmployerProvCont = 0;
    double UIFLimit = 0;
};

// The record a new settings database starts with: data/Settings.sql inserts the same (a test
// ties the two). The 2010/11 statutory UIF and skills levy rates and UIF limit; no fund rates.
inline constexpr SetupRecord FreshSetupRecord{
    .PensionCont = 0,
    .EmployerPenCont = 0,
    .EmployeeUIF = 1,
    .EmployerUIF = 1,
    .SkillLevy = 1,
    .ProvCont = 0,
    .EmployerProvCont = 0,
    .UIFLimit = 12478,
};

enum class SetupField { PensionCont, EmployerPenCont, EmployeeUIF, EmployerUIF, SkillLevy, ProvCont, EmployerProvCont, UIFLimit };

// Each stored rate beside the calculators' input it fills (the input's name in every
// description and on the command line): the Setup panel shows a rate in that input's field,
// with the caption and limits the window's description gives it.
struct StoredRateInput {
    SetupField field;
    const char* input;
};
inline constexpr StoredRateInput StoredRateInputs[] = {
    {SetupField::PensionCont, "PensionRate"},     {SetupField::EmployerPenCont, "EmployerPensionRate"},
    {SetupField::EmployeeUIF, "EmployeeUifRate"}, {SetupField::EmployerUIF, "EmployerUifRate"},
    {SetupField::UIFLimit, "UifMonthlyLimit"},    {SetupField::SkillLevy, "SkillsLevyRate"},
    {SetupField::ProvCont, "ProvidentRate"},      {SetupField::EmployerProvCont, "EmployerProvidentRate"},
};
// The stored rate that fills the input named `input`, if one does.
std::optional<SetupField> StoredRateOf(std::string_view input);

QString SetupFieldName(SetupField field);
// The largest value a field's Setup panel field takes (the least is 0).
double SetupFieldMaximum(SetupField field);
double& SetupValue(SetupRecord& record, SetupField field);
const QList<SetupField>& AllSetupFields();

// A field of the record that was read but holds nothing the Setup panel could show.
struct SetupFieldFault {
    SetupField field;
    QString stored;   // as stored: empty for an empty field
    QString problem;  // "is empty", "does not hold a number", "holds 5000000, outside 0 to 999999"
};

struct SettingsReadResult {
    SetupRecord record;             // fields that could not be read hold 0
    QString error;                  // empty when every requested field was read
    QList<SetupFieldFault> faults;  // the record was read, and these of its fields were not
    bool ok() const { return error.isEmpty(); }
    // The record was read: only the fields of `faults` are missing from it.
    bool recordRead() const { return ok() || !faults.isEmpty(); }
};

// Each call opens the database, does its work and closes it again.
class SettingsStore {
public:
    explicit SettingsStore(QString path);

    SettingsReadResult read(const QList<SetupField>& fields = AllSetupFields()) const;
    // Sets only the given fields, in the order given. Returns an empty text on success.
    QString write(const QList<QPair<SetupField, double>>& values) const;

private:
    QString path_;
};
