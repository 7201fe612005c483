/*
 * Runs the choice of a wine as a chain of steps, one per list. Each step's helper leaves its
 * record in the program-wide db records, then the step empties the grid, sets which rows the wine
 * shows and passes on to the next list. The vintage step ends the chain by putting the wine's
 * sheet into db::Deg, and the buttons then work on that record: saving replaces it, Initialise
 * repaints from it and deleting empties it. The key of a save is gathered from the db records, not
 * from the lists, so every step must have run before it.
 */
#include "windows/tasting/notes_editor_window.h"

#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/selection.h"
#include "data/core/texts.h"
#include "data/db/colours.h"
#include "data/db/geography.h"
#include "data/db/language_labels.h"
#include "data/db/reference_records.h"
#include "data/db/stock_records.h"
#include "data/db/vintages.h"
#include "data/db/wines.h"
#include "ui/frame/frame.h"
#include "ui/messages/error_guard.h"
#include "ui/messages/message_box.h"
#include "ui/messages/save_guard.h"
#include "windows/tasting/tasting_grid.h"
#include "windows/tasting/tasting_window_parts.h"
#include "windows/tasting/wine_choice.h"

#include <QComboBox>
#include <QPushButton>

namespace tasting {

namespace {

const QString kName = QStringLiteral("Fmirl21");

QString res(const char *key)
{
    return core::ResString(QLatin1String(key));
}

} // namespace

// List1 and List2 only alias the side lists the base window made. Form_Load runs before
// connectChoice, so it calls cmbPays_Click itself when it selects a lone country. The grid's
// marked signal comes from presses on items, not from repainting, so showing a stored sheet leaves
// Save off.
Fmirl21::Fmirl21(QWidget *parent) : ListedTastingWindow(kName, 1405, "List1", "List2", parent)
{
    List1 = lists().wineIds;
    List2 = lists().wineMarks;
    buildControls();
    Form_Load();
    loadFrame();
    setTips();
    connectChoice();
    connect(grid, &TastingGrid::marked, this, [this] { btnEnregistrer->setEnabled(true); });
    connect(btnEnregistrer, &QPushButton::clicked, this, [this] { btnEnregistrer_Click(); });
    connect(btnSupprimer, &QPushButton::clicked, this, [this] { btnSupprimer_Click(); });
    connect(btnInitialiser, &QPushButton::clicked, this, [this] { btnInitialiser_Click(); });
    connectPrintAndClose();
    // The choice of a wine ends with the window.
    connect(this, &QDialog::finished, this, [] { core::ClearCurrIds(); });
}

Fmirl21::~Fmirl21() = default;

void Fmirl21::buildControls()
{
    btnEnregistrer = Button(this, "btnEnregistrer", 3300, 9720);
    btnSupprimer = Button(this, "btnSupprimer", 5460, 9720);
    btnInitialiser = Button(this, "btnInitialiser", 7620, 9720);
    btnImprimer = Button(this, "btnImprimer", 9780, 9720);
    btnFermer = Button(this, "btnFermer", 11940, 9720);
    lblFormName = PlainLabel(this, "lblFormName", 60, 10155, 1260, 240);
    chainTabs({btnEnregistrer, btnSupprimer, btnInitialiser, btnImprimer, btnFermer});
}

void Fmirl21::setTexts()
{
    grid->setTexts();
    SetButtonTexts(kName, buttons());
}

void Fmirl21::setTips()
{
    if (!core::InfoBullesOn) return;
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
    return {btnEnregistrer, btnSupprimer, btnImprimer, btnInitialiser, btnFermer};
}

// Everything runs inside core::Handle, under the step named in ErrStep. The order matters at the
// end: the record is emptied and the rows hidden before a lone country is chosen, because that
// choice can run through all the steps and put a sheet into db::Deg.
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
        startChoice();
        ClearMarks();
        // No sheet is carried over from an earlier opening.
        db::Deg = db::DegRow{};
        hideWineRows();
        btnSupprimer->setEnabled(false);
        if (cmbPays->count() == 1) {
            cmbPays->setCurrentIndex(0);
            cmbPays_Click();
        }
    });
}

// ---- marks -------------------------------------------------------------------------------

void Fmirl21::ShowMarks()
{
    // A Deg_Id of 0 stands for a sheet that is not stored, so there is nothing to delete. The
    // marks are painted either way.
    btnSupprimer->setEnabled(db::Deg.Deg_Id != 0);
    grid->showMarks(MarksOf(db::Deg));
}

// Empties the grid only: db::Deg keeps its marks, which is what lets btnInitialiser_Click bring
// them back. It turns Delete off too, so where both are called ShowMarks has to come second.
void Fmirl21::ClearMarks()
{
    grid->clearMarks();
    btnEnregistrer->setEnabled(false);
    btnSupprimer->setEnabled(false);
}

// Changes the three visibility flags on a copy of the current look; the wording of the rows is
// kept for when they are shown again.
void Fmirl21::hideWineRows()
{
    GridLook look = grid->look();
    look.nuanceShown = look.tanninShown = look.typeShown = false;
    grid->setLook(look);
}

// ---- the choice of the wine --------------------------------------------------------------

void Fmirl21::chooseAlone(QComboBox *next)
{
    // When the next list has several entries or none, the chain stops here and waits for the user
    // with the focus on that list.
    if (!ChooseAlone(next)) {
        next->setFocus();
        return;
    }
    // The step of the list just chosen is called directly, and it calls chooseAlone in turn. A
    // country with one region and three appellations thus runs cmbTer_Click at once and stops with
    // the focus on cmbApp. The country list has no branch, as no step leads to it.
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

// An index below 0 means that nothing is selected, and the step does nothing. Initialise becomes
// available here, with the first choice.
void Fmirl21::cmbPays_Click()
{
    if (cmbPays->currentIndex() < 0) return;
    CountryChosen(lists());
    ClearMarks();
    hideWineRows();
    btnInitialiser->setEnabled(true);
    chooseAlone(cmbTer);
}

// RegionChosen comes first because the test below reads the region's name from db::Terroir. The
// rows are hidden before the test, so that a still region does not keep the rows of a sparkling
// one chosen earlier.
void Fmirl21::cmbTer_Click()
{
    if (cmbTer->currentIndex() < 0) return;
    RegionChosen(lists());
    ClearMarks();
    hideWineRows();
    if (SparklingRegion(db::Terroir.TerLib.str())) {
        GridLook look = grid->look();
        ShowSparkling(look);
        grid->setLook(look);
    }
    chooseAlone(cmbApp);
}

void Fmirl21::cmbApp_Click()
{
    if (cmbApp->currentIndex() < 0) return;
    ClearMarks();
    hideWineRows();
    // Must run before the test, which reads the appellation's name from db::App.
    AppellationChosen(lists());
    if (SparklingAppellation(db::App.AppLib.str(), db::Terroir.TerLib.str())) {
        GridLook look = grid->look();
        ShowSparkling(look);
        grid->setLook(look);
    }
    core::ErrStep = QStringLiteral("Cru");
    chooseAlone(cmbCru);
}

// The index is passed on because the side lists run in step with cmbCru: the same position gives
// the wine's id and its sparkling mark. A sparkling wine only gets its wording here; hideWineRows
// then works on that look and hides the three rows until a colour is chosen.
void Fmirl21::cmbCru_Click()
{
    const int at = cmbCru->currentIndex();
    if (at < 0) return;
    const bool sparkling = WineChosen(lists(), at);
    ClearMarks();
    if (sparkling) {
        GridLook look = grid->look();
        SparklingWording(look);
        grid->setLook(look);
    }
    hideWineRows();
    chooseAlone(cmbCou);
}

void Fmirl21::cmbCou_Click()
{
    // Tests the text rather than the index, so a blank entry stops the step as well.
    if (cmbCou->currentText().trimmed().isEmpty()) return;
    const QString label = ColourChosen(lists());
    ClearMarks();
    GridLook look = grid->look();
    // The rows and words follow from the class of the colour together with the wine's own Eff_Chk,
    // so db::Cru must already hold the chosen wine.
    ApplyColour(look, ClassOfColour(label), db::Cru.Eff_Chk);
    grid->setLook(look);
    core::ErrStep = QStringLiteral("Millésime");
    chooseAlone(cmbMil);
}

void Fmirl21::cmbMil_Click()
{
    if (cmbMil->currentIndex() < 0) return;
    // Assigned before ShowMarks, which reads both the marks and the id from db::Deg.
    db::Deg = VintageChosen(lists());
    ClearMarks();
    ShowMarks();
}

// ---- buttons -------------------------------------------------------------------------------

SheetKey Fmirl21::chosenKey() const
{
    // Filled by position, so the order here has to follow the members of SheetKey.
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
        // Each miss overwrites the one before. With colour and vintage both unchosen, cmbMil is
        // met first and cmbCou later, so the focus goes to the colour. If all lists have a choice
        // but the key is incomplete, missing stays null and only the message shows.
        for (QComboBox *c : {cmbMil, cmbCru, cmbApp, cmbCou, cmbTer, cmbPays}) {
            if (c->currentIndex() < 0) {
                chosen = false;
                missing = c;
            }
        }
        if (!chosen || !draft.key.complete()) {
            core::MsgTitle = res("Fmirl210530mes");
            core::ShowMsg(res("Fmirl210540mes"), core::msg::Question);
            if (missing) missing->setFocus();
            return;
        }
        draft.marks = grid->marks();
        // The grid cannot supply this mark, so it is carried over from the record. Check counts
        // from zero: item n is at n - 1.
        draft.check65 = db::Deg.Check[kUnshownItem - 1];
        db::DegRow saved;
        // The result goes to a local first. If the save fails, db::Deg, the marks and the Save
        // button stay as they were and the user can try again.
        if (!core::HandleSave(kName, proc, [&] { saved = SaveSheet(draft); })) return;
        db::Deg = saved;
        btnInitialiser_Click();
    });
}

// Drops unsaved marks by repainting from db::Deg, without reading the database again. The six
// lists keep their choice. After a save it also serves to turn Save off and set Delete from the
// new record.
void Fmirl21::btnInitialiser_Click()
{
    ClearMarks();
    ShowMarks();
    cmbPays->setFocus();
}

void Fmirl21::btnSupprimer_Click()
{
    const QString proc = QStringLiteral("btnSupprimer_Click");
    core::Handle(kName, proc, [this, &proc] {
        const qint32 sheetId = db::Deg.Deg_Id;
        bool deleted = false;
        // A failed deletion leaves the record and the grid alone. A sheet that was already gone is
        // reported, and then the record is emptied just as after a deletion.
        if (!core::HandleSave(kName, proc, [&] { deleted = DeleteSheet(sheetId); })) return;
        if (!deleted) TellSheetGone(kName);
        // The record keeps the wine and the mark that no window shows: the next save adds a
        // sheet, which takes that mark from the deleted one.
        const SheetKey key = KeyOf(db::Deg);
        const bool unshown = db::Deg.Check[kUnshownItem - 1];
        // This wipes the key and the unshown mark too, which is why both were copied out just
        // before and are put back just after.
        db::Deg = db::DegRow{};
        PutKey(key, db::Deg);
        db::Deg.Check[kUnshownItem - 1] = unshown;
        ClearMarks();
        btnSupprimer->setEnabled(false);
        btnInitialiser->setEnabled(false);
    });
}

} // namespace tasting
