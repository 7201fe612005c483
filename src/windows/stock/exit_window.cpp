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
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace stock {

using namespace entrytext;

namespace {

frame::FrameSpec exitSpec()
{
    frame::FrameSpec spec;
    spec.DefaultWidth = 11430;
    spec.DefaultHeight = 7605;
    spec.DefaultPicture = QStringLiteral("Images/Veverore.jpg");
    spec.ClosingHelpContext = 1005;
    return spec;
}

void field(QLabel *label, const QString &text)
{
    label->setText(text + QStringLiteral(" :"));
}

} // namespace

Fmirl9::Fmirl9(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Fmirl9"));
    events_ = new ControlEvents(this);
    sorties_ = new PositionFile(QStringLiteral("Sorties.tmp"));
    frame = new frame::Frame(this, exitSpec());
    buildControls();
    setTexts();
    lblCopyright->setText(QStringLiteral("© %1").arg(QDate::currentDate().year()));
    layOutControls();
    connectHandlers();
    frame->setTitleLists({lblTer,    lblApp,       lblTTit,  lblCru,      lblMil,      lblCnt,   lblPUA,
                          lblTSolde, lblCopyright, lblQte,   lblTArt,     lblGarde,    lblACoAv, lblCou,
                          lblPays,   lblRng,       lblDtSor, lblTCla,     lblFmtDtSor, lblACoAp, lblApo,
                          lblCpte,   lblDevA,      lblDevV,  lblFormName, lblTSo,      lblPUV,   lblCom});
    frame->forwardMouseFrom({lblACoAp, lblACoAv, lblApo,       lblApp,      lblAppli, lblCla,
                             lblCnt,   lblCom,   lblCopyright, lblCou,      lblCpte,  lblCru,
                             lblDevA,  lblDtSor, lblFmtDtSor,  lblFormName, lblGarde, lblMil,
                             lblPays,  lblPUA,   lblPUV,       lblQte,      lblRng,   lblTArt,
                             lblTCla,  lblTer,   lblTSo,       lblTSolde,   lblTTit});
    frame->load();
    Form_Load();
}

Fmirl9::~Fmirl9()
{
    sorties_->discard();
    delete sorties_;
}

void Fmirl9::buildControls()
{
    cmbPays = new PickBox(QStringLiteral("cmbPays"), false, false, this);
    cmbTer = new PickBox(QStringLiteral("cmbTer"), false, false, this);
    cmbApp = new PickBox(QStringLiteral("cmbApp"), false, false, this);
    cmbCru = new PickBox(QStringLiteral("cmbCru"), false, false, this);
    cmbCou = new PickBox(QStringLiteral("cmbCou"), false, false, this);
    cmbCnt = new PickBox(QStringLiteral("cmbCnt"), false, false, this);
    cmbMil = new PickBox(QStringLiteral("cmbMil"), false, false, this);
    btnCons = plainButton(this, "btnCons");
    txtDtSor = textBox(this, "txtDtSor", 10);
    cmbTSo = new PickBox(QStringLiteral("cmbTSo"), false, false, this);
    txtQte = textBox(this, "txtQte");
    txtPUA = textBox(this, "txtPUA");
    txtPUV = textBox(this, "txtPUV");
    txtCom = textBox(this, "txtCom");
    cmbRng = new PickBox(QStringLiteral("cmbRng"), false, false, this);
    lstRDt = new QListWidget(this);
    lstRDt->setObjectName(QStringLiteral("lstRDt"));
    txtApres = textBox(this, "txtApres");
    txtAvant = textBox(this, "txtAvant");
    txtGarde = textBox(this, "txtGarde");
    txtApoD = textBox(this, "txtApoD");
    txtApoF = textBox(this, "txtApoF");
    btnNotes = plainButton(this, "btnNotes");
    btnDegust = plainButton(this, "btnDegust");
    btnDegust->setText(QStringLiteral("Fiche &Dégustation"));
    btnEnregistrer = plainButton(this, "btnEnregistrer");
    btnEnregistrer->setDefault(true);
    btnFermer = plainButton(this, "btnFermer");

    lblTit = plainLabel(this, "lblTit");
    lblArt = plainLabel(this, "lblArt");
    lblCla = plainLabel(this, "lblCla");
    lblSolde = plainLabel(this, "lblSolde");
    QFont bold = lblSolde->font();
    bold.setBold(true);
    for (QLabel *l : {lblTit, lblArt, lblCla, lblSolde})
        l->setFont(bold);
    lblSolde->setMinimumWidth(core::px(900));
    lblFmtDtSor = plainLabel(this, "lblFmtDtSor");
    lblDevA = plainLabel(this, "lblDevA");
    lblDevV = plainLabel(this, "lblDevV");
    lblHlp = helpMark(this, "lblHlp");
    lblCpte = plainLabel(this, "lblCpte");
    lblAppli = plainLabel(this, "lblAppli");
    lblCopyright = plainLabel(this, "lblCopyright");
    lblFormName = plainLabel(this, "lblFormName");
    lblPays = plainLabel(this, "lblPays");
    lblTer = plainLabel(this, "lblTer");
    lblApp = plainLabel(this, "lblApp");
    lblTTit = plainLabel(this, "lblTTit");
    lblCru = plainLabel(this, "lblCru");
    lblTArt = plainLabel(this, "lblTArt");
    lblMil = plainLabel(this, "lblMil");
    lblCnt = plainLabel(this, "lblCnt");
    lblCou = plainLabel(this, "lblCou");
    lblTCla = plainLabel(this, "lblTCla");
    lblQte = plainLabel(this, "lblQte");
    lblTSolde = plainLabel(this, "lblTSolde");
    lblPUA = plainLabel(this, "lblPUA");
    lblPUV = plainLabel(this, "lblPUV");
    lblRng = plainLabel(this, "lblRng");
    lblDtSor = plainLabel(this, "lblDtSor");
    lblTSo = plainLabel(this, "lblTSo");
    lblCom = plainLabel(this, "lblCom");
    lblACoAp = plainLabel(this, "lblACoAp");
    lblACoAv = plainLabel(this, "lblACoAv");
    lblGarde = plainLabel(this, "lblGarde");
    lblApo = plainLabel(this, "lblApo");

    const QList<QWidget *> order = {cmbPays,  cmbTer,    cmbApp,         cmbCru,   cmbCou,   cmbCnt,  cmbMil,
                                    btnCons,  txtDtSor,  cmbTSo,         txtQte,   txtPUA,   txtPUV,  txtCom,
                                    cmbRng,   lstRDt,    txtApres,       txtAvant, txtGarde, txtApoD, txtApoF,
                                    btnNotes, btnDegust, btnEnregistrer, btnFermer};
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order.at(i), order.at(i + 1));
}

void Fmirl9::layOutControls()
{
    resize(core::pxSize(11430, 7155));
    auto *left = new QGridLayout;
    int row = 0;
    auto leftLine = [&](QLabel *label, QWidget *a, QWidget *b = nullptr) {
        left->addWidget(label, row, 0, Qt::AlignRight);
        left->addWidget(a, row, 1, 1, b ? 1 : 2);
        if (b) left->addWidget(b, row, 2);
        ++row;
    };
    leftLine(lblPays, cmbPays);
    leftLine(lblTer, cmbTer);
    leftLine(lblApp, cmbApp);
    leftLine(lblTTit, lblTit);
    leftLine(lblCru, cmbCru);
    leftLine(lblTArt, lblArt);
    leftLine(lblCou, cmbCou);
    leftLine(lblCnt, cmbCnt);
    leftLine(lblMil, cmbMil, btnCons);
    btnCons->setMinimumWidth(core::px(1950));
    leftLine(lblTCla, lblCla);
    leftLine(lblRng, cmbRng);
    left->addWidget(lstRDt, row++, 1, 1, 2);
    left->setColumnStretch(1, 1);
    left->setRowStretch(row, 1);

    auto *right = new QGridLayout;
    row = 0;
    auto line = [&](QLabel *label, QWidget *a, QWidget *b = nullptr, QWidget *c = nullptr) {
        right->addWidget(label, row, 0, Qt::AlignRight);
        right->addWidget(a, row, 1, 1, b ? 1 : 3);
        if (b) right->addWidget(b, row, 2, 1, c ? 1 : 2);
        if (c) right->addWidget(c, row, 3);
        ++row;
    };
    line(lblDtSor, txtDtSor, lblFmtDtSor);
    line(lblTSo, cmbTSo);
    line(lblQte, txtQte, lblTSolde, lblSolde);
    line(lblPUA, txtPUA, lblDevA);
    line(lblPUV, txtPUV, lblDevV);
    line(lblCom, txtCom);
    line(lblACoAp, txtApres);
    line(lblACoAv, txtAvant);
    line(lblGarde, txtGarde);
    line(lblApo, txtApoD, txtApoF);
    // The wine's notes and tasting sheet beside its drinking window.
    right->setRowMinimumHeight(row++, core::px(240));
    right->addWidget(btnNotes, row, 1);
    right->addWidget(btnDegust, row, 2, 1, 2);
    btnDegust->setMinimumWidth(core::px(2600));
    ++row;
    right->setColumnStretch(1, 1);
    right->setColumnStretch(2, 1);
    right->setRowStretch(row, 1);

    auto *fields = new QHBoxLayout;
    fields->addLayout(left, 1);
    fields->addSpacing(core::px(300));
    fields->addLayout(right, 1);

    layOutWindow(this, fields, lblAppli, lblCpte, {lblFormName, lblCopyright}, lblHlp,
                 {btnEnregistrer, btnFermer}, 2200);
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
    lblFmtDtSor->setText(core::DateOrder == QLatin1String("E") ? res("Fmirl90464lab") : res("Fmirl90358lab"));
    lblCpte->setText(db::OwnerCaption);
    lblAppli->setText(core::AppTitle);
    btnCons->setText(res("Fmirl90024btn"));
    btnDegust->setText(core::ResString(QStringLiteral("Fmirl92584btn"), btnDegust->text()));
    btnNotes->setText(res("Fmirl90418btn"));
    btnEnregistrer->setText(res("Fmirl90088btn"));
    btnFermer->setText(shared("MMirl20090btn"));
    lblDevA->setText(CurrencySign(db::CliDevise.DevCod.str()));
    lblDevV->setText(lblDevA->text());
}

void Fmirl9::setTips()
{
    const bool second = core::PuvPuaMode == 1;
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
        btnEnregistrer->setEnabled(false);
        lblHlp->show();
        setTips();
        InitSorties();
        // The cells picked at an earlier opening are forgotten.
        sorties_->recreate();
        NbTaken = 0;
        Filling = true;
        txtDtSor->setText(todayText());
        Filling = false;
        frame->Couleur_Texte();
        PreSelected = core::PickSol != 0;
        if (PreSelected) preselect();
    });
}

void Fmirl9::preselect()
{
    // A list whose single item the cascade above chose already keeps it: its handler has
    // filled what lies below and given its messages once.
    const auto choose = [](PickBox *list, const QString &label) {
        const int at = list->findTrimmed(label);
        if (at != list->listIndex()) list->setListIndex(at);
    };
    db::SoldeRow &line = db::Solde;
    line.Sol_Id = core::PickSol;
    db::SoldeFindId(line);
    db::Client.Cli_Id = line.Cli_Id;
    db::ClientFindId(db::Client);
    db::Pays.Pay_Id = line.Pay_Id;
    db::PaysFindId(db::Pays);
    db::Categ.Cat_Id = line.Cat_Id;
    db::CategFindId(db::Categ);
    const QString colour = db::CatLibLang.trimmed();
    db::App.App_Id = line.App_Id;
    db::AppFindId(db::App);
    db::Terroir.Ter_Id = db::App.Ter_Id;
    db::TerroirFindId(db::Terroir);
    const qint32 wine = line.Cru_Id, container = line.Cnt_Id, vintage = line.Mil_Id;
    const QString region = db::Terroir.TerLib.str().trimmed(), appellation = db::App.AppLib.str().trimmed();
    choose(cmbPays, db::Pays.PayLib.str());
    choose(cmbTer, region);
    choose(cmbApp, appellation);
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

bool Fmirl9::event(QEvent *e)
{
    const bool handled = QDialog::event(e);
    if (e->type() == QEvent::WindowActivate && !activated_) {
        activated_ = true;
        // After the activation's own events: the focus move may lead to a message.
        QTimer::singleShot(0, this, [this] { events_->run([this] { Form_Activate(); }); });
    }
    return handled;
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
        if (core::PickSol != 0) {
            if (quantityValue(txtQte->text()) != 0 && lstRDt->count() == 0 && PreSelected) RechSolde();
            events_->settle();
            focusLogged(cmbTSo, QStringLiteral("cmbTSo"), QStringLiteral("Form_Activate"));
        } else {
            focusLogged(cmbPays, QStringLiteral("cmbPays"), QStringLiteral("Form_Activate"));
        }
        core::FormCode = QStringLiteral("9");
    });
}

void Fmirl9::reject()
{
    events_->run([this] { btnFermer_Click(); });
}

void Fmirl9::btnFermer_Click()
{
    core::Handle(FrmName, QStringLiteral("btnFermer_Click"), [this] {
        core::ErrStep = QStringLiteral("Clic sur btnFermer");
        QApplication::processEvents();
        core::ClearCurrIds();
        sorties_->discard();
        done(QDialog::Rejected);
    });
}

void Fmirl9::connectHandlers()
{
    const auto onChoice = [this](PickBox *list, void (Fmirl9::*handler)()) {
        connect(list, &PickBox::chosen, this,
                [this, handler] { events_->run([this, handler] { (this->*handler)(); }); });
    };
    onChoice(cmbPays, &Fmirl9::cmbPays_Click);
    onChoice(cmbTer, &Fmirl9::cmbTer_Click);
    onChoice(cmbApp, &Fmirl9::cmbApp_Click);
    onChoice(cmbCru, &Fmirl9::cmbCru_Click);
    onChoice(cmbCou, &Fmirl9::cmbCou_Click);
    onChoice(cmbCnt, &Fmirl9::cmbCnt_Click);
    onChoice(cmbMil, &Fmirl9::cmbMil_Click);
    onChoice(cmbTSo, &Fmirl9::cmbTSo_Click);
    onChoice(cmbRng, &Fmirl9::cmbRng_Click);

    const auto selectAll = [this](QLineEdit *b, const char *step, const char *procName) {
        return [this, b, step, procName] {
            core::Handle(FrmName, QLatin1String(procName), [b, step] {
                core::ErrStep = QString::fromUtf8(step);
                b->selectAll();
            });
        };
    };
    events_->onFocus(
        txtQte, [this] { txtQte_GotFocus(); }, [this] { txtQte_LostFocus(); });
    events_->onFocus(txtApres, selectAll(txtApres, "Après prend le focus", "txtApres_GotFocus"),
                     [this] { Ctrl_Date_txtApres(); });
    events_->onFocus(txtAvant, selectAll(txtAvant, "txtAvant prend le focus", "txtAvant_GotFocus"),
                     [this] { Ctrl_Date_txtAvant(); });
    events_->onFocus(
        txtGarde, selectAll(txtGarde, "Inverser la vidéo en entrant dans txtGarde", "txtGarde_GotFocus"), {});
    events_->onFocus(txtApoD,
                     selectAll(txtApoD, "Inverser la vidéo en entrant dans txtApoD", "txtApoD_GotFocus"), {});
    events_->onFocus(txtApoF,
                     selectAll(txtApoF, "Inverser la vidéo en entrant dans txtApoF", "txtApoF_GotFocus"), {});
    events_->onFocus(txtDtSor, selectAll(txtDtSor, "Date Sortie prend le Focus", "txtDtSor_GotFocus"), {});

    const auto onChange = [this](QLineEdit *b, std::function<void()> handler) {
        connect(b, &QLineEdit::textChanged, this, [this, handler] { events_->run(handler); });
    };
    onChange(txtQte, [this] { txtQte_Change(); });
    onChange(txtApres, [this] {
        monthYearChange(txtApres, apresGuard_, txtAvant, QStringLiteral("Changement txtApres"),
                        QStringLiteral("txtApres_Change"), &Fmirl9::Ctrl_Date_txtApres);
    });
    onChange(txtAvant, [this] {
        monthYearChange(txtAvant, avantGuard_, txtGarde, QStringLiteral("Changement txtAvant"),
                        QStringLiteral("txtAvant_Change"), &Fmirl9::Ctrl_Date_txtAvant);
    });
    onChange(txtGarde, [this] { yearChange(txtGarde, QStringLiteral("txtGarde_Change")); });
    onChange(txtApoD, [this] { yearChange(txtApoD, QStringLiteral("txtApoD_Change")); });
    onChange(txtApoF, [this] { yearChange(txtApoF, QStringLiteral("txtApoF_Change")); });

    const auto onClick = [this](QPushButton *b, void (Fmirl9::*handler)()) {
        connect(b, &QPushButton::clicked, this,
                [this, handler] { events_->run([this, handler] { (this->*handler)(); }); });
    };
    onClick(btnCons, &Fmirl9::btnCons_Click);
    onClick(btnDegust, &Fmirl9::btnDegust_Click);
    onClick(btnNotes, &Fmirl9::btnNotes_Click);
    onClick(btnEnregistrer, &Fmirl9::btnEnregistrer_Click);
    onClick(btnFermer, &Fmirl9::btnFermer_Click);
    lblHlp->installEventFilter(this);
}

bool Fmirl9::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lblHlp && event->type() == QEvent::MouseButtonRelease) {
        events_->run([this] { lblHlp_Click(); });
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// ---- helpers --------------------------------------------------------------------------

void Fmirl9::focusTo(QWidget *control)
{
    events_->focusTo(control);
}

void Fmirl9::focusLogged(QWidget *control, const QString &step, const QString &procName)
{
    core::LogOnError(FrmName, procName, [&] {
        core::ErrStep = step;
        focusTo(control);
    });
}

void Fmirl9::say(const QString &text, qint32 style, const QString &heading)
{
    core::MsgTitle = heading;
    core::ShowMsg(text, style);
}

QString Fmirl9::todayText() const
{
    return QDate::currentDate().toString(
        core::DateOrder == QLatin1String("E") ? QStringLiteral("dd/MM/yyyy") : QStringLiteral("MM/dd/yyyy"));
}

} // namespace stock
