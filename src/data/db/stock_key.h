#pragma once
// The ids that name a wine (country, region, colour, appellation, wine, vintage) and, with
// the owner and the container, its stock line, copied from one row or choice onto another
// (stock lines, movements, classifications).

namespace db {

template <class Row, class Choice> void setWineIdentity(Row &r, const Choice &c)
{
    r.Pay_Id = c.Pay_Id;
    r.Ter_Id = c.Ter_Id;
    r.Cat_Id = c.Cat_Id;
    r.App_Id = c.App_Id;
    r.Cru_Id = c.Cru_Id;
    r.Mil_Id = c.Mil_Id;
}

template <class Row, class Choice> void setStockKey(Row &r, const Choice &c)
{
    r.Cli_Id = c.Cli_Id;
    setWineIdentity(r, c);
    r.Cnt_Id = c.Cnt_Id;
}

} // namespace db
