/*
 * Picker for the cells that bottles leave in an exit. stock::RngCells serves both ways: on opening
 * it lists the cells on offer, and Validate replaces it with the cells picked. Each press changes
 * NbLeft in the window and stock::NbTaken in the shared state together. A cancel must therefore
 * undo the shared count, which reject does from the value kept at opening.
 */
#include "windows/racks/exit_positions_window.h"

#include "data/core/globals.h"
#include "data/db/containers.h"
#include "data/db/language_labels.h"
#include "data/db/stock_records.h"
#include "data/racks/rack_occupancy.h"
#include "data/stock/entry_state.h"
#include "data/stock/exit_windows.h"
#include "ui/messages/error_guard.h"
#include "windows/racks/entry_positions_window.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace racks {

namespace {

// The fixed models have no form code, so the base class leaves core::FormCode as the opener set
// it. Of the two sizes, 3000 applies to the plain grid and 16200 to the fixed models.
RackCellWindowKind exitKind(bool fixed)
{
    RackCellWindowKind k = SectionWindowKind(QStringLiteral("FmirlZ4"), fixed, 3000, 16200);
    k.captionKey = QStringLiteral("FmirlZ40153tit");
    k.formCode = fixed ? QString() : QStringLiteral("Z4");
    k.errStep = QStringLiteral("Saisie Sortie Rangements");
    k.helpAtLoad = 1025;
    k.helpAtClose = 1005;
    k.closesRackView = false;
    return k;
}

} // namespace

FmirlZ4::FmirlZ4(bool fixedModel, QWidget *parent) : RackCellWindow(exitKind(fixedModel), parent)
{
    core::MsgTitle.clear();
    // Kept before any press can change NbTaken, for reject to put back.
    takenAtLoad_ = stock::NbTaken;
    lstCru = new QListWidget(this);
    lstCru->setObjectName(fixedModel ? QStringLiteral("lstLC") : QStringLiteral("lstCru"));
    lstCru->hide();
    connect(btnValider, &QPushButton::clicked, this, &FmirlZ4::btnValider_Click);
    connect(btnAnnuler, &QPushButton::clicked, this, &FmirlZ4::reject);
    loadRack();
    if (!loaded()) return;
    // The cells of the leaving stock line are offered; a cell listed twice is offered once.
    for (const QString &address : std::as_const(stock::RngCells)) {
        int r = 0, c = 0;
        if (CellOfAddress(address, &r, &c) && RngRows[r].Cells[c].Colour != kNoPlace)
            RngRows[r].Cells[c].Colour = kPickedCell;
    }
    draw();
    // With 6 bottles to take and 2 taken already, 4 are left.
    NbLeft = stock::NbToTake - stock::NbTaken;
    db::ContRow container;
    container.Cnt_Id = db::Solde.Cnt_Id;
    core::Handle(objectName(), QStringLiteral("Form_Load"), [&] { db::ContFindId(container); });
    showCount();
    btnValider->setEnabled(false);
}

void FmirlZ4::showCount()
{
    lblNbBtl->setText(BottlesLeftText(NbLeft, db::CntLibLang.trimmed(), text("1204lab")));
}

// NbLeft + NbTaken stays equal to NbToTake: from 4 left and 2 taken, one pick gives 3 and 3, and
// giving it back restores 4 and 2. Both counters move only when the base class reports that the
// cell really changed.
void FmirlZ4::cellPressed(Qt::MouseButton button, const QString &colour)
{
    Q_UNUSED(colour)
    if (button == Qt::LeftButton) {
        if (NbLeft <= 0) {
            tell("1206mes", true);
        } else if (pickPointed(lstCru, kPickedCell, kLeavingCell)) {
            --NbLeft;
            ++stock::NbTaken;
            // With several racks one pick is enough to validate, as the rest can come from another
            // rack; with one rack every bottle must be picked.
            if (NbLeft == 0 || stock::RackCount > 1) btnValider->setEnabled(true);
        }
    } else if (button == Qt::RightButton) {
        if (NbLeft == stock::NbToTake) {
            tell("1208mes");
        } else if (givePointedBack(lstCru, kLeavingCell, kPickedCell)) {
            ++NbLeft;
            --stock::NbTaken;
            if (stock::RackCount == 1) btnValider->setEnabled(false);
        }
    } else {
        return;
    }
    if (NbLeft == 0) {
        btnValider->setEnabled(true);
        lblNbBtl->clear();
    } else {
        showCount();
    }
    // The fixed-model picker hands back nothing only through a cancel.
    if (kind().fixedModel && lstCru->count() == 0) btnValider->setEnabled(false);
}

void FmirlZ4::btnValider_Click()
{
    // From here on the list holds the picks, no longer the cells on offer.
    stock::RngCells = Picks(lstCru);
    accept();
}

void FmirlZ4::reject()
{
    // Cancelled, or closed by the title bar: the picks of this opening no longer count.
    stock::NbToTake = 9999;
    stock::NbTaken = takenAtLoad_;
    QDialog::reject();
}

} // namespace racks
