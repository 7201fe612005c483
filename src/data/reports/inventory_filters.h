#pragma once
// What the inventory's filter lists offer, each item a label and its row's id: the
// countries, regions, appellations and wines found in the owner's stock lines that hold
// bottles (the inventory lists no other owner's), shown with their apostrophes; by colour,
// the appellations of the owner's stock lines of a colour and the wines of an appellation,
// shown as stored.

#include "data/db/pick_list.h"

#include <QString>

namespace reports {

QVector<db::PickItem> FillInvPays(qint32 owner);
QVector<db::PickItem> FillInvTerroir(qint32 owner, qint32 countryId);
QVector<db::PickItem> FillInvApp(qint32 owner, qint32 regionId);
// The wines of the appellation, by their stored names, each shown as title, article and name.
QVector<db::PickItem> FillInvCru(qint32 owner, qint32 appellationId);
QVector<db::PickItem> FillInvAppOfCat(qint32 owner, qint32 colourId);
QVector<db::PickItem> FillInvCruOfApp(qint32 appellationId);

// The stored name of the wine.
QString storedWineName(qint32 wineId);

} // namespace reports
