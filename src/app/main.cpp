// The executable: a cellar book for wines kept at home.

#include "core/callbacks.h"
#include "frame/message_box.h"
#include "main/start_procedure.h"
#include "main/window_openers.h"
#include "main/window_table.h"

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
    // What the data layer shows and asks: messages, the error window, the wait cursor, and
    // the download window that the start-up steps and the text lookup open.
    core::installWindowCallbacks();
    core::callbacks::openDownloadWindow = [] { mainwin::showWindow(QStringLiteral("FDwld02")); };
    // The windows the main window's commands open.
    mainwin::installWindowOpeners();
    const int rc = core::StartProcedure();
    if (rc >= 0) return rc;
    return app.exec();
}
