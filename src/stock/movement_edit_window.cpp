/*
 * Lets the user change the date, price or classification of one stored movement, reached by
 * narrowing down from country to terroir, appellation, wine, colour, container, vintage and
 * movement. A choice in one list runs its handler, which writes the program-wide db records and
 * core ids and then fills the next list from them, so the handlers only work in that order. A list
 * with a single item is chosen at once, so one click can run through several levels. Choosing a
 * movement shows its present price and classification beside empty fields for the new values.
 * Validating checks the choice and the date, gathers the filled fields into one edit, saves it,
 * and goes back to the list of countries.
 */
#include "stock/movement_edit_window.h"

#include "core/errors.h"
#include "core/globals.h"
#include "core/selection.h"
#include "core/text_helpers.h"
#include "core/texts.h"
#include "core/twips.h"
#include "db/classifications.h"
#include "db/colours.h"
#include "db/connection.h"
#include "db/containers.h"
#include "db/geography.h"
#include "db/language_labels.h"
#include "db/list_fillers.h"
#include "db/movements.h"
#include "db/reference_records.h"
#include "db/stamp.h"
#include "db/stock_records.h"
#include "db/titles.h"
#include "db/vintages.h"
#include "db/wine_classifications.h"
#include "db/wines.h"
#include "db_widgets/pick_list_widgets.h"
#include "frame/error_guard.h"
#include "frame/frame.h"
#include "frame/message_box.h"
#include "frame/save_guard.h"
#include "stock/entry_checks.h"
#include "stock/exit_prices.h"
#include "stock/movement_edit_list.h"
#include "stock/movement_edit_save.h"
#include "stock/window_parts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace stock {

namespace {

// Serves both as the window's object name and as the place reported to the error and save guards.
const QString kName = QStringLiteral("Fmirl30");

frame::FrameSpec movementEditSpec()
{
    frame::FrameSpec spec;
    spec.DefaultWidth = 9615;
    spec.DefaultHeight = 6330;
    spec.DefaultPicture = QStringLiteral("Images/Dozuroz.jpg");
    spec.ClosingHelpContext = 1001;
    spec.FormDblClick = true;
    return spec;
}

QComboBox *dropDown(QWidget *parent, const char *name)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(QLatin1String(name));
    c->setMaxVisibleItems(20);
    return c;
}

QString res(const char *key)
{
    return core::ResString(QLatin1String(key));
}

QString shared(const char *key)
{
    return core::SharedText(QLatin1String(key));
}

} // namespace

// The order matters: the controls must exist before texts, layout and connections touch them, and
// handlers_ must be filled before Form_Load, because choose() calls through that table.
Fmirl30::Fmirl30(QWidget *parent) : QDialog(parent)
{
    setObjectName(kName);
    frame = new frame::Frame(this, movementEditSpec());
    buildControls();
    setTexts();
    layOutControls();
    // Maps a list to the method that reacts to it. The table serves the user's clicks and choose()
    // alike. A list missing here would give a null method pointer, and calling it is undefined, so
    // a new cascading list needs its entry.
    handlers_ = {{cmbPays, &Fmirl30::cmbPays_Click}, {cmbTer, &Fmirl30::cmbTer_Click},
                 {cmbApp, &Fmirl30::cmbApp_Click},   {cmbCru, &Fmirl30::cmbCru_Click},
                 {cmbCou, &Fmirl30::cmbCou_Click},   {cmbCnt, &Fmirl30::cmbCnt_Click},
                 {cmbMil, &Fmirl30::cmbMil_Click},   {cmbMvt, &Fmirl30::cmbMvt_Click},
                 {cmbCla, &Fmirl30::cmbCla_Click}};
    for (auto it = handlers_.cbegin(); it != handlers_.cend(); ++it) {
        QComboBox *list = it.key();
        // The activated signal comes only from the user's own choice, even when the same item is
        // picked again, and not from setCurrentIndex. Code that selects an item must therefore go
        // through choose() to have the handler run.
        connect(list, &QComboBox::activated, this, [this, list] { (this->*handlers_.value(list))(); });
    }
    connect(txtDate, &QLineEdit::textChanged, this, [this] { txtDate_Change(); });
    // The price field shares the date field's handler, since the button's visibility depends on
    // both texts together.
    connect(txtNPU, &QLineEdit::textChanged, this, [this] { txtDate_Change(); });
    connect(btnValider, &QPushButton::clicked, this, [this] { btnValider_Click(); });
    connect(btnFermer, &QPushButton::clicked, this, &QDialog::reject);
    frame->setTitleLists({lblCou, lblApp, lblCru, lblCnt, lblMil, lblMvt, lblTer, lblPays, lblTCla, lblTPUA,
                          lblDate, lblPrix, lblNCla, lblFormName});
    frame->forwardMouseFrom({lblApp, lblCla, lblCnt, lblCou, lblCru, lblDate, lblFormName, lblMil, lblMvt,
                             lblNCla, lblPays, lblPrix, lblPUA, lblTCla, lblTer, lblTitre, lblTPUA});
    Form_Load();
    frame->load();
    setTips();
}

Fmirl30::~Fmirl30() = default;

void Fmirl30::buildControls()
{
    lblTitre = plainLabel(this, "lblTitre");
    lblTitre->setAlignment(Qt::AlignCenter);
    QFont big = lblTitre->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.8);
    lblTitre->setFont(big);
    cmbPays = dropDown(this, "cmbPays");
    cmbTer = dropDown(this, "cmbTer");
    cmbApp = dropDown(this, "cmbApp");
    cmbCru = dropDown(this, "cmbCru");
    cmbCou = dropDown(this, "cmbCou");
    cmbCnt = dropDown(this, "cmbCnt");
    cmbMil = dropDown(this, "cmbMil");
    cmbMvt = dropDown(this, "cmbMvt");
    // A fixed-pitch font keeps the parts of the movement items in columns from one line to the
    // next. The style hint asks for another typewriter face where Courier New is not installed.
    QFont fixed(QStringLiteral("Courier New"));
    fixed.setStyleHint(QFont::TypeWriter);
    fixed.setPointSizeF(9.75);
    fixed.setBold(true);
    cmbMvt->setFont(fixed);
    cmbCla = dropDown(this, "cmbCla");
    // Two hidden lists carry the ids behind the visible ones: row n of lstSCru holds the id of
    // item n in cmbCru, and lstSMvt does the same for cmbMvt. They stay out of the layout, and any
    // change to one list of a pair must be made to the other.
    lstSCru = new QListWidget(this);
    lstSCru->setObjectName(QStringLiteral("lstSCru"));
    lstSMvt = new QListWidget(this);
    lstSMvt->setObjectName(QStringLiteral("lstSMvt"));
    lstSCru->hide();
    lstSMvt->hide();
    lblPUA = plainLabel(this, "lblPUA");
    lblCla = plainLabel(this, "lblCla");
    txtDate = new QLineEdit(this);
    txtDate->setObjectName(QStringLiteral("txtDate"));
    txtNPU = new QLineEdit(this);
    txtNPU->setObjectName(QStringLiteral("txtNPU"));
    btnValider = new QPushButton(this);
    btnValider->setObjectName(QStringLiteral("btnValider"));
    // Without this, a push button in a QDialog can be pressed by the Return key while the user is
    // still typing in a field.
    btnValider->setAutoDefault(false);
    btnFermer = new QPushButton(this);
    btnFermer->setObjectName(QStringLiteral("btnFermer"));
    btnFermer->setAutoDefault(false);
    lblPays = plainLabel(this, "lblPays");
    lblTer = plainLabel(this, "lblTer");
    lblApp = plainLabel(this, "lblApp");
    lblCru = plainLabel(this, "lblCru");
    lblCou = plainLabel(this, "lblCou");
    lblCnt = plainLabel(this, "lblCnt");
    lblMil = plainLabel(this, "lblMil");
    lblMvt = plainLabel(this, "lblMvt");
    lblTPUA = plainLabel(this, "lblTPUA");
    lblTCla = plainLabel(this, "lblTCla");
    lblDate = plainLabel(this, "lblDate");
    lblPrix = plainLabel(this, "lblPrix");
    lblNCla = plainLabel(this, "lblNCla");
    lblFormName = plainLabel(this, "lblFormName");
    const QList<QWidget *> order = {cmbPays, cmbTer,  cmbApp, cmbCru, cmbCou,     cmbCnt,   cmbMil,
                                    cmbMvt,  txtDate, txtNPU, cmbCla, btnValider, btnFermer};
    // Links neighbours pair by pair, so the loop stops one short of the end: 13 controls give 12
    // links.
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order.at(i), order.at(i + 1));
}

void Fmirl30::layOutControls()
{
    resize(core::pxSize(9615, 5880));
    auto *grid = new QGridLayout;
    // The rows run from top to bottom as in this table. lblPUA and lblCla stand in the field
    // column although they are labels, because they show the present price and classification,
    // which are not typed here.
    const std::pair<QLabel *, QWidget *> rows[] = {
        {lblPays, cmbPays}, {lblTer, cmbTer},  {lblApp, cmbApp}, {lblCru, cmbCru},  {lblCou, cmbCou},
        {lblCnt, cmbCnt},   {lblMil, cmbMil},  {lblMvt, cmbMvt}, {lblTPUA, lblPUA}, {lblTCla, lblCla},
        {lblDate, txtDate}, {lblPrix, txtNPU}, {lblNCla, cmbCla}};
    int row = 0;
    for (const auto &[label, field] : rows) {
        grid->addWidget(label, row, 0, Qt::AlignRight);
        grid->addWidget(field, row, 1);
        ++row;
    }
    grid->setColumnStretch(1, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(lblFormName);
    buttons->addStretch();
    for (QPushButton *b : {btnValider, btnFermer}) {
        b->setMinimumWidth(core::px(1800));
        buttons->addWidget(b);
    }
    auto *all = new QVBoxLayout(this);
    all->setContentsMargins(core::px(240), core::px(120), core::px(240), core::px(120));
    all->addWidget(lblTitre);
    all->addLayout(grid, 1);
    all->addLayout(buttons);
}

void Fmirl30::setTexts()
{
    const auto withColon = [](const QString &t) { return t + QStringLiteral(" :"); };
    lblTitre->setText(res("Fmirl300782tit"));
    lblPays->setText(withColon(shared("MMirl21992tit")));
    lblTer->setText(withColon(shared("MMirl20786tit")));
    lblApp->setText(withColon(shared("MMirl20060tit")));
    lblCru->setText(withColon(shared("MMirl20064tit")));
    lblCou->setText(withColon(shared("MMirl20058tit")));
    lblCnt->setText(withColon(shared("MMirl20068tit")));
    lblMil->setText(withColon(shared("MMirl20070tit")));
    lblMvt->setText(withColon(res("Fmirl300532lab")));
    lblTPUA->setText(withColon(res("Fmirl300076lab")));
    lblTCla->setText(withColon(shared("MMirl20788tit")));
    lblDate->setText(withColon(res("Fmirl302894lab")));
    lblPrix->setText(withColon(res("Fmirl301266lab")));
    lblNCla->setText(withColon(res("Fmirl302898lab")));
    btnValider->setText(shared("MMirl20150btn"));
    btnFermer->setText(shared("MMirl20090btn"));
}

void Fmirl30::setTips()
{
    // The setting is read once, when the window is built, so changing it while the window is open
    // leaves these tips as they are.
    if (!core::InfoBullesOn) return;
    lblNCla->setToolTip(res("Fmirl303102tip"));
    lblPrix->setToolTip(res("Fmirl303100tip"));
    lblTCla->setToolTip(res("Fmirl303090tip"));
    lblCla->setToolTip(res("Fmirl303090tip"));
    lblTPUA->setToolTip(res("Fmirl303096tip"));
    lblPUA->setToolTip(res("Fmirl303096tip"));
    lblDate->setToolTip(res("Fmirl303098tip"));
    frame->setTip(btnFermer, shared("MMirl20906tip"), res("Fmirl300860ttt"));
    frame->setTip(btnValider, res(core::TTBalloonOn ? "Fmirl303428tip" : "Fmirl303424tip"),
                  res("Fmirl302182ttt"));
    const std::tuple<QWidget *, const char *, const char *> tips[] = {
        {cmbPays, "Fmirl300502tip", "Fmirl303410ttt"}, {cmbTer, "Fmirl300920tip", "Fmirl303412ttt"},
        {cmbCou, "Fmirl300154tip", "Fmirl303414ttt"},  {cmbApp, "Fmirl300156tip", "Fmirl303416ttt"},
        {cmbCru, "Fmirl300816tip", "Fmirl303418ttt"},  {cmbMil, "Fmirl300894tip", "Fmirl303420ttt"},
        {cmbCnt, "Fmirl300896tip", "Fmirl303422ttt"},  {cmbMvt, "Fmirl300928tip", "Fmirl303426ttt"},
        {txtDate, "Fmirl303098tip", "Fmirl303432ttt"}, {txtNPU, "Fmirl303100tip", "Fmirl303434ttt"},
        {cmbCla, "Fmirl303102tip", "Fmirl303430ttt"}};
    for (const auto &[control, tip, title] : tips)
        frame->setTip(control, res(tip), res(title));
}

void Fmirl30::Form_Load()
{
    core::Handle(kName, QStringLiteral("Form_Load"), [this] {
        core::FormCode = QStringLiteral("30");
        core::ErrStep = QStringLiteral("Modification date Mvts");
        core::HelpCtx = 1060;
        setWindowTitle(core::RptPeriodCaption().trimmed() + QStringLiteral("   ") +
                       db::Client.Prénom.trimmed() + u' ' + db::Client.Nom.trimmed());
        btnValider->hide();
        ResetMvtForm();
    });
}

// Brings the window back to its first state, both on loading and after a successful save, so that
// no id or typed value of the last movement reaches the next edit.
void Fmirl30::ResetMvtForm()
{
    clearLists({cmbPays, cmbTer, cmbCou, cmbApp, cmbCru, cmbCnt, cmbMil, cmbMvt, cmbCla});
    lstSCru->clear();
    lstSMvt->clear();
    lblPUA->clear();
    lblCla->clear();
    txtDate->clear();
    txtNPU->clear();
    btnValider->hide();
    core::ClearCurrIds();
    db_widgets::fillList(cmbPays, db::FillPays());
    // A QComboBox selects its first item by itself when an empty list is filled. Setting -1 leaves
    // no country chosen until the user picks one. Unlike moveOn(), this does not choose a lone
    // country.
    cmbPays->setCurrentIndex(-1);
}

// Empties lists without letting their signals out, so nothing connected to them reacts halfway
// through a change. An emptied list has index -1, which makes choiceComplete() fail until it is
// chosen again.
void Fmirl30::clearLists(std::initializer_list<QComboBox *> lists)
{
    for (QComboBox *list : lists) {
        const QSignalBlocker block(list);
        list->clear();
    }
}

// Selects an item from code and then runs its handler directly, as if the user had picked it. The
// inner block ends the signal blocking before the handler starts, so the handler finds the list in
// its normal state.
void Fmirl30::choose(QComboBox *list, int index)
{
    {
        const QSignalBlocker block(list);
        list->setCurrentIndex(index);
    }
    (this->*handlers_.value(list))();
}

// Hands over to a list that was just filled. With one item it is chosen at once, and its handler
// calls moveOn() for the next: a country with one terroir that has one appellation leads straight
// to the wines. With several items, or none, the list waits with the focus and nothing selected.
void Fmirl30::moveOn(QComboBox *list)
{
    list->setCurrentIndex(-1);
    list->setFocus();
    if (list->count() == 1) choose(list, 0);
}

void Fmirl30::cmbPays_Click()
{
    if (cmbPays->currentIndex() < 0) return;
    btnValider->hide();
    clearLists({cmbTer, cmbCou, cmbApp, cmbCru, cmbCnt, cmbMil, cmbMvt});
    lstSCru->clear();
    lstSMvt->clear();
    // The search starts from a blank row holding only the label, so nothing of the former country
    // stays in it, and the id is then read back from the same row.
    db::Pays = db::PaysRow{};
    db::Pays.PayLib = cmbPays->currentText();
    db::PaysFindLib(db::Pays);
    core::CurPay = db::Pays.Pay_Id;
    // The ids below the country belong to the former choice and are dropped before the next list
    // is filled. The filler takes no argument, so these program-wide values have to be right
    // before the call.
    core::CurTer = core::CurCat = core::CurApp = core::CurCru = 0;
    db_widgets::fillList(cmbTer, db::FillTerroirOfPay());
    moveOn(cmbTer);
}

void Fmirl30::cmbTer_Click()
{
    if (cmbTer->currentIndex() < 0) return;
    btnValider->hide();
    clearLists({cmbCou, cmbApp, cmbCru, cmbCnt, cmbMil, cmbMvt});
    lstSCru->clear();
    lstSMvt->clear();
    db::Terroir = db::TerroirRow{};
    db::Terroir.TerLib = cmbTer->currentText();
    // The label is searched together with the country's id, so the same terroir name under another
    // country is not meant.
    db::Terroir.Pay_Id = db::Pays.Pay_Id;
    db::TerroirFindLibPay(db::Terroir);
    core::CurTer = db::Terroir.Ter_Id;
    core::CurCat = core::CurApp = core::CurCru = 0;
    db_widgets::fillList(cmbApp, db::FillAppOfTer());
    moveOn(cmbApp);
}

void Fmirl30::cmbApp_Click()
{
    if (cmbApp->currentIndex() < 0) return;
    btnValider->hide();
    clearLists({cmbCru, cmbCnt, cmbMil, cmbMvt});
    lstSCru->clear();
    lstSMvt->clear();
    db::App = db::AppRow{};
    db::App.AppLib = cmbApp->currentText();
    db::App.Ter_Id = db::Terroir.Ter_Id;
    db::AppFindLibTer(db::App);
    // The wines of the appellation, each named with its title and article.
    const qint32 app = db::App.App_Id;
    // A local row walks through the wines, so db::Cru is not used as the cursor and is set only
    // once a wine is chosen.
    db::CruRow wine;
    db::CruFirst(wine);
    while (db::CruState.Status == 0) {
        if (wine.App_Id == app) {
            db::Titre.Tit_Id = wine.Tit_Id;
            db::TitreFindId(db::Titre);
            db::Art.Art_Id = wine.Art_Id;
            db::ArtFindId(db::Art);
            const QString title = db::Titre.TitLib.trimmed();
            const QString article = db::Art.ArtLib.trimmed();
            QString item;
            // A title of "." stands for no title. Title "Château", article "de la" and wine "Tour"
            // give "Château de la Tour"; with the title "." and the article "la" the item is "La
            // Tour", its first letter raised; with neither, it is just "Tour".
            if (title != QLatin1String(".")) {
                item = title + (article.isEmpty() ? QString() : u' ' + article) + u' ' + wine.CruLib.str();
            } else if (!article.isEmpty()) {
                item = article + u' ' + wine.CruLib.str();
                item[0] = item.at(0).toUpper();
            } else {
                item = wine.CruLib.str();
            }
            cmbCru->addItem(item);
            // Added right after the visible item so that both lists keep the same row numbers;
            // sorting cmbCru alone would attach names to the wrong wines. The id is padded to
            // eight digits, 42 becoming "00000042", and toInt() reads it back as 42.
            lstSCru->addItem(QStringLiteral("%1").arg(wine.Cru_Id, 8, 10, QLatin1Char('0')));
        }
        db::CruNext(wine);
    }
    moveOn(cmbCru);
}

void Fmirl30::cmbCru_Click()
{
    if (cmbCru->currentIndex() < 0) return;
    btnValider->hide();
    clearLists({cmbCou, cmbCnt, cmbMil, cmbMvt});
    lstSMvt->clear();
    // The displayed name may be built from three records, so the wine is identified by the id on
    // the same row of the hidden list and not by its text. Only the id is set in db::Cru here.
    db::Cru.Cru_Id = lstSCru->item(cmbCru->currentIndex())->text().toInt();
    db_widgets::fillList(cmbCou, db::FillCategOfCliCru());
    moveOn(cmbCou);
}

void Fmirl30::cmbCou_Click()
{
    if (cmbCou->currentIndex() < 0) return;
    btnValider->hide();
    clearLists({cmbMvt});
    lstSMvt->clear();
    // Unlike country or terroir, the colour's label goes into db::CatLibLang and not into the
    // record, and must be there before the search. The container below works the same way with
    // db::CntLibLang.
    db::CatLibLang = cmbCou->currentText();
    db::CategFindLib(db::Categ);
    core::CurCat = db::Categ.Cat_Id;
    db_widgets::fillList(cmbCnt, db::FillContOfCliCruCat());
    moveOn(cmbCnt);
}

void Fmirl30::cmbCnt_Click()
{
    if (cmbCnt->currentIndex() < 0) return;
    btnValider->hide();
    clearLists({cmbMvt});
    lstSMvt->clear();
    db::CntLibLang = cmbCnt->currentText();
    db::ContFindLib(db::Cont);
    db_widgets::fillList(cmbMil, db::FillMillOfCliCruCat());
    moveOn(cmbMil);
}

// The last of the narrowing steps. It ends in FillMvtList() instead of moveOn(), because the
// movements need their ids stored alongside and the focus goes on to the date field.
void Fmirl30::cmbMil_Click()
{
    if (cmbMil->currentIndex() < 0) return;
    btnValider->hide();
    clearLists({cmbMvt});
    lstSMvt->clear();
    db::Mill = db::MillRow{};
    db::Mill.MilLib = cmbMil->currentText();
    db::MillFindLib(db::Mill);
    FillMvtList();
}

void Fmirl30::FillMvtList()
{
    clearLists({cmbMvt});
    lstSMvt->clear();
    for (const MovementItem &m : MovementsOfChoice()) {
        cmbMvt->addItem(m.text);
        lstSMvt->addItem(QString::number(m.id));
    }
    // Adding the first item has already selected it, so the selection is removed before the count
    // decides. A lone movement is then chosen through choose(), which also loads its record;
    // otherwise the user has to pick one.
    cmbMvt->setCurrentIndex(-1);
    if (cmbMvt->count() == 1) {
        choose(cmbMvt, 0);
        txtDate->setFocus();
    } else {
        cmbMvt->setFocus();
    }
}

void Fmirl30::cmbMvt_Click()
{
    if (cmbMvt->currentIndex() < 0) return;
    const int at = cmbMvt->currentIndex();
    lstSMvt->setCurrentRow(at);
    core::CurMvt = lstSMvt->item(at)->text().toInt();
    // Entries and exits are separate records with separate searches, so an id alone does not
    // identify a movement. The item's last letter decides which record is filled, and
    // btnValider_Click reads the same letter again for the save.
    db::MvtRow &mvt = IsExitItem(cmbMvt->currentText()) ? db::Sortie : db::Entree;
    mvt.Mvt_Id = core::CurMvt;
    IsExitItem(cmbMvt->currentText()) ? db::SortieFindId(mvt) : db::EntreeFindId(mvt);
    // The owner's currency decides the form: a price of 12.5 shows as "12.50" with decimals and as
    // "13" without, since qRound64 rounds halves away from zero.
    lblPUA->setText(db::CliDevise.Decim ? QString::number(mvt.PrixUn, 'f', 2)
                                        : QString::number(qRound64(mvt.PrixUn)));
    // The classification hangs on the whole combination of country, terroir, colour, appellation,
    // wine and vintage, not on the movement. Its key is therefore built from the records the
    // earlier handlers left, and the id found leads to the label.
    db::ClaVin = db::ClaVinRow{};
    db::ClaVin.Pay_Id = db::Pays.Pay_Id;
    db::ClaVin.Ter_Id = db::Terroir.Ter_Id;
    db::ClaVin.Cat_Id = db::Categ.Cat_Id;
    db::ClaVin.App_Id = db::App.App_Id;
    db::ClaVin.Cru_Id = db::Cru.Cru_Id;
    db::ClaVin.Mil_Id = db::Mill.Mil_Id;
    db::ClaVinFindWine(db::ClaVin);
    db::Classement = db::ClassementRow{};
    db::Classement.Cla_Id = db::ClaVin.Cla_Id;
    db::ClassementFindId(db::Classement);
    lblCla->setText(db::Classement.ClaLib.str());
    clearLists({cmbCla});
    db_widgets::fillList(cmbCla, db::FillClassement());
    // No selection here means that the classification is to stay as it is; btnValider_Click relies
    // on that.
    cmbCla->setCurrentIndex(-1);
    txtDate->clear();
    txtNPU->clear();
    // Clearing the fields runs txtDate_Change() only if they held text. When both were already
    // empty no signal comes, and a button shown for the former movement would remain without this
    // line.
    btnValider->hide();
    txtDate->setFocus();
}

// Shows the button once there is something to save. A date counts from exactly ten characters, so
// "31/12/20" does not bring the button up while "31/12/2020" does; whether it is a valid date is
// checked only on validating. A price counts as soon as it is not blank.
void Fmirl30::txtDate_Change()
{
    const bool typed = txtDate->text().size() == 10 || !txtNPU->text().trimmed().isEmpty();
    const bool newClass =
        cmbCla->currentIndex() >= 0 && cmbCla->currentText().trimmed() != lblCla->text().trimmed();
    btnValider->setVisible(typed || newClass);
}

void Fmirl30::cmbCla_Click()
{
    if (cmbCla->currentIndex() < 0) return;
    db::Classement = db::ClassementRow{};
    db::Classement.ClaLib = cmbCla->currentText();
    db::ClassementFindLib(db::Classement);
    const bool differs = cmbCla->currentText().trimmed() != lblCla->text().trimmed();
    // Going back to the present classification hides the button again unless a date or price has
    // been typed. Any text in the date field counts here, even an incomplete date.
    btnValider->setVisible(differs || !txtDate->text().trimmed().isEmpty() ||
                           !txtNPU->text().trimmed().isEmpty());
}

// Returns true when the date is refused, and has then already told the user why. After false,
// acceptedDate_ holds the checked date; after true it still holds whatever it had before, so it
// must not be used.
bool Fmirl30::Ctrl_Date_Achat()
{
    core::ErrStep = QStringLiteral("Ctrl_Date_Achat");
    const auto refuse = [this](const QString &text) {
        core::LogOnError(kName, QStringLiteral("Ctrl_Date_Achat"), [this] {
            // The refused text is selected so that the next key typed replaces it.
            txtDate->selectAll();
            txtDate->setFocus();
        });
        core::MsgTitle = shared("MMirl20774tit");
        core::ShowMsg(text, core::msg::Critical, core::AppTitle);
        return true;
    };
    if (txtDate->text().trimmed().isEmpty()) return refuse(res("Fmirl300270mes"));
    const DateCheck check =
        checkPurchaseDate(txtDate->text(), core::DateOrder == QLatin1String("E"), QDate::currentDate());
    const QString invalid = res("Fmirl300270mes");
    // The messages share their first line, and a second line gives the reason, except for a date
    // out of range, which gets the first line alone.
    switch (check.fault) {
    case DateFault::NotNumeric:
        return refuse(invalid + QStringLiteral("\r\n") + res("Fmirl302878mes"));
    case DateFault::OutOfRange:
        return refuse(invalid);
    case DateFault::TooEarly:
        return refuse(invalid + QStringLiteral("\r\n") + res("Fmirl302880mes"));
    case DateFault::Future:
        return refuse(invalid + QStringLiteral("\r\n") + res("Fmirl302882mes"));
    case DateFault::None:
        break;
    }
    acceptedDate_ = check.date;
    return false;
}

// The button alone does not prove a complete choice: after another country is picked, typing in
// the date or price field can show it again while the lower lists are empty. cmbCla is left out
// because a new classification is optional, and an id of 0 counts as no movement.
bool Fmirl30::choiceComplete() const
{
    for (const QComboBox *list : {cmbPays, cmbTer, cmbCou, cmbApp, cmbCru, cmbCnt, cmbMil, cmbMvt}) {
        if (list->currentIndex() < 0) return false;
    }
    return core::CurMvt != 0;
}

void Fmirl30::btnValider_Click()
{
    core::Handle(kName, QStringLiteral("btnValider_Click"), [this] {
        core::MsgTitle.clear();
        if (!choiceComplete()) {
            core::MsgTitle = res("Fmirl300530mes");
            core::ShowMsg(res("Fmirl300540mes"), core::msg::Information, core::AppTitle);
            return;
        }
        // Gathers only what the user filled in. The flags newDate and newPrice are kept apart from
        // the values, so a typed price of "0" is still marked as a change while a blank field is
        // not.
        MovementEdit edit;
        edit.exit = IsExitItem(cmbMvt->currentText());
        edit.id = core::CurMvt;
        if (!txtDate->text().trimmed().isEmpty()) {
            // A refused date ends the whole validation before anything is saved, so a price or
            // classification given with it is not written alone.
            if (Ctrl_Date_Achat()) return;
            edit.newDate = true;
            edit.date = db::toDayNumber(acceptedDate_);
        }
        if (!txtNPU->text().trimmed().isEmpty()) {
            edit.newPrice = true;
            edit.price = TypedPrice(txtNPU->text());
        }
        // A selected classification is passed on even when it equals the present one, as can
        // happen when a date or price brought the button up.
        if (cmbCla->currentIndex() >= 0) edit.classification = cmbCla->currentText();
        // When the save does not succeed, the method returns before the reset, so the choices and
        // typed values stay in the window for another try.
        if (!core::HandleSave(kName, QStringLiteral("btnValider_Click"), [&] { SaveMovementEdit(edit); },
                              {tellRefusedWrite, {}}))
            return;
        ResetMvtForm();
    });
}

} // namespace stock
