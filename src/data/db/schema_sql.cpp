/*
 * Turns the schema description into SQL text; nothing here runs a statement or keeps state. Column
 * definitions are assembled from a type, a required mark, a collation, a length check and, for
 * added columns, an inline relation. Whole tables and single added columns share that assembly, so
 * new and upgraded files stay alike except where SQLite limits ALTER TABLE. The release number
 * passed in filters which columns and relations appear.
 */
#include "data/db/schema_sql.h"

#include "data/db/sqlite_ext.h"

namespace db::schema {

namespace {

// SQLite ignores the width in VARCHAR(n), so the limit is enforced by the length check from
// checkClause.
QString typeName(const Column &c)
{
    switch (c.kind) {
    case Kind::Text:
        return QStringLiteral("VARCHAR(%1)").arg(c.size);
    case Kind::Long:
        return QStringLiteral("INTEGER");
    case Kind::Single:
        return QStringLiteral("FLOAT");
    case Kind::Double:
        return QStringLiteral("DOUBLE");
    case Kind::YesNo:
        return QStringLiteral("BOOLEAN");
    case Kind::Memo:
        return QStringLiteral("TEXT");
    case Kind::Binary:
        return QStringLiteral("BLOB");
    }
    return {};
}

bool isText(const Column &c)
{
    return c.kind == Kind::Text || c.kind == Kind::Memo;
}

// A key column refuses a row without a value, whatever its own mark says.
bool inIndex(const Table &t, const Column &c)
{
    for (const Index &ix : t.indexes) {
        // Lookup indexes are not keys, so they leave a nullable column nullable.
        if (ix.lookup) continue;
        for (const QString &col : ix.columns) {
            if (col.compare(c.name, Qt::CaseInsensitive) == 0) return true;
        }
    }
    return false;
}

// The empty value of a kind, for the rows that exist when a column is added.
QString emptyValue(const Column &c)
{
    // Text is filled with spaces to its full width: size 3 gives three spaces, which passes the
    // check of 1 to 3 characters where an empty text would fail.
    if (c.kind == Kind::Text) return QLatin1Char('\'') + QString(c.size, u' ') + QLatin1Char('\'');
    return QStringLiteral("0");
}

QString referenceClause(const Relation &r)
{
    return QStringLiteral("REFERENCES %1 (%2) ON UPDATE CASCADE ON DELETE CASCADE")
        .arg(quoted(r.refTable), quoted(r.refColumn));
}

// A CHECK that evaluates to NULL passes in SQLite, so a nullable column still accepts no value.
// Size 8 without allowEmpty gives BETWEEN 1 AND 8, with it BETWEEN 0 AND 8.
QString checkClause(const Column &c)
{
    const QString n = quoted(c.name);
    const int least = c.allowEmpty ? 0 : 1;
    if (c.kind == Kind::Text)
        return QStringLiteral(" CHECK (length(%1) BETWEEN %2 AND %3)").arg(n).arg(least).arg(c.size);
    if (c.kind == Kind::Memo && least > 0) return QStringLiteral(" CHECK (length(%1) >= 1)").arg(n);
    return {};
}

// One column definition; `added` for a column appended to a table that exists.
QString columnSql(const Table &t, const Column &c, bool added, const Relation *inlineRelation)
{
    QString sql = quoted(c.name) + u' ';
    // AUTOINCREMENT is accepted only after exactly INTEGER PRIMARY KEY, so the id skips every
    // later clause.
    if (c.id) return sql + QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT");
    sql += typeName(c);
    const bool required = !c.nullable || inIndex(t, c);
    if (added) {
        // SQLite adds a column only with a default, and a column with a relation only
        // without one.
        if (required && !inlineRelation && c.kind != Kind::Memo && c.kind != Kind::Binary)
            sql += QStringLiteral(" NOT NULL DEFAULT ") + emptyValue(c);
    } else if (required) {
        sql += QStringLiteral(" NOT NULL");
    }
    // LABEL is not built into SQLite: a connection must have it registered before it compares or
    // indexes these columns.
    if (isText(c) && !c.exactCompare) sql += QStringLiteral(" COLLATE LABEL");
    sql += checkClause(c);
    if (inlineRelation)
        sql += QStringLiteral(" CONSTRAINT %1 ").arg(quoted(inlineRelation->name)) +
               referenceClause(*inlineRelation);
    return sql;
}

bool relationPresent(const Relation &r, Purpose purpose, int version)
{
    // A new file takes the numbered relations, an upgrade those marked onUpgrade; one relation may
    // belong to both.
    if (purpose == Purpose::NewFile ? !r.inNewFile() : !r.onUpgrade) return false;
    const Table *table = findTable(r.table);
    const Table *ref = findTable(r.refTable);
    const Column *col = table ? table->column(r.column) : nullptr;
    return table && ref && col && table->presentAt(version) && ref->presentAt(version) &&
           col->presentAt(version);
}

} // namespace

QString quoted(const QString &name)
{
    // An inner quote is doubled, so a"b becomes "a""b".
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QLatin1String("\"\"")) +
           QLatin1Char('"');
}

QString qualified(const QString &schemaName, const QString &name)
{
    return schemaName.isEmpty() ? quoted(name) : quoted(schemaName) + u'.' + quoted(name);
}

QString createTableSql(const Table &t, Purpose purpose, int version, const QString &schemaName)
{
    QStringList parts;
    for (const Column &c : t.columns) {
        if (c.presentAt(version)) parts.append(columnSql(t, c, false, nullptr));
    }
    // The referred table may be created later, since SQLite does not look for it at CREATE TABLE.
    for (const Relation *r : relationsOf(t.name)) {
        if (relationPresent(*r, purpose, version))
            parts.append(
                QStringLiteral("CONSTRAINT %1 FOREIGN KEY (%2) ").arg(quoted(r->name), quoted(r->column)) +
                referenceClause(*r));
    }
    return QStringLiteral("CREATE TABLE %1 (\n    %2\n)")
        .arg(qualified(schemaName, t.name), parts.join(QStringLiteral(",\n    ")));
}

QStringList createIndexSql(const Table &t, int version, const QString &schemaName)
{
    QStringList out;
    for (const Index &ix : t.indexes) {
        QStringList cols;
        for (const QString &name : ix.columns) {
            const Column *c = t.column(name);
            if (c && c->presentAt(version)) cols.append(quoted(name));
        }
        // Each index yields one statement at its own position, which the upgrade relies on when it
        // picks a lookup index by number. The schema goes before the index name because SQLite
        // allows none on the table after ON.
        out.append(QStringLiteral("CREATE %1INDEX %2 ON %3 (%4)")
                       .arg(ix.lookup ? QString() : QStringLiteral("UNIQUE "), qualified(schemaName, ix.name),
                            quoted(t.name), cols.join(QStringLiteral(", "))));
    }
    return out;
}

QString addColumnSql(const Table &t, const Column &c, const QString &schemaName)
{
    const Relation *r = relationOfColumn(t.name, c.name);
    // Without its relation the column is added like any other: a required Long gets NOT NULL
    // DEFAULT 0 instead of staying without a value.
    if (r && !r->onUpgrade) r = nullptr;
    return QStringLiteral("ALTER TABLE %1 ADD COLUMN ").arg(qualified(schemaName, t.name)) +
           columnSql(t, c, true, r);
}

// Each table comes directly before its indexes, which need it to exist. The closing application_id
// spares the file the REINDEX that an upgrade runs when the number differs.
QStringList newFileStatements(int version)
{
    QStringList out;
    for (const Table &t : tables()) {
        if (!t.presentAt(version)) continue;
        out.append(createTableSql(t, Purpose::NewFile, version));
        out.append(createIndexSql(t, version));
    }
    // The label indexes just made follow the program's label order.
    out.append(QStringLiteral("PRAGMA application_id = %1").arg(kLabelOrder));
    return out;
}

} // namespace db::schema
