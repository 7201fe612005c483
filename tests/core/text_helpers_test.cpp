// Text, number and date helpers.

#include "support/program_folder.h"
#include "support/test_main.h"

#include "core/error.h"
#include "core/globals.h"
#include "core/text_helpers.h"
#include "core/texts.h"
#include "db/connection.h"
#include "db/reference_records.h"
#include "db/stamp.h"
#include "db/stock_records.h"
#include "reports/report_period.h"
#include "stock/stock_list_state.h"

#include <QTest>

using namespace core;

class TestTextHelpers : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { mirltest::freshProgramFolder(); }

    void plural_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("expected");
        QTest::newRow("French") << "French"
                                << "Bouteille"
                                << "Bouteilles";
        QTest::newRow("French Magnum") << "French"
                                       << "Magnum"
                                       << "Magnum";
        QTest::newRow("Dutch Magnum") << "Dutch"
                                      << "Magnum"
                                      << "Magnum";
        QTest::newRow("Dutch Fles") << "Dutch"
                                    << "Fles"
                                    << "Flessen";
        QTest::newRow("Dutch Kist") << "Dutch"
                                    << "Kist"
                                    << "Kisten";
        QTest::newRow("Italian a") << "Italian"
                                   << "Bottiglia"
                                   << "Bottiglie";
        QTest::newRow("Italian o") << "Italian"
                                   << "Fiasco"
                                   << "Fiasci";
        QTest::newRow("Catalan") << "Catalan"
                                 << "Ampolla"
                                 << "Ampolles";
        QTest::newRow("first word not a vowel") << "French"
                                                << "Demi bouteille"
                                                << "Demi bouteille";
        QTest::newRow("first word") << "French"
                                    << "Caisse bois"
                                    << "Caisses bois";
        QTest::newRow("four words") << "French"
                                    << "Demi bouteille 37,5 cl"
                                    << "Demi bouteilles 37,5 cl";
        QTest::newRow("digit first, two words") << "French"
                                                << "1/2 Bouteille"
                                                << "1/2 Bouteilles";
        QTest::newRow("digit first, more words") << "French"
                                                 << "6 Bouteille carton"
                                                 << "6 Bouteilles carton";
        QTest::newRow("second word a number") << "French"
                                              << "Caisse 6 bouteille"
                                              << "Caisse 6 bouteilles";
        QTest::newRow("five words kept whole") << "French"
                                               << "Caisse bois de six bouteille"
                                               << "Caisse bois de six bouteille";
    }
    void plural()
    {
        QFETCH(QString, language);
        QFETCH(QString, label);
        QFETCH(QString, expected);
        LangName = language;
        QCOMPARE(MakePlural(label), expected);
    }

    void properCase_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("expected");
        QTest::newRow("capitals") << "  GRAND CRU CLASSE "
                                  << "Grand Cru Classe";
        QTest::newRow("mixed stays") << "Grand CRU"
                                     << "Grand CRU";
        QTest::newRow("two blanks kept") << "CHATEAU  MARGAUX"
                                         << "Chateau  Margaux";
        QTest::newRow("accents") << "CÔTE RÔTIE"
                                 << "Côte Rôtie";
        QTest::newRow("empty") << "   "
                               << "";
    }
    void properCase()
    {
        QFETCH(QString, label);
        QFETCH(QString, expected);
        ProperCaseUpper(label);
        QCOMPARE(label, expected);
    }

    void yearMonth_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("13") << "202513" << false;
        QTest::newRow("12") << "202512" << true;
        QTest::newRow("01") << "202501" << true;
        QTest::newRow("00") << "202500" << false;
        QTest::newRow("five characters") << "20251" << false;
        QTest::newRow("year not tested") << "abcd05" << true;
    }
    void yearMonth()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(IsValidYearMonth(text), valid);
    }

    void urlEncoding_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("ampersand") << "a&b"
                                   << "a%26b";
        QTest::newRow("tab") << "a\tb"
                             << "a%09b";
        QTest::newRow("line break") << "a\r\nb"
                                    << "a%0D%0Ab";
        QTest::newRow("mail link characters") << "#%?+ ="
                                              << "%23%25%3F%2B%20%3D";
        QTest::newRow("accents as UTF-8") << "é"
                                          << "%C3%A9";
        QTest::newRow("NUL is a blank") << QString(QChar(0)) << "%20";
    }
    void urlEncoding()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(UrlEncode(text), expected);
    }

    void commaToDot()
    {
        QCOMPARE(CommaToDot(QStringLiteral("12,50")), QStringLiteral("12.50"));
        QCOMPARE(CommaToDot(QStringLiteral("1,234,5")), QStringLiteral("1.234,5"));
        QCOMPARE(CommaToDot(QStringLiteral("12")), QStringLiteral("12"));
    }

    void currencyConversion()
    {
        db::MvtRow m;
        m.PrixUn = 10;
        db::DeviseRow usd;
        usd.DevCod = QStringLiteral("USD");
        usd.Taux = 1.1;
        DevConvert(m, usd);
        QCOMPARE(m.DevOri.str(), QStringLiteral("USD"));
        QCOMPARE(m.PrixUE, 9.09);
        usd.Taux = 0;
        m.PrixUE = 5;
        QVERIFY_THROWS_EXCEPTION(core::Error, DevConvert(m, usd));
        QCOMPARE(m.PrixUE, 5.0); // nothing written
        usd.Taux = -2;
        QVERIFY_THROWS_EXCEPTION(core::Error, DevConvert(m, usd));
    }

    void reportHeading()
    {
        AppTitle = QStringLiteral("Mirl V08.05 ");
        db::DbName = QStringLiteral("Cave.MDB");
        LoadSharedTexts();
        stock::EtatMode = QStringLiteral("3");
        reports::PeriodFrom = 0;
        reports::PeriodTo = db::toDayNumber(QDate(2026, 12, 31));
        DateOrder = QStringLiteral("E");
        QCOMPARE(RptPeriodCaption(), QStringLiteral("Mirl V08.05  'cave.mdb'  Entrées du au 31/12/2026"));
        stock::EtatMode = QStringLiteral("B");
        reports::PeriodFrom = db::toDayNumber(QDate(2026, 1, 2));
        DateOrder = QStringLiteral("U");
        QCOMPARE(RptPeriodCaption(),
                 QStringLiteral("Mirl V08.05  'cave.mdb'  Sorties du 01/02/2026 au 12/31/2026"));
        stock::EtatMode = QStringLiteral("0");
        QCOMPARE(RptPeriodCaption(), QStringLiteral("Mirl V08.05  'cave.mdb'"));
    }

    void diskFree()
    {
        QVERIFY(DiskFreeMB(AppDir) > 0);
        QCOMPARE(DiskFreeMB(QStringLiteral("/no/such/volume/here")), 0.0);
    }
};
MIRL_TEST_CLASS(TestTextHelpers)

#include "text_helpers_test.moc"
