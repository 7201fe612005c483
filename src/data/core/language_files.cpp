#include "data/core/language_files.h"

#include "data/core/app_paths.h"
#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/text_decoding.h"
#include "data/core/texts.h"
#include "data/core/update_checks.h"
#include "data/db/large_values.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <optional>
#include <utility>

#include <unistd.h>

namespace core {

namespace {

// The number a language file carries in its section Lang, the one the language update compares.
qint32 languageFileNumber(const QString &file)
{
    QString value;
    if (!readProfileString(file, QStringLiteral("Lang"), QStringLiteral("2388num"), &value)) return 0;
    return ToInt32(ValOf(value));
}

// A file's lines as text, a byte-order mark dropped; nothing when it cannot be read.
std::optional<QStringList> linesOf(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    QString text = decodeText(f.readAll());
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    return text.split(u'\n');
}

// Every entry of the lines, as "section/key=value", read as a reader reads each line.
QSet<QString> entriesOf(const QStringList &lines)
{
    QSet<QString> entries;
    QString section;
    for (const QString &raw : lines) {
        const ProfileLine line = readProfileLine(raw);
        if (line.kind == ProfileLine::Kind::Header) section = line.name;
        if (line.kind == ProfileLine::Kind::Entry)
            entries.insert(section + u'/' + line.name + u'=' + line.value);
    }
    return entries;
}

// True when the file holds an entry that the program's own does not hold word for word; its
// number, which the program's always changes, aside.
bool holdsTextsOfItsOwn(const QStringList &own, const QStringList &file)
{
    const QSet<QString> ownEntries = entriesOf(own);
    const QString number = QStringLiteral("lang/2388num=");
    for (const QString &entry : entriesOf(file)) {
        if (!entry.startsWith(number) && !ownEntries.contains(entry)) return true;
    }
    return false;
}

// Writes the text beside the target and renames it over the target in one step.
bool replaceWhole(const QString &target, const QString &text)
{
    const QString part = target + QStringLiteral(".part");
    QFile::remove(part);
    QFile f(part);
    if (!f.open(QIODevice::WriteOnly) || f.write(text.toUtf8()) < 0 || !f.flush() ||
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

// The list of the language files laid out in the folder.
QString sumsRecordIn(const QString &folder)
{
    return QDir(folder).filePath(QStringLiteral("LanguageFiles.sums"));
}

// The list of the language files laid out, beside the file.
QString recordOf(const QString &target)
{
    return sumsRecordIn(QFileInfo(target).absolutePath());
}

QByteArray checkOf(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&f);
    return hash.result().toHex();
}

// What a file the start writes holds (a record, a kept copy): the regular file at its name
// only; a link there (to a file elsewhere), a pipe or a folder holds nothing.
QByteArray writtenText(const QString &path)
{
    QFile f;
    try {
        db::openRegularFile(f, path, false);
    } catch (const Error &) {
        return {};
    }
    return f.readAll();
}

// The check of each file of the list, by name: lines "<check> <file name>".
QMap<QString, QByteArray> recorded(const QString &record)
{
    QMap<QString, QByteArray> files;
    for (const QByteArray &line : writtenText(record).split('\n')) {
        const qsizetype blank = line.indexOf(' ');
        if (blank > 0) files.insert(QString::fromUtf8(line.mid(blank + 1)), line.left(blank));
    }
    return files;
}

// The copies kept in the folder that the user has not been told of yet, in the order they were
// kept: lines "<file>/<copy>" (a file name holds no slash). A start ended before it told of
// them leaves them there for the next.
const QString kUntoldRecord = QStringLiteral("LanguageFiles.untold");

QString untoldRecordIn(const QString &folder)
{
    return QDir(folder).filePath(kUntoldRecord);
}

QList<KeptLanguageFile> untoldIn(const QString &record)
{
    QList<KeptLanguageFile> files;
    // A line naming anything but two language files of the folder (a path out of it, a file of
    // another kind) was written by no start: passed over.
    const auto languageFile = [](const QString &name) {
        return IsPlainFileName(name) && isLanguageFile(name);
    };
    for (const QByteArray &line : writtenText(record).split('\n')) {
        const qsizetype slash = line.indexOf('/');
        const KeptLanguageFile kept{QString::fromUtf8(line.left(slash)),
                                    QString::fromUtf8(line.mid(slash + 1))};
        if (slash > 0 && languageFile(kept.file) && languageFile(kept.keptAs)) files.append(kept);
    }
    return files;
}

// The record replaced in one step, or removed when no copy is left untold.
bool writeUntold(const QString &record, const QList<KeptLanguageFile> &files)
{
    if (files.isEmpty()) return ::unlink(QFile::encodeName(record).constData()) == 0 || errno == ENOENT;
    QString text;
    for (const KeptLanguageFile &f : files)
        text += f.file + u'/' + f.keptAs + u'\n';
    return replaceWhole(record, text);
}

} // namespace

QStringList untoldRecordNames()
{
    return {kUntoldRecord, kUntoldRecord + QStringLiteral(".part")};
}

void removeLeftRecordCopies(const QString &folder)
{
    // A start laying the folder out at the same moment loses at most the record it was
    // writing (its rename fails): without the record, a file is judged by its texts alone.
    for (const QString &record : {sumsRecordIn(folder), untoldRecordIn(folder)})
        QFile::remove(record + QStringLiteral(".part"));
}

void recordLaidOutLanguageFile(const QString &target)
{
    const QString record = recordOf(target);
    QMap<QString, QByteArray> files = recorded(record);
    files.insert(QFileInfo(target).fileName(), checkOf(target));
    QString text;
    for (auto f = files.cbegin(); f != files.cend(); ++f)
        text += QString::fromLatin1(f.value()) + u' ' + f.key() + u'\n';
    // Without the list, an earlier file is judged by its texts alone.
    replaceWhole(record, text);
}

bool isLanguageFile(const QString &relative)
{
    return !relative.contains(u'/') && relative.endsWith(QLatin1String(".lang"));
}

bool outdatedLanguageFile(const QString &shipped, const QString &target)
{
    if (sameFileContent(shipped, target)) return false;
    const qint32 installed = languageFileNumber(target);
    const qint32 own = languageFileNumber(shipped);
    return installed < own || (installed == own && laidOutBeforeProgram(target));
}

bool keepOwnTexts(const QString &shipped, const QString &target)
{
    const QFileInfo file(target);
    if (!file.isFile()) return true;
    const QByteArray laidOut = recorded(recordOf(target)).value(file.fileName());
    const QByteArray check = checkOf(target);
    if (!laidOut.isEmpty() && laidOut == check) return true;
    const std::optional<QStringList> own = linesOf(shipped), held = linesOf(target);
    if (own && held && !holdsTextsOfItsOwn(*own, *held)) return true;
    // Kept already, by a start that ended before it put the program's own in its place: the
    // copy not yet told of is told of, and no second one made.
    const QString record = untoldRecordIn(file.absolutePath());
    QList<KeptLanguageFile> untold = untoldIn(record);
    const bool keptBefore = std::any_of(untold.cbegin(), untold.cend(), [&](const KeptLanguageFile &k) {
        const QByteArray bytes = writtenText(file.absolutePath() + u'/' + k.keptAs);
        return k.file == file.fileName() && !bytes.isEmpty() &&
               QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex() == check;
    });
    if (keptBefore) return true;
    const QString stem = file.completeBaseName() + QStringLiteral("-kept-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString name = stem + QStringLiteral(".lang");
    // A name already taken, by a link too (one leading nowhere as well), is left as it is.
    const auto taken = [&file](const QString &candidate) {
        const QFileInfo at(file.absolutePath() + u'/' + candidate);
        return at.exists() || at.isSymLink();
    };
    for (int n = 2; taken(name); ++n)
        name = stem + QStringLiteral("-%1.lang").arg(n);
    const QString kept = file.absolutePath() + u'/' + name;
    // Recorded as untold before it is made, so that a start ended before it told of the copy
    // tells of it at the next; a name recorded whose copy was never made is told of never.
    const KeptLanguageFile copy{file.fileName(), name};
    const bool added = !untold.contains(copy);
    if (added) untold.append(copy);
    if (!writeUntold(record, untold)) return false;
    // A second name of the same file, which the replacement leaves as it is; a copy where the
    // disk has no second names.
    if (::link(QFile::encodeName(target).constData(), QFile::encodeName(kept).constData()) != 0 &&
        !QFile::copy(target, kept)) {
        if (added) writeUntold(record, untold.mid(0, untold.size() - 1));
        return false;
    }
    return true;
}

bool completeLanguageFile(const QString &shipped, const QString &target)
{
    if (sameFileContent(shipped, target)) return true;
    const std::optional<QStringList> own = linesOf(shipped), held = linesOf(target);
    if (!own || !held) return true;
    const QStringList &lines = *held;

    // Where a reader finds each entry of the file: in the first occurrence of its section, the
    // first entry of its key. Texts added to a section go after the last entry of that
    // occurrence, before the blank lines and comments that end it.
    struct Found
    {
        qsizetype line;
        bool empty;
    };
    QHash<QString, QHash<QString, Found>> found;
    QHash<QString, qsizetype> addAt;
    QString section;
    bool first = false; // in the first occurrence of `section`
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const ProfileLine line = readProfileLine(lines.at(i));
        if (line.kind == ProfileLine::Kind::Header) {
            section = line.name;
            first = !found.contains(section);
            if (first) {
                found[section];
                addAt[section] = i + 1;
            }
        } else if (line.kind == ProfileLine::Kind::Entry && first) {
            QHash<QString, Found> &entries = found[section];
            if (!entries.contains(line.name)) entries.insert(line.name, {i, line.value.isEmpty()});
            addAt[section] = i + 1;
        }
    }

    // The program's entries that a reader would not find there: given in place of an empty
    // entry, added to the section, or in a section of their own at the end.
    QHash<qsizetype, QString> filled;
    QMap<qsizetype, QStringList> added;
    QStringList newSections; // in the program's order
    QHash<QString, QStringList> newEntries;
    QSet<QString> seen;
    QString header;
    section.clear();
    for (const QString &raw : *own) {
        const QString text = raw.trimmed();
        const ProfileLine line = readProfileLine(text);
        if (line.kind == ProfileLine::Kind::Header) {
            section = line.name;
            header = text;
            continue;
        }
        if (line.kind != ProfileLine::Kind::Entry || line.value.isEmpty() ||
            seen.contains(section + u'/' + line.name))
            continue;
        seen.insert(section + u'/' + line.name);
        const auto inFile = found.constFind(section);
        if (inFile == found.cend()) {
            if (!newEntries.contains(section)) newSections.append(header);
            newEntries[section].append(text);
            continue;
        }
        const auto entry = inFile->constFind(line.name);
        if (entry == inFile->cend())
            added[addAt.value(section)].append(text);
        else if (entry->empty)
            filled.insert(entry->line, text);
    }
    if (filled.isEmpty() && added.isEmpty() && newSections.isEmpty()) return true;

    const bool crlf =
        std::any_of(lines.cbegin(), lines.cend(), [](const QString &l) { return l.endsWith(u'\r'); });
    const QString cr = crlf ? QStringLiteral("\r") : QString();
    const QString end = crlf ? QStringLiteral("\r\n") : QStringLiteral("\n");
    QStringList out;
    for (qsizetype i = 0; i <= lines.size(); ++i) {
        for (const QString &add : added.value(i))
            out.append(add + cr);
        if (i == lines.size()) break;
        const QString &line = lines.at(i);
        out.append(filled.contains(i)
                       ? filled.value(i) + (line.endsWith(u'\r') ? QStringLiteral("\r") : QString())
                       : line);
    }
    QString joined = out.join(u'\n');
    for (const QString &name : std::as_const(newSections)) {
        if (!joined.isEmpty() && !joined.endsWith(u'\n')) joined += end;
        joined += end + name + end;
        joined += newEntries.value(readProfileLine(name).name).join(end) + end;
    }
    return replaceWhole(target, joined);
}

QList<KeptLanguageFile> UntoldKeptLanguageFiles()
{
    QList<KeptLanguageFile> files = untoldIn(untoldRecordIn(AppDir));
    files.removeIf([](const KeptLanguageFile &f) { return !QFileInfo(AppDir + f.keptAs).isFile(); });
    return files;
}

void KeptLanguageFilesTold(const QList<KeptLanguageFile> &told)
{
    QList<KeptLanguageFile> left = UntoldKeptLanguageFiles();
    left.removeIf([&told](const KeptLanguageFile &f) { return told.contains(f); });
    writeUntold(untoldRecordIn(AppDir), left);
}

} // namespace core
