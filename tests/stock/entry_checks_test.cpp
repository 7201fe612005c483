// The checks and conversions of the entry's typed values, and the prices brought into the
// owner's currency.

#include "support/test_main.h"

#include "data/db/reference_records.h"
#include "data/stock/entry_checks.h"
#include "data/stock/entry_save.h"
#include "data/stock/exit_prices.h"

#include <QTest>

using namespace stock;

Q_DECLARE_METATYPE(stock::DateFault)

class TestEntryChecks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void purchaseDate_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("dayFirst");
        QTest::addColumn<DateFault>("fault");
        QTest::addColumn<QDate>("date");
        const QDate none;
        QTest::newRow("a day") << "14/07/2024" << true << DateFault::None << QDate(2024, 7, 14);
        QTest::newRow("month first") << "07/14/2024" << false << DateFault::None << QDate(2024, 7, 14);
        QTest::newRow("29 February 2000") << "29/02/2000" << true << DateFault::None << QDate(2000, 2, 29);
        QTest::newRow("29 February 2024") << "29/02/2024" << true << DateFault::None << QDate(2024, 2, 29);
        QTest::newRow("29 February 1900") << "29/02/1900" << true << DateFault::OutOfRange << none;
        QTest::newRow("29 February 2023") << "29/02/2023" << true << DateFault::OutOfRange << none;
        QTest::newRow("31 April") << "31/04/2024" << true << DateFault::OutOfRange << none;
        QTest::newRow("31 June") << "31/06/2023" << true << DateFault::OutOfRange << none;
        QTest::newRow("month 13") << "01/13/2024" << true << DateFault::OutOfRange << none;
        QTest::newRow("day 0") << "00/01/2024" << true << DateFault::OutOfRange << none;
        QTest::newRow("30 February, month first") << "02/30/2024" << false << DateFault::OutOfRange << none;
        QTest::newRow("month 30, month first") << "30/02/2024" << false << DateFault::OutOfRange << none;
        QTest::newRow("before 1800") << "01/01/1799" << true << DateFault::TooEarly << none;
        QTest::newRow("tomorrow") << "02/01/2025" << true << DateFault::Future << none;
        QTest::newRow("today") << "01/01/2025" << true << DateFault::None << QDate(2025, 1, 1);
        QTest::newRow("letters") << "ab/01/2024" << true << DateFault::NotNumeric << none;
        QTest::newRow("dashes between") << "14-07-2024" << true << DateFault::None << QDate(2024, 7, 14);
    }
    void purchaseDate()
    {
        QFETCH(QString, text);
        QFETCH(bool, dayFirst);
        QFETCH(DateFault, fault);
        QFETCH(QDate, date);
        const DateCheck check = checkPurchaseDate(text, dayFirst, QDate(2025, 1, 1));
        QCOMPARE(check.fault, fault);
        QCOMPARE(check.date, date);
    }

    void drinkingMonths_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QString>("yearMonth");
        QTest::newRow("empty") << "" << true << true << "";
        QTest::newRow("December 2015") << "12/2015" << true << true << "201512";
        QTest::newRow("a dash") << "03-2025" << true << true << "202503";
        QTest::newRow("month 0") << "00/2015" << false << false << "201500";
        QTest::newRow("month 13") << "13/2015" << false << false << "201513";
        QTest::newRow("year 1799") << "12/1799" << false << true << "179912";
        QTest::newRow("no year") << "12" << false << false << "12";
        QTest::newRow("letters in the year") << "12/20a5" << false << false << "20a512";
    }
    void drinkingMonths()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(bool, stored);
        QFETCH(QString, yearMonth);
        QCOMPARE(monthYearValid(text), valid);
        bool ok = false;
        QCOMPARE(storedYearMonth(text, &ok), yearMonth);
        QCOMPARE(ok, stored);
    }

    void storedValuesShown()
    {
        QCOMPARE(monthYearText(202503), QStringLiteral("03/2025"));
        QCOMPARE(monthYearText(0), QString());
        QString first, last;
        peakTexts(2025.2030, &first, &last);
        QCOMPARE(first, QStringLiteral("2025"));
        QCOMPARE(last, QStringLiteral("2030"));
        peakTexts(2018.0, &first, &last);
        QCOMPARE(last, QString());
        QCOMPARE(peakValue(QStringLiteral("2015"), QStringLiteral("2020")), 2015.202);
        QCOMPARE(peakValue(QString(), QString()), 0.0);
        QCOMPARE(keepingYearText(2035), QStringLiteral("2035"));
        QCOMPARE(priceText(12.5, true), QStringLiteral("12.50"));
        QCOMPARE(priceText(0, true), QStringLiteral("0.00"));
        QCOMPARE(priceText(1300, false), QStringLiteral("1300"));
        QCOMPARE(TypedPrice(QStringLiteral("12,75")), 12.75);
    }

    void quantities_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("whole");
        QTest::addColumn<int>("value");
        QTest::newRow("six") << "6" << 6 << 6;
        QTest::newRow("blanks around") << " 12 " << 12 << 12;
        QTest::newRow("zero") << "0" << 0 << 0;
        QTest::newRow("negative") << "-3" << 0 << -3;
        QTest::newRow("fraction") << "2.5" << 0 << 2;
        QTest::newRow("letters") << "six" << 0 << 0;
        QTest::newRow("empty") << "" << 0 << 0;
    }
    void quantities()
    {
        QFETCH(QString, text);
        QFETCH(int, whole);
        QFETCH(int, value);
        QCOMPARE(wholeQuantity(text), whole);
        QCOMPARE(quantityValue(text), value);
    }

    void prices_data()
    {
        QTest::addColumn<QString>("entryCode");
        QTest::addColumn<double>("entryRate");
        QTest::addColumn<bool>("ownerDecimals");
        QTest::addColumn<double>("ownerRate");
        QTest::addColumn<double>("prixUn");
        QTest::addColumn<double>("prixUE");
        QTest::addColumn<double>("prixUV");
        QTest::addColumn<QString>("devOri");
        // Typed: 11.00 bought, 22.00 worth.
        QTest::newRow("owner's currency") << "EUR" << 1.0 << true << 1.0 << 11.0 << 11.0 << 22.0 << "EUR";
        QTest::newRow("dollars into euros") << "USD" << 1.1 << true << 1.0 << 10.0 << 10.0 << 20.0 << "EUR";
        QTest::newRow("dollars into yen")
            << "USD" << 1.1 << false << 130.0 << 1300.0 << 10.0 << 2600.0 << "JPY";
    }
    void prices()
    {
        QFETCH(QString, entryCode);
        QFETCH(double, entryRate);
        QFETCH(bool, ownerDecimals);
        QFETCH(double, ownerRate);
        QFETCH(double, prixUn);
        QFETCH(double, prixUE);
        QFETCH(double, prixUV);
        QFETCH(QString, devOri);
        db::DeviseRow entry;
        entry.DevCod = entryCode;
        entry.Taux = entryRate;
        entry.Decim = true;
        db::DeviseRow owner;
        owner.DevCod = ownerRate == 1.0 ? QStringLiteral("EUR") : QStringLiteral("JPY");
        owner.Taux = ownerRate;
        owner.Decim = ownerDecimals;
        const EntryPrices p = convertPrices(11.0, 22.0, entry, owner);
        QCOMPARE(p.PrixUn, prixUn);
        QCOMPARE(p.PrixUE, prixUE);
        QCOMPARE(p.PrixUV, prixUV);
        QCOMPARE(p.DevOri, devOri);
        QCOMPARE(p.converted, entryCode != owner.DevCod.str());
    }
};
MIRL_TEST_CLASS(TestEntryChecks)

#include "entry_checks_test.moc"
