#pragma once
// Every message of the program goes through ShowMsg, which shows the program's own
// message window FMsg with the buttons and icon of a message-box style and returns the
// button chosen.

#include "data/core/messages.h"

#include <QString>

namespace core {

// Shows the message (style 0 means information) under the caption (the program's title
// when empty) and returns the button chosen, or 0 when the window could not be shown.
qint16 ShowMsg(const QString &text, qint32 style = 0, const QString &caption = {});
// Shows a message of the data layer: its heading in MsgTitle, then ShowMsg.
qint16 ShowNotice(const Notice &notice);
// Shows, in order, the messages the data layer gave while it went on (PendingNotices).
void ShowPendingNotices();

// The wait cursor while the data layer works (a data file opens, a data file is compacted).
class WaitCursor
{
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

} // namespace core
