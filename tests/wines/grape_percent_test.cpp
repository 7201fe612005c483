// How the percentage boxes of the grape grid read as numbers, and the total a save checks.

#include "support/test_main.h"

#include "data/wines/grape_percent.h"

#include <QTest>

// Checks the number reading and the total behind the grid's save on plain text, without a window
// or a database. GrapePercent() reads one box; GrapeTotal() adds up several and
// GrapeTotalTooHigh() judges the sum.
class TestGrapePercent : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void reading_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("share");
        QTest::newRow("decimal comma") << "12,5" << 12.5;
        QTest::newRow("decimal point") << "12.5" << 12.5;
        // Blanks are dropped before reading, so the digits join up as 12,5.
        QTest::newRow("blanks inside") << " 1 2 ,5" << 12.5;
        QTest::newRow("second comma ends it") << "12,5,3" << 12.5;
        QTest::newRow("sign") << "-3" << -3.0;
        QTest::newRow("exponent E") << "1E2" << 100.0;
        // D marks an exponent as E does, in either case: 1 times 10 squared.
        QTest::newRow("exponent D") << "1d2" << 100.0;
        QTest::newRow("letters after") << "40 %" << 40.0;
        QTest::newRow("no number") << "abc" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
    }
    void reading()
    {
        QFETCH(QString, text);
        QFETCH(double, share);
        QCOMPARE(wines::GrapePercent(text), share);
    }

    void total_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<bool>("refused");
        // Exactly 100 on paper; rounding in the sum must not cause a refusal.
        QTest::newRow("thirds") << QStringList{"33.3", "33,3", "33.4"} << false;
        QTest::newRow("exactly 100") << QStringList{"60", "40"} << false;
        QTest::newRow("half a point above") << QStringList{"40", "40", "20,5"} << true;
        // 60.5 + 40.5 is 101. If a comma ended the number, 60 + 40 would pass.
        QTest::newRow("commas read as decimals") << QStringList{"60,5", "40,5"} << true;
        QTest::newRow("below 0") << QStringList{"-20"} << false;
    }
    void total()
    {
        QFETCH(QStringList, texts);
        QFETCH(bool, refused);
        QCOMPARE(wines::GrapeTotalTooHigh(wines::GrapeTotal(texts)), refused);
    }
};
MIRL_TEST_CLASS(TestGrapePercent)

#include "grape_percent_test.moc"
