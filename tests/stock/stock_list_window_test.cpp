// The stock list window as its user meets it: each report mode with its columns, rows and
// totals, the orders of the Order menu, the column ticks, the report by criteria, and the
// clicks and pop-up entries that open the windows around a row's wine.

#include "exit_driver.h"
#include "support/locale_run.h"
#include "support/program_folder.h"
#include "support/test_main.h"
#include "support/ui_driver.h"
#include "wine_card_driver.h"

#include "data/core/globals.h"
#include "data/core/selection.h"
#include "data/core/settings.h"
#include "data/core/texts.h"
#include "data/db/connection.h"
#include "data/db/open_all_tables.h"
#include "data/db/report_lines.h"
#include "data/db/stock_report.h"
#include "data/reports/drink_filter.h"
#include "data/reports/report_period.h"
#include "data/stock/entry_state.h"
#include "data/stock/rekey_state.h"
#include "data/stock/stock_list_state.h"
#include "ui/stock/stock_list_model.h"
#include "ui/stock/stock_list_print.h"
#include "windows/racks/rack_choice_window.h"
#include "windows/stock/exit_window.h"
#include "windows/stock/pick_box.h"
#include "windows/stock/stock_list_window.h"
#include "windows/stock/storage_text_window.h"
#include "windows/table/window_table.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QFile>
#include <QHeaderView>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QTreeView>

using namespace exittest;

namespace {

// Counts the days from 30 December 1899, the form the report period takes here: "20230101" gives
// 44927 and "20241231" gives 45657. A text that is no date in this pattern gives 0, because QDate
// counts no days to an invalid date.
double day(const char *yyyymmdd)
{
    return double(
        QDate(1899, 12, 30).daysTo(QDate::fromString(QLatin1String(yyyymmdd), QStringLiteral("yyyyMMdd"))));
}

// The owner setting is written between closing and reopening the tables, so that what is opened
// afterwards meets the new owner. Call it before the window is built; a list already on screen is
// not touched by it.
void ownerIs(qint32 owner)
{
    db::CloseAllTables();
    core::SettingSave(QStringLiteral("Owner"), QString::number(owner));
    db::OpenAllTables();
}

// Joins the captions in the model's column order. The tests split this text at the bar and use the
// position found as a model column, so a caption left out of the model shifts the columns behind
// it.
QString headers(const stock::Fmirl5 &w)
{
    QStringList out;
    const QAbstractItemModel *m = w.lvwEtat->model();
    for (int c = 0; c < m->columnCount(); ++c)
        out << m->headerData(c, Qt::Horizontal).toString();
    return out.join(u'|');
}

// Trimming takes off padding at both ends only, so non-breaking spaces inside a name stay and must
// be expected as such. A row of -1 gives an invalid index and with it an empty text, so a line
// that is missing fails the comparison.
QString cell(const stock::Fmirl5 &w, int row, int column)
{
    return w.lvwEtat->model()->index(row, column).data().toString().trimmed();
}

// Gives one piece per row, from top to bottom, so a comparison checks both the values and their
// order. The commas are not escaped: a value with a comma in it would read as two rows.
QString column(const stock::Fmirl5 &w, int c)
{
    QStringList out;
    for (int r = 0; r < w.lvwEtat->model()->rowCount(); ++r)
        out << cell(w, r, c);
    return out.join(u',');
}

// The point of a row's first cell in the list's viewport.
QPoint rowPoint(const stock::Fmirl5 &w, int row)
{
    // The point is relative to the viewport, not to the tree view with its header, which is why
    // the mouse events of the tests are sent to viewport().
    return w.lvwEtat->visualRect(w.lvwEtat->model()->index(row, 0)).center();
}

// The row of a stock line in the list, -1 when the list does not show it.
int rowOfLine(const stock::Fmirl5 &w, qint32 stockLine)
{
    // The model may have no stock line for a row, so the pointer is tested before its id is read.
    for (int r = 0; r < w.lvwEtat->model()->rowCount(); ++r)
        if (w.model()->line(r) && w.model()->line(r)->Sol_Id == stockLine) return r;
    return -1;
}

// Right-clicks the row and chooses the entry of its pop-up, when it shows and the entry is
// enabled there; says whether it was chosen.
bool choose(stock::Fmirl5 &w, int row, const QString &entry)
{
    // Stays false when no pop-up shows, when it has no entry of that name, or when the entry is
    // disabled, so a caller can check that an entry is not on offer as well as that it works.
    bool chosen = false;
    // The timer has to be set before the mouse press: the press does not return while the pop-up
    // runs its own event loop, and only a call already queued can act inside that loop. The locals
    // it captures by reference are still alive then.
    QTimer::singleShot(0, &w, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu) return;
        QAction *a = menu->findChild<QAction *>(entry);
        // The pop-up is closed before the entry is triggered, so that the press below can return.
        // The entry was looked up first, while the menu is known to be there.
        menu->close();
        // This also turns away an entry that the list has hidden, since Qt disables an action when
        // it is made invisible.
        if (!a || !a->isEnabled()) return;
        chosen = true;
        a->trigger();
    });
    // The press alone brings up the pop-up; no release is sent. By the time it returns, the queued
    // call above has closed the menu, so the result is known.
    QTest::mousePress(w.lvwEtat->viewport(), Qt::RightButton, {}, rowPoint(w, row));
    return chosen;
}

// Once the pop-up that is about to open shows, keeps the name of its default entry, closes
// it and chooses the entry.
void chooseOnceShown(QObject *context, const QString &entry, QString &shownDefault)
{
    // The entry's name is captured by value because this function returns before the call runs.
    // The caller's string is captured by reference and must outlive the pop-up. Unlike choose(),
    // this leaves opening the pop-up to the caller, so the mouse and the keyboard can both be
    // tested.
    QTimer::singleShot(0, context, [entry, &shownDefault] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu) return;
        // A menu without a default entry leaves an empty name, the same result as no pop-up at
        // all.
        shownDefault = menu->defaultAction() ? menu->defaultAction()->objectName() : QString();
        QAction *chosen = menu->findChild<QAction *>(entry);
        menu->close();
        if (chosen) chosen->trigger();
    });
}

} // namespace

class TestStockListWindow : public QObject
{
    Q_OBJECT

    QStringList opened_;

    // Replaces a window by one that notes its name and the picked id. The id is read when the
    // window is opened, not here, so "Fmirl41 1" proves that the list had set core::PickSol by
    // then. The id is not that of a stock line for every window: for FmirlO a supplier is expected
    // and for Fmirl42 a tasting sheet.
    void record(const char *name)
    {
        const QString n = QLatin1String(name);
        mainwin::replaceWindow(n,
                               [this, n] { opened_ << QStringLiteral("%1 %2").arg(n).arg(core::PickSol); });
    }

private Q_SLOTS:
    // Qt Test runs this before each test function and again for each of its data rows, so changes
    // made to the stock by one row do not reach the next. The shared texts are loaded after the
    // language is set, since the expected captions are the English ones.
    void init()
    {
        freshCellar();
        mirltest::useLanguage(QStringLiteral("English"));
        core::LoadSharedTexts();
        mirltest::installModalWatcher();
        // One object serves all the tests, so the notes of the previous one have to be dropped
        // here.
        opened_.clear();
        for (const char *name : {"Fmirl2", "Fmirl9", "Fmirl41", "FmirlN"})
            record(name);
        mainwin::replaceWindow<qint32, bool>(QStringLiteral("Fmirl81"), [this](qint32 exit) {
            opened_ << QStringLiteral("Fmirl81 %1").arg(exit);
            return true;
        });
    }

    // The expected figures come from the test cellar: Martin's three lines hold 5, 4 and 3
    // bottles, hence 12 in the total. The mode without bottles has no quantity column and an empty
    // status bar.
    void eachModeShowsItsColumnsRowsAndTotals_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<qint32>("owner");
        QTest::addColumn<qint32>("exitType");
        QTest::addColumn<QString>("columns");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("status");
        // These seven columns open the list in the order it takes when none has been saved, so the
        // rows below only spell out what differs from mode to mode.
        const QString keys = QStringLiteral("Countries|Regions|Colours|Appellations|Wines|Vint.|Containers|");
        QTest::newRow("stock") << "0" << cellar::kMartin << 0
                               << keys + "Classifications|Racks|Quantity|Purchase price|Unit price" << 3
                               << "Total : Bottles: 12, Price: 250.00 €uro";
        QTest::newRow("zero balances")
            << "6" << cellar::kMartin << 0 << keys + "Classifications|Purchase price|Unit price" << 1 << "";
        QTest::newRow("entries") << "1" << cellar::kDupont << 0
                                 << keys + "Supplier|Purchase date|Quantity|Purchase price|Unit price" << 2
                                 << "Total : Bottles: 14, Price: 600.00 €uro";
        QTest::newRow("exits")
            << "2" << cellar::kDupont << 0
            << keys + "Purchase date|Quantity|Purchase price|Unit price|Exit type|Exit comment" << 2
            << "Total : Bottles: 6, Price: 210.00 €uro";
        // The same exits as in the row above, cut down to one type: one row of the two, 2 bottles
        // of the 6 and 70.00 of the 210.00. The two price columns give way to the value and the
        // sale value.
        QTest::newRow("exits of one type")
            << "T" << cellar::kDupont << cellar::kGiven
            << keys + "Purchase date|Quantity|Value|Sale value|Exit type|Exit comment" << 1
            << "Total : Bottles: 2, Price: 70.00 €uro";
    }

    void eachModeShowsItsColumnsRowsAndTotals()
    {
        QFETCH(QString, mode);
        QFETCH(qint32, owner);
        QFETCH(qint32, exitType);
        QFETCH(QString, columns);
        QFETCH(int, rows);
        QFETCH(QString, status);
        // The tables are reopened for the owner first; the report's globals follow, and the window
        // comes last because it builds its list from them.
        ownerIs(owner);
        stock::EtatMode = mode;
        stock::EtatTSrId = exitType;
        if (exitType) stock::EtatOption = QStringLiteral("9");
        // The two days enclose the years 2023 and 2024, so the movements expected in the rows
        // above have to fall within them.
        reports::PeriodFrom = day("20230101");
        reports::PeriodTo = day("20241231");
        stock::Fmirl5 w;
        showWindow(&w);
        QCOMPARE(headers(w), columns);
        QCOMPARE(w.lvwEtat->model()->rowCount(), rows);
        QCOMPARE(w.StatusBar1->currentMessage(), status);
        QVERIFY(w.MImp->isEnabled());
        // The order of the first opening is saved for the mode.
        QCOMPARE(stock::EtatOrder, 10);
        // The setting counts orders from 0 and stock::EtatOrder from 1, so the same order is 9
        // here and 10 above. The key ends with the mode, so this one can be checked in mode "0"
        // only.
        if (mode == u"0") QCOMPARE(core::SettingGet(QStringLiteral("Fmirl5Tri0"), {}), QStringLiteral("9"));
    }

    // Export writes the list as shown: its columns' captions, then one record per row.
    void exportWritesTheListShown()
    {
        ownerIs(cellar::kMartin);
        stock::EtatMode = QStringLiteral("0");
        stock::Fmirl5 w;
        showWindow(&w);
        QVERIFY(w.MExp->isEnabled());
        core::FmtExpCode = QStringLiteral("1");
        const QString path = mirltest::programFolder() + QStringLiteral("stock.CSV");
        // The answer to the file dialog has to be ready before the export is triggered, because
        // the export asks for its file while it runs.
        mirltest::chooseFile(path);
        w.MExp->trigger();
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The last record ends with a line break too; skipping empty parts drops the empty piece
        // behind it, which would otherwise count as a record.
        const QStringList lines =
            QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        // With Martin's three lines this makes four: the captions and three records.
        QCOMPARE(lines.size(), 1 + w.lvwEtat->model()->rowCount());
        QVERIFY2(lines.first().startsWith(QStringLiteral("\"Countries\"")), qPrintable(lines.first()));
    }

    // The index is the entry's position in MEtat, counted from 0, while the window title counts
    // from 1: index 0 is "Order 1", 8 is "Order 9" and 10 is "Order 11".
    void ordersGroupSortAndTitle_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("firstColumns");
        QTest::addColumn<QString>("firstColumn");
        QTest::newRow("container first") << 0 << "Containers|Vint.|Colours|Appellations|Wines"
                                         << "Bouteille,Bouteille,Magnum";
        QTest::newRow("colour first") << 8 << "Colours|Appellations|Wines|Vint.|Containers"
                                      << "Rouge,Rouge,Rouge";
        // The three vintages differ, so this row also shows the direction of the sort, oldest
        // first. In the two rows above, equal values leave only the grouping to be seen.
        QTest::newRow("vintage first") << 10 << "Vint.|Colours|Appellations|Wines|Containers"
                                       << "2015,2018,2020";
    }

    void ordersGroupSortAndTitle()
    {
        QFETCH(int, index);
        QFETCH(QString, firstColumns);
        QFETCH(QString, firstColumn);
        stock::EtatMode = QStringLiteral("0");
        stock::Fmirl5 w;
        showWindow(&w);
        w.MEtat[size_t(index)]->trigger();
        // Only the five columns that the order moves are compared; those behind them are left to
        // the test of the modes.
        QVERIFY(headers(w).startsWith(firstColumns));
        QCOMPARE(column(w, 0), firstColumn);
        QVERIFY(w.windowTitle().contains(QStringLiteral("Order %1").arg(index + 1)));
        // The choice is saved as soon as the entry is triggered, while the window is still open.
        QCOMPARE(core::SettingGet(QStringLiteral("Fmirl5Tri0"), {}), QString::number(index));
        // A click on a header sorts on its column, a second click reverses it.
        const int quantity = headers(w).split(u'|').indexOf(QStringLiteral("Quantity"));
        // Calling the header's signal stands for a click on the caption without needing its
        // position on screen. The column was looked up after the order was chosen, because an
        // order moves the columns.
        w.lvwEtat->header()->sectionClicked(quantity);
        QCOMPARE(column(w, quantity), QStringLiteral("3,4,5"));
        w.lvwEtat->header()->sectionClicked(quantity);
        // 5,4,3 is also the order of the container list before any header click, but the click
        // before this one had left 3,4,5, so it can only come from the reversal.
        QCOMPARE(column(w, quantity), QStringLiteral("5,4,3"));
    }

    void columnTicksAreKeptAndWidthsSaved()
    {
        stock::EtatMode = QStringLiteral("0");
        {
            // The inner block destroys the first window before the second is built, so the second
            // can know the tick only from the saved settings.
            stock::Fmirl5 w;
            showWindow(&w);
            QVERIFY(w.MACla->isChecked());
            w.MACla->trigger();
            QVERIFY(!headers(w).contains(QStringLiteral("Classifications")));
            // The tick is in the settings before the window closes.
            QCOMPARE(core::SettingGet(QStringLiteral("Fmir5Cla"), {}), QStringLiteral("0"));
            w.lvwEtat->header()->resizeSection(0, 300);
            w.close();
        }
        // Read after the first window has closed and before the second one opens, so that the
        // second has no part in the value. A missing setting would convert to 0 and fail the check
        // at the end.
        const double country = core::SettingGet(QStringLiteral("LV111"), {}).toDouble();
        stock::Fmirl5 again;
        showWindow(&again);
        QVERIFY(!again.MACla->isChecked());
        QVERIFY(!headers(again).contains(QStringLiteral("Classifications")));
        // The width was set to 300 pixels but is stored in a finer unit, so the test asks only for
        // a number well above 300 and not for an exact one.
        QVERIFY(country > 870);
    }

    void aColumnNarrowedToNothingIsSaved_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("saved");
        // The rack column comes back at its usual width; any other stays hidden.
        QTest::newRow("racks") << "Racks"
                               << "LV18"
                               << "1110";
        QTest::newRow("classifications") << "Classifications"
                                         << "LV17"
                                         << "0";
    }
    // The width goes to 0 through the header, as a user's drag would do it, and is looked at only
    // after close(), when the list has written its widths.
    void aColumnNarrowedToNothingIsSaved()
    {
        QFETCH(QString, caption);
        QFETCH(QString, key);
        QFETCH(QString, saved);
        stock::EtatMode = QStringLiteral("0");
        stock::Fmirl5 w;
        showWindow(&w);
        const int c = headers(w).split(u'|').indexOf(caption);
        // indexOf gives -1 for a caption that is not shown, and the resize below would then test
        // nothing.
        QVERIFY(c >= 0);
        w.lvwEtat->header()->resizeSection(c, 0);
        w.close();
        QCOMPARE(core::SettingGet(key, {}), saved);
    }

    // The total is half a unit above an even number. Rounding away from zero gives 251, whereas
    // rounding to even would give 250, so the two rules cannot be confused. The second row repeats
    // this with a decimal comma.
    void wholeTotalRoundsAsTheAmounts_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("cents");
        QTest::addColumn<QString>("whole");
        QTest::newRow("C") << "C"
                           << "Price: 250.50 €uro"
                           << "Price: 251 €uro";
        QTest::newRow("de_DE") << "de_DE.UTF-8"
                               << "Price: 250,50 €uro"
                               << "Price: 251 €uro";
    }
    // The status bar's total with a currency without decimals: half a unit is rounded away
    // from zero, as the list's amounts are.
    void wholeTotalRoundsAsTheAmounts()
    {
        QFETCH(QString, locale);
        QFETCH(QString, cents);
        QFETCH(QString, whole);
        // When this returns true, the locale has been dealt with by that call and nothing is left
        // to do here; otherwise the checks below run in the current process.
        if (mirltest::ranUnderLocale(locale)) return;
        // One bottle at 0.5 adds the half unit to the 250.00 of the two Palmer lines.
        db::exec(QStringLiteral("UPDATE Solde SET QtéCnt = 1, PrixUn = 0.5 WHERE Sol_Id = ?"),
                 {cellar::kSolaia2020});
        stock::EtatMode = QStringLiteral("0");
        // A new window is built for each pass because the currency has to be changed before the
        // list computes its total.
        for (const bool decimals : {true, false}) {
            db::CliDevise.Decim = decimals;
            stock::Fmirl5 w;
            showWindow(&w);
            const QString status = w.StatusBar1->currentMessage();
            QVERIFY2(status.endsWith(decimals ? cents : whole), qPrintable(status));
        }
    }

    // The two halves are needed together. Rounding away from zero would turn 2.5 into 3, and
    // cutting off would turn 3.5 into 3; only rounding to even gives 2 and 4. The third row shows
    // that 2.6 still goes up.
    void aStoredQuantityCountsHalvesToEven_data()
    {
        QTest::addColumn<double>("stored");
        QTest::addColumn<QString>("bottles");
        QTest::newRow("two and a half") << 2.5 << "2";
        QTest::newRow("three and a half") << 3.5 << "4";
        QTest::newRow("above the half") << 2.6 << "3";
    }
    void aStoredQuantityCountsHalvesToEven()
    {
        QFETCH(double, stored);
        QFETCH(QString, bottles);
        db::exec(QStringLiteral("UPDATE Solde SET QtéCnt = ? WHERE Sol_Id = ?"),
                 {stored, cellar::kSolaia2020});
        stock::EtatMode = QStringLiteral("0");
        // The saved order is what the window starts with, so the row of the changed line is known
        // without touching the menu.
        core::SettingSave(QStringLiteral("Fmirl5Tri0"), QStringLiteral("0"));
        stock::Fmirl5 w;
        showWindow(&w);
        // Ordered by container: the magnum of Solaia comes last, after 5 and 4 bottles.
        const int quantity = headers(w).split(u'|').indexOf(QStringLiteral("Quantity"));
        QCOMPARE(cell(w, 2, quantity), bottles);
        // The total adds up the rounded quantity: 5 and 4 bottles make 9, and with 2.5 stored the
        // status bar has to say 11. The comma in the searched text keeps 11 from matching a longer
        // number.
        QVERIFY2(
            w.StatusBar1->currentMessage().contains(QStringLiteral("Bottles: %1,").arg(9 + bottles.toInt())),
            qPrintable(w.StatusBar1->currentMessage()));
    }
    // In a menu, an access letter that two entries share only moves between them and runs
    // neither: every entry of each of the window's menus has a letter of its own, in every
    // language.
    void eachMenuEntryHasItsOwnAccessLetter_data()
    {
        QTest::addColumn<QString>("language");
        for (const char *language :
             {"French", "English", "German", "Spanish", "Dutch", "Italian", "Portuguese", "Catalan"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }
    void eachMenuEntryHasItsOwnAccessLetter()
    {
        QFETCH(QString, language);
        mirltest::useLanguage(language);
        // init() has loaded the English texts, so they are loaded again for this language before
        // the window takes its captions.
        core::LoadSharedTexts();
        ownerIs(cellar::kMartin);
        stock::EtatMode = QStringLiteral("0");
        stock::Fmirl5 w;
        showWindow(&w);
        // The menu bar is a menu of its own here: its titles compete for letters too. The child
        // menus include the pop-up and the submenus.
        QList<QWidget *> menus{w.menuBar};
        for (QMenu *menu : w.findChildren<QMenu *>())
            menus << menu;
        // Guards against a search that finds too few menus, with which the loop would pass without
        // having checked much.
        QVERIFY(menus.size() >= 5);
        for (const QWidget *menu : menus) {
            // The table is renewed for each menu, because the same letter may well serve in two
            // different menus.
            QHash<QKeySequence, QString> taken;
            for (const QAction *a : menu->actions()) {
                // An entry that is hidden when the window opens cannot take a key press and is
                // left out; separators have no text to compare.
                if (!a->isVisible() || a->isSeparator()) continue;
                // Turns "&Print" into Alt+P, so letters are compared whatever the rest of the
                // caption says. A text without a marked letter gives an empty sequence and is
                // passed over.
                const QKeySequence letter = QKeySequence::mnemonic(a->text());
                if (letter.isEmpty()) continue;
                QVERIFY2(!taken.contains(letter),
                         qPrintable(QStringLiteral("%1: %2 / %3")
                                        .arg(menu->objectName(), taken.value(letter), a->text())));
                taken.insert(letter, a->text());
            }
        }
    }

    // Where the label of the interface language is blank (the tables store an empty label
    // as blanks), the colour, the container and the exit type show their base labels, on
    // the lines of the stock, the entries and the exits alike.
    void aBlankLabelOfTheLanguageShowsTheBaseLabel_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<qint32>("owner");
        QTest::addColumn<QList<int>>("columns");
        // Colour and container stand third and seventh; an exit's type twelfth.
        QTest::newRow("stock") << "0" << cellar::kMartin << QList<int>{2, 6};
        QTest::newRow("entries") << "1" << cellar::kDupont << QList<int>{2, 6};
        QTest::newRow("exits") << "2" << cellar::kDupont << QList<int>{2, 6, 11};
    }
    void aBlankLabelOfTheLanguageShowsTheBaseLabel()
    {
        QFETCH(QString, mode);
        QFETCH(qint32, owner);
        QFETCH(QList<int>, columns);
        // Catalan labels stand in columns that end in C, the ones the loop below fills with
        // blanks. The blanks test more than an empty text would: a label has to be trimmed before
        // it can be recognised as missing.
        mirltest::useLanguage(QStringLiteral("Catalan"));
        core::LoadSharedTexts();
        QStringList bases;
        // Colours, containers and exit types each have a table with a base label column; its name
        // with C added is the Catalan one, such as CatLib and CatLibC.
        for (const auto &[table, column] :
             {std::pair{"Categ", "CatLib"}, {"Cont", "CntLib"}, {"TypSor", "TSrLib"}}) {
            db::exec(
                QStringLiteral("UPDATE %1 SET %2C = '   '").arg(QLatin1String(table), QLatin1String(column)));
            const db::QueryRows rows = db::select(
                QStringLiteral("SELECT %1 FROM %2").arg(QLatin1String(column), QLatin1String(table)));
            // The labels of the three tables go into one list, trimmed in the same way as the
            // cells they are compared with.
            for (const QVector<QVariant> &r : rows.rows)
                bases << r.at(0).toString().trimmed();
        }
        // Reopening the tables comes after the updates, so the list works from tables opened on
        // the blanked labels.
        ownerIs(owner);
        stock::EtatMode = mode;
        reports::PeriodFrom = day("20230101");
        reports::PeriodTo = day("20241231");
        stock::Fmirl5 w;
        showWindow(&w);
        // With no rows the loops below would have nothing real to compare.
        QVERIFY(w.lvwEtat->model()->rowCount() > 0);
        for (const int c : columns) {
            // An empty label would show up as an empty piece between two commas, which is why
            // emptiness is tested apart from membership in the base labels.
            for (const QString &shown : column(w, c).split(u','))
                QVERIFY2(!shown.isEmpty() && bases.contains(shown), qPrintable(column(w, c)));
        }
    }

    // Here the test computes the report itself and hands it over in the globals, since mode "5"
    // shows lines already prepared. Martin's three stock lines come down to two groups, one for
    // each wine name.
    void aCriteriaReportShowsOneLinePerGroup()
    {
        db::StockReportCriteria c;
        c.owner = cellar::kMartin;
        c.sortIndex = 8;
        c.language = QStringLiteral("English");
        // Position 0 is a blank filler and the lines start at 1. Two groups therefore make a
        // vector of three, and the count set below leaves the filler out.
        db::EtatLines = QVector<db::EtatLine>(1);
        db::EtatLines.append(db::StockReport(c));
        db::EtatCount = qint32(db::EtatLines.size() - 1);
        stock::EtatMode = QStringLiteral("5");
        // The heading of the group column is given as text padded with blanks to at least 20
        // characters, yet the caption expected below has none of them.
        stock::EtatCrit[0] = core::SharedText(QStringLiteral("MMirl20064tit")).leftJustified(20);
        stock::Fmirl5 w;
        showWindow(&w);
        QCOMPARE(headers(w), QStringLiteral("Wines|Quantity|Value|Sale value"));
        QCOMPARE(w.lvwEtat->model()->rowCount(), 2);
        QCOMPARE(column(w, 0), QStringLiteral("Le\u00a0Solaia,Château\u00a0Palmer"));
        // The two Palmer vintages are added together, 5 and 4 bottles making 9, while the Solaia
        // keeps its 3.
        QCOMPARE(column(w, 1), QStringLiteral("3,9"));
        QCOMPARE(cell(w, 1, 2), QStringLiteral("250.00"));
        // The menu of choices has no place on a report whose content was fixed beforehand, so its
        // title must be gone from the menu bar.
        QVERIFY(!w.MChoix->menuAction()->isVisible());
    }

    void clicksOpenTheRowsWindows_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<qint32>("owner");
        QTest::addColumn<QString>("opened");
        QTest::newRow("stock: the wine's card") << "0" << cellar::kMartin << "Fmirl41 1";
        // The exit's id is not known in this table, so only the start of the note is given; the
        // test completes it from the row that was clicked.
        QTest::newRow("exits: the exit's edit") << "2" << cellar::kDupont << "Fmirl81 ";
    }

    void clicksOpenTheRowsWindows()
    {
        QFETCH(QString, mode);
        QFETCH(qint32, owner);
        QFETCH(QString, opened);
        ownerIs(owner);
        stock::EtatMode = mode;
        reports::PeriodFrom = day("20230101");
        reports::PeriodTo = day("20241231");
        // This key belongs to mode "0". The exits row does not depend on it, as its test reads the
        // id from the first row, whichever that is.
        core::SettingSave(QStringLiteral("Fmirl5Tri0"), QStringLiteral("0"));
        stock::Fmirl5 w;
        showWindow(&w);
        // The first row: in the stock list ordered by container, Palmer 2015.
        QTest::mouseClick(w.lvwEtat->viewport(), Qt::LeftButton, {}, rowPoint(w, 0));
        // A click opens its window at once, so there is no waiting here, unlike for the entries of
        // the pop-up.
        QCOMPARE(opened_.size(), 1);
        QVERIFY2(opened_.first().startsWith(opened), qPrintable(opened_.first()));
        if (mode == u"2") {
            // The note must carry the movement's id, not the stock line's, and it is taken from
            // the same model row that was clicked.
            const qint32 exit = w.model()->line(0)->MvtId;
            QCOMPARE(opened_.first(), QStringLiteral("Fmirl81 %1").arg(exit));
        }
    }

    void aReaderFindsTheWritingEntriesDisabled_data()
    {
        QTest::addColumn<QString>("rights");
        QTest::addColumn<QStringList>("enabled");
        QTest::newRow("read only") << "LEC" << QStringList{};
        // The names stand in the order in which the test walks through them, since the two lists
        // are compared element by element.
        QTest::newRow("all rights") << "ALL" << QStringList{"MPEnt", "MPSor", "MPRng", "MPPrix",
                                                            "MPCh",  "MPEti", "MPNot"};
    }
    void aReaderFindsTheWritingEntriesDisabled()
    {
        QFETCH(QString, rights);
        QFETCH(QStringList, enabled);
        db::UserRights = rights;
        // A failing check returns from the test at once; the guard gives the full rights back on
        // that path too, so the tests that follow are not run as a reader.
        const auto restore = qScopeGuard([] { db::UserRights = QStringLiteral("ALL"); });
        stock::EtatMode = QStringLiteral("0");
        stock::Fmirl5 w;
        showWindow(&w);
        QStringList shown;
        bool popped = false;
        // Queued before the press for the same reason as in choose(): the state of the entries has
        // to be read while the pop-up is open.
        QTimer::singleShot(0, this, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu) return;
            popped = true;
            for (const char *name : {"MPEnt", "MPSor", "MPRng", "MPPrix", "MPCh", "MPEti", "MPNot"}) {
                QAction *entry = menu->findChild<QAction *>(QLatin1String(name));
                // Some of these names belong to submenus. They are found as a QMenu, and the
                // enabled state is read from the action that stands for the submenu in its parent.
                if (!entry) entry = menu->findChild<QMenu *>(QLatin1String(name))->menuAction();
                if (entry->isEnabled()) shown << QLatin1String(name);
            }
            menu->close();
        });
        // A line with bottles, whose pop-up offers the exit first.
        QTest::mousePress(w.lvwEtat->viewport(), Qt::RightButton, {}, rowPoint(w, 0));
        // Without this, a pop-up that did not open would leave the list of names empty, which is
        // just what the read-only row expects.
        QVERIFY(popped);
        QCOMPARE(shown, enabled);
        QVERIFY(opened_.isEmpty());
    }

    void popupEntriesOpenTheirWindowOnceClosed_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("byDefault");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("opened");
        QTest::newRow("exit of a line with bottles") << 0 << "MPSor"
                                                     << "MPSor"
                                                     << "Fmirl9 1";
        QTest::newRow("entry") << 0 << "MPSor"
                               << "MPEnt"
                               << "Fmirl2 1";
        QTest::newRow("label") << 2 << "MPSor"
                               << "MPEti"
                               << "FmirlN 3";
    }

    void popupEntriesOpenTheirWindowOnceClosed()
    {
        QFETCH(int, row);
        QFETCH(QString, byDefault);
        QFETCH(QString, entry);
        QFETCH(QString, opened);
        stock::EtatMode = QStringLiteral("0");
        core::SettingSave(QStringLiteral("Fmirl5Tri0"), QStringLiteral("0"));
        stock::Fmirl5 w;
        showWindow(&w);
        QString shownDefault;
        // Has to come before the press, which does not return until the pop-up is closed.
        chooseOnceShown(this, entry, shownDefault);
        QTest::mousePress(w.lvwEtat->viewport(), Qt::RightButton, {}, rowPoint(w, row));
        QCOMPARE(shownDefault, byDefault);
        // Not while the pop-up is open: the window opens a moment after.
        QVERIFY(opened_.isEmpty());
        QTRY_COMPARE(opened_, QStringList{opened});
        // The picked id is put back to 0 once the window is done, so nothing opened later can act
        // on an old line by mistake.
        QCOMPARE(core::PickSol, 0);
    }

    // From the keyboard: the arrows reach a row, the menu key or Shift+F10 opens its pop-up,
    // whose entry opens its window; Enter opens the wine's card as a click does, and the
    // list stays open.
    void keysOpenTheCurrentRowsPopupAndCard_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("opened");
        // The keys and modifiers travel as plain integers and are turned back into Qt's types at
        // the key press.
        QTest::newRow("menu key") << int(Qt::Key_Menu) << int(Qt::NoModifier) << "FmirlN 3";
        QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier) << "FmirlN 3";
        QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier) << "Fmirl41 3";
        QTest::newRow("Enter of the keypad") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "Fmirl41 3";
    }
    void keysOpenTheCurrentRowsPopupAndCard()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, opened);
        stock::EtatMode = QStringLiteral("0");
        core::SettingSave(QStringLiteral("Fmirl5Tri0"), QStringLiteral("0"));
        stock::Fmirl5 w;
        showWindow(&w);
        w.lvwEtat->setFocus();
        w.lvwEtat->setCurrentIndex(w.lvwEtat->model()->index(0, 0));
        QTest::keyClick(w.lvwEtat, Qt::Key_Down);
        QTest::keyClick(w.lvwEtat, Qt::Key_Down);
        QCOMPARE(w.lvwEtat->currentIndex().row(), 2);
        QString shownDefault;
        // The Enter keys bring up no pop-up. The queued call then finds none and returns, so the
        // default name stays empty, as the check below expects for them.
        chooseOnceShown(this, QStringLiteral("MPEti"), shownDefault);
        QTest::keyClick(w.lvwEtat, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(shownDefault, opened.startsWith(u"FmirlN") ? QStringLiteral("MPSor") : QString());
        QTRY_COMPARE(opened_, QStringList{opened});
        QVERIFY(w.isVisible());
    }

    // Each row action opens its window on the row's line (the supplier of the line, its
    // tasting sheet, the attribute to change), once the pop-up has closed; then the list's
    // help is back. The print and printer entries open theirs on the list.
    void rowActionsOpenTheirWindowOnTheLine_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<qint32>("owner");
        QTest::addColumn<bool>("racks");
        // The ids depend on the first row of each list, so the expected notes hold placeholders
        // that the test fills in from the row itself.
        QTest::addColumn<QString>("action");
        // {line}, {supplier}, {sheet}: the row's; {unracked}: its bottles without a cell
        QTest::addColumn<QString>("opened");
        QTest::newRow("supplier") << "1" << cellar::kDupont << true << "MPFou"
                                  << "FmirlO {supplier}";
        QTest::newRow("racking, racks in use") << "0" << cellar::kMartin << true << "MPRng"
                                               << "FmirlW2 {line} to store {unracked}";
        QTest::newRow("racking, a place text") << "7" << cellar::kMartin << false << "MPRng"
                                               << "FmirlW3 {line}";
        QTest::newRow("new sale price") << "0" << cellar::kMartin << true << "MPPrix"
                                        << "FmirlB1 {line}";
        QTest::newRow("card") << "0" << cellar::kMartin << true << "MPCon"
                              << "Fmirl41 {line}";
        QTest::newRow("history") << "0" << cellar::kMartin << true << "MPHis"
                                 << "Fmirl40 {line}";
        QTest::newRow("tasting sheet") << "0" << cellar::kDupont << true << "MPDeg"
                                       << "Fmirl42 {sheet}";
        QTest::newRow("another vintage") << "0" << cellar::kMartin << true << "MPChMil"
                                         << "FmirlF {line} kind 7";
        QTest::newRow("another supplier of an entry") << "1" << cellar::kDupont << true << "MPChFou"
                                                      << "FmirlF {line} kind 10";
        // The order passed to the printing counts from 1, so the list's first order, saved as 9,
        // arrives as 10.
        QTest::newRow("print") << "0" << cellar::kMartin << true << "MImp"
                               << "BteAvert order 10";
        QTest::newRow("printer calibration") << "0" << cellar::kMartin << true << "MIRImp"
                                             << "FmirlD 0";
    }
    void rowActionsOpenTheirWindowOnTheLine()
    {
        QFETCH(QString, mode);
        QFETCH(qint32, owner);
        QFETCH(bool, racks);
        QFETCH(QString, action);
        QFETCH(QString, opened);
        ownerIs(owner);
        core::PlanOn = racks;
        stock::EtatMode = mode;
        reports::PeriodFrom = day("20230101");
        reports::PeriodTo = day("20241231");
        for (const char *name : {"FmirlO", "FmirlW3", "FmirlB1", "Fmirl40", "Fmirl42", "FmirlD"})
            record(name);
        // A value the list cannot produce by counting, so the number in the note proves that the
        // list has set it before opening the window.
        racks::NbToStore = -1;
        mainwin::replaceWindow(QStringLiteral("FmirlW2"), [this] {
            opened_ << QStringLiteral("FmirlW2 %1 to store %2").arg(core::PickSol).arg(racks::NbToStore);
        });
        mainwin::replaceWindow(QStringLiteral("FmirlF"), [this] {
            opened_ << QStringLiteral("FmirlF %1 kind %2").arg(core::PickSol).arg(stock::OptionIndex);
        });
        // The printing gets its data as an argument; of it, only the order is checked.
        mainwin::replaceWindow<stock::StockListPrint>(
            QStringLiteral("BteAvert"), [this](const stock::StockListPrint &print) {
                opened_ << QStringLiteral("BteAvert order %1").arg(print.sortNo);
            });
        stock::Fmirl5 w;
        showWindow(&w);
        QVERIFY(w.lvwEtat->model()->rowCount() > 0);
        // The pointer leads into the model's data, so everything needed from it is read now,
        // before an action can make the report run again.
        const db::EtatLine *line = w.model()->line(0);
        // A placeholder that the expected text does not hold is simply not found, so one chain
        // serves all the rows. The bottles without a cell are the line's quantity less its entries
        // in RDt: 5 bottles with 2 cells leave 3.
        opened.replace(QStringLiteral("{line}"), QString::number(line->Sol_Id))
            .replace(QStringLiteral("{supplier}"), QString::number(line->Fou_Id))
            .replace(QStringLiteral("{unracked}"),
                     cell(QStringLiteral("SELECT QtéCnt - (SELECT COUNT(*) FROM RDt WHERE Sol_Id = ?) FROM "
                                         "Solde WHERE Sol_Id = ?"),
                          {line->Sol_Id, line->Sol_Id})
                         .toString())
            .replace(QStringLiteral("{sheet}"),
                     cell(QStringLiteral("SELECT Deg_Id FROM Deg WHERE Cli_Id = ?"), {owner}).toString());
        // Cleared first, so the value checked below can only have been set by the list during this
        // action.
        core::HelpCtx = 0;
        // The pop-up's entries used here begin with MP and need a row and a right click. The two
        // others belong to the window itself; they are triggered directly and have opened their
        // window when the call returns.
        if (action.startsWith(QLatin1String("MP"))) {
            QVERIFY(choose(w, 0, action));
            QVERIFY(opened_.isEmpty());
            QTRY_COMPARE(opened_, QStringList{opened});
            QCOMPARE(core::HelpCtx, 1013);
            QCOMPARE(core::PickSol, 0);
        } else {
            w.findChild<QAction *>(action)->trigger();
            QCOMPARE(opened_, QStringList{opened});
        }
    }

    // A line stored in two racks shows the plan of each, one after the other, each with
    // the line's cells in that rack: the fixed model's plan for the fixed model.
    void theLinesRackPlansOpenOneAfterTheOther()
    {
        cardtest::addFixedRackOfPalmer2015();
        // The note is made up from the globals as they stand at the moment each plan opens. Two
        // different notes therefore show that rack and cells are loaded anew for each plan.
        for (const char *name : {"FmirlZ1", "FmirlZ11"})
            mainwin::replaceWindow(QLatin1String(name), [this, name = QString::fromLatin1(name)] {
                opened_ << name + u' ' + db::Rng.Nom.trimmed() + u' ' + stock::RngCells.join(u'|');
            });
        stock::EtatMode = QStringLiteral("0");
        core::SettingSave(QStringLiteral("Fmirl5Tri0"), QStringLiteral("0"));
        stock::Fmirl5 w;
        showWindow(&w);
        QCOMPARE(w.model()->line(0)->Sol_Id, cellar::kPalmer2015);
        QVERIFY(choose(w, 0, QStringLiteral("MPMir")));
        // No waiting is needed: both plans have been opened by the time choose() returns. The
        // order counts too, the fixed rack coming before the other one.
        QCOMPARE(opened_, (QStringList{"FmirlZ11 Casier2 C, 3", "FmirlZ1 Cave A, 1|A, 2"}));
        // A line held by one rack shows that one.
        opened_.clear();
        // Taken from the same window, so this also shows that nothing of the two plans before is
        // left in the cells.
        QVERIFY(choose(w, 2, QStringLiteral("MPMir")));
        QCOMPARE(opened_, QStringList{"FmirlZ1 Armoire B, 1"});
    }

    // An entry that a row without it hid is offered again on the next row that has it: a
    // line without cells or tasting sheet, then one with both.
    void anEntryHiddenOnOneRowIsBackOnTheNext_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("opened");
        QTest::newRow("the rack plan") << "MPMir"
                                       << "FmirlZ11 Casier";
        QTest::newRow("the tasting sheet") << "MPDeg"
                                           << "Fmirl42 {sheet}";
        QTest::newRow("another storage place") << "MPChRng"
                                               << "FmirlF {line} kind 12";
    }
    void anEntryHiddenOnOneRowIsBackOnTheNext()
    {
        QFETCH(QString, entry);
        QFETCH(QString, opened);
        ownerIs(cellar::kDupont);
        core::PlanOn = true;
        record("Fmirl42");
        for (const char *name : {"FmirlZ1", "FmirlZ11"})
            mainwin::replaceWindow(QLatin1String(name), [this, name = QString::fromLatin1(name)] {
                opened_ << name + u' ' + db::Rng.Nom.trimmed();
            });
        mainwin::replaceWindow(QStringLiteral("FmirlF"), [this] {
            opened_ << QStringLiteral("FmirlF %1 kind %2").arg(core::PickSol).arg(stock::OptionIndex);
        });
        stock::EtatMode = QStringLiteral("0");
        stock::Fmirl5 w;
        showWindow(&w);
        // The rows are found by stock line, because no order is fixed in this test.
        const int bare = rowOfLine(w, cellar::kDupontPalmer2020),
                  stored = rowOfLine(w, cellar::kDupontLatour2018);
        QVERIFY(bare >= 0 && stored >= 0);
        // The line without the entry has to come first, in the same window: it makes the list hide
        // the entry, and the next choice shows whether it is offered again.
        QVERIFY(!choose(w, bare, entry));
        QVERIFY(choose(w, stored, entry));
        opened.replace(QStringLiteral("{line}"), QString::number(cellar::kDupontLatour2018))
            .replace(QStringLiteral("{sheet}"),
                     cell(QStringLiteral("SELECT Deg_Id FROM Deg WHERE Cli_Id = ?"), {cellar::kDupont})
                         .toString());
        QTRY_COMPARE(opened_, QStringList{opened});
    }

    // A new sale price given from the pop-up is in the list when the list is back: the
    // report runs again in its order.
    void theListShowsThePriceSavedFromItsPopup()
    {
        stock::EtatMode = QStringLiteral("0");
        stock::Fmirl5 w;
        showWindow(&w);
        // Runs past the last column when the caption is missing; the cell read there is empty and
        // the first check fails.
        int price = 0;
        while (price < w.lvwEtat->model()->columnCount() &&
               w.lvwEtat->model()->headerData(price, Qt::Horizontal).toString() != u"Unit price")
            ++price;
        QCOMPARE(cell(w, rowOfLine(w, cellar::kPalmer2015), price), QStringLiteral("60.00"));
        bool saved = false;
        // FmirlB1 is the real window in this test. Its steps are registered beforehand, since it
        // opens only after the pop-up has closed.
        mirltest::whenShown(QStringLiteral("FmirlB1"), [&](QWidget *prices) {
            typeInto(prices, prices->findChild<QWidget *>(QStringLiteral("txtNPUA")), QStringLiteral("50"));
            // The two prices differ on purpose: the list must show 75.00, the one typed here, and
            // not the 50 typed into the field before.
            typeInto(prices, prices->findChild<QWidget *>(QStringLiteral("txtNPUV")), QStringLiteral("75"));
            mirltest::clickButton(prices, QStringLiteral("btnEnregistrer"));
            saved = true;
        });
        QVERIFY(choose(w, rowOfLine(w, cellar::kPalmer2015), QStringLiteral("MPPrix")));
        QTRY_VERIFY(saved);
        backTo(&w);
        // The row is looked up again at each try, as the report that runs anew may rebuild the
        // rows.
        QTRY_COMPARE(cell(w, rowOfLine(w, cellar::kPalmer2015), price), QStringLiteral("75.00"));
        // The request to run the report again must be used up, or the list would repeat it.
        QVERIFY(!stock::EtatRefresh);
    }

    // A change of the window's width lays the columns out again, to the new width.
    // At its default size, and taller, the list shows whole rows under its headings: its
    // bottom edge cuts none of the lines that run on below it.
    void theListShowsWholeRows_data()
    {
        QTest::addColumn<int>("taller");
        // The three heights cover a list left as it opens, one with too little extra room for
        // another row, and one where rows are added and a part is still left over.
        QTest::newRow("default size") << 0;
        QTest::newRow("taller by a part of a row") << 7;
        QTest::newRow("taller by two rows and a part") << 47;
    }
    void theListShowsWholeRows()
    {
        QFETCH(int, taller);
        // Thirty lines of Palmer 2015.
        for (int id = 100; id < 130; ++id) {
            // Copying through a temporary table takes over every column without naming it. Only
            // the two ids are changed, so that the copies do not collide, and the table is dropped
            // so that the next turn can create it again.
            db::exec(QStringLiteral("CREATE TEMP TABLE copied AS SELECT * FROM Solde WHERE Sol_Id = ?"),
                     {cellar::kPalmer2015});
            db::exec(QStringLiteral("UPDATE copied SET Sol_Id = ?, Cnd_Id = ?"), {id, id});
            db::exec(QStringLiteral("INSERT INTO Solde SELECT * FROM copied"));
            db::exec(QStringLiteral("DROP TABLE copied"));
        }
        stock::EtatMode = QStringLiteral("0");
        stock::Fmirl5 w;
        showWindow(&w);
        if (taller > 0) {
            w.resize(w.width(), w.height() + taller);
            // Gives the window time to lay itself out after the resize before anything is
            // measured.
            QTest::qWait(50);
        }
        // Thirty copies and the lines already there are meant to be more than the window can show,
        // so its bottom edge really falls inside the list.
        QVERIFY(w.lvwEtat->model()->rowCount() > 30);
        const int row = w.lvwEtat->visualRect(w.lvwEtat->model()->index(0, 0)).height();
        const int room = w.lvwEtat->viewport()->height();
        // Keeps the remainder below from dividing by zero, and from passing on a viewport with no
        // room for a single row.
        QVERIFY(row > 0 && room >= row);
        // With rows of 20 pixels, a viewport of 200 passes and one of 207 would show 7 pixels of a
        // cut row.
        QCOMPARE(room % row, 0);
        // The room left below it is less than a row.
        QVERIFY(w.StatusBar1->geometry().top() - w.lvwEtat->geometry().bottom() <= row);
    }

    void aChangeOfWidthLaysTheListOutAgain()
    {
        stock::EtatMode = QStringLiteral("0");
        stock::Fmirl5 w;
        showWindow(&w);
        const auto columnsWidth = [&w] {
            int sum = 0;
            for (int c = 0; c < w.lvwEtat->header()->count(); ++c)
                sum += w.lvwEtat->header()->sectionSize(c);
            return sum;
        };
        const int before = columnsWidth();
        w.resize(w.width() + 300, w.height());
        // The new layout waits for a timer, so the test waits until it has stopped. Of the 300
        // pixels added, 250 must reach the columns; the margin allows for rounding and for room
        // that is not given to them.
        QTRY_VERIFY(!w.Timer1->isActive() && columnsWidth() >= before + 250);
    }
    // A window opened from a row's pop-up saves the list's one line away: the list, back,
    // runs its report once and says once that no line is left; the list can then be used
    // and closed. A list that told it again after each answer would never let the user go,
    // so the second message ends the report's runs and fails the test.
    void aListEmptiedFromAWindowItOpenedSaysSoOnce_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("racks");
        QTest::addColumn<QString>("entry");
        QTest::newRow("a storage place given") << "7" << false << "MPRng";
        QTest::newRow("every bottle given a cell") << "7" << true << "MPRng";
        QTest::newRow("the last bottles taken out") << "0" << false << "MPSor";
    }
    void aListEmptiedFromAWindowItOpenedSaysSoOnce()
    {
        QFETCH(QString, mode);
        QFETCH(bool, racks);
        QFETCH(QString, entry);
        // One line for each report: Solaia 2020, its three bottles in no cell and no place.
        db::exec(QStringLiteral("UPDATE Solde SET Empl = 'Cave' WHERE Sol_Id = ?"), {cellar::kPalmer2018});
        // With these changes both modes tested come down to the same single line, which the row
        // count checks once the window is open.
        db::exec(QStringLiteral("UPDATE Solde SET QtéCnt = 0 WHERE Sol_Id IN (?, ?)"),
                 {cellar::kPalmer2015, cellar::kPalmer2018});
        db::exec(QStringLiteral("DELETE FROM RDt WHERE Sol_Id = ?"), {cellar::kSolaia2020});
        // The tables were changed directly, so they are opened afresh before the list reads them.
        cellar::reopenTables();
        core::PlanOn = racks;
        stock::EtatMode = mode;
        // Each mode keeps its order under its own key, so the key has to match the mode of this
        // data row.
        core::SettingSave(mode == u"0" ? QStringLiteral("Fmirl5Tri0") : QStringLiteral("Fmirl5Tri7"),
                          QStringLiteral("0"));
        mainwin::replaceWindow(QStringLiteral("FmirlW3"), [] {
            stock::FmirlW3 w;
            w.exec();
        });
        mainwin::replaceWindow(QStringLiteral("Fmirl9"), [] {
            stock::Fmirl9 w;
            w.exec();
        });
        mainwin::replaceWindow(QStringLiteral("FmirlW2"), [] {
            racks::FmirlW2 w;
            w.exec();
        });
        // The cells picked on the rack's plan, as its window writes them.
        mainwin::replaceWindow(QStringLiteral("FmirlZ3"), [] {
            // Three cells for three bottles, so nothing is left to store and the line drops out of
            // the report.
            for (int c = 1; c <= 3; ++c)
                cellar::addRow(QStringLiteral("RDt"), {{QStringLiteral("Rng_Id"), cellar::kArmoire},
                                                       {QStringLiteral("Sol_Id"), cellar::kSolaia2020},
                                                       {QStringLiteral("Lig"), QStringLiteral("D")},
                                                       {QStringLiteral("Col"), c}});
            racks::NbToStore = 0;
            stock::EtatRefresh = true;
        });
        // The messages are compared as a whole at the end, so those shown earlier must not be
        // among them.
        mirltest::clearShownWindows();
        // Steps are laid out for all three windows, but only the one that the data row's entry
        // opens will use its own.
        mirltest::whenShown(QStringLiteral("FmirlW3"), [](QWidget *shown) {
            auto *place = static_cast<stock::FmirlW3 *>(shown);
            typeInto(place, place->txtRng, QStringLiteral("Cellier 🍷"));
            click(place, place->btnValider);
        });
        mirltest::whenShown(QStringLiteral("FmirlW2"), [](QWidget *shown) {
            auto *choice = static_cast<racks::FmirlW2 *>(shown);
            backTo(choice);
            pick(choice, choice->cmbRng, QStringLiteral("Armoire"));
            click(choice, choice->btnFermer);
        });
        mirltest::whenShown(QStringLiteral("Fmirl9"), [](QWidget *shown) {
            auto *exit = static_cast<stock::Fmirl9 *>(shown);
            backTo(exit);
            // The fields are filled only once the window has put the focus on its first one;
            // typing before that could go elsewhere.
            QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(exit->cmbTSo));
            pickAt(exit, exit->cmbTSo, 0);
            // All three bottles leave, so the line falls to zero and out of the list.
            typeInto(exit, exit->txtQte, QStringLiteral("3"));
            click(exit, exit->btnEnregistrer);
            backTo(exit);
            click(exit, exit->btnFermer);
        });
        int told = 0;
        const auto tellEmpty = [&told](QWidget *message) {
            ++told;
            // Ends the report's runs, whatever the list would do next.
            if (told > 1) stock::EtatRefresh = false;
            mirltest::clickButton(message, QStringLiteral("btnOK"));
        };
        stock::Fmirl5 w;
        showWindow(&w);
        QCOMPARE(w.lvwEtat->model()->rowCount(), 1);
        // Registered twice because each registration answers one message. The second should stay
        // unused; if a second message does come, it is counted and answered instead of blocking
        // the test.
        mirltest::whenShown(QStringLiteral("FMsg"), tellEmpty);
        mirltest::whenShown(QStringLiteral("FMsg"), tellEmpty);
        QVERIFY(choose(w, 0, entry));
        QTRY_COMPARE(told, 1);
        backTo(&w);
        // Leaves time for a second message to appear, so the count checked next says something
        // about what follows the first one.
        QTest::qWait(200);
        QCOMPARE(told, 1);
        QCOMPARE(mirltest::shownMessages(), QStringList{QStringLiteral("No line matches this choice.")});
        // The request to refresh must be gone even though the report found nothing, otherwise the
        // list would run it again on its next return.
        QVERIFY(!stock::EtatRefresh);
        QCOMPARE(w.lvwEtat->model()->rowCount(), 0);
        // The list answers its keys, and closes.
        QTest::keyClick(w.lvwEtat, Qt::Key_Down);
        QVERIFY(w.isVisible());
        // Closes through the window's own menu entry, and the count is checked afterwards because
        // leaving must not bring the message back.
        w.MFin->trigger();
        QTRY_VERIFY(!w.isVisible());
        QCOMPARE(told, 1);
    }
};

// The class with its Q_OBJECT macro lives in this source file, so the text generated by moc is
// included below it, where the class is already known.
MIRL_TEST_CLASS(TestStockListWindow)
#include "stock_list_window_test.moc"
