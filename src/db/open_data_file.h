#pragma once
// Opening the chosen data file (DataFilePath): the demonstration file stands in for a
// missing one, a file that is not a data file of this program is refused untouched, an
// older data file is brought up to the current schema, every table is opened, and the
// first wine, the current owner and the owner's currency are read.

#include <QString>

namespace db {

// The owner line that several windows show: "Propriétaire : name first-name address";
// empty when the data file has no owner.
inline QString OwnerCaption;
// The data file's name as the windows' captions show it.
inline QString CaptionFileName;

// Opens the data file named by DataFilePath; BaseOpen is set afterwards when it is open.
void Ouvrir_Base();

void resetDataFileState();

} // namespace db
