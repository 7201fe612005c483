/*
 * Lets the user pick one exit type and an optional tick, then opens the window "Fmirl8" with that
 * choice. The choice travels in program-wide values: the Etat variables and the db::TypSor record,
 * which cmbTSr_Click fills and btnValider_Click reads. The tick has no variable of its own; its
 * state is the picture imgAgreg shows, one of four kept in hidden labels. Each activation of the
 * window clears the choice, so a type must be picked again before Validate works.
 */
#include "windows/stock/exit_type_picker_window.h"

#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/texts.h"
#include "data/core/twips.h"
#include "data/db/connection.h"
#include "data/db/exit_types.h"
#include "data/db/language_labels.h"
#include "data/db/reference_records.h"
#include "data/stock/exit_type_items.h"
#include "data/stock/stock_list_state.h"
#include "ui/controls/box_pictures.h"
#include "ui/frame/frame.h"
#include "ui/messages/error_guard.h"
#include "windows/table/window_table.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>

namespace stock {

namespace {

const QString kName = QStringLiteral("FSelTSr");

frame::FrameSpec pickerSpec()
{
    frame::FrameSpec spec;
    spec.DefaultWidth = 11610;
    spec.DefaultHeight = 4860;
    spec.DefaultPicture = QStringLiteral("Images/Dozuroz.jpg");
    // Closing leaves the help context to the main window.
    spec.ClosingHelpContext = -1;
    return spec;
}

// The greyed form of a tick picture.
QPixmap greyed(const QPixmap &picture)
{
    QStyleOption option;
    option.palette = QApplication::palette();
    return QApplication::style()->generatedIconPixmap(QIcon::Disabled, picture, &option);
}

QLabel *label(QWidget *parent, const char *name, const QRect &place)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setTextFormat(Qt::PlainText);
    l->setGeometry(place);
    return l;
}

QPushButton *button(QWidget *parent, const char *name, const QRect &place)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    // Keeps Qt from making either button the default one that Enter presses.
    b->setAutoDefault(false);
    b->setGeometry(place);
    return b;
}

} // namespace

// The controls are built first because the load step, the frame calls and the connections all use
// them. The load step leaves the window with no type chosen, the tick greyed and Validate
// disabled.
FSelTSr::FSelTSr(QWidget *parent) : QDialog(parent)
{
    setObjectName(kName);
    frame = new frame::Frame(this, pickerSpec());
    buildControls();
    core::Handle(kName, QStringLiteral("Form_Load"), [this] {
        core::FormCode = QStringLiteral("TSR");
        core::HelpCtx = 1800;
        setWindowTitle(core::AppTitle + QStringLiteral(" '") + db::DbName.toLower() + u'\'');
        setTexts();
        showTick(imgUCheckD);
        lblAgreg->setEnabled(false);
        imgAgreg->setEnabled(false);
        // The id travels with the item as its data, so no second list is needed to get from a row
        // back to its type.
        for (const ExitTypeItem &t : ExitTypeItems())
            cmbTSr->addItem(t.label, t.id);
        // The first item added became the current one; the box has to start with nothing chosen.
        cmbTSr->setCurrentIndex(-1);
        btnValider->setEnabled(false);
    });
    frame->setTitleLists({lblAgreg, lblTSr, lblFormName});
    frame->forwardMouseFrom({lblTitre, lblTSr, lblFormName});
    frame->keepTextsWhole({lblTitre, lblTSr, lblAgreg, lblFormName});
    frame->load();
    setTips();
    connect(cmbTSr, &QComboBox::activated, this, [this] { cmbTSr_Click(); });
    connect(btnValider, &QPushButton::clicked, this, [this] { btnValider_Click(); });
    connect(btnFermer, &QPushButton::clicked, this, &QDialog::reject);
    // finished is emitted whether the dialog is accepted or rejected, so the cleanup does not
    // depend on how it closes.
    connect(this, &QDialog::finished, this, [this] { formUnload(); });
    // A QLabel has no clicked signal, so presses on the caption and on the tick are caught by
    // eventFilter.
    lblAgreg->installEventFilter(this);
    imgAgreg->installEventFilter(this);
}

FSelTSr::~FSelTSr() = default;

void FSelTSr::buildControls()
{
    resize(core::pxSize(11370, 4275));
    lblTitre = label(this, "lblTitre", core::pxRect(0, 0, 11355, 1035));
    lblTitre->setAlignment(Qt::AlignCenter);
    QFont big = lblTitre->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 2);
    lblTitre->setFont(big);
    lblTitre->setStyleSheet(QStringLiteral("color: red"));
    lblTSr = label(this, "lblTSr", core::pxRect(1470, 1980, 2805, 315));
    lblTSr->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cmbTSr = new QComboBox(this);
    cmbTSr->setObjectName(QStringLiteral("cmbTSr"));
    cmbTSr->setGeometry(core::pxRect(4320, 1920, 3465, 390));
    lblAgreg = label(this, "lblAgreg", core::pxRect(1470, 2625, 2805, 270));
    lblAgreg->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    imgAgreg = label(this, "imgAgreg", core::pxRect(4350, 2655, 240, 240));
    // These four labels are never shown. They only hold the pictures that showTick copies into
    // imgAgreg and that the state tests compare with.
    imgCheck = label(this, "imgCheck", core::pxRect(3120, 3840, 240, 240));
    imgUCheck = label(this, "imgUCheck", core::pxRect(3630, 3840, 240, 240));
    imgUCheckD = label(this, "imgUCheckD", core::pxRect(4080, 3840, 240, 240));
    imgCheckD = label(this, "imgCheckD", core::pxRect(4560, 3840, 240, 240));
    imgCheck->setPixmap(wines::CruCheckPic());
    imgUCheck->setPixmap(wines::CruUncheckPic());
    // Made once, when the first such window is built, and shared by later ones; a palette change
    // after that does not redraw them.
    static const QPixmap checkGrey = greyed(wines::CruCheckPic());
    static const QPixmap uncheckGrey = greyed(wines::CruUncheckPic());
    imgCheckD->setPixmap(checkGrey);
    imgUCheckD->setPixmap(uncheckGrey);
    for (QLabel *l : {imgCheck, imgUCheck, imgCheckD, imgUCheckD})
        l->hide();
    btnValider = button(this, "btnValider", core::pxRect(6690, 3660, 2055, 525));
    btnFermer = button(this, "btnFermer", core::pxRect(8940, 3660, 2055, 525));
    lblFormName = label(this, "lblFormName", core::pxRect(30, 3990, 1500, 270));
    setTabOrder(cmbTSr, btnValider);
    setTabOrder(btnValider, btnFermer);
}

void FSelTSr::setTexts()
{
    lblTitre->setText(core::ResString(QStringLiteral("FSelTSr3112lab")));
    lblTSr->setText(core::SharedText(QStringLiteral("MMirl20752tit")) + QStringLiteral(" :"));
    lblAgreg->setText(core::ResString(QStringLiteral("FSelTSr3108lab")) + QStringLiteral(" :"));
    btnFermer->setText(core::SharedText(QStringLiteral("MMirl20090btn")));
    btnValider->setText(core::SharedText(QStringLiteral("MMirl20150btn")));
}

void FSelTSr::setTips()
{
    if (!core::InfoBullesOn) return;
    const QString agreg = core::ResString(QStringLiteral("FSelTSr3114tip"));
    imgAgreg->setToolTip(agreg);
    lblAgreg->setToolTip(agreg);
    frame->setTip(btnFermer, core::SharedText(QStringLiteral("MMirl20906tip")),
                  core::ResString(QStringLiteral("FSelTSr0860ttt")));
    frame->setTip(btnValider, core::ResString(QStringLiteral("FSelTSr1624tip")),
                  core::ResString(QStringLiteral("FSelTSr2182ttt")));
    frame->setTip(cmbTSr, core::ResString(QStringLiteral("FSelTSr3062tip")),
                  core::ResString(QStringLiteral("FSelTSr2184ttt")));
}

// Only the active ticked picture gives true; the greyed one is a different picture and does not
// count.
bool FSelTSr::aggregated() const
{
    return wines::showsPicture(imgAgreg, imgCheck);
}

void FSelTSr::showTick(const QLabel *picture)
{
    imgAgreg->setPixmap(picture->pixmap());
}

// The base class handles the event first. Activation comes with the first showing and again
// whenever the user returns from another window, so the reset below runs each time.
bool FSelTSr::event(QEvent *e)
{
    const bool handled = QDialog::event(e);
    if (e->type() == QEvent::WindowActivate) Form_Activate();
    return handled;
}

void FSelTSr::Form_Activate()
{
    // A choice and a tick never outlive a report run.
    cmbTSr->setCurrentIndex(-1);
    core::HelpCtx = 1800;
    showTick(imgUCheck);
    showTick(imgUCheckD);
    lblAgreg->setEnabled(false);
    imgAgreg->setEnabled(false);
    // Off until a type is picked, because btnValider_Click takes the id from db::TypSor, which
    // could still hold an earlier type.
    btnValider->setEnabled(false);
}

// Reads the chosen type's row and brings the tick and Validate to life.
void FSelTSr::cmbTSr_Click()
{
    core::Handle(kName, QStringLiteral("cmbTSr_Click"), [this] {
        if (cmbTSr->currentIndex() >= 0) {
            // The type is found by its id: two types may carry one label.
            db::TypSor = db::TypSorRow{};
            db::TypSor.TSr_Id = cmbTSr->currentData().toInt();
            db::TypSorFindId(db::TypSor);
        }
        lblAgreg->setEnabled(true);
        imgAgreg->setEnabled(true);
        // A greyed picture is swapped for its active twin. An active one matches neither test and
        // stays, so a tick set for one type is kept when the user picks another.
        if (wines::showsPicture(imgAgreg, imgCheckD))
            showTick(imgCheck);
        else if (wines::showsPicture(imgAgreg, imgUCheckD))
            showTick(imgUCheck);
        btnValider->setEnabled(true);
    });
}

// Flips between the two active pictures. The greyed ones match neither test, so a press before a
// type is chosen changes nothing.
void FSelTSr::lblAgreg_MouseDown()
{
    if (wines::showsPicture(imgAgreg, imgCheck))
        showTick(imgUCheck);
    else if (wines::showsPicture(imgAgreg, imgUCheck))
        showTick(imgCheck);
}

bool FSelTSr::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == lblAgreg || watched == imgAgreg) && event->type() == QEvent::MouseButtonPress) {
        const auto *m = static_cast<QMouseEvent *>(event);
        auto *w = static_cast<QWidget *>(watched);
        if (m->button() == Qt::RightButton) {
            // The position is relative to the pressed label, while the frame wants it relative to
            // the window and in twips. A press at (5, 5) in a label placed at (100, 50) becomes
            // (105, 55) before the conversion.
            const QPoint at = w->mapTo(this, m->position().toPoint());
            frame->Im1_MouseDown(m->button(), m->modifiers(), core::twips(at.x()), core::twips(at.y()));
        } else {
            lblAgreg_MouseDown();
        }
        // The press ends here, so neither the label nor the dialog behind it handles it a second
        // time.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// All values are set before the window is opened, so they are in place when it starts. The picker
// does not close itself here.
void FSelTSr::btnValider_Click()
{
    core::Handle(kName, QStringLiteral("btnValider_Click"), [this] {
        db::TypSorLabel = cmbTSr->currentText();
        EtatMode = QStringLiteral("T");
        EtatOption = QStringLiteral("9");
        EtatAgreg = aggregated();
        // The id comes from the record read in cmbTSr_Click, not from the combo box, so nothing
        // may load another type into db::TypSor in between.
        EtatTSrId = db::TypSor.TSr_Id;
        mainwin::showWindow(QStringLiteral("Fmirl8"));
    });
}

void FSelTSr::formUnload()
{
    // Drops the chosen type once the picker closes; the mode, option and tick values keep what was
    // last set.
    EtatTSrId = 0;
}

} // namespace stock
