// The label pictures: what a stored value shows (a picture or a path, told by its content),
// pictures read scaled to their frame within the size limit, and the picture fitted to its
// frame.

#include "support/photo_files.h"
#include "support/pipe_guard.h"
#include "support/program_folder.h"
#include "support/test_main.h"

#include "data/db/large_values.h"
#include "data/labels/stored_picture.h"
#include "ui/labels/label_picture.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QTest>
#include <QtEndian>

#include <zlib.h>

namespace {

// Writes an RGB PNG of one colour, row by row: no picture of its size is ever held.
void writeRgbPng(const QString &path, const QSize &size)
{
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(path));
    // PNG stores its lengths, sides and checksums with the high byte first, so 300 becomes 00 00
    // 01 2c whatever the byte order of the machine.
    const auto bigEndian = [](quint32 value) {
        QByteArray bytes(4, '\0');
        qToBigEndian(value, bytes.data());
        return bytes;
    };
    // A chunk is the length, the four-letter type, the data and a CRC. The length counts the data
    // alone while the CRC covers type and data, which is why the two are joined in body first.
    // IEND has no data: its length is 0 and its CRC is that of the type.
    const auto chunk = [&](const char *type, const QByteArray &data) {
        const QByteArray body = QByteArray(type, 4) + data;
        out.write(bigEndian(quint32(data.size())) + body +
                  bigEndian(crc32(0, reinterpret_cast<const Bytef *>(body.constData()), uInt(body.size()))));
    };
    out.write("\x89PNG\r\n\x1a\n", 8);
    // Eight bits a channel, colour type 2 (RGB), no interlace.
    chunk("IHDR", bigEndian(size.width()) + bigEndian(size.height()) + QByteArray::fromHex("0802000000"));
    // Each row: filter type 0, then the pixels.
    QByteArray row(1 + 3 * size.width(), '\0');
    // The pixel x starts at byte 1 + 3x, past the filter byte, which keeps the zero it was filled
    // with. A row 30 wide has 91 bytes and its last pixel takes bytes 88 to 90.
    for (int x = 0; x < size.width(); ++x)
        row.replace(1 + 3 * x, 3, QByteArray::fromHex("7a1c30"));
    // The braces set the allocator fields to null, which tells zlib to use its own; deflateInit
    // reads them, so they must be set before it.
    z_stream z{};
    deflateInit(&z, Z_BEST_SPEED);
    QByteArray data;
    char buffer[65536];
    // One pass more than there are rows: the last brings no input and asks deflate to finish,
    // which writes out what it still holds and the end of the stream. At 6000 x 6000 the same row
    // of 18,001 bytes goes in 6000 times, and what grows in memory is the compressed data alone.
    for (int y = 0; y <= size.height(); ++y) {
        const bool last = y == size.height();
        // deflate moves next_in forward as it reads, so it is set back to the start of the row on
        // each pass.
        z.next_in = reinterpret_cast<Bytef *>(last ? nullptr : row.data());
        z.avail_in = last ? 0 : uInt(row.size());
        // A full buffer may mean that more output is waiting, so deflate is called again until it
        // leaves room. Leaving the loop earlier would carry output over and, on the finishing
        // pass, could cut the stream short.
        do {
            z.next_out = reinterpret_cast<Bytef *>(buffer);
            z.avail_out = sizeof buffer;
            deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
            // The buffer is filled from its start each time; what was produced is its size less
            // the room left.
            data.append(buffer, int(sizeof buffer - z.avail_out));
        } while (z.avail_out == 0);
    }
    deflateEnd(&z);
    chunk("IDAT", data);
    chunk("IEND", {});
}

} // namespace

// Each test that has a _data twin runs once for each row of it, with the columns fetched by name.
// A label value is tried by several routes: as bytes in memory, through the work file that holds
// it, and as a file named directly. The tests ask these routes to agree, and ask that a failure is
// told as the right one of missing, unreadable or too large.
class TestLabelPicture : public QObject
{
    Q_OBJECT

    static QByteArray pngBytes(int width, int height)
    {
        // A single flat colour keeps the PNG very small. Tests below depend on that: one requires
        // the 30 x 60 picture to stay under 200 bytes, another needs its stored values under 512.
        QImage picture(width, height, QImage::Format_RGB32);
        picture.fill(Qt::darkRed);
        QByteArray bytes;
        // The buffer writes straight into bytes, which is declared before it and so outlives it.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
        return bytes;
    }

private Q_SLOTS:
    // Runs before every data row as well as every test. Rows reuse the same names for a file, a
    // folder or a pipe, so one row's leavings would make the next fail to create its own.
    void init() { mirltest::freshProgramFolder(); }

    void readsTheStoredValue_data()
    {
        // Four of the entries, bytes, path, backslashes and missing, are keywords that the test
        // replaces with a real value, since the program folder is known only there. The other
        // entries are stored as they stand.
        QTest::addColumn<QString>("stored");
        // A null QImage has the size 0 x 0, not the -1 x -1 of a default QSize, so the size must
        // be written out to compare equal.
        QTest::addColumn<QSize>("size"); // 0 x 0: no picture
        QTest::newRow("picture bytes") << "bytes" << QSize(40, 20);
        QTest::newRow("path of a picture file") << "path" << QSize(30, 60);
        QTest::newRow("path with backslashes") << "backslashes" << QSize(30, 60);
        QTest::newRow("missing file") << "missing" << QSize(0, 0);
        QTest::newRow("address") << "https://example.org/label.png" << QSize(0, 0);
        QTest::newRow("network path") << "//server/labels/label.png" << QSize(0, 0);
        QTest::newRow("long text") << QString(600, u'a') << QSize(0, 0);
        QTest::newRow("empty") << "" << QSize(0, 0);
    }
    void readsTheStoredValue()
    {
        QFETCH(QString, stored);
        QFETCH(QSize, size);
        const QString folder = mirltest::programFolder();
        const QString file = folder + QStringLiteral("/label.png");
        // Written for every row, so a row that expects no picture does so with a readable one
        // lying in the folder. It is closed before any read so that its bytes have reached the
        // disk.
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(pngBytes(30, 60));
        out.close();
        QByteArray value = stored.toLatin1();
        if (stored == QLatin1String("bytes")) value = pngBytes(40, 20);
        if (stored == QLatin1String("path")) value = file.toLatin1();
        // The file itself keeps its name with slashes; the reader has to turn the backslashes back
        // to find it.
        if (stored == QLatin1String("backslashes")) value = QString(file).replace(u'/', u'\\').toLatin1();
        if (stored == QLatin1String("missing")) value = (folder + QStringLiteral("/none.png")).toLatin1();
        const QImage picture = labels::ReadLabelPicture(value);
        QCOMPARE(picture.size(), size);
        // The work file that holds the value gives the same.
        const QString work = folder + QStringLiteral("/pic.tmp");
        QFile pic(work);
        QVERIFY(pic.open(QIODevice::WriteOnly));
        pic.write(value);
        pic.close();
        QCOMPARE(labels::ReadLabelPictureFile(work).size(), size);
    }

    void showsOnlyRegularFiles_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("stored"); // the path named by the work file's stored value
        // Four kinds, each named directly and then through the work file, make eight rows. The tag
        // is a temporary string, which newRow copies.
        for (const bool stored : {false, true}) {
            const char *how = stored ? ", stored" : "";
            for (const char *kind : {"pipe", "link to a pipe", "folder", "device"})
                QTest::newRow(qPrintable(QString::fromLatin1(kind) + QLatin1String(how))) << kind << stored;
        }
    }
    void showsOnlyRegularFiles()
    {
        QFETCH(QString, kind);
        QFETCH(bool, stored);
        const QString folder = mirltest::programFolder();
        const QString pipe = folder + QStringLiteral("/pipe");
        // The pipe is made for every kind, even where the path tested is a folder or a device,
        // because the guard below is always set on it. Opening a pipe for reading waits until
        // somebody opens it for writing, so a reader that tried would hang the test.
        mirltest::makePipe(pipe);
        QString path = folder + QStringLiteral("/label.png");
        if (kind == QLatin1String("pipe")) path = pipe;
        // The link has an ordinary picture name, so the reader must look at what it leads to and
        // not at the name or the link.
        if (kind == QLatin1String("link to a pipe")) QVERIFY(QFile::link(pipe, path));
        if (kind == QLatin1String("folder")) QVERIFY(QDir().mkdir(path));
        // Reading it gives nothing at once.
        if (kind == QLatin1String("device")) path = QStringLiteral("/dev/null");
        mirltest::PipeGuard guard(pipe);
        labels::ShownPicture shown;
        if (stored) {
            // The work file is an ordinary file here; what it holds is the path, in the file
            // system's own encoding, so the reader takes one step more to reach the pipe, folder
            // or device.
            db::writeWorkFile(db::picTmpPath(), QFile::encodeName(path));
            shown = labels::ShowPictureFile(db::picTmpPath());
        } else {
            shown = labels::ShowPictureFile(path);
        }
        QVERIFY(shown.picture.isNull());
        // Such a path counts as missing, not as a damaged picture: the two are told apart in the
        // result.
        QVERIFY(!shown.unreadable);
        // The missing-file message names it.
        QCOMPARE(shown.missing, path);
        // The direct readers must refuse the same path without waiting on it.
        QVERIFY(labels::ReadPictureFile(path).picture.isNull());
        QVERIFY(labels::ReadLabelPicture(QFile::encodeName(path)).isNull());
        QVERIFY(!guard.letReaderGo());
    }

    void aWorkFileThatIsNoFileShowsNothing_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("pipe") << "pipe";
        QTest::newRow("folder") << "folder";
    }
    void aWorkFileThatIsNoFileShowsNothing()
    {
        QFETCH(QString, kind);
        const QString work = db::picTmpPath();
        // The name must be free before a pipe or folder can take it. The result is not checked, as
        // there may be no work file yet.
        QFile::remove(work);
        if (kind == QLatin1String("pipe")) mirltest::makePipe(work);
        if (kind == QLatin1String("folder")) QVERIFY(QDir().mkdir(work));
        mirltest::PipeGuard guard(work);
        const labels::ShownPicture shown = labels::ShowPictureFile(work);
        QVERIFY(shown.picture.isNull());
        // Here the odd thing is the work file itself and not a path stored in it, so no missing
        // file is named, unlike in showsOnlyRegularFiles.
        QVERIFY(shown.missing.isEmpty());
        QVERIFY(labels::ReadLabelPictureFile(work).isNull());
        QVERIFY(!guard.letReaderGo());
    }

    void aFileOverTheSizeLimitIsNotRead()
    {
        const QString file = mirltest::programFolder() + QStringLiteral("/large.png");
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(pngBytes(30, 60));
        out.close();
        // Proves that the picture reads at its normal length, so the refusals that follow can come
        // from the added length alone.
        QVERIFY(!labels::ReadPictureFile(file).picture.isNull());
        // The same picture, a zero tail past the limit (a sparse file: no disk taken).
        QVERIFY(QFile::resize(file, labels::kMaxPictureBytes + 1));
        const labels::ShownPicture chosen = labels::ReadPictureFile(file);
        QVERIFY(chosen.picture.isNull());
        QVERIFY(chosen.tooLarge);
        // The other route gives the same refusal, and too large excludes the other two reasons:
        // the file is neither missing nor unreadable.
        const labels::ShownPicture shown = labels::ShowPictureFile(file);
        QVERIFY(shown.picture.isNull());
        QVERIFY(shown.missing.isEmpty());
        QVERIFY(!shown.unreadable);
        QVERIFY(shown.tooLarge);
    }

    void aSmallDamagedPictureIsToldUnreadable_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<bool>("damaged"); // else a path, to a missing file
        const QByteArray png = pngBytes(30, 60);
        QTest::newRow("PNG cut short") << png.left(120) << true;
        // These eight bytes are the PNG signature with no chunk after it: enough to be taken for a
        // picture, not enough to give one.
        QTest::newRow("PNG header alone") << png.left(8) << true;
        QImage photo(40, 40, QImage::Format_RGB32);
        photo.fill(Qt::darkGreen);
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        photo.save(&buffer, "JPEG");
        QTest::newRow("JPEG cut short") << jpeg.left(300) << true;
        QTest::newRow("unknown bytes") << QByteArray("\x01\x02garbage\x00\x7f", 13) << true;
        QTest::newRow("path") << QByteArray("/no/such/folder/label.png") << false;
        // The byte e9 is an accented e in Latin-1 and is not valid UTF-8 before a t. The value
        // must still be taken for a path, and so told missing rather than damaged.
        QTest::newRow("path of an older version") << QByteArray("C:\\Caves\\\xe9tiquette.jpg") << false;
    }
    void aSmallDamagedPictureIsToldUnreadable()
    {
        QFETCH(QByteArray, stored);
        QFETCH(bool, damaged);
        // Holds every row to the small values this test is about; a longer one added later would
        // stop here.
        QVERIFY(stored.size() < 512);
        // As the data file holds it, and as a file of the user's.
        const QString file = mirltest::programFolder() + QStringLiteral("/label.png");
        // The same bytes go through both places. The outcome must match, and workFile alone tells
        // which of the two was read, so that a message need not name the work file as if it were
        // the user's.
        for (const QString &path : {db::picTmpPath(), file}) {
            db::writeWorkFile(path, stored);
            const labels::ShownPicture shown = labels::ShowPictureFile(path);
            QVERIFY(shown.picture.isNull());
            QCOMPARE(shown.unreadable, damaged);
            QCOMPARE(shown.workFile, path == db::picTmpPath());
            if (damaged) {
                QCOMPARE(shown.path, path);
                QVERIFY(shown.missing.isEmpty());
            } else {
                QVERIFY(!shown.missing.isEmpty());
            }
        }
        // This reader returns a bare image, so damage and a missing file look alike: both are
        // null.
        QVERIFY(labels::ReadLabelPicture(stored).isNull());
    }

    // A picture within 10,000 pixels a side is read scaled down to its frame (a phone photo,
    // a JPEG, as it is decoded; a PNG whole for a moment, past the readers' own limit of
    // 128 MB), turned upright by its orientation tag; a smaller one whole; a larger one is
    // refused as too large. The same from the user's file and through the stored path.
    void readsAPictureScaledToItsFrame_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("turned");
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QSize>("read"); // 0 x 0: too large
        // The tighter side decides the scale: 300 / 4000 is 0.075, and 3000 x 0.075 is 225.
        QTest::newRow("12-megapixel photo")
            << "JPEG" << QSize(4000, 3000) << false << QSize(300, 300) << QSize(300, 225);
        QTest::newRow("8160 x 6120 photo")
            << "JPEG" << QSize(8160, 6120) << false << QSize(300, 300) << QSize(300, 225);
        // The tag turns 8160 x 6120 into 6120 x 8160 before the fit, and that fills 300 x 400
        // exactly. Fitted before the turn, it would come out smaller.
        QTest::newRow("8160 x 6120 photo held upright")
            << "JPEG" << QSize(8160, 6120) << true << QSize(300, 400) << QSize(300, 400);
        // Exactly at the limit on both sides, so still read; the frame's height of 200 decides.
        QTest::newRow("photo of 10000 a side")
            << "JPEG" << QSize(10000, 10000) << false << QSize(300, 200) << QSize(200, 200);
        // One pixel over on one side is enough, though the whole is only about 3 million pixels:
        // the limit is on each side, not on the area.
        QTest::newRow("photo 10001 wide")
            << "JPEG" << QSize(10001, 300) << false << QSize(300, 300) << QSize(0, 0);
        QTest::newRow("photo 10001 high")
            << "JPEG" << QSize(300, 10001) << false << QSize(300, 300) << QSize(0, 0);
        // At four bytes a pixel this takes 144,000,000 bytes, about 137 MB, which is past the
        // readers' usual limit.
        QTest::newRow("PNG of 6000 x 6000")
            << "PNG" << QSize(6000, 6000) << false << QSize(200, 250) << QSize(200, 200);
        QTest::newRow("small picture, not enlarged")
            << "PNG" << QSize(30, 60) << false << QSize(300, 300) << QSize(30, 60);
        // A default QSize is invalid and stands for no frame, so nothing is scaled.
        QTest::newRow("no frame: whole") << "JPEG" << QSize(640, 480) << false << QSize() << QSize(640, 480);
    }
    void readsAPictureScaledToItsFrame()
    {
        QFETCH(QString, format);
        QFETCH(QSize, size);
        QFETCH(bool, turned);
        QFETCH(QSize, frame);
        QFETCH(QSize, read);
        const QString file =
            QDir(mirltest::programFolder()).filePath(QStringLiteral("photo.") + format.toLower());
        // The large PNG is written by rows. The turned flag goes to the photo writer alone; every
        // PNG row has it false.
        if (format == QLatin1String("PNG"))
            writeRgbPng(file, size);
        else
            mirltest::writePhoto(file, size, turned);
        // The limit is one setting for the whole process, so a read that raised it and did not put
        // it back would change every later read. It is taken before the first read and compared
        // after the last.
        const int limit = QImageReader::allocationLimit();
        db::writeWorkFile(db::picTmpPath(), labels::StoredPathValue(file));
        for (const QString &from :
             {QStringLiteral("chosen"), QStringLiteral("shown"), QStringLiteral("stored")}) {
            const labels::ShownPicture shown =
                from == QLatin1String("chosen")  ? labels::ReadPictureFile(file, frame)
                : from == QLatin1String("shown") ? labels::ShowPictureFile(file, frame)
                                                 : labels::ShowPictureFile(db::picTmpPath(), frame);
            QCOMPARE(shown.picture.size(), read);
            QCOMPARE(shown.tooLarge, read.isEmpty());
            QVERIFY(!shown.unreadable);
            // The path is that of the user's file on all three routes, even when the picture came
            // through the work file or was refused.
            QCOMPARE(shown.path, file);
            // The full size is that of the picture upright, before scaling: 6120 x 8160 for the
            // turned photo. It is not checked for a refused one.
            if (!read.isEmpty()) QCOMPARE(shown.fullSize, turned ? size.transposed() : size);
        }
        QCOMPARE(labels::ReadLabelPicture(labels::StoredPathValue(file), frame).size(), read);
        // The readers' own limit is theirs again.
        QCOMPARE(QImageReader::allocationLimit(), limit);
    }

    // A stored value is a picture when it opens with a picture format's signature, a path when
    // it is a text of one line, whatever its length; the stored values of earlier versions
    // read as before.
    void tellsAPathFromAPictureByItsContent_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<int>("kind");
        // The kind travels as an int, which QFETCH handles without the enumeration being declared
        // to Qt's type system.
        const auto kind = [](labels::StoredKind k) { return int(k); };
        // Ten bytes are no whole JPEG: the signature settles the kind, and whether the picture can
        // be read is another question.
        QTest::newRow("JPEG") << QByteArray("\xff\xd8\xff\xe0\x00\x10JFIF", 10)
                              << kind(labels::StoredKind::Picture);
        QTest::newRow("PNG") << pngBytes(30, 60) << kind(labels::StoredKind::Picture);
        QTest::newRow("GIF") << QByteArray("GIF89a\x01\x00\x01\x00", 10) << kind(labels::StoredKind::Picture);
        QTest::newRow("BMP") << QByteArray("BM\x36\x00\x00\x00", 6) << kind(labels::StoredKind::Picture);
        QTest::newRow("path") << QByteArray("/home/martin/Photos/Palmer 2015.jpg")
                              << kind(labels::StoredKind::Path);
        QTest::newRow("path of 600 bytes")
            << QByteArray("/") + QByteArray(599, 'a') << kind(labels::StoredKind::Path);
        // Each of these letters takes two bytes in UTF-8, so the length in bytes is about twice
        // that in characters.
        QTest::newRow("path in Cyrillic of 600 bytes")
            << (QStringLiteral("/") + QString(300, QChar(0x0436))).toUtf8() << kind(labels::StoredKind::Path);
        // A line end that closes the text is accepted; one with more text after it, as in the
        // two-line row below, makes the value no path.
        QTest::newRow("path with a line end")
            << QByteArray("/home/martin/label.jpg\r\n") << kind(labels::StoredKind::Path);
        QTest::newRow("path of an older version")
            << QByteArray("C:\\Caves\\\xe9tiquette.jpg") << kind(labels::StoredKind::Path);
        QTest::newRow("text longer than any path")
            << QByteArray(5000, 'a') << kind(labels::StoredKind::Other);
        QTest::newRow("two lines") << QByteArray("/home/a.jpg\n/home/b.jpg")
                                   << kind(labels::StoredKind::Other);
        QTest::newRow("unknown bytes")
            << QByteArray("\x01\x02garbage\x00\x7f", 13) << kind(labels::StoredKind::Other);
    }
    void tellsAPathFromAPictureByItsContent()
    {
        QFETCH(QByteArray, value);
        QFETCH(int, kind);
        QCOMPARE(int(labels::StoredValueKind(value, value.size())), kind);
        // From its first bytes alone.
        QCOMPARE(int(labels::StoredValueKind(value.left(labels::kMaxStoredPathBytes + 1), value.size())),
                 kind);
    }

    // Long paths (deep folders, scripts of several bytes a character), at 512 bytes exactly and
    // past it, and a Linux name that holds a "\", are shown; as are pictures of any length.
    void showsAStoredPathOfAnyLength_data()
    {
        QTest::addColumn<QString>("word"); // of the folders' names; empty: the picture's bytes
        QTest::addColumn<int>("bytes");    // of the path; 0: any
        QTest::newRow("path of 512 bytes exactly") << "a" << 512;
        QTest::newRow("path of 511 bytes") << "a" << 511;
        QTest::newRow("path of 1000 bytes in Cyrillic") << "Этикетки " << 0;
        QTest::newRow("path of 1000 bytes in Chinese") << "葡萄酒标签" << 0;
        QTest::newRow("path of 1000 bytes in emoji") << "🍷🍇" << 0;
        QTest::newRow("Linux name holding a backslash") << "a\\b" << 0;
        QTest::newRow("picture bytes of 512 bytes exactly") << "" << 512;
        QTest::newRow("picture bytes of 200 bytes") << "" << 200;
    }
    void showsAStoredPathOfAnyLength()
    {
        QFETCH(QString, word);
        QFETCH(int, bytes);
        // A PNG with bytes after its end, which its readers pass over.
        QByteArray png = pngBytes(30, 60);
        // The rows ask for as few as 200 bytes in all, so the picture must be shorter or the
        // padding below would have a negative length.
        QVERIFY(png.size() < 200);
        QString file;
        QByteArray value;
        if (word.isEmpty()) {
            value = png + QByteArray(bytes - png.size(), '\0');
        } else {
            // With an exact length wanted, the folder is asked for at 400, which leaves room for
            // padding up to 511 or 512.
            const QString folder =
                mirltest::makeLongFolder(mirltest::programFolder(), word, bytes ? 400 : 1000);
            file = folder + QStringLiteral("/label.png");
            if (bytes) {
                // Measured in encoded bytes, since those are what is stored. If the unpadded path
                // took 420 bytes, 512 would need a pad of 92; each b adds one byte, and the rest
                // of the path is the same.
                const int pad = bytes - int(QFile::encodeName(file).size());
                QVERIFY(pad >= 0);
                file = folder + u'/' + QString(pad, u'b') + QStringLiteral("label.png");
            }
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(png);
            out.close();
            value = labels::StoredPathValue(file);
            QVERIFY(labels::StorablePath(file));
        }
        // For a path this also shows that the stored form adds nothing, neither a prefix nor an
        // end mark, to the encoded name.
        if (bytes) QCOMPARE(value.size(), bytes);
        QCOMPARE(labels::ReadLabelPicture(value).size(), QSize(30, 60));
        db::writeWorkFile(db::picTmpPath(), value);
        const labels::ShownPicture shown = labels::ShowPictureFile(db::picTmpPath());
        QCOMPARE(shown.picture.size(), QSize(30, 60));
        // When the value is the picture itself the path told is the work file's; when it is a
        // path, it is the file it leads to.
        QCOMPARE(shown.path, word.isEmpty() ? db::picTmpPath() : file);
        QVERIFY(shown.missing.isEmpty());
    }

    // The path stored for a file reads back as that file, else the file is refused before
    // it is stored.
    void aPathIsStorableWhenItReadsBackAsStored_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("storable");
        QTest::newRow("ordinary name") << "Palmer 2015.jpg" << true;
        QTest::newRow("blank at its start") << " Palmer 2015.jpg" << true;
        QTest::newRow("Cyrillic") << "Палмер 2015.jpg" << true;
        // A blank at the end is refused, and the no-break space counts as one. Tabs and line
        // breaks are refused inside the name too.
        QTest::newRow("blank at its end") << "Palmer 2015.jpg " << false;
        QTest::newRow("no-break space at its end") << "Palmer 2015.jpg\u00a0" << false;
        QTest::newRow("tab inside") << "Palmer\t2015.jpg" << false;
        QTest::newRow("line break inside") << "Palmer\n2015.jpg" << false;
    }
    void aPathIsStorableWhenItReadsBackAsStored()
    {
        QFETCH(QString, name);
        QFETCH(bool, storable);
        // No file of this name is made: the verdict rests on the text of the path.
        QCOMPARE(labels::StorablePath(mirltest::programFolder() + name), storable);
    }

    void fitsTheFrameKeepingItsProportions_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QSize>("shown");
        QTest::newRow("wide") << QSize(400, 200) << QSize(100, 100) << QSize(100, 50);
        QTest::newRow("tall") << QSize(200, 400) << QSize(100, 100) << QSize(50, 100);
        // A picture smaller than its frame is enlarged here, 20 x 10 five times to 100 x 50,
        // whereas reading with a frame leaves a small one at its own size.
        QTest::newRow("small") << QSize(20, 10) << QSize(100, 100) << QSize(100, 50);
    }
    void fitsTheFrameKeepingItsProportions()
    {
        QFETCH(QSize, picture);
        QFETCH(QSize, frame);
        QFETCH(QSize, shown);
        QImage image(picture, QImage::Format_RGB32);
        // A new QImage holds undefined pixels, so it is filled first; the colour does not matter,
        // as only the size is compared.
        image.fill(Qt::white);
        QCOMPARE(labels::FitToFrame(image, frame).size(), shown);
    }
};
MIRL_TEST_CLASS(TestLabelPicture)

#include "label_picture_test.moc"
