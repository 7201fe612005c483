#pragma once
// PickBox: a pick list of the entry and exit windows. An editable list takes a typed text
// as well as a chosen item; a pick-only list takes its items only. Its selection behaves
// as the windows' handlers expect of a list:
// - chosen() is the list's choice handler: it runs when the user picks an item (the one
//   already shown included) and when the program selects another item than the one shown
//   (setListIndex), at once, inside the statement that selects it; selecting the item shown
//   again, or clearing the selection, runs nothing.
// - Typing into an editable list leaves it without a selected item: the text stands alone
//   until a handler matches it against the items.
// - In a pick-only list the keys (letters, arrows) choose the item they reach at once, the
//   focus staying in the list (ui/controls/pick_list_keys.h).
// - A sorted list keeps its items in the alphabetical order of the interface language,
//   without regard to case, whatever order they are added in; the insertions by position
//   (insertOrdered, insertLatestFirst) place a new value where the caller's rule says.

#include "data/db/pick_list.h"

#include <QComboBox>

namespace stock {

class PickBox : public QComboBox
{
    Q_OBJECT
public:
    PickBox(const QString &name, bool editable, bool sorted, QWidget *parent = nullptr);

    // The selected item, -1 for none.
    int listIndex() const { return currentIndex(); }
    bool hasSelection() const { return currentIndex() >= 0; }
    // Selects the item and runs chosen(); the item selected already only shows its text
    // again, and -1 clears the selection and the text, both running nothing.
    void setListIndex(int index);
    // The text shown (an editable list's edit field).
    QString text() const { return currentText(); }
    // Sets an editable list's text; the list keeps its selection only when the text is the
    // selected item's.
    void setText(const QString &text);
    QString itemLabel(int index) const { return itemText(index); }
    // Removes every item; an editable list's text goes with them.
    void clear();

    // Adds an item: in its alphabetical place in a sorted list, at the end otherwise.
    // Returns its index.
    int addLabel(const QString &label);
    // Puts a filler's items in (emptying the list first when the filler says so) and
    // selects the item the filler names.
    void fill(const db::PickList &pick);
    // Inserts before the first item whose trimmed text is greater, comparing code unit by
    // code unit (capitals before small letters); at the end when none is. Returns its index.
    int insertOrdered(const QString &label);
    // Inserts before the first item, taken as listed, that is smaller in the same
    // comparison, so that a list ordered latest first stays so; at the end when none is.
    int insertLatestFirst(const QString &label);
    // Inserts at the position; the text being typed stays.
    void insertAt(int at, const QString &label);

    // The first item equal to the text without regard to case: both lower-cased, and both
    // trimmed when `trim`; -1 when none.
    int findLowerCase(const QString &text, bool trim) const;
    // The first item whose trimmed text equals the trimmed text exactly; -1 when none.
    int findTrimmed(const QString &text) const;

    // Orders two labels as a sorted list does.
    static int collate(const QString &a, const QString &b);

Q_SIGNALS:
    void chosen();

protected:
    // A long text shows from its start once the user has left the list, or it is disabled.
    void focusOutEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void showStart();
    void dropSelectionKeepingText();

    bool sorted_ = false;
};

} // namespace stock
