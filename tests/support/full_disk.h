#pragma once
// A full disk under one folder, as the database engine meets it: while a FullDisk lives,
// every write of the engine to a file of that folder (a database, its journal) fails as a
// write to a full disk fails, and the engine reports it as it would ("database or disk is
// full"). Reads go on as before; files written without the engine are not concerned.

#include <QString>

namespace mirltest {

class FullDisk
{
public:
    explicit FullDisk(const QString &folder);
    ~FullDisk();
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;

    // The engine's writes refused since this one began.
    int refusedWrites() const;
};

} // namespace mirltest
