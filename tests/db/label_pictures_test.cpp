// The label pictures: the path of a picture stored and exported to the work file, the
// label of a wine found by its vintage, the walk, and rewrites that keep the picture.

#include "support/program_folder.h"
#include "support/test_main.h"

#include "reference_fixture.h"
#include "stock_fixture.h"
#include "support/test_cellar.h"

#include "data/core/globals.h"
#include "data/db/connection.h"
#include "data/db/label_pictures.h"
#include "data/db/large_values.h"

#include <QFile>
#include <QTest>

namespace {

// Fills the ids that make up a label's key, with 1 for each but the vintage. Eti_Id is left alone,
// so an id seen there later was put there by the code under test.
db::EtiquetRow labelOf(int vintage)
{
    db::EtiquetRow r;
    r.Pay_Id = r.Ter_Id = r.Cat_Id = r.App_Id = r.Cru_Id = 1;
    r.Mil_Id = vintage;
    return r;
}

// Makes a small file and returns its path. The contents need not be an image, because adding a
// label stores the path and not the bytes.
QString picture(const QString &name)
{
    const QString path = core::AppDir + name;
    db::writeWorkFile(path, "picture bytes");
    return path;
}

QByteArray workFile()
{
    const QString path = db::picTmpPath();
    // The marker tells a missing work file from an empty one, which would read as no bytes at all.
    return QFile::exists(path) ? mirltest::readFile(path) : QByteArray("(none)");
}

} // namespace

class TestLabelPictures : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Vintages 1 ("2005") and 2 ("2010") of one wine; a second region of the country.
    void init()
    {
        mirltest::freshProgramFolder();
        stockfix::useDataFile();
        cellar::addRow(QStringLiteral("Mill"), {{"MilLib", "2010"}});
        cellar::addRow(QStringLiteral("Terroir"), {{"Pay_Id", 1}});
        db::exec(QStringLiteral("UPDATE Mill SET MilLib = '2005' WHERE Mil_Id = 1"));
        // EtiquetFindVintage goes by the label text in the global Mill record, so the record is
        // kept in step with the row just changed.
        db::Mill.MilLib = QStringLiteral("2005");
    }

    void addStoresThePathAndAReadExportsIt()
    {
        // The accent makes the encoding matter: the column must hold the bytes QFile::encodeName
        // gives, and decoding them must give the path back.
        const QString chosen = picture(QStringLiteral("étiquette.jpg"));
        // PicPath carries the chosen file into EtiquetAdd, and the read that follows the add
        // overwrites it. The test therefore keeps the path in a variable of its own.
        db::PicPath = chosen;
        db::EtiquetRow r = labelOf(1);
        db::DataDirty = QStringLiteral("0");
        db::EtiquetAdd(r);
        QCOMPARE(r.Eti_Id, 1);
        QCOMPARE(db::EtiquetState.Status, 0);
        QCOMPARE(db::DataDirty, QStringLiteral("1"));
        QCOMPARE(reftest::cell(QStringLiteral("SELECT EtiImg FROM Etiquet")).toByteArray(),
                 QFile::encodeName(chosen));
        // After the read PicPath names the work file, which holds the stored path.
        QCOMPARE(db::PicPath, db::picTmpPath());
        QCOMPARE(workFile(), QFile::encodeName(chosen));
        QCOMPARE(QFile::decodeName(workFile()), chosen);
    }

    void aStoredPictureIsExportedWhole()
    {
        // A value that is not a path at all, long enough to show a cut, must reach the work file
        // byte for byte.
        const QByteArray bytes(3000, '\x7f');
        cellar::addRow(QStringLiteral("Etiquet"), {{"EtiImg", bytes}});
        db::EtiquetRow r;
        r.Eti_Id = 1;
        db::EtiquetFindId(r);
        QCOMPARE(workFile(), bytes);
    }

    void theLabelOfAVintage_data()
    {
        QTest::addColumn<int>("storedVintage");
        QTest::addColumn<int>("storedRegion");
        QTest::addColumn<QString>("wanted"); // the vintage label of the Mill record
        QTest::addColumn<bool>("found");
        QTest::newRow("the same vintage") << 1 << 1 << "2005" << true;
        // A stored label of 2005 serves a wine of 2010, but one of 2010 does not serve 2005: a
        // label counts from its own vintage onwards. A blank vintage finds nothing.
        QTest::newRow("a later label asked for") << 1 << 1 << "2010" << true;
        QTest::newRow("an earlier label asked for") << 2 << 1 << "2005" << false;
        QTest::newRow("a blank label asked for") << 1 << 1 << "" << false;
        QTest::newRow("the region does not count") << 1 << 2 << "2005" << true;
    }
    void theLabelOfAVintage()
    {
        QFETCH(int, storedVintage);
        QFETCH(int, storedRegion);
        QFETCH(QString, wanted);
        QFETCH(bool, found);
        cellar::addRow(
            QStringLiteral("Etiquet"),
            {{"Mil_Id", storedVintage}, {"Ter_Id", storedRegion}, {"EtiImg", QByteArray("/pics/a.jpg")}});
        // Old contents are put in place first, so that a find must visibly replace them, and a
        // miss must remove the file.
        db::writeWorkFile(db::picTmpPath(), "older");
        db::Mill.MilLib = wanted;
        // The vintage id is the stored one in each case; what varies is the text in Mill. The
        // region stays 1 here, even where the stored label has region 2.
        db::EtiquetRow r = labelOf(storedVintage);
        db::EtiquetFindVintage(r);
        // A miss leaves nothing to mistake for a label: ids are 0, PicPath is empty and the work
        // file is gone.
        QCOMPARE(db::EtiquetState.Status, found ? 0 : -1);
        QCOMPARE(r.Eti_Id, found ? 1 : 0);
        QCOMPARE(r.Cru_Id, found ? 1 : 0);
        QCOMPARE(db::PicPath, found ? db::picTmpPath() : QString());
        QCOMPARE(workFile(), found ? QByteArray("/pics/a.jpg") : QByteArray("(none)"));
    }

    // A rewrite that moves a label to other ids keeps its picture; a new picture is stored
    // when the caller names one.
    void updateKeepsThePictureUnlessANewOneIsGiven()
    {
        cellar::addRow(QStringLiteral("Etiquet"), {{"EtiImg", QByteArray("/pics/a.jpg")}});
        db::EtiquetRow r = labelOf(1);
        db::EtiquetFindKey(r);
        // The vintage belongs to the key, so this moves the label to other ids. No picture has
        // been named since the find, and the stored one must stay.
        r.Mil_Id = 2;
        db::EtiquetUpdate(r);
        QCOMPARE(reftest::cell(QStringLiteral("SELECT Mil_Id || ' ' || CAST(EtiImg AS TEXT) FROM Etiquet"))
                     .toString(),
                 QStringLiteral("2 /pics/a.jpg"));
        db::PicPath = picture(QStringLiteral("new.jpg"));
        db::EtiquetUpdate(r);
        QCOMPARE(reftest::cell(QStringLiteral("SELECT EtiImg FROM Etiquet")).toByteArray(),
                 QFile::encodeName(db::PicPath));
        // The same ids as another label's are refused.
        cellar::addRow(QStringLiteral("Etiquet"), {{"Mil_Id", 1}, {"EtiImg", QByteArray("/b")}});
        // Moves the first label back to the vintage the second now has. Two labels may not share a
        // key, so the update throws.
        r.Mil_Id = 1;
        QVERIFY_THROWS_EXCEPTION(db::DbError, db::EtiquetUpdate(r));
    }

    void theWalk()
    {
        // Vintage 7 and the path "kept" are marks: on an empty table EtiquetFirst reports -1 and
        // must leave both the record and PicPath as they were.
        db::EtiquetRow r = labelOf(7);
        db::PicPath = QStringLiteral("kept");
        db::EtiquetFirst(r);
        QCOMPARE(db::EtiquetState.Status, -1);
        QCOMPARE(r.Mil_Id, 7);
        QCOMPARE(db::PicPath, QStringLiteral("kept"));

        cellar::addRow(QStringLiteral("Etiquet"), {{"Mil_Id", 2}, {"EtiImg", QByteArray("/b")}});
        cellar::addRow(QStringLiteral("Etiquet"), {{"Mil_Id", 1}, {"EtiImg", QByteArray("/a")}});
        // The rows were added straight to the table, so the state is closed to have the walk begin
        // from a new opening.
        db::EtiquetClose();
        QList<int> seen;
        for (db::EtiquetFirst(r); db::EtiquetState.Status == 0; db::EtiquetNext(r))
            seen << r.Eti_Id;
        // The walk follows the key and not the id: label 2 has vintage 1 and comes before label 1,
        // which has vintage 2.
        QCOMPARE(seen, (QList<int>{2, 1}));
        r.Eti_Id = 1;
        db::EtiquetFindId(r);
        // After a find, EtiquetFirst stays on the row found and does not go back to label 2. Label
        // 1 is last in key order, so the next step reaches the end.
        db::EtiquetFirst(r);
        QCOMPARE(r.Eti_Id, 1);
        db::EtiquetNext(r);
        QCOMPARE(db::EtiquetState.Status, -1);
    }

    void deletingTheLastLabel()
    {
        cellar::addRow(QStringLiteral("Etiquet"), {{"EtiImg", QByteArray("/a")}});
        db::EtiquetRow r = labelOf(1);
        db::EtiquetFindKey(r);
        db::EtiquetDelete(r);
        QCOMPARE(db::EtiquetState.RowCount, 0);
        QCOMPARE(db::EtiquetState.Status, -1);
        // With its last row gone the table no longer counts as ready. Opening it again must not
        // put a row into it, as the count of 0 shows.
        QVERIFY(!db::EtiquetState.ready());
        db::EtiquetOpen();
        QCOMPARE(reftest::countRows(QStringLiteral("Etiquet")), 0);
    }
};
MIRL_TEST_CLASS(TestLabelPictures)

#include "label_pictures_test.moc"
