#pragma once
// What the start tells about a restore it found unfinished (data/backup/restore_journal.h).

namespace backup {

struct RestoreRecovery;

// What the start does once told what became of a restore left unfinished.
enum class RecoveryTold {
    GoOn,       // the start goes on
    End,        // the program ends: the restore is to be finished at a later start
    StartAgain, // the restore was given up: the start reads the settings again
};

// Tells what the start did with a restore left unfinished (nothing when there was none). One
// that can be neither finished nor undone (a disk away) the user may give up.
RecoveryTold TellRestoreRecovery(const RestoreRecovery &recovery);

} // namespace backup
