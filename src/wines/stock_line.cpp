/*
 * Looks up one row of the Solde table by the key already in the caller's record and overwrites
 * that whole record with the result.
 */
#include "wines/stock_line.h"

#include "core/errors.h"
#include "db/connection.h"

namespace wines {

void ReadStockLine(db::SoldeRow &rec)
{
    core::ErrTable = QStringLiteral("Solde");
    const db::QueryRows rows = db::select(
        QStringLiteral("SELECT Sol_Id, Cli_Id, Pay_Id, Ter_Id, Cat_Id, App_Id, Cru_Id, Mil_Id, Cnt_Id "
                       "FROM Solde WHERE Sol_Id = ?"),
        {rec.Sol_Id});
    // Wiped after the query has used the key, so when no row matches, Sol_Id too comes back as a
    // blank record's value.
    rec = db::SoldeRow{};
    if (rows.count() == 0) return;
    auto id = [&rows](const char *column) { return rows.value(0, QLatin1String(column)).toInt(); };
    rec.Sol_Id = id("Sol_Id");
    rec.Cli_Id = id("Cli_Id");
    rec.Pay_Id = id("Pay_Id");
    rec.Ter_Id = id("Ter_Id");
    rec.Cat_Id = id("Cat_Id");
    rec.App_Id = id("App_Id");
    rec.Cru_Id = id("Cru_Id");
    rec.Mil_Id = id("Mil_Id");
    rec.Cnt_Id = id("Cnt_Id");
}

} // namespace wines
