// Times the CSV import as the window runs it (the file read twice as a stream, the field
// pass, and the writing of each line's references, entry, stock line and comment in one
// transaction) against its floor: the bare writes of the same rows, by prepared statements in
// one transaction. The import should stay within 2.5 times its floor.
// - 10,000 generated lines, five runs: the medians;
// - generated files of 5 MB and 50 MB, and a file whose one line has a comment of 50 MB, each
//   in a process of its own: its time, its floor and its peak memory, which should not grow
//   with the file (a 50 MB file under 200 MB). Every generated line names a wine of its own:
//   imported into an emptied cellar, every line makes its wine, and the floor is every row
//   the import wrote, taken out and inserted again; imported again into the cellar that the
//   first import made ("known wines"), every line adds to its wine's stock line, and the floor
//   is the rows that the second import added, inserted again, and those it changed, given
//   their earlier values and written again by their id (the columns it changed).
// Run: build/tests/bench/mirl-bench-import [--runs N] (each case N times in its process, the
// import and its floor side by side, and their medians; 1 by default)

#include "support/program_folder.h"
#include "support/test_cellar.h"

#include "bench_figures.h"
#include "peak_memory.h"

#include "data/backup/csv_import.h"
#include "data/core/globals.h"
#include "data/db/connection.h"
#include "data/db/transaction.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <cstdio>
#include <optional>

namespace {

constexpr int kLines = 10000;

const QByteArray kHeader =
    "Pays;Region;Appellation;Vin;Couleur;Contenant;Millesime;Stock;Prix;Commentaire\r\n";

// Line i of a generated file; every fourth line has a comment.
QByteArray generatedLine(int i)
{
    return QStringLiteral(
               "Pays %1;Region %2;Appellation %3;Domaine du Vin %4;Rouge;Bouteille;%5;%6;%7,50;%8\r\n")
        .arg(i % 7)
        .arg(i % 31)
        .arg(i % 97)
        .arg(i % 1000)
        .arg(1990 + i % 30)
        .arg(1 + i % 12)
        .arg(i % 80)
        .arg(i % 4 == 0 ? QStringLiteral("Note %1, a wine to keep").arg(i) : QString())
        .toUtf8();
}

QString writtenFile(const std::function<void(QFile &)> &lines)
{
    const QString path = core::AppDir + QStringLiteral("bench.csv");
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) std::printf("cannot write %s\n", qPrintable(path));
    f.write(kHeader);
    lines(f);
    return path;
}

struct Imported
{
    double ms = 0;
    qint32 read = 0;
    qint32 notImported = 0;
};

// The owner into whose cellar a file is imported.
qint32 newOwner()
{
    return cellar::addRow(QStringLiteral("Client"), {{QStringLiteral("Nom"), QStringLiteral("Bench")}});
}

// The file imported into the owner's cellar (a new owner's when none is given).
Imported importOnce(const QString &path, std::optional<qint32> owner = std::nullopt)
{
    QElapsedTimer t;
    t.start();
    backup::ImportSetup setup;
    // The file's columns, in order, feed these targets.
    qint16 column = 0;
    for (const int target : {1, 2, 3, 5, 6, 7, 8, 14, 11, 18})
        setup.TargetColumn[target] = ++column;
    setup.currencyCode = QStringLiteral("EUR");
    setup.owner = owner ? *owner : newOwner();
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    const auto outcome = backup::RunCsvImport(file, setup, [](const QString &key) { return key; },
                                              core::AppDir + QStringLiteral("Import.txt"), {});
    Imported i;
    i.ms = bench::elapsedMs(t);
    if (outcome) {
        i.read = outcome->read;
        i.notImported = outcome->notImported;
    }
    if (!outcome || outcome->notImported != 0)
        std::printf("lines not imported: %d\n", outcome ? outcome->notImported : -1);
    return i;
}

// The tables the import writes, parents first.
const char *const kWritten[] = {"TypFou", "Art",        "Titre",  "Fournisseur", "Categ", "Cont",
                                "Mill",   "Classement", "Pays",   "Terroir",     "App",   "Cru",
                                "ClaVin", "Entree",     "Sortie", "Solde",       "Cmnt"};

// Rows that wait in a temporary table to be written again into their table: inserted, every
// column, or, given the table's id column, written over the row of their id, the columns
// given (those whose values they changed).
struct BareWrites
{
    QString table;
    QString kept;
    QString idColumn;
    QStringList changed;
};

// The rows of every step written by bare prepared statements in one transaction: the time of
// the writes and of the commit. The rows are read from their temporary tables a share at a
// time, outside the time.
double bareWrites(const QList<BareWrites> &steps, qint64 *rows)
{
    constexpr int kShare = 4096;
    double ms = 0;
    qint64 written = 0;
    bool failed = false;
    QElapsedTimer t;
    t.start();
    db::Transaction run;
    for (const BareWrites &step : steps) {
        QSqlQuery write(db::MainConn());
        bool prepared = false;
        // The values bound, by their place in a row read.
        QList<int> bound;
        QList<QVariantList> share;
        for (qint64 last = -1;;) {
            ms += bench::elapsedMs(t);
            share.clear();
            QSqlQuery read(db::MainConn());
            read.setForwardOnly(true);
            read.exec(QStringLiteral("SELECT rowid, * FROM %1 WHERE rowid > %2 ORDER BY rowid LIMIT %3")
                          .arg(step.kept)
                          .arg(last)
                          .arg(kShare));
            const QSqlRecord record = read.record();
            while (read.next()) {
                last = read.value(0).toLongLong();
                QVariantList row;
                for (int c = 1; c < record.count(); ++c)
                    row.append(read.value(c));
                share.append(row);
            }
            if (!prepared) {
                prepared = true;
                QStringList names, marks;
                int id = -1;
                for (int c = 1; c < record.count(); ++c) {
                    const QString name = record.fieldName(c);
                    if (!step.idColumn.isEmpty() && name == step.idColumn) id = c - 1;
                    if (!step.idColumn.isEmpty() && !step.changed.contains(name)) continue;
                    bound.append(c - 1);
                    names.append(u'"' + name + u'"' +
                                 (step.idColumn.isEmpty() ? QString() : QStringLiteral(" = ?")));
                    marks.append(QStringLiteral("?"));
                }
                if (step.idColumn.isEmpty()) {
                    write.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                      .arg(step.table, names.join(u','), marks.join(u',')));
                } else {
                    bound.append(id);
                    write.prepare(QStringLiteral("UPDATE %1 SET %2 WHERE \"%3\" = ?")
                                      .arg(step.table, names.join(u','), step.idColumn));
                }
            }
            t.restart();
            if (share.isEmpty()) break;
            for (const QVariantList &row : std::as_const(share)) {
                for (qsizetype b = 0; b < bound.size(); ++b)
                    write.bindValue(int(b), row.at(bound.at(b)));
                if (!write.exec() && !failed) {
                    failed = true;
                    std::printf("a bare write into %s failed: %s\n", qPrintable(step.table),
                                qPrintable(write.lastError().text()));
                }
                ++written;
            }
        }
    }
    run.commit();
    ms += bench::elapsedMs(t);
    if (rows) *rows = written;
    return ms;
}

// Every row the import wrote, taken out and inserted again, every column.
double floorMs(qint64 *rows = nullptr)
{
    for (const char *t : kWritten)
        db::exec(QStringLiteral("CREATE TEMP TABLE \"kept_%1\" AS SELECT * FROM %1").arg(QLatin1String(t)));
    {
        db::Transaction out;
        for (auto t = std::rbegin(kWritten); t != std::rend(kWritten); ++t)
            db::exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(*t)));
        out.commit();
    }
    QList<BareWrites> steps;
    for (const char *table : kWritten)
        steps.append(
            {QLatin1String(table), QStringLiteral("temp.\"kept_%1\"").arg(QLatin1String(table)), {}, {}});
    const double ms = bareWrites(steps, rows);
    for (const char *table : kWritten)
        db::exec(QStringLiteral("DROP TABLE temp.\"kept_%1\"").arg(QLatin1String(table)));
    return ms;
}

// The columns of a written table, its id column first.
QStringList columnsOf(const char *table)
{
    QStringList columns;
    QSqlQuery q(db::MainConn());
    q.exec(QStringLiteral("PRAGMA data.table_info(%1)").arg(QLatin1String(table)));
    while (q.next()) {
        const QString name = u'"' + q.value(1).toString() + u'"';
        if (q.value(5).toInt() != 0)
            columns.prepend(name);
        else
            columns.append(name);
    }
    return columns;
}

// The rows an import into a kept cellar wrote, against the cellar as it was before it (the
// file `earlier`): those it added, taken out and inserted again, every column, and those it
// changed, given their earlier values and written again by their id, the columns it changed.
double keptFloorMs(const QString &earlier, qint64 *rows)
{
    db::exec(QStringLiteral("ATTACH DATABASE ? AS earlier"), {earlier});
    QList<BareWrites> steps;
    {
        db::Transaction out;
        for (const char *table : kWritten) {
            const QStringList columns = columnsOf(table);
            const QString id = columns.first();
            const QString added = QStringLiteral("temp.\"added_%1\"").arg(QLatin1String(table));
            const QString changed = QStringLiteral("temp.\"changed_%1\"").arg(QLatin1String(table));
            db::exec(QStringLiteral("CREATE TABLE %1 AS SELECT * FROM data.%2 WHERE %3 NOT IN "
                                    "(SELECT %3 FROM earlier.%2)")
                         .arg(added, QLatin1String(table), id));
            db::exec(QStringLiteral("CREATE TABLE %1 AS SELECT * FROM (SELECT * FROM data.%2 EXCEPT "
                                    "SELECT * FROM earlier.%2) WHERE %3 IN (SELECT %3 FROM earlier.%2)")
                         .arg(changed, QLatin1String(table), id));
            // The columns whose values the import changed in any row.
            QStringList differ;
            for (const QString &column : columns.mid(1)) {
                if (db::scalar(QStringLiteral("SELECT 1 FROM %1 c JOIN earlier.%2 e ON e.%3 = c.%3 WHERE "
                                              "c.%4 IS NOT e.%4 LIMIT 1")
                                   .arg(changed, QLatin1String(table), id, column))
                        .isValid())
                    differ.append(QString(column).remove(u'"'));
            }
            const QString values = columns.mid(1).join(u',');
            db::exec(QStringLiteral("UPDATE data.%1 SET (%2) = (SELECT %2 FROM earlier.%1 e WHERE e.%3 = "
                                    "data.%1.%3) WHERE %3 IN (SELECT %3 FROM %4)")
                         .arg(QLatin1String(table), values, id, changed));
            steps.append({QLatin1String(table), added, {}, {}});
            if (!differ.isEmpty())
                steps.append({QLatin1String(table), changed, QString(id).remove(u'"'), differ});
        }
        for (auto t = std::rbegin(kWritten); t != std::rend(kWritten); ++t)
            db::exec(QStringLiteral("DELETE FROM data.%1 WHERE %2 IN (SELECT %2 FROM temp.\"added_%1\")")
                         .arg(QLatin1String(*t), columnsOf(*t).first()));
        out.commit();
    }
    db::exec(QStringLiteral("DETACH DATABASE earlier"));
    const double ms = bareWrites(steps, rows);
    for (const char *table : kWritten) {
        db::exec(QStringLiteral("DROP TABLE temp.\"added_%1\"").arg(QLatin1String(table)));
        db::exec(QStringLiteral("DROP TABLE temp.\"changed_%1\"").arg(QLatin1String(table)));
    }
    return ms;
}

void resetPeak()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly)) f.write("5");
}

void againstBareInserts()
{
    constexpr int kRuns = 5;
    std::vector<double> imported, bare;
    for (int run = 0; run < kRuns; ++run) {
        mirltest::freshProgramFolder();
        cellar::emptyDataTables();
        const QString path = writtenFile([](QFile &f) {
            for (int i = 0; i < kLines; ++i)
                f.write(generatedLine(i));
        });
        imported.push_back(importOnce(path).ms);
        bare.push_back(floorMs());
    }
    const double b = bench::median(bare);
    const double i = bench::median(imported);
    std::printf("%d lines: floor %.1f ms, import %.1f ms: ratio %.2f (target: within 2.5)\n", kLines, b, i,
                i / b);
}

// One case in this process, `runs` times: "5" or "50" (MB of generated lines), imported into
// an emptied cellar or (`known`) again into the cellar that its first import made, or "field"
// (one line whose comment has 50 MB).
int runCase(const QByteArray &which, bool known, int runs)
{
    const QString name = which == "field"
                             ? QStringLiteral("one field of 50 MB")
                             : QString::fromLatin1(which) + (known ? " MB, known wines" : " MB, new wines");
    std::vector<double> imports, floors, ratios, peaks;
    for (int run = 0; run < runs; ++run) {
        mirltest::freshProgramFolder();
        cellar::emptyDataTables();
        const QString path = writtenFile([&](QFile &f) {
            if (which == "field") {
                QByteArray line = generatedLine(1);
                line.chop(2);
                f.write(line);
                const QByteArray block(1 << 20, 'x');
                for (int i = 0; i < 50; ++i)
                    f.write(block);
                f.write("\r\n");
            } else {
                const qint64 size = which.toLongLong() * 1024 * 1024;
                for (int i = 0; f.size() < size; ++i)
                    f.write(generatedLine(i));
            }
        });
        std::optional<qint32> owner;
        const QString earlier = core::AppDir + QStringLiteral("earlier.mdb");
        if (known) {
            // The cellar that the file's first import makes, and a copy of it as it is then.
            owner = newOwner();
            importOnce(path, owner);
            db::exec(QStringLiteral("VACUUM data INTO ?"), {earlier});
        }
        resetPeak();
        const double before = bench::peakMegabytes();
        const Imported i = importOnce(path, owner);
        const double peak = bench::peakMegabytes();
        std::printf("%s: %d lines in %.1f s, peak %.0f MB (%.0f MB before the import)", qPrintable(name),
                    i.read, i.ms / 1000, peak, before);
        imports.push_back(i.ms);
        peaks.push_back(peak);
        // The line of one long field is refused: it has no rows to compare with.
        if (which != "field") {
            qint64 rows = 0;
            const double floor = known ? keptFloorMs(earlier, &rows) : floorMs(&rows);
            std::printf("; floor %.1f s for %lld rows: ratio %.2f (target: within 2.5)", floor / 1000,
                        qlonglong(rows), i.ms / floor);
            floors.push_back(floor);
            ratios.push_back(i.ms / floor);
        }
        std::printf("\n");
        std::fflush(stdout);
        QFile::remove(earlier);
        QFile::remove(path);
    }
    if (runs > 1) {
        std::printf("%s, medians of %d: import %.1f s, peak %.0f MB", qPrintable(name), runs,
                    bench::median(imports) / 1000, bench::median(peaks));
        if (!floors.empty())
            std::printf(", floor %.1f s, ratio %.2f (target: within 2.5)", bench::median(floors) / 1000,
                        bench::median(ratios));
        std::printf("\n");
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    mirltest::prepareProcessEnvironment();
    QApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    int runs = 1;
    if (args.size() >= 2 && args.first() == QLatin1String("--runs")) {
        runs = std::max(1, args.at(1).toInt());
        args = args.mid(2);
    }
    // A case of its own: its size (or "field"), and "known" for the known wines.
    if (!args.isEmpty())
        return runCase(args.first().toLatin1(), args.value(1) == QLatin1String("known"), runs);
    againstBareInserts();
    const QList<QStringList> cases = {{QStringLiteral("5")},
                                      {QStringLiteral("5"), QStringLiteral("known")},
                                      {QStringLiteral("50")},
                                      {QStringLiteral("50"), QStringLiteral("known")},
                                      {QStringLiteral("field")}};
    for (const QStringList &c : cases) {
        std::fflush(stdout);
        QProcess::execute(QCoreApplication::applicationFilePath(),
                          QStringList{QStringLiteral("--runs"), QString::number(runs)} + c);
    }
    return 0;
}
