/*
 * Lets the user set up the stock inventory: its classification, page breaks, columns and export
 * order, remembered from one opening to the next. Each option is a picture paired with a caption,
 * and two maps filled by buildControls link them, so a press on either reaches optionClicked or
 * boxClicked through eventFilter. On opening, setTexts gives every option a starting state and
 * restoreOptions then lays the saved settings over it. On closing, reject calls closing, which
 * writes them back through SaveInvOptions under the same keys. While a print runs, closing is put
 * off and only a cancel flag is raised.
 */
#include "windows/reports/inventory_window.h"

#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/settings.h"
#include "data/core/texts.h"
#include "data/core/twips.h"
#include "data/reports/inventory_table_model.h"
#include "ui/controls/keyboard_items.h"
#include "ui/controls/report_window_parts.h"
#include "ui/frame/frame.h"
#include "ui/messages/error_guard.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTreeView>

namespace reports {

namespace {

const QString kName = QStringLiteral("FInvt01");

frame::FrameSpec inventorySpec()
{
    frame::FrameSpec spec;
    spec.DefaultWidth = 13650;
    spec.DefaultHeight = 8505;
    spec.Aspect = 1.6945996275605215;
    spec.DefaultPicture = QStringLiteral("Images/Veverore.jpg");
    spec.ClosingHelpContext = 1003;
    return spec;
}

// A box drawn round a group of options. It is lowered to the bottom of the stacking order so that
// it does not cover the controls it surrounds or take their mouse presses.
QLabel *frameBox(QWidget *parent, const char *name, const QRect &twips)
{
    QLabel *l = placedLabel(parent, name, twips);
    l->setFrameShape(QFrame::Box);
    l->lower();
    return l;
}

QString blankThen(const char *key)
{
    return u' ' + text(key);
}

} // namespace

// The order matters: buildControls fills the maps, setTexts sets the starting states, and
// restoreOptions changes them from the settings. The lists for the frame are drawn from captions_,
// so they are made after that, and handed over before frame->load().
FInvt01::FInvt01(QWidget *parent) : QDialog(parent)
{
    setObjectName(kName);
    frame = new frame::Frame(this, inventorySpec());
    buildControls();
    core::Handle(kName, QStringLiteral("Form_Load"), [this] {
        core::FormCode = QStringLiteral("Inv");
        core::HelpCtx = 1280;
        setTexts();
        // The export button and the export order's options are visible only when the format code
        // is "4".
        const bool workbook = core::FmtExpCode == u"4";
        for (QWidget *w : {static_cast<QWidget *>(btnExport), static_cast<QWidget *>(imgTri),
                           static_cast<QWidget *>(lblTriExp), static_cast<QWidget *>(imgOptEx1),
                           static_cast<QWidget *>(lblOptEx1), static_cast<QWidget *>(imgOptEx2),
                           static_cast<QWidget *>(lblOptEx2)})
            w->setVisible(workbook);
        // The filter's labels, lists and box start hidden; btnSelect is not among them and stays
        // visible.
        for (QWidget *w :
             {static_cast<QWidget *>(imgSel), static_cast<QWidget *>(lblTer), static_cast<QWidget *>(lblCou),
              static_cast<QWidget *>(lblApp), static_cast<QWidget *>(lblCru), static_cast<QWidget *>(lblPays),
              static_cast<QWidget *>(cmbPays), static_cast<QWidget *>(cmbTer), static_cast<QWidget *>(cmbApp),
              static_cast<QWidget *>(cmbCru), static_cast<QWidget *>(cmbCou)})
            w->hide();
        restoreOptions();
        // restoreOptions may have disabled imgOptDvD, and the rest of that pair has to follow it,
        // so this comes after the call.
        for (QWidget *w : {static_cast<QWidget *>(lblOptDvD), static_cast<QWidget *>(lblOptDvG),
                           static_cast<QWidget *>(imgOptDvG)})
            w->setEnabled(imgOptDvD->isEnabled());
    });
    QList<QWidget *> titles{lblImpDiv, lblTer,    lblCou,    lblApp,  lblCru,     lblPays,
                            lblClass,  lblColFac, lblColFix, lblPres, lblFormName};
    QList<QWidget *> relays{lblTitre, lblClass, lblPres, lblColFix, lblColFac, lblImpDiv,
                            lblPays,  lblTer,   lblApp,  lblCru,    lblCou,    lblFormName,
                            imgCla,   imgPres,  imgFix,  imgFac,    imgDiv,    imgSel};
    QList<QLabel *> whole{lblTitre,  lblClass, lblPres, lblColFix, lblColFac, lblImpDiv,
                          lblTriExp, lblPays,  lblTer,  lblApp,    lblCru,    lblCou};
    // Every caption is kept whole, but four of them stay out of the title list.
    for (auto it = captions_.cbegin(); it != captions_.cend(); ++it) {
        if (it.value() != lblOptDvG && it.value() != lblChkPUV && it.value() != lblOptEx1 &&
            it.value() != lblOptEx2)
            titles << it.value();
        whole << it.value();
    }
    frame->setTitleLists(titles);
    frame->forwardMouseFrom(relays);
    frame->keepTextsWhole(whole);
    frame->load();
    setTips();
    connect(btnFermer, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnAnnuler, &QPushButton::clicked, this, [this] {
        // The print running stops between two lines and drops its document; the window
        // closes once it has.
        cancelled_ = true;
        if (!printing_) reject();
    });
    connect(btnSelect, &QPushButton::clicked, this, [this] { btnSelect_Click(); });
    connect(btnImprimer, &QPushButton::clicked, this, [this] { btnImprimer_Click(); });
    connect(btnExport, &QPushButton::clicked, this, [this] { btnExport_Click(); });
    // QComboBox emits activated only for a choice made by the user, so filling a list or setting
    // its index from code does not run these handlers.
    connect(cmbPays, &QComboBox::activated, this, [this] { cmbPays_Click(); });
    connect(cmbTer, &QComboBox::activated, this, [this] { cmbTer_Click(); });
    connect(cmbApp, &QComboBox::activated, this, [this] { cmbApp_Click(); });
    connect(cmbCru, &QComboBox::activated, this, [this] { cmbCru_Click(); });
    connect(cmbCou, &QComboBox::activated, this, [this] { cmbCou_Click(); });
}

FInvt01::~FInvt01() = default;

void FInvt01::buildControls()
{
    resize(core::pxSize(13410, 7920));
    lblTitre = titleLabel(this, QRect(30, 30, 13335, 615), 1.6);
    // Creates one option and registers it. captions_ leads from picture to caption; pictureOf_
    // leads to the picture from the caption and also from the picture itself, so eventFilter needs
    // a single lookup whichever was pressed. Only the left and top of the picture's rectangle are
    // used, as the Pic is moved and not resized.
    const auto picture = [this](const char *name, const QRect &twips, const char *caption,
                                const QRect &capTwips) {
        auto *p = new Pic(this, name);
        p->move(core::px(twips.x()), core::px(twips.y()));
        QLabel *c = placedLabel(this, caption, capTwips);
        captions_.insert(p, c);
        pictureOf_.insert(p, p);
        pictureOf_.insert(c, p);
        p->installEventFilter(this);
        c->installEventFilter(this);
        return std::pair{p, c};
    };
    // Puts the picture 30 twips below the row's top and the caption 270 to the right of the row's
    // left: 240 for the picture and a gap of 30. imgOptPay, at 180 and 1125, has its picture at
    // (180, 1155) and its caption starting at 450.
    const auto row = [&](const char *name, const char *caption, int left, int top, int width) {
        return picture(name, QRect(left, top + 30, 240, 240), caption, QRect(left + 270, top, width, 300));
    };

    imgCla = frameBox(this, "imgCla", QRect(60, 765, 6750, 1530));
    lblClass = placedLabel(this, "lblClass", QRect(120, 795, 6600, 300));
    std::tie(imgOptPay, lblOptPay) = row("imgOptPay", "lblOptPay", 180, 1125, 6450);
    std::tie(imgOptCou, lblOptCou) = row("imgOptCou", "lblOptCou", 180, 1485, 6450);
    std::tie(imgOptRng, lblOptRng) = row("imgOptRng", "lblOptRng", 180, 1845, 6450);

    imgPres = frameBox(this, "imgPres", QRect(60, 2325, 6750, 1830));
    lblPres = placedLabel(this, "lblPres", QRect(120, 2355, 6600, 300));
    // Each level is indented by 240 twips and its caption is 240 narrower, so all the captions end
    // at the same place: 180 + 270 + 6000 and 420 + 270 + 5760 both give 6450.
    std::tie(imgChkSPa, lblChkSPa) = row("imgChkSPa", "lblChkSPa", 180, 2655, 6000);
    std::tie(imgChkSTe, lblChkSTe) = row("imgChkSTe", "lblChkSTe", 420, 2955, 5760);
    std::tie(imgChkSAp, lblChkSAp) = row("imgChkSAp", "lblChkSAp", 660, 3255, 5520);
    std::tie(imgChkSCr, lblChkSCr) = row("imgChkSCr", "lblChkSCr", 900, 3555, 5280);
    std::tie(imgChkSCo, lblChkSCo) = row("imgChkSCo", "lblChkSCo", 1140, 3855, 5040);
    // The page break per rack stands where the one per region does.
    std::tie(imgChkSRa, lblChkSRa) = row("imgChkSRa", "lblChkSRa", 420, 2955, 5760);

    imgFix = frameBox(this, "imgFix", QRect(60, 4200, 2685, 3015));
    lblColFix = placedLabel(this, "lblColFix", QRect(120, 4230, 2560, 300));
    std::tie(imgChkPay, lblChkPay) = row("imgChkPay", "lblChkPay", 180, 4560, 2200);
    std::tie(imgChkTer, lblChkTer) = row("imgChkTer", "lblChkTer", 180, 4935, 2200);
    std::tie(imgChkApp, lblChkApp) = row("imgChkApp", "lblChkApp", 180, 5310, 2200);
    std::tie(imgChkCru, lblChkCru) = row("imgChkCru", "lblChkCru", 180, 5685, 2200);
    std::tie(imgChkCou, lblChkCou) = row("imgChkCou", "lblChkCou", 180, 6060, 2200);
    std::tie(imgChkMil, lblChkMil) = row("imgChkMil", "lblChkMil", 180, 6435, 2200);
    std::tie(imgChkCnt, lblChkCnt) = row("imgChkCnt", "lblChkCnt", 180, 6810, 2200);

    imgFac = frameBox(this, "imgFac", QRect(2820, 4200, 2925, 3015));
    lblColFac = placedLabel(this, "lblColFac", QRect(2880, 4230, 2800, 300));
    std::tie(imgChkRng, lblChkRng) = row("imgChkRng", "lblChkRng", 2940, 4620, 2480);
    std::tie(imgChkPUA, lblChkPUA) = row("imgChkPUA", "lblChkPUA", 2940, 5100, 2480);
    std::tie(imgChkPUV, lblChkPUV) = row("imgChkPUV", "lblChkPUV", 2940, 5580, 2480);
    std::tie(imgChkQte, lblChkQte) = row("imgChkQte", "lblChkQte", 2940, 6060, 2480);
    std::tie(imgChkObs, lblChkObs) = row("imgChkObs", "lblChkObs", 2940, 6540, 2480);

    imgDiv = frameBox(this, "imgDiv", QRect(5820, 4200, 7515, 1515));
    lblImpDiv = placedLabel(this, "lblImpDiv", QRect(5880, 4230, 7400, 300));
    std::tie(imgOptDvD, lblOptDvD) = row("imgOptDvD", "lblOptDvD", 5940, 4590, 7100);
    std::tie(imgOptDvG, lblOptDvG) = row("imgOptDvG", "lblOptDvG", 5940, 4950, 7100);
    imgTri = frameBox(this, "imgTri", QRect(5820, 5700, 7515, 1515));
    lblTriExp = placedLabel(this, "lblTriExp", QRect(5880, 5730, 7400, 300));
    std::tie(imgOptEx1, lblOptEx1) = row("imgOptEx1", "lblOptEx1", 5940, 6090, 7100);
    std::tie(imgOptEx2, lblOptEx2) = row("imgOptEx2", "lblOptEx2", 5940, 6450, 7100);

    imgSel = frameBox(this, "imgSel", QRect(6870, 1590, 6450, 2565));
    // The list is 360 twips high against 300 for its label, so it starts 30 higher to stay centred
    // on it.
    const auto filter = [this](const char *label, const char *combo, int top) {
        QLabel *l = placedLabel(this, label, QRect(6990, top, 2500, 300), Qt::AlignRight | Qt::AlignVCenter);
        QComboBox *c = placedCombo(this, QLatin1String(combo), QRect(9540, top - 30, 3660, 360));
        return std::pair{l, c};
    };
    std::tie(lblPays, cmbPays) = filter("lblPays", "cmbPays", 1740);
    std::tie(lblTer, cmbTer) = filter("lblTer", "cmbTer", 2190);
    std::tie(lblApp, cmbApp) = filter("lblApp", "cmbApp", 2640);
    std::tie(lblCru, cmbCru) = filter("lblCru", "cmbCru", 3090);
    std::tie(lblCou, cmbCou) = filter("lblCou", "cmbCou", 3540);
    btnSelect = placedButton(this, "btnSelect", QRect(11385, 1050, 1935, 465));

    btnAnnuler = placedButton(this, "btnAnnuler", QRect(5220, 7380, 1935, 465));
    // Hidden from the start, unlike the three other buttons of the bottom row.
    btnAnnuler->hide();
    btnExport = placedButton(this, "btnExport", QRect(7290, 7380, 1935, 465));
    btnImprimer = placedButton(this, "btnImprimer", QRect(9330, 7380, 1935, 465));
    btnImprimer->setDefault(true);
    btnFermer = placedButton(this, "btnFermer", QRect(11370, 7380, 1935, 465));
    lblFormName = placedLabel(this, "lblFormName", QRect(30, 7560, 2000, 270));
    // The keyboard reaches every option the user can change; the fixed columns stay as
    // they are.
    for (Pic *p :
         {imgOptPay, imgOptCou, imgOptRng, imgChkSPa, imgChkSTe, imgChkSAp, imgChkSCr, imgChkSCo, imgChkSRa,
          imgChkRng, imgChkPUA, imgChkPUV, imgChkQte, imgChkObs, imgOptDvD, imgOptDvG, imgOptEx1, imgOptEx2})
        frame::MakeKeyboardItem(p, captions_.value(p));

    model_ = new InvTableModel(this);
    lvwMan = new QTreeView(this);
    lvwMan->setObjectName(QStringLiteral("lvwMan"));
    lvwMan->setGeometry(core::pxRect(60, 7290, 945, 315));
    lvwMan->setRootIsDecorated(false);
    lvwMan->setUniformRowHeights(true);
    lvwMan->setModel(model_);
    lvwMan->hide();
}

// Sets the starting state of the options along with their texts. It has to run before
// restoreOptions, which does not touch every state and would otherwise have its work undone here.
void FInvt01::setTexts()
{
    btnFermer->setText(shared("MMirl20090btn"));
    btnAnnuler->setText(text("FInvt010302btn"));
    btnImprimer->setText(text("FInvt010544btn"));
    btnExport->setText(core::ResString(QStringLiteral("FInvt010426btn"), QStringLiteral("&Exporter")));
    lblTitre->setText(text("FInvt011530lab"));
    lblImpDiv->setText(text("FInvt011522lab"));
    lblOptDvD->setText(blankThen("FInvt011552lab"));
    imgOptDvD->setState(frame::PicState::NotChosen);
    lblOptDvG->setText(blankThen("FInvt012700lab"));
    imgOptDvG->setState(frame::PicState::Chosen);
    lblTriExp->setText(text("FInvt012798lab"));
    lblOptEx1->setText(blankThen("FInvt012794lab"));
    imgOptEx1->setState(frame::PicState::Chosen);
    ExpOrder = QStringLiteral("1");
    lblOptEx2->setText(blankThen("FInvt012796lab"));
    imgOptEx2->setState(frame::PicState::NotChosen);
    lblTer->setText(shared("MMirl20786tit") + QStringLiteral(" :"));
    lblCou->setText(shared("MMirl20058tit") + QStringLiteral(" :"));
    lblApp->setText(shared("MMirl20060tit") + QStringLiteral(" :"));
    lblCru->setText(shared("MMirl20064tit") + QStringLiteral(" :"));
    lblPays->setText(shared("MMirl21992tit") + QStringLiteral(" :"));
    lblClass->setText(text("FInvt011532lab"));
    lblColFac->setText(text("FInvt011534lab"));
    lblColFix->setText(text("FInvt011546lab"));
    lblPres->setText(text("FInvt011536lab"));
    lblChkRng->setText(u' ' + shared("MMirl21388tit"));
    imgChkRng->setState(frame::PicState::UncheckedGrey);
    lblChkPUA->setText(blankThen("FInvt010104lab"));
    imgChkPUA->setState(frame::PicState::Unchecked);
    // The same box carries one of two captions, depending on PuvPuaMode when the window opens.
    lblChkPUV->setText(blankThen(core::PuvPuaMode == 1 ? "FInvt013048lab" : "FInvt013046lab"));
    imgChkPUV->setState(frame::PicState::Unchecked);
    lblOptPay->setText(blankThen("FInvt011537lab"));
    imgOptPay->setState(frame::PicState::Chosen);
    lblOptCou->setText(blankThen("FInvt011538lab"));
    imgOptCou->setState(frame::PicState::NotChosen);
    lblOptRng->setText(u' ' + shared("MMirl21388tit"));
    imgOptRng->setState(frame::PicState::NotChosen);
    // The fixed columns use the same shared titles as the filter's labels, with a blank in front
    // instead of a colon behind.
    const std::pair<QLabel *, const char *> fixed[] = {
        {lblChkTer, "MMirl20786tit"}, {lblChkCou, "MMirl20058tit"}, {lblChkApp, "MMirl20060tit"},
        {lblChkCru, "MMirl20064tit"}, {lblChkMil, "MMirl20070tit"}, {lblChkCnt, "MMirl20068tit"},
        {lblChkPay, "MMirl21992tit"}};
    for (const auto &[label, key] : fixed)
        label->setText(u' ' + shared(key));
    // These seven remain ticked: restoreOptions leaves them alone and eventFilter ignores left
    // presses on them.
    for (Pic *p : {imgChkPay, imgChkTer, imgChkApp, imgChkCru, imgChkCou, imgChkMil, imgChkCnt})
        p->setState(frame::PicState::Checked);
    lblChkQte->setText(blankThen("FInvt011544lab"));
    imgChkQte->setState(frame::PicState::Unchecked);
    lblChkObs->setText(blankThen("FInvt010494lab"));
    imgChkObs->setState(frame::PicState::Unchecked);
    lblChkSRa->setText(blankThen("FInvt011554lab"));
    imgChkSRa->setState(frame::PicState::CheckedGrey);
    lblChkSPa->setText(blankThen("FInvt011539lab"));
    lblChkSTe->setText(blankThen("FInvt011540lab"));
    lblChkSAp->setText(blankThen("FInvt011542lab"));
    lblChkSCr->setText(blankThen("FInvt011998lab"));
    lblChkSCo->setText(blankThen("FInvt012000lab"));
    for (Pic *p : {imgChkSPa, imgChkSTe, imgChkSAp, imgChkSCr, imgChkSCo})
        p->setState(frame::PicState::Unchecked);
    btnSelect->setText(text("FInvt011548btn"));
    setWindowTitle(text("FInvt011530lab"));
}

void FInvt01::setTips()
{
    const auto tip = [this](const QList<QWidget *> &controls, const char *key) {
        for (QWidget *w : controls)
            frame->setTip(w, text(key), {});
    };
    // With the tips switched off nothing below runs, so the buttons lose their two-part tips as
    // well.
    if (!core::InfoBullesOn) return;
    tip({imgCla, imgOptPay, imgOptCou, imgOptRng, lblOptPay, lblOptCou, lblOptRng}, "FInvt011562tip");
    tip({imgPres, imgChkSRa, lblChkSRa, imgChkSPa, lblChkSPa, imgChkSTe, lblChkSTe, imgChkSAp, lblChkSAp,
         imgChkSCr, lblChkSCr, imgChkSCo, lblChkSCo},
        "FInvt011564tip");
    tip({lblColFix, imgChkPay, lblChkPay, imgChkTer, lblChkTer, imgChkApp, lblChkApp, imgChkCru, lblChkCru,
         imgChkCou, lblChkCou, imgChkMil, lblChkMil, imgChkCnt, lblChkCnt},
        "FInvt011566tip");
    tip({imgFac, imgChkRng, lblChkRng, imgChkPUA, lblChkPUA, imgChkPUV, lblChkPUV, imgChkQte, lblChkQte,
         imgChkObs, lblChkObs},
        "FInvt011568tip");
    tip({imgDiv, imgOptDvD, lblImpDiv}, "FInvt011570tip");
    tip({imgSel, cmbTer, cmbCou, cmbApp, cmbCru}, "FInvt011574tip");
    frame->setTip(btnFermer, shared("MMirl20906tip"), text("FInvt010860ttt"));
    frame->setTip(btnExport, text("FInvt013104tip"), text("FInvt011234ttt"));
    frame->setTip(btnAnnuler, text("FInvt011576tip"), text("FInvt011414ttt"));
    frame->setTip(btnImprimer, text("FInvt011074tip"), text("FInvt013182ttt"));
    frame->setTip(btnSelect, text("FInvt011572tip"), text("FInvt011146ttt"));
}

// Replays the saved settings in an order that matters: the classification first, then the page
// breaks whose visibility depends on it, then the columns, then the limits that apply when PlanOn
// is off, and last the detail choice, which looks at whether imgOptDvD is still enabled. Several
// settings go through optionClicked or boxClicked, as a user's press would, rather than being set
// directly.
void FInvt01::restoreOptions()
{
    using S = frame::PicState;
    // All three are cleared so that optionClicked receives the saved one as not yet chosen.
    for (Pic *p : {imgOptPay, imgOptCou, imgOptRng})
        p->setState(S::NotChosen);
    const QString layout = core::SettingGet(QStringLiteral("InvCla"), QStringLiteral("0"));
    // "0" is imgOptPay and "1" is imgOptCou; anything else is taken as imgOptRng, the counterpart
    // of the "2" that SaveInvOptions writes.
    optionClicked(layout == u"0" ? imgOptPay : layout == u"1" ? imgOptCou : imgOptRng);

    const QString breaks = core::SettingGet(QStringLiteral("InvPre"), QStringLiteral("0"));
    const QList<Pic *> chain{imgChkSPa, imgChkSTe, imgChkSAp, imgChkSCr, imgChkSCo};
    // One digit stands for the deepest break ticked. The blank saved when none is ticked fails
    // this test, and the boxes then stay as they are.
    if (breaks.size() == 1 && breaks[0] >= u'0' && breaks[0] <= u'4') {
        const int deepest = breaks[0].digitValue();
        // Ticks every level down to the saved one and shows one more, unticked, for the user to go
        // on with. With "2", imgChkSPa, imgChkSTe and imgChkSAp are ticked, imgChkSCr is shown
        // unticked and imgChkSCo is hidden.
        for (int i = 0; i < chain.size(); ++i) {
            chain[i]->setState(i <= deepest ? S::Checked : S::Unchecked);
            showBox(chain[i], i <= deepest + 1);
        }
    }
    // Has to follow the loop above, which shows boxes by depth alone. With imgOptCou the first
    // level is hidden; with imgOptRng the whole chain gives way to imgChkSRa, which occupies the
    // place of imgChkSTe.
    if (imgOptCou->state() == S::Chosen) showBox(imgChkSPa, false);
    if (imgOptRng->state() == S::Chosen) {
        for (Pic *p : chain)
            showBox(p, false);
        showBox(imgChkSRa, true);
    }

    // The box is given the opposite of the saved value, because boxClicked is then called as if
    // the user had pressed it: a saved "1" starts from UncheckedGrey and a saved "0" from Checked.
    // Setting the saved state here would have it taken for the state before the press.
    imgChkRng->setState(core::SettingGet(QStringLiteral("InvRng"), QStringLiteral("0")) != u"0"
                            ? S::UncheckedGrey
                            : S::Checked);
    boxClicked(imgChkRng);
    // Chooses the plain or the grey picture according to whether the box is enabled at this point,
    // after the clicks above. With greyOn false, a disabled box is shown unticked even if the
    // setting says it was ticked.
    const auto restoreBox = [](Pic *p, bool on, bool greyOn) {
        if (p->isEnabled())
            p->setState(on ? S::Checked : S::Unchecked);
        else
            p->setState(on ? (greyOn ? S::CheckedGrey : S::UncheckedGrey) : S::UncheckedGrey);
    };
    restoreBox(imgChkPUA, core::SettingGet(QStringLiteral("InvPxU"), QStringLiteral("0")) != u"0", true);
    restoreBox(imgChkPUV, core::SettingGet(QStringLiteral("InvPxV"), QStringLiteral("0")) != u"0", true);
    // When imgOptRng is chosen and this box is disabled, a saved "1" gives UncheckedGrey.
    restoreBox(imgChkQte, core::SettingGet(QStringLiteral("InvQtO"), QStringLiteral("0")) != u"0",
               imgOptRng->state() == S::NotChosen);
    imgChkObs->setState(
        core::SettingGet(QStringLiteral("InvObs"), QStringLiteral("0")) != u"0" ? S::Checked : S::Unchecked);
    // Without PlanOn the classification by imgOptRng is not available: it is disabled, the
    // imgChkRng box keeps its tick but turns grey, and the imgOptDvD and imgOptDvG pair is
    // disabled.
    if (!core::PlanOn) {
        imgOptRng->setEnabled(false);
        lblOptRng->setEnabled(false);
        const S rack = imgChkRng->state();
        imgChkRng->setState(rack == S::Checked || rack == S::CheckedGrey ? S::CheckedGrey : S::UncheckedGrey);
        imgOptDvD->setState(imgOptDvD->state() == S::Chosen ? S::ChosenGrey : S::NotChosenGrey);
        for (QWidget *w : {static_cast<QWidget *>(imgOptDvD), static_cast<QWidget *>(lblOptDvD),
                           static_cast<QWidget *>(imgOptDvG), static_cast<QWidget *>(lblOptDvG)})
            w->setEnabled(false);
        // Cleared first, as at the top of this method, so that optionClicked gets imgOptPay
        // unchosen even when the saved classification had already chosen it. This replaces a saved
        // imgOptRng, which has just been disabled.
        imgOptPay->setState(S::NotChosen);
        optionClicked(imgOptPay);
    }
    const bool detail = core::SettingGet(QStringLiteral("InvDet"), QStringLiteral("0")) != u"0";
    // An enabled pair goes through optionClicked for the detail choice; a disabled one only has
    // its grey pictures set, so that no click is acted on.
    if (imgOptDvD->isEnabled()) {
        if (detail) {
            optionClicked(imgOptDvD);
        } else {
            imgOptDvD->setState(S::NotChosen);
            imgOptDvG->setState(S::Chosen);
        }
    } else if (detail) {
        imgOptDvD->setState(S::ChosenGrey);
    } else {
        imgOptDvD->setState(S::NotChosenGrey);
        imgOptDvG->setState(S::ChosenGrey);
    }
    // Any value other than "1" is treated as the second order.
    ExpOrder = core::SettingGet(QStringLiteral("TriExp"), QStringLiteral("1"));
    // The export order's pictures show the order in force.
    imgOptEx1->setState(ExpOrder == u"1" ? S::Chosen : S::NotChosen);
    imgOptEx2->setState(ExpOrder == u"1" ? S::NotChosen : S::Chosen);
}

// Writes the keys that restoreOptions reads, reading the choices from the pictures' states. A
// change to a key or to a value's meaning has to be made in both methods.
void FInvt01::SaveInvOptions()
{
    using S = frame::PicState;
    const auto save = [](const char *key, bool on) {
        core::SettingSave(QLatin1String(key), on ? QStringLiteral("1") : QStringLiteral("0"));
    };
    core::SettingSave(QStringLiteral("InvCla"), imgOptPay->state() == S::Chosen   ? QStringLiteral("0")
                                                : imgOptCou->state() == S::Chosen ? QStringLiteral("1")
                                                                                  : QStringLiteral("2"));
    // Only the deepest ticked level is kept, so the search goes from the deepest box to the first.
    // With imgChkSPa, imgChkSTe and imgChkSAp ticked, it stops at imgChkSAp and saves "2", from
    // which restoreOptions ticks all three again. The blank means that none is ticked.
    QString breaks = QStringLiteral(" ");
    const std::pair<Pic *, const char *> deepest[] = {
        {imgChkSCo, "4"}, {imgChkSCr, "3"}, {imgChkSAp, "2"}, {imgChkSTe, "1"}, {imgChkSPa, "0"}};
    for (const auto &[box, value] : deepest)
        if (box->state() == S::Checked) {
            breaks = QLatin1String(value);
            break;
        }
    core::SettingSave(QStringLiteral("InvPre"), breaks);
    // Counts a greyed tick as ticked, so a box that is merely disabled does not lose its setting.
    const auto ticked = [](Pic *p) { return p->state() != S::Unchecked && p->state() != S::UncheckedGrey; };
    save("InvRng", ticked(imgChkRng));
    save("InvPxU", ticked(imgChkPUA));
    save("InvPxV", ticked(imgChkPUV));
    // A box greyed unticked is saved unticked.
    save("InvQtO", ticked(imgChkQte));
    save("InvObs", ticked(imgChkObs));
    // Both the plain and the grey chosen state count, so the detail choice survives an opening in
    // which the pair was disabled.
    save("InvDet", imgOptDvD->state() == S::Chosen || imgOptDvD->state() == S::ChosenGrey);
}

// Saves the options once, however often the window is asked to close. The flag is raised before
// saving, so a failure while saving is not followed by a second attempt.
void FInvt01::closing()
{
    if (closed_) return;
    closed_ = true;
    core::Handle(kName, QStringLiteral("Form_QueryUnload"), [this] { SaveInvOptions(); });
}

// The Close button comes here directly, and Escape and the title bar's close button arrive through
// QDialog, so the options are saved whichever way the window is closed.
void FInvt01::reject()
{
    // A print in progress ends first; the window closes when it has returned.
    if (printing_) {
        cancelled_ = true;
        return;
    }
    closing();
    QDialog::reject();
}

// Gives null for a picture that was not registered by buildControls; showBox checks for it.
QLabel *FInvt01::captionOf(Pic *picture) const
{
    return captions_.value(picture);
}

// Shows or hides picture and caption together, so that no caption is left without its box.
void FInvt01::showBox(Pic *box, bool shown)
{
    box->setVisible(shown);
    if (QLabel *c = captionOf(box)) c->setVisible(shown);
}

// Sorts the presses on pictures and captions. The order of the tests counts: a disabled option
// swallows every button, a right press goes to the frame even on a fixed column, and only then are
// the fixed columns refused. Widgets absent from pictureOf_ are left to QDialog.
bool FInvt01::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::MouseButtonPress) return QDialog::eventFilter(watched, event);
    Pic *picture = pictureOf_.value(watched);
    if (!picture) return QDialog::eventFilter(watched, event);
    // A disabled option takes no press at all.
    if (!static_cast<QWidget *>(watched)->isEnabled()) return true;
    const auto *m = static_cast<QMouseEvent *>(event);
    if (m->button() == Qt::RightButton) {
        // Maps the point from the pressed widget to the window, then converts it to twips for the
        // frame.
        const QPoint at = static_cast<QWidget *>(watched)->mapTo(this, m->position().toPoint());
        frame->Im1_MouseDown(m->button(), m->modifiers(), core::twips(at.x()), core::twips(at.y()));
        return true;
    }
    // The fixed columns cannot be switched off.
    if (picture == imgChkPay || picture == imgChkTer || picture == imgChkApp || picture == imgChkCru ||
        picture == imgChkCou || picture == imgChkMil || picture == imgChkCnt)
        return true;
    // The name is that of the picture even when the caption was pressed. The "imgOpt" prefix marks
    // the exclusive options; a picture with any other name is handled as a tick box, so a new
    // option's name decides how it behaves.
    const QString name = picture->objectName();
    if (name.startsWith(u"imgOpt"))
        optionClicked(picture);
    else
        boxClicked(picture);
    return true;
}

} // namespace reports
