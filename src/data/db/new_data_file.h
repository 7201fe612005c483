#pragma once
// Making a new data file, empty (every table, the relations of a new file and the first
// rows) or pre-loaded (a copy of the language template). A new file is built beside the
// chosen path under a temporary name and takes the chosen name only once complete: a
// failure leaves nothing at that path, and the data file that was open stays open. What a
// build killed in the middle left beside a path, the next build for that path removes.

#include "data/core/messages.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace db {

// The answer of the new-data-file window: pre-loaded (true) or empty (false). The owner
// window that follows a creation reads it: while it is true, a new owner replaces the
// pre-loaded file's first owner. It ends once an owner is stored or another data file opens.
inline bool NewBasePreloaded = false;

// Throws core::Error when no data file can be made at `path`: a file is there, its folder is
// missing or takes no new file (on a read-only disk, or another user's), or its path (with the
// longer name the file is built under beside it) is longer than the engine opens; the source of
// the error then tells the fault of the disk (db::fileFault). The two makings below check it
// first.
void CheckNewDataFilePlace(const QString &path);

// Makes a new empty data file at `path`, where no file may exist yet. Throws when it fails.
void CreateBase(const QString &path);

// Makes a new pre-loaded data file at `path` from the template that the language file
// names (key "Lang1964fic"), with the initial accounts when the template has none.
// Returns, without making anything, the message that tells the user the template is
// missing; throws on other failures.
[[nodiscard]] std::optional<core::Notice> aaCopyMirl(const QString &path);

// Makes the new data file at `path` the open one, as after a creation: the previous one
// is closed, the new one attached, the current owner cleared, the data counted as saved,
// and the language of its creation kept (setting "LangOrig").
void OpenNewDataFile(const QString &path);

// The data file's tables are reached through its attachment to the main connection, so
// nothing needs linking: this checks that the open data file holds each named table and
// returns the message that names the first one it lacks.
[[nodiscard]] std::optional<core::Notice> LinkTables(const QStringList &names);

} // namespace db
