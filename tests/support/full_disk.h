#pragma once
// A full disk under one folder: while a FullDisk lives, every write of the engine to a file
// of that folder (a database, its journal) fails as a write to a full disk fails, and the
// engine reports it as it would ("database or disk is full"); every other write to a file
// there fails with ENOSPC. Reads go on as before, and files can still be made and removed.

#include <QString>

namespace mirltest {

class FullDisk
{
public:
    explicit FullDisk(const QString &folder);
    ~FullDisk();
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;

    // The writes refused since this one began.
    int refusedWrites() const;
};

} // namespace mirltest
