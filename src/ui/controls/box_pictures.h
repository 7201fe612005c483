#pragma once
// The pictures that the wine windows' check boxes and option buttons show: the state of
// such a control is the picture it shows, told apart from the others by its cache key.

#include <QPixmap>

class QLabel;

namespace wines {

// A ticked and an empty box, 16 x 16 pixels.
const QPixmap &CruCheckPic();
const QPixmap &CruUncheckPic();
// A selected and an unselected option button.
const QPixmap &OptionOnPic();
const QPixmap &OptionOffPic();

// Sets up a check box of pictures: the 16 x 16 box and the two hidden holders of the ticked
// and the empty box.
void holdCheckPictures(QLabel *box, QLabel *ticked, QLabel *empty);

// True while the picture control shows the same picture as the holder.
bool showsPicture(const QLabel *control, const QLabel *holder);

} // namespace wines
