#include "core/install.h"

#include "core/fileops.h"
#include "core/hash.h"
#include "core/links.h"
#include "core/parallel.h"
#include "core/progress.h"
#include "core/record.h"
#include "core/recordwork.h"
#include "core/recovery.h"
#include "core/session.h"
#include "core/sysfile.h"
#include "core/testseam.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QVector>

#include <algorithm>
#include <optional>
#include <utility>

// An install, step by step, so that a crash or a failure at any point leaves
// a record from which the folder can be brought back to a state it covers:
//  1. look at every place: a file there that is not byte-identical to what
//     Garbwright wrote there is the player's and will be kept first;
//  2. announce every file (pending, with its source and the entry before)
//     and every new folder in the record, and save it;
//  3. make the folders, keep the player's files (the copies synced to disk
//     before anything is written over what they keep), and write each file
//     under a hidden temporary name beside its place (where nothing is in
//     the way and the system can, without a name), sync what was written,
//     then rename it over the place (or give it its name);
//  4. complete the record with the hash of what was written, and save it:
//     the save first syncs every folder whose entries changed, so the record
//     never says more than the disk holds after a power cut.
// An interrupted install (pending entries) is rolled back before anything
// else happens to the folder.

namespace gw {

using namespace record;

namespace {

struct Placement
{
    int group = 0;           // the install group it belongs to
    QString source;          // absolute path of the file to put in place
    QString relative;        // target relative to nativePC
    bool hadEntry = false;   // the record listed the target before this install
    Entry previous;          // that entry
    bool existed = false;    // something was at the target when the install began
    bool keep = false;       // it is the player's: keep a copy first
    bool keptNow = false;    // this install copied it into backup/
    QString older;           // a copy kept earlier is set aside under this stamp first
    bool setAside = false;   // this install set it aside
    bool contentWritten = false; // its content is written, not yet in place
    int unnamed = -1;        // the written file without a name, open
    bool viaPart = false;    // written under the temporary name instead
    bool written = false;
    qint64 size = -1;        // size, time and hash of the written file
    qint64 mtime = -1;
    QString hash;
    std::optional<Problem> problem; // why it could not be put in place
};

// Keeps the player's file in the way of `placement` under backup/. A copy
// kept there earlier (an older original the player has since replaced) is
// not lost: it is set aside under the dated name announced in the record,
// from where an undo puts it back, and a completed install reports it.
bool keepOriginal(const QString &root, Placement &placement, QString &reason, int &code)
{
    const QString target = absolutePath(root, placement.relative);
    const QString kept = backupPath(root, placement.relative);
    if (!fsop::mkpath(QFileInfo(kept).absolutePath(), &reason, &code))
        return false;
    if (!placement.older.isEmpty() && present(QFileInfo(kept))) {
        if (!fsop::move(kept, olderPath(root, placement.relative, placement.older), &reason, &code))
            return false;
        placement.setAside = true;
    }
    return fsop::keepCopy(target, kept, &reason, &code);
}

// The stamp a kept copy in the way of `relative`'s is set aside under: the
// time, made unique at that place.
QString freeStamp(const QString &root, const QString &relative, const QString &now)
{
    QString stamp = now;
    for (int n = 1; present(QFileInfo(olderPath(root, relative, stamp))); ++n)
        stamp = now + QLatin1Char('-') + QString::number(n);
    return stamp;
}

// Writes the content of `placement`'s file: where nothing is in the way and
// the system can, as a file without a name, left open (Placement::unnamed),
// otherwise under a hidden temporary name beside its place. With
// `syncEach` the content is synced here; otherwise the caller syncs a whole
// batch at once before any of them is named.
std::optional<Problem> writeContent(Placement &placement, const QString &target, QByteArray &buffer, bool syncEach,
                                    JobControl *control)
{
    QString reason;
    if (!testseam::step(&reason, testseam::Op::Write))
        return Problem{ProblemKind::WriteFailed, native(target), reason, QString()};
    ContentHash hash;
    WrittenFile written;
    std::optional<StreamFailure> failure;
    if (!placement.existed)
        failure = streamCopyUnnamed(placement.source, target, buffer, &reason, &hash, &written, syncEach,
                                    &placement.unnamed, control);
    placement.viaPart = !failure;
    if (placement.viaPart)
        failure = streamCopy(placement.source, partialName(target), buffer, &reason, &hash, &written, syncEach,
                             control);
    switch (*failure) {
    case StreamFailure::None:
        break;
    case StreamFailure::Read: // a partly written file is taken away by the copy itself
        return Problem{ProblemKind::ReadFailed, native(placement.source), reason, QString()};
    case StreamFailure::Write:
        return Problem{ProblemKind::WriteFailed, native(target), reason, QString()};
    }
    placement.size = written.size;
    placement.mtime = written.mtime;
    placement.hash = hash.text();
    return std::nullopt;
}

// Gives the written content its place: names the file without a name, or
// renames the temporary file over the place. The new name reaches the disk
// with the folder's sync before the record says the file is there.
std::optional<Problem> giveName(Placement &placement, const QString &target)
{
    QString reason;
    int code = 0;
    if (!placement.viaPart) {
        const int unnamed = std::exchange(placement.unnamed, -1);
        if (!testseam::step(&reason, testseam::Op::Replace)) {
            dropUnnamed(unnamed);
            return Problem{ProblemKind::WriteFailed, native(target), reason, QString()};
        }
        if (!nameUnnamed(unnamed, target, &reason))
            return Problem{ProblemKind::WriteFailed, native(target), reason, QString()};
        fsop::changed(QFileInfo(target).absolutePath());
        return std::nullopt;
    }
    const QString part = partialName(target);
    if (!fsop::replace(part, target, &reason, &code)) {
        if (!testseam::crashed())
            QFile::remove(part);
        return Problem{placement.existed ? ProblemKind::ReplaceFailed : ProblemKind::WriteFailed, native(target),
                       reason, QString(), code};
    }
    return std::nullopt;
}

// Takes the written content of `placement` away again (it was not synced).
void dropContent(Placement &placement, const QString &target)
{
    if (!placement.viaPart)
        dropUnnamed(std::exchange(placement.unnamed, -1));
    else if (!testseam::crashed())
        QFile::remove(partialName(target));
}

} // namespace

Result installFiles(QList<InstallFile> files, const QString &nativePc, const QString &relativeTarget)
{
    Result outcome;
    const QString targetBase = cleanRelative(relativeTarget);
    if (nativePc.isEmpty() || targetBase.isEmpty()) {
        outcome.add(ProblemKind::BadTarget, native(cleanRoot(nativePc) + QLatin1Char('/') + relativeTarget));
        return outcome;
    }
    if (files.isEmpty())
        return outcome;
    RecordSession session(nativePc);
    outcome = session.result();
    if (!session.isOpen())
        return outcome;
    const InstallGroup group{targetBase, std::move(files), std::nullopt};
    outcome.merge(installGroups(session.root(), session.record(), {group}).constFirst());
    return outcome;
}

namespace record {

QList<Result> installGroups(const QString &root, Record &record, const QList<InstallGroup> &groups,
                            JobControl *control)
{
    QVector<Result> outcomes(groups.size());
    // Every group that has a file at or below `folder` hears of a problem with it.
    const auto toGroupsBelow = [&](const QString &folder, const Problem &problem) {
        for (int g = 0; g < groups.size(); ++g) {
            if (isUnder(groups.at(g).target, folder) || isUnder(folder, groups.at(g).target))
                outcomes[g].problems << problem;
        }
    };
    const auto toAll = [&](const Result &shared) {
        for (Result &outcome : outcomes)
            outcome.problems += shared.problems;
    };

    // 1. What is at each place, in the order of the paths (problems come in
    //    that order). Each target folder is looked up once: no file of a
    //    folder that is not there needs a look-up of its own.
    QVector<Placement> wanted;
    for (int g = 0; g < groups.size(); ++g) {
        for (const InstallFile &file : groups.at(g).files) {
            Placement placement;
            placement.group = g;
            placement.source = file.source;
            placement.relative = groups.at(g).target + QLatin1Char('/') + file.relative;
            wanted << placement;
        }
    }
    std::sort(wanted.begin(), wanted.end(),
              [](const Placement &a, const Placement &b) { return a.relative < b.relative; });
    QVector<Placement> placements;
    placements.reserve(wanted.size());
    QHash<QString, bool> folderIsThere;
    for (Placement &placement : wanted) {
        const auto found = record.files.constFind(placement.relative);
        placement.hadEntry = found != record.files.constEnd();
        if (placement.hadEntry)
            placement.previous = found.value();

        const QString parent = parentOf(placement.relative);
        auto there = folderIsThere.constFind(parent);
        if (there == folderIsThere.constEnd())
            there = folderIsThere.insert(parent, QFileInfo(absolutePath(root, parent)).isDir());
        if (there.value()) {
            const QString target = absolutePath(root, placement.relative);
            const QFileInfo info(target);
            if (info.isDir() && !isLink(info)) {
                outcomes[placement.group].add(ProblemKind::FolderInTheWay, native(target));
                continue;
            }
            placement.existed = present(info);
            placement.keep = placement.existed && !(placement.hadEntry && isOurs(placement.previous, target));
        }
        placements << std::move(placement);
    }
    if (placements.isEmpty())
        return QList<Result>(outcomes.begin(), outcomes.end());

    // No folder on the way to a place or to its kept copy may be a link:
    // what is written, kept or later moved back through it would be outside
    // nativePC. One is enough to change nothing at all.
    {
        links::Checker places(root);
        links::Checker keptCopies(backupRoot(root));
        QStringList found;
        // The record folder and the kept-originals folder themselves.
        const QString top = links::onTheWay(root, backupRoot(root).mid(root.size() + 1), links::Last::Included);
        if (!top.isEmpty())
            found << top;
        for (int i = 0; top.isEmpty() && i < placements.size(); ++i) {
            const QString &relative = placements.at(i).relative;
            QString link = places.onTheWay(relative);
            if (link.isEmpty())
                link = keptCopies.onTheWay(relative);
            if (!link.isEmpty() && !found.contains(link))
                found << link;
        }
        if (!found.isEmpty()) {
            Result refused;
            for (const QString &link : std::as_const(found))
                refused.add(ProblemKind::UnsafeLink, native(link));
            toAll(refused);
            return QList<Result>(outcomes.begin(), outcomes.end());
        }
    }

    // 2. Announce every file and every folder that is not there yet.
    QStringList neededFolders;
    {
        QSet<QString> seen;
        for (const Placement &placement : std::as_const(placements)) {
            for (QString folder = parentOf(placement.relative); !folder.isEmpty() && !seen.contains(folder);
                 folder = parentOf(folder)) {
                seen.insert(folder);
                neededFolders << folder;
            }
        }
    }
    sortDeepestFirst(neededFolders);
    std::reverse(neededFolders.begin(), neededFolders.end());
    for (const QString &folder : std::as_const(neededFolders)) {
        if (!QFileInfo::exists(absolutePath(root, folder)))
            record.folders.insert(folder);
    }
    const QString now = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmsszzz"));
    for (Placement &placement : placements) {
        if (placement.keep && present(QFileInfo(backupPath(root, placement.relative))))
            placement.older = freeStamp(root, placement.relative, now);
    }
    for (const Placement &placement : std::as_const(placements)) {
        Entry entry;
        entry.pending = true;
        entry.older = placement.older;
        entry.source = placement.source;
        entry.backup = placement.keep || (placement.hadEntry && placement.previous.backup);
        entry.hadPrevious = placement.hadEntry;
        if (placement.hadEntry) {
            entry.previous.size = placement.previous.size;
            entry.previous.mtime = placement.previous.mtime;
            entry.previous.hash = placement.previous.hash;
            entry.previous.backup = placement.previous.backup;
        }
        record.files.insert(placement.relative, entry);
    }
    for (const InstallGroup &group : groups) {
        if (group.look)
            record.looks.insert(group.target, *group.look);
    }
    {
        Result saved;
        if (!save(root, record, saved)) {
            toAll(saved);
            return QList<Result>(outcomes.begin(), outcomes.end()); // nothing on disk has changed
        }
    }

    // 3. Folders, kept copies, files.
    QSet<QString> failedFolders;
    for (const QString &folder : std::as_const(neededFolders)) {
        const QString path = absolutePath(root, folder);
        QString reason;
        int code = 0;
        if (!fsop::mkpath(path, &reason, &code)) {
            failedFolders.insert(folder);
            toGroupsBelow(folder, Problem{ProblemKind::MakeFolderFailed, native(path), reason, QString(), code});
        }
    }
    for (Placement &placement : placements) {
        if (!placement.keep || failedFolders.contains(parentOf(placement.relative)))
            continue;
        QString reason;
        int code = 0;
        if (!keepOriginal(root, placement, reason, code)) {
            placement.problem = Problem{ProblemKind::KeepFailed, native(absolutePath(root, placement.relative)),
                                        reason, native(backupPath(root, placement.relative)), code};
            continue;
        }
        placement.keptNow = true;
    }
    // The kept copies are on disk before anything is written over what
    // they keep.
    if (std::any_of(placements.cbegin(), placements.cend(), [](const Placement &p) { return p.keptNow; })) {
        QString failedPath;
        QString reason;
        int code = 0;
        if (!fsop::syncChanges(&failedPath, &reason, &code)) {
            for (Placement &placement : placements) {
                if (placement.keptNow && !placement.problem)
                    placement.problem =
                        Problem{ProblemKind::KeepFailed, native(absolutePath(root, placement.relative)), reason,
                                native(backupPath(root, placement.relative)), code};
            }
        }
    }
    // The files, a batch at a time: written (several at a time), their
    // content synced, then named. Where the system syncs a whole file system
    // in one call (Linux) a batch costs one sync, not one per file. A batch
    // holds at most as many files without a name open as the system allows.
    constexpr int BatchSize = 256;
    const bool syncBatches = sysfile::canSyncFileSystem();
    const auto cancelled = [control] { return control && control->cancelled(); };
    for (int first = 0; first < placements.size() && !testseam::crashed() && !cancelled(); first += BatchSize) {
        const int count = qMin(BatchSize, int(placements.size()) - first);
        Placement *const items = placements.data() + first;
        forEachFileInParallel(count, [&](int index, QByteArray &buffer) {
            Placement &placement = items[index];
            if (placement.problem || failedFolders.contains(parentOf(placement.relative)))
                return; // already reported with the folder or the kept copy
            if (cancelled())
                return;
            placement.problem =
                writeContent(placement, absolutePath(root, placement.relative), buffer, !syncBatches, control);
            placement.contentWritten = !placement.problem;
        });
        const auto written = [&](int index) { return items[index].contentWritten; };
        if (syncBatches && !testseam::crashed()) {
            bool any = false;
            for (int i = 0; i < count && !any; ++i)
                any = written(i);
            QString reason;
            sysfile::Failure failure;
            const bool synced = !any
                                || (testseam::step(&reason, testseam::Op::Sync)
                                    && (sysfile::syncFileSystem(root, &failure) || (reason = failure.words, false)));
            for (int i = 0; i < count && any; ++i) {
                Placement &placement = items[i];
                if (!written(i))
                    continue;
                const QString target = absolutePath(root, placement.relative);
                if (synced) {
                    if (placement.viaPart)
                        testseam::syncedFile(partialName(target));
                    else
                        testseam::syncedHandle(placement.unnamed);
                    continue;
                }
                dropContent(placement, target);
                placement.contentWritten = false;
                placement.problem = Problem{ProblemKind::WriteFailed, native(target), reason, QString()};
            }
        }
        if (!testseam::crashed() && !cancelled()) {
            forEachFileInParallel(count, [&](int index, QByteArray &) {
                Placement &placement = items[index];
                if (!placement.contentWritten)
                    return;
                placement.problem = giveName(placement, absolutePath(root, placement.relative));
                placement.written = !placement.problem;
                if (control)
                    control->fileDone();
            });
        }
        // Files a crash left without a name are gone with the process.
        for (int i = 0; i < count; ++i)
            dropUnnamed(std::exchange(items[i].unnamed, -1));
    }
    if (testseam::crashed())
        return QList<Result>(outcomes.begin(), outcomes.end()); // a crash: what is on disk stays as it is
    if (cancelled()) {
        // Stopped by the player: the record still announces every file, so
        // the caller's recovery takes out what was written, as after a crash.
        for (int g = 0; g < groups.size(); ++g)
            outcomes[g].add(ProblemKind::Cancelled, native(absolutePath(root, groups.at(g).target)));
        return QList<Result>(outcomes.begin(), outcomes.end());
    }

    for (const Placement &placement : std::as_const(placements)) {
        if (placement.written)
            outcomes[placement.group].installedFiles << placement.relative;
        else if (placement.problem)
            outcomes[placement.group].problems << *placement.problem;
    }

    // 4. Complete the record: what was written is Garbwright's; a file that
    //    could not be written goes back to what the record said before.
    for (const Placement &placement : std::as_const(placements)) {
        Entry &entry = record.files[placement.relative];
        const QString older = placement.setAside ? olderPath(root, placement.relative, placement.older) : QString();
        if (placement.written) {
            entry = Entry();
            entry.size = placement.size;
            entry.mtime = placement.mtime;
            entry.hash = placement.hash;
            entry.backup = placement.keep || (placement.hadEntry && placement.previous.backup);
            if (placement.setAside)
                outcomes[placement.group].keptCopies << native(older);
            continue;
        }
        const QString kept = backupPath(root, placement.relative);
        QString reason;
        if (placement.keptNow) {
            // The player's file is still in place; its copy is not needed.
            fsop::removeFile(kept, &reason);
        }
        if (placement.setAside) {
            // The copy kept earlier goes back to its place, which the record
            // still names; one that cannot is named.
            int code = 0;
            if (present(QFileInfo(kept)) || !fsop::move(older, kept, &reason, &code)) {
                outcomes[placement.group].problems
                    << Problem{ProblemKind::RestoreFailed, native(kept), reason, native(older), code};
                outcomes[placement.group].keptCopies << native(older);
            }
        }
        if (placement.hadEntry)
            entry = placement.previous;
        else
            record.files.remove(placement.relative);
    }
    for (const QString &folder : std::as_const(failedFolders)) {
        if (!QFileInfo::exists(absolutePath(root, folder)))
            record.folders.remove(folder);
    }
    Result saved;
    if (!save(root, record, saved)) {
        // The record on disk still announces the install: undo it now, as the
        // next start would.
        // Every problem of that undo is the player's to hear: a kept copy
        // it could not put back is named with its place (and named again at
        // the next start, which tries again).
        Result undo;
        if (!testseam::crashed()) {
            Record announced;
            if (load(root, announced, undo))
                recover(root, announced, undo);
        }
        toAll(saved);
        // Each of the undo's problems goes to the piece whose file it is
        // (to every piece when it is none's, as the record's own).
        const auto groupOf = [&](const QString &nativePath) {
            const QString path = QDir::fromNativeSeparators(nativePath);
            for (int g = 0; g < groups.size(); ++g) {
                if (path.startsWith(absolutePath(root, groups.at(g).target) + QLatin1Char('/')))
                    return g;
            }
            return -1;
        };
        for (const Problem &problem : std::as_const(undo.problems)) {
            const bool same = std::any_of(saved.problems.cbegin(), saved.problems.cend(), [&](const Problem &p) {
                return p.kind == problem.kind && p.path == problem.path && p.reason == problem.reason;
            });
            if (same)
                continue;
            const int g = groupOf(problem.path);
            for (int i = 0; i < outcomes.size(); ++i) {
                if (g < 0 || g == i)
                    outcomes[i].problems << problem;
            }
        }
        for (const QString &kept : std::as_const(undo.keptCopies)) {
            // A kept copy's path is its place's below the backup folder.
            const QString place = QDir::fromNativeSeparators(kept).mid(backupRoot(root).size() + 1);
            const int g = groupOf(native(absolutePath(root, place)));
            for (int i = 0; i < outcomes.size(); ++i) {
                if (g < 0 || g == i)
                    outcomes[i].keptCopies << kept;
            }
        }
        for (Result &outcome : outcomes)
            outcome.installedFiles.clear();
    }
    return QList<Result>(outcomes.begin(), outcomes.end());
}

} // namespace record

} // namespace gw
