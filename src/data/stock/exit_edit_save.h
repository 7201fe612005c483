#pragma once
// The save of the exit edit window, without the window: a stored exit gets its comment
// again, and may get another exit type (renamed as listed) and new unit prices, all in one
// transaction.

#include <QString>

namespace stock {

struct ExitEditDraft
{
    qint32 exitId = 0; // Mvt_Id of the exit
    QString comment;   // as typed: stored trimmed and cut to its column
    // The exit type chosen, with its label as listed; 0 keeps the stored type.
    qint32 typeId = 0;
    QString typeLabel;
    // New unit prices, in the owner's currency, saved with a type chosen only; `newPurchase`
    // when the purchase price is not the one shown.
    bool newPrices = false;
    bool newPurchase = false;
    double PrixUn = 0;
    double PrixUV = 0;
};

// Rewrites the exit's comment (adds it when the exit had none) and, when a type was chosen,
// the label of that type in the language in use and the exit row: its type and the prices
// typed (its euro price worked out from the owner's currency when the purchase price
// changed). A failure rolls everything back and is thrown to the caller.
void SaveExitEdit(const ExitEditDraft &draft);

} // namespace stock
