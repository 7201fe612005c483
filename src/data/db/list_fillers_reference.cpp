// Pick lists of whole reference tables, or of the rows under one parent value.

#include "data/db/list_filler.h"
#include "data/db/list_fillers.h"

#include "data/core/globals.h"
#include "data/db/language_columns.h"
#include "data/db/reference_records.h"

namespace db {

namespace {

// For lists without ids: the items carry a label alone, with the default unescaping and trimming.
// The values in params are bound to the "?" of the query in order.
PickList labels(QStringView word, QStringView sql, QStringView label, ClearRule clear,
                const QVariantList &params = {})
{
    return runFiller(labelSpec(word, sql, label, clear, params));
}

// Takes no bound values, so it suits queries over a whole table; a filler that needs a parent
// value together with ids has to build its spec with idSpec.
PickList labelsAndIds(QStringView word, QStringView sql, QStringView label, QStringView id, ClearRule clear)
{
    return runFiller(idSpec(word, sql, label, id, clear));
}

// There is no clearing argument because languageSpec fixes it to Keep: these lists append, and a
// caller that refills one has to empty it first.
PickList languageLabels(QStringView word, QStringView sql, QStringView alias, QStringView base,
                        QStringView id)
{
    return runFiller(languageSpec(word, sql, alias, base, id));
}

constexpr ClearRule Keep = ClearRule::Keep;
constexpr ClearRule Clear = ClearRule::Clear;

} // namespace

// The parent id is read from the Terroir record at the moment of the call, so that record must
// already hold the chosen region. When no appellation matches, the result has no items and, with
// Keep, does not ask for the list to be emptied.
PickList FillAppOfTer()
{
    return labels(u"App", u"SELECT App.AppLib FROM App WHERE App.Ter_Id = ? ORDER BY App.AppLib", u"AppLib",
                  Keep, {Terroir.Ter_Id});
}

PickList FillArt()
{
    return labels(u"Article", u"SELECT ArtLib FROM Art ORDER BY ArtLib", u"ArtLib", Keep);
}

// Clear holds even when the table has no rows, so the list ends up empty and does not go on
// showing old entries.
PickList FillCepage()
{
    return labels(u"Cepage", u"SELECT CepLib FROM Cepage ORDER BY CepLib", u"CepLib", Clear);
}

PickList FillClassement()
{
    return labels(u"Classement", u"SELECT ClaLib FROM Classement ORDER BY ClaLib", u"ClaLib", Keep);
}

// Both parents must match, and their order in params follows the two "?": appellation first, then
// region. Swapping them would compare each id with the wrong column.
PickList FillCruOfAppTer()
{
    return labels(u"Cru", u"SELECT CruLib FROM Cru WHERE Cru.App_Id = ? AND Cru.Ter_Id = ? ORDER BY CruLib",
                  u"CruLib", Keep, {App.App_Id, Terroir.Ter_Id});
}

PickList FillFournisseur()
{
    return labels(u"Fournisseur", u"SELECT FouNom FROM Fournisseur ORDER BY FouNom", u"FouNom", Keep);
}

PickList FillMetOfTMt()
{
    return labels(u"Met", u"SELECT MetLib FROM Met WHERE Met.TMt_Id = ? ORDER BY MetLib", u"MetLib", Keep,
                  {TypMet.TMt_Id});
}

PickList FillMill()
{
    FillerSpec s = labelSpec(u"Mill", u"SELECT MilLib FROM Mill ORDER BY MilLib DESC", u"MilLib", Keep);
    // Replaces the whole label rule, not just the column name, so "#" is kept and a fallback or
    // compose set earlier would be lost. Set it before any other change to s.label.
    s.label = storedLabel(u"MilLib");
    return runFiller(s);
}

PickList FillPays()
{
    return labels(u"Pays", u"SELECT PayLib FROM Pays ORDER BY PayLib", u"PayLib", Clear);
}

PickList FillTerroir()
{
    return labels(u"Terroir", u"SELECT TerLib FROM Terroir ORDER BY TerLib", u"TerLib", Clear);
}

PickList FillTerroirOfPay()
{
    return labels(u"Terroir", u"SELECT TerLib FROM Terroir WHERE Terroir.Pay_Id = ? ORDER BY TerLib",
                  u"TerLib", Keep, {Pays.Pay_Id});
}

// Runs the same query as FillTerroirOfPay; the difference is the word left in ErrTable, which
// names the parent table instead of the one being read.
PickList FillTerroirOfPayAlt()
{
    return labels(u"Pays", u"SELECT TerLib FROM Terroir WHERE Terroir.Pay_Id = ? ORDER BY TerLib", u"TerLib",
                  Keep, {Pays.Pay_Id});
}

PickList FillTitre()
{
    return labels(u"Titre", u"SELECT TitLib FROM Titre ORDER BY TitLib", u"TitLib", Keep);
}

PickList FillTypFou()
{
    return labels(u"TypFou", u"SELECT TFoLib FROM TypFou ORDER BY TFoLib", u"TFoLib", Keep);
}

PickList FillTypMet()
{
    return labels(u"TypMet", u"SELECT TMtLib FROM TypMet ORDER BY TMtLib", u"TMtLib", Keep);
}

namespace {

// Shared by the two exit type fillers, so that their labels and order agree. The query takes all
// columns because the name of the language column is known only at run time.
FillerSpec typSorSpec()
{
    FillerSpec s = labelSpec(u"TypSor", u"SELECT * FROM TypSor ORDER BY TSr_Id", {}, Keep);
    // The label of the interface language; the base label when that one is blank, and
    // for a language that has no column of its own.
    const int lang = languageIndex(core::LangName);
    // The suffix table is indexed only once lang is known not to be negative; an empty name tells
    // compose to go straight to the base label.
    const QString column = lang < 0 ? QString() : QStringLiteral("TSrLib") + QChar(kLangSuffixes[lang]);
    // The column name is captured by value because the spec, and the lambda in it, outlive this
    // function's locals.
    s.label.compose = [column](const QueryRows &rows, int r) {
        if (!column.isEmpty()) {
            const QVariant v = rows.value(r, column);
            // A label of blanks counts as missing here, which the plain fallback of LabelRule
            // would not do since it reacts to null alone. That is why this list uses compose. A
            // null base label still raises.
            if (!v.isNull() && !v.toString().trimmed().isEmpty()) return textOf(rows, r, column);
        }
        return textOf(rows, r, QStringLiteral("TSrLib"));
    };
    return s;
}

} // namespace

PickList FillTypSor()
{
    return runFiller(typSorSpec());
}

PickList FillTypSorId()
{
    // Starts from the spec of FillTypSor and adds the id, which SELECT * already brings along.
    // Clearing is changed as well: this list is emptied first, while FillTypSor appends.
    FillerSpec s = typSorSpec();
    s.idColumn = QStringLiteral("TSr_Id");
    s.idForm = IdForm::Signed;
    s.clear = Clear;
    return runFiller(s);
}

PickList FillAppId()
{
    return labelsAndIds(u"App", u"SELECT * FROM App ORDER BY AppLib", u"AppLib", u"App_Id", Clear);
}

// Appends: run twice on a list that is not emptied in between, it adds the articles a second time,
// labels and ids alike.
PickList FillArtId()
{
    return labelsAndIds(u"Article", u"SELECT * FROM Art ORDER BY ArtLib", u"ArtLib", u"Art_Id", Keep);
}

PickList FillCepageId()
{
    return labelsAndIds(u"Cepage", u"SELECT * FROM Cepage ORDER BY CepLib", u"CepLib", u"Cep_Id", Clear);
}

PickList FillClassementId()
{
    return labelsAndIds(u"Classement", u"SELECT * FROM Classement ORDER BY ClaLib", u"ClaLib", u"Cla_Id",
                        Keep);
}

PickList FillCruId()
{
    return labelsAndIds(u"Cru", u"SELECT * FROM Cru ORDER BY CruLib", u"CruLib", u"Cru_Id", Clear);
}

PickList FillFournisseurId()
{
    return labelsAndIds(u"Fournisseur", u"SELECT * FROM Fournisseur ORDER BY FouNom", u"FouNom", u"Fou_Id",
                        Keep);
}

PickList FillMetId()
{
    return labelsAndIds(u"Met", u"SELECT MetLib, Met_Id FROM Met ORDER BY MetLib", u"MetLib", u"Met_Id",
                        Clear);
}

PickList FillMetWithRec()
{
    // The recipes themselves are not read: their size tells which dishes have one.
    FillerSpec s =
        idSpec(u"Met", u"SELECT MetLib, Met_Id, length(MetRec) AS RecSize FROM Met ORDER BY MetLib",
               u"MetLib", u"Met_Id", ClearRule::ClearWhenRows);
    // A null recipe has a null length, which converts to 0, so it is dropped like an empty one.
    // Clearing is decided on the rows of the query, before this test: with 4 dishes and no recipe
    // the list is emptied and stays empty.
    s.keep = [](const QueryRows &rows, int r) {
        return rows.value(r, QStringLiteral("RecSize")).toLongLong() > 0;
    };
    return runFiller(s);
}

PickList FillMillId()
{
    // Lowest vintage first, the reverse of FillMill, so a position in one list does not point to
    // the same vintage in the other.
    FillerSpec s = idSpec(u"Mill", u"SELECT * FROM Mill ORDER BY MilLib", u"MilLib", u"Mil_Id", Keep);
    s.label = storedLabel(u"MilLib");
    return runFiller(s);
}

PickList FillPaysId()
{
    return labelsAndIds(u"Pays", u"SELECT PayLib, Pay_Id FROM Pays ORDER BY PayLib", u"PayLib", u"Pay_Id",
                        Clear);
}

PickList FillTerroirId()
{
    return labelsAndIds(u"Terroir", u"SELECT * FROM Terroir ORDER BY TerLib", u"TerLib", u"Ter_Id", Clear);
}

PickList FillTitreId()
{
    return labelsAndIds(u"Titre", u"SELECT * FROM Titre ORDER BY TitLib", u"TitLib", u"Tit_Id", Keep);
}

PickList FillTypFouId()
{
    return labelsAndIds(u"TypFou", u"SELECT * FROM TypFou ORDER BY TFoLib", u"TFoLib", u"TFo_Id", Keep);
}

PickList FillTypMetId()
{
    return labelsAndIds(u"TypMet", u"SELECT * FROM TypMet ORDER BY TMtLib", u"TMtLib", u"TMt_Id", Keep);
}

// The label is read from LibCat, and from CatLib when LibCat is null. Both must stay in the SELECT
// list, since cellOf raises for a column that the result lacks.
PickList FillCategCombo()
{
    return languageLabels(
        u"Categ", u"SELECT Categ.CatLib, {CatLang} AS LibCat, Categ.Cat_Id FROM Categ ORDER BY Categ.Cat_Id",
        u"LibCat", u"CatLib", u"Cat_Id");
}

// Differs from FillCategCombo in the order of the selected columns alone. Cells are looked up by
// name, so the two give the same items.
PickList FillCategId()
{
    return languageLabels(
        u"Categ", u"SELECT Categ.Cat_Id, Categ.CatLib, {CatLang} AS LibCat FROM Categ ORDER BY Categ.Cat_Id",
        u"LibCat", u"CatLib", u"Cat_Id");
}

PickList FillContCombo()
{
    return languageLabels(
        u"Cont", u"SELECT Cont.CntLib, {CntLang} AS LibCnt, Cont.Cnt_Id FROM Cont ORDER BY Cont.Cnt_Id",
        u"LibCnt", u"CntLib", u"Cnt_Id");
}

// Gives the same items as FillContCombo, for the same reason as the two colour fillers. Sorting by
// id keeps the order the same whatever the interface language.
PickList FillContId()
{
    return languageLabels(
        u"Cont", u"SELECT Cont.Cnt_Id, Cont.CntLib, {CntLang} AS LibCnt FROM Cont ORDER BY Cont.Cnt_Id",
        u"LibCnt", u"CntLib", u"Cnt_Id");
}

} // namespace db
