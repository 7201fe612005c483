// The recipe of a dish: written in the recipe editor as the user does (typing, toolbar
// buttons, dialogs answered), validated into table Met and shown again as written; abandoned
// edits leave the stored recipe; the viewer shows it and, from the purge, deletes it; the
// find and replace, the undo history and the printed pages of the editor.

#include "exit_driver.h"
#include "main/window_driving.h"
#include "support/page_layout.h"
#include "support/program_folder.h"
#include "support/saving_copies.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/core/globals.h"
#include "data/core/messages.h"
#include "data/core/settings.h"
#include "data/core/startup_state.h"
#include "data/core/texts.h"
#include "data/db/connection.h"
#include "data/db/dishes.h"
#include "data/db/large_values.h"
#include "data/db/reference_records.h"
#include "data/pairing/pairing_data.h"
#include "data/wines/reference_lists_state.h"
#include "ui/pairing/rtf_codec.h"
#include "ui/printing/printer.h"
#include "windows/pairing/editor/ms_editor.h"
#include "windows/pairing/editor/replace_window.h"
#include "windows/pairing/recipe_editor_window.h"
#include "windows/pairing/recipe_viewer.h"
#include "windows/table/window_table.h"
#include "windows/wines/reference_editor_window.h"
#include "windows/wines/reference_kinds.h"
#include "windows/wines/reference_purge_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontDialog>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>

#include <optional>

using namespace exittest;
using frame::Printer;

namespace {

// The dish the recipe windows are opened on, as the dishes window leaves it.
qint32 chooseDish(const QString &recipe = {}, const QString &label = QStringLiteral("Sole meunière"))
{
    // The type is found by its label because the id belongs to the data file; the tests later
    // expect this dish under Poisson.
    const QVariant type = cell(QStringLiteral("SELECT TMt_Id FROM TypMet WHERE TMtLib = 'Poisson'"));
    // The modification stamp is fixed and old, so that a test can tell whether storing a recipe
    // wrote a new one: aRecipeComesBackAsWritten compares MetMaj with this very value.
    QVariantMap row{{QStringLiteral("MetLib"), label},
                    {QStringLiteral("TMt_Id"), type},
                    {QStringLiteral("MetMaj"), QStringLiteral("2020010112:00:00")}};
    // Without a recipe the column is left out of the row altogether, rather than filled with an
    // empty text, so the dish starts as one for which no recipe was ever given.
    if (!recipe.isEmpty()) row.insert(QStringLiteral("MetRec"), recipe);
    const qint32 id = addRow(QStringLiteral("Met"), row);
    // The tables are reopened after the row is added and before the records below are looked up.
    reopenTables();
    // The order matters here: the dish is found by its id first, because the type's id is then
    // taken from the record just read. Copied earlier, db::Met.TMt_Id would still be that of the
    // dish left there before.
    db::Met.Met_Id = id;
    db::MetFindId(db::Met);
    db::TypMet.TMt_Id = db::Met.TMt_Id;
    db::TypMetFindId(db::TypMet);
    // The recipe windows are opened after the dish's recipe has been written to the work file, so
    // this comes last. A test that opens a second window on a changed recipe has to call
    // WriteRecipeFile again, as aRecipeComesBackAsWritten does.
    pairing::WriteRecipeFile(id);
    return id;
}

// Gives bytes rather than text, so that a test can compare what is stored exactly with the output
// of writeRtf or with the RTF the dish was created with.
QByteArray storedRecipe(qint32 dish)
{
    return pairing::RecipeOf(dish);
}

// Clicks a toolbar button named by its key, through the widget that the toolbar made for the
// action. The button must be visible and enabled first, so each use also checks that the user
// could reach it. A failed check leaves this helper alone: the test is marked as failed, but its
// own function runs on.
void clickKey(QWidget *w, pairing::msEditor2 *editor, const char *key)
{
    QAction *a = editor->button(QLatin1String(key));
    QVERIFY2(a && a->isVisible() && a->isEnabled(), key);
    click(w, editor->tlbar->widgetForAction(a));
}

// Clicks into the text box and selects all its text, as Ctrl+A does.
void selectAllOf(QWidget *w, QTextEdit *box)
{
    click(w, box);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
}

// The picture is 4 pixels wide and 3 high, two different numbers, so that a swap of width and
// height would show in the RTF, where aRecipeComesBackAsWritten looks for \picw4\pich3.
QString pictureFile()
{
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    const QString path = mirltest::programFolder() + QStringLiteral("photo.bmp");
    image.save(path);
    return path;
}

// A file of the program folder holding the bytes; its path.
QString fileOf(const QString &name, const QByteArray &bytes)
{
    const QString path = mirltest::programFolder() + name;
    QFile f(path);
    // An empty path tells the caller that the file could not be opened or was not written in full.
    // The file is closed on return, so its bytes are there before anyone opens the path.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) return {};
    return path;
}

// The text of each page of a PDF file, as a reader of the file finds it.
QStringList pdfPages(const QString &path)
{
    // Needs the pdftotext program on the search path. If it cannot start, takes longer than a
    // minute or ends with an error, the list is empty, and a test that counts pages then fails.
    // The -layout option keeps the texts of a line together, and the last "-" sends the result to
    // standard output.
    QProcess reader;
    reader.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!reader.waitForFinished(60000) || reader.exitCode() != 0) return {};
    // The reader ends each page with a form feed, so three pages split into four pieces, the last
    // of them empty. That one blank tail is dropped; an empty page elsewhere stays and is counted.
    QStringList pages = QString::fromUtf8(reader.readAllStandardOutput()).split(u'\f');
    if (!pages.isEmpty() && pages.constLast().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

} // namespace

// Each test makes its own dish with chooseDish, opens a window on it and drives it through clicks
// and keys. A slot whose name ends in _data supplies the rows for the test of the same name, which
// runs once for each row and reads its values with QFETCH.
class TestRecipeWindows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before each test and each data row, so no dish or setting of the data
    // file is carried from one to the next.
    void init()
    {
        freshCellar();
        // Some tests change the language, and it is a global that outlives them. Most tests press
        // the French buttons such as Gras and Fond, which clickKey finds visible in French alone,
        // so French is set again each time.
        core::LangName = QStringLiteral("French");
    }

    // Builds a recipe with three paragraphs of different formats, keeps the RTF of the document
    // just before Validate, and compares it byte for byte with what was stored and with what a
    // second window makes of it.
    void aRecipeComesBackAsWritten()
    {
        const qint32 dish = chooseDish();
        const QString picture = pictureFile();
        QByteArray written;
        {
            // The block ends the first window's life before the stored recipe is read, so that
            // nothing of it can serve the second window further down.
            pairing::FAMV07 w;
            showWindow(&w);
            QCOMPARE(w.lblMet->text().trimmed(), QStringLiteral("Sole meunière"));
            QCOMPARE(w.lblTMt->text().trimmed(), QStringLiteral("Poisson"));
            pairing::msEditor2 *e = w.msEditor21;
            QTextEdit *box = e->msEdit;
            click(&w, box);
            type(&w, QStringLiteral("Sole"));
            // The formats that follow are switched on in a new, empty paragraph, so they apply to
            // the text typed next and leave the title as it is.
            press(&w, Qt::Key_Return);
            clickKey(&w, e, "IncreaseIndent");
            for (const char *key : {"Gras", "Italic", "Souligne", "StrikeThru"})
                clickKey(&w, e, key);
            // The answer to a dialog is set up before the click that opens it, since the click
            // comes back after the dialog has been dealt with. The same order holds for every
            // dialog and file choice in these tests.
            mirltest::whenShown(QStringLiteral("Dial1"), [](QWidget *d) {
                auto *colours = qobject_cast<QColorDialog *>(d);
                colours->setCurrentColor(QColor(200, 0, 0));
                colours->accept();
            });
            clickKey(&w, e, "Color");
            // The text mixes accents, a ligature, a dash, Cyrillic and Japanese with braces and a
            // backslash. The last three are syntax in RTF and must be escaped, or they would open
            // a group or a control word when read back.
            type(&w, QStringLiteral("Crème brûlée, œufs — борщ 寿司 {1\\2}"));
            press(&w, Qt::Key_Return);
            // The new paragraph takes the format in force: each one is switched off again.
            for (const char *key :
                 {"Gras", "Italic", "Souligne", "StrikeThru", "DecreaseIndent", "DecreaseIndent", "Right"})
                clickKey(&w, e, key);
            mirltest::chooseFile(picture);
            clickKey(&w, e, "InsertPicture");
            type(&w, QStringLiteral(" fin"));
            // The title: centred, in a font of its own.
            QTest::keyClick(box, Qt::Key_Home, Qt::ControlModifier);
            // Ctrl+Home and then Shift+End select the title's single line, so that Center and Font
            // act on it and not on the picture paragraph, where the caret was.
            QTest::keyClick(box, Qt::Key_End, Qt::ShiftModifier);
            clickKey(&w, e, "Center");
            mirltest::whenShown(QStringLiteral("Dial1"), [](QWidget *d) {
                auto *fonts = qobject_cast<QFontDialog *>(d);
                QFont f(QStringLiteral("DejaVu Serif"));
                f.setPointSize(16);
                f.setBold(true);
                fonts->setCurrentFont(f);
                fonts->accept();
            });
            clickKey(&w, e, "Font");
            const QTextDocument *doc = box->document();
            // Three paragraphs: the title, the formatted line, and the picture with its closing
            // word.
            QCOMPARE(doc->blockCount(), 3);
            QCOMPARE(doc->begin().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
            // A margin unit of the document is 15 twips. One IncreaseIndent gives the second
            // paragraph 500 twips. The third began with the same 500 and was decreased twice, 500
            // - 500 - 500 = -500, which shows that an indent may go below zero.
            QCOMPARE(qRound(doc->begin().next().blockFormat().leftMargin() * 15), 500);
            QCOMPARE(qRound(doc->lastBlock().blockFormat().leftMargin() * 15), -500);
            written = pairing::writeRtf(*doc);
            // Cleared just before Validate, so that the "1" found afterwards can come from storing
            // the recipe and not from an earlier step.
            db::DataDirty = QStringLiteral("0");
            click(&w, w.btnValider);
        }
        QCOMPARE(storedRecipe(dish), written);
        // The font dialog gave the title its colour too: black, then the red of the text.
        QVERIFY(written.contains("\\b\\i\\ul\\strike\\cf2"));
        QVERIFY(written.contains("\\red0\\green0\\blue0;\\red200\\green0\\blue0;"));
        QVERIFY(written.contains("\\pard\\qr\\li-500"));
        QVERIFY(written.contains("DejaVu Serif"));
        // RTF gives font sizes in half points, so the 16 points chosen in the dialog are written
        // as 32.
        QVERIFY(written.contains("\\fs32"));
        QVERIFY(written.contains("\\pngblip\\picw4\\pich3"));
        // The stamp given by chooseDish must have been replaced along with the recipe.
        QVERIFY(cell(QStringLiteral("SELECT MetMaj FROM Met WHERE Met_Id = ?"), {dish}).toString() !=
                QStringLiteral("2020010112:00:00"));
        QCOMPARE(db::DataDirty, QStringLiteral("1"));

        // Opened again, as the dishes window opens it.
        pairing::WriteRecipeFile(dish);
        pairing::FAMV07 again;
        showWindow(&again);
        const QTextDocument *doc = again.msEditor21->msEdit->document();
        // Reading the recipe and writing it again has to give the same bytes, so no format is lost
        // on the way. The texts are compared separately below, because equal RTF alone would not
        // show that the characters themselves came out right.
        QCOMPARE(pairing::writeRtf(*doc), written);
        QCOMPARE(doc->begin().text(), QStringLiteral("Sole"));
        QCOMPARE(doc->begin().next().text(), QStringLiteral("Crème brûlée, œufs — борщ 寿司 {1\\2}"));
    }

    void abandonKeepsTheStoredRecipe()
    {
        const QString stored = QStringLiteral("{\\rtf1 Beurre}");
        const qint32 dish = chooseDish(stored);
        {
            pairing::FAMV07 w;
            showWindow(&w);
            QCOMPARE(w.msEditor21->msEdit->toPlainText(), QStringLiteral("Beurre"));
            click(&w, w.msEditor21->msEdit);
            // The click leaves the caret behind the one short line, so the typed text is appended:
            // "Beurre" becomes "Beurre salé", which the check of the work file relies on.
            type(&w, QStringLiteral(" salé"));
            // Escape closes the window without storing. The edit still reaches the work file, so
            // the test looks at both places: the table must hold the old bytes, the file the new
            // text.
            press(&w, Qt::Key_Escape);
        }
        QCOMPARE(storedRecipe(dish), stored.toUtf8());
        // The work file holds what was abandoned, readable by the user alone.
        QTextDocument file;
        pairing::readRecipe(db::readWorkFile(db::recetteRtfPath()), file);
        QCOMPARE(file.toPlainText(), QStringLiteral("Beurre salé"));
        // The mask holds the read and write bits of the group and of others. One such bit set on
        // the file makes the result differ from 0; the owner's own bits are masked out.
        const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                                QFileDevice::ReadOther | QFileDevice::WriteOther;
        QCOMPARE(int(QFile::permissions(db::recetteRtfPath()) & others), 0);
    }

    // Validated in the editor, or deleted from the purge's viewer, while another copy of the
    // program holds the data file: the message says so, the stored recipe stays and the
    // window stays open with the recipe as it was typed; Validate again, once the other copy
    // is done, stores it.
    void aRecipeStoredWhileTheOtherCopyHoldsTheFileCanBeStoredAgain_data()
    {
        QTest::addColumn<bool>("purge");
        QTest::newRow("edited") << false;
        QTest::newRow("deleted") << true;
    }
    void aRecipeStoredWhileTheOtherCopyHoldsTheFileCanBeStoredAgain()
    {
        QFETCH(bool, purge);
        const QString stored = QStringLiteral("{\\rtf1 Beurre}");
        const qint32 dish = chooseDish(stored);
        // Two window classes share this test. Just the one that the row asks for is built, in
        // place, and it is then driven through the common QDialog pointer; the optionals also tell
        // later which of the two it is.
        std::optional<pairing::FAMV07> editor;
        std::optional<pairing::FAMV05> viewer;
        QDialog *w = nullptr;
        QPushButton *validate = nullptr;
        if (purge) {
            // Set before the viewer is built, because this code makes it the purge's viewer, with
            // a Validate button that deletes the recipe.
            core::FormCode = QStringLiteral("32");
            w = &viewer.emplace();
            validate = viewer->btnValider;
        } else {
            w = &editor.emplace();
            validate = editor->btnValider;
        }
        showWindow(w);
        if (editor) {
            click(w, editor->msEditor21->msEdit);
            type(w, QStringLiteral(" salé"));
        }
        // The file is held after the window is open and the text typed, so that storing is the
        // step that meets the other copy, and opening is not.
        mirltest::OtherCopyHolds other;
        mirltest::clearShownWindows();
        click(w, validate);
        QCOMPARE(mirltest::shownMessages(), QStringList{mirltest::fileInUseMessage()});
        QCOMPARE(storedRecipe(dish), stored.toUtf8());
        // A window that closed here would take the typed text with it; it has to stay for the
        // second attempt.
        QVERIFY(w->isVisible());
        if (editor) QCOMPARE(editor->msEditor21->msEdit->toPlainText(), QStringLiteral("Beurre salé"));

        other.release();
        mirltest::clearShownWindows();
        click(w, validate);
        // Once the change has landed, the window closes by itself. A window still open would mean
        // that the second attempt had failed too.
        QVERIFY(!w->isVisible());
        QTextDocument kept;
        pairing::readRecipe(storedRecipe(dish), kept);
        // After the purge nothing is stored, and reading an empty recipe gives an empty document;
        // after the edit the text holds what was typed before the refused attempt.
        QCOMPARE(kept.toPlainText(), purge ? QString() : QStringLiteral("Beurre salé"));
        QCOMPARE(pairing::HasRecipe(dish), !purge);
    }

    void theViewerShowsTheRecipeAndThePurgeDeletesIt_data()
    {
        QTest::addColumn<QString>("formCode");
        QTest::addColumn<bool>("validate");
        QTest::newRow("from the pairing editor") << "AMV04" << false;
        // Opened from the purge but closed with Escape: it shows that opening the viewer there
        // deletes nothing until Validate is pressed.
        QTest::newRow("from the purge, closed") << "32" << false;
        QTest::newRow("from the purge, validated") << "32" << true;
    }
    void theViewerShowsTheRecipeAndThePurgeDeletesIt()
    {
        QFETCH(QString, formCode);
        QFETCH(bool, validate);
        const qint32 dish = chooseDish(QStringLiteral("{\\rtf1 Citron}"));
        // The code is set before the viewer is created, as it decides both the title and whether
        // the Validate button shows.
        core::FormCode = formCode;
        const bool purge = formCode == QLatin1String("32");
        db::DataDirty = QStringLiteral("0");
        pairing::FAMV05 w;
        showWindow(&w);
        QCOMPARE(w.rtbRec->toPlainText(), QStringLiteral("Citron"));
        QVERIFY(w.rtbRec->isReadOnly());
        QCOMPARE(w.btnValider->isVisible(), purge);
        // Kept now, while the window is open, for comparison with the caption of the message that
        // validating brings up.
        const QString title = w.lblTitre->text();
        QCOMPARE(title.startsWith(core::ResString(QStringLiteral("FAMV051628tit"))), purge);
        if (validate)
            click(&w, w.btnValider);
        else
            press(&w, Qt::Key_Escape);
        QVERIFY(!w.isVisible());
        QCOMPARE(pairing::HasRecipe(dish), !validate);
        QCOMPARE(db::DataDirty, validate ? QStringLiteral("1") : QStringLiteral("0"));
        if (validate) {
            // The last window shown is the message about the deletion, which carries the viewer's
            // own title.
            QCOMPARE(mirltest::shownWindows().constLast().caption, title);
            // Deleting leaves the column null, not an empty text, the same state as a dish that
            // was given no recipe.
            QVERIFY(cell(QStringLiteral("SELECT MetRec FROM Met WHERE Met_Id = ?"), {dish}).isNull());
        }
    }

    // The reference lists editor and the purge open the recipe of the dish clicked under that
    // dish's type and name, whichever dish the records were left on (the dishes window leaves
    // them on the dish it added); the purge's viewer deletes the recipe of the dish it names.
    void theReferenceListsOpenTheDishClicked_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("reference lists editor") << "Fmirl3";
        QTest::newRow("purge") << "Fmirl32";
    }
    void theReferenceListsOpenTheDishClicked()
    {
        QFETCH(QString, window);
        const bool purge = window == QLatin1String("Fmirl32");
        const qint32 sole = chooseDish(QStringLiteral("{\\rtf1 Citron}"));
        const QVariant dessert = cell(QStringLiteral("SELECT TMt_Id FROM TypMet WHERE TMtLib = 'Dessert'"));
        QVERIFY(!dessert.isNull());
        // A second dish that differs in both name and type and has no recipe. If a window used the
        // records as they were left, it would show "Dessert/Tatin" instead of "Poisson/Sole
        // meunière".
        const qint32 tatin =
            addRow(QStringLiteral("Met"), {{QStringLiteral("MetLib"), QStringLiteral("Tatin")},
                                           {QStringLiteral("TMt_Id"), dessert}});
        reopenTables();
        // Leaves the shared records on the wrong dish on purpose. The check that follows makes
        // sure that they really are there; without it the test could pass with nothing to prove.
        pairing::ReadDishRecords(tatin);
        QCOMPARE(db::TypMet.TMtLib.trimmed(), QStringLiteral("Dessert"));
        wines::RefEditMode = QStringLiteral("M");
        QString shownType, shownDish;
        mirltest::whenShown(purge ? QStringLiteral("FAMV05") : QStringLiteral("FAMV07"),
                            [&shownType, &shownDish, purge](QWidget *d) {
                                // The labels are looked up by object name because the window may
                                // be of either class, the viewer or the editor, and both use the
                                // same names.
                                shownType =
                                    d->findChild<QLabel *>(QStringLiteral("lblTMt"))->text().trimmed();
                                shownDish =
                                    d->findChild<QLabel *>(QStringLiteral("lblMet"))->text().trimmed();
                                // In the purge the dialog is validated, so that the recipe is
                                // really deleted; in the editor it is left without storing. Either
                                // way the window is closed here, which lets the click on the dish
                                // return.
                                if (purge)
                                    click(d, d->findChild<QPushButton *>(QStringLiteral("btnValider")));
                                else
                                    static_cast<QDialog *>(d)->reject();
                            });
        std::unique_ptr<wines::ReferenceListsWindow> w;
        if (purge)
            w = std::make_unique<wines::Fmirl32>();
        else
            w = std::make_unique<wines::Fmirl3>();
        showWindow(w.get());
        // The kind is chosen first, as that fills the second list with the dishes. The click on
        // the dish then opens the recipe window, and the two texts are filled by the time it
        // returns.
        mirltest::clickEntry(w->lstTypEnr, wines::refKindName(db::RefKind::Recipe));
        mirltest::clickEntry(w->lstLib, QStringLiteral("Sole meunière"));
        QCOMPARE(shownType + u'/' + shownDish, QStringLiteral("Poisson/Sole meunière"));
        // Sole's recipe is gone after the purge and untouched after the editor. Had the purge
        // deleted by the records left on Tatin, Sole would still have its recipe.
        QCOMPARE(pairing::HasRecipe(sole), !purge);
    }

    void findAndReplace_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("find");
        QTest::addColumn<QString>("replace");
        QTest::addColumn<QString>("answer"); // the question's answer, empty when none is asked
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("steps"); // changes made, each one step back
        // The three small letters a are replaced one by one, B-a-n-a-n-a to B-b-n-b-n-b, and the
        // capital B in front keeps its case.
        QTest::newRow("letter case") << "Banana"
                                     << "a"
                                     << "b"
                                     << ""
                                     << "Bbnbnb" << 3;
        // The search goes on behind the text just put in: b+an+an+a becomes b+anan+anan+a in two
        // changes. If it went on inside the replacement, it would find "an" again without end.
        QTest::newRow("replacement holding the found text") << "banana"
                                                            << "an"
                                                            << "anan"
                                                            << ""
                                                            << "banananana" << 2;
        // The capitals of the searched text match small letters, and a match at position 0 counts
        // like one further on.
        QTest::newRow("at the very start") << "abc abc"
                                           << "ABC"
                                           << "x"
                                           << ""
                                           << "x x" << 2;
        // Three blanks and then six hold the searched text once and twice, so "_" and "__" replace
        // them in three changes. A search for blanks alone asks for confirmation first.
        QTest::newRow("spaces, answered Yes") << "a   b      c"
                                              << "   "
                                              << "_"
                                              << "btnYes"
                                              << "a_b__c" << 3;
        QTest::newRow("spaces, answered No") << "a   b"
                                             << "   "
                                             << "_"
                                             << "btnNo"
                                             << "a   b" << 0;
        // An empty replacement deletes what is found, so it asks as well. The text ends up empty,
        // which is also the case where the caret cannot go back to position 1.
        QTest::newRow("empty replacement, Yes") << "aaa"
                                                << "a"
                                                << ""
                                                << "btnYes"
                                                << "" << 3;
        QTest::newRow("empty replacement, No") << "aaa"
                                               << "a"
                                               << ""
                                               << "btnNo"
                                               << "aaa" << 0;
        QTest::newRow("replacement of spaces, Yes") << "a-b"
                                                    << "-"
                                                    << "  "
                                                    << "btnYes"
                                                    << "a  b" << 1;
        // Nothing found is no reason for a message: the row expects neither a question nor a
        // notice, and no step in the history.
        QTest::newRow("none found") << "pomme"
                                    << "poire"
                                    << "x"
                                    << ""
                                    << "pomme" << 0;
        QTest::newRow("empty find") << "pomme"
                                    << ""
                                    << "x"
                                    << ""
                                    << "pomme" << 0;
    }
    void findAndReplace()
    {
        QFETCH(QString, text);
        QFETCH(QString, find);
        QFETCH(QString, replace);
        QFETCH(QString, answer);
        QFETCH(QString, result);
        QFETCH(int, steps);
        chooseDish();
        pairing::FAMV07 w;
        showWindow(&w);
        pairing::msEditor2 *e = w.msEditor21;
        click(&w, e->msEdit);
        // Typed key by key, so that each character is a step of its own in the history; the last
        // check of this test counts on that. The texts of the rows must keep to Latin-1
        // characters.
        for (const QChar c : text)
            QTest::keyClick(e->msEdit, c.toLatin1());
        // Two characters are selected before the window opens. The rows expect changes outside the
        // selection too, so the replacement covers the whole text whatever is selected.
        QTextCursor selection = e->msEdit->textCursor();
        selection.setPosition(1);
        selection.setPosition(3, QTextCursor::KeepAnchor);
        e->msEdit->setTextCursor(selection);
        mirltest::clearShownWindows();
        mirltest::whenShown(QStringLiteral("frmReplace"), [find, replace](QWidget *d) {
            auto *r = qobject_cast<pairing::frmReplace *>(d);
            r->txtFind->setText(find);
            r->txtReplace->setText(replace);
            QTest::mouseClick(r->btnReplace, Qt::LeftButton);
        });
        // An answer is prepared just for the rows that expect a question. For the others the count
        // of messages below must be 0.
        if (!answer.isEmpty()) mirltest::answerMessage(answer);
        clickKey(&w, e, "Replace");
        QCOMPARE(e->msEdit->toPlainText(), result);
        QCOMPARE(mirltest::shownMessages().size(), answer.isEmpty() ? 0 : 1);
        // Afterwards the caret is back where the selection began, at 1, or at the end of a shorter
        // text: with "aaa" emptied, the smaller of 1 and 0 gives 0.
        QCOMPARE(e->msEdit->textCursor().selectionStart(), qMin(1, int(result.size())));
        // Undoing as many times as there were changes has to restore the text exactly. One more
        // step then removes the last character typed, "Banana" to "Banan". In rows with 0 steps
        // this shows that a replacement without effect leaves nothing in the history.
        for (int i = 0; i < steps; ++i)
            e->Undo();
        QCOMPARE(e->msEdit->toPlainText(), text);
        e->Undo();
        QCOMPARE(e->msEdit->toPlainText(), text.left(text.size() - 1));
    }

    void undoStepsBackOneChangeAtATime()
    {
        chooseDish(QStringLiteral("{\\rtf1 R}"));
        pairing::FAMV07 w;
        showWindow(&w);
        pairing::msEditor2 *e = w.msEditor21;
        QTextEdit *box = e->msEdit;
        // Right after opening there is nothing to redo, though the loading of the recipe is
        // already a step that can be undone.
        QVERIFY(!e->button(QStringLiteral("Redo"))->isEnabled());
        click(&w, box);
        QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
        type(&w, QStringLiteral("ab"));
        clickKey(&w, e, "Undo");
        QCOMPARE(box->toPlainText(), QStringLiteral("Ra"));
        clickKey(&w, e, "Redo");
        QCOMPARE(box->toPlainText(), QStringLiteral("Rab"));
        // Redo stops at the last change.
        clickKey(&w, e, "Redo");
        QCOMPARE(box->toPlainText(), QStringLiteral("Rab"));
        // The recipe as loaded is one step, back to the empty text.
        clickKey(&w, e, "Undo");
        // Three steps back: "Rab" to "Ra", to "R", to the empty text before the recipe was loaded.
        clickKey(&w, e, "Undo");
        clickKey(&w, e, "Undo");
        QCOMPARE(box->toPlainText(), QString());
        clickKey(&w, e, "Redo");
        QCOMPARE(box->toPlainText(), QStringLiteral("R"));
        // A new change drops what could be redone.
        type(&w, QStringLiteral("x"));
        // After the redo to "R", the steps for "a" and "b" were still ahead. Typing "x" discards
        // them, so Redo leaves "Rx" and does not bring back "Ra".
        clickKey(&w, e, "Redo");
        QCOMPARE(box->toPlainText(), QStringLiteral("Rx"));
    }

    void theFormatGroupsShowInTheInterfaceLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("French") << "French" << QStringList{"Gras", "Italic", "Souligne", "Fond"};
        QTest::newRow("Dutch") << "Dutch" << QStringList{"Bold", "Cursiva", "Souligne", "Back"};
        QTest::newRow("Portuguese") << "Portuguese" << QStringList{"Negrita", "Italic", "Souligne", "Fondo"};
        // A language that the editor does not know gets the English buttons.
        QTest::newRow("another") << "Klingon" << QStringList{"Bold", "Italic", "Underline", "Back"};
    }
    void theFormatGroupsShowInTheInterfaceLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, shown);
        // The language is set before the editor is created, since that is when the row's buttons
        // have to be chosen.
        core::LangName = language;
        chooseDish();
        pairing::msEditor2 e;
        QStringList visible;
        // One candidate of each spelling for the four formats. The order of this list is the order
        // in which the visible ones are collected, so the lists of the rows have to follow it. An
        // action's visibility is a flag of its own, which is why the editor need not be shown.
        for (const char *key : {"Bold", "Gras", "Negrita", "Italic", "Cursiva", "Underline", "Souligne",
                                "Back", "Fond", "Fondo"}) {
            if (e.button(QLatin1String(key))->isVisible()) visible << QLatin1String(key);
        }
        QCOMPARE(visible, shown);
        QVERIFY(!e.button(QStringLiteral("InsertObject"))->isVisible());
    }

    // The keyboard panels show their key's name, greyed while its state is off: Insert
    // switches the text box between inserting and overwriting, the lock keys their lamps.
    void theKeyboardPanelsShowItsState()
    {
        chooseDish(QStringLiteral("{\\rtf1 abc}"));
        pairing::FAMV07 w;
        showWindow(&w);
        pairing::msEditor2 *e = w.msEditor21;
        // Panels 7, 8 and 9 are the ones for Insert, Caps Lock and Num Lock; the numbers are used
        // as indexes throughout this test.
        QLabel **panels = e->Panels;
        QCOMPARE((QStringList{panels[7]->text(), panels[8]->text(), panels[9]->text()}),
                 (QStringList{"INS", "CAPS", "NUM"}));
        QVERIFY(panels[7]->isEnabled());
        click(&w, e->msEdit);
        // With the caret in front of "a", overwriting replaces that letter: "abc" becomes "xbc".
        // After the second Insert the "y" goes in behind the "x" and pushes the rest along,
        // "xybc".
        QTest::keyClick(e->msEdit, Qt::Key_Home, Qt::ControlModifier);
        press(&w, Qt::Key_Insert);
        QVERIFY(!panels[7]->isEnabled());
        type(&w, QStringLiteral("x"));
        QCOMPARE(e->msEdit->toPlainText(), QStringLiteral("xbc"));
        press(&w, Qt::Key_Insert);
        QVERIFY(panels[7]->isEnabled());
        type(&w, QStringLiteral("y"));
        QCOMPARE(e->msEdit->toPlainText(), QStringLiteral("xybc"));
        // The state of the lock keys at the start is not known, so the test compares with what it
        // finds. Each key is pressed twice, which also leaves the state as it was for the tests
        // that follow.
        for (const auto &[key, panel] : {std::pair{Qt::Key_CapsLock, 8}, std::pair{Qt::Key_NumLock, 9}}) {
            const bool before = panels[panel]->isEnabled();
            press(&w, key);
            QCOMPARE(panels[panel]->isEnabled(), !before);
            press(&w, key);
            QCOMPARE(panels[panel]->isEnabled(), before);
        }
    }

    // The font dialog lists the fonts that scale to any size; its effects offer the colour,
    // which the selection takes with the font, and which it shows again the next time.
    void theFontDialogOffersScalableFontsAndTheColour()
    {
        chooseDish(QStringLiteral("{\\rtf1 Sauce}"));
        pairing::FAMV07 w;
        showWindow(&w);
        pairing::msEditor2 *e = w.msEditor21;
        QTextEdit *box = e->msEdit;
        selectAllOf(&w, box);
        // The names are collected here and compared after the dialog has closed, so a failure
        // reports the first font that does not scale and the dialog is not left open by an early
        // return.
        QStringList unscalable;
        mirltest::whenShown(QStringLiteral("Dial1"), [&unscalable](QWidget *d) {
            auto *fonts = qobject_cast<QFontDialog *>(d);
            QVERIFY(fonts->testOption(QFontDialog::ScalableFonts));
            // The first list view inside the font dialog is the list of families; the test relies
            // on that order.
            const QAbstractItemModel *families = d->findChildren<QListView *>().value(0)->model();
            QVERIFY(families->rowCount() > 0);
            for (int i = 0; i < families->rowCount(); ++i) {
                const QString family = families->index(i, 0).data().toString();
                if (!QFontDatabase::isSmoothlyScalable(family)) unscalable << family;
            }
            QFont f(QStringLiteral("DejaVu Serif"));
            f.setPointSize(14);
            fonts->setCurrentFont(f);
            auto *colour = d->findChild<QPushButton *>(QStringLiteral("cmdColour"));
            QVERIFY(colour && colour->isVisible());
            // The colour dialog opens from within the font dialog, so its answer is set up here,
            // just before the colour button is pressed. The font dialog is accepted after that,
            // with the new colour already chosen.
            mirltest::whenShown(QStringLiteral("Dial2"), [](QWidget *c) {
                auto *choice = qobject_cast<QColorDialog *>(c);
                choice->setCurrentColor(QColor(0, 128, 0));
                choice->accept();
            });
            QTest::mouseClick(colour, Qt::LeftButton);
            fonts->accept();
        });
        clickKey(&w, e, "Font");
        QCOMPARE(unscalable, QStringList());
        QTextCursor c(box->document());
        // A cursor reports the format of the character before it, so position 3 looks at the third
        // letter of "Sauce".
        c.setPosition(3);
        QCOMPARE(c.charFormat().foreground().color(), QColor(0, 128, 0));
        QCOMPARE(c.charFormat().fontFamilies().toStringList().value(0), QStringLiteral("DejaVu Serif"));
        QCOMPARE(qRound(c.charFormat().fontPointSize()), 14);
        // Shown again for the selection; cancelled, nothing changes.
        QColor shown;
        mirltest::whenShown(QStringLiteral("Dial1"), [&shown](QWidget *d) {
            shown =
                d->findChild<QPushButton *>(QStringLiteral("cmdColour"))->property("colour").value<QColor>();
            static_cast<QDialog *>(d)->reject();
        });
        // The whole document is compared as RTF, so that a cancelled dialog which altered a format
        // without touching the text would be noticed.
        const QByteArray before = pairing::writeRtf(*box->document());
        clickKey(&w, e, "Font");
        QCOMPARE(shown, QColor(0, 128, 0));
        QCOMPARE(pairing::writeRtf(*box->document()), before);
    }

    // The font dialog shows the font that stands in for one not installed, with its styles;
    // what the user leaves as the dialog shows it keeps the selection's family, bold and
    // italic, and a style chosen there is applied.
    void theFontDialogKeepsWhatTheUserLeft_data()
    {
        QTest::addColumn<QString>("recipe");
        QTest::addColumn<QString>("style"); // chosen in the dialog; empty: left as shown
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::newRow("bold, left") << "{\\rtf1 {\\b Sauce}}"
                                    << "" << true << false;
        QTest::newRow("italic, left") << "{\\rtf1 {\\i Sauce}}"
                                      << "" << false << true;
        QTest::newRow("bold italic, left") << "{\\rtf1 {\\b\\i Sauce}}"
                                           << "" << true << true;
        QTest::newRow("bold, made plain") << "{\\rtf1 {\\b Sauce}}"
                                          << "Book" << false << false;
        QTest::newRow("plain, made bold") << "{\\rtf1 Sauce}"
                                          << "Bold" << true << false;
    }
    void theFontDialogKeepsWhatTheUserLeft()
    {
        QFETCH(QString, recipe);
        QFETCH(QString, style);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        chooseDish(recipe);
        pairing::FAMV07 w;
        showWindow(&w);
        QTextEdit *box = w.msEditor21->msEdit;
        selectAllOf(&w, box);
        QString family;
        mirltest::whenShown(QStringLiteral("Dial1"), [&](QWidget *d) {
            const QList<QListView *> lists = d->findChildren<QListView *>();
            QVERIFY(lists.size() >= 2);
            // The family marked in the dialog is kept for the last check, which compares it with
            // the font really used for drawing.
            family = lists.at(0)->currentIndex().data().toString();
            if (!style.isEmpty()) {
                QListView *styles = lists.at(1);
                const QModelIndexList found = styles->model()->match(
                    styles->model()->index(0, 0), Qt::DisplayRole, style, 1, Qt::MatchExactly);
                QVERIFY2(!found.isEmpty(), qPrintable(style));
                // The entry is scrolled into view before its place is taken, because a click at
                // the place of an entry outside the visible part would miss it.
                styles->scrollTo(found.first());
                QTest::mouseClick(styles->viewport(), Qt::LeftButton, {},
                                  styles->visualRect(found.first()).center());
            }
            auto *buttons = d->findChild<QDialogButtonBox *>();
            QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
        clickKey(&w, w.msEditor21, "Font");
        // Positions 1 to 5 give the format of each of the five letters of "Sauce", so a format
        // applied to a part of the selection would be found.
        for (int at = 1; at <= 5; ++at) {
            QTextCursor c(box->document());
            c.setPosition(at);
            QCOMPARE(c.charFormat().fontWeight() >= QFont::DemiBold, bold);
            QCOMPARE(c.charFormat().fontItalic(), italic);
            QCOMPARE(c.charFormat().fontFamilies().toStringList().value(0), QStringLiteral("Tahoma"));
        }
        // The dialog showed the family that the text is drawn in.
        QCOMPARE(family, QFontInfo(QFont(QStringLiteral("Tahoma"))).family());
    }

    // The background colour changes the whole box and is stored for every editor opened
    // afterwards; cancelled, nothing changes.
    void theBackgroundColourIsKeptForEveryEditor()
    {
        chooseDish(QStringLiteral("{\\rtf1 Sauce}"));
        core::EditBgColor = QStringLiteral("12648447");
        pairing::FAMV07 w;
        showWindow(&w);
        pairing::msEditor2 *e = w.msEditor21;
        QCOMPARE(e->BackColor(), 12648447);
        // Cancelled first: neither the editor nor the setting may change before a colour is
        // accepted.
        mirltest::whenShown(QStringLiteral("Dial1"), [](QWidget *d) { static_cast<QDialog *>(d)->reject(); });
        clickKey(&w, e, "Fond");
        QCOMPARE(e->BackColor(), 12648447);
        QCOMPARE(core::EditBgColor, QStringLiteral("12648447"));
        mirltest::whenShown(QStringLiteral("Dial1"), [](QWidget *d) {
            auto *colours = qobject_cast<QColorDialog *>(d);
            colours->setCurrentColor(QColor(10, 20, 30));
            colours->accept();
        });
        clickKey(&w, e, "Fond");
        // The colour is stored as one number with red in the lowest byte: 10 + 20 * 256 + 30 *
        // 65536 = 1971210. The three parts differ, so red and blue exchanged would give another
        // number.
        const qint32 chosen = 10 | 20 << 8 | 30 << 16;
        QCOMPARE(e->BackColor(), chosen);
        QCOMPARE(e->msEdit->palette().color(QPalette::Base), QColor(10, 20, 30));
        QCOMPARE(core::EditBgColor, QString::number(chosen));
        // The colour is looked for in the table itself as well as through SettingGet and in a new
        // editor, so a value kept merely in memory would not pass.
        QCOMPARE(
            cell(QStringLiteral("SELECT SetLib FROM Setting WHERE SetCle = 'EditBGC'")).toString().trimmed(),
            QString::number(chosen));
        QCOMPARE(core::SettingGet(QStringLiteral("EditBGC"), QString()), QString::number(chosen));
        pairing::msEditor2 next;
        QCOMPARE(next.BackColor(), chosen);
    }

    // The clipboard carries plain characters: pasted, they take the format at the caret; a
    // cut removes the selection; pasting with no text on the clipboard removes it too.
    void theClipboardCarriesPlainText()
    {
        chooseDish();
        pairing::FAMV07 w;
        showWindow(&w);
        pairing::msEditor2 *e = w.msEditor21;
        QTextEdit *box = e->msEdit;
        click(&w, box);
        clickKey(&w, e, "Gras");
        type(&w, QStringLiteral("Rouge"));
        clickKey(&w, e, "Gras");
        type(&w, QStringLiteral(" vif"));
        QTest::keyClick(box, Qt::Key_Home);
        // Five steps with Shift held select the bold word "Rouge" and leave the plain " vif" out.
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(box, Qt::Key_Right, Qt::ShiftModifier);
        clickKey(&w, e, "Copy");
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Rouge"));
        // With formatted text on the clipboard as well, a paste could bring the bold along.
        QVERIFY(!QApplication::clipboard()->mimeData()->hasHtml());
        QTest::keyClick(box, Qt::Key_End);
        clickKey(&w, e, "Paste");
        QCOMPARE(box->toPlainText(), QStringLiteral("Rouge vifRouge"));
        QTextCursor pasted(box->document());
        // "Rouge vif" has 9 characters, so position 12 looks at the third pasted letter. It was
        // copied from bold text but has to be plain like " vif", in front of the caret.
        pasted.setPosition(12);
        QVERIFY(pasted.charFormat().fontWeight() < QFont::DemiBold);
        QTest::keyClick(box, Qt::Key_Left, Qt::ShiftModifier);
        clickKey(&w, e, "Cut");
        QCOMPARE(box->toPlainText(), QStringLiteral("Rouge vifRoug"));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("e"));
        // With an empty clipboard the paste still replaces the selection, here with nothing: the
        // selected "g" disappears.
        QApplication::clipboard()->clear();
        QTest::keyClick(box, Qt::Key_Left, Qt::ShiftModifier);
        clickKey(&w, e, "Paste");
        QCOMPARE(box->toPlainText(), QStringLiteral("Rouge vifRou"));
    }

    // New empties the text as a change of its own and enables every button.
    void aNewTextEnablesEveryButton()
    {
        chooseDish(QStringLiteral("{\\rtf1 Sauce}"));
        pairing::FAMV07 w;
        showWindow(&w);
        pairing::msEditor2 *e = w.msEditor21;
        clickKey(&w, e, "New");
        QCOMPARE(e->msEdit->toPlainText(), QString());
        // Redo and Undo are among them, whatever the history holds: New enables the whole set at
        // once.
        for (const char *key : {"Cut", "Copy", "Print", "Undo", "Redo", "Paste", "Save"})
            QVERIFY2(e->button(QLatin1String(key))->isEnabled(), key);
        // A single step brings the whole text back, so emptying it was one change and did not
        // clear the history.
        clickKey(&w, e, "Undo");
        QCOMPARE(e->msEdit->toPlainText(), QStringLiteral("Sauce"));
    }

    // Save writes the text as RTF into the file chosen, and asks nothing more until the
    // text changes; cancelled, it writes nothing.
    void saveWritesOnceUntilTheNextChange()
    {
        chooseDish(QStringLiteral("{\\rtf1 Sauce}"));
        const QString path = mirltest::programFolder() + QStringLiteral("copie.rtf");
        pairing::FAMV07 w;
        showWindow(&w);
        pairing::msEditor2 *e = w.msEditor21;
        click(&w, e->msEdit);
        type(&w, QStringLiteral("a"));
        // An empty file name stands for a cancelled file dialog. The text then still counts as
        // unsaved, so the next Save asks for a file again.
        mirltest::chooseFile(QString());
        clickKey(&w, e, "Save");
        QVERIFY(!QFile::exists(path));
        QVERIFY(!e->mSaved);
        // A file that cannot be written: the editor says why and stays unsaved.
        mirltest::clearShownWindows();
        // The folder "absent" does not exist, so the file cannot be created there.
        mirltest::chooseFile(mirltest::programFolder() + QStringLiteral("absent/copie.rtf"));
        clickKey(&w, e, "Save");
        QCOMPARE(mirltest::shownMessages().size(), 1);
        QCOMPARE(mirltest::shownWindows().constLast().heading,
                 core::ResString(QStringLiteral("MSEdit0562mes")));
        QVERIFY(!e->mSaved);
        mirltest::chooseFile(path);
        clickKey(&w, e, "Save");
        QTextDocument saved;
        pairing::readRecipe(db::readWorkFile(path), saved);
        QCOMPARE(saved.toPlainText(), e->msEdit->toPlainText());
        // The file just saved is removed so that a second writing could be seen. The next Save has
        // nothing new to store: no dialog appears and the file stays away.
        QVERIFY(QFile::remove(path));
        mirltest::clearShownWindows();
        clickKey(&w, e, "Save");
        QVERIFY(mirltest::shownWindows().isEmpty());
        QVERIFY(!QFile::exists(path));
        // One typed character makes the text unsaved again, and Save asks for a file and writes it
        // as before.
        type(&w, QStringLiteral("b"));
        mirltest::chooseFile(path);
        clickKey(&w, e, "Save");
        QVERIFY(QFile::exists(path));
    }

    // Open replaces the text with the file's and leaves Print alone enabled of the buttons
    // it sets; the history still leads back to the text before. Cancelled, nothing changes.
    void openReplacesTheText()
    {
        chooseDish(QStringLiteral("{\\rtf1 Sauce}"));
        const QString path = fileOf(QStringLiteral("menu.rtf"), "{\\rtf1 Menu {\\b du jour}}");
        pairing::FAMV07 w;
        showWindow(&w);
        pairing::msEditor2 *e = w.msEditor21;
        mirltest::chooseFile(QString());
        clickKey(&w, e, "Open");
        QCOMPARE(e->msEdit->toPlainText(), QStringLiteral("Sauce"));
        QVERIFY(e->button(QStringLiteral("Undo"))->isEnabled());
        mirltest::chooseFile(path);
        clickKey(&w, e, "Open");
        QCOMPARE(e->msEdit->toPlainText(), QStringLiteral("Menu du jour"));
        QVERIFY(e->button(QStringLiteral("Print"))->isEnabled());
        // Undo is disabled here although the earlier text is still in the history. The next change
        // enables it again, which is why the test types a character before going back.
        for (const char *key : {"Cut", "Copy", "Undo", "Redo", "Paste", "Save"})
            QVERIFY2(!e->button(QLatin1String(key))->isEnabled(), key);
        click(&w, e->msEdit);
        QTest::keyClick(e->msEdit, Qt::Key_End, Qt::ControlModifier);
        type(&w, QStringLiteral("!"));
        for (const char *key : {"Save", "Print", "Undo"})
            QVERIFY2(e->button(QLatin1String(key))->isEnabled(), key);
        // The first step takes back the "!", the second the opening of the file, which counts as
        // one change.
        clickKey(&w, e, "Undo");
        clickKey(&w, e, "Undo");
        QCOMPARE(e->msEdit->toPlainText(), QStringLiteral("Sauce"));
    }

    // A file that a word processor began with a UTF-8 byte-order mark is still RTF: opened or
    // inserted, it shows its formatted text, and Validate stores the recipe as RTF.
    void aByteOrderMarkBeforeRtfIsSkipped_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("open") << QStringLiteral("Open");
        QTest::newRow("insert text file") << QStringLiteral("InsertText");
    }
    void aByteOrderMarkBeforeRtfIsSkipped()
    {
        QFETCH(QString, button);
        // The recipe starts as RTF without text, so that both ways of bringing the file in,
        // replacing everything or inserting at the caret, end with the same content.
        const qint32 dish = chooseDish(QStringLiteral("{\\rtf1 }"));
        // The three bytes in front are the UTF-8 byte-order mark. The brace after them is no
        // hexadecimal digit, so it ends the last escape and stays a character of its own.
        const QString path = fileOf(QStringLiteral("menu.rtf"), "\xEF\xBB\xBF{\\rtf1 Menu {\\b du jour}}");
        pairing::FAMV07 w;
        showWindow(&w);
        pairing::msEditor2 *e = w.msEditor21;
        click(&w, e->msEdit);
        mirltest::chooseFile(path);
        clickKey(&w, e, button.toLatin1().constData());
        QCOMPARE(e->msEdit->toPlainText(), QStringLiteral("Menu du jour"));
        QTextCursor bold(e->msEdit->document());
        // "Menu " has 5 characters, so position 6 looks at the "d" of "du", the first bold letter.
        bold.setPosition(6);
        QVERIFY(bold.charFormat().fontWeight() >= QFont::DemiBold);
        click(&w, w.btnValider);
        const QByteArray stored = storedRecipe(dish);
        // The mark must not reach the table: what is stored has to be recognised as RTF, and it
        // has to read back to the same text.
        QVERIFY(pairing::isRtf(stored));
        QTextDocument back;
        pairing::readRecipe(stored, back);
        QCOMPARE(back.toPlainText(), QStringLiteral("Menu du jour"));
    }

    // Insert text file puts the file's formatted text in place of the selection, one step
    // of the history; cancelled, nothing changes.
    void insertFileTakesThePlaceOfTheSelection()
    {
        chooseDish(QStringLiteral("{\\rtf1 abc}"));
        const QString path = fileOf(QStringLiteral("gras.rtf"), "{\\rtf1 {\\b Gras}}");
        pairing::FAMV07 w;
        showWindow(&w);
        pairing::msEditor2 *e = w.msEditor21;
        QTextEdit *box = e->msEdit;
        click(&w, box);
        QTextCursor selection = box->textCursor();
        // The selection is the "b" alone. The cancelled dialog must leave it in place, since the
        // second attempt works on the same selection.
        selection.setPosition(1);
        selection.setPosition(2, QTextCursor::KeepAnchor);
        box->setTextCursor(selection);
        mirltest::chooseFile(QString());
        clickKey(&w, e, "InsertText");
        QCOMPARE(box->toPlainText(), QStringLiteral("abc"));
        mirltest::chooseFile(path);
        clickKey(&w, e, "InsertText");
        QCOMPARE(box->toPlainText(), QStringLiteral("aGrasc"));
        QTextCursor inserted(box->document());
        // In "aGrasc" position 3 looks at the "r", which came from the file and has to keep its
        // bold format.
        inserted.setPosition(3);
        QVERIFY(inserted.charFormat().fontWeight() >= QFont::DemiBold);
        // The removal of "b" and the insertion of "Gras" are undone together, without a stop at
        // "ac".
        clickKey(&w, e, "Undo");
        QCOMPARE(box->toPlainText(), QStringLiteral("abc"));
    }

    // What the editor's properties show: the box bordered or not, on the background of the
    // settings (by its leading number), taking input or not while the toolbar keeps its
    // state, its whole content replaced by an RTF text.
    void thePropertiesShowInTheEditor_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<int>("background");
        QTest::newRow("a number") << "12648447" << 12648447;
        // Blanks in front of the number are passed over, and a text that starts with no number
        // counts as 0 and causes no error.
        QTest::newRow("a blank first") << " 255" << 255;
        QTest::newRow("no leading number") << "jaune" << 0;
    }
    void thePropertiesShowInTheEditor()
    {
        QFETCH(QString, setting);
        QFETCH(int, background);
        core::EditBgColor = setting;
        chooseDish(QStringLiteral("{\\rtf1 abc}"));
        pairing::FAMV07 w;
        showWindow(&w);
        pairing::msEditor2 *e = w.msEditor21;
        QCOMPARE(e->BackColor(), background);
        QCOMPARE(e->BorderStyle(), 1);
        QVERIFY(e->msEdit->frameShape() != QFrame::NoFrame);
        e->setBorderStyle(0);
        QCOMPARE(e->msEdit->frameShape(), QFrame::NoFrame);
        QCOMPARE(e->BorderStyle(), 0);
        QVERIFY(e->boxEnabled());
        // Disabling concerns the text box alone: the keys typed into it are lost, while the button
        // New stays enabled.
        e->setBoxEnabled(false);
        QTest::keyClicks(e->msEdit, QStringLiteral("xyz"));
        QCOMPARE(e->msEdit->toPlainText(), QStringLiteral("abc"));
        QVERIFY(e->button(QStringLiteral("New"))->isEnabled());
        e->setBoxEnabled(true);
        e->setTextRTF(QStringLiteral("{\\rtf1 {\\i Pomme}}"));
        QCOMPARE(e->msEdit->toPlainText(), QStringLiteral("Pomme"));
        for (const char *key : {"Save", "Print", "Undo"})
            QVERIFY2(e->button(QLatin1String(key))->isEnabled(), key);
        // Each run of text names all its formats, those switched off included: here italic is on,
        // and bold, underline, strike-through and colour are set back to their defaults.
        QVERIFY(e->TextRTF().contains(QStringLiteral("\\b0\\i\\ulnone\\strike0\\cf0 Pomme}")));
    }

    // At the window's default size every button of the toolbar shows, none pushed into
    // its overflow menu, each with a picture.
    void everyButtonShowsAtTheDefaultSize_data()
    {
        QTest::addColumn<QString>("language");
        for (const char *language :
             {"English", "German", "French", "Spanish", "Italian", "Catalan", "Dutch", "Portuguese"})
            QTest::newRow(language) << language;
    }
    void everyButtonShowsAtTheDefaultSize()
    {
        QFETCH(QString, language);
        // Both are set before the window is built: the texts of the program and the language name
        // by which the editor chooses its letter buttons.
        mirltest::useLanguage(language);
        core::LangName = language;
        chooseDish();
        pairing::FAMV07 w;
        showWindow(&w);
        QToolBar *bar = w.msEditor21->tlbar;
        // Qt gives this name to the button that opens a toolbar's overflow menu. It may not exist
        // at all, which is as good as hidden.
        const auto *overflow = bar->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"));
        QVERIFY(!overflow || !overflow->isVisible());
        int shown = 0;
        for (QAction *a : bar->actions()) {
            if (a->isSeparator() || !a->isVisible()) continue;
            QWidget *button = bar->widgetForAction(a);
            QVERIFY2(button && button->isVisible(), qPrintable(a->objectName()));
            // The button must lie within the toolbar with its whole area; one cut off at the edge
            // would still count as visible.
            QVERIFY2(bar->rect().contains(button->geometry()), qPrintable(a->objectName()));
            QVERIFY2(!a->icon().pixmap(16).isNull(), qPrintable(a->objectName()));
            ++shown;
        }
        // The loop checks the buttons that are there. The count catches one that has vanished
        // entirely, and it is the same in each language, since each shows one button per format.
        QCOMPARE(shown, 24);
    }

    // The buttons take the desktop's pictures by their common names where its theme has
    // them, and the program's own where it lacks one; the letters of a language are always
    // the program's own.
    void theToolbarTakesTheDesktopsPictures_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("own"); // the program's picture, empty when the theme's
        QTest::newRow("in the theme") << "New"
                                      << "";
        QTest::newRow("a format in the theme") << "Bold"
                                               << "";
        QTest::newRow("missing from the theme") << "Cut"
                                                << "edit-cut";
        QTest::newRow("a language's letter") << "Gras"
                                             << "format-text-bold-g";
    }
    void theToolbarTakesTheDesktopsPictures()
    {
        QFETCH(QString, key);
        QFETCH(QString, own);
        // A theme holding a red New and a red Bold alone.
        const QString themes = mirltest::programFolder() + QStringLiteral("themes");
        const QString dir = themes + QStringLiteral("/mirltest/16x16/actions");
        QVERIFY(QDir().mkpath(dir));
        // The smallest index that makes the folder a theme: one directory of pictures with the
        // fixed size of 16 pixels, the size asked for below.
        QVERIFY(!fileOf(QStringLiteral("themes/mirltest/index.theme"),
                        "[Icon Theme]\nName=mirltest\nDirectories=16x16/actions\n\n"
                        "[16x16/actions]\nSize=16\nType=Fixed\n")
                     .isEmpty());
        QImage red(16, 16, QImage::Format_ARGB32);
        red.fill(Qt::red);
        for (const char *name : {"document-new", "format-text-bold"})
            QVERIFY(red.save(dir + QStringLiteral("/%1.png").arg(QLatin1String(name))));
        const QStringList paths = QIcon::themeSearchPaths();
        const QString theme = QIcon::themeName();
        // The icon theme belongs to the whole application. The guard puts it back when the
        // function is left, also when a failed check returns early, so later tests see their usual
        // pictures.
        const auto restore = qScopeGuard([&] {
            QIcon::setThemeSearchPaths(paths);
            QIcon::setThemeName(theme);
        });
        QIcon::setThemeSearchPaths({themes});
        QIcon::setThemeName(QStringLiteral("mirltest"));

        chooseDish();
        pairing::FAMV07 w;
        showWindow(&w);
        // The picture is read from the action, so a row may name a button that French hides, such
        // as Bold.
        const QImage shown = w.msEditor21->button(key)->icon().pixmap(16).toImage();
        QVERIFY(!shown.isNull());
        if (own.isEmpty()) {
            QCOMPARE(shown.pixelColor(8, 8), QColor(Qt::red));
        } else {
            const QImage ours = QIcon(QStringLiteral(":/icons/%1.png").arg(own)).pixmap(16).toImage();
            QVERIFY(!ours.isNull());
            // Both images are brought to one format first, so that a difference in storage is not
            // taken for a difference in the picture.
            QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32),
                     ours.convertToFormat(QImage::Format_ARGB32));
        }
    }

    // Printed as text: the PDF's pages read back as the recipe's lines, each headed by the
    // dish; each page that another follows carries its number, the header and the footer.
    // The text box then wraps its lines at the printer's line width.
    void aLongRecipePrintsEveryPageWithItsDishAndNumber()
    {
        chooseDish();
        const QString pdf = mirltest::programFolder() + QStringLiteral("recipe.pdf");
        Printer::current().setOutputFile(pdf);
        Printer::current().setPaperSize(9);
        Printer::current().setOrientation(1);
        pairing::FAMV07 w;
        showWindow(&w);
        QTextEdit *box = w.msEditor21->msEdit;
        // The wrapping follows the width of the box until something is printed; the end of the
        // test shows that printing changed it.
        QCOMPARE(box->lineWrapMode(), QTextEdit::WidgetWidth);
        QString long_;
        for (int i = 1; i <= 150; ++i)
            long_ += QStringLiteral("Ligne %1 de la recette\n").arg(i);
        QTextCursor(box->document()).insertText(long_);
        mirltest::whenShown(QStringLiteral("Dial1"),
                            [](QWidget *d) { static_cast<QDialog *>(d)->done(QDialog::Accepted); });
        clickKey(&w, w.msEditor21, "Print");
        for (const auto &page : Printer::current().pages()) {
            // A page drawn as a picture would look the same on paper, but its text could not be
            // searched or copied.
            for (const Printer::Item &item : page)
                QVERIFY(item.kind != Printer::Item::Picture);
        }
        const QStringList pages = pdfPages(pdf);
        QCOMPARE(pages.size(), 3);
        int line = 0;
        for (int page = 0; page < pages.size(); ++page) {
            const QStringList lines = pages[page].split(u'\n', Qt::SkipEmptyParts);
            QVERIFY(lines.value(0).trimmed().startsWith(QStringLiteral("Sole meunière")));
            // The reader finds no blanks in narrow gaps: the texts are compared without them.
            const QString packed = QString(pages[page]).remove(u' ');
            // The page number, header and footer must be on pages 1 and 2 and must be absent from
            // page 3, the last one.
            const bool last = page + 1 == pages.size();
            for (const QString &tail : {QStringLiteral("-%1-").arg(page + 1),
                                        QStringLiteral("ThisistheHeader"), QStringLiteral("ThisistheFooter")})
                QCOMPARE(packed.contains(tail), !last);
            for (const QString &l : lines) {
                if (l.trimmed() == QStringLiteral("Ligne %1 de la recette").arg(line + 1)) ++line;
            }
        }
        QCOMPARE(line, 150);
        // 11906 twips of A4 less two margins of 360, at the screen's dots to the inch.
        QCOMPARE(box->lineWrapMode(), QTextEdit::FixedPixelWidth);
        // That is 11186 twips at 1440 to the inch; a screen of 96 dots to the inch gives 745.7,
        // rounded to 746 pixels.
        QCOMPARE(box->lineWrapColumnOrWidth(), qRound((11906 - 720) * box->logicalDpiX() / 1440.0));
    }

    // A recipe of three pages for a dish whose label holds 32 wide letters, with lines of wide
    // letters and words longer than a line, printed upright and turned, in every language:
    // no text of a page runs into another or past the page's printable area, which is the
    // area the recipe's print keeps to (it takes its own margins, not the calibration), and
    // none stands left of the recipe's left margin, the dish's label included.
    void everyTextOfARecipeKeepsItsPlace_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("orientation");
        for (const QString &language : mirltest::kEveryLanguage) {
            QTest::addRow("%s, portrait", qPrintable(language)) << language << 1;
            QTest::addRow("%s, landscape", qPrintable(language)) << language << 2;
        }
    }
    void everyTextOfARecipeKeepsItsPlace()
    {
        QFETCH(QString, language);
        QFETCH(int, orientation);
        mirltest::useLanguage(language);
        // The shared texts are loaded after the language is chosen, so that the printed page takes
        // them in that language.
        core::LoadSharedTexts();
        chooseDish({}, QString(32, u'W'));
        Printer::current().setOutputFile(mirltest::programFolder() + QStringLiteral("recipe.pdf"));
        Printer::current().setPaperSize(9);
        Printer::current().setOrientation(qint16(orientation));
        pairing::FAMV07 w;
        showWindow(&w);
        QString text;
        for (int i = 1; i <= 100; ++i)
            text += QStringLiteral("WWWWWWW WWWWWWW WWWWWWW WWWWWWW WWWWWWW WWWWWWW WWWWWWW %1\n").arg(i);
        // A single word of 300 letters without a blank: it offers no place to wrap and has to be
        // broken inside the word to stay within the page.
        text += QString(300, u'W');
        QTextCursor(w.msEditor21->msEdit->document()).insertText(text);
        mirltest::whenShown(QStringLiteral("Dial1"),
                            [](QWidget *d) { static_cast<QDialog *>(d)->done(QDialog::Accepted); });
        clickKey(&w, w.msEditor21, "Print");
        Printer &p = Printer::current();
        const auto pages = p.pages();
        QVERIFY(pages.size() >= 3);
        // The area starts 1440 twips, one inch, from the left, the recipe's margin. The rectangle
        // takes a width and not a right edge, so the same 1440 is taken off to keep its right side
        // at the edge of the printable area. The scale is that of the page as printed, upright or
        // turned.
        const QStringList faults =
            mirltest::layoutFaults(pages, QRectF(1440, 0, p.ScaleWidth() - 1440, p.ScaleHeight()));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }
};
MIRL_TEST_CLASS(TestRecipeWindows)

#include "recipe_windows_test.moc"
