// The inventory window's options: the layout, the lines, the export order, the optional
// columns and the page breaks, and what each choice changes in the others.

#include "windows/reports/inventory_window.h"

#include "data/core/globals.h"
#include "data/core/selection.h"
#include "data/core/settings.h"
#include "data/db/list_fillers.h"
#include "data/db/stock_records.h"
#include "data/db/typed_query.h"
#include "ui/controls/report_window_parts.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace reports {

namespace {

using S = frame::PicState;

// A greyed tick (CheckedGrey) does not count as ticked.
bool ticked(const frame::StatePicture *p)
{
    return p->state() == S::Checked;
}

// The count is limited to the current owner. value(0) gives 0 if the query returns no row, so the
// caller needs no test of its own.
qint32 ownerRackCount()
{
    const QVector<qint32> n = db::queryRows<qint32>(
        QStringLiteral("SELECT COUNT(*) FROM Rng WHERE Cli_Id = ?"), {db::Client.Cli_Id},
        [](const QSqlQuery &q, qint32 &v) { v = q.value(0).toInt(); });
    return n.value(0);
}

} // namespace

// Makes the pictures behave as radio buttons: the clicked one becomes Chosen and the rest of its
// group NotChosen, then the handler for that choice adjusts the other controls. The pictures are
// set first because the handlers read option states.
void FInvt01::optionClicked(Pic *option)
{
    // Only a plain unchosen option reacts. A click on the chosen one or on a greyed one changes
    // nothing and does not run the layout again.
    if (option->state() != S::NotChosen) return;
    const QList<QList<Pic *>> groups{
        {imgOptPay, imgOptCou, imgOptRng}, {imgOptDvD, imgOptDvG}, {imgOptEx1, imgOptEx2}};
    for (const QList<Pic *> &group : groups) {
        if (!group.contains(option)) continue;
        for (Pic *p : group)
            p->setState(p == option ? S::Chosen : S::NotChosen);
    }
    if (option == imgOptPay)
        layoutByCountry();
    else if (option == imgOptCou)
        layoutByColour();
    else if (option == imgOptRng)
        layoutByRack();
    else if (option == imgOptDvD || option == imgOptDvG)
        lineMode(option == imgOptDvD);
    else {
        // The order is saved at once, not when the window closes.
        ExpOrder = option == imgOptEx1 ? QStringLiteral("1") : QStringLiteral("2");
        core::SettingSave(QStringLiteral("TriExp"), ExpOrder);
    }
}

// The quantity column makes sense only when bottles are grouped on a line, so it is ticked with
// imgOptDvG and unticked otherwise. Call it after the line option is settled.
void FInvt01::quantityFromLineMode()
{
    if (imgOptDvG->state() == S::Chosen) {
        imgChkQte->setState(S::Checked);
        imgChkQte->setEnabled(true);
        lblChkQte->setEnabled(true);
    } else {
        imgChkQte->setState(S::Unchecked);
    }
}

void FInvt01::linesWithoutExportOrder()
{
    for (QWidget *w : {static_cast<QWidget *>(imgDiv), static_cast<QWidget *>(lblImpDiv)})
        w->show();
    showBox(imgOptDvD, true);
    showBox(imgOptDvG, true);
    quantityFromLineMode();
    for (QWidget *w : {static_cast<QWidget *>(imgTri), static_cast<QWidget *>(lblTriExp)})
        w->hide();
    showBox(imgOptEx1, false);
    showBox(imgOptEx2, false);
    imgDiv->resize(imgDiv->width(), imgFac->height());
}

// Shows the page breaks of the layout by country one level at a time: region, appellation, wine,
// then colour. It starts from the country box, so that box must be shown or hidden before the
// call.
void FInvt01::offerCountryChain()
{
    const QList<Pic *> below{imgChkSTe, imgChkSAp, imgChkSCr};
    // The first of the chain not ticked is offered, those after it unticked and hidden.
    const bool countryOn = ticked(imgChkSPa) && imgChkSPa->isVisibleTo(this);
    // Each entry requires all the ticks above it, and all are worked out before the loop changes a
    // state. With country and region ticked but not the appellation, the values are true, true,
    // false, false: region and appellation show, while wine and colour are hidden. isVisibleTo
    // answers for the box's own hidden flag, so it also works before the window is on screen.
    const QList<bool> on{countryOn, countryOn && ticked(imgChkSTe),
                         countryOn && ticked(imgChkSTe) && ticked(imgChkSAp),
                         countryOn && ticked(imgChkSTe) && ticked(imgChkSAp) && ticked(imgChkSCr)};
    for (int i = 0; i < below.size(); ++i) {
        showBox(below[i], on[i]);
        if (!on[i]) below[i]->setState(S::Unchecked);
    }
    showBox(imgChkSCo, on[3]);
    if (!on[1] && !on[3]) imgChkSCo->setState(S::Unchecked);
}

// Undoes what the two other layouts change: the greyed rack column, the borrowed captions, the
// moved colour filter and the hidden lists. A control that another layout alters has to be
// restored here too.
void FInvt01::layoutByCountry()
{
    btnExport->hide();
    core::ClearCurrIds();
    if (core::PlanOn) {
        imgChkRng->setEnabled(true);
        lblChkRng->setEnabled(true);
        // layoutByRack greys the rack column without losing its tick, so a greyed tick becomes a
        // plain one again, and the line options are enabled with it. Other states end as plain
        // unticked.
        if (imgChkRng->state() == S::CheckedGrey || imgChkRng->state() == S::Checked) {
            imgChkRng->setState(S::Checked);
            for (QWidget *w : {static_cast<QWidget *>(imgOptDvD), static_cast<QWidget *>(lblOptDvD),
                               static_cast<QWidget *>(imgOptDvG), static_cast<QWidget *>(lblOptDvG),
                               static_cast<QWidget *>(lblImpDiv)})
                w->setEnabled(true);
            imgOptDvD->setState(frame::plainState(imgOptDvD->state()));
            imgOptDvG->setState(frame::plainState(imgOptDvG->state()));
        } else {
            imgChkRng->setState(S::Unchecked);
        }
    }
    linesWithoutExportOrder();
    for (Pic *p : {imgChkSPa, imgChkSTe, imgChkSAp, imgChkSCr}) {
        p->setEnabled(true);
        captionOf(p)->setEnabled(true);
    }
    // The colour filter one row below the wine filter.
    lblCou->move(lblCou->x(), 2 * lblCru->y() - lblApp->y());
    // The row is extrapolated from the two above it: with the appellation at 90 and the wine at
    // 120, the colour goes to 2 * 120 - 90 = 150.
    cmbCou->move(cmbCou->x(), 2 * cmbCru->y() - cmbApp->y());
    lblTer->setVisible(selectionOpen());
    // While the selection area is open the country break is hidden, which makes offerCountryChain
    // below hide the whole chain. The breaks then come back as the filters are chosen.
    showBox(imgChkSPa, !selectionOpen());
    lblChkSTe->setText(u' ' + text("FInvt011540lab"));
    offerCountryChain();
    showBox(imgChkSRa, false);
    if (selectionOpen()) {
        for (QWidget *w :
             {static_cast<QWidget *>(cmbPays), static_cast<QWidget *>(cmbTer), static_cast<QWidget *>(cmbCou),
              static_cast<QWidget *>(cmbApp), static_cast<QWidget *>(cmbCru), static_cast<QWidget *>(lblPays),
              static_cast<QWidget *>(lblTer), static_cast<QWidget *>(lblCou), static_cast<QWidget *>(lblApp),
              static_cast<QWidget *>(lblCru)})
            w->show();
        lblCou->setText(shared("MMirl20058tit") + QStringLiteral(" :"));
        clearLists({cmbPays, cmbTer, cmbCou, cmbApp, cmbCru});
        fillList(cmbPays, db::FillPays().items);
    }
    // layoutByRack gives this caption to the racks, so the region's text is set again.
    lblTer->setText(shared("MMirl20786tit") + QStringLiteral(" :"));
}

// The colour takes the place of country and region as the first level, both in the filters and in
// the page breaks.
void FInvt01::layoutByColour()
{
    btnExport->hide();
    core::ClearCurrIds();
    if (core::PlanOn) {
        imgChkRng->setState(frame::plainState(imgChkRng->state()));
        imgChkRng->setEnabled(true);
        lblChkRng->setEnabled(true);
    }
    linesWithoutExportOrder();
    lblTer->hide();
    showBox(imgChkSRa, false);
    // Ticks made in another layout are cleared, not just hidden, because the region's box changes
    // meaning here and would carry its old tick over to the colour.
    for (Pic *p : {imgChkSPa, imgChkSTe, imgChkSAp, imgChkSCr, imgChkSCo}) {
        p->setState(S::Unchecked);
        showBox(p, false);
    }
    // The colour filter takes the region filter's row.
    lblCou->move(lblCou->x(), lblTer->y());
    cmbCou->move(cmbCou->x(), cmbTer->y());
    lblTer->hide();
    cmbTer->hide();
    lblCou->setText(shared("MMirl20058tit") + QStringLiteral(" :"));
    if (!selectionOpen()) {
        // The region's box stands for the page break per colour.
        lblChkSTe->setText(u' ' + text("FInvt012000lab"));
        showBox(imgChkSTe, true);
        // With the selection area closed, the colour break is the only one offered at first;
        // pageBreakChain brings the appellation and the wine as the boxes are ticked.
        return;
    }
    for (QWidget *w :
         {static_cast<QWidget *>(cmbPays), static_cast<QWidget *>(lblTer), static_cast<QWidget *>(lblPays)})
        w->hide();
    for (QWidget *w :
         {static_cast<QWidget *>(cmbCou), static_cast<QWidget *>(cmbApp), static_cast<QWidget *>(cmbCru),
          static_cast<QWidget *>(lblCou), static_cast<QWidget *>(lblApp), static_cast<QWidget *>(lblCru)})
        w->show();
    clearLists({cmbCou, cmbApp, cmbCru});
    lblChkSTe->setText(u' ' + text("FInvt011540lab"));
    // Only the colours are loaded. cmbCou_Click fills the appellations, and cmbApp_Click the
    // wines.
    fillList(cmbCou, db::FillCategCombo().items);
}

void FInvt01::layoutByRack()
{
    btnExport->show();
    core::ClearCurrIds();
    // Greyed instead of cleared, so that layoutByCountry and layoutByColour can turn the column
    // back to its plain state.
    imgChkRng->setState(frame::greyedState(imgChkRng->state()));
    imgChkRng->setEnabled(false);
    lblChkRng->setEnabled(false);
    quantityFromLineMode();
    for (QWidget *w : {static_cast<QWidget *>(imgTri), static_cast<QWidget *>(lblTriExp)})
        w->show();
    showBox(imgOptEx1, true);
    showBox(imgOptEx2, true);
    imgDiv->resize(imgDiv->width(), imgFac->height());
    for (Pic *p : {imgChkSPa, imgChkSTe, imgChkSAp, imgChkSCr, imgChkSCo})
        showBox(p, false);
    lblChkSRa->setText(u' ' + text("FInvt011554lab"));
    // The rack break starts hidden, disabled and unticked in every case; only the last branch
    // offers it.
    showBox(imgChkSRa, false);
    imgChkSRa->setEnabled(false);
    lblChkSRa->setEnabled(false);
    imgChkSRa->setState(S::Unchecked);
    if (selectionOpen()) {
        clearLists({cmbTer, cmbCou, cmbApp, cmbCru});
        for (QWidget *w :
             {static_cast<QWidget *>(cmbPays), static_cast<QWidget *>(cmbCou), static_cast<QWidget *>(cmbApp),
              static_cast<QWidget *>(cmbCru), static_cast<QWidget *>(lblCou), static_cast<QWidget *>(lblApp),
              static_cast<QWidget *>(lblCru), static_cast<QWidget *>(lblPays)})
            w->hide();
        lblTer->setText(shared("MMirl21388tit") + QStringLiteral(" :"));
        lblTer->show();
        cmbTer->show();
        fillList(cmbTer, db::FillRngOfCli().items);
    } else if (ownerRackCount() > 1) {
        showBox(imgChkSRa, true);
        imgChkSRa->setEnabled(true);
        lblChkSRa->setEnabled(true);
    }
}

// Sets the columns that go with the line option. The three boxes in the loop lose their grey but
// keep their ticks, while the quantity is forced: off in detail, on when lines are grouped.
void FInvt01::lineMode(bool detail)
{
    if (detail && imgOptRng->state() == S::Chosen) {
        imgChkRng->setState(S::UncheckedGrey);
        imgChkRng->setEnabled(false);
        lblChkRng->setEnabled(false);
    }
    for (Pic *p : {imgChkPUA, imgChkPUV, imgChkObs}) {
        p->setEnabled(true);
        captionOf(p)->setEnabled(true);
        p->setState(frame::plainState(p->state()));
    }
    imgChkQte->setEnabled(true);
    lblChkQte->setEnabled(true);
    imgChkQte->setState(detail ? S::Unchecked : S::Checked);
}

// Some boxes are plain switches, the quantity follows the line option, and the page breaks act on
// the boxes below them.
void FInvt01::boxClicked(Pic *box)
{
    const S was = box->state();
    if (box == imgChkPUA || box == imgChkPUV || box == imgChkSRa) {
        // A greyed box stays as it is.
        if (was == S::Checked) box->setState(S::Unchecked);
        // Both tests use the state read on entry. Reading the box again here would tick at once
        // what the line above has just unticked.
        if (was == S::Unchecked) box->setState(S::Checked);
        return;
    }
    if (box == imgChkQte) {
        // A click cannot move this box away from the line option; it only sets again the value
        // that option requires.
        box->setState(imgOptDvD->state() == S::Chosen ? S::Unchecked : S::Checked);
        return;
    }
    box->setState(was == S::Checked ? S::Unchecked : S::Checked);
    if (box == imgChkRng) {
        const bool on = ticked(imgChkRng);
        imgOptEx1->setState(on ? S::Chosen : S::NotChosen);
        imgOptEx2->setState(on ? S::NotChosen : S::Chosen);
        return;
    }
    pageBreakChain(box);
}

// Any change to a break resets all those below it. Ticking the appellation, at index 2, shows the
// wine box unticked and hides the colour box; unticking it hides both.
void FInvt01::pageBreakChain(Pic *clicked)
{
    const QList<Pic *> chain{imgChkSPa, imgChkSTe, imgChkSAp, imgChkSCr, imgChkSCo};
    const qsizetype at = chain.indexOf(clicked);
    // indexOf gives -1 for a box that is no page break, such as imgChkObs, and the last of the
    // chain has nothing below it.
    if (at < 0 || at == chain.size() - 1) return;
    for (qsizetype i = at + 1; i < chain.size(); ++i) {
        chain[i]->setState(S::Unchecked);
        bool shown = i == at + 1 && ticked(clicked);
        // The colour break closes the chain by country only. By colour it already heads the chain,
        // in the region's box.
        if (chain[i] == imgChkSCo) shown = shown && imgOptPay->state() == S::Chosen;
        showBox(chain[i], shown);
    }
}

} // namespace reports
