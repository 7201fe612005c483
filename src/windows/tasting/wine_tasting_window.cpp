/*
 * Shows, saves and deletes one tasting sheet for the wine of a stock line. Form_Load takes the
 * sheet's key once from db::Solde and db::Client, and reading and saving go by that key from then
 * on. sheet_ holds the sheet as last read or saved, while the grid holds the marks on screen; a
 * save carries the grid into the store and back into sheet_, and RelabelForWine goes from the
 * store to the grid. db::Deg gets a copy whenever sheet_ changes.
 */
#include "windows/tasting/wine_tasting_window.h"

#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/texts.h"
#include "data/db/colours.h"
#include "data/db/geography.h"
#include "data/db/language_labels.h"
#include "data/db/reference_records.h"
#include "data/db/stock_records.h"
#include "data/db/vintages.h"
#include "data/db/wines.h"
#include "ui/controls/keyboard_items.h"
#include "ui/frame/frame.h"
#include "ui/messages/error_guard.h"
#include "ui/messages/save_guard.h"
#include "windows/tasting/tasting_grid.h"
#include "windows/tasting/tasting_window_parts.h"

#include <QPushButton>

namespace tasting {

namespace {

const QString kName = QStringLiteral("Fmirl22");

QString res(const char *key)
{
    return core::ResString(QLatin1String(key));
}

} // namespace

// buildControls comes first because Form_Load words the grid and switches the buttons that it
// makes.
Fmirl22::Fmirl22(QWidget *parent) : BoxedTastingWindow(kName, 1001, 10425, parent)
{
    buildControls();
    Form_Load();
    loadFrame();
    setTips();
    connect(btnEnregistrer, &QPushButton::clicked, this, [this] { btnEnregistrer_Click(); });
    connect(btnSupprimer, &QPushButton::clicked, this, [this] { btnSupprimer_Click(); });
    connect(btnEffacer, &QPushButton::clicked, this, [this] { btnEffacer_Click(); });
    connect(btnInitialiser, &QPushButton::clicked, this, [this] {
        core::Handle(kName, QStringLiteral("btnInitialiser_Click"), [this] { RelabelForWine(); });
    });
    connectPrintAndClose();
}

Fmirl22::~Fmirl22() = default;

void Fmirl22::buildControls()
{
    // The left edges step by 2130, a width of 2010 and a gap of 120: 1320 is followed by 3450,
    // then 5580.
    btnSupprimer = Button(this, "btnSupprimer", 1320, 9720, 2010);
    btnInitialiser = Button(this, "btnInitialiser", 3450, 9720, 2010);
    btnEffacer = Button(this, "btnEffacer", 5580, 9720, 2010);
    btnImprimer = Button(this, "btnImprimer", 7710, 9720, 2010);
    btnEnregistrer = Button(this, "btnEnregistrer", 9840, 9720, 2010);
    btnFermer = Button(this, "btnFermer", 11970, 9720, 2010);
    // Enter saves, Escape closes.
    btnEnregistrer->setDefault(true);
    lblFormName = PlainLabel(this, "lblFormName", 60, 10155, 1260, 240);
    frame::SetTabChain(grid->tabOrder() + QList<QWidget *>{btnSupprimer, btnInitialiser, btnEffacer,
                                                           btnImprimer, btnEnregistrer, btnFermer});
}

void Fmirl22::setTexts()
{
    grid->setTexts();
    SetButtonTexts(kName, buttons());
    // btnEffacer is not part of buttons(), so its text is set here and its tip in setTips.
    btnEffacer->setText(res("Fmirl220256btn"));
}

void Fmirl22::setTips()
{
    if (!core::InfoBullesOn) return;
    SetButtonTips(frame, kName, buttons());
    frame->setTip(btnEffacer, res("Fmirl222958tip"), res("Fmirl223472ttt"));
    frame->setTip(btnInitialiser, res("Fmirl222178tip"), res("Fmirl223334ttt"));
}

SheetButtons Fmirl22::buttons() const
{
    return {btnEnregistrer, btnSupprimer, btnImprimer, btnInitialiser, btnFermer};
}

void Fmirl22::Form_Load()
{
    core::Handle(kName, QStringLiteral("Form_Load"), [this] {
        core::FormCode = QStringLiteral("22");
        core::ErrStep = QStringLiteral("Chargement de la form");
        core::HelpCtx = 1404;
        setTexts();
        setWindowTitle(TastingCaption());
        // The sheet belongs to the exit's stock line and the current owner, whatever the
        // reference rows of the wine are now.
        const db::SoldeRow &line = db::Solde;
        key_ = {db::Client.Cli_Id, line.Pay_Id, line.Ter_Id, line.Cat_Id,
                line.App_Id,       line.Cru_Id, line.Mil_Id};
        grid->clearMarks();
        // RelabelForWine switches these two off but not on, so they are switched on before it
        // runs.
        btnSupprimer->setEnabled(true);
        btnInitialiser->setEnabled(true);
        RelabelForWine();
    });
}

// Reads the sheet from the store again, so marks not yet saved are replaced in the grid. With no
// stored sheet Deg_Id is 0, and there is nothing to delete or to show again.
void Fmirl22::RelabelForWine()
{
    sheet_ = ReadSheet(key_);
    if (sheet_.Deg_Id == 0) {
        btnSupprimer->setEnabled(false);
        btnInitialiser->setEnabled(false);
    }
    showWine(key_);
    db::Deg = sheet_;
    grid->showMarks(MarksOf(sheet_));
}

void Fmirl22::btnEnregistrer_Click()
{
    const QString proc = QStringLiteral("btnEnregistrer_Click");
    core::Handle(kName, proc, [this, &proc] {
        SheetDraft draft;
        draft.key = key_;
        draft.marks = grid->marks();
        // The grid does not show this item, so its value is carried over from the sheet read
        // before; without this line the draft would not hold it. Items count from 1 and Check from
        // 0, hence the - 1.
        draft.check65 = sheet_.Check[kUnshownItem - 1];
        db::DegRow saved;
        // When the save does not go through, sheet_, db::Deg and the buttons stay as they were,
        // and the marks remain in the grid for another try.
        if (!core::HandleSave(kName, proc, [&] { saved = SaveSheet(draft); })) return;
        sheet_ = saved;
        db::Deg = saved;
        btnSupprimer->setEnabled(true);
        btnInitialiser->setEnabled(true);
    });
}

void Fmirl22::btnSupprimer_Click()
{
    const QString proc = QStringLiteral("btnSupprimer_Click");
    core::Handle(kName, proc, [this, &proc] {
        const qint32 sheetId = sheet_.Deg_Id;
        bool deleted = false;
        // Two results are kept apart here. False from HandleSave leaves the window unchanged;
        // deleted being false means that the sheet was already gone, which the user is told before
        // the window goes on as after a delete.
        if (!core::HandleSave(kName, proc, [&] { deleted = DeleteSheet(sheetId); })) return;
        if (!deleted) TellSheetGone(kName);
        // The sheet keeps its wine and marks without a stamp: the next save adds a sheet,
        // which takes the mark that no window shows from the deleted one.
        sheet_.DegMaj = QString();
        db::Deg = sheet_;
        grid->clearMarks();
        btnSupprimer->setEnabled(false);
        btnInitialiser->setEnabled(false);
    });
}

// Empties the grid alone. A stored sheet keeps its marks, and btnInitialiser can bring them back
// until a save puts the empty grid in their place.
void Fmirl22::btnEffacer_Click()
{
    grid->clearMarks();
}

} // namespace tasting
