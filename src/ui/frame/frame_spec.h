#pragma once
// What one window gives its frame: its default size and proportions, its default
// picture, its setting keys and which parts of the frame it carries.

#include <QString>

namespace frame {

// The words that follow the window's name in its setting keys.
struct FrameKeys
{
    QString Top = QStringLiteral("Top");
    QString Left = QStringLiteral("Left");
    QString Width = QStringLiteral("W");
    QString Height = QStringLiteral("H");
    QString Zoom = QStringLiteral("SR");
    QString Background = QStringLiteral("Fond");
    QString Colour = QStringLiteral("Coul");
    // Keys made of this word instead of the window's name (empty: the window's name).
    QString Prefix;
};

struct FrameSpec
{
    // Default size in twips: the size of level 6 and the least size the window takes.
    qint32 DefaultWidth = 0;
    qint32 DefaultHeight = 0;
    // Width / (height - 450); 0 works it out from the default size.
    double Aspect = 0;
    // Twips taken off the height that the zoom sizing works out.
    qint16 Extra = 0;
    // The window's own background picture, relative to the program folder.
    QString DefaultPicture;
    // Where the background picture starts below the top of the client area, in twips.
    qint32 PictureTop = 0;
    FrameKeys Keys;
    // HelpCtx once the window has closed; -1 leaves it.
    qint32 ClosingHelpContext = -1;
    // What stands between the title line and the title colour dialog's own text.
    QString ColourTitleGap;
    // Choosing the window's own picture also gives its titles this colour (a colour
    // reference, 0 for black); -1 leaves their colour.
    qint32 OwnPictureTitleColour = -1;
    // Black chosen in the title colour dialog is kept as 1, the nearest colour to it.
    bool ChosenBlackAsOne = false;

    // The background image, its popup menu, and the stored background and title colour.
    bool Background = true;
    // Zoom levels, the sizing that follows every resize, the double click on the window.
    bool Zoom = true;
    // The stored place, size and level, read at load and written at closing.
    bool StoredPlace = true;
    // The control resizer.
    bool Resizer = true;
    // Ctrl+Shift+S, O and C.
    bool ResetKeys = true;
    // A double click on the window itself acts as one on the background.
    bool FormDblClick = false;
    // The closing also takes the stored width and height from the window.
    bool SaveSizeAtClosing = false;

    // A window that keeps the size and place it gives itself: the form-name label, the
    // fonts at each activation and, with a default size, the Ctrl+Shift keys.
    static FrameSpec fixedWindow(qint32 width = 0, qint32 height = 0)
    {
        FrameSpec s;
        s.DefaultWidth = width;
        s.DefaultHeight = height;
        s.Background = false;
        s.Zoom = false;
        s.StoredPlace = false;
        s.Resizer = false;
        s.ResetKeys = width > 0 && height > 0;
        return s;
    }

    double aspect() const { return Aspect > 0 ? Aspect : double(DefaultWidth) / double(DefaultHeight - 450); }
};

} // namespace frame
