/*
 * Builds the options dialog, fills it from the stored settings and, on confirmation, hands the
 * choices back to be saved. Options are known by three-letter codes that key the pictures_,
 * captions_ and explanations_ maps, so the tab builders must have registered a code before texts,
 * states or tab order touch it. ReadStoredOptions feeds showStoredOptions, mouse presses reach
 * clickCheck or chooseOption through eventFilter, and btnValider_Click gathers the picture states
 * into an OptionsDraft for SaveOptions. The pictures themselves hold the current choices, with
 * greyed states that keep a tick while the option is unavailable.
 */
#include "windows/options/options_window.h"

#include "data/core/globals.h"
#include "data/core/messages.h"
#include "data/core/texts.h"
#include "data/core/twips.h"
#include "data/core/update_checks.h"
#include "data/db/connection.h"
#include "data/options/option_settings.h"
#include "ui/controls/keyboard_items.h"
#include "ui/frame/frame.h"
#include "ui/frame/window_geometry.h"
#include "ui/messages/error_guard.h"
#include "ui/messages/message_box.h"
#include "ui/messages/save_guard.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace options {

using frame::PicState;

namespace {

// Serves as the dialog's object name, as the prefix of its text keys and as the name given to the
// error and save guards, so changing it also changes which texts are looked up.
const QString kName = QStringLiteral("FmirlE");

frame::FrameSpec optionsSpec()
{
    frame::FrameSpec spec;
    spec.DefaultWidth = 10905;
    spec.DefaultHeight = 6660;
    spec.Aspect = 1.7560386473429952;
    spec.DefaultPicture = QStringLiteral("Images/Dozuroz.jpg");
    spec.Keys.Width = QStringLiteral("Width");
    spec.Keys.Height = QStringLiteral("Height");
    spec.ClosingHelpContext = 1012;
    spec.FormDblClick = true;
    return spec;
}

// Keys are stored without the window's prefix: "0826lab" is looked up as "FmirlE0826lab". Texts
// shared between windows go through core::SharedText instead.
QString text(const QString &key)
{
    return core::ResString(kName + key);
}

// One option: its code, its caption's text key and its explanation's (none for the options
// of the export and date tabs).
struct OptionText
{
    // The code is the key in the three maps and also the tail of the control names, for example
    // imgChkTip and lblChkTip.
    const char *code;
    const char *caption;
    const char *explanation;
};
// setTexts and showStoredOptions walk this table and use the picture and caption of each code
// without a null test, so an entry needs a matching addCheck or addOption in one of the tab
// builders. An entry with an explanation also needs addCheck to be given an explanation box. The
// order here is free, because rows and tab order come from the lists in the builders and in
// setTabChain.
constexpr OptionText kTexts[] = {
    {"Tip", "0962lab", "0964lab"}, {"Bal", "2906lab", "2908lab"}, {"Log", "1252lab", "1254lab"},
    {"Abr", "1256lab", "1258lab"}, {"Mir", "0966lab", "1262lab"}, {"Men", "1298lab", "1296lab"},
    {"CES", "0730lab", "0794lab"}, {"Rng", "1326lab", "1328lab"}, {"Cnf", "1382lab", "1384lab"},
    {"MAJ", "2260lab", "2262lab"}, {"ERR", "2362lab", "2364lab"}, {"PUV", "3024lab", "3026lab"},
    {"CSV", "1360lab", nullptr},   {"HTM", "1362lab", nullptr},   {"XML", "1364lab", nullptr},
    {"Exc", "0188lab", nullptr},   {"Tri", "2792lab", nullptr},   {"TDt", "0832lab", nullptr},
    {"Mes", "0834lab", nullptr},   {"Dia", "0836lab", nullptr},   {"Cro", "1370lab", nullptr},
    {"Dec", "1372lab", nullptr},   {"CpE", "1512lab", "1514lab"}, {"Aid", "1300lab", "1302lab"},
    {"Tra", "0840lab", "0856lab"}, {"Rec", "2944lab", "2946lab"}, {"SRz", "1128lab", "2126lab"},
    {"Pop", "0922lab", "0924lab"},
};

// The order matters beyond the screen: the position in this list, counted from 1, is the stored
// export format. CSV is "1" and Exc is "4", so inserting or moving a code would change the meaning
// of settings already saved.
const QStringList kExportGroup = {QStringLiteral("CSV"), QStringLiteral("HTM"), QStringLiteral("XML"),
                                  QStringLiteral("Exc")};

// The option buttons; every other code is a check box.
bool isOption(const QString &code)
{
    // This list decides between Chosen and Checked states and between chooseOption and clickCheck.
    // A code built with addOption has to be in it, or its click would be handled as a check box.
    static const QStringList buttons = {"CSV", "HTM", "XML", "Exc", "Mes", "Dia", "Cro", "Dec"};
    return buttons.contains(code);
}

// Returns the codes that exclude one another, the given one included. Any code outside the first
// two groups falls through to Cro and Dec, so call it only with codes for which isOption is true.
QStringList groupOf(const QString &code)
{
    if (kExportGroup.contains(code)) return kExportGroup;
    if (code == QLatin1String("Mes") || code == QLatin1String("Dia"))
        return {QStringLiteral("Mes"), QStringLiteral("Dia")};
    return {QStringLiteral("Cro"), QStringLiteral("Dec")};
}

// Returns the widget with its own type, so that creation, naming and assignment to a typed member
// fit in one expression.
template <typename T> T *named(T *w, const char *name)
{
    w->setObjectName(QLatin1String(name));
    return w;
}

QLabel *plainLabel(QWidget *parent, const QString &name)
{
    auto *l = new QLabel(parent);
    l->setObjectName(name);
    // Qt's default would guess the format and could render a text containing tags as rich text;
    // plain text shows it literally.
    l->setTextFormat(Qt::PlainText);
    return l;
}

// Rows of a check box list: each as high as the picture with its caption, so that the
// explanations beside them stay level with them.
constexpr int kRowHeight = 20;

} // namespace

// The order of the steps counts. The controls must exist before the texts, title lists and states
// are applied, and the screen check comes after frame->load() so that it judges the place the
// window really ends up with.
FmirlE::FmirlE(QWidget *parent) : QDialog(parent)
{
    setObjectName(kName);
    core::FormCode = QStringLiteral("E");
    core::HelpCtx = 1102;
    frame = new frame::Frame(this, optionsSpec());
    buildControls();
    setWindowTitle(WindowCaption());
    setTexts();
    QList<QWidget *> titled = groupFrames_;
    // Prepending reverses the pages, so the list starts with pages 3, 2, 1, 0, followed by the
    // group boxes in the order they were built, then the tab widget and the form name.
    for (QWidget *tab : frmOnglet)
        titled.prepend(tab);
    titled << SSTab1 << lblFormName;
    frame->setTitleLists(titled);
    frame->forwardMouseFrom({lblTitre, lblFormName});
    // The rights are applied last because showStoredOptions may itself ungrey an option; run the
    // other way round, it could reopen one that the rights had closed.
    core::Handle(kName, QStringLiteral("Form_Load"), [this] {
        showStoredOptions();
        greyByRights();
    });
    SSTab1->setCurrentIndex(0);
    setTabChain();
    frame->load();
    bringOntoAScreen();
    setTips();
    // The largest and the smallest zoom show the first tab again.
    for (QAction *a : {frame->SRMax, frame->SRMin}) {
        // An action the frame doesn't have is skipped.
        if (a) connect(a, &QAction::triggered, this, [this] { SSTab1->setCurrentIndex(0); });
    }
    // Enter validates the options from any control but a button.
    btnValider->setDefault(true);
    connect(btnValider, &QPushButton::clicked, this, &FmirlE::btnValider_Click);
    connect(btnAnnuler, &QPushButton::clicked, this, &QDialog::reject);
}

FmirlE::~FmirlE() = default;

void FmirlE::buildControls()
{
    resize(core::pxSize(10665, 6075));
    lblTitre = named(plainLabel(this, QStringLiteral("lblTitre")), "lblTitre");
    QFont title = lblTitre->font();
    title.setBold(true);
    title.setPointSizeF(title.pointSizeF() * 1.5);
    lblTitre->setFont(title);
    lblTitre->setAlignment(Qt::AlignCenter);
    lblTitre->setStyleSheet(QStringLiteral("color: red"));
    SSTab1 = named(new QTabWidget(this), "SSTab1");
    // The pages are added without titles; setTexts names them by index, so the order of these four
    // calls must match the indexes used there.
    SSTab1->addTab(buildGeneralTab(), QString());
    SSTab1->addTab(buildExportTab(), QString());
    SSTab1->addTab(buildDateTab(), QString());
    SSTab1->addTab(buildOtherTab(), QString());
    for (int i = 0; i < 4; ++i) {
        frmOnglet[i] = SSTab1->widget(i);
        frmOnglet[i]->setObjectName(QStringLiteral("frmOnglet%1").arg(i));
        // Pages and group boxes are filtered only for the right button, which opens the background
        // menu. They have no option code, so other presses go on to Qt's normal handling.
        frmOnglet[i]->installEventFilter(this);
    }
    for (QWidget *g : std::as_const(groupFrames_))
        g->installEventFilter(this);

    btnValider = named(new QPushButton(this), "btnValider");
    btnAnnuler = named(new QPushButton(this), "btnAnnuler");
    for (QPushButton *b : {btnValider, btnAnnuler})
        b->setAutoDefault(false);
    lblFormName = plainLabel(this, QStringLiteral("lblFormName"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(lblFormName);
    buttons->addStretch();
    buttons->addWidget(btnValider);
    buttons->addWidget(btnAnnuler);
    auto *box = new QVBoxLayout(this);
    box->addWidget(lblTitre);
    box->addWidget(SSTab1, 1);
    box->addLayout(buttons);
}

// Creates the picture and caption of a check box and registers them under its code, but leaves the
// layout to the caller. With a null explanationBox no entry is made in explanations_, which is why
// greyCheck and ungreyCheck test the label they get from it.
void FmirlE::addCheck(const QString &code, QWidget *box, QWidget *explanationBox)
{
    auto *img = new frame::StatePicture(box, qPrintable(QStringLiteral("imgChk") + code));
    // One caption is spelled with small letters.
    const QString captionName =
        code == QLatin1String("ERR") ? QStringLiteral("lblChkErr") : QStringLiteral("lblChk") + code;
    QLabel *cap = plainLabel(box, captionName);
    pictures_.insert(code, img);
    captions_.insert(code, cap);
    // Both widgets are filtered so that a press on the caption works like one on the picture;
    // codeOf maps either back to the same code.
    for (QWidget *w : {static_cast<QWidget *>(img), static_cast<QWidget *>(cap)})
        w->installEventFilter(this);
    frame::MakeKeyboardItem(img, cap);
    if (explanationBox) explanations_.insert(code, plainLabel(explanationBox, QStringLiteral("lbl") + code));
}

// The counterpart of addCheck for option buttons. Nothing here ties the buttons of a group
// together: their exclusivity comes from groupOf and chooseOption.
void FmirlE::addOption(const QString &code, QWidget *box)
{
    auto *img = new frame::StatePicture(box, qPrintable(QStringLiteral("imgOpt") + code));
    QLabel *cap = plainLabel(box, QStringLiteral("lblOpt") + code);
    pictures_.insert(code, img);
    captions_.insert(code, cap);
    for (QWidget *w : {static_cast<QWidget *>(img), static_cast<QWidget *>(cap)})
        w->installEventFilter(this);
    frame::MakeKeyboardItem(img, cap);
}

namespace {

// A picture with its caption on one row of a grid.
void placeRow(QGridLayout *grid, int row, QWidget *picture, QWidget *caption, int indent = 0)
{
    auto *line = new QHBoxLayout;
    line->setSpacing(4);
    line->addSpacing(indent);
    line->addWidget(picture);
    line->addWidget(caption, 1);
    // Picture and caption share a single grid cell, so captions follow their picture directly and
    // an indent shifts both together.
    grid->addLayout(line, row, 0);
    grid->setRowMinimumHeight(row, kRowHeight);
}

} // namespace

QWidget *FmirlE::buildGeneralTab()
{
    auto *tab = new QWidget;
    frmParGen = named(new QGroupBox(tab), "frmParGen");
    frmActGen = named(new QGroupBox(tab), "frmActGen");
    groupFrames_ << frmParGen << frmActGen;
    auto *left = new QGridLayout(frmParGen);
    auto *right = new QGridLayout(frmActGen);
    left->setVerticalSpacing(2);
    right->setVerticalSpacing(2);
    // setTabChain repeats this order by hand; a row moved here has to be moved there too, or Tab
    // will jump about the page.
    const QStringList codes = {"Tip", "Bal", "Log", "Abr", "Mir", "Men",
                               "CES", "MAJ", "ERR", "Rng", "Cnf", "PUV"};
    for (int row = 0; row < codes.size(); ++row) {
        const QString &code = codes.at(row);
        // addCheck has to come first, because the next calls fetch the picture, caption and
        // explanation from the maps it fills.
        addCheck(code, frmParGen, frmActGen);
        // Balloons stand under the tool tips they shape.
        placeRow(left, row, pictures_.value(code), captions_.value(code),
                 code == QLatin1String("Bal") ? 20 : 0);
        right->addWidget(explanations_.value(code), row, 0);
        right->setRowMinimumHeight(row, kRowHeight);
    }
    // The row after the last one, number 12, takes the spare height in both grids. Without it the
    // rows would spread out and the explanations could drift away from their options.
    left->setRowStretch(codes.size(), 1);
    right->setRowStretch(codes.size(), 1);
    auto *row = new QHBoxLayout(tab);
    row->addWidget(frmParGen);
    row->addWidget(frmActGen, 1);
    return tab;
}

QWidget *FmirlE::buildExportTab()
{
    auto *tab = new QWidget;
    frmExpChoix = named(new QGroupBox(tab), "frmExpChoix");
    frmExpCar = named(new QGroupBox(tab), "frmExpCar");
    groupFrames_ << frmExpChoix << frmExpCar;
    auto *choices = new QGridLayout(frmExpChoix);
    int row = 0;
    for (const QString &code : kExportGroup) {
        addOption(code, frmExpChoix);
        placeRow(choices, row++, pictures_.value(code), captions_.value(code));
    }
    // After the loop row is 4, so Tri lands just below Exc in row 3, indented because it belongs
    // to that format. chooseOption shows it only while Exc is chosen.
    addCheck(QStringLiteral("Tri"), frmExpChoix, nullptr);
    placeRow(choices, row, pictures_.value(QStringLiteral("Tri")), captions_.value(QStringLiteral("Tri")),
             20);

    lblExpCar = plainLabel(frmExpCar, QStringLiteral("lblExpCar"));
    lblExpCarSepCh = plainLabel(frmExpCar, QStringLiteral("lblExpCarSepCh"));
    lblExpCarSepDec = plainLabel(frmExpCar, QStringLiteral("lblExpCarSepDec"));
    txtExpCarSepCh = named(new QLineEdit(frmExpCar), "txtExpCarSepCh");
    txtExpCarSepDec = named(new QLineEdit(frmExpCar), "txtExpCarSepDec");
    for (QLineEdit *t : {txtExpCarSepCh, txtExpCarSepDec})
        t->setFixedWidth(core::px(600));
    auto *separators = new QGridLayout(frmExpCar);
    // The heading spans all three columns; the empty third column takes the spare width, which
    // keeps the two fields close to their labels.
    separators->addWidget(lblExpCar, 0, 0, 1, 3);
    separators->addWidget(lblExpCarSepCh, 1, 0);
    separators->addWidget(txtExpCarSepCh, 1, 1);
    separators->addWidget(lblExpCarSepDec, 2, 0);
    separators->addWidget(txtExpCarSepDec, 2, 1);
    separators->setColumnStretch(2, 1);

    auto *column = new QVBoxLayout(tab);
    column->addWidget(frmExpChoix);
    column->addWidget(frmExpCar);
    column->addStretch();
    return tab;
}

// TDt rules the whole page: Mes and Dia are indented below it, and Cro and Dec sit in a box of
// their own. setDateSortEnabled greys all four when TDt is off.
QWidget *FmirlE::buildDateTab()
{
    auto *tab = new QWidget;
    frmTriDat = named(new QGroupBox(tab), "frmTriDat");
    frmTriOpt = named(new QGroupBox(tab), "frmTriOpt");
    groupFrames_ << frmTriDat << frmTriOpt;
    auto *dates = new QGridLayout(frmTriDat);
    addCheck(QStringLiteral("TDt"), frmTriDat, nullptr);
    placeRow(dates, 0, pictures_.value(QStringLiteral("TDt")), captions_.value(QStringLiteral("TDt")));
    addOption(QStringLiteral("Mes"), frmTriDat);
    placeRow(dates, 1, pictures_.value(QStringLiteral("Mes")), captions_.value(QStringLiteral("Mes")), 20);
    addOption(QStringLiteral("Dia"), frmTriDat);
    placeRow(dates, 2, pictures_.value(QStringLiteral("Dia")), captions_.value(QStringLiteral("Dia")), 20);
    auto *order = new QGridLayout(frmTriOpt);
    addOption(QStringLiteral("Cro"), frmTriOpt);
    placeRow(order, 0, pictures_.value(QStringLiteral("Cro")), captions_.value(QStringLiteral("Cro")));
    addOption(QStringLiteral("Dec"), frmTriOpt);
    placeRow(order, 1, pictures_.value(QStringLiteral("Dec")), captions_.value(QStringLiteral("Dec")));
    auto *column = new QVBoxLayout(tab);
    column->addWidget(frmTriDat);
    column->addWidget(frmTriOpt);
    column->addStretch();
    return tab;
}

QWidget *FmirlE::buildOtherTab()
{
    auto *tab = new QWidget;
    frmParDiv = named(new QGroupBox(tab), "frmParDiv");
    frmActDiv = named(new QGroupBox(tab), "frmActDiv");
    groupFrames_ << frmParDiv << frmActDiv;
    auto *left = new QGridLayout(frmParDiv);
    auto *right = new QGridLayout(frmActDiv);
    left->setVerticalSpacing(2);
    right->setVerticalSpacing(2);
    // Created before the loop because the row of Pop places it beside that option's explanation.
    txtAgrNag = named(new QLineEdit(frmActDiv), "txtAgrNag");
    txtAgrNag->setFixedWidth(core::px(450));
    const QStringList codes = {"CpE", "Aid", "Tra", "Rec", "SRz", "Pop"};
    for (int row = 0; row < codes.size(); ++row) {
        const QString &code = codes.at(row);
        // As on the general page, addCheck must fill the maps before the row is laid out.
        addCheck(code, frmParDiv, frmActDiv);
        placeRow(left, row, pictures_.value(code), captions_.value(code));
        auto *line = new QHBoxLayout;
        line->addWidget(explanations_.value(code));
        // The start-up zoom follows the explanation of its option, whatever its length.
        if (code == QLatin1String("Pop")) {
            line->addSpacing(core::px(90));
            line->addWidget(txtAgrNag);
        }
        line->addStretch();
        right->addLayout(line, row, 0);
        // These rows are 24 high instead of 20. placeRow has already set the left row to 20, so
        // the left height must be set after that call, and to the same value as the right one, to
        // keep both columns level.
        right->setRowMinimumHeight(row, kRowHeight + 4);
        left->setRowMinimumHeight(row, kRowHeight + 4);
    }
    left->setRowStretch(codes.size(), 1);
    right->setRowStretch(codes.size(), 1);
    auto *row = new QHBoxLayout(tab);
    row->addWidget(frmParDiv);
    row->addWidget(frmActDiv, 1);
    return tab;
}

void FmirlE::setTabChain()
{
    // Tab goes from the tabs through the options of the page shown, top to bottom, each
    // page's fields after its options, then to the buttons.
    QList<QWidget *> chain = {SSTab1->tabBar()};
    // Only the pictures enter the chain, not their captions. The code lists below must follow the
    // rows of the tab builders and name codes already built, since a missing one would add a null
    // pointer.
    const auto add = [&](const QStringList &codes) {
        for (const QString &code : codes)
            chain.append(pictures_.value(code));
    };
    add({"Tip", "Bal", "Log", "Abr", "Mir", "Men", "CES", "MAJ", "ERR", "Rng", "Cnf", "PUV"});
    add({"CSV", "HTM", "XML", "Exc", "Tri"});
    chain << txtExpCarSepCh << txtExpCarSepDec;
    add({"TDt", "Mes", "Dia", "Cro", "Dec"});
    add({"CpE", "Aid", "Tra", "Rec", "SRz", "Pop"});
    chain << txtAgrNag << btnValider << btnAnnuler;
    frame::SetTabChain(chain);
}

void FmirlE::setTexts()
{
    SSTab1->setTabText(0, text(QStringLiteral("1352tit")));
    SSTab1->setTabText(1, text(QStringLiteral("1354tit")));
    SSTab1->setTabText(2, text(QStringLiteral("1356tit")));
    SSTab1->setTabText(3, text(QStringLiteral("1522tit")));
    btnValider->setText(core::SharedText(QStringLiteral("MMirl20150btn")));
    btnAnnuler->setText(text(QStringLiteral("0302btn")));
    frmParGen->setTitle(text(QStringLiteral("0958lab")));
    frmActGen->setTitle(text(QStringLiteral("0960lab")));
    frmExpChoix->setTitle(text(QStringLiteral("1358lab")));
    frmExpCar->setTitle(text(QStringLiteral("0838lab")));
    frmTriDat->setTitle(text(QStringLiteral("0830lab")));
    frmTriOpt->setTitle(text(QStringLiteral("1368lab")));
    // The fourth page reuses the titles of the first, so these two lines must stay after the ones
    // that set frmParGen and frmActGen.
    frmParDiv->setTitle(frmParGen->title());
    frmActDiv->setTitle(frmActGen->title());
    lblTitre->setText(text(QStringLiteral("0826lab")));
    lblExpCar->setText(text(QStringLiteral("0448lab")));
    lblExpCarSepCh->setText(text(QStringLiteral("0450lab")));
    lblExpCarSepDec->setText(text(QStringLiteral("0828lab")));
    for (const OptionText &t : kTexts) {
        const QString code = QLatin1String(t.code);
        // The leading space keeps the caption's text a little apart from the picture.
        captions_.value(code)->setText(u' ' + text(QLatin1String(t.caption)));
        if (t.explanation) explanations_.value(code)->setText(text(QLatin1String(t.explanation)));
    }
}

// Stores the tick in the form that suits the picture: Checked when it is enabled, the greyed
// equivalent when it is not. An option that is to be greyed can therefore be greyed before this
// call and still keep its stored value.
void FmirlE::setCheck(const QString &code, bool on)
{
    frame::StatePicture *p = pictures_.value(code);
    const PicState state = on ? PicState::Checked : PicState::Unchecked;
    p->setState(p->isEnabled() ? state : frame::greyedState(state));
}

// True only for the active Checked state. A greyed option that carries a tick gives false, so a
// caller who must tell "off" from "unavailable" has to test isEnabled as well, as btnValider_Click
// does.
bool FmirlE::checked(const QString &code) const
{
    return pictures_.value(code)->state() == PicState::Checked;
}

// The same rule for option buttons: ChosenGrey does not count as chosen.
bool FmirlE::chosen(const QString &code) const
{
    return pictures_.value(code)->state() == PicState::Chosen;
}

// Greys the picture, the caption and, where there is one, the explanation. The explanation is
// looked up without assuming it exists, because the check boxes of the export and date tabs have
// none.
void FmirlE::greyCheck(const QString &code)
{
    pictures_.value(code)->grey();
    captions_.value(code)->setEnabled(false);
    if (QLabel *e = explanations_.value(code)) e->setEnabled(false);
}

void FmirlE::ungreyCheck(const QString &code)
{
    pictures_.value(code)->ungrey();
    captions_.value(code)->setEnabled(true);
    if (QLabel *e = explanations_.value(code)) e->setEnabled(true);
}

// Turns the four date buttons on or off together. frmTriOpt holds nothing but Cro and Dec and can
// be disabled whole, while frmTriDat must stay enabled because it also holds TDt, the box that
// turns the buttons on again.
void FmirlE::setDateSortEnabled(bool enabled)
{
    for (const char *code : {"Mes", "Dia", "Cro", "Dec"}) {
        frame::StatePicture *p = pictures_.value(QLatin1String(code));
        if (enabled)
            p->ungrey();
        else
            p->grey();
        captions_.value(QLatin1String(code))->setEnabled(enabled);
    }
    frmTriOpt->setEnabled(enabled);
}

// Fills the dialog in an order that matters: neutral states first, then each value, with greyness
// settled before any step that picks between normal and greyed states.
void FmirlE::showStoredOptions()
{
    // Gives each picture a starting state of the right kind. chooseOption acts only on a button
    // that is NotChosen, so the export format further down could not be set without this.
    for (const OptionText &t : kTexts) {
        const QString code = QLatin1String(t.code);
        pictures_.value(code)->setState(isOption(code) ? PicState::NotChosen : PicState::Unchecked);
    }
    // Tri keeps this tick when no value is stored for it; Rec is overwritten below by its stored
    // value.
    pictures_.value(QStringLiteral("Tri"))->setState(PicState::Checked);
    pictures_.value(QStringLiteral("Rec"))->setState(PicState::Checked);

    // The notice of a machine translation can be switched off only under such a language.
    if (!core::TruthValue(core::ResString(QStringLiteral("Lang0410boo"), QString())).value_or(false))
        greyCheck(QStringLiteral("Tra"));

    const StoredOptions s = ReadStoredOptions();
    const auto is1 = [](const QString &v) { return v == QLatin1String("1"); };
    setCheck(QStringLiteral("Tip"), is1(s.InfoBulles));
    // Greyed before its value is set, so setCheck picks the greyed form. With InfoBulles "0" and
    // TTBalloon "1", Bal becomes CheckedGrey, and the tick returns when the user turns Tip on.
    if (!is1(s.InfoBulles)) greyCheck(QStringLiteral("Bal"));
    setCheck(QStringLiteral("Bal"), is1(s.TTBalloon));
    setCheck(QStringLiteral("Log"), is1(s.Login));
    setCheck(QStringLiteral("Abr"), is1(s.Abrege));
    setCheck(QStringLiteral("Mir"), is1(s.Plan));
    setCheck(QStringLiteral("CES"), is1(s.BtnCns));
    setCheck(QStringLiteral("Men"), is1(s.FermMenu));
    setCheck(QStringLiteral("Rng"), is1(s.Rappels));
    setCheck(QStringLiteral("Cnf"), is1(s.MesCnf));
    setCheck(QStringLiteral("PUV"), is1(s.PuvPua));
    setCheck(QStringLiteral("TDt"), is1(s.intTriDate));
    // Must come before the two blocks that set Mes, Dia, Cro and Dec: grey and ungrey act on the
    // pictures first, then the blocks write the exact state.
    setDateSortEnabled(is1(s.intTriDate));
    {
        // One stored value drives both buttons. With TriMois "1" and intTriDate "0", Mes becomes
        // ChosenGrey and Dia NotChosenGrey; with both "1", they become Chosen and NotChosen.
        const bool by = is1(s.TriMois);
        const bool on = is1(s.intTriDate);
        const PicState yes = on ? PicState::Chosen : PicState::ChosenGrey;
        const PicState no = on ? PicState::NotChosen : PicState::NotChosenGrey;
        pictures_.value(QStringLiteral("Mes"))->setState(by ? yes : no);
        pictures_.value(QStringLiteral("Dia"))->setState(by ? no : yes);
    }
    // The export format, chosen as a click on its button chooses it.
    if (s.FmtExp != QLatin1String("1")) {
        for (QWidget *w : {static_cast<QWidget *>(frmExpCar), static_cast<QWidget *>(lblExpCar),
                           static_cast<QWidget *>(lblExpCarSepCh), static_cast<QWidget *>(lblExpCarSepDec),
                           static_cast<QWidget *>(txtExpCarSepCh), static_cast<QWidget *>(txtExpCarSepDec)})
            w->setEnabled(false);
    }
    if (s.TriExp) setCheck(QStringLiteral("Tri"), is1(*s.TriExp));
    // Turns the stored number into a list position: "3" gives 2, which is XML. An unknown or empty
    // value gives -1, which qMax raises to 0, so CSV is chosen.
    const int format = QStringList{"1", "2", "3", "4"}.indexOf(s.FmtExp);
    chooseOption(kExportGroup.at(qMax(0, format)));
    {
        const bool ascending = is1(s.OrdTri);
        // The enabled state left by setDateSortEnabled decides here between the normal and the
        // greyed pair.
        const bool on = pictures_.value(QStringLiteral("Cro"))->isEnabled();
        const PicState yes = on ? PicState::Chosen : PicState::ChosenGrey;
        const PicState no = on ? PicState::NotChosen : PicState::NotChosenGrey;
        pictures_.value(QStringLiteral("Cro"))->setState(ascending ? yes : no);
        pictures_.value(QStringLiteral("Dec"))->setState(ascending ? no : yes);
    }
    setCheck(QStringLiteral("CpE"), is1(s.Coupon));
    // Stored "1" when the help-file offer is off.
    setCheck(QStringLiteral("Aid"), !is1(s.QHelp));
    setCheck(QStringLiteral("Tra"), is1(s.MLang));
    txtExpCarSepCh->setText(s.CarSepar);
    txtExpCarSepDec->setText(s.DecSepar);
    if (core::PlanOn)
        ungreyCheck(QStringLiteral("Rng"));
    else
        greyCheck(QStringLiteral("Rng"));
    setCheck(QStringLiteral("MAJ"), is1(s.MajAuto));
    setCheck(QStringLiteral("ERR"), is1(s.MailErr));
    setCheck(QStringLiteral("Rec"), is1(s.TitRec));
    setCheck(QStringLiteral("Pop"), is1(s.MnuPop));
    // Anything but "0" counts as on, an empty value included, unlike the options above, which need
    // exactly "1".
    setCheck(QStringLiteral("SRz"), s.AgrMnu != QLatin1String("0"));
    // A stored "0" appears as an empty field.
    txtAgrNag->setText(s.AgrNag == QLatin1String("0") ? QString() : s.AgrNag);
}

void FmirlE::greyByRights()
{
    // Indexed by the numeric value of Guarded, so the order must follow that enumeration: value 0
    // greys Log and value 9 greys Rec. A new enumerator needs its code here at the same position,
    // or the index would run past the array.
    static const char *const codes[] = {"Log", "Abr", "Mir", "Rng", "Cnf", "CpE", "Aid", "MAJ", "ERR", "Rec"};
    for (Guarded g : GuardedByRights(db::UserRights))
        greyCheck(QLatin1String(codes[int(g)]));
}

void FmirlE::setTips()
{
    frame->setTip(btnAnnuler, core::SharedText(QStringLiteral("MMirl20906tip")),
                  text(QStringLiteral("1414ttt")));
    frame->setTip(btnValider, text(QStringLiteral("0914tip")), text(QStringLiteral("2182ttt")));
}

// Any overlap with the usable area of one screen is enough to leave the window where it is; only a
// window entirely outside all of them is centred.
void FmirlE::bringOntoAScreen()
{
    // A place stored on a screen no longer attached would leave the window out of reach.
    const QRect place = geometry();
    for (const QScreen *s : QGuiApplication::screens()) {
        if (s->availableGeometry().intersects(place)) return;
    }
    frame::CentreForm(this);
    // The saved place is brought into line with the new position, so that State does not go on
    // holding the unreachable one.
    frame->State.SavedLeft = qint32(frame::windowLeft(this));
    frame->State.SavedTop = qint32(frame::windowTop(this));
}

// Finds the option that a picture or caption belongs to by walking the map. For any other object,
// such as a page or a group box, it returns an empty string, which eventFilter takes to mean "not
// an option".
QString FmirlE::codeOf(const QObject *control) const
{
    for (auto it = pictures_.cbegin(); it != pictures_.cend(); ++it) {
        if (it.value() == control || captions_.value(it.key()) == control) return it.key();
    }
    return {};
}

// Toggles a check box and carries the change to the options that depend on it: Tip rules Bal, Mir
// rules Rng, and TDt rules the date buttons. eventFilter has already turned away greyed options.
void FmirlE::clickCheck(const QString &code)
{
    frame::StatePicture *p = pictures_.value(code);
    const PicState before = p->state();
    // Only the two active states are toggled; a greyed Bal stays as it is, since its tick is being
    // kept for when Tip comes back on.
    if (code == QLatin1String("Bal")) {
        if (before == PicState::Checked)
            p->setState(PicState::Unchecked);
        else if (before == PicState::Unchecked)
            p->setState(PicState::Checked);
        return;
    }
    if (code == QLatin1String("Tip")) {
        frame::StatePicture *bal = pictures_.value(QStringLiteral("Bal"));
        if (before == PicState::Checked) {
            p->setState(PicState::Unchecked);
            // Read before greying, because greyCheck changes the picture. A ticked Bal goes from
            // Checked to CheckedGrey here and back to Checked when Tip is ticked again, so the
            // user's choice survives.
            const bool balOn = bal->state() == PicState::Checked;
            greyCheck(QStringLiteral("Bal"));
            bal->setState(balOn ? PicState::CheckedGrey : PicState::UncheckedGrey);
        } else {
            p->setState(PicState::Checked);
            const bool balOn = bal->state() == PicState::CheckedGrey;
            ungreyCheck(QStringLiteral("Bal"));
            bal->setState(balOn ? PicState::Checked : PicState::Unchecked);
        }
        return;
    }
    p->setState(before == PicState::Checked ? PicState::Unchecked : PicState::Checked);
    // Read after the toggle, so that the dependent options follow the new state and not the old
    // one.
    const bool nowOn = p->state() == PicState::Checked;
    if (code == QLatin1String("Mir")) {
        if (nowOn)
            ungreyCheck(QStringLiteral("Rng"));
        else
            greyCheck(QStringLiteral("Rng"));
    } else if (code == QLatin1String("TDt")) {
        setDateSortEnabled(nowOn);
    }
}

// Chooses a button and clears the others of its group. Clicking the chosen button changes nothing,
// so a group never loses its choice this way. For an export format it also adjusts the controls
// that belong to particular formats.
void FmirlE::chooseOption(const QString &code)
{
    frame::StatePicture *p = pictures_.value(code);
    // Already chosen, or its group greyed.
    if (p->state() != PicState::NotChosen) return;
    p->setState(PicState::Chosen);
    for (const QString &other : groupOf(code)) {
        if (other != code) pictures_.value(other)->setState(PicState::NotChosen);
    }
    // The date buttons have no dependent controls, so they stop here.
    if (!kExportGroup.contains(code)) return;
    const bool workbook = code == QLatin1String("Exc");
    // Hiding Tri does not change its state: a tick made under Exc is still there when the user
    // returns to that format, and is still put in the draft under another one.
    pictures_.value(QStringLiteral("Tri"))->setVisible(workbook);
    captions_.value(QStringLiteral("Tri"))->setVisible(workbook);
    // The separators apply to CSV only. Disabling the fields also keeps them out of the draft,
    // because btnValider_Click reads a separator only from an enabled field.
    const bool csv = code == QLatin1String("CSV");
    for (QWidget *w : {static_cast<QWidget *>(frmExpCar), static_cast<QWidget *>(lblExpCar),
                       static_cast<QWidget *>(lblExpCarSepCh), static_cast<QWidget *>(lblExpCarSepDec),
                       static_cast<QWidget *>(txtExpCarSepCh), static_cast<QWidget *>(txtExpCarSepDec)})
        w->setEnabled(csv);
}

bool FmirlE::eventFilter(QObject *watched, QEvent *event)
{
    // Only presses are handled. Qt reports the second press of a double click as a separate event
    // type, which is passed on, so a double click on a check box toggles it once here.
    if (event->type() != QEvent::MouseButtonPress) return QDialog::eventFilter(watched, event);
    const auto *m = static_cast<QMouseEvent *>(event);
    // The cast relies on this filter being installed on widgets only: pages, group boxes, pictures
    // and captions.
    auto *w = static_cast<QWidget *>(watched);
    if (m->button() == Qt::RightButton) {
        // The background menu opens where the mouse was pressed, on an option as on a frame.
        const QPoint at = w->mapTo(this, m->position().toPoint());
        // The position is first mapped from the pressed widget to the dialog and then converted
        // from pixels to twips, so the menu opens in the right place whichever child was pressed.
        frame->Im1_MouseDown(m->button(), m->modifiers(), core::twips(at.x()), core::twips(at.y()));
        return true;
    }
    // Qt runs event filters for disabled widgets too, so a greyed option has to be recognised and
    // its press swallowed here. For an enabled one, any button other than the right acts as a
    // click.
    const QString code = codeOf(watched);
    if (code.isEmpty()) return QDialog::eventFilter(watched, event);
    // A greyed option takes no clicks.
    if (!pictures_.value(code)->isEnabled()) return true;
    if (isOption(code))
        chooseOption(code);
    else
        clickCheck(code);
    return true;
}

void FmirlE::btnValider_Click()
{
    // The zoom is checked only while Pop is ticked. A refused value shows the message and returns
    // before anything is saved, leaving the dialog open for correction.
    if (checked(QStringLiteral("Pop")) && !StartZoomAccepted(txtAgrNag->text())) {
        core::MsgTitle = text(QStringLiteral("0122mes"));
        core::ShowMsg(text(QStringLiteral("0272mes")), core::msg::Critical, text(QStringLiteral("0826lab")));
        return;
    }
    // Keeps "unavailable" apart from "off". A Bal that is CheckedGrey gives no value, where
    // checked alone would give false and look like a choice the user had made.
    const auto ifEnabled = [this](const char *code) -> std::optional<bool> {
        const QString c = QLatin1String(code);
        if (!pictures_.value(c)->isEnabled()) return std::nullopt;
        return checked(c);
    };
    OptionsDraft d;
    d.Tip = checked(QStringLiteral("Tip"));
    d.Bal = ifEnabled("Bal");
    d.Log = ifEnabled("Log");
    d.Abr = ifEnabled("Abr");
    d.Mir = ifEnabled("Mir");
    d.CES = ifEnabled("CES");
    d.Men = ifEnabled("Men");
    d.Rng = ifEnabled("Rng");
    d.Cnf = ifEnabled("Cnf");
    d.SRz = ifEnabled("SRz");
    d.Pop = checked(QStringLiteral("Pop"));
    d.AgrNag = txtAgrNag->text();
    d.PUV = ifEnabled("PUV");
    d.TDt = checked(QStringLiteral("TDt"));
    // One flag covers the pair: true means Mes and false means Dia. Nothing is set while the group
    // is greyed. Cro and Dec are handled in the same way below.
    if (pictures_.value(QStringLiteral("Mes"))->isEnabled()) d.Mes = chosen(QStringLiteral("Mes"));
    d.FmtExp = QStringLiteral("0");
    for (int i = 0; i < kExportGroup.size(); ++i) {
        if (chosen(kExportGroup.at(i)) && pictures_.value(kExportGroup.at(i))->isEnabled()) {
            // The position counted from 1, matching what showStoredOptions reads back: Exc is
            // found at i = 3 and gives "4". The "0" set above remains if no enabled format is
            // chosen.
            d.FmtExp = QString::number(i + 1);
            break;
        }
    }
    d.Tri = checked(QStringLiteral("Tri"));
    if (pictures_.value(QStringLiteral("Cro"))->isEnabled()) d.Cro = chosen(QStringLiteral("Cro"));
    d.CpE = ifEnabled("CpE");
    // With a format other than CSV the fields are disabled and the draft gets no separators,
    // rather than the texts still showing in them.
    if (txtExpCarSepCh->isEnabled()) d.CarSepar = txtExpCarSepCh->text();
    if (txtExpCarSepDec->isEnabled()) d.DecSepar = txtExpCarSepDec->text();
    d.Aid = ifEnabled("Aid");
    d.Tra = ifEnabled("Tra");
    d.MAJ = ifEnabled("MAJ");
    d.ERR = ifEnabled("ERR");
    d.Rec = ifEnabled("Rec");
    // The dialog closes only after a successful save; when the guard reports failure it stays open
    // with the user's choices intact.
    if (!core::HandleSave(kName, QStringLiteral("btnValider_Click"), [&d] { SaveOptions(d); })) return;
    accept();
}

} // namespace options
