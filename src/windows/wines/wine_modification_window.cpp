/*
 * Builds the dialog on the shared parts of WineWindow, fills it from the program-wide records and
 * copies the edited wine back to db::Cru once the save has succeeded. The constructor makes the
 * fields, lays them out and then runs load(). lblCou carries the name of the current colour even
 * while it is hidden: FillColourOptions sets it, imgOptCou_Click changes it, and the grape grid is
 * loaded from it. The selected option and the sparkling mark have no flags of their own, since the
 * picture shown is the state.
 */
#include "windows/wines/wine_modification_window.h"

#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/texts.h"
#include "data/core/twips.h"
#include "data/db/connection.h"
#include "data/db/language_labels.h"
#include "data/db/reference_records.h"
#include "data/db/table_state.h"
#include "data/wines/wine_save.h"
#include "ui/controls/box_pictures.h"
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
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

namespace wines {

namespace {

const QString kName = QStringLiteral("Fmirl2B");

} // namespace

// The order matters: makeWineFields creates the two lists that ArticleTitleLists is given,
// finishLayout puts the sparkling check below the rows that addField has filled, and load() needs
// all the controls to exist.
Fmirl2B::Fmirl2B(QWidget *parent) : WineWindow(kName, 1016, GrapeWindow::Modification, "lblCep", parent)
{
    startLoad(QStringLiteral("2B"), 1610);
    lblCep = gridCaption;
    makeWineFields({{{&lblTit, "lblTit"},
                     {&lblArt, "lblArt"},
                     {&lblCru, "lblCru"},
                     {&lblAbr, "lblAbr"},
                     {&lblCom, "lblCom"}}});
    lists = new ArticleTitleLists(kName, cmbTit, cmbArt, true, this);

    // These two labels stay hidden and out of the layout. They hold the pictures that the options
    // copy and that showsPicture compares with to tell which option is selected.
    imgTOpt = makeLabel("imgTOpt");
    imgTOpt->setPixmap(OptionOnPic());
    imgTOpt->hide();
    imgFOpt = makeLabel("imgFOpt");
    imgFOpt->setPixmap(OptionOffPic());
    imgFOpt->hide();
    // The options stand where the colour's label stands: one or the other shows.
    auto *options = new QHBoxLayout;
    for (int i = 0; i < kColours; ++i) {
        const QByteArray n = QByteArray::number(i + 1);
        imgOptCou[i] = makeLabel(("imgOptCou" + n).constData());
        imgOptCou[i]->setFixedSize(16, 16);
        lblOptCou[i] = makeLabel(("lblOptCou" + n).constData());
        for (QLabel *l : {imgOptCou[i], lblOptCou[i]}) {
            keepPlace(l);
            l->installEventFilter(this);
            options->addWidget(l);
        }
        options->addSpacing(8);
    }
    options->addStretch(1);
    fields->addLayout(options, 3, 1, 1, 3);

    // The order of the calls sets the rows: title in row 4, article 5, name 6, abbreviation 7 and
    // comment 8. The abbreviation spans one column instead of three, as it is short.
    addField(lblTit, cmbTit);
    addField(lblArt, cmbArt);
    addField(lblCru, txtCru);
    addField(lblAbr, txtAbr, 1);
    addField(lblCom, txtCom);
    frame::MakeKeyboardItem(imgChkEff, lblChkEff);
    QList<QWidget *> colours;
    for (int i = 0; i < kColours; ++i) {
        frame::MakeKeyboardItem(imgOptCou[i], lblOptCou[i]);
        colours << imgOptCou[i];
    }
    finishLayout(colours);

    for (QLabel *l : {imgChkEff, lblChkEff})
        l->installEventFilter(this);
    connect(btnEnregistrer, &QPushButton::clicked, this, [this] { btnEnregistrer_Click(); });
    connect(btnAbandonner, &QPushButton::clicked, this, &QDialog::reject);

    core::Handle(kName, QStringLiteral("Form_Load"), [this] { load(); });

    QList<QWidget *> titled = {lblTPays, lblTTer, lblTApp, lblTCou, lblCep,    lblTit,     cmbTit,
                               lblArt,   lblCru,  lblAbr,  lblCom,  lblChkEff, lblFormName};
    QList<QWidget *> forwarding = {lblAbr, lblApp,      lblArt,   lblCep,  lblCom,  lblCou,
                                   lblCru, lblFormName, lblPays,  lblTApp, lblTCou, lblTer,
                                   lblTit, lblTitre,    lblTPays, lblTTer, lblVin};
    for (int i = 0; i < GrapeGrid::kRows; ++i) {
        titled << grid->lblPCent[i] << grid->lblPC[i];
        forwarding << grid->lblCID[i] << grid->lblPC[i] << grid->lblPCent[i];
    }
    frame->setTitleLists(titled, titled + QList<QWidget *>{lblPays, lblTer, lblApp, lblCou});
    frame->forwardMouseFrom(forwarding);
    frame->load();
    setWineTips("0148ttt");
}

void Fmirl2B::setTexts()
{
    lblTitre->setText(core::ResString(QStringLiteral("Fmirl2B2622lab")));
    setPlaceCaptions();
    lblTit->setText(captionText(core::SharedText(QStringLiteral("MMirl20062tit"))));
    lblArt->setText(captionText(core::SharedText(QStringLiteral("MMirl20066tit"))));
    lblCep->setText(captionText(core::ResString(QStringLiteral("Fmirl2B2598lab"))));
    lblCru->setText(captionText(core::ResString(QStringLiteral("Fmirl2B0148lab"))));
    lblAbr->setText(captionText(core::ResString(QStringLiteral("Fmirl2B0678lab"))));
    lblCom->setText(captionText(core::ResString(QStringLiteral("Fmirl2B0494lab"))));
    lblChkEff->setText(u' ' + core::ResString(QStringLiteral("Fmirl2B1956lab")));
    btnEnregistrer->setText(core::ResString(QStringLiteral("Fmirl2B0088btn")));
    btnAbandonner->setText(core::ResString(QStringLiteral("Fmirl2B0322btn")));
}

// The window is first put in a neutral state, then the wine's values are laid over it.
// FillColourOptions must run before LoadGrapeGrid, which takes its colour from lblCou.
void Fmirl2B::load()
{
    setWindowTitle(wineCaption(core::ResString(QStringLiteral("Fmirl2B2620tit")), true));
    setTexts();
    // Option 1 starts selected because FillColourOptions puts the first colour's name in lblCou.
    // The two must agree, or the grid would show another colour than the one marked.
    imgOptCou[0]->setPixmap(imgTOpt->pixmap());
    for (int i = 1; i < kColours; ++i)
        imgOptCou[i]->setPixmap(imgFOpt->pixmap());
    showSparkling(false);
    grid->ClearGrapeGrid();
    if (!core::AbregeOn) {
        lblAbr->setEnabled(false);
        txtAbr->setEnabled(false);
    }
    lists->fill();
    lblVin->setText(FullWineName(db::Titre.TitLib.str(), db::Art.ArtLib.str(), db::Cru.CruLib.str()));
    lblPays->setText(db::Pays.PayLib.trimmed());
    lblTer->setText(db::Terroir.TerLib.trimmed());
    lblApp->setText(db::App.AppLib.trimmed());
    lists->selectCurrent();
    txtCom->setText(db::Cru.CruCom.trimmed());
    txtAbr->setText(db::Cru.CruLab.trimmed());
    // An abbreviation that the wine already has stays editable even while AbregeOn is false: with
    // CruLab "ABC" the box is enabled again, with a blank CruLab it remains disabled.
    if (!txtAbr->text().isEmpty()) {
        lblAbr->setEnabled(true);
        txtAbr->setEnabled(true);
    }
    showSparkling(db::Cru.Eff_Chk);
    FillColourOptions();
    grid->btnValider->hide();
    grid->LoadGrapeGrid(lblCou->text());
    txtCru->setText(db::Cru.CruLib.trimmed());
    txtCru->selectAll();
}

// ---- colours ------------------------------------------------------------------------------------

void Fmirl2B::showOption(int index, bool shown)
{
    imgOptCou[index]->setVisible(shown);
    lblOptCou[index]->setVisible(shown);
}

// The label column depends on the language, and a column name cannot be a bound parameter, so it
// is put into the query's text while the wine's id is bound. DISTINCT reduces several stock lines
// of one colour to one row, and the order by Cat_Id decides the option numbers: with ids 2 and 5,
// option 1 is colour 2.
void Fmirl2B::FillColourOptions()
{
    core::ErrTable = QStringLiteral("Categ, Cru, Solde");
    // Every colour of the wine's stock lines, whatever the owner and the quantity.
    const db::QueryRows rows = db::select(
        QStringLiteral(
            "SELECT DISTINCT Categ.Cat_Id, Categ.CatLib, Categ.%1 AS LibCat FROM Solde "
            "INNER JOIN Categ ON Categ.Cat_Id = Solde.Cat_Id "
            "INNER JOIN Cru ON Cru.Cru_Id = Solde.Cru_Id WHERE Cru.Cru_Id = ? ORDER BY Categ.Cat_Id")
            .arg(db::langColumn(QStringLiteral("CatLib"))),
        {db::Cru.Cru_Id});
    QStringList labels;
    for (int r = 0; r < rows.count(); ++r) {
        QString label = rows.value(r, QStringLiteral("LibCat")).toString().trimmed();
        // A colour with no label in the current language falls back on CatLib.
        if (label.isEmpty()) label = rows.value(r, QStringLiteral("CatLib")).toString().trimmed();
        db::UnescapeApos(label);
        labels.append(label);
    }
    // Options appear for two or three colours only. A single colour shows in lblCou; with none, or
    // with four or more, lblCou is shown empty.
    const bool options = labels.size() >= 2 && labels.size() <= kColours;
    lblCou->setVisible(!options);
    for (int i = 0; i < kColours; ++i) {
        showOption(i, options && i < labels.size());
        // The leading blank is for display only; imgOptCou_Click trims it before the name goes
        // into lblCou.
        if (options && i < labels.size()) lblOptCou[i]->setText(u' ' + labels.at(i));
    }
    // The first name is set even when the options hide the label, because load() passes it to the
    // grid: for "Red" and "White", lblCou holds "Red".
    lblCou->setText(labels.size() >= 1 && labels.size() <= kColours ? labels.first() : QString());
}

void Fmirl2B::imgOptCou_Click(int option)
{
    const int index = option - 1;
    // Numbers outside 1 to 3 are ignored, and so is the option already selected, so its grape mix
    // is not loaded again.
    if (index < 0 || index >= kColours || showsPicture(imgOptCou[index], imgTOpt)) return;
    core::Handle(kName, QStringLiteral("imgOptCou_Click"), [this, index] {
        for (int i = 0; i < kColours; ++i)
            imgOptCou[i]->setPixmap(i == index ? imgTOpt->pixmap() : imgFOpt->pixmap());
        lblCou->setText(lblOptCou[index]->text().trimmed());
        grid->LoadGrapeGrid(lblCou->text());
    });
}

// ---- save ---------------------------------------------------------------------------------------

void Fmirl2B::btnEnregistrer_Click()
{
    // A click on the button does not move the focus, so a list may still be in the middle of
    // typing. When settle() returns false, the window stays open and nothing is written.
    if (!lists->settle()) return;
    core::Handle(kName, QStringLiteral("btnEnregistrer_Click"), [this] {
        core::MsgTitle.clear();
        if (!grid->CheckGrapeTotal()) return;
        const QString name = txtCru->text().trimmed();
        // The name as it will be stored, cut to the width of the column.
        const decltype(db::CruRow::CruLib) stored(name);
        // The test for a name in use takes the cut name, because two long names that differ only
        // past the column's width would be stored alike.
        if (name.isEmpty() ||
            WineNameTaken(stored.str(), db::Cru.Pay_Id, db::Cru.Ter_Id, db::Cru.App_Id, db::Cru.Cru_Id)) {
            QApplication::beep();
            core::MsgTitle = core::ResString(QStringLiteral("Fmirl2B2620tit"));
            if (name.isEmpty()) {
                core::ShowMsg(core::ResString(QStringLiteral("Fmirl2B2632mes"),
                                              QStringLiteral("Le nom du Vin est obligatoire.")),
                              core::msg::Critical);
                // An empty name is replaced by the wine's current one. A name in use is left as
                // typed, so that it can be corrected.
                txtCru->setText(db::Cru.CruLib.trimmed());
                txtCru->selectAll();
            } else {
                core::ShowMsg(core::ResString(QStringLiteral("Fmirl2B2636mes")), core::msg::Critical);
            }
            return;
        }
        // The changes go into a copy, which brings along the ids of the wine, its country, region
        // and appellation. db::Cru must not change before the save has succeeded.
        db::CruRow wine = db::Cru;
        wine.Tit_Id = db::Titre.Tit_Id;
        wine.Art_Id = db::Art.Art_Id;
        wine.Eff_Chk = sparkling();
        wine.CruLib = name;
        wine.CruLab = txtAbr->text().trimmed();
        wine.CruCom = txtCom->text().trimmed();
        QVector<GrapeLine> rows = grid->lines();
        const QVector<qint32> kept = grid->hiddenRowIds();
        const qint32 colour = grid->colourId();
        if (!core::HandleSave(kName, QStringLiteral("btnEnregistrer_Click"),
                              [&] { SaveWine(wine, rows, kept, colour); }))
            return;
        // Reached only after a successful save. After a failure the window stays open with the
        // user's input, and db::Cru is as it was before.
        grid->setRowIds(rows);
        db::Cru = wine;
        accept();
    });
}

// The colour options act on the release of the left button, the sparkling check on the press.
// Returning true ends the event here; what is not handled goes on to the base class.
bool Fmirl2B::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease)
        return WineWindow::eventFilter(watched, event);
    auto *mouse = static_cast<QMouseEvent *>(event);
    for (int i = 0; i < kColours; ++i) {
        if ((watched == imgOptCou[i] || watched == lblOptCou[i]) && type == QEvent::MouseButtonRelease &&
            mouse->button() == Qt::LeftButton) {
            imgOptCou_Click(i + 1);
            return true;
        }
    }
    if ((watched == imgChkEff || watched == lblChkEff) && type == QEvent::MouseButtonPress) {
        // The picture opens the background menu on the right button, the label on any
        // button but the left one; any other press toggles the check.
        const bool menu =
            watched == imgChkEff ? mouse->button() == Qt::RightButton : mouse->button() != Qt::LeftButton;
        if (menu) {
            // The event's position is relative to the label under the mouse, so it is mapped to
            // the window before it is converted to twips for the frame.
            const QPoint at = static_cast<QWidget *>(watched)->mapTo(this, mouse->position().toPoint());
            frame->Im1_MouseDown(mouse->button(), mouse->modifiers(), double(core::twips(at.x())),
                                 double(core::twips(at.y())));
        } else {
            showSparkling(!sparkling());
        }
        return true;
    }
    return WineWindow::eventFilter(watched, event);
}

} // namespace wines
