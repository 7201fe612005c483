/*
 * Follows the choice of a wine through six steps and shows its stored sheet at the last one. Each
 * step lets its helper update the db records, empties the grid, sets the rows and, when the next
 * list has a single entry, calls that list's step directly. The vintage step puts the sheet into
 * the program-wide db::Deg and paints it. The grid is read-only, and items stay disabled until a
 * sheet is shown.
 */
#include "windows/tasting/tasting_consultation_window.h"

#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/texts.h"
#include "data/db/reference_records.h"
#include "data/db/stock_records.h"
#include "data/db/wines.h"
#include "ui/frame/frame.h"
#include "ui/messages/error_guard.h"
#include "windows/tasting/tasting_grid.h"
#include "windows/tasting/tasting_window_parts.h"

#include <QComboBox>
#include <QPushButton>

namespace tasting {

namespace {

const QString kName = QStringLiteral("Fmirl43");

QString res(const char *key)
{
    return core::ResString(QLatin1String(key));
}

} // namespace

// The two side lists belong to the base window and are only aliased here. Form_Load fills the
// choice before connectChoice is called.
Fmirl43::Fmirl43(QWidget *parent) : ListedTastingWindow(kName, 1001, "lstCruLib", "lstCruID", parent)
{
    lstCruLib = lists().wineIds;
    lstCruID = lists().wineMarks;
    buildControls();
    Form_Load();
    loadFrame();
    setTips();
    connectChoice();
    connectPrintAndClose();
}

Fmirl43::~Fmirl43() = default;

void Fmirl43::buildControls()
{
    // The lists take the colour of tips.
    for (QComboBox *c : {cmbPays, cmbTer, cmbApp, cmbCru, cmbCou, cmbMil}) {
        QPalette p = c->palette();
        p.setColor(QPalette::Button, p.color(QPalette::ToolTipBase));
        p.setColor(QPalette::Base, p.color(QPalette::ToolTipBase));
        c->setPalette(p);
    }
    // Set before chainTabs, since the grid's tab order leaves the problems heading out when it is
    // read-only.
    grid->setReadOnly(true);
    btnImprimer = Button(this, "btnImprimer", 10410, 9900, 1800);
    btnFermer = Button(this, "btnFermer", 12300, 9900, 1800);
    lblFormName = PlainLabel(this, "lblFormName", 30, 10155, 1260, 240);
    chainTabs({btnImprimer, btnFermer});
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
        startChoice();
        clearGrid(false, false, false);
    });
}

// Only the three visibility flags change; the wording stays as the last look left it. Callers that
// keep a row pass the current flag back in.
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

// Has to follow clearGrid, which sets all three flags and would undo the rows shown here.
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
    // Set after the nested step has returned, so the focus ends on the region list even when a
    // lone region was chosen at once and the later steps moved the focus further on.
    cmbTer->setFocus();
}

void Fmirl43::cmbTer_Click()
{
    if (cmbTer->currentIndex() < 0) return;
    // Leaves the region's name in db::Terroir, where the sparkling test below and the one in
    // cmbApp_Click read it.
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
    // Fills db::App before its name is tested. A sparkling appellation shows its rows even if the
    // region alone did not.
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
    // The nuance row is hidden again, while tannin and type stay as the earlier steps set them: a
    // row shown for a sparkling appellation survives the choice of the wine.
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
    // Only the marks are emptied here; which rows show is left to ApplyColour, which starts from
    // the current look and needs db::Cru from the wine's step.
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
    // The sheet is kept in the shared record, not just in the grid, so db::Deg holds the sheet on
    // view until something replaces it.
    db::Deg = VintageChosen(lists());
    grid->clearSheet();
    grid->showStored(MarksOf(db::Deg));
}

} // namespace tasting
