/*
 * Holds the message values that other files read and set.
 */
#include "data/core/messages.h"

namespace core {

QString MsgText;
QString MsgCaption;
QString MsgTitle;
QList<Notice> PendingNotices;

} // namespace core
