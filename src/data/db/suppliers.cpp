/*
 * Ties the suppliers and their types to the record gateway: each table gets one RecordTable, built
 * on first use from a description of its columns, and the named procedures hand their work to it.
 * The open rows, Status and Bookmark live in the two TableState objects, so the find, first or
 * next called before decides which row an update or delete acts on. Opening the types may also
 * write their first row.
 */
#include "data/db/suppliers.h"

#include "data/db/table_gateway.h"
#include "data/db/table_upgrades.h"

#include <utility>

namespace db {

namespace {

const QString kTypFou = QStringLiteral("TypFou");

// The member's type is deduced, so members of different types can share this helper; text() takes
// the blank width from that type when it has one.
Field<FournisseurRow> fouText(const char *column, auto FournisseurRow::*member)
{
    return text(QString::fromLatin1(column), member);
}

RecordTable<FournisseurRow> &fournisseur()
{
    static RecordTable<FournisseurRow> t(FournisseurState, [] {
        auto d = describeTable<FournisseurRow>(
            QStringLiteral("Fournisseur"), QStringLiteral("Fou_Id"),
            QStringLiteral("SELECT * FROM Fournisseur ORDER BY Fournisseur.FouNom;"),
            QStringLiteral("Fournisseur"),
            {label(QStringLiteral("FouNom"), &FournisseurRow::FouNom),
             fouText("FouAdr", &FournisseurRow::FouAdr), fouText("FouCPo", &FournisseurRow::FouCPo),
             fouText("FouVil", &FournisseurRow::FouVil), fouText("FouTel", &FournisseurRow::FouTel),
             fouText("FouFax", &FournisseurRow::FouFax), fouText("FouObs", &FournisseurRow::FouObs),
             number(QStringLiteral("TFo_Id"), &FournisseurRow::TFo_Id),
             id(QStringLiteral("Fou_Id"), &FournisseurRow::Fou_Id),
             stamp(QStringLiteral("FouMaj"), &FournisseurRow::FouMaj)},
            &FournisseurClose, &FournisseurFindNom);
        d.updateOpens = true;
        // The rows are held in name order, so a renamed supplier reaches its new place only when
        // the query runs again.
        d.updateRequeries = true;
        return d;
    }());
    return t;
}

RecordTable<TypFouRow> &typFou()
{
    static RecordTable<TypFouRow> t(TypFouState, [] {
        auto d =
            describeTable<TypFouRow>(kTypFou, QStringLiteral("TFo_Id"),
                                     QStringLiteral("SELECT * FROM TypFou ORDER BY TypFou.TFoLib;"), kTypFou,
                                     {id(QStringLiteral("TFo_Id"), &TypFouRow::TFo_Id),
                                      label(QStringLiteral("TFoLib"), &TypFouRow::TFoLib),
                                      stamp(QStringLiteral("TFoMaj"), &TypFouRow::TFoMaj)},
                                     &TypFouClose, &TypFouFindLib);
        // Verbs that open on demand then go through TypFouOpen, so creation and seeding also
        // happen when a find or an add comes first.
        d.open = &TypFouOpen;
        d.updateRequeries = true;
        return d;
    }());
    return t;
}

} // namespace

void FournisseurOpen()
{
    fournisseur().open();
}
void FournisseurClose()
{
    fournisseur().close();
}
void FournisseurFirst(FournisseurRow &rec)
{
    fournisseur().first(rec);
}
void FournisseurNext(FournisseurRow &rec)
{
    fournisseur().next(rec);
}
void FournisseurFindId(FournisseurRow &rec)
{
    static const Finder<FournisseurRow> f{
        {byValue(number(QStringLiteral("Fou_Id"), &FournisseurRow::Fou_Id))}};
    fournisseur().find(rec, f);
}
// A name such as "L'Ami" is sought as "L#Ami", its stored form, and rec is changed to that before
// the read. Add ends with this search too: when two suppliers share a name, it lands on the first
// match.
void FournisseurFindNom(FournisseurRow &rec)
{
    static const Finder<FournisseurRow> f{
        {byLabel(label(QStringLiteral("FouNom"), &FournisseurRow::FouNom))}};
    fournisseur().find(rec, f);
}
void FournisseurAdd(FournisseurRow &rec)
{
    fournisseur().add(rec);
}
void FournisseurUpdate(FournisseurRow &rec)
{
    fournisseur().update(rec);
}
void FournisseurDelete()
{
    fournisseur().removeAtBookmark();
}
void FournisseurRead(FournisseurRow &rec)
{
    fournisseur().readColumns(rec);
}

void TypFouOpen()
{
    const auto addOwn = [] {
        TypFouRow own;
        own.TFoLib = QStringLiteral("Divers");
        TypFouAdd(own);
    };
    // An empty table that the opening of the file made gets the row a missing one gets.
    if (std::exchange(TypFouSeedDue, false) && !TypFouState.ready() && dataTableExists(kTypFou) &&
        !scalar(QStringLiteral("SELECT 1 FROM TypFou LIMIT 1")).isValid()) {
        // The flag is already cleared here, which matters because TypFouAdd opens the table
        // through TypFouOpen again; a flag still set would start the seeding a second time.
        addOwn();
        // The add leaves the rows open, and openCreating returns at once on open rows, so they are
        // closed to be fetched afresh.
        TypFouClose();
    }
    typFou().openCreating(addOwn);
}

void TypFouClose()
{
    typFou().close();
}
void TypFouFirst(TypFouRow &rec)
{
    typFou().first(rec);
}
void TypFouNext(TypFouRow &rec)
{
    typFou().next(rec);
}
void TypFouFindId(TypFouRow &rec)
{
    static const Finder<TypFouRow> f{{byValue(number(QStringLiteral("TFo_Id"), &TypFouRow::TFo_Id))}};
    typFou().find(rec, f);
}
void TypFouFindLib(TypFouRow &rec)
{
    static const Finder<TypFouRow> f{{byLabel(label(QStringLiteral("TFoLib"), &TypFouRow::TFoLib))}};
    typFou().find(rec, f);
}
void TypFouAdd(TypFouRow &rec)
{
    typFou().add(rec);
}
// The row is chosen by Bookmark, not by rec.TFo_Id, and an apostrophe in TFoLib stays "#" in rec
// afterwards.
void TypFouUpdate(TypFouRow &rec)
{
    typFou().update(rec);
}
void TypFouDelete()
{
    typFou().removeAtBookmark();
}
void TypFouRead(TypFouRow &rec)
{
    typFou().readColumns(rec);
}

TableState FournisseurState;
TableState TypFouState;

} // namespace db
