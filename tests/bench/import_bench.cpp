// Times the CSV import as the window runs it (the file read twice as a stream, the field
// pass, and the writing of each line's references, entry and stock line in one transaction):
// - 10,000 generated lines beside bare prepared inserts of the same entries and stock lines
//   in one transaction: the rows the import wrote, taken out and inserted again. The import
//   should stay within five times the bare inserts.
// - generated files of 5 MB and 50 MB, and a file whose one line has a comment of 50 MB, each
//   in a process of its own: its time and its peak memory, which should not grow with the
//   file (a 50 MB file under 200 MB).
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

// Line i of a generated file, its comment left empty.
QByteArray generatedLine(int i)
{
    return QStringLiteral(
               "Pays %1;Region %2;Appellation %3;Domaine du Vin %4;Rouge;Bouteille;%5;%6;%7,50;\r\n")
        .arg(i % 7)
        .arg(i % 31)
        .arg(i % 97)
        .arg(i % 1000)
        .arg(1990 + i % 30)
        .arg(1 + i % 12)
        .arg(i % 80)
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

// The entries and stock lines the import wrote, taken out again: every column but the id.
struct WrittenRows
{
    QString insert;
    QList<QVariantList> rows;
};

WrittenRows takeOut(const QString &table)
{
    WrittenRows out;
    QSqlQuery q(db::MainConn());
    q.setForwardOnly(true);
    q.exec(QStringLiteral("SELECT * FROM %1").arg(table));
    const QSqlRecord record = q.record();
    QStringList names, marks;
    for (int c = 1; c < record.count(); ++c) {
        names.append(u'"' + record.fieldName(c) + u'"');
        marks.append(QStringLiteral("?"));
    }
    out.insert =
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, names.join(u','), marks.join(u','));
    while (q.next()) {
        QVariantList row;
        for (int c = 1; c < record.count(); ++c)
            row.append(q.value(c));
        out.rows.append(row);
    }
    q.finish();
    db::exec(QStringLiteral("DELETE FROM %1").arg(table));
    return out;
}

// The same entries and stock lines inserted again by bare prepared statements in one
// transaction.
double bareOnce()
{
    const WrittenRows entries = takeOut(QStringLiteral("Entree"));
    const WrittenRows lines = takeOut(QStringLiteral("Solde"));
    if (entries.rows.size() != kLines || lines.rows.size() != kLines)
        std::printf("the import wrote %lld entries and %lld stock lines\n", qlonglong(entries.rows.size()),
                    qlonglong(lines.rows.size()));
    QElapsedTimer t;
    t.start();
    db::Transaction run;
    QSqlQuery entry(db::MainConn()), line(db::MainConn());
    entry.prepare(entries.insert);
    line.prepare(lines.insert);
    bool inserted = true;
    for (qsizetype i = 0; i < kLines && inserted; ++i) {
        for (const auto &[q, row] :
             {std::pair{&entry, &entries.rows.at(i)}, std::pair{&line, &lines.rows.at(i)}}) {
            for (qsizetype c = 0; c < row->size(); ++c)
                q->bindValue(int(c), row->at(c));
            inserted = inserted && q->exec();
        }
    }
    run.commit();
    const double ms = bench::elapsedMs(t);
    if (!inserted)
        std::printf("a bare insert failed: %s\n",
                    qPrintable(line.lastError().text() + entry.lastError().text()));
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
        bare.push_back(bareOnce());
    }
    const double b = bench::median(bare);
    const double i = bench::median(imported);
    std::printf("%d lines: bare inserts %.1f ms, import %.1f ms: ratio %.2f (target: within 5)\n", kLines, b,
                i, i / b);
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
    std::printf("%s: %d lines in %.1f s, peak %.0f MB (%.0f MB before the import)\n",
                which == "field" ? "one field of 50 MB" : qPrintable(QString::fromLatin1(which) + " MB"),
                i.read, i.ms / 1000, bench::peakMegabytes(), before);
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
