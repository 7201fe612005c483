#include "support/pipe_guard.h"

#include <QFile>

#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mirltest {

namespace {

// A reading that has not ended by then waits on the pipe: no reading that returns at once
// takes this long.
constexpr auto kPatience = std::chrono::seconds(10);
constexpr auto kRetry = std::chrono::milliseconds(50);

} // namespace

void makePipe(const QString &path)
{
    QFile::remove(path);
    if (::mkfifo(QFile::encodeName(path).constData(), 0600) != 0) qFatal("cannot make %s", qPrintable(path));
}

PipeGuard::PipeGuard(const QString &path) : path_(path), thread_([this] { watch(); }) {}

PipeGuard::~PipeGuard()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    stopped_.notify_all();
    thread_.join();
}

void PipeGuard::watch()
{
    const QByteArray name = QFile::encodeName(path_);
    std::unique_lock<std::mutex> lock(mutex_);
    if (stopped_.wait_for(lock, kPatience, [this] { return stop_; })) return;
    // A writer opens without waiting only while a reader holds the pipe open: the reading
    // that waits for one. Opening and closing lets it go with nothing to read.
    while (!stopped_.wait_for(lock, kRetry, [this] { return stop_; })) {
        const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) {
            ::close(fd);
            letGo_ = true;
        }
    }
}

} // namespace mirltest
