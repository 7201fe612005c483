#pragma once
// The choice of a wine in the tasting windows that choose it through six lists, each
// narrowing the next (country, region, appellation, wine, colour, vintage): what each step
// reads into the program-wide records and current ids, and the lists it forgets and fills.
// What a step does to the grid is the window's own.

#include "data/tasting/tasting_sheet.h"

#include <array>

class QComboBox;
class QLabel;
class QListWidget;
class QWidget;

namespace db {
struct DegRow;
}

namespace tasting {

struct WineLists
{
    QComboBox *cmbPays = nullptr;
    QComboBox *cmbTer = nullptr;
    QComboBox *cmbApp = nullptr;
    QComboBox *cmbCru = nullptr;
    QComboBox *cmbCou = nullptr;
    QComboBox *cmbMil = nullptr;
    // In step with cmbCru: each wine's id and its sparkling mark.
    QListWidget *wineIds = nullptr;
    QListWidget *wineMarks = nullptr;
};

// Each step forgets the lists below its own, reads its choice and fills the next list,
// none of its entries chosen; the ids of the levels below become 0.
void CountryChosen(const WineLists &lists);
void RegionChosen(const WineLists &lists);
void AppellationChosen(const WineLists &lists);
// The wine at that entry of cmbCru; true when the list marks it sparkling.
bool WineChosen(const WineLists &lists, int at);
// The colour named by cmbCou; gives its label in the interface language, empty when no
// colour bears that name.
QString ColourChosen(const WineLists &lists);
// The vintage chosen; gives the current owner's stored sheet of the wine (a blank record
// when there is none).
db::DegRow VintageChosen(const WineLists &lists);

// The six lists under their captions (lblPays ... over cmbPays ...) and the two hidden lists
// in step with the wine list, named as given; gives the captions.
std::array<QLabel *, 6> PlaceWineLists(QWidget *window, WineLists &lists, const char *idsName,
                                       const char *marksName);

class TastingGrid;
// The sheet as printed, of a window that names the wine in the lists under their captions:
// a list without a text gives no value.
SheetModel ListedSheet(const QString &window, const QLabel *title, const QLabel *selection,
                       const std::array<QLabel *, 6> &captions, const WineLists &lists,
                       const TastingGrid &grid);

// A list of one entry chooses it: true when it did.
bool ChooseAlone(QComboBox *list);

} // namespace tasting
