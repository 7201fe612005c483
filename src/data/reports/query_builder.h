#pragma once
// The query builder's statements: the labels of one kind of reference record whose linked
// records of another kind meet up to four conditions on one field, each joined to the one
// before by "and" or "or". The kinds, fields, operators and joins are codes that pick fixed
// pieces of the statement; every value is bound and compared as labels compare.

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>

namespace reports {

// The kinds of reference record, in the order the window offers them; each is also a
// condition field.
enum class RecordKind { Pays, Terroir, Categ, App, Cru, Cepage, Classement, Rng };
inline constexpr RecordKind kRecordKinds[] = {RecordKind::Pays,       RecordKind::Terroir, RecordKind::Categ,
                                              RecordKind::App,        RecordKind::Cru,     RecordKind::Cepage,
                                              RecordKind::Classement, RecordKind::Rng};

// The operators, in the order the window offers them.
inline const QStringList kQueryOperators{QStringLiteral("="), QStringLiteral("<>"), QStringLiteral("<"),
                                         QStringLiteral(">")};

struct QueryCondition
{
    int op = 0;            // index in kQueryOperators
    QString value;         // as shown
    bool orBefore = false; // joined to the condition before by "or" (else "and")
};

struct QueryRequest
{
    RecordKind kind = RecordKind::Pays;
    RecordKind field = RecordKind::Terroir;
    QVector<QueryCondition> conditions; // 1 to 4
    QString language;                   // whose colour labels the colour field compares
};

struct QueryStatement
{
    QString sql;
    QVariantList params;
};
// Empty when the pair is not one the builder joins (a kind and itself).
QueryStatement queryStatement(const QueryRequest &request);

// The labels listed, once each, in the order the database gives them; a wine as its title,
// article and name.
QStringList runQuery(const QueryRequest &request);

// The values the window offers for a field: labels as shown (apostrophes given back,
// trimmed), one per row; colours in the interface language; the owner's racks by name, as
// stored.
QStringList fieldValues(RecordKind field, qint32 owner, const QString &language);

} // namespace reports
