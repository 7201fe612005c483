#include "ui/messages/guarded_body.h"

#include "data/db/connection.h"
#include "ui/messages/error_guard.h"
#include "ui/messages/message_box.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QWindow>

#include <exception>
#include <utility>

namespace core {

namespace {

// The filter of DropInputGivenMeanwhile, while it delivers what is pending.
class InputGivenMeanwhile : public QObject
{
public:
    InputGivenMeanwhile() { QCoreApplication::instance()->installEventFilter(this); }
    ~InputGivenMeanwhile() override { QCoreApplication::instance()->removeEventFilter(this); }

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
    // Run in the middle of the handler, the close would close the window behind its back (a
    // wine saved but reported abandoned, a window gone whose input the message after a refusal
    // says is kept). It comes once the handler has returned; not while another window holds
    // the input in front of it (the message that tells the outcome), where the windowing
    // system's own close would not have reached it either.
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

// The wait cursor that a statement of a guarded body puts up when it starts waiting for the
// data file held by another copy of the program (a read before a save, as much as a save):
// the engine stands still meanwhile, and the pointer would otherwise stay the arrow for the
// whole wait. A guard run inside the body takes the wait over for its own run; the one it
// took over is told the wait too.
class FileWaitOfBody
{
public:
    FileWaitOfBody() : outer_(std::exchange(db::FileWaitStarts, [this] { started(); })) {}
    ~FileWaitOfBody()
    {
        end();
        db::FileWaitStarts = std::move(outer_);
    }
    FileWaitOfBody(const FileWaitOfBody &) = delete;
    FileWaitOfBody &operator=(const FileWaitOfBody &) = delete;

    // The body has returned: the input given while it waited is dropped, then the cursor is
    // put back (the error window may have taken it away already).
    void end()
    {
        if (!shown_) return;
        shown_ = false;
        DropInputGivenMeanwhile();
        const QCursor *shown = QGuiApplication::overrideCursor();
        if (shown && shown->shape() == Qt::WaitCursor) QGuiApplication::restoreOverrideCursor();
    }

private:
    void started()
    {
        const QCursor *shown = QGuiApplication::overrideCursor();
        if (!shown_ && !(shown && shown->shape() == Qt::WaitCursor)) {
            // Putting the cursor up may run a handler that waits in its turn.
            shown_ = true;
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        }
        if (outer_) outer_();
    }

    std::function<void()> outer_;
    bool shown_ = false;
};

} // namespace

void DropInputGivenMeanwhile()
{
    if (!QCoreApplication::instance()) return;
    InputGivenMeanwhile filter;
    QCoreApplication::processEvents();
}

BodyOutcome RunGuardedBody(const std::function<void()> &body)
{
    std::exception_ptr failure;
    {
        FileWaitOfBody wait;
        try {
            body();
        } catch (...) {
            failure = std::current_exception();
        }
    }
    if (!failure) {
        try {
            ShowPendingNotices();
            return BodyOutcome::Done;
        } catch (...) {
            failure = std::current_exception();
        }
    }
    if (ShowPlacedOrEnding(failure)) return BodyOutcome::Shown;
    CurrentError = ErrorInfo::from(failure);
    ErrNum = CurrentError.number;
    ErrDesc = CurrentError.description;
    return BodyOutcome::Failed;
}

} // namespace core
