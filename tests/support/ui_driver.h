#pragma once
// Drives the modal windows a test meets: each one that opens is recorded and handled by
// the next action queued for it, or closed as the user would close it (Escape).

#include <QList>
#include <QString>

#include <functional>

class QWidget;

namespace mirltest {

struct ShownWindow
{
    QString name;    // objectName of the window
    QString caption; // window title
    QString heading; // FMsg: lblTitre
    QString text;    // FMsg: lblErr; error window: lblErreur; QMessageBox: its text
    // A transaction was open on the main connection while it showed.
    bool duringTransaction = false;
};

void installModalWatcher();

// The next modal window named `name` (any when empty) gets `action` instead of being closed.
void whenShown(const QString &name, std::function<void(QWidget *)> action);
// The next message window is answered with the named button ("btnYes", "btnOK" ...).
void answerMessage(const QString &button);

QList<ShownWindow> shownWindows();
void clearShownWindows();
// Messages shown by FMsg since the last clear, their texts only.
QStringList shownMessages();

// The next file dialog (Dial1) takes the path typed into its name box, as a user types a
// whole path; an empty path cancels it.
void chooseFile(const QString &path);
// The next print dialog (Dial1) is given the paper whose name starts with `paper` ("Letter"),
// chosen in its printer's properties as a user does, and accepted.
void choosePaper(const QString &paper);

// Clicks a button by its objectName inside a window.
void clickButton(QWidget *window, const QString &name);

// Empty when `control` shows just before `next`, on its line and as tall (to the pixel),
// uncovered where it stands, as a row of buttons lays them out; else what is amiss.
QString placedBefore(const QWidget *control, const QWidget *next);

} // namespace mirltest
