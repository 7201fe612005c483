/*
 * Narrows a choice step by step: a click on a kind refills the list of entries, and a click on an
 * entry shows its details and counts its uses, which decides whether Validate is enabled. A
 * deletion runs in two guarded stages, first the selection and the question under core::Handle,
 * then the write under core::HandleSave, so that nothing is deleted before the answer. Code that
 * refills or empties the entries blocks that list's signals, since a selection change would
 * otherwise run the entry handler. The form code, help context and message title are program-wide
 * and are set again where other windows or messages use them.
 */
#include "windows/wines/reference_purge_window.h"

#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/messages.h"
#include "data/core/texts.h"
#include "data/core/twips.h"
#include "data/db/connection.h"
#include "data/db/large_values.h"
#include "data/db/list_fillers.h"
#include "data/db/racks.h"
#include "data/db/reference_records.h"
#include "data/db/report_lines.h"
#include "data/db/stock_records.h"
#include "data/db/table_state.h"
#include "data/pairing/pairing_data.h"
#include "data/stock/stock_list_columns.h"
#include "data/wines/reference_edit_save.h"
#include "data/wines/reference_purge.h"
#include "ui/controls/pick_list_widgets.h"
#include "ui/controls/report_window_parts.h"
#include "ui/controls/window_parts.h"
#include "ui/frame/frame.h"
#include "ui/frame/window_helpers.h"
#include "ui/messages/error_guard.h"
#include "ui/messages/message_box.h"
#include "ui/messages/save_guard.h"
#include "windows/table/window_table.h"
#include "windows/wines/reference_kinds.h"

#include <QApplication>
#include <QCheckBox>
#include <QHash>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace wines {

namespace {

using db::RefKind;
using reports::placedButton;
using reports::placedLabel;
using reports::shared;
using reports::text;

// Used both as the window's object name, through the base constructor, and as the window name
// given to the guarded handlers.
const QString kName = QStringLiteral("Fmirl32");

frame::FrameSpec purgeSpec()
{
    frame::FrameSpec spec;
    spec.DefaultWidth = 10935;
    spec.DefaultHeight = 5190;
    // The width over the height less 450 twips: 10935 / (5190 - 450) = 2.30696.
    spec.Aspect = 2.3069620253164556;
    spec.DefaultPicture = QStringLiteral("Images/Dozuroz.jpg");
    spec.Keys.Top = QStringLiteral("T");
    spec.Keys.Left = QStringLiteral("L");
    spec.ClosingHelpContext = 1006;
    spec.FormDblClick = true;
    return spec;
}

// The columns leave 180 twips between them: the kinds end at 120 + 3000 = 3120 and the entries
// start at 3300, ending at 6900 before the details at 7080. The lists end at 1110 + 2820 = 3930,
// just above the buttons at 3990.
const ReferenceListsPlace kLists{.width = 10935,
                                 .height = 5190,
                                 .kindsWidth = 3000,
                                 .entriesLeft = 3300,
                                 .entriesWidth = 3600,
                                 .listsHeight = 2820};

// The kinds the window offers. Two of them take their own path: a Recipe opens another window and
// is not deleted here, and deleting a Rack also renews the layout work file.
const QVector<RefKind> kKinds = {RefKind::Country,     RefKind::Region,       RefKind::Colour,
                                 RefKind::Appellation, RefKind::Title,        RefKind::Article,
                                 RefKind::Wine,        RefKind::Vintage,      RefKind::Container,
                                 RefKind::Supplier,    RefKind::SupplierType, RefKind::Classification,
                                 RefKind::Dish,        RefKind::DishType,     RefKind::Recipe,
                                 RefKind::Grape,       RefKind::Rack};

// A label read by id, with its apostrophes given back.
QString labelOf(const QString &sql, qint32 id)
{
    // The statement must have one placeholder, which receives the id. The label is unescaped in
    // place, so it is read into a variable first.
    QString label = db::scalar(sql, {id}).toString();
    db::UnescapeApos(label);
    return label;
}

// The word for rows of a table that a deletion would take along.
QString tableWord(const QString &table)
{
    // Built once, on the first call. The keys are in lower case because the lookup lowers the name
    // first, so "Entree" finds "entree"; a table without a key is shown under its own name.
    static const QHash<QString, const char *> keys = {
        {QStringLiteral("solde"), "Fmirl323210lab"},       {QStringLiteral("entree"), "Fmirl323212lab"},
        {QStringLiteral("sortie"), "Fmirl323214lab"},      {QStringLiteral("rdt"), "Fmirl323216lab"},
        {QStringLiteral("terroir"), "Fmirl323218lab"},     {QStringLiteral("app"), "Fmirl323220lab"},
        {QStringLiteral("cru"), "Fmirl323222lab"},         {QStringLiteral("crucep"), "Fmirl323224lab"},
        {QStringLiteral("clavin"), "Fmirl323226lab"},      {QStringLiteral("deg"), "Fmirl323228lab"},
        {QStringLiteral("etiquet"), "Fmirl323230lab"},     {QStringLiteral("cmnt"), "Fmirl323232lab"},
        {QStringLiteral("crumet"), "Fmirl323234lab"},      {QStringLiteral("met"), "Fmirl323236lab"},
        {QStringLiteral("fournisseur"), "Fmirl323238lab"}, {QStringLiteral("cmtsor"), "Fmirl323240lab"},
        {QStringLiteral("cond"), "Fmirl323242lab"}};
    const char *key = keys.value(table.toLower(), nullptr);
    return key ? text(key) : table;
}

// The title travels through the program-wide core::MsgTitle, so it is set before the message is
// shown.
void tellNotice(const QString &textKey)
{
    core::MsgTitle = text("Fmirl320530mes");
    core::ShowMsg(core::ResString(textKey), core::msg::Information);
}

} // namespace

// The order matters: the controls must exist before the load step writes their texts, and the
// handlers are connected last.
Fmirl32::Fmirl32(QWidget *parent) : ReferenceListsWindow(kName, purgeSpec(), kLists, parent)
{
    buildControls();
    // The form code, error step and help context belong to the whole program, so the window claims
    // them as it loads. It starts with no kind selected, no details and Validate disabled, the
    // state that a finished deletion largely returns to.
    core::Handle(kName, QStringLiteral("Form_Load"), [this] {
        core::FormCode = QStringLiteral("32");
        core::ErrStep = QStringLiteral("Suppr éléments");
        core::HelpCtx = 1027;
        setTexts();
        fillKindList(lstTypEnr, kKinds);
        lstTypEnr->clearSelection();
        hideDetails();
        btnPurge->hide();
        btnValider->setEnabled(false);
    });
    frame->setTitleLists(
        {lblTPays, lblTypEnr, lblLib, lblTApp, lblTTer, lblTCru, lblChkAll, lblTSol, lblFormName});
    frame->forwardMouseFrom({lblApp, lblCru, lblFormName, lblMess, lblPays, lblSolde, lblTApp, lblTCru,
                             lblTer, lblTitre, lblTPays, lblTSol, lblTTer});
    frame->keepTextsWhole(
        {lblTitre, lblTypEnr, lblLib, lblChkAll, lblTPays, lblTTer, lblTApp, lblTCru, lblTSol});
    frame->load();
    setTips();
    // Connected after the load, so that filling the kinds and clearing their selection above runs
    // no handler. The check box shares the kinds' handler because toggling it changes which
    // entries the selected kind lists.
    connect(lstTypEnr, &QListWidget::itemSelectionChanged, this, [this] { lstTypEnr_Click(); });
    connect(lstLib, &QListWidget::itemSelectionChanged, this, [this] { lstLib_Click(); });
    connect(imgChkAll, &QCheckBox::toggled, this, [this] { lstTypEnr_Click(); });
    connect(btnValider, &QPushButton::clicked, this, [this] { btnValider_Click(); });
    connect(btnPurge, &QPushButton::clicked, this, [this] { btnPurge_Click(); });
    connect(btnFermer, &QPushButton::clicked, this, &QDialog::reject);
}

Fmirl32::~Fmirl32() = default;

void Fmirl32::buildControls()
{
    const DetailColumns details{
        .captionLeft = 7080, .captionWidth = 1290, .valueLeft = 8400, .valueWidth = 2400};
    // Three rows of 330 twips from 1110 put the wine at 2100; the bottle count follows at 2430 and
    // ends at 2730, which leaves room for the message at 2820.
    const int wineTop = placeEntryPlace(details, 1110, 330);
    placeDetail(details, "lblTCru", "lblCru", wineTop, lblTCru, lblCru);
    placeDetail(details, "lblTSol", "lblSolde", wineTop + 330, lblTSol, lblSolde);
    // The warning that an entry is in use. Its text is set once in setTexts; later code just shows
    // or hides it.
    lblMess = placedLabel(this, "lblMess", QRect(7080, 2820, 3720, 660), Qt::AlignCenter);
    lblMess->setWordWrap(true);
    lblMess->setStyleSheet(QStringLiteral("color: red"));
    lblChkAll =
        placedLabel(this, "lblChkAll", QRect(120, 4020, 2700, 300), Qt::AlignRight | Qt::AlignVCenter);
    imgChkAll = new QCheckBox(this);
    imgChkAll->setObjectName(QStringLiteral("imgChkAll"));
    imgChkAll->setGeometry(core::pxRect(2880, 4020, 300, 300));
    btnPurge = placedButton(this, "btnPurge", QRect(3300, 3990, 2100, 450));
    placeValidateAndClose(7080, 9060, 3990);
}

void Fmirl32::setTexts()
{
    // The keys go in the order of ReferenceTextKeys: title, kinds, entries.
    setSharedTexts({"Fmirl321628tit", "Fmirl320140lab", "Fmirl320142lab"});
    lblChkAll->setText(text("Fmirl323114lab") + QStringLiteral(" :"));
    lblTCru->setText(refKindName(RefKind::Wine) + QStringLiteral(" :"));
    lblTSol->setText(text("Fmirl320074lab") + QStringLiteral(" :"));
    lblMess->setText(text("Fmirl320144lab"));
    btnPurge->setText(text("Fmirl323200btn"));
}

void Fmirl32::setTips()
{
    // The switch is read once, while the window is built, so changing it later does not affect a
    // window already open.
    if (!core::InfoBullesOn) return;
    lblChkAll->setToolTip(text("Fmirl323134tip"));
    imgChkAll->setToolTip(text("Fmirl323134tip"));
    frame->setTip(btnFermer, shared("MMirl20906tip"), text("Fmirl320860ttt"));
    frame->setTip(btnValider, text("Fmirl323424tip"), text("Fmirl322182ttt"));
    frame->setTip(lstLib, text("Fmirl320918tip"), text("Fmirl320142ttt"));
    frame->setTip(lstTypEnr, text("Fmirl320916tip"), text("Fmirl320140ttt"));
}

// Hides the details without emptying them. The old texts stay in the labels, so whoever shows a
// label again must set its text first.
void Fmirl32::hideDetails()
{
    for (QLabel *l :
         {lblTPays, lblPays, lblTApp, lblApp, lblTTer, lblTer, lblTCru, lblCru, lblTSol, lblSolde, lblMess})
        l->hide();
}

void Fmirl32::lstTypEnr_Click()
{
    core::Handle(kName, QStringLiteral("lstTypEnr_Click"), [this] {
        RefKind kind;
        // With no kind selected the handler leaves the window as it is. This happens when
        // btnValider_Click clears the selection.
        if (!selectedKind(lstTypEnr, kind)) return;
        // Held until the end of the handler, so that emptying, refilling and deselecting the
        // entries does not call lstLib_Click.
        const QSignalBlocker quiet(lstLib);
        lstLib->clear();
        hideDetails();
        btnPurge->hide();
        btnValider->setEnabled(false);
        // Unchecked, the box limits the list to unused entries. Checked, entries in use appear
        // too, which is why lstLib_Click counts the uses of the one chosen.
        db_widgets::fillList(lstLib,
                             entriesOf(kind, imgChkAll->isChecked() ? EntryList::All : EntryList::Unused));
        lstLib->clearSelection();
        core::ErrStep = QStringLiteral("lstLib");
        lstLib->setFocus();
    });
}

void Fmirl32::lstLib_Click()
{
    core::Handle(kName, QStringLiteral("lstLib_Click"), [this] {
        RefKind kind;
        qint32 id = 0;
        // Both a kind and an entry are needed, since an id has a meaning only within its kind.
        if (!selectedKind(lstTypEnr, kind) || !selectedId(lstLib, id)) return;
        // Each kind shows as much of its place as it has: a region its country, an appellation its
        // country and region, a wine those plus its appellation. Kinds under default go straight
        // to the usage check.
        switch (kind) {
        case RefKind::Region:
            lblPays->setText(db::PlaceOfRegion(id).country);
            lblTPays->show();
            lblPays->show();
            break;
        case RefKind::Appellation: {
            const db::EntryPlace place = db::PlaceOfAppellation(id);
            lblPays->setText(place.country);
            lblTer->setText(place.region);
            for (QLabel *l : {lblTPays, lblPays, lblTTer, lblTer})
                l->show();
            break;
        }
        case RefKind::Wine:
            showWine(id);
            break;
        case RefKind::Recipe:
            // Returns before the usage check, so Validate keeps the disabled state that choosing
            // the kind gave it.
            showRecipe(id);
            return;
        default:
            break;
        }
        // Validate and the warning are opposites: 0 uses enables the button and hides the message,
        // while 3 uses disables it and shows the message.
        const bool free = db::CountUses(kind, id) == 0;
        btnValider->setEnabled(free);
        lblMess->setVisible(!free);
    });
}

void Fmirl32::showWine(qint32 cruId)
{
    const db::EntryPlace place = db::PlaceOfWine(cruId);
    lblApp->setText(place.appellation);
    lblPays->setText(place.country);
    lblTer->setText(place.region);
    // Serves just to carry the title, article and name to wineText, which joins them into one
    // label. The title and article are found through the ids in the wine's own row.
    db::EtatLine line;
    line.TitLib = labelOf(
        QStringLiteral("SELECT TitLib FROM Titre WHERE Tit_Id = (SELECT Tit_Id FROM Cru WHERE Cru_Id = ?)"),
        cruId);
    line.ArtLib = labelOf(
        QStringLiteral("SELECT ArtLib FROM Art WHERE Art_Id = (SELECT Art_Id FROM Cru WHERE Cru_Id = ?)"),
        cruId);
    line.CruLib = labelOf(QStringLiteral("SELECT CruLib FROM Cru WHERE Cru_Id = ?"), cruId);
    lblCru->setText(stock::wineText(line));
    lblSolde->setText(QString::number(db::WineBottles(cruId)));
    for (QLabel *l :
         {lblTPays, lblPays, lblTApp, lblApp, lblTTer, lblTer, lblTCru, lblCru, lblTSol, lblSolde})
        l->show();
}

// The id of a recipe row is used as a dish id. The dish's records and the recipe file are prepared
// before the window that shows them is opened.
void Fmirl32::showRecipe(qint32 dishId)
{
    pairing::ReadDishRecords(dishId);
    PrepareRecipeFile(dishId, false);
    core::FormCode = QStringLiteral("32");
    mainwin::showChosenWindow(QStringLiteral("FAMV05"));
    // The help context is restored once the call returns, and the list is then read again. Without
    // the blocker the refill could re-enter lstLib_Click and open a recipe again; clearing the
    // selection lets the same dish be chosen once more.
    core::HelpCtx = 1027;
    const QSignalBlocker quiet(lstLib);
    lstLib->clear();
    db_widgets::fillList(lstLib, db::FillMetWithRec());
    lstLib->clearSelection();
}

bool Fmirl32::confirmCascade(RefKind kind, qint32 id)
{
    const QVector<CascadeRows> along = CascadeOfEntry(kind, id);
    // Nothing else would be deleted, so the question is skipped and the answer counts as yes.
    if (along.isEmpty()) return true;
    QStringList lines{text("Fmirl323202mes")};
    // One line for each table, the count before its word: 12 rows of "entree" give "  12 " and the
    // word for that table.
    for (const CascadeRows &rows : along)
        lines << QStringLiteral("  %1 %2").arg(rows.rows).arg(tableWord(rows.table));
    lines << text("Fmirl323204mes");
    core::MsgTitle = refKindName(kind);
    // The second button, No, is the default, so pressing Enter at once does not confirm the
    // deletion.
    return core::ShowMsg(lines.join(u'\n'), core::msg::Question + core::msg::YesNo +
                                                core::msg::DefaultButton2) == core::msg::IdYes;
}

void Fmirl32::btnValider_Click()
{
    core::MainReinit = true;
    RefKind kind;
    qint32 id = 0;
    // Both flags start false, so an error that cuts the guarded step short ends the handler before
    // the write. The kind and the id are used only once chosen is true.
    bool chosen = false;
    bool asked = false;
    core::Handle(kName, QStringLiteral("btnValider_Click"), [&] {
        // Recipes are refused here as well, independently of the button's state.
        chosen = selectedKind(lstTypEnr, kind) && selectedId(lstLib, id) && kind != RefKind::Recipe;
        if (chosen) asked = confirmCascade(kind, id);
    });
    if (!chosen || !asked) return;
    DeleteOutcome outcome = DeleteOutcome::Deleted;
    core::SaveReport report;
    report.told = stock::tellRefusedWrite;
    // When the save fails the handler stops here, which keeps the selection and the details on the
    // screen.
    if (!core::HandleSave(
            kName, QStringLiteral("btnValider_Click"), [&] { outcome = DeleteReferenceEntry(kind, id); },
            report))
        return;
    // The entry may have changed since it was clicked, so the result of the deletion itself
    // decides what is told. Whatever the outcome, the lists are reset below.
    if (outcome == DeleteOutcome::NotFound) tellNotice(QStringLiteral("Fmirl323206mes"));
    if (outcome == DeleteOutcome::InUse) tellNotice(QStringLiteral("Fmirl320144lab"));
    if (outcome == DeleteOutcome::Deleted && kind == RefKind::Rack)
        core::Handle(kName, QStringLiteral("btnValider_Click"), [] {
            // The layout work file holds the first rack left, as after every rack deletion.
            db::RngTmpPath = db::rngTmpPath();
            db::RngFirst(db::Rng, true);
        });
    {
        // Blocked just for this clearing, so that emptying the entries does not call lstLib_Click.
        const QSignalBlocker quiet(lstLib);
        lstLib->clear();
    }
    for (QLabel *l : {lblTPays, lblPays, lblTApp, lblApp})
        l->hide();
    btnValider->setEnabled(false);
    // This signal is not blocked: it runs lstTypEnr_Click, which returns because no kind is
    // selected. clearSelection keeps the current row, hence the separate reset to -1.
    lstTypEnr->clearSelection();
    lstTypEnr->setCurrentRow(-1);
    core::ErrStep = QStringLiteral("lstTypEnr");
    lstTypEnr->setFocus();
}

// Counts first, asks with that count, and deletes only on a yes. With nothing to delete no
// question is asked.
void Fmirl32::btnPurge_Click()
{
    core::MainReinit = true;
    qint64 count = 0;
    bool yes = false;
    core::Handle(kName, QStringLiteral("btnPurge_Click"), [&] {
        count = CountEmptyStockLines();
        if (count == 0) return;
        core::MsgTitle = text("Fmirl321628tit");
        yes = core::ShowMsg(text("Fmirl323208mes").arg(count),
                            core::msg::Question + core::msg::YesNo + core::msg::DefaultButton2) ==
              core::msg::IdYes;
    });
    // Stays 0 when nothing was there or the answer was no. After a purge it holds the number
    // PurgeEmptyStockLines returned, which is the one reported, not the count shown in the
    // question.
    qint64 gone = 0;
    if (yes) {
        core::SaveReport report;
        report.told = stock::tellRefusedWrite;
        if (!core::HandleSave(
                kName, QStringLiteral("btnPurge_Click"), [&] { gone = PurgeEmptyStockLines(); }, report))
            return;
    }
    // Lists the entries again after the purge, if a kind is selected.
    lstTypEnr_Click();
    btnPurge->hide();
    core::MsgTitle = text("Fmirl321628tit");
    core::ShowMsg(text("Fmirl323209mes").arg(gone), core::msg::Information);
}

} // namespace wines
