#pragma once
// What the frame tests share: a desktop of two monitors of 1920 x 1080 pixels, the
// second to the right of the first and half a screen lower (set before the application
// starts), a window carrying the frame, and checks in twips.

#include "ui/frame/frame.h"

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QMenu;

namespace frametest {

frame::FrameSpec specOf(qint32 width, qint32 height, const QString &picture, qint32 closingHelp);
// The reference lists editor's values: 11820 x 5595 twips, the width leads.
frame::FrameSpec wideSpec();
// The bottle entry's values: 11670 x 7920 twips, the height leads.
frame::FrameSpec tallSpec();

// A window with the frame: a few labels, a text box and a close button laid out by a grid.
class SampleWindow : public QDialog
{
public:
    explicit SampleWindow(const frame::FrameSpec &spec, const QString &name = QStringLiteral("Fmirl3"),
                          QWidget *parent = nullptr);

    frame::Frame *frame = nullptr;
    QLabel *lblTitre = nullptr;
    QLabel *lblLib = nullptr;
    QLabel *lblPays = nullptr;
    QLabel *lblSolde = nullptr; // hands nothing on
    QLabel *lblFormName = nullptr;
    QLineEdit *txtAbr = nullptr;
    QPushButton *btnFermer = nullptr;
};

// Shows the window and waits until it is active.
void showAndWait(QWidget *w);
// Twips values compared to within the pixel that the windowing system rounds them to.
bool near(double actual, double expected);
// Chooses an item of a popup menu (and its submenus) by clicking it.
void chooseMenuItem(QMenu *menu, const QStringList &path);

} // namespace frametest

#define QCOMPARE_TWIPS(actual, expected)                                                                     \
    QVERIFY2(                                                                                                \
        frametest::near((actual), (expected)),                                                               \
        qPrintable(                                                                                          \
            QStringLiteral("%1 is %2, expected %3").arg(QLatin1String(#actual)).arg(actual).arg(expected)))
