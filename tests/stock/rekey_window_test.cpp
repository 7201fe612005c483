// The re-keying window driven as its user drives it: the attribute, the wine level by
// level, the movement and the new value chosen, Validate clicked; then the rows checked.

#include "exit_driver.h"
#include "support/saving_copies.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/core/selection.h"
#include "data/core/texts.h"
#include "data/db/connection.h"
#include "data/stock/entry_state.h"
#include "data/stock/rekey_state.h"
#include "data/stock/stock_list_state.h"
#include "ui/frame/frame.h"
#include "windows/stock/rekey_window.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <optional>

using namespace exittest;
using namespace cellar;

namespace {

QString text(const char *key)
{
    return core::ResString(QStringLiteral("FmirlF") + QLatin1String(key));
}

// Palmer, red, in bottles: the country, region, appellation, wine and container chosen.
void choosePalmer(stock::FmirlF &w)
{
    pick(&w, w.cmbPays, QStringLiteral("France"));
    pick(&w, w.cmbTer, QStringLiteral("Bordeaux"));
    pick(&w, w.cmbApp, QStringLiteral("Margaux"));
    pick(&w, w.cmbCru, QStringLiteral("Château Palmer"));
    pick(&w, w.cmbCnt, QStringLiteral("Bouteille"));
}

void chooseOption(stock::FmirlF &w, int code)
{
    click(&w, w.lblOpt[std::size_t(code)]);
}

} // namespace

class TestRekeyWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        freshCellar();
        core::PickSol = 0;
        stock::OptionIndex = -1;
    }

    void fromTheMenuTheCountryIsChosenAndNothingIsLocked()
    {
        stock::FmirlF w;
        showWindow(&w);
        QCOMPARE(w.optionState(stock::RekeyCountry), stock::FmirlF::OptState::Chosen);
        for (int c = 1; c < stock::FmirlF::kOptions; ++c)
            QCOMPARE(w.optionState(c), stock::FmirlF::OptState::Free);
        QVERIFY(w.cmbPays->isEnabled());
        QVERIFY(w.cmbPays->count() >= 2);
        QVERIFY(!w.btnValider->isVisible());
        QCOMPARE(w.lblTitre->text(), text("0534tit"));
    }

    // The current unit price, supplier and classification stand in boxes as tall as the text
    // boxes, also while they are empty.
    void theValueBoxesAreAsTallAsTheTextBoxes()
    {
        stock::FmirlF w;
        showWindow(&w);
        for (const QLabel *value : {w.lblPUn, w.lblFou, w.lblCla}) {
            QVERIFY2(value->isVisible(), qPrintable(value->objectName()));
            QVERIFY2(value->height() >= w.txtNPUn->height(), qPrintable(value->objectName()));
        }
    }

    // The only entry of a stock line moved to a vintage without a line: a new line takes the
    // whole line with its rack cells; the window starts over on the same attribute.
    void anEntryMovesToAnotherVintage()
    {
        const qint32 entry = addEntry({kPalmer2015, 5, QStringLiteral("20240101"), 50.0});
        reopenTables();
        stock::FmirlF w;
        showWindow(&w);
        chooseOption(w, stock::RekeyVintage);
        QCOMPARE(w.optionState(stock::RekeyVintage), stock::FmirlF::OptState::Chosen);
        QCOMPARE(w.optionState(stock::RekeyCountry), stock::FmirlF::OptState::Free);
        choosePalmer(w);
        QCOMPARE(w.cmbCou->currentText(), QStringLiteral("Rouge"));
        pick(&w, w.cmbMil, QStringLiteral("2015"));
        // The one movement of the line is chosen at once.
        QCOMPARE(w.cmbMvt->count(), 1);
        QVERIFY(w.cmbMvt->currentText().endsWith(u'E'));
        QVERIFY(!w.btnValider->isVisible());
        pick(&w, w.cmbNMil, QStringLiteral("2020"));
        QVERIFY(w.btnValider->isVisible());
        click(&w, w.btnValider);

        QCOMPARE(cell(QStringLiteral("SELECT Mil_Id FROM Entree WHERE MvE_Id = ?"), {entry}).toInt(), k2020);
        QCOMPARE(count(QStringLiteral("Solde"), QStringLiteral("Sol_Id = 1")), 0);
        const qint32 line =
            cell(QStringLiteral("SELECT Sol_Id FROM Solde WHERE Cli_Id = 1 AND Cru_Id = 1 AND "
                                "Mil_Id = 3 AND Cnt_Id = 1"))
                .toInt();
        QCOMPARE(cell(QStringLiteral("SELECT \"QtéCnt\" FROM Solde WHERE Sol_Id = ?"), {line}).toInt(), 5);
        QCOMPARE(count(QStringLiteral("RDt"), QStringLiteral("Sol_Id = ?"), {line}), 2);
        QCOMPARE(count(QStringLiteral("ClaVin"), QStringLiteral("Cru_Id = 1 AND Mil_Id = 3")), 1);
        // The same attribute, every choice gone.
        QVERIFY(w.isVisible());
        QCOMPARE(w.optionState(stock::RekeyVintage), stock::FmirlF::OptState::Chosen);
        QCOMPARE(w.cmbMil->count(), 0);
        QCOMPARE(w.cmbTer->count(), 0);
        QVERIFY(!w.btnValider->isVisible());
    }

    // An exit can only move to a vintage whose line holds its bottles.
    void anExitRefusesAVintageThatCannotGiveItsBottles()
    {
        db::exec(QStringLiteral("UPDATE Solde SET \"QtéCnt\" = 1 WHERE Sol_Id = 2"));
        addExit({kPalmer2015, 2, QStringLiteral("20240301"), 50.0, 0.0, kDrunk});
        reopenTables();
        stock::FmirlF w;
        showWindow(&w);
        chooseOption(w, stock::RekeyVintage);
        choosePalmer(w);
        pick(&w, w.cmbMil, QStringLiteral("2015"));
        QVERIFY(w.cmbMvt->currentText().endsWith(u'S'));
        mirltest::clearShownWindows();
        pick(&w, w.cmbNMil, QStringLiteral("2018"));

        QCOMPARE(mirltest::shownMessages(), QStringList{text("0538mes")});
        QCOMPARE(stock::NewMil, 0);
        QCOMPARE(w.cmbNMil->currentIndex(), -1);
        QVERIFY(!w.btnValider->isVisible());
    }

    // A region given another country takes every table's rows along; a failure at the last
    // table leaves every row as it was and the window open with its choices.
    // Written; refused by the last table, or met by another copy of the program holding the
    // data file (told as such): nothing written, the choices kept.
    void aRegionMovesToAnotherCountry_data()
    {
        QTest::addColumn<QString>("refusal");
        QTest::newRow("written") << "";
        QTest::newRow("refused by the last table") << "table";
        QTest::newRow("the data file held by another copy") << "held";
    }
    void aRegionMovesToAnotherCountry()
    {
        QFETCH(QString, refusal);
        const bool failing = !refusal.isEmpty();
        if (refusal == u"table") {
            db::exec(QStringLiteral("CREATE TEMP TRIGGER refuse_lines BEFORE UPDATE OF Pay_Id ON Solde "
                                    "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        }
        stock::FmirlF w;
        showWindow(&w);
        pick(&w, w.cmbPays, QStringLiteral("France"));
        pick(&w, w.cmbTer, QStringLiteral("Bordeaux"));
        pick(&w, w.cmbNPays, QStringLiteral("Italie"));
        QVERIFY(w.btnValider->isVisible());
        std::optional<mirltest::OtherCopyHolds> other;
        if (refusal == u"held") other.emplace();
        mirltest::clearShownWindows();
        click(&w, w.btnValider);
        other.reset();
        db::exec(QStringLiteral("DROP TRIGGER IF EXISTS temp.refuse_lines"));

        const int moved = failing ? 0 : 1;
        QCOMPARE(cell(QStringLiteral("SELECT Pay_Id FROM Terroir WHERE Ter_Id = 1")).toInt(),
                 failing ? kFrance : kItalie);
        // Both owners' lines.
        QCOMPARE(count(QStringLiteral("Solde"), QStringLiteral("Ter_Id = 1 AND Pay_Id = 2")), moved * 5);
        QCOMPARE(count(QStringLiteral("Entree"), QStringLiteral("Ter_Id = 1 AND Pay_Id = 2")), moved * 2);
        QCOMPARE(count(QStringLiteral("Cru"), QStringLiteral("Ter_Id = 1 AND Pay_Id = 2")), moved * 2);
        QVERIFY(w.isVisible());
        if (failing) {
            QCOMPARE(mirltest::shownWindows().size(), 1);
            if (refusal == u"held")
                QCOMPARE(mirltest::shownMessages(), QStringList{mirltest::fileInUseMessage()});
            QCOMPARE(w.cmbTer->currentText(), QStringLiteral("Bordeaux"));
            QCOMPARE(w.cmbNPays->currentText(), QStringLiteral("Italie"));
        } else {
            QVERIFY(mirltest::shownWindows().isEmpty());
            QCOMPARE(w.cmbTer->count(), 0);
        }
        if (refusal == u"held") {
            // The other copy done, Validate again moves the region.
            mirltest::clearShownWindows();
            click(&w, w.btnValider);
            QVERIFY2(mirltest::shownWindows().isEmpty(), qPrintable(mirltest::shownMessages().join(u'|')));
            QCOMPARE(cell(QStringLiteral("SELECT Pay_Id FROM Terroir WHERE Ter_Id = 1")).toInt(), kItalie);
            QCOMPARE(count(QStringLiteral("Solde"), QStringLiteral("Ter_Id = 1 AND Pay_Id = 2")), 5);
        }
    }

    // Opened on a stock line for one attribute: the wine chosen and locked, the other
    // options locked, the window closed once the change is written.
    void onAStockLineTheWineIsPresetAndTheWindowCloses()
    {
        const qint32 entry = addEntry({kPalmer2018, 4, QStringLiteral("20240101"), 50.0});
        reopenTables();
        core::PickSol = kPalmer2018;
        stock::OptionIndex = stock::RekeyContainer;
        stock::EtatRefresh = false;
        stock::FmirlF w;
        showWindow(&w);
        QCOMPARE(w.optionState(stock::RekeyContainer), stock::FmirlF::OptState::Chosen);
        QCOMPARE(w.optionState(stock::RekeyCountry), stock::FmirlF::OptState::Locked);
        for (QComboBox *locked : {w.cmbPays, w.cmbTer, w.cmbApp, w.cmbCru, w.cmbCnt, w.cmbCou, w.cmbMil})
            QVERIFY2(!locked->isEnabled(), qPrintable(locked->objectName()));
        QCOMPARE(w.cmbCru->currentText(), QStringLiteral("Château Palmer"));
        QCOMPARE(w.cmbMil->currentText(), QStringLiteral("2018"));
        QCOMPARE(w.cmbMvt->currentIndex(), 0);
        QVERIFY(!w.btnValider->isVisible());
        // A click on a locked option changes nothing.
        chooseOption(w, stock::RekeyVintage);
        QCOMPARE(w.optionState(stock::RekeyVintage), stock::FmirlF::OptState::Locked);
        pick(&w, w.cmbNCnt, QStringLiteral("Magnum"));
        QVERIFY(w.btnValider->isVisible());
        click(&w, w.btnValider);

        QTRY_VERIFY(!w.isVisible());
        QCOMPARE(w.result(), int(QDialog::Accepted));
        QVERIFY(stock::EtatRefresh);
        QCOMPARE(cell(QStringLiteral("SELECT Cnt_Id FROM Entree WHERE MvE_Id = ?"), {entry}).toInt(),
                 kMagnum);
        QCOMPARE(count(QStringLiteral("Solde"), QStringLiteral("Sol_Id = 2")), 0);
        QCOMPARE(count(QStringLiteral("Solde"), QStringLiteral("Cli_Id = 1 AND Cru_Id = 1 AND Mil_Id = 2 AND "
                                                               "Cnt_Id = 2 AND \"QtéCnt\" = 4")),
                 1);
    }

    // The entry that a list of entries hands over stands where the movement list stands, and
    // Validate shows beside Close, at the window's first size as at another.
    void controlsShownLaterStandInTheirPlaces()
    {
        db::Entree.Mvt_Id = addEntry({kPalmer2018, 4, QStringLiteral("20240101"), 50.0});
        reopenTables();
        core::PickSol = kPalmer2018;
        stock::OptionIndex = stock::RekeyContainer;
        stock::EtatMode = QStringLiteral("1");
        stock::FmirlF w;
        showWindow(&w);
        QVERIFY(w.lblMvtES->isVisible());
        QVERIFY(!w.cmbMvt->isVisible());
        QCOMPARE(w.lblMvtES->geometry(), w.cmbMvt->geometry());
        // Seen above the window's background, not under it.
        QCOMPARE(w.childAt(w.lblMvtES->mapTo(&w, w.lblMvtES->rect().center())), w.lblMvtES);
        pick(&w, w.cmbNCnt, QStringLiteral("Magnum"));
        QVERIFY(w.btnValider->isVisible());
        const QString misplaced = mirltest::placedBefore(w.btnValider, w.btnFermer);
        QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced));
        w.frame->SR_Click(0);
        const QString zoomed = mirltest::placedBefore(w.btnValider, w.btnFermer);
        QVERIFY2(zoomed.isEmpty(), qPrintable(zoomed));
        QCOMPARE(w.lblMvtES->geometry(), w.cmbMvt->geometry());
    }
};
MIRL_TEST_CLASS(TestRekeyWindow)

#include "rekey_window_test.moc"
