// The supplier creation window, as the bottle entry window opens it for a supplier it does
// not know.

#include "wine_fixture.h"

#include "support/entry_driver.h"
#include "support/keyboard_driver.h"
#include "support/program_folder.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/core/globals.h"
#include "data/core/settings.h"
#include "data/db/connection.h"
#include "windows/stock/entry_window.h"
#include "windows/stock/entry_windows.h"
#include "windows/stock/pick_box.h"
#include "windows/table/window_table.h"
#include "windows/wines/supplier_creation_window.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

using namespace entrytest;
using stock::SupplierWindowResult;

namespace {

// The prepared cellar holds two rows in this table. A test that writes nothing therefore expects a
// count of 2, and the test that creates a supplier expects 3.
const QString kTable = QStringLiteral("Fournisseur");

// Opens the window on the name, as the entry window does, lets `act` work in it, and
// returns what it hands back.
std::optional<SupplierWindowResult> openOn(const QString &name,
                                           const std::function<void(wines::Fmirl7 &)> &act)
{
    // Registered before the opening, because openWindow hands back the result and `act` must have
    // worked in the window by then. The lambda holds its own copy of `act`, so it does not depend
    // on the reference passed in.
    mirltest::whenShown(QStringLiteral("Fmirl7"), [act](QWidget *window) {
        // A QVERIFY that fails in here returns from the lambda alone, not from the test, so `act`
        // is skipped and the test goes on with what openWindow hands back.
        QVERIFY(QTest::qWaitForWindowActive(window));
        act(*qobject_cast<wines::Fmirl7 *>(window));
    });
    return mainwin::openWindow<SupplierWindowResult>(QStringLiteral("Fmirl7"), name);
}

// The first type of the list ("Divers"), picked with the keyboard.
void pickFirstType(wines::Fmirl7 &w)
{
    // Counts on no type being selected yet: from no current row, one Key_Down lands on row 0. With
    // a row already selected it would move on to the next one.
    w.cmbTypFou->setFocus();
    QTest::keyClick(w.cmbTypFou, Qt::Key_Down);
}

// The rows of the list from top to bottom, without the text typed in the edit box. A typed type
// appears here only once it has become a row.
QStringList entries(const QComboBox *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->itemText(i);
    return out;
}

} // namespace

// Most tests reach the window through openOn(), which wraps the work done in it and returns its
// result; the first test goes through the real entry window instead. The lambdas act as the user,
// with keys and clicks, and the checks that follow read the result, the recorded messages and the
// tables.
class TestSupplierCreation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this before each test and before each row of a _data table, so the counts start
    // from the same two suppliers and one type every time.
    void init() { freshEntry(); }

    // The entry window's path: a supplier it does not know, the question answered Yes, the
    // window completed and validated; the entry's supplier list then selects the supplier.
    void createsTheSupplierTypedInTheEntry()
    {
        stock::Fmirl2 entry;
        showWindow(entry);
        fill(entry, entry.cmbPays, QStringLiteral("France"));
        fill(entry, entry.cmbTer, QStringLiteral("Bordeaux"));
        fill(entry, entry.cmbApp, QStringLiteral("Margaux"));
        fill(entry, entry.cmbCou, QStringLiteral("Rouge"));
        pick(entry, entry.cmbTit, QStringLiteral("Château"));
        fill(entry, entry.cmbCru, QStringLiteral("Palmer"));
        // The answer and the lambda below must be in place before the supplier is typed: the fill
        // of cmbFou raises the question and opens the window, and the line after it already checks
        // the outcome.
        mirltest::answerMessage(QStringLiteral("btnYes"));
        // Read inside the lambda but compared after the fill, where a failure ends the test
        // itself.
        QString shownName;
        mirltest::whenShown(QStringLiteral("Fmirl7"), [&](QWidget *window) {
            QVERIFY(QTest::qWaitForWindowActive(window));
            auto &w = *qobject_cast<wines::Fmirl7 *>(window);
            shownName = w.txtNom->text();
            // The window opens with no type chosen, so a type has to be picked before Validate can
            // succeed.
            QVERIFY(w.cmbTypFou->currentText().isEmpty());
            pickFirstType(w);
            winetest::typeInto(w.txtAdr, QStringLiteral("3 rue Basse"));
            QTest::mouseClick(w.btnValider, Qt::LeftButton);
        });
        fill(entry, entry.cmbFou, QStringLiteral("L'Échanson"));
        QCOMPARE(shownName, QStringLiteral("L'Échanson"));
        QCOMPARE(count(kTable), 3);
        // An apostrophe is stored as '#', so L'Échanson is looked for as L#Échanson. Boxes left
        // empty are stored as runs of spaces, from 8 for FouCPo to 128 for FouObs, and the five
        // values are bound in the order of the question marks.
        const QString where =
            QStringLiteral("FouNom = 'L#Échanson' AND FouAdr = '3 rue Basse' AND TFo_Id = 1 AND "
                           "FouCPo = ? AND FouVil = ? AND FouTel = ? AND FouFax = ? AND FouObs = ?");
        QCOMPARE(count(kTable, where,
                       {QString(8, u' '), QString(32, u' '), QString(16, u' '), QString(16, u' '),
                        QString(128, u' ')}),
                 1);
        QCOMPARE(entry.FouResult, QStringLiteral("1"));
        QCOMPARE(entry.cmbFou->text(), QStringLiteral("L'Échanson"));
        // The text alone could match with nothing selected. The index and the text of its row show
        // that the new supplier has joined the entry's list and is the selected row.
        QVERIFY(entry.cmbFou->listIndex() >= 0);
        QCOMPARE(entry.cmbFou->itemText(entry.cmbFou->listIndex()), QStringLiteral("L'Échanson"));
        // The id is given when the row is written, so it is read back by the stored name, with
        // '#', and compared with the one the entry keeps.
        QCOMPARE(entry.lFouId,
                 cell(QStringLiteral("SELECT Fou_Id FROM Fournisseur WHERE FouNom = 'L#Échanson'")).toInt());
        QCOMPARE(core::FormCode, QStringLiteral("7"));
    }

    // Leaving the window by Cancel, its close box or Escape writes nothing and hands the
    // name box back as it stands.
    void leavingWritesNothing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("cancel") << "cancel";
        QTest::newRow("close box") << "close";
        QTest::newRow("escape") << "escape";
    }
    // Each row of the table takes one way out, and all three must give the same result.
    void leavingWritesNothing()
    {
        QFETCH(QString, how);
        const auto result = openOn(QStringLiteral("Chai Neuf"), [&how](wines::Fmirl7 &w) {
            // With a type picked and a name typed, the form is complete and could be validated.
            // That nothing is written is then due to the way out, not to a missing field.
            pickFirstType(w);
            winetest::typeInto(w.txtNom, QStringLiteral("  Chai Neuf 2 "));
            if (how == QLatin1String("cancel"))
                QTest::mouseClick(w.btnAnnuler, Qt::LeftButton);
            else if (how == QLatin1String("close"))
                w.close();
            else
                QTest::keyClick(w.txtNom, Qt::Key_Escape);
        });
        // Leaving without saving still hands back a result, with `saved` false, rather than an
        // empty optional.
        QVERIFY(result.has_value());
        QVERIFY(!result->saved);
        // The blanks typed around the name come back untouched: two before and one after. Nothing
        // is trimmed on this path.
        QCOMPARE(result->name, QStringLiteral("  Chai Neuf 2 "));
        QCOMPARE(count(kTable), 2);
        // The help context is 1018 while the window is open, as captionAndSettings() checks, and
        // 1008 once it has been left.
        QCOMPARE(core::HelpCtx, 1008);
    }

    // A name another supplier has as the table stores it is refused with a message: the
    // window stays open and nothing is written.
    void aNameAlreadyThereIsRefused_data()
    {
        QTest::addColumn<QString>("typed");
        // Both names are in the prepared cellar, as "Vins et Co" and "Cave Dupont". The second row
        // shows that the comparison ignores letter case and outer blanks.
        QTest::newRow("the same") << "Vins et Co";
        QTest::newRow("other letter case, blanks around") << "  cave DUPONT ";
        // The stored name added by the test is exactly 32 characters long and ends at "du". The
        // typed name is longer and differs only after that point, so it would be stored as the
        // same text.
        QTest::newRow("the first 32 characters of a stored name")
            << "Les Grands Chais de la Vallée du Lac d'Or";
    }
    void aNameAlreadyThereIsRefused()
    {
        QFETCH(QString, typed);
        // Added for each data row, which makes three suppliers. The count of 3 at the end
        // therefore means that none was created.
        cellar::addRow(kTable,
                       {{QStringLiteral("FouNom"), QStringLiteral("Les Grands Chais de la Vallée du")},
                        {QStringLiteral("TFo_Id"), 1}});
        // Starts false, so the check below also fails if the lambda never reaches its assignment.
        bool stayed = false;
        const auto result = openOn(typed, [&stayed](wines::Fmirl7 &w) {
            pickFirstType(w);
            winetest::typeInto(w.txtAdr, QStringLiteral("1 place du Marché"));
            // Forgets what was shown up to here, so that the refusal is the first window recorded
            // and first() below reads its heading.
            mirltest::clearShownWindows();
            // Return in the address box validates like the button. The refusal then moves the
            // focus to the name box, the one to correct.
            QTest::keyClick(w.txtAdr, Qt::Key_Return);
            stayed = w.isVisible() && winetest::holdsFocus(&w, w.txtNom);
            w.reject();
        });
        QVERIFY(stayed);
        QCOMPARE(mirltest::shownMessages(),
                 QStringList{QStringLiteral("Un fournisseur de ce nom existe déjà.")});
        QCOMPARE(mirltest::shownWindows().first().heading, QStringLiteral("Fournisseurs"));
        QVERIFY(!result->saved);
        QCOMPARE(count(kTable), 3);
    }

    // Validate asks for the type first, then for the name.
    void validateAsksTypeThenName()
    {
        const auto result = openOn(QString(), [](wines::Fmirl7 &w) {
            // Three blanks count as no name, so the second Validate is refused just as for an
            // empty box.
            winetest::typeInto(w.txtNom, QStringLiteral("   "));
            mirltest::clearShownWindows();
            QTest::mouseClick(w.btnValider, Qt::LeftButton);
            QVERIFY(winetest::holdsFocus(&w, w.cmbTypFou));
            pickFirstType(w);
            QTest::mouseClick(w.btnValider, Qt::LeftButton);
            QVERIFY(winetest::holdsFocus(&w, w.txtNom));
            QVERIFY(w.isVisible());
            w.reject();
        });
        // The extra parentheses are needed: the preprocessor does not treat braces as grouping, so
        // the comma between the two texts would split the macro's arguments.
        QCOMPARE(mirltest::shownMessages(),
                 (QStringList{QStringLiteral("Sélectionnez ou créez un 'Type de fournisseur'."),
                              QStringLiteral("Le nom du fournisseur est obligatoire.")}));
        // The first refusal concerns the type and has its own heading, unlike the duplicate name
        // message, which is headed "Fournisseurs".
        QCOMPARE(mirltest::shownWindows().first().heading, QStringLiteral("Types de fournisseur"));
        QCOMPARE(count(kTable), 2);
    }

    // A type typed that is not in the list is created after the question and selected; a
    // No creates nothing and Validate refuses; an existing type typed in other letters asks
    // nothing and selects nothing.
    void aTypedType_data()
    {
        QTest::addColumn<QString>("typed");
        // The button that answers the question, or nothing where no question is expected.
        QTest::addColumn<QString>("answer");
        // The number of rows expected in TypFou afterwards: 2 once "Caviste" has been created, 1
        // otherwise.
        QTest::addColumn<int>("types");
        QTest::addColumn<bool>("saved");
        // Validate pressed by its access key rather than clicked: the list is left first all
        // the same.
        QTest::addColumn<bool>("byKey");
        QTest::newRow("new, Yes") << "  Caviste "
                                  << "btnYes" << 2 << true << false;
        QTest::newRow("new, No") << "Caviste"
                                 << "btnNo" << 1 << false << false;
        QTest::newRow("existing in small letters") << "divers"
                                                   << "" << 1 << false << false;
        QTest::newRow("new, Yes, by the access key") << "  Caviste "
                                                     << "btnYes" << 2 << true << true;
        QTest::newRow("new, No, by the access key") << "Caviste"
                                                    << "btnNo" << 1 << false << true;
    }
    void aTypedType()
    {
        QFETCH(QString, typed);
        QFETCH(QString, answer);
        QFETCH(int, types);
        QFETCH(bool, saved);
        QFETCH(bool, byKey);
        if (!answer.isEmpty()) mirltest::answerMessage(answer);
        QStringList listed;
        const auto result = openOn(QStringLiteral("Chai Neuf"), [&](wines::Fmirl7 &w) {
            winetest::typeInto(w.cmbTypFou, typed);
            if (byKey)
                mirltest::pressAccessKey(&w, w.btnValider);
            else
                QTest::mouseClick(w.btnValider, Qt::LeftButton);
            // Read after Validate, when the question has been answered and a new type has already
            // joined the list.
            listed = entries(w.cmbTypFou);
            // A successful Validate has closed the window already; only a refusal leaves it open
            // to be left here.
            if (w.isVisible()) w.reject();
        });
        QCOMPARE(count(QStringLiteral("TypFou")), types);
        QCOMPARE(result->saved, saved);
        if (saved) {
            // "Caviste" comes after "Divers" although it sorts before it: the new type is added at
            // the end of the list, without the blanks typed around it.
            QCOMPARE(listed, (QStringList{QStringLiteral("Divers"), QStringLiteral("Caviste")}));
            QVERIFY(mirltest::shownMessages().first().startsWith(
                QStringLiteral("Le type de fournisseur : Caviste n'existe pas.")));
            const int type =
                cell(QStringLiteral("SELECT TFo_Id FROM TypFou WHERE TFoLib = 'Caviste'")).toInt();
            QCOMPARE(count(kTable, QStringLiteral("FouNom = 'Chai Neuf' AND TFo_Id = ?"), {type}), 1);
        } else {
            // last() suits both cases. After a No the refusal follows the question; for "divers"
            // it is the only message.
            QCOMPARE(mirltest::shownMessages().last(),
                     QStringLiteral("Sélectionnez ou créez un 'Type de fournisseur'."));
            QCOMPARE(count(kTable), 2);
        }
    }

    // The caption, the type label and the help context are checked while the window is open. Its
    // width and height are checked after it has been left, in the settings named after the window
    // with W or H added.
    void captionAndSettings()
    {
        openOn(QStringLiteral("Chai Neuf"), [](wines::Fmirl7 &w) {
            QCOMPARE(w.windowTitle(),
                     core::AppTitle + QStringLiteral(" - Fournisseurs -  'cave.mdb'   Jean Martin"));
            QCOMPARE(w.lblTypFou->text(), QStringLiteral("Type de fournisseur :"));
            QCOMPARE(core::HelpCtx, 1018);
            w.reject();
        });
        QCOMPARE(core::SettingGetDirect(QStringLiteral("Fmirl7W"), QString()), QStringLiteral("9585"));
        QCOMPARE(core::SettingGetDirect(QStringLiteral("Fmirl7H"), QString()), QStringLiteral("5280"));
    }
};
// The class is declared in a .cpp file, so the .moc file has to be included below it; without that
// the members Q_OBJECT declares would have no definition.
MIRL_TEST_CLASS(TestSupplierCreation)

#include "supplier_creation_test.moc"
