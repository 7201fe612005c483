/*
 * Shows one stock line as a card: its wine, quantity, prices, suppliers, grapes, label picture and
 * drinking window. The constructor builds, captions and places the controls, then Form_Load fills
 * them from the program-wide Solde record if a line was picked. loadLine resolves the line's ids
 * through the shared reference records and leaves them in the core::Cur variables, which the
 * classification and picture steps read, so it must run before them. The drinking window helper
 * holds the line whose id the history and notes buttons pass on. Other windows open through the
 * main window's table and are skipped when absent from it.
 */
#include "stock/fixed_wine_card.h"

#include "core/app_paths.h"
#include "core/errors.h"
#include "core/globals.h"
#include "core/selection.h"
#include "core/texts.h"
#include "db/classifications.h"
#include "db/colours.h"
#include "db/connection.h"
#include "db/containers.h"
#include "db/geography.h"
#include "db/label_pictures.h"
#include "db/language_labels.h"
#include "db/reference_records.h"
#include "db/stock_records.h"
#include "db/titles.h"
#include "db/vintages.h"
#include "db/wine_classifications.h"
#include "db/wines.h"
#include "frame/error_guard.h"
#include "frame/frame.h"
#include "labels/label_picture.h"
#include "main/window_table.h"
#include "stock/control_events.h"
#include "stock/drinking_window_edit.h"
#include "stock/exit_prices.h"
#include "stock/window_parts.h"
#include "wines/grape_rows.h"

#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace stock {

namespace {

const QString kName = QStringLiteral("Fmirl41");

frame::FrameSpec cardSpec()
{
    frame::FrameSpec spec;
    spec.DefaultWidth = 14580;
    spec.DefaultHeight = 8100;
    spec.Aspect = 1.9058823529411764;
    spec.DefaultPicture = QStringLiteral("Images/Vezodeva.jpg");
    return spec;
}

// Joins the card's name and the key: "0812tit" looks up Fmirl410812tit.
QString res(const char *key)
{
    return core::ResString(kName + QString::fromLatin1(key));
}

QString shared(const char *key)
{
    return core::ResString(QStringLiteral("MMirl2") + QString::fromLatin1(key));
}

QString caption(const QString &text)
{
    return text + QStringLiteral(" :");
}

} // namespace

// Zero gives a single blank, so an amount that is not set shows nothing. Otherwise 12.7 gives
// "12.70" with decimals and "13" without.
QString cardAmount(double amount, bool decimals)
{
    if (amount == 0) return QStringLiteral(" ");
    return QString::number(amount, 'f', decimals ? 2 : 0);
}

// The steps depend on each other: the controls must exist before they are captioned, placed or
// handed to DrinkingWindowEdit, and drinking_ must exist before Form_Load clears and fills it.
Fmirl41::Fmirl41(QWidget *parent) : QDialog(parent)
{
    setObjectName(kName);
    events_ = new ControlEvents(this);
    frame = new frame::Frame(this, cardSpec());
    buildControls();
    setTexts();
    layOutControls();
    drinking_ = new DrinkingWindowEdit(this, events_, kName, txtApr, txtAvt, txtApoD, txtApoF, txtGarde,
                                       btnHistorique);
    connect(btnFermer, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnAffRng, &QPushButton::clicked, this,
            [this] { openByName(QStringLiteral("FmirlZ1"), "btnAffRng_Click"); });
    connect(btnDegustation, &QPushButton::clicked, this,
            [this] { openByName(QStringLiteral("Fmirl42"), QStringLiteral("btnDegustation_Click")); });
    connect(btnHistorique, &QPushButton::clicked, this, [this] {
        // The line's id goes into PickSol before the window opens, since openByName has no
        // argument for it.
        core::PickSol = drinking_->line().Sol_Id;
        openByName(QStringLiteral("Fmirl40"), QStringLiteral("btnHistorique_Click"));
    });
    connect(btnLivredeMirl, &QPushButton::clicked, this, [this] {
        openByName(QStringLiteral("FmirlM"), QStringLiteral("btnLivredeMirl_Click"));
        core::HelpCtx = 1043;
    });
    connect(btnNotes, &QPushButton::clicked, this, [this] {
        core::Handle(kName, QStringLiteral("btnNotes_Click"), [this] {
            // Tested before CurSol is touched, so that without this window the current line stays
            // as it was.
            if (!mainwin::hasWindow(QStringLiteral("FmirlB"))) return;
            core::CurSol = drinking_->line().Sol_Id;
            mainwin::openWindow(QStringLiteral("FmirlB"), kName);
        });
    });
    // QDialog sends finished after accept as well as reject, so the current ids are cleared
    // whether the card is closed by its button or by Escape.
    connect(this, &QDialog::finished, this, [] { core::ClearCurrIds(); });
    frame->setTitleLists({lblTCou,   lblTApp,   lblTTit,    lblTCru,   lblTMil,   lblTCnt,      lblTQte,
                          lblTPUA,   lblApr,    lblAvt,     lblTCom,   lblDevPUA, lblTFou,      lblTTer,
                          lblTPays,  lblEmpl,   lblTCla,    lblApo,    lblGarde,  lblCopyright, lblAco,
                          lblCep,    lblRng,    lblDevMta,  lblDevMtV, lblTMtA,   lblTPUV,      lblTMtV,
                          lblDevPUV, lblChkEff, lblFormName});
    frame->load();
    Form_Load();
}

Fmirl41::~Fmirl41() = default;

// Each table entry pairs the address of a label member with its object name, and the loop stores
// the new label through that address. A label left out of the table would have no widget when
// setTexts, the layout or the title list uses it. ImgEti1 and lblEti are made apart because they
// need more than a name.
void Fmirl41::buildControls()
{
    for (auto [label, name] :
         std::initializer_list<std::pair<QLabel **, const char *>>{{&lblTitre, "lblTitre"},
                                                                   {&lblPays, "lblPays"},
                                                                   {&lblTer, "lblTer"},
                                                                   {&lblApp, "lblApp"},
                                                                   {&lblCru, "lblCru"},
                                                                   {&lblTit, "lblTit"},
                                                                   {&lblArt, "lblArt"},
                                                                   {&lblCou, "lblCou"},
                                                                   {&lblMil, "lblMil"},
                                                                   {&lblCnt, "lblCnt"},
                                                                   {&lblCla, "lblCla"},
                                                                   {&lblCom, "lblCom"},
                                                                   {&lblChkEff, "lblChkEff"},
                                                                   {&lblQte, "lblQte"},
                                                                   {&lblPUA, "lblPUA"},
                                                                   {&lblDevPUA, "lblDevPUA"},
                                                                   {&lblPUV, "lblPUV"},
                                                                   {&lblDevPUV, "lblDevPUV"},
                                                                   {&lblMtA, "lblMtA"},
                                                                   {&lblDevMta, "lblDevMta"},
                                                                   {&lblMtV, "lblMtV"},
                                                                   {&lblDevMtV, "lblDevMtV"},
                                                                   {&lblEmpl, "lblEmpl"},
                                                                   {&lblAppli, "lblAppli"},
                                                                   {&lblCopyright, "lblCopyright"},
                                                                   {&lblFormName, "lblFormName"},
                                                                   {&lblTPays, "lblTPays"},
                                                                   {&lblTTer, "lblTTer"},
                                                                   {&lblTApp, "lblTApp"},
                                                                   {&lblTCru, "lblTCru"},
                                                                   {&lblTTit, "lblTTit"},
                                                                   {&lblTCou, "lblTCou"},
                                                                   {&lblTMil, "lblTMil"},
                                                                   {&lblTCnt, "lblTCnt"},
                                                                   {&lblTCla, "lblTCla"},
                                                                   {&lblTQte, "lblTQte"},
                                                                   {&lblTPUA, "lblTPUA"},
                                                                   {&lblTPUV, "lblTPUV"},
                                                                   {&lblTMtA, "lblTMtA"},
                                                                   {&lblTMtV, "lblTMtV"},
                                                                   {&lblTFou, "lblTFou"},
                                                                   {&lblTCom, "lblTCom"},
                                                                   {&lblRng, "lblRng"},
                                                                   {&lblCep, "lblCep"},
                                                                   {&lblAco, "lblAco"},
                                                                   {&lblApr, "lblApr"},
                                                                   {&lblAvt, "lblAvt"},
                                                                   {&lblApo, "lblApo"},
                                                                   {&lblGarde, "lblGarde"}})
        *label = plainLabel(this, name);
    lblCom->setWordWrap(true);
    QFont bold = lblTitre->font();
    bold.setBold(true);
    for (QLabel *l : {lblTitre, lblCru, lblDevPUA, lblDevPUV, lblDevMta, lblDevMtV})
        l->setFont(bold);
    ImgEti1 = new QLabel(this);
    ImgEti1->setObjectName(QStringLiteral("ImgEti1"));
    ImgEti1->setAlignment(Qt::AlignCenter);
    ImgEti1->setMinimumSize(220, 160);
    // A QLabel has no click signal, so eventFilter watches its mouse events.
    ImgEti1->installEventFilter(this);
    lblEti = plainLabel(this, "lblEti");
    lblEti->setAlignment(Qt::AlignHCenter);
    lstCep = new QListWidget(this);
    lstCep->setObjectName(QStringLiteral("lstCep"));
    cmbFou = new QComboBox(this);
    cmbFou->setObjectName(QStringLiteral("cmbFou"));
    txtApr = textBox(this, "txtApr");
    txtAvt = textBox(this, "txtAvt");
    txtApoD = textBox(this, "txtApoD");
    txtApoF = textBox(this, "txtApoF");
    txtGarde = textBox(this, "txtGarde");
    txtApr->setPlaceholderText(QStringLiteral("__/____"));
    txtAvt->setPlaceholderText(QStringLiteral("__/____"));
    btnAffRng = plainButton(this, "btnAffRng");
    btnDegustation = plainButton(this, "btnDegustation");
    btnHistorique = plainButton(this, "btnHistorique");
    btnLivredeMirl = plainButton(this, "btnLivredeMirl");
    btnNotes = plainButton(this, "btnNotes");
    btnFermer = plainButton(this, "btnFermer");
}

// Fills a left grid of captions and values, a right column for picture, grapes, place and drinking
// window, and rows for buttons and footer below. The layouts are nested into the one set on the
// dialog, which takes over their ownership.
void Fmirl41::layOutControls()
{
    auto *grid = new QGridLayout;
    int row = 0;
    // Adds one row and moves on; row is captured by reference, so the order of the calls is the
    // order on screen. The optional third widget holds the currency sign.
    const auto line = [&](QLabel *title, QWidget *value, QWidget *sign = nullptr) {
        grid->addWidget(title, row, 0);
        grid->addWidget(value, row, 1);
        if (sign) grid->addWidget(sign, row, 2);
        ++row;
    };
    auto *wine = new QHBoxLayout;
    // Three labels share one box so that they fit a single grid row; the box spans columns 1 and
    // 2, and the row++ in its addWidget does the step that the helper does elsewhere.
    wine->addWidget(lblCru);
    wine->addWidget(lblArt);
    wine->addWidget(lblTit);
    wine->addStretch();
    auto *wineBox = new QWidget(this);
    wineBox->setLayout(wine);
    wine->setContentsMargins(0, 0, 0, 0);
    line(lblTPays, lblPays);
    line(lblTTer, lblTer);
    line(lblTApp, lblApp);
    grid->addWidget(lblTCru, row, 0);
    grid->addWidget(wineBox, row++, 1, 1, 2);
    line(lblTTit, lblChkEff);
    line(lblTCou, lblCou);
    line(lblTMil, lblMil);
    line(lblTCnt, lblCnt);
    line(lblTCla, lblCla);
    line(lblTQte, lblQte);
    line(lblTPUA, lblPUA, lblDevPUA);
    line(lblTPUV, lblPUV, lblDevPUV);
    line(lblTMtA, lblMtA, lblDevMta);
    line(lblTMtV, lblMtV, lblDevMtV);
    line(lblTFou, cmbFou);
    line(lblTCom, lblCom);

    auto *right = new QVBoxLayout;
    right->addWidget(ImgEti1, 1);
    right->addWidget(lblEti);
    right->addWidget(lblCep);
    right->addWidget(lstCep);
    right->addWidget(lblRng);
    right->addWidget(lblEmpl);
    right->addWidget(lblAco);
    auto *drink = new QGridLayout;
    drink->addWidget(lblApr, 0, 0);
    drink->addWidget(txtApr, 0, 1);
    drink->addWidget(lblAvt, 1, 0);
    drink->addWidget(txtAvt, 1, 1);
    drink->addWidget(lblApo, 2, 0);
    auto *peak = new QHBoxLayout;
    peak->addWidget(txtApoD);
    peak->addWidget(txtApoF);
    drink->addLayout(peak, 2, 1);
    drink->addWidget(lblGarde, 3, 0);
    drink->addWidget(txtGarde, 3, 1);
    right->addLayout(drink);
    right->addStretch();

    auto *body = new QHBoxLayout;
    body->addLayout(grid, 3);
    body->addLayout(right, 2);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {btnAffRng, btnDegustation, btnHistorique, btnLivredeMirl, btnNotes})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(btnFermer);
    auto *foot = new QHBoxLayout;
    foot->addWidget(lblAppli);
    foot->addStretch();
    foot->addWidget(lblCopyright);
    foot->addWidget(lblFormName);
    auto *all = new QVBoxLayout(this);
    all->addWidget(lblTitre);
    all->addLayout(body);
    all->addLayout(buttons);
    all->addLayout(foot);
}

void Fmirl41::setTexts()
{
    lblTitre->setText(res("0812tit"));
    lblTPays->setText(caption(shared("1992tit")));
    lblTTer->setText(caption(shared("0786tit")));
    lblTApp->setText(caption(shared("0060tit")));
    lblTCru->setText(caption(shared("0064tit")));
    lblTTit->setText(caption(shared("0062tit")));
    lblTCou->setText(caption(shared("0058tit")));
    lblTMil->setText(caption(shared("0070tit")));
    lblTCnt->setText(caption(shared("0068tit")));
    lblTCla->setText(caption(shared("0788tit")));
    lblTQte->setText(caption(shared("0072lab")));
    lblTPUA->setText(caption(shared("0184tit")));
    lblTFou->setText(caption(shared("0772tit")));
    lblTMtA->setText(caption(res("0726lab")));
    // The sale price and the sale total change captions together: PuvPuaMode 1 takes one pair of
    // texts, other values the other pair.
    lblTPUV->setText(caption(res(core::PuvPuaMode == 1 ? "3036lab" : "3034lab")));
    lblTMtV->setText(caption(res(core::PuvPuaMode == 1 ? "3044lab" : "3042lab")));
    lblAco->setText(res("0080lab"));
    lblApr->setText(caption(res("0082lab")));
    lblAvt->setText(caption(res("0084lab")));
    lblApo->setText(caption(res("0280lab")));
    lblGarde->setText(caption(res("2198lab")));
    lblTCom->setText(caption(res("0494lab")));
    lblRng->setText(shared("1388tit"));
    lblCep->setText(res("2598lab"));
    lblEti->setText(res("0656lab"));
    btnAffRng->setText(res("1274btn"));
    btnLivredeMirl->setText(res("0086btn"));
    btnHistorique->setText(res("0854btn"));
    btnNotes->setText(res("0418btn"));
    btnDegustation->setText(res("1772btn"));
    btnFermer->setText(shared("0090btn"));
    const QString sign = CurrencySign(db::CliDevise.DevCod.str()).trimmed();
    for (QLabel *l : {lblDevPUA, lblDevPUV, lblDevMta, lblDevMtV})
        l->setText(sign);
    for (auto [box, tip] :
         std::initializer_list<std::pair<QWidget *, const char *>>{{btnDegustation, "1968tip"},
                                                                   {btnNotes, "0910tip"},
                                                                   {btnHistorique, "1380tip"},
                                                                   {btnLivredeMirl, "0904tip"},
                                                                   {btnAffRng, "1316tip"},
                                                                   {txtGarde, "2186tip"},
                                                                   {txtApoF, "2190tip"},
                                                                   {txtApoD, "2188tip"},
                                                                   {txtAvt, "0900tip"},
                                                                   {txtApr, "0900tip"}})
        box->setToolTip(res(tip));
    // Room for the caption in the button font, whatever the language.
    for (QPushButton *b : {btnAffRng, btnDegustation, btnHistorique, btnLivredeMirl, btnNotes, btnFermer})
        b->setMinimumWidth(b->fontMetrics().horizontalAdvance(QString(b->text()).remove(u'&')) * 5 / 4 + 24);
    lblAppli->setText(core::AppTitle.trimmed());
    lblCopyright->setText(QStringLiteral("© %1").arg(QDate::currentDate().year()));
}

// Brings the card to its empty state first and fills it afterwards: boxes and buttons are disabled
// here and enabled again in ShowFixedCardSolde when the line is found. With PickSol at 0 no line
// is loaded and they stay disabled. After the loading step, the user's rights decide whether the
// drinking window can be changed.
void Fmirl41::Form_Load()
{
    // The picture of a wine shown before is not taken for this one.
    QFile::remove(core::GetTempDir() + QStringLiteral("pic.tmp"));
    core::Handle(kName, QStringLiteral("Form_Load"), [this] {
        core::FormCode = QStringLiteral("41");
        core::ErrStep = QStringLiteral("Consultation vin (fixes)");
        core::HelpCtx = 1043;
        setWindowTitle(core::AppTitle + QStringLiteral(" '") + db::DbName.toLower() + QStringLiteral("'   ") +
                       db::Client.Prénom.trimmed() + u' ' + db::Client.Nom.trimmed());
        drinking_->clear();
        txtApr->setEnabled(false);
        txtAvt->setEnabled(false);
        for (QPushButton *b : {btnLivredeMirl, btnHistorique, btnNotes, btnDegustation})
            b->setEnabled(false);
        core::ClearCurrIds();
        lblEmpl->setVisible(!core::PlanOn);
        btnAffRng->setVisible(core::PlanOn);
        if (core::PickSol != 0) loadLine();
        // A user who may not write, or whose rights could not be read, sees the drinking
        // window without changing it.
        drinking_->setReadOnly(db::UserRights == QLatin1String("LEC") ||
                               db::UserRights == QLatin1String("XXX"));
    });
}

// Repeats one pattern: put the line's id into the program-wide record, have the record looked up,
// show its text and keep the id in the matching core::Cur variable. Title and article have no such
// variable. The records and ids stay set for the ShowFixedCard calls at the end.
void Fmirl41::loadLine()
{
    core::ErrStep = QStringLiteral("Chargement champs à partir de lngAdCons");
    // A copy, so the ids used below stay those of the picked line even if a lookup changes the
    // shared record.
    const db::SoldeRow line = db::Solde;
    db::Client.Cli_Id = line.Cli_Id;
    db::Pays.Pay_Id = line.Pay_Id;
    db::PaysFindId(db::Pays);
    lblPays->setText(db::Pays.PayLib.trimmed());
    core::CurPay = line.Pay_Id;
    db::Terroir.Ter_Id = line.Ter_Id;
    db::TerroirFindId(db::Terroir);
    lblTer->setText(db::Terroir.TerLib.trimmed());
    core::CurTer = line.Ter_Id;
    db::App.App_Id = line.App_Id;
    db::AppFindId(db::App);
    lblApp->setText(db::App.AppLib.trimmed());
    core::CurApp = line.App_Id;
    db::Cru.Cru_Id = line.Cru_Id;
    db::CruFindId(db::Cru);
    lblCru->setText(db::Cru.CruLib.trimmed());
    lblCom->setText(db::Cru.CruCom.trimmed());
    lblChkEff->setText((db::Cru.Eff_Chk ? QStringLiteral("☑ ") : QStringLiteral("☐ ")) + res("1956lab"));
    core::CurCru = line.Cru_Id;
    // Title and article hang on the Cru record, not on the stock line, so CruFindId must have run
    // before these two lookups.
    db::Titre.Tit_Id = db::Cru.Tit_Id;
    db::TitreFindId(db::Titre);
    lblTit->setText(db::Titre.TitLib.trimmed() == QLatin1String(".") ? QString()
                                                                     : db::Titre.TitLib.trimmed());
    db::Art.Art_Id = db::Cru.Art_Id;
    db::ArtFindId(db::Art);
    lblArt->setText(db::Art.ArtLib.trimmed());
    db::Categ.Cat_Id = line.Cat_Id;
    db::CategFindId(db::Categ);
    // The text shown is db::CatLibLang, not a field of the Categ record; the container below does
    // the same with db::CntLibLang.
    lblCou->setText(db::CatLibLang.trimmed());
    core::CurCat = line.Cat_Id;
    db::Mill.Mil_Id = line.Mil_Id;
    db::MillFindId(db::Mill);
    lblMil->setText(db::Mill.MilLib.trimmed());
    core::CurMil = line.Mil_Id;
    db::Cont.Cnt_Id = line.Cnt_Id;
    db::ContFindId(db::Cont);
    lblCnt->setText(db::CntLibLang.trimmed());
    core::CurCnt = line.Cnt_Id;
    // These come last: the classification and the picture are found by the current ids set above,
    // the grapes by the Solde record.
    ShowFixedCardCla();
    ShowFixedCardSolde();
    ShowFixedCardCep();
    ShowFixedCardEti();
}

// Shows the figures of the stock line and enables what depends on it. When no line is found, the
// boxes and buttons stay disabled as Form_Load left them and the figures are built from zeros: the
// quantity reads 0, and the sale price and both totals are blank.
void Fmirl41::ShowFixedCardSolde()
{
    cmbFou->clear();
    // The line is read again by its id: the card shows, and its edits rewrite, that line.
    const db::QueryRows found =
        db::select(QStringLiteral("SELECT Sol_Id FROM Solde WHERE Sol_Id = ? AND Cli_Id = ?"),
                   {db::Solde.Sol_Id, core::CurCli});
    const bool decimals = db::CliDevise.Decim;
    double quantity = 0, purchase = 0, sale = 0;
    // The query returns the id alone and so confirms that the line exists for the current
    // customer; quantity, prices and place are taken from the Solde record in memory.
    if (found.count() == 1) {
        const db::SoldeRow &line = db::Solde;
        core::PickSol = line.Sol_Id;
        core::CurSol = line.Sol_Id;
        quantity = line.QtéCnt;
        purchase = line.PrixUn;
        sale = line.PrixUV;
        lblEmpl->setText(line.Empl.str());
        // Suppliers are gathered from the entries of the same customer, wine, colour, vintage and
        // container; DISTINCT lists the same name, postcode and town once, however many entries
        // share them.
        const db::QueryRows suppliers = db::select(
            QStringLiteral("SELECT DISTINCT Fournisseur.FouNom, Fournisseur.FouCPo, Fournisseur.FouVil "
                           "FROM Entree INNER JOIN Fournisseur ON Entree.Fou_Id = Fournisseur.Fou_Id "
                           "WHERE Entree.Cli_Id = ? AND Entree.Cru_Id = ? AND Entree.Cat_Id = ? "
                           "AND Entree.Mil_Id = ? AND Entree.Cnt_Id = ?"),
            {line.Cli_Id, line.Cru_Id, line.Cat_Id, line.Mil_Id, line.Cnt_Id});
        // The simplified call closes the gap left by an empty field: a name, no postcode and a
        // town end up one space apart.
        for (const QVariantList &r : suppliers.rows)
            cmbFou->addItem((r.at(0).toString().trimmed() + u' ' + r.at(1).toString().trimmed() + u' ' +
                             r.at(2).toString().trimmed())
                                .simplified());
        // Selects the last supplier; without suppliers the index is -1, which for a combo box
        // means no selection.
        cmbFou->setCurrentIndex(cmbFou->count() - 1);
        for (QPushButton *b : {btnLivredeMirl, btnHistorique, btnNotes})
            b->setEnabled(true);
        // Needs both a stock line and a window to open, so it is enabled apart from the other
        // three.
        btnDegustation->setEnabled(mainwin::hasWindow(QStringLiteral("Fmirl42")));
        txtApr->setEnabled(true);
        txtAvt->setEnabled(true);
        // Hands the line to the drinking window helper, whose line() the history and notes buttons
        // read; they are enabled in this same branch.
        drinking_->show(line);
    }
    lblQte->setText(QString::number(qint64(quantity)));
    // The purchase price is printed even at 0, while the other amounts go through cardAmount: 6
    // bottles bought at 12.5 with no sale price show 12.50, a blank, 75.00 and a blank when
    // decimals are on.
    lblPUA->setText(QString::number(purchase, 'f', decimals ? 2 : 0));
    lblPUV->setText(cardAmount(sale, decimals));
    lblMtA->setText(cardAmount(purchase * quantity, decimals));
    lblMtV->setText(cardAmount(sale * quantity, decimals));
}

// Finds the classification from the current ids that loadLine has set, in two steps: the ClaVin
// row for the wine, then the Classement text for its Cla_Id. A Cla_Id of 0 means there is none,
// and the label is left as it was. A text of "." shows as empty.
void Fmirl41::ShowFixedCardCla()
{
    db::ClaVinRow wine;
    wine.Pay_Id = core::CurPay;
    wine.Ter_Id = core::CurTer;
    wine.Cat_Id = core::CurCat;
    wine.App_Id = core::CurApp;
    wine.Cru_Id = core::CurCru;
    wine.Mil_Id = core::CurMil;
    db::ClaVin = wine;
    db::ClaVinFindWine(db::ClaVin);
    if (db::ClaVin.Cla_Id == 0) return;
    db::Classement.Cla_Id = db::ClaVin.Cla_Id;
    db::ClassementFindId(db::Classement);
    const QString label = db::Classement.ClaLib.str().trimmed();
    lblCla->setText(label == QLatin1String(".") ? QString() : label);
}

void Fmirl41::ShowFixedCardCep()
{
    core::ErrTable = QStringLiteral("CruCep");
    lstCep->clear();
    // The name is padded or cut to 28 characters: Merlot gets 22 blanks and, at 60 percent, is
    // followed by a tab and 60%.
    for (const wines::GrapeLine &g : wines::StoredGrapeRows(db::Solde.Cru_Id, db::Solde.Cat_Id))
        lstCep->addItem(g.label.trimmed().leftJustified(28, u' ', true) + u'\t' + g.percent + u'%');
}

// Looks up the label row of the current wine and vintage, keeps its id in CurEti and shows the
// picture. It starts afresh from the current ids, so a click or double-click on the picture can
// run it again to refresh the card.
void Fmirl41::ShowFixedCardEti()
{
    db::EtiquetRow &label = db::Etiquet;
    label = db::EtiquetRow{};
    label.Pay_Id = core::CurPay;
    label.Ter_Id = core::CurTer;
    label.Cat_Id = core::CurCat;
    label.App_Id = core::CurApp;
    label.Cru_Id = core::CurCru;
    label.Mil_Id = core::CurMil;
    db::EtiquetFindVintage(label);
    db::CurEti = label.Eti_Id;
    // An empty path gives a null image, so no file is read and FitToFrame receives an image
    // without pixels.
    const QImage picture =
        db::PicPath.trimmed().isEmpty() ? QImage() : labels::ReadLabelPictureFile(db::PicPath.trimmed());
    ImgEti1->setPixmap(QPixmap::fromImage(labels::FitToFrame(picture, ImgEti1->contentsRect().size())));
}

// Gives the picture label its clicks: releasing a button loads the picture again, and a
// double-click opens FmirlN and then loads it again. Qt sends a release before the double-click
// event too, so the refresh also runs first in that case. The result is left to QDialog's own
// filter, so the label still gets its events.
bool Fmirl41::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ImgEti1 && event->type() == QEvent::MouseButtonRelease) {
        core::Handle(kName, QStringLiteral("ImgEti1_Click"), [this] { ShowFixedCardEti(); });
    } else if (watched == ImgEti1 && event->type() == QEvent::MouseButtonDblClick) {
        core::Handle(kName, QStringLiteral("ImgEti1_DblClick"), [this] {
            // btnLivredeMirl is enabled when a stock line was found, so its state serves as the
            // test for one.
            if (!btnLivredeMirl->isEnabled() || !mainwin::hasWindow(QStringLiteral("FmirlN"))) return;
            db::CurEti = 0;
            mainwin::showWindow(QStringLiteral("FmirlN"));
            core::FormCode = QStringLiteral("41");
            ShowFixedCardEti();
        });
    }
    return QDialog::eventFilter(watched, event);
}

// Opens a window from the main window's table, or does nothing when the table has no such name.
// Afterwards FormCode is set back to 41, so that the program-wide code names this card again
// whatever the opened window put there. procName tells core::Handle which handler is running.
void Fmirl41::openByName(const QString &name, const QString &procName)
{
    core::Handle(kName, procName, [&] {
        if (!mainwin::hasWindow(name)) return;
        mainwin::showWindow(name);
        core::FormCode = QStringLiteral("41");
    });
}

} // namespace stock
