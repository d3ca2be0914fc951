// SPDX-License-Identifier: GPL-3.0-or-later
// Packs monthly printouts into one PDF through the printout pack directly, 1 000 and then 10 000
// of them unless told other counts, and prints for each the time, printouts a second, the PDF's
// size and the peak resident memory of the process so far (goal: a pack of 10 000 under 300 MB).
//   bench_printoutpack [--working] [--threads N] [count ...]
#include "payperiod/PayPeriodRuns.h"
#include "reports/PrintoutPack.h"
#include "stores/ProgramPaths.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <sys/resource.h>

namespace {

double PeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;  // kilobytes on Linux
}

// Employee i's month: salaries spread over the usual range, some with a bonus or pension, the
// rates of a fresh settings store.
std::vector<double> MonthOf(const Calculator& monthly, int i)
{
    std::vector<double> values;
    for (const InputDescription& input : monthly.inputs) {
        double value = input.defaultValue;
        if (input.name == "Age")
            value = 20 + i % 50;
        else if (input.name == "Salary")
            value = 3000 + (i * 37) % 60000;
        else if (input.name == "Bonus")
            value = i % 12 == 0 ? 5000 : 0;
        else if (input.name == "Pension")
            value = (i % 4) * 300;
        else if (input.name == "EmployeeUifRate" || input.name == "EmployerUifRate" || input.name == "SkillsLevyRate")
            value = 1;
        else if (input.name == "UifMonthlyLimit")
            value = 12478;
        values.push_back(value);
    }
    return values;
}

// Packs `count` printouts, their calculations included, and prints the time it took, the PDF's
// size and the peak memory so far.
bool Pack(const Calculator& monthly, int count, bool working, unsigned threads, const QString& pdf)
{
    QElapsedTimer timer;
    timer.start();
    const auto pack = StartPrintoutPack(pdf, QStringLiteral("Monthly printouts"), threads);
    for (int i = 0; i < count; ++i) {
        auto steps = working ? std::make_shared<Working>() : nullptr;
        const std::vector<double> values = MonthOf(monthly, i);
        const CalculatorOutcome outcome = monthly.run(CalculatorArgs(monthly.inputs, values, nullptr, steps.get()));
        const Printout printout = outcome.printout(QStringLiteral("Employee %1").arg(i + 1), ReportLanguage::English);
        if (!pack->add({printout.request, printout.record, steps}))
            break;
    }
    PackTotals totals;
    totals.heading = QStringLiteral("Totals - Monthly");
    totals.lines = {{QStringLiteral("Rows calculated"), QString::number(count)}, {QStringLiteral("Rows failed"), QStringLiteral("0")}};
    const QString error = pack->finish(totals);
    const double seconds = timer.nsecsElapsed() / 1e9;
    if (!error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return false;
    }
    std::printf("%6d printouts%s on %2u threads: %7.2f s, %6.0f printouts/s, PDF %6.1f MB; peak so far %6.1f MB resident\n", count,
                working ? " with working" : "", threads, seconds, count / seconds, QFileInfo(pdf).size() / 1048576.0, PeakMegabytes());
    return true;
}

}  // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QTemporaryDir folder;
    SetProgramPaths(QCoreApplication::applicationDirPath(), folder.path());

    bool working = false;
    unsigned threads = unsigned(std::max(1, QThread::idealThreadCount()));
    std::vector<int> counts;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--working") == 0)
            working = true;
        else if (std::strcmp(argv[i], "--threads") == 0 && i + 1 < argc)
            threads = unsigned(std::max(1, std::atoi(argv[++i])));
        else
            counts.push_back(std::atoi(argv[i]));
    }
    if (counts.empty())
        counts = {1000, 10000};

    std::vector<Calculator> runs = PayPeriodRuns();
    const auto monthly = std::find_if(runs.begin(), runs.end(), [](const Calculator& c) { return c.name == "monthly"; });
    for (int count : counts)
        if (!Pack(*monthly, count, working, threads, folder.filePath(QStringLiteral("pack.pdf"))))
            return 1;
    return 0;
}
