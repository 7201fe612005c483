// Two copies of the program on one data file: what the other copy writes between the
// choice of the cells and the Save, through a connection of its own, is met at the first
// Save; nothing of the entry or exit is written then. A Save made while the other copy
// holds the file waits for it, and is told when it holds it for too long; two copies
// saving the same stock lines at once lose none of their bottles. A save that meets the data
// file's disk full, or the file gone from under the program, is told so in plain words.

#include "exit_driver.h"
#include "support/data_file_fixture.h"
#include "support/entry_driver.h"
#include "support/full_disk.h"
#include "support/program_folder.h"
#include "support/saving_copies.h"
#include "support/test_cellar.h"
#include "support/test_main.h"
#include "support/ui_driver.h"
#include "wine_card_driver.h"

#include "data/core/globals.h"
#include "data/core/selection.h"
#include "data/core/texts.h"
#include "data/db/connection.h"
#include "data/db/stock_lines.h"
#include "data/db/stock_records.h"
#include "data/stock/entry_state.h"
#include "data/stock/position_file.h"
#include "windows/main/data_file_commands.h"
#include "windows/racks/rack_choice_window.h"
#include "windows/stock/entry_window.h"
#include "windows/stock/exit_window.h"
#include "windows/stock/pick_box.h"
#include "windows/stock/storage_text_window.h"
#include "windows/stock/unit_prices_window.h"
#include "windows/table/window_table.h"
#include "windows/wines/owner_window.h"

#include <QComboBox>
#include <QCursor>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

#include <functional>
#include <memory>
#include <optional>

using cellar::cell;
using cellar::count;
using mirltest::otherCopyWrites;

namespace {

QString text(const char *key)
{
    return core::ResString(QLatin1String(key), {});
}

int bottles(qint32 line)
{
    return cell(QStringLiteral("SELECT QtéCnt FROM Solde WHERE Sol_Id = ?"), {line}).toInt();
}

// The other copy of the program takes one bottle of Palmer 2015 out, with the writes of an
// exit: its movement row and the stock line's count.
void otherCopyTakesOneOut()
{
    cellar::otherCopyTakesOut({cellar::kPalmer2015, 1, QStringLiteral("20240301")});
}

// The bottles of Palmer 2015 that came in less those that went out.
int entriesLessExits()
{
    const QString key =
        QStringLiteral("(SELECT COALESCE(SUM(m.QtéCnt), 0) FROM %1 m INNER JOIN Solde s ON "
                       "m.Cli_Id = s.Cli_Id AND m.Cru_Id = s.Cru_Id AND m.Cat_Id = s.Cat_Id AND "
                       "m.Mil_Id = s.Mil_Id AND m.Cnt_Id = s.Cnt_Id WHERE s.Sol_Id = %2)");
    return cell(QStringLiteral("SELECT %1 - %2")
                    .arg(key.arg(QStringLiteral("Entree")).arg(cellar::kPalmer2015),
                         key.arg(QStringLiteral("Sortie")).arg(cellar::kPalmer2015)))
        .toInt();
}

// The entry window shown, Palmer 2015 chosen and the quantity typed.
void enterPalmer2015(stock::Fmirl2 &w, const QString &quantity)
{
    entrytest::showWindow(w);
    entrytest::choosePalmer2015(w);
    entrytest::type(w, quantity);
    entrytest::press(w, Qt::Key_Tab);
}

// The exit window with Palmer 2015 chosen, drunk, the quantity typed and the cells of
// Cave taken, as many as leave.
void exitWithCells(stock::Fmirl9 &w, const QString &quantity)
{
    exittest::takeCellsOffered();
    exittest::showWindow(&w);
    exittest::pick(&w, w.cmbPays, QStringLiteral("France"));
    exittest::pick(&w, w.cmbApp, QStringLiteral("Margaux"));
    exittest::pick(&w, w.cmbMil, QStringLiteral("2015"));
    exittest::pick(&w, w.cmbTSo, QStringLiteral("Bu"));
    exittest::typeInto(&w, w.txtQte, quantity);
    exittest::pick(&w, w.cmbRng, QStringLiteral("Cave"));
}

// A fresh cellar with the entry window open, Palmer 2015 chosen and the quantity typed (no
// rack positions), or the exit window open as exitWithCells leaves it; saved as its user saves.
// `beforeWindow` runs on the fresh cellar before the window opens.
struct BottleWindowOpen
{
    BottleWindowOpen(bool isExit, const QString &quantity, const std::function<void()> &beforeWindow = {})
    {
        if (isExit)
            exittest::freshCellar();
        else
            entrytest::freshEntry();
        if (beforeWindow) beforeWindow();
        core::PlanOn = isExit;
        if (isExit) {
            w = &exit.emplace();
            exitWithCells(*exit, quantity);
        } else {
            w = &entry.emplace();
            enterPalmer2015(*entry, quantity);
        }
    }
    QLineEdit *quantity() const { return exit ? exit->txtQte : entry->txtQte; }
    void clickSave()
    {
        mirltest::clearShownWindows();
        if (exit) {
            exittest::click(w, exit->btnEnregistrer);
            exittest::backTo(w);
        } else {
            entrytest::click(*entry, entry->btnEnregistrer);
        }
    }

    std::optional<stock::Fmirl2> entry;
    std::optional<stock::Fmirl9> exit;
    QWidget *w = nullptr;
};

// A window that changes stock line Palmer 2015, open with the change typed into `box`;
// `make` makes the change as its user does: a button pressed, the box left, or (the rack
// choice, which has no box) the rack typed chosen from its list.
struct LineChange
{
    std::unique_ptr<QDialog> window;
    QLineEdit *box = nullptr;
    QPushButton *button = nullptr;
    std::function<void()> make;
};

LineChange openLineChange(const QString &window, const QString &typed)
{
    LineChange c;
    db::Solde.Sol_Id = cellar::kPalmer2015;
    db::SoldeFindId(db::Solde);
    core::CurSol = cellar::kPalmer2015;
    if (window == QLatin1String("FmirlW3")) {
        auto *w = new stock::FmirlW3;
        c.window.reset(w);
        c.box = w->txtRng;
        c.button = w->btnValider;
        exittest::showWindow(w);
    } else if (window == QLatin1String("FmirlB1")) {
        auto *w = new stock::FmirlB1;
        c.window.reset(w);
        c.box = w->txtNPUV;
        c.button = w->btnEnregistrer;
        exittest::showWindow(w);
        exittest::typeInto(w, w->txtNPUA, QStringLiteral("55"));
    } else if (window == QLatin1String("FmirlW2")) {
        // The rack typed is chosen; its placing window gives every bottle left a cell.
        mainwin::replaceWindow(QStringLiteral("FmirlZ3"), [] { racks::NbToStore = 0; });
        auto *w = new racks::FmirlW2;
        c.window.reset(w);
        exittest::showWindow(w);
        c.make = [w, typed] { exittest::pick(w, w->cmbRng, typed); };
        return c;
    } else {
        c.window.reset(window == QLatin1String("Fmirl4") ? cardtest::openWineCard(cellar::kPalmer2015)
                                                         : cardtest::openFixedCard(cellar::kPalmer2015));
        c.box = c.window->findChild<QLineEdit *>(QStringLiteral("txtApr"));
    }
    exittest::typeInto(c.window.get(), c.box, typed);
    QDialog *w = c.window.get();
    if (c.button) {
        c.make = [w, button = c.button] { exittest::click(w, button); };
    } else {
        // The drinking window's month is stored once the box is left and the change confirmed.
        c.make = [w, box = c.box] {
            mirltest::answerMessage(QStringLiteral("btnYes"));
            if (w->focusWidget() != box) exittest::click(w, box);
            exittest::click(w, w->findChild<QLineEdit *>(QStringLiteral("txtAvt")));
            exittest::backTo(w);
        };
    }
    return c;
}

// A window whose action reads the data file before it saves, open with the action's input
// typed: the entry or exit window (BottleWindowOpen), or the owner window with a new owner
// typed, whose Create reads the owners and the currencies first.
struct ReadingAction
{
    std::optional<BottleWindowOpen> bottles;
    std::unique_ptr<wines::FmirlG> owner;
    QWidget *window = nullptr;
    std::function<void()> act;
    std::function<QString()> typed;
};

void openReadingAction(ReadingAction &a, const QString &window)
{
    if (window != QLatin1String("FmirlG")) {
        BottleWindowOpen &open = a.bottles.emplace(window == QLatin1String("Fmirl9"), QStringLiteral("2"));
        a.window = open.w;
        a.act = [&open] { open.clickSave(); };
        a.typed = [&open] { return open.quantity()->text(); };
        return;
    }
    exittest::freshCellar();
    a.owner = std::make_unique<wines::FmirlG>();
    wines::FmirlG *w = a.owner.get();
    a.window = w;
    exittest::showWindow(w);
    exittest::typeInto(w, w->txtNom, QStringLiteral("Durand 🍷"));
    w->cmbNDev->setFocus();
    QTest::keyClick(w->cmbNDev, Qt::Key_Down);
    a.act = [w] {
        mirltest::clearShownWindows();
        exittest::click(w, w->btnCreCli);
    };
    a.typed = [w] { return w->txtNom->text(); };
}

// What the actions write: the entries, exits and owners, and stock line Palmer 2015's bottles.
QString writtenRows()
{
    return cell(QStringLiteral(
                    "SELECT (SELECT count(*) FROM Entree) || '|' || (SELECT count(*) FROM Sortie) || "
                    "'|' || (SELECT count(*) FROM Client) || '|' || QtéCnt FROM Solde WHERE Sol_Id = ?"),
                {cellar::kPalmer2015})
        .toString();
}

} // namespace

class TestSharedDataFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { core::PickSol = 0; }

    // A cell chosen in the entry window and stored meanwhile by the other copy: the
    // entry's own message names it, the entry is rolled back whole, the window stays.
    void anEntryCellStoredByTheOtherCopyIsTaken_data()
    {
        QTest::addColumn<bool>("noCellBefore");
        QTest::newRow("racks holding cells") << false;
        QTest::newRow("racks holding no cell yet") << true;
    }
    void anEntryCellStoredByTheOtherCopyIsTaken()
    {
        QFETCH(bool, noCellBefore);
        entrytest::freshEntry();
        if (noCellBefore) {
            db::exec(QStringLiteral("DELETE FROM RDt"));
            cellar::reopenTables();
        }
        const int cells = count(QStringLiteral("RDt"));
        entrytest::replaceCellPickers([](bool) { stock::RngCells = {QStringLiteral("B, 1")}; });
        stock::Fmirl2 w;
        enterPalmer2015(w, QStringLiteral("1"));
        entrytest::pick(w, w.cmbRng, QStringLiteral("Cave"));
        QCOMPARE(stock::NbPlaced, 1);
        otherCopyWrites({QStringLiteral("INSERT INTO RDt (Lig, Col, CasHar, Sol_Id, Rng_Id, RDtMaj) "
                                        "VALUES ('B', '1', '    ', %1, %2, '20240101120000')")
                             .arg(cellar::kPalmer2018)
                             .arg(cellar::kCave)});
        mirltest::clearShownWindows();
        entrytest::click(w, w.btnEnregistrer);
        QCOMPARE(mirltest::shownMessages().size(), 1);
        QVERIFY(mirltest::shownMessages().first().startsWith(text("Fmirl21144mes")));
        QVERIFY(mirltest::shownMessages().first().endsWith(QStringLiteral("\r\nCave : B, 1")));
        QCOMPARE(count(QStringLiteral("Entree")), cellar::kEntries);
        QCOMPARE(bottles(cellar::kPalmer2015), 5);
        QCOMPARE(count(QStringLiteral("RDt")), cells + 1);
        QCOMPARE(count(QStringLiteral("RDt"), QStringLiteral("Rng_Id = ? AND Lig = 'B' AND Col = '1'"),
                       {cellar::kCave}),
                 1);
        QVERIFY(!db::inTransaction());
        QVERIFY(w.isVisible());
        QCOMPARE(w.txtQte->text(), QStringLiteral("1"));
        QCOMPARE(stock::NbPlaced, 0);
        QCOMPARE(entrytest::focused(w), QStringLiteral("cmbRng"));
    }

    // A cell picked in the exit window that the other copy freed or gave to another
    // bottle meanwhile: the exit's own message comes at the first Save, nothing written.
    void anExitCellChangedByTheOtherCopyIsRefused_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("cellsLeft");
        QTest::newRow("cell freed") << "DELETE FROM RDt WHERE Rng_Id = 1 AND Lig = 'A' AND Col = '1'"
                                    << cellar::kCells - 1;
        QTest::newRow("every cell freed") << "DELETE FROM RDt" << 0;
        QTest::newRow("cell given to another line")
            << "UPDATE RDt SET Sol_Id = 2 WHERE Rng_Id = 1 AND Lig = 'A' AND Col = '1'" << cellar::kCells;
    }
    void anExitCellChangedByTheOtherCopyIsRefused()
    {
        QFETCH(QString, change);
        QFETCH(int, cellsLeft);
        exittest::freshCellar();
        stock::Fmirl9 w;
        exitWithCells(w, QStringLiteral("2"));
        QCOMPARE(w.sorties().count(), 2);
        otherCopyWrites({change});
        mirltest::clearShownWindows();
        exittest::click(&w, w.btnEnregistrer);
        exittest::backTo(&w);
        QCOMPARE(mirltest::shownMessages(), QStringList{text("Fmirl91134mes")});
        QCOMPARE(mirltest::shownWindows().size(), 1);
        QCOMPARE(count(QStringLiteral("Sortie")), cellar::kExits);
        QCOMPARE(bottles(cellar::kPalmer2015), 5);
        QCOMPARE(count(QStringLiteral("RDt")), cellsLeft);
        QVERIFY(!db::inTransaction());
        QVERIFY(w.isVisible());
        QCOMPARE(w.txtQte->text(), QStringLiteral("2"));
    }

    // A Save while the other copy holds the file for longer than the wait: the message says
    // so in place of the error window, nothing is written, the window keeps what was typed
    // and chosen; once the other copy is done, Save again writes it.
    void aSaveWhileTheOtherCopyHoldsTheFileIsToldAndCanBeMadeAgain_data()
    {
        QTest::addColumn<bool>("exit");
        QTest::newRow("entry") << false;
        QTest::newRow("exit") << true;
    }
    void aSaveWhileTheOtherCopyHoldsTheFileIsToldAndCanBeMadeAgain()
    {
        QFETCH(bool, exit);
        BottleWindowOpen open(exit, QStringLiteral("2"));
        mirltest::OtherCopyHolds other;
        open.clickSave();
        QCOMPARE(mirltest::shownMessages(), QStringList{mirltest::fileInUseMessage()});
        QCOMPARE(mirltest::shownWindows().size(), 1);
        QCOMPARE(count(QStringLiteral("Entree")), cellar::kEntries);
        QCOMPARE(count(QStringLiteral("Sortie")), cellar::kExits);
        QCOMPARE(bottles(cellar::kPalmer2015), 5);
        QCOMPARE(count(QStringLiteral("RDt")), cellar::kCells);
        QVERIFY(!db::inTransaction());
        QVERIFY(open.w->isVisible());
        QCOMPARE(open.quantity()->text(), QStringLiteral("2"));
        if (exit) QCOMPARE(open.exit->sorties().count(), 2);

        other.release();
        open.clickSave();
        QVERIFY2(mirltest::shownWindows().isEmpty(), qPrintable(mirltest::shownMessages().join(u'|')));
        QCOMPARE(count(QStringLiteral("Entree")), cellar::kEntries + (exit ? 0 : 1));
        QCOMPARE(count(QStringLiteral("Sortie")), cellar::kExits + (exit ? 1 : 0));
        QCOMPARE(bottles(cellar::kPalmer2015), exit ? 3 : 7);
        QCOMPARE(count(QStringLiteral("RDt")), cellar::kCells - (exit ? 2 : 0));
    }

    // An action whose handler reads the data file before it saves, while the other copy holds
    // the file alone (as its compaction or its restore does): the read waits under the wait
    // cursor, then the message says that the file is in use, in place of the error window;
    // nothing is written and the window keeps what was typed. Once the file is free, the same
    // action goes through.
    void anActionThatReadsBeforeItSavesWaitsForTheFileThenTellsItInUse_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("entry") << "Fmirl2";
        QTest::newRow("exit") << "Fmirl9";
        QTest::newRow("new owner") << "FmirlG";
    }
    void anActionThatReadsBeforeItSavesWaitsForTheFileThenTellsItInUse()
    {
        QFETCH(QString, window);
        ReadingAction a;
        openReadingAction(a, window);
        const QString typed = a.typed();
        const QString before = writtenRows();
        const QCursor *shown = QGuiApplication::overrideCursor();
        const int pointer = shown ? int(shown->shape()) : -1;
        QList<int> pointersWhileWaiting;
        db::FileWaitStarts = [&pointersWhileWaiting] {
            const QCursor *now = QGuiApplication::overrideCursor();
            pointersWhileWaiting << (now ? int(now->shape()) : -1);
        };
        const auto stopWatching = qScopeGuard([] { db::FileWaitStarts = nullptr; });
        std::optional<mirltest::OtherCopyHolds> other;
        other.emplace(mirltest::Hold::Exclusive);
        a.act();
        QCOMPARE(mirltest::shownMessages(), QStringList{mirltest::fileInUseMessage()});
        QCOMPARE(mirltest::shownWindows().size(), 1);
        QVERIFY(!pointersWhileWaiting.isEmpty());
        QCOMPARE(pointersWhileWaiting, QList<int>(pointersWhileWaiting.size(), int(Qt::WaitCursor)));
        shown = QGuiApplication::overrideCursor();
        QCOMPARE(shown ? int(shown->shape()) : -1, pointer);
        other.reset();
        QCOMPARE(writtenRows(), before);
        QVERIFY(!db::inTransaction());
        QVERIFY(a.window->isVisible());
        QCOMPARE(a.typed(), typed);

        a.act();
        QVERIFY2(mirltest::shownWindows().isEmpty(), qPrintable(mirltest::shownMessages().join(u'|')));
        QVERIFY(writtenRows() != before);
    }

    // A wine card made active again (its user back from another window) while the other copy
    // holds the file alone: the card's label picture, read at each activation, is not found
    // and none shows, and nothing is told; a message would make the card active again at its
    // close, and so come back at each close for as long as the hold lasts. Once the file is
    // free, the card comes back as before.
    void aCardMadeActiveWhileTheOtherCopyHoldsTheFileTellsNothing_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("fixed card") << "Fmirl41";
        QTest::newRow("wine card") << "Fmirl4";
    }
    void aCardMadeActiveWhileTheOtherCopyHoldsTheFileTellsNothing()
    {
        QFETCH(QString, window);
        exittest::freshCellar();
        const std::unique_ptr<QDialog> card(window == QLatin1String("Fmirl4")
                                                ? cardtest::openWineCard(cellar::kPalmer2015)
                                                : cardtest::openFixedCard(cellar::kPalmer2015));
        auto *picture = card->findChild<QLabel *>(QStringLiteral("ImgEti1"));
        QVERIFY(picture);
        QWidget elsewhere;
        elsewhere.show();
        QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
        QPixmap shownBefore(8, 8);
        shownBefore.fill(Qt::red);
        picture->setPixmap(shownBefore);
        std::optional<mirltest::OtherCopyHolds> other;
        other.emplace(mirltest::Hold::Exclusive);
        mirltest::clearShownWindows();
        // A message ends the hold, so that a card that tells its failure stops at its first.
        mirltest::whenShown(QString(), [&other](QWidget *shown) {
            other.reset();
            shown->close();
        });
        const auto clear = qScopeGuard([] { mirltest::clearShownWindows(); });
        card->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(card.get()));
        QCoreApplication::processEvents();
        QVERIFY2(mirltest::shownWindows().isEmpty(), qPrintable(mirltest::shownMessages().join(u'|')));
        QVERIFY(other.has_value());
        QVERIFY(picture->pixmap().isNull());
        QVERIFY(card->isVisible());

        // Back again once the file is free: nothing is told either.
        other.reset();
        elsewhere.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
        card->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(card.get()));
        QCoreApplication::processEvents();
        QVERIFY(mirltest::shownWindows().isEmpty());
    }

    // A stock line's storage place, unit prices or drinking window changed while the other
    // copy holds the file: the message says so in place of the error window, the line keeps
    // its value, the window what was typed; once the file is free, the same change is made.
    void aLineChangedWhileTheOtherCopyHoldsTheFileCanBeChangedAgain_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QVariant>("before");
        QTest::addColumn<QVariant>("after");
        QTest::addColumn<int>("questions");
        QTest::newRow("storage place") << "FmirlW3"
                                       << "Grenier"
                                       << "Empl" << QVariant("Cave") << QVariant("Grenier") << 0;
        QTest::newRow("unit prices") << "FmirlB1"
                                     << "80"
                                     << "PrixUV" << QVariant(60.0) << QVariant(80.0) << 0;
        QTest::newRow("drinking window") << "Fmirl41"
                                         << "06/2031"
                                         << "Apres" << QVariant(202503) << QVariant(203106) << 1;
    }
    void aLineChangedWhileTheOtherCopyHoldsTheFileCanBeChangedAgain()
    {
        QFETCH(QString, window);
        QFETCH(QString, typed);
        QFETCH(QString, column);
        QFETCH(QVariant, before);
        QFETCH(QVariant, after);
        QFETCH(int, questions);
        exittest::freshCellar();
        const auto stored = [&column] {
            return cell(QStringLiteral("SELECT \"%1\" FROM Solde WHERE Sol_Id = ?").arg(column),
                        {cellar::kPalmer2015});
        };
        const auto same = [](const QVariant &a, const QVariant &b) {
            return a.typeId() == QMetaType::QString ? a.toString().trimmed() == b.toString()
                                                    : a.toDouble() == b.toDouble();
        };
        LineChange c = openLineChange(window, typed);
        std::optional<mirltest::OtherCopyHolds> other;
        other.emplace();
        mirltest::clearShownWindows();
        c.make();
        QCOMPARE(mirltest::shownMessages().size(), questions + 1);
        QCOMPARE(mirltest::shownMessages().last(), mirltest::fileInUseMessage());
        QCOMPARE(mirltest::shownWindows().size(), questions + 1);
        QVERIFY2(same(stored(), before), qPrintable(stored().toString()));
        QVERIFY(!db::inTransaction());
        QVERIFY(c.window->isVisible());
        QCOMPARE(c.box->text(), typed);
        if (c.button) QVERIFY(c.button->isEnabled());

        other.reset();
        mirltest::clearShownWindows();
        c.make();
        QCOMPARE(mirltest::shownMessages().size(), questions);
        QCOMPARE(mirltest::shownWindows().size(), questions);
        QVERIFY2(same(stored(), after), qPrintable(stored().toString()));
    }

    // A window open on a stock line of 5 bottles while the other copy takes one out: the
    // window's change, saved as its user saves it, goes into the line as the file then holds
    // it, and the line keeps the other copy's count, the entries less the exits, and every
    // other column as it was.
    void aLineChangeKeepsTheBottlesTheOtherCopyTookOut_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QVariant>("after");
        QTest::addColumn<int>("questions");
        QTest::newRow("storage place") << "FmirlW3"
                                       << "Grenier"
                                       << "Empl" << QVariant("Grenier") << 0;
        QTest::newRow("unit prices") << "FmirlB1"
                                     << "80"
                                     << "PrixUV" << QVariant(80.0) << 0;
        QTest::newRow("fixed card's drinking window") << "Fmirl41"
                                                      << "06/2031"
                                                      << "Apres" << QVariant(203106) << 1;
        QTest::newRow("wine card's drinking window") << "Fmirl4"
                                                     << "06/2031"
                                                     << "Apres" << QVariant(203106) << 1;
        QTest::newRow("rack choice") << "FmirlW2"
                                     << "Armoire"
                                     << "Empl" << QVariant("Armoire") << 0;
    }
    void aLineChangeKeepsTheBottlesTheOtherCopyTookOut()
    {
        QFETCH(QString, window);
        QFETCH(QString, typed);
        QFETCH(QString, column);
        QFETCH(QVariant, after);
        QFETCH(int, questions);
        exittest::freshCellar();
        exittest::addPalmerEntry(5, QStringLiteral("20230915"), 50);
        QCOMPARE(entriesLessExits(), 5);
        // A peak past the years the windows show, which the line keeps all the same.
        constexpr double kFarPeak = 3001.3005;
        db::exec(QStringLiteral("UPDATE Solde SET MntOri = ? WHERE Sol_Id = ?"),
                 {kFarPeak, cellar::kPalmer2015});
        cellar::reopenTables();
        LineChange c = openLineChange(window, typed);
        otherCopyTakesOneOut();
        QCOMPARE(bottles(cellar::kPalmer2015), 4);
        mirltest::clearShownWindows();
        c.make();
        QVERIFY2(mirltest::shownWindows().size() == questions,
                 qPrintable(mirltest::shownMessages().join(u'|')));
        const QVariant stored = cell(QStringLiteral("SELECT \"%1\" FROM Solde WHERE Sol_Id = ?").arg(column),
                                     {cellar::kPalmer2015});
        if (after.typeId() == QMetaType::QString)
            QCOMPARE(stored.toString().trimmed(), after.toString());
        else
            QCOMPARE(stored.toDouble(), after.toDouble());
        QCOMPARE(bottles(cellar::kPalmer2015), 4);
        QCOMPARE(entriesLessExits(), 4);
        QCOMPARE(cell(QStringLiteral("SELECT MntOri FROM Solde WHERE Sol_Id = ?"), {cellar::kPalmer2015})
                     .toDouble(),
                 kFarPeak);
    }

    // A wine card open on Palmer 2015, whose peak is 2025 to 2030, while the other copy
    // changes the other peak year and takes a bottle out: the year the user changes is saved
    // with the other copy's other year, which the card then shows; the other copy's bottle
    // stays out.
    void aPeakYearKeepsTheOtherYearTheOtherCopySaved_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("otherCopys");
        QTest::addColumn<double>("stored");
        QTest::addColumn<QString>("otherShown");
        QTest::newRow("wine card, peak from") << "Fmirl4"
                                              << "txtApoD"
                                              << "2027" << 2025.204 << 2027.204 << "2040";
        QTest::newRow("wine card, peak to") << "Fmirl4"
                                            << "txtApoF"
                                            << "2034" << 2028.203 << 2028.2034 << "2028";
        QTest::newRow("fixed card, peak from") << "Fmirl41"
                                               << "txtApoD"
                                               << "2027" << 2025.204 << 2027.204 << "2040";
        QTest::newRow("fixed card, peak to") << "Fmirl41"
                                             << "txtApoF"
                                             << "2034" << 2028.203 << 2028.2034 << "2028";
        QTest::newRow("last year removed") << "Fmirl41"
                                           << "txtApoD"
                                           << "2027" << 2025.0 << 2027.0 << "";
        QTest::newRow("first year removed") << "Fmirl4"
                                            << "txtApoF"
                                            << "2034" << 0.203 << 0.2034 << "";
    }
    void aPeakYearKeepsTheOtherYearTheOtherCopySaved()
    {
        QFETCH(QString, window);
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(double, otherCopys);
        QFETCH(double, stored);
        QFETCH(QString, otherShown);
        exittest::freshCellar();
        std::unique_ptr<QDialog> card(window == QLatin1String("Fmirl4")
                                          ? cardtest::openWineCard(cellar::kPalmer2015)
                                          : cardtest::openFixedCard(cellar::kPalmer2015));
        auto *first = card->findChild<QLineEdit *>(QStringLiteral("txtApoD"));
        auto *last = card->findChild<QLineEdit *>(QStringLiteral("txtApoF"));
        QCOMPARE(first->text(), QStringLiteral("2025"));
        QCOMPARE(last->text(), QStringLiteral("2030"));
        otherCopyTakesOneOut();
        otherCopyWrites({QStringLiteral("UPDATE Solde SET MntOri = %1 WHERE Sol_Id = %2")
                             .arg(otherCopys, 0, 'f', 4)
                             .arg(cellar::kPalmer2015)});
        mirltest::clearShownWindows();
        mirltest::answerMessage(QStringLiteral("btnYes"));
        QLineEdit *edited = box == QLatin1String("txtApoD") ? first : last;
        QLineEdit *other = edited == first ? last : first;
        // The fourth digit leaves the box for the next one, which asks to save the year.
        exittest::typeInto(card.get(), edited, typed);
        exittest::backTo(card.get());
        QCOMPARE(mirltest::shownMessages().size(), 1);
        const auto peak = [] {
            return cell(QStringLiteral("SELECT MntOri FROM Solde WHERE Sol_Id = ?"), {cellar::kPalmer2015})
                .toDouble();
        };
        QCOMPARE(peak(), stored);
        QCOMPARE(bottles(cellar::kPalmer2015), 4);
        QCOMPARE(edited->text(), typed);
        QCOMPARE(other->text(), otherShown);
        // The other box shows what is stored: leaving it asks nothing.
        exittest::click(card.get(), other);
        exittest::click(card.get(), card->findChild<QLineEdit *>(QStringLiteral("txtApr")));
        exittest::backTo(card.get());
        QCOMPARE(mirltest::shownMessages().size(), 1);
        QCOMPARE(peak(), stored);
    }

    // Two copies, each with its own program folder, saving entries and exits of the same
    // stock lines at once: each save waits for the other copy's to end, so that every save
    // lands or is told, and the bottles are those that the copies said they saved.
    void twoCopiesSavingTheSameStockLinesAtOnceLoseNoBottle()
    {
        exittest::freshCellar();
        db::CloseBase();
        const QString file = mirltest::programFolder() + QStringLiteral("Cave.mdb");
        QVERIFY(QFile::copy(db::DataFilePath, file));
        const QList<qint32> lines{cellar::kPalmer2015, cellar::kPalmer2018};
        constexpr int kRounds = 25;
        const QList<mirltest::CopyReport> copies =
            mirltest::runSavingCopies(QStringLiteral(MIRL_SAVING_COPY), file, 2, kRounds, lines);
        int entries = 0, exits = 0;
        QMap<qint32, int> change;
        for (const mirltest::CopyReport &c : copies) {
            QVERIFY2(c.finished, qPrintable(c.errors));
            QVERIFY2(c.failed == 0, qPrintable(c.errors));
            int saved = c.told;
            for (const qint32 l : lines) {
                saved += c.entries.value(l) + c.exits.value(l);
                entries += c.entries.value(l);
                exits += c.exits.value(l);
                change[l] += c.entries.value(l) - c.exits.value(l);
            }
            QCOMPARE(c.saves, kRounds * 2 * int(lines.size()));
            QCOMPARE(saved, c.saves);
        }
        db::DataFilePath = file;
        db::zzInitmirl();
        QCOMPARE(count(QStringLiteral("Entree")), cellar::kEntries + entries);
        QCOMPARE(count(QStringLiteral("Sortie")), cellar::kExits + exits);
        QCOMPARE(bottles(cellar::kPalmer2015), 5 + change.value(cellar::kPalmer2015));
        QCOMPARE(bottles(cellar::kPalmer2018), 4 + change.value(cellar::kPalmer2018));
        QCOMPARE(cell(QStringLiteral("PRAGMA data.integrity_check")).toString(), QStringLiteral("ok"));
    }

    // One copy compacts the data file twenty times while another saves entries and exits on
    // it, keeping the file open from its start or opening it afresh every few saves: every
    // compaction goes through, and the bottles in the compacted file are those the saving copy
    // said it saved. A save met by a compaction waits for it, or is told that the file was
    // replaced and writes nothing.
    void aCompactionWhileTheOtherCopySavesLosesNoSave_data()
    {
        QTest::addColumn<int>("reopenEvery");
        QTest::newRow("file kept open") << 0;
        QTest::newRow("file opened afresh") << 3;
    }
    void aCompactionWhileTheOtherCopySavesLosesNoSave()
    {
        QFETCH(int, reopenEvery);
        exittest::freshCellar();
        // Bottles enough for the exits of the entries refused.
        constexpr int kMore = 100;
        db::exec(QStringLiteral("UPDATE Solde SET QtéCnt = QtéCnt + ? WHERE Sol_Id IN (?, ?)"),
                 {kMore, cellar::kPalmer2015, cellar::kPalmer2018});
        db::CloseBase();
        const QString file = mirltest::programFolder() + QStringLiteral("Cave.mdb");
        QFile::remove(file);
        QVERIFY(QFile::copy(db::DataFilePath, file));
        const QList<qint32> lines{cellar::kPalmer2015, cellar::kPalmer2018};
        constexpr int kCompactions = 20;
        int compacted = 0;
        QStringList toldHere;
        const mirltest::CopyReport saver = mirltest::runSavingCopyBeside(
            QStringLiteral(MIRL_SAVING_COPY), file, kCompactions, lines, reopenEvery, [&](int) {
                mirltest::clearShownWindows();
                if (mainwin::CompactFile(file)) ++compacted;
                toldHere += mirltest::shownMessages();
            });
        QVERIFY2(saver.finished, qPrintable(saver.errors));
        QVERIFY2(saver.failed == 0, qPrintable(saver.errors));
        QVERIFY2(compacted == kCompactions, qPrintable(toldHere.join(u'|')));
        QCOMPARE(toldHere.size(), kCompactions);
        int entries = 0, exits = 0;
        QMap<qint32, int> change;
        for (const qint32 l : lines) {
            entries += saver.entries.value(l);
            exits += saver.exits.value(l);
            change[l] = saver.entries.value(l) - saver.exits.value(l);
        }
        QCOMPARE(entries + exits + saver.told + saver.replaced, saver.saves);
        QCOMPARE(saver.saves, kCompactions * 2 * int(lines.size()));
        // Opened afresh, the copy goes on saving on the compacted files.
        if (reopenEvery > 0)
            QVERIFY2(entries + exits >= kCompactions, qPrintable(QString::number(entries + exits)));
        db::DataFilePath = file;
        db::zzInitmirl();
        QCOMPARE(count(QStringLiteral("Entree")), cellar::kEntries + entries);
        QCOMPARE(count(QStringLiteral("Sortie")), cellar::kExits + exits);
        QCOMPARE(bottles(cellar::kPalmer2015), 5 + kMore + change.value(cellar::kPalmer2015));
        QCOMPARE(bottles(cellar::kPalmer2018), 4 + kMore + change.value(cellar::kPalmer2018));
        QCOMPARE(cell(QStringLiteral("PRAGMA data.integrity_check")).toString(), QStringLiteral("ok"));
    }

    // The owner had no stock line when the entry window opened; the other copy adds one of
    // the wine meanwhile. The entry's bottles go to that line, which stays the only one of
    // its wine, colour, vintage and container.
    void anEntryAddsToTheLineTheOtherCopyAddedMeanwhile()
    {
        entrytest::freshEntry();
        for (const char *table : {"CmtSor", "RDt", "Sortie", "Entree"})
            db::exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
        db::exec(QStringLiteral("DELETE FROM Solde WHERE Cli_Id = ?"), {cellar::kMartin});
        cellar::reopenTables();
        core::PlanOn = false;
        stock::Fmirl2 w;
        enterPalmer2015(w, QStringLiteral("2"));
        entrytest::fill(w, w.cmbCla, QStringLiteral("Divers"));
        const QString conn = mirltest::openFile(db::DataFilePath);
        const qint64 added = mirltest::addRow(conn, QStringLiteral("Solde"),
                                              cellar::palmer2015Line(cellar::kMartin, cellar::kBottle, 3));
        mirltest::closeFile(db::DataFilePath);
        mirltest::clearShownWindows();
        entrytest::click(w, w.btnEnregistrer);
        QVERIFY2(mirltest::shownWindows().isEmpty(), qPrintable(mirltest::shownMessages().join(u'|')));
        QCOMPARE(count(QStringLiteral("Solde"), QStringLiteral("Cli_Id = ?"), {cellar::kMartin}), 1);
        QCOMPARE(bottles(qint32(added)), 5);
        QCOMPARE(count(QStringLiteral("Entree"), QStringLiteral("Cli_Id = ?"), {cellar::kMartin}), 1);
    }

    // The entry or exit window shows Palmer 2015's drinking window (March 2025 to December
    // 2030, kept until 2035, at its peak 2025 to 2030) and prices; the other copy changes
    // them, its storage place, and takes a bottle out before the Save. The line keeps what
    // the other copy stored wherever the user changed nothing, takes the user's value where
    // the user changed a box, and counts the window's bottles from the other copy's.
    void aSaveKeepsWhatTheOtherCopyStoredWhereItsUserChangedNothing_data()
    {
        QTest::addColumn<bool>("exit");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("column");
        QTest::addColumn<double>("stored");
        for (const bool exit : {false, true}) {
            const auto row = [exit](const char *name) -> QTestData & {
                return QTest::addRow("%s, %s", exit ? "exit" : "entry", name) << exit;
            };
            row("nothing changed") << ""
                                   << ""
                                   << "" << 0.0;
            row("drink before") << "txtAvant"
                                << "12/2040"
                                << "Avant" << 204012.0;
            row("drink after emptied") << "txtApres"
                                       << ""
                                       << "Apres" << 0.0;
            row("keeping year") << "txtGarde"
                                << "2045"
                                << "QtéCnd" << 2045.0;
            row("first peak year") << (exit ? "txtApoD" : "txtApo1") << "2027"
                                   << "MntOri" << 2027.2036;
            row("purchase price") << "txtPUA"
                                  << "55"
                                  << "PrixUn" << 55.0;
            row("second price") << "txtPUV"
                                << "75"
                                << "PrixUV" << 75.0;
            // Typings one after the other, "|" between them.
            row("drink after changed and changed back") << "txtApres"
                                                        << "12/2040|03/2025"
                                                        << "" << 0.0;
            row("purchase price typed as shown, in another form") << "txtPUA"
                                                                  << "50,0"
                                                                  << "" << 0.0;
        }
    }
    void aSaveKeepsWhatTheOtherCopyStoredWhereItsUserChangedNothing()
    {
        QFETCH(bool, exit);
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, column);
        QFETCH(double, stored);
        BottleWindowOpen open(exit, exit ? QStringLiteral("1") : QStringLiteral("2"));
        if (!box.isEmpty()) {
            auto *field = open.w->findChild<QLineEdit *>(box);
            QVERIFY(field);
            for (const QString &typing : typed.split(u'|'))
                exittest::typeInto(open.w, field, typing);
        }
        const QList<std::pair<QString, QVariant>> others{
            {QStringLiteral("Apres"), 202709}, {QStringLiteral("Avant"), 203506},
            {QStringLiteral("QtéCnd"), 2050},  {QStringLiteral("MntOri"), 2026.2036},
            {QStringLiteral("PrixUn"), 52.0},  {QStringLiteral("PrixUE"), 52.0},
            {QStringLiteral("PrixUV"), 65.0},  {QStringLiteral("Empl"), QStringLiteral("Grenier")},
            {QStringLiteral("QtéCnt"), 4}};
        QStringList sets;
        for (const auto &[name, value] : others)
            sets << QStringLiteral("\"%1\" = '%2'").arg(name, value.toString());
        otherCopyWrites({QStringLiteral("UPDATE Solde SET %1 WHERE Sol_Id = %2")
                             .arg(sets.join(QStringLiteral(", ")))
                             .arg(cellar::kPalmer2015)});
        open.clickSave();
        QVERIFY2(mirltest::shownWindows().isEmpty(), qPrintable(mirltest::shownMessages().join(u'|')));
        QCOMPARE(count(QStringLiteral("Entree")), cellar::kEntries + (exit ? 0 : 1));
        QCOMPARE(count(QStringLiteral("Sortie")), cellar::kExits + (exit ? 1 : 0));
        QCOMPARE(bottles(cellar::kPalmer2015), exit ? 3 : 6);
        for (const auto &[name, value] : others) {
            if (name == QStringLiteral("QtéCnt")) continue;
            const QVariant now = cell(QStringLiteral("SELECT \"%1\" FROM Solde WHERE Sol_Id = ?").arg(name),
                                      {cellar::kPalmer2015});
            if (name == QLatin1String("Empl")) {
                QCOMPARE(now.toString().trimmed(), value.toString());
                continue;
            }
            // The base price goes with the purchase price it is the base of.
            const bool users = name == column || (name == QLatin1String("PrixUE") && column == "PrixUn");
            QVERIFY2(qAbs(now.toDouble() - (users ? stored : value.toDouble())) < 1e-9,
                     qPrintable(QStringLiteral("%1 %2").arg(name, now.toString())));
        }
        // The entry empties the packaging, which it never sets; the exit leaves it.
        QCOMPARE(
            cell(QStringLiteral("SELECT Cnd_Id FROM Solde WHERE Sol_Id = ?"), {cellar::kPalmer2015}).toInt(),
            exit ? 3 : 0);
    }

    // The entry window shows Palmer 2015 and its user changes nothing of it but, in some rows,
    // the currency; the other copy then changes the line's drinking window and prices, or
    // deletes the line. A price in another currency is a price changed; a line saved once
    // and shown again is shown as the file then held it; a line gone takes what was shown.
    void anEntryWritesWhatItsUserChangedOfTheLineShown_data()
    {
        QTest::addColumn<QString>("currencies");   // picked one after the other
        QTest::addColumn<bool>("savedBefore");     // an entry of the same wine saved first
        QTest::addColumn<bool>("deleted");         // the other copy deletes the line
        QTest::addColumn<QList<double>>("stored"); // Apres, Avant, PrixUn, PrixUE, PrixUV
        const QList<double> others{202709, 203506, 52, 52, 65};
        QTest::newRow("nothing changed") << "" << false << false << others;
        QTest::newRow("currency changed")
            << "USD" << false << false << QList<double>{202709, 203506, 45.45, 45.45, 54.55};
        QTest::newRow("currency changed, then back") << "USD|EUR" << false << false << others;
        QTest::newRow("second entry after a save") << "" << true << false << others;
        QTest::newRow("line deleted meanwhile")
            << "" << false << true << QList<double>{202503, 203012, 50, 50, 60};
    }
    void anEntryWritesWhatItsUserChangedOfTheLineShown()
    {
        QFETCH(QString, currencies);
        QFETCH(bool, savedBefore);
        QFETCH(bool, deleted);
        QFETCH(QList<double>, stored);
        BottleWindowOpen open(false, QStringLiteral("1"));
        stock::Fmirl2 &w = *open.entry;
        if (savedBefore) {
            exittest::typeInto(open.w, w.txtAvant, QStringLiteral("12/2040"));
            open.clickSave();
            QCOMPARE(bottles(cellar::kPalmer2015), 6);
            enterPalmer2015(w, QStringLiteral("1"));
            QCOMPARE(w.txtAvant->text(), QStringLiteral("12/2040"));
        }
        for (const QString &code : currencies.split(u'|', Qt::SkipEmptyParts))
            entrytest::pick(w, w.cmbDev, code);
        if (deleted) {
            otherCopyWrites({QStringLiteral("DELETE FROM RDt WHERE Sol_Id = %1").arg(cellar::kPalmer2015),
                             QStringLiteral("DELETE FROM Solde WHERE Sol_Id = %1").arg(cellar::kPalmer2015)});
        } else {
            otherCopyWrites({QStringLiteral("UPDATE Solde SET Apres = 202709, Avant = 203506, PrixUn = 52, "
                                            "PrixUE = 52, PrixUV = 65 WHERE Sol_Id = %1")
                                 .arg(cellar::kPalmer2015)});
        }
        open.clickSave();
        const QString key =
            QStringLiteral("FROM Solde WHERE Cli_Id = ? AND Cru_Id = ? AND Mil_Id = ? AND Cnt_Id = ?");
        const QVariantList wine{cellar::kMartin, cellar::kPalmer, cellar::k2015, cellar::kBottle};
        QCOMPARE(cell(QStringLiteral("SELECT COUNT(*) ") + key, wine).toInt(), 1);
        const int bottlesNow = deleted ? 1 : savedBefore ? 7 : 6;
        QCOMPARE(cell(QStringLiteral("SELECT QtéCnt ") + key, wine).toInt(), bottlesNow);
        QList<double> now;
        for (const char *column : {"Apres", "Avant", "PrixUn", "PrixUE", "PrixUV"})
            now << cell(QStringLiteral("SELECT \"%1\" ").arg(QLatin1String(column)) + key, wine).toDouble();
        QCOMPARE(now, stored);
    }

    // Bottles of the stock line taken out meanwhile by the other copy: the exit counts
    // from the line as the data file holds it.
    void anExitCountsFromTheBottlesTheOtherCopyLeft()
    {
        exittest::freshCellar();
        stock::Fmirl9 w;
        exitWithCells(w, QStringLiteral("2"));
        otherCopyWrites({QStringLiteral("UPDATE Solde SET QtéCnt = QtéCnt - 1 WHERE Sol_Id = 1")});
        mirltest::clearShownWindows();
        exittest::click(&w, w.btnEnregistrer);
        exittest::backTo(&w);
        QVERIFY(mirltest::shownWindows().isEmpty());
        QCOMPARE(count(QStringLiteral("Sortie")), cellar::kExits + 1);
        QCOMPARE(bottles(cellar::kPalmer2015), 2);
        QCOMPARE(count(QStringLiteral("RDt"), QStringLiteral("Sol_Id = 1")), 0);
    }
};

MIRL_TEST_CLASS(TestSharedDataFile)
// A save that meets the data file's disk full, or the data file gone from under the program
// (removed, moved away, its folder gone as a disk pulled out takes it): it is told in plain
// words in the interface language, in place of the error window; nothing is written and the
// window keeps what was typed.
class TestDataFileFaults : public QObject
{
    Q_OBJECT

    static QString text(const char *key) { return core::ResString(QLatin1String(key), {}); }

    // Nothing of the entry or exit written, the window still open with what was typed.
    static void checkNothingWritten(const BottleWindowOpen &open, const QString &before)
    {
        QCOMPARE(writtenRows(), before);
        QVERIFY(!db::inTransaction());
        QVERIFY(open.w->isVisible());
        QCOMPARE(open.quantity()->text(), QStringLiteral("2"));
        if (open.exit) QCOMPARE(open.exit->sorties().count(), 2);
    }

private Q_SLOTS:
    // The data file on a small file system of its own, filled to its last byte.
    void aSaveOnAFullDiskIsToldAndCanBeMadeAgain_data()
    {
        QTest::addColumn<bool>("exit");
        QTest::newRow("entry") << false;
        QTest::newRow("exit") << true;
    }
    void aSaveOnAFullDiskIsToldAndCanBeMadeAgain()
    {
        QFETCH(bool, exit);
        std::optional<mirltest::SmallFileSystem> disk;
        const QString stick = mirltest::processFolder() + QStringLiteral("/stick");
        BottleWindowOpen open(exit, QStringLiteral("2"), [&] {
            disk.emplace(stick, 1024 * 1024);
            if (disk->mounted()) cellar::moveDataFile(stick);
        });
        if (!disk->mounted()) QSKIP(qPrintable(disk->reason()));
        const QString before = writtenRows();
        disk->fill();
        open.clickSave();
        QCOMPARE(mirltest::shownMessages(),
                 QStringList{text("MdbMirl3152mes") + QStringLiteral("\r\n") + text("MdbMirl3154mes")});
        QCOMPARE(mirltest::shownWindows().size(), 1);
        QCOMPARE(mirltest::shownWindows().first().heading, text("MdbMirl3150mes"));
        disk->empty();
        checkNothingWritten(open, before);

        // Room made, the same save goes through.
        open.clickSave();
        QVERIFY2(mirltest::shownWindows().isEmpty(), qPrintable(mirltest::shownMessages().join(u'|')));
        QVERIFY(writtenRows() != before);
    }

    void aSaveAfterTheDataFileWentIsToldSo_data()
    {
        QTest::addColumn<bool>("exit");
        QTest::addColumn<QString>("gone");
        QTest::newRow("entry, file removed") << false << "removed";
        QTest::newRow("exit, file removed") << true << "removed";
        QTest::newRow("entry, file moved away") << false << "moved";
        QTest::newRow("exit, its folder gone") << true << "folder";
    }
    void aSaveAfterTheDataFileWentIsToldSo()
    {
        QFETCH(bool, exit);
        QFETCH(QString, gone);
        const QString stick = mirltest::processFolder() + QStringLiteral("/stick 🍷");
        BottleWindowOpen open(exit, QStringLiteral("2"), [&stick] { cellar::moveDataFile(stick); });
        const QString before = writtenRows();
        const QString path = db::DbPath;
        if (gone == QLatin1String("removed"))
            QVERIFY(QFile::remove(path));
        else if (gone == QLatin1String("moved"))
            QVERIFY(QFile::rename(path, mirltest::processFolder() + QStringLiteral("/elsewhere.mdb")));
        else
            QVERIFY(QDir(stick).removeRecursively());
        open.clickSave();
        const QString told = text("MdbMirl3158mes") + QStringLiteral("\r\n") +
                             QDir::toNativeSeparators(path) + QStringLiteral("\r\n") + text("MdbMirl3160mes");
        QCOMPARE(mirltest::shownMessages(), QStringList{told});
        QCOMPARE(mirltest::shownWindows().size(), 1);
        QCOMPARE(mirltest::shownWindows().first().heading, text("MdbMirl3156mes"));
        QVERIFY(told != mirltest::fileReplacedMessage());
        checkNothingWritten(open, before);
        // Told again at the next save.
        open.clickSave();
        QCOMPARE(mirltest::shownMessages(), QStringList{told});
    }
};
MIRL_TEST_CLASS(TestDataFileFaults)

#include "shared_data_file_test.moc"
