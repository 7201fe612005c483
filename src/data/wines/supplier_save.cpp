/*
 * Checks supplier names and saves suppliers and supplier types. Each save works on a copy inside a
 * transaction and assigns it to the caller's record only after the commit, so an exception on the
 * way leaves that record unchanged.
 */
#include "data/wines/supplier_save.h"

#include "data/db/connection.h"
#include "data/db/db_error.h"
#include "data/db/suppliers.h"
#include "data/db/table_state.h"
#include "data/db/transaction.h"

namespace wines {

bool SupplierNameTaken(const QString &name, qint32 selfId)
{
    // The name is cut and trimmed before its apostrophes are replaced, to compare like with like:
    // "L'Escale " is looked up as "L#Escale". An id that no supplier has makes the check cover
    // them all.
    QString stored = db::Fixed<32>(name).trimmed();
    db::EscapeApos(stored);
    return db::scalar(QStringLiteral("SELECT count(*) FROM Fournisseur WHERE FouNom = ? COLLATE LABEL "
                                     "AND Fou_Id <> ?"),
                      {stored, selfId})
               .toInt() > 0;
}

void SaveNewSupplier(db::FournisseurRow &supplier)
{
    db::FournisseurRow written = supplier;
    db::Transaction transaction;
    // The add lands the record on the new row, read back with its id.
    db::FournisseurAdd(written);
    transaction.commit();
    supplier = written;
}

void SaveSupplier(db::FournisseurRow &supplier)
{
    db::FournisseurRow written = supplier;
    db::Transaction transaction;
    // The update rewrites the row the last find of the supplier stands on.
    db::FournisseurRow at;
    // The find uses a record of its own, because reading the row into the edited copy would
    // overwrite the changes about to be saved.
    at.Fou_Id = written.Fou_Id;
    db::FournisseurFindId(at);
    if (db::FournisseurState.Status != 0)
        throw db::DbError(db::dberr::RowNotFound,
                          QStringLiteral("The supplier is no longer in the data file."));
    db::FournisseurUpdate(written);
    // The caller gets the name back with its apostrophes, not with the "#" of the stored form.
    QString name = written.FouNom.str();
    db::UnescapeApos(name);
    written.FouNom = name;
    transaction.commit();
    supplier = written;
}

void SaveSupplierType(db::TypFouRow &type)
{
    db::TypFouRow written = type;
    db::Transaction transaction;
    db::TypFouAdd(written);
    transaction.commit();
    type = written;
}

} // namespace wines
