// The inventory as its user meets it: the layout, lines and columns chosen by clicks, the
// list loaded at Print with its rows and folded quantities, the options kept for the next
// opening, the printed pages read back (headings, descriptions, page breaks, rack blocks
// and compartment labels, a damaged rack layout), a print cancelled, and the workbook
// unzipped.

#include "exit_driver.h"
#include "support/locale_run.h"
#include "support/page_layout.h"
#include "support/print_fixtures.h"
#include "support/program_folder.h"
#include "support/test_main.h"
#include "support/ui_driver.h"
#include "support/workbook_reader.h"

#include "data/core/globals.h"
#include "data/core/selection.h"
#include "data/core/settings.h"
#include "data/core/texts.h"
#include "data/db/owners.h"
#include "data/db/stock_records.h"
#include "data/racks/rack_layout_codec.h"
#include "ui/printing/printer.h"
#include "windows/reports/inventory_window.h"
#include "windows/table/window_table.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <functional>

using namespace exittest;
using frame::Printer;
using reports::FInvt01;
using Items = QList<Printer::Item>;

namespace {

using Act = std::function<void(FInvt01 &)>;

// Opens the inventory, lets `act` work on it, then closes it.
void openInventory(const Act &act)
{
    // The handler has to be in place before the window is shown below. It takes its own copy of
    // act, and act runs inside the open window, so callers read the results they captured once
    // openInventory() returns.
    mirltest::whenShown(QStringLiteral("FInvt01"), [act](QWidget *w) {
        auto &inv = *qobject_cast<FInvt01 *>(w);
        showWindow(&inv);
        act(inv);
        // A print cancelled in act has already closed the window; the button is then left alone.
        if (inv.isVisible()) click(&inv, inv.btnFermer);
    });
    mainwin::showWindow(QStringLiteral("FInvt01"));
}

// The list's rows, cells parted by "|", non-breaking spaces shown as blanks.
QStringList rows(const FInvt01 &w)
{
    const QAbstractItemModel *m = w.lvwMan->model();
    QStringList out;
    for (int r = 0; r < m->rowCount(); ++r) {
        QStringList cells;
        // Empty cells stay in, so a wine with no prices ends in two bare separators.
        for (int c = 0; c < m->columnCount(); ++c)
            cells << m->index(r, c).data().toString().replace(QChar(0xA0), u' ');
        out << cells.join(u'|');
    }
    return out;
}

// The texts come out in the order the page holds them, items of other kinds dropped. A text is
// kept whole, so contains() on the result needs an exact match.
QStringList texts(const Items &page)
{
    QStringList out;
    for (const Printer::Item &i : page)
        if (i.kind == Printer::Item::Text) out << i.text;
    return out;
}

// The one output path: init() hands it to the printer and the tests look for the file there.
QString pdf()
{
    return mirltest::programFolder() + QStringLiteral("inventory.pdf");
}

// A rack of a fixed model whose 31 rows are lettered from A.
qint32 addModelRack(const QString &name)
{
    // Rows and Cols repeat the 31 and 91 given to FreshRngRows() below, so header and rows
    // describe the same grid when they are encoded together.
    racks::RngLayoutHeader h;
    h.Name = name;
    h.Phase = 3;
    h.Model = 2;
    h.Rows = 31;
    h.Cols = 91;
    QVector<racks::RngLayoutRow> rows = racks::FreshRngRows(31, 91, racks::kFreePlace);
    // A label is a blank and a character counted on from A: row 0 gets " A", row 25 " Z", and rows
    // 26 to 30 take the characters after Z, up to "_".
    for (int r = 0; r < rows.size(); ++r)
        rows[r].Label = u' ' + QChar(u'A' + r);
    return addRow(QStringLiteral("Rng"), {{QStringLiteral("Nom"), name},
                                          {QStringLiteral("Tab"), racks::EncodeRngLayout(h, &rows)},
                                          {QStringLiteral("Cli_Id"), cellar::kMartin}});
}

// A cell ties a place in a rack to a stock line; several cells may name the same line, one for
// each bottle of it.
void addCell(const char *row, const char *col, qint32 line, qint32 rack)
{
    addRow(QStringLiteral("RDt"), {{QStringLiteral("Lig"), QString::fromUtf8(row)},
                                   {QStringLiteral("Col"), QString::fromUtf8(col)},
                                   {QStringLiteral("Sol_Id"), line},
                                   {QStringLiteral("Rng_Id"), rack}});
}

// A wine of Martin's, one bottle of it in cell D of the cave's column given.
void addBottleInCave(qint32 region, qint32 appellation, qint32 wine, qint32 colour, const char *col)
{
    // The stock line is added first because the cell needs its id. Its count of one matches the
    // single cell that follows.
    const qint32 line = addRow(QStringLiteral("Solde"), {{QStringLiteral("Cli_Id"), cellar::kMartin},
                                                         {QStringLiteral("Pay_Id"), cellar::kFrance},
                                                         {QStringLiteral("Ter_Id"), region},
                                                         {QStringLiteral("App_Id"), appellation},
                                                         {QStringLiteral("Cru_Id"), wine},
                                                         {QStringLiteral("Cat_Id"), colour},
                                                         {QStringLiteral("Mil_Id"), cellar::k2018},
                                                         {QStringLiteral("Cnt_Id"), cellar::kBottle},
                                                         {QStringLiteral("QtéCnt"), 1}});
    addCell("D", col, line, cellar::kCave);
}

// The returned id goes into Cru_Id of a stock line. With the title set here, Giscours shows in the
// lists as Château Giscours.
qint32 addWine(const QString &name, qint32 region, qint32 appellation)
{
    return addRow(QStringLiteral("Cru"), {{QStringLiteral("CruLib"), name},
                                          {QStringLiteral("Pay_Id"), cellar::kFrance},
                                          {QStringLiteral("Ter_Id"), region},
                                          {QStringLiteral("App_Id"), appellation},
                                          {QStringLiteral("Tit_Id"), cellar::kChateau}});
}

} // namespace

// The tests work the window through openInventory() and then check what it leaves behind: rows
// copied from the list, pages held by the printer, settings or files. A _data function feeds the
// test of the same name, one run per row.
class TestInventoryWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // Qt Test calls init() before every test and every data row, so each run starts from a new
        // cellar and the output file and paper size set here, even after a run that changed the
        // paper.
        freshCellar();
        mirltest::installModalWatcher();
        Printer::current().setOutputFile(pdf());
        // 9 is A4, as in the rows of printedPagesReadWell_data().
        Printer::current().setPaperSize(9);
        core::FmtExpCode = QStringLiteral("4");
    }

    void listsTheChosenLines_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QStringList>("expected");
        const QString p15 = QStringLiteral("France|Bordeaux|Margaux|Château Palmer|Rouge|2015|Bouteille");
        const QString p18 = QStringLiteral("France|Bordeaux|Margaux|Château Palmer|Rouge|2018|Bouteille");
        const QString sol = QStringLiteral("Italie|Toscane|Chianti|Le Solaia|Rouge|2020|Magnum");
        // Palmer 2015 has two bottles and the other wines one each, so four bottles give three
        // lines here and four when listed per bottle.
        QTest::newRow("by country, one line per wine with its bottles")
            << QStringList{"lblChkQte"} << QStringList{p15 + "|2", p18 + "|1", sol + "|1"};
        // The place comes first in the key; bottles of equal keys go where the sort puts them.
        QTest::newRow("by country, one line per bottle with the rack")
            << QStringList{"lblOptDvD", "lblChkRng"}
            << QStringList{sol + "|Armoire  B, 01", p15 + "|Cave  A, 02", p15 + "|Cave  A, 01",
                           p18 + "|Cave  A, 03"};
        // Appellation follows colour in the key, so with all three wines red Chianti comes ahead
        // of Margaux, and Italie ahead of France, the reverse of the country layout.
        QTest::newRow("by colour") << QStringList{"lblOptCou"}
                                   << QStringList{
                                          "Rouge|Chianti|Le Solaia|2020|Magnum|Italie|Toscane|1",
                                          "Rouge|Margaux|Château Palmer|2015|Bouteille|France|Bordeaux|2",
                                          "Rouge|Margaux|Château Palmer|2018|Bouteille|France|Bordeaux|1"};
        // Armoire sorts before Cave, so Solaia comes first although Italie follows France.
        QTest::newRow("by rack, the cell first, one line per bottle")
            << QStringList{"lblOptRng", "lblOptDvD"}
            << QStringList{"Armoire  B, 01|" + sol, "Cave  A, 01|" + p15, "Cave  A, 02|" + p15,
                           "Cave  A, 03|" + p18};
        // The wine decides the order again, so Cave stands above Armoire; a line that counts
        // bottles names the rack without a cell.
        QTest::newRow("by rack, the wine first, one line per wine")
            << QStringList{"lblOptRng", "lblOptEx2"}
            << QStringList{p15 + "|2|Cave", p18 + "|1|Cave", sol + "|1|Armoire"};
        // The prices are expected with the system locale's decimal sign, so the row holds under
        // any locale; lines without a price show empty cells.
        QTest::newRow("by country, purchase and sale prices")
            << QStringList{"lblChkPUA", "lblChkPUV"}
            << QStringList{p15 + "|" + QLocale::system().toString(50.0, 'f', 2) + "|" +
                               QLocale::system().toString(60.0, 'f', 2),
                           p18 + "||", sol + "||"};
    }
    void listsTheChosenLines()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QStringList, expected);
        QStringList got;
        openInventory([&](FInvt01 &w) {
            for (const QString &name : clicks)
                click(&w, w.findChild<QLabel *>(name));
            click(&w, w.btnImprimer);
            // The rows are copied while the window is open, since openInventory() closes it before
            // the comparison.
            got = rows(w);
        });
        // In the row with the rack column Cave A, 02 stands above A, 01. Bottles loaded as Cave
        // 01, 02, 03 and then Armoire come out so: Armoire swaps with 01, then 01 swaps with 03,
        // which leaves Armoire, 02, 01, 03.
        QCOMPARE(got, expected);
        QVERIFY(QFile::exists(pdf()));
    }

    void narrowsToTheCountryChosen()
    {
        QStringList got;
        openInventory([&](FInvt01 &w) {
            click(&w, w.btnSelect);
            // QVERIFY returns from the lambda alone when it fails, so openInventory() still closes
            // the window.
            QVERIFY(!w.imgChkSPa->isVisibleTo(&w));
            QCOMPARE(items(w.cmbPays), (QStringList{"France", "Italie"}));
            // Print asks for a country first.
            click(&w, w.btnImprimer);
            // With no country chosen Print loads nothing; the list stays empty until the second
            // Print.
            QVERIFY(w.lvwMan->model()->rowCount() == 0);
            pick(&w, w.cmbPays, QStringLiteral("Italie"));
            // The pick itself refills the region list, before the next Print.
            QCOMPARE(items(w.cmbTer), (QStringList{"Toscane"}));
            click(&w, w.btnImprimer);
            got = rows(w);
        });
        QCOMPARE(got, (QStringList{"Italie|Toscane|Chianti|Le Solaia|Rouge|2020|Magnum"}));
    }

    // With the selection area open, a layout chosen and the country layout again: the country
    // list is filled anew, and a country chosen in it lists its regions and is the current one.
    void narrowsAfterTheLayoutChanged_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::newRow("by colour and back") << "lblOptCou";
        QTest::newRow("by rack and back") << "lblOptRng";
    }
    void narrowsAfterTheLayoutChanged()
    {
        QFETCH(QString, layout);
        QStringList regions;
        openInventory([&](FInvt01 &w) {
            // The area is opened before the layout changes, so the lists have to be refilled while
            // it is in use.
            click(&w, w.btnSelect);
            click(&w, w.findChild<QLabel *>(layout));
            click(&w, w.lblOptPay);
            pick(&w, w.cmbPays, QStringLiteral("France"));
            regions = items(w.cmbTer);
        });
        QCOMPARE(regions, QStringList{"Bordeaux"});
        // Checked after the window has closed: the pick must reach the shared current country, not
        // just the list.
        QCOMPARE(core::CurPay, cellar::kFrance);
    }

    // The lists offer what the owner's inventory can show: the wines of the other owner's
    // stock lines are left out at every level.
    void offersTheOwnersStockOnly_data()
    {
        QTest::addColumn<qint32>("owner");
        QTest::addColumn<QStringList>("countries");
        QTest::addColumn<QStringList>("appellations"); // of Bordeaux
        QTest::addColumn<QStringList>("wines");        // of Margaux
        QTest::newRow("Martin") << cellar::kMartin << QStringList{"France", "Italie"}
                                << QStringList{"Margaux"} << QStringList{"Château Palmer"};
        // Palmer is in both owners' lists; Giscours, added by the test, tells them apart and must
        // appear here but not for Martin.
        QTest::newRow("Dupont") << cellar::kDupont << QStringList{"France"}
                                << QStringList{"Margaux", "Pauillac"}
                                << QStringList{"Château Giscours", "Château Palmer"};
    }
    void offersTheOwnersStockOnly()
    {
        QFETCH(qint32, owner);
        QFETCH(QStringList, countries);
        QFETCH(QStringList, appellations);
        QFETCH(QStringList, wines);
        // Dupont's Giscours, beside Martin's Palmer in Margaux.
        addRow(QStringLiteral("Solde"),
               {{QStringLiteral("Cli_Id"), cellar::kDupont},
                {QStringLiteral("Pay_Id"), cellar::kFrance},
                {QStringLiteral("Ter_Id"), cellar::kBordeaux},
                {QStringLiteral("App_Id"), cellar::kMargaux},
                {QStringLiteral("Cru_Id"),
                 addWine(QStringLiteral("Giscours"), cellar::kBordeaux, cellar::kMargaux)},
                {QStringLiteral("Cat_Id"), cellar::kRed},
                {QStringLiteral("Mil_Id"), cellar::k2018},
                {QStringLiteral("Cnt_Id"), cellar::kBottle},
                {QStringLiteral("QtéCnt"), 1}});
        // The id is set before ClientFindId() is called on the same record, and both come before
        // the window opens, as the lists depend on the owner.
        db::Client.Cli_Id = owner;
        db::ClientFindId(db::Client);
        // One list per level: country, region, appellation and wine. A level is read after the
        // pick above it, since that pick decides what it offers.
        QStringList offered[4];
        openInventory([&](FInvt01 &w) {
            click(&w, w.btnSelect);
            offered[0] = items(w.cmbPays);
            pick(&w, w.cmbPays, QStringLiteral("France"));
            offered[1] = items(w.cmbTer);
            pick(&w, w.cmbTer, QStringLiteral("Bordeaux"));
            offered[2] = items(w.cmbApp);
            pick(&w, w.cmbApp, QStringLiteral("Margaux"));
            offered[3] = items(w.cmbCru);
        });
        QCOMPARE(offered[0], countries);
        QCOMPARE(offered[1], QStringList{"Bordeaux"});
        QCOMPARE(offered[2], appellations);
        QCOMPARE(offered[3], wines);
    }

    void keepsTheOptionsForTheNextOpening()
    {
        openInventory([](FInvt01 &w) {
            click(&w, w.lblOptCou);
            click(&w, w.lblOptDvD);
            click(&w, w.lblChkPUA);
            click(&w, w.lblChkObs);
        });
        // Read after the window has closed. InvCla 1 goes with the colour layout and InvDet 1 with
        // a line per bottle; the quantity box was never clicked, hence the 0.
        QCOMPARE(core::SettingGet(QStringLiteral("InvCla"), {}), QStringLiteral("1"));
        QCOMPARE(core::SettingGet(QStringLiteral("InvDet"), {}), QStringLiteral("1"));
        QCOMPARE(core::SettingGet(QStringLiteral("InvPxU"), {}), QStringLiteral("1"));
        QCOMPARE(core::SettingGet(QStringLiteral("InvQtO"), {}), QStringLiteral("0"));
        // Nothing is clicked this time, so the states seen come from what the first opening kept.
        openInventory([](FInvt01 &w) {
            using S = frame::PicState;
            QCOMPARE(w.imgOptCou->state(), S::Chosen);
            QCOMPARE(w.imgOptPay->state(), S::NotChosen);
            QCOMPARE(w.imgOptDvD->state(), S::Chosen);
            QCOMPARE(w.imgChkPUA->state(), S::Checked);
            QCOMPARE(w.imgChkObs->state(), S::Checked);
            QCOMPARE(w.imgChkQte->state(), S::Unchecked);
            // By colour the region's box stands for the page break per colour.
            QVERIFY(w.imgChkSTe->isVisibleTo(&w));
            QVERIFY(!w.imgChkSPa->isVisibleTo(&w));
        });
    }

    void printsByCountryWithItsPageBreaks()
    {
        openInventory([](FInvt01 &w) {
            click(&w, w.lblOptDvD);
            // The country's page break is ticked at the first opening.
            QCOMPARE(w.imgChkSPa->state(), frame::PicState::Checked);
            click(&w, w.btnImprimer);
        });
        // France and Italie part at the country's break, hence two pages. The printer still holds
        // them after the window has closed.
        const QList<Items> pages = Printer::current().pages();
        QCOMPARE(pages.size(), 2);
        const QStringList first = texts(pages[0]);
        // Two bottles of the 2015 and one of the 2018: the second bottle repeats nothing.
        QCOMPARE(first.count(QStringLiteral("Château Palmer")), 2);
        QCOMPARE(first.count(QStringLiteral("2015")), 1);
        QVERIFY(first.contains(QStringLiteral("1")));
        // filter() looks inside texts where contains() wants a whole one, so Jean may be part of a
        // longer text but must occur in a single one.
        QVERIFY(first.filter(QStringLiteral("Jean")).size() == 1);
        const QStringList second = texts(pages[1]);
        QVERIFY(second.contains(QStringLiteral("Le Solaia")));
        QVERIFY(second.contains(QStringLiteral("2")));
        QVERIFY(!second.contains(QStringLiteral("Château Palmer")));
    }

    // The page number of every page stands a blank after its word, whose language files
    // give it without one ("Page 2", never "Page2").
    void eachPageNumberStandsApartFromItsWord()
    {
        openInventory([](FInvt01 &w) {
            click(&w, w.lblOptDvD);
            click(&w, w.btnImprimer);
        });
        // The word is trimmed here and in the search below, so the match holds whether or not the
        // printed text carries blanks.
        const QString word = core::ResString(QStringLiteral("FInvt010402tit")).trimmed();
        const QList<Items> pages = Printer::current().pages();
        QCOMPARE(pages.size(), 2);
        for (qsizetype n = 0; n < pages.size(); ++n) {
            const Items &page = pages.at(n);
            const auto at = std::find_if(page.cbegin(), page.cend(), [&word](const Printer::Item &i) {
                return i.kind == Printer::Item::Text && i.text.trimmed() == word;
            });
            // Both the word and an item after it must exist before *(at + 1) is read.
            QVERIFY(at != page.cend() && at + 1 != page.cend());
            // The number is taken to be the item straight after the word; another item put between
            // them would break the test.
            const Printer::Item &number = *(at + 1);
            QCOMPARE(number.text, QString::number(n + 1));
            // Equal tops put word and number on one line. The gap is then measured between their
            // inked parts: a word ending at 1000 needs a number starting past 1040, a little less
            // than the width of a blank.
            QCOMPARE(number.rect.top(), at->rect.top());
            // A blank of the heading's size is some 50 twips wide.
            QVERIFY2(number.ink.left() - at->ink.right() > 40,
                     qPrintable(QStringLiteral("%1 ends at %2, %3 starts at %4")
                                    .arg(at->text)
                                    .arg(at->ink.right())
                                    .arg(number.text)
                                    .arg(number.ink.left())));
        }
    }

    // France holds two regions in the racks: Bordeaux with its wines in the order Palmer and
    // Rauzan (Margaux, red), Latour (Pauillac, red) and Pontet (Pauillac, white), then
    // Bourgogne with Rugiens; Italie follows with Solaia. The box ticked last says which of
    // the texts starts a new page when it changes.
    void printsByCountryWithThePageBreakTicked_data()
    {
        // An expected page is the names of its wines joined by blanks. The ticks of a row come on
        // top of the country's box, which is ticked from the start.
        QTest::addColumn<QStringList>("ticks");
        QTest::addColumn<QStringList>("pages");
        QTest::newRow("country: the country and the region")
            << QStringList{} << QStringList{"Palmer Rauzan Latour Pontet", "Rugiens", "Solaia"};
        // Latour and Pontet share Pauillac but differ in colour, so the page splits between them.
        QTest::newRow("region: the colour too")
            << QStringList{"lblChkSTe"} << QStringList{"Palmer Rauzan Latour", "Pontet", "Rugiens", "Solaia"};
        // Rauzan is the last of Margaux and Latour the first of Pauillac, so the first page now
        // splits there as well.
        QTest::newRow("appellation: the appellation too")
            << QStringList{"lblChkSTe", "lblChkSAp"}
            << QStringList{"Palmer Rauzan", "Latour", "Pontet", "Rugiens", "Solaia"};
        QTest::newRow("wine: the appellation, not the wine")
            << QStringList{"lblChkSTe", "lblChkSAp", "lblChkSCr"}
            << QStringList{"Palmer Rauzan", "Latour", "Pontet", "Rugiens", "Solaia"};
        // Palmer and Rauzan agree in all but the wine, so they part here for the first time and
        // each wine has its own page.
        QTest::newRow("colour: the wine too")
            << QStringList{"lblChkSTe", "lblChkSAp", "lblChkSCr", "lblChkSCo"}
            << QStringList{"Palmer", "Rauzan", "Latour", "Pontet", "Rugiens", "Solaia"};
    }
    void printsByCountryWithThePageBreakTicked()
    {
        QFETCH(QStringList, ticks);
        QFETCH(QStringList, pages);
        using namespace cellar;
        // The new bottles take columns 1 to 4 of row D in the cave, clear of the bottles already
        // in row A.
        addBottleInCave(kBordeaux, kMargaux, addWine(QStringLiteral("Rauzan"), kBordeaux, kMargaux), kRed,
                        "1");
        addBottleInCave(kBordeaux, kPauillac, kLatour, kRed, "2");
        addBottleInCave(kBordeaux, kPauillac, addWine(QStringLiteral("Pontet"), kBordeaux, kPauillac), kWhite,
                        "3");
        // Region, appellation and wine are added in that order, as each needs the ids of those
        // before it.
        const qint32 bourgogne =
            addRow(QStringLiteral("Terroir"), {{QStringLiteral("TerLib"), QStringLiteral("Bourgogne")},
                                               {QStringLiteral("Pay_Id"), kFrance}});
        const qint32 pommard =
            addRow(QStringLiteral("App"), {{QStringLiteral("AppLib"), QStringLiteral("Pommard")},
                                           {QStringLiteral("Pay_Id"), kFrance},
                                           {QStringLiteral("Ter_Id"), bourgogne}});
        addBottleInCave(bourgogne, pommard, addWine(QStringLiteral("Rugiens"), bourgogne, pommard), kRed,
                        "4");
        reopenTables();
        openInventory([&](FInvt01 &w) {
            for (const QString &name : ticks)
                click(&w, w.findChild<QLabel *>(name));
            click(&w, w.btnImprimer);
        });
        // The names found on a page are joined in the order of this list, not that of the page.
        // The comparison therefore shows which wines share a page, not how they follow each other
        // on it.
        const QStringList wines{"Palmer", "Rauzan", "Latour", "Pontet", "Rugiens", "Solaia"};
        QStringList printed;
        for (const Items &page : Printer::current().pages()) {
            // Names are searched for inside the joined texts because a wine is printed with its
            // title; the bar keeps two neighbouring texts from forming a name together.
            const QString all = texts(page).join(u'|');
            QStringList onPage;
            for (const QString &wine : wines)
                if (all.contains(wine)) onPage << wine;
            // A page with none of the wines adds an empty string and so fails the comparison.
            printed << onPage.join(u' ');
        }
        QCOMPARE(printed, pages);
    }

    // Every printed page in every language, in each layout with no optional column (on A4)
    // and with every column it can add (on A4 and on Letter), of a cellar holding the widest labels
    // its fields allow (two bottles of it in a rack named by 32 wide letters, in cells
    // labelled by 4) and the longest names of a real cellar: no title runs into another, no
    // text into another or through a rule, none leaves the printed area.
    void printedPagesReadWell_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<qint16>("paper");
        QTest::addColumn<QStringList>("clicks");
        const QStringList every{"lblChkPUA", "lblChkPUV", "lblChkQte", "lblChkObs", "lblOptDvD"};
        const struct
        {
            // The rack layouts carry the place already, so their rackColumn is empty; the other
            // two add it by a click.
            const char *name;
            QStringList clicks;
            QStringList rackColumn;
        } layouts[] = {{"by country", {}, {"lblChkRng"}},
                       {"by colour", {"lblOptCou"}, {"lblChkRng"}},
                       {"by rack, the cell first", {"lblOptRng"}, {}},
                       {"by rack, the wine first", {"lblOptRng", "lblOptEx2"}, {}}};
        // A language gets twelve rows: on A4 the four layouts plain and again with all columns, on
        // Letter the four with all columns.
        for (const QString &language : mirltest::kEveryLanguage)
            for (const auto &[paper, paperName] :
                 {std::pair{qint16(9), "A4"}, std::pair{qint16(1), "Letter"}})
                for (const auto &layout : layouts) {
                    // The narrow columns of every option are what the shorter sheet has to hold.
                    if (paper == 9)
                        QTest::addRow("%s, %s, %s", qPrintable(language), paperName, layout.name)
                            << language << paper << layout.clicks;
                    QTest::addRow("%s, %s, %s, every column", qPrintable(language), paperName, layout.name)
                        << language << paper << layout.clicks + every + layout.rackColumn;
                }
    }
    void printedPagesReadWell()
    {
        QFETCH(QString, language);
        QFETCH(qint16, paper);
        QFETCH(QStringList, clicks);
        // The language is set before the shared texts are loaded, so that they are loaded for that
        // language.
        mirltest::useLanguage(language);
        core::LoadSharedTexts();
        const mirltest::LongLines added = mirltest::addLongLines(cellar::kMartin);
        const qint32 rack = cellar::addRack(mirltest::wideText(32), cellar::kMartin, 1);
        // Three of the wide letters are followed by V or W below, which keeps the row labels at
        // four characters and the two cells apart.
        const QString wide4 = mirltest::wideText(4);
        for (const char *row : {"V", "W"})
            addRow(QStringLiteral("RDt"), {{QStringLiteral("Lig"), wide4.left(3) + QLatin1String(row)},
                                           {QStringLiteral("Col"), wide4},
                                           {QStringLiteral("Sol_Id"), added.widest},
                                           {QStringLiteral("Rng_Id"), rack}});
        addCell("A", "1", added.named, rack);
        reopenTables();
        // The owner's names are widened in the record in memory; no row is written for them.
        db::Client.Nom = mirltest::wideText(32);
        db::Client.Prénom = mirltest::wideText(32);
        // Replaces the A4 set by init(), and must come before Print lays out the pages.
        Printer::current().setPaperSize(paper);
        openInventory([&](FInvt01 &w) {
            for (const QString &name : clicks)
                click(&w, w.findChild<QLabel *>(name));
            click(&w, w.btnImprimer);
        });
        const QList<Items> pages = Printer::current().pages();
        // No pages would mean no faults and an empty pass, so the list is checked first.
        QVERIFY(!pages.isEmpty());
        const QStringList faults = mirltest::layoutFaults(pages, mirltest::turnedCalibratedArea());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    void printsRacksInBlocksOrOnPagesOfTheirOwn_data()
    {
        QTest::addColumn<bool>("ownPages");
        QTest::newRow("blocks on one page") << false;
        QTest::newRow("a page per rack") << true;
    }
    void printsRacksInBlocksOrOnPagesOfTheirOwn()
    {
        QFETCH(bool, ownPages);
        openInventory([&](FInvt01 &w) {
            click(&w, w.lblOptRng);
            click(&w, w.lblOptDvD);
            // The box for a page per rack shows in the rack layout. It is off until clicked, as
            // the first data row expects a single page.
            QVERIFY(w.imgChkSRa->isVisibleTo(&w));
            if (ownPages) click(&w, w.lblChkSRa);
            click(&w, w.btnImprimer);
        });
        const QList<Items> pages = Printer::current().pages();
        // The stock lies in two racks, Armoire and Cave, so a page per rack makes two.
        QCOMPARE(pages.size(), ownPages ? 2 : 1);
        QStringList all;
        for (const Items &page : pages)
            all += texts(page);
        // The heading has to match to the blank, eight in front and one after the colon, because
        // count() and contains() compare whole texts.
        const QString heading = QStringLiteral("        ") +
                                core::SharedText(QStringLiteral("MMirl21388tit")) + QStringLiteral(": ");
        QCOMPARE(all.count(heading + QStringLiteral("Armoire")), 1);
        // Cave holds three bottles, so a count of one shows that the heading is printed per rack
        // and not per line.
        QCOMPARE(all.count(heading + QStringLiteral("Cave")), 1);
        QVERIFY(all.contains(QStringLiteral("A, 02")));
        // Armoire comes before Cave, so Cave is on the last page in both cases.
        QVERIFY(texts(pages.last()).contains(heading + QStringLiteral("Cave")));
    }

    void printsCompartmentLabelsAndRunsOnPastADamagedLayout()
    {
        // The file is written and closed before the window opens, so its text is on disk by the
        // time the labels are needed. The 21 of its first line turns up below in "Mur 21 A, 03".
        QFile labels(mirltest::programFolder() + QStringLiteral("Vodirad01.txt"));
        QVERIFY(labels.open(QIODevice::WriteOnly));
        labels.write("0;2;V;21\r\n1;2;V;22\r\n\r\n");
        labels.close();
        const qint32 wall = addModelRack(QStringLiteral("Mur"));
        addCell("A", "3", cellar::kPalmer2018, wall);
        // A row the layout does not bear: no label.
        addCell("ZZ", "3", cellar::kPalmer2018, wall);
        // Tab gets two bytes in place of the output of EncodeRngLayout(), so the rack exists and
        // can hold a bottle but its layout cannot be read.
        const qint32 broken = addRow(QStringLiteral("Rng"), {{QStringLiteral("Nom"), QStringLiteral("Cassé")},
                                                             {QStringLiteral("Tab"), QByteArray("#&")},
                                                             {QStringLiteral("Cli_Id"), cellar::kMartin}});
        addCell("C", "4", cellar::kSolaia2020, broken);
        reopenTables();
        QStringList listed;
        openInventory([&](FInvt01 &w) {
            click(&w, w.lblOptRng);
            click(&w, w.lblOptEx2);
            click(&w, w.lblOptDvD);
            click(&w, w.btnImprimer);
            listed = rows(w);
        });
        const QString p18 = QStringLiteral("France|Bordeaux|Margaux|Château Palmer|Rouge|2018|Bouteille|");
        // The list's cell joins rack, compartment label, row and column; column 3 is shown in two
        // digits, as 03.
        QVERIFY2(listed.contains(p18 + QStringLiteral("Mur 21 A, 03")), qPrintable(listed.join(u'\n')));
        // For the bottle in row ZZ the list gives the rack's name alone, as it does below for the
        // damaged rack.
        QVERIFY(listed.contains(p18 + QStringLiteral("Mur")));
        QVERIFY(listed.contains(QStringLiteral("Italie|Toscane|Chianti|Le Solaia|Rouge|2020|Magnum|Cassé")));
        // The message names the rack whose layout failed, and the program goes on: the list and
        // the pages are complete and no end of program is counted.
        QVERIFY(mirltest::shownMessages().join(u' ').contains(QStringLiteral("Cassé")));
        QCOMPARE(mirltest::endProgramCount(), 0);
        QStringList all;
        for (const Items &page : Printer::current().pages())
            all += texts(page);
        // On the pages the rack is named in the block's heading, so the line starts with the
        // compartment label.
        QVERIFY(all.contains(QStringLiteral("21  A, 03")));
        // ZZ and C keep their cell on paper, although the list showed the rack's name alone for
        // them.
        QVERIFY(all.contains(QStringLiteral("ZZ, 03")));
        QVERIFY(all.contains(QStringLiteral("C, 04")));
    }

    void cancelStopsALongPrintAndLeavesNoFile()
    {
        // The quoted values are expressions worked out per row: with i = 95 the cell is row R1,
        // column 5. The quotient and the remainder by 90 together give each i a cell of its own.
        cellar::insertRows(QStringLiteral("RDt"), 3000,
                           {{QStringLiteral("Lig"), QStringLiteral("'R' || (i / 90)")},
                            {QStringLiteral("Col"), QStringLiteral("i % 90")},
                            {QStringLiteral("Sol_Id"), cellar::kPalmer2015},
                            {QStringLiteral("Rng_Id"), cellar::kCave}});
        reopenTables();
        bool closed = false;
        openInventory([&](FInvt01 &w) {
            // A line per bottle keeps the 3000 cells from being folded into one line, which would
            // leave too short a print to cancel.
            click(&w, w.lblOptDvD);
            // The timer is set before Print is clicked, because the cancel has to arrive while
            // that click is still being handled; it can fire then only if the print lets events
            // through.
            QTimer::singleShot(50, &w, [&w] { w.btnAnnuler->click(); });
            QTest::mouseClick(w.btnImprimer, Qt::LeftButton);
            // Read before openInventory() could close the window itself, so true means that the
            // cancel did it.
            closed = !w.isVisible();
        });
        QVERIFY(closed);
        QVERIFY(!QFile::exists(pdf()));
        QCOMPARE(mirltest::endProgramCount(), 0);
    }

    void exportsTheRackChosenToAWorkbook_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("C") << "C";
        // The column widths and the page margins keep their point under a decimal comma.
        QTest::newRow("fr_FR") << "fr_FR.UTF-8";
    }
    void exportsTheRackChosenToAWorkbook()
    {
        QFETCH(QString, locale);
        // A true answer ends the test here; the checks below run on a false one.
        if (mirltest::ranUnderLocale(locale)) return;
        openInventory([](FInvt01 &w) {
            click(&w, w.lblOptRng);
            click(&w, w.btnSelect);
            // In the rack layout the list cmbTer offers racks instead of regions, so Cave can be
            // picked there.
            pick(&w, w.cmbTer, QStringLiteral("Cave"));
            QVERIFY(w.btnExport->isVisibleTo(&w));
            click(&w, w.btnExport);
        });
        const QList<QUrl> urls = mirltest::openedUrls();
        // Export opens the workbook it has written; the one URL recorded is how the test learns
        // its path.
        QCOMPARE(urls.size(), 1);
        const QString book = urls.first().toLocalFile();
        QVERIFY(book.startsWith(mirltest::programFolder() + QStringLiteral("temp/")));
        // The sheet is named after the rack chosen.
        QVERIFY(mirltest::workbookPart(book, "xl/workbook.xml").contains("name=\"Cave\""));
        // Decoded from UTF-8 so that accents compare. Title and name are joined by a non-breaking
        // space in the sheet, which rows() would have shown as a blank.
        const QString sheet = QString::fromUtf8(mirltest::workbookPart(book, "xl/worksheets/sheet1.xml"));
        // The rack's lines only, one line per wine; the headings then the rows, trimmed.
        QVERIFY(sheet.contains(QStringLiteral(">Château") + QChar(0xA0) + QStringLiteral("Palmer<")));
        QVERIFY(!sheet.contains(QStringLiteral("Solaia")));
        // The line that stands for the two bottles of the 2015 shows the cell of the first one.
        QVERIFY(sheet.contains(QStringLiteral(">Cave  A, 01<")));
        QVERIFY(
            sheet.contains(QStringLiteral(">") + core::SharedText(QStringLiteral("MMirl21992tit")) + u'<'));
        QVERIFY(sheet.contains(QStringLiteral("<cols>")));
        const QStringList settings = mirltest::sheetLayoutFigures(book);
        QVERIFY(settings.contains(QStringLiteral("0.7")));
        for (const QString &s : settings) {
            bool isNumber = false;
            s.toDouble(&isNumber);
            QVERIFY2(isNumber, qPrintable(s));
        }
        const QByteArray styles = mirltest::workbookPart(book, "xl/styles.xml");
        QVERIFY(styles.contains("horizontal=\"right\""));
        QVERIFY(styles.contains("horizontal=\"center\""));
    }
};
MIRL_TEST_CLASS(TestInventoryWindow)

#include "inventory_window_test.moc"
