#pragma once
// Keyboard use of every window: the check boxes and option buttons that a window draws as a
// picture beside its caption take the focus as the desktop's own do (Tab reaches them, Space
// does what a click does, a focus frame round the caption shows where the focus is), and a
// window's Tab order is laid in one call.

#include <QList>

class QWidget;

namespace frame {

// Makes the picture of a check box or option button a control that Tab reaches. Space on it
// sends it the press and release of a left click, so that the window's own click handling
// runs; a click of the mouse leaves the focus where it was, as before. While it has the focus,
// a focus frame is drawn round the text of `caption` (round the picture when it has none).
void MakeKeyboardItem(QWidget *picture, QWidget *caption = nullptr);

// Chains the Tab order of a window's controls in the order given (the controls left out keep
// their order among themselves; null ones and those that never take the focus are passed over). When the
// window first shows without a focus that its load gave, the first of them that is shown and enabled takes
// it.
void SetTabChain(const QList<QWidget *> &controls);

} // namespace frame
