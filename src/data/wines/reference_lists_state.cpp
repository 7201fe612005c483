#include "data/wines/reference_lists_state.h"

namespace wines {

QString RefEditMode;

} // namespace wines
