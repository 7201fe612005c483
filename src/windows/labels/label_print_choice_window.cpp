/*
 * Asks what to print for the bottle label holders: collars, labels, or blank pages of either. A
 * button stores a code in PrintChoice and closes the dialog through choose(); the two blank-page
 * buttons first store their page count, which the opener can read afterwards. The count boxes are
 * watched by pageCountChanged(), which replaces unusable entries and sets the word beside the box,
 * whether the text was typed or came from step(). Apart from this, a timer swaps the second sample
 * picture between a sheet and a collar.
 */
#include "windows/labels/label_print_choice_window.h"

#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/text_helpers.h"
#include "data/core/texts.h"
#include "data/core/twips.h"
#include "data/db/connection.h"
#include "data/db/stock_records.h"
#include "data/labels/neck_label_state.h"
#include "ui/controls/window_parts.h"
#include "ui/frame/frame.h"
#include "ui/messages/error_guard.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

namespace labels {

namespace {

const QString kName = QStringLiteral("Fmirl51");
// The upper limit for both page counts, applied when a count is typed, stepped or read.
constexpr qint32 kMostPages = 10;

// The two key names are set explicitly here instead of keeping the defaults of FrameSpec.
frame::FrameSpec choiceSpec()
{
    frame::FrameSpec spec;
    spec.DefaultWidth = 10605;
    spec.DefaultHeight = 9060;
    spec.Aspect = 1.2317073170731707; // 10605 / 8610
    spec.DefaultPicture = QStringLiteral("Images/Veverore.jpg");
    spec.Keys.Width = QStringLiteral("Width");
    spec.Keys.Height = QStringLiteral("Height");
    spec.ClosingHelpContext = 1013;
    spec.FormDblClick = true;
    return spec;
}

// Takes the whole key, prefix included. The default goes through fromUtf8 because the French texts
// hold accented letters, which reading as Latin-1 would garble; the keys are plain ASCII.
QString res(const char *key, const char *defaultText = "")
{
    return core::ResString(QLatin1String(key), QString::fromUtf8(defaultText));
}

// A collar as it is printed: the neck hole, the arched top, the body and its colour band.
QPixmap collarPicture(const QColor &band)
{
    QPixmap pic(160, 220);
    // A new pixmap has undefined content, so it is filled first; transparent lets the window show
    // through around the arch.
    pic.fill(Qt::transparent);
    QPainter p(&pic);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(80, 78);
    QPainterPath outline;
    outline.moveTo(10, 78);
    // Qt counts angles counter-clockwise from three o'clock, so starting at 180 and sweeping -180
    // runs clockwise over the top, from (10, 78) to (150, 78). A positive sweep would bulge down
    // into the body.
    outline.arcTo(QRectF(10, 8, 140, 140), 180, -180);
    outline.lineTo(150, 212);
    outline.lineTo(10, 212);
    outline.closeSubpath();
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(Qt::white);
    p.drawPath(outline);
    p.setBrush(band);
    // The band fills the lowest 22 units of the body, from 190 to its lower edge at 212.
    p.drawRect(QRectF(10, 190, 140, 22));
    // Without a brush the neck hole is drawn as an outline only; with the band's brush still set
    // it would be filled in that colour.
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, 40, 40);
    return pic;
}

// A label sheet: its grid of labels, each with its colour swatch.
QPixmap sheetPicture()
{
    QPixmap pic(160, 220);
    pic.fill(Qt::white);
    QPainter p(&pic);
    p.setPen(QPen(Qt::black, 1));
    const QColor swatches[] = {QColor(255, 0, 0), QColor(255, 255, 128), QColor(255, 128, 255)};
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 4; ++c) {
            // Four columns of 36 and eight rows of 25.5, starting at 8, end at 152 and 212, which
            // leaves the same margin of 8 on all sides of the 160 by 220 picture.
            const QRectF label(8 + c * 36, 8 + r * 25.5, 36, 25.5);
            p.setBrush(Qt::NoBrush);
            p.drawRect(label);
            // Adding row and column shifts the colours by one per row: the first row starts red,
            // yellow, pink, the second yellow, pink, red.
            p.setBrush(swatches[(r + c) % 3]);
            // The 7 by 7 swatch sits in the lower right corner of its label, 3 from the right edge
            // and 2 from the bottom.
            p.drawRect(QRectF(label.right() - 10, label.bottom() - 9, 7, 7));
        }
    }
    return pic;
}

} // namespace

// Builds the window first and connects the signals last, so putting the first "1" into the count
// boxes calls no handler; setTexts() calls pageCountChanged() itself to fill the words beside
// them.
Fmirl51::Fmirl51(QWidget *parent) : QDialog(parent)
{
    core::FormCode = QStringLiteral("51");
    setObjectName(kName);
    // Nothing is chosen until a button says what to print.
    PrintChoice = QStringLiteral("0");
    frame = new frame::Frame(this, choiceSpec());
    buildControls();
    core::Handle(kName, QStringLiteral("Form_Load"), [this] {
        core::ErrStep = QStringLiteral("Chargement de la form");
        core::HelpCtx = 1075;
        setTexts();
    });
    frame->setTitleLists({lblPCol, lblPEti, lblFormName});
    frame->forwardMouseFrom({imgCol1, imgCol2, lblPCol, lblPEti, lblTitre, lblFormName});
    frame->load();
    setTips();
    // imgCol3 and imgCol4 stay hidden and only hold the two pictures that take turns in imgCol2.
    // The sheet comes first.
    imgCol2->setPixmap(imgCol3->pixmap());

    connect(btnImpNL, &QPushButton::clicked, this, [this] { choose("1"); });
    connect(btnImpPE, &QPushButton::clicked, this, [this] { choose("2"); });
    connect(btnImpPVNL, &QPushButton::clicked, this, [this] {
        // The count has to be stored before choose(), which closes the dialog.
        BlankCollarPages = pageCount(txtNbPVNL);
        choose("3");
    });
    connect(btnImpPVWL, &QPushButton::clicked, this, [this] {
        BlankLabelPages = pageCount(txtNbPVWL);
        choose("4");
    });
    // Cancelling goes through choose() like the other buttons, so it too ends in accept(); only
    // the code "0" tells it apart.
    connect(btnAbandonner, &QPushButton::clicked, this, [this] { choose("0"); });
    connect(btnPVNLM, &QPushButton::clicked, this, [this] { step(txtNbPVNL, -1); });
    connect(btnPVNLP, &QPushButton::clicked, this, [this] { step(txtNbPVNL, 1); });
    connect(btnPVWLM, &QPushButton::clicked, this, [this] { step(txtNbPVWL, -1); });
    connect(btnPVWLP, &QPushButton::clicked, this, [this] { step(txtNbPVWL, 1); });
    connect(txtNbPVNL, &QLineEdit::textChanged, this, [this] { pageCountChanged(txtNbPVNL, lblPCol); });
    connect(txtNbPVWL, &QLineEdit::textChanged, this, [this] { pageCountChanged(txtNbPVWL, lblPEti); });
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    // The timer repeats, so the second picture changes every five seconds while the event loop
    // runs.
    Timer1->start(5000);
}

Fmirl51::~Fmirl51() = default;

// Creates the controls and lays them out, leaving the captions, apart from the plus and minus
// signs, to setTexts(). Sizes pass through core::px or core::pxSize, so those figures are not
// pixels.
void Fmirl51::buildControls()
{
    resize(core::pxSize(10605, 9060));
    lblTitre = stock::plainLabel(this, "lblTitre");
    lblTitre->setAlignment(Qt::AlignCenter);
    QFont big = lblTitre->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.6);
    lblTitre->setFont(big);
    imgCol1 = stock::plainLabel(this, "imgCol1");
    imgCol1->setPixmap(collarPicture(QColor(255, 0, 0)));
    imgCol2 = stock::plainLabel(this, "imgCol2");
    imgCol3 = stock::plainLabel(this, "imgCol3");
    imgCol3->setPixmap(sheetPicture());
    imgCol3->hide();
    imgCol4 = stock::plainLabel(this, "imgCol4");
    imgCol4->setPixmap(collarPicture(QColor(255, 255, 128)));
    imgCol4->hide();
    for (QLabel *l : {imgCol1, imgCol2})
        l->setAlignment(Qt::AlignCenter);
    btnImpNL = stock::plainButton(this, "btnImpNL");
    btnImpPE = stock::plainButton(this, "btnImpPE");
    btnImpPVNL = stock::plainButton(this, "btnImpPVNL");
    btnImpPVWL = stock::plainButton(this, "btnImpPVWL");
    btnAbandonner = stock::plainButton(this, "btnAbandonner");
    const auto pageBox = [this](const char *name) {
        QLineEdit *box = stock::textBox(this, name, 8);
        box->setAlignment(Qt::AlignCenter);
        box->setFixedWidth(core::px(600));
        // Starts the box on a valid count, so pageCountChanged() finds nothing to replace when
        // setTexts() first calls it.
        box->setText(QStringLiteral("1"));
        return box;
    };
    txtNbPVNL = pageBox("txtNbPVNL");
    txtNbPVWL = pageBox("txtNbPVWL");
    btnPVNLM = stock::plainButton(this, "btnPVNLM");
    btnPVNLP = stock::plainButton(this, "btnPVNLP");
    btnPVWLM = stock::plainButton(this, "btnPVWLM");
    btnPVWLP = stock::plainButton(this, "btnPVWLP");
    for (QPushButton *b : {btnPVNLM, btnPVWLM})
        b->setText(QStringLiteral("-"));
    for (QPushButton *b : {btnPVNLP, btnPVWLP})
        b->setText(QStringLiteral("+"));
    // The steps beside a page count are the arrows of a spin box: the keyboard types the
    // count, and Tab goes from the box on.
    for (QPushButton *b : {btnPVNLM, btnPVNLP, btnPVWLM, btnPVWLP}) {
        b->setFixedWidth(core::px(450));
        b->setFocusPolicy(Qt::NoFocus);
    }
    lblPCol = stock::plainLabel(this, "lblPCol");
    lblPEti = stock::plainLabel(this, "lblPEti");
    lblFormName = stock::plainLabel(this, "lblFormName");
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));

    auto *choices = new QGridLayout;
    choices->setVerticalSpacing(core::px(240));
    choices->addWidget(btnImpNL, 0, 0);
    choices->addWidget(btnImpPE, 1, 0);
    choices->addWidget(btnImpPVNL, 2, 0);
    choices->addWidget(btnImpPVWL, 3, 0);
    // Only the word after the box stretches, which keeps the minus button, the box and the plus
    // button together at the left.
    const auto counter = [](QPushButton *minus, QLineEdit *box, QPushButton *plus, QLabel *after) {
        auto *row = new QHBoxLayout;
        row->addWidget(minus);
        row->addWidget(box);
        row->addWidget(plus);
        row->addWidget(after, 1);
        return row;
    };
    // Rows 2 and 3 put each count beside the blank-page button it belongs to.
    choices->addLayout(counter(btnPVNLM, txtNbPVNL, btnPVNLP, lblPCol), 2, 1);
    choices->addLayout(counter(btnPVWLM, txtNbPVWL, btnPVWLP, lblPEti), 3, 1);
    choices->addWidget(btnAbandonner, 4, 0);
    auto *pictures = new QHBoxLayout;
    pictures->addWidget(imgCol1, 1);
    pictures->addWidget(imgCol2, 1);
    auto *all = new QVBoxLayout(this);
    all->setContentsMargins(core::px(240), core::px(120), core::px(240), core::px(60));
    all->addWidget(lblTitre);
    all->addLayout(pictures, 1);
    all->addLayout(choices);
    all->addWidget(lblFormName);
    const QList<QWidget *> order = {btnImpNL,   btnImpPE, btnImpPVNL, btnPVNLM, txtNbPVNL,    btnPVNLP,
                                    btnImpPVWL, btnPVWLM, txtNbPVWL,  btnPVWLP, btnAbandonner};
    // Links neighbours in pairs, so eleven controls take ten calls. The plus and minus buttons are
    // in the chain, but Tab passes over them because they take no focus.
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order.at(i), order.at(i + 1));
}

// The & in a caption marks its access key. The default captions use C, É, P, V and A, all
// different; two alike would make the key ambiguous, so a changed caption needs a letter of its
// own.
void Fmirl51::setTexts()
{
    setWindowTitle(res("Fmirl512812tit", "Impressions Collerettes ou Étiquettes") + QStringLiteral("    '") +
                   db::DbName.toLower() + QStringLiteral("'   ") + db::Client.Prénom.trimmed() + u' ' +
                   db::Client.Nom.trimmed());
    lblTitre->setText(res("Fmirl512812tit", "Impressions pour porte-étiquettes"));
    btnImpNL->setText(res("Fmirl512816btn", "Imprimer &Collerettes"));
    btnImpPE->setText(res("Fmirl512818btn", "Imprimer &Étiquettes"));
    btnImpPVNL->setText(res("Fmirl512822btn", "Imprimer &Pages Vierges"));
    btnImpPVWL->setText(res("Fmirl512824btn", "Imprimer Pages &Vierges"));
    btnAbandonner->setText(res("Fmirl510322btn", "&Abandonner"));
    // Called by hand because the textChanged signals are not connected yet; without it the words
    // beside the boxes would stay blank until the first change.
    pageCountChanged(txtNbPVNL, lblPCol);
    pageCountChanged(txtNbPVWL, lblPEti);
}

// Needs the frame and the controls to exist already. With InfoBullesOn off no tips are set at all,
// not even the plain one of the second picture.
void Fmirl51::setTips()
{
    if (!core::InfoBullesOn) return;
    imgCol2->setToolTip(res("Fmirl512842tip"));
    // Controls with the same role in the two blank-page rows share their keys, so a changed text
    // shows on both.
    const std::tuple<QWidget *, const char *, const char *> tips[] = {
        {btnAbandonner, "Fmirl511598tip", "Fmirl510598ttt"}, {btnImpNL, "Fmirl512830tip", "Fmirl513182ttt"},
        {btnImpPE, "Fmirl512830tip", "Fmirl513182ttt"},      {btnImpPVNL, "Fmirl512832tip", "Fmirl513386ttt"},
        {btnImpPVWL, "Fmirl512832tip", "Fmirl513386ttt"},    {btnPVNLM, "Fmirl512836tip", "Fmirl513388ttt"},
        {btnPVWLM, "Fmirl512836tip", "Fmirl513388ttt"},      {btnPVNLP, "Fmirl512834tip", "Fmirl513390ttt"},
        {btnPVWLP, "Fmirl512834tip", "Fmirl513390ttt"},      {txtNbPVNL, "Fmirl512838tip", "Fmirl513392ttt"},
        {txtNbPVWL, "Fmirl512838tip", "Fmirl513392ttt"}};
    for (const auto &[control, tip, title] : tips)
        frame->setTip(control, res(tip), res(title));
}

// Turns the text of a box into a whole number of at most kMostPages: "3" gives 3, and a value of
// 25 would give 10. The bound is applied to the double before the conversion, so a huge entry
// cannot overflow the integer. In the default rounding mode halves go to the even neighbour, so
// 2.5 gives 2.
qint32 Fmirl51::pageCount(const QLineEdit *box)
{
    // A page-count variable holds 16 bits.
    return qint32(std::nearbyint(
        qBound<double>(std::numeric_limits<qint16>::min(), core::LeadingNumber(box->text()), kMostPages)));
}

// Corrects the count in the box and sets the word after it to singular or plural. Once the signals
// are connected, a correction through setText() calls this method again, and that inner call sets
// the word for the new value. It ends there, since both 1 and 10 are accepted as they are.
void Fmirl51::pageCountChanged(QLineEdit *box, QLabel *after)
{
    const QString text = box->text();
    // A typed count is read as every typed number is: a thousands blank joins its digits.
    const double v = core::LeadingNumber(text);
    if (v <= 1) {
        bool number = false;
        // The C locale makes the check independent of the system's language settings.
        QLocale::c().toDouble(core::WithoutBlanks(text), &number);
        // Zero parses as a number and so needs its own test. An emptied box fails to parse and
        // becomes "1" at once.
        if (v == 0 || !number) {
            box->setText(QStringLiteral("1"));
            return;
        }
        after->setText(res("Fmirl512826lab", "Page"));
        return;
    }
    after->setText(res("Fmirl512828lab", "Pages"));
    // An entry of 12 becomes "10" here; the call this sets off finds 10, keeps the plural and
    // changes nothing more.
    if (v > kMostPages) box->setText(QString::number(kMostPages));
}

// Adds by to the count unless it is already at the limit in that direction: 9 goes up to 10, but
// 10 stays, and 1 does not go down. The new text sets off textChanged, so going from 1 to 2 also
// switches the word to the plural.
void Fmirl51::step(QLineEdit *box, qint32 by)
{
    const double v = core::LeadingNumber(box->text());
    if ((by < 0 && v > 1) || (by > 0 && v < kMostPages)) box->setText(QString::number(v + by));
}

// Ends the dialog with accept() for every code, so the opener must look at PrintChoice and not at
// the dialog's result. Closing the window in another way leaves the "0" set in the constructor.
void Fmirl51::choose(const char *choice)
{
    PrintChoice = QLatin1String(choice);
    accept();
}

void Fmirl51::Timer1_Timer()
{
    // Copies of a pixmap share their data and therefore their cache key, so equal keys mean that
    // imgCol2 now shows the picture taken from imgCol4. No separate flag is needed to remember
    // whose turn it is.
    const bool second = imgCol2->pixmap().cacheKey() == imgCol4->pixmap().cacheKey();
    imgCol2->setPixmap(second ? imgCol3->pixmap() : imgCol4->pixmap());
}

} // namespace labels
