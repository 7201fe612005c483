// The tasting grid as both tasting windows show it: what each press does to the marks, the
// background menu on the right button, and the wording and rows that the wine decides.

#include "support/keyboard_driver.h"
#include "support/test_main.h"
#include "tasting_driver.h"

#include "data/db/stock_records.h"
#include "support/ui_driver.h"
#include "ui/frame/frame.h"
#include "windows/table/window_table.h"
#include "windows/tasting/notes_editor_window.h"
#include "windows/tasting/tasting_consultation_window.h"
#include "windows/tasting/tasting_grid.h"
#include "windows/tasting/wine_tasting_window.h"

#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <optional>
#include <utility>

using namespace tastingtest;

// Drives real windows over the stored sheet of one wine. Fmirl22 takes its wine from the current
// stock line, while Fmirl21 and Fmirl43 have it chosen in their lists, so a test must add its
// sheet before the window is shown or the wine is picked.
class TestTastingGrid : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt runs this before each test function and again before each data row, so marks saved by one
    // row cannot reach the next. The cellar comes first because useLine looks the line up in it.
    void init()
    {
        freshCellar();
        useLine(cellar::kPalmer2015);
    }

    // Each press: an item's text ("12"), its picture ("12p"), with the middle ("12m") or the
    // right button ("12r"), or the problems heading ("P").
    void eachPressFollowsItsRule_data()
    {
        // The marks on the sheet stored beforehand; an empty list means that no sheet exists at
        // all, not a sheet without marks.
        QTest::addColumn<QList<int>>("stored");
        QTest::addColumn<QStringList>("presses");
        QTest::addColumn<QList<int>>("marks");
        QTest::addColumn<bool>("saveEnabled");
        // A named list gives the stream operator the exact type that the column was declared with.
        const QList<int> none;
        QTest::newRow("an option") << none << QStringList{"13"} << QList<int>{13} << true;
        QTest::newRow("its picture") << none << QStringList{"13p"} << QList<int>{13} << true;
        // Options exclude each other within their group, and text and picture act alike: 13
        // replaces 11.
        QTest::newRow("another option of the group")
            << none << QStringList{"11", "13p"} << QList<int>{13} << true;
        // Pressing a chosen option neither clears it nor counts as a change, so the save stays
        // disabled.
        QTest::newRow("the chosen option again")
            << QList<int>{13} << QStringList{"13"} << QList<int>{13} << false;
        // 11, 16 and 61 belong to different groups, so none of them displaces another.
        QTest::newRow("options of two groups")
            << none << QStringList{"11", "16", "61"} << QList<int>{11, 16, 61} << true;
        QTest::newRow("the middle button") << none << QStringList{"31m"} << QList<int>{31} << true;
        // The right button leaves both items unmarked and the save disabled; it only opens the
        // menu.
        QTest::newRow("the right button") << none << QStringList{"31r", "21r"} << none << false;
        QTest::newRow("a check item") << none << QStringList{"21"} << QList<int>{21} << true;
        // The second press unticks the item. The marks end as they began, yet the save stays
        // enabled: it follows the presses, not a comparison with the stored sheet.
        QTest::newRow("a check item twice") << none << QStringList{"21p", "21"} << none << true;
        // Items 21 and 41 share their wording but are ticked independently.
        QTest::newRow("two check items of one text")
            << none << QStringList{"21", "41"} << QList<int>{21, 41} << true;
        // The heading clears 58, a problem, and leaves 62, which lies outside that row. This press
        // alone does not enable the save.
        QTest::newRow("the problems heading")
            << QList<int>{58, 62} << QStringList{"P"} << QList<int>{62} << false;
        // Item 05 can come only from a stored sheet, yet it counts as a member of the intensity
        // group: choosing 3 removes it.
        QTest::newRow("a visual intensity over item 05")
            << QList<int>{5} << QStringList{"3"} << QList<int>{3} << true;
    }
    void eachPressFollowsItsRule()
    {
        QFETCH(QList<int>, stored);
        QFETCH(QStringList, presses);
        QFETCH(QList<int>, marks);
        QFETCH(bool, saveEnabled);
        if (!stored.isEmpty()) addSheet(stored);
        tasting::Fmirl21 w;
        showWindow(&w);
        // Three picks are enough to settle on Palmer 2015; the other lists are left to the window.
        pick(&w, w.cmbPays, QStringLiteral("France"));
        pick(&w, w.cmbApp, QStringLiteral("Margaux"));
        pick(&w, w.cmbMil, QStringLiteral("2015"));
        for (const QString &p : presses) {
            if (p == QLatin1String("P")) {
                press(&w, w.grid->lblProblem);
                continue;
            }
            // A trailing letter is cut off before the number is read: "13p" keeps two of its three
            // characters and gives 13, while "13" is kept whole.
            const int n = p.left(p.size() - (p.back().isDigit() ? 0 : 1)).toInt();
            // Only "p" aims at the picture; "m" and "r" press the text with another button.
            QWidget *control = p.endsWith(u'p') ? w.grid->picture(n) : w.grid->label(n);
            press(&w, control, p.endsWith(u'm') ? 4 : p.endsWith(u'r') ? 2 : 1);
            // A right press leaves the popup menu open, and it would stand in the way of the next
            // press.
            if (QMenu *menu = w.frame->PopMnu2; menu->isVisible()) menu->close();
        }
        QCOMPARE(shownMarks(*w.grid), marks);
        QCOMPARE(w.btnEnregistrer->isEnabled(), saveEnabled);
    }

    void theRightButtonOpensTheMenuAtThePointer()
    {
        tasting::Fmirl22 w;
        showWindow(&w);
        QLabel *item = w.grid->label(12);
        // The press helper is bypassed because it clicks the centre of a control, and this test
        // needs a known point. The return to the window that it would have made is therefore done
        // here.
        backTo(&w);
        QTest::mouseClick(item, Qt::RightButton, {}, QPoint(10, 5));
        QMenu *menu = w.frame->PopMnu2;
        // The menu may appear only after events have been processed, so the check retries until it
        // is visible or the time runs out.
        QTRY_VERIFY(menu->isVisible());
        QCOMPARE(menu->pos(), item->mapToGlobal(QPoint(10, 5)));
        menu->close();
        QCOMPARE(shownMarks(*w.grid), QList<int>{});
    }

    void printHandsOnTheSheetAsShown_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("the notes editor") << "Fmirl21";
        QTest::newRow("the exit's wine") << "Fmirl22";
    }
    void printHandsOnTheSheetAsShown()
    {
        QFETCH(QString, window);
        // The sheet holds 05 as well, to show that a stored mark on it is left out of the print.
        addSheet({2, 5, 22});
        std::optional<tasting::SheetModel> printed;
        // The handler takes the place of the print window and keeps a copy of the model, which is
        // checked after the tasting window is gone.
        mainwin::replaceWindow<tasting::SheetModel>(QStringLiteral("PrintDegSheet"),
                                                    [&](const tasting::SheetModel &m) { printed = m; });
        const auto print = [&](auto &w, QPushButton *button) {
            // Item 13 is marked but never saved, so finding it in the model proves that the print
            // takes the marks on screen.
            press(&w, w.grid->label(13));
            press(&w, button);
            // Not there yet: the user is told so.
            mainwin::replaceWindow<tasting::SheetModel>(QStringLiteral("PrintDegSheet"));
            // The answer is set up before the press, since the message opens during it and must be
            // closed for the press to return.
            mirltest::answerMessage(QStringLiteral("btnOK"));
            press(&w, button);
            backTo(&w);
        };
        if (window == QLatin1String("Fmirl21")) {
            tasting::Fmirl21 w;
            showWindow(&w);
            pick(&w, w.cmbPays, QStringLiteral("France"));
            pick(&w, w.cmbApp, QStringLiteral("Margaux"));
            pick(&w, w.cmbMil, QStringLiteral("2015"));
            print(w, w.btnImprimer);
        } else {
            // No picks here: the window takes Palmer 2015 from the line that init made current.
            tasting::Fmirl22 w;
            showWindow(&w);
            print(w, w.btnImprimer);
        }
        // This guards the dereferences below, as the optional stays empty if the handler was never
        // called.
        QVERIFY(printed);
        // Two print presses but one message: the first went to the handler in silence, the second
        // found none.
        QCOMPARE(mirltest::shownMessages().size(), 1);
        QCOMPARE(printed->formName, window);
        // Bordeaux, Palmer and Rouge were not picked in Fmirl21, so this also checks that the
        // window filled in those lists.
        QCOMPARE(printed->identityValues,
                 (QStringList{"France", "Bordeaux", "Margaux", "Palmer", "Rouge", "2015"}));
        QList<int> marked;
        for (const tasting::SheetItem &item : printed->items) {
            if (item.marked) marked << item.number;
        }
        // The marks on screen, saved or not; item 05 is never printed.
        QCOMPARE(marked, (QList<int>{2, 13, 22}));
        // 68 is also the number of items that PrintedSheet::chosen lists with every flag set. The
        // model is not cut down to the rows on screen, as a red wine such as this one shows no
        // type row.
        QCOMPARE(printed->items.size(), 68);
        QVERIFY(printed->colourKnown);
        QVERIFY(!printed->sparkling);
    }

    // By keyboard alone, in every tasting window: the wine chosen with the arrows in its lists,
    // Tab through the grid in reading order (the problems heading before its row, but in the
    // read-only consultation), Space on the items, then the save (the consultation: the
    // print) by its access key.
    void keyboardAlone_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("the exit's wine") << "Fmirl22";
        QTest::newRow("the notes editor") << "Fmirl21";
        QTest::newRow("the consultation") << "Fmirl43";
    }
    void keyboardAlone()
    {
        QFETCH(QString, window);
        using namespace mirltest;
        const bool consultation = window == QLatin1String("Fmirl43");
        // Only the consultation starts from a stored sheet. The other windows begin blank, so the
        // marks saved at the end can come only from the keys pressed.
        if (consultation) addSheet({2, 12, 27, 55});
        std::optional<tasting::SheetModel> printed;
        mainwin::replaceWindow<tasting::SheetModel>(QStringLiteral("PrintDegSheet"),
                                                    [&](const tasting::SheetModel &m) { printed = m; });
        // Down is pressed at most as many times as the list has entries, so a missing text ends in
        // a failed comparison and not in an endless loop. A failed check returns from this lambda
        // only, and the caller carries on.
        const auto choose = [](QWidget *w, QComboBox *list, const QString &text) {
            QVERIFY(tabTo(w, list));
            for (int i = 0; i < list->count() && list->currentText() != text; ++i)
                pressKey(w, Qt::Key_Down);
            QCOMPARE(list->currentText(), text);
        };
        const auto drive = [&](QWidget *w, tasting::TastingGrid *grid, QAbstractButton *done,
                               const QList<std::pair<QComboBox *, QString>> &lists) {
            // The order matters: the wine is chosen first, because it decides which grid controls
            // are visible and enabled, and so which ones Tab can reach.
            showWindow(w);
            for (const auto &[list, text] : lists)
                choose(w, list, text);
            // The grid's controls that take the focus, in the order Tab meets them.
            QList<QWidget *> reached, expected;
            // The Tab round covers the whole window; keeping just the grid's controls leaves their
            // order as Tab met them.
            for (QWidget *c : tabRound(w)) {
                if (grid->tabOrder().contains(c)) reached << c;
            }
            // The expected list is the grid's own order without hidden or disabled controls, which
            // cannot take the focus. In the consultation that also drops the items without a mark.
            for (QWidget *c : grid->tabOrder()) {
                if (c->isVisibleTo(w) && c->isEnabled()) expected << c;
            }
            // Both content and order must agree, so a control reached too early fails as surely as
            // one never reached.
            QCOMPARE(reached, expected);
            // Read-only, the problems heading sets nothing: Tab never stops on it.
            QCOMPARE(tabRound(w).contains(grid->lblProblem), !consultation);
            if (!consultation) {
                // The four items lie in different parts of the grid and are listed in ascending
                // order, so Tab is checked from its top to its bottom.
                for (int n : {12, 27, 44, 62}) {
                    QVERIFY(tabTo(w, grid->picture(n)));
                    pressKey(w, Qt::Key_Space);
                }
            }
            pressAccessKey(w, done);
        };
        if (window == QLatin1String("Fmirl22")) {
            useLine(cellar::kPalmer2015);
            tasting::Fmirl22 w;
            // The empty list means nothing to choose: this window has its wine from the stock
            // line.
            drive(&w, w.grid, w.btnEnregistrer, {});
        } else if (window == QLatin1String("Fmirl21")) {
            tasting::Fmirl21 w;
            drive(&w, w.grid, w.btnEnregistrer,
                  {{w.cmbPays, QStringLiteral("France")},
                   {w.cmbApp, QStringLiteral("Margaux")},
                   {w.cmbMil, QStringLiteral("2015")}});
        } else {
            tasting::Fmirl43 w;
            drive(&w, w.grid, w.btnImprimer,
                  {{w.cmbPays, QStringLiteral("France")},
                   {w.cmbApp, QStringLiteral("Margaux")},
                   {w.cmbMil, QStringLiteral("2015")}});
        }
        if (consultation) {
            QVERIFY(printed);
            QList<int> marked;
            for (const tasting::SheetItem &item : printed->items) {
                if (item.marked) marked << item.number;
            }
            // Nothing was pressed in the grid, so the print must give back exactly the stored
            // marks.
            QCOMPARE(marked, (QList<int>{2, 12, 27, 55}));
        } else {
            // The line is read again so that sheetsOf searches with the columns of Palmer 2015,
            // whatever the window left in the shared record.
            useLine(cellar::kPalmer2015);
            const QList<qint32> sheets = sheetsOf(db::Solde);
            // The save must have added one sheet and no more; first() below relies on the list not
            // being empty.
            QCOMPARE(sheets.size(), 1);
            QCOMPARE(marksOf(sheets.first()), (QList<int>{12, 27, 44, 62}));
        }
    }
};
MIRL_TEST_CLASS(TestTastingGrid)

// The rows that depend on the wine, in both windows.
class TestTastingWording : public QObject
{
    Q_OBJECT

    struct Look
    {
        QString nuance; // the first nuance item's text; "-" while the row is hidden
        QString tannin; // the tannin heading; "-" while the row is hidden
        // True while the heading of the type row and its first item, 66, are both visible.
        bool type = false;
    };
    // A template, so that one function reads either window; all it needs is a member named grid. A
    // row counts as shown only when its heading and its first item are both visible, which
    // requires the window itself to be on screen. Call it while the window still exists.
    template <class Window> static Look lookOf(const Window &w)
    {
        const tasting::TastingGrid &g = *w.grid;
        Look l;
        l.nuance =
            g.lblVNua->isVisible() && g.label(6)->isVisible() ? g.label(6)->text() : QStringLiteral("-");
        // The heading is recorded, not just its presence, because the same row serves for tannins
        // and for sparkle under different wording.
        l.tannin = g.lblGTanins->isVisible() && g.label(51)->isVisible() ? g.lblGTanins->text()
                                                                         : QStringLiteral("-");
        l.type = g.lblGType->isVisible() && g.label(66)->isVisible();
        return l;
    }

private Q_SLOTS:
    void init() { freshCellar(); }

    // Colour alone decides the nuance text. Sparkling changes nothing for a red, brings the type
    // row for a rosé, and brings both the type row and the reworded tannin row for a white.
    void theWineDecidesItsRows_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("region");
        QTest::addColumn<QString>("appellation");
        QTest::addColumn<bool>("sparkling");
        QTest::addColumn<QString>("colour");
        QTest::addColumn<QString>("nuance");
        QTest::addColumn<QString>("tannin");
        QTest::addColumn<bool>("type");
        const QString red = QStringLiteral(" Violacé"), white = QStringLiteral(" Vert pâle"),
                      rose = QStringLiteral(" Gris");
        const QString tannins = QStringLiteral("Tanins :"), bubbles = QStringLiteral("Effervescence :");
        // The two values differ: "-" means that the row is hidden, while blank means that it is
        // shown with no text on its first item, as for Orange, a colour of no class.
        const QString hidden = QStringLiteral("-"), blank;
        // Both windows get the same wines and agree on all but one. The Cava in Orange is not
        // flagged as sparkling, yet Fmirl22 shows it the sparkling rows and Fmirl21 does not. The
        // region "Cham" checks that the start of a champagne name is not enough.
        for (const char *window : {"Fmirl21", "Fmirl22"}) {
            // Gives each row a tag such as "Fmirl21, red", so that names stay distinct between
            // windows, and fills the first column. It returns a pointer so that the caller can go
            // on streaming the remaining columns into the same row.
            const auto row = [&](const char *name) {
                const QString tag =
                    QStringLiteral("%1, %2").arg(QLatin1String(window), QString::fromUtf8(name));
                return &(QTest::newRow(qPrintable(tag)) << QString::fromLatin1(window));
            };
            *row("red") << "Bordeaux"
                        << "Margaux" << false << "Rouge" << red << tannins << false;
            *row("sparkling red") << "Bordeaux"
                                  << "Margaux" << true << "Rouge" << red << tannins << false;
            *row("white") << "Bordeaux"
                          << "Margaux" << false << "Blanc" << white << hidden << false;
            *row("sparkling white") << "Bordeaux"
                                    << "Margaux" << true << "Blanc" << white << bubbles << true;
            *row("white of a champagne region") << "Champagne"
                                                << "Aÿ" << false << "Blanc" << white << hidden << false;
            *row("rosé") << "Bordeaux"
                         << "Margaux" << false << "Rosé" << rose << hidden << false;
            *row("sparkling rosé") << "Bordeaux"
                                   << "Margaux" << true << "Rosé" << rose << hidden << true;
            *row("colour of no class") << "Bordeaux"
                                       << "Margaux" << false << "Orange" << blank << hidden << false;
            *row("cava of no class") << "Penedès"
                                     << "Cava" << false << "Orange" << blank
                                     << (window == QLatin1String("Fmirl22") ? bubbles : hidden)
                                     << (window == QLatin1String("Fmirl22"));
            *row("a region of four letters") << "Cham"
                                             << "Cham" << false << "Orange" << blank << hidden << false;
        }
    }
    void theWineDecidesItsRows()
    {
        QFETCH(QString, window);
        QFETCH(QString, region);
        QFETCH(QString, appellation);
        QFETCH(bool, sparkling);
        QFETCH(QString, colour);
        QFETCH(QString, nuance);
        QFETCH(QString, tannin);
        QFETCH(bool, type);
        // This also makes the new stock line current, which is how Fmirl22 below finds the wine.
        // No sheet is added, so the rows seen depend on the wine alone.
        addWine({region, appellation, QStringLiteral("Essai"), sparkling, colour});
        // Declared outside the branches because each window is destroyed at the end of its own;
        // the look has to be taken before that.
        Look shown;
        if (window == QLatin1String("Fmirl22")) {
            tasting::Fmirl22 w;
            showWindow(&w);
            QCOMPARE(w.lblCou->text(), u' ' + colour);
            shown = lookOf(w);
        } else {
            tasting::Fmirl21 w;
            showWindow(&w);
            pick(&w, w.cmbPays, QStringLiteral("France"));
            // The lists are worked from the region down to the colour, as a choice in one can
            // settle those after it.
            for (const auto &[list, text] :
                 {std::pair{w.cmbTer, region}, std::pair{w.cmbApp, appellation},
                  std::pair{w.cmbCru, QStringLiteral("Essai")}, std::pair{w.cmbCou, colour}}) {
                // A list that already shows the wanted text is left alone, so the test does not
                // depend on which lists the window fills in by itself.
                if (list->currentText() != text) pick(&w, list, text);
            }
            shown = lookOf(w);
        }
        QCOMPARE(shown.nuance, nuance);
        QCOMPARE(shown.tannin, tannin);
        QCOMPARE(shown.type, type);
    }
};
MIRL_TEST_CLASS(TestTastingWording)

#include "tasting_grid_test.moc"
