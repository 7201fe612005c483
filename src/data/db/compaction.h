#pragma once
// Compaction of a database file (the data file, or Syst.Mda) with a backup copy: the file
// is copied to the same name followed by ".bak", compacted into a work file beside it,
// the work file is checked, and then takes the file's place in one step. A failure at any
// step leaves the file as it was and throws a PlacedError for the error window, its source
// telling a fault of the disk (db::fileFault: full, read-only, or a work file's path too long
// for the engine, at which nothing is begun).

#include "data/core/messages.h"

#include <QString>

#include <functional>

namespace db {

// Runs before each step of a compaction with the step's name; tests make a step fail by
// throwing from it.
using CompactionStep = std::function<void(const QString &step)>;

// Copies `file` to `file` + ".bak", replacing an older copy only once the new one is
// complete.
void DB_Backup(const QString &file, const CompactionStep &onStep = {});

// Compacts `file`, which nothing may hold open (the caller closes the data file first), and
// returns the message that tells it is done. It holds the file from the copy until the
// compacted file is in its place, so that no other copy reads or writes it meanwhile; one
// that is saving on it or reading it for longer than the wait makes it fail with the file
// left as it was, the error's source telling the file in use (db::dataFileInUse). A copy that
// had the file open and waited meanwhile finds, at its next write, that its file was replaced
// (db::dataFileReplaced): it writes nothing. A file reached through a symbolic link is
// compacted where the link leads, the copy and the work file beside it; the link stays.
core::Notice CompacteDB(const QString &path, const CompactionStep &onStep = {});

// The work file into which `file` is compacted.
QString compactionWorkFile(const QString &file);

} // namespace db
