/*
 * Turns a FillerSpec into a PickList: the language placeholders in the SQL are replaced, the query
 * runs with its bound values, and the rows that pass the spec's tests become items in query order.
 * The spec builders stack on one another, so a filler takes the nearest shape and changes single
 * fields before running it. core::ErrTable is set before the query and is not restored afterwards.
 * No widget is touched here: the clearing decision and the selection travel in the result.
 */
#include "data/db/list_filler.h"

#include "data/core/errors.h"
#include "data/db/language_columns.h"
#include "data/db/table_state.h"

namespace db {

namespace {

QVariant cellOf(const QueryRows &rows, int row, const QString &column)
{
    const int c = rows.column(column);
    // A column named by a spec must be in its SELECT list under that name or alias. With an empty
    // result no cell is read, so a wrong name goes unnoticed until there are rows.
    if (c < 0)
        throw DbError(dberr::ItemNotFound, QStringLiteral("Item cannot be found in the collection "
                                                          "corresponding to the requested name: %1.")
                                               .arg(column));
    return rows.rows.at(row).at(c);
}

QString idText(const QVariant &v, IdForm form)
{
    const qlonglong id = v.toLongLong();
    const QString digits = QString::number(id);
    // Zero takes the blank too: 0 gives " 0", 17 gives " 17", -3 gives "-3".
    return form == IdForm::Signed && id >= 0 ? u' ' + digits : digits;
}

QString labelOf(const QueryRows &rows, int row, const LabelRule &rule)
{
    QString label;
    if (rule.compose) {
        label = rule.compose(rows, row);
    } else {
        const QVariant v = cellOf(rows, row, rule.column);
        // The fallback steps in for null alone; an empty string in the column stays the label.
        // When the fallback is null as well, textOf raises.
        label = v.isNull() && !rule.fallback.isEmpty() ? textOf(rows, row, rule.fallback)
                                                       : textOf(rows, row, rule.column);
    }
    if (rule.unescape) UnescapeApos(label);
    return rule.trim ? label.trimmed() : label;
}

} // namespace

QString textOf(const QueryRows &rows, int row, const QString &column)
{
    const QVariant v = cellOf(rows, row, column);
    if (v.isNull()) throw core::Error(kInvalidUseOfNull, QStringLiteral("Invalid use of Null"));
    return v.toString();
}

PickList runFiller(const FillerSpec &spec)
{
    core::ErrTable = spec.word;
    const QueryRows rows = select(withLanguageColumns(spec.sql), spec.params);

    PickList out;
    // Counts the rows of the query before keep and the reference test drop any: with
    // ClearWhenRows, 5 rows that are all dropped still empty the list.
    out.clear =
        spec.clear == ClearRule::Clear || (spec.clear == ClearRule::ClearWhenRows && rows.count() > 0);
    for (int r = 0; r < rows.count(); ++r) {
        if (spec.keep && !spec.keep(rows, r)) continue;
        if (!spec.referenceTest.isEmpty()) {
            const qint32 id = cellOf(rows, r, spec.idColumn).toInt();
            if (select(spec.referenceTest, {id}).count() != 0) continue;
        }
        PickItem item;
        item.label = labelOf(rows, r, spec.label);
        if (spec.idForm != IdForm::None) item.id = idText(cellOf(rows, r, spec.idColumn), spec.idForm);
        if (!spec.flagColumn.isEmpty())
            item.flag = cellOf(rows, r, spec.flagColumn).toLongLong() != 0 ? QStringLiteral("-1")
                                                                           : QStringLiteral("0");
        out.items.append(item);
    }
    if (spec.selectLast && !out.items.isEmpty()) out.select = int(out.items.size()) - 1;
    return out;
}

FillerSpec labelSpec(QStringView word, QStringView sql, QStringView label, ClearRule clear,
                     const QVariantList &params)
{
    FillerSpec s;
    s.word = word.toString();
    s.sql = sql.toString();
    s.params = params;
    s.label.column = label.toString();
    s.clear = clear;
    return s;
}

FillerSpec idSpec(QStringView word, QStringView sql, QStringView label, QStringView id, ClearRule clear,
                  const QVariantList &params)
{
    FillerSpec s = labelSpec(word, sql, label, clear, params);
    s.idColumn = id.toString();
    s.idForm = IdForm::Signed;
    return s;
}

FillerSpec languageSpec(QStringView word, QStringView sql, QStringView alias, QStringView base,
                        QStringView id)
{
    FillerSpec s = idSpec(word, sql, alias, id, ClearRule::Keep);
    s.label.fallback = base.toString();
    return s;
}

LabelRule storedLabel(QStringView column)
{
    LabelRule rule;
    rule.column = column.toString();
    rule.unescape = false;
    return rule;
}

} // namespace db
