#pragma once
// Copies of the program saving on one data file at the same time, each a process with a
// program folder of its own (tests/helpers/saving_copy.cpp), for the tests and the benchmark
// of two copies on one file.

#include "ui/messages/save_guard.h"

#include <QList>
#include <QMap>
#include <QString>

namespace mirltest {

// What one copy said at its end.
struct CopyReport
{
    bool finished = false;            // it ran its rounds and said so
    QMap<qint32, int> entries, exits; // saved, by stock line
    int told = 0;                     // refused as the file was in use, and told so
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

// The other copy of the program holds the attached data file for a save of its own, longer
// than this copy waits, until release().
class OtherCopyHolds
{
public:
    OtherCopyHolds();
    ~OtherCopyHolds() { release(); }
    OtherCopyHolds(const OtherCopyHolds &) = delete;
    OtherCopyHolds &operator=(const OtherCopyHolds &) = delete;
    void release();

private:
    QString conn_;
};

// What a save met by such a hold tells, in the interface language; by a job whose window
// keeps no typed input (a compaction, an import, a restore), without the line saying so.
QString fileInUseMessage(core::InputKept inputKept = core::InputKept::Yes);

} // namespace mirltest
