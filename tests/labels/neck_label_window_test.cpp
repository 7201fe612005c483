// The neck-label window as its user meets it: lines added from the stock list's row menu,
// the repeat question, the grid's ticks and counts, select and deselect all, add more and
// abandon; and the display name and colour rule it shares with the prints.

#include "exit_driver.h"
#include "neck_label_driver.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/core/globals.h"
#include "data/core/selection.h"
#include "data/core/settings.h"
#include "data/core/twips.h"
#include "data/labels/neck_label_lines.h"
#include "data/labels/neck_label_state.h"
#include "data/stock/stock_list_state.h"
#include "ui/frame/window_geometry.h"
#include "windows/labels/neck_label_window.h"
#include "windows/stock/stock_list_window.h"
#include "windows/table/window_table.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QList>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QTreeView>

using namespace exittest;
using namespace necktest;

namespace {

// Descriptions as the grid's second column spells them: appellation, vintage, colour, display
// name, region, country. Palmer's name carries a title, Solaia's an article in its place, so the
// two cover both forms.
const QString kPalmer2015 = QStringLiteral("Margaux 2015 Rouge Château Palmer, Bordeaux, France");
const QString kSolaia2020 = QStringLiteral("Chianti 2020 Rouge Le Solaia, Toscane, Italie");

// The stock lines of the running selection, in the order they were chosen.
QList<qint32> chosenLines()
{
    // Slot 0 of CollarSols is a filler and the lines start at 1, so {0, a, b} gives {a, b}.
    // CollarEnts is laid out the same way.
    return labels::CollarSols.mid(1);
}

} // namespace

// Tests work on the selection held in the labels globals: CollarSols with the lines, CollarEnts
// with the matching entries, both of the same length with a filler in slot 0, and CollarNoAdd,
// which makes the next window show the selection as it stands. A test either fills these by hand
// or goes through chooseLine, then acts inside the open window through a callback and checks the
// globals after it has closed. Each slot ending in _data feeds the rows of the slot it is named
// after.
class TestNeckLabelWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this before each test function and before each of its data rows, so no row sees
    // the cellar another one changed.
    void init()
    {
        freshCellar();
        mirltest::installModalWatcher();
        // The entry list test switches the mode to "1"; without this reset the tests after it
        // would choose entries instead of lines.
        stock::EtatMode = QStringLiteral("0");
    }

    // A title of "." stands for no title. The name then begins the text and its first letter is
    // raised: "l'" and "ermitage" give "L'ermitage". An article ending in an apostrophe joins the
    // name without a blank.
    void displayName_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("article");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::newRow("title, no article") << "Château"
                                           << ""
                                           << "Palmer"
                                           << "Château Palmer";
        QTest::newRow("title and article") << "Domaine"
                                           << "de la"
                                           << "Roche"
                                           << "Domaine de la Roche";
        QTest::newRow("title, elided article") << "Domaine"
                                               << "de l'"
                                               << "Estello"
                                               << "Domaine de l'Estello";
        QTest::newRow("no title, elided article") << "."
                                                  << "l'"
                                                  << "ermitage"
                                                  << "L'ermitage";
        QTest::newRow("no title, article") << "."
                                           << "les"
                                           << "cèdres"
                                           << "Les cèdres";
        QTest::newRow("no title, no article") << "."
                                              << ""
                                              << "Solaia"
                                              << "Solaia";
        // Blanks at the end of each field are dropped before anything else is decided, so ".   "
        // still counts as no title and "le   " with "clos   " gives "Le clos".
        QTest::newRow("padded fields") << ".   "
                                       << "le   "
                                       << "clos   "
                                       << "Le clos";
    }
    void displayName()
    {
        QFETCH(QString, title);
        QFETCH(QString, article);
        QFETCH(QString, name);
        QFETCH(QString, shown);
        QCOMPARE(labels::WineDisplayName(title, article, name), shown);
    }

    // 0xFFFFFF is the answer for a colour that matches none of the names. Matching ignores case
    // and outer blanks and looks at how the label begins.
    void bandColourFollowsTheColourNames_data()
    {
        QTest::addColumn<QString>("colour");
        QTest::addColumn<qint32>("band");
        QTest::newRow("red") << "Rouge" << 0x0000FF;
        QTest::newRow("red, other case and blanks") << "  ROUGE " << 0x0000FF;
        QTest::newRow("rosé") << "Rosé" << 0xFF80FF;
        QTest::newRow("white") << "Blanc" << 0x80FFFF;
        QTest::newRow("a longer label beginning with the name") << "Blanc moelleux" << 0x80FFFF;
        // "Ro" begins both Rouge and Rosé, so it may not be taken for either.
        QTest::newRow("too short to tell") << "Ro" << 0xFFFFFF;
        QTest::newRow("other colour") << "Jaune" << 0xFFFFFF;
    }
    void bandColourFollowsTheColourNames()
    {
        QFETCH(QString, colour);
        QFETCH(qint32, band);
        QCOMPARE(labels::BandColour(colour), band);
    }

    // From the stock list: a row's menu entry adds its line and shows the grid; add more goes
    // back to the list, which then offers to end the selection; that entry shows it unchanged.
    void linesComeFromTheStockList()
    {
        // Saved before the list is built, as the row numbers 0 and 2 used below hold only in this
        // order.
        core::SettingSave(QStringLiteral("Fmirl5Tri0"), QStringLiteral("0"));
        stock::Fmirl5 list;
        showWindow(&list);
        QVERIFY(!list.FSelcol->isVisible());
        // The row menu runs its own event loop, so the press does not return while it is open. The
        // timer is therefore set first and fires inside that loop. The entry is looked up before
        // the menu closes and triggered afterwards, so that the label window does not open under a
        // popup. Without a popup nothing is triggered and the waiting comparison below fails.
        const auto chooseFromRowMenu = [&list](int row) {
            QTimer::singleShot(0, &list, [] {
                auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
                if (!menu) return;
                QAction *neckLabels = menu->findChild<QAction *>(QStringLiteral("MPCol"));
                menu->close();
                if (neckLabels) neckLabels->trigger();
            });
            // visualRect answers in viewport coordinates, so the press must go to the viewport and
            // not to the tree view itself.
            const QPoint at = list.lvwEtat->visualRect(list.lvwEtat->model()->index(row, 0)).center();
            QTest::mousePress(list.lvwEtat->viewport(), Qt::RightButton, {}, at);
        };
        QStringList shown;
        // The column is read before the click, because add more closes the window and its grid
        // goes with it.
        const auto addMore = [&shown](labels::Fmirl52 &w) {
            shown = column(w, 1);
            QTest::mouseClick(w.btnRajouter, Qt::LeftButton);
        };
        // The list ordered by container: Palmer 2015 first, Solaia third.
        whenOpen(addMore);
        chooseFromRowMenu(0);
        // Waits, since the window is opened from the timer's callback and not by a direct call.
        QTRY_COMPARE(shown, QStringList{kPalmer2015});
        QTRY_VERIFY(list.FSelcol->isVisible());
        whenOpen(addMore);
        // The callback serves one opening only, so it was armed again for this second choice.
        chooseFromRowMenu(2);
        QTRY_COMPARE(shown, (QStringList{kPalmer2015, kSolaia2020}));
        QCOMPARE(chosenLines(), (QList<qint32>{cellar::kPalmer2015, cellar::kSolaia2020}));

        // Reads the counts this time: the bottles of each line, written with a blank behind the
        // number.
        whenOpen([&shown](labels::Fmirl52 &w) { shown = column(w, 2); });
        // The entry returns only once the label window has closed, so the plain comparisons that
        // follow need no wait.
        list.FSelcol->trigger();
        QCOMPARE(shown, (QStringList{"5 ", "3 "}));
        // Showing the selection from the list's own entry must not add the current line a third
        // time.
        QCOMPARE(chosenLines(), (QList<qint32>{cellar::kPalmer2015, cellar::kSolaia2020}));
        QCOMPARE(core::FormCode, QStringLiteral("5"));
    }

    void aLineChosenAgainIsAskedAbout_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("rows");
        // A repeated wine goes to the end as a row of its own; it is not merged with its first
        // row.
        QTest::newRow("yes adds it again") << "btnYes" << QStringList{kPalmer2015, kSolaia2020, kPalmer2015};
        QTest::newRow("no still shows the selection") << "btnNo" << QStringList{kPalmer2015, kSolaia2020};
    }
    void aLineChosenAgainIsAskedAbout()
    {
        QFETCH(QString, answer);
        QFETCH(QStringList, rows);
        // Palmer 2015 is already in the selection, so choosing it once more brings the question.
        // The entries stay 0, as this list chooses stock lines.
        labels::CollarSols = {0, cellar::kPalmer2015, cellar::kSolaia2020};
        labels::CollarEnts = {0, 0, 0};
        chooseLine(cellar::kPalmer2015);
        // The answer is prepared before the window opens, because the question is modal and would
        // otherwise hold up the test.
        mirltest::answerMessage(answer);
        QStringList shown;
        inWindow([&shown](labels::Fmirl52 &w) { shown = column(w, 1); });
        QCOMPARE(shown, rows);
        QCOMPARE(mirltest::shownMessages(),
                 QStringList{QStringLiteral("Vous avez déjà sélectionné ce vin, voulez-vous continuer ?")});
    }

    // In the entries by date, the entry is what is chosen: each row counts its own entry's
    // bottles, and two entries of one wine are two rows without a question.
    void entryListsCountTheirEntries()
    {
        // In this mode a row stands for an entry, so the repeat check has to compare entries and
        // not the stock line both share.
        stock::EtatMode = QStringLiteral("1");
        const qint32 first = addPalmerEntry(2, QStringLiteral("20240110"), 40);
        const qint32 second = addPalmerEntry(7, QStringLiteral("20240220"), 42);
        chooseLine(cellar::kPalmer2015, first);
        // Leaving by add more keeps the first entry in the selection for the second one to join.
        inWindow([](labels::Fmirl52 &w) { QTest::mouseClick(w.btnRajouter, Qt::LeftButton); });
        chooseLine(cellar::kPalmer2015, second);
        QStringList counts;
        inWindow([&counts](labels::Fmirl52 &w) { counts = column(w, 2); });
        QCOMPARE(counts, (QStringList{"2 ", "7 "}));
        // Slot 0 is the filler; the entries follow in the order chosen, in step with CollarSols.
        QCOMPARE(labels::CollarEnts, (QVector<qint32>{0, first, second}));
        QVERIFY(mirltest::shownMessages().isEmpty());
    }

    // At every sizing the mark and the count take a fixed share of the width the grid shows
    // its rows in and the description the rest, whatever their headings: at 10260 twips,
    // 397, 9054 and 809.
    void theColumnsShareTheGridsWidth_data()
    {
        QTest::addColumn<int>("grid");
        QTest::addColumn<QList<int>>("columns");
        // The mark takes the width divided by 25.85 and the count the width divided by 12.68,
        // rounded: 10260 gives 396.9, so 397, and 809.1, so 809. The description gets 10260 - 397
        // - 809 = 9054.
        QTest::newRow("10260 twips") << 10260 << QList<int>{397, 9054, 809};
        QTest::newRow("15000 twips") << 15000 << QList<int>{580, 13237, 1183};
    }
    void theColumnsShareTheGridsWidth()
    {
        QFETCH(int, grid);
        QFETCH(QList<int>, columns);
        labels::CollarSols = {0, cellar::kPalmer2015};
        labels::CollarEnts = {0, 0};
        // Shows the lines set above as they are; otherwise opening the window would add the
        // current line to them.
        labels::CollarNoAdd = true;
        inWindow([&](labels::Fmirl52 &w) {
            QWidget *rows = w.mshFlex->viewport();
            // The shares are taken from the viewport, which is narrower than the grid by its
            // frame. Adding that difference makes the viewport exactly the wanted width.
            w.mshFlex->resize(core::px(grid) + w.mshFlex->width() - rows->width(), w.mshFlex->height());
            QCOMPARE(rows->width(), core::px(grid));
            QCOMPARE(w.mshFlex->columnWidth(0), core::px(columns.at(0)));
            QCOMPARE(w.mshFlex->columnWidth(2), core::px(columns.at(2)));
            // The description is checked as what the other two leave in pixels. Converting its own
            // twips could differ by a pixel, as each conversion rounds.
            QCOMPARE(w.mshFlex->columnWidth(1),
                     core::px(grid) - core::px(columns.at(0)) - core::px(columns.at(2)));
        });
    }

    // The columns fill what the grid shows of its rows, inside its frame: when more wines
    // than it can show bring the vertical scroll bar, and at each sizing of the window, the
    // count stays whole beside the bar.
    void theColumnsFitTheShownRows()
    {
        // One filler and thirty lines make 31 slots, matched by 31 entries below. Filling them by
        // hand brings up thirty rows of one wine without a repeat question.
        labels::CollarSols = QVector<qint32>(1, 0) + QVector<qint32>(30, cellar::kPalmer2015);
        labels::CollarEnts = QVector<qint32>(31, 0);
        labels::CollarNoAdd = true;
        inWindow([](labels::Fmirl52 &w) {
            QTableWidget *grid = w.mshFlex;
            // Works out the expected widths from the viewport as it is now, so the same check
            // holds with the scroll bar shown and after each resize.
            const auto fitted = [grid] {
                const int shown = grid->viewport()->width();
                const int mark = core::px(frame::roundEven(core::twips(shown) / 25.85));
                const int count = core::px(frame::roundEven(core::twips(shown) / 12.68));
                return grid->columnWidth(0) == mark && grid->columnWidth(2) == count &&
                       grid->columnWidth(1) == shown - mark - count;
            };
            QCOMPARE(grid->rowCount(), 30);
            QTRY_VERIFY(grid->verticalScrollBar()->isVisible());
            QTRY_VERIFY(fitted());
            // Both sizes are worked out before the loop starts, so the second is smaller than the
            // opening size and not merely smaller than the first.
            for (const QSize &size : {w.size() + QSize(200, 100), w.size() - QSize(150, 50)}) {
                w.resize(size);
                QTRY_VERIFY(fitted());
                // Columns that add up to the viewport's width leave nothing to scroll sideways.
                QCOMPARE(grid->horizontalHeader()->length(), grid->viewport()->width());
            }
        });
    }

    // Double clicks tick and untick a row and change its count; select and deselect all
    // change the ticks and leave the counts.
    void ticksAndCounts()
    {
        labels::CollarSols = {0, cellar::kPalmer2015, cellar::kPalmer2018};
        labels::CollarEnts = {0, 0, 0};
        labels::CollarNoAdd = true;
        inWindow([](labels::Fmirl52 &w) {
            QVERIFY(w.isVisible());
            QVERIFY(w.rowSelected(0) && w.rowSelected(1));
            // A double click on the description unticks the row too, and the current cell moves to
            // the mark's column.
            doubleClick(w, 0, 1);
            QVERIFY(!w.rowSelected(0));
            QCOMPARE(w.mshFlex->currentColumn(), 0);
            doubleClick(w, 0, 0);
            QVERIFY(w.rowSelected(0));
            // On the count column a double click opens the edit box over the cell instead, with
            // the number selected and its trailing blank left out.
            doubleClick(w, 1, 2);
            QTRY_VERIFY(w.txtFlex->isVisible());
            QCOMPARE(w.txtFlex->selectedText(), QStringLiteral("4"));
            // Typing replaces the selected 4, and only digits are taken: "-1.5x12" leaves 1512.
            // The cell follows each key, as no Enter is sent.
            QTest::keyClicks(w.txtFlex, QStringLiteral("-1.5x12"));
            QCOMPARE(w.mshFlex->item(1, 2)->text(), QStringLiteral("1512"));
            QTest::mouseClick(w.btnDSelTout, Qt::LeftButton);
            QVERIFY(!w.txtFlex->isVisible());
            QVERIFY(!w.rowSelected(0) && !w.rowSelected(1));
            QTest::mouseClick(w.btnSelTout, Qt::LeftButton);
            QVERIFY(w.rowSelected(0) && w.rowSelected(1));
            QCOMPARE(column(w, 2), (QStringList{"5 ", "1512"}));
            const QVector<labels::GridRow> rows = w.gridRows();
            QCOMPARE(rows.size(), 2);
            QCOMPARE(rows.at(1).solId, cellar::kPalmer2018);
            // Both rows are ticked again, so the total is 5 + 1512 = 1517, with the typed count
            // and not the stock's 4.
            QCOMPARE(labels::BuildPrintList(rows).total, 1517);
        });
        // The flag serves one opening; left on, it would keep the next chosen line out of the
        // selection.
        QVERIFY(!labels::CollarNoAdd);
        QCOMPARE(labels::CollarSols.size(), 3);
    }

    // A line whose wine has no name shows no row; the rows after it keep their own lines.
    void rowsKeepTheirLinesWhenOneIsDropped()
    {
        // The name is a single blank, which counts as no name.
        const qint32 nameless =
            addRow(QStringLiteral("Cru"), {{QStringLiteral("CruLib"), QStringLiteral(" ")}});
        const qint32 line = addRow(QStringLiteral("Solde"), {{QStringLiteral("Cli_Id"), cellar::kMartin},
                                                             {QStringLiteral("Cru_Id"), nameless},
                                                             {QStringLiteral("QtéCnt"), 2}});
        // The rows were added behind the open tables, which are opened again so that the window
        // finds them.
        reopenTables();
        labels::CollarSols = {0, cellar::kPalmer2015, line, cellar::kSolaia2020};
        labels::CollarEnts = {0, 0, 0, 0};
        labels::CollarNoAdd = true;
        inWindow([](labels::Fmirl52 &w) {
            QCOMPARE(column(w, 1), (QStringList{kPalmer2015, kSolaia2020}));
            // Grid row 1 is the third line of the selection, as the nameless one between shows no
            // row. Taking the line from the row's number would untick the wrong wine.
            doubleClick(w, 1, 1);
            const QVector<labels::GridRow> rows = w.gridRows();
            QCOMPARE(rows.at(1).solId, cellar::kSolaia2020);
            QVERIFY(!rows.at(1).selected);
        });
    }

    void abandonEndsTheSelectionAddMoreKeepsIt_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("kept");
        QTest::addColumn<bool>("on");
        QTest::newRow("add more") << "btnRajouter" << 1 << true;
        QTest::newRow("abandon") << "btnAbandonner" << 0 << false;
    }
    void abandonEndsTheSelectionAddMoreKeepsIt()
    {
        QFETCH(QString, button);
        QFETCH(int, kept);
        QFETCH(bool, on);
        chooseLine(cellar::kPalmer2018);
        inWindow([button](labels::Fmirl52 &w) { mirltest::clickButton(&w, button); });
        // Less one for the filler, which stays even after an abandon.
        QCOMPARE(labels::CollarSols.size() - 1, kept);
        // The two arrays must shrink together, as a line and its entry are matched by position.
        QCOMPARE(labels::CollarEnts.size(), labels::CollarSols.size());
        QCOMPARE(labels::CollarSelOn, on);
    }
};

// The moc include that follows is needed because the Q_OBJECT class is declared in this source
// file and not in a header.
MIRL_TEST_CLASS(TestNeckLabelWindow)
#include "neck_label_window_test.moc"
