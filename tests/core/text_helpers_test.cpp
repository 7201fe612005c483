// Text, number and date helpers.

#include "support/program_folder.h"
#include "support/test_main.h"

#include "data/core/error.h"
#include "data/core/globals.h"
#include "data/core/text_helpers.h"
#include "data/core/texts.h"
#include "data/db/connection.h"
#include "data/db/reference_records.h"
#include "data/db/stamp.h"
#include "data/db/stock_records.h"
#include "data/reports/report_period.h"
#include "data/stock/stock_list_state.h"

#include <QFile>
#include <QTest>

using namespace core;

// Checks the text, number, date, currency and report heading helpers, mostly through tables of
// input and expected result. Many slots come in pairs: the one ending in _data fills named
// columns, and its partner fetches them row by row, calls the helper and compares. The plural and
// singular tests choose the language through the global LangName, which has to be set before the
// call. They also read the container template file, so the expected lists and that file must
// change together.
class TestTextHelpers : public QObject
{
    Q_OBJECT

    // The container labels of one language's column of the templates, in their order.
    static QStringList templateContainers(const QString &language)
    {
        // The order here is the column order of the template file. The position found is raised by
        // one because the first field of a line is not a label, so German, at position 3, is read
        // from field 4.
        static const QStringList columns = {"French", "Spanish",    "English", "German",
                                            "Dutch",  "Portuguese", "Italian", "Catalan"};
        // The path comes from the source tree, not from the fresh program folder that init()
        // prepares.
        QFile csv(QStringLiteral(MIRL_SOURCE_DIR "/data/templates/containers.csv"));
        // An unreadable file gives an empty list. Both callers notice it: one compares with a
        // filled list, the other checks for 14 labels first.
        if (!csv.open(QIODevice::ReadOnly)) return {};
        QStringList column;
        for (const QString &line : QString::fromUtf8(csv.readAll()).split(u'\n')) {
            if (line.trimmed().isEmpty() || line.startsWith(u'#')) continue;
            // value() gives an empty string when a line has too few fields, so a short line shows
            // up as a wrong label instead of stopping the run. Only the part of the field before
            // the first bar is the label.
            column.append(line.split(u';').value(1 + columns.indexOf(language)).section(u'|', 0, 0));
        }
        return column;
    }

private Q_SLOTS:
    // Qt Test calls this before each test function and again before each data row, so every row
    // starts from a new program folder.
    void init() { mirltest::freshProgramFolder(); }

    // The columns are read by name in plural(), and phrasePlurals() uses the same body, so a
    // renamed column has to change in three places.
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
        // Magnum is an exception in Dutch: other words with a consonant at the end, such as
        // Rehoboam in the template table, take "en".
        QTest::newRow("Dutch Magnum") << "Dutch"
                                      << "Magnum"
                                      << "Magnum";
        // The final s is doubled before the ending, whereas Kist in the next row simply takes
        // "en".
        QTest::newRow("Dutch Fles") << "Dutch"
                                    << "Fles"
                                    << "Flessen";
        QTest::newRow("Dutch Kist") << "Dutch"
                                    << "Kist"
                                    << "Kisten";
        // In Italian the last letter is exchanged rather than an s added: a becomes e here, and o
        // becomes i in the next row.
        QTest::newRow("Italian a") << "Italian"
                                   << "Bottiglia"
                                   << "Bottiglie";
        QTest::newRow("Italian o") << "Italian"
                                   << "Fiasco"
                                   << "Fiasci";
        QTest::newRow("Catalan") << "Catalan"
                                 << "Ampolla"
                                 << "Ampolles";
        // With two words the first one decides. "Demi" ends in i, which takes no s, so the whole
        // label stays; "Caisse" in the next row ends in e and takes it.
        QTest::newRow("first word not a vowel") << "French"
                                                << "Demi bouteille"
                                                << "Demi bouteille";
        QTest::newRow("first word") << "French"
                                    << "Caisse bois"
                                    << "Caisses bois";
        // With four words it is the second that takes the s. The same count explains why
        // "Bouteille de 50 cl" becomes "Bouteille des 50 cl" in the template table.
        QTest::newRow("four words") << "French"
                                    << "Demi bouteille 37,5 cl"
                                    << "Demi bouteilles 37,5 cl";
        // A label that starts with a digit passes the ending on to the second word, whether two or
        // three words follow the rule, as this row and the next show.
        QTest::newRow("digit first, two words") << "French"
                                                << "1/2 Bouteille"
                                                << "1/2 Bouteilles";
        QTest::newRow("digit first, more words") << "French"
                                                 << "6 Bouteille carton"
                                                 << "6 Bouteilles carton";
        // A number in second place moves the ending on to the third word.
        QTest::newRow("second word a number") << "French"
                                              << "Caisse 6 bouteille"
                                              << "Caisse 6 bouteilles";
        // Five words are returned unchanged, which is also why "Fontaine à vin 3 l" keeps its form
        // in the template table.
        QTest::newRow("five words kept whole") << "French"
                                               << "Caisse bois de six bouteille"
                                               << "Caisse bois de six bouteille";
    }
    // MakePlural() takes only the label and finds the language in LangName, hence the assignment
    // before the call.
    void plural()
    {
        QFETCH(QString, language);
        QFETCH(QString, label);
        QFETCH(QString, expected);
        LangName = language;
        QCOMPARE(MakePlural(label), expected);
    }

    // Every container label of the templates, column by column, in the plural its language
    // gives it. German, Spanish and Portuguese read a label as a noun phrase before a
    // preposition or a measure; the other languages keep the word rules.
    void templateContainerPlurals_data()
    {
        // Each row holds a whole column of the template file. The two lists run in parallel, so
        // the plural at a position belongs to the label at the same position.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QStringList>("plurals");
        // "Demi-bouteille" counts as one word because of its hyphen and takes the s at its end,
        // unlike "Demi bouteille" with a blank in the plural() table.
        QTest::newRow("French") << "French" << QStringList{"Bouteille",
                                                           "Demi-bouteille",
                                                           "Bouteille de 50 cl",
                                                           "Clavelin",
                                                           "Litre",
                                                           "Magnum",
                                                           "Double magnum",
                                                           "Réhoboam",
                                                           "Mathusalem",
                                                           "Salmanazar",
                                                           "Balthazar",
                                                           "Nabuchodonosor",
                                                           "Fontaine à vin 3 l",
                                                           "Fontaine à vin 5 l"}
                                << QStringList{"Bouteilles",
                                               "Demi-bouteilles",
                                               "Bouteille des 50 cl",
                                               "Clavelin",
                                               "Litres",
                                               "Magnum",
                                               "Doubles magnum",
                                               "Réhoboam",
                                               "Mathusalem",
                                               "Salmanazar",
                                               "Balthazar",
                                               "Nabuchodonosor",
                                               "Fontaine à vin 3 l",
                                               "Fontaine à vin 5 l"};
        // The noun phrase before "de" or a measure is put in the plural as a whole: "Media
        // botella" changes both words, while "Botella de 50 cl" changes only the first.
        QTest::newRow("Spanish")
            << "Spanish"
            << QStringList{"Botella",  "Media botella", "Botella de 50 cl", "Clavelin",      "Litro",
                           "Magnum",   "Doble mágnum",  "Rehoboam",         "Matusalén",     "Salmanazar",
                           "Baltasar", "Nabucodonosor", "Bag-in-box 3 l",   "Bag-in-box 5 l"}
            << QStringList{"Botellas", "Medias botellas", "Botellas de 50 cl", "Clavelin",      "Litros",
                           "Magnum",   "Dobles mágnum",   "Rehoboam",          "Matusalén",     "Salmanazar",
                           "Baltasar", "Nabucodonosor",   "Bag-in-box 3 l",    "Bag-in-box 5 l"};
        // English follows the word rules: "Half" ends in a consonant, so "Half bottle" stays,
        // while "Double magnum" gets its s on the first word.
        QTest::newRow("English")
            << "English"
            << QStringList{"Bottle",    "Half bottle",    "Bottle 50 cl",   "Clavelin",      "Litre",
                           "Magnum",    "Double magnum",  "Rehoboam",       "Methuselah",    "Salmanazar",
                           "Balthazar", "Nebuchadnezzar", "Bag-in-box 3 l", "Bag-in-box 5 l"}
            << QStringList{"Bottles",   "Half bottle",    "Bottle 50 cl",   "Clavelin",      "Litres",
                           "Magnum",    "Doubles magnum", "Rehoboam",       "Methuselah",    "Salmanazar",
                           "Balthazar", "Nebuchadnezzar", "Bag-in-box 3 l", "Bag-in-box 5 l"};
        // Only the noun takes the n: "Halbe Flasche" becomes "Halbe Flaschen", and "Flasche 50 cl"
        // changes before its measure. "Liter" has no ending to add.
        QTest::newRow("German")
            << "German"
            << QStringList{"Flasche",   "Halbe Flasche", "Flasche 50 cl",  "Clavelin",      "Liter",
                           "Magnum",    "Doppelmagnum",  "Rehoboam",       "Methusalem",    "Salmanazar",
                           "Balthasar", "Nebukadnezar",  "Bag-in-Box 3 l", "Bag-in-Box 5 l"}
            << QStringList{"Flaschen",  "Halbe Flaschen", "Flaschen 50 cl", "Clavelin",      "Liter",
                           "Magnum",    "Doppelmagnum",   "Rehoboam",       "Methusalem",    "Salmanazar",
                           "Balthasar", "Nebukadnezar",   "Bag-in-Box 3 l", "Bag-in-Box 5 l"};
        // Single words take "en", apart from Magnum, but in a label of two words the first takes
        // an s, as in "Halves fles".
        QTest::newRow("Dutch") << "Dutch" << QStringList{"Fles",           "Halve fles",    "Fles 50 cl",
                                                         "Clavelin",       "Liter",         "Magnum",
                                                         "Dubbele magnum", "Rehoboam",      "Methusalem",
                                                         "Salmanazar",     "Balthazar",     "Nebukadnezar",
                                                         "Bag-in-box 3 l", "Bag-in-box 5 l"}
                               << QStringList{"Flessen",         "Halves fles",   "Fles 50 cl",
                                              "Clavelinen",      "Literen",       "Magnum",
                                              "Dubbeles magnum", "Rehoboamen",    "Methusalemen",
                                              "Salmanazaren",    "Balthazaren",   "Nebukadnezaren",
                                              "Bag-in-box 3 l",  "Bag-in-box 5 l"};
        QTest::newRow("Portuguese")
            << "Portuguese"
            << QStringList{"Garrafa",  "Meia garrafa",  "Garrafa de 50 cl", "Clavelin",      "Litro",
                           "Magnum",   "Duplo magnum",  "Rehoboam",         "Matusalém",     "Salmanazar",
                           "Baltazar", "Nabucodonosor", "Bag-in-box 3 l",   "Bag-in-box 5 l"}
            << QStringList{"Garrafas", "Meias garrafas", "Garrafas de 50 cl", "Clavelin",      "Litros",
                           "Magnum",   "Duplos magnum",  "Rehoboam",          "Matusalém",     "Salmanazar",
                           "Baltazar", "Nabucodonosor",  "Bag-in-box 3 l",    "Bag-in-box 5 l"};
        // Exchanging the last letter applies to single words such as "Litro". In longer labels an
        // s is added instead, to the first of two words or the second of four. Single nouns in e
        // stay unchanged.
        QTest::newRow("Italian")
            << "Italian"
            << QStringList{"Bottiglia",      "Mezza bottiglia", "Bottiglia da 50 cl", "Clavelin",
                           "Litro",          "Magnum",          "Doppio magnum",      "Rehoboam",
                           "Matusalemme",    "Salmanazar",      "Baldassarre",        "Nabucodonosor",
                           "Bag-in-box 3 l", "Bag-in-box 5 l"}
            << QStringList{"Bottiglie",      "Mezzas bottiglia", "Bottiglia das 50 cl", "Clavelin",
                           "Litri",          "Magnum",           "Doppios magnum",      "Rehoboam",
                           "Matusalemme",    "Salmanazar",       "Baldassarre",         "Nabucodonosor",
                           "Bag-in-box 3 l", "Bag-in-box 5 l"};
        // "Litre" stays unchanged here although the same word takes an s in French, so the ending
        // depends on the language and not on the word alone.
        QTest::newRow("Catalan")
            << "Catalan"
            << QStringList{"Ampolla",  "Mitja ampolla", "Ampolla de 50 cl", "Clavelin",      "Litre",
                           "Magnum",   "Doble màgnum",  "Rehoboam",         "Matusalem",     "Salmanazar",
                           "Baltasar", "Nabucodonosor", "Bag-in-box 3 l",   "Bag-in-box 5 l"}
            << QStringList{"Ampolles", "Mitjas ampolla", "Ampolla des 50 cl", "Clavelin",      "Litre",
                           "Magnum",   "Dobles màgnum",  "Rehoboam",          "Matusalem",     "Salmanazar",
                           "Baltasar", "Nabucodonosor",  "Bag-in-box 3 l",    "Bag-in-box 5 l"};
    }
    void templateContainerPlurals()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, labels);
        QFETCH(QStringList, plurals);
        // Ties the table to the template file: a label added, renamed or moved there fails here,
        // before any plural is compared, until the row is brought up to date.
        QCOMPARE(labels, templateContainers(language));
        LangName = language;
        QStringList made;
        for (const QString &label : labels)
            made.append(MakePlural(label));
        QCOMPARE(made, plurals);
    }

    // The container labels of the templates name one container: for one bottle, every one
    // of them stays as it is in each language, the Italian nouns in -e (Matusalemme,
    // Baldassarre) too.
    void templateContainersAreSingular_data()
    {
        QTest::addColumn<QString>("language");
        // The names serve both as LangName and as column names in templateContainers(), so they
        // must be spelled as in its list.
        for (const char *language :
             {"French", "Spanish", "English", "German", "Dutch", "Portuguese", "Italian", "Catalan"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }
    void templateContainersAreSingular()
    {
        QFETCH(QString, language);
        const QStringList labels = templateContainers(language);
        // Without this count an unreadable template file would pass: the list would be empty, the
        // loop would make nothing, and two empty lists compare equal.
        QCOMPARE(labels.size(), 14);
        LangName = language;
        QStringList made;
        for (const QString &label : labels)
            made.append(MakeSingular(label));
        QCOMPARE(made, labels);
    }

    // Covers label shapes the templates lack for the three languages that use the noun phrase
    // rule, such as digits first or a packing with its contents.
    void phrasePlurals_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("expected");
        QTest::newRow("German, digits first") << "German"
                                              << "1/2 Flasche"
                                              << "1/2 Flaschen";
        QTest::newRow("German, two words") << "German"
                                           << "Große Kiste"
                                           << "Große Kisten";
        // The phrase ends at the number, so only "Kiste" changes and the contents after it stay as
        // written.
        QTest::newRow("German, three words") << "German"
                                             << "Kiste 6 Flaschen"
                                             << "Kisten 6 Flaschen";
        QTest::newRow("German, four words") << "German"
                                            << "Halbe Flasche 37,5 cl"
                                            << "Halbe Flaschen 37,5 cl";
        QTest::newRow("German, no plural ending") << "German"
                                                  << "Karton"
                                                  << "Karton";
        QTest::newRow("Spanish, digits first") << "Spanish"
                                               << "1/2 Botella"
                                               << "1/2 Botellas";
        // Without a preposition or a measure the whole label is the noun phrase, so the adjective
        // after the noun takes its s too.
        QTest::newRow("Spanish, two words") << "Spanish"
                                            << "Botella grande"
                                            << "Botellas grandes";
        QTest::newRow("Spanish, three words") << "Spanish"
                                              << "Caja de seis"
                                              << "Cajas de seis";
        QTest::newRow("Spanish, four words") << "Spanish"
                                             << "Media botella 37,5 cl"
                                             << "Medias botellas 37,5 cl";
        QTest::newRow("Portuguese, digits first") << "Portuguese"
                                                  << "1/2 Garrafa"
                                                  << "1/2 Garrafas";
        QTest::newRow("Portuguese, two words") << "Portuguese"
                                               << "Garrafa grande"
                                               << "Garrafas grandes";
        // "do" ends the phrase just as "de" does in the next row, so "produtor" keeps its
        // singular.
        QTest::newRow("Portuguese, three words") << "Portuguese"
                                                 << "Caixa do produtor"
                                                 << "Caixas do produtor";
        QTest::newRow("Portuguese, four words") << "Portuguese"
                                                << "Caixa de 6 garrafas"
                                                << "Caixas de 6 garrafas";
    }
    // QFETCH reads the row of the test function now running, so the shared body gets the rows of
    // phrasePlurals_data() and not those of plural_data().
    void phrasePlurals() { plural(); }

    void properCase_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("expected");
        // Blanks at both ends are dropped along with the change of case.
        QTest::newRow("capitals") << "  GRAND CRU CLASSE "
                                  << "Grand Cru Classe";
        // One word with small letters is enough to leave the label alone, so "CRU" is not turned
        // into "Cru".
        QTest::newRow("mixed stays") << "Grand CRU"
                                     << "Grand CRU";
        QTest::newRow("two blanks kept") << "CHATEAU  MARGAUX"
                                         << "Chateau  Margaux";
        // Accented capitals must be lowered like the others: the Ô is the second letter in both
        // words and becomes ô.
        QTest::newRow("accents") << "CÔTE RÔTIE"
                                 << "Côte Rôtie";
        QTest::newRow("empty") << "   "
                               << "";
    }
    void properCase()
    {
        QFETCH(QString, label);
        QFETCH(QString, expected);
        // The helper changes its argument in place, so the fetched label itself is compared
        // afterwards.
        ProperCaseUpper(label);
        QCOMPARE(label, expected);
    }

    // Valid means six characters whose last two are a month from 01 to 12; the rows sit on both
    // sides of each limit.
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
        // A blank becomes %20 and not a plus sign, while a real plus sign is written as %2B, so
        // the two stay distinct.
        QTest::newRow("mail link characters") << "#%?+ ="
                                              << "%23%25%3F%2B%20%3D";
        // The letter is encoded by its UTF-8 bytes, C3 and A9, giving two escapes for one
        // character.
        QTest::newRow("accents as UTF-8") << "é"
                                          << "%C3%A9";
        // The string is built from a QChar because a literal holding only NUL would be read as an
        // empty string and test nothing.
        QTest::newRow("NUL is a blank") << QString(QChar(0)) << "%20";
    }
    void urlEncoding()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(UrlEncode(text), expected);
    }

    // Only the first comma is replaced: "1,234,5" becomes "1.234,5".
    void commaToDot()
    {
        QCOMPARE(CommaToDot(QStringLiteral("12,50")), QStringLiteral("12.50"));
        QCOMPARE(CommaToDot(QStringLiteral("1,234,5")), QStringLiteral("1.234,5"));
        QCOMPARE(CommaToDot(QStringLiteral("12")), QStringLiteral("12"));
    }

    // The number is read from the start of the text, blanks of several kinds are skipped even
    // between digits, and reading stops at the first character that cannot continue it.
    void leadingNumbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("whole") << "12" << 12.0;
        QTest::newRow("thousands blank") << "1 234.50" << 1234.5;
        // The escape takes exactly four hex digits, so the 234 after it is ordinary text.
        QTest::newRow("no-break space") << "1\u00A0234.50" << 1234.5;
        QTest::newRow("narrow no-break space") << "1\u202F234.50" << 1234.5;
        QTest::newRow("tab and line breaks") << "\t1\r\n2 .5" << 12.5;
        QTest::newRow("blanks in the exponent") << "1 e 2" << 100.0;
        QTest::newRow("exponent after D") << "1D2" << 100.0;
        // An exponent letter counts only when digits follow; otherwise the number ends before it
        // and 12 is kept.
        QTest::newRow("letter without exponent digits") << "12e" << 12.0;
        QTest::newRow("blank after the sign") << "- 3" << -3.0;
        QTest::newRow("point first") << ".5" << 0.5;
        // Only a point is taken as the decimal sign, so "1,5" gives 1.
        QTest::newRow("a comma ends it") << "1,5" << 1.0;
        QTest::newRow("second point ends it") << "1.2.3" << 1.2;
        QTest::newRow("letters after") << "12abc" << 12.0;
        QTest::newRow("a glass after") << "1 234.5\U0001F377" << 1234.5;
        // The escape takes eight hex digits, so the last 1 is a digit after the glass. Nothing is
        // read past the glass and the result is 0.
        QTest::newRow("a glass before") << "\U0001F3771" << 0.0;
        // Text without a number gives 0 and no error, so the result alone does not tell it from a
        // written zero.
        QTest::newRow("none") << "abc" << 0.0;
        QTest::newRow("blanks only") << " \u00A0 " << 0.0;
        QTest::newRow("empty") << "" << 0.0;
    }
    void leadingNumbers()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(LeadingNumber(text), value);
    }

    // The price is divided by the rate and rounded to two decimals: 10 / 1.1 = 9.0909, stored as
    // 9.09. A rate of zero or below throws.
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
        // A value no conversion here would give, so that the check after the throw can show the
        // row was left alone.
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
        // A start of 0 stands for no start date: the caption then reads "du au" with nothing
        // between.
        reports::PeriodFrom = 0;
        reports::PeriodTo = db::toDayNumber(QDate(2026, 12, 31));
        DateOrder = QStringLiteral("E");
        QCOMPARE(RptPeriodCaption(), QStringLiteral("Mirl V08.05  'cave.mdb'  Entrées du au 31/12/2026"));
        // The mode picks the wording: "3" gives Entrées, "B" gives Sorties, and "0" further down
        // leaves the period out.
        stock::EtatMode = QStringLiteral("B");
        reports::PeriodFrom = db::toDayNumber(QDate(2026, 1, 2));
        // With "U" the month comes first, so 2 January reads 01/02/2026; with "E" above, the day
        // did.
        DateOrder = QStringLiteral("U");
        QCOMPARE(RptPeriodCaption(),
                 QStringLiteral("Mirl V08.05  'cave.mdb'  Sorties du 01/02/2026 au 12/31/2026"));
        // Both dates are still set from the step before, so the shorter caption is due to the mode
        // alone.
        stock::EtatMode = QStringLiteral("0");
        QCOMPARE(RptPeriodCaption(), QStringLiteral("Mirl V08.05  'cave.mdb'"));
    }

    void diskFree()
    {
        QVERIFY(DiskFreeMB(AppDir) > 0);
        // A path that does not exist reports 0 rather than an error.
        QCOMPARE(DiskFreeMB(QStringLiteral("/no/such/volume/here")), 0.0);
    }
};
MIRL_TEST_CLASS(TestTextHelpers)

#include "text_helpers_test.moc"
