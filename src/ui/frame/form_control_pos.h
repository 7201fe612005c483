#pragma once
// Form_ControlPos: makes a window's controls follow its size. Each registered control
// keeps the place, size and font size it had when registered (the window's layout as
// designed); every resize of the window works each value out again from those, so that
// any earlier size can be returned to exactly.

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <memory>
#include <vector>

class QWidget;

namespace frame {

// One registered control and its design values (twips, points) and move modes.
class Form_Control
{
public:
    QPointer<QWidget> Control;
    // "Left", "Top", "Width", "Height", "FontSize", "MoveLeft", "MoveTop", "MoveWidth",
    // "MoveHeight", "MoveFontSize", "KeepWhole".
    QHash<QString, QVariant> Properties;
};

class Form_ControlPos : public QObject
{
public:
    // Move modes of a dimension.
    enum Mode : qint32 {
        Fixed = 0,        // unchanged
        FollowEdge = 1,   // design value + the growth of the window
        Proportional = 2, // design value x the window's ratio
        HalfEdge = 3,     // design value + the growth / 1.25 (across) or / 2 (down)
    };

    // What one resize applies, from the window's inner size and its design size.
    struct Growth
    {
        qint32 dx = 0;
        qint32 dy = 0;
        qint32 dx3 = 0;
        qint32 dy3 = 0;
        double rx = 1;
        double ry = 1;
    };
    static Growth growthOf(double innerWidth, double innerHeight, qint32 designWidth, qint32 designHeight);
    // The new value of a design value under a mode (across: dx, dx3, rx; down: dy, dy3, ry).
    static double moved(double design, qint32 mode, qint32 d, qint32 d3, double ratio);

    // Binds the instance to the window: a new empty control list and the window's inner
    // size and state as the design values.
    void Init(QWidget *frm);
    // Registers one control with a move mode per dimension, and whether its font scales.
    void Add(QWidget *Ctl, qint32 Left, qint32 Top, qint32 Width, qint32 Height, bool FontSize);
    // Registers a control for full proportional scaling.
    void AddProp(QWidget *Ctl);
    // A registered label whose text must always show whole: wherever the window's size
    // leaves it too little room, its font is made smaller until the text fits.
    void KeepWhole(QWidget *Ctl);
    // Places one registered control again for the window's present size (its text changed).
    void Refit(QWidget *Ctl);

    const std::vector<std::unique_ptr<Form_Control>> &controls() const { return controls_; }
    qint32 designWidth() const { return designWidth_; }
    qint32 designHeight() const { return designHeight_; }

    // The resize handler, run on every resize and state change of the window.
    void m_Form_Resize();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void place(const Form_Control &c, const Growth &g);

    QPointer<QWidget> m_Form;
    std::vector<std::unique_ptr<Form_Control>> controls_;
    qint32 designWidth_ = 0;
    qint32 designHeight_ = 0;
    qint32 lastState_ = 0;
};

} // namespace frame
