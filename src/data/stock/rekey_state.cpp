#include "data/stock/rekey_state.h"

namespace stock {

QString RngNomG;
QString RngNomD;

} // namespace stock
