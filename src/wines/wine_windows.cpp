/*
 * Runs the wine windows modally, so control returns to the caller once the window has closed.
 */
#include "wines/wine_windows.h"

#include "core/globals.h"
#include "wines/grape_mix_window.h"
#include "wines/wine_creation_window.h"
#include "wines/wine_modification_window.h"

namespace wines {

std::optional<db::CruRow> CreateWine(QWidget *parent)
{
    // The flag is global: left set by an abandoned creation, it could discard this one.
    CruAbandoned = false;
    {
        Fmirl2A window(parent);
        window.exec();
    }
    if (CruAbandoned) return std::nullopt;
    return db::Cru;
}

void ModifyWine(QWidget *parent)
{
    Fmirl2B window(parent);
    window.exec();
}

void EditGrapeMix(QWidget *parent)
{
    Fmirl2C window(parent);
    window.exec();
}

} // namespace wines
