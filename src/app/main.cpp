// The executable: a cellar book for wines kept at home.

#include "data/core/errors.h"
#include "ui/messages/error_guard.h"
#include "windows/main/command_line.h"
#include "windows/main/start_procedure.h"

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
    // The options are read before anything needs a display: `mirl --help` answers anywhere.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (const std::optional<int> end = core::ReadCommandLine(arguments)) return *end;
    if (!displayAvailable()) {
        std::fprintf(stderr, "mirl: no display to show the program on (neither DISPLAY nor WAYLAND_DISPLAY "
                             "is set). Start it from a desktop session.\n");
        return 1;
    }
    core::StartHelperThreads();
    QApplication app(argc, argv);
    core::PrepareApplication();
    int rc = -1;
    try {
        rc = core::StartProcedure();
    } catch (const core::EndingFault &e) {
        // The start found nothing to work on: its message, then the end.
        core::EndAfter(e);
        return e.exitCode();
    } catch (const core::PlacedError &e) {
        core::ShowPlacedError(e);
        return 1;
    }
    if (rc >= 0) return rc;
    return app.exec();
}
