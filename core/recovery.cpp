#include "core/recovery.h"

#include "core/hash.h"
#include "core/folders.h"
#include "core/links.h"
#include "core/lock.h"
#include "core/recordwork.h"
#include "core/session.h"
#include "core/testseam.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <optional>
#include <utility>

namespace gw {

using namespace record;

namespace {

bool isPlainFile(const QFileInfo &info)
{
    return info.isFile() && !isLink(info);
}

Entry completed(const Previous &previous)
{
    Entry entry;
    entry.size = previous.size;
    entry.mtime = previous.mtime;
    entry.hash = previous.hash;
    entry.backup = previous.backup;
    return entry;
}

// Rolls back one announced file. Returns the entry to keep, or nothing.
// `setAside`: this install set the copy kept earlier aside (Entry::older),
// so a copy at the kept place is this install's own.
std::optional<Entry> rollBackFile(const QString &root, const QString &relative, const Entry &entry, bool setAside,
                                  Result &result)
{
    const QString path = absolutePath(root, relative);
    const QString kept = backupPath(root, relative);
    QString reason;
    // Nothing is deleted or moved through a link, on the way to the place or
    // to its kept copy.
    QString link = linkOnTheWay(root, relative);
    if (link.isEmpty() && entry.backup)
        link = linkOnTheWayToKept(root, relative);
    if (!link.isEmpty()) {
        result.add(ProblemKind::UnsafeLink, native(link));
        return entry.hadPrevious ? std::optional<Entry>(completed(entry.previous)) : std::nullopt;
    }
    // A temporary file beside the place is this install's by its name.
    const QString part = partialName(path);
    if (present(QFileInfo(part)) && !fsop::removeFile(part, &reason))
        result.add(ProblemKind::RemoveFailed, native(part), reason);

    const QFileInfo info(path);
    const bool keptExists = entry.backup && present(QFileInfo(kept));
    // This install was to keep a copy of the file in its way (not an earlier
    // install, whose copy is kept already). Where a copy was kept earlier
    // and this install was to keep one too, the earlier one is set aside
    // first: until it is, the copy at the kept place is the earlier one.
    const bool copyDue = entry.older.isEmpty() ? entry.backup && !(entry.hadPrevious && entry.previous.backup)
                                               : setAside;
    const bool keptByThis = keptExists && copyDue;

    if (copyDue && !keptExists && present(info)) {
        // The file in the way is copied aside before anything is written over
        // it, and no copy is there: nothing was written over it (or an undo
        // already put it back). It is the player's file, even when it has the
        // look's bytes, and stays as it is.
        return entry.hadPrevious ? std::optional<Entry>(completed(entry.previous)) : std::nullopt;
    }

    if (entry.hadPrevious && !entry.previous.hash.isEmpty() && isPlainFile(info)
        && hashOfFile(path) == entry.previous.hash)
        return completed(entry.previous); // the earlier install's file was never replaced

    const bool newContent = isPlainFile(info) && !entry.source.isEmpty() && sameContent(path, entry.source);
    if (newContent) {
        if (entry.hadPrevious && !keptByThis) {
            // What was there before was Garbwright's own and is gone: keep
            // the new file as installed.
            Entry done;
            const QFileInfo written(path);
            done.size = written.size();
            done.mtime = modificationTime(written);
            done.hash = hashOfFile(path);
            done.backup = entry.backup;
            return done;
        }
        int code = 0;
        if (!fsop::removeFile(path, &reason, &code)) {
            result.add(ProblemKind::RemoveFailed, native(path), reason, QString(), code);
            Entry done;
            done.size = info.size();
            done.mtime = modificationTime(info);
            done.hash = hashOfFile(path);
            done.backup = entry.backup;
            return done; // still Garbwright's; a later removal takes it away
        }
        if (keptByThis && !fsop::move(kept, path, &reason)) {
            result.add(ProblemKind::RestoreFailed, native(path), reason, native(kept));
            Entry waiting;
            waiting.backup = true;
            return waiting; // the kept copy stays referred to
        }
        // The player's file is back: the entry is as before, when there was one.
        return entry.hadPrevious && keptByThis ? std::optional<Entry>(completed(entry.previous)) : std::nullopt;
    }

    if (!present(info)) {
        if (keptByThis) {
            // Taken away by a rollback that stopped before it put the copy back.
            if (!fsop::mkpath(QFileInfo(path).absolutePath(), &reason) || !fsop::move(kept, path, &reason)) {
                result.add(ProblemKind::RestoreFailed, native(path), reason, native(kept));
                Entry waiting;
                waiting.backup = true;
                return waiting;
            }
            return entry.hadPrevious ? std::optional<Entry>(completed(entry.previous)) : std::nullopt;
        }
        return entry.hadPrevious ? std::optional<Entry>(completed(entry.previous)) : std::nullopt;
    }

    // Something else is there: the player's file, never replaced, or one
    // written since. It stays.
    if (keptByThis) {
        // The same bytes are in place (and on disk): the copy is not needed.
        if (isPlainFile(info) && sameContent(path, kept) && fsop::syncFileAndChanges(path, &reason)) {
            if (!fsop::removeFile(kept, &reason)) {
                result.add(ProblemKind::RemoveFailed, native(kept), reason);
                result.keptCopies << native(kept);
            }
        } else {
            result.keptCopies << native(kept);
            return std::nullopt;
        }
    }
    return entry.hadPrevious && entry.previous.backup ? std::optional<Entry>(completed(entry.previous))
                                                      : std::nullopt;
}

std::optional<Entry> rollBack(const QString &root, const QString &relative, const Entry &entry, Result &result)
{
    if (entry.older.isEmpty())
        return rollBackFile(root, relative, entry, false, result);
    const QString kept = backupPath(root, relative);
    const QString older = olderPath(root, relative, entry.older);
    const bool setAside = present(QFileInfo(older));
    if (setAside && !linkOnTheWayToKept(root, relative).isEmpty()) {
        // Said by the undo of the file; nothing moves through the link.
        result.keptCopies << native(older);
        return rollBackFile(root, relative, entry, setAside, result);
    }
    std::optional<Entry> left = rollBackFile(root, relative, entry, setAside, result);
    if (!setAside || testseam::crashed())
        return left;
    // The copy kept earlier goes back to the kept place, which the entry
    // before names; when this install's copy is still there (the file it
    // keeps was changed since), the earlier one stays aside and is named.
    QString reason;
    if (present(QFileInfo(kept)) || !fsop::move(older, kept, &reason)) {
        if (!testseam::crashed()) {
            if (!reason.isEmpty())
                result.add(ProblemKind::RestoreFailed, native(kept), reason, native(older));
            result.keptCopies << native(older);
        }
        return left;
    }
    if (entry.hadPrevious && entry.previous.backup) {
        // As before this install, whatever the undo of the file left.
        if (!left || left->waiting())
            return completed(entry.previous);
        Entry restored = *left;
        restored.backup = true;
        return restored;
    }
    // Not the record's: the player hears of it once more.
    result.keptCopies << native(kept);
    return left;
}

// Puts back the kept copy of an entry that waits for it (an undo that could
// not). Returns the entry to keep, or nothing.
std::optional<Entry> putBackWaiting(const QString &root, const QString &relative, const Entry &entry,
                                    Result &result)
{
    const QString path = absolutePath(root, relative);
    const QString kept = backupPath(root, relative);
    QString link = linkOnTheWay(root, relative);
    if (link.isEmpty())
        link = linkOnTheWayToKept(root, relative);
    if (!link.isEmpty()) {
        result.add(ProblemKind::UnsafeLink, native(link));
        result.keptCopies << native(kept);
        return entry;
    }
    if (!present(QFileInfo(kept)))
        return std::nullopt; // taken back by hand
    const QFileInfo info(path);
    QString reason;
    if (present(info)) {
        // Something was put in its place since: the same bytes make the copy
        // needless; anything else stays, and the copy, an older file of the
        // player's, stays beside it, named this once.
        if (isPlainFile(info) && isPlainFile(QFileInfo(kept)) && sameContent(path, kept)
            && fsop::syncFileAndChanges(path, &reason)) {
            if (fsop::removeFile(kept, &reason))
                return std::nullopt;
            result.add(ProblemKind::RemoveFailed, native(kept), reason);
            result.keptCopies << native(kept);
            return entry;
        }
        result.keptCopies << native(kept);
        return std::nullopt;
    }
    if (!fsop::mkpath(info.absolutePath(), &reason) || !fsop::move(kept, path, &reason)) {
        if (!testseam::crashed())
            result.add(ProblemKind::RestoreFailed, native(path), reason, native(kept));
        return entry;
    }
    ++result.restoredFiles;
    return std::nullopt;
}

bool stillRecordedBelow(const Record &record, const QString &folder)
{
    const QString prefix = folder + QLatin1Char('/');
    return std::any_of(record.files.keyBegin(), record.files.keyEnd(),
                       [&](const QString &file) { return file.startsWith(prefix); });
}

} // namespace

namespace record {

bool recover(const QString &root, Record &record, Result &result)
{
    if (!record.interrupted())
        return true;

    QStringList pending;
    QStringList waiting;
    for (auto it = record.files.constBegin(); it != record.files.constEnd(); ++it) {
        if (it.value().pending)
            pending << it.key();
        else if (it.value().waiting())
            waiting << it.key();
    }
    for (const QString &relative : std::as_const(pending)) {
        if (testseam::crashed())
            return false;
        const std::optional<Entry> kept = rollBack(root, relative, record.files.value(relative), result);
        if (kept)
            record.files.insert(relative, *kept);
        else
            record.files.remove(relative);
    }
    // Copies an earlier undo could not put back go back now, or are named
    // again.
    for (const QString &relative : std::as_const(waiting)) {
        if (testseam::crashed())
            return false;
        const std::optional<Entry> kept = putBackWaiting(root, relative, record.files.value(relative), result);
        if (kept)
            record.files.insert(relative, *kept);
        else
            record.files.remove(relative);
    }
    if (testseam::crashed())
        return false;

    // Folders an interrupted install made, with nothing of Garbwright's left
    // in them: removed when empty, deepest first.
    QStringList folders = record.folders.values();
    sortDeepestFirst(folders);
    for (const QString &folder : std::as_const(folders)) {
        if (stillRecordedBelow(record, folder) || record.removing.contains(folder))
            continue;
        const QString path = absolutePath(root, folder);
        QString reason;
        if (QFileInfo(path).isDir() && links::onTheWay(root, folder, links::Last::Included).isEmpty()
            && isEmptyFolder(path)
            && !fsop::removeFolder(path, &reason))
            continue;
        record.folders.remove(folder);
    }

    const QStringList removals = record.removing;
    for (const QString &top : removals)
        removeWithRecord(root, record, top, result);
    if (testseam::crashed())
        return false;
    return save(root, record, result);
}

} // namespace record

InterruptedChange interruptedChange(const QString &nativePc)
{
    InterruptedChange change;
    const QString root = cleanRoot(nativePc);
    if (nativePc.isEmpty() || !QFileInfo(recordFolderPath(root)).isDir())
        return change;
    Record record;
    Result ignored;
    change.readable = load(root, record, ignored);
    for (const Entry &entry : std::as_const(record.files)) {
        change.pendingFiles += entry.pending ? 1 : 0;
        change.waitingFiles += entry.waiting() ? 1 : 0;
    }
    change.removals = record.removing;
    return change;
}

Result recoverInterrupted(const QString &nativePc)
{
    Result result;
    const QString root = cleanRoot(nativePc);
    if (nativePc.isEmpty() || !QFileInfo(recordFolderPath(root)).isDir() || recordFolderIsLink(root, result))
        return result;
    RecordSession session(nativePc);
    result = session.result();
    if (session.isOpen() && session.record().isEmpty())
        save(root, session.record(), result); // tidies what a stopped removal left of the record folder
    return result;
}

} // namespace gw
