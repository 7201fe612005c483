// The wine card: the lists that lead down to one of the owner's stock lines, choosing
// themselves where they hold one entry, what the card shows of the line reached, and the
// drinking window edited there, always in the line shown.

#include "exit_driver.h"
#include "support/test_main.h"
#include "support/ui_driver.h"
#include "wine_card_driver.h"

#include "data/core/globals.h"
#include "data/core/selection.h"
#include "data/core/texts.h"
#include "data/db/connection.h"
#include "data/db/reference_records.h"
#include "data/db/stock_lines.h"
#include "data/db/stock_records.h"
#include "windows/stock/pick_box.h"
#include "windows/stock/wine_card.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace exittest;

// Each test starts from the cellar that init() makes anew. The tests write extra rows straight
// into the database, call reopenTables(), and only then open a card, so that the card's lists are
// filled from the changed data. The picks then run from the top list downwards. The results are
// read both from the card's labels and from the program-wide ids in core, which the card sets as
// its lists narrow down.
class TestWineCard : public QObject
{
    Q_OBJECT

    static std::unique_ptr<stock::Fmirl4> openCard()
    {
        // The pointer owns the card, so it is closed and destroyed when the test function ends,
        // also when a failed check returns early.
        auto card = std::make_unique<stock::Fmirl4>();
        showWindow(card.get());
        return card;
    }
    // Picks "list=item" in order.
    static void pickAll(stock::Fmirl4 *card, const QStringList &picks)
    {
        // The order of the picks matters, because a list gets its entries from the choices made
        // above it. "cmbPays=France" splits into the list's object name and the entry to pick
        // there. A list that would choose itself can be left out.
        for (const QString &p : picks) {
            const QStringList parts = p.split(u'=');
            pick(card, card->findChild<stock::PickBox *>(parts.at(0)), parts.at(1));
        }
    }
    static qint32 addWine(const QString &name)
    {
        // The new row's id is returned, so that a stock line can be added for the wine. Its place
        // is always France, Bordeaux, Margaux, which makes it a candidate beside Palmer in the
        // wine list.
        return addRow(QStringLiteral("Cru"), {{QStringLiteral("CruLib"), name},
                                              {QStringLiteral("Pay_Id"), cellar::kFrance},
                                              {QStringLiteral("Ter_Id"), cellar::kBordeaux},
                                              {QStringLiteral("App_Id"), cellar::kMargaux},
                                              {QStringLiteral("Tit_Id"), cellar::kChateau},
                                              {QStringLiteral("Art_Id"), cellar::kNoArticle}});
    }
    static void addLine(qint32 owner, qint32 wine, qint32 colour, qint32 vintage)
    {
        // Country, region and appellation are the ones addWine() gives, so the line and its wine
        // agree. The container is always a bottle and the quantity 1; only owner, wine, colour and
        // vintage vary.
        addRow(QStringLiteral("Solde"), {{QStringLiteral("Cli_Id"), owner},
                                         {QStringLiteral("Pay_Id"), cellar::kFrance},
                                         {QStringLiteral("Ter_Id"), cellar::kBordeaux},
                                         {QStringLiteral("App_Id"), cellar::kMargaux},
                                         {QStringLiteral("Cru_Id"), wine},
                                         {QStringLiteral("Cat_Id"), colour},
                                         {QStringLiteral("Mil_Id"), vintage},
                                         {QStringLiteral("Cnt_Id"), cellar::kBottle},
                                         {QStringLiteral("QtéCnt"), 1}});
    }

private Q_SLOTS:
    void init() { freshCellar(); }

    void showsTheLineReached_data()
    {
        QTest::addColumn<QStringList>("picks");
        QTest::addColumn<bool>("decimals");
        QTest::addColumn<double>("price"); // the purchase price set first; 0 keeps the stored one
        QTest::addColumn<int>("bottles");  // the quantity set with it
        QTest::addColumn<qint32>("line");
        QTest::addColumn<QStringList>("shown"); // quantity, unit prices, values
        const QStringList margaux2015{"cmbPays=France", "cmbApp=Margaux", "cmbMil=2015"};
        // Picking the country is enough here: every list below it holds one entry, so the card
        // goes down to Solaia 2020 by itself. The line has bottles but no amounts to show, and
        // each amount label then holds a single space, not an empty text.
        QTest::newRow("single entries choose themselves")
            << QStringList{"cmbPays=Italie"} << true << 0.0 << 0 << cellar::kSolaia2020
            << QStringList{"3", " ", " ", " ", " "};
        // The values are the quantity times the unit prices: 5 x 50.00 = 250.00 and 5 x 60.00 =
        // 300.00.
        QTest::newRow("decimals") << margaux2015 << true << 0.0 << 0 << cellar::kPalmer2015
                                  << QStringList{"5", "50.00", "60.00", "250.00", "300.00"};
        QTest::newRow("whole units") << margaux2015 << false << 0.0 << 0 << cellar::kPalmer2015
                                     << QStringList{"5", "50", "60", "250", "300"};
        QTest::newRow("a price with cents") << margaux2015 << true << 8.4 << 12 << cellar::kPalmer2015
                                            << QStringList{"12", "8.40", "60.00", "100.80", "720.00"};
        // The total is rounded from the exact price, not from the price shown: 12 x 8.40 = 100.80
        // gives 101, whereas 12 times the displayed 8 would give 96.
        QTest::newRow("a price with cents, whole units")
            << margaux2015 << false << 8.4 << 12 << cellar::kPalmer2015
            << QStringList{"12", "8", "60", "101", "720"};
        // A line with no bottle left is still reached and can still be edited; it shows "0" and
        // blanks for all four amounts.
        QTest::newRow("no bottle left") << QStringList{"cmbPays=France", "cmbApp=Pauillac"} << true << 0.0
                                        << 0 << cellar::kLatour2015 << QStringList{"0", " ", " ", " ", " "};
    }
    void showsTheLineReached()
    {
        QFETCH(QStringList, picks);
        QFETCH(bool, decimals);
        QFETCH(double, price);
        QFETCH(int, bottles);
        QFETCH(qint32, line);
        QFETCH(QStringList, shown);
        // A price of 0 leaves the stored line untouched, and `bottles` is then ignored as well.
        if (price != 0) {
            db::exec(QStringLiteral("UPDATE Solde SET PrixUn = ?, QtéCnt = ? WHERE Sol_Id = ?"),
                     {price, bottles, line});
            reopenTables();
        }
        // The setting is program-wide, so each row sets it, and does so before the card is opened
        // and writes its amounts.
        db::CliDevise.Decim = decimals;
        auto card = openCard();
        pickAll(card.get(), picks);
        // The extra parentheses keep the commas of the braced list from being read as separate
        // macro arguments.
        QCOMPARE((QStringList{card->lblQte->text(), card->lblPUA->text(), card->lblPUV->text(),
                              card->lblMtA->text(), card->lblMtV->text()}),
                 shown);
        QCOMPARE(core::CurSol, line);
        QVERIFY(card->txtGarde->isEnabled());
        QVERIFY(card->btnLivredeMirl->isEnabled());
        QCOMPARE(mirltest::shownMessages(), QStringList());
    }

    void listsTheOwnersWinesThenThoseNeverStocked()
    {
        addWine(QStringLiteral("Angludet"));
        // Angludet has no stock line at all, while Giscours has one that belongs to Dupont. This
        // separates a wine nobody has stocked, which is offered, from one that only another owner
        // holds, which is not.
        addLine(cellar::kDupont, addWine(QStringLiteral("Giscours")), cellar::kRed, cellar::k2015);
        reopenTables();
        auto card = openCard();
        pickAll(card.get(), {"cmbPays=France", "cmbApp=Margaux"});
        // Palmer comes before Angludet although the alphabet says otherwise: the owner's own wines
        // lead the list. With two entries the list does not choose itself, so the colours below
        // stay empty.
        QCOMPARE(items(card->cmbCru), (QStringList{"Palmer", "Angludet"}));
        QCOMPARE(card->cmbCou->count(), 0);

        pick(card.get(), card->cmbCru, QStringLiteral("Angludet"));
        QCOMPARE(card->lblTitCru->text(), QStringLiteral("Château"));
        // A wine without a stock line still shows its title, but the way down ends there: one
        // message, no colours, no quantity, and the boxes and buttons that need a line stay
        // disabled.
        QCOMPARE(mirltest::shownMessages(), QStringList{core::ResString(QStringLiteral("Fmirl40364mes"))});
        QCOMPARE(card->cmbCou->count(), 0);
        QCOMPARE(card->lblQte->text(), QString());
        QVERIFY(!card->txtApr->isEnabled());
        QVERIFY(!card->btnHistorique->isEnabled());
    }

    void aNewColourForgetsTheVintageAndContainer()
    {
        // Two white vintages are needed: with only one, the vintage list would choose itself after
        // the change of colour and hide whether the old choice was forgotten.
        addLine(cellar::kMartin, cellar::kPalmer, cellar::kWhite, cellar::k2015);
        addLine(cellar::kMartin, cellar::kPalmer, cellar::kWhite, cellar::k2020);
        reopenTables();
        auto card = openCard();
        pickAll(card.get(), {"cmbPays=France", "cmbApp=Margaux", "cmbCou=Rouge", "cmbMil=2015"});
        QCOMPARE(card->lblQte->text(), QStringLiteral("5"));

        pick(card.get(), card->cmbCou, QStringLiteral("Blanc"));
        QCOMPARE(items(card->cmbMil), (QStringList{"2015", "2020"}));
        // 2015 exists in white too, yet it is not carried over from the red. The ids in core must
        // fall back to 0 together with the labels, or an edit could still aim at the red line.
        QCOMPARE(core::CurMil, 0);
        QCOMPARE(core::CurCnt, 0);
        QCOMPARE(core::CurSol, 0);
        QCOMPARE(card->cmbCnt->count(), 0);
        QCOMPARE(card->lblQte->text(), QString());
        QCOMPARE(card->txtApr->text(), QString());
        QVERIFY(!card->txtApr->isEnabled());
        QVERIFY(!card->btnLivredeMirl->isEnabled());
    }

    void editsTheDrinkingWindow_data() { cardtest::drinkingWindowRows(); }
    void editsTheDrinkingWindow() { cardtest::checkDrinkingWindowEdit(cardtest::openWineCard); }

    void anEditReachesTheLineShown()
    {
        std::unique_ptr<QDialog> shown(cardtest::openWineCard(cellar::kPalmer2015));
        auto *card = static_cast<stock::Fmirl4 *>(shown.get());
        // Another find moves the program-wide stock line meanwhile.
        db::Solde.Sol_Id = cellar::kSolaia2020;
        // The shared stock record now stands on Solaia 2020 while the card still shows Palmer
        // 2015. An edit that trusted the shared record would land in the wrong line.
        db::SoldeFindId(db::Solde);
        // The answer is prepared before the typing, because the question comes up while the box is
        // being left, inside the click on the next one.
        mirltest::answerMessage(QStringLiteral("btnYes"));
        typeInto(card, card->txtGarde, QStringLiteral("12"));
        click(card, card->txtApr);

        // Changing the vintage moves the card to another line, and the second edit has to follow
        // it there.
        pick(card, card->cmbMil, QStringLiteral("2018"));
        mirltest::answerMessage(QStringLiteral("btnYes"));
        typeInto(card, card->txtApr, QStringLiteral("06/2031"));
        click(card, card->txtAvt);
        // A column name cannot be a bound parameter, so it is put into the statement's text; the
        // line's id is bound.
        const auto column = [](const char *name, qint32 line) {
            return cell(QStringLiteral("SELECT \"%1\" FROM Solde WHERE Sol_Id = ?")
                            .arg(QString::fromUtf8(name)),
                        {line})
                .toInt();
        };
        QCOMPARE(column("QtéCnd", cellar::kPalmer2015), 12);
        QCOMPARE(column("Apres", cellar::kPalmer2015), 202503);
        // The other lines are checked as well as the edited ones: Solaia keeps its 0, Palmer 2015
        // keeps its 202503 after the second edit, and Palmer 2018 does not receive the 12 typed
        // for 2015.
        QCOMPARE(column("QtéCnd", cellar::kSolaia2020), 0);
        QCOMPARE(column("Apres", cellar::kPalmer2018), 203106);
        QCOMPARE(column("QtéCnd", cellar::kPalmer2018), 0);
    }
};
MIRL_TEST_CLASS(TestWineCard)

#include "wine_card_cascade_test.moc"
