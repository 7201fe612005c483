#pragma once
// A tasting sheet without its window: one sheet (one row of table Deg) per owner and wine,
// read by its key, saved and deleted; and the sheet as printed, a value the tasting
// windows hand the print.

#include "data/db/stock_records.h"
#include "data/tasting/tasting_grid_model.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace tasting {

// The owner and the six wine ids (country, region, colour, appellation, wine, vintage).
struct SheetKey
{
    qint32 Cli_Id = 0;
    qint32 Pay_Id = 0;
    qint32 Ter_Id = 0;
    qint32 Cat_Id = 0;
    qint32 App_Id = 0;
    qint32 Cru_Id = 0;
    qint32 Mil_Id = 0;
    // None of the seven ids is 0.
    bool complete() const;
    bool operator==(const SheetKey &) const = default;
};
SheetKey KeyOf(const db::DegRow &sheet);
// Puts the owner and wine into the sheet.
void PutKey(const SheetKey &key, db::DegRow &sheet);

// The stored sheet of the key; a blank record (id 0, no mark, blank stamp) when there is
// none.
db::DegRow ReadSheet(const SheetKey &key);

struct SheetDraft
{
    SheetKey key;
    TastingMarks marks;
    // The mark that no window shows, as the window read it: a new sheet gets it, a stored
    // one keeps its own.
    bool check65 = false;
};
// Stores the marks as the sheet of the key, in one transaction: the key's stored sheet is
// rewritten, else a sheet is added, so that an owner and wine never have two. Returns the
// sheet as stored (its id and stamp). Throws the database's error (nothing written).
db::DegRow SaveSheet(const SheetDraft &draft);
// Deletes the sheet of that id; false when there was none.
bool DeleteSheet(qint32 sheetId);

// ---- the sheet as printed ----------------------------------------------------------------

struct SheetItem
{
    int number = 0;
    ItemKind kind = ItemKind::None;
    QString caption;
    bool marked = false;
    bool shown = false;
};

struct SheetModel
{
    QString formName; // the window's name
    QString title;
    QString selectionHeading;
    QString examHeading;
    // Country, region, appellation, wine, colour, vintage: the captions and the wine's labels.
    QStringList identityTitles;
    QStringList identityValues;
    // The grid's headings by control name ("lblVisuel" ...), as shown.
    QList<QPair<QString, QString>> headings;
    // Every item but 05 and 65, in item order.
    QList<SheetItem> items;
    // The wine's colour is known; the tannin row carries the sparkling wording.
    bool colourKnown = false;
    bool sparkling = false;
};

} // namespace tasting
