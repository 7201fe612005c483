// The grape-variety grid, as the wine windows carry it: adding a row (and creating a
// variety), deleting a row, the keys of its boxes, and a full grid.

#include "wine_fixture.h"

#include "support/program_folder.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/core/globals.h"
#include "data/core/selection.h"
#include "windows/wines/grape_grid.h"
#include "windows/wines/grape_mix_window.h"
#include "windows/wines/wine_creation_window.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace winetest;

// Exercises the grape grid inside its two host windows, mostly by keys and clicks: Fmirl2A for a
// new wine, and Fmirl2C for a stored mix prepared by openMix(). Choosing or typing a name in
// cmbCepage adds a row with its percentage box, and deleting the row gives the name back to the
// list, so the tests compare rows and list together. Answers to the grid's question must be queued
// before the action that raises it. init() sets up the cellar, five grapes and a wine for each
// run.
class TestGrapeGrid : public QObject
{
    Q_OBJECT

    Place place;
    // Id of the wine added by init(), to which openMix() attaches the stock line and the shares.
    qint32 wine = 0;

    // The grape-mix window on a red wine whose mix holds the given grapes, 10 % each.
    qint32 openMix(const QStringList &stored)
    {
        const qint32 line = addStockLine(wine, kRed, place);
        for (const QString &name : stored) {
            // count() serves here to fetch an id: 0 is taken as no such grape, which is then
            // created.
            const qint32 cep = count(QStringLiteral("SELECT Cep_Id FROM Cepage WHERE CepLib = ?"), {name});
            addMix(wine, cep ? cep : addGrape(name), kRed, 10);
        }
        // No window is opened here. The line is left in core::PickSol, where the Fmirl2C built
        // next by the test finds it.
        core::PickSol = line;
        return line;
    }

private Q_SLOTS:
    void init()
    {
        place = prepareCellar();
        // Off by default, so a created grape gets an abbreviation only in the data row that turns
        // this on.
        core::AbregeOn = false;
        // Added out of alphabetical order, so the list checks also show that the box sorts its
        // entries.
        for (const char *name : {"Syrah", "Grenache", "Mourvèdre", "Cinsault", "Carignan"})
            addGrape(QString::fromUtf8(name));
        wine = addWine(QStringLiteral("Les Tourelles"), place);
        prepareNewWine(QStringLiteral("Les Tourelles"), place, kRed);
    }

    void addingWithoutAName_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("empty") << "";
        QTest::newRow("blanks") << "   ";
    }
    void addingWithoutAName()
    {
        QFETCH(QString, typed);
        wines::Fmirl2A w;
        showActive(&w);
        const QStringList entries = listEntries(w.grid->cmbCepage);
        typeInto(w.grid->cmbCepage, typed);
        // Called directly because btnValider is hidden while the box is empty, which leaves
        // nothing to click.
        w.grid->btnValider_Click();
        QCOMPARE(mirltest::shownMessages(), QStringList{"Sélectionnez ou créez un 'Cépage'."});
        QCOMPARE(w.grid->GrapeRowCount(), 0);
        // The refusal must not leave the typed blanks behind as a new entry.
        QCOMPARE(listEntries(w.grid->cmbCepage), entries);
    }

    void choosingAnEntryAddsItsRow()
    {
        wines::Fmirl2A w;
        showActive(&w);
        QCOMPARE(listEntries(w.grid->cmbCepage),
                 (QStringList{"Carignan", "Cinsault", "Grenache", "Mourvèdre", "Syrah"}));
        w.grid->cmbCepage->setFocus();
        // Down takes the first entry, Carignan, and its row appears at once, without the add
        // button.
        QTest::keyClick(w.grid->cmbCepage, Qt::Key_Down);
        QCOMPARE(shownRows(w.grid), QStringList{"Carignan 0"});
        // The 0 is selected, so the first digit typed replaces it.
        QCOMPARE(w.grid->txtPCent[0]->selectedText(), QStringLiteral("0"));
        QVERIFY(w.grid->txtPCent[0]->hasFocus());
        QVERIFY(!w.grid->btnValider->isVisible());
        QCOMPARE(listEntries(w.grid->cmbCepage), (QStringList{"Cinsault", "Grenache", "Mourvèdre", "Syrah"}));
        // Typing the start of a name shows the add button; clearing it hides it again.
        QTest::keyClicks(w.grid->cmbCepage, QStringLiteral("Sy"));
        QVERIFY(w.grid->btnValider->isVisible());
        QTest::keyClick(w.grid->cmbCepage, Qt::Key_Backspace);
        QTest::keyClick(w.grid->cmbCepage, Qt::Key_Backspace);
        QVERIFY(!w.grid->btnValider->isVisible());
        // Enter neither adds a row nor saves.
        QTest::keyClicks(w.grid->cmbCepage, QStringLiteral("Syrah"));
        QTest::keyClick(w.grid->cmbCepage, Qt::Key_Return);
        QCOMPARE(w.grid->GrapeRowCount(), 1);
        QVERIFY(w.isVisible());
    }

    void creatingAGrapeVariety_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("abbreviations");
        // Left empty when the answer is no; the test then expects no new grape and no row.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("abbreviation");
        QTest::newRow("yes") << "Counoise"
                             << "btnYes" << false << "Counoise"
                             << "";
        // The abbreviation is the first eight characters of the name, accents counted as one:
        // "Vaccarès".
        QTest::newRow("yes with abbreviations") << "Vaccarèse noir"
                                                << "btnYes" << true << "Vaccarèse noir"
                                                << "Vaccarès";
        QTest::newRow("no") << "Counoise"
                            << "btnNo" << false << ""
                            << "";
        // The name is cut after 32 characters, here just behind "long".
        QTest::newRow("longer than 32") << "Cépage au nom beaucoup trop long pour la table"
                                        << "btnYes" << false << "Cépage au nom beaucoup trop long"
                                        << "";
    }
    void creatingAGrapeVariety()
    {
        QFETCH(QString, typed);
        QFETCH(QString, answer);
        QFETCH(bool, abbreviations);
        QFETCH(QString, stored);
        QFETCH(QString, abbreviation);
        core::AbregeOn = abbreviations;
        wines::Fmirl2A w;
        showActive(&w);
        // Queued first, since the question comes up inside addGrapeRow().
        mirltest::answerMessage(answer);
        addGrapeRow(w.grid, typed);
        // The question quotes the name as typed, even when the stored one is shorter.
        QCOMPARE(mirltest::shownMessages(),
                 QStringList{"Le Cépage : '" + typed + "' n'existe pas.\r\nVoulez-vous le créer?"});
        QCOMPARE(mirltest::shownWindows().first().heading, QStringLiteral("Cépages"));
        // Leaving out the five grapes of init() makes the query find just the one created here, or
        // nothing after a no.
        const QString created = QStringLiteral("SELECT CepLib FROM Cepage WHERE CepLib NOT IN "
                                               "('Syrah','Grenache','Mourvèdre','Cinsault','Carignan')");
        if (stored.isEmpty()) {
            QVERIFY(!cell(created).isValid());
            QCOMPARE(w.grid->GrapeRowCount(), 0);
            QVERIFY(holdsFocus(&w, w.grid->cmbCepage));
            return;
        }
        QCOMPARE(cell(created).toString(), stored);
        QCOMPARE(
            cell(QStringLiteral("SELECT CepLab FROM Cepage WHERE CepLib = ?"), {stored}).toString().trimmed(),
            abbreviation);
        QCOMPARE(shownRows(w.grid), QStringList{stored + QStringLiteral(" 0")});
        // A grape that holds a row is not offered again.
        QVERIFY(!listEntries(w.grid->cmbCepage).contains(stored));
        // The variety stays, whatever becomes of the window.
        w.reject();
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM Cepage WHERE CepLib = ?"), {stored}), 1);
    }

    void questionOfTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("closing");
        // The closing article follows the language setting: "la" for Italian and Catalan, "le" for
        // English.
        QTest::newRow("Italian") << "Italian"
                                 << "Voulez-vous la créer?";
        QTest::newRow("Catalan") << "Catalan"
                                 << "Voulez-vous la créer?";
        QTest::newRow("English") << "English"
                                 << "Voulez-vous le créer?";
    }
    void questionOfTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, closing);
        core::LangSetting = language;
        wines::Fmirl2A w;
        showActive(&w);
        mirltest::answerMessage(QStringLiteral("btnNo"));
        addGrapeRow(w.grid, QStringLiteral("Counoise"));
        // value(0) yields an empty string if no message came, so the check fails instead of
        // reading past the list.
        QVERIFY(mirltest::shownMessages().value(0).endsWith(QStringLiteral("\r\n") + closing));
    }

    // Deleting row 2 of five moves rows 3 and 4 up, their ids with them.
    void deletingARowMovesTheRowsBelowUp()
    {
        // Rows count from 0, so the row deleted below is the third, Mourvèdre.
        openMix({QStringLiteral("Syrah"), QStringLiteral("Grenache"), QStringLiteral("Mourvèdre"),
                 QStringLiteral("Cinsault"), QStringLiteral("Carignan")});
        wines::Fmirl2C w;
        showActive(&w);
        QCOMPARE(w.grid->GrapeLastRow(), 4);
        const QString id3 = w.grid->lblCID[3]->text();
        const QString id4 = w.grid->lblCID[4]->text();
        // An edit not yet saved: after the move "30" must stand beside Cinsault, while untouched
        // shares still read "10.0".
        typeInto(w.grid->txtPCent[3], QStringLiteral("30"));
        QTest::mouseClick(w.grid->btnSupprimer[2], Qt::LeftButton);
        QCOMPARE(shownRows(w.grid),
                 (QStringList{"Syrah 10.0", "Grenache 10.0", "Cinsault 30", "Carignan 10.0"}));
        QCOMPARE(w.grid->lblCID[2]->text(), id3);
        QCOMPARE(w.grid->lblCID[3]->text(), id4);
        // The row set free at the bottom is hidden and its id goes back to 0, so no grape is held
        // twice.
        QCOMPARE(w.grid->lblCID[4]->text(), QStringLiteral("0"));
        QVERIFY(!w.grid->txtPCent[4]->isVisible());
        QCOMPARE(listEntries(w.grid->cmbCepage), QStringList{"Mourvèdre"});
        // The last row gone, the grid is empty and the next grape takes row 0.
        for (int i = 0; i < 4; ++i)
            QTest::mouseClick(w.grid->btnSupprimer[0], Qt::LeftButton);
        // GrapeLastRow() is an index, hence -1 for an empty grid, where GrapeRowCount() gives 0.
        QCOMPARE(w.grid->GrapeLastRow(), -1);
        QCOMPARE(listEntries(w.grid->cmbCepage),
                 (QStringList{"Carignan", "Cinsault", "Grenache", "Mourvèdre", "Syrah"}));
        addGrapeRow(w.grid, QStringLiteral("Grenache"));
        QCOMPARE(shownRows(w.grid), QStringList{"Grenache 0"});
    }

    void keysOfAPercentageBox()
    {
        wines::Fmirl2A w;
        showActive(&w);
        addGrapeRow(w.grid, QStringLiteral("Syrah"));
        // The point turns into a comma as it is typed; the other characters are kept, letters
        // included.
        typeInto(w.grid->txtPCent[0], QStringLiteral("12.5 %a"));
        QCOMPARE(w.grid->txtPCent[0]->text(), QStringLiteral("12,5 %a"));
    }

    void aNameAlreadyInARowBringsItForward()
    {
        wines::Fmirl2A w;
        showActive(&w);
        addGrapeRow(w.grid, QStringLiteral("Syrah"));
        addGrapeRow(w.grid, QStringLiteral("Grenache"));
        // The match ignores case: "syrah" leads to row 0 and its percentage box, without a
        // question or a third row.
        addGrapeRow(w.grid, QStringLiteral("syrah"));
        QCOMPARE(w.grid->GrapeRowCount(), 2);
        QVERIFY(w.grid->txtPCent[0]->hasFocus());
        QVERIFY(mirltest::shownMessages().isEmpty());
    }

    void aFullGridTakesNoMoreGrapes()
    {
        // Six more grapes make eleven, one more than the grid has rows.
        for (const char *name : {"Counoise", "Vaccarèse", "Terret", "Muscardin", "Picpoul", "Clairette"})
            addGrape(QString::fromUtf8(name));
        wines::Fmirl2A w;
        showActive(&w);
        while (w.grid->GrapeRowCount() < wines::GrapeGrid::kRows) {
            // Adding a row moves the focus to its percentage box, so each turn has to bring it
            // back to the list.
            w.grid->cmbCepage->setFocus();
            QTest::keyClick(w.grid->cmbCepage, Qt::Key_Down);
        }
        QVERIFY(!w.grid->cmbCepage->isEnabled());
        // One grape is still left to choose, so the box is disabled because the grid is full and
        // not because the list ran out.
        QCOMPARE(listEntries(w.grid->cmbCepage).size(), 1);
        // Row 9 is the last one; freeing it is enough to open the box again.
        QTest::mouseClick(w.grid->btnSupprimer[9], Qt::LeftButton);
        QVERIFY(w.grid->cmbCepage->isEnabled());
    }
};
MIRL_TEST_CLASS(TestGrapeGrid)

#include "grape_grid_test.moc"
