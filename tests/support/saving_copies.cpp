/*
 * Runs helper copies of the program as child processes and drives them over their pipes, so that
 * tests see several processes save on one data file, or one of them die during a save. A copy
 * prints a line and waits for "go"; the parent answers, closes the copy's input at the end, waits
 * for its exit and parses what it printed into a report. Within a process, one shared set of
 * counters fed by the engine's file layer tells of journals and writes, and can kill the process
 * at a chosen write. Other helpers act as the second copy: they hold locks or replace the data
 * file.
 */
#include "support/saving_copies.h"

#include "support/data_file_fixture.h"
#include "support/full_disk.h"

#include "data/core/texts.h"
#include "data/db/connection.h"

#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>

#include <csignal>
#include <fcntl.h>
#include <memory>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace mirltest {

namespace {

// A copy that neither ends nor answers within this time hangs.
constexpr int kHangMs = 300000;

CopyReport reportOf(QProcess &copy)
{
    CopyReport r;
    r.errors = QString::fromLocal8Bit(copy.readAllStandardError());
    static const QRegularExpression line(QStringLiteral("^line (\\d+) entries (\\d+) exits (\\d+)$"));
    static const QRegularExpression end(
        QStringLiteral("^told (\\d+) replaced (\\d+) failed (\\d+) saves (\\d+) ms (\\d+)$"));
    const QStringList said = QString::fromLocal8Bit(copy.readAllStandardOutput()).split(u'\n');
    for (const QString &text : said) {
        if (const QRegularExpressionMatch m = line.match(text); m.hasMatch()) {
            r.entries.insert(m.captured(1).toInt(), m.captured(2).toInt());
            r.exits.insert(m.captured(1).toInt(), m.captured(3).toInt());
        } else if (const QRegularExpressionMatch e = end.match(text); e.hasMatch()) {
            r.told = e.captured(1).toInt();
            r.replaced = e.captured(2).toInt();
            r.failed = e.captured(3).toInt();
            r.saves = e.captured(4).toInt();
            r.ms = e.captured(5).toLongLong();
            r.finished = copy.exitStatus() == QProcess::NormalExit && copy.exitCode() == 0;
        }
    }
    return r;
}

// Reads the copy's next line, once it has said it.
void waitForLine(QProcess &copy)
{
    // A copy that has ended will print no more, so its state ends the loop too. The line read here
    // is taken out of the output, which leaves the later ones to reportOf().
    while (!copy.canReadLine() && copy.state() != QProcess::NotRunning)
        copy.waitForReadyRead(kHangMs);
    if (copy.canReadLine()) copy.readLine();
}

void endCopy(QProcess &copy)
{
    // The end of its input tells a copy waiting for a "go" that none will come. The second wait
    // reaps a copy that had to be killed, so that its exit status can be read.
    copy.closeWriteChannel();
    if (!copy.waitForFinished(kHangMs)) copy.kill();
    copy.waitForFinished(kHangMs);
}

// One spelling for a file, whether the engine or a test names it, so that both reach the same
// counter. Links are not followed, and the file need not exist.
QByteArray canonical(const char *name)
{
    return QFileInfo(QFile::decodeName(name)).absoluteFilePath().toUtf8();
}

// What EngineFileWatch counts, from the first watch of the process on.
class Watch : public EngineFileLayer
{
public:
    int superJournals = 0;
    QHash<QByteArray, int> journals; // by database file
    QHash<QByteArray, int> writes;   // by database file
    QByteArray killFile;
    int killAt = 0;

    // What this returns comes back to written() and closed(): a database file gets a heap copy of
    // its path, which closed() deletes, and other files get null, which written() skips.
    void *opened(const char *name, int flags) override
    {
        if (!name) return nullptr;
        if (flags & SQLITE_OPEN_SUPER_JOURNAL) ++superJournals;
        if (flags & SQLITE_OPEN_MAIN_JOURNAL) {
            QByteArray file = canonical(name);
            file.chop(int(qstrlen("-journal")));
            ++journals[file];
        }
        // A database file is told at its writes.
        return flags & SQLITE_OPEN_MAIN_DB ? new QByteArray(canonical(name)) : nullptr;
    }
    void written(void *file) override
    {
        if (!file) return;
        const QByteArray &path = *static_cast<QByteArray *>(file);
        const int n = ++writes[path];
        // The count is raised before the test, so a killAt of 3 kills at the third write. SIGKILL
        // cannot be caught: no destructor, rollback or flush runs.
        if (killAt > 0 && path == killFile && n == killAt) ::raise(SIGKILL);
    }
    void closed(void *file) override { delete static_cast<QByteArray *>(file); }
};
// Kept once made: the files opened through it tell it of their writes until they close.
Watch *g_watch = nullptr;

} // namespace

EngineFileWatch::EngineFileWatch()
{
    if (!g_watch) g_watch = new Watch;
    watchEngineFiles(g_watch);
}

EngineFileWatch::~EngineFileWatch()
{
    watchEngineFiles(nullptr);
    // Files opened during the watch go on reporting to g_watch, so a kill left armed could strike
    // at a later write of theirs.
    g_watch->killAt = 0;
}

int EngineFileWatch::superJournalsOpened() const
{
    return g_watch->superJournals;
}

int EngineFileWatch::journalsOpened(const QString &path) const
{
    return g_watch->journals.value(canonical(QFile::encodeName(path).constData()));
}

int EngineFileWatch::writesTo(const QString &path) const
{
    return g_watch->writes.value(canonical(QFile::encodeName(path).constData()));
}

void EngineFileWatch::killAtWrite(const QString &path, int n)
{
    g_watch->killFile = canonical(QFile::encodeName(path).constData());
    // The count to reach runs from the first watch: after 7 writes, an n of 2 sets 9.
    g_watch->killAt = writesTo(path) + n;
}

QList<CopyReport> runSavingCopies(const QString &program, const QString &dataFile, int copies, int rounds,
                                  const QList<qint32> &lines)
{
    QStringList lineArgs;
    for (const qint32 l : lines)
        lineArgs.append(QString::number(l));
    std::vector<std::unique_ptr<QProcess>> running;
    for (int i = 0; i < copies; ++i) {
        auto copy = std::make_unique<QProcess>();
        // Each copy places its bottles on a row of cells of its own.
        copy->start(program,
                    QStringList{dataFile, QString::number(rounds), QStringLiteral("Z%1").arg(i + 1)} +
                        lineArgs);
        running.push_back(std::move(copy));
    }
    // Each copy says when its file is open, then when it has done a round: all start each
    // round together.
    for (auto &copy : running)
        waitForLine(*copy);
    for (int round = 0; round < rounds; ++round) {
        for (auto &copy : running) {
            copy->write("go\n");
            // No event loop runs here, so this wait is what sends the bytes down the pipe.
            copy->waitForBytesWritten(kHangMs);
        }
        // Waiting for the slowest copy keeps the others from running ahead into a round without
        // rivals.
        for (auto &copy : running)
            waitForLine(*copy);
    }
    QList<CopyReport> reports;
    for (auto &copy : running) {
        endCopy(*copy);
        reports.append(reportOf(*copy));
    }
    return reports;
}

CopyReport runSavingCopyBeside(const QString &program, const QString &dataFile, int rounds,
                               const QList<qint32> &lines, int reopenEvery,
                               const std::function<void(int round)> &meanwhile)
{
    QStringList args{dataFile, QString::number(rounds), QStringLiteral("Z1")};
    for (const qint32 l : lines)
        args.append(QString::number(l));
    QProcess copy;
    if (reopenEvery > 0) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("MIRL_REOPEN_EVERY"), QString::number(reopenEvery));
        copy.setProcessEnvironment(env);
    }
    copy.start(program, args);
    waitForLine(copy);
    for (int round = 0; round < rounds && copy.state() == QProcess::Running; ++round) {
        copy.write("go\n");
        copy.waitForBytesWritten(kHangMs);
        // The copy has its "go" and saves while this runs; its line for the round is read only
        // afterwards, so this call may outlast the round.
        meanwhile(round);
        waitForLine(copy);
    }
    endCopy(copy);
    return reportOf(copy);
}

namespace {

// Runs a copy whose args are given, killed at a write when `atWrite` names one, and reads
// what it said.
KilledCopy runKilled(const QString &program, const QStringList &args, const QString &tempFolder,
                     const QString &killAt)
{
    QProcess copy;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!tempFolder.isEmpty()) env.insert(QStringLiteral("TMPDIR"), tempFolder);
    // The copy is told either where to kill itself or only to count its writes.
    if (!killAt.isEmpty())
        env.insert(QStringLiteral("MIRL_KILL_AT"), killAt);
    else
        env.insert(QStringLiteral("MIRL_WATCH_FILES"), QStringLiteral("1"));
    copy.setProcessEnvironment(env);
    copy.start(program, args);
    KilledCopy r;
    while (!copy.canReadLine() && copy.state() != QProcess::NotRunning)
        copy.waitForReadyRead(kHangMs);
    // Kept, where waitForLine() would drop it: it may name the program folder or already be a
    // "save" line, so it is joined to the rest of the output below.
    const QString ready = QString::fromLocal8Bit(copy.readLine()).trimmed();
    // A copy that waits for its start is let go.
    if (ready.startsWith(QLatin1String("ready "))) {
        r.folder = ready.mid(6);
        copy.write("go\n");
        copy.waitForBytesWritten(kHangMs);
    }
    endCopy(copy);
    r.killed = copy.exitStatus() == QProcess::CrashExit;
    r.errors = QString::fromLocal8Bit(copy.readAllStandardError());
    static const QRegularExpression save(QStringLiteral("^save \\d+ writes (\\d+) superjournals (\\d+)$"));
    for (const QString &text :
         (ready + u'\n' + QString::fromLocal8Bit(copy.readAllStandardOutput())).split(u'\n')) {
        if (const QRegularExpressionMatch m = save.match(text); m.hasMatch()) {
            r.writesBySave.append(m.captured(1).toInt());
            r.superJournals.append(m.captured(2).toInt());
        }
    }
    return r;
}

} // namespace

KilledCopy runKilledCopy(const QString &program, const QString &dataFile, const QString &tempFolder,
                         const QList<qint32> &lines, int savesBefore, int atWrite)
{
    QStringList args{dataFile, QStringLiteral("1"), QStringLiteral("Z1")};
    for (const qint32 l : lines)
        args.append(QString::number(l));
    // With savesBefore 2 and atWrite 3 the copy is told "2:3"; an empty text makes runKilled() ask
    // for the counts instead.
    return runKilled(program, args, tempFolder,
                     atWrite > 0 ? QStringLiteral("%1:%2").arg(savesBefore).arg(atWrite) : QString());
}

KilledCopy runKilledSettingSave(const QString &program, const QString &folder, const QString &dataFile,
                                const QString &key, const QString &value, int atWrite)
{
    return runKilled(program, {QStringLiteral("--setting"), folder, dataFile, key, value}, {},
                     atWrite > 0 ? QString::number(atWrite) : QString());
}

NewFileCopy::NewFileCopy(const QString &program, const QString &tempFolder, const QString &path,
                         AtFirstWrite at)
    : copy_(std::make_unique<QProcess>())
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TMPDIR"), tempFolder);
    if (at == AtFirstWrite::Killed) env.insert(QStringLiteral("MIRL_KILL_AT"), QStringLiteral("1"));
    copy_->setProcessEnvironment(env);
    copy_->start(program, {QStringLiteral("--new-file"), path});
    // A copy to be killed is waited for until its end. The other one prints a line when it stops,
    // and stays there until finish() writes to it.
    if (at == AtFirstWrite::Killed)
        copy_->waitForFinished(kHangMs);
    else
        waitForLine(*copy_);
}

NewFileCopy::~NewFileCopy()
{
    endCopy(*copy_);
}

bool NewFileCopy::killed() const
{
    // The state is asked first, as exitStatus() has a meaning only for a process that has ended.
    return copy_->state() == QProcess::NotRunning && copy_->exitStatus() == QProcess::CrashExit;
}

bool NewFileCopy::finish()
{
    copy_->write("go\n");
    copy_->waitForBytesWritten(kHangMs);
    endCopy(*copy_);
    return copy_->exitStatus() == QProcess::NormalExit && copy_->exitCode() == 0 &&
           copy_->readAllStandardOutput().contains("made");
}

QString NewFileCopy::errors()
{
    // Each call takes the text away, so a second one returns only what was written since.
    return QString::fromLocal8Bit(copy_->readAllStandardError());
}

OtherCopyHolds::OtherCopyHolds(Hold hold) : conn_(openFile(db::DataFilePath))
{
    if (hold == Hold::Saving) {
        db::exec(QStringLiteral("BEGIN IMMEDIATE"), {}, conn_);
    } else if (hold == Hold::Exclusive) {
        db::exec(QStringLiteral("BEGIN EXCLUSIVE"), {}, conn_);
    } else {
        // A read under way: the file is read, and stays so until the read ends.
        db::exec(QStringLiteral("BEGIN"), {}, conn_);
        // A plain BEGIN locks nothing; this first read does, and the open transaction keeps the
        // read lock once the query is over.
        db::scalar(QStringLiteral("SELECT count(*) FROM sqlite_master"), {}, conn_);
    }
    db::setFileWait(db::MainConn(), 20);
}

void OtherCopyHolds::release()
{
    // An empty name marks a hold already released, so the destructor may follow an explicit call.
    // DataFilePath must still be the constructor's, as the connection is closed by that path.
    if (conn_.isEmpty()) return;
    db::exec(QStringLiteral("COMMIT"), {}, conn_);
    closeFile(db::DataFilePath);
    conn_.clear();
}

void otherCopyReplacesDataFile(const QString &keptAs)
{
    const QString file = db::DataFilePath;
    const QString work = file + QStringLiteral(".other");
    // VACUUM INTO refuses a target that holds data, and link() a name that exists, so leftovers go
    // first.
    QFile::remove(work);
    QFile::remove(keptAs);
    const QString conn = openFile(file);
    db::exec(QStringLiteral("VACUUM INTO ?"), {work}, conn);
    closeFile(file);
    // The second name is made while the path still leads to the old file; after the rename no name
    // would. keptAs has to be on the data file's own file system, as a hard link cannot leave it.
    if (::link(QFile::encodeName(file).constData(), QFile::encodeName(keptAs).constData()) != 0 ||
        ::rename(QFile::encodeName(work).constData(), QFile::encodeName(file).constData()) != 0)
        qFatal("the data file could not be replaced");
}

QString fileReplacedMessage()
{
    return core::ResString(QStringLiteral("MdbMirl3148mes"), {});
}

QString fileInUseMessage(core::InputKept inputKept)
{
    const QString told = core::ResString(QStringLiteral("MdbMirl3142mes"), {});
    if (inputKept == core::InputKept::No) return told;
    return told + QStringLiteral("\r\n") + core::ResString(QStringLiteral("MdbMirl3144mes"), {});
}

bool lockedForOtherProcesses(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    // The system never reports a process's own locks to it, so a child, which does not inherit
    // them, has to ask. Opening and closing the file in this process would also drop the locks it
    // holds there.
    const pid_t child = fork();
    if (child == 0) {
        // The child ends here whatever happens: it never goes back to the tests.
        const int fd = ::open(name.constData(), O_RDWR);
        // The bytes that the engine locks for a save (its pending and reserved bytes) and for
        // a reading (its shared bytes).
        struct flock save = {};
        // A write lock is asked about because it conflicts with read locks too. F_GETLK takes
        // nothing: it puts a conflicting lock into the structure, or F_UNLCK when there is none.
        save.l_type = F_WRLCK;
        save.l_whence = SEEK_SET;
        save.l_start = 0x40000000;
        save.l_len = 512;
        // _exit() skips the exit handlers and buffers inherited from the tests. Code 0 means
        // locked; a file that cannot be opened gives 1, so the answer is then false.
        _exit(fd >= 0 && ::fcntl(fd, F_GETLK, &save) == 0 && save.l_type != F_UNLCK ? 0 : 1);
    }
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace mirltest
