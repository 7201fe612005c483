#pragma once
// An insert that writes every column of its table as the record layer's Add does, for a long
// run of rows: the values given (in their stored forms), the row stamp, and for every other
// column what a blank record stores (blanks of the column's width, or 0; nothing where a
// column may be empty).

#include "data/core/error.h"
#include "data/db/run_statement.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVarLengthArray>

#include <algorithm>
#include <optional>
#include <utility>

namespace db {

class RowInsert
{
public:
    // The insert of every column of `table` but its id.
    explicit RowInsert(const QString &table);

    // A row given column by column: begin(), set() each value, then run().
    RowInsert &begin()
    {
        statement_->start();
        setCount_ = 0;
        given_.resize(blanks_.size());
        std::fill(given_.begin(), given_.end(), false);
        return *this;
    }
    template <class Value> RowInsert &set(const QString &column, const Value &value)
    {
        const int at = place(column);
        statement_->bindValue(at + 1, value);
        given_[at] = true;
        return *this;
    }
    // Adds the row; returns its id.
    qint32 run(const QString &stamp);
    // Adds the row of these values; returns its id.
    qint32 run(const QList<std::pair<QString, QVariant>> &values, const QString &stamp);

private:
    // The place of a column, its name's letter case aside: the rows of a run mostly give their
    // columns in the same order, the place of the n-th column given is tried first. Throws
    // core::Error when the table has no such column.
    int place(const QString &column)
    {
        const qsizetype n = setCount_++;
        if (n < order_.size()) {
            const QString &named = order_.at(n).first;
            // Most often the very text named before (the same literal).
            if ((named.constData() == column.constData() && named.size() == column.size()) || named == column)
                return order_.at(n).second;
        }
        int at = at_.value(column, -1);
        if (at < 0) at = at_.value(column.toLower(), -1);
        if (at < 0) throw core::Error(5, QStringLiteral("No column %1").arg(column));
        if (n < order_.size())
            order_[n] = {column, at};
        else if (n == order_.size())
            order_.append({column, at});
        return at;
    }

    // What a column takes when no value is given: blanks, 0 or nothing.
    struct Blank
    {
        QByteArray text;
        bool zero = false;
    };

    std::optional<RunStatement> statement_;
    QList<Blank> blanks_;
    QHash<QString, int> at_;
    int stampAt_ = -1;
    // The columns given a value in the row in hand, and how many were given.
    QVarLengthArray<bool, 32> given_;
    qsizetype setCount_ = 0;
    // The columns given by the rows so far, in the order they were given: their names and places.
    QList<std::pair<QString, int>> order_;
};

} // namespace db
