// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "batch/BatchEngine.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class FailedRowsFilter;
class StaffFile;
struct SetupRecord;
class PayrollTable;
class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableView;
class QTimer;

// A calculator the payroll run offers, by its place in the menus.
struct PayrollCalculator {
    QString caption;  // "TaxCalcs - Monthly"
    QString window;   // its own window's given name
    const Calculator* calculator;
    bool afrikaans;  // its printout comes in Afrikaans too
};

// frmPayrollRun: a staff file run through one calculator, every employee's figures in a
// table, the month's totals beside it, and the results saved as tavrin-cli writes them.
class PayrollRunWindow : public QWidget {
    Q_OBJECT
public:
    // openWindow opens a calculator's own window by its given name (the main window's).
    PayrollRunWindow(QList<PayrollCalculator> calculators, std::function<QWidget*(const QString& window)> openWindow, QWidget* parent = nullptr);
    ~PayrollRunWindow() override;

    bool running() const;
    PayrollTable& table() const { return *table_; }

    // Runs the file again with the rates of the moment.
    void calculate();
    void cancel();
    void chooseFile();
    void save();
    // Shows every employee's printout and the totals page in the report viewer.
    void print();
    // Above this the pack is too big to lay out in the viewer.
    static constexpr int MaxViewerPrintouts = 2000;
    // The rows the table takes on at a time.
    static constexpr std::size_t RowsATurn = 4000;

    // Opens the case of the table's row (of the whole table, not the filtered view).
    QWidget* openCase(int row);

signals:
    void runFinished();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Run;

    const PayrollCalculator& chosen() const;
    // A run of the file: the rates read, the columns to pass through found, the file opened;
    // null once it has said why it cannot be.
    std::unique_ptr<Run> prepare(const PayrollCalculator& calculator, const QString& path);
    void showLanguages();
    // Says so when the file the table was read from has changed or gone since.
    bool unchangedSinceShown();
    void start(std::unique_ptr<Run> run, bool showRows);
    void finished();
    void showProgress();
    void takeRows();
    void showTotals();
    void clearTotals();
    void setRunning(bool on);
    void say(const QString& text);
    QString fileName() const;

    QList<PayrollCalculator> calculators_;
    std::function<QWidget*(const QString&)> openWindow_;
    QComboBox* calculator_;
    QLineEdit* file_;
    QPushButton* open_;
    QPushButton* calculate_;
    QPushButton* cancel_;
    QPushButton* save_;
    QPushButton* print_;
    QCheckBox* working_;
    QComboBox* language_;
    QProgressBar* progress_;
    QLabel* rates_;
    QLabel* status_;
    QTableView* view_;
    QCheckBox* onlyFailed_;
    QFormLayout* totalsForm_;
    PayrollTable* table_;
    FailedRowsFilter* filter_;
    QTimer* progressTimer_;
    QTimer* drainTimer_;                        // takes the run's rows into the table
    bool jobFinished_ = false;                  // the run's thread has ended; its last rows may still be waiting
    std::unique_ptr<Run> run_;                  // the run under way, or the last
    const PayrollCalculator* shown_ = nullptr;  // whose rows the table holds
    struct FileStamp {
        QString path;
        bool exists = false;
        qint64 size = 0;
        QDateTime modified;
        static FileStamp Of(const QString& path);
    };
    FileStamp shownFile_;     // the file they were read from, as it was then
    bool freshRows_ = false;  // the run's first rows replace those shown
};
