// The print choice of the neck-label window: the choice "0" at each opening, what each
// button leaves, and the page-count boxes that keep a number up to 10 and give its pages.

#include "exit_driver.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/labels/neck_label_state.h"
#include "windows/labels/label_print_choice_window.h"
#include "windows/table/window_table.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace exittest;

// Each test opens the print choice through inChoice, works in it while it is shown, and closes it
// with one of its buttons or leaves that to inChoice. What the window leaves behind is in the
// globals PrintChoice, BlankCollarPages and BlankLabelPages, which the tests read once it is
// closed.
class TestNeckLabelChoice : public QObject
{
    Q_OBJECT

    // Selects the box's text and types over it, as a user changes a page count.
    static void typePages(labels::Fmirl51 &w, QLineEdit *box, const QString &text)
    {
        // The click puts the focus in the box. With all its text selected, the first key replaces
        // the old number instead of adding to it.
        click(&w, box);
        box->selectAll();
        // Sent key by key, so the box corrects its text after each one: "15" is first "1", then
        // "15", which becomes "10". An empty text sends no key and leaves the box as it was.
        QTest::keyClicks(box, text);
    }

    // Opens the choice window as the neck-label window does and lets `act` work in it.
    static void inChoice(const std::function<void(labels::Fmirl51 &)> &act)
    {
        // Has to be set before the window is opened, since the action runs while it is shown. The
        // action is copied into the handler.
        mirltest::whenShown(QStringLiteral("Fmirl51"), [act](QWidget *w) {
            auto *window = static_cast<labels::Fmirl51 *>(w);
            act(*window);
            // Closes the window when the action has not done so with a button. It is reached after
            // a failed QCOMPARE too, because that returns from the action alone.
            if (window->isVisible()) window->reject();
        });
        // A failure here ends only this helper; the caller goes on to its own checks.
        QVERIFY(mainwin::showWindow(QStringLiteral("Fmirl51")));
    }

private Q_SLOTS:
    void init()
    {
        freshCellar();
        mirltest::installModalWatcher();
    }

    void eachOpeningStartsOnNothing()
    {
        // Any value but "0" will do: the "0" found at the end must then come from the window and
        // not from an earlier test.
        labels::PrintChoice = QStringLiteral("1");
        inChoice([](labels::Fmirl51 &w) {
            // The action presses no button, so inChoice rejects the window and the choice stays as
            // the opening set it.
            QCOMPARE(w.txtNbPVNL->text(), QStringLiteral("1"));
            QCOMPARE(w.txtNbPVWL->text(), QStringLiteral("1"));
            QCOMPARE(w.lblPCol->text(), QStringLiteral("Page"));
        });
        QCOMPARE(labels::PrintChoice, QStringLiteral("0"));
    }

    // Both boxes are filled in every case, with 4 and 7, but only the button for a blank print
    // passes on its own number. The other count is 1, and both are 1 after the remaining buttons.
    void buttonsLeaveTheirChoice_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<qint32>("collarPages");
        QTest::addColumn<qint32>("labelPages");
        QTest::newRow("neck labels") << "btnImpNL"
                                     << "1" << 1 << 1;
        QTest::newRow("label sheets") << "btnImpPE"
                                      << "2" << 1 << 1;
        QTest::newRow("blank collars") << "btnImpPVNL"
                                       << "3" << 4 << 1;
        QTest::newRow("blank labels") << "btnImpPVWL"
                                      << "4" << 1 << 7;
        // Abandoning leaves the same "0" as an opening with no button pressed.
        QTest::newRow("abandon") << "btnAbandonner"
                                 << "0" << 1 << 1;
    }
    void buttonsLeaveTheirChoice()
    {
        QFETCH(QString, button);
        QFETCH(QString, choice);
        QFETCH(qint32, collarPages);
        QFETCH(qint32, labelPages);
        inChoice([button](labels::Fmirl51 &w) {
            typePages(w, w.txtNbPVNL, QStringLiteral("4"));
            typePages(w, w.txtNbPVWL, QStringLiteral("7"));
            QCOMPARE(w.lblPEti->text(), QStringLiteral("Pages"));
            mirltest::clickButton(&w, button);
            // The button closes the window by itself, so inChoice has nothing left to reject.
            QVERIFY(!w.isVisible());
        });
        // Read after the window has closed, as its caller would.
        QCOMPARE(labels::PrintChoice, choice);
        QCOMPARE(labels::BlankCollarPages, collarPages);
        QCOMPARE(labels::BlankLabelPages, labelPages);
    }

    // What the user types into a page-count box, key by key: a text that is no number or
    // starts with 0 becomes "1", a number above 10 becomes "10", anything else stays; the
    // page count is its leading number rounded halves to even.
    void pageCountsFollowTheTypedNumber_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("label");
        QTest::addColumn<qint32>("pages");
        QTest::newRow("a page count") << "7"
                                      << "7"
                                      << "Pages" << 7;
        QTest::newRow("ten") << "10"
                             << "10"
                             << "Pages" << 10;
        QTest::newRow("above ten") << "15"
                                   << "10"
                                   << "Pages" << 10;
        QTest::newRow("zero") << "0"
                              << "1"
                              << "Page" << 1;
        // No key is sent, so the "1" is the one the box gave itself when Delete emptied it.
        QTest::newRow("emptied") << ""
                                 << "1"
                                 << "Page" << 1;
        QTest::newRow("letters") << "abc"
                                 << "1"
                                 << "Page" << 1;
        // Unlike "3abc" below, this does not keep its letters: the box ends on "1" alone.
        QTest::newRow("one then letters") << "1abc"
                                          << "1"
                                          << "Page" << 1;
        QTest::newRow("a number then letters") << "3abc"
                                               << "3abc"
                                               << "Pages" << 3;
        // With the next row this pins the rounding of halves to even: 2.5 gives 2 and 3.5 gives 4,
        // where rounding up would give 3 and 4. The text itself keeps its fraction.
        QTest::newRow("two and a half") << "2.5"
                                        << "2.5"
                                        << "Pages" << 2;
        QTest::newRow("three and a half") << "3.5"
                                          << "3.5"
                                          << "Pages" << 4;
        // The minus alone is no number: it becomes "1", and the 3 typed after it "13".
        QTest::newRow("a minus typed first") << "-3"
                                             << "10"
                                             << "Pages" << 10;
    }
    void pageCountsFollowTheTypedNumber()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(QString, label);
        QFETCH(qint32, pages);
        // Captured by reference, which holds because the action runs before inChoice returns,
        // while the fetched values still exist.
        inChoice([&](labels::Fmirl51 &w) {
            // Emptied with a key first, so that each row starts from the box's own answer to an
            // empty text.
            click(&w, w.txtNbPVNL);
            w.txtNbPVNL->selectAll();
            QTest::keyClick(w.txtNbPVNL, Qt::Key_Delete);
            // The emptied box holds "1" again, which the typing replaces.
            typePages(w, w.txtNbPVNL, typed);
            QCOMPARE(w.txtNbPVNL->text(), kept);
            QCOMPARE(w.lblPCol->text(), label);
            mirltest::clickButton(&w, QStringLiteral("btnImpPVNL"));
        });
        QCOMPARE(labels::BlankCollarPages, pages);
    }

    // A minus put before a number stays, and names one page.
    void aNegativeNumberStays()
    {
        inChoice([](labels::Fmirl51 &w) {
            // The 3 is there before the minus, so the box never holds a lone minus, which it would
            // turn into "1". Typed from the left, "-3" ends as "10" in the test above.
            typePages(w, w.txtNbPVNL, QStringLiteral("3"));
            QTest::keyClick(w.txtNbPVNL, Qt::Key_Home);
            QTest::keyClick(w.txtNbPVNL, Qt::Key_Minus);
            QCOMPARE(w.txtNbPVNL->text(), QStringLiteral("-3"));
            QCOMPARE(w.lblPCol->text(), QStringLiteral("Page"));
            mirltest::clickButton(&w, QStringLiteral("btnImpPVNL"));
        });
        // The negative count is passed on unchanged: the box holds numbers down to 10 but does not
        // raise them to 1.
        QCOMPARE(labels::BlankCollarPages, -3);
    }

    // The buttons add or take one whole step and stop at the ends: 10 stays 10 and 1 stays 1. A
    // fraction is kept, 2.5 going to 3.5 or 1.5, not to a whole number.
    void minusAndPlusStayWithinOneToTen_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("after");
        QTest::newRow("plus") << "3"
                              << "btnPVWLP"
                              << "4";
        QTest::newRow("plus at ten") << "10"
                                     << "btnPVWLP"
                                     << "10";
        QTest::newRow("minus") << "3"
                               << "btnPVWLM"
                               << "2";
        QTest::newRow("minus at one") << "1"
                                      << "btnPVWLM"
                                      << "1";
        QTest::newRow("plus on a fraction") << "2.5"
                                            << "btnPVWLP"
                                            << "3.5";
        QTest::newRow("minus on a fraction") << "2.5"
                                             << "btnPVWLM"
                                             << "1.5";
    }
    void minusAndPlusStayWithinOneToTen()
    {
        QFETCH(QString, start);
        QFETCH(QString, button);
        QFETCH(QString, after);
        inChoice([&](labels::Fmirl51 &w) {
            typePages(w, w.txtNbPVWL, start);
            mirltest::clickButton(&w, button);
            // Compared while the window is open, as these two buttons do not close it; inChoice
            // rejects it afterwards.
            QCOMPARE(w.txtNbPVWL->text(), after);
        });
    }
};

// The class has Q_OBJECT in a .cpp file, so the .moc file has to be included here after it.
MIRL_TEST_CLASS(TestNeckLabelChoice)
#include "neck_label_choice_test.moc"
