#ifndef GARBWRIGHT_PIPELINE_H
#define GARBWRIGHT_PIPELINE_H

#include "core/install.h"
#include "core/naming.h"
#include "core/result.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace gw {

// One look to install: the folder to take it from, the folder below nativePC
// it goes to (for example "pl/f_equip/pl004_0000/helm"), and how its names change.
struct LookInstall
{
    QString source;
    QString target;
    RenameRule rule;
};

// What installing a look will do: each file once, under its new name.
struct InstallPlan
{
    QString target;           // relative to nativePC
    QList<InstallFile> files; // sorted by relative path
    Result result;            // read failures, rename collisions, left-out files, skipped links
    bool ok() const { return result.ok(); }
};

// Walks the look's folder (files first, then subfolders, each by name
// ignoring case; hidden entries left out; a linked folder leading back up the
// tree not entered), opens every file once to see it can be read, and renames
// by the rule. Nothing is written.
InstallPlan planInstall(const LookInstall &look);

// Installs a plan into `nativePc`: first removes what an earlier install put
// in the plan's target (by the record, putting back kept originals), then
// puts the files in place through the record. An empty plan installs nothing.
Result installPlan(const InstallPlan &plan, const QString &nativePc);

} // namespace gw

#endif
