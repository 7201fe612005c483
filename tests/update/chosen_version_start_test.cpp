// The start's first step: the version chosen among those updates installed runs in this
// one's place when its files are those the publisher signed; otherwise this one goes on
// starting and says why.

#include "signed_update.h"
#include "support/program_folder.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/core/globals.h"
#include "data/core/settings.h"
#include "data/db/connection.h"
#include "data/update/program_versions.h"
#include "ui/backup/program_restart.h"
#include "windows/main/start_procedure.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTest>

using namespace updatetest;

// Runs core::StartProcedure inside the test process with a second version installed, and checks
// the two ways the start can end: handing over to that version, or going on with a message. init
// puts in a StartProgramHook that writes the program and its arguments into started_, so no
// process is launched. Each row damages the installed folder in its own way before the start, and
// cleanup takes away the hook and the main window that a refused start leaves open.
class TestChosenVersionAtStart : public QObject
{
    Q_OBJECT

    QStringList started_;

    static bool mainWindowShown()
    {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->objectName() == QLatin1String("Fmirl1") && w->isVisible()) return true;
        }
        return false;
    }

private Q_SLOTS:
    void init()
    {
        mirltest::freshProgramFolder();
        mirltest::clearShownWindows();
        started_.clear();
        // The hook captures this object, so cleanup has to clear it. The program goes first in
        // started_ and the arguments after it, which lets one comparison check both.
        backup::StartProgramHook = [this](const QString &program, const QStringList &arguments) {
            started_ = QStringList{program} + arguments;
        };
    }
    void cleanup()
    {
        backup::StartProgramHook = nullptr;
        // Deleting one top-level widget can delete others that it owns. The QPointers turn null
        // when that happens, so the loop below does not touch a dead widget.
        QList<QPointer<QWidget>> all;
        for (QWidget *w : QApplication::topLevelWidgets())
            all.append(w);
        for (const QPointer<QWidget> &w : all) {
            if (w && w->objectName() == QLatin1String("Fmirl1")) delete w.data();
        }
    }

    void theChosenVersionRunsInThisOnesPlace_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("reason");
        QTest::newRow("whole as signed") << ""
                                         << "";
        QTest::newRow("program changed since") << "changed"
                                               << "mirl";
        QTest::newRow("library missing") << "missing"
                                         << "libmirlwindows.so";
        // With the whole folder gone there is no single file to blame, so the message is expected
        // to name the version instead.
        QTest::newRow("folder gone") << "gone"
                                     << "08.06.0001";
    }
    void theChosenVersionRunsInThisOnesPlace()
    {
        QFETCH(QString, fault);
        QFETCH(QString, reason);
        Publisher publisher;
        publisher.trust();
        const QString refused = installVersion(publisher, QStringLiteral("08.06.0001"));
        QVERIFY2(refused.isEmpty(), qPrintable(refused));
        const QString folder = core::AppDir + QStringLiteral("C08060001.backup/");
        // The damage is done after the install has succeeded, so a refusal can only come from the
        // check made at the start. The QFile closes at the end of its block, which puts the
        // appended bytes on disk before the start reads them.
        if (fault == QLatin1String("changed")) {
            QFile program(folder + QStringLiteral("mirl"));
            QVERIFY(program.open(QIODevice::Append));
            program.write("rm -rf ~\n");
        } else if (fault == QLatin1String("missing")) {
            QVERIFY(QFile::remove(folder + QStringLiteral("libmirlwindows.so")));
        } else if (fault == QLatin1String("gone")) {
            QVERIFY(QDir(folder).removeRecursively());
        }
        // The test compares against the count taken here, so ends counted earlier do not matter.
        const int ended = mirltest::endProgramCount();

        // A start of the installed program, as the system runs it.
        core::SettingSave(QStringLiteral("Language"), QStringLiteral("French"));
        // The settings are closed and the connection and globals reset so that the start reads the
        // stored state, as a new process would, not values left in memory. French is saved first
        // because the expected message is in French.
        core::SettingClose();
        db::resetConnectionState();
        core::resetGlobals();
        const int result = core::StartProcedure(false);

        if (fault.isEmpty()) {
            // Asked for through the hook: no process is started, and this start ends there.
            QCOMPARE(started_,
                     QStringList{folder + QStringLiteral("mirl")} + QCoreApplication::arguments().mid(1));
            QCOMPARE(result, 0);
            QCOMPARE(mirltest::endProgramCount(), ended + 1);
            QVERIFY(!mainWindowShown());
            QVERIFY(mirltest::shownMessages().isEmpty());
        } else {
            QVERIFY(started_.isEmpty());
            // The start returns -1 when it goes on to the main window and 0 when it has handed
            // over.
            QCOMPARE(result, -1);
            QVERIFY(mainWindowShown());
            const QStringList shown = mirltest::shownMessages();
            QCOMPARE(shown.size(), 1);
            QVERIFY2(
                shown.first().startsWith(QStringLiteral("La version choisie n'a pas pu être lancée :\r\n")),
                qPrintable(shown.first()));
            QVERIFY2(shown.first().contains(reason), qPrintable(shown.first()));
            // The choice stays for the user to make again in the versions window.
            QCOMPARE(update::ChosenVersion(), QStringLiteral("08.06.0001"));
        }
    }
};
MIRL_TEST_CLASS(TestChosenVersionAtStart)

#include "chosen_version_start_test.moc"
