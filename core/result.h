#ifndef GARBWRIGHT_RESULT_H
#define GARBWRIGHT_RESULT_H

#include <QList>
#include <QString>
#include <QStringList>

namespace gw {

// What went wrong, as the core sees it. The window turns each into a sentence.
enum class ProblemKind {
    BadTarget,            // path: a target that is not a folder inside nativePC
    ReadFailed,           // path, reason: a file of the look could not be read
    WriteFailed,          // path, reason: a file could not be written in the game folder
    ReplaceFailed,        // path, reason: the file in the way could not be removed
    FolderInTheWay,       // path: a folder where a file goes
    MakeFolderFailed,     // path
    KeepFailed,           // path, other (the kept copy's path), reason
    RecordUnreadable,     // path, reason
    RecordWriteFailed,    // path, reason
    RecordRemoveFailed,   // path
    RenameCollision,      // path (the entry), other (the name it would get)
    RemoveFailed,         // path, reason
    KeptCopyMissing,      // path, other (the kept copy's path)
    RestoreFailed,        // path, other (the kept copy's path), reason
    FolderRemoveFailed,   // path
    FolderBusy,           // path (the lock file): another Garbwright is changing this game folder
    LockFailed,           // path (the lock file), reason: the lock could not be taken
    UnsafeLink,           // path: the record folder or the kept-originals folder is a link
    KeptCopyLeft,         // path (the kept copy): an older copy of the player's file that could not go back
    RecordSetAside,       // path (the damaged record), other (where it was set aside)
    LookTooBig,           // path (the look's folder): more entries or deeper than any look is
    UnusableGameFolder,   // path (the game folder), other (the GameFolderState, as a number)
    UnreadableName,       // path (a look's file, its name as far as it reads): the name is not valid text
    Cancelled,            // path (the look's target folder): the player stopped the install before it was done
};

struct Problem
{
    ProblemKind kind;
    QString path;   // native separators
    QString reason; // the system's words, when it gave any
    QString other;
    int code = 0;   // the system's error code (errno; GetLastError() on Windows), 0 when not known
};

// Whether a system error code says that another program holds the file open
// or locked, so that closing that program (the game) helps: a sharing or lock
// violation on Windows, a busy file or mount point on Linux.
bool heldByAnotherProgram(int code);
// Whether the code says access was refused. On Windows a file that another
// program has mapped or is running is refused like a read-only one, so both
// causes are possible there.
bool accessDenied(int code);

// The one result of planning, installing and removing.
struct Result
{
    QList<Problem> problems;
    QStringList installedFiles;   // relative to nativePC, "/"-separated
    QStringList leftOut;          // files of the look not installed because the target has no place for them
    QStringList skippedLinks;     // linked folders of the look not entered
    int removedFiles = 0;
    int restoredFiles = 0;
    QStringList keptChanged;      // recorded files the player changed, left in place (relative paths)
    QStringList keptCopies;       // kept copies of the player's files that stay in the backup folder (native paths)
    int foreignFilesLeft = 0;     // files Garbwright did not install, left in place

    bool ok() const { return problems.isEmpty(); }
    bool has(ProblemKind kind) const;
    void add(ProblemKind kind, const QString &path, const QString &reason = QString(),
             const QString &other = QString(), int code = 0);
    void merge(const Result &other);
};

} // namespace gw

#endif
