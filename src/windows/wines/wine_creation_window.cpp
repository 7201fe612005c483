/*
 * Records a new wine whose name, place and colour were settled beforehand in program-wide records
 * such as db::Cru, db::Pays and db::Categ. These must be filled before the window is constructed,
 * because the constructor runs load(), which copies them into the controls. Saving checks the
 * lists, the grape total and the name, then writes the wine and its grape lines together and puts
 * the new row back into db::Cru. Leaving without saving sets CruAbandoned instead.
 */
#include "windows/wines/wine_creation_window.h"

#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/texts.h"
#include "data/db/language_labels.h"
#include "data/db/reference_records.h"
#include "data/wines/wine_save.h"
#include "data/wines/wine_state.h"
#include "ui/controls/keyboard_items.h"
#include "ui/frame/frame.h"
#include "ui/messages/error_guard.h"
#include "ui/messages/message_box.h"
#include "ui/messages/save_guard.h"
#include "windows/wines/article_title_lists.h"
#include "windows/wines/pick_combo.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

namespace wines {

namespace {
const QString kName = QStringLiteral("Fmirl2A");
} // namespace

Fmirl2A::Fmirl2A(QWidget *parent) : WineWindow(kName, 1015, GrapeWindow::Creation, "lblTCep", parent)
{
    startLoad(QStringLiteral("2A"), 1600);
    // The grid's caption comes from the base class; this is a second pointer to it, not another
    // label.
    lblTCep = gridCaption;
    makeWineFields({{{&lblTTit, "lblTTit"},
                     {&lblTArt, "lblTArt"},
                     {&lblTCru, "lblTCru"},
                     {&lblTAbr, "lblTAbr"},
                     {&lblTCom, "lblTCom"}}});
    // The name is the one typed in the entry window: shown here, never edited.
    txtCru->setReadOnly(true);
    lists = new ArticleTitleLists(kName, cmbTit, cmbArt, false, this);

    // The title and the article share a row.
    fields->addWidget(lblTTit, nextFieldRow, 0);
    // nextFieldRow moves on only with the fourth widget, so all four land in columns 0 to 3 of the
    // same row.
    fields->addWidget(cmbTit, nextFieldRow, 1);
    fields->addWidget(lblTArt, nextFieldRow, 2);
    fields->addWidget(cmbArt, nextFieldRow++, 3);
    addField(lblTCru, txtCru);
    addField(lblTAbr, txtAbr, 1);
    addField(lblTCom, txtCom);
    frame::MakeKeyboardItem(imgChkEff, lblChkEff);
    finishLayout();
    // Enter saves the new wine from any of its fields.
    btnEnregistrer->setDefault(true);

    // A QLabel has no clicked signal, so the event filter turns a mouse release on the image or
    // its text into the toggle.
    for (QLabel *l : {imgChkEff, lblChkEff})
        l->installEventFilter(this);
    connect(btnEnregistrer, &QPushButton::clicked, this, [this] { btnEnregistrer_Click(); });
    connect(btnAbandonner, &QPushButton::clicked, this, [this] { btnAbandonner_Click(); });

    setWindowTitle(wineCaption(core::ResString(QStringLiteral("Fmirl2A2620tit")), true));
    setTexts();
    core::Handle(kName, QStringLiteral("Form_Load"), [this] { load(); });

    QList<QWidget *> titled = {lblTPays, lblTTer, lblTApp, lblTCou, lblTCep, lblChkEff,
                               lblTTit,  lblTArt, lblTCru, lblTAbr, lblTCom, lblFormName};
    QList<QWidget *> forwarding = {lblApp,   lblCou,   lblFormName, lblPays, lblTAbr, lblTApp,
                                   lblTArt,  lblTCep,  lblTCom,     lblTCou, lblTCru, lblTer,
                                   lblTitre, lblTPays, lblTTer,     lblTTit, lblVin};
    for (int i = 0; i < GrapeGrid::kRows; ++i) {
        titled << grid->lblPCent[i] << grid->lblPC[i];
        forwarding << grid->lblPC[i] << grid->lblPCent[i];
    }
    // The second list is the first one plus the four labels that show the place and the colour.
    frame->setTitleLists(titled, titled + QList<QWidget *>{lblPays, lblTer, lblApp, lblCou});
    frame->forwardMouseFrom(forwarding);
    frame->load();
    setWineTips("3470ttt");
}

void Fmirl2A::setTexts()
{
    lblTitre->setText(core::ResString(QStringLiteral("Fmirl2A2604lab"), QStringLiteral("Création Cru")));
    setPlaceCaptions();
    lblTTit->setText(captionText(core::SharedText(QStringLiteral("MMirl20062tit"))));
    lblTArt->setText(captionText(core::SharedText(QStringLiteral("MMirl20066tit"))));
    lblTCep->setText(captionText(core::ResString(QStringLiteral("Fmirl2A2598lab"))));
    lblTCru->setText(captionText(core::ResString(QStringLiteral("Fmirl2A2630lab"))));
    lblTAbr->setText(captionText(core::ResString(QStringLiteral("Fmirl2A0678lab"))));
    lblTCom->setText(captionText(core::ResString(QStringLiteral("Fmirl2A0494lab"))));
    lblChkEff->setText(u' ' + core::ResString(QStringLiteral("Fmirl2A1956lab")));
    btnEnregistrer->setText(core::ResString(QStringLiteral("Fmirl2A0088btn")));
    btnAbandonner->setText(core::ResString(QStringLiteral("Fmirl2A0322btn")));
}

void Fmirl2A::load()
{
    if (!core::AbregeOn) {
        lblTAbr->setEnabled(false);
        txtAbr->clear();
        txtAbr->setEnabled(false);
    }
    // The lists are filled before selectCurrent() below, which needs the entries to be there.
    lists->fill();
    showSparkling(false);
    lblVin->setText(FullWineName(db::Titre.TitLib.str(), db::Art.ArtLib.str(), db::Cru.CruLib.str()));
    lblPays->setText(db::Pays.PayLib.trimmed());
    lblTer->setText(db::Terroir.TerLib.trimmed());
    lblApp->setText(db::App.AppLib.trimmed());
    lblCou->setText(db::CatLibLang.trimmed());
    lists->selectCurrent();
    txtCru->setText(db::Cru.CruLib.trimmed());
    txtAbr->setText(db::Cru.CruLab.trimmed());
    grid->FillGrapeCombo();
    // The colour given to the grid here is read back with colourId() when the wine is saved.
    grid->setColourId(db::Categ.Cat_Id);
    // The grid's own button is not needed: btnEnregistrer checks the grapes and saves them with
    // the wine.
    grid->btnValider->hide();
}

void Fmirl2A::imgChkEff_Click()
{
    // The tick shown is the only state: load() starts it at false, each click inverts it, and
    // saving reads it through sparkling().
    showSparkling(!sparkling());
}

void Fmirl2A::btnEnregistrer_Click()
{
    // A false result stops the save before any check or write, and the window stays open.
    if (!lists->settle()) return;
    core::Handle(kName, QStringLiteral("btnEnregistrer_Click"), [this] {
        core::MsgTitle.clear();
        if (!grid->CheckGrapeTotal()) return;
        if (txtCru->text().trimmed().isEmpty()) {
            QApplication::beep();
            core::MsgTitle = core::ResString(QStringLiteral("Fmirl2A2620tit"));
            core::ShowMsg(core::ResString(QStringLiteral("Fmirl2A2632mes"),
                                          QStringLiteral("Le nom du Vin est obligatoire.")),
                          core::msg::Critical);
            txtCru->setText(db::Cru.CruLib.trimmed());
            txtCru->selectAll();
            return;
        }
        // The work is done on a copy, so db::Cru stays as it was if the name is taken or the write
        // fails. The copy also brings the wine's name and the ids of its place, which this window
        // does not let the user change.
        db::CruRow wine = db::Cru;
        wine.Tit_Id = db::Titre.Tit_Id;
        wine.Art_Id = db::Art.Art_Id;
        wine.Eff_Chk = sparkling();
        wine.CruCom = txtCom->text().trimmed();
        wine.CruLab = txtAbr->text();
        // The name is tested together with its Pay_Id, Ter_Id and App_Id. The title and the
        // article chosen here are not passed to the test.
        if (WineNameTaken(wine.CruLib.str(), wine.Pay_Id, wine.Ter_Id, wine.App_Id, 0)) {
            QApplication::beep();
            core::MsgTitle = core::ResString(QStringLiteral("Fmirl2A2620tit"));
            core::ShowMsg(core::ResString(QStringLiteral("Fmirl2A2636mes")), core::msg::Critical);
            return;
        }
        const QVector<GrapeLine> rows = grid->lines();
        const qint32 colour = grid->colourId();
        // Wine, grape lines and colour go into one guarded write. If it fails, the window stays
        // open with its entries; db::Cru takes the new row only after success.
        if (!core::HandleSave(kName, QStringLiteral("btnEnregistrer_Click"),
                              [&] { SaveNewWine(wine, rows, colour); }))
            return;
        db::Cru = wine;
        accept();
    });
}

void Fmirl2A::btnAbandonner_Click()
{
    reject();
}

// In a Qt dialog Escape and the close box lead here as well, so the flag is set for them too and
// not just for btnAbandonner. It is set before the base class closes the window, so it is ready
// when the caller resumes.
void Fmirl2A::reject()
{
    CruAbandoned = true;
    WineWindow::reject();
}

bool Fmirl2A::eventFilter(QObject *watched, QEvent *event)
{
    // The event type is tested before the cast, which is valid only for a mouse event. Returning
    // true ends the handling here; a release of another button goes on to the base class.
    if ((watched == imgChkEff || watched == lblChkEff) && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        imgChkEff_Click();
        return true;
    }
    return WineWindow::eventFilter(watched, event);
}

} // namespace wines
