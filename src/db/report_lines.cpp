#include "db/report_lines.h"

namespace db {

QVector<EtatLine> EtatLines{EtatLine{}};

} // namespace db
