#include "windows/tasting/tasting_consultation_window.h"

#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/selection.h"
#include "data/core/texts.h"
#include "data/core/twips.h"
#include "data/db/list_fillers.h"
#include "data/db/reference_records.h"
#include "data/db/stock_records.h"
#include "data/db/wines.h"
#include "ui/controls/keyboard_items.h"
#include "ui/controls/pick_list_widgets.h"
#include "ui/frame/frame.h"
#include "ui/messages/error_guard.h"
#include "windows/tasting/tasting_grid.h"
#include "windows/tasting/tasting_window_parts.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace tasting {

namespace {

const QString kName = QStringLiteral("Fmirl43");

QString res(const char *key)
{
    return core::ResString(QLatin1String(key));
}

} // namespace

Fmirl43::Fmirl43(QWidget *parent) : QDialog(parent)
{
    setObjectName(kName);
    frame = new frame::Frame(this, TastingFrameSpec(1001));
    buildControls();
    Form_Load();
    LoadFrame(frame, {lblTitre, lblSel, imgSel}, {lblPays, lblTer, lblApp, lblCru, lblCou, lblMil}, {}, *grid,
              lblFormName);
    setTips();
    connect(cmbPays, &QComboBox::activated, this, [this] { cmbPays_Click(); });
    connect(cmbTer, &QComboBox::activated, this, [this] { cmbTer_Click(); });
    connect(cmbApp, &QComboBox::activated, this, [this] { cmbApp_Click(); });
    connect(cmbCru, &QComboBox::activated, this, [this] { cmbCru_Click(); });
    connect(cmbCou, &QComboBox::activated, this, [this] { cmbCou_Click(); });
    connect(cmbMil, &QComboBox::activated, this, [this] { cmbMil_Click(); });
    connect(btnImprimer, &QPushButton::clicked, this, [this] { btnImprimer_Click(); });
    connect(btnFermer, &QPushButton::clicked, this, &QDialog::reject);
}

Fmirl43::~Fmirl43() = default;

void Fmirl43::buildControls()
{
    resize(core::pxSize(14130, 10425));
    const TitleArea title = BuildTitleArea(this);
    lblTitre = title.lblTitre;
    lblSel = title.lblSel;
    imgSel = title.imgSel;
    WineLists wine;
    const auto captions = PlaceWineLists(this, wine, "lstCruLib", "lstCruID");
    lblPays = captions[0];
    lblTer = captions[1];
    lblApp = captions[2];
    lblCru = captions[3];
    lblCou = captions[4];
    lblMil = captions[5];
    cmbPays = wine.cmbPays;
    cmbTer = wine.cmbTer;
    cmbApp = wine.cmbApp;
    cmbCru = wine.cmbCru;
    cmbCou = wine.cmbCou;
    cmbMil = wine.cmbMil;
    lstCruLib = wine.wineIds;
    lstCruID = wine.wineMarks;
    // The lists take the colour of tips.
    for (QComboBox *c : {cmbPays, cmbTer, cmbApp, cmbCru, cmbCou, cmbMil}) {
        QPalette p = c->palette();
        p.setColor(QPalette::Button, p.color(QPalette::ToolTipBase));
        p.setColor(QPalette::Base, p.color(QPalette::ToolTipBase));
        c->setPalette(p);
    }
    grid = new TastingGrid(this, frame);
    grid->setReadOnly(true);
    btnImprimer = Button(this, "btnImprimer", 10410, 9900, 1800);
    btnFermer = Button(this, "btnFermer", 12300, 9900, 1800);
    lblFormName = PlainLabel(this, "lblFormName", 30, 10155, 1260, 240);
    frame::SetTabChain(QList<QWidget *>{cmbPays, cmbTer, cmbApp, cmbCru, cmbCou, cmbMil} + grid->tabOrder() +
                       QList<QWidget *>{btnImprimer, btnFermer});
}

void Fmirl43::setTips()
{
    if (!core::InfoBullesOn) return;
    frame->setTip(btnFermer,
                  core::TTBalloonOn ? core::SharedText(QStringLiteral("MMirl20906tip"))
                                    : res("Fmirl2D0906tip"),
                  res("Fmirl430860ttt"));
    frame->setTip(btnImprimer, res("Fmirl2D2220tip"), res("Fmirl433182ttt"));
    frame->setTip(cmbPays, res("Fmirl430502tip"), res("Fmirl433200ttt"));
    frame->setTip(cmbTer, res("Fmirl430920tip"), res("Fmirl433202ttt"));
    frame->setTip(cmbApp, res("Fmirl430156tip"), res("Fmirl433204ttt"));
    frame->setTip(cmbCru, res("Fmirl430816tip"), res("Fmirl433206ttt"));
    frame->setTip(cmbCou, res("Fmirl430154tip"), res("Fmirl433208ttt"));
    frame->setTip(cmbMil, res("Fmirl430894tip"), res("Fmirl433210ttt"));
}

void Fmirl43::Form_Load()
{
    core::Handle(kName, QStringLiteral("Form_Load"), [this] {
        core::FormCode = QStringLiteral("43");
        core::ErrStep = QStringLiteral("Consultation Dégustation (Choix)");
        core::HelpCtx = 1400;
        grid->setTexts();
        btnImprimer->setText(res("Fmirl2D0544btn"));
        btnFermer->setText(core::SharedText(QStringLiteral("MMirl20090btn")));
        setWindowTitle(TastingCaption());
        db_widgets::fillList(cmbPays, db::FillPays());
        cmbPays->setCurrentIndex(-1);
        for (QComboBox *c : {cmbTer, cmbCou, cmbApp, cmbMil})
            c->clear();
        core::ClearCurrIds();
        clearGrid(false, false, false);
    });
}

WineLists Fmirl43::lists() const
{
    return {cmbPays, cmbTer, cmbApp, cmbCru, cmbCou, cmbMil, lstCruLib, lstCruID};
}

void Fmirl43::clearGrid(bool nuance, bool tannin, bool type)
{
    // Every item, 55 included: nothing of a wine shown before stays marked.
    grid->clearSheet();
    GridLook look = grid->look();
    look.nuanceShown = nuance;
    look.tanninShown = tannin;
    look.typeShown = type;
    grid->setLook(look);
}

void Fmirl43::showSparkling()
{
    GridLook look = grid->look();
    ShowSparkling(look);
    grid->setLook(look);
}

void Fmirl43::cmbPays_Click()
{
    if (cmbPays->currentIndex() < 0) return;
    CountryChosen(lists());
    clearGrid(false, false, false);
    if (ChooseAlone(cmbTer)) cmbTer_Click();
    cmbTer->setFocus();
}

void Fmirl43::cmbTer_Click()
{
    if (cmbTer->currentIndex() < 0) return;
    RegionChosen(lists());
    clearGrid(false, false, false);
    if (SparklingRegion(db::Terroir.TerLib.str())) showSparkling();
    if (ChooseAlone(cmbApp)) cmbApp_Click();
    cmbApp->setFocus();
}

void Fmirl43::cmbApp_Click()
{
    if (cmbApp->currentIndex() < 0) return;
    // The type row stays as the region left it.
    clearGrid(false, false, grid->look().typeShown);
    AppellationChosen(lists());
    if (SparklingAppellation(db::App.AppLib.str(), db::Terroir.TerLib.str())) showSparkling();
    if (ChooseAlone(cmbCru)) cmbCru_Click();
    cmbCru->setFocus();
}

void Fmirl43::cmbCru_Click()
{
    const int at = cmbCru->currentIndex();
    if (at < 0) return;
    const bool sparkling = WineChosen(lists(), at);
    clearGrid(false, grid->look().tanninShown, grid->look().typeShown);
    if (sparkling) showSparkling();
    if (ChooseAlone(cmbCou))
        cmbCou_Click();
    else
        cmbCou->setFocus();
}

void Fmirl43::cmbCou_Click()
{
    const QString label = ColourChosen(lists());
    grid->clearSheet();
    GridLook look = grid->look();
    ApplyColour(look, ClassOfColour(label), db::Cru.Eff_Chk);
    grid->setLook(look);
    if (ChooseAlone(cmbMil)) cmbMil_Click();
    cmbMil->setFocus();
}

void Fmirl43::cmbMil_Click()
{
    if (cmbMil->currentIndex() < 0) return;
    db::Deg = VintageChosen(lists());
    grid->clearSheet();
    grid->showStored(MarksOf(db::Deg));
}

SheetModel Fmirl43::sheetModel() const
{
    return ListedSheet(kName, lblTitre, lblSel, {lblPays, lblTer, lblApp, lblCru, lblCou, lblMil}, lists(),
                       *grid);
}

void Fmirl43::btnImprimer_Click()
{
    core::Handle(kName, QStringLiteral("btnImprimer_Click"), [this] { PrintSheet(sheetModel()); });
}

} // namespace tasting
