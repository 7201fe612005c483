/*
 * Runs the window that pairs wines with dishes, either as an editor or as a consultation. Choosing
 * an entry looks its text up into the shared db records and fills the next list; the vintage ends
 * the wine chain and the dish ends the dish chain. Those two last steps load TabMets and TabVins,
 * which the Col and Lig methods show in the one list that ModeListe describes. A click in that
 * list goes the opposite way: it reads the row and replays the handlers, with ClicListe set so
 * that they do not rebuild the list themselves. Handlers rely on records left by earlier ones, so
 * they must run in chain order.
 */
#include "windows/pairing/pairing_window.h"

#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/messages.h"
#include "data/core/selection.h"
#include "data/core/texts.h"
#include "data/db/colours.h"
#include "data/db/dishes.h"
#include "data/db/geography.h"
#include "data/db/language_labels.h"
#include "data/db/list_fillers.h"
#include "data/db/reference_records.h"
#include "data/db/stock_records.h"
#include "data/db/titles.h"
#include "data/db/vintages.h"
#include "data/db/wines.h"
#include "ui/controls/pick_list_widgets.h"
#include "ui/frame/frame.h"
#include "ui/messages/error_guard.h"
#include "ui/messages/message_box.h"
#include "ui/messages/save_guard.h"
#include "windows/pairing/pairing_parts.h"
#include "windows/table/window_table.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <functional>
#include <optional>

namespace pairing {

namespace {

// The pairing list: a click anywhere in it (on a row or not), with any button but the right
// one, is handed on once the list has selected what was clicked; the editor takes the press,
// the consultation the release.
class PairingList : public QTreeWidget
{
public:
    PairingList(QWidget *parent, bool onRelease) : QTreeWidget(parent), onRelease_(onRelease) {}
    std::function<void()> clicked;

protected:
    void mousePressEvent(QMouseEvent *e) override
    {
        // The base class goes first: it makes the clicked row current, and lvwMV_Click reads
        // currentItem. The callback may also delete the rows, so nothing may use them after it.
        QTreeWidget::mousePressEvent(e);
        if (!onRelease_ && e->button() != Qt::RightButton && clicked) clicked();
    }
    void mouseReleaseEvent(QMouseEvent *e) override
    {
        QTreeWidget::mouseReleaseEvent(e);
        if (onRelease_ && e->button() != Qt::RightButton && clicked) clicked();
    }

private:
    bool onRelease_;
};

// There are 1440 twips to the inch, so at 96 pixels per inch a pixel is 15 twips. The column
// widths are reckoned in twips and turned back into pixels by pixelsOf, which drops the remainder:
// 1880 twips give 125 pixels.
int twipsOf(int pixels)
{
    return pixels * 15;
}
int pixelsOf(int twips)
{
    return twips / 15;
}

// Texts shared with other windows sit under a common prefix: "0058tit" is looked up as
// "MMirl20058tit". PairingWindow::text does the same with the window's own name.
QString shared(const char *key)
{
    return core::ResString(QStringLiteral("MMirl2") + QLatin1String(key));
}

} // namespace

// The consultation flag decides the window's name, and the name in turn prefixes its text keys and
// labels its error handling. The flag also decides which buttons exist, so every use of btnAjout
// and btnSupp needs a null test or a test of the flag.
PairingWindow::PairingWindow(QWidget *parent, bool consultation)
    : QDialog(parent), consultation_(consultation),
      name_(consultation ? QStringLiteral("FAMV06") : QStringLiteral("FAMV04"))
{
    setObjectName(name_);
    frame = new frame::Frame(this, fullFrame(12135, 6135));
    buildControls();
    setTexts();
    core::HelpCtx = 1203;
    for (QPushButton *b : {btnAjout, btnSupp, btnRecette, btnMetsVin, btnVinsMet, btnReinit}) {
        if (b) b->setEnabled(false);
    }
    // activated fires only when the user picks an entry, not on setCurrentIndex. The code can
    // therefore fill and reset lists without starting a handler, and calls the handler directly
    // when it wants one.
    connect(cmbPays, &QComboBox::activated, this, [this] { cmbPays_Click(); });
    connect(cmbTer, &QComboBox::activated, this, [this] { cmbTer_Click(); });
    connect(cmbApp, &QComboBox::activated, this, [this] { cmbApp_Click(); });
    connect(cmbCru, &QComboBox::activated, this, [this] { cmbCru_Click(); });
    connect(cmbCou, &QComboBox::activated, this, [this] { cmbCou_Click(); });
    connect(cmbMil, &QComboBox::activated, this, [this] { cmbMil_Click(); });
    connect(cmbTMt, &QComboBox::activated, this, [this] { cmbTMt_Click(); });
    connect(cmbMets, &QComboBox::activated, this, [this] { cmbMets_Click(); });
    if (btnAjout) connect(btnAjout, &QPushButton::clicked, this, [this] { btnAjout_Click(); });
    if (btnSupp) connect(btnSupp, &QPushButton::clicked, this, [this] { btnSupp_Click(); });
    connect(btnMetsVin, &QPushButton::clicked, this, [this] { btnMetsVin_Click(); });
    connect(btnVinsMet, &QPushButton::clicked, this, [this] { btnVinsMet_Click(); });
    connect(btnRecette, &QPushButton::clicked, this, [this] { btnRecette_Click(); });
    connect(btnReinit, &QPushButton::clicked, this, [this] { btnReinit_Click(); });
    connect(btnFermer, &QPushButton::clicked, this, &QDialog::reject);
    // The cast holds because buildControls creates lvwMV as a PairingList; the header knows it
    // only as a QTreeWidget, since the class is local to this code.
    static_cast<PairingList *>(lvwMV)->clicked = [this] { lvwMV_Click(); };
    frame->setTitleLists({lblCou, lblApp, lblCru, lblMill, lblTMets, lblMets, lblArt, lblTitCru, lblArtCru,
                          lblQt, lblQte, lblTerroir, lblPays, lblFormName});
    frame->forwardMouseFrom({lblApp, lblArt, lblCou, lblCru, lblMets, lblMill, lblPays, lblQt, lblTerroir,
                             lblTit, lblTitre, lblTMets});
    frame->load();
    core::Handle(name_, QStringLiteral("Form_Load"), [this] {
        db_widgets::fillList(cmbPays, db::FillPays());
        cmbPays->setCurrentIndex(-1);
        if (consultation_)
            cmbTMt->addItems(PairedTypes(db::Client.Cli_Id));
        else
            db_widgets::fillList(cmbTMt, db::FillTypMet());
        cmbTMt->setCurrentIndex(-1);
        // This comes last because the cascade can run from the country through to cmbMil_Click,
        // which selects in cmbTMt. The dish types must be in their list by then.
        if (consultation_) chooseAlone(cmbPays);
    });
}

QString PairingWindow::text(const char *key) const
{
    // In the editor "1466tit" becomes the key "FAMV041466tit"; in the consultation the same call
    // asks for "FAMV061466tit". A text used by both windows thus needs an entry under each name.
    return core::ResString(name_ + QLatin1String(key));
}

void PairingWindow::buildControls()
{
    cmbPays = pickList(this, "cmbPays");
    cmbTer = pickList(this, "cmbTer");
    cmbApp = pickList(this, "cmbApp");
    cmbCru = pickList(this, "cmbCru");
    cmbCou = pickList(this, "cmbCou");
    cmbMil = pickList(this, "cmbMil");
    cmbTMt = pickList(this, "cmbTMt");
    cmbMets = pickList(this, "cmbMets");
    lblPays = plainLabel(this, "lblPays");
    lblTerroir = plainLabel(this, "lblTerroir");
    lblApp = plainLabel(this, "lblApp");
    lblCru = plainLabel(this, "lblCru");
    lblCou = plainLabel(this, "lblCou");
    lblMill = plainLabel(this, "lblMill");
    lblTit = plainLabel(this, "lblTit");
    lblArt = plainLabel(this, "lblArt");
    lblQt = plainLabel(this, "lblQt");
    lblTMets = plainLabel(this, "lblTMets");
    lblMets = plainLabel(this, "lblMets");
    lblTitre = plainLabel(this, "lblTitre");
    lblTitCru = plainLabel(this, "lblTitCru");
    lblArtCru = plainLabel(this, "lblArtCru");
    lblQte = plainLabel(this, "lblQte");
    lblFormName = plainLabel(this, "lblFormName");
    styleTitle(lblTitre);
    // In the consultation both pointers keep the null from their declaration.
    if (!consultation_) {
        btnAjout = plainButton(this, "btnAjout");
        btnSupp = plainButton(this, "btnSupp");
    }
    btnMetsVin = plainButton(this, "btnMetsVin");
    btnVinsMet = plainButton(this, "btnVinsMet");
    btnRecette = plainButton(this, "btnRecette");
    btnReinit = plainButton(this, "btnReinit");
    btnFermer = plainButton(this, "btnFermer");
    // The second argument makes the consultation react to the release of the mouse button and the
    // editor to the press.
    lvwMV = new PairingList(this, consultation_);
    lvwMV->setObjectName(QStringLiteral("lvwMV"));
    lvwMV->setRootIsDecorated(false);
    lvwMV->setAllColumnsShowFocus(true);
    lvwMV->setHeaderHidden(false);
    lvwMV->setColumnCount(0);
    QFont listFont(QStringLiteral("Tahoma"), consultation_ ? 8 : 10);
    listFont.setBold(true);
    lvwMV->setFont(listFont);

    auto *wine = new QGridLayout;
    const QList<std::pair<QLabel *, QWidget *>> rows = {{lblPays, cmbPays}, {lblTerroir, cmbTer},
                                                        {lblApp, cmbApp},   {lblCru, cmbCru},
                                                        {lblCou, cmbCou},   {lblMill, cmbMil}};
    // The six pairs take grid rows 0 to 5, so the three lines added after the loop start at row 6.
    // Another pair here would mean moving those down.
    for (int i = 0; i < rows.size(); ++i) {
        wine->addWidget(rows[i].first, i, 0);
        wine->addWidget(rows[i].second, i, 1);
    }
    wine->addWidget(lblTit, 6, 0);
    wine->addWidget(lblTitCru, 6, 1);
    wine->addWidget(lblArt, 7, 0);
    wine->addWidget(lblArtCru, 7, 1);
    wine->addWidget(lblQt, 8, 0);
    wine->addWidget(lblQte, 8, 1);
    wine->setColumnStretch(1, 1);
    auto *dish = new QGridLayout;
    dish->addWidget(lblTMets, 0, 0);
    dish->addWidget(cmbTMt, 0, 1);
    dish->addWidget(lblMets, 1, 0);
    dish->addWidget(cmbMets, 1, 1);
    dish->setColumnStretch(1, 1);
    auto *side = new QVBoxLayout;
    side->addLayout(dish);
    side->addWidget(lvwMV, 1);
    auto *middle = new QHBoxLayout;
    middle->addLayout(wine, 2);
    middle->addLayout(side, 3);
    auto *all = new QVBoxLayout(this);
    all->addWidget(lblTitre);
    all->addLayout(middle, 1);
    all->addLayout(buttonRow(lblFormName,
                             {btnAjout, btnSupp, btnVinsMet, btnMetsVin, btnRecette, btnReinit, btnFermer}));
}

void PairingWindow::setTexts()
{
    setWindowTitle(windowCaption());
    lblCou->setText(shared("0058tit") + QStringLiteral(" :"));
    lblApp->setText(shared("0060tit"));
    lblCru->setText(shared("0064tit"));
    lblMill->setText(shared("0070tit") + QStringLiteral(" :"));
    lblTit->setText(shared("0062tit"));
    lblArt->setText(shared("0066tit"));
    lblQt->setText(shared("0072lab") + QStringLiteral(" :"));
    lblTerroir->setText(shared("0786tit"));
    lblPays->setText(shared("1992tit"));
    lblMets->setText(shared("1410tit"));
    btnFermer->setText(shared("0090btn"));
    lblTMets->setText(text("1408lab") + QStringLiteral(" :"));
    lblTitre->setText(consultation_ ? text("1592tit") : text("1466tit"));
    btnRecette->setText(text("1468btn"));
    btnVinsMet->setText(text("1472btn"));
    btnMetsVin->setText(text("1474btn"));
    btnReinit->setText(text("0256btn"));
    if (btnAjout) btnAjout->setText(text("1470btn"));
    if (btnSupp) btnSupp->setText(text("0548btn"));
    // Everything after this is tooltips. A caption set below this line would be missing when tips
    // are turned off.
    if (!core::InfoBullesOn) return;
    lvwMV->setToolTip(text("1506tip"));
    frame->setTip(btnFermer, shared("0906tip"), text("0860ttt"));
    // Adding and removing speak for themselves without a balloon.
    if (btnSupp && core::TTBalloonOn) frame->setTip(btnSupp, text("1504tip"), text("3172ttt"));
    if (btnAjout && core::TTBalloonOn) frame->setTip(btnAjout, text("1502tip"), text("3510ttt"));
    const QList<std::tuple<QWidget *, const char *, const char *>> tips = {
        {btnReinit, "1500tip", "3334ttt"},  {btnMetsVin, "1498tip", "3500ttt"},
        {btnVinsMet, "1496tip", "3502ttt"}, {btnRecette, "1494tip", "3504ttt"},
        {cmbPays, "0502tip", "3410ttt"},    {cmbTer, "0920tip", "3412ttt"},
        {cmbCou, "0154tip", "3414ttt"},     {cmbApp, "0156tip", "3416ttt"},
        {cmbCru, "0816tip", "3418ttt"},     {cmbMil, "0894tip", "3420ttt"},
        {cmbMets, "1492tip", "3506ttt"},    {cmbTMt, "1402tip", "3508ttt"}};
    for (const auto &[control, tip, title] : tips)
        frame->setTip(control, text(tip), text(title));
}

// The handler is called directly because setting the index does not start it. In the consultation
// the handlers call this again for the next list, so one call can carry a choice through several
// lists. A list with no entry or with two or more is left as it is and the result is false, which
// tells the caller to set the focus itself.
bool PairingWindow::chooseAlone(QComboBox *list)
{
    if (list->count() != 1) return false;
    list->setCurrentIndex(0);
    if (list == cmbPays) cmbPays_Click();
    if (list == cmbTer) cmbTer_Click();
    if (list == cmbApp) cmbApp_Click();
    if (list == cmbCru) cmbCru_Click();
    if (list == cmbCou) cmbCou_Click();
    if (list == cmbMil) cmbMil_Click();
    if (list == cmbTMt) cmbTMt_Click();
    if (list == cmbMets) cmbMets_Click();
    return true;
}

// ---- the wine -----------------------------------------------------------------------------

void PairingWindow::cmbPays_Click()
{
    if (cmbPays->currentIndex() < 0) return;
    // Everything below the country in the chain is emptied first, since those entries belonged to
    // the previous country.
    for (QComboBox *c : {cmbTer, cmbCou, cmbApp, cmbCru, cmbMil})
        c->clear();
    db::Pays.PayLib = cmbPays->currentText();
    db::PaysFindLib(db::Pays);
    // The fill takes no argument, so the chosen country has to be in the shared records before it
    // is called. The later steps of the chain follow the same order: look up, then fill.
    db_widgets::fillList(cmbTer, db::FillTerroirOfPay());
    cmbTer->setCurrentIndex(-1);
    core::CurPay = db::Pays.Pay_Id;
    core::CurTer = core::CurCat = core::CurApp = core::CurCru = core::CurMil = 0;
    btnReinit->setEnabled(true);
    // When the next list was chosen automatically, its handler has already moved the focus further
    // on; going on to the next line would pull it back.
    if (consultation_ && chooseAlone(cmbTer)) return;
    cmbTer->setFocus();
}

void PairingWindow::cmbTer_Click()
{
    if (cmbTer->currentIndex() < 0) return;
    for (QComboBox *c : {cmbCou, cmbApp, cmbCru, cmbMil})
        c->clear();
    db::Terroir.TerLib = cmbTer->currentText();
    // The lookup gets the country's id along with the name, so the country must have been resolved
    // first.
    db::Terroir.Pay_Id = db::Pays.Pay_Id;
    db::TerroirFindLibPay(db::Terroir);
    db_widgets::fillList(cmbApp, db::FillAppOfTer());
    cmbApp->setCurrentIndex(-1);
    core::CurTer = db::Terroir.Ter_Id;
    core::CurCat = core::CurApp = core::CurCru = core::CurMil = 0;
    if (consultation_ && chooseAlone(cmbApp)) return;
    cmbApp->setFocus();
}

void PairingWindow::cmbApp_Click()
{
    if (cmbApp->currentIndex() < 0) return;
    db::App.AppLib = cmbApp->currentText();
    // CurTer is the value cmbTer_Click left behind, so that handler must have run for the region
    // now selected. When a list row is applied, lvwMV_Click replays the region before the
    // appellation for this reason.
    db::App.Ter_Id = core::CurTer;
    db::AppFindLibTer(db::App);
    core::CurApp = db::App.App_Id;
    cmbCru->clear();
    // The consultation offers just the wines returned for this appellation and owner, while the
    // editor fills the list from the shared records.
    if (consultation_)
        cmbCru->addItems(StockedWinesOfApp(db::App.App_Id, db::Client.Cli_Id));
    else
        db_widgets::fillList(cmbCru, db::FillCruOfAppTer());
    cmbCru->setCurrentIndex(-1);
    if (consultation_ && chooseAlone(cmbCru)) return;
    cmbCru->setFocus();
}

void PairingWindow::cmbCru_Click()
{
    if (cmbCru->currentIndex() < 0) return;
    db::Cru.CruLib = cmbCru->currentText();
    db::Cru.App_Id = db::App.App_Id;
    db::CruFindLibApp(db::Cru);
    db::Art.Art_Id = db::Cru.Art_Id;
    db::ArtFindId(db::Art);
    // A lone "." is the stored form of no article, shown here as an empty label; the title below
    // is treated alike.
    lblArtCru->setText(db::Art.ArtLib.trimmed() == QLatin1String(".") ? QString() : db::Art.ArtLib.trimmed());
    db::Titre.Tit_Id = db::Cru.Tit_Id;
    db::TitreFindId(db::Titre);
    lblTitCru->setText(db::Titre.TitLib.trimmed() == QLatin1String(".") ? QString()
                                                                        : db::Titre.TitLib.trimmed());
    core::CurCru = db::Cru.Cru_Id;
    core::CurTit = db::Cru.Tit_Id;
    cmbCou->clear();
    db_widgets::fillList(cmbCou, db::FillCategOfCli());
    cmbCou->setCurrentIndex(-1);
    cmbMil->clear();
    db_widgets::fillList(cmbMil, db::FillMillOfCruCli());
    // The first entry stands for the wine without a particular vintage.
    cmbMil->insertItem(0, text("1476lst"));
    cmbMil->setCurrentIndex(-1);
    // Unlike the earlier steps, a single colour is chosen automatically in the editor too. The
    // focus then goes to the vintage, as the colour needs no decision.
    if (chooseAlone(cmbCou)) {
        cmbMil->setFocus();
        return;
    }
    cmbCou->setFocus();
}

void PairingWindow::cmbCou_Click()
{
    if (cmbCou->currentIndex() < 0) {
        // With no colour selected the editor still lets the user go on to the vintage.
        if (!consultation_) cmbMil->setFocus();
        return;
    }
    db::CatLibLang = cmbCou->currentText();
    db::CategFindLib(db::Categ);
    core::CurCat = db::Categ.Cat_Id;
    // cmbMil carries the extra first entry, so it has exactly one entry only when the wine lists
    // no vintage. In that case the entry without a vintage is chosen.
    if (consultation_ && chooseAlone(cmbMil)) {
        cmbTMt->setFocus();
        return;
    }
    cmbMil->setFocus();
}

void PairingWindow::AffQte()
{
    // Reads the shared wine, vintage and owner, so it must be called after db::Mill has been set
    // for the new choice.
    lblQte->setText(QString::number(StockQuantity(db::Cru.Cru_Id, db::Mill.Mil_Id, db::Client.Cli_Id)));
}

// Ends the wine chain: it settles the vintage, shows the stock, loads the dishes paired with the
// wine and marks the wine as chosen. Called by the user's choice it also shows those dishes;
// called while a list row is being applied it stops before touching the list.
void PairingWindow::cmbMil_Click()
{
    if (cmbMil->currentIndex() < 0) return;
    db::Mill.MilLib = cmbMil->currentIndex() == 0 ? QString() : cmbMil->currentText();
    // Entry 0 is the one inserted by cmbCru_Click and has no record to look up. Resetting the
    // whole row also clears the id left by a previously chosen vintage, which would otherwise end
    // up in the quantity, the dishes and the pairing.
    if (cmbMil->currentIndex() == 0)
        db::Mill = db::MillRow{};
    else
        db::MillFindLib(db::Mill);
    AffQte();
    TabMets = DishesOfWine(db::Cru.Cru_Id, db::Mill.Mil_Id, db::Client.Cli_Id, consultation_);
    // Whether the pair already exists can be told only once a dish is chosen too. If the dish's id
    // is among the dishes of this wine, Remove is enabled and Add disabled, else the reverse.
    if (!consultation_ && MetChoisi) {
        const bool paired =
            TabMets.end() != std::find_if(TabMets.begin(), TabMets.end(),
                                          [](const DishOfWine &d) { return d.dishId == db::Met.Met_Id; });
        showPaired(paired);
    }
    // lvwMV_Click is at work and sees to the list itself once its replay is done.
    if (ClicListe) {
        VinChoisi = true;
        EtatBoutons();
        return;
    }
    // Columns come before rows: ColMets empties the list and sets ModeListe, which EtatBoutons
    // reads further down.
    ColMets();
    LigMets();
    if (consultation_) {
        // The window clicks the first row of its own list.
        ClicListe = true;
        // LigMets has made the first row current, so this applies the wine's first dish to the
        // dish lists. It also sets ClicListe back to false. With no dishes it does nothing more
        // than that.
        lvwMV_Click();
        btnMetsVin_Click();
        // The click above may have called EtatBoutons while VinChoisi was still false, which
        // leaves both switch buttons off. The flag is therefore set and the buttons worked out
        // again.
        VinChoisi = true;
        EtatBoutons();
        if (chooseAlone(cmbTMt))
            cmbMets->setFocus();
        else
            cmbTMt->setFocus();
        return;
    }
    VinChoisi = true;
    EtatBoutons();
    cmbTMt->setFocus();
}

// ---- the dish -----------------------------------------------------------------------------

void PairingWindow::cmbTMt_Click()
{
    if (cmbTMt->currentIndex() < 0) return;
    btnReinit->setEnabled(true);
    db::TypMet.TMtLib = cmbTMt->currentText();
    db::TypMetFindLib(db::TypMet);
    cmbMets->clear();
    // Set before the fill, which takes no argument, and still in db::Met when cmbMets_Click looks
    // the dish up by name.
    db::Met.TMt_Id = db::TypMet.TMt_Id;
    if (consultation_)
        cmbMets->addItems(DishesOfType(db::TypMet.TMt_Id));
    else
        db_widgets::fillList(cmbMets, db::FillMetOfTMt());
    cmbMets->setCurrentIndex(-1);
    if (consultation_) chooseAlone(cmbMets);
    cmbMets->setFocus();
}

// Ends the dish chain, as cmbMil_Click ends the wine chain: it looks the dish up, loads the wines
// paired with it and marks the dish as chosen. The list is emptied in every case, so when a row is
// being applied lvwMV_Click has to fill it again.
void PairingWindow::cmbMets_Click()
{
    if (cmbMets->currentIndex() < 0) return;
    db::Met.MetLib = cmbMets->currentText();
    db::MetFindLib(db::Met);
    btnRecette->setEnabled(HasRecipe(db::Met.Met_Id));
    lvwMV->clear();
    lvwMV->setColumnCount(0);
    TabVins = WinesOfDish(db::Met.Met_Id, db::Client.Cli_Id);
    if (!consultation_ && VinChoisi) {
        const db::CruMetRow key = chosenPairing();
        const bool paired =
            TabVins.end() != std::find_if(TabVins.begin(), TabVins.end(), [&key](const WineOfDish &w) {
                // A choice without a vintage has id 0, while the rows of TabVins are matched with
                // 1 for it. Wine 12 without a vintage so matches a row with wineId 12 and
                // vintageId 1; with vintage 7 it matches only vintageId 7.
                return w.wineId == key.Cru_Id && w.vintageId == (key.Mil_Id == 0 ? 1 : key.Mil_Id);
            });
        showPaired(paired);
    }
    if (ClicListe) {
        MetChoisi = true;
        EtatBoutons();
        return;
    }
    ColVins();
    LigVins();
    MetChoisi = true;
    EtatBoutons();
}

// ---- adding and removing ------------------------------------------------------------------

db::CruMetRow PairingWindow::chosenPairing() const
{
    db::CruMetRow p;
    p.Pay_Id = db::Pays.Pay_Id;
    p.Ter_Id = db::Terroir.Ter_Id;
    p.Cat_Id = db::Categ.Cat_Id;
    p.App_Id = db::App.App_Id;
    p.Cru_Id = db::Cru.Cru_Id;
    p.Mil_Id = db::Mill.Mil_Id;
    p.Met_Id = db::Met.Met_Id;
    // The dish's own type: the record takes the type chosen in the list, which may be another
    // one since the dish was chosen.
    p.TMt_Id = TypeOfDish(db::Met.Met_Id);
    p.Cli_Id = db::Client.Cli_Id;
    return p;
}

void PairingWindow::btnAjout_Click()
{
    core::MsgTitle.clear();
    if (!VinChoisi || !MetChoisi) return;
    db::CruMetRow pairing = chosenPairing();
    bool added = false;
    // Two results are kept apart here. A false from HandleSave ends the handler with nothing
    // changed on screen, while added tells whether AddPairing made the pairing; when it did not,
    // the message below is shown.
    if (!core::HandleSave(name_, QStringLiteral("btnAjout_Click"), [&] { added = AddPairing(pairing); }))
        return;
    if (!added) {
        core::MsgTitle = text("1466mes");
        core::ShowMsg(QStringLiteral("\r\n") + text("1482mes"));
        return;
    }
    db::CruMet = pairing;
    showChange();
}

// Exactly one of the two buttons is enabled afterwards. Both are used without a null test, so this
// may be called in the editor only.
void PairingWindow::showPaired(bool paired)
{
    btnAjout->setEnabled(!paired);
    btnSupp->setEnabled(paired);
}

void PairingWindow::showChange()
{
    // Both lists read again, the list shown before kept.
    const int mode = ModeListe;
    cmbMil_Click();
    cmbMets_Click();
    if (mode == 1) {
        ColMets();
        LigMets();
    } else {
        ColVins();
        LigVins();
    }
}

void PairingWindow::btnSupp_Click()
{
    core::MsgTitle.clear();
    // The list has to have its counterpart selected: a dish when the dishes of the wine are
    // listed, a vintage when the wines are.
    if ((ModeListe == 1 ? cmbMets : cmbMil)->currentIndex() < 0) return;
    if (!VinChoisi || !MetChoisi) return;
    // Exactly the pairing of the chosen wine, vintage and dish, the current owner's.
    const db::CruMetRow pairing = chosenPairing();
    if (!core::HandleSave(name_, QStringLiteral("btnSupp_Click"), [&pairing] { RemovePairing(pairing); }))
        return;
    showChange();
    // The reset must come after showChange, whose handlers set VinChoisi and MetChoisi again and
    // enable buttons.
    btnReinit_Click();
}

// ---- the list -----------------------------------------------------------------------------

void PairingWindow::btnMetsVin_Click()
{
    ColMets();
    LigMets();
    btnMetsVin->setEnabled(false);
    if (consultation_) {
        btnVinsMet->setEnabled(true);
        return;
    }
    // Without a dish type there is no dish whose wines could be listed, so the editor leaves the
    // other button as it is.
    if (cmbTMt->currentIndex() < 0) return;
    btnVinsMet->setEnabled(true);
    btnVinsMet->setFocus();
}

// Shows TabVins as last loaded by cmbMets_Click, without reading the data again, then offers the
// way back to the dishes.
void PairingWindow::btnVinsMet_Click()
{
    ColVins();
    LigVins();
    btnVinsMet->setEnabled(false);
    btnMetsVin->setEnabled(true);
    if (!consultation_) btnMetsVin->setFocus();
}

void PairingWindow::setColumns(const QStringList &headers, const QList<int> &widths)
{
    lvwMV->clear();
    QFont f = lvwMV->font();
    f.setBold(false);
    lvwMV->setFont(f);
    // The last column, hidden, holds the id that a click reads back.
    lvwMV->setColumnCount(int(headers.size()) + 1);
    lvwMV->setHeaderLabels(headers + QStringList{QStringLiteral("Id")});
    for (int i = 0; i < widths.size(); ++i)
        lvwMV->setColumnWidth(i, pixelsOf(widths[i]));
    lvwMV->setColumnHidden(int(headers.size()), true);
}

// A list narrower than 4 pixels (60 twips) is left alone and ModeListe keeps its value; LigMets
// makes the same test, so rows are not added without their columns. At 400 pixels, w is 6000 and
// w1 is 1880, the second column gets 3760, and the widths come to 125 and 250 pixels. The 360
// twips held back leave 24 pixels free.
void PairingWindow::ColMets()
{
    const int w = twipsOf(lvwMV->width());
    if (w < 60) return;
    const int w1 = w / 3 - 120;
    setColumns({shared("1412tit"), shared("1410tit")}, {w1, w - w1 - 360});
    ModeListe = 1;
}

void PairingWindow::ColVins()
{
    const int w = twipsOf(lvwMV->width());
    if (w < 60) return;
    // The unit is a hundredth of the width less 240 twips, and the four factors add up to 100 in
    // both windows. At 400 pixels u is 57, so the first column gets 912 twips, or 60 pixels.
    const int u = (w - 240) / 100;
    setColumns({shared("0058tit"), shared("0060tit"), shared("0064tit"), text("0886tit")},
               {16 * u, 20 * u, (consultation_ ? 54 : 52) * u, (consultation_ ? 10 : 12) * u});
    ModeListe = 2;
}

void PairingWindow::LigMets()
{
    if (twipsOf(lvwMV->width()) < 60) return;
    for (const DishOfWine &d : TabMets)
        new QTreeWidgetItem(lvwMV, {QStringLiteral("  ") + d.type, d.dish, QString::number(d.dishId)});
    if (lvwMV->topLevelItemCount() > 0) lvwMV->setCurrentItem(lvwMV->topLevelItem(0));
}

void PairingWindow::LigVins()
{
    if (twipsOf(lvwMV->width()) < 60) return;
    // The loop variable is a reference, so clearing the "." changes TabVins itself and the vintage
    // stays empty when the list is shown again.
    for (WineOfDish &w : TabVins) {
        // The editor shows a vintage "." as none.
        if (!consultation_ && w.vintage == QLatin1String(".")) w.vintage.clear();
        new QTreeWidgetItem(lvwMV, {QStringLiteral("  ") + w.colour, w.appellation, w.wine, w.vintage,
                                    QString::number(w.wineId)});
    }
    if (lvwMV->topLevelItemCount() > 0) lvwMV->setCurrentItem(lvwMV->topLevelItem(0));
}

// Both buttons start off, then at most the one leading to the other list is enabled: btnVinsMet
// while dishes are shown, btnMetsVin while wines are. ModeListe and the two flags must be up to
// date before the call.
void PairingWindow::EtatBoutons()
{
    btnMetsVin->setEnabled(false);
    btnVinsMet->setEnabled(false);
    if (!VinChoisi || !MetChoisi) return;
    if (ModeListe == 1) btnVinsMet->setEnabled(true);
    if (ModeListe == 2) btnMetsVin->setEnabled(true);
}

// Carries the current row back into the lists at the top by replaying their handlers in chain
// order. ClicListe is true for the whole of the replay, so cmbMil_Click and cmbMets_Click do not
// rebuild the list under it, and goes back to false at the end.
void PairingWindow::lvwMV_Click()
{
    ClicListe = true;
    const QTreeWidgetItem *row = lvwMV->currentItem();
    if (ModeListe == 1) {
        if (!TabMets.isEmpty() && row) {
            core::IgnoreErrors([this, row] {
                // The id is read from the row first, because cmbMets_Click empties the list and
                // the row is deleted with it.
                ReadDishRecords(row->text(2).toInt());
                cmbTMt->setCurrentIndex(-1);
                if (selectEntry(cmbTMt, db::TypMet.TMtLib.str())) cmbTMt_Click();
                cmbMets->setCurrentIndex(-1);
                if (selectEntry(cmbMets, db::Met.MetLib.str())) cmbMets_Click();
            });
        }
        // Fills the list again after cmbMets_Click has emptied it. The consultation skips this
        // when the wine has no dishes, since nothing was replayed then.
        if (!consultation_ || !TabMets.isEmpty()) btnMetsVin_Click();
    } else if (ModeListe == 2 && !TabVins.isEmpty() && row) {
        db::Cru.Cru_Id = row->text(4).toInt();
        db::Mill.MilLib = row->text(3).trimmed();
        // The colour was listed with two leading spaces, which must go before it is looked up by
        // name.
        db::CatLibLang = row->text(0).trimmed();
        // The row gives only the wine's id, so the rest is found upwards: wine to appellation, to
        // region, to country. Each lookup needs the id found by the one before it.
        db::CruFindId(db::Cru);
        db::App.App_Id = db::Cru.App_Id;
        db::AppFindId(db::App);
        db::Terroir.Ter_Id = db::App.Ter_Id;
        db::TerroirFindId(db::Terroir);
        db::Pays.Pay_Id = db::Terroir.Pay_Id;
        db::PaysFindId(db::Pays);
        db::CategFindLib(db::Categ);
        db::Titre.Tit_Id = db::Cru.Tit_Id;
        db::TitreFindId(db::Titre);
        db::Art.Art_Id = db::Cru.Art_Id;
        db::ArtFindId(db::Art);
        db::MillFindLib(db::Mill);
        // Copies are taken because the handlers below write to the same records. Choosing the wine
        // may select a single colour by itself, and in the consultation a cascade can reach
        // cmbMil_Click and replace db::Mill before the row's own vintage is applied.
        const db::MillRow vintage = db::Mill;
        const QString colour = db::CatLibLang;
        const QString appellation = db::App.AppLib.str();
        const QString wine = db::Cru.CruLib.str();
        if (selectEntry(cmbPays, db::Pays.PayLib.str())) cmbPays_Click();
        if (selectEntry(cmbTer, db::Terroir.TerLib.str())) cmbTer_Click();
        if (selectEntry(cmbApp, appellation)) cmbApp_Click();
        if (selectEntry(cmbCru, wine)) cmbCru_Click();
        if (selectEntry(cmbCou, colour)) cmbCou_Click();
        cmbMil->setCurrentIndex(-1);
        // Entry 0, the wine without a particular vintage, is taken when the row has no vintage and
        // also when its vintage is not in the list.
        if (vintage.Mil_Id == 0 || !selectEntry(cmbMil, vintage.MilLib.str())) cmbMil->setCurrentIndex(0);
        cmbMil_Click();
        lblTitCru->setText(db::Titre.TitLib.str());
        lblArtCru->setText(db::Art.ArtLib.str());
        // The editor lists the wines anew, which makes the first row current; the consultation
        // keeps the clicked row.
        if (!consultation_) btnVinsMet_Click();
    }
    ClicListe = false;
}

// ---- recipe and reset ---------------------------------------------------------------------

void PairingWindow::btnRecette_Click()
{
    // The viewer names the dish under its own type, also when another type was chosen since.
    std::optional<RecipeRecords> shown;
    const bool written = core::Handle(name_, QStringLiteral("btnRecette_Click"), [&shown] {
        shown.emplace(db::Met.Met_Id);
        WriteRecipeFile(db::Met.Met_Id);
    });
    if (!written) return;
    core::FormCode = consultation_ ? QStringLiteral("AMV06") : QStringLiteral("AMV04");
    mainwin::openWindow(QStringLiteral("FAMV05"));
    // The help context is set back to this window's own value, the one the constructor sets.
    core::HelpCtx = 1203;
    if (!consultation_) lvwMV->setFocus();
}

// Returns the window to its state before any choice. cmbPays and cmbTMt only lose their selection,
// because their entries depend on no other list, while the lists filled by a choice are emptied.
// None of this starts a handler.
void PairingWindow::btnReinit_Click()
{
    cmbPays->setCurrentIndex(-1);
    for (QComboBox *c : {cmbTer, cmbCou, cmbApp, cmbCru, cmbMil, cmbMets})
        c->clear();
    cmbTMt->setCurrentIndex(-1);
    for (QLabel *l : {lblTitCru, lblArtCru, lblQte})
        l->clear();
    for (QPushButton *b : {btnAjout, btnSupp, btnRecette, btnMetsVin, btnVinsMet, btnReinit}) {
        if (b) b->setEnabled(false);
    }
    lvwMV->setColumnCount(0);
    // With the flags down, adding and removing do nothing and EtatBoutons keeps both switch
    // buttons off until a wine and a dish are chosen again.
    VinChoisi = MetChoisi = false;
    cmbPays->setFocus();
}

} // namespace pairing
