#pragma once
// Opening every table of the record layer once a data file is open, created, reconnected
// or restored.

namespace db {

// Opens the tables in their fixed order, selects the current owner from the setting
// "Owner" (CurCli, the Client record, and its currency in CliDevise), gives an empty
// exit-type table its five standard exit types, and brings older tables up to date. An
// error ends it at the failing step, the tables opened before staying open. A table
// already open is left as it is, so a second call only reselects the owner.
void OpenAllTables();

} // namespace db
