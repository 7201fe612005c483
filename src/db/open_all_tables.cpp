#include "db/open_all_tables.h"

#include "core/error.h"
#include "core/selection.h"
#include "core/settings.h"
#include "db/classifications.h"
#include "db/colours.h"
#include "db/comments.h"
#include "db/containers.h"
#include "db/currencies.h"
#include "db/dishes.h"
#include "db/exit_comments.h"
#include "db/exit_types.h"
#include "db/food_pairings.h"
#include "db/geography.h"
#include "db/grapes.h"
#include "db/label_pictures.h"
#include "db/movements.h"
#include "db/owners.h"
#include "db/rack_cells.h"
#include "db/rack_view.h"
#include "db/racks.h"
#include "db/stock_lines.h"
#include "db/suppliers.h"
#include "db/tasting_sheets.h"
#include "db/titles.h"
#include "db/vintages.h"
#include "db/wine_classifications.h"
#include "db/wines.h"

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
