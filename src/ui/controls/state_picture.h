#pragma once
// StatePicture: a check box or an option button drawn as a small picture, whose state is
// the picture it shows: ticked or empty box, chosen or unchosen button, each also in a greyed
// form for an option that cannot be changed, or no picture at all ("neither") before a state
// is given. A click on the picture or on its caption is the window's to handle; the widget
// only holds and shows the state.

#include <QLabel>

namespace frame {

enum class PicState {
    Neither,
    Checked,
    Unchecked,
    CheckedGrey,
    UncheckedGrey,
    Chosen,
    NotChosen,
    ChosenGrey,
    NotChosenGrey,
};

class StatePicture : public QLabel
{
    Q_OBJECT
public:
    StatePicture(QWidget *parent, const char *name);

    PicState state() const { return state_; }
    void setState(PicState state);

    // Greying: disables the picture and turns its state into the greyed form (a picture
    // showing neither state keeps it); ungreying is the reverse.
    void grey();
    void ungrey();

    // The picture of a state (null for Neither), 16 x 16 pixels.
    static QPixmap picture(PicState state);

private:
    PicState state_ = PicState::Neither;
};

// The greyed and plain forms of a state (Neither stays Neither).
PicState greyedState(PicState state);
PicState plainState(PicState state);

} // namespace frame
