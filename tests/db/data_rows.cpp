/*
 * Empties and refills tables of the data file through the program's own database connection, which
 * must be open beforehand. The helpers build on each other through ids: emptying also resets the
 * id counters, so parent rows added next get id 1, the value insertRows writes into a reference
 * column that the caller leaves out. The usual order is therefore to empty, add the parents, then
 * add the rows under test.
 */
#include "data_rows.h"

#include "data_file_fixture.h"

#include "db/connection.h"
#include "db/schema.h"
#include "db/schema_sql.h"

#include <QStringList>

namespace fixture {

namespace {

// A table missing from this list keeps both its rows and its id counter. The names go into the SQL
// unquoted, so they have to be plain identifiers.
const char *const kTables[] = {"Solde",       "Entree", "Sortie",  "RDt",    "Rng",        "Deg",
                               "ClaVin",      "CruMet", "Cmnt",    "CmtSor", "Etiquet",    "CruCep",
                               "Cru",         "App",    "Terroir", "Pays",   "Titre",      "Art",
                               "Categ",       "Cont",   "Cond",    "Mill",   "Classement", "Cepage",
                               "Fournisseur", "TypFou", "Met",     "TypMet", "TypSor",     "Client"};

} // namespace

void emptyDataTables()
{
    QStringList names;
    for (const char *t : kTables) {
        db::exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
        names << QStringLiteral("'%1'").arg(QLatin1String(t));
    }
    // SQLite keeps the last AUTOINCREMENT id in sqlite_sequence even when a table is emptied;
    // without this step new ids would go on from the old ones.
    db::exec(QStringLiteral("DELETE FROM data.sqlite_sequence WHERE name IN (%1)").arg(names.join(u',')));
}

qint32 addRow(const QString &table, const QVariantMap &values)
{
    return qint32(mirltest::addRow(QLatin1String(db::kMainConnection), table, values));
}

void addParentRows()
{
    for (const char *t :
         {"Pays", "Terroir", "App", "Titre", "Art", "Cru", "Categ", "Mill", "Client", "TypMet"})
        addRow(QString::fromUtf8(t), {});
}

void insertRows(const QString &table, int count, const QVariantMap &exprs)
{
    const db::QueryRows info =
        db::select(QStringLiteral("PRAGMA table_info(%1)").arg(db::schema::quoted(table)));
    QStringList names, values;
    for (int r = 0; r < info.count(); ++r) {
        const QString name = info.value(r, QStringLiteral("name")).toString();
        QString value;
        // Column names are compared without regard to case, and an empty expression counts as none
        // given.
        for (auto it = exprs.cbegin(); it != exprs.cend(); ++it) {
            if (it.key().compare(name, Qt::CaseInsensitive) == 0) value = it.value().toString();
        }
        if (value.isEmpty()) {
            // The key is left for SQLite to number and a nullable column is left null, so just the
            // required columns get a filler.
            if (info.value(r, QStringLiteral("pk")).toInt() == 1 ||
                info.value(r, QStringLiteral("notnull")).toInt() == 0)
                continue;
            const QString type = info.value(r, QStringLiteral("type")).toString().toUpper();
            // The reference test comes first, as a reference column would otherwise get the 0 of a
            // plain number and point to no parent.
            value = db::schema::relationOfColumn(table, name) ? QStringLiteral("1")
                    : type.startsWith(QLatin1String("VARCHAR")) || type == QLatin1String("TEXT")
                        ? QStringLiteral("'s'")
                    : type == QLatin1String("BLOB") ? QStringLiteral("x'00'")
                                                    : QStringLiteral("0");
        }
        names << db::schema::quoted(name);
        values << value;
    }
    // n yields i = 1, 2, 3 for a count of 3, so the expression "i * 10" gives 10, 20, 30. The
    // first row doesn't depend on the limit, so count must be at least 1. Names and expressions
    // are filled in by one arg call, which keeps a "%1" inside an expression from being replaced.
    db::exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                            "INSERT INTO %2 (%3) SELECT %4 FROM n")
                 .arg(count)
                 .arg(db::schema::quoted(table), names.join(u','), values.join(u',')));
}

} // namespace fixture
