/*
 * Edits the tasting sheet of one wine, chosen through cascading lists: country, region,
 * appellation, wine, colour and vintage. Each list's handler clears the lists below it, puts its
 * choice into the shared db records and core ids, fills the next list and passes to chooseAlone,
 * which goes on by itself while there is only one item. The vintage step reads the sheet into
 * db::Deg and shows its marks in the grid. Saving takes the key from the db records and the marks
 * from the grid, so the handlers must have run in list order before it.
 */
#include "tasting/notes_editor_window.h"

#include "core/errors.h"
#include "core/globals.h"
#include "core/selection.h"
#include "core/texts.h"
#include "core/twips.h"
#include "db/colours.h"
#include "db/geography.h"
#include "db/language_labels.h"
#include "db/list_fillers.h"
#include "db/reference_records.h"
#include "db/stock_records.h"
#include "db/vintages.h"
#include "db/wines.h"
#include "db_widgets/pick_list_widgets.h"
#include "frame/error_guard.h"
#include "frame/frame.h"
#include "frame/message_box.h"
#include "frame/save_guard.h"
#include "tasting/tasting_grid.h"
#include "tasting/tasting_window_parts.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace tasting {

namespace {

const QString kName = QStringLiteral("Fmirl21");

QString res(const char *key)
{
    return core::ResString(QLatin1String(key));
}

QComboBox *list(QWidget *window, const char *name, int left, int top, int width)
{
    auto *c = new QComboBox(window);
    c->setObjectName(QLatin1String(name));
    c->setGeometry(core::pxRect(left, top, width, 330));
    return c;
}

} // namespace

Fmirl21::Fmirl21(QWidget *parent) : QDialog(parent)
{
    setObjectName(kName);
    // The frame is made before buildControls, which hands it to the grid.
    frame = new frame::Frame(this, TastingFrameSpec(1405));
    buildControls();
    Form_Load();
    QList<QWidget *> titles = {lblTer, lblCou, lblApp, lblCru, lblMil};
    titles += grid->titleLabels();
    titles += {lblPays, lblSel, lblFormName};
    frame->setTitleLists(titles);
    QList<QWidget *> forwarders = {lblTitre, lblSel, imgSel, lblPays, lblTer, lblApp, lblCru, lblCou, lblMil};
    forwarders += grid->forwarders();
    frame->forwardMouseFrom(forwarders);
    QList<QLabel *> whole = {lblPays, lblTer, lblApp, lblCru, lblCou, lblMil};
    whole += grid->wholeTexts();
    frame->keepTextsWhole(whole);
    frame->load();
    setTips();
    // QComboBox emits activated only when the user picks an item, not on setCurrentIndex. Code
    // that selects an item itself must therefore call the handler too, as Form_Load and
    // chooseAlone do.
    connect(cmbPays, &QComboBox::activated, this, [this] { cmbPays_Click(); });
    connect(cmbTer, &QComboBox::activated, this, [this] { cmbTer_Click(); });
    connect(cmbApp, &QComboBox::activated, this, [this] { cmbApp_Click(); });
    connect(cmbCru, &QComboBox::activated, this, [this] { cmbCru_Click(); });
    connect(cmbCou, &QComboBox::activated, this, [this] { cmbCou_Click(); });
    connect(cmbMil, &QComboBox::activated, this, [this] { cmbMil_Click(); });
    connect(grid, &TastingGrid::marked, this, [this] { btnEnregistrer->setEnabled(true); });
    connect(btnEnregistrer, &QPushButton::clicked, this, [this] { btnEnregistrer_Click(); });
    connect(btnSupprimer, &QPushButton::clicked, this, [this] { btnSupprimer_Click(); });
    connect(btnInitialiser, &QPushButton::clicked, this, [this] { btnInitialiser_Click(); });
    connect(btnImprimer, &QPushButton::clicked, this, [this] { btnImprimer_Click(); });
    connect(btnFermer, &QPushButton::clicked, this, &QDialog::reject);
    // The choice of a wine ends with the window.
    connect(this, &QDialog::finished, this, [] { core::ClearCurrIds(); });
}

Fmirl21::~Fmirl21() = default;

void Fmirl21::buildControls()
{
    resize(core::pxSize(14130, 10425));
    const TitleArea title = BuildTitleArea(this);
    lblTitre = title.lblTitre;
    lblSel = title.lblSel;
    imgSel = title.imgSel;
    // PlaceWine runs the callback before it returns, so all six lists exist when they are copied
    // to the members below. The names, the captions and the lists share one order of places; a
    // change to one must be made in the others.
    std::array<QComboBox *, 6> lists{};
    const auto captions = PlaceWine(
        this, {"lblPays", "lblTer", "lblApp", "lblCru", "lblCou", "lblMil"},
        [&](int place, int left, int top, int width) {
            static const char *const names[] = {"cmbPays", "cmbTer", "cmbApp", "cmbCru", "cmbCou", "cmbMil"};
            lists[std::size_t(place)] = list(this, names[place], left, top, width);
        });
    lblPays = captions[0];
    lblTer = captions[1];
    lblApp = captions[2];
    lblCru = captions[3];
    lblCou = captions[4];
    lblMil = captions[5];
    cmbPays = lists[0];
    cmbTer = lists[1];
    cmbApp = lists[2];
    cmbCru = lists[3];
    cmbCou = lists[4];
    cmbMil = lists[5];
    // Read by the wine step only, never shown.
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->hide();
    List2 = new QListWidget(this);
    List2->setObjectName(QStringLiteral("List2"));
    List2->hide();
    grid = new TastingGrid(this, frame);
    btnEnregistrer = Button(this, "btnEnregistrer", 3300, 9720);
    btnSupprimer = Button(this, "btnSupprimer", 5460, 9720);
    btnInitialiser = Button(this, "btnInitialiser", 7620, 9720);
    btnImprimer = Button(this, "btnImprimer", 9780, 9720);
    btnFermer = Button(this, "btnFermer", 11940, 9720);
    lblFormName = PlainLabel(this, "lblFormName", 60, 10155, 1260, 240);
    const QList<QWidget *> order = {cmbPays,        cmbTer,      cmbApp,         cmbCru,
                                    cmbCou,         cmbMil,      btnEnregistrer, btnSupprimer,
                                    btnInitialiser, btnImprimer, btnFermer};
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order.at(i), order.at(i + 1));
}

void Fmirl21::setTexts()
{
    grid->setTexts();
    SetButtonTexts(kName, buttons());
}

void Fmirl21::setTips()
{
    if (!core::InfoBullesOn) return;
    // SetButtonTips leaves out the reset button, which is why its tip is set here.
    SetButtonTips(frame, kName, buttons());
    // Initialise has another text as a plain tip than in a balloon.
    frame->setTip(btnInitialiser, core::TTBalloonOn ? res("Fmirl212178tip") : res("Fmirl212958tip"),
                  res("Fmirl213472ttt"));
    frame->setTip(cmbPays, res("Fmirl210502tip"), res("Fmirl213410ttt"));
    frame->setTip(cmbTer, res("Fmirl210920tip"), res("Fmirl213412ttt"));
    frame->setTip(cmbCou, res("Fmirl210154tip"), res("Fmirl213414ttt"));
    frame->setTip(cmbApp, res("Fmirl210156tip"), res("Fmirl213416ttt"));
    frame->setTip(cmbCru, res("Fmirl210816tip"), res("Fmirl213418ttt"));
    frame->setTip(cmbMil, res("Fmirl210894tip"), res("Fmirl213420ttt"));
}

SheetButtons Fmirl21::buttons() const
{
    // The values are matched by position to the fields of SheetButtons, so this order must follow
    // the declaration there.
    return {btnEnregistrer, btnSupprimer, btnImprimer, btnInitialiser, btnFermer};
}

void Fmirl21::Form_Load()
{
    core::Handle(kName, QStringLiteral("Form_Load"), [this] {
        core::FormCode = QStringLiteral("21");
        core::ErrStep = QStringLiteral("Chargement de la form");
        core::HelpCtx = 1405;
        setTexts();
        btnEnregistrer->setEnabled(false);
        btnInitialiser->setEnabled(false);
        setWindowTitle(TastingCaption());
        db_widgets::fillList(cmbPays, db::FillPays());
        // A filled combo box selects its first item by itself. The index goes back to -1 so that
        // nothing counts as chosen until the user or chooseAlone picks an item; the other handlers
        // do the same after each fill.
        cmbPays->setCurrentIndex(-1);
        for (QComboBox *c : {cmbTer, cmbCou, cmbApp, cmbMil})
            c->clear();
        core::ClearCurrIds();
        ClearMarks();
        // No sheet is carried over from an earlier opening.
        db::Deg = db::DegRow{};
        hideWineRows();
        btnSupprimer->setEnabled(false);
        // With a single country there is nothing to choose, so its handler runs at once and the
        // cascade may go further down on its own.
        if (cmbPays->count() == 1) {
            cmbPays->setCurrentIndex(0);
            cmbPays_Click();
        }
    });
}

// ---- marks -------------------------------------------------------------------------------

void Fmirl21::ShowMarks()
{
    // Only a stored sheet, one with an id, can be deleted. The save button is left alone here: it
    // is enabled when the grid reports a new mark.
    btnSupprimer->setEnabled(db::Deg.Deg_Id != 0);
    grid->showMarks(MarksOf(db::Deg));
}

// Empties the grid only. db::Deg keeps its marks, so ShowMarks can bring them back afterwards.
void Fmirl21::ClearMarks()
{
    grid->clearMarks();
    btnEnregistrer->setEnabled(false);
    btnSupprimer->setEnabled(false);
}

void Fmirl21::hideWineRows()
{
    // Works on a copy of the current look and turns off three rows, so the other settings, such as
    // the wording, stay as they were.
    GridLook look = grid->look();
    look.nuanceShown = look.tanninShown = look.typeShown = false;
    grid->setLook(look);
}

// ---- the choice of the wine --------------------------------------------------------------

void Fmirl21::chooseAlone(QComboBox *next)
{
    // An empty list or one with several items takes the focus and the cascade stops there. A
    // single item is chosen and its handler run, which calls this method again for the next list.
    // With one region and three appellations, for example, cmbTer_Click runs and the focus ends on
    // cmbApp.
    if (next->count() != 1) {
        next->setFocus();
        return;
    }
    next->setCurrentIndex(0);
    if (next == cmbTer)
        cmbTer_Click();
    else if (next == cmbApp)
        cmbApp_Click();
    else if (next == cmbCru)
        cmbCru_Click();
    else if (next == cmbCou)
        cmbCou_Click();
    else if (next == cmbMil)
        cmbMil_Click();
}

void Fmirl21::cmbPays_Click()
{
    if (cmbPays->currentIndex() < 0) return;
    for (QComboBox *c : {cmbTer, cmbCou, cmbApp, cmbCru, cmbMil})
        c->clear();
    // The filler below takes no argument, so the country has to be looked up into db::Pays before
    // it runs.
    db::Pays.PayLib = cmbPays->currentText();
    db::PaysFindLib(db::Pays);
    db_widgets::fillList(cmbTer, db::FillTerroirOfPay());
    cmbTer->setCurrentIndex(-1);
    core::CurPay = db::Pays.Pay_Id;
    // The ids below the country go back to 0, so that none from an earlier choice is combined with
    // the new country.
    core::CurTer = core::CurCat = core::CurApp = core::CurTit = core::CurCru = core::CurMil = 0;
    db::Terroir = db::TerroirRow{};
    db::Deg.DegMaj = QString();
    ClearMarks();
    hideWineRows();
    btnInitialiser->setEnabled(true);
    chooseAlone(cmbTer);
}

void Fmirl21::cmbTer_Click()
{
    if (cmbTer->currentIndex() < 0) return;
    for (QComboBox *c : {cmbCou, cmbApp, cmbCru, cmbMil})
        c->clear();
    // The region is looked up by its label together with the country id, so db::Pays must already
    // hold the chosen country.
    db::Terroir.TerLib = cmbTer->currentText();
    db::Terroir.Pay_Id = db::Pays.Pay_Id;
    db::TerroirFindLibPay(db::Terroir);
    db_widgets::fillList(cmbApp, db::FillAppOfTer());
    cmbApp->setCurrentIndex(-1);
    core::CurTer = db::Terroir.Ter_Id;
    core::CurCat = core::CurApp = core::CurTit = core::CurCru = core::CurMil = 0;
    ClearMarks();
    hideWineRows();
    db::App = db::AppRow{};
    // Comes after hideWineRows, which would otherwise turn off again any of its three rows that
    // the sparkling look shows.
    if (SparklingRegion(db::Terroir.TerLib.str())) {
        GridLook look = grid->look();
        ShowSparkling(look);
        grid->setLook(look);
    }
    db::Deg.DegMaj = QString();
    chooseAlone(cmbApp);
}

void Fmirl21::cmbApp_Click()
{
    if (cmbApp->currentIndex() < 0) return;
    core::CurTit = core::CurCru = core::CurCat = core::CurMil = 0;
    for (QComboBox *c : {cmbCou, cmbCru, cmbMil})
        c->clear();
    // The two hidden lists run in step with cmbCru, item for item, so they are emptied and filled
    // together with it.
    List1->clear();
    List2->clear();
    ClearMarks();
    hideWineRows();
    db::App.AppLib = cmbApp->currentText().trimmed();
    db::App.Ter_Id = db::Terroir.Ter_Id;
    db::AppFindLibTer(db::App);
    // The wines in stock, else those with a tasting sheet.
    db_widgets::fillLists(cmbCru, List1, List2, db::FillCruStockedOfApp());
    if (cmbCru->count() == 0) db_widgets::fillLists(cmbCru, List1, List2, db::FillCruTastedOfApp());
    cmbCru->setCurrentIndex(-1);
    core::CurApp = db::App.App_Id;
    // The region counts in this test as well as the appellation, so db::Terroir must still be that
    // of the chosen region.
    if (SparklingAppellation(db::App.AppLib.str(), db::Terroir.TerLib.str())) {
        GridLook look = grid->look();
        ShowSparkling(look);
        grid->setLook(look);
    }
    core::ErrStep = QStringLiteral("Cru");
    chooseAlone(cmbCru);
}

void Fmirl21::cmbCru_Click()
{
    const int at = cmbCru->currentIndex();
    if (at < 0) return;
    cmbCou->clear();
    cmbMil->clear();
    // The wine is found by the id at the same index in List1, not by its label. The text is read
    // as a decimal number, so leading zeros do no harm: "00000017" gives 17. A missing item gives
    // 0.
    db::Cru.Cru_Id = List1->item(at) ? List1->item(at)->text().toInt() : 0;
    db::CruFindId(db::Cru);
    core::CurCru = db::Cru.Cru_Id;
    core::CurCat = core::CurMil = 0;
    ClearMarks();
    // List2 holds a mark for each wine, and any text but "0" brings the sparkling wording. The
    // hideWineRows that follows changes three row settings only, so the wording stays.
    if (List2->item(at) && List2->item(at)->text() != QLatin1String("0")) {
        GridLook look = grid->look();
        SparklingWording(look);
        grid->setLook(look);
    }
    hideWineRows();
    db_widgets::fillList(cmbCou, db::FillCategOfCli());
    cmbCou->setCurrentIndex(-1);
    chooseAlone(cmbCou);
}

void Fmirl21::cmbCou_Click()
{
    // Tests the text and not the index, so a blank item is refused as well as no choice at all.
    if (cmbCou->currentText().trimmed().isEmpty()) return;
    db::CatLibLang = cmbCou->currentText();
    db::CategFindLib(db::Categ);
    core::CurCat = db::Categ.Cat_Id;
    // The class goes by the colour row's label; a text that names no colour has none.
    const QString label = db::Categ.Cat_Id != 0 ? db::CatLibLang : QString();
    cmbMil->clear();
    ClearMarks();
    GridLook look = grid->look();
    // The look depends on the wine as well as the colour: db::Cru must have been loaded by
    // cmbCru_Click before this step.
    ApplyColour(look, ClassOfColour(label), db::Cru.Eff_Chk);
    grid->setLook(look);
    db_widgets::fillList(cmbMil, db::FillMillOfCruCli());
    cmbMil->setCurrentIndex(-1);
    db::Deg.DegMaj = QString();
    // The vintage record is emptied so that the key stays incomplete until a vintage is chosen for
    // this colour.
    db::Mill = db::MillRow{};
    core::ErrStep = QStringLiteral("Millésime");
    chooseAlone(cmbMil);
}

void Fmirl21::cmbMil_Click()
{
    if (cmbMil->currentIndex() < 0) return;
    db::Mill.MilLib = cmbMil->currentText();
    db::MillFindLib(db::Mill);
    core::CurMil = db::Mill.Mil_Id;
    // The sheet is looked up by the client and the six ids gathered in core by the steps above, so
    // each handler must have set its own before this one runs.
    db::Deg = ReadSheet({db::Client.Cli_Id, core::CurPay, core::CurTer, core::CurCat, core::CurApp,
                         core::CurCru, core::CurMil});
    // ClearMarks disables both the save and the delete button; ShowMarks then enables delete again
    // if a stored sheet was read. The reverse order would leave the grid empty and delete
    // disabled.
    ClearMarks();
    ShowMarks();
}

// ---- buttons -------------------------------------------------------------------------------

SheetKey Fmirl21::chosenKey() const
{
    // Taken from the db records and not from the core ids. A record can outlast its list: a new
    // country empties cmbMil but leaves db::Mill as it was. The key alone therefore does not prove
    // a full choice, and the save tests the lists too.
    return {db::Client.Cli_Id, db::Pays.Pay_Id, db::Terroir.Ter_Id, db::Categ.Cat_Id,
            db::App.App_Id,    db::Cru.Cru_Id,  db::Mill.Mil_Id};
}

void Fmirl21::btnEnregistrer_Click()
{
    const QString proc = QStringLiteral("btnEnregistrer_Click");
    core::Handle(kName, proc, [this, &proc] {
        core::MsgTitle.clear();
        SheetDraft draft;
        draft.key = chosenKey();
        bool chosen = true;
        // The focus goes to the last list without a choice, the key read backwards.
        QComboBox *missing = nullptr;
        // Each list without a choice replaces the one found before it, so the last one met wins.
        // With only the country chosen, missing passes from cmbMil through cmbCru, cmbApp and
        // cmbCou and ends on cmbTer, the next list to fill in.
        for (QComboBox *c : {cmbMil, cmbCru, cmbApp, cmbCou, cmbTer, cmbPays}) {
            if (c->currentIndex() < 0) {
                chosen = false;
                missing = c;
            }
        }
        if (!chosen || !draft.key.complete()) {
            core::MsgTitle = res("Fmirl210530mes");
            core::ShowMsg(res("Fmirl210540mes"), core::msg::Question);
            // missing stays null when every list has a choice but an id of the key is lacking;
            // then only the message appears.
            if (missing) missing->setFocus();
            return;
        }
        draft.marks = grid->marks();
        // The grid does not show this item, so its value is carried over from the sheet in
        // db::Deg; otherwise the save would lose it. Items are numbered from 1, the array from 0.
        draft.check65 = db::Deg.Check[kUnshownItem - 1];
        db::DegRow saved;
        // On a failed save the method leaves before db::Deg is touched, and the marks stay in the
        // grid for another try.
        if (!core::HandleSave(kName, proc, [&] { saved = SaveSheet(draft); })) return;
        // The saved row becomes the current sheet, and the reset below redraws the grid from it,
        // which also disables the save button until the next mark.
        db::Deg = saved;
        btnInitialiser_Click();
    });
}

void Fmirl21::btnInitialiser_Click()
{
    // Goes back to the marks in db::Deg, as last read or saved, and drops those set since. The
    // lists and their choices are not changed.
    ClearMarks();
    ShowMarks();
    cmbPays->setFocus();
}

void Fmirl21::btnSupprimer_Click()
{
    const QString proc = QStringLiteral("btnSupprimer_Click");
    core::Handle(kName, proc, [this, &proc] {
        // The id is copied first, because db::Deg is emptied further down once the deletion has
        // succeeded. If it fails, the record and the grid stay as they are.
        const qint32 sheetId = db::Deg.Deg_Id;
        if (!core::HandleSave(kName, proc, [&] { DeleteSheet(sheetId); })) return;
        // The record keeps the wine alone: the next save adds a sheet.
        const SheetKey key = KeyOf(db::Deg);
        db::Deg = db::DegRow{};
        PutKey(key, db::Deg);
        ClearMarks();
        btnSupprimer->setEnabled(false);
        btnInitialiser->setEnabled(false);
    });
}

SheetModel Fmirl21::sheetModel() const
{
    SheetModel model;
    model.formName = kName;
    model.title = lblTitre->text();
    model.selectionHeading = lblSel->text();
    model.identityTitles = {lblPays->text(), lblTer->text(), lblApp->text(),
                            lblCru->text(),  lblCou->text(), lblMil->text()};
    // A list without a text gives a blank value.
    const auto value = [](const QComboBox *c, const QString &label) {
        return c->currentText().trimmed().isEmpty() ? QString() : label.trimmed();
    };
    // The labels come from the db records, but each is used only if its list shows a text. Without
    // that test a record left from an earlier choice could be printed beside an empty list.
    model.identityValues = {value(cmbPays, db::Pays.PayLib.str()), value(cmbTer, db::Terroir.TerLib.str()),
                            value(cmbApp, db::App.AppLib.str()),   value(cmbCru, db::Cru.CruLib.str()),
                            value(cmbCou, db::CatLibLang),         value(cmbMil, db::Mill.MilLib.str())};
    // Index 4 is the colour, the fifth of the identity values above.
    model.colourKnown = !model.identityValues.at(4).isEmpty();
    grid->fillModel(model);
    return model;
}

void Fmirl21::btnImprimer_Click()
{
    core::Handle(kName, QStringLiteral("btnImprimer_Click"), [this] { PrintSheet(sheetModel()); });
}

} // namespace tasting
