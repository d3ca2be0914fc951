#include "CalculatorRegistry.h"
#include "MainWindow.h"
#include "taxyear/ProgramPaths.h"

#include <QApplication>
#include <QGuiApplication>
#include <QTime>

#include <cstdio>

int main(int argc, char* argv[])
{
#if defined(Q_OS_LINUX)
    if (!qEnvironmentVariableIsSet("DISPLAY") && !qEnvironmentVariableIsSet("WAYLAND_DISPLAY")
        && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        std::fputs("tavrin2011: no display to show the program on (set DISPLAY or WAYLAND_DISPLAY).\n", stderr);
        return 1;
    }
#endif
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavrin2011"));
    QApplication::setOrganizationName(QStringLiteral("Tavrin"));

    const QString programFolder = QApplication::applicationDirPath();
    SetProgramPaths(programFolder, ResolveDataFolder(QApplication::arguments(), programFolder));

    MainWindow mainWindow;
    RegisterCalculators(mainWindow);
    mainWindow.startUp(QTime::currentTime());
    return app.exec();
}
