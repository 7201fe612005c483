// Times the CSV import of 10,000 generated lines (reading, field pass and the writing of
// each line's references, entry and stock line in one transaction) beside bare prepared
// inserts of the same entries and stock lines in one transaction: the rows the import wrote,
// taken out and inserted again. The import should stay within five times the bare inserts.
// Run: build/tests/bench/mirl-bench-import

#include "support/program_folder.h"
#include "support/test_cellar.h"

#include "bench_figures.h"

#include "backup/csv_import.h"
#include "core/globals.h"
#include "db/connection.h"
#include "db/transaction.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <cstdio>

namespace {

constexpr int kLines = 10000;

QByteArray generatedFile()
{
    QByteArray csv = "Pays;Region;Appellation;Vin;Couleur;Contenant;Millesime;Stock;Prix\r\n";
    for (int i = 0; i < kLines; ++i)
        csv += QStringLiteral(
                   "Pays %1;Region %2;Appellation %3;Domaine du Vin %4;Rouge;Bouteille;%5;%6;%7,50\r\n")
                   .arg(i % 7)
                   .arg(i % 31)
                   .arg(i % 97)
                   .arg(i % 1000)
                   .arg(1990 + i % 30)
                   .arg(1 + i % 12)
                   .arg(i % 80)
                   .toUtf8();
    return csv;
}

double importOnce(const QByteArray &csv)
{
    QElapsedTimer t;
    t.start();
    const backup::CsvContent content = backup::ReadCsv(csv);
    backup::ImportSetup setup;
    // The file's columns, in order, feed these targets.
    qint16 column = 0;
    for (const int target : {1, 2, 3, 5, 6, 7, 8, 14, 11})
        setup.TargetColumn[target] = ++column;
    setup.currencyCode = QStringLiteral("EUR");
    setup.owner =
        cellar::addRow(QStringLiteral("Client"), {{QStringLiteral("Nom"), QStringLiteral("Bench")}});
    QList<backup::ImportDraft> drafts;
    drafts.reserve(content.lines.size());
    for (const backup::CsvLine &line : content.lines) {
        backup::ImportDraft d;
        for (qint16 c = 1; c <= line.fields.size(); ++c)
            backup::ImportFieldValue(d, line.fields.at(c - 1), c, setup, {});
        drafts.append(d);
    }
    const auto refused = backup::WriteImportLines(
        drafts, setup, [](const QString &key) { return key; }, nullptr, nullptr);
    if (!refused || !refused->isEmpty())
        std::printf("lines refused: %s\n", qPrintable(refused->first().message));
    return bench::elapsedMs(t);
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

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    mirltest::prepareProcessEnvironment();
    QApplication app(argc, argv);
    const QByteArray csv = generatedFile();
    constexpr int kRuns = 5;
    std::vector<double> imported, bare;
    for (int run = 0; run < kRuns; ++run) {
        mirltest::freshProgramFolder();
        cellar::emptyDataTables();
        imported.push_back(importOnce(csv));
        bare.push_back(bareOnce());
    }
    const double b = bench::median(bare);
    const double i = bench::median(imported);
    std::printf("%d lines: bare inserts %.1f ms, import %.1f ms: ratio %.2f (target: within 5)\n", kLines, b,
                i, i / b);
    return 0;
}
