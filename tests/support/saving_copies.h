#pragma once
// Copies of the program saving on one data file at the same time, each a process with a
// program folder of its own (tests/helpers/saving_copy.cpp), for the tests and the benchmark
// of two copies on one file; a copy stopped in the middle of a save; what the engine does
// with the files while a copy saves.

#include "ui/messages/save_guard.h"

#include <QList>
#include <QMap>
#include <QMetaType>
#include <QString>

#include <functional>
#include <memory>

class QProcess;

namespace mirltest {

// What one copy said at its end.
struct CopyReport
{
    bool finished = false;            // it ran its rounds and said so
    QMap<qint32, int> entries, exits; // saved, by stock line
    int told = 0;                     // refused as the file was in use, and told so
    int replaced = 0;                 // refused as another copy had replaced the file, and told so
    int failed = 0;                   // any other window shown
    int saves = 0;                    // tried
    qint64 ms = 0;                    // the time its rounds took
    QString errors;                   // what it wrote on its error output
};

// Starts `copies` copies of the saving program on the data file, waits until each has the
// file open, then lets them all save at once: `rounds` rounds of one bottle in and one out
// of each stock line of `lines`, each bottle placed in a cell of the rack "Cave" then taken
// from it. Returns their reports once all have ended.
QList<CopyReport> runSavingCopies(const QString &program, const QString &dataFile, int copies, int rounds,
                                  const QList<qint32> &lines);

// One such copy saving on the data file while this process works on it too: at the start of
// each of its `rounds` rounds, as soon as the copy has been let go, `meanwhile` runs here with
// the round's number. With `reopenEvery` above 0 the copy opens the data file afresh at its
// path before every `reopenEvery`th save; otherwise it keeps it open from its start.
CopyReport runSavingCopyBeside(const QString &program, const QString &dataFile, int rounds,
                               const QList<qint32> &lines, int reopenEvery,
                               const std::function<void(int round)> &meanwhile);

// A copy started with a folder of its own for its temporary files (its program folder among
// them), that saves as runSavingCopies' copies do, one round, and is killed at the
// `atWrite`th write that its engine makes on the data file after `savesBefore` saves. With
// `atWrite` 0 it is not killed, and it says how many writes each save made.
struct KilledCopy
{
    bool killed = false;      // it ended by the kill
    QString folder;           // its program folder
    QList<int> writesBySave;  // with no kill: the data file's writes of each save
    QList<int> superJournals; // with no kill: the super-journals each save opened
    QString errors;           // what it wrote on its error output
};
KilledCopy runKilledCopy(const QString &program, const QString &dataFile, const QString &tempFolder,
                         const QList<qint32> &lines, int savesBefore, int atWrite);

// A copy that saves `value` under `key` in the settings of the program folder `folder` (with
// `dataFile` as its data file), killed at the `atWrite`th write that its engine makes on the
// settings file in that save. With `atWrite` 0 it is not killed, and writesBySave holds the
// writes that the save made.
KilledCopy runKilledSettingSave(const QString &program, const QString &folder, const QString &dataFile,
                                const QString &key, const QString &value, int atWrite);

// A copy of the program that makes a new data file at `path`, pre-loaded from the template as
// File > New makes it, its temporary files (its program folder among them) in `tempFolder`. At
// the first write its engine makes on the file it builds beside `path`, it is killed (the
// constructor returns once it has ended), or it waits there (the constructor returns then)
// until finish() lets it go on.
class NewFileCopy
{
public:
    enum class AtFirstWrite { Killed, Waits };
    NewFileCopy(const QString &program, const QString &tempFolder, const QString &path, AtFirstWrite at);
    ~NewFileCopy();
    NewFileCopy(const NewFileCopy &) = delete;
    NewFileCopy &operator=(const NewFileCopy &) = delete;

    bool killed() const;
    // Lets the copy go on; true when it put its file in place.
    bool finish();
    // What it wrote on its error output so far.
    QString errors();

private:
    std::unique_ptr<QProcess> copy_;
};

// While one lives, the engine's file system is one that counts what the connections opened
// since open and write (the files they had open before keep the engine's own), and that may
// kill the process at a write. The counts run from the first watch of the process on: take
// the difference over what is watched.
class EngineFileWatch
{
public:
    EngineFileWatch();
    ~EngineFileWatch();
    EngineFileWatch(const EngineFileWatch &) = delete;
    EngineFileWatch &operator=(const EngineFileWatch &) = delete;

    // The super-journals opened (the journal that names the journals of a commit of several
    // files), and the journals of single files opened, whose database file is `path`.
    int superJournalsOpened() const;
    int journalsOpened(const QString &path) const;
    // The writes made on the database file `path` (not its journal).
    int writesTo(const QString &path) const;
    // Kills this process (SIGKILL) at the `n`th write on the database file `path` from now.
    void killAtWrite(const QString &path, int n);
};

// How the other copy holds the data file: for a save of its own, for a long read (a report),
// or alone, as its compaction or its restore holds it (no read nor write of another copy).
enum class Hold { Saving, Reading, Exclusive };

// The other copy of the program holds the attached data file, longer than this copy waits
// (its wait cut to 20 ms meanwhile), until release().
class OtherCopyHolds
{
public:
    explicit OtherCopyHolds(Hold hold = Hold::Saving);
    ~OtherCopyHolds() { release(); }
    OtherCopyHolds(const OtherCopyHolds &) = delete;
    OtherCopyHolds &operator=(const OtherCopyHolds &) = delete;
    void release();

private:
    QString conn_;
};

// Another copy of the program replaces the data file, as its restore or its compaction does: a
// copy of the file takes its place in one rename, while this copy keeps the replaced one open.
// The replaced file stays reachable under `keptAs`.
void otherCopyReplacesDataFile(const QString &keptAs);
// What a save met by such a file tells, in the interface language.
QString fileReplacedMessage();

// True when another process finds the file at `path` locked for a save or a reading, as the
// system itself tells it (a child's engine would take this process's locks for its own).
bool lockedForOtherProcesses(const QString &path);

// What a save met by such a hold tells, in the interface language; by a job whose window
// keeps no typed input (a compaction, an import, a restore), without the line saying so.
QString fileInUseMessage(core::InputKept inputKept = core::InputKept::Yes);

} // namespace mirltest

Q_DECLARE_METATYPE(mirltest::Hold)
