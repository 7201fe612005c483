/*
 * Frees cells held by the stock line in db::Solde within one rack. The constructor keeps the
 * rack's layout bytes, colours the line's cells and sets how many must be picked. cellPressed
 * moves cells in and out of the pick list and opens Validate when enough are picked.
 * btnValider_Click passes the picks and the kept layout to SaveFreedCells, and accepts only if the
 * save succeeded and reported no missing cell.
 */
#include "windows/racks/free_cells_window.h"

#include "data/core/globals.h"
#include "data/db/containers.h"
#include "data/db/language_labels.h"
#include "data/db/large_values.h"
#include "data/db/list_fillers.h"
#include "data/db/rack_view.h"
#include "data/db/stock_records.h"
#include "data/racks/rack_free_save.h"
#include "data/racks/rack_occupancy.h"
#include "data/stock/entry_state.h"
#include "data/stock/stock_list_state.h"
#include "ui/messages/error_guard.h"
#include "ui/messages/save_guard.h"
#include "windows/racks/entry_positions_window.h"
#include "windows/racks/rack_choice_window.h"
#include "windows/racks/rack_window_parts.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace racks {

namespace {

// closesRackView makes the base class close the rack view when the window finishes or the rack
// fails to load. No form code is set, so core::FormCode stays as it was.
RackCellWindowKind freeKind(bool fixed)
{
    RackCellWindowKind k = SectionWindowKind(QStringLiteral("FmirlZ5"), fixed, 3600, 16125);
    k.captionKey = QStringLiteral("FmirlZ51628tit");
    k.errStep = QStringLiteral("Suppression Rangements");
    k.helpAtLoad = 1073;
    k.helpAtClose = 1006;
    k.closesRackView = true;
    return k;
}

} // namespace

FmirlZ5::FmirlZ5(bool fixedModel, QWidget *parent) : RackCellWindow(freeKind(fixedModel), parent)
{
    core::MsgTitle.clear();
    lstCru = new QListWidget(this);
    lstCru->setObjectName(QStringLiteral("lstLC"));
    lstCru->hide();
    connect(btnValider, &QPushButton::clicked, this, &FmirlZ5::btnValider_Click);
    connect(btnAnnuler, &QPushButton::clicked, this, &FmirlZ5::reject);
    // Kept in the window for the save, so that btnValider_Click does not have to read the work
    // file again.
    layout_ = db::readWorkFile(RackWorkFile());
    loadRack();
    if (!loaded()) return;
    // The cells of the stock line in this rack show in blue.
    db::PickList cells;
    core::Handle(objectName(), QStringLiteral("Form_Load"), [&] { cells = db::FillRDtOfSolRng(); });
    for (const db::PickItem &item : std::as_const(cells.items)) {
        int r = 0, c = 0;
        if (!CellOfAddress(item.label, &r, &c)) continue;
        RngLayoutCell &cell = RngRows[r].Cells[c];
        // Empty places and free cells are not the line's to give back. A cell listed twice already
        // has the picked colour the second time, so NbFound counts it once.
        if (cell.Colour == kNoPlace || cell.Colour == kFreePlace || cell.Colour == kPickedCell) continue;
        cell.Colour = kPickedCell;
        ++NbFound;
    }
    draw();
    // In mode "9" NbToStore is negative for an excess: -3 means 3 cells to pick. In the other
    // modes every cell found has to go.
    NbLeft = stock::EtatMode == u"9" ? -NbToStore : NbFound;
    NbLeftStart = NbLeft;
    db::ContRow container;
    container.Cnt_Id = db::Solde.Cnt_Id;
    core::Handle(objectName(), QStringLiteral("Form_Load"), [&] { db::ContFindId(container); });
    lblNbBtl->setText(BottlesLeftText(NbLeft, db::CntLibLang.trimmed(), text("1204lab")));
    // The fixed-model window may be validated at once.
    btnValider->setEnabled(fixedModel);
}

void FmirlZ5::showCount()
{
    if (NbLeft == 0)
        lblNbBtl->clear();
    else
        lblNbBtl->setText(BottlesLeftText(NbLeft, db::CntLibLang.trimmed(), text("1204lab")));
}

// Validate opens when nothing is left to pick, or when this rack has no more to give. With 5 cells
// in excess and 3 of them here, NbLeft falls from 5 to 2, which is 5 - 3, and the picks can be
// validated. Giving a cell back closes Validate first, and the test at the end then decides again.
void FmirlZ5::cellPressed(Qt::MouseButton button, const QString &colour)
{
    Q_UNUSED(colour)
    if (button == Qt::LeftButton) {
        if (NbLeft < 1) {
            tell("1206mes", true);
            return;
        }
        if (pickPointed(lstCru, kPickedCell, kLeavingCell)) --NbLeft;
    } else if (button == Qt::RightButton) {
        if (NbLeft == NbLeftStart) {
            tell("1208mes");
        } else if (givePointedBack(lstCru, kLeavingCell, kPickedCell)) {
            ++NbLeft;
            btnValider->setEnabled(false);
        }
    }
    // Every cell asked for, or every cell of the line in this rack, is picked.
    if (NbLeft == 0 || NbLeft == NbLeftStart - NbFound) btnValider->setEnabled(true);
    showCount();
}

void FmirlZ5::btnValider_Click()
{
    core::MsgTitle.clear();
    FreeCellsDraft draft;
    draft.rack = db::Rng.Rng_Id;
    draft.layout = layout_;
    draft.line = db::Solde.Sol_Id;
    // Tells the save whether these picks complete the number asked for.
    draft.lastCells = NbLeft == 0;
    draft.cells = Picks(lstCru);
    QString missing;
    // A failed save leaves the window open with its picks; missing is filled from inside the
    // guarded call.
    if (!core::HandleSave(objectName(), QStringLiteral("btnValider_Click"),
                          [&] { missing = SaveFreedCells(draft); }))
        return;
    if (!missing.isEmpty()) {
        // Freed or taken meanwhile: nothing was written, the window stays as it was.
        tell("1134mes");
        return;
    }
    // Same sign as the constructor reads: 2 cells still to free are left as -2, and the next
    // opening in mode "9" starts at 2.
    NbToStore = -NbLeft;
    stock::EtatRefresh = true;
    accept();
}

} // namespace racks
