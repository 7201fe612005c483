/*
 * Runs one bound query per filter list and turns the rows into labels with their ids. Most lists
 * share one reader, which either cleans the labels for display or leaves them as stored; the
 * stocked wines build theirs from title, article and name. Each list query first names its table
 * in core::ErrTable.
 */
#include "data/reports/inventory_filters.h"

#include "data/core/errors.h"
#include "data/db/table_state.h"
#include "data/db/typed_query.h"

namespace reports {

namespace {

// Items of (label, id) rows; with `shown`, apostrophes given back and the label trimmed.
QVector<db::PickItem> items(const char *table, const QString &sql, const QVariantList &params, bool shown)
{
    // Set before the query, so the table is already named if the query fails.
    core::ErrTable = QLatin1String(table);
    return db::queryRows<db::PickItem>(sql, params, [shown](const QSqlQuery &q, db::PickItem &item) {
        item.label = q.value(0).toString();
        // With shown, a stored "L#Etoile " becomes "L'Etoile"; without it the "#" and the blanks
        // stay.
        if (shown) {
            db::UnescapeApos(item.label);
            item.label = item.label.trimmed();
        }
        item.id = q.value(1).toString();
    });
}

} // namespace

QVector<db::PickItem> FillInvPays(qint32 owner)
{
    // Grouping by label offers a country once however many stock lines it has; rows that share a
    // label are represented by their lowest id.
    return items(
        "Pays",
        QStringLiteral("SELECT Pays.PayLib, MIN(Pays.Pay_Id) FROM Pays INNER JOIN Solde ON "
                       "Pays.Pay_Id = Solde.Pay_Id WHERE Solde.Cli_Id = ? AND Solde.QtéCnt > 0 GROUP BY "
                       "Pays.PayLib ORDER BY Pays.PayLib"),
        {owner}, true);
}

QVector<db::PickItem> FillInvTerroir(qint32 owner, qint32 countryId)
{
    return items(
        "Terroir",
        QStringLiteral("SELECT Terroir.TerLib, MIN(Terroir.Ter_Id) FROM Terroir INNER JOIN Solde ON "
                       "Terroir.Ter_Id = Solde.Ter_Id WHERE Solde.Cli_Id = ? AND Terroir.Pay_Id = ? AND "
                       "Solde.QtéCnt > 0 GROUP BY Terroir.TerLib ORDER BY Terroir.TerLib"),
        {owner, countryId}, true);
}

QVector<db::PickItem> FillInvApp(qint32 owner, qint32 regionId)
{
    return items("App",
                 QStringLiteral("SELECT App.AppLib, MIN(App.App_Id) FROM App INNER JOIN Solde ON "
                                "App.App_Id = Solde.App_Id WHERE Solde.Cli_Id = ? AND App.Ter_Id = ? AND "
                                "Solde.QtéCnt > 0 GROUP BY App.AppLib ORDER BY App.AppLib"),
                 {owner, regionId}, true);
}

QVector<db::PickItem> FillInvCru(qint32 owner, qint32 appellationId)
{
    core::ErrTable = QStringLiteral("Cru");
    // DISTINCT reduces a wine's many stock lines to one row. The id is selected too, so two wines
    // with the same name stay separate items.
    return db::queryRows<db::PickItem>(
        QStringLiteral(
            "SELECT DISTINCT Cru.CruLib, Cru.Cru_Id, Titre.TitLib, Art.ArtLib FROM Cru "
            "INNER JOIN Solde ON Cru.Cru_Id = Solde.Cru_Id "
            "LEFT JOIN Titre ON Titre.Tit_Id = Cru.Tit_Id LEFT JOIN Art ON Art.Art_Id = Cru.Art_Id "
            "WHERE Solde.Cli_Id = ? AND Cru.App_Id = ? AND Solde.QtéCnt > 0 ORDER BY Cru.CruLib, Cru.Cru_Id"),
        {owner, appellationId}, [](const QSqlQuery &q, db::PickItem &item) {
            // A title "." is no title; a title not found counts as an empty one.
            const QString title = q.value(2).toString().trimmed();
            const QString article = q.value(3).toString().trimmed();
            QString name = q.value(0).toString().trimmed();
            db::UnescapeApos(name);
            // Title "Clos", article "du" and name "Roi" give "Clos du Roi"; with title "." the
            // label is "du Roi".
            if (title != u".") item.label = title + u' ';
            if (!article.isEmpty()) item.label += article + u' ';
            item.label += name;
            item.id = q.value(1).toString();
        });
}

QVector<db::PickItem> FillInvAppOfCat(qint32 owner, qint32 colourId)
{
    // There is no test on QtéCnt here, so an appellation whose stock lines are all down to zero is
    // still listed.
    return items("App",
                 QStringLiteral("SELECT App.AppLib, MIN(App.App_Id) FROM App INNER JOIN Solde ON "
                                "App.App_Id = Solde.App_Id WHERE Solde.Cli_Id = ? AND Solde.Cat_Id = ? "
                                "GROUP BY App.AppLib ORDER BY App.AppLib"),
                 {owner, colourId}, false);
}

QVector<db::PickItem> FillInvCruOfApp(qint32 appellationId)
{
    // Solde is not joined: wines of the appellation appear whether or not anyone stocks them, and
    // equal names are not merged.
    return items("Cru",
                 QStringLiteral("SELECT Cru.CruLib, Cru.Cru_Id FROM Cru WHERE Cru.App_Id = ? "
                                "ORDER BY Cru.CruLib, Cru.Cru_Id"),
                 {appellationId}, false);
}

QString storedWineName(qint32 wineId)
{
    const QVector<QString> names = db::queryRows<QString>(
        QStringLiteral("SELECT CruLib FROM Cru WHERE Cru_Id = ?"), {wineId},
        [](const QSqlQuery &q, QString &name) { name = q.value(0).toString().trimmed(); });
    // value(0) gives an empty string when no wine has this id.
    return names.value(0);
}

} // namespace reports
