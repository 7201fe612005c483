#include "windows/tasting/sheet_view_window.h"

#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/messages.h"
#include "data/core/texts.h"
#include "data/core/twips.h"
#include "data/db/stock_records.h"
#include "ui/frame/frame.h"
#include "ui/messages/error_guard.h"
#include "ui/messages/message_box.h"
#include "windows/tasting/tasting_grid.h"
#include "windows/tasting/tasting_window_parts.h"

#include <QLabel>
#include <QPushButton>

namespace tasting {

namespace {

const QString kName = QStringLiteral("Fmirl42");

QString res(const char *key)
{
    return core::ResString(QLatin1String(key));
}

} // namespace

Fmirl42::Fmirl42(QWidget *parent) : QDialog(parent)
{
    setObjectName(kName);
    frame = new frame::Frame(this, TastingFrameSpec(1043));
    buildControls();
    Form_Load();
    LoadFrame(frame, {lblTitre, lblSel, imgSel}, {lblTPays, lblTTer, lblTApp, lblTCru, lblTCou, lblTMil},
              {lblPays, lblTer, lblApp, lblCru, lblCou, lblMil}, *grid, lblFormName);
    setTips();
    connect(btnImprimer, &QPushButton::clicked, this, [this] { btnImprimer_Click(); });
    connect(btnFermer, &QPushButton::clicked, this, &QDialog::reject);
}

Fmirl42::~Fmirl42() = default;

void Fmirl42::buildControls()
{
    resize(core::pxSize(14130, 10545));
    const TitleArea title = BuildTitleArea(this);
    lblTitre = title.lblTitre;
    lblSel = title.lblSel;
    imgSel = title.imgSel;
    const WineBoxes wine = PlaceWineBoxes(this);
    const auto &captions = wine.captions;
    const auto &values = wine.values;
    lblTPays = captions[0];
    lblTTer = captions[1];
    lblTApp = captions[2];
    lblTCru = captions[3];
    lblTCou = captions[4];
    lblTMil = captions[5];
    lblPays = values[0];
    lblTer = values[1];
    lblApp = values[2];
    lblCru = values[3];
    lblCou = values[4];
    lblMil = values[5];
    grid = new TastingGrid(this, frame);
    grid->setReadOnly(true);
    btnImprimer = Button(this, "btnImprimer", 10410, 9900, 1800);
    btnFermer = Button(this, "btnFermer", 12300, 9900, 1800);
    lblFormName = PlainLabel(this, "lblFormName", 30, 10155, 1260, 240);
    setTabOrder(btnImprimer, btnFermer);
}

void Fmirl42::setTips()
{
    if (!core::InfoBullesOn) return;
    frame->setTip(btnImprimer, res("Fmirl2D2220tip"), res("Fmirl423182ttt"));
    // The plain tip of Close is the grid's own text, its balloon the shared one.
    frame->setTip(btnFermer,
                  core::TTBalloonOn ? core::SharedText(QStringLiteral("MMirl20906tip"))
                                    : res("Fmirl2D0906tip"),
                  res("Fmirl420860ttt"));
}

void Fmirl42::Form_Load()
{
    core::Handle(kName, QStringLiteral("Form_Load"), [this] {
        core::FormCode = QStringLiteral("42");
        core::ErrStep = QStringLiteral("Consultation Dégustation (Fixes)");
        core::HelpCtx = 1680;
        core::MsgTitle.clear();
        grid->setTexts();
        btnImprimer->setText(res("Fmirl2D0544btn"));
        btnFermer->setText(core::SharedText(QStringLiteral("MMirl20090btn")));
        setWindowTitle(TastingCaption());
        for (QLabel *l : {lblPays, lblTer, lblCou, lblApp, lblMil, lblCru})
            l->clear();
        grid->clearSheet();
        if (db::Deg.Deg_Id == 0) {
            core::MsgTitle =
                core::ResString(QStringLiteral("Fmirl420562mes"), QStringLiteral("Erreur Système"));
            core::ShowMsg(core::ResString(QStringLiteral("Fmirl421312mes"),
                                          QStringLiteral("Erreur, perte critère Dégustation")),
                          core::msg::Critical, core::AppTitle);
            return;
        }
        const SheetKey key = KeyOf(db::Deg);
        grid->setLook(ShowWine(key, grid->look(), {lblPays, lblTer, lblApp, lblCru, lblCou, lblMil}));
        // The sheet as stored now: one deleted since its opener read it shows nothing marked.
        db::Deg = ReadSheet(key);
        grid->showStored(MarksOf(db::Deg));
    });
}

SheetModel Fmirl42::sheetModel() const
{
    return LabelledSheet(kName, lblTitre, lblSel, {lblTPays, lblTTer, lblTApp, lblTCru, lblTCou, lblTMil},
                         {lblPays, lblTer, lblApp, lblCru, lblCou, lblMil}, *grid);
}

void Fmirl42::btnImprimer_Click()
{
    core::Handle(kName, QStringLiteral("btnImprimer_Click"), [this] { PrintSheet(sheetModel()); });
}

} // namespace tasting
