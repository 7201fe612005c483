/*
 * Builds a small wine cellar as a data file with known rows, and lays fresh copies of it in the
 * program folder. The installed template becomes the reference file, and a copy of that the cellar
 * file, each built once per process; use() then puts a copy in place of the program's data file.
 * Rows get their ids from the order of insertion, which has to match the id constants. The other
 * functions mostly work on the main connection: they empty tables, insert single or bulk rows,
 * movements and racks, or write as another copy of the program would.
 */
#include "support/test_cellar.h"

#include "support/data_file_fixture.h"
#include "support/program_folder.h"

#include "data/core/globals.h"
#include "data/db/connection.h"
#include "data/db/open_all_tables.h"
#include "data/db/schema.h"
#include "data/db/schema_sql.h"
#include "data/db/stamp.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QtEndian>

namespace cellar {

namespace {

// One fixed time for the rows that put() stamps, so that the cellar file does not depend on the
// day it is built.
const QString kStamp = QStringLiteral("2024010112:00:00");

// The tables the cellar fills; the demonstration file's exit types, grape varieties and
// dishes stay.
const char *const kFilled[] = {"RDt",     "Rng",        "ClaVin",      "Entree",  "CmtSor", "Sortie", "Solde",
                               "Cmnt",    "Deg",        "CruCep",      "Etiquet", "CruMet", "Cru",    "App",
                               "Terroir", "Pays",       "Titre",       "Art",     "Categ",  "Cond",   "Cont",
                               "Mill",    "Classement", "Fournisseur", "TypFou",  "Client", "Devise"};

// The tables that emptyDataTables empties.
const char *const kDataTables[] = {"Solde",       "Entree", "Sortie",  "RDt",    "Rng",        "Deg",
                                   "ClaVin",      "CruMet", "Cmnt",    "CmtSor", "Etiquet",    "CruCep",
                                   "Cru",         "App",    "Terroir", "Pays",   "Titre",      "Art",
                                   "Categ",       "Cont",   "Cond",    "Mill",   "Classement", "Cepage",
                                   "Fournisseur", "TypFou", "Met",     "TypMet", "TypSor",     "Client"};

template <std::size_t N> QStringList listOf(const char *const (&names)[N])
{
    QStringList out;
    for (const char *n : names)
        out << QLatin1String(n);
    return out;
}

// Empties the tables and starts their ids again from 1 (`sequence`: the table of the file's
// id counters, as the connection names it).
void emptyIn(const QString &conn, const QStringList &tables,
             const QString &sequence = QStringLiteral("sqlite_sequence"))
{
    QStringList names;
    for (const QString &t : tables) {
        db::exec(QStringLiteral("DELETE FROM %1").arg(t), {}, conn);
        names << QStringLiteral("'%1'").arg(t);
    }
    // The engine remembers the highest id given in a table with AUTOINCREMENT, and an emptied
    // table would go on from there. With the counter deleted the next row gets id 1, as the id
    // constants need. For Pays and Cru the list reads 'Pays','Cru'.
    db::exec(QStringLiteral("DELETE FROM %1 WHERE name IN (%2)").arg(sequence, names.join(u',')), {}, conn);
}

// A copy of `from` at `path` that the tests can write.
void copyWritable(const QString &from, const QString &path)
{
    QFile::remove(path);
    // QFile::copy() never overwrites, hence the removal above. It also carries over the read-only
    // permissions of an installed resource, hence the ones set here.
    if (!QFile::copy(from, path) || !QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner))
        qFatal("cannot write %s", qPrintable(path));
}

// The demonstration file is the French template with a cellar: the template and the
// demonstration file's owner.
QString buildReferenceFile()
{
    const QString path = mirltest::processFolder() + QStringLiteral("/reference.mdb");
    // The engine can attach only a real file, not a Qt resource, so the demonstration file is laid
    // out for the time of this build.
    const QString demo = mirltest::processFolder() + QStringLiteral("/demonstration.mdb");
    copyWritable(QStringLiteral(":/install/BaseFR.Mdb"), path);
    copyWritable(QStringLiteral(":/install/mirltest.mdb"), demo);
    const QString conn = mirltest::openFile(path);
    db::exec(QStringLiteral("ATTACH DATABASE ? AS demo"), {demo}, conn);
    // SELECT * matches columns by position, so both files need the same Client columns in the same
    // order.
    db::exec(QStringLiteral("INSERT INTO Client SELECT * FROM demo.Client"), {}, conn);
    db::exec(QStringLiteral("DETACH DATABASE demo"), {}, conn);
    mirltest::closeFile(path);
    QFile::remove(demo);
    return path;
}

// A row of the file being built, its stamp set when it has one.
qint32 put(const QString &conn, const QString &table, QVariantMap values)
{
    // The stamp column of a table is looked up once, by its ending Maj (SolMaj for Solde), and
    // remembered for the whole process whatever the connection. A table without one is remembered
    // with an empty name. A stamp given by the caller is kept.
    static QHash<QString, QString> stamps;
    if (!stamps.contains(table)) {
        QString stamp;
        for (const QString &c : mirltest::columnNames(conn, table)) {
            if (c.endsWith(QLatin1String("Maj"))) stamp = c;
        }
        stamps.insert(table, stamp);
    }
    const QString stamp = stamps.value(table);
    if (!stamp.isEmpty() && !values.contains(stamp)) values.insert(stamp, kStamp);
    try {
        return qint32(mirltest::addRow(conn, table, values));
    } catch (const std::exception &e) {
        qFatal("%s: %s", qPrintable(table), e.what());
    }
}

// A colour or container labelled alike in every language column.
void putLabelled(const QString &conn, const QString &table, const QString &prefix, const QString &label,
                 const QVariantMap &more = {})
{
    QVariantMap row = more;
    row.insert(prefix + QStringLiteral("Lib"), label);
    // The prefix Cat gives CatLib, CatLibF, CatLibS and so on, so a lookup finds the same label
    // whichever of these languages is set.
    for (const QChar l : QStringLiteral("FSEGDPIC"))
        row.insert(prefix + QStringLiteral("Lib") + l, label);
    put(conn, table, row);
}

// The wine's id is the index into the places, so it has to be 1, 2 or 3; row 0 is empty because
// ids start at 1. Latour, wine 2, gives France, Bordeaux, Pauillac. Prices are 0 until the caller
// puts its own over them.
QVariantMap stockLine(qint32 owner, qint32 wine, qint32 colour, qint32 vintage, qint32 container,
                      qint32 bottles)
{
    // Each wine's place: country, region, appellation.
    static const qint32 places[][3] = {
        {}, {kFrance, kBordeaux, kMargaux}, {kFrance, kBordeaux, kPauillac}, {kItalie, kToscane, kChianti}};
    return {{QStringLiteral("Cli_Id"), owner},
            {QStringLiteral("Pay_Id"), places[wine][0]},
            {QStringLiteral("Ter_Id"), places[wine][1]},
            {QStringLiteral("Cat_Id"), colour},
            {QStringLiteral("App_Id"), places[wine][2]},
            {QStringLiteral("Cru_Id"), wine},
            {QStringLiteral("Mil_Id"), vintage},
            {QStringLiteral("Cnt_Id"), container},
            {QStringLiteral("Cnd_Id"), 0},
            {QStringLiteral("QtéCnt"), bottles},
            {QStringLiteral("QtéCnd"), 0},
            {QStringLiteral("PrixUn"), 0.0},
            {QStringLiteral("PrixUE"), 0.0},
            {QStringLiteral("PrixUV"), 0.0},
            {QStringLiteral("Avant"), 0},
            {QStringLiteral("Apres"), 0},
            {QStringLiteral("Empl"), QStringLiteral(" ")},
            {QStringLiteral("DevOri"), QStringLiteral("EUR")},
            {QStringLiteral("MntOri"), 0.0}};
}

// An entry or exit of a stock line's wine, on a connection.
qint32 putMovement(const QString &conn, const QString &table, const Movement &m)
{
    // These eight columns are copied by name into the movement below, so that it cannot disagree
    // with its stock line. The line itself is only read: its bottle count stays as it was.
    const db::QueryRows line =
        db::select(QStringLiteral("SELECT Cli_Id, Pay_Id, Ter_Id, Cat_Id, App_Id, "
                                  "Cru_Id, Mil_Id, Cnt_Id FROM Solde WHERE Sol_Id = ?"),
                   {m.line}, conn);
    if (line.count() != 1) qFatal("no stock line %d", int(m.line));
    // The day is stored in three forms: as a day number, as given, and cut to its month, so that
    // 20240120 also gives 202401. It has to be a valid date for the day number.
    QVariantMap row{
        {QStringLiteral("Cnd_Id"), 0},
        {QStringLiteral("QtéCnt"), m.quantity},
        {QStringLiteral("QtéCnd"), 0},
        {QStringLiteral("PrixUn"), m.prixUn},
        {QStringLiteral("PrixUE"), m.prixUn},
        {QStringLiteral("PrixUV"), m.prixUV},
        {QStringLiteral("DevOri"), QStringLiteral("EUR")},
        {QStringLiteral("MntOri"), 0.0},
        {QStringLiteral("Date"), db::toDayNumber(QDate::fromString(m.day, QStringLiteral("yyyyMMdd")))},
        {QStringLiteral("Dat1"), m.day},
        {QStringLiteral("Dat2"), m.day.left(6)}};
    for (int c = 0; c < line.rows.at(0).size(); ++c)
        row.insert(line.columns.at(c), line.rows.at(0).at(c));
    // An exit records how the bottles left, an entry who supplied them; the other of the two
    // fields in the Movement is ignored.
    row.insert(table == QLatin1String("Sortie") ? QStringLiteral("TSr_Id") : QStringLiteral("Fou_Id"),
               table == QLatin1String("Sortie") ? m.type : m.supplier);
    return put(conn, table, row);
}

void putCell(const QString &conn, const char *lig, const char *col, qint32 line, qint32 rack)
{
    put(conn, QStringLiteral("RDt"),
        {{QStringLiteral("Lig"), QString::fromUtf8(lig)},
         {QStringLiteral("Col"), QString::fromUtf8(col)},
         {QStringLiteral("CasHar"), QStringLiteral("    ")},
         {QStringLiteral("Sol_Id"), line},
         {QStringLiteral("Rng_Id"), rack}});
}

// The order of the rows is a contract: the first country is kFrance, the second kItalie, and
// likewise for the other ids that have a constant. A row put in the middle would shift those after
// it, so a new one goes after the last of its table. emptyIn() must have run before, or the ids
// would not start at 1.
void fill(const QString &c)
{
    put(c, QStringLiteral("Devise"),
        {{QStringLiteral("DevLib"), QStringLiteral("Euro")},
         {QStringLiteral("DevCod"), QStringLiteral("EUR")},
         {QStringLiteral("Taux"), 1.0},
         {QStringLiteral("Decim"), -1},
         {QStringLiteral("DatEff"), QStringLiteral("00000000")}});
    put(c, QStringLiteral("Devise"),
        {{QStringLiteral("DevLib"), QStringLiteral("US Dollar")},
         {QStringLiteral("DevCod"), QStringLiteral("USD")},
         {QStringLiteral("Taux"), 1.1},
         {QStringLiteral("Decim"), -1},
         {QStringLiteral("DatEff"), QStringLiteral("00000000")}});
    put(c, QStringLiteral("Devise"),
        {{QStringLiteral("DevLib"), QStringLiteral("Yen")},
         {QStringLiteral("DevCod"), QStringLiteral("JPY")},
         {QStringLiteral("Taux"), 130.0},
         {QStringLiteral("Decim"), 0},
         {QStringLiteral("DatEff"), QStringLiteral("00000000")}});
    put(c, QStringLiteral("Client"),
        {{QStringLiteral("Nom"), QStringLiteral("Martin")},
         {QStringLiteral("Prénom"), QStringLiteral("Jean")},
         {QStringLiteral("Adr1"), QStringLiteral("12 rue des Vignes")},
         {QStringLiteral("Monnaie"), kEuro}});
    put(c, QStringLiteral("Client"),
        {{QStringLiteral("Nom"), QStringLiteral("Dupont")},
         {QStringLiteral("Prénom"), QStringLiteral("Anne")},
         {QStringLiteral("Adr1"), QStringLiteral("3 place du Marché")},
         {QStringLiteral("Monnaie"), kEuro}});
    for (const char *country : {"France", "Italie"})
        put(c, QStringLiteral("Pays"), {{QStringLiteral("PayLib"), QString::fromUtf8(country)}});
    const std::pair<const char *, qint32> regions[] = {{"Bordeaux", kFrance}, {"Toscane", kItalie}};
    for (const auto &[name, country] : regions)
        put(c, QStringLiteral("Terroir"),
            {{QStringLiteral("TerLib"), QString::fromUtf8(name)}, {QStringLiteral("Pay_Id"), country}});
    const std::tuple<const char *, qint32, qint32> apps[] = {
        {"Margaux", kFrance, kBordeaux}, {"Pauillac", kFrance, kBordeaux}, {"Chianti", kItalie, kToscane}};
    for (const auto &[name, country, region] : apps)
        put(c, QStringLiteral("App"),
            {{QStringLiteral("AppLib"), QString::fromUtf8(name)},
             {QStringLiteral("Pay_Id"), country},
             {QStringLiteral("Ter_Id"), region}});
    // The first title and the first article are blank ones. Solaia uses that title, Palmer and
    // Latour that article, so a wine without either still points at an existing row.
    put(c, QStringLiteral("Titre"), {{QStringLiteral("TitLib"), QStringLiteral(".")}});
    put(c, QStringLiteral("Titre"), {{QStringLiteral("TitLib"), QStringLiteral("Château")}});
    put(c, QStringLiteral("Art"), {{QStringLiteral("ArtLib"), QStringLiteral("  ")}});
    put(c, QStringLiteral("Art"), {{QStringLiteral("ArtLib"), QStringLiteral("Le")}});
    // Country, region and appellation are written out here and again in stockLine(). A change has
    // to be made in both, or stock lines would name another place than their wine.
    const std::tuple<const char *, const char *, qint32, qint32, qint32, qint32, qint32> wines[] = {
        {"Palmer", "Grand vin", kFrance, kBordeaux, kMargaux, kChateau, kNoArticle},
        {"Latour", " ", kFrance, kBordeaux, kPauillac, kChateau, kNoArticle},
        {"Solaia", " ", kItalie, kToscane, kChianti, kNoTitle, kLe}};
    for (const auto &[name, comment, country, region, app, title, article] : wines) {
        put(c, QStringLiteral("Cru"),
            {{QStringLiteral("CruLib"), QString::fromUtf8(name)},
             {QStringLiteral("CruLab"), QStringLiteral(" ")},
             {QStringLiteral("CruCom"), QString::fromUtf8(comment)},
             {QStringLiteral("Pay_Id"), country},
             {QStringLiteral("Ter_Id"), region},
             {QStringLiteral("App_Id"), app},
             {QStringLiteral("Tit_Id"), title},
             {QStringLiteral("Art_Id"), article}});
    }
    putLabelled(c, QStringLiteral("Categ"), QStringLiteral("Cat"), QStringLiteral("Rouge"));
    putLabelled(c, QStringLiteral("Categ"), QStringLiteral("Cat"), QStringLiteral("Blanc"));
    putLabelled(c, QStringLiteral("Categ"), QStringLiteral("Cat"), QStringLiteral("Rosé"));
    putLabelled(c, QStringLiteral("Cont"), QStringLiteral("Cnt"), QStringLiteral("Bouteille"),
                {{QStringLiteral("CntVol"), 0.75}});
    putLabelled(c, QStringLiteral("Cont"), QStringLiteral("Cnt"), QStringLiteral("Magnum"),
                {{QStringLiteral("CntVol"), 1.5}});
    for (const char *year : {"2015", "2018", "2020"})
        put(c, QStringLiteral("Mill"), {{QStringLiteral("MilLib"), QString::fromUtf8(year)}});
    put(c, QStringLiteral("Classement"), {{QStringLiteral("ClaLib"), QStringLiteral("Grand cru classé")}});
    put(c, QStringLiteral("Classement"), {{QStringLiteral("ClaLib"), QStringLiteral("Divers")}});
    // The only supplier type, hence id 1, which both suppliers below use as a plain number.
    put(c, QStringLiteral("TypFou"), {{QStringLiteral("TFoLib"), QStringLiteral("Divers")}});
    put(c, QStringLiteral("Fournisseur"),
        {{QStringLiteral("FouNom"), QStringLiteral("Cave Dupont")},
         {QStringLiteral("FouAdr"), QStringLiteral("12 rue Haute")},
         {QStringLiteral("FouCPo"), QStringLiteral("21200")},
         {QStringLiteral("FouVil"), QStringLiteral("Beaune")},
         {QStringLiteral("FouTel"), QStringLiteral("0380000000")},
         {QStringLiteral("TFo_Id"), 1}});
    put(c, QStringLiteral("Fournisseur"),
        {{QStringLiteral("FouNom"), QStringLiteral("Vins et Co")},
         {QStringLiteral("FouAdr"), QStringLiteral(" ")},
         {QStringLiteral("FouCPo"), QStringLiteral(" ")},
         {QStringLiteral("FouVil"), QStringLiteral(" ")},
         {QStringLiteral("FouTel"), QStringLiteral(" ")},
         {QStringLiteral("TFo_Id"), 1}});
    // A rank belongs to a wine in one colour and vintage, so the row repeats the full key: among
    // the Palmer lines only the red 2015 has it.
    put(c, QStringLiteral("ClaVin"),
        {{QStringLiteral("Pay_Id"), kFrance},
         {QStringLiteral("Ter_Id"), kBordeaux},
         {QStringLiteral("Cat_Id"), kRed},
         {QStringLiteral("App_Id"), kMargaux},
         {QStringLiteral("Cru_Id"), kPalmer},
         {QStringLiteral("Mil_Id"), k2015},
         {QStringLiteral("Cla_Id"), kGrandCruClasse}});

    QVariantMap palmer = stockLine(kMartin, kPalmer, kRed, k2015, kBottle, 5);
    // Inserting a map replaces the values of stockLine() under the same keys and keeps the others,
    // such as the 5 bottles.
    palmer.insert({{QStringLiteral("Cnd_Id"), 3},
                   {QStringLiteral("QtéCnd"), 2035},
                   {QStringLiteral("PrixUn"), 50.0},
                   {QStringLiteral("PrixUE"), 50.0},
                   {QStringLiteral("PrixUV"), 60.0},
                   {QStringLiteral("Avant"), 203012},
                   {QStringLiteral("Apres"), 202503},
                   {QStringLiteral("Empl"), QStringLiteral("Cave")},
                   {QStringLiteral("MntOri"), 2025.203}});
    put(c, QStringLiteral("Solde"), palmer);
    put(c, QStringLiteral("Solde"), stockLine(kMartin, kPalmer, kRed, k2018, kBottle, 4));
    put(c, QStringLiteral("Solde"), stockLine(kMartin, kSolaia, kRed, k2020, kMagnum, 3));
    // A stock line may remain with no bottle left; this one lets a test tell an empty line from a
    // missing one.
    put(c, QStringLiteral("Solde"), stockLine(kMartin, kLatour, kRed, k2015, kBottle, 0));
    QVariantMap latour = stockLine(kDupont, kLatour, kWhite, k2018, kBottle, 6);
    latour.insert({{QStringLiteral("PrixUn"), 35.0},
                   {QStringLiteral("PrixUE"), 35.0},
                   {QStringLiteral("Empl"), QStringLiteral("Casier")}});
    put(c, QStringLiteral("Solde"), latour);
    put(c, QStringLiteral("Solde"), stockLine(kDupont, kPalmer, kRose, k2020, kMagnum, 2));

    // Dupont's book over several months.
    putMovement(c, QStringLiteral("Entree"),
                {kDupontLatour2018, 12, QStringLiteral("20231005"), 35.0, 0, 0, kVinsEtCo});
    // putMovement() leaves Solde alone, so the movements have to add up to the quantities set
    // above: for the Latour 12 in, 4 out and 2 out leave 6, and for the Palmer 2 in leave 2.
    putMovement(c, QStringLiteral("Sortie"),
                {kDupontLatour2018, 4, QStringLiteral("20240120"), 35.0, 0, kDrunk});
    putMovement(c, QStringLiteral("Entree"),
                {kDupontPalmer2020, 2, QStringLiteral("20240210"), 90.0, 0, 0, kCaveDupont});
    // The id is kept because the comment below is tied to this exit by Sor_Id.
    const qint32 given = putMovement(c, QStringLiteral("Sortie"),
                                     {kDupontLatour2018, 2, QStringLiteral("20240502"), 35.0, 0, kGiven});
    put(c, QStringLiteral("CmtSor"),
        {{QStringLiteral("Sor_Id"), given},
         {QStringLiteral("CSrtxt"), QStringLiteral("Pour l'anniversaire de Paul")}});
    // The six ids that name a wine in one colour and vintage, shared by the tasting and the
    // comment. The tasting adds its owner; the comment names none.
    const QVariantMap dupontLatour{{QStringLiteral("Pay_Id"), kFrance}, {QStringLiteral("Ter_Id"), kBordeaux},
                                   {QStringLiteral("Cat_Id"), kWhite},  {QStringLiteral("App_Id"), kPauillac},
                                   {QStringLiteral("Cru_Id"), kLatour}, {QStringLiteral("Mil_Id"), k2018}};
    QVariantMap tasting = dupontLatour;
    tasting.insert({{QStringLiteral("Cli_Id"), kDupont},
                    {QStringLiteral("Check01"), -1},
                    {QStringLiteral("Check12"), -1}});
    put(c, QStringLiteral("Deg"), tasting);
    QVariantMap comment = dupontLatour;
    comment.insert(QStringLiteral("ComLib"), QStringLiteral("Frais et minéral, à boire avant 2028."));
    put(c, QStringLiteral("Cmnt"), comment);

    const std::tuple<const char *, qint32, qint16> racks[] = {
        {"Cave", kMartin, 1}, {"Armoire", kMartin, 1}, {"Casier", kDupont, 3}};
    for (const auto &[name, owner, model] : racks)
        put(c, QStringLiteral("Rng"),
            {{QStringLiteral("Nom"), QString::fromUtf8(name)},
             {QStringLiteral("Tab"), rackLayout(QString::fromUtf8(name), model)},
             {QStringLiteral("Cli_Id"), owner}});
    // Only part of the stock is placed: Martin's Palmer 2015 has 5 bottles and two cells, Dupont's
    // Latour 2018 has 6 and two. Cell A1 occurs in two racks, so a cell is known only together
    // with its rack.
    putCell(c, "A", "1", kPalmer2015, kCave);
    putCell(c, "A", "2", kPalmer2015, kCave);
    putCell(c, "A", "3", kPalmer2018, kCave);
    putCell(c, "B", "1", kSolaia2020, kArmoire);
    putCell(c, "A", "1", kDupontLatour2018, kCasier);
    putCell(c, "A", "2", kDupontLatour2018, kCasier);
}

QString build()
{
    const QString path = mirltest::processFolder() + QStringLiteral("/cellar.mdb");
    // The reference lists of the demonstration file, which the cellar keeps.
    copyWritable(referenceFile(), path);
    const QString conn = mirltest::openFile(path);
    // One transaction for the whole build: outside it each statement would be a commit of its own,
    // with its own wait for the disk.
    db::exec(QStringLiteral("BEGIN"), {}, conn);
    emptyIn(conn, listOf(kFilled));
    fill(conn);
    db::exec(QStringLiteral("COMMIT"), {}, conn);
    mirltest::closeFile(path);
    return path;
}

} // namespace

// Built at the first call, then shared by the whole process, so a caller has to copy the file
// rather than write to it, as build() does.
QString referenceFile()
{
    static const QString path = buildReferenceFile();
    return path;
}

// The first call bears the cost of the whole build, the reference file's included if that is not
// there yet; later calls only return the path.
QString builtFile()
{
    static const QString path = build();
    return path;
}

void use()
{
    const QString built = builtFile();
    // The old data file is let go before it is removed and replaced at the same path. DataFilePath
    // is set before zzInitmirl(), which is given no path. As the copy is fresh at each call,
    // changes made by an earlier test are gone.
    db::CloseBase();
    const QString target = core::AppDir + QStringLiteral("mirltest.mdb");
    QFile::remove(target);
    if (!QFile::copy(built, target)) qFatal("cannot copy the test cellar to %s", qPrintable(target));
    db::DataFilePath = target;
    db::zzInitmirl();
}

void useDemonstration()
{
    db::CloseBase();
    const QString target = core::AppDir + QStringLiteral("mirltest.mdb");
    // This copy comes straight from a read-only resource, so it has to be made writable. Its rows
    // are the demonstration's own, to which the cellar's id constants do not apply.
    copyWritable(QStringLiteral(":/install/mirltest.mdb"), target);
    db::DataFilePath = target;
    db::zzInitmirl();
}

// The tables are closed before the connection, and opened again once the file at its new path is
// in use. The folder is made when needed. It must not be the one that already holds the data file
// as Cave.mdb, since a file at the target is removed before the copy.
void moveDataFile(const QString &folder)
{
    db::CloseAllTables();
    db::CloseBase();
    QDir().mkpath(folder);
    const QString target = QDir(folder).filePath(QStringLiteral("Cave.mdb"));
    QFile::remove(target);
    if (!QFile::copy(db::DataFilePath, target) || !QFile::remove(db::DataFilePath))
        qFatal("cannot move the data file to %s", qPrintable(target));
    db::DataFilePath = target;
    db::zzInitmirl();
    db::OpenAllTables();
}

// Goes past put(), so no fixed stamp is added here; a caller that needs one gives it among the
// values.
qint32 addRow(const QString &table, const QVariantMap &values)
{
    return qint32(mirltest::addRow(QLatin1String(db::kMainConnection), table, values));
}

// Gives only the owner, place, wine, vintage, container and bottle count. Unlike stockLine() it
// sets no price or currency, which the caller can add to the map.
QVariantMap palmer2015Line(qint32 owner, qint32 container, int bottles)
{
    return {{QStringLiteral("Cli_Id"), owner},     {QStringLiteral("Pay_Id"), kFrance},
            {QStringLiteral("Ter_Id"), kBordeaux}, {QStringLiteral("Cat_Id"), kRed},
            {QStringLiteral("App_Id"), kMargaux},  {QStringLiteral("Cru_Id"), kPalmer},
            {QStringLiteral("Mil_Id"), k2015},     {QStringLiteral("Cnt_Id"), container},
            {QStringLiteral("QtéCnt"), bottles}};
}

void emptyDataTables()
{
    // Empties more than build() does: Cepage, Met, TypMet and TypSor go too. The currencies in
    // Devise stay.
    emptyTables(listOf(kDataTables));
}

void emptyTables(const QStringList &tables)
{
    // On this connection the settings database is the main one and the data file is attached as
    // data. Without the prefix the name could resolve to the settings' own counters, and the ids
    // in the data file would not start again from 1.
    emptyIn(QLatin1String(db::kMainConnection), tables, QStringLiteral("data.sqlite_sequence"));
}

void addParentRows()
{
    // In tables just emptied by emptyDataTables() these rows get id 1, the id that insertRows()
    // writes into relation columns.
    for (const char *t :
         {"Pays", "Terroir", "App", "Titre", "Art", "Cru", "Categ", "Mill", "Client", "TypMet"})
        addRow(QString::fromUtf8(t), {});
}

// The values in exprs are SQL expressions, evaluated for each row with i as its number: with a
// count of 3, 'W' || i gives W1, W2 and W3. The count has to be at least 1, as the recursion
// yields its first row before it tests the limit.
void insertRows(const QString &table, int count, const QVariantMap &exprs)
{
    const db::QueryRows info =
        db::select(QStringLiteral("PRAGMA table_info(%1)").arg(db::schema::quoted(table)));
    QStringList names, values;
    for (int r = 0; r < info.count(); ++r) {
        const QString name = info.value(r, QStringLiteral("name")).toString();
        QString value;
        for (auto it = exprs.cbegin(); it != exprs.cend(); ++it) {
            // Names match whatever their case. A key that matches no column has no effect, and an
            // empty expression counts as none.
            if (it.key().compare(name, Qt::CaseInsensitive) == 0) value = it.value().toString();
        }
        if (value.isEmpty()) {
            // The key is left out so that the engine numbers the rows, and a column that may be
            // null is left to its default.
            if (info.value(r, QStringLiteral("pk")).toInt() == 1 ||
                info.value(r, QStringLiteral("notnull")).toInt() == 0)
                continue;
            const QString type = info.value(r, QStringLiteral("type")).toString().toUpper();
            // A column that must not be null gets a plain value of its kind: 1 in a relation, to
            // point at a row of addParentRows(), the letter s in a text, one zero byte in a blob
            // and 0 in the rest. VARCHAR is matched by its start because a length may follow, as
            // in VARCHAR(50).
            value = db::schema::relationOfColumn(table, name) ? QStringLiteral("1")
                    : type.startsWith(QLatin1String("VARCHAR")) || type == QLatin1String("TEXT")
                        ? QStringLiteral("'s'")
                    : type == QLatin1String("BLOB") ? QStringLiteral("x'00'")
                                                    : QStringLiteral("0");
        }
        names << db::schema::quoted(name);
        values << value;
    }
    // The second arg() fills its three marks in one pass, so a percent sign followed by a digit
    // inside an expression is not taken for a mark.
    db::exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                            "INSERT INTO %2 (%3) SELECT %4 FROM n")
                 .arg(count)
                 .arg(db::schema::quoted(table), names.join(u','), values.join(u',')));
}

// Adds the movement alone. The stock line keeps its bottle count, so a test that compares the two
// has to set that as well.
qint32 addEntry(const Movement &m)
{
    return putMovement(QLatin1String(db::kMainConnection), QStringLiteral("Entree"), m);
}

void addDailyEntries(qint32 line, int count, qint32 quantity, double prixUn)
{
    // A month takes 25 entries, so the days are valid in February too: entry 0 falls on 20230101,
    // entry 24 on 20230125 and entry 25 on 20230201. Entry 299 falls on 20231225, so the count may
    // be 300 at most; one more would land in month 13.
    for (int i = 0; i < count; ++i)
        addEntry({line, quantity,
                  QStringLiteral("2023%1%2")
                      .arg(1 + i / 25, 2, 10, QLatin1Char('0'))
                      .arg(1 + i % 25, 2, 10, QLatin1Char('0')),
                  prixUn});
}

// Leaves the stock line's count as it is, like addEntry(); otherCopyTakesOut() is the one that
// lowers it.
qint32 addExit(const Movement &m)
{
    return putMovement(QLatin1String(db::kMainConnection), QStringLiteral("Sortie"), m);
}

void otherCopyTakesOut(const Movement &m)
{
    // Both halves of an exit are written on the other connection: the Sortie row, and the lower
    // count in Solde, where 2 out of 6 leave 4. SolMaj takes the present stamp, so whoever read
    // the line before finds a different one when looking again.
    mirltest::otherCopyWrites([&m](const QString &conn) {
        putMovement(conn, QStringLiteral("Sortie"), m);
        db::exec(QStringLiteral("UPDATE Solde SET QtéCnt = QtéCnt - ?, SolMaj = ? WHERE Sol_Id = ?"),
                 {m.quantity, db::currentStamp(), m.line}, conn);
    });
}

// The name is stored twice, in Nom and inside the layout; the model is in the layout only.
qint32 addRack(const QString &name, qint32 owner, qint16 model)
{
    return addRow(QStringLiteral("Rng"), {{QStringLiteral("Nom"), name},
                                          {QStringLiteral("Tab"), rackLayout(name, model)},
                                          {QStringLiteral("Cli_Id"), owner}});
}

QByteArray rackLayout(const QString &name, qint16 model)
{
    QByteArray bytes = QByteArray("#&") + char(0xE9) + char(0xE7);
    char length[4];
    // The length counts the bytes that follow it: 32 of name, 9 numbers of 2 bytes and 2 closing
    // characters, 52 in all. With the 4 bytes of head and the 4 of the length itself the layout
    // has 60, so a change to one of these parts has to change this number.
    qToLittleEndian<qint32>(52, length);
    bytes.append(length, 4);
    // Latin-1 takes one byte for a character, so the name fills exactly 32; in UTF-8 an é would
    // take two and push the numbers out of place. The cut by left() is needed because
    // leftJustified() pads a short name but does not shorten a long one.
    bytes.append(name.left(32).toLatin1().leftJustified(32, ' '));
    // The model is the fourth number, at byte 46 counted from 0.
    const qint16 numbers[9] = {3, 0, 0, model, 2, 1, 4, 6, 0};
    for (const qint16 n : numbers) {
        char two[2];
        // Written low byte first on any machine: 3 becomes the bytes 03 00.
        qToLittleEndian<qint16>(n, two);
        bytes.append(two, 2);
    }
    // Two digit characters, not two zero bytes.
    bytes.append("00");
    return bytes;
}

void reopenTables()
{
    db::CloseAllTables();
    db::OpenAllTables();
}

QVariant cell(const QString &sql, const QVariantList &params)
{
    return db::scalar(sql, params);
}

// The condition goes into the statement as it stands, with its values passed through question
// marks: Cli_Id = ? and one parameter count the rows of one owner. An empty condition counts the
// whole table.
int count(const QString &table, const QString &where, const QVariantList &params)
{
    return db::scalar(QStringLiteral("SELECT count(*) FROM %1%2")
                          .arg(table, where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where),
                      params)
        .toInt();
}

} // namespace cellar
