// The supplier consultation and the detail of one purchase.

#include "wine_fixture.h"

#include "support/program_folder.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/core/globals.h"
#include "data/core/selection.h"
#include "data/core/text_helpers.h"
#include "data/core/texts.h"
#include "data/db/currencies.h"
#include "data/db/owners.h"
#include "data/db/reference_records.h"
#include "data/db/stock_records.h"
#include "windows/table/window_table.h"
#include "windows/wines/purchase_detail_window.h"
#include "windows/wines/supplier_purchases_window.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

using namespace winetest;

// init() gives Martin three purchases from Cave Dupont, plus one from another supplier and one by
// another owner, which must stay out of that list. open() then shows the consultation, lets the
// test act on it and closes it. The detail window takes its purchase from db::Entree, which a
// click in the list fills.
class TestSupplierPurchases : public QObject
{
    Q_OBJECT

    qint32 latest = 0;

    // The current owner, Martin, in euros.
    static void ownMartin()
    {
        // The order matters: the client's record is found by its id first, because its Monnaie
        // then gives the id by which the currency is found.
        core::CurCli = cellar::kMartin;
        db::Client.Cli_Id = cellar::kMartin;
        db::ClientFindId(db::Client);
        db::CliDevise.Dev_Id = db::Client.Monnaie;
        db::DeviseFindId(db::CliDevise);
    }

    // Adds one purchase and returns its movement id. The price is for one bottle, and the day is
    // written year, month, day without separators.
    static qint32 buy(qint32 line, qint32 bottles, const char *day, double price, qint32 supplier)
    {
        cellar::Movement m;
        m.line = line;
        m.quantity = bottles;
        m.day = QLatin1String(day);
        m.prixUn = price;
        m.supplier = supplier;
        return cellar::addEntry(m);
    }

    // One text per row, its three columns joined by '|': date, number of bottles, amount.
    static QStringList rows(const QTreeWidget *list)
    {
        QStringList out;
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *item = list->topLevelItem(i);
            out << item->text(0) + u'|' + item->text(1) + u'|' + item->text(2);
        }
        return out;
    }

    // Opens the consultation on the supplier (0: none chosen), lets `drive` act on it.
    static void open(qint32 supplier, const std::function<void(wines::FmirlO &)> &drive)
    {
        // The window takes its supplier from this global, so it has to be set before the window is
        // shown.
        core::PickSol = supplier;
        mirltest::whenShown(QStringLiteral("FmirlO"), [drive](QWidget *w) {
            auto &window = *qobject_cast<wines::FmirlO *>(w);
            showActive(&window);
            drive(window);
            // Closes the window once `drive` is done, so a `drive` does not close it itself.
            window.btnFermer->click();
        });
        mainwin::showWindow(QStringLiteral("FmirlO"));
    }

private Q_SLOTS:
    void init()
    {
        prepareCellar();
        core::DateOrder = QStringLiteral("E");
        ownMartin();
        // The three purchases are added out of date order (2023, 2024, 2022), so a list left in
        // the order of entry would not pass for one sorted newest first.
        buy(cellar::kPalmer2015, 6, "20230310", 12.5, cellar::kCaveDupont);
        // Keeps the id of the newest purchase, which aClickShowsThePurchase() expects to find
        // behind the first row.
        latest = buy(cellar::kPalmer2015, 2, "20240501", 100000, cellar::kCaveDupont);
        // A price of 0 is there on purpose: its amount is shown blank, not as 0.00.
        buy(cellar::kSolaia2020, 3, "20220115", 0, cellar::kCaveDupont);
        // Another supplier's, and another owner's from the same supplier.
        buy(cellar::kPalmer2018, 5, "20240601", 20, cellar::kVinsEtCo);
        buy(cellar::kDupontLatour2018, 4, "20240701", 30, cellar::kCaveDupont);
        cellar::reopenTables();
    }

    void showsTheOwnersPurchasesNewestFirst()
    {
        open(cellar::kCaveDupont, [](wines::FmirlO &w) {
            // The supplier is already given, so the box for choosing one stays hidden and the
            // labels show its particulars.
            QVERIFY(!w.cmbFou->isVisible());
            QCOMPARE(w.lblFou->text(), QStringLiteral("Cave Dupont"));
            QCOMPARE(w.lblAdr->text(), QStringLiteral("12 rue Haute"));
            QCOMPARE(w.lblVil->text(), QStringLiteral("Beaune"));
            // The rows come at the first tick after the load.
            QTRY_COMPARE(w.lvwDet->topLevelItemCount(), 3);
            // Each amount is bottles times price: 2 x 100000 = 200000.00 and 6 x 12.5 = 75.00.
            QCOMPARE(rows(w.lvwDet),
                     (QStringList{"  01/05/2024|2|200000.00", "  10/03/2023|6|75.00", "  15/01/2022|3| "}));
            QCOMPARE(w.lvwDet->columnCount(), 3);
            // 2 + 6 + 3 = 11 bottles: the purchase without a price still counts here, and adds
            // nothing to the amount below. The other owner's 4 bottles are left out.
            QCOMPARE(w.lblTotBout->text(), QStringLiteral("11"));
            QCOMPARE(w.lblTotMnt->text(), QStringLiteral("200075.00  €"));
        });
    }

    void totalsCaptionedInTheInterfaceLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("caption");
        QTest::newRow("French") << "French"
                                << "Total : ";
        QTest::newRow("English") << "English"
                                 << "Total : ";
        // The only row whose caption differs; French and English share the same text.
        QTest::newRow("German") << "German"
                                << "Summe : ";
    }
    void totalsCaptionedInTheInterfaceLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, caption);
        // Set before the opening, so that the window is built with its captions in this language.
        mirltest::useLanguage(language);
        open(cellar::kCaveDupont, [&](wines::FmirlO &w) { QCOMPARE(w.lblTTot->text(), caption); });
    }

    void choosesTheSupplierInChoiceMode()
    {
        open(0, [](wines::FmirlO &w) {
            QVERIFY(w.cmbFou->isVisible());
            // Rows come a moment after the load, so a count of 0 read at once would prove nothing.
            // The wait leaves them time to appear if they were wrongly loaded.
            QTest::qWait(150);
            QVERIFY(w.lvwDet->isHeaderHidden());
            QCOMPARE(w.lvwDet->topLevelItemCount(), 0);
            QVERIFY(w.lblTotMnt->text().trimmed().isEmpty());
            w.cmbFou->showPopup();
            QAbstractItemView *view = w.cmbFou->view();
            QTRY_VERIFY(view->isVisible());
            // Chosen in the open popup and confirmed with Return, as a user does. Setting the
            // index on the combo box from code would not emit its activated signal.
            view->setCurrentIndex(view->model()->index(w.cmbFou->findText(QStringLiteral("Vins et Co")), 0));
            QTest::keyClick(view, Qt::Key_Return);
            // 5 bottles at 20 make 100.00. Unlike after the opening, the rows are read without
            // waiting: they are there as soon as the choice is made.
            QCOMPARE(rows(w.lvwDet), QStringList{"  01/06/2024|5|100.00"});
            QCOMPARE(w.lblTotMnt->text(), QStringLiteral("100.00  €"));
        });
    }

    void aClickShowsThePurchase()
    {
        QString detail;
        // Registered before the list is opened, since the click made inside open() is what brings
        // up this second window. It closes itself here, so that the work on the list can go on.
        mirltest::whenShown(QStringLiteral("FmirlO1"), [&detail](QWidget *w) {
            auto &window = *qobject_cast<wines::FmirlO1 *>(w);
            QCOMPARE(window.lblDtAch->text(), QStringLiteral("01/05/2024"));
            detail = window.lblDetail->text();
            window.btnFermer->click();
        });
        open(cellar::kCaveDupont, [this](wines::FmirlO &w) {
            QTRY_COMPARE(w.lvwDet->topLevelItemCount(), 3);
            QTreeWidgetItem *first = w.lvwDet->topLevelItem(0);
            // The click goes to the viewport, which receives an item view's mouse events and whose
            // coordinates visualItemRect() uses.
            QTest::mouseClick(w.lvwDet->viewport(), Qt::LeftButton, {},
                              w.lvwDet->visualItemRect(first).center());
            // The click has loaded the purchase of the first row, the newest, into the shared
            // record, and the list keeps its three rows.
            QCOMPARE(db::Entree.Mvt_Id, latest);
            QCOMPARE(w.lvwDet->topLevelItemCount(), 3);
        });
        const QString amount = core::ResString(QStringLiteral("FmirlO10492lab"));
        // The labels and the plural come from the program's own texts, so only the figures and
        // names are fixed here: 2 bottles, 200000.00 in all, 100000.00 each.
        QCOMPARE(detail, QStringLiteral("2 ") + core::MakePlural(QStringLiteral("Bouteille")) +
                             QStringLiteral(" Château Palmer\nMargaux Rouge 2015 ") + amount +
                             QStringLiteral(" : 200000.00 €\n") +
                             core::ResString(QStringLiteral("FmirlO12896lab")) +
                             QStringLiteral(" 100000.00 €)"));
    }

    void aContainerNotFoundIsLeftBlank()
    {
        // The detail window is opened without the list, so the shared record is filled by hand,
        // starting from an empty one that keeps nothing of an earlier purchase.
        db::Entree = db::MvtRow();
        // No container has this id. Its name comes out empty, which leaves the two blanks in a row
        // expected after the "1".
        db::Entree.Cnt_Id = 99;
        db::Entree.Cru_Id = cellar::kSolaia;
        db::Entree.Cat_Id = cellar::kRed;
        db::Entree.Mil_Id = cellar::k2020;
        db::Entree.QtéCnt = 1;
        db::Entree.PrixUn = 8.5;
        db::Entree.Date = 45285; // 25 December 2023
        // Changed after init() loaded the euro, so the USD expected below shows that the window
        // finds the currency again from the client.
        db::Client.Monnaie = cellar::kDollar;
        mirltest::whenShown(QStringLiteral("FmirlO1"), [](QWidget *w) {
            auto &window = *qobject_cast<wines::FmirlO1 *>(w);
            QCOMPARE(window.lblDtAch->text(), QStringLiteral("25/12/2023"));
            QVERIFY2(window.lblDetail->text().startsWith(QStringLiteral("1  Le Solaia\nChianti Rouge 2020 ")),
                     qPrintable(window.lblDetail->text()));
            // With startsWith above, this checks both ends of the text and leaves out the labels
            // between them.
            QVERIFY(window.lblDetail->text().endsWith(QStringLiteral(" 8.50 USD)")));
            window.btnFermer->click();
        });
        mainwin::showWindow(QStringLiteral("FmirlO1"));
    }
};
MIRL_TEST_CLASS(TestSupplierPurchases)

#include "supplier_purchases_test.moc"
