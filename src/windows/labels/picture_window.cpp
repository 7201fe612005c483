/*
 * Shows the label picture of a wine and lets the user browse for another, save it, delete it or
 * search the web, while the subclass says which wine is in hand. ShowWinePicture looks the wine up
 * and sets etiId_ and EtiImgPath; Browse puts a chosen file in EtiImgPath, Save stores that path,
 * and Delete works from etiId_. A subclass fills imgCrit, calls buildWindow, sets `frame`, and
 * calls loadPictureBlock before the first look-up, because loading the block disables the buttons
 * that the look-up enables. The wine block and the look-up pass their results through the
 * program-wide db records, so the order of reads matters.
 */
#include "windows/labels/picture_window.h"

#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/messages.h"
#include "data/core/texts.h"
#include "data/db/colours.h"
#include "data/db/connection.h"
#include "data/db/geography.h"
#include "data/db/label_pictures.h"
#include "data/db/language_labels.h"
#include "data/db/large_values.h"
#include "data/db/reference_records.h"
#include "data/db/stock_records.h"
#include "data/db/titles.h"
#include "data/db/vintages.h"
#include "data/db/wines.h"
#include "data/labels/stored_picture.h"
#include "data/update/http.h"
#include "ui/frame/background_picture.h"
#include "ui/frame/frame.h"
#include "ui/frame/help.h"
#include "ui/labels/fitted_picture.h"
#include "ui/labels/label_picture.h"
#include "ui/messages/error_guard.h"
#include "ui/messages/message_box.h"
#include "ui/messages/save_guard.h"

#include <QApplication>
#include <QEvent>
#include <QFileDialog>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace labels {

namespace {

// The probe waits no longer than this for an answer.
constexpr int kProbeTimeoutMs = 5000;

// Plain text keeps a wine name that holds "<" or "&" from being taken for rich text by Qt.
QLabel *newLabel(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    return label;
}

// Without auto-default, a button that gets the focus does not become the one that Enter presses;
// that stays with the button set as default.
QPushButton *newButton(QWidget *parent, const char *name)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    return button;
}

} // namespace

// The path stands between two texts, so 2948 and 2950 have to read as one sentence around it in
// each window's set.
void TellMissingFile(const QString &window, const QString &path)
{
    core::MsgTitle = core::ResString(window + QStringLiteral("0562mes"));
    core::ShowMsg(core::ResString(window + QStringLiteral("2948mes")) + u' ' + path + u' ' +
                      core::ResString(window + QStringLiteral("2950mes")),
                  48);
}

void TellUnreadablePicture(const QString &window, const QString &name)
{
    core::MsgTitle = core::ResString(window + QStringLiteral("0562mes"));
    core::ShowMsg(core::ResString(window + QStringLiteral("2956mes")) + u'\n' + name, 48);
}

void TellTooLargePicture(const QString &window, const QString &name)
{
    core::MsgTitle = core::ResString(window + QStringLiteral("0562mes"));
    core::ShowMsg(core::ResString(window + QStringLiteral("2958mes")) + u'\n' + name, 48);
}

// The block must have no layout yet, since the grid is installed on it. The labels become its
// children and are destroyed with it, so the members must not be used after that.
void WineLabels::placeWineLabels(QWidget *block)
{
    // Pointers to the members let one loop create the labels and fill the fields. Caption and
    // value alternate, and the loop relies on that order.
    const std::pair<QLabel **, const char *> names[] = {
        {&lblTPays, "lblTPays"}, {&lblPays, "lblPays"}, {&lblTTer, "lblTTer"}, {&lblTer, "lblTer"},
        {&lblTCou, "lblTCou"},   {&lblCou, "lblCou"},   {&lblTApp, "lblTApp"}, {&lblApp, "lblApp"},
        {&lblTTit, "lblTTit"},   {&lblTit, "lblTit"},   {&lblTArt, "lblTArt"}, {&lblArt, "lblArt"},
        {&lblTCru, "lblTCru"},   {&lblCru, "lblCru"},   {&lblTMil, "lblTMil"}, {&lblMil, "lblMil"}};
    // One caption for each pair, in the order of the pairs above; moving a pair means moving its
    // caption too.
    const char *captions[] = {"MMirl21992tit", "MMirl20786tit", "MMirl20058tit", "MMirl20060tit",
                              "MMirl20062tit", "MMirl20066tit", "MMirl20064tit", "MMirl20070tit"};
    auto *grid = new QGridLayout(block);
    for (int i = 0; i < 16; ++i) {
        *names[i].first = newLabel(block, names[i].second);
        // Two entries make a line: i = 4 is lblTCou at row 2, column 0, with captions[2]; i = 5 is
        // lblCou at row 2, column 1, with no text until a wine is shown.
        grid->addWidget(*names[i].first, i / 2, i % 2);
        if (i % 2 == 0)
            (*names[i].first)
                ->setText(core::ResString(QLatin1String(captions[i / 2])) + QStringLiteral(" :"));
    }
    grid->setColumnStretch(1, 1);
}

// Each look-up takes its key from the record it then fills, so the id is set just before the call.
// The appellation must be read before the region, and the wine before its title and article,
// because those keys come from the rows just read.
WineIds WineLabels::showWineLabels(const WineIds &wine)
{
    // Puts one space before the trimmed word, as a margin in the label; an empty word gives a
    // single space.
    const auto shown = [](const QString &word) { return u' ' + word.trimmed(); };
    db::Pays.Pay_Id = wine.Pay_Id;
    db::PaysFindId(db::Pays);
    lblPays->setText(shown(db::Pays.PayLib.str()));
    db::Categ.Cat_Id = wine.Cat_Id;
    db::CategFindId(db::Categ);
    lblCou->setText(shown(db::CatLibLang));
    db::App.App_Id = wine.App_Id;
    db::AppFindId(db::App);
    lblApp->setText(shown(db::App.AppLib.str()));
    // The region comes from the appellation's row; the Ter_Id of the wine passed in is not used.
    db::Terroir.Ter_Id = db::App.Ter_Id;
    db::TerroirFindId(db::Terroir);
    lblTer->setText(shown(db::Terroir.TerLib.str()));
    db::Cru.Cru_Id = wine.Cru_Id;
    db::CruFindId(db::Cru);
    lblCru->setText(shown(db::Cru.CruLib.str()));
    // The title and the article hang on the wine's row, so both keys are known only after the
    // look-up of db::Cru.
    db::Titre.Tit_Id = db::Cru.Tit_Id;
    db::TitreFindId(db::Titre);
    db::Art.Art_Id = db::Cru.Art_Id;
    db::ArtFindId(db::Art);
    // A title or a vintage "." is none.
    const QString title = db::Titre.TitLib.trimmed();
    lblTit->setText(title == QLatin1String(".") ? QStringLiteral(" ") : shown(title));
    lblArt->setText(shown(db::Art.ArtLib.str()));
    db::Mill.Mil_Id = wine.Mil_Id;
    db::MillFindId(db::Mill);
    lblMil->setText(db::Mill.MilLib.trimmed() == QLatin1String(".") ? QString()
                                                                    : u' ' + db::Mill.MilLib.str());
    // Read back from the records after the look-ups, not copied from the argument, so the caller
    // sees what was found. The values must stay in the field order of WineIds.
    return {db::Pays.Pay_Id, db::Terroir.Ter_Id, db::Categ.Cat_Id,
            db::App.App_Id,  db::Cru.Cru_Id,     db::Mill.Mil_Id};
}

// Reads the db records, not the labels, so the words are right only while no other look-up has
// overwritten those records since showWineLabels.
QStringList WineLabels::shownWineWords()
{
    return SearchWords(db::Mill.MilLib.trimmed(), db::Titre.TitLib.trimmed(), db::Cru.CruLib.trimmed(),
                       db::App.AppLib.trimmed());
}

// Creates the widgets and wires the buttons, but lays nothing out and writes no texts. `name`
// serves as object name, as prefix of the text keys and as the window name given to the error
// guards.
PictureWindow::PictureWindow(const QString &name, QWidget *parent) : QDialog(parent), name_(name)
{
    setObjectName(name);
    lblTitre = newLabel(this, "lblTitre");
    lblCrit = newLabel(this, "lblCrit");
    lblRech = newLabel(this, "lblRech");
    lblParc = newLabel(this, "lblParc");
    lblParc->setWordWrap(true);
    lblAff = newLabel(this, "lblAff");
    lblFormName = newLabel(this, "lblFormName");
    imgCrit = new QFrame(this);
    imgCrit->setObjectName(QStringLiteral("imgCrit"));
    imgCrit->setFrameShape(QFrame::StyledPanel);
    imgRech = new QFrame(this);
    imgRech->setObjectName(QStringLiteral("imgRech"));
    imgRech->setFrameShape(QFrame::StyledPanel);
    imgEti = newLabel(this, "imgEti");
    imgEti->setFrameShape(QFrame::Box);
    imgEtiq = newLabel(this, "imgEtiq");
    imgEtiq->setAlignment(Qt::AlignCenter);
    imgEtiq->setCursor(Qt::PointingHandCursor);
    // Labels have no clicked signal, so eventFilter catches the mouse on both the picture and the
    // empty frame.
    imgEtiq->installEventFilter(this);
    imgEti->installEventFilter(this);
    // The picture fits the preview frame until it takes the frame's place.
    picture_ = std::make_unique<FittedPicture>(
        imgEtiq, [this] { return imgEti->isVisible() ? imgEti->size() : imgEtiq->size(); });
    btnParc = newButton(this, "btnParc");
    btnEnregistrer = newButton(this, "btnEnregistrer");
    btnEnregistrer->setDefault(true);
    btnWeb = newButton(this, "btnWeb");
    btnSupprimer = newButton(this, "btnSupprimer");
    btnFermer = newButton(this, "btnFermer");
    QFont bold = lblTitre->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.4);
    lblTitre->setFont(bold);
    connect(btnParc, &QPushButton::clicked, this, [this] { btnParc_Click(); });
    connect(btnEnregistrer, &QPushButton::clicked, this, [this] { btnEnregistrer_Click(); });
    connect(btnSupprimer, &QPushButton::clicked, this, [this] { btnSupprimer_Click(); });
    connect(btnWeb, &QPushButton::clicked, this, [this] { btnWeb_Click(); });
    connect(btnFermer, &QPushButton::clicked, this, &QDialog::reject);
}

// Defined here because the header only declares FittedPicture, and the unique_ptr needs the full
// type to delete it.
PictureWindow::~PictureWindow() = default;

// With name_ "FmirlH", the key "0658tit" looks up "FmirlH0658tit".
QString PictureWindow::text(const char *key) const
{
    return core::ResString(name_ + QLatin1String(key));
}

// To be called once: it installs layouts on imgRech and on the dialog, and Qt refuses a second one
// on the same widget.
void PictureWindow::buildWindow()
{
    auto *search = new QGridLayout(imgRech);
    search->addWidget(lblParc, 0, 0, 2, 1);
    search->addWidget(btnParc, 0, 1);
    search->setColumnStretch(0, 1);
    // The preview: the frame until a picture shows, then the picture in its place.
    auto *preview = new QGridLayout;
    // Both labels share cell 0,0. A hidden widget takes no room in a layout, so hiding one hands
    // the cell to the other; the equal minimum sizes below keep the window steady in the exchange.
    preview->addWidget(imgEti, 0, 0);
    preview->addWidget(imgEtiq, 0, 0);
    preview->addWidget(lblAff, 1, 0, Qt::AlignHCenter);
    preview->setRowStretch(0, 1);
    imgEti->setMinimumSize(245, 300);
    imgEtiq->setMinimumSize(245, 300);
    auto *left = new QVBoxLayout;
    left->addWidget(lblCrit);
    left->addWidget(imgCrit, 1);
    left->addWidget(lblRech);
    left->addWidget(imgRech);
    auto *middle = new QHBoxLayout;
    // Spare width is shared 3 to 2 between the wine and search side and the preview.
    middle->addLayout(left, 3);
    middle->addLayout(preview, 2);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(lblFormName);
    buttons->addStretch();
    for (QPushButton *b : {btnEnregistrer, btnWeb, btnSupprimer, btnFermer})
        buttons->addWidget(b);
    auto *all = new QVBoxLayout(this);
    all->addWidget(lblTitre);
    all->addLayout(middle, 1);
    all->addLayout(buttons);
}

// `frame` must be set before this call, as it is used without a test.
void PictureWindow::loadPictureBlock(const QList<QWidget *> &titleLabels)
{
    setWindowTitle(core::AppTitle + QStringLiteral(" - ") + text("0658tit") + QStringLiteral(" -  '") +
                   db::DbName.toLower() + QStringLiteral("'   ") + db::Client.Prénom.trimmed() + u' ' +
                   db::Client.Nom.trimmed());
    lblTitre->setText(text("0658tit"));
    lblCrit->setText(text("0660lab"));
    lblRech->setText(text("0662lab"));
    lblParc->setText(text("1042lab") + u' ' + text("1044lab"));
    lblAff->setText(text("0656lab"));
    btnParc->setText(text("0520btn"));
    btnEnregistrer->setText(text("0088btn"));
    btnWeb->setText(text("0546btn"));
    btnSupprimer->setText(text("0548btn"));
    btnFermer->setText(core::ResString(QStringLiteral("MMirl20090btn")));
    frame->setTip(btnFermer, core::ResString(QStringLiteral("MMirl20906tip")), text("0860ttt"));
    frame->setTip(btnSupprimer, text("1052tip"), text("3172ttt"));
    frame->setTip(btnWeb, text("1050tip"), text("3174ttt"));
    frame->setTip(btnEnregistrer, text("1048tip"), text("3176ttt"));
    frame->setTip(btnParc, text("2952tip"), text("3178ttt"));
    QList<QWidget *> titles = titleLabels;
    titles << lblCrit << lblRech << lblAff << lblFormName;
    frame->setTitleLists(titles);
    // A copy, so the four widgets added next forward the mouse without joining the title lists.
    QList<QWidget *> forwarded = titles;
    forwarded << lblTitre << lblParc << imgCrit << imgRech;
    frame->forwardMouseFrom(forwarded);
    // The three start disabled: the look-up enables Delete and Web, and a successful Browse
    // enables Save.
    btnSupprimer->setEnabled(false);
    btnEnregistrer->setEnabled(false);
    btnWeb->setEnabled(false);
    ProbeInternet();
}

void PictureWindow::ProbeInternet()
{
    // The answer comes later: the window opens at once and the Web button turns red when
    // no connection answers.
    const QUrl probe = ProbeUrl();
    // Taken as connected until the probe fails, so a click on Web before the answer still opens
    // the search. With no address there is no request and the button is red at once.
    InternetOk = !probe.isEmpty();
    colourWebButton();
    if (!InternetOk) return;
    network_ = new update::HttpAccess(this);
    update::HttpReply *reply = network_->head(probe, kProbeTimeoutMs, 0);
    // With the dialog as context object, Qt drops the connection when the dialog is destroyed, so
    // a late answer cannot reach a dead window.
    connect(reply, &update::HttpReply::finished, this, [this, reply] {
        // Deletion waits for the event loop, so the reply can still be asked for its error below.
        reply->deleteLater();
        if (reply->error() != net::NoError) {
            InternetOk = false;
            colourWebButton();
        }
    });
}

// An empty style sheet takes the red away. Red does not disable the button: a click then explains
// that there is no connection.
void PictureWindow::colourWebButton()
{
    btnWeb->setStyleSheet(InternetOk ? QString()
                                     : QStringLiteral("QPushButton { background-color: rgb(255, 0, 0); }"));
}

// Leaves imgEti as it is; a caller that wants the empty frame back shows it itself, as
// btnSupprimer_Click does.
void PictureWindow::clearPicture()
{
    picture_->clear();
    imgEtiq->hide();
}

void PictureWindow::showPicture(const ShownPicture &shown)
{
    // The frame is hidden last: while it is visible, the picture's area is the frame's size, which
    // the layout has already settled.
    picture_->show(shown);
    imgEtiq->show();
    imgEti->hide();
}

// On failure the picture label stays hidden, and the user is told when the file is missing,
// unreadable or too large.
bool PictureWindow::ShowLabelPicture(const QString &path)
{
    core::MsgTitle.clear();
    imgEtiq->hide();
    const ShownPicture shown = ShowPictureFile(path, picture_->area());
    // The path is kept even when its file is missing, so a click on the preview tries the same
    // file again.
    EtiImgPath = shown.missing.isEmpty() ? shown.path : shown.missing;
    if (!shown.missing.isEmpty()) {
        TellMissingFile(name_, shown.missing);
        return false;
    }
    const QString named = PictureName(shown, searchWords().join(u' '));
    if (shown.unreadable) {
        TellUnreadablePicture(name_, named);
        return false;
    }
    if (shown.tooLarge) {
        TellTooLargePicture(name_, named);
        return false;
    }
    // No picture and no reason given: nothing is shown and nothing is said.
    if (shown.picture.isNull()) return false;
    showPicture(shown);
    return true;
}

void PictureWindow::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // The picture follows the size of its area.
    if (imgEtiq->isVisible()) picture_->fit();
}

// etiId_ follows the wine each time, even when showsStoredPicture is false; in that case the
// picture, EtiImgPath and Delete stay as they were.
void PictureWindow::ShowWinePicture()
{
    etiId_ = FindWinePicture(wineIds());
    if (showsStoredPicture()) {
        if (!db::PicPath.trimmed().isEmpty()) {
            ShowLabelPicture(db::PicPath);
            // Enabled whatever ShowLabelPicture returned, so a stored path whose file is gone can
            // still be deleted.
            btnSupprimer->setEnabled(true);
        } else {
            EtiImgPath.clear();
            clearPicture();
            // No path, yet a record may exist: an id above 0 keeps Delete available.
            btnSupprimer->setEnabled(etiId_ > 0);
        }
    }
    // The qualifier is needed because the member of the same name hides the function.
    WebSearchUrl = labels::WebSearchUrl(searchWords());
    if (offersSearch()) {
        btnWeb->setEnabled(true);
        btnWeb->setToolTip(WebSearchUrl.toString(QUrl::FullyEncoded));
    }
}

// Nothing is stored here: the file is only shown and its path kept for Save. Cancelling disables
// Save, whereas a refused file leaves the button, the picture and EtiImgPath as they were.
void PictureWindow::btnParc_Click()
{
    core::MsgTitle.clear();
    if (refusesIncompleteWine(true)) return;
    QFileDialog dialog(this);
    dialog.setObjectName(QStringLiteral("Dial1"));
    dialog.setWindowTitle(core::AppTitle + u' ' + text("0658tit"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    const QStringList filters = frame::pictureFilters(core::ResString(QStringLiteral("CtxtMn0728mes")));
    if (!filters.isEmpty()) dialog.setNameFilters(filters);
    dialog.selectFile(core::ResString(QStringLiteral("CtxtMn0676mes")));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        btnEnregistrer->setEnabled(false);
        return;
    }
    const QString chosen = dialog.selectedFiles().constFirst();
    // Only a picture whose path reads back as it is stored can be stored for the wine.
    if (!StorablePath(chosen)) {
        core::MsgTitle = text("0562mes");
        core::ShowMsg(text("2960mes") + u'\n' + chosen, 48);
        return;
    }
    // Read once, at the size it shows at: only a file the picture readers know, within the
    // size limit, can be stored.
    const ShownPicture shown = ReadPictureFile(chosen, picture_->area());
    // Tested before the null picture, so that an oversized file gets its own message rather than
    // the general one.
    if (shown.tooLarge) {
        TellTooLargePicture(name_, chosen);
        return;
    }
    if (shown.picture.isNull()) {
        core::MsgTitle = text("0562mes");
        core::ShowMsg(text("2954mes") + u'\n' + chosen, 48);
        return;
    }
    core::MsgTitle.clear();
    showPicture(shown);
    // Set only once the file has passed each test, so Save cannot pick up a refused one.
    EtiImgPath = chosen;
    btnEnregistrer->setEnabled(true);
    if (browseDisablesDelete_) btnSupprimer->setEnabled(false);
}

// Wine and path are copied before the guarded save, so both stay fixed while it runs. When the
// save fails, the buttons keep their state and the user can try again.
void PictureWindow::btnEnregistrer_Click()
{
    core::MsgTitle.clear();
    const WineIds wine = wineIds();
    if (!wine.complete()) {
        core::MsgTitle = text("0530mes");
        core::ShowMsg(text("0540mes"), 0);
        return;
    }
    if (EtiImgPath.trimmed().isEmpty()) return;
    const QString file = EtiImgPath;
    bool saved = false;
    {
        // The inner block ends the wait cursor before tableChanged runs.
        core::WaitCursor busy;
        saved = core::HandleSave(name_, QStringLiteral("btnEnregistrer_Click"), [&] {
            core::ErrStep = QStringLiteral("Enregistrement de l'étiquette");
            etiId_ = SavePicturePath(wine, file);
        });
    }
    if (!saved) return;
    // Called before the buttons are set, so the states below win over any that the window sets in
    // it.
    tableChanged(true);
    btnSupprimer->setEnabled(true);
    btnEnregistrer->setEnabled(false);
}

// After the deletion the window is emptied first, then the wine is looked up afresh; should a
// picture still be found, it is shown and Delete comes back.
void PictureWindow::btnSupprimer_Click()
{
    core::MsgTitle.clear();
    if (refusesIncompleteWine(false)) return;
    // 0 means that no stored picture was found for the wine, so there is nothing to delete.
    if (etiId_ <= 0) return;
    const qint32 id = etiId_;
    const bool deleted = core::HandleSave(name_, QStringLiteral("btnSupprimer_Click"), [&] {
        core::ErrStep = QStringLiteral("Suppression de l'étiquette");
        DeletePicture(id);
    });
    if (!deleted) return;
    etiId_ = 0;
    EtiImgPath.clear();
    clearPicture();
    imgEti->show();
    btnSupprimer->setEnabled(false);
    btnEnregistrer->setEnabled(false);
    // Guarded apart from the deletion, which is already done by now. It must follow the resets
    // above, or it would have its picture and its Delete state wiped.
    core::Handle(name_, QStringLiteral("btnSupprimer_Click"), [this] { ShowWinePicture(); });
    tableChanged(false);
}

// Acts on what the probe last found; it does not test the connection again. An empty address does
// nothing.
void PictureWindow::btnWeb_Click()
{
    core::MsgTitle = QStringLiteral("Internet");
    if (!InternetOk) {
        core::ShowMsg(text("2736mes"), 64, text("2276tit"));
        return;
    }
    if (!WebSearchUrl.isEmpty()) core::OpenUrl(WebSearchUrl);
}

// Shows the file in hand again, read afresh, including one chosen but not yet saved; with no path,
// it looks up the wine's picture instead.
void PictureWindow::imgEtiq_Click()
{
    core::Handle(name_, QStringLiteral("imgEtiq_Click"), [this] {
        if (!EtiImgPath.trimmed().isEmpty())
            ShowLabelPicture(EtiImgPath);
        else
            ShowWinePicture();
    });
}

// The release of any mouse button counts. The event is not consumed here: the base class decides,
// so the label still gets its normal handling.
bool PictureWindow::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == imgEtiq || watched == imgEti) && event->type() == QEvent::MouseButtonRelease)
        imgEtiq_Click();
    return QDialog::eventFilter(watched, event);
}

} // namespace labels
