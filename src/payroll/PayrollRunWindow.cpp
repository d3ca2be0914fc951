// SPDX-License-Identifier: GPL-3.0-or-later
#include "PayrollRunWindow.h"

#include "PayrollCase.h"
#include "PayrollJob.h"
#include "PayrollTable.h"
#include "ViewerPack.h"
#include "batch/PackOutput.h"
#include "printing/ReportPreview.h"
#include "StaffFile.h"
#include "batch/CsvOutput.h"
#include "batch/XlsxOutput.h"
#include "reports/SafeFileWrite.h"
#include "reports/ReportTarget.h"
#include "stores/ProgramPaths.h"
#include "stores/SettingsStore.h"
#include "widgets/AccessibleName.h"
#include "widgets/DefaultButton.h"
#include "widgets/Messages.h"
#include "widgets/Named.h"
#include "widgets/OpenFileDialog.h"
#include "widgets/SaveFileDialog.h"
#include "widgets/StoredRates.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <sstream>
#include <thread>

namespace {

// Lets the user run a staff file through a calculator and then see, save or print the result.
// Calculate, Save and Print share one path: prepare() reads the rates and opens the file into a
// Run, a PayrollJob is built from that Run, and start() launches it. Two timers then poll the job,
// one for the progress bar and one that moves rows into the table and calls finished() after the
// job has ended and no rows are waiting. Save and Print calculate the file afresh instead of
// copying the table, so they first check that the file still matches the stamp kept in shownFile_.
// What the table holds is described by shown_ and shownFile_, which change when a new run's first
// rows arrive.
const QString Title = QStringLiteral("Payroll Run");

// The stored rates the calculator reads, as the run used them.
QString RatesText(const Calculator& calculator, SetupRecord rates)
{
    // StoredRateInputs is narrowed to the inputs this calculator has, so a rate it does not read
    // is left out. Values are shown with two decimals: a stored 27.5 reads as 27.50.
    QStringList used;
    for (const StoredRateInput& stored : StoredRateInputs)
        if (FindInput(calculator.inputs, stored.input))
            used << QStringLiteral("%1 %2").arg(QLatin1String(stored.input), QString::number(SetupValue(rates, stored.field), 'f', 2));
    const QString store = QDir::toNativeSeparators(SettingsDbPath());
    if (used.isEmpty())
        return QStringLiteral("This calculator reads no rates from %1.").arg(store);
    return QStringLiteral("Rates from %1: %2 (a column of the staff file of the same name comes first).").arg(store, used.join(u", "));
}

// The staff file's columns that are no input of the calculator: they are passed through, as
// tavrin-cli's --keep does, so the employee's number and name stay beside the figures. Empty
// with the reason when the header names no input at all (it is no staff list for this
// calculator).
std::vector<std::string> KeptColumns(const Calculator& calculator, const QStringList& header, QString& refusal)
{
    // The list keeps the header's order. A header of Number, Name, Name, one input and Error gives
    // Number and Name, provided neither of them is an input or output.
    std::vector<std::string> kept;
    bool anyInput = false;
    for (const QString& name : header) {
        const std::string column = name.toStdString();
        // Error and the calculator's own outputs are dropped, since the run produces columns of
        // those names itself. A results file can therefore be used as a staff file without its old
        // figures standing beside the new ones.
        const bool output = column == "Error"
                            || std::any_of(calculator.outputs.begin(), calculator.outputs.end(),
                                           [&](const OutputDescription& figure) { return figure.name == column; });
        // Inputs are used, not passed through. Blank headings are dropped, and a repeated heading
        // is kept once.
        if (FindInput(calculator.inputs, column))
            anyInput = true;
        else if (!output && !column.empty() && std::find(kept.begin(), kept.end(), column) == kept.end())
            kept.push_back(column);
    }
    // One input is enough to accept the file. When none is found, the message lists the names that
    // would have been accepted.
    if (!anyInput) {
        QStringList inputs;
        for (const InputDescription& input : calculator.inputs)
            inputs << QString::fromStdString(input.name);
        refusal = QStringLiteral("its header names no input of %1 (its inputs: %2)").arg(QString::fromStdString(calculator.name), inputs.join(u", "));
    }
    // The list is returned in either case. The caller goes by refusal, which is left untouched
    // when the header is accepted.
    return kept;
}

// Tells whether a run produced results worth showing or writing. Failed rows do not spoil the run,
// as they carry their own message in the Error column.
bool Answered(BatchResult result)
{
    return result == BatchResult::AllCalculated || result == BatchResult::SomeRowsFailed;
}

}  // namespace

// Takes the path, existence, size and modification time together, so that two stamps of one path
// can be compared later. A missing file gives exists = false.
PayrollRunWindow::FileStamp PayrollRunWindow::FileStamp::Of(const QString& path)
{
    const QFileInfo info(path);
    return {path, info.exists(), info.size(), info.lastModified()};
}

// A run and what it writes besides the table; the job goes first, before what it writes to.
struct PayrollRunWindow::Run {
    // Points into the window's calculators_, as shown_ does, so that list must not be changed or
    // reallocated once the window is built.
    const PayrollCalculator* calculator = nullptr;
    QString file;
    QString target;                 // the file the run saves, or empty
    // A second copy of options.keep, for the status line and the search for a Name column.
    std::vector<std::string> kept;  // the file's columns that are no input
    // Becomes shownFile_ when the run's rows reach the table. Save and Print leave it unset, as
    // their runs do not replace the rows shown.
    FileStamp read;                 // the file as the rows shown were read from it
    // Set when saving a workbook. The CSV pair below serves the other two file types, and the pack
    // pair serves Print.
    std::unique_ptr<XlsxOutput> workbook;
    // Declared before csvOutput, which writes into it, so that the stream is destroyed after its
    // writer.
    std::ostringstream csv;
    std::unique_ptr<BatchOutput> csvOutput;
    // Declared before packOutput for the same reason: packOutput is built on a reference to the
    // pack.
    std::unique_ptr<ViewerPack> pack;
    std::unique_ptr<BatchOutput> packOutput;
    bool showRows = true;
    // What the job is made of: the file opened, the rates read, the options.
    std::unique_ptr<StaffFile> staff;
    // Read once in prepare(), so the rates line and the job use the same figures.
    SetupRecord rates;
    BatchOptions options;
    // Must stay the last member. Members are destroyed in reverse order, so the job goes while the
    // outputs and the pack it has pointers to are still there.
    std::unique_ptr<PayrollJob> job;
};

// Builds the widgets, lays them out, then connects them. The layout has to come before the tab
// order and the event filters, because the widgets made by Named get their parent when their
// layout is attached to the window.
PayrollRunWindow::PayrollRunWindow(QList<PayrollCalculator> calculators, std::function<QWidget*(const QString&)> openWindow, QWidget* parent)
    : QWidget(parent), calculators_(std::move(calculators)), openWindow_(std::move(openWindow)),
      calculator_(Named<QComboBox>(QStringLiteral("cboCalculator"))), file_(Named<QLineEdit>(QStringLiteral("txtStaffFile"))),
      open_(Named<QPushButton>(QStringLiteral("cmdOpen"), QStringLiteral("&Open..."))),
      calculate_(Named<QPushButton>(QStringLiteral("cmdCalculate"), QStringLiteral("&Calculate"))),
      cancel_(Named<QPushButton>(QStringLiteral("cmdCancel"), QStringLiteral("Cance&l"))),
      save_(Named<QPushButton>(QStringLiteral("cmdSave"), QStringLiteral("&Save..."))),
      print_(Named<QPushButton>(QStringLiteral("cmdPrint"), QStringLiteral("&Print..."))),
      working_(Named<QCheckBox>(QStringLiteral("chkWorking"), QStringLiteral("Include the &working"))),
      language_(Named<QComboBox>(QStringLiteral("cboLanguage"))), progress_(Named<QProgressBar>(QStringLiteral("prgRun"))),
      rates_(Named<QLabel>(QStringLiteral("lblRates"))), status_(Named<QLabel>(QStringLiteral("lblStatus"))),
      view_(Named<QTableView>(QStringLiteral("grdResults"))),
      onlyFailed_(Named<QCheckBox>(QStringLiteral("chkFailedOnly"), QStringLiteral("Show only the faile&d rows"))),
      totalsForm_(new QFormLayout), table_(new PayrollTable(this)), filter_(new FailedRowsFilter(this)), progressTimer_(new QTimer(this)),
      drainTimer_(new QTimer(this))
{
    setObjectName(QStringLiteral("frmPayrollRun"));
    setWindowTitle(Title);
    // The items are added in the order of calculators_, so the box's index is also the index into
    // that list. chosen() depends on this, so the box must not be sorted.
    for (const PayrollCalculator& choice : calculators_)
        calculator_->addItem(choice.caption);
    file_->setReadOnly(true);
    file_->setPlaceholderText(QStringLiteral("a CSV file or workbook with a header line of input names"));
    cancel_->setEnabled(false);
    save_->setEnabled(false);
    print_->setEnabled(false);
    language_->addItems({QStringLiteral("English"), QStringLiteral("Afrikaans")});
    language_->setEnabled(false);
    // The bar counts in thousandths, the unit permille() answers in.
    progress_->setRange(0, 1000);
    progress_->setValue(0);
    progress_->setTextVisible(true);
    progress_->setFormat(QString());
    rates_->setWordWrap(true);
    status_->setWordWrap(true);
    rates_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    filter_->setSourceModel(table_);
    // The view shows the filter, not the table, so a row number taken from the view must go
    // through mapToSource before it is used on table_.
    view_->setModel(filter_);
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setWordWrap(false);
    // Fixed heights spare the view from measuring the contents of the rows, which matters with
    // thousands of them.
    view_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view_->verticalHeader()->setDefaultSectionSize(view_->fontMetrics().height() + 6);
    // Columns fit the first rows shown: measuring more would hold the window up on a big file.
    view_->horizontalHeader()->setResizeContentsPrecision(50);

    auto* calculatorLabel = new QLabel(QStringLiteral("Calculato&r:"));
    calculatorLabel->setBuddy(calculator_);
    auto* fileLabel = new QLabel(QStringLiteral("Staff file:"));
    NameField(calculator_, QStringLiteral("Calculator"));
    NameField(file_, QStringLiteral("Staff file"));
    const std::pair<QWidget*, const char*> accessibleNames[] = {
        {open_, "Open a staff file"},
        {calculate_, "Calculate"},
        {cancel_, "Cancel the run"},
        {save_, "Save the results"},
        {print_, "Print every employee's printout"},
        {working_, "Include the working in the printouts"},
        {language_, "Language of the printouts"},
        {progress_, "Part of the staff file read"},
        {rates_, "Rates used"},
        {status_, "State of the run"},
        {view_, "Every employee's figures"},
        {onlyFailed_, "Show only the failed rows"},
    };
    // The names are set in one loop from the table above, so a new control needs just one more
    // entry there.
    for (const auto& [widget, name] : accessibleNames)
        widget->setAccessibleName(QString::fromUtf8(name));

    auto* choose = new QHBoxLayout;
    choose->addWidget(calculatorLabel);
    choose->addWidget(calculator_);
    choose->addSpacing(12);
    choose->addWidget(fileLabel);
    choose->addWidget(file_, 1);
    choose->addWidget(open_);
    auto* runRow = new QHBoxLayout;
    runRow->addWidget(calculate_);
    runRow->addWidget(cancel_);
    runRow->addWidget(progress_, 1);
    runRow->addWidget(save_);
    auto* printRow = new QHBoxLayout;
    printRow->addStretch(1);
    printRow->addWidget(working_);
    printRow->addWidget(language_);
    printRow->addWidget(print_);

    auto* totals = Named<QGroupBox>(QStringLiteral("fraTotals"), QStringLiteral("Totals of the month"));
    totals->setAccessibleName(QStringLiteral("Totals of the month"));
    auto* totalsColumn = new QVBoxLayout(totals);
    totalsColumn->addLayout(totalsForm_);
    totalsColumn->addStretch(1);
    auto* results = new QHBoxLayout;
    auto* tableColumn = new QVBoxLayout;
    tableColumn->addWidget(view_, 1);
    auto* underTable = new QHBoxLayout;
    underTable->addWidget(onlyFailed_);
    underTable->addLayout(printRow, 1);
    tableColumn->addLayout(underTable);
    results->addLayout(tableColumn, 1);
    results->addWidget(totals);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choose);
    layout->addLayout(runRow);
    layout->addWidget(rates_);
    layout->addWidget(status_);
    layout->addLayout(results, 1);
    // Follows the order on the screen. Qt needs both widgets of a pair to be in the same window,
    // so this comes after the layout.
    setTabOrder(calculator_, open_);
    setTabOrder(open_, calculate_);
    setTabOrder(calculate_, cancel_);
    setTabOrder(cancel_, save_);
    setTabOrder(save_, view_);
    setTabOrder(view_, onlyFailed_);
    setTabOrder(onlyFailed_, working_);
    setTabOrder(working_, language_);
    setTabOrder(language_, print_);

    connect(open_, &QPushButton::clicked, this, &PayrollRunWindow::chooseFile);
    connect(calculate_, &QPushButton::clicked, this, &PayrollRunWindow::calculate);
    connect(cancel_, &QPushButton::clicked, this, &PayrollRunWindow::cancel);
    connect(save_, &QPushButton::clicked, this, &PayrollRunWindow::save);
    connect(print_, &QPushButton::clicked, this, &PayrollRunWindow::print);
    connect(onlyFailed_, &QCheckBox::toggled, filter_, &FailedRowsFilter::setOnlyFailed);
    // The index clicked is the filter's. With only the failed rows shown, the first row of the
    // view may be the table's row 57, and openCase() wants the latter.
    connect(view_, &QTableView::doubleClicked, this, [this](const QModelIndex& index) { openCase(filter_->mapToSource(index).row()); });
    connect(progressTimer_, &QTimer::timeout, this, &PayrollRunWindow::showProgress);
    progressTimer_->setInterval(100);
    // The rows are fetched by a timer on the window's thread, so the model is changed there and
    // not from the job. At 10 ms a turn with up to 4000 rows each, 10,000 waiting rows take three
    // turns.
    connect(drainTimer_, &QTimer::timeout, this, &PayrollRunWindow::takeRows);
    drainTimer_->setInterval(10);
    status_->setText(QStringLiteral("Choose the calculator and the staff file, then Calculate."));

    // Return and Escape are handled in one place, eventFilter(), so it must see the keys of the
    // children as well. findChildren goes down through all levels and so reaches the table's
    // viewport too. Widgets added after this point are not covered.
    installEventFilter(this);
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
    resize(900, 520);
}

// Defined here because Run is complete only in this file, and the unique_ptr to it needs the whole
// type to delete it.
PayrollRunWindow::~PayrollRunWindow() = default;

bool PayrollRunWindow::running() const
{
    // run_ is kept after its run has ended, so its presence alone says nothing. The Cancel
    // button's enabled state, switched by setRunning(), is what marks a run as under way.
    return run_ && run_->job && cancel_->isEnabled();
}

const PayrollCalculator& PayrollRunWindow::chosen() const
{
    // An index of -1, nothing chosen, falls back to the first calculator. The list must hold at
    // least one. The reference points into calculators_ and stays good as long as the window.
    return calculators_[std::max(0, calculator_->currentIndex())];
}

QString PayrollRunWindow::fileName() const
{
    return QFileInfo(file_->text()).fileName();
}

void PayrollRunWindow::say(const QString& text)
{
    Messages::Show(this, QMessageBox::Critical, Messages::ProgramTitle, text);
}

// Opening a file calculates it at once with the calculator chosen. A dialog that is cancelled
// leaves the file and the table as they were.
void PayrollRunWindow::chooseFile()
{
    const QString path = OpenFileDialog::Ask(this, QStringLiteral("Open a staff file"), file_->text(),
                                             {QStringLiteral("Staff files (*.csv *.xlsx *.ods)"), QStringLiteral("All files (*)")});
    if (path.isEmpty())
        return;
    file_->setText(QDir::toNativeSeparators(path));
    calculate();
}

// The common first half of Calculate, Save and Print. It fills in what all three need and leaves
// the target, the outputs and the job to the caller. The calculator must be an element of
// calculators_, as its address is kept in the run.
std::unique_ptr<PayrollRunWindow::Run> PayrollRunWindow::prepare(const PayrollCalculator& calculator, const QString& path)
{
    // The rates are read for each run, so a change made in the settings counts from the next one.
    // If they cannot be read, the run stops here, before the staff file is touched.
    const SettingsReadResult read = SettingsStore(SettingsDbPath()).read(AllSetupFields());
    if (!read.ok()) {
        say(UnreadRatesMessage(read.error));
        return nullptr;
    }
    QStringList header;
    QString problem;
    std::vector<std::string> kept;
    // KeptColumns writes its refusal into the same problem text, so one test below covers a header
    // that could not be read and a header without inputs.
    if (StaffFile::ReadHeader(path, header, problem))
        kept = KeptColumns(*calculator.calculator, header, problem);
    // The file is opened for the run only when no problem was found. Either kind of failure ends
    // in a null file and one message.
    std::unique_ptr<StaffFile> file = problem.isEmpty() ? StaffFile::Open(path, problem) : nullptr;
    if (!file) {
        say(QStringLiteral("%1: %2.").arg(QFileInfo(path).fileName(), problem));
        return nullptr;
    }
    auto run = std::make_unique<Run>();
    run->staff = std::move(file);
    run->rates = read.record;
    run->calculator = &calculator;
    run->file = path;
    // Copied first and moved on the next line. In the other order, run->kept would be copied from
    // an emptied list.
    run->kept = kept;
    run->options.keep = std::move(kept);
    // One core is left to the window.
    run->options.threads = std::max(2u, std::thread::hardware_concurrency()) - 1;
    return run;
}

void PayrollRunWindow::calculate()
{
    // Return in the window and other callers come here too, so the disabled button is not enough
    // to keep a second run from starting.
    if (running())
        return;
    if (file_->text().isEmpty()) {
        Messages::Show(this, QMessageBox::Information, Messages::ProgramTitle, QStringLiteral("Choose the staff file first (Open...)."));
        return;
    }
    const PayrollCalculator& calculator = chosen();
    std::unique_ptr<Run> run = prepare(calculator, file_->text());
    if (!run)
        return;
    // Set from the run's own copy of the rates, not from a second reading, so the line agrees with
    // what is calculated.
    rates_->setText(RatesText(*calculator.calculator, run->rates));
    // Taken before the job starts. It waits in the run and replaces shownFile_ with the first
    // rows, so a run that fails before that leaves the earlier table and its stamp together.
    run->read = FileStamp::Of(run->file);
    // This run has no outputs and nothing to do at the end, as its rows go to the table. The
    // StaffFile is moved into the job, so run->staff is null from here on.
    run->job = std::make_unique<PayrollJob>(std::move(run->staff), *calculator.calculator, run->rates, true, std::vector<BatchOutput*>{},
                                            PayrollJob::Finishing{}, run->options);
    start(std::move(run), true);
}

// Takes over a run whose job is built but not started. With showRows the run replaces the table;
// without it, as for Save and Print, the table stays as it is.
void PayrollRunWindow::start(std::unique_ptr<Run> run, bool showRows)
{
    run->showRows = showRows;
    freshRows_ = showRows;
    // Replaces the previous run and destroys it together with its job, so no run may be under way
    // here. The callers check running() first.
    run_ = std::move(run);
    jobFinished_ = false;
    // Connected before the job starts, so its end cannot be missed. The signal just sets a flag:
    // rows may still be waiting, and takeRows() calls finished() once they are taken.
    connect(run_->job.get(), &PayrollJob::finished, this, [this] { jobFinished_ = true; });
    setRunning(true);
    status_->setText(QStringLiteral("Reading %1...").arg(QFileInfo(run_->file).fileName()));
    run_->job->start();
}

// Switches the controls and both timers between running and idle. Save and Print also need shown_,
// as there is nothing to write before a table has been filled.
void PayrollRunWindow::setRunning(bool on)
{
    calculate_->setEnabled(!on);
    open_->setEnabled(!on);
    calculator_->setEnabled(!on);
    save_->setEnabled(!on && shown_);
    print_->setEnabled(!on && shown_);
    cancel_->setEnabled(on);
    if (on) {
        progress_->setValue(0);
        progressTimer_->start();
        drainTimer_->start();
        // The control that had the focus may just have been disabled. Cancel takes it, so the
        // keyboard stays within this window.
        cancel_->setFocus(Qt::OtherFocusReason);
    } else {
        progressTimer_->stop();
        drainTimer_->stop();
        progress_->setRange(0, 1000);  // a workbook's run showed it busy
    }
}

void PayrollRunWindow::showProgress()
{
    if (!run_ || !run_->job)
        return;
    // A negative answer means the part done is not known. A range of 0 to 0 makes Qt show a moving
    // busy bar instead of a percentage, and setRunning(false) puts the range back.
    const int permille = run_->job->permille();
    if (permille < 0)
        progress_->setRange(0, 0);
    else
        progress_->setValue(permille);
    // In the bar, not the status line: a new text there would lay the window out again.
    progress_->setFormat(QStringLiteral("%1 rows").arg(run_->job->rowsDone()));
}

void PayrollRunWindow::takeRows()
{
    if (!run_ || !run_->job)
        return;
    // A few thousand rows a turn keep the window's own events coming between them.
    std::vector<std::string> rows = run_->job->takeRows(RowsATurn);
    // The rows are asked for before the flag is looked at, so the end is handled after the last
    // batch is in the table. An empty turn while the job still works just waits for the next tick.
    if (rows.empty()) {
        if (jobFinished_)
            finished();
        return;
    }
    // The old table is kept until the new run has something to put in its place. Header,
    // calculator, file stamp, totals and language box then change in one turn, so they describe
    // the same rows.
    if (freshRows_) {
        freshRows_ = false;
        table_->reset(run_->job->table().header(), run_->job->table().firstFigure());
        shown_ = run_->calculator;
        shownFile_ = run_->read;
        clearTotals();
        showLanguages();
        table_->append(std::move(rows));
        // The columns are fitted once, to the first batch. Doing it at later batches would cost
        // time and shift the columns under the reader.
        view_->resizeColumnsToContents();
        return;
    }
    table_->append(std::move(rows));
}

// Asks the job to stop and returns. The timers go on, so rows already calculated still reach the
// table, and finished() reports the cancellation.
void PayrollRunWindow::cancel()
{
    if (running())
        run_->job->cancel();
}

// Called from takeRows() with no rows left to take. run_ must still be there, as the totals, the
// pack and the messages are read from it.
void PayrollRunWindow::finished()
{
    PayrollJob& job = *run_->job;
    // Done first: it stops the drain timer, so this function is not entered again while one of the
    // message boxes below is open.
    setRunning(false);
    const QString file = QFileInfo(run_->file).fileName();
    const BatchResult result = job.result();
    // Tested before the result, so a cancelled run is reported as cancelled whatever result it
    // has. Its totals are not shown.
    if (job.cancelled()) {
        status_->setText(QStringLiteral("%1: cancelled after %2 rows; the rows shown are those calculated before.").arg(file).arg(job.rowsDone()));
    } else if (Answered(result)) {
        // freshRows_ is still set when no row ever came, so takeRows() did not replace the table.
        // It is done here, otherwise the rows of the previous run would stay under the new status.
        if (run_->showRows && freshRows_) {  // a file of a header alone
            freshRows_ = false;
            table_->reset(job.table().header(), job.table().firstFigure());
            shown_ = run_->calculator;
            shownFile_ = run_->read;
        }
        if (run_->showRows)
            showTotals();
        const QString failed = result == BatchResult::SomeRowsFailed
                                   ? QStringLiteral("; the rows that failed are marked, with their message in Error")
                                   : QString();
        QStringList kept;
        for (const std::string& column : run_->kept)
            kept << QString::fromStdString(column);
        const QString passed = kept.isEmpty() ? QString() : QStringLiteral(" Passed through unchanged: %1.").arg(kept.join(u", "));
        // An empty target means the run was not a Save. For a file of 120 rows with one failure,
        // the text gives the file name, 120 rows, the note about failed rows and then the columns
        // passed through.
        status_->setText(run_->target.isEmpty() ? QStringLiteral("%1: %2 rows%3.%4").arg(file).arg(job.rowsDone()).arg(failed, passed)
                                                : QStringLiteral("Saved to %1.").arg(QDir::toNativeSeparators(run_->target)));
        progress_->setValue(1000);
    } else {
        status_->setText(QStringLiteral("%1: nothing new was calculated.").arg(file));
        // The job's message explains the failure. The table is not reset here, so rows shown
        // before stay in place.
        say(QStringLiteral("%1: %2.").arg(file, job.message()));
    }
    // The text returned by the Finishing function: a file that could not be written, or an error
    // of the pack. Empty means there is nothing to report.
    if (!job.finishing().isEmpty())
        say(job.finishing());
    if (!job.changed().isEmpty())
        say(QStringLiteral("%1: %2.").arg(file, job.changed()));
    // Set again because setRunning(false) ran before shown_ may have been filled in above, for a
    // file with a header and no rows.
    save_->setEnabled(shown_ != nullptr);
    print_->setEnabled(shown_ != nullptr);
    // The preview opens when the pack is whole: the run gave an answer, was not cancelled, and the
    // finishing step reported no problem. Its status text then replaces the one set above.
    if (run_->pack && Answered(result) && !job.cancelled() && job.finishing().isEmpty()) {
        auto* preview = new ReportPreview(run_->pack->html(), Title + QStringLiteral(" - ") + run_->pack->title(), window());
        preview->show();
        preview->raise();
        preview->activateWindow();
        status_->setText(QStringLiteral("%1: %2 printouts and the totals page in the report viewer.").arg(file).arg(run_->pack->printouts()));
    }
    // Sent last, so a listener finds the table, the status and the buttons in their final state.
    emit runFinished();
}

void PayrollRunWindow::clearTotals()
{
    // The rows move up as they go, so it is row 0 that is removed until none is left. removeRow
    // also deletes the row's labels, so the lblTotal names can be given out again from 1.
    while (totalsForm_->rowCount() > 0)
        totalsForm_->removeRow(0);
}

void PayrollRunWindow::showTotals()
{
    clearTotals();
    // Only the lines from "Rows calculated" onwards are shown; the column sums before it are
    // skipped. Should no line have that name, first is the end of the list and the box stays
    // empty. The text compared must match the one BatchTotals writes.
    const std::vector<TotalLine> lines = run_->job->totals().lines();
    // The counts and the month's return, which follow the columns' sums.
    auto first = std::find_if(lines.begin(), lines.end(), [](const TotalLine& line) { return line.item == "Rows calculated"; });
    const char decimal = run_->job->totals().dialect().decimal;
    int number = 0;
    for (auto line = first; line != lines.end(); ++line) {
        const QString item = QString::fromStdString(line->item);
        // Numbered in the order shown: lblTotal1 is the rows calculated, lblTotal2 the line after
        // it.
        auto* value = Named<QLabel>(QStringLiteral("lblTotal%1").arg(++number), QString::fromStdString(TotalText(*line, decimal)));
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setAccessibleName(item);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        totalsForm_->addRow(item + u':', value);
    }
}

// Opens the calculator's own window and fills it with the row's cells. Returns null when there is
// no such row, no table yet, or no window was opened.
QWidget* PayrollRunWindow::openCase(int row)
{
    if (!shown_ || row < 0 || row >= table_->rowCount() || !openWindow_)
        return nullptr;
    QWidget* window = openWindow_(shown_->window);
    if (!window)
        return nullptr;
    QStringList cells;
    // The columns before firstFigure() are what the row was calculated from and what was passed
    // through; the results come after them. The window gets the names and the cells in the same
    // order and number.
    for (int column = 0; column < table_->firstFigure(); ++column)
        cells << table_->cell(row, column);
    FillCase(*window, *shown_->calculator, table_->header().mid(0, table_->firstFigure()), cells);
    return window;
}

// Runs the shown file again through the shown calculator and writes the outcome to a file. The
// calculator and file boxes are not consulted, since the user may have changed them after the
// table was filled.
void PayrollRunWindow::save()
{
    if (running() || !shown_ || !unchangedSinceShown())
        return;
    const QStringList filters{QStringLiteral("Workbook (*.xlsx)"), QStringLiteral("CSV (*.csv)"),
                              QStringLiteral("CSV with decimal commas (*.csv)")};
    const QFileInfo staff(shownFile_.path);
    // Placed beside the staff file. completeBaseName drops the last ending alone: "staff.may.csv"
    // gives "staff.may - results.xlsx".
    const QString suggested = staff.dir().filePath(staff.completeBaseName() + QStringLiteral(" - results.xlsx"));
    const SaveFileDialog::Answer answer = SaveFileDialog::Ask(this, QStringLiteral("Save the results"), suggested, filters);
    if (answer.path.isEmpty())
        return;
    // The choice is known by the filter's exact text, so the dialog must be given this same list.
    // filters[2] differs from filters[1] in the decimal sign, not in the ending.
    const bool workbook = answer.filter == filters[0];
    const QString suffix = workbook ? QStringLiteral("xlsx") : QStringLiteral("csv");
    QString path = answer.path;
    // A name typed without an ending takes the file type's, as in the report viewer's Export.
    if (QFileInfo(path).suffix().isEmpty())
        path += u'.' + suffix;
    // Checked after the ending is added, as the final path is what counts, and before the run, so
    // that a bad target is reported before the time is spent.
    if (const QString refusal = OutputTargetRefusal(path, {suffix}); !refusal.isEmpty()) {
        say(QStringLiteral("The results could not be written to \"%1\": %2.").arg(QDir::toNativeSeparators(path), refusal));
        return;
    }
    std::unique_ptr<Run> run = prepare(*shown_, shownFile_.path);
    if (!run)
        return;
    run->target = path;
    std::vector<BatchOutput*> outputs;
    if (workbook) {
        // The output is owned by the run and the job gets a bare pointer. That holds because the
        // run outlives its job.
        run->workbook = std::make_unique<XlsxOutput>(path, true);
        outputs.push_back(run->workbook.get());
    } else {
        run->csvOutput = CsvOutput(run->csv);
        outputs.push_back(run->csvOutput.get());
        // Has to be set before the job is built, as the options are handed over at that point.
        if (answer.filter == filters[2])
            run->options.decimal = ',';
    }
    // The run is moved into start() below, but the object on the heap stays where it is, so this
    // pointer remains good. Capturing the unique_ptr itself would make the run own a job that owns
    // the run.
    Run* saving = run.get();
    PayrollJob::Finishing finishing = [saving, path](BatchResult result, const BatchTotals& totals) -> QString {
        // Without an answer nothing is written here, and finished() reports the job's own message
        // instead.
        if (!Answered(result))
            return {};
        if (saving->workbook) {
            // The totals must be added before finish(), which completes the workbook. Its text is
            // passed on as the problem to show.
            saving->workbook->addTotals(totals.lines());
            return QString::fromStdString(saving->workbook->finish());
        }
        // The CSV was gathered in memory and is written in one go, so a run without an answer does
        // not touch a file already at that path.
        const std::string text = saving->csv.str();
        const QString problem = SaveFileWhole(path, QByteArray(text.data(), static_cast<qsizetype>(text.size())));
        return problem.isEmpty()
                   ? problem
                   : QStringLiteral("The results could not be written to \"%1\": %2.").arg(QDir::toNativeSeparators(path), problem);
    };
    run->job = std::make_unique<PayrollJob>(std::move(run->staff), *shown_->calculator, run->rates, false, std::move(outputs),
                                            std::move(finishing), run->options);
    // False keeps the table, its totals and shownFile_ as they are while the file is written.
    start(std::move(run), false);
}

bool PayrollRunWindow::unchangedSinceShown()
{
    // Save and Print read the file again: what they write must be what the table shows.
    const FileStamp now = FileStamp::Of(shownFile_.path);
    // Size and time are both compared: an edit that keeps the length is caught by the time. A file
    // that is gone fails the first test and gets the other wording in the message below.
    if (now.exists && now.size == shownFile_.size && now.modified == shownFile_.modified)
        return true;
    say(QStringLiteral("%1: %2 since its rows were calculated; Calculate shows it as it is now, then Save or Print writes it.")
            .arg(QFileInfo(shownFile_.path).fileName(), now.exists ? QStringLiteral("it was changed") : QStringLiteral("it was removed")));
    return false;
}

void PayrollRunWindow::showLanguages()
{
    // Only the pay-period printouts come in Afrikaans.
    language_->setEnabled(shown_ && shown_->afrikaans);
    // A disabled box could otherwise go on showing Afrikaans for a calculator that has English
    // printouts only.
    if (!language_->isEnabled())
        language_->setCurrentIndex(0);
}

// Runs the shown file again with printouts switched on and collects them in a ViewerPack.
// finished() opens the preview once the pack is complete.
void PayrollRunWindow::print()
{
    if (running() || !shown_ || !unchangedSinceShown())
        return;
    // Counts the whole table, failed rows included and whatever the filter hides. Exactly 2000
    // rows still go to the viewer; 2001 do not.
    if (table_->rowCount() > MaxViewerPrintouts) {
        Messages::Show(this, QMessageBox::Information, Messages::ProgramTitle,
                       QStringLiteral("%1 printouts are more than the report viewer lays out (up to %2). tavrin-cli %3 --batch FILE "
                                      "--report PACK.pdf writes them all as one PDF.")
                           .arg(table_->rowCount())
                           .arg(MaxViewerPrintouts)
                           .arg(QString::fromStdString(shown_->calculator->name)));
        return;
    }
    std::unique_ptr<Run> run = prepare(*shown_, shownFile_.path);
    if (!run)
        return;
    BatchOptions& options = run->options;
    const bool afrikaans = shown_->afrikaans && language_->currentIndex() == 1;
    const QString name = QStringLiteral("Name");
    // The name column is used when the file passes a column called exactly "Name" through.
    // Otherwise nameColumn stays empty.
    const bool named = std::find(run->kept.begin(), run->kept.end(), name.toStdString()) != run->kept.end();
    options.printout = true;
    options.working = working_->isChecked();
    options.nameColumn = named ? name.toStdString() : std::string();
    // The viewer's title names the calculator as its menu does ("TaxCalcs - Monthly - staff.xlsx").
    QString calculatorName = QString::fromStdString(shown_->calculator->name);
    // Matched by address, as both pointers come from the same list. The calculator's own name
    // stands if nothing matches.
    for (const PayrollCalculator& choice : calculators_)
        if (choice.calculator == shown_->calculator)
            calculatorName = choice.caption;
    run->pack = std::make_unique<ViewerPack>(calculatorName + QStringLiteral(" - ") + QFileInfo(run->file).fileName());
    run->packOutput = PackOutput(*run->pack, options.nameColumn, afrikaans ? ReportLanguage::Afrikaans : ReportLanguage::English, options.working);
    // A bare pointer for the same reason as in save(): the run owns both the pack and the job that
    // calls the function.
    ViewerPack* pack = run->pack.get();
    // The totals page as tavrin-cli's pack has it: the totals as written, then the failed rows.
    PayrollJob::Finishing finishing = [pack, afrikaans](BatchResult result, const BatchTotals& totals) -> QString {
        // The pack's own error comes first, whatever the result, as it would otherwise go
        // unreported.
        if (!pack->error().isEmpty())
            return pack->error();
        if (!Answered(result))
            return {};
        return pack->finish(PackTotalsOf(totals, afrikaans ? ReportLanguage::Afrikaans : ReportLanguage::English));
    };
    // options refers to run->options, so the job has to be built before the run is moved into
    // start().
    run->job = std::make_unique<PayrollJob>(std::move(run->staff), *shown_->calculator, run->rates, false,
                                            std::vector<BatchOutput*>{run->packOutput.get()}, std::move(finishing), options);
    start(std::move(run), false);
}

// Gets the events of the window and of the children present when it was built. Returning true ends
// the handling of a key here; anything else goes on to QWidget.
bool PayrollRunWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Escape is taken only while a run is under way, so at other times it keeps its usual
        // effect.
        if (key == Qt::Key_Escape && running()) {
            cancel();
            return true;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Enter on a row opens its case, as a double click does; on a button it presses
            // that button; anywhere else it calculates.
            if ((watched == view_ || watched == view_->viewport()) && view_->currentIndex().isValid()) {
                // The current row is the view's, so it is mapped to the table's row as for a
                // double click.
                openCase(filter_->mapToSource(view_->currentIndex()).row());
                return true;
            }
            if (PressFocusedButton(watched))
                return true;
            // The button is disabled during a run, so Return does nothing then, but the key is
            // still used up.
            if (calculate_->isEnabled())
                calculate();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
