/*
 * Fills the support box and makes its mail address act as a link. The constructor sets texts and
 * positions, hands the lists of controls to the frame, calls load() and only then looks at the
 * frame's Im1. One event filter serves both the address label and Im1: a move over the address
 * underlines it, a move over Im1 removes the underline, and a press on the address opens a message
 * or goes on to the frame's mouse handler.
 */
#include "windows/main/support_box.h"

#include "data/core/globals.h"
#include "data/core/hidden_texts.h"
#include "data/core/texts.h"
#include "data/core/twips.h"
#include "ui/frame/frame.h"
#include "ui/frame/help.h"
#include "windows/main/info_box_parts.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QUrl>

namespace mainwin {

using core::pxRect;

namespace {

frame::FrameSpec supportBoxSpec()
{
    // The third argument equals 9360 / 4590, the width over a height 450 less than the one passed;
    // 9360 / 5040 would give about 1.86.
    frame::FrameSpec spec = infoBoxSpec(9360, 5040, 2.0392156862745097);
    spec.ClosingHelpContext = 1001;
    spec.FormDblClick = true;
    return spec;
}

} // namespace

BteHotLin::BteHotLin(QWidget *parent) : InfoBox(QStringLiteral("BteHotLin"), supportBoxSpec(), 1009, parent)
{
    setWindowTitle(core::ResString(QStringLiteral("BteHotLin0100tit")));
    btnFermer->setDefault(true);
    imgLigne = new QFrame(this);
    imgLigne->setObjectName(QStringLiteral("imgLigne"));
    imgLigne->setFrameShape(QFrame::HLine);
    imgLigne->setFrameShadow(QFrame::Plain);
    lblAdrLic = makeLabel(this, "lblAdrLic", 11.25, true);
    lblAdrLic->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const QStringList pieces = core::supportContactPieces();
    const QString crlf = QStringLiteral("\r\n");
    const QString between = core::ResString(QStringLiteral("BteHotLin0114lab"));
    // value() gives an empty string for an index past the end, so a short list leaves gaps in the
    // text instead of failing.
    lblAdrLic->setText(pieces.value(0) + crlf + core::ResString(QStringLiteral("BteHotLin0118lab")) + crlf +
                       core::ResString(QStringLiteral("BteHotLin0120lab")) + crlf + pieces.value(1) +
                       between + pieces.value(2) + between + pieces.value(3));
    lblMail = makeLabel(this, "lblMail", 12);
    lblMail->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblMail->setText(QStringLiteral("email :"));
    lblEmail = makeLabel(this, "lblEmail", 12);
    QPalette blue = lblEmail->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    lblEmail->setPalette(blue);
    lblEmail->setCursor(Qt::PointingHandCursor);
    // Without tracking, Qt sends moves only while a button is held, and a plain hover would not
    // underline the address.
    lblEmail->setMouseTracking(true);
    lblEmail->setText(core::supportMailAddress());
    lblEmail->installEventFilter(this);

    lblTitre->setGeometry(pxRect(135, 15, 5085, 660));
    lblCopyright->setGeometry(pxRect(150, 660, 4995, 285));
    lblVersion->setGeometry(pxRect(6030, 150, 2865, 360));
    imgIcoApp->setGeometry(pxRect(5310, 30, 480, 480));
    imgLigne->setGeometry(pxRect(150, 960, 8640, 30));
    // The contact text runs under the logo: its long last line lies below the logo.
    lblAdrLic->setGeometry(pxRect(150, 1170, 8640, 2535));
    imgKDV->setGeometry(pxRect(6975, 1170, 1875, 840));
    lblMail->setGeometry(pxRect(2160, 3780, 1215, 330));
    lblEmail->setGeometry(pxRect(3420, 3780, 3870, 330));
    btnFermer->setGeometry(pxRect(7440, 3630, 1425, 555));
    lblFormName->setGeometry(pxRect(60, 4170, 1500, 285));

    frame->setTitleLists({imgLigne, lblCopyright, lblVersion, lblAdrLic, lblMail, lblFormName});
    frame->keepTextsWhole({lblAdrLic, lblMail, lblEmail});
    // lblEmail is left out because eventFilter() deals with its presses and passes the right
    // button on itself.
    frame->forwardMouseFrom(
        {imgKDV, imgIcoApp, imgLigne, lblAdrLic, lblCopyright, lblFormName, lblMail, lblTitre, lblVersion});
    frame->load();
    // Im1 may be null even after load(). Its moves are what clear the underline once the pointer
    // has left the address.
    if (frame->Im1) {
        frame->Im1->installEventFilter(this);
        frame->Im1->setMouseTracking(true);
    }
    if (core::InfoBullesOn) {
        lblEmail->setToolTip(QStringLiteral("MailTo:") + lblEmail->text());
        frame->setTip(btnFermer, core::SharedText(QStringLiteral("MMirl20906tip")),
                      core::ResString(QStringLiteral("BteHotLin0860ttt")));
    }
}

void BteHotLin::setAddressUnderlined(bool underlined)
{
    QFont f = lblEmail->font();
    // Moves arrive in a stream, so an unchanged state returns before the font is set again.
    if (f.underline() == underlined) return;
    f.setUnderline(underlined);
    lblEmail->setFont(f);
}

bool BteHotLin::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lblEmail) {
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const auto *m = static_cast<QMouseEvent *>(event);
            if (m->button() == Qt::RightButton) {
                // The press is relative to the label but is passed on relative to the box: (4, 3)
                // in a label placed at (200, 250) becomes (204, 253), and each part is then scaled
                // to twips.
                const QPoint at = lblEmail->mapTo(this, m->position().toPoint());
                frame->Im1_MouseDown(m->button(), m->modifiers(), at.x() * double(core::kTwipsPerPixel),
                                     at.y() * double(core::kTwipsPerPixel));
            } else {
                // No mail program: nothing is shown and the box stays open.
                core::OpenUrl(QUrl(QStringLiteral("mailto:") + lblEmail->text()));
            }
            return true;
        }
        // Qt reports the second press of a double click as this event, so it opens no second
        // message.
        case QEvent::MouseButtonDblClick:
            frame->Im1_DblClick();
            return true;
        case QEvent::MouseMove:
            setAddressUnderlined(true);
            break;
        default:
            break;
        }
    } else if (event->type() == QEvent::MouseMove) {
        setAddressUnderlined(false);
    }
    return false;
}

} // namespace mainwin
