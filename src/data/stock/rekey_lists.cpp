/*
 * Reads the choices and rows that the re-keying window offers, without writing anything. Lookup
 * lists pass through items, which expects the label in column 0 and the id in column 1; the wines
 * build their label from four columns instead. Lists drawn from stock lines narrow by a
 * RekeyWineKey, whose fields are bound in the order of the question marks. Stock lines come
 * through oneLine and movements through readMovement. Nothing is kept between calls, and the label
 * language is looked up on the spot.
 */
#include "data/stock/rekey_lists.h"

#include "data/db/language_labels.h"
#include "data/db/table_state.h"
#include "data/db/typed_query.h"
#include "data/racks/rack_layout_codec.h"

namespace stock {

namespace {

// A label as shown: trimmed, its stored "#" given back as apostrophes.
QString shown(const QVariant &v)
{
    QString t = v.toString().trimmed();
    db::UnescapeApos(t);
    return t;
}

// Rack names are shown and looked up as stored: "#" is theirs, not a stored apostrophe.
RekeyItems items(const QString &sql, const QVariantList &params = {}, bool asStored = false)
{
    // The SELECT must give the label first and the id second; further columns would be ignored.
    return db::queryRows<RekeyItem>(sql, params, [asStored](const QSqlQuery &q, RekeyItem &i) {
        i.label = asStored ? q.value(0).toString().trimmed() : shown(q.value(0));
        i.id = q.value(1).toInt();
    });
}

// The label column of the interface language, the base label where it is blank.
QString langLabel(const QString &table, const QString &base)
{
    // When the language's column is the base column itself, the plain name is enough. Otherwise a
    // label that is null, empty or only blanks becomes NULL through NULLIF, and COALESCE falls
    // back to the base column.
    const QString lang = db::langColumn(base);
    if (lang == base) return table + u'.' + base;
    return QStringLiteral("COALESCE(NULLIF(TRIM(%1.%2), ''), %1.%3)").arg(table, lang, base);
}

// Builds the condition and its values side by side, so both must grow in the same order. A colour
// of 0 is left out as not chosen, except when the vintage is asked for: then the colour is tested
// even at 0, because the whole key is meant.
void keyParams(const RekeyWineKey &k, QString &where, QVariantList &params, bool vintage, bool container)
{
    where = QStringLiteral("Cli_Id = ? AND Pay_Id = ? AND Ter_Id = ? AND App_Id = ? AND Cru_Id = ?");
    params = {k.owner, k.Pay_Id, k.Ter_Id, k.App_Id, k.Cru_Id};
    if (k.Cat_Id != 0 || vintage) {
        where += QStringLiteral(" AND Cat_Id = ?");
        params << k.Cat_Id;
    }
    if (vintage) {
        where += QStringLiteral(" AND Mil_Id = ?");
        params << k.Mil_Id;
    }
    if (container) {
        where += QStringLiteral(" AND Cnt_Id = ?");
        params << k.Cnt_Id;
    }
}

// The lowest Sol_Id wins when several lines match. The condition is pasted into the statement, so
// callers pass fixed text with marks and put the values in params.
std::optional<RekeyLine> oneLine(const QString &where, const QVariantList &params)
{
    const auto rows = db::queryRows<RekeyLine>(
        QStringLiteral(
            "SELECT Sol_Id, Cli_Id, Pay_Id, Ter_Id, Cat_Id, App_Id, Cru_Id, Mil_Id, Cnt_Id, \"QtéCnt\", "
            "Empl FROM Solde WHERE %1 ORDER BY Sol_Id LIMIT 1")
            .arg(where),
        params, [](const QSqlQuery &q, RekeyLine &l) {
            l.id = q.value(0).toInt();
            // Follows the member order of RekeyWineKey, owner first and container last; the SELECT
            // lists its columns in that same order.
            l.key = {q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt(), q.value(4).toInt(),
                     q.value(5).toInt(), q.value(6).toInt(), q.value(7).toInt(), q.value(8).toInt()};
            l.count = q.value(9).toInt();
            l.storage = shown(q.value(10));
        });
    if (rows.isEmpty()) return std::nullopt;
    return rows.first();
}

} // namespace

RekeyItems RekeyCountries()
{
    return items(QStringLiteral("SELECT PayLib, Pay_Id FROM Pays ORDER BY PayLib"));
}

RekeyItems RekeyRegions(qint32 country)
{
    return items(QStringLiteral("SELECT TerLib, Ter_Id FROM Terroir WHERE Pay_Id = ? ORDER BY TerLib"),
                 {country});
}

RekeyItems RekeyAppellations(qint32 region)
{
    return items(QStringLiteral("SELECT AppLib, App_Id FROM App WHERE Ter_Id = ? ORDER BY AppLib"), {region});
}

RekeyItems RekeyWines(qint32 appellation)
{
    // The left joins keep a wine that has no title or article row. Sorting is by CruLib, so the
    // title and article shown in front do not affect the order.
    return db::queryRows<RekeyItem>(
        QStringLiteral(
            "SELECT Cru.CruLib, Cru.Cru_Id, Titre.TitLib, Art.ArtLib FROM Cru "
            "LEFT JOIN Titre ON Titre.Tit_Id = Cru.Tit_Id LEFT JOIN Art ON Art.Art_Id = Cru.Art_Id "
            "WHERE Cru.App_Id = ? ORDER BY Cru.CruLib"),
        {appellation}, [](const QSqlQuery &q, RekeyItem &i) {
            const QString wine = shown(q.value(0));
            const QString title = shown(q.value(2));
            const QString article = shown(q.value(3));
            i.id = q.value(1).toInt();
            // A title "." stands for a wine without one.
            if (title != QLatin1String(".")) {
                // Title "Domaine", article "des" and wine "Roches" give "Domaine des Roches"; an
                // empty article leaves no double blank.
                i.label = title + u' ' + (article.isEmpty() ? QString() : article + u' ') + wine;
            } else if (!article.isEmpty()) {
                i.label = article + u' ' + wine;
                // Without a title the article opens the label and takes a capital: "les" and
                // "Roches" give "Les Roches".
                i.label[0] = i.label[0].toUpper();
            } else {
                i.label = wine;
            }
        });
}

RekeyItems RekeyTitles()
{
    return items(QStringLiteral("SELECT TitLib, Tit_Id FROM Titre ORDER BY TitLib"));
}

RekeyItems RekeyColours()
{
    return items(QStringLiteral("SELECT %1, Cat_Id FROM Categ ORDER BY Cat_Id")
                     .arg(langLabel(QStringLiteral("Categ"), QStringLiteral("CatLib"))));
}

RekeyItems RekeyContainers()
{
    // The order follows CntLibF whatever the interface language, so the list keeps its sequence
    // when the labels change language.
    return items(QStringLiteral("SELECT %1, Cnt_Id FROM Cont ORDER BY Cont.CntLibF, Cnt_Id")
                     .arg(langLabel(QStringLiteral("Cont"), QStringLiteral("CntLib"))));
}

RekeyItems RekeyVintages()
{
    return items(QStringLiteral("SELECT MilLib, Mil_Id FROM Mill ORDER BY MilLib"));
}

RekeyItems RekeyClassifications()
{
    return items(QStringLiteral("SELECT ClaLib, Cla_Id FROM Classement ORDER BY ClaLib"));
}

RekeyItems RekeySuppliers()
{
    return items(QStringLiteral("SELECT FouNom, Fou_Id FROM Fournisseur ORDER BY FouNom"));
}

RekeyItems RekeyRacks(qint32 owner)
{
    return items(QStringLiteral("SELECT Nom, Rng_Id FROM Rng WHERE Cli_Id = ? ORDER BY Nom"), {owner}, true);
}

RekeyItems RekeyRacksOfLine(qint32 line)
{
    // The join yields a row per cell; grouping by name reduces them to one item. Racks that share
    // a name also become one item, carrying the lowest of their ids.
    return items(
        QStringLiteral("SELECT Rng.Nom, MIN(Rng.Rng_Id) FROM Rng JOIN RDt ON RDt.Rng_Id = Rng.Rng_Id "
                       "WHERE RDt.Sol_Id = ? GROUP BY Rng.Nom ORDER BY Rng.Nom"),
        {line}, true);
}

RekeyItems RekeyLineContainers(const RekeyWineKey &k)
{
    return items(
        QStringLiteral("SELECT %1, Cont.Cnt_Id FROM Cont JOIN (SELECT Cnt_Id, MIN(Sol_Id) AS First FROM "
                       "Solde WHERE Cli_Id = ? AND Pay_Id = ? AND Ter_Id = ? AND App_Id = ? AND Cru_Id = ? "
                       "GROUP BY Cnt_Id) AS s ON s.Cnt_Id = Cont.Cnt_Id ORDER BY s.First")
            .arg(langLabel(QStringLiteral("Cont"), QStringLiteral("CntLib"))),
        {k.owner, k.Pay_Id, k.Ter_Id, k.App_Id, k.Cru_Id});
}

RekeyItems RekeyLineColours(const RekeyWineKey &k, int *lines)
{
    const QVariantList params{k.owner, k.Pay_Id, k.Ter_Id, k.App_Id, k.Cru_Id, k.Cnt_Id};
    const QString where = QStringLiteral(
        "Cli_Id = ? AND Pay_Id = ? AND Ter_Id = ? AND App_Id = ? AND Cru_Id = ? AND Cnt_Id = ?");
    // Counts stock lines, not colours: two red lines and one white give 3 here and two items in
    // the list. A caller that does not need the count passes null.
    if (lines)
        *lines = db::scalar(QStringLiteral("SELECT COUNT(*) FROM Solde WHERE ") + where, params).toInt();
    return items(
        QStringLiteral("SELECT %1, Categ.Cat_Id FROM Categ WHERE Categ.Cat_Id IN (SELECT Cat_Id FROM "
                       "Solde WHERE %2) ORDER BY Categ.Cat_Id")
            .arg(langLabel(QStringLiteral("Categ"), QStringLiteral("CatLib")), where),
        params);
}

RekeyItems RekeyLineVintages(const RekeyWineKey &k)
{
    return items(QStringLiteral(
                     "SELECT Mill.MilLib, Mill.Mil_Id FROM Solde JOIN Mill ON Mill.Mil_Id = Solde.Mil_Id "
                     "WHERE Solde.Cli_Id = ? AND Solde.Pay_Id = ? AND Solde.Ter_Id = ? AND Solde.Cat_Id = ? "
                     "AND Solde.App_Id = ? AND Solde.Cru_Id = ? AND Solde.Cnt_Id = ? ORDER BY Mill.MilLib"),
                 {k.owner, k.Pay_Id, k.Ter_Id, k.Cat_Id, k.App_Id, k.Cru_Id, k.Cnt_Id});
}

namespace {

QString movementColumns(bool exit)
{
    // Both statements give the same eight columns, since readMovement reads them by position. An
    // exit has no supplier, so a constant 0 holds its place. The text ends in a blank so that
    // WHERE can follow directly.
    return exit ? QStringLiteral(
                      "SELECT MvS_Id, Date, \"QtéCnt\", PrixUn, PrixUV, 0, Cat_Id, Cru_Id FROM Sortie ")
                : QStringLiteral(
                      "SELECT MvE_Id, Date, \"QtéCnt\", PrixUn, PrixUV, Fou_Id, Cat_Id, Cru_Id FROM Entree ");
}

void readMovement(const QSqlQuery &q, RekeyMovement &m, bool exit)
{
    m.id = q.value(0).toInt();
    m.exit = exit;
    m.date = q.value(1).toDouble();
    m.count = q.value(2).toInt();
    m.PrixUn = q.value(3).toDouble();
    m.PrixUV = q.value(4).toDouble();
    m.supplier = q.value(5).toInt();
    m.Cat_Id = q.value(6).toInt();
    m.Cru_Id = q.value(7).toInt();
}

} // namespace

QVector<RekeyMovement> RekeyMovements(const RekeyWineKey &k, bool entries, bool exits)
{
    QVector<RekeyMovement> out;
    // False comes first, so the entries precede the exits; the two runs are sorted separately and
    // not interleaved by date.
    for (const bool exit : {false, true}) {
        if (exit ? !exits : !entries) continue;
        // Adds to the rows already in out, which lets the second pass keep those of the first.
        db::appendRows(
            movementColumns(exit) +
                QStringLiteral("WHERE Cli_Id = ? AND Pay_Id = ? AND Ter_Id = ? AND Cat_Id = ? AND "
                               "App_Id = ? AND Cru_Id = ? AND Mil_Id = ? AND Cnt_Id = ? ORDER BY Dat1"),
            {k.owner, k.Pay_Id, k.Ter_Id, k.Cat_Id, k.App_Id, k.Cru_Id, k.Mil_Id, k.Cnt_Id}, out,
            [exit](const QSqlQuery &q, RekeyMovement &m) { readMovement(q, m, exit); });
    }
    return out;
}

std::optional<RekeyMovement> RekeyMovementById(qint32 id, bool exit)
{
    const auto rows = db::queryRows<RekeyMovement>(
        movementColumns(exit) +
            (exit ? QStringLiteral("WHERE MvS_Id = ?") : QStringLiteral("WHERE MvE_Id = ?")),
        {id}, [exit](const QSqlQuery &q, RekeyMovement &m) { readMovement(q, m, exit); });
    if (rows.isEmpty()) return std::nullopt;
    return rows.first();
}

std::optional<RekeyLine> RekeyFindLine(const RekeyWineKey &k)
{
    QString where;
    QVariantList params;
    // With both flags set, all eight fields are compared, so a field left at 0 matches only rows
    // holding 0.
    keyParams(k, where, params, true, true);
    return oneLine(where, params);
}

std::optional<RekeyLine> RekeyLineById(qint32 id)
{
    return oneLine(QStringLiteral("Sol_Id = ?"), {id});
}

qint32 RekeyFirstLineBottles(const RekeyWineKey &k)
{
    QString where;
    QVariantList params;
    // With both flags off, vintage and container are ignored, and colour too while it is 0. The
    // count is that of one line, not a total over the matching lines.
    keyParams(k, where, params, false, false);
    const std::optional<RekeyLine> line = oneLine(where, params);
    return line ? line->count : 0;
}

RekeyItem RekeyClassificationOf(const RekeyWineKey &k)
{
    // Classifications belong to the wine identity, so neither owner nor container is compared.
    // Should several rows exist, the lowest CVn_Id decides; with none, the item has id 0 and an
    // empty label.
    const RekeyItems found = items(
        QStringLiteral(
            "SELECT Classement.ClaLib, ClaVin.Cla_Id FROM ClaVin JOIN Classement ON Classement.Cla_Id = "
            "ClaVin.Cla_Id WHERE ClaVin.Pay_Id = ? AND ClaVin.Ter_Id = ? AND ClaVin.Cat_Id = ? AND "
            "ClaVin.App_Id = ? AND ClaVin.Cru_Id = ? AND ClaVin.Mil_Id = ? ORDER BY ClaVin.CVn_Id LIMIT 1"),
        {k.Pay_Id, k.Ter_Id, k.Cat_Id, k.App_Id, k.Cru_Id, k.Mil_Id});
    return found.isEmpty() ? RekeyItem{} : found.first();
}

qint16 RekeyRackModel(qint32 owner, const QString &name)
{
    // Both sides are trimmed because the stored name may carry padding blanks. The owner is needed
    // as well, as the lookup is by name and not by rack id.
    const QVariant layout = db::scalar(
        QStringLiteral("SELECT Tab FROM Rng WHERE Cli_Id = ? AND TRIM(Nom) = ?"), {owner, name.trimmed()});
    const std::optional<racks::RngLayoutHeader> header = racks::DecodeRngHeader(layout.toByteArray());
    return header ? header->Model : qint16(0);
}

} // namespace stock
