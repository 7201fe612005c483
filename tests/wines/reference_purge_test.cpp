// The deletion of reference entries that nothing uses, and the purge of empty stock lines.

#include "wine_fixture.h"

#include "support/entry_driver.h"
#include "support/keyboard_driver.h"
#include "support/program_folder.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/core/globals.h"
#include "data/core/selection.h"
#include "data/core/texts.h"
#include "data/db/connection.h"
#include "data/db/open_all_tables.h"
#include "data/db/reference_usage.h"
#include "data/wines/reference_purge.h"
#include "windows/wines/reference_purge_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QHash>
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

// A column of the data file that names a row of another table.
struct Link
{
    QString table, column, refTable, refColumn;
};

// Every such column, found from the names alone, whether the file ties it or not: a
// "_Id" column other than its table's own id names the table whose id it is; Sor_Id names
// an exit, Cou_Id a colour and Monnaie a currency. A "_Id" column that names no table is
// a failure: no link goes unchecked.
QVector<Link> linksOfTheFile()
{
    const QString data = QLatin1String(db::kDataSchema);
    const db::QueryRows columns =
        db::select(QStringLiteral("SELECT m.name, p.name, p.pk FROM %1.sqlite_master m, "
                                  "pragma_table_info(m.name, '%1') p WHERE m.type = 'table' "
                                  "AND m.name NOT LIKE 'sqlite!_%' ESCAPE '!'")
                       .arg(data));
    QHash<QString, std::pair<QString, QString>> owners{
        {QStringLiteral("sor_id"), {QStringLiteral("Sortie"), QStringLiteral("MvS_Id")}},
        {QStringLiteral("cou_id"), {QStringLiteral("Categ"), QStringLiteral("Cat_Id")}},
        {QStringLiteral("monnaie"), {QStringLiteral("Devise"), QStringLiteral("Dev_Id")}}};
    for (const QVector<QVariant> &c : columns.rows) {
        if (c.at(2).toInt() == 1)
            owners.insert(c.at(1).toString().toLower(), {c.at(0).toString(), c.at(1).toString()});
    }
    QVector<Link> out;
    for (const QVector<QVariant> &c : columns.rows) {
        const QString name = c.at(1).toString();
        if (c.at(2).toInt() == 1) continue;
        if (!name.endsWith(QLatin1String("_Id"), Qt::CaseInsensitive) && name != QLatin1String("Monnaie"))
            continue;
        const auto owner = owners.constFind(name.toLower());
        if (owner == owners.cend()) {
            QTest::qFail(qPrintable(c.at(0).toString() + u'.' + name + QStringLiteral(" names no table")),
                         __FILE__, __LINE__);
            continue;
        }
        out.append({c.at(0).toString(), name, owner->first, owner->second});
    }
    return out;
}

// "table.column = value" for each row that names a row no longer there (0 names none).
QStringList orphans()
{
    QStringList out;
    for (const Link &l : linksOfTheFile()) {
        const db::QueryRows rows = db::select(
            QStringLiteral(
                "SELECT DISTINCT c.\"%2\" FROM \"%1\" c WHERE c.\"%2\" IS NOT NULL AND c.\"%2\" <> 0 "
                "AND NOT EXISTS (SELECT 1 FROM \"%3\" r WHERE r.\"%4\" = c.\"%2\")")
                .arg(l.table, l.column, l.refTable, l.refColumn));
        for (const QVector<QVariant> &r : rows.rows)
            out << QStringLiteral("%1.%2 = %3").arg(l.table, l.column, r.at(0).toString());
    }
    return out;
}

// The demonstration file, as its owner opens it, racks shown.
void openDemonstration()
{
    mirltest::freshProgramFolder();
    mirltest::clearShownWindows();
    core::LoadSharedTexts();
    cellar::useDemonstration();
    db::CloseAllTables();
    core::CurCli = 1;
    db::OpenAllTables();
    core::PlanOn = true;
}

qint32 idOf(const QString &sql)
{
    return cell(sql).toInt();
}

const QString kKovar = QStringLiteral("(SELECT Cru_Id FROM Cru WHERE CruLib = 'Kővár')");
const QString kRoseColour = QStringLiteral("(SELECT Cat_Id FROM Categ WHERE CatLib = 'Rosé')");

// Prepares the demonstration file for the case: the entry to delete made free, with rows
// that name it, or name rows that go with it, through links the file does not tie.
void prepareCase(const QString &setup)
{
    const QString stamp = QStringLiteral("2026010110:00:00");
    if (setup.startsWith(u"Kővár")) {
        // Kővár's only stock line empty; its exit with a comment.
        db::exec(QStringLiteral("UPDATE Solde SET \"QtéCnt\" = 0 WHERE Cru_Id = ") + kKovar);
        cellar::addRow(QStringLiteral("CmtSor"),
                       {{QStringLiteral("Sor_Id"),
                         idOf(QStringLiteral("SELECT MvS_Id FROM Sortie WHERE Cru_Id = ") + kKovar)},
                        {QStringLiteral("CSrtxt"), QStringLiteral("Avec un foie gras")},
                        {QStringLiteral("CSrMaj"), stamp}});
    }
    if (setup == u"Kővár of a vintage of its own") {
        // Its movements in a vintage that no stock line holds any more.
        const qint32 year =
            cellar::addRow(QStringLiteral("Mill"), {{QStringLiteral("MilLib"), QStringLiteral("1999")}});
        for (const char *t : {"Entree", "Sortie"})
            db::exec(QStringLiteral("UPDATE %1 SET Mil_Id = ? WHERE Cru_Id = ").arg(QLatin1String(t)) +
                         kKovar,
                     {year});
        db::exec(QStringLiteral("DELETE FROM Solde WHERE Cru_Id = ") + kKovar);
    }
    if (setup == u"Rosé") {
        // The two rosés drunk up (their exits have comments), and a note on one of them.
        db::exec(QStringLiteral("UPDATE Solde SET \"QtéCnt\" = 0 WHERE Cat_Id = ") + kRoseColour);
        QVariantMap note;
        for (const char *c : {"Pay_Id", "Ter_Id", "Cat_Id", "App_Id", "Cru_Id", "Mil_Id"})
            note.insert(QLatin1String(c),
                        cell(QStringLiteral("SELECT %1 FROM Solde WHERE Cru_Id = (SELECT Cru_Id "
                                            "FROM Cru WHERE CruLib = 'Sainte-Croix')")
                                 .arg(QLatin1String(c))));
        note.insert(QStringLiteral("ComLib"), QStringLiteral("Pêche blanche"));
        cellar::addRow(QStringLiteral("Cmnt"), note);
    }
    if (setup == u"Magnum") {
        // The magnums drunk up (their exits have comments), bought in cases of three.
        const qint32 magnum = idOf(QStringLiteral("SELECT Cnt_Id FROM Cont WHERE CntLib = 'Magnum'"));
        db::exec(QStringLiteral("UPDATE Solde SET \"QtéCnt\" = 0 WHERE Cnt_Id = ?"), {magnum});
        const qint32 caseOf3 =
            cellar::addRow(QStringLiteral("Cond"), {{QStringLiteral("CndLib"), QStringLiteral("Caisse de 3")},
                                                    {QStringLiteral("QtéCnd"), 3},
                                                    {QStringLiteral("Cnt_Id"), magnum}});
        for (const char *t : {"Solde", "Entree", "Sortie"})
            db::exec(QStringLiteral("UPDATE %1 SET Cnd_Id = ? WHERE Cnt_Id = ?").arg(QLatin1String(t)),
                     {caseOf3, magnum});
    }
    if (setup == u"supplier")
        cellar::addRow(QStringLiteral("Fournisseur"),
                       {{QStringLiteral("FouNom"), QStringLiteral("Cave du Marché")}});
    if (setup == u"supplier type")
        cellar::addRow(QStringLiteral("TypFou"), {{QStringLiteral("TFoLib"), QStringLiteral("Particulier")}});
    if (setup == u"dish")
        cellar::addRow(QStringLiteral("Met"), {{QStringLiteral("MetLib"), QStringLiteral("Pot-au-feu")}});
    if (setup == u"rack") cellar::addRack(QStringLiteral("Cave du bas"), 1, 1);
    cellar::reopenTables();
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

    // For each kind whose entries other rows name, a free entry with rows that name it,
    // or name rows that go with it, through links the file does not tie (the comment of an
    // exit, the colour of a wine's note, the packaging of a line or movement): Yes to the
    // question removes them with it, and no row of any table names a row no longer there.
    void nothingIsLeftNamingADeletedRow_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("entry"); // the entry's id
        QTest::addColumn<QStringList>("named");
        const QString kovar = QStringLiteral("Kővár");
        const QStringList exitComment{QStringLiteral("1 commentaires de sortie")};
        QTest::newRow("a country") << int(db::RefKind::Country) << kovar
                                   << "SELECT Pay_Id FROM Cru WHERE Cru_Id = " + kKovar << exitComment;
        QTest::newRow("a region") << int(db::RefKind::Region) << kovar
                                  << "SELECT Ter_Id FROM Cru WHERE Cru_Id = " + kKovar << exitComment;
        QTest::newRow("an appellation") << int(db::RefKind::Appellation) << kovar
                                        << "SELECT App_Id FROM Cru WHERE Cru_Id = " + kKovar << exitComment;
        QTest::newRow("a wine") << int(db::RefKind::Wine) << kovar << "SELECT " + kKovar << exitComment;
        QTest::newRow("a vintage") << int(db::RefKind::Vintage)
                                   << QStringLiteral("Kővár of a vintage of its own")
                                   << QStringLiteral("SELECT Mil_Id FROM Mill WHERE MilLib = '1999'")
                                   << exitComment;
        QTest::newRow("a colour") << int(db::RefKind::Colour) << QStringLiteral("Rosé")
                                  << "SELECT " + kRoseColour
                                  << QStringList{QStringLiteral("2 commentaires de sortie"),
                                                 QStringLiteral("1 notes")};
        QTest::newRow("a container") << int(db::RefKind::Container) << QStringLiteral("Magnum")
                                     << QStringLiteral("SELECT Cnt_Id FROM Cont WHERE CntLib = 'Magnum'")
                                     << QStringList{QStringLiteral("2 commentaires de sortie"),
                                                    QStringLiteral("1 conditionnements")};
        QTest::newRow("a title")
            << int(db::RefKind::Title) << QString()
            << QStringLiteral("SELECT min(Tit_Id) FROM Titre WHERE Tit_Id NOT IN (SELECT Tit_Id FROM Cru)")
            << QStringList();
        QTest::newRow("an article")
            << int(db::RefKind::Article) << QString()
            << QStringLiteral("SELECT min(Art_Id) FROM Art WHERE Art_Id NOT IN (SELECT Art_Id FROM Cru)")
            << QStringList();
        QTest::newRow("a supplier") << int(db::RefKind::Supplier) << QStringLiteral("supplier")
                                    << QStringLiteral(
                                           "SELECT Fou_Id FROM Fournisseur WHERE FouNom = 'Cave du Marché'")
                                    << QStringList();
        QTest::newRow("a supplier type")
            << int(db::RefKind::SupplierType) << QStringLiteral("supplier type")
            << QStringLiteral("SELECT TFo_Id FROM TypFou WHERE TFoLib = 'Particulier'") << QStringList();
        QTest::newRow("a classification")
            << int(db::RefKind::Classification) << QString()
            << QStringLiteral("SELECT min(Cla_Id) FROM Classement") << QStringList();
        QTest::newRow("a dish") << int(db::RefKind::Dish) << QStringLiteral("dish")
                                << QStringLiteral("SELECT Met_Id FROM Met WHERE MetLib = 'Pot-au-feu'")
                                << QStringList();
        QTest::newRow("a dish type")
            << int(db::RefKind::DishType) << QString()
            << QStringLiteral("SELECT min(TMt_Id) FROM TypMet WHERE TMt_Id NOT IN (SELECT TMt_Id FROM Met)")
            << QStringList();
        QTest::newRow("a grape variety")
            << int(db::RefKind::Grape) << QString()
            << QStringLiteral(
                   "SELECT min(Cep_Id) FROM Cepage WHERE Cep_Id NOT IN (SELECT Cep_Id FROM CruCep)")
            << QStringList();
        QTest::newRow("a rack") << int(db::RefKind::Rack) << QStringLiteral("rack")
                                << QStringLiteral("SELECT Rng_Id FROM Rng WHERE Nom = 'Cave du bas'")
                                << QStringList();
    }
    void nothingIsLeftNamingADeletedRow()
    {
        QFETCH(int, kind);
        QFETCH(QString, setup);
        QFETCH(QString, entry);
        QFETCH(QStringList, named);
        openDemonstration();
        prepareCase(setup);
        const qint32 id = idOf(entry);
        QVERIFY(id > 0);
        QVERIFY2(orphans().isEmpty(), qPrintable(orphans().join(QStringLiteral(", "))));
        const db::RefTable table = db::refTableOf(db::RefKind(kind));
        const QString there =
            QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = ?").arg(table.table, table.idColumn);

        wines::Fmirl32 w;
        winetest::showActive(&w);
        QVERIFY(winetest::clickRow(w.lstTypEnr, kind));
        QVERIFY(winetest::clickRow(w.lstLib, id));
        QVERIFY(w.btnValider->isEnabled());
        mirltest::answerMessage(QStringLiteral("btnYes"));
        QTest::mouseClick(w.btnValider, Qt::LeftButton);

        QCOMPARE(count(there, {id}), 0);
        QVERIFY2(orphans().isEmpty(), qPrintable(orphans().join(QStringLiteral(", "))));
        const QString question = mirltest::shownMessages().value(0);
        for (const QString &n : named)
            QVERIFY2(question.contains(n), qPrintable(question));
    }

    // The same by keyboard alone: the colour Rosé chosen with the arrows, Validate by Space
    // and Yes by its access key.
    void nothingIsLeftByKeyboard()
    {
        openDemonstration();
        prepareCase(QStringLiteral("Rosé"));
        const qint32 rose = idOf("SELECT " + kRoseColour);
        wines::Fmirl32 w;
        winetest::showActive(&w);
        QVERIFY(mirltest::tabTo(&w, w.lstTypEnr));
        mirltest::pressKey(&w, Qt::Key_Home);
        while (w.lstTypEnr->currentItem()->data(Qt::UserRole).toInt() != int(db::RefKind::Colour) &&
               w.lstTypEnr->currentRow() < w.lstTypEnr->count() - 1)
            mirltest::pressKey(&w, Qt::Key_Down);
        QVERIFY(mirltest::tabTo(&w, w.lstLib));
        mirltest::pressKey(&w, Qt::Key_Home);
        QCOMPARE(w.lstLib->selectedItems().value(0)->data(Qt::UserRole).toInt(), rose);
        bool answered = false;
        mirltest::whenShown(QStringLiteral("FMsg"), [&answered](QWidget *message) {
            auto *yes = message->findChild<QAbstractButton *>(QStringLiteral("btnYes"));
            mirltest::pressAccessKey(message, yes);
            answered = true;
        });
        QVERIFY(mirltest::tabTo(&w, w.btnValider));
        mirltest::pressKey(&w, Qt::Key_Space);
        QVERIFY(answered);
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM Categ WHERE Cat_Id = ?"), {rose}), 0);
        QVERIFY2(orphans().isEmpty(), qPrintable(orphans().join(QStringLiteral(", "))));
        QVERIFY(mirltest::waitActive(&w));
        QCOMPARE(mirltest::focused(&w), w.lstTypEnr);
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
