// The label picture windows, as a user meets them: a picture file of each format browsed,
// saved, replaced and deleted for a wine (one Etiquet row holding its path); stored values of
// every kind shown or told; the web image search address of a wine.

#include "exit_driver.h"
#include "support/entry_driver.h"
#include "support/local_site.h"
#include "support/photo_files.h"
#include "support/pipe_guard.h"
#include "support/program_folder.h"
#include "support/saving_copies.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/core/globals.h"
#include "data/core/settings.h"
#include "data/db/connection.h"
#include "data/db/stock_lines.h"
#include "data/db/stock_records.h"
#include "ui/frame/frame.h"
#include "windows/labels/current_picture_window.h"
#include "windows/labels/picture_manager_window.h"
#include "windows/stock/entry_window.h"
#include "windows/stock/pick_box.h"
#include "windows/table/window_table.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScrollArea>
#include <QTest>
#include <QUrlQuery>

#include <memory>
#include <optional>

using namespace exittest;

namespace {

// A picture file of that format in the test's folder.
QString pictureFile(const QString &format, const QString &name)
{
    // The format also gives the suffix, so "JPEG" and "first" make first.jpeg.
    const QString path = QDir(mirltest::programFolder()).filePath(name + u'.' + format.toLower());
    if (format == QLatin1String("GIF")) {
        // The picture readers read GIF files but write none: one red pixel, written out.
        QFile gif(path);
        // Failures here end the run through qFatal: QVERIFY returns without a value and cannot be
        // used in a function that returns one.
        if (!gif.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(path));
        gif.write(QByteArray::fromHex("47494638396101000100800000ff0000000000"
                                      "2c00000000010001000002024401003b"));
        return path;
    }
    QImage picture(64, 40, QImage::Format_RGB32);
    // Noise hardly compresses, which keeps the PNG of these 2560 pixels well above the 512 bytes
    // one of the stored value tests asks for. The fixed seed makes the same picture on each run.
    QRandomGenerator noise(7);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, noise.generate());
    }
    if (!picture.save(path, qPrintable(format))) qFatal("cannot write %s", qPrintable(path));
    return path;
}

// The values stored for Palmer 2015 (wine 1, vintage 1), as paths.
QStringList storedPaths()
{
    // The whole list is returned, so a comparison with one path also shows that no second row was
    // left behind.
    QStringList paths;
    const db::QueryRows rows = db::select(
        QStringLiteral("SELECT EtiImg FROM Etiquet WHERE Cru_Id = ? AND Mil_Id = ? ORDER BY Eti_Id"),
        {cellar::kPalmer, cellar::k2015});
    // decodeName undoes the encodeName with which paths are turned into bytes, so names in any
    // script compare as text.
    for (int r = 0; r < rows.count(); ++r)
        paths << QFile::decodeName(rows.value(r, QStringLiteral("EtiImg")).toByteArray());
    return paths;
}

// Finds a button by its object name, since the two windows are handled here through their common
// base. The result is null for an unknown name, and callers use it unchecked.
QPushButton *button(QWidget *w, const char *name)
{
    return w->findChild<QPushButton *>(QLatin1String(name));
}

// The label that shows the picture; the tests take its visibility as the sign of a picture in
// hand.
QLabel *picture(QWidget *w)
{
    return w->findChild<QLabel *>(QStringLiteral("imgEtiq"));
}

// Opens the window on Palmer Rouge 2015 of stock line 1: FmirlN from that line, FmirlH by
// its lists.
std::unique_ptr<labels::PictureWindow> openOnPalmer2015(const QString &name)
{
    // FmirlN takes its wine from the global db::Solde, so the line has to be found before the
    // window is built. Any other name opens FmirlH.
    if (name == QLatin1String("FmirlN")) {
        db::Solde.Sol_Id = cellar::kPalmer2015;
        db::SoldeFindId(db::Solde);
        auto w = std::make_unique<labels::FmirlN>();
        showWindow(w.get());
        return w;
    }
    auto w = std::make_unique<labels::FmirlH>();
    showWindow(w.get());
    // The lists are chosen from the country down, as each choice decides what the next list
    // offers.
    pick(w.get(), w->cmbPays, QStringLiteral("France"));
    pick(w.get(), w->cmbApp, QStringLiteral("Margaux"));
    // Palmer, the only wine of Margaux, and Rouge, the only colour of Martin's Palmer, are
    // chosen by themselves.
    pick(w.get(), w->cmbMil, QStringLiteral("2015"));
    return w;
}

// The file is named before the click, because the file dialog opens inside the click and needs its
// answer ready.
void browse(QWidget *w, const QString &file)
{
    mirltest::chooseFile(file);
    click(w, button(w, "btnParc"));
    backTo(w);
}

// Empty when the label shows a picture of the proportions of `upright` (the picture as it
// shows upright) that fills the label on one side; else what is amiss.
QString fittingFault(const QLabel *label, const QSize &upright)
{
    // The fault is returned as text so that a waiting comparison with an empty string can poll it
    // and print what is wrong when it gives up.
    const QPixmap shown = label->pixmap();
    if (shown.isNull()) return QStringLiteral("no picture");
    // contentsRect leaves out the label's frame, which the picture cannot cover.
    const QSize area = label->contentsRect().size();
    const QString sizes = QStringLiteral(" (%1 x %2 in %3 x %4)")
                              .arg(shown.width())
                              .arg(shown.height())
                              .arg(area.width())
                              .arg(area.height());
    if (shown.width() > area.width() || shown.height() > area.height())
        return QStringLiteral("larger than its label") + sizes;
    // One side has to fill the label, with a pixel allowed for rounding; only a picture short on
    // both sides is at fault. A 4000 x 3000 photo in a 400 x 400 label shows as 400 x 300 and
    // passes by its width.
    if (shown.width() < area.width() - 1 && shown.height() < area.height() - 1)
        return QStringLiteral("smaller than its label") + sizes;
    const double ratio = double(shown.width()) / shown.height();
    // Scaling rounds to whole pixels, so the proportions may differ slightly: 400 x 300 gives
    // 1.333 against the photo's 1.333, while a picture stretched to 400 x 400 gives 1.0 and fails.
    if (qAbs(ratio - double(upright.width()) / upright.height()) > 0.02)
        return QStringLiteral("not the photo's proportions") + sizes;
    return {};
}

// The message that refuses a picture of more than 10,000 pixels a side.
QString tooLargeMessage(const QString &file)
{
    // The last line names the file, or the wine's label when the picture was stored as bytes and
    // has no file to name.
    return QStringLiteral(
               "Cette image est trop grande pour être affichée : elle dépasse 10 000 pixels de côté "
               "ou 64 Mo.\n") +
           file;
}

} // namespace

// Most tests run once for each of the two windows, which show and store pictures through the same
// base class, PictureWindow. The usual path is to open on Palmer 2015, browse a file, press a
// button and then compare the stored paths with the messages shown. Message and file dialogs are
// modal, so their answers are set up before the step that opens them.
class TestPictureWindows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The watcher is installed once for the whole class, while the cellar is made anew for each
    // test and each data row.
    void initTestCase() { mirltest::installModalWatcher(); }
    void init() { freshCellar(); }

    // Across the four rows each format is once the first picture saved and once the one that
    // replaces it.
    void aPictureIsBrowsedSavedReplacedAndDeleted_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("manager, JPEG then PNG") << "FmirlH"
                                                << "JPEG"
                                                << "PNG";
        QTest::newRow("manager, BMP then GIF") << "FmirlH"
                                               << "BMP"
                                               << "GIF";
        QTest::newRow("current wine, PNG then JPEG") << "FmirlN"
                                                     << "PNG"
                                                     << "JPEG";
        QTest::newRow("current wine, GIF then BMP") << "FmirlN"
                                                    << "GIF"
                                                    << "BMP";
    }
    void aPictureIsBrowsedSavedReplacedAndDeleted()
    {
        QFETCH(QString, window);
        QFETCH(QString, first);
        QFETCH(QString, second);
        const QString firstFile = pictureFile(first, QStringLiteral("first"));
        const QString secondFile = pictureFile(second, QStringLiteral("second"));
        auto w = openOnPalmer2015(window);
        // Nothing is stored for the wine yet, so there is nothing to delete.
        QVERIFY(!button(w.get(), "btnSupprimer")->isEnabled());
        browse(w.get(), firstFile);
        QVERIFY(picture(w.get())->isVisible());
        click(w.get(), button(w.get(), "btnEnregistrer"));
        // Comparing before the second picture is browsed shows that Save itself wrote the path.
        QCOMPARE(storedPaths(), QStringList{firstFile});
        // With the picture stored there is nothing left to save until another one is browsed;
        // Delete becomes possible at the same moment.
        QVERIFY(!button(w.get(), "btnEnregistrer")->isEnabled());
        QVERIFY(button(w.get(), "btnSupprimer")->isEnabled());
        browse(w.get(), secondFile);
        click(w.get(), button(w.get(), "btnEnregistrer"));
        // The new path takes the old one's place: a second row for the same wine would give two
        // paths here.
        QCOMPARE(storedPaths(), QStringList{secondFile});
        click(w.get(), button(w.get(), "btnSupprimer"));
        QCOMPARE(storedPaths(), QStringList{});
        // Deleting clears the window as well as the row, and brings the buttons back to where they
        // started.
        QVERIFY(!picture(w.get())->isVisible());
        QVERIFY(!button(w.get(), "btnSupprimer")->isEnabled());
        QVERIFY(mirltest::shownMessages().isEmpty());
    }

    // Photos as phone cameras take them, up to the program's limit of 10,000 pixels a side,
    // and pictures whose path takes 512 bytes or more (deep folders, scripts of several bytes
    // a character): browsed and shown fitted to the picture, stored, and shown again at the
    // next opening, at a click on them and in the window at its largest.
    void aPictureBrowsedIsShownAgainAtTheNextOpening_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("turned");  // held upright: its tag turns it a quarter
        QTest::addColumn<QString>("word"); // of the folders' names; empty: the program's folder
        // The rows are built for both windows in one loop; addRow formats the window's name into
        // the row's name, which must differ from row to row.
        for (const char *window : {"FmirlH", "FmirlN"}) {
            const QString w = QLatin1String(window);
            QTest::addRow("%s, 12 megapixels", window) << w << QSize(4000, 3000) << false << "";
            QTest::addRow("%s, 8000 x 6000", window) << w << QSize(8000, 6000) << false << "";
            // The size is that of the stored pixels. The tag turns them, so this photo has to show
            // as 6120 x 8160.
            QTest::addRow("%s, 8160 x 6120 held upright", window) << w << QSize(8160, 6120) << true << "";
            // Exactly on the limit and still accepted; the refusal test starts one pixel further.
            QTest::addRow("%s, 10000 a side", window) << w << QSize(10000, 10000) << false << "";
            QTest::addRow("%s, deep folders", window) << w << QSize(640, 480) << false << "Etiquettes";
            QTest::addRow("%s, Cyrillic", window) << w << QSize(640, 480) << false << "Этикетки вин ";
            QTest::addRow("%s, Chinese", window) << w << QSize(640, 480) << false << "葡萄酒标签";
            QTest::addRow("%s, emoji", window) << w << QSize(640, 480) << false << "🍷🍇";
        }
    }
    void aPictureBrowsedIsShownAgainAtTheNextOpening()
    {
        QFETCH(QString, window);
        QFETCH(QSize, size);
        QFETCH(bool, turned);
        QFETCH(QString, word);
        // Folders named after the word are nested until the path is long. 560 leaves a margin over
        // the 512 bytes checked below.
        const QString folder = word.isEmpty()
                                   ? mirltest::programFolder()
                                   : mirltest::makeLongFolder(mirltest::programFolder(), word, 560);
        const QString file = QDir(folder).filePath(word.isEmpty() ? QStringLiteral("IMG_20250914_183012.jpg")
                                                                  : word.trimmed() + QStringLiteral(".jpg"));
        // Counted in encoded bytes and not in characters: a Cyrillic letter takes two bytes in
        // UTF-8 and an emoji four, so such paths reach 512 with far fewer characters.
        if (!word.isEmpty()) QVERIFY(QFile::encodeName(file).size() >= 512);
        mirltest::writePhoto(file, size, turned);
        // The fit is measured against the picture as seen, so a quarter turn swaps width and
        // height.
        const QSize upright = turned ? size.transposed() : size;
        auto w = openOnPalmer2015(window);
        browse(w.get(), file);
        QVERIFY2(mirltest::shownMessages().isEmpty(), qPrintable(mirltest::shownMessages().join(u'|')));
        QVERIFY(picture(w.get())->isVisible());
        // Waits, as the label gets its final size only when the window has been laid out.
        QTRY_COMPARE(fittingFault(picture(w.get()), upright), QString());
        click(w.get(), button(w.get(), "btnEnregistrer"));
        QCOMPARE(storedPaths(), QStringList{file});
        // The first window is destroyed before the second is built; assigning straight away would
        // build the new one while the old one still lived.
        w.reset();
        w = openOnPalmer2015(window);
        QVERIFY2(mirltest::shownMessages().isEmpty(), qPrintable(mirltest::shownMessages().join(u'|')));
        QVERIFY(picture(w.get())->isVisible());
        // The path comes back from the stored row, since the new window has browsed nothing.
        QCOMPARE(w->EtiImgPath, file);
        QTRY_COMPARE(fittingFault(picture(w.get()), upright), QString());
        // A click on the picture reads its file again, so a long path or a large photo has to get
        // through that way too.
        click(w.get(), picture(w.get()));
        QVERIFY2(mirltest::shownMessages().isEmpty(), qPrintable(mirltest::shownMessages().join(u'|')));
        QVERIFY(picture(w.get())->isVisible());
        // The window at its largest shows it larger.
        const QSize before = picture(w.get())->pixmap().size();
        w->frame->SR_Click(0);
        // Growing the label alone is not enough: the picture must be scaled again, and the fit
        // checked once more at the new size.
        QTRY_VERIFY(picture(w.get())->pixmap().width() > before.width());
        QTRY_COMPARE(fittingFault(picture(w.get()), upright), QString());
    }

    // A picture over 10,000 pixels a side is refused as too large at Browse, and a second
    // Browse of a smaller one takes it.
    void aPictureOverTheSideLimitIsRefusedAsTooLarge_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QSize>("size");
        for (const char *window : {"FmirlH", "FmirlN"}) {
            // One pixel over on one side is enough, on either side. The other side stays at 400,
            // so the pixel count is far below that of photos accepted elsewhere.
            QTest::addRow("%s, 10001 wide", window) << QString::fromLatin1(window) << QSize(10001, 400);
            QTest::addRow("%s, 10001 high", window) << QString::fromLatin1(window) << QSize(400, 10001);
        }
    }
    void aPictureOverTheSideLimitIsRefusedAsTooLarge()
    {
        QFETCH(QString, window);
        QFETCH(QSize, size);
        const QString file = QDir(mirltest::programFolder()).filePath(QStringLiteral("panorama.jpg"));
        mirltest::writePhoto(file, size);
        auto w = openOnPalmer2015(window);
        browse(w.get(), file);
        // Exactly one message, with the path of the refused file at its end.
        QCOMPARE(mirltest::shownMessages(), QStringList{tooLargeMessage(file)});
        QCOMPARE(mirltest::shownWindows().constLast().heading, QStringLiteral("Fichier image"));
        QVERIFY(!picture(w.get())->isVisible());
        QVERIFY(!button(w.get(), "btnEnregistrer")->isEnabled());
        // The record of messages adds up over the test, so it is emptied before the second Browse
        // is checked for silence.
        mirltest::clearShownWindows();
        // A 64 x 40 picture, to show that the refusal leaves the window ready for another file.
        const QString smaller = pictureFile(QStringLiteral("JPEG"), QStringLiteral("label"));
        browse(w.get(), smaller);
        QVERIFY(mirltest::shownMessages().isEmpty());
        QVERIFY(picture(w.get())->isVisible());
        click(w.get(), button(w.get(), "btnEnregistrer"));
        QCOMPARE(storedPaths(), QStringList{smaller});
    }

    // A picture whose name would not read back as stored (a blank at its end, a tab inside) is
    // refused at Browse in plain words: Save stays off, and a second Browse of a sound name
    // takes it.
    void aFileWhoseNameCannotBeStoredIsRefused_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("name");
        for (const char *window : {"FmirlH", "FmirlN"}) {
            const QString w = QLatin1String(window);
            // A blank at the end would be lost when the stored value is read back, and the path
            // would then name another file.
            QTest::addRow("%s, a blank at its end", window) << w << "Palmer 2015.png ";
            QTest::addRow("%s, a tab inside", window) << w << "Palmer\t2015.png";
        }
    }
    void aFileWhoseNameCannotBeStoredIsRefused()
    {
        QFETCH(QString, window);
        QFETCH(QString, name);
        // The file under the awkward name is a copy of this one, so its content is a readable
        // picture and only the name can be the reason for the refusal.
        const QString sound = pictureFile(QStringLiteral("PNG"), QStringLiteral("Palmer 2015"));
        const QString file = QDir(mirltest::programFolder()).filePath(name);
        QVERIFY(QFile::copy(sound, file));
        auto w = openOnPalmer2015(window);
        browse(w.get(), file);
        // One text covers the three reasons a name can be refused for; the path follows on its own
        // line.
        const QString refusal = QStringLiteral(
            "Ce nom de fichier ne peut pas être enregistré tel quel : il finit par un blanc, contient un "
            "caractère de commande ou son chemin est trop long. Renommez ou déplacez le fichier.\n");
        QCOMPARE(mirltest::shownMessages(), QStringList{refusal + file});
        // Save has to stay off, or the path would be stored and not found again.
        QVERIFY(!button(w.get(), "btnEnregistrer")->isEnabled());
        mirltest::clearShownWindows();
        browse(w.get(), sound);
        QVERIFY(mirltest::shownMessages().isEmpty());
        click(w.get(), button(w.get(), "btnEnregistrer"));
        QCOMPARE(storedPaths(), QStringList{sound});
    }

    // Saved or deleted while another copy of the program holds the data file: the message
    // says so, the stored value stays, the picture and the button stay for the user to press
    // it again, which then stores or deletes it.
    void aSaveOrDeleteWhileTheOtherCopyHoldsTheFileCanBeMadeAgain_data()
    {
        QTest::addColumn<QString>("press");
        QTest::newRow("save") << "btnEnregistrer";
        QTest::newRow("delete") << "btnSupprimer";
    }
    // Both rows follow the same steps; they differ in the button pressed and in what is stored
    // beforehand.
    void aSaveOrDeleteWhileTheOtherCopyHoldsTheFileCanBeMadeAgain()
    {
        QFETCH(QString, press);
        const QString file = pictureFile(QStringLiteral("PNG"), QStringLiteral("first"));
        auto w = openOnPalmer2015(QStringLiteral("FmirlH"));
        browse(w.get(), file);
        const bool deleting = press == QLatin1String("btnSupprimer");
        // Delete needs a stored picture, so that row saves first. Its state before the press is
        // therefore one path, and that of the save row none.
        if (deleting) click(w.get(), button(w.get(), "btnEnregistrer"));
        const QStringList before = storedPaths();
        QPushButton *pressed = button(w.get(), qPrintable(press));
        // An optional lets the test choose when the other copy takes hold of the file and when it
        // lets go: emplace begins the hold and reset ends it.
        std::optional<mirltest::OtherCopyHolds> other;
        other.emplace();
        mirltest::clearShownWindows();
        click(w.get(), pressed);
        // One message and one window only: the refusal must not be followed by a second error
        // about the same press.
        QCOMPARE(mirltest::shownMessages(), QStringList{mirltest::fileInUseMessage()});
        QCOMPARE(mirltest::shownWindows().size(), 1);
        QCOMPARE(storedPaths(), before);
        // A transaction left open by the failed press would stand in the way of the second one.
        QVERIFY(!db::inTransaction());
        // The button still works and the picture is still there, so the user need not browse
        // again.
        QVERIFY(pressed->isEnabled());
        QVERIFY(picture(w.get())->isVisible());
        other.reset();
        mirltest::clearShownWindows();
        // The same button once more, now that the other copy has let go: save gives the one path,
        // delete gives none.
        click(w.get(), pressed);
        QVERIFY2(mirltest::shownWindows().isEmpty(), qPrintable(mirltest::shownMessages().join(u'|')));
        QCOMPARE(storedPaths(), deleting ? QStringList{} : QStringList{file});
    }

    void aFileThatIsNoPictureIsRefused_data()
    {
        QTest::addColumn<QString>("window");
        // A pipe with nobody writing to it makes a plain open for reading wait, so a window that
        // tried to read it would hang.
        QTest::addColumn<bool>("pipe"); // else a text file
        QTest::newRow("manager") << "FmirlH" << false;
        QTest::newRow("current wine") << "FmirlN" << false;
        QTest::newRow("manager, a pipe") << "FmirlH" << true;
        QTest::newRow("current wine, a pipe") << "FmirlN" << true;
    }
    void aFileThatIsNoPictureIsRefused()
    {
        QFETCH(QString, window);
        QFETCH(bool, pipe);
        const QString text = QDir(mirltest::programFolder()).filePath(QStringLiteral("notes.jpg"));
        if (pipe) {
            mirltest::makePipe(text);
        } else {
            QFile file(text);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The name ends in .jpg but the content is plain text, so the refusal must come from
            // what the file holds and not from its suffix.
            file.write(QByteArray(2000, 'x'));
        }
        auto w = openOnPalmer2015(window);
        // Set up before Browse, so that a window stuck on the pipe would be released and the test
        // would fail instead of hanging.
        mirltest::PipeGuard guard(text);
        browse(w.get(), text);
        // No reader had to be let go, which means the window did not wait on the pipe.
        QVERIFY(!guard.letReaderGo());
        QCOMPARE(mirltest::shownMessages().size(), 1);
        // The message must name the file, whatever its wording.
        QVERIFY(mirltest::shownMessages().constFirst().contains(text));
        QVERIFY(!button(w.get(), "btnEnregistrer")->isEnabled());
    }

    void anotherChoiceAfterBrowseTakesSaveAway_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("item");
        QTest::newRow("vintage") << "cmbMil"
                                 << "2018";
        // Rouge is already the colour shown, so even choosing the same item again takes Save away.
        QTest::newRow("colour") << "cmbCou"
                                << "Rouge";
        QTest::newRow("appellation") << "cmbApp"
                                     << "Pauillac";
    }
    void anotherChoiceAfterBrowseTakesSaveAway()
    {
        QFETCH(QString, list);
        QFETCH(QString, item);
        auto w = openOnPalmer2015(QStringLiteral("FmirlH"));
        browse(w.get(), pictureFile(QStringLiteral("PNG"), QStringLiteral("label")));
        // Checked first, as the later check would prove nothing if Browse had never turned Save
        // on.
        QVERIFY(button(w.get(), "btnEnregistrer")->isEnabled());
        pick(w.get(), w->findChild<QComboBox *>(list), item);
        QVERIFY(!button(w.get(), "btnEnregistrer")->isEnabled());
        // Changing the choice drops the picture in hand; it must not store it for either wine.
        QCOMPARE(cellar::count(QStringLiteral("Etiquet")), 0);
    }

    void aStoredValueIsShownOrItsMissingFileTold_data()
    {
        QTest::addColumn<QString>("window");
        // The other words used by the rows are "pipe", "damaged", "too large" for the path of a
        // large picture and "bytes too large" for its content.
        QTest::addColumn<QString>("stored"); // "bytes", "path", "deleted" or a path as stored
        QTest::addColumn<bool>("shown");
        for (const char *window : {"FmirlH", "FmirlN"}) {
            const QString w = QLatin1String(window);
            QTest::addRow("%s, picture bytes of an older version", window) << w << "bytes" << true;
            QTest::addRow("%s, path of a picture file", window) << w << "path" << true;
            QTest::addRow("%s, path of a deleted file", window) << w << "deleted" << false;
            // The only value holding a backslash, by which the test knows to store it exactly as
            // written.
            QTest::addRow("%s, Windows path", window) << w << "C:\\Photos\\Palmer 2015.jpg" << false;
            QTest::addRow("%s, path of a pipe", window) << w << "pipe" << false;
            QTest::addRow("%s, damaged picture bytes", window) << w << "damaged" << false;
            QTest::addRow("%s, path of a picture too large", window) << w << "too large" << false;
            QTest::addRow("%s, picture bytes too large", window) << w << "bytes too large" << false;
        }
    }
    void aStoredValueIsShownOrItsMissingFileTold()
    {
        QFETCH(QString, window);
        QFETCH(QString, stored);
        QFETCH(bool, shown);
        // Made for every row; the large picture and pipe rows then point this at their own file,
        // so that the checks below can name it.
        QString file = pictureFile(QStringLiteral("PNG"), QStringLiteral("stored"));
        // The Windows path keeps this value; the branches below replace it for the other rows.
        QByteArray value = QFile::encodeName(stored);
        if (stored == QLatin1String("bytes")) {
            value = mirltest::readFile(file);
            // Guards the row's premise: the value must be big enough to be taken as a picture,
            // unlike the 200 bytes of the damaged one.
            QVERIFY(value.size() >= 512);
        } else if (stored == QLatin1String("damaged")) {
            // A picture cut short, too small to be taken for the picture itself.
            value = mirltest::readFile(file).left(200);
        } else if (stored.contains(QLatin1String("too large"))) {
            file = QDir(mirltest::programFolder()).filePath(QStringLiteral("large.jpg"));
            mirltest::writePhoto(file, QSize(10001, 400));
            // Both large rows use the same photo and differ in what is stored: the path of the
            // file, or its bytes.
            value = stored == QLatin1String("too large") ? QFile::encodeName(file) : mirltest::readFile(file);
        } else if (!stored.contains(u'\\')) {
            if (stored == QLatin1String("pipe")) {
                file = QDir(mirltest::programFolder()).filePath(QStringLiteral("stored.pipe"));
                mirltest::makePipe(file);
            }
            // The path is encoded while the file exists; the deleted row removes the file only
            // afterwards, leaving a path that leads nowhere.
            value = QFile::encodeName(file);
            if (stored == QLatin1String("deleted")) QFile::remove(file);
        }
        // The row has to be in place before the window opens, as the stored value is read on
        // opening.
        addPalmer2015Label(value);
        // Declared outside the block so that the window outlives the guard, which is needed only
        // while the stored value is read.
        std::unique_ptr<labels::PictureWindow> w;
        {
            mirltest::PipeGuard guard(file);
            w = openOnPalmer2015(window);
            QVERIFY(!guard.letReaderGo());
        }
        // The label stays hidden when nothing could be read, instead of showing an empty frame.
        QCOMPARE(picture(w.get())->isVisible(), shown);
        // A row whose file is gone can still be deleted.
        QVERIFY(button(w.get(), "btnSupprimer")->isEnabled());
        if (shown) {
            QVERIFY(mirltest::shownMessages().isEmpty());
            return;
        }
        QVERIFY(!mirltest::shownWindows().isEmpty());
        QCOMPARE(mirltest::shownWindows().constLast().heading, QStringLiteral("Fichier image"));
        if (stored == QLatin1String("damaged")) {
            // The wine's label is named, not the bytes read.
            QCOMPARE(
                mirltest::shownMessages(),
                QStringList{QStringLiteral("Cette image d'étiquette est illisible : elle est endommagée.\n"
                                           "2015 Château Palmer Margaux")});
            return;
        }
        if (stored.contains(QLatin1String("too large"))) {
            // A stored path is named in the message; stored bytes have none, so the wine's
            // vintage, name and appellation stand in for it.
            const QString named =
                stored == QLatin1String("too large") ? file : QStringLiteral("2015 Château Palmer Margaux");
            QCOMPARE(mirltest::shownMessages(), QStringList{tooLargeMessage(named)});
            return;
        }
        // A Windows path is told as it was stored, not changed into a path of this system. A pipe
        // is told as missing, like a deleted file.
        const QString told = stored.contains(u'\\') ? stored : file;
        QCOMPARE(mirltest::shownMessages(),
                 QStringList{QStringLiteral("Le fichier image ") + told +
                             QStringLiteral(" est introuvable : il a été déplacé ou supprimé.")});
        QCOMPARE(mirltest::shownWindows().constLast().heading, QStringLiteral("Fichier image"));
    }

    // A stored path of 512 bytes or more whose file is gone is told with every word of the
    // message within its window: a folder's name too long for a line is shortened in the
    // font the message shows in, whatever script it is written in.
    void aMissingFileAtALongPathIsToldWithinTheMessage_data()
    {
        // The names use underscores and no blanks, so a folder's name is one long word with no
        // blank to break at.
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("name"); // of each folder, too long for a line of the message
        for (const char *window : {"FmirlH", "FmirlN"}) {
            const QString w = QLatin1String(window);
            QTest::addRow("%s, Latin", window)
                << w << "Etiquettes_du_Chateau_Palmer_Margaux_grand_cru_classe_2015";
            QTest::addRow("%s, Cyrillic", window) << w << "Этикетки_вин_Бордо_Шато_Пальмер_Марго_2015_года";
        }
    }
    void aMissingFileAtALongPathIsToldWithinTheMessage()
    {
        QFETCH(QString, window);
        QFETCH(QString, name);
        QString folder = mirltest::programFolder();
        // Adds folders until the path takes 560 bytes. Several are needed, because common file
        // systems limit a single name to 255 bytes.
        while (QFile::encodeName(folder).size() < 560)
            folder += u'/' + name;
        // Only the folders are made. The picture itself never exists, which is what the window has
        // to tell.
        QVERIFY(QDir().mkpath(folder));
        const QString file = folder + QStringLiteral("/Palmer 2015.jpg");
        addPalmer2015Label(QFile::encodeName(file));
        int laidOut = 0;
        int room = 0;
        // Armed before the window opens, since the message appears while it is opening and would
        // hold up the test until closed.
        mirltest::whenShown(QStringLiteral("FMsg"), [&](QWidget *message) {
            const auto *label = message->findChild<QLabel *>(QStringLiteral("lblErr"));
            // The label may be given less width than its longest word needs; its minimum hint then
            // shows the true need. The larger of the two is what has to fit.
            laidOut = qMax(label->width(), label->minimumSizeHint().width());
            // Measured at the scroll area's viewport, which is what the user sees without
            // scrolling sideways.
            room = message->findChild<QScrollArea *>()->viewport()->width();
            mirltest::clickButton(message, QStringLiteral("btnOK"));
        });
        auto w = openOnPalmer2015(window);
        QCOMPARE(mirltest::shownWindows().size(), 1);
        QVERIFY(mirltest::shownMessages().constFirst().startsWith(QStringLiteral("Le fichier image ")));
        // Shows that the callback ran and measured something: with both values still 0 the
        // comparison below would pass for nothing.
        QVERIFY(room > 0);
        QVERIFY2(laidOut <= room, qPrintable(QStringLiteral("%1 > %2").arg(laidOut).arg(room)));
        // The row of a missing file must stay deletable, or the user could not get rid of the
        // message.
        QVERIFY(button(w.get(), "btnSupprimer")->isEnabled());
    }

    void aClickOnAPictureWhoseFileBecameAPipeTellsItMissing_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("manager") << "FmirlH";
        QTest::newRow("current wine") << "FmirlN";
    }
    void aClickOnAPictureWhoseFileBecameAPipeTellsItMissing()
    {
        QFETCH(QString, window);
        const QString file = pictureFile(QStringLiteral("PNG"), QStringLiteral("stored"));
        addPalmer2015Label(QFile::encodeName(file));
        auto w = openOnPalmer2015(window);
        QVERIFY(picture(w.get())->isVisible());
        // The file is replaced by a pipe of the same name while the window still shows the picture
        // it read on opening.
        QVERIFY(QFile::remove(file));
        mirltest::makePipe(file);
        {
            // Covers just the click, which is when the file is read again.
            mirltest::PipeGuard guard(file);
            click(w.get(), picture(w.get()));
            QVERIFY(!guard.letReaderGo());
        }
        QCOMPARE(mirltest::shownMessages(),
                 QStringList{QStringLiteral("Le fichier image ") + file +
                             QStringLiteral(" est introuvable : il a été déplacé ou supprimé.")});
        // The picture is taken off, as its file can no longer be read.
        QVERIFY(!picture(w.get())->isVisible());
    }

    void theSearchAddressNamesTheWine_data()
    {
        QTest::addColumn<QString>("site");
        QTest::addColumn<QString>("vintage");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("wine");
        // The parts of the search are joined by plus signs, which decoding leaves alone, while a
        // blank inside a name comes back as a blank: "Les Hauts" gives "2015+Les Hauts+Corbières".
        QTest::addColumn<QString>("words"); // after "q=", decoded; empty: no address
        const QString site = QStringLiteral("https://images.example.org");
        QTest::newRow("every word") << site << "2015"
                                    << "Domaine"
                                    << "Croix"
                                    << "2015+Domaine+Croix+Corbières";
        // "." stands for no vintage or no title, and such a part is left out together with its
        // plus sign.
        QTest::newRow("no vintage, no title") << site << "."
                                              << "."
                                              << "Croix"
                                              << "Croix+Corbières";
        QTest::newRow("no vintage") << site << "."
                                    << "Domaine"
                                    << "Croix"
                                    << "Domaine+Croix+Corbières";
        QTest::newRow("blanks") << site << "2015"
                                << "."
                                << "Les Hauts"
                                << "2015+Les Hauts+Corbières";
        // The ampersand has to be encoded, or it would end the value of q and begin another item.
        QTest::newRow("ampersand") << site << "2015"
                                   << "."
                                   << "Bel & Bon"
                                   << "2015+Bel & Bon+Corbières";
        // A site may bring a path of its own with a slash at its end; the words must come out the
        // same.
        QTest::newRow("site with a path") << site + QStringLiteral("/search/") << "."
                                          << "."
                                          << "Croix"
                                          << "Croix+Corbières";
        QTest::newRow("no site set") << ""
                                     << "2015"
                                     << "."
                                     << "Croix"
                                     << "";
        // Only an https site gives an address; plain http is treated like no site at all.
        QTest::newRow("site not https") << "http://images.example.org"
                                        << "2015"
                                        << "."
                                        << "Croix"
                                        << "";
    }
    void theSearchAddressNamesTheWine()
    {
        QFETCH(QString, site);
        QFETCH(QString, vintage);
        QFETCH(QString, title);
        QFETCH(QString, wine);
        QFETCH(QString, words);
        // Set before the window is built, as the address is already there to be checked once it
        // shows.
        core::SettingSave(QStringLiteral("LabelSearchSite"), site);
        const qint32 app =
            addRow(QStringLiteral("App"), {{QStringLiteral("AppLib"), QStringLiteral("Corbières")},
                                           {QStringLiteral("Pay_Id"), cellar::kFrance},
                                           {QStringLiteral("Ter_Id"), cellar::kBordeaux}});
        // "." uses the cellar's own row for no title; any other title gets a row of its own, to
        // which the wine then refers.
        const qint32 titre = title == QLatin1String(".")
                                 ? cellar::kNoTitle
                                 : addRow(QStringLiteral("Titre"), {{QStringLiteral("TitLib"), title}});
        const qint32 cru = addRow(QStringLiteral("Cru"), {{QStringLiteral("CruLib"), wine},
                                                          {QStringLiteral("Tit_Id"), titre},
                                                          {QStringLiteral("App_Id"), app},
                                                          {QStringLiteral("Pay_Id"), cellar::kFrance},
                                                          {QStringLiteral("Ter_Id"), cellar::kBordeaux}});
        // The cellar already holds 2015; the other rows get a vintage whose label is ".".
        const qint32 mil = vintage == QLatin1String("2015")
                               ? cellar::k2015
                               : addRow(QStringLiteral("Mill"), {{QStringLiteral("MilLib"), vintage}});
        reopenTables();
        // Emptied first, so that no field of an earlier line remains. The fields are then set by
        // hand, because no stock line exists for this wine.
        db::Solde = db::SoldeRow{};
        db::Solde.Pay_Id = cellar::kFrance;
        db::Solde.Ter_Id = cellar::kBordeaux;
        db::Solde.Cat_Id = cellar::kRed;
        db::Solde.App_Id = app;
        db::Solde.Cru_Id = cru;
        db::Solde.Mil_Id = mil;
        labels::FmirlN w;
        showWindow(&w);
        QCOMPARE(w.WebSearchUrl.isEmpty(), words.isEmpty());
        // The button stays usable even without an address, so that a press can be answered.
        QVERIFY(w.btnWeb->isEnabled());
        if (words.isEmpty()) return;
        QCOMPARE(w.WebSearchUrl.scheme(), QStringLiteral("https"));
        // The page searched is added to whatever path the site has, and stays last.
        QVERIFY(w.WebSearchUrl.path().endsWith(QStringLiteral("/images")));
        QCOMPARE(QUrlQuery(w.WebSearchUrl).queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded), words);
        // Nothing of a word breaks out of the query's value.
        QCOMPARE(QUrlQuery(w.WebSearchUrl).queryItems().size(), 1);
        // The tip shows the address in its encoded form, just as it would be opened.
        QCOMPARE(w.btnWeb->toolTip(), w.WebSearchUrl.toString(QUrl::FullyEncoded));
    }

    // The wine is not stored yet, so the picture window can only know it from what was chosen in
    // the entry window.
    void theEntryWindowShowsTheWineChosenThere()
    {
        // Palmer Rouge 2020 in bottles: Martin holds no stock line of it yet.
        entrytest::freshEntry();
        stock::Fmirl2 entry;
        entrytest::showWindow(entry);
        // The lists go from the country down to the wine. The first pair is spelled out so that
        // the compiler can deduce the type of the whole list.
        for (const auto &[list, item] : {std::pair{entry.cmbPays, "France"},
                                         {entry.cmbTer, "Bordeaux"},
                                         {entry.cmbApp, "Margaux"},
                                         {entry.cmbCou, "Rouge"}})
            entrytest::fill(entry, list, QLatin1String(item));
        entrytest::pick(entry, entry.cmbTit, QStringLiteral("Château"));
        for (const auto &[list, item] : {std::pair{entry.cmbCru, "Palmer"},
                                         {entry.cmbFou, "Cave Dupont"},
                                         {entry.cmbCnt, "Bouteille"},
                                         {entry.cmbMil, "2020"}})
            entrytest::fill(entry, list, QLatin1String(item));
        entrytest::type(entry, QStringLiteral("1"));
        entrytest::press(entry, Qt::Key_Tab);
        QStringList shown;
        // Armed before the button is clicked, since the picture window is modal and the click
        // returns only after it has closed.
        mirltest::whenShown(QStringLiteral("FmirlN"), [&](QWidget *window) {
            auto *w = static_cast<labels::FmirlN *>(window);
            // The texts are copied while the window lives; reject then closes it and lets the
            // click return.
            shown = QStringList{w->lblCru->text(), w->lblCou->text(), w->lblMil->text()};
            w->reject();
        });
        entrytest::click(entry, entry.btnEtiquette);
        // The blank in front belongs to the labels' text.
        QCOMPARE(shown, (QStringList{" Palmer", " Rouge", " 2020"}));
    }

    void theWebStaysOfflineWithoutAProbeAddress()
    {
        core::SettingSave(QStringLiteral("LabelSearchSite"), QStringLiteral("https://images.example.org"));
        auto w = openOnPalmer2015(QStringLiteral("FmirlN"));
        // The search site is set but no probe address is, and without a probe the window counts as
        // offline from the start.
        QVERIFY(!w->InternetOk);
        click(w.get(), w->btnWeb);
        QCOMPARE(mirltest::shownMessages().size(), 1);
        // The press is answered by one message, and no address is handed to the browser.
        QVERIFY(mirltest::openedUrls().isEmpty());
    }

    void theWebTurnsRedWhenTheProbeGetsNoAnswer()
    {
        mirltest::LocalSite site;
        // Closing the site leaves an address where nobody listens any more, so the probe fails
        // without leaving this machine.
        site.close();
        QUrl probe(site.base());
        // The local site's scheme is replaced so that the probe address is an https one.
        probe.setScheme(QStringLiteral("https"));
        core::SettingSave(QStringLiteral("LabelProbeSite"), probe.toString());
        db::Solde.Sol_Id = cellar::kPalmer2015;
        db::SoldeFindId(db::Solde);
        // The window opens at once; the probe's answer turns the Web button red later.
        labels::FmirlN w;
        // The window starts by assuming a connection. Both checks come before any events are run,
        // so the probe cannot have ended yet.
        QVERIFY(w.InternetOk);
        QVERIFY(w.btnWeb->styleSheet().isEmpty());
        // Waiting runs the event loop, which lets the probe's failure arrive.
        QTRY_VERIFY(!w.InternetOk);
        QVERIFY(w.btnWeb->styleSheet().contains(QStringLiteral("rgb(255, 0, 0)")));
    }

    void closingWithAPictureInHandNotesIt()
    {
        // The picture is browsed but never saved, so only the closing can have noted its path.
        const QString file = pictureFile(QStringLiteral("JPEG"), QStringLiteral("kept"));
        {
            // The block destroys the window before the setting is read, so whatever it writes on
            // closing is done by then.
            auto w = openOnPalmer2015(QStringLiteral("FmirlN"));
            browse(w.get(), file);
            click(w.get(), w->btnFermer);
        }
        // The default is empty, so a setting that was never written fails the comparison.
        QCOMPARE(core::SettingGetDirect(QStringLiteral("EtiPath"), QString()), file);
    }
};
MIRL_TEST_CLASS(TestPictureWindows)

#include "picture_windows_test.moc"
