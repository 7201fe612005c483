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

// True while the picture control shows the same picture as the holder.
bool showsPicture(const QLabel *control, const QLabel *holder);

} // namespace wines
