#ifndef GARBWRIGHT_PIPELINE_H
#define GARBWRIGHT_PIPELINE_H

#include "core/install.h"
#include "core/naming.h"
#include "core/result.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

namespace gw {

class JobControl;

// One look to install: the folder to take it from, the folder below nativePC
// it goes to (for example "pl/f_equip/pl004_0000/helm"), and how its names change.
struct LookInstall
{
    LookInstall(QString source, QString target, RenameRule rule, QString lookKey = QString(),
                QString lookName = QString())
        : source(std::move(source)), target(std::move(target)), rule(std::move(rule)), lookKey(std::move(lookKey)),
          lookName(std::move(lookName))
    {
    }

    QString source;
    QString target;
    RenameRule rule;
    QString lookKey;  // the catalogue key of the look ("set:Anja", "mod:<folder>", a weapon's folder)
    QString lookName; // its name as the player knows it (untranslated)
};

// What installing a look will do: each file once, under its new name.
struct InstallPlan
{
    QString target;           // relative to nativePC
    QString lookKey;
    QString lookName;
    QList<InstallFile> files; // sorted by relative path
    Result result;            // read failures, rename collisions, left-out files, skipped links
    bool ok() const { return result.ok(); }
};

// Walks the look's folder (files first, then subfolders, each by name
// ignoring case; hidden entries left out; a linked folder leading back up the
// tree not entered), opens every file once to see it can be read, and renames
// by the rule. Nothing is written.
InstallPlan planInstall(const LookInstall &look);
// The same for several looks at once (an armor's pieces), side by side.
QList<InstallPlan> planInstalls(const QList<LookInstall> &looks);

// Installs a plan into `nativePc`: first removes what an earlier install put
// in the plan's target (by the record, putting back kept originals), then
// puts the files in place through the record. An empty plan installs nothing.
Result installPlan(const InstallPlan &plan, const QString &nativePc);

// Installs several plans as one change to the folder (an armor's pieces):
// one lock and one reading of the record; each target is first cleared of an
// earlier install, then all files are announced, put in place and completed
// together. One result per plan, in order. A plan whose earlier install could
// not be removed is not installed; a failure that stops them all (the lock,
// the record) is in the result of each plan that had files. Targets must
// differ: a repeated target is refused. With `control`, progress is counted
// there; a cancel stops the install and undoes it through the record (as the
// recovery after a crash would): then every result holds a Cancelled problem,
// and no file of the install is left.
QList<Result> installPlans(const QList<InstallPlan> &plans, const QString &nativePc, JobControl *control = nullptr);

// What the record says is installed: one entry per look in its target folder.
struct InstalledLook
{
    QString target;             // relative to nativePC, e.g. "pl/f_equip/pl004_0000/helm"
    QString lookKey;            // empty for installs of versions that did not record it
    QString lookName;
    int files = 0;
    QStringList changedFiles;   // relative to nativePC: the content differs from what was installed
};

// Reads the record (nothing is changed) and lists the installed looks, sorted
// by target, an armor's pieces in the order the player sees them. Files
// installed by versions that did not record their look are grouped by the
// piece or model folder they are in. Which files the player changed is found
// by reading every installed file; without `checkChanges` that is left out
// and `changedFiles` stays empty.
QList<InstalledLook> installedLooks(const QString &nativePc, Result &result, bool checkChanges = true);

// How many of the `installed` files (relative to nativePC) have the player's
// own file kept aside, to be put back when the look is removed.
int keptAsideCount(const QString &nativePc, const QStringList &installed);
// Where the player's own files are kept aside, native separators.
QString keptOriginalsFolder(const QString &nativePc);
// Whether nativePC holds Garbwright's record folder (a plain folder, not a link).
bool hasInstallRecord(const QString &nativePc);

} // namespace gw

#endif
