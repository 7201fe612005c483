// Times the CSV import as the window runs it (the file read twice as a stream, the field
// pass, and the writing of each line's references, entry, stock line and comment in one
// transaction) against its floor: the bare writes of the same rows through SQLite's own calls
// (prepared statements, bound value by value) in one transaction. The import should stay within
// 2 times its floor. Each time is told as it passed and as the processor time of the thread,
// which other work on the machine sways less.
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
// import and its floor side by side, and their medians; 3 by default: a single run of a few
// seconds swings by a quarter with the machine's load, the median of three far less), or one
// case alone: mirl-bench-import [--runs N] SIZE [known] (SIZE in MB, or "field"). Each case
// keeps to one processor while it runs.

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
#include <QSqlQuery>

#include <sqlite3.h>

#include <sched.h>

#include <cstdio>
#include <ctime>
#include <optional>
#include <vector>

namespace {

constexpr int kLines = 10000;

// Keeps the calling thread, which runs the import, SQLite and the floor, on the processor it
// runs on now, and gives back the processors it might run on before. A thread that the system
// moves to another processor mid-run finds its caches cold there: the same import of a few
// seconds then took from 1.6 to 2.6 s, where on one processor it takes 1.6 to 1.8 s, and its
// floor as long as ever.
class OneProcessor
{
public:
    OneProcessor()
    {
        const int here = sched_getcpu();
        if (here < 0 || sched_getaffinity(0, sizeof before_, &before_) != 0) return;
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(here, &one);
        held_ = sched_setaffinity(0, sizeof one, &one) == 0;
    }
    ~OneProcessor()
    {
        if (held_) sched_setaffinity(0, sizeof before_, &before_);
    }
    OneProcessor(const OneProcessor &) = delete;
    OneProcessor &operator=(const OneProcessor &) = delete;

private:
    cpu_set_t before_{};
    bool held_ = false;
};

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

// The time a piece of work took: as it passed, and the processor time of this thread (SQLite
// runs in it), in milliseconds.
struct Spent
{
    double ms = 0;
    double cpuMs = 0;

    Spent &operator+=(const Spent &other)
    {
        ms += other.ms;
        cpuMs += other.cpuMs;
        return *this;
    }
};

double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

class Stopwatch
{
public:
    Stopwatch() { restart(); }
    void restart()
    {
        wall_.start();
        cpu_ = threadCpuMs();
    }
    Spent elapsed() const { return {bench::elapsedMs(wall_), threadCpuMs() - cpu_}; }

private:
    QElapsedTimer wall_;
    double cpu_ = 0;
};

struct Imported
{
    Spent spent;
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
    const Stopwatch t;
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
    i.spent = t.elapsed();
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

// A row read from its temporary table: its values as the engine holds them, bound again as they
// are.
class KeptRow
{
public:
    explicit KeptRow(sqlite3_stmt *read)
    {
        for (int c = 1; c < sqlite3_column_count(read); ++c)
            values_.push_back(sqlite3_value_dup(sqlite3_column_value(read, c)));
    }
    ~KeptRow()
    {
        for (sqlite3_value *v : values_)
            sqlite3_value_free(v);
    }
    KeptRow(KeptRow &&other) noexcept : values_(std::move(other.values_)) {}
    KeptRow(const KeptRow &) = delete;
    KeptRow &operator=(const KeptRow &) = delete;
    KeptRow &operator=(KeptRow &&) = delete;

    sqlite3_value *at(int column) const { return values_.at(size_t(column)); }

private:
    std::vector<sqlite3_value *> values_;
};

// A statement compiled on the engine of the main connection; nullptr (and said) when it cannot be.
sqlite3_stmt *compiled(const QString &sql)
{
    sqlite3 *engine = db::sqliteHandle(db::MainConn());
    sqlite3_stmt *statement = nullptr;
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(engine, text.constData(), int(text.size()), &statement, nullptr) != SQLITE_OK) {
        std::printf("cannot compile %s: %s\n", text.constData(), sqlite3_errmsg(engine));
        sqlite3_finalize(statement);
        return nullptr;
    }
    return statement;
}

// The rows of a share written by the statement, their values bound by their places in a row:
// false when a write failed. (A function of its own, so that a profile can take the writes
// alone.)
[[gnu::noinline]] bool writeShare(sqlite3_stmt *write, const std::vector<int> &bound,
                                  const std::vector<KeptRow> &share)
{
    bool ok = true;
    for (const KeptRow &row : share) {
        for (size_t b = 0; b < bound.size(); ++b)
            sqlite3_bind_value(write, int(b + 1), row.at(bound[b]));
        ok = sqlite3_step(write) == SQLITE_DONE && ok;
        sqlite3_reset(write);
    }
    return ok;
}

// The rows of every step written by SQLite's own prepared statements, bound value by value and
// run, in one transaction: the time of the writes and of the commit. The rows are read from
// their temporary tables a share at a time, outside the time.
Spent bareWrites(const QList<BareWrites> &steps, qint64 *rows)
{
    constexpr int kShare = 4096;
    sqlite3 *engine = db::sqliteHandle(db::MainConn());
    Spent spent;
    qint64 written = 0;
    bool failed = false;
    Stopwatch t;
    db::Transaction run;
    for (const BareWrites &step : steps) {
        spent += t.elapsed();
        sqlite3_stmt *read =
            compiled(QStringLiteral("SELECT rowid, * FROM %1 WHERE rowid > ? ORDER BY rowid LIMIT %2")
                         .arg(step.kept)
                         .arg(kShare));
        // The values bound, by their place in a row read.
        std::vector<int> bound;
        QStringList names, marks;
        int id = -1;
        for (int c = 1; read && c < sqlite3_column_count(read); ++c) {
            const QString name = QString::fromUtf8(sqlite3_column_name(read, c));
            if (!step.idColumn.isEmpty() && name == step.idColumn) id = c - 1;
            if (!step.idColumn.isEmpty() && !step.changed.contains(name)) continue;
            bound.push_back(c - 1);
            names.append(u'"' + name + u'"' + (step.idColumn.isEmpty() ? QString() : QStringLiteral(" = ?")));
            marks.append(QStringLiteral("?"));
        }
        if (!step.idColumn.isEmpty()) bound.push_back(id);
        sqlite3_stmt *write =
            compiled(step.idColumn.isEmpty() ? QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                                   .arg(step.table, names.join(u','), marks.join(u','))
                                             : QStringLiteral("UPDATE %1 SET %2 WHERE \"%3\" = ?")
                                                   .arg(step.table, names.join(u','), step.idColumn));
        std::vector<KeptRow> share;
        for (sqlite3_int64 last = -1; read && write;) {
            share.clear();
            sqlite3_reset(read);
            sqlite3_bind_int64(read, 1, last);
            while (sqlite3_step(read) == SQLITE_ROW) {
                last = sqlite3_column_int64(read, 0);
                share.emplace_back(read);
            }
            if (share.empty()) break;
            t.restart();
            if (!writeShare(write, bound, share) && !failed) {
                failed = true;
                std::printf("a bare write into %s failed: %s\n", qPrintable(step.table),
                            sqlite3_errmsg(engine));
            }
            written += qint64(share.size());
            spent += t.elapsed();
        }
        sqlite3_finalize(read);
        sqlite3_finalize(write);
        t.restart();
    }
    run.commit();
    spent += t.elapsed();
    if (rows) *rows = written;
    return spent;
}

// Every row the import wrote, taken out and inserted again, every column.
Spent floorSpent(qint64 *rows = nullptr)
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
    const Spent spent = bareWrites(steps, rows);
    for (const char *table : kWritten)
        db::exec(QStringLiteral("DROP TABLE temp.\"kept_%1\"").arg(QLatin1String(table)));
    return spent;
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
Spent keptFloorSpent(const QString &earlier, qint64 *rows)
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
    const Spent spent = bareWrites(steps, rows);
    for (const char *table : kWritten) {
        db::exec(QStringLiteral("DROP TABLE temp.\"added_%1\"").arg(QLatin1String(table)));
        db::exec(QStringLiteral("DROP TABLE temp.\"changed_%1\"").arg(QLatin1String(table)));
    }
    return spent;
}

void resetPeak()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly)) f.write("5");
}

// The median of each of the two times, and of their ratios.
struct Medians
{
    std::vector<double> ms, cpuMs;

    void add(const Spent &spent)
    {
        ms.push_back(spent.ms);
        cpuMs.push_back(spent.cpuMs);
    }
    Spent median() const { return {bench::median(ms), bench::median(cpuMs)}; }
};

constexpr double kTarget = 2;

void againstBareInserts()
{
    constexpr int kRuns = 5;
    Medians imported, bare, ratios;
    for (int run = 0; run < kRuns; ++run) {
        mirltest::freshProgramFolder();
        cellar::emptyDataTables();
        const QString path = writtenFile([](QFile &f) {
            for (int i = 0; i < kLines; ++i)
                f.write(generatedLine(i));
        });
        const Spent i = importOnce(path).spent;
        const Spent b = floorSpent();
        imported.add(i);
        bare.add(b);
        ratios.add({i.ms / b.ms, i.cpuMs / b.cpuMs});
    }
    const Spent b = bare.median(), i = imported.median(), r = ratios.median();
    std::printf(
        "%d lines, medians of %d: floor %.1f ms (%.1f ms CPU), import %.1f ms (%.1f ms CPU): ratio %.2f "
        "(CPU %.2f; target: within %.0f)\n",
        kLines, kRuns, b.ms, b.cpuMs, i.ms, i.cpuMs, r.ms, r.cpuMs, kTarget);
}

// One case in this process, `runs` times: "5" or "50" (MB of generated lines), imported into
// an emptied cellar or (`known`) again into the cellar that its first import made, or "field"
// (one line whose comment has 50 MB).
int runCase(const QByteArray &which, bool known, int runs)
{
    const QString name = which == "field"
                             ? QStringLiteral("one field of 50 MB")
                             : QString::fromLatin1(which) + (known ? " MB, known wines" : " MB, new wines");
    Medians imports, floors, ratios;
    std::vector<double> peaks;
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
        std::printf("%s: %d lines in %.1f s (%.1f s CPU), peak %.0f MB (%.0f MB before the import)",
                    qPrintable(name), i.read, i.spent.ms / 1000, i.spent.cpuMs / 1000, peak, before);
        imports.add(i.spent);
        peaks.push_back(peak);
        // The line of one long field is refused: it has no rows to compare with.
        if (which != "field") {
            qint64 rows = 0;
            const Spent floor = known ? keptFloorSpent(earlier, &rows) : floorSpent(&rows);
            const Spent ratio{i.spent.ms / floor.ms, i.spent.cpuMs / floor.cpuMs};
            std::printf(
                "; floor %.1f s (%.1f s CPU) for %lld rows: ratio %.2f (CPU %.2f; target: within %.0f)",
                floor.ms / 1000, floor.cpuMs / 1000, qlonglong(rows), ratio.ms, ratio.cpuMs, kTarget);
            floors.add(floor);
            ratios.add(ratio);
        }
        std::printf("\n");
        std::fflush(stdout);
        QFile::remove(earlier);
        QFile::remove(path);
    }
    if (runs > 1) {
        const Spent i = imports.median();
        std::printf("%s, medians of %d: import %.1f s (%.1f s CPU), peak %.0f MB", qPrintable(name), runs,
                    i.ms / 1000, i.cpuMs / 1000, bench::median(peaks));
        if (!floors.ms.empty()) {
            const Spent f = floors.median(), r = ratios.median();
            std::printf(", floor %.1f s (%.1f s CPU), ratio %.2f (CPU %.2f; target: within %.0f)",
                        f.ms / 1000, f.cpuMs / 1000, r.ms, r.cpuMs, kTarget);
        }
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
    int runs = 3;
    if (args.size() >= 2 && args.first() == QLatin1String("--runs")) {
        runs = std::max(1, args.at(1).toInt());
        args = args.mid(2);
    }
    // A case of its own: its size (or "field"), and "known" for the known wines.
    if (!args.isEmpty()) {
        const OneProcessor here;
        return runCase(args.first().toLatin1(), args.value(1) == QLatin1String("known"), runs);
    }
    {
        // Each case below is a process of its own, which keeps to the processor it starts on.
        const OneProcessor here;
        againstBareInserts();
    }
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
