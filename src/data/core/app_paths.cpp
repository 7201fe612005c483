#include "data/core/app_paths.h"

#include "data/core/globals.h"
#include "data/core/text_decoding.h"
#include "data/core/texts.h"
#include "data/core/update_checks.h"
#include "data/db/data_file_check.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QStandardPaths>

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

// Whether the installed file was laid out before the program itself was made (installed or
// upgraded since): a file changed after it (fetched, or edited by the user) is newer.
bool olderThanProgram(const QString &target)
{
    if (!QCoreApplication::instance()) return false;
    const QFileInfo installed(target);
    const QFileInfo program(QCoreApplication::applicationFilePath());
    return installed.isFile() && program.isFile() && installed.lastModified() < program.lastModified();
}

bool sameContent(const QString &shipped, const QString &target)
{
    QFile a(shipped), b(target);
    if (!a.open(QIODevice::ReadOnly) || !b.open(QIODevice::ReadOnly)) return true;
    return a.size() == b.size() && a.readAll() == b.readAll();
}

// The help pages and their pictures are the program's own and nobody edits them: a copy laid
// out by an earlier build of the program gives way to the one this build ships, so that an
// installed program's help follows it. A copy newer than the program (a help file fetched from
// the update site since) is kept.
bool outdatedHelp(const QString &relative, const QString &shipped, const QString &target)
{
    const bool help = relative.startsWith(QLatin1String("help-pictures/")) ||
                      (!relative.contains(u'/') && relative.startsWith(QLatin1String("mirl")) &&
                       relative.endsWith(QLatin1String(".html")));
    return help && olderThanProgram(target) && !sameContent(shipped, target);
}

// The number a language file carries in its section Lang, the one the language update compares.
qint32 languageFileNumber(const QString &file)
{
    QString value;
    if (!readProfileString(file, QStringLiteral("Lang"), QStringLiteral("2388num"), &value)) return 0;
    return ToInt32(ValOf(value));
}

// A language file that an earlier build laid out lacks the texts added since, so the program's
// own takes its place. The rule asks nothing of whoever adds texts: a file that differs from
// the program's gives way when its number is lower, or when it carries the same number and
// was laid out before the program was made. A file whose number is above the program's (one
// the language update fetched), or of the same number changed since the program was made (a
// text the user edited), is kept.
bool outdatedLanguageFile(const QString &relative, const QString &shipped, const QString &target)
{
    if (relative.contains(u'/') || !relative.endsWith(QLatin1String(".lang")) || sameContent(shipped, target))
        return false;
    const qint32 installed = languageFileNumber(target);
    const qint32 own = languageFileNumber(shipped);
    return installed < own || (installed == own && olderThanProgram(target));
}

// One line of a language file: its section (lower case) and, for an entry, its key (lower case).
struct ProfileLine
{
    QString section;
    QString key;
};

ProfileLine profileLine(QStringView line, const QString &section)
{
    line = line.trimmed();
    if (line.startsWith(u'[')) {
        const qsizetype bracket = line.indexOf(u']');
        return {line.mid(1, bracket < 0 ? line.size() - 1 : bracket - 1).trimmed().toString().toLower(), {}};
    }
    const qsizetype eq = line.indexOf(u'=');
    if (eq <= 0 || line.startsWith(u';')) return {section, {}};
    return {section, line.left(eq).trimmed().toString().toLower()};
}

// A language file kept in the program folder (fetched, edited, or laid out by an earlier build
// of the same number) may lack texts that the program's own holds; those are added to it, each
// at the end of its section, so that no text the program uses is missing, while every text the
// file holds stays as it is. A reader takes a section's first occurrence only: the texts go
// there. Returns false when the file lacked texts and could not be written.
bool completeLanguageFile(const QString &relative, const QString &shipped, const QString &target)
{
    if (relative.contains(u'/') || !relative.endsWith(QLatin1String(".lang")) || sameContent(shipped, target))
        return true;
    QFile own(shipped), kept(target);
    if (!own.open(QIODevice::ReadOnly) || !kept.open(QIODevice::ReadOnly)) return true;
    QString text = decodeText(kept.readAll());
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    const QStringList lines = text.split(u'\n');

    // The keys the kept file holds, in the first occurrence of each section.
    QHash<QString, QSet<QString>> held;
    QSet<QString> closed;
    QString section;
    for (const QString &line : lines) {
        const ProfileLine l = profileLine(line, section);
        if (l.section != section) {
            if (!section.isNull()) closed.insert(section);
            section = l.section;
            held[section];
        } else if (!l.key.isEmpty() && !closed.contains(section)) {
            held[section].insert(l.key);
        }
    }

    // The program's entries that it lacks, by section in the program's order.
    QHash<QString, QStringList> missing;
    QStringList newSections; // "[Name]" of the sections it lacks altogether
    QSet<QString> seen;
    section.clear();
    QString header;
    for (const QString &raw : decodeText(own.readAll()).split(u'\n')) {
        const QString line = raw.trimmed();
        const ProfileLine l = profileLine(line, section);
        if (l.section != section) {
            section = l.section;
            header = line;
            continue;
        }
        if (l.key.isEmpty() || held.value(section).contains(l.key) || seen.contains(section + u'/' + l.key))
            continue;
        seen.insert(section + u'/' + l.key);
        if (!held.contains(section) && !missing.contains(section)) newSections.append(header);
        missing[section].append(line);
    }
    if (missing.isEmpty()) return true;

    const QString end = text.contains(QLatin1String("\r\n")) ? QStringLiteral("\r\n") : QStringLiteral("\n");
    QStringList out;
    section.clear();
    bool first = true; // in the first occurrence of `section`
    QSet<QString> done;
    const auto closeSection = [&] {
        if (!first || done.contains(section)) return;
        done.insert(section);
        // After the section's last entry, before the blank lines and comments that end it.
        qsizetype at = out.size();
        while (at > 0 && profileLine(out.at(at - 1), section).key.isEmpty() &&
               !out.at(at - 1).trimmed().startsWith(u'['))
            --at;
        for (const QString &add : missing.value(section))
            out.insert(at++, add + (end.size() == 2 ? QStringLiteral("\r") : QString()));
    };
    for (const QString &line : lines) {
        const ProfileLine l = profileLine(line, section);
        if (l.section != section) {
            closeSection();
            section = l.section;
            first = !done.contains(section);
        }
        out.append(line);
    }
    closeSection();
    QString joined = out.join(u'\n');
    for (const QString &name : newSections) {
        if (!joined.isEmpty() && !joined.endsWith(u'\n')) joined += end;
        joined += end + name + end;
        joined += missing.value(profileLine(name, {}).section).join(end) + end;
    }

    const QString part = target + QStringLiteral(".part");
    QFile::remove(part);
    QFile f(part);
    if (!f.open(QIODevice::WriteOnly) || f.write(joined.toUtf8()) < 0 || !f.flush() ||
        !f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther)) {
        f.close();
        QFile::remove(part);
        return false;
    }
    f.close();
    if (std::rename(QFile::encodeName(part).constData(), QFile::encodeName(target).constData()) != 0) {
        QFile::remove(part);
        return false;
    }
    return true;
}

} // namespace

bool LayOutInstalledFiles()
{
    if (!QDir().mkpath(AppDir)) return false;
    bool ok = true;
    const QString root = QStringLiteral(":/install");
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString src = it.next();
        const QString relative = src.mid(root.size() + 1);
        const QString target = AppDir + relative;
        if (QFileInfo::exists(target) && !outdatedHelp(relative, src, target) &&
            !outdatedLanguageFile(relative, src, target)) {
            if (!completeLanguageFile(relative, src, target)) ok = false;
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
            ok = false;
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
