// Settings: one cached row set of table Setting, and the direct reads and writes.

#include "support/program_folder.h"
#include "support/test_main.h"

#include "data/core/settings.h"
#include "data/db/connection.h"
#include "ui/messages/error_guard.h"

#include <QTest>

using namespace core;

class TestSettings : public QObject
{
    Q_OBJECT

    static int rowsOf(const QString &key)
    {
        return db::scalar(QStringLiteral("SELECT COUNT(*) FROM Setting WHERE SetCle = ?"), {key}).toInt();
    }
    static QString storedValue(const QString &key)
    {
        return db::scalar(QStringLiteral("SELECT SetLib FROM Setting WHERE SetCle = ? ORDER BY Set_Id"),
                          {key})
            .toString();
    }

private Q_SLOTS:
    void init() { mirltest::freshProgramFolder(); }

    void missingKeyStoresItsDefaultOnce()
    {
        QCOMPARE(SettingGet(QStringLiteral("Fmirl3Top"), QStringLiteral("1200")), QStringLiteral("1200"));
        QVERIFY(SettingAdded);
        QCOMPARE(rowsOf(QStringLiteral("Fmirl3Top")), 1);
        QCOMPARE(SettingGet(QStringLiteral("Fmirl3Top"), QStringLiteral("999")), QStringLiteral("1200"));
        QVERIFY(!SettingAdded);
        QCOMPARE(rowsOf(QStringLiteral("Fmirl3Top")), 1);
        // The stamp is the date and the time, 16 characters.
        const QString stamp =
            db::scalar(QStringLiteral("SELECT SetMaj FROM Setting WHERE SetCle = 'Fmirl3Top'")).toString();
        QCOMPARE(stamp.size(), 16);
        QCOMPARE(stamp.left(8), QDate::currentDate().toString(QStringLiteral("yyyyMMdd")));
    }

    void keysIgnoreCase()
    {
        SettingSave(QStringLiteral("BmpPath"), QStringLiteral("Images/X.JPG"));
        QCOMPARE(SettingGet(QStringLiteral("bmppath"), QString()), QStringLiteral("Images/X.JPG"));
        QVERIFY(!SettingAdded);
        QCOMPARE(SettingGetDirect(QStringLiteral("BMPPATH"), QString()), QStringLiteral("Images/X.JPG"));
    }

    void blankValueReadsBackEmpty()
    {
        SettingSave(QStringLiteral("Rappels"), QString());
        QCOMPARE(storedValue(QStringLiteral("Rappels")), QString(255, u' '));
        QCOMPARE(SettingGet(QStringLiteral("Rappels"), QStringLiteral("1")), QString());
        QVERIFY(!SettingAdded);
        // The direct read gives its default for a blank value.
        QCOMPARE(SettingGetDirect(QStringLiteral("Rappels"), QStringLiteral("d")), QStringLiteral("d"));
    }

    void saveOfNewKeyLeavesOneRow()
    {
        SettingSave(QStringLiteral("Owner"), QStringLiteral("00000001"));
        SettingSave(QStringLiteral("Owner"), QStringLiteral("00000002"));
        QCOMPARE(rowsOf(QStringLiteral("Owner")), 1);
        QCOMPARE(storedValue(QStringLiteral("Owner")), QStringLiteral("00000002"));
        QCOMPARE(Setting.SetLib.trimmed(), QStringLiteral("00000002"));
    }

    void insertAddsARowAndReadsTakeTheFirst()
    {
        SettingInsert(QStringLiteral("MailErr"), QStringLiteral("1"));
        SettingInsert(QStringLiteral("MailErr"), QStringLiteral("0"));
        QCOMPARE(rowsOf(QStringLiteral("MailErr")), 2);
        QCOMPARE(SettingGetDirect(QStringLiteral("MailErr"), QString()), QStringLiteral("1"));
        QCOMPARE(SettingGet(QStringLiteral("MailErr"), QString()), QStringLiteral("1"));
        // Text with an apostrophe is stored unchanged.
        SettingInsert(QStringLiteral("Quote"), QStringLiteral("l'été"));
        QCOMPARE(SettingGetDirect(QStringLiteral("Quote"), QString()), QStringLiteral("l'été"));
    }

    void deleteIsSeenByTheCacheOnlyAfterRereading()
    {
        SettingGet(QStringLiteral("Update"), QStringLiteral("1"));
        SettingDelete(QStringLiteral("Update"));
        QCOMPARE(rowsOf(QStringLiteral("Update")), 0);
        QCOMPARE(SettingGet(QStringLiteral("Update"), QStringLiteral("x")), QStringLiteral("1"));
        SettingClose();
        QCOMPARE(SettingGet(QStringLiteral("Update"), QStringLiteral("x")), QStringLiteral("x"));
        QVERIFY(SettingAdded);
    }

    void widths()
    {
        const QString longValue(300, u'v');
        const QString longKey = QStringLiteral("K") + QString(40, u'k');
        QCOMPARE(SettingGet(longKey, longValue), QString(255, u'v'));
        QCOMPARE(storedValue(longKey.left(32)).size(), 255);
        // A second read of the same long key finds the row it stored.
        SettingGet(longKey, longValue);
        QVERIFY(!SettingAdded);
        QCOMPARE(rowsOf(longKey.left(32)), 1);
        // A saved value longer than a row is kept whole.
        SettingSave(QStringLiteral("Big"), longValue);
        QCOMPARE(SettingGet(QStringLiteral("Big"), QString()), longValue);
    }

    // A value longer than a row holds, such as the path of a file deep in folders, is saved
    // whole over rows that the files of earlier versions accept, and read whole by the cached
    // and the direct reads; a shorter value saved later leaves no part of it.
    void aLongValueIsKeptWhole_data()
    {
        QTest::addColumn<QString>("value");
        const QString folder = QStringLiteral("/home/user/Caves 🍷/");
        QTest::newRow("350 characters") << folder + QString(330, u'd') + QStringLiteral(".mdb");
        // Blanks and a character of two units where a row would end.
        QString blanks = folder + QString(250 - folder.size(), u'a') + QStringLiteral("  b 🍷 c  d");
        QTest::newRow("blanks where a row ends") << blanks + QString(300, u'e') + QStringLiteral(" f");
        QString wine = folder;
        while (wine.size() < 1000)
            wine += QStringLiteral("🍷");
        QTest::newRow("1000 characters of two units") << wine;
    }
    void aLongValueIsKeptWhole()
    {
        QFETCH(QString, value);
        SettingSave(QStringLiteral("FicPath"), value);
        QCOMPARE(SettingGet(QStringLiteral("FicPath"), QString()), value);
        QCOMPARE(SettingGetDirect(QStringLiteral("FicPath"), QString()), value);
        SettingClose();
        QCOMPARE(SettingGet(QStringLiteral("FicPath"), QString()), value);
        QVERIFY(rowsOf(QStringLiteral("FicPath~2")) == 1);
        // Saved again, longer or shorter.
        SettingSave(QStringLiteral("FicPath"), value + value);
        QCOMPARE(SettingGetDirect(QStringLiteral("FicPath"), QString()), value + value);
        SettingSave(QStringLiteral("FicPath"), QStringLiteral("mirltest.mdb"));
        QCOMPARE(SettingGet(QStringLiteral("FicPath"), QString()), QStringLiteral("mirltest.mdb"));
        QCOMPARE(
            db::scalar(QStringLiteral("SELECT COUNT(*) FROM Setting WHERE SetCle LIKE 'FicPath%'")).toInt(),
            1);
        // The default of a direct read is whole too.
        QCOMPARE(SettingGetDirect(QStringLiteral("Absent"), value), value);
    }

    void emptyTableInsertsWithoutSearching()
    {
        db::exec(QStringLiteral("DELETE FROM Setting"));
        SettingClose();
        QCOMPARE(SettingGet(QStringLiteral("Login"), QStringLiteral("0")), QStringLiteral("0"));
        QVERIFY(SettingAdded);
        QCOMPARE(rowsOf(QStringLiteral("Login")), 1);
    }

    void missingSettingsTableEndsTheProgram()
    {
        db::exec(QStringLiteral("DROP TABLE Setting"));
        SettingClose();
        const int before = mirltest::endProgramCount();
        QVERIFY(!Handle(QStringLiteral("Test"), QStringLiteral("read"),
                        [] { SettingGet(QStringLiteral("Login"), QStringLiteral("0")); }));
        QCOMPARE(mirltest::endProgramCount(), before + 1);
    }
};
MIRL_TEST_CLASS(TestSettings)

#include "settings_test.moc"
