// The take-out pickers as the exit window meets them: the cells of the leaving wine offered
// in blue, picked over two racks with the count carried from one opening to the next, the
// cells of an earlier opening left out, the exit's save freeing them; and a cancel that
// hands back nothing.

#include "exit_driver.h"
#include "moves_fixture.h"
#include "racks_fixture.h"
#include "support/program_folder.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/core/texts.h"
#include "data/db/connection.h"
#include "data/db/large_values.h"
#include "data/db/racks.h"
#include "data/db/stock_records.h"
#include "data/racks/rack_work_file.h"
#include "data/stock/entry_state.h"
#include "data/stock/exit_windows.h"
#include "data/stock/position_file.h"
#include "windows/racks/exit_positions_window.h"
#include "windows/racks/rack_plan_view.h"
#include "windows/racks/rack_window_parts.h"
#include "windows/stock/exit_window.h"
#include "windows/stock/pick_box.h"
#include "windows/table/window_table.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace racks;
using namespace rackstest;
using namespace exittest;

namespace {

QString text(const char *key)
{
    return core::ResString(QLatin1String(key));
}

QString picker(bool fixed)
{
    return fixed ? QStringLiteral("FmirlZ41") : QStringLiteral("FmirlZ4");
}

// The cells of stock line 1 (Palmer 2015) in a rack, by address.
QStringList cellsOfPalmer2015(qint32 rack)
{
    return cellar::cell(
               QStringLiteral("SELECT group_concat(cell, '/') FROM (SELECT Lig || ', ' || Col AS cell "
                              "FROM RDt WHERE Sol_Id = 1 AND Rng_Id = ? ORDER BY Lig, Col)"),
               {rack})
        .toString()
        .split(u'/', Qt::SkipEmptyParts);
}

// The picker as the exit window opens it on Cave, its layout in the work file, offering
// the cells listed.
void openCave(const QStringList &offered)
{
    layRack(cellar::kCave, 1);
    db::Rng = db::RngRow{};
    db::Rng.Rng_Id = cellar::kCave;
    db::Rng.Nom = QStringLiteral("Cave");
    db::writeWorkFile(RackWorkFile(),
                      cellar::cell(QStringLiteral("SELECT Tab FROM Rng WHERE Rng_Id = 1")).toByteArray());
    stock::RngCells = offered;
}

} // namespace

class TestExitPositions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        freshCellar();
        stock::NbTaken = 0;
    }

    // Palmer 2015 leaves 3 bottles, from A, 1 and A, 2 of Cave and B, 2 and C, 3 of Armoire.
    void anExitTakesItsCellsFromTwoRacks_data()
    {
        QTest::addColumn<bool>("fixed");
        QTest::newRow("plain grid") << false;
        QTest::newRow("fixed model") << true;
    }
    void anExitTakesItsCellsFromTwoRacks()
    {
        QFETCH(bool, fixed);
        layRack(cellar::kCave, 1);
        layRack(cellar::kArmoire, fixed ? 4 : 1);
        for (const char *lig : {"B", "C"})
            cellar::addRow(
                QStringLiteral("RDt"),
                {{QStringLiteral("Lig"), QLatin1String(lig)},
                 {QStringLiteral("Col"), lig[0] == 'B' ? QStringLiteral("2") : QStringLiteral("3")},
                 {QStringLiteral("Sol_Id"), cellar::kPalmer2015},
                 {QStringLiteral("Rng_Id"), cellar::kArmoire}});
        reopenTables();
        stock::Fmirl9 w;
        showWindow(&w);
        choosePalmer2015(w);
        typeInto(&w, w.txtQte, QStringLiteral("3"));

        mirltest::whenShown(QStringLiteral("FmirlZ4"), [](QWidget *shown) {
            auto *z = static_cast<FmirlZ4 *>(shown);
            // The leaving wine's cells in blue; Palmer 2018's cell in its wine's colour.
            QCOMPARE(cellColour(z->pcbRng, 0, 0), QStringLiteral("FF0000"));
            QCOMPARE(cellColour(z->pcbRng, 0, 1), QStringLiteral("FF0000"));
            QCOMPARE(cellColour(z->pcbRng, 0, 2), QStringLiteral("FF"));
            QVERIFY(z->lblNbBtl->text().startsWith(QStringLiteral("3 ")));
            QVERIFY(z->lblNbBtl->text().endsWith(text("FmirlZ41204lab")));
            QVERIFY(!z->btnValider->isEnabled());
            pickCell(z->pcbRng, 0, 1, Qt::RightButton); // nothing picked for the exit yet
            QCOMPARE(mirltest::shownMessages(), QStringList{text("FmirlZ41208mes")});
            pickCell(z->pcbRng, 0, 2); // another wine
            pickCell(z->pcbRng, 1, 0); // a free cell
            pickCell(z->pcbRng, 0, 1);
            QCOMPARE(cellColour(z->pcbRng, 0, 1), QStringLiteral("FFFFFF"));
            QVERIFY(z->btnValider->isEnabled()); // the wine lies in two racks
            QVERIFY(z->lblNbBtl->text().startsWith(QStringLiteral("2 ")));
            z->btnValider->click();
        });
        pick(&w, w.cmbRng, QStringLiteral("Cave"));
        QCOMPARE(stock::NbTaken, 1);
        QCOMPARE(w.sorties().count(), 1);
        QCOMPARE(w.sorties().read(0).LigCol.str().trimmed(), QStringLiteral("A, 2"));

        mirltest::clearShownWindows();
        mirltest::whenShown(picker(fixed), [](QWidget *shown) {
            auto *z = static_cast<FmirlZ4 *>(shown);
            QCOMPARE(z->NbLeft, 2);
            pickCell(z->pcbRng, 1, 1, Qt::RightButton); // a cell was picked for the exit: no word
            QVERIFY(mirltest::shownMessages().isEmpty());
            pickCell(z->pcbRng, 2, 2);
            pickCell(z->pcbRng, 1, 1);
            QVERIFY(z->lblNbBtl->text().isEmpty());
            z->btnValider->click();
        });
        pick(&w, w.cmbRng, QStringLiteral("Armoire"));
        QCOMPARE(stock::NbTaken, 3);

        // Cave again: the cell taken earlier is not offered, and no bottle is left.
        mirltest::whenShown(QStringLiteral("FmirlZ4"), [](QWidget *shown) {
            auto *z = static_cast<FmirlZ4 *>(shown);
            QCOMPARE(cellColour(z->pcbRng, 0, 0), QStringLiteral("FF0000"));
            QCOMPARE(cellColour(z->pcbRng, 0, 1), QStringLiteral("FF"));
            pickCell(z->pcbRng, 0, 0);
            QCOMPARE(mirltest::shownMessages(), QStringList{text("FmirlZ41206mes")});
            z->btnAnnuler->click();
        });
        pick(&w, w.cmbRng, QStringLiteral("Cave"));
        QCOMPARE(stock::NbTaken, 3);
        QCOMPARE(w.sorties().count(), 3);

        click(&w, w.btnEnregistrer);
        backTo(&w);
        QCOMPARE(cellsOfPalmer2015(cellar::kCave), QStringList{"A, 1"});
        QCOMPARE(cellsOfPalmer2015(cellar::kArmoire), QStringList());
        QCOMPARE(stock::NbTaken, 0);
    }

    // One rack: Valider waits for every bottle's cell; a cell given back is offered again.
    void oneRackAsksForEveryBottle()
    {
        openCave({"A, 1", "A, 2", "B, 4"});
        stock::NbToTake = 2;
        stock::RackCount = 1;
        mirltest::whenShown(QStringLiteral("FmirlZ4"), [](QWidget *shown) {
            auto *z = static_cast<FmirlZ4 *>(shown);
            pickCell(z->pcbRng, 1, 3);
            QVERIFY(!z->btnValider->isEnabled());
            pickCell(z->pcbRng, 0, 0);
            QVERIFY(z->btnValider->isEnabled());
            pickCell(z->pcbRng, 0, 1); // no bottle left
            QCOMPARE(mirltest::shownMessages(), QStringList{text("FmirlZ41206mes")});
            pickCell(z->pcbRng, 1, 3, Qt::RightButton);
            QCOMPARE(cellColour(z->pcbRng, 1, 3), QStringLiteral("FF0000"));
            QVERIFY(!z->btnValider->isEnabled());
            pickCell(z->pcbRng, 0, 1);
            z->btnValider->click();
        });
        QVERIFY(mainwin::showWindow(QStringLiteral("FmirlZ4")));
        QCOMPARE(stock::RngCells, (QStringList{"A, 1", "A, 2"}));
        QCOMPARE(stock::NbToTake, qint16(2));
        QCOMPARE(stock::NbTaken, 2);
        QVERIFY(!QFile::exists(db::rngTmpPath()));
    }

    void aCancelHandsBackNothing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("cancel") << QStringLiteral("cancel");
        QTest::newRow("close box") << QStringLiteral("close");
        QTest::newRow("damaged work file") << QStringLiteral("damaged");
    }
    void aCancelHandsBackNothing()
    {
        QFETCH(QString, how);
        openCave({"A, 1", "A, 2"});
        stock::NbToTake = 3;
        stock::NbTaken = 1;
        stock::RackCount = 2;
        if (how == u"damaged") {
            const QByteArray bytes = mirltest::readFile(db::rngTmpPath());
            db::writeWorkFile(db::rngTmpPath(), bytes.left(bytes.size() - 5));
        }
        mirltest::whenShown(QStringLiteral("FmirlZ4"), [&](QWidget *shown) {
            auto *z = static_cast<FmirlZ4 *>(shown);
            pickCell(z->pcbRng, 0, 0);
            QCOMPARE(stock::NbTaken, 2);
            if (how == u"cancel")
                z->btnAnnuler->click();
            else
                z->close();
        });
        QVERIFY(mainwin::showWindow(QStringLiteral("FmirlZ4")));
        QCOMPARE(stock::NbToTake, qint16(9999));
        QCOMPARE(stock::NbTaken, 1);
        QCOMPARE(stock::RngCells, (QStringList{"A, 1", "A, 2"}));
        QVERIFY(!QFile::exists(db::rngTmpPath()));
        QCOMPARE(mirltest::shownMessages(),
                 how == u"damaged" ? QStringList{text("FmirlZ41194mes")} : QStringList());
    }
};

MIRL_TEST_CLASS(TestExitPositions)
#include "exit_positions_test.moc"
