// Fonts set at activation, list headings cut to their column, the report column kept from a
// line, the folder chooser, the wastebasket, and the first walk of the language-labelled tables.

#include "frame_support.h"
#include "support/program_folder.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/core/error.h"
#include "data/core/globals.h"
#include "data/core/texts.h"
#include "data/stock/previous_line.h"
#include "ui/frame/frame.h"
#include "ui/frame/frame_flags.h"
#include "ui/frame/window_helpers.h"
#include "ui/printing/report_column.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <memory>

namespace {

// Checks the helpers of namespace frame by running them on small windows, tables and global
// records built in each test, then reading back what they left there. fontBoard() builds a dialog
// whose object name decides which controls SetFormFonts() changes, and FakeTable is the table
// behind the TableWalk functions. QtTest calls a _data function before init(), and init() before
// each row, so the rows hold text keys and not the texts init() loads. SkipFormFonts, EtatLines,
// LineIdx and the walks are globals: a value set in one test is still there in the next unless
// something resets it.
QDialog *fontBoard(const QString &name)
{
    auto *d = new QDialog;
    d->setObjectName(name);
    auto *button = new QPushButton(QStringLiteral("OK"), d);
    button->setObjectName(QStringLiteral("btnOK"));
    auto *label = new QLabel(QStringLiteral("Titre"), d);
    label->setObjectName(QStringLiteral("lblTitre"));
    auto *formName = new QLabel(QStringLiteral("08.05.0303"), d);
    formName->setObjectName(QStringLiteral("lblFormName"));
    return d;
}

// A table of three rows walked by its first and next procedures.
struct FakeTable
{
    // Static, because the procedures are handed over as plain functions with no object to keep
    // their state in. All walks share it, which works as long as one walk ends before the next
    // calls first().
    static inline int rows = 0;
    static inline int at = 0;
    // Counts the rows reached, not the calls: with three rows first() counts one, two calls of
    // next() count two more, and a third next() moves at to 3 and counts nothing.
    static inline int read = 0;
    static void first()
    {
        at = 0;
        read += rows > 0 ? 1 : 0;
    }
    static void next()
    {
        ++at;
        read += at < rows ? 1 : 0;
    }
    // Turns to -1 once at has reached rows. An empty table gives -1 right after first(), as both
    // are 0.
    static qint16 status() { return at < rows ? 0 : -1; }
};

} // namespace

class TestWindowHelpers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        mirltest::freshProgramFolder();
        mirltest::clearShownWindows();
        core::LoadSharedTexts();
    }

    void fonts_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("skip");
        QTest::addColumn<bool>("labelChanges");
        QTest::addColumn<bool>("buttonChanges");
        QTest::newRow("main window: every control") << "Fmirl1" << false << true << true;
        QTest::newRow("message window: every control") << "FMsg" << false << true << true;
        QTest::newRow("other window: its buttons") << "Fmirl3" << false << false << true;
        // The skip flag wins over the name of the window: Fmirl1 changes every control in the
        // first row and must change none here.
        QTest::newRow("fonts of the start kept") << "Fmirl1" << true << false << false;
    }

    void fonts()
    {
        QFETCH(QString, window);
        QFETCH(bool, skip);
        QFETCH(bool, labelChanges);
        QFETCH(bool, buttonChanges);
        core::SkipFormFonts = skip;
        std::unique_ptr<QDialog> d(fontBoard(window));
        // Taken before the fonts are set. It serves for lblFormName too, which fontBoard() creates
        // the same way, with no font of its own.
        const QFont designed = d->findChild<QLabel *>(QStringLiteral("lblTitre"))->font();
        frame::SetFormFonts(d.get());
        frame::SetFormFonts(d.get()); // a second activation changes nothing more
        auto *button = d->findChild<QPushButton *>(QStringLiteral("btnOK"));
        auto *label = d->findChild<QLabel *>(QStringLiteral("lblTitre"));
        auto *formName = d->findChild<QLabel *>(QStringLiteral("lblFormName"));
        QCOMPARE(button->font().family() == frame::kButtonFontName, buttonChanges);
        // Size and weight form one condition, so where no change is expected it is enough that the
        // button is not both 12 points and bold.
        QCOMPARE(button->font().pointSize() == 12 && button->font().bold(), buttonChanges);
        QCOMPARE(label->font().family() == frame::kButtonFontName, labelChanges);
        QCOMPARE(label->font() == designed, !labelChanges);
        // The form-name label takes only the name of the font.
        QCOMPARE(formName->font().family() == frame::kButtonFontName, labelChanges);
        QCOMPARE(formName->font().bold(), false);
        QCOMPARE(formName->font().pointSize(), designed.pointSize());
    }

    // The controls of a window opened over the main window keep their fonts when the main
    // window activates: each window sets its own.
    void fontsOfTheWindowOnly()
    {
        // The last row of fonts() sets this flag to true, which would leave the main window's
        // label with its designed font.
        core::SkipFormFonts = false;
        std::unique_ptr<QDialog> main(fontBoard(QStringLiteral("Fmirl1")));
        QDialog *over = fontBoard(QStringLiteral("Fmirl3"));
        // Qt::Dialog keeps it a window of its own, while the parent link makes its controls
        // descendants of main, within reach of a search through all of them. The link also makes
        // main the owner, so nothing deletes it here.
        over->setParent(main.get(), Qt::Dialog);
        auto *overButton = over->findChild<QPushButton *>(QStringLiteral("btnOK"));
        auto *overLabel = over->findChild<QLabel *>(QStringLiteral("lblTitre"));
        const QFont button = overButton->font();
        const QFont label = overLabel->font();
        frame::SetFormFonts(main.get());
        // Both windows hold a label named lblTitre; the search stays with direct children so that
        // the one found belongs to main.
        QCOMPARE(main->findChild<QLabel *>(QStringLiteral("lblTitre"), Qt::FindDirectChildrenOnly)
                     ->font()
                     .family(),
                 frame::kButtonFontName);
        QCOMPARE(overButton->font(), button);
        QCOMPARE(overLabel->font(), label);
        // Its own activation gives its buttons the font.
        frame::SetFormFonts(over);
        QCOMPARE(overButton->font().family(), frame::kButtonFontName);
        QCOMPARE(overLabel->font(), label);
    }

    // A long caption on a button placed at a fixed size is made smaller to show whole; the
    // same caption on a button of a layout row with room to spare keeps the full size.
    void captionsFitTheirRoom()
    {
        QDialog d;
        d.setObjectName(QStringLiteral("Fmirl4"));
        const QString caption = QStringLiteral("Fiche de dégustation");
        auto *placed = new QPushButton(caption, &d);
        placed->setObjectName(QStringLiteral("btnPlaced"));
        // A fixed 90 pixels outside any layout: the caption cannot widen the button, so the font
        // has to give way.
        placed->setGeometry(0, 0, 90, 25);
        auto *row = new QHBoxLayout;
        auto *laid = new QPushButton(caption, &d);
        laid->setObjectName(QStringLiteral("btnLaid"));
        row->addWidget(laid);
        // The stretch takes the width left over in the row, so the button gets the width its
        // caption asks for and not the whole row.
        row->addStretch();
        auto *all = new QVBoxLayout(&d);
        // Holds the row below the placed button, which covers the top 25 pixels.
        all->addSpacing(40);
        all->addLayout(row);
        d.resize(600, 120);
        frame::SetFormFonts(&d);
        // Called twice, as two activations would: the shrunk caption must not return to 12 points,
        // nor the other one fall below it.
        frame::SetFormFonts(&d);
        QVERIFY(placed->font().pointSize() < 12);
        QCOMPARE(laid->font().pointSize(), 12);
        QVERIFY(laid->width() >= QFontMetrics(laid->font()).horizontalAdvance(caption));
    }

    // A framed window measures its design with the buttons' captions in their final font, so
    // that a long caption keeps the size of the others.
    void framedCaptionKeepsItsSize()
    {
        QDialog w;
        w.setObjectName(QStringLiteral("Fmirl3"));
        // This local name does not get in the way of frame::kButtonFontName below, because a name
        // before :: is looked up among namespaces and types only.
        auto *frame = new frame::Frame(&w, frametest::wideSpec());
        const QString caption = QStringLiteral("Fermer la fenêtre et revenir au menu");
        auto *button = new QPushButton(caption, &w);
        button->setObjectName(QStringLiteral("btnFermer"));
        auto *row = new QHBoxLayout(&w);
        row->addStretch();
        row->addWidget(button);
        frame->load();
        frametest::showAndWait(&w);
        QTRY_COMPARE(button->font().family(), frame::kButtonFontName);
        QCOMPARE(button->font().pointSize(), 12);
        QVERIFY(button->width() >= QFontMetrics(button->font()).horizontalAdvance(caption));
    }

    // SetFormFonts() is not called here: the font has to arrive by showing the window. Activation
    // comes through the event loop, hence the retrying comparison.
    void activationSetsTheFonts()
    {
        frametest::SampleWindow w(frametest::wideSpec());
        frametest::showAndWait(&w);
        QTRY_COMPARE(w.btnFermer->font().family(), frame::kButtonFontName);
        QCOMPARE(w.btnFermer->font().pointSize(), 12);
    }

    void reportColumnKeptFromTheLine_data()
    {
        // The caption's shared text by its key (the texts are loaded once the test runs), and
        // whether it is given in capitals.
        QTest::addColumn<QString>("captionKey");
        QTest::addColumn<bool>("capitals");
        QTest::addColumn<QString>("country");
        QTest::addColumn<QString>("vintage");
        QTest::addColumn<double>("date");
        QTest::newRow("country") << "MMirl21992tit" << false << "France"
                                 << "" << 0.0;
        QTest::newRow("vintage") << "MMirl20070tit" << false << ""
                                 << "2015" << 0.0;
        QTest::newRow("date") << "MMirl20774tit" << false << ""
                              << "" << 45000.0;
        // Captions are matched with their case: the country heading in capitals fits no column, so
        // none of the three fields is filled.
        QTest::newRow("caption in another case") << "MMirl21992tit" << true << ""
                                                 << "" << 0.0;
    }

    void reportColumnKeptFromTheLine()
    {
        QFETCH(QString, captionKey);
        QFETCH(bool, capitals);
        QFETCH(QString, country);
        QFETCH(QString, vintage);
        QFETCH(double, date);
        const QString caption = core::SharedText(captionKey);
        db::EtatLines.resize(3);
        db::EtatLines[2].PayLib = QStringLiteral("France");
        db::EtatLines[2].MilLib = QStringLiteral("2015");
        db::EtatLines[2].Date = 45000;
        // The last of three lines, counted from 0, and the only one given values, so a pick from
        // another line does not match.
        stock::LineIdx = 2;
        stock::ColCaption = capitals ? caption.toUpper() : caption;
        frame::PickRowColumnValue();
        QCOMPARE(stock::EtatPrev.PayLib.trimmed(), country);
        // The text keeps a fixed length of 32 characters, whether it holds the 6 of France or
        // nothing, which is why the comparisons trim it.
        QCOMPARE(stock::EtatPrev.PayLib.str().size(), 32);
        QCOMPARE(stock::EtatPrev.MilLib.trimmed(), vintage);
        QCOMPARE(stock::EtatPrev.Date, date);
    }

    void reportLineOutsideTheLines()
    {
        db::EtatLines.resize(2);
        // Two lines have the indexes 0 and 1, so 2 is the first one past the end. The caption is a
        // known one, which leaves the index as the only cause of the error.
        stock::LineIdx = 2;
        stock::ColCaption = core::SharedText(QStringLiteral("MMirl21992tit"));
        QVERIFY_THROWS_EXCEPTION(core::Error, frame::PickRowColumnValue());
    }

    void folderChooser()
    {
        const QString folder = mirltest::programFolder() + QStringLiteral("Sauvegardes");
        QVERIFY(QDir().mkpath(folder));
        // Arranged before the call, because BrowseForFolder() gives its answer only once the
        // dialog has been closed.
        mirltest::whenShown(QStringLiteral("BrowseForFolder"), [folder](QWidget *w) {
            auto *dialog = qobject_cast<QFileDialog *>(w);
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Dossier de sauvegarde"));
            // fileNameEdit is the name Qt gives the line edit inside its own file dialog, so this
            // step relies on that dialog and not on the platform's native one.
            dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(folder);
            // QFileDialog declares accept() protected. Through a QDialog pointer it is public, and
            // being virtual it still runs the file dialog's version.
            static_cast<QDialog *>(dialog)->accept();
        });
        QCOMPARE(frame::BrowseForFolder(QStringLiteral("Dossier de sauvegarde"), nullptr), folder);
        mirltest::whenShown(QStringLiteral("BrowseForFolder"),
                            [](QWidget *w) { qobject_cast<QDialog *>(w)->reject(); });
        // A cancelled choice is told by an empty string.
        QCOMPARE(frame::BrowseForFolder(QStringLiteral("Dossier de sauvegarde"), nullptr), QString());
    }

    void wastebasket()
    {
        const QString file = mirltest::programFolder() + QStringLiteral("old.MBK");
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("backup");
        f.close();
        QVERIFY(frame::DeleteToRecycleBin(file, nullptr));
        QVERIFY(!QFile::exists(file));
        // The file is gone by now, so the second call must report failure and not count a missing
        // file as deleted.
        QVERIFY(!frame::DeleteToRecycleBin(file, nullptr));
    }

    // A heading longer than its column shows as the same heading cut and ended with "...", a
    // heading that fits as it stands; each tells itself whole in its tool tip, after a new set
    // of headings too.
    void headingsEndInDotsWhereTheirColumnCutsThem()
    {
        const auto list = [](const QStringList &headings) {
            auto *tree = new QTreeWidget;
            tree->setColumnCount(2);
            // Otherwise the last column would stretch over the rest of the 200 pixels and its
            // heading would no longer be cut.
            tree->header()->setStretchLastSection(false);
            tree->setHeaderLabels(headings);
            tree->setColumnWidth(0, 100);
            tree->setColumnWidth(1, 60);
            tree->headerItem()->setTextAlignment(1, Qt::AlignRight);
            tree->resize(200, 80);
            return std::unique_ptr<QTreeWidget>(tree);
        };
        const auto shown = [](QTreeWidget *tree) {
            tree->show();
            // An empty image marks a window that was not exposed in time. The test checks for it
            // before comparing, since two empty images are equal.
            if (!QTest::qWaitForWindowExposed(tree)) return QImage();
            return tree->header()->grab().toImage();
        };
        const QString wide = QStringLiteral("Einkaufspreis");
        // The headings start as other texts, so the tool tips read below must follow the set given
        // after ElideHeadings().
        const std::unique_ptr<QTreeWidget> eliding = list({QStringLiteral("Old"), QStringLiteral("Older")});
        frame::ElideHeadings(eliding->header());
        QVERIFY(frame::ElidesHeadings(eliding->header()));
        eliding->setHeaderLabels({QStringLiteral("Datum"), wide});
        QCOMPARE(eliding->headerItem()->toolTip(0), QStringLiteral("Datum"));
        QCOMPARE(eliding->headerItem()->toolTip(1), wide);

        const std::unique_ptr<QTreeWidget> plain = list({QStringLiteral("Datum"), wide});
        QVERIFY(!frame::ElidesHeadings(plain->header()));
        // The text has the 60 pixels of the column less the margin on both sides: a margin of 4
        // would leave 52.
        const int room = 60 - 2 * plain->header()->style()->pixelMetric(QStyle::PM_HeaderMargin);
        const QString cut = plain->header()->fontMetrics().elidedText(wide, Qt::ElideRight, room);
        // Makes sure the heading really is too wide in this font; otherwise the comparison of the
        // images would say nothing about cutting.
        QVERIFY(cut.endsWith(QChar(0x2026)));
        const std::unique_ptr<QTreeWidget> expected = list({QStringLiteral("Datum"), cut});
        expected->headerItem()->setToolTip(0, QStringLiteral("Datum"));
        const QImage drawn = shown(eliding.get());
        QVERIFY(!drawn.isNull());
        QCOMPARE(drawn, shown(expected.get()));
        // The same headings without ElideHeadings() must look different, which shows that the
        // match above comes from the cutting.
        QVERIFY(drawn != shown(plain.get()));
    }

    void preloadWalksEveryRow_data()
    {
        QTest::addColumn<int>("rows");
        QTest::newRow("three rows each") << 3;
        QTest::newRow("empty tables") << 0;
    }

    void preloadWalksEveryRow()
    {
        QFETCH(int, rows);
        FakeTable::rows = rows;
        FakeTable::read = 0;
        const frame::TableWalk walk{&FakeTable::first, &FakeTable::next, &FakeTable::status};
        // One table serves all three walks, so the count is their sum: 9 for three rows, 0 for
        // none.
        frame::TypSorWalk = frame::ContWalk = frame::CategWalk = walk;
        frame::PreloadTSrCntCat();
        // Emptied before the comparison, because a failing QCOMPARE leaves the function at once
        // and the walks would still point at FakeTable.
        frame::TypSorWalk = frame::ContWalk = frame::CategWalk = {};
        QCOMPARE(FakeTable::read, 3 * rows);
    }
};

MIRL_TEST_CLASS(TestWindowHelpers)
#include "window_helpers_test.moc"
