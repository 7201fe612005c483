// The tasting notes editor: the wine chosen through its six lists, the stored sheet shown
// as stored, and the sheet saved, deleted and refused, checked in table Deg.

#include "support/test_main.h"
#include "support/ui_driver.h"
#include "tasting_driver.h"

#include "data/core/texts.h"
#include "data/db/connection.h"
#include "data/db/stock_lines.h"
#include "data/db/stock_records.h"
#include "windows/tasting/notes_editor_window.h"
#include "windows/tasting/tasting_grid.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace tastingtest;

// Drives the editor by its lists, grid and buttons, then compares the marks on screen with the
// rows of table Deg. Marks are written as lists of item numbers.
class TestNotesEditor : public QObject
{
    Q_OBJECT

    // Palmer, red, of the vintage given, chosen as the user does.
    static void choosePalmer(tasting::Fmirl21 &w, const QString &vintage)
    {
        // Region, wine and colour have one candidate each along this path and get chosen by
        // themselves, so only three picks are needed. On a mismatch QCOMPARE returns from this
        // helper alone, before the vintage is picked, and the calling test runs on, marked as
        // failed.
        pick(&w, w.cmbPays, QStringLiteral("France"));
        pick(&w, w.cmbApp, QStringLiteral("Margaux"));
        QCOMPARE(w.cmbCou->currentText(), QStringLiteral("Rouge"));
        pick(&w, w.cmbMil, vintage);
    }

private Q_SLOTS:
    // Qt Test calls this before each test and each data row, so no sheet carries over from one to
    // the next.
    void init() { freshCellar(); }

    void aCountryOfOneWineRunsTheChoiceDownToItsColours()
    {
        // Italie holds one region, one appellation and one wine; Martin keeps it in two colours.
        addRow(QStringLiteral("Solde"), {{QStringLiteral("Cli_Id"), cellar::kMartin},
                                         {QStringLiteral("Pay_Id"), cellar::kItalie},
                                         {QStringLiteral("Ter_Id"), cellar::kToscane},
                                         {QStringLiteral("App_Id"), cellar::kChianti},
                                         {QStringLiteral("Cru_Id"), cellar::kSolaia},
                                         {QStringLiteral("Cat_Id"), cellar::kWhite},
                                         {QStringLiteral("Mil_Id"), cellar::k2018},
                                         {QStringLiteral("QtéCnt"), 1}});
        // Done before the window is built, so that its lists take in the line just added.
        cellar::reopenTables();
        tasting::Fmirl21 w;
        showWindow(&w);
        QCOMPARE(items(w.cmbPays), (QStringList{"France", "Italie"}));
        QCOMPARE(w.cmbPays->currentIndex(), -1);
        QVERIFY(!w.btnInitialiser->isEnabled());
        pick(&w, w.cmbPays, QStringLiteral("Italie"));
        QCOMPARE(w.cmbTer->currentText(), QStringLiteral("Toscane"));
        QCOMPARE(w.cmbApp->currentText(), QStringLiteral("Chianti"));
        QCOMPARE(w.cmbCru->currentText(), QStringLiteral("Le Solaia"));
        QCOMPARE(items(w.cmbCou), (QStringList{"Blanc", "Rouge"}));
        // With two colours nothing is chosen for the user: the vintages stay empty and the focus
        // waits on the colour list.
        QCOMPARE(w.cmbCou->currentIndex(), -1);
        QCOMPARE(w.cmbMil->count(), 0);
        QVERIFY(w.cmbCou->hasFocus());
        QVERIFY(w.btnInitialiser->isEnabled());
        QVERIFY(!w.btnEnregistrer->isEnabled());
    }

    void aVintageWithAStoredSheetShowsItsMarks()
    {
        useLine(cellar::kPalmer2015);
        addSheet({2, 5, 13, 22, 47, 65});
        tasting::Fmirl21 w;
        showWindow(&w);
        choosePalmer(w, QStringLiteral("2015"));
        // Item 65 is stored but not reported by the grid; item 5 is reported although its picture
        // is hidden.
        QCOMPARE(shownMarks(*w.grid), (QList<int>{2, 5, 13, 22, 47}));
        // The pictures say the same: a marked item looks like the others marked of its kind.
        const auto look = [&](int n) { return w.grid->picture(n)->pixmap().toImage(); };
        // Items 13 and 2 are marked and 12 is not; 47 and 22 are marked items of another kind, and
        // 48 is not marked.
        QCOMPARE(look(13), look(2));
        QVERIFY(look(13) != look(12));
        QCOMPARE(look(47), look(22));
        QVERIFY(look(47) != look(48));
        QVERIFY(!w.grid->picture(5)->isVisible());
        QVERIFY(w.btnSupprimer->isEnabled());
        QVERIFY(!w.btnEnregistrer->isEnabled());
        // Another vintage of the wine has no sheet.
        pick(&w, w.cmbMil, QStringLiteral("2018"));
        QCOMPARE(shownMarks(*w.grid), QList<int>{});
        QVERIFY(!w.btnSupprimer->isEnabled());
    }

    void savingTwiceKeepsOneSheet_data()
    {
        // In the second row the presses on 12, 27, 44 and 62 turn {2, 5, 13, 22, 65} into {2, 5,
        // 12, 22, 27, 44, 62, 65}: 12 takes the place of 13, an option of the same group, and the
        // others are added.
        QTest::addColumn<qint32>("line");
        QTest::addColumn<QString>("vintage");
        QTest::addColumn<QList<int>>("stored");
        QTest::addColumn<QList<int>>("saved");
        QTest::newRow("a new sheet") << cellar::kPalmer2018 << "2018" << QList<int>{}
                                     << QList<int>{12, 27, 44, 62};
        // Items 05 and 65 show nowhere and keep their marks.
        QTest::newRow("a stored sheet") << cellar::kPalmer2015 << "2015" << QList<int>{2, 5, 13, 22, 65}
                                        << QList<int>{2, 5, 12, 22, 27, 44, 62, 65};
    }
    void savingTwiceKeepsOneSheet()
    {
        QFETCH(qint32, line);
        QFETCH(QString, vintage);
        QFETCH(QList<int>, stored);
        QFETCH(QList<int>, saved);
        // The line is made current before the sheet is added, since the sheet belongs to the
        // current line's wine.
        useLine(line);
        if (!stored.isEmpty()) addSheet(stored);
        tasting::Fmirl21 w;
        showWindow(&w);
        choosePalmer(w, vintage);
        for (int n : {12, 27, 44, 62})
            press(&w, w.grid->label(n));
        QVERIFY(w.btnEnregistrer->isEnabled());
        press(&w, w.btnEnregistrer);
        QCOMPARE(sheetsOf(db::Solde).size(), 1);
        QVERIFY(!w.btnEnregistrer->isEnabled());
        QVERIFY(w.btnSupprimer->isEnabled());
        QCOMPARE(db::DataDirty, QStringLiteral("1"));
        // A tick and back: the same marks saved again.
        press(&w, w.grid->picture(27));
        // The first press, on the picture, unticks 27 and this one, on the label, ticks it again,
        // so both ways of pressing are used.
        press(&w, w.grid->label(27));
        press(&w, w.btnEnregistrer);
        QCOMPARE(sheetsOf(db::Solde).size(), 1);
        // One row is there from freshCellar, the other is this wine's; a second save that inserted
        // would make 3.
        QCOMPARE(count(QStringLiteral("Deg")), 2);
        const qint32 id = sheetsOf(db::Solde).value(0);
        QCOMPARE(marksOf(id), saved);
        QList<int> onScreen = saved;
        // The stored marks include 65, which the grid does not report, so it is taken out before
        // comparing with the screen.
        onScreen.removeAll(65);
        QCOMPARE(shownMarks(*w.grid), onScreen);
    }

    void aDeleteThenASaveAddsANewSheet()
    {
        useLine(cellar::kPalmer2015);
        const qint32 old = addSheet({2, 5, 13, 65});
        tasting::Fmirl21 w;
        showWindow(&w);
        choosePalmer(w, QStringLiteral("2015"));
        press(&w, w.btnSupprimer);
        QCOMPARE(sheetsOf(db::Solde).size(), 0);
        QVERIFY(!w.btnSupprimer->isEnabled());
        QVERIFY(!w.btnInitialiser->isEnabled());
        QVERIFY(!w.btnEnregistrer->isEnabled());
        // Deleting clears 2 and 13 from the grid, but the hidden item 5 keeps its mark and goes
        // into the next sheet saved.
        QCOMPARE(shownMarks(*w.grid), QList<int>{5});
        press(&w, w.grid->label(12));
        press(&w, w.btnEnregistrer);
        QCOMPARE(sheetsOf(db::Solde).size(), 1);
        const qint32 id = sheetsOf(db::Solde).value(0);
        // A different id shows that the save inserted a row instead of bringing the deleted one
        // back.
        QVERIFY(id != old);
        // The hidden item 05 as shown; item 65 as the deleted sheet held it.
        QCOMPARE(marksOf(id), (QList<int>{5, 12, 65}));
    }

    // A sheet that another copy of the program deleted meanwhile: Delete says that nothing
    // was deleted.
    void deletingASheetAlreadyGoneSaysNothingWasDeleted()
    {
        useLine(cellar::kPalmer2015);
        const qint32 id = addSheet({13});
        tasting::Fmirl21 w;
        showWindow(&w);
        choosePalmer(w, QStringLiteral("2015"));
        // The row goes after the window has loaded it, so Delete is still enabled and its
        // statement finds nothing to delete.
        db::exec(QStringLiteral("DELETE FROM Deg WHERE Deg_Id = ?"), {id});
        // Queued before the press, because the message opens during it and would otherwise be
        // closed with Escape.
        mirltest::answerMessage(QStringLiteral("btnOK"));
        press(&w, w.btnSupprimer);
        backTo(&w);
        QCOMPARE(mirltest::shownMessages(), QStringList{core::ResString(QStringLiteral("Fmirl213206mes"))});
        QCOMPARE(sheetsOf(db::Solde).size(), 0);
        QVERIFY(!w.btnSupprimer->isEnabled());
    }

    void anIncompleteSheetIsNotSaved()
    {
        tasting::Fmirl21 w;
        showWindow(&w);
        // France settles the region only; colour, appellation, wine and vintage stay open. The key
        // runs owner, country, region, colour, appellation, wine, vintage, so going backwards the
        // last gap met is the colour, where the focus is expected.
        pick(&w, w.cmbPays, QStringLiteral("France"));
        press(&w, w.grid->label(12));
        mirltest::answerMessage(QStringLiteral("btnOK"));
        press(&w, w.btnEnregistrer);
        backTo(&w);
        QCOMPARE(mirltest::shownMessages().size(), 1);
        // The one row is the one freshCellar leaves, so nothing was added.
        QCOMPARE(count(QStringLiteral("Deg")), 1);
        // The last list without a choice, the wine's key read backwards.
        QVERIFY(w.cmbCou->hasFocus());
    }

    void aRefusedWriteKeepsTheMarks_data()
    {
        QTest::addColumn<QString>("refused");
        QTest::newRow("an add") << "INSERT";
        QTest::newRow("an update") << "UPDATE";
        QTest::newRow("a delete") << "DELETE";
    }
    void aRefusedWriteKeepsTheMarks()
    {
        QFETCH(QString, refused);
        useLine(cellar::kPalmer2015);
        // An insert needs a wine without a sheet; an update or a delete needs a stored one to work
        // on.
        if (refused != QLatin1String("INSERT")) addSheet({13});
        // A TEMP trigger lives in the connection and not in the data file. It aborts just the
        // statement kind of this data row, so the program meets a real database error.
        db::exec(QStringLiteral("CREATE TEMP TRIGGER refuse BEFORE %1 ON data.Deg "
                                "BEGIN SELECT RAISE(ABORT, 'refused'); END")
                     .arg(refused));
        tasting::Fmirl21 w;
        showWindow(&w);
        choosePalmer(w, QStringLiteral("2015"));
        // Item 11 replaces 13 where a sheet was stored, so the grid holds {11} in all three cases
        // and differs from what is stored.
        press(&w, w.grid->label(11));
        // Cleared here so that the count below covers only what the refused write shows.
        mirltest::clearShownWindows();
        press(&w, refused == QLatin1String("DELETE") ? w.btnSupprimer : w.btnEnregistrer);
        backTo(&w);
        // Dropped before the checks, since a failing check leaves the test at once and the trigger
        // would stay on the connection for the tests after it.
        db::exec(QStringLiteral("DROP TRIGGER temp.refuse"));
        QCOMPARE(mirltest::shownWindows().size(), 1);
        QCOMPARE(shownMarks(*w.grid), QList<int>{11});
        QVERIFY(w.btnEnregistrer->isEnabled());
        // Delete stays enabled exactly where a stored sheet survived the refusal.
        QCOMPARE(w.btnSupprimer->isEnabled(), refused != QLatin1String("INSERT"));
        QCOMPARE(sheetsOf(db::Solde).size(), refused == QLatin1String("INSERT") ? 0 : 1);
    }
};
MIRL_TEST_CLASS(TestNotesEditor)

#include "notes_editor_test.moc"
