/*
 * Fills the window once, while it is being built, from the sheet record db::Deg. Only the key of
 * that record is relied on: the wine's names are shown from it and the sheet is read again with
 * it, the result replacing db::Deg. Without a sheet id the window says so and stays empty. The
 * grid is read-only throughout.
 */
#include "windows/tasting/sheet_view_window.h"

#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/messages.h"
#include "data/core/texts.h"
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

Fmirl42::Fmirl42(QWidget *parent) : BoxedTastingWindow(kName, 1043, 10545, parent)
{
    buildControls();
    Form_Load();
    loadFrame();
    setTips();
    connectPrintAndClose();
}

Fmirl42::~Fmirl42() = default;

void Fmirl42::buildControls()
{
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

// The labels and the grid are emptied before the record is tested, so nothing is left showing when
// the test fails.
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
        // The return leaves only this step: the constructor goes on, and the window is completed
        // with an empty grid.
        if (db::Deg.Deg_Id == 0) {
            core::MsgTitle =
                core::ResString(QStringLiteral("Fmirl420562mes"), QStringLiteral("Erreur Système"));
            core::ShowMsg(core::ResString(QStringLiteral("Fmirl421312mes"),
                                          QStringLiteral("Erreur, perte critère Dégustation")),
                          core::msg::Critical, core::AppTitle);
            return;
        }
        // Taken before db::Deg is overwritten below. showWine comes before the marks, so the grid
        // is worded for the wine when they are painted.
        const SheetKey key = KeyOf(db::Deg);
        showWine(key);
        // The sheet as stored now: one deleted since its opener read it shows nothing marked.
        db::Deg = ReadSheet(key);
        // clearSheet left every item disabled; this enables the marked ones and greys the others.
        grid->showStored(MarksOf(db::Deg));
    });
}

} // namespace tasting
