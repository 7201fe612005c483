// Times the loading and first paint of a fully occupied fixed-model rack of 31 rows of 91
// cells (model 2) in the store-bottles window, from the work file and the rack view to the
// plan painted (target: under 150 ms), and checks that moving the pointer over the plan
// runs no statement on the data file.
// Run: build/tests/bench/mirl-bench-racks

#include "support/program_folder.h"
#include "support/test_cellar.h"

#include "bench_figures.h"

#include "data/core/globals.h"
#include "data/core/selection.h"
#include "data/core/texts.h"
#include "data/db/connection.h"
#include "data/db/large_values.h"
#include "data/db/open_all_tables.h"
#include "data/db/racks.h"
#include "data/db/stock_lines.h"
#include "data/db/stock_records.h"
#include "data/racks/rack_layout_codec.h"
#include "data/racks/rack_plan_layout.h"
#include "data/racks/rack_work_file.h"
#include "windows/racks/rack_choice_window.h"
#include "windows/racks/rack_plan_view.h"
#include "windows/racks/rack_window_parts.h"
#include "windows/racks/store_bottles_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QSqlDriver>
#include <QTest>

#include <sqlite3.h>

#include <cstdio>
#include <vector>

namespace {

using bench::elapsedMs;
using bench::median;

constexpr int kRuns = 7;

// Armoire becomes a model 2 rack whose every cell holds a bottle of one of Martin's lines.
QByteArray fillArmoire()
{
    using namespace racks;
    RngLayoutHeader h = EmptyRngLayoutHeader();
    h.Name = QStringLiteral("Armoire");
    h.Phase = 3;
    h.Model = 2;
    h.RowNumbering = 2;
    h.ColNumbering = 1;
    h.Staggered = 1;
    h.Rows = 31;
    h.Cols = 91;
    QVector<RngLayoutRow> rows = FreshRngRows(h.Rows, h.Cols, kFreePlace);
    // The labels are built before the encoding and before the loop below, which copies each row's
    // label into the Lig of its cells.
    BuildRowLabels(h, rows);
    const QByteArray tab = EncodeRngLayout(h, &rows);
    db::exec(QStringLiteral("DELETE FROM RDt WHERE Rng_Id = ?"), {cellar::kArmoire});
    db::exec(QStringLiteral("UPDATE Rng SET Tab = ? WHERE Rng_Id = ?"), {tab, cellar::kArmoire});
    for (int r = 0; r < h.Rows; ++r) {
        for (int c = 0; c < h.Cols; ++c)
            cellar::addRow(QStringLiteral("RDt"),
                           {{QStringLiteral("Lig"), QString(rows[r].Label.str()).trimmed()},
                            {QStringLiteral("Col"), QString::number(c + 1)},
                            {QStringLiteral("Sol_Id"), 1 + (r + c) % 3},
                            {QStringLiteral("Rng_Id"), cellar::kArmoire}});
    }
    return tab;
}

sqlite3 *mainHandle()
{
    // The driver's handle is a QVariant holding a sqlite3 pointer, so its data is the address of
    // that pointer and is dereferenced once. The result is usable only while the main connection
    // stays open.
    const QVariant v = db::MainConn().driver()->handle();
    return *static_cast<sqlite3 *const *>(v.constData());
}

int g_statements = 0;

// SQLite calls this as a statement of the traced connection starts to run; the arguments are not
// needed for a bare count.
int traced(unsigned, void *, void *, void *)
{
    ++g_statements;
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    // Qt reads the platform when QApplication is built, so it is set before; a value already in
    // the environment is kept.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    mirltest::prepareProcessEnvironment();
    QApplication app(argc, argv);
    mirltest::freshProgramFolder();
    core::LoadSharedTexts();
    cellar::use();
    db::CloseAllTables();
    core::CurCli = cellar::kMartin;
    db::OpenAllTables();
    core::PlanOn = true;
    const QByteArray tab = fillArmoire();
    cellar::reopenTables();

    std::vector<double> load;
    int moves = 0;
    // Stays -1 when the trace could not be shown to work, so that a printed 0 means a real count.
    int statements = -1;
    int cells = 0, taken = 0, onCells = 0;
    for (int run = 0; run < kRuns; ++run) {
        // Each run starts from the same rack, stock line and work file, all prepared before the
        // timer starts.
        db::Rng = db::RngRow{};
        db::Rng.Rng_Id = cellar::kArmoire;
        db::Rng.Nom = QStringLiteral("Armoire");
        db::Solde.Sol_Id = 1;
        db::SoldeFindId(db::Solde);
        racks::NbToStore = 1;
        db::writeWorkFile(racks::RackWorkFile(), tab);
        QElapsedTimer timer;
        timer.start();
        racks::FmirlZ31 w;
        w.show();
        // repaint() paints at once instead of queuing the paint for the event loop, which keeps it
        // inside the measured time.
        w.pcbRng->repaint();
        load.push_back(elapsedMs(timer));
        if (!w.loaded()) {
            std::printf("the rack could not be loaded\n");
            return 1;
        }
        if (run == 0) {
            for (const racks::RngLayoutRow &row : std::as_const(racks::RngRows)) {
                for (const racks::RngLayoutCell &cell : row.Cells) {
                    if (cell.Colour == racks::kNoPlace) continue;
                    ++cells;
                    if (cell.Colour != racks::kFreePlace) ++taken;
                }
            }
            sqlite3_trace_v2(mainHandle(), SQLITE_TRACE_STMT, &traced, nullptr);
            // The count sees a statement of the main connection.
            db::scalar(QStringLiteral("SELECT 1"));
            // Without this probe a dead trace would pass for a plan that runs no statement. The
            // counter then restarts so the probe is not counted.
            const bool seen = g_statements == 1;
            g_statements = 0;
            for (int y = 0; y < w.pcbRng->height(); y += 7) {
                for (int x = 0; x < w.pcbRng->width(); x += 53, ++moves) {
                    QTest::mouseMove(w.pcbRng, QPoint(x, y));
                    // Moves that leave an address in the label are counted, to show that the sweep
                    // really reached cells.
                    if (!w.lblAdr->text().isEmpty()) ++onCells;
                }
            }
            // The trace ends before the window closes, so closing adds nothing to the count.
            sqlite3_trace_v2(mainHandle(), 0, nullptr, nullptr);
            statements = seen ? g_statements : -1;
        }
        w.reject();
    }
    std::printf("31 x 91 fixed-model rack: %d cells, %d taken\n", cells, taken);
    std::printf("loaded and painted   %7.1f ms (median of %d)\n", median(load), kRuns);
    std::printf("pointer moves        %d (%d on a cell), statements run: %d\n", moves, onCells, statements);
    std::printf("target: under 150 ms, no statement\n");
    // The targets are only printed: a slow load or a counted statement still ends with 0.
    return 0;
}
