#include "data/main/row_counts.h"

#include "data/core/selection.h"
#include "data/db/connection.h"
#include "data/db/owners.h"

#include <QStringList>

namespace mainwin {

namespace {

// False while no data file is chosen; otherwise the data file is open (opened here when
// it is closed).
bool dataFileOpen()
{
    if (db::DataFilePath.isEmpty() && db::DbPath.isEmpty()) return false;
    if (!db::BaseOpen) db::zzInitmirl();
    return true;
}

// Whose rows count in a table of owners' rows: the racks are those of the owner record,
// the stock lines and exits those of the current owner, as their families read them.
enum class Owner { None, Current, Record };

QVariant ownerId(Owner owner)
{
    return owner == Owner::Record ? db::Client.Cli_Id : core::CurCli;
}

QString ownerCondition(Owner owner)
{
    return owner == Owner::None ? QString() : QStringLiteral(" WHERE Cli_Id = ?");
}

// The rows of `table`, those of the owner only when it has owners' rows.
qint32 countOf(const char *table, Owner owner)
{
    if (!dataFileOpen()) return 0;
    const QString sql =
        QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(table) + ownerCondition(owner);
    return db::scalar(sql, owner == Owner::None ? QVariantList() : QVariantList{ownerId(owner)}).toInt();
}

} // namespace

qint32 readTypMetCount()
{
    return countOf("TypMet", Owner::None);
}

qint32 readStockLineCount()
{
    return countOf("Solde", Owner::Current);
}

qint32 readRackCount()
{
    return countOf("Rng", Owner::Record);
}

RowPresence readRowPresence()
{
    RowPresence p;
    if (!dataFileOpen()) return p;
    // One statement answers for every table; each answer stops at the first row found.
    struct Table
    {
        const char *name;
        Owner owner;
        bool RowPresence::*present;
    };
    static const Table tables[] = {
        {"App", Owner::None, &RowPresence::App},
        {"Art", Owner::None, &RowPresence::Art},
        {"Categ", Owner::None, &RowPresence::Categ},
        {"Classement", Owner::None, &RowPresence::Classement},
        {"Client", Owner::None, &RowPresence::Client},
        {"Cond", Owner::None, &RowPresence::Cond},
        {"Cont", Owner::None, &RowPresence::Cont},
        {"Cru", Owner::None, &RowPresence::Cru},
        {"CruMet", Owner::None, &RowPresence::CruMet},
        {"Deg", Owner::None, &RowPresence::Deg},
        {"Etiquet", Owner::None, &RowPresence::Etiquet},
        {"Fournisseur", Owner::None, &RowPresence::Fournisseur},
        {"Met", Owner::None, &RowPresence::Met},
        {"Mill", Owner::None, &RowPresence::Mill},
        {"Pays", Owner::None, &RowPresence::Pays},
        {"Rng", Owner::Record, &RowPresence::Rng},
        {"Sortie", Owner::Current, &RowPresence::Sortie},
        {"Solde", Owner::Current, &RowPresence::StockLine},
        {"Terroir", Owner::None, &RowPresence::Terroir},
        {"Titre", Owner::None, &RowPresence::Titre},
        {"TypFou", Owner::None, &RowPresence::TypFou},
        {"TypMet", Owner::None, &RowPresence::TypMet},
    };
    QStringList tests;
    QVariantList owners;
    for (const Table &t : tables) {
        tests << QStringLiteral("EXISTS (SELECT 1 FROM %1%2)")
                     .arg(QLatin1String(t.name), ownerCondition(t.owner));
        if (t.owner != Owner::None) owners << ownerId(t.owner);
    }
    const db::QueryRows rows =
        db::select(QStringLiteral("SELECT ") + tests.join(QStringLiteral(", ")), owners);
    for (int i = 0; i < int(std::size(tables)); ++i)
        p.*tables[i].present = rows.rows.value(0).value(i).toBool();
    return p;
}

} // namespace mainwin
