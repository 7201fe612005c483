/*
 * Reads the supplier and its type through the program-wide db::Fournisseur and db::TypFou records,
 * copies them into the boxes of the base window, and writes the edited row on save. The load runs
 * after setUp, under its own error guard.
 */
#include "windows/wines/supplier_modification_window.h"

#include "data/core/globals.h"
#include "data/core/texts.h"
#include "data/db/reference_records.h"
#include "data/db/suppliers.h"
#include "data/wines/supplier_save.h"
#include "ui/messages/error_guard.h"
#include "ui/messages/save_guard.h"
#include "windows/wines/pick_combo.h"

#include <QComboBox>
#include <QLineEdit>

namespace wines {

Fmirl71::Fmirl71(qint32 supplierId, QWidget *parent)
    : SupplierWindow(QStringLiteral("Fmirl71"), QStringLiteral("71"), 1017, 1018, parent),
      supplierId_(supplierId)
{
    setUp(text(QStringLiteral("0764tit")));
    core::Handle(name(), QStringLiteral("Form_Load"), [this] { load(); });
}

void Fmirl71::load()
{
    // The id is put into the record first, because the search takes its key from the record it
    // fills.
    db::Fournisseur.Fou_Id = supplierId_;
    db::FournisseurFindId(db::Fournisseur);
    const std::pair<QLineEdit *, QString> boxes[] = {
        {txtNom, db::Fournisseur.FouNom.trimmed()}, {txtAdr, db::Fournisseur.FouAdr.trimmed()},
        {txtCPo, db::Fournisseur.FouCPo.trimmed()}, {txtVille, db::Fournisseur.FouVil.trimmed()},
        {txtTel, db::Fournisseur.FouTel.trimmed()}, {txtFax, db::Fournisseur.FouFax.trimmed()},
        {txtObs, db::Fournisseur.FouObs.trimmed()}};
    for (const auto &[box, value] : boxes)
        box->setText(value);
    // The supplier's type, when it names one.
    db::TypFou.TFo_Id = db::Fournisseur.TFo_Id;
    db::TypFouFindId(db::TypFou);
    const QString type = db::TypFou.TFoLib.trimmed();
    // An empty type name selects -1, meaning no type. Otherwise the entry must equal the trimmed
    // name exactly.
    selectType(type.isEmpty() ? -1 : findEntry(cmbTypFou, [&type](const QString &e) { return e == type; }));
}

bool Fmirl71::save(db::FournisseurRow &supplier)
{
    // The shared record takes the new values only once the write has succeeded.
    if (!core::HandleSave(name(), QStringLiteral("btnValider_Click"), [&] { SaveSupplier(supplier); }))
        return false;
    db::Fournisseur = supplier;
    return true;
}

} // namespace wines
