/*
 * Changes one attribute of stocked wine at a time: the option chosen at the top decides which
 * lists are enabled, where the new value is given and what is saved. A pick in a list goes through
 * run() to that list's handler, which stores the id, refills the lists that depend on it and may
 * pick the next level itself when one entry is left. Validate then runs checksPass, packs the ids
 * into a draft and hands it to SaveRekey; rack moves go to a separate window instead. The first
 * show prepares the form: with core::PickSol at 0 the options are free, otherwise one option
 * stays, the others are locked and the stock line's wine is preset. Code changes lists under
 * signal blockers, so a handler runs when choose() calls it and not as a side effect.
 */
#include "windows/stock/rekey_window.h"

#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/selection.h"
#include "data/core/texts.h"
#include "data/core/twips.h"
#include "data/db/connection.h"
#include "data/db/stamp.h"
#include "data/db/stock_records.h"
#include "data/stock/entry_state.h"
#include "data/stock/rekey_state.h"
#include "data/stock/stock_list_state.h"
#include "ui/controls/keyboard_items.h"
#include "ui/controls/pick_list_keys.h"
#include "ui/controls/window_parts.h"
#include "ui/frame/frame.h"
#include "ui/messages/error_guard.h"
#include "ui/messages/message_box.h"
#include "ui/messages/save_guard.h"
#include "windows/racks/rack_move_window.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace stock {

namespace {

// Serves as the object name, as the prefix of the window's own text keys and as the window name
// given to the error guards, so changing it also changes which texts are found.
const QString kName = QStringLiteral("FmirlF");

// Short names for the option codes. The codes are also positions: imgOpt, lblOpt, options_ and the
// tables of names, caption keys, targets and step texts are indexed by them, so a new or moved
// code means editing those tables in the same order.
enum Code {
    Pay = RekeyCountry,
    Ter = RekeyRegion,
    App = RekeyAppellation,
    Cru = RekeyWine,
    Cnt = RekeyContainer,
    Cou = RekeyColour,
    Tit = RekeyTitle,
    Mil = RekeyVintage,
    Pri = RekeyUnitPrice,
    Puv = RekeySalePrice,
    Fou = RekeySupplier,
    Cla = RekeyClass,
    Rng = RekeyStorage,
};

// Option names, by code.
const char *const kOptionNames[FmirlF::kOptions] = {"Pay", "Ter", "App", "Cru", "Cnt", "Cou", "Tit",
                                                    "Mil", "Pri", "Puv", "Fou", "Cla", "Rng"};

// Looks up a text of this window: the key "0534tit" is asked for as "FmirlF0534tit".
QString res(const char *key)
{
    return core::ResString(kName + QLatin1String(key));
}

// Looks up a text under the shared prefix, so "0150btn" is asked for as "MMirl20150btn".
QString shared(const char *key)
{
    return core::SharedText(QStringLiteral("MMirl2") + QLatin1String(key));
}

// The option's picture: a round button, blue ringed and green dotted when chosen, grey when
// locked.
QPixmap optionPicture(FmirlF::OptState state)
{
    // The same 13 by 13 size is fixed on the picture labels in buildControls; change both
    // together. The fill is needed because a new QPixmap starts with undefined contents.
    QPixmap p(13, 13);
    p.fill(Qt::transparent);
    QPainter painter(&p);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool locked = state == FmirlF::OptState::Locked;
    // The ring is 1.5 wide around a circle inset by 1, so it reaches 0.75 outwards and stays
    // inside the picture's edge.
    painter.setPen(QPen(locked ? Qt::gray : QColor(0, 70, 200), 1.5));
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRectF(1, 1, 11, 11));
    if (state == FmirlF::OptState::Chosen) {
        // Without this the dot would be drawn with the blue ring's pen as well.
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 170, 0));
        painter.drawEllipse(QRectF(4, 4, 5, 5));
    }
    return p;
}

// Builds a pick list whose width comes from a minimum of six characters and not from its entries,
// so a long wine name cannot widen the window. Handlers are connected later, in connectHandlers.
QComboBox *combo(QWidget *parent, const char *name)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(QLatin1String(name));
    c->setEditable(false);
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    c->setMinimumContentsLength(6);
    frame::ChooseOnKeys(c);
    return c;
}

QLabel *valueLabel(QWidget *parent, const char *name)
{
    QLabel *l = plainLabel(parent, name);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setAutoFillBackground(true);
    return l;
}

} // namespace

// The order counts: the frame comes first because buildControls looks for its lblFormName, and the
// controls must exist before texts, layout, handlers and option pictures touch them. Lists are
// still empty at the end; Form_Activate fills them at the first show.
FmirlF::FmirlF(QWidget *parent) : QDialog(parent)
{
    setObjectName(kName);
    core::FormCode = QStringLiteral("F");
    core::HelpCtx = 1036;
    frame::FrameSpec spec;
    spec.DefaultWidth = 12090;
    spec.DefaultHeight = 10230;
    spec.DefaultPicture = QStringLiteral("Images/Vezodeva.jpg");
    spec.ClosingHelpContext = 1006;
    frame = new frame::Frame(this, spec);
    buildControls();
    setTexts();
    layOut();
    connectHandlers();
    for (int c = 0; c < kOptions; ++c)
        setOption(c, OptState::Free);
    // Storage has two forms: rack lists with core::PlanOn, typed text and a value label without
    // it. Opt_Maj_Click sets the full choice again at each change of option.
    if (core::PlanOn) {
        TxtNRng->hide();
        lblRng->hide();
    } else {
        cmbNRng->hide();
    }
    // This label takes the place of cmbMvt when a movement is handed over, and cmbMil_Click shows
    // it. Validate stays hidden until showValidate is called with true.
    lblMvtES->hide();
    btnValider->hide();
    frame->load();
    setTips();
}

void FmirlF::buildControls()
{
    lblTitre = plainLabel(this, "lblTitre");
    lblChgt = plainLabel(this, "lblChgt");
    lblSel = plainLabel(this, "lblSel");
    lblMod = plainLabel(this, "lblMod");
    lblFormName = frame->lblFormName ? frame->lblFormName : plainLabel(this, "lblFormName");
    QFont title = lblTitre->font();
    title.setPointSizeF(title.pointSizeF() * 2.2);
    title.setBold(true);
    title.setItalic(true);
    lblTitre->setFont(title);
    lblTitre->setAlignment(Qt::AlignCenter);
    QPalette red = lblTitre->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    lblTitre->setPalette(red);
    // Picture and caption of an option both get the event filter, so a press on either one chooses
    // it.
    for (int c = 0; c < kOptions; ++c) {
        const QByteArray img = QByteArray("imgOpt") + kOptionNames[c];
        const QByteArray lbl = QByteArray("lblOpt") + kOptionNames[c];
        imgOpt[std::size_t(c)] = plainLabel(this, img.constData());
        lblOpt[std::size_t(c)] = plainLabel(this, lbl.constData());
        imgOpt[std::size_t(c)]->setFixedSize(13, 13);
        imgOpt[std::size_t(c)]->installEventFilter(this);
        lblOpt[std::size_t(c)]->installEventFilter(this);
    }
    // The table pairs the address of each list member with its object name. The name matters
    // beyond styling: run() adds "_Click" to it to name the procedure for the error guard.
    for (auto [list, name] : std::initializer_list<std::pair<QComboBox **, const char *>>{
             {&cmbPays, "cmbPays"}, {&cmbTer, "cmbTer"},   {&cmbApp, "cmbApp"},     {&cmbCru, "cmbCru"},
             {&cmbCnt, "cmbCnt"},   {&cmbCou, "cmbCou"},   {&cmbTit, "cmbTit"},     {&cmbMil, "cmbMil"},
             {&cmbMvt, "cmbMvt"},   {&cmbRng, "cmbRng"},   {&cmbNPays, "cmbNPays"}, {&cmbNTer, "cmbNTer"},
             {&cmbNApp, "cmbNApp"}, {&cmbNCru, "cmbNCru"}, {&cmbNCnt, "cmbNCnt"},   {&cmbNCou, "cmbNCou"},
             {&cmbNTit, "cmbNTit"}, {&cmbNMil, "cmbNMil"}, {&cmbNFou, "cmbNFou"},   {&cmbNCla, "cmbNCla"},
             {&cmbNRng, "cmbNRng"}}) {
        *list = combo(this, name);
        // The position in lists_ is also the position of the list's flag in running_, so a list
        // left out of this table would be ignored by run().
        lists_ << *list;
    }
    for (auto [label, name] : std::initializer_list<std::pair<QLabel **, const char *>>{
             {&lblPays, "lblPays"}, {&lblTer, "lblTer"},     {&lblApp, "lblApp"},   {&lblCru, "lblCru"},
             {&lblCnt, "lblCnt"},   {&lblCou, "lblCou"},     {&lblTit, "lblTit"},   {&lblMil, "lblMil"},
             {&lblMvt, "lblMvt"},   {&lblTPUn, "lblTPUn"},   {&lblTFou, "lblTFou"}, {&lblTCla, "lblTCla"},
             {&lblTRng, "lblTRng"}, {&lblNPays, "lblNPays"}, {&lblNTer, "lblNTer"}, {&lblNApp, "lblNApp"},
             {&lblNCru, "lblNCru"}, {&lblNCnt, "lblNCnt"},   {&lblNCou, "lblNCou"}, {&lblNTit, "lblNTit"},
             {&lblNMil, "lblNMil"}, {&lblNPUn, "lblNPUn"},   {&lblNFou, "lblNFou"}, {&lblNCla, "lblNCla"},
             {&lblNRng, "lblNRng"}}) {
        *label = plainLabel(this, name);
        (*label)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    lblPUn = valueLabel(this, "lblPUn");
    lblFou = valueLabel(this, "lblFou");
    lblCla = valueLabel(this, "lblCla");
    lblRng = valueLabel(this, "lblRng");
    lblMvtES = valueLabel(this, "lblMvtES");
    txtNPUn = textBox(this, "txtNPUn");
    TxtNRng = textBox(this, "TxtNRng");
    // A value stands in a box as tall as the text boxes, empty or not, in the rows of lists.
    for (QLabel *l : {lblPUn, lblFou, lblCla, lblRng, lblMvtES})
        l->setMinimumHeight(txtNPUn->sizeHint().height());
    btnValider = plainButton(this, "btnValider");
    btnFermer = plainButton(this, "btnFermer");
    btnValider->setDefault(true);
}

void FmirlF::setTexts()
{
    setWindowTitle(core::AppTitle + QStringLiteral(" '") + db::DbName.toLower() + QStringLiteral("'   ") +
                   db::Client.Prénom.trimmed() + u' ' + db::Client.Nom.trimmed());
    lblTitre->setText(res("0534tit"));
    lblChgt->setText(res("0528lab"));
    lblSel->setText(res("0530lab"));
    lblMod->setText(res("0116lab"));
    // Caption keys by option code. The two nulls stand at Pri and Puv, whose captions come from
    // the window's own texts below; the caption set here for Tit is replaced just after the loop.
    const char *const optionKeys[kOptions] = {"1992tit", "0786tit", "0060tit", "0064tit", "0068tit",
                                              "0058tit", "0062tit", "0070tit", nullptr,   nullptr,
                                              "0772tit", "0788tit", "1388tit"};
    for (int c = 0; c < kOptions; ++c) {
        if (optionKeys[c]) lblOpt[std::size_t(c)]->setText(u' ' + shared(optionKeys[c]));
    }
    lblOpt[Tit]->setText(u' ' + shared("0062tit") + u' ' + shared("0064tit"));
    lblOpt[Pri]->setText(u' ' + res("0076lab"));
    // The wording of the sale price depends on core::PuvPuaMode. Opt_Maj_Click makes the same
    // choice for the field captions, so the two places must agree.
    lblOpt[Puv]->setText(u' ' + res(core::PuvPuaMode == 1 ? "3030lab" : "3028lab"));
    const auto caption = [](QLabel *l, const QString &text) { l->setText(text + QStringLiteral(" :")); };
    caption(lblPays, shared("1992tit"));
    caption(lblTer, shared("0786tit"));
    caption(lblApp, shared("0060tit"));
    caption(lblCru, shared("0064tit"));
    caption(lblCnt, shared("0068tit"));
    caption(lblCou, shared("0058tit"));
    caption(lblTit, shared("0062tit"));
    caption(lblMil, shared("0070tit"));
    caption(lblMvt, res("0532lab"));
    caption(lblTPUn, res("0076lab"));
    caption(lblTFou, shared("0772tit"));
    caption(lblTCla, shared("0788tit"));
    caption(lblTRng, shared("1388tit"));
    // Target captions are copied from the source captions, colon included, so this has to come
    // after the caption calls above.
    const std::pair<QLabel *, QLabel *> copies[] = {
        {lblNPays, lblPays}, {lblNTer, lblTer},  {lblNApp, lblApp},  {lblNCru, lblCru},
        {lblNCnt, lblCnt},   {lblNCou, lblCou},  {lblNTit, lblTit},  {lblNMil, lblMil},
        {lblNPUn, lblTPUn},  {lblNFou, lblTFou}, {lblNCla, lblTCla}, {lblNRng, lblTRng}};
    for (const auto &[copy, from] : copies)
        copy->setText(from->text());
    btnValider->setText(shared("0150btn"));
    btnFermer->setText(shared("0090btn"));
}

void FmirlF::setTips()
{
    frame->setTip(btnValider, res("0914tip"), res("2182ttt"));
    frame->setTip(btnFermer, shared("0906tip"), res("0860ttt"));
    // A source list and its target share one tip and title; a null target marks a list that stands
    // alone.
    const std::tuple<QComboBox *, QComboBox *, const char *, const char *> tips[] = {
        {cmbPays, cmbNPays, "0502tip", "3200ttt"}, {cmbTer, cmbNTer, "0920tip", "3202ttt"},
        {cmbApp, cmbNApp, "0156tip", "3204ttt"},   {cmbCru, cmbNCru, "0816tip", "3206ttt"},
        {cmbCnt, cmbNCnt, "0896tip", "3232ttt"},   {cmbCou, cmbNCou, "0154tip", "3208ttt"},
        {cmbTit, cmbNTit, "3246tip", "3234ttt"},   {cmbMil, cmbNMil, "0894tip", "3210ttt"},
        {cmbRng, cmbNRng, "3136tip", "3138ttt"},   {cmbMvt, nullptr, "0928tip", "3236ttt"},
        {cmbNFou, nullptr, "3248tip", "3162ttt"},  {cmbNCla, nullptr, "3250tip", "3242ttt"}};
    for (const auto &[list, target, tip, title] : tips) {
        frame->setTip(list, res(tip), res(title));
        if (target) frame->setTip(target, res(tip), res(title));
    }
}

void FmirlF::layOut()
{
    auto *optionGrid = new QGridLayout;
    // The order in which options are shown, apart from their codes: the grid and the Tab chain
    // both follow it. Options stand five to a row, so the one at position 7 goes to row 1, column
    // 2.
    const int order[kOptions] = {Pay, Ter, App, Cru, Cnt, Cou, Tit, Mil, Pri, Puv, Fou, Cla, Rng};
    for (int i = 0; i < kOptions; ++i) {
        const int c = order[i];
        auto *pair = new QHBoxLayout;
        pair->addWidget(imgOpt[std::size_t(c)]);
        pair->addWidget(lblOpt[std::size_t(c)], 1);
        optionGrid->addLayout(pair, i / 5, i % 5);
    }
    // Tab goes through the options as they stand, then the lists and boxes in their order.
    QList<QWidget *> chain;
    for (int i = 0; i < kOptions; ++i) {
        const std::size_t c = std::size_t(order[i]);
        frame::MakeKeyboardItem(imgOpt[c], lblOpt[c]);
        chain << imgOpt[c];
    }
    chain << cmbPays << cmbTer << cmbApp << cmbCru << cmbCnt << cmbCou << cmbTit << cmbMil << cmbMvt << cmbRng
          << cmbNPays << cmbNTer << cmbNApp << cmbNCru << cmbNCnt << cmbNCou << cmbNTit << cmbNMil << txtNPUn
          << cmbNFou << cmbNCla << cmbNRng << TxtNRng << btnValider << btnFermer;
    frame::SetTabChain(chain);
    // Two captioned inputs a row; an input may be a pair of controls that take turns in one
    // place, the one shown standing where the other stood.
    const auto grid = [](std::initializer_list<std::pair<QLabel *, QObject *>> rows) {
        // Places each caption and input side by side, two pairs to a row: pair 5 goes to row 2
        // with its caption in column 2 and its input in column 3. Inputs are passed as QObject
        // because a widget and a layout share that base, and the cast tells them apart.
        auto *g = new QGridLayout;
        int i = 0;
        for (const auto &[caption, input] : rows) {
            const int r = i / 2, c = (i % 2) * 2;
            g->addWidget(caption, r, c);
            if (auto *pair = qobject_cast<QLayout *>(input))
                g->addLayout(pair, r, c + 1);
            else
                g->addWidget(static_cast<QWidget *>(input), r, c + 1);
            ++i;
        }
        return g;
    };
    // Stacks two controls in one cell without hiding either. Which one is seen is decided
    // elsewhere with show and hide, so the code that shows one must hide the other.
    const auto turns = [](QWidget *a, QWidget *b) {
        auto *pair = new QStackedLayout;
        pair->setStackingMode(QStackedLayout::StackAll);
        pair->addWidget(a);
        pair->addWidget(b);
        // The layout lowers the one it does not make current beneath every other control,
        // the window's background picture included.
        b->raise();
        return pair;
    };
    QGridLayout *sel = grid({{lblPays, cmbPays},
                             {lblTer, cmbTer},
                             {lblApp, cmbApp},
                             {lblCru, cmbCru},
                             {lblCnt, cmbCnt},
                             {lblCou, cmbCou},
                             {lblTit, cmbTit},
                             {lblMil, cmbMil},
                             {lblMvt, turns(cmbMvt, lblMvtES)},
                             {lblTPUn, lblPUn},
                             {lblTFou, lblFou},
                             {lblTCla, lblCla},
                             {lblTRng, turns(cmbRng, lblRng)}});
    QGridLayout *mod = grid({{lblNPays, cmbNPays},
                             {lblNTer, cmbNTer},
                             {lblNApp, cmbNApp},
                             {lblNCru, cmbNCru},
                             {lblNCnt, cmbNCnt},
                             {lblNCou, cmbNCou},
                             {lblNTit, cmbNTit},
                             {lblNMil, cmbNMil},
                             {lblNPUn, txtNPUn},
                             {lblNFou, cmbNFou},
                             {lblNCla, cmbNCla},
                             {lblNRng, turns(cmbNRng, TxtNRng)}});
    for (QGridLayout *g : {sel, mod}) {
        // Columns 1 and 3 hold the inputs, so they take the spare width and the captions keep
        // theirs.
        g->setColumnStretch(1, 1);
        g->setColumnStretch(3, 1);
    }

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(lblFormName);
    buttons->addStretch();
    buttons->addWidget(btnValider);
    buttons->addWidget(btnFermer);
    auto *all = new QVBoxLayout(this);
    all->addWidget(lblTitre);
    all->addWidget(lblChgt);
    all->addLayout(optionGrid);
    all->addWidget(lblSel);
    all->addLayout(sel);
    all->addWidget(lblMod);
    all->addLayout(mod);
    all->addStretch();
    all->addLayout(buttons);
    QList<QWidget *> titled{lblChgt, lblSel, lblMod, lblFormName};
    for (QLabel *l : lblOpt)
        titled << l;
    for (QLabel *l : {lblPays, lblTer,  lblApp,  lblCru,  lblCnt,   lblCou,  lblTit,  lblMil,  lblMvt,
                      lblTPUn, lblTFou, lblTCla, lblTRng, lblNPays, lblNTer, lblNApp, lblNCru, lblNCnt,
                      lblNCou, lblNTit, lblNMil, lblNPUn, lblNFou,  lblNCla, lblNRng})
        titled << l;
    frame->setTitleLists(titled);
    // Option captions are not in this list because eventFilter passes their right-button presses
    // to the frame itself.
    frame->forwardMouseFrom({lblTitre, lblChgt, lblSel, lblMod});
}

void FmirlF::connectHandlers()
{
    for (QComboBox *list : std::as_const(lists_)) {
        // currentIndexChanged fires when the index really changes, so picking the entry already
        // shown runs nothing. The changes made by fill and choose are blocked and do not arrive
        // here.
        connect(list, &QComboBox::currentIndexChanged, this, [this, list] { run(list); });
    }
    // Typing a price shows Validate and blanking the box hides it again, but just for the two
    // price options; under the others the box merely displays the movement's price.
    connect(txtNPUn, &QLineEdit::textChanged, this, [this](const QString &t) {
        if (chosen(Pri) || chosen(Puv)) showValidate(!t.trimmed().isEmpty());
    });
    // Under the storage option this also reacts to code: cmbMil_Click copies the current storage
    // into the box, so Validate appears at once when that text is not blank.
    connect(TxtNRng, &QLineEdit::textChanged, this, [this](const QString &t) {
        if (chosen(Rng)) showValidate(!t.trimmed().isEmpty());
    });
    connect(btnValider, &QPushButton::clicked, this, &FmirlF::btnValider_Click);
    connect(btnFermer, &QPushButton::clicked, this, &QDialog::reject);
}

// ------------------------------------------------------------------ options

void FmirlF::setOption(int code, OptState state)
{
    // State, picture and enabling change together here, so options_ should not be written
    // elsewhere. The method starts no refill; callers pair it with Opt_Maj_Click.
    options_[std::size_t(code)] = state;
    imgOpt[std::size_t(code)]->setPixmap(optionPicture(state));
    imgOpt[std::size_t(code)]->setEnabled(state != OptState::Locked);
    lblOpt[std::size_t(code)]->setEnabled(state != OptState::Locked);
}

bool FmirlF::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        for (int c = 0; c < kOptions; ++c) {
            QWidget *w = nullptr;
            if (watched == imgOpt[std::size_t(c)]) w = imgOpt[std::size_t(c)];
            if (watched == lblOpt[std::size_t(c)]) w = lblOpt[std::size_t(c)];
            if (!w) continue;
            auto *press = static_cast<QMouseEvent *>(event);
            if (press->button() == Qt::RightButton) {
                // The press position is relative to the small label, so it is mapped to the window
                // before the conversion to twips; otherwise the frame would get a point near the
                // window's corner.
                const QPoint at = w->mapTo(this, press->position().toPoint());
                frame->Im1_MouseDown(Qt::RightButton, press->modifiers(), core::twips(at.x()),
                                     core::twips(at.y()));
            } else if (press->button() == Qt::LeftButton) {
                optionClicked(c);
            }
            // The press is consumed whichever button it was, so the label and its parent do not
            // handle it a second time.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void FmirlF::optionClicked(int code)
{
    // A press on the option already chosen does nothing, so it does not wipe what the user has
    // picked; a locked option cannot be chosen either.
    if (optionState(code) != OptState::Free) return;
    core::Handle(kName, QStringLiteral("lblOpt_MouseDown"), [&] {
        // Locked options keep their state. The others are freed and the pressed one is marked
        // before the form is rebuilt, because the list handlers ask chosen() to decide what to do.
        for (int c = 0; c < kOptions; ++c) {
            if (optionState(c) != OptState::Locked)
                setOption(c, c == code ? OptState::Chosen : OptState::Free);
        }
        Opt_Maj_Click(code);
    });
}

// Brings the form back to the start for one option: empties lists and boxes, forgets the chosen
// source ids, disables the inputs, then enables those the option needs. It works from its argument
// and does not read the option states. A successful save calls it as well, to clear the form for
// the next change.
void FmirlF::Opt_Maj_Click(int code)
{
    showValidate(false);
    for (QComboBox *list : std::as_const(lists_))
        fill(list, {});
    for (QLabel *l : {lblPUn, lblCla, lblRng, lblFou})
        l->clear();
    {
        // Without the blockers, clearing the boxes would run the textChanged handlers in the
        // middle of the reset.
        const QSignalBlocker a(txtNPUn), b(TxtNRng);
        txtNPUn->clear();
        TxtNRng->clear();
    }
    core::ClearCurrIds();
    SelPay = SelTer = SelApp = SelCru = SelCat = SelCnt = SelMil = CurCla = 0;
    mvtExit_ = false;
    mvtCount_ = 0;
    // Disabling everything first means each case below lists just what it needs. An input missing
    // from this table would keep the state left by the previous option.
    const QList<QWidget *> inputs{
        cmbPays, cmbCou,  cmbApp,  cmbCru,  cmbCnt,   cmbMil,  cmbMvt,  cmbRng,  cmbTer,  cmbTit,  cmbNCou,
        cmbNApp, cmbNCru, cmbNCnt, cmbNMil, txtNPUn,  cmbNFou, cmbNCla, cmbNRng, cmbNTer, cmbNTit, cmbNPays,
        TxtNRng, lblPUn,  lblCou,  lblApp,  lblCru,   lblCnt,  lblMil,  lblMvt,  lblTPUn, lblTFou, lblFou,
        lblTCla, lblCla,  lblTer,  lblNMil, lblNCnt,  lblNCru, lblNApp, lblNCou, lblNPUn, lblNFou, lblNCla,
        lblNTer, lblTRng, lblPays, lblNRng, lblNPays, lblTit,  lblNTit};
    for (QWidget *w : inputs)
        w->setEnabled(false);
    // Puts the movement list back in case the text of a handed-over movement had taken its place.
    lblMvt->show();
    cmbMvt->show();
    lblMvtES->hide();
    if (core::PlanOn) {
        TxtNRng->hide();
        lblRng->hide();
        cmbRng->show();
        cmbNRng->show();
    } else {
        cmbNRng->hide();
        cmbRng->hide();
        TxtNRng->show();
        lblRng->show();
    }
    for (QLabel *l : lblOpt) {
        QFont f = l->font();
        f.setBold(false);
        l->setFont(f);
    }
    // Shared state: draft() and btnValider_Click read the option from here, so it must match the
    // option marked as chosen.
    RekeyMode = qint16(code);
    // Countries and colours are the two lists with entries at the start. The lower levels fill as
    // the level above is picked, and Aff_Cat may later narrow the colours to those in stock.
    fill(cmbCou, RekeyColours());
    fill(cmbPays, RekeyCountries());
    // An unknown code leaves an emptied form with its inputs disabled, and keeps the indexing of
    // lblOpt below within range.
    if (code < 0 || code >= kOptions) return;

    const auto enable = [](std::initializer_list<QWidget *> ws) {
        for (QWidget *w : ws)
            w->setEnabled(true);
    };
    lblOpt[std::size_t(code)]->setEnabled(true);
    QFont bold = lblOpt[std::size_t(code)]->font();
    bold.setBold(true);
    lblOpt[std::size_t(code)]->setFont(bold);
    // The eight source lists that lead down to one movement, with their captions. The options that
    // work on a movement start from this set and add their target.
    const auto eight = [&] {
        enable({cmbPays, lblPays, cmbTer, lblTer, cmbCou, lblCou, cmbApp, lblApp, cmbCru, lblCru, cmbCnt,
                lblCnt, cmbMil, lblMil, cmbMvt, lblMvt});
    };
    switch (code) {
    case Pay:
        enable({cmbPays, lblPays, cmbTer, lblTer, cmbNPays, lblNPays});
        break;
    case Ter:
        enable({cmbPays, lblPays, cmbTer, lblTer, cmbApp, lblApp, cmbNTer, lblNTer});
        break;
    case App:
        enable({cmbPays, lblPays, cmbTer, lblTer, cmbApp, lblApp, cmbCru, lblCru, cmbNApp, lblNApp});
        break;
    case Cru:
        eight();
        enable({cmbNCru, lblNCru});
        break;
    case Cnt:
        eight();
        enable({cmbNCnt, lblNCnt});
        break;
    case Cou:
        eight();
        enable({cmbNCou, lblNCou});
        break;
    case Tit:
        enable({cmbPays, lblPays, cmbTer, lblTer, cmbApp, lblApp, cmbCru, lblCru, cmbNTit, lblNTit});
        break;
    case Mil:
        eight();
        enable({cmbNMil, lblNMil});
        break;
    case Pri:
    case Puv:
        eight();
        enable({txtNPUn, lblNPUn});
        // Both price options use the same two fields, so the captions are rewritten to say which
        // price is meant.
        lblTPUn->setText(res(code == Pri             ? "0076lab"
                             : core::PuvPuaMode == 1 ? "3030lab"
                                                     : "3028lab") +
                         QStringLiteral(" :"));
        lblNPUn->setText(lblTPUn->text());
        break;
    case Fou:
        eight();
        enable({cmbNFou, lblNFou});
        break;
    case Cla:
        enable({cmbPays, lblPays, cmbTer, lblTer, cmbApp, lblApp, cmbCru, lblCru, cmbMil, lblMil, cmbNCla,
                lblNCla, lblCla});
        break;
    case Rng:
        // With racks, the wine lists stay disabled and a source and a target rack are enough. The
        // early return keeps the focus on the rack list instead of the country list.
        if (core::PlanOn) {
            enable({cmbRng, lblTRng, cmbNRng, lblNRng});
            fill(cmbRng, RekeyRacks(core::CurCli));
            cmbRng->setFocus();
            return;
        }
        enable({cmbPays, lblPays, cmbTer, lblTer, cmbCou, lblCou, cmbApp, lblApp, cmbCru, lblCru, cmbCnt,
                lblCnt, cmbMil, lblMil, TxtNRng, lblNRng});
        return;
    default:
        break;
    }
    cmbPays->setFocus();
}

// ------------------------------------------------------------------ lists

void FmirlF::fill(QComboBox *list, const RekeyItems &items, qint32 except)
{
    // Replaces the entries without running the list's handler. An entry whose id equals except is
    // left out, which is how the present value is kept out of a list of new values.
    const QSignalBlocker quiet(list);
    list->clear();
    for (const RekeyItem &i : items) {
        if (i.id != except) list->addItem(i.label, i.id);
    }
    // Qt makes the first entry added to an empty list current, so the selection has to be removed
    // or the form would show a pick nobody made.
    list->setCurrentIndex(-1);
}

// Selects an entry from code and then runs the handler exactly once, even if that entry was
// already current. An index of -1 is allowed; it leaves the list without a selection.
void FmirlF::choose(QComboBox *list, int index)
{
    {
        const QSignalBlocker quiet(list);
        list->setCurrentIndex(index);
    }
    run(list);
}

// Returns 0 when nothing is selected, and the rest of the window reads 0 as "not chosen".
qint32 FmirlF::idOf(const QComboBox *list)
{
    return list->currentIndex() < 0 ? 0 : list->currentData().toInt();
}

int FmirlF::indexOfId(const QComboBox *list, qint32 id)
{
    return list->findData(id);
}

// Prepares a target list from its source. With source ids 3, 5 and 8 and 5 selected, an enabled
// target offers 3 and 8, the values one can change to. A disabled target gets the three with 5
// selected, and target_Click then stores 5 as the new id, so an attribute not being changed
// mirrors its source.
void FmirlF::fillTarget(QComboBox *target, const QComboBox *source)
{
    RekeyItems items;
    for (int i = 0; i < source->count(); ++i)
        items.append({source->itemText(i), source->itemData(i).toInt()});
    if (target->isEnabled()) {
        fill(target, items, idOf(source));
    } else {
        fill(target, items);
        choose(target, source->currentIndex());
    }
}

void FmirlF::run(QComboBox *list)
{
    // A list that is not in lists_ gives -1, which becomes a huge unsigned value and is turned
    // away by the size test.
    const auto at = std::size_t(lists_.indexOf(list));
    if (at >= running_.size() || running_[at]) return;
    // The flag stops a handler from starting again for its own list while it runs. Other lists may
    // still run inside it, which the chain from container to colour to vintage to movement relies
    // on.
    running_[at] = true;
    const QString proc = list->objectName() + QStringLiteral("_Click");
    core::Handle(kName, proc, [&] {
        // Source lists have handlers of their own and the remaining lists are targets. cmbTit does
        // nothing: it displays the title of the chosen wine and no option enables it.
        if (list == cmbPays)
            cmbPays_Click();
        else if (list == cmbTer)
            cmbTer_Click();
        else if (list == cmbApp)
            cmbApp_Click();
        else if (list == cmbCru)
            cmbCru_Click();
        else if (list == cmbCnt)
            cmbCnt_Click();
        else if (list == cmbCou)
            cmbCou_Click();
        else if (list == cmbMil)
            cmbMil_Click();
        else if (list == cmbMvt)
            cmbMvt_Click();
        else if (list == cmbRng)
            cmbRng_Click();
        else if (list == cmbNRng)
            cmbNRng_Click();
        else if (list != cmbTit)
            target_Click(list);
    });
    running_[at] = false;
}

RekeyWineKey FmirlF::key() const
{
    // The values are positional and must follow the field order of RekeyWineKey. Levels not yet
    // chosen go in as 0, so a handler has to store its own Sel id before calling this.
    return {core::CurCli, SelPay, SelTer, SelCat, SelApp, SelCru, SelMil, SelCnt};
}

// The top of the cascade: stores the country, loads its regions and empties the levels below. With
// no selection the stored id becomes 0.
void FmirlF::cmbPays_Click()
{
    SelPay = idOf(cmbPays);
    core::CurPay = SelPay;
    // On a disabled list the ids are stored and nothing is refilled. This is why Form_Activate
    // locks the list after choosing in it, not before.
    if (!cmbPays->isEnabled()) return;
    fill(cmbNPays, {});
    fill(cmbTer, RekeyRegions(SelPay));
    for (QComboBox *l : {cmbApp, cmbCru, cmbMvt})
        fill(l, {});
    // These lists keep their entries and lose just their selection; the blocker keeps their
    // handlers from running.
    for (QComboBox *l : {cmbCou, cmbCnt, cmbMil}) {
        const QSignalBlocker quiet(l);
        l->setCurrentIndex(-1);
    }
    fillTarget(cmbNPays, cmbPays);
    cmbTer->setFocus();
}

void FmirlF::cmbTer_Click()
{
    if (cmbTer->currentIndex() < 0) return;
    SelTer = idOf(cmbTer);
    core::CurTer = SelTer;
    fill(cmbApp, RekeyAppellations(SelTer));
    for (QComboBox *l : {cmbCou, cmbCnt, cmbMil}) {
        const QSignalBlocker quiet(l);
        l->setCurrentIndex(-1);
    }
    for (QComboBox *l :
         {cmbCru, cmbMvt, cmbRng, cmbNTer, cmbNApp, cmbNCru, cmbNCnt, cmbNMil, cmbNCla, cmbNFou})
        fill(l, {});
    if (core::PlanOn) fill(cmbNRng, {});
    for (QLabel *l : {lblPUn, lblCla, lblFou, lblRng})
        l->clear();
    // These two clears are not blocked: if the box held text, its textChanged handler hides
    // Validate under the matching price or storage option.
    TxtNRng->clear();
    txtNPUn->clear();
    {
        const QSignalBlocker quiet(cmbNCou);
        cmbNCou->setCurrentIndex(-1);
    }
    fillTarget(cmbNTer, cmbTer);
    // For a change of country the region is what moves, so once it is known the cascade stops and
    // the focus goes to the target.
    if (chosen(Pay)) {
        // The country target: every country but the region's own.
        fill(cmbNPays, RekeyCountries(), SelPay);
        cmbNPays->setFocus();
    } else {
        cmbApp->setFocus();
    }
}

void FmirlF::cmbApp_Click()
{
    if (cmbApp->currentIndex() < 0) return;
    for (QComboBox *l : {cmbCru, cmbNCru, cmbCnt, cmbNCnt, cmbMil, cmbNMil, cmbMvt, cmbNApp})
        fill(l, {});
    lblRng->clear();
    TxtNRng->clear();
    // fillTarget reads the selection of cmbApp itself, so it can come before SelApp is stored;
    // RekeyWines below needs the stored id.
    fillTarget(cmbNApp, cmbApp);
    SelApp = idOf(cmbApp);
    core::CurApp = SelApp;
    fill(cmbCru, RekeyWines(SelApp));
    if (chosen(Ter))
        cmbNTer->setFocus();
    else
        cmbCru->setFocus();
}

void FmirlF::cmbCru_Click()
{
    if (cmbCru->currentIndex() < 0) return;
    for (QComboBox *l : {cmbCnt, cmbNCnt, cmbMil, cmbNMil, cmbMvt, cmbNCru, cmbTit, cmbNTit})
        fill(l, {});
    lblCla->clear();
    lblRng->clear();
    TxtNRng->clear();
    fill(cmbTit, RekeyTitles());
    fillTarget(cmbNCru, cmbCru);
    SelCru = idOf(cmbCru);
    core::CurCru = SelCru;
    // The wine's title is not picked by the user but read from its record. It must be selected in
    // cmbTit before fillTarget runs, because the target leaves out, or mirrors, that selection.
    const qint32 title =
        db::scalar(QStringLiteral("SELECT Tit_Id FROM Cru WHERE Cru_Id = ?"), {SelCru}).toInt();
    {
        const QSignalBlocker quiet(cmbTit);
        cmbTit->setCurrentIndex(indexOfId(cmbTit, title));
    }
    fillTarget(cmbNTit, cmbTit);
    fill(cmbCnt, RekeyLineContainers(key()));
    if (chosen(App))
        cmbNApp->setFocus();
    else if (chosen(Tit))
        cmbNTit->setFocus();
    else if (chosen(Cla))
        cmbNCla->setFocus();
    else
        cmbCnt->setFocus();
    if (chosen(Cla)) {
        // The classification is the vintage's: the vintages of every container are offered.
        RekeyWineKey k = key();
        // Container and colour are not asked for under this option, so their combinations are
        // walked and a vintage found more than once is listed once. If one colour has vintages 1
        // and 2 and another has 2 and 3, the list offers 1, 2 and 3.
        const RekeyItems containers = RekeyLineContainers(k);
        RekeyItems vintages;
        for (const RekeyItem &c : containers) {
            k.Cnt_Id = c.id;
            int lines = 0;
            for (const RekeyItem &colour : RekeyLineColours(k, &lines)) {
                k.Cat_Id = colour.id;
                for (const RekeyItem &v : RekeyLineVintages(k)) {
                    const bool listed = std::any_of(vintages.cbegin(), vintages.cend(),
                                                    [&](const RekeyItem &i) { return i.id == v.id; });
                    if (!listed) vintages << v;
                }
            }
            // The user does not pick a colour or container here, yet cmbMil_Click looks up the
            // classification with the full key, so both ids are taken from the walk when still 0.
            if (SelCat == 0 && !containers.isEmpty()) SelCat = k.Cat_Id;
            if (SelCnt == 0) SelCnt = c.id;
        }
        fill(cmbMil, vintages);
        core::CurCat = SelCat;
        cmbMil->setFocus();
    }
}

void FmirlF::cmbCnt_Click()
{
    if (cmbCnt->currentIndex() < 0) return;
    for (QComboBox *l : {cmbMil, cmbNMil, cmbMvt, cmbNCnt})
        fill(l, {});
    lblRng->clear();
    TxtNRng->clear();
    SelCnt = idOf(cmbCnt);
    // When the container is what changes, the target offers the containers from RekeyContainers
    // except the present one, not just those already stocked for this wine. Otherwise it mirrors
    // the source.
    if (cmbNCnt->isEnabled()) {
        fill(cmbNCnt, RekeyContainers(), SelCnt);
    } else {
        fillTarget(cmbNCnt, cmbCnt);
    }
    Aff_Cat();
}

void FmirlF::Aff_Cat()
{
    int lines = 0;
    RekeyWineKey k = key();
    // The colour is cleared in this copy so that a colour picked earlier does not narrow the
    // search for colours.
    k.Cat_Id = 0;
    const RekeyItems colours = RekeyLineColours(k, &lines);
    // Several colours are left to the user. A single one is chosen at once, which runs
    // cmbCou_Click and carries on to the vintage. With 3 lines in 2 colours the user picks; with 3
    // lines in 1 colour the list is refilled and that colour chosen; with 1 line the colour is
    // looked up in the entries already there.
    if (lines >= 2 && colours.size() >= 2) {
        fill(cmbCou, colours);
        cmbCou->setEnabled(true);
        lblCou->setEnabled(true);
        cmbCou->setFocus();
    } else if (!colours.isEmpty()) {
        // One colour in stock: it is the one.
        if (lines >= 2) fill(cmbCou, colours);
        choose(cmbCou, indexOfId(cmbCou, colours.first().id));
    } else {
        const QSignalBlocker quiet(cmbCou);
        cmbCou->setCurrentIndex(-1);
    }
}

void FmirlF::cmbCou_Click()
{
    if (cmbCou->currentIndex() < 0) return;
    for (QComboBox *l : {cmbMil, cmbNMil, cmbNCou})
        fill(l, {});
    lblCla->clear();
    lblRng->clear();
    TxtNRng->clear();
    fillTarget(cmbNCou, cmbCou);
    SelCat = idOf(cmbCou);
    core::CurCat = SelCat;
    // key() now holds the colour stored just above, so the vintages are those of this exact
    // colour.
    fill(cmbMil, RekeyLineVintages(key()));
    if (cmbMil->count() == 1) {
        // One vintage in stock is chosen at once; the handed-over line's vintage among several.
        choose(cmbMil, 0);
    } else if (OrigSolde && indexOfId(cmbMil, OrigSolde->key.Mil_Id) >= 0) {
        choose(cmbMil, indexOfId(cmbMil, OrigSolde->key.Mil_Id));
    } else if (chosen(Cnt)) {
        cmbMil->setFocus();
    } else {
        cmbMil->setFocus();
    }
}

// Builds the text of a movement as shown in the list. The last letter is read back by
// cmbMvt_Click, S for an exit and E for an entry, so nothing may be added after it. With DateOrder
// "E", an exit of 6 on 3 March 2024 gives "03/03/2024 6", the plural word, twenty spaces and S. A
// count of 0 shows no number.
QString FmirlF::movementLine(const RekeyMovement &m) const
{
    const QDate day = db::dateFromDayNumber(m.date);
    const QString date = day.toString(core::DateOrder == QLatin1String("E") ? QStringLiteral("dd/MM/yyyy")
                                                                            : QStringLiteral("MM/dd/yyyy"));
    const char *word =
        m.exit ? (m.count == 1 ? "0526lst" : "0488lst") : (m.count == 1 ? "0524lst" : "0486lst");
    return date + u' ' + (m.count == 0 ? QString() : QString::number(m.count)) + u' ' + res(word).toLower() +
           QString(20, u' ') + (m.exit ? u'S' : u'E');
}

void FmirlF::cmbMil_Click()
{
    if (cmbMil->currentIndex() < 0) return;
    fill(cmbMvt, {});
    fill(cmbNMil, {});
    SelMil = idOf(cmbMil);
    core::CurMil = SelMil;
    if (cmbNMil->isEnabled()) {
        fill(cmbNMil, RekeyVintages(), SelMil);
    } else {
        fillTarget(cmbNMil, cmbMil);
    }
    // EtatMode "1" stands for a handed-over entry and "2" for an exit. The movement is shown as
    // plain text, but the hidden list still receives it as its one entry, so that choosing it runs
    // cmbMvt_Click and sets the current movement.
    const bool handedOver = EtatMode == QLatin1String("1") || EtatMode == QLatin1String("2");
    if (handedOver && handedMvt_ != 0) {
        const bool exit = EtatMode == QLatin1String("2");
        if (const auto m = RekeyMovementById(handedMvt_, exit)) {
            cmbMvt->hide();
            lblMvtES->show();
            lblMvtES->setText(movementLine(*m));
            fill(cmbMvt, {{movementLine(*m), m->id}});
            choose(cmbMvt, 0);
        }
    } else if (!chosen(Rng) && !chosen(Cla)) {
        // Which movements are offered depends on the option: exits alone for Puv, entries alone
        // for Pri and Fou, both for the others that use a movement.
        const bool entries = !chosen(Puv);
        const bool exits = !chosen(Pri) && !chosen(Fou);
        RekeyItems lines;
        for (const RekeyMovement &m : RekeyMovements(key(), entries, exits))
            lines.append({movementLine(m), m.id});
        fill(cmbMvt, lines);
        if (cmbMvt->count() == 1) choose(cmbMvt, 0);
    }
    const RekeyItem cla = RekeyClassificationOf(key());
    lblCla->setText(cla.label);
    CurCla = cla.id;
    core::CurCla = CurCla;
    // The present classification is left out of the targets. With none (id 0), -1 is passed so
    // that an entry with id 0 would not be dropped.
    fill(cmbNCla, RekeyClassifications(), cla.id == 0 ? -1 : cla.id);
    Aff_Empl();
    TxtNRng->setText(lblRng->text());
    // Moves the focus to the next thing to fill: the target when a single movement was picked
    // above, the movement list when there is a choice, else the new classification or the typed
    // storage.
    if (cmbMvt->isEnabled() && cmbMvt->count() == 1) {
        if (QWidget *target = movementTarget()) target->setFocus();
    } else if (cmbMvt->isEnabled()) {
        cmbMvt->setFocus();
    } else if (chosen(Cla)) {
        cmbNCla->setFocus();
    } else if (chosen(Rng)) {
        TxtNRng->selectAll();
        TxtNRng->setFocus();
    }
}

void FmirlF::Aff_Empl()
{
    // Needs the full key, so it runs after SelMil is stored. A missing stock line gives an empty
    // text, which the caller then copies into the storage box.
    const std::optional<RekeyLine> line = RekeyFindLine(key());
    lblRng->setText(line ? line->storage : QString());
}

// Names the control that takes the new value for options working on a movement. It returns null
// for the others, so callers test the result. One option at most is chosen, so the order of the
// table does not matter.
QWidget *FmirlF::movementTarget() const
{
    const std::pair<int, QWidget *> targets[] = {{Mil, cmbNMil}, {Cnt, cmbNCnt}, {Cru, cmbNCru},
                                                 {Cou, cmbNCou}, {Fou, cmbNFou}, {Pri, txtNPUn},
                                                 {Puv, txtNPUn}};
    for (const auto &[option, target] : targets) {
        if (chosen(option)) return target;
    }
    return nullptr;
}

void FmirlF::cmbMvt_Click()
{
    core::MsgTitle.clear();
    if (cmbMvt->currentIndex() < 0) return;
    core::CurMvt = idOf(cmbMvt);
    // The direction comes from the last letter of the text because the entry's data holds just the
    // id, and the lookup needs both.
    mvtExit_ = cmbMvt->currentText().endsWith(u'S');
    const std::optional<RekeyMovement> m = RekeyMovementById(core::CurMvt, mvtExit_);
    // If the movement cannot be found, an empty record is used and the fields below are filled
    // from that.
    const RekeyMovement mvt = m.value_or(RekeyMovement{});
    mvtCount_ = mvt.count;
    // The sale price is shown for an exit under Puv and PrixUn otherwise, with two decimals in the
    // user's locale: 12.5 reads "12,50" in French.
    const QString price = QLocale().toString(mvtExit_ && chosen(Puv) ? mvt.PrixUV : mvt.PrixUn, 'f', 2);
    lblPUn->setText(price);
    if (!mvtExit_) {
        // Under Pri the box is left for the user to type in. Elsewhere it repeats the present
        // price, blocked so that its handler does not run.
        if (!chosen(Pri)) {
            const QSignalBlocker quiet(txtNPUn);
            txtNPUn->setText(price);
        }
        if (optionState(Cnt) != OptState::Chosen && optionState(Mil) != OptState::Chosen) {
            lblTFou->setEnabled(true);
            lblFou->setEnabled(true);
        }
        lblFou->setText(db::scalar(QStringLiteral("SELECT TRIM(FouNom) FROM Fournisseur WHERE Fou_Id = ?"),
                                   {mvt.supplier})
                            .toString());
        // When the supplier is what changes, the present one is left out of the targets. Otherwise
        // the full list is filled and the present supplier selected, which stores it as the new id
        // without showing Validate.
        if (chosen(Fou)) {
            lblNFou->setEnabled(true);
            cmbNFou->setEnabled(true);
            fill(cmbNFou, RekeySuppliers(), mvt.supplier);
        } else {
            fill(cmbNFou, RekeySuppliers());
            choose(cmbNFou, indexOfId(cmbNFou, mvt.supplier));
        }
    } else {
        for (QWidget *w : std::initializer_list<QWidget *>{lblTFou, lblFou, lblNFou, cmbNFou})
            w->setEnabled(false);
    }
    // An entry cannot take more bottles than its stock line holds.
    if (!mvtExit_ && (chosen(Mil) || chosen(Cnt) || chosen(Cru) || chosen(Cou))) {
        // The handed-over line's count is used when there is one, else the line found for the
        // chosen wine. An entry of 12 with 9 bottles left is refused; with 12 left it passes.
        const qint32 available =
            OrigSolde ? OrigSolde->count : RekeyFindLine(key()).value_or(RekeyLine{}).count;
        if (mvt.count > available) {
            core::MsgTitle = res("0530mes");
            core::ShowMsg(res("0538mes"), core::msg::Critical);
            // Clearing the current movement along with the selection makes checksPass ask for one
            // again.
            core::CurMvt = 0;
            const QSignalBlocker quiet(cmbMvt);
            cmbMvt->setCurrentIndex(-1);
            cmbMvt->setFocus();
            return;
        }
    }
    if (QWidget *target = movementTarget()) target->setFocus();
    showValidate(false);
}

// The target of an exit moved to another wine, container, colour or vintage must hold its
// bottles; a new vintage must have its stock line.
bool FmirlF::exitTargetRefused(QComboBox *list)
{
    // Concerns exits alone; the entry's own check is in cmbMvt_Click.
    if (!mvtExit_ || core::CurMvt == 0) return false;
    // The key of the place the exit would move to: the present wine with the one level being
    // changed replaced. A list that merely mirrors its source fails the chosen() tests and is
    // accepted.
    RekeyWineKey k = key();
    const qint32 id = idOf(list);
    if (list == cmbNCnt && chosen(Cnt))
        k.Cnt_Id = id;
    else if (list == cmbNMil && chosen(Mil))
        k.Mil_Id = id;
    else if (list == cmbNCru && chosen(Cru))
        k.Cru_Id = id;
    else if (list == cmbNCou && chosen(Cou))
        k.Cat_Id = id;
    else
        return false;
    const std::optional<RekeyLine> target = RekeyFindLine(k);
    // For an exit of 6, a target line with 6 bottles passes and one with 5 is refused. With no
    // such line, a container, wine or colour is accepted and a vintage is refused.
    if (target ? target->count >= mvtCount_ : list != cmbNMil) return false;
    core::MsgTitle = res("0530mes");
    core::ShowMsg(res("0538mes"), core::msg::Critical);
    {
        const QSignalBlocker quiet(list);
        list->setCurrentIndex(-1);
    }
    cmbMvt->setFocus();
    return true;
}

void FmirlF::target_Click(QComboBox *list)
{
    const qint32 id = idOf(list);
    struct Target
    {
        QComboBox *list;
        qint32 *id;
        int option;
    };
    // Ties each target list to the member that holds its new id and to the option it belongs to,
    // so one handler serves them all. checksPass and draft read the same members.
    const Target targets[] = {{cmbNPays, &NewPay, Pay}, {cmbNTer, &NewTer, Ter}, {cmbNApp, &NewApp, App},
                              {cmbNCou, &NewCat, Cou},  {cmbNCru, &NewCru, Cru}, {cmbNCnt, &NewCnt, Cnt},
                              {cmbNMil, &NewMil, Mil},  {cmbNCla, &NewCla, Cla}, {cmbNTit, &NewTit, Tit},
                              {cmbNFou, &NewFou, Fou}};
    for (const Target &t : targets) {
        if (t.list != list) continue;
        if (list->currentIndex() < 0 && list == cmbNMil) return;
        // The id is stored before the check and put back to 0 on refusal, so a refused target
        // counts as missing in checksPass.
        core::MsgTitle.clear();
        *t.id = id;
        if (exitTargetRefused(list)) {
            *t.id = 0;
            return;
        }
        // Mirrored targets reach this point too: their id is kept, but Validate is shown just for
        // the option being changed.
        if (!chosen(t.option)) return;
        // A new country is given to a region, so Validate waits until a region is picked.
        if (list == cmbNPays && cmbTer->currentIndex() < 0) return;
        if (list->currentIndex() < 0) return;
        showValidate(true);
        btnValider->setFocus();
        return;
    }
}

void FmirlF::showValidate(bool shown)
{
    btnValider->setVisible(shown);
    if (shown) btnValider->setEnabled(true);
}

void FmirlF::cmbRng_Click()
{
    if (cmbRng->currentIndex() < 0) return;
    RekeyItems others;
    // The source rack is left out by comparing labels, not ids, so the text shown in cmbRng has to
    // match the label from RekeyRacks.
    for (const RekeyItem &r : RekeyRacks(core::CurCli)) {
        if (r.label != cmbRng->currentText().trimmed()) others << r;
    }
    fill(cmbNRng, others);
    if (chosen(Rng)) cmbNRng->setFocus();
}

void FmirlF::cmbNRng_Click()
{
    if (cmbNRng->currentIndex() < 0) return;
    core::MsgTitle.clear();
    const QString source = cmbRng->currentText();
    const QString target = cmbNRng->currentText();
    // Picking the target rack opens the move window straight away; this path uses neither Validate
    // nor SaveRekey.
    if (!racks::ShowMoveWindow(source, target)) {
        // Two fixed-model racks cannot be shown together.
        core::MsgTitle = res("0534tit");
        core::ShowMsg(res("2782mes") + QStringLiteral("\r\n") + res("2784mes"), core::msg::Information);
    }
}

// ------------------------------------------------------------------ validation

bool FmirlF::checksPass()
{
    // Reports one missing value, drops the selection of the list concerned, puts the focus there
    // and returns false so the caller can return it directly. The flag picks the wording: true for
    // a source to select, false for a new value. Checks stop at the first miss.
    const auto missing = [&](QWidget *control, bool selection) {
        core::MsgTitle = res("0530mes");
        core::ShowMsg(res("0540mes") + u' ' + res(selection ? "2174mes" : "2172mes"), core::msg::Question);
        if (auto *list = qobject_cast<QComboBox *>(control)) {
            const QSignalBlocker quiet(list);
            list->setCurrentIndex(-1);
        }
        control->setFocus();
        return false;
    };
    const bool movementOption = chosen(Mil) || chosen(Cnt) || chosen(Cru) || chosen(Fou) || chosen(Pri);
    if (chosen(Cou) && SelCat == 0) return missing(cmbCou, true);
    // Pay is free just when another option was chosen by hand; the appellation is then required.
    // When the window opens on a stock line Pay is chosen or locked, and this test is skipped.
    if (optionState(Pay) == OptState::Free && SelApp == 0) return missing(cmbApp, true);
    if ((movementOption || chosen(App) || chosen(Cla) || chosen(Rng)) && SelCru == 0 &&
        !(chosen(Rng) && core::PlanOn))
        return missing(cmbCru, true);
    if (movementOption) {
        if (SelCnt == 0) return missing(cmbCnt, true);
        if (SelMil == 0) return missing(cmbMil, true);
        // A hidden list means the movement was handed over and shown as text, so the user is not
        // asked to pick one.
        if (cmbMvt->isVisible() && core::CurMvt == 0) return missing(cmbMvt, true);
    }
    // A colour change works on one movement.
    if (chosen(Cou) && core::CurMvt == 0) return missing(cmbMvt, true);
    if (chosen(Rng) && !core::PlanOn) {
        if (SelCnt == 0) return missing(cmbCnt, true);
        if (SelMil == 0) return missing(cmbMil, true);
    }
    if ((chosen(Cla) || (chosen(Rng) && !core::PlanOn)) && SelMil == 0) return missing(cmbMil, true);
    const std::pair<int, std::pair<qint32, QWidget *>> targets[] = {
        {Mil, {NewMil, cmbNMil}}, {Cnt, {NewCnt, cmbNCnt}}, {Cru, {NewCru, cmbNCru}},
        {App, {NewApp, cmbNApp}}, {Cou, {NewCat, cmbNCou}}, {Fou, {NewFou, cmbNFou}},
        {Cla, {NewCla, cmbNCla}}, {Ter, {NewTer, cmbNTer}}, {Tit, {NewTit, cmbNTit}}};
    // A new id of 0 means no target was picked or exitTargetRefused turned it down.
    for (const auto &[option, target] : targets) {
        if (chosen(option) && target.first == 0) return missing(target.second, false);
    }
    if (chosen(Rng) && TxtNRng->text().trimmed().isEmpty()) return missing(TxtNRng, false);
    if (chosen(Pay) && NewPay == 0) return missing(cmbNPays, false);
    return true;
}

RekeyDraft FmirlF::draft() const
{
    RekeyDraft d;
    d.code = RekeyMode;
    d.Cli_Id = core::CurCli;
    d.Pay_Id = SelPay;
    d.Ter_Id = SelTer;
    d.Cat_Id = SelCat;
    d.App_Id = SelApp;
    d.Cru_Id = SelCru;
    d.Mil_Id = SelMil;
    d.Cnt_Id = SelCnt;
    d.Cla_Id = CurCla;
    d.movement = core::CurMvt;
    d.exit = mvtExit_;
    // New ids by option code. Both prices and the storage have 0 here because their new value is
    // text and travels in typed, exactly as the user wrote it.
    const qint32 targets[kOptions] = {NewPay, NewTer, NewApp, NewCru, NewCnt, NewCat, NewTit,
                                      NewMil, 0,      0,      NewFou, NewCla, 0};
    if (RekeyMode >= 0 && RekeyMode < kOptions) d.target = targets[RekeyMode];
    d.typed = RekeyMode == Rng ? TxtNRng->text() : txtNPUn->text();
    return d;
}

// Works in three steps: check, save, then report or reset. The draft is taken after the checks and
// before the reset, since Opt_Maj_Click clears the ids it is made of.
void FmirlF::btnValider_Click()
{
    const QString proc = QStringLiteral("btnValider_Click");
    // Starts false so that nothing is saved if the checks end before giving their answer.
    bool checked = false;
    core::Handle(kName, proc, [&] {
        core::MsgTitle.clear();
        checked = checksPass();
    });
    if (!checked) return;
    core::MainReinit = true;
    const char *steps[kOptions] = {"Changement Pays",
                                   "Changement Terroir",
                                   "Changement Appellation",
                                   "Changement Cru",
                                   "Changement Contenant",
                                   "Changement Couleur",
                                   "",
                                   "Changement Millésime",
                                   "",
                                   "",
                                   "",
                                   "",
                                   ""};
    // Step texts by option code for the error report; they are decoded from UTF-8 because one
    // holds an accented letter. Options with an empty text clear the previous step.
    if (RekeyMode >= 0 && RekeyMode < kOptions) core::ErrStep = QString::fromUtf8(steps[RekeyMode]);
    RekeyOutcome outcome;
    const RekeyDraft d = draft();
    if (!core::HandleSave(kName, proc, [&] {
            core::WaitCursor busy;
            outcome = SaveRekey(d);
        }))
        return;
    core::Handle(kName, proc, [&] {
        if (!outcome.done()) {
            // Message keys by the numeric value of the refusal: value 2 gives "0538mes", the
            // message also used when a line holds too few bottles. A new refusal needs its key at
            // the same position. For a missing row the table's name is added.
            const char *keys[] = {"",        "2190mes", "0538mes", "2174mes",
                                  "2192mes", "2194mes", "2196mes", "2198mes"};
            core::MsgTitle = res("0530mes");
            QString text = res(keys[int(outcome.refusal)]);
            if (outcome.refusal == RekeyRefusal::MissingRow) text += u' ' + outcome.table;
            core::ShowMsg(text, core::msg::Exclamation);
            return;
        }
        Opt_Maj_Click(RekeyMode);
        lblPUn->clear();
        lblFou->clear();
        txtNPUn->clear();
        // Opened on a stock line with an option given, the window asks for a refresh and closes as
        // accepted. Otherwise it stays open, emptied, for the next change.
        if (core::PickSol != 0 && OptionIndex >= 0) {
            EtatRefresh = true;
            accept();
        }
    });
}

// ------------------------------------------------------------------ opening on a stock line

void FmirlF::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The set-up runs once: a message or rack window closing over this one leaves the
    // user's choices alone.
    if (activated_) return;
    // Set before the set-up runs, so a show event arriving during it does not start it again.
    activated_ = true;
    core::Handle(kName, QStringLiteral("Form_Activate"), [this] { Form_Activate(); });
}

void FmirlF::Form_Activate()
{
    // With no stock line the window starts on the country option and the other options stay free.
    if (core::PickSol == 0) {
        Opt_Maj_Click(Pay);
        setOption(Pay, OptState::Chosen);
        return;
    }
    OrigSolde = RekeyLineById(core::PickSol);
    // A list of entries or exits hands over the movement it stood on.
    if (EtatMode == QLatin1String("1")) handedMvt_ = db::Entree.Mvt_Id;
    if (EtatMode == QLatin1String("2")) handedMvt_ = db::Sortie.Mvt_Id;
    // An OptionIndex outside the range, such as -1, falls back to the country option.
    const int code = OptionIndex >= 0 && OptionIndex < kOptions ? OptionIndex : Pay;
    Opt_Maj_Click(code);
    // The states must be set before the presets below, because the handlers they run ask chosen()
    // where to go and what to fill.
    for (int c = 0; c < kOptions; ++c)
        setOption(c, c == code ? OptState::Chosen : OptState::Locked);
    lblOpt[std::size_t(code)]->setEnabled(true);
    // If the stock line cannot be read, the option stays fixed and the user picks the wine by
    // hand.
    if (!OrigSolde) return;
    const RekeyWineKey &k = OrigSolde->key;
    if (code == Rng) {
        fill(cmbRng, RekeyRacksOfLine(OrigSolde->id));
        // A line held in one rack has it chosen at once, which fills the target racks through
        // cmbRng_Click.
        if (cmbRng->count() == 1) {
            choose(cmbRng, 0);
            cmbNRng->setFocus();
        } else {
            cmbRng->setFocus();
        }
        return;
    }
    // The handed-over wine is chosen level by level as far as the attribute needs, each
    // list locked once chosen.
    const auto preset = [&](QComboBox *list, qint32 id, bool lock = true) {
        const int at = indexOfId(list, id);
        // An entry already selected is not chosen again, since that would rerun its handler and
        // empty the levels below. This happens when a handler has gone on by itself: cmbCou_Click,
        // for instance, already picks the line's vintage.
        if (at >= 0 && list->currentIndex() != at) choose(list, at);
        if (lock) list->setEnabled(false);
    };
    // The order from country down is required: each handler fills the list the next preset
    // searches, and an id looked for too early would not be found.
    preset(cmbPays, k.Pay_Id);
    preset(cmbTer, k.Ter_Id);
    QComboBox *single = nullptr;
    if (code == Pay) {
        single = cmbNPays;
    } else {
        preset(cmbApp, k.App_Id);
        preset(cmbCru, k.Cru_Id);
        // These options do not need a container, so the colour is preset straight after the wine,
        // and the vintage too for the classification.
        if (code == Ter || code == App || code == Cla) {
            preset(cmbCou, k.Cat_Id);
            single = code == Ter ? cmbNTer : code == App ? cmbNApp : cmbNCla;
            if (code == Cla) preset(cmbMil, k.Mil_Id);
        } else if (code == Tit) {
            single = cmbNTit;
        } else {
            // The remaining options work on a movement, so the preset goes down to the vintage,
            // whose handler brings up the movements.
            preset(cmbCnt, k.Cnt_Id);
            preset(cmbCou, k.Cat_Id);
            preset(cmbMil, k.Mil_Id);
        }
    }
    if (single) {
        // When one new value is possible it is picked for the user, which runs target_Click as a
        // pick by hand would.
        if (single->count() == 1) choose(single, 0);
        single->setFocus();
    }
}

} // namespace stock
