#pragma once
// The frame of the new-entry, own-password and users-and-groups windows: no background and
// no zoom levels, but the place and size kept under the window's name, the controls
// following the size, the Ctrl+Shift keys, and three rules of their own:
// - the window never gets smaller than its default size;
// - maximising gives a normal window instead, the largest of the window's proportions that
//   fits in two thirds of its monitor's work area, centred on that work area;
// - a double click on the bare window gives the default size, centred on its monitor.

#include "ui/frame/frame.h"

namespace mainwin {

class UserWindowFrame : public frame::Frame
{
    Q_OBJECT
public:
    // Default size in twips (the height with the title bar allowance).
    UserWindowFrame(QWidget *window, qint32 width, qint32 height, qint32 closingHelpContext = -1);

    // The frame's share of the load; the window's last construction step.
    void loadWindow();
    // The maximised window brought back to a normal one (see above).
    void fitMaximised();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace mainwin
