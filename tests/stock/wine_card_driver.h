#pragma once
// Driving the two wine cards as their user does: the fixed card opened on a stock line,
// the wine card brought to a line through its lists; and the table of drinking-window
// edits both cards are checked against.

#include <QString>

#include <functional>

class QDialog;

namespace cardtest {

// A card open on the stock line, shown and active; the caller deletes it.
using CardOpener = std::function<QDialog *(qint32 line)>;
QDialog *openFixedCard(qint32 line);
// The wine card with the line's country, region, appellation, wine, colour, vintage and
// container picked from its lists, each one that did not choose itself.
QDialog *openWineCard(qint32 line);

// A second rack of Martin's, "Casier2", of a fixed model, whose cell C, 3 holds a bottle of
// Palmer 2015; the tables opened again.
void addFixedRackOfPalmer2015();

// The edits of the drinking window: the box, the text typed, the answer to the question,
// the user's rights, what the stock line then holds and what the card shows at its next
// opening, and how many messages the edit showed.
void drinkingWindowRows();
void checkDrinkingWindowEdit(const CardOpener &open);

} // namespace cardtest
