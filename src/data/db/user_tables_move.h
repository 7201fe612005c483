#pragma once
// The user tables (SysGrp, SysGrpUsr, SysUsr) belong to the data file. Older installations
// kept them in Syst.Mda; when a data file is opened (and its upgrade has made the tables
// it lacked), those Syst.Mda still keeps are moved into it, rows and ids included, then
// dropped from Syst.Mda so that the data file's tables answer to their names.

#include <QString>

namespace db {

struct UserTableFacts
{
    // Indexed as kUserTables: SysGrp, SysGrpUsr, SysUsr.
    bool systKeeps[3] = {false, false, false}; // Syst.Mda has a table of its own of that name
    bool dataHas[3] = {false, false, false};   // the data file has a table of that name
};

inline constexpr const char *kUserTables[3] = {"SysGrp", "SysGrpUsr", "SysUsr"};

// Reads both catalogs: Syst.Mda of the program folder and the data file DataFilePath.
UserTableFacts userTableFacts();

void EmptySysGrpInData();
void EmptySysGrpUsrInData();
void EmptySysUsrInData();
void MoveSysGrpToData();
void MoveSysGrpUsrToData();
void MoveSysUsrToData();

// Moves the tables Syst.Mda keeps, the data file's copy emptied first when it had one
// before the opening began. Runs once the main connection is open again.
void MoveKeptUserTables(const UserTableFacts &facts);

} // namespace db
