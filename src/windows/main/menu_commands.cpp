/*
 * Turns a menu number and an entry number into the function that carries the entry out.
 * runMenuEntry finds that function in a table made by makeCommands. Many rows there are closures
 * from opens, which set shared values in core, stock or wines and then go through openEntryWindow;
 * the others are handlers with steps of their own. Shared values have to be set before a window is
 * shown, because that is how the window learns its mode, and the help state is written after the
 * window returns.
 */
#include "windows/main/menu_commands.h"

#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/selection.h"
#include "data/core/texts.h"
#include "data/db/connection.h"
#include "data/main/row_counts.h"
#include "data/racks/rack_layout.h"
#include "data/stock/entry_state.h"
#include "data/stock/stock_list_state.h"
#include "data/wines/reference_lists_state.h"
#include "ui/messages/message_box.h"
#include "ui/printing/printer_setup.h"
#include "windows/main/data_file_commands.h"
#include "windows/main/help_commands.h"
#include "windows/main/main_window.h"
#include "windows/main/menu_column.h"
#include "windows/main/preference_commands.h"
#include "windows/table/window_table.h"

#include <functional>
#include <vector>

namespace mainwin {

namespace {

using Command = std::function<void(Fmirl1 &)>;

// A row that sets the program-wide values first, then opens its window in the common way.
Command opens(int n, int i, const char *window, std::function<void()> before = {}, bool keep = true,
              qint32 topic = -1)
{
    // The closure outlives this call, so it copies its captures, but window is copied as a bare
    // pointer and must be a string literal. The entry is tested here although openEntryWindow
    // tests it again: without this test, a click on a disabled entry would still run before and
    // change the shared values.
    return [=](Fmirl1 &w) {
        if (!w.entryEnabled(n, i)) return;
        if (before) before();
        openEntryWindow(w, n, i, QLatin1String(window), keep, topic);
    };
}

// Zeroes PickSol before the window opens, so that a value left by an earlier command does not
// reach it.
void noStockLine()
{
    core::PickSol = 0;
}

// The mode lets several rows share one window: menu 3 opens Fmirl5 with "0", "6", "7", "8" and
// "9". As in opens, mode is kept as a pointer, so pass a literal.
std::function<void()> reportMode(const char *mode, bool clearPick = false)
{
    return [=] {
        stock::EtatMode = QLatin1String(mode);
        if (clearPick) core::PickSol = 0;
    };
}

// A command's place in its list is its entry number, and the numbers given to opens must agree
// with it: FmirlCR stands seventh in c[1] and so passes 1 and 6. A row inserted in the middle
// shifts all rows after it. Menus count from 1, so element 0 stays empty.
std::vector<std::vector<Command>> makeCommands()
{
    std::vector<std::vector<Command>> c(kMenuCount + 1);
    c[1] = {MFCpte_Click,
            MFNou_Click,
            MFOuv_Click,
            MFDec_Click,
            MFSauv_Click,
            MFQuit_Click,
            opens(1, 6, "FmirlCR", {}, false, 1002),
            opens(1, 7, "Import", noStockLine)};
    c[2] = {opens(2, 0, "Fmirl2", noStockLine),
            opens(2, 1, "Fmirl9", noStockLine),
            opens(2, 2, "Fmirl30"),
            opens(2, 3, "Fmirl31"),
            MTypMet_Click,
            [](Fmirl1 &w) {
                // Tested before PickSol is touched, for the same reason as in opens.
                if (!w.entryEnabled(2, 5)) return;
                core::PickSol = 0;
                openEntryWindow(w, 2, 5, QStringLiteral("FAMV02"), true, 1005);
                // Runs after openEntryWindow has returned, so it works with whatever the window
                // left behind.
                w.Aff_Fmirl1_Init(true);
            },
            opens(2, 6, "FAMV04", noStockLine),
            opens(2, 7, "Fmirl21", noStockLine),
            opens(2, 8, "FmirlH", noStockLine),
            MFNRg_Click};
    // Entries 7 to 10 open Fmirl8 with the modes 1, 3, 2 and 4 in that order, so a mode cannot be
    // worked out from its entry number.
    c[3] = {opens(3, 0, "Fmirl5",
                  [] {
                      stock::EtatMode = QStringLiteral("0");
                      stock::EtatTotals = false;
                  }),
            opens(3, 1, "Fmirl6",
                  [] {
                      stock::EtatMode = QStringLiteral("5");
                      core::ClearCurrIds();
                  }),
            opens(3, 2, "FmirlA", reportMode("0")),
            opens(3, 3, "Fmirl5", reportMode("6")),
            opens(3, 4, "Fmirl5", reportMode("7")),
            opens(3, 5, "Fmirl5", reportMode("8")),
            opens(3, 6, "Fmirl5", reportMode("9")),
            opens(3, 7, "Fmirl8", reportMode("1")),
            opens(3, 8, "Fmirl8", reportMode("3")),
            opens(3, 9, "Fmirl8", reportMode("2")),
            opens(3, 10, "Fmirl8", reportMode("4"), false),
            LTSr_Click,
            LInv_Click};
    c[4] = {opens(4, 0, "Fmirl4", reportMode("0", true)),
            opens(4, 1, "FmirlW1", [] { stock::RngCells = QStringList{QString()}; }),
            opens(4, 2, "FmirlO", reportMode("0", true)),
            opens(4, 3, "Fmirl40", noStockLine),
            opens(4, 4, "FAMV06", {}, false),
            opens(4, 5, "Fmirl43", {}, false),
            opens(4, 6, "FmirlNC", {}, false),
            opens(4, 7, "Fmirl5A", reportMode("5"))};
    c[5] = {MMUID_Click,
            MMUser_Click,
            MMChUser_Click,
            opens(
                5, 3, "Fmirl3", [] { wines::RefEditMode = QStringLiteral("M"); }, true, 1006),
            opens(5, 4, "Fmirl32", {}, true, 1006),
            MMDep_Click,
            opens(5, 6, "FmirlJ"),
            MMCompDB_Click,
            opens(5, 8, "FmirlS", {}, true, 1006),
            opens(5, 9, "FmirlCG", {}, true, 1002)};
    c[6] = {MFPLng_Click,
            [](Fmirl1 &w) {
                if (!w.entryEnabled(6, 1)) return;
                frame::ShowPrinterDialog(&w);
                core::HelpCtx = 1001;
            },
            opens(6, 2, "FmirlD", {}, true, 1002), MFPOpt_Click};
    c[7] = {MAHlp_Click, MAMan_Click, MAhl_Click, MPageWeb_Click, MAApr_Click};
    c[8] = {MDFicAid_Click, MDManuel_Click, MDMaj_Click, MDLang_Click};
    return c;
}

} // namespace

void runMenuEntry(Fmirl1 &w, int n, int i)
{
    // Built on the first call and kept for the rest of the run.
    static const std::vector<std::vector<Command>> commands = makeCommands();
    // Checks both numbers before at() would throw on them. Menu 7 has five commands, 0 to 4, so
    // entry 5 of menu 7 does nothing.
    if (n < 1 || n > kMenuCount || i < 0 || i >= int(commands.at(std::size_t(n)).size())) return;
    commands.at(std::size_t(n)).at(std::size_t(i))(w);
}

void moveOverEntry(Fmirl1 &w, int n, int i)
{
    // Unlike runMenuEntry, this does not check its numbers: n and i must name an existing entry.
    const EntryDesign &e = menuDesign(n).entries.at(i);
    // While MenuBusy is set, only entries marked unguarded still react to the mouse.
    if (!e.unguarded && w.menus().MenuBusy) return;
    w.MnuP0->highlightEntry(n, i);
    if (e.moveHelp == MoveHelp::Topic) {
        w.HelpContextID = e.moveTopic;
        core::HelpCtx = 1001;
    } else if (e.moveHelp == MoveHelp::CtxOnly) {
        core::HelpCtx = 1001;
    }
}

// The result tells only whether the entry was enabled; what showChosenWindow returns is not passed
// on.
bool openEntryWindow(Fmirl1 &w, int n, int i, const QString &window, bool keepPosition, qint32 topic)
{
    if (!w.entryEnabled(n, i)) return false;
    if (keepPosition) w.KeepFormPos();
    showChosenWindow(window);
    // Set after the window has returned, since a window may write HelpCtx itself, as FmirlV does
    // with 1066. A negative topic leaves HelpContextID as it was.
    if (topic >= 0) w.HelpContextID = topic;
    core::HelpCtx = 1001;
    return true;
}

void MFSauv_Click(Fmirl1 &w)
{
    if (!w.entryEnabled(1, 4)) return;
    w.KeepFormPos();
    // DataDirty carries the request to the window and its answer back. The old value is kept so
    // that it can be put back when showChosenWindow returns false: "1" before the click is then
    // "1" again.
    const QString before = db::DataDirty;
    db::DataDirty = QStringLiteral("S");
    if (!showChosenWindow(QStringLiteral("FmirlC"))) {
        db::DataDirty = before;
    } else if (db::DataDirty == QLatin1String("A") || db::DataDirty == QLatin1String("a")) {
        // Cancelled: the data count as changed since the last backup again. Closed by its close
        // box, the window leaves the "S" it was shown with, and quitting offers no backup.
        db::DataDirty = QStringLiteral("1");
    }
    w.HelpContextID = 1002;
    core::HelpCtx = 1001;
}

void MTypMet_Click(Fmirl1 &w)
{
    if (!w.entryEnabled(2, 4)) return;
    core::PickSol = 0;
    openEntryWindow(w, 2, 4, QStringLiteral("FAMV01"));
    // Counted after the window has returned, so types added in it are included. A count above zero
    // enables entry 5 of the same menu, and render is needed to show that; a zero count changes
    // nothing here.
    if (readTypMetCount() > 0) {
        w.menus().entry(2, 5).enabled = true;
        w.MnuP0->render();
    }
}

void MMDep_Click(Fmirl1 &w)
{
    if (!w.entryEnabled(5, 5)) return;
    w.KeepFormPos();
    // An error while the window opens or runs stays inside this block, so the refresh and the help
    // state below are still reached.
    core::IgnoreErrors([] {
        stock::EtatMode = QStringLiteral("7");
        core::PickSol = 0;
        showChosenWindow(QStringLiteral("FmirlF"));
    });
    w.Aff_Fmirl1_Init(w.zoomed());
    w.HelpContextID = 1006;
    core::HelpCtx = 1001;
}

// The help state is set even when the entry is disabled, unlike in openEntryWindow, which returns
// before that.
void LTSr_Click(Fmirl1 &w)
{
    if (w.entryEnabled(3, 11)) showChosenWindow(QStringLiteral("FSelTSr"));
    w.HelpContextID = 1003;
    core::HelpCtx = 1001;
}

void LInv_Click(Fmirl1 &w)
{
    core::MsgTitle.clear();
    if (w.entryEnabled(3, 12)) {
        // MsgTitle is shared, so it is emptied at the start and filled just before the question
        // that goes with it. FInvt01 opens only when the answer is OK.
        core::MsgTitle = core::ResString(QStringLiteral("Fmirl11238mes"));
        const QString text = core::ResString(QStringLiteral("Fmirl12800mes")) + QStringLiteral("\r\n\r\n") +
                             core::ResString(QStringLiteral("Fmirl10186mes"));
        if (core::ShowMsg(text, core::msg::OKCancel + core::msg::Information, core::AppTitle) ==
            core::msg::IdOK)
            showChosenWindow(QStringLiteral("FInvt01"));
    }
    w.HelpContextID = 1003;
    core::HelpCtx = 1001;
}

void MFQuit_Click(Fmirl1 &w)
{
    // The window's close handler may refuse, so the window can still be in use after this line;
    // HelpCtx is set either way.
    if (w.entryEnabled(1, 5)) w.close();
    core::HelpCtx = 1001;
}

} // namespace mainwin
