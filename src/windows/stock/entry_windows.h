#pragma once
// What the windows that the bottle entry window opens through the window table give back.

#include <QString>

namespace stock {

// The supplier window ("Fmirl7"): the content of its name box, however it closed, and
// whether it saved a supplier (the program-wide Fournisseur record then holds it).
struct SupplierWindowResult
{
    QString name;
    bool saved = false;
};

} // namespace stock
