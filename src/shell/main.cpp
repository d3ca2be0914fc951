// SPDX-License-Identifier: GPL-3.0-or-later
#include "CalculatorRegistry.h"
#include "DesktopUsage.h"
#include "MainWindow.h"
#include "shell/Version.h"
#include "stores/ProgramPaths.h"
#include "widgets/Messages.h"

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QTime>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {
// The answer to --help or --version, on standard output; a failed write is no success.
int Answer(const std::string& text)
{
    std::fputs(text.c_str(), stdout);
    // fputs may leave the text in the buffer, so a full disk can show only at the flush. ferror
    // also catches a failure during the write itself.
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}

// Whether a person can see the program's windows: not on a platform that draws them nowhere,
// where a message box would wait for an answer that never comes.
bool WindowsAreSeen()
{
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

std::vector<std::string> Arguments(const QStringList& arguments)
{
    std::vector<std::string> read;
    for (const QString& argument : arguments)
        read.push_back(argument.toStdString());
    return read;
}
}  // namespace

int main(int argc, char* argv[])
{
    // --help and --version answer without a window, so without a display.
    const std::vector<std::string> given(argv, argv + argc);
    const DesktopArguments asked = ReadDesktopArguments(given);
    if (asked.help)
        return Answer(DesktopUsageText());
    if (asked.version)
        return Answer(std::string("tavrin2011 (Tavrin 2011) ") + ProgramVersionText + "\n");
#if defined(Q_OS_LINUX)
    const bool platformNamed = std::find(given.begin(), given.end(), "-platform") != given.end()
                               || std::find(given.begin(), given.end(), "--platform") != given.end();
    const bool noDisplay = !qEnvironmentVariableIsSet("DISPLAY") && !qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
    // A wrong option is the first thing to mend, display or not: without one, Qt would stop
    // at the display before its options are told from ours.
    if (noDisplay)
        if (const std::string refusal = ReadDesktopArguments(given, true).refusal; !refusal.empty()) {
            std::fprintf(stderr, "tavrin2011: %s\n", refusal.c_str());
            return 2;
        }
    if (noDisplay && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && !platformNamed) {
        std::fputs("tavrin2011: no display to show the program on (set DISPLAY or WAYLAND_DISPLAY).\n", stderr);
        return 1;
    }
#endif
    QApplication app(argc, argv);
    // Qt has taken its own options out: what is left must be ours.
    if (const std::string refusal = ReadDesktopArguments(Arguments(QApplication::arguments())).refusal; !refusal.empty()) {
        std::fprintf(stderr, "tavrin2011: %s\n", refusal.c_str());
        return 2;
    }
    IdentifyApplication();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/tavrin2011.png")));

    const DataFolderChoice dataFolder = ChooseDataFolder(DataDirOption(QApplication::arguments()), QApplication::applicationDirPath());
    if (const QString refusal = DataFolderRefusal(dataFolder); !refusal.isEmpty()) {
        std::fprintf(stderr, "tavrin2011: %s\n", qPrintable(refusal));
        if (WindowsAreSeen())
            Messages::Show(nullptr, QMessageBox::Critical, Messages::ProgramTitle, refusal);
        return 1;
    }
    const QStringList problems = SetUpDataFolder(dataFolder, QApplication::applicationDirPath());
    for (const QString& problem : problems)
        std::fprintf(stderr, "tavrin2011: %s\n", qPrintable(problem));

    MainWindow mainWindow;
    RegisterCalculators(mainWindow);
    mainWindow.startUp(QTime::currentTime());
    if (!problems.isEmpty() && WindowsAreSeen())
        Messages::Show(&mainWindow, QMessageBox::Warning, Messages::ProgramTitle, problems.join(u'\n'));
    return app.exec();
}
