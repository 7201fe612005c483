#pragma once
// What the start tells about a restore it found unfinished (data/backup/restore_journal.h).

namespace backup {

struct RestoreRecovery;

// Tells what the start did with a restore left unfinished (nothing when there was none);
// false when the program must end.
bool TellRestoreRecovery(const RestoreRecovery &recovery);

} // namespace backup
