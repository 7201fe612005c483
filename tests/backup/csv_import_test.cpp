// The CSV import's reading and field pass: how a file is cut into lines and fields, how
// each column fills the values of its targets, and damaged files that never crash the
// reading nor leave a line half written.

#include "support/program_folder.h"
#include "support/test_cellar.h"
#include "support/test_main.h"

#include "backup/csv_import.h"
#include "db/connection.h"

#include <QRandomGenerator>
#include <QTest>

namespace {

// The lines as "field|field" texts.
QStringList linesOf(const backup::CsvContent &c)
{
    QStringList out;
    for (const backup::CsvLine &l : c.lines)
        out.append(l.fields.join(u'|'));
    return out;
}

backup::ImportSetup setupFor(std::initializer_list<std::pair<int, qint16>> columns)
{
    backup::ImportSetup s;
    for (const auto &[target, column] : columns)
        s.TargetColumn[target] = column;
    s.currencyCode = QStringLiteral("EUR");
    s.captions = QStringList{QString()};
    for (int t = 1; t <= backup::kImportTargets; ++t)
        s.captions.append(QStringLiteral("target %1").arg(t));
    return s;
}

// One line's fields through the field pass; questions get `answer` (nothing abandons).
backup::ImportDraft pass(const backup::ImportSetup &setup, const QStringList &fields,
                         const std::optional<QString> &answer = std::nullopt, QStringList *asked = nullptr)
{
    backup::ImportDraft d;
    for (qint16 c = 1; c <= fields.size(); ++c)
        backup::ImportFieldValue(d, fields.at(c - 1), c, setup, [&](const QString &caption) {
            if (asked) asked->append(caption);
            return answer;
        });
    return d;
}

} // namespace

class TestCsvImport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void reading_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("header");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("semicolons") << QByteArray("Pays;Vin\r\nFrance;Petrus\r\n")
                                    << QStringList{"Pays", "Vin"} << QStringList{"France|Petrus"};
        QTest::newRow("quoted, commas between")
            << QByteArray("\"Pays\",\"Vin\"\r\n\"France\",\"Pichon, Comtesse\"\r\n")
            << QStringList{"Pays", "Vin"} << QStringList{"France|Pichon, Comtesse"};
        QTest::newRow("semicolon and quotes inside quotes")
            << QByteArray("A;B\n\"x;y\";\"he said \"\"hi\"\"\"\n") << QStringList{"A", "B"}
            << QStringList{"x;y|he said \"hi\""};
        QTest::newRow("decimal comma")
            << QByteArray("A;B\n12,50;x\n") << QStringList{"A", "B"} << QStringList{"12,50|x"};
        QTest::newRow("lone carriage returns")
            << QByteArray("A;B\rx;y\ru;v") << QStringList{"A", "B"} << QStringList{"x|y", "u|v"};
        QTest::newRow("blank lines wherever they stand")
            << QByteArray("\r\n  \r\nA;B\r\n\r\nx;y\r\n   \r\n\r\n ; \r\nz;w\r\n\r\n")
            << QStringList{"A", "B"} << QStringList{"x|y", "z|w"};
        QTest::newRow("Windows-1252")
            << QByteArray("A;B\r\nC\xf4te;Ros\xe9\r\n") << QStringList{"A", "B"} << QStringList{"Côte|Rosé"};
        QTest::newRow("UTF-8") << QByteArray("A;B\nC\xc3\xb4te;Ros\xc3\xa9\n") << QStringList{"A", "B"}
                               << QStringList{"Côte|Rosé"};
        QTest::newRow("short and long lines") << QByteArray("A;B;C\nx;y\nx;y;z;w\n")
                                              << QStringList{"A", "B", "C"} << QStringList{"x|y", "x|y|z|w"};
        QTest::newRow("header ending in a separator")
            << QByteArray("A;B;\nx;y;\n") << QStringList{"A", "B", ""} << QStringList{"x|y|"};
        QTest::newRow("only a header") << QByteArray("A;B\r\n\r\n") << QStringList{"A", "B"} << QStringList{};
    }

    void reading()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, header);
        QFETCH(QStringList, lines);
        const backup::CsvContent c = backup::ReadCsv(file);
        QCOMPARE(c.header, header);
        QCOMPARE(linesOf(c), lines);
    }

    void linesKeepTheirTextAndNumber()
    {
        const backup::CsvContent c =
            backup::ReadCsv("A;B\r\n\r\n\"x, \"\"1\"\"\";2\r\n\r\n\"multi\nline\";3\r\nlast;4");
        QCOMPARE(c.lines.size(), 3);
        QCOMPARE(c.lines[0].raw, QStringLiteral("\"x, \"\"1\"\"\";2"));
        QCOMPARE(c.lines[0].number, 3);
        QCOMPARE(c.lines[1].fields.first(), QStringLiteral("multi\nline"));
        QCOMPARE(c.lines[1].number, 5);
        QCOMPARE(c.lines[2].raw, QStringLiteral("last;4"));
        QCOMPARE(c.lines[2].number, 7);
    }

    void wineNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("article");
        QTest::addColumn<QString>("wine");
        QTest::newRow("title and article") << "CHATEAU LA TOUR BLANCHE"
                                           << "Chateau"
                                           << "la"
                                           << "Tour Blanche";
        QTest::newRow("short title") << "Ch. Pichon"
                                     << "Château"
                                     << ""
                                     << "Pichon";
        QTest::newRow("double article") << "Domaine de la Romanée Conti"
                                        << "Domaine"
                                        << "de la"
                                        << "Romanée Conti";
        QTest::newRow("elided article") << "Château L'Évangile"
                                        << "Château"
                                        << "l'"
                                        << "Évangile";
        QTest::newRow("single de") << "Clos de Vougeot"
                                   << "Clos"
                                   << "de"
                                   << "Vougeot";
        QTest::newRow("leading article") << "Les Forts de Latour"
                                         << ""
                                         << "les"
                                         << "Forts de Latour";
        QTest::newRow("short words lower case") << "Le Pin"
                                                << ""
                                                << "le"
                                                << "pin";
        QTest::newRow("de at the start stays") << "de Fieuzal"
                                               << ""
                                               << ""
                                               << "de Fieuzal";
        QTest::newRow("elision at the start stays") << "L'Angélus"
                                                    << ""
                                                    << ""
                                                    << "l Angélus";
        QTest::newRow("plain") << "Petrus"
                               << ""
                               << ""
                               << "Petrus";
        QTest::newRow("hash elision") << "d# Yquem"
                                      << ""
                                      << "d'"
                                      << "Yquem";
        QTest::newRow("32 characters kept whole") << "Aaaaaaa Bbbbbbb Ccccccc Dddddddd"
                                                  << ""
                                                  << ""
                                                  << "Aaaaaaa Bbbbbbb Ccccccc Dddddddd";
    }

    void wineNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, title);
        QFETCH(QString, article);
        QFETCH(QString, wine);
        const backup::ImportDraft d = pass(setupFor({{5, 1}}), {name});
        QCOMPARE(d.titre.TitLib.trimmed(), title);
        QCOMPARE(d.art.ArtLib.trimmed(), article);
        QCOMPARE(d.cru.CruLib.trimmed(), wine);
    }

    void numbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("decimal comma") << "12,5" << 12.5;
        QTest::newRow("decimal point") << " 3.25 EUR" << 3.25;
        QTest::newRow("blanks inside") << "1 234" << 1234.0;
        QTest::newRow("exponent") << "3.5E2" << 350.0;
        QTest::newRow("D exponent") << "1D3" << 1000.0;
        QTest::newRow("sign") << "-4" << -4.0;
        QTest::newRow("no number") << "abc" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
    }

    void numbers()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(backup::importNumber(text), value);
    }

    void fieldValues()
    {
        // 08 vintage, 10 classification, 04 supplier, 09 place, 18 comment, 16 title, 17 article.
        const backup::ImportSetup s = setupFor({{8, 1}, {10, 2}, {4, 3}, {9, 4}, {18, 5}, {17, 6}});
        backup::ImportDraft d = pass(s, {"1998/99", " ", "LES VINS DU SUD", "Cave 2", "  nice  ", "Le"});
        QCOMPARE(d.mill.MilLib.str(), QStringLiteral("1998"));
        QCOMPARE(d.classement.ClaLib.str(), u'.' + QString(31, u' '));
        QCOMPARE(d.fournisseur.FouNom.trimmed(), QStringLiteral("les Vins du sud"));
        QCOMPARE(d.solde.Empl.trimmed(), QStringLiteral("Cave 2"));
        QCOMPARE(d.comment, QStringLiteral("nice"));
        QCOMPARE(d.art.ArtLib.trimmed(), QStringLiteral("Le"));
        d = pass(s, {"", "Divers", "x", "", "", ""});
        QCOMPARE(d.mill.MilLib.str(), QStringLiteral(".   "));
        QCOMPARE(d.classement.ClaLib.trimmed(), QStringLiteral("Divers"));
    }

    void quantities_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("quantity");
        QTest::addColumn<bool>("inRange");
        QTest::newRow("half down to even") << "12.5" << 12 << true;
        QTest::newRow("half up to even") << "13,5" << 14 << true;
        QTest::newRow("empty") << "" << 0 << true;
        QTest::newRow("highest") << "32767" << 32767 << true;
        QTest::newRow("too many") << "40000" << 0 << false;
        QTest::newRow("too few") << "-32769" << 0 << false;
    }

    void quantities()
    {
        QFETCH(QString, text);
        QFETCH(int, quantity);
        QFETCH(bool, inRange);
        // One column for the quantity out and the stock: only the quantity out takes it.
        const backup::ImportDraft d = pass(setupFor({{13, 1}, {14, 1}}), {text});
        QCOMPARE(d.quantityOutOfRange, !inRange);
        QCOMPARE(d.sortie.QtéCnt, quantity);
        QCOMPARE(d.solde.QtéCnt, 0);
    }

    void amounts_data()
    {
        QTest::addColumn<QString>("currency");
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("euros");
        QTest::newRow("euros") << "EUR" << 2.0 << 22.0;
        QTest::newRow("dollars") << "USD" << 1.1 << 20.0;
    }

    void amounts()
    {
        QFETCH(QString, currency);
        QFETCH(double, rate);
        QFETCH(double, euros);
        backup::ImportSetup s = setupFor({{11, 1}, {12, 2}});
        s.currencyCode = currency;
        s.currencyRate = rate;
        s.ownerRate = 2;
        // The stock-line amount of 0 takes the entry amount of an earlier column.
        const backup::ImportDraft d = pass(s, {"22,0", "0"});
        QCOMPARE(d.entree.MntOri, 22.0);
        QCOMPARE(d.entree.DevOri.trimmed(), currency);
        QVERIFY(qFuzzyCompare(d.entree.PrixUE, euros));
        QVERIFY(qFuzzyCompare(d.entree.PrixUn, euros / 2));
        QVERIFY(qFuzzyCompare(d.sortie.PrixUE, euros));
        QCOMPARE(d.solde.MntOri, 22.0);
        QVERIFY(qFuzzyCompare(d.solde.PrixUn, euros / 2));
    }

    void blankMandatoryValues()
    {
        const backup::ImportSetup s = setupFor({{1, 1}, {2, 2}, {3, 3}});
        QStringList asked;
        backup::ImportDraft d =
            pass(s, {" ", "", ""}, QStringLiteral("  A country typed to be longer than 32  "), &asked);
        QCOMPARE(asked, (QStringList{"target 1", "target 2"}));
        QCOMPARE(d.pays.PayLib.trimmed(), QStringLiteral("A country typed to be longer tha"));
        QVERIFY(d.app.AppLib.isBlank());
        QVERIFY(!d.abandoned);
        asked.clear();
        d = pass(s, {"", "", "x"}, std::nullopt, &asked);
        // Abandoned: the rest of the line still asks.
        QCOMPARE(asked.size(), 2);
        QVERIFY(d.abandoned);
        QVERIFY(d.pays.PayLib.isBlank());
    }

    // Damaged files: every cut, doubled or changed byte of a few sound files is read without a
    // crash, and a run over what it gives leaves each line whole or absent.
    void oneRefusedLineAmongMany_data()
    {
        QTest::addColumn<int>("refusedAt");
        QTest::newRow("first line") << 0;
        QTest::newRow("middle") << 300;
        QTest::newRow("last line") << 599;
    }

    // A long file whose one line the database refuses at its stock line, its last write: that
    // line leaves none of its rows, every other line all of its own.
    void oneRefusedLineAmongMany()
    {
        QFETCH(int, refusedAt);
        mirltest::freshProgramFolder();
        cellar::use();
        db::exec(
            QStringLiteral("CREATE TEMP TRIGGER refuse BEFORE INSERT ON Solde WHEN NEW.Empl LIKE 'refuse%' "
                           "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        const auto count = [](const char *sql) { return db::scalar(QString::fromLatin1(sql)).toInt(); };
        const int entries = count("SELECT count(*) FROM Entree");
        const int lines = count("SELECT count(*) FROM Solde");
        backup::ImportSetup s = setupFor({{1, 1}, {2, 2}, {5, 3}, {6, 4}, {7, 5}, {14, 6}, {9, 7}});
        s.owner = cellar::kMartin;
        QList<backup::ImportDraft> drafts;
        constexpr int kLines = 600;
        for (int i = 0; i < kLines; ++i) {
            backup::ImportDraft d = pass(
                s, {QStringLiteral("France"), QStringLiteral("Alsace"), QStringLiteral("Sylvaner %1").arg(i),
                    QStringLiteral("Blanc"), QStringLiteral("Bouteille"), QStringLiteral("2"),
                    i == refusedAt ? QStringLiteral("refuse") : QStringLiteral("A%1").arg(i)});
            d.number = i + 2;
            drafts.append(d);
        }
        qint32 shown = -1;
        const auto refused = backup::WriteImportLines(
            drafts, s, [](const QString &key) { return key; }, [&](qint32 done) { shown = done; }, nullptr);
        QVERIFY(refused.has_value());
        QCOMPARE(refused->size(), 1);
        QCOMPARE(refused->first().number, refusedAt + 2);
        QCOMPARE(shown, kLines - 1);
        QCOMPARE(count("SELECT count(*) FROM Entree") - entries, kLines - 1);
        QCOMPARE(count("SELECT count(*) FROM Solde") - lines, kLines - 1);
        QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM Cru WHERE rtrim(CruLib) = ?"),
                            {QStringLiteral("Sylvaner %1").arg(refusedAt)})
                     .toInt(),
                 0);
        QCOMPARE(count("SELECT count(*) FROM Cru WHERE Cru_Id NOT IN (SELECT Cru_Id FROM Solde)"), 0);
    }

    void damagedFiles()
    {
        mirltest::freshProgramFolder();
        cellar::use();
        const QList<QByteArray> seeds = {
            "Pays;Region;Vin;Couleur;Contenant;Stock\r\nFrance;Bordeaux;Palmer;Rouge;Bouteille;2\r\n",
            "\"Pays\",\"Vin\",\"Stock\"\r\n\"Italie\",\"Solaia, \"\"le\"\"\",\"3,5\"\r\n\r\n",
            QByteArrayLiteral("A;B\n\"open quote;x\ny;z\n\xff\xfe;\x00\x01\n")};
        QRandomGenerator random(36);
        backup::ImportSetup s = setupFor({{1, 1}, {2, 2}, {5, 3}, {6, 4}, {7, 5}, {14, 6}});
        s.owner = cellar::kMartin;
        const auto solde = [] { return db::scalar(QStringLiteral("SELECT count(*) FROM Solde")).toInt(); };
        for (const QByteArray &seed : seeds) {
            for (int round = 0; round < 60; ++round) {
                QByteArray bytes = seed;
                const int at = int(random.bounded(bytes.size()));
                switch (round % 4) {
                case 0:
                    bytes.truncate(at);
                    break;
                case 1:
                    bytes.insert(at, bytes.mid(at, int(random.bounded(8))));
                    break;
                case 2:
                    bytes[at] = char(random.bounded(256));
                    break;
                default:
                    bytes.insert(at, "\"\r;,\n"[random.bounded(5)]);
                    break;
                }
                const backup::CsvContent c = backup::ReadCsv(bytes);
                QList<backup::ImportDraft> drafts;
                for (const backup::CsvLine &l : c.lines) {
                    backup::ImportDraft d = pass(s, l.fields, QStringLiteral("typed"));
                    if (!d.quantityOutOfRange) drafts.append(d);
                }
                const int before = solde();
                const auto refused = backup::WriteImportLines(
                    drafts, s, [](const QString &key) { return key; }, nullptr, nullptr);
                QVERIFY(refused.has_value());
                // Each line written adds or updates one stock line; a refused one leaves none,
                // not even the wine it added.
                QVERIFY(solde() - before <= drafts.size() - refused->size());
                QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM Cru WHERE Cru_Id NOT IN "
                                                   "(SELECT Cru_Id FROM Solde)"))
                             .toInt(),
                         0);
            }
        }
    }
};

MIRL_TEST_CLASS(TestCsvImport)
#include "csv_import_test.moc"
