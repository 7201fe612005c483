// The earlier program versions window: the versions updates installed beside the installed
// program, a purge that keeps the two newest and the chosen one, and the choice of a version
// for the next start, only of a version whole as it was signed, or of the installed program
// from its own row or when none is selected.

#include "signed_update.h"
#include "support/keyboard_driver.h"
#include "support/program_folder.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/core/globals.h"
#include "data/core/settings.h"
#include "data/update/program_versions.h"
#include "ui/backup/program_restart.h"
#include "windows/update/program_versions_window.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace update;
using namespace updatetest;

class TestFmirlS : public QObject
{
    Q_OBJECT

    QStringList started_;

    static void installVersion(const Publisher &publisher, const QString &version)
    {
        const QString why = updatetest::installVersion(publisher, version);
        QVERIFY2(why.isEmpty(), qPrintable(why));
    }

    static QStringList listed(const FmirlS &window)
    {
        QStringList rows;
        for (int i = 0; i < window.lstVers->count(); ++i)
            rows << window.lstVers->item(i)->text();
        return rows;
    }

    void restore(FmirlS &window, const QString &row)
    {
        const QList<QListWidgetItem *> items = window.lstVers->findItems(row, Qt::MatchExactly);
        QCOMPARE(items.size(), 1);
        QTest::mouseClick(window.lstVers->viewport(), Qt::LeftButton, {},
                          window.lstVers->visualItemRect(items.first()).center());
        QVERIFY(window.btnVersAnt->isEnabled());
        QTest::mouseClick(window.btnVersAnt, Qt::LeftButton);
    }

private Q_SLOTS:
    void init()
    {
        mirltest::freshProgramFolder();
        mirltest::clearShownWindows();
        started_.clear();
        backup::StartProgramHook = [this](const QString &program, const QStringList &) {
            started_ << program;
        };
    }
    void cleanup() { backup::StartProgramHook = nullptr; }

    // The list holds the installed program and the earlier versions: one version is chosen at
    // once; of two, the one the user clicks; none says so, with no row.
    void theEarlierVersionsAreListed_data()
    {
        QTest::addColumn<QStringList>("versions");
        QTest::addColumn<QString>("select");
        QTest::addColumn<QString>("selected");
        QTest::newRow("one, chosen at once")
            << QStringList{"08.06.0001"} << "Une seule version est disponible"
            << "08.06.0001";
        QTest::newRow("two, to click")
            << QStringList{"08.07.0001", "08.06.0001"} << "Sélectionnez une version"
            << "";
        QTest::newRow("none") << QStringList{} << "Aucune version antérieure"
                              << "";
    }
    void theEarlierVersionsAreListed()
    {
        QFETCH(QStringList, versions);
        QFETCH(QString, select);
        QFETCH(QString, selected);
        Publisher publisher;
        publisher.trust();
        for (const QString &v : versions)
            installVersion(publisher, v);
        // Not a version folder: never listed.
        QDir().mkpath(core::AppDir + QStringLiteral("C0312004x.backup"));

        FmirlS window;
        window.show();
        QStringList sorted = versions;
        sorted.sort();
        if (!sorted.isEmpty()) sorted.prepend(QStringLiteral("Programme installé"));
        QCOMPARE(listed(window), sorted);
        QCOMPARE(window.lblSelect->text(), select);
        const QListWidgetItem *current = window.lstVers->currentItem();
        QCOMPARE(current && current->isSelected() ? current->text() : QString(), selected);
        QCOMPARE(window.btnVersAnt->isEnabled(), !selected.isEmpty());
        QVERIFY(!window.btnPurge->isVisible());
        QCOMPARE(window.lblVersion->text(), core::VersionText);
    }

    void goesBackToAnEarlierVersion()
    {
        Publisher publisher;
        publisher.trust();
        installVersion(publisher, QStringLiteral("08.07.0001"));
        installVersion(publisher, QStringLiteral("08.06.0001"));
        QCOMPARE(ChosenVersion(), QStringLiteral("08.06.0001"));

        FmirlS window;
        window.show();
        restore(window, QStringLiteral("08.07.0001"));
        QCOMPARE(ChosenVersion(), QStringLiteral("08.07.0001"));
        QCOMPARE(started_.size(), 1);
        QCOMPARE(core::SettingGetDirect(QStringLiteral("Update"), QString()), core::VersionText);
        QCOMPARE(mirltest::shownMessages().last(),
                 QStringLiteral("Version antérieure rétablie.\r\nLe programme va redémarrer."));
        // Both versions stay to go back to.
        QCOMPARE(InstalledVersions(),
                 QStringList({QStringLiteral("08.06.0001"), QStringLiteral("08.07.0001")}));
    }

    // The installed program is a row of its own, chosen as any row is: by a click, by the
    // keys, or by a double click; the program starts again in it.
    void goesBackToTheInstalledProgramFromItsRow_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("click and button") << "click";
        QTest::newRow("keys and access key") << "keys";
        QTest::newRow("double click") << "double";
    }
    void goesBackToTheInstalledProgramFromItsRow()
    {
        QFETCH(QString, how);
        Publisher publisher;
        publisher.trust();
        installVersion(publisher, QStringLiteral("08.06.0001"));
        QCOMPARE(ChosenVersion(), QStringLiteral("08.06.0001"));

        FmirlS window;
        window.show();
        QVERIFY(mirltest::waitActive(&window));
        // The one version is chosen at once; the installed program's row comes first.
        QCOMPARE(window.lstVers->currentItem()->text(), QStringLiteral("08.06.0001"));
        QListWidgetItem *installed = window.lstVers->item(0);
        QCOMPARE(installed->text(), QStringLiteral("Programme installé"));
        const QPoint at = window.lstVers->visualItemRect(installed).center();
        if (how == u"click") {
            QTest::mouseClick(window.lstVers->viewport(), Qt::LeftButton, {}, at);
            QVERIFY(installed->isSelected());
            QTest::mouseClick(window.btnVersAnt, Qt::LeftButton);
        } else if (how == u"keys") {
            window.lstVers->setFocus();
            mirltest::pressKey(&window, Qt::Key_Up);
            QVERIFY(installed->isSelected());
            QVERIFY(window.btnVersAnt->isEnabled());
            mirltest::pressAccessKey(&window, window.btnVersAnt);
        } else {
            // As the desktop delivers a double click: a click, then the second press and release.
            QTest::mouseClick(window.lstVers->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(window.lstVers->viewport(), Qt::LeftButton, {}, at);
        }
        QVERIFY(ChosenVersion().isEmpty());
        QVERIFY(!QFile::exists(core::AppDir + kPointerName));
        QCOMPARE(started_.size(), 1);
        QCOMPARE(core::SettingGetDirect(QStringLiteral("Update"), QString()), core::VersionText);
        QCOMPARE(mirltest::shownMessages().last(),
                 QStringLiteral("Version antérieure rétablie.\r\nLe programme va redémarrer."));
        // The version stays to go forward to again.
        QCOMPARE(InstalledVersions(), QStringList{QStringLiteral("08.06.0001")});
    }

    void aVersionNoLongerAsSignedIsNotChosen()
    {
        Publisher publisher;
        publisher.trust();
        installVersion(publisher, QStringLiteral("08.06.0001"));
        ChooseVersion(QString());
        QFile library(core::AppDir + QStringLiteral("C08060001.backup/libmirlwindows.so"));
        QVERIFY(library.open(QIODevice::WriteOnly));
        library.write("changed");
        library.close();

        FmirlS window;
        window.show();
        restore(window, QStringLiteral("08.06.0001"));
        QVERIFY(window.isVisible());
        QVERIFY(started_.isEmpty());
        QVERIFY(ChosenVersion().isEmpty());
        QVERIFY(mirltest::shownMessages().last().startsWith(
            QStringLiteral("Cette version n'a pas pu être choisie")));
        QCOMPARE(core::SettingGetDirect(QStringLiteral("Update"), QStringLiteral("none")),
                 QStringLiteral("none"));
    }

    void purgeKeepsTheTwoNewestAndTheChosen()
    {
        Publisher publisher;
        publisher.trust();
        for (const char *v : {"08.09.0001", "08.08.0001", "08.07.0001", "08.06.0001"})
            installVersion(publisher, QLatin1String(v));
        QCOMPARE(ChosenVersion(), QStringLiteral("08.06.0001"));

        FmirlS window;
        window.show();
        QVERIFY(window.btnPurge->isVisible());
        QTest::mouseClick(window.btnPurge, Qt::LeftButton);
        QCOMPARE(InstalledVersions(), QStringList({QStringLiteral("08.06.0001"), QStringLiteral("08.08.0001"),
                                                   QStringLiteral("08.09.0001")}));
        QVERIFY(!QFile::exists(core::AppDir + QStringLiteral("C08070001.backup")));
        QVERIFY(!window.btnPurge->isVisible());
        // The installed program and the three versions left.
        QCOMPARE(window.lstVers->count(), 4);
        QCOMPARE(mirltest::shownMessages().last(), QStringLiteral("L'historique des versions a été purgé."));
    }

    // After a purge nothing is selected: a restore then goes back to the program the system
    // installed, which came before every version.
    void aRestoreAfterAPurgeGoesBackToTheInstalledProgram()
    {
        Publisher publisher;
        publisher.trust();
        for (const char *v : {"08.08.0001", "08.07.0001", "08.06.0001"})
            installVersion(publisher, QLatin1String(v));
        FmirlS window;
        window.show();
        const QListWidgetItem *first = window.lstVers->item(0);
        QTest::mouseClick(window.lstVers->viewport(), Qt::LeftButton, {},
                          window.lstVers->visualItemRect(first).center());
        QTest::mouseClick(window.btnPurge, Qt::LeftButton);
        QVERIFY(window.lstVers->selectedItems().isEmpty());
        QVERIFY(window.btnVersAnt->isEnabled());
        QTest::mouseClick(window.btnVersAnt, Qt::LeftButton);
        QVERIFY(ChosenVersion().isEmpty());
        QCOMPARE(started_.size(), 1);
    }
};
MIRL_TEST_CLASS(TestFmirlS)

#include "program_versions_test.moc"
