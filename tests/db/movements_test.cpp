// Bottle entries and exits: the latest movement of a key, what Next walks after a finder,
// the writes, the exit types given at opening, and older data files.

#include "support/program_folder.h"
#include "support/test_main.h"

#include "reference_fixture.h"
#include "stock_fixture.h"
#include "support/test_cellar.h"

#include "data/core/selection.h"
#include "data/db/connection.h"
#include "data/db/movements.h"
#include "data/db/table_upgrades.h"

#include <QTest>

namespace {

// A movement of owner 1 of the parents' wine in container 1 (Mil_Id `vintage`), of that
// date, inserted as another program would have.
int addMovement(const QString &table, const QString &date, int vintage = 1, int owner = 1,
                const QVariant &exitType = 1)
{
    QVariantMap row{{"Cli_Id", owner}, {"Mil_Id", vintage},    {"Cnd_Id", 0},
                    {"Dat1", date},    {"Dat2", date.left(6)}, {"QtéCnt", 1}};
    if (table == QLatin1String("Sortie")) row.insert(QStringLiteral("TSr_Id"), exitType);
    return cellar::addRow(table, row);
}

db::MvtRow keyOfParents()
{
    db::MvtRow r;
    r.Cli_Id = r.Pay_Id = r.Ter_Id = r.Cat_Id = r.App_Id = r.Cru_Id = r.Mil_Id = r.Cnt_Id = 1;
    return r;
}

void addParents()
{
    stockfix::addParents();
    cellar::addRow(QStringLiteral("Mill"), {});
    cellar::addRow(QStringLiteral("TypFou"), {});
    cellar::addRow(QStringLiteral("Fournisseur"), {});
}

} // namespace

class TestMovements : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        mirltest::freshProgramFolder();
        reftest::useDataFile();
        addParents();
        cellar::addRow(QStringLiteral("TypSor"), {{"TSrLib", "Bu"}});
        cellar::addRow(QStringLiteral("TypSor"), {{"TSrLib", "Vendu"}});
        core::CurCli = 1;
    }

    void theLatestOfAKeyAndTheWalkAfterIt_data()
    {
        QTest::addColumn<QString>("table");
        QTest::newRow("entries") << "Entree";
        QTest::newRow("exits") << "Sortie";
    }
    void theLatestOfAKeyAndTheWalkAfterIt()
    {
        QFETCH(QString, table);
        const bool entries = table == QLatin1String("Entree");
        const auto findKey = entries ? &db::EntreeFindWineCliCnt : &db::SortieFindKey;
        const auto next = entries ? &db::EntreeNext : &db::SortieNext;
        const auto first = entries ? &db::EntreeFirst : &db::SortieFirst;
        const auto findId = entries ? &db::EntreeFindId : &db::SortieFindId;
        db::TableState &st = entries ? db::EntreeState : db::SortieState;
        const int oldest = addMovement(table, QStringLiteral("20200101"));
        const int latest = addMovement(table, QStringLiteral("20220101"));
        addMovement(table, QStringLiteral("20210101"));
        addMovement(table, QStringLiteral("20230101"), 2);
        const int others = addMovement(table, QStringLiteral("20240101"), 1, 2);

        db::MvtRow r = keyOfParents();
        findKey(r);
        QCOMPARE(r.Mvt_Id, latest);
        QCOMPARE(r.Dat1.str(), QStringLiteral("20220101"));
        QCOMPARE(st.Bookmark.toInt(), latest);
        // The filter holds the three movements of the key and the latest is the last.
        next(r);
        QCOMPARE(st.Status, -1);
        QCOMPARE(r.Mvt_Id, 0);
        QVERIFY(r.Dat1.isBlank());
        // Past the end, Next is an error.
        QVERIFY_THROWS_EXCEPTION(db::DbError, next(r));

        r.Mvt_Id = oldest;
        findId(r);
        QCOMPARE(st.Status, 0);
        next(r);
        QCOMPARE(st.Status, -1);
        // First returns to every movement of the owner, in date order.
        first(r);
        QCOMPARE(r.Mvt_Id, oldest);
        QCOMPARE(st.RowCount, 4);
        r.Mvt_Id = others;
        findId(r);
        QCOMPARE(st.Status, -1);
    }

    void anEntryAddedEndsOnTheLatestOfItsKey_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<bool>("endsOnNew");
        QTest::newRow("the latest") << "20250101" << true;
        QTest::newRow("dated before another of its key") << "20190101" << false;
    }
    void anEntryAddedEndsOnTheLatestOfItsKey()
    {
        QFETCH(QString, date);
        QFETCH(bool, endsOnNew);
        const int existing = addMovement(QStringLiteral("Entree"), QStringLiteral("20200101"));
        db::MvtRow r = keyOfParents();
        r.Dat1 = date;
        r.Dat2 = QString();
        r.Fou_Id = 1;
        r.QtéCnt = 6;
        r.PrixUn = 9.5;
        r.MntOri = 12.5;
        r.TSr_Id = 3;
        db::DataDirty = QStringLiteral("0");
        db::EntreeAdd(r);
        const int added = reftest::cell(QStringLiteral("SELECT max(MvE_Id) FROM Entree")).toInt();
        QCOMPARE(r.Mvt_Id, endsOnNew ? added : existing);
        QCOMPARE(db::EntreeState.RowCount, 2);
        QCOMPARE(db::DataDirty, QStringLiteral("1"));
        QCOMPARE(
            reftest::cell(QStringLiteral("SELECT MntOri || '|' || DevOri || '|' || Dat2 || '|' || PrixUn "
                                         "FROM Entree WHERE MvE_Id = ?"),
                          {added})
                .toString(),
            QStringLiteral("0.0|   |      |9.5"));
        // Entries leave the amount and the exit type of the record alone.
        QCOMPARE(r.MntOri, 12.5);
        QCOMPARE(r.TSr_Id, 3);
        r.Mvt_Id = 999;
        db::EntreeFindId(r);
        QCOMPARE(r.TSr_Id, 3);
        QCOMPARE(r.MntOri, 12.5);
        QCOMPARE(r.Fou_Id, 0);
    }

    void anExitAddedEndsOnItself_data()
    {
        QTest::addColumn<QString>("date");
        QTest::newRow("the latest of its key") << "20250101";
        QTest::newRow("dated before another of its key") << "20190101";
    }
    void anExitAddedEndsOnItself()
    {
        QFETCH(QString, date);
        addMovement(QStringLiteral("Sortie"), QStringLiteral("20200101"));
        addMovement(QStringLiteral("Sortie"), QStringLiteral("20200101"), 2);
        db::MvtRow r = keyOfParents();
        r.Dat1 = date;
        r.Cnd_Id = 7;
        r.TSr_Id = 2;
        r.Fou_Id = 4;
        r.MntOri = 3.25;
        db::SortieAdd(r);
        const int added = reftest::cell(QStringLiteral("SELECT max(MvS_Id) FROM Sortie")).toInt();
        QCOMPARE(r.Mvt_Id, added);
        QCOMPARE(r.TSr_Id, 2);
        QCOMPARE(r.MntOri, 3.25);
        QCOMPARE(r.Fou_Id, 4); // an exit has no supplier: the record keeps its own
        QCOMPARE(db::SortieState.Status, 0);
        QCOMPARE(db::SortieState.Bookmark.toInt(), added);
        QCOMPARE(db::SortieState.Rs.recordCount(), 2); // the exits of the key
        QCOMPARE(reftest::cell(QStringLiteral("SELECT Cnd_Id FROM Sortie WHERE MvS_Id = ?"), {added}).toInt(),
                 0);
        r.Cnd_Id = 7;
        db::SortieUpdate(r);
        QCOMPARE(reftest::cell(QStringLiteral("SELECT Cnd_Id FROM Sortie WHERE MvS_Id = ?"), {added}).toInt(),
                 7);
    }

    void lastExitOfTheOwner()
    {
        addMovement(QStringLiteral("Sortie"), QStringLiteral("20200101"));
        const int latest = addMovement(QStringLiteral("Sortie"), QStringLiteral("20220101"), 2);
        addMovement(QStringLiteral("Sortie"), QStringLiteral("20210101"));
        db::MvtRow r = keyOfParents();
        db::SortieFindKey(r);
        db::SortieLast(r);
        QCOMPARE(r.Mvt_Id, latest);
        QCOMPARE(db::SortieState.Status, 0);
    }

    // Exits without a type come from files made before the exit types had their table.
    void exitsWithoutATypeGetTheFirst()
    {
        reftest::useDataFile(3);
        db::createMissingTable(QStringLiteral("TypSor"));
        db::createMissingTable(QStringLiteral("TypMet"));
        addParents();
        cellar::addRow(QStringLiteral("TypSor"), {{"TSrLib", "Bu"}});
        cellar::addRow(QStringLiteral("TypSor"), {{"TSrLib", "Vendu"}});
        db::addMissingColumns(QStringLiteral("Sortie"), {QStringLiteral("TSr_Id")});
        const int untyped =
            addMovement(QStringLiteral("Sortie"), QStringLiteral("20200101"), 1, 1, QVariant());
        const int typed = addMovement(QStringLiteral("Sortie"), QStringLiteral("20210101"), 1, 1, 2);
        db::exec(QStringLiteral("UPDATE Sortie SET MvSMaj = '2001010112:00:00'"));
        db::DataDirty = QStringLiteral("0");
        db::Sortie.Mvt_Id = 42;
        db::SortieOpen();
        QCOMPARE(
            reftest::cell(QStringLiteral("SELECT TSr_Id FROM Sortie WHERE MvS_Id = ?"), {untyped}).toInt(),
            1);
        QCOMPARE(reftest::cell(QStringLiteral("SELECT TSr_Id FROM Sortie WHERE MvS_Id = ?"), {typed}).toInt(),
                 2);
        QVERIFY(reftest::isStamp(
            reftest::cell(QStringLiteral("SELECT MvSMaj FROM Sortie WHERE MvS_Id = ?"), {untyped})
                .toString()));
        QCOMPARE(
            reftest::cell(QStringLiteral("SELECT MvSMaj FROM Sortie WHERE MvS_Id = ?"), {typed}).toString(),
            QStringLiteral("2001010112:00:00"));
        QCOMPARE(db::DataDirty, QStringLiteral("1"));
        QCOMPARE(db::SortieState.Status, -1);
        QCOMPARE(db::SortieState.Bookmark.toInt(), typed);
        // The program-wide exit record is left to the window that filled it.
        QCOMPARE(db::Sortie.Mvt_Id, 42);
        QVERIFY(reftest::hasColumn(QStringLiteral("Sortie"), QStringLiteral("PrixUV")));
    }

    void deletingTheOwnersLastMovement_data()
    {
        QTest::addColumn<QString>("table");
        QTest::newRow("entries") << "Entree";
        QTest::newRow("exits") << "Sortie";
    }
    void deletingTheOwnersLastMovement()
    {
        QFETCH(QString, table);
        const bool entries = table == QLatin1String("Entree");
        db::TableState &st = entries ? db::EntreeState : db::SortieState;
        addMovement(table, QStringLiteral("20200101"));
        addMovement(table, QStringLiteral("20200101"), 1, 2);
        db::MvtRow r;
        entries ? db::EntreeFirst(r) : db::SortieFirst(r);
        db::DataDirty = QStringLiteral("0");
        entries ? db::EntreeDelete(false) : db::SortieDelete(false);
        QCOMPARE(st.RowCount, 0);
        QCOMPARE(st.Status, -1);
        QCOMPARE(db::DataDirty, QStringLiteral("1"));
        QCOMPARE(reftest::countRows(table), 1);
    }

    void olderFilesGetTheSalePrice()
    {
        reftest::useDataFile(5);
        addParents();
        cellar::addRow(QStringLiteral("TypSor"), {{"TSrLib", "Bu"}});
        for (const QString &table : {QStringLiteral("Entree"), QStringLiteral("Sortie")}) {
            QVERIFY(!reftest::hasColumn(table, QStringLiteral("PrixUV")));
            addMovement(table, QStringLiteral("20200101"));
        }
        db::MvtRow r;
        db::EntreeFirst(r);
        QCOMPARE(r.PrixUV, 0.0);
        db::SortieFirst(r);
        QCOMPARE(r.PrixUV, 0.0);
        for (const QString &table : {QStringLiteral("Entree"), QStringLiteral("Sortie")})
            QVERIFY(reftest::hasColumn(table, QStringLiteral("PrixUV")));
    }
};
MIRL_TEST_CLASS(TestMovements)

#include "movements_test.moc"
