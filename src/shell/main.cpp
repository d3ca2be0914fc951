#include "CalculatorRegistry.h"
#include "MainWindow.h"
#include "stores/ProgramPaths.h"
#include "widgets/Messages.h"

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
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
    IdentifyApplication();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/tavrin2011.png")));

    const DataFolderChoice dataFolder = ChooseDataFolder(DataDirOption(QApplication::arguments()), QApplication::applicationDirPath());
    if (const QString refusal = DataFolderRefusal(dataFolder); !refusal.isEmpty()) {
        Messages::Show(nullptr, QMessageBox::Critical, Messages::ProgramTitle, refusal);
        return 1;
    }
    const QStringList problems = SetUpDataFolder(dataFolder, QApplication::applicationDirPath());

    MainWindow mainWindow;
    RegisterCalculators(mainWindow);
    mainWindow.startUp(QTime::currentTime());
    if (!problems.isEmpty())
        Messages::Show(&mainWindow, QMessageBox::Warning, Messages::ProgramTitle, problems.join(u'\n'));
    return app.exec();
}
