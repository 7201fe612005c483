/*
 * Creates the widgets that both wine cards have in common, fills in their texts and arranges them.
 * buildParts makes the controls, keeps the labels the card made itself and calls setCardTexts, so
 * the other WineCardParts methods may only follow it: until then the widget pointers are null.
 * Identity rows are collected in an IdentityLines grid, to which addFigureLines appends the rows
 * of amounts, and layOutCard sets that grid beside the shared controls. Some captions depend on
 * core::PuvPuaMode and the visible place controls on core::PlanOn, both read at the moment of the
 * call.
 */
#include "windows/stock/wine_card_parts.h"

#include "data/core/globals.h"
#include "data/core/selection.h"
#include "data/core/texts.h"
#include "data/db/connection.h"
#include "data/db/reference_records.h"
#include "data/stock/exit_prices.h"
#include "ui/controls/window_parts.h"
#include "ui/frame/frame.h"
#include "windows/stock/wine_card_contents.h"

#include <QComboBox>
#include <QDate>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace stock {

namespace {

// The key is joined to the section name without a separator: "0090btn" looks up "MMirl20090btn".
// Texts fetched this way do not depend on the section a card passes.
QString shared(const char *key)
{
    return core::ResString(QStringLiteral("MMirl2") + QLatin1String(key));
}

QString caption(const QString &text)
{
    return text + QStringLiteral(" :");
}

} // namespace

// The grid starts without a parent, so no layout owns it until it is added to one, as layOutCard
// does with its identity argument.
IdentityLines::IdentityLines() : grid_(new QGridLayout) {}

// Each call uses up one row, with or without a sign, so column 2 just stays empty beside a value
// that has none.
void IdentityLines::add(QLabel *caption, QWidget *value, QWidget *sign)
{
    grid_->addWidget(caption, row_, 0);
    grid_->addWidget(value, row_, 1);
    if (sign) grid_->addWidget(sign, row_, 2);
    ++row_;
}

// Rows follow the order of the list; each pair goes through the overload above with a null sign.
void IdentityLines::add(std::initializer_list<std::pair<QLabel *, QWidget *>> lines)
{
    for (const auto &[caption, value] : lines)
        add(caption, value);
}

// The row number moves on only once both cells are placed. With row_ at 4, the caption goes to row
// 4, column 0, the value covers columns 1 and 2 of row 4, and row_ becomes 5.
void IdentityLines::addWide(QLabel *caption, QWidget *value)
{
    if (caption) grid_->addWidget(caption, row_, 0);
    grid_->addWidget(value, row_++, 1, 1, 2);
}

// The box is needed because IdentityLines takes a single widget as value. Setting the layout on it
// makes both labels its children, so they are shown, hidden and deleted with it.
QWidget *wineNameLine(QWidget *card, QLabel *first, int firstShare, QLabel *second, int secondShare)
{
    auto *line = new QHBoxLayout;
    // Without margins the names start at the same left edge as the values in the rows around them.
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(first, firstShare);
    line->addWidget(second, secondShare);
    auto *box = new QWidget(card);
    box->setLayout(line);
    return box;
}

// An exact, case-sensitive match on two codes; any other code gives false.
bool drinkingReadOnly()
{
    return db::UserRights == QLatin1String("LEC") || db::UserRights == QLatin1String("XXX");
}

void WineCardParts::buildParts(QDialog *card, const QString &section, GrapesTab grapes, const Own &own)
{
    // The card's own labels must exist by now: setCardTexts, called below, writes through these
    // pointers.
    own_ = own;
    // Each pair holds the address of a member and the object name of its label, so the loop can
    // fill the member itself. A new label member needs an entry here, or it stays null.
    for (auto [label, name] : std::initializer_list<std::pair<QLabel **, const char *>>{
             {&lblTitre, "lblTitre"},       {&lblAppli, "lblAppli"}, {&lblCopyright, "lblCopyright"},
             {&lblFormName, "lblFormName"}, {&lblTCla, "lblTCla"},   {&lblCla, "lblCla"},
             {&lblChkEff, "lblChkEff"},     {&lblCep, "lblCep"},     {&lblTCom, "lblTCom"},
             {&lblCom, "lblCom"},           {&lblEti, "lblEti"},     {&lblTQte, "lblTQte"},
             {&lblQte, "lblQte"},           {&lblTPUA, "lblTPUA"},   {&lblPUA, "lblPUA"},
             {&lblDevPUA, "lblDevPUA"},     {&lblTPUV, "lblTPUV"},   {&lblPUV, "lblPUV"},
             {&lblDevPUV, "lblDevPUV"},     {&lblTMtA, "lblTMtA"},   {&lblMtA, "lblMtA"},
             {&lblTMtV, "lblTMtV"},         {&lblMtV, "lblMtV"},     {&lblDevMtV, "lblDevMtV"},
             {&lblRng, "lblRng"},           {&lblEmpl, "lblEmpl"},   {&lblAco, "lblAco"},
             {&lblApr, "lblApr"},           {&lblAvt, "lblAvt"},     {&lblApo, "lblApo"},
             {&lblGarde, "lblGarde"}})
        *label = plainLabel(card, name);
    lblCom->setWordWrap(true);
    QFont bold = lblTitre->font();
    bold.setBold(true);
    lblTitre->setFont(bold);
    ImgEti1 = new QLabel(card);
    ImgEti1->setObjectName(QStringLiteral("ImgEti1"));
    ImgEti1->setAlignment(Qt::AlignCenter);
    // Keeps the picture's place open while the label has no picture.
    ImgEti1->setMinimumSize(220, 160);
    lblEti->setAlignment(Qt::AlignHCenter);
    // Qt's default tab order follows the order in which widgets are created, so the list is made
    // at one of two points, before or after the combo boxes, as the card asks.
    const auto grapeList = [&] {
        lstCep = new QListWidget(card);
        lstCep->setObjectName(QStringLiteral("lstCep"));
    };
    if (grapes == GrapesTab::BeforeLists) grapeList();
    for (auto [list, name] : std::initializer_list<std::pair<QComboBox **, const char *>>{
             {&cmbFou, "cmbFou"}, {&cmbRng, "cmbRng"}, {&cmbLC, "cmbLC"}}) {
        *list = new QComboBox(card);
        (*list)->setObjectName(QLatin1String(name));
    }
    if (grapes == GrapesTab::AfterLists) grapeList();
    txtApr = textBox(card, "txtApr");
    txtAvt = textBox(card, "txtAvt");
    txtApoD = textBox(card, "txtApoD");
    txtApoF = textBox(card, "txtApoF");
    txtGarde = textBox(card, "txtGarde");
    // A placeholder shows only while the box is empty and is not part of its text, so an untouched
    // box still reads as empty.
    txtApr->setPlaceholderText(QStringLiteral("__/____"));
    txtAvt->setPlaceholderText(QStringLiteral("__/____"));
    btnAffRng = plainButton(card, "btnAffRng");
    btnDegustation = plainButton(card, "btnDegustation");
    btnHistorique = plainButton(card, "btnHistorique");
    btnLivredeMirl = plainButton(card, "btnLivredeMirl");
    btnNotes = plainButton(card, "btnNotes");
    btnFermer = plainButton(card, "btnFermer");
    // Has to come after the last control is created, since it sets texts on labels and buttons
    // alike.
    setCardTexts(section);
    QObject::connect(btnFermer, &QPushButton::clicked, card, &QDialog::accept);
    // QDialog emits finished for accept and reject alike, so the current ids are cleared however
    // the user closes the card, not just through btnFermer.
    QObject::connect(card, &QDialog::finished, card, [] { core::ClearCurrIds(); });
}

void WineCardParts::setCardTexts(const QString &section)
{
    const auto res = [&section](const char *key) { return core::ResString(section + QLatin1String(key)); };
    lblTitre->setText(res("0812tit"));
    own_.pays->setText(caption(shared("1992tit")));
    own_.ter->setText(caption(shared("0786tit")));
    own_.app->setText(caption(shared("0060tit")));
    own_.cru->setText(caption(shared("0064tit")));
    own_.tit->setText(caption(shared("0062tit")));
    own_.cou->setText(caption(shared("0058tit")));
    own_.mil->setText(caption(shared("0070tit")));
    own_.cnt->setText(caption(shared("0068tit")));
    lblTCla->setText(caption(shared("0788tit")));
    lblTQte->setText(caption(shared("0072lab")));
    lblTPUA->setText(caption(shared("0184tit")));
    own_.fou->setText(caption(shared("0772tit")));
    lblTMtA->setText(caption(res("0726lab")));
    // This caption and the next test the same mode, so the unit price and the value under it are
    // named alike: mode 1 takes 3036lab and 3044lab, any other value 3034lab and 3042lab.
    lblTPUV->setText(caption(res(core::PuvPuaMode == 1 ? "3036lab" : "3034lab")));
    lblTMtV->setText(caption(res(core::PuvPuaMode == 1 ? "3044lab" : "3042lab")));
    lblChkEff->setText(sparklingText(false, res("1956lab")));
    lblAco->setText(res("0080lab"));
    lblApr->setText(caption(res("0082lab")));
    lblAvt->setText(caption(res("0084lab")));
    lblApo->setText(caption(res("0280lab")));
    lblGarde->setText(caption(res("2198lab")));
    lblTCom->setText(caption(res("0494lab")));
    lblRng->setText(shared("1388tit"));
    lblCep->setText(res("2598lab"));
    lblEti->setText(res("0656lab"));
    // Button texts must be set before the loop further down measures them. It leaves out the
    // ampersand that marks the shortcut key, then adds a quarter and 24 pixels: a caption 80
    // pixels wide gives a minimum of 80 * 5 / 4 + 24 = 124.
    btnAffRng->setText(res("1274btn"));
    btnLivredeMirl->setText(res("0086btn"));
    btnHistorique->setText(res("0854btn"));
    btnNotes->setText(res("0418btn"));
    btnDegustation->setText(res("1772btn"));
    btnFermer->setText(shared("0090btn"));
    const QString sign = CurrencySign(db::CliDevise.DevCod.str()).trimmed();
    // One label's font serves as the base for all four signs, so they look the same even though
    // devMtA was made by the card.
    QFont bold = lblDevPUA->font();
    bold.setBold(true);
    for (QLabel *l : {lblDevPUA, lblDevPUV, own_.devMtA, lblDevMtV}) {
        l->setText(sign);
        l->setFont(bold);
    }
    // Room for the caption in the button font, whatever the language.
    for (QPushButton *b : {btnAffRng, btnDegustation, btnHistorique, btnLivredeMirl, btnNotes, btnFermer})
        b->setMinimumWidth(b->fontMetrics().horizontalAdvance(QString(b->text()).remove(u'&')) * 5 / 4 + 24);
    lblAppli->setText(core::AppTitle.trimmed());
    lblCopyright->setText(QStringLiteral("© %1").arg(QDate::currentDate().year()));
}

void WineCardParts::addFigureLines(IdentityLines &lines) const
{
    lines.add(lblTQte, lblQte);
    lines.add(lblTPUA, lblPUA, lblDevPUA);
    lines.add(lblTPUV, lblPUV, lblDevPUV);
    lines.add(lblTMtA, lblMtA, own_.devMtA);
    lines.add(lblTMtV, lblMtV, lblDevMtV);
}

// Call it once per card: a widget keeps the first layout it is given. The card takes over the
// identity layout here, and all nested layouts with it.
void WineCardParts::layOutCard(QWidget *card, QLayout *identity)
{
    auto *right = new QVBoxLayout;
    right->addWidget(ImgEti1, 1);
    right->addWidget(lblEti);
    right->addWidget(lblCep);
    right->addWidget(lstCep);
    right->addWidget(lblRng);
    auto *place = new QHBoxLayout;
    place->addWidget(cmbRng, 2);
    place->addWidget(cmbLC, 1);
    right->addLayout(place);
    // The place text and the rack lists both have their spot in the column; a hidden widget takes
    // no room, so whichever showPlaceControls hides leaves no gap.
    right->addWidget(lblEmpl);
    right->addWidget(lblAco);
    auto *drink = new QGridLayout;
    drink->addWidget(lblApr, 0, 0);
    drink->addWidget(txtApr, 0, 1);
    drink->addWidget(lblAvt, 1, 0);
    drink->addWidget(txtAvt, 1, 1);
    drink->addWidget(lblApo, 2, 0);
    // The two boxes share one cell, so the drinking window keeps two columns.
    auto *peak = new QHBoxLayout;
    peak->addWidget(txtApoD);
    peak->addWidget(txtApoF);
    drink->addLayout(peak, 2, 1);
    drink->addWidget(lblGarde, 3, 0);
    drink->addWidget(txtGarde, 3, 1);
    right->addLayout(drink);
    right->addStretch();

    auto *body = new QHBoxLayout;
    body->addLayout(identity, 3);
    body->addLayout(right, 2);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {btnAffRng, btnDegustation, btnHistorique, btnLivredeMirl, btnNotes})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(btnFermer);
    auto *foot = new QHBoxLayout;
    foot->addWidget(lblAppli);
    foot->addStretch();
    foot->addWidget(lblCopyright);
    foot->addWidget(lblFormName);
    auto *all = new QVBoxLayout(card);
    all->addWidget(lblTitre);
    all->addLayout(body);
    all->addLayout(buttons);
    all->addLayout(foot);
}

// Follows the setting only when called, so a later change of core::PlanOn needs another call.
void WineCardParts::showPlaceControls()
{
    lblEmpl->setVisible(!core::PlanOn);
    for (QWidget *w : std::initializer_list<QWidget *>{cmbRng, cmbLC, btnAffRng})
        w->setVisible(core::PlanOn);
}

void WineCardParts::setCardTips(const QString &section, frame::Frame *frame)
{
    const auto res = [&section](const char *key) { return core::ResString(section + QLatin1String(key)); };
    // Each row is control, text, title, in the order setTip takes them. txtAvt and txtApr share
    // one text but have titles of their own.
    const std::tuple<QWidget *, QString, QString> tips[] = {
        {btnFermer, shared("0906tip"), res("0860ttt")},   {btnDegustation, res("1968tip"), res("3298ttt")},
        {btnNotes, res("0910tip"), res("3296ttt")},       {btnHistorique, res("1380tip"), res("3394ttt")},
        {btnLivredeMirl, res("0904tip"), res("3396ttt")}, {btnAffRng, res("1316tip"), res("3398ttt")},
        {txtGarde, res("2186tip"), res("3400ttt")},       {txtApoF, res("2190tip"), res("3402ttt")},
        {txtApoD, res("2188tip"), res("3404ttt")},        {txtAvt, res("0900tip"), res("3406ttt")},
        {txtApr, res("0900tip"), res("3408ttt")},
    };
    for (const auto &[control, text, title] : tips)
        frame->setTip(control, text, title);
}

} // namespace stock
