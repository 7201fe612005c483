#pragma once
// Fmirl1: the main window, the program's one window that is not modal. Its column of
// drop-down menus, its quick buttons and its keyboard commands open every other window;
// the program lives on its events and ends when it closes.

#include "data/main/menu_layout.h"

#include <QDateTime>
#include <QMainWindow>
#include <QPointer>

#include <array>
#include <memory>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QScrollBar;

namespace frame {
class Form_ControlPos;
class clToolTips;
} // namespace frame

namespace update {
class Inet;
}

namespace mainwin {

class MenuColumn;
class MenuStack;

// A picture file as it was when read.
struct PictureFile
{
    QString path;
    QDateTime modified;
    qint64 size = -1;
    static PictureFile of(const QString &path);
    bool operator==(const PictureFile &) const = default;
};

class Fmirl1 : public QMainWindow
{
    Q_OBJECT
    // Read by the F1 key of the frame, which opens the help at this topic.
    Q_PROPERTY(qint32 HelpContextID MEMBER HelpContextID)
public:
    explicit Fmirl1(QWidget *parent = nullptr);
    ~Fmirl1() override;

    // Controls.
    MenuColumn *MnuP0 = nullptr;
    QScrollBar *VScroll1 = nullptr;
    QLabel *Image45 = nullptr;
    std::array<QPushButton *, 8> MCde{};
    QMenu *PopMnu2 = nullptr;
    QMenu *mnuSR = nullptr;
    QAction *SRMin = nullptr;
    std::array<QAction *, 6> SR{}; // SR[1] to SR[5]
    QAction *SRMax = nullptr;
    QAction *bgdFer = nullptr;
    update::Inet *Inet1 = nullptr;

    // The window's own state.
    QString FormName;
    qint16 FormZoom = 6;
    qint32 KeptTop = 0;
    qint32 KeptLeft = 0;
    qint32 KeptWidth = 0;
    qint32 KeptHeight = 0;
    std::unique_ptr<frame::Form_ControlPos> Resizer;
    std::unique_ptr<frame::clToolTips> Tips;
    bool QuitConfirmed = false;
    // The help topic that F1 opens.
    qint32 HelpContextID = 1001;

    MenuStack &menus();
    bool entryEnabled(int n, int i) const;
    bool titleEnabled(int n) const;
    // Sets the window's help topic and HelpCtx, as the menus do.
    void setHelp(qint32 context);

    // Runs the entry's Click handler, as a click on its row does.
    void runEntry(int n, int i);
    // The quick button's Click (nothing while quitting) and the command it runs.
    void MCde_Click(int index);
    void QuickButtonClick(int index);
    // Records the window's Top and Left before a command opens a window.
    void KeepFormPos();

    // The availability of titles, entries and quick buttons, and the caption (blnExcept
    // false also lays out the Maintenance rows for the login option).
    void Aff_Fmirl1_Init(bool blnExcept);
    // Captions of the menus and quick buttons, the setting Language, the help file.
    void InitMainTexts();
    // Tips of the quick buttons, titles, entries and the background picture.
    void Aff_Fmirl1_ToolTips();
    // The caption: the title, the open data file and its owner when there is one.
    void updateCaption();
    // The argument the commands pass to Aff_Fmirl1_Init: true while zoomed.
    bool zoomed() const { return FormZoom != 6; }

    // The steps that run each time the window becomes the active one.
    void Form_Activate();
    // The zoom items of the background menu.
    void SR_Click(qint16 level);
    void SRMin_Click();
    // Registers the controls with the resizer for the zoom mode or the fixed mode.
    void RegisterMainControls(bool zoomMode);
    // The window back at its default size, centred (double click on the menu column).
    void resetSize(qint16 centreKey);

    // The key release handling of the window (keyboard commands and reset keys).
    void Form_KeyUp(int key, Qt::KeyboardModifiers modifiers);

    // Shows the background picture of MainBmpPath; false when it cannot be read.
    bool showBackground();

protected:
    bool event(QEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void buildBackgroundMenu();
    void Form_Load();
    void Form_Resize();
    void resizeZoomMode();
    void resizeFixedMode();
    void layOutColumn();
    void entryMoved(int n, int i);
    void Form_Unload();

    // Image45's picture at the size it shows it, scaled beside the window's other work.
    void scaleBackground();
    bool paintScaledBackground();

    // The picture file Image45 shows: it is not read again while the file stays the same.
    PictureFile shownPicture_;
    struct ScaledBackground;
    std::unique_ptr<ScaledBackground> scaledBackground_;
    bool loaded_ = false;
    bool shown_ = false;
    bool resizing_ = false;
    bool unloaded_ = false;
};

// Deletes the error log when it is longer than 10000 bytes.
void PurgeErrorLog();

// Starts reading the main window's background picture beside the start's other work, so
// that the window shows it without waiting for the whole decoding.
void PreloadBackground(const QString &path);

} // namespace mainwin
