#pragma once
// A named pipe in the test's folder, and a guard on it: a reading that opens the pipe and
// waits for a writer is let go after a while (it then reads an empty pipe), and the guard
// says so, so that a reading that would wait for ever fails the test instead of hanging it.

#include <QString>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace mirltest {

// Makes a named pipe at the path (in the test's folder).
void makePipe(const QString &path);

class PipeGuard
{
public:
    // Watches the pipe at `path` from now on until the guard ends.
    explicit PipeGuard(const QString &path);
    ~PipeGuard();
    PipeGuard(const PipeGuard &) = delete;
    PipeGuard &operator=(const PipeGuard &) = delete;

    // True once a reading was found waiting on the pipe and let go.
    bool letReaderGo() const { return letGo_; }

private:
    void watch();

    QString path_;
    std::atomic<bool> letGo_{false};
    bool stop_ = false;
    std::mutex mutex_;
    std::condition_variable stopped_;
    std::thread thread_;
};

} // namespace mirltest
