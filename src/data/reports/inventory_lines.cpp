/*
 * Builds one statement from the layout and filters, reads a line per occupied rack cell, then
 * gives each line its place text, sorts the lines and, without detail, folds them. LoadInventory
 * drives these steps in that order, because both the sort and the fold can depend on the place
 * text. Two caches, alive for a single load, supply the rack layouts and the compartment labels.
 * core::ErrStep is updated along the way to name the step in progress.
 */
#include "data/reports/inventory_lines.h"

#include "data/core/errors.h"
#include "data/db/language_columns.h"
#include "data/db/table_state.h"
#include "data/db/typed_query.h"
#include "data/racks/rack_layout_codec.h"
#include "data/racks/rack_model_files.h"
#include "data/racks/rack_models.h"
#include "data/reports/inventory_order.h"

#include <QHash>
#include <QLocale>

#include <array>
#include <optional>

namespace reports {

namespace {

// The compartment labels of the fixed models, each model's file read once: 31 rows of at
// most 91 cells; a cell the file does not name has no label.
class CellLabels
{
public:
    explicit CellLabels(QString appDir) : appDir_(std::move(appDir)) {}

    // The label at (row position, column position); nothing outside the table.
    std::optional<QString> label(qint16 model, int row, int col)
    {
        const racks::FixedModel *m = racks::FixedModelOf(model);
        // Positions count from 0. The bounds are tested before the table is fetched, so a position
        // outside it never causes a file to be read.
        if (!m || row < 0 || row >= kRows || col < 0 || col >= kCols) return std::nullopt;
        Table &t = tables_[m->model];
        // The directory and the file name are joined as they are; no separator is added.
        if (!t.read) read(t, appDir_ + QLatin1String(m->cellFile));
        // A cell within the table that the file does not name yields an empty string, not nullopt,
        // so the caller still marks the line as having a compartment.
        return t.labels[size_t(row)][size_t(col)];
    }

private:
    static constexpr int kRows = 31;
    static constexpr int kCols = 91;
    struct Table
    {
        bool read = false;
        std::array<std::array<QString, kCols>, kRows> labels;
    };

    // A file that cannot be read gives no label; a line outside the table ends the reading,
    // the labels before it kept.
    static void read(Table &t, const QString &path)
    {
        // Marked before the attempt, so a file that cannot be read is not tried again for every
        // line.
        t.read = true;
        const auto cells = racks::ReadCellFile(path, racks::CellFileStop::NotFour);
        if (!cells) return;
        for (const racks::ModelCell &c : *cells) {
            if (c.row < 0 || c.row >= kRows || c.col < 0 || c.col >= kCols) break;
            t.labels[size_t(c.row)][size_t(c.col)] = c.label;
        }
    }

    QString appDir_;
    QHash<qint16, Table> tables_;
};

// The stored layouts of the racks met, each read once.
class RackLayouts
{
public:
    // The layout of the rack, or nothing when it cannot be read.
    const std::optional<racks::RngLayoutData> &of(qint32 rackId)
    {
        auto it = layouts_.find(rackId);
        if (it == layouts_.end()) {
            const QVector<QByteArray> tab = db::queryRows<QByteArray>(
                QStringLiteral("SELECT Tab FROM Rng WHERE Rng_Id = ?"), {rackId},
                [](const QSqlQuery &q, QByteArray &b) { b = q.value(0).toByteArray(); });
            // A missing row and an undecodable layout are both kept as nullopt, so a damaged rack
            // is not queried again either.
            it = layouts_.insert(rackId, tab.isEmpty() ? std::nullopt : racks::DecodeRngLayout(tab.first()));
        }
        // The reference points into the hash, and a later insertion may move its entries: use it
        // before asking for another rack.
        return *it;
    }

private:
    QHash<qint32, std::optional<racks::RngLayoutData>> layouts_;
};

// LoadInventory reads these columns by position, so any change of order must be made there too.
// Expr1 pads the column number to two digits (7 gives "07", 12 stays "12"), which makes text order
// follow number order. The rack id keeps DISTINCT from merging like cells of two racks that share
// a name.
const char *const kColumns =
    "SELECT DISTINCT Pays.PayLib, Terroir.TerLib, Categ.CatLib, App.AppLib, Cru.CruLib, "
    "Art.ArtLib, Titre.TitLib, Mill.MilLib, Cont.CntLib, Solde.PrixUn, Solde.PrixUV, "
    "Rng.Nom, RDt.Lig, substr('0' || RDt.Col, -2) AS Expr1, Rng.Rng_Id ";

// Every stock line with its wine, appellation, region and country agreeing, and each cell
// that holds it in a rack of its owner.
const char *const kJoins =
    "FROM Solde INNER JOIN Cru ON Cru.Cru_Id = Solde.Cru_Id "
    "INNER JOIN App ON App.App_Id = Solde.App_Id AND App.App_Id = Cru.App_Id "
    "INNER JOIN Art ON Art.Art_Id = Cru.Art_Id "
    "INNER JOIN Titre ON Titre.Tit_Id = Cru.Tit_Id "
    "INNER JOIN Categ ON Categ.Cat_Id = Solde.Cat_Id "
    "INNER JOIN Cont ON Cont.Cnt_Id = Solde.Cnt_Id "
    "INNER JOIN Mill ON Mill.Mil_Id = Solde.Mil_Id "
    "INNER JOIN Pays ON Pays.Pay_Id = Solde.Pay_Id AND Pays.Pay_Id = Cru.Pay_Id AND Pays.Pay_Id = App.Pay_Id "
    "INNER JOIN Terroir ON Terroir.Ter_Id = Solde.Ter_Id AND Terroir.Ter_Id = Cru.Ter_Id "
    "AND Terroir.Ter_Id = App.Ter_Id AND Terroir.Pay_Id = Pays.Pay_Id "
    "INNER JOIN RDt ON RDt.Sol_Id = Solde.Sol_Id "
    "INNER JOIN Rng ON Rng.Rng_Id = RDt.Rng_Id AND Rng.Cli_Id = Solde.Cli_Id "
    "WHERE Solde.QtéCnt > 0 AND Solde.Cli_Id = ?";

// The column goes into the statement as text and must be a literal from this code; the value is
// bound.
struct Condition
{
    const char *column;
    QString value;
};

// The chain of filters: each one counts only while all those before it do.
void addChain(QString &sql, QVariantList &params, const QVector<Condition> &chain)
{
    // With a country, no region and appellation "Volnay", the loop stops at the region: only the
    // country narrows the query.
    for (const Condition &c : chain) {
        if (c.value.trimmed().isEmpty()) break;
        sql += QStringLiteral(" AND ") + QLatin1String(c.column) + QStringLiteral(" = ?");
        params << c.value.trimmed();
    }
}

// Takes the label by value because EscapeApos changes its argument in place.
QString stored(QString label)
{
    db::EscapeApos(label);
    return label;
}

} // namespace

QString inventoryQuery(const InvCriteria &c, QVariantList &params)
{
    // The statement text holds the accented name QtéCnt, hence fromUtf8.
    QString sql = QString::fromUtf8(kColumns) + QString::fromUtf8(kJoins);
    // Values are bound by position: the owner answers the "?" that ends kJoins, so it must come
    // before the filter values.
    params << c.owner;
    const InvFilters &f = c.filters;
    switch (c.layout) {
    case InvLayout::Pay:
    case InvLayout::PayRng:
        addChain(sql, params,
                 {{"Pays.PayLib", stored(f.country)},
                  {"Terroir.TerLib", stored(f.region)},
                  {"App.AppLib", stored(f.appellation)},
                  {"Cru.CruLib", stored(f.wine)},
                  {"{CatLang}", f.colour}});
        sql += QStringLiteral(" ORDER BY Pays.PayLib, Terroir.TerLib, App.AppLib, Cru.CruLib, {CatLang}, "
                              "Mill.MilLib, {CntLang}");
        break;
    case InvLayout::Cou:
    case InvLayout::CouRng:
        addChain(
            sql, params,
            {{"{CatLang}", f.colour}, {"App.AppLib", stored(f.appellation)}, {"Cru.CruLib", stored(f.wine)}});
        sql += QStringLiteral(" ORDER BY {CatLang}, App.AppLib, Cru.CruLib, Mill.MilLib, {CntLang}");
        break;
    case InvLayout::Rng1:
    case InvLayout::Rng2:
        // Rack names are kept as typed.
        addChain(sql, params, {{"Rng.Nom", f.region}});
        sql += c.layout == InvLayout::Rng1 ? QStringLiteral(" ORDER BY Rng.Nom, RDt.Lig, Expr1, ")
                                           : QStringLiteral(" ORDER BY ");
        sql += QStringLiteral("Pays.PayLib, Terroir.TerLib, App.AppLib, Cru.CruLib, {CatLang}, Categ.CatLib, "
                              "Mill.MilLib, {CntLang}, Cont.CntLib");
        break;
    }
    // Lines alike in the sort above still come out by rack and cell. This matters beyond the
    // query, since the later exchange sort leaves equal lines in an order that depends on where
    // they started.
    sql += QStringLiteral(", Rng.Rng_Id, RDt.Lig, Expr1");
    // Has to come last, once the filters and the ORDER BY have added their {CatLang} and {CntLang}
    // marks.
    return db::withLanguageColumns(sql);
}

bool isRackLayout(InvLayout layout)
{
    return layout == InvLayout::Rng1 || layout == InvLayout::Rng2;
}

QString cellText(const InvLine &line)
{
    QString t = line.Dat1.trimmed() + QStringLiteral(", ") + line.Dat2.trimmed();
    // Two blank labels leave only the comma. With one label present the text is kept, so row "B"
    // and column "07" give "B, 07".
    if (t.trimmed() == u",") return {};
    db::UnescapeApos(t);
    return t;
}

QString priceText(double price)
{
    // Tested after rounding to the cent, so 0.004 shows blank as well, not as a zero price.
    if (qRound64(price * 100) == 0) return {};
    // Grouping is taken out: 1234.5 reads "1234,50" on a French system.
    return QLocale::system().toString(price, 'f', 2).remove(QLocale::system().groupSeparator());
}

InvLoad LoadInventory(const InvCriteria &criteria, const QString &appDir)
{
    core::ErrStep = QStringLiteral("Requête chargement données et tri");
    QVariantList params;
    const QString sql = inventoryQuery(criteria, params);
    InvLoad load;
    load.lines = db::queryRows<InvLine>(sql, params, [](const QSqlQuery &q, InvLine &l) {
        l.PayLib = q.value(0).toString();
        l.TerLib = q.value(1).toString();
        l.CatLib = q.value(2).toString();
        l.AppLib = q.value(3).toString();
        l.CruLib = q.value(4).toString();
        l.ArtLib = q.value(5).toString();
        l.TitLib = q.value(6).toString();
        const QString vintage = q.value(7).toString().trimmed();
        l.MilLib = vintage == u"." ? QString() : vintage;
        l.CntLib = q.value(8).toString();
        l.PrixUn = q.value(9).toDouble();
        l.PrixUV = q.value(10).toDouble();
        l.RngNom = q.value(11).toString().trimmed();
        // A NULL row or column becomes a blank, which cellText trims away.
        l.Dat1 = q.value(12).isNull() ? QStringLiteral(" ") : q.value(12).toString();
        l.Dat2 = q.value(13).isNull() ? QStringLiteral(" ") : q.value(13).toString();
        l.Rng_Id = q.value(14).toInt();
    });

    CellLabels labels(appDir);
    RackLayouts layouts;
    const bool byRack = isRackLayout(criteria.layout);
    for (InvLine &l : load.lines) {
        core::ErrStep = QStringLiteral("Lignes TabQ Lig Col");
        const QString cell = cellText(l);
        // Asked for even when the cell is blank, so a damaged rack is reported whatever its lines
        // hold.
        const std::optional<racks::RngLayoutData> &layout = layouts.of(l.Rng_Id);
        const bool fixed = layout && racks::IsFixedModel(layout->header.Model);
        // Missing rows count as damage only for a fixed model, as only there are they needed to
        // find a compartment. Racks are noted by name, so two damaged racks with the same name
        // give one entry.
        if (!layout || (fixed && layout->rows.isEmpty())) {
            if (!load.damagedRacks.contains(l.RngNom)) load.damagedRacks << l.RngNom;
        } else if (fixed && !cell.isEmpty()) {
            // The cell's row is found by its label in the layout; a row the layout does not
            // bear gives no compartment label.
            const QString row = l.Dat1.trimmed();
            for (qsizetype k = 0; k < layout->rows.size(); ++k) {
                if (layout->rows[k].Label.trimmed() != row) continue;
                // Column labels count from 1 and the table from 0: "07" looks up position 6.
                const qint32 col = racks::ReadNumberField(l.Dat2.str());
                if (const auto label = labels.label(layout->header.Model, int(k), col - 1)) {
                    l.Compartment = *label;
                    l.HasCompartment = true;
                }
                // The first row bearing the label decides, even when it gave no compartment.
                break;
            }
        }
        core::ErrStep = QStringLiteral("Lignes LV1 TabH");
        // For rack "Cave", compartment "A3" and cell "B, 07", a layout by rack gives "Cave A3 B,
        // 07" with detail and "Cave A3" without. Other layouts, and cells with no compartment,
        // give "Cave".
        if (cell.isEmpty())
            l.Empl = QString();
        else if (byRack && l.HasCompartment)
            l.Empl = l.RngNom + u' ' + (criteria.detail ? l.Compartment + u' ' + cell : l.Compartment);
        else
            l.Empl = l.RngNom;
    }

    core::ErrStep = QStringLiteral("Tri des données");
    // Sorting comes before folding because the fold keeps the first line of each group where it
    // stands and adds the others' bottles to it. The place text is part of what it compares, so
    // one wine in two differently named racks stays on two lines.
    load.lines = sortInventory(load.lines, criteria.layout);
    if (!criteria.detail) load.lines = foldInventory(load.lines);
    return load;
}

} // namespace reports
