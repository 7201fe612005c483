#pragma once
// What the backup, prompt and restore windows share: their block copy with its progress bar
// and messages, their drawn tick boxes, their frame and their caption.

#include "data/backup/backup_copy.h"
#include "ui/frame/frame_spec.h"

#include <QObject>
#include <QString>

#include <functional>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QProgressBar;
class QWidget;

namespace frame {
class Frame;
}

namespace backup {

// How a window's copy differs from the others'.
struct CopyVariant
{
    // The window's name, which names its message texts and its error reports.
    QString window;
    // A backup checks the free space and the source's length; a restore does neither.
    bool backupChecks = true;
    // Headings of the free-space warning and of the copy-not-made message (the backup
    // window uses "Save" for both).
    QString warningHeading;
    QString notMadeHeading;
    CopyKind kind = CopyKind::DataFile;
};

// Copies `source` to `target` (which must not exist) for the window, showing the progress
// in `bar`: 0 when done and checked, 6 when not made (the user was told), else the file
// error number after the error window (or, for a copy that the target's disk refused, after
// the plain words of core::TellFileFault). While it runs the window's controls are disabled.
// With `workFile` the checked copy is left under its work name, given there, for the caller
// to put in place.
qint16 CopyFile(QWidget *window, QProgressBar *bar, const CopyVariant &variant, const QString &source,
                const QString &target, QString *workFile = nullptr);
// The free space, in MB, of the folder a copy goes to; tests replace it.
inline std::function<double(const QString &)> FreeSpaceOf;

// Makes way for a backup file: when one of that name exists, asks whether to replace it
// (under `existsHeading`) and deletes it on Yes; a target that cannot be tested is told
// under `failHeading`, with the window's folder message after a missing folder when
// `folderHint`. False when the backup must not go on.
bool clearBackupTarget(const QString &window, const QString &target, const QString &existsHeading,
                       const QString &failHeading, bool folderHint);
// The backup file of this moment in the folder that the user chose; empty when none was.
QString backupInChosenFolder(QString folder, const QString &extension);

// A tick box drawn as a picture and a label: any button but the right one on either
// toggles it; the right one opens the frame's menu.
class TickBox : public QObject
{
    Q_OBJECT
public:
    TickBox(frame::Frame *frame, QLabel *image, QLabel *label, QLabel *ticked, QLabel *empty);

    bool ticked() const;
    void setTicked(bool on);
    void setEnabled(bool on);
    // Runs after each toggle by the user.
    std::function<void()> onToggle;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    frame::Frame *frame_;
    QLabel *image_;
    QLabel *label_;
    QLabel *ticked_;
    QLabel *empty_;
};

// Whether the logged-in user may back the data file up: "ECR" and "LEC" users back up only
// the settings, whichever window offers the copy.
bool mayBackUpDataFile();

// Escape presses the cancel button (the close box leaves the opener's value); true when it
// did.
bool pressCancelOnEscape(const QKeyEvent *event, QPushButton *cancel);

// The frame of these windows: their default size, picture and closing help context, their
// setting keys with "Width" and "Height".
frame::FrameSpec backupFrameSpec(qint32 width, qint32 height, double aspect, qint32 closingHelp);
// The caption: the program's title, the data file in lower case and the current owner.
QString backupCaption();
// The controls of these windows, named and at their places in twips: a plain-text label, the
// bold heading across the window, a button that is not a default one, a text box, and the
// hidden progress bar of the copies.
QLabel *placedText(QWidget *parent, const char *name, int left, int top, int width, int height);
QLabel *headingText(QWidget *parent, int width);
QPushButton *placedButton(QWidget *parent, const char *name, int left, int top, int width, int height);
QLineEdit *placedBox(QWidget *parent, const char *name, int left, int top, int width, int height);
QProgressBar *copyBar(QWidget *parent, int left, int top, int width);
// The maker's logo at the left of the buttons' row.
QLabel *makerLogoImage(QWidget *parent, int top);

// A part of the backup and restore windows: its tick box, its path and its browse button,
// one row under the other.
struct PartControls
{
    QLabel *image = nullptr;
    QLabel *label = nullptr;
    QLineEdit *path = nullptr;
    QPushButton *browse = nullptr;
};
PartControls placedPart(QWidget *parent, const char *image, const char *label, const char *path,
                        const char *browse, int top);

// Shows the path in the label (a placed text), cut in its middle when the label is too narrow
// for it at the window's size of the moment; the label's tool tip then gives `tip` (set with
// setPathTip, may be empty) and the whole path under it.
void showPath(QLabel *label, const QString &path);
void setPathTip(QLabel *label, const QString &tip);
// The whole path that the label shows.
QString shownPath(const QLabel *label);

// The text of the window's key.
QString windowText(const QString &window, const char *key);

} // namespace backup
