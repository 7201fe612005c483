/*
 * Builds the data-file tables as empty tables in the attached schema "data" and inserts rows into
 * them for tests. The column lists are put together from small text helpers and two shared key
 * lists, so that tables with the same key stay alike. The data file has to be attached before
 * createDataTables runs, and createDataTables has to run before addRow is used on these tables.
 * Both go through the db connection functions, so a row's id can be asked from the connection that
 * inserted it.
 */
#include "fixture_tables.h"

#include "db/connection.h"

#include <QStringList>

namespace fixture {

namespace {

// text("PayLib", 32) gives "PayLib VARCHAR(32) COLLATE LABEL". The name is read as UTF-8 because
// some columns have accents, such as Prénom. SQLite refuses a statement naming a collation it
// doesn't know, so LABEL must be registered on the connection first. It does not enforce the size.
QString text(const char *name, int size)
{
    return QStringLiteral("%1 VARCHAR(%2) COLLATE LABEL").arg(QString::fromUtf8(name)).arg(size);
}

// One column for each of eight language letters, in this order: "CatLib" gives CatLibF, CatLibS,
// CatLibE and so on to CatLibC. The width is written as "(32)", and the TypSor entry below
// replaces exactly that text to get "(8)".
QString languageLabels(const char *base)
{
    QStringList cols;
    for (const QChar l : QStringLiteral("FSEGDPIC"))
        cols << QStringLiteral("%1%2 VARCHAR(32) COLLATE LABEL").arg(QLatin1String(base), l);
    // Joined with no comma at the end, so the result fits a single placeholder within a column
    // list.
    return cols.join(QStringLiteral(", "));
}

// A column added here reaches ClaVin and Deg directly, and Solde, Entree and Sortie through
// kStockKey.
const QString kWine = QStringLiteral("Pay_Id INTEGER, Ter_Id INTEGER, Cat_Id INTEGER, App_Id INTEGER, "
                                     "Cru_Id INTEGER, Mil_Id INTEGER");
const QString kStockKey =
    QStringLiteral("Cli_Id INTEGER, ") + kWine + QStringLiteral(", Cnt_Id INTEGER, Cnd_Id INTEGER");

} // namespace

void createDataTables()
{
    // Each entry is a table name with its columns; the loop below adds the start of the statement.
    // Each table has an autoincrement key, so the first row added to a new table gets id 1 and a
    // deleted id is not given again. No entry declares a foreign key, so tests may add rows in any
    // order and leave parents out.
    const QStringList tables = {
        QStringLiteral("Pays (%1, %2, Pay_Id INTEGER PRIMARY KEY AUTOINCREMENT, PayMaj VARCHAR(16))")
            .arg(text("PayLib", 32), text("PayLAb", 8)),
        QStringLiteral("Terroir (%1, Pay_Id INTEGER, Ter_Id INTEGER PRIMARY KEY AUTOINCREMENT)")
            .arg(text("TerLib", 32)),
        QStringLiteral("App (%1, Pay_Id INTEGER, Ter_Id INTEGER, App_Id INTEGER PRIMARY KEY AUTOINCREMENT)")
            .arg(text("AppLib", 32)),
        QStringLiteral("Cru (%1, Cru_Id INTEGER PRIMARY KEY AUTOINCREMENT, Pay_Id INTEGER, Ter_Id INTEGER, "
                       "App_Id INTEGER, Tit_Id INTEGER, Art_Id INTEGER, Eff_Chk BOOLEAN DEFAULT 0)")
            .arg(text("CruLib", 32)),
        QStringLiteral("Categ (%1, %2, Cat_Id INTEGER PRIMARY KEY AUTOINCREMENT)")
            .arg(text("CatLib", 32), languageLabels("CatLib")),
        QStringLiteral("Cont (%1, %2, Cnt_Id INTEGER PRIMARY KEY AUTOINCREMENT)")
            .arg(text("CntLib", 32), languageLabels("CntLib")),
        QStringLiteral("Mill (%1, Mil_Id INTEGER PRIMARY KEY AUTOINCREMENT)").arg(text("MilLib", 4)),
        QStringLiteral("Titre (%1, Tit_Id INTEGER PRIMARY KEY AUTOINCREMENT, TitMaj VARCHAR(16) DEFAULT '')")
            .arg(text("TitLib", 32)),
        QStringLiteral("Art (%1, Art_Id INTEGER PRIMARY KEY AUTOINCREMENT, ArtMaj VARCHAR(16) DEFAULT '')")
            .arg(text("ArtLib", 16)),
        QStringLiteral("Classement (%1, Cla_Id INTEGER PRIMARY KEY AUTOINCREMENT)").arg(text("ClaLib", 32)),
        QStringLiteral("ClaVin (CVn_Id INTEGER PRIMARY KEY AUTOINCREMENT, %1, Cla_Id INTEGER)").arg(kWine),
        QStringLiteral("Client (%1, %2, Cli_Id INTEGER PRIMARY KEY AUTOINCREMENT)")
            .arg(text("Nom", 32), text("Prénom", 32)),
        QStringLiteral("Solde (Sol_Id INTEGER PRIMARY KEY AUTOINCREMENT, %1, QtéCnd INTEGER, QtéCnt INTEGER, "
                       "PrixUn DOUBLE, PrixUE DOUBLE, PrixUV DOUBLE, Avant INTEGER, Apres INTEGER, %2, "
                       "DevOri VARCHAR(3), MntOri DOUBLE)")
            .arg(kStockKey, text("Empl", 64)),
        QStringLiteral("Rng (%1, Tab BLOB, Cli_Id INTEGER, Rng_Id INTEGER PRIMARY KEY AUTOINCREMENT)")
            .arg(text("Nom", 32)),
        QStringLiteral(
            "RDt (%1, %2, Sol_Id INTEGER, Rng_Id INTEGER, RDt_Id INTEGER PRIMARY KEY AUTOINCREMENT)")
            .arg(text("Lig", 4), text("Col", 4)),
        QStringLiteral("Cepage (%1, Cep_Id INTEGER PRIMARY KEY AUTOINCREMENT)").arg(text("CepLib", 32)),
        QStringLiteral("CruCep (Cru_Id INTEGER, Cep_Id INTEGER, CCr_Id INTEGER PRIMARY KEY AUTOINCREMENT)"),
        QStringLiteral("Fournisseur (%1, %2, %3, Fou_Id INTEGER PRIMARY KEY AUTOINCREMENT)")
            .arg(text("FouNom", 32), text("FouCPo", 8), text("FouVil", 32)),
        QStringLiteral(
            "Entree (MvE_Id INTEGER PRIMARY KEY AUTOINCREMENT, %1, Fou_Id INTEGER, QtéCnt INTEGER, "
            "PrixUn DOUBLE, Date DOUBLE)")
            .arg(kStockKey),
        QStringLiteral("Sortie (MvS_Id INTEGER PRIMARY KEY AUTOINCREMENT, %1, QtéCnt INTEGER, PrixUn DOUBLE, "
                       "Date DOUBLE, TSr_Id INTEGER)")
            .arg(kStockKey),
        QStringLiteral("TypFou (%1, TFo_Id INTEGER PRIMARY KEY AUTOINCREMENT)").arg(text("TFoLib", 32)),
        QStringLiteral("TypMet (%1, TMt_Id INTEGER PRIMARY KEY AUTOINCREMENT)").arg(text("TMtLib", 32)),
        QStringLiteral("Met (%1, MetRec TEXT, Met_Id INTEGER PRIMARY KEY AUTOINCREMENT, TMt_Id INTEGER)")
            .arg(text("MetLib", 32)),
        QStringLiteral("TypSor (TSr_Id INTEGER PRIMARY KEY AUTOINCREMENT, %1, %2)")
            .arg(text("TSrLib", 8),
                 languageLabels("TSrLib").replace(QStringLiteral("(32)"), QStringLiteral("(8)"))),
        QStringLiteral("Deg (Deg_Id INTEGER PRIMARY KEY AUTOINCREMENT, Cli_Id INTEGER, %1)").arg(kWine),
    };
    // The prefix puts the tables into the attached file instead of the main one. There is no IF
    // NOT EXISTS, so a second call on the same file fails.
    for (const QString &t : tables)
        db::exec(QStringLiteral("CREATE TABLE data.") + t);
}

// The map is sorted by column name, and keys() and values() follow the same order, so marks and
// values line up: {Nom: "A", Cli_Id: 2} gives "(Cli_Id, Nom) VALUES (?, ?)". At least one column
// is needed, since SQLite rejects an empty list. The table name has no schema, so a table of that
// name in the main file would be taken first.
qint32 addRow(const QString &table, const QVariantMap &values)
{
    QStringList marks(values.size(), QStringLiteral("?"));
    db::exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                 .arg(table, values.keys().join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
             values.values());
    // An INTEGER PRIMARY KEY is the rowid itself, so this is the new row's id. SQLite keeps the
    // value per connection, so no other insert may come between.
    return db::scalar(QStringLiteral("SELECT last_insert_rowid()")).toInt();
}

} // namespace fixture
