/*
 * Asks for the first and last day of a report and passes them on as day numbers. stock::EtatMode
 * must be set before the window is built, because the title and the proposed first day depend on
 * it. A box is checked when its text reaches ten characters and when the focus leaves it, and
 * Validate checks both again. Modes 1, 2 and T then open the stock list directly; the others store
 * the period in globals and open Fmirl6 to choose the criteria.
 */
#include "windows/reports/date_range_window.h"

#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/messages.h"
#include "data/core/text_helpers.h"
#include "data/core/texts.h"
#include "data/core/twips.h"
#include "data/db/reference_records.h"
#include "data/db/stamp.h"
#include "data/db/stock_records.h"
#include "data/labels/neck_label_state.h"
#include "data/reports/date_range.h"
#include "data/reports/report_period.h"
#include "data/stock/entry_checks.h"
#include "data/stock/stock_list_state.h"
#include "ui/controls/report_window_parts.h"
#include "ui/frame/frame.h"
#include "ui/frame/window_helpers.h"
#include "ui/messages/error_guard.h"
#include "ui/messages/message_box.h"
#include "windows/stock/stock_list_window.h"
#include "windows/table/window_table.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace reports {

namespace {

const QString kName = QStringLiteral("Fmirl8");

frame::FrameSpec rangeSpec()
{
    frame::FrameSpec spec;
    spec.DefaultWidth = 9165;
    spec.DefaultHeight = 4065;
    spec.DefaultPicture = QStringLiteral("Images/Dozuroz.jpg");
    spec.ClosingHelpContext = 1013;
    spec.FormDblClick = true;
    return spec;
}

// Both the dates written into the boxes and the reading of typed ones use this order; if they
// differed, a proposed date could be refused or read as another day.
bool dayFirst()
{
    return core::DateOrder == u"E";
}

// True when the mode is one of the characters given: modeIn("3A") holds for "3" and for "A". The
// size test comes first, so an empty mode gives false without reading a first character.
bool modeIn(const char *modes)
{
    const QString &mode = stock::EtatMode;
    return mode.size() == 1 && QLatin1String(modes).contains(mode.at(0));
}

} // namespace

// The boxes are filled in the load step, before their signals and event filters are attached, so
// the proposed dates are not checked as if they had been typed.
Fmirl8::Fmirl8(QWidget *parent) : QDialog(parent)
{
    setObjectName(kName);
    frame = new frame::Frame(this, rangeSpec());
    buildControls();
    core::Handle(kName, QStringLiteral("Form_Load"), [this] {
        core::FormCode = QStringLiteral("8");
        setTexts();
        proposeDates();
    });
    frame->setTitleLists({lblDtDu, lblFmtDtDu, lblDtAu, lblFmtDtAu, lblFormName});
    frame->forwardMouseFrom({lblTitre, lblDtDu, lblDtAu, lblFmtDtDu, lblFmtDtAu, lblFormName});
    frame->keepTextsWhole({lblTitre, lblDtDu, lblDtAu, lblFmtDtDu, lblFmtDtAu});
    frame->load();
    setTips();
    connect(txtDtDu, &QLineEdit::textChanged, this, [this] { boxChanged(txtDtDu); });
    connect(txtDtAu, &QLineEdit::textChanged, this, [this] { boxChanged(txtDtAu); });
    connect(btnValider, &QPushButton::clicked, this, [this] { btnValider_Click(); });
    connect(btnFermer, &QPushButton::clicked, this, &QDialog::reject);
    txtDtDu->installEventFilter(this);
    txtDtAu->installEventFilter(this);
}

Fmirl8::~Fmirl8() = default;

void Fmirl8::buildControls()
{
    // Placed in the inside of the default size, the title bar's height off the window's.
    resize(core::pxSize(9165, 4065));
    lblTitre = titleLabel(this, QRect(0, 60, 9165, 1500), 1.4);
    lblDtDu = placedLabel(this, "lblDtDu", QRect(240, 1860, 2400, 300));
    lblDtDu->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtDtDu = new QLineEdit(this);
    txtDtDu->setObjectName(QStringLiteral("txtDtDu"));
    txtDtDu->setGeometry(core::pxRect(2730, 1830, 1245, 360));
    lblFmtDtDu = placedLabel(this, "lblFmtDtDu", QRect(2730, 2220, 1800, 270));
    lblDtAu = placedLabel(this, "lblDtAu", QRect(4560, 1860, 2610, 300));
    lblDtAu->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtDtAu = new QLineEdit(this);
    txtDtAu->setObjectName(QStringLiteral("txtDtAu"));
    txtDtAu->setGeometry(core::pxRect(7260, 1830, 1245, 360));
    lblFmtDtAu = placedLabel(this, "lblFmtDtAu", QRect(7260, 2220, 1800, 270));
    btnValider = new QPushButton(this);
    btnValider->setObjectName(QStringLiteral("btnValider"));
    btnValider->setGeometry(core::pxRect(4560, 2760, 2055, 450));
    btnValider->setDefault(true);
    btnFermer = new QPushButton(this);
    btnFermer->setObjectName(QStringLiteral("btnFermer"));
    btnFermer->setGeometry(core::pxRect(6840, 2760, 2055, 450));
    // Without this, Close would become the default button when it has the focus; Enter stays with
    // Validate.
    btnFermer->setAutoDefault(false);
    lblFormName = placedLabel(this, "lblFormName", QRect(30, 3300, 1500, 270));
    setTabOrder(txtDtDu, txtDtAu);
    setTabOrder(txtDtAu, btnValider);
    setTabOrder(btnValider, btnFermer);
}

void Fmirl8::setTexts()
{
    setWindowTitle(frame::StandardCaption());
    // The third line names the report and depends on the mode: "3" and "A" share one, as do "4"
    // and "B". A mode not listed here leaves a title of two lines.
    QStringList title{text("Fmirl80262tit"), text("Fmirl80264tit") + QStringLiteral(" :")};
    if (modeIn("1"))
        title << text("Fmirl80508tit");
    else if (modeIn("2"))
        title << text("Fmirl80510tit");
    else if (modeIn("3A"))
        title << text("Fmirl80512tit");
    else if (modeIn("4B"))
        title << text("Fmirl80514tit");
    else if (modeIn("T"))
        title << shared("MMirl20752tit");
    lblTitre->setText(title.join(QStringLiteral("\r\n")));
    lblDtDu->setText(text("Fmirl80266lab") + QStringLiteral(" :"));
    lblDtAu->setText(text("Fmirl80470lab") + QStringLiteral(" :"));
    const QString format = dayFirst() ? text("Fmirl80464lab") : text("Fmirl80358lab");
    lblFmtDtDu->setText(format);
    lblFmtDtAu->setText(format);
    btnFermer->setText(shared("MMirl20090btn"));
    btnValider->setText(shared("MMirl20150btn"));
}

void Fmirl8::setTips()
{
    if (!core::InfoBullesOn) return;
    frame->setTip(btnFermer, shared("MMirl20906tip"), text("Fmirl80860ttt"));
    frame->setTip(btnValider, text("Fmirl80162tip"), text("Fmirl82182ttt"));
    frame->setTip(txtDtAu, text("Fmirl80972tip"), text("Fmirl83314ttt"));
    frame->setTip(txtDtDu, text("Fmirl80970tip"), text("Fmirl83316ttt"));
}

QString Fmirl8::dateText(const QDate &date) const
{
    return stock::purchaseDateText(date, dayFirst());
}

// Fills both boxes, from the client's first movement day to today. DateFrom is kept as well, so
// that Validate can restore it if the box is left empty. fillingDates_ makes boxChanged ignore
// these changes, and the day is read once so that both dates rest on the same today.
void Fmirl8::proposeDates()
{
    fillingDates_ = true;
    const QDate today = QDate::currentDate();
    DateFrom = firstMovementDay(db::Client.Cli_Id, modeIn("13A"), today);
    DateTo = today;
    txtDtDu->setText(dateText(DateFrom));
    txtDtAu->setText(dateText(today));
    fillingDates_ = false;
}

// Returns true when a fault was shown, and false for a good date and for an empty box, which
// Validate fills later. The kept date changes only on success, so after a refused entry it still
// holds the last good one.
bool Fmirl8::checkBox(QLineEdit *box, QDate &kept, const QString &step)
{
    core::MsgTitle.clear();
    const QString typed = box->text().trimmed();
    if (typed.isEmpty()) return false;
    const stock::DateCheck check = stock::checkPurchaseDate(typed, dayFirst(), QDate::currentDate());
    if (check.fault == stock::DateFault::None) {
        kept = check.date;
        return false;
    }
    // The whole text is selected, so that the next key typed replaces the refused date.
    box->selectAll();
    core::ErrStep = step;
    box->setFocus();
    core::MsgTitle = shared("MMirl20774tit");
    core::ShowMsg(core::ResString(QStringLiteral("Fmirl20270mes")), core::msg::Critical);
    return true;
}

bool Fmirl8::Ctrl_Date_txtDtDu()
{
    return checkBox(txtDtDu, DateFrom, QStringLiteral("Date 'Du'"));
}

bool Fmirl8::Ctrl_Date_txtDtAu()
{
    return checkBox(txtDtAu, DateTo, QStringLiteral("Date 'Au'"));
}

// Follows the typing in either box: under ten characters it waits, at ten it checks the date,
// beyond ten it cuts. Each box has its own busy flag, so its own setText does not start the
// handler again.
void Fmirl8::boxChanged(QLineEdit *box)
{
    const bool from = box == txtDtDu;
    bool &busy = busy_[from ? 1 : 0];
    if (fillingDates_ || busy) return;
    busy = true;
    core::Handle(kName, from ? QStringLiteral("txtDtDu_Change") : QStringLiteral("txtDtAu_Change"), [&] {
        core::ErrStep = from ? QStringLiteral("Changement Date du") : QStringLiteral("Changement Date au");
        const QString typed = box->text();
        if (typed.size() > 10) {
            // A date has ten characters: what is typed beyond them is refused.
            QApplication::beep();
            // An eleventh character is dropped, so "01/02/20245" becomes "01/02/2024". The flag is
            // still up at this point, so the change made by the cut is ignored.
            box->setText(core::LeftWhole(typed, 10));
            return;
        }
        if (typed.size() < 10) return;
        // The check selects text and moves the focus but does not change the text, so the guard
        // can come down before it.
        busy = false;
        if (from ? Ctrl_Date_txtDtDu() : Ctrl_Date_txtDtAu())
            box->selectAll();
        else
            box->setFocus();
    });
    // Reached after the early returns too, since they leave just the lambda; a flag left up would
    // stop the box from being checked while typing.
    busy = false;
}

// Selects a box's text on entry and checks its date on leaving. While a message window is open the
// check is skipped, because that window takes the focus itself and would set off a second message.
// The event then goes on to the base class.
bool Fmirl8::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtDtDu || watched == txtDtAu) {
        auto *box = static_cast<QLineEdit *>(watched);
        if (event->type() == QEvent::FocusIn) {
            // After the click that gave the focus, so that the click does not undo it.
            QMetaObject::invokeMethod(box, &QLineEdit::selectAll, Qt::QueuedConnection);
        } else if (event->type() == QEvent::FocusOut && !core::MsgWindowOpen) {
            // Leaving the box for another control of the window checks its date; a
            // window opening over it does not.
            const auto reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
                core::Handle(kName, QStringLiteral("txtDt_LostFocus"), [&] {
                    if (box == txtDtDu)
                        Ctrl_Date_txtDtDu();
                    else
                        Ctrl_Date_txtDtAu();
                });
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Checks both dates, stores them and opens the next window for the mode. The first fault stops the
// work with a message and the focus on its box, before any period is passed on.
void Fmirl8::btnValider_Click()
{
    core::Handle(kName, QStringLiteral("btnValider_Click"), [this] {
        core::MsgTitle.clear();
        // An emptied first box gets back the last good or proposed date, while an emptied last box
        // gets today.
        if (txtDtDu->text().trimmed().isEmpty()) txtDtDu->setText(dateText(DateFrom));
        if (txtDtAu->text().trimmed().isEmpty()) txtDtAu->setText(dateText(QDate::currentDate()));
        // Validate checks both dates as strictly as their boxes do.
        const QDate today = QDate::currentDate();
        const auto refuse = [](QLineEdit *box, const QString &step) {
            core::MsgTitle = shared("MMirl20774tit");
            core::ShowMsg(text("Fmirl80270mes"), core::msg::Critical);
            box->selectAll();
            core::ErrStep = step;
            box->setFocus();
        };
        const stock::DateCheck from = stock::checkPurchaseDate(txtDtDu->text().trimmed(), dayFirst(), today);
        // DateFrom and DateTo are stored one after the other, so a refused second date leaves the
        // first already kept.
        if (from.fault != stock::DateFault::None) return refuse(txtDtDu, QStringLiteral("Date 'Du'"));
        DateFrom = from.date;
        const stock::DateCheck to = stock::checkPurchaseDate(txtDtAu->text().trimmed(), dayFirst(), today);
        if (to.fault != stock::DateFault::None) return refuse(txtDtAu, QStringLiteral("Date 'Au'"));
        DateTo = to.date;

        // The period keeps its own day numbers; the drinking-window bounds stay as they are.
        const double first = db::toDayNumber(DateFrom);
        const double last = db::toDayNumber(DateTo);
        // A new report starts without the neck labels chosen in the last one.
        labels::ResetCollarSelection();
        // The criteria window is opened by name alone and gets no dates, so the period has to be
        // in the globals before showWindow is called.
        if (modeIn("12T")) {
            stock::openStockList(stock::EtatMode, first, last);
        } else {
            PeriodFrom = first;
            PeriodTo = last;
            stock::SavedDateFrom = first;
            stock::SavedDateTo = last;
            mainwin::showWindow(QStringLiteral("Fmirl6"));
        }
        // Fmirl6 sets the form code to "6" when it loads, so this window puts its own back
        // afterwards.
        core::FormCode = QStringLiteral("8");
    });
}

} // namespace reports
