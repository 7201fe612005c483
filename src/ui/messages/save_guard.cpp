#include "ui/messages/save_guard.h"

#include "data/core/texts.h"
#include "data/db/connection.h"
#include "data/db/db_error.h"
#include "ui/messages/guarded_body.h"
#include "ui/messages/message_box.h"

#include <QCoreApplication>
#include <QEvent>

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
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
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
