#pragma once
// What the start-up steps of the splash window find out, for the windows that come later.

#include <QString>

namespace core {

// The update site's program version, as VersionText ("08.05.0303").
extern QString RemoteVersion;
// Operating system and processors, for the about box and error reports.
extern QString ProcessorIds;
// Stamp (yyyymmdd HH:MM) of the help file of the interface language.
extern QString HelpFileStamp;
// Copies of settings read once the data file is open.
extern QString EditBgColor;
extern QString RapSauvText;
extern QString BackupPath;
extern QString BackupSPath;

// The program's own title, fixed at build time (not a text of the language file).
inline QString ApplicationTitle()
{
    return QStringLiteral("Mirl");
}

void resetStartupState();

} // namespace core
