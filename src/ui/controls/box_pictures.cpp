/*
 * Draws the four control pictures with the application's style and keeps each in a static, so
 * every call hands out the same pixmap. That sharing is what makes the comparison in showsPicture
 * work: copies of one pixmap keep its cache key, while a second drawing of the same element would
 * get another.
 */
#include "ui/controls/box_pictures.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

namespace wines {

namespace {

QPixmap drawn(QStyle::PrimitiveElement element, bool on)
{
    QPixmap picture(16, 16);
    // A new pixmap's content is undefined until it is filled.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    QStyleOptionButton option;
    option.rect = picture.rect();
    option.state = QStyle::State_Enabled | (on ? QStyle::State_On : QStyle::State_Off);
    QApplication::style()->drawPrimitive(element, &option, &painter);
    return picture;
}

} // namespace

const QPixmap &CruCheckPic()
{
    // Drawn at the first call, which therefore needs the QApplication to exist.
    static const QPixmap p = drawn(QStyle::PE_IndicatorCheckBox, true);
    return p;
}

const QPixmap &CruUncheckPic()
{
    static const QPixmap p = drawn(QStyle::PE_IndicatorCheckBox, false);
    return p;
}

const QPixmap &OptionOnPic()
{
    static const QPixmap p = drawn(QStyle::PE_IndicatorRadioButton, true);
    return p;
}

const QPixmap &OptionOffPic()
{
    static const QPixmap p = drawn(QStyle::PE_IndicatorRadioButton, false);
    return p;
}

void holdCheckPictures(QLabel *box, QLabel *ticked, QLabel *empty)
{
    box->setFixedSize(16, 16);
    ticked->setPixmap(CruCheckPic());
    ticked->hide();
    empty->setPixmap(CruUncheckPic());
    empty->hide();
}

bool showsPicture(const QLabel *control, const QLabel *holder)
{
    const QPixmap shown = control->pixmap();
    // Null pixmaps all have the cache key 0, so two empty labels would otherwise count as a match.
    return !shown.isNull() && shown.cacheKey() == holder->pixmap().cacheKey();
}

} // namespace wines
