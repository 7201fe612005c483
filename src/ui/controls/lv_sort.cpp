/*
 * Sorts a tree widget's top-level rows by a column, reading the cells as texts, numbers, amounts,
 * dates or times. Sort decides between reversing, rebuilding and sorting a new column; for a typed
 * column it writes a text key, and for numeric types also a value, into the last column. sortRows
 * then takes the rows out, orders them and puts them back. Column numbers are 1-based in Sort,
 * with 0 meaning that no column is sorted yet, and 0-based towards the widget.
 */
#include "ui/controls/lv_sort.h"

#include "data/core/error.h"
#include "data/core/globals.h"
#include "ui/frame/numbers.h"

#include <QCollator>
#include <QDate>
#include <QLocale>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>
#include <optional>

namespace frame {

namespace {

constexpr int kTagRole = Qt::UserRole;
// The value of a numeric key, so that numbers sort by value.
constexpr int kValueRole = Qt::UserRole + 1;

// The system's notation is tried before the plain one: where the comma is the decimal sign, "12,5"
// is read by the first and "12.5" by the second.
std::optional<double> number(const QString &text)
{
    const QString t = text.trimmed();
    bool ok = false;
    double v = QLocale::system().toDouble(t, &ok);
    if (!ok) v = QLocale::c().toDouble(t, &ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

// Rounds to a whole number and fills with zeros on the left: -12 with 5 digits gives "-00012". A
// value that rounds to zero, such as -0.4, gets no minus, and longer numbers are not cut.
QString padded(double value, int digits)
{
    const QString body = QString::number(std::llround(std::fabs(value))).rightJustified(digits, u'0');
    return (value < 0 && std::llround(value) != 0 ? QStringLiteral("-") : QString()) + body;
}

// The first format that fits wins, so a text with an ambiguous day and month is read the system's
// way before DateOrder is asked.
std::optional<QDate> dateOf(const QString &text)
{
    const QString t = text.trimmed();
    const QLocale loc = QLocale::system();
    for (const QString &f :
         {loc.dateFormat(QLocale::ShortFormat), loc.dateFormat(QLocale::LongFormat),
          core::DateOrder == QLatin1String("U") ? QStringLiteral("M/d/yyyy") : QStringLiteral("d/M/yyyy"),
          QStringLiteral("yyyy-MM-dd")}) {
        const QDate d = loc.toDate(t, f);
        if (d.isValid()) return d;
    }
    return std::nullopt;
}

std::optional<QTime> timeOf(const QString &text)
{
    const QString t = text.trimmed();
    const QLocale loc = QLocale::system();
    for (const QString &f : {loc.timeFormat(QLocale::ShortFormat), loc.timeFormat(QLocale::LongFormat),
                             QStringLiteral("h:mm:ss"), QStringLiteral("h:mm")}) {
        const QTime time = loc.toTime(t, f);
        if (time.isValid()) return time;
    }
    return std::nullopt;
}

// Cuts through the first non-breaking space, twice at most, then drops one character followed by
// an apostrophe: with such spaces between the parts, "A B L'Or" becomes "Or".
QString cleanLabel(QString text)
{
    for (int i = 0; i < 2; ++i) {
        const qsizetype nbsp = text.indexOf(QChar(0xA0));
        if (nbsp >= 0) text = text.mid(nbsp + 1);
    }
    if (text.size() >= 2 && text.at(1) == u'\'') text = text.mid(2);
    return text;
}

// The value by which a key of a numeric type sorts, when it has one.
std::optional<double> keyValue(const QString &text, qint32 type)
{
    switch (type) {
    case 2:
    case 3:
        return number(text);
    case 4:
        // A blank amount counts as zero, as in FormatSortKey, whereas a blank cell of type 2 or 3
        // has no value and sorts among the texts.
        return text.trimmed().isEmpty() ? std::optional<double>(0) : number(text);
    default:
        return std::nullopt;
    }
}

} // namespace

void setColumnTag(QTreeWidget *list, int column, const QString &tag)
{
    list->headerItem()->setData(column, kTagRole, tag);
}

QString columnTag(const QTreeWidget *list, int column)
{
    return list->headerItem()->data(column, kTagRole).toString();
}

QString LVSort::FormatSortKey(const QString &text, qint32 type)
{
    switch (type) {
    case 1:
        return cleanLabel(text);
    case 2:
    case 3: {
        const int digits = type == 2 ? 5 : 10;
        const auto v = number(text);
        if (!v) return text;
        const QString key = padded(*v, digits);
        return leadingNumber(text) >= 0 && !key.startsWith(u'-') ? u'+' + key : key;
    }
    case 4: {
        const QString t = text.trimmed();
        double v = 0;
        if (!t.isEmpty()) {
            const auto n = number(t);
            if (!n) throw core::Error(core::errnum::TypeMismatch, QStringLiteral("Type mismatch"));
            v = *n;
        }
        const QLocale loc = QLocale::system();
        // Working in whole cents keeps the two parts consistent: 1234.5 gives 123450 cents, then
        // "001234" and "50". An amount that rounds to no cents gets a plus, even from below zero.
        const double cents = std::round(std::fabs(v) * 100);
        const QString whole = QString::number(qint64(cents / 100)).rightJustified(6, u'0');
        const QString fraction = QString::number(qint64(std::fmod(cents, 100.0))).rightJustified(2, u'0');
        return (v < 0 && cents != 0 ? QStringLiteral("-") : QStringLiteral("+")) + whole +
               loc.decimalPoint() + fraction;
    }
    case 5: {
        const auto d = dateOf(text);
        // A text that is no date stays as it is and sorts as text.
        return d ? d->toString(QStringLiteral("yyyy-MM-dd")) : text;
    }
    case 6: {
        const auto t = timeOf(text);
        return t ? t->toString(QStringLiteral("hh-mm-ss")) : text;
    }
    default:
        return text;
    }
}

void LVSort::SetUp(QTreeWidget *MyListView)
{
    list_ = MyListView;
    // With 0 as the sorted column, the Sort below takes column 1 as new instead of reversing it.
    sortColumn_ = 0;
    sortType_ = 0;
    sortOrder_ = 0;
    Sort(true, 1, 0);
}

void LVSort::Init_LV()
{
    sortColumn_ = 0;
    const QString tag = list_ ? columnTag(list_, 0) : QString();
    Sort(true, 1, qint32(std::lround(leadingNumber(tag))));
}

void LVSort::Sort(bool Sorted, qint16 NewSortIndex, qint32 NewSortType)
{
    if (!list_) return;
    if (!Sorted) {
        sorted_ = false;
        return;
    }
    if (NewSortIndex == sortColumn_) {
        // The keys move with their rows, so a reversal needs no new ones. It does not see cells
        // edited since; -1 is the call for that.
        sorted_ = false;
        sortOrder_ = sortOrder_ == 0 ? 1 : 0;
        sorted_ = true;
        sortRows();
        return;
    }
    if (NewSortIndex == -1) {
        const qint16 former = sortColumn_;
        // Cleared so that the inner call rebuilds the keys rather than reversing the order. The
        // order becomes ascending again.
        sortColumn_ = 0;
        Sort(true, former, sortType_);
        return;
    }
    sortType_ = NewSortType;
    sortColumn_ = NewSortIndex;
    sortOrder_ = 0;
    // Stays off while the keys are written, so an error thrown for a bad amount leaves the sorting
    // off.
    sorted_ = false;
    QTreeWidget *list = list_;
    const int column = NewSortIndex - 1;
    if (NewSortType >= 1 && NewSortType <= 6) {
        const int keyColumn = list->columnCount() - 1;
        if (column >= list->columnCount())
            throw core::Error(core::errnum::SubscriptOutOfRange, QStringLiteral("Subscript out of range"));
        for (row_ = 0; row_ < list->topLevelItemCount(); ++row_) {
            QTreeWidgetItem *item = list->topLevelItem(row_);
            const QString cell = item->text(column);
            item->setText(keyColumn, FormatSortKey(cell, NewSortType));
            const auto value = keyValue(cell, NewSortType);
            // An invalid value is stored too: it wipes the number left by an earlier numeric sort,
            // which the comparison would otherwise prefer to the new text key.
            item->setData(keyColumn, kValueRole, value ? QVariant(*value) : QVariant());
        }
        sortKey_ = keyColumn;
    } else {
        sortKey_ = column;
    }
    sorted_ = true;
    sortRows();
    // Nothing was sorted, so the same column asked for after the list is filled must sort
    // ascending, not reverse.
    if (list->topLevelItemCount() == 0) sortColumn_ = 0;
}

void LVSort::sortRows()
{
    QTreeWidget *list = list_;
    const int key = sortKey_;
    QList<QTreeWidgetItem *> rows;
    // Taking the items out of the list loses the selection and the current row, so both are noted
    // first and restored after the rows are back.
    QList<QTreeWidgetItem *> selected = list->selectedItems();
    QTreeWidgetItem *current = list->currentItem();
    while (list->topLevelItemCount() > 0)
        rows.append(list->takeTopLevelItem(0));
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    auto less = [&](const QTreeWidgetItem *a, const QTreeWidgetItem *b) {
        const QVariant va = a->data(key, kValueRole);
        const QVariant vb = b->data(key, kValueRole);
        // Numbers sort by value and come before texts that are none.
        if (va.isValid() != vb.isValid()) return va.isValid();
        if (va.isValid()) return va.toDouble() < vb.toDouble();
        return collator.compare(a->text(key), b->text(key)) < 0;
    };
    // Descending order swaps the arguments instead of reversing the result, so equal rows keep
    // their relative order. It also brings the rows without a value to the top.
    if (sortOrder_ == 0)
        std::stable_sort(rows.begin(), rows.end(), less);
    else
        std::stable_sort(rows.begin(), rows.end(), [&](auto *a, auto *b) { return less(b, a); });
    list->addTopLevelItems(rows);
    for (QTreeWidgetItem *item : std::as_const(selected))
        item->setSelected(true);
    // NoUpdate keeps the selection just restored; the plain call would select the current row.
    if (current) list->setCurrentItem(current, 0, QItemSelectionModel::NoUpdate);
}

} // namespace frame
