#ifndef GARBWRIGHT_LOCK_H
#define GARBWRIGHT_LOCK_H

#include "core/result.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QLockFile;

namespace gw {

// Only one Garbwright at a time changes a game folder. While an object of this
// class lives and isLocked() is true, this process holds the exclusive lock
// file nativePC/.garbwright/lock; every other Garbwright (another window, a
// second copy of the program) is refused with FolderBusy. A lock left by a
// process that died is taken over. The lock is given back in the destructor,
// the lock file removed and, when nothing else is left in it, the record
// folder as well: a game folder without installs keeps no trace of Garbwright.
//
// The lock is not re-entrant: a second GameFolderLock on the same folder in
// the same process is refused like any other.
class GameFolderLock
{
public:
    // Does not wait longer than `waitMs` for a busy lock.
    explicit GameFolderLock(const QString &nativePc, int waitMs = DefaultWaitMs);
    ~GameFolderLock();
    GameFolderLock(const GameFolderLock &) = delete;
    GameFolderLock &operator=(const GameFolderLock &) = delete;

    bool isLocked() const;
    // Why the lock was not taken: FolderBusy (another live Garbwright holds
    // it), LockFailed (path, reason) or UnsafeLink (the record folder is a
    // link). Empty while the lock is held.
    std::optional<Problem> problem() const;
    // The lock file, native separators.
    QString lockFilePath() const;

    static constexpr int DefaultWaitMs = 300;
    // A lock file older than this whose holder cannot be checked (it was
    // taken on another computer sharing the folder) counts as left behind.
    // Locks of this computer are checked by their process at once.
    static constexpr int StaleAfterMs = 6 * 60 * 60 * 1000;

private:
    void removeEmptyCreatedFolders();

    QString root;
    QString recordFolder;
    QString lockPath;
    QString heldKeyOfThis;      // this lock among the ones this process holds
    QStringList createdFolders; // made for the lock, deepest first
    std::unique_ptr<QLockFile> file;
    std::optional<Problem> failure;
};

} // namespace gw

#endif
