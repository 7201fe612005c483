#pragma once
// FrameState: the frame's record of one window, living as long as the window.

#include "ui/frame/form_control_pos.h"
#include "ui/frame/tool_tips.h"

#include <QString>

#include <memory>

namespace frame {

struct FrameState
{
    // The window's own name: the start of its setting keys.
    QString Name;
    // Zoom level 0 to 6.
    qint16 Zoom = 6;
    // The stored place and size, in twips.
    qint32 SavedLeft = 0;
    qint32 SavedTop = 0;
    qint32 SavedWidth = 0;
    qint32 SavedHeight = 0;
    // "0" or empty: no picture; "V", "B", "J", "R": a colour; else a picture path.
    QString Background;
    // Colour of the title labels while a picture shows: red | green << 8 | blue << 16.
    qint32 TitleColour = 0;
    bool PictureShown = false;
    std::unique_ptr<Form_ControlPos> Resizer;
    std::unique_ptr<clToolTips> Tips;
};

} // namespace frame
