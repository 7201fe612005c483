#pragma once
// Program-wide values of the bottle entry, which its dialogs, the rack-cell pickers and
// the exit window share with the entry window.

#include "data/db/stock_records.h"
#include "data/stock/position_file.h"

#include <QString>
#include <QStringList>

namespace stock {

// The date value (day number) of the last purchase or exit date that passed its check.
inline double CheckedDate = 0;
// 1 while the input check of the entry or exit window runs and after it failed; 0 once
// it passed.
inline qint16 InputErr = 0;
// Bottles of the stock line on screen plus the quantity typed.
inline qint32 NewBalance = 0;
// Guards of the wine list: a typed wine name is being handled (CruEnCours, ArtEnCours),
// leaving the wine list checks nothing (SkipCruLost).
inline bool CruEnCours = false;
inline bool ArtEnCours = false;
inline bool SkipCruLost = false;
// The abbreviation dialog: its title line and the text typed there.
extern QString DlgTitle;
extern QString AbrText;
// The container volume dialog: its title line and the text typed there.
extern QString VolTitle;
extern QString VolText;
// The stock line the preselection reads.
extern db::SoldeRow SoldePick;
// "1" once an entry or exit was written: the main window redraws at its next activation.
extern QString MainRefresh;
// True once a window wrote what the stock list shows (an entry, an exit, a change of wine, a
// price, a storage place, rack cells): the stock list runs its order again when it is next
// activated.
inline bool EtatRefresh = false;

// Rack cells: the bottles the picker is to place (9999 when it was cancelled), the cells
// chosen so far for the entry, the racks listed, and the cells chosen in the last visit.
inline qint16 NbToPlace = 0;
inline qint32 NbPlaced = 0;
inline qint16 NbRng = 0;
extern QStringList RngCells;

// The place being written for a bottle (record layout in position_file.h).
extern RngPosRecord RngPos;

// Gives every value above its value at start.
void resetEntryState();

} // namespace stock
