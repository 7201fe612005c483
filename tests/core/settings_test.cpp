// Settings: one cached row set of table Setting, and the direct reads and writes.

#include "support/program_folder.h"
#include "support/saving_copies.h"
#include "support/test_main.h"

#include "data/core/globals.h"
#include "data/core/settings.h"
#include "data/db/connection.h"
#include "ui/messages/error_guard.h"

#include <QDir>
#include <QFile>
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

    static int furtherRows(const QString &key)
    {
        return db::scalar(QStringLiteral("SELECT COUNT(*) FROM Setting WHERE SetCle LIKE ?"),
                          {key + u'~' + u'%'})
            .toInt();
    }
    // A path deep in folders, of `size` characters.
    static QString deepPath(char16_t letter, int size)
    {
        const QString folder = QStringLiteral("/home/user/Caves \U0001F377/");
        return folder + QString(size - folder.size() - 4, QChar(letter)) + QStringLiteral(".mdb");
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
        // A folder's name on Linux may hold any character but the slash.
        const QString odd = folder + QString(200, u'g') + QChar(1) + QStringLiteral("h/");
        QTest::newRow("a control character in the first row")
            << odd + QString(586 - odd.size() - 4, u'i') + QStringLiteral(".mdb");
        QTest::newRow("control characters in the further rows")
            << folder + QString(300, u'j') + QChar(1) + QChar(u'\t') + QChar(0x1f) + QString(300, u'k') +
                   QStringLiteral("/\x02.mdb");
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

    // A setting's value is what the program keeps, such as a path, not typed text: its
    // control characters are kept, by a save and by an insert.
    void aShortValueKeepsItsControlCharacters()
    {
        const QString path = QStringLiteral("/home/user/a") + QChar(1) + QStringLiteral("b\tc/Cave.mdb");
        SettingSave(QStringLiteral("FicPath"), path);
        SettingInsert(QStringLiteral("BmpPath"), path);
        SettingClose();
        QCOMPARE(SettingGet(QStringLiteral("FicPath"), QString()), path);
        QCOMPARE(SettingGetDirect(QStringLiteral("BmpPath"), QString()), path);
    }

    // A long setting saved by a copy of the program that is killed at each write its engine
    // makes on the settings in that save: the settings then read the value saved before,
    // whole, or the new one, whole; and the next save is whole too, with no row of the
    // killed one left beside it.
    void aLongSaveKilledAtAnyWriteLeavesOneWholeValue()
    {
        const QString key = QStringLiteral("FicPath");
        // The new value takes fewer rows than the one before it: rows go as others change.
        const QString before = deepPath(u'a', 800), after = deepPath(u'b', 450), next = deepPath(u'c', 300);
        SettingSave(key, before);
        SettingClose();
        db::CloseBase();
        const QString start = AppDir;
        const QString dataFile = start + QStringLiteral("mirltest.mdb");
        const auto folderOf = [&start](const QString &name) {
            const QString folder = start + name + u'/';
            QDir().mkpath(folder);
            QFile::copy(start + QStringLiteral("Syst.Mda"), folder + QStringLiteral("Syst.Mda"));
            return folder;
        };
        // What a start on the folder reads, by the direct and the cached reads.
        const auto readIn = [&key](const QString &folder) {
            AppDir = folder;
            db::OpenMda();
            const QString direct = SettingGetDirect(key, QString());
            return SettingGet(key, QString()) == direct ? direct : QStringLiteral("two values");
        };
        const QString counting = folderOf(QStringLiteral("counting"));
        const mirltest::KilledCopy counted = mirltest::runKilledSettingSave(
            QStringLiteral(MIRL_SAVING_COPY), counting, dataFile, key, after, 0);
        QVERIFY2(!counted.killed && counted.writesBySave.size() == 1, qPrintable(counted.errors));
        const int writes = counted.writesBySave.first();
        QVERIFY(writes >= 2);
        QCOMPARE(readIn(counting), after);
        for (int at = 1; at <= writes; ++at) {
            SettingClose();
            db::CloseBase();
            const QString folder = folderOf(QStringLiteral("killed%1").arg(at));
            const mirltest::KilledCopy killed = mirltest::runKilledSettingSave(
                QStringLiteral(MIRL_SAVING_COPY), folder, dataFile, key, after, at);
            QVERIFY2(killed.killed, qPrintable(killed.errors));
            const QString read = readIn(folder);
            QVERIFY2(read == before || read == after,
                     qPrintable(QStringLiteral("killed at write %1 of %2: %3 characters read")
                                    .arg(at)
                                    .arg(writes)
                                    .arg(read.size())));
            SettingSave(key, next);
            SettingClose();
            QCOMPARE(SettingGet(key, QString()), next);
            QCOMPARE(furtherRows(key), 1);
        }
    }

    // Rows left beside a value that an earlier version saved in the key's own row (it knows
    // nothing of the further rows), whoever left them, are never joined to it, and the next
    // save leaves none. An earlier version reads the key's own row alone, and saves a value
    // of 128 to 255 characters there as the plain value.
    void aRowLeftBesideAShorterValueIsNeverJoined_data()
    {
        QTest::addColumn<QString>("left");
        QTest::newRow("the rows of a longer value saved before") << QStringLiteral("rows of a longer value");
        QTest::newRow("an untagged row") << QStringLiteral("/Cave.mdb");
        QTest::newRow("a row tagged for another value") << QStringLiteral("02;0123456789abcdef;/Cave.mdb");
    }
    void aRowLeftBesideAShorterValueIsNeverJoined()
    {
        QFETCH(QString, left);
        const QString key = QStringLiteral("FicPath"), shorter = deepPath(u's', 200);
        if (left == QLatin1String("rows of a longer value")) {
            SettingSave(key, deepPath(u'l', 600));
            // What an earlier version's save of the shorter value writes.
            db::exec(QStringLiteral("UPDATE Setting SET SetLib = ? WHERE SetCle = ?"), {shorter, key});
        } else {
            SettingInsert(key, shorter);
            SettingInsert(key + QStringLiteral("~2"), left);
            // Left by a save before the one of the key's own row.
            db::exec(QStringLiteral("UPDATE Setting SET SetMaj = '2025061809:30:00' WHERE SetCle = ?"),
                     {key + QStringLiteral("~2")});
        }
        SettingClose();
        QVERIFY(furtherRows(key) > 0);
        QCOMPARE(SettingGetDirect(key, QString()), shorter);
        QCOMPARE(SettingGet(key, QString()), shorter);
        // Saved again, longer: whole, with its own rows only.
        const QString longer = deepPath(u'n', 400);
        SettingSave(key, longer);
        SettingClose();
        QCOMPARE(SettingGet(key, QString()), longer);
        QCOMPARE(furtherRows(key), 1);
        SettingSave(key, shorter);
        QCOMPARE(SettingGetDirect(key, QString()), shorter);
        QCOMPARE(furtherRows(key), 0);
        QCOMPARE(rowsOf(key), 1);
    }

    // The build before the tags saved a long value over untagged rows, each in the same save
    // as the key's own row: such a value is still read whole, and the next save tags it.
    void aValueSavedBeforeTheTagsIsReadWhole_data()
    {
        QTest::addColumn<QString>("ownRow");
        QTest::addColumn<QString>("furtherRows");
        QTest::addColumn<bool>("joined");
        QTest::newRow("the same second") << "2025061809:30:00"
                                         << "2025061809:30:00" << true;
        QTest::newRow("the second before") << "2025061809:30:00"
                                           << "2025061809:29:59" << true;
        QTest::newRow("a save of the day before") << "2025061809:30:00"
                                                  << "2025061709:30:00" << false;
        QTest::newRow("a save after the own row's") << "2025061809:30:00"
                                                    << "2025061809:30:01" << false;
    }
    void aValueSavedBeforeTheTagsIsReadWhole()
    {
        QFETCH(QString, ownRow);
        QFETCH(QString, furtherRows);
        QFETCH(bool, joined);
        const QString key = QStringLiteral("FicPath"), whole = deepPath(u'o', 600);
        const QStringList parts{whole.left(255), whole.mid(255, 255), whole.mid(510)};
        SettingInsert(key, parts.at(0));
        SettingInsert(key + QStringLiteral("~2"), parts.at(1));
        SettingInsert(key + QStringLiteral("~3"), parts.at(2));
        db::exec(QStringLiteral("UPDATE Setting SET SetMaj = ? WHERE SetCle = ?"), {ownRow, key});
        db::exec(QStringLiteral("UPDATE Setting SET SetMaj = ? WHERE SetCle LIKE ?"),
                 {furtherRows, key + QStringLiteral("~%")});
        SettingClose();
        QCOMPARE(SettingGet(key, QString()), joined ? whole : parts.at(0));
        SettingSave(key, SettingGet(key, QString()));
        SettingClose();
        QCOMPARE(SettingGet(key, QString()), joined ? whole : parts.at(0));
        QCOMPARE(this->furtherRows(key), joined ? 2 : 0);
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
