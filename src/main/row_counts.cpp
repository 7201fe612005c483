#include "main/row_counts.h"

#include "core/selection.h"
#include "db/classifications.h"
#include "db/colours.h"
#include "db/connection.h"
#include "db/containers.h"
#include "db/dishes.h"
#include "db/geography.h"
#include "db/owners.h"
#include "db/suppliers.h"
#include "db/titles.h"
#include "db/vintages.h"
#include "db/wines.h"

namespace mainwin {

namespace {

qint32 familyCount(void (*open)(), const db::TableState &state)
{
    open();
    return state.RowCount;
}

} // namespace

qint32 countRows(const char *table, bool ownerOnly)
{
    const QString sql = QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table));
    if (ownerOnly)
        return db::scalar(sql + QStringLiteral(" WHERE Cli_Id = ?"), {core::CurCli}).toInt();
    return db::scalar(sql).toInt();
}

qint32 readTypMetCount()
{
    return db::BaseOpen ? familyCount(db::TypMetOpen, db::TypMetState) : 0;
}

RowCounts readRowCounts()
{
    RowCounts c;
    if (!db::BaseOpen)
        return c;
    c.App = familyCount(db::AppOpen, db::AppState);
    c.Art = familyCount(db::ArtOpen, db::ArtState);
    c.Categ = familyCount(db::CategOpen, db::CategState);
    c.Classement = familyCount(db::ClassementOpen, db::ClassementState);
    c.Client = familyCount(db::ClientOpen, db::ClientState);
    c.Cond = familyCount(db::CondOpen, db::CondState);
    c.Cont = familyCount(db::ContOpen, db::ContState);
    c.Cru = familyCount(db::CruOpen, db::CruState);
    c.Fournisseur = familyCount(db::FournisseurOpen, db::FournisseurState);
    c.Met = familyCount(db::MetOpen, db::MetState);
    c.Mill = familyCount(db::MillOpen, db::MillState);
    c.Pays = familyCount(db::PaysOpen, db::PaysState);
    c.Terroir = familyCount(db::TerroirOpen, db::TerroirState);
    c.Titre = familyCount(db::TitreOpen, db::TitreState);
    c.TypFou = familyCount(db::TypFouOpen, db::TypFouState);
    c.TypMet = familyCount(db::TypMetOpen, db::TypMetState);
    c.CruMet = countRows("CruMet", false);
    c.Deg = countRows("Deg", false);
    c.Etiquet = countRows("Etiquet", false);
    c.Rng = countRows("Rng", true);
    c.Sortie = countRows("Sortie", true);
    c.StockLine = countRows("Solde", true);
    return c;
}

} // namespace mainwin
