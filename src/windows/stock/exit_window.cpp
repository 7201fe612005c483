/*
 * Builds the bottle exit window on top of BottleWindow and takes it from an empty form to one
 * ready for typing. The constructor creates the file of picked rack cells, builds the controls,
 * hands the labels to the frame and loads the start state. Loading shows today's date and, when
 * core::PickSol names a stock line, walks the pick lists down to that line so that their own
 * handlers fill the window. Activation then places the cursor, and closing drops the current ids
 * and the picked cells. The core and db globals used here are program-wide, so the order in which
 * they are read and overwritten matters.
 */
#include "windows/stock/exit_window.h"

#include "data/stock/entry_texts.h"

#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/selection.h"
#include "data/core/texts.h"
#include "data/core/twips.h"
#include "data/db/colours.h"
#include "data/db/connection.h"
#include "data/db/containers.h"
#include "data/db/geography.h"
#include "data/db/language_labels.h"
#include "data/db/open_data_file.h"
#include "data/db/owners.h"
#include "data/db/reference_records.h"
#include "data/db/stock_lines.h"
#include "data/db/stock_records.h"
#include "data/db/titles.h"
#include "data/db/vintages.h"
#include "data/db/wines.h"
#include "data/stock/entry_checks.h"
#include "data/stock/entry_state.h"
#include "data/stock/exit_prices.h"
#include "data/stock/exit_windows.h"
#include "data/stock/position_file.h"
#include "ui/controls/window_parts.h"
#include "ui/frame/frame.h"
#include "ui/messages/error_guard.h"
#include "ui/messages/message_box.h"
#include "windows/stock/control_events.h"
#include "windows/stock/pick_box.h"

#include <QApplication>
#include <QDate>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace stock {

using namespace entrytext;

namespace {

// A free function, because its result is an argument of the base constructor and no member of
// Fmirl9 exists yet at that point.
BottleWindowKind exitKind()
{
    BottleWindowKind kind;
    kind.name = QStringLiteral("Fmirl9");
    kind.spec.DefaultWidth = 11430;
    kind.spec.DefaultHeight = 7605;
    kind.spec.DefaultPicture = QStringLiteral("Images/Veverore.jpg");
    kind.spec.ClosingHelpContext = 1005;
    return kind;
}

// The colon is added here, so the texts passed in come without one: "Cru" is shown as "Cru :".
void field(QLabel *label, const QString &text)
{
    label->setText(text + QStringLiteral(" :"));
}

} // namespace

// build and load are called from this body because virtual calls made while a base constructor
// runs do not reach the overrides of Fmirl9.
Fmirl9::Fmirl9(QWidget *parent) : BottleWindow(exitKind(), parent)
{
    // Must exist before load, since Form_Load calls recreate on it. The window owns it and deletes
    // it in the destructor.
    sorties_ = new PositionFile(QStringLiteral("Sorties.tmp"));
    build();
    // The lists copy the label pointers as they are now, and this class's labels stay null until
    // buildControls has run, so both calls must follow build.
    frame->setTitleLists({lblTer,    lblApp,       lblTTit,  lblCru,      lblMil,      lblCnt,   lblPUA,
                          lblTSolde, lblCopyright, lblQte,   lblTArt,     lblGarde,    lblACoAv, lblCou,
                          lblPays,   lblRng,       lblDtSor, lblTCla,     lblFmtDtSor, lblACoAp, lblApo,
                          lblCpte,   lblDevA,      lblDevV,  lblFormName, lblTSo,      lblPUV,   lblCom});
    frame->forwardMouseFrom({lblACoAp, lblACoAv, lblApo,       lblApp,      lblAppli, lblCla,
                             lblCnt,   lblCom,   lblCopyright, lblCou,      lblCpte,  lblCru,
                             lblDevA,  lblDtSor, lblFmtDtSor,  lblFormName, lblGarde, lblMil,
                             lblPays,  lblPUA,   lblPUV,       lblQte,      lblRng,   lblTArt,
                             lblTCla,  lblTer,   lblTSo,       lblTSolde,   lblTTit});
    load();
}

// discard has already run when the window was closed through btnFermer_Click. It runs here too for
// a window that goes away without that button, so it has to bear a second call.
Fmirl9::~Fmirl9()
{
    sorties_->discard();
    delete sorties_;
}

void Fmirl9::buildControls()
{
    txtDtSor = textBox(this, "txtDtSor", 10);
    cmbTSo = new PickBox(QStringLiteral("cmbTSo"), false, false, this);
    lstRDt = new QListWidget(this);
    lstRDt->setObjectName(QStringLiteral("lstRDt"));
    txtApoD = textBox(this, "txtApoD");
    txtApoF = textBox(this, "txtApoF");
    btnDegust = plainButton(this, "btnDegust");
    // setTexts passes this caption to core::ResString next to the resource key, so it has to be
    // set before setTexts runs. The ampersand makes Alt+D the button's shortcut.
    btnDegust->setText(QStringLiteral("Fiche &Dégustation"));

    lblTit = plainLabel(this, "lblTit");
    lblArt = plainLabel(this, "lblArt");
    lblCla = plainLabel(this, "lblCla");
    // Taken from a label's own font, so that only the weight changes and the family and size stay
    // as they were.
    QFont bold = lblTit->font();
    bold.setBold(true);
    for (QLabel *l : {lblTit, lblArt, lblCla})
        l->setFont(bold);
    lblFmtDtSor = plainLabel(this, "lblFmtDtSor");
    lblDevA = plainLabel(this, "lblDevA");
    lblDevV = plainLabel(this, "lblDevV");
    lblCopyright = copyrightLabel("lblCopyright");
    lblTTit = plainLabel(this, "lblTTit");
    lblTArt = plainLabel(this, "lblTArt");
    lblMil = plainLabel(this, "lblMil");
    lblTCla = plainLabel(this, "lblTCla");
    lblTSolde = plainLabel(this, "lblTSolde");
    lblDtSor = plainLabel(this, "lblDtSor");
    lblTSo = plainLabel(this, "lblTSo");
    lblACoAp = plainLabel(this, "lblACoAp");
    lblACoAv = plainLabel(this, "lblACoAv");

    // The order follows the cascade of lists first, then the exit's fields, then the buttons.
    // setTabOrder links two widgets at a time, so the 25 entries make 24 calls, the last with i =
    // 23. Inherited controls stand here beside those made above, so all of them must exist by now.
    const QList<QWidget *> order = {cmbPays,  cmbTer,    cmbApp,         cmbCru,   cmbCou,   cmbCnt,  cmbMil,
                                    btnCons,  txtDtSor,  cmbTSo,         txtQte,   txtPUA,   txtPUV,  txtCom,
                                    cmbRng,   lstRDt,    txtApres,       txtAvant, txtGarde, txtApoD, txtApoF,
                                    btnNotes, btnDegust, btnEnregistrer, btnFermer};
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order.at(i), order.at(i + 1));
}

void Fmirl9::layOutControls()
{
    // Sizes are given in twips, of which 15 make a pixel at 96 dpi: 11430 by 7155 comes to 762 by
    // 477 pixels there.
    resize(core::pxSize(11430, 7155));
    FieldLines left(3);
    left.line(lblPays, cmbPays);
    left.line(lblTer, cmbTer);
    left.line(lblApp, cmbApp);
    left.line(lblTTit, lblTit);
    left.line(lblCru, cmbCru);
    left.line(lblTArt, lblArt);
    left.line(lblCou, cmbCou);
    left.line(lblCnt, cmbCnt);
    left.line(lblMil, cmbMil, btnCons);
    btnCons->setMinimumWidth(core::px(1950));
    left.line(lblTCla, lblCla);
    left.line(lblRng, cmbRng);
    // With no caption of its own, the list of picked cells reads as a continuation of cmbRng on
    // the line above.
    left.line(nullptr, lstRDt);
    left.grid->setColumnStretch(1, 1);

    FieldLines right(4);
    right.line(lblDtSor, txtDtSor, lblFmtDtSor);
    right.line(lblTSo, cmbTSo);
    right.line(lblQte, txtQte, lblTSolde, lblSolde);
    right.line(lblPUA, txtPUA, lblDevA);
    right.line(lblPUV, txtPUV, lblDevV);
    right.line(lblCom, txtCom);
    right.line(lblACoAp, txtApres);
    right.line(lblACoAv, txtAvant);
    right.line(lblGarde, txtGarde);
    right.line(lblApo, txtApoD, txtApoF);
    // The wine's notes and tasting sheet beside its drinking window.
    right.grid->setRowMinimumHeight(right.row++, core::px(240));
    right.line(nullptr, btnNotes, btnDegust);
    btnDegust->setMinimumWidth(core::px(2600));
    // Columns 1 and 2 get the same share of any spare width, so the boxes standing in them grow
    // alike.
    right.grid->setColumnStretch(1, 1);
    right.grid->setColumnStretch(2, 1);

    layOutFrame(left, 1, right, 1, lblCopyright, {btnEnregistrer, btnFermer}, 2200);
}

void Fmirl9::setTexts()
{
    field(lblPays, shared("MMirl21992tit"));
    field(lblTer, shared("MMirl20786tit"));
    field(lblApp, shared("MMirl20060tit"));
    field(lblTTit, shared("MMirl20062tit"));
    field(lblCru, shared("MMirl20064tit"));
    field(lblTArt, shared("MMirl20066tit"));
    field(lblMil, shared("MMirl20070tit"));
    field(lblCnt, shared("MMirl20068tit"));
    field(lblQte, shared("MMirl20072lab"));
    field(lblTSolde, res("Fmirl90074lab"));
    field(lblPUA, res("Fmirl90076lab"));
    // setTips makes the same test on PuvPuaMode for the tip of this box, so the two must change
    // together.
    field(lblPUV, core::PuvPuaMode == 1 ? res("Fmirl93030lab") : res("Fmirl93028lab"));
    field(lblRng, shared("MMirl21388tit"));
    field(lblACoAp, res("Fmirl90080lab") + u' ' + res("Fmirl90082lab"));
    field(lblGarde, res("Fmirl92198lab"));
    field(lblACoAv, res("Fmirl90084lab"));
    field(lblApo, res("Fmirl90280lab"));
    field(lblTSo, res("Fmirl93116lab"));
    field(lblCom, res("Fmirl90494lab"));
    field(lblCou, shared("MMirl20058tit"));
    field(lblTCla, shared("MMirl20788tit"));
    field(lblDtSor, res("Fmirl90474lab"));
    // The format shown has to match what todayText writes and how Ctrl_Date_txtDtSor reads the
    // box; all three test DateOrder for "E".
    lblFmtDtSor->setText(core::DateOrder == QLatin1String("E") ? res("Fmirl90464lab") : res("Fmirl90358lab"));
    lblCpte->setText(db::OwnerCaption);
    lblAppli->setText(core::AppTitle);
    btnCons->setText(res("Fmirl90024btn"));
    btnDegust->setText(core::ResString(QStringLiteral("Fmirl92584btn"), btnDegust->text()));
    btnNotes->setText(res("Fmirl90418btn"));
    btnEnregistrer->setText(res("Fmirl90088btn"));
    btnFermer->setText(shared("MMirl20090btn"));
    // One currency sign serves both price boxes. The second label copies the first, so it must be
    // set after it.
    lblDevA->setText(CurrencySign(db::CliDevise.DevCod.str()));
    lblDevV->setText(lblDevA->text());
}

void Fmirl9::setTips()
{
    const bool second = core::PuvPuaMode == 1;
    // Each row holds the control, the tip text and the tip title, in the order in which setTip
    // takes them. No row depends on another.
    const std::tuple<QWidget *, QString, QString> tips[] = {
        {btnFermer, shared("MMirl20906tip"), res("Fmirl90860ttt")},
        {btnEnregistrer, res("Fmirl90914tip"), res("Fmirl93176ttt")},
        {btnNotes, res("Fmirl90910tip"), res("Fmirl93296ttt")},
        {btnDegust, res("Fmirl92586tip"), res("Fmirl93298ttt")},
        {btnCons, res("Fmirl93308tip"), res("Fmirl93306ttt")},
        {cmbPays, res("Fmirl90502tip"), res("Fmirl93200ttt")},
        {cmbTer, res("Fmirl90920tip"), res("Fmirl93202ttt")},
        {cmbApp, res("Fmirl90156tip"), res("Fmirl93204ttt")},
        {cmbCru, res("Fmirl90816tip"), res("Fmirl93206ttt")},
        {cmbCou, res("Fmirl90154tip"), res("Fmirl93208ttt")},
        {cmbCnt, res("Fmirl90102tip"), res("Fmirl93232ttt")},
        {cmbMil, res("Fmirl90894tip"), res("Fmirl93210ttt")},
        {cmbTSo, res("Fmirl93062tip"), res("Fmirl92184ttt")},
        {cmbRng, res("Fmirl90112tip"), res("Fmirl93138ttt")},
        {txtQte, res("Fmirl90106tip"), shared("MMirl20072lab")},
        {txtDtSor, res("Fmirl90124tip"), res("Fmirl90474ttt")},
        {txtPUA, res("Fmirl90104tip"), res("Fmirl90076ttt")},
        {txtPUV, second ? res("Fmirl93048tip") : res("Fmirl93046tip"),
         second ? res("Fmirl93030ttt") : res("Fmirl93028ttt")},
        {txtApres, res("Fmirl90110tip"), res("Fmirl90082ttt")},
        {txtAvant, res("Fmirl90110tip"), res("Fmirl90084ttt")},
        {txtGarde, res("Fmirl92186tip"), res("Fmirl92198ttt")},
        {txtApoD, res("Fmirl92188tip"), res("Fmirl93300ttt")},
        {txtApoF, res("Fmirl92190tip"), res("Fmirl93302ttt")},
        {txtCom, res("Fmirl90268tip"), res("Fmirl90494ttt")},
    };
    for (const auto &[control, text, title] : tips)
        frame->setTip(control, text, title);
    // The labels take plain Qt tooltips, set only while the option is on. Nothing here removes
    // them if the option is later turned off.
    if (core::InfoBullesOn) {
        lblACoAp->setToolTip(res("Fmirl90110tip"));
        lblACoAv->setToolTip(res("Fmirl90110tip"));
        lblTit->setToolTip(res("Fmirl90096tip"));
        lblArt->setToolTip(res("Fmirl90504tip"));
        lblGarde->setToolTip(res("Fmirl92186tip"));
        lblApo->setToolTip(res("Fmirl93122tip"));
    }
}

void Fmirl9::Form_Load()
{
    core::Handle(FrmName, QStringLiteral("Form_Load"), [this] {
        // The code changes during a preselected opening: preselect ends by setting "S9", and
        // Form_Activate puts "9" back.
        core::FormCode = QStringLiteral("9");
        core::ErrStep = QStringLiteral("Chargement de la form");
        core::HelpCtx = 1025;
        SelCli = core::CurCli;
        InputErr = 0;
        setWindowTitle(core::AppTitle + QStringLiteral(" - ") + res("Fmirl90153tit") + QStringLiteral(" - ") +
                       QStringLiteral(" '") + db::DbName.toLower() + QStringLiteral("'") +
                       QStringLiteral("   ") + db::Client.Prénom.trimmed() + u' ' + db::Client.Nom.trimmed());
        cmbTSo->clear();
        btnCons->setVisible(core::BtnCnsOn);
        // Save starts disabled with the "?" visible. EnabBtnEnre swaps them once each required
        // list has a choice and the quantity is not zero.
        btnEnregistrer->setEnabled(false);
        lblHlp->show();
        setTips();
        InitSorties();
        // The cells picked at an earlier opening are forgotten.
        sorties_->recreate();
        NbTaken = 0;
        // Filling marks a text written by the window and not by the user. monthYearChange and
        // yearChange do nothing while it is true, so it must be lowered right after the write, or
        // later typing would be ignored.
        Filling = true;
        txtDtSor->setText(todayText());
        Filling = false;
        frame->Couleur_Texte();
        // Zero means that no stock line was picked beforehand. preselect comes last because
        // choosing in the lists runs their handlers, which must start from the cleared state set
        // up above.
        PreSelected = core::PickSol != 0;
        if (PreSelected) preselect();
    });
}

// Turns one stock line id into choices in seven lists. Each record is read by putting the id in
// its key field and calling its FindId function; its label is then looked up in the list. The
// lists must be chosen from the top down, because a handler fills what lies below its list: a wine
// cannot be found in cmbCru before its appellation is chosen.
void Fmirl9::preselect()
{
    // A list whose single item the cascade above chose already keeps it: its handler has
    // filled what lies below and given its messages once.
    const auto choose = [](PickBox *list, const QString &label) {
        const int at = list->findTrimmed(label);
        if (at != list->listIndex()) list->setListIndex(at);
    };
    // A reference to the program-wide record, not a copy: reading another stock line into
    // db::Solde changes what line holds.
    db::SoldeRow &line = db::Solde;
    line.Sol_Id = core::PickSol;
    db::SoldeFindId(line);
    db::Client.Cli_Id = line.Cli_Id;
    db::ClientFindId(db::Client);
    db::Pays.Pay_Id = line.Pay_Id;
    db::PaysFindId(db::Pays);
    db::Categ.Cat_Id = line.Cat_Id;
    db::CategFindId(db::Categ);
    // Copied before the first choose, since the handlers that it runs work with the same
    // program-wide values.
    const QString colour = db::CatLibLang.trimmed();
    db::App.App_Id = line.App_Id;
    db::AppFindId(db::App);
    // The region is reached through the appellation, so AppFindId has to run first.
    db::Terroir.Ter_Id = db::App.Ter_Id;
    db::TerroirFindId(db::Terroir);
    // These ids are needed after the first choose, when a list handler may have read another line
    // into db::Solde. Taken from line at that point, they could belong to the wrong stock line.
    const qint32 wine = line.Cru_Id, container = line.Cnt_Id, vintage = line.Mil_Id;
    const QString region = db::Terroir.TerLib.str().trimmed(), appellation = db::App.AppLib.str().trimmed();
    choose(cmbPays, db::Pays.PayLib.str());
    choose(cmbTer, region);
    choose(cmbApp, appellation);
    // The title and article ids come from the wine record, so CruFindId must run before they are
    // taken. All three records are read before the wine is chosen, so its handler starts with them
    // in place.
    db::Cru.Cru_Id = wine;
    db::CruFindId(db::Cru);
    db::Titre.Tit_Id = db::Cru.Tit_Id;
    db::Art.Art_Id = db::Cru.Art_Id;
    db::TitreFindId(db::Titre);
    db::ArtFindId(db::Art);
    choose(cmbCru, db::Cru.CruLib.str());
    choose(cmbCou, colour);
    db::Cont.Cnt_Id = container;
    db::ContFindId(db::Cont);
    choose(cmbCnt, db::CntLibLang);
    db::Mill.Mil_Id = vintage;
    db::MillFindId(db::Mill);
    choose(cmbMil, db::Mill.MilLib.str());
    core::FormCode = QStringLiteral("S9");
}

// Runs at the first activation only: the window coming back from a message or from a
// window it opened keeps its focus and the date typed.
void Fmirl9::Form_Activate()
{
    core::Handle(FrmName, QStringLiteral("Form_Activate"), [this] {
        core::ErrStep = QStringLiteral("La form prend le focus");
        if (txtDtSor->text().trimmed().isEmpty()) {
            Filling = true;
            txtDtSor->setText(todayText());
            Filling = false;
        }
        // With a stock line picked beforehand the cascade is already set, so the cursor starts at
        // the exit type; otherwise it starts at the top list.
        if (core::PickSol != 0) {
            // The stock line is looked up here only for a preselected window that has a quantity
            // and no picked cells listed yet.
            if (quantityValue(txtQte->text()) != 0 && lstRDt->count() == 0 && PreSelected) RechSolde();
            events_->settle();
            focusLogged(cmbTSo, QStringLiteral("cmbTSo"), QStringLiteral("Form_Activate"));
        } else {
            focusLogged(cmbPays, QStringLiteral("cmbPays"), QStringLiteral("Form_Activate"));
        }
        core::FormCode = QStringLiteral("9");
    });
}

// The result is Rejected even after exits were saved from this window, so a caller cannot learn
// from it whether there were any.
void Fmirl9::btnFermer_Click()
{
    core::Handle(FrmName, QStringLiteral("btnFermer_Click"), [this] {
        core::ErrStep = QStringLiteral("Clic sur btnFermer");
        // Waiting events are handled while the ids and picked cells are still there, before the
        // next lines drop them.
        QApplication::processEvents();
        core::ClearCurrIds();
        sorties_->discard();
        done(QDialog::Rejected);
    });
}

void Fmirl9::connectHandlers()
{
    onChosen(cmbTSo, [this] { cmbTSo_Click(); });

    selectOnEntry(txtApoD);
    selectOnEntry(txtApoF);
    // Entering the box selects the whole date, so the first key typed replaces it.
    events_->onFocus(txtDtSor,
                     selectingAll(txtDtSor, QStringLiteral("Date Sortie prend le Focus"),
                                  QStringLiteral("txtDtSor_GotFocus")),
                     {});

    // Each month-and-year box has its own guard, a member passed by reference, so an edit in one
    // does not block the other. An accepted date sends the cursor from txtApres to txtAvant, and
    // from there to txtGarde.
    onEdited(txtApres, [this] {
        monthYearChange(txtApres, apresGuard_, txtAvant, QStringLiteral("Changement txtApres"),
                        QStringLiteral("txtApres_Change"), &Fmirl9::Ctrl_Date_txtApres);
    });
    onEdited(txtAvant, [this] {
        monthYearChange(txtAvant, avantGuard_, txtGarde, QStringLiteral("Changement txtAvant"),
                        QStringLiteral("txtAvant_Change"), &Fmirl9::Ctrl_Date_txtAvant);
    });
    // The three year boxes share one handler, which works out the next box from the one it is
    // given.
    onEdited(txtGarde, [this] { yearChange(txtGarde, QStringLiteral("txtGarde_Change")); });
    onEdited(txtApoD, [this] { yearChange(txtApoD, QStringLiteral("txtApoD_Change")); });
    onEdited(txtApoF, [this] { yearChange(txtApoF, QStringLiteral("txtApoF_Change")); });
    onClicked(btnDegust, [this] { btnDegust_Click(); });
}

// ---- helpers --------------------------------------------------------------------------

QString Fmirl9::todayText() const
{
    // For the third of April this gives 03/04 and the year under "E", and 04/03 and the year
    // otherwise. The leading zeros keep the text at ten characters.
    return QDate::currentDate().toString(
        core::DateOrder == QLatin1String("E") ? QStringLiteral("dd/MM/yyyy") : QStringLiteral("MM/dd/yyyy"));
}

} // namespace stock
