#include "windows/stock/pick_box.h"

#include "data/core/globals.h"
#include "data/core/text_helpers.h"
#include "ui/controls/pick_list_keys.h"

#include <QCollator>
#include <QFocusEvent>
#include <QLineEdit>
#include <QSignalBlocker>

namespace stock {

PickBox::PickBox(const QString &name, bool editable, bool sorted, QWidget *parent)
    : QComboBox(parent), sorted_(sorted)
{
    setObjectName(name);
    setMaxVisibleItems(20);
    setInsertPolicy(QComboBox::NoInsert);
    if (editable) {
        setEditable(true);
        // The handlers match a typed text against the items themselves: the edit field
        // neither completes nor selects an item on its own.
        setCompleter(nullptr);
        disconnect(lineEdit(), SIGNAL(editingFinished()), this, nullptr);
        disconnect(lineEdit(), SIGNAL(returnPressed()), this, nullptr);
        connect(lineEdit(), &QLineEdit::textEdited, this, [this] {
            if (currentIndex() >= 0) dropSelectionKeepingText();
        });
    } else {
        frame::ChooseOnKeys(this);
    }
    connect(this, &QComboBox::activated, this, [this] { Q_EMIT chosen(); });
}

void PickBox::dropSelectionKeepingText()
{
    QLineEdit *edit = lineEdit();
    const QString typed = edit->text();
    const int cursor = edit->cursorPosition();
    const QSignalBlocker block(this);
    setCurrentIndex(-1);
    edit->setText(typed);
    edit->setCursorPosition(cursor);
}

void PickBox::showStart()
{
    if (isEditable() && !lineEdit()->hasFocus()) lineEdit()->setCursorPosition(0);
}

void PickBox::focusOutEvent(QFocusEvent *event)
{
    QComboBox::focusOutEvent(event);
    // Not while a popup or another window has the keyboard: the user comes back to the list.
    if (event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason) return;
    showStart();
}

void PickBox::changeEvent(QEvent *event)
{
    QComboBox::changeEvent(event);
    // Once the choice that disabled the list has finished with its text.
    if (event->type() == QEvent::EnabledChange && !isEnabled() && isEditable()) {
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (!isEnabled()) lineEdit()->setCursorPosition(0);
            },
            Qt::QueuedConnection);
    }
}

void PickBox::setListIndex(int index)
{
    if (index < 0 || index >= count()) {
        const QSignalBlocker block(this);
        setCurrentIndex(-1);
        if (isEditable()) lineEdit()->clear();
        return;
    }
    if (index == currentIndex()) {
        // The text may have been changed by program: it shows the item again.
        if (isEditable() && lineEdit()->text() != itemText(index)) lineEdit()->setText(itemText(index));
        showStart();
        return;
    }
    {
        const QSignalBlocker block(this);
        setCurrentIndex(index);
    }
    showStart();
    Q_EMIT chosen();
}

void PickBox::clear()
{
    const QSignalBlocker block(this);
    QComboBox::clear();
    if (isEditable()) lineEdit()->clear();
}

void PickBox::setText(const QString &text)
{
    if (!isEditable()) return;
    if (currentIndex() >= 0 && itemText(currentIndex()) != text) {
        const QSignalBlocker block(this);
        setCurrentIndex(-1);
    }
    lineEdit()->setText(text);
}

int PickBox::collate(const QString &a, const QString &b)
{
    static QCollator collator = [] {
        QCollator c(core::InterfaceLocale());
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return collator.compare(a, b);
}

int PickBox::addLabel(const QString &label)
{
    int at = count();
    if (sorted_) {
        // After the items that sort before it or equal to it.
        int low = 0, high = count();
        while (low < high) {
            const int mid = (low + high) / 2;
            if (collate(itemText(mid), label) <= 0)
                low = mid + 1;
            else
                high = mid;
        }
        at = low;
    }
    insertAt(at, label);
    return at;
}

void PickBox::fill(const db::PickList &pick)
{
    if (pick.clear) clear();
    int selected = -1;
    for (int i = 0; i < pick.items.size(); ++i) {
        const int at = addLabel(pick.items.at(i).label);
        if (i == pick.select) selected = at;
    }
    if (selected >= 0) setListIndex(selected);
}

int PickBox::insertOrdered(const QString &label)
{
    int at = 0;
    while (at < count() && itemText(at).trimmed().compare(label) <= 0)
        ++at;
    insertAt(at, label);
    return at;
}

int PickBox::insertLatestFirst(const QString &label)
{
    int at = 0;
    while (at < count() && itemText(at).compare(label) >= 0)
        ++at;
    insertAt(at, label);
    return at;
}

void PickBox::insertAt(int at, const QString &label)
{
    // An insertion leaves the text that is being typed as it is.
    const QString typed = isEditable() ? lineEdit()->text() : QString();
    const bool none = currentIndex() < 0;
    {
        const QSignalBlocker block(this);
        insertItem(at, label);
        // A list that was empty selects its first item by itself: it selects nothing here.
        if (none && currentIndex() >= 0) setCurrentIndex(-1);
    }
    if (isEditable() && lineEdit()->text() != typed) lineEdit()->setText(typed);
}

int PickBox::findLowerCase(const QString &text, bool trim) const
{
    const QString wanted = (trim ? text.trimmed() : text).toLower();
    for (int i = 0; i < count(); ++i) {
        const QString item = trim ? itemText(i).trimmed() : itemText(i);
        if (item.toLower() == wanted) return i;
    }
    return -1;
}

int PickBox::findTrimmed(const QString &text) const
{
    const QString wanted = text.trimmed();
    for (int i = 0; i < count(); ++i) {
        if (itemText(i).trimmed() == wanted) return i;
    }
    return -1;
}

} // namespace stock
