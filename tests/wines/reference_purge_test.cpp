// The deletion of reference entries that nothing uses, and the purge of empty stock lines.

#include "wine_fixture.h"

#include "support/entry_driver.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/core/globals.h"
#include "data/db/connection.h"
#include "data/wines/reference_purge.h"
#include "windows/wines/reference_purge_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using winetest::cell;
using winetest::count;

namespace {

// Clicks the row of the list that shows `label`, as the user does; false when none does.
bool choose(QListWidget *list, const QString &label)
{
    for (int i = 0; i < list->count(); ++i) {
        QListWidgetItem *item = list->item(i);
        if (item->text().trimmed() != label) continue;
        list->scrollToItem(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
        return true;
    }
    return false;
}

QStringList shown(const QListWidget *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text().trimmed();
    return out;
}

int rows(const char *table)
{
    return count(QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(table)));
}

// A wine of its own country, region and appellation (Ruritanie, Strelsau, Zenda), no stock.
struct Fixture
{
    winetest::Place place;
    qint32 wine = 0;
};

Fixture prepare()
{
    Fixture f;
    f.place = winetest::prepareCellar();
    entrytest::openCellar();
    db::DbName = QStringLiteral("Cave.MDB");
    f.wine = winetest::addWine(QStringLiteral("Vieux Clos"), f.place);
    return f;
}

} // namespace

class TestReferencePurge : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The usage rule of each kind, one case each: an entry in use cannot be deleted even
    // when every entry is listed; a free one can be. The list of free entries follows the
    // same rule, but for a vintage it looks only at stock lines with bottles and for a
    // supplier only at entries with bottles.
    void usageKeepsEntriesOut_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("use");
        QTest::addColumn<bool>("listed");
        QTest::addColumn<bool>("free");
        QTest::newRow("a country with a bottle in stock") << "Pays"
                                                          << "Ruritanie"
                                                          << "bottle" << false << false;
        QTest::newRow("a country whose lines are empty") << "Pays"
                                                         << "Ruritanie"
                                                         << "empty line" << true << true;
        QTest::newRow("a title under which a wine is") << "Titres"
                                                       << "Clos"
                                                       << "title" << false << false;
        QTest::newRow("a vintage of an empty line") << "Millésimes"
                                                    << "1990"
                                                    << "vintage" << true << false;
        QTest::newRow("a vintage of a line with a bottle") << "Millésimes"
                                                           << "1990"
                                                           << "vintage, bottle" << false << false;
        QTest::newRow("a supplier with an entry") << "Fournisseurs"
                                                  << "Cave Dupont"
                                                  << "" << false << false;
        QTest::newRow("a supplier whose entries are empty") << "Fournisseurs"
                                                            << "Cave Dupont"
                                                            << "empty entries" << true << false;
        QTest::newRow("a supplier without one") << "Fournisseurs"
                                                << "Nouveau"
                                                << "supplier" << true << true;
    }
    void usageKeepsEntriesOut()
    {
        QFETCH(QString, kind);
        QFETCH(QString, entry);
        QFETCH(QString, use);
        QFETCH(bool, listed);
        QFETCH(bool, free);
        const Fixture f = prepare();
        const qint32 line = winetest::addStockLine(f.wine, cellar::kRed, f.place);
        if (use == u"bottle" || use == u"vintage, bottle")
            db::exec(QStringLiteral("UPDATE Solde SET \"QtéCnt\" = 1 WHERE Sol_Id = ?"), {line});
        if (use == u"title") winetest::addWine(QStringLiteral("Autre"), f.place, winetest::kClos);
        if (use.startsWith(u"vintage")) {
            const qint32 year =
                cellar::addRow(QStringLiteral("Mill"), {{QStringLiteral("MilLib"), QStringLiteral("1990")}});
            db::exec(QStringLiteral("UPDATE Solde SET Mil_Id = ? WHERE Sol_Id = ?"), {year, line});
        }
        if (use == u"empty entries")
            db::exec(QStringLiteral("UPDATE Entree SET \"QtéCnt\" = 0 WHERE Fou_Id = ?"),
                     {cellar::kCaveDupont});
        if (use == u"supplier")
            cellar::addRow(QStringLiteral("Fournisseur"),
                           {{QStringLiteral("FouNom"), QStringLiteral("Nouveau")}});

        wines::Fmirl32 w;
        winetest::showActive(&w);
        QVERIFY(choose(w.lstTypEnr, kind));
        QCOMPARE(shown(w.lstLib).contains(entry), listed);
        if (listed) {
            QVERIFY(choose(w.lstLib, entry));
            QCOMPARE(w.btnValider->isEnabled(), free);
            QCOMPARE(w.lblMess->isVisible(), !free);
        }
        QTest::mouseClick(w.imgChkAll, Qt::LeftButton);
        QVERIFY(choose(w.lstLib, entry));
        QCOMPARE(w.btnValider->isEnabled(), free);
        QCOMPARE(w.lblMess->isVisible(), !free);
    }

    // A wine shows where it belongs, its full name and its bottles in stock.
    void aWineShowsWhereItBelongs()
    {
        prepare();
        wines::Fmirl32 w;
        winetest::showActive(&w);
        QTest::mouseClick(w.imgChkAll, Qt::LeftButton);
        QVERIFY(choose(w.lstTypEnr, QStringLiteral("Vins")));
        QVERIFY(choose(w.lstLib, QStringLiteral("Solaia")));
        QCOMPARE((QStringList{w.lblPays->text().trimmed(), w.lblTer->text().trimmed(),
                              w.lblApp->text().trimmed(), w.lblCru->text(), w.lblSolde->text()}),
                 (QStringList{"Italie", "Toscane", "Chianti", QStringLiteral("Le\u00A0Solaia"), "3"}));
        QVERIFY(w.lblCru->isVisible());
        QVERIFY(!w.btnValider->isEnabled());
    }

    // A free entry that nothing else refers to goes alone, without a question; the window
    // starts over and the data are marked changed.
    void aFreeEntryIsDeletedAlone()
    {
        prepare();
        const qint32 spain =
            cellar::addRow(QStringLiteral("Pays"), {{QStringLiteral("PayLib"), QStringLiteral("Espagne")}});
        const int regions = rows("Terroir");
        db::DataDirty = QStringLiteral("0");
        wines::Fmirl32 w;
        winetest::showActive(&w);
        QVERIFY(choose(w.lstTypEnr, QStringLiteral("Pays")));
        QVERIFY(choose(w.lstLib, QStringLiteral("Espagne")));
        QTest::mouseClick(w.btnValider, Qt::LeftButton);
        QVERIFY(mirltest::shownMessages().isEmpty());
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM Pays WHERE Pay_Id = ?"), {spain}), 0);
        QCOMPARE(rows("Terroir"), regions);
        QCOMPARE(w.lstLib->count(), 0);
        QVERIFY(w.lstTypEnr->selectedItems().isEmpty());
        QVERIFY(!w.btnValider->isEnabled());
        QCOMPARE(db::DataDirty, QStringLiteral("1"));
        QVERIFY(core::MainReinit);
    }

    // On a fresh window and after a deletion the first kind is the current line with nothing
    // selected: Home, Up, Space and Enter choose it and list its entries. The arrows leave
    // the focus in the list and Tab then takes it to the entries; Space and Enter take it
    // there at once, as a click does.
    void theFirstKindIsChosenByKey_data()
    {
        QTest::addColumn<bool>("afterDeletion");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("staysInTheKinds");
        for (const bool after : {false, true}) {
            const QString when = after ? QStringLiteral("after a deletion, ") : QStringLiteral("fresh, ");
            QTest::newRow(qPrintable(when + "Home")) << after << int(Qt::Key_Home) << true;
            QTest::newRow(qPrintable(when + "Up")) << after << int(Qt::Key_Up) << true;
            QTest::newRow(qPrintable(when + "Space")) << after << int(Qt::Key_Space) << false;
            QTest::newRow(qPrintable(when + "Enter")) << after << int(Qt::Key_Return) << false;
        }
    }
    void theFirstKindIsChosenByKey()
    {
        QFETCH(bool, afterDeletion);
        QFETCH(int, key);
        QFETCH(bool, staysInTheKinds);
        prepare();
        cellar::addRow(QStringLiteral("Pays"), {{QStringLiteral("PayLib"), QStringLiteral("Espagne")}});
        wines::Fmirl32 w;
        winetest::showActive(&w);
        if (afterDeletion) {
            QVERIFY(choose(w.lstTypEnr, QStringLiteral("Pays")));
            QVERIFY(choose(w.lstLib, QStringLiteral("Espagne")));
            QTest::mouseClick(w.btnValider, Qt::LeftButton);
            QCOMPARE(w.lstLib->count(), 0);
        } else {
            w.lstTypEnr->setFocus(Qt::TabFocusReason);
        }
        QCOMPARE(QApplication::focusWidget(), w.lstTypEnr);
        QCOMPARE(w.lstTypEnr->currentRow(), 0);
        QVERIFY(w.lstTypEnr->selectedItems().isEmpty());
        QTest::keyClick(w.lstTypEnr, Qt::Key(key));
        QVERIFY(w.isVisible());
        QCOMPARE(w.lstTypEnr->selectedItems().size(), 1);
        QCOMPARE(w.lstTypEnr->currentItem()->text().trimmed(), QStringLiteral("Pays"));
        QVERIFY(shown(w.lstLib).contains(QStringLiteral("Ruritanie")));
        if (staysInTheKinds) {
            QCOMPARE(QApplication::focusWidget(), w.lstTypEnr);
            QTest::keyClick(w.lstTypEnr, Qt::Key_Tab);
        }
        QCOMPARE(QApplication::focusWidget(), w.lstLib);
    }

    // What the relations would take along is named with counts first; No keeps everything,
    // Yes removes it all together.
    void theQuestionNamesWhatGoesAlong_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("no") << false;
        QTest::newRow("yes") << true;
    }
    void theQuestionNamesWhatGoesAlong()
    {
        QFETCH(bool, yes);
        const Fixture f = prepare();
        // The wine has no stock, but a tasting sheet, a label picture, a grape and a
        // classification.
        const QVariantMap wine{{QStringLiteral("Pay_Id"), f.place.pay},
                               {QStringLiteral("Ter_Id"), f.place.ter},
                               {QStringLiteral("App_Id"), f.place.app},
                               {QStringLiteral("Cru_Id"), f.wine}};
        cellar::addRow(QStringLiteral("Deg"), wine);
        cellar::addRow(QStringLiteral("Etiquet"), wine);
        cellar::addRow(QStringLiteral("ClaVin"), wine);
        winetest::addMix(f.wine, winetest::addGrape(QStringLiteral("Syrah")), cellar::kRed, 100);
        const QStringList tables{"Cru", "Deg", "Etiquet", "ClaVin", "CruCep"};
        QList<int> before;
        for (const QString &t : tables)
            before << rows(t.toLatin1().constData());

        mirltest::answerMessage(yes ? QStringLiteral("btnYes") : QStringLiteral("btnNo"));
        wines::Fmirl32 w;
        winetest::showActive(&w);
        QVERIFY(choose(w.lstTypEnr, QStringLiteral("Vins")));
        QVERIFY(choose(w.lstLib, QStringLiteral("Vieux Clos")));
        QTest::mouseClick(w.btnValider, Qt::LeftButton);

        const QStringList messages = mirltest::shownMessages();
        QCOMPARE(messages.size(), 1);
        for (const char *named : {"1 fiches de dégustation", "1 images d'étiquette", "1 lignes de cépage",
                                  "1 classements de vin"})
            QVERIFY2(messages.first().contains(QString::fromUtf8(named)), qPrintable(messages.first()));
        for (int i = 0; i < tables.size(); ++i)
            QCOMPARE(rows(tables.at(i).toLatin1().constData()), before.at(i) - (yes ? 1 : 0));
    }

    // A country whose only stock line is empty but has an exit: the question names the line
    // and the exit with the region, appellation and wine.
    void anExitOnAnEmptyLineIsNamed()
    {
        const Fixture f = prepare();
        const qint32 line = winetest::addStockLine(f.wine, cellar::kRed, f.place);
        cellar::Movement exit;
        exit.line = line;
        exit.day = QStringLiteral("20240105");
        cellar::addExit(exit);
        const int exits = rows("Sortie");
        mirltest::answerMessage(QStringLiteral("btnNo"));
        wines::Fmirl32 w;
        winetest::showActive(&w);
        QVERIFY(choose(w.lstTypEnr, QStringLiteral("Pays")));
        QVERIFY(choose(w.lstLib, QStringLiteral("Ruritanie")));
        QVERIFY(w.btnValider->isEnabled());
        QTest::mouseClick(w.btnValider, Qt::LeftButton);
        const QString question = mirltest::shownMessages().value(0);
        for (const char *named : {"1 régions", "1 appellations", "1 vins", "1 lignes de stock", "1 sorties"})
            QVERIFY2(question.contains(QString::fromUtf8(named)), qPrintable(question));
        QCOMPARE(rows("Sortie"), exits);
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM Pays WHERE Pay_Id = ?"), {f.place.pay}), 1);
    }

    // The purge takes the empty lines that nothing names, and only them.
    void thePurgeKeepsLinesStillNamed()
    {
        const Fixture f = prepare();
        const qint32 bare = winetest::addStockLine(f.wine, cellar::kRed, f.place);
        const qint32 exited = winetest::addStockLine(f.wine, cellar::kWhite, f.place);
        const qint32 placed = winetest::addStockLine(f.wine, cellar::kRose, f.place);
        cellar::Movement exit;
        exit.line = exited;
        exit.day = QStringLiteral("20240105");
        cellar::addExit(exit);
        cellar::addRow(QStringLiteral("RDt"), {{QStringLiteral("Lig"), QStringLiteral("C")},
                                               {QStringLiteral("Col"), QStringLiteral("1")},
                                               {QStringLiteral("Sol_Id"), placed},
                                               {QStringLiteral("Rng_Id"), cellar::kCave}});
        mirltest::answerMessage(QStringLiteral("btnYes"));
        wines::Fmirl32 w;
        winetest::showActive(&w);
        QVERIFY(w.btnPurge->isHidden());
        w.btnPurge->click();
        const auto there = [](qint32 line) {
            return count(QStringLiteral("SELECT count(*) FROM Solde WHERE Sol_Id = ?"), {line}) == 1;
        };
        QVERIFY(!there(bare));
        QVERIFY(!there(cellar::kLatour2015));
        QVERIFY(there(exited));
        QVERIFY(there(placed));
        QVERIFY(there(cellar::kPalmer2015));
        QVERIFY(mirltest::shownMessages().last().endsWith(QStringLiteral(": 2")));
    }

    // A user who may only read deletes nothing and is told so.
    void aReadOnlyUserDeletesNothing()
    {
        prepare();
        const qint32 spain =
            cellar::addRow(QStringLiteral("Pays"), {{QStringLiteral("PayLib"), QStringLiteral("Espagne")}});
        db::UserRights = QStringLiteral("LEC");
        wines::Fmirl32 w;
        winetest::showActive(&w);
        QVERIFY(choose(w.lstTypEnr, QStringLiteral("Pays")));
        QVERIFY(choose(w.lstLib, QStringLiteral("Espagne")));
        QTest::mouseClick(w.btnValider, Qt::LeftButton);
        db::UserRights = QStringLiteral("ALL");
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM Pays WHERE Pay_Id = ?"), {spain}), 1);
        QCOMPARE(mirltest::shownMessages(),
                 QStringList{QStringLiteral("Vous n'avez pas le droit d'écrire dans ce fichier de données : "
                                            "rien n'a été enregistré.")});
    }
};
MIRL_TEST_CLASS(TestReferencePurge)

#include "reference_purge_test.moc"
