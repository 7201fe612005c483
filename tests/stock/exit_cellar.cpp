/*
 * Fills the attached data file with a small cellar whose ids are known in advance, and adds
 * movements or a currency change to it. freshCellar() comes first: it empties the tables, restarts
 * their id counters and inserts rows in a fixed order, so the other functions can name the wine,
 * vintage or stock line by a literal id. It also sets the program's global options, which the
 * windows share. Rows are written straight to the database, so the functions that change the
 * cellar end by opening the tables again, while addRow() leaves that to its caller.
 */
#include "exit_cellar.h"

#include "db/data_file_fixture.h"
#include "support/program_folder.h"
#include "support/ui_driver.h"

#include "core/globals.h"
#include "core/selection.h"
#include "core/texts.h"
#include "db/connection.h"
#include "db/open_all_tables.h"
#include "db/open_data_file.h"
#include "db/stamp.h"

#include <QTest>

namespace exittest {

namespace {

// Tables whose rows point to others stand before them: RDt before Rng and Solde, Cru before App,
// Terroir and Pays. Devise and TypSor are absent because their rows are kept.
const char *const kEmptied[] = {"RDt",   "Rng",  "ClaVin",  "Entree",  "CmtSor",     "Sortie",
                                "Solde", "Cmnt", "CruCep",  "Etiquet", "Deg",        "CruMet",
                                "Cru",   "App",  "Terroir", "Pays",    "Titre",      "Art",
                                "Categ", "Cond", "Cont",    "Mill",    "Classement", "Fournisseur"};

// A colour or container labelled alike in every language column.
void addLabelled(const QString &table, const QString &prefix, const QString &label)
{
    // With the prefix "Cat" this fills CatLib and then CatLibF, CatLibS and so on, one column for
    // each of the eight letters, so the label reads the same whichever language is on.
    QVariantMap row{{prefix + QStringLiteral("Lib"), label}};
    for (const QChar l : QStringLiteral("FSEGDPIC"))
        row.insert(prefix + QStringLiteral("Lib") + l, label);
    addRow(table, row);
}

// All the arguments are plain numbers, so the compiler cannot notice two of them swapped: they run
// from wine up to country, then vintage, container and bottles. stockLine(3, 3, 2, 2, 3, 2, 3) is
// Solaia, Chianti, Toscane, Italie, 2020, Magnum, 3 bottles. Owner and colour are fixed at 1, and
// the other columns get neutral values that a caller may replace.
QVariantMap stockLine(int wine, int app, int region, int country, int vintage, int container, int bottles)
{
    return {{QStringLiteral("Cli_Id"), 1},
            {QStringLiteral("Pay_Id"), country},
            {QStringLiteral("Ter_Id"), region},
            {QStringLiteral("Cat_Id"), 1},
            {QStringLiteral("App_Id"), app},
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

// Holds the columns that entries and exits have in common; the callers add those that differ. The
// ids are the ones freshCellar() hands out. The day must be yyyymmdd, since it is stored as a day
// number, as given, and cut to its month: "20250314" gives "202503" in Dat2.
QVariantMap palmerMovement(qint32 quantity, const QString &day, double prixUn)
{
    return {{QStringLiteral("Cli_Id"), 1},
            {QStringLiteral("Pay_Id"), 1},
            {QStringLiteral("Ter_Id"), 1},
            {QStringLiteral("Cat_Id"), 1},
            {QStringLiteral("App_Id"), 1},
            {QStringLiteral("Cru_Id"), 1},
            {QStringLiteral("Mil_Id"), 1},
            {QStringLiteral("Cnt_Id"), 1},
            {QStringLiteral("Cnd_Id"), 0},
            {QStringLiteral("QtéCnt"), quantity},
            {QStringLiteral("PrixUn"), prixUn},
            {QStringLiteral("PrixUE"), prixUn},
            {QStringLiteral("DevOri"), QStringLiteral("EUR")},
            {QStringLiteral("Date"), db::toDayNumber(QDate::fromString(day, QStringLiteral("yyyyMMdd")))},
            {QStringLiteral("Dat1"), day},
            {QStringLiteral("Dat2"), day.left(6)}};
}

} // namespace

qint32 addRow(const QString &table, const QVariantMap &values)
{
    try {
        return qint32(mirltest::addRow(QLatin1String(db::kMainConnection), table, values));
    } catch (const std::exception &e) {
        // qFatal ends the test program at the first row refused, naming the table. Callers
        // therefore need not check the id, and no later row is inserted on top of a gap.
        qFatal("%s: %s", qPrintable(table), e.what());
    }
}

void reopenTables()
{
    db::CloseAllTables();
    db::OpenAllTables();
}

void freshCellar()
{
    mirltest::freshProgramFolder();
    mirltest::clearShownWindows();
    core::LoadSharedTexts();
    // A table name cannot be bound as a parameter in SQL, so it is put into the text of the
    // statement.
    for (const char *t : kEmptied)
        db::exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
    // Owners go after the racks and stock lines, which carry their Cli_Id.
    db::exec(QStringLiteral("DELETE FROM Client"));
    // Deleting rows does not reset SQLite's AUTOINCREMENT counters. Without this the first country
    // would continue the old numbering instead of getting id 1, and the literal ids below would
    // point to nothing. The two tables that keep their rows keep their counters too.
    db::exec(QStringLiteral("DELETE FROM data.sqlite_sequence WHERE name <> 'TypSor' AND name <> 'Devise'"));

    addRow(QStringLiteral("Client"), {{QStringLiteral("Cli_Id"), 1},
                                      {QStringLiteral("Nom"), QStringLiteral("Martin")},
                                      {QStringLiteral("Prénom"), QStringLiteral("Jean")},
                                      {QStringLiteral("Adr1"), QStringLiteral("12 rue des Vignes")},
                                      {QStringLiteral("Monnaie"), 1}});
    // From here on the order of insertion decides the ids: France becomes 1 and Italie 2. A new
    // row belongs at the end of its table's group, or the ids after it shift.
    for (const char *country : {"France", "Italie"})
        addRow(QStringLiteral("Pays"), {{QStringLiteral("PayLib"), QString::fromUtf8(country)}});
    addRow(QStringLiteral("Terroir"),
           {{QStringLiteral("TerLib"), QStringLiteral("Bordeaux")}, {QStringLiteral("Pay_Id"), 1}});
    addRow(QStringLiteral("Terroir"),
           {{QStringLiteral("TerLib"), QStringLiteral("Toscane")}, {QStringLiteral("Pay_Id"), 2}});
    // After the name come country and region.
    const std::tuple<const char *, int, int> apps[] = {
        {"Margaux", 1, 1}, {"Pauillac", 1, 1}, {"Chianti", 2, 2}};
    for (const auto &[name, country, region] : apps)
        addRow(QStringLiteral("App"), {{QStringLiteral("AppLib"), QString::fromUtf8(name)},
                                       {QStringLiteral("Pay_Id"), country},
                                       {QStringLiteral("Ter_Id"), region}});
    addRow(QStringLiteral("Titre"), {{QStringLiteral("TitLib"), QStringLiteral(".")}});
    addRow(QStringLiteral("Titre"), {{QStringLiteral("TitLib"), QStringLiteral("Château")}});
    addRow(QStringLiteral("Art"), {{QStringLiteral("ArtLib"), QStringLiteral("  ")}});
    addRow(QStringLiteral("Art"), {{QStringLiteral("ArtLib"), QStringLiteral("Le")}});
    // After the name come country, region, appellation, title and article: Solaia's 2, 2, 3, 1, 2
    // read Italie, Toscane, Chianti, "." and Le.
    const std::tuple<const char *, int, int, int, int, int> wines[] = {
        {"Palmer", 1, 1, 1, 2, 1}, {"Latour", 1, 1, 2, 2, 1}, {"Solaia", 2, 2, 3, 1, 2}};
    for (const auto &[name, country, region, app, title, article] : wines)
        addRow(QStringLiteral("Cru"), {{QStringLiteral("CruLib"), QString::fromUtf8(name)},
                                       {QStringLiteral("CruLab"), QStringLiteral(" ")},
                                       {QStringLiteral("CruCom"), QStringLiteral(" ")},
                                       {QStringLiteral("Pay_Id"), country},
                                       {QStringLiteral("Ter_Id"), region},
                                       {QStringLiteral("App_Id"), app},
                                       {QStringLiteral("Tit_Id"), title},
                                       {QStringLiteral("Art_Id"), article}});
    addLabelled(QStringLiteral("Categ"), QStringLiteral("Cat"), QStringLiteral("Rouge"));
    addLabelled(QStringLiteral("Categ"), QStringLiteral("Cat"), QStringLiteral("Blanc"));
    addLabelled(QStringLiteral("Cont"), QStringLiteral("Cnt"), QStringLiteral("Bouteille"));
    addLabelled(QStringLiteral("Cont"), QStringLiteral("Cnt"), QStringLiteral("Magnum"));
    for (const char *year : {"2015", "2018", "2020"})
        addRow(QStringLiteral("Mill"), {{QStringLiteral("MilLib"), QString::fromUtf8(year)}});
    addRow(QStringLiteral("Fournisseur"), {{QStringLiteral("FouNom"), QStringLiteral("Cave Dupont")}});
    addRow(QStringLiteral("Classement"), {{QStringLiteral("ClaLib"), QStringLiteral("Grand cru classé")}});
    addRow(QStringLiteral("Classement"), {{QStringLiteral("ClaLib"), QStringLiteral("Divers")}});
    // The classification is tied to wine, colour and vintage but not to a container, so this row
    // covers Palmer Rouge 2015 in either size.
    addRow(QStringLiteral("ClaVin"), {{QStringLiteral("Pay_Id"), 1},
                                      {QStringLiteral("Ter_Id"), 1},
                                      {QStringLiteral("Cat_Id"), 1},
                                      {QStringLiteral("App_Id"), 1},
                                      {QStringLiteral("Cru_Id"), 1},
                                      {QStringLiteral("Mil_Id"), 1},
                                      {QStringLiteral("Cla_Id"), 1}});

    QVariantMap palmer = stockLine(1, 1, 1, 1, 1, 1, 5);
    // Inserting a map replaces the values stockLine() set for the same keys. Several columns hold
    // something other than their names suggest: QtéCnd is the year to keep until, Avant and Apres
    // are months as yyyymm, and MntOri packs the two peak years, 2025 + 2030 / 10000 = 2025.203.
    palmer.insert({{QStringLiteral("Cnd_Id"), 3},
                   {QStringLiteral("QtéCnd"), 2035},
                   {QStringLiteral("PrixUn"), 50.0},
                   {QStringLiteral("PrixUE"), 50.0},
                   {QStringLiteral("PrixUV"), 60.0},
                   {QStringLiteral("Avant"), 203012},
                   {QStringLiteral("Apres"), 202503},
                   {QStringLiteral("Empl"), QStringLiteral("Cave")},
                   {QStringLiteral("MntOri"), 2025.203}});
    addRow(QStringLiteral("Solde"), palmer);
    addRow(QStringLiteral("Solde"), stockLine(1, 1, 1, 1, 2, 1, 4));
    addRow(QStringLiteral("Solde"), stockLine(3, 3, 2, 2, 3, 2, 3));
    // A line with no bottle left stays in the table, so tests also meet a wine that is known but
    // out of stock.
    addRow(QStringLiteral("Solde"), stockLine(2, 2, 1, 1, 1, 1, 0));

    addRow(QStringLiteral("Rng"),
           {{QStringLiteral("Nom"), QStringLiteral("Cave")}, {QStringLiteral("Cli_Id"), 1}});
    addRow(QStringLiteral("Rng"),
           {{QStringLiteral("Nom"), QStringLiteral("Armoire")}, {QStringLiteral("Cli_Id"), 1}});
    const std::tuple<const char *, const char *, int, int> cells[] = {
        {"A", "1", 1, 1}, {"A", "2", 1, 1}, {"A", "3", 2, 1}, {"B", "1", 3, 2}};
    for (const auto &[lig, col, line, rack] : cells)
        addRow(QStringLiteral("RDt"), {{QStringLiteral("Lig"), QString::fromUtf8(lig)},
                                       {QStringLiteral("Col"), QString::fromUtf8(col)},
                                       {QStringLiteral("CasHar"), QStringLiteral("    ")},
                                       {QStringLiteral("Sol_Id"), line},
                                       {QStringLiteral("Rng_Id"), rack}});

    // The owner is set while the tables are closed, so that opening them finds both the new rows
    // and owner 1 in place.
    db::CloseAllTables();
    core::CurCli = 1;
    db::OpenAllTables();
    db::DbName = QStringLiteral("Cave.MDB");
    db::OwnerCaption = QStringLiteral("Propriétaire : Martin Jean 12 rue des Vignes");
    // These options are globals that outlive a test, so each is set here even where an earlier
    // test left it alone.
    core::PlanOn = true;
    core::BtnCnsOn = true;
    core::MesCnfOn = false;
    core::InfoBullesOn = true;
    core::TTBalloonOn = false;
    core::PuvPuaMode = 0;
    core::DateOrder = QStringLiteral("E");
    db::DataDirty = QStringLiteral("0");
}

// Only the movement is written. The stock line keeps its 5 bottles, so a test that needs the
// balance to follow must change it itself.
qint32 addPalmerExit(qint32 quantity, const QString &day, qint32 type, double prixUn, double prixUV)
{
    QVariantMap row = palmerMovement(quantity, day, prixUn);
    row.insert({{QStringLiteral("PrixUV"), prixUV},
                {QStringLiteral("TSr_Id"), type},
                {QStringLiteral("QtéCnd"), 0},
                {QStringLiteral("MntOri"), 0.0}});
    const qint32 id = addRow(QStringLiteral("Sortie"), row);
    reopenTables();
    return id;
}

// As with an exit, the stock line is not raised by the quantity.
qint32 addPalmerEntry(qint32 quantity, const QString &day, double prixUn)
{
    QVariantMap row = palmerMovement(quantity, day, prixUn);
    row.insert(
        {{QStringLiteral("PrixUV"), 0.0}, {QStringLiteral("QtéCnd"), 0}, {QStringLiteral("MntOri"), 0.0}});
    const qint32 id = addRow(QStringLiteral("Entree"), row);
    reopenTables();
    return id;
}

// The code must already be in Devise: otherwise the first update touches no row and the subquery
// gives NULL as the owner's currency. Prices already stored keep their amounts.
void ownerCurrency(const QString &code, double rate)
{
    db::exec(QStringLiteral("UPDATE Devise SET Taux = ? WHERE DevCod = ?"), {rate, code});
    db::exec(QStringLiteral("UPDATE Client SET Monnaie = (SELECT Dev_Id FROM Devise WHERE DevCod = ?)"),
             {code});
    reopenTables();
}

} // namespace exittest
