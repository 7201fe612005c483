/*
 * Fills the database with a small, fixed wine cellar and sets the program's globals, so that stock
 * tests start from known rows and settings. createCellar empties the tables and writes the rows,
 * and openCellar then reopens the tables for owner 1; the database connection must already be
 * usable when createCellar runs. The rows go in through one insert helper, which supplies the
 * columns a caller leaves out, and a statement that fails there ends the whole test program. Ids
 * are fixed numbers that the rows use to refer to one another. The remaining functions add a stock
 * entry or read values back for a test to compare.
 */
#include "cellar.h"

#include "core/globals.h"
#include "core/selection.h"
#include "db/connection.h"
#include "db/open_all_tables.h"
#include "db/open_data_file.h"
#include "db/reference_records.h"
#include "db/stock_records.h"

#include <QtEndian>

namespace entrytest {

namespace {

// A failing statement prints its SQL and the error, then aborts through qFatal, so no test goes on
// with a half-filled cellar.
void run(const QString &sql, const QVariantList &params = {})
{
    try {
        db::exec(sql, params);
    } catch (const std::exception &e) {
        qFatal("%s: %s", qPrintable(sql), e.what());
    }
}

// The date's eight digits run straight into the time. A constant rather than the clock keeps the
// rows the same on every run.
const QString kStamp = QStringLiteral("2024010112:00:00");

// Inserts rows of values for the columns, the row stamp added.
void insert(const QString &table, const QString &stampColumn, const QStringList &columns,
            const QList<QVariantList> &rows)
{
    // The order matters: the caller's columns, then the stamp, then the fillers. The values are
    // appended below in the same order, because they are bound by position.
    QStringList names = columns;
    names.append(stampColumn);
    // Every other column that must have a value gets a blank or 0.
    QVariantList others;
    // SQLite answers with one row per column of the table, giving its name, type, NOT NULL flag,
    // default and place in the primary key.
    const db::QueryRows info = db::select(QStringLiteral("PRAGMA table_info(%1)").arg(table));
    for (int r = 0; r < info.count(); ++r) {
        const QString name = info.value(r, QStringLiteral("name")).toString();
        bool named = false;
        // A caller may pass a name already quoted, as createCellar does with "Prénom". The quotes
        // are removed from a copy and case is ignored; otherwise that column could be taken for a
        // missing one and be named twice in the INSERT.
        for (const QString &c : names)
            named = named || QString(c).remove(u'"').compare(name, Qt::CaseInsensitive) == 0;
        // Left out are columns already named, those that accept null, those with a default, and
        // the first column of the primary key, which SQLite numbers itself when it is an INTEGER
        // PRIMARY KEY. The later columns of a composite key have pk 2 or more and can still get a
        // filler.
        if (named || info.value(r, QStringLiteral("notnull")).toInt() == 0 ||
            info.value(r, QStringLiteral("pk")).toInt() == 1 ||
            !info.value(r, QStringLiteral("dflt_value")).isNull())
            continue;
        const QString type = info.value(r, QStringLiteral("type")).toString().toUpper();
        names.append(QStringLiteral("\"%1\"").arg(name));
        // A type such as VARCHAR(30) or TEXT gets one space, and every other type, INTEGER or REAL
        // for example, gets 0.
        others.append(type.contains(QLatin1String("CHAR")) || type == QLatin1String("TEXT")
                          ? QVariant(QStringLiteral(" "))
                          : QVariant(0));
    }
    QStringList marks(names.size(), QStringLiteral("?"));
    // Each row is taken by value, so appending the stamp and fillers leaves the caller's list as
    // it was. A row must hold exactly one value per column passed in, or the values after it shift
    // to the wrong columns.
    for (QVariantList values : rows) {
        values.append(kStamp);
        values.append(others);
        run(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, names.join(u','), marks.join(u',')),
            values);
    }
}

// A colour or container: its label in the base, French and English columns, blanks elsewhere.
void addLabelled(const QString &table, const QString &prefix, int id, const QString &label,
                 const QVariant &volume = {})
{
    // The prefix makes the column names: "Cat" gives Cat_Id, CatLib and CatLAb, then pairs such as
    // CatLibF and CatLAbF for the eight letters, 19 columns before the stamp.
    QStringList columns = {prefix + QStringLiteral("_Id"), prefix + QStringLiteral("Lib"),
                           prefix + QStringLiteral("LAb")};
    QVariantList values = {id, label, QStringLiteral(" ")};
    for (const QChar l : QStringLiteral("FSEGDPIC")) {
        columns << prefix + QStringLiteral("Lib") + l << prefix + QStringLiteral("LAb") + l;
        values << ((l == u'F' || l == u'E') ? label : QStringLiteral(" ")) << QStringLiteral(" ");
    }
    // A default QVariant is invalid, so the colours, added without a volume, never name the
    // container column CntVol.
    if (volume.isValid()) {
        columns << QStringLiteral("CntVol");
        values << volume;
    }
    insert(table, prefix + QStringLiteral("Maj"), columns, {values});
}

} // namespace

// Builds the 58 bytes stored in a rack's Tab column: 4 bytes of mark, 4 of length, 32 of name, 18
// of numbers and 2 closing characters.
QByteArray rackLayout(const QString &name, qint16 model)
{
    QByteArray bytes = QByteArray("#&") + char(0xE9) + char(0xE7);
    char length[4];
    // The length counts what follows it: 32 bytes of name, nine numbers of 2 bytes and the 2
    // closing characters make 52. It must change if any of those parts does.
    qToLittleEndian<qint32>(52, length);
    // The size is passed because the number contains zero bytes, at which an append of a plain C
    // string would stop.
    bytes.append(length, 4);
    // Cut and padded to 32 characters at one byte each in Latin-1, so the numbers start at the
    // same offset whatever the name.
    bytes.append(name.left(32).toLatin1().leftJustified(32, ' '));
    const qint16 numbers[9] = {3, 0, 0, model, 2, 1, 4, 6, 0};
    for (const qint16 n : numbers) {
        char two[2];
        qToLittleEndian<qint16>(n, two);
        bytes.append(two, 2);
    }
    // Two digit characters, not two zero bytes.
    bytes.append("00");
    return bytes;
}

void createCellar()
{
    // Rows that refer to others go first: RDt before Rng and Solde, Cru before App, Terroir and
    // Pays, Client before Devise. No remaining row then points at one already deleted. A table
    // added here should keep to that order.
    const char *const tables[] = {
        "RDt",  "Rng",    "ClaVin", "Entree",     "Sortie",      "Solde",  "Cmnt",   "CruCep", "Etiquet",
        "Deg",  "CruMet", "Cru",    "App",        "Terroir",     "Pays",   "Titre",  "Art",    "Categ",
        "Cond", "Cont",   "Mill",   "Classement", "Fournisseur", "TypFou", "Client", "Devise"};
    for (const char *t : tables)
        run(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
    // SQLite keeps the last number given in each AUTOINCREMENT table here. Clearing it restarts
    // the numbering, so rows that tests add without an id get the same ids on each run.
    run(QStringLiteral("DELETE FROM data.sqlite_sequence"));

    // Ids are written out because later rows use them; changing one means following it through the
    // tables below.
    insert(QStringLiteral("Devise"), QStringLiteral("DevMaj"),
           {QStringLiteral("Dev_Id"), QStringLiteral("DevLib"), QStringLiteral("DevCod"),
            QStringLiteral("Taux"), QStringLiteral("Decim"), QStringLiteral("DatEff")},
           {{1, QStringLiteral("Euro"), QStringLiteral("EUR"), 1.0, -1, QStringLiteral("00000000")},
            {2, QStringLiteral("US Dollar"), QStringLiteral("USD"), 1.1, -1, QStringLiteral("00000000")},
            {3, QStringLiteral("Yen"), QStringLiteral("JPY"), 130.0, 0, QStringLiteral("00000000")}});
    insert(QStringLiteral("Client"), QStringLiteral("CliMaj"),
           {QStringLiteral("Cli_Id"), QStringLiteral("Nom"), QStringLiteral("\"Prénom\""),
            QStringLiteral("Adr1"), QStringLiteral("Monnaie")},
           {{1, QStringLiteral("Martin"), QStringLiteral("Jean"), QStringLiteral("12 rue des Vignes"), 1}});
    insert(QStringLiteral("Pays"), QStringLiteral("PayMaj"),
           {QStringLiteral("Pay_Id"), QStringLiteral("PayLib")},
           {{1, QStringLiteral("France")}, {2, QStringLiteral("Italie")}});
    insert(QStringLiteral("Terroir"), QStringLiteral("TerMaj"),
           {QStringLiteral("Ter_Id"), QStringLiteral("TerLib"), QStringLiteral("Pay_Id")},
           {{1, QStringLiteral("Bordeaux"), 1},
            {2, QStringLiteral("Bourgogne"), 1},
            {3, QStringLiteral("Toscane"), 2},
            {4, QStringLiteral("Sud"), 2}});
    // An appellation repeats the country of its region, and the two must agree: Chianti has
    // country 2 and region 3, and Toscane, region 3, is in country 2.
    insert(QStringLiteral("App"), QStringLiteral("AppMaj"),
           {QStringLiteral("App_Id"), QStringLiteral("AppLib"), QStringLiteral("Pay_Id"),
            QStringLiteral("Ter_Id")},
           {{1, QStringLiteral("Margaux"), 1, 1},
            {2, QStringLiteral("Pauillac"), 1, 1},
            {3, QStringLiteral("Pommard"), 1, 2},
            {4, QStringLiteral("Chianti"), 2, 3}});
    insert(QStringLiteral("Titre"), QStringLiteral("TitMaj"),
           {QStringLiteral("Tit_Id"), QStringLiteral("TitLib")},
           {{1, QStringLiteral(".")}, {2, QStringLiteral("Château")}});
    insert(QStringLiteral("Art"), QStringLiteral("ArtMaj"),
           {QStringLiteral("Art_Id"), QStringLiteral("ArtLib")},
           {{1, QStringLiteral("  ")}, {2, QStringLiteral("Le")}});
    // Palmer's numbers read France, Bordeaux, Margaux, title "Château" and the blank article.
    // Latour differs in its appellation, 2, which is Pauillac.
    insert(QStringLiteral("Cru"), QStringLiteral("CruMaj"),
           {QStringLiteral("Cru_Id"), QStringLiteral("CruLib"), QStringLiteral("CruCom"),
            QStringLiteral("Pay_Id"), QStringLiteral("Ter_Id"), QStringLiteral("App_Id"),
            QStringLiteral("Tit_Id"), QStringLiteral("Art_Id")},
           {{1, QStringLiteral("Palmer"), QStringLiteral("Grand vin"), 1, 1, 1, 2, 1},
            {2, QStringLiteral("Latour"), QStringLiteral(" "), 1, 1, 2, 2, 1}});
    addLabelled(QStringLiteral("Categ"), QStringLiteral("Cat"), 1, QStringLiteral("Rouge"));
    addLabelled(QStringLiteral("Categ"), QStringLiteral("Cat"), 2, QStringLiteral("Blanc"));
    addLabelled(QStringLiteral("Categ"), QStringLiteral("Cat"), 3, QStringLiteral("Rosé"));
    addLabelled(QStringLiteral("Cont"), QStringLiteral("Cnt"), 1, QStringLiteral("Bouteille"), 0.75);
    addLabelled(QStringLiteral("Cont"), QStringLiteral("Cnt"), 2, QStringLiteral("Magnum"), 1.5);
    insert(QStringLiteral("Mill"), QStringLiteral("MilMaj"),
           {QStringLiteral("Mil_Id"), QStringLiteral("MilLib")},
           {{1, QStringLiteral("2015")}, {2, QStringLiteral("2018")}, {3, QStringLiteral("2020")}});
    insert(QStringLiteral("Classement"), QStringLiteral("ClaMaj"),
           {QStringLiteral("Cla_Id"), QStringLiteral("ClaLib")},
           {{1, QStringLiteral("Grand cru classé")}, {2, QStringLiteral("Divers")}});
    insert(QStringLiteral("TypFou"), QStringLiteral("TFoMaj"),
           {QStringLiteral("TFo_Id"), QStringLiteral("TFoLib")}, {{1, QStringLiteral("Divers")}});
    insert(QStringLiteral("Fournisseur"), QStringLiteral("FouMaj"),
           {QStringLiteral("Fou_Id"), QStringLiteral("FouNom"), QStringLiteral("FouAdr"),
            QStringLiteral("FouCPo"), QStringLiteral("FouVil"), QStringLiteral("FouTel"),
            QStringLiteral("TFo_Id")},
           {{1, QStringLiteral("Cave Dupont"), QStringLiteral("12 rue Haute"), QStringLiteral("21200"),
             QStringLiteral("Beaune"), QStringLiteral("0380000000"), 1},
            {2, QStringLiteral("Vins et Co"), QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" "),
             QStringLiteral(" "), 1}});
    // The only stock line: ten bottles of red Palmer 2015 belonging to Martin, at 50 each in
    // PrixUn and 60 in PrixUV. Cnd_Id is 0 because the Cond table is left empty.
    insert(QStringLiteral("Solde"), QStringLiteral("SolMaj"),
           {QStringLiteral("Sol_Id"), QStringLiteral("Cli_Id"), QStringLiteral("Pay_Id"),
            QStringLiteral("Ter_Id"), QStringLiteral("Cat_Id"), QStringLiteral("App_Id"),
            QStringLiteral("Cru_Id"), QStringLiteral("Mil_Id"), QStringLiteral("Cnt_Id"),
            QStringLiteral("Cnd_Id"), QStringLiteral("QtéCnd"), QStringLiteral("QtéCnt"),
            QStringLiteral("PrixUn"), QStringLiteral("PrixUE"), QStringLiteral("PrixUV"),
            QStringLiteral("Avant"),  QStringLiteral("Apres"),  QStringLiteral("Empl"),
            QStringLiteral("DevOri"), QStringLiteral("MntOri")},
           {{1,
             1,
             1,
             1,
             1,
             1,
             1,
             1,
             1,
             0,
             2035,
             10,
             50.0,
             50.0,
             60.0,
             203012,
             202503,
             QStringLiteral("Cave"),
             QStringLiteral("EUR"),
             2025.203}});
    // Carries the same country, region, colour, appellation, wine and vintage as the stock line,
    // which ties that wine to "Grand cru classé".
    insert(QStringLiteral("ClaVin"), QStringLiteral("CVnMaj"),
           {QStringLiteral("Pay_Id"), QStringLiteral("Ter_Id"), QStringLiteral("Cat_Id"),
            QStringLiteral("App_Id"), QStringLiteral("Cru_Id"), QStringLiteral("Mil_Id"),
            QStringLiteral("Cla_Id")},
           {{1, 1, 1, 1, 1, 1, 1}});
    insert(QStringLiteral("Rng"), QStringLiteral("RngMaj"),
           {QStringLiteral("Rng_Id"), QStringLiteral("Nom"), QStringLiteral("Tab"), QStringLiteral("Cli_Id")},
           {{1, QStringLiteral("Cave"), rackLayout(QStringLiteral("Cave"), 1), 1},
            {2, QStringLiteral("Armoire"), rackLayout(QStringLiteral("Armoire"), 1), 1}});
    insert(QStringLiteral("RDt"), QStringLiteral("RDtMaj"),
           {QStringLiteral("Lig"), QStringLiteral("Col"), QStringLiteral("CasHar"), QStringLiteral("Sol_Id"),
            QStringLiteral("Rng_Id")},
           {{QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("    "), 1, 1}});
}

// Call this after createCellar. The owner is set between closing and opening, so the tables open
// with owner 1 already current.
void openCellar()
{
    db::CloseAllTables();
    core::CurCli = 1;
    db::OpenAllTables();
    // Repeats the name and address of the Client row as fixed text; a change to that row has to be
    // made here too.
    db::OwnerCaption = QStringLiteral("Propriétaire : Martin Jean 12 rue des Vignes");
    // Every call resets these settings, so a test that needs another value must set it after
    // openCellar, as the access key test does with PlanOn.
    core::PlanOn = true;
    core::BtnCnsOn = true;
    core::CouponOn = false;
    core::MesCnfOn = false;
    core::AbregeOn = false;
    core::InfoBullesOn = true;
    core::TTBalloonOn = false;
    core::PuvPuaMode = 1;
}

// Records six bottles of the stock line's wine from supplier 1 or 2. It writes to Entree alone and
// leaves the Solde row as it is. The day is eight digits, year first, and its first six fill Dat2:
// "20240301" gives "202403".
void addPalmerEntry(int supplier, const QString &day)
{
    insert(QStringLiteral("Entree"), QStringLiteral("MvEMaj"),
           {QStringLiteral("Cli_Id"), QStringLiteral("Pay_Id"), QStringLiteral("Ter_Id"),
            QStringLiteral("Cat_Id"), QStringLiteral("App_Id"), QStringLiteral("Cru_Id"),
            QStringLiteral("Mil_Id"), QStringLiteral("Cnt_Id"), QStringLiteral("Cnd_Id"),
            QStringLiteral("Fou_Id"), QStringLiteral("QtéCnt"), QStringLiteral("Dat1"),
            QStringLiteral("Dat2")},
           {{1, 1, 1, 1, 1, 1, 1, 1, 0, supplier, 6, day, day.left(6)}});
}

// Errors are not caught here, unlike in run, so an exception from the query reaches the calling
// test.
QVariant cell(const QString &sql, const QVariantList &params)
{
    return db::scalar(sql, params);
}

// The condition goes into the SQL as written, and its ? marks take the params in order; an empty
// one counts the whole table. After createCellar, table "Terroir" with "Pay_Id = ?" and 1 gives 2,
// for Bordeaux and Bourgogne.
int count(const QString &table, const QString &where, const QVariantList &params)
{
    return db::scalar(QStringLiteral("SELECT count(*) FROM %1%2")
                          .arg(table, where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where),
                      params)
        .toInt();
}

} // namespace entrytest
