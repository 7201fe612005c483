#pragma once
// Record access of the owners (table Client). The finders leave their filter, Next keeps
// no bookmark, and an owner is never deleted.

#include "data/db/stock_records.h"
#include "data/db/table_state.h"

namespace db {

extern TableState ClientState;

void ClientOpen();
void ClientClose();
void ClientRead(ClientRow &rec);
// The first owner in name and first-name order.
void ClientFirst(ClientRow &rec);
void ClientNext(ClientRow &rec);
void ClientFindId(ClientRow &rec);
// By name and first name; the name gets "#" for its apostrophes in the record itself.
void ClientFindNomPrenom(ClientRow &rec);
// Adds the owner; the record then holds the stored row with its id.
void ClientAdd(ClientRow &rec);
// Rewrites the owner found last; the record's name keeps its "#".
void ClientUpdate(ClientRow &rec);

} // namespace db
