// The unit prices of a stock line: the purchase price stored in the owner's currency and
// in euros, the sale price as typed, the currency code and a new stamp; nothing when the
// window is left or the owner's rate is unusable.

#include "exit_driver.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/core/selection.h"
#include "data/db/reference_records.h"
#include "data/stock/entry_state.h"
#include "windows/stock/unit_prices_window.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace exittest;

// Sets the owner's currency and rate, types a purchase and a sale price for one stock line,
// presses a button and compares the line with what the row expects. storedLine() is read before
// and after, so a changed stamp shows whether the line was written. The window finds its line
// through the global core::CurSol, which is set before it is built.
class TestUnitPrices : public QObject
{
    Q_OBJECT

    static QVariantList storedLine()
    {
        QVariantList line;
        // The order of the columns matters: the test reads them by position, with the currency
        // code at 3 and the stamp at 4. A column name cannot be bound as a parameter, so it is put
        // into the text while the id is bound.
        for (const char *column : {"PrixUn", "PrixUE", "PrixUV", "DevOri", "SolMaj"})
            line.append(
                cell(QStringLiteral("SELECT %1 FROM Solde WHERE Sol_Id = ?").arg(QLatin1String(column)),
                     {cellar::kPalmer2015}));
        return line;
    }

private Q_SLOTS:
    void init() { freshCellar(); }

    void storesThePrices_data()
    {
        QTest::addColumn<QString>("currency");
        QTest::addColumn<double>("rate");
        QTest::addColumn<QString>("purchase");
        QTest::addColumn<QString>("sale");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QVariantList>("stored"); // PrixUn, PrixUE, PrixUV, DevOri
        QTest::addColumn<int>("messages");
        QTest::newRow("euro") << "EUR" << 1.0 << "55,5"
                              << "80"
                              << "btnEnregistrer" << QVariantList{55.5, 55.5, 80.0, "EUR"} << 0;
        // The purchase price is divided by the rate for euros: 55 / 1.1 = 50. The sale price is
        // not converted, only rounded to two decimals, from 80.456 to 80.46.
        QTest::newRow("dollar") << "USD" << 1.1 << "55"
                                << "80.456"
                                << "btnEnregistrer" << QVariantList{55.0, 50.0, 80.46, "USD"} << 0;
        // A rate below one makes the euro price the higher: 40.2 / 0.8 = 50.25.
        QTest::newRow("pound") << "GBP" << 0.8 << "40.2"
                               << "99"
                               << "btnEnregistrer" << QVariantList{40.2, 50.25, 99.0, "GBP"} << 0;
        // The expected values are those the line had before: 50, 50, 60 and EUR.
        QTest::newRow("cancelled") << "USD" << 1.1 << "55"
                                   << "80"
                                   << "btnAbandonner" << QVariantList{50.0, 50.0, 60.0, "EUR"} << 0;
        // A zero rate cannot divide the price, so the old values stay and one message is shown.
        QTest::newRow("rate zero") << "USD" << 0.0 << "55"
                                   << "80"
                                   << "btnEnregistrer" << QVariantList{50.0, 50.0, 60.0, "EUR"} << 1;
        QTest::newRow("rate below zero") << "USD" << -1.1 << "55"
                                         << "80"
                                         << "btnEnregistrer" << QVariantList{50.0, 50.0, 60.0, "EUR"} << 1;
    }
    void storesThePrices()
    {
        QFETCH(QString, currency);
        QFETCH(double, rate);
        QFETCH(QString, purchase);
        QFETCH(QString, sale);
        QFETCH(QString, button);
        QFETCH(QVariantList, stored);
        QFETCH(int, messages);
        // Only the pound row adds its currency to Devise, and does so before ownerCurrency is
        // called with that code.
        if (currency == QLatin1String("GBP"))
            addRow(QStringLiteral("Devise"), {{QStringLiteral("DevLib"), QStringLiteral("Pound")},
                                              {QStringLiteral("DevCod"), QStringLiteral("GBP")},
                                              {QStringLiteral("Taux"), rate},
                                              {QStringLiteral("Decim"), -1},
                                              {QStringLiteral("DatEff"), QStringLiteral("00000000")}});
        ownerCurrency(currency, rate);
        const QVariant stampBefore = storedLine().at(4);
        core::CurSol = cellar::kPalmer2015;
        stock::EtatRefresh = false;
        stock::FmirlB1 w;
        showWindow(&w);
        // Saving is disabled when the window opens and must be enabled once both prices are typed.
        QVERIFY(!w.btnEnregistrer->isEnabled());
        typeInto(&w, w.txtNPUA, purchase);
        typeInto(&w, w.txtNPUV, sale);
        QVERIFY(w.btnEnregistrer->isEnabled());
        mirltest::clickButton(&w, button);
        backTo(&w);
        const QVariantList line = storedLine();
        QCOMPARE(line.at(0).toDouble(), stored.at(0).toDouble());
        QCOMPARE(line.at(1).toDouble(), stored.at(1).toDouble());
        QCOMPARE(line.at(2).toDouble(), stored.at(2).toDouble());
        QCOMPARE(line.at(3).toString().trimmed(), stored.at(3).toString());
        // The row counts as written when the expected code is the owner's. This works because the
        // rows that must not save use USD while the line keeps EUR; such a row with EUR as its
        // currency would be taken for a saved one.
        const bool written = stored.at(3).toString() == currency;
        QCOMPARE(line.at(4) != stampBefore, written);
        QCOMPARE(stock::EtatRefresh, written);
        QCOMPARE(mirltest::shownMessages().size(), messages);
    }

    void aLineNotFoundIsNotWritten()
    {
        // No line of the cellar may have this id, or the test would no longer reach the case it is
        // for.
        core::CurSol = 9999;
        stock::FmirlB1 w;
        showWindow(&w);
        typeInto(&w, w.txtNPUA, QStringLiteral("12"));
        typeInto(&w, w.txtNPUV, QStringLiteral("15"));
        w.btnEnregistrer->click();
        backTo(&w);
        QCOMPARE(mirltest::shownMessages().size(), 1);
        // Counts over the whole table, so the typed 12 must not have landed on some other line
        // either.
        QCOMPARE(count(QStringLiteral("Solde"), QStringLiteral("PrixUn = 12")), 0);
    }
};
MIRL_TEST_CLASS(TestUnitPrices)

#include "unit_prices_test.moc"
