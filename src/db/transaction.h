#pragma once
// One transaction on the main connection, rolled back unless commit() was called: every
// save that writes several tables runs inside one, and shows no window while it is open.

#include "db/connection.h"

namespace db {

class Transaction
{
public:
    Transaction() { TransBegin(); }
    ~Transaction()
    {
        if (!done_) TransRollback();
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
