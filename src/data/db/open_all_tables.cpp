#include "data/db/open_all_tables.h"

#include "data/core/error.h"
#include "data/core/selection.h"
#include "data/core/settings.h"
#include "data/db/classifications.h"
#include "data/db/colours.h"
#include "data/db/comments.h"
#include "data/db/containers.h"
#include "data/db/currencies.h"
#include "data/db/dishes.h"
#include "data/db/exit_comments.h"
#include "data/db/exit_types.h"
#include "data/db/food_pairings.h"
#include "data/db/geography.h"
#include "data/db/grapes.h"
#include "data/db/label_pictures.h"
#include "data/db/movements.h"
#include "data/db/owners.h"
#include "data/db/rack_cells.h"
#include "data/db/rack_view.h"
#include "data/db/racks.h"
#include "data/db/stock_lines.h"
#include "data/db/suppliers.h"
#include "data/db/tasting_sheets.h"
#include "data/db/titles.h"
#include "data/db/vintages.h"
#include "data/db/wine_classifications.h"
#include "data/db/wines.h"

namespace db {

namespace {

// The owner named by the setting; a value that is not a whole number stops the opening.
qint32 ownerSetting()
{
    bool ok = false;
    const qint32 owner = core::SettingGet(QStringLiteral("Owner"), QStringLiteral("1")).toInt(&ok);
    if (!ok) throw core::Error(13, QStringLiteral("Type mismatch"));
    return owner;
}

// The five standard exit types, labelled from the language file, in the order of their ids.
void addStandardExitTypes()
{
    core::TypSorClear();
    for (qint32 id = 1; id <= 5; ++id) {
        TypSor.TSrLib = standardExitTypeLabel(id);
        TypSor.Lang[0] = TypSor.TSrLib;
        TypSorAdd(TypSor);
    }
}

} // namespace

void OpenAllTables()
{
    core::SettingOpen();
    core::CurCli = ownerSetting();
    CategOpen();
    TypFouOpen();
    FournisseurOpen();
    TypMetOpen();
    TypSorOpen();
    if (TypSorState.RowCount == 0) addStandardExitTypes();
    PaysOpen();
    TerroirOpen();
    AppOpen();
    CruOpen();
    CepageOpen();
    CruCepOpen();
    ClassementOpen();
    ClaVinOpen();
    ArtOpen();
    ClientOpen();
    if (core::CurCli == 0) core::CurCli = 1;
    Client.Cli_Id = core::CurCli;
    ClientFindId(Client);
    if (ClientState.RowCount == 0) core::CurCli = 0;
    CmntOpen();
    CondOpen();
    ContOpen();
    DegOpen();
    DeviseOpen();
    CliDevise.Dev_Id = Client.Monnaie;
    DeviseFindId(CliDevise);
    // The tables of the owner's rows, once the owner is settled.
    EntreeOpen();
    EtiquetOpen();
    MillOpen();
    SoldeOpen();
    SortieOpen();
    TitreOpen();
    RngOpen();
    RDtOpen();
    RngViewOpen();
    MetOpen();
    CruMetOpen();
    CruAddEffChk();
    DegUpgrade();
    CmtSorOpen();
}

} // namespace db
