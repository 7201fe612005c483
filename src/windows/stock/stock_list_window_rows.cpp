// The stock list's rows under the pointer: the hover, the row pop-up and its entries, the
// clicks that open the wine's card or the exit's edit window.

#include "windows/stock/stock_list_window.h"

#include "data/core/globals.h"
#include "data/core/selection.h"
#include "data/core/texts.h"
#include "data/db/colours.h"
#include "data/db/connection.h"
#include "data/db/containers.h"
#include "data/db/exit_comments.h"
#include "data/db/geography.h"
#include "data/db/list_fillers.h"
#include "data/db/movements.h"
#include "data/db/reference_records.h"
#include "data/db/stock_lines.h"
#include "data/db/stock_records.h"
#include "data/db/tasting_sheets.h"
#include "data/db/titles.h"
#include "data/db/typed_query.h"
#include "data/db/vintages.h"
#include "data/db/wines.h"
#include "data/labels/neck_label_state.h"
#include "data/reports/report_period.h"
#include "data/stock/rekey_state.h"
#include "data/stock/stock_list_state.h"
#include "ui/messages/error_guard.h"
#include "ui/printing/printer_setup.h"
#include "ui/stock/stock_list_model.h"
#include "windows/racks/rack_choice_window.h"
#include "windows/stock/wine_card_contents.h"
#include "windows/table/window_table.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <QTreeView>

namespace stock {

namespace {

// Goes to core::Handle with the name of the running handler, and to the FmirlB window as its
// input.
const QString kName = QStringLiteral("Fmirl5");

// Each character of modes is one list mode. With EtatMode "T", modeIn("2T") is true and
// modeIn("12") is false; an EtatMode that is empty or longer than one character matches nothing.
bool modeIn(const char *modes)
{
    return EtatMode.size() == 1 && QLatin1String(modes).contains(EtatMode.at(0));
}

// Ignores what a statement of a pointer handler throws.
template <class F> void quietly(F &&f)
{
    // Statements after the one that throws are skipped, and what was assigned before it stays.
    // Callers that must not go on with the previous line's values therefore reset the record
    // before they read it.
    try {
        f();
    } catch (const std::exception &) {
    }
}

} // namespace

// The entries are made without text and all lead to popupAction, which tells them apart by
// pointer. rowPressed decides for each press which of them are enabled and shown.
void Fmirl5::buildPopup()
{
    PopMnu2 = new QMenu(this);
    PopMnu2->setObjectName(QStringLiteral("PopMnu2"));
    const auto entry = [this](QMenu *menu, const char *name) {
        QAction *a = menu->addAction(QString());
        a->setObjectName(QLatin1String(name));
        // The pointer is captured by value because the local variable is gone once entry returns.
        connect(a, &QAction::triggered, this, [this, a] { popupAction(a); });
        return a;
    };
    MPEnt = entry(PopMnu2, "MPEnt");
    MPSor = entry(PopMnu2, "MPSor");
    MPFou = entry(PopMnu2, "MPFou");
    MPRng = entry(PopMnu2, "MPRng");
    MPPrix = entry(PopMnu2, "MPPrix");
    // The actions added to MPCh have it as their parent, and popupAction recognises the whole
    // group by that parent.
    MPCh = PopMnu2->addMenu(QString());
    MPCh->setObjectName(QStringLiteral("MPCh"));
    MPChMil = entry(MPCh, "MPChMil");
    MPChCnt = entry(MPCh, "MPChCnt");
    MPChCru = entry(MPCh, "MPChCru");
    MPChApp = entry(MPCh, "MPChApp");
    MPChCat = entry(MPCh, "MPChCat");
    MPChFou = entry(MPCh, "MPChFou");
    MPChCla = entry(MPCh, "MPChCla");
    MPChTer = entry(MPCh, "MPChTer");
    MPChPays = entry(MPCh, "MPChPays");
    MPChRng = entry(MPCh, "MPChRng");
    MPChTit = entry(MPCh, "MPChTit");
    MPChPU = entry(MPCh, "MPChPU");
    MPChPUV = entry(MPCh, "MPChPUV");
    PopMnu2->addSeparator();
    MPCon = entry(PopMnu2, "MPCon");
    MPHis = entry(PopMnu2, "MPHis");
    MPDeg = entry(PopMnu2, "MPDeg");
    MPEti = entry(PopMnu2, "MPEti");
    MPLMirl = entry(PopMnu2, "MPLMirl");
    MPNot = entry(PopMnu2, "MPNot");
    MPMir = entry(PopMnu2, "MPMir");
    MPCep = entry(PopMnu2, "MPCep");
    MPCol = entry(PopMnu2, "MPCol");
    PopMnu2->addSeparator();
    MPCImp = entry(PopMnu2, "MPCImp");
    MPFer = entry(PopMnu2, "MPFer");
}

// Key presses are caught on the view itself, but mouse events on its viewport, where Qt delivers
// them for a scrolling view. Returning true keeps an event from the view.
bool Fmirl5::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lvwEtat && event->type() == QEvent::KeyPress) {
        // Typing in the list searches nothing.
        const auto *k = static_cast<QKeyEvent *>(event);
        // A space counts as printable too. Arrow keys carry no text and Enter carries a control
        // character, so moving about with the keyboard still works.
        if (!k->text().isEmpty() && k->text().at(0).isPrint()) return true;
    }
    if (watched != lvwEtat->viewport()) return QDialog::eventFilter(watched, event);
    const auto rowAt = [this](const QMouseEvent *m) {
        // Only the height of the pointer counts: x is fixed at 0, so a pointer beside the last
        // column still finds its row. Below the last row the result is -1.
        const QModelIndex index = lvwEtat->indexAt(QPoint(0, m->position().toPoint().y()));
        return index.isValid() ? index.row() : -1;
    };
    switch (event->type()) {
    case QEvent::MouseMove: {
        if (pointerOn_) hoverRow(rowAt(static_cast<QMouseEvent *>(event)));
        break;
    }
    case QEvent::MouseButtonPress: {
        const auto *m = static_cast<QMouseEvent *>(event);
        rowPressed(rowAt(m), m->button(), m->position().toPoint());
        // A right press has been fully dealt with by rowPressed, pop-up included, and goes no
        // further. Other buttons pass on to the view's normal handling.
        return m->button() == Qt::RightButton;
    }
    case QEvent::MouseButtonRelease: {
        const auto *m = static_cast<QMouseEvent *>(event);
        rowReleased(rowAt(m), m->button());
        break;
    }
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

// A row of -1 changes neither the current index nor popupLine_, so the line last pointed at stays
// the one a later press or release works on.
void Fmirl5::hoverRow(int row)
{
    if (row >= 0) {
        lvwEtat->setCurrentIndex(model_->index(row, 0));
        popupLine_ = model_->lineIndex(row);
    }
    // Lines are counted from 1, so 0 names none. The line under the pointer is read into SoldeAlt,
    // which leaves Solde as the last press or release set it.
    if (!modeIn("2T") && popupLine_ > 0) {
        quietly([&] {
            db::SoldeAlt.Sol_Id = db::EtatLines.value(popupLine_).Sol_Id;
            db::SoldeFindId(db::SoldeAlt);
        });
    }
}

// Counts the RDt rows that name the stock line. COUNT gives one row holding 0 when nothing
// matches; the test for an empty result only guards the call to first().
qint32 Fmirl5::rackCells(qint32 stockLine) const
{
    const QVector<qint32> n =
        db::queryRows<qint32>(QStringLiteral("SELECT COUNT(*) FROM RDt WHERE Sol_Id = ?"), {stockLine},
                              [](const QSqlQuery &q, qint32 &v) { v = q.value(0).toInt(); });
    return n.isEmpty() ? 0 : n.first();
}

// Prepares the program-wide records and ids for the line, sets what is enabled, derives from that
// what is visible, and only then picks the default entry and shows the pop-up. The order matters:
// an entry enabled after the visibility loop would stay hidden unless it is shown explicitly, as
// MPSor is.
void Fmirl5::rowPressed(int row, Qt::MouseButton button, const QPoint &at)
{
    // pointerOn_ is false while a window opened from the list is up, which keeps a second pop-up
    // from changing the shared records beneath it.
    if (!pointerOn_ || button != Qt::RightButton || !MImp->isEnabled() || !ListBuilt) return;
    hoverRow(row);
    PopMnu2->setEnabled(true);
    const qint32 r = popupLine_;
    // This has to come before at(), which requires an index within the list.
    if (r <= 0 || r > db::EtatCount) {
        PopMnu2->setEnabled(false);
        return;
    }
    const db::EtatLine &line = db::EtatLines.at(r);
    MPDeg->setEnabled(false);
    core::CurSol = line.Sol_Id;
    core::CurFou = modeIn("9C") ? 0 : line.Fou_Id;
    quietly([&] {
        // Mode 0 rows stand for no single entry, so an id left by an earlier row is cleared.
        if (modeIn("0")) db::Entree.Mvt_Id = 0;
        // The entry lists name the row's entry, which the neck labels count.
        if (modeIn("1A")) db::Entree.Mvt_Id = line.MvtId;
        if (modeIn("2T")) {
            db::Sortie.Mvt_Id = line.MvtId;
            db::SortieFindId(db::Sortie);
        }
    });
    // The read below may fail without a word. Starting from a fresh record, a failure leaves
    // default values instead of the bottles and ids of the line pressed before.
    db::Solde = db::SoldeRow{};
    db::Solde.Sol_Id = core::CurSol;
    quietly([] { db::SoldeFindId(db::Solde); });
    MPChFou->setEnabled(false);
    const bool movementModes = modeIn("1234ABCT");
    if (modeIn("0")) {
        // The same reset as for Solde: Deg_Id stays 0 unless the read finds a record, and MPDeg is
        // offered only when it does. popupAction later reuses the id left here.
        db::Deg = db::DegRow{};
        quietly([] { db::DegFindSolde(db::Deg); });
        if (db::Deg.Deg_Id != 0) MPDeg->setEnabled(true);
    } else if (movementModes) {
        MPPrix->setEnabled(false);
        MPCh->setEnabled(false);
    }
    // The neck labels, in the lists that offer them, for each row again: not for a stock
    // line without bottles in the movement lists.
    MPCol->setEnabled(modeIn("01A") && !(movementModes && db::Solde.QtéCnt == 0));
    // These modes get the submenu back, but only for the rights ALL or ECR. Of its entries, the
    // nine listed below are switched off, and MPChFou as well in modes 2 and T.
    if (modeIn("12ABT")) {
        MPCh->setEnabled(db::UserRights == u"ALL" || db::UserRights == u"ECR");
        MPChFou->setEnabled(true);
        for (QAction *a : {MPChMil, MPChCnt, MPChCru, MPChApp, MPChCat, MPChCla, MPChTer, MPChPays, MPChTit})
            a->setEnabled(false);
        if (modeIn("2T")) MPChFou->setEnabled(false);
    }
    // Kept in racked_ as well, because popupAction subtracts it from the bottle count for MPRng.
    const qint32 cells = rackCells(core::CurSol);
    racked_ = cells;
    const qint32 bottles = db::Solde.QtéCnt;
    // The text depends on how the cells compare with the bottles. For 12 bottles, 12 cells give
    // the first text, 7 the second and 14 the third; a line with neither bottles nor cells gets
    // the first.
    MPRng->setText(core::ResString(cells == bottles  ? QStringLiteral("Fmirl51594mnu")
                                   : cells < bottles ? QStringLiteral("Fmirl51226mnu")
                                                     : QStringLiteral("Fmirl51974mnu")));
    core::PickSol = core::CurSol;
    MPSor->setEnabled(true);
    MPChRng->setEnabled(cells >= 1);
    MPMir->setEnabled(cells >= 1);
    // ReadRowWine takes these ids back by position, so the order here and the indexes there must
    // change together.
    rowKey_ = {db::Solde.Pay_Id, db::Solde.Ter_Id, db::Solde.Cat_Id, db::Solde.App_Id,
               db::Solde.Cru_Id, db::Solde.Mil_Id, db::Solde.Cnt_Id};
    // These entries disappear when disabled rather than turning grey. MPRng and the other submenu
    // entries are not in the list and stay visible.
    for (QAction *a : {MPFou, MPChFou, MPDeg, MPEnt, MPSor, MPPrix, MPCon, MPHis, MPEti, MPLMirl, MPNot,
                       MPMir, MPCep, MPCol, MPChRng})
        a->setVisible(a->isEnabled());

    // The mode picks the default entry. In modes 0, 1, 2 and T it depends on the bottles: MPEnt
    // for a line that has none, MPSor for any other.
    QAction *byDefault = nullptr;
    if (modeIn("6")) {
        byDefault = MPEnt;
    } else if (modeIn("79")) {
        byDefault = MPRng;
    } else if (modeIn("012T")) {
        if (bottles == 0) {
            byDefault = MPEnt;
        } else {
            MPSor->setVisible(true);
            MPSor->setEnabled(true);
            byDefault = MPSor;
        }
    } else {
        // The remaining modes show no pop-up, though the records and ids set above stay set.
        return;
    }
    // Whatever the row enabled, a user who may only read writes nothing from it.
    keepReaderFromWriting();
    // The entry may have been disabled since it was picked, so the test comes last. Passing null
    // also clears the default left by an earlier row.
    PopMnu2->setDefaultAction(byDefault->isEnabled() ? byDefault : nullptr);
    // The position is relative to the viewport and is turned into screen coordinates, 6 pixels
    // below the pointer. exec returns only when the menu has closed.
    PopMnu2->exec(lvwEtat->viewport()->mapToGlobal(at + QPoint(0, 6)));
}

// Any button's release makes the line the current one; only a left release with the list active
// opens a window.
void Fmirl5::rowReleased(int row, Qt::MouseButton button)
{
    hoverRow(row);
    const qint32 r = popupLine_;
    if (!ListBuilt || r <= 0 || r > db::EtatCount) return;
    // A copy rather than a reference, so it stays valid if the list is rebuilt while a window is
    // open.
    const db::EtatLine line = db::EtatLines.at(r);
    core::CurSol = line.Sol_Id;
    const bool acts = button == Qt::LeftButton && MImp->isEnabled() && pointerOn_;
    if (modeIn("2T") && acts) {
        core::Handle(kName, QStringLiteral("lvwEtat_MouseUp"), [&] {
            pointerOn_ = false;
            mainwin::openWindow<bool>(QStringLiteral("Fmirl81"), qint32(line.MvtId));
            pointerOn_ = true;
            // EtatOrder counts from 1 and MEtat_Click from 0: order 3 calls MEtat_Click(2). An
            // order of 0 rebuilds nothing.
            if (db::DataDirty == u"1" && EtatOrder > 0) MEtat_Click(EtatOrder - 1);
        });
        return;
    }
    core::PickSol = core::CurSol;
    db::Solde = db::SoldeRow{};
    db::Solde.Sol_Id = core::CurSol;
    quietly([] { db::SoldeFindId(db::Solde); });
    // Only the id fields of these records are set here. Their other fields keep what they held
    // until something reads them by id.
    db::Pays.Pay_Id = core::CurPay = db::Solde.Pay_Id;
    db::Terroir.Ter_Id = core::CurTer = db::Solde.Ter_Id;
    db::Categ.Cat_Id = core::CurCat = db::Solde.Cat_Id;
    db::App.App_Id = core::CurApp = db::Solde.App_Id;
    db::Cru.Cru_Id = core::CurCru = db::Solde.Cru_Id;
    db::Mill.Mil_Id = core::CurMil = db::Solde.Mil_Id;
    db::Cont.Cnt_Id = core::CurCnt = db::Solde.Cnt_Id;
    if (!acts) return;
    pointerOn_ = false;
    mainwin::showWindow(QStringLiteral("Fmirl41"));
    // A window may set FormCode to its own code when built, as FmirlW3 does with W3, so the list
    // puts its own back.
    core::FormCode = QStringLiteral("5");
    core::PickSol = 0;
    pointerOn_ = true;
}

// Loads the records that describe the wine of the row last pressed, from the ids kept in rowKey_.
void Fmirl5::ReadRowWine()
{
    db::Pays.Pay_Id = rowKey_[0];
    db::PaysFindId(db::Pays);
    db::Terroir.Ter_Id = rowKey_[1];
    db::TerroirFindId(db::Terroir);
    db::Categ.Cat_Id = rowKey_[2];
    db::CategFindId(db::Categ);
    db::App.App_Id = rowKey_[3];
    db::AppFindId(db::App);
    db::Cru.Cru_Id = rowKey_[4];
    db::CruFindId(db::Cru);
    db::Mill.Mil_Id = rowKey_[5];
    db::MillFindId(db::Mill);
    db::Cont.Cnt_Id = rowKey_[6];
    db::ContFindId(db::Cont);
    // The title and article ids come from the Cru record, so these two reads must follow
    // CruFindId.
    db::Titre.Tit_Id = db::Cru.Tit_Id;
    db::TitreFindId(db::Titre);
    db::Art.Art_Id = db::Cru.Art_Id;
    db::ArtFindId(db::Art);
}

// MPFer, MPCImp and MPMir act at once. The others set up the shared state and put a window name in
// popupWindow_; openPopupWindow then opens it. Where a read comes first and throws, the name stays
// empty and no window opens.
void Fmirl5::popupAction(QAction *entry)
{
    if (entry == MPFer) {
        pointerOn_ = true;
        return;
    }
    if (entry == MPCImp) {
        frame::ShowPrinterDialog(this);
        return;
    }
    if (entry == MPMir) {
        showRackPlans();
        return;
    }
    // Cleared first, so that no input or window name from an earlier choice is used again.
    popupHasInput_ = false;
    popupWindow_.clear();
    core::Handle(kName, QStringLiteral("PopMnu2_Click"), [&] {
        const auto readLine = [] {
            core::PickSol = core::CurSol;
            db::Solde.Sol_Id = core::CurSol;
            db::SoldeFindId(db::Solde);
        };
        if (entry == MPEnt || entry == MPSor) {
            core::PickSol = core::CurSol;
            SavedDateFrom = reports::PeriodFrom;
            SavedDateTo = reports::PeriodTo;
            popupWindow_ = entry == MPEnt ? QStringLiteral("Fmirl2") : QStringLiteral("Fmirl9");
        } else if (entry == MPFou) {
            // PickSol does not always carry a stock line: here it is a Fou_Id, and for MPDeg a
            // Deg_Id.
            core::PickSol = core::CurFou;
            popupWindow_ = QStringLiteral("FmirlO");
        } else if (entry == MPRng) {
            // The rack windows place the line's bottles that no cell holds yet.
            racks::NbToStore = db::Solde.QtéCnt - racked_;
            // With 12 bottles and 7 cells, NbToStore is 5. Without PlanOn the window is FmirlW3,
            // which stores a free text instead of cells.
            popupWindow_ = core::PlanOn ? QStringLiteral("FmirlW2") : QStringLiteral("FmirlW3");
        } else if (entry == MPPrix) {
            readLine();
            popupWindow_ = QStringLiteral("FmirlB1");
        } else if (entry == MPCon || entry == MPLMirl) {
            // A failed read is ignored here, so the window still opens, with the ids rowPressed
            // left in Solde.
            quietly(readLine);
            core::CurPay = db::Solde.Pay_Id;
            core::CurTer = db::Solde.Ter_Id;
            core::CurCat = db::Solde.Cat_Id;
            core::CurApp = db::Solde.App_Id;
            core::CurCru = db::Solde.Cru_Id;
            core::CurMil = db::Solde.Mil_Id;
            core::CurCnt = db::Solde.Cnt_Id;
            popupWindow_ = entry == MPCon ? QStringLiteral("Fmirl41") : QStringLiteral("FmirlM");
        } else if (entry == MPHis) {
            core::PickSol = core::CurSol;
            popupWindow_ = QStringLiteral("Fmirl40");
        } else if (entry == MPDeg) {
            db::DegFindId(db::Deg);
            core::PickSol = db::Deg.Deg_Id;
            popupWindow_ = QStringLiteral("Fmirl42");
        } else if (entry == MPEti) {
            popupWindow_ = QStringLiteral("FmirlN");
        } else if (entry == MPCep) {
            popupWindow_ = QStringLiteral("Fmirl2C");
        } else if (entry == MPCol) {
            popupWindow_ = QStringLiteral("Fmirl52");
        } else if (entry == MPNot) {
            readLine();
            popupWindow_ = QStringLiteral("FmirlB");
            popupInput_ = kName;
            popupHasInput_ = true;
        } else if (entry->parent() == MPCh) {
            ReadRowWine();
            // The re-keying window opens on this line, set to the attribute chosen.
            const QAction *const attributes[] = {MPChPays, MPChTer, MPChApp, MPChCru, MPChCnt,
                                                 MPChCat,  MPChTit, MPChMil, MPChPU,  MPChPUV,
                                                 MPChFou,  MPChCla, MPChRng};
            // The position in the array is the value of OptionIndex, and it differs from the menu
            // order: MPChMil is first in the menu but gives 7. Reordering the array would select
            // another attribute.
            for (qint16 i = 0; i < qint16(std::size(attributes)); ++i) {
                if (attributes[i] == entry) OptionIndex = i;
            }
            core::PickSol = core::CurSol;
            popupWindow_ = QStringLiteral("FmirlF");
        }
    });
    if (popupWindow_.isEmpty()) return;
    // Hover moves and right presses are ignored from here until openPopupWindow switches them on
    // again, so the line chosen stays the current one.
    pointerOn_ = false;
    Timer2->start();
}

void Fmirl5::showRackPlans()
{
    pointerOn_ = false;
    core::Handle(kName, QStringLiteral("MPMir_Click"), [] {
        // One plan after the other, each with the line's cells in that rack.
        db::Solde.Sol_Id = core::CurSol;
        // The list of racks is fetched once, before the first plan is shown.
        for (const db::PickItem &rack : db::FillRngOfSol().items) {
            ShowRackPlanOfLine(rack.label, core::CurSol);
            core::FormCode = QStringLiteral("5");
        }
    });
    pointerOn_ = true;
}

// Opens the window popupAction chose, then puts back the shared values the list works with.
void Fmirl5::openPopupWindow()
{
    const QString name = popupWindow_;
    popupWindow_.clear();
    core::Handle(kName, QStringLiteral("Timer2_Timer"), [&] {
        if (popupHasInput_)
            mainwin::openWindow(name, popupInput_);
        else
            mainwin::showWindow(name);
    });
    core::PickSol = 0;
    // -1 stands for no attribute, since 0 is already MPChPays.
    OptionIndex = -1;
    core::FormCode = QStringLiteral("5");
    // Windows may set their own help context, as FmirlB1 does, so the list's is restored.
    core::HelpCtx = 1013;
    pointerOn_ = true;
    // The neck-label window may have started or ended a selection.
    FSelcol->setVisible(labels::CollarSelOn);
}

} // namespace stock
