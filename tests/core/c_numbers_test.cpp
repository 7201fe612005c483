// The numbers of the C library under a decimal-comma locale: a point while core::CNumbers
// lives, on its thread only, and the locale's own comma again when it ends, also when an
// exception leaves its scope.

#include "support/locale_run.h"
#include "support/test_main.h"

#include "data/core/c_numbers.h"

#include <QTest>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <thread>

namespace {

QByteArray printed(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

double read(const char *text)
{
    return std::strtod(text, nullptr);
}

} // namespace

class TestCNumbers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pointForTheTimeOfAWrite_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QByteArray>("own");
        QTest::newRow("C") << "C" << QByteArray("1234.5");
        QTest::newRow("fr_FR") << "fr_FR.UTF-8" << QByteArray("1234,5");
        QTest::newRow("de_DE") << "de_DE.UTF-8" << QByteArray("1234,5");
    }
    void pointForTheTimeOfAWrite()
    {
        QFETCH(QString, locale);
        QFETCH(QByteArray, own);
        if (mirltest::ranUnderLocale(locale)) return;
        QCOMPARE(printed(1234.5), own);
        const size_t longestCharacter = MB_CUR_MAX;
        QVERIFY(longestCharacter > 1);
        {
            const core::CNumbers points;
            QCOMPARE(printed(1234.5), QByteArray("1234.5"));
            // Its characters stay those of the locale: UTF-8, not the ASCII of "C".
            QCOMPARE(size_t(MB_CUR_MAX), longestCharacter);
            QCOMPARE(read("0.75"), 0.75);
            // Another thread keeps the process's numbers.
            QByteArray elsewhere;
            std::thread([&elsewhere] { elsewhere = printed(1234.5); }).join();
            QCOMPARE(elsewhere, own);
            // Nested, as a writer called by another writer would be.
            {
                const core::CNumbers again;
                QCOMPARE(printed(0.5), QByteArray("0.5"));
            }
            QCOMPARE(printed(0.25), QByteArray("0.25"));
        }
        QCOMPARE(printed(1234.5), own);
        try {
            const core::CNumbers points;
            throw std::runtime_error("write failed");
        } catch (const std::runtime_error &) {
        }
        QCOMPARE(printed(1234.5), own);
    }
};
MIRL_TEST_CLASS(TestCNumbers)

#include "c_numbers_test.moc"
