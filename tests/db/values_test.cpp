// Fixed-length fields, row stamps, day numbers and the label comparison.

#include "support/test_main.h"

#include "data/core/text_helpers.h"
#include "data/db/connection.h"
#include "data/db/fixed_text.h"
#include "data/db/report_line_fields.h"
#include "data/db/sqlite_ext.h"
#include "data/db/stamp.h"

#include <QTest>

// Checks the small value types and functions beneath the database code: texts of fixed width, the
// stamp put on rows, dates as day numbers, and the comparison of labels. The tests are independent
// of each other and need no data file; only the label test opens a database, in memory. Most take
// their cases from the _data function of the same name, and several check one rule along two
// paths, such as a direct call and the SQL collation.
class TestValues : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void fixedFieldsPadAndCut()
    {
        db::Fixed<8> f;
        // A new field is full width from the start: eight blanks, not an empty text.
        QCOMPARE(f.str(), QString(8, u' '));
        QVERIFY(f.isBlank());
        f = QStringLiteral("Rouge");
        QCOMPARE(f.str(), QStringLiteral("Rouge   "));
        QCOMPARE(f.trimmed(), QStringLiteral("Rouge"));
        // Twelve characters into a field of eight: the first eight stay, the blank in the middle
        // included.
        f = QStringLiteral("Rouge sombre");
        QCOMPARE(f.str(), QStringLiteral("Rouge so"));
    }

    // A cut at a width of 8 takes whole characters: a wine glass (two UTF-16 units) that
    // does not fit goes entirely, and the field is padded to its width.
    void cutsKeepWholeCharacters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("cut");
        const QString glass = QString::fromUtf8("\xF0\x9F\x8D\xB7");
        QTest::newRow("shorter") << QStringLiteral("Rouge") + glass << QStringLiteral("Rouge") + glass;
        // Seven letters and a glass take nine units. The glass would lie across units 8 and 9, so
        // it goes and one blank fills the field. In the next row six units and a glass make
        // exactly eight, and only the x is lost.
        QTest::newRow("glass across the width")
            << QStringLiteral("Bordeau") + glass << QStringLiteral("Bordeau");
        QTest::newRow("glass ending at the width")
            << QStringLiteral("Rouge ") + glass + QStringLiteral("x") << QStringLiteral("Rouge ") + glass;
        // Five glasses are ten units; four fill the eight exactly.
        QTest::newRow("only glasses") << glass.repeated(5) << glass.repeated(4);
        QTest::newRow("letters, then the glass")
            << QStringLiteral("Rouge so") + glass << QStringLiteral("Rouge so");
    }
    void cutsKeepWholeCharacters()
    {
        QFETCH(QString, text);
        QFETCH(QString, cut);
        QCOMPARE(core::LeftWhole(text, 8), cut);
        const db::Fixed<8> f(text);
        QCOMPARE(f.str(), cut.leftJustified(8, u' '));
        // Half of a surrogate pair cannot be written as UTF-8 and would come back as another
        // character, so this fails if a cut splits one.
        QCOMPARE(QString::fromUtf8(f.str().toUtf8()), f.str());
        // A report line's field is cut the same way.
        db::Fixed<8> line;
        db::putField(line, text, true);
        QCOMPARE(line.str(), cut.leftJustified(8, u' '));
    }

    void theLastCharacterGoesWhole_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("left");
        const QString glass = QString::fromUtf8("\xF0\x9F\x8D\xB7");
        QTest::newRow("a letter") << QStringLiteral("Rouge") << QStringLiteral("Roug");
        QTest::newRow("a glass") << QStringLiteral("Rouge") + glass << QStringLiteral("Rouge");
        QTest::newRow("a glass alone") << glass << QString();
        QTest::newRow("a letter after a glass") << glass + QStringLiteral("x") << glass;
    }
    void theLastCharacterGoesWhole()
    {
        QFETCH(QString, text);
        QFETCH(QString, left);
        // Works on the variable itself. Removing one unit instead of one character would leave
        // half a glass in the second row.
        core::ChopWhole(text);
        QCOMPARE(text, left);
    }

    void stampIsDateThenTime()
    {
        const QString stamp = db::currentStamp();
        QCOMPARE(stamp.size(), 16);
        // The call also leaves its two halves in StampDate and StampTime: eight digits and eight
        // characters of time with colons, such as 19991231 and 12:00:00.
        QCOMPARE(stamp, db::StampDate + db::StampTime);
        QVERIFY(QDate::fromString(stamp.left(8), QStringLiteral("yyyyMMdd")).isValid());
        QVERIFY(QTime::fromString(stamp.mid(8), QStringLiteral("HH:mm:ss")).isValid());
    }

    void dayNumbers_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<double>("number");
        // Day 0 is 30 December 1899, so 31 December is 1 and 1 January 1900 is 2. Earlier dates
        // are negative.
        QTest::newRow("origin") << QDate(1899, 12, 30) << 0.0;
        QTest::newRow("1 January 1900") << QDate(1900, 1, 1) << 2.0;
        QTest::newRow("31 December 1999") << QDate(1999, 12, 31) << 36525.0;
        QTest::newRow("before the origin") << QDate(1899, 12, 1) << -29.0;
    }
    void dayNumbers()
    {
        QFETCH(QDate, date);
        QFETCH(double, number);
        QCOMPARE(db::toDayNumber(date), number);
        QCOMPARE(db::dateFromDayNumber(number), date);
        const QDateTime noon(date, QTime(12, 0));
        // The time of day is added forward even before the origin: noon on 1 December 1899 is -29
        // + 0.5 = -28.5, not -29.5.
        QCOMPARE(db::toDayNumber(noon), number + 0.5);
        QCOMPARE(db::dateTimeFromDayNumber(number + 0.5), noon);
    }

    void labelComparison_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("order");
        QTest::newRow("case") << "Margaux"
                              << "MARGAUX" << 0;
        QTest::newRow("trailing blanks") << "Rosé   "
                                         << "rosé" << 0;
        QTest::newRow("accented capitals") << "CÔTE"
                                           << "côte" << 0;
        // Only blanks at the end are ignored; one at the start sorts before a letter.
        QTest::newRow("leading blank counts") << " a"
                                              << "a" << -1;
        QTest::newRow("order") << "abc"
                               << "ABD" << -1;
        QTest::newRow("prefix") << "Bordeaux"
                                << "bordeaux supérieur" << -1;
        // Letters are compared first, without their accents: after the common G, r comes after e,
        // and the accents are not consulted.
        QTest::newRow("accents after the letters") << "Grèce"
                                                   << "Géorgie" << 1;
        // É counts as E and so comes before F. By character code it would come after it.
        QTest::newRow("accented capital among its letter") << "États-Unis"
                                                           << "France" << -1;
        // Accents decide only when all the letters are equal, and then the plain letter comes
        // first.
        QTest::newRow("accent breaks a tie") << "Etats"
                                             << "États" << -1;
        QTest::newRow("accent and case") << "ÉTÉ"
                                         << "été" << 0;
        // Labels longer than a word of eight bytes, as the stored ones padded to their width.
        QTest::newRow("case past eight letters") << "Domaine du Vin 12"
                                                 << "DOMAINE DU VIN 12" << 0;
        QTest::newRow("padded to the width") << "Chateau Margaux                 "
                                             << "chateau margaux" << 0;
        // The labels differ only in their 18th character, past two full blocks of eight.
        QTest::newRow("past sixteen letters") << "Domaine du Vin 123     "
                                              << "Domaine du Vin 124" << -1;
        QTest::newRow("an accent past eight letters") << "Domaine Rosé"
                                                      << "Domaine Rose" << 1;
        QTest::newRow("a longer label after the same words") << "Domaine du Vin"
                                                             << "Domaine du Vin 1" << -1;
    }
    void labelComparison()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, order);
        QCOMPARE(db::compareLabels(a, b), order);
        // Swapping the labels must turn the sign round, or sorting with this comparison would have
        // no settled order.
        QCOMPARE(db::compareLabels(b, a), -order);
        // The same through the collation of the database.
        {
            // The collation LABEL has to be there as soon as openSqliteFile() returns; nothing
            // else here registers it.
            QSqlDatabase mem = db::openSqliteFile(QStringLiteral("mem"), QStringLiteral(":memory:"));
            // The placeholders are filled in order, so the pair is passed twice: once for the test
            // of less, once for the test of equal.
            const QVariant sign = db::scalar(QStringLiteral("SELECT CASE WHEN ? < ? COLLATE LABEL THEN -1 "
                                                            "WHEN ? = ? COLLATE LABEL THEN 0 ELSE 1 END"),
                                             {a, b, a, b}, QStringLiteral("mem"));
            QCOMPARE(sign.toInt(), order);
            mem.close();
        }
        // Comes after the block, because Qt wants no QSqlDatabase object of a connection left when
        // it is removed. The name is then free for the next row.
        QSqlDatabase::removeDatabase(QStringLiteral("mem"));
    }
};
MIRL_TEST_CLASS(TestValues)

#include "values_test.moc"
