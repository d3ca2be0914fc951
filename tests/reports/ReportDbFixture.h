// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

// Straight SQL on a report database file, outside the program's store.
class ReportDbFixture {
public:
    // The connection is named after the path, which keeps it apart from the default connection.
    // Two fixtures alive on one path would share the name, and the second would replace the
    // first's connection.
    explicit ReportDbFixture(const QString& path) : name_(QStringLiteral("fixture-") + path)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        db.setDatabaseName(path);
        db.open();
    }
    ~ReportDbFixture()
    {
        {
            // The false keeps a closed connection from being reopened. The inner block ends the
            // life of this handle before removeDatabase, which must not run while a handle to the
            // connection exists.
            QSqlDatabase db = QSqlDatabase::database(name_, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(name_);
    }
    // A copy would carry the same name, and its destructor would remove the connection the
    // original still uses.
    ReportDbFixture(const ReportDbFixture&) = delete;
    ReportDbFixture& operator=(const ReportDbFixture&) = delete;

    QSqlDatabase database() const { return QSqlDatabase::database(name_, false); }

    bool exec(const QString& sql) const
    {
        QSqlQuery query(database());
        return query.exec(sql);
    }

    // The value of a field of the table's first record (an invalid value when unreadable).
    QVariant field(const QString& table, const QString& field) const
    {
        QSqlQuery query(database());
        if (!query.exec(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid LIMIT 1").arg(field, table)) || !query.next())
            return {};
        return query.value(0);
    }

    // Returns -1 when the query fails, so a missing table differs from an empty one, which gives
    // 0.
    int recordCount(const QString& table) const
    {
        QSqlQuery query(database());
        if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)) || !query.next())
            return -1;
        return query.value(0).toInt();
    }

private:
    QString name_;
};
