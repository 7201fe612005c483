/*
 * Supplies the recipient and subject from which the error window builds its mail link.
 */
#include "core/hidden_texts.h"

namespace core {

QString supportMailAddress()
{
    return QStringLiteral("mirl-support@example.org");
}

QString supportMailSubject()
{
    return QStringLiteral("Mirl error report");
}

} // namespace core
