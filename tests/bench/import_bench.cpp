// Times the CSV import as the window runs it (the file read twice as a stream, the field
// pass, and the writing of each line's references, entry, stock line and comment in one
// transaction) against its floor: every row the import wrote, taken out and inserted again by
// bare prepared statements in one transaction. The import should stay within 2.5 times its
// floor.
// - 10,000 generated lines, five runs: the medians;
// - generated files of 5 MB and 50 MB, and a file whose one line has a comment of 50 MB, each
//   in a process of its own: its time, its floor and its peak memory, which should not grow
//   with the file (a 50 MB file under 200 MB).
// Run: build/tests/bench/mirl-bench-import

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

Imported importOnce(const QString &path)
{
    QElapsedTimer t;
    t.start();
    backup::ImportSetup setup;
    // The file's columns, in order, feed these targets.
    qint16 column = 0;
    for (const int target : {1, 2, 3, 5, 6, 7, 8, 14, 11, 18})
        setup.TargetColumn[target] = ++column;
    setup.currencyCode = QStringLiteral("EUR");
    setup.owner =
        cellar::addRow(QStringLiteral("Client"), {{QStringLiteral("Nom"), QStringLiteral("Bench")}});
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

// Every row the import wrote, taken out and inserted again, every column, by bare prepared
// statements in one transaction: the time of the inserts and of the commit. The rows wait
// in temporary tables and are read from there a share at a time, outside the time.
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
    constexpr int kShare = 4096;
    double ms = 0;
    qint64 inserted = 0;
    bool failed = false;
    QElapsedTimer t;
    t.start();
    db::Transaction run;
    for (const char *table : kWritten) {
        const QString kept = QStringLiteral("temp.\"kept_%1\"").arg(QLatin1String(table));
        QSqlQuery insert(db::MainConn());
        bool prepared = false;
        QList<QVariantList> share;
        for (qint64 last = -1;;) {
            ms += bench::elapsedMs(t);
            share.clear();
            QSqlQuery read(db::MainConn());
            read.setForwardOnly(true);
            read.exec(QStringLiteral("SELECT rowid, * FROM %1 WHERE rowid > %2 ORDER BY rowid LIMIT %3")
                          .arg(kept)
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
                for (int c = 1; c < record.count(); ++c) {
                    names.append(u'"' + record.fieldName(c) + u'"');
                    marks.append(QStringLiteral("?"));
                }
                insert.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                   .arg(QLatin1String(table), names.join(u','), marks.join(u',')));
            }
            t.restart();
            if (share.isEmpty()) break;
            for (const QVariantList &row : std::as_const(share)) {
                for (qsizetype c = 0; c < row.size(); ++c)
                    insert.bindValue(int(c), row.at(c));
                if (!insert.exec() && !failed) {
                    failed = true;
                    std::printf("a bare insert into %s failed: %s\n", table,
                                qPrintable(insert.lastError().text()));
                }
                ++inserted;
            }
        }
    }
    run.commit();
    ms += bench::elapsedMs(t);
    for (const char *table : kWritten)
        db::exec(QStringLiteral("DROP TABLE temp.\"kept_%1\"").arg(QLatin1String(table)));
    if (rows) *rows = inserted;
    return ms;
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

// One case in this process: "5" or "50" (MB of generated lines) or "field" (one line whose
// comment has 50 MB).
int runCase(const QByteArray &which)
{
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
    const double before = bench::peakMegabytes();
    const Imported i = importOnce(path);
    const double peak = bench::peakMegabytes();
    const QString name =
        which == "field" ? QStringLiteral("one field of 50 MB") : QString::fromLatin1(which) + " MB";
    std::printf("%s: %d lines in %.1f s, peak %.0f MB (%.0f MB before the import)", qPrintable(name), i.read,
                i.ms / 1000, peak, before);
    // The line of one long field is refused: it has no rows to compare with.
    if (which != "field") {
        qint64 rows = 0;
        const double floor = floorMs(&rows);
        std::printf("; floor %.1f s for %lld rows: ratio %.2f (target: within 2.5)", floor / 1000,
                    qlonglong(rows), i.ms / floor);
    }
    std::printf("\n");
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    mirltest::prepareProcessEnvironment();
    QApplication app(argc, argv);
    if (argc > 1) return runCase(argv[1]);
    againstBareInserts();
    for (const char *which : {"5", "50", "field"}) {
        std::fflush(stdout);
        QProcess::execute(QCoreApplication::applicationFilePath(), {QString::fromLatin1(which)});
    }
    return 0;
}
