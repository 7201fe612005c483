/*
 * Checks wine names and saves a wine together with its grape rows in one colour. The saves work on
 * copies within one transaction and hand them back after the commit, so wine and grape rows are
 * written together or not at all. SaveWine and SaveGrapeMix share writeMix for the grape rows.
 */
#include "data/wines/wine_save.h"

#include "data/db/connection.h"
#include "data/db/db_error.h"
#include "data/db/table_state.h"
#include "data/db/transaction.h"
#include "data/db/wines.h"

namespace wines {

namespace {

// Writes the rows and purges the others; the caller's transaction holds it all.
void writeMix(qint32 cruId, QVector<GrapeLine> &rows, const QVector<qint32> &keptIds, qint32 colourId)
{
    // Writing must precede the purge, because it gives added lines their row ids. With keptIds 4
    // and 7 and lines that end with ids 7 and 12, the list is 4, 7, 7, 12: a stored row 9 is
    // deleted, and the new row 12 stays.
    WriteGrapeRows(rows, cruId, colourId);
    QVector<qint32> kept = keptIds;
    for (const GrapeLine &line : std::as_const(rows))
        kept.append(line.rowId);
    PurgeGrapeRows(kept, cruId, colourId);
}

} // namespace

bool WineNameTaken(const QString &name, qint32 payId, qint32 terId, qint32 appId, qint32 selfId)
{
    QString stored = name.trimmed();
    db::EscapeApos(stored);
    return db::scalar(
               QStringLiteral("SELECT count(*) FROM Cru WHERE CruLib = ? AND Pay_Id = ? AND Ter_Id = ? "
                              "AND App_Id = ? AND Cru_Id <> ?"),
               {stored, payId, terId, appId, selfId})
               .toInt() > 0;
}

void SaveNewWine(db::CruRow &wine, const QVector<GrapeLine> &rows, qint32 colourId)
{
    db::CruRow written = wine;
    db::Transaction transaction;
    // The wine is added first, since the grape rows need the new Cru_Id.
    db::CruAdd(written);
    AddGrapeRows(rows, written.Cru_Id, colourId);
    transaction.commit();
    wine = written;
}

void SaveWine(db::CruRow &wine, QVector<GrapeLine> &rows, const QVector<qint32> &keptIds, qint32 colourId)
{
    db::CruRow written = wine;
    QVector<GrapeLine> lines = rows;
    db::Transaction transaction;
    // The update rewrites the row the last find of the wine stands on.
    db::CruRow at;
    // This find places the table on the row that CruUpdate rewrites. The throw below leaves before
    // the commit, when the wine is gone.
    at.Cru_Id = written.Cru_Id;
    db::CruFindId(at);
    if (db::CruState.Status != 0)
        throw db::DbError(db::dberr::RowNotFound, QStringLiteral("The wine is no longer in the data file."));
    db::CruUpdate(written);
    QString name = written.CruLib.str();
    db::UnescapeApos(name);
    written.CruLib = name;
    writeMix(written.Cru_Id, lines, keptIds, colourId);
    transaction.commit();
    wine = written;
    rows = lines;
}

void SaveGrapeMix(qint32 cruId, QVector<GrapeLine> &rows, const QVector<qint32> &keptIds, qint32 colourId)
{
    QVector<GrapeLine> lines = rows;
    db::Transaction transaction;
    writeMix(cruId, lines, keptIds, colourId);
    transaction.commit();
    rows = lines;
}

} // namespace wines
