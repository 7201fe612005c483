// The pick-list fillers, filling real widgets from a small cellar.

#include "support/program_folder.h"
#include "support/test_main.h"

#include "cellar_fixture.h"
#include "support/test_cellar.h"

#include "core/errors.h"
#include "core/globals.h"
#include "core/selection.h"
#include "db/connection.h"
#include "db/list_filler.h"
#include "db/list_fillers.h"
#include "db/reference_records.h"
#include "db/stock_records.h"
#include "db_widgets/pick_list_widgets.h"

#include <QComboBox>
#include <QListWidget>
#include <QTest>

using Filler = db::PickList (*)();
Q_DECLARE_METATYPE(Filler)

namespace {

QStringList texts(const QComboBox &list)
{
    QStringList out;
    for (int i = 0; i < list.count(); ++i)
        out << list.itemText(i);
    return out;
}

QStringList texts(const QListWidget &list)
{
    QStringList out;
    for (int i = 0; i < list.count(); ++i)
        out << list.item(i)->text();
    return out;
}

// Ids as the two-list fillers give them: a blank for the sign.
QStringList signedIds(std::initializer_list<int> ids)
{
    QStringList out;
    for (int id : ids)
        out << QStringLiteral(" %1").arg(id);
    return out;
}

const QString kOld = QStringLiteral("older item");

} // namespace

class TestListFillers : public QObject
{
    Q_OBJECT

    void row(const char *name, Filler filler, const char *word, bool clears, const QStringList &labels,
             const QStringList &ids = {}, const QStringList &flags = {}, int selected = -1)
    {
        QTest::newRow(name) << filler << QString::fromUtf8(word) << clears << labels << ids << flags
                            << selected;
    }

private Q_SLOTS:
    void init()
    {
        mirltest::freshProgramFolder();
        fixture::createCellar();
        fixture::selectParents();
    }

    void fillsWidgets_data()
    {
        QTest::addColumn<Filler>("filler");
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("clears");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QStringList>("flags");
        QTest::addColumn<int>("selected");

        // Whole reference tables and the rows under a parent.
        row("FillAppOfTer", db::FillAppOfTer, "App", false, {"Margaux", "Saint-Julien"});
        row("FillArt", db::FillArt, "Article", false, {"", "L'", "La", "Le"});
        row("FillCepage", db::FillCepage, "Cepage", true, {"Cabernet", "Merlot", "Syrah"});
        row("FillClassement", db::FillClassement, "Classement", false, {".", "1er cru", "Grand cru"});
        row("FillCruOfAppTer", db::FillCruOfAppTer, "Cru", false, {"Margaux", "Moulin d'Or"});
        row("FillFournisseur", db::FillFournisseur, "Fournisseur", false,
            {"Cave d'Aline", "Nicolas", "Unused"});
        row("FillMetOfTMt", db::FillMetOfTMt, "Met", false, {"Agneau", "Boeuf"});
        row("FillMill", db::FillMill, "Mill", false, {"2020", "2015", "2010", "."});
        row("FillPays", db::FillPays, "Pays", true, {"espagne", "France", "Pays d'Oc"});
        row("FillTerroir", db::FillTerroir, "Terroir", true, {"Bordeaux", "Bourgogne", "Rioja"});
        row("FillTerroirOfPay", db::FillTerroirOfPay, "Terroir", false, {"Bordeaux", "Bourgogne"});
        row("FillTerroirOfPayAlt", db::FillTerroirOfPayAlt, "Pays", false, {"Bordeaux", "Bourgogne"});
        row("FillTitre", db::FillTitre, "Titre", false, {".", "Château", "Clos", "Domaine"});
        row("FillTypFou", db::FillTypFou, "TypFou", false, {"Caviste", "Domaine"});
        row("FillTypMet", db::FillTypMet, "TypMet", false, {"Poissons", "Viandes"});
        row("FillTypSor", db::FillTypSor, "TypSor", false, {"Bu", "Offert", "Vendu"});

        // Label lists and id lists.
        row("FillAppId", db::FillAppId, "App", true, {"Margaux", "Pommard", "Rioja Alta", "Saint-Julien"},
            signedIds({1, 3, 4, 2}));
        row("FillArtId", db::FillArtId, "Article", false, {"", "L'", "La", "Le"}, signedIds({1, 4, 3, 2}));
        row("FillCepageId", db::FillCepageId, "Cepage", true, {"Cabernet", "Merlot", "Syrah"},
            signedIds({2, 1, 3}));
        row("FillClassementId", db::FillClassementId, "Classement", false, {".", "1er cru", "Grand cru"},
            signedIds({2, 3, 1}));
        row("FillCruId", db::FillCruId, "Cru", true,
            {"Colline d'Or", "Margaux", "Moulin d'Or", "Talbot", "Vieux stock"}, signedIds({3, 1, 2, 4, 5}));
        row("FillFournisseurId", db::FillFournisseurId, "Fournisseur", false,
            {"Cave d'Aline", "Nicolas", "Unused"}, signedIds({2, 1, 3}));
        row("FillMetId", db::FillMetId, "Met", true, {"Agneau", "Boeuf", "Sole"}, signedIds({2, 1, 3}));
        row("FillMetWithRec", db::FillMetWithRec, "Met", true, {"Boeuf"}, signedIds({1}));
        row("FillMillId", db::FillMillId, "Mill", false, {".", "2010", "2015", "2020"},
            signedIds({3, 2, 1, 4}));
        row("FillPaysId", db::FillPaysId, "Pays", true, {"espagne", "France", "Pays d'Oc"},
            signedIds({2, 1, 3}));
        row("FillTerroirId", db::FillTerroirId, "Terroir", true, {"Bordeaux", "Bourgogne", "Rioja"},
            signedIds({1, 2, 3}));
        row("FillTitreId", db::FillTitreId, "Titre", false, {".", "Château", "Clos", "Domaine"},
            signedIds({2, 1, 4, 3}));
        row("FillTypFouId", db::FillTypFouId, "TypFou", false, {"Caviste", "Domaine"}, signedIds({1, 2}));
        row("FillTypMetId", db::FillTypMetId, "TypMet", false, {"Poissons", "Viandes"}, signedIds({2, 1}));
        // The French label; an empty item when it is blank.
        row("FillCategCombo", db::FillCategCombo, "Categ", false, {"Vin rouge", "Vin blanc", "", "Vin jaune"},
            signedIds({1, 2, 3, 4}));
        row("FillCategId", db::FillCategId, "Categ", false, {"Vin rouge", "Vin blanc", "", "Vin jaune"},
            signedIds({1, 2, 3, 4}));
        row("FillContCombo", db::FillContCombo, "Cont", false, {"Bouteille 75 cl", "Magnum"},
            signedIds({1, 2}));
        row("FillContId", db::FillContId, "Cont", false, {"Bouteille 75 cl", "Magnum"}, signedIds({1, 2}));

        // The owner's stock (owner 1, wine 1, colour 1, stock line 1).
        row("FillContOfCliCruCat", db::FillContOfCliCruCat, "Cont", true, {"Bouteille 75 cl", "Magnum"});
        // As stored: the blank French label of Rosé is kept whole.
        row("FillCategOfCli", db::FillCategOfCli, "Categ", true, {"Vin blanc", "   ", "Vin rouge"});
        row("FillCategOfCliCru", db::FillCategOfCliCru, "Categ", false, {"Vin rouge"});
        row("FillFournisseurOfSol", db::FillFournisseurOfSol, "Fournisseur", true,
            {"Cave d'Aline 33000 Bordeaux", "Nicolas 75001 Paris"}, {}, {}, 1);
        row("FillMillOfCruCli", db::FillMillOfCruCli, "Mill", false, {"2015", "2010"});
        row("FillMillOfCliCruCat", db::FillMillOfCliCruCat, "Mill", true, {"2010", "2015"});

        // Racks (owner 1, stock line 1, rack 1).
        row("FillRngOfCli", db::FillRngOfCli, "Rng", false, {"Armoire", "Cave"});
        row("FillRDtOfSolRng", db::FillRDtOfSolRng, "RDt", false, {"A, 1", "A, 2"});
        row("FillRngId", db::FillRngId, "Rng", true, {"Armoire", "Autre", "Cave"}, signedIds({2, 3, 1}));
        row("FillRngOfSol", db::FillRngOfSol, "Rng", true, {"Armoire", "Cave"});

        // Wines of the appellation Margaux: title, article and name; plain ids; sparkling marks.
        row("FillCruStockedOfApp", db::FillCruStockedOfApp, "Cru", false,
            {"Château Margaux", "Le Moulin d'Or"}, {"1", "2"}, {"0", "-1"});
        row("FillCruTastedOfApp", db::FillCruTastedOfApp, "Cru", false, {"Château Margaux"}, {"1"}, {"0"});

        // Values that nothing uses (a stock line without bottles does not count).
        row("FillAppUnused", db::FillAppUnused, "App", true, {"Rioja Alta"}, signedIds({4}));
        row("FillArtUnused", db::FillArtUnused, "Article", false, {"L'"}, signedIds({4}));
        row("FillCepageUnused", db::FillCepageUnused, "Cepage", true, {"Cabernet", "Syrah"},
            signedIds({2, 3}));
        row("FillContUnused", db::FillContUnused, "Cont", false, {"Magnum"}, signedIds({2}));
        row("FillCategUnused", db::FillCategUnused, "Categ", false, {"Vin jaune"}, signedIds({4}));
        row("FillCruUnused", db::FillCruUnused, "Cru", true, {"Vieux stock"}, signedIds({5}));
        row("FillFournisseurUnused", db::FillFournisseurUnused, "Fournisseur", false, {"Unused"},
            signedIds({3}));
        row("FillMillUnused", db::FillMillUnused, "Mill", false, {".", "2010"}, signedIds({3, 2}));
        row("FillPaysUnused", db::FillPaysUnused, "Pays", true, {"espagne", "Pays d'Oc"}, signedIds({2, 3}));
        row("FillTerroirUnused", db::FillTerroirUnused, "Terroir", true, {"Rioja"}, signedIds({3}));
        row("FillTitreUnused", db::FillTitreUnused, "Titre", false, {"Clos"}, signedIds({4}));
    }
    void fillsWidgets()
    {
        QFETCH(Filler, filler);
        QFETCH(QString, word);
        QFETCH(bool, clears);
        QFETCH(QStringList, labels);
        QFETCH(QStringList, ids);
        QFETCH(QStringList, flags);
        QFETCH(int, selected);

        // Every list already holds an item: a filler that does not clear appends after it.
        const QStringList before = clears ? QStringList() : QStringList{kOld};
        core::ErrTable.clear();
        if (ids.isEmpty()) {
            QComboBox list;
            list.addItem(kOld);
            db_widgets::fillList(&list, filler());
            QCOMPARE(texts(list), before + labels);
            QCOMPARE(list.currentIndex(), selected < 0 ? 0 : int(before.size()) + selected);
        } else if (flags.isEmpty()) {
            QListWidget labelList, idList;
            labelList.addItem(kOld);
            idList.addItem(kOld);
            db_widgets::fillLists(&labelList, &idList, filler());
            QCOMPARE(texts(labelList), before + labels);
            QCOMPARE(texts(idList), before + ids);
            // The label list keeps each id beside its label too.
            for (int i = 0; i < ids.size(); ++i)
                QCOMPARE(labelList.item(int(before.size()) + i)->data(Qt::UserRole).toString(), ids.at(i));
        } else {
            QComboBox labelList;
            QListWidget idList, flagList;
            db_widgets::fillLists(&labelList, &idList, &flagList, filler());
            QCOMPARE(texts(labelList), labels);
            QCOMPARE(texts(idList), ids);
            QCOMPARE(texts(flagList), flags);
        }
        QCOMPARE(core::ErrTable, word);
    }

    void labelsFollowTheInterfaceLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("colours");
        QTest::addColumn<QStringList>("exitTypes");
        QTest::newRow("French") << "French" << QStringList{"Vin rouge", "Vin blanc", "", "Vin jaune"}
                                << QStringList{"Bu", "Offert", "Vendu"};
        // An exit type without English label, or with a blank one, shows its base label.
        QTest::newRow("English") << "English" << QStringList{"Red", "White", "", "Yellow"}
                                 << QStringList{"Drunk", "Offert", "Vendu"};
        QTest::newRow("a language without labels")
            << "Klingon" << QStringList{"Rouge", "Blanc", "Rosé", "Jaune"}
            << QStringList{"Bu", "Offert", "Vendu"};
    }
    void labelsFollowTheInterfaceLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, colours);
        QFETCH(QStringList, exitTypes);
        core::LangName = language;
        QComboBox colourList, exitTypeList;
        QListWidget colourIds;
        db_widgets::fillLists(&colourList, &colourIds, db::FillCategCombo());
        db_widgets::fillList(&exitTypeList, db::FillTypSor());
        QCOMPARE(texts(colourList), colours);
        QCOMPARE(texts(colourIds), signedIds({1, 2, 3, 4}));
        QCOMPARE(texts(exitTypeList), exitTypes);
    }

    void coloursOfTheOwnerNarrowStepByStep_data()
    {
        QTest::addColumn<QList<int>>("chosen"); // CurPay, CurTer, CurApp, CurCru
        QTest::addColumn<QList<int>>("values"); // Pays, Terroir, App, Cru of the records
        QTest::addColumn<QStringList>("colours");
        QTest::newRow("nothing chosen") << QList<int>{0, 0, 0, 0} << QList<int>{2, 2, 3, 3}
                                        << QStringList{"Vin blanc", "   ", "Vin rouge"};
        QTest::newRow("country") << QList<int>{1, 0, 0, 0} << QList<int>{1, 2, 3, 3}
                                 << QStringList{"Vin blanc", "   ", "Vin rouge"};
        QTest::newRow("region") << QList<int>{1, 2, 0, 0} << QList<int>{1, 2, 1, 1} << QStringList{"   "};
        QTest::newRow("region without country") << QList<int>{0, 2, 0, 0} << QList<int>{1, 2, 1, 1}
                                                << QStringList{"Vin blanc", "   ", "Vin rouge"};
        QTest::newRow("wine") << QList<int>{1, 1, 1, 2} << QList<int>{1, 1, 1, 2} << QStringList{"Vin blanc"};
        QTest::newRow("another country")
            << QList<int>{1, 0, 0, 0} << QList<int>{2, 1, 1, 1} << QStringList{"Vin rouge"};
    }
    void coloursOfTheOwnerNarrowStepByStep()
    {
        QFETCH(QList<int>, chosen);
        QFETCH(QList<int>, values);
        QFETCH(QStringList, colours);
        core::CurPay = chosen[0];
        core::CurTer = chosen[1];
        core::CurApp = chosen[2];
        core::CurCru = chosen[3];
        db::Pays.Pay_Id = values[0];
        db::Terroir.Ter_Id = values[1];
        db::App.App_Id = values[2];
        db::Cru.Cru_Id = values[3];
        QComboBox list;
        list.addItem(kOld);
        db_widgets::fillList(&list, db::FillCategOfCli());
        QCOMPARE(texts(list), colours);
    }

    void dishesWithRecipeClearOnlyWhenThereAreDishes()
    {
        QListWidget labels, ids;
        labels.addItem(kOld);
        ids.addItem(kOld);
        db::exec(QStringLiteral("UPDATE Met SET MetRec = NULL"));
        db_widgets::fillLists(&labels, &ids, db::FillMetWithRec());
        QCOMPARE(labels.count(), 0);
        QCOMPARE(ids.count(), 0);

        labels.addItem(kOld);
        ids.addItem(kOld);
        db::exec(QStringLiteral("DELETE FROM Met"));
        db_widgets::fillLists(&labels, &ids, db::FillMetWithRec());
        QCOMPARE(texts(labels), QStringList{kOld});
        QCOMPARE(texts(ids), QStringList{kOld});
    }

    void aParentWithoutRowsAppendsNothing()
    {
        db::Terroir.Ter_Id = 0;
        QListWidget list;
        list.addItem(kOld);
        db_widgets::fillList(&list, db::FillAppOfTer());
        QCOMPARE(texts(list), QStringList{kOld});
        db::Client.Cli_Id = 99;
        db::Solde.Sol_Id = 99;
        db_widgets::fillList(&list, db::FillRngOfCli());
        db_widgets::fillList(&list, db::FillRngOfSol());
        QCOMPARE(list.count(), 0);
    }

    void aLabelWithoutValueIsAnErrorAndLeavesTheListAlone()
    {
        QComboBox list;
        list.addItem(kOld);
        try {
            db_widgets::fillList(&list, db::runFiller(db::labelSpec(u"Cepage", u"SELECT NULL AS CepLib",
                                                                    u"CepLib", db::ClearRule::Clear)));
            QFAIL("a label without value was listed");
        } catch (const core::Error &e) {
            QCOMPARE(e.number(), db::kInvalidUseOfNull);
        }
        QCOMPARE(texts(list), QStringList{kOld});
        QCOMPARE(core::ErrTable, QStringLiteral("Cepage"));
        // Among the unused values, only a value to be listed is read.
        db::FillerSpec unused =
            db::idSpec(u"Cepage", u"SELECT NULL AS CepLib, 1 AS Cep_Id UNION ALL SELECT 'Syrah', 2",
                       u"CepLib", u"Cep_Id", db::ClearRule::Clear);
        unused.referenceTest = QStringLiteral("SELECT 1 WHERE ? = 1");
        QCOMPARE(db::runFiller(unused).items.size(), 1);
        unused.referenceTest = QStringLiteral("SELECT 1 WHERE ? = 2");
        QVERIFY_THROWS_EXCEPTION(core::Error, db::runFiller(unused));
    }

    void singleListKeepsIdsAsItemData()
    {
        QListWidget list;
        QComboBox combo;
        db_widgets::fillList(&list, db::FillPaysId());
        db_widgets::fillList(&combo, db::FillRngId());
        QCOMPARE(list.item(1)->text(), QStringLiteral("France"));
        QCOMPARE(list.item(1)->data(Qt::UserRole).toString(), QStringLiteral(" 1"));
        QCOMPARE(combo.itemData(0).toString(), QStringLiteral(" 2"));
        // The supplier list selects its last supplier in a list widget too.
        db_widgets::fillList(&list, db::FillFournisseurOfSol());
        QCOMPARE(list.currentRow(), 1);
    }

    void tastingListLeavesTitleAndArticleOfTheLastWine()
    {
        db::App.App_Id = 3;
        db::App.Ter_Id = 2;
        const db::PickList wines = db::FillCruStockedOfApp();
        QCOMPARE(wines.items.size(), 1);
        QCOMPARE(wines.items[0].label, QStringLiteral("Domaine La Colline d'Or"));
        QCOMPARE(db::Titre.Tit_Id, 3);
        QCOMPARE(db::Titre.TitLib.trimmed(), QStringLiteral("Domaine"));
        QCOMPARE(db::Art.ArtLib.trimmed(), QStringLiteral("La"));
        // An appellation whose wines have no stock and no sheet.
        db::App.App_Id = 4;
        db::App.Pay_Id = 2;
        db::App.Ter_Id = 3;
        QVERIFY(db::FillCruTastedOfApp().items.isEmpty());
    }
};

MIRL_TEST_CLASS(TestListFillers)
#include "list_fillers_test.moc"
