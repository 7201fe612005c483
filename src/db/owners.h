#pragma once
// Record access of the owners (table Client): what the start-up opening needs to select
// the current owner.

#include "db/stock_records.h"
#include "db/table_state.h"

namespace db {

inline TableState ClientState;

void ClientOpen();
void ClientClose();
void ClientRead(ClientRow &rec);
void ClientFindId(ClientRow &rec);

} // namespace db
