// The label picture of the two wine cards: what the wine's stored value shows there, phone
// photos and pictures at long paths included, fitted to the card's picture.

#include "exit_driver.h"
#include "support/photo_files.h"
#include "support/program_folder.h"
#include "support/test_main.h"
#include "support/ui_driver.h"
#include "wine_card_driver.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTest>

#include <memory>

using namespace exittest;

// Each case writes a photo, stores it with the wine as bytes or as a path, opens one of the cards
// and measures the pixmap in its label. The checks depend only on proportions and on the label's
// frame, so the same ones serve both cards and all picture sizes.
class TestWineCardPicture : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { freshCellar(); }

    void showsTheStoredPictureFitted_data()
    {
        QTest::addColumn<QString>("card");
        QTest::addColumn<QString>("stored"); // "bytes", "photo" or the word of a long folder
        QTest::addColumn<QSize>("size");     // of the picture as it shows upright
        // Every picture is tried on both cards, and the card's name starts the row's name to keep
        // the rows distinct.
        for (const char *card : {"Fmirl4", "Fmirl41"}) {
            const QString c = QLatin1String(card);
            QTest::addRow("%s, picture bytes of an older version", card) << c << "bytes" << QSize(300, 200);
            QTest::addRow("%s, path of a 12-megapixel photo", card) << c << "photo" << QSize(4000, 3000);
            QTest::addRow("%s, path of an 8160 x 6120 photo", card) << c << "photo" << QSize(8160, 6120);
            QTest::addRow("%s, path of 560 bytes in Cyrillic", card) << c << "Этикетки " << QSize(300, 200);
            QTest::addRow("%s, path of 560 bytes in Chinese", card) << c << "葡萄酒标签" << QSize(300, 200);
        }
    }
    void showsTheStoredPictureFitted()
    {
        QFETCH(QString, card);
        QFETCH(QString, stored);
        QFETCH(QSize, size);
        QString file = QDir(mirltest::programFolder()).filePath(QStringLiteral("label.jpg"));
        // Any other word is the text from which a folder path of 560 bytes is made. The length
        // counts in bytes because letters outside ASCII take several each in UTF-8.
        if (stored != QLatin1String("bytes") && stored != QLatin1String("photo"))
            file = mirltest::makeLongFolder(mirltest::programFolder(), stored, 560) +
                   QStringLiteral("/label.jpg");
        mirltest::writePhoto(file, size);
        // The stored value is either the content of the JPEG file or its path encoded as the file
        // system expects it.
        const QByteArray value =
            stored == QLatin1String("bytes") ? mirltest::readFile(file) : QFile::encodeName(file);
        addPalmer2015Label(value);
        const std::unique_ptr<QDialog> shown(card == QLatin1String("Fmirl4")
                                                 ? cardtest::openWineCard(cellar::kPalmer2015)
                                                 : cardtest::openFixedCard(cellar::kPalmer2015));
        const auto *picture = shown->findChild<QLabel *>(QStringLiteral("ImgEti1"));
        QVERIFY(picture);
        // No window may have come up over the card; if one did, its messages are printed with the
        // failure.
        QVERIFY2(mirltest::shownWindows().isEmpty(), qPrintable(mirltest::shownMessages().join(u'|')));
        const QPixmap pixmap = picture->pixmap();
        QVERIFY(!pixmap.isNull());
        // Fitted to the picture's frame, its proportions kept.
        const QSize frame = picture->contentsRect().size();
        QVERIFY(pixmap.width() <= frame.width() && pixmap.height() <= frame.height());
        // Staying inside the frame is not enough, as a tiny picture would too: one side must also
        // reach it, with one pixel left for rounding.
        QVERIFY(pixmap.width() >= frame.width() - 1 || pixmap.height() >= frame.height() - 1);
        // The ratio may differ slightly because the sides are whole pixels. 300 x 200 gives 1.5
        // and 4000 x 3000 about 1.33, so a picture stretched to another shape falls outside 0.02.
        QVERIFY(qAbs(double(pixmap.width()) / pixmap.height() - double(size.width()) / size.height()) < 0.02);
    }
};
MIRL_TEST_CLASS(TestWineCardPicture)

#include "wine_card_picture_test.moc"
