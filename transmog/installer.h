#ifndef GARBWRIGHT_INSTALLER_H
#define GARBWRIGHT_INSTALLER_H

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace gw {

// Name of the folder inside nativePC where Garbwright keeps its install record
// ("installed.json") and the player's files it replaced ("backup/").
QString recordFolderName();

struct InstallOutcome
{
    QStringList installedFiles; // paths relative to nativePC, "/"-separated
    QStringList errors;         // one line per failure, naming the path and what failed
    bool ok() const { return errors.isEmpty(); }
};

// Puts every file of `stagedFolder` (its whole tree) into
// `nativePc` + "/" + `relativeTarget` (for example "pl/f_equip/pl004_0000/helm"),
// keeping the tree's shape and replacing files of the same name. The staged
// files are moved when they can be (the staged folder is used up) and copied
// otherwise. Each file is recorded before it is written; a file there that is
// not Garbwright's own is kept aside first (once: a later install never
// replaces that kept copy). Folders the install creates are recorded too.
// `stopAfterFiles` >= 0 stops dead after that many files without finishing the
// record, as a crash would (used by the tests).
InstallOutcome installStagedFolder(const QString &stagedFolder, const QString &nativePc,
                                   const QString &relativeTarget, int stopAfterFiles = -1);

// One file for installFiles: the file to put in place and where it goes,
// relative to the install's target folder ("/"-separated, no "." or ".."
// parts, as a folder listing gives them).
struct InstallFile
{
    QString source;
    QString relative;
};

// How installFiles puts a file in place: Move uses the source up (a rename
// where it can be one), Copy streams it and leaves the source as it is.
enum class InstallTransfer { Move, Copy };

// The install behind installStagedFolder, for a given list of files (each
// relative path once): the same checks, the same record and the same kept
// originals, reported in the order of the relative paths. Several files are
// put in place at a time. installStagedFolder is this with the staged tree
// and Move.
InstallOutcome installFiles(QList<InstallFile> files, const QString &nativePc, const QString &relativeTarget,
                            InstallTransfer transfer, int stopAfterFiles = -1);

// Calls work(index, buffer) for every index below `count`, on up to four
// threads (the calling one included), each passing a buffer of its own; returns
// when all are done. For work on many files: a thread handling a file mostly
// waits for the system (opening, creating, the file system's journal), so more
// threads than cores still pay off. `work` must be safe to run concurrently.
void forEachFileInParallel(int count, const std::function<void(int index, QByteArray &buffer)> &work);

struct RemovalOutcome
{
    int removedFiles = 0;
    int restoredFiles = 0;
    QStringList keptChanged;  // recorded files the player changed since they were installed (relative paths)
    int foreignFilesLeft = 0; // files under the folder that Garbwright did not install, left in place
    QStringList errors;       // one line per failed removal or restore, naming the path
    bool ok() const { return errors.isEmpty(); }
};

// Removes the files the record lists under nativePc/`topFolder` ("pl" or "wp"),
// puts back every file kept aside, removes the recorded folders once empty and
// leaves everything else where it is. Running it again does nothing more.
RemovalOutcome removeInstalled(const QString &nativePc, const QString &topFolder);

} // namespace gw

#endif
