/*
 * Lets the user point at free cells of a rack, one for each bottle still to be stored, and saves
 * the picks in one go. The constructor reads the layout and starts NbLeft at NbToStore; from then
 * on a left press takes a cell and a right press gives one back, with NbLeft and the pick list
 * moving together. Validate turns the list into a draft and acts on what the save reports: taken
 * cells keep the window open, excess cells are named to the user. The shared results, NbToStore
 * and NoCellStored, are set once the save has gone through.
 */
#include "windows/racks/store_bottles_window.h"

#include "data/core/globals.h"
#include "data/core/messages.h"
#include "data/core/texts.h"
#include "data/db/containers.h"
#include "data/db/language_labels.h"
#include "data/db/large_values.h"
#include "data/db/rack_view.h"
#include "data/db/stock_records.h"
#include "data/racks/rack_occupancy.h"
#include "data/racks/rack_store_save.h"
#include "data/stock/entry_state.h"
#include "ui/messages/error_guard.h"
#include "ui/messages/message_box.h"
#include "ui/messages/save_guard.h"
#include "windows/racks/entry_positions_window.h"
#include "windows/racks/rack_choice_window.h"
#include "windows/racks/rack_coupons.h"
#include "windows/racks/rack_window_parts.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace racks {

namespace {

RackCellWindowKind storeKind(bool fixed)
{
    RackCellWindowKind k = SectionWindowKind(QStringLiteral("FmirlZ3"), fixed, 3600, 16200);
    k.captionKey = QStringLiteral("FmirlZ30057tit");
    k.formCode = fixed ? QStringLiteral("Z31") : QStringLiteral("Z3");
    k.errStep = QStringLiteral("Suppression Rangements");
    k.helpAtLoad = 1015;
    k.helpAtClose = 1013;
    k.closesRackView = true;
    return k;
}

} // namespace

FmirlZ3::FmirlZ3(bool fixedModel, QWidget *parent) : RackCellWindow(storeKind(fixedModel), parent)
{
    lstCru = new QListWidget(this);
    lstCru->setObjectName(fixedModel ? QStringLiteral("lstLC") : QStringLiteral("lstCru"));
    lstCru->hide();
    connect(btnValider, &QPushButton::clicked, this, &FmirlZ3::btnValider_Click);
    connect(btnAnnuler, &QPushButton::clicked, this, &FmirlZ3::reject);
    // These bytes go into the draft at Validate, so the save gets the layout as it stood when the
    // window opened.
    layout_ = db::readWorkFile(RackWorkFile());
    loadRack();
    // Without a loaded rack NbLeft stays 0 and the container is not looked up.
    if (!loaded()) return;
    NbLeft = NbToStore;
    db::ContRow container;
    container.Cnt_Id = db::Solde.Cnt_Id;
    core::Handle(objectName(), QStringLiteral("Form_Load"), [&] { db::ContFindId(container); });
    showCount();
    btnValider->setEnabled(false);
}

void FmirlZ3::showCount()
{
    if (NbLeft == 0)
        lblNbBtl->clear();
    else
        lblNbBtl->setText(BottlesLeftText(NbLeft, db::CntLibLang.trimmed(), text("1196lab")));
}

void FmirlZ3::cellPressed(Qt::MouseButton button, const QString &colour)
{
    Q_UNUSED(colour)
    if (button == Qt::LeftButton) {
        // With NbToStore at 3, three picks bring NbLeft to 0 and a fourth left press only gets the
        // message.
        if (NbLeft < 1) {
            tell("1198mes", true);
        } else if (pickPointed(lstCru, kFreePlace, kPickedCell)) {
            // The count moves only when pickPointed reports a pick, so a press on a cell that
            // cannot be taken costs no bottle.
            --NbLeft;
        }
    } else if (button == Qt::RightButton) {
        // Equal counts mean that nothing is picked, so there is nothing to give back.
        if (NbLeft == NbToStore) {
            tell("1200mes");
        } else if (givePointedBack(lstCru, kPickedCell, kFreePlace)) {
            ++NbLeft;
        }
    }
    btnValider->setEnabled(true);
    showCount();
}

void FmirlZ3::btnValider_Click()
{
    StoreCellsDraft draft;
    draft.rack = db::Rng.Rng_Id;
    draft.layout = layout_;
    draft.line = db::Solde.Sol_Id;
    draft.cells = Picks(lstCru);
    StoredCells saved;
    // A failed save returns with the window open and the picks still in lstCru.
    if (!core::HandleSave(objectName(), QStringLiteral("btnValider_Click"),
                          [&] { saved = SaveStoredCells(draft); }))
        return;
    if (!saved.taken.isEmpty()) {
        // Stored meanwhile by another user: nothing was written, the user picks again.
        tell("1144mes");
        return;
    }
    db::RngViewClose();
    db::RngOfSolClose();
    if (!saved.excess.isEmpty()) {
        // Another user took bottles of the line out meanwhile: the cells it has no bottle
        // for were left free.
        const QString crLf = QStringLiteral("\r\n");
        // Each excess cell goes on its own line below the message.
        tell("1146mes", true, crLf + saved.excess.join(crLf));
    }
    if (core::CouponOn) {
        core::MsgTitle = text("1232mes");
        if (core::ShowMsg(text("1516mes"), core::msg::YesNo | core::msg::Question, core::AppTitle) ==
            core::msg::IdYes)
            PrintStoreCoupons(db::Rng.Nom.str(), saved.stored);
    }
    // The bottles without a cell as the data file holds them (with no other user, those the
    // window left).
    NbToStore = saved.left;
    // True when the save kept none of the picked cells.
    NoCellStored = saved.stored.isEmpty();
    stock::EtatRefresh = true;
    accept();
}

} // namespace racks
