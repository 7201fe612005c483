#pragma once
// What the about box and the support contact box share: their heading (the program's
// title in red, the version, the ownership notice, the program's icon and the maker's
// logo) and their frame.

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

namespace frame {
class Frame;
struct FrameSpec;
} // namespace frame

namespace mainwin {

// The program title without its version: TitleText cut before its first capital "V" and
// the character before it.
QString titleWithoutVersion(const QString &title);

// The frame of an information box: its default size, proportions and picture.
frame::FrameSpec infoBoxSpec(qint32 width, qint32 height, double aspect);

// An information box: its frame and its heading, whose texts come from the section named
// after the box.
class InfoBox : public QDialog
{
    Q_OBJECT
public:
    frame::Frame *frame = nullptr;
    QLabel *lblTitre = nullptr;
    QLabel *lblCopyright = nullptr;
    QLabel *lblVersion = nullptr;
    QLabel *imgIcoApp = nullptr;
    QLabel *imgKDV = nullptr;
    QLabel *lblFormName = nullptr;
    QPushButton *btnFermer = nullptr;

protected:
    InfoBox(const QString &name, const frame::FrameSpec &spec, qint32 helpContext, QWidget *parent);
};

// A label of plain text in the given font size (points), named.
QLabel *makeLabel(QWidget *parent, const char *name, double pointSize = 0, bool bold = false);

} // namespace mainwin
