#include "core/parallel.h"

#include <QMutex>
#include <QRunnable>
#include <QThreadPool>
#include <QWaitCondition>
#include <QtGlobal>

#include <atomic>
#include <memory>

namespace gw {

namespace {

// Threads that help the calling one with the files of an install.
constexpr int FileHelperThreads = 3;

QThreadPool *makeFileHelperPool()
{
    auto *pool = new QThreadPool;
    pool->setMaxThreadCount(FileHelperThreads);
    return pool;
}

QThreadPool *fileHelperPool()
{
    static const std::unique_ptr<QThreadPool> pool(makeFileHelperPool());
    return pool.get();
}

} // namespace

void forEachFileInParallel(int count, const std::function<void(int, QByteArray &)> &work)
{
    forEachInParallel(count, 8, work);
}

void forEachInParallel(int count, int minItemsPerThread, const std::function<void(int, QByteArray &)> &work)
{
    const int helpers = qBound(0, count / qMax(1, minItemsPerThread) - 1, FileHelperThreads);
    std::atomic<int> next(0);
    const auto run = [&]() {
        QByteArray buffer;
        for (int index = next++; index < count; index = next++)
            work(index, buffer);
    };
    if (helpers == 0) {
        run();
        return;
    }
    // The helpers stay for a while, ready for the next piece of an install.
    // What tells this thread that they are done is shared with them, so that
    // it lives until the last one has let go of it.
    struct Done
    {
        QMutex mutex;
        QWaitCondition finished;
        int running = 0;
    };
    const auto done = std::make_shared<Done>();
    done->running = helpers;
    QThreadPool *const pool = fileHelperPool();
    for (int i = 0; i < helpers; ++i) {
        pool->start(QRunnable::create([&run, done]() {
            run();
            const QMutexLocker lock(&done->mutex);
            if (--done->running == 0)
                done->finished.wakeAll();
        }));
    }
    run();
    const QMutexLocker lock(&done->mutex);
    while (done->running > 0)
        done->finished.wait(&done->mutex);
}

} // namespace gw
