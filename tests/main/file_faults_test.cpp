// Files met where they cannot be used as they are, from the main window as a user meets them:
// an earlier data file that only may be read, a full disk under a compaction, a backup or a new
// data file, a data file whose disk came back read-only, a path longer than the engine opens.
// Each is told in plain words in the interface language, nothing is left half-written, and the
// program goes on with the data file it had open.

#include "main_fixture.h"
#include "support/data_file_fixture.h"
#include "support/full_disk.h"
#include "support/program_folder.h"
#include "support/test_cellar.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/backup/backup_copy.h"
#include "data/core/globals.h"
#include "data/core/texts.h"
#include "data/db/connection.h"
#include "windows/backup/backup_window.h"
#include "windows/backup/backup_windows.h"
#include "windows/wines/owner_window.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <optional>

using namespace maintest;

namespace {

QString text(const QString &key)
{
    return core::ResString(key, QString());
}

// A folder name of `length` letters, with no blank where a line could break.
QString longName(int length)
{
    return QStringLiteral("dossier_des_caves_de_la_maison_").repeated(length / 31 + 1).left(length);
}

// A folder under `root` whose path is about `length` characters long, made.
QString deepFolder(const QString &root, int length)
{
    QString folder = root;
    while (folder.size() < length)
        folder += longName(qMin(200, length - int(folder.size()) + 1)) + u'/';
    QDir().mkpath(folder);
    return folder;
}

// A folder under `root` whose path, with its closing slash, is exactly `length` characters
// long, made.
QString folderOfLength(const QString &root, int length)
{
    QString folder = root;
    while (folder.size() < length) {
        const int left = length - int(folder.size());
        // No name of a letter alone is left for the last folder.
        const int name = left > 201 ? qMin(200, left - 3) : left - 1;
        folder += longName(name) + u'/';
    }
    QDir().mkpath(folder);
    return folder;
}

// The files of a folder, hidden ones too, without the filler of a full disk.
QStringList filesIn(const QString &folder)
{
    QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    files.removeAll(QStringLiteral("filler"));
    return files;
}

} // namespace

class TestFileFaults : public QObject
{
    Q_OBJECT

    std::unique_ptr<mainwin::Fmirl1> w_;
    // What the message window showed of the last message: how wide its text is laid out and
    // the room its area gives it.
    int laidOut_ = 0;
    int room_ = 0;
    // The new file's content is asked before its disk is met.
    bool askedFirst_ = false;

    // The next message window is measured, then closed as the user closes it.
    void measureNextMessage()
    {
        mirltest::whenShown(QStringLiteral("FMsg"), [this](QWidget *w) {
            auto *label = w->findChild<QLabel *>(QStringLiteral("lblErr"));
            auto *area = w->findChild<QScrollArea *>();
            laidOut_ = qMax(label->width(), label->minimumSizeHint().width());
            room_ = area->viewport()->width();
            mirltest::clickButton(w, QStringLiteral("btnOK"));
        });
    }

    // File > Open, the path typed into the file dialog.
    void open(const QString &path)
    {
        mirltest::chooseFile(path);
        clickEntry(*w_, 1, 2);
    }

    // File > Save (the backup window): the data file alone backed up to `target`; the low-space
    // question, when asked, answered OK. The window closes once the backup is made; refused, it
    // stays open, and is closed.
    void backUp(const QString &target, bool refused)
    {
        mirltest::answerMessage(QStringLiteral("btnOK"));
        mirltest::whenShown(QStringLiteral("FmirlC"), [target, refused](QWidget *window) {
            auto &w = *qobject_cast<backup::FmirlC *>(window);
            QTest::mouseClick(w.lblChkSys, Qt::LeftButton);
            w.txtBdd->selectAll();
            QTest::keyClicks(w.txtBdd, target);
            mirltest::clickButton(&w, QStringLiteral("btnSave"));
            QCOMPARE(w.isVisible(), refused);
            if (refused) QTest::keyClick(&w, Qt::Key_Escape);
        });
        clickEntry(*w_, 1, 4);
    }

    // Administration > Compaction.
    void compact() { clickEntry(*w_, 5, 7); }

    // File > New, the path typed into the file dialog; once the place is sound, the new file
    // made pre-loaded, or empty in euros, and its owner window closed. A disk that is full is
    // met only once the new file is written: the question of its content comes first.
    void makeNew(const QString &path, bool refused, bool preloaded, bool asked)
    {
        mirltest::chooseFile(path);
        if (!refused || asked)
            mirltest::whenShown(QStringLiteral("FmirlK1"), [preloaded](QWidget *w) {
                mirltest::clickButton(w,
                                      preloaded ? QStringLiteral("btnPrechrg") : QStringLiteral("btnVide"));
            });
        if (!refused && !preloaded)
            mirltest::whenShown(QStringLiteral("FmirlK"),
                                [](QWidget *w) { mirltest::clickButton(w, QStringLiteral("btnEuro")); });
        clickEntry(*w_, 1, 1);
    }

    // File > Owner accounts: a new owner typed and Create clicked. The window closes once the
    // owner is saved; refused, it stays open, and is closed.
    void saveAnOwner(bool refused)
    {
        mirltest::whenShown(QStringLiteral("FmirlG"), [refused](QWidget *window) {
            auto &w = *qobject_cast<wines::FmirlG *>(window);
            QTest::keyClicks(w.txtNom, QStringLiteral("Durand"));
            QTest::keyClicks(w.txtPrenom, QStringLiteral("Paul"));
            w.cmbNDev->setFocus();
            QTest::keyClick(w.cmbNDev, Qt::Key_Home);
            QTest::mouseClick(w.btnCreCli, Qt::LeftButton);
            QCOMPARE(w.isVisible(), refused);
            if (refused) QTest::keyClick(&w, Qt::Key_Escape);
        });
        clickEntry(*w_, 1, 0);
    }

    // What the user does in the case, refused or not.
    void act(const QString &action, const QString &file, bool refused)
    {
        if (action == QLatin1String("open")) {
            if (refused) measureNextMessage();
            open(file);
        } else if (action == QLatin1String("compact")) {
            compact();
        } else if (action.startsWith(QLatin1String("new"))) {
            makeNew(file, refused, action == QLatin1String("new pre-loaded"), askedFirst_);
        } else if (action == QLatin1String("backup")) {
            backUp(file, refused);
        } else {
            saveAnOwner(refused);
        }
    }

private Q_SLOTS:
    void init()
    {
        freshFolder();
        makeCellar(Cellar::Stock);
        backup::FreeSpaceOf = nullptr;
        askedFirst_ = false;
    }
    void cleanup()
    {
        w_.reset();
        backup::FreeSpaceOf = nullptr;
    }

    // One row a case: where the file stands, what the user does, what is told (the heading and
    // the texts of the message, which names the file), and whether the same action goes
    // through once the disk is back as it should be (the program left in a state to make it).
    void aFileThatCannotBeUsedIsToldInPlainWords_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<bool>("again");
        QTest::newRow("an earlier data file that may only be read, opened")
            << "read-only earlier file"
            << "open"
            << "Mdb24120mes"
            << QStringList{QStringLiteral("Mdb24100mes"), QStringLiteral("Mdb24130mes"),
                           QStringLiteral("Mdb24134mes")}
            << true;
        QTest::newRow("a data file at a path too long, opened")
            << "long path"
            << "open"
            << "MdbMirl3164mes" << QStringList{QStringLiteral("Mdb24126mes"), QStringLiteral("Mdb24128mes")}
            << false;
        QTest::newRow("a compaction on a full disk")
            << "full disk"
            << "compact"
            << "MdbMirl3150mes"
            << QStringList{QStringLiteral("MdbMirl3166mes"), QStringLiteral("MdbMirl3178mes"),
                           QStringLiteral("MdbMirl3180mes")}
            << true;
        QTest::newRow("a backup onto a full disk")
            << "full disk"
            << "backup"
            << "MdbMirl3150mes"
            << QStringList{QStringLiteral("MdbMirl3166mes"), QStringLiteral("MdbMirl3174mes"),
                           QStringLiteral("MdbMirl3180mes")}
            << true;
        QTest::newRow("a backup into a folder at a path too long")
            << "long path"
            << "backup"
            << "MdbMirl3164mes"
            << QStringList{QStringLiteral("MdbMirl3170mes"), QStringLiteral("MdbMirl3174mes"),
                           QStringLiteral("MdbMirl3184mes")}
            << false;
        QTest::newRow("a new data file at a path too long")
            << "long path"
            << "new"
            << "MdbMirl3164mes"
            << QStringList{QStringLiteral("MdbMirl3170mes"), QStringLiteral("Mdb24110mes"),
                           QStringLiteral("MdbMirl3184mes")}
            << false;
        QTest::newRow("a new data file on a read-only disk")
            << "read-only folder"
            << "new"
            << "MdbMirl3162mes"
            << QStringList{QStringLiteral("MdbMirl3168mes"), QStringLiteral("Mdb24110mes"),
                           QStringLiteral("MdbMirl3182mes")}
            << true;
        QTest::newRow("an empty new data file on a full disk")
            << "full disk"
            << "new"
            << "MdbMirl3150mes"
            << QStringList{QStringLiteral("MdbMirl3166mes"), QStringLiteral("Mdb24110mes"),
                           QStringLiteral("MdbMirl3180mes")}
            << true;
        QTest::newRow("a pre-loaded new data file on a full disk")
            << "full disk"
            << "new pre-loaded"
            << "MdbMirl3150mes"
            << QStringList{QStringLiteral("MdbMirl3166mes"), QStringLiteral("Mdb24110mes"),
                           QStringLiteral("MdbMirl3180mes")}
            << true;
        QTest::newRow("a compaction whose compacted file's path would be too long")
            << "path at the limit"
            << "compact"
            << "MdbMirl3164mes"
            << QStringList{QStringLiteral("MdbMirl3170mes"), QStringLiteral("MdbMirl3178mes"),
                           QStringLiteral("MdbMirl3184mes")}
            << false;
        QTest::newRow("a save on a data file whose disk came back read-only")
            << "read-only again"
            << "save"
            << "MdbMirl3162mes"
            << QStringList{QStringLiteral("MdbMirl3168mes"), QStringLiteral("MdbMirl3172mes"),
                           QStringLiteral("MdbMirl3182mes")}
            << true;
    }
    void aFileThatCannotBeUsedIsToldInPlainWords()
    {
        QFETCH(QString, place);
        QFETCH(QString, action);
        QFETCH(QString, heading);
        QFETCH(QStringList, texts);
        QFETCH(bool, again);
        const QString root = mirltest::processFolder() + QStringLiteral("/faults/");
        QDir(root).removeRecursively();
        QDir().mkpath(root);
        // The data file on the disk of the case, and the file or folder the action meets.
        std::optional<mirltest::SmallFileSystem> disk;
        std::optional<mirltest::ReadOnlyFolder> readOnly;
        QString folder = root + QStringLiteral("stick");
        QString file;
        if (place == QLatin1String("full disk")) {
            disk.emplace(folder, 2 * 1024 * 1024);
            if (!disk->mounted()) QSKIP(qPrintable(disk->reason()));
            if (action == QLatin1String("compact")) cellar::moveDataFile(folder);
            if (action.startsWith(QLatin1String("new"))) file = folder + QStringLiteral("/nouvelle cave.mdb");
            askedFirst_ = true;
        } else if (place == QLatin1String("read-only again")) {
            cellar::moveDataFile(folder);
        } else if (place == QLatin1String("read-only folder")) {
            file = folder + QStringLiteral("/nouvelle cave.mdb");
            QDir().mkpath(folder);
            readOnly.emplace(folder);
            if (!readOnly->mounted()) QSKIP(qPrintable(readOnly->reason()));
        } else if (place == QLatin1String("path at the limit")) {
            // The data file opens (its journal's name within the engine's longest path), but
            // the compacted file, four letters longer, would not.
            folder = folderOfLength(QFileInfo(root).canonicalFilePath() + u'/', 502 - 8);
            cellar::moveDataFile(folder);
            QVERIFY(!db::pathTooLongForEngine(db::DbPath));
        } else if (place == QLatin1String("read-only earlier file")) {
            file = folder + QStringLiteral("/ancienne cave.mdb");
            QDir().mkpath(folder);
            mirltest::makeDataFile(file, 3);
            readOnly.emplace(folder);
            if (!readOnly->mounted()) QSKIP(qPrintable(readOnly->reason()));
        } else {
            // Some 4,000 characters for the file opened, over 512 bytes for the backup.
            folder = deepFolder(root, action == QLatin1String("open") ? 4000 : 600);
            file = folder + QStringLiteral("cave.mdb");
            if (action == QLatin1String("open")) QVERIFY(QFile::copy(db::DataFilePath, file));
        }
        const QString dataFile = db::DbPath;
        if (file.isEmpty())
            file = action == QLatin1String("backup")
                       ? QDir(folder).filePath(QStringLiteral("SaveMirl20250101120000.MBK"))
                       : dataFile;
        const QByteArray bytes = mirltest::readFile(action == QLatin1String("open") ? file : dataFile);
        const int owners = cellar::count(QStringLiteral("Client"));
        w_ = makeMainWindow(true);
        if (disk) disk->fill();
        if (place == QLatin1String("read-only again")) {
            readOnly.emplace(folder);
            if (!readOnly->mounted()) QSKIP(qPrintable(readOnly->reason()));
        }
        // No backup offered before another file opens.
        db::DataDirty = QStringLiteral("0");
        mirltest::clearShownWindows();
        const int ended = mirltest::endProgramCount();
        act(action, file, true);

        // Told once, in plain words, with no error window; the path told is the file's.
        QStringList shown;
        for (const mirltest::ShownWindow &s : mirltest::shownWindows()) {
            QVERIFY2(s.name != QLatin1String("Fmirl20"), qPrintable(s.text));
            // Not the low-space question before the backup, nor the compaction of the
            // settings, which lie on another disk.
            if (s.heading == text(heading)) shown << s.text;
        }
        QCOMPARE(shown.size(), 1);
        const QString &told = shown.first();
        for (const QString &key : std::as_const(texts))
            QVERIFY2(told.contains(text(key)), qPrintable(told + QStringLiteral("\n lacks: ") + text(key)));
        // A path of a few folders is told whole; a longer one may be cut in the message.
        if (file.size() < 100) QVERIFY2(told.contains(QDir::toNativeSeparators(file)), qPrintable(told));
        // However long the path, the words stay within the message.
        if (laidOut_ > 0)
            QVERIFY2(laidOut_ <= room_, qPrintable(QStringLiteral("%1 > %2").arg(laidOut_).arg(room_)));

        // The program goes on, on the data file it had open, unchanged; nothing half-written.
        QCOMPARE(mirltest::endProgramCount(), ended);
        QVERIFY(db::BaseOpen);
        QCOMPARE(db::DbPath, dataFile);
        QCOMPARE(cellar::count(QStringLiteral("Client")), owners);
        QCOMPARE(mirltest::readFile(action == QLatin1String("open") ? file : dataFile), bytes);
        const QString kept = QFileInfo(action == QLatin1String("open") ? file : dataFile).fileName();
        const bool nothingThere =
            action == QLatin1String("backup") || action.startsWith(QLatin1String("new"));
        QCOMPARE(filesIn(folder), nothingThere ? QStringList() : QStringList{kept});
        // A place where no new file can be made is told before the question of its content.
        if (!askedFirst_)
            for (const mirltest::ShownWindow &s : mirltest::shownWindows())
                QVERIFY(s.name != QLatin1String("FmirlK1"));
        if (!again) return;

        // The disk back as it should be, the same action goes through, with nothing to tell.
        readOnly.reset();
        if (disk) disk->empty();
        mirltest::clearShownWindows();
        act(action, file, false);
        for (const mirltest::ShownWindow &s : mirltest::shownWindows())
            QVERIFY2(s.heading != text(heading) && s.name != QLatin1String("Fmirl20"), qPrintable(s.text));
        QVERIFY(db::BaseOpen);
        if (action == QLatin1String("open") || action.startsWith(QLatin1String("new")))
            QCOMPARE(db::DbPath, file);
        else if (action == QLatin1String("compact"))
            QVERIFY(QFileInfo::exists(dataFile + QStringLiteral(".bak")));
        else if (action == QLatin1String("backup"))
            QVERIFY(backup::soundDatabase(file, backup::CopyKind::DataFile));
        else
            QCOMPARE(cellar::count(QStringLiteral("Client")), owners + 1);
    }
};
MIRL_TEST_CLASS(TestFileFaults)

#include "file_faults_test.moc"
