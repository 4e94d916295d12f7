/*
 * Lets a caller make a chosen step fail or act as crashed, and plays out a power cut on a real
 * folder tree. step() counts its calls and answers from the fault that arm(), armOn(),
 * armCrashOn() or failEvery() has set; after a crash fault it keeps failing until the fault is set
 * anew or disarmed. For a power cut, watchPowerCut() records a tree as on disk, the synced calls
 * bring parts of that record up to date, and powerCut() clears the tree and builds it again from
 * the record. The two halves have a mutex each and share no state.
 */
#include "core/testseam.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QMap>
#include <QMutex>

#include <atomic>

#ifdef Q_OS_LINUX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace gw::testseam {

namespace {
std::atomic<int> taken{0};
std::atomic<bool> armed{false};
std::atomic<bool> dead{false};
std::atomic<bool> recordSaveFails{false};
// The plain fields from here to everyReason are touched only with `mutex` held. The atomics can be
// read without it, so a step with no fault set takes no lock.
Fault fault = Fault::None;
int faultStep = -1;
Op faultOp = Op::Any;
int opSteps = 0;
QString faultReason;
std::atomic<bool> everyFails{false};
Op everyOp = Op::Any;
QString everyReason;
QMutex mutex;
} // namespace

// True lets the step go ahead, false tells the caller to fail it for `reason`, which may be null.
// The lasting fault of failEvery() is tried first, then the single armed one.
bool step(QString *reason, Op op)
{
    const int counted = taken++;
    if (everyFails.load(std::memory_order_relaxed)) {
        const QMutexLocker lock(&mutex);
        // After a crash this is passed over, so that the answer is "stopped" for each op.
        // Returning here leaves opSteps as it was: a step failed this way does not count towards
        // armOn().
        if (op == everyOp && !dead) {
            if (reason)
                *reason = everyReason;
            return false;
        }
    }
    if (!armed.load(std::memory_order_relaxed))
        return true;
    const QMutexLocker lock(&mutex);
    if (dead) {
        if (reason)
            *reason = QStringLiteral("stopped");
        return false;
    }
    int index = counted;
    // With an op set, only its own steps are numbered: armOn(op, 2) lets numbers 0 and 1 pass and
    // fails the third, however many steps of other ops come between.
    if (faultOp != Op::Any) {
        if (op != faultOp)
            return true;
        index = opSteps++;
    }
    if (index != faultStep)
        return true;
    // A crash sets `dead`, which fails the steps that follow too. A plain failure hits one step,
    // as the numbering then moves past faultStep.
    if (fault == Fault::Crash) {
        dead = true;
        if (reason)
            *reason = QStringLiteral("stopped");
        return false;
    }
    if (reason)
        *reason = faultReason;
    return false;
}

bool crashed()
{
    return dead.load(std::memory_order_relaxed);
}

// Starts the numbering again from 0 and undoes an earlier crash. A fault set by failEvery() stays.
void arm(Fault kind, int atStep, const QString &reason)
{
    const QMutexLocker lock(&mutex);
    taken = 0;
    dead = false;
    fault = kind;
    faultStep = atStep;
    faultReason = reason;
    faultOp = Op::Any;
    opSteps = 0;
    armed = kind != Fault::None;
}

// arm() has to come first, since it sets faultOp back to Any. It also has to release the mutex
// before it is locked here, because a QMutex is not recursive by default.
void armOn(Op op, int nth, const QString &reason)
{
    arm(Fault::Fail, nth, reason);
    const QMutexLocker lock(&mutex);
    faultOp = op;
}

// Holds one op at a time, so a second call replaces the first. It lasts until disarm().
void failEvery(Op op, const QString &reason)
{
    const QMutexLocker lock(&mutex);
    everyOp = op;
    everyReason = reason;
    everyFails = true;
}

void armCrashOn(Op op, int nth)
{
    arm(Fault::Crash, nth);
    const QMutexLocker lock(&mutex);
    faultOp = op;
}

// Sets the step count back to 0 as well, so stepsTaken() has to be read before this.
void disarm()
{
    arm(Fault::None, -1);
    const QMutexLocker lock(&mutex);
    everyFails = false;
}

int stepsTaken()
{
    return taken;
}

// A flag of its own: neither arm() nor disarm() changes it.
void setFailRecordSave(bool fail)
{
    recordSaveFails = fail;
}

bool failRecordSave()
{
    return recordSaveFails;
}

// Power cuts.

namespace {

// One entry of a folder as the disk holds it.
struct Node
{
    enum Kind { File, Folder, Link } kind = File;
    QByteArray key;       // a file's identity and state: device, inode, size, time
    QByteArray linkTarget;
    qint64 mtimeSec = 0;
    qint64 mtimeNsec = 0;
    unsigned mode = 0644;
};

// The two maps meet in the key: an entry finds its content only if the file had the same size and
// time when its folder was taken and when its content was. Changing the time after the content was
// synced gives a new key, with no content under it until the next sync.
struct Watch
{
    QString root;
    QHash<QString, QMap<QByteArray, Node>> folders; // a folder -> its entries as on disk
    QHash<QByteArray, QByteArray> contents;          // a file's key -> its content as on disk
    int syncs = 0;
};

std::atomic<bool> watching{false};
QMutex watchMutex;
Watch watch;

#ifdef Q_OS_LINUX

// Compares text, with the "/" added so that a root /t/a does not take in /t/ab. Callers hold
// watchMutex.
bool isWatched(const QString &path)
{
    return path == watch.root || path.startsWith(watch.root + QLatin1Char('/'));
}

QByteArray keyOf(const struct stat &status)
{
    return QByteArray::number(quint64(status.st_dev)) + ':' + QByteArray::number(quint64(status.st_ino)) + ':'
         + QByteArray::number(qint64(status.st_size)) + ':' + QByteArray::number(qint64(status.st_mtim.tv_sec))
         + '.' + QByteArray::number(qint64(status.st_mtim.tv_nsec));
}

// The entries of `folder` as they are now; links are not followed.
QMap<QByteArray, Node> entriesOf(const QString &folder)
{
    QMap<QByteArray, Node> entries;
    const QByteArray base = QFile::encodeName(folder);
    // System is needed to list links whose target is missing.
    const QStringList names =
        QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        const QByteArray path = base + '/' + QFile::encodeName(name);
        struct stat status;
        if (::lstat(path.constData(), &status) != 0)
            continue;
        Node node;
        node.mtimeSec = status.st_mtim.tv_sec;
        node.mtimeNsec = status.st_mtim.tv_nsec;
        node.mode = status.st_mode & 07777;
        if (S_ISDIR(status.st_mode)) {
            node.kind = Node::Folder;
        } else if (S_ISLNK(status.st_mode)) {
            node.kind = Node::Link;
            QByteArray target(4096, '\0');
            const ssize_t n = ::readlink(path.constData(), target.data(), size_t(target.size()));
            // readlink() writes no end mark, so its count sets the length; a failure gives an
            // empty target.
            node.linkTarget = target.left(n < 0 ? 0 : int(n));
        } else {
            node.key = keyOf(status);
        }
        entries.insert(QFile::encodeName(name), node);
    }
    return entries;
}

QByteArray readAllOf(int fd)
{
    QByteArray bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0)
            break;
        bytes.append(buffer, int(n));
    }
    return bytes;
}

// Takes the content of the open file `fd` as on disk.
void takeContent(int fd)
{
    struct stat status;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))
        return;
    const QByteArray key = keyOf(status);
    if (watch.contents.contains(key))
        return;
    // Read through a descriptor of its own: `fd` may be open for writing only.
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
    // Opening the /proc entry also gives a separate read position, starting at 0, so the caller's
    // position in `fd` does not move.
    const int reader = ::open(self.constData(), O_RDONLY | O_CLOEXEC);
    if (reader < 0)
        return;
    watch.contents.insert(key, readAllOf(reader));
    ::close(reader);
}

void takeFile(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return;
    takeContent(fd);
    ::close(fd);
}

// Links are recorded but not entered, so the walk stays in the tree and cannot go round in
// circles.
void takeTree(const QString &folder)
{
    const QMap<QByteArray, Node> entries = entriesOf(folder);
    watch.folders.insert(folder, entries);
    for (auto it = entries.constBegin(); it != entries.constEnd(); ++it) {
        const QString path = folder + QLatin1Char('/') + QFile::decodeName(it.key());
        if (it->kind == Node::Folder)
            takeTree(path);
        else if (it->kind == Node::File)
            takeFile(path);
    }
}

// Reads errno, so it belongs right after the call that failed.
bool failedWith(QString *error, const QString &what, const QByteArray &path)
{
    if (error)
        *error = what + QLatin1Char(' ') + QFile::decodeName(path) + QStringLiteral(": ")
               + QString::fromLocal8Bit(std::strerror(errno));
    return false;
}

// Makes the tree below `folder` (there and empty) as the disk holds it.
bool rebuild(const QString &folder, QString *error)
{
    // For example, if the parent was synced after folder b was made, but b itself was not, b comes
    // back empty even when a file in it was synced.
    const QMap<QByteArray, Node> entries = watch.folders.value(folder); // never synced: empty
    const QByteArray base = QFile::encodeName(folder);
    for (auto it = entries.constBegin(); it != entries.constEnd(); ++it) {
        const QByteArray path = base + '/' + it.key();
        const Node &node = it.value();
        if (node.kind == Node::Folder) {
            if (::mkdir(path.constData(), 0755) != 0)
                return failedWith(error, QStringLiteral("mkdir"), path);
            // The folder is filled before it gets its recorded mode, which may forbid writing.
            if (!rebuild(QFile::decodeName(path), error))
                return false;
            ::chmod(path.constData(), node.mode);
            continue;
        }
        if (node.kind == Node::Link) {
            if (::symlink(node.linkTarget.constData(), path.constData()) != 0)
                return failedWith(error, QStringLiteral("symlink"), path);
            continue;
        }
        // A file whose content never reached the disk is there, empty.
        const QByteArray content = watch.contents.value(node.key);
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0)
            return failedWith(error, QStringLiteral("open"), path);
        // A short write counts as a failure; empty content passes, as 0 bytes are asked for and 0
        // written.
        const bool whole = ::write(fd, content.constData(), size_t(content.size())) == content.size();
        ::close(fd);
        if (!whole)
            return failedWith(error, QStringLiteral("write"), path);
        // The first time is the access time, left as it is; the second is the recorded
        // modification time.
        const struct timespec times[2] = {{0, UTIME_OMIT}, {time_t(node.mtimeSec), long(node.mtimeNsec)}};
        ::utimensat(AT_FDCWD, path.constData(), times, 0);
        ::chmod(path.constData(), node.mode);
    }
    return true;
}

#endif

} // namespace

// Takes everything now below `root` as already on disk, and drops any earlier record with its sync
// count.
bool watchPowerCut(const QString &root, QString *error)
{
#ifdef Q_OS_LINUX
    Q_UNUSED(error)
    const QMutexLocker lock(&watchMutex);
    watch = Watch();
    watch.root = QDir::cleanPath(root);
    takeTree(watch.root);
    watching = true;
    return true;
#else
    Q_UNUSED(root)
    if (error)
        *error = QStringLiteral("power cuts are simulated on Linux only");
    return false;
#endif
}

bool powerCut(QString *error)
{
#ifdef Q_OS_LINUX
    const QMutexLocker lock(&watchMutex);
    if (!watching) {
        if (error)
            *error = QStringLiteral("no power-cut watch");
        return false;
    }
    // A watch serves one cut: later syncs are not recorded until watchPowerCut() is called again.
    // If clearing or rebuilding fails, the tree may be left incomplete.
    watching = false;
    QDir dir(watch.root);
    if (!dir.removeRecursively() || !QDir().mkpath(watch.root)) {
        if (error)
            *error = QStringLiteral("could not clear ") + watch.root;
        return false;
    }
    return rebuild(watch.root, error);
#else
    if (error)
        *error = QStringLiteral("power cuts are simulated on Linux only");
    return false;
#endif
}

namespace {
std::atomic<bool> simulatedSyncs{false};
} // namespace

// While this is on, the sync calls in core/sysfile.cpp skip the system's flush and report success,
// and those for files, handles and folders still tell the watch.
void setSyncsSimulated(bool simulated)
{
    simulatedSyncs = simulated;
}

bool syncsSimulated()
{
    return simulatedSyncs.load(std::memory_order_relaxed);
}

// Counts only syncs inside the watched folder, and can still be read after the cut.
int syncsSeen()
{
    const QMutexLocker lock(&watchMutex);
    return watch.syncs;
}

void syncedFile(const QString &path)
{
#ifdef Q_OS_LINUX
    // Spares the lock when nothing is watched. The check is repeated under the lock, as powerCut()
    // may have ended the watch in between.
    if (!watching)
        return;
    const QMutexLocker lock(&watchMutex);
    if (!watching || !isWatched(path))
        return;
    ++watch.syncs;
    takeFile(path);
#else
    Q_UNUSED(path)
#endif
}

void syncedHandle(int fd)
{
#ifdef Q_OS_LINUX
    if (!watching)
        return;
    const QMutexLocker lock(&watchMutex);
    if (!watching)
        return;
    // Only files below the watched folder (an unnamed file there too).
    QByteArray where(4096, '\0');
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
    const ssize_t n = ::readlink(self.constData(), where.data(), size_t(where.size()));
    // The system adds " (deleted)" to the name of an unnamed file; cutting at the first blank
    // turns "/r/#12 (deleted)" into "/r/#12". The name has links resolved, so a root reached
    // through a link does not match.
    if (n <= 0 || !isWatched(QFile::decodeName(where.left(int(n))).section(QLatin1Char(' '), 0, 0)))
        return;
    ++watch.syncs;
    takeContent(fd);
#else
    Q_UNUSED(fd)
#endif
}

// Replaces the folder's recorded entries as a whole, so new names, renames and removals take hold
// together. The content of its files and the entries of folders below it need syncs of their own.
void syncedFolder(const QString &path)
{
#ifdef Q_OS_LINUX
    if (!watching)
        return;
    const QMutexLocker lock(&watchMutex);
    const QString folder = QDir::cleanPath(path);
    if (!watching || !isWatched(folder))
        return;
    ++watch.syncs;
    watch.folders.insert(folder, entriesOf(folder));
#else
    Q_UNUSED(path)
#endif
}

} // namespace gw::testseam
