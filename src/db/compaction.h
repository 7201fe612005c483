#pragma once
// Compaction of a database file (the data file, or Syst.Mda) with a backup copy: the file
// is copied to the same name followed by ".bak", compacted into a work file beside it,
// the work file is checked, and then takes the file's place in one step. A failure at any
// step leaves the file as it was and is reported.

#include <QString>

#include <functional>

namespace db {

// Copies `file` to `file` + ".bak", replacing an older copy only once the new one is
// complete. Returns false after reporting the failure.
bool DB_Backup(const QString &file);

// Compacts `file`, which nothing may hold open (the caller closes the data file first).
// Shows the success message; returns false after reporting a failure.
bool CompacteDB(const QString &file);

// The work file into which `file` is compacted.
QString compactionWorkFile(const QString &file);

// Runs before each step of a compaction with the step's name; tests make a step fail by
// throwing from it.
inline std::function<void(const QString &step)> CompactionStepHook;

} // namespace db
