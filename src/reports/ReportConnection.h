// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

// A short-lived connection to the report database, removed when the object goes. The file
// is opened as it is: a missing file is an error, never a new empty database.
class ReportConnection {
public:
    enum class Mode { ReadOnly, ReadWrite };
    ReportConnection(const QString& path, Mode mode);
    ~ReportConnection();
    ReportConnection(const ReportConnection&) = delete;
    ReportConnection& operator=(const ReportConnection&) = delete;

    QSqlDatabase database() const;

private:
    QString name_;
};

// "The report database "<path>" could not be used: <what>."
QString ReportDbProblem(const QString& path, const QString& what);

// SQLite's own words for a failure, without the driver's "Unable to fetch row" and the like.
QString DriverText(const QSqlError& error);

// Double quotes an SQL identifier.
QString QuotedSqlName(const QString& name);

// The table's name as stored, found without regard to case. Empty when there is none, with
// the problem in error (a missing table, or the database could not be read).
QString StoredTableName(QSqlDatabase& db, const QString& table, QString& error);
