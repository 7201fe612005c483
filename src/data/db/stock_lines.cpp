/*
 * Reads and writes the rows of table Solde through one shared table object, built from a field
 * list, a query bound to the owner and a few hooks. The finders turn a record or program-wide
 * values into a filter and hand it to that object, which reads the match into the caller's record.
 * The pick-list functions drive the recordset in SoldeState themselves and clear its filter before
 * they return. SoldeInFile and SoldeCategOfCru query the data file directly, so they are not
 * limited to the rows held; SoldeFindCell does so first, then finds the line among those rows.
 */
#include "data/db/stock_lines.h"

#include "data/core/selection.h"
#include "data/db/colours.h"
#include "data/db/language_labels.h"
#include "data/db/table_gateway.h"
#include "data/db/table_upgrades.h"
#include "data/db/vintages.h"
#include "data/db/writes_by_id.h"

#include <algorithm>
#include <cmath>

namespace db {

namespace {

const QString kSolde = QStringLiteral("Solde");

Field<SoldeRow> idOf(const char *column, qint32 SoldeRow::*member)
{
    return number(QString::fromLatin1(column), member);
}

// SoldeInFile builds its SELECT from this list and reads the values back by position, so a column
// added here is read there too.
QVector<Field<SoldeRow>> columns()
{
    return {id(QStringLiteral("Sol_Id"), &SoldeRow::Sol_Id),
            idOf("Cli_Id", &SoldeRow::Cli_Id),
            idOf("Pay_Id", &SoldeRow::Pay_Id),
            idOf("Ter_Id", &SoldeRow::Ter_Id),
            idOf("Cat_Id", &SoldeRow::Cat_Id),
            idOf("App_Id", &SoldeRow::App_Id),
            idOf("Cru_Id", &SoldeRow::Cru_Id),
            idOf("Mil_Id", &SoldeRow::Mil_Id),
            idOf("Cnt_Id", &SoldeRow::Cnt_Id),
            idOf("Cnd_Id", &SoldeRow::Cnd_Id),
            number(QStringLiteral("QtéCnd"), &SoldeRow::QtéCnd),
            number(QStringLiteral("QtéCnt"), &SoldeRow::QtéCnt),
            number(QStringLiteral("PrixUn"), &SoldeRow::PrixUn),
            number(QStringLiteral("PrixUE"), &SoldeRow::PrixUE),
            number(QStringLiteral("PrixUV"), &SoldeRow::PrixUV),
            text(QStringLiteral("DevOri"), &SoldeRow::DevOri),
            number(QStringLiteral("MntOri"), &SoldeRow::MntOri),
            text(QStringLiteral("Empl"), &SoldeRow::Empl),
            number(QStringLiteral("Apres"), &SoldeRow::Apres),
            number(QStringLiteral("Avant"), &SoldeRow::Avant),
            stamp(QStringLiteral("SolMaj"), &SoldeRow::SolMaj)};
}

// A year of the peak years, or 0 when it is none.
int peakYear(double value)
{
    // Rounded, not cut: the last year comes from a fraction times 10000, which may fall just short
    // of the whole number, such as 2019.9999 for 2020.
    const int year = int(std::lround(value));
    return year < 1900 || year > 3000 ? 0 : year;
}

// Peak years are kept as first year + last year / 10000: a part that is no year is dropped.
void normalisePeakYears(SoldeRow &rec)
{
    if (rec.MntOri == 0) return;
    const double whole = std::floor(rec.MntOri);
    const int first = peakYear(whole);
    const int last = peakYear((rec.MntOri - whole) * 10000.0);
    // 2010.2020 gives 2010 and 2020 and is rebuilt as it was; 2010.05 gives 2010 and 500, which is
    // no year, so 2010 alone is kept; 0.2020 keeps a last year without a first one.
    rec.MntOri = first + last / 10000.0;
}

RecordTable<SoldeRow> &solde()
{
    static RecordTable<SoldeRow> t(SoldeState, [] {
        auto d = describeTable<SoldeRow>(
            kSolde, QStringLiteral("Sol_Id"),
            QStringLiteral("SELECT * FROM Solde WHERE Cli_Id = ? ORDER BY Solde.Sol_Id;"), kSolde, columns(),
            &SoldeClose, &SoldeFindKey);
        // CurCli is looked up when the values are asked for, not when the table is described, so a
        // change of owner shows only once the rows are opened again.
        d.queryValues = [] { return QVariantList{core::CurCli}; };
        d.open = &SoldeOpen;
        d.next = NextMode::StopAtEnd;
        d.closeCancelsEdit = true;
        d.afterRead = &normalisePeakYears;
        d.addLandsOnNewRow = true;
        return d;
    }());
    return t;
}

Condition is(const char *column, qint32 value)
{
    return {QString::fromLatin1(column), value};
}

// The finders of the frame: the filter is dropped again once the row is read.
Finder<SoldeRow> finderWhere(std::function<Filter(const SoldeRow &)> where, bool countAll = false)
{
    Finder<SoldeRow> f;
    f.countAll = countAll;
    f.keepFilter = false;
    // The condition is a function because the finders are static: it is run with the values of the
    // search at hand, not with those of the first one.
    f.where = std::move(where);
    return f;
}

Filter ownerWineKey(const SoldeRow &r)
{
    return {is("Cli_Id", r.Cli_Id), is("Pay_Id", r.Pay_Id), is("Ter_Id", r.Ter_Id), is("Cat_Id", r.Cat_Id),
            is("App_Id", r.App_Id), is("Cru_Id", r.Cru_Id), is("Mil_Id", r.Mil_Id)};
}

// The steps the pick-list finders share: the rows of the key, or the blank record when
// the owner has no stock line or nothing matches. Returns the number of matches.
int filterForList(SoldeRow &rec, const Filter &filter)
{
    gateway::setContext(kSolde);
    solde().openIfNeeded();
    SoldeState.Rs.clearFilter();
    if (SoldeState.RowCount <= 0) {
        SoldeState.Status = -1;
        solde().read(rec);
        return 0;
    }
    // The filter stays on when this returns with matches, so that the caller can walk them; the
    // caller must then clear it, or later reads would see only these rows.
    SoldeState.Rs.setFilter(filter);
    SoldeMatches = SoldeState.Rs.recordCount();
    if (SoldeMatches == 0) {
        // With this status the read blanks the record, so that it does not keep the values of an
        // earlier line; when there are matches the record is left alone here.
        SoldeState.Status = -1;
        solde().read(rec);
    } else {
        SoldeState.Status = 0;
    }
    return SoldeMatches;
}

// The vintage of each match, in Sol_Id order; one match is kept as the row found.
PickList fillVintages(SoldeRow &rec, const Filter &filter)
{
    PickList out;
    const int matches = filterForList(rec, filter);
    if (matches > 0) {
        Recordset &rs = SoldeState.Rs;
        out.clear = true;
        if (matches == 1) SoldeState.Bookmark = rs.bookmark();
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
            // The lookup gets a row of its own, not the program-wide Mill, from which
            // SoldeFindRefs takes part of its key. Labels are not checked for repeats: one vintage
            // held in two containers is listed twice by SoldeFillMill.
            MillRow vintage;
            vintage.Mil_Id = rs.value(QStringLiteral("Mil_Id")).toInt();
            MillFindId(vintage);
            out.items.append({vintage.MilLib.trimmed(), {}, {}});
        }
    }
    SoldeState.Rs.clearFilter();
    return out;
}

} // namespace

void SoldeOpen()
{
    auto &t = solde();
    if (t.state().ready()) return;
    if (!BaseOpen) zzInitmirl();
    gateway::setContext(kSolde);
    // The column must be there before the rows are opened, since the field list reads PrixUV from
    // them.
    addMissingColumns(kSolde, {QStringLiteral("PrixUV")});
    t.openRows();
}

void SoldeClose()
{
    solde().close();
}

void SoldeRead(SoldeRow &rec)
{
    solde().readColumns(rec);
}

void SoldeFirst(SoldeRow &rec)
{
    solde().first(rec);
}

void SoldeNext(SoldeRow &rec)
{
    solde().next(rec);
}

void SoldeFindId(SoldeRow &rec)
{
    static const Finder<SoldeRow> f =
        finderWhere([](const SoldeRow &r) { return Filter{is("Sol_Id", r.Sol_Id)}; }, true);
    solde().find(rec, f);
}

void SoldeFindKey(SoldeRow &rec)
{
    static const Finder<SoldeRow> f =
        finderWhere([](const SoldeRow &r) { return ownerWineKey(r) << is("Cnt_Id", r.Cnt_Id); });
    solde().find(rec, f);
}

void SoldeFindKeyAlt(SoldeRow &rec)
{
    SoldeFindKey(rec);
}

void SoldeAdd(SoldeRow &rec)
{
    solde().add(rec);
}

void SoldeUpdate(SoldeRow &rec)
{
    solde().update(rec);
}

void SoldeUpdateById(const SoldeRow &rec)
{
    updateById(solde().desc(), rec);
}

void SoldeUpdateColumnsById(const SoldeRow &rec, const QStringList &columns)
{
    updateById(solde().desc(), rec, columns);
}

SoldeRow SoldeInFile(qint32 Sol_Id)
{
    gateway::setContext(kSolde);
    const TableDesc<SoldeRow> &d = solde().desc();
    const QVector<Field<SoldeRow>> &fields = d.fields;
    QStringList names;
    for (const Field<SoldeRow> &f : fields)
        names << u'"' + f.column + u'"';
    const QVector<SoldeRow> rows = queryRows<SoldeRow>(
        QStringLiteral("SELECT %1 FROM Solde WHERE Sol_Id = ?").arg(names.join(QStringLiteral(", "))),
        {Sol_Id}, [&d, &fields](const QSqlQuery &q, SoldeRow &r) {
            // Value i belongs to field i because the names were joined in the same order; a Null
            // becomes the field's own replacement value.
            for (int i = 0; i < fields.size(); ++i)
                fields.at(i).set(r, gateway::nullAs(q.value(i), fields.at(i).ifNull));
            if (d.afterRead) d.afterRead(r);
        });
    return rows.isEmpty() ? SoldeRow{} : rows.first();
}

void SoldeDelete(SoldeRow &rec, bool reconnect)
{
    solde().removeById(rec.Sol_Id, reconnect);
}

void SoldeFindRefs(SoldeRow &rec)
{
    static const Finder<SoldeRow> f = finderWhere(
        [](const SoldeRow &) {
            // The record passed in gives nothing to the key and only receives the result, so
            // Client, Terroir and the others must be set before the call.
            return Filter{is("Cli_Id", Client.Cli_Id),  is("Pay_Id", Terroir.Pay_Id),
                          is("Ter_Id", Terroir.Ter_Id), is("Cat_Id", Categ.Cat_Id),
                          is("App_Id", App.App_Id),     is("Cru_Id", Cru.Cru_Id),
                          is("Mil_Id", Mill.Mil_Id),    is("Cnt_Id", Cont.Cnt_Id)};
        },
        true);
    solde().find(rec, f);
}

void SoldeFindRefsAnyMil(SoldeRow &rec)
{
    static const Finder<SoldeRow> f = finderWhere(
        [](const SoldeRow &) {
            // The country is read from Pays, where SoldeFindRefs takes it from Terroir: both must
            // hold the same country for the two finders to look for the same wine.
            return Filter{is("Cli_Id", Client.Cli_Id),  is("Pay_Id", Pays.Pay_Id),
                          is("Ter_Id", Terroir.Ter_Id), is("Cat_Id", Categ.Cat_Id),
                          is("App_Id", App.App_Id),     is("Cru_Id", Cru.Cru_Id)};
        },
        true);
    solde().find(rec, f);
}

void SoldeFindChoice(SoldeRow &rec)
{
    static const Finder<SoldeRow> f = finderWhere([](const SoldeRow &) {
        using namespace core;
        return Filter{is("Cli_Id", CurCli), is("Pay_Id", CurPay), is("Ter_Id", CurTer), is("Cat_Id", CurCat),
                      is("App_Id", CurApp), is("Cru_Id", CurCru), is("Mil_Id", CurMil), is("Cnt_Id", CurCnt)};
    });
    solde().find(rec, f);
}

void SoldeFindTarget(SoldeRow &rec)
{
    static const Finder<SoldeRow> f = finderWhere([](const SoldeRow &) {
        return Filter{is("Cli_Id", Client.Cli_Id),     is("Pay_Id", TgtPays.Pay_Id),
                      is("Ter_Id", TgtTerroir.Ter_Id), is("Cat_Id", TgtCateg.Cat_Id),
                      is("App_Id", TgtApp.App_Id),     is("Cru_Id", TgtCru.Cru_Id),
                      is("Mil_Id", TgtMill.Mil_Id),    is("Cnt_Id", TgtCont.Cnt_Id)};
    });
    solde().find(rec, f);
}

void SoldeFindWineCli(SoldeRow &rec)
{
    static const Finder<SoldeRow> f = finderWhere(&ownerWineKey);
    solde().find(rec, f);
}

PickList SoldeFindOrFillCateg(SoldeRow &rec)
{
    PickList out;
    const int matches =
        filterForList(rec, {is("Cli_Id", rec.Cli_Id), is("Pay_Id", rec.Pay_Id), is("Ter_Id", rec.Ter_Id),
                            is("App_Id", rec.App_Id), is("Cru_Id", rec.Cru_Id), is("Cnt_Id", rec.Cnt_Id)});
    Recordset &rs = SoldeState.Rs;
    if (matches == 1) {
        SoldeState.Bookmark = rs.bookmark();
        solde().read(rec);
    } else if (matches > 1) {
        // The record and the row found stay as they were; the user picks the colour.
        out.clear = true;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
            // The walk overwrites the program-wide Categ, so a caller that still needs its earlier
            // colour must keep a copy.
            Categ.Cat_Id = rs.value(QStringLiteral("Cat_Id")).toInt();
            CategFindId(Categ);
            const QString colour = CatLibLang.trimmed();
            // Colours are compared by label, as the user sees them: several vintages of one colour
            // give a single entry.
            const bool listed = std::any_of(out.items.cbegin(), out.items.cend(),
                                            [&](const PickItem &i) { return i.label == colour; });
            if (!listed) out.items.append({colour, {}, {}});
        }
        // From here the number counts colours, not stock lines: three matches in two colours give
        // 2, and several lines of a single colour give 1 although the record was not filled.
        SoldeMatches = qint32(out.items.size());
    }
    rs.clearFilter();
    return out;
}

PickList SoldeFillMillCnt(SoldeRow &rec)
{
    return fillVintages(rec, {is("Cli_Id", rec.Cli_Id), is("Pay_Id", rec.Pay_Id), is("Ter_Id", rec.Ter_Id),
                              is("App_Id", rec.App_Id), is("Cru_Id", rec.Cru_Id), is("Cat_Id", rec.Cat_Id),
                              is("Cnt_Id", rec.Cnt_Id)});
}

PickList SoldeFillMill(SoldeRow &rec)
{
    return fillVintages(rec, {is("Cli_Id", rec.Cli_Id), is("Pay_Id", rec.Pay_Id), is("Ter_Id", rec.Ter_Id),
                              is("App_Id", rec.App_Id), is("Cru_Id", rec.Cru_Id), is("Cat_Id", rec.Cat_Id)});
}

// Only Cat_Id of Solde changes. When the wine has several stock lines, the one with the lowest
// Sol_Id gives the colour.
void SoldeCategOfCru(const SoldeRow &rec)
{
    gateway::setContext(kSolde);
    // A wine without stock lines gives the colour of a blank record.
    Solde.Cat_Id = scalar(QStringLiteral("SELECT Cat_Id FROM Solde WHERE Cru_Id = ? ORDER BY Sol_Id LIMIT 1"),
                          {rec.Cru_Id})
                       .toInt();
}

void SoldeFindCell()
{
    gateway::setContext(kSolde);
    const QVariant held =
        scalar(QStringLiteral("SELECT RDt.Sol_Id FROM RDt INNER JOIN Rng ON Rng.Rng_Id = RDt.Rng_Id "
                              "WHERE Rng.Cli_Id = ? AND Rng.Nom = ? AND RDt.Lig = ? AND RDt.Col = ? "
                              "ORDER BY RDt.RDt_Id LIMIT 1"),
               {core::CurCli, Rng.Nom.str(), RDt.Lig.str(), RDt.Col.str()});
    // Thrown before Solde is written, so the program-wide stock line keeps its values when no row
    // describes the cell.
    if (!held.isValid())
        throw DbError(dberr::NoCurrentRecord,
                      QStringLiteral("Either BOF or EOF is True, or the current record has been deleted."));
    // The id alone is not enough: the finder fills the other fields of Solde from the rows held,
    // which belong to the current owner, as the rack does.
    Solde.Sol_Id = held.toInt();
    SoldeFindId(Solde);
}

TableState SoldeState;

} // namespace db
