/*
 * Ties the owners' table to ClientState and the ClientRow record through one shared RecordTable,
 * to which the functions forward.
 */
#include "db/owners.h"

#include "db/table_gateway.h"

namespace db {

namespace {

// Built at the first call and kept for the program's life, so every function works on the same
// cached rows.
RecordTable<ClientRow> &client()
{
    static RecordTable<ClientRow> t(ClientState, [] {
        auto d = describeTable<ClientRow>(
            QStringLiteral("Client"), QStringLiteral("Cli_Id"),
            QStringLiteral("SELECT * FROM Client ORDER BY Client.Nom, Client.Prénom;"),
            QStringLiteral("Client"),
            {id(QStringLiteral("Cli_Id"), &ClientRow::Cli_Id), label(QStringLiteral("Nom"), &ClientRow::Nom),
             text(QStringLiteral("Prénom"), &ClientRow::Prénom),
             text(QStringLiteral("Adr1"), &ClientRow::Adr1),
             number(QStringLiteral("Monnaie"), &ClientRow::Monnaie),
             stamp(QStringLiteral("CliMaj"), &ClientRow::CliMaj)},
            &ClientClose);
        // describeTable() has filled these in, so the changes must come after it.
        d.words.open.clear();
        d.words.read.clear();
        d.nextKeepsBookmark = false;
        return d;
    }());
    return t;
}

} // namespace

void ClientOpen()
{
    client().open();
}
void ClientClose()
{
    client().close();
}
void ClientRead(ClientRow &rec)
{
    client().readColumns(rec);
}
void ClientFindId(ClientRow &rec)
{
    // The search value is taken from rec.Cli_Id, which the caller sets first.
    static const Finder<ClientRow> f{{byValue(number(QStringLiteral("Cli_Id"), &ClientRow::Cli_Id))}};
    client().find(rec, f);
}

} // namespace db
