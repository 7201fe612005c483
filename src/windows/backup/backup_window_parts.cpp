/*
 * Builds the body common to path windows that have a data part and a settings part, and gives
 * derived classes access to each part through a bool: true for data, false for settings. The base
 * constructor makes the heading and the two rows. The derived constructor must then call
 * placeFoot, which makes the pictures, the tick boxes and the action button that the text, tip and
 * closing methods dereference. User clicks come back to the derived class through partToggled.
 */
#include "windows/backup/backup_window_parts.h"

#include "data/core/globals.h"
#include "data/core/twips.h"
#include "ui/frame/frame.h"
#include "windows/backup/backup_windows.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include <tuple>

namespace backup {

namespace {

// In twips, as are the other positions here. The bar, the browse buttons and Cancel all end at
// 12900, which leaves 240 at the right edge.
constexpr qint32 kWidth = 13140;

} // namespace

// The name becomes the object name, which partText later uses as the prefix of the text keys, so
// it must not be changed afterwards. The form code and help context are program-wide values that
// opening the window overwrites.
PathPartsWindow::PathPartsWindow(const QString &name, const QString &formCode, qint32 helpContext,
                                 qint32 height, double aspect, QWidget *parent)
    : QDialog(parent), height_(height)
{
    setObjectName(name);
    core::FormCode = formCode;
    core::HelpCtx = helpContext;
    setWindowTitle(backupCaption());
    resize(core::pxSize(kWidth, height));
    frame_ = new frame::Frame(this, backupFrameSpec(kWidth, height, aspect, 1002));

    lblTitre = headingText(this, 12780);
    const PartControls dataRow = placedPart(this, "imgChkBdd", "lblChkBdd", "txtBdd", "btnParcBdd", 750);
    // The members are matched by position. Image and label have the same type, so swapping them
    // would compile without a warning.
    std::tie(imgChkBdd, lblChkBdd, txtBdd, btnParcBdd) =
        std::tuple(dataRow.image, dataRow.label, dataRow.path, dataRow.browse);
    const PartControls settings = placedPart(this, "imgChkSys", "lblChkSys", "txtSys", "btnParcSys", 1650);
    std::tie(imgChkSys, lblChkSys, txtSys, btnParcSys) =
        std::tuple(settings.image, settings.label, settings.path, settings.browse);
}

PathPartsWindow::~PathPartsWindow() = default;

// To be called once, from the derived constructor, before any text, tip or tick state is set.
QPushButton *PathPartsWindow::placeFoot(const char *action, int barTop, int buttonsTop)
{
    // These two labels hold the ticked and the empty picture; each tick box shows one or the other
    // by copying it.
    imgCheck = placedText(this, "imgCheck", 0, 0, 240, 240);
    imgUCheck = placedText(this, "imgUCheck", 0, 0, 240, 240);
    pgbCopy = copyBar(this, 600, barTop, 12300);
    action_ = placedButton(this, action, 6720, buttonsTop, 3000, 495);
    btnAnnuler = placedButton(this, "btnAnnuler", 9900, buttonsTop, 3000, 495);
    // placedButton turns auto-default off, so this stays the button that Enter presses even when
    // the focus moves to another button.
    action_->setDefault(true);
    imgKDV = makerLogoImage(this, buttonsTop);
    lblFormName = placedText(this, "lblFormName", 30, height_ - 750, 2400, 240);

    chkBdd_ = new TickBox(frame_, imgChkBdd, lblChkBdd, imgCheck, imgUCheck);
    chkSys_ = new TickBox(frame_, imgChkSys, lblChkSys, imgCheck, imgUCheck);
    // The virtual call is made only on a user's click, when the derived object is complete, and
    // not during construction.
    chkBdd_->onToggle = [this] { partToggled(true); };
    chkSys_->onToggle = [this] { partToggled(false); };
    return action_;
}

QString PathPartsWindow::partText(const char *key) const
{
    return windowText(objectName(), key);
}

void PathPartsWindow::setPartTexts(const PartTexts &keys)
{
    lblTitre->setText(partText(keys.title));
    lblChkBdd->setText(u' ' + partText(keys.data));
    lblChkSys->setText(u' ' + partText(keys.settings));
    btnParcBdd->setText(partText("0520btn"));
    btnParcSys->setText(partText("1420btn"));
    action_->setText(partText(keys.action));
    btnAnnuler->setText(partText("0302btn"));
}

// The tick boxes get plain tool tips, while the buttons and path boxes get theirs through the
// frame, with a title each.
void PathPartsWindow::setPartTips(const PartTips &keys)
{
    for (QWidget *w : {static_cast<QWidget *>(lblChkBdd), static_cast<QWidget *>(imgChkBdd),
                       static_cast<QWidget *>(lblChkSys), static_cast<QWidget *>(imgChkSys)})
        w->setToolTip(partText(keys.tick));
    frame_->setTip(btnAnnuler, partText("1002tip"), partText("1414ttt"));
    frame_->setTip(action_, partText(keys.action), partText(keys.actionTitle));
    frame_->setTip(btnParcSys, partText(keys.browseSettings), partText("3262ttt"));
    frame_->setTip(btnParcBdd, partText(keys.browseData), partText("3264ttt"));
    frame_->setTip(txtSys, partText(keys.pathSettings), partText("3266ttt"));
    frame_->setTip(txtBdd, partText(keys.pathData), partText("3268ttt"));
}

TickBox *PathPartsWindow::tickBox(bool dataPart) const
{
    return dataPart ? chkBdd_ : chkSys_;
}

QLineEdit *PathPartsWindow::pathBox(bool dataPart) const
{
    return dataPart ? txtBdd : txtSys;
}

QPushButton *PathPartsWindow::browseButton(bool dataPart) const
{
    return dataPart ? btnParcBdd : btnParcSys;
}

// Leaves the tick box alone, so the user can switch the part on again; closePart shuts the box
// too.
void PathPartsWindow::enablePart(bool dataPart, bool on)
{
    pathBox(dataPart)->setEnabled(on);
    browseButton(dataPart)->setEnabled(on);
}

// The path text stays in its box, greyed. The tick is cleared because the save goes by the ticks
// and not by whether the controls are enabled.
void PathPartsWindow::closePart(bool dataPart)
{
    tickBox(dataPart)->setTicked(false);
    tickBox(dataPart)->setEnabled(false);
    enablePart(dataPart, false);
}

} // namespace backup
