#pragma once
// Fmirl71: changes the supplier given by its id: its name, particulars and type, a type
// typed by hand being created after a question. Validate rewrites the supplier's row,
// unless another supplier already has the name; its entries keep referring to it.

#include "windows/wines/supplier_window.h"

namespace wines {

class Fmirl71 : public SupplierWindow
{
    Q_OBJECT
public:
    explicit Fmirl71(qint32 supplierId, QWidget *parent = nullptr);

protected:
    bool save(db::FournisseurRow &supplier) override;
    qint32 supplierId() const override { return supplierId_; }
    bool selectsNewType() const override { return false; }

private:
    void load();

    qint32 supplierId_;
};

} // namespace wines
