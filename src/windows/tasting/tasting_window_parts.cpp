/*
 * Builds and fills what surrounds the grid in a tasting window, and gives the two kinds of window
 * their common construction. TastingWindow makes the frame and the title area first; the
 * constructor of the listed or boxed kind then adds the wine's places and the grid. Each array of
 * six labels runs country, region, appellation, wine, colour, vintage, and position alone ties a
 * caption to its value. LoadFrame comes later, when the controls exist, and gives the frame its
 * lists before the load. Showing a wine goes through the program-wide db records, while a boxed
 * window's printed sheet is read back from its labels.
 */
#include "windows/tasting/tasting_window_parts.h"

#include "data/core/globals.h"
#include "data/core/selection.h"
#include "data/core/texts.h"
#include "data/core/twips.h"
#include "data/db/colours.h"
#include "data/db/connection.h"
#include "data/db/geography.h"
#include "data/db/language_labels.h"
#include "data/db/list_fillers.h"
#include "data/db/reference_records.h"
#include "data/db/stock_records.h"
#include "data/db/vintages.h"
#include "data/db/wines.h"
#include "ui/controls/keyboard_items.h"
#include "ui/controls/pick_list_widgets.h"
#include "ui/frame/frame.h"
#include "ui/messages/error_guard.h"
#include "ui/messages/message_box.h"
#include "windows/tasting/tasting_grid.h"

#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace tasting {

namespace {

// The six labels as the window's members of those names.
void keepAs(const std::array<QLabel **, 6> &members, const std::array<QLabel *, 6> &labels)
{
    // Pairs are matched by index alone, so both arrays must keep the order of the places: a
    // swapped pair would compile and show, say, the region under the country's name.
    for (std::size_t i = 0; i < 6; ++i)
        *members[i] = labels[i];
}

} // namespace

frame::FrameSpec TastingFrameSpec(qint32 closingHelpContext)
{
    frame::FrameSpec spec;
    spec.DefaultWidth = 14250;
    spec.DefaultHeight = 10890;
    // Equals 14250 / 10440, not the ratio of the two defaults above (14250 / 10890, about 1.309),
    // so a change of either default does not carry over to it.
    spec.Aspect = 1.3649425287356323;
    spec.DefaultPicture = QStringLiteral("Images/Veverore.jpg");
    spec.ClosingHelpContext = closingHelpContext;
    spec.FormDblClick = true;
    return spec;
}

// Callers give the horizontal alignment only, as vertical centring is added here. Plain text
// format keeps a wine's name that contains markup characters from being read as rich text.
QLabel *PlainLabel(QWidget *window, const char *name, int left, int top, int width, int height,
                   Qt::Alignment align)
{
    auto *l = new QLabel(window);
    l->setObjectName(QLatin1String(name));
    l->setTextFormat(Qt::PlainText);
    l->setGeometry(core::pxRect(left, top, width, height));
    l->setAlignment(align | Qt::AlignVCenter);
    return l;
}

QPushButton *Button(QWidget *window, const char *name, int left, int top, int width)
{
    auto *b = new QPushButton(window);
    b->setObjectName(QLatin1String(name));
    // In a dialog a push button is auto-default unless told otherwise, and Enter pressed in
    // another control could then click it.
    b->setAutoDefault(false);
    b->setGeometry(core::pxRect(left, top, width, 480));
    return b;
}

TitleArea BuildTitleArea(QWidget *window)
{
    TitleArea a;
    // The panel is made before anything that lies on it, because a later sibling is stacked above
    // an earlier one. It covers 780 to 2505 twips downwards, so the wine's captions and fields,
    // from 840 down, would be hidden if they were made first; lblSel (540 to 795) also overlaps
    // its upper edge.
    a.imgSel = PlainLabel(window, "imgSel", 30, 780, 14055, 1725);
    a.imgSel->setFrameShape(QFrame::Panel);
    a.imgSel->setFrameShadow(QFrame::Sunken);
    a.lblTitre = PlainLabel(window, "lblTitre", 0, 0, 14085, 585, Qt::AlignHCenter);
    QFont big(QStringLiteral("Tahoma"));
    big.setPointSize(20);
    big.setBold(true);
    a.lblTitre->setFont(big);
    // The title keeps this red: LoadFrame leaves lblTitre out of the labels that take the window's
    // title colour.
    a.lblTitre->setStyleSheet(QStringLiteral("color: red"));
    a.lblSel = PlainLabel(window, "lblSel", 90, 540, 3000, 255);
    QFont heading(QStringLiteral("Tahoma"));
    heading.setPointSizeF(11.25);
    heading.setBold(true);
    heading.setUnderline(true);
    a.lblSel->setFont(heading);
    a.lblTitre->setText(core::ResString(QStringLiteral("Fmirl2D1772lab")));
    a.lblSel->setText(core::ResString(QStringLiteral("Fmirl2D0530lab")));
    return a;
}

// Put together from the globals at the moment of the call, so it must be asked for again when the
// data file or the owner changes. With the title Cellar, the file Main and the owner Ann Lee it
// gives: Cellar 'main'   Ann Lee.
QString TastingCaption()
{
    return core::AppTitle + QStringLiteral(" '") + db::DbName.toLower() + u'\'' + QStringLiteral("   ") +
           db::Client.Prénom.trimmed() + u' ' + db::Client.Nom.trimmed();
}

std::array<QLabel *, 6> PlaceWine(QWidget *window, const std::array<const char *, 6> &captionNames,
                                  const std::function<void(int place, int left, int top, int width)> &field)
{
    struct Place
    {
        int captionLeft, captionWidth, fieldLeft, fieldWidth, top;
    };
    // The index here is the place number that `field` receives and that the value arrays use. Each
    // field starts 60 twips right of its caption's end: the first caption ends at 600 + 1440 =
    // 2040 and its field begins at 2100.
    static constexpr Place places[6] = {{600, 1440, 2100, 2760, 870},   {4920, 1260, 6240, 2820, 870},
                                        {9120, 1440, 10620, 3300, 870}, {600, 1440, 2100, 5400, 1710},
                                        {7560, 1260, 8880, 2160, 1710}, {11100, 1260, 12420, 1500, 1710}};
    // The shared texts of country, region, appellation, colour and vintage, and the wine's.
    const QString texts[6] = {
        core::SharedText(QStringLiteral("MMirl21992tit")), core::SharedText(QStringLiteral("MMirl20786tit")),
        core::SharedText(QStringLiteral("MMirl20060tit")), core::ResString(QStringLiteral("Fmirl2D1602lab")),
        core::SharedText(QStringLiteral("MMirl20058tit")), core::SharedText(QStringLiteral("MMirl20070tit"))};
    std::array<QLabel *, 6> captions{};
    for (int i = 0; i < 6; ++i) {
        const Place &p = places[i];
        captions[std::size_t(i)] = PlainLabel(window, captionNames[std::size_t(i)], p.captionLeft, p.top,
                                              p.captionWidth, 285, Qt::AlignRight);
        captions[std::size_t(i)]->setText(texts[i]);
        // Called at once for each place, just after its caption is made. The field lies 30 twips
        // higher than the caption (840 against 870 in the first row), which lets a taller box of
        // 330 sit about centred on a caption of 285.
        field(i, p.fieldLeft, p.top - 30, p.fieldWidth);
    }
    return captions;
}

WineBoxes PlaceWineBoxes(QWidget *window)
{
    WineBoxes boxes;
    // The callback fills boxes.values while PlaceWine is still running, and the captions arrive
    // with its return. Capturing by reference is enough since PlaceWine does not keep the
    // callback.
    boxes.captions = PlaceWine(window, {"lblTPays", "lblTTer", "lblTApp", "lblTCru", "lblTCou", "lblTMil"},
                               [&](int place, int left, int top, int width) {
                                   static const char *const names[] = {"lblPays", "lblTer", "lblApp",
                                                                       "lblCru",  "lblCou", "lblMil"};
                                   QLabel *l = PlainLabel(window, names[place], left, top, width, 330);
                                   l->setFrameShape(QFrame::Box);
                                   // A child label paints no background of its own by default, so
                                   // without this the tip colour set as its role would not show.
                                   l->setAutoFillBackground(true);
                                   l->setBackgroundRole(QPalette::ToolTipBase);
                                   l->setForegroundRole(QPalette::WindowText);
                                   boxes.values[std::size_t(place)] = l;
                               });
    return boxes;
}

// The captions go into all three lists, while the values are only kept whole: they take no title
// colour and pass no presses on. The form name is used as it stands at the call, and the window's
// member for it starts as null, so it has to be made before.
void LoadFrame(frame::Frame *frame, const TitleArea &title, const std::array<QLabel *, 6> &captions,
               const QList<QLabel *> &values, const TastingGrid &grid, QLabel *formName)
{
    QList<QWidget *> titles(captions.begin(), captions.end());
    titles += grid.titleLabels();
    titles += {title.lblSel, formName};
    frame->setTitleLists(titles);
    QList<QWidget *> forwarders = {title.lblTitre, title.lblSel, title.imgSel};
    forwarders += QList<QWidget *>(captions.begin(), captions.end());
    forwarders += grid.forwarders();
    frame->forwardMouseFrom(forwarders);
    QList<QLabel *> whole(captions.begin(), captions.end());
    whole += values;
    whole += grid.wholeTexts();
    frame->keepTextsWhole(whole);
    frame->load();
}

// Each record is emptied before its id is set, so nothing of the previous wine is in it when the
// find runs. The order of the reads matters: the appellation test needs the region's label, and
// ApplyColour needs the wine's Eff_Chk. The changes are made on a copy of the look, and the grid
// is unaffected until its setLook is called.
GridLook ShowWine(const SheetKey &key, GridLook look, const std::array<QLabel *, 6> &values)
{
    const auto show = [&values](int place, const QString &label) {
        values[std::size_t(place)]->setText(u' ' + label.trimmed());
    };
    db::Pays = db::PaysRow{};
    db::Pays.Pay_Id = key.Pay_Id;
    db::PaysFindId(db::Pays);
    show(0, db::Pays.PayLib.str());
    db::Terroir = db::TerroirRow{};
    db::Terroir.Ter_Id = key.Ter_Id;
    db::TerroirFindId(db::Terroir);
    show(1, db::Terroir.TerLib.str());
    if (SparklingRegion(db::Terroir.TerLib.str())) ShowSparkling(look);
    db::App = db::AppRow{};
    db::App.App_Id = key.App_Id;
    db::AppFindId(db::App);
    show(2, db::App.AppLib.str());
    if (SparklingAppellation(db::App.AppLib.str(), db::Terroir.TerLib.str())) ShowSparkling(look);
    db::Cru = db::CruRow{};
    db::Cru.Cru_Id = key.Cru_Id;
    db::CruFindId(db::Cru);
    show(3, db::Cru.CruLib.str());
    if (db::Cru.Eff_Chk) ShowSparkling(look);
    db::Categ = db::CategRow{};
    db::Categ.Cat_Id = key.Cat_Id;
    db::CategFindId(db::Categ);
    // CatLibLang is a global outside the row, so emptying the row does not empty it. The test on
    // Cat_Id keeps an earlier wine's colour from being shown for a wine without one.
    const QString colour = db::Categ.Cat_Id != 0 ? db::CatLibLang : QString();
    show(4, colour);
    ApplyColour(look, ClassOfColour(colour), db::Cru.Eff_Chk);
    db::Mill = db::MillRow{};
    db::Mill.Mil_Id = key.Mil_Id;
    db::MillFindId(db::Mill);
    // A wine without vintage shows none.
    if (db::Mill.MilLib.trimmed() == QLatin1String("."))
        values[5]->clear();
    else
        show(5, db::Mill.MilLib.str());
    return look;
}

// Takes the texts from the labels, not from the records, so the print matches the screen even if
// the program-wide records have since moved to another wine.
SheetModel LabelledSheet(const QString &window, const QLabel *title, const QLabel *selection,
                         const std::array<QLabel *, 6> &captions, const std::array<QLabel *, 6> &values,
                         const TastingGrid &grid)
{
    SheetModel model;
    model.formName = window;
    model.title = title->text();
    model.selectionHeading = selection->text();
    for (int i = 0; i < 6; ++i) {
        model.identityTitles << captions[std::size_t(i)]->text();
        model.identityValues << values[std::size_t(i)]->text().trimmed();
    }
    // Place 4 is the colour. ShowWine writes an unknown colour as a single space, which the trim
    // above turns into an empty text, so the colour then counts as not known; without the trim it
    // would count as known.
    model.colourKnown = !model.identityValues.at(4).isEmpty();
    grid.fillModel(model);
    return model;
}

// Keys are the window's name followed by a suffix, so a window named W reads its save text from
// W0088btn. Print takes its text from one fixed section for every window, and Close from the
// shared texts. All five buttons must exist, as none is tested for null.
void SetButtonTexts(const QString &window, const SheetButtons &buttons)
{
    const auto own = [&window](const char *key) { return core::ResString(window + QLatin1String(key)); };
    buttons.save->setText(own("0088btn"));
    buttons.remove->setText(own("0548btn"));
    buttons.print->setText(core::ResString(QStringLiteral("Fmirl2D0544btn")));
    buttons.reset->setText(own("2240btn"));
    buttons.close->setText(core::SharedText(QStringLiteral("MMirl20090btn")));
}

void SetButtonTips(frame::Frame *frame, const QString &window, const SheetButtons &buttons)
{
    // The option is read only here: with tips off nothing is set, and turning them on later takes
    // another call.
    if (!core::InfoBullesOn) return;
    const auto own = [&window](const char *key) { return core::ResString(window + QLatin1String(key)); };
    frame->setTip(buttons.close, core::SharedText(QStringLiteral("MMirl20906tip")), own("0860ttt"));
    frame->setTip(buttons.save, own("0914tip"), own("3176ttt"));
    frame->setTip(buttons.print, own("2220tip"), own("3182ttt"));
    frame->setTip(buttons.remove, own("2176tip"), own("3172ttt"));
}

void TellSheetGone(const QString &window)
{
    // MsgTitle is program-wide and is set before the message is shown. Its key is also that of the
    // delete button's tip, so rewording one rewords both.
    core::MsgTitle = core::ResString(window + QStringLiteral("3172ttt"));
    core::ShowMsg(core::ResString(window + QStringLiteral("3206mes")), core::msg::Information);
}

TastingWindow::TastingWindow(const QString &name, qint32 closingHelpContext, int height, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(name);
    // The member has the same name as the namespace; before a :: only namespaces and types are
    // looked up, so frame::Frame still finds the class.
    frame = new frame::Frame(this, TastingFrameSpec(closingHelpContext));
    resize(core::pxSize(14130, height));
    const TitleArea title = BuildTitleArea(this);
    lblTitre = title.lblTitre;
    lblSel = title.lblSel;
    imgSel = title.imgSel;
}

TastingWindow::~TastingWindow() = default;

void TastingWindow::btnImprimer_Click()
{
    // The sheet is built inside the guarded call too, so an error while collecting it is handled
    // like one in the printing.
    core::Handle(objectName(), QStringLiteral("btnImprimer_Click"), [this] { PrintSheet(sheetModel()); });
}

// Both buttons must have been made by the window before this call, since their members start as
// null. Close takes the same way out as Escape, through reject.
void TastingWindow::connectPrintAndClose()
{
    connect(btnImprimer, &QPushButton::clicked, this, [this] { btnImprimer_Click(); });
    connect(btnFermer, &QPushButton::clicked, this, &QDialog::reject);
}

ListedTastingWindow::ListedTastingWindow(const QString &name, qint32 closingHelpContext, const char *idsName,
                                         const char *marksName, QWidget *parent)
    : TastingWindow(name, closingHelpContext, 10425, parent)
{
    WineLists wine;
    // In this kind of window lblPays and its fellows are the captions, because the values are in
    // the lists. In BoxedTastingWindow the same names are the value boxes, and the captions are
    // lblTPays and so on.
    keepAs({&lblPays, &lblTer, &lblApp, &lblCru, &lblCou, &lblMil},
           PlaceWineLists(this, wine, idsName, marksName));
    cmbPays = wine.cmbPays;
    cmbTer = wine.cmbTer;
    cmbApp = wine.cmbApp;
    cmbCru = wine.cmbCru;
    cmbCou = wine.cmbCou;
    cmbMil = wine.cmbMil;
    wineIds_ = wine.wineIds;
    wineMarks_ = wine.wineMarks;
    grid = new TastingGrid(this, frame);
}

ListedTastingWindow::~ListedTastingWindow() = default;

WineLists ListedTastingWindow::lists() const
{
    // Filled by position, so the order has to follow the members of WineLists.
    return {cmbPays, cmbTer, cmbApp, cmbCru, cmbCou, cmbMil, wineIds_, wineMarks_};
}

void ListedTastingWindow::chainTabs(const QList<QWidget *> &buttons)
{
    // The grid's part is taken as it is at the call; since a read-only grid leaves out the
    // problems heading, the chain has to be made again after setReadOnly.
    frame::SetTabChain(QList<QWidget *>{cmbPays, cmbTer, cmbApp, cmbCru, cmbCou, cmbMil} + grid->tabOrder() +
                       buttons);
}

void ListedTastingWindow::loadFrame()
{
    LoadFrame(frame, titleArea(), {lblPays, lblTer, lblApp, lblCru, lblCou, lblMil}, {}, *grid, lblFormName);
}

void ListedTastingWindow::startChoice()
{
    db_widgets::fillList(cmbPays, db::FillPays());
    // A combo box that was empty selects its first entry when filled, so the choice is taken back
    // here.
    cmbPays->setCurrentIndex(-1);
    for (QComboBox *c : {cmbTer, cmbCou, cmbApp, cmbMil})
        c->clear();
    core::ClearCurrIds();
}

// `activated` comes only from the user's pick, also when the same entry is picked again. Filling a
// list or setting its index in code therefore runs no step, and a step that refills other lists
// does not set off theirs.
void ListedTastingWindow::connectChoice()
{
    connect(cmbPays, &QComboBox::activated, this, [this] { cmbPays_Click(); });
    connect(cmbTer, &QComboBox::activated, this, [this] { cmbTer_Click(); });
    connect(cmbApp, &QComboBox::activated, this, [this] { cmbApp_Click(); });
    connect(cmbCru, &QComboBox::activated, this, [this] { cmbCru_Click(); });
    connect(cmbCou, &QComboBox::activated, this, [this] { cmbCou_Click(); });
    connect(cmbMil, &QComboBox::activated, this, [this] { cmbMil_Click(); });
}

SheetModel ListedTastingWindow::sheetModel() const
{
    return ListedSheet(objectName(), lblTitre, lblSel, {lblPays, lblTer, lblApp, lblCru, lblCou, lblMil},
                       lists(), *grid);
}

BoxedTastingWindow::BoxedTastingWindow(const QString &name, qint32 closingHelpContext, int height,
                                       QWidget *parent)
    : TastingWindow(name, closingHelpContext, height, parent)
{
    // The base constructor has already made the panel, so these boxes are stacked above it.
    const WineBoxes wine = PlaceWineBoxes(this);
    keepAs({&lblTPays, &lblTTer, &lblTApp, &lblTCru, &lblTCou, &lblTMil}, wine.captions);
    keepAs({&lblPays, &lblTer, &lblApp, &lblCru, &lblCou, &lblMil}, wine.values);
    grid = new TastingGrid(this, frame);
}

BoxedTastingWindow::~BoxedTastingWindow() = default;

std::array<QLabel *, 6> BoxedTastingWindow::captions() const
{
    return {lblTPays, lblTTer, lblTApp, lblTCru, lblTCou, lblTMil};
}

std::array<QLabel *, 6> BoxedTastingWindow::values() const
{
    return {lblPays, lblTer, lblApp, lblCru, lblCou, lblMil};
}

void BoxedTastingWindow::loadFrame()
{
    // Kept in a local because values() returns a new array each time: begin and end taken from two
    // calls would belong to different arrays.
    const auto shown = values();
    LoadFrame(frame, titleArea(), captions(), QList<QLabel *>(shown.begin(), shown.end()), *grid,
              lblFormName);
}

void BoxedTastingWindow::showWine(const SheetKey &key)
{
    // Starts from the grid's present look and puts the result back in one step. The program-wide
    // records hold this wine afterwards.
    grid->setLook(ShowWine(key, grid->look(), values()));
}

SheetModel BoxedTastingWindow::sheetModel() const
{
    return LabelledSheet(objectName(), lblTitre, lblSel, captions(), values(), *grid);
}

} // namespace tasting
