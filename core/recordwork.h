#ifndef GARBWRIGHT_RECORDWORK_H
#define GARBWRIGHT_RECORDWORK_H

#include "core/install.h"
#include "core/record.h"
#include "core/result.h"

#include <QList>
#include <QString>

#include <optional>

namespace gw {

class JobControl;

namespace record {

// Files to install into one target folder (relative to nativePC, clean),
// and the look they are, when known.
struct InstallGroup
{
    QString target;
    QList<InstallFile> files;
    std::optional<LookInfo> look;
};

// Installs every group's files on a loaded, recovered record (a
// RecordSession's): one announcement of them all, one completion. One result
// per group, in order; a failure that stops them all (the record could not
// be saved) is in each. With `control`, the bytes written are counted there;
// once it is cancelled no further file is written, the record is left
// announcing the install and every result holds a Cancelled problem: the
// caller undoes it with recover(), as after a crash.
QList<Result> installGroups(const QString &root, Record &record, const QList<InstallGroup> &groups,
                            JobControl *control = nullptr);

// Removes what the record lists under `top` (announced in the record first,
// so that an interrupted removal is finished by recover()) and saves it.
void removeWithRecord(const QString &root, Record &record, const QString &top, Result &result);

} // namespace record
} // namespace gw

#endif
