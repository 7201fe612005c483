/*
 * Holds the out-of-line definitions of the bottle entry's shared values and puts these, along with
 * the inline ones of the header, back to their start, so that nothing typed or picked earlier
 * carries over.
 */
#include "data/stock/entry_state.h"

namespace stock {

void resetEntryState()
{
    CheckedDate = 0;
    InputErr = 0;
    NewBalance = 0;
    CruEnCours = ArtEnCours = SkipCruLost = false;
    DlgTitle.clear();
    AbrText.clear();
    VolTitle.clear();
    VolText.clear();
    SoldePick = db::SoldeRow{};
    MainRefresh = QStringLiteral("0");
    EtatRefresh = false;
    NbToPlace = 0;
    NbPlaced = 0;
    NbRng = 0;
    RngCells.clear();
    RngPos = RngPosRecord{};
}

QString DlgTitle;
QString AbrText;
QString VolTitle;
QString VolText;
db::SoldeRow SoldePick;
QString MainRefresh = QStringLiteral("0");
QStringList RngCells;
RngPosRecord RngPos;

} // namespace stock
