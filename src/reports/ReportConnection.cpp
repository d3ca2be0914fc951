// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReportConnection.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QUuid>

// The random name lets several connections exist at once, because addDatabase replaces a
// connection that already has the same name. The constructor only configures; the caller opens the
// handle it gets from database().
ReportConnection::ReportConnection(const QString& path, Mode mode)
    : name_(QStringLiteral("reports-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
    // A URI with mode=ro or mode=rw makes SQLite refuse a missing file instead of creating it.
    const QString access = mode == Mode::ReadOnly ? QStringLiteral("ro") : QStringLiteral("rw");
    // Full encoding keeps a character in the path from being read as URI syntax: "a?b.db" becomes
    // "a%3Fb.db", so the only query part is the mode.
    db.setDatabaseName(QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded) + QStringLiteral("?mode=") + access);
    // Without the URI option SQLite would take "?mode=" as part of the file name. The timeout
    // waits up to two seconds for another connection's lock.
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=2000"));
}

ReportConnection::~ReportConnection()
{
    {
        // The handle must be gone before removeDatabase, hence the inner scope. Callers' handles
        // and queries must be gone by then too, so they are declared after the ReportConnection.
        QSqlDatabase db = QSqlDatabase::database(name_, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(name_);
}

QSqlDatabase ReportConnection::database() const
{
    return QSqlDatabase::database(name_, false);
}

QString ReportDbProblem(const QString& path, const QString& what)
{
    return QStringLiteral("The report database \"%1\" could not be used: %2.").arg(path, what);
}

QString DriverText(const QSqlError& error)
{
    const QString text = error.databaseText();
    return text.isEmpty() ? error.text() : text;
}

QString QuotedSqlName(const QString& name)
{
    QString quoted = name;
    // An embedded quote is doubled, so a"b becomes "a""b" and stays one identifier.
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QString StoredTableName(QSqlDatabase& db, const QString& table, QString& error)
{
    QSqlQuery query(db);
    if (!query.prepare(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"))) {
        error = DriverText(query.lastError());
        return {};
    }
    query.addBindValue(table);
    if (!query.exec()) {
        error = DriverText(query.lastError());
        return {};
    }
    if (!query.next()) {
        error = QStringLiteral("it has no table %1").arg(table);
        return {};
    }
    return query.value(0).toString();
}
