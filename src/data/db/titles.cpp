/*
 * Gives the two label tables, Titre and Art, the same set of record operations. Each function
 * passes its call on to the table's single RecordTable, made by titre() or art() at first use and
 * working on TitreState or ArtState. Rows come sorted by label, and the position left by one call
 * matters to later ones, above all to the deletes.
 */
#include "data/db/titles.h"

#include "data/db/table_gateway.h"

namespace db {

namespace {

// Used by both the table's description and TitreFindLib, so the two agree on column and member.
Field<TitreRow> titLib()
{
    return label(QStringLiteral("TitLib"), &TitreRow::TitLib);
}
Field<ArtRow> artLib()
{
    return label(QStringLiteral("ArtLib"), &ArtRow::ArtLib);
}

RecordTable<TitreRow> &titre()
{
    static RecordTable<TitreRow> t(TitreState, [] {
        auto d = describeTable<TitreRow>(QStringLiteral("Titre"), QStringLiteral("Tit_Id"),
                                         QStringLiteral("SELECT * FROM Titre ORDER BY Titre.TitLib;"),
                                         QStringLiteral("Titre"),
                                         {titLib(), id(QStringLiteral("Tit_Id"), &TitreRow::Tit_Id),
                                          stamp(QStringLiteral("TitMaj"), &TitreRow::TitMaj)},
                                         &TitreClose, &TitreFindLib);
        d.trimBack = true;
        // The label is the sort key, so an update that changes it can give the row another place
        // in the order.
        d.updateRequeries = true;
        return d;
    }());
    return t;
}

RecordTable<ArtRow> &art()
{
    static RecordTable<ArtRow> t(ArtState, [] {
        auto d = describeTable<ArtRow>(QStringLiteral("Art"), QStringLiteral("Art_Id"),
                                       QStringLiteral("SELECT * FROM Art ORDER BY Art.ArtLib;"),
                                       QStringLiteral("Article"),
                                       {artLib(), id(QStringLiteral("Art_Id"), &ArtRow::Art_Id),
                                        stamp(QStringLiteral("ArtMaj"), &ArtRow::ArtMaj)},
                                       &ArtClose, &ArtFindLib);
        d.words.open.clear(); // the start-up opening keeps the word left by an earlier table
        d.trimBack = true;
        d.updateRequeries = true;
        return d;
    }());
    return t;
}

} // namespace

void TitreOpen()
{
    titre().open();
}
void TitreClose()
{
    titre().close();
}
void TitreFirst(TitreRow &rec)
{
    titre().first(rec);
}
void TitreNext(TitreRow &rec)
{
    titre().next(rec);
}
void TitreFindId(TitreRow &rec)
{
    static const Finder<TitreRow> f{{byValue(number(QStringLiteral("Tit_Id"), &TitreRow::Tit_Id))}};
    titre().find(rec, f);
}
// The label to look for is taken from the record, so TitLib must be filled in before the call.
void TitreFindLib(TitreRow &rec)
{
    static const Finder<TitreRow> f{{byLabel(titLib())}};
    titre().find(rec, f);
}
void TitreAdd(TitreRow &rec)
{
    titre().add(rec);
}
void TitreUpdate(TitreRow &rec)
{
    titre().update(rec);
}
// Takes no record: the row at the bookmark is the one deleted, so the caller must first have
// reached the intended title.
void TitreDelete()
{
    titre().removeAtBookmark();
}
void TitreRead(TitreRow &rec)
{
    titre().readColumns(rec);
}

void ArtOpen()
{
    art().open();
}
void ArtClose()
{
    art().close();
}
void ArtFirst(ArtRow &rec)
{
    art().first(rec);
}
void ArtNext(ArtRow &rec)
{
    art().next(rec);
}
// Looks by the Art_Id that the record holds on entry.
void ArtFindId(ArtRow &rec)
{
    static const Finder<ArtRow> f{{byValue(number(QStringLiteral("Art_Id"), &ArtRow::Art_Id))}};
    art().find(rec, f);
}
void ArtFindLib(ArtRow &rec)
{
    static const Finder<ArtRow> f{{byLabel(artLib())}};
    art().find(rec, f);
}
void ArtAdd(ArtRow &rec)
{
    art().add(rec);
}
void ArtUpdate(ArtRow &rec)
{
    art().update(rec);
}
// As with TitreDelete, the last row reached decides what goes, whatever record the caller has in
// hand.
void ArtDelete()
{
    art().removeAtBookmark();
}
void ArtRead(ArtRow &rec)
{
    art().readColumns(rec);
}

// A TableState cannot be copied, because its RowTally refers to the Rs beside it; the record
// tables therefore work on these very objects.
TableState TitreState;
TableState ArtState;

} // namespace db
