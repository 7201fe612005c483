// The windows of the other parts reached from the main window: the entry command opens
// the bottle entry window itself, from its menu row, its quick button and its key; when
// the window closes the user is back in the main window, whose menus follow what was
// entered.

#include "main_fixture.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "support/entry_driver.h"
#include "support/test_cellar.h"

#include "data/core/globals.h"
#include "data/core/selection.h"
#include "data/core/texts.h"
#include "data/db/connection.h"
#include "data/stock/entry_state.h"
#include "windows/main/menu_column.h"
#include "windows/stock/entry_window.h"
#include "windows/stock/pick_box.h"
#include "windows/table/window_table.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTest>

using namespace maintest;

class TestWindowOpeners : public QObject
{
    Q_OBJECT

    std::unique_ptr<mainwin::Fmirl1> w_;

    // The user's way to the entry command.
    void openEntries(const QString &way)
    {
        if (way == QLatin1String("menu")) {
            QTest::mouseClick(w_->MnuP0->titleArea(2), Qt::LeftButton, {}, QPoint(20, 10));
            QTest::mouseClick(w_->MnuP0->entryArea(2, 0), Qt::LeftButton, {}, QPoint(20, 8));
        } else if (way == QLatin1String("quick button")) {
            QTest::mouseClick(w_->MCde[0], Qt::LeftButton);
        } else {
            // "Entrées" is Ctrl+N in French with no menu open.
            QTest::keyClick(w_->MCde[7], Qt::Key_N, Qt::ControlModifier);
        }
    }

    // The desktop gives the focus back to the main window once the window above it closed
    // (the offscreen platform leaves that to the test).
    void backToMainWindow()
    {
        QVERIFY(!QApplication::activeModalWidget());
        w_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w_.get()));
    }

private Q_SLOTS:
    void init()
    {
        freshFolder();
        core::LoadSharedTexts();
        // The test cellar, its stock taken away: nothing to take out yet.
        cellar::use();
        for (const char *table : {"RDt", "ClaVin", "CmtSor", "Sortie", "Entree", "Solde"})
            db::exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
        entrytest::openCellar();
        // Bottles go in without rack cells: no question about placing them.
        core::PlanOn = false;
        db::DbName = QStringLiteral("Cave.MDB");
        w_ = makeMainWindow(true);
        QVERIFY(QTest::qWaitForWindowActive(w_.get()));
    }
    void cleanup() { w_.reset(); }

    void theEntryCommandOpensTheEntryWindow_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("menu row") << "menu";
        QTest::newRow("quick button") << "quick button";
        QTest::newRow("key") << "key";
    }
    void theEntryCommandOpensTheEntryWindow()
    {
        QFETCH(QString, way);
        QVERIFY(mainwin::hasWindow(QStringLiteral("Fmirl2")));
        QVERIFY(w_->entryEnabled(2, 0));
        QVERIFY(!w_->entryEnabled(2, 1));
        core::PickSol = 7;
        bool modal = false;
        qint32 pickSol = -1;
        mirltest::whenShown(QStringLiteral("Fmirl2"), [&](QWidget *window) {
            auto *entry = qobject_cast<stock::Fmirl2 *>(window);
            QVERIFY(entry);
            modal = entry->isModal();
            pickSol = core::PickSol;
            entrytest::click(*entry, entry->btnFermer);
        });
        openEntries(way);
        backToMainWindow();
        QCOMPARE(mirltest::shownWindows().size(), 1);
        QCOMPARE(mirltest::shownWindows().first().name, QStringLiteral("Fmirl2"));
        QVERIFY(modal);
        // No stock line preselected.
        QCOMPARE(pickSol, 0);
        QCOMPARE(core::HelpCtx, 1001);
        // Nothing entered: the menus stay as they were.
        QVERIFY(!w_->entryEnabled(2, 1));
    }

    void bottlesEnteredOpenTheStockCommands()
    {
        mirltest::whenShown(QStringLiteral("Fmirl2"), [](QWidget *window) {
            auto &entry = *qobject_cast<stock::Fmirl2 *>(window);
            QVERIFY(QTest::qWaitForWindowActive(window));
            entrytest::choosePalmer2015(entry);
            entrytest::type(entry, QStringLiteral("6"));
            entrytest::press(entry, Qt::Key_Tab);
            entrytest::fill(entry, entry.cmbCla, QStringLiteral("Grand cru classé"));
            entrytest::click(entry, entry.btnEnregistrer);
            entrytest::click(entry, entry.btnFermer);
        });
        w_->runEntry(2, 0);
        backToMainWindow();
        QCOMPARE(cellar::count(QStringLiteral("Entree")), 1);
        QCOMPARE(cellar::count(QStringLiteral("Solde")), 1);
        // The return to the main window rebuilt its menus: the bottles can be taken out,
        // listed and looked up.
        QVERIFY(w_->entryEnabled(2, 1));
        QVERIFY(w_->entryEnabled(3, 0));
        QVERIFY(w_->entryEnabled(4, 0));
        QCOMPARE(stock::MainRefresh, QStringLiteral("0"));
    }

    void theStockCommandsOpenTheExitWindows_data()
    {
        QTest::addColumn<int>("menu");
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("window");
        QTest::newRow("exits") << 2 << 1 << "Fmirl9";
        QTest::newRow("changes") << 2 << 2 << "Fmirl30";
        QTest::newRow("exit types") << 3 << 11 << "FSelTSr";
    }
    void theStockCommandsOpenTheExitWindows()
    {
        QFETCH(int, menu);
        QFETCH(int, entry);
        QFETCH(QString, window);
        cellar::use();
        entrytest::openCellar();
        // Bottles taken out before: the reports of the exits are there.
        cellar::addExit({cellar::kPalmer2015, 1, QStringLiteral("20250101"), 50.0, 0.0, cellar::kDrunk});
        cellar::reopenTables();
        w_->Aff_Fmirl1_Init(false);
        QVERIFY(w_->entryEnabled(menu, entry));
        core::PickSol = 7;
        qint32 pickSol = -1;
        mirltest::whenShown(window, [&](QWidget *shown) {
            pickSol = core::PickSol;
            QVERIFY(qobject_cast<QDialog *>(shown)->isModal());
            QTest::keyClick(shown, Qt::Key_Escape);
        });
        w_->runEntry(menu, entry);
        QCOMPARE(mirltest::shownWindows().size(), 1);
        QCOMPARE(mirltest::shownWindows().first().name, window);
        if (window == QLatin1String("Fmirl9")) QCOMPARE(pickSol, 0);
    }
};
MIRL_TEST_CLASS(TestWindowOpeners)

#include "window_openers_test.moc"
