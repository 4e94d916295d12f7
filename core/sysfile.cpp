#include "core/sysfile.h"

#include "core/fileops.h"
#include "core/testseam.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>

#include <atomic>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <system_error>
#endif

namespace gw::sysfile {

namespace {
std::atomic<bool> syncOn{true};
} // namespace

void setSyncing(bool on)
{
    syncOn = on;
}

bool syncing()
{
    return syncOn.load(std::memory_order_relaxed);
}

#ifdef Q_OS_WIN

QString longPath(const QString &path)
{
    QString native = QDir::toNativeSeparators(QDir::cleanPath(path));
    // CreateDirectoryW stops 12 characters short of MAX_PATH (room for an 8.3 name).
    if (native.size() < MAX_PATH - 12 || native.startsWith(QLatin1String("\\\\?\\"))
        || native.startsWith(QLatin1String("\\\\.\\")))
        return native;
    if (native.startsWith(QLatin1String("\\\\")))
        return QStringLiteral("\\\\?\\UNC\\") + native.mid(2);
    if (native.size() >= 3 && native.at(1) == QLatin1Char(':') && native.at(2) == QLatin1Char('\\'))
        return QStringLiteral("\\\\?\\") + native;
    return native; // relative: left to the system
}

namespace {

std::wstring wide(const QString &path)
{
    return longPath(path).toStdWString();
}

bool failed(Failure *failure)
{
    const DWORD code = ::GetLastError();
    if (failure) {
        failure->code = int(code);
        failure->words = qt_error_string(int(code));
    }
    return false;
}

} // namespace

namespace {

// Whether `path` is a folder, asked of the system in the long-path form
// (Qt 5 asks with the plain path, which fails beyond MAX_PATH unless
// Windows has long paths enabled).
bool isFolder(const QString &path)
{
    const DWORD attributes = ::GetFileAttributesW(wide(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

} // namespace

bool makePath(const QString &path, Failure *failure)
{
    const QString clean = QDir::cleanPath(QDir::fromNativeSeparators(path));
    if (isFolder(clean))
        return true;
    const QString parent = QFileInfo(clean).path();
    if (parent != clean && !parent.isEmpty() && !isFolder(parent) && !makePath(parent, failure))
        return false;
    if (::CreateDirectoryW(wide(clean).c_str(), nullptr) || ::GetLastError() == ERROR_ALREADY_EXISTS) {
        if (isFolder(clean))
            return true;
        ::SetLastError(ERROR_FILE_EXISTS); // a file of that name is in the way
    }
    return failed(failure);
}

bool removeFile(const QString &path, Failure *failure)
{
    const std::wstring name = wide(path);
    const DWORD attributes = ::GetFileAttributesW(name.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return failed(failure);
    // A junction or a linked folder is a folder to the system: removing it
    // as a folder takes the link away and leaves what it points at.
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) && (attributes & FILE_ATTRIBUTE_REPARSE_POINT))
        return ::RemoveDirectoryW(name.c_str()) || failed(failure);
    return ::DeleteFileW(name.c_str()) || failed(failure);
}

bool removeFolder(const QString &path, Failure *failure)
{
    return ::RemoveDirectoryW(wide(path).c_str()) || failed(failure);
}

bool move(const QString &from, const QString &to, Failure *failure)
{
    return ::MoveFileExW(wide(from).c_str(), wide(to).c_str(), MOVEFILE_WRITE_THROUGH) || failed(failure);
}

bool replace(const QString &from, const QString &to, Failure *failure)
{
    return ::MoveFileExW(wide(from).c_str(), wide(to).c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)
           || failed(failure);
}

bool canRead(const QString &path, Failure *failure)
{
    const HANDLE file = ::CreateFileW(wide(path).c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return failed(failure);
    ::CloseHandle(file);
    return true;
}

bool syncFile(const QString &path, Failure *failure)
{
    if (!syncing())
        return true;
    if (testseam::syncsSimulated()) {
        testseam::syncedFile(path);
        return true;
    }
    // Any handle with write access flushes the file's buffers.
    const HANDLE file = ::CreateFileW(wide(path).c_str(), GENERIC_WRITE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return failed(failure);
    const bool flushed = ::FlushFileBuffers(file);
    if (!flushed) {
        failed(failure);
        ::CloseHandle(file);
        return false;
    }
    ::CloseHandle(file);
    testseam::syncedFile(path);
    return true;
}

bool syncHandle(int, Failure *)
{
    return true;
}

bool canSyncFileSystem()
{
    return false;
}

void startWriteBack(int) {}

bool syncFileSystem(const QString &, Failure *)
{
    return false;
}

bool syncFolders(const QStringList &folders, QString *, Failure *)
{
    for (const QString &folder : folders)
        testseam::syncedFolder(folder);
    return true;
}

bool syncFolder(const QString &path, Failure *)
{
    testseam::syncedFolder(path);
    return true;
}

bool copyFile(const QString &from, const QString &to, Failure *failure)
{
    // CopyFileExW keeps the modification time; a link is copied as a link.
    if (!::CopyFileExW(wide(from).c_str(), wide(to).c_str(), nullptr, nullptr, nullptr,
                       COPY_FILE_FAIL_IF_EXISTS | COPY_FILE_COPY_SYMLINK))
        return failed(failure);
    // A link's copy is a link: nothing of its own to flush. A copy that may
    // not be on disk is no copy: it goes again.
    if (QFileInfo(from).isSymLink() || syncFile(to, failure))
        return true;
    ::DeleteFileW(wide(to).c_str());
    return false;
}

#else

QString longPath(const QString &path)
{
    return path;
}

namespace {

std::filesystem::path fsPath(const QString &path)
{
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

bool failed(const std::error_code &error, Failure *failure)
{
    if (failure) {
        failure->code = error.value();
        failure->words = QString::fromLocal8Bit(error.message().c_str());
    }
    return false;
}

bool failedWith(int code, const QString &words, Failure *failure)
{
    if (failure) {
        failure->code = code;
        failure->words = words;
    }
    return false;
}

} // namespace

bool makePath(const QString &path, Failure *failure)
{
    std::error_code error;
    std::filesystem::create_directories(fsPath(path), error);
    return !error || failed(error, failure);
}

bool removeFile(const QString &path, Failure *failure)
{
    // std::filesystem::remove takes a link itself away, never its target.
    std::error_code error;
    if (std::filesystem::remove(fsPath(path), error) && !error)
        return true;
    return error ? failed(error, failure) : failedWith(ENOENT, QStringLiteral("it is not there"), failure);
}

bool removeFolder(const QString &path, Failure *failure)
{
    return removeFile(path, failure);
}

bool move(const QString &from, const QString &to, Failure *failure)
{
    return replace(from, to, failure);
}

bool replace(const QString &from, const QString &to, Failure *failure)
{
    std::error_code error;
    std::filesystem::rename(fsPath(from), fsPath(to), error);
    return !error || failed(error, failure);
}

bool canRead(const QString &path, Failure *failure)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return failed(std::error_code(errno, std::generic_category()), failure);
    ::close(fd);
    return true;
}

bool syncHandle(int fd, Failure *failure)
{
    if (!syncing())
        return true;
    if (testseam::syncsSimulated()) {
        testseam::syncedHandle(fd);
        return true;
    }
#ifdef Q_OS_LINUX
    const int done = ::fdatasync(fd);
#else
    const int done = ::fsync(fd);
#endif
    if (done != 0)
        return failed(std::error_code(errno, std::generic_category()), failure);
    testseam::syncedHandle(fd);
    return true;
}

bool syncFile(const QString &path, Failure *failure)
{
    if (!syncing())
        return true;
    if (testseam::syncsSimulated()) {
        testseam::syncedFile(path);
        return true;
    }
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        if (errno == ELOOP)
            return true; // a link: nothing of its own to flush
        return failed(std::error_code(errno, std::generic_category()), failure);
    }
    // fsync, not fdatasync: a kept copy's time is the original's, and stays.
    const int done = ::fsync(fd);
    const int error = errno;
    if (done == 0)
        testseam::syncedHandle(fd);
    ::close(fd);
    return done == 0 || failed(std::error_code(error, std::generic_category()), failure);
}

void startWriteBack(int fd)
{
#ifdef Q_OS_LINUX
    if (syncing() && !testseam::syncsSimulated())
        ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
#else
    Q_UNUSED(fd)
#endif
}

bool canSyncFileSystem()
{
#ifdef Q_OS_LINUX
    return true;
#else
    return false;
#endif
}

bool syncFileSystem(const QString &path, Failure *failure)
{
#ifdef Q_OS_LINUX
    if (!syncing() || testseam::syncsSimulated())
        return true;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return failed(std::error_code(errno, std::generic_category()), failure);
    const int done = ::syncfs(fd);
    const int error = errno;
    ::close(fd);
    return done == 0 || failed(std::error_code(error, std::generic_category()), failure);
#else
    Q_UNUSED(path)
    Q_UNUSED(failure)
    return false;
#endif
}

bool syncFolders(const QStringList &folders, QString *failedPath, Failure *failure)
{
    if (!syncing())
        return true;
    // The folders by the file system that holds them.
    QMap<quint64, QStringList> byDevice;
    for (const QString &folder : folders) {
        struct stat status;
        if (::stat(QFile::encodeName(folder).constData(), &status) == 0 && S_ISDIR(status.st_mode))
            byDevice[quint64(status.st_dev)] << folder;
    }
    for (const QStringList &group : std::as_const(byDevice)) {
        if (group.size() > 1 && canSyncFileSystem()) {
            if (!syncFileSystem(group.constFirst(), failure)) {
                *failedPath = group.constFirst();
                return false;
            }
            for (const QString &folder : group)
                testseam::syncedFolder(folder);
            continue;
        }
        for (const QString &folder : group) {
            if (!syncFolder(folder, failure) && QFileInfo(folder).isDir()) {
                *failedPath = folder;
                return false;
            }
        }
    }
    return true;
}

bool syncFolder(const QString &path, Failure *failure)
{
    if (!syncing())
        return true;
    if (testseam::syncsSimulated()) {
        testseam::syncedFolder(path);
        return true;
    }
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return failed(std::error_code(errno, std::generic_category()), failure);
    const int done = ::fsync(fd);
    const int error = errno;
    ::close(fd);
    if (done != 0)
        return failed(std::error_code(error, std::generic_category()), failure);
    testseam::syncedFolder(path);
    return true;
}

bool copyFile(const QString &from, const QString &to, Failure *failure)
{
    const QFileInfo info(from);
    std::error_code error;
    if (info.isSymLink()) {
        std::filesystem::copy_symlink(fsPath(from), fsPath(to), error);
        return !error || failed(error, failure);
    }
    // Streamed rather than QFile::copy: on failure that names the copy's
    // path in its own words ("Cannot create <path> for output"), so the
    // reason would no longer be the system's and no two files would share it.
    static thread_local QByteArray buffer;
    QString words;
    if (streamCopy(from, to, buffer, &words) != StreamFailure::None)
        return failedWith(0, words, failure);
    // Synced after the time and the permissions are set (below), so that
    // the copy reaches the disk as it stays.
    // The copy comes back by a rename: with the time of the original (set
    // before the permissions, which may forbid writing), and its permissions,
    // as QFile::copy gives them.
    {
        QFile copy(to);
        if (copy.open(QIODevice::ReadWrite))
            copy.setFileTime(info.lastModified(), QFileDevice::FileModificationTime);
    }
    QFile::setPermissions(to, info.permissions());
    // A copy that may not be on disk is no copy: it goes again.
    if (!syncFile(to, failure)) {
        ::unlink(QFile::encodeName(to).constData());
        return false;
    }
    return true;
}

#endif

} // namespace gw::sysfile
