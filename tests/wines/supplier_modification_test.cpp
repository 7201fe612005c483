// The supplier modification window, opened on a supplier by its id.

#include "wine_fixture.h"

#include "support/entry_driver.h"
#include "support/program_folder.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/core/globals.h"
#include "windows/table/window_table.h"
#include "windows/wines/pick_combo.h"
#include "windows/wines/supplier_modification_window.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

using namespace entrytest;

namespace {

const QString kTable = QStringLiteral("Fournisseur");

// Opens the window on the supplier and lets `act` work in it.
void openOn(qint32 supplierId, const std::function<void(wines::Fmirl71 &)> &act)
{
    // Put in place before openWindow below, so that `act` runs as soon as the window is shown.
    mirltest::whenShown(QStringLiteral("Fmirl71"), [act](QWidget *window) {
        QVERIFY(QTest::qWaitForWindowActive(window));
        act(*qobject_cast<wines::Fmirl71 *>(window));
    });
    // The window is opened by name, so the name is checked first. A failure returns from this
    // helper alone, and `act` has then not run.
    QVERIFY(mainwin::hasWindow(QStringLiteral("Fmirl71")));
    // This window hands back no result, so the tests judge it by the row in the table and by the
    // messages shown.
    mainwin::openWindow<mainwin::None>(QStringLiteral("Fmirl71"), supplierId);
}

// Four columns joined in one text, so that a single comparison covers them:
// name|address|telephone|type id. A NULL in any of them would make the whole expression NULL.
QString row(qint32 supplierId)
{
    return cell(QStringLiteral(
                    "SELECT FouNom || '|' || FouAdr || '|' || FouTel || '|' || TFo_Id FROM Fournisseur "
                    "WHERE Fou_Id = ?"),
                {supplierId})
        .toString();
}

} // namespace

// The tests open the window on the same supplier, Cave Dupont, and compare its row before and
// after through row(). Cases that must write nothing expect the same text back; the others expect
// changes in given columns only.
class TestSupplierModification : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { freshEntry(); }

    // The supplier's particulars fill the boxes; a new name is written on its row, which
    // keeps its id, so that its entries still refer to it.
    void renamesTheSupplierKeepingItsEntries()
    {
        // Counted before the change and compared after it. The check that there are some keeps the
        // comparison from passing on 0 = 0.
        const int entries =
            count(QStringLiteral("Entree"), QStringLiteral("Fou_Id = ?"), {cellar::kCaveDupont});
        QVERIFY(entries > 0);
        QStringList shown;
        openOn(cellar::kCaveDupont, [&shown](wines::Fmirl71 &w) {
            // Taken before anything is typed, so these are the values the window loaded.
            shown = QStringList{w.cmbTypFou->currentText(), w.txtNom->text(),   w.txtAdr->text(),
                                w.txtCPo->text(),           w.txtVille->text(), w.txtTel->text()};
            QCOMPARE(wines::listIndex(w.cmbTypFou), 0);
            winetest::typeInto(w.txtNom, QStringLiteral(" Cave d'Or "));
            // Emptied on purpose: a cleared box is written as blanks, 16 for the telephone, and
            // does not keep the old number.
            winetest::typeInto(w.txtTel, QString());
            QTest::mouseClick(w.btnValider, Qt::LeftButton);
        });
        QCOMPARE(shown,
                 (QStringList{"Divers", "Cave Dupont", "12 rue Haute", "21200", "Beaune", "0380000000"}));
        // " Cave d'Or " has lost its outer blanks and its apostrophe has become '#'. The address,
        // left alone, is unchanged, and so is type 1.
        QCOMPARE(row(cellar::kCaveDupont),
                 QStringLiteral("Cave d#Or|12 rue Haute|") + QString(16, u' ') + QStringLiteral("|1"));
        // Still two suppliers: the row was updated and no second one added.
        QCOMPARE(count(kTable), 2);
        QCOMPARE(count(QStringLiteral("Entree"), QStringLiteral("Fou_Id = ?"), {cellar::kCaveDupont}),
                 entries);
        QCOMPARE(core::FormCode, QStringLiteral("71"));
        QCOMPARE(core::HelpCtx, 1018);
    }

    // Another supplier's name is refused with a message and nothing is written; the
    // supplier's own name, in other letters, is no refusal.
    void theNameOfAnotherSupplier_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("refused");
        QTest::newRow("another's") << "vins ET co" << true;
        // The search for a duplicate leaves out the supplier being modified. Otherwise a change of
        // letter case alone would be refused.
        QTest::newRow("its own") << "CAVE Dupont" << false;
    }
    void theNameOfAnotherSupplier()
    {
        QFETCH(QString, typed);
        QFETCH(bool, refused);
        const QString before = row(cellar::kCaveDupont);
        bool stayed = false;
        openOn(cellar::kCaveDupont, [&](wines::Fmirl71 &w) {
            winetest::typeInto(w.txtNom, typed);
            // A second box is changed as well. In the refused case the unchanged row then shows
            // that no part of the form was written; in the accepted case the new address must be
            // there.
            winetest::typeInto(w.txtAdr, QStringLiteral("1 quai Neuf"));
            QTest::mouseClick(w.btnValider, Qt::LeftButton);
            stayed = w.isVisible();
            // The accepted case has already closed the window, so only the refused one needs this.
            if (stayed) w.reject();
        });
        QCOMPARE(stayed, refused);
        if (refused) {
            QCOMPARE(mirltest::shownMessages(),
                     QStringList{QStringLiteral("Un fournisseur de ce nom existe déjà.")});
            QCOMPARE(row(cellar::kCaveDupont), before);
        } else {
            QVERIFY(mirltest::shownMessages().isEmpty());
            // Only the name and the address are compared; the name is kept in the letters typed.
            QVERIFY(row(cellar::kCaveDupont).startsWith(QStringLiteral("CAVE Dupont|1 quai Neuf|")));
        }
    }

    // A new type confirmed is written and listed, but not selected: Validate asks for a type
    // until the user picks it.
    void aNewTypeIsListedNotSelected()
    {
        mirltest::answerMessage(QStringLiteral("btnYes"));
        const QString before = row(cellar::kCaveDupont);
        QStringList listed;
        openOn(cellar::kCaveDupont, [&listed](wines::Fmirl71 &w) {
            winetest::typeInto(w.cmbTypFou, QStringLiteral("Caviste"));
            // This one click raises the question, writes the type after the Yes, and then ends in
            // the refusal, because the new type is not selected.
            QTest::mouseClick(w.btnValider, Qt::LeftButton);
            // Read between the two Validates, to show that the type is already listed while the
            // window still refuses to save.
            for (int i = 0; i < w.cmbTypFou->count(); ++i)
                listed << w.cmbTypFou->itemText(i);
            QVERIFY(w.isVisible());
            w.cmbTypFou->setFocus();
            // One step down has to land on "Caviste": the row read at the end must carry its id.
            QTest::keyClick(w.cmbTypFou, Qt::Key_Down);
            QTest::mouseClick(w.btnValider, Qt::LeftButton);
        });
        QCOMPARE(listed, (QStringList{QStringLiteral("Divers"), QStringLiteral("Caviste")}));
        // The refusal is the last message, so the second Validate raised no other.
        QCOMPARE(mirltest::shownMessages().last(),
                 QStringLiteral("Sélectionnez ou créez un 'Type de fournisseur'."));
        const int type = cell(QStringLiteral("SELECT TFo_Id FROM TypFou WHERE TFoLib = 'Caviste'")).toInt();
        QVERIFY(type > 1);
        // The text ends with the old type id, 1, a single digit: dropping one character and adding
        // the new id gives the row expected, with nothing else changed.
        QCOMPARE(row(cellar::kCaveDupont), before.chopped(1) + QString::number(type));
    }

    // A changed name is given up by Cancel, and the whole row must read as it did before the
    // opening.
    void cancelWritesNothing()
    {
        const QString before = row(cellar::kCaveDupont);
        openOn(cellar::kCaveDupont, [](wines::Fmirl71 &w) {
            winetest::typeInto(w.txtNom, QStringLiteral("Autre Nom"));
            QTest::mouseClick(w.btnAnnuler, Qt::LeftButton);
        });
        QCOMPARE(row(cellar::kCaveDupont), before);
    }
};
MIRL_TEST_CLASS(TestSupplierModification)

#include "supplier_modification_test.moc"
