/*
 * Supplies the text key that names a criterion and the list of values it can be narrowed to. Every
 * query returns the same five columns, so one reader serves all criteria. The narrowing by
 * country, region and appellation, and the merging of equal names, are done afterwards in memory,
 * keeping the order of the query.
 */
#include "data/reports/criteria_values.h"

#include "data/db/language_columns.h"
#include "data/db/table_state.h"
#include "data/db/typed_query.h"

#include <QSet>

namespace reports {

QString criterionLabelKey(Criterion criterion)
{
    // There is no default branch, so a compiler that checks switches over enums can point out a
    // criterion added later; None falls through to the empty key.
    switch (criterion) {
    case Criterion::Country:
        return QStringLiteral("MMirl21992tit");
    case Criterion::Region:
        return QStringLiteral("MMirl20786tit");
    case Criterion::Colour:
        return QStringLiteral("MMirl20058tit");
    case Criterion::Appellation:
        return QStringLiteral("MMirl20060tit");
    case Criterion::Wine:
        return QStringLiteral("MMirl20064tit");
    case Criterion::Vintage:
        return QStringLiteral("MMirl20070tit");
    case Criterion::Container:
        return QStringLiteral("MMirl20068tit");
    case Criterion::Classification:
        return QStringLiteral("MMirl20788tit");
    case Criterion::Supplier:
        return QStringLiteral("MMirl20772tit");
    case Criterion::Date:
        return QStringLiteral("MMirl20774tit");
    case Criterion::None:
        break;
    }
    return {};
}

QVector<CriterionValue> criterionValues(Criterion criterion, const ValueScope &scope, const QString &language)
{
    const int lang = db::languageIndex(language);
    // Each statement reads the label, the id, and the values that narrow it (0 when none).
    QString sql;
    switch (criterion) {
    case Criterion::Country:
        sql = QStringLiteral("SELECT PayLib, Pay_Id, 0, 0, 0 FROM Pays ORDER BY PayLib, Pay_Id");
        break;
    case Criterion::Region:
        sql = QStringLiteral(
            "SELECT TerLib, Ter_Id, Pay_Id, 0, 0 FROM Terroir ORDER BY TerLib, Pay_Id, Ter_Id");
        break;
    case Criterion::Colour:
        // A colour with no label (NULL) in the chosen language falls back to CatLib. Sorting by id
        // keeps the list in the same order in every language.
        sql = QStringLiteral("SELECT IFNULL(%1, CatLib), Cat_Id, 0, 0, 0 FROM Categ ORDER BY Cat_Id")
                  .arg(db::withLanguageSuffix(QStringLiteral("CatLib"), lang));
        break;
    case Criterion::Appellation:
        sql = QStringLiteral(
            "SELECT AppLib, App_Id, Pay_Id, Ter_Id, 0 FROM App ORDER BY AppLib, Pay_Id, Ter_Id, App_Id");
        break;
    case Criterion::Wine:
        sql = QStringLiteral("SELECT CruLib, Cru_Id, Pay_Id, Ter_Id, App_Id FROM Cru "
                             "ORDER BY CruLib, Pay_Id, Ter_Id, App_Id, Cru_Id");
        break;
    case Criterion::Vintage:
        sql = QStringLiteral("SELECT MilLib, Mil_Id, 0, 0, 0 FROM Mill ORDER BY MilLib, Mil_Id");
        break;
    case Criterion::Container:
        sql = QStringLiteral("SELECT IFNULL(%1, CntLib), Cnt_Id, 0, 0, 0 FROM Cont ORDER BY Cnt_Id")
                  .arg(db::withLanguageSuffix(QStringLiteral("CntLib"), lang));
        break;
    case Criterion::Classification:
        sql = QStringLiteral("SELECT ClaLib, Cla_Id, 0, 0, 0 FROM Classement ORDER BY ClaLib, Cla_Id");
        break;
    // These have no list here, and the return comes before any query is run.
    case Criterion::Supplier:
    case Criterion::Date:
    case Criterion::None:
        return {};
    }
    // Holds the ids that narrow the list beside the value; only the value is passed on.
    struct Row
    {
        CriterionValue value;
        qint32 country = 0, region = 0, appellation = 0;
    };
    const QVector<Row> rows = db::queryRows<Row>(sql, {}, [](const QSqlQuery &q, Row &r) {
        r.value.stored = q.value(0).toString();
        // Two forms are kept: stored stays as the database holds it, the form in which the report
        // matches appellations and wines, while label is the copy changed in place for display.
        r.value.label = r.value.stored;
        db::UnescapeApos(r.value.label);
        r.value.id = q.value(1).toInt();
        r.country = q.value(2).toInt();
        r.region = q.value(3).toInt();
        r.appellation = q.value(4).toInt();
    });
    // A choice of 0 restricts nothing: (0, 5) is inside, (3, 3) is inside, (3, 5) is outside.
    const auto outside = [](qint32 chosen, qint32 value) { return chosen != 0 && value != chosen; };
    const bool named = criterion == Criterion::Appellation || criterion == Criterion::Wine;
    QVector<CriterionValue> out;
    QSet<QString> seen;
    for (const Row &r : rows) {
        // Regions are narrowed by country but not merged by name, so two countries sharing a
        // region name give two entries with their own ids.
        if (criterion == Criterion::Region && outside(scope.country, r.country)) continue;
        if (named) {
            if (outside(scope.country, r.country) || outside(scope.region, r.region)) continue;
            if (criterion == Criterion::Wine && outside(scope.appellation, r.appellation)) continue;
            const QString name = r.value.label.trimmed();
            // The scope is tested before the name is noted, otherwise a row outside it could hide
            // one inside. If a wine name exists in regions 2 and 5 and region 5 is chosen, the row
            // of region 5 is listed. The id kept is that of the first matching row, so it does not
            // stand for every wine of that name. Names are compared exactly, letter case included,
            // after trimming.
            if (seen.contains(name)) continue;
            seen.insert(name);
        }
        out << r.value;
    }
    return out;
}

} // namespace reports
