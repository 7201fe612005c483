/*
 * Keeps the rack cells through one shared RecordTable and adds direct queries for answers that
 * must come from the data file rather than from the rows held. Opening may first add the
 * compartment column, which sets ReopenTables so that OpenSettledDataFile opens the tables again.
 * Deleting a cell sets ReconnectDue, and the caller runs ReconnectAfterCellsDeleted once its
 * transaction is over. RDtMoveSol works on the program-wide records RDt, Entree and Solde and
 * overwrites them.
 */
#include "data/db/rack_cells.h"

#include "data/core/errors.h"
#include "data/db/connection.h"
#include "data/db/movements.h"
#include "data/db/rack_view.h"
#include "data/db/stock_key.h"
#include "data/db/stock_lines.h"
#include "data/db/table_gateway.h"
#include "data/db/table_upgrades.h"
#include "data/db/typed_query.h"
#include "data/db/writes_by_id.h"

namespace db {

namespace {

const QString kRDt = QStringLiteral("RDt");
const QString kCasHar = QStringLiteral("CasHar");

QVector<Field<RDtRow>> columns()
{
    return {text(QStringLiteral("Lig"), &RDtRow::Lig),
            text(QStringLiteral("Col"), &RDtRow::Col),
            text(kCasHar, &RDtRow::CasHar),
            number(QStringLiteral("Sol_Id"), &RDtRow::Sol_Id),
            number(QStringLiteral("Rng_Id"), &RDtRow::Rng_Id),
            id(QStringLiteral("RDt_Id"), &RDtRow::RDt_Id),
            stamp(QStringLiteral("RDtMaj"), &RDtRow::RDtMaj)};
}

RecordTable<RDtRow> &rdt()
{
    static RecordTable<RDtRow> t(RDtState, [] {
        auto d = describeTable<RDtRow>(kRDt, QStringLiteral("RDt_Id"),
                                       QStringLiteral("SELECT * FROM RDt ORDER BY Lig, Col, RDt_Id;"), kRDt,
                                       columns(), &RDtClose, &RDtFindCell);
        // The table's own opening and reading are replaced, because RDtOpen may have to add a
        // column first and RDtRead keeps a member that is not a column.
        d.open = &RDtOpen;
        d.read = &RDtRead;
        d.updateRequeries = true;
        d.addLandsOnNewRow = true;
        return d;
    }());
    return t;
}

// The step text of a column's read, as error reports name it.
QString readStep(const QString &column)
{
    // Only these two names differ from their column, and only in the case of a letter; the column
    // itself is still read under its real name.
    if (column == QLatin1String("RDt_Id")) return QStringLiteral("Rdt_Id");
    if (column == QLatin1String("RDtMaj")) return QStringLiteral("RdtMaj");
    return column;
}

// Adds the compartment column when the table lacks it; true when it was added.
bool addCompartment()
{
    // An empty answer means no column had to be added, so the flag is raised only when the table
    // really changed.
    if (addMissingColumns(kRDt, {kCasHar}).isEmpty()) return false;
    ReopenTables = true;
    return true;
}

// What follows the deletion of a cell.
void afterCellDeleted()
{
    ReconnectDue = true;
    // Set before the requery, so that an error in it is reported against the rack view's rows and
    // not the cells table.
    core::ErrTable = QStringLiteral("rsRng");
    if (RngViewState.ready()) RngViewState.Rs.requery();
}

} // namespace

void RDtOpen()
{
    auto &t = rdt();
    if (t.state().ready()) return;
    if (!BaseOpen) zzInitmirl();
    gateway::setContext(kRDt);
    // Has to come before openRows: the rows are selected with SELECT *, and RDtRead then asks for
    // CasHar by name.
    addCompartment();
    t.openRows();
}

void RDtAddCasHar()
{
    gateway::setContext(kRDt);
    addCompartment();
    // RDtOpen returns at once on a table that is ready, so without this close the rows held would
    // stay without the new column.
    RDtClose();
    RDtOpen();
}

void RDtClose()
{
    rdt().close();
}

void RDtRead(RDtRow &rec)
{
    gateway::setContext(kRDt);
    // No row at hand: the caller gets a blank record, not the values of the row read before.
    if (RDtState.Status != 0) {
        // The container label of the rack view stays.
        const auto container = rec.LibCnt;
        rec = RDtRow{};
        rec.LibCnt = container;
        return;
    }
    for (const Field<RDtRow> &f : rdt().desc().fields) {
        // Named before each value is fetched, so an error report points at the column that failed.
        core::ErrStep = readStep(f.column);
        f.set(rec, gateway::nullAs(RDtState.Rs.value(f.column), f.ifNull));
    }
}

void RDtFirst(RDtRow &rec)
{
    rdt().first(rec);
}

void RDtNext(RDtRow &rec)
{
    rdt().next(rec);
}

void RDtFindCell(RDtRow &rec)
{
    static const Finder<RDtRow> f = [] {
        Finder<RDtRow> k;
        // Evaluated with the record passed to each search, although the finder itself is built
        // once. Line and column are trimmed, so " A " looks for "A".
        k.where = [](const RDtRow &r) {
            return Filter{{QStringLiteral("Lig"), r.Lig.trimmed()},
                          {QStringLiteral("Col"), r.Col.trimmed()},
                          {QStringLiteral("Rng_Id"), r.Rng_Id}};
        };
        return k;
    }();
    rdt().find(rec, f);
}

void RDtAdd(RDtRow &rec)
{
    // A new cell has no compartment.
    rec.CasHar.clear();
    rdt().add(rec);
}

void RDtUpdate(RDtRow &rec)
{
    rdt().update(rec);
}

void RDtUpdateById(const RDtRow &rec)
{
    updateById(rdt().desc(), rec);
}

RDtRow RDtCellInFile(qint32 Rng_Id, const QString &lig, const QString &col)
{
    gateway::setContext(kRDt);
    RDtRow cell;
    cell.Rng_Id = Rng_Id;
    cell.Lig = lig.trimmed();
    cell.Col = col.trimmed();
    // Should two rows share the place, say ids 12 and 15, the order and the limit pick 12. With no
    // row, RDt_Id and Sol_Id keep their defaults.
    const QVector<RDtRow> rows = queryRows<RDtRow>(
        QStringLiteral("SELECT RDt_Id, Sol_Id FROM RDt WHERE Rng_Id = ? AND Lig = ? COLLATE LABEL "
                       "AND Col = ? COLLATE LABEL ORDER BY RDt_Id LIMIT 1"),
        {Rng_Id, lig.trimmed(), col.trimmed()}, [](const QSqlQuery &q, RDtRow &r) {
            r.RDt_Id = q.value(0).toInt();
            r.Sol_Id = q.value(1).toInt();
        });
    if (!rows.isEmpty()) {
        cell.RDt_Id = rows.first().RDt_Id;
        cell.Sol_Id = rows.first().Sol_Id;
    }
    return cell;
}

qint32 RDtCellsOfLineInFile(qint32 Sol_Id)
{
    gateway::setContext(kRDt);
    return scalar(QStringLiteral("SELECT COUNT(*) FROM RDt WHERE Sol_Id = ?"), {Sol_Id}).toInt();
}

void RDtDelete()
{
    rdt().removeAtBookmark(false);
    afterCellDeleted();
}

void RDtDeleteById(qint32 RDt_Id)
{
    // Deleting by id needs no earlier search, so the table may not be open yet.
    rdt().openIfNeeded();
    rdt().removeById(RDt_Id, false);
    afterCellDeleted();
}

void ReconnectAfterCellsDeleted()
{
    if (!ReconnectDue) return;
    if (ReopenKeepsConnection(DbPath)) {
        // The same files as the connection has: every table closed and its rows dropped, as
        // a new connection would have them, without reading the data file's schema again,
        // which is most of what a reconnection costs.
        ReopenOnSameConnection();
        NetLogin();
    } else {
        OpenMda();
        NetLogin();
        zzInitmirl();
    }
    // Cleared last: if a step above throws, the flag stays set and the next call tries again.
    ReconnectDue = false;
}

void RDtMoveSol(qint32 oldSol, qint32 newSol)
{
    // With equal ids no cell would change, yet the steps below could still delete the stock line
    // that remains in use.
    if (oldSol == newSol) return;
    RDtFirst(RDt);
    while (RDtState.Status == 0) {
        // Moving 7 to 9 rewrites each cell holding 7 and leaves cells of other lines untouched.
        if (RDt.Sol_Id == oldSol) {
            RDt.Sol_Id = newSol;
            RDtUpdate(RDt);
        }
        RDtNext(RDt);
    }
    // The old stock line goes when no entry of its owner, wine and container is left.
    setStockKey(Entree, Solde);
    // Entree received its key from Solde just above, before SoldeFindId below loads another row
    // into Solde. An entry found means the old line is still needed.
    EntreeFindWineCliCnt(Entree);
    if (EntreeState.Status == 0) return;
    Solde.Sol_Id = oldSol;
    SoldeFindId(Solde);
    // Deletes only a line the search has found; one that is already gone is no error.
    if (SoldeState.Status == 0) SoldeDelete(Solde, false);
}

TableState RDtState;

} // namespace db
