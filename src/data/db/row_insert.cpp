/*
 * Reads a table's columns from the engine once, compiles one INSERT over them, and runs it row
 * after row. The constructor notes each column's position and what it takes when no value is
 * given. run() binds the stamp, then those blanks to the columns still without a value, so begin()
 * has to clear the marks before a row's set() calls.
 */
#include "data/db/row_insert.h"

#include "data/db/connection.h"

#include <QStringList>

namespace db {

namespace {

QString quotedName(const QString &name)
{
    return u'"' + name + u'"';
}

} // namespace

RowInsert::RowInsert(const QString &table)
{
    const QueryRows info = select(QStringLiteral("PRAGMA table_info(%1)").arg(quotedName(table)));
    QStringList names, marks;
    for (int r = 0; r < info.count(); ++r) {
        // The primary key stays out of the insert: the engine numbers the row, and run() returns
        // that number.
        if (info.value(r, QStringLiteral("pk")).toInt() != 0) continue;
        const QString name = info.value(r, QStringLiteral("name")).toString();
        const QString type = info.value(r, QStringLiteral("type")).toString().toUpper();
        Blank blank;
        if (name.endsWith(QLatin1String("Maj"))) {
            stampAt_ = int(blanks_.size());
        } else if (info.value(r, QStringLiteral("notnull")).toInt() != 0) {
            // For "VARCHAR(32)" the part after the parenthesis is "32)"; without its last
            // character it gives 32, so the blank is 32 spaces.
            const qsizetype open = type.indexOf(u'(');
            if (type.startsWith(QLatin1String("VARCHAR")) && open > 0)
                blank.text = QByteArray(type.mid(open + 1).chopped(1).toInt(), ' ');
            else if (type == QLatin1String("TEXT"))
                blank.text = QByteArray(" ");
            else
                blank.zero = true;
        }
        at_.insert(name, int(blanks_.size()));
        // The second key serves place() when a column is given in another letter case.
        at_.insert(name.toLower(), int(blanks_.size()));
        blanks_.append(blank);
        names.append(quotedName(name));
        marks.append(QStringLiteral("?"));
    }
    statement_.emplace(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                           .arg(quotedName(table), names.join(u','), marks.join(u',')));
}

qint32 RowInsert::run(const QString &stamp)
{
    RunStatement &st = *statement_;
    if (stampAt_ >= 0) {
        st.bindValue(stampAt_ + 1, stamp);
        given_[stampAt_] = true;
    }
    for (int at = 0; at < blanks_.size(); ++at) {
        if (given_[at]) continue;
        const Blank &blank = blanks_.at(at);
        if (!blank.text.isNull())
            st.bindStatic(at + 1, blank.text);
        else if (blank.zero)
            st.bindValue(at + 1, qint32(0));
        else
            st.bindNull(at + 1);
    }
    const qint32 id = qint32(st.exec().lastInsertId());
    DataDirty = QStringLiteral("1");
    return id;
}

qint32 RowInsert::run(const QList<std::pair<QString, QVariant>> &values, const QString &stamp)
{
    begin();
    for (const auto &[column, value] : values)
        set(column, value);
    return run(stamp);
}

} // namespace db
