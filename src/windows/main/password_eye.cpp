/*
 * Draws the eye pictures and lets an eye label show the text of a password box while the mouse
 * button is held on it. makeEyePicture keeps a drawing in a hidden label; PasswordEye watches the
 * eye label through an event filter and changes picture, echo mode and font size together on press
 * and release.
 */
#include "windows/main/password_eye.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>

namespace mainwin {

namespace {

QPixmap eyePixmap(bool open)
{
    QPixmap pm(24, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.5));
    // A curve reaches halfway to its control point: the upper lid peaks at y = 3 and the lower one
    // at y = 13, which fits the 16 pixels of height.
    QPainterPath lid;
    lid.moveTo(2, 8);
    lid.quadTo(12, -2, 22, 8);
    lid.quadTo(12, 18, 2, 8);
    p.drawPath(lid);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(12, 8), 3, 3);
    if (!open) {
        p.setPen(QPen(Qt::black, 2));
        p.drawLine(4, 14, 20, 2);
    }
    return pm;
}

} // namespace

void setPointSize(QWidget *w, int pointSize)
{
    QFont f = w->font();
    // An equal size is left alone, which spares a font change at each keystroke.
    if (f.pointSize() != pointSize) {
        f.setPointSize(pointSize);
        w->setFont(f);
    }
}

void makePasswordBox(QLineEdit *box, int pointSize)
{
    box->setEchoMode(QLineEdit::Password);
    // The bullet, U+2022.
    box->setStyleSheet(QStringLiteral("lineedit-password-character: 8226"));
    setPointSize(box, pointSize);
}

QLabel *makeEyePicture(QWidget *parent, const char *name, bool open)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setPixmap(eyePixmap(open));
    l->hide();
    return l;
}

// The eye label owns this object; the box and both picture labels must live as long as it does.
PasswordEye::PasswordEye(QLabel *eye, QLineEdit *box, QLabel *visible, QLabel *invisible, int shownSize,
                         int hiddenSize)
    : QObject(eye), eye_(eye), box_(box), visible_(visible), invisible_(invisible), shownSize_(shownSize),
      hiddenSize_(hiddenSize)
{
    eye_->setPixmap(visible_->pixmap());
    eye_->setCursor(Qt::PointingHandCursor);
    eye_->installEventFilter(this);
}

bool PasswordEye::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == eye_) {
        if (event->type() == QEvent::MouseButtonPress)
            show(true);
        else if (event->type() == QEvent::MouseButtonRelease)
            show(false);
    }
    // The base filter returns false, so the label still gets its mouse events.
    return QObject::eventFilter(watched, event);
}

void PasswordEye::show(bool clear)
{
    eye_->setPixmap(clear ? invisible_->pixmap() : visible_->pixmap());
    box_->setEchoMode(clear ? QLineEdit::Normal : QLineEdit::Password);
    setPointSize(box_, clear ? shownSize_ : hiddenSize_);
}

} // namespace mainwin
