// The record layer's program-wide values back to their values at start: the data file
// closed, every table's cached rows and bookkeeping, the records, the login and the
// report lines.

#include "core/errors.h"
#include "core/program_state.h"
#include "db/classifications.h"
#include "db/colours.h"
#include "db/comments.h"
#include "db/connection.h"
#include "db/containers.h"
#include "db/currencies.h"
#include "db/dishes.h"
#include "db/exit_comments.h"
#include "db/exit_types.h"
#include "db/file_catalog.h"
#include "db/food_pairings.h"
#include "db/geography.h"
#include "db/grapes.h"
#include "db/label_pictures.h"
#include "db/language_labels.h"
#include "db/movements.h"
#include "db/open_data_file.h"
#include "db/owners.h"
#include "db/rack_cells.h"
#include "db/rack_view.h"
#include "db/racks.h"
#include "db/report_lines.h"
#include "db/stamp.h"
#include "db/stock_lines.h"
#include "db/stock_records.h"
#include "db/suppliers.h"
#include "db/tasting_sheets.h"
#include "db/titles.h"
#include "db/user_records.h"
#include "db/vintages.h"
#include "db/wine_classifications.h"
#include "db/wines.h"

namespace db {

namespace {

// close() comes first, so that the values set after it are the ones that stay. RowCount must be 0
// again because OpenAllTables() reads it to decide whether to add the standard exit types and
// whether the owner exists.
void resetTable(TableState &st)
{
    st.close();
    st.Status = -1;
    st.RowCount = 0;
    st.Bookmark.clear();
}

// The list is kept by hand: a table state that is not in it would carry its rows and bookmark over
// the reset.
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

// Assigning {} gives each record the values of a new one. A record added to the program needs its
// own line here.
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

// Closing comes first, while the tables still have their rows and state; the plain values follow.
void resetDb()
{
    // An error in closing must not stop the reset, or the values below would keep what the earlier
    // run left in them.
    core::IgnoreErrors(CloseBase);
    core::IgnoreErrors(CloseAllTables);
    resetTables();
    resetRecords();
    resetConnectionState();
    resetDataFileState();
    // The catalogs are kept by path in a static map, which closing the data file does not touch.
    forgetFileCatalogs();
    resetUserRecords();
    resetReportLines();
    WineComment.clear();
    PicPath.clear();
    CurEti = 0;
    CruMetOwnerDue = false;
    CellWineText.clear();
    // Flags left set here would act on the next data file that is opened.
    ReconnectDue = false;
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
    ClaVinSeedDue = false;
    TypFouSeedDue = false;
    RngTmpPath.clear();
}

// resetDb() is private to these definitions, so handing it over during static initialization is
// the only way it can be reached. No other code names this object: if it is ever moved into a
// static library, the linker may leave it out and the reset would silently stop running.
const core::ProgramStateReset registered(&resetDb);

} // namespace

} // namespace db
