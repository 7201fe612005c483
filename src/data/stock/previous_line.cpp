/*
 * Defines the two variables the header declares extern; resetPreviousLine clears them.
 */
#include "data/stock/previous_line.h"

namespace stock {

db::EtatLine EtatPrev;
QString ColCaption;

} // namespace stock
