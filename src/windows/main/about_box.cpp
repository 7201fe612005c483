/*
 * The box is built in a single constructor: the InfoBox base makes the frame and the heading, then
 * this class adds the details pane, places both sets of widgets and hands them to the frame. The
 * computer's details are read once, during construction, so the text does not follow later
 * changes. The constructor also takes away one override cursor, the one MAApr_Click sets before
 * opening the box.
 */
#include "windows/main/about_box.h"

#include "data/core/globals.h"
#include "data/core/system_info.h"
#include "data/core/texts.h"
#include "data/core/twips.h"
#include "ui/frame/frame.h"
#include "ui/main/system_details.h"
#include "windows/main/info_box_parts.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace mainwin {

using core::pxRect;

namespace {

frame::FrameSpec aboutBoxSpec()
{
    // The ratio is not width over height: 14190 / 5865 is about 2.42, while 2.6205 is 14190 /
    // 5415. Changing a size here leaves the ratio as it was.
    frame::FrameSpec spec = infoBoxSpec(14190, 5865, 2.6204986149584486);
    spec.ClosingHelpContext = 1007;
    spec.SaveSizeAtClosing = true;
    return spec;
}

} // namespace

BteAprop::BteAprop(QWidget *parent) : InfoBox(QStringLiteral("BteAprop"), aboutBoxSpec(), 1007, parent)
{
    lblSys = makeLabel(this, "lblSys");
    lblSys->setText(core::ResString(QStringLiteral("BteAprop0422lab")));
    txtInfo = new QPlainTextEdit(this);
    txtInfo->setObjectName(QStringLiteral("txtInfo"));
    txtInfo->setReadOnly(true);
    txtInfo->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont fixed(QStringLiteral("Courier New"));
    fixed.setStyleHint(QFont::TypeWriter);
    fixed.setPointSizeF(11.25);
    txtInfo->setFont(fixed);
    txtInfo->setPlainText(systemInformation(cpuDetailsFromCpuInfo(core::ReadCpuInfo()), GetMacAddress()));
    setWindowTitle(core::ResString(QStringLiteral("BteAprop0644lab")));

    // These rectangles use the units of the size in aboutBoxSpec: the lowest edge is
    // lblFormName's, 5100 + 300 = 5400, within 5865.
    lblTitre->setGeometry(pxRect(120, 270, 4500, 660));
    lblCopyright->setGeometry(pxRect(150, 1050, 4485, 300));
    imgIcoApp->setGeometry(pxRect(7680, 1140, 480, 480));
    lblVersion->setGeometry(pxRect(8340, 1260, 5550, 360));
    imgKDV->setGeometry(pxRect(11670, 30, 2175, 1050));
    lblSys->setGeometry(pxRect(4230, 1710, 1185, 345));
    txtInfo->setGeometry(pxRect(4170, 2130, 9645, 2535));
    btnFermer->setGeometry(pxRect(11940, 4800, 1935, 555));
    lblFormName->setGeometry(pxRect(60, 5100, 1500, 300));

    frame->setTitleLists({lblCopyright, lblVersion, lblSys, lblFormName});
    frame->keepTextsWhole({lblSys});
    // txtInfo is left out, so the mouse stays with the pane for selecting and scrolling.
    frame->forwardMouseFrom({lblTitre, lblCopyright, imgIcoApp, lblVersion, imgKDV, lblSys, lblFormName});
    frame->load();
    // The opener showed the hourglass while the details were read.
    QGuiApplication::restoreOverrideCursor();
    if (core::InfoBullesOn)
        frame->setTip(btnFermer, core::SharedText(QStringLiteral("MMirl20906tip")),
                      core::ResString(QStringLiteral("BteAprop0860ttt")));
}

} // namespace mainwin
