#pragma once
// The chooser of a window's own background picture.

#include <QString>

namespace frame {

class Frame;

// Shows the open-file dialog for a picture, puts the chosen picture into the window's
// Im1 and stores its path under the window's "Fond" key, relative to the program folder
// when the file lies inside it. Returns the path as stored; empty text when the user
// cancelled or the file could not be shown (that error is reported).
QString PickBackgroundPicture(Frame &frame);

// The open-file dialog's filters from a "description|pattern|description|pattern" text.
QStringList pictureFilters(const QString &pairs);

} // namespace frame
