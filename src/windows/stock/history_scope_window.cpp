/*
 * Asks whether a printout covers the selected lines or all of them, and hands the answer back
 * through the program-wide PrintScope instead of the dialog's result code. One flag,
 * selectedLines_, is the state of both options; setOption alone changes it and redraws both marks,
 * so exactly one of them shows a dot. The options are plain labels, so their mouse presses arrive
 * through eventFilter. The flag becomes a PrintScope value only when Validate is pressed.
 */
#include "windows/stock/history_scope_window.h"

#include "data/core/globals.h"
#include "data/core/texts.h"
#include "data/core/twips.h"
#include "data/stock/history_queries.h"
#include "ui/controls/keyboard_items.h"
#include "ui/controls/window_parts.h"
#include "ui/frame/frame.h"
#include "ui/frame/window_helpers.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

namespace stock {

namespace {

const QString kName = QStringLiteral("FmirlR");

frame::FrameSpec scopeSpec()
{
    frame::FrameSpec spec;
    spec.DefaultWidth = 5370;
    spec.DefaultHeight = 3945;
    spec.DefaultPicture = QStringLiteral("Images/Vezodeva.jpg");
    spec.FormDblClick = true;
    return spec;
}

QString res(const char *key)
{
    return core::ResString(QLatin1String(key));
}

// An option's mark: an empty circle, with a dot in it when the option is set.
QPixmap mark(bool set, int size)
{
    QPixmap picture(size, size);
    // A new QPixmap holds undefined pixels, so it is cleared first; the corners outside the circle
    // then let the background show.
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    // The pen is one pixel wide and centred on the outline, hence the half-pixel inset: at size 13
    // the circle runs from 0.5 to 12.5 and its line fills 0 to 13 without being cut off.
    p.drawEllipse(QRectF(0.5, 0.5, size - 1, size - 1));
    if (set) {
        p.setBrush(Qt::black);
        // The dot is centred: at size 13 it starts at 3.9 and is 5.2 wide, which leaves 3.9 on the
        // far side.
        p.drawEllipse(QRectF(size * 0.3, size * 0.3, size * 0.4, size * 0.4));
    }
    return picture;
}

} // namespace

FmirlR::FmirlR(QWidget *parent) : QDialog(parent)
{
    setObjectName(kName);
    frame = new frame::Frame(this, scopeSpec());
    core::FormCode = QStringLiteral("R");
    core::HelpCtx = 1063;
    setWindowTitle(frame::StandardCaption());
    buildControls();
    lblTitre->setText(res("FmirlR1484lab"));
    lblImprim->setText(res("FmirlR0892lab"));
    // The leading space keeps the text off the mark that stands just left of the label.
    lblOptSel->setText(u' ' + res("FmirlR0530lab"));
    lblOptTou->setText(u' ' + res("FmirlR0218lab"));
    btnValider->setText(core::SharedText(QStringLiteral("MMirl20150btn")));
    btnAbandonner->setText(res("FmirlR0322btn"));
    // Must follow buildControls, since it draws on the two mark labels; it also puts the first
    // pictures on them.
    setOption(true);
    connect(btnValider, &QPushButton::clicked, this, [this] { btnValider_Click(); });
    connect(btnAbandonner, &QPushButton::clicked, this, [this] { btnAbandonner_Click(); });
    frame->setTitleLists({lblImprim, lblOptSel, lblOptTou, lblFormName});
    // The two options and their marks are left out of this list because eventFilter handles their
    // presses.
    frame->forwardMouseFrom({lblTitre, lblImprim, imgImpr, lblFormName});
    frame->keepTextsWhole({lblTitre});
    frame->load();
    if (core::InfoBullesOn) {
        for (QWidget *w : {static_cast<QWidget *>(imgOptSel), static_cast<QWidget *>(lblOptSel)})
            w->setToolTip(res("FmirlR1070tip"));
        for (QWidget *w : {static_cast<QWidget *>(imgOptTou), static_cast<QWidget *>(lblOptTou)})
            w->setToolTip(res("FmirlR1072tip"));
        frame->setTip(btnAbandonner, core::SharedText(QStringLiteral("MMirl20906tip")), res("FmirlR0598ttt"));
        frame->setTip(btnValider, res("FmirlR1074tip"), res("FmirlR2182ttt"));
    }
}

FmirlR::~FmirlR() = default;

void FmirlR::buildControls()
{
    resize(core::pxSize(5250, 3480));
    lblTitre = plainLabel(this, "lblTitre");
    lblTitre->setGeometry(core::pxRect(60, 60, 5145, 525));
    QFont title(QStringLiteral("Tahoma"));
    title.setPointSizeF(20.25);
    title.setBold(true);
    lblTitre->setFont(title);
    lblTitre->setStyleSheet(QStringLiteral("color: red"));
    imgImpr = plainLabel(this, "imgImpr");
    imgImpr->setGeometry(core::pxRect(630, 1200, 3825, 1185));
    imgImpr->setFrameShape(QFrame::Box);
    lblImprim = plainLabel(this, "lblImprim");
    lblImprim->setGeometry(core::pxRect(630, 960, 3825, 240));
    // The pointers are passed by reference so that the lambda fills the members themselves. The
    // numbers are twips: for a top of 1470 the label starts at 1470 and its mark at 1500, and the
    // mark ends at 915 across, 15 short of the label at 930.
    const auto option = [this](const char *markName, const char *labelName, int top, QLabel *&img,
                               QLabel *&lbl) {
        img = plainLabel(this, markName);
        img->setGeometry(core::pxRect(720, top + 30, 195, 195));
        // Fits the picture to the label even if rounding gives the two slightly different pixel
        // sizes.
        img->setScaledContents(true);
        // A QLabel has no clicked signal, so both halves of the option are watched for presses.
        img->installEventFilter(this);
        lbl = plainLabel(this, labelName);
        lbl->setGeometry(core::pxRect(930, top, 3450, 240));
        lbl->installEventFilter(this);
        frame::MakeKeyboardItem(img, lbl);
    };
    option("imgOptSel", "lblOptSel", 1470, imgOptSel, lblOptSel);
    option("imgOptTou", "lblOptTou", 1890, imgOptTou, lblOptTou);
    btnValider = plainButton(this, "btnValider");
    btnValider->setGeometry(core::pxRect(1740, 2910, 1365, 465));
    // Enter then validates the option that is set.
    btnValider->setDefault(true);
    btnAbandonner = plainButton(this, "btnAbandonner");
    btnAbandonner->setGeometry(core::pxRect(3150, 2910, 1935, 465));
    lblFormName = plainLabel(this, "lblFormName");
    lblFormName->setGeometry(core::pxRect(30, 3195, 1095, 285));
}

// Both marks are drawn from the same argument, one from its negation, so they cannot disagree.
void FmirlR::setOption(bool selectedLines)
{
    selectedLines_ = selectedLines;
    const int size = core::px(195);
    imgOptSel->setPixmap(mark(selectedLines, size));
    imgOptTou->setPixmap(mark(!selectedLines, size));
}

bool FmirlR::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        const auto *press = static_cast<QMouseEvent *>(event);
        const bool onSel = watched == imgOptSel || watched == lblOptSel;
        const bool onTou = watched == imgOptTou || watched == lblOptTou;
        // The right button on a label opens the background's menu, as on the frame's labels.
        if ((onSel || onTou) && press->button() != Qt::RightButton) {
            // A press on the other option gets here with onSel false, so this one call serves
            // both. Returning true ends the handling of the press.
            setOption(onSel);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void FmirlR::btnValider_Click()
{
    // Written before accept, because the opener reads PrintScope as soon as the window has closed.
    PrintScope = selectedLines_ ? 1 : 2;
    accept();
}

void FmirlR::btnAbandonner_Click()
{
    PrintScope = 0;
    reject();
}

} // namespace stock
