#pragma once
// The keys of a pick-only list (a drop-down list the user cannot type into, or a list of
// lines): the arrows, Home, End, the page keys and the letters of a name choose the item
// they reach at once, as a click does, so that what depends on the choice follows:
//   frame::ChooseOnKeys(cmbPays);
//   frame::ChooseOnKeys(lstCrit, [this] { lstCrit_Click(); });
// A drop-down list's choice is its own signals (currentIndexChanged, activated); a list of
// lines chooses through its selection signals, and runs the handler given, when there is
// one, after a key has chosen a line. A line that is current without being selected (a list
// that Tab enters on its first line) is chosen by Home, Up, Enter or Space as well.
// When the choice sends the focus on to another control, the focus stays in the list, so that
// the arrows can step through the items and the letters of a name all reach the list; Tab or
// Enter then send it where the choice sent it.

#include <QObject>
#include <QPointer>

#include <functional>

class QAbstractItemView;
class QComboBox;
class QKeyEvent;
class QWidget;

namespace frame {

class KeyedChoice : public QObject
{
    Q_OBJECT
public:
    explicit KeyedChoice(QComboBox *list);
    KeyedChoice(QAbstractItemView *list, std::function<void()> choose);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Keyed { No, Moves, Takes };
    Keyed kindOf(const QKeyEvent *key) const;
    bool lineTaken() const;
    bool goOnward();
    void chooseByKey(QKeyEvent *key, Keyed kind);
    void searchOnWithSpace(QKeyEvent *key);

    QPointer<QWidget> list_;
    QComboBox *combo_ = nullptr;
    QAbstractItemView *view_ = nullptr;
    std::function<void()> choose_;
    bool forwarding_ = false;
    // Where the last choice by key sent the focus, which the list kept.
    QPointer<QWidget> onward_;
};

// Gives the list that key handling; the object returned lives as long as the list.
KeyedChoice *ChooseOnKeys(QComboBox *list);
KeyedChoice *ChooseOnKeys(QAbstractItemView *list, std::function<void()> choose = {});

} // namespace frame
