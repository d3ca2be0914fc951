// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ReportDbFixture.h"
#include "printing/ReportPreview.h"
#include "reports/ReportRecord.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QSqlRecord>
#include <QStringList>

// The report viewers on screen.
inline QList<ReportPreview*> OpenPreviews()
{
    // The widget list also holds hidden windows, so the visibility check leaves out a preview that
    // is closed but not yet deleted.
    QList<ReportPreview*> previews;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* preview = qobject_cast<ReportPreview*>(widget); preview && preview->isVisible())
            previews << preview;
    return previews;
}

// Closes each visible preview, then delivers the pending deferred deletes at once. A window that
// deletes itself on close only posts such an event, and it would otherwise live on until an event
// loop ran.
inline void ClosePreviews()
{
    for (ReportPreview* preview : OpenPreviews())
        preview->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The fields of a table of the report database, in their order.
inline QStringList Columns(const ReportDbFixture& db, const QString& table)
{
    QStringList columns;
    // An unknown table yields an empty record, and so an empty list rather than an error.
    const QSqlRecord record = db.database().record(table);
    for (int i = 0; i < record.count(); ++i)
        columns << record.fieldName(i);
    return columns;
}

inline QStringList FieldNames(const ReportRecord& record)
{
    QStringList names;
    for (const ReportField& field : record)
        names << field.name;
    return names;
}

inline bool HourglassShows()
{
    // The override cursor is null while none is set, so it is tested before its shape is read.
    return QGuiApplication::overrideCursor() && QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor;
}
