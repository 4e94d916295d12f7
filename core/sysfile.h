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

// Whether the file can be opened for reading, as any other program may ask
// (on Windows sharing reading, writing and deleting with others).
bool canRead(const QString &path, Failure *failure);

// The form of `path` that Win32 calls take beyond MAX_PATH characters: with
// native separators and, for an absolute path that long, the "\\?\" prefix
// ("\\?\UNC\" for a network path). Other systems get `path` unchanged.
QString longPath(const QString &path);

} // namespace gw::sysfile

#endif
