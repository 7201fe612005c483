#pragma once
// A restore replaces the data file, the settings or both, and the pair is replaced whole or
// not at all. Before the first file changes, a small journal beside the settings names
// every swap: the checked copy of the backup, the file it replaces and the name that file
// is kept under. Once every swap is made the journal goes. A start that finds it left
// behind (the program stopped between two swaps) finishes the restore when every copy is
// still in place or still at hand and sound, and otherwise undoes the swaps made; either
// way the files are a pair again, and a start stopped in the middle of that does the same
// at the next one. The journal also keeps what the data file was when the restore began:
// another copy of the program may save in it once this one stopped, and a restore whose
// data file changed since is undone rather than finished, so that those saves stay in it.

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

namespace db {
class ExclusiveHold;
}

namespace backup {

struct RestoreSwap
{
    bool settings = false; // the settings database, else the data file
    QString work;          // the checked copy of the backup, beside the target (workFileOf)
    QString target;        // the file it replaces
    QString kept;          // the name the replaced file is kept under (keptNameFor)
};

// The journal of the restores of the program folder.
QString restoreJournalPath();

// The record of a restore under way, written before its first copy is made and removed just
// before its journal: a start that finds it without a journal knows that the restore stopped
// before any file changed. It names the files the restore replaces.
QString restoreBegunPath();
// Throws core::Error when it cannot be written.
void markRestoreBegun(const QStringList &targets);
// The restore ended without changing a file; errors are ignored.
void dropRestoreBegun();

// Writes the journal, makes every swap (the replaced file first given its kept name, as a
// second name, or on a disk without hard links (FAT, exFAT) as its only one, then the copy
// given the target's), and removes the journal. When the journal cannot be written
// nothing is swapped and the copies are removed; when a swap fails the swaps made are
// undone. Either way it throws core::Error with the file error number. The data file is read
// through `dataHold` when given, which holds it: a handle of it opened beside would let it go.
void swapWholeOrNothing(const QVector<RestoreSwap> &swaps, const db::ExclusiveHold *dataHold = nullptr);

// Runs once the journal is written, before the first swap; tests stop the restore there.
inline std::function<void()> JournalWrittenHook;
// Runs between two swaps; tests stop the restore there.
inline std::function<void()> BetweenSwapsHook;
// Takes the place of the system's hard link when set (0, or -1 with errno); tests give the
// restore a disk without hard links through it.
inline std::function<int(const char *from, const char *to)> HardLinkHook;

// What the start did with a journal left behind.
struct RestoreRecovery
{
    enum class Outcome {
        None,     // no journal, or another copy of the program runs and may be restoring
        NotMade,  // stopped before its journal: its copies are removed, no file had changed
        Finished, // every copy now stands in place of its file
        Undone,   // a copy was lost: every file is back as it was before the restore
        // The data file changed since the restore began (another copy of the program saved in
        // it), or a journal of an earlier release cannot tell: the data file is kept as it is
        // and every file is as it was before the restore.
        DataFileChanged,
        Unreadable, // the journal cannot be read: the files are left as they are
        Failed,     // a swap could be neither made nor undone: the journal stays
    };
    Outcome outcome = Outcome::None;
    QStringList targets; // the files the journal names
    QString error;       // Failed: what failed
    QString folderAway;  // Failed: the folder of a file that cannot be reached (a disk away)
};

// Finishes or undoes the restore a journal left behind, or removes the copies of one stopped
// before its journal, unless `otherCopyRuns`.
RestoreRecovery recoverInterruptedRestore(bool otherCopyRuns);

// Gives up the restore a journal left behind that can be neither finished nor undone: the
// swaps in the folders that can be reached are undone, as far as they can be, the others are
// left as they are, and the journal goes. Throws core::Error when the journal cannot go.
void giveUpInterruptedRestore();

} // namespace backup
