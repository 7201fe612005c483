/*
 * Recomputes the place, size and font of registered widgets from stored design values whenever the
 * bound window changes size or state. Init comes first, as it empties the list and records the
 * reference size; Add then reads each widget as it stands, so the window must still have that
 * size. The event filter leads to m_Form_Resize, which works out one Growth and has place apply it
 * to each control. Design values stay in twips and become pixels only when placed, so rounding
 * does not build up over resizes.
 */
#include "ui/frame/form_control_pos.h"

#include "data/core/globals.h"
#include "data/core/twips.h"
#include "ui/frame/frame_flags.h"
#include "ui/frame/window_geometry.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QWidget>

namespace frame {

namespace {

constexpr double kTw = core::kTwipsPerPixel;

// A picture shown by a label, or a drawn line, has no font of its own to scale.
bool hasFontSize(const QWidget *w)
{
    if (const auto *label = qobject_cast<const QLabel *>(w)) {
        if (label->text().isEmpty() && !label->pixmap().isNull()) return false;
    }
    if (const auto *line = qobject_cast<const QFrame *>(w)) {
        if (line->frameShape() == QFrame::HLine || line->frameShape() == QFrame::VLine) return false;
    }
    // Qt gives -1 for a font sized in pixels; such a control gets no FontSize entry, and place
    // then leaves its font alone.
    return w->font().pointSizeF() > 0;
}

// The smallest font a text kept whole is given, in points.
constexpr double kLeastFontSize = 4;

bool fitsItsPlace(const QLabel *label)
{
    const QSize need = label->sizeHint();
    return need.width() <= label->width() && need.height() <= label->height();
}

// Makes the label's font smaller, a quarter point at a time, until its text fits its place.
void shrinkToFit(QLabel *label)
{
    if (label->text().isEmpty()) return;
    QFont f = label->font();
    // The size hint is asked again after each step. A 4.25 point font can still go down to 4, but
    // no further, so a long text may stay too large for its label.
    while (!fitsItsPlace(label) && f.pointSizeF() - 0.25 >= kLeastFontSize) {
        f.setPointSizeF(f.pointSizeF() - 0.25);
        label->setFont(f);
    }
}

} // namespace

Form_ControlPos::Growth Form_ControlPos::growthOf(double innerWidth, double innerHeight, qint32 designWidth,
                                                  qint32 designHeight)
{
    Growth g;
    g.dx = roundEven(innerWidth - designWidth);
    g.dy = roundEven(innerHeight - designHeight);
    g.dx3 = roundEven(g.dx / 1.25);
    g.dy3 = roundEven(g.dy / 2.0);
    // A design size of zero gives ratio 1, which avoids the division and leaves proportional
    // values as designed.
    g.rx = designWidth != 0 ? innerWidth / designWidth : 1.0;
    g.ry = designHeight != 0 ? innerHeight / designHeight : 1.0;
    return g;
}

double Form_ControlPos::moved(double design, qint32 mode, qint32 d, qint32 d3, double ratio)
{
    // With a design width of 6000 and an inner width of 7500, d is 1500, d3 1200 and ratio 1.25: a
    // value of 1000 becomes 2500, 1250 or 2200 in the order of the cases. An unknown mode acts as
    // Fixed.
    switch (mode) {
    case FollowEdge:
        return design + d;
    case Proportional:
        return design * ratio;
    case HalfEdge:
        return design + d3;
    default:
        return design;
    }
}

void Form_ControlPos::Init(QWidget *frm)
{
    controls_.clear();
    if (m_Form) m_Form->removeEventFilter(this);
    m_Form = frm;
    frm->installEventFilter(this);
    designWidth_ = roundEven(innerWidth(frm));
    designHeight_ = roundEven(innerHeight(frm));
    lastState_ = windowStateCode(frm);
}

void Form_ControlPos::Add(QWidget *Ctl, qint32 Left, qint32 Top, qint32 Width, qint32 Height, bool FontSize)
{
    auto c = std::make_unique<Form_Control>();
    c->Control = Ctl;
    const QRect g = Ctl->geometry();
    c->Properties.insert(QStringLiteral("Left"), g.x() * kTw);
    c->Properties.insert(QStringLiteral("Top"), g.y() * kTw);
    c->Properties.insert(QStringLiteral("Width"), g.width() * kTw);
    c->Properties.insert(QStringLiteral("Height"), g.height() * kTw);
    if (hasFontSize(Ctl)) c->Properties.insert(QStringLiteral("FontSize"), Ctl->font().pointSizeF());
    c->Properties.insert(QStringLiteral("MoveLeft"), Left);
    c->Properties.insert(QStringLiteral("MoveTop"), Top);
    c->Properties.insert(QStringLiteral("MoveHeight"), Height);
    c->Properties.insert(QStringLiteral("MoveWidth"), Width);
    c->Properties.insert(QStringLiteral("MoveFontSize"), FontSize);
    controls_.push_back(std::move(c));
}

void Form_ControlPos::AddProp(QWidget *Ctl)
{
    Add(Ctl, Proportional, Proportional, Proportional, Proportional, true);
}

void Form_ControlPos::KeepWhole(QWidget *Ctl)
{
    // Only sets a mark, which takes effect at the next placing; a control not yet added is passed
    // over.
    for (const auto &c : controls_) {
        if (c->Control == Ctl) c->Properties.insert(QStringLiteral("KeepWhole"), true);
    }
}

void Form_ControlPos::Refit(QWidget *Ctl)
{
    if (!m_Form) return;
    const Growth g = growthOf(innerWidth(m_Form), innerHeight(m_Form), designWidth_, designHeight_);
    for (const auto &c : controls_) {
        if (c->Control == Ctl) place(*c, g);
    }
}

bool Form_ControlPos::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_Form && (event->type() == QEvent::Resize || event->type() == QEvent::WindowStateChange))
        m_Form_Resize();
    // False lets the window handle the event as well.
    return false;
}

void Form_ControlPos::place(const Form_Control &c, const Growth &g)
{
    QWidget *w = c.Control;
    if (!w) return;
    const auto &p = c.Properties;
    auto value = [&p](const char *key) { return p.value(QLatin1String(key)); };
    QRect r = w->geometry();
    auto across = [&](const char *key, const char *mode, auto set) {
        const QVariant v = value(key);
        if (v.isValid()) set(toPx(moved(v.toDouble(), value(mode).toInt(), g.dx, g.dx3, g.rx)));
    };
    auto down = [&](const char *key, const char *mode, auto set) {
        const QVariant v = value(key);
        if (v.isValid()) set(toPx(moved(v.toDouble(), value(mode).toInt(), g.dy, g.dy3, g.ry)));
    };
    // moveLeft and moveTop keep the size, and setWidth and setHeight keep the top left corner, so
    // the four steps do not disturb one another.
    across("Left", "MoveLeft", [&r](int x) { r.moveLeft(x); });
    down("Top", "MoveTop", [&r](int y) { r.moveTop(y); });
    // A size the control cannot take leaves that one dimension as it was.
    across("Width", "MoveWidth", [&r](int width) {
        if (width >= 0) r.setWidth(width);
    });
    down("Height", "MoveHeight", [&r](int height) {
        if (height >= 0) r.setHeight(height);
    });
    if (r != w->geometry()) w->setGeometry(r);
    const QVariant design = value("FontSize");
    if (!design.isValid()) return;
    // Fonts follow the height ratio alone: 8 points at ratio 1.5 become 12. A control of fixed
    // height keeps its design font.
    const bool scales = value("MoveFontSize").toBool() && value("MoveHeight").toInt() != 0;
    const bool keepWhole = value("KeepWhole").toBool();
    // A text kept whole starts again from its full size at every placing.
    const double size = scales ? design.toDouble() * g.ry : design.toDouble();
    if ((scales || keepWhole) && size > 0) {
        QFont f = w->font();
        if (f.pointSizeF() != size) {
            f.setPointSizeF(size);
            w->setFont(f);
        }
    }
    // Comes last because the fit is measured against the new geometry and font.
    if (keepWhole) {
        if (auto *label = qobject_cast<QLabel *>(w)) shrinkToFit(label);
    }
}

void Form_ControlPos::m_Form_Resize()
{
    if (!m_Form || !ResizeOn) return;
    if (core::AgrMnuOn && Placing) return;
    const Growth g = growthOf(innerWidth(m_Form), innerHeight(m_Form), designWidth_, designHeight_);
    for (const auto &c : controls_)
        place(*c, g);
    const qint32 state = windowStateCode(m_Form);
    if (state == lastState_) return;
    // Stored before the nested call below, which then finds the state unchanged and returns;
    // otherwise the return to state 0 would recurse without end.
    lastState_ = state;
    if (state == 0) m_Form_Resize();
}

} // namespace frame
