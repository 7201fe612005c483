#pragma once
// The stored grape mix of one wine in one colour (CruCep rows), as the grape grid reads and
// writes it. The writes go through the record layer's program-wide records (Cepage and
// CruCep), which hold the last row read or written afterwards.

#include <QString>
#include <QVector>

namespace wines {

// One used row of the grid: the grape's label, the share as typed, and the id of the
// CruCep row it stands for (0 while it has none).
struct GrapeLine
{
    QString label;
    QString percent;
    qint32 rowId = 0;
};

// The stored rows of the wine in the colour, the grape's label unescaped, the share shown
// with one decimal.
QVector<GrapeLine> StoredGrapeRows(qint32 cruId, qint32 colourId);

// The id of the stored row of the wine, grape and colour, or 0.
qint32 StoredGrapeRowId(qint32 cruId, qint32 cepId, qint32 colourId);

// A new wine's rows: each line added in order.
void AddGrapeRows(const QVector<GrapeLine> &lines, qint32 cruId, qint32 colourId);

// An existing wine's rows: each line's stored row rewritten, or a new row added (the
// line's rowId then names it). A line whose grape no longer exists, or a wine or colour
// id of 0, is skipped: nothing is written for it.
void WriteGrapeRows(QVector<GrapeLine> &lines, qint32 cruId, qint32 colourId);

// Deletes the stored rows of the wine and colour whose ids are not in `kept`. Nothing is
// deleted while the wine or colour id is 0.
void PurgeGrapeRows(const QVector<qint32> &kept, qint32 cruId, qint32 colourId);

} // namespace wines
