/*
 * Starts the program. Command-line information is printed, and the program ends, before any
 * application object exists. Otherwise the application's name, desktop entry and icon are set, and
 * the app object runs; its ExitInstance gives the exit code both for a failed start and after the
 * event loop.
 */
#include <QApplication>
#include <QIcon>

#include <cstdio>

#include "CTarnApp.h"
#include "CommandLineHelp.h"
#include "ImageModel.h"
#include "Strings.h"

int main(int argc, char* argv[])
{
    if (const std::optional<std::string> information = CommandLineInformation(argc, argv)) {
        std::fputs(information->c_str(), stdout);
        return 0;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(LoadTarnString(StringId::ApplicationTitle));
    // The desktop entry that the install puts in place; the desktop finds the icon through it.
    QGuiApplication::setDesktopFileName(QStringLiteral(VELMOR_APP_ID));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/velmor.png")));

    CTarnApp app(TheImageModel());
    // mid(1) drops the program path from the arguments.
    if (!app.InitInstance(QApplication::arguments().mid(1))) {
        return app.ExitInstance(app.FailedStartExitCode());
    }
    return app.ExitInstance(QApplication::exec());
}
