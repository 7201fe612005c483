#include "main/window_openers.h"

#include "main/window_table.h"
#include "stock/entry_window.h"
#include "stock/exit_type_picker_window.h"
#include "stock/exit_window.h"
#include "stock/movement_edit_window.h"

#include <QApplication>
#include <QString>

namespace mainwin {

namespace {

// Opens a window of that class modally and returns once it has closed. The command that
// opens it has already set the program-wide values the window reads. The window belongs
// to the window it was opened from, so the desktop keeps it above that window and gives
// the focus back there when it closes.
template <class Window> WindowOpener modal()
{
    return [] {
        Window window(QApplication::activeWindow());
        window.exec();
    };
}

} // namespace

void installWindowOpeners()
{
    // One line per window, by the name the commands give it.
    setWindowOpener(QStringLiteral("Fmirl2"), modal<stock::Fmirl2>());
    setWindowOpener(QStringLiteral("Fmirl9"), modal<stock::Fmirl9>());
    setWindowOpener(QStringLiteral("Fmirl30"), modal<stock::Fmirl30>());
    setWindowOpener(QStringLiteral("FSelTSr"), modal<stock::FSelTSr>());
}

} // namespace mainwin
