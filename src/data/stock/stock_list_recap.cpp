/*
 * Breaks the stock list's totals down by colour, vintage and appellation, in tables shared as
 * globals. The three loaders read the labels from the database; FillRecap then resets the figures
 * and adds each line to the rows whose labels match its own. It creates no rows, so the loaders
 * have to run first.
 */
#include "data/stock/stock_list_recap.h"

#include "data/core/globals.h"
#include "data/core/text_helpers.h"
#include "data/db/language_columns.h"
#include "data/db/table_state.h"
#include "data/db/typed_query.h"

#include <QHash>

namespace stock {

namespace {

// `softened`: a label written all in capitals is counted under the name the report lines
// give it, a capital at the start of each word.
QVector<RecapRow> labelledRows(const QString &sql, bool softened = false)
{
    // Starts with one default row, so labels from the database begin at index 1.
    QVector<RecapRow> rows(1);
    db::appendRows(sql, {}, rows, [softened](const QSqlQuery &q, RecapRow &r) {
        QString label = q.value(0).toString();
        db::UnescapeApos(label);
        if (softened) core::ProperCaseUpper(label);
        r.Lib = label.trimmed();
    });
    return rows;
}

// The first row of each label.
QHash<QString, qsizetype> rowsByLabel(const QVector<RecapRow> &rows)
{
    QHash<QString, qsizetype> out;
    // Runs backwards because insert replaces: if rows 3 and 7 share a label, 3 is stored last and
    // stays.
    for (qsizetype i = rows.size() - 1; i >= 0; --i)
        out.insert(rows.at(i).Lib, i);
    return out;
}

} // namespace

void FillRecapCou()
{
    RecapCou = labelledRows(
        QStringLiteral("SELECT IFNULL(%1, CatLib) FROM Categ ORDER BY Cat_Id").arg(db::catLangColumn()));
}

void FillRecapMil()
{
    RecapMil = labelledRows(QStringLiteral("SELECT MilLib FROM Mill ORDER BY MilLib"));
}

void FillRecapApp()
{
    RecapApp = labelledRows(QStringLiteral("SELECT AppLib FROM App ORDER BY AppLib"), true);
}

void FillRecap(const QVector<db::EtatLine> &lines, qsizetype first, const CellContext &context)
{
    // Figures are cleared but labels kept, so repeated calls do not add up.
    for (QVector<RecapRow> *rows : {&RecapCou, &RecapMil, &RecapApp}) {
        for (RecapRow &r : *rows)
            r.Qte = 0, r.Achat = r.Vente = 0;
    }
    EtatTotQte = EtatNbSansAchat = EtatNbSansVente = 0;
    EtatTotAchat = EtatTotVente = 0;
    const QHash<QString, qsizetype> colours = rowsByLabel(RecapCou);
    const QHash<QString, qsizetype> vintages = rowsByLabel(RecapMil);
    const QHash<QString, qsizetype> appellations = rowsByLabel(RecapApp);
    // In mode 6 quantities stay 0 while amounts are still summed.
    const bool bottles = context.mode != u"6";
    for (qsizetype i = first; i < lines.size(); ++i) {
        const db::EtatLine &line = lines.at(i);
        const LineFigures f = lineFigures(line, context);
        QString vintage = line.MilLib.trimmed();
        // Lines without a vintage are counted under the label ".".
        if (vintage.isEmpty()) vintage = QStringLiteral(".");
        const std::pair<QVector<RecapRow> *, qsizetype> rows[] = {
            {&RecapCou, colours.value(line.LibCat.trimmed(), -1)},
            {&RecapMil, vintages.value(vintage, -1)},
            {&RecapApp, appellations.value(line.AppLib.trimmed(), -1)},
        };
        for (const auto &[recap, row] : rows) {
            // A label without a row is left out of that table only; the line still counts in the
            // overall totals below.
            if (row < 0) continue;
            RecapRow &r = (*recap)[row];
            if (bottles) r.Qte += f.quantity;
            r.Achat += f.purchaseAmount;
            r.Vente += f.saleAmount;
        }
        if (bottles) EtatTotQte += f.quantity;
        EtatTotAchat += f.purchaseAmount;
        EtatTotVente += f.saleAmount;
        // Tests the unit price, not the amount, so a priced line with quantity 0 is not counted as
        // unpriced.
        if (line.PrixUn == 0) ++EtatNbSansAchat;
        if (line.PrixUV == 0) ++EtatNbSansVente;
    }
}

} // namespace stock
