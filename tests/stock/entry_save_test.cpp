// The save of an entry without its window: everything written in one transaction, or
// nothing.

#include "support/entry_driver.h"
#include "support/program_folder.h"
#include "support/saving_copies.h"
#include "support/test_cellar.h"
#include "support/test_main.h"

#include "data/core/errors.h"
#include "data/db/connection.h"
#include "data/db/db_error.h"
#include "data/db/reference_records.h"
#include "data/db/stamp.h"
#include "data/db/wines.h"
#include "data/stock/entry_save.h"
#include "data/stock/entry_state.h"

#include <QScopeGuard>
#include <QTest>

using namespace stock;
using cellar::cell;
using cellar::count;

namespace {

// A complete entry for the first wine of the cellar, whose ids all point to stored rows. Each test
// changes just the fields it is about, so the rest cannot be the reason for a refusal.
EntryDraft palmer2015(qint32 quantity)
{
    EntryDraft d;
    d.Cli_Id = 1;
    d.Pay_Id = 1;
    d.Ter_Id = 1;
    d.Cat_Id = 1;
    d.App_Id = 1;
    d.Cru_Id = 1;
    d.Mil_Id = 1;
    d.Cnt_Id = 1;
    d.Fou_Id = 1;
    d.Cla_Id = 1;
    d.quantity = quantity;
    d.prices.PrixUn = 48.5;
    d.prices.PrixUE = 48.5;
    d.prices.PrixUV = 70;
    d.prices.DevOri = QStringLiteral("EUR");
    d.date = db::toDayNumber(QDate(2024, 11, 5));
    d.Apres = 202601;
    d.Avant = 203512;
    d.keepingYear = 2040;
    d.peak = 2028.2032;
    d.storage = QStringLiteral("Cave");
    // Asks for the cells to be written; the tests without cells mostly turn it off and empty the
    // storage text.
    d.placeCells = true;
    return d;
}

// One record per address, in the order given. SaveResult names refused cells by their position in
// this list, so the order matters.
QList<RngPosRecord> cells(const QString &rack, const QStringList &addresses)
{
    QList<RngPosRecord> out;
    for (const QString &a : addresses) {
        RngPosRecord r;
        r.Nom = rack;
        r.LigCol = a;
        out.append(r);
    }
    return out;
}

// Six different free cells of row B, one for each bottle of the largest entry used here.
const QStringList kSixCells = {QStringLiteral("B, 1"), QStringLiteral("B, 2"), QStringLiteral("B, 3"),
                               QStringLiteral("B, 4"), QStringLiteral("B, 5"), QStringLiteral("B, 6")};

} // namespace

class TestEntrySave : public QObject
{
    Q_OBJECT

    // What the data file holds of the entries, the stock and the cells.
    static QString state()
    {
        return QStringLiteral("%1 %2 %3 %4 %5")
            .arg(count(QStringLiteral("Entree")))
            .arg(cell(QStringLiteral("SELECT QtéCnt FROM Solde WHERE Sol_Id = 1")).toInt())
            .arg(count(QStringLiteral("RDt")))
            .arg(count(QStringLiteral("ClaVin")))
            .arg(cell(QStringLiteral("SELECT CruCom FROM Cru WHERE Cru_Id = 1")).toString().trimmed());
    }

private Q_SLOTS:
    void init()
    {
        // The order counts: the folder first, then the cellar's data file, then the opening of it.
        mirltest::freshProgramFolder();
        cellar::use();
        entrytest::openCellar();
    }

    void sixBottlesOntoALineOfFive()
    {
        const SaveResult r = SaveEntry(palmer2015(6), cells(QStringLiteral("Cave"), kSixCells));
        QVERIFY(r.saved());
        QCOMPARE(r.Sol_Id, 1);
        QCOMPARE(count(QStringLiteral("Entree")), cellar::kEntries + 1);
        // Newest first, so row 0 is the entry just saved.
        const db::QueryRows e = db::select(QStringLiteral("SELECT * FROM Entree ORDER BY MvE_Id DESC"));
        QCOMPARE(e.value(0, QStringLiteral("Cli_Id")).toInt(), 1);
        QCOMPARE(e.value(0, QStringLiteral("Cru_Id")).toInt(), 1);
        QCOMPARE(e.value(0, QStringLiteral("Fou_Id")).toInt(), 1);
        QCOMPARE(e.value(0, QStringLiteral("QtéCnt")).toInt(), 6);
        QCOMPARE(e.value(0, QStringLiteral("PrixUn")).toDouble(), 48.5);
        QCOMPARE(e.value(0, QStringLiteral("DevOri")).toString(), QStringLiteral("EUR"));
        // The day is stored three times: as text by day, as text by month, and as a day number.
        QCOMPARE(e.value(0, QStringLiteral("Dat1")).toString(), QStringLiteral("20241105"));
        QCOMPARE(e.value(0, QStringLiteral("Dat2")).toString(), QStringLiteral("202411"));
        QCOMPARE(e.value(0, QStringLiteral("Date")).toDouble(), db::toDayNumber(QDate(2024, 11, 5)));
        // The same wine, vintage and container already have a line, so the bottles join it and no
        // line is added.
        QCOMPARE(count(QStringLiteral("Solde")), cellar::kStockLines);
        const db::QueryRows s = db::select(QStringLiteral("SELECT * FROM Solde WHERE Sol_Id = 1"));
        // The five bottles there and the six new ones.
        QCOMPARE(s.value(0, QStringLiteral("QtéCnt")).toInt(), 11);
        QCOMPARE(s.value(0, QStringLiteral("Apres")).toInt(), 202601);
        QCOMPARE(s.value(0, QStringLiteral("Avant")).toInt(), 203512);
        // The keeping year is stored in QtéCnd and the peak in MntOri, whatever the column names
        // suggest.
        QCOMPARE(s.value(0, QStringLiteral("QtéCnd")).toInt(), 2040);
        QCOMPARE(s.value(0, QStringLiteral("MntOri")).toDouble(), 2028.2032);
        QCOMPARE(s.value(0, QStringLiteral("PrixUV")).toDouble(), 70.0);
        // The link between wine, vintage and classification is held once, however many entries
        // repeat it.
        QCOMPARE(count(QStringLiteral("ClaVin"), QStringLiteral("Cru_Id = 1 AND Mil_Id = 1 AND Cla_Id = 1")),
                 1);
        QCOMPARE(count(QStringLiteral("RDt"), QStringLiteral("Sol_Id = 1 AND Rng_Id = 1 AND Lig = 'B'")), 6);
        // The address is split at the comma: "B, 6" becomes row B and column 6.
        QCOMPARE(count(QStringLiteral("RDt"), QStringLiteral("Lig = 'B' AND Col = '6'")), 1);
        QVERIFY(!db::inTransaction());
    }

    // A read-only user logged in after a writer's saves, in the same program: the statements
    // the writer's saves compiled write nothing for the reader, and do again for a writer.
    void aReaderAfterAWriterSavesNothing()
    {
        // The rights are a global, and a failed check returns from the test at once; the guard
        // puts them back on that path too, so later tests can write.
        const auto cleanup = qScopeGuard([] { db::UserRights = QStringLiteral("ALL"); });
        QVERIFY(SaveEntry(palmer2015(1), {}).saved());
        // One save without cells and one with, so that the statements for the cells have also been
        // used before the rights change.
        QVERIFY(SaveEntry(palmer2015(1), cells(QStringLiteral("Cave"), {kSixCells.at(0)})).saved());
        const QString before = state();
        db::UserRights = QStringLiteral("LEC");
        // Twice, so that the state left by a refused save is tested as well: the second try must
        // be refused in the same way.
        for (int i = 0; i < 2; ++i) {
            try {
                // The cell "B, 2" is free, which leaves the rights as the one reason to refuse.
                SaveEntry(palmer2015(1), cells(QStringLiteral("Cave"), {kSixCells.at(1)}));
                QFAIL("a read-only user saved an entry");
            } catch (const db::DbError &e) {
                QCOMPARE(e.number(), db::dberr::PermissionDenied);
            }
            QVERIFY(!db::inTransaction());
            QCOMPARE(state(), before);
        }
        db::UserRights = QStringLiteral("ECR");
        // The very cell refused to the reader is now accepted, so the refused saves had not taken
        // it.
        QVERIFY(SaveEntry(palmer2015(1), cells(QStringLiteral("Cave"), {kSixCells.at(1)})).saved());
        QVERIFY(state() != before);
    }

    // A save after others, on a data file that another copy replaced meanwhile: the save's
    // statements, kept from the saves before, tell the file replaced, and write nothing.
    void aSaveOnAReplacedFileIsToldReplaced()
    {
        QVERIFY(SaveEntry(palmer2015(1), {}).saved());
        QVERIFY(SaveEntry(palmer2015(1), {}).saved());
        // Must be read before the file is replaced.
        const QString before = state();
        mirltest::otherCopyReplacesDataFile(db::DataFilePath + QStringLiteral(".replaced"));
        // The second try checks that the first refusal did not make the program take the replaced
        // file for its own.
        for (int i = 0; i < 2; ++i) {
            try {
                SaveEntry(palmer2015(1), {});
                QFAIL("saved on a replaced file");
            } catch (const db::DbError &e) {
                QVERIFY2(db::dataFileReplaced(e.source()), qPrintable(e.source() + u' ' + e.description()));
            }
            QVERIFY(!db::inTransaction());
        }
        // The data is opened anew before it is read; the snapshot must match the one taken before
        // the replacement.
        db::zzInitmirl();
        QCOMPARE(state(), before);
    }

    void aNewWineGetsItsStockLine()
    {
        // Another wine with its own appellation, which has no stock line yet.
        EntryDraft d = palmer2015(3);
        d.Cru_Id = 2;
        d.App_Id = 2;
        d.Cla_Id = 2;
        d.storage.clear();
        d.placeCells = false;
        const SaveResult r = SaveEntry(d, {});
        QVERIFY(r.saved());
        // Exactly the three bottles entered: the line is new, and its id comes back in the result.
        QCOMPARE(cell(QStringLiteral("SELECT QtéCnt FROM Solde WHERE Sol_Id = ?"), {r.Sol_Id}).toInt(), 3);
        QCOMPARE(cell(QStringLiteral("SELECT Cru_Id FROM Solde WHERE Sol_Id = ?"), {r.Sol_Id}).toInt(), 2);
        QCOMPARE(count(QStringLiteral("ClaVin"), QStringLiteral("Cru_Id = 2 AND Cla_Id = 2")), 1);
    }

    // An entry with no storage text must not blank the text already on the stock line.
    void withoutARackTheStorageTextStays()
    {
        EntryDraft d = palmer2015(2);
        d.storage.clear();
        d.placeCells = false;
        QVERIFY(SaveEntry(d, {}).saved());
        QCOMPARE(cell(QStringLiteral("SELECT Empl FROM Solde WHERE Sol_Id = 1")).toString().trimmed(),
                 QStringLiteral("Cave"));
    }

    void aSecondClassificationAddsARow()
    {
        EntryDraft d = palmer2015(1);
        d.Cla_Id = 2;
        d.placeCells = false;
        QVERIFY(SaveEntry(d, {}).saved());
        // The link of the first classification stays and the new one is added beside it.
        QCOMPARE(count(QStringLiteral("ClaVin"), QStringLiteral("Cru_Id = 1 AND Mil_Id = 1")), 2);
    }

    void takenCellsWriteNothing_data()
    {
        QTest::addColumn<QString>("rack");
        QTest::addColumn<QStringList>("cells");
        // The positions, counted from 0, of the records that cannot be placed. With "B, 1" free
        // and "A, 1" occupied the answer is 1. When one cell is given twice, the second record is
        // the one refused. For a rack that does not exist it is both, 0 and 1.
        QTest::addColumn<QList<qint32>>("taken");
        QTest::newRow("a stored cell")
            << "Cave" << QStringList{QStringLiteral("B, 1"), QStringLiteral("A, 1")} << QList<qint32>{1};
        QTest::newRow("one cell twice")
            << "Cave" << QStringList{QStringLiteral("B, 1"), QStringLiteral("B, 1")} << QList<qint32>{1};
        QTest::newRow("a rack gone") << "Grenier"
                                     << QStringList{QStringLiteral("A, 1"), QStringLiteral("A, 2")}
                                     << QList<qint32>{0, 1};
    }
    void takenCellsWriteNothing()
    {
        QFETCH(QString, rack);
        QFETCH(QStringList, cells);
        QFETCH(QList<qint32>, taken);
        EntryDraft d = palmer2015(2);
        // The draft also carries a changed wine. The stored row is loaded first so that only its
        // comment differs; state() would show it if the change were written although the cells are
        // refused.
        db::CruRow wine;
        wine.Cru_Id = 1;
        db::CruFindId(wine);
        wine.CruCom = QStringLiteral("Changé");
        d.wine = wine;
        const QString before = state();
        // The leading colons are needed: the fetched variable named cells hides the function.
        const SaveResult r = SaveEntry(d, ::cells(rack, cells));
        // Taken cells are reported in the result, not thrown, so the caller can point to them.
        QVERIFY(!r.saved());
        QCOMPARE(r.takenRecords, taken);
        QCOMPARE(state(), before);
        QVERIFY(!db::inTransaction());
    }

    // Here the failure comes from the data file in the middle of the save and reaches the caller
    // as an exception. The changed wine, the entry, the stock and the cells must all be undone
    // together.
    void aFailingWriteRollsEverythingBack()
    {
        EntryDraft d = palmer2015(6);
        d.Cla_Id = 999; // no such classification: the data file refuses the link
        db::CruRow wine;
        wine.Cru_Id = 1;
        db::CruFindId(wine);
        wine.CruCom = QStringLiteral("Changé");
        d.wine = wine;
        const QString before = state();
        bool thrown = false;
        try {
            SaveEntry(d, ::cells(QStringLiteral("Cave"), kSixCells));
        } catch (const std::exception &) {
            thrown = true;
        }
        QVERIFY(thrown);
        // SaveSection still names the step that failed, after the rollback.
        QCOMPARE(SaveSection, QStringLiteral("Classement-Vin"));
        QCOMPARE(state(), before);
        QVERIFY(!db::inTransaction());
        // The record layer reads the tables afresh: the next save goes through.
        d.Cla_Id = 1;
        QVERIFY(SaveEntry(d, ::cells(QStringLiteral("Cave"), kSixCells)).saved());
        // Five and six again. Had the failed attempt left its bottles behind, the line would hold
        // 17.
        QCOMPARE(cell(QStringLiteral("SELECT QtéCnt FROM Solde WHERE Sol_Id = 1")).toInt(), 11);
        QCOMPARE(count(QStringLiteral("Entree")), cellar::kEntries + 1);
    }
};
MIRL_TEST_CLASS(TestEntrySave)

#include "entry_save_test.moc"
