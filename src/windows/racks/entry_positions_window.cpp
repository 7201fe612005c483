/*
 * Picker for the free cells that will take the bottles of an entry. The constructor loads the rack
 * through the base class, marks the cells already taken by this entry, and works out NbLeft from
 * the shared stock counters. Each press on the plan reaches cellPressed, which moves a cell in or
 * out of the hidden list and adjusts NbLeft. Validate copies the list into stock::RngCells; a
 * cancel sets stock::NbToPlace to 9999 instead, so the opener must test that value before it uses
 * the cells.
 */
#include "windows/racks/entry_positions_window.h"

#include "data/core/globals.h"
#include "data/core/messages.h"
#include "data/core/text_helpers.h"
#include "data/core/texts.h"
#include "data/db/language_labels.h"
#include "data/db/stock_records.h"
#include "data/racks/rack_occupancy.h"
#include "data/stock/entry_state.h"
#include "data/stock/position_file.h"
#include "windows/racks/rack_plan_view.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace racks {

namespace {

// The fixed models keep their own name and place keys, while the section stays "FmirlZ" for both,
// so they share their texts. A planFontSize of 0 leaves the plan's font as it is.
RackCellWindowKind entryKind(bool fixed)
{
    RackCellWindowKind k;
    k.name = fixed ? QStringLiteral("FmirlZ01") : QStringLiteral("FmirlZ0");
    k.section = QStringLiteral("FmirlZ");
    k.nameText = k.name == u"FmirlZ0" ? k.section : k.name;
    k.captionKey = QStringLiteral("FmirlZ0057tit");
    k.formCode = fixed ? QStringLiteral("Z01") : QStringLiteral("Z");
    k.errStep = QStringLiteral("Entrée Rangements");
    k.helpAtLoad = 1015;
    k.helpAtClose = 1015;
    k.fixedModel = fixed;
    k.closesRackView = false;
    k.planFontSize = fixed ? 9 : 0;
    if (fixed) {
        k.place.keys = k.section + QStringLiteral("01");
        k.place.fixedModel = true;
        k.place.leastWidth = 28800;
        k.place.leastHeight = 15105;
    } else {
        k.place.keys = k.section;
        k.place.leastHeight = 9075;
        k.place.roomOverPlan = 3000;
    }
    return k;
}

} // namespace

// The plural starts at 2, so 0 and 1 both take the singular word.
QString BottlesLeftText(qint32 left, const QString &container, const QString &closing)
{
    const QString word = left >= 2 ? core::MakePlural(container) : core::MakeSingular(container);
    return QString::number(left) + u' ' + word + u' ' + closing;
}

FmirlZ0::FmirlZ0(bool fixedModel, QWidget *parent) : RackCellWindow(entryKind(fixedModel), parent)
{
    core::MsgTitle.clear();
    lstBtlRng = new QListWidget(this);
    lstBtlRng->setObjectName(fixedModel ? QStringLiteral("lstAdr") : QStringLiteral("lstBtlRng"));
    lstBtlRng->hide();
    connect(btnValider, &QPushButton::clicked, this, &FmirlZ0::btnValider_Click);
    connect(btnAnnuler, &QPushButton::clicked, this, &FmirlZ0::reject);
    loadRack();
    // Without a loaded rack there are no rows to colour or count, so the set-up stops here.
    if (!loaded()) return;
    // The cells this entry took in earlier openings are not free any more.
    for (const stock::RngPosRecord &taken : stock::EntreesFile().readAll()) {
        // The position file can name other racks, hence the test on the rack name. Only cells
        // still free are recoloured; an address that matches no cell is passed over.
        int r = 0, c = 0;
        if (taken.Nom.str().trimmed() == db::Rng.Nom.str().trimmed() &&
            CellOfAddress(taken.LigCol.str(), &r, &c) && RngRows[r].Cells[c].Colour == kFreePlace)
            RngRows[r].Cells[c].Colour = kPickedCell;
    }
    draw();
    // With 12 bottles to place and 5 placed in earlier openings, 7 are left.
    NbLeft = stock::NbToPlace - stock::NbPlaced;
    showCount();
    // With several racks the user may leave this one early and go on in another; with a single
    // rack Validate waits until NbLeft is 0.
    btnValider->setEnabled(stock::NbRng > 1);
}

void FmirlZ0::showCount()
{
    lblNbBtl->setText(BottlesLeftText(NbLeft, db::CntLibLang.trimmed(), text("1196lab")));
}

void FmirlZ0::cellPressed(Qt::MouseButton button, const QString &colour)
{
    if (button == Qt::LeftButton) {
        if (NbLeft <= 0) {
            tell("1198mes", true);
        } else if (colour == u"FF00" && pickPointed(lstBtlRng, kFreePlace, kPickedCell)) {
            --NbLeft;
            if (NbLeft == 0 || stock::NbRng > 1) btnValider->setEnabled(true);
        }
    } else if (button == Qt::RightButton) {
        // Nothing has been placed at all. After earlier openings NbLeft starts lower, and
        // givePointedBack is then what refuses their cells: they have the picked colour but no
        // line in the list.
        if (NbLeft == stock::NbToPlace) {
            tell("1200mes");
        } else if (givePointedBack(lstBtlRng, kPickedCell, kFreePlace)) {
            ++NbLeft;
            if (stock::NbRng == 1) btnValider->setEnabled(false);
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
}

void FmirlZ0::btnValider_Click()
{
    stock::RngCells = Picks(lstBtlRng);
    accept();
}

void FmirlZ0::reject()
{
    // Cancelled, or closed by the title bar: the opener takes nothing from this opening.
    stock::NbToPlace = 9999;
    QDialog::reject();
}

} // namespace racks
