/*
 * Opens the supplier form with the name taken from db::Fournisseur, and after a successful save
 * puts the written row back there.
 */
#include "windows/wines/supplier_creation_window.h"

#include "data/core/texts.h"
#include "data/db/reference_records.h"
#include "data/wines/supplier_save.h"
#include "ui/messages/save_guard.h"

#include <QLineEdit>

namespace wines {

Fmirl7::Fmirl7(QWidget *parent)
    : SupplierWindow(QStringLiteral("Fmirl7"), QStringLiteral("7"), 1018, 1008, parent)
{
    setUp(core::SharedText(QStringLiteral("MMirl20772tit")));
    txtNom->setText(db::Fournisseur.FouNom.trimmed());
}

bool Fmirl7::save(db::FournisseurRow &supplier)
{
    // When the save fails, db::Fournisseur and saved_ keep their values and the caller gets false.
    if (!core::HandleSave(name(), QStringLiteral("btnValider_Click"), [&] { SaveNewSupplier(supplier); }))
        return false;
    db::Fournisseur = supplier;
    saved_ = true;
    return true;
}

} // namespace wines
