// Writes by id: a stock line, an entry, an exit or a rack cell written back to its own row
// while the family's cursor stands on another row, which the next Update still writes; a
// stock line's columns written alone.

#include "support/program_folder.h"
#include "support/test_main.h"

#include "support/test_cellar.h"

#include "data/core/globals.h"
#include "data/core/selection.h"
#include "data/db/connection.h"
#include "data/db/movements.h"
#include "data/db/rack_cells.h"
#include "data/db/stock_lines.h"

#include <QTest>

#include <functional>

using Check = std::function<void()>;
Q_DECLARE_METATYPE(Check)

namespace {

// One family: how a window finds a row (and stands on it), how it writes the row it stands
// on, how a report writes a row by its id, and one column each write changes.
template <class Row> struct Family
{
    const char *table;
    const char *idColumn;
    qint32 Row::*id;
    void (*find)(Row &);
    void (*update)(Row &);
    void (*updateById)(const Row &);
    void (*change)(Row &, int value);
    const char *column;
};

QVariant columnOf(const char *table, const char *idColumn, const char *column, qint32 id)
{
    return db::scalar(
        QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
            .arg(QString::fromUtf8(column), QString::fromLatin1(table), QString::fromLatin1(idColumn)),
        {id});
}

// The window stands on `standing`; the row `other` is written by its id; then the window's
// Update writes its own row, not the other.
template <class Row> void checkFamily(const Family<Row> &f, qint32 standing, qint32 other)
{
    Row written;
    written.*f.id = other;
    f.find(written);
    QCOMPARE(written.*f.id, other);
    Row shown;
    shown.*f.id = standing;
    f.find(shown);

    f.change(written, 7);
    db::DataDirty = QStringLiteral("0");
    f.updateById(written);
    QCOMPARE(columnOf(f.table, f.idColumn, f.column, other).toString().trimmed(), QStringLiteral("7"));
    QCOMPARE(db::DataDirty, QStringLiteral("1"));

    f.change(shown, 9);
    f.update(shown);
    QCOMPARE(columnOf(f.table, f.idColumn, f.column, standing).toString().trimmed(), QStringLiteral("9"));
    QCOMPARE(columnOf(f.table, f.idColumn, f.column, other).toString().trimmed(), QStringLiteral("7"));
}

// A window finds a cell by its place in its rack.
void findCell(db::RDtRow &r)
{
    const db::QueryRows place =
        db::select(QStringLiteral("SELECT Lig, Col, Rng_Id FROM RDt WHERE RDt_Id = ?"), {r.RDt_Id});
    r = {};
    r.Lig = place.rows.at(0).at(0).toString();
    r.Col = place.rows.at(0).at(1).toString();
    r.Rng_Id = place.rows.at(0).at(2).toInt();
    db::RDtFindCell(r);
}

} // namespace

class TestWritesById : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        mirltest::freshProgramFolder();
        cellar::use();
        core::CurCli = cellar::kMartin;
    }

    void aRowWrittenByIdLeavesTheCursorOnItsRow_data()
    {
        QTest::addColumn<Check>("check");
        QTest::newRow("stock line") << Check([] {
            checkFamily<db::SoldeRow>({"Solde", "Sol_Id", &db::SoldeRow::Sol_Id, &db::SoldeFindId,
                                       &db::SoldeUpdate, &db::SoldeUpdateById,
                                       [](db::SoldeRow &r, int v) { r.QtéCnd = v; }, "QtéCnd"},
                                      cellar::kSolaia2020, cellar::kPalmer2015);
        });
        // The cellar's entries and exits are Dupont's.
        QTest::newRow("entry") << Check([] {
            core::CurCli = cellar::kDupont;
            checkFamily<db::MvtRow>({"Entree", "MvE_Id", &db::MvtRow::Mvt_Id, &db::EntreeFindId,
                                     &db::EntreeUpdate, &db::EntreeUpdateById,
                                     [](db::MvtRow &r, int v) { r.PrixUn = v; }, "PrixUn"},
                                    1, 2);
        });
        QTest::newRow("exit") << Check([] {
            core::CurCli = cellar::kDupont;
            checkFamily<db::MvtRow>({"Sortie", "MvS_Id", &db::MvtRow::Mvt_Id, &db::SortieFindId,
                                     &db::SortieUpdate, &db::SortieUpdateById,
                                     [](db::MvtRow &r, int v) { r.PrixUV = v; }, "PrixUV"},
                                    2, 1);
        });
        // A1 of Cave and B1 of Armoire.
        QTest::newRow("rack cell") << Check([] {
            checkFamily<db::RDtRow>({"RDt", "RDt_Id", &db::RDtRow::RDt_Id, &findCell, &db::RDtUpdate,
                                     &db::RDtUpdateById,
                                     [](db::RDtRow &r, int v) { r.CasHar = QString::number(v); }, "CasHar"},
                                    1, 4);
        });
    }
    void aRowWrittenByIdLeavesTheCursorOnItsRow()
    {
        QFETCH(Check, check);
        check();
    }

    void aRowNoLongerThereIsAnError()
    {
        db::SoldeRow gone;
        gone.Sol_Id = 99;
        QVERIFY_THROWS_EXCEPTION(db::DbError, db::SoldeUpdateById(gone));
        QVERIFY_THROWS_EXCEPTION(db::DbError, db::SoldeUpdateColumnsById(gone, {QStringLiteral("Empl")}));
        QCOMPARE(db::SoldeInFile(99).Sol_Id, 0);
    }

    // A stock line read before the file changed: the columns named alone are written, with
    // a new stamp, and the line then reads as the file holds it; a column the table lacks
    // writes nothing.
    void aStockLineWrittenByColumnsKeepsTheOthers()
    {
        db::SoldeRow read = db::SoldeInFile(cellar::kPalmer2015);
        QCOMPARE(read.QtéCnt, 5);
        db::exec(QStringLiteral("UPDATE Solde SET QtéCnt = 4, SolMaj = '20240101120000' WHERE Sol_Id = ?"),
                 {cellar::kPalmer2015});
        read.Empl = QStringLiteral("Grenier");
        read.PrixUV = 99;
        QVERIFY_THROWS_EXCEPTION(db::DbError, db::SoldeUpdateColumnsById(read, {QStringLiteral("Lieu")}));
        QCOMPARE(columnOf("Solde", "Sol_Id", "Empl", cellar::kPalmer2015).toString().trimmed(),
                 QStringLiteral("Cave"));
        db::SoldeUpdateColumnsById(read, {QStringLiteral("empl")});
        const db::SoldeRow stored = db::SoldeInFile(cellar::kPalmer2015);
        QCOMPARE(stored.Empl.str().trimmed(), QStringLiteral("Grenier"));
        QCOMPARE(stored.QtéCnt, 4);
        QCOMPARE(stored.PrixUV, 60.0);
        QVERIFY(stored.SolMaj.str() != QLatin1String("20240101120000"));
    }
};

MIRL_TEST_CLASS(TestWritesById)
#include "writes_by_id_test.moc"
