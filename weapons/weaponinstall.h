#ifndef GARBWRIGHT_WEAPONINSTALL_H
#define GARBWRIGHT_WEAPONINSTALL_H

#include "transmog/renamer.h"

#include <QString>

namespace gw {

// Renames the entries directly inside a staged weapon model's mod folder: every
// occurrence of `desiredId` becomes `targetId`; then, when `desiredSecondId` is
// not "NULL", every occurrence of `desiredSecondId` becomes `targetSecondId`.
// Both passes walk the names as listed before the first pass, so an entry the
// first pass renamed is left alone by the second.
RenameResult renameWeaponModelFiles(const QString &stagedMod, const QString &desiredId, const QString &targetId,
                                    const QString &desiredSecondId, const QString &targetSecondId);

// The first run of digits in a part's file identifier ("012" for "op_two012").
QString weaponPartNumber(const QString &fileId);

// Renames the entries directly inside a staged weapon part's mod folder: every
// run of three digits becomes the targeted part's number. Writes one debug
// line per listed entry with the two identifiers.
RenameResult renameWeaponPartFiles(const QString &stagedMod, const QString &desiredId, const QString &targetId);

} // namespace gw

#endif
