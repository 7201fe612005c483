// The values of a reference table that nothing uses, for the purge of the reference lists:
// a value is listed when its kind's reference test finds no row. The test is the usage rule
// of the deletion (reference_usage.h) but for two kinds, where the list looks at less: only
// the stock lines holding bottles for a vintage, and only the entries of some quantity for a
// supplier. So a vintage of empty stock lines is listed, yet its deletion is refused.

#include "data/db/list_filler.h"
#include "data/db/list_fillers.h"
#include "data/db/reference_usage.h"

namespace db {

namespace {

// The rows that keep the entry whose id is the SQL expression `id` off the list.
QString listedUses(RefKind kind, const QString &id)
{
    switch (kind) {
    case RefKind::Vintage:
        return QStringLiteral("SELECT 1 FROM Solde WHERE Solde.Mil_Id = %1 AND Solde.\"QtéCnt\" > 0").arg(id);
    case RefKind::Supplier:
        return QStringLiteral("SELECT 1 FROM Entree WHERE Entree.Fou_Id = %1 AND Entree.\"QtéCnt\" > 0")
            .arg(id);
    default:
        return usingRowsSql(kind, id);
    }
}

// The rows of the kind's table that nothing uses, in `order`: the query of a filler.
QString freeRows(RefKind kind, const QString &columns, const QString &order)
{
    const RefTable t = refTableOf(kind);
    return QStringLiteral("SELECT %1 FROM %2 WHERE NOT EXISTS (%3) ORDER BY %4")
        .arg(columns, t.table, listedUses(kind, t.table + u'.' + t.idColumn), order);
}

PickList unused(RefKind kind, QStringView word, QStringView label, ClearRule clear)
{
    const RefTable t = refTableOf(kind);
    return runFiller(
        idSpec(word, freeRows(kind, QStringLiteral("*"), label.toString()), label, t.idColumn, clear));
}

PickList unusedLanguageLabel(RefKind kind, QStringView word, QStringView alias, QStringView base)
{
    const RefTable t = refTableOf(kind);
    const QString lang =
        kind == RefKind::Container ? QStringLiteral("{CntLang}") : QStringLiteral("{CatLang}");
    const QString columns =
        QStringLiteral("%1.%2, %1.%3, %4 AS %5").arg(t.table, t.idColumn, base, lang, alias);
    return runFiller(
        languageSpec(word, freeRows(kind, columns, t.table + u'.' + t.idColumn), alias, base, t.idColumn));
}

constexpr ClearRule Keep = ClearRule::Keep;
constexpr ClearRule Clear = ClearRule::Clear;

} // namespace

PickList FillAppUnused()
{
    return unused(RefKind::Appellation, u"App", u"AppLib", Clear);
}

PickList FillArtUnused()
{
    return unused(RefKind::Article, u"Article", u"ArtLib", Keep);
}

PickList FillCepageUnused()
{
    return unused(RefKind::Grape, u"Cepage", u"CepLib", Clear);
}

PickList FillContUnused()
{
    return unusedLanguageLabel(RefKind::Container, u"Cont", u"LibCnt", u"CntLib");
}

PickList FillCategUnused()
{
    return unusedLanguageLabel(RefKind::Colour, u"Categ", u"LibCat", u"CatLib");
}

PickList FillCruUnused()
{
    return unused(RefKind::Wine, u"Cru", u"CruLib", Clear);
}

PickList FillFournisseurUnused()
{
    return unused(RefKind::Supplier, u"Fournisseur", u"FouNom", Keep);
}

PickList FillMillUnused()
{
    const RefTable t = refTableOf(RefKind::Vintage);
    FillerSpec s = idSpec(u"Mill", freeRows(RefKind::Vintage, QStringLiteral("*"), QStringLiteral("MilLib")),
                          u"MilLib", t.idColumn, Keep);
    s.label = storedLabel(u"MilLib");
    return runFiller(s);
}

PickList FillPaysUnused()
{
    return unused(RefKind::Country, u"Pays", u"PayLib", Clear);
}

PickList FillTerroirUnused()
{
    return unused(RefKind::Region, u"Terroir", u"TerLib", Clear);
}

PickList FillTitreUnused()
{
    return unused(RefKind::Title, u"Titre", u"TitLib", Keep);
}

} // namespace db
