/*
 * Rebuilds a known data file for a test, fills it with rows and reads back what is stored through
 * plain SQL. A test first calls useDataFile or useOlderDataFile, since the row makers and readers
 * work on whichever file was opened last. That choice is shared state in db::DataFilePath, so a
 * later call replaces the file for everyone.
 */
#include "reference_fixture.h"

#include "support/data_file_fixture.h"
#include "support/test_cellar.h"

#include "data/core/globals.h"
#include "data/db/connection.h"
#include "data/db/table_upgrades.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

namespace reftest {

void useDataFile(int version)
{
    const QString path = core::AppDir + QStringLiteral("reference.mdb");
    // The previous test may still hold this same path open, so the base is closed before the file
    // is removed and made anew.
    db::CloseBase();
    QFile::remove(path);
    mirltest::makeDataFile(path, version);
    db::DataFilePath = path;
    db::zzInitmirl();
}

void useOlderDataFile()
{
    // Release 4 knew neither the classifications nor the dishes; the supplier types came
    // with the suppliers, but a file may lack them all the same.
    useDataFile(4);
    db::exec(QStringLiteral("DROP TABLE data.TypFou"));
}

void addRows(const QStringList &tables)
{
    // Rows go in list order, so a table can follow the ones it refers to.
    for (const QString &t : tables)
        mirltest::addRow(QString(), t);
}

void addWineParents()
{
    addRows({QStringLiteral("Pays"), QStringLiteral("Terroir"), QStringLiteral("App"),
             QStringLiteral("Titre"), QStringLiteral("Art")});
}

qint32 addLabelledRow(const QString &table, const QString &prefix, const QString &base,
                      const QMap<QChar, QString> &labels, const QVariantMap &more)
{
    QVariantMap row = more;
    // Inserted after the copy of `more`, so these values win over equal keys there.
    row.insert(prefix + QStringLiteral("Lib"), base);
    row.insert(prefix + QStringLiteral("Lab"), QStringLiteral("b"));
    row.insert(prefix + QStringLiteral("Maj"), QStringLiteral("2001010112:00:00"));
    for (const QChar l : QStringLiteral("FSEGDPIC")) {
        // With prefix "Cat" and letter F this fills CatLibF, with 32 blanks when `labels` has no
        // F.
        row.insert(prefix + QStringLiteral("Lib") + l, labels.value(l, QString(32, u' ')));
        row.insert(prefix + QStringLiteral("LAb") + l, QString(8, u' '));
    }
    return cellar::addRow(table, row);
}

QVariant cell(const QString &sql, const QVariantList &params)
{
    return db::scalar(sql, params);
}

int countRows(const QString &table)
{
    return cell(QStringLiteral("SELECT count(*) FROM \"%1\"").arg(table)).toInt();
}

void emptyTable(const QString &table)
{
    db::exec(QStringLiteral("DELETE FROM \"%1\"").arg(table));
}

bool hasColumn(const QString &table, const QString &column)
{
    return db::dataTableColumns(table).contains(column, Qt::CaseInsensitive);
}

bool isStamp(const QString &text)
{
    // Checks the shape only: "2001010112:00:00" matches as 20, six date digits, then the time.
    static const QRegularExpression re(QStringLiteral("^20[0-9]{6}[0-2][0-9]:[0-5][0-9]:[0-5][0-9]$"));
    return re.match(text).hasMatch();
}

} // namespace reftest
