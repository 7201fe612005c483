#pragma once
// The controls the update and download windows make alike: plain-text labels and buttons
// named as their windows name them, the large red title of the choosers, their frame's
// values and their tips.

#include "data/core/globals.h"
#include "data/core/twips.h"
#include "ui/frame/frame.h"
#include "ui/frame/frame_spec.h"

#include <QApplication>
#include <QColor>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>
#include <QString>
#include <QStyle>

namespace update {

inline QLabel *namedLabel(QWidget *parent, const QString &name, const QString &text)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    return l;
}

inline QPushButton *namedButton(QWidget *parent, const QString &name, const QString &text)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    return b;
}

// A picture that only decorates its window.
inline QLabel *decorationPicture(QWidget *parent, const QString &name, const QIcon &icon)
{
    auto *l = new QLabel(parent);
    l->setObjectName(name);
    l->setPixmap(icon.pixmap(32, 32));
    return l;
}

// The download arrow of the download windows.
inline QLabel *downloadPicture(QWidget *parent)
{
    return decorationPicture(parent, QStringLiteral("imgDownload"),
                             QIcon::fromTheme(QStringLiteral("folder-download"),
                                              parent->style()->standardIcon(QStyle::SP_ArrowDown)));
}

// The program's own picture.
inline QLabel *logoPicture(QWidget *parent)
{
    return decorationPicture(parent, QStringLiteral("imgLogo"), QApplication::windowIcon());
}

inline void makeBold(QLabel *label)
{
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
}

// The chooser's title: large, bold, red, centred.
inline void makeRedTitle(QLabel *label)
{
    QFont font = label->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.6);
    label->setFont(font);
    QPalette red = label->palette();
    red.setColor(QPalette::WindowText, QColor(255, 0, 0));
    label->setPalette(red);
    label->setAlignment(Qt::AlignCenter);
}

// The frame of one of these windows: its default size in twips (also its least size), the
// proportions its zoom sizing keeps, its picture in Images/, and whether its size keys are
// "Width" and "Height" rather than "W" and "H".
inline frame::FrameSpec updateFrameSpec(qint32 width, qint32 height, double aspect, const char *picture,
                                        bool longSizeKeys = false)
{
    frame::FrameSpec spec;
    spec.DefaultWidth = width;
    spec.DefaultHeight = height;
    spec.Aspect = aspect;
    spec.DefaultPicture = QStringLiteral("Images/") + QLatin1String(picture);
    if (longSizeKeys) {
        spec.Keys.Width = QStringLiteral("Width");
        spec.Keys.Height = QStringLiteral("Height");
    }
    return spec;
}

// The frame's label of the version, or of the window's name under the mouse.
inline QLabel *formNameLabel(QWidget *parent)
{
    return namedLabel(parent, QStringLiteral("lblFormName"), QString());
}

// A plain tip, shown only while tool tips are on.
inline void plainTip(QWidget *control, const QString &text)
{
    if (core::InfoBullesOn) control->setToolTip(text);
}

// A link takes only the left button: any other goes to the window's background, as a
// press there would.
inline void passToBackground(frame::Frame *frame, QWidget *control, const QMouseEvent *press)
{
    const QPoint at = control->mapTo(frame->window(), press->position().toPoint());
    frame->Im1_MouseDown(press->button(), press->modifiers(), at.x() * double(core::kTwipsPerPixel),
                         at.y() * double(core::kTwipsPerPixel));
}

} // namespace update
