#ifndef GARBWRIGHT_BENCHUTIL_H
#define GARBWRIGHT_BENCHUTIL_H

// What every benchmark prints with and how it sums up its runs.

#include <QTextStream>
#include <QVector>

#include <algorithm>
#include <cstdio>

namespace bench {

// Standard output, as the benchmarks' report.
inline QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

// The median of the runs; 0 for none.
inline double median(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    const int n = values.size();
    if (n == 0)
        return 0;
    return n % 2 ? values.at(n / 2) : (values.at(n / 2 - 1) + values.at(n / 2)) / 2;
}

} // namespace bench

#endif
