// The executable: a cellar book for wines kept at home.

#include "core/splash_window.h"
#include "core/start.h"
#include "core/texts.h"
#include "main/window_openers.h"
#include "update/download_window.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace {

// True when the program can reach a display (or was told which platform to use).
bool displayAvailable()
{
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) return true;
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

} // namespace

int main(int argc, char **argv)
{
    if (!displayAvailable()) {
        std::fprintf(stderr, "mirl: no display to show the program on (neither DISPLAY nor WAYLAND_DISPLAY "
                             "is set). Start it from a desktop session.\n");
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("mirl"));
    QApplication::setQuitOnLastWindowClosed(false);
    // The start-up windows of the program: the splash window with its steps, and the
    // download window that the steps and the text lookup open.
    core::ShowSplash = &core::ShowFintro;
    core::ShowDownloadWindow = &update::ShowDownloadWindow;
    // The windows the main window's commands open.
    mainwin::installWindowOpeners();
    const int rc = core::StartProcedure();
    if (rc >= 0) return rc;
    return app.exec();
}
