// The record layer's program-wide values back to their values at start: the data file
// closed, every table's cached rows and bookkeeping, the records, the login and the
// report lines.

#include "data/core/errors.h"
#include "data/core/program_state.h"
#include "data/db/classifications.h"
#include "data/db/colours.h"
#include "data/db/comments.h"
#include "data/db/connection.h"
#include "data/db/containers.h"
#include "data/db/currencies.h"
#include "data/db/dishes.h"
#include "data/db/exit_comments.h"
#include "data/db/exit_types.h"
#include "data/db/file_catalog.h"
#include "data/db/food_pairings.h"
#include "data/db/geography.h"
#include "data/db/grapes.h"
#include "data/db/label_pictures.h"
#include "data/db/language_labels.h"
#include "data/db/movements.h"
#include "data/db/open_data_file.h"
#include "data/db/owners.h"
#include "data/db/rack_cells.h"
#include "data/db/rack_view.h"
#include "data/db/racks.h"
#include "data/db/report_lines.h"
#include "data/db/stamp.h"
#include "data/db/stock_lines.h"
#include "data/db/stock_records.h"
#include "data/db/suppliers.h"
#include "data/db/tasting_sheets.h"
#include "data/db/titles.h"
#include "data/db/user_records.h"
#include "data/db/vintages.h"
#include "data/db/wine_classifications.h"
#include "data/db/wines.h"

namespace db {

namespace {

// Closes first and then overwrites the bookkeeping, so whatever close() leaves behind does not
// matter. A Status of -1 differs from 0, the value loops such as the one in RDtMoveSol take as a
// row at hand.
void resetTable(TableState &st)
{
    st.close();
    st.Status = -1;
    st.RowCount = 0;
    st.Bookmark.clear();
}

// The list is kept by hand: a TableState missing from it keeps its rows, status and bookmark
// across a reset, so a new table has to be entered here.
void resetTables()
{
    for (TableState *st :
         {&AppState,         &ArtState,         &CategState,   &CepageState, &ClassementState, &ClaVinState,
          &ClientState,      &CmntState,        &CmtSorState,  &CondState,   &ContState,       &CruCepState,
          &CruMetState,      &CruState,         &DegState,     &DeviseState, &EntreeState,     &EtiquetState,
          &EtiquetViewState, &FournisseurState, &MetState,     &MillState,   &PaysState,       &RDtState,
          &RngOfSolState,    &RngState,         &RngViewState, &SoldeState,  &SortieState,     &TerroirState,
          &TitreState,       &TypFouState,      &TypMetState,  &TypSorState})
        resetTable(*st);
}

// Assigning {} puts each record back to its default member values, ids included; a new
// program-wide record needs its own line.
void resetRecords()
{
    Pays = {};
    Terroir = {};
    App = {};
    Cru = {};
    Categ = {};
    Cont = {};
    Mill = {};
    Titre = {};
    Art = {};
    Cepage = {};
    CruCep = {};
    Classement = {};
    Fournisseur = {};
    TypFou = {};
    TypSor = {};
    Devise = {};
    TypMet = {};
    Met = {};
    CliDevise = {};
    Entree = {};
    Sortie = {};
    MvtWork = {};
    Solde = {};
    Client = {};
    Rng = {};
    RDt = {};
    Deg = {};
    Deg2 = {};
    Cmnt = {};
    CmtSor = {};
    ClaVin = {};
    CruMet = {};
    Etiquet = {};
    TgtPays = {};
    TgtTerroir = {};
    TgtCateg = {};
    TgtApp = {};
    TgtCru = {};
    TgtMill = {};
    TgtCont = {};
    TgtSolde = {};
    SoldeAlt = {};
}

void resetDb()
{
    // The closing steps come before the state they may rely on is cleared. Each has its own
    // IgnoreErrors, so a failure in one skips neither the other nor the resets below.
    core::IgnoreErrors(CloseBase);
    core::IgnoreErrors(CloseAllTables);
    resetTables();
    resetRecords();
    resetConnectionState();
    resetDataFileState();
    forgetFileCatalogs();
    resetUserRecords();
    resetReportLines();
    WineComment.clear();
    PicPath.clear();
    CurEti = 0;
    CruMetOwnerDue = false;
    CellWineText.clear();
    // Left true, it would make the next ReconnectAfterCellsDeleted reconnect although no cell had
    // been deleted.
    ReconnectDue = false;
    // RDtUpgraded is a reference to this same flag and needs no reset of its own.
    ReopenTables = false;
    SoldeMatches = 0;
    StampDate.clear();
    StampTime.clear();
    CatLibLang.clear();
    CatLabLang.clear();
    CntLibLang.clear();
    CntLabLang.clear();
    TSrLibLang.clear();
    TypSorLabel.clear();
    // Like CruMetOwnerDue above, these two flags tell what the upgrade of one particular data file
    // created, so they must not outlive that file.
    ClaVinSeedDue = false;
    TypFouSeedDue = false;
    RngTmpPath.clear();
}

// Everything else here has internal linkage, so this object, constructed during static
// initialization, is what hands resetDb to the rest of the program.
const core::ProgramStateReset registered(&resetDb);

} // namespace

} // namespace db
