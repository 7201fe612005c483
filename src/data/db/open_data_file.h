#pragma once
// Opening the chosen data file (DataFilePath): the demonstration file stands in for a
// missing one, a file that is not a data file of this program (or an older one that cannot be
// written here) is refused untouched, an older data file is brought up to the current schema,
// every table is opened, and the first wine, the current owner and the owner's currency are
// read.

#include "data/core/messages.h"

#include <QString>

#include <optional>

namespace db {

// The owner line that several windows show: "Propriétaire : name first-name address";
// empty when the data file has no owner.
extern QString OwnerCaption;
// The data file's name as the windows' captions show it.
extern QString CaptionFileName;

// The two steps of opening the data file named by DataFilePath, which the window side
// runs under the wait cursor (mainwin::Ouvrir_Base).
struct DataFileChoice
{
    bool open = true; // false: nothing is opened, the open file stays
    // the chosen file is not a data file of ours, lies at a path too long for the engine, or
    // needs an upgrade that cannot be written here (it or its folder is read-only)
    std::optional<core::Notice> refusal;
};
// Settles the file to open: the demonstration file for a missing one, the file open
// before (or the demonstration file) for one that is refused. Throws an EndingFault when
// there is no file at all.
DataFileChoice SettleDataFile();
// Opens the settled file; BaseOpen is set afterwards when it is open. A file that cannot
// be brought up to date or attached throws a fatal PlacedError.
void OpenSettledDataFile();

void resetDataFileState();

} // namespace db
