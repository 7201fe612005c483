#pragma once
// The styles and results of the program's messages, and what the message window shows.
// The data layer sets the heading and style of a message; the windows show it.

#include <QList>
#include <QString>

namespace core {

// Style: buttons in bits 0-2, icon in bits 4-6 (the classic message-box numbering).
namespace msg {
inline constexpr qint32 OK = 0, OKCancel = 1, AbortRetryIgnore = 2, YesNoCancel = 3, YesNo = 4,
                        RetryCancel = 5;
inline constexpr qint32 Critical = 16, Question = 32, Exclamation = 48, Information = 64;
inline constexpr qint32 DefaultButton2 = 256, DefaultButton3 = 512;
// Results.
inline constexpr qint16 IdOK = 1, IdCancel = 2, IdAbort = 3, IdRetry = 4, IdIgnore = 5, IdYes = 6, IdNo = 7;
} // namespace msg

extern QString MsgText;
inline qint32 MsgStyle = 0;
extern QString MsgCaption;
extern QString MsgTitle; // heading above the message; the caller sets it, it keeps its last value
inline qint16 MsgResult = 0;
inline bool MsgWindowOpen = false;

// A message that the data layer has for the user and leaves to its window caller to show
// (ui/messages/message_box.h: ShowNotice): the heading it sets in MsgTitle, text, style, caption.
struct Notice
{
    QString heading;
    QString text;
    qint32 style = 0;
    QString caption;
};

// The messages that the data layer gives while it goes on with its work (a row without a
// label in the interface language, a data file refused before another is opened): the
// window side shows them in order before its next message or error window, and when the
// handler that caused them ends (ui/messages/message_box.h: ShowPendingNotices).
extern QList<Notice> PendingNotices;
inline void Tell(const Notice &notice)
{
    PendingNotices.append(notice);
}

} // namespace core
