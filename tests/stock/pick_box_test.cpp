// The pick lists of the entry and exit windows, and the order in which the handlers of a
// window's controls run.

#include "support/entry_driver.h"
#include "support/test_main.h"

#include "data/core/error.h"
#include "data/core/globals.h"
#include "windows/stock/control_events.h"
#include "windows/stock/pick_box.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QKeySequence>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using stock::ControlEvents;
using stock::PickBox;

namespace {

// Checks how a pick list orders, inserts, shows and announces its items, and in what order
// ControlEvents runs the focus handlers of a window. The list tests fill a PickBox with addLabel,
// drive it from code or by key presses, and compare its text, its index and the times its chosen
// signal ran. Tests that need the keyboard focus put the controls in a dialog and wait until it is
// active, because no widget has the application's focus before that. The focus test writes each
// handler's run to a log that is emptied between steps.
QStringList itemsOf(const PickBox &b)
{
    QStringList out;
    for (int i = 0; i < b.count(); ++i)
        out.append(b.itemText(i));
    return out;
}

} // namespace

// The two flags given to a PickBox set its kind: the first lets the user type free text, and false
// makes the list pick-only; the second keeps the items sorted as they are added.
class TestPickBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { core::LangName = QStringLiteral("French"); }

    void aSortedListIgnoresCase()
    {
        PickBox b(QStringLiteral("cmbPays"), true, true);
        for (const char *label : {"cerise", "Abricot", "banane", "Éclair", "abricot vert"})
            b.addLabel(QString::fromUtf8(label));
        // The labels were added out of order, so their places come from the list. Abricot stands
        // before abricot vert, which begins with the same letters and goes on.
        QCOMPARE(itemsOf(b),
                 (QStringList{QStringLiteral("Abricot"), QStringLiteral("abricot vert"),
                              QStringLiteral("banane"), QStringLiteral("cerise"), QStringLiteral("Éclair")}));
        // Filling an empty list selects nothing.
        QVERIFY(!b.hasSelection());
    }

    void aLongChoiceShowsItsStart()
    {
        PickBox b(QStringLiteral("cmbRng"), true, false);
        // Narrower than the label, so the edit has to scroll, and the cursor position decides
        // which end of the text is seen.
        b.resize(60, b.sizeHint().height());
        b.addLabel(QStringLiteral("Armoire du salon, à gauche"));
        b.setListIndex(0);
        QCOMPARE(b.lineEdit()->cursorPosition(), 0);
        // Disabled once its choice is made, the list shows the start of its text.
        b.lineEdit()->end(false);
        b.setEnabled(false);
        // The return to the start may wait for the event loop, so this check retries, while the
        // one after the choice expects it at once.
        QTRY_COMPARE(b.lineEdit()->cursorPosition(), 0);
    }

    // The column at is the index the new label must get, counted from 0. An index equal to the
    // number of items means the end of the list.
    void insertionsByPosition_data()
    {
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<bool>("latestFirst");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("at");
        const QStringList names = {QStringLiteral("Margaux"), QStringLiteral("Pauillac")};
        QTest::newRow("capital before") << names << false << "Graves" << 0;
        QTest::newRow("capital between") << names << false << "Moulis" << 1;
        // Capitals come before small letters here: l (108) is above P (80), so listrac goes last.
        // Ignoring case it would go first, before Margaux.
        QTest::newRow("small letter after the capitals") << names << false << "listrac" << 2;
        const QStringList years = {QStringLiteral("2023"), QStringLiteral("2020"), QStringLiteral("2019")};
        // From the latest down, 2021 comes after 2023 and before 2020, so it takes index 1.
        QTest::newRow("vintage between") << years << true << "2021" << 1;
        QTest::newRow("latest vintage") << years << true << "2024" << 0;
        QTest::newRow("oldest vintage") << years << true << "1999" << 3;
    }
    void insertionsByPosition()
    {
        QFETCH(QStringList, items);
        QFETCH(bool, latestFirst);
        QFETCH(QString, label);
        QFETCH(int, at);
        // Not sorted, so the list keeps the items in the order given and the insert call alone
        // decides the place.
        PickBox b(QStringLiteral("list"), true, false);
        for (const QString &i : items)
            b.addLabel(i);
        QCOMPARE(latestFirst ? b.insertLatestFirst(label) : b.insertOrdered(label), at);
        QCOMPARE(b.itemText(at), label);
    }

    // In a pick-only list each letter of a name, its space included, and each arrow choose the
    // item they reach at once; the focus stays in the list, though the choice handler sends
    // it on, and Enter or Tab then sends it where the handler did, choosing nothing more.
    void keysInAPickOnlyListChooseAtOnce_data()
    {
        QTest::addColumn<QStringList>("keys"); // text typed, or a key named between < >
        QTest::addColumn<int>("leave");
        QTest::addColumn<QStringList>("chosenItems");
        // L reaches Les Aubiers, the next letters and the space still match it and choose nothing
        // new, and C moves on to Les Carmes: five keys, two choices.
        QTest::newRow("a name, Enter")
            << QStringList{"Les C"} << int(Qt::Key_Return) << QStringList{"Les Aubiers", "Les Carmes"};
        // The b and the o both match Bordeaux, chosen once; the u leaves only Bourgogne.
        QTest::newRow("a name, Tab") << QStringList{"bou"} << int(Qt::Key_Tab)
                                     << QStringList{"Bordeaux", "Bourgogne"};
        QTest::newRow("Home and the arrows, Tab")
            << QStringList{"<Home>", "<Down>", "<Down>", "<Up>"} << int(Qt::Key_Tab)
            << QStringList{"Bordeaux", "Bourgogne", "Les Aubiers", "Bourgogne"};
        // The second End lands on the item already chosen, so the handler does not run again.
        QTest::newRow("End, Enter") << QStringList{"<End>", "<End>"} << int(Qt::Key_Enter)
                                    << QStringList{"Les Carmes"};
    }
    void keysInAPickOnlyListChooseAtOnce()
    {
        QFETCH(QStringList, keys);
        QFETCH(int, leave);
        QFETCH(QStringList, chosenItems);
        QDialog window;
        auto *b = new PickBox(QStringLiteral("cmbTer"), false, false, &window);
        // This field stands between the list and next, where an ordinary Tab would stop. Ending on
        // next shows that the handler's destination wins over the tab order.
        auto *other = new QLineEdit(&window);
        auto *next = new QLineEdit(&window);
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(b);
        layout->addWidget(other);
        layout->addWidget(next);
        for (const char *label : {"Bordeaux", "Bourgogne", "Les Aubiers", "Les Carmes"})
            b->addLabel(QLatin1String(label));
        QStringList chosen;
        // The handler asks for the focus to move at each choice. The list must hold that move back
        // until Enter or Tab, or the second letter of a name would go to another field.
        connect(b, &PickBox::chosen, b, [&] {
            chosen << b->text();
            next->setFocus();
        });
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        b->setFocus();
        for (const QString &k : keys) {
            // The brackets are cut off and the rest read as a key name: "<Down>" gives Down.
            if (k.startsWith(u'<'))
                QTest::keyClick(b, QKeySequence(k.mid(1, k.size() - 2))[0].key());
            else
                entrytest::keys(b, k);
            QCOMPARE(QApplication::focusWidget(), b);
        }
        QVERIFY(!b->view()->isVisible());
        QCOMPARE(chosen, chosenItems);
        QTest::keyClick(b, Qt::Key(leave));
        QCOMPARE(QApplication::focusWidget(), next);
        // Lets pending events run, so that a second choice arriving late would still be caught by
        // the next check.
        QTest::qWait(10);
        QCOMPARE(chosen, chosenItems);
        QCOMPARE(b->text(), chosenItems.constLast());
    }

    void theChoiceHandlerRunsOnAChoice()
    {
        QDialog window;
        auto *b = new PickBox(QStringLiteral("cmbTer"), true, true, &window);
        (new QVBoxLayout(&window))->addWidget(b);
        for (const char *label : {"Bordeaux", "Bourgogne"})
            b->addLabel(QLatin1String(label));
        QSignalSpy chosen(b, &PickBox::chosen);
        b->setListIndex(1);
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(b->text(), QStringLiteral("Bourgogne"));
        // Changes the text from code while the choice stays at index 1, to show that choosing it
        // again restores the text.
        b->lineEdit()->setText(QStringLiteral("Bour"));
        b->setListIndex(1); // already chosen: nothing runs, the item's text shows again
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(b->text(), QStringLiteral("Bourgogne"));
        b->setListIndex(-1); // a cleared choice runs nothing and empties the text
        QCOMPARE(chosen.count(), 1);
        QVERIFY(b->text().isEmpty());
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        b->setListIndex(0);
        b->setFocus();
        // Typing leaves the list without a choice; the text stands alone.
        entrytest::keys(b->lineEdit(), QStringLiteral("x"));
        QVERIFY(!b->hasSelection());
        QCOMPARE(b->text(), QStringLiteral("Bordeauxx"));
        // The user choosing the item shown runs the handler again.
        QTest::keyClick(b, Qt::Key_Down);
        QCOMPARE(b->listIndex(), 0);
        // The three runs are index 1, index 0, and this Down key. Choosing the same index again,
        // clearing it and typing added none.
        QCOMPARE(chosen.count(), 3);
        b->clear();
        QVERIFY(b->text().isEmpty());
    }
};
MIRL_TEST_CLASS(TestPickBox)

class TestControlEvents : public QObject
{
    Q_OBJECT

    QStringList log_;

private Q_SLOTS:
    // Handlers asked for while run is at work wait until its action has returned, and by then only
    // the real change counts: the focus left a and ended on c.
    void handlersRunAfterTheHandlerThatMovedTheFocus()
    {
        QDialog window;
        auto *layout = new QVBoxLayout(&window);
        QLineEdit *a = new QLineEdit, *b = new QLineEdit, *c = new QLineEdit;
        for (QLineEdit *e : {a, b, c})
            layout->addWidget(e);
        a->setObjectName(QStringLiteral("a"));
        b->setObjectName(QStringLiteral("b"));
        c->setObjectName(QStringLiteral("c"));
        ControlEvents events(&window);
        for (QLineEdit *e : {a, b, c}) {
            // The control is captured by value, as the loop variable is gone when the handlers
            // run.
            events.onFocus(
                e, [this, e] { log_ << e->objectName() + QStringLiteral(" in"); },
                [this, e] { log_ << e->objectName() + QStringLiteral(" out"); });
        }
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        a->setFocus();
        // The first focus is logged before the steps below, then cleared, so that "a in" cannot be
        // taken for part of them.
        QTRY_COMPARE(log_, QStringList{QStringLiteral("a in")});
        log_.clear();
        events.run([&] {
            events.focusTo(b);
            log_ << QStringLiteral("handler");
            events.focusTo(c);
        });
        // b lost the focus again before its turn: it runs neither handler.
        QCOMPARE(log_,
                 (QStringList{QStringLiteral("handler"), QStringLiteral("a out"), QStringLiteral("c in")}));
        QCOMPARE(QApplication::focusWidget(), c);
        log_.clear();
        // A key pressed by the user, outside run, gives the same order: the control left runs its
        // handler before the one entered.
        QTest::keyClick(c, Qt::Key_Backtab);
        QCOMPARE(log_, (QStringList{QStringLiteral("c out"), QStringLiteral("b in")}));
        // A disabled control cannot take the focus. focusTo must raise this particular error and
        // not return quietly; another error number leaves refused false.
        b->setEnabled(false);
        bool refused = false;
        try {
            events.focusTo(b);
        } catch (const core::Error &e) {
            refused = e.number() == core::errnum::InvalidProcedureCall;
        }
        QVERIFY(refused);
    }
};
MIRL_TEST_CLASS(TestControlEvents)

#include "pick_box_test.moc"
