#pragma once
// Opening the chosen data file (DataFilePath) on the main connection.

namespace db {

// Opens the data file named by DataFilePath, falling back to the demonstration file when
// it is missing; BaseOpen is true afterwards when a data file is open.
void Ouvrir_Base();

} // namespace db
