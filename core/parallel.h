#ifndef GARBWRIGHT_PARALLEL_H
#define GARBWRIGHT_PARALLEL_H

#include <QByteArray>

#include <functional>

namespace gw {

// Calls work(index, buffer) for every index below `count`, on up to four
// threads (the calling one included), each passing a buffer of its own; returns
// when all are done. For work on many files: a thread handling a file mostly
// waits for the system (opening, creating, the file system's journal), so more
// threads than cores still pay off. `work` must be safe to run concurrently.
void forEachFileInParallel(int count, const std::function<void(int index, QByteArray &buffer)> &work);

} // namespace gw

#endif
