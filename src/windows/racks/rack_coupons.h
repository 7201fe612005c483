#pragma once
// The coupons of the bottles placed in a rack by its windows: those just stored, one per
// cell picked, and those moved, one per net move with the cell left struck through.
// A printer that cannot print says so; the job is dropped and the program goes on.

#include "data/racks/rack_moves.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace racks {

// One coupon per picked cell of the rack `rack` for the stock line in hand (db::Solde), in
// pick order, with the texts of the store window.
void PrintStoreCoupons(const QString &rack, const QStringList &cells);

// Where the moves went: within the rack shown (its name once, the cell left struck
// through), or between two racks (the rack and cell left struck through, then the rack and
// cell reached).
enum class MovesWithin { OneRack, TwoRacks };

// One coupon per move, in their order, with the texts of `section` and the day's date;
// entries without a cell left are skipped.
void PrintMoveCoupons(const QString &section, const QVector<RngMove> &moves, MovesWithin within);

} // namespace racks
