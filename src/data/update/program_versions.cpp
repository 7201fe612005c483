/*
 * Installs signed updates into version folders beside each other, records which one is chosen, and
 * finds the program a start should run. InstallUpdate checks the archive against its manifest,
 * unpacks it into a temporary folder, renames that into place and writes the pointer file last. At
 * a start, ChosenProgram compares the pointer with the version this process runs from and has
 * VerifiedProgram check the chosen folder before naming its program. The state shared between runs
 * is on disk under core::AppDir: the version folders, the pointer file and the recorded path of
 * the installed program.
 */
#include "data/update/program_versions.h"

#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/db/large_values.h"
#include "data/update/unzip_files.h"
#include "data/update/zip_library.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <sys/stat.h>

namespace update {

namespace {

const QRegularExpression &versionPattern()
{
    // The digit counts are fixed: 03.12.0045 is a version, 3.12.45 is not. The three groups are
    // major, minor and revision.
    static const QRegularExpression pattern(QStringLiteral("^(\\d\\d)\\.(\\d\\d)\\.(\\d{4})$"));
    return pattern;
}

// The eight digits of a version folder's name ("C08050303.backup"); empty for another name.
QString folderDigits(const QString &name)
{
    const QLatin1String suffix(".backup");
    // The length is tested first: 1 letter, 8 digits and the 7 characters of the suffix make 16,
    // so mid(1, 8) takes exactly the part between them.
    if (name.size() != 1 + 8 + suffix.size() || !name.startsWith(u'C') || !name.endsWith(suffix)) return {};
    const QString digits = name.mid(1, 8);
    const bool all =
        std::all_of(digits.cbegin(), digits.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    return all ? digits : QString();
}

bool renamePath(const QString &from, const QString &to)
{
    // A plain rename moves a folder in one step but works only within one file system, so both
    // paths must lie on the same one.
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// Writes a small file whole: the old content stays until the new one is complete. A link at
// the path gives way to the file, never written through.
bool writeWhole(const QString &path, const QByteArray &data)
{
    try {
        db::writeWorkFile(path, data);
    } catch (const core::Error &) {
        return false;
    }
    return true;
}

bool copyWhole(const QString &from, const QString &to)
{
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly)) return false;
    QSaveFile out(to);
    // Without this, QSaveFile may write straight into the target when it cannot make its temporary
    // file, and a broken copy would destroy the old content. As it is, each return before commit()
    // leaves the target as it was.
    out.setDirectWriteFallback(false);
    if (!out.open(QIODevice::WriteOnly)) return false;
    while (!in.atEnd()) {
        const QByteArray block = in.read(1 << 16);
        // An empty block before the end means a read error; going on would loop without progress
        // or keep a shortened file.
        if (block.isEmpty() || out.write(block) != block.size()) return false;
    }
    return out.commit();
}

QString canonical(const QString &path)
{
    const QString c = QFileInfo(path).canonicalFilePath();
    // The canonical path is empty when nothing exists there; the absolute path then stands in, so
    // two missing places do not compare as equal.
    return c.isEmpty() ? QFileInfo(path).absoluteFilePath() : c;
}

// The archive holds exactly the manifest's entries, as plain files of their sizes.
bool ArchiveMatches(const QString &archive, const Manifest &manifest, QString *why)
{
    int error = 0;
    zip_t *za = LIBZIP(zip_open)(QFile::encodeName(archive).constData(), ZIP_RDONLY, &error);
    if (!za) {
        *why = Reason("7052mes", QStringLiteral("the archive cannot be read"));
        return false;
    }
    QHash<QString, qint64> expected;
    for (const ManifestEntry &e : manifest.entries)
        expected.insert(e.name, e.size);
    const zip_int64_t count = LIBZIP(zip_get_num_entries)(za, 0);
    // Equal counts, together with the removal of each matched name below, make the match exact: a
    // name stored twice in the archive is unknown the second time, and no listed entry can be
    // absent.
    bool ok = count == zip_int64_t(expected.size());
    if (!ok) *why = Reason("7054mes", QStringLiteral("the archive does not hold the entries listed"));
    for (zip_int64_t i = 0; ok && i < count; ++i) {
        zip_stat_t st;
        LIBZIP(zip_stat_init)(&st);
        // The name is taken as its stored bytes, without libzip's guess at a character set, and
        // compared as UTF-8.
        const char *raw = LIBZIP(zip_get_name)(za, zip_uint64_t(i), ZIP_FL_ENC_RAW);
        const QString name = raw ? QString::fromUtf8(raw) : QString();
        zip_uint8_t opsys = 0;
        zip_uint32_t attributes = 0;
        // The upper 16 bits of the attributes are the Unix file mode. Any type other than a
        // regular file counts, so folders and devices are refused like symbolic links; a mode with
        // no type bits passes as a plain file.
        const bool link =
            LIBZIP(zip_file_get_external_attributes)(za, zip_uint64_t(i), 0, &opsys, &attributes) == 0 &&
            opsys == ZIP_OPSYS_UNIX && ((attributes >> 16) & S_IFMT) != 0 &&
            ((attributes >> 16) & S_IFMT) != S_IFREG;
        if (LIBZIP(zip_stat_index)(za, zip_uint64_t(i), 0, &st) != 0 || !expected.contains(name) || link ||
            !(st.valid & ZIP_STAT_SIZE) || qint64(st.size) != expected.value(name) ||
            qint64(st.size) > kMaxEntryBytes) {
            *why =
                Reason("7056mes", QStringLiteral("the entry %1 is not one the publisher listed")).arg(name);
            ok = false;
        }
        expected.remove(name);
    }
    // Closes the archive without writing; the loop ends through its condition rather than a
    // return, so that this is reached after a refusal too.
    LIBZIP(zip_discard)(za);
    return ok;
}

} // namespace

int CompareVersions(const QString &a, const QString &b)
{
    const QRegularExpressionMatch ma = versionPattern().match(a.trimmed());
    const QRegularExpressionMatch mb = versionPattern().match(b.trimmed());
    // Two texts that are not versions compare as equal; with one, the real version is the greater.
    if (!ma.hasMatch() || !mb.hasMatch()) return int(ma.hasMatch()) - int(mb.hasMatch());
    for (int i = 1; i <= 3; ++i) {
        // The first differing part decides: 03.12.0045 against 03.09.0100 gives 1, since 12 is
        // more than 9 and the revision is not reached.
        const int x = ma.captured(i).toInt(), y = mb.captured(i).toInt();
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

QString VersionDigits(const QString &version)
{
    const QRegularExpressionMatch m = versionPattern().match(version.trimmed());
    // Callers also use the empty result as the test for a valid version.
    return m.hasMatch() ? m.captured(1) + m.captured(2) + m.captured(3) : QString();
}

QString VersionFolder(const QString &version)
{
    // AppDir is joined without a separator, so it must end with one. A text that is not a version
    // gives C.backup, a name InstalledVersions passes over.
    return core::AppDir + u'C' + VersionDigits(version) + QStringLiteral(".backup");
}

QStringList InstalledVersions()
{
    QStringList versions;
    const QStringList names =
        QDir(core::AppDir).entryList({QStringLiteral("*.backup")}, QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        const QString d = folderDigits(name);
        if (d.isEmpty()) continue;
        // Puts the points back: 08050303 becomes 08.05.0303.
        versions.append(d.left(2) + u'.' + d.mid(2, 2) + u'.' + d.mid(4));
    }
    std::sort(versions.begin(), versions.end(),
              [](const QString &a, const QString &b) { return CompareVersions(a, b) < 0; });
    return versions;
}

QString ChosenVersion()
{
    QFile file(core::AppDir + kPointerName);
    if (!file.open(QIODevice::ReadOnly)) return {};
    // A pointer file with unreadable content counts as no choice, which means the installed
    // program.
    const QString version = QString::fromLatin1(file.read(32)).trimmed();
    return VersionDigits(version).isEmpty() ? QString() : version;
}

bool ChooseVersion(const QString &version)
{
    if (version.isEmpty())
        return !QFile::exists(core::AppDir + kPointerName) || QFile::remove(core::AppDir + kPointerName);
    return !VersionDigits(version).isEmpty() &&
           writeWhole(core::AppDir + kPointerName, version.toLatin1() + '\n');
}

QString RunningVersion()
{
    const QFileInfo program(QCoreApplication::applicationFilePath());
    const QString d = folderDigits(program.dir().dirName());
    // The folder's name alone is not enough: a folder of the same name elsewhere must not pass for
    // an installed version. Canonical paths make the comparison hold when AppDir is reached
    // through a link.
    if (d.isEmpty() || canonical(program.dir().absolutePath()) !=
                           canonical(QDir(core::AppDir).filePath(program.dir().dirName())))
        return {};
    return d.left(2) + u'.' + d.mid(2, 2) + u'.' + d.mid(4);
}

QString InstalledProgram()
{
    QFile file(core::AppDir + kInstalledName);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.read(4096)).trimmed();
}

qint32 CGUnzipFiles::Unzip(const QString &zipFileName, const QString &extractDir)
{
    core::ErrStep = QStringLiteral("Download Update");
    // An empty argument keeps the name from an earlier call; a given one is remembered for the
    // next.
    if (!zipFileName.isEmpty()) zipFileName_ = zipFileName;
    if (!extractDir.isEmpty()) extractDir_ = extractDir;
    return UNZip(zipFileName_, extractDir_, options());
}

UnzipOptions CGUnzipFiles::options() const
{
    // Works on a copy, so the stored options stay unchanged while the separately kept settings are
    // laid over them.
    UnzipOptions o = o_;
    o.MessageLevel = qint16(messageLevel_);
    o.ExtractList = qint16(extractList_);
    o.Privilege = qint16(privilege_);
    return o;
}

bool InstallUpdate(const QString &archive, const Manifest &manifest, const QByteArray &manifestText,
                   const QByteArray &signature, QString *why)
{
    // The manifest must already be verified by the caller: the signature is only stored here, not
    // checked. An equal version is refused as well as an older one.
    if (CompareVersions(manifest.version, core::VersionText) <= 0 ||
        VersionDigits(manifest.version).isEmpty()) {
        *why = Reason("7058mes", QStringLiteral("the archive holds version %1, not newer than %2"))
                   .arg(manifest.version, core::VersionText);
        return false;
    }
    if (manifest.platform != ThisPlatform()) {
        *why = Reason("7060mes", QStringLiteral("the archive is made for %1")).arg(manifest.platform);
        return false;
    }
    // The size is compared first, so an archive of the wrong length is refused without being
    // hashed.
    if (QFileInfo(archive).size() != manifest.archiveSize || FileSha256(archive) != manifest.archiveSha256) {
        *why = Reason("7062mes", QStringLiteral("the archive is not the one the publisher signed"));
        return false;
    }
    if (!ArchiveMatches(archive, manifest, why)) return false;

    // Unpacked where only this user sees it, then moved in whole.
    const QString tmp = core::AppDir + QStringLiteral("tmp");
    // The temporary folder lies under AppDir so that the later renames can stay within one file
    // system. A failure to make it shows as an invalid folder below.
    QDir().mkpath(tmp);
    // Its destructor deletes the unpacked files on each early return, and also when the extraction
    // throws.
    QTemporaryDir fresh(tmp + QStringLiteral("/install-XXXXXX"));
    if (!fresh.isValid()) {
        *why = Reason("7064mes", QStringLiteral("no private folder can be made in %1")).arg(tmp);
        return false;
    }
    CGUnzipFiles unzip;
    const qint32 result = unzip.Unzip(archive, fresh.path());
    if (result != unzipres::Ok) {
        *why = Reason("7066mes", QStringLiteral("the archive cannot be unpacked (%1)")).arg(result);
        return false;
    }
    if (!FolderMatches(fresh.path(), manifest, true, why)) return false;
    const QString program = QDir(fresh.path()).filePath(kProgramFileName);
    if (!QFileInfo(program).isFile()) {
        *why = Reason("7068mes", QStringLiteral("the archive holds no program file"));
        return false;
    }
    // The program's execute permission is set here rather than left to what the archive carried.
    QFile::setPermissions(program, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                       QFileDevice::ReadGroup | QFileDevice::ExeGroup);
    // Both are kept byte for byte, because VerifiedProgram checks the signature over this text
    // again.
    if (!writeWhole(QDir(fresh.path()).filePath(kManifestName), manifestText) ||
        !writeWhole(QDir(fresh.path()).filePath(kSignatureName), signature)) {
        *why = Reason("7070mes", QStringLiteral("the manifest cannot be kept"));
        return false;
    }
    const QString folder = VersionFolder(manifest.version);
    QTemporaryDir aside(tmp + QStringLiteral("/old-XXXXXX"));
    // A folder of the same version is moved to a new name inside the temporary folder, whose
    // destructor deletes it when the function returns.
    const QString oldPlace = aside.path() + QStringLiteral("/old");
    const bool hadFolder = QFileInfo(folder).isDir();
    if (hadFolder && !renamePath(folder, oldPlace)) {
        *why = Reason("7072mes", QStringLiteral("%1 cannot be replaced")).arg(folder);
        return false;
    }
    if (!renamePath(fresh.path(), folder)) {
        // The former folder goes back before the destructor of aside would delete it.
        if (hadFolder) renamePath(oldPlace, folder);
        *why = Reason("7074mes", QStringLiteral("%1 cannot be made")).arg(folder);
        return false;
    }
    // The unpacked folder now lives under its version name, so there is nothing left to clean at
    // the old path.
    fresh.setAutoRemove(false);
    // The texts and rack models of the new version replace the program folder's.
    for (const ManifestEntry &e : manifest.entries) {
        const QString suffix = QFileInfo(e.name).suffix();
        if (suffix.compare(QLatin1String("Txt"), Qt::CaseInsensitive) != 0 &&
            suffix.compare(QLatin1String("Mdl"), Qt::CaseInsensitive) != 0)
            continue;
        if (!copyWhole(QDir(folder).filePath(e.name), core::AppDir + e.name)) {
            *why =
                Reason("7076mes", QStringLiteral("%1 cannot be copied into the program folder")).arg(e.name);
            return false;
        }
    }
    // Written last: a failure in any earlier step leaves the former choice in force.
    if (!ChooseVersion(manifest.version)) {
        *why = Reason("7078mes", QStringLiteral("the version cannot be chosen"));
        return false;
    }
    return true;
}

QStringList PurgeVersions()
{
    const QStringList versions = InstalledVersions();
    const QString running = RunningVersion();
    const QString chosen = ChosenVersion();
    QStringList kept;
    // The list runs oldest first, so stopping two short spares the newest two: of five versions,
    // indexes 0 to 2 are considered; of two, none.
    for (int i = 0; i + 2 < versions.size(); ++i) {
        const QString &v = versions.at(i);
        // The running program's files are in use, and the chosen version is needed by the next
        // start.
        if (v == running || v == chosen) continue;
        QDir folder(VersionFolder(v));
        if (!folder.removeRecursively()) kept.append(folder.absolutePath());
    }
    return kept;
}

QString ChosenProgram(QString *message)
{
    const QString running = RunningVersion();
    // Only the installed program records its path, since a version folder's program would
    // otherwise take its place. The file is rewritten only when the path has changed, and an error
    // here does not stop the start.
    if (running.isEmpty())
        core::IgnoreErrors([] {
            const QString self = QCoreApplication::applicationFilePath();
            if (InstalledProgram() != self) writeWhole(core::AppDir + kInstalledName, self.toUtf8() + '\n');
        });
    const QString chosen = ChosenVersion();
    // Also true when both are empty: the installed program runs and nothing else is chosen.
    if (chosen == running) return {};
    if (chosen.isEmpty()) {
        // Reached only from a version folder's program after the installed one was chosen again.
        // With no recorded path the test fails and the message is set.
        const QString installed = InstalledProgram();
        if (QFileInfo(installed).isExecutable()) return installed;
        *message = Reason("7084mes", QStringLiteral("the installed program cannot be found"));
        return {};
    }
    // When the check fails the result is empty, so the present program goes on, with the reason in
    // message.
    const QString program = VerifiedProgram(chosen, message);
    return program;
}

QString VerifiedProgram(const QString &version, QString *why)
{
    const QString folder = VersionFolder(version);
    QFile manifestFile(QDir(folder).filePath(kManifestName));
    QFile signatureFile(QDir(folder).filePath(kSignatureName));
    std::optional<Manifest> manifest;
    if (manifestFile.open(QIODevice::ReadOnly) && signatureFile.open(QIODevice::ReadOnly))
        manifest = TrustedManifest(manifestFile.read(kMaxManifestBytes), signatureFile.read(1024), why);
    else
        *why = Reason("7080mes", QStringLiteral("version %1 is not installed")).arg(version);
    // A valid signature does not tie a manifest to its folder: an older signed version copied into
    // the folder of a newer one would pass without this comparison.
    if (manifest && manifest->version != version) {
        *why =
            Reason("7082mes", QStringLiteral("the folder of version %1 holds another version")).arg(version);
        manifest.reset();
    }
    if (!manifest || !FolderMatches(folder, *manifest, true, why)) return {};
    return QDir(folder).filePath(kProgramFileName);
}

// These names are bound to what is on disk: InstallUpdate refuses an archive without a file of the
// first name, and changing either of the others would lose the recorded choice or the installed
// program's path.
const QString kProgramFileName = QStringLiteral("mirl");
const QString kPointerName = QStringLiteral("Version.chosen");
const QString kInstalledName = QStringLiteral("Installed.program");

} // namespace update
