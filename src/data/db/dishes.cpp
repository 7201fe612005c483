/*
 * Gives the tables TypMet and Met one RecordTable each and passes the public calls on to it. Each
 * RecordTable is a local static, built on the first call from a description that holds the SQL,
 * the columns with their record members and the close and find functions to use. Those are the
 * public functions below, so calls run both ways between them and the gateway. The position and
 * status of each table live in its TableState, shared by all callers.
 */
#include "data/db/dishes.h"

#include "data/db/table_gateway.h"

namespace db {

namespace {

// One definition serves both the description of Met and MetFindLib, so the column is read, written
// and searched with the same width of 32.
Field<MetRow> metLib()
{
    return label(QStringLiteral("MetLib"), &MetRow::MetLib).columnWidth(32);
}

RecordTable<TypMetRow> &typMet()
{
    static RecordTable<TypMetRow> t(TypMetState, [] {
        auto d = describeTable<TypMetRow>(QStringLiteral("TypMet"), QStringLiteral("TMt_Id"),
                                          QStringLiteral("SELECT * FROM TypMet ORDER BY TypMet.TMtLib;"),
                                          QStringLiteral("TypMet"),
                                          {id(QStringLiteral("TMt_Id"), &TypMetRow::TMt_Id),
                                           label(QStringLiteral("TMtLib"), &TypMetRow::TMtLib),
                                           stamp(QStringLiteral("TMtMaj"), &TypMetRow::TMtMaj)},
                                          &TypMetClose, &TypMetFindLib);
        // The description names the public open, so an opening through it also takes the
        // openCreating path that makes a missing table.
        d.open = &TypMetOpen;
        d.trimBack = true;
        d.updateRequeries = true;
        return d;
    }());
    return t;
}

RecordTable<MetRow> &met()
{
    static RecordTable<MetRow> t(MetState, [] {
        auto d = describeTable<MetRow>(
            QStringLiteral("Met"), QStringLiteral("Met_Id"),
            QStringLiteral("SELECT * FROM Met ORDER BY Met.MetLib;"), QStringLiteral("Met"),
            {metLib(), number(QStringLiteral("TMt_Id"), &MetRow::TMt_Id),
             id(QStringLiteral("Met_Id"), &MetRow::Met_Id), stamp(QStringLiteral("MetMaj"), &MetRow::MetMaj)},
            &MetClose, &MetFindLib);
        d.open = &MetOpen;
        d.trimBack = true;
        d.updateRequeries = true;
        return d;
    }());
    return t;
}

} // namespace

void TypMetOpen()
{
    typMet().openCreating();
}
void TypMetClose()
{
    typMet().close();
}
void TypMetFirst(TypMetRow &rec)
{
    typMet().first(rec);
}
void TypMetNext(TypMetRow &rec)
{
    typMet().next(rec);
}
void TypMetFindId(TypMetRow &rec)
{
    static const Finder<TypMetRow> f{{byValue(number(QStringLiteral("TMt_Id"), &TypMetRow::TMt_Id))}};
    typMet().find(rec, f);
}
void TypMetFindLib(TypMetRow &rec)
{
    static const Finder<TypMetRow> f{{byLabel(label(QStringLiteral("TMtLib"), &TypMetRow::TMtLib))}};
    typMet().find(rec, f);
}
void TypMetAdd(TypMetRow &rec)
{
    typMet().add(rec);
}
void TypMetUpdate(TypMetRow &rec)
{
    typMet().update(rec);
}
void TypMetDelete()
{
    // No record or id is passed: the shared state alone decides which row goes, so the caller must
    // have placed it on that row beforehand.
    typMet().removeAtBookmark();
}
void TypMetRead(TypMetRow &rec)
{
    typMet().readColumns(rec);
}

void MetOpen()
{
    met().openCreating();
}
void MetClose()
{
    met().close();
}
void MetFirst(MetRow &rec)
{
    met().first(rec);
}
void MetNext(MetRow &rec)
{
    met().next(rec);
}
void MetFindId(MetRow &rec)
{
    static const Finder<MetRow> f{{byValue(number(QStringLiteral("Met_Id"), &MetRow::Met_Id))}};
    met().find(rec, f);
}
void MetFindLib(MetRow &rec)
{
    // MetLib is the single key. Two dishes of the same name under different TMt_Id values are not
    // told apart, and the TMt_Id in the record does not narrow the search.
    static const Finder<MetRow> f{{byLabel(metLib())}};
    met().find(rec, f);
}
void MetAdd(MetRow &rec)
{
    met().add(rec);
}
void MetUpdate(MetRow &rec)
{
    met().update(rec);
}
void MetDelete()
{
    met().removeAtBookmark();
}
void MetRead(MetRow &rec)
{
    met().readColumns(rec);
}

TableState TypMetState;
TableState MetState;

} // namespace db
