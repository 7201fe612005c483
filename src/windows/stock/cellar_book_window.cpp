/*
 * Shows one wine's page of the cellar book, with its origin, label picture, grapes, notes and
 * stock movements, and prints it. The wine comes from the current records and ids in the db and
 * core globals, not from parameters, so these must be set before the window is constructed.
 * Form_Load completes them by lookups and keeps the movements in movements_, from which the table
 * is redrawn at each fitting without another database read. The label picture is likewise kept in
 * memory, once for the screen and once for paper, and printing gathers what the window holds.
 */
#include "windows/stock/cellar_book_window.h"

#include "data/core/app_paths.h"
#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/selection.h"
#include "data/core/text_helpers.h"
#include "data/core/texts.h"
#include "data/core/twips.h"
#include "data/db/classifications.h"
#include "data/db/connection.h"
#include "data/db/geography.h"
#include "data/db/label_pictures.h"
#include "data/db/language_labels.h"
#include "data/db/large_values.h"
#include "data/db/list_fillers.h"
#include "data/db/racks.h"
#include "data/db/reference_records.h"
#include "data/db/stock_records.h"
#include "data/db/titles.h"
#include "data/db/wine_classifications.h"
#include "data/stock/entry_state.h"
#include "data/stock/rack_layout_model.h"
#include "data/wines/grape_rows.h"
#include "ui/controls/pick_list_widgets.h"
#include "ui/controls/window_parts.h"
#include "ui/frame/frame.h"
#include "ui/frame/window_helpers.h"
#include "ui/labels/label_picture.h"
#include "ui/messages/error_guard.h"
#include "ui/printing/printer.h"
#include "ui/printing/printer_setup.h"
#include "ui/stock/cellar_book_print.h"
#include "windows/stock/notes_editor.h"
#include "windows/table/window_table.h"

#include <QApplication>
#include <QDate>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace stock {

namespace {

const QString kName = QStringLiteral("FmirlM");

frame::FrameSpec bookSpec()
{
    frame::FrameSpec spec;
    spec.DefaultWidth = 13860;
    spec.DefaultHeight = 9615;
    spec.DefaultPicture = QStringLiteral("Images/Lafite.jpg");
    spec.FormDblClick = true;
    // The window's own picture brings back its brown titles, the colour of the wine line.
    spec.OwnPictureTitleColour = 0x0040C0;
    spec.ChosenBlackAsOne = true;
    return spec;
}

QString res(const char *key)
{
    return core::ResString(QLatin1String(key));
}

QString shared(const char *key)
{
    return core::SharedText(QLatin1String(key));
}

// DateOrder E puts the day first, so the third of May begins 03/05; with any other value it begins
// 05/03.
QString todayText()
{
    return QDate::currentDate().toString(
        core::DateOrder == QLatin1String("E") ? QStringLiteral("dd/MM/yyyy") : QStringLiteral("MM/dd/yyyy"));
}

// The wine line: title, article, wine and vintage.
QString BookWineLine()
{
    QString title = db::Titre.TitLib.trimmed();
    // A lone point stands for no title, and likewise for no vintage below, so it must not reach
    // the line.
    if (title == QLatin1String(".")) title.clear();
    db::ArtFindId(db::Art);
    const QString article = db::Art.ArtLib.trimmed();
    QString line = title;
    // Each part brings its own space after it. Title "Domaine", article "des", wine "Pins" and
    // vintage 2005 give "Domaine des " then "Pins " then " 2005", so two spaces stand before the
    // year.
    if (!article.isEmpty())
        line = title.isEmpty() ? article + u' ' : title + u' ' + article + u' ';
    else if (!title.isEmpty())
        line += u' ';
    line += db::Cru.CruLib.trimmed() + u' ';
    if (db::Mill.MilLib.trimmed() != QLatin1String(".")) line += u' ' + db::Mill.MilLib.str().left(4);
    return line;
}

} // namespace

// The order matters. The notes editor is handed controls that buildControls has to create first.
// setTips comes after Form_Load because it chooses a balloon by the caption Save bears by then.
// The column widths are computed after frame->load, from the window's width at that point. loaded_
// is set last, so that sizings during the construction do not redraw the table.
FmirlM::FmirlM(QWidget *parent) : QDialog(parent)
{
    setObjectName(kName);
    frame = new frame::Frame(this, bookSpec());
    buildControls();
    notes_ = new NotesEditor(frame, txtNotes, btnEnregistrer, btnFermer, kName, "3190tip");
    connect(btnFermer, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnImprimante, &QPushButton::clicked, this, [this] {
        core::Handle(kName, QStringLiteral("btnImprimante_Click"),
                     [this] { frame::ShowPrinterDialog(this); });
    });
    connect(btnImprimer, &QPushButton::clicked, this, [this] { btnImprimer_Click(); });
    connect(btnPlMir, &QPushButton::clicked, this, [this] { btnPlMir_Click(); });
    imgEtiq->installEventFilter(this);
    frame->setTitleLists({lblAco, lblCep, lstCep, lblCom, lblRng, lblFormName});
    // imgEtiq is not in this list because eventFilter deals with its clicks, and passes on only
    // the right button.
    frame->forwardMouseFrom({lblAco, lblAppCou, lblCla, lblCom, lblFormName, lblNotes, lblPays, lblRng,
                             lblSolde, lblTCla, lblTer, lblTitre, lblTPays, lblTTer});
    Form_Load();
    frame->load();
    setTips();
    ImpLV1Ent();
    BookFillMvtView();
    loaded_ = true;
}

FmirlM::~FmirlM() = default;

void FmirlM::buildControls()
{
    resize(core::pxSize(13860, 9165));
    const auto label = [this](const char *name) { return plainLabel(this, name); };
    lblTitre = label("lblTitre");
    QFont big = lblTitre->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.6);
    lblTitre->setFont(big);
    lblTitre->setStyleSheet(QStringLiteral("color: red"));
    lblCru = label("lblCru");
    QFont bold = lblCru->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.3);
    lblCru->setFont(bold);
    lblCru->setStyleSheet(QStringLiteral("color: rgb(192, 64, 0)"));
    lblAppCou = label("lblAppCou");
    lblAppCou->setFont(bold);
    lblTTer = label("lblTTer");
    lblTer = label("lblTer");
    lblTPays = label("lblTPays");
    lblPays = label("lblPays");
    lblTCla = label("lblTCla");
    lblCla = label("lblCla");
    lblSolde = label("lblSolde");
    lblCom = label("lblCom");
    lblRng = label("lblRng");
    lblAco = label("lblAco");
    lblCep = label("lblCep");
    lstCep = new QListWidget(this);
    lstCep->setObjectName(QStringLiteral("lstCep"));
    // The grape lines are padded with spaces to a set length, so the percentages line up only in a
    // fixed-width font.
    QFont fixed(QStringLiteral("Courier New"));
    fixed.setStyleHint(QFont::TypeWriter);
    lstCep->setFont(fixed);
    lvwMvt = new QTreeWidget(this);
    lvwMvt->setObjectName(QStringLiteral("lvwMvt"));
    lvwMvt->setRootIsDecorated(false);
    lvwMvt->setColumnCount(10);
    // The ten columns share the window's width as set; none takes what is left.
    lvwMvt->header()->setStretchLastSection(false);
    // A heading longer than its column at the window's size ends in "...", as list headings do.
    frame::ElideHeadings(lvwMvt->header());
    imgEtiq = label("imgEtiq");
    imgEtiq->setAlignment(Qt::AlignCenter);
    imgEtiq->setMinimumSize(core::pxSize(2800, 2400));
    lblNotes = label("lblNotes");
    txtNotes = new QPlainTextEdit(this);
    txtNotes->setObjectName(QStringLiteral("txtNotes"));
    // Tab moves on to the buttons instead of typing a tab into the notes.
    txtNotes->setTabChangesFocus(true);
    // The buttons in the order they stand, which Tab takes.
    btnPlMir = plainButton(this, "btnPlMir");
    btnImprimante = plainButton(this, "btnImprimante");
    btnImprimer = plainButton(this, "btnImprimer");
    btnEnregistrer = plainButton(this, "btnEnregistrer");
    btnFermer = plainButton(this, "btnFermer");
    // This list is never shown. It holds the names of the racks where the wine lies, for the rack
    // plan button and for the printed sheet.
    lstRng = new QListWidget(this);
    lstRng->setObjectName(QStringLiteral("lstRng"));
    lstRng->hide();
    lblFormName = label("lblFormName");

    auto *places = new QGridLayout;
    const std::pair<QLabel *, QLabel *> rows[] = {{lblTTer, lblTer}, {lblTPays, lblPays}, {lblTCla, lblCla}};
    int row = 0;
    for (const auto &[caption, value] : rows) {
        places->addWidget(caption, row, 0, Qt::AlignRight);
        places->addWidget(value, row++, 1);
    }
    places->setColumnStretch(1, 1);
    auto *heading = new QVBoxLayout;
    heading->addWidget(lblTitre);
    heading->addWidget(lblCru);
    heading->addWidget(lblAppCou);
    heading->addLayout(places);
    heading->addWidget(lblSolde);
    heading->addWidget(lblCom);
    heading->addWidget(lblRng);
    heading->addWidget(lblAco);
    auto *grapes = new QVBoxLayout;
    grapes->addWidget(lblCep);
    grapes->addWidget(lstCep, 1);
    auto *top = new QHBoxLayout;
    top->addWidget(imgEtiq);
    top->addLayout(heading, 3);
    top->addLayout(grapes, 1);
    auto *notes = new QVBoxLayout;
    notes->addWidget(lblNotes);
    notes->addWidget(txtNotes, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(lblFormName);
    buttons->addStretch();
    for (QPushButton *b : {btnPlMir, btnImprimante, btnImprimer, btnEnregistrer, btnFermer}) {
        b->setMinimumWidth(core::px(1700));
        buttons->addWidget(b);
    }
    auto *all = new QVBoxLayout(this);
    all->setContentsMargins(core::px(120), core::px(60), core::px(120), core::px(90));
    all->addLayout(top);
    // When the window grows, the movements get two parts of the extra height and the notes one.
    all->addWidget(lvwMvt, 2);
    all->addLayout(notes, 1);
    all->addLayout(buttons);
}

// Save and Close get no caption here, yet the loop below measures them too. Form_Load therefore
// runs this after notes_->load, since the notes editor is the one that was given both buttons.
void FmirlM::setTexts()
{
    lblTitre->setText(res("FmirlM0542tit"));
    lblTTer->setText(shared("MMirl20786tit") + QStringLiteral(" :"));
    lblTPays->setText(shared("MMirl21992tit") + QStringLiteral(" :"));
    lblTCla->setText(shared("MMirl20788tit") + QStringLiteral(" :"));
    lblCep->setText(res("FmirlM2598lab"));
    lblNotes->setText(res("FmirlM0408lab"));
    btnImprimer->setText(res("FmirlM0544btn"));
    btnImprimante->setText(res("FmirlM0496btn"));
    btnPlMir->setText(res("FmirlM1314btn"));
    // Each caption whole, whatever its language.
    for (QPushButton *b : {btnPlMir, btnImprimante, btnImprimer, btnEnregistrer, btnFermer})
        b->setMinimumWidth(std::max(core::px(1700), b->sizeHint().width() + core::px(300)));
}

void FmirlM::setTips()
{
    // With the balloons switched off nothing is set at all, so switching them on shows only in a
    // window opened afterwards.
    if (!core::InfoBullesOn) return;
    imgEtiq->setToolTip(res("FmirlM1068tip"));
    frame->setTip(btnFermer, shared("MMirl20906tip"), res("FmirlM0860ttt"));
    frame->setTip(btnImprimante, res("FmirlM1060tip"), res("FmirlM3180ttt"));
    frame->setTip(btnImprimer, res("FmirlM1058tip"), res("FmirlM3182ttt"));
    frame->setTip(btnPlMir, res("FmirlM1596tip"), res("FmirlM3184ttt"));
    // The Save button of notes already written updates them, and its balloon says so.
    const bool update = btnEnregistrer->text() == res("FmirlM0330btn");
    frame->setTip(btnEnregistrer, res("FmirlM0914tip"), res(update ? "FmirlM3188ttt" : "FmirlM3176ttt"));
    frame->setTip(txtNotes, res("FmirlM1014tip"), res("FmirlM3186ttt"));
}

void FmirlM::Form_Load()
{
    core::Handle(kName, QStringLiteral("Form_Load"), [this] {
        // Clears the picture work file left from before; remove simply returns false when there is
        // none.
        QFile::remove(core::GetTempDir() + QStringLiteral("pic.tmp"));
        core::FormCode = QStringLiteral("M");
        core::HelpCtx = 1100;
        setWindowTitle(core::AppTitle + QStringLiteral(" '") + db::DbName.toLower() + QStringLiteral("'   ") +
                       db::Client.Prénom.trimmed() + u' ' + db::Client.Nom.trimmed() + QStringLiteral("   ") +
                       db::CliDevise.DevCod.str());
        notes_->load(BookHeading());
        setTexts();
        btnPlMir->setEnabled(core::PlanOn);
        // Only the rights ALL and ECR may write notes; for any other value the text can be read
        // and selected but not changed.
        txtNotes->setReadOnly(db::UserRights != QLatin1String("ALL") &&
                              db::UserRights != QLatin1String("ECR"));
        lblCru->setText(BookWineLine());
        lblAppCou->setText(db::App.AppLib.trimmed() + QString(4, u' ') + db::CatLibLang.trimmed());
        // The origin is climbed step by step: the appellation gives the region's id, and the
        // region found gives the country's. Each lookup needs the row the one before it filled, so
        // these steps cannot change places.
        db::Terroir.Ter_Id = db::App.Ter_Id;
        db::TerroirFindId(db::Terroir);
        lblTer->setText(db::Terroir.TerLib.trimmed());
        // CurTer, and CurPay below, are also part of the key under which BookLoadLabel looks for
        // the label, so they must be set before it runs.
        core::CurTer = db::Terroir.Ter_Id;
        db::Pays.Pay_Id = db::Terroir.Pay_Id;
        db::PaysFindId(db::Pays);
        lblPays->setText(db::Pays.PayLib.trimmed());
        core::CurPay = db::Pays.Pay_Id;
        // The row is emptied before its six key fields are set, so that nothing of the wine looked
        // at before, above all its Cla_Id, survives a search that finds no row.
        db::ClaVin = db::ClaVinRow{};
        db::ClaVin.Pay_Id = db::Solde.Pay_Id;
        db::ClaVin.Ter_Id = db::Solde.Ter_Id;
        db::ClaVin.Cat_Id = db::Solde.Cat_Id;
        db::ClaVin.App_Id = db::Solde.App_Id;
        db::ClaVin.Cru_Id = db::Solde.Cru_Id;
        db::ClaVin.Mil_Id = db::Solde.Mil_Id;
        db::ClaVinFindWine(db::ClaVin);
        // Reset for the same reason: with Cla_Id 0 the lookup is skipped, and the empty row then
        // leaves the classification blank instead of showing the last one read.
        db::Classement = db::ClassementRow{};
        db::Classement.Cla_Id = db::ClaVin.Cla_Id;
        if (db::ClaVin.Cla_Id != 0) db::ClassementFindId(db::Classement);
        core::CurCla = db::ClaVin.Cla_Id;
        const QString classification = db::Classement.ClaLib.trimmed();
        lblCla->setText(classification == QLatin1String(".") ? QString() : classification);
        // Zero in CurSol means that there is no stock line to follow, and it is kept as it is. The
        // movements and the racks below are then left empty.
        if (core::CurSol != 0) core::CurSol = db::Solde.Sol_Id;
        lblSolde->setText(res("FmirlM0074lab") + QStringLiteral(" : ") + QString::number(db::Solde.QtéCnt) +
                          u' ' + BookContainerWord(db::CntLibLang, db::Solde.QtéCnt) + u' ' +
                          res("FmirlM0724lab") + u' ' + todayText());
        lblCom->setText(u' ' + res("FmirlM0494lab") + QStringLiteral(" : ") + db::Cru.CruCom.str());
        lblRng->setText(u' ' + shared("MMirl21388tit") + QStringLiteral(" : ") + db::Solde.Empl.trimmed());
        lblAco->setText(BookDrinkingLine(
            {res("FmirlM0404lab"), res("FmirlM0406lab"), res("FmirlM0280lab"), res("FmirlM2198lab")},
            db::Solde.Apres, db::Solde.Avant, db::Solde.MntOri, db::Solde.QtéCnd));
        lstCep->clear();
        // Each item is the label cut or padded to 28 characters, a tab, then the percentage:
        // "Merlot" gets 22 spaces before the tab. btnImprimer_Click splits the item at that tab,
        // so the two must change together.
        for (const wines::GrapeLine &g : wines::StoredGrapeRows(db::Cru.Cru_Id, db::Categ.Cat_Id))
            lstCep->addItem(core::LeftWhole(g.label.trimmed(), 28).leftJustified(28, u' ') + u'\t' +
                            g.percent + u'%');
        movements_ = core::CurSol != 0 ? BookFillMvtPrices() : QVector<BookMovement>{};
        lstRng->clear();
        if (core::CurSol != 0) db_widgets::fillList(lstRng, db::FillRngOfSol());
        // The rack plan needs both PlanOn, tested above, and at least one rack. This only ever
        // disables the button, so it cannot undo the first test.
        if (lstRng->count() == 0) btnPlMir->setEnabled(false);
        BookLoadLabel();
    });
}

void FmirlM::ImpLV1Ent()
{
    // The mode changes the sixth, seventh and tenth headings; the other columns keep theirs.
    const bool other = core::PuvPuaMode == 1;
    lvwMvt->setHeaderLabels({res("FmirlM0550tit"), res("FmirlM0057tit"), res("FmirlM0153tit"),
                             shared("MMirl20184tit"), res("FmirlM0490tit"),
                             res(other ? "FmirlM3036tit" : "FmirlM3034tit"),
                             res(other ? "FmirlM3040tit" : "FmirlM3038tit"), res("FmirlM0074tit"),
                             res("FmirlM0726tit"), res(other ? "FmirlM3044tit" : "FmirlM3042tit")});
    // A tenth of the window's inner width less its margins, in whole twips.
    const double w = std::round((core::twips(width()) - 510) / 10.0);
    // The factors add up to 10, so the columns together fill the width less the margins. At 13860
    // twips w is (13860 - 510) / 10 = 1335: the first column gets 1335, the second 1068, and all
    // ten about 13350. A factor raised in one column has to be taken from another.
    const double widths[] = {1, 0.8, 0.8, 0.7, 1.3, 0.7, 1.3, 0.8, 1.3, 1.3};
    for (int c = 0; c < 10; ++c) {
        lvwMvt->setColumnWidth(c, core::px(int(std::lround(w * widths[c]))));
        lvwMvt->headerItem()->setTextAlignment(c, c == 0 ? Qt::AlignLeft : Qt::AlignRight);
    }
}

void FmirlM::BookFillMvtView()
{
    lvwMvt->clear();
    // The stock:: prefix is needed: without it the name would find this method, which takes no
    // arguments. The function builds the texts from movements_, and each row must bring ten cells
    // for the loop below.
    const QVector<BookViewRow> rows = stock::BookFillMvtView(movements_, db::Solde.PrixUn, db::Solde.PrixUV,
                                                             db::CliDevise.Decim, res("FmirlM0482lab"));
    for (const BookViewRow &row : rows) {
        auto *item = new QTreeWidgetItem(lvwMvt);
        for (int c = 0; c < 10; ++c) {
            item->setText(c, row.cells[c]);
            item->setTextAlignment(c, c == 0 ? Qt::AlignLeft : Qt::AlignRight);
        }
    }
}

void FmirlM::BookLoadLabel()
{
    // A country id of 0 means that no current wine is set, and the whole key is then taken from
    // the stock line. All six ids are replaced together, so the key never mixes two wines.
    if (core::CurPay == 0) {
        core::CurPay = db::Solde.Pay_Id;
        core::CurTer = db::Solde.Ter_Id;
        core::CurCat = db::Solde.Cat_Id;
        core::CurApp = db::Solde.App_Id;
        core::CurCru = db::Solde.Cru_Id;
        core::CurMil = db::Solde.Mil_Id;
    }
    // This is a reference, so the search fills the global record itself. The row is emptied first,
    // so that Eti_Id does not keep the previous label's id when nothing is found.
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
    // A picture that cannot be read (a file gone, not a picture) shows nothing. It is read
    // once, for the frame on the screen and for its place on the printed sheet, which has
    // many more pixels: the sheet prints the picture the window shows, while the work file
    // holds whatever label was read last anywhere in the program.
    const QSize area = imgEtiq->contentsRect().size();
    const QSize printed = BookPicturePixels();
    // expandedTo takes the larger width and the larger height: a 300 by 200 frame and a 1200 by
    // 900 print give 1200 by 900. One reading is thus large enough for both uses. A blank path
    // gives a null image, the same as a file that cannot be read.
    const QImage picture =
        db::PicPath.trimmed().isEmpty()
            ? QImage()
            : labels::ReadLabelPictureFile(db::PicPath.trimmed(), area.expandedTo(printed));
    labelShown_ = !picture.isNull();
    labelPicture_ = picture;
    fitLabelPicture();
    // The printed copy is fitted here once, as its size does not depend on the window; the copy on
    // the screen is fitted again whenever its frame changes.
    printedLabel_ = labels::FitToFrame(picture, printed);
}

// The fitting starts from labelPicture_ as it was read, not from the pixmap shown, so shrinking
// the window and enlarging it again does not blur the picture.
void FmirlM::fitLabelPicture()
{
    // The frame's size is its layout's, which the window's first showing and each of its
    // sizings set after the picture was read: the picture is fitted to it again then.
    imgEtiq->setPixmap(QPixmap::fromImage(labels::FitToFrame(labelPicture_, imgEtiq->contentsRect().size())));
}

void FmirlM::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // Each sizing of the window fits the movement list's columns to it again.
    if (!loaded_ || (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    // The headings and widths are set again from the new width, then the rows are rebuilt from
    // movements_. While the window is minimized, maximized or full screen the columns keep the
    // widths they had.
    core::Handle(kName, QStringLiteral("Form_Resize"), [this] {
        ImpLV1Ent();
        BookFillMvtView();
    });
}

bool FmirlM::eventFilter(QObject *watched, QEvent *event)
{
    // No return here: the label still needs its own handling of the resize.
    if (watched == imgEtiq && event->type() == QEvent::Resize) fitLabelPicture();
    if (watched == imgEtiq && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent *>(event)->button() == Qt::RightButton) {
        // The background menu, at the pointer as over the labels.
        const auto *press = static_cast<QMouseEvent *>(event);
        // The press is given in the label's coordinates, while the frame's menu works in the
        // window's and in twips, hence the mapping and then the conversion.
        const QPoint at = imgEtiq->mapTo(this, press->position().toPoint());
        frame->Im1_MouseDown(Qt::RightButton, press->modifiers(), core::twips(at.x()), core::twips(at.y()));
        return true;
    }
    if (watched == imgEtiq && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() != Qt::RightButton) {
        // Releasing a button other than the right one reads the label again. Qt sends press and
        // release before a double-click, so this has already run once when the branch below is
        // reached.
        core::Handle(kName, QStringLiteral("imgEtiq_Click"), [this] { BookLoadLabel(); });
    } else if (watched == imgEtiq && event->type() == QEvent::MouseButtonDblClick) {
        core::Handle(kName, QStringLiteral("imgEtiq_DblClick"), [] {
            db::CurEti = 0;
            mainwin::showWindow(QStringLiteral("FmirlN"));
            // FormCode names the window at work, and windows store their own letter there as they
            // open, so this one puts its M back after showing another.
            core::FormCode = QStringLiteral("M");
        });
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Goes through the wine's racks one after the other and shows the plan of each that holds some of
// its cells. The lookups take their input from globals, so the rack, the file path and the stock
// line are all set again on each turn.
void FmirlM::btnPlMir_Click()
{
    core::Handle(kName, QStringLiteral("btnPlMir_Click"), [this] {
        for (int i = 0; i < lstRng->count(); ++i) {
            db::Rng.Nom = lstRng->item(i)->text();
            const QString layoutPath = db::rngTmpPath();
            db::RngTmpPath = layoutPath;
            db::RngFindNom(db::Rng, true);
            db::Solde.Sol_Id = core::CurSol;
            // Without this the cells of the previous rack would be added to those of the next. It
            // also lets the test below skip a rack for which no cell is found.
            RngCells.clear();
            for (const db::PickItem &cell : db::FillRDtOfSolRng().items)
                RngCells.append(cell.label);
            if (!RngCells.isEmpty()) {
                // The layout file decides which window draws the rack: models 2, 3 and 4 open
                // FmirlZ11, any other opens FmirlZ1.
                const qint16 model = RackLayoutModel(layoutPath);
                mainwin::showWindow(model >= 2 && model <= 4 ? QStringLiteral("FmirlZ11")
                                                             : QStringLiteral("FmirlZ1"));
            }
            core::FormCode = QStringLiteral("M");
        }
    });
}

void FmirlM::btnImprimer_Click()
{
    core::Handle(kName, QStringLiteral("btnImprimer_Click"), [this] {
        QApplication::setOverrideCursor(Qt::BusyCursor);
        // The guard gives the cursor back however the block is left, also when an error cuts the
        // printing short; otherwise the busy cursor would stay over the whole program.
        const auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
        CellarBookPrint print;
        print.picture = labelShown_ ? printedLabel_ : QImage();
        // The notes are taken from the box, so text typed but not yet saved is printed as well.
        print.notes = txtNotes->toPlainText();
        for (int i = 0; i < lstCep->count(); ++i) {
            const QStringList parts = lstCep->item(i)->text().split(u'\t');
            // value() returns an empty string when a part is absent, so an item without a tab
            // prints with no percentage instead of reading past the list's end.
            print.grapes.append({parts.value(0), parts.value(1)});
        }
        for (int i = 0; i < lstRng->count(); ++i)
            print.racks.append(lstRng->item(i)->text());
        print.movements = movements_;
        PrintCellarBook(frame::Printer::current(), print);
    });
}

} // namespace stock
