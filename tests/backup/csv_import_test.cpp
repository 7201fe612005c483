// The CSV import's reading, field pass and run: how a file is cut into lines and fields
// (a long field cut, its line kept whole in the report), how each column fills the values
// of its targets, how a run asks before it writes and writes all or nothing, and damaged
// files that never crash the reading nor leave a line half written.

#include "support/locale_run.h"
#include "support/program_folder.h"
#include "support/test_cellar.h"
#include "support/test_main.h"

#include "data/backup/csv_import.h"
#include "data/core/error.h"
#include "data/core/globals.h"
#include "data/db/connection.h"
#include "data/db/transaction.h"

#include <QDate>
#include <QFile>
#include <QMap>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QTest>

#include <sqlite3.h>

#include <csignal>

#include <sys/wait.h>
#include <unistd.h>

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

// The file written into the program folder, then imported; the report goes beside it.
QString keyText(const QString &key)
{
    return key;
}

// The texts by key, but the note of a value not read whole, which shows its five values.
QString keyOrNote(const QString &key)
{
    return key == QLatin1String("Import2154mes") ? QStringLiteral("line %1 column %2 (%3): %4 as %5") : key;
}

std::optional<backup::ImportOutcome> runImport(const QByteArray &bytes, const backup::ImportSetup &setup,
                                               const backup::ImportHooks &hooks = {},
                                               const backup::ImportText &text = keyText)
{
    const QString path = core::AppDir + QStringLiteral("cave.csv");
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly)) return std::nullopt;
    out.write(bytes);
    out.close();
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return backup::RunCsvImport(file, setup, text, core::AppDir + QStringLiteral("Import.txt"), hooks);
}

QByteArray report()
{
    return mirltest::readFile(core::AppDir + QStringLiteral("Import.txt"));
}

int count(const QString &sql, const QVariantList &params = {})
{
    return db::scalar(sql, params).toInt();
}

// "Follow 1" to "Follow <last>", each followed by `after`, with `tenth` in place of "Follow 10".
QStringList followNames(const QStringList &tenth, int last, const QString &after = {})
{
    QStringList names;
    for (int i = 1; i < 10; ++i)
        names.append(QStringLiteral("Follow %1").arg(i) + after);
    names += tenth;
    for (int i = 11; i <= last; ++i)
        names.append(QStringLiteral("Follow %1").arg(i) + after);
    return names;
}

// Country, region, wine, colour, bottle size, stock and place, in that order.
const char kHeader[] = "Pays;Region;Vin;Couleur;Contenant;Stock;Place\r\n";

backup::ImportSetup wineSetup()
{
    backup::ImportSetup s = setupFor({{1, 1}, {2, 2}, {5, 3}, {6, 4}, {7, 5}, {14, 6}, {9, 7}});
    s.owner = cellar::kMartin;
    return s;
}

QByteArray wineLine(int i, const QByteArray &place = "A")
{
    return "France;Alsace;Sylvaner " + QByteArray::number(i) + ";Blanc;Bouteille;2;" + place + "\r\n";
}

// Every row of the tables an import writes, one text each ("Table: value|value..."), the
// row stamps written since `since` as "now" and today's dates as "today".
QStringList writtenTables()
{
    static const char *const tables[] = {"Art",    "Titre",      "Fournisseur", "TypFou",  "Categ", "Cont",
                                         "Mill",   "Classement", "Pays",        "Terroir", "App",   "Cru",
                                         "ClaVin", "Entree",     "Sortie",      "Solde",   "Cmnt"};
    const QDate today = QDate::currentDate();
    const QStringList days = {QString::number(QDate(1899, 12, 30).daysTo(today)),
                              today.toString(QStringLiteral("yyyyMMdd")),
                              today.toString(QStringLiteral("yyyyMM"))};
    QStringList out;
    for (const char *table : tables) {
        const db::QueryRows rows =
            db::select(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(QLatin1String(table)));
        for (const QVector<QVariant> &row : rows.rows) {
            QStringList values;
            for (int c = 0; c < row.size(); ++c) {
                QString v = row.at(c).isNull() ? QStringLiteral("NULL") : row.at(c).toString();
                if (rows.columns.at(c).endsWith(QLatin1String("Maj")) &&
                    v != QLatin1String("2000010100:00:00"))
                    v = QStringLiteral("now");
                else if (days.contains(v) && rows.columns.at(c).startsWith(QLatin1String("Dat")))
                    v = QStringLiteral("today");
                values.append(v);
            }
            // Runs of blanks by their length: "[32]".
            QString text = values.join(u'|');
            static const QRegularExpression blanks(QStringLiteral(" {2,}"));
            for (QRegularExpressionMatch m = blanks.match(text); m.hasMatch(); m = blanks.match(text))
                text.replace(m.capturedStart(), m.capturedLength(),
                             QStringLiteral("[%1]").arg(m.capturedLength()));
            out.append(QLatin1String(table) + QStringLiteral(": ") + text);
        }
    }
    return out;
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
        QTest::newRow("UTF-8, one line Windows-1252")
            << QByteArray("\xef\xbb\xbf"
                          "A;Pr\xc3\xa9\nC\xc3\xb4te;Ros\xc3\xa9 \xf0\x9f\x8d\xb7\nC\xf4te;"
                          "Ros\xe9\n\"Ch\xc3\xa2teau\r\nCh\xe2teau\";x\n")
            << QStringList{"A", "Pré"} << QStringList{"Côte|Rosé 🍷", "Côte|Rosé", "Château\r\nChâteau|x"};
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

    // An empty field is an empty text, never a null one, in the header as in the lines.
    void emptyFieldsAreTexts()
    {
        const backup::CsvContent c = backup::ReadCsv(";B\r\n;y\r\n");
        QCOMPARE(c.lines.size(), 1);
        for (const QStringList &fields : {c.header, c.lines.first().fields}) {
            QCOMPARE(fields.size(), 2);
            QVERIFY(!fields.first().isNull());
            QVERIFY(fields.first().isEmpty());
        }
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

    // A field longer than a field keeps is cut to its first characters as it is read, and
    // the fields and lines after it are read as they stand.
    void longFields_data()
    {
        const QByteArray blanks(100000, ' ');
        const QByteArray xs(1000000, 'x');
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QString>("read");
        QTest::newRow("unquoted") << xs << QString(backup::kFieldChars, u'x');
        QTest::newRow("quoted, with separators, line ends and quotes")
            << "\"" + QByteArray("a;b\r\n\"\"").repeated(40000) + "\""
            << QStringLiteral("a;b\r\n\"").repeated(1000).left(backup::kFieldChars);
        QTest::newRow("quoted, blanks after its closing quote")
            << "\"abc\"" + blanks << QStringLiteral("abc");
        QTest::newRow("quoted, a quote and blanks past the first bytes")
            << "\"" + xs + "\"" + blanks << QString(backup::kFieldChars, u'x');
        QTest::newRow("unquoted, blanks then more")
            << "abc" + blanks + "def" << (QStringLiteral("abc") + QString(blanks)).left(backup::kFieldChars);
        QTest::newRow("quoted, blanks then more")
            << "\"abc\"" + blanks + "def\""
            << (QStringLiteral("abc\"") + QString(blanks)).left(backup::kFieldChars);
        QTest::newRow("Windows-1252")
            << QByteArray(300000, '\xe9') << QString(backup::kFieldChars, QChar(0xe9));
        QTest::newRow("UTF-8") << QByteArray("\xc3\xa9").repeated(300000)
                               << QString(backup::kFieldChars, QChar(0xe9));
    }

    void longFields()
    {
        QFETCH(QByteArray, field);
        QFETCH(QString, read);
        const backup::CsvContent c = backup::ReadCsv("A;B;C\r\n1;" + field + ";3\r\nx;y;z\r\n4;" + field);
        QCOMPARE(c.lines.size(), 3);
        QCOMPARE(c.lines[0].fields.size(), 3);
        QCOMPARE(c.lines[0].fields[0], QStringLiteral("1"));
        QCOMPARE(c.lines[0].fields[1].size(), read.size());
        QCOMPARE(c.lines[0].fields[1], read);
        QCOMPARE(c.lines[0].fields[2], QStringLiteral("3"));
        QCOMPARE(c.lines[1].fields.join(u'|'), QStringLiteral("x|y|z"));
        QCOMPARE(c.lines[2].fields.value(1), read);
        // The line numbers count the line ends inside the fields.
        QCOMPARE(c.lines[1].number, 3 + int(field.count("\r\n")));
        // A line's text shows its start; its bytes in the file are all of it.
        QVERIFY(c.lines[0].raw.size() <= 4 * backup::kFieldChars);
        QCOMPARE(c.lines[0].end - c.lines[0].start, qint64(field.size() + 4));
    }

    // A run refuses the long line whose fields are too few, and its report holds it whole,
    // as read, in UTF-8 under a heading that names the encoding read.
    void reportHoldsLongLinesWhole_data()
    {
        QTest::addColumn<QByteArray>("accent");
        QTest::addColumn<QString>("encoding");
        QTest::newRow("UTF-8") << QByteArray("\xc3\xa9") << "UTF-8";
        QTest::newRow("Windows-1252") << QByteArray("\xe9") << "Windows-1252";
    }

    void reportHoldsLongLinesWhole()
    {
        QFETCH(QByteArray, accent);
        QFETCH(QString, encoding);
        mirltest::freshProgramFolder();
        cellar::use();
        const QByteArray longLine = "France;Alsace;" + ("Ros" + accent).repeated(100000);
        const auto outcome = runImport(kHeader + wineLine(1) + longLine + "\r\n" + wineLine(2), wineSetup());
        QVERIFY(outcome.has_value());
        QCOMPARE(outcome->read, 3);
        QCOMPARE(outcome->notImported, 1);
        QCOMPARE(QString::fromUtf8(report()),
                 QStringLiteral("Import2016tit (Import2148lab %1)\r\nFrance;Alsace;").arg(encoding) +
                     QStringLiteral("Rosé").repeated(100000) + QStringLiteral("\r\n"));
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM Cru WHERE CruLib LIKE 'Sylvaner%'")), 2);
    }

    // A field cut as it was read: a comment or a number would be taken short, so its line is
    // refused, told, and goes to the report as it stands; a label takes its first characters
    // of it as of any field, unless the part kept holds little more than blanks.
    void cutFieldsRefuseTheirLineWhereATargetWouldTakeLess_data()
    {
        const QByteArray blanks(5000, ' ');
        QTest::addColumn<QByteArray>("wine");
        QTest::addColumn<QByteArray>("stock");
        QTest::addColumn<QByteArray>("comment");
        QTest::addColumn<QString>("refusedFor");
        QTest::newRow("a comment of 5003 characters")
            << QByteArray("Petrus") << QByteArray("2") << QByteArray(5003, 'c') << "target 18";
        QTest::newRow("a comment of as many characters as are read")
            << QByteArray("Petrus") << QByteArray("2") << QByteArray(backup::kFieldChars, 'c') << "";
        QTest::newRow("a wine name of 5003 characters")
            << "Petrus" + QByteArray(4997, 'x') << QByteArray("2") << QByteArray("ok") << "";
        // Quoted, as blanks before an unquoted field are not part of it.
        QTest::newRow("a wine name after 5000 blanks")
            << "\"" + blanks + "Petrus\"" << QByteArray("2") << QByteArray("ok") << "target 5";
        QTest::newRow("a stock quantity with 5000 blanks inside")
            << QByteArray("Petrus") << "2" + blanks + "5" << QByteArray("ok") << "target 14";
    }
    void cutFieldsRefuseTheirLineWhereATargetWouldTakeLess()
    {
        QFETCH(QByteArray, wine);
        QFETCH(QByteArray, stock);
        QFETCH(QByteArray, comment);
        QFETCH(QString, refusedFor);
        mirltest::freshProgramFolder();
        cellar::use();
        backup::ImportSetup setup = wineSetup();
        setup.TargetColumn[18] = 8;
        const QByteArray line = "France;Alsace;" + wine + ";Blanc;Bouteille;" + stock + ";A;" + comment;
        QStringList told;
        backup::ImportHooks hooks;
        hooks.fieldCut = [&](const backup::CsvLine &l, const QString &caption) {
            told.append(QStringLiteral("%1 %2").arg(l.number).arg(caption));
        };
        const auto outcome =
            runImport("Pays;Region;Vin;Couleur;Contenant;Stock;Place;Comment\r\n" + wineLine(1).chopped(2) +
                          ";\r\n" + line + "\r\n" + wineLine(3).chopped(2) + ";\r\n",
                      setup, hooks);
        QVERIFY(outcome.has_value());
        const bool refused = !refusedFor.isEmpty();
        QCOMPARE(told, refused ? QStringList{QStringLiteral("3 ") + refusedFor} : QStringList{});
        QCOMPARE(outcome->notImported, refused ? 1 : 0);
        QCOMPARE(report(),
                 "Import2016tit (Import2148lab UTF-8)\r\n" + (refused ? line + "\r\n" : QByteArray()));
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM Cru WHERE CruLib LIKE 'Sylvaner%'")), 2);
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM Cru WHERE CruLib LIKE 'Petrus%'")),
                 refused ? 0 : 1);
        if (!refused)
            QCOMPARE(db::scalar(QStringLiteral("SELECT ComLib FROM Cmnt m JOIN Cru c ON c.Cru_Id = m.Cru_Id "
                                               "WHERE c.CruLib LIKE 'Petrus%'"))
                         .toString(),
                     QString::fromLatin1(comment));
    }

    // The questions are asked, and the lines not taken shown, before anything is written;
    // the answers are then written with their lines; the report lists the lines not taken
    // in file order, whichever step refused them.
    void runAsksFirstThenWrites()
    {
        mirltest::freshProgramFolder();
        cellar::use();
        db::exec(
            QStringLiteral("CREATE TEMP TRIGGER refuse BEFORE INSERT ON Solde WHEN NEW.Empl LIKE 'refuse%' "
                           "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        QByteArray file = kHeader;
        QStringList expected;
        for (int i = 0; i < 700; ++i) {
            QByteArray line = wineLine(i);
            if (i % 100 == 7) line = "France;Alsace\r\n";
            if (i == 300 || i == 650) line = wineLine(i, "refuse");
            if (i == 420) line = ";Alsace;Sylvaner 420;Blanc;Bouteille;2;A\r\n";
            if (line != wineLine(i) && i != 420) expected.append(QString::fromUtf8(line.chopped(2)));
            file += line;
        }
        int shownBeforeWriting = 0;
        bool writing = false, askedInTransaction = false;
        backup::ImportHooks hooks;
        hooks.ask = [&](const backup::CsvLine &line, const QString &caption) -> std::optional<QString> {
            askedInTransaction = askedInTransaction || db::inTransaction();
            if (line.number != 422 || caption != QLatin1String("target 1")) return std::nullopt;
            return QStringLiteral("Typed");
        };
        QList<qint32> toldExpecting;
        hooks.wrongFieldCount = [&](const backup::CsvLine &line, qint32 fields) {
            toldExpecting << line.number << fields;
            shownBeforeWriting += writing || db::inTransaction() ? 0 : 1;
            return true;
        };
        hooks.writing = [&] { writing = true; };
        const auto outcome = runImport(file, wineSetup(), hooks);
        QVERIFY(outcome.has_value());
        QVERIFY(!askedInTransaction);
        // The first of the seven lines with too few fields alone is told.
        QCOMPARE(toldExpecting, (QList<qint32>{9, 7}));
        QCOMPARE(shownBeforeWriting, 1);
        QCOMPARE(outcome->read, 700);
        QCOMPARE(outcome->refused.size(), 2);
        QCOMPARE(outcome->refused[0].number, 302);
        QCOMPARE(outcome->notImported, 9);
        QCOMPARE(QString::fromUtf8(report()).split(QStringLiteral("\r\n")).mid(1, 9), expected);
        QCOMPARE(
            count(QStringLiteral("SELECT count(*) FROM Cru c JOIN Pays p ON p.Pay_Id = c.Pay_Id "
                                 "WHERE rtrim(c.CruLib) = 'Sylvaner 420' AND rtrim(p.PayLib) = 'Typed'")),
            1);
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM Cru WHERE CruLib LIKE 'Sylvaner%'")), 691);
    }

    // A file changed between the two readings, a run given up while it writes, and a run
    // killed while it writes: nothing written, no report.
    void runIsWholeOrNothing_data()
    {
        QTest::addColumn<QString>("end");
        QTest::newRow("file changed") << "changed";
        QTest::newRow("cancelled") << "cancelled";
        QTest::newRow("killed") << "killed";
    }

    void runIsWholeOrNothing()
    {
        QFETCH(QString, end);
        mirltest::freshProgramFolder();
        cellar::use();
        QByteArray file = kHeader;
        for (int i = 0; i < 3000; ++i)
            file += wineLine(i);
        const auto counts = [] {
            return QList<int>{count(QStringLiteral("SELECT count(*) FROM Cru")),
                              count(QStringLiteral("SELECT count(*) FROM Solde")),
                              count(QStringLiteral("SELECT count(*) FROM Entree"))};
        };
        const QList<int> before = counts();
        const QString check = db::scalar(QStringLiteral("PRAGMA integrity_check")).toString();
        backup::ImportHooks hooks;
        hooks.writing = [&] {
            if (end != QLatin1String("changed")) return;
            QFile f(core::AppDir + QStringLiteral("cave.csv"));
            f.open(QIODevice::ReadWrite);
            f.seek(f.size() - 3);
            f.write("B");
        };
        hooks.progress = [&](qint32, qint32 done) {
            if (done == 1000 && end == QLatin1String("killed")) std::raise(SIGKILL);
        };
        hooks.cancelled = [&] {
            return end == QLatin1String("cancelled") &&
                   count(QStringLiteral("SELECT count(*) FROM Solde")) > before.at(1) + 1000;
        };
        if (end == QLatin1String("killed")) {
            const pid_t child = fork();
            if (child == 0) {
                // The child ends here whatever happens: it never goes back to the tests.
                try {
                    runImport(file, wineSetup(), hooks);
                } catch (...) {
                }
                _exit(0);
            }
            int status = 0;
            QCOMPARE(waitpid(child, &status, 0), child);
            QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        } else if (end == QLatin1String("changed")) {
            try {
                runImport(file, wineSetup(), hooks);
                QFAIL("the change was not seen");
            } catch (const core::Error &e) {
                QCOMPARE(e.description(), QStringLiteral("Import2150mes"));
            }
        } else {
            QVERIFY(!runImport(file, wineSetup(), hooks).has_value());
        }
        QCOMPARE(counts(), before);
        QCOMPARE(db::scalar(QStringLiteral("PRAGMA integrity_check")).toString(), check);
        QVERIFY(!QFile::exists(core::AppDir + QStringLiteral("Import.txt")));
    }

    // What a run sets on the engine while it writes is as before once it ends, whether it
    // wrote, was given up or found the file changed.
    void engineSettingsAreGivenBack_data()
    {
        QTest::addColumn<QString>("end");
        QTest::newRow("written") << "written";
        QTest::newRow("cancelled") << "cancelled";
        QTest::newRow("file changed") << "changed";
    }

    void engineSettingsAreGivenBack()
    {
        QFETCH(QString, end);
        mirltest::freshProgramFolder();
        cellar::use();
        const auto settings = [] {
            return QStringList{db::scalar(QStringLiteral("PRAGMA data.cache_size")).toString(),
                               db::scalar(QStringLiteral("PRAGMA temp_store")).toString()};
        };
        const QStringList before = settings();
        backup::ImportHooks hooks;
        // A file cut short between the readings.
        hooks.writing = [&] {
            if (end == QLatin1String("changed")) QFile::resize(core::AppDir + QStringLiteral("cave.csv"), 60);
        };
        hooks.cancelled = [&] { return end == QLatin1String("cancelled") && db::inTransaction(); };
        try {
            const auto outcome = runImport(kHeader + wineLine(1) + wineLine(2), wineSetup(), hooks);
            QCOMPARE(outcome.has_value(), end == QLatin1String("written"));
        } catch (const core::Error &e) {
            QCOMPARE(e.description(), QStringLiteral("Import2150mes"));
            QCOMPARE(end, QStringLiteral("changed"));
        }
        QCOMPARE(settings(), before);
    }

    // Control characters are no text: dropped from every value, a NUL first among them, but a
    // tab or line end is a blank in a label and stays in a comment.
    void controlCharacters_data()
    {
        QTest::addColumn<QString>("country");
        QTest::addColumn<QString>("wine");
        QTest::addColumn<QString>("comment");
        QTest::addColumn<QString>("storedCountry");
        QTest::addColumn<QString>("storedWine");
        QTest::addColumn<QString>("storedComment");
        QTest::addColumn<bool>("asked");
        QTest::newRow("NUL inside") << "France" << QStringLiteral("Nul%1wine").arg(QChar(0)) << "ok"
                                    << "France"
                                    << "Nulwine"
                                    << "ok" << false;
        QTest::newRow("other controls")
            << QStringLiteral("Fr\x01"
                              "an\x7f"
                              "ce\x1f")
            << QStringLiteral("Petrus\x1b") << QStringLiteral("a\x02z") << "France"
            << "Petrus"
            << "az" << false;
        QTest::newRow("tabs and line ends") << "Fran\tce"
                                            << "Pichon\r\nBaron"
                                            << "Line 1\r\nLine 2\tend"
                                            << "Fran ce"
                                            << "Pichon Baron"
                                            << "Line 1\r\nLine 2\tend" << false;
        QTest::newRow("NUL first") << QStringLiteral("%1France").arg(QChar(0))
                                   << QStringLiteral("%1Lead Nul").arg(QChar(0))
                                   << QStringLiteral("%1ok").arg(QChar(0)) << "France"
                                   << "Lead nul"
                                   << "ok" << false;
        QTest::newRow("only a NUL") << QStringLiteral("%1").arg(QChar(0)) << "Petrus"
                                    << ""
                                    << "Typed"
                                    << "Petrus"
                                    << "" << true;
    }

    void controlCharacters()
    {
        QFETCH(QString, country);
        QFETCH(QString, wine);
        QFETCH(QString, comment);
        QFETCH(QString, storedCountry);
        QFETCH(QString, storedWine);
        QFETCH(QString, storedComment);
        QFETCH(bool, asked);
        QStringList questions;
        const backup::ImportDraft d = pass(setupFor({{1, 1}, {5, 2}, {18, 3}}), {country, wine, comment},
                                           QStringLiteral("Typed"), &questions);
        QCOMPARE(d.pays.PayLib.trimmed(), storedCountry);
        QCOMPARE(d.cru.CruLib.trimmed(), storedWine);
        QCOMPARE(d.comment, storedComment);
        QCOMPARE(!questions.isEmpty(), asked);
    }

    // A NUL byte of the file reaches the wine's name only as the field pass leaves it.
    void nulBytesOfAFile_data()
    {
        QTest::addColumn<QByteArray>("wine");
        QTest::addColumn<QString>("stored");
        QTest::newRow("inside") << QByteArray("Nul\0wine", 8) << "Nulwine";
        QTest::newRow("first") << QByteArray("\0Lead Nul", 9) << "Lead nul";
    }
    void nulBytesOfAFile()
    {
        QFETCH(QByteArray, wine);
        QFETCH(QString, stored);
        mirltest::freshProgramFolder();
        cellar::use();
        int asked = 0;
        backup::ImportHooks hooks;
        hooks.ask = [&](const backup::CsvLine &, const QString &) -> std::optional<QString> {
            ++asked;
            return std::nullopt;
        };
        const auto outcome = runImport(
            QByteArray(kHeader) + "France;Alsace;" + wine + ";Blanc;Bouteille;2;A\r\n", wineSetup(), hooks);
        QVERIFY(outcome.has_value());
        QCOMPARE(asked, 0);
        QCOMPARE(outcome->notImported, 0);
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM Cru WHERE rtrim(CruLib) = ?"), {stored}), 1);
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM Cru WHERE instr(CruLib, char(0)) > 0")), 0);
    }

    // A value typed for a blank mandatory field is written as every text is, without its
    // control characters and cut whole-character, and is looked up so: a region the cellar holds is found
    // again.
    void typedValuesAreStoredWithoutControlCharacters_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("added");
        QTest::newRow("a new region") << QStringLiteral("Vosges\x01 du nord") << "Vosges du nord" << 1;
        QTest::newRow("a region of the cellar") << QStringLiteral("Bord\x1f"
                                                                  "eaux")
                                                << "Bordeaux" << 0;
        // Cut at 32 UTF-16 units, a character of two is kept whole or left out.
        QTest::newRow("a character outside the basic plane at the cut")
            << QString(31, u'x') + QStringLiteral("\U0001F377 du nord") << QString(31, u'x') << 1;
    }
    void typedValuesAreStoredWithoutControlCharacters()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(int, added);
        mirltest::freshProgramFolder();
        cellar::use();
        const int regions = count(QStringLiteral("SELECT count(*) FROM Terroir"));
        backup::ImportHooks hooks;
        hooks.ask = [&](const backup::CsvLine &, const QString &) -> std::optional<QString> { return typed; };
        const auto outcome =
            runImport(QByteArray(kHeader) + "France;;Sylvaner;Blanc;Bouteille;2;A\r\n", wineSetup(), hooks);
        QVERIFY(outcome.has_value());
        QCOMPARE(outcome->notImported, 0);
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM Terroir")), regions + added);
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM Terroir WHERE rtrim(TerLib) = ?"), {stored}), 1);
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM Terroir WHERE TerLib GLOB ? OR TerLab GLOB ?"),
                       {QStringLiteral("*[\x01-\x1f]*"), QStringLiteral("*[\x01-\x1f]*")}),
                 0);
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
        // No-break spaces, the wide one and the narrow one, are blanks between the words.
        QTest::newRow("no-break spaces") << QStringLiteral("Ch\u00e2teau\u00a0la\u202fTour") << "Château"
                                         << "la"
                                         << "Tour";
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

    // An amount or quantity whose text is not read whole is stored as far as it was read and
    // named in the report by its line and column; the line is imported. No-break spaces are
    // blanks, a currency sign after the number is no more than one. The same under a
    // decimal-comma locale.
    void amountTexts_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("target");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("stored");
        QTest::addColumn<bool>("reported");
        struct Row
        {
            const char *name;
            int target;
            QString text;
            double stored;
            bool reported;
        };
        const QList<Row> rows = {
            {"no-break space", 11, QStringLiteral("1\u00A0234,56"), 1234.56, false},
            {"narrow no-break space", 11, QStringLiteral("1\u202F234,56"), 1234.56, false},
            {"points and comma", 11, QStringLiteral("1.234,56"), 1.234, true},
            {"commas and point", 11, QStringLiteral("1,234.56"), 1.234, true},
            {"sign before", 11, QStringLiteral("€ 12,50"), 0, true},
            {"sign after", 11, QStringLiteral("12,50 €"), 12.5, false},
            {"two signs after", 11, QStringLiteral("12,50 €€"), 12.5, true},
            {"a sign outside the basic plane after", 11, QStringLiteral("12,50 🍷"), 12.5, true},
            {"no number", 11, QStringLiteral("abc"), 0, true},
            {"empty", 11, QString(), 0, false},
            {"decimal comma", 11, QStringLiteral("1234,56"), 1234.56, false},
            {"decimal point", 11, QStringLiteral("1234.56"), 1234.56, false},
            {"quantity with a word", 14, QStringLiteral("3 bt"), 3, true},
            {"quantity with a no-break space", 14, QStringLiteral("1\u00A0200"), 1200, false},
        };
        for (const char *locale : {"C", "fr_FR.UTF-8"})
            for (const Row &r : rows)
                QTest::addRow("%s, %s", r.name, locale)
                    << QString::fromLatin1(locale) << r.target << r.text << r.stored << r.reported;
    }

    void amountTexts()
    {
        QFETCH(QString, locale);
        if (mirltest::ranUnderLocale(locale)) return;
        QFETCH(int, target);
        QFETCH(QString, text);
        QFETCH(double, stored);
        QFETCH(bool, reported);
        mirltest::freshProgramFolder();
        cellar::use();
        backup::ImportSetup setup = wineSetup();
        // The stock quantity in column 6, the entry amount in column 8.
        setup.TargetColumn[11] = 8;
        QString stock = QStringLiteral("2"), amount = QStringLiteral("5");
        (target == 11 ? amount : stock) = text;
        const QByteArray file = "Pays;Region;Vin;Couleur;Contenant;Stock;Place;Prix\r\n"
                                "France;Alsace;Sylvaner;Blanc;Bouteille;" +
                                stock.toUtf8() + ";A;" + amount.toUtf8() + "\r\n";
        const auto outcome = runImport(file, setup, {}, keyOrNote);
        QVERIFY(outcome.has_value());
        QCOMPARE(outcome->notImported, 0);
        QCOMPARE(outcome->notReadWhole, reported ? 1 : 0);
        const QString sylvaner = QStringLiteral("SELECT %1 FROM Solde s JOIN Cru c ON c.Cru_Id = s.Cru_Id "
                                                "WHERE c.CruLib LIKE 'Sylvaner%'");
        if (target == 11) {
            QCOMPARE(db::scalar(sylvaner.arg(QStringLiteral("s.MntOri"))).toDouble(), stored);
            QCOMPARE(count(sylvaner.arg(QStringLiteral("s.QtéCnt"))), 2);
        } else {
            QCOMPARE(db::scalar(sylvaner.arg(QStringLiteral("s.MntOri"))).toDouble(), 5.0);
            QCOMPARE(count(sylvaner.arg(QStringLiteral("s.QtéCnt"))), int(stored));
        }
        QString expected = QStringLiteral("Import2016tit (Import2148lab UTF-8)\r\n");
        // The value stored as the user's settings write it.
        if (reported)
            expected +=
                QStringLiteral("line 2 column %1 (target %2): %3 as %4\r\n")
                    .arg(target == 11 ? 8 : 6)
                    .arg(target)
                    .arg(text, QString::number(stored).replace(u'.', locale.startsWith(u"fr") ? u',' : u'.'));
        QCOMPARE(QString::fromUtf8(report()), expected);
    }

    // A line the database refuses is not imported: the report gives the line, and no note of a
    // value imported for it, nor does the count of values not read whole take it.
    void aLineRefusedByTheDatabaseHasNoNoteOfAValueImported()
    {
        mirltest::freshProgramFolder();
        cellar::use();
        db::exec(
            QStringLiteral("CREATE TEMP TRIGGER refuse BEFORE INSERT ON Solde WHEN NEW.Empl LIKE 'refuse%' "
                           "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        const auto outcome =
            runImport(QByteArray(kHeader) + "France;Alsace;Sylvaner 1;Blanc;Bouteille;3 bt;refuse\r\n"
                                            "France;Alsace;Sylvaner 2;Blanc;Bouteille;2 bt;A\r\n",
                      wineSetup(), {}, keyOrNote);
        QVERIFY(outcome.has_value());
        QCOMPARE(outcome->notImported, 1);
        QCOMPARE(outcome->notReadWhole, 1);
        QCOMPARE(QString::fromUtf8(report()),
                 QStringLiteral("Import2016tit (Import2148lab UTF-8)\r\n"
                                "France;Alsace;Sylvaner 1;Blanc;Bouteille;3 bt;refuse\r\n"
                                "line 3 column 6 (target 14): 2 bt as 2\r\n"));
    }

    // A UTF-8 file with one line pasted from a Windows-1252 source: that line is read as
    // Windows-1252, every other as UTF-8, the titles split off the names, and the report
    // gives the line not imported in UTF-8.
    void oneWindows1252LineInAUtf8File()
    {
        mirltest::freshProgramFolder();
        cellar::use();
        const QByteArray file = QByteArray(kHeader) +
                                "France;Alsace;Ch\xc3\xa2teau Lumi\xc3\xa8re;Blanc;Bouteille;2;A\r\n"
                                "France;Alsace;Ch\xe2teau Ros\xe9;Blanc;Bouteille;3;B\r\n"
                                "France;C\xf4tes;Ch\xe2teau\r\n"
                                "France;Alsace;Ch\xc3\xa2teau Cl\xc3\xa9ment;Blanc;Bouteille;4;C\r\n";
        const auto outcome = runImport(file, wineSetup());
        QVERIFY(outcome.has_value());
        QCOMPARE(outcome->notImported, 1);
        const QString named = QStringLiteral("SELECT t.TitLib || '|' || c.CruLib FROM Cru c JOIN Titre t "
                                             "ON t.Tit_Id = c.Tit_Id WHERE c.CruLib = ?");
        for (const QString &name :
             {QStringLiteral("Lumière"), QStringLiteral("Rosé"), QStringLiteral("Clément")})
            QCOMPARE(db::scalar(named, {name})
                         .toString()
                         .replace(QRegularExpression(QStringLiteral(" +\\|")), "|"),
                     QStringLiteral("Château|") + name);
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM Cru WHERE CruLib LIKE '%ã%'")), 0);
        QCOMPARE(QString::fromUtf8(report()),
                 QStringLiteral("Import2016tit (Import2148lab UTF-8, Windows-1252)\r\n"
                                "France;Côtes;Château\r\n"));
        // A file all of whose lines beyond ASCII are Windows-1252 is named so.
        QVERIFY(runImport(QByteArray(kHeader) + "France;C\xf4tes;x\r\n", wineSetup()).has_value());
        QVERIFY(report().startsWith("Import2016tit (Import2148lab Windows-1252)\r\n"));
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

    // A text longer than its target's width is cut at whole characters: a character of two
    // UTF-16 units that does not fit goes whole, so that what is stored is valid UTF-8.
    void cutsKeepWholeCharacters_data()
    {
        QTest::addColumn<int>("target");
        QTest::addColumn<int>("width");
        QTest::newRow("country") << 1 << 32;
        QTest::newRow("region") << 2 << 32;
        QTest::newRow("colour") << 6 << 32;
        QTest::newRow("vintage") << 8 << 4;
        QTest::newRow("place") << 9 << 64;
        QTest::newRow("classification") << 10 << 32;
        QTest::newRow("title") << 16 << 32;
        QTest::newRow("article") << 17 << 16;
    }
    void cutsKeepWholeCharacters()
    {
        QFETCH(int, target);
        QFETCH(int, width);
        // One letter, then glasses: every even width falls between the two halves of one.
        QString text = QStringLiteral("a");
        while (text.size() < width + 4)
            text += QStringLiteral("\U0001F377");
        const backup::ImportDraft d = pass(setupFor({{target, 1}}), {text});
        const QHash<int, QString> stored = {{1, d.pays.PayLib.str()},   {2, d.terroir.TerLib.str()},
                                            {6, d.categ.str()},         {8, d.mill.MilLib.str()},
                                            {9, d.solde.Empl.str()},    {10, d.classement.ClaLib.str()},
                                            {16, d.titre.TitLib.str()}, {17, d.art.ArtLib.str()}};
        const QString kept = stored.value(target).trimmed();
        QCOMPARE(kept, text.left(width - 1));
        QCOMPARE(QString::fromUtf8(kept.toUtf8()), kept);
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
    // A small file through every path of the writer: references found, added (within their
    // parents, an apostrophe among them) and found again, a new colour, a stock line added and
    // updated, a comment added, replaced and replaced again, an exit, a negative stock, a
    // refused line. What the run writes, and only that, row by row.
    void writesItsRows()
    {
        mirltest::freshProgramFolder();
        cellar::use();
        for (const char *t : {"Categ", "Cont", "Mill", "Pays", "Terroir", "App", "Cru", "Titre", "Art",
                              "Classement", "Fournisseur", "TypFou", "ClaVin", "Entree", "Sortie", "Solde"}) {
            const QString stampColumn =
                db::select(QStringLiteral("SELECT * FROM %1 LIMIT 0").arg(QLatin1String(t)))
                    .columns.filter(QStringLiteral("Maj"))
                    .value(0);
            db::exec(
                QStringLiteral("UPDATE %1 SET %2 = '2000010100:00:00'").arg(QLatin1String(t), stampColumn));
        }
        db::exec(QStringLiteral("UPDATE Cmnt SET ComMaj = '2000010100:00:00'"));
        for (const char *verb : {"INSERT", "UPDATE"})
            db::exec(QStringLiteral(
                         "CREATE TEMP TRIGGER refuse%1 BEFORE %1 ON Solde WHEN NEW.Empl LIKE '%refuse%' "
                         "BEGIN SELECT RAISE(ABORT, 'refused'); END")
                         .arg(QLatin1String(verb)));
        const QStringList before = writtenTables();
        backup::ImportSetup s = setupFor({{1, 1},
                                          {2, 2},
                                          {3, 3},
                                          {4, 4},
                                          {5, 5},
                                          {6, 6},
                                          {7, 7},
                                          {8, 8},
                                          {9, 9},
                                          {10, 10},
                                          {11, 11},
                                          {13, 12},
                                          {14, 13},
                                          {18, 14}});
        s.owner = cellar::kMartin;
        const QByteArray file =
            "Pays;Region;Appellation;Fournisseur;Vin;Couleur;Contenant;Millesime;Place;Classement;Prix;"
            "Sortie;"
            "Stock;Commentaire\r\n"
            "France;Bordeaux;Pauillac;;Château Latour;Blanc;Bouteille;2018;B;;12,5;1;3;Replaced\r\n"
            "France;Bordeaux;Margaux;Vins et Co;Château Palmer;Rouge;Bouteille;2015;Haut;Grand cru "
            "classé;55;2;1;\r\n"
            "France;Champagne;Champagne;Nouveau;Le Clos d'Ambonnay;Blanc;Magnum;2012;C1;;80;0;6;First "
            "note\r\n"
            "France;Champagne;Champagne;Nouveau;Le Clos d'Ambonnay;Blanc;Magnum;2012;C2;;90;0;2;Second "
            "note\r\n"
            "France;Champagne;Champagne;Nouveau;le clos d'ambonnay;Blanc;Bouteille;2012;D;;40;0;1;\r\n"
            "Italie;Toscane;Chianti;;Le Solaia;Rouge;Magnum;2020;refuse;;;0;1;never\r\n"
            "Espagne;Rioja;;;Viña Tondonia;Tinto;Bouteille;;;;\"1,5\";0;-2;\"Tab\tand\r\nline\"\r\n";
        backup::ImportHooks hooks;
        // A blank supplier is left blank: the writer names it.
        hooks.ask = [](const backup::CsvLine &, const QString &) {
            return std::optional<QString>(QString());
        };
        const auto outcome = runImport(file, s, hooks);
        QVERIFY(outcome.has_value());
        QCOMPARE(outcome->read, 7);
        QStringList refused;
        for (const backup::RefusedLine &r : outcome->refused)
            refused.append(QString::number(r.number) + QStringLiteral(": ") + r.message);
        QCOMPARE(refused, (QStringList{QStringLiteral("7: refused\r\nImport2024mes 7")}));
        QCOMPARE(outcome->notImported, 1);
        QStringList written, gone;
        const QStringList after = writtenTables();
        for (const QString &row : after)
            if (!before.contains(row)) written.append(row);
        for (const QString &row : before)
            if (!after.contains(row)) gone.append(row);
        // Ids follow the test cellar's; "[32]" is a run of 32 blanks.
        const QStringList expectWritten = {
            "Titre: [32]|3|now",
            "Fournisseur: Import1282lab|[32]|[8]|[32]|[16]|[16]|[128]|2|3|now",
            "Fournisseur: Nouveau|[32]|[8]|[32]|[16]|[16]|[128]|2|4|now",
            "TypFou: Import0776lab|2|now",
            "Categ: "
            "Tinto|Tinto|Tinto|Tinto|[32]|[8]|[32]|[8]|[32]|[8]|[32]|[8]|[32]|[8]|[32]|[8]|[32]|[8]|4|now",
            "Mill: 2012|4|now",
            "Mill: .|5|now",
            "Classement: .|.|3|now",
            "Pays: Espagne|Espagne|3|now",
            "Terroir: Champagne|Champagn|1|3|now",
            "Terroir: Rioja|Rioja|3|4|now",
            "App: Champagne|Champagn|1|3|4|now",
            "App: [32]|[8]|3|4|5|now",
            "Cru: Clos d Ambonnay|Clos d A|[64]|4|1|3|4|3|2|1|now",
            "Cru: Viña Tondonia|Viña Ton|[64]|5|3|4|5|3|1|0|now",
            "ClaVin: 2|1|3|2|4|4|4|3|now",
            "ClaVin: 3|3|4|4|5|5|5|3|now",
            "Entree: 3|1|1|1|2|2|2|2|1|0|3|0|3|12.5|12.5|0|EUR|0|today|today|today|now",
            "Entree: 4|1|1|1|1|1|1|1|1|0|2|0|1|55|55|0|EUR|0|today|today|today|now",
            "Entree: 5|1|1|3|2|4|4|4|2|0|4|0|6|80|80|0|EUR|0|today|today|today|now",
            "Entree: 6|1|1|3|2|4|4|4|2|0|4|0|2|90|90|0|EUR|0|today|today|today|now",
            "Entree: 7|1|1|3|2|4|4|4|1|0|4|0|1|40|40|0|EUR|0|today|today|today|now",
            "Sortie: 3|1|1|1|2|2|2|2|1|0|0|1|12.5|12.5|0|EUR|12.5|1|today|today|today|now",
            "Sortie: 4|1|1|1|1|1|1|1|1|0|0|2|55|55|0|EUR|55|1|today|today|today|now",
            "Solde: 1|1|1|1|1|1|1|1|1|3|2035|6|55|55|60|0|0|Cave Haut|EUR|55|now",
            "Solde: 7|1|1|1|2|2|2|2|1|0|0|3|12.5|12.5|0|0|0|B|EUR|12.5|now",
            "Solde: 8|1|1|3|2|4|4|4|2|0|0|8|90|90|0|0|0|C1 C2|EUR|90|now",
            "Solde: 9|1|1|3|2|4|4|4|1|0|0|1|40|40|0|0|0|D|EUR|40|now",
            "Solde: 10|1|3|4|4|5|5|5|1|0|0|-2|1.5|1.5|0|0|0|[64]|EUR|1.5|now",
            "Cmnt: 1|1|1|2|2|2|2|Replaced|now",
            "Cmnt: 2|1|3|2|4|4|4|Second note|now",
            "Cmnt: 3|3|4|4|5|5|5|Tab\tand\r\nline|now"};
        QCOMPARE(written, expectWritten);
        const QStringList expectGone = {
            "Solde: 1|1|1|1|1|1|1|1|1|3|2035|5|50|50|60|203012|202503|Cave|EUR|2025.203|2000010100:00:00",
            "Cmnt: 1|1|1|2|2|2|2|Frais et minéral, à boire avant 2028.|2000010100:00:00"};
        QCOMPARE(gone, expectGone);
    }

    // A lookup that finds nothing runs its statement once: two lines of one new wine, the
    // second in another bottle size, look each value up once, the second line only its stock
    // line, which it does not find.
    void lookupsRunOnce()
    {
        mirltest::freshProgramFolder();
        cellar::use();
        QMap<QString, int> runs;
        const auto counted = [](unsigned, void *context, void *statement, void *) {
            const QString sql = QString::fromUtf8(sqlite3_sql(static_cast<sqlite3_stmt *>(statement)));
            // The statement's first column names what it looks up: "Sol_Id" ...
            if (sql.startsWith(QLatin1String("SELECT ")) && sql.contains(QLatin1String("LIMIT 1")))
                ++(*static_cast<QMap<QString, int> *>(context))[sql.section(u' ', 1, 1).chopped(1)];
            return 0;
        };
        sqlite3 *engine = db::sqliteHandle(db::MainConn());
        sqlite3_trace_v2(engine, SQLITE_TRACE_STMT, counted, &runs);
        const auto untrace = qScopeGuard([engine] { sqlite3_trace_v2(engine, 0, nullptr, nullptr); });
        const auto outcome = runImport(QByteArray(kHeader) + "Espagne;Rioja;Tondonia;Tinto;Bouteille;2;A\r\n"
                                                             "Espagne;Rioja;Tondonia;Tinto;Magnum;1;B\r\n",
                                       wineSetup());
        QVERIFY(outcome.has_value());
        QCOMPARE(outcome->refused.size(), 0);
        QStringList looked;
        for (const char *column : {"Art_Id", "Tit_Id", "Fou_Id", "Mil_Id", "Cla_Id", "Pay_Id", "Ter_Id",
                                   "App_Id", "Cru_Id", "Sol_Id"})
            looked.append(
                QStringLiteral("%1 %2").arg(QLatin1String(column)).arg(runs.value(QLatin1String(column))));
        QCOMPARE(looked, (QStringList{"Art_Id 1", "Tit_Id 1", "Fou_Id 1", "Mil_Id 1", "Cla_Id 1", "Pay_Id 1",
                                      "Ter_Id 1", "App_Id 1", "Cru_Id 1", "Sol_Id 1"}));
    }

    // A run of many lines beside the wines stored reads them once: a line still finds the wine
    // that its lookup finds, whatever the names stored beside it (a wine of the same name but
    // for case in another country of the appellation, blanks before or after a name), or adds
    // its own.
    void aWineIsFoundAsItsLookupFindsIt_data()
    {
        QTest::addColumn<QString>("stored"); // a wine stored beside the test cellar's, in Margaux
        QTest::addColumn<int>("country");    // the stored wine's
        QTest::addColumn<QString>("named");
        QTest::addColumn<QString>("found"); // "Palmer", "stored" or "added"
        QTest::newRow("as stored") << QString() << 1 << "Palmer"
                                   << "Palmer";
        QTest::newRow("in other letters") << QString() << 1 << "PALMER"
                                          << "Palmer";
        QTest::newRow("the first of two the same but for case") << "palmer" << 2 << "palmer"
                                                                << "Palmer";
        QTest::newRow("the first of two, named as it") << "palmer" << 2 << "Palmer"
                                                       << "Palmer";
        QTest::newRow("a blank before the stored name") << " Pinède" << 1 << "Pinède"
                                                        << "added";
        QTest::newRow("blanks after the stored name") << "Bellevue   " << 1 << "Bellevue"
                                                      << "stored";
        QTest::newRow("blanks after it, in other letters") << "Bellevue   " << 1 << "BELLEVUE"
                                                           << "stored";
        // The engine reads U+FFFF as U+FFFD; the comparison of labels does not.
        QTest::newRow("a character the engine reads otherwise")
            << QString::fromUtf16(u"Pal\uFFFFmer") << 1 << QString::fromUtf16(u"Pal\uFFFDmer") << "added";
    }
    void aWineIsFoundAsItsLookupFindsIt()
    {
        QFETCH(QString, stored);
        QFETCH(int, country);
        QFETCH(QString, named);
        QFETCH(QString, found);
        mirltest::freshProgramFolder();
        cellar::use();
        if (!stored.isNull())
            db::exec(
                QStringLiteral("INSERT INTO Cru (CruLib, CruLab, CruCom, Pay_Id, Ter_Id, App_Id, Tit_Id, "
                               "Art_Id, Eff_Chk, CruMaj) SELECT ?, CruLab, CruCom, ?, Ter_Id, App_Id, "
                               "Tit_Id, Art_Id, Eff_Chk, CruMaj FROM Cru WHERE CruLib = 'Palmer'"),
                {stored, country});
        const int storedId = count(QStringLiteral("SELECT max(Cru_Id) FROM Cru"));
        const int palmer = count(QStringLiteral("SELECT Cru_Id FROM Cru WHERE CruLib = 'Palmer'"));
        const int movements = count(QStringLiteral("SELECT max(MvE_Id) FROM Entree"));
        QByteArray file = "Pays;Region;Appellation;Vin;Couleur;Contenant;Stock\r\n"
                          "France;Bordeaux;Margaux;" +
                          named.toUtf8() + ";Rouge;Bouteille;1\r\n";
        for (int i = 0; i < 9; ++i)
            file += "France;Bordeaux;Margaux;Palmer;Rouge;Bouteille;1\r\n";
        backup::ImportSetup setup = setupFor({{1, 1}, {2, 2}, {3, 3}, {5, 4}, {6, 5}, {7, 6}, {14, 7}});
        setup.owner = cellar::kMartin;
        const auto outcome = runImport(file, setup);
        QVERIFY(outcome.has_value());
        QCOMPARE(outcome->refused.size(), 0);
        const int wine =
            count(QStringLiteral("SELECT Cru_Id FROM Entree WHERE MvE_Id > ? ORDER BY MvE_Id LIMIT 1"),
                  {movements});
        const QString got = wine == palmer                         ? QStringLiteral("Palmer")
                            : wine == storedId && !stored.isNull() ? QStringLiteral("stored")
                            : wine > storedId                      ? QStringLiteral("added")
                                                                   : QString::number(wine);
        QCOMPARE(got, found);
    }

    // A run that names the wines stored in the order they were added, in a cellar too large to
    // be held, finds each as its lookup finds it, and mostly without one, whatever is stored
    // beside them: the same name but for case in the appellation, stored before them; a wine
    // of another appellation; a name beyond ASCII; blanks around a name; a name that is no
    // text; and with a wine that the run adds among them. (The lines' names come as the
    // import writes a name: "Follow 10" however the file spells it.)
    void winesNamedInTheirOrderAreFoundAsTheirLookupsFindThem_data()
    {
        // Stored after "Follow 9" and before "Follow 11": "~" in another appellation, "@" in
        // another country, "%" as bytes, "^" before "Follow 1".
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QStringList>("named"); // after "Follow 9" and before "Follow 11"
        QTest::addColumn<bool>("followed");     // most lines find their wine without a lookup
        const QStringList tenth{QStringLiteral("Follow 10")};
        QTest::newRow("as stored") << tenth << tenth << true;
        QTest::newRow("stored in other letters") << QStringList{"FOLLOW 10"} << tenth << true;
        QTest::newRow("the same but for case stored before them")
            << QStringList{"^@FOLLOW 10", "Follow 10"} << tenth << false;
        QTest::newRow("another appellation's wine after it")
            << QStringList{"Follow 10", "~Other"} << tenth << true;
        QTest::newRow("the next name in another appellation")
            << QStringList{"Follow 10", "~Follow 11"} << tenth << true;
        QTest::newRow("a name beyond ASCII") << QStringList{"Pinède 10"} << QStringList{"Pinède 10"} << true;
        QTest::newRow("blanks after the stored name") << QStringList{"Follow 10   "} << tenth << true;
        QTest::newRow("a blank before the stored name") << QStringList{" Follow 10"} << tenth << false;
        QTest::newRow("a name stored as bytes") << QStringList{"%Follow 10", "Follow 10"} << tenth << true;
        QTest::newRow("a wine the run adds") << tenth << QStringList{"Follow 10", "New Wine"} << false;
    }
    void winesNamedInTheirOrderAreFoundAsTheirLookupsFindThem()
    {
        QFETCH(QStringList, stored);
        QFETCH(QStringList, named);
        QFETCH(bool, followed);
        mirltest::freshProgramFolder();
        cellar::use();
        const int margaux = count(QStringLiteral("SELECT App_Id FROM Cru WHERE CruLib = 'Palmer'"));
        const int other = count(QStringLiteral("SELECT min(App_Id) FROM App WHERE App_Id <> ?"), {margaux});
        // More wines than a run holds, in the order they were added; the run names a quarter.
        constexpr int kWines = 65600, kNamed = 16500;
        QStringList wines;
        for (const QString &wine : std::as_const(stored))
            if (wine.startsWith(u'^')) wines.append(wine.mid(1));
        for (int i = 1; i < 10; ++i)
            wines.append(QStringLiteral("Follow %1").arg(i));
        for (const QString &wine : std::as_const(stored))
            if (!wine.startsWith(u'^')) wines.append(wine);
        const QString copied =
            QStringLiteral("INSERT INTO Cru (CruLib, CruLab, CruCom, Pay_Id, Ter_Id, App_Id, "
                           "Tit_Id, Art_Id, Eff_Chk, CruMaj) SELECT %1, CruLab, CruCom, %2, "
                           "Ter_Id, %3, Tit_Id, Art_Id, Eff_Chk, CruMaj FROM Cru %4 WHERE "
                           "CruLib = 'Palmer'");
        {
            db::Transaction t;
            for (QString wine : std::as_const(wines)) {
                const int app = wine.startsWith(u'~') ? other : margaux;
                const int country = wine.startsWith(u'@') ? 2 : 1;
                const bool bytes = wine.startsWith(u'%');
                if (app == other || country == 2 || bytes) wine.remove(0, 1);
                db::exec(copied.arg(bytes ? QStringLiteral("CAST(? AS BLOB)") : QStringLiteral("?"),
                                    QStringLiteral("?"), QStringLiteral("?"), QString()),
                         {wine, country, app});
            }
            db::exec(copied.arg(QStringLiteral("'Follow ' || i"), QStringLiteral("1"),
                                QString::number(margaux),
                                QStringLiteral(", (WITH RECURSIVE n(i) AS (SELECT 11 UNION ALL SELECT i + 1 "
                                               "FROM n WHERE i < %1) SELECT i FROM n)")
                                    .arg(kWines)));
            t.commit();
        }
        const int movements = count(QStringLiteral("SELECT max(MvE_Id) FROM Entree"));
        const QStringList names = followNames(named, kNamed);
        QByteArray file = "Pays;Region;Appellation;Vin;Couleur;Contenant;Stock\r\n";
        for (const QString &name : std::as_const(names))
            file += "France;Bordeaux;Margaux;" + name.toUtf8() + ";Rouge;Bouteille;1\r\n";
        backup::ImportSetup setup = setupFor({{1, 1}, {2, 2}, {3, 3}, {5, 4}, {6, 5}, {7, 6}, {14, 7}});
        setup.owner = cellar::kMartin;
        int lookups = 0;
        const auto counted = [](unsigned, void *context, void *statement, void *) {
            if (QByteArrayView(sqlite3_sql(static_cast<sqlite3_stmt *>(statement)))
                    .startsWith("SELECT Cru_Id, "))
                ++*static_cast<int *>(context);
            return 0;
        };
        sqlite3 *engine = db::sqliteHandle(db::MainConn());
        sqlite3_trace_v2(engine, SQLITE_TRACE_STMT, counted, &lookups);
        auto untrace = qScopeGuard([engine] { sqlite3_trace_v2(engine, 0, nullptr, nullptr); });
        const auto outcome = runImport(file, setup);
        untrace.dismiss();
        sqlite3_trace_v2(engine, 0, nullptr, nullptr);
        QVERIFY(outcome.has_value());
        QCOMPARE(outcome->refused.size(), 0);
        QCOMPARE(lookups < 100, followed);
        // What a lookup finds now is what it found in the run, or the wine that the run added.
        QList<int> found, looked;
        QSqlQuery q(db::MainConn());
        q.prepare(QStringLiteral("SELECT Cru_Id FROM Entree WHERE MvE_Id > ? ORDER BY MvE_Id"));
        q.addBindValue(movements);
        QVERIFY(q.exec());
        while (q.next())
            found.append(q.value(0).toInt());
        QSqlQuery lookup(db::MainConn());
        lookup.prepare(
            QStringLiteral("SELECT Cru_Id FROM Cru WHERE CruLib = ? COLLATE LABEL AND App_Id = ? LIMIT 1"));
        for (const QString &name : std::as_const(names)) {
            lookup.addBindValue(name);
            lookup.addBindValue(margaux);
            QVERIFY(lookup.exec());
            looked.append(lookup.next() ? lookup.value(0).toInt() : 0);
        }
        QCOMPARE(found, looked);
        QVERIFY(!looked.contains(0));
    }

    // A run that names the stock lines stored in the order they were added, a file imported a
    // second time: each line adds to the stock line that its lookup finds, the first of its
    // owner and wine, and replaces its wine's comment, most lines without the lookups.
    void stockLinesNamedInTheirOrderAreFoundAsTheirLookupsFindThem_data()
    {
        // Named after "Follow 9" and before "Follow 11" (the wine, its bottle size and its
        // vintage), by the first import and by the second.
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<QStringList>("named");
        // Changed in the stored rows between the imports (":stock" and ":comment", the stock line of
        // "Follow 10" in a bottle and its comment).
        QTest::addColumn<QStringList>("stored");
        // Most lines find their stock line, and their comment, without a lookup.
        QTest::addColumn<bool>("stockFollowed");
        QTest::addColumn<bool>("commentFollowed");
        const QStringList tenth{QStringLiteral("Follow 10;Bouteille;")};
        QTest::newRow("in their order") << tenth << tenth << QStringList() << true << true;
        QTest::newRow("a wine named out of its order")
            << tenth << QStringList{"Follow 3;Bouteille;", "Follow 10;Bouteille;"} << QStringList() << true
            << true;
        QTest::newRow("the wine in another bottle size before it")
            << QStringList{"Follow 10;Magnum;", "Follow 10;Bouteille;"} << tenth << QStringList() << true
            << true;
        // The cellar's own stock line of another owner made a second one of the wine, first.
        QTest::newRow("a second stock line of the wine before them")
            << tenth << tenth
            << QStringList{"UPDATE Solde SET (Cli_Id, Pay_Id, Ter_Id, Cat_Id, App_Id, Cru_Id, Mil_Id, "
                           "Cnt_Id, Cnd_Id) = "
                           "(SELECT Cli_Id, Pay_Id, Ter_Id, Cat_Id, App_Id, Cru_Id, Mil_Id, Cnt_Id, Cnd_Id + "
                           "1 FROM "
                           "Solde WHERE Sol_Id = :stock) WHERE Sol_Id = (SELECT min(Sol_Id) FROM Solde WHERE "
                           "Cli_Id <> 1)"}
            << false << true;
        QTest::newRow("a bottle size stored as a fraction")
            << tenth << tenth
            << QStringList{"PRAGMA foreign_keys = OFF",
                           "UPDATE Solde SET Cnt_Id = Cnt_Id + 0.5 WHERE Sol_Id = :stock"}
            << false << true;
        // Another program dropped the comments' index and stored a second comment of a wine.
        QTest::newRow("a second comment of a wine after another's")
            << tenth << QStringList{"Follow 3;Bouteille;", "Follow 10;Bouteille;"}
            << QStringList{"DROP INDEX IdCom",
                           "UPDATE Cmnt SET Com_Id = (SELECT max(Com_Id) + 1 FROM Cmnt) WHERE Com_Id = "
                           ":comment",
                           "INSERT INTO Cmnt (Com_Id, Pay_Id, Ter_Id, Cat_Id, App_Id, Cru_Id, Mil_Id, "
                           "ComLib, ComMaj) "
                           "SELECT :comment, Pay_Id, Ter_Id, Cat_Id, App_Id, Cru_Id, Mil_Id, ComLib, ComMaj "
                           "FROM "
                           "Cmnt WHERE Cru_Id = (SELECT Cru_Id FROM Cru WHERE CruLib = 'Follow 3')"}
            << true << false;
        QTest::newRow("a stock line the run adds")
            << tenth << QStringList{"Follow 10;Bouteille;", "Follow 5;Magnum;"} << QStringList() << false
            << true;
        QTest::newRow("a vintage the run adds")
            << tenth << QStringList{"Follow 10;Bouteille;", "Follow 5;Bouteille;2001"} << QStringList()
            << false << false;
    }
    void stockLinesNamedInTheirOrderAreFoundAsTheirLookupsFindThem()
    {
        QFETCH(QStringList, first);
        QFETCH(QStringList, named);
        QFETCH(QStringList, stored);
        QFETCH(bool, stockFollowed);
        QFETCH(bool, commentFollowed);
        mirltest::freshProgramFolder();
        cellar::use();
        constexpr int kNamed = 2000;
        const auto fileOf = [](const QStringList &tenth, const char *comment) {
            QByteArray file = "Pays;Region;Appellation;Vin;Couleur;Contenant;Stock;Millesime;Note\r\n";
            const QStringList names = followNames(tenth, kNamed, QStringLiteral(";Bouteille;"));
            for (int i = 0; i < names.size(); ++i) {
                const QStringList wine = names[i].split(u';');
                file += "France;Bordeaux;Margaux;" + wine[0].toUtf8() + ";Rouge;" + wine[1].toUtf8() + ";1;" +
                        wine[2].toUtf8() + ';' + comment + ' ' + QByteArray::number(i) + "\r\n";
            }
            return file;
        };
        backup::ImportSetup setup =
            setupFor({{1, 1}, {2, 2}, {3, 3}, {5, 4}, {6, 5}, {7, 6}, {14, 7}, {8, 8}, {18, 9}});
        setup.owner = cellar::kMartin;
        const auto made = runImport(fileOf(first, "First"), setup);
        QVERIFY(made.has_value());
        QCOMPARE(made->refused.size(), 0);
        const QString stockLine = QString::number(count(
            QStringLiteral("SELECT Sol_Id FROM Solde JOIN Cru USING (Cru_Id) WHERE CruLib = 'Follow 10' AND "
                           "Solde.Cnt_Id = ?"),
            {cellar::kBottle}));
        const QString comment = QString::number(count(
            QStringLiteral("SELECT Com_Id FROM Cmnt JOIN Cru USING (Cru_Id) WHERE CruLib = 'Follow 10'")));
        for (QString sql : std::as_const(stored))
            db::exec(
                sql.replace(QLatin1String(":stock"), stockLine).replace(QLatin1String(":comment"), comment));
        const auto rows = [](const QString &sql) {
            QMap<int, QVariant> out;
            QSqlQuery q(db::MainConn());
            if (q.exec(sql))
                while (q.next())
                    out.insert(q.value(0).toInt(), q.value(1));
            return out;
        };
        const QString quantities = QStringLiteral("SELECT Sol_Id, QtéCnt FROM Solde");
        const QString notesNow = QStringLiteral("SELECT Com_Id, ComLib FROM Cmnt");
        QMap<int, QVariant> stock = rows(quantities), notes = rows(notesNow);
        const int movements = count(QStringLiteral("SELECT max(MvE_Id) FROM Entree"));
        std::pair<int, int> lookups{0, 0}; // of stock lines, of comments
        const auto counted = [](unsigned, void *context, void *statement, void *) {
            const QByteArrayView sql(sqlite3_sql(static_cast<sqlite3_stmt *>(statement)));
            auto &[stockLines, comments] = *static_cast<std::pair<int, int> *>(context);
            stockLines += sql.startsWith("SELECT Sol_Id, QtéCnt, Empl FROM Solde WHERE ");
            comments += sql.startsWith("SELECT Com_Id FROM Cmnt WHERE ");
            return 0;
        };
        sqlite3 *engine = db::sqliteHandle(db::MainConn());
        sqlite3_trace_v2(engine, SQLITE_TRACE_STMT, counted, &lookups);
        auto untrace = qScopeGuard([engine] { sqlite3_trace_v2(engine, 0, nullptr, nullptr); });
        const auto outcome = runImport(fileOf(named, "Again"), setup);
        untrace.dismiss();
        sqlite3_trace_v2(engine, 0, nullptr, nullptr);
        QVERIFY(outcome.has_value());
        QCOMPARE(outcome->refused.size(), 0);
        QCOMPARE(lookups.first < 100, stockFollowed);
        QCOMPARE(lookups.second < 100, commentFollowed);
        // Each stock line holds what it held and the bottles of the lines whose lookup finds it
        // now, and each comment is that of the last line whose lookup finds it (a row that the
        // run added is the one its lookup finds).
        QSqlQuery lines(db::MainConn());
        lines.prepare(QStringLiteral(
            "SELECT (SELECT s.Sol_Id FROM Solde s WHERE s.Cli_Id = e.Cli_Id AND s.Pay_Id = e.Pay_Id AND "
            "s.Ter_Id = e.Ter_Id AND s.Cat_Id = e.Cat_Id AND s.App_Id = e.App_Id AND s.Cru_Id = e.Cru_Id AND "
            "s.Mil_Id = e.Mil_Id AND s.Cnt_Id = e.Cnt_Id ORDER BY s.Sol_Id LIMIT 1), (SELECT c.Com_Id FROM "
            "Cmnt c WHERE c.Pay_Id = e.Pay_Id AND c.Ter_Id = e.Ter_Id AND c.Cat_Id = e.Cat_Id AND c.App_Id = "
            "e.App_Id AND c.Cru_Id = e.Cru_Id AND c.Mil_Id = e.Mil_Id LIMIT 1) FROM Entree e WHERE e.MvE_Id "
            "> ? "
            "ORDER BY e.MvE_Id"));
        lines.addBindValue(movements);
        QVERIFY(lines.exec());
        int line = 0;
        for (; lines.next(); ++line) {
            QVERIFY(lines.value(0).toInt() > 0);
            QVERIFY(lines.value(1).toInt() > 0);
            QVariant &bottles = stock[lines.value(0).toInt()];
            bottles = bottles.toInt() + 1;
            notes[lines.value(1).toInt()] = QStringLiteral("Again %1").arg(line);
        }
        QCOMPARE(line, kNamed - 1 + int(named.size()));
        QCOMPARE(rows(quantities), stock);
        QCOMPARE(rows(notesNow), notes);
    }

    void oneRefusedLineAmongMany_data()
    {
        QTest::addColumn<int>("refusedAt");
        QTest::addColumn<QString>("table");
        // The database refuses the line's stock line (its last write), its entry (a write in the
        // middle) or its wine (among its first).
        for (const auto &[step, table] :
             {std::pair{"stock line", "Solde"}, {"entry", "Entree"}, {"wine", "Cru"}})
            for (const auto &[where, at] : {std::pair{"first line", 0}, {"middle", 300}, {"last line", 599}})
                QTest::addRow("%s, %s", step, where) << at << QString::fromLatin1(table);
    }

    // A long file whose one line the database refuses at one of its writes: that line leaves
    // none of its rows, every other line all of its own.
    void oneRefusedLineAmongMany()
    {
        QFETCH(int, refusedAt);
        QFETCH(QString, table);
        mirltest::freshProgramFolder();
        cellar::use();
        const QString wine = QStringLiteral("'Sylvaner %1'").arg(refusedAt);
        const QString refusing =
            table == QLatin1String("Cru")
                ? QStringLiteral("rtrim(NEW.CruLib) = %1").arg(wine)
                : QStringLiteral("NEW.Cru_Id IN (SELECT Cru_Id FROM Cru WHERE rtrim(CruLib) = %1)").arg(wine);
        db::exec(
            QStringLiteral("CREATE TEMP TRIGGER refuse BEFORE INSERT ON %1 WHEN %2 BEGIN SELECT RAISE(ABORT, "
                           "'refused'); END")
                .arg(table, refusing));
        const auto count = [](const char *sql) { return db::scalar(QString::fromLatin1(sql)).toInt(); };
        const int entries = count("SELECT count(*) FROM Entree");
        const int lines = count("SELECT count(*) FROM Solde");
        backup::ImportSetup s = setupFor({{1, 1}, {2, 2}, {5, 3}, {6, 4}, {7, 5}, {14, 6}, {9, 7}});
        s.owner = cellar::kMartin;
        QList<backup::ImportDraft> drafts;
        constexpr int kLines = 600;
        for (int i = 0; i < kLines; ++i) {
            backup::ImportDraft d =
                pass(s, {QStringLiteral("France"), QStringLiteral("Alsace"),
                         QStringLiteral("Sylvaner %1").arg(i), QStringLiteral("Blanc"),
                         QStringLiteral("Bouteille"), QStringLiteral("2"), QStringLiteral("A%1").arg(i)});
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
