#pragma once
// What a user does in the user windows: typing, clicking, choosing in lists and tabs.

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace mirltest {

inline void type(QLineEdit *box, const QString &text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

inline void click(QWidget *w)
{
    // An option button answers on its circle and caption, not on the whole width.
    const bool option = qobject_cast<QRadioButton *>(w) != nullptr;
    QTest::mouseClick(w, Qt::LeftButton, {}, option ? QPoint(8, w->height() / 2) : w->rect().center());
}

// Chooses an entry of a drop-down list by typing its first letters, as a user can.
inline void choose(QComboBox *combo, const QString &entry)
{
    combo->setFocus();
    QTest::qWait(QApplication::keyboardInputInterval() + 10); // a new search, not the end of the last one
    QTest::keyClicks(combo, entry);
}

inline void clickEntry(QListWidget *list, const QString &entry)
{
    const QList<QListWidgetItem *> found = list->findItems(entry, Qt::MatchExactly);
    QVERIFY2(!found.isEmpty(), qPrintable(entry));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.first()).center());
}

inline void showTab(QTabWidget *tabs, int index)
{
    QTabBar *bar = tabs->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
}

inline QStringList entries(const QListWidget *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out.append(list->item(i)->text());
    return out;
}

inline QStringList entries(const QComboBox *combo)
{
    QStringList out;
    for (int i = 0; i < combo->count(); ++i)
        out.append(combo->itemText(i));
    return out;
}

} // namespace mirltest
