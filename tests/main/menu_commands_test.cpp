// The commands behind the menus' rows: what each sets before it opens its window, the help
// state it leaves, the backup command's flag, the inventory confirmation, the quick
// buttons and the mouse moves over the rows.

#include "main_fixture.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/core/app_paths.h"
#include "data/core/globals.h"
#include "data/core/selection.h"
#include "data/core/texts.h"
#include "data/db/connection.h"
#include "data/main/menu_layout.h"
#include "data/racks/rack_layout.h"
#include "data/stock/entry_state.h"
#include "data/stock/stock_list_state.h"
#include "data/wines/reference_lists_state.h"
#include "support/test_cellar.h"
#include "ui/frame/window_geometry.h"
#include "windows/main/menu_column.h"
#include "windows/table/window_table.h"

#include <QFile>
#include <QPushButton>
#include <QTest>

using namespace maintest;

// Drives the main window through clicks on titles, rows and quick buttons, or through runEntry()
// where a row cannot or need not be clicked, then reads what was recorded. A record holds the
// shared settings as they stood when the window opened, so a value that a command sets beforehand
// is told apart from one changed later. A whenOpened() callback plays the part of the opened
// window and changes the shared state as that window would. The tests share w_, which init()
// builds anew for each run, data rows included.
class TestMenuCommands : public QObject
{
    Q_OBJECT

    std::unique_ptr<mainwin::Fmirl1> w_;

    // Opens the menu by a click on its title, then clicks the row.
    void clickEntry(int n, int i) { maintest::clickEntry(*w_, n, i); }

private Q_SLOTS:
    void init()
    {
        // The folder, the cellar and the old program file must be in place before the window is
        // made, because making it evaluates which rows are available. C8021.backup counts as an
        // old program file, which a language backup such as French.backup does not; without it row
        // 8 of menu 5 stays disabled and the "Version Antérieure" case would open nothing.
        freshFolder();
        makeCellar(Cellar::Full);
        QFile old(core::AppDir + QStringLiteral("C8021.backup"));
        QVERIFY(old.open(QIODevice::WriteOnly));
        recordWindows();
        // Opening one menu closes the others, so a test finds at most the menu it opened itself.
        core::FermMenuOn = true;
        w_ = makeMainWindow(true);
    }
    // w_ gets its new window only at the end of init(). Without this reset the old window would
    // still be alive while the next folder and cellar are set up.
    void cleanup() { w_.reset(); }

    // Menus count from 1 and entries from 0, so 3 and 0 mean the first row of the third menu.
    // Several rows share a window and differ only by the mode they set: Fmirl5 opens with "0",
    // "6", "7", "8" or "9", and Fmirl8 with "1" to "4". A wrong mode would therefore open the
    // right window with the wrong list, which the window's name alone cannot show.
    void everyRowOpensItsWindow_data()
    {
        QTest::addColumn<int>("menu");
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("mode");     // EtatMode when it opened ("x": left as it was)
        QTest::addColumn<bool>("pickCleared"); // PickSol 0 when it opened
        QTest::addColumn<bool>("keepsPlace");  // KeepFormPos ran
        QTest::addColumn<int>("topic");        // the window's help topic afterwards, -1 unchanged
        QTest::newRow("Restaurer") << 1 << 6 << "FmirlCR"
                                   << "x" << false << false << 1002;
        QTest::newRow("Entrées") << 2 << 0 << "Fmirl2"
                                 << "x" << true << true << -1;
        QTest::newRow("Sorties") << 2 << 1 << "Fmirl9"
                                 << "x" << true << true << -1;
        QTest::newRow("Modifications") << 2 << 2 << "Fmirl30"
                                       << "x" << false << true << -1;
        QTest::newRow("Suppressions") << 2 << 3 << "Fmirl31"
                                      << "x" << false << true << -1;
        QTest::newRow("Types de Mets") << 2 << 4 << "FAMV01"
                                       << "x" << true << true << -1;
        // The menus' evaluation that follows closes the menu, which sets the topic back.
        QTest::newRow("Mets") << 2 << 5 << "FAMV02"
                              << "x" << true << true << 1001;
        QTest::newRow("Accord Mets - Vins") << 2 << 6 << "FAMV04"
                                            << "x" << true << true << -1;
        QTest::newRow("Fiche de Dégustation") << 2 << 7 << "Fmirl21"
                                              << "x" << true << true << -1;
        QTest::newRow("Etiquettes") << 2 << 8 << "FmirlH"
                                    << "x" << true << true << -1;
        QTest::newRow("Standard") << 3 << 0 << "Fmirl5"
                                  << "0" << false << true << -1;
        QTest::newRow("Spécifiques") << 3 << 1 << "Fmirl6"
                                     << "5" << false << true << -1;
        QTest::newRow("A consommer") << 3 << 2 << "FmirlA"
                                     << "0" << false << true << -1;
        QTest::newRow("Soldes à zéro") << 3 << 3 << "Fmirl5"
                                       << "6" << false << true << -1;
        QTest::newRow("Vins à ranger") << 3 << 4 << "Fmirl5"
                                       << "7" << false << true << -1;
        QTest::newRow("Vins sans Prix") << 3 << 5 << "Fmirl5"
                                        << "8" << false << true << -1;
        QTest::newRow("Vins à sortir") << 3 << 6 << "Fmirl5"
                                       << "9" << false << true << -1;
        QTest::newRow("Entrées Standard") << 3 << 7 << "Fmirl8"
                                          << "1" << false << true << -1;
        QTest::newRow("Entrées Spécifiques") << 3 << 8 << "Fmirl8"
                                             << "3" << false << true << -1;
        QTest::newRow("Sorties Standard") << 3 << 9 << "Fmirl8"
                                          << "2" << false << true << -1;
        // Unlike the three other rows that open Fmirl8, this one leaves the kept place alone, so
        // KeptLeft must still be -1 afterwards.
        QTest::newRow("Sorties Spécifiques") << 3 << 10 << "Fmirl8"
                                             << "4" << false << false << -1;
        QTest::newRow("Types de Sortie") << 3 << 11 << "FSelTSr"
                                         << "x" << false << false << 1003;
        QTest::newRow("Vins") << 4 << 0 << "Fmirl4"
                              << "0" << true << true << -1;
        QTest::newRow("Mirl (racks)") << 4 << 1 << "FmirlW1"
                                      << "x" << false << true << -1;
        QTest::newRow("Fournisseurs") << 4 << 2 << "FmirlO"
                                      << "0" << true << true << -1;
        QTest::newRow("Historique") << 4 << 3 << "Fmirl40"
                                    << "x" << true << true << -1;
        QTest::newRow("Accord Mets Vins") << 4 << 4 << "FAMV06"
                                          << "x" << false << false << -1;
        QTest::newRow("Fiche de Dégustation (consultation)") << 4 << 5 << "Fmirl43"
                                                             << "x" << false << false << -1;
        QTest::newRow("Étiquettes (consultation)") << 4 << 6 << "FmirlNC"
                                                   << "x" << false << false << -1;
        // The mode is the "5" of "Spécifiques" in menu 3, but the window is another one, so here
        // it is the name that tells the two apart.
        QTest::newRow("Requêtes") << 4 << 7 << "Fmirl5A"
                                  << "5" << false << true << -1;
        QTest::newRow("Modifications (listes)") << 5 << 3 << "Fmirl3"
                                                << "x" << false << true << 1006;
        QTest::newRow("Suppressions (purge)") << 5 << 4 << "Fmirl32"
                                              << "x" << false << true << 1006;
        QTest::newRow("Déplacements") << 5 << 5 << "FmirlF"
                                      << "7" << true << true << 1006;
        QTest::newRow("Devises") << 5 << 6 << "FmirlJ"
                                 << "x" << false << true << -1;
        QTest::newRow("Version Antérieure") << 5 << 8 << "FmirlS"
                                            << "x" << false << true << 1006;
        QTest::newRow("Sauvegardes") << 5 << 9 << "FmirlCG"
                                     << "x" << false << true << 1002;
        QTest::newRow("Réglage Impression") << 6 << 2 << "FmirlD"
                                            << "x" << false << true << 1002;
    }
    // Every shared value first gets a marker that the commands do not set: "x", 99, -1, "A1". A
    // marker still there afterwards means the command left the value alone. For "Vins", EtatMode
    // goes from "x" to "0", PickSol from 99 to 0, and KeptLeft moves away from -1; for "Types de
    // Sortie" all three markers stay.
    void everyRowOpensItsWindow()
    {
        QFETCH(int, menu);
        QFETCH(int, entry);
        QFETCH(QString, window);
        QFETCH(QString, mode);
        QFETCH(bool, pickCleared);
        QFETCH(bool, keepsPlace);
        QFETCH(int, topic);
        stock::EtatMode = QStringLiteral("x");
        stock::EtatTotals = true;
        core::PickSol = 99;
        stock::RngCells = QStringList{QStringLiteral("A1")};
        w_->KeptLeft = -1;
        w_->HelpContextID = 55;
        clickEntry(menu, entry);
        // A failed comparison leaves the test here, so constFirst() below is not reached with an
        // empty list. It also proves that the click opened one window and no second one.
        QCOMPARE(openedNames(), QStringList{window});
        const Opened o = openedWindows().constFirst();
        QCOMPARE(o.etatMode, mode);
        QCOMPARE(o.pickSol, pickCleared ? 0 : 99);
        QCOMPARE(w_->KeptLeft != -1, keepsPlace);
        // Opening the menu had set this context to the menu's own, 1003 for menu 3, so 1001 shows
        // that it was set back. The window's HelpContextID is a separate value and is compared
        // only for a topic of 0 or more.
        QCOMPARE(core::HelpCtx, 1001);
        if (topic >= 0) QCOMPARE(w_->HelpContextID, topic);
        // EtatTotals was true before the click, so false can only come from the command. The
        // racks' row likewise must replace "A1" by a list of one empty string, which is not the
        // same as an empty list.
        if (window == QLatin1String("Fmirl5") && mode == QLatin1String("0")) QVERIFY(!o.etatTotals);
        if (window == QLatin1String("Fmirl3")) QCOMPARE(o.refEditMode, QStringLiteral("M"));
        if (window == QLatin1String("FmirlW1")) QCOMPARE(o.rngCells, QStringList{QString()});
    }

    // A row whose window is not built yet says so rather than open nothing.
    void aWindowNotBuiltSaysSo()
    {
        // Given a name and no replacement, this leaves FmirlF without a window to open. The shown
        // windows are cleared next, because the list of messages is compared as a whole and must
        // hold this click's message alone.
        mainwin::replaceWindow(QStringLiteral("FmirlF"));
        mirltest::clearShownWindows();
        clickEntry(5, 5);
        QVERIFY(openedNames().isEmpty());
        QCOMPARE(mirltest::shownMessages(), QStringList{core::ResString(QStringLiteral("Fmirl13620mes"))});
    }

    // The rights change after the window was made, so they count only once the menus are evaluated
    // again. runEntry() is called directly because LEC disables the title of menu 2 as well, and
    // its rows could not be reached by clicks; the command itself has to refuse.
    void aDisabledRowDoesNothing()
    {
        db::UserRights = QStringLiteral("LEC");
        w_->Aff_Fmirl1_Init(false);
        w_->runEntry(2, 0);
        w_->runEntry(2, 1);
        QTest::mouseClick(w_->MCde[0], Qt::LeftButton);
        QVERIFY(openedNames().isEmpty());
    }

    // The command puts "S" in DataDirty before the window opens, so the earlier value has no
    // effect on the result: "S" comes back as "S" whether it was "0" or "1" before. An "a" in
    // either letter case becomes "1", even where the data started as "0", and the "0" of a backup
    // made is kept.
    void backupCommandKeepsTheDataChangedUnlessSaved_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("left"); // DataDirty as the backup window leaves it
        QTest::addColumn<QString>("after");
        QTest::newRow("backup made") << "1"
                                     << "0"
                                     << "0";
        QTest::newRow("cancelled") << "0"
                                   << "a"
                                   << "1";
        QTest::newRow("cancelled, other case") << "0"
                                               << "A"
                                               << "1";
        // Closed without one of its buttons, the window leaves what it was shown with.
        QTest::newRow("closed by its close box") << "0"
                                                 << "S"
                                                 << "S";
        QTest::newRow("closed by its close box after a change") << "1"
                                                                << "S"
                                                                << "S";
    }
    void backupCommandKeepsTheDataChangedUnlessSaved()
    {
        QFETCH(QString, before);
        QFETCH(QString, left);
        QFETCH(QString, after);
        db::DataDirty = before;
        whenOpened(QStringLiteral("FmirlC"), [left] { db::DataDirty = left; });
        QTest::mouseClick(w_->MCde[6], Qt::LeftButton);
        // The record is taken before the callback runs, so it shows the "S" the command set and
        // not the value in left.
        QCOMPARE(openedWindows().constFirst().dataDirty, QStringLiteral("S"));
        QCOMPARE(db::DataDirty, after);
        QCOMPARE(w_->HelpContextID, 1002);
    }

    // The answer is set before the click, because the question comes up while the click is being
    // handled. Cancelling opens nothing, yet both help values are already set by then.
    void inventoryAsksFirst()
    {
        mirltest::answerMessage(QStringLiteral("btnCancel"));
        clickEntry(3, 12);
        QVERIFY(openedNames().isEmpty());
        QCOMPARE(w_->HelpContextID, 1003);
        QCOMPARE(core::HelpCtx, 1001);
        QCOMPARE(mirltest::shownWindows().constLast().heading, QStringLiteral("Inventaire"));
        mirltest::answerMessage(QStringLiteral("btnOK"));
        clickEntry(3, 12);
        QCOMPARE(openedNames(), QStringList{QStringLiteral("FInvt01")});
        // Unavailable, it still sets its help state.
        w_->menus().entry(3, 12).enabled = false;
        // The earlier clicks left 1003 here. Setting 0 first makes sure that the 1003 below comes
        // from this call.
        w_->HelpContextID = 0;
        w_->runEntry(3, 12);
        QCOMPARE(w_->HelpContextID, 1003);
    }

    // In a cellar of reference lists alone, both the dish types and the dishes are unavailable, so
    // the first is enabled by hand to let its command run. The callback adds a dish type while
    // FAMV01 counts as open. The test does not evaluate the menus again itself, so the dishes
    // become available only if the command does so after its window.
    void aDishTypeOpensTheDishes()
    {
        makeCellar(Cellar::References);
        w_->Aff_Fmirl1_Init(false);
        w_->menus().entry(2, 4).enabled = true;
        QVERIFY(!w_->entryEnabled(2, 5));
        whenOpened(QStringLiteral("FAMV01"), [] {
            cellar::addRow(QStringLiteral("TypMet"), {});
            db::CloseAllTables();
        });
        w_->runEntry(2, 4);
        QVERIFY(w_->entryEnabled(2, 5));
    }

    void quickButtons()
    {
        // "A consommer" shows the totals, even when its window is cancelled.
        stock::EtatTotals = false;
        QTest::mouseClick(w_->MCde[4], Qt::LeftButton);
        QCOMPARE(openedNames(), QStringList{QStringLiteral("FmirlA")});
        QVERIFY(stock::EtatTotals);
        // While the program quits the buttons do nothing.
        clearOpened();
        recordWindows();
        // Nothing has changed in the rights or the cellar, so it is this flag alone that holds the
        // first button back.
        core::Quitting = true;
        QTest::mouseClick(w_->MCde[0], Qt::LeftButton);
        QVERIFY(openedNames().isEmpty());
    }

    void aMenuMakesItsRowsWhenItFirstOpens()
    {
        QVERIFY(!w_->menus().MenuOpen[3]);
        QVERIFY(!w_->MnuP0->rowsMade(3));
        QTest::mouseClick(w_->MnuP0->titleArea(3), Qt::LeftButton, {}, QPoint(20, 10));
        QVERIFY(w_->MnuP0->rowsMade(3));
        const mainwin::EntryDesign &design = mainwin::menuDesign(3).entries.at(0);
        QLabel *label = w_->MnuP0->entryLabel(3, 0);
        QVERIFY(label->isVisible());
        QCOMPARE(label->text(), core::ResString(QLatin1String(design.captionKey)));
        QCOMPARE(label->font().pointSizeF(), 9.0);
        auto *icon = w_->MnuP0->panel(3)->findChild<QLabel *>(QLatin1String(design.icon));
        // findChild() returns null when no label bears the icon's name; the order of the
        // conditions makes that a failed check instead of a crash.
        QVERIFY(icon && icon->isVisible() && !icon->pixmap().isNull());
        QVERIFY(w_->MnuP0->entryArea(3, 0)->geometry().intersects(label->geometry()));
        // The other menus stay without rows.
        QVERIFY(!w_->MnuP0->rowsMade(4));
    }

    // The help topic is set to 0 after the menu opens, so 1003 must come from the move over the
    // row. Moves arrive through the event loop, hence the checks that retry. The second move
    // subtracts the column's own y: with the column scrolled to -40 the point is 45 in the column,
    // which is 5 below the top edge of its parent.
    void movingOverARow()
    {
        QTest::mouseClick(w_->MnuP0->titleArea(3), Qt::LeftButton, {}, QPoint(20, 10));
        w_->HelpContextID = 0;
        QTest::mouseMove(w_->MnuP0->entryArea(3, 2), QPoint(30, 5));
        QTRY_VERIFY(w_->menus().entry(3, 2).lit);
        QVERIFY(w_->MnuP0->entryLabel(3, 2)->font().underline());
        QCOMPARE(w_->HelpContextID, 1003);
        // Onto the bare column, left of the title boxes: every entry goes out.
        QTest::mouseMove(w_->MnuP0, QPoint(3, -w_->MnuP0->y() + 5));
        QTRY_VERIFY(!w_->menus().entry(3, 2).lit);
    }
};

MIRL_TEST_CLASS(TestMenuCommands)
#include "menu_commands_test.moc"
