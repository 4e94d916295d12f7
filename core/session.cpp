/*
 * Opens a session step by step; the first step that fails leaves it closed.
 */
#include "core/session.h"

#include "core/folders.h"
#include "core/lock.h"
#include "core/recovery.h"

namespace gw {

RecordSession::RecordSession(const QString &nativePc, Open open)
    : folder(nativePc)
    , rootPath(record::cleanRoot(nativePc))
{
    if (const auto unusable = unusableNativePc(nativePc)) {
        opening.problems << *unusable;
        return;
    }
    lock = std::make_unique<GameFolderLock>(nativePc);
    if (!lock->isLocked()) {
        opening.problems << *lock->problem();
        return;
    }
    if (open == Open::LockOnly) {
        opened = true;
        return;
    }
    if (record::recordFolderIsLink(rootPath, opening))
        return;
    // Recovery works on the loaded record, so it runs only after a successful load.
    opened = record::load(rootPath, loaded, opening) && record::recover(rootPath, loaded, opening);
}

// Defined here because unique_ptr needs the complete GameFolderLock, which the header only
// declares.
RecordSession::~RecordSession() = default;

} // namespace gw
