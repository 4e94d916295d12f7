#ifndef GARBWRIGHT_RECOVERY_H
#define GARBWRIGHT_RECOVERY_H

#include "core/record.h"
#include "core/result.h"

#include <QString>
#include <QStringList>

namespace gw {

// Finds an install or a removal that was interrupted (a crash, a power cut, a
// full disk while saving) and rolls the install back or finishes the removal,
// so that the folder is again one the record covers exactly. Nothing the
// player made is deleted: a file whose content is not Garbwright's stays.
Result recoverInterrupted(const QString &nativePc);

// What the record says was under way, read before a recovery; nothing is
// changed. `readable` is false when there is no record to read or it cannot
// be read.
struct InterruptedChange
{
    bool readable = false;
    int pendingFiles = 0; // files of an install that was not completed
    int waitingFiles = 0; // kept copies an earlier undo could not put back
    QStringList removals; // folders of removals that were not finished
    bool any() const { return pendingFiles > 0 || waitingFiles > 0 || !removals.isEmpty(); }
};
InterruptedChange interruptedChange(const QString &nativePc);

namespace record {

// The same on a loaded record; saves it when anything changed. False when
// the record could not be saved.
bool recover(const QString &root, Record &record, Result &result);

} // namespace record
} // namespace gw

#endif
