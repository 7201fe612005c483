// The label pictures: what a stored value shows, and the picture fitted to its frame.

#include "support/program_folder.h"
#include "support/test_main.h"

#include "labels/label_picture.h"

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
