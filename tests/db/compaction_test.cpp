// Compaction of a data file with its backup copy: the file is replaced only by a complete,
// checked copy; a failure at any step leaves it as it was.

#include "support/data_file_fixture.h"
#include "support/program_folder.h"
#include "support/saving_copies.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/core/errors.h"
#include "data/db/compaction.h"
#include "data/db/connection.h"
#include "windows/main/data_file_commands.h"

#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

#include <optional>

class TestCompaction : public QObject
{
    Q_OBJECT

    QString file_;

    // A copy of the demonstration file from which many rows were deleted.
    void makeFileWithFreeSpace()
    {
        const QString folder = mirltest::programFolder() + QStringLiteral("data/");
        QDir().mkpath(folder);
        file_ = folder + QStringLiteral("stock.mdb");
        QFile::remove(file_);
        QFile::remove(file_ + QStringLiteral(".bak"));
        QVERIFY(QFile::copy(mirltest::programFolder() + QStringLiteral("mirltest.mdb"), file_));
        QFile::setPermissions(file_, QFile::ReadOwner | QFile::WriteOwner);
        const QString conn = mirltest::openFile(file_);
        db::exec(QStringLiteral("DELETE FROM App WHERE Pay_Id <> 1"), {}, conn);
        mirltest::closeFile(file_);
    }

    int rows(const QString &table)
    {
        const QString conn = mirltest::openFile(file_);
        const int n = mirltest::rowCount(conn, table);
        mirltest::closeFile(file_);
        return n;
    }

private Q_SLOTS:
    void init()
    {
        mirltest::clearShownWindows();
        makeFileWithFreeSpace();
    }

    void compactsAndKeepsTheCopy()
    {
        const QByteArray before = mirltest::readFile(file_);
        const int appellations = rows(QStringLiteral("App"));
        // A work file left by an earlier run that stopped half way.
        QFile old(db::compactionWorkFile(file_));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("left over");
        old.close();

        Qt::CursorShape busy = Qt::ArrowCursor;
        QVERIFY(mainwin::CompactFile(file_, [&busy](const QString &step) {
            if (step == QLatin1String("Compactage") && QGuiApplication::overrideCursor())
                busy = QGuiApplication::overrideCursor()->shape();
        }));
        QCOMPARE(busy, Qt::WaitCursor);
        QVERIFY(!QGuiApplication::overrideCursor());
        QCOMPARE(mirltest::readFile(file_ + QStringLiteral(".bak")), before);
        QVERIFY(QFileInfo(file_).size() < before.size());
        QVERIFY(!QFileInfo::exists(db::compactionWorkFile(file_)));
        QCOMPARE(rows(QStringLiteral("App")), appellations);
        QCOMPARE(rows(QStringLiteral("Client")), 1);
        const QList<mirltest::ShownWindow> shown = mirltest::shownWindows();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.at(0).heading, QStringLiteral("Compactage"));
        QCOMPARE(shown.at(0).text, file_ + QStringLiteral(" : compactage terminé."));

        // The next run replaces the copy.
        const QByteArray compacted = mirltest::readFile(file_);
        QVERIFY(mainwin::CompactFile(file_));
        QCOMPARE(mirltest::readFile(file_ + QStringLiteral(".bak")), compacted);
    }

    // A data file reached through a symbolic link is compacted where the link leads: the
    // link stays, and what is written through it afterwards reaches the file it names.
    void aFileReachedThroughALinkStaysLinked()
    {
        const QString folder = mirltest::programFolder() + QStringLiteral("link 🍷/");
        QDir().mkpath(folder);
        const QString link = folder + QStringLiteral("stock.mdb");
        QFile::remove(link);
        QVERIFY(QFile::link(file_, link));
        const QByteArray before = mirltest::readFile(file_);
        const int appellations = rows(QStringLiteral("App"));

        QVERIFY(mainwin::CompactFile(link));
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(QFileInfo(link).symLinkTarget(), file_);
        QVERIFY(QFileInfo(file_).size() < before.size());
        QCOMPARE(mirltest::readFile(file_ + QStringLiteral(".bak")), before);
        QVERIFY(!QFileInfo::exists(db::compactionWorkFile(file_)));
        QVERIFY(!QFileInfo::exists(db::compactionWorkFile(link)));
        QCOMPARE(mirltest::shownWindows().constLast().text, link + QStringLiteral(" : compactage terminé."));

        const QString conn = mirltest::openFile(link);
        db::exec(QStringLiteral("CREATE TABLE Written (x)"), {}, conn);
        db::exec(QStringLiteral("INSERT INTO Written VALUES (1)"), {}, conn);
        mirltest::closeFile(link);
        QCOMPARE(rows(QStringLiteral("Written")), 1);
        QCOMPARE(rows(QStringLiteral("App")), appellations);
    }

    void failureLeavesTheFileAsItWas_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<bool>("copyMade");
        QTest::newRow("copy") << QStringLiteral("Copy") << false;
        QTest::newRow("old work file") << QStringLiteral("Delete Temp") << true;
        QTest::newRow("compaction") << QStringLiteral("Compactage") << true;
        QTest::newRow("check") << QStringLiteral("Vérification") << true;
        QTest::newRow("replacement") << QStringLiteral("Renomme Temp") << true;
    }

    void failureLeavesTheFileAsItWas()
    {
        QFETCH(QString, step);
        QFETCH(bool, copyMade);
        const QByteArray before = mirltest::readFile(file_);
        QVERIFY(!mainwin::CompactFile(file_, [step](const QString &current) {
            if (current == step)
                throw core::Error(core::errnum::PathFileAccess, QStringLiteral("Path/File access error"));
        }));
        QVERIFY(!QGuiApplication::overrideCursor());
        QCOMPARE(mirltest::readFile(file_), before);
        QCOMPARE(QFileInfo::exists(file_ + QStringLiteral(".bak")), copyMade);
        QVERIFY(!QFileInfo::exists(db::compactionWorkFile(file_)));
        const QList<mirltest::ShownWindow> shown = mirltest::shownWindows();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.at(0).name, QStringLiteral("Fmirl20"));
        QCOMPARE(core::ErrStep, step);
        QCOMPARE(core::ErrLabel, step == QLatin1String("Copy") ? QStringLiteral("PROC_ERR_DBBK")
                                                               : QStringLiteral("PROC_ERR"));
        QVERIFY(!core::ErrFatal);
    }

    // Another copy of the program saving while the file is compacted waits for the
    // compacted file to take the file's place: a save that lands is in the compacted file.
    void aSaveByAnotherCopyDuringTheCompactionIsNotLost_data()
    {
        QTest::addColumn<QString>("step");
        QTest::newRow("copy") << QStringLiteral("Copy");
        QTest::newRow("check") << QStringLiteral("Vérification");
        QTest::newRow("replacement") << QStringLiteral("Renomme Temp");
    }
    void aSaveByAnotherCopyDuringTheCompactionIsNotLost()
    {
        QFETCH(QString, step);
        const QString other = QStringLiteral("other-copy");
        bool landed = false;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), other);
            db.setDatabaseName(file_);
            db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
            QVERIFY(db.open());
            QVERIFY(mainwin::CompactFile(file_, [&](const QString &current) {
                if (current == step)
                    landed = QSqlQuery(db).exec(QStringLiteral("UPDATE Client SET Adr1 = 'Saved meanwhile'"));
            }));
            db.close();
        }
        QSqlDatabase::removeDatabase(other);
        const QString conn = mirltest::openFile(file_);
        const QVariant name = db::scalar(QStringLiteral("SELECT Adr1 FROM Client"), {}, conn);
        mirltest::closeFile(file_);
        QVERIFY2(!landed || name.toString() == QLatin1String("Saved meanwhile"),
                 qPrintable(QStringLiteral("a save that landed is lost: %1").arg(name.toString())));
    }

    // Another copy of the program saving on the file, or reading it (a report under way), for
    // longer than the compaction waits: the compaction says that the file is in use and
    // changes nothing; once the other copy is done, it compacts the file.
    void aFileSavedOnOrReadByAnotherCopyIsNotCompacted_data()
    {
        QTest::addColumn<mirltest::Hold>("hold");
        QTest::newRow("saving") << mirltest::Hold::Saving;
        QTest::newRow("reading") << mirltest::Hold::Reading;
    }
    void aFileSavedOnOrReadByAnotherCopyIsNotCompacted()
    {
        QFETCH(mirltest::Hold, hold);
        const QByteArray before = mirltest::readFile(file_);
        db::DataFilePath = file_;
        std::optional<mirltest::OtherCopyHolds> other;
        other.emplace(hold);
        QVERIFY(!mainwin::CompactFile(file_));
        QCOMPARE(mirltest::shownMessages(), QStringList{mirltest::fileInUseMessage(core::InputKept::No)});
        QCOMPARE(mirltest::shownWindows().size(), 1);
        QCOMPARE(mirltest::readFile(file_), before);
        QVERIFY(!QFileInfo::exists(file_ + QStringLiteral(".bak")));
        QVERIFY(!QFileInfo::exists(db::compactionWorkFile(file_)));

        other.reset();
        mirltest::clearShownWindows();
        QVERIFY(mainwin::CompactFile(file_));
        QCOMPARE(mirltest::readFile(file_ + QStringLiteral(".bak")), before);
        QVERIFY(QFileInfo(file_).size() < before.size());
    }

    // From its start until the compacted file is in its place, no other process reads or
    // writes the file: the backup copy made on the way lets go of nothing. Then it is free.
    void noOtherProcessReadsOrWritesTheFileWhileItIsCompacted_data()
    {
        QTest::addColumn<QString>("step");
        QTest::newRow("copy") << QStringLiteral("Copy");
        QTest::newRow("check") << QStringLiteral("Vérification");
        QTest::newRow("replacement") << QStringLiteral("Renomme Temp");
    }
    void noOtherProcessReadsOrWritesTheFileWhileItIsCompacted()
    {
        QFETCH(QString, step);
        const auto tried = [this] {
            QProcess other;
            other.start(QStringLiteral(MIRL_SAVING_COPY), {QStringLiteral("--try"), file_});
            other.waitForFinished(60000);
            return QString::fromLatin1(other.readAllStandardOutput()).trimmed();
        };
        QString meanwhile;
        QVERIFY(mainwin::CompactFile(file_, [&](const QString &current) {
            if (current == step) meanwhile = tried();
        }));
        QCOMPARE(meanwhile, QStringLiteral("busy"));
        QCOMPARE(tried(), QStringLiteral("written"));
    }

    // A file that is not there is not made by its compaction, which fails.
    void aMissingFileIsNotMade()
    {
        QVERIFY(QFile::remove(file_));
        QVERIFY(!mainwin::CompactFile(file_));
        QVERIFY(!QFileInfo::exists(file_));
        QVERIFY(!QFileInfo::exists(file_ + QStringLiteral(".bak")));
        QCOMPARE(mirltest::shownWindows().size(), 1);
        QCOMPARE(mirltest::shownWindows().at(0).name, QStringLiteral("Fmirl20"));
    }

    void fileThatIsNotADatabaseIsLeftAlone()
    {
        QFile f(file_);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("Standard Jet DB");
        f.close();
        QVERIFY(!mainwin::CompactFile(file_));
        QCOMPARE(mirltest::readFile(file_), QByteArray("Standard Jet DB"));
        QCOMPARE(core::ErrStep, QStringLiteral("Compactage"));
    }
};

MIRL_TEST_CLASS(TestCompaction)
#include "compaction_test.moc"
