// The label browser: its steps with the counter and the buttons, the rows its consistency
// joins leave out, the words and the picture of each row.

#include "exit_driver.h"
#include "support/photo_files.h"
#include "support/pipe_guard.h"
#include "support/program_folder.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/db/connection.h"
#include "windows/labels/label_browser_window.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace exittest;

namespace {

// The ids one label row refers to, in the order of the columns that addLabel fills: Pay, Ter, Cat,
// App, Cru, Mil. All six have the same type and are set by position, so two swapped ids still
// compile and give a row of another wine.
struct Wine
{
    qint32 pay, ter, cat, app, cru, mil;
};
// The three wines whose references agree with each other, so that the browser counts their rows.
// The tests take one of them whenever a row has to be shown.
constexpr Wine kPalmer2015{cellar::kFrance,  cellar::kBordeaux, cellar::kRed,
                           cellar::kMargaux, cellar::kPalmer,   cellar::k2015};
constexpr Wine kLatour2018{cellar::kFrance,   cellar::kBordeaux, cellar::kWhite,
                           cellar::kPauillac, cellar::kLatour,   cellar::k2018};
constexpr Wine kSolaia2020{cellar::kItalie,  cellar::kToscane, cellar::kRed,
                           cellar::kChianti, cellar::kSolaia,  cellar::k2020};

// A label row of the wine holding the value (Null: no picture). References that do not exist
// go in with the schema's relations left unchecked for that one row.
void addLabel(const Wine &w, const QVariant &value)
{
    db::exec(QStringLiteral("PRAGMA foreign_keys = OFF"));
    // EtiMaj is the same in every row, so it cannot tell two labels apart or put them in order.
    db::exec(
        QStringLiteral("INSERT INTO Etiquet (Pay_Id, Ter_Id, Cat_Id, App_Id, Cru_Id, Mil_Id, EtiImg, EtiMaj) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, '2026050112:00:00')"),
        {w.pay, w.ter, w.cat, w.app, w.cru, w.mil, value});
    // Switching the check on again does not look at rows already stored: the row with missing
    // references stays, and later statements on the connection are checked as before.
    db::exec(QStringLiteral("PRAGMA foreign_keys = ON"));
}

// Besides returning the bytes, it leaves them in label.png in the program folder. The tests that
// store a path count on that file, one of them calling this for the file alone.
QByteArray pngBytes()
{
    QImage picture(80, 50, QImage::Format_RGB32);
    // The colours vary from pixel to pixel so that the PNG stays well over the 200 bytes that the
    // damaged case cuts it to. Red reaches 79 * 3 = 237 and green 49 * 5 = 245; only blue wraps,
    // as 79 * 49 = 3871 gives 31.
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x * 3, y * 5, (x * y) % 256));
    }
    const QString path = QDir(mirltest::programFolder()).filePath(QStringLiteral("label.png"));
    picture.save(path, "PNG");
    return mirltest::readFile(path);
}

// The four step buttons, enabled or not: "F", "P", "N", "L" or "-" each.
QString stepButtons(const labels::FmirlNC &w)
{
    // The place in the text tells the button: "--NL" is a first row with others after it, "FP--" a
    // last row, "----" a single row or none to step to.
    QString shown;
    const QPushButton *buttons[] = {w.btnFirst, w.btnPrev, w.btnNext, w.btnLast};
    // Must keep the order of the buttons above. The array also holds the closing zero, hence the
    // loop's fixed 4 rather than its size.
    const char marks[] = "FPNL";
    for (int i = 0; i < 4; ++i)
        shown += buttons[i]->isEnabled() ? QChar(QLatin1Char(marks[i])) : QChar(u'-');
    return shown;
}

} // namespace

// Each test stores its label rows first, then makes the window on them and compares what its
// widgets show with what the modal watcher recorded. The order matters, since the window already
// looks for labels while it is being constructed.
class TestLabelBrowser : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { mirltest::installModalWatcher(); }
    // Runs before every data row as well, not just before every test. The counters expected below,
    // such as "1 / 1" after one addLabel, hold only if no label is left from the row before.
    void init() { freshCellar(); }

    void stepsWithItsCounterAndButtons_data()
    {
        QTest::addColumn<int>("labels");
        // Object names of the buttons to click, separated by spaces and clicked from left to
        // right.
        QTest::addColumn<QString>("clicks");
        QTest::addColumn<QString>("counter");
        QTest::addColumn<QString>("buttons");
        QTest::addColumn<int>("bare"); // the label without a picture (1 to 3), 0 for none
        QTest::newRow("one label") << 1 << ""
                                   << "1 / 1"
                                   << "----" << 0;
        QTest::newRow("two labels") << 2 << ""
                                    << "1 / 2"
                                    << "--NL" << 0;
        QTest::newRow("two, next") << 2 << "btnNext"
                                   << "2 / 2"
                                   << "FP--" << 0;
        QTest::newRow("two, next, first") << 2 << "btnNext btnFirst"
                                          << "1 / 2"
                                          << "--NL" << 0;
        // Last goes to row 3 and previous back to row 2, the one place among three where all four
        // buttons are enabled.
        QTest::newRow("three, last, previous") << 3 << "btnLast btnPrev"
                                               << "2 / 3"
                                               << "FPNL" << 0;
        QTest::newRow("three, next, next") << 3 << "btnNext btnNext"
                                           << "3 / 3"
                                           << "FP--" << 0;
        QTest::newRow("three, last, previous, previous") << 3 << "btnLast btnPrev btnPrev"
                                                         << "1 / 3"
                                                         << "--NL" << 0;
        // A row shown without a picture stops no later step short of the other rows.
        QTest::newRow("three, the first bare, next") << 3 << "btnNext"
                                                     << "2 / 3"
                                                     << "FPNL" << 1;
        // Goes 1, 2, 1, 2, so the bare row is reached twice, the second time after a row with a
        // picture.
        QTest::newRow("three, the second bare, next, first, next") << 3 << "btnNext btnFirst btnNext"
                                                                   << "2 / 3"
                                                                   << "FPNL" << 2;
        QTest::newRow("three, the last bare, last, previous") << 3 << "btnLast btnPrev"
                                                              << "2 / 3"
                                                              << "FPNL" << 3;
    }
    void stepsWithItsCounterAndButtons()
    {
        QFETCH(int, labels);
        QFETCH(QString, clicks);
        QFETCH(QString, counter);
        QFETCH(QString, buttons);
        QFETCH(int, bare);
        const Wine wines[] = {kPalmer2015, kLatour2018, kSolaia2020};
        // Rows are numbered from 1 in the column and from 0 here: bare = 2 leaves out the picture
        // of wines[1], and 0 matches no row. The typed empty QVariant is stored as NULL, not as a
        // blob of no bytes.
        for (int i = 0; i < labels; ++i)
            addLabel(wines[i],
                     i + 1 == bare ? QVariant(QMetaType::fromType<QByteArray>()) : QVariant(pngBytes()));
        labels::FmirlNC w;
        showWindow(&w);
        // Without SkipEmptyParts the empty text of the "one label" row would split into one empty
        // name, and a button would be looked up for it.
        for (const QString &name : clicks.split(u' ', Qt::SkipEmptyParts))
            click(&w, w.findChild<QPushButton *>(name));
        QCOMPARE(w.lblCpt->text(), counter);
        QCOMPARE(stepButtons(w), buttons);
        // A row with no picture at all is a normal one: stepping over it shows no message, unlike
        // a picture that cannot be read.
        QVERIFY(mirltest::shownMessages().isEmpty());
    }

    void rowsFailingItsJoinsAreNotCounted_data()
    {
        QTest::addColumn<int>("pay");
        QTest::addColumn<int>("ter");
        QTest::addColumn<int>("cat");
        QTest::addColumn<int>("app");
        QTest::addColumn<int>("cru");
        QTest::addColumn<int>("mil");
        using namespace cellar;
        // Latour belongs to Pauillac, as in kLatour2018, so Margaux contradicts it although both
        // ids exist. The next three rows break the chain at another link in the same way.
        QTest::newRow("wine of another appellation")
            << kFrance << kBordeaux << kRed << kMargaux << kLatour << k2018;
        QTest::newRow("appellation of another region")
            << kFrance << kBordeaux << kRed << kChianti << kSolaia << k2018;
        QTest::newRow("region of another country")
            << kItalie << kBordeaux << kRed << kMargaux << kPalmer << k2018;
        QTest::newRow("wine of another country")
            << kItalie << kToscane << kRed << kChianti << kPalmer << k2018;
        // No colour has the id 99; nor has any vintage or wine in the two rows below. These are
        // the rows that need the relations left unchecked in addLabel.
        QTest::newRow("missing colour") << kFrance << kBordeaux << 99 << kMargaux << kPalmer << k2018;
        QTest::newRow("missing vintage") << kFrance << kBordeaux << kRed << kMargaux << kPalmer << 99;
        QTest::newRow("missing wine") << kFrance << kBordeaux << kRed << kMargaux << 99 << k2018;
    }
    void rowsFailingItsJoinsAreNotCounted()
    {
        QFETCH(int, pay);
        QFETCH(int, ter);
        QFETCH(int, cat);
        QFETCH(int, app);
        QFETCH(int, cru);
        QFETCH(int, mil);
        // A good row goes in beside the faulty one, so that the window has something to show and
        // does not take its path for an empty base.
        addLabel(kPalmer2015, pngBytes());
        addLabel({pay, ter, cat, app, cru, mil}, pngBytes());
        labels::FmirlNC w;
        showWindow(&w);
        // Had the faulty row been counted, this would read "1 / 2" and the next and last buttons
        // would be enabled.
        QCOMPARE(w.lblCpt->text(), QStringLiteral("1 / 1"));
        QCOMPARE(w.lblCru->text(), QStringLiteral(" Palmer"));
        QCOMPARE(stepButtons(w), QStringLiteral("----"));
    }

    // Solaia is stored first and yet shown second, so the order comes from the window and not from
    // the order of insertion.
    void showsTheWordsOfEachWineInOrder()
    {
        addLabel(kSolaia2020, pngBytes());
        addLabel(kPalmer2015, pngBytes());
        labels::FmirlNC w;
        showWindow(&w);
        // Reads the labels anew at each call, so the same lambda serves before and after the step.
        const auto words = [&w] {
            return QStringList{w.lblPays->text(), w.lblTer->text(), w.lblApp->text(), w.lblTit->text(),
                               w.lblArt->text(),  w.lblCru->text(), w.lblCou->text(), w.lblMil->text()};
        };
        // Every text starts with a space, and a part the wine lacks leaves just that space, as the
        // article does here.
        QCOMPARE(words(), (QStringList{" France", " Bordeaux", " Margaux", " Château", " ", " Palmer",
                                       " Rouge", " 2015"}));
        click(&w, w.btnNext);
        // Solaia's title is ".": none.
        QCOMPARE(words(),
                 (QStringList{" Italie", " Toscane", " Chianti", " ", " Le", " Solaia", " Rouge", " 2020"}));
    }

    void showsThePictureOrTellsItsMissingFile_data()
    {
        QTest::addColumn<QString>("stored"); // "bytes", "path", "deleted", "pipe", "damaged", "none"
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("told");
        QTest::newRow("picture bytes") << "bytes" << true << false;
        QTest::newRow("path of a picture file") << "path" << true << false;
        QTest::newRow("path of a deleted file") << "deleted" << false << true;
        QTest::newRow("path of a pipe") << "pipe" << false << true;
        QTest::newRow("damaged picture bytes") << "damaged" << false << true;
        QTest::newRow("no picture") << "none" << false << false;
        // About 50 million pixels and still shown, while the 200 x 10001 picture of the last row
        // has only 2 million and is refused: the number of pixels is not what decides.
        QTest::newRow("path of an 8160 x 6120 photo") << "photo" << true << false;
        // Cyrillic letters take two bytes each in UTF-8, so the path is much longer in bytes than
        // in characters.
        QTest::newRow("path of 560 bytes in Cyrillic") << "long path" << true << false;
        QTest::newRow("path of a picture too large") << "too large" << false << true;
    }
    void showsThePictureOrTellsItsMissingFile()
    {
        QFETCH(QString, stored);
        QFETCH(bool, shown);
        QFETCH(bool, told);
        // Called in every case, as it also writes the label.png that "path" shows and "deleted"
        // removes.
        const QByteArray bytes = pngBytes();
        QString file = QDir(mirltest::programFolder()).filePath(QStringLiteral("label.png"));
        if (stored == QLatin1String("pipe")) {
            file = QDir(mirltest::programFolder()).filePath(QStringLiteral("label.pipe"));
            mirltest::makePipe(file);
        }
        if (stored == QLatin1String("photo") || stored == QLatin1String("too large")) {
            file = QDir(mirltest::programFolder()).filePath(QStringLiteral("photo.jpg"));
            mirltest::writePhoto(file,
                                 stored == QLatin1String("photo") ? QSize(8160, 6120) : QSize(200, 10001));
        }
        if (stored == QLatin1String("long path")) {
            // The folder is made here, so the picture has to be written into it by hand; the QFile
            // is closed at the end of the block, before the window reads it.
            file = mirltest::makeLongFolder(mirltest::programFolder(), QStringLiteral("Этикетки "), 560) +
                   QStringLiteral("/Палмер.png");
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(bytes);
        }
        // The column takes either the picture or the path of its file, both as bytes. The path is
        // the default, and the lines below replace it for the cases that store something else.
        QVariant value = QFile::encodeName(file);
        if (stored == QLatin1String("bytes")) value = bytes;
        // A picture cut short, too small to be taken for the picture itself.
        if (stored == QLatin1String("damaged")) value = bytes.left(200);
        if (stored == QLatin1String("none")) value = QVariant(QMetaType::fromType<QByteArray>());
        // Removed only after its name went into the value, so the row points to a file that is
        // gone.
        if (stored == QLatin1String("deleted")) QFile::remove(file);
        addLabel(kPalmer2015, value);
        // Opening a pipe to read waits until someone opens it to write, which would hang the test.
        // The guard must be there before the window is made and reads the row.
        mirltest::PipeGuard guard(file);
        labels::FmirlNC w;
        showWindow(&w);
        QVERIFY(!guard.letReaderGo());
        QCOMPARE(!w.imgEtiq->pixmap().isNull(), shown);
        QCOMPARE(mirltest::shownMessages().size(), told ? 1 : 0);
        if (stored == QLatin1String("damaged")) {
            // The wine's label is named, not the bytes read.
            QCOMPARE(mirltest::shownMessages().constFirst(),
                     QStringLiteral("Cette image d'étiquette est illisible : elle est endommagée.\n"
                                    "2015 Château Palmer Margaux"));
        } else if (told) {
            // Holds for the deleted file, the pipe and the picture too large: the message names
            // the path, by which the user can find the file.
            QVERIFY(mirltest::shownMessages().constFirst().contains(file));
        }
        // The wine's words are shown whatever became of its picture.
        QCOMPARE(w.lblCru->text(), QStringLiteral(" Palmer"));
    }

    void aClickOnAPictureWhoseFileBecameAPipeTellsItMissing()
    {
        // Called for the file it writes; the bytes are not needed.
        pngBytes();
        const QString file = QDir(mirltest::programFolder()).filePath(QStringLiteral("label.png"));
        addLabel(kPalmer2015, QFile::encodeName(file));
        labels::FmirlNC w;
        showWindow(&w);
        QVERIFY(!w.imgEtiq->pixmap().isNull());
        // The name has to be free before a pipe can be made under it. The window keeps the picture
        // it has loaded until the click.
        QVERIFY(QFile::remove(file));
        mirltest::makePipe(file);
        {
            // In a block of its own, so that the guard is gone before the second click below.
            mirltest::PipeGuard guard(file);
            click(&w, w.imgEtiq);
            QVERIFY(!guard.letReaderGo());
        }
        QCOMPARE(mirltest::shownMessages().size(), 1);
        QVERIFY(mirltest::shownMessages().constFirst().contains(file));
        // The picture loaded earlier is taken away, so that the window does not go on showing a
        // file it can no longer read.
        QVERIFY(w.imgEtiq->pixmap().isNull());
        // The next click reads the row again, and tells it again.
        click(&w, w.imgEtiq);
        // The recorded messages add up: one from each click.
        QCOMPARE(mirltest::shownMessages().size(), 2);
        QCOMPARE(w.lblCru->text(), QStringLiteral(" Palmer"));
    }

    void withoutLabelsItSaysSoAndStepsDoNothing()
    {
        labels::FmirlNC w;
        // Checked before showWindow: the constructor itself gives the message.
        QCOMPARE(mirltest::shownMessages(), QStringList{QStringLiteral("Pas d'étiquette dans la base.")});
        showWindow(&w);
        for (QPushButton *b : {w.btnNext, w.btnLast, w.btnPrev, w.btnFirst})
            click(&w, b);
        QCOMPARE(w.EtiCount, 0);
        // Still the one message from the constructor, so none of the four clicks showed another.
        QCOMPARE(mirltest::shownWindows().size(), 1);
    }
};
MIRL_TEST_CLASS(TestLabelBrowser)

#include "label_browser_test.moc"
