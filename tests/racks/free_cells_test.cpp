// The free-cells windows as a user meets them from the rack choice: the cells of a stock
// line with more cells than bottles shown in blue and freed, every one of them or those in
// excess (stock list mode "9"), the storage place cleared once the line holds no bottle;
// and a cell freed meanwhile that leaves nothing written.

#include "moves_fixture.h"
#include "racks_fixture.h"
#include "support/test_cellar.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/core/selection.h"
#include "data/core/texts.h"
#include "data/db/connection.h"
#include "data/stock/entry_state.h"
#include "data/stock/stock_list_state.h"
#include "windows/racks/free_cells_window.h"
#include "windows/racks/rack_choice_window.h"
#include "windows/racks/rack_plan_view.h"
#include "windows/table/window_table.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace racks;
using namespace rackstest;

namespace {

QString text(const char *key)
{
    return core::ResString(QLatin1String(key));
}

// A peak whose years lie past those shown, which the line keeps whatever it shows.
constexpr double kFarPeak = 3001.3005;

// Palmer 2015 (line 1, cells A, 1 and A, 2 of Cave) with `bottles` in stock, stored in
// Armoire, its peak kFarPeak, and cells in row C of Armoire, from C, 1.
void palmerIn(qint32 bottles, int cellsInArmoire)
{
    db::exec(QStringLiteral("UPDATE Solde SET QtéCnt = ?, Empl = 'Armoire', MntOri = ? WHERE Sol_Id = ?"),
             {bottles, kFarPeak, cellar::kPalmer2015});
    for (int c = 1; c <= cellsInArmoire; ++c)
        cellar::addRow(QStringLiteral("RDt"), {{QStringLiteral("Lig"), QStringLiteral("C")},
                                               {QStringLiteral("Col"), QString::number(c)},
                                               {QStringLiteral("Sol_Id"), cellar::kPalmer2015},
                                               {QStringLiteral("Rng_Id"), cellar::kArmoire}});
    cellar::reopenTables();
}

QStringList cellsInArmoire()
{
    return cellar::cell(
               QStringLiteral("SELECT group_concat(cell, '/') FROM (SELECT Lig || ', ' || Col AS cell "
                              "FROM RDt WHERE Sol_Id = 1 AND Rng_Id = 2 ORDER BY RDt_Id)"))
        .toString()
        .split(u'/', Qt::SkipEmptyParts);
}

QString storedPlace()
{
    return cellar::cell(QStringLiteral("SELECT Empl FROM Solde WHERE Sol_Id = 1")).toString();
}

// The rack choice of line 1, Armoire chosen, the free window driven by `picks`.
void freeInArmoire(bool fixed, const std::function<void(FmirlZ5 *)> &picks)
{
    mirltest::whenShown(fixed ? QStringLiteral("FmirlZ51") : QStringLiteral("FmirlZ5"),
                        [&](QWidget *shown) { picks(static_cast<FmirlZ5 *>(shown)); });
    FmirlW2 w;
    show(&w);
    chooseItem(w.cmbRng, QStringLiteral("Armoire"));
    w.btnFermer->click();
}

} // namespace

class TestFreeCells : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        openCellar();
        core::CurSol = cellar::kPalmer2015;
        stock::EtatRefresh = false;
    }

    void cellsAreFreed_data()
    {
        QTest::addColumn<bool>("fixed");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("bottles");
        QTest::addColumn<int>("cells"); // of Armoire, from C, 1; Cave holds 2 more
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("nbToStore");
        QTest::addColumn<QString>("place");
        for (const bool fixed : {false, true}) {
            const char *kind = fixed ? "fixed model, " : "plain grid, ";
            QTest::addRow("%sexcess all here", kind) << fixed << "9" << 3 << 3 << 2 << 0 << "Armoire";
            QTest::addRow("%sexcess beyond this rack", kind)
                << fixed << "9" << 1 << 2 << 3 << -1 << "Armoire";
            QTest::addRow("%severy cell, bottles left", kind)
                << fixed << "0" << 5 << 3 << 3 << 0 << "Armoire";
            QTest::addRow("%severy cell, no bottle left", kind) << fixed << "0" << 0 << 2 << 2 << 0 << "";
        }
    }
    void cellsAreFreed()
    {
        QFETCH(bool, fixed);
        QFETCH(QString, mode);
        QFETCH(int, bottles);
        QFETCH(int, cells);
        QFETCH(int, asked);
        QFETCH(int, nbToStore);
        QFETCH(QString, place);
        layRack(cellar::kArmoire, fixed ? 4 : 1);
        palmerIn(bottles, cells);
        stock::EtatMode = mode;
        freeInArmoire(fixed, [&](FmirlZ5 *w) {
            QCOMPARE(w->NbLeft, asked);
            QCOMPARE(cellColour(w->pcbRng, 2, 0), QStringLiteral("FF0000"));
            QCOMPARE(cellColour(w->pcbRng, 1, 0), QStringLiteral("FF")); // Solaia stays
            QVERIFY(w->lblNbBtl->text().startsWith(QString::number(asked) + u' '));
            pickCell(w->pcbRng, 1, 0); // another line's cell: not picked
            pickCell(w->pcbRng, 2, 0, Qt::RightButton);
            QCOMPARE(mirltest::shownMessages(), QStringList{text("FmirlZ51208mes")});
            for (int c = 0; c < cells; ++c)
                pickCell(w->pcbRng, 2, c);
            // A cell more than asked for is refused.
            QCOMPARE(mirltest::shownMessages().size(), cells > asked ? 2 : 1);
            QVERIFY(w->btnValider->isEnabled());
            w->btnValider->click();
        });
        QCOMPARE(cellsInArmoire().size(), cells - qMin(cells, asked));
        QCOMPARE(NbToStore, nbToStore);
        QCOMPARE(storedPlace().trimmed(), place);
        // The place alone was written.
        QCOMPARE(cellar::cell(QStringLiteral("SELECT MntOri FROM Solde WHERE Sol_Id = 1")).toDouble(),
                 kFarPeak);
        QVERIFY(stock::EtatRefresh);
    }

    void aCellFreedMeanwhileLeavesNothingWritten()
    {
        layRack(cellar::kArmoire, 1);
        palmerIn(3, 3);
        stock::EtatMode = QStringLiteral("9");
        const QString stamp =
            cellar::cell(QStringLiteral("SELECT RngMaj FROM Rng WHERE Rng_Id = 2")).toString();
        freeInArmoire(false, [&](FmirlZ5 *w) {
            pickCell(w->pcbRng, 2, 1);
            pickCell(w->pcbRng, 2, 0);
            // Another copy of the program frees C, 1.
            db::exec(QStringLiteral("DELETE FROM RDt WHERE Rng_Id = 2 AND Lig = 'C' AND Col = '1'"));
            w->btnValider->click();
            QCOMPARE(mirltest::shownMessages(), QStringList{text("FmirlZ51134mes")});
            QVERIFY(w->isVisible());
            QCOMPARE(cellsInArmoire(), (QStringList{"C, 2", "C, 3"}));
            QCOMPARE(cellar::cell(QStringLiteral("SELECT RngMaj FROM Rng WHERE Rng_Id = 2")).toString(),
                     stamp);
            pickCell(w->pcbRng, 2, 0, Qt::RightButton);
            QVERIFY(!w->btnValider->isEnabled());
            pickCell(w->pcbRng, 2, 2);
            w->btnValider->click();
        });
        QCOMPARE(cellsInArmoire(), QStringList{});
        QCOMPARE(NbToStore, 0);
    }

    void aCancelWritesNothing()
    {
        layRack(cellar::kArmoire, 4);
        palmerIn(0, 2);
        stock::EtatMode = QStringLiteral("0");
        freeInArmoire(true, [](FmirlZ5 *w) {
            pickCell(w->pcbRng, 2, 0);
            pickCell(w->pcbRng, 2, 1);
            w->close();
        });
        QCOMPARE(cellsInArmoire(), (QStringList{"C, 1", "C, 2"}));
        QCOMPARE(storedPlace().trimmed(), QStringLiteral("Armoire"));
        QCOMPARE(NbToStore, -4);
        QVERIFY(!stock::EtatRefresh);
    }
};

MIRL_TEST_CLASS(TestFreeCells)
#include "free_cells_test.moc"
