#pragma once
// The save of one bottle exit, without the window: the rack cells checked against the
// exit's stock line, then the exit row, its comment, the stock line and the freed cells
// written in one transaction.

#include "data/stock/line_change_save.h"

#include <QList>
#include <QString>

namespace stock {

// Everything the save writes, as the window has read and checked it.
struct ExitDraft
{
    // Owner, wine identity and container: the key of the stock line.
    qint32 Cli_Id = 0;
    qint32 Pay_Id = 0;
    qint32 Ter_Id = 0;
    qint32 Cat_Id = 0;
    qint32 App_Id = 0;
    qint32 Cru_Id = 0;
    qint32 Mil_Id = 0;
    qint32 Cnt_Id = 0;
    qint32 TSr_Id = 0;
    qint32 quantity = 0;
    double date = 0; // day number
    // Unit prices as typed, in the owner's currency.
    double PrixUn = 0;
    double PrixUV = 0;
    QString comment;
    // What the stock line keeps of its drinking window.
    qint32 Apres = 0;
    qint32 Avant = 0;
    qint32 keepingYear = 0;
    double peak = 0;
    // What the window showed of the stock line, read as the prices and the drinking window
    // above are: the line keeps what the data file holds where the user left the value shown,
    // whatever another copy of the program stored there since the window read it. None: the
    // line takes every value above.
    std::optional<StockLineValues> shown;
    // The rack cells listed are freed (rack positions are in use).
    bool freeCells = false;
};

// A cell picked for the exit: the rack's name and the cell ("B, 7").
struct ExitCell
{
    QString rack;
    QString cell;
};

struct ExitResult
{
    // The cells that cannot be freed (no such cell, a cell of another stock line, a cell
    // listed twice, more cells than bottles); nothing was written.
    QList<qint32> conflicts;
    qint32 MvS_Id = 0;
    bool saved() const { return conflicts.isEmpty(); }
};

// The part of the save under way, for the error window ("Sortie", "CmtSor", "lblSolde",
// "Rangement").
extern QString ExitSection;

// Writes the exit in one transaction, in this order: the exit row, its comment (when one
// was typed), the stock line (bottles taken off, the prices and drinking window the user
// changed, nothing else) and the deletion of the cells. A stock line that no longer holds
// the bottles is an error. A failure rolls everything back, leaves the cached rows to be
// read afresh and is thrown to the caller. After the commit the main connection is opened
// again when a cell was deleted.
ExitResult SaveExit(const ExitDraft &draft, const QList<ExitCell> &cells);

} // namespace stock
