// Unpacking archives: what lands where, the options, the replacement question, the
// password question, the message log, and entries that would leave the target folder.

#include "support/program_folder.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/update/unzip.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <zip.h>

using namespace update;

namespace {

// Describes one archive member for makeZip(). The defaults give a plain, empty, unencrypted file,
// so a test spells out a kind or a password where it matters. For a Link the data holds the path
// the link points to.
struct Entry
{
    enum Kind { File, Folder, Link };
    Entry(const QString &n, const QByteArray &d = {}, Kind k = File, const QByteArray &pw = {})
        : name(n), data(d), kind(k), password(pw)
    {}
    QString name;
    QByteArray data;
    Kind kind;
    // Empty leaves the entry unencrypted; otherwise makeZip() encrypts the entry with it.
    QByteArray password;
    // A fixed local time with zero seconds, because ZIP times count in steps of two seconds and
    // this one survives the round trip exactly. It lies between the 2010 and 2030 files of
    // newerOnly() and after the 2019 default of write().
    QDateTime modified = QDateTime(QDate(2020, 1, 2), QTime(3, 4));
};

// Writes an archive of the entries.
void makeZip(const QString &path, const QList<Entry> &entries, const QByteArray &comment = {})
{
    // The QVERIFY and QCOMPARE macros leave the function with a plain return on failure, which is
    // why the helper is void. They end the helper, not the test that called it.
    int err = 0;
    zip_t *za = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    QVERIFY(za);
    for (const Entry &e : entries) {
        const QByteArray name = e.name.toUtf8();
        zip_int64_t index;
        // A folder entry has no data source, so it takes its own libzip call; files and links both
        // go through a buffer.
        if (e.kind == Entry::Folder) {
            index = zip_dir_add(za, name.constData(), ZIP_FL_ENC_UTF_8);
        } else {
            // The buffer must come from malloc() because the final 1 passed to zip_source_buffer()
            // tells libzip to free it. It must also stay alive until zip_close(), which is when
            // libzip reads it. qMax() asks for at least one byte, since malloc(0) may return null.
            auto *copy = static_cast<char *>(malloc(size_t(qMax<qsizetype>(e.data.size(), 1))));
            memcpy(copy, e.data.constData(), size_t(e.data.size()));
            zip_source_t *src = zip_source_buffer(za, copy, zip_uint64_t(e.data.size()), 1);
            // Once the add succeeds the source belongs to the archive and must not be freed here.
            // A second entry of the same name would replace the first because of ZIP_FL_OVERWRITE.
            index = zip_file_add(za, name.constData(), src, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        }
        QVERIFY(index >= 0);
        zip_file_set_mtime(za, zip_uint64_t(index), time_t(e.modified.toSecsSinceEpoch()), 0);
        // On Unix the file mode sits in the upper 16 bits of the external attributes, hence the
        // shift. S_IFLNK is what turns the stored data into a link target, and 0755 supplies the
        // execute bit that extractsFoldersAndFiles() looks for.
        if (e.kind == Entry::Link)
            zip_file_set_external_attributes(za, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX,
                                             (S_IFLNK | 0777) << 16);
        else if (e.kind == Entry::File)
            zip_file_set_external_attributes(za, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX,
                                             (S_IFREG | 0755) << 16);
        // Encryption is set by index, so it can be chosen only after the entry has been added.
        if (!e.password.isEmpty())
            QCOMPARE(zip_file_set_encryption(za, zip_uint64_t(index), ZIP_EM_AES_256, e.password.constData()),
                     0);
    }
    // The comment length is a 16-bit field in the ZIP format, so a comment may have at most 65535
    // bytes.
    if (!comment.isEmpty()) zip_set_archive_comment(za, comment.constData(), zip_uint16_t(comment.size()));
    // libzip compresses, encrypts and writes here; until this call succeeds the archive is not on
    // disk.
    QCOMPARE(zip_close(za), 0);
}

// Puts a file in place before an extraction. The default date makes it older than an Entry with
// its default date.
void write(const QString &path, const QByteArray &data,
           const QDateTime &modified = QDateTime(QDate(2019, 1, 1), QTime(0, 0)))
{
    // init() only picks the target's name, so the folder has to be made before the first file can
    // be opened in it.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(data);
    // The buffered bytes must reach the disk before the time is set; written later, on close, they
    // would move the modification time to the present.
    f.flush();
    f.setFileTime(modified, QFileDevice::FileModificationTime);
}

// Answers the next password question with the text, typed as the user types it.
void answerPassword(const QString &password)
{
    // Only registers the answer, so it has to be called before the code that shows the question.
    // Two calls answer two successive questions in the order they were made, as
    // passwordOpensEncryptedEntries() relies on.
    mirltest::whenShown(QStringLiteral("InputBox"), [password](QWidget *w) {
        auto *box = qobject_cast<QInputDialog *>(w);
        auto *edit = w->findChild<QLineEdit *>();
        // The input must be masked: the test fails if the typed characters would be readable in
        // the box.
        QCOMPARE(edit->echoMode(), QLineEdit::Password);
        QTest::keyClicks(edit, password);
        box->accept();
    });
}

// Computes the CRC-32 of the ZIP format bit by bit. craftedZip() needs the true value, so that an
// entry is refused for its size and not for a wrong checksum. Empty data gives 0, the inverse of
// the start value.
quint32 crc32(const QByteArray &data)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char c : data) {
        // The cast keeps a negative char from being sign-extended, which would disturb the upper
        // 24 bits.
        crc ^= quint8(c);
        // Subtracting the low bit from zero builds a mask: bit 1 gives 0xFFFFFFFF, so the
        // polynomial is mixed in, and bit 0 gives 0, so the value is merely shifted.
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A one-entry archive laid out by hand, its entry stored as `data` while its headers
// declare `declared` bytes: what a damaged or hostile archive may say.
QByteArray craftedZip(const QByteArray &name, const QByteArray &data, quint32 declared)
{
    QByteArray out;
    // ZIP numbers are little-endian, so the low byte goes first; u32 builds on this by writing the
    // low half first. The signature 0x04034b50 thus becomes the bytes 50 4B 03 04.
    const auto u16 = [&out](quint32 v) { out.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF)); };
    const auto u32 = [&u16](quint32 v) {
        u16(v & 0xFFFF);
        u16(v >> 16);
    };
    // The run of fields that the local header and the central directory share: checksum, stored
    // size, unpacked size, name length and extra-field length. Writing both through one lambda
    // keeps the headers in agreement, so the contradiction lies between `declared` and the real
    // data alone.
    const auto sizes = [&] {
        u32(crc32(data));
        u32(quint32(data.size()));
        u32(declared);
        u16(quint32(name.size()));
        u16(0);
    };
    u32(0x04034b50); // the entry: stored, no flags, a fixed date
    u16(20);
    u16(0);
    u16(0);
    // The time takes the low half and the date the high half. 0x5021 splits into year 40 after
    // 1980, month 1 and day 1, so the entry is dated 1 January 2020 at midnight.
    u32(0x50210000);
    sizes();
    out.append(name).append(data);
    // The offset of the central directory, which the end record must repeat. With the name
    // "lang.txt" and 22 bytes of data it is 30 + 8 + 22 = 60.
    const quint32 directory = quint32(out.size());
    // The directory header repeats the local one but begins with two version fields, the maker's
    // and the one needed to unpack, which is why 20 appears twice.
    u32(0x02014b50);
    u16(20);
    u16(20);
    u16(0);
    u16(0);
    u32(0x50210000);
    sizes();
    // Comment length, disk number and internal attributes, followed by the external attributes and
    // the offset of the local header. That offset is 0 because the only entry starts the archive.
    u16(0);
    u16(0);
    u16(0);
    u32(0);
    u32(0);
    out.append(name);
    // Must be taken after the name has been appended, since the name counts as part of the
    // directory: 46 + 8 = 54 bytes for "lang.txt".
    const quint32 directorySize = quint32(out.size()) - directory;
    // The end record, from which readers find the directory: two disk numbers, the entry count on
    // this disk and in total, the directory's size and offset, and an empty comment.
    u32(0x06054b50);
    u16(0);
    u16(0);
    u16(1);
    u16(1);
    u32(directorySize);
    u32(directory);
    u16(0);
    return out;
}

} // namespace

// Covers UNZip() and the two functions UnzipPassword() and UnzipPrint(). The temporary folder is
// shared by the whole class, while init() hands each test and data row its own archive and target
// names in it.
class TestUnzip : public QObject
{
    Q_OBJECT

    QTemporaryDir dir_;
    QString archive_;
    QString target_;

private Q_SLOTS:
    void init()
    {
        // Qt Test calls init() before every test function and every data row, so windows counted
        // in a test are its own.
        mirltest::freshProgramFolder();
        mirltest::clearShownWindows();
        // Static, because the number must keep growing between calls: the first run gets a1.zip
        // and out1, the next a2.zip and out2. Neither path exists yet, so a test that needs the
        // target beforehand has to create it.
        static int n = 0;
        ++n;
        archive_ = dir_.filePath(QStringLiteral("a%1.zip").arg(n));
        target_ = dir_.filePath(QStringLiteral("out%1").arg(n));
    }

    void extractsFoldersAndFiles()
    {
        makeZip(archive_, {{QStringLiteral("bin/"), {}, Entry::Folder},
                           {QStringLiteral("bin/mirl"), "program"},
                           {QStringLiteral("readme.txt"), "hello\n"}});
        // Privilege is set because the test ends by checking that the execute bit of the stored
        // 0755 mode reaches the disk.
        UnzipOptions o;
        o.Privilege = 1;
        QCOMPARE(UNZip(archive_, target_, o), unzipres::Ok);
        QCOMPARE(mirltest::readFile(target_ + QStringLiteral("/bin/mirl")), QByteArray("program"));
        QCOMPARE(mirltest::readFile(target_ + QStringLiteral("/readme.txt")), QByteArray("hello\n"));
        QCOMPARE(QFileInfo(target_ + QStringLiteral("/readme.txt")).lastModified(),
                 QDateTime(QDate(2020, 1, 2), QTime(3, 4)));
        QVERIFY(QFileInfo(target_ + QStringLiteral("/bin/mirl")).isExecutable());
        // Either verb is accepted, so the test does not depend on which one is logged for so small
        // a file.
        QVERIFY(UnzipMessageLog.contains(QStringLiteral("inflating: readme.txt")) ||
                UnzipMessageLog.contains(QStringLiteral("extracting: readme.txt")));
        QCOMPARE(UnzipLastMessage, UnzipMessageLog);
    }

    // The kind travels as an int, a type QFETCH handles without registering the enum; the test
    // casts it back.
    void entriesOutsideTheFolderAreRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("kind");
        QTest::newRow("../ entry") << "../escaped.txt" << int(Entry::File);
        // Starts inside the target and then climbs out: out3/sub/../../escaped.txt ends up as
        // escaped.txt beside out3, the same spot as the first row. A check for a leading ".."
        // alone would let it pass.
        QTest::newRow(".. inside the path") << "sub/../../escaped.txt" << int(Entry::File);
        QTest::newRow("absolute path") << "/tmp/escaped.txt" << int(Entry::File);
        // On Unix a backslash is an ordinary character in a file name, yet the entry is expected
        // to be refused like its slash form.
        QTest::newRow("backslashes") << "..\\escaped.txt" << int(Entry::File);
        QTest::newRow("a link") << "link" << int(Entry::Link);
    }
    void entriesOutsideTheFolderAreRefused()
    {
        QFETCH(QString, name);
        QFETCH(int, kind);
        const QString outside = dir_.filePath(QStringLiteral("escaped.txt"));
        // The rows share these two places, and /tmp outlives the run, so a leftover file would
        // make the checks below fail for the wrong reason.
        QFile::remove(outside);
        QFile::remove(QStringLiteral("/tmp/escaped.txt"));
        // The well-formed entry comes second, so its arrival shows that a refusal skips one entry
        // and does not stop the extraction. That is also why the expected result is Warning.
        makeZip(archive_, {{name, kind == Entry::Link ? QByteArray("/etc/passwd") : QByteArray("evil"),
                            Entry::Kind(kind)},
                           {QStringLiteral("good.txt"), "good"}});
        QCOMPARE(UNZip(archive_, target_, UnzipOptions()), unzipres::Warning);
        QVERIFY(!QFile::exists(outside));
        QVERIFY(!QFile::exists(QStringLiteral("/tmp/escaped.txt")));
        QVERIFY(!QFileInfo::exists(target_ + QStringLiteral("/link")));
        QCOMPARE(mirltest::readFile(target_ + QStringLiteral("/good.txt")), QByteArray("good"));
        QVERIFY(UnzipMessageLog.contains(QStringLiteral("refused")));
    }

    // The entry's name is harmless by itself; it leaves the target only because "sub" is already a
    // link on the disk. Looking at names alone cannot catch this, so the folders on the way have
    // to be examined too.
    void aLinkInTheTargetFolderIsNotFollowed()
    {
        const QString elsewhere = dir_.filePath(QStringLiteral("elsewhere"));
        QDir().mkpath(elsewhere);
        QDir().mkpath(target_);
        QVERIFY(QFile::link(elsewhere, target_ + QStringLiteral("/sub")));
        makeZip(archive_, {{QStringLiteral("sub/file.txt"), "evil"}});
        QCOMPARE(UNZip(archive_, target_, UnzipOptions()), unzipres::Warning);
        QVERIFY(!QFile::exists(elsewhere + QStringLiteral("/file.txt")));
    }

    // Each row gives the options, the button for the first question, the content expected in both
    // files afterwards and the number of questions.
    void existingFiles_data()
    {
        QTest::addColumn<int>("overwrite");
        QTest::addColumn<int>("prompt");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<QByteArray>("second");
        QTest::addColumn<int>("questions");
        QTest::newRow("overwrite all") << 1 << 0 << "" << QByteArray("new1") << QByteArray("new2") << 0;
        // With both options off nothing is asked and the files on disk win.
        QTest::newRow("never overwrite") << 0 << 0 << "" << QByteArray("old1") << QByteArray("old2") << 0;
        // Yes holds for one file: one.txt becomes new1, while the question about two.txt is closed
        // unanswered and counts as No, so old2 stays and two questions are recorded.
        QTest::newRow("asked, Yes") << 0 << 1 << "btnYes" << QByteArray("new1") << QByteArray("old2") << 2;
        QTest::newRow("asked, No") << 0 << 1 << "btnNo" << QByteArray("old1") << QByteArray("old2") << 2;
        // Cancel answers for the remaining files as well, hence a single question for two existing
        // files.
        QTest::newRow("asked, Cancel keeps every file")
            << 0 << 1 << "btnCancel" << QByteArray("old1") << QByteArray("old2") << 1;
    }
    void existingFiles()
    {
        QFETCH(int, overwrite);
        QFETCH(int, prompt);
        QFETCH(QString, answer);
        QFETCH(QByteArray, first);
        QFETCH(QByteArray, second);
        QFETCH(int, questions);
        write(target_ + QStringLiteral("/one.txt"), "old1");
        write(target_ + QStringLiteral("/two.txt"), "old2");
        makeZip(archive_, {{QStringLiteral("one.txt"), "new1"}, {QStringLiteral("two.txt"), "new2"}});
        if (!answer.isEmpty()) mirltest::answerMessage(answer); // the second question, if any, is closed (No)
        UnzipOptions o;
        o.OverWriteFiles = qint16(overwrite);
        o.PromptOverwrite = qint16(prompt);
        // The result code is left unchecked here, since the rows are judged by file contents and
        // questions.
        UNZip(archive_, target_, o);
        QCOMPARE(mirltest::readFile(target_ + QStringLiteral("/one.txt")), first);
        QCOMPARE(mirltest::readFile(target_ + QStringLiteral("/two.txt")), second);
        const QStringList asked = mirltest::shownMessages();
        QCOMPARE(asked.size(), questions);
        if (questions > 0) {
            // Entries are handled in archive order, so the first question names one.txt, with its
            // full path.
            QCOMPARE(asked.first(), QStringLiteral("Overwrite ") + target_ + QStringLiteral("/one.txt?"));
            QVERIFY(
                mirltest::shownWindows().first().caption.endsWith(QStringLiteral("File Already Exists!")));
        }
    }

    // The entries carry the 2020 date of Entry, so older.txt from 2010 must be replaced and
    // newer.txt from 2030 kept. The two options differ only in what becomes of missing.txt.
    void newerOnly_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QByteArray>("older"); // on disk, older than the entry
        QTest::addColumn<QByteArray>("newer"); // on disk, newer than the entry
        QTest::addColumn<bool>("missingMade"); // the entry with no file on disk
        QTest::newRow("freshen: only existing older files")
            << "only" << QByteArray("zip") << QByteArray("disk") << false;
        QTest::newRow("update: older files and missing ones")
            << "newer" << QByteArray("zip") << QByteArray("disk") << true;
    }
    void newerOnly()
    {
        QFETCH(QString, option);
        QFETCH(QByteArray, older);
        QFETCH(QByteArray, newer);
        QFETCH(bool, missingMade);
        write(target_ + QStringLiteral("/older.txt"), "disk", QDateTime(QDate(2010, 1, 1), QTime(0, 0)));
        write(target_ + QStringLiteral("/newer.txt"), "disk", QDateTime(QDate(2030, 1, 1), QTime(0, 0)));
        makeZip(archive_, {{QStringLiteral("older.txt"), "zip"},
                           {QStringLiteral("newer.txt"), "zip"},
                           {QStringLiteral("missing.txt"), "zip"}});
        // OverWriteFiles is on so that no question appears and the date is what protects
        // newer.txt. The conditional expression below yields the field itself, not a copy, so the
        // assignment switches on exactly one of the two options.
        UnzipOptions o;
        o.OverWriteFiles = 1;
        (option == QLatin1String("only") ? o.ExtractOnlyNewer : o.ExtractNewer) = 1;
        UNZip(archive_, target_, o);
        QCOMPARE(mirltest::readFile(target_ + QStringLiteral("/older.txt")), older);
        QCOMPARE(mirltest::readFile(target_ + QStringLiteral("/newer.txt")), newer);
        QCOMPARE(QFile::exists(target_ + QStringLiteral("/missing.txt")), missingMade);
    }

    void namesAndLineEnds()
    {
        // The text mixes both line ends: a lone line feed must gain a carriage return, while an
        // existing pair must not be doubled. pic.bin holds a NUL and must come through unchanged;
        // its explicit length of 4 keeps the literal from being cut at that NUL.
        makeZip(archive_, {{QStringLiteral("docs/read me.txt"), "a\nb\r\nc\n"},
                           {QStringLiteral("pic.bin"), QByteArray("x\n\0y", 4)}});
        UnzipOptions o;
        o.HonorDirectories = 0;
        o.SpaceToUnderScore = 1;
        o.ConvertCRtoCRLF = 1;
        QCOMPARE(UNZip(archive_, target_, o), unzipres::Ok);
        QCOMPARE(mirltest::readFile(target_ + QStringLiteral("/read_me.txt")), QByteArray("a\r\nb\r\nc\r\n"));
        QCOMPARE(mirltest::readFile(target_ + QStringLiteral("/pic.bin")), QByteArray("x\n\0y", 4));
        // With HonorDirectories off the folder part is dropped, so the file lands directly in the
        // target and "docs" must not be created.
        QVERIFY(!QFileInfo::exists(target_ + QStringLiteral("/docs")));
    }

    // Each row switches on one mode and names a text its log must contain.
    void modesThatWriteNothing_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("logged");
        QTest::newRow("test") << "test"
                              << "No errors detected in compressed data of";
        QTest::newRow("list") << "list"
                              << "readme.txt";
        QTest::newRow("to the log") << "stdout"
                                    << "hello from the archive";
        QTest::newRow("comment") << "comment"
                                 << "the archive's comment";
    }
    void modesThatWriteNothing()
    {
        QFETCH(QString, mode);
        QFETCH(QString, logged);
        makeZip(archive_, {{QStringLiteral("readme.txt"), "hello from the archive"}},
                "the archive's comment");
        UnzipOptions o;
        // A comparison yields 0 or 1, so exactly one of these four options is set per row.
        o.TestZip = mode == QLatin1String("test");
        o.ExtractList = mode == QLatin1String("list");
        o.WriteToStdOut = mode == QLatin1String("stdout");
        o.DisplayComment = mode == QLatin1String("comment");
        QCOMPARE(UNZip(archive_, target_, o), unzipres::Ok);
        QVERIFY2(UnzipMessageLog.contains(logged), qPrintable(UnzipMessageLog));
        // The comment row is the exception to the test's name: the comment is logged and the file
        // is extracted as well. The other three modes must leave no file.
        QCOMPARE(QFile::exists(target_ + QStringLiteral("/readme.txt")), mode == QLatin1String("comment"));
    }

    // At this level the successful entry goes unmentioned, but the refused one must still show up
    // in the log.
    void quietKeepsOnlyWarnings()
    {
        makeZip(archive_, {{QStringLiteral("ok.txt"), "ok"}, {QStringLiteral("../bad.txt"), "bad"}});
        UnzipOptions o;
        o.MessageLevel = 1;
        UNZip(archive_, target_, o);
        QVERIFY(!UnzipMessageLog.contains(QStringLiteral("ok.txt")));
        QVERIFY(UnzipMessageLog.contains(QStringLiteral("bad.txt")));
    }

    // Empty content stands for an archive that does not exist: badArchives() then writes no file
    // at all. Both rows expect the same code, so a page saved under the archive's name counts as
    // no archive.
    void badArchives_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("result");
        QTest::newRow("missing") << QByteArray() << unzipres::NoArchive;
        QTest::newRow("not a zip archive") << QByteArray("<html>Not Found</html>") << unzipres::NoArchive;
    }
    void badArchives()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, result);
        if (!content.isEmpty()) write(archive_, content);
        QCOMPARE(UNZip(archive_, target_, UnzipOptions()), result);
        // The message has to name the archive, so the user can tell which file could not be
        // opened.
        QVERIFY(UnzipMessageLog.contains(archive_));
        QCOMPARE(mirltest::endProgramCount(), 0);
    }

    void entriesBeyondTheirSizeAreRefused_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<quint32>("declared");
        QTest::addColumn<QString>("says");
        const QByteArray text("hello from the archive");
        // Three ways of reading an entry, each with both false sizes, which makes six rows.
        // "write" matches neither option in the test and so means plain extraction.
        for (const char *mode : {"write", "line ends", "test"}) {
            // 0xFFFFFFF0 is 16 bytes short of 4 GiB, against 22 bytes of real data. It stays below
            // 0xFFFFFFFF, which ZIP reserves to say that the size is in a ZIP64 field.
            QTest::newRow(qPrintable(QStringLiteral("%1: declares gigabytes").arg(QLatin1String(mode))))
                << QString::fromLatin1(mode) << text << 0xFFFFFFF0u << QStringLiteral("is too large");
            // 22 bytes are stored and 4 declared. The row asks only for the entry's name in the
            // log, leaving the wording of the message open.
            QTest::newRow(
                qPrintable(QStringLiteral("%1: holds more than it declares").arg(QLatin1String(mode))))
                << QString::fromLatin1(mode) << text << 4u << QStringLiteral("lang.txt");
        }
    }
    void entriesBeyondTheirSizeAreRefused()
    {
        QFETCH(QString, mode);
        QFETCH(QByteArray, data);
        QFETCH(quint32, declared);
        QFETCH(QString, says);
        write(archive_, craftedZip("lang.txt", data, declared));
        // Checks that the archive itself is tiny, 60 + 54 + 22 = 136 bytes, so the huge size
        // exists in its headers alone.
        QVERIFY(QFileInfo(archive_).size() < 200);
        UnzipOptions o;
        o.ConvertCRtoCRLF = mode == QLatin1String("line ends");
        o.TestZip = mode == QLatin1String("test");
        // Error, where an entry with a forbidden path gives Warning: here the archive contradicts
        // itself.
        QCOMPARE(UNZip(archive_, target_, o), unzipres::Error);
        QVERIFY2(UnzipMessageLog.contains(says), qPrintable(UnzipMessageLog));
        QVERIFY2(UnzipMessageLog.contains(QStringLiteral("error:")), qPrintable(UnzipMessageLog));
        // Nothing is left, not even a part of the file.
        QCOMPARE(QDir(target_).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList());
        QCOMPARE(mirltest::endProgramCount(), 0);
    }

    void largeEntriesAreWrittenWhole()
    {
        // Counting numbers never repeat as a sequence, so a lost, doubled or swapped block would
        // show in the comparison. The loop stops once 307200 bytes are reached, enough to need
        // more than one pass through a moderate buffer.
        QByteArray big;
        for (int i = 0; big.size() < 300 * 1024; ++i)
            big += QByteArray::number(i) + ' ';
        makeZip(archive_, {{QStringLiteral("help/big.html"), big}});
        QCOMPARE(UNZip(archive_, target_, UnzipOptions()), unzipres::Ok);
        QCOMPARE(mirltest::readFile(target_ + QStringLiteral("/help/big.html")), big);
    }

    void passwordOpensEncryptedEntries()
    {
        makeZip(archive_, {{QStringLiteral("a.txt"), "secret a", Entry::File, "pa55"},
                           {QStringLiteral("b.txt"), "secret b", Entry::File, "pa55"}});
        // Both answers are registered first because UNZip() does not return until its questions
        // are settled.
        answerPassword(QStringLiteral("wrong"));
        answerPassword(QStringLiteral("pa55"));
        QCOMPARE(UNZip(archive_, target_, UnzipOptions()), unzipres::Ok);
        QCOMPARE(mirltest::readFile(target_ + QStringLiteral("/a.txt")), QByteArray("secret a"));
        QCOMPARE(mirltest::readFile(target_ + QStringLiteral("/b.txt")), QByteArray("secret b"));
        int asked = 0;
        // Adds 1 for each password box and 0 for other windows, as the comparison converts to a
        // number.
        for (const auto &w : mirltest::shownWindows())
            asked += w.name == QLatin1String("InputBox");
        QCOMPARE(asked, 2); // once wrong, once right; the second entry uses the same password
    }

    // One refusal covers the remaining entries of the same call: two encrypted files, one window.
    // The count is not cleared between the calls, so the second call brings it to 2.
    void declinedPasswordIsNotAskedAgainInOneCall()
    {
        makeZip(archive_, {{QStringLiteral("a.txt"), "secret a", Entry::File, "pa55"},
                           {QStringLiteral("b.txt"), "secret b", Entry::File, "pa55"}});
        // Every question is closed without an answer.
        QCOMPARE(UNZip(archive_, target_, UnzipOptions()), unzipres::BadPassword);
        QVERIFY(!QFile::exists(target_ + QStringLiteral("/a.txt")));
        QCOMPARE(mirltest::shownWindows().size(), 1);
        // The next call asks again.
        QCOMPARE(UNZip(archive_, target_, UnzipOptions()), unzipres::BadPassword);
        QCOMPARE(mirltest::shownWindows().size(), 2);
    }

    // The buffer is always closed by a NUL: with size 8, "abc" is followed by five zero bytes;
    // with size 5, four characters fit and the fifth byte is the NUL.
    void passwordBuffer_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("size");
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("fits") << "abc" << 8 << QByteArray("abc\0\0\0\0\0", 8);
        QTest::newRow("cut to the size less one") << "abcdefghij" << 5 << QByteArray("abcd\0", 5);
    }
    void passwordBuffer()
    {
        QFETCH(QString, typed);
        QFETCH(int, size);
        QFETCH(QByteArray, stored);
        // No archive was written, so nothing is unpacked; the call matters because it ends any
        // earlier refusal to give a password.
        UNZip(archive_, target_, UnzipOptions()); // a new extraction: the question may be asked
        answerPassword(typed);
        // Filled with 'x' so that bytes left untouched would show up in the comparison; the rest
        // must be zeroed, not just the byte after the text.
        QByteArray buffer(size, 'x');
        QCOMPARE(UnzipPassword(buffer, size), 0);
        QCOMPARE(buffer, stored);
    }

    // The text ends at whichever comes first: a NUL, the given length or the end of the buffer.
    // The first row passes a length of 100 for a much shorter buffer to cover the last case.
    void printMessages_data()
    {
        QTest::addColumn<QByteArray>("buffer");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("logged");
        QTest::newRow("as it stands") << QByteArray("  inflating: a.txt\n") << 100 << "  inflating: a.txt\n";
        QTest::newRow("up to the first NUL") << QByteArray("abc\0def", 7) << 7 << "abc";
        QTest::newRow("at most the length") << QByteArray("abcdef") << 3 << "abc";
        // Everything after the leading line feed is dropped: "summary" must not reach the log.
        QTest::newRow("leading line feed is a bare line break") << QByteArray("\nsummary") << 8 << "\r\n";
    }
    void printMessages()
    {
        QFETCH(QByteArray, buffer);
        QFETCH(int, length);
        QFETCH(QString, logged);
        // The text already present shows that UnzipPrint() appends and does not replace, and that
        // UnzipLastMessage follows the whole log, not just the new part.
        UnzipMessageLog = QStringLiteral("before|");
        QCOMPARE(UnzipPrint(buffer, length), 0);
        QCOMPARE(UnzipMessageLog, QStringLiteral("before|") + logged);
        QCOMPARE(UnzipLastMessage, UnzipMessageLog);
    }

    // Calls the overload that takes the options as a row of numbers. The old file lies directly in
    // the target and the entry in "dir/", so it can be replaced only if the folder is dropped and
    // overwriting is on; a shifted argument would leave "old".
    void optionsInTheUnzipObjectsOrder()
    {
        write(target_ + QStringLiteral("/one.txt"), "old");
        makeZip(archive_, {{QStringLiteral("dir/one.txt"), "new"}});
        // ExtractNewer .. Privilege: flat folders (HonorDirectories 0), overwrite all.
        QCOMPARE(UNZip(archive_, target_, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0), unzipres::Ok);
        QCOMPARE(mirltest::readFile(target_ + QStringLiteral("/one.txt")), QByteArray("new"));
    }
};
// The class is declared in a .cpp file, so the moc include after it is needed to supply the code
// behind Q_OBJECT.
MIRL_TEST_CLASS(TestUnzip)

#include "unzip_test.moc"
