#pragma once
// The save of one bottle entry, without the window: the prices brought into the owner's
// currency, the rack cells checked, and the writes of the wine, the entry, the stock
// line, the wine's classification and the rack cells in one transaction.

#include "data/db/reference_records.h"
#include "data/stock/entry_state.h"
#include "data/stock/line_change_save.h"

#include <QList>
#include <QString>

#include <optional>

namespace stock {

// The prices of an entry as stored: in the owner's currency (PrixUn, PrixUV), in the base
// unit of the currency table (PrixUE), and the currency they are in (DevOri).
struct EntryPrices
{
    double PrixUn = 0;
    double PrixUE = 0;
    double PrixUV = 0;
    QString DevOri;
    // True when the prices were typed in another currency than the owner's.
    bool converted = false;
};

// The prices typed in the entry's currency, brought into the owner's: both prices are
// converted through the base unit, and rounded as the owner's currency counts. Both rates
// must be above 0.
EntryPrices convertPrices(double prixUn, double prixUV, const db::DeviseRow &entry,
                          const db::DeviseRow &owner);

// The currency row of a code, scanning the currency table in its own order; false when no
// row has the code or its rate is not above 0.
bool findCurrency(const QString &code, db::DeviseRow *row);

// Everything the save writes, as the window has prepared and checked it.
struct EntryDraft
{
    // Owner, wine identity, container, supplier, classification.
    qint32 Cli_Id = 0;
    qint32 Pay_Id = 0;
    qint32 Ter_Id = 0;
    qint32 Cat_Id = 0;
    qint32 App_Id = 0;
    qint32 Cru_Id = 0;
    qint32 Mil_Id = 0;
    qint32 Cnt_Id = 0;
    qint32 Cnd_Id = 0;
    qint32 Fou_Id = 0;
    qint32 Cla_Id = 0;
    qint32 quantity = 0;
    EntryPrices prices;
    double date = 0; // day number
    qint32 Apres = 0;
    qint32 Avant = 0;
    qint32 keepingYear = 0;
    double peak = 0;
    // What the window showed of the stock line, read as the values above are: a stock line
    // found keeps what the data file holds where the user left the value shown, whatever
    // another copy of the program stored there since the window read it. None: a line found
    // takes every value above.
    std::optional<StockLineValues> shown;
    // The rack chosen; empty keeps the stock line's storage text.
    QString storage;
    // The wine as the window edited it, when its comment, article or title is no longer
    // the stored one: it is written back. None leaves the wine as it is.
    std::optional<db::CruRow> wine;
    // The rack cells of the position records are stored.
    bool placeCells = false;
};

struct SaveResult
{
    // Nothing was written: these position records name cells that are taken (or racks
    // that are gone, or a cell chosen twice).
    QList<qint32> takenRecords;
    // The stock line written.
    qint32 Sol_Id = 0;
    bool saved() const { return takenRecords.isEmpty(); }
};

// The section of the save under way, for the error window ("", "lblSolde",
// "Classement-Vin", "Rangement").
extern QString SaveSection;

// Writes the entry in one transaction, in this order: the wine (when changed), the entry
// row, the stock line, the classification and one rack cell per position record. Taken
// cells write nothing. A failure rolls everything back, leaves the cached rows to be read
// afresh and is thrown to the caller.
SaveResult SaveEntry(const EntryDraft &draft, const QList<RngPosRecord> &positions);

} // namespace stock
