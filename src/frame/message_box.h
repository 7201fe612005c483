#pragma once
// Every message of the program goes through ShowMsg, which shows the program's own
// message window FMsg with the buttons and icon of a message-box style and returns the
// button chosen.

#include "core/messages.h"

#include <QString>

namespace core {

// Shows the message (style 0 means information) under the caption (the program's title
// when empty) and returns the button chosen, or 0 when the window could not be shown.
qint16 ShowMsg(const QString &text, qint32 style = 0, const QString &caption = {});

// Installs the windows that the data layer's callbacks show: messages, the error window,
// the wait cursor, the end of the program.
void installWindowCallbacks();

} // namespace core
