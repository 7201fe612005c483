/*
 * Edits the drinking window of one stock line in five boxes: two months, two peak years and a
 * keeping year. show fills the boxes and remembers each value as kept; leaving a changed box
 * checks the text, asks for confirmation and writes that one column. A refusal or a "no" puts the
 * kept value back. ControlEvents supplies the enter and leave handlers, so a box is saved when its
 * "lost" handler runs, not at each key. filling_ marks texts set by the program, which must not
 * count as typing.
 */
#include "windows/stock/drinking_window_edit.h"

#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/messages.h"
#include "data/core/text_helpers.h"
#include "data/core/texts.h"
#include "data/db/connection.h"
#include "data/stock/entry_checks.h"
#include "data/stock/line_change_save.h"
#include "ui/messages/message_box.h"
#include "ui/messages/save_guard.h"
#include "windows/stock/control_events.h"

#include <QApplication>
#include <QLineEdit>
#include <QRegularExpression>

#include <cmath>

namespace stock {

// Returns 0 for an empty text, -1 for one that is not a valid month, and otherwise the year
// followed by the month: "3/2025" is padded to "03/2025" and gives 202503.
qint32 typedMonth(const QString &text)
{
    QString t = text.trimmed();
    if (t.isEmpty()) return 0;
    static const QRegularExpression form(QStringLiteral("^[0-9]{1,2}/[0-9]{4}$"));
    if (!form.match(t).hasMatch()) return -1;
    if (t.indexOf(u'/') == 1) t.prepend(u'0');
    bool ok = false;
    const QString stored = storedYearMonth(t, &ok);
    if (!ok || !monthYearValid(t)) return -1;
    return stored.toInt();
}

QString shownPeakYear(const QString &year)
{
    // The comparison goes character by character, which matches number order for four-digit years:
    // 1900 and 3000 are kept, 1899 and 3001 become blank.
    if (year > QLatin1String("3000") || year < QLatin1String("1900")) return {};
    return year;
}

namespace {

// An empty text passes, which lets leaveYear accept an emptied box. The limit of 127 shuts out
// digits of other scripts, which isDigit accepts.
bool digitsOnly(const QString &text)
{
    for (QChar c : text)
        if (!c.isDigit() || c.unicode() > 127) return false;
    return true;
}

} // namespace

DrinkingWindowEdit::DrinkingWindowEdit(QWidget *window, ControlEvents *events, const QString &section,
                                       QLineEdit *after, QLineEdit *before, QLineEdit *peakFirst,
                                       QLineEdit *peakLast, QLineEdit *keeping, QWidget *afterKeeping)
    : QObject(window), window_(window), events_(events), section_(section), after_(after), before_(before),
      peakFirst_(peakFirst), peakLast_(peakLast), keeping_(keeping), afterKeeping_(afterKeeping)
{
    const auto selectAll = [](QLineEdit *box, int length) {
        return [box, length] { box->setSelection(0, length); };
    };
    // Entering a box selects its whole text, seven characters for a month such as "03/2025" and
    // four for a year, so typing replaces it.
    events_->onFocus(after_, selectAll(after_, 7), [this] {
        leaveMonth(after_, keptAfter_, &StockLineChange::Apres, QStringLiteral("0522mes"),
                   QStringLiteral("0082lab"));
    });
    events_->onFocus(before_, selectAll(before_, 7), [this] {
        leaveMonth(before_, keptBefore_, &StockLineChange::Avant, QStringLiteral("0420mes"),
                   QStringLiteral("0084lab"));
    });
    events_->onFocus(peakFirst_, selectAll(peakFirst_, 4), [this] {
        leaveYear(peakFirst_, keptPeakFirst_, QStringLiteral("2202mes"), QStringLiteral("0280lab"));
    });
    events_->onFocus(peakLast_, selectAll(peakLast_, 4), [this] {
        leaveYear(peakLast_, keptPeakLast_, QStringLiteral("2204mes"), QStringLiteral("0280lab"));
    });
    events_->onFocus(keeping_, selectAll(keeping_, 4), [this] {
        leaveYear(keeping_, keptKeeping_, QStringLiteral("2200mes"), QStringLiteral("2198lab"));
    });
    // The year boxes pass the focus on when full: first peak year, last peak year, keeping year,
    // then the control after them. The month boxes have no such step.
    connect(peakFirst_, &QLineEdit::textChanged, this,
            [this] { typed(peakFirst_, guardFirst_, peakLast_, QStringLiteral("txtApoD_Change")); });
    connect(peakLast_, &QLineEdit::textChanged, this,
            [this] { typed(peakLast_, guardLast_, keeping_, QStringLiteral("txtApoF_Change")); });
    connect(keeping_, &QLineEdit::textChanged, this,
            [this] { typed(keeping_, guardKeeping_, afterKeeping_, QStringLiteral("txtGarde_Change")); });
}

QString DrinkingWindowEdit::res(const QString &key) const
{
    return core::ResString(section_ + key);
}

namespace {

// The two peak years of a stored peak as the boxes show them.
void shownPeakYears(double peak, QString *first, QString *last)
{
    peakTexts(peak, first, last);
    *first = shownPeakYear(*first);
    *last = shownPeakYear(*last);
}

} // namespace

void DrinkingWindowEdit::show(const db::SoldeRow &line)
{
    line_ = line;
    // The kept months are in stored form, "202503", while their boxes show "03/2025"; the kept
    // years are in the form shown. A zero column is kept as an empty text.
    keptAfter_ = line.Apres == 0 ? QString() : QString::number(line.Apres);
    keptBefore_ = line.Avant == 0 ? QString() : QString::number(line.Avant);
    keptKeeping_ = line.QtéCnd == 0 ? QString() : QString::number(line.QtéCnd);
    shownPeakYears(line.MntOri, &keptPeakFirst_, &keptPeakLast_);
    // Without this flag, setting a four-digit year would run typed and move the focus while the
    // boxes are being filled.
    filling_ = true;
    after_->setText(monthYearText(line.Apres));
    before_->setText(monthYearText(line.Avant));
    peakFirst_->setText(keptPeakFirst_);
    peakLast_->setText(keptPeakLast_);
    keeping_->setText(keptKeeping_);
    filling_ = false;
}

void DrinkingWindowEdit::clear()
{
    show(db::SoldeRow{});
}

void DrinkingWindowEdit::setEnabled(bool enabled)
{
    for (QLineEdit *box : {after_, before_, peakFirst_, peakLast_, keeping_})
        box->setEnabled(enabled);
}

// The leave handlers return at once for a read-only box, so nothing is asked or written from it.
void DrinkingWindowEdit::setReadOnly(bool readOnly)
{
    for (QLineEdit *box : {after_, before_, peakFirst_, peakLast_, keeping_})
        box->setReadOnly(readOnly);
}

void DrinkingWindowEdit::typed(QLineEdit *box, bool &guard, QWidget *next, const QString &procName)
{
    if (filling_ || guard) return;
    // Cutting the text below raises textChanged again from inside setText; the guard stops that
    // second call, so the cut text does not move the focus.
    guard = true;
    const QString text = box->text();
    if (text.size() > 4) {
        QApplication::beep();
        box->setText(core::LeftWhole(text, 4));
        guard = false;
        return;
    }
    guard = false;
    if (text.size() == 4) {
        core::ErrStep = next->objectName();
        // focusTo throws when the next control is disabled or hidden, hence the error wrapper.
        // When no handler is running, the move also runs this box's "lost" handler at once, so the
        // fourth digit can bring up the save question.
        core::LogOnError(window_->objectName(), procName, [this, next] { events_->focusTo(next); });
    }
}

bool DrinkingWindowEdit::confirm(const QString &questionKey, const QString &headingKey)
{
    QApplication::beep();
    core::MsgTitle = res(headingKey);
    return core::ShowMsg(res(QStringLiteral("0354mes")) + u' ' + res(questionKey) + QStringLiteral(" ?"),
                         core::msg::YesNo | core::msg::Question, core::AppTitle) == core::msg::IdYes;
}

bool DrinkingWindowEdit::write(const StockLineChange &change)
{
    db::SoldeRow stored;
    const bool written = core::HandleSave(window_->objectName(), QStringLiteral("SoldeUpdate"), [&] {
        core::ErrStep = QStringLiteral("Mise à jour de la ligne de stock");
        stored = SaveStockLineChange(change);
    });
    // After a failed save line_ and the kept value stay as they were, so leaving the box again
    // with the same text asks again.
    if (!written) return false;
    // leaveYear reads the peak from line_ after a save, so line_ must take the row the save
    // returned, not the one shown before.
    line_ = stored;
    // The program-wide record that holds this line follows what the data file now holds.
    if (db::Solde.Sol_Id == stored.Sol_Id) db::Solde = stored;
    return true;
}

void DrinkingWindowEdit::putBack(QLineEdit *box, const QString &text)
{
    filling_ = true;
    box->setText(text);
    filling_ = false;
}

void DrinkingWindowEdit::refuse(QLineEdit *box, const QString &shown, const QString &headingKey)
{
    QApplication::beep();
    core::MsgTitle = res(headingKey);
    core::ShowMsg(res(QStringLiteral("0270mes")), core::msg::Exclamation, core::AppTitle);
    putBack(box, shown);
}

void DrinkingWindowEdit::leaveMonth(QLineEdit *box, QString &kept,
                                    std::optional<qint32> StockLineChange::*column,
                                    const QString &questionKey, const QString &headingKey)
{
    core::MsgTitle.clear();
    if (line_.Sol_Id == 0 || box->isReadOnly()) return;
    const QString t = box->text().trimmed();
    // An emptied month box asks nothing and writes nothing; the kept month stays.
    if (t.isEmpty()) return;
    // Turns the kept "202503" back into "03/2025" for the box.
    const QString shown = kept.isEmpty() ? QString() : kept.right(2) + u'/' + kept.left(4);
    const qint32 month = typedMonth(t);
    if (month < 0) {
        refuse(box, shown, headingKey);
        return;
    }
    const QString v = QString::number(month);
    // Compared in stored form, so "3/2025" typed over a kept 202503 counts as no change.
    if (v == kept) return;
    if (!confirm(questionKey, headingKey)) {
        putBack(box, shown);
        return;
    }
    StockLineChange changed;
    changed.Sol_Id = line_.Sol_Id;
    // `column` picks the one field to fill, which lets both month boxes share this method.
    changed.*column = month;
    if (write(changed)) kept = v;
}

void DrinkingWindowEdit::leaveYear(QLineEdit *box, QString &kept, const QString &questionKey,
                                   const QString &headingKey)
{
    core::MsgTitle.clear();
    if (line_.Sol_Id == 0 || box->isReadOnly()) return;
    const QString t = box->text().trimmed();
    // Unlike a month, an emptied year differs from a kept one and goes on to the question; for the
    // keeping year it is then written as 0, which show displays as blank.
    if (t == kept) return;
    // A blank or no-break space among the digits, a thousands blank too, is skipped.
    const QString digits = core::WithoutBlanks(t);
    if (!digitsOnly(digits)) {
        refuse(box, kept, headingKey);
        return;
    }
    if (!confirm(questionKey, headingKey)) {
        putBack(box, kept);
        return;
    }
    StockLineChange changed;
    changed.Sol_Id = line_.Sol_Id;
    if (box == keeping_) {
        changed.QtéCnd = digits.toInt();
    } else if (box == peakFirst_) {
        changed.PeakFirst = t;
    } else {
        changed.PeakLast = t;
    }
    if (!write(changed)) return;
    kept = t;
    // The keeping year has its own column, whereas both peak years come from the single value
    // MntOri, so saving one can change how the other reads.
    if (box == keeping_) return;
    // The other year is the one the data file holds: shown, unless the user has typed
    // another one there that is not saved.
    QLineEdit *other = box == peakFirst_ ? peakLast_ : peakFirst_;
    QString &otherKept = box == peakFirst_ ? keptPeakLast_ : keptPeakFirst_;
    // This test needs the old otherKept, so it must come before the new year is stored there.
    if (other->text().trimmed() != otherKept) return;
    QString first, last;
    shownPeakYears(line_.MntOri, &first, &last);
    otherKept = box == peakFirst_ ? last : first;
    putBack(other, otherKept);
}

} // namespace stock
