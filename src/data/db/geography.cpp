#include "data/db/geography.h"

#include "data/db/table_gateway.h"

namespace db {

namespace {

template <class Row> Field<Row> num(const char *column, qint32 Row::*member)
{
    return number(QString::fromLatin1(column), member);
}

RecordTable<PaysRow> &pays()
{
    static RecordTable<PaysRow> t(PaysState, [] {
        auto d = describeTable<PaysRow>(
            QStringLiteral("Pays"), QStringLiteral("Pay_Id"),
            QStringLiteral("SELECT * FROM Pays ORDER BY PayLib;"), QStringLiteral("Pays"),
            {label(QStringLiteral("PayLib"), &PaysRow::PayLib),
             text(QStringLiteral("PayLab"), &PaysRow::PayLab), id(QStringLiteral("Pay_Id"), &PaysRow::Pay_Id),
             stamp(QStringLiteral("PayMaj"), &PaysRow::PayMaj)},
            &PaysClose, &PaysFindLib);
        d.trimBack = true;
        d.updateRequeries = true;
        return d;
    }());
    return t;
}

RecordTable<TerroirRow> &terroir()
{
    static RecordTable<TerroirRow> t(TerroirState, [] {
        auto d = describeTable<TerroirRow>(
            QStringLiteral("Terroir"), QStringLiteral("Ter_Id"),
            QStringLiteral("SELECT * FROM Terroir ORDER BY TerLib;"), QStringLiteral("Terroir"),
            {label(QStringLiteral("TerLib"), &TerroirRow::TerLib),
             text(QStringLiteral("TerLab"), &TerroirRow::TerLab), num("Pay_Id", &TerroirRow::Pay_Id),
             id(QStringLiteral("Ter_Id"), &TerroirRow::Ter_Id),
             stamp(QStringLiteral("TerMaj"), &TerroirRow::TerMaj)},
            &TerroirClose, &TerroirFindLibPay);
        d.trimBack = true;
        return d;
    }());
    return t;
}

RecordTable<AppRow> &app()
{
    static RecordTable<AppRow> t(AppState, [] {
        auto d = describeTable<AppRow>(
            QStringLiteral("App"), QStringLiteral("App_Id"),
            QStringLiteral("SELECT * FROM App ORDER BY App.AppLib;"), QStringLiteral("App"),
            {label(QStringLiteral("AppLib"), &AppRow::AppLib),
             text(QStringLiteral("AppLAb"), &AppRow::AppLab), id(QStringLiteral("App_Id"), &AppRow::App_Id),
             num("Pay_Id", &AppRow::Pay_Id), num("Ter_Id", &AppRow::Ter_Id),
             stamp(QStringLiteral("AppMaj"), &AppRow::AppMaj)},
            &AppClose, &AppFindLibTer);
        d.words.open.clear(); // the start-up opening keeps the word of the regions meanwhile
        d.trimBack = true;
        d.beforeWrite = [](AppRow &r) {
            if (r.Pay_Id == 0) r.Pay_Id = 1;
        };
        return d;
    }());
    return t;
}

// Find by id: the filter is dropped again after the read.
template <class Row> Finder<Row> byId(const char *column, qint32 Row::*member)
{
    return {{byValue(num(column, member))}, true, false};
}

} // namespace

void PaysOpen()
{
    pays().open();
}
void PaysClose()
{
    pays().close();
}
void PaysFirst(PaysRow &rec)
{
    pays().first(rec);
}
void PaysNext(PaysRow &rec)
{
    pays().next(rec);
}
void PaysFindId(PaysRow &rec)
{
    static const auto f = byId("Pay_Id", &PaysRow::Pay_Id);
    pays().find(rec, f);
}
void PaysFindLib(PaysRow &rec)
{
    static const Finder<PaysRow> f{{byLabel(label(QStringLiteral("PayLib"), &PaysRow::PayLib))}};
    pays().find(rec, f);
}
void PaysAdd(PaysRow &rec)
{
    pays().add(rec);
}
void PaysUpdate(PaysRow &rec)
{
    pays().update(rec);
}
void PaysDelete()
{
    pays().removeAtBookmark();
}
void PaysRead(PaysRow &rec)
{
    pays().readColumns(rec);
}

void TerroirOpen()
{
    terroir().open();
}
void TerroirClose()
{
    terroir().close();
}
void TerroirFirst(TerroirRow &rec)
{
    terroir().first(rec);
}
void TerroirNext(TerroirRow &rec)
{
    terroir().next(rec);
}
void TerroirFindId(TerroirRow &rec)
{
    static const auto f = byId("Ter_Id", &TerroirRow::Ter_Id);
    terroir().find(rec, f);
}
void TerroirFindLibPay(TerroirRow &rec)
{
    static const Finder<TerroirRow> f{{byLabel(label(QStringLiteral("TerLib"), &TerroirRow::TerLib)),
                                       byValue(num("Pay_Id", &TerroirRow::Pay_Id))}};
    terroir().find(rec, f);
}
void TerroirFindLib(TerroirRow &rec)
{
    static const Finder<TerroirRow> f{{byLabel(label(QStringLiteral("TerLib"), &TerroirRow::TerLib))}};
    terroir().find(rec, f);
}
void TerroirAdd(TerroirRow &rec)
{
    terroir().add(rec);
}
void TerroirUpdate(TerroirRow &rec)
{
    terroir().update(rec);
}
void TerroirDelete()
{
    terroir().removeAtBookmark();
}
void TerroirRead(TerroirRow &rec)
{
    terroir().readColumns(rec);
}

void AppOpen()
{
    app().open();
}
void AppClose()
{
    app().close();
}
void AppFirst(AppRow &rec)
{
    app().first(rec);
}
void AppNext(AppRow &rec)
{
    app().next(rec);
}
void AppFindId(AppRow &rec)
{
    static const auto f = byId("App_Id", &AppRow::App_Id);
    app().find(rec, f);
}
void AppFindLibTer(AppRow &rec)
{
    static const Finder<AppRow> f{
        {byLabel(label(QStringLiteral("AppLib"), &AppRow::AppLib)), byValue(num("Ter_Id", &AppRow::Ter_Id))}};
    app().find(rec, f);
}
void AppFindLib(AppRow &rec)
{
    static const Finder<AppRow> f{{byLabel(label(QStringLiteral("AppLib"), &AppRow::AppLib))}};
    app().find(rec, f);
}
void AppAdd(AppRow &rec)
{
    app().add(rec);
}
void AppUpdate(AppRow &rec)
{
    app().update(rec);
}
void AppDelete()
{
    app().removeAtBookmark();
}
void AppRead(AppRow &rec)
{
    app().readColumns(rec);
}

TableState PaysState;
TableState TerroirState;
TableState AppState;

} // namespace db
