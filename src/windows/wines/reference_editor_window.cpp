/*
 * Drives the editing of reference entries from two linked lists. Choosing a kind fills the entry
 * list and shows the boxes that kind needs; choosing an entry fills those boxes or hands over to
 * another window. Validating gathers the boxes into a draft, lets SaveReferenceEdit judge and
 * write it, and turns the outcome into a message or a reset through Init_Form. The handlers
 * trigger one another through selection and focus, so signal blockers and the keepTyped_ flag
 * decide when a programmatic change must not count as a user's action.
 */
#include "windows/wines/reference_editor_window.h"

#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/messages.h"
#include "data/core/selection.h"
#include "data/core/texts.h"
#include "data/core/twips.h"
#include "data/db/connection.h"
#include "data/db/geography.h"
#include "data/db/language_labels.h"
#include "data/db/large_values.h"
#include "data/db/list_fillers.h"
#include "data/db/racks.h"
#include "data/db/reference_records.h"
#include "data/db/stock_records.h"
#include "data/db/table_state.h"
#include "data/db/titles.h"
#include "data/db/wines.h"
#include "data/pairing/pairing_data.h"
#include "data/racks/rack_layout.h"
#include "data/racks/rack_work_file.h"
#include "data/wines/reference_edit_save.h"
#include "data/wines/reference_lists_state.h"
#include "data/wines/wine_state.h"
#include "ui/controls/pick_list_widgets.h"
#include "ui/controls/report_window_parts.h"
#include "ui/controls/window_parts.h"
#include "ui/frame/frame.h"
#include "ui/frame/window_helpers.h"
#include "ui/messages/error_guard.h"
#include "ui/messages/message_box.h"
#include "ui/messages/save_guard.h"
#include "windows/table/window_table.h"
#include "windows/wines/reference_kinds.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>

namespace wines {

namespace {

using db::RefKind;
using reports::placedLabel;
using reports::shared;
using reports::text;

const QString kName = QStringLiteral("Fmirl3");

frame::FrameSpec editorSpec()
{
    frame::FrameSpec spec;
    spec.DefaultWidth = 11820;
    spec.DefaultHeight = 5595;
    // The default width over the default height less 450: 11820 / (5595 - 450) = 2.29738. A change
    // to either default size needs this recalculated.
    spec.Aspect = 2.2973760932944605;
    spec.DefaultPicture = QStringLiteral("Images/Dozuroz.jpg");
    spec.ClosingHelpContext = 1001;
    return spec;
}

// The entry list ends at 3600 + 4200 = 7800. The label box and the place captions in
// buildControls() are positioned from that edge, so these figures and those must move together.
const ReferenceListsPlace kLists{.width = 11820,
                                 .height = 5595,
                                 .kindsWidth = 3300,
                                 .kindsCaption = Qt::AlignRight | Qt::AlignVCenter,
                                 .entriesLeft = 3600,
                                 .entriesWidth = 4200,
                                 .listsHeight = 2250};

// The order here is the order of the rows on screen. It can be changed freely, since a chosen row
// is recognised by the code it carries and not by its position.
const QVector<RefKind> kKinds = {RefKind::Country,        RefKind::Region,  RefKind::Colour,
                                 RefKind::Appellation,    RefKind::Title,   RefKind::Article,
                                 RefKind::Wine,           RefKind::Vintage, RefKind::Container,
                                 RefKind::ExitType,       RefKind::Grape,   RefKind::Supplier,
                                 RefKind::SupplierType,   RefKind::Dish,    RefKind::DishType,
                                 RefKind::Classification, RefKind::Recipe,  RefKind::Rack};

// Kinds edited in windows of their own: no label box.
bool ownWindow(RefKind kind)
{
    return kind == RefKind::Wine || kind == RefKind::Supplier || kind == RefKind::Recipe ||
           kind == RefKind::Rack;
}

// One value of the entry's row, with its apostrophes given back.
QString valueOf(const QString &sql, qint32 id)
{
    QString v = db::scalar(sql, {id}).toString();
    db::UnescapeApos(v);
    return v.trimmed();
}

// A label or abbreviation of the interface language, the base one when that is blank.
QString languageValue(const QString &table, const QString &base, const QString &idColumn, qint32 id)
{
    const QString lang = db::langColumn(base);
    return valueOf(QStringLiteral("SELECT COALESCE(NULLIF(TRIM(%1), ''), %2) FROM %3 WHERE %4 = ?")
                       .arg(lang, base, table, idColumn),
                   id);
}

// The message for a label another entry bears: its heading, then the words around the label.
struct TakenWords
{
    QString heading;
    const char *key;
};

// Most kinds use their shared name as heading; grapes, supplier types and dishes have a heading
// text of their own. The default serves the kinds edited elsewhere, so that any kind yields usable
// words.
TakenWords takenWords(RefKind kind)
{
    switch (kind) {
    case RefKind::Colour:
        return {refKindName(kind), "Fmirl30160mes"};
    case RefKind::Appellation:
        return {refKindName(kind), "Fmirl30168mes"};
    case RefKind::Title:
        return {refKindName(kind), "Fmirl30179mes"};
    case RefKind::Article:
        return {refKindName(kind), "Fmirl30160mes"};
    case RefKind::Vintage:
        return {refKindName(kind), "Fmirl30182mes"};
    case RefKind::Container:
        return {refKindName(kind), "Fmirl30178mes"};
    case RefKind::ExitType:
        return {refKindName(kind), "Fmirl33118mes"};
    case RefKind::Grape:
        return {text("Fmirl32598lab"), "Fmirl32628mes"};
    case RefKind::SupplierType:
        return {text("Fmirl30744mes"), "Fmirl30768mes"};
    case RefKind::Dish:
        return {text("Fmirl31464mes"), "Fmirl32588mes"};
    case RefKind::DishType:
        return {refKindName(kind), "Fmirl32590mes"};
    case RefKind::Region:
        return {refKindName(kind), "Fmirl30798mes"};
    case RefKind::Country:
        return {refKindName(kind), "Fmirl30642mes"};
    case RefKind::Classification:
        return {refKindName(kind), "Fmirl30800mes"};
    default:
        return {refKindName(kind), "Fmirl30160mes"};
    }
}

// The heading travels through the shared core::MsgTitle and not as an argument, so it has to be
// set just before the message is shown.
void tell(const QString &heading, const QString &message, qint32 style)
{
    core::MsgTitle = heading;
    core::ShowMsg(message, style);
}

} // namespace

// The controls must exist before anything else here touches them. The kind list is filled and its
// selection cleared before the signals are connected, so opening the window does not run the
// selection handlers.
Fmirl3::Fmirl3(QWidget *parent) : ReferenceListsWindow(kName, editorSpec(), kLists, parent)
{
    buildControls();
    core::Handle(kName, QStringLiteral("Form_Load"), [this] {
        core::FormCode = QStringLiteral("3");
        core::ErrStep = QStringLiteral("Modif éléments");
        core::HelpCtx = 1016;
        setTexts();
        // With abbreviations switched off the box is greyed, not removed. Choosing a container, or
        // a colour that already has an abbreviation, enables it again.
        if (!core::AbregeOn) {
            lblAbr->setEnabled(false);
            txtAbr->setEnabled(false);
        }
        // No kind is chosen yet, so the boxes and captions that depend on one stay out of sight
        // until lstTypEnr_Click() shows those that apply.
        for (QWidget *w :
             std::initializer_list<QWidget *>{lblAbr, lblTPays, lblPays, lblTApp, lblApp, lblTTer, lblTer,
                                              lblVol, txtVol, txtAbr, lblMod, txtLib})
            w->hide();
        btnValider->setEnabled(false);
        fillKindList(lstTypEnr, kKinds);
        lstTypEnr->clearSelection();
    });
    frame->setTitleLists({lblTypEnr, lblLib, lblMod, lblAbr, lblTPays, lblTApp, lblTTer, lblVol, lblFormName},
                         {lblTypEnr, lblLib, lblMod, lblAbr, lblTPays, lblTApp, lblTTer, lblVol, lblFormName,
                          lblPays, lblApp, lblTer});
    frame->forwardMouseFrom({lblAbr, lblApp, lblFormName, lblLib, lblMod, lblPays, lblTApp, lblTer, lblTitre,
                             lblTPays, lblTTer, lblTypEnr, lblVol});
    frame->keepTextsWhole({lblTitre, lblTypEnr, lblLib, lblMod, lblAbr, lblVol, lblTPays, lblTTer, lblTApp});
    frame->load();
    setTips();
    // QLineEdit has no signal for gaining focus, so the window watches the box's events itself and
    // eventFilter() calls txtLib_GotFocus().
    txtLib->installEventFilter(this);
    connect(lstTypEnr, &QListWidget::itemSelectionChanged, this, [this] { lstTypEnr_Click(); });
    connect(lstLib, &QListWidget::itemSelectionChanged, this, [this] { lstLib_Click(); });
    connect(btnValider, &QPushButton::clicked, this, [this] { btnValider_Click(); });
    connect(btnFermer, &QPushButton::clicked, this, &QDialog::reject);
}

Fmirl3::~Fmirl3() = default;

// Each row puts a caption on the left and its box at 2010. The label box is 5790 wide and so ends
// at 2010 + 5790 = 7800, level with the right edge of the entry list. The place values end at 9330
// + 2370 = 11700, which leaves 120 before the window's width of 11820.
void Fmirl3::buildControls()
{
    // The label and box pointers are taken by reference, because the helper creates the widgets
    // and stores them in the window's members.
    const auto row = [&](const char *caption, const char *box, int top, QLabel *&c, QLineEdit *&b,
                         int boxWidth) {
        c = placedLabel(this, caption, QRect(120, top, 1800, 330), Qt::AlignRight | Qt::AlignVCenter);
        b = stock::textBox(this, box);
        b->setGeometry(core::pxRect(2010, top, boxWidth, 330));
    };
    row("lblMod", "txtLib", 3510, lblMod, txtLib, 5790);
    row("lblAbr", "txtAbr", 3930, lblAbr, txtAbr, 1410);
    row("lblVol", "txtVol", 4350, lblVol, txtVol, 1410);
    stock::limitLength(txtAbr, 8);
    stock::limitLength(txtVol, 8);
    txtVol->setAlignment(Qt::AlignRight);
    placeEntryPlace({.captionLeft = 7920, .captionWidth = 1350, .valueLeft = 9330, .valueWidth = 2370}, 1110,
                    360);
    placeValidateAndClose(8100, 9960, 4350);
}

void Fmirl3::setTexts()
{
    setSharedTexts({"Fmirl30116tit", "Fmirl30140lab", "Fmirl30142lab"});
    lblMod->setText(text("Fmirl30148lab") + QStringLiteral(" :"));
    lblAbr->setText(text("Fmirl30678lab") + QStringLiteral(" :"));
    lblVol->setText(text("Fmirl32696lab") + QStringLiteral(" :"));
}

// Leaves at once when tips are switched off, so no control gets one. The Validate button has two
// wordings, chosen by whether tips appear as balloons.
void Fmirl3::setTips()
{
    if (!core::InfoBullesOn) return;
    lblPays->setToolTip(text("Fmirl33442tip"));
    lblTer->setToolTip(text("Fmirl33444tip"));
    lblApp->setToolTip(text("Fmirl33446tip"));
    frame->setTip(btnFermer, shared("MMirl20906tip"), text("Fmirl30860ttt"));
    frame->setTip(btnValider, core::TTBalloonOn ? text("Fmirl33428tip") : text("Fmirl33424tip"),
                  text("Fmirl32182ttt"));
    frame->setTip(txtVol, text("Fmirl33436tip"), text("Fmirl32696ttt"));
    frame->setTip(txtAbr, text("Fmirl30926tip"), text("Fmirl33438ttt"));
    frame->setTip(txtLib, text("Fmirl33440tip"), text("Fmirl30148ttt"));
    frame->setTip(lstLib, text("Fmirl30918tip"), text("Fmirl30142ttt"));
    frame->setTip(lstTypEnr, text("Fmirl30916tip"), text("Fmirl30140ttt"));
}

// The event is only observed: it goes on to the base handling afterwards, so the box still takes
// the focus normally.
bool Fmirl3::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtLib && event->type() == QEvent::FocusIn) txtLib_GotFocus();
    return QDialog::eventFilter(watched, event);
}

// Gives an empty string when no entry is selected, which makes txtLib_GotFocus() empty the label
// box in that case.
QString Fmirl3::chosenLabel() const
{
    const QList<QListWidgetItem *> chosen = lstLib->selectedItems();
    return chosen.isEmpty() ? QString() : chosen.first()->text().trimmed();
}

// Entering the box normally reloads the chosen entry's label, ready to be typed over. Two cases
// keep the present text: a label just refused, for which keepTyped_ is used up here and so
// protects a single focus, and exit types, whose text lstLib_Click() may have taken from the
// program's own texts.
void Fmirl3::txtLib_GotFocus()
{
    RefKind kind;
    if (keepTyped_)
        keepTyped_ = false;
    else if (!selectedKind(lstTypEnr, kind) || kind != RefKind::ExitType)
        txtLib->setText(chosenLabel());
    txtLib->selectAll();
}

// Works from a blank state: it empties and hides what the former kind needed, then shows what the
// new one needs. It also runs with no kind selected, as Init_Form() relies on, and then stops
// after the clearing.
void Fmirl3::lstTypEnr_Click()
{
    // Another kind makes a refused label pointless, so the protection of the typed text ends here.
    keepTyped_ = false;
    core::Handle(kName, QStringLiteral("lstTypEnr_Click"), [this] {
        RefKind kind;
        const bool chosen = selectedKind(lstTypEnr, kind);
        {
            // Emptying the list may change its selection, which would run lstLib_Click(). The
            // inner braces end the blocking as soon as the list is empty.
            const QSignalBlocker quiet(lstLib);
            lstLib->clear();
        }
        txtLib->clear();
        txtAbr->clear();
        for (QWidget *w : std::initializer_list<QWidget *>{lblTPays, lblPays, lblTApp, lblApp, lblTTer,
                                                           lblTer, lblVol, txtVol})
            w->hide();
        btnValider->setEnabled(false);
        // The label box appears only in edit mode "M". In another mode it stays hidden, and
        // lstLib_Click() then leaves it alone through its visibility test.
        if (RefEditMode == u"M" && chosen) {
            txtLib->show();
            lblMod->show();
        }
        lblAbr->hide();
        txtAbr->hide();
        if (!chosen) return;
        {
            // Filling is kept silent too, and the selection is cleared so that no entry is opened
            // or loaded before the user picks one.
            const QSignalBlocker quiet(lstLib);
            db_widgets::fillList(lstLib, entriesOf(kind, EntryList::Editor));
            lstLib->clearSelection();
        }
        if (ownWindow(kind)) {
            txtLib->hide();
            lblMod->hide();
        }
        if (HasAbbreviation(kind)) {
            lblAbr->show();
            txtAbr->show();
        }
        // A region shows its country; an appellation shows its country and, in the next step, its
        // region. Both are emptied first, because their values arrive only when an entry is
        // chosen.
        if (kind == RefKind::Region || kind == RefKind::Appellation) {
            lblPays->clear();
            lblTPays->show();
            lblPays->show();
        }
        if (kind == RefKind::Appellation) {
            lblTer->clear();
            lblTTer->show();
            lblTer->show();
        }
        // A container's abbreviation can be edited even when abbreviations are switched off, so
        // the disabling done in the constructor is undone here.
        if (kind == RefKind::Container) {
            lblAbr->setEnabled(true);
            txtAbr->setEnabled(true);
            lblVol->show();
            txtVol->show();
        }
        lstLib->setFocus();
    });
}

// Returns early unless both a kind and an entry are selected, which also covers the selection
// being cleared. Wines and suppliers leave from inside the switch because the window has been
// reset by then; the other kinds go on to the common end, which sets the Validate button and the
// focus.
void Fmirl3::lstLib_Click()
{
    keepTyped_ = false;
    core::Handle(kName, QStringLiteral("lstLib_Click"), [this] {
        RefKind kind;
        qint32 id = 0;
        if (!selectedKind(lstTypEnr, kind) || !selectedId(lstLib, id)) return;
        switch (kind) {
        case RefKind::Wine:
            openWine(id);
            return;
        case RefKind::Supplier:
            mainwin::openWindow<mainwin::None>(QStringLiteral("Fmirl71"), id);
            {
                // The entry list is emptied silently, but clearing the kind selection just after
                // is not blocked: its signal runs lstTypEnr_Click(), which hides the rest.
                const QSignalBlocker quiet(lstLib);
                lstLib->clear();
            }
            lstTypEnr->clearSelection();
            return;
        case RefKind::Recipe:
            openRecipe(id);
            break;
        case RefKind::Rack:
            openRack(lstLib->selectedItems().first()->text());
            break;
        case RefKind::Colour:
            txtLib->setText(languageValue(QStringLiteral("Categ"), QStringLiteral("CatLib"),
                                          QStringLiteral("Cat_Id"), id));
            txtAbr->setText(languageValue(QStringLiteral("Categ"), QStringLiteral("CatLab"),
                                          QStringLiteral("Cat_Id"), id));
            // An existing abbreviation must stay editable, so the box is enabled for it even when
            // abbreviations are switched off.
            if (!txtAbr->text().isEmpty()) {
                lblAbr->setEnabled(true);
                txtAbr->setEnabled(true);
            }
            break;
        case RefKind::Container: {
            txtLib->setText(languageValue(QStringLiteral("Cont"), QStringLiteral("CntLib"),
                                          QStringLiteral("Cnt_Id"), id));
            txtAbr->setText(languageValue(QStringLiteral("Cont"), QStringLiteral("CntLab"),
                                          QStringLiteral("Cnt_Id"), id));
            const double volume =
                db::scalar(QStringLiteral("SELECT CntVol FROM Cont WHERE Cnt_Id = ?"), {id}).toDouble();
            // Three decimals with the separator of the default locale: 0.75 appears as "0.750" in
            // English and "0,750" in French. btnValider_Click() hands the box's text over as it
            // stands, without turning it into a number here.
            txtVol->setText(QLocale().toString(volume, 'f', 3));
            break;
        }
        case RefKind::Appellation: {
            txtAbr->setText(valueOf(QStringLiteral("SELECT AppLab FROM App WHERE App_Id = ?"), id));
            // Country and region are shown for information only; the draft built on validating
            // carries neither.
            const db::EntryPlace place = db::PlaceOfAppellation(id);
            lblPays->setText(place.country);
            lblTer->setText(place.region);
            break;
        }
        case RefKind::Region:
            txtAbr->setText(valueOf(QStringLiteral("SELECT TerLab FROM Terroir WHERE Ter_Id = ?"), id));
            lblPays->setText(db::PlaceOfRegion(id).country);
            break;
        case RefKind::Country:
            txtAbr->setText(valueOf(QStringLiteral("SELECT PayLab FROM Pays WHERE Pay_Id = ?"), id));
            break;
        case RefKind::Grape:
            txtAbr->setText(valueOf(QStringLiteral("SELECT CepLab FROM Cepage WHERE Cep_Id = ?"), id));
            break;
        case RefKind::Classification:
            txtAbr->setText(valueOf(QStringLiteral("SELECT ClaLab FROM Classement WHERE Cla_Id = ?"), id));
            break;
        case RefKind::ExitType:
            // These ids take their label from the program's texts and not from the list row. The
            // test keeps the index inside the array: id 3 reads keys[2], "Fmirl33056lst".
            if (id >= 1 && id <= 5) {
                static const char *const keys[5] = {"Fmirl33052lst", "Fmirl33054lst", "Fmirl33056lst",
                                                    "Fmirl33058lst", "Fmirl33060lst"};
                txtLib->setText(text(keys[id - 1]));
            }
            break;
        default:
            break;
        }
        // Reached by recipes and racks after their window call, and by the kinds edited here; only
        // the latter get an active button.
        btnValider->setEnabled(!ownWindow(kind));
        // Taking the focus runs txtLib_GotFocus(), but a box that already had it receives no focus
        // event, so the label is set and selected again here.
        if (txtLib->isVisible()) {
            core::ErrStep = QStringLiteral("Rangement txtLib");
            txtLib->setFocus();
            if (kind != RefKind::ExitType) txtLib->setText(chosenLabel());
            txtLib->selectAll();
        }
    });
}

// The wine's records are read before the window is shown, since the call passes no id. Init_Form()
// afterwards drops the selection and the list, so the next choice starts from entries read again.
void Fmirl3::openWine(qint32 cruId)
{
    ReadWineRecords(cruId);
    core::PickSol = 0;
    mainwin::showChosenWindow(QStringLiteral("Fmirl2B"));
    Init_Form();
}

// The records and the recipe file are prepared first because the window is opened by name alone.
// The help context is put back to the value the constructor gave it.
void Fmirl3::openRecipe(qint32 dishId)
{
    pairing::ReadDishRecords(dishId);
    PrepareRecipeFile(dishId, core::TitRecOn);
    mainwin::showChosenWindow(QStringLiteral("FAMV07"));
    core::HelpCtx = 1016;
}

// Racks are looked up by name, not by id, so the text of the list row serves as the key. When the
// layout header cannot be read, no window opens.
void Fmirl3::openRack(const QString &name)
{
    db::Rng.Nom = name;
    db::RngTmpPath = db::rngTmpPath();
    db::RngFindNom(db::Rng, true);
    racks::RngLayoutHeader header = racks::EmptyRngLayoutHeader();
    if (!racks::ReadRngLayoutHeader(db::RngTmpPath, header)) return;
    racks::RngLayout = header;
    racks::RngEditCells = true;
    // Models 2 to 5 go to FmirlX1 and any other to FmirlX: model 5 is fixed, models 1 and 6 are
    // not.
    const bool fixed = header.Model >= 2 && header.Model <= 5;
    mainwin::showChosenWindow(fixed ? QStringLiteral("FmirlX1") : QStringLiteral("FmirlX"));
    // The working file is removed only after the window call, as its path is shared state set for
    // that rack.
    QFile::remove(db::RngTmpPath);
}

// The typed label is quoted trimmed, between the words chosen for the kind and a closing text
// common to all kinds.
void Fmirl3::tellTaken(RefKind kind)
{
    const TakenWords words = takenWords(kind);
    tell(words.heading,
         core::ResString(QLatin1String(words.key)) + txtLib->text().trimmed() + text("Fmirl32518mes"),
         core::msg::Question);
}

// Checks the kind, then the entry, and sends the focus to the list that lacks a choice. Everything
// the user typed goes into the draft as raw text; whether it is acceptable is decided by
// SaveReferenceEdit and reported through the outcome.
void Fmirl3::btnValider_Click()
{
    core::MsgTitle.clear();
    core::MainReinit = true;
    RefKind kind;
    if (!selectedKind(lstTypEnr, kind)) {
        tell(text("Fmirl30530mes"), text("Fmirl30134mes") + u' ' + text("Fmirl30136mes"),
             core::msg::Information);
        core::ErrStep = QStringLiteral("lstTypEnr");
        lstTypEnr->setFocus();
        return;
    }
    RefEditDraft draft;
    draft.kind = kind;
    if (!selectedId(lstLib, draft.id)) {
        tell(text("Fmirl30530mes"), text("Fmirl30134mes") + u' ' + text("Fmirl30138mes"),
             core::msg::Information);
        core::ErrStep = QStringLiteral("lstLib");
        lstLib->setFocus();
        return;
    }
    draft.label = txtLib->text();
    draft.abbreviation = txtAbr->text();
    draft.volume = txtVol->text();
    // Filled from inside the save step by reference, so it means something only once HandleSave
    // has returned true.
    RefEditOutcome outcome = RefEditOutcome::Saved;
    core::SaveReport report;
    report.told = stock::tellRefusedWrite;
    // A false result ends the handler with the boxes and selections untouched, so what was typed
    // is still there.
    if (!core::HandleSave(
            kName, QStringLiteral("btnValider_Click"), [&] { outcome = SaveReferenceEdit(draft); }, report))
        return;
    switch (outcome) {
    case RefEditOutcome::Saved:
    // An entry that cannot be edited ends like a successful save, with a reset and no message.
    case RefEditOutcome::NotEditable:
        Init_Form();
        return;
    case RefEditOutcome::NotFound:
        tell(text("Fmirl30530mes"), text("Fmirl33122mes"), core::msg::Information);
        Init_Form();
        return;
    case RefEditOutcome::LabelTaken:
        tellTaken(kind);
        break;
    case RefEditOutcome::EmptyLabel:
        tell(text("Fmirl30530mes"), text("Fmirl33120mes"), core::msg::Exclamation);
        break;
    // Has its own exit because the focus belongs in the volume box; the label cases leave the
    // switch and share the ending below.
    case RefEditOutcome::BadVolume: {
        QString message = text("Fmirl32694mes");
        if (message.isEmpty()) message = QStringLiteral("Erreur Volume");
        tell(text("Fmirl30562mes"), message, core::msg::Critical);
        core::ErrStep = QStringLiteral("txtVol");
        txtVol->setFocus();
        return;
    }
    }
    core::ErrStep = QStringLiteral("txtLib");
    // The box keeps what was typed for the user to correct it.
    keepTyped_ = true;
    txtLib->setFocus();
}

// Used after a save and after a wine's window.
void Fmirl3::Init_Form()
{
    {
        const QSignalBlocker quiet(lstLib);
        lstLib->clear();
    }
    txtLib->clear();
    txtAbr->clear();
    txtVol->clear();
    for (QWidget *w :
         std::initializer_list<QWidget *>{lblAbr, lblTPays, lblPays, lblTApp, lblApp, lblVol, txtAbr, txtVol})
        w->hide();
    lstTypEnr->clearSelection();
    lstTypEnr->setCurrentRow(-1);
    // Called directly because clearing the selection sends no signal when nothing was selected. It
    // also hides the region caption and value, which the list above does not name.
    lstTypEnr_Click();
    core::ErrStep = QStringLiteral("lstTypEnr");
    lstTypEnr->setFocus();
}

} // namespace wines
