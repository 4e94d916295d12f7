#include "core/lock.h"

#include "core/record.h"
#include "core/testseam.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QMutex>
#include <QSet>
#include <QSysInfo>
#include <QTemporaryFile>

#include <utility>

namespace gw {

namespace {

// The texts of this file belong to the window's translation context.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(MainWindow)
};

// The system's words for why nothing can be created in `folder`, found by
// trying to; empty when a file can be created there after all.
QString createFailureReason(const QString &folder)
{
    QTemporaryFile probe(folder + QStringLiteral("/.garbwright-probe-XXXXXX"));
    if (probe.open())
        return QString();
    return probe.errorString();
}

// The lock files this process holds, by their real path (without regard to
// case where the file system ignores it), so that a lock file naming this
// process can be told apart from one left by an earlier process that had the
// same number (process numbers repeat, in containers especially).
QMutex heldMutex;
QSet<QString> held;

QString heldKey(const QString &recordFolder)
{
    const QString key = QFileInfo(recordFolder).canonicalFilePath() + QStringLiteral("/lock");
#ifdef Q_OS_WIN
    return key.toLower();
#else
    return key;
#endif
}

// Whether `host`, read from a lock file, is this computer. QLockFile writes
// the name it compares with: on Windows the COMPUTERNAME variable (the
// NetBIOS name, capitals, at most 15 letters), which is not the host name
// QSysInfo gives there; elsewhere the host name. Names of computers on
// Windows do not depend on case.
bool isThisComputer(const QString &host)
{
    if (host.isEmpty())
        return true;
#ifdef Q_OS_WIN
    const QString computerName = qEnvironmentVariable("COMPUTERNAME");
    return (!computerName.isEmpty() && host.compare(computerName, Qt::CaseInsensitive) == 0)
           || host.compare(QSysInfo::machineHostName(), Qt::CaseInsensitive) == 0;
#else
    return host == QSysInfo::machineHostName();
#endif
}

// The nearest folder at or above `path` that exists.
QString nearestExisting(QString path)
{
    while (!QFileInfo::exists(path)) {
        const QString parent = QFileInfo(path).path();
        if (parent == path)
            break;
        path = parent;
    }
    return path;
}

} // namespace

GameFolderLock::GameFolderLock(const QString &nativePc, int waitMs)
    : root(record::cleanRoot(nativePc)),
      recordFolder(record::recordFolderPath(root)),
      lockPath(recordFolder + QStringLiteral("/lock"))
{
    // Only a folder with a full path below a game folder: an empty or
    // relative path would put the lock wherever the program was started.
    if (root.isEmpty() || !QDir::isAbsolutePath(root) || QFileInfo(root).path() == root
        || QDir(root).isRoot()) {
        failure = Problem{ProblemKind::LockFailed, record::native(lockPath),
                          Text::tr("\"%1\" is not the full path of a nativePC folder").arg(record::native(root)),
                          QString()};
        return;
    }
    // A release by another Garbwright may remove the record folder between
    // making it and creating the lock file in it; then it is made again.
    constexpr int Attempts = 10;
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        const QFileInfo folderInfo(recordFolder);
        if (record::isLink(folderInfo)) {
            failure = Problem{ProblemKind::UnsafeLink, record::native(recordFolder), QString(), QString()};
            return;
        }
        if (folderInfo.exists() && !folderInfo.isDir()) {
            failure = Problem{ProblemKind::LockFailed, record::native(lockPath),
                              Text::tr("a file named %1 is in the way").arg(recordFolderName()), QString()};
            return;
        }
        if (!folderInfo.exists()) {
            // The game folder must be there already; the lock makes nativePC
            // and the record folder only.
            const QString gameFolder = QFileInfo(root).path();
            if (!QFileInfo(gameFolder).isDir()) {
                failure = Problem{ProblemKind::LockFailed, record::native(lockPath),
                                  Text::tr("the folder %1 does not exist").arg(record::native(gameFolder)),
                                  QString()};
                return;
            }
            QStringList missing;
            for (QString path = recordFolder; !QFileInfo::exists(path); path = QFileInfo(path).path())
                missing << path;
            if (!QDir().mkpath(recordFolder)) {
                QString reason = createFailureReason(nearestExisting(recordFolder));
                if (reason.isEmpty())
                    reason = Text::tr("the folder could not be created");
                failure = Problem{ProblemKind::LockFailed, record::native(lockPath), reason, QString()};
                createdFolders += missing;
                removeEmptyCreatedFolders();
                return;
            }
            for (const QString &path : missing) {
                if (!createdFolders.contains(path))
                    createdFolders << path;
            }
        }

        const QFileInfo lockInfo(lockPath);
        if (lockInfo.isDir() && !record::isLink(lockInfo)) {
            failure = Problem{ProblemKind::LockFailed, record::native(lockPath),
                              Text::tr("a folder of that name is in the way"), QString()};
            return;
        }

        file = std::make_unique<QLockFile>(lockPath);
        file->setStaleLockTime(StaleAfterMs);
        const QString key = heldKey(recordFolder);
        const QMutexLocker locker(&heldMutex);
        bool locked = file->tryLock(waitMs);
        qint64 pid = 0;
        QString host;
        QString app;
        const bool named = !locked && file->error() == QLockFile::LockFailedError
                           && file->getLockInfo(&pid, &host, &app);
        if (named && pid == QCoreApplication::applicationPid()
            && isThisComputer(host) && !held.contains(key)) {
            // It names this process, which does not hold it: an earlier
            // process with the same number left it behind. Removed the way
            // QLockFile removes a stale lock, under its ".rmlock", and only
            // while it still names this process.
            QLockFile removal(lockPath + QStringLiteral(".rmlock"));
            qint64 again = 0;
            if (removal.tryLock(0) && file->getLockInfo(&again, &host, &app) && again == pid)
                file->removeStaleLockFile();
            locked = file->tryLock(0);
        }
        if (locked) {
            // QLockFile syncs the holder's name as it writes it, before the
            // lock file's name reaches the disk with the record folder's next
            // sync: after a power cut a lock file never names nobody (which
            // would keep every later start out). The test seam hears of it.
            testseam::syncedFile(lockPath);
            held.insert(key);
            heldKeyOfThis = key;
            failure.reset();
            return;
        }
        if (file->error() == QLockFile::LockFailedError) {
            QString holder;
            if (named)
                holder = Text::tr("process %1 on %2")
                             .arg(pid)
                             .arg(host.isEmpty() ? Text::tr("this computer") : host);
            failure = Problem{ProblemKind::FolderBusy, record::native(lockPath), holder, QString()};
            file.reset();
            removeEmptyCreatedFolders();
            return;
        }
        file.reset();
        // Tried again at once: it costs nothing where the lock file really
        // cannot be made, and the folder may have been taken away and made
        // again by others in between. Then the system says why not.
        if (attempt + 1 == Attempts) {
            const QString reason = createFailureReason(recordFolder);
            failure = Problem{ProblemKind::LockFailed, record::native(lockPath),
                              reason.isEmpty() ? Text::tr("the lock file could not be created") : reason, QString()};
            removeEmptyCreatedFolders();
        }
    }
}

GameFolderLock::~GameFolderLock()
{
    if (!isLocked())
        return;
    {
        const QMutexLocker locker(&heldMutex);
        file->unlock();
        held.remove(heldKeyOfThis);
    }
    file.reset();
    // The record folder goes when nothing is left in it, whoever made it: the
    // removal may have taken out the last record and kept copy while the lock
    // file kept it from removing the folder.
    const QFileInfo folderInfo(recordFolder);
    if (folderInfo.isDir() && !record::isLink(folderInfo) && record::isEmptyFolder(recordFolder))
        QDir().rmdir(recordFolder);
    removeEmptyCreatedFolders();
}

void GameFolderLock::removeEmptyCreatedFolders()
{
    // Deepest first: the record folder before nativePC.
    for (const QString &path : std::as_const(createdFolders)) {
        const QFileInfo info(path);
        if (info.isDir() && !record::isLink(info) && record::isEmptyFolder(path))
            QDir().rmdir(path);
    }
    createdFolders.clear();
}

bool GameFolderLock::isLocked() const
{
    return file && file->isLocked();
}

std::optional<Problem> GameFolderLock::problem() const
{
    return failure;
}

QString GameFolderLock::lockFilePath() const
{
    return record::native(lockPath);
}

} // namespace gw
