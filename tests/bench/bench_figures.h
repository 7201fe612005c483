#pragma once
// What the benchmarks share to make and time their runs: rows inserted into the test
// cellar, the time a timer ran in milliseconds, and the median of several runs.

#include "support/test_cellar.h"

#include <QElapsedTimer>
#include <QString>
#include <QVariantMap>

#include <algorithm>
#include <vector>

namespace bench {

// Inserts `count` rows whose columns are SQL expressions of i.
inline void rows(const char *table, int count, const QVariantMap &exprs)
{
    cellar::insertRows(QString::fromUtf8(table), count, exprs);
}

inline double elapsedMs(const QElapsedTimer &t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

inline double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.at(v.size() / 2);
}

} // namespace bench
