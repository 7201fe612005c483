// The stock's program-wide values back to their values at start: the entry's and
// the exit's, the stock list's, the previous report line and the re-keying targets.

#include "data/core/program_state.h"
#include "data/stock/entry_save.h"
#include "data/stock/entry_state.h"
#include "data/stock/exit_save.h"
#include "data/stock/exit_windows.h"
#include "data/stock/history_queries.h"
#include "data/stock/notes_save.h"
#include "data/stock/previous_line.h"
#include "data/stock/rekey_state.h"
#include "data/stock/stock_list_state.h"

namespace stock {

namespace {

void resetStock()
{
    resetEntryState();
    resetStockListState();
    resetPreviousLine();
    NewPay = NewCat = NewApp = NewCru = NewMil = NewCnt = NewFou = NewCla = NewTer = NewTit = 0;
    RekeyMode = 0;
    OptionIndex = -1;
    RngNomG.clear();
    RngNomD.clear();
    SaveSection.clear();
    ExitSection.clear();
    NbToTake = 0;
    NbTaken = 0;
    RackCount = 0;
    BalanceAfter = 0;
    WorkCode = 0;
    PrintScope = 0;
    NotesCaller.clear();
}

const core::ProgramStateReset registered(&resetStock);

} // namespace

} // namespace stock
