#pragma once
// The period a movement report proposes: from the owner's first entry (or exit) to today.

#include <QDate>

namespace reports {

// The day of the owner's first entry (entries) or first exit, in the order of their days;
// `today` for an owner who has none.
QDate firstMovementDay(qint32 owner, bool entries, const QDate &today);

} // namespace reports
