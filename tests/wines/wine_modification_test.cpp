// The wine modification window, as the reference-list editor opens it on a wine.

#include "wine_fixture.h"

#include "support/program_folder.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/core/globals.h"
#include "data/db/connection.h"
#include "data/db/reference_records.h"
#include "ui/controls/box_pictures.h"
#include "windows/table/window_table.h"
#include "windows/wines/grape_grid.h"
#include "windows/wines/wine_modification_window.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace winetest;

// Each case acts on the window inside the callback given to open() and reads the database after
// open() returns. The callback must therefore end with the window closed, by a save that succeeds
// or by reject().
class TestWineModification : public QObject
{
    Q_OBJECT

    Place place;
    // Ids of the rows that init() adds; it fills them again before each test function and each
    // data row.
    qint32 wine = 0;
    qint32 syrah = 0, grenache = 0;

    // The first `count` colours, as ids for stock lines: 2 gives kRed and kWhite, 0 an empty list.
    // The 4 is reached only with a count of 4, for which colourOptions() first adds a fourth row
    // to Categ.
    static QList<int> colours(qint32 count) { return QList<int>{kRed, kWhite, kRose, 4}.mid(0, count); }

    // Opens the window on the wine, lets `drive` act on it, and waits until it closes.
    void open(const std::function<void(wines::Fmirl2B &)> &drive)
    {
        // showWindow() gets nothing but the window's name, so the wine has to be set before it.
        prepareWine(wine);
        // Registered before showWindow(), which comes back only once the window is closed; after
        // that call there would be no window left to act on.
        mirltest::whenShown(QStringLiteral("Fmirl2B"),
                            [drive](QWidget *w) { drive(*qobject_cast<wines::Fmirl2B *>(w)); });
        mainwin::showWindow(QStringLiteral("Fmirl2B"));
    }

private Q_SLOTS:
    // Qt Test runs this before each test function and each data row, so a case may change the wine
    // and its mixes freely.
    void init()
    {
        place = prepareCellar();
        // A global that abbreviationBox() changes; setting it here keeps one case from affecting
        // the next.
        core::AbregeOn = true;
        syrah = addGrape(QStringLiteral("Syrah"));
        grenache = addGrape(QStringLiteral("Grenache"));
        wine = addWine(QStringLiteral("Les Tourelles"), place);
        // Both mixes add up to 100, red as 60 + 40 and white as 100 alone. No stock line is added
        // here: each case decides which colours the cellar holds, so a mix can exist for a colour
        // without stock.
        addMix(wine, syrah, kRed, 60);
        addMix(wine, grenache, kRed, 40);
        addMix(wine, grenache, kWhite, 100);
    }

    // The colour choice follows the colours in stock. One colour is shown as a plain label, two or
    // three as options with the first one chosen, and none or four leave the window without a
    // colour and with an empty grid.
    void colourOptions_data()
    {
        QTest::addColumn<int>("stockColours");
        QTest::addColumn<QString>("colour");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("one") << 1 << "Rouge" << QStringList{} << QStringList{"Syrah 60.0", "Grenache 40.0"};
        // The option texts begin with a blank and are compared exactly, whereas the label's
        // "Rouge" has none.
        QTest::newRow("two") << 2 << "Rouge" << QStringList{" Rouge", " Blanc"}
                             << QStringList{"Syrah 60.0", "Grenache 40.0"};
        QTest::newRow("three") << 3 << "Rouge" << QStringList{" Rouge", " Blanc", " Rosé"}
                               << QStringList{"Syrah 60.0", "Grenache 40.0"};
        QTest::newRow("none") << 0 << "" << QStringList{} << QStringList{};
        QTest::newRow("four") << 4 << "" << QStringList{} << QStringList{};
    }
    void colourOptions()
    {
        QFETCH(int, stockColours);
        QFETCH(QString, colour);
        QFETCH(QStringList, options);
        QFETCH(QStringList, rows);
        // The cellar knows three colours: a fourth one for the wine's fourth line.
        if (stockColours > 3)
            cellar::addRow(QStringLiteral("Categ"), {{QStringLiteral("CatLib"), QStringLiteral("Jaune")}});
        // One stock line per colour, added before the window opens because the options are
        // expected as soon as it is shown.
        for (const int c : colours(stockColours))
            addStockLine(wine, c, place);
        open([&](wines::Fmirl2B &w) {
            QStringList shown;
            // Hidden options are skipped, so a leftover text in one of them does not count; the
            // order of the indexes is the order expected in `options`.
            for (int i = 0; i < wines::Fmirl2B::kColours; ++i) {
                if (w.lblOptCou[i]->isVisible()) shown << w.lblOptCou[i]->text();
            }
            QCOMPARE(shown, options);
            // Label and options exclude each other. The label's text is still checked while
            // hidden: with two colours it must already read "Rouge".
            QCOMPARE(w.lblCou->isVisible(), options.isEmpty());
            QCOMPARE(w.lblCou->text(), colour);
            QCOMPARE(shownRows(w.grid), rows);
            if (!options.isEmpty()) QVERIFY(wines::showsPicture(w.imgOptCou[0], w.imgTOpt));
            // Without a colour the save writes no grape row and deletes none.
            if (rows.isEmpty()) {
                addGrapeRow(w.grid, QStringLiteral("Syrah"));
                QTest::mouseClick(w.btnEnregistrer, Qt::LeftButton);
            }
            // Closes the window in both branches; for the rows with a colour nothing was saved
            // before this.
            w.reject();
        });
        // Holds for every data row, including those where a Syrah row was added and the save
        // clicked. The grid shows "Syrah 60.0" where the stored share reads "Syrah 60".
        QCOMPARE(mix(wine, kRed), (QStringList{"Syrah 60", "Grenache 40"}));
    }

    // Another colour reloads the grid: what was not saved for the first is dropped.
    void choosingAnotherColour()
    {
        // Two stock colours are needed for options 0 and 1 to exist; red comes first and is the
        // one chosen at the start.
        addStockLine(wine, kRed, place);
        addStockLine(wine, kWhite, place);
        open([](wines::Fmirl2B &w) {
            // Removes Syrah from the red grid without saving. The click on the colour already
            // chosen must then leave the grid alone: a reload would bring "Syrah 60.0" back.
            QTest::mouseClick(w.grid->btnSupprimer[0], Qt::LeftButton);
            QTest::mouseClick(w.lblOptCou[0], Qt::LeftButton);
            QCOMPARE(shownRows(w.grid), QStringList{"Grenache 40.0"});
            // This click goes to the picture where the earlier one went to the text, so both parts
            // of an option are covered. It moves the ticked picture from option 0 to option 1 and
            // loads the white mix.
            QTest::mouseClick(w.imgOptCou[1], Qt::LeftButton);
            QCOMPARE(w.lblCou->text(), QStringLiteral("Blanc"));
            QVERIFY(wines::showsPicture(w.imgOptCou[1], w.imgTOpt));
            QVERIFY(wines::showsPicture(w.imgOptCou[0], w.imgFOpt));
            QCOMPARE(shownRows(w.grid), QStringList{"Grenache 100.0"});
            // 80 for Grenache and 20 for the new Syrah row make 100, so the total does not stand
            // in the way of the save.
            typeInto(w.grid->txtPCent[0], QStringLiteral("80"));
            addGrapeRow(w.grid, QStringLiteral("Syrah"));
            typeInto(w.grid->txtPCent[1], QStringLiteral("20"));
            QTest::mouseClick(w.btnEnregistrer, Qt::LeftButton);
        });
        // The save touches the colour on show alone: red still has the Syrah row that was deleted
        // in the grid but never saved.
        QCOMPARE(mix(wine, kRed), (QStringList{"Syrah 60", "Grenache 40"}));
        QCOMPARE(mix(wine, kWhite), (QStringList{"Grenache 80", "Syrah 20"}));
    }

    // Fills every box with a value that tests a limit or a conversion, saves, then compares the
    // stored columns.
    void savesTheWine()
    {
        addStockLine(wine, kRed, place);
        open([](wines::Fmirl2B &w) {
            QCOMPARE(w.lblVin->text(), QStringLiteral("Château Les Tourelles"));
            QCOMPARE(w.cmbTit->currentText(), QStringLiteral("Château"));
            // The name box opens with its whole text selected.
            QCOMPARE(w.txtCru->selectedText(), QStringLiteral("Les Tourelles"));
            // 36 characters are typed and 31 come back from the database: the last word is cut off
            // without a message.
            typeInto(w.txtCru, QStringLiteral("Les Tourelles de Longueville du Haut"));
            typeInto(w.txtAbr, QStringLiteral("TourLong"));
            // 70 characters go in and 64 are stored.
            typeInto(w.txtCom, QString(70, u'c'));
            QTest::mouseClick(w.lblChkEff, Qt::LeftButton);
            typeInto(w.cmbTit, QStringLiteral("Domaine"));
            // One share is typed with a comma and the other with a point; both must be read as
            // decimals, 59.5 + 40.5 = 100.
            typeInto(w.grid->txtPCent[0], QStringLiteral("59,5"));
            typeInto(w.grid->txtPCent[1], QStringLiteral("40.5"));
            QTest::mouseClick(w.btnEnregistrer, Qt::LeftButton);
        });
        const db::QueryRows rows = db::select(
            QStringLiteral("SELECT CruLib, CruLab, CruCom, Eff_Chk, Tit_Id FROM Cru WHERE Cru_Id = ?"),
            {wine});
        QCOMPARE(rows.value(0, QStringLiteral("CruLib")).toString(),
                 QStringLiteral("Les Tourelles de Longueville du"));
        QCOMPARE(rows.value(0, QStringLiteral("CruLab")).toString(), QStringLiteral("TourLong"));
        QCOMPARE(rows.value(0, QStringLiteral("CruCom")).toString(), QString(64, u'c'));
        QCOMPARE(rows.value(0, QStringLiteral("Eff_Chk")).toBool(), true);
        // The title was typed as text, yet the wine stores the id of the matching title.
        QCOMPARE(rows.value(0, QStringLiteral("Tit_Id")).toInt(), kDomaine);
        QCOMPARE(mix(wine, kRed), (QStringList{"Syrah 59.5", "Grenache 40.5"}));
        // White has no stock line here, so the window never showed its mix and the save must leave
        // it as it was.
        QCOMPARE(mix(wine, kWhite), QStringList{"Grenache 100"});
    }

    // `nameAfter` is what the name box holds after the refusal: a blank name is replaced by the
    // stored one, while a duplicate name stays as typed so that it can be corrected.
    void refusedSaves_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("share");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("nameAfter");
        QTest::newRow("blank name") << "   "
                                    << "60"
                                    << "Le nom du Vin est obligatoire."
                                    << "Les Tourelles";
        // Differs from the stored "Clos des Lys" in case alone, so the comparison must ignore
        // case.
        QTest::newRow("name of another wine")
            << "clos des lys"
            << "60"
            << "Un vin de ce nom existe déjà dans ce pays, ce terroir et cette appellation."
            << "clos des lys";
        // Whole, this name is unique; cut as savesTheWine() shows, it equals the second wine added
        // in refusedSaves(). The check must therefore use the cut name, while the box keeps the
        // full one.
        QTest::newRow("name that the column cuts to another wine's")
            << "Les Tourelles de Longueville du Haut"
            << "60"
            << "Un vin de ce nom existe déjà dans ce pays, ce terroir et cette appellation."
            << "Les Tourelles de Longueville du Haut";
        // 60.5 + 40 gives the 100.5 of the message. The name is blank as well, so this row also
        // fixes the order: the total is checked first, and the name box is not yet restored.
        QTest::newRow("total above 100") << "   "
                                         << "60,5"
                                         << "100.5% : Ça fait beaucoup!"
                                         << "   ";
    }
    void refusedSaves()
    {
        QFETCH(QString, name);
        QFETCH(QString, share);
        QFETCH(QString, message);
        QFETCH(QString, nameAfter);
        // Both wines go in the same place as the edited one, since the message speaks of a
        // duplicate within one country, region and appellation.
        addWine(QStringLiteral("Clos des Lys"), place);
        addWine(QStringLiteral("Les Tourelles de Longueville du"), place);
        addStockLine(wine, kRed, place);
        open([&](wines::Fmirl2B &w) {
            typeInto(w.txtCru, name);
            typeInto(w.grid->txtPCent[0], share);
            QTest::mouseClick(w.btnEnregistrer, Qt::LeftButton);
            // Comparing the whole list also proves that a refusal shows a single message, even
            // when two values are wrong.
            QCOMPARE(mirltest::shownMessages(), QStringList{message});
            QVERIFY(w.isVisible());
            QCOMPARE(w.txtCru->text(), nameAfter);
            w.reject();
        });
        // The refused save must have written neither the name nor the grapes, also when just one
        // of them was at fault.
        QCOMPARE(cell(QStringLiteral("SELECT CruLib FROM Cru WHERE Cru_Id = ?"), {wine}).toString(),
                 QStringLiteral("Les Tourelles"));
        QCOMPARE(mix(wine, kRed), (QStringList{"Syrah 60", "Grenache 40"}));
    }

    // The box is enabled when abbreviations are in use or when the wine already has one, so that
    // an existing abbreviation can still be edited.
    void abbreviationBox_data()
    {
        QTest::addColumn<bool>("abbreviations");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("in use") << true << "" << true;
        QTest::newRow("not in use") << false << "" << false;
        QTest::newRow("not in use, wine has one") << false << "Tour" << true;
    }
    void abbreviationBox()
    {
        QFETCH(bool, abbreviations);
        QFETCH(QString, stored);
        QFETCH(bool, enabled);
        // Replaces the value set by init(), and must do so before the window opens.
        core::AbregeOn = abbreviations;
        if (!stored.isEmpty())
            db::exec(QStringLiteral("UPDATE Cru SET CruLab = ? WHERE Cru_Id = ?"), {stored, wine});
        open([&](wines::Fmirl2B &w) {
            QCOMPARE(w.txtAbr->isEnabled(), enabled);
            QCOMPARE(w.txtAbr->text(), stored);
            w.reject();
        });
    }
};
MIRL_TEST_CLASS(TestWineModification)

#include "wine_modification_test.moc"
