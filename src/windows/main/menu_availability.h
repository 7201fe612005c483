#pragma once
// Which menu titles, entries and quick buttons of the main window are available: the
// rules in the order they are applied, on the data file, the tables that hold rows, the rights of
// the user and the options. A rule that does not name a control leaves it as the last
// evaluation left it.

#include "data/main/row_counts.h"
#include "ui/main/menu_stack.h"

#include <QString>

#include <array>

namespace mainwin {

struct AvailabilityFacts
{
    QString DbPath;
    QString DataFileName;
    QString UserRights;
    QString UserName;
    qint32 CurCli = 0;
    bool LoginOn = false;
    bool PlanOn = false;
    bool NetworkFile = false; // the data file lies on a network share
    bool HasOldFiles = false;
    RowPresence rows;
};

// The availability the rules work on: titles (1 to 8) with their arrows, entries by menu
// and index, quick buttons.
struct Availability
{
    std::array<bool, kMenuCount + 1> title{};
    std::array<Arrow, kMenuCount + 1> arrow{};
    std::array<QVector<bool>, kMenuCount + 1> entry;
    std::array<bool, 8> quick{};

    void enableTitle(int n);
    void disableTitle(int n);
    void set(int n, std::initializer_list<int> entries, bool enabled);
    void setQuick(std::initializer_list<int> buttons, bool enabled);
};

// The facts of the program as it stands: the data file, the rights, the options, the tables
// that hold rows and the program folder's old program files.
AvailabilityFacts currentFacts();
// Applies the rules to the availability.
void applyAvailabilityRules(Availability &a, const AvailabilityFacts &f);
// True when the program folder holds an earlier version of the program: the folder of a
// version that an update installed, or a "*.backup" file that is not a language file's
// backup.
bool hasOldProgramFiles();

} // namespace mainwin
