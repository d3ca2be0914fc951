// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsStore.h"

#include "taxyear/CalculatorDescription.h"

#include <QFileInfo>
#include <QLocale>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QUuid>

#include <cmath>
#include <utility>

namespace {

// One short-lived connection per call, removed when the call ends.
class Connection {
public:
    // Reads open the file for writing too: a journal left by a writer that died must be rolled
    // back before the rates can be read, and a read-only connection cannot do that. SQLite
    // still opens a write-protected file for reading.
    explicit Connection(const QString& path) : name_(QStringLiteral("settings-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
    {
        // Qt keeps connections in a global list by name, and adding a name twice replaces the
        // first entry; the UUID keeps two live objects apart.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        db.setDatabaseName(path);
        // While another connection holds a lock, SQLite keeps trying for up to 2000 ms before a
        // call fails.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000"));
    }
    ~Connection()
    {
        {
            // The inner block destroys this handle before removeDatabase runs, as Qt requires that
            // no copy is left by then. The false stops the lookup from opening a connection that
            // never opened.
            QSqlDatabase db = QSqlDatabase::database(name_, false);
            if (db.isOpen())
                db.close();
        }
        QSqlDatabase::removeDatabase(name_);
    }
    QSqlDatabase database() const { return QSqlDatabase::database(name_, false); }

private:
    QString name_;
};

QString Problem(const QString& path, const QString& what)
{
    // One arg() call with both texts fills them in a single pass, so a "%2" inside the path stays
    // as it is; chained calls would replace it.
    return QStringLiteral("The settings database \"%1\" could not be used: %2.").arg(path, what);
}

// Must run before the database is opened: SQLite creates a missing file when it opens one for
// writing, and a wrong path would then look like an empty database. An empty text means that the
// path names an existing file.
QString MissingFileProblem(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return Problem(path, QStringLiteral("the file does not exist"));
    if (!info.isFile())
        return Problem(path, QStringLiteral("it is not a file"));
    return {};
}

// SQLite's own words, without the driver's "Unable to fetch row" and the like.
QString DriverText(const QSqlError& error)
{
    const QString text = error.databaseText();
    return text.isEmpty() ? error.text() : text;
}

// The limits of the Setup panel's fields: a value the panel could not hold is not used.
bool InRange(SetupField field, double value)
{
    return value >= 0 && value <= SetupFieldMaximum(field);
}

// A stored number as a person writes it: 5000000, not 5e+06; only the huge in exponent form.
QString NumberText(double number)
{
    // The shortest form has just enough digits to read back as the same double, so 0.1 stays 0.1.
    return QString::number(number, std::abs(number) < 1e15 ? 'f' : 'g', QLocale::FloatingPointShortest);
}

}  // namespace

std::optional<SetupField> StoredRateOf(std::string_view input)
{
    for (const StoredRateInput& rate : StoredRateInputs)
        if (input == rate.input)
            return rate.field;
    return std::nullopt;
}

// The names go into the SQL text as columns of table Setup, where a placeholder cannot stand, so
// each must match its column.
QString SetupFieldName(SetupField field)
{
    switch (field) {
    case SetupField::PensionCont: return QStringLiteral("PensionCont");
    case SetupField::EmployerPenCont: return QStringLiteral("EmployerPenCont");
    case SetupField::EmployeeUIF: return QStringLiteral("EmployeeUIF");
    case SetupField::EmployerUIF: return QStringLiteral("EmployerUIF");
    case SetupField::SkillLevy: return QStringLiteral("SkillLevy");
    case SetupField::ProvCont: return QStringLiteral("ProvCont");
    case SetupField::EmployerProvCont: return QStringLiteral("EmployerProvCont");
    case SetupField::UIFLimit: return QStringLiteral("UIFLimit");
    }
    return {};
}

// Gives a reference into the caller's record, so read() can assign through it; it is valid only as
// long as that record.
double& SetupValue(SetupRecord& record, SetupField field)
{
    switch (field) {
    case SetupField::PensionCont: return record.PensionCont;
    case SetupField::EmployerPenCont: return record.EmployerPenCont;
    case SetupField::EmployeeUIF: return record.EmployeeUIF;
    case SetupField::EmployerUIF: return record.EmployerUIF;
    case SetupField::SkillLevy: return record.SkillLevy;
    case SetupField::ProvCont: return record.ProvCont;
    case SetupField::EmployerProvCont: return record.EmployerProvCont;
    case SetupField::UIFLimit: return record.UIFLimit;
    }
    // Reached only by a value outside the enum: a reference has to refer to something.
    return record.UIFLimit;
}

double SetupFieldMaximum(SetupField field)
{
    return field == SetupField::UIFLimit ? Limits::UifLimitMaximum : Limits::RateMaximum;
}

const QList<SetupField>& AllSetupFields()
{
    static const QList<SetupField> fields{SetupField::PensionCont,      SetupField::EmployerPenCont, SetupField::EmployeeUIF,
                                          SetupField::EmployerUIF,      SetupField::SkillLevy,       SetupField::ProvCont,
                                          SetupField::EmployerProvCont, SetupField::UIFLimit};
    return fields;
}

SettingsStore::SettingsStore(QString path) : path_(std::move(path))
{
}

// Fields that were not asked for stay 0 without a fault, so a caller should use only those it
// requested.
SettingsReadResult SettingsStore::read(const QList<SetupField>& fields) const
{
    SettingsReadResult result;
    if (QString missing = MissingFileProblem(path_); !missing.isEmpty()) {
        result.error = missing;
        return result;
    }
    // Declared before db and query, so it is destroyed after them: the connection is removed once
    // nothing uses it. write() relies on the same order.
    Connection connection(path_);
    QSqlDatabase db = connection.database();
    if (!db.open()) {
        result.error = Problem(path_, DriverText(db.lastError()));
        return result;
    }
    QStringList names;
    for (SetupField field : fields)
        names << SetupFieldName(field);
    QSqlQuery query(db);
    // Takes the record with the lowest rowid, the one write() updates. Columns come back in the
    // order of `fields`, so index i serves both; the list must not be empty, or the SELECT has no
    // columns.
    if (!query.exec(QStringLiteral("SELECT %1 FROM Setup ORDER BY rowid LIMIT 1").arg(names.join(u',')))) {
        result.error = Problem(path_, DriverText(query.lastError()));
        return result;
    }
    if (!query.next()) {
        result.error = Problem(path_, QStringLiteral("table Setup has no record"));
        return result;
    }
    QStringList unreadable;
    for (int i = 0; i < fields.size(); ++i) {
        const QVariant value = query.value(i);
        bool isNumber = false;
        const double number = value.isNull() ? 0.0 : value.toString().trimmed().toDouble(&isNumber);
        SetupFieldFault fault{fields.at(i), value.isNull() ? QString() : value.toString(), {}};
        if (value.isNull()) {
            fault.problem = QStringLiteral("is empty");
        } else if (!isNumber || !std::isfinite(number)) {
            // The finiteness test is needed because the text "inf" or "nan" converts without an
            // error.
            fault.problem = QStringLiteral("does not hold a number");
        } else if (!InRange(fields.at(i), number)) {
            // Replaces the raw text so that fault and message agree: a PensionCont of 150 "holds
            // 150, outside 0 to 100".
            fault.stored = NumberText(number);
            fault.problem = QStringLiteral("holds %1, outside 0 to %2").arg(fault.stored, NumberText(SetupFieldMaximum(fields.at(i))));
        } else {
            SetupValue(result.record, fields.at(i)) = number;
            // A good value skips the fault lines, and a bad one does not end the loop, so one pass
            // reports every bad field and still fills the others.
            continue;
        }
        unreadable << QStringLiteral("field %1 %2").arg(names.at(i), fault.problem);
        result.faults.append(fault);
    }
    // The earlier returns set an error but leave `faults` empty; recordRead() tells the two kinds
    // of failure apart by that.
    if (!unreadable.isEmpty())
        result.error = Problem(path_, unreadable.join(QStringLiteral(", ")));
    return result;
}

QString SettingsStore::write(const QList<QPair<SetupField, double>>& values) const
{
    if (QString missing = MissingFileProblem(path_); !missing.isEmpty())
        return missing;
    Connection connection(path_);
    QSqlDatabase db = connection.database();
    if (!db.open())
        return Problem(path_, DriverText(db.lastError()));
    // Values are bound later in this same order. PensionCont 7.5 with UIFLimit 12478 gives
    // "PensionCont = ?, UIFLimit = ?", then binds 7.5 and 12478.
    QStringList assignments;
    for (const auto& value : values)
        assignments << SetupFieldName(value.first) + QStringLiteral(" = ?");
    QSqlQuery query(db);
    const QString sql = QStringLiteral("UPDATE Setup SET %1 WHERE rowid = (SELECT rowid FROM Setup ORDER BY rowid LIMIT 1)")
                            .arg(assignments.join(QStringLiteral(", ")));
    if (!query.prepare(sql))
        return Problem(path_, DriverText(query.lastError()));
    for (const auto& value : values)
        query.addBindValue(value.second);
    if (!query.exec())
        return Problem(path_, DriverText(query.lastError()));
    // An UPDATE that matches no row still succeeds. On an empty table the subquery yields NULL,
    // which equals no rowid, so the count is the only sign that nothing was stored.
    if (query.numRowsAffected() != 1)
        return Problem(path_, QStringLiteral("table Setup has no record"));
    return {};
}
