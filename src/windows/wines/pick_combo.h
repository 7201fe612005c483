#pragma once
// The editable pick lists of the wine windows (grape varieties, titles, articles): the user
// picks an entry or types a value. A list counts as having an entry selected only while
// its text is the entry picked: typing drops the selection, as picking or a selection made
// by the program sets it.

#include <QComboBox>
#include <QString>

#include <functional>

class QWidget;

namespace wines {

// An editable list whose text is what the user typed or picked: leaving it does not turn
// a typed text into a picked entry, as a plain editable list would when the text matches
// one.
class PickCombo : public QComboBox
{
    Q_OBJECT
public:
    using QComboBox::QComboBox;

protected:
    void focusOutEvent(QFocusEvent *event) override;
};

// An editable list that neither completes typed text nor adds it as an entry.
QComboBox *makePickCombo(QWidget *parent, const char *name);

// The selected entry, -1 when none is (nothing picked, or a value typed since).
int listIndex(const QComboBox *list);
// Selects an entry (or none with -1) as the program does.
void selectEntry(QComboBox *list, int index);
// The first entry that matches, -1 when none does.
int findEntry(const QComboBox *list, const std::function<bool(const QString &)> &matches);
// Adds an entry at its alphabetical place, letter case aside, as a sorted list keeps it.
void insertSorted(QComboBox *list, const QString &text);
// Adds an entry at the end of the list.
void appendEntry(QComboBox *list, const QString &text);
// Adds an entry before the first one whose trimmed text sorts after it by character codes,
// or at the end.
void insertByCodes(QComboBox *list, const QString &text);

} // namespace wines
