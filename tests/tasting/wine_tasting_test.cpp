// The tasting sheet of the exit's wine: opened from the exit window on the exit's stock
// line, its wine shown, and its sheet saved, cleared, shown again and deleted, checked in
// table Deg.

#include "support/test_main.h"
#include "support/ui_driver.h"
#include "tasting_driver.h"

#include "data/core/selection.h"
#include "data/core/texts.h"
#include "data/db/connection.h"
#include "data/db/stock_lines.h"
#include "data/db/stock_records.h"
#include "windows/stock/exit_window.h"
#include "windows/tasting/tasting_grid.h"
#include "windows/tasting/wine_tasting_window.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace tastingtest;

class TestWineTasting : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { freshCellar(); }

    void theExitWindowOpensTheSheetOfItsWine()
    {
        core::PickSol = cellar::kPalmer2015;
        stock::Fmirl9 exit;
        showWindow(&exit);
        QString wine;
        mirltest::whenShown(QStringLiteral("Fmirl22"), [&](QWidget *shown) {
            auto *w = static_cast<tasting::Fmirl22 *>(shown);
            wine = w->lblCru->text() + u'|' + w->lblMil->text() + u'|' + w->lblCou->text();
            for (int n : {12, 27})
                QTest::mouseClick(w->grid->label(n), Qt::LeftButton);
            w->btnEnregistrer->click();
            w->btnFermer->click();
        });
        press(&exit, exit.btnDegust);
        backTo(&exit);
        QCOMPARE(wine, QStringLiteral(" Palmer| 2015| Rouge"));
        useLine(cellar::kPalmer2015);
        const QList<qint32> sheets = sheetsOf(db::Solde);
        QCOMPARE(sheets.size(), 1);
        QCOMPARE(marksOf(sheets.first()), (QList<int>{12, 27}));
    }

    void savesClearsResetsAndDeletes()
    {
        useLine(cellar::kPalmer2018);
        tasting::Fmirl22 w;
        showWindow(&w);
        QVERIFY(!w.btnSupprimer->isEnabled());
        QVERIFY(!w.btnInitialiser->isEnabled());
        QVERIFY(w.btnEnregistrer->isDefault());
        for (int n : {12, 27})
            press(&w, w.grid->picture(n));
        press(&w, w.btnEnregistrer);
        const QList<qint32> first = sheetsOf(db::Solde);
        QCOMPARE(first.size(), 1);
        QCOMPARE(marksOf(first.first()), (QList<int>{12, 27}));
        QVERIFY(w.btnSupprimer->isEnabled());
        QVERIFY(w.btnInitialiser->isEnabled());
        QCOMPARE(db::DataDirty, QStringLiteral("1"));

        // Reset shows the stored marks again; clear empties the screen only.
        press(&w, w.grid->label(44));
        press(&w, w.btnInitialiser);
        QCOMPARE(shownMarks(*w.grid), (QList<int>{12, 27}));
        press(&w, w.btnEffacer);
        QCOMPARE(shownMarks(*w.grid), QList<int>{});
        QCOMPARE(marksOf(first.first()), (QList<int>{12, 27}));
        QVERIFY(w.btnSupprimer->isEnabled());
        press(&w, w.grid->label(62));
        press(&w, w.btnEnregistrer);
        QCOMPARE(sheetsOf(db::Solde), first);
        QCOMPARE(marksOf(first.first()), QList<int>{62});

        // A delete, then a save adds one sheet again.
        press(&w, w.btnSupprimer);
        QCOMPARE(sheetsOf(db::Solde), QList<qint32>{});
        QCOMPARE(shownMarks(*w.grid), QList<int>{});
        QVERIFY(!w.btnSupprimer->isEnabled());
        QVERIFY(!w.btnInitialiser->isEnabled());
        press(&w, w.grid->label(61));
        press(&w, w.btnEnregistrer);
        const QList<qint32> again = sheetsOf(db::Solde);
        QCOMPARE(again.size(), 1);
        QVERIFY(again.first() != first.first());
        QCOMPARE(marksOf(again.first()), QList<int>{61});
    }

    void theStoredSheetIsShownAndKeepsWhatNoWindowShows()
    {
        useLine(cellar::kPalmer2015);
        const qint32 id = addSheet({2, 5, 13, 22, 65});
        tasting::Fmirl22 w;
        showWindow(&w);
        QCOMPARE(shownMarks(*w.grid), (QList<int>{2, 5, 13, 22}));
        QVERIFY(w.btnSupprimer->isEnabled());
        press(&w, w.grid->label(12));
        press(&w, w.btnEnregistrer);
        QCOMPARE(sheetsOf(db::Solde), QList<qint32>{id});
        QCOMPARE(marksOf(id), (QList<int>{2, 5, 12, 22, 65}));
        // Choosing a visual intensity un-chooses the hidden item 05 with the others.
        press(&w, w.grid->label(3));
        press(&w, w.btnEnregistrer);
        QCOMPARE(marksOf(id), (QList<int>{3, 12, 22, 65}));
    }

    // Saved again after a delete, the sheet takes the mark that no window shows from the
    // deleted one.
    void aSheetSavedAgainAfterADeleteKeepsWhatNoWindowShows()
    {
        useLine(cellar::kPalmer2015);
        const qint32 old = addSheet({13, 65});
        tasting::Fmirl22 w;
        showWindow(&w);
        press(&w, w.btnSupprimer);
        QCOMPARE(sheetsOf(db::Solde), QList<qint32>{});
        press(&w, w.grid->label(12));
        press(&w, w.btnEnregistrer);
        const QList<qint32> again = sheetsOf(db::Solde);
        QCOMPARE(again.size(), 1);
        QVERIFY(again.first() != old);
        QCOMPARE(marksOf(again.first()), (QList<int>{12, 65}));
        QVERIFY(mirltest::shownMessages().isEmpty());
    }

    // A sheet that another copy of the program deleted meanwhile: Delete says that nothing
    // was deleted, and the window goes on as after a delete.
    void deletingASheetAlreadyGoneSaysNothingWasDeleted()
    {
        useLine(cellar::kPalmer2015);
        const qint32 id = addSheet({13});
        tasting::Fmirl22 w;
        showWindow(&w);
        db::exec(QStringLiteral("DELETE FROM Deg WHERE Deg_Id = ?"), {id});
        const int left = count(QStringLiteral("Deg"));
        mirltest::answerMessage(QStringLiteral("btnOK"));
        press(&w, w.btnSupprimer);
        backTo(&w);
        QCOMPARE(mirltest::shownMessages(), QStringList{core::ResString(QStringLiteral("Fmirl223206mes"))});
        QCOMPARE(count(QStringLiteral("Deg")), left);
        QCOMPARE(shownMarks(*w.grid), QList<int>{});
        QVERIFY(!w.btnSupprimer->isEnabled());
    }

    void theSheetIsTheExitLinesWhateverItsReferenceRows()
    {
        // A wine whose appellation row is gone (a data file that kept no relations): the sheet
        // is still filed under the line's ids.
        useLine(cellar::kPalmer2018);
        db::exec(QStringLiteral("PRAGMA foreign_keys = OFF"));
        db::exec(QStringLiteral("DELETE FROM App WHERE App_Id = ?"), {cellar::kMargaux});
        cellar::reopenTables();
        tasting::Fmirl22 w;
        showWindow(&w);
        QCOMPARE(w.lblApp->text(), QStringLiteral(" "));
        press(&w, w.grid->label(12));
        press(&w, w.btnEnregistrer);
        press(&w, w.btnEnregistrer);
        QCOMPARE(sheetsOf(db::Solde).size(), 1);
        QCOMPARE(count(QStringLiteral("Deg"), QStringLiteral("App_Id = 0")), 0);
        db::exec(QStringLiteral("PRAGMA foreign_keys = ON"));
    }
};
MIRL_TEST_CLASS(TestWineTasting)

#include "wine_tasting_test.moc"
