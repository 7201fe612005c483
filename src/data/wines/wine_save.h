#pragma once
// The writes of the wine windows' saves, each in one transaction: a failure leaves nothing
// written (the error goes on to the caller, the transaction rolled back), and the records
// and rows handed in keep what they held.

#include "data/db/reference_records.h"
#include "data/wines/grape_rows.h"

#include <QVector>

namespace wines {

// True when a wine other than `selfId` has this name in the same country, region and
// appellation (letter case and trailing blanks aside, as the table's key compares them).
bool WineNameTaken(const QString &name, qint32 payId, qint32 terId, qint32 appId, qint32 selfId);

// Adds the new wine, then its grape rows in the colour. The record receives the new wine
// with its Cru_Id.
void SaveNewWine(db::CruRow &wine, const QVector<GrapeLine> &rows, qint32 colourId);

// Rewrites the wine, then its grape rows in the colour (the rows receive the ids of the
// rows added), then deletes its stored rows in that colour that neither a row nor
// `keptIds` holds.
void SaveWine(db::CruRow &wine, QVector<GrapeLine> &rows, const QVector<qint32> &keptIds, qint32 colourId);

// The same for the grape rows alone.
void SaveGrapeMix(qint32 cruId, QVector<GrapeLine> &rows, const QVector<qint32> &keptIds, qint32 colourId);

} // namespace wines
