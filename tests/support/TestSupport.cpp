// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestSupport.h"

#include "calculators/CalculatorList.h"
#include "stores/ProgramPaths.h"
#include "widgets/Messages.h"
#include "widgets/NumberField.h"

#include <QCheckBox>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>

// Gives the tests a private data folder, recorded message boxes, and short ways to find, fill and
// click widgets. TempDataFolder copies the program's databases and redirects the program's paths
// and preferences, so it must exist before anything reads them. MessageRecorder answers messages
// in place of the user for as long as it lives. The remaining helpers inspect results: a PDF's
// title, the list of calculators, a label's visibility, or the settings database changed by plain
// SQL.
TempDataFolder::TempDataFolder()
{
    const QString program = QStringLiteral(TAVRIN_PROGRAM_DIR);
    for (const QString& name : QDir(program).entryList({QStringLiteral("*.db")}, QDir::Files)) {
        const QString copy = dir_.filePath(name);
        QFile::copy(QDir(program).filePath(name), copy);
        // A copy takes over its source's permissions, so a read-only program database would
        // otherwise give a copy the tests cannot write to.
        QFile(copy).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    SetProgramPaths(program, dir_.path());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir_.filePath(QStringLiteral("preferences")));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir_.filePath(QStringLiteral("preferences")));
}

TempDataFolder::~TempDataFolder() = default;

// Moves the databases into a longer path with spaces in it and points the program there. The
// preferences stay where the constructor put them.
void TempDataFolder::moveDeeper()
{
    const QString deeper = dir_.filePath(QStringLiteral("A rather long folder of the user's own application data/"
                                                        "Tavrin 2011 settings, kept well apart from the program"));
    // The name holds a slash, so two levels are created. They must exist before the renames, which
    // create no folders.
    QDir().mkpath(deeper);
    for (const QString& name : QDir(dir_.path()).entryList({QStringLiteral("*.db")}, QDir::Files))
        QFile::rename(dir_.filePath(name), QDir(deeper).filePath(name));
    SetProgramPaths(QStringLiteral(TAVRIN_PROGRAM_DIR), deeper);
}

MessageRecorder::MessageRecorder(QMessageBox::StandardButton answer) : answer_(answer)
{
    // The handler keeps a pointer to this recorder, so the destructor has to take it away again.
    Messages::SetHandler([this](QMessageBox::Icon icon, const QString& title, const QString& text, QMessageBox::StandardButtons) {
        messages.append({icon, title, text});
        // The message is recorded before onShow runs, and the answer is returned only afterwards.
        if (onShow)
            onShow(messages.last());
        return answer_;
    });
}

MessageRecorder::~MessageRecorder()
{
    Messages::SetHandler({});
}

bool ShowActive(QWidget& window)
{
    window.show();
    QApplication::setActiveWindow(&window);
    return QTest::qWaitForWindowActive(&window);
}

NumberField* Field(const QWidget& window, const QString& name)
{
    return Child<NumberField>(window, name);
}

QPushButton* Button(const QWidget& window, const QString& name)
{
    return Child<QPushButton>(window, name);
}

QCheckBox* Box(const QWidget& window, const QString& name)
{
    return Child<QCheckBox>(window, name);
}

void TypeInto(QLineEdit* field, const QString& keys)
{
    field->setFocus();
    // Selecting the old text makes the first key replace it instead of adding to it.
    field->selectAll();
    QTest::keyClicks(field, keys);
}

void Type(const QWidget& window, const QString& name, const QString& keys)
{
    TypeInto(Child<QLineEdit>(window, name), keys);
}

void Click(const QWidget& window, const QString& name)
{
    QTest::mouseClick(Child<QAbstractButton>(window, name), Qt::LeftButton);
}

QString PdfTitle(const QString& pdfPath)
{
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdfPath});
    if (!pdfinfo.waitForFinished(30000))
        return {};
    // The multiline option lets ^ and $ match at each line, as the title may stand anywhere in the
    // output. Without a match the result is empty.
    static const QRegularExpression title(QStringLiteral("^Title:\\s*(.*)$"), QRegularExpression::MultilineOption);
    return title.match(QString::fromUtf8(pdfinfo.readAllStandardOutput())).captured(1).trimmed();
}

QStringList CalculatorWindowNames()
{
    QStringList names;
    for (const CalculatorEntry& entry : CalculatorList())
        names.append(QString::fromUtf8(entry.window.data(), static_cast<qsizetype>(entry.window.size())));
    return names;
}

// Returns the first reason found why the label cannot be read in full, or an empty string. The
// text goes straight into a failed comparison, so it is worded for the test log.
QString HiddenLabelProblem(const QWidget& panel, const QWidget& label)
{
    const QRect inPanel(label.mapTo(&panel, QPoint(0, 0)), label.size());
    if (!panel.rect().contains(inPanel))
        return QStringLiteral("the label lies outside the panel");
    if (const QWidget* window = panel.parentWidget(); window && !window->rect().contains(panel.geometry()))
        return QStringLiteral("the panel lies outside its window");
    // This applies to labels whose height depends on their width, such as wrapped text. One 32
    // pixels high that needs 48 is reported as having 32 of the 48.
    if (label.hasHeightForWidth() && label.height() < label.heightForWidth(label.width()))
        return QStringLiteral("the label has %1 of the %2 pixels its text needs").arg(label.height()).arg(label.heightForWidth(label.width()));
    for (const QPushButton* button : panel.findChildren<QPushButton*>())
        if (button->isVisible() && QRect(button->mapTo(&panel, QPoint(0, 0)), button->size()).intersects(inPanel))
            return QStringLiteral("the button %1 covers the label").arg(button->objectName());
    return {};
}

// A window that is not in the list gives an empty name.
QString ListedReportTable(const QString& window)
{
    const CalculatorEntry* entry = FindCalculatorWindow(window.toStdString());
    return entry ? QString::fromUtf8(entry->reportTable.data(), static_cast<qsizetype>(entry->reportTable.size())) : QString();
}

bool ExecOnSettings(const QStringList& statements)
{
    bool done = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("settings by hand"));
        db.setDatabaseName(SettingsDbPath());
        done = db.open();
        // After the first failure the remaining statements are skipped, but those already run keep
        // their effect unless the caller's statements opened a transaction.
        for (const QString& statement : statements)
            done = done && QSqlQuery(db).exec(statement);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("settings by hand"));
    return done;
}
