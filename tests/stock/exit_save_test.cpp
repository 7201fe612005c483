// The save of an exit without its window: the rows it writes in one transaction, the
// prices of the owner's currency, and the cells it refuses to free.

#include "exit_driver.h"
#include "support/test_main.h"

#include "data/core/errors.h"
#include "data/db/connection.h"
#include "data/db/stamp.h"
#include "data/stock/exit_save.h"

#include <QTest>

using namespace exittest;

namespace {

// Two bottles of stock line 1, on 14 March 2024, drunk, comment "x".
stock::ExitDraft palmerExit()
{
    stock::ExitDraft d;
    d.Cli_Id = d.Pay_Id = d.Ter_Id = d.Cat_Id = d.App_Id = d.Cru_Id = d.Mil_Id = d.Cnt_Id = 1;
    d.TSr_Id = 1;
    d.quantity = 2;
    // The draft carries the date as a day number; the text forms in Dat1 and Dat2 are made by the
    // save.
    d.date = db::toDayNumber(QDate(2024, 3, 14));
    d.PrixUn = 50;
    d.PrixUV = 60;
    d.comment = QStringLiteral("x");
    // These four values describe the drinking window and belong to the stock line, not to the
    // exit; theDrinkingWindowGoesToTheStockLine shows the columns they end in.
    d.Apres = 202503;
    d.Avant = 203012;
    d.keepingYear = 2035;
    d.peak = 2025.203;
    // Without this flag the list of cells given to SaveExit is ignored.
    d.freeCells = true;
    return d;
}

// Builds the cell list from short texts, "rack|place" or just a place in the rack "Cave". For
// "Cellier|A, 1" the bar splits rack and place. For "A, 1" no bar is found, bar is -1, and mid(0)
// returns the whole text as the place. The order is kept, because conflicts are reported by
// position.
QList<stock::ExitCell> cellsOf(const QStringList &places)
{
    QList<stock::ExitCell> out;
    for (const QString &p : places) {
        const qsizetype bar = p.indexOf(u'|');
        out.append({bar < 0 ? QStringLiteral("Cave") : p.left(bar), p.mid(bar + 1)});
    }
    return out;
}

QVariant line(const char *column)
{
    return cell(QStringLiteral("SELECT \"%1\" FROM Solde WHERE Sol_Id = 1").arg(QString::fromUtf8(column)));
}

// Reads the newest exit: the highest MvS_Id comes first and cell returns a single value. When
// nothing was saved this would be an older exit, so the tests check saved() before they use it.
QVariant exitValue(const char *column)
{
    return cell(
        QStringLiteral("SELECT \"%1\" FROM Sortie ORDER BY MvS_Id DESC").arg(QString::fromUtf8(column)));
}

} // namespace

// Each test calls SaveExit with a draft and a list of cells, then counts and reads the rows of
// Sortie, CmtSor, Solde and RDt. The call can end in three ways: a saved result with the new id, a
// result listing the positions of cells that cannot be freed, or an exception when a step fails or
// the stock is too small. In the last two cases the tests that check the tables expect them as
// they were.
class TestExitSave : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Run before each data row too: a successful save changes the stock, and the counts below are
    // relative to a fresh cellar.
    void init() { freshCellar(); }

    void writesTheExitItsCommentTheStockLineAndFreesTheCells()
    {
        const stock::ExitResult r = stock::SaveExit(palmerExit(), cellsOf({"A, 1", "A, 2"}));
        QVERIFY(r.saved());
        QCOMPARE(count(QStringLiteral("Sortie")), cellar::kExits + 1);
        // Ties exitValue to this save: the newest row is the one whose id was returned.
        QCOMPARE(exitValue("MvS_Id").toInt(), r.MvS_Id);
        QCOMPARE(exitValue("Dat1").toString(), QStringLiteral("20240314"));
        // Dat2 holds only year and month of the same date: 20240314 gives 202403.
        QCOMPARE(exitValue("Dat2").toString(), QStringLiteral("202403"));
        QCOMPARE(exitValue("Date").toDouble(), db::toDayNumber(QDate(2024, 3, 14)));
        QCOMPARE(exitValue("QtéCnt").toInt(), 2);
        QCOMPARE(exitValue("TSr_Id").toInt(), 1);
        // The exit gets 0 here while the stock line keeps its own Cnd_Id of 3, checked below.
        QCOMPARE(exitValue("Cnd_Id").toInt(), 0);
        QCOMPARE(exitValue("MntOri").toDouble(), 0.0);
        // The comment is linked to the exit through Sor_Id, so it must carry the id just created.
        QCOMPARE(cell(QStringLiteral("SELECT Sor_Id FROM CmtSor ORDER BY CSr_Id DESC")).toInt(), r.MvS_Id);
        QCOMPARE(cell(QStringLiteral("SELECT CSrtxt FROM CmtSor ORDER BY CSr_Id DESC")).toString(),
                 QStringLiteral("x"));
        // 5 bottles less the 2 of the exit.
        QCOMPARE(line("QtéCnt").toInt(), 3);
        // What the exit does not change stays: the packaging and the storage text.
        QCOMPARE(line("Cnd_Id").toInt(), 3);
        QCOMPARE(line("Empl").toString(), QStringLiteral("Cave"));
        // Freeing a cell deletes its row in RDt; the line had just these two.
        QCOMPARE(count(QStringLiteral("RDt"), QStringLiteral("Sol_Id = 1")), 0);
        QCOMPARE(count(QStringLiteral("RDt")), cellar::kCells - 2);
        QCOMPARE(db::DataDirty, QStringLiteral("1"));
    }

    void theCommentIsTrimmedAndCut_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored"); // empty: no comment row
        // 250 + 9 + 41 = 300 characters. The cut at 255 falls among the letters that differ, right
        // after "bcdef", so a cut one place too early or too late would show.
        const QString longText = QString(250, u'a') + QStringLiteral("bcdefghij") + QString(41, u'z');
        QTest::newRow("blanks only") << "   "
                                     << "";
        QTest::newRow("blanks around") << "  un bon vin "
                                       << "un bon vin";
        QTest::newRow("300 characters") << longText << longText.left(255);
    }
    void theCommentIsTrimmedAndCut()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        stock::ExitDraft d = palmerExit();
        d.comment = typed;
        // An empty list of cells is accepted for two bottles: fewer cells than bottles is no
        // conflict.
        QVERIFY(stock::SaveExit(d, {}).saved());
        QCOMPARE(count(QStringLiteral("Sortie")), cellar::kExits + 1);
        // A comment of blanks adds no row, yet the exit itself is saved.
        QCOMPARE(count(QStringLiteral("CmtSor")), cellar::kExitComments + (stored.isEmpty() ? 0 : 1));
        if (!stored.isEmpty())
            QCOMPARE(cell(QStringLiteral("SELECT CSrtxt FROM CmtSor ORDER BY CSr_Id DESC")).toString(),
                     stored);
    }

    void aFailedStepLeavesNothingWritten()
    {
        // Refuses the deletion of cells, so the save fails at that step and whatever it had
        // written by then has to be rolled back.
        db::exec(QStringLiteral("CREATE TEMP TRIGGER refuse BEFORE DELETE ON data.RDt "
                                "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        QVERIFY_THROWS_EXCEPTION(std::exception, stock::SaveExit(palmerExit(), cellsOf({"A, 1", "A, 2"})));
        // Removed before the checks, as a failing one would end the test and leave the trigger in
        // place.
        db::exec(QStringLiteral("DROP TRIGGER temp.refuse"));
        QCOMPARE(count(QStringLiteral("Sortie")), cellar::kExits);
        QCOMPARE(count(QStringLiteral("CmtSor")), cellar::kExitComments);
        QCOMPARE(line("QtéCnt").toInt(), 5);
        QCOMPARE(count(QStringLiteral("RDt")), cellar::kCells);
    }

    void cellsThatCannotBeFreedWriteNothing_data()
    {
        QTest::addColumn<QStringList>("places");
        QTest::addColumn<QList<qint32>>("conflicts");
        // The numbers are positions in the list passed, counted from 0: "A, 9" is the second
        // place, hence 1.
        QTest::newRow("a cell with no row") << QStringList{"A, 1", "A, 9"} << QList<qint32>{1};
        QTest::newRow("another wine's cell") << QStringList{"A, 3", "A, 1"} << QList<qint32>{0};
        QTest::newRow("a rack that is gone") << QStringList{"Cellier|A, 1"} << QList<qint32>{0};
        // The first mention is good; the repeat, at position 1, is the conflict.
        QTest::newRow("one cell twice") << QStringList{"A, 1", "A, 1"} << QList<qint32>{1};
        // Two bottles leave and the first two cells account for them, so the third entry, position
        // 2, is refused.
        QTest::newRow("more cells than bottles") << QStringList{"A, 1", "A, 2", "A, 1"} << QList<qint32>{2};
    }
    void cellsThatCannotBeFreedWriteNothing()
    {
        QFETCH(QStringList, places);
        QFETCH(QList<qint32>, conflicts);
        // A conflict is returned and not thrown, so a caller can tell which cells to correct. One
        // bad cell stops the whole save, the good ones included.
        const stock::ExitResult r = stock::SaveExit(palmerExit(), cellsOf(places));
        QCOMPARE(r.conflicts, conflicts);
        QCOMPARE(count(QStringLiteral("Sortie")), cellar::kExits);
        QCOMPARE(count(QStringLiteral("CmtSor")), cellar::kExitComments);
        QCOMPARE(line("QtéCnt").toInt(), 5);
        QCOMPARE(count(QStringLiteral("RDt")), cellar::kCells);
    }

    void withoutRacksNoCellIsFreed()
    {
        stock::ExitDraft d = palmerExit();
        d.freeCells = false;
        // "A, 9" has no row and would be a conflict with freeCells set; here the list is not
        // looked at.
        QVERIFY(stock::SaveExit(d, cellsOf({"A, 1", "A, 9"})).saved());
        QCOMPARE(count(QStringLiteral("RDt")), cellar::kCells);
        QCOMPARE(line("QtéCnt").toInt(), 3);
    }

    void theLastBottlesLeaveTheLineAtZero()
    {
        stock::ExitDraft d = palmerExit();
        // The line holds 5, so this is the largest quantity allowed: 5 - 5 = 0.
        d.quantity = 5;
        QVERIFY(stock::SaveExit(d, {}).saved());
        QCOMPARE(line("QtéCnt").toInt(), 0);
    }

    void moreBottlesThanTheLineHoldsIsAnError()
    {
        stock::ExitDraft d = palmerExit();
        // One more than the 5 in stock. Unlike a bad cell, this is thrown and not reported as a
        // conflict.
        d.quantity = 6;
        QVERIFY_THROWS_EXCEPTION(std::exception, stock::SaveExit(d, {}));
        QCOMPARE(count(QStringLiteral("Sortie")), cellar::kExits);
    }

    void pricesFollowTheOwnersCurrency_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("euros");
        QTest::newRow("euro") << "EUR" << 1.0 << 11.0;
        QTest::newRow("euro written small") << "eur" << 1.0 << 11.0;
        // The euro price is the purchase price divided by the owner's rate: 11 / 1.1 = 10.
        QTest::newRow("dollar at 1.1") << "USD" << 1.1 << 10.0;
    }
    void pricesFollowTheOwnersCurrency()
    {
        QFETCH(QString, code);
        QFETCH(double, rate);
        QFETCH(double, euros);
        // The currency table is changed to small letters first, so that the owner's code and the
        // row in Devise are written alike; the euro must still be recognised.
        if (code == QLatin1String("eur"))
            db::exec(QStringLiteral("UPDATE Devise SET DevCod = 'eur' WHERE DevCod = 'EUR'"));
        ownerCurrency(code, rate);
        stock::ExitDraft d = palmerExit();
        d.PrixUn = 11;
        d.PrixUV = 33;
        QVERIFY(stock::SaveExit(d, {}).saved());
        QCOMPARE(exitValue("PrixUn").toDouble(), 11.0);
        QCOMPARE(exitValue("PrixUE").toDouble(), euros);
        QCOMPARE(exitValue("PrixUV").toDouble(), 33.0);
        QCOMPARE(exitValue("DevOri").toString(), code);
        // The stock line takes over the prices of the exit, purchase price and euro price alike.
        QCOMPARE(line("PrixUn").toDouble(), 11.0);
        QCOMPARE(line("PrixUE").toDouble(), euros);
        // The sale price stays in the line's currency: the next exit shows it as it was typed.
        QCOMPARE(line("PrixUV").toDouble(), 33.0);
        QCOMPARE(line("DevOri").toString(), code);
    }

    void theDrinkingWindowGoesToTheStockLine()
    {
        stock::ExitDraft d = palmerExit();
        d.Apres = 202705;
        // 0 is a value to be written: it must replace the line's Avant and not be skipped as
        // missing.
        d.Avant = 0;
        d.keepingYear = 2040;
        d.peak = 2030.2031;
        QVERIFY(stock::SaveExit(d, {}).saved());
        QCOMPARE(line("Apres").toInt(), 202705);
        QCOMPARE(line("Avant").toInt(), 0);
        // The keeping year is stored in QtéCnd and the peak in MntOri, whatever these names
        // suggest; the peak must keep its four decimals.
        QCOMPARE(line("QtéCnd").toInt(), 2040);
        QCOMPARE(line("MntOri").toDouble(), 2030.2031);
    }
};
MIRL_TEST_CLASS(TestExitSave)

#include "exit_save_test.moc"
