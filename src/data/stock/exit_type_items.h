#pragma once
// The exit types as the exit windows list them: each type of table TypSor, in id order,
// with its label in the interface language (the base label when that one is blank).

#include <QList>
#include <QString>

namespace stock {

struct ExitTypeItem
{
    QString label;
    qint32 id = 0;
};

// Walks the exit types through the exit-type record, which gives a standard type its
// missing label and reports any other type without one.
QList<ExitTypeItem> ExitTypeItems();

} // namespace stock
