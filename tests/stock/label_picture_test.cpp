// The label pictures: what a stored value shows, and the picture fitted to its frame.

#include "support/pipe_guard.h"
#include "support/program_folder.h"
#include "support/test_main.h"

#include "data/db/large_values.h"
#include "ui/labels/label_picture.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QTest>

class TestLabelPicture : public QObject
{
    Q_OBJECT

    static QByteArray pngBytes(int width, int height)
    {
        QImage picture(width, height, QImage::Format_RGB32);
        picture.fill(Qt::darkRed);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
        return bytes;
    }

private Q_SLOTS:
    void init() { mirltest::freshProgramFolder(); }

    void readsTheStoredValue_data()
    {
        QTest::addColumn<QString>("stored");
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
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(pngBytes(30, 60));
        out.close();
        QByteArray value = stored.toLatin1();
        if (stored == QLatin1String("bytes")) value = pngBytes(40, 20);
        if (stored == QLatin1String("path")) value = file.toLatin1();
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
        mirltest::makePipe(pipe);
        QString path = folder + QStringLiteral("/label.png");
        if (kind == QLatin1String("pipe")) path = pipe;
        if (kind == QLatin1String("link to a pipe")) QVERIFY(QFile::link(pipe, path));
        if (kind == QLatin1String("folder")) QVERIFY(QDir().mkdir(path));
        // Reading it gives nothing at once.
        if (kind == QLatin1String("device")) path = QStringLiteral("/dev/null");
        mirltest::PipeGuard guard(pipe);
        labels::ShownPicture shown;
        if (stored) {
            db::writeWorkFile(db::picTmpPath(), QFile::encodeName(path));
            shown = labels::ShowPictureFile(db::picTmpPath());
        } else {
            shown = labels::ShowPictureFile(path);
        }
        QVERIFY(shown.picture.isNull());
        QVERIFY(!shown.unreadable);
        // The missing-file message names it.
        QCOMPARE(shown.missing, path);
        QVERIFY(!labels::IsReadablePicture(path));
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
        QFile::remove(work);
        if (kind == QLatin1String("pipe")) mirltest::makePipe(work);
        if (kind == QLatin1String("folder")) QVERIFY(QDir().mkdir(work));
        mirltest::PipeGuard guard(work);
        const labels::ShownPicture shown = labels::ShowPictureFile(work);
        QVERIFY(shown.picture.isNull());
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
        QVERIFY(labels::IsReadablePicture(file));
        // The same picture, a zero tail past the limit (a sparse file: no disk taken).
        QVERIFY(QFile::resize(file, labels::kMaxPictureBytes + 1));
        QVERIFY(!labels::IsReadablePicture(file));
        const labels::ShownPicture shown = labels::ShowPictureFile(file);
        QVERIFY(shown.picture.isNull());
        QVERIFY(shown.missing.isEmpty());
        QVERIFY(!shown.unreadable);
    }

    void aSmallDamagedPictureIsToldUnreadable_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<bool>("damaged"); // else a path, to a missing file
        const QByteArray png = pngBytes(30, 60);
        QTest::newRow("PNG cut short") << png.left(120) << true;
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
        QTest::newRow("path of an older version") << QByteArray("C:\\Caves\\\xe9tiquette.jpg") << false;
    }
    void aSmallDamagedPictureIsToldUnreadable()
    {
        QFETCH(QByteArray, stored);
        QFETCH(bool, damaged);
        QVERIFY(stored.size() < 512);
        // As the data file holds it, and as a file of the user's.
        const QString file = mirltest::programFolder() + QStringLiteral("/label.png");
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
        QVERIFY(labels::ReadLabelPicture(stored).isNull());
    }

    void fitsTheFrameKeepingItsProportions_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QSize>("shown");
        QTest::newRow("wide") << QSize(400, 200) << QSize(100, 100) << QSize(100, 50);
        QTest::newRow("tall") << QSize(200, 400) << QSize(100, 100) << QSize(50, 100);
        QTest::newRow("small") << QSize(20, 10) << QSize(100, 100) << QSize(100, 50);
    }
    void fitsTheFrameKeepingItsProportions()
    {
        QFETCH(QSize, picture);
        QFETCH(QSize, frame);
        QFETCH(QSize, shown);
        QImage image(picture, QImage::Format_RGB32);
        image.fill(Qt::white);
        QCOMPARE(labels::FitToFrame(image, frame).size(), shown);
    }
};
MIRL_TEST_CLASS(TestLabelPicture)

#include "label_picture_test.moc"
