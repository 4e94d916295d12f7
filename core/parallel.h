#ifndef GARBWRIGHT_PARALLEL_H
#define GARBWRIGHT_PARALLEL_H

#include <QByteArray>

#include <functional>

namespace gw {

// Calls work(index, buffer) for every index below `count`, on up to four
// threads (the calling one included), each passing a buffer of its own;
// returns when all are done. Work on files mostly waits for the system, so
// more threads than processors still pay off. A thread is only added for every
// `minItemsPerThread` items, as starting one costs more than a small item.
// `work` must be safe to run concurrently and must not call this again.
void forEachInParallel(int count, int minItemsPerThread,
                       const std::function<void(int index, QByteArray &buffer)> &work);

// The same for work on many files, where a thread is worth it from eight on.
void forEachFileInParallel(int count, const std::function<void(int index, QByteArray &buffer)> &work);

} // namespace gw

#endif
