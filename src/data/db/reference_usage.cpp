/*
 * Builds and runs the queries that tell whether a reference entry is still in use, how many
 * bottles of a wine remain, and where an entry belongs. A kind is mapped to its table and id
 * column, then to a query returning one row per use, which CountUses wraps in a count. The place
 * lookups share one reader, which relies on the column order country, region, appellation. Nothing
 * is cached: each call queries the database again.
 */
#include "data/db/reference_usage.h"

#include "data/db/connection.h"
#include "data/db/table_state.h"

namespace db {

namespace {

// Stock lines holding at least one bottle that name the entry in `column`.
QString bottlesIn(const QString &column, const QString &id)
{
    // The id is pasted in as SQL text, so it must be a placeholder or a column expression, never a
    // raw value.
    return QStringLiteral("SELECT 1 FROM Solde WHERE Solde.%1 = %2 AND Solde.\"QtéCnt\" > 0").arg(column, id);
}

// Rows of `table` that name the entry in `column`.
QString rowsOf(const QString &table, const QString &column, const QString &id)
{
    return QStringLiteral("SELECT 1 FROM %1 WHERE %1.%2 = %3").arg(table, column, id);
}

// Rows of a wine's own table (grapes, pairings) whose wine still exists.
QString rowsOfWines(const QString &table, const QString &column, const QString &id)
{
    // The inner join drops rows left behind by a deleted wine, which would otherwise keep the
    // entry in use. Rows are counted, not wines: a grape listed for two colours of one wine gives
    // two.
    return QStringLiteral("SELECT 1 FROM %1 INNER JOIN Cru ON Cru.Cru_Id = %1.Cru_Id WHERE %1.%2 = %3")
        .arg(table, column, id);
}

// The first row of the query as a place: country, region, appellation.
EntryPlace placeOf(const QString &sql, qint32 id)
{
    // Stays empty when the query finds no row.
    EntryPlace place;
    const QueryRows rows = select(sql, {id});
    if (rows.count() == 0) return place;
    QString *fields[] = {&place.country, &place.region, &place.appellation};
    // A query may select fewer columns: with the country alone, the loop stops after one pass and
    // region and appellation stay empty. A label that a left join did not find is Null and becomes
    // an empty text.
    for (int i = 0; i < 3 && i < rows.columns.size(); ++i) {
        *fields[i] = rows.rows.at(0).at(i).toString();
        UnescapeApos(*fields[i]);
    }
    return place;
}

// Ends at the equals sign so that each caller appends its own id expression, holding exactly one
// placeholder for placeOf to bind. The left joins keep the appellation's label even when its
// country or region is missing.
const QString kAppellationPlace = QStringLiteral(
    "SELECT Pays.PayLib, Terroir.TerLib, App.AppLib FROM App LEFT JOIN Pays ON Pays.Pay_Id = App.Pay_Id "
    "LEFT JOIN Terroir ON Terroir.Ter_Id = App.Ter_Id WHERE App.App_Id = ");

} // namespace

RefTable refTableOf(RefKind kind)
{
    switch (kind) {
    case RefKind::Country:
        return {QStringLiteral("Pays"), QStringLiteral("Pay_Id")};
    case RefKind::Region:
        return {QStringLiteral("Terroir"), QStringLiteral("Ter_Id")};
    case RefKind::Colour:
        return {QStringLiteral("Categ"), QStringLiteral("Cat_Id")};
    case RefKind::Appellation:
        return {QStringLiteral("App"), QStringLiteral("App_Id")};
    case RefKind::Title:
        return {QStringLiteral("Titre"), QStringLiteral("Tit_Id")};
    case RefKind::Article:
        return {QStringLiteral("Art"), QStringLiteral("Art_Id")};
    case RefKind::Wine:
        return {QStringLiteral("Cru"), QStringLiteral("Cru_Id")};
    case RefKind::Vintage:
        return {QStringLiteral("Mill"), QStringLiteral("Mil_Id")};
    case RefKind::Container:
        return {QStringLiteral("Cont"), QStringLiteral("Cnt_Id")};
    case RefKind::ExitType:
        return {QStringLiteral("TypSor"), QStringLiteral("TSr_Id")};
    case RefKind::Grape:
        return {QStringLiteral("Cepage"), QStringLiteral("Cep_Id")};
    case RefKind::Supplier:
        return {QStringLiteral("Fournisseur"), QStringLiteral("Fou_Id")};
    case RefKind::SupplierType:
        return {QStringLiteral("TypFou"), QStringLiteral("TFo_Id")};
    case RefKind::Dish:
    case RefKind::Recipe:
        // Both kinds share the table, so an id means the same dish under either.
        return {QStringLiteral("Met"), QStringLiteral("Met_Id")};
    case RefKind::DishType:
        return {QStringLiteral("TypMet"), QStringLiteral("TMt_Id")};
    case RefKind::Classification:
        return {QStringLiteral("Classement"), QStringLiteral("Cla_Id")};
    case RefKind::Rack:
        return {QStringLiteral("Rng"), QStringLiteral("Rng_Id")};
    }
    // Reached only by a value outside the enumeration; both names are then empty.
    return {};
}

QString usingRowsSql(RefKind kind, const QString &id)
{
    switch (kind) {
    case RefKind::Country:
    case RefKind::Region:
    case RefKind::Colour:
    case RefKind::Appellation:
    case RefKind::Wine:
    case RefKind::Container:
        // Works because Solde names these columns as the entry's own table does. A stock line
        // emptied to 0 bottles no longer counts as a use.
        return bottlesIn(refTableOf(kind).idColumn, id);
    case RefKind::Vintage:
        // A vintage is in use by any stock line, also one without bottles.
        return rowsOf(QStringLiteral("Solde"), QStringLiteral("Mil_Id"), id);
    case RefKind::Title:
        return rowsOf(QStringLiteral("Cru"), QStringLiteral("Tit_Id"), id);
    case RefKind::Article:
        return rowsOf(QStringLiteral("Cru"), QStringLiteral("Art_Id"), id);
    case RefKind::Supplier:
        return rowsOf(QStringLiteral("Entree"), QStringLiteral("Fou_Id"), id);
    case RefKind::Grape:
        return rowsOfWines(QStringLiteral("CruCep"), QStringLiteral("Cep_Id"), id);
    case RefKind::Dish:
        return rowsOfWines(QStringLiteral("CruMet"), QStringLiteral("Met_Id"), id);
    case RefKind::SupplierType:
        return rowsOf(QStringLiteral("Fournisseur"), QStringLiteral("TFo_Id"), id);
    case RefKind::DishType:
        return rowsOf(QStringLiteral("Met"), QStringLiteral("TMt_Id"), id);
    case RefKind::Classification:
        return rowsOf(QStringLiteral("ClaVin"), QStringLiteral("Cla_Id"), id);
    case RefKind::Rack:
        return rowsOf(QStringLiteral("RDt"), QStringLiteral("Rng_Id"), id);
    case RefKind::ExitType:
    case RefKind::Recipe:
        return {};
    }
    return {};
}

qint64 CountUses(RefKind kind, qint32 id)
{
    // For supplier 7 this counts the rows of SELECT 1 FROM Entree WHERE Entree.Fou_Id = ?, with 7
    // bound to the placeholder.
    const QString rows = usingRowsSql(kind, QStringLiteral("?"));
    // Kinds without a rule are reported as free, and no statement is run.
    if (rows.isEmpty()) return 0;
    return scalar(QStringLiteral("SELECT count(*) FROM (%1)").arg(rows), {id}).toLongLong();
}

qint32 WineBottles(qint32 cruId)
{
    // SUM over no rows is Null, which COALESCE turns into 0. Lines at or below zero are left out:
    // quantities 6, 0 and -2 give 6.
    return scalar(QStringLiteral(
                      "SELECT COALESCE(SUM(\"QtéCnt\"), 0) FROM Solde WHERE Cru_Id = ? AND \"QtéCnt\" > 0"),
                  {cruId})
        .toInt();
}

EntryPlace PlaceOfRegion(qint32 terId)
{
    // Only the country is selected, so the region's own label is not returned.
    return placeOf(
        QStringLiteral("SELECT Pays.PayLib FROM Terroir LEFT JOIN Pays ON Pays.Pay_Id = Terroir.Pay_Id "
                       "WHERE Terroir.Ter_Id = ?"),
        terId);
}

EntryPlace PlaceOfAppellation(qint32 appId)
{
    return placeOf(kAppellationPlace + u'?', appId);
}

EntryPlace PlaceOfWine(qint32 cruId)
{
    // The subquery turns the wine into its appellation's id. For an unknown wine it yields Null,
    // which equals nothing, so the place comes back empty.
    return placeOf(kAppellationPlace + QStringLiteral("(SELECT App_Id FROM Cru WHERE Cru_Id = ?)"), cruId);
}

} // namespace db
