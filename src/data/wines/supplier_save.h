#pragma once
// The writes of the supplier windows' saves, each in one transaction: a failure leaves
// nothing written (the error goes on to the caller, the transaction rolled back), and the
// record handed in keeps what it held.

#include "data/db/reference_records.h"

#include <QString>

namespace wines {

// True when a supplier other than `selfId` has this name as it would be stored (cut to the
// column's width, trimmed, each apostrophe as "#"), compared as the table's key compares
// names (letter case aside).
bool SupplierNameTaken(const QString &name, qint32 selfId);

// Adds the new supplier; the record receives the stored row (its Fou_Id, its name with
// its apostrophes).
void SaveNewSupplier(db::FournisseurRow &supplier);

// Rewrites the supplier of the record's Fou_Id; its entries keep referring to it.
void SaveSupplier(db::FournisseurRow &supplier);

// Adds the new supplier type; the record receives the stored row with its TFo_Id.
void SaveSupplierType(db::TypFouRow &type);

} // namespace wines
