/*
 * Loads, adds, rewrites and deletes the grape rows of one wine and colour through the shared
 * Cepage and CruCep records. For an existing wine, WriteGrapeRows has to run before the kept ids
 * are gathered for PurgeGrapeRows, because it fills in the ids of added rows; otherwise the purge
 * would delete them. No transaction is opened here, so grouping the steps is up to the caller.
 */
#include "data/wines/grape_rows.h"

#include "data/core/errors.h"
#include "data/db/connection.h"
#include "data/db/grapes.h"
#include "data/db/reference_records.h"
#include "data/db/table_state.h"
#include "data/wines/grape_percent.h"

namespace wines {

namespace {

// The grape of a row's label: its Cep_Id, 0 when no grape has it.
qint32 grapeOf(const QString &label)
{
    db::Cepage.CepLib = label.trimmed();
    db::CepageFindLib(db::Cepage);
    return db::Cepage.Cep_Id;
}

// Leaves CCr_Id alone: the caller decides beforehand whether the record stands for a stored row or
// a new one.
void fillRow(qint32 cepId, qint32 cruId, qint32 colourId, const QString &percent)
{
    db::CruCep.Cep_Id = cepId;
    db::CruCep.Cru_Id = cruId;
    db::CruCep.Cou_Id = colourId;
    db::CruCep.CepPro = GrapePercent(percent);
}

} // namespace

QVector<GrapeLine> StoredGrapeRows(qint32 cruId, qint32 colourId)
{
    core::ErrTable = QStringLiteral("Cepage");
    // The inner joins leave out a row whose grape, wine or colour no longer exists. Ordering by
    // CCr_Id keeps the lines in the order of their ids.
    const db::QueryRows rows =
        db::select(QStringLiteral("SELECT Cepage.CepLib, CruCep.CepPro, CruCep.CCr_Id FROM CruCep "
                                  "INNER JOIN Cepage ON Cepage.Cep_Id = CruCep.Cep_Id "
                                  "INNER JOIN Cru ON Cru.Cru_Id = CruCep.Cru_Id "
                                  "INNER JOIN Categ ON Categ.Cat_Id = CruCep.Cou_Id "
                                  "WHERE Cru.Cru_Id = ? AND Categ.Cat_Id = ? ORDER BY CruCep.CCr_Id"),
                   {cruId, colourId});
    QVector<GrapeLine> out;
    for (int r = 0; r < rows.count(); ++r) {
        GrapeLine line;
        line.label = rows.value(r, QStringLiteral("CepLib")).toString();
        db::UnescapeApos(line.label);
        line.percent = GrapePercentText(rows.value(r, QStringLiteral("CepPro")).toDouble()).trimmed();
        line.rowId = rows.value(r, QStringLiteral("CCr_Id")).toInt();
        out.append(line);
    }
    return out;
}

qint32 StoredGrapeRowId(qint32 cruId, qint32 cepId, qint32 colourId)
{
    db::CruCep.Cru_Id = cruId;
    db::CruCep.Cep_Id = cepId;
    db::CruCep.Cou_Id = colourId;
    db::CruCepFindKey(db::CruCep);
    return db::CruCep.CCr_Id;
}

void AddGrapeRows(const QVector<GrapeLine> &lines, qint32 cruId, qint32 colourId)
{
    for (const GrapeLine &line : lines) {
        const qint32 cepId = grapeOf(line.label);
        // The record is shared, so it is blanked first; otherwise the id and other fields of the
        // previous row would carry over.
        db::CruCep = db::CruCepRow{};
        fillRow(cepId, cruId, colourId, line.percent);
        db::CruCepAdd(db::CruCep);
    }
}

void WriteGrapeRows(QVector<GrapeLine> &lines, qint32 cruId, qint32 colourId)
{
    for (GrapeLine &line : lines) {
        const qint32 cepId = grapeOf(line.label);
        db::CruCep.CCr_Id = line.rowId;
        db::CruCepFindId(db::CruCep);
        // Taken right after the find, before fillRow changes the record. A rowId of 0, or one
        // whose row has since been deleted, gives false and leads to an add.
        const bool stored = db::CruCepState.Status == 0 && db::CruCep.CCr_Id != 0;
        // A skipped line keeps its rowId, so a row it already stands for survives the purge if the
        // caller lists that id as kept.
        if (cepId == 0 || cruId == 0 || colourId == 0) continue;
        fillRow(cepId, cruId, colourId, line.percent);
        if (stored) {
            db::CruCepUpdate(db::CruCep);
        } else {
            db::CruCepAdd(db::CruCep);
            line.rowId = db::CruCep.CCr_Id;
        }
    }
}

// An empty `kept` deletes every row of the wine in that colour.
void PurgeGrapeRows(const QVector<qint32> &kept, qint32 cruId, qint32 colourId)
{
    core::ErrTable = QStringLiteral("CruCep");
    if (cruId == 0 || colourId == 0) return;
    // Every id is read before anything is deleted.
    const db::QueryRows rows = db::select(
        QStringLiteral("SELECT CCr_Id FROM CruCep WHERE Cru_Id = ? AND Cou_Id = ?"), {cruId, colourId});
    QVector<qint32> ids;
    for (int r = 0; r < rows.count(); ++r)
        ids.append(rows.value(r, QStringLiteral("CCr_Id")).toInt());
    for (const qint32 id : std::as_const(ids)) {
        if (kept.contains(id)) continue;
        db::CruCep.CCr_Id = id;
        db::CruCepFindId(db::CruCep);
        // The delete takes no id and works on the row just found, so it is called only when the
        // find succeeded; a row already gone is passed over.
        if (db::CruCepState.Status == 0) db::CruCepDeleteInTransaction();
    }
}

} // namespace wines
