#ifndef GARBWRIGHT_RECOVERY_H
#define GARBWRIGHT_RECOVERY_H

#include "core/install.h"
#include "core/record.h"
#include "core/result.h"

#include <QList>

#include <functional>
#include <optional>
#include <QString>

namespace gw {

// Finds an install or a removal that was interrupted (a crash, a power cut, a
// full disk while saving) and rolls the install back or finishes the removal,
// so that the folder is again one the record covers exactly. Nothing the
// player made is deleted: a file whose content is not Garbwright's stays.
Result recoverInterrupted(const QString &nativePc);

// Runs `work` holding the game folder's lock, after refusing a nativePC the
// core must not change; a refusal is the result then.
Result whileLocked(const QString &nativePc, const std::function<Result()> &work);

// The install and the removal for a caller that holds the game folder's lock.

Result installFilesHeld(QList<InstallFile> files, const QString &nativePc, const QString &relativeTarget,
                        const record::LookInfo *look = nullptr);
Result removeInstalledHeld(const QString &nativePc, const QString &folder);

namespace record {

// The same on a loaded record; saves it when anything changed. False when
// the record could not be saved.
bool recover(const QString &root, Record &record, Result &result);

// Files to install into one target folder (relative to nativePC, clean),
// and the look they are, when known.
struct InstallGroup
{
    QString target;
    QList<InstallFile> files;
    std::optional<LookInfo> look;
};

// Installs every group's files on a loaded, recovered record: one
// announcement of them all, one completion. One result per group, in order;
// a failure that stops them all (the record could not be saved) is in each.
QList<Result> installGroups(const QString &root, Record &record, const QList<InstallGroup> &groups);

// Removes what the record lists under `top` (announced in the record first,
// so that an interrupted removal is finished by recover()) and saves it.
void removeWithRecord(const QString &root, Record &record, const QString &top, Result &result);

} // namespace record
} // namespace gw

#endif
