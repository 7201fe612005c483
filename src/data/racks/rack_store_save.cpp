#include "data/racks/rack_store_save.h"

#include "data/db/rack_cells.h"
#include "data/db/stamp.h"
#include "data/db/stock_records.h"
#include "data/db/transaction.h"
#include "data/db/typed_query.h"

namespace racks {

void SplitCellAddress(const QString &address, QString *lig, QString *col)
{
    const QString a = address.trimmed();
    const qsizetype comma = a.indexOf(u',');
    *lig = (comma < 0 ? a : a.left(comma)).trimmed();
    *col = comma < 0 ? QString() : a.mid(comma + 1).trimmed();
}

QString SaveStoredCells(const StoreCellsDraft &draft)
{
    db::Transaction t;
    for (const QString &cell : draft.cells) {
        QString lig, col;
        SplitCellAddress(cell, &lig, &col);
        if (db::RDtCellInFile(draft.rack, lig, col).RDt_Id != 0) return cell;
    }
    if (!draft.layout.isEmpty())
        db::updateRowById(
            QStringLiteral("Rng"), QStringLiteral("Rng_Id"), draft.rack,
            {{QStringLiteral("Tab"), draft.layout}, {QStringLiteral("RngMaj"), db::currentStamp()}});
    for (const QString &cell : draft.cells) {
        db::RDtRow row;
        QString lig, col;
        SplitCellAddress(cell, &lig, &col);
        row.Lig = lig;
        row.Col = col;
        row.Sol_Id = draft.line;
        row.Rng_Id = draft.rack;
        db::RDtAdd(row);
    }
    t.commit();
    return {};
}

} // namespace racks
