// Every text key the program uses is in every language file it ships.

#include "support/program_folder.h"
#include "support/test_main.h"

#include "core/globals.h"
#include "core/texts.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

class TestLanguageFiles : public QObject
{
    Q_OBJECT

    // The text keys written in the sources: a section name, four digits and a kind.
    static QSet<QString> keysInSources()
    {
        static const QRegularExpression key(QStringLiteral(
            "\"([A-Za-z][A-Za-z0-9]*[0-9]{4}(?:tit|lab|btn|tip|ttt|mnu|mes|lst|lnk|fic|mnt|dat|num|boo))\""));
        QSet<QString> keys;
        QDirIterator it(QStringLiteral(MIRL_SOURCE_DIR "/src"),
                        {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            if (!f.open(QIODevice::ReadOnly)) continue;
            const QString text = QString::fromUtf8(f.readAll());
            auto m = key.globalMatch(text);
            while (m.hasNext())
                keys.insert(m.next().captured(1));
        }
        return keys;
    }

private Q_SLOTS:
    void init() { mirltest::freshProgramFolder(); }

    void everyKeyIsInEveryLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("French") << "French";
        QTest::newRow("English") << "English";
        QTest::newRow("Portuguese") << "Portuguese";
        QTest::newRow("Italian") << "Italian";
        QTest::newRow("Spanish") << "Spanish";
        QTest::newRow("Catalan") << "Catalan";
        QTest::newRow("German") << "German";
        QTest::newRow("Dutch") << "Dutch";
    }
    void everyKeyIsInEveryLanguage()
    {
        QFETCH(QString, language);
        const QSet<QString> keys = keysInSources();
        QVERIFY(keys.size() > 50);
        const QString file = core::AppDir + language + QStringLiteral(".lang");
        QStringList missing;
        for (const QString &k : keys) {
            QString value;
            if (!core::readProfileString(file, k.left(k.size() - 7), k.right(7), &value)) missing.append(k);
        }
        missing.sort();
        QVERIFY2(missing.isEmpty(),
                 qPrintable(language + QStringLiteral(".lang lacks ") + missing.join(u' ')));
    }

    void fileNamesItsOwnLanguage()
    {
        QString value;
        QVERIFY(core::readProfileString(core::AppDir + QStringLiteral("English.lang"), QStringLiteral("Lang"),
                                        QStringLiteral("0194lab"), &value));
        QCOMPARE(value, QStringLiteral("English"));
        QVERIFY(core::readProfileString(core::AppDir + QStringLiteral("French.lang"), QStringLiteral("Lang"),
                                        QStringLiteral("0194lab"), &value));
        QCOMPARE(value, QStringLiteral("French"));
    }
};
MIRL_TEST_CLASS(TestLanguageFiles)

#include "language_files_test.moc"
