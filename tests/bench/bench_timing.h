#pragma once
// The time a piece of work takes, for the benchmark programs.

#include <QElapsedTimer>

#include <functional>

namespace bench {

// Runs the work once and returns the milliseconds it took.
inline double timedMs(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace bench
