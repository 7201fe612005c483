// The grape-mix window of a stock line's wine and colour.

#include "wine_fixture.h"

#include "support/program_folder.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/core/globals.h"
#include "data/core/selection.h"
#include "data/core/settings.h"
#include "data/db/connection.h"
#include "data/db/reference_records.h"
#include "windows/table/window_table.h"
#include "windows/wines/grape_grid.h"
#include "windows/wines/grape_mix_window.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace winetest;

// Opens the grape-mix window on a stock line, changes its rows and checks what the save leaves in
// CruCep. Each run starts from a red mix of 50, 30 and 20 and a white one for the same wine, so a
// write to the wrong colour shows. The helper open() passes the line in core::PickSol and hands
// the window to a lambda, which must also close it. Saved shares are read back with mix(), and row
// ids tell a rewritten row from a new one.
class TestGrapeMix : public QObject
{
    Q_OBJECT

    Place place;
    qint32 wine = 0;
    qint32 line = 0;
    qint32 syrah = 0, grenache = 0, mourvedre = 0;
    // The CCr_Id of Syrah's share in the mix, not the id of the grape; it lets a test follow that
    // one stored row.
    qint32 syrahRow = 0;

    // Counts the rows of both colours: four after init().
    static int mixRows() { return count(QStringLiteral("SELECT count(*) FROM CruCep")); }

    // Opens the window on the stock line, lets `drive` act on it, and waits until it closes.
    static void open(qint32 stockLine, const std::function<void(wines::Fmirl2C &)> &drive)
    {
        // Set before the window is shown, which takes the line from here and puts the value back
        // to 0.
        core::PickSol = stockLine;
        // Nothing here closes the window, so `drive` has to end in a save, a cancel or reject().
        mirltest::whenShown(QStringLiteral("Fmirl2C"),
                            [drive](QWidget *w) { drive(*qobject_cast<wines::Fmirl2C *>(w)); });
        mainwin::showWindow(QStringLiteral("Fmirl2C"));
    }

private Q_SLOTS:
    void init()
    {
        place = prepareCellar();
        syrah = addGrape(QStringLiteral("Syrah"));
        grenache = addGrape(QStringLiteral("Grenache"));
        mourvedre = addGrape(QStringLiteral("Mourvèdre"));
        wine = addWine(QStringLiteral("Les Tourelles"), place, kNoTitle);
        line = addStockLine(wine, kRed, place);
        // The three red shares add up to exactly 100, so raising one by a single point is enough
        // for a refusal.
        syrahRow = addMix(wine, syrah, kRed, 50);
        addMix(wine, grenache, kRed, 30);
        addMix(wine, mourvedre, kRed, 20);
        // The same wine in white keeps its own mix.
        addMix(wine, grenache, kWhite, 100);
    }

    void showsTheWineOfTheStockLine()
    {
        // The stock line stands in another country than its wine: the wine's is shown.
        const Place elsewhere{1, place.ter, place.app};
        const qint32 other = addStockLine(wine, kRed, elsewhere);
        open(other, [](wines::Fmirl2C &w) {
            QCOMPARE(w.lblVin->text(), QStringLiteral("Les Tourelles"));
            QCOMPARE(w.lblTit->text(), QString());
            QCOMPARE(w.lblPays->text(), QStringLiteral("Ruritanie"));
            QCOMPARE(w.lblCou->text(), QStringLiteral("Rouge"));
            QCOMPARE(shownRows(w.grid), (QStringList{"Syrah 50.0", "Grenache 30.0", "Mourvèdre 20.0"}));
            // The three grapes all stand in rows, which leaves none to choose.
            QVERIFY(listEntries(w.grid->cmbCepage).isEmpty());
            QCOMPARE(core::PickSol, 0);
            w.reject();
        });
        // After closing, the wine and colour of the line remain in the shared records db::Cru and
        // db::Categ.
        QCOMPARE(db::Cru.Cru_Id, wine);
        QCOMPARE(db::Categ.Cat_Id, kRed);
    }

    // A grape removed and added again keeps its stored row, which the save rewrites.
    void aGrapeAddedBackKeepsItsRow()
    {
        open(line, [](wines::Fmirl2C &w) {
            QTest::mouseClick(w.grid->btnSupprimer[0], Qt::LeftButton);
            addGrapeRow(w.grid, QStringLiteral("Syrah"));
            // Syrah comes back at the bottom: the other two moved up, so its box is now number 2.
            typeInto(w.grid->txtPCent[2], QStringLiteral("45,5"));
            QTest::mouseClick(w.btnEnregistrer, Qt::LeftButton);
        });
        QCOMPARE(mix(wine, kRed), (QStringList{"Syrah 45.5", "Grenache 30", "Mourvèdre 20"}));
        // Read by the old row id, which shows that the stored row was updated and not deleted and
        // inserted anew.
        QCOMPARE(cell(QStringLiteral("SELECT CepPro FROM CruCep WHERE CCr_Id = ?"), {syrahRow}).toDouble(),
                 45.5);
        QCOMPARE(mixRows(), 4);
    }

    void removedGrapesArePurged_data()
    {
        QTest::addColumn<int>("removed");
        QTest::addColumn<QStringList>("left");
        // Row 0 is deleted each time and the rest move up, so two clicks take Syrah and then
        // Grenache.
        QTest::newRow("two of three") << 2 << QStringList{"Mourvèdre 20"};
        QTest::newRow("all") << 3 << QStringList{};
    }
    void removedGrapesArePurged()
    {
        QFETCH(int, removed);
        QFETCH(QStringList, left);
        open(line, [removed](wines::Fmirl2C &w) {
            for (int i = 0; i < removed; ++i)
                QTest::mouseClick(w.grid->btnSupprimer[0], Qt::LeftButton);
            QTest::mouseClick(w.btnEnregistrer, Qt::LeftButton);
        });
        QCOMPARE(mix(wine, kRed), left);
        // Grenache is removed from the red mix only; its white share must survive the purge.
        QCOMPARE(mix(wine, kWhite), QStringList{"Grenache 100"});
    }

    void addingAGrapeAddsItsRow()
    {
        // Created before the window opens, so the grid knows the name and asks no question.
        const qint32 cinsault = addGrape(QStringLiteral("Cinsault"));
        open(line, [](wines::Fmirl2C &w) {
            // Lowered from 50 to make room: 40 + 30 + 20 + 10 is 100, which is still accepted.
            typeInto(w.grid->txtPCent[0], QStringLiteral("40"));
            addGrapeRow(w.grid, QStringLiteral("Cinsault"));
            typeInto(w.grid->txtPCent[3], QStringLiteral("10"));
            QTest::mouseClick(w.btnEnregistrer, Qt::LeftButton);
        });
        QCOMPARE(mix(wine, kRed), (QStringList{"Syrah 40", "Grenache 30", "Mourvèdre 20", "Cinsault 10"}));
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM CruCep WHERE Cep_Id = ?"), {cinsault}), 1);
    }

    // A save marks the data as changed, even when it has nothing to write.
    // Return on a focused button clicks it, as a click does.
    void returnOnAFocusedButtonClicksIt_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("saved");
        QTest::newRow("grape validation")
            << "btnValider" << QStringList{"Syrah 50", "Grenache 30", "Mourvèdre 20", "Cinsault 0"};
        // Cinsault is typed in the box here too, but a name becomes a row only through btnValider,
        // so it is not saved.
        QTest::newRow("row removal") << "btnSupprimer0" << QStringList{"Grenache 30", "Mourvèdre 20"};
        QTest::newRow("save") << "btnEnregistrer" << QStringList{"Syrah 50", "Grenache 30", "Mourvèdre 20"};
    }
    void returnOnAFocusedButtonClicksIt()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, saved);
        addGrape(QStringLiteral("Cinsault"));
        open(line, [button](wines::Fmirl2C &w) {
            // The focus set below takes effect only in an active window, so this wait comes first.
            QVERIFY(QTest::qWaitForWindowActive(&w));
            typeInto(w.grid->cmbCepage, QStringLiteral("Cinsault"));
            // The removal button is taken from the grid's array by row, the other two by object
            // name.
            QPushButton *b = button == QLatin1String("btnSupprimer0") ? w.grid->btnSupprimer[0]
                                                                      : w.findChild<QPushButton *>(button);
            QVERIFY(b);
            b->setFocus(Qt::TabFocusReason);
            QTest::keyClick(b, Qt::Key_Return);
            // In the "save" case Return has already closed the window; the other two still need
            // the save that the final check reads.
            if (w.isVisible()) QTest::mouseClick(w.btnEnregistrer, Qt::LeftButton);
        });
        QCOMPARE(mix(wine, kRed), saved);
    }

    void savingMarksTheDataChanged()
    {
        // The wine has no rosé mix, so this save has no share to write.
        const qint32 rose = addStockLine(wine, kRose, place);
        // Put at 0 first, so that the 1 found afterwards can come only from the save.
        db::DataDirty = QStringLiteral("0");
        open(rose, [](wines::Fmirl2C &w) { QTest::mouseClick(w.btnEnregistrer, Qt::LeftButton); });
        QCOMPARE(mix(wine, kRose), QStringList{});
        QCOMPARE(db::DataDirty, QStringLiteral("1"));
    }

    void cancelWritesNothing()
    {
        open(line, [](wines::Fmirl2C &w) {
            QTest::mouseClick(w.grid->btnSupprimer[1], Qt::LeftButton);
            // Queued before the unknown name is added, as the question is raised during that call.
            mirltest::answerMessage(QStringLiteral("btnYes"));
            addGrapeRow(w.grid, QStringLiteral("Counoise"));
            typeInto(w.grid->txtPCent[0], QStringLiteral("10"));
            QTest::mouseClick(w.btnAbandonner, Qt::LeftButton);
        });
        QCOMPARE(mix(wine, kRed), (QStringList{"Syrah 50", "Grenache 30", "Mourvèdre 20"}));
        // Cancelling drops the changes to the mix, but the variety was stored as soon as the
        // question was answered and stays.
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM Cepage WHERE CepLib = 'Counoise'")), 1);
    }

    void aTotalAbove100IsRefused()
    {
        open(line, [](wines::Fmirl2C &w) {
            // 50 + 30 + 21 gives the 101 quoted in the message.
            typeInto(w.grid->txtPCent[2], QStringLiteral("21"));
            QTest::mouseClick(w.btnEnregistrer, Qt::LeftButton);
            QCOMPARE(mirltest::shownMessages(), QStringList{"101% : Ça fait beaucoup!"});
            QVERIFY(w.isVisible());
            // The refused save left the window open, so the test closes it itself.
            w.reject();
        });
        QCOMPARE(mix(wine, kRed), (QStringList{"Syrah 50", "Grenache 30", "Mourvèdre 20"}));
    }

    // Rows beyond the tenth cannot be shown; a save leaves them as they are.
    void rowsBeyondTheTenthStay()
    {
        // Eight more shares make eleven red rows, one more than the grid can show.
        for (int i = 0; i < 8; ++i)
            addMix(wine, addGrape(QStringLiteral("Cépage %1").arg(i)), kRed, 1);
        open(line, [](wines::Fmirl2C &w) {
            QCOMPARE(w.grid->GrapeLastRow(), 9);
            // Besides giving the save a row to purge, this takes away 50 points, without which the
            // shares would pass 100 and be refused.
            QTest::mouseClick(w.grid->btnSupprimer[0], Qt::LeftButton);
            QTest::mouseClick(w.btnEnregistrer, Qt::LeftButton);
        });
        // Eleven less the one removed: the row that was not shown is still stored.
        QCOMPARE(mix(wine, kRed).size(), 10);
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM CruCep WHERE CCr_Id = ?"), {syrahRow}), 0);
    }

    void withoutAStockLineTheWindowCloses()
    {
        const int ended = mirltest::endProgramCount();
        // A line of 0 stands for none. The lambda would merely close the window if it did come up.
        open(0, [](wines::Fmirl2C &w) { w.reject(); });
        QCOMPARE(mirltest::shownMessages(), QStringList{"err grave adcons null"});
        QCOMPARE(mirltest::shownWindows().first().heading, QStringLiteral("Erreur grave"));
        // The message is the one window recorded.
        QCOMPARE(mirltest::shownWindows().size(), 1);
        QCOMPARE(mirltest::endProgramCount(), ended);
        // The default comes back, so no window position was stored under this name.
        QCOMPARE(core::SettingGetDirect(QStringLiteral("Fmirl2CTop"), QStringLiteral("(none)")),
                 QStringLiteral("(none)"));
    }
};
MIRL_TEST_CLASS(TestGrapeMix)

#include "grape_mix_test.moc"
