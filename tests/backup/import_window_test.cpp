// The import window as its user meets it: a CSV file chosen, its columns mapped onto the
// targets, the owner and the currency chosen, a blank value answered or the line abandoned;
// then the wines, stock lines, movements and comments written, and the lines not taken in
// the report file as read.

#include "support/data_file_fixture.h"
#include "support/full_disk.h"
#include "support/keyboard_driver.h"
#include "support/program_folder.h"
#include "support/saving_copies.h"
#include "support/test_cellar.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/core/globals.h"
#include "data/core/selection.h"
#include "data/core/settings.h"
#include "data/core/texts.h"
#include "data/db/connection.h"
#include "data/db/open_all_tables.h"
#include "ui/frame/window_geometry.h"
#include "windows/backup/import_window.h"
#include "windows/table/window_table.h"

#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <functional>
#include <optional>

// Runs `act` each time the pending events run, until it returns true.
class Watch : public QObject
{
public:
    explicit Watch(std::function<bool()> act) : act_(std::move(act)) { post(); }

protected:
    void customEvent(QEvent *) override
    {
        if (!act_()) post();
    }

private:
    void post() { QCoreApplication::postEvent(this, new QEvent(QEvent::User)); }
    std::function<bool()> act_;
};

class TestImportWindow : public QObject
{
    Q_OBJECT

    QString csv_;

    static void click(QListWidget *list, const QString &startingWith)
    {
        QListWidgetItem *found = nullptr;
        for (int i = 0; i < list->count() && !found; ++i)
            if (list->item(i)->text().startsWith(startingWith)) found = list->item(i);
        QVERIFY2(found, qPrintable(startingWith));
        list->scrollToItem(found);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found).center());
    }

    // Maps the target (its two digits) onto the file's column.
    static void map(backup::Import &w, const QString &target, const QString &column)
    {
        click(w.lstNom, target + u' ');
        click(w.lstData, column);
        QTest::mouseClick(w.btnIn, Qt::LeftButton);
    }

    // The choice window picks the entry typed, then validates.
    static void choose(const QString &window, const QString &typed)
    {
        mirltest::whenShown(window, [typed](QWidget *w) {
            auto *combo = w->findChild<QComboBox *>();
            combo->setFocus();
            QTest::keyClicks(combo, typed);
            QTest::mouseClick(w->findChild<QPushButton *>(QStringLiteral("btnVal")), Qt::LeftButton);
        });
    }

    // Import started for owner Anne in euros; what it told.
    static QStringList startForAnne(backup::Import &w)
    {
        mirltest::clearShownWindows();
        choose(QStringLiteral("ChoixCli"), QStringLiteral("Anne"));
        choose(QStringLiteral("ChoixDev"), QStringLiteral("EUR"));
        QTest::mouseClick(w.btnValider, Qt::LeftButton);
        return mirltest::shownMessages();
    }

    // The test's file read, its columns after the first mapped in order onto the wine's
    // targets (country to stock), and `more` if given.
    void readAndMap(backup::Import &w, const QString &more = {})
    {
        mirltest::chooseFile(csv_);
        QTest::mouseClick(w.btnCSVXML, Qt::LeftButton);
        QStringList targets = {"01", "02", "03", "04", "05", "06", "07", "08", "14"};
        if (!more.isEmpty()) targets.append(more);
        for (int i = 0; i < targets.size(); ++i)
            map(w, targets.at(i), w.lstData->item(i + 1)->text());
    }

    void openImport(const std::function<void(backup::Import &)> &drive)
    {
        mirltest::whenShown(QStringLiteral("Import"), [drive](QWidget *w) {
            auto &window = *qobject_cast<backup::Import *>(w);
            drive(window);
            QTest::mouseClick(window.btnFermer, Qt::LeftButton);
        });
        QVERIFY(mainwin::showChosenWindow(QStringLiteral("Import")));
    }

    void writeCsv(const QByteArray &bytes)
    {
        QFile f(csv_);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    static int count(const QString &sql, const QVariantList &params = {})
    {
        return db::scalar(sql, params).toInt();
    }

private Q_SLOTS:
    void init()
    {
        mirltest::freshProgramFolder();
        core::LoadSharedTexts();
        cellar::use();
        // The tables opened as the program's start opens them, the owner Martin's among them.
        db::CloseAllTables();
        core::CurCli = cellar::kMartin;
        db::OpenAllTables();
        mirltest::clearShownWindows();
        core::DevMode = true;
        csv_ = core::AppDir + QStringLiteral("cave.csv");
    }

    void importsAFile()
    {
        // A refused write at the stock line's step: the line leaves none of its rows.
        db::exec(
            QStringLiteral("CREATE TEMP TRIGGER refuse BEFORE INSERT ON Solde WHEN NEW.Empl LIKE 'refuse%' "
                           "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        writeCsv(
            "Pays;Region;Appellation;Fournisseur;Vin;Couleur;Contenant;Millesime;Stock;Prix;Commentaire;"
            "Place\r\n"
            "France;Bordeaux;Margaux;Cave Dupont;Château Palmer;Rouge;Bouteille;2015;3;\"50,00\";;Cave\r\n"
            "\"France\";\"Bordeaux\";\"Pauillac\";\"Nouveau, et Fils\";\"CLOS DU MARQUIS\";\"Blanc\";"
            "\"Bouteille\";\"2019\";\"6\";\"12,5\";\"Fruité; vif\";\"A1\"\n"
            "\r\n"
            "France;Bordeaux;Pauillac;x;Clos du Marquis;Blanc;Bouteille;2019;4;13,5;Second;A2\r\n"
            "France;Bordeaux\r\n"
            ";Bordeaux;Margaux;x;Palmer;Rouge;Bouteille;2018;1;1;;\r\n"
            "France;Bordeaux;Margaux;x;Refuse;Rouge;Bouteille;2021;5;1;Never;refused\r\n"
            "France;Toscane;Chianti;x;Nouveau;Rouge;Bouteille;2022;1;1;;\r\n");
        const int entries = count(QStringLiteral("SELECT count(*) FROM Entree"));
        QString read, done;
        openImport([&](backup::Import &w) {
            QVERIFY(!w.btnValider->isEnabled());
            mirltest::chooseFile(csv_);
            QTest::mouseClick(w.btnCSVXML, Qt::LeftButton);
            QCOMPARE(w.lstData->count(), 13);
            QVERIFY(w.btnValider->isEnabled());
            map(w, QStringLiteral("01"), QStringLiteral("Pays"));
            map(w, QStringLiteral("02"), QStringLiteral("Region"));
            map(w, QStringLiteral("03"), QStringLiteral("Appellation"));
            map(w, QStringLiteral("04"), QStringLiteral("Fournisseur"));
            map(w, QStringLiteral("05"), QStringLiteral("Vin"));
            map(w, QStringLiteral("06"), QStringLiteral("Couleur"));
            map(w, QStringLiteral("07"), QStringLiteral("Contenant"));
            map(w, QStringLiteral("08"), QStringLiteral("Millesime"));
            map(w, QStringLiteral("09"), QStringLiteral("Place"));
            map(w, QStringLiteral("14"), QStringLiteral("Stock"));
            map(w, QStringLiteral("11"), QStringLiteral("Prix"));
            map(w, QStringLiteral("18"), QStringLiteral("Commentaire"));
            QCOMPARE(w.lstRes->count(), 12);
            QCOMPARE(w.lstNom->count(), 6);
            // Two owners: the owner is asked, then the currency; the blank country is abandoned.
            choose(QStringLiteral("ChoixCli"), QStringLiteral("Jean"));
            choose(QStringLiteral("ChoixDev"), QStringLiteral("EUR"));
            mirltest::whenShown(QStringLiteral("LibErr"), [](QWidget *q) {
                QVERIFY(q->findChild<QLabel *>(QStringLiteral("lblEnr"))->text().startsWith(u';'));
                mirltest::clickButton(q, QStringLiteral("btnAbd"));
            });
            // The line with too few fields: the run goes on.
            mirltest::answerMessage(QStringLiteral("btnYes"));
            QTest::mouseClick(w.btnValider, Qt::LeftButton);
            read = w.lblNbL->text();
            done = w.lblNbT->text();
            QVERIFY(!w.btnValider->isEnabled());
        });
        QCOMPARE(read, QStringLiteral("7"));
        QCOMPARE(done, QStringLiteral("4"));
        QStringList questions;
        for (const auto &s : mirltest::shownWindows()) {
            QVERIFY2(!s.duringTransaction, qPrintable(s.name));
            // The import's questions carry its caption, in the interface language.
            if (QStringList{"ChoixCli", "ChoixDev", "LibErr"}.contains(s.name))
                questions << s.name + u' ' + s.caption;
        }
        QCOMPARE(questions,
                 (QStringList{"ChoixCli Importation", "ChoixDev Importation", "LibErr Importation"}));

        // Known wine: its stock line takes the bottles.
        QCOMPARE(count(QStringLiteral("SELECT QtéCnt FROM Solde WHERE Sol_Id = ?"), {cellar::kPalmer2015}),
                 8);
        // A new wine with its title and article, a new supplier with a comma, one stock line
        // for two lines, the second comment replacing the first.
        const int marquis = count(QStringLiteral("SELECT Cru_Id FROM Cru WHERE CruLib = 'Marquis'"));
        QVERIFY(marquis > 0);
        QCOMPARE(db::scalar(QStringLiteral("SELECT TitLib FROM Titre t JOIN Cru c ON c.Tit_Id = t.Tit_Id "
                                           "WHERE c.Cru_Id = ?"),
                            {marquis})
                     .toString()
                     .trimmed(),
                 QStringLiteral("Clos"));
        QCOMPARE(db::scalar(QStringLiteral("SELECT ArtLib FROM Art a JOIN Cru c ON c.Art_Id = a.Art_Id "
                                           "WHERE c.Cru_Id = ?"),
                            {marquis})
                     .toString()
                     .trimmed(),
                 QStringLiteral("du"));
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM Fournisseur WHERE FouNom = 'Nouveau, et Fils'")),
                 1);
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM Solde WHERE Cru_Id = ?"), {marquis}), 1);
        QCOMPARE(count(QStringLiteral("SELECT QtéCnt FROM Solde WHERE Cru_Id = ?"), {marquis}), 10);
        QCOMPARE(
            db::scalar(QStringLiteral("SELECT MntOri FROM Solde WHERE Cru_Id = ?"), {marquis}).toDouble(),
            13.5);
        QCOMPARE(db::scalar(QStringLiteral("SELECT Empl FROM Solde WHERE Cru_Id = ?"), {marquis})
                     .toString()
                     .trimmed(),
                 QStringLiteral("A1 A2"));
        QCOMPARE(
            db::scalar(QStringLiteral("SELECT group_concat(ComLib) FROM Cmnt WHERE Cru_Id = ?"), {marquis})
                .toString(),
            QStringLiteral("Second"));
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM Entree")), entries + 4);
        // The refused line: no wine, vintage, entry or comment of it.
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM Cru WHERE CruLib LIKE 'Refus%'")), 0);
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM Mill WHERE MilLib = '2021'")), 0);
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM Cmnt WHERE ComLib = 'Never'")), 0);
        // A region of another country is added under the line's country.
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM Terroir WHERE TerLib = 'Toscane'")), 2);

        QCOMPARE(
            QString::fromUtf8(mirltest::readFile(core::AppDir + QStringLiteral("Import.txt"))),
            QStringLiteral("Lignes non importées (fichier lu en UTF-8)\r\n"
                           "France;Bordeaux\r\n"
                           ";Bordeaux;Margaux;x;Palmer;Rouge;Bouteille;2018;1;1;;\r\n"
                           "France;Bordeaux;Margaux;x;Refuse;Rouge;Bouteille;2021;5;1;Never;refused\r\n"));
        QVERIFY(mirltest::shownMessages().last().endsWith(QLatin1String(" 3")));
    }

    void importsForAnotherOwner()
    {
        writeCsv("Pays;Region;Appellation;Fournisseur;Vin;Couleur;Contenant;Millesime;Stock\r\n"
                 "France;Bordeaux;Margaux;Cave Dupont;Château Palmer;Rouge;Bouteille;2015;7\r\n");
        openImport([&](backup::Import &w) {
            readAndMap(w);
            choose(QStringLiteral("ChoixCli"), QStringLiteral("Anne"));
            choose(QStringLiteral("ChoixDev"), QStringLiteral("EUR"));
            QTest::mouseClick(w.btnValider, Qt::LeftButton);
        });
        // The bottles are Anne Dupont's; Jean Martin stays the current owner, his line unchanged.
        QCOMPARE(
            count(QStringLiteral("SELECT QtéCnt FROM Solde WHERE Cli_Id = ? AND Cru_Id = ? AND Mil_Id = ?"),
                  {cellar::kDupont, cellar::kPalmer, cellar::k2015}),
            7);
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM Entree WHERE Cli_Id = ? AND QtéCnt = 7"),
                       {cellar::kDupont}),
                 1);
        QCOMPARE(count(QStringLiteral("SELECT QtéCnt FROM Solde WHERE Sol_Id = ?"), {cellar::kPalmer2015}),
                 5);
        QCOMPARE(core::CurCli, cellar::kMartin);
    }

    // Started while another copy of the program holds the data file: the message says so in
    // place of the engine's error, nothing is written and Import stays at hand; started again
    // once the file is free, the import writes its lines.
    void anImportMetByTheOtherCopysHoldCanBeStartedAgain()
    {
        writeCsv("Pays;Region;Appellation;Fournisseur;Vin;Couleur;Contenant;Millesime;Stock\r\n"
                 "France;Bordeaux;Margaux;Cave Dupont;Château Palmer;Rouge;Bouteille;2015;7\r\n");
        const int entries = count(QStringLiteral("SELECT count(*) FROM Entree"));
        const QString imported =
            QStringLiteral("SELECT count(*) FROM Entree WHERE Cli_Id = ? AND QtéCnt = 7");
        std::optional<mirltest::OtherCopyHolds> other;
        QStringList told, toldAgain;
        bool startable = false;
        int written = -1;
        openImport([&](backup::Import &w) {
            readAndMap(w);
            other.emplace();
            told = startForAnne(w);
            startable = w.btnValider->isEnabled();
            written = count(QStringLiteral("SELECT count(*) FROM Entree"));
            other.reset();
            toldAgain = startForAnne(w);
        });
        QCOMPARE(told, QStringList{mirltest::fileInUseMessage(core::InputKept::No)});
        QCOMPARE(written, entries);
        QVERIFY(startable);
        QCOMPARE(toldAgain.size(), 1);
        QVERIFY2(toldAgain.constFirst() != mirltest::fileInUseMessage(core::InputKept::No),
                 qPrintable(toldAgain.join(u'|')));
        QCOMPARE(count(imported, {cellar::kDupont}), 1);
    }

    // Started with the data file's disk full: the message says so in the interface language
    // in place of the engine's English, nothing is written and Import stays at hand; started
    // again once there is room, the import writes its lines.
    void anImportOnAFullDiskIsToldAndCanBeStartedAgain()
    {
        mirltest::SmallFileSystem disk(mirltest::processFolder() + QStringLiteral("/stick"), 1024 * 1024);
        if (!disk.mounted()) QSKIP(qPrintable(disk.reason()));
        cellar::moveDataFile(mirltest::processFolder() + QStringLiteral("/stick"));
        writeCsv("Pays;Region;Appellation;Fournisseur;Vin;Couleur;Contenant;Millesime;Stock\r\n"
                 "France;Bordeaux;Margaux;Cave Dupont;Château Palmer;Rouge;Bouteille;2015;7\r\n");
        const int entries = count(QStringLiteral("SELECT count(*) FROM Entree"));
        const QString imported =
            QStringLiteral("SELECT count(*) FROM Entree WHERE Cli_Id = ? AND QtéCnt = 7");
        QStringList told, toldAgain;
        QString heading;
        bool startable = false;
        int written = -1;
        openImport([&](backup::Import &w) {
            readAndMap(w);
            disk.fill();
            told = startForAnne(w);
            for (const mirltest::ShownWindow &shown : mirltest::shownWindows())
                if (shown.name == QLatin1String("FMsg")) heading = shown.heading;
            startable = w.btnValider->isEnabled();
            disk.empty();
            written = count(QStringLiteral("SELECT count(*) FROM Entree"));
            toldAgain = startForAnne(w);
        });
        QCOMPARE(told, QStringList{core::ResString(QStringLiteral("MdbMirl3152mes"))});
        QCOMPARE(heading, core::ResString(QStringLiteral("MdbMirl3150mes")));
        QCOMPARE(written, entries);
        QVERIFY(startable);
        QCOMPARE(toldAgain.size(), 1);
        QVERIFY2(toldAgain.constFirst() != told.constFirst(), qPrintable(toldAgain.join(u'|')));
        QCOMPARE(count(imported, {cellar::kDupont}), 1);
    }

    // Started after another copy of the program replaced the data file that this one has open
    // (its restore, its compaction): the message says so in place of the engine's error, and
    // nothing is written, neither in the new file nor in the one replaced.
    void anImportOnAFileTheOtherCopyReplacedIsToldAndWritesNothing()
    {
        writeCsv("Pays;Region;Appellation;Fournisseur;Vin;Couleur;Contenant;Millesime;Stock\r\n"
                 "France;Bordeaux;Margaux;Cave Dupont;Château Palmer;Rouge;Bouteille;2015;7\r\n");
        const int entries = count(QStringLiteral("SELECT count(*) FROM Entree"));
        const QString replaced = db::DataFilePath + QStringLiteral(".replaced");
        QStringList told;
        openImport([&](backup::Import &w) {
            readAndMap(w);
            mirltest::otherCopyReplacesDataFile(replaced);
            mirltest::clearShownWindows();
            choose(QStringLiteral("ChoixCli"), QStringLiteral("Anne"));
            choose(QStringLiteral("ChoixDev"), QStringLiteral("EUR"));
            QTest::mouseClick(w.btnValider, Qt::LeftButton);
            told = mirltest::shownMessages();
        });
        QCOMPARE(told, QStringList{mirltest::fileReplacedMessage()});
        for (const QString &file : {db::DataFilePath, replaced}) {
            const QString conn = mirltest::openFile(file);
            QCOMPARE(mirltest::rowCount(conn, QStringLiteral("Entree")), entries);
            mirltest::closeFile(file);
        }
    }

    // A comment longer than the import reads is not cut short: its line is told, by its
    // number and the comment's caption, and goes to the report as it stands.
    void aCommentLongerThanReadIsToldAndReported()
    {
        const QByteArray refused =
            "France;Bordeaux;Margaux;x;Palmer;Rouge;Bouteille;2016;2;" + QByteArray(5000, 'c');
        writeCsv("Pays;Region;Appellation;Fournisseur;Vin;Couleur;Contenant;Millesime;Stock;Commentaire\r\n"
                 "France;Bordeaux;Margaux;x;Palmer;Rouge;Bouteille;2017;3;Court\r\n" +
                 refused + "\r\n");
        openImport([&](backup::Import &w) {
            readAndMap(w, QStringLiteral("18"));
            choose(QStringLiteral("ChoixCli"), QStringLiteral("Jean"));
            choose(QStringLiteral("ChoixDev"), QStringLiteral("EUR"));
            QTest::mouseClick(w.btnValider, Qt::LeftButton);
        });
        const QString told = core::ResString(QStringLiteral("Import2152mes")) + u' ' +
                             core::ResString(QStringLiteral("Import0418lst")) + QStringLiteral("\r\n") +
                             core::ResString(QStringLiteral("Import2024mes")) + QStringLiteral(" 3\r\n") +
                             core::ResString(QStringLiteral("Import2028mes"));
        QVERIFY(told.startsWith(QLatin1String("Cette ligne contient plus de texte")));
        QVERIFY2(mirltest::shownMessages().contains(told), qPrintable(mirltest::shownMessages().join(u'|')));
        QCOMPARE(mirltest::readFile(core::AppDir + QStringLiteral("Import.txt")),
                 "Lignes non import\xc3\xa9"
                 "es (fichier lu en UTF-8)\r\n" +
                     refused + "\r\n");
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM Mill WHERE MilLib = '2016'")), 0);
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM Cmnt WHERE ComLib = 'Court'")), 1);
    }

    // By keyboard alone: the file chosen by the access key of "...", each target and column
    // taken with the arrows in their lists and mapped by the access key of ">>", one mapping
    // taken back by "<<", and Enter on Start starts the run.
    void keyboardAloneImportsAFile()
    {
        using namespace mirltest;
        writeCsv("Pays;Region;Appellation;Fournisseur;Vin;Couleur;Contenant;Millesime;Stock\r\n"
                 "France;Bordeaux;Margaux;Cave Dupont;Château Palmer;Rouge;Bouteille;2015;7\r\n");
        const auto take = [](QWidget *w, QListWidget *list, const QString &startingWith) {
            QVERIFY(tabTo(w, list));
            pressKey(w, Qt::Key_Home);
            for (int i = 0; i < list->count() && !list->currentItem()->text().startsWith(startingWith); ++i)
                pressKey(w, Qt::Key_Down);
            QVERIFY2(list->currentItem()->text().startsWith(startingWith), qPrintable(startingWith));
            if (!list->currentItem()->isSelected()) pressKey(w, Qt::Key_Space);
        };
        openImport([&](backup::Import &w) {
            QCOMPARE(focused(&w), w.imgOptCSV);
            chooseFile(csv_);
            pressAccessKey(&w, w.btnCSVXML);
            QCOMPARE(w.lstData->count(), 10);
            const QStringList targets = {"01", "02", "03", "04", "05", "06", "07", "08", "14"};
            for (int i = 0; i < targets.size(); ++i) {
                take(&w, w.lstNom, targets.at(i) + u' ');
                take(&w, w.lstData, w.lstData->item(i + 1)->text());
                pressAccessKey(&w, w.btnIn);
            }
            QCOMPARE(w.lstRes->count(), 9);
            take(&w, w.lstRes, QStringLiteral("14 "));
            pressAccessKey(&w, w.btnOut);
            QCOMPARE(w.lstRes->count(), 8);
            take(&w, w.lstNom, QStringLiteral("14 "));
            take(&w, w.lstData, QStringLiteral("Stock"));
            pressAccessKey(&w, w.btnIn);
            choose(QStringLiteral("ChoixCli"), QStringLiteral("Anne"));
            choose(QStringLiteral("ChoixDev"), QStringLiteral("EUR"));
            // ">>" pressed by its access key holds the focus, as after a click: Enter would
            // press it again, so Tab goes on to Start first.
            QCOMPARE(focused(&w), w.btnIn);
            QVERIFY(tabTo(&w, w.btnValider));
            pressKey(&w, Qt::Key_Return);
            QCOMPARE(w.lblNbT->text(), QStringLiteral("1"));
        });
        QCOMPARE(
            count(QStringLiteral("SELECT QtéCnt FROM Solde WHERE Cli_Id = ? AND Cru_Id = ? AND Mil_Id = ?"),
                  {cellar::kDupont, cellar::kPalmer, cellar::k2015}),
            7);
    }

    // A file whose lines, but the first and the last, have one field too many: the first of
    // them is told with its question, once. Yes goes on: the others go to the report without
    // a word and the closing message counts them all. No gives the run up: nothing written,
    // the window says so and starts again. By mouse and by keyboard.
    void aWrongFieldCountIsAskedOnce_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("keyboard");
        QTest::newRow("go on") << "btnYes" << false;
        QTest::newRow("go on, keyboard") << "btnYes" << true;
        QTest::newRow("stop") << "btnNo" << false;
        QTest::newRow("stop, keyboard") << "btnNo" << true;
    }

    void aWrongFieldCountIsAskedOnce()
    {
        QFETCH(QString, answer);
        QFETCH(bool, keyboard);
        QByteArray file = "Pays;Region;Appellation;Fournisseur;Vin;Couleur;Contenant;Millesime;Stock\r\n"
                          "France;Bordeaux;Margaux;Cave Dupont;Château Palmer;Rouge;Bouteille;2015;7\r\n";
        for (int i = 0; i < 300; ++i)
            file += "France;Bordeaux;Margaux;x;Vin " + QByteArray::number(i) + ";Rouge;Bouteille;2016;1;\r\n";
        file += "France;Bordeaux;Pauillac;x;Nouveau;Rouge;Bouteille;2019;2\r\n";
        writeCsv(file);
        const QString entries = QStringLiteral("SELECT count(*) FROM Entree");
        const int before = count(entries);
        const QString question = core::ResString(QStringLiteral("Import2018mes"));
        const QString given = core::ResString(QStringLiteral("Import2158mes"));
        QVERIFY(given.startsWith(QStringLiteral("Import abandonné")));
        int asked = 0, written = -1;
        QString last, read, done;
        bool startable = false;
        openImport([&](backup::Import &w) {
            readAndMap(w);
            const auto start = [&](const QString &button) {
                mirltest::clearShownWindows();
                choose(QStringLiteral("ChoixCli"), QStringLiteral("Jean"));
                choose(QStringLiteral("ChoixDev"), QStringLiteral("EUR"));
                mirltest::whenShown(QStringLiteral("FMsg"), [&](QWidget *m) {
                    QVERIFY(m->findChild<QLabel *>(QStringLiteral("lblErr"))->text().startsWith(question));
                    auto *b = m->findChild<QPushButton *>(button);
                    if (keyboard)
                        mirltest::pressAccessKey(m, b);
                    else
                        QTest::mouseClick(b, Qt::LeftButton);
                });
                if (keyboard) {
                    QVERIFY(mirltest::waitActive(&w));
                    mirltest::pressAccessKey(&w, w.btnValider);
                } else {
                    QTest::mouseClick(w.btnValider, Qt::LeftButton);
                }
                asked = 0;
                for (const QString &m : mirltest::shownMessages())
                    asked += m.startsWith(question) ? 1 : 0;
                last = mirltest::shownMessages().value(mirltest::shownMessages().size() - 1);
                read = w.lblNbL->text();
                done = w.lblNbT->text();
                startable = w.btnValider->isEnabled();
                written = count(entries);
            };
            start(answer);
            if (answer == QLatin1String("btnNo")) {
                QCOMPARE(asked, 1);
                QCOMPARE(last, given);
                QCOMPARE(read, QStringLiteral("0"));
                QCOMPARE(done, QStringLiteral("0"));
                QVERIFY(startable);
                QCOMPARE(written, before);
                QVERIFY(!QFile::exists(core::AppDir + QStringLiteral("Import.txt")));
                // Started again, the run goes on this time.
                start(QStringLiteral("btnYes"));
            }
        });
        QCOMPARE(asked, 1);
        QVERIFY2(last.endsWith(core::ResString(QStringLiteral("Import2032mes")) + QStringLiteral(" 300")),
                 qPrintable(last));
        QCOMPARE(read, QStringLiteral("302"));
        QCOMPARE(done, QStringLiteral("2"));
        QVERIFY(!startable);
        QCOMPARE(written, before + 2);
        const QList<QByteArray> report =
            mirltest::readFile(core::AppDir + QStringLiteral("Import.txt")).split('\n');
        QCOMPARE(report.size(), 302);
        QCOMPARE(report.at(1), QByteArray("France;Bordeaux;Margaux;x;Vin 0;Rouge;Bouteille;2016;1;\r"));
        QCOMPARE(report.at(300), QByteArray("France;Bordeaux;Margaux;x;Vin 299;Rouge;Bouteille;2016;1;\r"));
    }

    // Close (clicked or by its access key), Escape and the close box during a run, while the
    // lines are read or while they are written: the run is given up and nothing is written,
    // the window stays, says that nothing was imported, shows no count, and starts again.
    void givingARunUp_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("writing");
        for (const char *how : {"Close", "Close by keyboard", "Escape", "close box"}) {
            QTest::addRow("%s, reading", how) << QString::fromLatin1(how) << false;
            QTest::addRow("%s, writing", how) << QString::fromLatin1(how) << true;
        }
    }

    void givingARunUp()
    {
        QFETCH(QString, how);
        QFETCH(bool, writing);
        QByteArray file = "Pays;Region;Appellation;Fournisseur;Vin;Couleur;Contenant;Millesime;Stock\r\n";
        for (int i = 0; i < 50; ++i)
            file +=
                "France;Alsace;Margaux;x;Sylvaner " + QByteArray::number(i) + ";Blanc;Bouteille;2016;1\r\n";
        writeCsv(file);
        const auto written = [] {
            return QList<int>{count(QStringLiteral("SELECT count(*) FROM Entree")),
                              count(QStringLiteral("SELECT count(*) FROM Cru"))};
        };
        const QList<int> before = written();
        QList<int> afterGivingUp;
        QString last, read, done;
        bool shown = false, startable = false, acted = false, locked = false;
        int entriesAgain = -1;
        openImport([&](backup::Import &w) {
            readAndMap(w);
            mirltest::clearShownWindows();
            choose(QStringLiteral("ChoixCli"), QStringLiteral("Jean"));
            choose(QStringLiteral("ChoixDev"), QStringLiteral("EUR"));
            // Once the run is under way, as the user sees it by its counts: looked at each time
            // the window lets its pending events run.
            Watch during([&] {
                const bool reached = writing ? w.lblNbT->text().toInt() >= 1
                                             : w.lblNbL->text().toInt() >= 1 && w.lblNbT->text() == u'0';
                if (!reached) return false;
                acted = true;
                // Neither the file nor the mapping can change under the run; Close is at hand.
                locked = !w.btnCSVXML->isEnabled() && !w.btnIn->isEnabled() && !w.btnOut->isEnabled() &&
                         w.btnFermer->isEnabled();
                if (how == QLatin1String("Close"))
                    QTest::mouseClick(w.btnFermer, Qt::LeftButton);
                else if (how == QLatin1String("Close by keyboard"))
                    mirltest::pressAccessKey(&w, w.btnFermer);
                else if (how == QLatin1String("Escape"))
                    mirltest::pressKey(&w, Qt::Key_Escape);
                else
                    w.close();
                return true;
            });
            QTest::mouseClick(w.btnValider, Qt::LeftButton);
            afterGivingUp = written();
            last = mirltest::shownMessages().join(u'|');
            read = w.lblNbL->text();
            done = w.lblNbT->text();
            shown = w.isVisible();
            startable = w.btnValider->isEnabled();
            choose(QStringLiteral("ChoixCli"), QStringLiteral("Jean"));
            choose(QStringLiteral("ChoixDev"), QStringLiteral("EUR"));
            QTest::mouseClick(w.btnValider, Qt::LeftButton);
            entriesAgain = count(QStringLiteral("SELECT count(*) FROM Entree"));
        });
        QVERIFY(acted);
        QVERIFY(locked);
        QCOMPARE(afterGivingUp, before);
        QCOMPARE(last, core::ResString(QStringLiteral("Import2158mes")));
        QCOMPARE(read, QStringLiteral("0"));
        QCOMPARE(done, QStringLiteral("0"));
        QVERIFY(shown);
        QVERIFY(startable);
        QCOMPARE(entriesAgain, before.at(0) + 50);
    }

    // Amounts as a French spreadsheet may write them: the grouping no-break space is read, a
    // text not read whole is imported as far as it was read, named in the report by its line
    // and column, and counted in the closing message.
    void amountsNotReadWholeAreReportedAndCounted()
    {
        writeCsv("Pays;Region;Appellation;Fournisseur;Vin;Couleur;Contenant;Millesime;Stock;Prix\r\n"
                 "France;Alsace;Margaux;x;Alpha;Blanc;Bouteille;2016;1;1\xc2\xa0"
                 "234,56\r\n"
                 "France;Alsace;Margaux;x;Bravo;Blanc;Bouteille;2016;1;1.234,56\r\n"
                 "France;Alsace;Margaux;x;Charlie;Blanc;Bouteille;2016;1;1,234.56\r\n"
                 "France;Alsace;Margaux;x;Delta;Blanc;Bouteille;2016;1;\xe2\x82\xac 12,50\r\n"
                 "France;Alsace;Margaux;x;Echo;Blanc;Bouteille;2016;1;12,50 \xe2\x82\xac\r\n");
        openImport([&](backup::Import &w) {
            readAndMap(w, QStringLiteral("11"));
            choose(QStringLiteral("ChoixCli"), QStringLiteral("Jean"));
            choose(QStringLiteral("ChoixDev"), QStringLiteral("EUR"));
            QTest::mouseClick(w.btnValider, Qt::LeftButton);
        });
        const QString amount =
            QStringLiteral("SELECT s.MntOri FROM Solde s JOIN Cru c ON c.Cru_Id = s.Cru_Id "
                           "WHERE c.CruLib = ?");
        QCOMPARE(db::scalar(amount, {QStringLiteral("Alpha")}).toDouble(), 1234.56);
        QCOMPARE(db::scalar(amount, {QStringLiteral("Bravo")}).toDouble(), 1.234);
        QCOMPARE(db::scalar(amount, {QStringLiteral("Charlie")}).toDouble(), 1.234);
        QCOMPARE(db::scalar(amount, {QStringLiteral("Delta")}).toDouble(), 0.0);
        QCOMPARE(db::scalar(amount, {QStringLiteral("Echo")}).toDouble(), 12.5);
        QCOMPARE(
            QString::fromUtf8(mirltest::readFile(core::AppDir + QStringLiteral("Import.txt"))),
            QStringLiteral("Lignes non importées (fichier lu en UTF-8)\r\n"
                           "Ligne 3, colonne 10 (Montant d'entrée) : « 1.234,56 » n'est pas lu en entier ; "
                           "valeur importée : 1.234\r\n"
                           "Ligne 4, colonne 10 (Montant d'entrée) : « 1,234.56 » n'est pas lu en entier ; "
                           "valeur importée : 1.234\r\n"
                           "Ligne 5, colonne 10 (Montant d'entrée) : « € 12,50 » n'est pas lu en entier ; "
                           "valeur importée : 0\r\n"));
        QVERIFY2(mirltest::shownMessages().last().endsWith(
                     core::ResString(QStringLiteral("Import2032mes")) + QStringLiteral(" 0\r\n") +
                     core::ResString(QStringLiteral("Import2160mes")) + QStringLiteral(" 3")),
                 qPrintable(mirltest::shownMessages().join(u'|')));
    }

    void closingAChoiceCancelsTheRun_data()
    {
        QTest::addColumn<QString>("closed");
        QTest::newRow("owner") << "ChoixCli";
        QTest::newRow("currency") << "ChoixDev";
    }

    void closingAChoiceCancelsTheRun()
    {
        QFETCH(QString, closed);
        writeCsv("Pays;Vin\r\nFrance;Nouveau\r\n");
        const int wines = count(QStringLiteral("SELECT count(*) FROM Cru"));
        openImport([&](backup::Import &w) {
            mirltest::chooseFile(csv_);
            QTest::mouseClick(w.btnCSVXML, Qt::LeftButton);
            map(w, QStringLiteral("05"), QStringLiteral("Vin"));
            if (closed == QLatin1String("ChoixDev"))
                choose(QStringLiteral("ChoixCli"), QStringLiteral("Jean"));
            // The other is closed as the user closes it, without a choice.
            QTest::mouseClick(w.btnValider, Qt::LeftButton);
        });
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM Cru")), wines);
        QVERIFY(!QFile::exists(core::AppDir + QStringLiteral("Import.txt")));
    }

    void refusedFiles_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << QByteArray() << "fichier vide";
        QTest::newRow("header only") << QByteArray("\r\n  \r\nPays;Vin\r\n\r\n") << "pas d'enreg détail";
    }

    void refusedFiles()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, message);
        writeCsv(file);
        openImport([&](backup::Import &w) {
            mirltest::chooseFile(csv_);
            QTest::mouseClick(w.btnCSVXML, Qt::LeftButton);
            QVERIFY(!w.btnValider->isEnabled());
            QCOMPARE(w.lstData->count(), 0);
            QCOMPARE(w.lstNom->count(), 18);
        });
        QCOMPARE(mirltest::shownMessages().value(0), message);
    }

    void mappingGoesBackInPlace()
    {
        writeCsv("Pays;Vin\r\nFrance;Nouveau\r\n");
        openImport([&](backup::Import &w) {
            mirltest::chooseFile(csv_);
            QTest::mouseClick(w.btnCSVXML, Qt::LeftButton);
            // No column chosen: the target stays free.
            click(w.lstNom, QStringLiteral("03 "));
            click(w.lstData, w.lstData->item(0)->text());
            QTest::mouseClick(w.btnIn, Qt::LeftButton);
            QCOMPARE(w.lstNom->count(), 18);
            map(w, QStringLiteral("03"), QStringLiteral("Vin"));
            map(w, QStringLiteral("05"), QStringLiteral("Vin"));
            QCOMPARE(w.lstRes->item(0)->text().left(3), QStringLiteral("03 "));
            click(w.lstRes, QStringLiteral("03 "));
            QTest::mouseClick(w.btnOut, Qt::LeftButton);
            QCOMPARE(w.lstNom->item(2)->text().left(3), QStringLiteral("03 "));
            QCOMPARE(w.lstRes->count(), 1);
        });
    }

    // At its first showing the window keeps its stored left but stands in the middle of its
    // screen from top to bottom; the form-name label keeps the text the mouse gave it, over
    // the background too.
    void frameKeepsTheLeftAndTheLabelsText()
    {
        core::SettingSave(QStringLiteral("ImportLeft"), QStringLiteral("1500"));
        core::SettingSave(QStringLiteral("ImportTop"), QStringLiteral("300"));
        double left = 0, top = 0, height = 0;
        QString atRest, touched, afterwards;
        openImport([&](backup::Import &w) {
            left = frame::windowLeft(&w);
            top = frame::windowTop(&w);
            height = frame::windowHeight(&w);
            atRest = w.lblFormName->text();
            QTest::mouseMove(w.lblFormName, QPoint(3, 3));
            QTRY_VERIFY(w.lblFormName->text() != atRest);
            touched = w.lblFormName->text();
            auto *background = w.findChild<QLabel *>(QStringLiteral("Im1"));
            QTest::mouseMove(background, QPoint(w.width() / 2, 3));
            QTest::qWait(20);
            afterwards = w.lblFormName->text();
        });
        QVERIFY2(qAbs(left - 1500) < 15, qPrintable(QString::number(left)));
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        const double middle = (screen.height() * 15 - height) / 2 + screen.top() * 15;
        QVERIFY2(qAbs(top - middle) < 15, qPrintable(QStringLiteral("%1 %2").arg(top).arg(middle)));
        QCOMPARE(atRest, QStringLiteral("Import"));
        QCOMPARE(touched, core::VersionText);
        QCOMPARE(afterwards, touched);
    }
};

MIRL_TEST_CLASS(TestImportWindow)
#include "import_window_test.moc"
