// The movement deletion window: an entry or exit chosen through the cascade is deleted with
// its stock line corrected in one transaction, and nothing else changes.

#include "exit_driver.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/core/globals.h"
#include "data/core/texts.h"
#include "data/db/connection.h"
#include "windows/stock/history_delete_window.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>

using namespace exittest;

// Drives the movement deletion window through its lists and buttons, then reads the tables back to
// see what a deletion did. A test first writes its movements, then opens the window, picks a wine
// with chooseWine and, where needed, a movement with chooseMovement, and clicks btnValider. The
// checks cover the stock line, its rack cells, the movement's own row and the other lines. The
// later tests cover refusals: an entry too large for its line, a line that has gone, a read-only
// user and a delete that fails. Globals such as db::UserRights are shared between tests, so a test
// that changes one must restore it.
class TestMovementDeletion : public QObject
{
    Q_OBJECT

    static QString text(const char *key) { return core::ResString(QLatin1String(key)); }
    // Gives an invalid QVariant once the line is gone, which the tests tell apart from a line left
    // with 0 bottles.
    static QVariant quantity(qint32 line)
    {
        return cell(QStringLiteral("SELECT \"QtéCnt\" FROM Solde WHERE Sol_Id = ?"), {line});
    }
    // Narrows the lists down to the movements of one vintage, as a user picks them.
    static void chooseWine(stock::Fmirl31 &w, const QString &appellation, const QString &vintage)
    {
        pick(&w, w.cmbPays, QStringLiteral("France"));
        pick(&w, w.cmbApp, appellation);
        // A list may already stand on its one possible entry, so the vintage is picked only when
        // another one is shown.
        if (w.cmbMil->currentText() != vintage) pick(&w, w.cmbMil, vintage);
    }
    static void chooseMovement(stock::Fmirl31 &w, int at)
    {
        if (w.cmbMvt->currentIndex() != at) pick(&w, w.cmbMvt, w.cmbMvt->itemText(at));
    }

private Q_SLOTS:
    // Qt Test runs this before each test function and again before each data row, so no row sees
    // the deletions of the one before.
    void init()
    {
        freshCellar();
        core::MainReinit = false;
    }

    void deletingCorrectsTheStockLine_data()
    {
        QTest::addColumn<qint32>("line");
        QTest::addColumn<bool>("exit");
        QTest::addColumn<qint32>("bottles");
        QTest::addColumn<QVariant>("left"); // the line's bottles afterwards; none: the line is gone
        QTest::addColumn<int>("cells");     // the line's rack cells afterwards
        // Deleting an entry takes its bottles out of the line: 5 - 2 = 3. The rack cells stay at
        // 2.
        QTest::newRow("an entry of 2 from a line of 5")
            << cellar::kPalmer2015 << false << 2 << QVariant(3) << 2;
        // 5 - 5 = 0, and a line emptied this way is removed rather than kept at 0, together with
        // its cells.
        QTest::newRow("the last entry empties the line and its cells")
            << cellar::kPalmer2015 << false << 5 << QVariant() << 0;
        // Deleting an exit gives bottles back: 0 + 3 = 3. The line gains no rack cell for them.
        QTest::newRow("an exit of 3 from a line of 0")
            << cellar::kLatour2015 << true << 3 << QVariant(3) << 0;
        QTest::newRow("an exit of 2 from a line of 5")
            << cellar::kPalmer2015 << true << 2 << QVariant(7) << 2;
    }
    void deletingCorrectsTheStockLine()
    {
        QFETCH(qint32, line);
        QFETCH(bool, exit);
        QFETCH(qint32, bottles);
        QFETCH(QVariant, left);
        QFETCH(int, cells);
        const cellar::Movement m{line, bottles, QStringLiteral("20240110"), 50.0, 55.0};
        // Adding the movement does not touch the bottles of the stock line, so the line still
        // holds its starting number when the window deletes the movement.
        const qint32 id = exit ? cellar::addExit(m) : cellar::addEntry(m);
        if (exit) addRow(QStringLiteral("CmtSor"), {{"Sor_Id", id}, {"CSrtxt", QStringLiteral("offert")}});
        reopenTables();
        // Counted before the deletion, so that the same count afterwards shows whether another
        // line was removed or added.
        const int otherLines = count(QStringLiteral("Solde"), QStringLiteral("Sol_Id <> ?"), {line});

        stock::Fmirl31 w;
        showWindow(&w);
        QCOMPARE(core::FormCode, QStringLiteral("31"));
        const bool palmer = line == cellar::kPalmer2015;
        chooseWine(w, palmer ? QStringLiteral("Margaux") : QStringLiteral("Pauillac"),
                   QStringLiteral("2015"));
        // The new movement is the only one of this wine, so index 0 below is sure to be the row
        // whose id is checked.
        QCOMPARE(w.cmbMvt->count(), 1);
        chooseMovement(w, 0);
        QVERIFY(w.btnValider->isEnabled());
        click(&w, w.btnValider);

        QCOMPARE(quantity(line), left.isValid() ? left : QVariant());
        QCOMPARE(count(QStringLiteral("RDt"), QStringLiteral("Sol_Id = ?"), {line}), cells);
        QCOMPARE(count(exit ? QStringLiteral("Sortie") : QStringLiteral("Entree"),
                       exit ? QStringLiteral("MvS_Id = ?") : QStringLiteral("MvE_Id = ?"), {id}),
                 0);
        // The comment row added for an exit must go with it, or it would be left pointing at a
        // deleted movement.
        QCOMPARE(count(QStringLiteral("CmtSor"), QStringLiteral("Sor_Id = ?"), {id}), 0);
        QCOMPARE(count(QStringLiteral("Solde"), QStringLiteral("Sol_Id <> ?"), {line}), otherLines);
        // The neighbouring vintage of the same wine keeps its 4 bottles, so the correction went to
        // the right line and not merely to the right wine.
        QCOMPARE(quantity(cellar::kPalmer2018), QVariant(4));
        QCOMPARE(db::DataDirty, QStringLiteral("1"));
        // Deleting an entry raises this flag and deleting an exit leaves it false, as init() set
        // it.
        QCOMPARE(core::MainReinit, !exit);
        // The window starts again from the countries.
        QCOMPARE(w.cmbPays->currentIndex(), -1);
        QCOMPARE(w.cmbTer->count(), 0);
        QVERIFY(!w.btnValider->isEnabled());
    }

    // An entry of more bottles than its line holds cannot be chosen until deleted exits
    // have given the bottles back.
    void anEntryLargerThanTheStockWaitsForItsExits()
    {
        // The line holds 5 bottles, so taking back an entry of 6 would leave -1. The exit of 1
        // deleted further down brings the line to 6, which is just enough.
        const qint32 entry = addPalmerEntry(6, QStringLiteral("20240110"), 50.0);
        addPalmerExit(1, QStringLiteral("20240201"), cellar::kDrunk, 50.0, 0.0);
        stock::Fmirl31 w;
        showWindow(&w);
        chooseWine(w, QStringLiteral("Margaux"), QStringLiteral("2015"));
        QCOMPARE(w.cmbMvt->count(), 2);
        // The last letter tells the kind of movement, E for an entry and S for an exit. The
        // indexes used below rely on this order.
        QVERIFY(w.cmbMvt->itemText(0).endsWith(u'E') && w.cmbMvt->itemText(1).endsWith(u'S'));
        chooseMovement(w, 1);
        QVERIFY(w.btnValider->isEnabled());
        mirltest::clearShownWindows();
        chooseMovement(w, 0);
        backTo(&w);
        QCOMPARE(mirltest::shownMessages(), QStringList{text("Fmirl310538mes")});
        QCOMPARE(w.cmbMvt->currentIndex(), -1);
        // The refused entry is no movement to delete.
        click(&w, w.btnValider);
        backTo(&w);
        // The earlier refusal is still in the list of messages, hence last().
        QCOMPARE(mirltest::shownMessages().last(), text("Fmirl310540mes"));
        QCOMPARE(count(QStringLiteral("Entree"), QStringLiteral("MvE_Id = ?"), {entry}), 1);
        QCOMPARE(quantity(cellar::kPalmer2015), QVariant(5));

        chooseMovement(w, 1);
        click(&w, w.btnValider);
        QCOMPARE(quantity(cellar::kPalmer2015), QVariant(6));
        // A deletion sends the window back to the countries, so the wine must be chosen again.
        // Only the entry is left now, at index 0.
        chooseWine(w, QStringLiteral("Margaux"), QStringLiteral("2015"));
        chooseMovement(w, 0);
        click(&w, w.btnValider);
        // 6 - 6 = 0, so the line itself is gone.
        QCOMPARE(quantity(cellar::kPalmer2015), QVariant());
        QCOMPARE(count(QStringLiteral("Entree"), QStringLiteral("MvE_Id = ?"), {entry}), 0);
    }

    // The stock line went while the window was open (another copy of the program purged
    // it): the exit is not deleted and no other line takes its bottles.
    void aMovementWithoutStockLineIsRefused()
    {
        const qint32 exit = cellar::addExit({cellar::kLatour2015, 3, QStringLiteral("20240110")});
        reopenTables();
        stock::Fmirl31 w;
        showWindow(&w);
        chooseWine(w, QStringLiteral("Pauillac"), QStringLiteral("2015"));
        QVERIFY(w.btnValider->isEnabled());
        // The line must go after the movement is chosen and before the click, so that the window
        // works from a choice that is out of date.
        db::exec(QStringLiteral("DELETE FROM Solde WHERE Sol_Id = ?"), {cellar::kLatour2015});
        const int lines = count(QStringLiteral("Solde"));
        // The number of lines alone would not show the 3 bottles being added to another line; the
        // sum over all lines does.
        const QVariant total = cell(QStringLiteral("SELECT SUM(\"QtéCnt\") FROM Solde"));
        mirltest::clearShownWindows();
        click(&w, w.btnValider);
        backTo(&w);
        QCOMPARE(mirltest::shownMessages(), QStringList{text("Fmirl310542mes")});
        QCOMPARE(count(QStringLiteral("Sortie"), QStringLiteral("MvS_Id = ?"), {exit}), 1);
        QCOMPARE(count(QStringLiteral("Solde")), lines);
        QCOMPARE(cell(QStringLiteral("SELECT SUM(\"QtéCnt\") FROM Solde")), total);
    }

    // A refused write (read-only user) or a failing deletion leaves both tables as they were.
    void aFailedDeletionChangesNothing_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QString>("shown"); // the window that tells it
        QTest::newRow("a read-only user") << true << QStringLiteral("FMsg");
        QTest::newRow("the movement cannot be deleted") << false << QStringLiteral("Fmirl20");
    }
    void aFailedDeletionChangesNothing()
    {
        QFETCH(bool, readOnly);
        QFETCH(QString, shown);
        const qint32 entry = addPalmerEntry(2, QStringLiteral("20240110"), 50.0);
        // The trigger makes the DELETE on Entree fail inside the database. Being TEMP, it belongs
        // to this connection and is not stored in the database file.
        if (!readOnly)
            db::exec(QStringLiteral("CREATE TEMP TRIGGER keep BEFORE DELETE ON Entree "
                                    "BEGIN SELECT RAISE(ABORT, 'kept'); END"));
        stock::Fmirl31 w;
        showWindow(&w);
        chooseWine(w, QStringLiteral("Margaux"), QStringLiteral("2015"));
        mirltest::clearShownWindows();
        // The rights drop only once the window is open and the movement chosen, so it is the
        // deletion that meets them.
        if (readOnly) db::UserRights = QStringLiteral("LEC");
        click(&w, w.btnValider);
        backTo(&w);
        // Restored before the checks, because a failing QCOMPARE returns at once and would leave
        // the next tests read-only.
        db::UserRights = QStringLiteral("ALL");
        QCOMPARE(mirltest::shownWindows().first().name, shown);
        if (readOnly) QCOMPARE(mirltest::shownMessages(), QStringList{text("Fmirl21102mes")});
        // Still 5: had the correction been kept without the deletion, the line would hold 3.
        QCOMPARE(quantity(cellar::kPalmer2015), QVariant(5));
        QCOMPARE(count(QStringLiteral("Entree"), QStringLiteral("MvE_Id = ?"), {entry}), 1);
        // The window keeps its choice.
        QCOMPARE(w.cmbMil->currentText(), QStringLiteral("2015"));
    }
};
MIRL_TEST_CLASS(TestMovementDeletion)

#include "history_delete_test.moc"
