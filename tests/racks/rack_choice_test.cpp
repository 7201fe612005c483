// The rack choices: the owner's racks listed, the chosen layout exported and the window of
// its model opened; for a stock line, placing or freeing, and its storage text set once
// every bottle has a cell.

#include "racks_fixture.h"
#include "support/program_folder.h"
#include "support/test_cellar.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/core/selection.h"
#include "data/core/texts.h"
#include "data/db/connection.h"
#include "data/db/large_values.h"
#include "data/db/racks.h"
#include "data/racks/rack_layout_codec.h"
#include "data/stock/stock_list_state.h"
#include "windows/racks/rack_choice_window.h"
#include "windows/table/window_table.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QTest>

using namespace racks;
using namespace rackstest;

namespace {

QStringList items(const QComboBox *box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

QStringList g_opened;

// The rack windows, each recording its name and the exported model; a placing window
// leaves `left` bottles without a cell.
void recordRackWindows(qint32 left)
{
    g_opened.clear();
    for (const char *name : {"FmirlZ1", "FmirlZ11", "FmirlZ3", "FmirlZ31", "FmirlZ5", "FmirlZ51"}) {
        const QString window = QLatin1String(name);
        mainwin::replaceWindow(window, [window, left] {
            const auto header = DecodeRngHeader(mirltest::readFile(db::RngTmpPath));
            g_opened << window + u':' + QString::number(header ? header->Model : -1);
            if (window.startsWith(QLatin1String("FmirlZ3"))) NbToStore = left;
        });
    }
}

QString place(qint32 line)
{
    return cellar::cell(QStringLiteral("SELECT Empl FROM Solde WHERE Sol_Id = ?"), {line})
        .toString()
        .trimmed();
}

} // namespace

class TestRackChoice : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        openCellar();
        db::exec(QStringLiteral("UPDATE Rng SET Nom = 'Cave #1' WHERE Rng_Id = 1"));
        db::exec(QStringLiteral("UPDATE Rng SET Tab = ? WHERE Rng_Id = 2"),
                 {cellar::rackLayout(QStringLiteral("Armoire"), 4)});
        cellar::reopenTables();
    }

    void browsingOpensThePlanOfTheModel()
    {
        recordRackWindows(0);
        FmirlW1 w;
        show(&w);
        // The names as stored, none chosen.
        QCOMPARE(items(w.cmbRng), (QStringList{"Armoire", "Cave #1"}));
        QCOMPARE(w.cmbRng->currentIndex(), -1);
        chooseItem(w.cmbRng, QStringLiteral("Cave #1"));
        chooseItem(w.cmbRng, QStringLiteral("Armoire"));
        QCOMPARE(g_opened, (QStringList{"FmirlZ1:1", "FmirlZ11:4"}));
        // A rack whose layout cannot be read: a message, nothing opens.
        db::exec(QStringLiteral("UPDATE Rng SET Tab = x'00' WHERE Rng_Id = 1"));
        cellar::reopenTables();
        chooseItem(w.cmbRng, QStringLiteral("Cave #1"));
        QCOMPARE(g_opened.size(), 2);
        QCOMPARE(mirltest::shownMessages(), QStringList{core::ResString(QStringLiteral("FmirlW10602mes"))});
        // The close button deletes the work file.
        QVERIFY(QFile::exists(db::rngTmpPath()));
        w.btnFermer->click();
        QVERIFY(!QFile::exists(db::rngTmpPath()));
    }

    void aStockLineIsPlacedOrFreed_data()
    {
        QTest::addColumn<qint32>("line");
        QTest::addColumn<qint32>("bottles"); // the line's bottles in stock
        QTest::addColumn<QString>("rack");
        QTest::addColumn<qint32>("left"); // left without a cell by the placing window
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QString>("opened");
        QTest::addColumn<QString>("stored");
        const QStringList all{"Armoire", "Cave #1"};
        QTest::newRow("placed, every bottle")
            << cellar::kPalmer2015 << 5 << "Cave #1" << 0 << all << "FmirlZ3:1"
            << "Cave #1";
        QTest::newRow("placed in a fixed model")
            << cellar::kPalmer2015 << 5 << "Armoire" << 0 << all << "FmirlZ31:4"
            << "Armoire";
        QTest::newRow("placed, bottles left")
            << cellar::kPalmer2015 << 5 << "Cave #1" << 1 << all << "FmirlZ3:1"
            << "Cave";
        QTest::newRow("freed") << cellar::kSolaia2020 << 1 << "Armoire" << 0 << QStringList{"Armoire"}
                               << "FmirlZ51:4"
                               << "";
    }
    void aStockLineIsPlacedOrFreed()
    {
        QFETCH(qint32, line);
        QFETCH(qint32, bottles);
        QFETCH(QString, rack);
        QFETCH(qint32, left);
        QFETCH(QStringList, listed);
        QFETCH(QString, opened);
        QFETCH(QString, stored);
        db::exec(QStringLiteral("UPDATE Solde SET QtéCnt = ? WHERE Sol_Id = ?"), {bottles, line});
        cellar::reopenTables();
        recordRackWindows(left);
        core::CurSol = line;
        stock::EtatMode = QStringLiteral("0");
        FmirlW2 w;
        show(&w);
        QCOMPARE(items(w.cmbRng), listed);
        if (g_opened.isEmpty()) chooseItem(w.cmbRng, rack);
        QCOMPARE(g_opened, QStringList{opened});
        QCOMPARE(place(line), stored);
    }

    void aLoneRackIsFreedAtOnce()
    {
        // Every bottle of Solaia has its cell in Armoire: in the stock list's mode 9 the
        // freeing window opens at once and the choice closes without showing.
        db::exec(QStringLiteral("UPDATE Solde SET QtéCnt = 1 WHERE Sol_Id = ?"), {cellar::kSolaia2020});
        cellar::reopenTables();
        recordRackWindows(0);
        core::CurSol = cellar::kSolaia2020;
        stock::EtatMode = QStringLiteral("9");
        mainwin::showWindow(QStringLiteral("FmirlW2"));
        QCOMPARE(g_opened, QStringList{"FmirlZ51:4"});
        QVERIFY(mirltest::shownWindows().isEmpty());
    }
};

MIRL_TEST_CLASS(TestRackChoice)
#include "rack_choice_test.moc"
