// Which titles, entries and quick buttons of the main window are available, for the data
// file, its rows, the rights of the user and the options.

#include "main_fixture.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/core/app_paths.h"
#include "data/core/globals.h"
#include "data/core/texts.h"
#include "data/db/connection.h"
#include "data/update/program_versions.h"
#include "windows/main/menu_availability.h"
#include "windows/main/menu_column.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QTest>

using namespace maintest;

class TestMenuAvailability : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { freshFolder(); }

    // Each row gives the availability the rules must leave, entry by entry: the titles,
    // the entries of the menus 1 to 6 (Aide and Downloads never change) and the quick
    // buttons.
    void availabilityFollowsFileRowsAndRights_data()
    {
        QTest::addColumn<QString>("rights");
        QTest::addColumn<bool>("stock");
        QTest::addColumn<bool>("plan");
        QTest::addColumn<QString>("titles");
        QTest::addColumn<QStringList>("menus");
        QTest::addColumn<QString>("quick");
        // Stock lines and the reference lists, no entries, exits, racks, suppliers, dishes,
        // pairings, tastings or labels.
        QTest::newRow("ALL, a file with stock")
            << "ALL" << true << true << "11111111"
            << QStringList{"11111111", "1111100111", "1111111110001", "10010001", "1001111101", "1111"}
            << "11111111";
        QTest::newRow("LEC, a file with stock")
            << "LEC" << true << true << "10111111"
            << QStringList{"10111110", "0011000000", "1111111110001", "10010001", "1110000001", "1111"}
            << "00111111";
        QTest::newRow("ALL, a new file: an owner, no stock")
            << "ALL" << false << false << "11011111"
            << QStringList{"11111111", "1000000000", "1110000000000", "00000000", "1001111101", "1111"}
            << "10000011";
        QTest::newRow("ADM, a file with stock")
            << "ADM" << true << true << "10001111"
            << QStringList{"00001100", "0000000000", "1111111110001", "10010001", "1110000101", "1001"}
            << "00000011";
        QTest::newRow("XXX, a file with stock")
            << "XXX" << true << true << "10111111"
            << QStringList{"10111110", "0011000000", "1111111110001", "10010001", "0110000001", "1111"}
            << "00111111";
    }
    void availabilityFollowsFileRowsAndRights()
    {
        QFETCH(QString, rights);
        QFETCH(bool, stock);
        QFETCH(bool, plan);
        QFETCH(QString, titles);
        QFETCH(QStringList, menus);
        QFETCH(QString, quick);
        makeCellar(stock ? Cellar::Stock : Cellar::References);
        db::UserRights = rights;
        db::UserName = rights == QLatin1String("ALL") ? QString() : QStringLiteral("claire");
        core::PlanOn = plan;
        auto w = makeMainWindow();
        QCOMPARE(maintest::titles(*w), titles);
        for (int n = 1; n <= 6; ++n)
            QCOMPARE(entries(*w, n), menus.at(n - 1));
        QCOMPARE(entries(*w, 7), QStringLiteral("11111"));
        QCOMPARE(entries(*w, 8), QStringLiteral("1111"));
        QCOMPARE(quickButtons(*w), quick);
        // A disabled title shows no arrow; an available one the closed arrow.
        for (int n = 1; n <= mainwin::kMenuCount; ++n)
            QCOMPARE(w->MnuP0->arrow(n)->pixmap().isNull(), titles.at(n - 1) == u'0');
    }

    void rowsOfTheOtherTablesOpenTheirEntries()
    {
        makeCellar(Cellar::Full);
        auto w = makeMainWindow();
        QCOMPARE(entries(*w, 2), QStringLiteral("1111111111"));
        QCOMPARE(entries(*w, 3), QStringLiteral("1111111111111"));
        QCOMPARE(entries(*w, 4), QStringLiteral("11111111"));
        // Without the option Plan, the inventory and the new rack are not offered, and the
        // racks' entry needs stock.
        core::PlanOn = false;
        w->Aff_Fmirl1_Init(false);
        QCOMPARE(entries(*w, 2).at(9), u'0');
        QCOMPARE(entries(*w, 3).at(12), u'0');
        QCOMPARE(entries(*w, 4).at(1), u'1');
    }

    void withoutOwnerNothingIsEnteredAndTheCaptionNamesTheFile()
    {
        makeCellar(Cellar::NoOwner);
        auto w = makeMainWindow();
        QCOMPARE(quickButtons(*w), QStringLiteral("00000011"));
        QCOMPARE(entries(*w, 2), QStringLiteral("0000000000"));
        QCOMPARE(w->windowTitle(), core::AppTitle + QStringLiteral(" 'mirltest.mdb'"));
        // With an owner the caption names the owner too.
        makeCellar(Cellar::References);
        w->Aff_Fmirl1_Init(false);
        QCOMPARE(w->windowTitle(), core::AppTitle + QStringLiteral(" 'mirltest.mdb'   Jean Martin"));
    }

    void aFileNotEndingInMdbTakesNoEntriesNorBackups()
    {
        makeCellar(Cellar::Stock);
        db::DbName = QStringLiteral("cave.sqlite");
        auto w = makeMainWindow();
        QCOMPARE(maintest::titles(*w), QStringLiteral("10110111"));
        QCOMPARE(entries(*w, 1), QStringLiteral("11110101"));
        QCOMPARE(quickButtons(*w), QStringLiteral("00111111"));
    }

    void everyEvaluationClosesTheMenus()
    {
        makeCellar(Cellar::References);
        auto w = makeMainWindow();
        w->MnuP0->toggleTitle(5);
        QVERIFY(w->menus().MenuOpen[5]);
        w->Aff_Fmirl1_Init(false);
        QVERIFY(!w->menus().MenuOpen[5]);
        QCOMPARE(w->menus().menu(5).panelHeight, 0);
    }

    void oldProgramFiles_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<bool>("found");
        QTest::newRow("language backups only")
            << QStringList{"French.backup", "Dutch.backup"} << QStringList{} << false;
        QTest::newRow("an old program file")
            << QStringList{"French.backup", "C8021.backup"} << QStringList{} << true;
        QTest::newRow("a language in small letters") << QStringList{"french.backup"} << QStringList{} << true;
        // The folder in which an update installs a version, which the version window lists.
        const QString version = QFileInfo(update::VersionFolder(QStringLiteral("08.06.0001"))).fileName();
        QTest::newRow("a version folder") << QStringList{"French.backup"} << QStringList{version} << true;
        QTest::newRow("a folder of no version")
            << QStringList{} << QStringList{"old.backup", "C0806x001.backup"} << false;
    }
    void oldProgramFiles()
    {
        QFETCH(QStringList, files);
        QFETCH(QStringList, folders);
        QFETCH(bool, found);
        for (const QString &f : files) {
            QFile file(core::AppDir + f);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        for (const QString &f : folders)
            QVERIFY(QDir().mkpath(core::AppDir + f + u'/'));
        QCOMPARE(mainwin::hasOldProgramFiles(), found);
        auto w = makeMainWindow();
        QCOMPARE(w->entryEnabled(5, 8), found);
        // The entry opens the window of the earlier versions, which lists the installed program
        // and the update's.
        QStringList listed;
        bool shown = false;
        mirltest::whenShown(QStringLiteral("FmirlS"), [&](QWidget *window) {
            shown = true;
            const auto *list = window->findChild<QListWidget *>(QStringLiteral("lstVers"));
            for (int r = 0; r < list->count(); ++r)
                listed << list->item(r)->text();
            window->close();
        });
        w->runEntry(5, 8);
        QCOMPARE(shown, found);
        const QStringList expected =
            found && !folders.isEmpty()
                ? QStringList{core::ResString(QStringLiteral("FmirlS2362lab")), QStringLiteral("08.06.0001")}
                : QStringList();
        QCOMPARE(listed, expected);
    }

    void maintenanceRowsFollowTheLoginOption()
    {
        makeCellar(Cellar::References);
        db::LoginOn = false;
        auto w = makeMainWindow();
        mainwin::MenuStack &s = w->menus();
        QCOMPARE(s.menu(5).stripHeight, 2535);
        QCOMPARE(s.entry(5, 3).top, 0);
        QCOMPARE(s.entry(5, 9).top, 2160);
        QVERIFY(!s.entry(5, 0).visible);
        w->MnuP0->toggleTitle(5);
        QCOMPARE(s.menu(5).panelHeight, 2535);
        // At the default size a new evaluation brings the user rows back ...
        db::LoginOn = true;
        w->Aff_Fmirl1_Init(w->zoomed());
        QCOMPARE(s.menu(5).stripHeight, 3630);
        QCOMPARE(s.entry(5, 3).top, 1080);
        QVERIFY(s.entry(5, 0).visible);
        // ... but not while the window is zoomed.
        db::LoginOn = false;
        w->Aff_Fmirl1_Init(true);
        QCOMPARE(s.menu(5).stripHeight, 3630);
    }
};

MIRL_TEST_CLASS(TestMenuAvailability)
#include "menu_availability_test.moc"
