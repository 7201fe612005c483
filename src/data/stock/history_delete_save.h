#pragma once
// The deletion of one past entry or exit of the current owner, without the window: the
// movement's stock line (same owner, wine and container) is corrected and the movement
// deleted in one transaction. An entry takes its bottles off the stock line, and a line
// left with none is deleted with its rack cells; an exit gives its bottles back. No other
// stock line is touched.

#include <QString>

namespace stock {

// What a deletion would do, or why it cannot be done.
enum class DeletionCheck {
    Allowed,
    // The entry holds more bottles than its stock line: some of them have left already.
    TooManyBottles,
    // No stock line of the owner holds the movement's wine in its container (an exit whose
    // emptied line was purged): there is nothing to correct.
    NoStockLine,
    // The movement is no longer in the data file.
    NoMovement,
};

struct MovementRef
{
    bool exit = false;
    qint32 id = 0; // MvE_Id or MvS_Id
};

// Whether the movement can be deleted, as the data file stands.
DeletionCheck CheckMovementDeletion(const MovementRef &movement);

// Deletes the movement and corrects its stock line in one transaction (the step in hand is
// left in DeletionStep for the error window). Nothing is written unless the check allows
// it; a failure rolls everything back and is thrown to the caller. Every table that held
// the rows written reads them afresh afterwards.
DeletionCheck DeleteMovement(const MovementRef &movement);

// "Solde", "Delete Entrée" or "Delete Sortie".
extern QString DeletionStep;

} // namespace stock
