/*
 * Runs the SQL behind the dish, pairing and recipe windows. The list functions bind their values,
 * turn each row into labels or small structs, and keep nothing between calls. Adding and removing
 * pairings share one nine-id key, so both find the same row. The recipe functions carry a dish's
 * bytes between its row and the work file. ReadDishRecords and RecipeRecords work on the
 * program-wide records db::Met and db::TypMet, which other code sees change.
 */
#include "data/pairing/pairing_data.h"

#include "data/core/code_page.h"
#include "data/core/text_helpers.h"
#include "data/db/connection.h"
#include "data/db/dishes.h"
#include "data/db/food_pairings.h"
#include "data/db/language_columns.h"
#include "data/db/large_values.h"
#include "data/db/stamp.h"
#include "data/db/table_state.h"
#include "data/db/transaction.h"
#include "data/db/typed_query.h"

#include <QFile>

namespace pairing {

namespace {

// A label read from a table: blanks trimmed, "#" given back as apostrophes.
QString label(const QVariant &value)
{
    QString text = value.toString().trimmed();
    db::UnescapeApos(text);
    return text;
}

// Runs a one-column query and cleans each value through label(), keeping the order the SQL gives.
QStringList labels(const QString &sql, const QVariantList &params)
{
    QStringList out;
    for (const QString &l : db::queryRows<QString>(
             sql, params, [](const QSqlQuery &q, QString &row) { row = label(q.value(0)); }))
        out << l;
    return out;
}

// The nine ids of a pairing, in the columns' order below.
QVariantList keyOf(const db::CruMetRow &p)
{
    // The values must stand in the order of the placeholders in kKeyCondition. A vintage of 0 is
    // looked up as 1, the id under which pairings for any vintage are stored.
    return {p.Pay_Id, p.Ter_Id, p.Cat_Id, p.App_Id, p.Cru_Id, p.Mil_Id == 0 ? 1 : p.Mil_Id,
            p.Met_Id, p.TMt_Id, p.Cli_Id};
}
const QString kKeyCondition = QStringLiteral(
    "Pay_Id = ? AND Ter_Id = ? AND Cat_Id = ? AND App_Id = ? AND Cru_Id = ? AND Mil_Id = ? AND Met_Id = ? "
    "AND TMt_Id = ? AND Cli_Id = ?");

} // namespace

QString storedLabel(const QString &typed, int width)
{
    // Trimmed a second time because the cut can end on a blank: "Plat du jour" at width 5 gives
    // "Plat " and then "Plat".
    QString text = core::LeftWhole(typed.trimmed(), width).trimmed();
    db::UnescapeApos(text);
    return text;
}

qint64 StockQuantity(qint32 wine, qint32 vintage, qint32 owner)
{
    QString sql =
        QStringLiteral("SELECT Sum(Solde.QtéCnt) FROM Solde WHERE Solde.Cru_Id = ? AND Solde.Cli_Id = ?");
    QVariantList params{wine, owner};
    if (vintage != 0) {
        sql += QStringLiteral(" AND Solde.Mil_Id = ?");
        params << vintage;
    }
    // Sum over no rows is NULL, not 0, so a wine without stock lines is turned into 0 here.
    const QVariant sum = db::scalar(sql, params);
    return sum.isNull() ? 0 : sum.toLongLong();
}

QVector<DishOfWine> DishesOfWine(qint32 wine, qint32 vintage, qint32 owner, bool anyVintageOnce)
{
    // Both queries below share this mapping, so they must select type label, dish label, dish id
    // and type id in this order.
    const auto map = [](const QSqlQuery &q, DishOfWine &d) {
        d.type = label(q.value(0));
        d.dish = label(q.value(1));
        d.dishId = q.value(2).toInt();
        d.typeId = q.value(3).toInt();
    };
    // DISTINCT folds a dish paired with several vintages into one row. Without a vintage the
    // filter is left out altogether, whereas the editor's query below looks for vintage 1 itself.
    if (anyVintageOnce) {
        // The consultation reads the owner through the owners' table.
        QString sql = QStringLiteral(
            "SELECT DISTINCT TypMet.TMtLib, Met.MetLib, Met.Met_Id, Met.TMt_Id FROM ((TypMet INNER JOIN Met "
            "ON "
            "TypMet.TMt_Id = Met.TMt_Id) INNER JOIN CruMet ON Met.Met_Id = CruMet.Met_Id AND TypMet.TMt_Id = "
            "CruMet.TMt_Id) INNER JOIN Client ON CruMet.Cli_Id = Client.Cli_Id WHERE CruMet.Cru_Id = ? AND "
            "Client.Cli_Id = ?");
        QVariantList params{wine, owner};
        if (vintage != 0) {
            sql += QStringLiteral(" AND CruMet.Mil_Id = ?");
            params << vintage;
        }
        return db::queryRows<DishOfWine>(sql, params, map);
    }
    return db::queryRows<DishOfWine>(
        QStringLiteral(
            "SELECT TypMet.TMtLib, Met.MetLib, Met.Met_Id, Met.TMt_Id FROM (TypMet INNER JOIN Met ON "
            "TypMet.TMt_Id = Met.TMt_Id) INNER JOIN CruMet ON Met.Met_Id = CruMet.Met_Id AND "
            "TypMet.TMt_Id = CruMet.TMt_Id WHERE CruMet.Cru_Id = ? AND CruMet.Mil_Id = ? AND "
            "CruMet.Cli_Id = ?"),
        {wine, vintage == 0 ? 1 : vintage, owner}, map);
}

// For example "Château", "La" and "Tour" give "Château  La Tour"; with the title "." the result is
// "La Tour".
QString wineText(const QString &title, const QString &article, const QString &name)
{
    QString text;
    if (!title.isEmpty() && title != QLatin1String(".")) text = title + QStringLiteral("  ");
    if (!article.isEmpty()) text += article + u' ';
    return text + name;
}

// The vintage table is joined with LEFT JOIN, so a pairing whose vintage id has no row there is
// still listed, with an empty vintage text. Rows come in the order of the pairings' ids.
QVector<WineOfDish> WinesOfDish(qint32 dish, qint32 owner)
{
    // The colour column is one of the fixed language columns, never outside input.
    const QString sql =
        QStringLiteral(
            "SELECT Categ.CatLib, %1, App.AppLib, Cru.CruLib, Cru.Cru_Id, Titre.TitLib, Art.ArtLib, "
            "CruMet.Mil_Id, Mill.MilLib FROM CruMet INNER JOIN Met ON Met.Met_Id = CruMet.Met_Id "
            "INNER JOIN App ON App.App_Id = CruMet.App_Id INNER JOIN Cru ON Cru.Cru_Id = CruMet.Cru_Id "
            "AND App.App_Id = Cru.App_Id INNER JOIN Categ ON Categ.Cat_Id = CruMet.Cat_Id INNER JOIN "
            "Art ON Art.Art_Id = Cru.Art_Id INNER JOIN Titre ON Titre.Tit_Id = Cru.Tit_Id LEFT JOIN "
            "Mill ON Mill.Mil_Id = CruMet.Mil_Id WHERE CruMet.Cli_Id = ? AND Met.Met_Id = ? "
            "ORDER BY CruMet.CMt_Id")
            .arg(db::catLangColumn());
    return db::queryRows<WineOfDish>(sql, {owner, dish}, [](const QSqlQuery &q, WineOfDish &w) {
        // A colour without a text in the interface language falls back to the base label CatLib.
        w.colour = label(q.value(1).isNull() ? q.value(0) : q.value(1));
        w.appellation = label(q.value(2));
        w.wine = wineText(label(q.value(5)), label(q.value(6)), label(q.value(3)));
        w.wineId = q.value(4).toInt();
        w.vintageId = q.value(7).toInt();
        w.vintage = q.value(8).toString().trimmed();
    });
}

QStringList StockedWinesOfApp(qint32 appellation, qint32 owner)
{
    return labels(
        QStringLiteral("SELECT DISTINCT Cru.CruLib FROM Cru INNER JOIN Solde ON Cru.Cru_Id = "
                       "Solde.Cru_Id WHERE Cru.App_Id = ? AND Solde.Cli_Id = ? ORDER BY Cru.CruLib"),
        {appellation, owner});
}

QStringList PairedTypes(qint32 owner)
{
    return labels(
        QStringLiteral("SELECT DISTINCT TypMet.TMtLib FROM TypMet INNER JOIN CruMet ON TypMet.TMt_Id = "
                       "CruMet.TMt_Id WHERE CruMet.Cli_Id = ? ORDER BY TypMet.TMtLib"),
        {owner});
}

QStringList DishesOfType(qint32 type)
{
    return labels(QStringLiteral("SELECT MetLib FROM Met WHERE Met.TMt_Id = ? ORDER BY MetLib"), {type});
}

// The check and the insert share one transaction. A pairing given with vintage 0 is compared as
// vintage 1, so it counts as a duplicate of one already stored for any vintage.
bool AddPairing(db::CruMetRow &pairing)
{
    db::Transaction t;
    if (db::scalar(QStringLiteral("SELECT count(*) FROM CruMet WHERE ") + kKeyCondition, keyOf(pairing))
            .toInt() > 0)
        return false;
    db::CruMetAdd(pairing);
    t.commit();
    return true;
}

int RemovePairing(const db::CruMetRow &pairing)
{
    db::Transaction t;
    const int removed = db::exec(QStringLiteral("DELETE FROM CruMet WHERE ") + kKeyCondition, keyOf(pairing));
    // Only a real deletion marks the data as changed; a key that matches nothing returns 0 and
    // leaves the flag alone.
    if (removed > 0) db::DataDirty = QStringLiteral("1");
    t.commit();
    db::CruMetClose();
    return removed;
}

QByteArray RecipeOf(qint32 dish)
{
    // The bytes as stored, whatever they encode: a recipe kept as 8-bit text reaches the
    // editor unchanged, which reads it in its code page; read as text it would lose them.
    return db::scalar(QStringLiteral("SELECT CAST(MetRec AS BLOB) FROM Met WHERE Met_Id = ?"), {dish})
        .toByteArray();
}

// The order matters: the type's id is taken from the dish record that has just been read.
void ReadDishRecords(qint32 dish)
{
    db::Met.Met_Id = dish;
    db::MetFindId(db::Met);
    db::TypMet.TMt_Id = db::Met.TMt_Id;
    db::TypMetFindId(db::TypMet);
}

// Gives 0 when no dish has this id, since an absent value converts to 0.
qint32 TypeOfDish(qint32 dish)
{
    return db::scalar(QStringLiteral("SELECT TMt_Id FROM Met WHERE Met_Id = ?"), {dish}).toInt();
}

// The chosen type is copied before anything is read. A constructor that throws never gets its
// destructor run, so the catch block has to put the type back itself. Only db::TypMet is restored;
// db::Met stays on the dish.
RecipeRecords::RecipeRecords(qint32 dish) : chosen_(db::TypMet)
{
    try {
        ReadDishRecords(dish);
    } catch (...) {
        db::TypMet = chosen_;
        throw;
    }
}

RecipeRecords::~RecipeRecords()
{
    db::TypMet = chosen_;
}

QByteArray RecipeTitleTemplate(const QString &label)
{
    // The label in the 8-bit page the template declares; a character that page lacks goes
    // as its Unicode number, with "?" for readers that know none.
    QByteArray title;
    // Works on UTF-16 units, so a character beyond the basic plane is written as two escapes, one
    // per surrogate. Control characters are dropped, and backslash and braces are escaped because
    // RTF would take them as syntax.
    for (const QChar qc : label.trimmed()) {
        const char16_t c = qc.unicode();
        if (c < 0x20) continue;
        if (c == u'\\' || c == u'{' || c == u'}') title += '\\';
        if (const unsigned char b = core::toWindows1252(c))
            title += char(b);
        else
            title += "\\u" + QByteArray::number(c > 0x7FFF ? int(c) - 0x10000 : int(c)) + '?';
    }
    return "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Tahoma;}{\\f1\\fnil\\fcharset0 MS Sans "
           "Serif;}}\r\n"
           "{\\colortbl ;\\red0\\green0\\blue0;}\r\n"
           "\\viewkind4\\uc1\\pard\\qc\\cf1\\lang1036\\b\\f0\\fs24 " +
           title +
           "\r\n"
           "\\par \\pard\\b0\r\n"
           "\\par\r\n"
           "\\par \\cf0\\b0\\f1\\fs17\r\n"
           "\\par }" +
           QByteArray(1, '\0') + "\r\n";
}

// Only the length is fetched, not the recipe. A NULL recipe, an empty one and an unknown dish all
// give false.
bool HasRecipe(qint32 dish)
{
    return db::scalar(QStringLiteral("SELECT length(MetRec) FROM Met WHERE Met_Id = ?"), {dish})
               .toLongLong() > 0;
}

// A dish without a recipe produces an empty work file, so the content of the dish shown before
// does not linger.
void WriteRecipeFile(qint32 dish)
{
    writeRecipeWorkFile(RecipeOf(dish));
}

void writeRecipeWorkFile(const QByteArray &bytes)
{
    const QString path = db::recetteRtfPath();
    db::writeWorkFile(path, bytes);
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// An empty recipe is stored as NULL, which makes HasRecipe false for the dish. The changed flag is
// set after the commit, so an exception before that point leaves it as it was.
void StoreRecipe(qint32 dish, const QByteArray &rtf)
{
    db::Transaction t;
    db::updateRowById(QStringLiteral("Met"), QStringLiteral("Met_Id"), dish,
                      {{QStringLiteral("MetRec"), rtf.isEmpty() ? QVariant(QMetaType::fromType<QString>())
                                                                : QVariant(QString::fromUtf8(rtf))},
                       {QStringLiteral("MetMaj"), db::currentStamp()}});
    t.commit();
    db::DataDirty = QStringLiteral("1");
}

} // namespace pairing
