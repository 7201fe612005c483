// The memory a phone photo takes in the label picture window of the current wine: the peak
// of the process while the window opens on a wine whose stored path names the photo, and
// while Browse chooses it, above the process before; beside it the photo's size read whole
// (four bytes a pixel). The picture is read at the size it shows at, so the window should
// stay well under the photo read whole: a 12-megapixel photo (48 MB whole) under 20 MB, and
// an 8160 x 6120 one (200 MB whole) as well.
// Run: build/tests/bench/mirl-bench-label-picture

#include "support/photo_files.h"
#include "support/program_folder.h"
#include "support/test_cellar.h"
#include "support/ui_driver.h"

#include "bench_figures.h"
#include "peak_memory.h"

#include "data/core/globals.h"
#include "data/core/selection.h"
#include "data/core/texts.h"
#include "data/db/connection.h"
#include "data/db/open_all_tables.h"
#include "data/db/stock_lines.h"
#include "data/db/stock_records.h"
#include "windows/labels/current_picture_window.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <cstdio>

namespace {

void resetPeak()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly)) f.write("5");
}

// The label picture row of Palmer Rouge 2015 naming the file; none without a file.
void storeLabel(const QString &file)
{
    db::exec(QStringLiteral("DELETE FROM Etiquet"));
    if (!file.isEmpty())
        cellar::addRow(QStringLiteral("Etiquet"), {{QStringLiteral("Pay_Id"), cellar::kFrance},
                                                   {QStringLiteral("Ter_Id"), cellar::kBordeaux},
                                                   {QStringLiteral("Cat_Id"), cellar::kRed},
                                                   {QStringLiteral("App_Id"), cellar::kMargaux},
                                                   {QStringLiteral("Cru_Id"), cellar::kPalmer},
                                                   {QStringLiteral("Mil_Id"), cellar::k2015},
                                                   {QStringLiteral("EtiImg"), QFile::encodeName(file)}});
    cellar::reopenTables();
}

struct Measured
{
    double peakMb = 0; // above the process before
    double ms = 0;
    bool shown = false;
};

// Opens the window on Palmer 2015, shown, and with `browse` chooses the file with Browse.
Measured openWindow(const QString &file, bool browse)
{
    storeLabel(browse ? QString() : file);
    db::Solde.Sol_Id = cellar::kPalmer2015;
    db::SoldeFindId(db::Solde);
    resetPeak();
    const double before = bench::peakMegabytes();
    QElapsedTimer t;
    t.start();
    Measured m;
    {
        labels::FmirlN w;
        w.show();
        QTest::qWait(50);
        if (browse) {
            mirltest::chooseFile(file);
            w.btnParc->click();
        }
        // Past the picture's reading again at the size the window shows it at, if it does.
        QTest::qWait(300);
        m.ms = bench::elapsedMs(t) - 350;
        m.shown = !w.findChild<QLabel *>(QStringLiteral("imgEtiq"))->pixmap().isNull();
        m.peakMb = bench::peakMegabytes() - before;
    }
    return m;
}

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    mirltest::prepareProcessEnvironment();
    QApplication app(argc, argv);
    mirltest::freshProgramFolder();
    mirltest::installModalWatcher();
    core::LoadSharedTexts();
    cellar::use();
    db::CloseAllTables();
    core::CurCli = cellar::kMartin;
    db::OpenAllTables();

    const struct
    {
        const char *name;
        QSize size;
    } photos[] = {{"12-megapixel photo, 4000 x 3000", QSize(4000, 3000)},
                  {"50-megapixel photo, 8160 x 6120", QSize(8160, 6120)}};
    for (const auto &photo : photos) {
        const QString file = QDir(mirltest::programFolder()).filePath(QStringLiteral("photo.jpg"));
        mirltest::writePhoto(file, photo.size);
        const double whole = double(photo.size.width()) * photo.size.height() * 4 / 1048576.0;
        for (const bool browse : {false, true}) {
            const Measured m = openWindow(file, browse);
            std::printf("%s, %s: %s, peak %.1f MB above the process before (%.0f MB read whole), %.0f ms\n",
                        photo.name, browse ? "chosen with Browse" : "stored, at the opening",
                        m.shown ? "shown" : "NOT SHOWN", m.peakMb, whole, m.ms);
        }
    }
    return 0;
}
