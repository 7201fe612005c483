// The program update: the publisher's signed manifest checked before anything is unpacked,
// the new version unpacked into its own folder beside the running one, chosen, the program
// started again; any fault refused with the program folder and the settings untouched.

#include "signed_update.h"
#include "support/local_site.h"
#include "support/program_folder.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/core/globals.h"
#include "data/core/settings.h"
#include "data/core/startup_state.h"
#include "data/db/typed_query.h"
#include "data/update/program_versions.h"
#include "data/update/update_manifest.h"
#include "ui/backup/program_restart.h"
#include "windows/update/download_session.h"
#include "windows/update/update_window.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

using namespace update;
using namespace updatetest;

namespace {
// The expected folder name C08060001.backup and the refusal texts below spell this version out
// again, so they must change along with it.
const QString kNew = QStringLiteral("08.06.0001");

// The settings, but the update window's own place, size and look.
QStringList settingsButTheWindows()
{
    // Each row becomes one "SetCle=SetLib" string in key order, so two snapshots can be compared
    // as plain lists.
    return db::queryRows<QString>(
        QStringLiteral("SELECT SetCle, SetLib FROM Setting WHERE SetCle NOT LIKE 'FDwld01%' ORDER BY SetCle"),
        {},
        [](const QSqlQuery &q, QString &row) { row = q.value(0).toString() + u'=' + q.value(1).toString(); });
}
} // namespace

// Each installation test runs the real window against a local site and then inspects the folder,
// the settings and started_. The offer, the site address and the restart hook are program-wide
// state, so a test must set them before it opens its window.
class TestProgramUpdate : public QObject
{
    Q_OBJECT

    QStringList started_;

    // Opens the update window on the site offering kNew, clicks Download and waits until
    // the program restarts or the window says why it did not.
    void download(FDwld01 &window)
    {
        // A QVERIFY that fails here returns from this helper only; the calling test goes on and
        // fails on its own comparisons.
        window.show();
        QVERIFY(window.lblNewVers->isVisible());
        QTest::mouseClick(window.btnDownload, Qt::LeftButton);
        // A refusal ends the wait as well as a restart does, so the caller sees the message at
        // once instead of waiting out the ten seconds.
        QTRY_VERIFY_WITH_TIMEOUT(!started_.isEmpty() || !mirltest::shownMessages().isEmpty(), 10000);
    }

private Q_SLOTS:
    // Qt Test calls this before each data row too, so no row inherits the folder, the messages or
    // the offer of the row before.
    void init()
    {
        mirltest::freshProgramFolder();
        mirltest::clearShownWindows();
        started_.clear();
        // The program path goes first and its arguments after it; an empty list therefore means
        // that no restart was asked for.
        backup::StartProgramHook = [this](const QString &program, const QStringList &arguments) {
            started_ = QStringList{program} + arguments;
        };
        core::RemoteVersion = kNew;
    }
    // The hook captures this object, so it is removed after each row, even a failed one.
    void cleanup() { backup::StartProgramHook = nullptr; }

    void aSignedUpdateIsInstalledBesideTheRunningVersion()
    {
        Publisher publisher;
        publisher.trust();
        // The order matters: entries 2 and 3 are expected further down to be Lisezmoi.TXT and
        // Casier.Mdl.
        const QList<Entry> entries = updateEntries(kNew);
        const QByteArray archive = makeZip(entries);
        // The manifest is computed from the finished archive and the signature from the finished
        // manifest, so the three must be made in this order.
        const QByteArray manifest = makeManifest(kNew, ThisPlatform(), archive, entries);
        mirltest::LocalSite site;
        serveUpdate(site, archive, manifest, publisher.sign(manifest));
        core::UpdateSiteBase = site.base();
        // The count is compared as a difference, so program ends counted earlier do not matter.
        const int ended = mirltest::endProgramCount();

        FDwld01 window;
        window.show();
        // The left edge of 100 is expected back from the settings as 1500, fifteen units to the
        // pixel.
        window.move(100, 60);
        download(window);
        // The window's place stays for the next update, though the program ends without
        // closing it.
        QCOMPARE(core::SettingGetDirect(QStringLiteral("FDwld01Left"), QString()), QStringLiteral("1500"));
        // The whole list is compared, so a second message, or a refusal with its reason, fails
        // here.
        QCOMPARE(
            mirltest::shownMessages(),
            QStringList{QStringLiteral("La nouvelle version est installée.\r\nLe programme va redémarrer.")});
        // The progress ran to its end before the installation.
        QCOMPARE(window.windowTitle(), QStringLiteral("100% effectué"));
        // The archive must be the last thing asked for; any other request came before it.
        QCOMPARE(site.requests().last(), QStringLiteral("update/mirlupd.zip"));

        // The folder name is C, the version without its dots, then .backup: 08.06.0001 gives
        // C08060001.backup.
        const QString folder = core::AppDir + QStringLiteral("C08060001.backup");
        for (const Entry &e : entries)
            QCOMPARE(mirltest::readFile(folder + u'/' + e.name), e.data);
        QVERIFY(QFileInfo(folder + QStringLiteral("/mirl")).isExecutable());
        // A signature covers exact bytes, so the manifest must be kept unchanged.
        QCOMPARE(mirltest::readFile(folder + u'/' + kManifestName), manifest);
        // The texts and models of the new version, copied whole into the program folder.
        QCOMPARE(mirltest::readFile(core::AppDir + QStringLiteral("Lisezmoi.TXT")), entries.at(2).data);
        QCOMPARE(mirltest::readFile(core::AppDir + QStringLiteral("Casier.Mdl")), entries.at(3).data);
        QCOMPARE(ChosenVersion(), kNew);
        QCOMPARE(core::SettingGetDirect(QStringLiteral("Update"), QString()), kNew);
        // The program started is the running executable, not the one in the new folder; the choice
        // of version is left to ChosenProgram.
        QCOMPARE(started_,
                 QStringList({QCoreApplication::applicationFilePath(), QStringLiteral("/updaterestart"),
                              QString::number(QCoreApplication::applicationPid())}));
        QCOMPARE(mirltest::endProgramCount(), ended + 1);
        QVERIFY(!QFile::exists(core::AppDir + QStringLiteral("tmp/mirlupd.zip")));

        // The next start runs the new version's program, whole as it was signed.
        QString message;
        QCOMPARE(ChosenProgram(&message), folder + QStringLiteral("/mirl"));
        QVERIFY(message.isEmpty());
        // Altered since: the start goes on with the running program and says why.
        QFile program(folder + QStringLiteral("/mirl"));
        // Append keeps the signed content and makes the file longer; close() then flushes the
        // added bytes before ChosenProgram reads the file.
        QVERIFY(program.open(QIODevice::Append));
        program.write("rm -rf ~\n");
        program.close();
        QVERIFY(ChosenProgram(&message).isEmpty());
        QVERIFY(message.contains(QStringLiteral("mirl")));
    }

    // The fault selects the branches of the test below, so a new row needs its branch there. The
    // reason is the middle of the expected message; an empty one selects the message about the
    // missing key.
    void refusedUpdatesLeaveEverythingAsItWas_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("reason");
        const QString notAll = QStringLiteral("l'archive ne contient pas les fichiers de la liste");
        QTest::newRow("tampered archive") << "tampered"
                                          << "l'archive n'est pas celle que l'éditeur a signée";
        QTest::newRow("wrong signature") << "signature"
                                         << "la signature du manifeste n'est pas celle de l'éditeur";
        QTest::newRow("entry escaping the folder") << "escape" << notAll;
        QTest::newRow("entry that is a link")
            << "link"
            << "le fichier libmirlwindows.so ne figure pas dans la liste de l'éditeur";
        QTest::newRow("entry not listed") << "unlisted" << notAll;
        QTest::newRow("listed entry missing") << "missing" << notAll;
        // The offer stays at 08.06.0001, so even a newer signed version is refused when it is not
        // the one offered.
        QTest::newRow("manifest of another version")
            << "version" << QStringLiteral("le site propose la version 08.07.0001 pour ") + ThisPlatform();
        QTest::newRow("manifest of another platform")
            << "platform"
            << "le site propose la version 08.06.0001 pour windows-i386";
        // The offer is lowered along with the manifest, so the two agree and only the comparison
        // with the running version can refuse.
        QTest::newRow("an offer not newer than the running version")
            << "older" << QStringLiteral("le site propose la version 08.05.0001 pour ") + ThisPlatform();
        QTest::newRow("no key built in") << "nokey"
                                         << "";
    }
    void refusedUpdatesLeaveEverythingAsItWas()
    {
        QFETCH(QString, fault);
        QFETCH(QString, reason);
        Publisher publisher, stranger;
        if (fault != QLatin1String("nokey")) publisher.trust();
        QList<Entry> entries = updateEntries(kNew);
        // This copy keeps the original list, so entries added or removed below make the archive
        // differ from the signed manifest.
        QList<Entry> listed = entries;
        if (fault == QLatin1String("escape")) entries.append({QStringLiteral("../../evil.Txt"), "evil"});
        if (fault == QLatin1String("link"))
            entries[1] = {QStringLiteral("libmirlwindows.so"), "/etc/passwd", true};
        if (fault == QLatin1String("unlisted")) entries.append({QStringLiteral("extra.sh"), "extra"});
        if (fault == QLatin1String("missing")) entries.removeLast();
        QByteArray archive = makeZip(entries);
        QString version = kNew;
        if (fault == QLatin1String("version")) version = QStringLiteral("08.07.0001");
        if (fault == QLatin1String("older")) version = core::RemoteVersion = QStringLiteral("08.05.0001");
        // The link row passes the altered entries, so its manifest and archive are made from the
        // same list.
        const QByteArray manifest = makeManifest(
            version, fault == QLatin1String("platform") ? QStringLiteral("windows-i386") : ThisPlatform(),
            archive, fault == QLatin1String("link") ? entries : listed);
        const QByteArray signature =
            fault == QLatin1String("signature") ? stranger.sign(manifest) : publisher.sign(manifest);
        // One bit is flipped after the signing: in an archive of 1000 bytes, byte 500 would go
        // from 0x41 to 0x40. The size stays the same, so only the content gives it away.
        if (fault == QLatin1String("tampered"))
            archive[archive.size() / 2] = char(archive.at(archive.size() / 2) ^ 1);
        mirltest::LocalSite site;
        serveUpdate(site, archive, manifest, signature);
        core::UpdateSiteBase = site.base();
        const auto before = folderContents(core::AppDir);
        const QStringList settingsBefore = settingsButTheWindows();

        FDwld01 window;
        window.show();
        QTest::mouseClick(window.btnDownload, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!mirltest::shownMessages().isEmpty(), 10000);
        // Why, in the interface language.
        QCOMPARE(mirltest::shownMessages(),
                 QStringList{reason.isEmpty()
                                 ? QStringLiteral("Ce programme ne peut pas vérifier les mises à jour : "
                                                  "téléchargez la nouvelle version depuis la page de "
                                                  "l'éditeur.")
                                 : QStringLiteral("La mise à jour n'a pas pu être installée :\r\n") + reason +
                                       QStringLiteral("\r\nLa version en cours est conservée.")});
        QVERIFY(window.isVisible());
        QVERIFY(started_.isEmpty());
        QCOMPARE(folderContents(core::AppDir), before);
        QVERIFY(InstalledVersions().isEmpty());
        QVERIFY(ChosenVersion().isEmpty());
        // The default "none" tells a setting that was never written from one stored empty.
        QCOMPARE(core::SettingGetDirect(QStringLiteral("Update"), QStringLiteral("none")),
                 QStringLiteral("none"));
        QCOMPARE(settingsButTheWindows(), settingsBefore);
        // From a version folder inside the program folder, ../../evil.Txt would land beside the
        // program folder, outside what the comparison of its contents covers.
        QVERIFY(!QFile::exists(QDir(core::AppDir).absoluteFilePath(QStringLiteral("../evil.Txt"))));
        // Without the key nothing is even asked of the site but its root.
        if (fault == QLatin1String("nokey")) QCOMPARE(site.requests(), QStringList{QString()});
    }

    void versionsAreComparedAsNumbers_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("order");
        QTest::newRow("revision") << "08.05.0123"
                                  << "08.05.0124" << -1;
        QTest::newRow("minor before revision") << "08.06.0001"
                                               << "08.05.9999" << 1;
        QTest::newRow("equal") << "08.05.0123"
                               << "08.05.0123" << 0;
        // Text that is not a version ranks below even 00.00.0000, so it cannot pass for a newer
        // one.
        QTest::newRow("malformed sorts first") << "8.5.x"
                                               << "00.00.0000" << -1;
    }
    void versionsAreComparedAsNumbers()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, order);
        QCOMPARE(CompareVersions(a, b), order);
        // Swapping the arguments must flip the sign exactly, so the results are -1, 0 and 1 and
        // not just any negative or positive number.
        QCOMPARE(CompareVersions(b, a), -order);
    }
};
MIRL_TEST_CLASS(TestProgramUpdate)

#include "update_install_test.moc"
