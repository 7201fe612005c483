// The tables, keys, required values and relations of a new data file.

#include "support/data_file_fixture.h"
#include "support/program_folder.h"
#include "support/test_main.h"

#include "data/db/connection.h"
#include "data/db/schema.h"

#include <QTest>

using mirltest::Row;

// Every test, and every data row of a test, works on its own new file made by init. The
// constraints are tested by adding rows and seeing whether the file refuses them, so the parent
// rows must be there first.
class TestSchema : public QObject
{
    Q_OBJECT

    QString path_;
    // What openFile returned for the file. The helpers and db::exec take it so that their
    // statements reach this file.
    QString conn_;

    // A row refused by the file, or accepted.
    bool accepted(const QString &table, const Row &values)
    {
        // Any db::DbError counts as a refusal, whatever its cause, so a caller must make sure that
        // only the value under test can be refused. Other exceptions pass through and fail the
        // test.
        try {
            mirltest::addRow(conn_, table, values);
            return true;
        } catch (const db::DbError &) {
            return false;
        }
    }

private Q_SLOTS:
    void init()
    {
        path_ = mirltest::programFolder() + QStringLiteral("schema.mdb");
        // The path is the same for each test, so the file of the test before has to go first, or
        // its rows and ids would carry over.
        QFile::remove(path_);
        mirltest::makeDataFile(path_, db::schema::kCurrentVersion);
        conn_ = mirltest::openFile(path_);
    }

    // Windows doesn't delete a file that is still open, so it is closed before the next init
    // removes it.
    void cleanup() { mirltest::closeFile(path_); }

    void holdsTheTablesColumnsAndIndexes()
    {
        QCOMPARE(mirltest::tableNames(conn_).size(), 34);
        QCOMPARE(
            mirltest::columnNames(conn_, QStringLiteral("Client")),
            (QStringList{QStringLiteral("Nom"), QStringLiteral("Prénom"), QStringLiteral("Adr1"),
                         QStringLiteral("Monnaie"), QStringLiteral("Cli_Id"), QStringLiteral("CliMaj")}));
        QCOMPARE(mirltest::columnNames(conn_, QStringLiteral("TypSor")),
                 (QStringList{QStringLiteral("TSr_Id"), QStringLiteral("TSrLib"), QStringLiteral("TSrLibF"),
                              QStringLiteral("TSrLibS"), QStringLiteral("TSrLibE"), QStringLiteral("TSrLibG"),
                              QStringLiteral("TSrLibD"), QStringLiteral("TSrLibP"), QStringLiteral("TSrLibI"),
                              QStringLiteral("TSrLibC"), QStringLiteral("TSrMaj")}));
        QCOMPARE(mirltest::columnNames(conn_, QStringLiteral("RDt")),
                 (QStringList{QStringLiteral("Lig"), QStringLiteral("Col"), QStringLiteral("CasHar"),
                              QStringLiteral("Sol_Id"), QStringLiteral("Rng_Id"), QStringLiteral("RDt_Id"),
                              QStringLiteral("RDtMaj")}));
        const QStringList deg = mirltest::columnNames(conn_, QStringLiteral("Deg"));
        // 8 columns, then Check01 to Check70 at 8 to 77, then one more: 8 + 70 + 1 = 79.
        QCOMPARE(deg.size(), 79);
        QCOMPARE(deg.at(8), QStringLiteral("Check01"));
        QCOMPARE(deg.at(77), QStringLiteral("Check70"));
        QVERIFY(mirltest::columnNames(conn_, QStringLiteral("Categ")).contains(QStringLiteral("CatLAbC")));
        QVERIFY(!mirltest::columnNames(conn_, QStringLiteral("Sortie")).contains(QStringLiteral("TypSor")));

        QStringList indexes =
            QStringLiteral(
                "AppId IdApp ArtId IdArt CepId IdCla ClaId CVnId IdCVn IdCli "
                "CliId CSrId IdCSr ComId IdCom CndId IdCnd "
                "IdCnt CntId IdCat CatId CruId IdCru CCrId CMtId IdCMt DegId "
                "IdDeg DevId IdDev EtiId IdEti FouId IdFou "
                "MetId IdMet IdMil MilId MvEId MvSId IdPay PayId IdRng RngId "
                "IdRDt RDtId SolId IdSol GrpId UsrId GUsId "
                "TerId IdTer TitId IdTit TFoId IdTFo TMtId IdTMt TSrId IdTSr "
                "MvEOwnDat MvEWine MvELine MvSOwnDat MvSWine MvSOwnType MvSLine RDtSol RDtRng SolOwn "
                "SolWine SolOwnWine AppLibTer CruLibApp")
                .split(u' ');
        // The lists are compared element by element, so the names, written above by table, are
        // sorted first. A missing, extra or renamed index fails the comparison.
        indexes.sort();
        QCOMPARE(mirltest::indexNames(conn_), indexes);
    }

    void holdsTheRelationsOfANewFile()
    {
        const QStringList rels = mirltest::relations(conn_);
        QCOMPARE(rels.size(), 79);
        QCOMPARE(mirltest::relationNames(conn_).size(), 79);
        // Without this relation a comment outlives its exit, which the "exit" row of
        // deletesCascade counts on.
        QVERIFY(!mirltest::relationNames(conn_).contains(QStringLiteral("Sor_CSr")));
        for (const QString &r : rels)
            QVERIFY2(r.endsWith(QLatin1String(" CASCADE CASCADE")), qPrintable(r));
        // How many relations name each referred table.
        const QMap<QString, int> expected = {
            {QStringLiteral("Pays"), 11},  {QStringLiteral("Terroir"), 10}, {QStringLiteral("App"), 9},
            {QStringLiteral("Cru"), 9},    {QStringLiteral("Categ"), 8},    {QStringLiteral("Mill"), 8},
            {QStringLiteral("Client"), 5}, {QStringLiteral("Cont"), 4},     {QStringLiteral("TypMet"), 2}};
        // Keyed by the table referred to. From "CruCep.Cou_Id>Categ.Cat_Id CASCADE CASCADE" the
        // first section call keeps what follows the ">", the second what precedes the first dot:
        // Categ.
        QMap<QString, int> counts;
        for (const QString &r : rels)
            ++counts[r.section(u'>', 1).section(u'.', 0, 0)];
        // value() gives 0 for a table that no relation names, so a lost relation shows as a wrong
        // count. The tables not listed in expected are covered by the total of 22 below.
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            QCOMPARE(counts.value(it.key()), it.value());
        // Every referred table but Sortie, which only the relation that a new file lacks names.
        QCOMPARE(counts.size(), 22);
        // Two relations whose column name doesn't tell the table: Cou_Id leads to a colour in
        // Categ and Monnaie to a currency in Devise.
        QVERIFY(rels.contains(QStringLiteral("CruCep.Cou_Id>Categ.Cat_Id CASCADE CASCADE")));
        QVERIFY(rels.contains(QStringLiteral("Client.Monnaie>Devise.Dev_Id CASCADE CASCADE")));
    }

    void idsStartAtOne()
    {
        QCOMPARE(mirltest::addRow(conn_, QStringLiteral("Pays")), 1);
        QCOMPARE(mirltest::addRow(conn_, QStringLiteral("Pays")), 2);
        // The highest id is the one deleted, because SQLite would give just that one again in a
        // table without AUTOINCREMENT.
        db::exec(QStringLiteral("DELETE FROM Pays WHERE Pay_Id = 2"), {}, conn_);
        // An id is never given twice.
        QCOMPARE(mirltest::addRow(conn_, QStringLiteral("Pays")), 3);
    }

    // Each data row gives two records for one table and says whether the second gets in beside the
    // first. Columns left out are filled by addRow, alike in both, so two empty records are
    // duplicates of each other in every key.
    void uniqueKeys_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<Row>("first");
        QTest::addColumn<Row>("second");
        QTest::addColumn<bool>("secondAccepted");
        // The names arrive as UTF-8 bytes, and fromUtf8 is needed for those with accents, such as
        // Prénom.
        const auto row = [](std::initializer_list<std::pair<const char *, QVariant>> values) {
            Row r;
            for (const auto &[k, v] : values)
                r.insert(QString::fromUtf8(k), v);
            return r;
        };
        // The region is part of the key, so the same name may stand once in each region.
        QTest::newRow("appellation in another region")
            << QStringLiteral("App") << row({{"AppLib", "Margaux"}, {"Ter_Id", 1}})
            << row({{"AppLib", "Margaux"}, {"Ter_Id", 2}}) << true;
        // "MARGAUX  " equals "Margaux" for the key: neither case nor trailing blanks make a new
        // name.
        QTest::newRow("appellation again, case and blanks ignored")
            << QStringLiteral("App") << row({{"AppLib", "Margaux"}}) << row({{"AppLib", "MARGAUX  "}})
            << false;
        // The names differ only in case, which the next row shows to be ignored, so it is the
        // country that lets the second one in.
        QTest::newRow("region in another country")
            << QStringLiteral("Terroir") << row({{"TerLib", "Loire"}, {"Pay_Id", 1}})
            << row({{"TerLib", "loire"}, {"Pay_Id", 2}}) << true;
        QTest::newRow("region again")
            << QStringLiteral("Terroir") << row({{"TerLib", "Loire"}}) << row({{"TerLib", "loire"}}) << false;
        QTest::newRow("wine again") << QStringLiteral("Cru") << row({{"CruLib", "Latour"}})
                                    << row({{"CruLib", "LATOUR"}}) << false;
        // SQLite's built-in NOCASE folds ASCII letters only and would take â and Â for different
        // letters, so the key needs a wider comparison.
        QTest::newRow("title again, accents ignoring case")
            << QStringLiteral("Titre") << row({{"TitLib", "Château"}}) << row({{"TitLib", "CHÂTEAU"}})
            << false;
        // A currency may have one row for each date of effect, so the key is code and date
        // together.
        QTest::newRow("currency at another date")
            << QStringLiteral("Devise") << row({{"DevCod", "CHF"}, {"DatEff", "20240101"}})
            << row({{"DevCod", "CHF"}, {"DatEff", "20250101"}}) << true;
        QTest::newRow("currency at the same date")
            << QStringLiteral("Devise") << row({{"DevCod", "CHF"}, {"DatEff", "20240101"}})
            << row({{"DevCod", "chf"}, {"DatEff", "20240101"}}) << false;
        // No unique key on the name here, unlike the labels of App, Terroir, Cru and Titre.
        QTest::newRow("grape variety twice")
            << QStringLiteral("Cepage") << row({{"CepLib", "Syrah"}}) << row({{"CepLib", "Syrah"}}) << true;
        QTest::newRow("grape of a wine twice") << QStringLiteral("CruCep") << row({}) << row({}) << true;
        QTest::newRow("owner again") << QStringLiteral("Client")
                                     << row({{"Nom", "Martin"}, {"Prénom", "Jean"}})
                                     << row({{"Nom", "Martin"}, {"Prénom", "JEAN"}}) << false;
        // Refused although the owners differ: a rack name is unique in the whole file, not for
        // each owner.
        QTest::newRow("rack name of another owner")
            << QStringLiteral("Rng") << row({{"Nom", "Cave"}, {"Cli_Id", 1}})
            << row({{"Nom", "Cave"}, {"Cli_Id", 2}}) << false;
        // The file itself doesn't keep a cell to one bottle, so code that fills cells can't count
        // on a refusal here.
        QTest::newRow("two bottles in one cell") << QStringLiteral("RDt") << row({{"Lig", "A"}, {"Col", "1"}})
                                                 << row({{"Lig", "A"}, {"Col", "1"}}) << true;
        // The packaging is part of a stock line's key: all else being equal, packaging 1 and 2
        // make two lines.
        QTest::newRow("stock line of another packaging")
            << QStringLiteral("Solde") << row({{"Cli_Id", 2}, {"Cnd_Id", 1}})
            << row({{"Cli_Id", 2}, {"Cnd_Id", 2}}) << true;
        QTest::newRow("stock line again")
            << QStringLiteral("Solde") << row({{"Cli_Id", 2}}) << row({{"Cli_Id", 2}}) << false;
        QTest::newRow("second comment of an exit") << QStringLiteral("CmtSor") << row({}) << row({}) << false;
        QTest::newRow("second tasting sheet") << QStringLiteral("Deg") << row({}) << row({}) << false;
        QTest::newRow("pairing again") << QStringLiteral("CruMet") << row({}) << row({}) << false;
        // The classification is part of the key, so a wine may have several but each of them once.
        QTest::newRow("another classification of a wine")
            << QStringLiteral("ClaVin") << row({{"Cla_Id", 1}}) << row({{"Cla_Id", 2}}) << true;
        QTest::newRow("classification of a wine again")
            << QStringLiteral("ClaVin") << row({}) << row({}) << false;
        // Entries have no unique key apart from their id, so the same entry can be recorded twice.
        QTest::newRow("two identical entries") << QStringLiteral("Entree") << row({}) << row({}) << true;
        QTest::newRow("vintage again")
            << QStringLiteral("Mill") << row({{"MilLib", "1990"}}) << row({{"MilLib", "1990"}}) << false;
    }

    void uniqueKeys()
    {
        QFETCH(QString, table);
        QFETCH(Row, first);
        QFETCH(Row, second);
        QFETCH(bool, secondAccepted);
        // Without the parents, the relations would refuse the rows, and that would look like a
        // duplicate key.
        mirltest::addParentRows(conn_);
        // If the first record didn't get in, a refusal of the second would prove nothing about the
        // key.
        QVERIFY(accepted(table, first));
        QCOMPARE(accepted(table, second), secondAccepted);
    }

    // Each data row sets one column of one table. Missing values and empty texts are separate
    // cases: ComLib takes NULL but refuses an empty string.
    void requiredValuesAndWidths_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("isAccepted");
        // An invalid QVariant is bound as NULL, which is not the same as the empty strings below.
        const QVariant none;
        QTest::newRow("empty label") << QStringLiteral("Pays") << QStringLiteral("PayLib")
                                     << QVariant(QStringLiteral("")) << false;
        QTest::newRow("empty short label")
            << QStringLiteral("App") << QStringLiteral("AppLab") << QVariant(QStringLiteral("")) << false;
        QTest::newRow("empty exit comment")
            << QStringLiteral("CmtSor") << QStringLiteral("CSrtxt") << QVariant(QStringLiteral("")) << false;
        QTest::newRow("empty wine comment")
            << QStringLiteral("Cmnt") << QStringLiteral("ComLib") << QVariant(QStringLiteral("")) << false;
        // Sixteen blanks are not an empty text, so a label made of blanks passes. The row of 17
        // below shows that 16 is also the full width.
        QTest::newRow("blank article")
            << QStringLiteral("Art") << QStringLiteral("ArtLib") << QVariant(QString(16, u' ')) << true;
        // An empty text is allowed here, unlike in the label and comment columns above.
        QTest::newRow("empty password value")
            << QStringLiteral("SysUsr") << QStringLiteral("UsrPswd") << QVariant(QStringLiteral("")) << true;
        QTest::newRow("vintage of 4")
            << QStringLiteral("Mill") << QStringLiteral("MilLib") << QVariant(QStringLiteral("1990")) << true;
        QTest::newRow("vintage of 5") << QStringLiteral("Mill") << QStringLiteral("MilLib")
                                      << QVariant(QStringLiteral("19901")) << false;
        QTest::newRow("article of 17")
            << QStringLiteral("Art") << QStringLiteral("ArtLib") << QVariant(QString(17, u'a')) << false;
        QTest::newRow("exit type of 9") << QStringLiteral("TypSor") << QStringLiteral("TSrLib")
                                        << QVariant(QStringLiteral("123456789")) << false;
        QTest::newRow("exit type in French of 9") << QStringLiteral("TypSor") << QStringLiteral("TSrLibF")
                                                  << QVariant(QStringLiteral("123456789")) << false;
        // The width counts characters, not bytes: 32 é take 64 bytes in UTF-8 and still fit, while
        // 33 are one too many.
        QTest::newRow("colour of 32")
            << QStringLiteral("Categ") << QStringLiteral("CatLib") << QVariant(QString(32, u'é')) << true;
        QTest::newRow("colour of 33")
            << QStringLiteral("Categ") << QStringLiteral("CatLib") << QVariant(QString(33, u'é')) << false;
        QTest::newRow("rack without layout")
            << QStringLiteral("Rng") << QStringLiteral("Tab") << none << false;
        QTest::newRow("owner without currency")
            << QStringLiteral("Client") << QStringLiteral("Monnaie") << none << false;
        QTest::newRow("comment without text")
            << QStringLiteral("Cmnt") << QStringLiteral("ComLib") << none << true;
        QTest::newRow("exit comment without text")
            << QStringLiteral("CmtSor") << QStringLiteral("CSrtxt") << none << true;
        QTest::newRow("label without picture")
            << QStringLiteral("Etiquet") << QStringLiteral("EtiImg") << none << true;
        QTest::newRow("dish without recipe")
            << QStringLiteral("Met") << QStringLiteral("MetRec") << none << true;
        // The French label may be missing, but the plain TSrLib of the next row is required.
        QTest::newRow("exit type without French label")
            << QStringLiteral("TypSor") << QStringLiteral("TSrLibF") << none << true;
        QTest::newRow("exit type without label")
            << QStringLiteral("TypSor") << QStringLiteral("TSrLib") << none << false;
        // Cnt_Id is held by a relation, so container 999 must exist. Cnd_Id has none, and the next
        // row gets in with a packaging that no table knows.
        QTest::newRow("entry of an unknown container")
            << QStringLiteral("Entree") << QStringLiteral("Cnt_Id") << QVariant(999) << false;
        QTest::newRow("entry of an unknown packaging")
            << QStringLiteral("Entree") << QStringLiteral("Cnd_Id") << QVariant(999) << true;
    }

    void requiredValuesAndWidths()
    {
        QFETCH(QString, table);
        QFETCH(QString, column);
        QFETCH(QVariant, value);
        QFETCH(bool, isAccepted);
        mirltest::addParentRows(conn_);
        // Only this column is given and addRow fills the others, so the outcome depends on this
        // value alone.
        QCOMPARE(accepted(table, {{column, value}}), isAccepted);
    }

    // For one deleted parent, the tables that must end up empty and those that must keep rows. The
    // kept ones matter as much: they show that the cascade stops where no relation leads on.
    void deletesCascade_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QStringList>("emptied");
        QTest::addColumn<QStringList>("kept");
        const auto list = [](const char *names) { return QString::fromLatin1(names).split(u' '); };
        QTest::newRow("country")
            << QStringLiteral("Pays")
            << list("App Cru CruCep Cmnt CruMet ClaVin Deg Etiquet Entree Sortie Solde RDt")
            << list("CmtSor Client Categ");
        QTest::newRow("currency") << QStringLiteral("Devise")
                                  << list("Client Deg Entree Sortie Rng Solde RDt")
                                  << list("CruMet Cmnt Cru CmtSor");
        // CruCep is emptied through its Cou_Id, while a wine and its comment have no colour and
        // stay.
        QTest::newRow("colour") << QStringLiteral("Categ")
                                << list("CruCep ClaVin CruMet Deg Entree Sortie Etiquet Solde RDt")
                                << list("Cmnt Cru");
        QTest::newRow("owner") << QStringLiteral("Client") << list("Deg Entree Sortie Rng Solde RDt")
                               << list("CruMet Cmnt");
        // CmtSor keeps its row, since no relation ties it to Sortie in a new file.
        QTest::newRow("exit") << QStringLiteral("Sortie") << list("Sortie") << list("CmtSor");
        QTest::newRow("exit type") << QStringLiteral("TypSor") << list("Sortie") << list("CmtSor Solde");
        // The entry goes with its supplier, but the stock line doesn't depend on one.
        QTest::newRow("supplier type")
            << QStringLiteral("TypFou") << list("Fournisseur Entree") << list("Solde");
    }

    void deletesCascade()
    {
        QFETCH(QString, table);
        QFETCH(QStringList, emptied);
        QFETCH(QStringList, kept);
        mirltest::addParentRows(conn_);
        // One row in each dependent table, so that an empty table afterwards is the work of the
        // cascade. Tables such as Solde get theirs from addParentRows. The delete below goes by
        // rowid, which SQLite accepts for the differently named id columns of all the parents.
        for (const char *child :
             {"CruCep", "Cmnt", "CruMet", "ClaVin", "Deg", "Etiquet", "Entree", "RDt", "CmtSor"})
            mirltest::addRow(conn_, QString::fromLatin1(child));
        // Everything belongs to the first country, region, colour ... and the first owner.
        db::exec(QStringLiteral("DELETE FROM %1 WHERE rowid = 1").arg(table), {}, conn_);
        // The table's name goes into the failure message, since the loop would otherwise not tell
        // which one failed.
        for (const QString &t : emptied)
            QVERIFY2(mirltest::rowCount(conn_, t) == 0, qPrintable(t));
        for (const QString &t : kept)
            QVERIFY2(mirltest::rowCount(conn_, t) > 0, qPrintable(t));
    }
};

MIRL_TEST_CLASS(TestSchema)
#include "schema_test.moc"
