#include "core/fileops.h"

#include "core/hash.h"
#include "core/progress.h"
#include "core/sysfile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_LINUX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace gw {

namespace {

QString nativePath(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// Joins a folder and an entry name with exactly one "/" between them.
QString joined(const QString &folder, const QString &name)
{
    if (folder.endsWith(QLatin1Char('/')))
        return folder + name;
    return folder + QLatin1Char('/') + name;
}

class FolderCopier
{
public:
    FolderCopier(bool overwrite, CopyResult &result) : overwrite(overwrite), result(result) {}

    // What is known about a destination folder: whether it is there yet, and
    // whether this copy made it (then it cannot hold a file of the same name,
    // and the files need no look-up before they are written).
    enum class Folder { Missing, Existing, Made };

    // Copies `source` into `destination`. `ancestors` holds the canonical
    // paths of the source folders from the top of the copy down to `source`'s
    // parent; a subfolder that resolves to one of them (or to `source`) is a
    // link back up the tree and is not entered.
    bool copyFolder(const QString &source, const QString &destination, Folder state, QStringList &ancestors)
    {
        const QDir sourceDir(source); // default sort: by name, ignoring case
        if (!sourceDir.exists())
            return true;
        ancestors.append(QFileInfo(source).canonicalFilePath());

        const QStringList files = sourceDir.entryList(QDir::Files);
        for (const QString &name : files) {
            if (state == Folder::Missing) {
                if (!makeFolder(destination))
                    return false;
                state = Folder::Made;
            }
            if (!copyFile(joined(source, name), joined(destination, name), state == Folder::Made))
                return false;
        }

        const QStringList folders = sourceDir.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString &name : folders) {
            const QString subSource = joined(source, name);
            const QString subDestination = joined(destination, name);
            if (ancestors.contains(QFileInfo(subSource).canonicalFilePath())) {
                result.skippedLinks.append(subSource);
                continue;
            }
            Folder subState = Folder::Made;
            if (state != Folder::Made && QFileInfo(subDestination).isDir())
                subState = Folder::Existing;
            else if (!makeFolder(subDestination))
                return false;
            if (!copyFolder(subSource, subDestination, subState, ancestors))
                return false;
        }

        ancestors.removeLast();
        return true;
    }

    static Folder folderState(const QString &folder)
    {
        return QFileInfo(folder).isDir() ? Folder::Existing : Folder::Missing;
    }

private:
    bool copyFile(const QString &from, const QString &to, bool freshFolder)
    {
        if (!freshFolder) {
            const QFileInfo existing(to);
            if (existing.exists() || existing.isSymLink()) {
                if (existing.isDir()) {
                    return fail(QCoreApplication::translate(
                                    "MainWindow",
                                    "Could not copy \"%1\": a folder named \"%2\" is in the way. "
                                    "Move or rename that folder and try again.")
                                    .arg(nativePath(from), nativePath(to)));
                }
                if (!overwrite)
                    return true;
                // A file the player made read-only is not ours to replace.
                if (!existing.isSymLink() && !existing.isWritable())
                    return failRemove(to);
                if (!QFile::remove(to))
                    return failRemove(to);
            }
        }
        if (!copyContent(from, to))
            return false;
        result.copiedFiles.append(to);
        return true;
    }

    bool copyContent(const QString &from, const QString &to)
    {
        QString reason;
        switch (streamCopy(from, to, buffer, &reason)) {
        case StreamFailure::None:
            return true;
        case StreamFailure::Read:
            return fail(readFailureMessage(from, reason));
        case StreamFailure::Write:
            break;
        }
        return failCopy(from, to, reason);
    }

    bool failCopy(const QString &from, const QString &to, const QString &reason)
    {
        return fail(QCoreApplication::translate("MainWindow",
                                                "Could not copy \"%1\" to \"%2\" (%3). Check that the "
                                                "destination folder is writable and that the disk is not full.")
                        .arg(nativePath(from), nativePath(to), reason));
    }

    bool makeFolder(const QString &folder)
    {
        if (QDir().mkpath(folder))
            return true;
        return fail(QCoreApplication::translate(
                        "MainWindow",
                        "Could not create the folder \"%1\". Check that you may write there and that no "
                        "file of that name is in the way.")
                        .arg(nativePath(folder)));
    }

    bool failRemove(const QString &path)
    {
        return fail(QCoreApplication::translate(
                        "MainWindow",
                        "Could not replace \"%1\": the file could not be removed. Close any program "
                        "using it and check that it is not read-only.")
                        .arg(nativePath(path)));
    }

    bool fail(const QString &error)
    {
        result.ok = false;
        result.error = error;
        return false;
    }

    const bool overwrite;
    CopyResult &result;
    QByteArray buffer;
};

} // namespace

CopyResult copyFolderRecursively(const QString &source, const QString &destination, bool overwrite)
{
    CopyResult result;
    if (source.isEmpty() || !QFileInfo(source).isDir())
        return result;
    if (destination.isEmpty()) {
        result.ok = false;
        result.error = QCoreApplication::translate("MainWindow", "Could not copy \"%1\": no destination folder was given.")
                           .arg(nativePath(source));
        return result;
    }
    FolderCopier copier(overwrite, result);
    QStringList ancestors;
    copier.copyFolder(source, destination, FolderCopier::folderState(destination), ancestors);
    return result;
}

QString readFailureMessage(const QString &path, const QString &reason)
{
    return QCoreApplication::translate("MainWindow",
                                       "Could not read \"%1\" (%2). Check that the file is still there and that "
                                       "you may read it.")
        .arg(QDir::toNativeSeparators(path), reason);
}

namespace {

constexpr int StreamBufferSize = 1 << 20;

// The modification time of an open file, in milliseconds since the epoch.
// Asked of the descriptor where that is plain: QFileDevice::fileTime() goes
// through the local time zone, which reads the zone file on every call.
qint64 modifiedMsecs(QFile &file)
{
#ifdef Q_OS_LINUX
    struct stat status;
    if (::fstat(file.handle(), &status) == 0)
        return qint64(status.st_mtim.tv_sec) * 1000 + status.st_mtim.tv_nsec / 1000000;
#endif
    return file.fileTime(QFileDevice::FileModificationTime).toMSecsSinceEpoch();
}

// Streams the open `in` into the open `out` through `buffer`, adding every
// byte to `hash`; with `written`, notes the size and the time of `out` while
// it is still open. On failure, `reason` gets the system's words.
StreamFailure pump(QFile &in, QFile &out, QByteArray &buffer, QString *reason, ContentHash *hash,
                   WrittenFile *written, JobControl *control)
{
    if (buffer.size() < StreamBufferSize)
        buffer.resize(StreamBufferSize);
    qint64 total = 0;
    for (;;) {
        const qint64 n = in.read(buffer.data(), StreamBufferSize);
        if (n == 0)
            break;
        if (n < 0) {
            *reason = in.errorString();
            return StreamFailure::Read;
        }
        // A full disk may first take part of the bytes; the write of the rest
        // then fails with the system's reason.
        qint64 put = 0;
        while (put < n) {
            const qint64 more = out.write(buffer.constData() + put, n - put);
            if (more <= 0)
                break;
            put += more;
        }
        if (put != n) {
            *reason = out.errorString();
            return StreamFailure::Write;
        }
        if (hash)
            hash->add(buffer.constData(), n);
        total += n;
        if (control) {
            control->addBytes(n);
            if (control->cancelled()) {
                *reason = QStringLiteral("Cancelled");
                return StreamFailure::Write;
            }
        }
    }
    if (written) {
        written->size = total;
        written->mtime = modifiedMsecs(out);
    }
    return StreamFailure::None;
}

} // namespace

StreamFailure streamCopy(const QString &from, const QString &to, QByteArray &buffer, QString *reason,
                         ContentHash *hash, WrittenFile *written, bool sync,
                         JobControl *control)
{
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        *reason = in.errorString();
        return StreamFailure::Read;
    }
    QFile out(to);
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
        *reason = out.errorString();
        return StreamFailure::Write;
    }
    StreamFailure failure = pump(in, out, buffer, reason, hash, written, control);
    sysfile::Failure unsynced;
#ifdef Q_OS_UNIX
    if (sync && failure == StreamFailure::None && !sysfile::syncHandle(out.handle(), &unsynced)) {
        *reason = unsynced.words;
        failure = StreamFailure::Write;
    }
    if (!sync && failure == StreamFailure::None)
        sysfile::startWriteBack(out.handle());
#endif
    out.close();
    if (failure == StreamFailure::None && out.error() != QFileDevice::NoError) {
        *reason = out.errorString();
        failure = StreamFailure::Write;
    }
#ifndef Q_OS_UNIX
    if (sync && failure == StreamFailure::None && !sysfile::syncFile(to, &unsynced)) {
        *reason = unsynced.words;
        failure = StreamFailure::Write;
    }
#endif
    if (failure != StreamFailure::None)
        out.remove();
    return failure;
}

bool portableWriteOnly()
{
#ifdef Q_OS_LINUX
    static const bool portable = qEnvironmentVariableIntValue("GARBWRIGHT_PORTABLE_WRITE") == 1;
    return portable;
#else
    return true;
#endif
}

std::optional<StreamFailure> streamCopyUnnamed(const QString &from, const QString &to, QByteArray &buffer,
                                               QString *reason, ContentHash *hash, WrittenFile *written, bool sync,
                                               int *unnamed, JobControl *control)
{
    *unnamed = -1;
#ifdef Q_OS_LINUX
    // The file is named through /proc; without it, or where the file system
    // cannot make a file without a name, the caller's way is taken.
    static const bool procThere = QFileInfo::exists(QStringLiteral("/proc/self/fd"));
    if (!procThere || portableWriteOnly())
        return std::nullopt;
    const QByteArray folder = QFile::encodeName(QFileInfo(to).absolutePath());
    const int fd = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd < 0)
        return std::nullopt; // a real fault shows again on the other way
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        *reason = in.errorString();
        ::close(fd);
        return StreamFailure::Read;
    }
    QFile out;
    if (!out.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle)) {
        *reason = out.errorString();
        ::close(fd);
        return StreamFailure::Write;
    }
    StreamFailure failure = pump(in, out, buffer, reason, hash, written, control);
    sysfile::Failure unsynced;
    if (failure == StreamFailure::None && sync && !sysfile::syncHandle(fd, &unsynced)) {
        *reason = unsynced.words;
        failure = StreamFailure::Write;
    }
    if (failure == StreamFailure::None && !sync)
        sysfile::startWriteBack(fd);
    if (failure != StreamFailure::None) {
        ::close(fd); // the file had no name: it is gone
        return failure;
    }
    *unnamed = fd;
    return StreamFailure::None;
#else
    Q_UNUSED(from)
    Q_UNUSED(to)
    Q_UNUSED(buffer)
    Q_UNUSED(reason)
    Q_UNUSED(hash)
    Q_UNUSED(written)
    Q_UNUSED(sync)
    Q_UNUSED(control)
    return std::nullopt;
#endif
}

bool nameUnnamed(int unnamed, const QString &to, QString *reason)
{
#ifdef Q_OS_LINUX
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(unnamed);
    const bool named =
        ::linkat(AT_FDCWD, self.constData(), AT_FDCWD, QFile::encodeName(to).constData(), AT_SYMLINK_FOLLOW) == 0;
    const int error = errno;
    if (::close(unnamed) != 0 && named && errno != EINTR) {
        *reason = QString::fromLocal8Bit(std::strerror(errno));
        ::unlink(QFile::encodeName(to).constData());
        return false;
    }
    if (!named) {
        *reason = QString::fromLocal8Bit(std::strerror(error));
        return false;
    }
    return true;
#else
    Q_UNUSED(unnamed)
    Q_UNUSED(to)
    *reason = QStringLiteral("not supported");
    return false;
#endif
}

void dropUnnamed(int unnamed)
{
#ifdef Q_OS_UNIX
    if (unnamed >= 0)
        ::close(unnamed);
#else
    Q_UNUSED(unnamed)
#endif
}

} // namespace gw
