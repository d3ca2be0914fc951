// SPDX-License-Identifier: GPL-3.0-or-later
// The payroll run window inside the main window: a staff file in, every employee's figures and
// the month's totals exactly as tavrin-cli gives them for the same file, the results saved as
// tavrin-cli saves them, a long run that leaves the window responsive and can be cancelled, and
// the files it cannot read said so without losing what is shown.

#include "payroll/PayrollRunWindow.h"
#include "payroll/PayrollTable.h"
#include "printing/ReportPreview.h"
#include "shell/CalculatorRegistry.h"
#include "shell/HelpViewer.h"
#include "shell/MainWindow.h"
#include "support/TestSupport.h"
#include "widgets/NumberField.h"
#include "widgets/OpenFileDialog.h"
#include "widgets/SaveFileDialog.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFormLayout>
#include <QHeaderView>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QProcess>
#include <QSet>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <optional>

namespace {

// The cells of a CSV as spreadsheets write it: quoted cells, doubled quotes.
QList<QStringList> ReadCsv(const QString& text, QChar separator = u',')
{
    // Walks the text one character at a time, with a single flag telling whether it is inside
    // quotes. Inside them a separator or a line break is ordinary cell text; outside them it ends
    // the cell or the record. The line a,"b,""c""" gives the two cells a and b,"c".
    QList<QStringList> records;
    QStringList record;
    QString cell;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            // A quote inside quotes is either half of a doubled pair or the closing one, so the
            // next character decides. The pair adds one quote and the extra step of i skips its
            // second half; without that step the second half would be taken as the closing quote.
            // The length test comes first because a closing quote may be the last character.
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
                cell += u'"';
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                cell += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == separator) {
            record << cell;
            cell.clear();
        } else if (c == u'\n') {
            // A carriage return outside quotes is dropped further down, so lines ending in CR LF
            // and in LF give the same records. An empty line becomes a record of one empty cell.
            record << cell;
            records << record;
            record.clear();
            cell.clear();
        } else if (c != u'\r') {
            cell += c;
        }
    }
    // The last line may lack its line feed, and its cells are added here. After text that does end
    // in a line feed both are empty, so no extra record appears at the end.
    if (!cell.isEmpty() || !record.isEmpty())
        records << (record << cell);
    return records;
}

// What one run of the command line tool left behind. A status of -1 means that it did not exit
// normally, which keeps a crash apart from the exit codes 0 and 1 the tests expect.
struct CliRun {
    int status = -1;
    QString output;
    QString errors;
};

// Blocks until the tool has ended, so its output and the files it writes can be read as soon as
// this returns. A tool that cannot be started, or that needs more than two minutes, aborts the
// whole test program instead of failing one test.
CliRun RunCli(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral(TAVRIN_CLI), arguments);
    if (!process.waitForFinished(120000))
        qFatal("tavrin-cli did not finish");
    // The exit code means something after a normal exit alone, so the kind of exit is looked at
    // first. Both streams are read as UTF-8.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// A workbook as tests/cli/read_workbook.py reads it with openpyxl.
QJsonDocument ReadWorkbook(const QString& path)
{
    // Giving the workbook as JSON lets two of them be compared by what the script reports rather
    // than byte by byte. A script that fails stops the test program, so a caller does not end up
    // comparing two empty documents.
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(TAVRIN_SOURCE_DIR "/tests/cli/read_workbook.py"), path});
    if (!python.waitForFinished(60000) || python.exitCode() != 0)
        qFatal("read_workbook.py failed: %s", python.readAllStandardError().constData());
    return QJsonDocument::fromJson(python.readAllStandardOutput());
}

// Replaces whatever the file held, and is true if it could be opened and took every byte. The file
// is closed on return, so a window or tool that reads it next finds the full contents.
bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A file that cannot be opened and an empty one both give an empty array; a caller that must tell
// them apart has to check for itself.
QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The example staff list, with one employee's salary a value no field takes.
QByteArray StaffWithARefusedRow()
{
    // The replacement depends on the exact text of the example's third employee. If that line is
    // edited in the example, nothing is replaced, no row fails and the tests that count on a
    // refused row stop passing. That employee is row 3 in the expected lists and index 2 in the
    // table.
    QByteArray staff = ReadBytes(QStringLiteral(TAVRIN_SOURCE_DIR "/examples/staff.csv"));
    staff.replace("E003,Lerato Mokoena,23,6200,", "E003,Lerato Mokoena,23,62x0,");
    return staff;
}

// The example workbook, with one employee's salary a text no field takes, saved by openpyxl.
bool MakeWorkbookWithARefusedRow(const QString& path)
{
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"),
                                                      QStringLiteral("import openpyxl, sys; book = openpyxl.load_workbook(sys.argv[1]); "
                                                                     "book.worksheets[0]['D4'] = '62x0'; book.save(sys.argv[2])"),
                                                      QStringLiteral(TAVRIN_SOURCE_DIR "/examples/staff.xlsx"), path});
    return python.waitForFinished(60000) && python.exitStatus() == QProcess::NormalExit && python.exitCode() == 0;
}

// A staff list of `rows` monthly employees.
QByteArray ManyEmployees(int rows)
{
    // Every value follows from the row number, so each call with the same count gives the same
    // bytes. Row 1 is E1, aged 21, with a salary of 3037 and medical aid of 450. Ages stay within
    // 20 to 64, salaries within 3000 to 92999, and medical aid goes round 450, 900 and 0.
    QByteArray staff = "EmployeeNo,Name,Age,Salary,MedicalAid\n";
    // With six-digit row numbers a line takes at most 37 bytes, so 40 a row holds the largest
    // lists used here without the buffer having to grow.
    staff.reserve(rows * 40);
    for (int row = 1; row <= rows; ++row)
        staff += "E" + QByteArray::number(row) + ",Employee " + QByteArray::number(row) + "," + QByteArray::number(20 + row % 45) + ","
                 + QByteArray::number(3000 + (row * 37) % 90000) + "," + QByteArray::number(row % 3 * 450) + "\n";
    return staff;
}

// The label in the totals panel for each item, in order: "item=value".
QStringList ShownTotals(const QWidget& window)
{
    // The value labels are numbered from 1 without a gap, and the first number not found ends the
    // list. The item's name is taken from the label's accessible name, so comparing the result
    // also checks what a screen reader is told.
    QStringList shown;
    for (int number = 1;; ++number) {
        auto* value = window.findChild<QLabel*>(QStringLiteral("lblTotal%1").arg(number));
        if (!value)
            return shown;
        shown << value->accessibleName() + u'=' + value->text();
    }
}

}  // namespace

// Each test, and each data row of one, gets a fresh main window with the payroll window already
// open. The usual course is to write a staff file, choose() a calculator and that file, wait with
// finished(), and then look at the table, the totals and the recorded messages. File dialogs are
// answered by handlers set for the length of one click, so no test waits for a user.
class PayrollRunWindowTest : public QObject {
    Q_OBJECT

    std::optional<TempDataFolder> folder_;
    // Holds the messages shown since init() or the last clear(), with their icon, title and text.
    // Tests check that it is empty after a good run and that it holds exactly one entry after a
    // failure.
    std::optional<MessageRecorder> messages_;
    std::unique_ptr<MainWindow> main_;
    std::unique_ptr<QTemporaryDir> files_;
    // Not owned here: the widget sits in a subwindow of main_ and goes when that is closed or
    // main_ is destroyed. A test that closes it must fetch it again before using the pointer.
    PayrollRunWindow* window_ = nullptr;

    // Files the tests save or have the tool write go in this folder too, not just staff files; it
    // is new for each test, so a leftover cannot pass for a result.
    QString staffPath(const QString& name) const { return files_->filePath(name); }

    // Triggering the action runs its slot before the call returns, so the active subwindow can be
    // read at once. The result is null if no subwindow is active or if another kind of window is
    // in front.
    PayrollRunWindow* openFromMenu()
    {
        main_->findChild<QAction*>(QStringLiteral("mnuPayrollRun"))->trigger();
        QMdiSubWindow* active = main_->mdiArea()->activeSubWindow();
        return active ? qobject_cast<PayrollRunWindow*>(active->widget()) : nullptr;
    }

    // Starts a run and returns without waiting for it to end; follow it with finished() before
    // reading results. Tests that act in the middle of a run skip that wait and check running()
    // first.
    void choose(const QString& calculator, const QString& file)
    {
        auto* box = Child<QComboBox>(*window_, QStringLiteral("cboCalculator"));
        // A caption that is not in the list gives index -1, which leaves the box without a current
        // text, so the check below fails and prints the caption that was asked for.
        box->setCurrentIndex(box->findText(calculator));
        QVERIFY2(box->currentText() == calculator, qPrintable(calculator));
        // The handler answers in place of the open dialog. It has to be set before the click,
        // because the click asks for the file at once, and the previous one is put back so that a
        // later click does not get this path again.
        const OpenFileDialog::Handler previous = OpenFileDialog::SetHandler(
            [file](const QString&, const QString&, const QStringList&) { return file; });
        Click(*window_, QStringLiteral("cmdOpen"));  // opening a file runs it
        OpenFileDialog::SetHandler(previous);
    }

    // Waits for the run to end (bounded).
    [[nodiscard]] bool finished(int milliseconds = 120000)
    {
        // Waiting with qWait keeps the event loop turning, which a run needs to hand its rows to
        // the window. If nothing is running the answer is true at once, so the checks that follow
        // must show that a run really took place. False means that the time ran out first.
        QElapsedTimer waited;
        waited.start();
        while (window_->running() && waited.elapsed() < milliseconds)
            QTest::qWait(5);
        return !window_->running();
    }

    // The table as shown: header, then every row's cells.
    QList<QStringList> shownTable() const
    {
        // Reads the window's table rather than the grid, so the failed-only filter and the scroll
        // position play no part. With the header as the first entry the list has the same form as
        // ReadCsv gives for the tool's output.
        const PayrollTable& table = window_->table();
        QList<QStringList> shown{table.header()};
        for (int row = 0; row < table.rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < table.columnCount(); ++column)
                cells << table.cell(row, column);
            shown << cells;
        }
        return shown;
    }

private slots:
    // The order matters: the data folder and the message recorder are in place before a main
    // window exists, and the calculators are registered before a menu entry is used. The window is
    // shown and active because later tests send it key presses and clicks.
    void init()
    {
        folder_.emplace();
        messages_.emplace();
        files_ = std::make_unique<QTemporaryDir>();
        main_ = std::make_unique<MainWindow>();
        RegisterCalculators(*main_);
        main_->resize(1200, 800);
        QVERIFY(ShowActive(*main_));
        window_ = openFromMenu();
        QVERIFY(window_);
    }

    // The main window goes first and takes the payroll window with it, so the staff files and the
    // data folder are removed only after the windows that use them are gone. The rest follows in
    // the reverse order of init().
    void cleanup()
    {
        main_.reset();
        files_.reset();
        messages_.reset();
        folder_.reset();
    }

    void theMenuOpensOneWindowInView()
    {
        QCOMPARE(main_->findChild<QAction*>(QStringLiteral("mnuPayrollRun"))->text(), QStringLiteral("Payroll &Run..."));
        QCOMPARE(window_->objectName(), QStringLiteral("frmPayrollRun"));
        QCOMPARE(window_->windowTitle(), QStringLiteral("Payroll Run"));
        // With the monthly window in front, the second trigger has to bring the payroll window
        // forward again; otherwise openFromMenu() would find the wrong window active and return
        // null.
        main_->findChild<QAction*>(QStringLiteral("mnuMonthly"))->trigger();  // another window in front
        QCOMPARE(openFromMenu(), window_);
        // Counts the visible payroll subwindows, each true condition adding 1. The pointer
        // comparison above shows that the same window came back, and this shows that no second one
        // was opened beside it.
        int payrollWindows = 0;
        for (QMdiSubWindow* sub : main_->mdiArea()->subWindowList())
            payrollWindows += sub->widget() && sub->widget()->objectName() == QLatin1String("frmPayrollRun") && !sub->isHidden();
        QCOMPARE(payrollWindows, 1);
        // A subwindow's geometry is given in the coordinates of the area's viewport, so it can be
        // compared with the viewport's rectangle directly. The whole frame must fit in it, not
        // just a corner.
        auto* frame = qobject_cast<QMdiSubWindow*>(window_->parentWidget());
        QVERIFY(main_->mdiArea()->viewport()->rect().contains(frame->geometry()));
    }

    void f1OpensItsHelpTopic()
    {
        // Checks the help file in the program folder itself: the topic's anchor, and a link to it.
        // A viewer sent to an anchor that is not in the file could still report the right address,
        // so the address alone would prove too little.
        const QString helpFile = QDir(QStringLiteral(TAVRIN_PROGRAM_DIR)).filePath(QStringLiteral("tavrin2011.html"));
        const QString help = QString::fromUtf8(ReadBytes(helpFile));
        QVERIFY(help.contains(QStringLiteral("<a name=\"frmPayrollRun\"></a>")));
        QVERIFY(help.contains(QStringLiteral("<a href=\"#frmPayrollRun\">")));  // in the contents
        main_->setHelpFilePath(helpFile);
        // The key goes to a control inside the window rather than to the window, since that is
        // where the focus is when a user presses F1.
        QTest::keyClick(Child(*window_, QStringLiteral("cboCalculator")), Qt::Key_F1);
        // The viewer is a window of its own, not a child of the payroll window, so it is looked
        // for among the visible top-level widgets.
        HelpViewer* shown = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* viewer = qobject_cast<HelpViewer*>(widget); viewer && viewer->isVisible())
                shown = viewer;
        QVERIFY(shown);
        QVERIFY2(shown->source().endsWith(QStringLiteral("#frmPayrollRun")), qPrintable(shown->source()));
        QVERIFY(messages_->messages.isEmpty());
        shown->close();
    }

    // Enter on a row opens its case, as a double click does; Enter elsewhere calculates.
    void enterOpensTheRowOrCalculates()
    {
        // The first run has a refused row on purpose. The same path is then rewritten with a good
        // salary, so the row can stop failing only if Enter really reads and calculates the file
        // again.
        const QString path = staffPath(QStringLiteral("staff.csv"));
        QVERIFY(WriteFile(path, StaffWithARefusedRow()));
        choose(QStringLiteral("TaxCalcs - Monthly"), path);
        QVERIFY(finished());
        QVERIFY(WriteFile(path, ReadBytes(QStringLiteral(TAVRIN_SOURCE_DIR "/examples/staff.csv"))));  // the salary mended
        QTest::keyClick(Child(*window_, QStringLiteral("cboCalculator")), Qt::Key_Return);
        QVERIFY(finished());
        QVERIFY(!window_->table().failed(2));
        auto* view = Child<QTableView>(*window_, QStringLiteral("grdResults"));
        view->setFocus();
        // The filter is off, so row 3 of the grid is row 3 of the table, the fourth employee.
        // Enter acts on the current row, which is why the grid gets both the focus and a current
        // index before the key is sent.
        view->setCurrentIndex(view->model()->index(3, 0));
        QTest::keyClick(view, Qt::Key_Return);
        QWidget* monthly = main_->findCalculator(QStringLiteral("frmMonthly"));
        QVERIFY(monthly);
        QCOMPARE(Field(*monthly, QStringLiteral("silgEdit10"))->value(), 24000.0);  // Johan Botha's salary
    }

    // Each access key of the window is its own, and Alt+F still opens the File menu.
    void accessKeysAreDistinct()
    {
        // keyOf gives the letter after the first ampersand in lower case, or nothing if there is
        // none or it ends the caption: "Payroll &Run..." gives r. Lower case matters because
        // access keys do not tell P from p.
        QStringList keys;
        auto keyOf = [](const QString& caption) {
            const qsizetype at = caption.indexOf(u'&');
            return at >= 0 && at + 1 < caption.size() ? caption.mid(at + 1, 1).toLower() : QString();
        };
        for (QAbstractButton* button : window_->findChildren<QAbstractButton*>())
            if (const QString key = keyOf(button->text()); !key.isEmpty())
                keys << key;
        for (QLabel* label : window_->findChildren<QLabel*>())
            if (const QString key = keyOf(label->text()); !key.isEmpty())
                keys << key;
        // The lower bound keeps the test from passing on an empty list, should the captions lose
        // their ampersands. A set drops repeats, so equal sizes mean that no letter occurs twice.
        QVERIFY(keys.size() >= 8);
        QCOMPARE(QSet<QString>(keys.begin(), keys.end()).size(), keys.size());
        QVERIFY(!keys.contains(QStringLiteral("f")) && !keys.contains(QStringLiteral("h")));
    }

    // Each row pairs the caption chosen in the window with the name the tool knows that calculator
    // by. Failed rows are numbered from 1, without the header. An empty workbook name means that
    // the staff bytes are written out as staff.csv.
    void figuresAndTotalsAsTavrinCli_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("calculator");
        QTest::addColumn<QByteArray>("staff");
        QTest::addColumn<QStringList>("failedRows");
        QTest::addColumn<QString>("workbook");  // the staff file is this workbook, not the CSV
        QTest::newRow("workbook, one salary refused") << "TaxCalcs - Monthly"
                                                      << "monthly" << QByteArray() << QStringList{"3"} << "staff.xlsx";
        QTest::newRow("OpenDocument spreadsheet, annual") << "TaxCalcs - Annual"
                                                          << "annual" << QByteArray() << QStringList{} << "staff.ods";
        QTest::newRow("monthly, one salary refused") << "TaxCalcs - Monthly"
                                                     << "monthly" << StaffWithARefusedRow() << QStringList{"3"} << "";
        QTest::newRow("annual, every row calculated")
            << "TaxCalcs - Annual"
            << "annual" << ReadBytes(QStringLiteral(TAVRIN_SOURCE_DIR "/examples/staff.csv")) << QStringList{} << "";
        // With semicolons between cells the comma is free to be a decimal mark. The row with the
        // salary 12345 is calculated and the one with 12345,67 is expected to fail, so row 2 is
        // listed. There is no Name column either, which tries the shorter list of kept columns.
        QTest::newRow("monthly, decimal commas")
            << "TaxCalcs - Monthly"
            << "monthly" << QByteArray("EmployeeNo;Age;Salary;MedicalAid\nA1;40;12345;800\nA2;30;12345,67;0\n") << QStringList{"2"} << "";
    }
    // Runs the same file through the window and through the tool and compares them in turn: the
    // table, the failed rows, the totals panel, and finally the grid with its filter on.
    void figuresAndTotalsAsTavrinCli()
    {
        QFETCH(QString, caption);
        QFETCH(QString, calculator);
        QFETCH(QByteArray, staff);
        QFETCH(QStringList, failedRows);
        QFETCH(QString, workbook);
        const QString path = staffPath(workbook.isEmpty() ? QStringLiteral("staff.csv") : workbook);
        if (workbook.endsWith(QLatin1String(".xlsx")))
            QVERIFY(MakeWorkbookWithARefusedRow(path));
        else if (!workbook.isEmpty())
            QVERIFY(QFile::copy(QStringLiteral(TAVRIN_SOURCE_DIR "/examples/") + workbook, path));
        else
            QVERIFY(WriteFile(path, staff));
        // From here on staff serves just to give the column names and the separator, and a
        // spreadsheet has no text to take them from. The example CSV stands in for it; its first
        // 200 bytes are enough for a header.
        if (workbook.endsWith(QLatin1String(".ods")))  // its header, as the CSV's
            staff = ReadBytes(QStringLiteral(TAVRIN_SOURCE_DIR "/examples/staff.csv"));
        else if (!workbook.isEmpty())
            staff = ReadBytes(QStringLiteral(TAVRIN_SOURCE_DIR "/examples/staff.csv")).left(200);
        choose(caption, path);
        QVERIFY2(messages_->messages.isEmpty(), qPrintable(messages_->lastText()));
        QVERIFY(finished());

        const QString totalsPath = staffPath(QStringLiteral("totals.csv"));
        const QStringList header = QString::fromUtf8(staff.left(staff.indexOf('\n'))).split(staff.contains(';') ? u';' : u',');
        // The tool is asked to keep the columns that name an employee, but only those the file
        // has: the semicolon file gives EmployeeNo alone, the example list EmployeeNo,Name.
        QStringList kept;
        for (const QString& name : header)
            if (name == QLatin1String("EmployeeNo") || name == QLatin1String("Name"))
                kept << name;
        // The tool is given the window's own data folder, so both calculate with the same
        // settings. It ends with status 1 when a row has failed, even though the other rows were
        // calculated.
        const CliRun cli = RunCli({calculator, "--batch", path, "--keep", kept.join(u','), "--totals", totalsPath, "--data-dir", folder_->path()});
        QCOMPARE(cli.status, failedRows.isEmpty() ? 0 : 1);
        // The tool writes the file's own convention.
        const QList<QStringList> expected = ReadCsv(cli.output, staff.contains(';') ? u';' : u',');
        QCOMPARE(shownTable(), expected);

        const PayrollTable& table = window_->table();
        // The failed rows are collected from the table's own role, not from the error text, and
        // counted from 1 to match the expected list. Each must also have a background colour, so
        // that it stands out in the grid.
        QStringList failed;
        for (int row = 0; row < table.rowCount(); ++row)
            if (table.data(table.index(row, 0), PayrollTable::FailedRole).toBool())
                failed << QString::number(row + 1);
        QCOMPARE(failed, failedRows);
        for (const QString& row : failedRows)
            QVERIFY(table.data(table.index(row.toInt() - 1, 0), Qt::BackgroundRole).isValid());

        // The panel shows the counts and the month's return, as the totals file has them.
        QStringList totals;
        // The totals file may hold other lines first, so lines are skipped until the one that
        // begins with Rows calculated; from then on each line of exactly two cells is taken. A
        // line Rows calculated,11 becomes Rows calculated=11, the form ShownTotals() gives.
        bool shown = false;
        const char separator = staff.contains(';') ? ';' : ',';
        for (const QByteArray& line : ReadBytes(totalsPath).split('\n')) {
            const QList<QByteArray> cells = line.split(separator);
            shown = shown || cells.value(0) == "Rows calculated";
            if (shown && cells.size() == 2)
                totals << QString::fromUtf8(cells[0] + '=' + cells[1]).remove(u'"');
        }
        // Without this, two empty lists would compare as equal if the heading line were not found.
        QVERIFY(totals.size() >= 2);
        QCOMPARE(ShownTotals(*window_), totals);

        // Only the failed rows, when asked.
        auto* view = Child<QTableView>(*window_, QStringLiteral("grdResults"));
        // The filter narrows the grid's model but must leave the row numbers alone: with employee
        // 3 as the one failure, the first line shown is headed 3, not 1. Where no row failed the
        // grid is empty.
        Box(*window_, QStringLiteral("chkFailedOnly"))->click();
        QCOMPARE(view->model()->rowCount(), failedRows.size());
        for (int row = 0; row < failedRows.size(); ++row)
            QCOMPARE(view->model()->headerData(row, Qt::Vertical).toString(), failedRows[row]);
    }

    // Each row pairs a filter of the save dialog with the tool's option for the same format.
    // --xlsx also needs a file name, which the test adds, while the CSV formats are taken from the
    // tool's standard output.
    void savesWhatTavrinCliWrites_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("cliOptions");
        QTest::newRow("workbook with its totals") << "Workbook (*.xlsx)"
                                                  << "results.xlsx" << QStringList{"--xlsx"};
        QTest::newRow("CSV") << "CSV (*.csv)"
                             << "results.csv" << QStringList{};
        QTest::newRow("CSV with decimal commas, no ending typed") << "CSV with decimal commas (*.csv)"
                                                                  << "results" << QStringList{"--decimal-comma"};
    }
    void savesWhatTavrinCliWrites()
    {
        QFETCH(QString, filter);
        QFETCH(QString, name);
        QFETCH(QStringList, cliOptions);
        const QString path = staffPath(QStringLiteral("staff.csv"));
        QVERIFY(WriteFile(path, StaffWithARefusedRow()));
        choose(QStringLiteral("TaxCalcs - Monthly"), path);
        QVERIFY(finished());
        const QString target = staffPath(name);
        QStringList offered;
        // Answers the save dialog and notes the filters it was offered. The check after the click
        // makes sure that the filter in the answer was one a user could have picked.
        const SaveFileDialog::Handler previous = SaveFileDialog::SetHandler([&](const QString&, const QString&, const QStringList& filters) {
            offered = filters;
            return SaveFileDialog::Answer{target, filter};
        });
        Click(*window_, QStringLiteral("cmdSave"));
        SaveFileDialog::SetHandler(previous);
        QVERIFY(offered.contains(filter));
        // Saving counts as a run of its own, so the file is complete only after this second wait.
        QVERIFY(finished());
        QVERIFY2(messages_->messages.isEmpty(), qPrintable(messages_->lastText()));

        // A name typed without an ending gets one from the format: results becomes results.csv.
        // The expected file takes its ending from the name really written.
        const QString written = name.contains(u'.') ? target : target + QStringLiteral(".csv");
        const QString expected = staffPath(QStringLiteral("expected.") + QFileInfo(written).suffix());
        QStringList arguments{"monthly", "--batch", path, "--keep", "EmployeeNo,Name", "--data-dir", folder_->path()};
        if (cliOptions == QStringList{"--xlsx"}) {
            arguments << "--xlsx" << expected;
            // Status 1 is the right answer here, not a failure of the tool: the staff list has a
            // refused row, and the workbook is written all the same.
            QCOMPARE(RunCli(arguments).status, 1);
            const QJsonDocument saved = ReadWorkbook(written);
            QCOMPARE(saved, ReadWorkbook(expected));
            // The two workbooks being equal would not show that the totals are there, as both
            // could lack them. The quotes make this look for a text that is exactly Totals.
            QVERIFY(saved.toJson().contains("\"Totals\""));
        } else {
            const CliRun cli = RunCli(arguments + cliOptions);
            QCOMPARE(ReadBytes(written), cli.output.toUtf8());
        }
    }

    // The target is the settings database in the data folder, which the calculations depend on.
    // The save must end in one critical message and leave every byte of it as it was, so its
    // contents are read before and after.
    void aTargetTheRuleRefusesIsSaid()
    {
        const QString path = staffPath(QStringLiteral("staff.csv"));
        QVERIFY(WriteFile(path, StaffWithARefusedRow()));
        choose(QStringLiteral("TaxCalcs - Monthly"), path);
        QVERIFY(finished());
        const QString database = QDir(folder_->path()).filePath(QStringLiteral("Settings.db"));
        const QByteArray before = ReadBytes(database);
        const SaveFileDialog::Handler previous = SaveFileDialog::SetHandler([&](const QString&, const QString&, const QStringList& filters) {
            return SaveFileDialog::Answer{database, filters[1]};
        });
        Click(*window_, QStringLiteral("cmdSave"));
        SaveFileDialog::SetHandler(previous);
        QVERIFY(finished());
        QCOMPARE(messages_->messages.size(), 1);
        QCOMPARE(messages_->messages[0].icon, QMessageBox::Critical);
        QVERIFY2(messages_->lastText().contains(QStringLiteral("could not be written")), qPrintable(messages_->lastText()));
        QCOMPARE(ReadBytes(database), before);
    }

    void thePackHasEveryPrintoutAndTheTotals_data()
    {
        QTest::addColumn<bool>("afrikaans");
        QTest::addColumn<bool>("working");
        QTest::newRow("English") << false << false;
        QTest::newRow("Afrikaans, with the working") << true << true;
    }
    // Prints a whole run and reads the result back from the preview's document. Language and
    // working are set after the run, so they apply to the printing and do not call for a new
    // calculation.
    void thePackHasEveryPrintoutAndTheTotals()
    {
        QFETCH(bool, afrikaans);
        QFETCH(bool, working);
        const QString path = staffPath(QStringLiteral("staff.csv"));
        QVERIFY(WriteFile(path, StaffWithARefusedRow()));
        choose(QStringLiteral("TaxCalcs - Monthly"), path);
        QVERIFY(finished());
        auto* language = Child<QComboBox>(*window_, QStringLiteral("cboLanguage"));
        QVERIFY(language->isEnabled());
        language->setCurrentIndex(afrikaans ? 1 : 0);
        if (working)
            Box(*window_, QStringLiteral("chkWorking"))->click();
        Click(*window_, QStringLiteral("cmdPrint"));
        QVERIFY(finished());
        QVERIFY2(messages_->messages.isEmpty(), qPrintable(messages_->lastText()));
        // The preview is a top-level window, so it is found the way the help viewer is. It is
        // closed at the end so that it is not the visible preview another case finds.
        ReportPreview* preview = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* shown = qobject_cast<ReportPreview*>(top); shown && shown->isVisible())
                preview = shown;
        QVERIFY(preview);
        const QString text = preview->document().toPlainText();
        const PayrollTable& table = window_->table();
        const int name = static_cast<int>(table.header().indexOf(QStringLiteral("Name")));
        int printed = 0;
        for (int row = 0; row < table.rowCount(); ++row) {
            if (table.failed(row))
                continue;
            // Failed rows have no printout, so their names are not looked for. With one of the
            // twelve employees refused, 11 remain; the fixed count also keeps the loop from
            // passing on an empty table.
            ++printed;
            QVERIFY2(text.contains(table.cell(row, name)), qPrintable(table.cell(row, name)));
        }
        QCOMPARE(printed, 11);
        // The totals page names the report as the printouts do, in their language.
        QVERIFY(text.contains(afrikaans ? QStringLiteral("Totale - Maandelikse Inkomste") : QStringLiteral("Totals - Monthly")));
        QVERIFY(text.contains(QStringLiteral("62x0")));  // the failed row's message, on the totals page
        // The least number of pages is one for each printed employee, or two with the working, and
        // one for the totals: 11 * 1 + 1 = 12 without the working and 11 * 2 + 1 = 23 with it. A
        // long printout may take more, so this is a lower bound.
        QVERIFY(preview->pageCount() >= printed * (working ? 2 : 1) + 1);
        QVERIFY(preview->documentTitle().startsWith(QStringLiteral("TaxCalcs - Monthly - staff.csv")));
        preview->close();
    }

    // The language box follows the calculator that was run: it is enabled after a monthly run and
    // must be disabled after this one. The run has to succeed first, or the box might be disabled
    // for another reason.
    void onlyThePayPeriodPrintoutsComeInAfrikaans()
    {
        const QString path = staffPath(QStringLiteral("house.csv"));
        QVERIFY(WriteFile(path, "Name,Salary,Rooms,RentPaid,MonthsOccupied\nA,120000,4,0,12\n"));
        choose(QStringLiteral("Company House"), path);
        QVERIFY(finished());
        QVERIFY2(messages_->messages.isEmpty(), qPrintable(messages_->lastText()));
        QVERIFY(!Child<QComboBox>(*window_, QStringLiteral("cboLanguage"))->isEnabled());
    }

    // Save and Print read the file again: once it has changed they say so and write nothing.
    void saveAndPrintRefuseAFileChangedSinceItWasShown_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("removed");
        QTest::newRow("Save, changed") << "cmdSave" << false;
        QTest::newRow("Print, removed") << "cmdPrint" << true;
    }
    // The file is altered after its results are shown and before the button is pressed. In one
    // case it gains an employee, in the other it is gone; each must give one message that names
    // the file and what happened to it.
    void saveAndPrintRefuseAFileChangedSinceItWasShown()
    {
        QFETCH(QString, button);
        QFETCH(bool, removed);
        const QString path = staffPath(QStringLiteral("staff.csv"));
        QVERIFY(WriteFile(path, StaffWithARefusedRow()));
        choose(QStringLiteral("TaxCalcs - Monthly"), path);
        QVERIFY(finished());
        if (removed)
            QVERIFY(QFile::remove(path));
        else
            QVERIFY(WriteFile(path, StaffWithARefusedRow() + "E013,Thabo New,30,5000,0,0,0,0,0,0,,\n"));
        // Shows whether the save dialog was reached. The refusal has to come before the user is
        // asked for a name, and the handler gives a valid target so that a save that did go ahead
        // would leave a file to find.
        bool asked = false;
        const SaveFileDialog::Handler previous = SaveFileDialog::SetHandler([&](const QString&, const QString&, const QStringList& filters) {
            asked = true;
            return SaveFileDialog::Answer{staffPath(QStringLiteral("results.xlsx")), filters[0]};
        });
        Click(*window_, button);
        SaveFileDialog::SetHandler(previous);
        // There is no wait before this check: the refusal is made during the click itself, and no
        // run may be started by it.
        QVERIFY(!window_->running());
        QVERIFY(!asked);
        QCOMPARE(messages_->messages.size(), 1);
        QVERIFY2(messages_->lastText().startsWith(QStringLiteral("staff.csv: ")) && messages_->lastText().contains(removed ? "removed" : "changed"),
                 qPrintable(messages_->lastText()));
        QVERIFY(!QFile::exists(staffPath(QStringLiteral("results.xlsx"))));
        // The file may now have thirteen employees or none, but the table still shows the twelve
        // that were read before.
        QCOMPARE(window_->table().rowCount(), 12);
    }

    // Empty contents mean that no file is written, which serves both the missing file and the
    // folder. The case without a header line therefore holds a single line feed, so that a file
    // does exist.
    void badFilesAreSaidAndWhatIsShownStays_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("contents");  // empty: no file at all
        QTest::addColumn<QString>("calculator");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no such file") << "gone.csv" << QByteArray() << "TaxCalcs - Monthly"
                                      << "cannot be read";
        QTest::newRow("a header of no input") << "other.csv" << QByteArray("Colour,Shape\nred,round\n") << "TaxCalcs - Monthly"
                                              << "names no input of monthly";
        QTest::newRow("a folder") << "folder.csv" << QByteArray() << "TaxCalcs - Monthly"
                                  << "a folder";
        QTest::newRow("no header line") << "empty.csv" << QByteArray("\n") << "TaxCalcs - Monthly"
                                        << "header";
    }
    void badFilesAreSaidAndWhatIsShownStays()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, contents);
        QFETCH(QString, calculator);
        QFETCH(QString, reason);
        const QString good = staffPath(QStringLiteral("staff.csv"));
        QVERIFY(WriteFile(good, StaffWithARefusedRow()));
        choose(QStringLiteral("TaxCalcs - Monthly"), good);
        QVERIFY(finished());
        // A good run comes first so that there is something to lose. Its table and totals are kept
        // for comparison, and the messages are cleared so that the single one expected later
        // belongs to the bad file.
        const QList<QStringList> shown = shownTable();
        const QStringList totals = ShownTotals(*window_);
        messages_->clear();

        const QString bad = staffPath(name);
        if (!contents.isEmpty())
            QVERIFY(WriteFile(bad, contents));
        if (name == QLatin1String("folder.csv"))
            QVERIFY(QDir(files_->path()).mkdir(name));
        choose(calculator, bad);
        QVERIFY(finished());
        QCOMPARE(messages_->messages.size(), 1);
        // The message has to be critical, carry the program's title and begin with the file's
        // name, with the reason somewhere after it.
        const ShownMessage& said = messages_->messages[0];
        QCOMPARE(said.icon, QMessageBox::Critical);
        QCOMPARE(said.title, QStringLiteral("Tavrin 2011"));
        QVERIFY2(said.text.startsWith(name + QStringLiteral(": ")) && said.text.contains(reason), qPrintable(said.text));
        QCOMPARE(shownTable(), shown);
        QCOMPARE(ShownTotals(*window_), totals);
        // After the failure the window must be ready for another attempt, with the same file once
        // mended or with a different one.
        QVERIFY(Button(*window_, QStringLiteral("cmdCalculate"))->isEnabled());
        QVERIFY(Button(*window_, QStringLiteral("cmdOpen"))->isEnabled());
    }

    void aFileChangedWhileItIsReadIsSaid_data()
    {
        QTest::addColumn<bool>("removed");
        QTest::newRow("removed") << true;
        QTest::newRow("changed") << false;
    }
    // The list is long enough for the run still to be going when choose() returns, and the check
    // of running() proves it; otherwise the change would come after the reading and test something
    // else.
    void aFileChangedWhileItIsReadIsSaid()
    {
        QFETCH(bool, removed);
        const QString path = staffPath(QStringLiteral("many.csv"));
        QVERIFY(WriteFile(path, ManyEmployees(20000)));
        choose(QStringLiteral("TaxCalcs - Monthly"), path);
        QVERIFY(window_->running());
        if (removed) {
            QVERIFY(QFile::remove(path));
        } else {
            // The file is closed at the end of this block, so the added line has reached it before
            // the wait begins and the run can notice it.
            QFile file(path);
            QVERIFY(file.open(QIODevice::Append));
            file.write("E0,Late,30,5000,0\n");
        }
        QVERIFY(finished());
        QCOMPARE(messages_->messages.size(), 1);
        QVERIFY2(messages_->lastText().startsWith(QStringLiteral("many.csv: ")), qPrintable(messages_->lastText()));
        QVERIFY2(messages_->lastText().contains(removed ? QStringLiteral("removed") : QStringLiteral("changed")),
                 qPrintable(messages_->lastText()));
        // The rows calculated before the change was noticed stay in the table.
        QVERIFY(window_->table().rowCount() > 0);
    }

    // The user interface thread is never held up for long while a big file runs.
    void aLongRunLeavesTheWindowResponsive()
    {
        // Measures how long the event loop is held up by timing the gaps between ticks of a 10 ms
        // timer. Ticks at 20, 30 and 95 ms give a longest gap of 65. The timer interval is part of
        // each gap, so the figure is a little more than the wait alone.
        const int rows = 100000;
        const QString path = staffPath(QStringLiteral("many.csv"));
        QVERIFY(WriteFile(path, ManyEmployees(rows)));
        QElapsedTimer clock;
        qint64 last = 0;
        qint64 longest = 0;
        QTimer ticker;
        ticker.setInterval(10);
        connect(&ticker, &QTimer::timeout, this, [&] {
            const qint64 now = clock.elapsed();
            longest = std::max(longest, now - last);
            last = now;
        });
        // Clock and timer start before the file is chosen, so the work done in the click that
        // opens it is measured along with the run.
        clock.start();
        ticker.start();
        choose(QStringLiteral("TaxCalcs - Monthly"), path);
        QVERIFY(finished());
        ticker.stop();
        QVERIFY2(messages_->messages.isEmpty(), qPrintable(messages_->lastText()));
        QCOMPARE(window_->table().rowCount(), rows);
        qInfo("longest wait of the user interface thread: %lld ms", longest);
        // The program as it is shipped waits at most 100 ms; a sanitizer build runs every
        // instruction several times slower, so its bound is scaled alike.
#if defined(__SANITIZE_ADDRESS__)
        constexpr qint64 heldUpAtMost = 500;
#else
        constexpr qint64 heldUpAtMost = 100;
#endif
        QVERIFY2(longest < heldUpAtMost, qPrintable(QStringLiteral("the window was held up for %1 ms").arg(longest)));
    }

    void aLongRunCanBeCancelled_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Cancel") << false;
        QTest::newRow("Escape") << true;
    }
    // A run stopped by the user is no error: the rows so far stay, the status line says that it
    // was cancelled, no message is shown, and the window can calculate again.
    void aLongRunCanBeCancelled()
    {
        QFETCH(bool, escape);
        const int rows = 400000;
        const QString path = staffPath(QStringLiteral("many.csv"));
        QVERIFY(WriteFile(path, ManyEmployees(rows)));
        choose(QStringLiteral("TaxCalcs - Monthly"), path);
        QVERIFY(window_->running());
        // Waits for the first rows, so that the cancelling falls in the middle of the calculation.
        // The list is long enough that the run should not be over by then, and the row count
        // checked below would show it if it were.
        QTRY_VERIFY_WITH_TIMEOUT(window_->table().rowCount() > 0, 60000);
        // Escape is sent to the grid, so it must work while the focus is there and not just on the
        // Cancel button.
        if (escape)
            QTest::keyClick(Child<QTableView>(*window_, QStringLiteral("grdResults")), Qt::Key_Escape);
        else
            Click(*window_, QStringLiteral("cmdCancel"));
        // A cancelled run gets five seconds to stop, far less than the two minutes allowed for a
        // full one.
        QVERIFY(finished(5000));
        QVERIFY(window_->table().rowCount() < rows);
        QVERIFY2(Child<QLabel>(*window_, QStringLiteral("lblStatus"))->text().contains(QStringLiteral("cancelled")),
                 qPrintable(Child<QLabel>(*window_, QStringLiteral("lblStatus"))->text()));
        QVERIFY(messages_->messages.isEmpty());
        QVERIFY(Button(*window_, QStringLiteral("cmdCalculate"))->isEnabled());
    }

    // Closing the window stops its run; the main window goes on.
    void closingTheWindowStopsTheRun()
    {
        const QString path = staffPath(QStringLiteral("many.csv"));
        QVERIFY(WriteFile(path, ManyEmployees(400000)));
        choose(QStringLiteral("TaxCalcs - Monthly"), path);
        QVERIFY(window_->running());
        // The QPointer turns null when the widget is deleted, which is how the test sees that
        // closing destroys the window instead of hiding it. The plain window_ would go on pointing
        // at freed memory, so it is replaced right after.
        QPointer<PayrollRunWindow> window = window_;
        qobject_cast<QMdiSubWindow*>(window_->parentWidget())->close();
        QTRY_VERIFY(!window);
        window_ = openFromMenu();
        QVERIFY(window_ && !window_->running());
        // The window opened next is a new one: it has no rows from the stopped run, and that run
        // has left no message behind.
        QCOMPARE(window_->table().rowCount(), 0);
        QVERIFY(messages_->messages.isEmpty());
    }

    // The window must say which settings it calculated with: the full path of the database in this
    // test's own data folder, written with the platform's separators, and the values in use. The
    // two checked are those a new data folder starts with.
    void theRatesUsedAreSaid()
    {
        const QString path = staffPath(QStringLiteral("staff.csv"));
        QVERIFY(WriteFile(path, StaffWithARefusedRow()));
        choose(QStringLiteral("TaxCalcs - Monthly"), path);
        QVERIFY(finished());
        const QString rates = Child<QLabel>(*window_, QStringLiteral("lblRates"))->text();
        QVERIFY2(rates.contains(QDir::toNativeSeparators(QDir(folder_->path()).filePath(QStringLiteral("Settings.db")))), qPrintable(rates));
        QVERIFY2(rates.contains(QStringLiteral("UifMonthlyLimit 12478.00")) && rates.contains(QStringLiteral("EmployeeUifRate 1.00")),
                 qPrintable(rates));
    }

    void aDoubleClickOpensTheCaseInItsWindow()
    {
        const QString path = staffPath(QStringLiteral("staff.csv"));
        QVERIFY(WriteFile(path, StaffWithARefusedRow()));
        choose(QStringLiteral("TaxCalcs - Monthly"), path);
        QVERIFY(finished());
        auto* view = Child<QTableView>(*window_, QStringLiteral("grdResults"));
        const int row = 1;  // van der Merwe, Pieter: 42000 salary, 10000 bonus
        // The cell's rectangle is in viewport coordinates, so the mouse events go to the viewport
        // and not to the view. The plain click comes first, as it does when a user double-clicks.
        const QRect cell = view->visualRect(view->model()->index(row, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, cell.center());
        QWidget* opened = main_->findCalculator(QStringLiteral("frmMonthly"));
        QVERIFY(opened);
        QWidget& monthly = *opened;
        QMdiSubWindow* active = main_->mdiArea()->activeSubWindow();
        // It is not enough for the monthly window to exist; it must also be the active one, in
        // front of the payroll window.
        QCOMPARE(active ? active->widget() : nullptr, opened);
        QCOMPARE(Field(monthly, QStringLiteral("silgEdit10"))->value(), 42000.0);
        QCOMPARE(Field(monthly, QStringLiteral("silgEdit12"))->value(), 10000.0);
        QCOMPARE(Field(monthly, QStringLiteral("silgEdit9"))->value(), 52.0);
        const PayrollTable& table = window_->table();
        // A missing column gives -1 and the check stops the test before the cell is read. The two
        // amounts are then compared as whole cents, so 1234.5678 in the field and 1234.57 in the
        // table both come to 123457.
        const int tax = static_cast<int>(table.header().indexOf(QStringLiteral("Tax")));
        QVERIFY(tax > 0);
        // The window's field keeps the unrounded tax and shows it to the cent, as the table has it.
        QCOMPARE(qRound64(Field(monthly, QStringLiteral("numMAns"))->value() * 100), qRound64(table.cell(row, tax).toDouble() * 100));
    }

    // A run is needed first because the list includes the first totals label, and because the
    // column names are compared with those of a filled table.
    void theAccessibilityTreeNamesControlsAndColumns()
    {
        const QString path = staffPath(QStringLiteral("staff.csv"));
        QVERIFY(WriteFile(path, StaffWithARefusedRow()));
        choose(QStringLiteral("TaxCalcs - Monthly"), path);
        QVERIFY(finished());
        for (const char* name : {"cboCalculator", "txtStaffFile", "cmdOpen", "cmdCalculate", "cmdCancel", "cmdSave", "prgRun", "lblRates",
                                 "lblStatus", "grdResults", "chkFailedOnly", "fraTotals", "cmdPrint", "chkWorking", "cboLanguage", "lblTotal1"}) {
            // Every control must have a name for assistive tools. Its object name is passed as the
            // failure message, so a failure tells which control lacks one.
            QAccessibleInterface* control = QAccessible::queryAccessibleInterface(Child(*window_, QLatin1String(name)));
            QVERIFY2(control && !control->text(QAccessible::Name).isEmpty(), name);
        }
        QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(Child(*window_, QStringLiteral("grdResults")));
        QVERIFY(grid && grid->tableInterface());
        // The columns are read through the accessible table, the way a screen reader meets them,
        // and must match the table's header in number, order and wording.
        QStringList columns;
        for (int column = 0; column < grid->tableInterface()->columnCount(); ++column)
            columns << grid->tableInterface()->columnDescription(column);
        QCOMPARE(columns, window_->table().header());
        QVERIFY(columns.contains(QStringLiteral("Error")) && columns.contains(QStringLiteral("Name")));
    }
};

// Supplies main() with the application object the widgets need. The moc output is included below
// it because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(PayrollRunWindowTest)
#include "tst_payrollrunwindow.moc"
