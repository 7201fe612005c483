// The owners: added and found by name with apostrophes, blank fields, the walk in name
// order, and what Next does after a finder.

#include "support/program_folder.h"
#include "support/test_main.h"

#include "reference_fixture.h"
#include "support/test_cellar.h"

#include "data/db/connection.h"
#include "data/db/owners.h"

#include <QTest>

namespace {

// Cli_Id keeps its default here, so a record built for an add gets its number from ClientAdd, and
// one built for a search carries the two names alone. Monnaie is 1 in each record; init adds a
// Devise row before any owner is stored.
db::ClientRow owner(const QString &name, const QString &firstName, const QString &address = {})
{
    db::ClientRow r;
    r.Nom = name;
    r.Prénom = firstName;
    r.Adr1 = address;
    r.Monnaie = 1;
    return r;
}

} // namespace

class TestOwners : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs init before each test function and again before each data row. Every row
    // therefore starts with no owner, which is why addedAndFoundByName can expect Cli_Id 1 in all
    // three of its rows.
    void init()
    {
        mirltest::freshProgramFolder();
        reftest::useDataFile();
        cellar::addRow(QStringLiteral("Devise"), {});
    }

    void anEmptyTable()
    {
        // The record is filled before the search so that the checks can tell a blanked record from
        // one left as it was: after the failed find Cli_Id must have gone from 1 to 0 and Nom must
        // be blank.
        db::ClientRow r = owner(QStringLiteral("Martin"), QStringLiteral("Anne"));
        r.Cli_Id = 1;
        db::ClientFindId(r);
        QCOMPARE(db::ClientState.Status, -1);
        QCOMPARE(r.Cli_Id, 0);
        QVERIFY(r.Nom.isBlank());
        db::ClientFirst(r);
        QCOMPARE(db::ClientState.Status, -1);
    }

    void addedAndFoundByName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("firstName");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("stored"); // Nom|Prénom|Adr1
        // Only the name has its apostrophe replaced by "#" in the table; the next row shows that a
        // first name keeps its own.
        QTest::newRow("apostrophe in the name") << "O'Neil"
                                                << "Ann"
                                                << "Dublin"
                                                << "O#Neil|Ann|Dublin";
        QTest::newRow("apostrophe in the first name") << "Dupont"
                                                      << "Jean-Fran'çois"
                                                      << " 3 rue  "
                                                      << "Dupont|Jean-Fran'çois|3 rue";
        // A first name of two blanks and an empty address are both stored as 32 blanks, never as
        // an empty text.
        QTest::newRow("blank fields") << "Martin"
                                      << "  "
                                      << ""
                                      << "Martin|" + QString(32, u' ') + u'|' + QString(32, u' ');
    }
    void addedAndFoundByName()
    {
        QFETCH(QString, name);
        QFETCH(QString, firstName);
        QFETCH(QString, address);
        QFETCH(QString, stored);
        db::ClientRow r = owner(name, firstName, address);
        db::DataDirty = QStringLiteral("0");
        db::ClientAdd(r);
        QCOMPARE(r.Cli_Id, 1);
        // The add hands the name back with its apostrophe although the table holds "#": the caller
        // still sees O'Neil while the row says O#Neil.
        QCOMPARE(r.Nom.trimmed(), name);
        QCOMPARE(db::DataDirty, QStringLiteral("1"));
        QCOMPARE(reftest::cell(QStringLiteral("SELECT Nom || '|' || \"Prénom\" || '|' || Adr1 FROM Client"))
                     .toString(),
                 stored);

        // The search takes the name as the user types it, apostrophe included, and must reach the
        // row stored with "#". In the last data row a first name of two blanks must also match the
        // 32 stored ones.
        db::ClientRow found = owner(name, firstName);
        db::ClientFindNomPrenom(found);
        QCOMPARE(found.Cli_Id, 1);
        QCOMPARE(found.Nom.trimmed(), name);
        QCOMPARE(found.Prénom.trimmed(), firstName.trimmed());

        // An update keeps the "#" in the record.
        found.Adr1 = QStringLiteral("Ailleurs");
        db::ClientUpdate(found);
        // After an update the record in memory holds O#Neil, unlike after an add or a find. Names
        // without an apostrophe pass through replace unchanged, so one check serves all rows.
        QCOMPARE(found.Nom.trimmed(), QString(name).replace(u'\'', u'#'));
        QCOMPARE(reftest::cell(QStringLiteral("SELECT Adr1 FROM Client")).toString(),
                 QStringLiteral("Ailleurs"));

        // Name and first name must both match; the right name with another first name finds
        // nothing and blanks the record.
        db::ClientRow missing = owner(name, QStringLiteral("Autre"));
        db::ClientFindNomPrenom(missing);
        QCOMPARE(db::ClientState.Status, -1);
        QVERIFY(missing.Nom.isBlank());
    }

    void theSameNameTwiceIsRefused()
    {
        db::ClientRow r = owner(QStringLiteral("Martin"), QStringLiteral("Anne"));
        db::ClientAdd(r);
        // The record is built again because ClientAdd writes into the one it is given, its new
        // Cli_Id among others.
        r = owner(QStringLiteral("Martin"), QStringLiteral("Anne"));
        QVERIFY_THROWS_EXCEPTION(db::DbError, db::ClientAdd(r));
        QCOMPARE(db::ClientState.RowCount, 1);
    }

    void walkInNameOrder()
    {
        // The owners are added in reverse name order, as numbers 1 to 3, so a walk by Cli_Id would
        // give Martin, Dupont, Blanc and fail.
        for (const char *n : {"Martin", "Dupont", "Blanc"}) {
            db::ClientRow r = owner(QString::fromLatin1(n), QStringLiteral("A"));
            db::ClientAdd(r);
        }
        db::ClientRow r;
        QStringList seen;
        for (db::ClientFirst(r); db::ClientState.Status == 0; db::ClientNext(r))
            seen << r.Nom.trimmed();
        QCOMPARE(seen, (QStringList{"Blanc", "Dupont", "Martin"}));
        // Next keeps no bookmark.
        QCOMPARE(db::ClientState.Bookmark.toInt(), 3);
        // Number 2 is Dupont, and Martin follows in name order, yet Next reports the end: a walk
        // has to begin with ClientFirst, not with a finder.
        r.Cli_Id = 2;
        db::ClientFindId(r);
        db::ClientNext(r);
        QCOMPARE(db::ClientState.Status, -1);
    }
};
MIRL_TEST_CLASS(TestOwners)

#include "owners_test.moc"
