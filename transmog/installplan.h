#ifndef GARBWRIGHT_INSTALLPLAN_H
#define GARBWRIGHT_INSTALLPLAN_H

#include "transmog/installer.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace gw {

// The install of one armor piece, worked out without staging it: which file of
// the look goes where, under the names the renaming gives it. Installing the
// plan gives the game folder, the install record and the messages that
// staging gives (copyFolderRecursively into the work folder, renameModelFiles
// there, installStagedFolder of it), while every file is copied once.
struct InstallPlan
{
    QList<InstallFile> files;  // source file and path below the piece's target folder, sorted by that path
    QStringList folders;       // every folder the staging copy makes below the piece folder, renamed, sorted
    QStringList skippedLinks;  // linked folders not entered because they lead back up the tree
    QString copyError;         // the failure the staging copy would stop at; then nothing after it is planned
    QStringList renameErrors;  // one line per rename that would fail; that entry keeps its name
    bool ok() const { return copyError.isEmpty() && renameErrors.isEmpty(); }
};

// Plans the piece folder `source` as the staged install walks it: files first,
// then subfolders, each by name ignoring case; hidden entries left out; a
// linked folder that leads back up the tree not entered. Every file is opened
// once to see that it can be read; the plan stops at the first one that
// cannot, where the copy into the work folder would stop, with the copy's
// message. The entries directly inside "mod" and "sound" are renamed as
// renameModelFiles would rename them in the staged folder, one after the
// other; a rename onto a name already there fails and the entry keeps its
// name. A renamed folder takes its content along. `stagedFolder` is where
// staging would put the piece: the rename messages name paths in it; nothing
// is written there, nor anywhere else.
InstallPlan planPieceInstall(const QString &source, const QString &stagedFolder, const QString &id,
                             const QString &variant, bool swapGender, bool female);

// Copies the planned files into nativePc/`relativeTarget` with the install
// record of installStagedFolder (installFiles with Copy); the look's files
// stay where they are. Installs whatever the plan holds: the caller decides
// what a copy or rename error in the plan means.
InstallOutcome installPlannedFiles(const InstallPlan &plan, const QString &nativePc, const QString &relativeTarget,
                                   int stopAfterFiles = -1);

} // namespace gw

#endif
