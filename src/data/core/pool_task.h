#pragma once
// Work done beside the caller on a thread of Qt's global pool, its result waited for with a
// future. A pool thread stays a while once idle, and Qt draws large pictures and gradients on
// the same threads: work done at start leaves them ready for the first paint.

#include <QThreadPool>

#include <future>
#include <memory>

namespace core {

template <typename Work> auto runInPool(Work work) -> std::future<decltype(work())>
{
    using Result = decltype(work());
    auto task = std::make_shared<std::packaged_task<Result()>>(std::move(work));
    std::future<Result> result = task->get_future();
    QThreadPool::globalInstance()->start([task] { (*task)(); });
    return result;
}

} // namespace core
