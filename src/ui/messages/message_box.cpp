/*
 * Shows messages modally and returns the id of the button chosen. ShowMsg first shows the queued
 * notices, then hands its text, style and caption to FMsg through shared Msg globals, which FMsg
 * reads as it is built and answers through MsgResult. While an FMsg is open, a further message
 * goes to a plain QMessageBox instead. WaitCursor holds the wait cursor for the length of a scope.
 */
#include "ui/messages/message_box.h"

#include "data/core/app_paths.h"
#include "data/core/globals.h"
#include "data/core/texts.h"
#include "ui/messages/error_guard.h"
#include "ui/messages/message_window.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>

#include <utility>

namespace core {

namespace {

QMessageBox::StandardButton toStandard(qint16 id)
{
    switch (id) {
    case msg::IdOK:
        return QMessageBox::Ok;
    case msg::IdCancel:
        return QMessageBox::Cancel;
    case msg::IdAbort:
        return QMessageBox::Abort;
    case msg::IdRetry:
        return QMessageBox::Retry;
    case msg::IdIgnore:
        return QMessageBox::Ignore;
    case msg::IdYes:
        return QMessageBox::Yes;
    case msg::IdNo:
        return QMessageBox::No;
    default:
        return QMessageBox::NoButton;
    }
}

// The system message box, for a message asked for while FMsg is already open.
qint16 systemMessage(const QString &text, qint32 style, const QString &caption)
{
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(caption);
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    switch (style & 0x70) {
    case msg::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    case msg::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case msg::Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    default:
        box.setIcon(QMessageBox::Information);
        break;
    }
    // ids and buttons run in parallel, so a position in one finds its match in the other.
    const QList<qint16> ids = FMsg::buttonsOfStyle(style);
    QList<QAbstractButton *> buttons;
    for (qint16 id : ids)
        buttons.append(box.addButton(toStandard(id)));
    const int def = (style & msg::DefaultButton3) ? 2 : (style & msg::DefaultButton2) ? 1 : 0;
    // With Yes and No and DefaultButton2, def is 1 and No becomes the default; an index past the
    // last button sets none.
    if (def < buttons.size()) box.setDefaultButton(qobject_cast<QPushButton *>(buttons.at(def)));
    box.exec();
    const int at = int(buttons.indexOf(box.clickedButton()));
    // A click outside the list, or none at all, gives -1 and so the answer of closing the window.
    return at >= 0 ? ids.at(at) : FMsg::escapeResult(style);
}

} // namespace

qint16 ShowMsg(const QString &text, qint32 style, const QString &caption)
{
    if (!PendingNotices.isEmpty()) {
        // They come first, under their own headings; this message keeps the one set for it.
        const QString heading = MsgTitle;
        ShowPendingNotices();
        MsgTitle = heading;
    }
    QApplication::beep();
    MsgText = text;
    MsgStyle = style == 0 ? msg::Information : style;
    MsgCaption = caption.isEmpty() ? AppTitle : caption;
    if (MsgWindowOpen) return systemMessage(MsgText, MsgStyle, MsgCaption);
    try {
        FMsg window(QApplication::activeWindow());
        window.exec();
        return MsgResult;
    } catch (const std::exception &) {
        // When FMsg's constructor throws, its destructor does not run to clear this flag, and
        // every later message would go to the system box.
        MsgWindowOpen = false;
        QMessageBox box(QMessageBox::NoIcon, MsgCaption, ResString(QStringLiteral("MMirl11294mes")),
                        QMessageBox::Ok);
        box.setTextFormat(Qt::PlainText);
        box.exec();
        return 0;
    }
}

qint16 ShowNotice(const Notice &notice)
{
    // Runs before MsgTitle is set, because each queued notice sets that heading for itself. Called
    // from ShowPendingNotices, it finds the queue already emptied unless new notices came
    // meanwhile.
    ShowPendingNotices();
    MsgTitle = notice.heading;
    return ShowMsg(notice.text, notice.style, notice.caption);
}

void ShowPendingNotices()
{
    // All of them taken at once, so that showing one does not show the next before it.
    const QList<Notice> told = std::exchange(PendingNotices, {});
    for (const Notice &notice : told)
        ShowNotice(notice);
}

WaitCursor::WaitCursor()
{
    // Qt stacks override cursors, so each WaitCursor needs its own restore, and nested ones keep
    // the wait cursor until the outermost ends.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

WaitCursor::~WaitCursor()
{
    // The error window may have taken it away already.
    if (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
}

} // namespace core
