/*
 * Unpacks a zip archive through libzip and reports in text appended to a log. UNZip resets the log
 * and the password state, then one Extraction walks the entries in archive order: each passes the
 * link and name checks, the replacement rules and the size limit before it is opened, read in
 * chunks and written beside its target. Trouble with a single entry raises the result to the worst
 * seen so far and the walk goes on; an exception ends it and leaves as a fatal PlacedError. The
 * log and the declined flag are globals, so two extractions must not overlap.
 */
#include "data/update/unzip.h"

#include "data/core/callbacks.h"
#include "data/core/errors.h"
#include "data/db/connection.h"
#include "data/update/zip_library.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <sys/stat.h>

#include <memory>

namespace update {

// Built at the first call and shared by later ones; C++ guarantees one construction even when
// threads arrive together.
core::LateLibrary &zipLibrary()
{
    static core::LateLibrary library(QStringLiteral(MIRL_LIBZIP_LIBRARY));
    return library;
}

namespace {

// Password state of the extraction under way: true once the user declined to give one.
bool g_passwordDeclined = false;

// Upper limit, in UTF-8 bytes, of what UnzipPrint takes from one message; the rest of a longer one
// is dropped.
constexpr qint32 kMaxMessage = 32801;
// Larger than any language, help or picture file the program unpacks: an entry that
// declares more is refused before a byte is read, one that holds more than it declares
// when the excess comes.
constexpr zip_uint64_t kMaxEntrySize = 64 * 1024 * 1024;
// Bytes asked of zip_fread at a time, so an entry written without conversion needs one such
// buffer, not memory for its whole contents.
constexpr qsizetype kChunk = 64 * 1024;

// How reading an entry into its destination ended.
enum class Pumped { Done, Damaged, NotTaken };

// Ends the archive with zip_discard, not zip_close: the handle is freed without an attempt to
// write changes back.
struct ZipCloser
{
    void operator()(zip_t *z) const { LIBZIP(zip_discard)(z); }
};
// An entry handle belongs to its archive and must be closed first; entry() lets go of its handle
// before run() lets go of the archive.
struct FileCloser
{
    void operator()(zip_file_t *f) const { LIBZIP(zip_fclose)(f); }
};

// Passes the length in bytes, because UnzipPrint counts UTF-8 bytes and not characters: "é" counts
// as two.
void print(const QString &message)
{
    const QByteArray bytes = message.toUtf8();
    UnzipPrint(bytes, qint32(bytes.size()));
}

// The entry's name as a path below the target folder, or an empty text when the entry
// must not be written (absolute path, "..", a drive).
QString safeRelativePath(QString name, bool honorDirectories, bool spaceToUnderscore)
{
    // Comes before the tests and the split, so that "..\x" is seen as "../x" and refused like it.
    name.replace(u'\\', u'/');
    // A colon in second place is taken for a drive: "C:/x" and "C:x" are refused, "ab:c" passes.
    if (name.startsWith(u'/') || (name.size() >= 2 && name.at(1) == u':')) return {};
    QStringList parts;
    // Empty pieces and "." drop out: "a//b/./c/" ends as "a/b/c".
    const QStringList pieces = name.split(u'/', Qt::SkipEmptyParts);
    for (const QString &p : pieces) {
        if (p == QLatin1String(".")) continue;
        // One ".." refuses the whole name, even where "a/../b" would have stayed inside the
        // folder.
        if (p == QLatin1String("..")) return {};
        parts.append(spaceToUnderscore ? QString(p).replace(u' ', u'_') : p);
    }
    if (parts.isEmpty()) return {};
    // Without folders "lang/de.txt" becomes "de.txt", so entries from different folders can meet
    // at one target; mayWrite then treats the later one like any existing file.
    if (!honorDirectories) return parts.last();
    return parts.join(u'/');
}

// True when no folder on the way from the target folder to the path is a link, and the
// path itself is not one either.
bool noLinkOnTheWay(const QString &folder, const QString &relative)
{
    QString at = folder;
    const QStringList parts = relative.split(u'/');
    for (const QString &p : parts) {
        // Grows the path one piece at a time: for "/t" and "a/b" it looks at "/t/a", then
        // "/t/a/b". The target folder itself is not tested.
        at += u'/' + p;
        const QFileInfo fi(at);
        // Tested before exists(), which follows links: a link to a missing place would otherwise
        // count as absent and be let through.
        if (fi.isSymLink()) return false;
        // Below a missing piece nothing can exist, so the remaining pieces need no look.
        if (!fi.exists()) return true;
    }
    return true;
}

// For entries made on Unix the upper 16 bits of the attributes hold the file mode: 0xA1FF0000 >>
// 16 is 0xA1FF, octal 120777, a link. An entry of another system, or one whose attributes cannot
// be read, does not count as a link.
bool isLinkEntry(zip_t *za, zip_uint64_t index)
{
    zip_uint8_t opsys = 0;
    zip_uint32_t attributes = 0;
    if (LIBZIP(zip_file_get_external_attributes)(za, index, 0, &opsys, &attributes) != 0) return false;
    return opsys == ZIP_OPSYS_UNIX && S_ISLNK(attributes >> 16);
}

// Returns 0 when there is no Unix mode to restore, and write() then leaves the file's mode alone.
// The mask keeps only the rwx bits: octal 104755 becomes 755, without the set-user-id bit.
mode_t unixMode(zip_t *za, zip_uint64_t index)
{
    zip_uint8_t opsys = 0;
    zip_uint32_t attributes = 0;
    if (LIBZIP(zip_file_get_external_attributes)(za, index, 0, &opsys, &attributes) != 0 ||
        opsys != ZIP_OPSYS_UNIX)
        return 0;
    return mode_t(attributes >> 16) & 0777;
}

// Needs the entry whole: the test looks at the byte before each line feed, which a chunk border
// could cut off. "a\nb\r\n" becomes "a\r\nb\r\n"; an existing CR LF stays as it is.
QByteArray toCrLf(const QByteArray &data)
{
    if (data.contains('\0')) return data; // not a text entry
    QByteArray out;
    out.reserve(data.size() + data.size() / 16);
    for (qsizetype i = 0; i < data.size(); ++i) {
        if (data.at(i) == '\n' && (i == 0 || data.at(i - 1) != '\r')) out.append('\r');
        out.append(data.at(i));
    }
    return out;
}

// Holds the state of one run: the password found, the "replace none" answer, the counters and the
// worst result. Nothing resets these members, so an object serves a single run().
class Extraction
{
public:
    // The absolute path is fixed here, so a later change of the working directory does not move
    // the target, and "/" plus a relative path can be appended to it.
    Extraction(const QString &archive, const QString &folder, const UnzipOptions &o)
        : archive_(archive), folder_(QDir::cleanPath(QDir(folder).absolutePath())), o_(o)
    {}

    // Returns NoArchive, NoFiles or Disk before any entry is handled; after that the result comes
    // from worst_ and the count of entries skipped for want of a password.
    qint32 run()
    {
        int err = 0;
        std::unique_ptr<zip_t, ZipCloser> za(
            LIBZIP(zip_open)(QFile::encodeName(archive_).constData(), ZIP_RDONLY, &err));
        if (!za) {
            print(QStringLiteral("error:  cannot find or open %1.\n").arg(archive_));
            return unzipres::NoArchive;
        }
        // Borrowed for the other methods; za keeps ownership, so za_ may be used only while run()
        // is active.
        za_ = za.get();
        info(QStringLiteral("Archive:  %1\n").arg(archive_));
        if (o_.DisplayComment) {
            int length = 0;
            if (const char *comment = LIBZIP(zip_get_archive_comment)(za_, &length, 0); comment && length > 0)
                print(QString::fromUtf8(comment, length) + u'\n');
        }
        const zip_int64_t count = LIBZIP(zip_get_num_entries)(za_, 0);
        // Takes a negative count, libzip's answer for an error, the same way as an empty archive.
        if (count <= 0) {
            print(QStringLiteral("warning:  %1 holds no entry.\n").arg(archive_));
            return unzipres::NoFiles;
        }
        // Testing, listing and logging leave the disk alone, so the target folder is made only
        // when files may follow. mkpath also succeeds when the folder already exists.
        const bool writing = !o_.TestZip && !o_.ExtractList && !o_.WriteToStdOut;
        if (writing && !QDir().mkpath(folder_)) {
            print(QStringLiteral("error:  cannot make the folder %1.\n").arg(folder_));
            return unzipres::Disk;
        }
        if (o_.ExtractList)
            print(QStringLiteral("  Length      Date    Time    Name\n---------  ---------- -----   ----\n"));
        qint64 listed = 0;
        for (zip_int64_t i = 0; i < count; ++i) {
            zip_stat_t st;
            LIBZIP(zip_stat_init)(&st);
            // An unreadable entry counts as an error but does not stop the others; the message
            // numbers entries from 1.
            if (LIBZIP(zip_stat_index)(za_, zip_uint64_t(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME)) {
                fail(QStringLiteral("error:  entry %1 cannot be read.\n").arg(i + 1));
                continue;
            }
            const QString name = QString::fromUtf8(st.name);
            if (o_.ExtractList) {
                listed += qint64(st.size);
                print(QStringLiteral("%1  %2   %3\n")
                          .arg(qint64(st.size), 9)
                          .arg(QDateTime::fromSecsSinceEpoch(st.mtime).toString(
                                   QStringLiteral("yyyy-MM-dd HH:mm")),
                               verboseDetails(st) + name));
                continue;
            }
            entry(zip_uint64_t(i), st, name);
        }
        if (o_.ExtractList)
            print(QStringLiteral("---------                     -------\n%1                     %2 file(s)\n")
                      .arg(listed, 9)
                      .arg(count));
        if (o_.TestZip && worst_ == unzipres::Ok)
            info(QStringLiteral("No errors detected in compressed data of %1.\n").arg(archive_));
        // BadPassword needs a run that extracted nothing and met no other trouble. Two encrypted
        // entries both skipped give 82; one extracted and one skipped give Warning, 1; a damaged
        // entry besides keeps Error, 2.
        if (badPassword_ > 0 && extracted_ == 0 && worst_ == unzipres::Ok) return unzipres::BadPassword;
        if (badPassword_ > 0) return qMax(worst_, unzipres::Warning);
        return worst_;
    }

private:
    void info(const QString &message)
    {
        if (o_.MessageLevel == 0) print(message);
    }
    // Shown at every MessageLevel, unlike info(). The maximum keeps an earlier Error from being
    // lowered to Warning.
    void warn(const QString &message)
    {
        print(message);
        worst_ = qMax(worst_, unzipres::Warning);
    }
    void fail(const QString &message)
    {
        print(message);
        worst_ = qMax(worst_, unzipres::Error);
    }

    QString verboseDetails(const zip_stat_t &st) const
    {
        if (!o_.Verbose) return {};
        return QStringLiteral("(%1 packed) ").arg(qint64(st.comp_size));
    }

    // Takes one entry through its checks, cheapest and strictest first. mayWrite comes before
    // open, so the user is not asked for the password of an entry that will not be written.
    void entry(zip_uint64_t index, const zip_stat_t &st, const QString &name)
    {
        const bool isDir = name.endsWith(u'/') || name.endsWith(u'\\');
        if (isLinkEntry(za_, index)) {
            warn(QStringLiteral("warning:  %1 is a link, refused.\n").arg(name));
            return;
        }
        const QString relative = safeRelativePath(name, o_.HonorDirectories != 0, o_.SpaceToUnderScore != 0);
        if (relative.isEmpty()) {
            // A folder name that reduces to nothing, such as "./", is passed over silently; "../"
            // and "/" are told as refused.
            if (!isDir || name.contains(QLatin1String("..")) || name.startsWith(u'/'))
                warn(QStringLiteral("warning:  %1 lies outside the folder, refused.\n").arg(name));
            return;
        }
        // ExtractList is not tested here because run() handles listed entries itself and does not
        // call entry() for them.
        const bool writing = !o_.TestZip && !o_.WriteToStdOut;
        if (isDir) {
            if (writing && o_.HonorDirectories) makeFolder(relative);
            return;
        }
        const QString target = folder_ + u'/' + relative;
        if (writing) {
            // Tests the target's last piece too, so an existing link at that place is refused
            // rather than replaced.
            if (!noLinkOnTheWay(folder_, relative)) {
                warn(QStringLiteral("warning:  %1 would pass through a link, refused.\n").arg(name));
                return;
            }
            if (!mayWrite(target, st, name)) return;
        }
        // Judges only the declared size; pump() holds the real contents to that figure.
        if (st.size > kMaxEntrySize) {
            fail(QStringLiteral("error:  %1 is too large (%2 bytes, at most %3), refused.\n")
                     .arg(name)
                     .arg(qint64(st.size))
                     .arg(qint64(kMaxEntrySize)));
            return;
        }
        const std::unique_ptr<zip_file_t, FileCloser> zf = open(index, st, name);
        if (!zf) return;
        if (o_.TestZip) {
            // Accepts and forgets every chunk: reading to the end is what makes libzip compare the
            // checksum.
            if (pump(zf.get(), st, name, [](const char *, qsizetype) { return true; }) == Pumped::Done)
                info(QStringLiteral("    testing: %1   OK\n").arg(name));
            return;
        }
        if (!o_.WriteToStdOut && !o_.ConvertCRtoCRLF) {
            // Streams straight into the file. write() calls the lambda once its temporary file is
            // open and commits only on Done.
            write(index, st, relative, target, [&](QSaveFile &out) {
                return pump(zf.get(), st, name,
                            [&out](const char *bytes, qsizetype n) { return out.write(bytes, n) == n; });
            });
            return;
        }
        // The log and the line-end conversion take the entry whole (within the size limit).
        QByteArray data;
        // This receiver never refuses, so the outcome is Done or Damaged, and pump() has already
        // told the damage.
        const Pumped got = pump(zf.get(), st, name, [&data](const char *bytes, qsizetype n) {
            data.append(bytes, n);
            return true;
        });
        if (got != Pumped::Done) return;
        if (o_.ConvertCRtoCRLF) data = toCrLf(data);
        if (o_.WriteToStdOut) {
            print(QString::fromUtf8(data));
            ++extracted_;
            return;
        }
        write(index, st, relative, target, [&data](QSaveFile &out) {
            return out.write(data) == data.size() ? Pumped::Done : Pumped::NotTaken;
        });
    }

    void makeFolder(const QString &relative)
    {
        if (!noLinkOnTheWay(folder_, relative)) {
            warn(QStringLiteral("warning:  %1 would pass through a link, refused.\n").arg(relative));
            return;
        }
        // mkpath also returns true for a folder that was there before, so the "creating" line
        // appears for it as well.
        if (QDir().mkpath(folder_ + u'/' + relative))
            info(QStringLiteral("   creating: %1/\n").arg(relative));
        else
            fail(QStringLiteral("error:  cannot make the folder %1.\n").arg(relative));
    }

    // The newer-only options and the replacement rules for an existing file.
    bool mayWrite(const QString &target, const zip_stat_t &st, const QString &name)
    {
        const QFileInfo fi(target);
        const bool exists = fi.exists();
        // Strictly later: an entry with the same time as the file on disk is not newer, while a
        // missing file counts as older than any entry.
        const bool newer = !exists || QDateTime::fromSecsSinceEpoch(st.mtime) > fi.lastModified();
        // A missing file stops ExtractOnlyNewer but not ExtractNewer. With a file of 10:00 on
        // disk, an entry of 10:00 is passed over by both and one of 10:02 goes on. These skips
        // give no message and leave the result alone.
        if (o_.ExtractOnlyNewer && (!exists || !newer)) return false;
        if (o_.ExtractNewer && !newer) return false;
        if (!exists) return true;
        // Comes before OverWriteFiles, since a file cannot take the place of a folder.
        if (fi.isDir()) {
            fail(QStringLiteral("error:  %1 is a folder on disk.\n").arg(name));
            return false;
        }
        if (o_.OverWriteFiles) return true;
        // With neither overwriting nor asking switched on, an existing file stays. replaceNone_
        // carries one "none" answer over the rest of the run.
        if (!o_.PromptOverwrite || replaceNone_) return false;
        switch (UnzipReplace(QFile::encodeName(target))) {
        case replace::Yes:
            return true;
        case replace::None:
            replaceNone_ = true;
            return false;
        default:
            return false;
        }
    }

    // The entry opened for reading, asking for the password of an encrypted one; null when
    // it cannot be read (told).
    std::unique_ptr<zip_file_t, FileCloser> open(zip_uint64_t index, const zip_stat_t &st,
                                                 const QString &name)
    {
        std::unique_ptr<zip_file_t, FileCloser> zf;
        const bool encrypted = (st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE;
        if (!encrypted) {
            zf.reset(LIBZIP(zip_fopen_index)(za_, index, 0));
        } else {
            // Goes round again only for a wrong password or an empty buffer; an opened entry or
            // any other error leaves by the break at the end. An accepted password stays in
            // password_, so later entries try it before the user is asked.
            while (!zf) {
                if (password_.isEmpty()) {
                    QByteArray buffer(kPasswordBufferSize, '\0');
                    if (g_passwordDeclined || UnzipPassword(buffer, kPasswordBufferSize) != 0) {
                        print(QStringLiteral("   skipping: %1  no password given\n").arg(name));
                        ++badPassword_;
                        return {};
                    }
                    // The buffer is NUL-padded to its full size; only the part before the first
                    // NUL is the password.
                    password_ = buffer.left(buffer.indexOf('\0'));
                    if (password_.isEmpty()) continue;
                }
                zf.reset(LIBZIP(zip_fopen_index_encrypted)(za_, index, 0, password_.constData()));
                if (!zf && LIBZIP(zip_error_code_zip)(LIBZIP(zip_get_error)(za_)) == ZIP_ER_WRONGPASSWD) {
                    info(QStringLiteral("   %1: incorrect password\n").arg(name));
                    password_.clear();
                    // Drops the archive's stored error, so that the wrong password is not still
                    // recorded there at the next try.
                    LIBZIP(zip_error_clear)(za_);
                    continue;
                }
                break;
            }
        }
        if (!zf)
            fail(QStringLiteral("error:  %1 cannot be read: %2\n")
                     .arg(name, QString::fromUtf8(LIBZIP(zip_strerror)(za_))));
        return zf;
    }

    // Reads the entry to its end in chunks and hands each to `take`: Damaged (told) when it
    // cannot be read, holds more or less than it declares, or fails its checksum (a wrong
    // password that passed the first check shows so at the end); NotTaken when `take` refused.
    template <class Take> Pumped pump(zip_file_t *zf, const zip_stat_t &st, const QString &name, Take &&take)
    {
        QByteArray chunk(kChunk, Qt::Uninitialized);
        zip_uint64_t total = 0;
        for (;;) {
            const zip_int64_t got = LIBZIP(zip_fread)(zf, chunk.data(), zip_uint64_t(chunk.size()));
            if (got == 0) break;
            if (got > 0) total += zip_uint64_t(got);
            // Checked before the chunk is handed on, so `take` gets no byte beyond the declared
            // size. With 100 declared and 120 read at once, nothing of that chunk is passed.
            if (got > 0 && total > st.size) {
                fail(QStringLiteral("error:  %1 holds more than the %2 bytes it declares, refused.\n")
                         .arg(name)
                         .arg(qint64(st.size)));
                return Pumped::Damaged;
            }
            // A failed read leaves the loop for the check below, which finds the error on the
            // entry's handle.
            if (got < 0) break;
            if (!take(chunk.constData(), qsizetype(got))) return Pumped::NotTaken;
        }
        // Catches a short entry as well: 100 bytes declared and 90 read before the end is Damaged
        // even when libzip reports no error.
        if (total != st.size || LIBZIP(zip_error_code_zip)(LIBZIP(zip_file_get_error)(zf)) != ZIP_ER_OK) {
            fail(QStringLiteral("error:  %1 is damaged (bad data or checksum).\n").arg(name));
            return Pumped::Damaged;
        }
        return Pumped::Done;
    }

    // Writes the file through `fill`, beside the target until it is whole: an entry that
    // fails half-way leaves nothing behind.
    template <class Fill>
    void write(zip_uint64_t index, const zip_stat_t &st, const QString &relative, const QString &target,
               Fill &&fill)
    {
        const QString parent = QFileInfo(target).absolutePath();
        // An archive need not hold entries for its folders, so the parent is made here as needed.
        if (!QDir().mkpath(parent)) {
            fail(QStringLiteral("error:  cannot make the folder of %1.\n").arg(relative));
            return;
        }
        QSaveFile out(target);
        // With the fallback on, QSaveFile could write straight into the target where no temporary
        // file can be made, and a failure would leave a partial file.
        out.setDirectWriteFallback(false);
        if (!out.open(QIODevice::WriteOnly)) {
            fail(QStringLiteral("error:  cannot write %1: %2\n").arg(relative, out.errorString()));
            return;
        }
        const Pumped filled = fill(out);
        // pump() has told the damage already, so the file is dropped without a second message.
        if (filled == Pumped::Damaged) {
            out.cancelWriting();
            return;
        }
        // commit() runs only after Done. After NotTaken the destructor of QSaveFile discards the
        // temporary file, and the target keeps its old contents.
        if (filled != Pumped::Done || !out.commit()) {
            fail(QStringLiteral("error:  cannot write %1: %2\n").arg(relative, out.errorString()));
            return;
        }
        QFile written(target);
        // Setting the time needs an open file; ReadWrite opens it without truncating. It comes
        // before chmod, which may take away the write permission needed here. A failure is ignored
        // and the entry still counts as extracted.
        if (written.open(QIODevice::ReadWrite)) {
            written.setFileTime(QDateTime::fromSecsSinceEpoch(st.mtime), QFileDevice::FileModificationTime);
            written.close();
        }
        if (o_.Privilege) {
            if (const mode_t mode = unixMode(za_, index))
                ::chmod(QFile::encodeName(target).constData(), mode);
        }
        ++extracted_;
        info(QStringLiteral("%1: %2\n")
                 .arg(st.comp_method == ZIP_CM_STORE ? QStringLiteral(" extracting")
                                                     : QStringLiteral("  inflating"),
                      relative));
    }

    QString archive_;
    QString folder_;
    UnzipOptions o_;
    zip_t *za_ = nullptr;
    // Empty means that no password is known yet, or that the last one was rejected.
    QByteArray password_;
    bool replaceNone_ = false;
    qint32 worst_ = unzipres::Ok;
    int extracted_ = 0;
    int badPassword_ = 0;
};

} // namespace

// Clears what the previous run left, including a declined password, so the user may be asked
// again. Results of ordinary trouble are returned; any exception, whatever its type, is wrapped
// and thrown on as fatal.
qint32 UNZip(const QString &archive, const QString &folder, const UnzipOptions &options)
{
    core::ErrStep = QStringLiteral("UNZip");
    UnzipMessageLog.clear();
    UnzipLastMessage.clear();
    g_passwordDeclined = false;
    try {
        Extraction extraction(archive, folder, options);
        return extraction.run();
    } catch (...) {
        // Fatal: closing the error window ends the program.
        throw core::PlacedError(core::ErrorInfo::from(std::current_exception()), {QStringLiteral("MIRL1"),
                                                                                  QStringLiteral("UNZip"),
                                                                                  db::DbPath,
                                                                                  {},
                                                                                  {},
                                                                                  true,
                                                                                  QStringLiteral("UNZip")});
    }
}

// The fifteen options share one type, so the compiler does not notice two swapped arguments;
// callers must keep to this order.
qint32 UNZip(const QString &archive, const QString &folder, qint16 ExtractNewer, qint16 SpaceToUnderScore,
             qint16 PromptOverwrite, qint16 MessageLevel, qint16 WriteToStdOut, qint16 TestZip,
             qint16 ExtractList, qint16 ExtractOnlyNewer, qint16 DisplayComment, qint16 HonorDirectories,
             qint16 OverWriteFiles, qint16 ConvertCRtoCRLF, qint16 Verbose, qint16 CaseSensitive,
             qint16 Privilege)
{
    UnzipOptions o;
    o.ExtractNewer = ExtractNewer;
    o.SpaceToUnderScore = SpaceToUnderScore;
    o.PromptOverwrite = PromptOverwrite;
    o.MessageLevel = MessageLevel;
    o.WriteToStdOut = WriteToStdOut;
    o.TestZip = TestZip;
    o.ExtractList = ExtractList;
    o.ExtractOnlyNewer = ExtractOnlyNewer;
    o.DisplayComment = DisplayComment;
    o.HonorDirectories = HonorDirectories;
    o.OverWriteFiles = OverWriteFiles;
    o.ConvertCRtoCRLF = ConvertCRtoCRLF;
    o.Verbose = Verbose;
    o.CaseSensitive = CaseSensitive;
    o.Privilege = Privilege;
    return UNZip(archive, folder, o);
}

qint32 UnzipPrint(const QByteArray &buffer, qint32 length)
{
    core::IgnoreErrors([&] {
        // Takes the smallest of the given length, the limit and the buffer's size, then stops at
        // the first NUL: "ab\0cd" with length 5 records "ab".
        qsizetype n = qMin<qsizetype>(qMin(length, kMaxMessage), buffer.size());
        const qsizetype nul = buffer.left(n).indexOf('\0');
        if (nul >= 0) n = nul;
        QString message = QString::fromUtf8(buffer.left(n));
        if (message.startsWith(u'\n')) message = QStringLiteral("\r\n");
        UnzipMessageLog += message;
        // Copies the whole log, not just this message.
        UnzipLastMessage = UnzipMessageLog;
    });
    return 0;
}

qint32 UnzipReplace(const QByteArray &fileName)
{
    // Stays Yes when no question is installed, and also when the callback throws before giving an
    // answer.
    qint16 answer = core::msg::IdYes;
    core::IgnoreErrors([&] {
        // Cuts the name to 256 bytes for the question only; the caller goes on with its full path.
        QByteArray name = fileName.left(256);
        if (const qsizetype nul = name.indexOf('\0'); nul >= 0) name.truncate(nul);
        if (core::callbacks::askReplaceFile)
            answer = core::callbacks::askReplaceFile(QFile::decodeName(name));
    });
    // No keeps this one file and Cancel becomes None, which keeps all further ones; any other
    // answer replaces.
    if (answer == core::msg::IdNo) return replace::No;
    if (answer == core::msg::IdCancel) return replace::None;
    return replace::Yes;
}

qint32 UnzipPassword(QByteArray &buffer, qint32 size)
{
    if (g_passwordDeclined) return 1;
    QString answer;
    core::IgnoreErrors([&] {
        if (core::callbacks::askArchivePassword) answer = core::callbacks::askArchivePassword();
    });
    // An empty answer counts as declining. The flag then holds for the remaining encrypted entries
    // until the next UNZip call.
    if (answer.isEmpty()) {
        g_passwordDeclined = true;
        return 1;
    }
    core::IgnoreErrors([&] {
        // Sizes the buffer and fills it with NULs first, then copies at most size - 1 bytes over
        // them: with 81 bytes, 80 characters fit and the last byte stays NUL.
        buffer.fill('\0', qMax(size, 1));
        const QByteArray bytes = answer.toLatin1().left(qMax(size - 1, 0));
        buffer.replace(0, bytes.size(), bytes);
    });
    return 0;
}

QString UnzipMessageLog;
QString UnzipLastMessage;

} // namespace update
