/*
 * Shows the wine of one stock line, its details as labels and its grapes in an editable GrapeGrid.
 * The constructor takes the line from core::PickSol, builds the labels, then calls load, which
 * goes from the stock line to the wine and on to its related records. These stay in the shared db
 * records, and the save reads the wine's id from db::Cru again. btnEnregistrer_Click checks the
 * total, writes the rows and closes the window only if the write succeeds.
 */
#include "windows/wines/grape_mix_window.h"

#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/selection.h"
#include "data/core/texts.h"
#include "data/db/colours.h"
#include "data/db/connection.h"
#include "data/db/geography.h"
#include "data/db/language_labels.h"
#include "data/db/reference_records.h"
#include "data/db/stock_lines.h"
#include "data/db/stock_records.h"
#include "data/db/titles.h"
#include "data/db/wines.h"
#include "data/wines/wine_save.h"
#include "ui/frame/frame.h"
#include "ui/messages/error_guard.h"
#include "ui/messages/message_box.h"
#include "ui/messages/save_guard.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace wines {

namespace {
const QString kName = QStringLiteral("Fmirl2C");
} // namespace

// Widgets come first, then texts, then data: setTexts and load write into labels without testing
// that they exist.
Fmirl2C::Fmirl2C(QWidget *parent) : WineWindow(kName, 1016, GrapeWindow::Mix, "lblCep", parent)
{
    startLoad(QStringLiteral("2C"), 1670);
    core::MsgTitle.clear();
    // The caption label that the base class already has is reused under this name, so setTexts and
    // the title lists below reach it as lblCep.
    lblCep = gridCaption;
    if (core::PickSol == 0) {
        // Opened without a stock line: nothing to show.
        core::MsgTitle = core::ResString(QStringLiteral("Fmirl2C0240mes"));
        core::ShowMsg(QStringLiteral("err grave adcons null"), core::msg::OK);
        // The early return leaves this window's own labels null and the frame unloaded. exec tests
        // the flag so that the window is not run in that state.
        noStockLine_ = true;
        return;
    }

    lblTTit = makeLabel("lblTTit");
    lblTit = makeLabel("lblTit");
    lblTArt = makeLabel("lblTArt");
    lblArt = makeLabel("lblArt");
    lblTCru = makeLabel("lblTCru");
    lblCru = makeLabel("lblCru");
    lblTAbr = makeLabel("lblTAbr");
    lblAbr = makeLabel("lblAbr");
    lblTCom = makeLabel("lblTCom");
    lblCom = makeLabel("lblCom");
    addField(lblTTit, lblTit);
    addField(lblTArt, lblArt);
    addField(lblTCru, lblCru);
    addField(lblTAbr, lblAbr);
    addField(lblTCom, lblCom);
    // Follows the last addField, once each caption is paired with its value.
    finishLayout();
    connect(btnEnregistrer, &QPushButton::clicked, this, [this] { btnEnregistrer_Click(); });
    connect(btnAbandonner, &QPushButton::clicked, this, &QDialog::reject);

    setWindowTitle(wineCaption(core::ResString(QStringLiteral("Fmirl2C2598tit")), false));
    setTexts();
    // Runs inside Handle, like the save, so an error raised while reading the records is dealt
    // with under the name Form_Load.
    core::Handle(kName, QStringLiteral("Form_Load"), [this] { load(); });

    QList<QWidget *> titled = {lblTPays, lblTTer, lblTApp, lblTCou, lblCep,    lblTTit,
                               lblTArt,  lblTCru, lblTAbr, lblTCom, lblChkEff, lblFormName};
    QList<QWidget *> forwarding = {
        lblAbr,  lblApp,  lblArt,  lblCep,  lblCom, lblCou, lblCru,   lblFormName, lblPays, lblTAbr, lblTApp,
        lblTArt, lblTCom, lblTCou, lblTCru, lblTer, lblTit, lblTitre, lblTPays,    lblTTer, lblTTit, lblVin};
    for (int i = 0; i < GrapeGrid::kRows; ++i) {
        // The id labels can be listed here because a grid of the Mix kind creates them; in a
        // Creation grid these pointers would be null.
        titled << grid->lblPCent[i] << grid->lblPC[i] << grid->lblCID[i];
        forwarding << grid->lblCID[i] << grid->lblPC[i] << grid->lblPCent[i];
    }
    // The second list is the first one plus the labels that hold the wine's own values.
    frame->setTitleLists(titled, titled + QList<QWidget *>{lblPays, lblTer, lblApp, lblCou, lblTit, lblArt,
                                                           lblCru, lblAbr, lblCom});
    frame->forwardMouseFrom(forwarding);
    frame->load();
    setTips();
}

// Without a stock line, the caller gets the same result as from a cancelled window, and the dialog
// is not shown.
int Fmirl2C::exec()
{
    return noStockLine_ ? QDialog::Rejected : WineWindow::exec();
}

void Fmirl2C::setTexts()
{
    lblTitre->setText(core::ResString(QStringLiteral("Fmirl2C2680lab")));
    setPlaceCaptions();
    lblCep->setText(captionText(core::ResString(QStringLiteral("Fmirl2C2598lab"))));
    lblTTit->setText(captionText(core::SharedText(QStringLiteral("MMirl20062tit"))));
    lblTArt->setText(captionText(core::SharedText(QStringLiteral("MMirl20066tit"))));
    lblTCru->setText(captionText(core::ResString(QStringLiteral("Fmirl2C2630lab"))));
    lblTAbr->setText(captionText(core::ResString(QStringLiteral("Fmirl2C0678lab"))));
    lblTCom->setText(captionText(core::ResString(QStringLiteral("Fmirl2C0494lab"))));
    lblChkEff->setText(u' ' + core::ResString(QStringLiteral("Fmirl2C1956lab")));
    btnEnregistrer->setText(core::ResString(QStringLiteral("Fmirl2C0088btn")));
    btnAbandonner->setText(core::ResString(QStringLiteral("Fmirl2C0322btn")));
}

// Each lookup takes its key from the record itself, so the id is set just before the call. The
// stock line must be read first because it gives the wine, and the wine before the rest because it
// gives their ids.
void Fmirl2C::load()
{
    grid->ClearGrapeGrid();
    db::Solde.Sol_Id = core::PickSol;
    db::SoldeFindId(db::Solde);
    db::Cru.Cru_Id = db::Solde.Cru_Id;
    db::CruFindId(db::Cru);
    db::Titre.Tit_Id = db::Cru.Tit_Id;
    db::TitreFindId(db::Titre);
    db::Art.Art_Id = db::Cru.Art_Id;
    db::ArtFindId(db::Art);
    db::App.App_Id = db::Cru.App_Id;
    db::AppFindId(db::App);
    db::Terroir.Ter_Id = db::Cru.Ter_Id;
    db::TerroirFindId(db::Terroir);
    db::Pays.Pay_Id = db::Cru.Pay_Id;
    db::PaysFindId(db::Pays);
    // The colour comes from the stock line, while the title, place and other details come from the
    // wine.
    db::Categ.Cat_Id = db::Solde.Cat_Id;
    db::CategFindId(db::Categ);
    // The choice is used up once read. Opening the window again without a new one ends at the
    // constructor's test for 0.
    core::PickSol = 0;

    const QString title = db::Titre.TitLib.trimmed();
    // A title stored as "." is shown as an empty label, while FullWineName below receives the
    // field as stored.
    lblTit->setText(title == QLatin1String(".") ? QString() : title);
    lblVin->setText(FullWineName(db::Titre.TitLib.str(), db::Art.ArtLib.str(), db::Cru.CruLib.str()));
    lblPays->setText(db::Pays.PayLib.trimmed());
    lblTer->setText(db::Terroir.TerLib.trimmed());
    lblApp->setText(db::App.AppLib.trimmed());
    lblArt->setText(db::Art.ArtLib.trimmed());
    lblCom->setText(db::Cru.CruCom.trimmed());
    lblAbr->setText(db::Cru.CruLab.trimmed());
    showSparkling(db::Cru.Eff_Chk);
    lblCou->setText(db::CatLibLang.trimmed());
    grid->btnValider->hide();
    // Needs db::Cru from above and the label just written to lblCou, since the grid finds its
    // colour by that text and not by the id in the stock line.
    grid->LoadGrapeGrid(lblCou->text());
    lblCru->setText(db::Cru.CruLib.trimmed());
}

void Fmirl2C::setTips()
{
    if (!core::InfoBullesOn) return;
    grid->setTips(frame);
    frame->setTip(btnAbandonner, core::ResString(QStringLiteral("Fmirl2C2618tip")),
                  core::ResString(QStringLiteral("Fmirl2C0598ttt")));
    frame->setTip(btnEnregistrer, core::ResString(QStringLiteral("Fmirl2C3448tip")),
                  core::ResString(QStringLiteral("Fmirl2C3176ttt")));
}

// Stops at the first step that fails and leaves the window open with the rows as typed: first the
// total, then the write.
void Fmirl2C::btnEnregistrer_Click()
{
    core::Handle(kName, QStringLiteral("btnEnregistrer_Click"), [this] {
        core::MsgTitle.clear();
        if (!grid->CheckGrapeTotal()) return;
        // A save counts as a change of the data, even one that finds nothing to write.
        db::DataDirty = QStringLiteral("1");
        // A copy that is not const, since SaveGrapeMix receives it by reference and setRowIds
        // afterwards reads the row ids from it.
        QVector<GrapeLine> rows = grid->lines();
        const QVector<qint32> kept = grid->hiddenRowIds();
        const qint32 colour = grid->colourId();
        // A false result means the write did not go through, so neither the ids in the grid nor
        // the window's state change.
        if (!core::HandleSave(kName, QStringLiteral("btnEnregistrer_Click"),
                              [&] { SaveGrapeMix(db::Cru.Cru_Id, rows, kept, colour); }))
            return;
        grid->setRowIds(rows);
        accept();
    });
}

} // namespace wines
