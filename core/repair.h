#ifndef GARBWRIGHT_REPAIR_H
#define GARBWRIGHT_REPAIR_H

#include "core/result.h"

#include <QString>

namespace gw {

// A way forward from an install record that cannot be read. Without it
// nothing can be installed or removed in the game folder; with it, nothing of
// the player's may be lost either.
//
// When nativePC/.garbwright/installed.json cannot be read or understood, it is
// set aside as .garbwright/installed.damaged-<date>-<time>.json (RecordSetAside;
// an earlier one is never overwritten), so that a fresh, empty record covers
// the folder. Then every kept original in .garbwright/backup/ is looked at:
//  - nothing in its place: it is moved back (restoredFiles);
//  - the same bytes in its place: the kept copy is dropped;
//  - anything else there (a newer or different file, a folder, a link, or a
//    link on the way): the kept copy stays where it is and is named
//    (KeptCopyLeft, path = the kept copy, other = its place, reason = why).
// Every kept copy that stays is listed in keptCopies as well.
// Links are never followed: a link inside the kept-originals tree stays, named
// as well. Empty folders of the tree are removed. The files the damaged record
// listed as installed stay in the game folder, as the player's own.
//
// A readable (or missing) record is left alone and nothing is done. Takes the
// game folder's lock itself (GameFolderLock): not to be called while this
// process holds it.
Result repairDamagedRecord(const QString &nativePc);
// The same for a caller that holds the game folder's lock.
Result repairDamagedRecordHeld(const QString &nativePc);

} // namespace gw

#endif
