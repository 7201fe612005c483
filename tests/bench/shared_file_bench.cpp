// Times bottle entries and exits saved on the test cellar by one copy of the program alone,
// then by two copies at once on the same file and the same stock lines, each copy a process
// with its own program folder. Two copies wait for each other's saves: together they should
// save about as many a second as one alone, and neither is refused.
// Run: build/tests/bench/mirl-bench-shared-file [rounds]

#include "support/program_folder.h"
#include "support/saving_copies.h"
#include "support/test_cellar.h"

#include "data/core/globals.h"

#include <QApplication>
#include <QFile>

#include <cstdio>

namespace {

// Saves a second of the copies together, over the time the slowest took.
void report(const char *what, const QList<mirltest::CopyReport> &copies)
{
    int saves = 0, told = 0, failed = 0;
    qint64 ms = 0;
    for (const mirltest::CopyReport &c : copies) {
        if (!c.finished) std::printf("a copy did not finish: %s\n", qPrintable(c.errors));
        saves += c.saves;
        told += c.told;
        failed += c.failed;
        ms = qMax(ms, c.ms);
    }
    std::printf("%s: %d saves in %lld ms, %.1f saves a second", what, saves, qlonglong(ms),
                ms > 0 ? saves * 1000.0 / double(ms) : 0.0);
    for (const mirltest::CopyReport &c : copies)
        std::printf(", a copy %.1f a second", c.ms > 0 ? c.saves * 1000.0 / double(c.ms) : 0.0);
    std::printf("; %d told the file was in use, %d failed\n", told, failed);
}

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    mirltest::prepareProcessEnvironment();
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? QByteArray(argv[1]).toInt() : 100;
    mirltest::freshProgramFolder(false);
    const QList<qint32> lines{cellar::kPalmer2015, cellar::kPalmer2018};
    for (const int copies : {1, 2}) {
        const QString file = core::AppDir + QStringLiteral("shared%1.mdb").arg(copies);
        QFile::remove(file);
        if (!QFile::copy(cellar::builtFile(), file)) return 1;
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
        report(copies == 1 ? "one copy alone" : "two copies at once",
               mirltest::runSavingCopies(QStringLiteral(MIRL_SAVING_COPY), file, copies, rounds, lines));
    }
    return 0;
}
