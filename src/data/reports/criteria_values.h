#pragma once
// The criteria the criteria window offers, and the values it lists for each: the labels of
// the criterion's table with their ids, narrowed by the country, region and appellation
// already chosen.

#include "data/reports/report_selection.h"

#include <QString>
#include <QVector>

namespace reports {

// The eight criteria the window offers, in their order.
inline constexpr Criterion kOfferedCriteria[] = {
    Criterion::Country, Criterion::Region,  Criterion::Colour,    Criterion::Appellation,
    Criterion::Wine,    Criterion::Vintage, Criterion::Container, Criterion::Classification};

// The key of the shared text that names the criterion ("MMirl21992tit" ...).
QString criterionLabelKey(Criterion criterion);

struct CriterionValue
{
    QString label;  // as shown: apostrophes given back, trailing blanks kept
    QString stored; // as stored (an apostrophe written "#")
    qint32 id = 0;
};

// The values already chosen that narrow the lists of regions, appellations and wines.
struct ValueScope
{
    qint32 country = 0;
    qint32 region = 0;
    qint32 appellation = 0;
};

// The values of the criterion, in its table's order: colours and containers in the
// interface language (`language`); an appellation or a wine name once, by its first row.
QVector<CriterionValue> criterionValues(Criterion criterion, const ValueScope &scope,
                                        const QString &language);

} // namespace reports
