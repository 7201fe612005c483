#include "windows/stock/wine_card.h"

#include "data/core/app_paths.h"
#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/selection.h"
#include "data/core/texts.h"
#include "data/db/connection.h"
#include "data/db/label_pictures.h"
#include "data/db/list_fillers.h"
#include "data/db/reference_records.h"
#include "data/db/stock_lines.h"
#include "ui/controls/window_parts.h"
#include "ui/frame/frame.h"
#include "ui/messages/error_guard.h"
#include "windows/stock/control_events.h"
#include "windows/stock/drinking_window_edit.h"
#include "windows/stock/pick_box.h"
#include "windows/stock/wine_card_contents.h"

#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace stock {

namespace {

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
    buildControls();
    setCardTexts(kName, texts());
    layOutControls();
    drinking_ =
        new DrinkingWindowEdit(this, events_, kName, txtApr, txtAvt, txtApoD, txtApoF, txtGarde, btnFermer);
    contents_ = new WineCardContents(
        this, frame, QStringLiteral("4"),
        {lblCla, lblQte, lblPUA, lblPUV, lblMtA, lblMtV, lblEmpl, ImgEti1, cmbRng, cmbLC, cmbFou, lstCep,
         btnAffRng, btnDegustation, btnHistorique, btnLivredeMirl, btnNotes},
        [this] { ShowCardSolde(); }, [this] { ShowCardEti(); });
    const std::pair<PickBox *, void (Fmirl4::*)()> cascade[] = {
        {cmbPays, &Fmirl4::cmbPays_Click}, {cmbTer, &Fmirl4::cmbTer_Click}, {cmbApp, &Fmirl4::cmbApp_Click},
        {cmbCru, &Fmirl4::cmbCru_Click},   {cmbCou, &Fmirl4::cmbCou_Click}, {cmbMil, &Fmirl4::cmbMil_Click},
        {cmbCnt, &Fmirl4::cmbCnt_Click}};
    for (const auto &[list, handler] : cascade)
        connect(list, &PickBox::chosen, this, handler);
    connect(lstCep, &QListWidget::itemClicked, this, [this] { lstCep_Click(); });
    connect(btnFermer, &QPushButton::clicked, this, &QDialog::accept);
    connect(this, &QDialog::finished, this, [] { core::ClearCurrIds(); });
    const QList<QWidget *> titles{
        lblCou,    lblApp,    lblTitArt, lblCru,    lblMil,       lblCnt,    lblTQte,   lblTPUA,
        lblApr,    lblAvt,    lblTCom,   lblDevPUA, lblFou,       lblTer,    lblPays,   lblEti,
        lblEmpl,   lblTCla,   lblApo,    lblGarde,  lblCopyright, lblAco,    lblCep,    lblRng,
        lblDevPUV, lblDevMtV, lblTMtA,   lblTPUV,   lblTMtV,      lblDevMtA, lblChkEff, lblFormName};
    // Without a picture the values that show beside them turn black too.
    frame->setTitleLists(titles, titles + QList<QWidget *>{lblArtCru, lblMtA, lblPUV, lblMtV});
    frame->load();
    Form_Load();
}

Fmirl4::~Fmirl4() = default;

void Fmirl4::buildControls()
{
    for (auto [label, name] : std::initializer_list<std::pair<QLabel **, const char *>>{
             {&lblTitre, "lblTitre"},       {&lblAppli, "lblAppli"},   {&lblCopyright, "lblCopyright"},
             {&lblFormName, "lblFormName"}, {&lblPays, "lblPays"},     {&lblTer, "lblTer"},
             {&lblApp, "lblApp"},           {&lblCru, "lblCru"},       {&lblCou, "lblCou"},
             {&lblMil, "lblMil"},           {&lblCnt, "lblCnt"},       {&lblTitArt, "lblTitArt"},
             {&lblTitCru, "lblTitCru"},     {&lblArtCru, "lblArtCru"}, {&lblTCla, "lblTCla"},
             {&lblCla, "lblCla"},           {&lblChkEff, "lblChkEff"}, {&lblCep, "lblCep"},
             {&lblTCom, "lblTCom"},         {&lblCom, "lblCom"},       {&lblEti, "lblEti"},
             {&lblTQte, "lblTQte"},         {&lblQte, "lblQte"},       {&lblTPUA, "lblTPUA"},
             {&lblPUA, "lblPUA"},           {&lblDevPUA, "lblDevPUA"}, {&lblTPUV, "lblTPUV"},
             {&lblPUV, "lblPUV"},           {&lblDevPUV, "lblDevPUV"}, {&lblTMtA, "lblTMtA"},
             {&lblMtA, "lblMtA"},           {&lblDevMtA, "lblDevMtA"}, {&lblTMtV, "lblTMtV"},
             {&lblMtV, "lblMtV"},           {&lblDevMtV, "lblDevMtV"}, {&lblRng, "lblRng"},
             {&lblEmpl, "lblEmpl"},         {&lblFou, "lblFou"},       {&lblAco, "lblAco"},
             {&lblApr, "lblApr"},           {&lblAvt, "lblAvt"},       {&lblApo, "lblApo"},
             {&lblGarde, "lblGarde"}})
        *label = plainLabel(this, name);
    lblCom->setWordWrap(true);
    QFont bold = lblTitre->font();
    bold.setBold(true);
    lblTitre->setFont(bold);
    for (auto [list, name] : std::initializer_list<std::pair<PickBox **, const char *>>{{&cmbPays, "cmbPays"},
                                                                                        {&cmbTer, "cmbTer"},
                                                                                        {&cmbApp, "cmbApp"},
                                                                                        {&cmbCru, "cmbCru"},
                                                                                        {&cmbCou, "cmbCou"},
                                                                                        {&cmbMil, "cmbMil"},
                                                                                        {&cmbCnt, "cmbCnt"}})
        *list = new PickBox(QLatin1String(name), false, false, this);
    for (auto [list, name] : std::initializer_list<std::pair<QComboBox **, const char *>>{
             {&cmbFou, "cmbFou"}, {&cmbRng, "cmbRng"}, {&cmbLC, "cmbLC"}}) {
        *list = new QComboBox(this);
        (*list)->setObjectName(QLatin1String(name));
    }
    ImgEti1 = new QLabel(this);
    ImgEti1->setObjectName(QStringLiteral("ImgEti1"));
    ImgEti1->setAlignment(Qt::AlignCenter);
    ImgEti1->setMinimumSize(220, 160);
    lblEti->setAlignment(Qt::AlignHCenter);
    lstCep = new QListWidget(this);
    lstCep->setObjectName(QStringLiteral("lstCep"));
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

void Fmirl4::layOutControls()
{
    auto *grid = new QGridLayout;
    int row = 0;
    const auto line = [&](QLabel *title, QWidget *value, QWidget *sign = nullptr) {
        grid->addWidget(title, row, 0);
        grid->addWidget(value, row, 1);
        if (sign) grid->addWidget(sign, row, 2);
        ++row;
    };
    auto *wine = new QHBoxLayout;
    wine->setContentsMargins(0, 0, 0, 0);
    // Filled once a wine is chosen: each keeps room for its text whatever it held at load.
    wine->addWidget(lblArtCru, 1);
    wine->addWidget(lblTitCru, 3);
    auto *wineBox = new QWidget(this);
    wineBox->setLayout(wine);
    line(lblPays, cmbPays);
    line(lblTer, cmbTer);
    line(lblApp, cmbApp);
    line(lblCru, cmbCru);
    grid->addWidget(lblTitArt, row, 0);
    grid->addWidget(wineBox, row++, 1, 1, 2);
    line(lblCou, cmbCou);
    line(lblMil, cmbMil);
    line(lblCnt, cmbCnt);
    line(lblTCla, lblCla);
    grid->addWidget(lblChkEff, row++, 1, 1, 2);
    // The figures stand against their currency signs, across the wide column of the lists.
    for (QLabel *figure : {lblQte, lblPUA, lblPUV, lblMtA, lblMtV})
        figure->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    line(lblTQte, lblQte);
    line(lblTPUA, lblPUA, lblDevPUA);
    line(lblTPUV, lblPUV, lblDevPUV);
    line(lblTMtA, lblMtA, lblDevMtA);
    line(lblTMtV, lblMtV, lblDevMtV);
    line(lblFou, cmbFou);
    line(lblTCom, lblCom);
    grid->setColumnStretch(1, 1);

    layOutCard(this, grid, texts(), {ImgEti1, lstCep, cmbRng, cmbLC, lblEmpl, lblFormName});
}

CardTexts Fmirl4::texts() const
{
    return {.titre = lblTitre,
            .pays = lblPays,
            .ter = lblTer,
            .app = lblApp,
            .cru = lblCru,
            .tit = lblTitArt,
            .cou = lblCou,
            .mil = lblMil,
            .cnt = lblCnt,
            .cla = lblTCla,
            .qte = lblTQte,
            .pua = lblTPUA,
            .puv = lblTPUV,
            .mta = lblTMtA,
            .mtv = lblTMtV,
            .fou = lblFou,
            .com = lblTCom,
            .rng = lblRng,
            .cep = lblCep,
            .aco = lblAco,
            .apr = lblApr,
            .avt = lblAvt,
            .apo = lblApo,
            .garde = lblGarde,
            .eti = lblEti,
            .chkEff = lblChkEff,
            .appli = lblAppli,
            .copyright = lblCopyright,
            .devPUA = lblDevPUA,
            .devPUV = lblDevPUV,
            .devMtA = lblDevMtA,
            .devMtV = lblDevMtV,
            .btnAffRng = btnAffRng,
            .btnDegustation = btnDegustation,
            .btnHistorique = btnHistorique,
            .btnLivredeMirl = btnLivredeMirl,
            .btnNotes = btnNotes,
            .btnFermer = btnFermer,
            .txtApr = txtApr,
            .txtAvt = txtAvt,
            .txtApoD = txtApoD,
            .txtApoF = txtApoF,
            .txtGarde = txtGarde};
}

void Fmirl4::setTips()
{
    setCardTips(kName, texts(), frame);
    const std::pair<QWidget *, const char *> lists[] = {
        {cmbPays, "0502tip"}, {cmbTer, "0920tip"}, {cmbCou, "0154tip"}, {cmbApp, "0156tip"},
        {cmbCru, "0816tip"},  {cmbMil, "0894tip"}, {cmbCnt, "0896tip"}};
    const char *titles[] = {"3410ttt", "3412ttt", "3414ttt", "3416ttt", "3418ttt", "3420ttt", "3422ttt"};
    for (std::size_t i = 0; i < std::size(lists); ++i)
        frame->setTip(lists[i].first, res(lists[i].second), res(titles[i]));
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
        setWindowTitle(core::AppTitle + QStringLiteral(" '") + db::DbName.toLower() + QStringLiteral("'   ") +
                       db::Client.Prénom.trimmed() + u' ' + db::Client.Nom.trimmed());
        drinking_->clear();
        setDrinkingEnabled(false);
        for (QPushButton *b : {btnAffRng, btnDegustation, btnLivredeMirl, btnHistorique, btnNotes})
            b->setEnabled(false);
        cmbPays->fill(db::FillPays());
        for (PickBox *list : {cmbTer, cmbCou, cmbApp, cmbCnt, cmbMil})
            list->clear();
        core::ClearCurrIds();
        lblEmpl->setVisible(!core::PlanOn);
        for (QWidget *w : std::initializer_list<QWidget *>{cmbRng, cmbLC, btnAffRng})
            w->setVisible(core::PlanOn);
        db::Cru.Cru_Id = 0;
        // A user who may not write, or whose rights could not be read, sees the drinking
        // window without changing it.
        drinking_->setReadOnly(db::UserRights == QLatin1String("LEC") ||
                               db::UserRights == QLatin1String("XXX"));
    });
}

void Fmirl4::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !isActiveWindow() || !contents_) return;
    core::Handle(kName, QStringLiteral("Form_Activate"), [this] {
        // A single country is chosen for the user, which runs the cascade down.
        if (cmbPays->count() == 1 && !cmbPays->hasSelection()) cmbPays->setListIndex(0);
        ShowCardEti();
    });
}

void Fmirl4::setDrinkingEnabled(bool enabled)
{
    drinking_->setEnabled(enabled);
}

} // namespace stock
