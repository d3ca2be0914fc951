/*
 * Reads the first row of a table into name and value pairs through a read-only connection. Each
 * step that fails returns early with its message in error and no values, so callers should test
 * error first.
 */
#include "ReportRecordReader.h"

#include "ReportConnection.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

ReportRecordRead ReadReportRecord(const QString& path, const QString& table)
{
    ReportRecordRead read;
    const QFileInfo file(path);
    if (!file.exists() || !file.isFile()) {
        read.error = ReportDbProblem(path, file.exists() ? QStringLiteral("it is not a file") : QStringLiteral("the file does not exist"));
        return read;
    }
    // Declared before the handle and the query so that it is destroyed after them; its destructor
    // removes the connection they use.
    ReportConnection connection(path, ReportConnection::Mode::ReadOnly);
    QSqlDatabase db = connection.database();
    if (!db.open()) {
        read.error = ReportDbProblem(path, db.lastError().text());
        return read;
    }
    QString error;
    const QString storedTable = StoredTableName(db, table, error);
    if (storedTable.isEmpty()) {
        read.error = ReportDbProblem(path, error);
        return read;
    }
    QSqlQuery query(db);
    // Ordering by rowid picks the same row that ReportRecordStore::write updates, should the table
    // hold several.
    if (!query.exec(QStringLiteral("SELECT * FROM %1 ORDER BY rowid LIMIT 1").arg(QuotedSqlName(storedTable)))) {
        read.error = ReportDbProblem(path, query.lastError().text());
        return read;
    }
    if (!query.next()) {
        read.error = ReportDbProblem(path, QStringLiteral("table %1 has no record").arg(storedTable));
        return read;
    }
    const QSqlRecord record = query.record();
    // Values keep the table's column order.
    for (int i = 0; i < record.count(); ++i)
        read.values.append({record.fieldName(i), query.value(i)});
    return read;
}
