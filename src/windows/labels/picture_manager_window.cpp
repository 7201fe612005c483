/*
 * Leads the user through linked lists to one wine and shows its picture. cmbPays fills cmbTer,
 * that fills cmbApp, that fills cmbCru, and a chosen cru narrows cmbCou; cmbMil is filled once at
 * the start. The handlers look the chosen name up in the shared db records and leave its id in the
 * core::Cur values, which later look-ups and the search rely on. Where a list has a single entry,
 * the code chooses it and calls the next handler itself, so one click can run down several lists.
 * The methods after the handlers tell whether the wine is complete and which words a search uses.
 */
#include "windows/labels/picture_manager_window.h"

#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/messages.h"
#include "data/core/selection.h"
#include "data/core/texts.h"
#include "data/db/colours.h"
#include "data/db/geography.h"
#include "data/db/language_labels.h"
#include "data/db/large_values.h"
#include "data/db/list_fillers.h"
#include "data/db/reference_records.h"
#include "data/db/stock_records.h"
#include "data/db/titles.h"
#include "data/db/vintages.h"
#include "data/db/wines.h"
#include "ui/controls/pick_list_keys.h"
#include "ui/controls/pick_list_widgets.h"
#include "ui/frame/frame.h"
#include "ui/messages/error_guard.h"
#include "ui/messages/message_box.h"

#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace labels {

namespace {

// Also the beginning of the text keys put together in the constructor, so changing it would break
// the look-up of the tips.
const QString kName = QStringLiteral("FmirlH");

frame::FrameSpec managerSpec()
{
    frame::FrameSpec spec;
    spec.DefaultWidth = 10185;
    spec.DefaultHeight = 7515;
    spec.Aspect = 1.4416135881104033;
    spec.DefaultPicture = QStringLiteral("Images/Vezodeva.jpg");
    spec.ClosingHelpContext = 1005;
    return spec;
}

QLabel *caption(QWidget *parent, const char *name, const char *key)
{
    auto *label = new QLabel(core::ResString(QLatin1String(key)) + QStringLiteral(" :"), parent);
    label->setObjectName(QLatin1String(name));
    // Keeps a text that contains markup characters from being read as rich text.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QComboBox *list(QWidget *parent, const char *name)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    // The box's size hint follows the minimum length below, not its entries, so a long name in a
    // list doesn't widen the window.
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(8);
    frame::ChooseOnKeys(box);
    return box;
}

// Chooses the one entry of a list: true when it did.
bool chooseAlone(QComboBox *box)
{
    // False for an empty list as well as for several entries. setCurrentIndex doesn't emit
    // activated, so a caller that gets true has to call the list's handler itself.
    if (box->count() != 1) return false;
    box->setCurrentIndex(0);
    return true;
}

QString chosen(const QComboBox *box)
{
    // Gives an empty text both when nothing is chosen and when the entry is blank; callers that
    // must tell the two apart test currentIndex first.
    return box->currentIndex() < 0 ? QString() : box->currentText().trimmed();
}

} // namespace

FmirlH::FmirlH(QWidget *parent) : PictureWindow(kName, parent)
{
    // Clears away a temporary picture left from before; a failure here must not keep the window
    // from opening.
    core::IgnoreErrors([] { QFile::remove(db::picTmpPath()); });
    core::FormCode = QStringLiteral("H");
    core::HelpCtx = 1082;
    browseDisablesDelete_ = true;
    frame = new frame::Frame(this, managerSpec());
    lblPays = caption(imgCrit, "lblPays", "MMirl21992tit");
    lblTer = caption(imgCrit, "lblTer", "MMirl20786tit");
    lblApp = caption(imgCrit, "lblApp", "MMirl20060tit");
    lblTTit = caption(imgCrit, "lblTTit", "MMirl20062tit");
    lblTArt = caption(imgCrit, "lblTArt", "MMirl20066tit");
    lblCru = caption(imgCrit, "lblCru", "MMirl20064tit");
    lblCou = caption(imgCrit, "lblCou", "MMirl20058tit");
    lblMil = caption(imgCrit, "lblMil", "MMirl20070tit");
    lblTit = new QLabel(imgCrit);
    lblTit->setObjectName(QStringLiteral("lblTit"));
    lblArt = new QLabel(imgCrit);
    lblArt->setObjectName(QStringLiteral("lblArt"));
    cmbPays = list(imgCrit, "cmbPays");
    cmbTer = list(imgCrit, "cmbTer");
    cmbApp = list(imgCrit, "cmbApp");
    cmbCru = list(imgCrit, "cmbCru");
    cmbCou = list(imgCrit, "cmbCou");
    cmbMil = list(imgCrit, "cmbMil");
    // Hidden companion of cmbCou, filled together with it in fillLists.
    lstCou = new QListWidget(this);
    lstCou->setObjectName(QStringLiteral("lstCou"));
    lstCou->hide();
    auto *grid = new QGridLayout(imgCrit);
    grid->addWidget(lblPays, 0, 0);
    grid->addWidget(cmbPays, 0, 1, 1, 2);
    grid->addWidget(lblTer, 1, 0);
    grid->addWidget(cmbTer, 1, 1, 1, 2);
    grid->addWidget(lblApp, 2, 0);
    grid->addWidget(cmbApp, 2, 1, 1, 3);
    grid->addWidget(lblTTit, 3, 0);
    grid->addWidget(lblTit, 3, 1);
    grid->addWidget(lblTArt, 3, 2);
    grid->addWidget(lblArt, 3, 3);
    grid->addWidget(lblCru, 4, 0);
    grid->addWidget(cmbCru, 4, 1, 1, 3);
    grid->addWidget(lblCou, 5, 0);
    grid->addWidget(cmbCou, 5, 1);
    grid->addWidget(lblMil, 5, 2);
    grid->addWidget(cmbMil, 5, 3);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(6, 1);
    buildWindow();
    loadPictureBlock({lblCou, lblApp, lblCru, lblMil, lblPays, lblTTit, lblTArt, lblTer});
    frame->forwardMouseFrom({lblTit, lblArt});
    if (core::InfoBullesOn) lblCrit->setToolTip(text("1040tip"));
    const std::pair<QComboBox *, const char *> tips[] = {
        {cmbPays, "0502tip3200ttt"}, {cmbTer, "0920tip3202ttt"}, {cmbApp, "0156tip3204ttt"},
        {cmbCru, "0816tip3206ttt"},  {cmbCou, "0154tip3208ttt"}, {cmbMil, "0894tip3210ttt"}};
    for (const auto &[box, keys] : tips) {
        // Two keys written as one, seven characters each: "0502tip3200ttt" gives FmirlH0502tip and
        // FmirlH3200ttt. A key of another length would shift the split.
        const QString both = QLatin1String(keys);
        frame->setTip(box, core::ResString(kName + both.left(7)), core::ResString(kName + both.mid(7)));
    }
    // activated comes from the user's choice and not from changes made in code, so filling a list
    // or setting it to -1 starts no handler.
    connect(cmbPays, &QComboBox::activated, this, [this] { cmbPays_Click(); });
    connect(cmbTer, &QComboBox::activated, this, [this] { cmbTer_Click(); });
    connect(cmbApp, &QComboBox::activated, this, [this] { cmbApp_Click(); });
    connect(cmbCru, &QComboBox::activated, this, [this] { cmbCru_Click(); });
    connect(cmbCou, &QComboBox::activated, this, [this] { cmbCou_Click(); });
    connect(cmbMil, &QComboBox::activated, this, [this] { cmbMil_Click(); });
    frame->load();
    // The picture takes the place of the preview frame once one shows.
    imgEtiq->hide();
    // Runs after the layout, connections and frame are ready, because the automatic choices in it
    // can go through the handlers as far as showing a picture.
    core::Handle(kName, QStringLiteral("Form_Load"), [this] { fillLists(); });
    // These two lines follow fillLists on purpose: whatever its automatic choices did, the window
    // opens with no search address and with saving off.
    WebSearchUrl.clear();
    btnEnregistrer->setEnabled(false);
}

FmirlH::~FmirlH() = default;

void FmirlH::fillLists()
{
    core::ErrStep = QStringLiteral("Remplissage des listes");
    db_widgets::fillLists(cmbCou, lstCou, db::FillCategCombo());
    // An empty combo box makes its first added entry current by itself. Going back to -1 leaves
    // the list unchosen, which everyListChosen and the handlers' first tests depend on.
    cmbCou->setCurrentIndex(-1);
    if (chooseAlone(cmbCou)) cmbCou_Click();
    db_widgets::fillList(cmbPays, db::FillPays());
    cmbPays->setCurrentIndex(-1);
    cmbTer->clear();
    cmbApp->clear();
    cmbMil->clear();
    db_widgets::fillList(cmbMil, db::FillMill());
    cmbMil->setCurrentIndex(-1);
    // Must stay last: with single entries all the way, this call runs on to cmbCru_Click, which
    // reads cmbMil, so that list has to be filled by then.
    if (chooseAlone(cmbPays)) cmbPays_Click();
}

void FmirlH::choiceMade()
{
    // Called at the start of the list handlers, so a picture can't be saved on the strength of the
    // wine chosen before.
    btnEnregistrer->setEnabled(false);
}

void FmirlH::cmbPays_Click()
{
    core::Handle(kName, QStringLiteral("cmbPays_Click"), [this] {
        choiceMade();
        db::Pays.PayLib = chosen(cmbPays);
        db::PaysFindLib(db::Pays);
        // Set before the fill below, which takes no argument and so has to find its country in
        // shared state.
        core::CurPay = db::Pays.Pay_Id;
        cmbTer->clear();
        db_widgets::fillList(cmbTer, db::FillTerroirOfPay());
        cmbTer->setCurrentIndex(-1);
        // A single entry is taken at once and the chain goes on; with none or several, the focus
        // moves to the list and the user decides.
        if (chooseAlone(cmbTer))
            cmbTer_Click();
        else
            cmbTer->setFocus();
    });
}

void FmirlH::cmbTer_Click()
{
    if (cmbTer->currentIndex() < 0) return;
    core::Handle(kName, QStringLiteral("cmbTer_Click"), [this] {
        choiceMade();
        // The parent's id is set along with the name, as the look-up uses the two together: the
        // same name may occur under another parent.
        db::Terroir.Pay_Id = db::Pays.Pay_Id;
        db::Terroir.TerLib = chosen(cmbTer);
        db::TerroirFindLibPay(db::Terroir);
        core::CurTer = db::Terroir.Ter_Id;
        cmbApp->clear();
        db_widgets::fillList(cmbApp, db::FillAppOfTer());
        cmbApp->setCurrentIndex(-1);
        if (chooseAlone(cmbApp))
            cmbApp_Click();
        else
            cmbApp->setFocus();
    });
}

void FmirlH::cmbApp_Click()
{
    if (cmbApp->currentIndex() < 0) return;
    core::Handle(kName, QStringLiteral("cmbApp_Click"), [this] {
        choiceMade();
        // The former cru doesn't belong to the new choice. With CurCru at 0, offersSearch answers
        // false until another cru is chosen.
        core::CurTit = 0;
        core::CurCru = 0;
        clearPicture();
        cmbCru->clear();
        btnParc->setEnabled(false);
        db::App.Ter_Id = db::Terroir.Ter_Id;
        db::App.AppLib = chosen(cmbApp);
        db::AppFindLibTer(db::App);
        db_widgets::fillList(cmbCru, db::FillCruOfAppTer());
        cmbCru->setCurrentIndex(-1);
        core::CurApp = db::App.App_Id;
        WebSearchUrl.clear();
        // Both labels describe the cru, so they stay empty until cmbCru_Click fills them.
        lblTit->clear();
        lblArt->clear();
        if (chooseAlone(cmbCru))
            cmbCru_Click();
        else
            cmbCru->setFocus();
    });
}

void FmirlH::cmbCru_Click()
{
    if (cmbCru->currentIndex() < 0) return;
    core::Handle(kName, QStringLiteral("cmbCru_Click"), [this] {
        choiceMade();
        core::MsgTitle.clear();
        clearPicture();
        // With a vintage already chosen the button comes on here; otherwise cmbMil_Click turns it
        // on later.
        btnParc->setEnabled(cmbMil->currentIndex() >= 0);
        db::Cru.App_Id = db::App.App_Id;
        db::Cru.CruLib = chosen(cmbCru);
        db::CruFindLibApp(db::Cru);
        core::CurCru = db::Cru.Cru_Id;
        // The title's id, like that of db::Art below, comes from the cru's record, so the cru must
        // be looked up first.
        db::Titre.Tit_Id = db::Cru.Tit_Id;
        db::TitreFindId(db::Titre);
        const QString title = db::Titre.TitLib.trimmed();
        // A title of "." stands for none and is shown as a blank; any other title gets a blank in
        // front.
        lblTit->setText(title == QLatin1String(".") ? QStringLiteral(" ") : u' ' + title);
        db::Art.Art_Id = db::Cru.Art_Id;
        db::ArtFindId(db::Art);
        lblArt->setText(u' ' + db::Art.ArtLib.trimmed());
        if (chooseAlone(cmbMil)) cmbMil_Click();
        // Taken from the shared record even if cmbMil has no choice, so an id set earlier can
        // still count. Ids above 0 are looked up again to bring the rest of the record into line.
        core::CurMil = db::Mill.Mil_Id;
        if (db::Mill.Mil_Id > 0) db::MillFindId(db::Mill);
        // Replaces the full list from fillLists by the entries that go with this cru, and the
        // earlier choice in cmbCou is dropped with it.
        cmbCou->clear();
        db_widgets::fillList(cmbCou, db::FillCategOfCliCru());
        cmbCou->setCurrentIndex(-1);
        if (cmbCou->count() == 0) {
            core::MsgTitle = core::ResString(QStringLiteral("MMirl20058tit"));
            core::ShowMsg(text("0364mes"), 64);
        } else if (chooseAlone(cmbCou)) {
            // cmbCou_Click is called directly because the choice made in code starts no handler.
            cmbCou_Click();
            cmbMil->setFocus();
        } else {
            cmbCou->setFocus();
        }
        // Comes after the colour has been settled, so the picture is looked up with the new ids.
        ShowWinePicture();
    });
}

void FmirlH::cmbCou_Click()
{
    if (cmbCou->currentIndex() < 0) return;
    core::Handle(kName, QStringLiteral("cmbCou_Click"), [this] {
        choiceMade();
        clearPicture();
        // The name goes in through the shared db::CatLibLang, not through a field of the record as
        // in the other handlers, so it must be set before the look-up.
        db::CatLibLang = chosen(cmbCou);
        db::CategFindLib(db::Categ);
        core::CurCat = db::Categ.Cat_Id;
        ShowWinePicture();
        cmbMil->setFocus();
    });
}

void FmirlH::cmbMil_Click()
{
    if (cmbMil->currentIndex() < 0) return;
    core::Handle(kName, QStringLiteral("cmbMil_Click"), [this] {
        choiceMade();
        btnParc->setEnabled(true);
        const QString vintage = chosen(cmbMil);
        // A vintage entry that is blank once trimmed is looked up as ".", so " " becomes "" and
        // then ".".
        db::Mill.MilLib = vintage.isEmpty() ? QStringLiteral(".") : vintage;
        db::MillFindLib(db::Mill);
        core::CurMil = db::Mill.Mil_Id;
        ShowWinePicture();
    });
}

bool FmirlH::everyListChosen() const
{
    for (const QComboBox *box : {cmbPays, cmbTer, cmbCou, cmbApp, cmbCru, cmbMil}) {
        // A single list at -1 is enough to make the wine incomplete, including a list just
        // refilled and not yet chosen from.
        if (box->currentIndex() < 0) return false;
    }
    return true;
}

WineIds FmirlH::wineIds() const
{
    return WineIds::current();
}

bool FmirlH::showsStoredPicture() const
{
    return cmbMil->currentIndex() >= 0;
}

QStringList FmirlH::searchWords() const
{
    // The vintage counts when CurMil is not 0; otherwise an empty text keeps a leftover MilLib out
    // of the search.
    const QString vintage = core::CurMil != 0 ? db::Mill.MilLib.trimmed() : QString();
    db::TitreFindId(db::Titre);
    // Without a cru its name and the appellation's are left out, since those records may still
    // hold an earlier wine.
    if (core::CurCru == 0) return SearchWords(vintage, db::Titre.TitLib.trimmed(), {}, {});
    return SearchWords(vintage, db::Titre.TitLib.trimmed(), db::Cru.CruLib.trimmed(),
                       db::App.AppLib.trimmed());
}

bool FmirlH::offersSearch() const
{
    return core::CurCru != 0;
}

bool FmirlH::refusesIncompleteWine(bool browse)
{
    // The result is true when the action must stop: the user has then been told that a choice is
    // lacking. False means that the six lists have a choice and the caller may go on.
    if (everyListChosen()) return false;
    core::MsgTitle = text("0530mes");
    core::ShowMsg(text("1040mes"), 0);
    // When browsing, the user is also taken back to the head of the chain; otherwise the focus
    // stays where it was.
    if (browse) {
        core::ErrStep = QStringLiteral("Pays");
        cmbPays->setFocus();
    }
    return true;
}

void FmirlH::tableChanged(bool saved)
{
    // Set for any change to the table, saved or not, while the search address below is dropped
    // after a save alone.
    core::MainReinit = true;
    // After a Save the address is built again at the next look-up.
    if (saved) WebSearchUrl.clear();
}

} // namespace labels
