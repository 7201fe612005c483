/*
 * Gives each test process a private home and each test a newly laid out program folder inside it.
 * prepareProcessEnvironment must run first, since the other folders are made under g_root, and
 * before the application object, which takes its locale from the environment. freshProgramFolder
 * then resets the program's state, lays out its files, sets hooks that record instead of acting,
 * and opens the databases. The remaining functions read back what the hooks recorded or prepare
 * special cases, such as an older language file or a desktop without a browser.
 */
#include "support/program_folder.h"

#include "support/test_cellar.h"

#include "data/core/app_paths.h"
#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/program_state.h"
#include "data/db/connection.h"
#include "ui/frame/help.h"
#include "ui/frame/monitors.h"
#include "ui/messages/error_guard.h"
#include "ui/update/unzip_questions.h"
#include "windows/main/language_offers.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <memory>
#include <utility>
#include <vector>

namespace mirltest {

namespace {
// Owns the folder of the whole process; it is deleted with its content when this object goes at
// exit.
std::unique_ptr<QTemporaryDir> g_root;
// freshProgramFolder does not reset the counter, the exit code or the addresses below: they build
// up over the process, so a test compares with what it read before its own action.
int g_endCount = 0;
int g_exitCode = -1;
QList<QUrl> g_urls;
int g_folderCount = 0;
} // namespace

void prepareProcessEnvironment()
{
    g_root = std::make_unique<QTemporaryDir>();
    const QString root = g_root->path();
    const QString config = root + QStringLiteral("/config");
    const QString data = root + QStringLiteral("/data");
    // The folders must exist: where one is missing, Qt falls back on others (the wastebasket
    // on the working folder).
    QDir().mkpath(config);
    QDir().mkpath(data);
    qputenv("HOME", QFile::encodeName(root));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
    qputenv("XDG_DATA_HOME", QFile::encodeName(data));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(root));
    // No test reaches a printer of the machine it runs on: the print server named is not
    // there, so the system has no printer and prints go into PDF files.
    qputenv("CUPS_SERVER", QFile::encodeName(root + QStringLiteral("/no-print-server")));
    qunsetenv("PRINTER");
    qunsetenv("LPDEST");
    // The system locale of a test that starts the program under a system language.
    qputenv("LC_ALL", qEnvironmentVariableIsSet("MIRL_TEST_LOCALE") ? qgetenv("MIRL_TEST_LOCALE")
                                                                    : QByteArray("C.UTF-8"));
}

void freshProgramFolder(bool attachData)
{
    core::resetProgramState();
    frame::EnumMonitors();
    // The count makes a new name each time, so nothing from an earlier test is found there, and
    // QFile::copy below, which does not overwrite, has a free target. The final slash matters
    // because file names are appended directly to AppDir.
    const QString dir = g_root->path() + QStringLiteral("/home%1/").arg(++g_folderCount);
    QDir().mkpath(dir);
    qputenv("MIRL_HOME", QFile::encodeName(dir));
    core::AppDir = core::defaultAppDir();
    // The demonstration file without its cellar, which the laying out keeps.
    QFile::copy(cellar::referenceFile(), core::AppDir + QStringLiteral("mirltest.mdb"));
    core::LayOutInstalledFiles();
    // Must follow the setting of AppDir, from which useLanguage builds the path of the language
    // file.
    useLanguage(QStringLiteral("French"));
    core::VersionText = QStringLiteral("08.05.0303");
    core::AppTitle = QStringLiteral("Mirl V08.05 ");
    core::installMissingTextWarning();
    update::installUnzipQuestions();
    // Ending the program is only noted here, so the test process goes on and can check the exit
    // code.
    core::EndProgramHook = [](int code) {
        ++g_endCount;
        g_exitCode = code;
    };
    core::OpenUrlHook = [](const QUrl &url) {
        g_urls.append(url);
        return true;
    };
    db::OpenMda();
    if (attachData) db::zzInitmirl();
}

QString processFolder()
{
    return g_root->path();
}

QString programFolder()
{
    return core::AppDir;
}

void useLanguage(const QString &name)
{
    // Only sets the names and the path; whether the file exists is not checked here.
    core::LangSetting = name;
    core::LangName = name;
    core::LangFile = core::AppDir + name + QStringLiteral(".lang");
}

int endProgramCount()
{
    return g_endCount;
}

int lastExitCode()
{
    return g_exitCode;
}

QList<QUrl> openedUrls()
{
    return g_urls;
}

QUrl helpSection(const QUrl &opened)
{
    const QFileInfo file(opened.toLocalFile());
    // Any address other than a local help-open.html comes back unchanged; such a page without a
    // refresh tag gives an empty address.
    if (!opened.isLocalFile() || file.fileName() != QLatin1String("help-open.html")) return opened;
    static const QRegularExpression refresh(
        QStringLiteral("http-equiv=\"refresh\" content=\"0; url=([^\"]*)\""));
    const QRegularExpressionMatch m = refresh.match(QString::fromUtf8(readFile(file.filePath())));
    if (!m.hasMatch()) return {};
    // The slash makes the folder the base; without it, resolving would replace the folder's own
    // name. In /tmp/a, a target of "book.html#print" gives /tmp/a/book.html#print.
    return QUrl::fromLocalFile(file.absolutePath() + u'/').resolved(QUrl(m.captured(1)));
}

QByteArray readFile(const QString &path)
{
    // A file that cannot be opened gives the same empty result as an empty file.
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeEarlierLanguageFile(const QString &path, const QByteArray &number)
{
    const QByteArray shipped = readFile(path);
    QByteArray earlier;
    QByteArray section;
    int entry = 0;
    for (const QByteArray &line : shipped.split('\n')) {
        const QByteArray t = line.trimmed();
        if (t.startsWith('[')) section = t;
        const bool isEntry = !t.isEmpty() && !t.startsWith('[') && !t.startsWith(';') && t.contains('=');
        // The number line is replaced, or dropped when `number` is empty. It is not added to a
        // file that has none.
        if (section == "[Lang]" && t.toLower().startsWith("2388num=")) {
            if (!number.isEmpty()) earlier += "2388num=" + number + '\n';
            continue;
        }
        // Drops every second entry outside [Lang]. The count runs on across sections: after a
        // section of three entries, the next one loses its first. Headings, comments and blank
        // lines stay and are not counted.
        if (isEntry && section != "[Lang]" && ++entry % 2 == 0) continue;
        earlier += line + '\n';
    }
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
    f.write(earlier);
    // Laid out before the program was made.
    f.setFileTime(QFileInfo(QCoreApplication::applicationFilePath()).lastModified().addDays(-30),
                  QFileDevice::FileModificationTime);
}

// Taking the hook away sends addresses down the program's own way of opening them, while PATH
// leads to an empty folder. Until the guard ends, any program started by its bare name, such as
// readPdf's pdftotext, is not found either.
NoDesktopOpener::NoDesktopOpener()
    : path_(qgetenv("PATH")), browser_(qgetenv("BROWSER")), defaultBrowser_(qgetenv("DEFAULT_BROWSER")),
      hook_(std::exchange(core::OpenUrlHook, nullptr))
{
    const QString empty = g_root->path() + QStringLiteral("/no-opener");
    QDir().mkpath(empty);
    qputenv("PATH", QFile::encodeName(empty));
    qunsetenv("BROWSER");
    qunsetenv("DEFAULT_BROWSER");
}

NoDesktopOpener::~NoDesktopOpener()
{
    qputenv("PATH", path_);
    const auto restore = [](const char *name, const QByteArray &value) {
        // qgetenv gives an empty value for an unset variable too, so an empty one is put back as
        // unset.
        if (value.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, value);
    };
    restore("BROWSER", browser_);
    restore("DEFAULT_BROWSER", defaultBrowser_);
    core::OpenUrlHook = hook_;
}

} // namespace mirltest
