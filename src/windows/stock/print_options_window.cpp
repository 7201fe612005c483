/*
 * Asks for the orientation and for duplex, then prints the stock list from inside the Continue
 * handler. The pictures shown beside the captions are themselves the state of the choices: clicks
 * swap them, and portrait() and duplex() read them back. The print runs in the window's own thread
 * and lets events through as it goes, so other handlers can run in the middle of it. They
 * therefore test printing_, and Cancel or closing the window only sets cancelled_, which the print
 * reads at its next progress call.
 */
#include "windows/stock/print_options_window.h"

#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/texts.h"
#include "data/core/twips.h"
#include "ui/controls/box_pictures.h"
#include "ui/controls/keyboard_items.h"
#include "ui/controls/window_parts.h"
#include "ui/frame/frame.h"
#include "ui/messages/error_guard.h"
#include "ui/printing/printer.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace stock {

namespace {

const QString kName = QStringLiteral("BteAvert");

frame::FrameSpec printSpec()
{
    frame::FrameSpec spec;
    spec.DefaultWidth = 5925;
    spec.DefaultHeight = 3660;
    spec.Aspect = 5925.0 / 3210.0;
    spec.DefaultPicture = QStringLiteral("Images/Veverore.jpg");
    spec.ClosingHelpContext = 1001;
    return spec;
}

QLabel *label(QWidget *parent, const char *name, const QRect &place)
{
    QLabel *l = plainLabel(parent, name);
    l->setGeometry(place);
    return l;
}

QPushButton *button(QWidget *parent, const char *name, const QRect &place)
{
    QPushButton *b = plainButton(parent, name);
    b->setGeometry(place);
    return b;
}

} // namespace

BteAvert::BteAvert(StockListPrint print, QWidget *parent) : QDialog(parent), print_(std::move(print))
{
    setObjectName(kName);
    // The list prints from here: a file proposed for the print is named after the list.
    frame::Printer::markPrintConfirmation(this);
    frame = new frame::Frame(this, printSpec());
    buildControls();
    core::FormCode = kName;
    core::HelpCtx = 1004;
    // The caption is the same in every language.
    setWindowTitle(core::ResString(QStringLiteral("BteAvert0300tit")));
    setTexts();
    // Opens with duplex off, portrait off and the other orientation on. Continue pressed at once
    // therefore prints with portrait() and duplex() both false. The pictures are copied from the
    // hidden labels, which buildControls() must have filled by now.
    imgChkRec->setPixmap(UCheck->pixmap());
    imgOptPor->setPixmap(FOpt->pixmap());
    imgOptPay->setPixmap(TOpt->pixmap());
    frame->setTitleLists({lblMesImp, lblOU, lblChkRec, lblOptPay, lblOptPor, lblFormName});
    frame->forwardMouseFrom({lblTitre, lblMesImp, lblOU, lblFormName});
    frame->keepTextsWhole({lblTitre, lblOU, lblChkRec, lblOptPay, lblOptPor, lblFormName});
    frame->load();
    // The caption takes clicks as well as its picture, so both labels of each choice are watched.
    for (QLabel *l : {imgOptPor, lblOptPor, imgOptPay, lblOptPay, imgChkRec, lblChkRec})
        l->installEventFilter(this);
    connect(btnContinuer, &QPushButton::clicked, this, [this] { btnContinuer_Click(); });
    connect(btnAnnuler, &QPushButton::clicked, this, [this] { btnAnnuler_Click(); });
}

BteAvert::~BteAvert() = default;

void BteAvert::buildControls()
{
    resize(core::pxSize(5685, 3075));
    lblTitre = label(this, "lblTitre", core::pxRect(0, 60, 5685, 330));
    lblTitre->setAlignment(Qt::AlignCenter);
    QFont bold = lblTitre->font();
    bold.setBold(true);
    lblTitre->setFont(bold);
    // The title line stays red whatever the background.
    lblTitre->setStyleSheet(QStringLiteral("color: red"));
    lblMesImp = label(this, "lblMesImp", core::pxRect(120, 450, 5445, 600));
    lblMesImp->setAlignment(Qt::AlignCenter);
    lblMesImp->setWordWrap(true);
    imgOptPor = label(this, "imgOptPor", core::pxRect(450, 1260, 240, 240));
    lblOptPor = label(this, "lblOptPor", core::pxRect(750, 1245, 1500, 270));
    lblOU = label(this, "lblOU", core::pxRect(2280, 1245, 900, 270));
    lblOU->setAlignment(Qt::AlignCenter);
    imgOptPay = label(this, "imgOptPay", core::pxRect(3240, 1260, 240, 240));
    lblOptPay = label(this, "lblOptPay", core::pxRect(3540, 1245, 1800, 270));
    imgChkRec = label(this, "imgChkRec", core::pxRect(450, 1800, 240, 240));
    lblChkRec = label(this, "lblChkRec", core::pxRect(750, 1785, 3000, 270));
    btnContinuer = button(this, "btnContinuer", core::pxRect(900, 2280, 1800, 450));
    btnAnnuler = button(this, "btnAnnuler", core::pxRect(3000, 2280, 1800, 450));
    // These four labels are never seen: they hold the on and off pictures that the visible ones
    // copy and are compared with. They must keep their pictures as long as the window lives.
    TOpt = label(this, "TOpt", core::pxRect(4800, 1800, 240, 240));
    FOpt = label(this, "FOpt", core::pxRect(5100, 1800, 240, 240));
    Check = label(this, "Check", core::pxRect(4800, 2100, 240, 240));
    UCheck = label(this, "UCheck", core::pxRect(5100, 2100, 240, 240));
    TOpt->setPixmap(wines::OptionOnPic());
    FOpt->setPixmap(wines::OptionOffPic());
    Check->setPixmap(wines::CruCheckPic());
    UCheck->setPixmap(wines::CruUncheckPic());
    for (QLabel *l : {TOpt, FOpt, Check, UCheck})
        l->hide();
    lblFormName = label(this, "lblFormName", core::pxRect(30, 2790, 1500, 270));
    frame::MakeKeyboardItem(imgOptPor, lblOptPor);
    frame::MakeKeyboardItem(imgOptPay, lblOptPay);
    frame::MakeKeyboardItem(imgChkRec, lblChkRec);
    // Tab visits the two orientations, duplex, then Continue and Cancel. The pictures stand for
    // their choices here, and the captions are left out.
    frame::SetTabChain({imgOptPor, imgOptPay, imgChkRec, btnContinuer, btnAnnuler});
    // The warning opens on its answer, as a message does.
    btnContinuer->setFocus();
}

void BteAvert::setTexts()
{
    lblTitre->setText(core::AppTitle);
    lblMesImp->setText(core::ResString(QStringLiteral("BteAvert0310mes")));
    lblChkRec->setText(core::ResString(QStringLiteral("BteAvert0312lab")) + u' ');
    lblOptPor->setText(core::ResString(QStringLiteral("BteAvert2366lab")) + u' ');
    lblOptPay->setText(core::ResString(QStringLiteral("BteAvert2368lab")) + u' ');
    lblOU->setText(core::ResString(QStringLiteral("BteAvert0314lab")));
    btnContinuer->setText(core::ResString(QStringLiteral("BteAvert0316btn")));
    btnAnnuler->setText(core::ResString(QStringLiteral("BteAvert0302btn")));
}

// No separate flag is kept: portrait is chosen exactly when its picture is the "on" one. Code that
// changes the choice has to change the picture.
bool BteAvert::portrait() const
{
    return wines::showsPicture(imgOptPor, TOpt);
}

bool BteAvert::duplex() const
{
    return wines::showsPicture(imgChkRec, Check);
}

void BteAvert::choosePortrait(bool portrait)
{
    // A click on the chosen option never clears it.
    if (printing_) return;
    // Both pictures are set together, so one orientation is on and the other off after each
    // choice.
    imgOptPor->setPixmap(portrait ? TOpt->pixmap() : FOpt->pixmap());
    imgOptPay->setPixmap(portrait ? FOpt->pixmap() : TOpt->pixmap());
}

void BteAvert::toggleDuplex()
{
    // The options were read when the print started. Ignoring clicks until it ends keeps the window
    // showing what is really being printed.
    if (printing_) return;
    imgChkRec->setPixmap(duplex() ? UCheck->pixmap() : Check->pixmap());
}

bool BteAvert::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        const auto *m = static_cast<QMouseEvent *>(event);
        auto *w = static_cast<QWidget *>(watched);
        if (m->button() == Qt::RightButton) {
            // The frame expects a position in the window, in twips, while the event gives one
            // inside the label, in pixels. A press at (3, 4) in a label placed at (30, 84) is
            // first mapped to (33, 88), then converted. Returning true ends the event here, so the
            // label does not handle it as well.
            const QPoint at = w->mapTo(this, m->position().toPoint());
            frame->Im1_MouseDown(m->button(), m->modifiers(), core::twips(at.x()), core::twips(at.y()));
            return true;
        }
        if (m->button() == Qt::LeftButton) {
            if (watched == imgOptPor || watched == lblOptPor)
                choosePortrait(true);
            else if (watched == imgOptPay || watched == lblOptPay)
                choosePortrait(false);
            else
                toggleDuplex();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void BteAvert::btnContinuer_Click()
{
    if (printing_) return;
    // Set before the first processEvents(), since a click handled there must already find the
    // print in progress. cancelled_ is cleared at the same point, so a Cancel pressed from now on
    // is kept.
    printing_ = true;
    cancelled_ = false;
    // A second print cannot start inside this one.
    btnContinuer->setEnabled(false);
    const QString printingText = core::ResString(QStringLiteral("BteAvert0320mes"));
    lblMesImp->setText(printingText);
    btnAnnuler->setText(core::ResString(QStringLiteral("BteAvert0322btn")));
    QApplication::setOverrideCursor(Qt::BusyCursor);
    // Lets the new message and button text be painted before the print occupies the thread. A
    // Cancel handled here is seen at the first progress call, which then returns false.
    QCoreApplication::processEvents();
    const PrintChoice choice{portrait(), duplex()};
    core::Handle(kName, QStringLiteral("btnContinuer"), [&] {
        core::ErrLabel = QStringLiteral("ErrImpr");
        // The page in progress shows, and the window's events run between rows so that
        // Cancel can stop the print.
        qint32 shownPage = 0;
        // The callback returns false to ask for the print to stop. The message is rewritten only
        // when the page number changes: for calls with pages 1, 1, 2 it is set twice, while events
        // are processed at all three.
        PrintStockList(frame::Printer::current(), print_, choice, [&](qint32 page) {
            if (page != shownPage) {
                shownPage = page;
                lblMesImp->setText(printingText + u' ' + core::ResString(QStringLiteral("BteAvert0402tit")) +
                                   u' ' + QString::number(page));
            }
            QCoreApplication::processEvents();
            return !cancelled_;
        });
    });
    core::ErrLabel.clear();
    QApplication::restoreOverrideCursor();
    // Cleared before accept(), because closeEvent() refuses to close while it is set. A cancelled
    // print ends here too, so the dialog's result is Accepted once a print was started, and
    // Rejected means that none was.
    printing_ = false;
    accept();
}

// During a print this only asks for a stop, and btnContinuer_Click() closes the window once the
// print returns. Otherwise it calls QDialog::reject() by its full name, since the override below
// leads back here and would recurse.
void BteAvert::btnAnnuler_Click()
{
    if (printing_)
        cancelled_ = true;
    else
        QDialog::reject();
}

// Qt calls this for the Escape key, which thus acts exactly as the Cancel button does, during a
// print as well.
void BteAvert::reject()
{
    btnAnnuler_Click();
}

void BteAvert::closeEvent(QCloseEvent *event)
{
    // Closing the window during a print stops the print; the window closes once it has.
    if (printing_) {
        cancelled_ = true;
        event->ignore();
        return;
    }
    // For a visible dialog the base handler calls reject(), so an ordinary close also passes
    // through btnAnnuler_Click() and gives the Rejected result.
    QDialog::closeEvent(event);
}

} // namespace stock
