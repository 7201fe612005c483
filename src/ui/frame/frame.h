#pragma once
// Frame: what every window of the program carries besides its own controls: the
// background image Im1 and its popup menu (background colours and pictures, title colour,
// zoom levels), the zoom sizing and monitor placement, the stored place, size, level and
// look, the control resizer, the tool tips, the form-name label, the Ctrl+Shift keys, the
// mouse forwarding from labels, and the fonts set at each activation.
//
// A window creates its Frame in its constructor, lays its controls out with Qt layouts,
// names the frame's lists, and calls load() as the last step of its construction:
//
//     frame_ = new frame::Frame(this, spec);
//     ... controls ...
//     frame_->setTitleLists({lblTitre, lblFormName});
//     frame_->forwardMouseFrom({lblTitre, lblFormName});
//     frame_->load();
//
// The frame follows the window's events itself; a dialog's closing runs the frame's
// closing (QDialog::finished), other windows call queryUnload() when they close.
// A window whose frame differs subclasses Frame and overrides the handler concerned.

#include "ui/frame/frame_spec.h"
#include "ui/frame/frame_state.h"

#include <QList>
#include <QObject>
#include <QPointer>

class QAction;
class QColor;
class QKeyEvent;
class QLabel;
class QMenu;
class QWidget;

namespace frame {

class Frame : public QObject
{
    Q_OBJECT
public:
    Frame(QWidget *window, FrameSpec spec);
    ~Frame() override;

    FrameState State;

    QWidget *window() const { return window_; }
    const FrameSpec &spec() const { return spec_; }
    // A setting key of the window: its name (or the spec's prefix) and the word.
    QString key(const QString &word) const;

    // The frame's controls (Im1 and the menu only with a background).
    QLabel *Im1 = nullptr;
    QLabel *lblFormName = nullptr;
    QMenu *PopMnu2 = nullptr;
    QMenu *bgdFonds = nullptr;
    QMenu *mnuSR = nullptr;
    QAction *bgdNone = nullptr;
    QAction *bgdAM = nullptr;
    QAction *bgdLC = nullptr;
    QAction *bgdNW = nullptr;
    QAction *bgdLS = nullptr;
    QAction *bgdImage = nullptr;
    QAction *bgdNou = nullptr;
    QAction *bgdCoul = nullptr;
    QAction *SRMin = nullptr;
    QAction *SR[6] = {}; // SR[1] to SR[5]
    QAction *SRMax = nullptr;
    QAction *bgdFer = nullptr;

    // The labels that take the title colour while a picture shows (list A), and those
    // that turn black while none shows (list B; empty: list A).
    void setTitleLists(const QList<QWidget *> &listA, const QList<QWidget *> &listB = {});
    // Labels and images that hand their double click and button presses on to Im1.
    void forwardMouseFrom(const QList<QWidget *> &controls);
    // Labels whose text always shows whole: at any size of the window a text with too
    // little room takes a smaller font instead of being cut.
    void keepTextsWhole(const QList<QLabel *> &labels);
    // Surfaces over which the form-name label shows the version again (Im1 always does).
    void revertFormNameOver(QWidget *surface);
    // The tip of a control as the options ask: a balloon with a title, the control's own
    // plain tip, or none.
    void setTip(QWidget *control, const QString &text, const QString &title);

    // The frame's share of the window's load; the window's last construction step.
    void load();
    // The frame's share of the closing: stores the place, size, level and look.
    void queryUnload();

    // Handlers.
    void Im1_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, double x, double y);
    void Im1_DblClick();
    void Form_KeyUp(int key, Qt::KeyboardModifiers shift);
    void Form_Resize();
    void SR_Click(qint16 level);
    void SRMax_Click();
    void SRMin_Click();
    virtual void Couleur_Texte();
    // bgdNone, bgdAM, bgdLC, bgdNW, bgdLS: the background code "0", "V", "B", "J" or "R".
    virtual void bgdColour_Click(const QString &code);
    virtual void bgdImage_Click();
    virtual void bgdNou_Click();
    virtual void bgdCoul_Click();

    // Shows the picture file in Im1; false when it cannot be read as a picture.
    bool showPicture(const QString &path);
    // The window's back colour: one of the four background colours, or the system's.
    void setBackColour(const QString &code);

    // The colour of a background code ("V", "B", "J", "R"); invalid for any other.
    static QColor backgroundColour(const QString &code);
    static QColor fromColorRef(qint32 ref);
    static qint32 toColorRef(const QColor &colour);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildMenu();
    void setMenuCaptions();
    void applyStoredBackground();
    void registerControls();
    // Im1 over the client area.
    void placePicture();
    QString formNameAtRest() const;
    void setFormName(const QString &text);
    void readStoredPlace();
    void setTextColour(QWidget *control, const QColor &colour) const;
    // When the window first shows, its load done: the help context it set becomes its own.
    void recordOwnHelp();
    // Return on a focused button of the window: clicks it. True when it did.
    bool clickFocusedButton(const QKeyEvent *key);

    QPointer<QWidget> window_;
    FrameSpec spec_;
    // The default size the window gave, before its laid-out controls made it larger: the
    // zoom levels count from it.
    struct ZoomBase
    {
        qint32 height = 0;
        qint32 width = 0;
    };
    ZoomBase zoomBase_;
    QList<QPointer<QWidget>> listA_;
    QList<QPointer<QWidget>> listB_;
    QList<QPointer<QWidget>> forwarders_;
    QList<QPointer<QWidget>> revertSurfaces_;
    QList<QPointer<QLabel>> keptWhole_;
    bool loaded_ = false;
    bool closed_ = false;
    bool helpRecorded_ = false;
};

} // namespace frame
