/*
 * Creates small SQLite data files for tests, fills them and reads back their structure. A file is
 * reached through a connection whose name is derived from its path, so openFile and closeFile pair
 * up by path alone, and the other helpers take that name. Rows are built from what the database
 * reports about the table, which lets one helper serve files of different releases. The readers
 * return plain string lists in a fixed order, so that two files can be compared directly.
 */
#include "support/data_file_fixture.h"

#include "data/db/connection.h"
#include "data/db/schema.h"
#include "data/db/schema_sql.h"

#include <QRegularExpression>
#include <QSqlDatabase>

namespace mirltest {

namespace {

// The prefix keeps these connections apart from others on the same file. The path must be spelled
// the same way each time, as another spelling would give another connection.
QString connectionOf(const QString &path)
{
    return QStringLiteral("test:") + path;
}

// Gives a required column a value when the caller left it out. Texts are numbered from the rows
// already there, so they differ from row to row as long as the width leaves room: with 3 rows the
// next is s4, cut to s in a column of width 1.
QVariant emptyOf(const QString &declaredType, const QString &column, int rows)
{
    const QString t = declaredType.toUpper();
    if (t.startsWith(QLatin1String("VARCHAR")) || t == QLatin1String("TEXT")) {
        // Takes the width out of the declared type: VARCHAR(20) without its first 8 characters is
        // 20), and without the last one 20. TEXT has no width and gets 64.
        const int width = t.startsWith(QLatin1String("VARCHAR")) ? t.mid(8).chopped(1).toInt() : 64;
        return QStringLiteral("s%1").arg(rows + 1).left(width);
    }
    if (t == QLatin1String("BLOB")) return QByteArray("bytes");
    Q_UNUSED(column);
    return 0;
}

} // namespace

QString openFile(const QString &path)
{
    const QString conn = connectionOf(path);
    db::openSqliteFile(conn, path);
    // The tests' files need not survive a power cut.
    db::exec(QStringLiteral("PRAGMA synchronous = OFF"), {}, conn);
    return conn;
}

void closeFile(const QString &path)
{
    const QString conn = connectionOf(path);
    // Closing a path that is not open does nothing.
    if (QSqlDatabase::contains(conn)) {
        // The handle is a temporary that is gone at the end of this statement. Kept in a variable,
        // it would still be in use when removeDatabase runs, and Qt warns about that. The false
        // keeps a closed connection from being opened just to be closed.
        QSqlDatabase::database(conn, false).close();
        QSqlDatabase::removeDatabase(conn);
    }
}

// Other connections see either all of these writes or none. The callback has to write on the
// connection it is given, and must not begin a transaction itself, as SQLite does not nest BEGIN.
void otherCopyWrites(const std::function<void(const QString &conn)> &writes)
{
    const QString conn = openFile(db::DataFilePath);
    db::exec(QStringLiteral("BEGIN"), {}, conn);
    writes(conn);
    db::exec(QStringLiteral("COMMIT"), {}, conn);
    closeFile(db::DataFilePath);
}

void otherCopyWrites(const QStringList &statements)
{
    otherCopyWrites([&statements](const QString &conn) {
        for (const QString &sql : statements)
            db::exec(sql, {}, conn);
    });
}

void makeDataFile(const QString &path, int version)
{
    const QString conn = openFile(path);
    db::exec(QStringLiteral("BEGIN"), {}, conn);
    for (const QString &sql : db::schema::newFileStatements(version))
        db::exec(sql, {}, conn);
    db::exec(QStringLiteral("PRAGMA user_version = %1").arg(version), {}, conn);
    db::exec(QStringLiteral("COMMIT"), {}, conn);
    closeFile(path);
}

// Goes through the columns the table really has and decides for each one: the caller's value, a
// made-up one, or left out of the INSERT. A key in values that matches no column is passed over.
qint64 addRow(const QString &conn, const QString &table, const Row &values)
{
    const db::QueryRows info =
        db::select(QStringLiteral("PRAGMA table_info(%1)").arg(db::schema::quoted(table)), {}, conn);
    // Counted before the insert, as emptyOf numbers its texts from it.
    const int rows = rowCount(conn, table);
    QStringList names, marks;
    QVariantList params;
    for (int r = 0; r < info.count(); ++r) {
        const QString name = info.value(r, QStringLiteral("name")).toString();
        const bool required = info.value(r, QStringLiteral("notnull")).toInt() == 1;
        // The database reports the position within the primary key here, and 1 is its first or
        // only column.
        const bool key = info.value(r, QStringLiteral("pk")).toInt() == 1;
        QVariant value;
        // Kept apart from the value, because an invalid QVariant is a legitimate choice of the
        // caller and must not be replaced by a default.
        bool given = false;
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            if (it.key().compare(name, Qt::CaseInsensitive) == 0) {
                value = it.value();
                given = true;
            }
        }
        if (!given) {
            // The key is left to SQLite to number, and an optional column is left to its default.
            if (key || !required) continue;
            // A relation points to id 1, so the referred table must already have its first row;
            // addParentRows provides it.
            value = db::schema::relationOfColumn(table, name)
                        ? QVariant(1)
                        : emptyOf(info.value(r, QStringLiteral("type")).toString(), name, rows);
        }
        names.append(db::schema::quoted(name));
        marks.append(QStringLiteral("?"));
        params.append(value);
    }
    db::exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                 .arg(db::schema::quoted(table), names.join(u','), marks.join(u',')),
             params, conn);
    // SQLite keeps this id per connection, so it has to be asked on the one that did the insert.
    return db::scalar(QStringLiteral("SELECT last_insert_rowid()"), {}, conn).toLongLong();
}

void addParentRows(const QString &conn)
{
    // The order matters: addRow points relations at id 1, so a table comes after those it
    // requires. A name listed twice gets a second row, for tests that need a different parent.
    const QStringList parents = {
        QStringLiteral("Pays"),    QStringLiteral("Pays"),        QStringLiteral("Terroir"),
        QStringLiteral("Terroir"), QStringLiteral("App"),         QStringLiteral("Titre"),
        QStringLiteral("Art"),     QStringLiteral("Cru"),         QStringLiteral("Categ"),
        QStringLiteral("Mill"),    QStringLiteral("Cont"),        QStringLiteral("Cond"),
        QStringLiteral("Cepage"),  QStringLiteral("Classement"),  QStringLiteral("Classement"),
        QStringLiteral("Devise"),  QStringLiteral("Client"),      QStringLiteral("Client"),
        QStringLiteral("TypFou"),  QStringLiteral("Fournisseur"), QStringLiteral("TypMet"),
        QStringLiteral("Met"),     QStringLiteral("TypSor"),      QStringLiteral("Rng"),
        QStringLiteral("Solde"),   QStringLiteral("Sortie"),      QStringLiteral("SysGrp"),
        QStringLiteral("SysUsr")};
    for (const QString &t : parents) {
        // Not every release has all of these tables; one that the file lacks is skipped.
        if (db::scalar(QStringLiteral("SELECT 1 FROM sqlite_master WHERE name = ?"), {t}, conn).isValid())
            addRow(conn, t);
    }
}

// The condition goes into the statement as it stands, so it must be valid SQL with its values
// written in.
int rowCount(const QString &conn, const QString &table, const QString &where)
{
    return db::scalar(QStringLiteral("SELECT count(*) FROM %1%2")
                          .arg(db::schema::quoted(table),
                               where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where),
                      {}, conn)
        .toInt();
}

QStringList tableNames(const QString &conn)
{
    // SQLite creates sqlite_sequence on its own for AUTOINCREMENT keys, so it is not part of the
    // schema to compare.
    QStringList out;
    const db::QueryRows rows =
        db::select(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name <> "
                                  "'sqlite_sequence' ORDER BY name"),
                   {}, conn);
    for (int r = 0; r < rows.count(); ++r)
        out.append(rows.rows.at(r).at(0).toString());
    return out;
}

// The names come in the order of the table's definition, not sorted, so a comparison also notices
// a moved column.
QStringList columnNames(const QString &conn, const QString &table)
{
    QStringList out;
    const db::QueryRows rows =
        db::select(QStringLiteral("PRAGMA table_info(%1)").arg(db::schema::quoted(table)), {}, conn);
    for (int r = 0; r < rows.count(); ++r)
        out.append(rows.value(r, QStringLiteral("name")).toString());
    return out;
}

QStringList indexNames(const QString &conn)
{
    QStringList out;
    // Indexes that SQLite makes itself for a UNIQUE or PRIMARY KEY constraint have no SQL text and
    // are left out.
    const db::QueryRows rows = db::select(
        QStringLiteral(
            "SELECT name FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL ORDER BY name"),
        {}, conn);
    for (int r = 0; r < rows.count(); ++r)
        out.append(rows.rows.at(r).at(0).toString());
    return out;
}

QStringList relations(const QString &conn)
{
    QStringList out;
    for (const QString &table : tableNames(conn)) {
        const db::QueryRows keys = db::select(
            QStringLiteral("PRAGMA foreign_key_list(%1)").arg(db::schema::quoted(table)), {}, conn);
        // A relation over several columns gives one entry for each of them.
        for (int r = 0; r < keys.count(); ++r)
            out.append(QStringLiteral("%1.%2>%3.%4 %5 %6")
                           .arg(table, keys.value(r, QStringLiteral("from")).toString(),
                                keys.value(r, QStringLiteral("table")).toString(),
                                keys.value(r, QStringLiteral("to")).toString(),
                                keys.value(r, QStringLiteral("on_update")).toString(),
                                keys.value(r, QStringLiteral("on_delete")).toString()));
    }
    out.sort();
    return out;
}

QStringList relationNames(const QString &conn)
{
    QStringList out;
    // The list of foreign keys that SQLite reports carries no constraint names, so they are taken
    // from the CREATE TABLE text. Only a quoted name directly followed by FOREIGN KEY or
    // REFERENCES counts, which leaves out named checks and unique constraints.
    const QRegularExpression named(QStringLiteral("CONSTRAINT \"([^\"]+)\" (FOREIGN KEY|REFERENCES)"));
    const db::QueryRows rows = db::select(
        QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND sql IS NOT NULL"), {}, conn);
    for (int r = 0; r < rows.count(); ++r) {
        auto it = named.globalMatch(rows.rows.at(r).at(0).toString());
        while (it.hasNext())
            out.append(it.next().captured(1));
    }
    out.sort();
    return out;
}

QStringList schemaText(const QString &conn)
{
    QStringList out;
    // Automatic indexes have a null definition, and joining a null would make the whole entry
    // null. With coalesce they still appear, by type and name.
    const db::QueryRows rows = db::select(
        QStringLiteral("SELECT type || ' ' || name || ': ' || coalesce(sql, '') FROM sqlite_master"), {},
        conn);
    for (int r = 0; r < rows.count(); ++r)
        out.append(rows.rows.at(r).at(0).toString());
    out.sort();
    return out;
}

} // namespace mirltest
