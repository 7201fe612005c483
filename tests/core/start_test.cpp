// The start procedure: program folder, start-up settings, single copy, main window.

#include "support/full_disk.h"
#include "support/program_folder.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/core/app_paths.h"
#include "data/core/globals.h"
#include "data/core/language_files.h"
#include "data/core/program_state.h"
#include "data/core/settings.h"
#include "data/core/start.h"
#include "data/core/startup_state.h"
#include "data/core/texts.h"
#include "data/db/connection.h"
#include "data/main/single_instance.h"
#include "data/update/program_versions.h"
#include "windows/main/main_window.h"
#include "windows/main/menu_column.h"
#include "windows/main/start_procedure.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

#include <sys/stat.h>
#include <unistd.h>

using namespace core;

namespace {
QString setting(const QString &key)
{
    return db::scalar(QStringLiteral("SELECT SetLib FROM Setting WHERE SetCle = ? ORDER BY Set_Id"), {key})
        .toString();
}
int rows(const QString &key)
{
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM Setting WHERE SetCle = ?"), {key}).toInt();
}
void touch(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    f.open(QIODevice::WriteOnly);
}
// Gives the language file a text of its own, as edited before the program was built (an
// upgrade then finds it laid out before the program was made); `edited` is what it then holds.
bool editBeforeTheBuild(const QString &file, QByteArray *edited)
{
    *edited = mirltest::readFile(file);
    edited->replace("\n[MMirl1]\n", "\n[MMirl1]\n0042mes=Mon texte \xc3\xa0 moi\n");
    QFile f(file);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(*edited) > 0 && f.flush() &&
           f.setFileTime(QFileInfo(QCoreApplication::applicationFilePath()).lastModified().addDays(-1),
                         QFileDevice::FileModificationTime);
}
// What holds a name: a file, a link (to a file elsewhere, or leading nowhere), a pipe, a folder.
enum class At { File, Link, Pipe, Folder };
// Where a start that kept language files ended: not, before it told of them, before it put
// the program's own in their place.
enum class Ended { No, BeforeTelling, BeforeReplacing };
// Deletes the main windows a start left; a window that goes may take others with it.
void deleteMainWindows()
{
    QList<QPointer<QWidget>> all;
    for (QWidget *w : QApplication::topLevelWidgets())
        all.append(w);
    for (const QPointer<QWidget> &w : all) {
        if (w && w->objectName() == QLatin1String("Fmirl1")) delete w.data();
    }
}

} // namespace

class TestStart : public QObject
{
    Q_OBJECT

    QTemporaryDir home_;

    // Starts the program on the folder MIRL_HOME names, with `settings` stored first.
    QWidget *start(const QList<QPair<QString, QString>> &settings = {})
    {
        if (!settings.isEmpty()) {
            AppDir = defaultAppDir();
            LayOutInstalledFiles();
            db::OpenMda();
            for (const auto &s : settings)
                SettingInsert(s.first, s.second);
        }
        SettingClose();
        db::resetConnectionState();
        resetGlobals();
        const int rc = StartProcedure(false);
        if (rc != -1) return nullptr;
        const QWidgetList all = QApplication::topLevelWidgets();
        for (QWidget *w : all) {
            if (w->objectName() == QLatin1String("Fmirl1") && w->isVisible()) return w;
        }
        return nullptr;
    }

private Q_SLOTS:
    void init()
    {
        mirltest::clearShownWindows();
        deleteMainWindows();
        static int n = 0;
        qputenv("MIRL_HOME", QFile::encodeName(home_.path() + QStringLiteral("/start%1").arg(++n)));
    }

    void emptyFolderIsLaidOutAndReachesTheMainWindow()
    {
        QWidget *main = start();
        QVERIFY(main);
        for (const char *f :
             {"Syst.Mda", "mirltest.mdb", "French.lang", "English.lang", "Images/CHATEAU.JPG"})
            QVERIFY2(QFile::exists(AppDir + QLatin1String(f)), f);
        QCOMPARE(VersionText, QStringLiteral("08.05.0303"));
        QCOMPARE(AppTitle, QStringLiteral("Mirl V08.05 "));
        QVERIFY(main->windowTitle().startsWith(QStringLiteral("Mirl V08.05")));
        QVERIFY(db::BaseOpen);
        QCOMPARE(db::DbName, QStringLiteral("mirltest.mdb"));
        // The POSIX locale reads as English.
        QCOMPARE(LangSetting, QStringLiteral("English"));
        QCOMPARE(setting(QStringLiteral("Language")), QStringLiteral("English"));
        QCOMPARE(MainBmpPath, AppDir + QStringLiteral("Images/CHATEAU.JPG"));
        QVERIFY(mirltest::shownWindows().isEmpty());
        // The temporary folder is private.
        const QFile::Permissions p = QFileInfo(GetTempDir()).permissions();
        QVERIFY(p & QFile::WriteOwner);
        QVERIFY(!(p & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther)));
    }

    // A program folder laid out by an earlier build, whose language files lack the texts added
    // since, starts with every text: no text is missing, no download is offered. Its files
    // give way to the program's own, or, copied after the program was made (an installed
    // program keeps the time it was built), are kept and given the texts they lack.
    void aFolderOfAnEarlierBuildStartsWithEveryText_data()
    {
        QTest::addColumn<bool>("copiedSince");
        QTest::newRow("laid out before the program was made") << false;
        QTest::newRow("laid out after the program was made") << true;
    }
    void aFolderOfAnEarlierBuildStartsWithEveryText()
    {
        QFETCH(bool, copiedSince);
        AppDir = defaultAppDir();
        QVERIFY(LayOutInstalledFiles());
        for (const char *language : {"English", "French"}) {
            const QString file = AppDir + QLatin1String(language) + QStringLiteral(".lang");
            mirltest::writeEarlierLanguageFile(file, "1");
            QFile f(file);
            if (copiedSince)
                QVERIFY(f.open(QIODevice::ReadWrite) &&
                        f.setFileTime(QDateTime::currentDateTime(), QFileDevice::FileModificationTime));
        }
        QVERIFY(start());
        QCOMPARE(LangSetting, QStringLiteral("English"));
        QVERIFY2(mirltest::shownWindows().isEmpty(), qPrintable(mirltest::shownMessages().join(u'\n')));
        QCOMPARE(mirltest::readFile(AppDir + QStringLiteral("French.lang")) ==
                     mirltest::readFile(QStringLiteral(":/install/French.lang")),
                 !copiedSince);
        for (const char *language : {"English", "French"}) {
            QString own, kept;
            const QString file = AppDir + QLatin1String(language) + QStringLiteral(".lang");
            const QString shipped =
                QStringLiteral(":/install/") + QLatin1String(language) + QStringLiteral(".lang");
            QVERIFY(readProfileString(shipped, QStringLiteral("FmirlCR"), QStringLiteral("4124mes"), &own));
            QVERIFY(readProfileString(file, QStringLiteral("FmirlCR"), QStringLiteral("4124mes"), &kept));
            QCOMPARE(kept, own);
        }
    }

    // The language file of the interface language, edited before the program was built (an
    // upgrade then finds it laid out before the program was made): the start puts the
    // program's own in its place, keeps it whole beside it and says so once, in the interface
    // language; several files kept are told in one message, each by its copy. A start that
    // kept them and ended before it told of them (killed) leaves them to be told by the next;
    // one that ended before it put the program's own in their place, the next keeps no second
    // copy of.
    void aLanguageFileEditedBeforeTheBuildIsKeptAndToldOnce_data()
    {
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<Ended>("ended");
        QTest::newRow("English") << QStringList{QStringLiteral("English")} << Ended::No;
        QTest::newRow("French") << QStringList{QStringLiteral("French")} << Ended::No;
        QTest::newRow("German, and French beside it")
            << QStringList{QStringLiteral("German"), QStringLiteral("French")} << Ended::No;
        QTest::newRow("French, kept by a start ended before it told")
            << QStringList{QStringLiteral("French")} << Ended::BeforeTelling;
        QTest::newRow("German, and French beside it, kept by a start ended before it told")
            << QStringList{QStringLiteral("German"), QStringLiteral("French")} << Ended::BeforeTelling;
        QTest::newRow("French, kept by a start ended before it replaced it")
            << QStringList{QStringLiteral("French")} << Ended::BeforeReplacing;
        QTest::newRow("German, and French beside it, kept by a start ended before it replaced them")
            << QStringList{QStringLiteral("German"), QStringLiteral("French")} << Ended::BeforeReplacing;
    }
    void aLanguageFileEditedBeforeTheBuildIsKeptAndToldOnce()
    {
        QFETCH(QStringList, languages);
        QFETCH(Ended, ended);
        const QString &language = languages.first();
        AppDir = defaultAppDir();
        QVERIFY(LayOutInstalledFiles());
        QHash<QString, QByteArray> editedFiles;
        for (const QString &edit : std::as_const(languages)) {
            QByteArray edited;
            QVERIFY(editBeforeTheBuild(AppDir + edit + QStringLiteral(".lang"), &edited));
            editedFiles.insert(edit, edited);
        }
        // The start laid the folder out, or kept the files only, then its process ended with
        // all it held.
        if (ended == Ended::BeforeTelling) QVERIFY(LayOutInstalledFiles());
        for (const QString &edit : std::as_const(languages)) {
            const QString file = edit + QStringLiteral(".lang");
            if (ended == Ended::BeforeReplacing)
                QVERIFY(keepOwnTexts(QStringLiteral(":/install/") + file, AppDir + file));
        }
        if (ended != Ended::No) resetProgramState();
        QVERIFY(start({{QStringLiteral("Language"), language}}));
        QStringList kept;
        for (const QString &edit : std::as_const(languages)) {
            QCOMPARE(mirltest::readFile(AppDir + edit + QStringLiteral(".lang")),
                     mirltest::readFile(QStringLiteral(":/install/") + edit + QStringLiteral(".lang")));
            const QStringList copies =
                QDir(AppDir).entryList({edit + QStringLiteral("-kept-*.lang")}, QDir::Files);
            QCOMPARE(copies.size(), 1);
            QCOMPARE(mirltest::readFile(AppDir + copies.first()), editedFiles.value(edit));
            kept += copies;
        }
        const QList<mirltest::ShownWindow> shown = mirltest::shownWindows();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().heading, ResString(QStringLiteral("MMirl12320mes")));
        const bool several = kept.size() > 1;
        const QString intro =
            ResString(several ? QStringLiteral("MMirl12326mes") : QStringLiteral("MMirl12322mes"));
        const QString close =
            ResString(several ? QStringLiteral("MMirl12328mes") : QStringLiteral("MMirl12324mes"));
        QVERIFY(!intro.isEmpty() && !close.isEmpty());
        const QString &told = shown.first().text;
        QVERIFY2(told.startsWith(intro + QStringLiteral("\r\n")), qPrintable(told));
        QVERIFY2(told.endsWith(QStringLiteral("\r\n") + close), qPrintable(told));
        QCOMPARE(told.count(QStringLiteral("\r\n")), kept.size() + 1);
        for (const QString &copy : std::as_const(kept))
            QVERIFY2(told.contains(QStringLiteral("\r\n") + AppDir + copy + QStringLiteral("\r\n")),
                     qPrintable(told));
        // Once: the next start says nothing more.
        deleteMainWindows();
        mirltest::clearShownWindows();
        QVERIFY(start());
        QVERIFY2(mirltest::shownWindows().isEmpty(), qPrintable(mirltest::shownMessages().join(u'\n')));
        kept.sort();
        QCOMPARE(QDir(AppDir).entryList({QStringLiteral("*-kept-*.lang")}, QDir::Files, QDir::Name), kept);
    }

    // A link at the folder of the help pictures, whose pictures each build replaces, would
    // have them written wherever it leads: the start puts a folder of its own in its place,
    // and leaves where it led as it was.
    void aLinkAtTheHelpPicturesGivesWayToAFolder_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("nowhere");
        QTest::newRow("the folder of the pictures") << QStringLiteral("help-pictures") << false;
        QTest::newRow("the folder of one language's pictures") << QStringLiteral("help-pictures/en") << false;
        QTest::newRow("leading nowhere") << QStringLiteral("help-pictures") << true;
    }
    void aLinkAtTheHelpPicturesGivesWayToAFolder()
    {
        QFETCH(QString, link);
        QFETCH(bool, nowhere);
        // Where the link leads: a folder of pictures of one language's, or of every language's.
        QTemporaryDir elsewhere(home_.path() + QStringLiteral("/elsewhere-XXXXXX"));
        const QString pictures = elsewhere.path() + QStringLiteral("/en");
        touch(pictures + QStringLiteral("/main.png"));
        const QString led = nowhere                               ? elsewhere.path() + QStringLiteral("/none")
                            : link.endsWith(QLatin1String("/en")) ? pictures
                                                                  : elsewhere.path();
        AppDir = defaultAppDir();
        QVERIFY(QDir().mkpath(QFileInfo(AppDir + link).absolutePath()));
        QVERIFY(QFile::link(led, AppDir + link));
        QVERIFY(start());
        const QFileInfo folder(AppDir + link);
        QVERIFY(folder.isDir() && !folder.isSymLink());
        QCOMPARE(mirltest::readFile(AppDir + QStringLiteral("help-pictures/en/main.png")),
                 mirltest::readFile(QStringLiteral(":/install/help-pictures/en/main.png")));
        const auto entries = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System;
        QCOMPARE(QDir(elsewhere.path()).entryList(entries), QStringList{QStringLiteral("en")});
        QCOMPARE(QDir(pictures).entryList(entries), QStringList{QStringLiteral("main.png")});
        QCOMPARE(QFileInfo(pictures + QStringLiteral("/main.png")).size(), 0);
    }

    // A link leading nowhere at the name the start would keep a language file under: the
    // start leaves it as it is, and keeps the file under a name of its own.
    void aLinkAtAKeptCopysNameIsLeftToIt()
    {
        AppDir = defaultAppDir();
        QVERIFY(LayOutInstalledFiles());
        QByteArray edited;
        QVERIFY(editBeforeTheBuild(AppDir + QStringLiteral("English.lang"), &edited));
        // Every name of the next seconds.
        QStringList links;
        const QDateTime now = QDateTime::currentDateTime();
        for (int s = 0; s < 30; ++s) {
            const QString stamp = now.addSecs(s).toString(QStringLiteral("yyyyMMdd-HHmmss"));
            links.append(QStringLiteral("English-kept-%1.lang").arg(stamp));
            QVERIFY(QFile::link(home_.path() + QStringLiteral("/nowhere/") + stamp, AppDir + links.last()));
        }
        QVERIFY(start());
        for (const QString &link : std::as_const(links))
            QVERIFY(QFileInfo(AppDir + link).isSymLink() && !QFileInfo::exists(AppDir + link));
        QVERIFY(!QFileInfo::exists(home_.path() + QStringLiteral("/nowhere")));
        QStringList copies =
            QDir(AppDir).entryList({QStringLiteral("English-kept-*.lang")}, QDir::System | QDir::Files);
        for (const QString &link : std::as_const(links))
            copies.removeAll(link);
        QCOMPARE(copies.size(), 1);
        QCOMPARE(mirltest::readFile(AppDir + copies.first()), edited);
        QCOMPARE(mirltest::shownWindows().size(), 1);
        QVERIFY2(mirltest::shownWindows().first().text.contains(AppDir + copies.first()),
                 qPrintable(mirltest::shownWindows().first().text));
    }

    // A link at the name of the record of the installed program, which each start writes: the
    // start puts its record in the link's place, and leaves where it led as it was.
    void aLinkAtTheInstalledProgramsRecordGivesWayToIt()
    {
        AppDir = defaultAppDir();
        QVERIFY(LayOutInstalledFiles());
        const QString elsewhere = home_.path() + QStringLiteral("/elsewhere.program");
        {
            QFile f(elsewhere);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write("mine\n") == 5);
        }
        const QString record = AppDir + update::kInstalledName;
        QFile::remove(record);
        QVERIFY(QFile::link(elsewhere, record));
        QVERIFY(start());
        QVERIFY(!QFileInfo(record).isSymLink());
        QCOMPARE(update::InstalledProgram(), QCoreApplication::applicationFilePath());
        QCOMPARE(mirltest::readFile(elsewhere), QByteArray("mine\n"));
    }

    // A record of the language files that no start wrote (a line naming a file out of the
    // folder, or no kept copy), or another file than its own at its name (a link to a record
    // elsewhere, a pipe): the start keeps the edited file, tells of the one copy it keeps, and
    // of nothing else.
    void aRecordOfTheLanguageFilesReachesNothingBeyondTheFolder_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QByteArray>("held");
        QTest::addColumn<At>("at");
        const QString untold = QStringLiteral("LanguageFiles.untold");
        const QString sums = QStringLiteral("LanguageFiles.sums");
        QTest::newRow("a copy named out of the folder")
            << untold << QByteArray("English.lang/../outside.lang\n") << At::File;
        QTest::newRow("a copy named by a path")
            << untold << QByteArray("English.lang/Images/../../outside.lang\n") << At::File;
        QTest::newRow("another file of the folder named")
            << untold << QByteArray("English.lang/Syst.Mda\n") << At::File;
        QTest::newRow("a link to copies not told of elsewhere")
            << untold << QByteArray("English.lang/English-kept-20250101-120000.lang\n") << At::Link;
        QTest::newRow("a link to files laid out elsewhere")
            << sums << QByteArray("%check% English.lang\n") << At::Link;
        QTest::newRow("a pipe at the copies not told of") << untold << QByteArray() << At::Pipe;
        QTest::newRow("a pipe at the files laid out") << sums << QByteArray() << At::Pipe;
    }
    void aRecordOfTheLanguageFilesReachesNothingBeyondTheFolder()
    {
        QFETCH(QString, record);
        QFETCH(QByteArray, held);
        QFETCH(At, at);
        AppDir = defaultAppDir();
        QVERIFY(LayOutInstalledFiles());
        QByteArray edited;
        QVERIFY(editBeforeTheBuild(AppDir + QStringLiteral("English.lang"), &edited));
        held.replace("%check%", QCryptographicHash::hash(edited, QCryptographicHash::Sha256).toHex());
        // A copy told of at an earlier start, which only the record elsewhere names.
        const QString toldBefore = QStringLiteral("English-kept-20250101-120000.lang");
        touch(AppDir + toldBefore);
        const QString outside = home_.path() + QStringLiteral("/outside.lang");
        const QString elsewhere = home_.path() + u'/' + record;
        {
            QFile f(outside);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write("[Lang]\n") > 0);
            QFile r(at == At::File ? AppDir + record : elsewhere);
            QVERIFY(QFile::remove(AppDir + record) || !QFileInfo::exists(AppDir + record));
            if (at != At::Pipe) QVERIFY(r.open(QIODevice::WriteOnly) && r.write(held) == held.size());
        }
        if (at == At::Link) QVERIFY(QFile::link(elsewhere, AppDir + record));
        if (at == At::Pipe) QCOMPARE(::mkfifo(QFile::encodeName(AppDir + record).constData(), 0600), 0);
        QVERIFY(start());
        QStringList copies = QDir(AppDir).entryList({QStringLiteral("English-kept-*.lang")}, QDir::Files);
        QVERIFY(copies.removeOne(toldBefore));
        QCOMPARE(copies.size(), 1);
        QCOMPARE(mirltest::readFile(AppDir + copies.first()), edited);
        // One message, of that one copy.
        QCOMPARE(mirltest::shownWindows().size(), 1);
        const QString told = mirltest::shownWindows().first().text;
        QVERIFY2(told.contains(QStringLiteral("\r\n") + AppDir + copies.first() + QStringLiteral("\r\n")) &&
                     told.count(QStringLiteral("\r\n")) == 2,
                 qPrintable(told));
        QCOMPARE(mirltest::readFile(outside), QByteArray("[Lang]\n"));
        if (at == At::Link) QCOMPARE(mirltest::readFile(elsewhere), held);
    }

    // A file, or a link leading nowhere, where a folder of the program's goes, or a folder
    // where a file of its goes (one written beside the file it replaces, the record of the
    // language files kept not yet told of, when the start keeps one): the start says which
    // name something else holds, in place of blaming the disk.
    void aFileWhereAFolderOfTheProgramGoesIsNamed_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<At>("at");
        QTest::addColumn<bool>("edited");
        QTest::newRow("a file at the help pictures") << QStringLiteral("help-pictures") << At::File << false;
        QTest::newRow("a file at one language's pictures")
            << QStringLiteral("help-pictures/en") << At::File << false;
        QTest::newRow("a file at the pictures") << QStringLiteral("Images") << At::File << false;
        QTest::newRow("a link leading nowhere at the pictures")
            << QStringLiteral("Images") << At::Link << false;
        QTest::newRow("a folder at a language file's copy written beside it")
            << QStringLiteral("English.lang.part") << At::Folder << false;
        QTest::newRow("a folder at the copies kept not told of")
            << QStringLiteral("LanguageFiles.untold") << At::Folder << true;
        QTest::newRow("a folder at the copy of that record written beside it")
            << QStringLiteral("LanguageFiles.untold.part") << At::Folder << true;
    }
    void aFileWhereAFolderOfTheProgramGoesIsNamed()
    {
        QFETCH(QString, name);
        QFETCH(At, at);
        QFETCH(bool, edited);
        AppDir = defaultAppDir();
        if (edited) {
            QVERIFY(LayOutInstalledFiles());
            QByteArray text;
            QVERIFY(editBeforeTheBuild(AppDir + QStringLiteral("English.lang"), &text));
        }
        QVERIFY(QDir().mkpath(QFileInfo(AppDir + name).absolutePath()));
        if (at == At::Link)
            QVERIFY(QFile::link(home_.path() + QStringLiteral("/nowhere"), AppDir + name));
        else if (at == At::Folder)
            touch(AppDir + name + QStringLiteral("/mine"));
        else
            touch(AppDir + name);
        SettingClose();
        db::resetConnectionState();
        resetGlobals();
        QCOMPARE(StartProcedure(false), 1);
        QCOMPARE(mirltest::shownMessages(),
                 QStringList{QStringLiteral("Mirl cannot write in its folder:\r\n") + defaultAppDir() + name +
                             QStringLiteral("\r\nFile already exists")});
        QCOMPARE(mirltest::shownWindows().at(0).heading, QStringLiteral("Cannot start"));
        QVERIFY(!QFileInfo::exists(home_.path() + QStringLiteral("/nowhere")));
        if (at == At::Folder) QVERIFY(QFileInfo::exists(AppDir + name + QStringLiteral("/mine")));
    }

    // A data file at a path of 128 to 255 characters that an earlier version saved, beside the
    // further row of a longer path saved before (an earlier version knows nothing of such
    // rows): the start opens that file, not the demonstration file.
    void aPathSavedBesideARowLeftOpensItsFile()
    {
        AppDir = defaultAppDir();
        QVERIFY(LayOutInstalledFiles());
        const QString folder = AppDir + QStringLiteral("caves de la maison ").leftJustified(70, u'x') + u'/' +
                               QStringLiteral("cellier ").leftJustified(70, u'y') + u'/';
        QVERIFY(QDir().mkpath(folder));
        const QString file = folder + QStringLiteral("Cave.mdb");
        QVERIFY(QFile::copy(AppDir + QStringLiteral("mirltest.mdb"), file));
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
        const QString stored = toStoredPath(file);
        QVERIFY(stored.size() >= 128 && stored.size() <= 255);
        db::OpenMda();
        SettingInsert(QStringLiteral("FicPath"), stored);
        // The row a longer path saved before left, older than the path's own row.
        SettingInsert(QStringLiteral("FicPath~2"), QStringLiteral("/Cave.mdb"));
        db::exec(QStringLiteral("UPDATE Setting SET SetMaj = '2025061809:30:00' WHERE SetCle = 'FicPath~2'"));
        QVERIFY(start());
        QVERIFY(db::BaseOpen);
        QCOMPARE(db::DbPath, file);
        QVERIFY2(mirltest::shownWindows().isEmpty(), qPrintable(mirltest::shownMessages().join(u'\n')));
    }

    // A first start on a fresh program folder takes the system's language when its file
    // ships. The system locale is read once per process, so each language starts the test
    // program again under it.
    void firstStartTakesTheSystemLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("locale");
        QTest::newRow("Spanish") << "Spanish"
                                 << "es_ES.UTF-8";
        QTest::newRow("German") << "German"
                                << "de_DE.UTF-8";
        QTest::newRow("Dutch") << "Dutch"
                               << "nl_NL.UTF-8";
        QTest::newRow("Portuguese") << "Portuguese"
                                    << "pt_PT.UTF-8";
        QTest::newRow("Italian") << "Italian"
                                 << "it_IT.UTF-8";
        QTest::newRow("Catalan") << "Catalan"
                                 << "ca_ES.UTF-8";
    }
    void firstStartTakesTheSystemLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, locale);
        if (!QFileInfo(QStringLiteral(MIRL_SOURCE_DIR "/data/lang/") + language).isDir())
            QSKIP("The program does not ship this language.");
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("MIRL_TEST_LOCALE"), locale);
        env.insert(QStringLiteral("LANG"), locale);
        env.insert(QStringLiteral("MIRL_SYSTEM_LANGUAGE"), language);
        env.insert(QStringLiteral("TMPDIR"), home_.path());
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--class"), QStringLiteral("TestStart"),
                     QStringLiteral("startsInTheSystemLanguage")});
        QVERIFY(child.waitForFinished(240000));
        const QByteArray output = child.readAll();
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, output.constData());
        QVERIFY2(output.contains("PASS   : TestStart::startsInTheSystemLanguage()"), output.constData());
    }
    // The start of the test above, in the process it runs under the system language.
    void startsInTheSystemLanguage()
    {
        const QString language = qEnvironmentVariable("MIRL_SYSTEM_LANGUAGE");
        if (language.isEmpty())
            QSKIP("Runs under a system language that firstStartTakesTheSystemLanguage sets.");
        // The whole start, its splash included.
        SettingClose();
        db::resetConnectionState();
        resetGlobals();
        resetStartupState();
        mirltest::whenShown(QStringLiteral("Fintro"), [](QWidget *) {});
        QCOMPARE(StartProcedure(), -1);
        mainwin::Fmirl1 *main = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->objectName() == QLatin1String("Fmirl1") && w->isVisible())
                main = qobject_cast<mainwin::Fmirl1 *>(w);
        }
        QVERIFY(main);
        QCOMPARE(LangSetting, language);
        QCOMPARE(LangFile, AppDir + language + QStringLiteral(".lang"));
        QCOMPARE(setting(QStringLiteral("Language")), language);
        auto text = [&](const char *section, const char *entry) {
            QString value;
            readProfileString(LangFile, QLatin1String(section), QLatin1String(entry), &value);
            return value;
        };
        QCOMPARE(AppTitle, text("MMirl2", "0468tit") + QStringLiteral(" V08.05 "));
        QCOMPARE(main->windowTitle().left(AppTitle.size()), AppTitle);
        QCOMPARE(main->MnuP0->titleLabel(1)->text(), text("Fmirl1", "0000mnu"));
        QCOMPARE(main->MnuP0->entryLabel(2, 0)->text(), text("Fmirl1", "0038mnu"));
        // The splash, the machine-translation notice, and no warning of a missing text.
        QStringList shown;
        for (const auto &w : mirltest::shownWindows())
            shown.append(w.name);
        QCOMPARE(shown, (QStringList{QStringLiteral("Fintro"), QStringLiteral("Fmirl11")}));
    }

    void startUpSettings()
    {
        QVERIFY(start({{QStringLiteral("Language"), QStringLiteral("Français")},
                       {QStringLiteral("FermMenu"), QStringLiteral("0")},
                       {QStringLiteral("PuvPua"), QStringLiteral("2")},
                       {QStringLiteral("FmtExp"), QStringLiteral("2x")},
                       {QStringLiteral("BmpPath"), QStringLiteral("Images/Gone.jpg")},
                       {QStringLiteral("Update"), QStringLiteral("1")}}));
        QCOMPARE(LangSetting, QStringLiteral("French"));
        QCOMPARE(LangFile, AppDir + QStringLiteral("French.lang"));
        // The main window's texts store the language file's own name for its language.
        QCOMPARE(setting(QStringLiteral("Language")), QStringLiteral("French"));
        QVERIFY(MailErrOn);
        QCOMPARE(setting(QStringLiteral("MailErr")), QStringLiteral("1"));
        QVERIFY(!FermMenuOn);
        QCOMPARE(PuvPuaMode, qint16(0));
        QCOMPARE(FmtExpCode, QStringLiteral("2"));
        QVERIFY(PlanOn && BtnCnsOn && MesCnfOn && TitRecOn);
        QVERIFY(!CouponOn && !RappelsOn && !AbregeOn);
        QCOMPARE(MainBmpPath, AppDir + QStringLiteral("Images/CHATEAU.JPG"));
        QCOMPARE(rows(QStringLiteral("Update")), 0);
        QCOMPARE(setting(QStringLiteral("Version")), QStringLiteral("08.05.0303"));
    }

    // The buttons Qt's dialogs draw themselves speak the interface language from the start.
    void qtTextsSpeakTheInterfaceLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("cancel");
        QTest::newRow("French") << "French"
                                << "Annuler";
        QTest::newRow("German") << "German"
                                << "Abbrechen";
        QTest::newRow("Portuguese") << "Portuguese"
                                    << "Cancelar";
        QTest::newRow("English") << "English"
                                 << "Cancel";
    }
    void qtTextsSpeakTheInterfaceLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, cancel);
        QVERIFY(start({{QStringLiteral("Language"), language}}));
        const QDialogButtonBox box(QDialogButtonBox::Cancel);
        QCOMPARE(box.button(QDialogButtonBox::Cancel)->text(), cancel);
    }

    void firstFermMenuIsOn()
    {
        QVERIFY(start());
        QVERIFY(FermMenuOn);
        QCOMPARE(setting(QStringLiteral("FermMenu")), QStringLiteral("1"));
        QCOMPARE(rows(QStringLiteral("FermMenu")), 1);
        QCOMPARE(PuvPuaMode, qint16(1));
    }

    void startUpValuesDoNotPileUp()
    {
        QVERIFY(start({{QStringLiteral("Language"), QStringLiteral("1036")},
                       {QStringLiteral("MailErr"), QStringLiteral("  ")}}));
        QCOMPARE(LangSetting, QStringLiteral("English"));
        for (int i = 0; i < 2; ++i) {
            deleteMainWindows();
            QVERIFY(start());
        }
        QCOMPARE(rows(QStringLiteral("Language")), 1);
        QCOMPARE(rows(QStringLiteral("MailErr")), 1);
        QCOMPARE(rows(QStringLiteral("Version")), 1);
    }

    void damagedSettingsAreKeptAsideAndReplaced_data()
    {
        QTest::addColumn<QByteArray>("content");
        const QByteArray installed = mirltest::readFile(QStringLiteral(":/install/Syst.Mda"));
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("truncated") << installed.left(installed.size() / 2);
        QTest::newRow("not a database") << QByteArray("[Settings]\nLanguage=French\n");
    }

    void damagedSettingsAreKeptAsideAndReplaced()
    {
        QFETCH(QByteArray, content);
        AppDir = defaultAppDir();
        QVERIFY(QDir().mkpath(AppDir));
        {
            QFile f(AppDir + QStringLiteral("Syst.Mda"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        QVERIFY(start());
        QCOMPARE(mirltest::shownMessages().size(), 1);
        const QString said = mirltest::shownMessages().at(0);
        QVERIFY2(said.contains(QStringLiteral("The settings file Syst.Mda could not be read")),
                 qPrintable(said));
        // The damaged file is kept unchanged under the name the message gives.
        const QStringList kept = QDir(AppDir).entryList({QStringLiteral("Syst-damaged-*.Mda")}, QDir::Files);
        QCOMPARE(kept.size(), 1);
        QVERIFY(said.contains(AppDir + kept.at(0)));
        QCOMPARE(mirltest::readFile(AppDir + kept.at(0)), content);
        QVERIFY(db::BaseOpen);
        QCOMPARE(setting(QStringLiteral("Language")), QStringLiteral("English"));
    }

    void workFilesAreDeleted()
    {
        AppDir = defaultAppDir();
        touch(AppDir + QStringLiteral("old.TMP"));
        touch(AppDir + QStringLiteral("other.tmp"));
        touch(AppDir + QStringLiteral("tmp/part.zip"));
        touch(AppDir + QStringLiteral("keep.txt"));
        QVERIFY(start());
        QVERIFY(!QFile::exists(AppDir + QStringLiteral("old.TMP")));
        QVERIFY(!QFile::exists(AppDir + QStringLiteral("other.tmp")));
        QVERIFY(!QFile::exists(AppDir + QStringLiteral("tmp/part.zip")));
        QVERIFY(QDir(AppDir + QStringLiteral("tmp")).exists());
        QVERIFY(QFile::exists(AppDir + QStringLiteral("keep.txt")));
    }

    void languageNames_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("name");
        QTest::newRow("French") << 1036 << "French";
        QTest::newRow("Swiss French") << 4108 << "French";
        QTest::newRow("French, sublanguage 6") << 6 * 1024 + 12 << "";
        QTest::newRow("Spanish 19") << 19 * 1024 + 10 << "Spanish";
        QTest::newRow("Catalan") << 1027 << "Catalan";
        QTest::newRow("Catalan 2") << 2051 << "";
        QTest::newRow("Serbian") << 3098 << "Serbian";
        QTest::newRow("Croatian") << 1050 << "Croatian";
        QTest::newRow("neutral") << 0 << "Language_Neutral";
        QTest::newRow("default") << 1024 << "Default Language";
        QTest::newRow("Arabic") << 16 * 1024 + 1 << "Araabic";
        QTest::newRow("unknown") << 1024 + 99 << "";
    }
    void languageNames()
    {
        QFETCH(int, id);
        QFETCH(QString, name);
        QCOMPARE(LcidToLangName(qint16(id)), name);
    }

    void dateOrder_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("order");
        QTest::newRow("month first") << "en_US"
                                     << "U";
        QTest::newRow("day first") << "fr_FR"
                                   << "E";
        QTest::newRow("day first with dots") << "de_DE"
                                             << "E";
        QTest::newRow("year first") << "sv_SE"
                                    << "E";
    }
    void dateOrder()
    {
        QFETCH(QString, locale);
        QFETCH(QString, order);
        QCOMPARE(DateOrderOfLocale(QLocale(locale)), order);
    }

    void versionText()
    {
        QCOMPARE(MakeVersionText(8, 5, 303), QStringLiteral("08.05.0303"));
        QCOMPARE(MakeVersionText(10, 12, 4), QStringLiteral("10.12.0004"));
    }

    void workHandedToThePoolRunsOnThreadsMadeBeforehand()
    {
        StartHelperThreads();
        QThreadPool *pool = QThreadPool::globalInstance();
        // Waiting for the pool to be done would end its threads: its first tasks end alone.
        QTRY_COMPARE(pool->activeThreadCount(), 0);
        const auto threadCount = [] {
            return QDir(QStringLiteral("/proc/self/task"))
                .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
                .size();
        };
        const int before = threadCount();
        // As many tasks at once as the pool has threads: none is made for them.
        QSemaphore arrived, release;
        const auto letGo = qScopeGuard([&] {
            release.release(pool->maxThreadCount());
            pool->waitForDone(5000);
        });
        for (int i = 0; i < pool->maxThreadCount(); ++i) {
            pool->start([&] {
                arrived.release();
                release.acquire();
            });
        }
        QVERIFY(arrived.tryAcquire(pool->maxThreadCount(), 5000));
        QCOMPARE(threadCount(), before);
    }

    void secondCopyBringsTheFirstForward()
    {
        mirltest::freshProgramFolder();
        SingleInstance first(AppDir);
        QVERIFY(first.acquire());
        QSignalSpy raised(&first, &SingleInstance::activationRequested);
        SingleInstance second(AppDir);
        QVERIFY(!SingleCopyRule(second));
        QCOMPARE(mirltest::shownWindows().size(), 1);
        QTRY_COMPARE(raised.count(), 1);

        // While a program update runs, the second copy may start.
        SettingInsert(QStringLiteral("Update"), QStringLiteral("1"));
        QVERIFY(SingleCopyRule(second));
        SettingDelete(QStringLiteral("Update"));
        QSettings registry(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Mirl8"));
        registry.setValue(QStringLiteral("Settings/Update"), QStringLiteral("1"));
        registry.sync();
        SingleInstance third(AppDir);
        QVERIFY(SingleCopyRule(third));
        registry.remove(QStringLiteral("Settings/Update"));
        // Another program folder is another program.
        QTemporaryDir other;
        SingleInstance elsewhere(other.path() + u'/');
        QVERIFY(elsewhere.acquire());
    }

    void theCallingSocketIsReachableOnlyByItsUser_data()
    {
        QTest::addColumn<int>("runtimeMode");
        QTest::addColumn<bool>("throughLink");
        QTest::addColumn<bool>("inRuntimeFolder");
        QTest::newRow("private runtime folder") << 0700 << false << true;
        QTest::newRow("runtime folder open to others") << 0755 << false << false;
        QTest::newRow("runtime folder named through a link") << 0700 << true << false;
    }
    void theCallingSocketIsReachableOnlyByItsUser()
    {
        QFETCH(int, runtimeMode);
        QFETCH(bool, throughLink);
        QFETCH(bool, inRuntimeFolder);
        mirltest::freshProgramFolder();
        QTemporaryDir runtime, temp, links;
        QVERIFY(::chmod(QFile::encodeName(runtime.path()).constData(), mode_t(runtimeMode)) == 0);
        const QString named = throughLink ? links.path() + QStringLiteral("/runtime") : runtime.path();
        if (throughLink) QVERIFY(QFile::link(runtime.path(), named));
        const QByteArray keptRuntime = qgetenv("XDG_RUNTIME_DIR"), keptTemp = qgetenv("TMPDIR");
        auto restore = qScopeGuard([&] {
            qputenv("XDG_RUNTIME_DIR", keptRuntime);
            qputenv("TMPDIR", keptTemp);
        });
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(named));
        qputenv("TMPDIR", QFile::encodeName(temp.path()));

        SingleInstance first(AppDir);
        QVERIFY(first.acquire());
        QSignalSpy raised(&first, &SingleInstance::activationRequested);
        const QString folder = inRuntimeFolder ? runtime.path() : temp.path();
        const QFileInfoList made = QDir(folder).entryInfoList({QStringLiteral("mirl-*")}, QDir::System);
        QCOMPARE(made.size(), 1);
        // Only its user may reach it, and no staging folder is left behind.
        QCOMPARE(int(made.first().permissions() &
                     (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther)),
                 0);
        QCOMPARE(QDir(inRuntimeFolder ? temp.path() : runtime.path())
                     .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
                 QStringList());
        QCOMPARE(QDir(folder)
                     .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)
                     .size(),
                 1);
        QVERIFY(SingleInstance::activateRunning(AppDir));
        QTRY_COMPARE(raised.count(), 1);
    }

    // A disk that refuses the settings' writes: the start says which folder cannot be written
    // and ends, on a first start (the language is stored) as on a later one (the main
    // window's load stores it again); the settings are as they were, and a start with room
    // on the disk goes on as ever. On an empty folder not even the program's files can be
    // laid out: the message is the English built into the program.
    void fullDiskIsNamedAsTheCause_data()
    {
        QTest::addColumn<bool>("firstStart");
        QTest::addColumn<bool>("laidOut");
        QTest::newRow("first start") << true << true;
        QTest::newRow("later start") << false << true;
        QTest::newRow("first start on an empty folder") << true << false;
    }
    void fullDiskIsNamedAsTheCause()
    {
        QFETCH(bool, firstStart);
        QFETCH(bool, laidOut);
        const QString folder = defaultAppDir();
        AppDir = folder;
        if (laidOut) LayOutInstalledFiles();
        if (!firstStart) {
            QVERIFY(start());
            deleteMainWindows();
        }
        SettingClose();
        db::resetConnectionState();
        resetGlobals();
        mirltest::clearShownWindows();
        const QByteArray settingsBefore = mirltest::readFile(folder + QStringLiteral("Syst.Mda"));
        int rc = -1;
        {
            const mirltest::FullDisk disk(folder);
            rc = StartProcedure(false);
            QVERIFY(disk.refusedWrites() > 0);
        }
        QCOMPARE(rc, 1);
        QCOMPARE(mirltest::shownMessages().size(), 1);
        const QString said = mirltest::shownMessages().at(0);
        QCOMPARE(said, QStringLiteral("Mirl cannot write in its folder:\r\n") + folder +
                           QStringLiteral("\r\nThe disk may be full, or the folder read-only."));
        QCOMPARE(mirltest::shownWindows().at(0).heading, QStringLiteral("Cannot start"));
        QCOMPARE(QFileInfo::exists(folder + QStringLiteral("English.lang")), laidOut);
        for (QWidget *w : QApplication::topLevelWidgets())
            QVERIFY(!(w->objectName() == QLatin1String("Fmirl1") && w->isVisible()));
        SettingClose();
        db::resetConnectionState();
        QCOMPARE(mirltest::readFile(folder + QStringLiteral("Syst.Mda")), settingsBefore);

        mirltest::clearShownWindows();
        QVERIFY(start());
        QVERIFY(mirltest::shownMessages().isEmpty());
        QCOMPARE(setting(QStringLiteral("Language")), QStringLiteral("English"));
    }

    void unwritableFolderIsNamedAsTheCause()
    {
        if (::geteuid() == 0) QSKIP("Permissions do not hold for root: the folder can be written.");
        mirltest::freshProgramFolder();
        const QFile::Permissions kept = QFile::permissions(AppDir);
        QVERIFY(QFile::setPermissions(AppDir, QFile::ReadOwner | QFile::ExeOwner));
        auto restore = qScopeGuard([&] { QFile::setPermissions(AppDir, kept); });
        SingleInstance copy(AppDir);
        QVERIFY(!SingleCopyRule(copy));
        QCOMPARE(mirltest::shownMessages().size(), 1);
        const QString said = mirltest::shownMessages().at(0);
        QVERIFY2(said.contains(QStringLiteral("Mirl ne peut pas écrire dans son dossier")), qPrintable(said));
        QVERIFY(said.contains(AppDir));
        QVERIFY(!said.contains(QStringLiteral("déjà lancé")));
    }
};
MIRL_TEST_CLASS(TestStart)

#include "start_test.moc"
