#pragma once
// Small helpers that windows of many parts of the program call: the fonts set at each
// activation, the return of the activation to a dialog's owner, the folder chooser, the move to the
// wastebasket, and the first walk through the tables whose labels exist in every interface language.

#include <QString>

class QAbstractItemView;
class QHeaderView;
class QWidget;

namespace frame {

// The font of the program's buttons: every control of the main window and of the message
// window, and the buttons of the others, take it at each activation (lblFormName keeps its
// size and weight); a button's caption that the font would cut takes a smaller size, down to
// kSmallestCaptionSize points. Nothing changes while SkipFormFonts is set.
extern const QString kButtonFontName;
inline constexpr int kSmallestCaptionSize = 8;
void SetFormFonts(QWidget *window);
// Whether the system has the font that turns the form fonts off (core::SkipFormFonts). Reading
// the system's fonts is the longest step of a start: StartFormFontCheck reads them on a thread
// of their own while the start opens the data file, and SettleFormFontCheck waits for the
// answer and sets core::SkipFormFonts; SetFormFonts and FormFontsSkipped settle it first.
void StartFormFontCheck();
void SettleFormFontCheck();
bool FormFontsSkipped();

// The caption of a window of the standard frame: the program's title, the data file's name in
// lower case and the current owner's first name and name.
QString StandardCaption();

// The list (or the rows of a tree under its headings) shows whole rows, as the desktop's list
// boxes do: whenever it is placed or sized, its height is cut down to the last row it shows
// whole, so that its bottom edge never cuts an entry in two.
void ShowWholeRows(QAbstractItemView *list);

// The headings of a list's columns end in "..." where their column is narrower than them, as
// the desktop's list headings do, instead of losing their first or last letters; each says
// itself whole in its tool tip. The columns keep the widths their window gives them.
void ElideHeadings(QHeaderView *header);
// Whether the headings end in "..." where their column cuts them.
bool ElidesHeadings(const QHeaderView *header);

// When a message or dialog of the program closes, the window that opened it (its owner, or
// for a window without one the window active when it showed) becomes the active window again
// with its focus control holding the focus, as the desktop's window manager would make it;
// without one nothing else does, and the next keys would go nowhere. A window closing while
// another is active leaves that one active. Installed once for the whole program: the frame
// of the first window does it.
void InstallOpenerReturn();

// The folder the user chose, or empty text when cancelled.
QString BrowseForFolder(const QString &title, QWidget *owner);

// Moves the file or folder to the user's wastebasket; false when that failed.
bool DeleteToRecycleBin(const QString &path, QWidget *owner);

// The walk of one table of the record layer: first row, next row, and the table's
// status (0 while a row is current, -1 after the last).
struct TableWalk
{
    void (*First)() = nullptr;
    void (*Next)() = nullptr;
    qint16 (*Status)() = nullptr;
};
// Set by the record layer: exit types, containers and colours.
extern TableWalk TypSorWalk;
extern TableWalk ContWalk;
extern TableWalk CategWalk;

// Reads every row of TypSor, Cont and Categ once, so that their readers prepare the
// labels of the interface language.
void PreloadTSrCntCat();

} // namespace frame
