#ifndef GARBWRIGHT_INSTALLER_H
#define GARBWRIGHT_INSTALLER_H

#include <QString>
#include <QStringList>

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
