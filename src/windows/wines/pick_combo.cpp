/*
 * Keeps whether a list's text was typed or picked in a dynamic property on the widget: typing sets
 * it, picking and selectEntry clear it, and listIndex answers -1 while it is set. The insert
 * functions look for a place with findEntry, where -1 means the end.
 */
#include "windows/wines/pick_combo.h"

#include <QLineEdit>
#include <QSignalBlocker>

namespace wines {

namespace {

const char *const kTyped = "mirlTyped";

// An entry added to an empty list would become its selection and replace what is typed
// there: the text and the selection stay as they were.
void insertKeepingText(QComboBox *list, int at, const QString &text)
{
    const bool wasEmpty = list->count() == 0;
    const QString shown = list->currentText();
    const QVariant typed = list->property(kTyped);
    list->insertItem(at < 0 ? list->count() : at, text);
    if (wasEmpty) {
        list->setCurrentIndex(-1);
        list->setEditText(shown);
        list->setProperty(kTyped, typed);
    }
}

} // namespace

void PickCombo::focusOutEvent(QFocusEvent *event)
{
    // On losing the focus the line edit sends editingFinished, on which QComboBox selects an entry
    // matching the text. The signal is blocked for this call alone.
    const QSignalBlocker quiet(lineEdit());
    QComboBox::focusOutEvent(event);
}

QComboBox *makePickCombo(QWidget *parent, const char *name)
{
    auto *list = new PickCombo(parent);
    list->setObjectName(QLatin1String(name));
    list->setEditable(true);
    list->setInsertPolicy(QComboBox::NoInsert);
    list->setCompleter(nullptr);
    list->setMaxVisibleItems(20);
    // textEdited is sent for the user's typing and not for setEditText, so text set by the program
    // does not count as typed.
    QObject::connect(list->lineEdit(), &QLineEdit::textEdited, list,
                     [list] { list->setProperty(kTyped, true); });
    QObject::connect(list, &QComboBox::activated, list, [list] { list->setProperty(kTyped, false); });
    return list;
}

int listIndex(const QComboBox *list)
{
    return list->property(kTyped).toBool() ? -1 : list->currentIndex();
}

void selectEntry(QComboBox *list, int index)
{
    list->setCurrentIndex(index);
    // With the index already at -1, setCurrentIndex changes nothing and typed text would stay.
    if (index < 0) list->setEditText(QString());
    list->setProperty(kTyped, false);
}

int findEntry(const QComboBox *list, const std::function<bool(const QString &)> &matches)
{
    for (int i = 0; i < list->count(); ++i) {
        if (matches(list->itemText(i))) return i;
    }
    return -1;
}

void insertSorted(QComboBox *list, const QString &text)
{
    // Merlot goes before Syrah. An equal entry does not stop the search, so a duplicate lands
    // after it.
    const int at = findEntry(list, [&text](const QString &entry) {
        return QString::compare(entry, text, Qt::CaseInsensitive) > 0;
    });
    insertKeepingText(list, at, text);
}

void appendEntry(QComboBox *list, const QString &text)
{
    insertKeepingText(list, -1, text);
}

void insertByCodes(QComboBox *list, const QString &text)
{
    const int at =
        findEntry(list, [&text](const QString &entry) { return entry.trimmed().compare(text) > 0; });
    insertKeepingText(list, at, text);
}

} // namespace wines
