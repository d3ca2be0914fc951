#include "ReportConnection.h"

#include <QSqlQuery>
#include <QUrl>
#include <QUuid>

ReportConnection::ReportConnection(const QString& path, Mode mode)
    : name_(QStringLiteral("reports-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
    // A URI with mode=ro or mode=rw makes SQLite refuse a missing file instead of creating it.
    const QString access = mode == Mode::ReadOnly ? QStringLiteral("ro") : QStringLiteral("rw");
    db.setDatabaseName(QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded) + QStringLiteral("?mode=") + access);
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=2000"));
}

ReportConnection::~ReportConnection()
{
    {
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

QString QuotedSqlName(const QString& name)
{
    QString quoted = name;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QString StoredTableName(QSqlDatabase& db, const QString& table)
{
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"));
    query.addBindValue(table);
    if (query.exec() && query.next())
        return query.value(0).toString();
    return {};
}
