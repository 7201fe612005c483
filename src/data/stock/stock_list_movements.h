#pragma once
// The report lines of the movement reports of the stock list: the entries or the exits of
// one owner within a period, or the exits of one exit type, in one of the twelve orders,
// the movements optionally first by day or by month. Each movement gives one line: one
// whose supplier or stock line is gone is still listed, and of several stock lines of the
// same wine that differ only by their packaging, the one with the movement's packaging (or
// else the first) lends its id, sale price and storage place.

#include "data/db/report_lines.h"

#include <QString>
#include <QVariantList>

namespace stock {

struct MovementReportCriteria
{
    qint32 owner = 0;
    bool exits = false;  // exits (table Sortie), else entries (table Entree)
    qint32 exitType = 0; // exits of that exit type only; 0 for every exit
    double from = 0;     // first and last day, as day numbers, both included
    double to = 0;
    int dateSortMode = 0; // 0 none, 1 by day first, 2 by month first
    qint16 sortIndex = 9; // one of the twelve orders
    QString language;     // the interface language of the colour, container and exit type labels
};

struct MovementReportStatement
{
    QString sql;
    QVariantList params;
};
MovementReportStatement movementReportStatement(const MovementReportCriteria &criteria);

// The lines of the report. Throws DbError.
QVector<db::EtatLine> movementReport(const MovementReportCriteria &criteria);

} // namespace stock
