/*
 * Supplies the shared pieces of the backup windows: the copy with its checks and messages, the
 * clearing of a target, the drawn tick boxes, the labels that shorten paths, and the placing of
 * controls. For a backup, clearBackupTarget comes first and CopyFile second, since the copy needs
 * a free target name. CopyFile disables the window while the copy reports its progress, and turns
 * exceptions into a message and a number. Messages take their heading from the global
 * core::MsgTitle, which is therefore set just before each one. Texts are found by window name plus
 * key, so one function can speak for several windows.
 */
#include "windows/backup/backup_windows.h"

#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/messages.h"
#include "data/core/startup_state.h"
#include "data/core/text_helpers.h"
#include "data/core/texts.h"
#include "data/core/twips.h"
#include "data/db/connection.h"
#include "data/db/owners.h"
#include "ui/controls/box_pictures.h"
#include "ui/controls/keyboard_items.h"
#include "ui/controls/maker_logo.h"
#include "ui/frame/frame.h"
#include "ui/messages/error_guard.h"
#include "ui/messages/message_box.h"
#include "ui/messages/save_guard.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace backup {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// What a label that shows a path keeps: the whole path and its tip; the label's text follows
// its width.
class PathOfLabel : public QObject
{
public:
    // The label is the parent, so this object is deleted with it and the pointer cannot outlive
    // the label.
    explicit PathOfLabel(QLabel *label) : QObject(label), label_(label) { label->installEventFilter(this); }

    static PathOfLabel *of(const QLabel *label)
    {
        return label->findChild<PathOfLabel *>(QString(), Qt::FindDirectChildrenOnly);
    }

    QString path;
    QString tip;

    void show()
    {
        // The cut measures the advance of the letters, while the label lays its text out up to
        // a pixel wider by the letters left at the cut: it is cut shorter until the label's own
        // measure fits.
        QString fitting = path;
        // The width offered shrinks by one pixel per turn: if 200 gives a text whose size hint is
        // 201 in a label 200 wide, 199 is tried next. The loop ends at 0 at the latest, even when
        // nothing fits.
        for (int room = label_->contentsRect().width();; --room) {
            fitting = label_->fontMetrics().elidedText(path, Qt::ElideMiddle, std::max(room, 0));
            label_->setText(fitting);
            if (room <= 0 || label_->sizeHint().width() <= label_->width()) break;
        }
        QStringList lines;
        if (!tip.isEmpty()) lines << tip;
        // The whole path goes into the tip only when it was cut. With no tip and a path that fits,
        // the list is empty and the label has no tool tip.
        if (fitting != path) lines << path;
        label_->setToolTip(lines.join(u'\n'));
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A new width or font changes how much of the path fits, so the cut is made again from the
        // whole path and not from the shortened text. The event still goes on to the label.
        if (event->type() == QEvent::Resize || event->type() == QEvent::FontChange) show();
        return QObject::eventFilter(watched, event);
    }

private:
    QLabel *label_;
};

// Creates the record on first use, so a plain placed label needs no preparation before showPath or
// setPathTip.
PathOfLabel *pathOf(QLabel *label)
{
    PathOfLabel *kept = PathOfLabel::of(label);
    return kept ? kept : new PathOfLabel(label);
}

// The replacement function wins when one is set; otherwise the disk itself is asked.
double freeSpace(const QString &folder)
{
    return FreeSpaceOf ? FreeSpaceOf(folder) : core::DiskFreeMB(folder);
}

// The controls of the window stay out of reach while the copy lets its events run.
class Busy
{
public:
    // A null window is allowed; then only the cursor changes.
    explicit Busy(QWidget *window) : window_(window)
    {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        if (window_) window_->setEnabled(false);
    }
    ~Busy()
    {
        // Controls that were disabled on their own account, such as those of a closed part, stay
        // disabled when the window is enabled again.
        if (window_) window_->setEnabled(true);
        QGuiApplication::restoreOverrideCursor();
    }
    // A copy would restore the cursor twice, while it was overridden only once.
    Busy(const Busy &) = delete;
    Busy &operator=(const Busy &) = delete;

private:
    QWidget *window_;
};

} // namespace

// The key is appended to the window name without a separator: "FmirlC" and "2494mes" give
// "FmirlC2494mes".
QString windowText(const QString &window, const char *key)
{
    return core::ResString(window + QLatin1String(key));
}

// The checks that only a backup needs come first and return 6 once the user has been told. The
// copy itself follows, and a failure there gives the error's number. Only 0 means success, so
// callers need to test for nothing else.
qint16 CopyFile(QWidget *window, QProgressBar *bar, const CopyVariant &variant, const QString &source,
                const QString &target, QString *workFile)
{
    const QString &w = variant.window;
    if (variant.backupChecks) core::MsgTitle.clear();
    bar->setVisible(true);
    // Lets the bar, just made visible, be painted before the work starts.
    QApplication::processEvents();

    if (variant.backupChecks) {
        const double free = freeSpace(QFileInfo(target).absolutePath());
        // Little space is a warning and not a refusal: OK goes on with the copy, and only Cancel
        // returns 6. Exactly 50 passes without a question. The figure shown is rounded, so 49.6
        // reads as 50.
        if (free < 50) {
            core::MsgTitle = variant.warningHeading;
            const qint16 answer =
                core::ShowMsg(windowText(w, "2494mes") + kCrLf + windowText(w, "2496mes") + u' ' +
                                  QString::number(qint64(std::round(free))) + u' ' + windowText(w, "2498mes"),
                              core::msg::OKCancel + core::msg::Critical, core::AppTitle);
            if (answer == core::msg::IdCancel) {
                core::MsgTitle = variant.notMadeHeading;
                core::ShowMsg(windowText(w, "2500mes"), core::msg::Critical, core::AppTitle);
                return 6;
            }
        }
    }

    // The step, table and database texts serve only the error window further down; they have no
    // part in the copy.
    QString step = variant.backupChecks ? QStringLiteral("Sauvegarde ") + source : QStringLiteral("Restore");
    QString table = variant.backupChecks ? source : QString();
    const QString dataBase = variant.backupChecks ? target : core::BackupPath;
    bar->setValue(1);

    const qint64 length = QFileInfo(source).size();
    // A source of 1023 bytes is refused and one of 1024 is copied. A missing source has size 0 but
    // is not a file, so it is not reported here as too short and goes on to the copy.
    if (variant.backupChecks && QFileInfo(source).isFile() && length < 1024) {
        core::MsgTitle = variant.notMadeHeading;
        core::ShowMsg(windowText(w, "0190mes") + source + windowText(w, "2502mes") + kCrLf +
                          windowText(w, "2496mes") + u' ' + QString::number(length) + u' ' +
                          windowText(w, "2498mes") + kCrLf + windowText(w, "2500mes"),
                      core::msg::Critical, core::AppTitle);
        return 6;
    }
    // Adds the size to the name for the error window: 12288 bytes are given as 12 with two
    // decimals, in the user's number format.
    if (variant.backupChecks && QFileInfo(source).isFile())
        table = source + QStringLiteral("  ") + QLocale().toString(double(length) / 1024.0, 'f', 2) +
                QStringLiteral(" Ko");

    try {
        // Lives inside the try block, so on an exception the window is enabled and the cursor
        // restored before the catch block shows its message.
        Busy busy(window);
        // The bar follows every block; the window is repainted when the share shown changes.
        const auto progress = [bar](int percent) {
            // Several blocks can fall within the same percent; skipping them avoids running the
            // event loop for a bar that would not move.
            if (percent == bar->value()) return;
            bar->setValue(percent);
            QApplication::processEvents();
        };
        if (workFile)
            *workFile = copyToWorkFile(source, target, variant.kind, variant.backupChecks, progress);
        else
            copyVerified(source, target, variant.kind, variant.backupChecks, progress);
    } catch (const std::exception &e) {
        const core::ErrorInfo info = core::ErrorInfo::from(e);
        // A copy that the target's disk refused (full, read-only, a path too long for the
        // engine) is told in plain words; it left nothing behind.
        const core::FileJob job = variant.backupChecks ? core::FileJob::Backup : core::FileJob::Restore;
        if (!core::TellFileFault(info, target, job))
            core::ShowErrorDialog(info, w, QStringLiteral("CopyFile"), dataBase, table,
                                  QStringLiteral("TrtErr"), false, step);
        // An error without a number becomes 75, because 0 would tell the caller that the copy was
        // made.
        return qint16(info.number ? info.number : 75);
    }
    return 0;
}

bool clearBackupTarget(const QString &window, const QString &target, const QString &existsHeading,
                       const QString &failHeading, bool folderHint)
{
    // Tells the user and gives false, so that each failing path can return its result directly.
    const auto refuse = [&](qint16 number) {
        core::MsgTitle = failHeading;
        QString message = windowText(window, "0396mes") + u' ' + QString::number(number) +
                          QStringLiteral(" = ") + runtimeErrorText(number);
        if (number == 76 && folderHint) message += kCrLf + windowText(window, "0968mes");
        core::ShowMsg(message, core::msg::Critical, core::AppTitle);
        return false;
    };
    const qint16 test = FileOpenError(target);
    // 53 is the one result that lets the backup go on at once: there is no file to replace. Any
    // other number except 0 stops it with a message, and 0 means that a file is there and the user
    // must be asked.
    if (test == 53) return true;
    if (test != 0) return refuse(test);
    core::MsgTitle = existsHeading;
    // The second button is the default, so pressing Enter without reading keeps the existing file.
    // Anything but Yes returns false without a further message.
    if (core::ShowMsg(windowText(window, "0304mes") + u' ' + target + u'?',
                      core::msg::YesNo + core::msg::Question + core::msg::DefaultButton2,
                      core::AppTitle) != core::msg::IdYes)
        return false;
    // refuse runs only when the removal failed, and its false then stops the backup.
    return QFile::remove(target) || refuse(70);
}

// "D:/sav" and "D:/sav/" both give "D:/sav/" before the file name, and "D:/" is cut to "D:" and
// gets its slash back. The name carries the moment of the choice, not the one at which the window
// opened.
QString backupInChosenFolder(QString folder, const QString &extension)
{
    if (folder.isEmpty()) return {};
    // A root keeps no separator of its own before the file name.
    while (folder.endsWith(u'/'))
        folder.chop(1);
    return backupFileName(folder + u'/', extension, QDateTime::currentDateTime());
}

// Belongs to the image label and is deleted with it. The frame and the other labels are only
// pointed to, so they must live as long as the box is used.
TickBox::TickBox(frame::Frame *frame, QLabel *image, QLabel *label, QLabel *ticked, QLabel *empty)
    : QObject(image), frame_(frame), image_(image), label_(label), ticked_(ticked), empty_(empty)
{
    wines::holdCheckPictures(image, ticked, empty);
    image->installEventFilter(this);
    label->installEventFilter(this);
    frame::MakeKeyboardItem(image, label);
}

// The picture shown is the state; no separate flag is kept. Changing the image's pixmap elsewhere
// would therefore change the answer.
bool TickBox::ticked() const
{
    return wines::showsPicture(image_, ticked_);
}

// Does not call onToggle, so code can set a box without setting off the reaction to a click; a
// caller that needs that reaction must see to it itself.
void TickBox::setTicked(bool on)
{
    image_->setPixmap(on ? ticked_->pixmap() : empty_->pixmap());
}

void TickBox::setEnabled(bool on)
{
    image_->setEnabled(on);
    label_->setEnabled(on);
}

bool TickBox::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::MouseButtonPress) return QObject::eventFilter(watched, event);
    auto *control = static_cast<QWidget *>(watched);
    const auto *press = static_cast<QMouseEvent *>(event);
    if (press->button() == Qt::RightButton) {
        // The press is given relative to the small label, while the frame expects a position in
        // its own window in twips, so it is mapped first and then scaled.
        const QPoint at = control->mapTo(frame_->window(), press->position().toPoint());
        frame_->Im1_MouseDown(press->button(), press->modifiers(), at.x() * core::kTwipsPerPixel,
                              at.y() * core::kTwipsPerPixel);
        return true;
    }
    // Comes after the right button's branch, so the menu opens over a disabled box too. Other
    // presses on it are swallowed without a toggle.
    if (!control->isEnabled()) return true;
    setTicked(!ticked());
    // The new state is already shown when the callback runs, so ticked() gives the new value
    // there.
    if (onToggle) onToggle();
    return true;
}

// The comparison is exact and case-sensitive; any other value, an empty one included, allows the
// backup.
bool mayBackUpDataFile()
{
    return db::UserRights != QLatin1String("ECR") && db::UserRights != QLatin1String("LEC");
}

bool pressCancelOnEscape(const QKeyEvent *event, QPushButton *cancel)
{
    // Escape together with Shift, Ctrl or another modifier is not taken. A true result tells the
    // caller not to pass the key on to QDialog, which would reject the dialog a second time.
    if (event->key() != Qt::Key_Escape || event->modifiers() != Qt::NoModifier) return false;
    cancel->click();
    return true;
}

frame::FrameSpec backupFrameSpec(qint32 width, qint32 height, double aspect, qint32 closingHelp)
{
    frame::FrameSpec spec;
    spec.DefaultWidth = width;
    spec.DefaultHeight = height;
    spec.Aspect = aspect;
    spec.DefaultPicture = QStringLiteral("Images/Dozuroz.jpg");
    spec.Keys.Width = QStringLiteral("Width");
    spec.Keys.Height = QStringLiteral("Height");
    spec.ClosingHelpContext = closingHelp;
    spec.FormDblClick = true;
    return spec;
}

// For a data file "GEST.MDB" the caption ends in 'gest.mdb', three blanks and the owner's first
// and last name. With no file open the quotes stay, with nothing between them.
QString backupCaption()
{
    return core::AppTitle + QStringLiteral(" '") + db::DbName.toLower() + QStringLiteral("'   ") +
           db::Client.Prénom.trimmed() + u' ' + db::Client.Nom.trimmed();
}

QLabel *placedText(QWidget *parent, const char *name, int left, int top, int width, int height)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    // Paths and captions are shown as they are; with the default format Qt could take a text
    // containing tags for rich text.
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(core::pxRect(left, top, width, height));
    return label;
}

QLabel *makerLogoImage(QWidget *parent, int top)
{
    QLabel *logo = placedText(parent, "imgKDV", 240, top, 1035, 500);
    // The logo is stretched to the label's box, whatever the size of the picture.
    logo->setScaledContents(true);
    logo->setPixmap(frame::makerLogo());
    return logo;
}

QLabel *headingText(QWidget *parent, int width)
{
    QLabel *heading = placedText(parent, "lblTitre", 120, 90, width, 420);
    heading->setAlignment(Qt::AlignCenter);
    QFont font = heading->font();
    font.setPointSize(14);
    font.setBold(true);
    heading->setFont(font);
    return heading;
}

QPushButton *placedButton(QWidget *parent, const char *name, int left, int top, int width, int height)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(core::pxRect(left, top, width, height));
    // Buttons in a QDialog are auto-default at first, and the one with the focus would take Enter
    // from the window's chosen default button.
    b->setAutoDefault(false);
    return b;
}

QLineEdit *placedBox(QWidget *parent, const char *name, int left, int top, int width, int height)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(core::pxRect(left, top, width, height));
    return box;
}

QProgressBar *copyBar(QWidget *parent, int left, int top, int width)
{
    auto *bar = new QProgressBar(parent);
    bar->setObjectName(QStringLiteral("pgbCopy"));
    bar->setGeometry(core::pxRect(left, top, width, 300));
    // The range is in percent, matching the values that CopyFile sets.
    bar->setRange(0, 100);
    bar->setValue(0);
    bar->setTextVisible(false);
    // Shown by the first copy.
    bar->hide();
    return bar;
}

void showPath(QLabel *label, const QString &path)
{
    PathOfLabel *kept = pathOf(label);
    kept->path = path;
    kept->show();
}

// May be called before or after showPath. On a label that has no path yet it leaves the text empty
// until showPath gives one.
void setPathTip(QLabel *label, const QString &tip)
{
    PathOfLabel *kept = pathOf(label);
    kept->tip = tip;
    kept->show();
}

// Reading the label's text directly would give the shortened path. A label never handed to
// showPath or setPathTip has no record, and its text is returned.
QString shownPath(const QLabel *label)
{
    const PathOfLabel *kept = PathOfLabel::of(label);
    return kept ? kept->path : label->text();
}

// For a row at 750 the image is at 780, the path box at 1110 and the browse button at 1080, taller
// than the box and centred on it. The values fill PartControls by position, so their order must
// follow its members.
PartControls placedPart(QWidget *parent, const char *image, const char *label, const char *path,
                        const char *browse, int top)
{
    return {placedText(parent, image, 300, top + 30, 240, 240),
            placedText(parent, label, 600, top, 10500, 300),
            placedBox(parent, path, 600, top + 360, 10500, 330),
            placedButton(parent, browse, 11280, top + 330, 1620, 390)};
}

} // namespace backup
