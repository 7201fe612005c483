#pragma once
// The save of the movement edit window, without the window: a past entry or exit gets a
// new date, a new unit price (copied to its stock line) and, for an entry, its wine a new
// classification, all in one transaction.

#include <QString>

namespace stock {

struct MovementEdit
{
    bool exit = false; // an exit (Sortie), else an entry (Entree)
    qint32 id = 0;     // MvS_Id or MvE_Id
    bool newDate = false;
    double date = 0; // day number
    bool newPrice = false;
    double price = 0; // in the owner's currency
    // The classification label chosen for the wine of an entry; empty for none.
    QString classification;
};

// Rereads the movement by its id and rewrites it: the date in its three forms, the price
// with its euro price worked out from the owner's currency. A new price goes to the stock
// line of the movement's owner, wine and container too, with the same euro price, when
// there is one. The classification of an entry's wine is
// changed when the wine has a classification row and the label is a classification.
// A failure rolls everything back and is thrown to the caller.
void SaveMovementEdit(const MovementEdit &edit);

} // namespace stock
