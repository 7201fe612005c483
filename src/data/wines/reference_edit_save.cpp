/*
 * Checks an edited reference entry and writes it on its row, and prepares the work file of a
 * dish's recipe. For the save, columnsOf gives the columns of the kind, stored brings each text to
 * the form its column holds, and labelTaken looks for another entry with the same label. Checks
 * that need no database row come first. The existence check, the label check and the update then
 * share one transaction, and the cached tables are closed after its commit. The interface language
 * from LangIndex decides which columns a per-language kind reads and writes.
 */
#include "data/wines/reference_edit_save.h"

#include "data/core/text_helpers.h"
#include "data/db/connection.h"
#include "data/db/language_labels.h"
#include "data/db/large_values.h"
#include "data/db/schema.h"
#include "data/db/schema_sql.h"
#include "data/db/stamp.h"
#include "data/db/table_gateway.h"
#include "data/db/table_state.h"
#include "data/db/transaction.h"
#include "data/db/typed_query.h"
#include "data/pairing/pairing_data.h"

#include <QLocale>

namespace wines {

namespace {

using db::RefKind;
using db::schema::quoted;

// Where a kind keeps its label, abbreviation and stamp, and the columns beside the label
// in its table's unique key.
struct EditColumns
{
    QString label;
    QString abbreviation;
    QString stamp;
    QStringList scope;
    bool perLanguage = false; // label (and abbreviation) kept once per interface language
};

// An empty label column marks a kind that cannot be edited here, and SaveReferenceEdit turns it
// into NotEditable. An empty abbreviation column means the kind has none, which is what
// HasAbbreviation tests. The names in scope must be columns of the kind's own table, since
// labelTaken reads them from the entry's row.
EditColumns columnsOf(RefKind kind)
{
    switch (kind) {
    case RefKind::Country:
        return {QStringLiteral("PayLib"), QStringLiteral("PayLab"), QStringLiteral("PayMaj"), {}};
    case RefKind::Region:
        return {QStringLiteral("TerLib"),
                QStringLiteral("TerLab"),
                QStringLiteral("TerMaj"),
                {QStringLiteral("Pay_Id")}};
    case RefKind::Appellation:
        return {QStringLiteral("AppLib"),
                QStringLiteral("AppLab"),
                QStringLiteral("AppMaj"),
                {QStringLiteral("Pay_Id"), QStringLiteral("Ter_Id")}};
    case RefKind::Colour:
        return {QStringLiteral("CatLib"), QStringLiteral("CatLab"), QStringLiteral("CatMaj"), {}, true};
    case RefKind::Container:
        return {QStringLiteral("CntLib"), QStringLiteral("CntLab"), QStringLiteral("CntMaj"), {}, true};
    case RefKind::ExitType:
        return {QStringLiteral("TSrLib"), {}, QStringLiteral("TSrMaj"), {}, true};
    case RefKind::Title:
        return {QStringLiteral("TitLib"), {}, QStringLiteral("TitMaj"), {}};
    case RefKind::Article:
        return {QStringLiteral("ArtLib"), {}, QStringLiteral("ArtMaj"), {}};
    case RefKind::Vintage:
        return {QStringLiteral("MilLib"), {}, QStringLiteral("MilMaj"), {}};
    case RefKind::Grape:
        return {QStringLiteral("CepLib"), QStringLiteral("CepLab"), QStringLiteral("CepMaj"), {}};
    case RefKind::SupplierType:
        return {QStringLiteral("TFoLib"), {}, QStringLiteral("TFoMaj"), {}};
    case RefKind::Dish:
        return {QStringLiteral("MetLib"), {}, QStringLiteral("MetMaj"), {}};
    case RefKind::DishType:
        return {QStringLiteral("TMtLib"), {}, QStringLiteral("TMtMaj"), {}};
    case RefKind::Classification:
        return {QStringLiteral("ClaLib"), QStringLiteral("ClaLab"), QStringLiteral("ClaMaj"), {}};
    case RefKind::Wine:
    case RefKind::Supplier:
    case RefKind::Recipe:
    case RefKind::Rack:
        return {};
    }
    return {};
}

// The text as its column stores it: cut to the column's width, apostrophes as "#", blanks
// for an empty text.
QString stored(const QString &table, const QString &column, const QString &text)
{
    const db::schema::Table *t = db::schema::findTable(table);
    const db::schema::Column *c = t ? t->column(column) : nullptr;
    // A column the schema does not know sets no limit: the text's own length serves as the width.
    const int width = c ? c->size : int(text.size());
    // The cut comes before the trim, so a blank left at the end by the cut goes too. An empty text
    // still comes back as blanks, so callers must trim the result before testing it for emptiness.
    QString s = core::LeftWhole(text, width).trimmed();
    db::EscapeApos(s);
    return db::storedText(s, width);
}

// The label column a language-labelled table shows in the interface language.
QString shownLabel(const QString &table, const QString &base, const QString &lang)
{
    // A blank label in the interface language falls back to the plain one: with "" in the language
    // column and "Rouge" in the base column, the comparison is made on "Rouge".
    return QStringLiteral("COALESCE(NULLIF(TRIM(%1.%2), ''), %1.%3) COLLATE LABEL")
        .arg(quoted(table), quoted(lang), quoted(base));
}

// The label must already be in stored form, as it is compared directly with the column. Parameters
// are bound by position, so they must be appended in the order in which the question marks appear
// in the statement.
bool labelTaken(RefKind kind, const EditColumns &c, qint32 id, const QString &label)
{
    const db::RefTable t = db::refTableOf(kind);
    QString where;
    QVariantList params;
    if (c.perLanguage) {
        const QString lang = db::langColumn(c.label);
        where = shownLabel(t.table, c.label, lang) + QStringLiteral(" = ?");
        params << label;
        // The plain label is the table's unique key: a French exit type writes it too.
        if (kind == RefKind::ExitType && db::LangIndex() == 0) {
            where = QStringLiteral("(%1 OR %2 = ?)").arg(where, quoted(c.label));
            params << label;
        }
    } else {
        where = quoted(c.label) + QStringLiteral(" = ?");
        params << label;
        // The draft carries no country or region, so the scope is read from the entry's own row.
        // An appellation gives label = ? AND Pay_Id = (its own) AND Ter_Id = (its own) AND id <>
        // ?, with the parameters label, id, id, id.
        for (const QString &s : c.scope)
            where += QStringLiteral(" AND %1 = (SELECT %1 FROM %2 WHERE %3 = ?)")
                         .arg(quoted(s), quoted(t.table), quoted(t.idColumn));
        for (qsizetype i = 0; i < c.scope.size(); ++i)
            params << id;
    }
    // The entry itself is left out of the count, otherwise saving it with its label unchanged
    // would be refused.
    params << id;
    return db::scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE %2 AND %3 <> ?")
                          .arg(quoted(t.table), where, quoted(t.idColumn)),
                      params)
               .toLongLong() > 0;
}

} // namespace

bool HasAbbreviation(RefKind kind)
{
    return !columnsOf(kind).abbreviation.isEmpty();
}

// Outcomes are decided in a fixed order: NotEditable, EmptyLabel, BadVolume, NotFound, LabelTaken.
// A container with a bad volume and a label already borne therefore reports BadVolume.
RefEditOutcome SaveReferenceEdit(const RefEditDraft &draft)
{
    const EditColumns c = columnsOf(draft.kind);
    if (c.label.isEmpty()) return RefEditOutcome::NotEditable;
    const db::RefTable t = db::refTableOf(draft.kind);
    const bool languageKnown = db::LangIndex() >= 0;
    // Without a known interface language, a per-language kind writes its plain column.
    const QString labelColumn = c.perLanguage && languageKnown ? db::langColumn(c.label) : c.label;
    const QString label = stored(t.table, labelColumn, draft.label);
    if (label.trimmed().isEmpty()) return RefEditOutcome::EmptyLabel;

    QList<QPair<QString, QVariant>> values{{labelColumn, label}};
    if (draft.kind == RefKind::ExitType && db::LangIndex() == 0) values.append({c.label, label});
    if (!c.abbreviation.isEmpty()) {
        const QString column =
            c.perLanguage && languageKnown ? db::langColumn(c.abbreviation) : c.abbreviation;
        values.append({column, stored(t.table, column, draft.abbreviation)});
    }
    if (draft.kind == RefKind::Container) {
        bool ok = false;
        // The default locale decides the decimal separator: "0,75" is read as 0.75 where the comma
        // is the separator. An empty volume is no number and gives BadVolume.
        const float volume = QLocale().toFloat(draft.volume.trimmed(), &ok);
        if (!ok) return RefEditOutcome::BadVolume;
        values.append({QStringLiteral("CntVol"), volume});
    }
    values.append({c.stamp, db::currentStamp()});

    RefEditOutcome outcome = RefEditOutcome::Saved;
    {
        // The checks run inside the transaction that writes, so they and the update belong to one
        // unit. The commit is also reached when a check refuses the save, with nothing written.
        db::Transaction transaction;
        if (db::scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = ?")
                           .arg(quoted(t.table), quoted(t.idColumn)),
                       {draft.id})
                .toLongLong() == 0)
            outcome = RefEditOutcome::NotFound;
        else if (labelTaken(draft.kind, c, draft.id, label))
            outcome = RefEditOutcome::LabelTaken;
        else
            db::updateRowById(t.table, t.idColumn, draft.id, values);
        transaction.commit();
    }
    // This follows the commit and is skipped for a refused save, which leaves the cached tables as
    // they were.
    if (outcome == RefEditOutcome::Saved) {
        // The cached rows and the rack view show the new label from their next use.
        db::CloseAllTables();
        db::gateway::markChanged();
    }
    return outcome;
}

void PrepareRecipeFile(qint32 dishId, bool titleWhenEmpty)
{
    // The stored bytes go over unchanged, and their count decides whether the recipe is
    // taken as empty.
    QByteArray recipe = pairing::RecipeOf(dishId);
    // The limit counts bytes, not characters: 157 bytes give way to the template, 158 are kept.
    // Without titleWhenEmpty even an empty recipe is written as it is.
    if (titleWhenEmpty && recipe.size() < 158) {
        QString dish =
            db::scalar(QStringLiteral("SELECT MetLib FROM Met WHERE Met_Id = ?"), {dishId}).toString();
        // The label is stored with "#" for each apostrophe, so it is turned back before it becomes
        // the title.
        db::UnescapeApos(dish);
        recipe = pairing::RecipeTitleTemplate(dish);
    }
    pairing::writeRecipeWorkFile(recipe);
}

} // namespace wines
