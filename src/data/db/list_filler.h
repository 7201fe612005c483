#pragma once
// The one engine behind every pick-list filler: it runs the filler's query, reads each
// row's label (language label with its base label as fallback, "#" turned back into
// apostrophes, blanks trimmed), its id, and keeps only the rows its reference test finds
// unused. The fillers themselves are named entries over it (list_fillers.h).

#include "data/db/connection.h"
#include "data/db/pick_list.h"

#include <functional>

namespace db {

// Number of the error raised when a label column without fallback holds no value.
inline constexpr qint32 kInvalidUseOfNull = 94;

enum class ClearRule {
    Keep,          // append to what the list holds
    Clear,         // empty the list first
    ClearWhenRows, // empty the list first only when the query returns rows
};

enum class IdForm {
    None,
    Signed, // a blank for the sign, then the digits: " 17", "-3"
    Plain,  // the digits alone: "17"
};

struct LabelRule
{
    QString column;   // the label column, or the alias of a language column
    QString fallback; // the base column, read when `column` holds no value
    bool unescape = true;
    bool trim = true;
    // A label made of several columns (replaces `column`); unescaping and trimming follow.
    std::function<QString(const QueryRows &rows, int row)> compose;
};

struct FillerSpec
{
    QString word; // error context left in ErrTable
    // The query; "{CatLang}" and "{CntLang}" stand for the label columns of the interface
    // language. Values are bound to its "?" in order.
    QString sql;
    QVariantList params;
    LabelRule label;
    QString idColumn;
    IdForm idForm = IdForm::None;
    QString flagColumn; // a Yes/No column given as "0" (No) or "-1" (Yes)
    ClearRule clear = ClearRule::Keep;
    // A query on one value's id ("?"); the value is listed only when it returns no row.
    QString referenceTest;
    // Rows for which it returns false are left out.
    std::function<bool(const QueryRows &rows, int row)> keep;
    // Select the last item when there is one.
    bool selectLast = false;
};

PickList runFiller(const FillerSpec &spec);

// The usual shapes of a filler: one label column, or a label column and an id column
// (ids with a blank for the sign).
FillerSpec labelSpec(QStringView word, QStringView sql, QStringView label, ClearRule clear,
                     const QVariantList &params = {});
FillerSpec idSpec(QStringView word, QStringView sql, QStringView label, QStringView id, ClearRule clear,
                  const QVariantList &params = {});
// Colours and containers: the label column of the interface language under its alias,
// the base column when it holds no value, and the id.
FillerSpec languageSpec(QStringView word, QStringView sql, QStringView alias, QStringView base,
                        QStringView id);
// A label read as stored: trimmed, "#" left as it is (vintages).
LabelRule storedLabel(QStringView column);

// A column of a row as text, whole; raises "Invalid use of Null" when it holds no value.
QString textOf(const QueryRows &rows, int row, const QString &column);

} // namespace db
