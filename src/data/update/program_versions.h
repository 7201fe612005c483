#pragma once
// The program's versions side by side: each installed update lives in a version folder of
// the program folder, "C" + its version's eight digits + ".backup", with the program file,
// its libraries and the publisher's signed manifest. A pointer file names the version
// chosen; the start runs that version's program when it is not the one running. The
// program installed by the system stays as it is and can always be chosen again.

#include "data/update/update_manifest.h"

#include <QString>
#include <QStringList>

namespace update {

// The program file inside a version folder.
extern const QString kProgramFileName;
// The pointer file of the program folder: the chosen version, "MM.mm.rrrr".
extern const QString kPointerName;
// The program installed by the system, recorded by its own starts.
extern const QString kInstalledName;

// Versions compared as numbers: major, minor and revision read from "MM.mm.rrrr";
// negative, zero or positive. A text that is not a version sorts before every version.
int CompareVersions(const QString &a, const QString &b);
// "03120045" for "03.12.0045"; empty for a text that is not a version.
QString VersionDigits(const QString &version);
// The folder of a version in the program folder.
QString VersionFolder(const QString &version);

// The versions of the version folders, oldest first.
QStringList InstalledVersions();
// The version chosen by the pointer file; empty for the installed program.
QString ChosenVersion();
// Writes the pointer file (one rename); an empty version chooses the installed program.
bool ChooseVersion(const QString &version);
// The version this process runs from, or empty when it is the installed program.
QString RunningVersion();
// The installed program's file, as it recorded it.
QString InstalledProgram();

// The installation of a downloaded archive that the trusted manifest describes: its size
// and hash, its entries (listed ones only, no links, nothing outside, sizes capped) checked
// before anything is unpacked, then unpacked into a fresh private folder, checked again and
// moved by one rename into the version folder; the listed text and model files copied
// whole into the program folder; the new version chosen. On failure nothing is placed and
// `why` says what was refused. An extraction that breaks off throws (update::UNZip).
bool InstallUpdate(const QString &archive, const Manifest &manifest, const QByteArray &manifestText,
                   const QByteArray &signature, QString *why);

// The program of a version folder when its files are those the publisher signed; else
// empty, with the reason.
QString VerifiedProgram(const QString &version, QString *why);

// Deletes the version folders but the two newest, the running and the chosen ones.
// Returns the folders it could not delete.
QStringList PurgeVersions();

// The first step of a start: records the installed program, then returns the program to
// run in this one's place (the chosen version's, whole and signed, when it is not this
// one), or empty to go on; `message` says why a chosen version is not run.
QString ChosenProgram(QString *message);

} // namespace update
