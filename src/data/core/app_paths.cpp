#include "data/core/app_paths.h"

#include "data/core/globals.h"
#include "data/core/language_files.h"
#include "data/db/data_file_check.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

#include <sys/stat.h>

namespace core {

QString defaultAppDir()
{
    QString dir = qEnvironmentVariable("MIRL_HOME");
    if (dir.isEmpty()) {
        QString base = qEnvironmentVariable("XDG_DATA_HOME");
        if (base.isEmpty()) base = QDir::homePath() + QStringLiteral("/.local/share");
        dir = base + QStringLiteral("/mirl");
    }
    dir = QDir::cleanPath(QDir(dir).absolutePath());
    return dir.endsWith(u'/') ? dir : dir + u'/';
}

namespace {

// The help pages and their pictures are the program's own and nobody edits them: a copy laid
// out by an earlier build of the program gives way to the one this build ships, so that an
// installed program's help follows it. A copy newer than the program (a help file fetched from
// the update site since) is kept.
bool outdatedHelp(const QString &relative, const QString &shipped, const QString &target)
{
    const bool help = relative.startsWith(QLatin1String("help-pictures/")) ||
                      (!relative.contains(u'/') && relative.startsWith(QLatin1String("mirl")) &&
                       relative.endsWith(QLatin1String(".html")));
    return help && laidOutBeforeProgram(target) && !sameFileContent(shipped, target);
}

// The help pictures go to folders of the program's own, whose pictures each new build
// replaces: a link at the name of one of them, which would have them written wherever it
// leads, is removed, and a folder made in its place. False when a link stays.
bool unlinkHelpFolders(const QString &relative)
{
    if (!relative.startsWith(QLatin1String("help-pictures/"))) return true;
    QString folder = AppDir;
    const QStringList parts = relative.split(u'/');
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        folder += parts.at(i);
        if (QFileInfo(folder).isSymLink() && !QFile::remove(folder)) return false;
        folder += u'/';
    }
    return true;
}

// The name, in the program folder, of what stands where the layout writes for `relative`: a
// file or a link leading nowhere where a folder of its path goes, a folder where a file goes
// (the copy written beside it, the record of a language file kept); empty when nothing does.
QString nameInTheWay(const QString &relative)
{
    QString name;
    const QStringList parts = relative.split(u'/');
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        name += parts.at(i);
        const QFileInfo folder(AppDir + name);
        if ((folder.exists() || folder.isSymLink()) && !folder.isDir()) return name;
        name += u'/';
    }
    QStringList files{relative + QStringLiteral(".part")};
    if (isLanguageFile(relative)) files += untoldRecordNames();
    for (const QString &file : std::as_const(files)) {
        const QFileInfo at(AppDir + file);
        if (at.isDir() && !at.isSymLink()) return file;
    }
    return {};
}

} // namespace

bool LayOutInstalledFiles(QString *inTheWay)
{
    if (!QDir().mkpath(AppDir)) return false;
    removeLeftRecordCopies(AppDir);
    bool ok = true;
    const QString root = QStringLiteral(":/install");
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString src = it.next();
        const QString relative = src.mid(root.size() + 1);
        const QString target = AppDir + relative;
        const bool language = isLanguageFile(relative);
        const auto failed = [&] {
            ok = false;
            if (inTheWay && inTheWay->isEmpty()) *inTheWay = nameInTheWay(relative);
        };
        if (!unlinkHelpFolders(relative)) {
            ok = false;
            continue;
        }
        if (QFileInfo::exists(target) && !outdatedHelp(relative, src, target) &&
            !(language && outdatedLanguageFile(src, target))) {
            if (language && !completeLanguageFile(src, target)) ok = false;
            continue;
        }
        // An earlier file that holds texts of its own is kept beside the program's.
        if (language && !keepOwnTexts(src, target)) {
            failed();
            continue;
        }
        QDir().mkpath(QFileInfo(target).absolutePath());
        // Write beside the target and rename, so a half-copied file never stands in place.
        const QString part = target + QStringLiteral(".part");
        QFile::remove(part);
        if (!QFile::copy(src, part) ||
            !QFile::setPermissions(part, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                             QFile::ReadOther) ||
            // rename(2) replaces an outdated help or language file in one step.
            std::rename(QFile::encodeName(part).constData(), QFile::encodeName(target).constData()) != 0) {
            QFile::remove(part);
            failed();
        } else if (language) {
            recordLaidOutLanguageFile(target);
        }
    }
    return ok;
}

QString SetAsideDamagedSettings()
{
    const QString path = AppDir + QStringLiteral("Syst.Mda");
    if (!QFileInfo(path).isFile() || db::settingsFileSound(path)) return {};
    const QString stem = QStringLiteral("Syst-damaged-%1")
                             .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")));
    QString name = stem + QStringLiteral(".Mda");
    for (int n = 2; QFileInfo::exists(AppDir + name); ++n)
        name = stem + QStringLiteral("-%1.Mda").arg(n);
    if (!QFile::rename(path, AppDir + name)) return {};
    LayOutInstalledFiles();
    return name;
}

bool laidOutBeforeProgram(const QString &path)
{
    if (!QCoreApplication::instance()) return false;
    const QFileInfo installed(path);
    const QFileInfo program(QCoreApplication::applicationFilePath());
    return installed.isFile() && program.isFile() && installed.lastModified() < program.lastModified();
}

bool sameFileContent(const QString &a, const QString &b)
{
    QFile one(a), other(b);
    if (!one.open(QIODevice::ReadOnly) || !other.open(QIODevice::ReadOnly)) return true;
    return one.size() == other.size() && one.readAll() == other.readAll();
}

QString GetTempDir()
{
    const QString dir = AppDir + QStringLiteral("temp/");
    QFileInfo fi(dir);
    if (fi.isSymLink()) return {};
    if (!fi.exists() && !QDir().mkpath(dir)) return {};
    if (::chmod(QFile::encodeName(dir).constData(), 0700) != 0) return {};
    return dir;
}

bool FileExists(const QString &path)
{
    if (path.trimmed().isEmpty()) return false;
    const QString p = QString(path).replace(u'\\', u'/');
    const QFileInfo fi(p);
    const QString name = fi.fileName();
    if (name.contains(u'*') || name.contains(u'?')) {
        const QDir dir = fi.dir();
        return !dir.entryList({name}, QDir::Files | QDir::NoDotAndDotDot).isEmpty();
    }
    return fi.exists() && fi.isFile() && !fi.isHidden();
}

bool IsPlainFileName(const QString &name)
{
    if (name.isEmpty() || name.size() > 255 || name.startsWith(u'.')) return false;
    for (const QChar c : name) {
        if (c == u'/' || c == u'\\' || c == u':' || c.unicode() < 32) return false;
    }
    return true;
}

QString HelpFilePath(const QString &name)
{
    const QString lower = name.toLower();
    // A wildcard would let FileExists match some other file than the one named.
    if (!IsPlainFileName(name) || name.contains(u'*') || name.contains(u'?') ||
        !(lower.endsWith(QLatin1String(".html")) || lower.endsWith(QLatin1String(".htm"))))
        return {};
    return AppDir + name;
}

QString ReplacedFilePath(const QString &path)
{
    const QFileInfo fi(path);
    if (!fi.isSymLink()) return path;
    const QString target = fi.canonicalFilePath();
    return target.isEmpty() ? path : target;
}

QString fromStoredPath(const QString &stored)
{
    QString p = stored.trimmed();
    p.replace(u'\\', u'/');
    if (p.isEmpty()) return p;
    if (QDir::isRelativePath(p)) p = AppDir + p;
    return p;
}

QString toStoredPath(const QString &path)
{
    if (!AppDir.isEmpty() && path.startsWith(AppDir)) return path.mid(AppDir.size());
    return path;
}

} // namespace core
