#include "support/saving_copies.h"

#include "support/data_file_fixture.h"

#include "data/core/texts.h"
#include "data/db/connection.h"

#include <QProcess>
#include <QRegularExpression>

#include <memory>
#include <sqlite3.h>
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
    static const QRegularExpression end(QStringLiteral("^told (\\d+) failed (\\d+) saves (\\d+) ms (\\d+)$"));
    const QStringList said = QString::fromLocal8Bit(copy.readAllStandardOutput()).split(u'\n');
    for (const QString &text : said) {
        if (const QRegularExpressionMatch m = line.match(text); m.hasMatch()) {
            r.entries.insert(m.captured(1).toInt(), m.captured(2).toInt());
            r.exits.insert(m.captured(1).toInt(), m.captured(3).toInt());
        } else if (const QRegularExpressionMatch e = end.match(text); e.hasMatch()) {
            r.told = e.captured(1).toInt();
            r.failed = e.captured(2).toInt();
            r.saves = e.captured(3).toInt();
            r.ms = e.captured(4).toLongLong();
            r.finished = copy.exitStatus() == QProcess::NormalExit && copy.exitCode() == 0;
        }
    }
    return r;
}

} // namespace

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
    const auto waitForLine = [](QProcess &copy) {
        while (!copy.canReadLine() && copy.state() != QProcess::NotRunning)
            copy.waitForReadyRead(kHangMs);
        if (copy.canReadLine()) copy.readLine();
    };
    for (auto &copy : running)
        waitForLine(*copy);
    for (int round = 0; round < rounds; ++round) {
        for (auto &copy : running) {
            copy->write("go\n");
            copy->waitForBytesWritten(kHangMs);
        }
        for (auto &copy : running)
            waitForLine(*copy);
    }
    for (auto &copy : running)
        copy->closeWriteChannel();
    QList<CopyReport> reports;
    for (auto &copy : running) {
        if (!copy->waitForFinished(kHangMs)) copy->kill();
        copy->waitForFinished(kHangMs);
        reports.append(reportOf(*copy));
    }
    return reports;
}

OtherCopyHolds::OtherCopyHolds() : conn_(openFile(db::DataFilePath))
{
    db::exec(QStringLiteral("BEGIN IMMEDIATE"), {}, conn_);
    sqlite3_busy_timeout(db::sqliteHandle(db::MainConn()), 20);
}

void OtherCopyHolds::release()
{
    if (conn_.isEmpty()) return;
    db::exec(QStringLiteral("COMMIT"), {}, conn_);
    closeFile(db::DataFilePath);
    conn_.clear();
}

QString fileInUseMessage(core::InputKept inputKept)
{
    const QString told = core::ResString(QStringLiteral("MdbMirl3142mes"), {});
    if (inputKept == core::InputKept::No) return told;
    return told + QStringLiteral("\r\n") + core::ResString(QStringLiteral("MdbMirl3144mes"), {});
}

} // namespace mirltest
