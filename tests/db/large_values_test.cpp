// Large values between the columns of a row and the work files.

#include "support/pipe_guard.h"
#include "support/program_folder.h"
#include "support/test_main.h"

#include "support/test_cellar.h"

#include "data/core/app_paths.h"
#include "data/core/error.h"
#include "data/core/globals.h"
#include "data/db/connection.h"
#include "data/db/large_values.h"
#include "data/db/recordset.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <functional>

namespace {

QByteArray pattern(int size)
{
    // Starts from an empty array, not a null one, so that size 0 gives an empty value; a null
    // array would be stored as NULL.
    QByteArray bytes("");
    bytes.resize(size);
    for (int i = 0; i < size; ++i)
        bytes[i] = char(i * 7 % 251);
    return bytes;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    // WriteOnly cuts an existing file to nothing first. The file is closed when the function ends,
    // so its bytes are on hand for the next call.
    QFile f(path);
    // A failed check here leaves this helper and not the test that called it.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

class TestLargeValues : public QObject
{
    Q_OBJECT

    db::Recordset racks;
    db::Recordset dishes;
    db::Recordset pictures;
    // Set by open(); the id of the rack without a layout, which receives what the first one
    // exported.
    qint32 secondRack = 0;

    // Two racks, the first holding `layout`, a dish holding `recipe` and a label holding
    // `picture`; the recordsets stand on the first rack, the dish and the label.
    void open(const QVariant &layout, const QVariant &recipe = {}, const QVariant &picture = {})
    {
        // The parents go in first, since the rows below refer to them.
        cellar::addParentRows();
        const qint32 rack = cellar::addRow(QStringLiteral("Rng"), {{"Nom", "Cave"}, {"Tab", layout}});
        secondRack = cellar::addRow(QStringLiteral("Rng"), {{"Nom", "Armoire"}});
        const qint32 dish = cellar::addRow(QStringLiteral("Met"), {{"MetLib", "Boeuf"}, {"MetRec", recipe}});
        const qint32 label = cellar::addRow(QStringLiteral("Etiquet"), {{"EtiImg", picture}});
        // Sorted by id, so the rack with the layout comes first and one moveNext() leads to the
        // empty one.
        racks.open(QStringLiteral("SELECT * FROM Rng WHERE Rng_Id IN (?, ?) ORDER BY Rng_Id"),
                   {rack, secondRack}, QStringLiteral("Rng"), QStringLiteral("Rng_Id"));
        dishes.open(QStringLiteral("SELECT * FROM Met WHERE Met_Id = ?"), {dish}, QStringLiteral("Met"),
                    QStringLiteral("Met_Id"));
        pictures.open(QStringLiteral("SELECT * FROM Etiquet WHERE Eti_Id = ?"), {label},
                      QStringLiteral("Etiquet"), QStringLiteral("Eti_Id"));
        racks.moveFirst();
        dishes.moveFirst();
        pictures.moveFirst();
    }

    QByteArray storedLayout(qint32 rack)
    {
        // Reads by a query of its own and not through the recordset, so a value that is still a
        // pending edit does not show.
        return db::scalar(QStringLiteral("SELECT Tab FROM Rng WHERE Rng_Id = ?"), {rack}).toByteArray();
    }

private Q_SLOTS:
    void init()
    {
        mirltest::freshProgramFolder();
        // With the tables empty, the rows made by open() are the only ones, which lets later
        // queries read Met without naming an id.
        cellar::emptyDataTables();
    }
    void cleanup()
    {
        racks.close();
        dishes.close();
        pictures.close();
    }

    void workFilesLieWhereTheyBelong()
    {
        QCOMPARE(db::picTmpPath(), core::AppDir + QStringLiteral("temp/pic.tmp"));
        // The mask covers the rights of the group and of others, which must have none on this
        // folder; the owner's bits are left out of the comparison.
        QCOMPARE(QFileInfo(core::AppDir + QStringLiteral("temp")).permissions() & 0x0077,
                 QFileDevice::Permissions());
        QCOMPARE(db::rngTmpPath(), core::AppDir + QStringLiteral("rngmnt.tmp"));
        QCOMPARE(db::recetteRtfPath(), core::AppDir + QStringLiteral("recette.rtf"));
    }

    void bytesTravelWhole_data()
    {
        QTest::addColumn<int>("size");
        // Besides the empty value, the sizes include the threshold and one byte more, so both
        // sides of that limit are exercised.
        QTest::newRow("empty") << 0;
        QTest::newRow("16,384 bytes") << 16384;
        QTest::newRow("20,000 bytes") << 20000;
        QTest::newRow("the threshold") << 1048576;
        QTest::newRow("one byte over the threshold") << 1048577;
    }
    void bytesTravelWhole()
    {
        QFETCH(int, size);
        const QByteArray layout = pattern(size);
        open(layout);
        const QString path = db::rngTmpPath();
        // Exports from the row the recordset stands on. The layout goes from the first rack to the
        // file and from there into the second rack.
        db::SaveBlobToFile(racks, QStringLiteral("Rng"), QStringLiteral("Tab"), path);
        QCOMPARE(mirltest::readFile(path), layout);

        racks.moveNext();
        db::LoadBlobFromFile(path, racks, QStringLiteral("Rng"), QStringLiteral("Tab"), false);
        // LoadBlobFromFile puts the value into the current row's edit; update() is what writes it
        // to the table.
        racks.update();
        QCOMPARE(storedLayout(secondRack), layout);
    }

    void anExportLeavesNoOlderTail_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("label picture, shorter value")
            << "pic" << QVariant(QByteArray("abc")) << QByteArray("abc");
        QTest::newRow("label picture, no value") << "pic" << QVariant() << QByteArray();
        QTest::newRow("rack layout, shorter value")
            << "rng" << QVariant(QByteArray("abc")) << QByteArray("abc");
        QTest::newRow("rack layout, empty value") << "rng" << QVariant(QByteArray("")) << QByteArray();
    }
    void anExportLeavesNoOlderTail()
    {
        QFETCH(QString, file);
        QFETCH(QVariant, value);
        QFETCH(QByteArray, expected);
        const bool picture = file == QLatin1String("pic");
        // The value under test goes to the label or to the rack, as "file" says. For a picture the
        // rack gets a plain layout that plays no part.
        open(picture ? QVariant(QByteArray("layout")) : value, {}, picture ? value : QVariant());
        const QString path = picture ? db::picTmpPath() : db::rngTmpPath();
        // The old file is far longer than the new value, so bytes left over after the first three
        // would show.
        writeFile(path, QByteArray(5000, 'x'));
        if (picture)
            db::SaveBlobToFile(pictures, QStringLiteral("Etiquet"), QStringLiteral("EtiImg"), path);
        else
            db::SaveBlobToFile(racks, QStringLiteral("Rng"), QStringLiteral("Tab"), path);
        QCOMPARE(mirltest::readFile(path), expected);
    }

    void textTravelsWhole()
    {
        // Letters such as œ and € take two and three bytes in UTF-8, so a length counted in
        // characters would cut the text short.
        const QString recipe = QStringLiteral("{\\rtf1 Bœuf à l'échalote, 12 € — 1/2 l de vin}");
        open(QByteArray("layout"), recipe);
        const QString path = db::recetteRtfPath();
        db::SaveBlobToFile(dishes, QStringLiteral("Met"), QStringLiteral("MetRec"), path);
        QCOMPARE(QString::fromUtf8(mirltest::readFile(path)), recipe);

        writeFile(path, QStringLiteral("{\\rtf1 Agneau}").toUtf8());
        db::LoadBlobFromFile(path, dishes, QStringLiteral("Met"), QStringLiteral("MetRec"), false);
        dishes.update();
        QCOMPARE(db::scalar(QStringLiteral("SELECT MetRec FROM Met")).toString(),
                 QStringLiteral("{\\rtf1 Agneau}"));

        // An empty file leaves the recipe without a value.
        writeFile(path, {});
        db::LoadBlobFromFile(path, dishes, QStringLiteral("Met"), QStringLiteral("MetRec"), false);
        dishes.update();
        // The column must hold NULL, not a text of length 0.
        QVERIFY(db::scalar(QStringLiteral("SELECT MetRec FROM Met")).isNull());
    }

    void aPathIsStoredAsItsBytes()
    {
        open(QByteArray("layout"));
        const QString path = core::AppDir + QStringLiteral("Étiquettes/");
        // The folder has to exist already; the call makes the missing file but not the folders
        // above it.
        QVERIFY(QDir().mkpath(path));
        const QString picture = path + QStringLiteral("château.jpg");
        // With the last argument true, the column takes the path itself, in the file system's
        // encoding, and not the contents of the file.
        db::LoadBlobFromFile(picture, racks, QStringLiteral("Rng"), QStringLiteral("Tab"), true);
        racks.update();
        QCOMPARE(db::scalar(QStringLiteral("SELECT Tab FROM Rng WHERE Nom = 'Cave'")).toByteArray(),
                 QFile::encodeName(picture));
        // The missing file was made, empty.
        QVERIFY(QFileInfo(picture).isFile());
        QCOMPARE(QFileInfo(picture).size(), 0);
    }

    void aColumnOfAnotherKindIsLeftAlone()
    {
        open(QByteArray("layout"));
        const QString path = db::rngTmpPath();
        // Nom is not a column for large values, so nothing is written: a missing work file is made
        // empty, while the call on Cli_Id below leaves an existing one as it was.
        db::SaveBlobToFile(racks, QStringLiteral("Rng"), QStringLiteral("Nom"), path);
        QVERIFY(QFileInfo(path).isFile());
        QCOMPARE(QFileInfo(path).size(), 0);
        writeFile(path, "Armoire du bas");
        db::SaveBlobToFile(racks, QStringLiteral("Rng"), QStringLiteral("Cli_Id"), path);
        QCOMPARE(mirltest::readFile(path), QByteArray("Armoire du bas"));
        db::LoadBlobFromFile(path, racks, QStringLiteral("Rng"), QStringLiteral("Nom"), false);
        // The load into Nom is passed over without an error and starts no edit.
        QVERIFY(!racks.editPending());
        // The label picture file is emptied all the same.
        writeFile(db::picTmpPath(), "old picture");
        db::SaveBlobToFile(racks, QStringLiteral("Rng"), QStringLiteral("Nom"), db::picTmpPath());
        QCOMPARE(QFileInfo(db::picTmpPath()).size(), 0);
    }

    void linksAreNeverFollowed()
    {
        open(QByteArray("new layout"));
        const QString target = core::AppDir + QStringLiteral("precious.txt");
        writeFile(target, "keep me");
        // Both work file names now lead to the same other file, so reading or writing through them
        // would touch its contents.
        QVERIFY(QFile::link(target, db::rngTmpPath()));
        QVERIFY(QFile::link(target, db::picTmpPath()));

        // Reading through the link is refused; the row keeps its value.
        racks.moveNext();
        try {
            db::LoadBlobFromFile(db::rngTmpPath(), racks, QStringLiteral("Rng"), QStringLiteral("Tab"),
                                 false);
            QFAIL("the layout was read through a link");
        } catch (const core::Error &e) {
            QCOMPARE(e.number(), core::errnum::PathFileAccess);
        }
        // The refusal comes before the row is touched, so no half-made edit is left for a later
        // update() to write.
        QVERIFY(!racks.editPending());

        // Writing replaces the link with a file of its own.
        racks.moveFirst();
        db::SaveBlobToFile(racks, QStringLiteral("Rng"), QStringLiteral("Tab"), db::rngTmpPath());
        db::SaveBlobToFile(racks, QStringLiteral("Rng"), QStringLiteral("Tab"), db::picTmpPath());
        QVERIFY(!QFileInfo(db::rngTmpPath()).isSymLink());
        QVERIFY(!QFileInfo(db::picTmpPath()).isSymLink());
        QCOMPARE(mirltest::readFile(db::rngTmpPath()), QByteArray("new layout"));
        // The target keeps its text, which shows that the exports replaced the links and did not
        // write through them.
        QCOMPARE(mirltest::readFile(target), QByteArray("keep me"));
    }

    void onlyARegularFileIsRead_data()
    {
        QTest::addColumn<QString>("kind"); // at the work file's path
        QTest::newRow("pipe") << "pipe";
        QTest::newRow("folder") << "folder";
        QTest::newRow("link to a pipe") << "link";
    }
    void onlyARegularFileIsRead()
    {
        QFETCH(QString, kind);
        open(QByteArray("layout"));
        const QString pipe = core::AppDir + QStringLiteral("pipe");
        mirltest::makePipe(pipe);
        const QString path = db::rngTmpPath();
        // The name must be free, because a pipe, a folder or a link cannot be made over an
        // existing file.
        QFile::remove(path);
        if (kind == QLatin1String("pipe")) mirltest::makePipe(path);
        if (kind == QLatin1String("folder")) QVERIFY(QDir().mkdir(path));
        if (kind == QLatin1String("link")) QVERIFY(QFile::link(pipe, path));
        // Opening a pipe for reading normally waits until someone writes, so a call that did so
        // would hang the test. The guard stands on the pipe that would be opened, which for a link
        // is its target.
        mirltest::PipeGuard guard(kind == QLatin1String("pipe") ? path : pipe);
        // True only for a core::Error numbered PathFileAccess. A call that succeeds or gives
        // another number counts as not refused.
        const auto refused = [](const std::function<void()> &reading) {
            try {
                reading();
            } catch (const core::Error &e) {
                return e.number() == core::errnum::PathFileAccess;
            }
            return false;
        };
        QVERIFY(refused([&] { db::readWorkFile(path); }));
        QVERIFY(refused([&] { db::touchWorkFile(path); }));
        QVERIFY(refused(
            [&] { db::LoadBlobFromFile(path, racks, QStringLiteral("Rng"), QStringLiteral("Tab"), false); }));
        // openRegularFile refuses the three kinds as well, the link included here because it leads
        // to a pipe.
        QVERIFY(refused([&] {
            QFile file;
            db::openRegularFile(file, path);
        }));
        // False means that no reader was found waiting on the pipe: the refusals came without a
        // blocking open.
        QVERIFY(!guard.letReaderGo());
        QVERIFY(!racks.editPending());
        // A link to a regular file opens where links are followed.
        const QString target = core::AppDir + QStringLiteral("layout.bin");
        writeFile(target, "linked");
        // The pipe's name is used again for a link to a regular file, so the pipe has to go first.
        QVERIFY(QFile::remove(pipe));
        QVERIFY(QFile::link(target, pipe));
        QFile file;
        // This function judges what a link leads to and so accepts this one, while
        // LoadBlobFromFile refuses a link at the work file's path even when its target is a
        // regular file.
        db::openRegularFile(file, pipe);
        QCOMPARE(file.readAll(), QByteArray("linked"));
    }

    void aPathThatCannotBeOpenedIsAnError_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("missing folder") << "no/such/folder/rngmnt.tmp";
        QTest::newRow("no name") << "";
    }
    void aPathThatCannotBeOpenedIsAnError()
    {
        QFETCH(QString, path);
        open(QByteArray("layout"));
        // An empty path stays empty. With the program folder put before it, it would name that
        // folder and test something else.
        const QString full = path.isEmpty() ? path : core::AppDir + path;
        // Export and load must both throw: the export makes no missing folders, and the load does
        // not take a file it cannot open for an empty value.
        QVERIFY_THROWS_EXCEPTION(
            core::Error, db::SaveBlobToFile(racks, QStringLiteral("Rng"), QStringLiteral("Tab"), full));
        QVERIFY_THROWS_EXCEPTION(core::Error, db::LoadBlobFromFile(full, racks, QStringLiteral("Rng"),
                                                                   QStringLiteral("Tab"), false));
    }
};

MIRL_TEST_CLASS(TestLargeValues)
#include "large_values_test.moc"
