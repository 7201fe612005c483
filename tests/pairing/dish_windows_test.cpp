// The dish types and dishes windows: labels typed and validated as the user does, the rows
// of TypMet and Met checked, duplicates refused in any letter case or apostrophe form, and
// the recipe editor opened on the dish's recipe.

#include "exit_driver.h"
#include "support/data_file_fixture.h"
#include "support/saving_copies.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/core/texts.h"
#include "data/db/connection.h"
#include "data/db/large_values.h"
#include "data/db/reference_records.h"
#include "data/pairing/pairing_data.h"
#include "ui/pairing/rtf_codec.h"
#include "windows/pairing/dish_types_window.h"
#include "windows/pairing/dishes_window.h"
#include "windows/pairing/editor/ms_editor.h"
#include "windows/pairing/recipe_editor_window.h"
#include "windows/table/window_table.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>

#include <optional>

using namespace exittest;

namespace {

// Takes the label in the form the table stores it, such as "Plat d#hiver", not the form the user
// typed.
int typesNamed(const QString &stored)
{
    return count(QStringLiteral("TypMet"), QStringLiteral("TMtLib = ?"), {stored});
}

// The label is bound as a parameter, so accents and apostrophes in it need no escaping in the SQL.
qint32 dishNamed(const QString &label)
{
    return cell(QStringLiteral("SELECT Met_Id FROM Met WHERE MetLib = ?"), {label}).toInt();
}

// Validates the label typed in the dishes window; the recipe editor it opens is closed.
void validateDish(pairing::FAMV02 *w, const QString &label)
{
    typeInto(w, w->txtNMet, label);
    click(w, w->btnValider);
    backTo(w);
}

// Presses Recipe; the editor takes the text typed at the end of the recipe and is validated.
// Gives the dish the editor showed.
QString writeInRecipe(pairing::FAMV02 *w, const QString &text)
{
    // Filled by the handler through a reference to this local, so the editor has to be shown and
    // handled before the function returns. The handler is set before the click on Recipe because
    // that click is what brings the editor up.
    QString dish;
    mirltest::whenShown(QStringLiteral("FAMV07"), [text, &dish](QWidget *window) {
        auto *editor = qobject_cast<pairing::FAMV07 *>(window);
        dish = editor->lblMet->text().trimmed();
        QTextEdit *box = editor->msEditor21->msEdit;
        // The click gives the text box the focus but also puts the cursor wherever the mouse
        // lands. Ctrl+End then moves it after the existing text, so that "Au beurre" followed by "
        // et citron" reads in that order.
        click(editor, box);
        QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
        type(editor, text);
        click(editor, editor->btnValider);
    });
    click(w, w->btnRecette);
    backTo(w);
    return dish;
}

// What the recipe editor was opened on: the dish and the work file's content.
struct RecipeOpening
{
    // Met_Id held by the shared db::Met record at the moment the editor would have opened.
    qint32 dish = 0;
    // Bytes copied at the opening; a later opening works on the same path and may change the file.
    QByteArray file;
};

} // namespace

class TestDishWindows : public QObject
{
    Q_OBJECT

    QList<RecipeOpening> openings_;

    // Puts a recorder in the place of the recipe editor, so a test can check what the editor would
    // have received without driving it. Called before the click that opens a recipe. Tests that
    // write in a recipe or read the editor's labels do not call it, since they need the real
    // window.
    void recordRecipeOpenings()
    {
        // Qt Test runs the test functions on one object, so openings recorded by an earlier test
        // would otherwise still be in the list.
        openings_.clear();
        mainwin::replaceWindow(QStringLiteral("FAMV07"), [this] {
            QFile f(db::recetteRtfPath());
            // A failed QVERIFY leaves only this lambda: the test is marked as failed and no
            // opening is added. That is why the tests compare the size of openings_ before they
            // index it.
            QVERIFY(f.open(QIODevice::ReadOnly));
            openings_.append({db::Met.Met_Id, f.readAll()});
        });
    }

private Q_SLOTS:
    // Qt Test calls this before each test function and each data row, which lets the tests compare
    // whole-table counts, such as a single dish in Met.
    void init() { freshCellar(); }

    // An empty "first" means that nothing is validated beforehand; "second" is the label under
    // test and "stored" is the form expected in TMtLib, whether the row was just added or already
    // there.
    void aDishTypeIsStoredOnce_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("refused");
        // The spaces around the label are dropped before it is stored.
        QTest::newRow("new type") << ""
                                  << "  Soupes froides "
                                  << "Soupes froides" << false;
        // No first label is needed: Poisson is already in the fresh data, and the refusal depends
        // on that.
        QTest::newRow("listed in another case") << ""
                                                << "POISSON"
                                                << "Poisson" << true;
        // The apostrophe is stored as '#', so the comparison has to convert the typed label as
        // well as ignore its case: "plat d'HIVER" meets the stored "Plat d#hiver".
        QTest::newRow("apostrophe as typed") << "Plat d'hiver"
                                             << "plat d'HIVER"
                                             << "Plat d#hiver" << true;
        // A '#' typed by the user equals the stored form directly, so it counts as the same label
        // as the one typed with an apostrophe.
        QTest::newRow("apostrophe in its stored form") << "Plat d'hiver"
                                                       << "Plat d#hiver"
                                                       << "Plat d#hiver" << true;
        // Stored labels are cut to 32 characters: "Une très longue catégorie de met" is exactly
        // that long, and the rest, "s à rallonge", is lost.
        QTest::newRow("longer than the column") << ""
                                                << "Une très longue catégorie de mets à rallonge"
                                                << "Une très longue catégorie de met" << false;
        // The two labels differ only after the 32nd character. The duplicate check has to work on
        // the cut label, or two identical rows would be stored.
        QTest::newRow("cut to a listed label") << "Une très longue catégorie de met"
                                               << "Une très longue catégorie de mets, bis"
                                               << "Une très longue catégorie de met" << true;
    }
    void aDishTypeIsStoredOnce()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, stored);
        QFETCH(bool, refused);
        pairing::FAMV01 w;
        showWindow(&w);
        QVERIFY(!w.btnValider->isEnabled());
        // The first label is validated by the mouse and the second by Return, so rows with a first
        // label go through both ways.
        if (!first.isEmpty()) {
            typeInto(&w, w.txtNTyp, first);
            click(&w, w.btnValider);
        }
        // Counted after the first label is stored, so the difference measured below belongs to the
        // second one alone.
        const int before = count(QStringLiteral("TypMet"));
        typeInto(&w, w.txtNTyp, second);
        QVERIFY(w.btnValider->isEnabled());
        // Reset after the first label, which may have set it already; the "1" checked below can
        // then only come from the second validation.
        db::DataDirty = QStringLiteral("0");
        press(&w, Qt::Key_Return);
        // Holds in both outcomes: an accepted label adds the one row, a refused one leaves the row
        // that was there.
        QCOMPARE(typesNamed(stored), 1);
        QCOMPARE(count(QStringLiteral("TypMet")), before + (refused ? 0 : 1));
        const QStringList shown = mirltest::shownMessages();
        if (refused) {
            QCOMPARE(shown,
                     QStringList{QStringLiteral("\r\n") + core::ResString(QStringLiteral("FAMV010898mes"))});
            // A refused label stays exactly as typed, case and '#' included, so that the user can
            // correct it.
            QCOMPARE(w.txtNTyp->text(), second);
        } else {
            QVERIFY(shown.isEmpty());
            // The accepted rows contain no apostrophe, so this check says nothing about how the
            // list displays a stored '#'.
            QVERIFY(items(w.cmbTypM).contains(stored));
            QCOMPARE(w.txtNTyp->text(), QString());
            QVERIFY(!w.btnValider->isEnabled());
            QCOMPARE(db::DataDirty, QStringLiteral("1"));
        }
        // Stored or refused, the focus is back on the label, ready for another entry.
        QVERIFY(w.txtNTyp->hasFocus());
    }

    // Validated while another copy of the program holds the data file: the message says so,
    // nothing is stored, the label stays typed; validated again once the file is free, it
    // is stored.
    void aLabelValidatedWhileTheOtherCopyHoldsTheFileCanBeValidatedAgain_data()
    {
        QTest::addColumn<bool>("dish");
        QTest::newRow("dish type") << false;
        QTest::newRow("dish") << true;
    }
    // One scenario for both windows: only the window that the row asks for is built, and the
    // pointers to its label, button and table name let the rest run unchanged.
    void aLabelValidatedWhileTheOtherCopyHoldsTheFileCanBeValidatedAgain()
    {
        QFETCH(bool, dish);
        // The dish row needs it: the second validation succeeds and opens the recipe, which the
        // recorder takes.
        recordRecipeOpenings();
        std::optional<pairing::FAMV01> types;
        std::optional<pairing::FAMV02> dishes;
        // The two windows are unrelated pointer types, so one branch is cast to QWidget for the
        // conditional to have a common type. The pointer stays valid as long as the optional holds
        // the window.
        QWidget *w = dish ? static_cast<QWidget *>(&dishes.emplace()) : &types.emplace();
        QLineEdit *label = dish ? dishes->txtNMet : types->txtNTyp;
        QPushButton *validate = dish ? dishes->btnValider : types->btnValider;
        const QString table = dish ? QStringLiteral("Met") : QStringLiteral("TypMet");
        showWindow(w);
        // Without a type chosen, Validate stays disabled in the dishes window.
        if (dish) pick(w, dishes->cmbTypM, QStringLiteral("Poisson"));
        typeInto(w, label, QStringLiteral("Sole meunière"));
        const int before = count(table);
        // Held in an optional so that reset() can end the hold in the middle of the test.
        std::optional<mirltest::OtherCopyHolds> other;
        other.emplace();
        mirltest::clearShownWindows();
        click(w, validate);
        QCOMPARE(mirltest::shownMessages(), QStringList{mirltest::fileInUseMessage()});
        // Exactly one window: the message is not accompanied by an error window.
        QCOMPARE(mirltest::shownWindows().size(), 1);
        QCOMPARE(count(table), before);
        // A transaction left open by the failed write would still be there when the label is
        // validated again.
        QVERIFY(!db::inTransaction());
        QCOMPARE(label->text(), QStringLiteral("Sole meunière"));
        QVERIFY(validate->isEnabled());
        other.reset();
        mirltest::clearShownWindows();
        click(w, validate);
        QVERIFY2(mirltest::shownWindows().isEmpty(), qPrintable(mirltest::shownMessages().join(u'|')));
        QCOMPARE(count(table), before + 1);
        QCOMPARE(label->text(), QString());
        // One opening after two clicks: the failed validation did not open the recipe of a dish
        // that was not stored.
        QCOMPARE(openings_.size(), dish ? 1 : 0);
    }

    // Validated, by the mouse then by Return, after another copy of the program replaced the
    // data file that this one has open (its restore, its compaction): the message says so in
    // place of the error window, the label stays typed, and nothing is stored, neither in the
    // new file nor in the one replaced.
    void aLabelValidatedOnAFileTheOtherCopyReplacedIsToldAndStoresNothing()
    {
        pairing::FAMV01 w;
        showWindow(&w);
        typeInto(&w, w.txtNTyp, QStringLiteral("Soupes froides"));
        const int before = count(QStringLiteral("TypMet"));
        const QString replaced = db::DataFilePath + QStringLiteral(".replaced");
        mirltest::otherCopyReplacesDataFile(replaced);
        // The second pass starts from what the first left behind, so it also checks that a refusal
        // changes neither the label nor the outcome of trying again.
        for (const bool byKeyboard : {false, true}) {
            mirltest::clearShownWindows();
            if (byKeyboard)
                press(&w, Qt::Key_Return);
            else
                click(&w, w.btnValider);
            QCOMPARE(mirltest::shownMessages(), QStringList{mirltest::fileReplacedMessage()});
            QCOMPARE(mirltest::shownWindows().size(), 1);
            QCOMPARE(mirltest::shownWindows().at(0).heading,
                     core::ResString(QStringLiteral("MdbMirl3146mes")));
            QVERIFY(!db::inTransaction());
            QCOMPARE(w.txtNTyp->text(), QStringLiteral("Soupes froides"));
        }
        // Opens the file by its path on a connection of its own, since the program's connection
        // was opened before the replacement and cannot serve to read both files.
        const auto stored = [](const QString &path) {
            const QString conn = mirltest::openFile(path);
            const int n = mirltest::rowCount(conn, QStringLiteral("TypMet"));
            mirltest::closeFile(path);
            return n;
        };
        QCOMPARE(stored(db::DataFilePath), before);
        QCOMPARE(stored(replaced), before);
    }

    void aBlankTypeIsNotOffered()
    {
        pairing::FAMV01 w;
        showWindow(&w);
        typeInto(&w, w.txtNTyp, QStringLiteral("   "));
        QVERIFY(!w.btnValider->isEnabled());
    }

    // From the type, Tab goes to the dish's label, then to the dishes of the type and the buttons.
    void tabGoesFromTheTypeToTheLabelThenTheDishes()
    {
        pairing::FAMV02 w;
        showWindow(&w);
        QVERIFY(w.cmbTypM->hasFocus());
        const QList<QWidget *> order = {w.txtNMet, w.cmbMets, w.btnRecette, w.btnValider, w.btnFermer};
        // Tab skips disabled widgets, and with neither type nor label both buttons are off; they
        // are enabled by hand to be part of the order.
        w.btnRecette->setEnabled(true);
        w.btnValider->setEnabled(true);
        for (QWidget *next : order) {
            // The key goes to whichever widget has the focus, so each step starts where the
            // previous one arrived.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
    }

    void aNewDishIsStoredUnderTheChosenTypeAndItsRecipeOpens()
    {
        recordRecipeOpenings();
        pairing::FAMV02 w;
        showWindow(&w);
        // A label alone is not enough: both buttons wait for a type.
        typeInto(&w, w.txtNMet, QStringLiteral("Sole"));
        QVERIFY(!w.btnValider->isEnabled());
        QVERIFY(!w.btnRecette->isEnabled());
        pick(&w, w.cmbTypM, QStringLiteral("Poisson"));
        QVERIFY(w.txtNMet->hasFocus());
        typeInto(&w, w.txtNMet, QStringLiteral("Sole meunière"));
        QVERIFY(w.btnValider->isEnabled());
        click(&w, w.btnValider);
        const QVariant type = cell(QStringLiteral("SELECT TMt_Id FROM TypMet WHERE TMtLib = 'Poisson'"));
        QCOMPARE(
            count(QStringLiteral("Met"), QStringLiteral("MetLib = 'Sole meunière' AND TMt_Id = ?"), {type}),
            1);
        // The new dish is put at the end of the list.
        QCOMPARE(items(w.cmbMets).constLast(), QStringLiteral("Sole meunière"));
        QCOMPARE(w.txtNMet->text(), QString());
        QVERIFY(!w.btnValider->isEnabled());
        QVERIFY(!w.btnRecette->isEnabled());
        QVERIFY(w.cmbTypM->hasFocus());
        // No WHERE is needed, as the fresh data holds no dish and this is the only one added.
        const qint32 sole = cell(QStringLiteral("SELECT Met_Id FROM Met")).toInt();
        QCOMPARE(openings_.size(), 1);
        QCOMPARE(openings_[0].dish, sole);
        // A dish without a recipe opens on an empty work file.
        QCOMPARE(openings_[0].file, QByteArray());

        // Typed again in another case: the listed dish opens, nothing is added.
        typeInto(&w, w.txtNMet, QStringLiteral("SOLE MEUNIÈRE"));
        // The match has to fold accented letters too: È in the typed label against è in the stored
        // one.
        QVERIFY(w.btnValider->isEnabled());
        click(&w, w.btnValider);
        QCOMPARE(count(QStringLiteral("Met")), 1);
        QVERIFY(mirltest::shownMessages().isEmpty());
        // The openings add up over the test, so the second one is at index 1.
        QCOMPARE(openings_.size(), 2);
        QCOMPARE(openings_[1].dish, sole);
    }

    // Dishes added to a type that had none: none of them becomes the list's choice, and
    // Recipe opens the dish chosen in the list, whatever dish was added since.
    void recipeOpensTheListedDishAfterAdds()
    {
        pairing::FAMV02 w;
        showWindow(&w);
        pick(&w, w.cmbTypM, QStringLiteral("Poisson"));
        QCOMPARE(w.cmbMets->count(), 0);
        for (const QString &dish : {QStringLiteral("Sole"), QStringLiteral("Bar")}) {
            validateDish(&w, dish);
            // By default a QComboBox makes its first item current when it goes from empty to
            // filled. Here the index has to stay at -1, or Recipe would point to a dish the user
            // did not choose.
            QCOMPARE(w.cmbMets->currentIndex(), -1);
        }
        // The list follows the order of adding, not the alphabet: Sole comes before Bar.
        QCOMPARE(items(w.cmbMets), (QStringList{QStringLiteral("Sole"), QStringLiteral("Bar")}));
        // Typed again with no dish chosen: only Validate, which opens the listed dish.
        typeInto(&w, w.txtNMet, QStringLiteral("Sole"));
        QVERIFY(!w.btnRecette->isEnabled());
        QVERIFY(w.btnValider->isEnabled());
        pick(&w, w.cmbMets, QStringLiteral("Sole"));
        QVERIFY(w.btnRecette->isEnabled());
        QCOMPARE(writeInRecipe(&w, QStringLiteral("Au beurre")), QStringLiteral("Sole"));

        // A dish added while Sole stays chosen; Sole typed again opens Sole, not the new one.
        validateDish(&w, QStringLiteral("Dorade"));
        QCOMPARE(w.cmbMets->currentText(), QStringLiteral("Sole"));
        typeInto(&w, w.txtNMet, QStringLiteral("Sole"));
        QVERIFY(w.btnRecette->isEnabled());
        // The leading space joins this text to the "Au beurre" written earlier.
        QCOMPARE(writeInRecipe(&w, QStringLiteral(" et citron")), QStringLiteral("Sole"));

        // Sole, Bar and Dorade: typing Sole again added no row.
        QCOMPARE(count(QStringLiteral("Met")), 3);
        QTextDocument sole;
        // The recipe is decoded into a document so that the comparison bears on its plain text and
        // not on the markup that carries it.
        pairing::readRecipe(pairing::RecipeOf(dishNamed(QStringLiteral("Sole"))), sole);
        QCOMPARE(sole.toPlainText(), QStringLiteral("Au beurre et citron"));
        for (const QString &other : {QStringLiteral("Bar"), QStringLiteral("Dorade")})
            QVERIFY2(pairing::RecipeOf(dishNamed(other)).isEmpty(), qPrintable(other));
    }

    // A dish chosen, then another type: Recipe, still offered, opens the dish under its own
    // type, and a dish added afterwards goes under the type chosen in the window.
    void recipeNamesTheDishsOwnTypeAfterAnotherTypeIsChosen()
    {
        pairing::FAMV02 w;
        showWindow(&w);
        pick(&w, w.cmbTypM, QStringLiteral("Poisson"));
        validateDish(&w, QStringLiteral("Sole"));
        pick(&w, w.cmbMets, QStringLiteral("Sole"));
        pick(&w, w.cmbTypM, QStringLiteral("Dessert"));
        // Choosing another type leaves the label and the chosen dish's Recipe button as they were.
        QCOMPARE(w.txtNMet->text(), QStringLiteral("Sole"));
        QVERIFY(w.btnRecette->isEnabled());
        QString shown;
        mirltest::whenShown(QStringLiteral("FAMV07"), [&shown](QWidget *window) {
            auto *editor = qobject_cast<pairing::FAMV07 *>(window);
            shown = editor->lblTMt->text().trimmed() + u'/' + editor->lblMet->text().trimmed();
            click(editor, editor->btnValider);
        });
        click(&w, w.btnRecette);
        backTo(&w);
        QCOMPARE(shown, QStringLiteral("Poisson/Sole"));
        // The editor has just shown Poisson, yet the new dish has to follow the window's list,
        // which still says Dessert.
        validateDish(&w, QStringLiteral("Tatin"));
        QCOMPARE(cell(QStringLiteral("SELECT TypMet.TMtLib FROM Met INNER JOIN TypMet ON TypMet.TMt_Id = "
                                     "Met.TMt_Id WHERE MetLib = 'Tatin'"))
                     .toString(),
                 QStringLiteral("Dessert"));
    }

    // A dish label is unique across types: "tarte tatin" typed under Poisson meets "Tarte Tatin"
    // under Dessert, and the message names the type that has it.
    void aLabelOfAnotherTypesDishIsRefused()
    {
        addRow(QStringLiteral("Met"),
               {{QStringLiteral("MetLib"), QStringLiteral("Tarte Tatin")},
                {QStringLiteral("TMt_Id"), cell(QStringLiteral("SELECT TMt_Id FROM TypMet WHERE "
                                                               "TMtLib = 'Dessert'"))}});
        // The row was written by the test and not through the window, so the tables are reopened
        // before the window is built.
        reopenTables();
        recordRecipeOpenings();
        pairing::FAMV02 w;
        showWindow(&w);
        pick(&w, w.cmbTypM, QStringLiteral("Poisson"));
        typeInto(&w, w.txtNMet, QStringLiteral("tarte tatin"));
        click(&w, w.btnValider);
        QCOMPARE(mirltest::shownMessages(),
                 QStringList{QStringLiteral("\r\n") + core::ResString(QStringLiteral("FAMV022660mes")) +
                             QStringLiteral("Dessert'")});
        QCOMPARE(count(QStringLiteral("Met")), 1);
        // The chosen type stays: a new dish goes under it.
        typeInto(&w, w.txtNMet, QStringLiteral("Bar grillé"));
        click(&w, w.btnValider);
        QCOMPARE(cell(QStringLiteral("SELECT TypMet.TMtLib FROM Met INNER JOIN TypMet ON TypMet.TMt_Id = "
                                     "Met.TMt_Id WHERE MetLib = 'Bar grillé'"))
                     .toString(),
                 QStringLiteral("Poisson"));
    }

    void recipeOpensTheChosenDishsRecipe()
    {
        const QVariant type = cell(QStringLiteral("SELECT TMt_Id FROM TypMet WHERE TMtLib = 'Dessert'"));
        addRow(QStringLiteral("Met"), {{QStringLiteral("MetLib"), QStringLiteral("Crème brûlée")},
                                       {QStringLiteral("TMt_Id"), type},
                                       {QStringLiteral("MetRec"), QStringLiteral("{\\rtf1 Lait, sucre}")}});
        const qint32 tatin =
            addRow(QStringLiteral("Met"),
                   {{QStringLiteral("MetLib"), QStringLiteral("Tatin")}, {QStringLiteral("TMt_Id"), type}});
        reopenTables();
        recordRecipeOpenings();
        pairing::FAMV02 w;
        showWindow(&w);
        pick(&w, w.cmbTypM, QStringLiteral("Dessert"));
        pick(&w, w.cmbMets, QStringLiteral("Crème brûlée"));
        QCOMPARE(w.txtNMet->text(), QStringLiteral("Crème brûlée"));
        QVERIFY(w.btnRecette->isEnabled());
        // The text equals the chosen dish's label exactly, so there is nothing to validate.
        QVERIFY(!w.btnValider->isEnabled());
        click(&w, w.btnRecette);
        // Tatin has no recipe, and its opening follows one that filled the work file. The file has
        // to be emptied in between, or Tatin would show the text of Crème brûlée.
        pick(&w, w.cmbMets, QStringLiteral("Tatin"));
        click(&w, w.btnRecette);
        QCOMPARE(openings_.size(), 2);
        QCOMPARE(openings_[0].file, QByteArray("{\\rtf1 Lait, sucre}"));
        QCOMPARE(openings_[1].dish, tatin);
        QCOMPARE(openings_[1].file, QByteArray());
        // Only the letter case changed: Validate, which opens the listed dish.
        typeInto(&w, w.txtNMet, QStringLiteral("tatin"));
        QVERIFY(w.btnValider->isEnabled());
        // "tatin" is no longer the exact label of the chosen "Tatin", so the two buttons swap:
        // Recipe goes off and Validate comes on.
        QVERIFY(!w.btnRecette->isEnabled());
    }
};
MIRL_TEST_CLASS(TestDishWindows)

#include "dish_windows_test.moc"
