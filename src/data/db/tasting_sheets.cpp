/*
 * Reads and writes the Deg table in two ways. The record verbs go through the one RecordTable that
 * deg() holds, sharing its rows and position in DegState; the functions by id write straight to
 * the table and then close those shared rows. Both ways rely on the field list built by columns().
 * Three of the finders filter on the same seven owner and wine columns and differ only in where
 * the values come from.
 */
#include "data/db/tasting_sheets.h"

#include "data/core/selection.h"
#include "data/db/table_gateway.h"
#include "data/db/table_upgrades.h"
#include "data/db/writes_by_id.h"

namespace db {

namespace {

const QString kDeg = QStringLiteral("Deg");
constexpr int kMarks = 70;
// The marks that older sheets tables lack.
constexpr int kFirstLaterMark = 65;

// Pads the number to two digits: 5 gives Check05 and 65 gives Check65.
QString markColumn(int n)
{
    return QStringLiteral("Check%1").arg(n, 2, 10, QLatin1Char('0'));
}

// Mark n of the grid, a yes/no column.
Field<DegRow> mark(int n)
{
    // Marks count from 1 and the array from 0, so Check01 is Check[0] and Check70 is Check[69]; n
    // must stay within 1 to kMarks. The lambdas hold n by value because the field outlives this
    // call.
    Field<DegRow> f;
    f.column = markColumn(n);
    f.form = Form::Number;
    f.get = [n](const DegRow &r) { return QVariant(r.Check[n - 1]); };
    f.set = [n](DegRow &r, const QVariant &v) { r.Check[n - 1] = v.toBool(); };
    return f;
}

Field<DegRow> num(const char *column, qint32 DegRow::*member)
{
    return number(QString::fromLatin1(column), member);
}

QVector<Field<DegRow>> columns()
{
    QVector<Field<DegRow>> out{id(QStringLiteral("Deg_Id"), &DegRow::Deg_Id),
                               num("Cli_Id", &DegRow::Cli_Id),
                               num("Pay_Id", &DegRow::Pay_Id),
                               num("Ter_Id", &DegRow::Ter_Id),
                               num("Cat_Id", &DegRow::Cat_Id),
                               num("App_Id", &DegRow::App_Id),
                               num("Cru_Id", &DegRow::Cru_Id),
                               num("Mil_Id", &DegRow::Mil_Id)};
    for (int n = 1; n <= kMarks; ++n)
        out.append(mark(n));
    out.append(stamp(QStringLiteral("DegMaj"), &DegRow::DegMaj));
    return out;
}

RecordTable<DegRow> &deg()
{
    // Built at the first call and kept. Only the addresses of DegClose and DegFindId are handed
    // over: calling either while t is being built would enter this initialisation again.
    static RecordTable<DegRow> t(DegState, [] {
        return describeTable<DegRow>(kDeg, QStringLiteral("Deg_Id"), QStringLiteral("SELECT * FROM Deg;"),
                                     kDeg, columns(), &DegClose, &DegFindId);
    }());
    return t;
}

Condition is(const char *column, qint32 value)
{
    return {QString::fromLatin1(column), value};
}

// The owner and wine of a sheet, from wherever the finder takes them.
Filter ownerAndWine(qint32 cli, qint32 pay, qint32 ter, qint32 cat, qint32 app, qint32 cru, qint32 mil)
{
    return {is("Cli_Id", cli), is("Pay_Id", pay), is("Ter_Id", ter), is("Cat_Id", cat),
            is("App_Id", app), is("Cru_Id", cru), is("Mil_Id", mil)};
}

Finder<DegRow> finderWhere(std::function<Filter(const DegRow &)> where)
{
    Finder<DegRow> f;
    f.where = std::move(where);
    return f;
}

} // namespace

void DegOpen()
{
    deg().open();
}

void DegClose()
{
    deg().close();
}

void DegRead(DegRow &rec)
{
    deg().readColumns(rec);
}

void DegFirst(DegRow &rec)
{
    deg().first(rec);
}

void DegNext(DegRow &rec)
{
    deg().next(rec);
}

void DegFindId(DegRow &rec)
{
    static const Finder<DegRow> f{{byValue(num("Deg_Id", &DegRow::Deg_Id))}};
    deg().find(rec, f);
}

void DegFindChoice(DegRow &rec)
{
    // The finder is kept between calls but not the values: the lambda captures nothing and reads
    // the current selection each time it runs.
    static const Finder<DegRow> f = finderWhere([](const DegRow &) {
        using namespace core;
        return ownerAndWine(CurCli, CurPay, CurTer, CurCat, CurApp, CurCru, CurMil);
    });
    deg().find(rec, f);
}

void DegFindKey(DegRow &rec)
{
    // Here the filter comes from the record passed in, so its seven owner and wine ids must be set
    // before the call.
    static const Finder<DegRow> f = finderWhere([](const DegRow &r) {
        return ownerAndWine(r.Cli_Id, r.Pay_Id, r.Ter_Id, r.Cat_Id, r.App_Id, r.Cru_Id, r.Mil_Id);
    });
    deg().find(rec, f);
}

void DegFindSolde(DegRow &rec)
{
    static const Finder<DegRow> f = finderWhere([](const DegRow &) {
        return ownerAndWine(Solde.Cli_Id, Solde.Pay_Id, Solde.Ter_Id, Solde.Cat_Id, Solde.App_Id,
                            Solde.Cru_Id, Solde.Mil_Id);
    });
    deg().find(rec, f);
}

void DegAdd(DegRow &rec)
{
    deg().add(rec);
}

void DegUpdate(DegRow &rec)
{
    deg().update(rec);
}

void DegDelete(DegRow &rec)
{
    deg().removeById(rec.Deg_Id, true);
}

qint32 DegAddById(const DegRow &rec)
{
    gateway::setContext(kDeg);
    checkWriteAllowed(kDeg);
    // Names and values grow side by side, so that each placeholder meets its own column.
    QStringList names;
    QVariantList values;
    for (const Field<DegRow> &f : deg().desc().fields) {
        // Left out so that the database gives the id.
        if (f.form == Form::Id) continue;
        names << f.column;
        if (f.form == Form::RowStamp) {
            // The stamp is renewed before its two parts are joined; the DegMaj held by the record
            // is ignored.
            SetMajStamp();
            values << StampDate + StampTime;
        } else {
            values << f.get(rec);
        }
    }
    // The column names come from the table description, the values are bound.
    exec(
        QStringLiteral("INSERT INTO Deg (%1) VALUES (%2)")
            .arg(names.join(QStringLiteral(", ")), QStringList(names.size(), QStringLiteral("?")).join(u',')),
        values);
    // Must follow the insert directly: another insert on this connection would change the answer.
    const qint32 newId = scalar(QStringLiteral("SELECT last_insert_rowid()")).toInt();
    DegClose();
    gateway::markChanged();
    return newId;
}

void DegUpdateById(const DegRow &rec)
{
    checkWriteAllowed(kDeg);
    updateById(deg().desc(), rec);
    DegClose();
}

bool DegDeleteById(qint32 id)
{
    gateway::setContext(kDeg);
    checkWriteAllowed(kDeg);
    // The count of rows removed decides the result. With an unknown id nothing is deleted and
    // false is returned, yet the shared rows are still closed and the data still marked as
    // changed.
    const bool deleted = exec(QStringLiteral("DELETE FROM Deg WHERE Deg_Id = ?"), {id}) > 0;
    DegClose();
    gateway::markChanged();
    return deleted;
}

void DegUpgrade()
{
    gateway::setContext(kDeg);
    deg().openIfNeeded();
    // Seven names in all: Check65 to Check70, then the DegMaj stamp.
    QStringList later;
    for (int n = kFirstLaterMark; n <= kMarks; ++n)
        later.append(markColumn(n));
    later.append(QStringLiteral("DegMaj"));
    if (addMissingColumns(kDeg, later).isEmpty()) return;
    // Rows opened before the change were selected without the new columns, so they are closed and
    // queried again, and the shared record Deg is loaded from the first sheet. When nothing was
    // added, the rows and Deg are left alone.
    DegClose();
    DegOpen();
    DegFirst(Deg);
}

TableState DegState;

} // namespace db
