/*
 * Shows the drinking-window options, a month box and the price choice, and turns what is chosen
 * into the values handed to the stock list. The pictures are the state: chooseOption and
 * choosePrice copy the pixmap of one of two hidden labels onto each option, and btnValider_Click
 * finds the choice by comparing with those same labels. Mouse presses reach the two choosing
 * methods through eventFilter. buildControls has to run first, since texts, tips, default choice
 * and event filters all work on the widgets it creates.
 */
#include "windows/reports/drink_window.h"

#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/hidden_texts.h"
#include "data/core/messages.h"
#include "data/core/texts.h"
#include "data/core/twips.h"
#include "data/db/reference_records.h"
#include "data/db/stock_records.h"
#include "data/reports/drink_filter.h"
#include "data/stock/stock_list_state.h"
#include "ui/controls/box_pictures.h"
#include "ui/controls/keyboard_items.h"
#include "ui/controls/report_window_parts.h"
#include "ui/frame/frame.h"
#include "ui/messages/error_guard.h"
#include "ui/messages/message_box.h"
#include "windows/table/window_table.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

namespace reports {

namespace {

const QString kName = QStringLiteral("FmirlA");
const QString kMonthMask = QStringLiteral("__/____");

frame::FrameSpec drinkSpec()
{
    frame::FrameSpec spec;
    spec.DefaultWidth = 10350;
    spec.DefaultHeight = 5955;
    spec.DefaultPicture = QStringLiteral("Images/Veverore.jpg");
    spec.ClosingHelpContext = 1008;
    return spec;
}

} // namespace

// The controls exist before Form_Load, which fills their texts and pictures. The frame's lists are
// built from options_, so they too come after buildControls, and they are handed over before
// frame->load().
FmirlA::FmirlA(QWidget *parent) : QDialog(parent)
{
    setObjectName(kName);
    frame = new frame::Frame(this, drinkSpec());
    buildControls();
    core::Handle(kName, QStringLiteral("Form_Load"), [this] {
        core::FormCode = QStringLiteral("A");
        core::HelpCtx = 1033;
        setTexts();
        defaultChoice();
        setWindowTitle(text("FmirlA0274tit") + QStringLiteral("   ") + db::Client.Prénom.trimmed() + u' ' +
                       db::Client.Nom.trimmed());
    });
    QList<QWidget *> titles{lblPrix, lblPUA, lblVal, lblFormName};
    QList<QWidget *> relays{lblTitre, lblAppli, lblCopyright, lblPrix, lblPUA, lblVal, lblFormName};
    QList<QLabel *> whole{lblTitre, lblAppli, lblCopyright, lblPrix, lblPUA, lblVal};
    for (const Option &o : options_) {
        titles << o.label;
        relays << o.label;
        whole << o.label;
    }
    frame->setTitleLists(titles);
    frame->forwardMouseFrom(relays);
    frame->keepTextsWhole(whole);
    frame->load();
    setTips();
    connect(btnValider, &QPushButton::clicked, this, [this] { btnValider_Click(); });
    connect(btnFermer, &QPushButton::clicked, this, &QDialog::reject);
    for (const Option &o : options_) {
        o.image->installEventFilter(this);
        o.label->installEventFilter(this);
    }
    for (QLabel *l : {imgPUA, lblPUA, imgVal, lblVal})
        l->installEventFilter(this);
}

FmirlA::~FmirlA() = default;

void FmirlA::buildControls()
{
    resize(core::pxSize(10350, 5955));
    lblTitre = titleLabel(this, QRect(0, 60, 10350, 600), 1.6);
    // The position in this table fixes an option's row on screen, its slot in options_ and its
    // text and tip, because setTexts and setTips read their key arrays by the same index. Moving
    // an option means moving it in those arrays and in the named pointers below as well.
    const std::pair<DrinkOption, const char *> kOptions[8] = {
        {DrinkOption::Now, "Now"},
        {DrinkOption::Before, "Avant"},
        {DrinkOption::Peak, "Apogee"},
        {DrinkOption::NoPeak, "ApoNP"},
        {DrinkOption::NoWindow, "DtNP"},
        {DrinkOption::DatePassed, "DtDep"},
        {DrinkOption::KeepingPassed, "GrDep"},
        {DrinkOption::TooYoung, "TropJeunes"},
    };
    for (int i = 0; i < 8; ++i) {
        // Rows are 480 twips apart. The second one, imgAvant, gets 900 + 480 = 1380, so its
        // 300-twip caption is centred on 1530, as is the month box placed at 1350 with a height of
        // 360.
        const int top = 900 + i * 480;
        // The names become "imgNow" and "lblNow", and so on; eventFilter relies on the "lbl"
        // prefix to tell a caption from a picture.
        const QByteArray name = kOptions[i].second;
        QLabel *image = placedLabel(this, ("img" + name).constData(), QRect(480, top + 30, 240, 240));
        QLabel *caption = placedLabel(this, ("lbl" + name).constData(), QRect(780, top, 3600, 300));
        options_[size_t(i)] = Option{kOptions[i].first, image, caption};
    }
    imgNow = options_[0].image, lblNow = options_[0].label;
    imgAvant = options_[1].image, lblAvant = options_[1].label;
    imgApogee = options_[2].image, lblApogee = options_[2].label;
    imgApoNP = options_[3].image, lblApoNP = options_[3].label;
    imgDtNP = options_[4].image, lblDtNP = options_[4].label;
    imgDtDep = options_[5].image, lblDtDep = options_[5].label;
    imgGrDep = options_[6].image, lblGrDep = options_[6].label;
    imgTropJeunes = options_[7].image, lblTropJeunes = options_[7].label;
    txtDtAvt = new QLineEdit(this);
    txtDtAvt->setObjectName(QStringLiteral("txtDtAvt"));
    txtDtAvt->setGeometry(core::pxRect(4440, 1350, 1200, 360));
    imgPrix = placedLabel(this, "imgPrix", QRect(6420, 900, 3600, 1500));
    imgPrix->setFrameShape(QFrame::Box);
    lblPrix = placedLabel(this, "lblPrix", QRect(6600, 960, 3240, 300));
    imgPUA = placedLabel(this, "imgPUA", QRect(6600, 1410, 240, 240));
    lblPUA = placedLabel(this, "lblPUA", QRect(6900, 1380, 3000, 300));
    imgVal = placedLabel(this, "imgVal", QRect(6600, 1890, 240, 240));
    lblVal = placedLabel(this, "lblVal", QRect(6900, 1860, 3000, 300));
    lblAppli = placedLabel(this, "lblAppli", QRect(6120, 2700, 4200, 300));
    lblAppli->setAlignment(Qt::AlignCenter);
    lblCopyright = placedLabel(this, "lblCopyright", QRect(6120, 3060, 4200, 300));
    lblCopyright->setAlignment(Qt::AlignCenter);
    btnValider = new QPushButton(this);
    btnValider->setObjectName(QStringLiteral("btnValider"));
    btnValider->setGeometry(core::pxRect(6120, 4860, 1920, 450));
    btnValider->setDefault(true);
    btnFermer = new QPushButton(this);
    btnFermer->setObjectName(QStringLiteral("btnFermer"));
    btnFermer->setGeometry(core::pxRect(8160, 4860, 1920, 450));
    btnFermer->setAutoDefault(false);
    lblFormName = placedLabel(this, "lblFormName", QRect(30, 5205, 1500, 270));
    // These two labels are never seen: they hold the "chosen" and "not chosen" pixmaps that the
    // options copy. Validate recognises the choice by them, so an option must not be given a
    // pixmap from elsewhere.
    imgTOpt = placedLabel(this, "imgTOpt", QRect(4440, 5400, 240, 240));
    imgFOpt = placedLabel(this, "imgFOpt", QRect(4740, 5400, 240, 240));
    imgTOpt->setPixmap(wines::OptionOnPic());
    imgFOpt->setPixmap(wines::OptionOffPic());
    imgTOpt->hide();
    imgFOpt->hide();
    // Tab goes down the options (the date box after its own), then to the prices and the
    // buttons.
    QList<QWidget *> chain;
    for (const Option &o : options_) {
        frame::MakeKeyboardItem(o.image, o.label);
        chain << o.image;
        if (o.image == imgAvant) chain << txtDtAvt;
    }
    frame::MakeKeyboardItem(imgPUA, lblPUA);
    frame::MakeKeyboardItem(imgVal, lblVal);
    frame::SetTabChain(chain + QList<QWidget *>{imgPUA, imgVal, btnValider, btnFermer});
}

void FmirlA::setTexts()
{
    lblTitre->setText(text("FmirlA0274tit") + QStringLiteral("..."));
    lblAppli->setText(core::AppTitle);
    lblCopyright->setText(core::ownershipNotice(QDate::currentDate().year()));
    static const char *const kKeys[8] = {"FmirlA0276lab", "FmirlA0278lab", "FmirlA0280lab", "FmirlA0284lab",
                                         "FmirlA2206lab", "FmirlA0370lab", "FmirlA0282lab", "FmirlA0372lab"};
    for (size_t i = 0; i < 8; ++i)
        options_[i].label->setText(u' ' + text(kKeys[i]));
    lblPrix->setText(text("FmirlA0286lab"));
    lblPUA->setText(u' ' + text("FmirlA0288lab"));
    lblVal->setText(u' ' + shared("MMirl20290tit"));
    btnFermer->setText(shared("MMirl20090btn"));
    btnValider->setText(shared("MMirl20150btn"));
}

// Runs once, from the constructor, so a later change of InfoBullesOn does not alter the tips of a
// window already built.
void FmirlA::setTips()
{
    if (!core::InfoBullesOn) return;
    static const char *const kTips[8] = {"FmirlA0976tip", "FmirlA0978tip", "FmirlA0980tip", "FmirlA2196tip",
                                         "FmirlA0982tip", "FmirlA0984tip", "FmirlA2192tip", "FmirlA0986tip"};
    for (size_t i = 0; i < 8; ++i) {
        options_[i].image->setToolTip(text(kTips[i]));
        options_[i].label->setToolTip(text(kTips[i]));
    }
    for (QLabel *l : {imgPUA, lblPUA})
        l->setToolTip(text("FmirlA0988tip"));
    for (QLabel *l : {imgVal, lblVal})
        l->setToolTip(text("FmirlA0990tip"));
    frame->setTip(btnFermer, shared("MMirl20906tip"), text("FmirlA0860ttt"));
    frame->setTip(btnValider, text("FmirlA0940tip"), text("FmirlA2182ttt"));
    frame->setTip(txtDtAvt, text("FmirlA0110tip"), text("FmirlA3294ttt"));
}

// Puts the empty mask back as well as hiding the box, so a month typed for an earlier choice is
// neither shown again nor passed on by Validate.
void FmirlA::ClearDtAvt()
{
    txtDtAvt->hide();
    txtDtAvt->setText(kMonthMask);
}

void FmirlA::defaultChoice()
{
    chooseOption(DrinkOption::Now);
    choosePrice(false);
}

// Gives the chosen option the "on" picture and the other seven the "off" one in a single pass, so
// one option at a time is chosen. The month box is reset first in every case: pressing the Before
// option a second time also clears what was typed there.
void FmirlA::chooseOption(DrinkOption option)
{
    ClearDtAvt();
    const bool before = option == DrinkOption::Before;
    if (before) txtDtAvt->show();
    for (const Option &o : options_)
        o.image->setPixmap((o.option == option ? imgTOpt : imgFOpt)->pixmap());
    // Focus comes last, once the box is visible, and the mask is selected so that typing replaces
    // it.
    if (before) {
        core::ErrStep = QStringLiteral("txtDtAvt");
        txtDtAvt->setFocus();
        txtDtAvt->selectAll();
    }
}

// True chooses line values and false unit prices. Both pictures are set together, which keeps the
// two exclusive.
void FmirlA::choosePrice(bool value)
{
    imgPUA->setPixmap((value ? imgFOpt : imgTOpt)->pixmap());
    imgVal->setPixmap((value ? imgTOpt : imgFOpt)->pixmap());
}

// Reads the choice back from the pictures, lets drinkChoice turn it into a code with two bounds,
// then opens the stock list. An invalid choice shows a message, puts the user back in the month
// box and leaves EtatDrink and EtatTotals as they were.
void FmirlA::btnValider_Click()
{
    core::Handle(kName, QStringLiteral("btnValider_Click"), [this] {
        core::MsgTitle.clear();
        // Cleared before the check, so a refused month leaves both bounds at zero rather than at
        // those of the previous report.
        EtatFrom = EtatTo = 0;
        // The value kept if no option shows the "on" picture.
        DrinkOption chosen = DrinkOption::NoWindow;
        for (const Option &o : options_) {
            if (wines::showsPicture(o.image, imgTOpt)) {
                chosen = o.option;
                break;
            }
        }
        // The box's text is passed for every option; for those other than Before it is the bare
        // mask, since chooseOption has just reset and hidden the box.
        const DrinkChoice choice = drinkChoice(chosen, txtDtAvt->text(), today());
        if (!choice.valid) {
            core::MsgTitle = shared("MMirl20774tit");
            core::ShowMsg(text("FmirlA0270mes"), core::msg::Exclamation,
                          core::AppTitle + u' ' + text("FmirlA0274tit"));
            txtDtAvt->setFocus();
            txtDtAvt->selectAll();
            return;
        }
        // The code, the bounds and the price choice are all in place before the stock list's
        // window is opened.
        EtatDrink = choice.code;
        EtatFrom = choice.from;
        EtatTo = choice.to;
        stock::EtatTotals = !wines::showsPicture(imgPUA, imgTOpt);
        mainwin::showWindow(QStringLiteral("Fmirl5"));
        // Set in Form_Load too, and put back here once showWindow has returned.
        core::FormCode = QStringLiteral("A");
        // Back from the stock list, the window offers its default choice again.
        defaultChoice();
    });
}

// Handles presses on the options and the price choice, and returns true for those it uses so that
// they go no further. Other events, including a right press on a picture, go on to QDialog.
bool FmirlA::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        const auto *m = static_cast<QMouseEvent *>(event);
        auto *w = static_cast<QWidget *>(watched);
        // The pictures are QLabels too, so the type alone does not separate them from the
        // captions; the name does.
        const bool isLabel = qobject_cast<QLabel *>(w) && w->objectName().startsWith(QLatin1String("lbl"));
        if (m->button() == Qt::RightButton && isLabel) {
            // The press is given relative to the caption, while the frame is passed a point of the
            // whole window in twips, hence the mapping before the conversion.
            const QPoint at = w->mapTo(this, m->position().toPoint());
            frame->Im1_MouseDown(m->button(), m->modifiers(), core::twips(at.x()), core::twips(at.y()));
            return true;
        }
        // The middle button chooses as the left one does, since only the right one is excluded.
        if (m->button() != Qt::RightButton) {
            for (const Option &o : options_) {
                if (watched == o.image || watched == o.label) {
                    chooseOption(o.option);
                    return true;
                }
            }
            if (watched == imgPUA || watched == lblPUA || watched == imgVal || watched == lblVal) {
                choosePrice(watched == imgVal || watched == lblVal);
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace reports
