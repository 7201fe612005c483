#include "ui/messages/save_guard.h"

#include "data/core/texts.h"
#include "data/db/connection.h"
#include "data/db/db_error.h"
#include "ui/messages/guarded_body.h"
#include "ui/messages/message_box.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWindow>

#include <exception>

namespace core {

namespace {

bool dataFileWasBusy(BodyOutcome outcome)
{
    return outcome == BodyOutcome::Failed && db::dataFileInUse(CurrentError.source);
}

// Drops, on their way to any window, the presses of keys and mouse buttons given while a
// save waited for the data file: the event loop stood still meanwhile and would deliver them
// once the save has returned, where a second click on Save (or Return) would run the save
// again and a key would answer the message that follows. Releases, moves and the rest pass.
// The close of a window given meanwhile is held back until the window's handler has returned,
// as it came before: run in the middle of the handler, it would close the window behind the
// save's back (a wine saved but reported abandoned, a window gone whose input the message
// after a refusal says is kept).
class InputGivenMeanwhile : public QObject
{
public:
    InputGivenMeanwhile() { QCoreApplication::instance()->installEventFilter(this); }
    ~InputGivenMeanwhile() override { QCoreApplication::instance()->removeEventFilter(this); }

    // Delivers what is pending, the input dropped.
    static void drop()
    {
        if (!QCoreApplication::instance()) return;
        InputGivenMeanwhile filter;
        QCoreApplication::processEvents();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Close:
            // A window with a close box: a tool tip or a pop-up list closes as it goes.
            if (auto *window = qobject_cast<QWindow *>(watched);
                window && (window->type() == Qt::Window || window->type() == Qt::Dialog)) {
                closeLater(window);
                return true;
            }
            return false;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::Wheel:
        case QEvent::TouchBegin:
        case QEvent::TabletPress:
            return true;
        default:
            return false;
        }
    }

private:
    // Once the handler has returned; not while another window holds the input in front of
    // it (the message that tells the save's outcome), where the windowing system's own close
    // would not have reached it either.
    static void closeLater(QWindow *window)
    {
        QMetaObject::invokeMethod(
            window,
            [window] {
                const QWindow *front = QGuiApplication::modalWindow();
                if (window->isVisible() && (!front || front == window)) window->close();
            },
            Qt::QueuedConnection);
    }
};

// The save under the wait cursor, which may wait for the data file (the engine's busy time)
// with the event loop stopped; once it returns, the input given meanwhile is dropped and the
// cursor put back, before any message. What the save threw is thrown again then.
void runWaiting(const std::function<void()> &save)
{
    std::exception_ptr failure;
    {
        WaitCursor busy;
        try {
            save();
        } catch (...) {
            failure = std::current_exception();
        }
        InputGivenMeanwhile::drop();
    }
    if (failure) std::rethrow_exception(failure);
}

} // namespace

// The save met the data file held by another copy of the program for longer than it waits:
// nothing was written, and the window keeps its input for the user to save again.
void TellDataFileInUse(InputKept inputKept)
{
    MsgTitle = ResString(QStringLiteral("MdbMirl3140mes"), QString());
    QString text = ResString(QStringLiteral("MdbMirl3142mes"), QString());
    if (inputKept == InputKept::Yes)
        text += QStringLiteral("\r\n") + ResString(QStringLiteral("MdbMirl3144mes"), QString());
    ShowMsg(text, msg::Exclamation);
}

// The save met a data file that another copy of the program replaced (a restore, a
// compaction) while this one had it open: nothing was written, and no save of this copy can
// reach the new file until it is started again.
void TellDataFileReplaced()
{
    MsgTitle = ResString(QStringLiteral("MdbMirl3146mes"), QString());
    ShowMsg(ResString(QStringLiteral("MdbMirl3148mes"), QString()), msg::Exclamation);
}

// The entry window's words, which every save refused by the rights tells.
void TellRefusedWrite()
{
    MsgTitle = ResString(QStringLiteral("Fmirl21110mes"));
    ShowMsg(ResString(QStringLiteral("Fmirl21102mes")), msg::OK);
}

bool RefusedByRights(const ErrorInfo &error)
{
    return error.number == db::dberr::PermissionDenied;
}

bool HandleSave(const QString &objectName, const QString &procName, const std::function<void()> &save,
                const SaveReport &report)
{
    // A failed save is never fatal, whatever an earlier error left.
    ErrFatal = false;
    const auto waiting = [&save] { runWaiting(save); };
    BodyOutcome outcome = RunGuardedBody(waiting);
    // Rolled back whole, the save is run once more, as a save refused for a row changed or
    // locked by another user is.
    if (dataFileWasBusy(outcome)) outcome = RunGuardedBody(waiting);
    const bool inUse = dataFileWasBusy(outcome);
    if (report.fileInUse) *report.fileInUse = inUse;
    if (outcome != BodyOutcome::Failed) return outcome == BodyOutcome::Done;
    if (inUse) {
        TellDataFileInUse();
        return false;
    }
    if (db::dataFileReplaced(CurrentError.source)) {
        TellDataFileReplaced();
        return false;
    }
    if (report.told && report.told(CurrentError)) return false;
    if (RefusedByRights(CurrentError)) {
        TellRefusedWrite();
        return false;
    }
    if (!report.place) {
        ReportError(objectName, procName);
        return false;
    }
    const SavePlace at = report.place();
    ShowErrorDialog(CurrentError, objectName, procName, db::DbPath, at.table, at.label, false, at.step);
    return false;
}

} // namespace core
