#pragma once
// Fmirl7: creates the supplier whose name the bottle entry window could not find. The
// entry window puts the name in the program-wide supplier record (db::Fournisseur) before
// it opens the window; the user completes the particulars and picks (or creates) the
// supplier's type. Validate writes the supplier, unless another one already has its name,
// and closes the window; closing it otherwise writes no supplier. However it closes, the
// window hands back the text of its name box as typed.

#include "windows/wines/supplier_window.h"

namespace wines {

class Fmirl7 : public SupplierWindow
{
    Q_OBJECT
public:
    explicit Fmirl7(QWidget *parent = nullptr);

    // True once Validate wrote the supplier (db::Fournisseur then holds it).
    bool saved() const { return saved_; }

protected:
    bool save(db::FournisseurRow &supplier) override;
    qint32 supplierId() const override { return 0; }
    bool selectsNewType() const override { return true; }

private:
    bool saved_ = false;
};

} // namespace wines
