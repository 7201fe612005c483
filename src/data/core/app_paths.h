#pragma once
// The program folder and the files laid out in it, the private temporary folder, and
// file tests.

#include <QString>

namespace core {

// MIRL_HOME when set, else $XDG_DATA_HOME/mirl/ (~/.local/share/mirl/); ends with "/".
QString defaultAppDir();

// Copies every installed file that the program folder lacks (settings database,
// demonstration data file, language files, pictures). Existing files are kept, except the
// help pages and language files that an earlier build laid out, which the program's replace
// (a language file that holds texts of its own kept beside it, see language_files.h); a
// language file kept is given the texts it lacks. Returns false when a file could not be
// written; `inTheWay` then names, relative to the program folder, the first thing found
// where a folder of the program's goes (a file, a link leading nowhere), if any.
bool LayOutInstalledFiles(QString *inTheWay = nullptr);
// A settings file (Syst.Mda) that cannot be read is kept under another name in the program
// folder, and the installed one laid out in its place. Returns the name it is kept under;
// empty when the file was sound, missing, or could not be moved aside.
QString SetAsideDamagedSettings();

// The private temporary folder of work files, <AppDir>/temp/, created with mode 0700;
// empty text when it cannot be made private.
QString GetTempDir();

// Whether the file was laid out before the program itself was made (installed or upgraded
// since): a file changed after it (fetched, or edited by the user) is newer.
bool laidOutBeforeProgram(const QString &path);
// True when the two files hold the same bytes, or one of them cannot be read.
bool sameFileContent(const QString &a, const QString &b);

// True when at least one ordinary, non-hidden file matches the path; the file name
// may hold the wildcards * and ?, matched without regard to letter case.
bool FileExists(const QString &path);

// True for a bare file name: no folder, no "..", no leading dot, no control character.
bool IsPlainFileName(const QString &name);
// The help page that a name from the language file stands for: a bare file name of an HTML
// page in the program folder. Empty text for any other name (a path, "..", a wildcard), which
// then behaves as a help file that is not there.
QString HelpFilePath(const QString &name);

// The file that replacing `path` in one step (a new file renamed over it) must replace: the
// file a symbolic link names, so that the link stays and every path to the file reaches the
// new one; `path` itself when it is no link, or a link that leads nowhere.
QString ReplacedFilePath(const QString &path);

// Stored paths: a path inside the program folder is stored relative to it; "\" is read as "/".
QString fromStoredPath(const QString &stored);
QString toStoredPath(const QString &path);

} // namespace core
