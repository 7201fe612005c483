/*
 * Finds interface texts in INI-shaped language files and keeps the files it has read in memory.
 * ResString splits a key into section and entry, readProfileString asks loadProfile for the file,
 * and Profile::section parses the wanted section on first use. The file's stamp is checked at
 * every look-up, so an edited file is read again. PreloadTexts does the reading on a pool thread,
 * and the next look-up in that file collects the result. Shared texts are copies: they are empty
 * until LoadSharedTexts runs and do not follow later changes of the file. Cache, preload slot and
 * shared table have no lock, so look-ups must stay on one thread.
 */
#include "data/core/texts.h"

#include "data/core/callbacks.h"
#include "data/core/code_page.h"
#include "data/core/globals.h"
#include "data/core/pool_task.h"
#include "data/core/text_decoding.h"
#include "data/core/text_helpers.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringDecoder>

#include <future>
#include <optional>

#include <sys/stat.h>

namespace core {

QString decodeText(const QByteArray &bytes)
{
    return fromUtf8OrWindows1252(bytes);
}

namespace {

QString stripQuotes(QString v)
{
    v = v.trimmed();
    // Blanks outside the quotes are gone by now, while those inside survive: quoting is how a
    // value keeps its leading or trailing blanks. A single quote character alone is left as it is.
    if (v.size() >= 2 && (v.front() == u'"' || v.front() == u'\'') && v.back() == v.front())
        v = v.mid(1, v.size() - 2);
    return v;
}

// One INI file; sections and entries keyed in lower case, the first of each kept. A section's
// entries are read when one of them is first asked for: a language file holds the texts of
// every window, and a start reads those of a few.
struct Profile
{
    // Owns the characters that the views in sections point to, so it must not be edited once they
    // are set.
    QString text;
    QHash<QString, QStringView> sections; // each section's lines, within `text`
    QHash<QString, QHash<QString, QString>> entries;

    const QHash<QString, QString> *section(const QString &name);
};

// The name must already be in lower case. An unknown section gives null, while a known one without
// entries gives an empty table, which is kept so that it is not parsed again. The pointer leads
// into entries, where adding another section may move the tables, so use it before asking for the
// next one.
const QHash<QString, QString> *Profile::section(const QString &name)
{
    const auto read = entries.constFind(name);
    if (read != entries.cend()) return &*read;
    const auto lines = sections.constFind(name);
    if (lines == sections.cend()) return nullptr;
    QHash<QString, QString> &found = entries[name];
    for (QStringView raw : lines->split(u'\n')) {
        ProfileLine line = readProfileLine(raw);
        if (line.kind == ProfileLine::Kind::Entry && !found.contains(line.name))
            found.insert(line.name, std::move(line.value));
    }
    return &found;
}

// What tells that a file changed since it was read: its identity, time and size, read
// in one call (every text looked up checks it).
struct FileStamp
{
    dev_t device = 0;
    // Tells apart a file that was replaced by another of the same size and time.
    ino_t inode = 0;
    qint64 seconds = 0;
    long nanoseconds = 0;
    // No real file has this size, so a default stamp matches none.
    qint64 size = -1;
    bool operator==(const FileStamp &) const = default;
};

// The stamp of a regular file; nothing for anything else. A file built into the program
// (":/...") never changes while it runs: its size stands for its stamp.
std::optional<FileStamp> stampOf(const QString &file)
{
    if (file.startsWith(u':')) {
        const QFileInfo info(file);
        if (!info.isFile()) return std::nullopt;
        return FileStamp{0, 0, 0, 0, info.size()};
    }
    struct stat st = {};
    // stat follows symbolic links, so the stamp is that of the target and a change there is
    // noticed.
    if (::stat(QFile::encodeName(file).constData(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return FileStamp{st.st_dev, st.st_ino, st.st_mtim.tv_sec, st.st_mtim.tv_nsec, st.st_size};
}

struct CachedProfile
{
    FileStamp stamp;
    Profile profile;
};

// A file's text and where each of its sections lies; nothing when it cannot be read.
std::optional<CachedProfile> readProfile(const QString &file)
{
    // Taken before the text is read: if the file changes in between, the older stamp is stored,
    // the next look-up sees a difference and the file is read again.
    const std::optional<FileStamp> stamp = stampOf(file);
    if (!stamp) return std::nullopt;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    std::optional<CachedProfile> read(CachedProfile{*stamp, {}});
    Profile &profile = read->profile;
    QString &text = profile.text;
    text = decodeText(f.readAll());
    // The byte order mark has to go before any view is made, since removing it shifts the text.
    // Left in place, it would also hide a section header on the first line.
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    // Where each section's lines begin and end; a section that appears twice keeps its first
    // occurrence only.
    QString current;
    // A value of -1 means that no section is open: before the first header, or inside a repeated
    // section, whose lines are skipped.
    qsizetype begin = -1;
    auto close = [&](qsizetype end) {
        if (begin >= 0) profile.sections.insert(current, QStringView(text).mid(begin, end - begin));
    };
    qsizetype at = 0;
    while (at < text.size()) {
        qsizetype next = text.indexOf(u'\n', at);
        if (next < 0) next = text.size();
        const QStringView line = QStringView(text).mid(at, next - at).trimmed();
        if (!line.isEmpty() && line.front() == u'[') {
            // The section before this header is stored first, while current still holds its name.
            // The test for a repeat below relies on that too: with two [A] sections in a row, the
            // second must find the first already stored.
            close(at);
            current = readProfileLine(line).name;
            // The range starts at the line break that ends the header, so its first line is empty
            // and is read as neither header nor entry.
            begin = profile.sections.contains(current) ? -1 : next;
        }
        at = next + 1;
    }
    // No header follows the last section, so the end of the text closes it.
    close(text.size());
    return read;
}

// A file read beside the start, taken by the first look-up in it if the file is unchanged.
struct ProfilePreload
{
    QString file;
    // Valid only while a preload waits to be collected, which is how the other functions tell
    // whether the slot is in use.
    std::future<std::optional<CachedProfile>> read;
};

ProfilePreload &profilePreload()
{
    static ProfilePreload p;
    return p;
}

// Gives null when the file is missing or cannot be read. The pointer leads into the cache and
// holds until the next call, which may insert or remove a file.
Profile *loadProfile(const QString &file)
{
    static QHash<QString, CachedProfile> cache;
    const std::optional<FileStamp> stamp = stampOf(file);
    if (!stamp) {
        cache.remove(file);
        return nullptr;
    }
    auto it = cache.find(file);
    if (it != cache.end() && it->stamp == *stamp) return &it->profile;
    std::optional<CachedProfile> read;
    ProfilePreload &preload = profilePreload();
    if (preload.read.valid() && preload.file == file) {
        // Waits if the pool is still reading, which costs no more than starting the same read
        // here. The slot is then emptied, so a preload serves one look-up only.
        read = preload.read.get();
        preload = {};
        // The file may have changed since the preload; the stale result is dropped and the file is
        // read again below.
        if (read && read->stamp != *stamp) read.reset();
    }
    if (!read) read = readProfile(file);
    if (!read) return nullptr;
    // The sections are views of the text, whose characters stay where they are when it moves.
    it = cache.insert(file, std::move(*read));
    return &it->profile;
}

// The fifty shared texts, by key.
QHash<QString, QString> &sharedTexts()
{
    static QHash<QString, QString> texts;
    return texts;
}

// A key asked of SharedText must be listed here, or it comes back empty. The three words used by
// RptPeriodCaption are among them.
const char *const kSharedKeys[] = {
    "MMirl20058tit", "MMirl20060tit", "MMirl20062tit", "MMirl20064tit", "MMirl20066tit", "MMirl20068tit",
    "MMirl20070tit", "MMirl20072lab", "MMirl20090btn", "CtxtMn0130mnu", "MMirl20150btn", "MMirl20184tit",
    "MMirl20290tit", "MMirl20362tit", "MMirl20368lab", "MMirl20374lab", "MMirl20470lab", "MMirl20468tit",
    "MMirl20752tit", "MMirl20754tit", "MMirl20756tit", "MMirl20772tit", "MMirl20774tit", "MMirl20786tit",
    "MMirl20788tit", "MMirl20906tip", "CtxtMn1220mnu", "CtxtMn1224mnu", "MMirl21388tit", "MMirl21410tit",
    "MMirl21412tit", "MMirl21416tit", "MMirl21418tit", "MMirl21460tit", "MMirl21462tit", "MMirl21486tit",
    "MMirl21992tit", "CtxtMn2372mnu", "CtxtMn2374mnu", "CtxtMn2376mnu", "CtxtMn2378mnu", "CtxtMn2380mnu",
    "CtxtMn2382mnu", "CtxtMn2484tit", "MMirl22600tit", "CtxtMn2730mnu", "MMirl23034tit", "MMirl23064tit",
    "MMirl23074tit", "CtxtMn3520mnu"};

} // namespace

ProfileLine readProfileLine(QStringView line)
{
    line = line.trimmed();
    if (line.startsWith(u'[')) {
        // Both "[FMsg]" and "[FMsg" give the name "fmsg": without a closing bracket the rest of
        // the line is the name.
        const qsizetype bracket = line.indexOf(u']');
        return {ProfileLine::Kind::Header,
                line.mid(1, bracket < 0 ? line.size() - 1 : bracket - 1).trimmed().toString().toLower(),
                {}};
    }
    const qsizetype eq = line.indexOf(u'=');
    // Covers a line without "=" and one with nothing before it.
    if (eq <= 0) return {};
    // Only the first "=" separates, so "2994btn=a=b" has the value "a=b".
    return {ProfileLine::Kind::Entry, line.left(eq).trimmed().toString().toLower(),
            stripQuotes(line.mid(eq + 1).toString())};
}

void PreloadTexts(const QString &file)
{
    ProfilePreload &preload = profilePreload();
    // An earlier preload is left to finish before its slot is reused; its result is discarded.
    if (preload.read.valid()) preload.read.wait();
    preload.file = file;
    // The path is captured by value because the task may outlive this call. readProfile does not
    // touch the cache, so it can run beside look-ups.
    preload.read = runInPool([file] { return readProfile(file); });
}

bool readProfileString(const QString &file, const QString &section, const QString &entry, QString *value)
{
    Profile *p = loadProfile(file);
    if (!p) return false;
    const QHash<QString, QString> *s = p->section(section.toLower());
    if (!s) return false;
    const auto e = s->constFind(entry.trimmed().toLower());
    // An empty value counts as missing, which lets the caller's default apply. The output is
    // written only on success.
    if (e == s->cend() || e->isEmpty()) return false;
    *value = *e;
    return true;
}

QString ResString(const QString &key, const QString &defaultText)
{
    QString section, entry;
    // The last seven characters are the entry and the rest is the section: "MMirl20368lab" splits
    // into "MMirl2" and "0368lab".
    if (key.size() > 7) {
        section = key.left(key.size() - 7);
        entry = key.right(7);
    } else {
        entry = key;
    }
    // A key of seven characters or fewer names no section; it is reported and gives empty text,
    // even when a default was passed.
    if (section.trimmed().isEmpty()) {
        if (callbacks::askAboutMissingText) callbacks::askAboutMissingText({}, entry);
        return {};
    }
    QString value;
    if (readProfileString(LangFile, section, entry, &value)) return LeftWhole(value, 254);
    if (!defaultText.isEmpty()) return defaultText;
    // When the whole language file is known to be missing, the question is not asked for each
    // text.
    if (!LangFileMissing && callbacks::askAboutMissingText) callbacks::askAboutMissingText(section, entry);
    return {};
}

void LoadSharedTexts()
{
    QHash<QString, QString> &texts = sharedTexts();
    for (const char *key : kSharedKeys) {
        const QString k = QString::fromLatin1(key);
        // Inserting replaces the older text, so calling this again after a language change
        // refreshes the whole table.
        texts.insert(k, ResString(k));
    }
}

void ClearSharedTexts()
{
    sharedTexts().clear();
}

QString SharedText(const QString &key)
{
    return sharedTexts().value(key);
}

QString GetResText(int number, const QStringList &pairs)
{
    static const char *const kLangPacks[] = {"lngfr.zip", "lngsp.zip", "lngen.zip", "lngge.zip",
                                             "lngdu.zip", "lngpt.zip", "lngit.zip", "lngca.zip"};
    QString text;
    switch (number) {
    case 1:
        text = UpdateSiteBase + QStringLiteral("update/mirqtz.zip");
        break;
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
        // The case labels admit 3 to 10 only, which keeps the index within 0 to 7: 3 is the French
        // pack and 10 the Catalan one.
        text = UpdateSiteBase + QLatin1String(kLangPacks[number - 3]);
        break;
    case 31:
        text = QStringLiteral("Erreur : logiciel mal installé ou fichiers manquants");
        break;
    case 32:
        text = QStringLiteral("Error : programa mal instalado o ficheros borrados");
        break;
    case 33:
        text = QStringLiteral("Access Error : bad install or files deleted");
        break;
    case 34:
        text = QStringLiteral("Access Fehler: schlechte installieren oder Dateien gelöscht");
        break;
    case 35:
        text = QStringLiteral("Erro: software mal instalado ou ficheiros em falta");
        break;
    case 36:
        text = QStringLiteral("Errore: software sbagliato installato o file mancanti");
        break;
    case 37:
        text = QStringLiteral("Fout: verkeerd geïnstalleerde software of ontbrekende bestanden");
        break;
    case 38:
        text = QStringLiteral("Error: programari mal instal.lat o arxius que falten");
        break;
    default:
        text = QStringLiteral(" ");
        break;
    }
    QString replacement;
    // Pairs are applied in order, each to the result of the one before. A last search text without
    // a partner uses the replacement of the previous pair, or removes its matches when there was
    // none.
    for (int i = 0; i < pairs.size(); i += 2) {
        const QString &search = pairs.at(i);
        if (i + 1 < pairs.size()) replacement = pairs.at(i + 1);
        if (search.isEmpty() || replacement.contains(search)) continue; // would never end
        qsizetype at;
        // Each search starts again from the beginning, so a match formed by a replacement and its
        // neighbours is replaced too.
        while ((at = text.indexOf(search)) >= 0)
            text.replace(at, search.size(), replacement);
    }
    return text;
}

} // namespace core
