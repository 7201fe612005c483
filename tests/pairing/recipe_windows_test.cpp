// The recipe of a dish: written in the recipe editor as the user does (typing, toolbar
// buttons, dialogs answered), validated into table Met and shown again as written; abandoned
// edits leave the stored recipe; the viewer shows it and, from the purge, deletes it; the
// find and replace, the undo history and the printed pages of the editor.

#include "exit_driver.h"
#include "support/program_folder.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "core/globals.h"
#include "core/messages.h"
#include "core/startup_state.h"
#include "core/texts.h"
#include "db/connection.h"
#include "db/dishes.h"
#include "db/large_values.h"
#include "db/reference_records.h"
#include "frame/printer.h"
#include "main/window_table.h"
#include "pairing/editor/ms_editor.h"
#include "pairing/editor/replace_window.h"
#include "pairing/pairing_data.h"
#include "pairing/recipe_editor_window.h"
#include "pairing/recipe_viewer.h"
#include "pairing/rtf_codec.h"

#include <QAction>
#include <QColorDialog>
#include <QFile>
#include <QFontDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>

using namespace exittest;
using frame::Printer;

namespace {

// The dish the recipe windows are opened on, as the dishes window leaves it.
qint32 chooseDish(const QString &recipe = {})
{
    const QVariant type = cell(QStringLiteral("SELECT TMt_Id FROM TypMet WHERE TMtLib = 'Poisson'"));
    QVariantMap row{{QStringLiteral("MetLib"), QStringLiteral("Sole meunière")},
                    {QStringLiteral("TMt_Id"), type},
                    {QStringLiteral("MetMaj"), QStringLiteral("2020010112:00:00")}};
    if (!recipe.isEmpty()) row.insert(QStringLiteral("MetRec"), recipe);
    const qint32 id = addRow(QStringLiteral("Met"), row);
    reopenTables();
    db::Met.Met_Id = id;
    db::MetFindId(db::Met);
    db::TypMet.TMt_Id = db::Met.TMt_Id;
    db::TypMetFindId(db::TypMet);
    pairing::WriteRecipeFile(id);
    return id;
}

QByteArray storedRecipe(qint32 dish)
{
    return pairing::RecipeOf(dish);
}

void clickKey(QWidget *w, pairing::msEditor2 *editor, const char *key)
{
    QAction *a = editor->button(QLatin1String(key));
    QVERIFY2(a && a->isVisible() && a->isEnabled(), key);
    click(w, editor->tlbar->widgetForAction(a));
}

QString pictureFile()
{
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    const QString path = mirltest::programFolder() + QStringLiteral("photo.bmp");
    image.save(path);
    return path;
}

} // namespace

class TestRecipeWindows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        freshCellar();
        core::LangName = QStringLiteral("French");
    }

    void aRecipeComesBackAsWritten()
    {
        const qint32 dish = chooseDish();
        const QString picture = pictureFile();
        QByteArray written;
        {
            pairing::FAMV07 w;
            showWindow(&w);
            QCOMPARE(w.lblMet->text().trimmed(), QStringLiteral("Sole meunière"));
            QCOMPARE(w.lblTMt->text().trimmed(), QStringLiteral("Poisson"));
            pairing::msEditor2 *e = w.msEditor21;
            QTextEdit *box = e->msEdit;
            click(&w, box);
            type(&w, QStringLiteral("Sole"));
            press(&w, Qt::Key_Return);
            clickKey(&w, e, "IncreaseIndent");
            for (const char *key : {"Gras", "Italic", "Souligne", "StrikeThru"})
                clickKey(&w, e, key);
            mirltest::whenShown(QStringLiteral("Dial1"), [](QWidget *d) {
                auto *colours = qobject_cast<QColorDialog *>(d);
                colours->setCurrentColor(QColor(200, 0, 0));
                colours->accept();
            });
            clickKey(&w, e, "Color");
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
            QCOMPARE(doc->blockCount(), 3);
            QCOMPARE(doc->begin().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
            QCOMPARE(qRound(doc->begin().next().blockFormat().leftMargin() * 15), 500);
            QCOMPARE(qRound(doc->lastBlock().blockFormat().leftMargin() * 15), -500);
            written = pairing::writeRtf(*doc);
            db::DataDirty = QStringLiteral("0");
            click(&w, w.btnValider);
        }
        QCOMPARE(storedRecipe(dish), written);
        QVERIFY(written.contains("\\b\\i\\ul\\strike\\cf1"));
        QVERIFY(written.contains("\\red200\\green0\\blue0;"));
        QVERIFY(written.contains("\\pard\\qr\\li-500"));
        QVERIFY(written.contains("DejaVu Serif"));
        QVERIFY(written.contains("\\fs32"));
        QVERIFY(written.contains("\\pngblip\\picw4\\pich3"));
        QVERIFY(cell(QStringLiteral("SELECT MetMaj FROM Met WHERE Met_Id = ?"), {dish}).toString() !=
                QStringLiteral("2020010112:00:00"));
        QCOMPARE(db::DataDirty, QStringLiteral("1"));

        // Opened again, as the dishes window opens it.
        pairing::WriteRecipeFile(dish);
        pairing::FAMV07 again;
        showWindow(&again);
        const QTextDocument *doc = again.msEditor21->msEdit->document();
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
            type(&w, QStringLiteral(" salé"));
            press(&w, Qt::Key_Escape);
        }
        QCOMPARE(storedRecipe(dish), stored.toUtf8());
        // The work file holds what was abandoned, readable by the user alone.
        QTextDocument file;
        pairing::readRecipe(db::readWorkFile(db::recetteRtfPath()), file);
        QCOMPARE(file.toPlainText(), QStringLiteral("Beurre salé"));
        const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                                QFileDevice::ReadOther | QFileDevice::WriteOther;
        QCOMPARE(int(QFile::permissions(db::recetteRtfPath()) & others), 0);
    }

    void theViewerShowsTheRecipeAndThePurgeDeletesIt_data()
    {
        QTest::addColumn<QString>("formCode");
        QTest::addColumn<bool>("validate");
        QTest::newRow("from the pairing editor") << "AMV04" << false;
        QTest::newRow("from the purge, closed") << "32" << false;
        QTest::newRow("from the purge, validated") << "32" << true;
    }
    void theViewerShowsTheRecipeAndThePurgeDeletesIt()
    {
        QFETCH(QString, formCode);
        QFETCH(bool, validate);
        const qint32 dish = chooseDish(QStringLiteral("{\\rtf1 Citron}"));
        core::FormCode = formCode;
        const bool purge = formCode == QLatin1String("32");
        db::DataDirty = QStringLiteral("0");
        pairing::FAMV05 w;
        showWindow(&w);
        QCOMPARE(w.rtbRec->toPlainText(), QStringLiteral("Citron"));
        QVERIFY(w.rtbRec->isReadOnly());
        QCOMPARE(w.btnValider->isVisible(), purge);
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
            QCOMPARE(mirltest::shownWindows().constLast().caption, title);
            QVERIFY(cell(QStringLiteral("SELECT MetRec FROM Met WHERE Met_Id = ?"), {dish}).isNull());
        }
    }

    void findAndReplace_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("find");
        QTest::addColumn<QString>("replace");
        QTest::addColumn<QString>("answer"); // the question's answer, empty when none is asked
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("steps"); // changes made, each one step back
        QTest::newRow("letter case") << "Banana"
                                     << "a"
                                     << "b"
                                     << ""
                                     << "Bbnbnb" << 3;
        QTest::newRow("replacement holding the found text") << "banana"
                                                            << "an"
                                                            << "anan"
                                                            << ""
                                                            << "banananana" << 2;
        QTest::newRow("at the very start") << "abc abc"
                                           << "ABC"
                                           << "x"
                                           << ""
                                           << "x x" << 2;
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
        for (const QChar c : text)
            QTest::keyClick(e->msEdit, c.toLatin1());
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
        if (!answer.isEmpty()) mirltest::answerMessage(answer);
        clickKey(&w, e, "Replace");
        QCOMPARE(e->msEdit->toPlainText(), result);
        QCOMPARE(mirltest::shownMessages().size(), answer.isEmpty() ? 0 : 1);
        QCOMPARE(e->msEdit->textCursor().selectionStart(), qMin(1, int(result.size())));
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
        clickKey(&w, e, "Undo");
        clickKey(&w, e, "Undo");
        QCOMPARE(box->toPlainText(), QString());
        clickKey(&w, e, "Redo");
        QCOMPARE(box->toPlainText(), QStringLiteral("R"));
        // A new change drops what could be redone.
        type(&w, QStringLiteral("x"));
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
        QTest::newRow("another") << "Klingon" << QStringList{"Bold", "Italic", "Underline", "Back"};
    }
    void theFormatGroupsShowInTheInterfaceLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, shown);
        core::LangName = language;
        chooseDish();
        pairing::msEditor2 e;
        QStringList visible;
        for (const char *key : {"Bold", "Gras", "Negrita", "Italic", "Cursiva", "Underline", "Souligne",
                                "Back", "Fond", "Fondo"}) {
            if (e.button(QLatin1String(key))->isVisible()) visible << QLatin1String(key);
        }
        QCOMPARE(visible, shown);
        QVERIFY(!e.button(QStringLiteral("InsertObject"))->isVisible());
    }

    void aLongRecipePrintsEveryPageWithItsDishAndNumber()
    {
        chooseDish();
        Printer::current().setOutputFile(mirltest::programFolder() + QStringLiteral("recipe.pdf"));
        Printer::current().setPaperSize(9);
        Printer::current().setOrientation(1);
        pairing::FAMV07 w;
        showWindow(&w);
        QTextEdit *box = w.msEditor21->msEdit;
        QString long_;
        for (int i = 1; i <= 150; ++i)
            long_ += QStringLiteral("Ligne %1 de la recette\n").arg(i);
        QTextCursor(box->document()).insertText(long_);
        mirltest::whenShown(QStringLiteral("Dial1"),
                            [](QWidget *d) { static_cast<QDialog *>(d)->done(QDialog::Accepted); });
        clickKey(&w, w.msEditor21, "Print");
        const QList<QList<Printer::Item>> pages = Printer::current().pages();
        QCOMPARE(pages.size(), 3);
        for (int page = 0; page < pages.size(); ++page) {
            QStringList texts;
            bool picture = false;
            for (const Printer::Item &item : pages[page]) {
                if (item.kind == Printer::Item::Text) texts << item.text.trimmed();
                picture = picture || item.kind == Printer::Item::Picture;
            }
            QVERIFY(texts.contains(QStringLiteral("Sole meunière")));
            QVERIFY(texts.contains(QStringLiteral("- %1 -").arg(page + 1)));
            QVERIFY(picture);
        }
        QVERIFY(QFile::exists(mirltest::programFolder() + QStringLiteral("recipe.pdf")));
    }
};
MIRL_TEST_CLASS(TestRecipeWindows)

#include "recipe_windows_test.moc"
