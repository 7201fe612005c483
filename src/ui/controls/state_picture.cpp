/*
 * Draws check box and option button indicators with the application's style and shows them in a
 * fixed-size label. setState records the state and fetches its pixmap from picture(), which all
 * the StatePicture objects share; grey and ungrey map the recorded state to its counterpart and
 * pass it through setState, so a ticked box is still ticked after both.
 */
#include "ui/controls/state_picture.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

namespace frame {

namespace {

QPixmap drawn(QStyle::PrimitiveElement element, bool on, bool enabled)
{
    QPixmap picture(16, 16);
    // A new pixmap's content is undefined, and the style need not paint every pixel of it.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    QStyleOptionButton option;
    option.rect = picture.rect();
    option.palette = QApplication::palette();
    if (!enabled) option.palette.setCurrentColorGroup(QPalette::Disabled);
    // A style may go by these flags as well as by the palette's group, so a disabled indicator is
    // marked in both.
    option.state =
        (enabled ? QStyle::State_Enabled : QStyle::State_None) | (on ? QStyle::State_On : QStyle::State_Off);
    QApplication::style()->drawPrimitive(element, &option, &painter);
    return picture;
}

} // namespace

PicState greyedState(PicState state)
{
    switch (state) {
    case PicState::Checked:
        return PicState::CheckedGrey;
    case PicState::Unchecked:
        return PicState::UncheckedGrey;
    case PicState::Chosen:
        return PicState::ChosenGrey;
    case PicState::NotChosen:
        return PicState::NotChosenGrey;
    // Neither and the states already greyed come back as they are, so greying twice equals greying
    // once.
    default:
        return state;
    }
}

PicState plainState(PicState state)
{
    switch (state) {
    case PicState::CheckedGrey:
        return PicState::Checked;
    case PicState::UncheckedGrey:
        return PicState::Unchecked;
    case PicState::ChosenGrey:
        return PicState::Chosen;
    case PicState::NotChosenGrey:
        return PicState::NotChosen;
    default:
        return state;
    }
}

StatePicture::StatePicture(QWidget *parent, const char *name) : QLabel(parent)
{
    setObjectName(QLatin1String(name));
    setFixedSize(16, 16);
}

void StatePicture::setState(PicState state)
{
    state_ = state;
    const QPixmap p = picture(state);
    if (p.isNull())
        clear();
    else
        setPixmap(p);
}

void StatePicture::grey()
{
    setEnabled(false);
    // From here state() gives the greyed form: a ticked box answers CheckedGrey, not Checked.
    setState(greyedState(state_));
}

void StatePicture::ungrey()
{
    setEnabled(true);
    setState(plainState(state_));
}

// The state's number is the index into the table, so the rows must keep the order of PicState:
// CheckedGrey is 3, the ticked box drawn disabled. The table is filled at the first call, which
// needs the application to exist, and a later change of style does not redraw it.
QPixmap StatePicture::picture(PicState state)
{
    // Drawn once each, so that every picture of one state is the same picture.
    static const QPixmap pictures[] = {
        QPixmap(),
        drawn(QStyle::PE_IndicatorCheckBox, true, true),
        drawn(QStyle::PE_IndicatorCheckBox, false, true),
        drawn(QStyle::PE_IndicatorCheckBox, true, false),
        drawn(QStyle::PE_IndicatorCheckBox, false, false),
        drawn(QStyle::PE_IndicatorRadioButton, true, true),
        drawn(QStyle::PE_IndicatorRadioButton, false, true),
        drawn(QStyle::PE_IndicatorRadioButton, true, false),
        drawn(QStyle::PE_IndicatorRadioButton, false, false),
    };
    return pictures[int(state)];
}

} // namespace frame
