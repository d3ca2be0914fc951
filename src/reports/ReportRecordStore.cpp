// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReportRecordStore.h"

#include "ReportConnection.h"

#include <QFileInfo>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <utility>

namespace {

// Turns a record into one UPDATE of the lowest-rowid row of a table in an SQLite file. write()
// checks the file, the connection, the table's stored name and then its columns, and returns a
// message at the first failure, before a transaction begins. The helpers supply its parts: the
// reason a file is refused, a map from lower-case to stored column names, and values in a form the
// driver binds.
QString FileProblem(const QFileInfo& file)
{
    if (!file.exists())
        return QStringLiteral("the file does not exist");
    if (!file.isFile())
        return QStringLiteral("it is not a file");
    // A file whose owner may not write it is read-only by intent, even to the superuser.
    if (!file.isWritable() || !file.permission(QFileDevice::WriteOwner))
        return QStringLiteral("the file is read-only");
    return {};
}

// The table's field names, keyed by their lower-case form.
QHash<QString, QString> FieldNames(QSqlDatabase& db, const QString& table, QString& error)
{
    QHash<QString, QString> names;
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA table_info(%1)").arg(QuotedSqlName(table)))) {
        error = DriverText(query.lastError());
        return names;
    }
    while (query.next()) {
        // Column 1 of a table_info row is the field's name; column 0 is its position.
        const QString name = query.value(1).toString();
        names.insert(name.toLower(), name);
    }
    return names;
}

// The SQLite driver binds only its own integer types as numbers, and a null text as NULL: a
// text field of a record is a text, empty when blank.
QVariant Bindable(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::QString: return value.toString().isNull() ? QVariant(QStringLiteral("")) : value;
    // The 16-bit 0 of a blanked amount goes in as the int 0; left as a short, it would be bound as
    // the text "0".
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar: return value.toInt();
    default: return value;
    }
}

}  // namespace

ReportRecordStore::ReportRecordStore(QString path) : path_(std::move(path))
{
}

QString ReportRecordStore::write(const QString& table, const ReportRecord& record) const
{
    if (QString problem = FileProblem(QFileInfo(path_)); !problem.isEmpty())
        return ReportDbProblem(path_, problem);

    // Declared before db and query, so it is destroyed after them: Qt wants no handle in use when
    // a connection is removed.
    ReportConnection connection(path_, ReportConnection::Mode::ReadWrite);
    QSqlDatabase db = connection.database();
    if (!db.open())
        return ReportDbProblem(path_, DriverText(db.lastError()));

    QString error;
    const QString storedTable = StoredTableName(db, table, error);
    if (storedTable.isEmpty())
        return ReportDbProblem(path_, error);

    const QHash<QString, QString> fields = FieldNames(db, storedTable, error);
    if (!error.isEmpty())
        return ReportDbProblem(path_, error);
    QStringList assignments;
    // Gathered over the whole record, so that one message names every unknown field.
    QStringList missing;
    for (const ReportField& field : record) {
        const auto found = fields.constFind(field.name.toLower());
        if (found == fields.constEnd())
            missing << field.name;
        else
            assignments << QuotedSqlName(found.value()) + QStringLiteral(" = ?");
    }
    if (!missing.isEmpty())
        return ReportDbProblem(path_, QStringLiteral("table %1 has no field %2").arg(storedTable, missing.join(QStringLiteral(", "))));

    if (!db.transaction())
        return ReportDbProblem(path_, DriverText(db.lastError()));
    QSqlQuery query(db);
    // One statement sets every field; where a name comes twice, the later value wins.
    const QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE rowid = (SELECT rowid FROM %1 ORDER BY rowid LIMIT 1)")
                            .arg(QuotedSqlName(storedTable), assignments.join(QStringLiteral(", ")));
    QString problem;
    // With no fields the UPDATE would have an empty SET list, which is a syntax error, so only the
    // row's presence is tested.
    if (record.isEmpty()) {
        if (!query.exec(QStringLiteral("SELECT 1 FROM %1 LIMIT 1").arg(QuotedSqlName(storedTable))))
            problem = DriverText(query.lastError());
        else if (!query.next())
            problem = QStringLiteral("table %1 has no record").arg(storedTable);
    } else if (!query.prepare(sql)) {
        problem = DriverText(query.lastError());
    } else {
        // The placeholders are positional: this loop must follow the same order as the one that
        // built the assignments.
        for (const ReportField& field : record)
            query.addBindValue(Bindable(field.value));
        // On an empty table the inner SELECT yields NULL, which matches no rowid; the statement
        // still succeeds, so the row count has to be tested.
        if (!query.exec())
            problem = DriverText(query.lastError());
        else if (query.numRowsAffected() != 1)
            problem = QStringLiteral("table %1 has no record").arg(storedTable);
    }
    // Ends the statement first, as one still active can hinder the commit or rollback.
    query.finish();
    if (problem.isEmpty() && !db.commit())
        problem = DriverText(db.lastError());
    if (!problem.isEmpty()) {
        // Also reached after a failed commit, which can leave the transaction open.
        db.rollback();
        return ReportDbProblem(path_, problem);
    }
    return {};
}
