#pragma once
// One transaction on the main connection, rolled back unless commit() was called: every
// save that writes several tables runs inside one, and shows no window while it is open.
// Opened inside another, it is a savepoint of the outer one: its commit hands its writes
// to the outer transaction, its rollback undoes them alone and leaves the outer one usable.
// A rollback, at any depth, makes the cached rows of every table be read afresh.

#include "data/db/connection.h"

namespace db {

class Transaction
{
public:
    explicit Transaction(Writes writes = Writes::DataFile) { TransBegin(writes); }
    ~Transaction()
    {
        if (done_) return;
        try {
            TransRollback();
        } catch (...) {
            // Leaving a failed save must not end the program; the error in hand is reported.
        }
    }
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    void commit()
    {
        TransCommit();
        done_ = true;
    }

private:
    bool done_ = false;
};

} // namespace db
