// The inventory window's selection area: its filter lists, each choice emptying the lists
// below it and filling the next, and the page breaks each level still offers.

#include "windows/reports/inventory_window.h"

#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/selection.h"
#include "data/db/geography.h"
#include "data/db/list_fillers.h"
#include "data/db/reference_records.h"
#include "data/db/stock_records.h"
#include "data/db/table_state.h"
#include "data/reports/inventory_filters.h"
#include "ui/controls/report_window_parts.h"
#include "ui/messages/error_guard.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace reports {

namespace {

using S = frame::PicState;

const QString kName = QStringLiteral("FInvt01");

// Gives 0 when no row is chosen. An entry that fillList stored without an id also gives 0, because
// an empty QVariant converts to 0, so callers cannot tell the two apart.
qint32 chosenId(const QComboBox *list)
{
    return list->currentIndex() < 0 ? 0 : list->currentData().toInt();
}

} // namespace

// QComboBox::clear also sets the current index to -1, so an emptied list counts as "no choice" in
// chosenId and filters.
void FInvt01::clearLists(const QList<QComboBox *> &lists)
{
    for (QComboBox *c : lists)
        c->clear();
}

// Appends without emptying, so the callers clear the list first; otherwise the old entries would
// stay above the new ones. The id travels as the item's data, and an item with no id gets an empty
// QVariant.
void FInvt01::fillList(QComboBox *list, const QVector<db::PickItem> &items)
{
    for (const db::PickItem &item : items)
        list->addItem(item.label, item.id.isEmpty() ? QVariant() : QVariant(item.id.toInt()));
    // Qt selects the first row by itself when items go into an empty list. Going back to -1 keeps
    // the list without a choice until the user picks one, so an untouched list does not filter.
    list->setCurrentIndex(-1);
}

// One button opens and closes the area, with selectionOpen_ telling which. Opening shows every
// filter, then hides those the chosen layout does not use and fills the first list only. Closing
// empties the lists, forgets the chosen ids and offers the page breaks of the layout again.
void FInvt01::btnSelect_Click()
{
    core::Handle(kName, QStringLiteral("btnSelect_Click"), [this] {
        const QList<QWidget *> area{imgSel,  lblPays, lblTer, lblApp, lblCru, lblCou,
                                    cmbPays, cmbTer,  cmbApp, cmbCru, cmbCou};
        const QList<Pic *> breaks{imgChkSPa, imgChkSTe, imgChkSAp, imgChkSCr, imgChkSCo};
        if (!selectionOpen_) {
            selectionOpen_ = true;
            for (QWidget *w : area)
                w->show();
            btnSelect->setText(text("FInvt011550btn"));
            clearLists({cmbPays, cmbTer, cmbApp, cmbCru, cmbCou});
            // By country the choice runs country, region, appellation, wine, colour. Only the
            // country list is filled here; each of the other lists waits for the choice above it.
            if (imgOptPay->state() == S::Chosen) {
                lblCou->setText(shared("MMirl20058tit") + QStringLiteral(" :"));
                for (Pic *p : breaks)
                    showBox(p, false);
                lblChkSTe->setText(u' ' + text("FInvt011540lab"));
                fillList(cmbPays, FillInvPays(db::Client.Cli_Id));
            } else if (imgOptCou->state() == S::Chosen) {
                // By colour the first choice is the colour, so country and region go away again
                // after the loop above has shown them.
                for (QWidget *w : {static_cast<QWidget *>(cmbPays), static_cast<QWidget *>(cmbTer),
                                   static_cast<QWidget *>(lblTer), static_cast<QWidget *>(lblPays)})
                    w->hide();
                lblChkSTe->setText(u' ' + text("FInvt012000lab"));
                for (Pic *p : breaks.mid(1))
                    showBox(p, false);
                // The colour filter moves up to the row the hidden region filter leaves free.
                // layoutByCountry puts it back below the wine.
                lblCou->move(lblCou->x(), lblTer->y());
                cmbCou->move(cmbCou->x(), cmbTer->y());
                fillList(cmbCou, db::FillCategCombo().items);
            } else {
                // By rack a single filter remains: the region list is lent to the racks, with its
                // caption changed to match. cmbTer_Click therefore has to look at the layout
                // before it reads the choice.
                for (QWidget *w : {static_cast<QWidget *>(cmbPays), static_cast<QWidget *>(cmbCou),
                                   static_cast<QWidget *>(cmbApp), static_cast<QWidget *>(cmbCru),
                                   static_cast<QWidget *>(lblCou), static_cast<QWidget *>(lblApp),
                                   static_cast<QWidget *>(lblCru), static_cast<QWidget *>(lblPays)})
                    w->hide();
                lblTer->setText(shared("MMirl21388tit") + QStringLiteral(" :"));
                showBox(imgChkSRa, false);
                fillList(cmbTer, db::FillRngOfCli().items);
            }
            return;
        }
        selectionOpen_ = false;
        for (QWidget *w : area)
            w->hide();
        btnSelect->setText(text("FInvt011548btn"));
        clearLists({cmbPays, cmbTer, cmbCou, cmbApp, cmbCru});
        // The ids go together with the lists: wineId_, for instance, is what filters uses to find
        // the stored wine name, and it must not outlive its list.
        wineId_ = colourId_ = countryId_ = regionId_ = appellationId_ = 0;
        imgDiv->resize(imgDiv->width(), imgFac->height());
        if (imgOptPay->state() == S::Chosen) {
            // This has to come before offerCountryChain, which counts a hidden country box as not
            // ticked and would then untick the boxes below it.
            showBox(imgChkSPa, true);
            offerCountryChain();
        } else if (imgOptCou->state() == S::Chosen) {
            showBox(imgChkSPa, false);
            lblChkSTe->setText(u' ' + text("FInvt012000lab"));
            showBox(imgChkSTe, true);
            // In this layout the region's box stands for the colour and heads the chain. Ticked,
            // it offers the appellation, and a ticked appellation offers the wine; unticked, it
            // hides both and clears their ticks.
            const bool colourOn = imgChkSTe->state() == S::Checked;
            showBox(imgChkSAp, colourOn);
            showBox(imgChkSCr, colourOn && imgChkSAp->state() == S::Checked);
            if (!colourOn) {
                imgChkSAp->setState(S::Unchecked);
                imgChkSCr->setState(S::Unchecked);
            }
        } else {
            showBox(imgChkSRa, true);
        }
    });
}

// A new country makes every choice below it void, so the lower lists and ids are reset before the
// regions of that country are loaded. The page breaks then start at the region.
void FInvt01::cmbPays_Click()
{
    if (imgOptPay->state() != S::Chosen) return;
    core::Handle(kName, QStringLiteral("cmbPays_Click"), [this] {
        clearLists({cmbTer, cmbCou, cmbApp, cmbCru});
        // The country by its label: the list may have been filled without ids.
        db::Pays.PayLib = cmbPays->currentText();
        // The lookup works on the shared record db::Pays: the label has to be in it before the
        // call, and the id is read from it afterwards.
        db::PaysFindLib(db::Pays);
        countryId_ = db::Pays.Pay_Id;
        regionId_ = appellationId_ = wineId_ = colourId_ = 0;
        fillList(cmbTer, FillInvTerroir(db::Client.Cli_Id, countryId_));
        core::CurPay = countryId_;
        core::CurTer = core::CurCat = core::CurApp = core::CurCru = 0;
        // With one country chosen, a page break per country would have nothing to separate, so its
        // box is unticked as well as hidden.
        imgChkSPa->setState(S::Unchecked);
        showBox(imgChkSPa, false);
        showBox(imgChkSTe, true);
        // Each break is offered only if those above it are ticked. With the region ticked and the
        // appellation not, the appellation box shows while wine and colour stay hidden.
        const bool region = imgChkSTe->state() == S::Checked;
        const bool appellation = region && imgChkSAp->state() == S::Checked;
        showBox(imgChkSAp, region);
        showBox(imgChkSCr, appellation);
        showBox(imgChkSCo, appellation && imgChkSCr->state() == S::Checked);
        if (!region)
            for (Pic *p : {imgChkSAp, imgChkSCr, imgChkSCo})
                p->setState(S::Unchecked);
    });
}

// The list serves two layouts: regions by country, racks by rack. By colour it is hidden and the
// handler does nothing. The rack branch returns early, so it leaves regionId_ and the lists below
// alone.
void FInvt01::cmbTer_Click()
{
    if (imgOptCou->state() == S::Chosen) return;
    core::Handle(kName, QStringLiteral("cmbTer_Click"), [this] {
        if (imgOptRng->state() == S::Chosen) {
            core::ErrStep = QStringLiteral("Rangement");
            showBox(imgChkSRa, false);
            db::Rng.Nom = cmbTer->currentText();
            // The export button and the export order are offered for this one format code; for the
            // others the branch below hides them.
            if (core::FmtExpCode == u"4") {
                btnExport->show();
                imgOptEx1->setState(ExpOrder == u"1" ? S::Chosen : S::NotChosen);
                imgOptEx2->setState(ExpOrder == u"1" ? S::NotChosen : S::Chosen);
                // The lines are already laid out by rack here, so the rack column is greyed and
                // cannot be clicked.
                imgChkRng->setState(S::UncheckedGrey);
                imgChkRng->setEnabled(false);
                lblChkRng->setEnabled(false);
                for (Pic *p : {imgChkPUA, imgChkPUV, imgChkObs, imgChkQte}) {
                    p->setEnabled(true);
                    captionOf(p)->setEnabled(true);
                    p->setState(p == imgChkQte ? S::Unchecked : S::Checked);
                }
                imgOptDvD->setEnabled(true);
                // This test must run before the loop that shows the options, since it asks whether
                // the detail option was still hidden. If it was hidden or greyed, the other line
                // option is taken, and the quantity, unticked by the loop above, is ticked again
                // to go with it.
                if (imgOptDvD->state() == S::NotChosenGrey || imgOptDvD->isHidden()) {
                    imgOptDvD->setState(S::NotChosen);
                    imgOptDvG->setState(S::Chosen);
                    imgChkQte->setState(S::Checked);
                }
                for (QWidget *w : {static_cast<QWidget *>(imgDiv), static_cast<QWidget *>(lblImpDiv),
                                   static_cast<QWidget *>(imgTri), static_cast<QWidget *>(lblTriExp)})
                    w->show();
                for (Pic *p : {imgOptDvD, imgOptDvG, imgOptEx1, imgOptEx2}) {
                    showBox(p, true);
                    p->setEnabled(true);
                    captionOf(p)->setEnabled(true);
                }
                lblImpDiv->setEnabled(true);
                lblTriExp->setEnabled(true);
            } else {
                btnExport->hide();
                for (QWidget *w : {static_cast<QWidget *>(imgTri), static_cast<QWidget *>(lblTriExp)})
                    w->hide();
                showBox(imgOptEx1, false);
                showBox(imgOptEx2, false);
            }
            return;
        }
        // From here on the list holds regions. The choices below the region are dropped, and only
        // the appellations are loaded; wines and colours follow from later clicks.
        clearLists({cmbCou, cmbApp, cmbCru});
        regionId_ = chosenId(cmbTer);
        appellationId_ = wineId_ = colourId_ = 0;
        fillList(cmbApp, FillInvApp(db::Client.Cli_Id, regionId_));
        core::CurTer = regionId_;
        core::CurCat = core::CurApp = core::CurCru = 0;
        imgChkSPa->setState(S::Unchecked);
        showBox(imgChkSPa, false);
        showBox(imgChkSTe, false);
        showBox(imgChkSAp, true);
        // The wine box appears under a ticked appellation, and the colour box under a ticked wine.
        // Without the appellation both are unticked too, so that no hidden break stays on.
        if (imgChkSAp->state() == S::Checked) {
            showBox(imgChkSCr, true);
            if (imgChkSCr->state() == S::Checked) showBox(imgChkSCo, true);
        } else {
            for (Pic *p : {imgChkSCr, imgChkSCo}) {
                p->setState(S::Unchecked);
                showBox(p, false);
            }
        }
    });
}

// Serves the layouts by country and by colour, which differ in where the colour stands. In both
// the wine is the next choice, and the page breaks down to the appellation are hidden.
void FInvt01::cmbApp_Click()
{
    if (imgOptRng->state() == S::Chosen) return;
    core::Handle(kName, QStringLiteral("cmbApp_Click"), [this] {
        clearLists({cmbCru});
        appellationId_ = chosenId(cmbApp);
        wineId_ = 0;
        core::CurApp = appellationId_;
        core::CurCru = 0;
        for (Pic *p : {imgChkSRa, imgChkSPa, imgChkSTe, imgChkSAp})
            showBox(p, false);
        showBox(imgChkSCr, true);
        // By country the colour comes after the wine, so an earlier colour is dropped. By colour
        // it was chosen before the appellation, and its list and id are kept.
        if (imgOptPay->state() == S::Chosen) {
            clearLists({cmbCou});
            colourId_ = 0;
            showBox(imgChkSCo, imgChkSCr->state() == S::Checked);
            fillList(cmbCru, FillInvCru(db::Client.Cli_Id, appellationId_));
        } else {
            showBox(imgChkSCo, false);
            fillList(cmbCru, FillInvCruOfApp(appellationId_));
        }
    });
}

void FInvt01::cmbCru_Click()
{
    core::Handle(kName, QStringLiteral("cmbCru_Click"), [this] {
        for (Pic *p : {imgChkSPa, imgChkSTe, imgChkSAp, imgChkSCr, imgChkSCo})
            showBox(p, false);
        wineId_ = chosenId(cmbCru);
        core::CurCru = wineId_;
        // By colour the wine is the last choice. By country the colours are still to come.
        if (imgOptPay->state() != S::Chosen) return;
        showBox(imgChkSCo, true);
        // The colours of the owner's lines of the country, region, appellation and wine.
        db::Pays.Pay_Id = countryId_;
        // FillCategOfCli takes no arguments, so these shared records have to carry the chosen ids
        // before it is called.
        db::Terroir.Ter_Id = regionId_;
        db::App.App_Id = appellationId_;
        db::Cru.Cru_Id = wineId_;
        cmbCou->clear();
        colourId_ = 0;
        fillList(cmbCou, db::FillCategOfCli().items);
    });
}

// By country the colour is the last choice, and no page break is left to offer. By colour it is
// the first: the appellations of that colour are loaded and their page break is offered.
void FInvt01::cmbCou_Click()
{
    if (imgOptRng->state() == S::Chosen) return;
    core::Handle(kName, QStringLiteral("cmbCou_Click"), [this] {
        core::ErrStep = QStringLiteral("Options 1 et 2 (Pays / Couleur)");
        colourId_ = chosenId(cmbCou);
        core::CurCat = colourId_;
        for (Pic *p : {imgChkSPa, imgChkSTe, imgChkSAp, imgChkSCr, imgChkSCo, imgChkSRa})
            showBox(p, false);
        if (imgOptCou->state() == S::Chosen) {
            showBox(imgChkSAp, true);
            cmbCru->clear();
            clearLists({cmbApp});
            fillList(cmbApp, FillInvAppOfCat(db::Client.Cli_Id, colourId_));
        }
    });
}

// The criteria are the texts shown in the lists, not the ids, and a list without a choice gives an
// empty string. By rack, region holds the name of the rack, because cmbTer then lists the racks.
InvFilters FInvt01::filters() const
{
    InvFilters f;
    const auto chosen = [](const QComboBox *c) {
        return c->currentIndex() < 0 ? QString() : c->currentText();
    };
    f.country = chosen(cmbPays);
    f.region = chosen(cmbTer);
    f.appellation = chosen(cmbApp);
    // The wine by its stored name, whatever its list shows.
    if (cmbCru->currentIndex() >= 0)
        f.wine = imgOptPay->state() == S::Chosen ? storedWineName(wineId_) : cmbCru->currentText();
    f.colour = chosen(cmbCou);
    return f;
}

} // namespace reports
