// Times the record layer on generated cellars of 2,000, 20,000 and 100,000 stock lines
// with ten movements per line, each figure beside a bare floor measured in the same run: a
// bottle entry save and a bottle exit save (against a bare BEGIN, the same writes,
// COMMIT), a bottle exit save that frees the bottle's rack cell (against the same writes and
// the cell's deletion, bare), reopening the data file (against opening it with QSqlDatabase and reading its
// schema), the start to the main window without the splash, program and floor each started
// as a process (against a bare Qt Widgets program that opens the file with QSqlDatabase and
// shows a QMainWindow), with the peak memory of each, the entry and exit windows opened on a
// stock line (against a bare dialog shown), and the peak memory with the data file open
// (against the peak before it opened). Each statement these run is looked at with
// EXPLAIN QUERY PLAN, and a full scan of a movement, stock-line or rack-cell table is
// reported. A message a window shows while it opens is answered at once, and named.
// Run: build/tests/bench/mirl-bench-record-layer [stock lines ...]

#include "support/program_folder.h"

#include "support/test_cellar.h"

#include "generated_wines.h"
#include "peak_memory.h"

#include "data/core/program_state.h"
#include "data/core/selection.h"
#include "data/core/texts.h"
#include "data/db/connection.h"
#include "data/db/open_data_file.h"
#include "data/db/stock_records.h"
#include "data/stock/entry_save.h"
#include "data/stock/exit_save.h"
#include "windows/main/data_file_commands.h"
#include "windows/main/main_window.h"
#include "windows/stock/entry_window.h"
#include "windows/stock/exit_window.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int kRuns = 7;

void rows(const char *table, int count, const QVariantMap &exprs)
{
    try {
        cellar::insertRows(QString::fromUtf8(table), count, exprs);
    } catch (const db::DbError &e) {
        std::printf("rows of %s refused: %s\n", table, e.what());
        throw;
    }
}

// The stock line j's columns, as SQL expressions of j (unique by wine and container).
QVariantMap lineKey(const QString &j)
{
    auto e = [&](const char *f) { return QString::fromLatin1(f).replace(QStringLiteral("{j}"), j); };
    return {{"Cli_Id", "1"},
            {"Pay_Id", e("(({j} - 1) % 5000) / 1000 + 1")},
            {"Ter_Id", e("(({j} - 1) % 5000) / 100 + 1")},
            {"Cat_Id", e("({j} - 1) % 10 + 1")},
            {"App_Id", e("(({j} - 1) % 5000) / 10 + 1")},
            {"Cru_Id", e("({j} - 1) % 5000 + 1")},
            {"Mil_Id", e("{j} % 60 + 1")},
            {"Cnt_Id", e("({j} - 1) / 5000 + 1")}};
}

// Reference rows, `lines` stock lines of owner 1 with ten movements each (two entries
// for one exit) and a rack cell for most lines, in one transaction.
void generateCellar(int lines)
{
    db::TransBegin();
    bench::generateWines(rows, "'Vin ' || i");
    rows("Categ", 10, {{"CatLib", "'Couleur ' || i"}});
    rows("Cont", 20, {{"CntLib", "'Flacon ' || i"}});
    rows("Mill", 60, {{"MilLib", "1960 + i"}});
    rows("Classement", 10, {{"ClaLib", "'Classement ' || i"}});
    rows("Client", 1, {{"Nom", "'Nom'"}, {"Monnaie", "(SELECT MIN(Dev_Id) FROM Devise)"}});
    rows("TypSor", 5, {{"TSrLib", "'Sortie ' || i"}});
    rows("TypFou", 1, {{"TFoLib", "'Caviste'"}});
    rows("Fournisseur", 1, {{"FouNom", "'Fournisseur'"}});

    QVariantMap line = lineKey(QStringLiteral("i"));
    line.insert(QStringLiteral("Cnd_Id"), QStringLiteral("0"));
    line.insert(QStringLiteral("QtéCnt"), QStringLiteral("50"));
    line.insert(QStringLiteral("PrixUn"), QStringLiteral("12.5"));
    line.insert(QStringLiteral("DevOri"), QStringLiteral("'EUR'"));
    rows("Solde", lines, line);

    QVariantMap movement = lineKey(QStringLiteral("((i - 1) % %1 + 1)").arg(lines));
    movement.insert(QStringLiteral("QtéCnt"), QStringLiteral("1"));
    movement.insert(QStringLiteral("PrixUn"), QStringLiteral("12.0"));
    movement.insert(QStringLiteral("Date"), QStringLiteral("40000 + i % 9000"));
    movement.insert(QStringLiteral("Dat1"), QStringLiteral("printf('%08d', 20000101 + i % 9000)"));
    rows("Entree", lines * 10 * 2 / 3, movement);
    movement.insert(QStringLiteral("TSr_Id"), QStringLiteral("i % 3 + 1"));
    rows("Sortie", lines * 10 / 3, movement);

    const int racks = std::max(1, lines / 1000);
    rows("Rng", racks, {{"Nom", "'Casier ' || i"}, {"Cli_Id", "1"}});
    rows("RDt", lines * 5 / 4,
         {{"Lig", "char(65 + (i / 40) % 26)"},
          {"Col", "i % 40"},
          {"Sol_Id", QStringLiteral("(i - 1) % %1 + 1").arg(lines)},
          {"Rng_Id", QStringLiteral("(i - 1) / 1040 % %1 + 1").arg(racks)}});
    db::TransCommit();
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

double timeOnce(const std::function<void()> &f)
{
    QElapsedTimer t;
    t.start();
    f();
    return double(t.nsecsElapsed()) / 1e6;
}

double medianOf(const std::function<void(int)> &f)
{
    std::vector<double> ms;
    for (int r = 0; r < kRuns; ++r)
        ms.push_back(timeOnce([&] { f(r); }));
    return median(ms);
}

void resetPeak()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly)) f.write("5");
}

sqlite3 *mainHandle()
{
    const QVariant v = db::MainConn().driver()->handle();
    return *static_cast<sqlite3 *const *>(v.constData());
}

QSet<QString> g_statements;

int traced(unsigned, void *, void *stmt, void *)
{
    const char *sql = sqlite3_sql(static_cast<sqlite3_stmt *>(stmt));
    if (sql) g_statements.insert(QString::fromUtf8(sql));
    return 0;
}

// Runs `f` and reports the statements it ran whose plan reads a big table whole.
int fullScans(const char *label, const std::function<void()> &f)
{
    g_statements.clear();
    sqlite3_trace_v2(mainHandle(), SQLITE_TRACE_STMT, &traced, nullptr);
    f();
    sqlite3_trace_v2(mainHandle(), 0, nullptr, nullptr);
    static const QRegularExpression scan(QStringLiteral(R"(^SCAN (Entree|Sortie|Solde|RDt)\b)"));
    int found = 0;
    for (const QString &sql : std::as_const(g_statements)) {
        if (!sql.trimmed().startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive)) continue;
        QSqlQuery q(db::MainConn());
        if (!q.exec(QStringLiteral("EXPLAIN QUERY PLAN ") + sql)) continue;
        while (q.next()) {
            const QString detail = q.value(3).toString();
            if (scan.match(detail).hasMatch()) {
                std::printf("  full scan in %s: %s\n    %s\n", label, qPrintable(detail), qPrintable(sql));
                ++found;
            }
        }
    }
    return found;
}

stock::EntryDraft entryOn(int line)
{
    db::SoldeRow s;
    s.Sol_Id = line;
    const db::QueryRows r = db::select(QStringLiteral("SELECT * FROM Solde WHERE Sol_Id = ?"), {line});
    stock::EntryDraft d;
    d.Cli_Id = 1;
    d.Pay_Id = r.value(0, QStringLiteral("Pay_Id")).toInt();
    d.Ter_Id = r.value(0, QStringLiteral("Ter_Id")).toInt();
    d.Cat_Id = r.value(0, QStringLiteral("Cat_Id")).toInt();
    d.App_Id = r.value(0, QStringLiteral("App_Id")).toInt();
    d.Cru_Id = r.value(0, QStringLiteral("Cru_Id")).toInt();
    d.Mil_Id = r.value(0, QStringLiteral("Mil_Id")).toInt();
    d.Cnt_Id = r.value(0, QStringLiteral("Cnt_Id")).toInt();
    d.Fou_Id = 1;
    d.Cla_Id = 1;
    d.quantity = 1;
    d.prices.PrixUn = 12;
    d.prices.PrixUE = 12;
    d.prices.DevOri = QStringLiteral("EUR");
    d.date = 45000;
    return d;
}

stock::ExitDraft exitOn(int line)
{
    const stock::EntryDraft e = entryOn(line);
    stock::ExitDraft d;
    d.Cli_Id = 1;
    d.Pay_Id = e.Pay_Id;
    d.Ter_Id = e.Ter_Id;
    d.Cat_Id = e.Cat_Id;
    d.App_Id = e.App_Id;
    d.Cru_Id = e.Cru_Id;
    d.Mil_Id = e.Mil_Id;
    d.Cnt_Id = e.Cnt_Id;
    d.TSr_Id = 1;
    d.quantity = 1;
    d.date = 45000;
    d.PrixUn = 12;
    return d;
}

// The same writes as a save, bare: BEGIN, an entry or exit row, the stock line, COMMIT.
void bareSave(const char *movementTable, int line)
{
    const stock::EntryDraft d = entryOn(line);
    db::exec(QStringLiteral("BEGIN"));
    const bool entry = movementTable[0] == 'E';
    db::exec(QStringLiteral(
                 "INSERT INTO %1 (Cli_Id, Pay_Id, Ter_Id, Cat_Id, App_Id, Cru_Id, Mil_Id, Cnt_Id, "
                 "Cnd_Id, QtéCnd, QtéCnt, PrixUn, PrixUE, PrixUV, DevOri, MntOri, Date, Dat1, Dat2, %2, %3) "
                 "VALUES (1, ?, ?, ?, ?, ?, ?, ?, 0, 0, 1, 12, 12, 0, 'EUR', 0, 45000, '20230315', "
                 "'202303', 1, '2023031512000000')")
                 .arg(QLatin1String(movementTable),
                      entry ? QStringLiteral("Fou_Id") : QStringLiteral("TSr_Id"),
                      entry ? QStringLiteral("MvEMaj") : QStringLiteral("MvSMaj")),
             {d.Pay_Id, d.Ter_Id, d.Cat_Id, d.App_Id, d.Cru_Id, d.Mil_Id, d.Cnt_Id});
    db::exec(QStringLiteral("UPDATE Solde SET QtéCnt = QtéCnt + ?, PrixUn = 12, SolMaj = '2023031512000000' "
                            "WHERE Sol_Id = ?"),
             {entry ? 1 : -1, line});
    db::exec(QStringLiteral("COMMIT"));
}

// A rack cell of the stock line that a save can find by its rack and place: the first row of
// that place (the generated racks hold a few places twice).
struct LineCell
{
    qint32 id = 0;
    stock::ExitCell cell;
};

LineCell cellOf(int line)
{
    const db::QueryRows r = db::select(
        QStringLiteral(
            "SELECT c.RDt_Id, g.Nom, c.Lig, c.Col FROM RDt c JOIN Rng g ON g.Rng_Id = c.Rng_Id "
            "WHERE c.Sol_Id = ? AND NOT EXISTS (SELECT 1 FROM RDt o WHERE o.Rng_Id = c.Rng_Id "
            "AND o.Lig = c.Lig AND o.Col = c.Col AND o.RDt_Id < c.RDt_Id) ORDER BY c.RDt_Id LIMIT 1"),
        {line});
    if (r.count() == 0) {
        std::printf("stock line %d has no rack cell of its own\n", line);
        std::exit(1);
    }
    return {r.value(0, QStringLiteral("RDt_Id")).toInt(),
            {r.value(0, QStringLiteral("Nom")).toString(), r.value(0, QStringLiteral("Lig")).toString() +
                                                               QStringLiteral(", ") +
                                                               r.value(0, QStringLiteral("Col")).toString()}};
}

// An exit save that takes the bottle from its rack cell and frees the cell.
void exitFreeingCell(int line, const LineCell &cell)
{
    stock::ExitDraft d = exitOn(line);
    d.freeCells = true;
    if (!stock::SaveExit(d, {cell.cell}).saved()) {
        std::printf("the exit of stock line %d could not free its cell\n", line);
        std::exit(1);
    }
}

// The same writes bare: BEGIN, the exit row, the stock line, the cell's deletion, COMMIT.
void bareExitFreeingCell(int line, const LineCell &cell)
{
    const stock::EntryDraft d = entryOn(line);
    db::exec(QStringLiteral("BEGIN"));
    db::exec(
        QStringLiteral("INSERT INTO Sortie (Cli_Id, Pay_Id, Ter_Id, Cat_Id, App_Id, Cru_Id, Mil_Id, Cnt_Id, "
                       "Cnd_Id, QtéCnd, QtéCnt, PrixUn, PrixUE, PrixUV, DevOri, MntOri, Date, Dat1, Dat2, "
                       "TSr_Id, MvSMaj) VALUES (1, ?, ?, ?, ?, ?, ?, ?, 0, 0, 1, 12, 12, 0, 'EUR', 0, 45000, "
                       "'20230315', '202303', 1, '2023031512000000')"),
        {d.Pay_Id, d.Ter_Id, d.Cat_Id, d.App_Id, d.Cru_Id, d.Mil_Id, d.Cnt_Id});
    db::exec(QStringLiteral("UPDATE Solde SET QtéCnt = QtéCnt - 1, PrixUn = 12, SolMaj = '2023031512000000' "
                            "WHERE Sol_Id = ?"),
             {line});
    db::exec(QStringLiteral("DELETE FROM RDt WHERE RDt_Id = ?"), {cell.id});
    db::exec(QStringLiteral("COMMIT"));
}

template <class Window> double windowOpen(int line)
{
    core::PickSol = line;
    return timeOnce([] {
        Window w;
        w.show();
        QApplication::processEvents();
    });
}

double bareWindowOpen()
{
    return timeOnce([] {
        QDialog w;
        w.resize(800, 600);
        w.show();
        QApplication::processEvents();
    });
}

// The messages the windows showed while they opened, each answered at once with its
// default button (as a user pressing Escape), so that nothing waits for a hand.
QSet<QString> g_messages;

class MessageAnswer : public QObject
{
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->objectName() == QLatin1String("FMsg")) {
            auto *w = static_cast<QWidget *>(watched);
            if (const auto *text = w->findChild<QLabel *>(QStringLiteral("lblErr")))
                g_messages.insert(text->text());
            QMetaObject::invokeMethod(w, "reject", Qt::QueuedConnection);
        }
        return false;
    }
};

// A program started as a process by this benchmark, timed from its start to the first line
// it prints (once its main window is painted); the line's numbers are returned.
QList<double> startedProcess(const QString &program, const QStringList &arguments, double *ms)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer t;
    t.start();
    process.start(program, arguments);
    QByteArray line;
    while (!line.contains('\n') && process.waitForReadyRead(60000))
        line += process.readAllStandardOutput();
    *ms = double(t.nsecsElapsed()) / 1e6;
    process.waitForFinished();
    QList<double> numbers;
    for (const QByteArray &n : line.trimmed().split(' '))
        numbers.append(n.toDouble());
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0 || numbers.size() < 1 ||
        numbers.first() <= 0) {
        std::printf("%s did not reach its main window\n", qPrintable(program));
        std::exit(1);
    }
    return numbers;
}

QString besideThis(const char *name)
{
    return QCoreApplication::applicationDirPath() + u'/' + QLatin1String(name);
}

// The program's start, splash left out, as a process on the program folder's data file:
// its time to the main window painted, the main window's size and the process's peak memory.
double programStart(QSize *mainSize, double *peak)
{
    double ms = 0;
    const QList<double> n = startedProcess(besideThis("mirl-bench-program-start"), {}, &ms);
    *mainSize = QSize(int(n.value(0)), int(n.value(1)));
    *peak = n.value(2);
    return ms;
}

// A bare Qt Widgets program's start as a process: the file opened and its schema read, then a
// main window of the same size shown and painted.
double bareProgramStart(const QString &file, const QSize &size, double *peak)
{
    double ms = 0;
    *peak = startedProcess(besideThis("mirl-bench-bare-start"),
                           {file, QString::number(size.width()), QString::number(size.height())}, &ms)
                .value(0);
    return ms;
}

// The data file opened with QSqlDatabase and its schema read, on the connection "bare".
void openBareFile(const QString &file)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bare"));
    db.setDatabaseName(file);
    db.open();
    QSqlQuery q(db);
    q.exec(QStringLiteral("SELECT name FROM sqlite_master"));
    while (q.next()) {
    }
}

double bareFileOpen(const QString &file)
{
    const double ms = timeOnce([&] { openBareFile(file); });
    QSqlDatabase::removeDatabase(QStringLiteral("bare"));
    return ms;
}

struct Figures
{
    int lines = 0;
    double entry = 0, exit = 0, bareEntry = 0, bareExit = 0, exitCell = 0, bareExitCell = 0, reopen = 0,
           bareOpen = 0, start = 0, bareStart = 0, entryWindow = 0, exitWindow = 0, bareWindow = 0, peak = 0,
           before = 0, made = 0, programPeak = 0, barePeak = 0;
    int scans = 0;
};

Figures measure(int lines)
{
    Figures f;
    f.lines = lines;
    mirltest::freshProgramFolder();
    core::LoadSharedTexts();
    cellar::emptyDataTables();
    f.made = timeOnce([&] { generateCellar(lines); }) / 1000.0;
    db::DataFilePath = db::DbPath;
    mainwin::Ouvrir_Base(); // brings the file's schema up to date once
    f.before = bench::peakMegabytes();
    resetPeak();

    std::vector<double> reopen;
    for (int r = 0; r < kRuns; ++r) {
        db::CloseBase();
        reopen.push_back(timeOnce([] { mainwin::Ouvrir_Base(); }));
    }
    f.reopen = median(reopen);
    f.scans += fullScans("the opening", [] {
        db::CloseBase();
        mainwin::Ouvrir_Base();
    });

    const int step = std::max(1, lines / (2 * kRuns + 2));
    f.scans += fullScans("an entry save", [&] { stock::SaveEntry(entryOn(step), {}); });
    f.scans += fullScans("an exit save", [&] { stock::SaveExit(exitOn(step), {}); });
    f.entry = medianOf([&](int r) { stock::SaveEntry(entryOn(step * (r + 2)), {}); });
    f.bareEntry = medianOf([&](int r) { bareSave("Entree", step * (r + 2)); });
    f.exit = medianOf([&](int r) { stock::SaveExit(exitOn(step * (r + 2)), {}); });
    f.bareExit = medianOf([&](int r) { bareSave("Sortie", step * (r + 2)); });
    // The save and its bare writes each free a cell of lines of their own, found beforehand.
    f.scans += fullScans("an exit save freeing a cell", [&] { exitFreeingCell(step + 1, cellOf(step + 1)); });
    std::vector<LineCell> savedCells, bareCells;
    for (int r = 0; r < kRuns; ++r) {
        savedCells.push_back(cellOf(step * (r + 2)));
        bareCells.push_back(cellOf(step * (r + 2) + 1));
    }
    f.exitCell = medianOf([&](int r) { exitFreeingCell(step * (r + 2), savedCells.at(r)); });
    f.bareExitCell = medianOf([&](int r) { bareExitFreeingCell(step * (r + 2) + 1, bareCells.at(r)); });

    f.scans += fullScans("the entry window", [&] { windowOpen<stock::Fmirl2>(step); });
    f.scans += fullScans("the exit window", [&] { windowOpen<stock::Fmirl9>(step); });
    std::vector<double> ew, xw, bw;
    for (int r = 0; r < kRuns; ++r) {
        ew.push_back(windowOpen<stock::Fmirl2>(step * (r + 2)));
        xw.push_back(windowOpen<stock::Fmirl9>(step * (r + 2)));
        bw.push_back(bareWindowOpen());
    }
    f.entryWindow = median(ew);
    f.exitWindow = median(xw);
    f.bareWindow = median(bw);

    const QString file = db::DbPath;
    QSize mainSize;
    std::vector<double> start, bareStart, bareOpen, peak, barePeak;
    db::CloseBase();
    for (int r = 0; r < kRuns; ++r) {
        double programPeak = 0, bare = 0;
        start.push_back(programStart(&mainSize, &programPeak));
        bareStart.push_back(bareProgramStart(file, mainSize, &bare));
        bareOpen.push_back(bareFileOpen(file));
        peak.push_back(programPeak);
        barePeak.push_back(bare);
    }
    f.programPeak = median(peak);
    f.barePeak = median(barePeak);
    mainwin::Ouvrir_Base();
    f.start = median(start);
    f.bareStart = median(bareStart);
    f.bareOpen = median(bareOpen);
    f.scans += fullScans("the main window", [] {
        mainwin::Fmirl1 w;
        w.show();
        QApplication::processEvents();
    });
    f.peak = bench::peakMegabytes();
    db::CloseBase();
    return f;
}

// The later saves of a session: 50 entry saves after the data file was opened, each of a
// wine without a row of its classification, which it adds; the 50th is timed (the median of
// the last saves) against the bare writes of a save, and the statements of the first and
// of the 50th are counted.
struct LaterSave
{
    double ms = 0, bare = 0;
    int firstStatements = 0, statements = 0;
};

int g_run = 0;

int countRun(unsigned, void *, void *, void *)
{
    ++g_run;
    return 0;
}

LaterSave fiftiethSave(int lines)
{
    constexpr int kSaves = 50;
    LaterSave s;
    mainwin::Ouvrir_Base();
    const int firstLine = lines / 2 + 1;
    const int classified = db::scalar(QStringLiteral("SELECT COUNT(*) FROM ClaVin")).toInt();
    std::vector<double> ms;
    for (int i = 0; i < kSaves; ++i) {
        stock::EntryDraft d = entryOn(firstLine + i);
        d.Cla_Id = 2;
        g_run = 0;
        sqlite3_trace_v2(mainHandle(), SQLITE_TRACE_STMT, &countRun, nullptr);
        ms.push_back(timeOnce([&] { stock::SaveEntry(d, {}); }));
        sqlite3_trace_v2(mainHandle(), 0, nullptr, nullptr);
        if (i == 0) s.firstStatements = g_run;
        s.statements = g_run;
    }
    if (db::scalar(QStringLiteral("SELECT COUNT(*) FROM ClaVin")).toInt() != classified + kSaves)
        std::printf("  the later saves did not each add a classification row\n");
    s.ms = median(std::vector<double>(ms.end() - kRuns, ms.end()));
    s.bare = medianOf([&](int r) { bareSave("Entree", firstLine + kSaves + r); });
    db::CloseBase();
    return s;
}

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    mirltest::prepareProcessEnvironment();
    QApplication app(argc, argv);
    MessageAnswer answer;
    app.installEventFilter(&answer);
    QList<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes.append(QString::fromLocal8Bit(argv[i]).toInt());
    if (sizes.isEmpty()) sizes = {2000, 20000, 100000};

    std::vector<Figures> all;
    std::vector<LaterSave> later;
    for (int lines : sizes) {
        std::printf("%d stock lines, %d movements:\n", lines, lines * 10);
        std::fflush(stdout);
        all.push_back(measure(lines));
        later.push_back(fiftiethSave(lines));
        std::printf("  made in %.1f s; %d full scans\n", all.back().made, all.back().scans);
    }
    for (const QString &m : std::as_const(g_messages))
        std::printf("message answered while a window opened: %s\n", qPrintable(m));
    std::printf("\n%-28s", "medians of 7, ms");
    for (const Figures &f : all)
        std::printf(" | %20d lines", f.lines);
    std::printf("\n");
    auto row = [&](const char *label, auto value, auto floor) {
        std::printf("%-28s", label);
        for (const Figures &f : all) {
            const double v = value(f), fl = floor(f);
            if (fl > 0)
                std::printf(" | %8.1f / %5.1f %5.1fx", v, fl, v / fl);
            else
                std::printf(" | %20.1f", v);
        }
        std::printf("\n");
    };
    row(
        "entry save / bare writes", [](const Figures &f) { return f.entry; },
        [](const Figures &f) { return f.bareEntry; });
    row(
        "exit save / bare writes", [](const Figures &f) { return f.exit; },
        [](const Figures &f) { return f.bareExit; });
    row(
        "exit freeing a cell / bare", [](const Figures &f) { return f.exitCell; },
        [](const Figures &f) { return f.bareExitCell; });
    row(
        "reopening / bare open", [](const Figures &f) { return f.reopen; },
        [](const Figures &f) { return f.bareOpen; });
    row(
        "start to main window / bare", [](const Figures &f) { return f.start; },
        [](const Figures &f) { return f.bareStart; });
    row(
        "started program MB / bare", [](const Figures &f) { return f.programPeak; },
        [](const Figures &f) { return f.barePeak; });
    row(
        "entry window / bare dialog", [](const Figures &f) { return f.entryWindow; },
        [](const Figures &f) { return f.bareWindow; });
    row(
        "exit window / bare dialog", [](const Figures &f) { return f.exitWindow; },
        [](const Figures &f) { return f.bareWindow; });
    row(
        "peak MB open / before open", [](const Figures &f) { return f.peak; },
        [](const Figures &f) { return f.before; });
    std::printf("%-28s", "50th entry save / bare");
    for (const LaterSave &l : later)
        std::printf(" | %8.1f / %5.1f %5.1fx", l.ms, l.bare, l.ms / l.bare);
    std::printf("\n%-28s", "statements, 1st and 50th");
    for (const LaterSave &l : later)
        std::printf(" | %13d, %5d", l.firstStatements, l.statements);
    std::printf("\n");
    return 0;
}
