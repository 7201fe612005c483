#pragma once
// Small parts that the windows of this folder share: a plain-text label placed at its
// designed place, and the caption that names the data file and the current owner.

#include <QString>

class QLabel;
class QWidget;

namespace wines {

// A plain-text label named `name`, at its place in twips.
QLabel *placedLabel(QWidget *parent, const char *name, int left, int top, int width, int height);

// The program's title and " - " (when asked), the title text, " - ", the data file's name
// in lower case between apostrophes, three blanks and the current owner's first name and
// name.
QString OwnerCaption(const QString &title, bool withProgramTitle);

} // namespace wines
