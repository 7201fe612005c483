/*
 * Finds the records of one kind whose related field meets a few conditions, and lists the values
 * such a field can take. queryStatement looks up the join for the pair of kind and field, then
 * writes the SQL text and its bound values side by side; runQuery executes that statement and
 * turns each row into a readable label. fieldValues is independent of both and reads one table
 * directly. Texts are stored with their apostrophes escaped, so values are escaped before they are
 * bound and labels are unescaped after they are read.
 */
#include "data/reports/query_builder.h"

#include "data/db/language_columns.h"
#include "data/db/table_state.h"
#include "data/db/typed_query.h"

namespace reports {

namespace {

using K = RecordKind;

// One row of the join table: to list records of this kind by a condition on this field, select
// from this text. Each ordered pair of two different kinds has exactly one row, 8 * 7 = 56 in all.
// A pair of the same kind has none, which queryStatement answers with an empty statement.
struct Join
{
    K kind;
    K field;
    // Must bring in both the table that selectColumn reads for the kind and the one that
    // conditionColumn names for the field. The tables in between, such as CruCep or RDt, only link
    // the two.
    const char *from;
};
// How each kind reaches each field's table.
const Join kJoins[] = {
    {K::Pays, K::Terroir, "Pays INNER JOIN Terroir ON Pays.Pay_Id = Terroir.Pay_Id"},
    {K::Pays, K::Categ,
     "Pays INNER JOIN (Categ INNER JOIN ClaVin ON Categ.Cat_Id = ClaVin.Cat_Id) ON Pays.Pay_Id = "
     "ClaVin.Pay_Id"},
    {K::Pays, K::App, "Pays INNER JOIN App ON Pays.Pay_Id = App.Pay_Id"},
    {K::Pays, K::Cru, "Pays INNER JOIN Cru ON Pays.Pay_Id = Cru.Pay_Id"},
    {K::Pays, K::Cepage,
     "Pays INNER JOIN (Cru INNER JOIN (Cepage INNER JOIN CruCep ON Cepage.Cep_Id = CruCep.Cep_Id) ON "
     "Cru.Cru_Id = CruCep.Cru_Id) ON Pays.Pay_Id = Cru.Pay_Id"},
    {K::Pays, K::Classement,
     "Pays INNER JOIN (Classement INNER JOIN ClaVin ON Classement.Cla_Id = ClaVin.Cla_Id) ON Pays.Pay_Id = "
     "ClaVin.Pay_Id"},
    {K::Pays, K::Rng,
     "(Pays INNER JOIN Solde ON Pays.Pay_Id = Solde.Pay_Id) INNER JOIN (Rng INNER JOIN RDt ON Rng.Rng_Id = "
     "RDt.Rng_Id) ON Solde.Sol_Id = RDt.Sol_Id"},
    {K::Terroir, K::Pays, "Terroir INNER JOIN Pays ON Pays.Pay_Id = Terroir.Pay_Id"},
    {K::Terroir, K::Categ,
     "Terroir INNER JOIN (Categ INNER JOIN ClaVin ON Categ.Cat_Id = ClaVin.Cat_Id) ON Terroir.Ter_Id = "
     "ClaVin.Ter_Id"},
    {K::Terroir, K::App, "Terroir INNER JOIN App ON App.Ter_Id = Terroir.Ter_Id"},
    {K::Terroir, K::Cru, "Terroir INNER JOIN Cru ON Cru.Ter_Id = Terroir.Ter_Id"},
    {K::Terroir, K::Cepage,
     "Terroir INNER JOIN (Cru INNER JOIN (Cepage INNER JOIN CruCep ON Cepage.Cep_Id = CruCep.Cep_Id) ON "
     "Cru.Cru_Id = CruCep.Cru_Id) ON Terroir.Ter_Id = Cru.Ter_Id"},
    {K::Terroir, K::Classement,
     "Terroir INNER JOIN (Classement INNER JOIN ClaVin ON Classement.Cla_Id = ClaVin.Cla_Id) ON "
     "Terroir.Ter_Id = ClaVin.Ter_Id"},
    {K::Terroir, K::Rng,
     "Terroir INNER JOIN (Solde INNER JOIN (Rng INNER JOIN RDt ON Rng.Rng_Id = RDt.Rng_Id) ON Solde.Sol_Id = "
     "RDt.Sol_Id) ON Terroir.Ter_Id = Solde.Ter_Id"},
    {K::Categ, K::Pays,
     "Pays INNER JOIN (Categ INNER JOIN Solde ON Categ.Cat_Id = Solde.Cat_Id) ON Pays.Pay_Id = Solde.Pay_Id"},
    {K::Categ, K::Terroir,
     "Terroir INNER JOIN (Categ INNER JOIN Solde ON Categ.Cat_Id = Solde.Cat_Id) ON Terroir.Ter_Id = "
     "Solde.Ter_Id"},
    {K::Categ, K::App,
     "App INNER JOIN (Categ INNER JOIN Solde ON Categ.Cat_Id = Solde.Cat_Id) ON App.App_Id = Solde.App_Id"},
    {K::Categ, K::Cru,
     "Cru INNER JOIN (Categ INNER JOIN Solde ON Categ.Cat_Id = Solde.Cat_Id) ON Cru.Cru_Id = Solde.Cru_Id"},
    {K::Categ, K::Cepage,
     "(Cru INNER JOIN (Categ INNER JOIN Solde ON Categ.Cat_Id = Solde.Cat_Id) ON Cru.Cru_Id = Solde.Cru_Id) "
     "INNER JOIN (Cepage INNER JOIN CruCep ON Cepage.Cep_Id = CruCep.Cep_Id) ON Cru.Cru_Id = CruCep.Cru_Id"},
    {K::Categ, K::Classement,
     "Classement INNER JOIN (Categ INNER JOIN ClaVin ON Categ.Cat_Id = ClaVin.Cat_Id) ON Classement.Cla_Id = "
     "ClaVin.Cla_Id"},
    {K::Categ, K::Rng,
     "(Categ INNER JOIN Solde ON Categ.Cat_Id = Solde.Cat_Id) INNER JOIN (Rng INNER JOIN RDt ON Rng.Rng_Id = "
     "RDt.Rng_Id) ON Solde.Sol_Id = RDt.Sol_Id"},
    {K::App, K::Pays, "App INNER JOIN Pays ON Pays.Pay_Id = App.Pay_Id"},
    {K::App, K::Terroir, "App INNER JOIN Terroir ON App.Ter_Id = Terroir.Ter_Id"},
    {K::App, K::Categ,
     "App INNER JOIN (Categ INNER JOIN ClaVin ON Categ.Cat_Id = ClaVin.Cat_Id) ON App.App_Id = "
     "ClaVin.App_Id"},
    {K::App, K::Cru, "App INNER JOIN Cru ON App.App_Id = Cru.App_Id"},
    {K::App, K::Cepage,
     "App INNER JOIN (Cru INNER JOIN (Cepage INNER JOIN CruCep ON Cepage.Cep_Id = CruCep.Cep_Id) ON "
     "Cru.Cru_Id = CruCep.Cru_Id) ON App.App_Id = Cru.App_Id"},
    {K::App, K::Classement,
     "App INNER JOIN (Classement INNER JOIN ClaVin ON Classement.Cla_Id = ClaVin.Cla_Id) ON App.App_Id = "
     "ClaVin.App_Id"},
    {K::App, K::Rng,
     "App INNER JOIN (Solde INNER JOIN (Rng INNER JOIN RDt ON Rng.Rng_Id = RDt.Rng_Id) ON Solde.Sol_Id = "
     "RDt.Sol_Id) ON App.App_Id = Solde.App_Id"},
    {K::Cru, K::Pays, "Cru INNER JOIN Pays ON Pays.Pay_Id = Cru.Pay_Id"},
    {K::Cru, K::Terroir, "Cru INNER JOIN Terroir ON Cru.Ter_Id = Terroir.Ter_Id"},
    {K::Cru, K::Categ,
     "Cru INNER JOIN (Categ INNER JOIN ClaVin ON Categ.Cat_Id = ClaVin.Cat_Id) ON Cru.Cru_Id = "
     "ClaVin.Cru_Id"},
    {K::Cru, K::App, "Cru INNER JOIN App ON App.App_Id = Cru.App_Id"},
    {K::Cru, K::Cepage,
     "Cru INNER JOIN (Cepage INNER JOIN CruCep ON Cepage.Cep_Id = CruCep.Cep_Id) ON Cru.Cru_Id = "
     "CruCep.Cru_Id"},
    {K::Cru, K::Classement,
     "Cru INNER JOIN (Classement INNER JOIN ClaVin ON Classement.Cla_Id = ClaVin.Cla_Id) ON Cru.Cru_Id = "
     "ClaVin.Cru_Id"},
    {K::Cru, K::Rng,
     "Cru INNER JOIN (Solde INNER JOIN (Rng INNER JOIN RDt ON Rng.Rng_Id = RDt.Rng_Id) ON Solde.Sol_Id = "
     "RDt.Sol_Id) ON Cru.Cru_Id = Solde.Cru_Id"},
    {K::Cepage, K::Pays,
     "Pays INNER JOIN (Cru INNER JOIN (Cepage INNER JOIN CruCep ON Cepage.Cep_Id = CruCep.Cep_Id) ON "
     "Cru.Cru_Id = CruCep.Cru_Id) ON Pays.Pay_Id = Cru.Pay_Id"},
    {K::Cepage, K::Terroir,
     "Terroir INNER JOIN (Cru INNER JOIN (Cepage INNER JOIN CruCep ON Cepage.Cep_Id = CruCep.Cep_Id) ON "
     "Cru.Cru_Id = CruCep.Cru_Id) ON Terroir.Ter_Id = Cru.Ter_Id"},
    {K::Cepage, K::Categ,
     "(Cepage INNER JOIN CruCep ON Cepage.Cep_Id = CruCep.Cep_Id) INNER JOIN (Categ INNER JOIN ClaVin ON "
     "Categ.Cat_Id = ClaVin.Cat_Id) ON CruCep.Cru_Id = ClaVin.Cru_Id"},
    {K::Cepage, K::App,
     "App INNER JOIN (Cru INNER JOIN (Cepage INNER JOIN CruCep ON Cepage.Cep_Id = CruCep.Cep_Id) ON "
     "Cru.Cru_Id = CruCep.Cru_Id) ON App.App_Id = Cru.App_Id"},
    {K::Cepage, K::Cru,
     "Cru INNER JOIN (Cepage INNER JOIN CruCep ON Cepage.Cep_Id = CruCep.Cep_Id) ON Cru.Cru_Id = "
     "CruCep.Cru_Id"},
    {K::Cepage, K::Classement,
     "(Cru INNER JOIN (Classement INNER JOIN ClaVin ON Classement.Cla_Id = ClaVin.Cla_Id) ON Cru.Cru_Id = "
     "ClaVin.Cru_Id) INNER JOIN (Cepage INNER JOIN CruCep ON Cepage.Cep_Id = CruCep.Cep_Id) ON Cru.Cru_Id = "
     "CruCep.Cru_Id"},
    {K::Cepage, K::Rng,
     "(Cru INNER JOIN (Solde INNER JOIN (Rng INNER JOIN RDt ON Rng.Rng_Id = RDt.Rng_Id) ON Solde.Sol_Id = "
     "RDt.Sol_Id) ON Cru.Cru_Id = Solde.Cru_Id) INNER JOIN (Cepage INNER JOIN CruCep ON Cepage.Cep_Id = "
     "CruCep.Cep_Id) ON Cru.Cru_Id = CruCep.Cru_Id"},
    {K::Classement, K::Pays,
     "Pays INNER JOIN (Classement INNER JOIN ClaVin ON Classement.Cla_Id = ClaVin.Cla_Id) ON Pays.Pay_Id = "
     "ClaVin.Pay_Id"},
    {K::Classement, K::Terroir,
     "Terroir INNER JOIN (Classement INNER JOIN ClaVin ON Classement.Cla_Id = ClaVin.Cla_Id) ON "
     "Terroir.Ter_Id = ClaVin.Ter_Id"},
    {K::Classement, K::Categ,
     "Classement INNER JOIN (Categ INNER JOIN ClaVin ON Categ.Cat_Id = ClaVin.Cat_Id) ON Classement.Cla_Id = "
     "ClaVin.Cla_Id"},
    {K::Classement, K::App,
     "App INNER JOIN (Classement INNER JOIN ClaVin ON Classement.Cla_Id = ClaVin.Cla_Id) ON App.App_Id = "
     "ClaVin.App_Id"},
    {K::Classement, K::Cru,
     "Cru INNER JOIN (Classement INNER JOIN ClaVin ON Classement.Cla_Id = ClaVin.Cla_Id) ON Cru.Cru_Id = "
     "ClaVin.Cru_Id"},
    {K::Classement, K::Cepage,
     "(Classement INNER JOIN ClaVin ON Classement.Cla_Id = ClaVin.Cla_Id) INNER JOIN (Cepage INNER JOIN "
     "CruCep ON Cepage.Cep_Id = CruCep.Cep_Id) ON ClaVin.Cru_Id = CruCep.Cru_Id"},
    {K::Classement, K::Rng,
     "(Cru INNER JOIN (Classement INNER JOIN ClaVin ON Classement.Cla_Id = ClaVin.Cla_Id) ON Cru.Cru_Id = "
     "ClaVin.Cru_Id) INNER JOIN (Solde INNER JOIN (Rng INNER JOIN RDt ON Rng.Rng_Id = RDt.Rng_Id) ON "
     "Solde.Sol_Id = RDt.Sol_Id) ON Cru.Cru_Id = Solde.Cru_Id"},
    {K::Rng, K::Pays,
     "(Pays INNER JOIN Solde ON Pays.Pay_Id = Solde.Pay_Id) INNER JOIN (Rng INNER JOIN RDt ON Rng.Rng_Id = "
     "RDt.Rng_Id) ON Solde.Sol_Id = RDt.Sol_Id"},
    {K::Rng, K::Terroir,
     "Terroir INNER JOIN (Solde INNER JOIN (Rng INNER JOIN RDt ON Rng.Rng_Id = RDt.Rng_Id) ON Solde.Sol_Id = "
     "RDt.Sol_Id) ON Terroir.Ter_Id = Solde.Ter_Id"},
    {K::Rng, K::Categ,
     "(Categ INNER JOIN Solde ON Categ.Cat_Id = Solde.Cat_Id) INNER JOIN (Rng INNER JOIN RDt ON Rng.Rng_Id = "
     "RDt.Rng_Id) ON Solde.Sol_Id = RDt.Sol_Id"},
    {K::Rng, K::App,
     "App INNER JOIN (Solde INNER JOIN (Rng INNER JOIN RDt ON Rng.Rng_Id = RDt.Rng_Id) ON Solde.Sol_Id = "
     "RDt.Sol_Id) ON App.App_Id = Solde.App_Id"},
    {K::Rng, K::Cru,
     "Cru INNER JOIN (Solde INNER JOIN (Rng INNER JOIN RDt ON Rng.Rng_Id = RDt.Rng_Id) ON Solde.Sol_Id = "
     "RDt.Sol_Id) ON Cru.Cru_Id = Solde.Cru_Id"},
    {K::Rng, K::Cepage,
     "(Cru INNER JOIN (Cepage INNER JOIN CruCep ON Cepage.Cep_Id = CruCep.Cep_Id) ON Cru.Cru_Id = "
     "CruCep.Cru_Id) INNER JOIN (Solde INNER JOIN (Rng INNER JOIN RDt ON Rng.Rng_Id = RDt.Rng_Id) ON "
     "Solde.Sol_Id = RDt.Sol_Id) ON Cru.Cru_Id = Solde.Cru_Id"},
    {K::Rng, K::Classement,
     "(Classement INNER JOIN ClaVin ON Classement.Cla_Id = ClaVin.Cla_Id) INNER JOIN (Solde INNER JOIN (Rng "
     "INNER JOIN RDt ON Rng.Rng_Id = RDt.Rng_Id) ON Solde.Sol_Id = RDt.Sol_Id) ON ClaVin.Cru_Id = "
     "Solde.Cru_Id"},
};

// The names are not qualified by a table, so no join listed for a kind may contain a second table
// with a column of the same name. The alias Lib gives the result one name for all kinds, which the
// outer query of runQuery relies on.
const char *selectColumn(K kind)
{
    switch (kind) {
    case K::Pays:
        return "PayLib AS Lib";
    case K::Terroir:
        return "TerLib AS Lib";
    case K::Categ:
        return "CatLib AS Lib";
    case K::App:
        return "AppLib AS Lib";
    case K::Cru:
        // The two ids travel with the name so that runQuery can look up the title and the article.
        // They also take part in DISTINCT, so wines with the same name but a different title or
        // article remain separate results.
        return "CruLib AS Lib, Tit_Id, Art_Id";
    case K::Cepage:
        return "CepLib AS Lib";
    case K::Classement:
        return "ClaLib AS Lib";
    case K::Rng:
        return "Nom AS Lib";
    }
    // Reached only when no case matches. A new kind needs a case here and in conditionColumn, and
    // its rows in kJoins; without a row, queryStatement stops before it uses this empty text.
    return "";
}

// Gives the expression that the conditions compare, qualified by its table since the joins bring
// several together. The language matters for the colour alone: its translated column is used, and
// CatLib where the translation is NULL.
QString conditionColumn(K field, const QString &language)
{
    switch (field) {
    case K::Pays:
        return QStringLiteral("Pays.PayLib");
    case K::Terroir:
        return QStringLiteral("Terroir.TerLib");
    case K::Categ:
        // The colour as the value list shows it.
        return QStringLiteral("IFNULL(%1, Categ.CatLib)")
            .arg(db::withLanguageSuffix(QStringLiteral("Categ.CatLib"), db::languageIndex(language)));
    case K::App:
        return QStringLiteral("App.AppLib");
    case K::Cru:
        return QStringLiteral("Cru.CruLib");
    case K::Cepage:
        return QStringLiteral("Cepage.CepLib");
    case K::Classement:
        return QStringLiteral("Classement.ClaLib");
    case K::Rng:
        return QStringLiteral("Rng.Nom");
    }
    return {};
}

// A value in the form its column stores it: an apostrophe written "#", except in rack names.
QString storedValue(K field, QString value)
{
    // value is the function's own copy, so escaping it in place leaves the caller's condition as
    // it was.
    if (field != K::Rng) db::EscapeApos(value);
    return value;
}

} // namespace

// For kind Cru and field Pays with two conditions joined by OR, the result is "SELECT DISTINCT
// CruLib AS Lib, Tit_Id, Art_Id FROM Cru INNER JOIN Pays ON Pays.Pay_Id = Cru.Pay_Id WHERE
// Pays.PayLib = ? COLLATE LABEL OR Pays.PayLib = ? COLLATE LABEL" and two params, when both
// operators are "=".
QueryStatement queryStatement(const QueryRequest &r)
{
    const char *from = nullptr;
    for (const Join &j : kJoins) {
        // The loop runs on after a match, so the last matching row would win; with one row per
        // pair, the order of kJoins does not matter.
        if (j.kind == r.kind && j.field == r.field) from = j.from;
    }
    QueryStatement out;
    // An empty sql is the sign for "nothing to run", which runQuery tests. Without the check on
    // conditions the text would end in a bare WHERE.
    if (!from || r.conditions.isEmpty()) return out;
    const QString column = conditionColumn(r.field, r.language);
    // DISTINCT is needed because the joins yield one row per link: a country with ten matching
    // wines would otherwise be listed ten times.
    out.sql = QStringLiteral("SELECT DISTINCT %1 FROM %2 WHERE ")
                  .arg(QLatin1String(selectColumn(r.kind)), QLatin1String(from));
    // Conditions beyond the fourth are ignored. The text and the value are added in the same turn,
    // so the placeholders and params keep the same number and order.
    for (qsizetype i = 0; i < r.conditions.size() && i < 4; ++i) {
        const QueryCondition &c = r.conditions.at(i);
        // orBefore of the first condition is not read, as nothing stands before it. No parentheses
        // are written, so SQL binds AND tighter than OR: a OR b AND c means a OR (b AND c).
        if (i > 0) out.sql += c.orBefore ? QStringLiteral(" OR ") : QStringLiteral(" AND ");
        // Only an operator text from kQueryOperators, or "=" when c.op is not found there, enters
        // the SQL; c.op itself is never pasted in.
        const QString op = kQueryOperators.value(c.op, QStringLiteral("="));
        // The value goes through a placeholder, so its quotes cannot alter the statement. The
        // connection must know the LABEL collation, or the query cannot run.
        out.sql += QStringLiteral("%1 %2 ? COLLATE LABEL").arg(column, op);
        out.params << storedValue(r.field, c.value);
    }
    return out;
}

// Gives one label per row found, and an empty list when there is no join or no condition. The SQL
// sets no order, so a caller that needs one must sort the labels.
QStringList runQuery(const QueryRequest &request)
{
    const QueryStatement statement = queryStatement(request);
    if (statement.sql.isEmpty()) return {};
    QString sql = statement.sql;
    const bool wines = request.kind == K::Cru;
    // The statement becomes the subquery W and keeps its params unchanged, because the text around
    // it adds no placeholder. LEFT JOIN keeps the wines without a title or an article, whose NULL
    // then becomes an empty text. TRIM lets a padded "." still be recognised below.
    if (wines) {
        // A wine reads as its title (none for "."), its article and its name.
        sql = QStringLiteral(
                  "SELECT IFNULL(TRIM(Titre.TitLib), ''), IFNULL(TRIM(Art.ArtLib), ''), W.Lib FROM (") +
              sql +
              QStringLiteral(
                  ") AS W LEFT JOIN Titre ON Titre.Tit_Id = W.Tit_Id LEFT JOIN Art ON Art.Art_Id = W.Art_Id");
    }
    return db::queryRows<QString>(sql, statement.params, [wines](const QSqlQuery &q, QString &line) {
        // The wrapped query puts the name third, after title and article; the plain one has a
        // single column.
        QString label = q.value(wines ? 2 : 0).toString();
        db::UnescapeApos(label);
        if (wines) {
            QString title = q.value(0).toString(), article = q.value(1).toString();
            db::UnescapeApos(title);
            db::UnescapeApos(article);
            QString prefix;
            // Each part brings its own trailing space, so a missing one leaves no gap: "Clos",
            // "du" and "Roy" give "Clos du Roy", while "." with the same article and name gives
            // "du Roy".
            if (title != QLatin1String(".") && !title.isEmpty()) prefix += title + u' ';
            if (!article.isEmpty()) prefix += article + u' ';
            label = prefix + label;
        }
        line = label.trimmed();
    });
}

// Lists the values of one field. owner is used for racks alone and language for colours alone; the
// other fields ignore both. There is no DISTINCT, so a text stored twice is listed twice.
QStringList fieldValues(RecordKind field, qint32 owner, const QString &language)
{
    QString sql;
    QVariantList params;
    switch (field) {
    case K::Pays:
        sql = QStringLiteral("SELECT PayLib FROM Pays ORDER BY PayLib");
        break;
    case K::Terroir:
        sql = QStringLiteral("SELECT TerLib FROM Terroir ORDER BY TerLib");
        break;
    case K::Categ:
        // The same translated text with the same fallback as in conditionColumn, so that a colour
        // picked from this list is compared with what was shown. The order is that of the ids, not
        // of the alphabet.
        sql = QStringLiteral("SELECT IFNULL(%1, CatLib) FROM Categ ORDER BY Cat_Id")
                  .arg(db::withLanguageSuffix(QStringLiteral("CatLib"), db::languageIndex(language)));
        break;
    case K::App:
        sql = QStringLiteral("SELECT AppLib FROM App ORDER BY AppLib");
        break;
    case K::Cru:
        sql = QStringLiteral("SELECT CruLib FROM Cru ORDER BY CruLib");
        break;
    case K::Cepage:
        sql = QStringLiteral("SELECT CepLib FROM Cepage ORDER BY CepLib");
        break;
    case K::Classement:
        sql = QStringLiteral("SELECT ClaLib FROM Classement ORDER BY ClaLib");
        break;
    case K::Rng:
        // The one query with a placeholder: racks are limited to those whose Cli_Id is owner, and
        // params stays empty for the rest.
        sql = QStringLiteral("SELECT Nom FROM Rng WHERE Cli_Id = ? ORDER BY Nom");
        params << owner;
        break;
    }
    const bool racks = field == K::Rng;
    return db::queryRows<QString>(sql, params, [racks](const QSqlQuery &q, QString &value) {
        value = q.value(0).toString();
        // Rack names are stored unescaped, as storedValue assumes too, so a "#" in one is a real
        // character and must be kept.
        if (!racks) db::UnescapeApos(value);
        value = value.trimmed();
    });
}

} // namespace reports
