// Times the backup of the stock-report benchmark's generated cellar (the copy in blocks while
// writers wait, and the check of the copy as a sound data file) beside a plain copy of the
// same file. The backup should stay within three times the plain copy.
// Run: build/tests/bench/mirl-bench-backup

#include "support/program_folder.h"
#include "support/test_cellar.h"

#include "bench_figures.h"
#include "stock_report_cellar.h"

#include "data/backup/backup_copy.h"
#include "data/core/globals.h"
#include "data/db/connection.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <vector>

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    mirltest::prepareProcessEnvironment();
    QApplication app(argc, argv);
    mirltest::freshProgramFolder();
    cellar::emptyDataTables();
    bench::generateStockReportCellar();
    const QString source = db::DbPath;
    std::printf("data file of %.1f MB\n", double(QFileInfo(source).size()) / 1048576.0);

    constexpr int kRuns = 5;
    std::vector<double> plain, backedUp;
    for (int run = 0; run < kRuns; ++run) {
        const QString copy = core::AppDir + QStringLiteral("plain.mdb");
        QFile::remove(copy);
        QElapsedTimer t;
        t.start();
        if (!QFile::copy(source, copy)) return 1;
        plain.push_back(bench::elapsedMs(t));

        const QString target = core::AppDir + QStringLiteral("SaveMirl20250101120000.MBK");
        QFile::remove(target);
        t.restart();
        backup::copyVerified(source, target, backup::CopyKind::DataFile, true, [](int) {});
        backedUp.push_back(bench::elapsedMs(t));
    }
    const double p = bench::median(plain);
    const double b = bench::median(backedUp);
    std::printf("plain copy %.1f ms, checked backup %.1f ms: ratio %.2f (target: within 3)\n", p, b, b / p);
    return 0;
}
