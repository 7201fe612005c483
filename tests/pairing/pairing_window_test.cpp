// The pairing editor and consultation: a wine and a dish chosen through their lists as the
// user does, pairings added and removed and checked in table CruMet, the two lists of the
// window, a click in them carried back into the lists, and what the consultation offers.

#include "exit_driver.h"
#include "support/saving_copies.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/core/texts.h"
#include "data/db/connection.h"
#include "data/db/stock_records.h"
#include "windows/pairing/pairing_window.h"
#include "windows/pairing/recipe_viewer.h"
#include "windows/table/window_table.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

using namespace exittest;

namespace {

qint32 typeId(const char *label)
{
    return cell(QStringLiteral("SELECT TMt_Id FROM TypMet WHERE TMtLib = ?"), {QString::fromUtf8(label)})
        .toInt();
}

qint32 addDish(const char *label, const char *type)
{
    return addRow(QStringLiteral("Met"), {{QStringLiteral("MetLib"), QString::fromUtf8(label)},
                                          {QStringLiteral("TMt_Id"), typeId(type)}});
}

// A pairing of Palmer (France, Bordeaux, Margaux, red) with the dish, stored as the window
// stores it.
void addPalmerPairing(qint32 dish, const char *type, qint32 vintage, qint32 owner)
{
    addRow(QStringLiteral("CruMet"), {{QStringLiteral("Pay_Id"), cellar::kFrance},
                                      {QStringLiteral("Ter_Id"), cellar::kBordeaux},
                                      {QStringLiteral("Cat_Id"), cellar::kRed},
                                      {QStringLiteral("App_Id"), cellar::kMargaux},
                                      {QStringLiteral("Cru_Id"), cellar::kPalmer},
                                      {QStringLiteral("Mil_Id"), vintage},
                                      {QStringLiteral("Met_Id"), dish},
                                      {QStringLiteral("TMt_Id"), typeId(type)},
                                      {QStringLiteral("Cli_Id"), owner}});
}

QStringList column(const QTreeWidget *list, int c)
{
    QStringList out;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        out << list->topLevelItem(i)->text(c);
    return out;
}

int pairings(const QString &where = QStringLiteral("1"), const QVariantList &params = {})
{
    return count(QStringLiteral("CruMet"), where, params);
}

void choosePalmer(pairing::PairingWindow &w, const QString &vintage)
{
    pick(&w, w.cmbPays, QStringLiteral("France"));
    pick(&w, w.cmbTer, QStringLiteral("Bordeaux"));
    pick(&w, w.cmbApp, QStringLiteral("Margaux"));
    pick(&w, w.cmbCru, QStringLiteral("Palmer"));
    QCOMPARE(w.cmbCou->currentText(), QStringLiteral("Rouge"));
    pick(&w, w.cmbMil, vintage);
}

} // namespace

class TestPairingWindows : public QObject
{
    Q_OBJECT

    qint32 agneau_ = 0, sole_ = 0;

private Q_SLOTS:
    void init()
    {
        freshCellar();
        agneau_ = addDish("Agneau de sept heures", "Viande rouge");
        sole_ = addDish("Sole", "Poisson");
        reopenTables();
    }

    void pairingsAreAddedOnceAndRemovedExactly()
    {
        // Dupont's pairing of the same wine and dish is not Martin's.
        addPalmerPairing(agneau_, "Viande rouge", 1, cellar::kDupont);
        reopenTables();
        pairing::FAMV04 w;
        showWindow(&w);
        const QString any = core::ResString(QStringLiteral("FAMV041476lst"));
        choosePalmer(w, QStringLiteral("2018"));
        QCOMPARE(w.lblTitCru->text(), QStringLiteral("Château"));
        QCOMPARE(w.lblQte->text(), QStringLiteral("4"));
        QCOMPARE(items(w.cmbMil), (QStringList{any, "2018", "2015"}));
        QCOMPARE(w.ModeListe, 1);
        pick(&w, w.cmbTMt, QStringLiteral("Viande rouge"));
        pick(&w, w.cmbMets, QStringLiteral("Agneau de sept heures"));
        QVERIFY(w.btnAjout->isEnabled());
        QVERIFY(!w.btnSupp->isEnabled());
        click(&w, w.btnAjout);
        const QString martin2018 =
            QStringLiteral("Cru_Id = 1 AND Mil_Id = 2 AND Met_Id = ? AND Cli_Id = 1 AND "
                           "Pay_Id = 1 AND Ter_Id = 1 AND App_Id = 1 AND Cat_Id = 1 AND "
                           "TMt_Id = ?");
        QCOMPARE(pairings(martin2018, {agneau_, typeId("Viande rouge")}), 1);
        QCOMPARE(db::DataDirty, QStringLiteral("1"));
        QVERIFY(!w.btnAjout->isEnabled());
        QVERIFY(w.btnSupp->isEnabled());

        // For any vintage: a row of its own, with vintage 1.
        pick(&w, w.cmbMil, any);
        QCOMPARE(w.lblQte->text(), QStringLiteral("9"));
        pick(&w, w.cmbMets, QStringLiteral("Agneau de sept heures"));
        click(&w, w.btnAjout);
        QCOMPARE(pairings(QStringLiteral("Cli_Id = 1 AND Mil_Id = 1")), 1);
        QCOMPARE(pairings(QStringLiteral("Cli_Id = 1")), 2);
        // The same pairing again is refused.
        pick(&w, w.cmbMil, QStringLiteral("2018"));
        pick(&w, w.cmbMets, QStringLiteral("Agneau de sept heures"));
        mirltest::clearShownWindows();
        w.btnAjout->setEnabled(true);
        click(&w, w.btnAjout);
        QCOMPARE(mirltest::shownMessages(),
                 QStringList{QStringLiteral("\r\n") + core::ResString(QStringLiteral("FAMV041482mes"))});
        QCOMPARE(pairings(QStringLiteral("Cli_Id = 1")), 2);

        // Removing the 2018 pairing leaves the others, Dupont's included.
        QVERIFY(w.btnSupp->isEnabled());
        click(&w, w.btnSupp);
        QCOMPARE(pairings(QStringLiteral("Cli_Id = 1 AND Mil_Id = 2")), 0);
        QCOMPARE(pairings(QStringLiteral("Cli_Id = 1")), 1);
        QCOMPARE(pairings(QStringLiteral("Cli_Id = 2")), 1);
        // The window is reset afterwards.
        QCOMPARE(w.cmbPays->currentIndex(), -1);
        QVERIFY(!w.btnSupp->isEnabled());
    }

    // Added or removed while another copy of the program holds the data file: the message
    // says so, the pairings stay as they were and so do the choices; made again once the
    // other copy is done, the change lands.
    void aPairingSavedWhileTheOtherCopyHoldsTheFileCanBeSavedAgain_data()
    {
        QTest::addColumn<bool>("remove");
        QTest::newRow("added") << false;
        QTest::newRow("removed") << true;
    }
    void aPairingSavedWhileTheOtherCopyHoldsTheFileCanBeSavedAgain()
    {
        QFETCH(bool, remove);
        if (remove) {
            addPalmerPairing(agneau_, "Viande rouge", cellar::k2018, cellar::kMartin);
            reopenTables();
        }
        pairing::FAMV04 w;
        showWindow(&w);
        choosePalmer(w, QStringLiteral("2018"));
        pick(&w, w.cmbTMt, QStringLiteral("Viande rouge"));
        pick(&w, w.cmbMets, QStringLiteral("Agneau de sept heures"));
        QPushButton *save = remove ? w.btnSupp : w.btnAjout;
        QVERIFY(save->isEnabled());
        const QString martin2018 = QStringLiteral("Cli_Id = 1 AND Mil_Id = 2 AND Met_Id = ?");
        mirltest::OtherCopyHolds other;
        mirltest::clearShownWindows();
        click(&w, save);
        QCOMPARE(mirltest::shownMessages(), QStringList{mirltest::fileInUseMessage()});
        QCOMPARE(pairings(martin2018, {agneau_}), remove ? 1 : 0);
        QVERIFY(save->isEnabled());
        QCOMPARE(w.cmbMets->currentText(), QStringLiteral("Agneau de sept heures"));

        other.release();
        mirltest::clearShownWindows();
        click(&w, save);
        QVERIFY2(mirltest::shownWindows().isEmpty(), qPrintable(mirltest::shownMessages().join(u'|')));
        QCOMPARE(pairings(martin2018, {agneau_}), remove ? 0 : 1);
    }

    void theListsShowEitherSideAndAClickCarriesItBack()
    {
        addPalmerPairing(agneau_, "Viande rouge", 1, cellar::kMartin);
        addPalmerPairing(sole_, "Poisson", 2, cellar::kMartin);
        reopenTables();
        pairing::FAMV04 w;
        showWindow(&w);
        choosePalmer(w, QStringLiteral("2015"));
        QCOMPARE(w.ModeListe, 1);
        QCOMPARE(column(w.lvwMV, 0), QStringList{QStringLiteral("  Viande rouge")});
        QCOMPARE(column(w.lvwMV, 1), QStringList{QStringLiteral("Agneau de sept heures")});
        // The dishes of a vintage only.
        pick(&w, w.cmbMil, QStringLiteral("2018"));
        QCOMPARE(column(w.lvwMV, 1), QStringList{QStringLiteral("Sole")});
        // A click on the dish takes it into the dish lists.
        clickRow(w, 0);
        QCOMPARE(w.cmbTMt->currentText(), QStringLiteral("Poisson"));
        QCOMPARE(w.cmbMets->currentText(), QStringLiteral("Sole"));
        // The wines of the dish, then a click that chooses the wine again.
        btnReinitAndChooseSole(w);
        QCOMPARE(w.ModeListe, 2);
        QCOMPARE(column(w.lvwMV, 2), QStringList{QStringLiteral("Château  Palmer")});
        QCOMPARE(column(w.lvwMV, 3), QStringList{QStringLiteral("2018")});
        clickRow(w, 0);
        QCOMPARE(w.cmbPays->currentText(), QStringLiteral("France"));
        QCOMPARE(w.cmbCru->currentText(), QStringLiteral("Palmer"));
        QCOMPARE(w.cmbCou->currentText(), QStringLiteral("Rouge"));
        QCOMPARE(w.cmbMil->currentText(), QStringLiteral("2018"));
        QCOMPARE(w.lblQte->text(), QStringLiteral("4"));
    }

    void theConsultationOffersTheOwnersStockAndPairedTypes()
    {
        // A wine of Margaux that Martin never stocked, and a pairing of Dupont's.
        addRow(QStringLiteral("Cru"), {{QStringLiteral("CruLib"), QStringLiteral("Giscours")},
                                       {QStringLiteral("App_Id"), cellar::kMargaux},
                                       {QStringLiteral("Ter_Id"), cellar::kBordeaux},
                                       {QStringLiteral("Pay_Id"), cellar::kFrance}});
        addPalmerPairing(agneau_, "Viande rouge", 1, cellar::kMartin);
        addPalmerPairing(sole_, "Poisson", 2, cellar::kMartin);
        const qint32 tarte = addDish("Tarte", "Dessert");
        addPalmerPairing(tarte, "Dessert", 1, cellar::kDupont);
        reopenTables();
        pairing::FAMV06 w;
        showWindow(&w);
        QVERIFY(!w.findChild<QPushButton *>(QStringLiteral("btnAjout")));
        QCOMPARE(items(w.cmbTMt), (QStringList{"Poisson", "Viande rouge"}));
        pick(&w, w.cmbPays, QStringLiteral("France"));
        pick(&w, w.cmbTer, QStringLiteral("Bordeaux"));
        pick(&w, w.cmbApp, QStringLiteral("Margaux"));
        // One stocked wine of Margaux: it chooses itself, and its one colour.
        QCOMPARE(items(w.cmbCru), QStringList{QStringLiteral("Palmer")});
        QCOMPARE(w.cmbCru->currentText(), QStringLiteral("Palmer"));
        QCOMPARE(w.cmbCou->currentText(), QStringLiteral("Rouge"));
        // Any vintage: every dish paired with any vintage, each once.
        pick(&w, w.cmbMil, core::ResString(QStringLiteral("FAMV061476lst")));
        QCOMPARE(w.lblQte->text(), QStringLiteral("9"));
        QCOMPARE(column(w.lvwMV, 1), (QStringList{"Agneau de sept heures", "Sole"}));
        // The window clicked its own first row.
        QCOMPARE(w.cmbTMt->currentText(), QStringLiteral("Viande rouge"));
        QCOMPARE(w.cmbMets->currentText(), QStringLiteral("Agneau de sept heures"));
        // Every dish of a type is offered, paired or not.
        pick(&w, w.cmbTMt, QStringLiteral("Poisson"));
        QCOMPARE(w.cmbMets->currentText(), QStringLiteral("Sole"));
    }

    // A dish chosen, then another type: the pairing added is stored under the dish's own
    // type, as every pairing of the dish is, and the recipe viewer names the dish under it.
    void theDishKeepsItsOwnTypeAfterAnotherTypeIsChosen()
    {
        const qint32 bar =
            addRow(QStringLiteral("Met"), {{QStringLiteral("MetLib"), QStringLiteral("Bar")},
                                           {QStringLiteral("TMt_Id"), typeId("Poisson")},
                                           {QStringLiteral("MetRec"), QStringLiteral("{\\rtf1 Au four}")}});
        reopenTables();
        pairing::FAMV04 w;
        showWindow(&w);
        choosePalmer(w, QStringLiteral("2018"));
        pick(&w, w.cmbTMt, QStringLiteral("Poisson"));
        pick(&w, w.cmbMets, QStringLiteral("Bar"));
        pick(&w, w.cmbTMt, QStringLiteral("Dessert"));
        QVERIFY(w.btnAjout->isEnabled());
        click(&w, w.btnAjout);
        QCOMPARE(pairings(QStringLiteral("Met_Id = ? AND TMt_Id = ?"), {bar, typeId("Poisson")}), 1);
        QCOMPARE(pairings(), 1);
        QVERIFY(w.btnRecette->isEnabled());
        QString shown;
        mirltest::whenShown(QStringLiteral("FAMV05"), [&shown](QWidget *window) {
            auto *viewer = qobject_cast<pairing::FAMV05 *>(window);
            shown = viewer->lblTMt->text().trimmed() + u'/' + viewer->lblMet->text().trimmed();
            viewer->close();
        });
        click(&w, w.btnRecette);
        QCOMPARE(shown, QStringLiteral("Poisson/Bar"));
    }

private:
    static void clickRow(pairing::PairingWindow &w, int row)
    {
        backTo(&w);
        QTest::mouseClick(w.lvwMV->viewport(), Qt::LeftButton, {},
                          w.lvwMV->visualItemRect(w.lvwMV->topLevelItem(row)).center());
    }
    static void btnReinitAndChooseSole(pairing::PairingWindow &w)
    {
        click(&w, w.btnReinit);
        pick(&w, w.cmbTMt, QStringLiteral("Poisson"));
        pick(&w, w.cmbMets, QStringLiteral("Sole"));
    }
};
MIRL_TEST_CLASS(TestPairingWindows)

#include "pairing_window_test.moc"
