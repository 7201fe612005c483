/*
 * Defines the carriage return and line feed that break message lines.
 */
#include "data/stock/entry_texts.h"

namespace stock::entrytext {

const QString kCrLf = QStringLiteral("\r\n");

} // namespace stock::entrytext
