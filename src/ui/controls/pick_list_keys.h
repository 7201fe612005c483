#pragma once
// The keys of a pick-only list (a drop-down list the user cannot type into, or a list of
// lines): letters and arrows move to an item without choosing it, and the item reached is
// chosen when the user presses Enter or leaves the list (Tab, or the focus going elsewhere).
// The letters of a name thus all go to the list they are typed in, though the window's
// choice handler moves the focus on, and the arrows pass the items on the way without
// running it:
//   frame::ChooseOnLeaving(cmbPays);
//   frame::ChooseOnLeaving(lstTypEnr, [this] { lstTypEnr_Click(); });
// A drop-down list's choice is its own signals, sent when it is made: currentIndexChanged
// (when the item differs from the one chosen before the keys) and activated; a list of
// lines runs the handler given, its signals held back while the keys move its line. A click
// of the mouse chooses at once, as before.

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>

#include <functional>

class QAbstractItemView;
class QComboBox;
class QWidget;

namespace frame {

class KeyedChoice : public QObject
{
    Q_OBJECT
public:
    explicit KeyedChoice(QComboBox *list);
    KeyedChoice(QAbstractItemView *list, std::function<void()> choose);

    // An item reached by the keys waits to be chosen.
    bool pending() const { return keyed_; }
    // The item reached by the keys is not chosen: the program has chosen for itself.
    void forget() { keyed_ = false; }
    // Chooses the item the keys reached, once.
    void choose();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int current() const;
    bool moveByKey(QEvent *event);

    QPointer<QWidget> list_;
    QComboBox *combo_ = nullptr;
    QAbstractItemView *view_ = nullptr;
    std::function<void()> choose_;
    bool keyed_ = false;
    bool forwarding_ = false;
    // The item chosen before the keys moved.
    int before_ = -1;
    // When a letter of a name was last typed.
    QElapsedTimer searched_;
};

// Gives the list that key handling; the object returned lives as long as the list.
KeyedChoice *ChooseOnLeaving(QComboBox *list);
KeyedChoice *ChooseOnLeaving(QAbstractItemView *list, std::function<void()> choose);

} // namespace frame
