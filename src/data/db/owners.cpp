/*
 * Gives the owners their record access by forwarding each function to one shared RecordTable,
 * whose description fixes the columns, the sort order and the close and find functions. The
 * outcome is left in ClientState, so a caller checks Status or RowCount after a search, as
 * OpenAllTables and selectOwner do after ClientFindId.
 */
#include "data/db/owners.h"

#include "data/db/table_gateway.h"

namespace db {

namespace {

Field<ClientRow> nom()
{
    return label(QStringLiteral("Nom"), &ClientRow::Nom);
}
Field<ClientRow> prenom()
{
    return text(QStringLiteral("Prénom"), &ClientRow::Prénom);
}

RecordTable<ClientRow> &client()
{
    // Built on the first call and kept, so the functions below all work on the same rows and the
    // same ClientState.
    static RecordTable<ClientRow> t(ClientState, [] {
        auto d = describeTable<ClientRow>(
            QStringLiteral("Client"), QStringLiteral("Cli_Id"),
            QStringLiteral("SELECT * FROM Client ORDER BY Client.Nom, Client.Prénom;"),
            QStringLiteral("Client"),
            {id(QStringLiteral("Cli_Id"), &ClientRow::Cli_Id), nom(), prenom(),
             text(QStringLiteral("Adr1"), &ClientRow::Adr1),
             number(QStringLiteral("Monnaie"), &ClientRow::Monnaie),
             stamp(QStringLiteral("CliMaj"), &ClientRow::CliMaj)},
            &ClientClose, &ClientFindNomPrenom);
        d.words.open.clear();
        d.words.read.clear();
        d.nextKeepsBookmark = false;
        d.updateRequeries = true;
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
void ClientFirst(ClientRow &rec)
{
    client().first(rec);
}
void ClientNext(ClientRow &rec)
{
    client().next(rec);
}
void ClientFindId(ClientRow &rec)
{
    static const Finder<ClientRow> f{{byValue(number(QStringLiteral("Cli_Id"), &ClientRow::Cli_Id))}};
    client().find(rec, f);
}
void ClientFindNomPrenom(ClientRow &rec)
{
    // The name is searched as a label, the first name as a plain value.
    static const Finder<ClientRow> f{{byLabel(nom()), byValue(prenom())}};
    client().find(rec, f);
}
void ClientAdd(ClientRow &rec)
{
    client().add(rec);
}
void ClientUpdate(ClientRow &rec)
{
    client().update(rec);
}

TableState ClientState;

} // namespace db
