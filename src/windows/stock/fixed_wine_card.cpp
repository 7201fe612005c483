/*
 * Shows one stock line as a card: the wine's names, its figures, classification, grapes and label
 * picture, with a drinking window that can be edited. The opener has to put the line in db::Solde
 * and a non-zero id in core::PickSol beforehand; with 0 the card opens empty. The constructor
 * builds the controls, hands them to the drinking window editor and the card contents, and ends
 * with Form_Load, which calls loadLine. loadLine keeps the line's id and fills the shared
 * reference records and the labels from it. Later refreshes read the line again by that id, since
 * other windows use the same shared records.
 */
#include "windows/stock/fixed_wine_card.h"

#include "data/core/app_paths.h"
#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/selection.h"
#include "data/core/texts.h"
#include "data/db/classifications.h"
#include "data/db/colours.h"
#include "data/db/connection.h"
#include "data/db/containers.h"
#include "data/db/geography.h"
#include "data/db/label_pictures.h"
#include "data/db/language_labels.h"
#include "data/db/reference_records.h"
#include "data/db/stock_lines.h"
#include "data/db/stock_records.h"
#include "data/db/titles.h"
#include "data/db/vintages.h"
#include "data/db/wine_classifications.h"
#include "data/db/wines.h"
#include "data/stock/exit_prices.h"
#include "data/wines/grape_rows.h"
#include "ui/controls/window_parts.h"
#include "ui/frame/frame.h"
#include "ui/frame/window_helpers.h"
#include "ui/labels/label_picture.h"
#include "ui/messages/error_guard.h"
#include "windows/stock/control_events.h"
#include "windows/stock/drinking_window_edit.h"
#include "windows/stock/wine_card_contents.h"
#include "windows/table/window_table.h"

#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>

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

QString res(const char *key)
{
    // The window's name is the prefix of its text keys: res("1956lab") looks up "Fmirl411956lab".
    return core::ResString(kName + QString::fromLatin1(key));
}

} // namespace

// The order of the steps counts: the controls must exist before the editor and the contents
// receive them, and both helpers must exist before Form_Load, which clears the one and fills the
// other. The two callbacks let the contents have the line or the picture shown again.
Fmirl41::Fmirl41(QWidget *parent) : QDialog(parent)
{
    setObjectName(kName);
    events_ = new ControlEvents(this);
    frame = new frame::Frame(this, cardSpec());
    buildControls();
    layOutControls();
    drinking_ = new DrinkingWindowEdit(this, events_, kName, txtApr, txtAvt, txtApoD, txtApoF, txtGarde,
                                       btnHistorique);
    contents_ = new WineCardContents(
        this, frame, QStringLiteral("41"), *this, [this] { ShowFixedCardSolde(); },
        [this] { ShowFixedCardEti(); });
    frame->setTitleLists({lblTCou,   lblTApp,   lblTTit,    lblTCru,   lblTMil,   lblTCnt,      lblTQte,
                          lblTPUA,   lblApr,    lblAvt,     lblTCom,   lblDevPUA, lblTFou,      lblTTer,
                          lblTPays,  lblEmpl,   lblTCla,    lblApo,    lblGarde,  lblCopyright, lblAco,
                          lblCep,    lblRng,    lblDevMta,  lblDevMtV, lblTMtA,   lblTPUV,      lblTMtV,
                          lblDevPUV, lblChkEff, lblFormName});
    frame->load();
    Form_Load();
}

Fmirl41::~Fmirl41() = default;

void Fmirl41::buildControls()
{
    // Each pair holds the address of a label member and its object name, so one loop creates the
    // labels and stores their pointers. They have to be made before buildParts, which takes some
    // of them by value.
    for (auto [label, name] :
         std::initializer_list<std::pair<QLabel **, const char *>>{{&lblPays, "lblPays"},
                                                                   {&lblTer, "lblTer"},
                                                                   {&lblApp, "lblApp"},
                                                                   {&lblCru, "lblCru"},
                                                                   {&lblTit, "lblTit"},
                                                                   {&lblArt, "lblArt"},
                                                                   {&lblCou, "lblCou"},
                                                                   {&lblMil, "lblMil"},
                                                                   {&lblCnt, "lblCnt"},
                                                                   {&lblTPays, "lblTPays"},
                                                                   {&lblTTer, "lblTTer"},
                                                                   {&lblTApp, "lblTApp"},
                                                                   {&lblTCru, "lblTCru"},
                                                                   {&lblTTit, "lblTTit"},
                                                                   {&lblTCou, "lblTCou"},
                                                                   {&lblTMil, "lblTMil"},
                                                                   {&lblTCnt, "lblTCnt"},
                                                                   {&lblTFou, "lblTFou"},
                                                                   {&lblDevMta, "lblDevMta"}})
        *label = plainLabel(this, name);
    buildParts(this, kName, GrapesTab::BeforeLists,
               {lblTPays, lblTTer, lblTApp, lblTCru, lblTTit, lblTCou, lblTMil, lblTCnt, lblTFou, lblDevMta});
    // The wine's name in the title's bold.
    lblCru->setFont(lblTitre->font());
}

// The lines appear in the order they are added. This comes after buildControls, since the pointers
// are handed over as they stand.
void Fmirl41::layOutControls()
{
    IdentityLines lines;
    QWidget *wine = wineNameLine(this, lblCru, 3, lblArt, 1);
    lines.add({{lblTPays, lblPays}, {lblTTer, lblTer}, {lblTApp, lblApp}});
    lines.addWide(lblTCru, wine);
    // The title beside its caption, the sparkling mark on a line of its own.
    lines.add(lblTTit, lblTit);
    lines.addWide(nullptr, lblChkEff);
    lines.add({{lblTCou, lblCou}, {lblTMil, lblMil}, {lblTCnt, lblCnt}, {lblTCla, lblCla}});
    addFigureLines(lines);
    // The supplier's line and the comment take the currency signs' column too, so that
    // they show whole.
    lines.addWide(lblTFou, cmbFou);
    lines.addWide(lblTCom, lblCom);
    layOutCard(this, lines.grid());
}

void Fmirl41::Form_Load()
{
    // The picture of a wine shown before is not taken for this one.
    QFile::remove(core::GetTempDir() + QStringLiteral("pic.tmp"));
    core::Handle(kName, QStringLiteral("Form_Load"), [this] {
        core::FormCode = QStringLiteral("41");
        core::ErrStep = QStringLiteral("Consultation vin (fixes)");
        core::HelpCtx = 1043;
        setCardTips(kName, frame);
        setWindowTitle(frame::StandardCaption());
        drinking_->clear();
        // The two dates stay locked until ShowFixedCardSolde has found the line they belong to.
        txtApr->setEnabled(false);
        txtAvt->setEnabled(false);
        for (QPushButton *b : {btnLivredeMirl, btnHistorique, btnNotes, btnDegustation})
            b->setEnabled(false);
        // The current ids are cleared before loadLine, which sets those of the wine again; a card
        // opened without a line leaves them cleared.
        core::ClearCurrIds();
        showPlaceControls();
        db::CurEti = 0;
        cmbRng->clear();
        if (core::PickSol != 0) loadLine();
        // This comes after loadLine, so that it has the last word once the line's values are in
        // the boxes.
        drinking_->setReadOnly(drinkingReadOnly());
    });
}

void Fmirl41::loadLine()
{
    core::ErrStep = QStringLiteral("Chargement champs à partir de lngAdCons");
    // A copy, not a reference: the finds and helpers called below may change db::Solde, and all
    // ids have to come from the same line.
    const db::SoldeRow line = db::Solde;
    // Kept for the life of the card, so that ShowFixedCardSolde can find this line again.
    lineId_ = line.Sol_Id;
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
    // The wine is read before the title and the article, because its record holds their ids as
    // well as the sparkling mark and the comment.
    db::CruFindId(db::Cru);
    lblCru->setText(db::Cru.CruLib.trimmed());
    lblCom->setText(db::Cru.CruCom.trimmed());
    lblChkEff->setText(sparklingText(db::Cru.Eff_Chk, res("1956lab")));
    core::CurCru = line.Cru_Id;
    db::Titre.Tit_Id = db::Cru.Tit_Id;
    db::TitreFindId(db::Titre);
    // As in the exit window, a title stored as "." is shown as blank.
    lblTit->setText(db::Titre.TitLib.trimmed() == QLatin1String(".") ? QString()
                                                                     : db::Titre.TitLib.trimmed());
    db::Art.Art_Id = db::Cru.Art_Id;
    db::ArtFindId(db::Art);
    lblArt->setText(db::Art.ArtLib.trimmed());
    db::Categ.Cat_Id = line.Cat_Id;
    db::CategFindId(db::Categ);
    // The colour's label is taken from CatLibLang, which the find has just set, and not from the
    // record; the container's comes from CntLibLang.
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
    ShowFixedCardCla();
    // The line has to be shown before the grapes: this call reads db::Solde again, and
    // ShowFixedCardCep takes its wine and colour from there.
    ShowFixedCardSolde();
    ShowFixedCardCep();
    ShowFixedCardEti();
}

void Fmirl41::ShowFixedCardSolde()
{
    // The line is read again by its id: the card shows, and its edits rewrite, that line,
    // whatever other finds ran meanwhile.
    db::Solde.Sol_Id = lineId_;
    db::SoldeFindId(db::Solde);
    const bool shown = lineId_ != 0 && db::Solde.Sol_Id == lineId_ && db::Solde.Cli_Id == core::CurCli;
    // A null pointer tells the contents that there is no line to show; the two dates are locked
    // along with it.
    contents_->showLine(shown ? &db::Solde : nullptr, false);
    txtApr->setEnabled(shown);
    txtAvt->setEnabled(shown);
    if (shown) drinking_->show(db::Solde);
}

void Fmirl41::ShowFixedCardCla()
{
    contents_->showClassification();
}

void Fmirl41::ShowFixedCardCep()
{
    // Both ids come from the shared line, so this relies on ShowFixedCardSolde having read it
    // first.
    contents_->showGrapes(db::Solde.Cru_Id, db::Solde.Cat_Id, false);
}

void Fmirl41::ShowFixedCardEti()
{
    contents_->showLabelPicture(true);
}

void Fmirl41::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // A label picture changed meanwhile (from a window opened over the card) shows.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && contents_)
        core::Handle(kName, QStringLiteral("Form_Activate"), [this] { ShowFixedCardEti(); });
}

} // namespace stock
