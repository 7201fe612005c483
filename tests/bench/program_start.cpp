// The program's start as its executable runs it, the splash left out: started as a process by
// the record-layer benchmark, it prints the main window's size and its own peak memory once
// the main window is shown and painted, then ends at once.

#include "data/core/errors.h"
#include "windows/main/start_procedure.h"

#include "peak_memory.h"

#include <QApplication>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    core::StartHelperThreads();
    QApplication app(argc, argv);
    core::PrepareApplication();
    try {
        if (core::StartProcedure(false) != -1) return 1;
    } catch (const core::PlacedError &) {
        return 1;
    } catch (const core::EndingFault &) {
        return 1;
    }
    QApplication::processEvents();
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String("Fmirl1") && w->isVisible()) {
            std::printf("%d %d %.1f\n", w->width(), w->height(), bench::peakMegabytes());
            std::fflush(stdout);
            std::_Exit(0);
        }
    }
    return 1;
}
