#pragma once
// The main window's commands on the data file and the user: the owner account, a new data
// file, another data file, the users and groups, the user in hand, the change of user
// and the compaction.

#include "data/db/compaction.h"

#include <QString>

class QWidget;

namespace mainwin {

class Fmirl1;

void MFCpte_Click(Fmirl1 &w);
void MFNou_Click(Fmirl1 &w);
void MFOuv_Click(Fmirl1 &w);
void MMUID_Click(Fmirl1 &w);
void MMUser_Click(Fmirl1 &w);
void MMChUser_Click(Fmirl1 &w);
void MMCompDB_Click(Fmirl1 &w);

// The backup prompt before another data file replaces the open one, when the data
// changed since the last backup. Returns false when the user cancelled.
bool offerBackup();

// Opens the data file named by db::DataFilePath under the wait cursor (data/db/open_data_file.h),
// and shows what the opening has to say: the refusal of a file, the error window, the end
// of the program when there is nothing to open.
void Ouvrir_Base();

// Compacts one file under the wait cursor, then tells it is done, or shows the error window
// and returns false.
bool CompactFile(const QString &file, const db::CompactionStep &onStep = {});

// Deletes the work files of an unfinished entry and rack.
void deleteRackWorkFiles();

} // namespace mainwin
