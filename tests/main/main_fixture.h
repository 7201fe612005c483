#pragma once
// What the tests of the main window share: a fresh program folder with the main window's
// program-wide values reset, a cellar of chosen contents in the data file, the windows of
// the other parts stood in for by recorders, and the main window itself.

#include "windows/main/main_window.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace maintest {

// A fresh program folder (the demonstration data file attached), every value the main
// window reads reset, no window of another part there.
void freshFolder();

// What the data file holds: the test cellar, with what a test does without taken out.
enum class Cellar {
    NoOwner,    // the reference lists alone
    References, // the owners and the reference lists
    Stock,      // and the owners' stock lines
    Full,       // and entries, exits, racks, suppliers, dishes and pairings, tasting sheets,
                // comments and label pictures
};
void makeCellar(Cellar c);

// What the program-wide values were when a stood-in window opened.
struct Opened
{
    QString window;
    QString etatMode;
    qint32 pickSol = 0;
    bool etatTotals = false;
    QString refEditMode;
    QStringList rngCells;
    QString dataDirty;
    qint32 helpCtx = 0;
};
// Stands a recorder in for every window of another part that the main window opens;
// `onOpen`, when given, runs inside the window (as the user would act in it).
void recordWindows();
void whenOpened(const QString &window, std::function<void()> action);
QList<Opened> openedWindows();
QStringList openedNames();
void clearOpened();

// The main window, loaded (and shown, when asked).
std::unique_ptr<mainwin::Fmirl1> makeMainWindow(bool show = false);
// A fresh folder whose data file holds the cellar, recorders in place of the other parts'
// windows, and the main window shown on it.
std::unique_ptr<mainwin::Fmirl1> mainWindowOn(Cellar c);

// Opens menu n by a click on its title, when it is not open, then clicks its row i.
void clickEntry(mainwin::Fmirl1 &w, int n, int i);

// Availability as text: "1" enabled, "0" disabled, one character per title (1 to 8), per
// entry of menu n, per quick button.
QString titles(const mainwin::Fmirl1 &w);
QString entries(const mainwin::Fmirl1 &w, int n);
QString quickButtons(const mainwin::Fmirl1 &w);

} // namespace maintest
