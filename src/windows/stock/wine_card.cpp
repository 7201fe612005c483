/*
 * Builds the wine card and puts it into its empty opening state. The constructor makes the widgets
 * and lays them out, creates one helper for the drinking dates and one for the card's contents,
 * wires the lists to their cascade handlers, loads the frame and runs Form_Load. The card works on
 * the shared current ids and database records, so what it shows follows those globals rather than
 * a copy of its own. Each time the window becomes active it refreshes the label picture, after
 * starting the cascade if a lone country is still unchosen.
 */
#include "windows/stock/wine_card.h"

#include "data/core/app_paths.h"
#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/selection.h"
#include "data/core/texts.h"
#include "data/db/label_pictures.h"
#include "data/db/list_fillers.h"
#include "data/db/reference_records.h"
#include "data/db/stock_lines.h"
#include "ui/controls/window_parts.h"
#include "ui/frame/frame.h"
#include "ui/frame/window_helpers.h"
#include "ui/messages/error_guard.h"
#include "windows/stock/control_events.h"
#include "windows/stock/drinking_window_edit.h"
#include "windows/stock/pick_box.h"
#include "windows/stock/wine_card_contents.h"

#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace stock {

namespace {

// One string serves as the object name, as the prefix of the text keys and as the window name
// given to the error handling, so a change here reaches all three.
const QString kName = QStringLiteral("Fmirl4");

frame::FrameSpec cardSpec()
{
    frame::FrameSpec spec;
    spec.DefaultWidth = 14580;
    spec.DefaultHeight = 8145;
    spec.Aspect = 1.894736842105263;
    spec.DefaultPicture = QStringLiteral("Images/Dozuroz.jpg");
    spec.ClosingHelpContext = 1001;
    return spec;
}

// Builds a text key from the window name and a suffix: "1958tip" is looked up as "Fmirl41958tip".
QString res(const char *key)
{
    return core::ResString(kName + QLatin1String(key));
}

} // namespace

Fmirl4::Fmirl4(QWidget *parent) : QDialog(parent)
{
    setObjectName(kName);
    events_ = new ControlEvents(this);
    frame = new frame::Frame(this, cardSpec());
    // The widget pointers get their values here. The layout, both helpers, the connections and the
    // title lists below use them, so this call has to stay ahead of them.
    buildControls();
    layOutControls();
    drinking_ =
        new DrinkingWindowEdit(this, events_, kName, txtApr, txtAvt, txtApoD, txtApoF, txtGarde, btnFermer);
    // The card passes itself as the set of widgets to fill, and the two callbacks let the contents
    // ask for the stock line or the label picture again without knowing the card's class.
    contents_ = new WineCardContents(
        this, frame, QStringLiteral("4"), *this, [this] { ShowCardSolde(); }, [this] { ShowCardEti(); });
    // Each list is paired with its handler in one table, which the loop below connects; a list
    // missing from it would show its entries but run nothing when one is picked.
    const std::pair<PickBox *, void (Fmirl4::*)()> cascade[] = {
        {cmbPays, &Fmirl4::cmbPays_Click}, {cmbTer, &Fmirl4::cmbTer_Click}, {cmbApp, &Fmirl4::cmbApp_Click},
        {cmbCru, &Fmirl4::cmbCru_Click},   {cmbCou, &Fmirl4::cmbCou_Click}, {cmbMil, &Fmirl4::cmbMil_Click},
        {cmbCnt, &Fmirl4::cmbCnt_Click}};
    for (const auto &[list, handler] : cascade)
        connect(list, &PickBox::chosen, this, handler);
    connect(lstCep, &QListWidget::itemClicked, this, [this] { lstCep_Click(); });
    const QList<QWidget *> titles{
        lblCou,    lblApp,    lblTitArt, lblCru,    lblMil,       lblCnt,    lblTQte,   lblTPUA,
        lblApr,    lblAvt,    lblTCom,   lblDevPUA, lblFou,       lblTer,    lblPays,   lblEti,
        lblEmpl,   lblTCla,   lblApo,    lblGarde,  lblCopyright, lblAco,    lblCep,    lblRng,
        lblDevPUV, lblDevMtV, lblTMtA,   lblTPUV,   lblTMtV,      lblDevMtA, lblChkEff, lblFormName};
    // Without a picture the values that show beside them turn black too.
    frame->setTitleLists(titles, titles + QList<QWidget *>{lblArtCru, lblMtA, lblPUV, lblMtV});
    frame->load();
    // Comes last because it already uses the frame for the tips, the drinking dates helper and the
    // widgets.
    Form_Load();
}

Fmirl4::~Fmirl4() = default;

void Fmirl4::buildControls()
{
    for (auto [label, name] :
         std::initializer_list<std::pair<QLabel **, const char *>>{{&lblPays, "lblPays"},
                                                                   {&lblTer, "lblTer"},
                                                                   {&lblApp, "lblApp"},
                                                                   {&lblCru, "lblCru"},
                                                                   {&lblCou, "lblCou"},
                                                                   {&lblMil, "lblMil"},
                                                                   {&lblCnt, "lblCnt"},
                                                                   {&lblTitArt, "lblTitArt"},
                                                                   {&lblTitCru, "lblTitCru"},
                                                                   {&lblArtCru, "lblArtCru"},
                                                                   {&lblDevMtA, "lblDevMtA"},
                                                                   {&lblFou, "lblFou"}})
        *label = plainLabel(this, name);
    for (auto [list, name] : std::initializer_list<std::pair<PickBox **, const char *>>{{&cmbPays, "cmbPays"},
                                                                                        {&cmbTer, "cmbTer"},
                                                                                        {&cmbApp, "cmbApp"},
                                                                                        {&cmbCru, "cmbCru"},
                                                                                        {&cmbCou, "cmbCou"},
                                                                                        {&cmbMil, "cmbMil"},
                                                                                        {&cmbCnt, "cmbCnt"}})
        *list = new PickBox(QLatin1String(name), false, false, this);
    // The braces read the label pointers by value, and the header gives those members no initial
    // value, so the loop above must have filled them first.
    buildParts(this, kName, GrapesTab::AfterLists,
               {lblPays, lblTer, lblApp, lblCru, lblTitArt, lblCou, lblMil, lblCnt, lblFou, lblDevMtA});
}

void Fmirl4::layOutControls()
{
    IdentityLines lines;
    // Filled once a wine is chosen.
    QWidget *wine = wineNameLine(this, lblArtCru, 1, lblTitCru, 3);
    lines.add({{lblPays, cmbPays}, {lblTer, cmbTer}, {lblApp, cmbApp}, {lblCru, cmbCru}});
    lines.addWide(lblTitArt, wine);
    lines.add({{lblCou, cmbCou}, {lblMil, cmbMil}, {lblCnt, cmbCnt}, {lblTCla, lblCla}});
    lines.addWide(nullptr, lblChkEff);
    // The figures stand against their currency signs, across the wide column of the lists.
    for (QLabel *figure : {lblQte, lblPUA, lblPUV, lblMtA, lblMtV})
        figure->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    addFigureLines(lines);
    lines.add({{lblFou, cmbFou}, {lblTCom, lblCom}});
    // The stretch makes the second column, counted from 0, take up spare width when the card is
    // widened.
    lines.grid()->setColumnStretch(1, 1);
    layOutCard(this, lines.grid());
}

void Fmirl4::setTips()
{
    setCardTips(kName, frame);
    const std::pair<QWidget *, const char *> lists[] = {
        {cmbPays, "0502tip"}, {cmbTer, "0920tip"}, {cmbCou, "0154tip"}, {cmbApp, "0156tip"},
        {cmbCru, "0816tip"},  {cmbMil, "0894tip"}, {cmbCnt, "0896tip"}};
    // Runs parallel to the table above, entry by entry: cmbApp, at index 3, takes "0156tip" and
    // "3416ttt". A list added to one table needs its entry at the same place in the other.
    const char *titles[] = {"3410ttt", "3412ttt", "3414ttt", "3416ttt", "3418ttt", "3420ttt", "3422ttt"};
    for (std::size_t i = 0; i < std::size(lists); ++i)
        frame->setTip(lists[i].first, res(lists[i].second), res(titles[i]));
    // This tip is set straight on the label and not through the frame, so the setting for tips is
    // tested here.
    if (core::InfoBullesOn) lblChkEff->setToolTip(res("1958tip"));
}

void Fmirl4::Form_Load()
{
    // The picture of a wine shown before is not taken for this one.
    QFile::remove(core::GetTempDir() + QStringLiteral("pic.tmp"));
    core::Handle(kName, QStringLiteral("Form_Load"), [this] {
        core::FormCode = QStringLiteral("4");
        core::ErrStep = QStringLiteral("Consultation vin (Select)");
        core::HelpCtx = 1043;
        setTips();
        setWindowTitle(frame::StandardCaption());
        drinking_->clear();
        // No stock line is known yet; ShowCardSolde() opens the date boxes once it finds one.
        setDrinkingEnabled(false);
        for (QPushButton *b : {btnAffRng, btnDegustation, btnLivredeMirl, btnHistorique, btnNotes})
            b->setEnabled(false);
        // Only the country list is filled at the start. Each lower list is filled by the handler
        // of the level above it.
        cmbPays->fill(db::FillPays());
        for (PickBox *list : {cmbTer, cmbCou, cmbApp, cmbCnt, cmbMil})
            list->clear();
        core::ClearCurrIds();
        showPlaceControls();
        // lstCep_Click() does nothing while this id is 0, so a wine left in the shared record by
        // another window is not taken for a choice made on this card.
        db::Cru.Cru_Id = 0;
        drinking_->setReadOnly(drinkingReadOnly());
    });
}

// Stands in for an activation handler. The test on hasSelection() matters as much as the count:
// without it, each return to a card with one country would run the cascade again and wipe the
// choices made.
void Fmirl4::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // ActivationChange comes on losing the focus as well as on gaining it, hence the test on
    // isActiveWindow(). contents_ is null until the constructor has created it, and ShowCardEti()
    // calls through it.
    if (event->type() != QEvent::ActivationChange || !isActiveWindow() || !contents_) return;
    core::Handle(kName, QStringLiteral("Form_Activate"), [this] {
        // A single country is chosen for the user, which runs the cascade down.
        if (cmbPays->count() == 1 && !cmbPays->hasSelection()) cmbPays->setListIndex(0);
        // Looked up again at each activation, so that a label changed in another window shows on
        // return.
        ShowCardEti();
    });
}

void Fmirl4::setDrinkingEnabled(bool enabled)
{
    drinking_->setEnabled(enabled);
}

} // namespace stock
