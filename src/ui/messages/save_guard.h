#pragma once
// The one way a window saves and reports a failed save. The window fills a draft value;
// the feature's window-free SaveXxx(draft) writes it in one db::Transaction and returns what
// the window needs (new ids, the cells refused...); the handler calls it through HandleSave
// and touches its widgets and shows its messages only once HandleSave has returned, when no
// transaction is open any more:
//
//     ExitDraft draft = ...;                       // read from the widgets
//     ExitResult result;
//     if (!core::HandleSave(kName, proc, [&] { result = SaveExit(draft, cells); })) return;
//     ... show the outcome, empty the window ...

#include "ui/messages/error_guard.h"

#include <QString>

#include <functional>

namespace db {
enum class FileFault;
}

namespace core {

// Where the error window places a failed save.
struct SavePlace
{
    QString table;
    QString label;
    QString step;
};

// How a window tells a failed save, when not at the error context the save left.
struct SaveReport
{
    // Tells the failure in the window's own words and returns true (a write refused by the
    // user's rights), or returns false to leave it to the error window.
    std::function<bool(const ErrorInfo &)> told;
    // The table, label and step the error window names, read once the save has failed.
    std::function<SavePlace()> place;
    // Set to whether the save failed as met by another copy's hold on the data file (told
    // as a file in use), for a window that must stay open for the save to be made again.
    bool *fileInUse = nullptr;
};

// Runs a window's save: `save` calls the window-free SaveXxx(draft) and nothing else. What
// it throws (its transaction rolled back and closed) is recorded in CurrentError, ErrNum and
// ErrDesc, then told by report.told; a write that the user's rights refuse, when report.told
// did not tell it, is told in plain words (TellRefusedWrite); any other failure is shown in
// the error window (not fatal) at report.place, else at the error context as it stands. A
// save that met the data file held by another copy of the program runs once more; held
// still, it is told in a message of its own, in place of the error window, and the window
// keeps its input for the user to save again. A save that met a data file replaced by another
// copy of the program is told so (TellDataFileReplaced), in place of the error window; so are,
// when report.told did not tell them, a save that met the data file's disk full
// (TellDiskFull), one that met the data file no longer at its path (TellDataFileGone) and one
// that met its disk or its folder read-only (in TellFileFault's words, FileJob::Save). The
// save runs under the wait cursor, put back before any message; presses of keys and mouse
// buttons given while it waited are dropped, so that they neither save again nor answer the
// message, and the close of a window given meanwhile comes once the handler has returned
// (none while a message is in front of that window). Returns false when the save failed.
bool HandleSave(const QString &objectName, const QString &procName, const std::function<void()> &save,
                const SaveReport &report = {});

// Tells, as HandleSave does, that the data file is held by another copy of the program and
// that nothing was saved: for a job that meets that hold and runs outside HandleSave (a
// compaction, an import, a restore). `inputKept`: the window keeps what the user typed for
// the save to be made again, which the message then says too.
enum class InputKept { Yes, No };
void TellDataFileInUse(InputKept inputKept = InputKept::Yes);

// Tells that another copy of the program replaced the data file (a restore, a compaction)
// while this one had it open, that nothing was saved, and that the program must be started
// again to save on the new file: what HandleSave tells of a save that met such a file.
void TellDataFileReplaced();

// Tells that the disk of the data file is full, that nothing was saved and (InputKept::Yes)
// that what was typed is kept, to be saved again once there is room: what HandleSave tells of
// a save that met it.
void TellDiskFull(InputKept inputKept = InputKept::Yes);

// Tells that the data file is no longer where it was opened from (removed, its folder or its
// disk gone), that nothing was saved, and that the program must be started again once it is
// back: what HandleSave tells of a save that met it.
void TellDataFileGone();

// Tells in plain words, in place of the error window, an error met at the data file itself
// (another copy's hold, a full disk, a file gone or replaced, its disk or folder read-only:
// db::dataFileFault) and returns true; returns false for any other error. `inputKept`: the hold
// is told with the words that the window keeps what was typed, as after an action that was to
// save it.
bool TellDataFileFault(const ErrorInfo &error, InputKept inputKept = InputKept::Yes);

// What a job that failed at a file's disk was to do, for the words that tell it was not done.
enum class FileJob { Save, Backup, Restore, Compaction, NewFile };
// Tells in plain words, in place of the error window, a job that failed at the disk of the file
// at `path` (db::fileFault): the disk full, the disk or the folder read-only, or the path too
// long for a data file; the file named, the job not done with nothing changed, and what to do.
// Returns true when told, false for any other error.
bool TellFileFault(const ErrorInfo &error, const QString &path, FileJob job);
// The same words for a fault found before the job began (a path too long for the engine ...).
bool TellFileFault(db::FileFault fault, const QString &path, FileJob job);

// Tells in plain words that the user's rights (a read-only user) refuse to write to the data
// file and that nothing was saved: what HandleSave tells of such a refusal.
void TellRefusedWrite();
// True when the error is the refusal of a write by the user's rights.
bool RefusedByRights(const ErrorInfo &error);

} // namespace core
