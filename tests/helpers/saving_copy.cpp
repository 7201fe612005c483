// One copy of the program, in a program folder of its own, on a data file that another copy
// saves on at the same time: it saves bottle entries and exits of the stock lines named
// through the save guard, as the entry and exit windows do (their messages closed as the
// user closes them), and says what it saved and what it was told.
//
//   mirl-saving-copy <data file> <rounds> <cell row> <stock line>...
//
// It writes "ready" and its program folder once the file is open. Each round starts when a line comes on its
// input, so that the copies start their rounds together, and ends with "done": it saves one bottle into and
// one bottle out of every line named, the bottle placed in a cell of the rack "Cave" on the row given (a row
// that no other copy uses) and taken from it. It ends with one line per stock line, "line <id> entries
// <saved> exits <saved>", then "told <n> replaced <n> failed <n> saves <n> ms <elapsed>": told are the saves
// refused as the file was in use, replaced those refused as another copy had replaced the file, failed
// those that showed any other window. With MIRL_REOPEN_EVERY=<n> set, it closes the data file and opens
// it again at its path before every <n>th save, as a user who opens the file anew does.
//
//   mirl-saving-copy --try <data file>
//
// tries at once to read the file, then to hold it for writing (letting it go without a
// change), and writes "busy" when it could not even read it, "read" when it could only read
// it, "written" when it could do both.
//
//   mirl-saving-copy --setting <program folder> <data file> <key> <value>
//
// saves the value under the key in the settings of the program folder, its data file the one
// named, and writes "save 1 writes <w> superjournals 0": the writes its engine made on the
// settings file in that save. With MIRL_KILL_AT=<write> set, it kills itself at the <write>th
// of them.
//
//   mirl-saving-copy --new-file <data file>
//
// makes a new data file at that path, pre-loaded from the template as File > New makes it, its
// program folder one of its own, and writes "made" once the file is in place. At the first
// write its engine makes on the file it builds beside that path, it writes "building" and
// waits for a line on its input; with MIRL_KILL_AT set, it kills itself there instead.
//
// With MIRL_WATCH_FILES set, it writes after each save "save <n> writes <w> superjournals <s>":
// the writes its engine made on the data file, and the super-journals it opened. With
// MIRL_KILL_AT=<saves>:<write> set, it kills itself at the <write>th write that its engine
// makes on the data file in the save that follows the first <saves>.

#include "support/full_disk.h"
#include "support/program_folder.h"
#include "support/saving_copies.h"
#include "support/ui_driver.h"

#include "data/core/globals.h"
#include "data/core/selection.h"
#include "data/core/settings.h"
#include "data/core/texts.h"
#include "data/db/connection.h"
#include "data/db/new_data_file.h"
#include "data/db/open_all_tables.h"
#include "data/db/stamp.h"
#include "data/db/stock_key.h"
#include "data/db/stock_lines.h"
#include "data/stock/entry_save.h"
#include "data/stock/exit_save.h"
#include "data/stock/position_file.h"
#include "ui/messages/save_guard.h"
#include "windows/main/window_openers.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>

#include <csignal>
#include <cstdio>
#include <iostream>
#include <optional>
#include <sqlite3.h>
#include <string>

namespace {

struct Line
{
    db::SoldeRow row;
    int entries = 0;
    int exits = 0;
};

stock::EntryDraft entryOf(const Line &line, double day)
{
    stock::EntryDraft d;
    db::setStockKey(d, line.row);
    d.Fou_Id = 1;
    d.Cla_Id = 1;
    d.quantity = 1;
    d.placeCells = true;
    d.storage = QStringLiteral("Cave");
    d.prices.PrixUn = d.prices.PrixUE = 50;
    d.prices.PrixUV = 60;
    d.prices.DevOri = db::CliDevise.DevCod.str();
    d.date = day;
    return d;
}

stock::ExitDraft exitOf(const Line &line, double day, bool fromCell)
{
    stock::ExitDraft d;
    db::setStockKey(d, line.row);
    d.freeCells = fromCell;
    d.TSr_Id = 1;
    d.quantity = 1;
    d.date = day;
    d.PrixUn = 50;
    d.PrixUV = 60;
    return d;
}

// The --setting mode.
int saveSetting(int argc, char **argv)
{
    // Watched from the first connection on.
    mirltest::EngineFileWatch watch;
    QCoreApplication app(argc, argv);
    core::AppDir = QString::fromLocal8Bit(argv[2]);
    db::DataFilePath = QString::fromLocal8Bit(argv[3]);
    db::OpenMda();
    core::SettingOpen();
    const QString settings = core::AppDir + QStringLiteral("Syst.Mda");
    const int before = watch.writesTo(settings);
    if (const int killAt = qEnvironmentVariableIntValue("MIRL_KILL_AT"); killAt > 0)
        watch.killAtWrite(settings, killAt);
    core::SettingSave(QString::fromUtf8(argv[4]), QString::fromUtf8(argv[5]));
    std::printf("save 1 writes %d superjournals 0\n", watch.writesTo(settings) - before);
    return 0;
}

// Stops a new data file's build at the first write on the file it builds (its name ends in
// ".part").
class BuildStop : public mirltest::EngineFileLayer
{
public:
    explicit BuildStop(bool kill) : kill_(kill) {}
    void *opened(const char *name, int flags) override
    {
        const bool work = name && (flags & SQLITE_OPEN_MAIN_DB) && QByteArray(name).endsWith(".part");
        return work ? this : nullptr;
    }
    void written(void *file) override
    {
        if (!file || stopped_) return;
        stopped_ = true;
        if (kill_) ::raise(SIGKILL);
        std::printf("building\n");
        std::fflush(stdout);
        std::string go;
        std::getline(std::cin, go);
    }
    void closed(void *) override {}

private:
    bool kill_;
    bool stopped_ = false;
};

// The --new-file mode.
int makeNewFile(int argc, char **argv)
{
    BuildStop stop(qEnvironmentVariableIsSet("MIRL_KILL_AT"));
    mirltest::watchEngineFiles(&stop);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    mirltest::prepareProcessEnvironment();
    QApplication app(argc, argv);
    mirltest::freshProgramFolder(false);
    try {
        if (db::aaCopyMirl(QString::fromLocal8Bit(argv[2]))) {
            std::fprintf(stderr, "no template\n");
            return 1;
        }
    } catch (const core::Error &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.description()));
        return 1;
    }
    std::printf("made\n");
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 6 && qstrcmp(argv[1], "--setting") == 0) return saveSetting(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "--new-file") == 0) return makeNewFile(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "--try") == 0) {
        sqlite3 *handle = nullptr;
        if (sqlite3_open_v2(argv[2], &handle, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) return 2;
        const auto run = [handle](const char *sql) {
            const int rc = sqlite3_exec(handle, sql, nullptr, nullptr, nullptr);
            if (rc != SQLITE_OK && (rc & 0xff) != SQLITE_BUSY) std::exit(2);
            return rc == SQLITE_OK;
        };
        const char *said = !run("SELECT count(*) FROM sqlite_master") ? "busy"
                           : run("BEGIN IMMEDIATE; ROLLBACK")         ? "written"
                                                                      : "read";
        std::printf("%s\n", said);
        sqlite3_close(handle);
        return 0;
    }
    if (argc < 5) {
        std::fprintf(stderr, "usage: mirl-saving-copy <data file> <rounds> <cell row> <stock line>...\n");
        return 2;
    }
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const QList<QByteArray> killAt = qgetenv("MIRL_KILL_AT").split(':');
    const int killAfter = killAt.size() == 2 ? killAt.at(0).toInt() : -1;
    const bool watching = qEnvironmentVariableIsSet("MIRL_WATCH_FILES");
    const int reopenEvery = qEnvironmentVariableIntValue("MIRL_REOPEN_EVERY");
    // Watched from the first connection on.
    std::optional<mirltest::EngineFileWatch> watch;
    if (watching || killAfter >= 0) watch.emplace();
    mirltest::prepareProcessEnvironment();
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    mirltest::installModalWatcher();
    mainwin::installWindowOpeners();
    mirltest::freshProgramFolder(false);
    core::LoadSharedTexts();
    db::DataFilePath = QString::fromLocal8Bit(argv[1]);
    db::zzInitmirl();
    const int rounds = QByteArray(argv[2]).toInt();
    const QString row = QString::fromLocal8Bit(argv[3]);
    const QList<QByteArray> ids(argv + 4, argv + argc);
    // The stock lines of one owner, whose tables are opened as the windows open them.
    db::CloseAllTables();
    core::CurCli =
        db::scalar(QStringLiteral("SELECT Cli_Id FROM Solde WHERE Sol_Id = ?"), {ids.first().toInt()})
            .toInt();
    db::OpenAllTables();
    QList<Line> lines;
    for (const QByteArray &id : ids) {
        Line line;
        line.row.Sol_Id = id.toInt();
        db::SoldeFindId(line.row);
        if (db::SoldeState.Status != 0) {
            std::fprintf(stderr, "no stock line %s of the owner %d\n", id.constData(), core::CurCli);
            return 2;
        }
        lines.append(line);
    }
    const double day = db::toDayNumber(QDate(2024, 3, 14));

    std::printf("ready %s\n", qPrintable(core::AppDir));
    std::fflush(stdout);

    const QString inUse = core::ResString(QStringLiteral("MdbMirl3142mes"), QString());
    const QString replacedFile = core::ResString(QStringLiteral("MdbMirl3148mes"), QString());
    int told = 0, replaced = 0, failed = 0, saves = 0;
    // A save either lands, or is told in the file-in-use message, or shows another window.
    const auto save = [&](const std::function<void()> &write) {
        if (reopenEvery > 0 && saves > 0 && saves % reopenEvery == 0) {
            db::CloseBase();
            db::zzInitmirl();
            db::OpenAllTables();
        }
        ++saves;
        mirltest::clearShownWindows();
        if (saves == killAfter + 1) watch->killAtWrite(db::DbPath, killAt.at(1).toInt());
        const int writesBefore = watch ? watch->writesTo(db::DbPath) : 0;
        const int superBefore = watch ? watch->superJournalsOpened() : 0;
        const bool saved = core::HandleSave(QStringLiteral("Saver"), QStringLiteral("Save"), write);
        if (watching)
            std::printf("save %d writes %d superjournals %d\n", saves,
                        watch->writesTo(db::DbPath) - writesBefore,
                        watch->superJournalsOpened() - superBefore);
        const QList<mirltest::ShownWindow> shown = mirltest::shownWindows();
        if (saved && shown.isEmpty()) return true;
        if (!saved && shown.size() == 1 && shown.first().text.startsWith(inUse))
            ++told;
        else if (!saved && shown.size() == 1 && shown.first().text == replacedFile)
            ++replaced;
        else
            ++failed;
        for (const mirltest::ShownWindow &w : shown)
            std::fprintf(stderr, "%s: %s\n", qPrintable(w.name), qPrintable(w.text));
        return false;
    };
    qint64 elapsed = 0;
    int column = 0;
    for (int round = 0; round < rounds; ++round) {
        std::string go;
        if (!std::getline(std::cin, go)) return 3;
        QElapsedTimer timer;
        timer.start();
        for (Line &line : lines) {
            const QString cell = row + QStringLiteral(", ") + QString::number(++column);
            stock::RngPosRecord position;
            position.Nom = QStringLiteral("Cave");
            position.LigCol = cell;
            const bool placed = save([&] { stock::SaveEntry(entryOf(line, day), {position}); });
            if (placed) ++line.entries;
            // A bottle whose entry was not saved is taken from no cell.
            const QList<stock::ExitCell> cells{{QStringLiteral("Cave"), cell}};
            if (save([&] {
                    stock::SaveExit(exitOf(line, day, placed), placed ? cells : QList<stock::ExitCell>{});
                }))
                ++line.exits;
        }
        elapsed += timer.elapsed();
        std::printf("done\n");
        std::fflush(stdout);
    }
    for (const Line &line : std::as_const(lines))
        std::printf("line %d entries %d exits %d\n", line.row.Sol_Id, line.entries, line.exits);
    std::printf("told %d replaced %d failed %d saves %d ms %lld\n", told, replaced, failed, saves,
                qlonglong(elapsed));
    return 0;
}
