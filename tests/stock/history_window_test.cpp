// The movement history window: the cascade down to one wine, the history lines with their
// month, group and final balances, the cellar-book button, the preselection of a stock
// line, and the printed history with and without a selection.

#include "exit_driver.h"
#include "support/page_layout.h"
#include "support/print_fixtures.h"
#include "support/program_folder.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/core/globals.h"
#include "data/core/selection.h"
#include "data/core/texts.h"
#include "ui/printing/printer.h"
#include "windows/stock/history_scope_window.h"
#include "windows/stock/history_window.h"
#include "windows/table/window_table.h"

#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMap>
#include <QPushButton>
#include <QTest>

using namespace exittest;
using Line = stock::HistoryLine;
using frame::Printer;

// Drives the movement history window and the small window that asks what to print, and compares
// the lines listed with the lines printed. Most tests write movements, open the window and narrow
// its lists down to a wine, then read w.lines() for the values and lstHisto for the text shown.
// Printing tests go on to read the items kept by the single shared Printer, regrouped into rows by
// printedRows. PickSol, PrintScope, CurCli and the printer's settings are globals, so they must be
// set before the window or the print that reads them.
class TestHistoryWindow : public QObject
{
    Q_OBJECT

    qint32 magnumLine_ = 0;

    static QString text(const char *key) { return core::ResString(QLatin1String(key)); }
    // Palmer 2015: 12 bottles in March 2019, 6 in April less 2, then 3 magnums in 2020.
    void addPalmerHistory()
    {
        // Palmer 2015 gets a second stock line, in magnums. Its id is kept because the entry below
        // and the check on CurSol both need it.
        magnumLine_ =
            addRow(QStringLiteral("Solde"), cellar::palmer2015Line(cellar::kMartin, cellar::kMagnum, 3));
        cellar::addEntry({cellar::kPalmer2015, 12, QStringLiteral("20190315"), 40.0});
        cellar::addEntry({cellar::kPalmer2015, 6, QStringLiteral("20190402"), 42.0});
        cellar::addExit({cellar::kPalmer2015, 2, QStringLiteral("20190410")});
        cellar::addEntry({magnumLine_, 3, QStringLiteral("20200105"), 90.0});
        reopenTables();
    }
    static void choosePalmer(stock::Fmirl40 &w, const QString &vintage)
    {
        pick(&w, w.cmbPays, QStringLiteral("France"));
        pick(&w, w.cmbApp, QStringLiteral("Margaux"));
        pick(&w, w.cmbMil, vintage);
    }
    static QList<Line::Kind> kinds(const stock::Fmirl40 &w)
    {
        QList<Line::Kind> k;
        for (const Line &l : w.lines())
            k << l.kind;
        return k;
    }
    static QList<qint32> counts(const stock::Fmirl40 &w)
    {
        QList<qint32> c;
        for (const Line &l : w.lines())
            c << l.count;
        return c;
    }
    static QString pdfPath() { return mirltest::programFolder() + QStringLiteral("history.pdf"); }
    // A page that was never printed gives an empty list, since value() returns an empty page for
    // an index out of range.
    static QStringList printedTexts(int page)
    {
        QStringList texts;
        for (const Printer::Item &item : Printer::current().pages().value(page)) {
            if (item.kind == Printer::Item::Text) texts << item.text;
        }
        return texts;
    }
    // The texts of each printed row, left to right and parted by single blanks: a history
    // line as the list shows it, its blanks aside, once its fields stand in their columns.
    static QStringList printedRows(int page)
    {
        // Both maps sort by position, so rows come out from top to bottom and fields from left to
        // right, whatever order they were printed in. Fields belong to one row only if their tops
        // are exactly equal.
        QMap<double, QMap<double, QString>> rows;
        for (const Printer::Item &item : Printer::current().pages().value(page)) {
            if (item.kind == Printer::Item::Text && !item.text.trimmed().isEmpty())
                rows[item.rect.top()].insert(item.rect.left(), item.text);
        }
        QStringList out;
        // Joining and simplifying turns each run of blanks into one, so a printed row can be
        // compared with a list line treated the same way.
        for (const QMap<double, QString> &row : rows)
            out << QStringList(row.values()).join(u' ').simplified();
        return out;
    }

private Q_SLOTS:
    void init()
    {
        freshCellar();
        // Zero means that no stock line was chosen elsewhere. A value left by an earlier test
        // would lock the lists and make the picks below impossible.
        core::PickSol = 0;
        // The printer is one object for the whole program, so its file, paper and orientation are
        // set again for each test. printedPagesReadWell, for one, changes the paper.
        Printer::current().setOutputFile(pdfPath());
        Printer::current().setPaperSize(9);
        Printer::current().setOrientation(1);
    }

    void listsTheHistoryWithItsBalances()
    {
        addPalmerHistory();
        stock::Fmirl40 w;
        showWindow(&w);
        QCOMPARE(core::FormCode, QStringLiteral("40"));
        // Nothing is listed yet, so there is nothing to print.
        QVERIFY(!w.btnImprimer->isEnabled());
        pick(&w, w.cmbPays, QStringLiteral("France"));
        QCOMPARE(items(w.cmbApp), (QStringList{"Margaux", "Pauillac"}));
        pick(&w, w.cmbApp, QStringLiteral("Margaux"));
        // Nobody picked the growth or the colour: a list left with a single choice takes it by
        // itself.
        QCOMPARE(w.cmbCru->currentText(), QStringLiteral("Château Palmer"));
        QCOMPARE(w.cmbCou->currentText(), QStringLiteral("Rouge"));
        // Two vintages: every vintage first, then the newest; nothing listed yet.
        QCOMPARE(items(w.cmbMil), (QStringList{text("Fmirl401250lab"), "2018", "2015"}));
        QCOMPARE(w.lstHisto->count(), 0);
        pick(&w, w.cmbMil, QStringLiteral("2015"));

        // March closes with a month balance because April follows in the same group. April has
        // none, as the group balance comes straight after it, and the last group ends with the
        // final balance instead.
        QCOMPARE(kinds(w), (QList<Line::Kind>{Line::Entry, Line::MonthBalance, Line::Entry, Line::Exit,
                                              Line::GroupBalance, Line::Entry, Line::FinalBalance}));
        // Balances run within one container: 12 in March, then 12 + 6 - 2 = 16. The magnums start
        // again from nothing and end at 3, not 19. An exit is listed with a positive count.
        QCOMPARE(counts(w), (QList<qint32>{12, 12, 6, 2, 16, 3, 3}));
        // A month balance is dated the first of its month, although the entry it follows is of the
        // 15th.
        QCOMPARE(w.lines().at(1).date, QDate(2019, 3, 1));
        QCOMPARE(w.lines().at(4).date, QDate::currentDate());
        // The group balance carries no vintage, which is why index 4 is left out of the column
        // check below.
        QCOMPARE(w.lines().at(4).vintage, QString());
        QCOMPARE(w.lines().at(6).vintage, QStringLiteral("2015"));
        QVERIFY(w.lines().at(5).container != w.lines().at(0).container);
        // Every field stands in the same column on every line.
        const qsizetype vintageAt = w.lines().last().text.lastIndexOf(QStringLiteral("2015"));
        for (int i : {0, 1, 2, 3, 5, 6})
            QCOMPARE(w.lstHisto->item(i)->text().mid(vintageAt, 4), QStringLiteral("2015"));
        const QString month = w.lstHisto->item(1)->text();
        QVERIFY(month.contains(QStringLiteral("03/2019")));
        // The month's total of 12 must stand under the 12 of the entry. The leading blanks in the
        // searched text pin the right-aligned number to its column.
        QCOMPARE(month.indexOf(QStringLiteral("    12 ")),
                 w.lstHisto->item(0)->text().indexOf(QStringLiteral("    12 ")));
        QVERIFY(w.lstHisto->item(0)->text().contains(QStringLiteral("15/03/2019")));
        QVERIFY(w.lstHisto->item(0)->text().contains(QStringLiteral("Cave Dupont")));
        QVERIFY(w.btnImprimer->isEnabled());
        // One vintage listed: its sheet can be opened, on the stock line of the last
        // container listed.
        QVERIFY(w.btnLivredeMirl->isVisible() && w.btnLivredeMirl->isEnabled());
        QCOMPARE(core::CurSol, magnumLine_);
    }

    void theBookButtonFollowsTheSelectedVintages()
    {
        addPalmerHistory();
        cellar::addEntry({cellar::kPalmer2018, 4, QStringLiteral("20210601"), 30.0});
        reopenTables();
        stock::Fmirl40 w;
        showWindow(&w);
        // The choice of every vintage, so the list holds both 2015 and 2018.
        choosePalmer(w, text("Fmirl401250lab"));
        QVERIFY(!w.btnLivredeMirl->isVisible());
        // The groups follow the vintages upwards.
        QCOMPARE(w.lines().first().vintage, QStringLiteral("2015"));
        QCOMPARE(w.lines().last().vintage, QStringLiteral("2018"));
        QCOMPARE(w.lines().last().count, 4);
        // Selects rows with real mouse clicks, as a user would. Ctrl adds each row to the
        // selection, where a plain click would drop the row before it.
        const auto select = [&](QList<int> rows) {
            w.lstHisto->clearSelection();
            for (int row : rows) {
                const QRect place = w.lstHisto->visualItemRect(w.lstHisto->item(row));
                QTest::mouseClick(w.lstHisto->viewport(), Qt::LeftButton, Qt::ControlModifier,
                                  place.center());
            }
        };
        // Both rows are entries of 2015, so one vintage is selected and the button has a single
        // sheet to open.
        select({0, 2});
        QVERIFY(w.btnLivredeMirl->isVisible() && w.btnLivredeMirl->isEnabled());
        // It shows beside the print button.
        const QString misplaced = mirltest::placedBefore(w.btnLivredeMirl, w.btnImprimer);
        // The helper returns an empty text when the placing is right; otherwise its text becomes
        // the failure message.
        QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced));
        // The first row is of 2015 and the last of 2018: with two vintages selected the button
        // goes away again.
        select({0, int(w.lines().size()) - 1});
        QVERIFY(!w.btnLivredeMirl->isVisible());
    }

    void aStockLineChosenElsewhereLocksTheLists()
    {
        addPalmerHistory();
        // Set before the window is built, so that it opens on this line's wine without a pick.
        core::PickSol = cellar::kPalmer2015;
        stock::Fmirl40 w;
        showWindow(&w);
        QCOMPARE(w.cmbPays->currentText(), QStringLiteral("France"));
        QCOMPARE(w.cmbApp->currentText(), QStringLiteral("Margaux"));
        QCOMPARE(w.cmbCru->currentText(), QStringLiteral("Château Palmer"));
        QCOMPARE(w.cmbMil->currentText(), QStringLiteral("2015"));
        for (QComboBox *list : {w.cmbPays, w.cmbTer, w.cmbApp, w.cmbCru, w.cmbCou, w.cmbMil})
            QVERIFY(!list->isEnabled());
        // Every container of the vintage.
        QCOMPARE(w.lines().size(), 7);
    }

    void printsTheHistory_data()
    {
        // Row numbers in this table point into the seven lines that addPalmerHistory gives: 1 is
        // the balance of March, 5 the entry of magnums.
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<int>("scope"); // the answer of the scope window; -1: not asked
        QTest::addColumn<QList<int>>("printed");
        QTest::newRow("nothing selected: every line, no question")
            << QList<int>{} << -1 << QList<int>{0, 1, 2, 3, 4, 5, 6};
        QTest::newRow("the selected lines") << QList<int>{1, 5} << 1 << QList<int>{1, 5};
        QTest::newRow("every line despite a selection")
            << QList<int>{1} << 2 << QList<int>{0, 1, 2, 3, 4, 5, 6};
        // Nothing printed stands for no output file at all, not for an empty page.
        QTest::newRow("cancelled") << QList<int>{1} << 0 << QList<int>{};
    }
    void printsTheHistory()
    {
        QFETCH(QList<int>, selected);
        QFETCH(int, scope);
        QFETCH(QList<int>, printed);
        addPalmerHistory();
        bool asked = false;
        // Takes the place of the scope window, so that no one has to answer it. It notes that it
        // was asked for and writes the answer where the real window would.
        mainwin::replaceWindow(QStringLiteral("FmirlR"), [&] {
            asked = true;
            if (scope > 0) stock::PrintScope = qint16(scope);
        });
        stock::Fmirl40 w;
        showWindow(&w);
        choosePalmer(w, QStringLiteral("2015"));
        for (int row : selected)
            w.lstHisto->item(row)->setSelected(true);
        // Taken before printing, so that it serves both to recognise the printed lines and to
        // check afterwards that the list kept its length.
        const QStringList shown = [&] {
            QStringList t;
            for (int i = 0; i < w.lstHisto->count(); ++i)
                t << w.lstHisto->item(i)->text().simplified();
            return t;
        }();
        click(&w, w.btnImprimer);
        // The question comes only when lines are selected; without a selection the whole history
        // prints at once.
        QCOMPARE(asked, scope >= 0);
        if (printed.isEmpty()) {
            QVERIFY(!QFile::exists(pdfPath()));
            return;
        }
        QCOMPARE(w.lblImpr->text(), text("Fmirl400874mes"));
        QCOMPARE(Printer::current().pages().size(), 1);
        const QStringList texts = printedTexts(0);
        QVERIFY(texts.contains(text("Fmirl400876tit")));
        QVERIFY(texts.contains(QStringLiteral("Martin Jean 12 rue des Vignes")));
        QVERIFY(texts.contains(text("Fmirl400530lab") +
                               QStringLiteral(" : France Bordeaux Château Palmer  Margaux Rouge")));
        QVERIFY(texts.contains(text("Fmirl400888tit")));
        QStringList lines;
        for (const QString &t : printedRows(0)) {
            // Titles, the owner and the column headings are not in the list and drop out here.
            // What remains are the history lines in the order they were printed.
            if (shown.contains(t)) lines << t;
        }
        QStringList expected;
        for (int row : printed)
            expected << shown.at(row);
        // Comparing whole lists checks the order as well, and that no unselected line slipped in.
        QCOMPARE(lines, expected);
        // The window's list is as it was.
        QCOMPARE(w.lstHisto->count(), shown.size());
    }

    // A long history goes on over pages, each with its heading; the month is carried over.
    void aLongHistoryBreaksIntoPages()
    {
        // Ten days in each of six months, January to June: i = 37 gives month 1 + 3 and day 1 + 7,
        // so 20190408. All dates differ, which keeps the listed lines distinct.
        for (int i = 0; i < 60; ++i)
            cellar::addEntry({cellar::kPalmer2015, 1,
                              QStringLiteral("2019%1%2")
                                  .arg(1 + i / 10, 2, 10, QLatin1Char('0'))
                                  .arg(1 + i % 10, 2, 10, QLatin1Char('0'))});
        reopenTables();
        stock::Fmirl40 w;
        showWindow(&w);
        choosePalmer(w, QStringLiteral("2015"));
        // January to May each close with a month balance, while June is the last month and ends
        // with the final balance.
        QCOMPARE(w.lines().size(), 66); // 60 entries, 5 month balances, the final balance
        click(&w, w.btnImprimer);
        const QList<QList<Printer::Item>> pages = Printer::current().pages();
        QCOMPARE(pages.size(), 2);
        for (int page : {0, 1}) {
            QVERIFY(printedTexts(page).contains(text("Fmirl400876tit")));
            QVERIFY(printedTexts(page).contains(QStringLiteral("Page: %1").arg(page + 1)));
        }
        QStringList shown;
        for (int i = 0; i < w.lstHisto->count(); ++i)
            shown << w.lstHisto->item(i)->text().simplified();
        int printedLines = 0;
        for (int page : {0, 1}) {
            // A heading matches no listed line and adds 0, a history line adds 1. A line lost at
            // the page break would bring the sum below 66, one printed twice above it.
            for (const QString &t : printedRows(page))
                printedLines += int(shown.count(t));
        }
        QCOMPARE(printedLines, 66);
    }

    // The printed history in every language, on A4 and on Letter, of a wine whose every label
    // fills its field in wide letters, held by an owner and bought from a supplier of wide
    // letters, thousands of bottles at a time over two pages: no text runs into another or is
    // crossed by a column's rule, none leaves the page. The history prints from the sheet's
    // corner without margins: its page is 11,400 twips across, as far as the paper goes.
    void printedPagesReadWell_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<qint16>("paper");
        for (const QString &language : mirltest::kEveryLanguage) {
            QTest::addRow("%s, A4", qPrintable(language)) << language << qint16(9);
            QTest::addRow("%s, Letter", qPrintable(language)) << language << qint16(1);
        }
    }
    void printedPagesReadWell()
    {
        QFETCH(QString, language);
        QFETCH(qint16, paper);
        // The language is set first, then the shared texts are loaded again, so that the window
        // built later shows its labels in that language.
        mirltest::useLanguage(language);
        core::LoadSharedTexts();
        const QString w32 = mirltest::wideText(32);
        const qint32 owner = addRow(
            QStringLiteral("Client"),
            {{QStringLiteral("Nom"), w32}, {QStringLiteral("Prénom"), w32}, {QStringLiteral("Adr1"), w32}});
        const mirltest::LongLines added = mirltest::addLongLines(owner);
        // Twelve months of four entries and one exit make 60 movements, enough to fill more than
        // one page once the balances are added.
        for (int month = 1; month <= 12; ++month) {
            const QString day = QStringLiteral("2019%1").arg(month, 2, 10, QLatin1Char('0'));
            for (int n = 1; n <= 4; ++n)
                cellar::addEntry({added.widest, 2400 + n, day + QStringLiteral("0%1").arg(n), 40.0, 0,
                                  cellar::kDrunk, added.supplier});
            // The 28th exists in every month and comes after the four entries, so each month ends
            // with its exit.
            cellar::addExit({added.widest, 9999, day + QStringLiteral("28")});
        }
        reopenTables();
        // The printed heading names the current owner, so the one with the wide texts must be
        // current before the window opens.
        core::CurCli = owner;
        // Replaces the A4 set by init() with the paper of this row.
        Printer::current().setPaperSize(paper);
        stock::Fmirl40 w;
        showWindow(&w);
        // Picking the country is enough: the other lists have a single choice each and settle by
        // themselves, as the next check shows.
        pick(&w, w.cmbPays, w32);
        // Makes sure there is a long history to lay out before the pages are judged.
        QVERIFY(w.lstHisto->count() > 55);
        click(&w, w.btnImprimer);
        Printer &p = Printer::current();
        QCOMPARE(p.pages().size(), 2);
        // The allowed area ends at the narrower of the two widths, the history's own page or the
        // paper, so text past either one counts as a fault.
        const QStringList faults = mirltest::layoutFaults(
            p.pages(), QRectF(0, 0, std::min(11400.0, p.ScaleWidth()), p.ScaleHeight()));
        // On failure every fault is shown, one to a line, not just the first.
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    void theScopeWindowAnswers_data()
    {
        QTest::addColumn<QString>("clicked"); // before the button
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("scope");
        // The window opens with the selected lines chosen, so confirming at once answers 1.
        QTest::newRow("as opened") << QString() << QStringLiteral("btnValider") << 1;
        QTest::newRow("every line by its label")
            << QStringLiteral("lblOptTou") << QStringLiteral("btnValider") << 2;
        QTest::newRow("every line by its mark")
            << QStringLiteral("imgOptTou") << QStringLiteral("btnValider") << 2;
        // Every line is chosen first, then the window is cancelled: the answer must be 0 and not
        // the 2 that was marked.
        QTest::newRow("cancelled") << QStringLiteral("lblOptTou") << QStringLiteral("btnAbandonner") << 0;
    }
    void theScopeWindowAnswers()
    {
        QFETCH(QString, clicked);
        QFETCH(QString, button);
        QFETCH(int, scope);
        // None of the expected answers is 5, so a window that left PrintScope alone would fail in
        // every row.
        stock::PrintScope = 5;
        stock::FmirlR w;
        showWindow(&w);
        QVERIFY(w.selectedLinesSet());
        if (!clicked.isEmpty()) {
            // The choices are labels and pictures rather than radio buttons, so either one is
            // found by its object name and clicked.
            click(&w, w.findChild<QLabel *>(clicked));
            QVERIFY(!w.selectedLinesSet());
            // The cache keys differ when the two marks show different pictures, so the chosen
            // option can be told from the other.
            QVERIFY(w.imgOptSel->pixmap().cacheKey() != w.imgOptTou->pixmap().cacheKey());
        }
        click(&w, w.findChild<QPushButton *>(button));
        QCOMPARE(stock::PrintScope, qint16(scope));
    }
};
MIRL_TEST_CLASS(TestHistoryWindow)

#include "history_window_test.moc"
