// The help pages that the program ships: one per language, each with a section for every help
// topic the windows set, and links and pictures that lead somewhere; and an installed page that
// follows the program that ships it.

#include "support/program_folder.h"
#include "support/test_main.h"

#include "data/core/app_paths.h"
#include "data/core/globals.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

class TestHelpPages : public QObject
{
    Q_OBJECT

    static QString helpFolder() { return QStringLiteral(MIRL_SOURCE_DIR "/data/help/"); }

    static QString read(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    // The topics the windows and the main window's menus set, from the list the pages are
    // written to.
    static QStringList topics()
    {
        QStringList out;
        for (const QString &line : read(helpFolder() + QStringLiteral("topics.txt")).split(u'\n')) {
            if (line.isEmpty() || line.startsWith(u'#')) continue;
            out.append(line.section(u'\t', 0, 0));
        }
        return out;
    }

    static QStringList matches(const QString &text, const QString &pattern)
    {
        QStringList out;
        auto it = QRegularExpression(pattern).globalMatch(text);
        while (it.hasNext())
            out.append(it.next().captured(1));
        return out;
    }

    // The page the language file names (its help file, 0356fic).
    static QString pageNamedBy(const QString &language)
    {
        const QString core = read(QStringLiteral(MIRL_SOURCE_DIR "/data/lang/%1/core.lang").arg(language));
        return matches(core, QStringLiteral("(?m)^0356fic=(\\S+)")).value(0);
    }

private Q_SLOTS:
    void everyPageAnswersEveryTopic_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString &language :
             QDir(QStringLiteral(MIRL_SOURCE_DIR "/data/lang")).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            QTest::newRow(qPrintable(language)) << language;
    }
    void everyPageAnswersEveryTopic()
    {
        QFETCH(QString, language);
        const QString name = pageNamedBy(language);
        QVERIFY2(!name.isEmpty(), qPrintable(language + QStringLiteral(" names no help page")));
        const QString page = read(helpFolder() + name);
        QVERIFY2(!page.isEmpty(), qPrintable(name));

        const QStringList ids = matches(page, QStringLiteral("\\sid=\"([^\"]+)\""));
        const QSet<QString> idSet(ids.begin(), ids.end());
        QCOMPARE(idSet.size(), ids.size());
        QStringList missing;
        const QStringList all = topics();
        QVERIFY(all.size() > 50);
        for (const QString &topic : all) {
            if (!idSet.contains(u't' + topic)) missing.append(topic);
        }
        QVERIFY2(missing.isEmpty(), qPrintable(name + QStringLiteral(" lacks: ") + missing.join(u' ')));
        for (const QString &anchor :
             {QStringLiteral("first-steps"), QStringLiteral("trouble"), QStringLiteral("import")})
            QVERIFY2(idSet.contains(anchor), qPrintable(name + QStringLiteral(" lacks ") + anchor));

        QStringList broken;
        for (const QString &link : matches(page, QStringLiteral("href=\"#([^\"]*)\""))) {
            if (!idSet.contains(link)) broken.append(u'#' + link);
        }
        for (const QString &picture : matches(page, QStringLiteral("<img[^>]*\\ssrc=\"([^\"]+)\""))) {
            if (!QFileInfo(helpFolder() + picture).isFile()) broken.append(picture);
        }
        for (const QString &img : matches(page, QStringLiteral("(<img[^>]*>)"))) {
            if (!img.contains(QLatin1String(" alt=\""))) broken.append(img + QStringLiteral(" (no alt)"));
        }
        QVERIFY2(broken.isEmpty(), qPrintable(name + QStringLiteral(": ") + broken.join(u' ')));
        QVERIFY(page.contains(QStringLiteral("<html lang=\"")));
    }

    // Without a printer a print offers its own PDF file: the first advice of "When something
    // goes wrong" says so, and no longer sends the user to the printer set-up for one.
    void thePrinterAdviceIsThePdfOffered_data() { everyPageAnswersEveryTopic_data(); }
    void thePrinterAdviceIsThePdfOffered()
    {
        QFETCH(QString, language);
        const QString page = read(helpFolder() + pageNamedBy(language));
        const QString advice = matches(page, QStringLiteral("(?s)<section id=\"trouble\">.*?<dd>(.*?)</dd>"))
                                   .value(0)
                                   .simplified();
        QVERIFY2(advice.contains(QLatin1String("<b>.pdf</b>")), qPrintable(advice));
        QVERIFY2(!advice.contains(QLatin1String("Print to File")), qPrintable(advice));
    }

    void anInstalledPageFollowsTheProgram_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("age");
        QTest::addColumn<bool>("replaced");
        // Days before the program's own file (negative: after it).
        QTest::newRow("a page of an earlier build") << "mirlen.html" << 30 << true;
        QTest::newRow("a picture of an earlier build") << "help-pictures/en/main.png" << 30 << true;
        QTest::newRow("a page fetched since") << "mirlfr.html" << -1 << false;
        // A language file too follows the program, unless fetched since (its own test).
        QTest::newRow("a language file of an earlier build") << "English.lang" << 30 << true;
    }
    void anInstalledPageFollowsTheProgram()
    {
        QFETCH(QString, file);
        QFETCH(int, age);
        QFETCH(bool, replaced);
        mirltest::freshProgramFolder();
        const QString path = core::AppDir + file;
        const QByteArray shipped = mirltest::readFile(path);
        QVERIFY(!shipped.isEmpty());
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write("kept by the user");
            f.close();
            const QDateTime program = QFileInfo(QCoreApplication::applicationFilePath()).lastModified();
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(program.addDays(-age), QFileDevice::FileModificationTime));
        }
        QVERIFY(core::LayOutInstalledFiles());
        QCOMPARE(mirltest::readFile(path) == shipped, replaced);
        QVERIFY(!QFileInfo::exists(path + QStringLiteral(".part")));
    }
};

MIRL_TEST_CLASS(TestHelpPages)
#include "help_pages_test.moc"
