// The racks: found by name or id among the owner's, their layout exported to and stored
// from the layout work file, the writes and the delete with the rack's cells.

#include "support/program_folder.h"
#include "support/test_main.h"

#include "reference_fixture.h"
#include "stock_fixture.h"
#include "support/test_cellar.h"

#include "data/core/globals.h"
#include "data/core/selection.h"
#include "data/db/connection.h"
#include "data/db/large_values.h"
#include "data/db/racks.h"

#include <QFile>
#include <QTest>

namespace {

// The length is given because the text holds zero bytes: 4 letters, 4 bytes and 18 characters make
// 26. Without it the array would end at the first zero, after five bytes.
const QByteArray kLayout("RNG1\x08\x00\x00\x00layout of the rack", 26);

db::RngRow rack(const QString &name, int owner = 1)
{
    db::RngRow r;
    r.Nom = name;
    r.Cli_Id = owner;
    return r;
}

// Tells a missing file, "(none)", from an empty one, which reads as an empty array.
QByteArray layoutFile()
{
    return QFile::exists(db::RngTmpPath) ? mirltest::readFile(db::RngTmpPath) : QByteArray("(none)");
}

} // namespace

class TestRacks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        mirltest::freshProgramFolder();
        stockfix::useDataFile();
        // A rack of owner 2 stands in the table before each test, so a read that forgot the owner
        // would show it.
        cellar::addRow(QStringLiteral("Rng"),
                       {{"Nom", "Voisin"}, {"Cli_Id", 2}, {"Tab", QByteArray("other")}});
        db::Client.Cli_Id = 1;
        db::RngTmpPath = db::rngTmpPath();
        // RngAdd takes the layout from this file, so it has to be on disk before a test adds a
        // rack.
        db::writeWorkFile(db::RngTmpPath, kLayout);
    }

    void anOwnerWithoutRacks()
    {
        // A path that opening must leave as it is. The count is 0 although the table holds the
        // rack of owner 2.
        db::RngTmpPath = QStringLiteral("elsewhere");
        db::RngOpen();
        QCOMPARE(db::RngState.RowCount, 0);
        QCOMPARE(db::RngState.Status, -1);
        QCOMPARE(db::RngTmpPath, QStringLiteral("elsewhere"));
    }

    void addStoresTheLayoutFileAndReadsItBack()
    {
        db::RngRow r = rack(QStringLiteral("Cave d'en bas"));
        // Set to "0" so that the "1" read below can only come from the add.
        db::DataDirty = QStringLiteral("0");
        db::RngAdd(r);
        QVERIFY(r.Rng_Id > 0);
        QCOMPARE(r.Cli_Id, 1);
        QCOMPARE(r.Nom.trimmed(), QStringLiteral("Cave d'en bas"));
        QVERIFY(reftest::isStamp(r.RngMaj.str()));
        QCOMPARE(db::DataDirty, QStringLiteral("1"));
        QCOMPARE(
            reftest::cell(QStringLiteral("SELECT Tab FROM Rng WHERE Rng_Id = ?"), {r.Rng_Id}).toByteArray(),
            kLayout);
        QCOMPARE(layoutFile(), kLayout);

        // A finder exports on request only; finding nothing removes the file.
        db::writeWorkFile(db::RngTmpPath, "edited");
        db::RngRow f = rack(QStringLiteral("Cave d'en bas"));
        db::RngFindNom(f, false);
        QCOMPARE(f.Rng_Id, r.Rng_Id);
        QCOMPARE(layoutFile(), QByteArray("edited"));
        f.Rng_Id = r.Rng_Id;
        db::RngFindId(f, true);
        QCOMPARE(layoutFile(), kLayout);
        // This rack exists but belongs to owner 2: the search as owner 1 fails, blanks the row and
        // removes the exported file.
        f = rack(QStringLiteral("Voisin"));
        db::RngFindNom(f, true);
        QCOMPARE(db::RngState.Status, -1);
        QVERIFY(f.Nom.isBlank());
        QCOMPARE(layoutFile(), QByteArray("(none)"));
    }

    void namesAreUniqueAcrossOwners()
    {
        db::RngRow r = rack(QStringLiteral("Voisin"));
        // The name is taken by owner 2, and owner 1 is refused it all the same.
        QVERIFY_THROWS_EXCEPTION(db::DbError, db::RngAdd(r));
        QCOMPARE(db::RngState.RowCount, 0);
    }

    void emptyNameAndMissingLayout()
    {
        QFile::remove(db::RngTmpPath);
        db::RngRow r = rack(QString());
        db::RngAdd(r);
        // An empty name is stored as 32 blanks, not as an empty text.
        QCOMPARE(reftest::cell(QStringLiteral("SELECT Nom FROM Rng WHERE Rng_Id = ?"), {r.Rng_Id}).toString(),
                 QString(32, u' '));
        QCOMPARE(
            reftest::cell(QStringLiteral("SELECT length(Tab) FROM Rng WHERE Rng_Id = ?"), {r.Rng_Id}).toInt(),
            0);
        // The add leaves an empty file where there was none; a file still missing would read
        // "(none)".
        QCOMPARE(layoutFile(), QByteArray());
    }

    void theWalkAndTheFinderFilter()
    {
        // Added out of alphabetical order, so the sorted list below comes from the walk and not
        // from the order of the ids.
        for (const char *name : {"Cave", "Armoire", "Cellier"}) {
            db::RngRow r = rack(QString::fromLatin1(name));
            db::RngAdd(r);
        }
        db::RngRow r;
        QStringList seen;
        // The status ends the loop: it stays 0 while a row was read and changes when RngNext finds
        // no further one.
        for (db::RngFirst(r, false); db::RngState.Status == 0; db::RngNext(r, false))
            seen << r.Nom.trimmed();
        QCOMPARE(seen, (QStringList{"Armoire", "Cave", "Cellier"}));
        r = rack(QStringLiteral("Cave"));
        db::RngFindNom(r, false);
        // The search by name narrowed the rows to the one found. Over the full list, "Cellier"
        // would come after "Cave".
        db::RngNext(r, false);
        QCOMPARE(db::RngState.Status, -1);
    }

    void updateKeepsTheOwner()
    {
        db::RngRow r = rack(QStringLiteral("Cave"));
        db::RngAdd(r);
        db::RngFindNom(r, true);
        r.Nom = QStringLiteral("Grande cave");
        r.Cli_Id = 2;
        // Written after the search, whose export would otherwise overwrite it with the old layout.
        db::writeWorkFile(db::RngTmpPath, "new layout");
        db::RngUpdate(r);
        // The row asked for owner 2, yet the stored owner is still 1, while the name and the
        // layout have changed.
        QCOMPARE(
            reftest::cell(QStringLiteral("SELECT Nom || '|' || Cli_Id || '|' || CAST(Tab AS TEXT) FROM Rng "
                                         "WHERE Rng_Id = ?"),
                          {r.Rng_Id})
                .toString(),
            QStringLiteral("Grande cave|1|new layout"));
    }

    void deleteTakesTheCellsAlong()
    {
        db::RngRow r = rack(QStringLiteral("Cave"));
        db::RngAdd(r);
        cellar::addRow(QStringLiteral("Solde"), {{"Cli_Id", 1}, {"Cnd_Id", 0}});
        cellar::addRow(QStringLiteral("RDt"), {{"Lig", "A"}, {"Col", "1"}, {"Rng_Id", r.Rng_Id}});
        db::DataDirty = QStringLiteral("0");
        // RngDelete takes no row: it deletes the current one, which is the rack just added.
        db::RngDelete();
        QCOMPARE(db::DataDirty, QStringLiteral("1"));
        QVERIFY(!db::RngState.ready());
        // The delete left the recordset not ready, so the walk is started again before the rows
        // are counted.
        db::RngFirst(r, false);
        QCOMPARE(db::RngState.RowCount, 0);
        QCOMPARE(reftest::countRows(QStringLiteral("RDt")), 0);
    }
};
MIRL_TEST_CLASS(TestRacks)

#include "racks_test.moc"
