/*
 * Adds keyboard use to picture controls through event filters, without subclassing them. One
 * filter sits on a picture and its caption, turns Space into a synthetic left click and paints the
 * focus frame after the widget's own painting. A second filter waits for a window's first Show,
 * sets the starting focus and then removes itself. Both are children of the widget they serve and
 * are found again by object name, which keeps them from being doubled.
 */
#include "ui/controls/keyboard_items.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QWidget>

namespace frame {

namespace {

// Watches one picture item and its caption.
class KeyboardItem : public QObject
{
public:
    KeyboardItem(QWidget *picture, QWidget *caption) : QObject(picture), picture_(picture), caption_(caption)
    {
        setObjectName(QStringLiteral("KeyboardItem"));
        picture->setFocusPolicy(Qt::TabFocus);
        picture->installEventFilter(this);
        if (caption) caption->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The caption carries the frame while it exists; without one, or once it is deleted, the
        // picture does.
        QWidget *framed = caption_ ? caption_.data() : picture_.data();
        switch (event->type()) {
        case QEvent::KeyPress:
            if (watched == picture_ && isSpace(event)) {
                // Repeats from a held key are swallowed without a click, so holding Space toggles
                // the control once.
                if (!static_cast<QKeyEvent *>(event)->isAutoRepeat()) click();
                return true;
            }
            break;
        case QEvent::KeyRelease:
            // The press was handled here, so the picture must not see a release on its own.
            if (watched == picture_ && isSpace(event)) return true;
            break;
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            // The caption does not repaint by itself when the focus of another widget changes.
            if (watched == picture_ && framed) framed->update();
            break;
        case QEvent::Paint:
            // Calling event() directly passes by the event filters, so this paint does not come
            // back here. Returning true then stops a second painting that would cover the frame.
            if (watched == framed && picture_ && picture_->hasFocus()) {
                // The control paints itself first, then the frame goes over it.
                static_cast<QObject *>(framed)->event(event);
                paintFocusFrame(framed);
                return true;
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    static bool isSpace(QEvent *event)
    {
        const auto *key = static_cast<QKeyEvent *>(event);
        // The keypad flag is ignored, but Space with Shift, Ctrl or Alt is left to the window.
        return key->key() == Qt::Key_Space && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    }

    // What a left click on the picture sends it.
    void click()
    {
        // The window's handler for the press may delete the picture, so the guarded pointer is
        // tested before the release is sent.
        QPointer<QWidget> target = picture_;
        const QPointF at = QRectF(target->rect()).center();
        const QPointF global = target->mapToGlobal(at);
        QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(target, &press);
        if (!target) return;
        QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(target, &release);
    }

    static void paintFocusFrame(QWidget *w)
    {
        QRect around = w->rect();
        if (const auto *label = qobject_cast<const QLabel *>(w); label && !label->text().isEmpty()) {
            const QString shown = label->text().trimmed();
            const QRect text = w->style()->itemTextRect(label->fontMetrics(), label->contentsRect(),
                                                        int(label->alignment()), label->isEnabled(), shown);
            // The frame stands 2 pixels off the text at the sides and 1 above and below, cut to
            // the widget: a text of 40 x 13 gets a frame of up to 44 x 15.
            around = text.adjusted(-2, -1, 2, 1).intersected(w->rect());
        }
        QPainter painter(w);
        QStyleOptionFocusRect option;
        option.initFrom(w);
        option.rect = around;
        option.backgroundColor = w->palette().color(w->backgroundRole());
        w->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, w);
    }

    QPointer<QWidget> picture_;
    QPointer<QWidget> caption_;
};

// Gives the focus, when the window first shows, to the first control of its chain that can
// take it, unless the window's load has already put the focus somewhere.
class ChainStart : public QObject
{
public:
    ChainStart(QWidget *window, const QList<QWidget *> &controls) : QObject(window), window_(window)
    {
        setObjectName(QStringLiteral("ChainStart"));
        for (QWidget *c : controls)
            controls_.append(c);
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != window_ || event->type() != QEvent::Show) return false;
        // Only the first Show counts; hiding and showing the window again leaves the focus alone.
        window_->removeEventFilter(this);
        if (!window_->focusWidget()) {
            for (const QPointer<QWidget> &c : std::as_const(controls_)) {
                // Controls deleted since the chain was laid have become null here and are passed
                // over.
                if (c && c->isVisibleTo(window_) && c->isEnabled()) {
                    c->setFocus(Qt::TabFocusReason);
                    break;
                }
            }
        }
        // Deletion is deferred because this object's own filter is still running.
        deleteLater();
        return false;
    }

private:
    QPointer<QWidget> window_;
    QList<QPointer<QWidget>> controls_;
};

} // namespace

// A second call for the same picture does nothing, so the caption given first stays.
void MakeKeyboardItem(QWidget *picture, QWidget *caption)
{
    if (!picture || picture->findChild<QObject *>(QStringLiteral("KeyboardItem"), Qt::FindDirectChildrenOnly))
        return;
    new KeyboardItem(picture, caption);
}

void SetTabChain(const QList<QWidget *> &given)
{
    // A control that never takes the focus would break the chain in two.
    QList<QWidget *> controls;
    for (QWidget *c : given) {
        if (c && c->focusPolicy() != Qt::NoFocus) controls.append(c);
    }
    if (controls.isEmpty()) return;
    // The order is laid pair by pair: A, null, B, C is filtered to A, B, C and gives A to B, then
    // B to C.
    for (qsizetype i = 0; i + 1 < controls.size(); ++i)
        QWidget::setTabOrder(controls.at(i), controls.at(i + 1));
    // The window is that of the first control, so the controls must already be placed in their
    // window when the chain is laid.
    QWidget *window = controls.first()->window();
    // The last chain laid decides where the focus starts.
    delete window->findChild<QObject *>(QStringLiteral("ChainStart"), Qt::FindDirectChildrenOnly);
    new ChainStart(window, controls);
}

} // namespace frame
