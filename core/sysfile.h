#ifndef GARBWRIGHT_SYSFILE_H
#define GARBWRIGHT_SYSFILE_H

#include <QString>

// The file operations the install record relies on, done with the system's
// own calls so that each failure carries the system's error code (errno on
// Linux, GetLastError() on Windows) besides its words. Paths are absolute
// and may use "/" on every system.
namespace gw::sysfile {

struct Failure
{
    QString words;
    int code = 0;
};

// Creates `path` and the folders above it that are missing.
bool makePath(const QString &path, Failure *failure);
// Removes a file or a link (never what a link points at; on Windows a
// junction or a linked folder is taken away as the link it is).
bool removeFile(const QString &path, Failure *failure);
// Removes an empty folder.
bool removeFolder(const QString &path, Failure *failure);
// Renames `from` to the free place `to`; fails when something is there.
bool move(const QString &from, const QString &to, Failure *failure);
// Renames `from` over `to` in one step, replacing a file there. On Windows
// this is MoveFileExW with MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH
// (a plain rename there refuses to replace a file).
bool replace(const QString &from, const QString &to, Failure *failure);
// Copies the file `from` to the free place `to` with its modification time;
// a link is copied as a link.
bool copyFile(const QString &from, const QString &to, Failure *failure);

// Syncing: a write, a new name or a removal has reached the disk (and
// survives a power cut) only once synced.
// The content of the file at `path` (Linux: fdatasync; Windows:
// FlushFileBuffers).
bool syncFile(const QString &path, Failure *failure);
// The content of the open file `fd` (a descriptor; Linux only, elsewhere
// it does nothing and syncFile() is used).
bool syncHandle(int fd, Failure *failure);
// Starts writing the open file's content to disk without waiting for it
// (Linux: sync_file_range), so that a later sync of a whole batch waits
// less. Does nothing elsewhere.
void startWriteBack(int fd);
// The entries of a folder: which names it holds (Linux: fsync of the folder).
// Windows cannot flush a folder; its renames are written through
// (MOVEFILE_WRITE_THROUGH) instead, and this does nothing there.
bool syncFolder(const QString &path, Failure *failure);
// Everything written to the file system that holds `path`, in one call
// (Linux: syncfs). False, with `failure` empty, where the system has no such
// call: then each file is synced by itself.
bool syncFileSystem(const QString &path, Failure *failure);
bool canSyncFileSystem();
// The entries of several folders: where the system syncs a whole file
// system in one call (Linux), that is done once for the folders on each
// file system that holds more than one of them. A folder that is gone is
// skipped. On failure `failedPath` names the folder.
bool syncFolders(const QStringList &folders, QString *failedPath, Failure *failure);
// Syncing is on unless turned off, which only bench_install does, to measure
// what it costs.
void setSyncing(bool on);
bool syncing();

// Whether the file can be opened for reading, as any other program may ask
// (on Windows sharing reading, writing and deleting with others).
bool canRead(const QString &path, Failure *failure);

// The form of `path` that Win32 calls take beyond MAX_PATH characters: with
// native separators and, for an absolute path that long, the "\\?\" prefix
// ("\\?\UNC\" for a network path). Other systems get `path` unchanged.
QString longPath(const QString &path);

} // namespace gw::sysfile

#endif
