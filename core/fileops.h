#ifndef GARBWRIGHT_FILEOPS_H
#define GARBWRIGHT_FILEOPS_H

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>
#include <QStringList>

namespace gw {

class ContentHash;
class JobControl;

// What a recursive copy did. `ok` is false after the first failure; `error`
// then names the operation and the path that failed, in words a player can act on.
struct CopyResult
{
    bool ok = true;
    QString error;
    QStringList copiedFiles;   // destination paths, in the order they were written
    QStringList skippedLinks;  // linked folders not entered because they lead back up the tree
};

// Copies the files and subfolders of `source` into `destination`, files first,
// then each subfolder, by name ignoring case. Hidden entries are left out.
// The destination (and every folder below it) is created when there is
// something to put in it; an empty or missing source creates nothing and
// succeeds. With `overwrite` false an existing destination file is kept.
// A linked folder that resolves to a folder already on the current path is not
// entered, so a link cycle cannot make the copy run away.
CopyResult copyFolderRecursively(const QString &source, const QString &destination, bool overwrite);

// "Could not read <path> (<reason>). ..." in the words every install uses.
QString readFailureMessage(const QString &path, const QString &reason);

enum class StreamFailure { None, Read, Write };

// Streams `from` into the new file `to` (which must not exist yet) through
// `buffer`, grown to a fixed size and reused from one file to the next, so
// memory use does not grow with the file size. QFile::copy is not used: it
// flushes every file to disk before returning, which makes copying thousands
// of files many times slower. A partly written file is removed again. On
// failure, `reason` gets the system's words.
// With `hash`, every byte written is added to it. With `written`, the size
// and modification time of the new file are read from it while it is still
// open, sparing a look-up of its path afterwards. With `sync`, the new file's
// content is synced to disk before the copy returns (a failed sync is a
// failed write).
struct WrittenFile
{
    qint64 size = 0;
    qint64 mtime = -1; // milliseconds since the epoch
};
// With `control`, every byte copied is counted there, and a cancel stops the
// copy (a Write failure, the partial file removed).
StreamFailure streamCopy(const QString &from, const QString &to, QByteArray &buffer, QString *reason,
                         ContentHash *hash = nullptr, WrittenFile *written = nullptr, bool sync = false,
                         JobControl *control = nullptr);

// Whether every file is written under a temporary name and renamed into
// place, as on systems that cannot make a file without a name (Windows).
// GARBWRIGHT_PORTABLE_WRITE=1 in the environment makes Linux do so too; it is
// read once. The test suite runs the install tests both ways.
bool portableWriteOnly();

// Where the system offers it (Linux), writes `from` as a new file without a
// name in the folder of `to` and leaves it open in `unnamed`; nameUnnamed()
// then gives it the name `to`, which must not exist, and closes it, and
// dropUnnamed() closes it without a name (the file is gone): a partial file
// is never seen at `to`, and a crash leaves nothing behind. With `sync` its
// content is synced to disk here; otherwise the caller syncs it (a whole
// batch at once) before naming it, so that the name never leads to content
// that a power cut could still take away. Returns nothing when such a file
// cannot be made here (other systems, file systems without it,
// portableWriteOnly()): the caller then writes under a temporary name and
// renames.
std::optional<StreamFailure> streamCopyUnnamed(const QString &from, const QString &to, QByteArray &buffer,
                                               QString *reason, ContentHash *hash, WrittenFile *written, bool sync,
                                               int *unnamed, JobControl *control = nullptr);
bool nameUnnamed(int unnamed, const QString &to, QString *reason);
void dropUnnamed(int unnamed);

} // namespace gw

#endif
