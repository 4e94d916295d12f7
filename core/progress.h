#ifndef GARBWRIGHT_PROGRESS_H
#define GARBWRIGHT_PROGRESS_H

#include <QtGlobal>

#include <atomic>

namespace gw {

// How far a job has come, and whether it is to stop: written by the threads
// doing the work, read and cancelled from any other.
class JobControl
{
public:
    struct Progress
    {
        qint64 files = 0;
        qint64 filesTotal = 0;
        qint64 bytes = 0;
        qint64 bytesTotal = 0;
    };

    void cancel() { stop.store(true); }
    bool cancelled() const { return stop.load(); }

    void setTotal(qint64 files, qint64 bytes)
    {
        filesTotal.store(files);
        bytesTotal.store(bytes);
    }
    void addBytes(qint64 count) { bytes.fetch_add(count); }
    void fileDone() { files.fetch_add(1); }

    Progress progress() const { return {files.load(), filesTotal.load(), bytes.load(), bytesTotal.load()}; }

private:
    std::atomic<bool> stop{false};
    std::atomic<qint64> files{0};
    std::atomic<qint64> filesTotal{0};
    std::atomic<qint64> bytes{0};
    std::atomic<qint64> bytesTotal{0};
};

} // namespace gw

#endif
