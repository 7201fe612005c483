#pragma once
// The report by criteria: one owner's stock lines, or entries or exits of a period, narrowed
// to the values chosen for the criteria and sorted by the criteria in the order chosen, as
// report lines (data/db/report_lines.h). Every chosen value is bound; the statement's pieces
// come from fixed tables keyed by the criterion's code.

#include "data/db/report_lines.h"
#include "data/reports/report_selection.h"

#include <QString>
#include <QVariantList>

#include <array>

namespace reports {

struct CriteriaReportCriteria
{
    enum class Kind { Stock, Entries, Exits };
    Kind kind = Kind::Stock;
    qint32 owner = 0;
    // All seven identity criteria chosen: the lines carry their movement's date, and the
    // date may lead the sort.
    bool allSeven = false;
    // The period of the movements, as day numbers, both days included.
    qint32 from = 0;
    qint32 to = 0;
    // The sort order, first slot first; None and the criteria a kind lacks sort nothing.
    std::array<Criterion, 9> order{};
    qint16 levels = 0;
    qint16 dateSort = 0; // 1 by day, 2 by month, when the date leads the sort
    // The chosen values, 0 (or empty) for all values. Appellations and wines are chosen by
    // label, in its stored form: every one of that name matches.
    qint32 country = 0;
    qint32 region = 0;
    qint32 colour = 0;
    QString appellation;
    QString wine;
    qint32 vintage = 0;
    qint32 container = 0;
    qint32 classification = 0;
    qint32 supplier = 0; // entries only
    // The interface language, whose colour and container labels the lines show.
    QString language;
};

struct CriteriaReportStatement
{
    QString sql;
    QVariantList params;
};
CriteriaReportStatement criteriaReportStatement(const CriteriaReportCriteria &criteria);

// Appends the report's lines to `lines`. Throws DbError; the lines read before a failure
// stay in `lines`.
void appendCriteriaReport(const CriteriaReportCriteria &criteria, QVector<db::EtatLine> &lines);

} // namespace reports
