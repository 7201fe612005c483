// The dish types and dishes windows: labels typed and validated as the user does, the rows
// of TypMet and Met checked, duplicates refused in any letter case or apostrophe form, and
// the recipe editor opened on the dish's recipe.

#include "exit_driver.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/core/texts.h"
#include "data/db/connection.h"
#include "data/db/large_values.h"
#include "data/db/reference_records.h"
#include "windows/pairing/dish_types_window.h"
#include "windows/pairing/dishes_window.h"
#include "windows/table/window_table.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace exittest;

namespace {

int typesNamed(const QString &stored)
{
    return count(QStringLiteral("TypMet"), QStringLiteral("TMtLib = ?"), {stored});
}

// What the recipe editor was opened on: the dish and the work file's content.
struct RecipeOpening
{
    qint32 dish = 0;
    QByteArray file;
};

} // namespace

class TestDishWindows : public QObject
{
    Q_OBJECT

    QList<RecipeOpening> openings_;

    void recordRecipeOpenings()
    {
        openings_.clear();
        mainwin::replaceWindow(QStringLiteral("FAMV07"), [this] {
            QFile f(db::recetteRtfPath());
            QVERIFY(f.open(QIODevice::ReadOnly));
            openings_.append({db::Met.Met_Id, f.readAll()});
        });
    }

private Q_SLOTS:
    void init() { freshCellar(); }

    void aDishTypeIsStoredOnce_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("refused");
        QTest::newRow("new type") << ""
                                  << "  Soupes froides "
                                  << "Soupes froides" << false;
        QTest::newRow("listed in another case") << ""
                                                << "POISSON"
                                                << "Poisson" << true;
        QTest::newRow("apostrophe as typed") << "Plat d'hiver"
                                             << "plat d'HIVER"
                                             << "Plat d#hiver" << true;
        QTest::newRow("apostrophe in its stored form") << "Plat d'hiver"
                                                       << "Plat d#hiver"
                                                       << "Plat d#hiver" << true;
        QTest::newRow("longer than the column") << ""
                                                << "Une très longue catégorie de mets à rallonge"
                                                << "Une très longue catégorie de met" << false;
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
        if (!first.isEmpty()) {
            typeInto(&w, w.txtNTyp, first);
            click(&w, w.btnValider);
        }
        const int before = count(QStringLiteral("TypMet"));
        typeInto(&w, w.txtNTyp, second);
        QVERIFY(w.btnValider->isEnabled());
        db::DataDirty = QStringLiteral("0");
        press(&w, Qt::Key_Return);
        QCOMPARE(typesNamed(stored), 1);
        QCOMPARE(count(QStringLiteral("TypMet")), before + (refused ? 0 : 1));
        const QStringList shown = mirltest::shownMessages();
        if (refused) {
            QCOMPARE(shown,
                     QStringList{QStringLiteral("\r\n") + core::ResString(QStringLiteral("FAMV010898mes"))});
            QCOMPARE(w.txtNTyp->text(), second);
        } else {
            QVERIFY(shown.isEmpty());
            QVERIFY(items(w.cmbTypM).contains(stored));
            QCOMPARE(w.txtNTyp->text(), QString());
            QVERIFY(!w.btnValider->isEnabled());
            QCOMPARE(db::DataDirty, QStringLiteral("1"));
        }
        QVERIFY(w.txtNTyp->hasFocus());
    }

    void aBlankTypeIsNotOffered()
    {
        pairing::FAMV01 w;
        showWindow(&w);
        typeInto(&w, w.txtNTyp, QStringLiteral("   "));
        QVERIFY(!w.btnValider->isEnabled());
    }

    void aNewDishIsStoredUnderTheChosenTypeAndItsRecipeOpens()
    {
        recordRecipeOpenings();
        pairing::FAMV02 w;
        showWindow(&w);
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
        QCOMPARE(items(w.cmbMets).constLast(), QStringLiteral("Sole meunière"));
        QCOMPARE(w.txtNMet->text(), QString());
        QVERIFY(!w.btnValider->isEnabled());
        QVERIFY(!w.btnRecette->isEnabled());
        QVERIFY(w.cmbTypM->hasFocus());
        const qint32 sole = cell(QStringLiteral("SELECT Met_Id FROM Met")).toInt();
        QCOMPARE(openings_.size(), 1);
        QCOMPARE(openings_[0].dish, sole);
        QCOMPARE(openings_[0].file, QByteArray());

        // Typed again in another case: the listed dish opens, nothing is added.
        typeInto(&w, w.txtNMet, QStringLiteral("SOLE MEUNIÈRE"));
        QVERIFY(w.btnValider->isEnabled());
        click(&w, w.btnValider);
        QCOMPARE(count(QStringLiteral("Met")), 1);
        QVERIFY(mirltest::shownMessages().isEmpty());
        QCOMPARE(openings_.size(), 2);
        QCOMPARE(openings_[1].dish, sole);
    }

    void aLabelOfAnotherTypesDishIsRefused()
    {
        addRow(QStringLiteral("Met"),
               {{QStringLiteral("MetLib"), QStringLiteral("Tarte Tatin")},
                {QStringLiteral("TMt_Id"), cell(QStringLiteral("SELECT TMt_Id FROM TypMet WHERE "
                                                               "TMtLib = 'Dessert'"))}});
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
        QVERIFY(!w.btnValider->isEnabled());
        click(&w, w.btnRecette);
        pick(&w, w.cmbMets, QStringLiteral("Tatin"));
        click(&w, w.btnRecette);
        QCOMPARE(openings_.size(), 2);
        QCOMPARE(openings_[0].file, QByteArray("{\\rtf1 Lait, sucre}"));
        QCOMPARE(openings_[1].dish, tatin);
        QCOMPARE(openings_[1].file, QByteArray());
        // Only the letter case changed: Validate, which opens the listed dish.
        typeInto(&w, w.txtNMet, QStringLiteral("tatin"));
        QVERIFY(w.btnValider->isEnabled());
        QVERIFY(!w.btnRecette->isEnabled());
    }
};
MIRL_TEST_CLASS(TestDishWindows)

#include "dish_windows_test.moc"
