// The values of a reference table that nothing uses, for the purge of the reference lists.
// A value is listed when its reference test, run with its id, finds no row.

#include "db/list_filler.h"
#include "db/list_fillers.h"

namespace db {

namespace {

// Stock lines with bottles that name the value in `column`.
QString stockTest(QStringView column)
{
    // The column name goes into the text and only the id stays a mark: Cnt_Id gives "WHERE
    // Solde.Cnt_Id = ?". A value whose stock lines all stand at 0 bottles counts as unused; with
    // lines of 0 and 3, the second one finds a row and the value is not listed.
    return QStringLiteral("SELECT Solde.Sol_Id FROM Solde WHERE Solde.%1 = ? AND Solde.QtéCnt > 0")
        .arg(column);
}

// `test` must hold exactly one mark, for the id of the value being tested.
PickList unused(QStringView word, QStringView sql, QStringView label, QStringView id, ClearRule clear,
                const QString &test)
{
    FillerSpec s = idSpec(word, sql, label, id, clear);
    s.referenceTest = test;
    return runFiller(s);
}

// `id` serves twice, as the id column of the listed table and as the column of Solde that refers
// to it, so both must have the same name.
PickList unusedInStock(QStringView word, QStringView sql, QStringView label, QStringView id, ClearRule clear)
{
    return unused(word, sql, label, id, clear, stockTest(id));
}

// For tables whose label depends on the language: `alias` is the language's label in the result,
// `base` the label column without a suffix.
PickList unusedLanguageLabel(QStringView word, QStringView sql, QStringView alias, QStringView base,
                             QStringView id)
{
    FillerSpec s = languageSpec(word, sql, alias, base, id);
    s.referenceTest = stockTest(id);
    return runFiller(s);
}

constexpr ClearRule Keep = ClearRule::Keep;
constexpr ClearRule Clear = ClearRule::Clear;

} // namespace

PickList FillAppUnused()
{
    return unusedInStock(u"App", u"SELECT AppLib, App_Id FROM App ORDER BY AppLib", u"AppLib", u"App_Id",
                         Clear);
}

// A wine that names the article counts as a use, whether or not it has bottles in stock.
PickList FillArtUnused()
{
    return unused(u"Article", u"SELECT * FROM Art ORDER BY ArtLib", u"ArtLib", u"Art_Id", Keep,
                  QStringLiteral("SELECT Cru.Cru_Id FROM Cru WHERE Cru.Art_Id = ?"));
}

// The use is a row that links the grape to a wine; stock is not asked.
PickList FillCepageUnused()
{
    return unused(u"Cepage", u"SELECT * FROM Cepage ORDER BY CepLib", u"CepLib", u"Cep_Id", Clear,
                  QStringLiteral("SELECT CruCep.CCr_Id FROM CruCep WHERE Cep_Id = ?"));
}

// {CntLang} is the mark that withLanguageColumns() turns into the column of the current language.
// The rows come in the order of their ids, not of the label.
PickList FillContUnused()
{
    return unusedLanguageLabel(
        u"Cont", u"SELECT Cont.Cnt_Id, Cont.CntLib, {CntLang} AS LibCnt FROM Cont ORDER BY Cnt_Id", u"LibCnt",
        u"CntLib", u"Cnt_Id");
}

PickList FillCategUnused()
{
    return unusedLanguageLabel(
        u"Categ", u"SELECT Categ.Cat_Id, Categ.CatLib, {CatLang} AS LibCat FROM Categ ORDER BY Categ.Cat_Id",
        u"LibCat", u"CatLib", u"Cat_Id");
}

PickList FillCruUnused()
{
    return unusedInStock(u"Cru", u"SELECT CruLib, Cru_Id FROM Cru ORDER BY CruLib", u"CruLib", u"Cru_Id",
                         Clear);
}

// Tested on the entries, not on Solde: a supplier is listed once none of its entries has a QtéCnt
// above 0, even though entries still name it.
PickList FillFournisseurUnused()
{
    return unused(u"Fournisseur", u"SELECT FouNom, Fou_Id FROM Fournisseur ORDER BY FouNom", u"FouNom",
                  u"Fou_Id", Keep,
                  QStringLiteral("SELECT Entree.MvE_Id FROM Entree WHERE Entree.Fou_Id = ? "
                                 "AND Entree.QtéCnt > 0"));
}

// Built here rather than through unusedInStock(), because the label rule has to be replaced before
// the filler runs.
PickList FillMillUnused()
{
    FillerSpec s = idSpec(u"Mill", u"SELECT * FROM Mill ORDER BY MilLib", u"MilLib", u"Mil_Id", Keep);
    s.label = storedLabel(u"MilLib");
    s.referenceTest = stockTest(u"Mil_Id");
    return runFiller(s);
}

PickList FillPaysUnused()
{
    return unusedInStock(u"Pays", u"SELECT PayLib, Pay_Id FROM Pays ORDER BY PayLib", u"PayLib", u"Pay_Id",
                         Clear);
}

PickList FillTerroirUnused()
{
    return unusedInStock(u"Terroir", u"SELECT TerLib, Ter_Id FROM Terroir ORDER BY TerLib", u"TerLib",
                         u"Ter_Id", Clear);
}

// As with the articles, a wine without bottles still keeps its title off the list.
PickList FillTitreUnused()
{
    return unused(u"Titre", u"SELECT * FROM Titre ORDER BY TitLib", u"TitLib", u"Tit_Id", Keep,
                  QStringLiteral("SELECT Cru.Cru_Id FROM Cru WHERE Cru.Tit_Id = ?"));
}

} // namespace db
