#include "data/stock/entry_save.h"

#include "data/core/errors.h"
#include "data/db/connection.h"
#include "data/db/currencies.h"
#include "data/db/movements.h"
#include "data/db/rack_cells.h"
#include "data/db/racks.h"
#include "data/db/stamp.h"
#include "data/db/stock_key.h"
#include "data/db/stock_lines.h"
#include "data/db/transaction.h"
#include "data/db/wine_classifications.h"
#include "data/db/wines.h"
#include "data/stock/entry_checks.h"

#include <QDate>
#include <QSet>

#include <cmath>

namespace stock {

namespace {

double toBase(double price, double rate)
{
    return std::round(price / rate * 100.0) / 100.0;
}

void step(const QString &text)
{
    core::ErrStep = text;
}

// The cell of a position record: the row label before the first comma, the column after it.
void splitCell(const QString &ligCol, QString *lig, QString *col)
{
    const qsizetype comma = ligCol.indexOf(u',');
    *lig = (comma < 0 ? ligCol : ligCol.left(comma)).trimmed();
    *col = (comma < 0 ? QString() : ligCol.mid(comma + 1)).trimmed();
}

struct Cell
{
    qint32 record = 0;
    qint32 Rng_Id = 0;
    QString lig;
    QString col;
};

// The cells of the position records, and those that cannot be stored.
QList<Cell> readCells(const QList<RngPosRecord> &positions, QList<qint32> *taken)
{
    QList<Cell> cells;
    QSet<QString> seen;
    for (qint32 i = 0; i < positions.size(); ++i) {
        const RngPosRecord &p = positions.at(i);
        if (p.Nom.isBlank()) continue;
        db::RngRow rack;
        rack.Nom = p.Nom.str();
        step(QStringLiteral("RngGetL ") + p.Nom.str());
        db::RngFindNom(rack, false);
        Cell c;
        c.record = i;
        c.Rng_Id = rack.Rng_Id;
        splitCell(p.LigCol.str(), &c.lig, &c.col);
        const QString key = QStringLiteral("%1|%2|%3").arg(c.Rng_Id).arg(c.lig, c.col);
        bool free = c.Rng_Id != 0 && !seen.contains(key);
        // Read in the data file within the save's transaction: a cell that another copy
        // of the program stored meanwhile is taken.
        if (free) free = db::RDtCellInFile(c.Rng_Id, c.lig, c.col).RDt_Id == 0;
        seen.insert(key);
        if (free)
            cells.append(c);
        else
            taken->append(i);
    }
    return cells;
}

} // namespace

EntryPrices convertPrices(double prixUn, double prixUV, const db::DeviseRow &entry,
                          const db::DeviseRow &owner)
{
    EntryPrices p;
    p.PrixUn = prixUn;
    p.PrixUV = prixUV;
    p.DevOri = entry.DevCod.str();
    p.PrixUE = entry.Taux == 1 ? prixUn : toBase(prixUn, entry.Taux);
    if (entry.DevCod.str() != owner.DevCod.str()) {
        p.converted = true;
        p.DevOri = owner.DevCod.str();
        p.PrixUn = roundedPrice(p.PrixUE * owner.Taux, owner.Decim);
        // The second price is in the typed currency too: it is brought over the same way.
        const double uvBase = entry.Taux == 1 ? prixUV : toBase(prixUV, entry.Taux);
        p.PrixUV = roundedPrice(uvBase * owner.Taux, owner.Decim);
    }
    return p;
}

bool findCurrency(const QString &code, db::DeviseRow *row)
{
    db::DeviseRow d;
    db::DeviseFirst(d);
    while (db::DeviseState.Status == 0) {
        if (d.DevCod.str() == code) {
            *row = d;
            return d.Taux > 0;
        }
        db::DeviseNext(d);
    }
    return false;
}

SaveResult SaveEntry(const EntryDraft &draft, const QList<RngPosRecord> &positions)
{
    SaveResult result;
    SaveSection.clear();
    db::Transaction transaction;

    // Every cell is checked before anything is written.
    QList<Cell> cells;
    if (draft.placeCells) {
        cells = readCells(positions, &result.takenRecords);
        if (!result.takenRecords.isEmpty()) return result;
    }

    if (draft.wine) {
        step(QStringLiteral("Click sur Enregistrer: Update Cru"));
        db::CruRow wine = *draft.wine;
        db::CruRow at;
        at.Cru_Id = wine.Cru_Id;
        db::CruFindId(at);
        db::CruUpdate(wine);
    }

    step(QStringLiteral("Click sur Enregistrer: MàJ Entree"));
    db::MvtRow &e = db::Entree;
    e = db::MvtRow{};
    db::setStockKey(e, draft);
    e.Cnd_Id = draft.Cnd_Id;
    e.Fou_Id = draft.Fou_Id;
    e.QtéCnt = draft.quantity;
    e.QtéCnd = 0;
    e.PrixUn = draft.prices.PrixUn;
    e.PrixUE = draft.prices.PrixUE;
    e.PrixUV = draft.prices.PrixUV;
    e.DevOri = draft.prices.DevOri;
    e.MntOri = 0;
    e.Date = draft.date;
    const QDate day = db::dateFromDayNumber(draft.date);
    e.Dat1 = day.toString(QStringLiteral("yyyyMMdd"));
    e.Dat2 = day.toString(QStringLiteral("yyyyMM"));
    step(QStringLiteral("Save Entrée"));
    db::EntreeAdd(e);
    MainRefresh = QStringLiteral("1");

    SaveSection = QStringLiteral("lblSolde");
    db::SoldeRow &s = db::Solde;
    s = db::SoldeRow{};
    db::setStockKey(s, draft);
    db::SoldeFindKey(s);
    const bool found = db::SoldeState.Status == 0;
    // A new line takes every value of the entry; a line found, read within the transaction,
    // only the values its user changed from what the window showed of it.
    StockLineChange change = lineChangeFrom(
        found ? draft.shown : std::nullopt,
        {draft.Apres, draft.Avant, draft.keepingYear, draft.peak, draft.prices.PrixUn, draft.prices.PrixUV});
    if (change.PrixUn) change.PrixUE = draft.prices.PrixUE;
    if (change.PrixUn || change.PrixUV) change.DevOri = draft.prices.DevOri;
    if (!draft.storage.trimmed().isEmpty()) change.Empl = draft.storage;
    if (!found) {
        s = db::SoldeRow{};
        db::setStockKey(s, draft);
    }
    s.QtéCnt = s.QtéCnt + draft.quantity;
    QStringList columns = applyStockLineChange(change, &s);
    // The entry records no packaging: the line's is emptied.
    s.Cnd_Id = 0;
    columns << QStringLiteral("Cnd_Id");
    if (!found) {
        step(QStringLiteral("Save lblSolde"));
        db::SoldeAdd(s);
    } else {
        step(QStringLiteral("Update lblSolde"));
        // The bottles, the packaging and what the user changed, nothing else: every value left
        // as shown stays as the data file holds it.
        db::SoldeUpdateColumnsById(s, columns << QStringLiteral("QtéCnt"));
    }
    result.Sol_Id = s.Sol_Id;

    SaveSection = QStringLiteral("Classement-Vin");
    db::ClaVinRow &c = db::ClaVin;
    c = db::ClaVinRow{};
    db::setWineIdentity(c, draft);
    c.Cla_Id = draft.Cla_Id;
    db::ClaVinFindKey(c);
    if (db::ClaVinState.Status != 0) {
        step(QStringLiteral("Save ClaVin"));
        db::setWineIdentity(c, draft);
        c.Cla_Id = draft.Cla_Id;
        db::ClaVinAdd(c);
    } else {
        step(QStringLiteral("Update ClaVin"));
        db::ClaVinUpdate(c);
    }

    SaveSection = QStringLiteral("Rangement");
    for (const Cell &cell : std::as_const(cells)) {
        db::RDtRow &r = db::RDt;
        r = db::RDtRow{};
        r.Lig = cell.lig;
        r.Col = cell.col;
        r.Sol_Id = result.Sol_Id;
        r.Rng_Id = cell.Rng_Id;
        step(QStringLiteral("Save RDt"));
        db::RDtAdd(r);
    }
    transaction.commit();
    return result;
}

QString SaveSection;

} // namespace stock
