// Every text key the program uses is in every language file it ships.

#include "support/program_folder.h"
#include "support/test_main.h"

#include "data/core/app_paths.h"
#include "data/core/globals.h"
#include "data/core/language_files.h"
#include "data/core/texts.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

class TestLanguageFiles : public QObject
{
    Q_OBJECT

    // The text keys written in the sources: a section name, four digits and a kind.
    static const QSet<QString> &keysInSources()
    {
        static const QSet<QString> keys = readKeysInSources();
        return keys;
    }
    static QSet<QString> readKeysInSources()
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

    // The texts of one language as its folder of data/lang holds them: "[section] entry" to
    // the value and the fragment file that holds it.
    struct Text
    {
        QString value;
        QString fragment;
    };
    static QMap<QString, Text> textsOf(const QString &language)
    {
        QMap<QString, Text> texts;
        const QDir dir(QStringLiteral(MIRL_SOURCE_DIR "/data/lang/") + language);
        for (const QString &name : dir.entryList({QStringLiteral("*.lang")}, QDir::Files, QDir::Name)) {
            QFile f(dir.filePath(name));
            if (!f.open(QIODevice::ReadOnly)) continue;
            QString section;
            for (const QString &raw : QString::fromUtf8(f.readAll()).split(u'\n')) {
                const QString line = raw.trimmed();
                if (line.isEmpty() || line.startsWith(u';')) continue;
                if (line.startsWith(u'[') && line.endsWith(u']')) {
                    section = line.mid(1, line.size() - 2);
                    continue;
                }
                const qsizetype eq = line.indexOf(u'=');
                if (eq > 0)
                    texts.insert(QStringLiteral("[%1] %2").arg(section, line.left(eq).trimmed()),
                                 {line.mid(eq + 1), language + u'/' + name});
            }
        }
        return texts;
    }
    static QStringList shippedLanguages()
    {
        return QDir(QStringLiteral(MIRL_SOURCE_DIR "/data/lang"))
            .entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    }

    // Texts that read the same as in English yet are translated: words both languages share,
    // names, and the colour names that every language shows as they are.
    static QStringList sameAsEnglish(const QString &language)
    {
        static const QStringList everyLanguage = {
            "Mirl", "OK", "Version", "Magnum", "Château", "Domaine", "Rosé", "Aqua Marine", "Light Cyan",
            "Navajo White", "Light Salmon", "French%Spanish%English%German%Dutch%Portuguese%Italian%Catalan",
            "Vodirad 1", "Vodirad 2", "Vodirad 3", "Web", "Internet",
            // The start of the manuals' file names on the update site.
            "manuel",
            // The colour words of every language that the rack plans recognise in a wine's
            // colour, the same in every file.
            "Rouge", "Blanc", "Red", "White", "Rot", "Weiß", "Rood", "Witte", "Tinto", "Blanco", "Rosado",
            "Rosso", "Bianco", "Rosato", "Branco", "Negre", "Rosat"};
        static const QMap<QString, QStringList> words = {
            {"French", {"Standard",     "Maintenance",  "Index",   "Options",     "Downloads",    "Notes",
                        "Confirmation", "Coupon",       "Coupons", "Appellation", "Appellations", "Article",
                        "Articles",     "Consultation", "Date",    "Btl",         "1/2 Btl",      "eMail",
                        "Page",         "Portrait",     "Format",  "Position",    "Total"}},
            {"German",
             {"Administrator", "Appellation", "Name", "Name:", "Region", "Zoom", "System:", "Import/Export",
              "<< Details", "Details >>", "Format", "Standard"}},
            {"Dutch", {"Downloads", "Help", "Percentage", "Postcode", "<< Details", "Details >>"}},
            {"Spanish", {"Error", "- Error", "Manual", "No", "eMail"}},
            {"Portuguese", {"Manual", "Zoom", "eMail"}},
            {"Italian", {"Backup", "File", "No", "Password", "Standard", "Zoom", "eMail"}},
            {"Catalan",
             {"Error", "- Error", "Manual", "Manuals", "No", "Notes", "Article", "Articles", "Regions",
              "Format"}},
        };
        return everyLanguage + words.value(language);
    }
    // A value that is a file name, a number, a date, a flag or a code reads the same in
    // every language.
    static bool languageFree(const QString &key, const QString &value)
    {
        static const QRegularExpression kind(QStringLiteral("(fic|num|dat|mnt|boo)$"));
        static const QRegularExpression fileName(QStringLiteral("^[\\w*.-]+\\.[A-Za-z0-9]{2,4}$"));
        static const QRegularExpression code(QStringLiteral("^[A-Z0-9]{1,4}$"));
        static const QRegularExpression letter(QStringLiteral("\\p{L}"));
        return kind.match(key).hasMatch() || fileName.match(value).hasMatch() ||
               code.match(value).hasMatch() || !letter.match(value).hasMatch();
    }

private Q_SLOTS:
    void init() { mirltest::freshProgramFolder(); }

    void everyKeyIsInEveryLanguage_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString &language : shippedLanguages())
            QTest::newRow(qPrintable(language)) << language;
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

        // Every language holds the texts English holds, no more, each in the fragment of the
        // same name.
        const QMap<QString, Text> english = textsOf(QStringLiteral("English"));
        const QMap<QString, Text> texts = textsOf(language);
        QStringList faults;
        for (auto e = english.cbegin(); e != english.cend(); ++e) {
            const auto t = texts.constFind(e.key());
            const QString expected = language + e->fragment.mid(e->fragment.indexOf(u'/'));
            if (t == texts.cend())
                faults.append(expected + QStringLiteral(" lacks ") + e.key());
            else if (t->fragment != expected)
                faults.append(t->fragment + QStringLiteral(" holds ") + e.key() + QStringLiteral(" of ") +
                              expected);
        }
        for (auto t = texts.cbegin(); t != texts.cend(); ++t) {
            if (!english.contains(t.key()))
                faults.append(t->fragment + QStringLiteral(" holds ") + t.key() +
                              QStringLiteral(", which English lacks"));
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // A program folder laid out by an earlier build holds language files that lack the texts
    // added since: the layout of a start gives it the program's own. A file the language
    // update fetched since, whose number is above the program's, is kept, and so is one of
    // the same number changed since the program was made; a file kept keeps its own texts
    // and is given those it lacks, so that no text is missing either way. A file replaced
    // that held a text of its own (edited before the program was built, a file of the user's
    // without its section Lang) is kept whole beside it, and said so once; one that the layout
    // of an earlier build recorded as its own, its texts worded otherwise, is not.
    void anEarlierFileGivesWayToTheProgramsOwn_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("above");
        QTest::addColumn<bool>("numbered");
        QTest::addColumn<bool>("changedSince");
        QTest::addColumn<bool>("edited");
        QTest::addColumn<bool>("sectionLang");
        QTest::addColumn<bool>("recorded");
        QTest::addColumn<bool>("replaced");
        for (const QString &language : shippedLanguages()) {
            const auto row = [&language](const char *name) -> QTestData & {
                return QTest::newRow(qPrintable(language + QStringLiteral(": ") + QLatin1String(name)))
                       << language;
            };
            row("same number") << 0 << true << false << true << true << false << true;
            row("same number, as laid out") << 0 << true << false << false << true << false << true;
            row("same number, worded otherwise by an earlier build")
                << 0 << true << false << true << true << true << true;
            row("lower number") << -1 << true << false << true << true << false << true;
            row("lower number, changed since") << -1 << true << true << true << true << false << true;
            row("no number") << 0 << false << false << true << true << false << true;
            row("no section Lang, changed since") << 0 << false << true << true << false << false << true;
            // Edited, or an earlier build's copied after the program was made (an installed
            // program keeps the time it was built, which can be older).
            row("same number, changed since") << 0 << true << true << true << true << false << false;
            row("fetched since") << 1 << true << true << true << true << false << false;
        }
    }
    void anEarlierFileGivesWayToTheProgramsOwn()
    {
        QFETCH(QString, language);
        QFETCH(int, above);
        QFETCH(bool, numbered);
        QFETCH(bool, changedSince);
        QFETCH(bool, edited);
        QFETCH(bool, sectionLang);
        QFETCH(bool, recorded);
        QFETCH(bool, replaced);
        const QString file = core::AppDir + language + QStringLiteral(".lang");
        const QByteArray shipped = mirltest::readFile(file);
        QString number;
        QVERIFY(core::readProfileString(QStringLiteral(":/install/") + language + QStringLiteral(".lang"),
                                        QStringLiteral("Lang"), QStringLiteral("2388num"), &number));
        mirltest::writeEarlierLanguageFile(file, numbered ? QByteArray::number(number.toInt() + above)
                                                          : QByteArray());
        const QDateTime laidOut = QFileInfo(file).lastModified();
        QString text = QString::fromUtf8(mirltest::readFile(file));
        QVERIFY(text.size() < shipped.size() * 3 / 4);
        // One of the texts it holds differs from the program's (a text edited, or fetched).
        static const QRegularExpression entry(QStringLiteral("\\n\\[(\\w+)\\]\\n(\\d{4}[a-z]{3})=[^\\n]*"));
        const QRegularExpressionMatch m = entry.match(text);
        QVERIFY(m.hasMatch() && m.captured(1) != QLatin1String("Lang"));
        const QString own = QStringLiteral("Texte \u00e0 soi \U0001F377");
        if (edited)
            text.replace(m.capturedStart(), m.capturedLength(),
                         QStringLiteral("\n[%1]\n%2=%3").arg(m.captured(1), m.captured(2), own));
        if (!sectionLang) {
            const qsizetype lang = text.indexOf(QLatin1String("[Lang]"));
            QVERIFY(lang >= 0);
            text.remove(lang, text.indexOf(u'[', lang + 1) - lang);
        }
        const QByteArray earlier = text.toUtf8();
        {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QVERIFY(f.write(earlier) > 0 && f.flush());
            QVERIFY(f.setFileTime(changedSince ? QDateTime::currentDateTime() : laidOut,
                                  QFileDevice::FileModificationTime));
        }
        // The earlier build laid the file out so.
        if (recorded) core::recordLaidOutLanguageFile(file);

        QVERIFY(core::LayOutInstalledFiles());
        QCOMPARE(mirltest::readFile(file) == shipped, replaced);
        QVERIFY(!QFileInfo::exists(file + QStringLiteral(".part")));
        // A file kept keeps its own texts and number, and is given those it lacked.
        QString read, kept;
        QVERIFY(core::readProfileString(file, m.captured(1), m.captured(2), &read));
        QCOMPARE(read == own, edited && !replaced);
        QVERIFY(core::readProfileString(file, QStringLiteral("Lang"), QStringLiteral("2388num"), &kept) ||
                replaced);
        if (!replaced) QCOMPARE(kept.toInt(), number.toInt() + above);
        QStringList missing;
        for (const QString &k : keysInSources()) {
            QString value;
            if (!core::readProfileString(file, k.left(k.size() - 7), k.right(7), &value)) missing.append(k);
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u' ')));
        // A file replaced with a text of its own is kept whole beside it, once.
        const QList<core::KeptLanguageFile> beside = core::UntoldKeptLanguageFiles();
        QCOMPARE(beside.size(), replaced && edited && !recorded ? 1 : 0);
        if (!beside.isEmpty()) {
            QCOMPARE(beside.first().file, language + QStringLiteral(".lang"));
            QVERIFY2(beside.first().keptAs.startsWith(language + QStringLiteral("-kept-")) &&
                         beside.first().keptAs.endsWith(QLatin1String(".lang")),
                     qPrintable(beside.first().keptAs));
            QCOMPARE(mirltest::readFile(core::AppDir + beside.first().keptAs), earlier);
        }
        core::KeptLanguageFilesTold(beside);
        QVERIFY(core::LayOutInstalledFiles());
        QVERIFY(core::UntoldKeptLanguageFiles().isEmpty());
    }

    // A start killed at the last rename of a record of the language files leaves the record's
    // whole copy beside it: the next start removes it, the record as it stood.
    void aRecordCopyLeftByAKilledStartIsRemoved_data()
    {
        QTest::addColumn<QString>("record");
        QTest::newRow("the files laid out") << QStringLiteral("LanguageFiles.sums");
        QTest::newRow("the copies kept not yet told of") << QStringLiteral("LanguageFiles.untold");
    }
    void aRecordCopyLeftByAKilledStartIsRemoved()
    {
        QFETCH(QString, record);
        const QString path = core::AppDir + record;
        const QByteArray before = mirltest::readFile(path);
        {
            QFile f(path + QStringLiteral(".part"));
            QVERIFY(f.open(QIODevice::WriteOnly) &&
                    f.write("French.lang/French-kept-20250101-120000.lang\n") > 0);
        }
        QVERIFY(core::LayOutInstalledFiles());
        QVERIFY(!QFileInfo::exists(path + QStringLiteral(".part")));
        QCOMPARE(mirltest::readFile(path), before);
    }

    // A file kept whose texts a reader would not find all: a section repeated right after
    // itself (a reader takes a section's first occurrence only), a text left empty (a reader
    // takes the first entry of a key, and an empty one as none), also above a line that holds
    // it. Completed, every text of the program's own is found in it, and its own texts and
    // lines stay.
    void aKeptFileIsGivenEveryTextAReaderMisses_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("shape");
        for (const QString &language : {QStringLiteral("English"), QStringLiteral("French")}) {
            for (const char *shape :
                 {"section repeated", "empty text", "empty quoted text", "empty text above its own"})
                QTest::newRow(qPrintable(language + QStringLiteral(": ") + QLatin1String(shape)))
                    << language << QString::fromLatin1(shape);
        }
    }
    void aKeptFileIsGivenEveryTextAReaderMisses()
    {
        QFETCH(QString, language);
        QFETCH(QString, shape);
        const QString file = core::AppDir + language + QStringLiteral(".lang");
        const QString shipped = QStringLiteral(":/install/") + language + QStringLiteral(".lang");
        QStringList lines = QString::fromUtf8(mirltest::readFile(file)).split(u'\n');
        // Fetched since: a number above the program's keeps it.
        for (QString &line : lines) {
            if (line.startsWith(QLatin1String("2388num="))) line += u'1';
        }
        const qsizetype header = lines.indexOf(QStringLiteral("[MMirl1]"));
        QVERIFY(header >= 0 && lines.at(header + 4).contains(u'='));
        if (shape == QLatin1String("section repeated"))
            lines.insert(header + 3, QStringLiteral("[MMirl1]"));
        else if (shape == QLatin1String("empty text above its own"))
            lines.insert(header + 2, lines.at(header + 2).section(u'=', 0, 0) + u'=');
        else
            lines[header + 2] =
                lines.at(header + 2).section(u'=', 0, 0) +
                (shape == QLatin1String("empty text") ? QStringLiteral("=") : QStringLiteral("=\"\""));
        const QString before = lines.join(u'\n');
        {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(before.toUtf8()) > 0);
        }
        QVERIFY(core::LayOutInstalledFiles());
        const QString after = QString::fromUtf8(mirltest::readFile(file));
        QVERIFY(after != before);
        QVERIFY(core::UntoldKeptLanguageFiles().isEmpty());
        // Every text of the program's own is found, none twice in the file's first section.
        QStringList missing;
        QString section;
        for (const QString &line : QString::fromUtf8(mirltest::readFile(shipped)).split(u'\n')) {
            const core::ProfileLine l = core::readProfileLine(line);
            if (l.kind == core::ProfileLine::Kind::Header) section = l.name;
            QString value;
            if (l.kind == core::ProfileLine::Kind::Entry && !l.value.isEmpty() &&
                !core::readProfileString(file, section, l.name, &value))
                missing.append(section + u'/' + l.name);
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u' ')));
        // Its lines stay, the empty text given its value in place.
        const QStringList kept = after.split(u'\n');
        for (const QString &line : lines) {
            if (!line.contains(u'=') || !line.section(u'=', 1).remove(u'"').isEmpty())
                QVERIFY2(kept.contains(line), qPrintable(line));
        }
        QCOMPARE(kept.count(QStringLiteral("[MMirl1]")), lines.count(QStringLiteral("[MMirl1]")));
    }

    void textsAreTranslated_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString &language : shippedLanguages()) {
            if (language != QLatin1String("English")) QTest::newRow(qPrintable(language)) << language;
        }
    }
    void textsAreTranslated()
    {
        QFETCH(QString, language);
        const QMap<QString, Text> english = textsOf(QStringLiteral("English"));
        const QMap<QString, Text> texts = textsOf(language);
        const QStringList same = sameAsEnglish(language);
        QStringList untranslated;
        for (auto t = texts.cbegin(); t != texts.cend(); ++t) {
            const auto e = english.constFind(t.key());
            if (e == english.cend() || e->value != t->value || languageFree(t.key(), t->value)) continue;
            if (!same.contains(QString(t->value).remove(u'&'))) {
                untranslated.append(t->fragment + u' ' + t.key() + QStringLiteral(" = ") + t->value);
            }
        }
        QVERIFY2(untranslated.isEmpty(),
                 qPrintable(QStringLiteral("Texts as in English (translate them, or add a word the two "
                                           "languages share to sameAsEnglish):\n") +
                            untranslated.join(u'\n')));
    }

    // A text is read from its language file up to its 254th character: every one is shorter,
    // so that none is shown cut.
    void everyTextIsReadWhole_data() { everyKeyIsInEveryLanguage_data(); }
    void everyTextIsReadWhole()
    {
        QFETCH(QString, language);
        mirltest::useLanguage(language);
        QStringList cut;
        const QMap<QString, Text> texts = textsOf(language);
        for (auto t = texts.cbegin(); t != texts.cend(); ++t) {
            const QString key = t.key();
            const qsizetype end = key.indexOf(u']');
            const QString read = core::ResString(key.mid(1, end - 1) + key.mid(end + 2), QStringLiteral("?"));
            if (read.size() == 254 && t->value.size() > 256)
                cut.append(t->fragment + u' ' + key +
                           QStringLiteral(" (%1 characters)").arg(t->value.size()));
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
    }

    void fileNamesItsOwnLanguage_data() { everyKeyIsInEveryLanguage_data(); }
    void fileNamesItsOwnLanguage()
    {
        QFETCH(QString, language);
        QString value;
        QVERIFY(core::readProfileString(core::AppDir + language + QStringLiteral(".lang"),
                                        QStringLiteral("Lang"), QStringLiteral("0194lab"), &value));
        QCOMPARE(value, language);
    }
};
MIRL_TEST_CLASS(TestLanguageFiles)

#include "language_files_test.moc"
