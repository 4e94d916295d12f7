#include "core/install.h"

#include "core/fileops.h"
#include "core/parallel.h"
#include "core/record.h"
#include "core/testseam.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QVector>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <utility>

namespace gw {

using namespace record;

namespace {

// One file of an install, from planning to its final state in the record.
struct Placement
{
    QString source;        // absolute path of the file to put in place
    QString relative;      // target relative to nativePC
    bool hadEntry = false; // the record listed the target before this install
    Entry previous;        // that entry
    bool existed = false;  // a file was at the target when the install began
    bool keptNow = false;  // this install copied the file there into backup/
    bool written = false;
    qint64 size = -1;      // size and time of the written file, as the record keeps them
    qint64 mtime = -1;
    std::optional<Problem> problem; // why it could not be put in place
};

// Streams `from` into the new file `to`; the record does not depend on the
// file data being on disk, so nothing is flushed.
std::optional<Problem> copyInto(const QString &from, const QString &to, QByteArray &buffer)
{
    QString reason;
    switch (streamCopy(from, to, buffer, &reason)) {
    case StreamFailure::None:
        return std::nullopt;
    case StreamFailure::Read:
        return Problem{ProblemKind::ReadFailed, native(from), reason, QString()};
    case StreamFailure::Write:
        break;
    }
    return Problem{ProblemKind::WriteFailed, native(to), reason, QString()};
}

// The name a file is written under before it is renamed into place: hidden,
// beside its place, so that the rename stays on one volume.
QString partialName(const QString &target)
{
    const int slash = target.lastIndexOf(QLatin1Char('/'));
    return target.left(slash + 1) + QLatin1Char('.') + target.mid(slash + 1) + QStringLiteral(".garbwright-part");
}

std::filesystem::path fsPath(const QString &path)
{
#ifdef Q_OS_WIN
    return std::filesystem::path(QDir::toNativeSeparators(path).toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

// Renames `from` to `to`, replacing a file there in one step.
bool replaceWith(const QString &from, const QString &to, QString &reason)
{
    std::error_code error;
    std::filesystem::rename(fsPath(from), fsPath(to), error);
    if (!error)
        return true;
    reason = QString::fromLocal8Bit(error.message().c_str());
    return false;
}

// Copies the file at `target` into the kept-originals tree.
bool keepOriginal(const QString &root, const QString &relative, QString &error)
{
    const QString target = absolutePath(root, relative);
    const QString kept = backupPath(root, relative);
    if (!QDir().mkpath(QFileInfo(kept).absolutePath())) {
        error = QStringLiteral("%1: %2").arg(native(QFileInfo(kept).absolutePath()),
                                             QStringLiteral("the folder could not be created"));
        return false;
    }
    // A copy left there without an entry that points at it (an install that
    // stopped before its record was saved) is not relied on by anything.
    if (QFileInfo::exists(kept) && !QFile::remove(kept)) {
        error = QStringLiteral("an old copy there could not be replaced");
        return false;
    }
    QFile source(target);
    if (!source.copy(kept)) {
        error = source.errorString();
        return false;
    }
    return true;
}

// Whether the file in the way of `placement` needs no copy kept: its original
// is kept already (that copy is never replaced, even when the player changed
// the file since), or it is Garbwright's own. A pending entry whose kept copy
// is missing marks an original that an earlier install never got to replace.
bool alreadyCovered(const QString &root, const Placement &placement, const QFileInfo &info)
{
    if (!placement.hadEntry)
        return false;
    const Entry &entry = placement.previous;
    if (entry.backup && QFileInfo(backupPath(root, placement.relative)).isFile())
        return true;
    if (entry.backup && entry.pending)
        return false;
    return isOurs(entry, info);
}

} // namespace

Result installFiles(QList<InstallFile> files, const QString &nativePc, const QString &relativeTarget)
{
    Result outcome;
    const QString root = cleanRoot(nativePc);
    const QString targetBase = cleanRelative(relativeTarget);
    if (nativePc.isEmpty() || targetBase.isEmpty()) {
        outcome.add(ProblemKind::BadTarget, native(root + QLatin1Char('/') + relativeTarget));
        return outcome;
    }
    if (files.isEmpty())
        return outcome;
    std::sort(files.begin(), files.end(),
              [](const InstallFile &a, const InstallFile &b) { return a.relative < b.relative; });

    Record record;
    if (!load(root, record, outcome))
        return outcome;

    // 1. Keep aside every file in the way that is not Garbwright's own and has
    //    no kept copy yet. Each target folder is looked up once: no file of a
    //    folder that is not there needs a look-up of its own.
    QVector<Placement> placements;
    placements.reserve(files.size());
    QHash<QString, bool> folderIsThere;
    for (const InstallFile &file : std::as_const(files)) {
        Placement placement;
        placement.source = file.source;
        placement.relative = targetBase + QLatin1Char('/') + file.relative;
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
            if (info.isDir()) {
                outcome.add(ProblemKind::FolderInTheWay, native(target));
                continue;
            }
            placement.existed = info.exists();
            if (placement.existed && !alreadyCovered(root, placement, info)) {
                QString error;
                if (!keepOriginal(root, placement.relative, error)) {
                    outcome.add(ProblemKind::KeepFailed, native(target), error,
                                native(backupPath(root, placement.relative)));
                    continue;
                }
                placement.keptNow = true;
            }
        }
        placements << placement;
    }

    // 2. Record every file as pending and every folder that does not exist yet,
    //    then create the folders.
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
    for (const Placement &placement : std::as_const(placements)) {
        Entry entry = placement.previous;
        entry.pending = true;
        entry.size = -1;
        entry.mtime = -1;
        entry.backup = entry.backup || placement.keptNow;
        record.files.insert(placement.relative, entry);
    }
    if (!save(root, record, outcome)) {
        // Without a record nothing may be replaced; the copies just taken are
        // not referred to by anything.
        for (const Placement &placement : std::as_const(placements)) {
            if (placement.keptNow)
                QFile::remove(backupPath(root, placement.relative));
        }
        pruneBackupTree(root, targetBase);
        return outcome;
    }
    QSet<QString> failedFolders;
    for (const QString &folder : std::as_const(neededFolders)) {
        const QString path = absolutePath(root, folder);
        if (!QDir().mkpath(path)) {
            failedFolders.insert(folder);
            outcome.add(ProblemKind::MakeFolderFailed, native(path));
        }
    }

    // 3. Put the files in place. Each placement has a target of its own and
    //    every folder is there, so several are put in place at a time; what
    //    each gave is then reported in their order.
    const int stopAfter = testseam::stopAfterFiles();
    const int attempts = stopAfter >= 0 ? qMin(stopAfter, int(placements.size())) : int(placements.size());
    Placement *const items = placements.data();
    forEachFileInParallel(attempts, [&](int index, QByteArray &buffer) {
        Placement &placement = items[index];
        if (failedFolders.contains(parentOf(placement.relative)))
            return; // already reported with the folder
        const QString target = absolutePath(root, placement.relative);
        // The file is written under a temporary name beside its place and
        // then renamed over it: a failed or cut copy never sits under the real
        // name, and the file that was there stays until the new one is whole.
        const QString part = partialName(target);
        placement.problem = copyInto(placement.source, part, buffer);
        if (placement.problem) {
            QFile::remove(part);
            return;
        }
        QString reason;
        if (!replaceWith(part, target, reason)) {
            QFile::remove(part);
            placement.problem = Problem{placement.existed ? ProblemKind::ReplaceFailed : ProblemKind::WriteFailed,
                                        native(target), reason, QString()};
            return;
        }
        const QFileInfo info(target);
        placement.written = true;
        placement.size = info.size();
        placement.mtime = modificationTime(info);
    });
    for (int index = 0; index < attempts; ++index) {
        const Placement &placement = items[index];
        if (placement.written)
            outcome.installedFiles << placement.relative;
        else if (placement.problem)
            outcome.problems << *placement.problem;
    }
    if (stopAfter >= 0 && attempts >= stopAfter)
        return outcome; // a crash: the record stays as it was saved in step 2

    // 4. Complete the record: size and time of what was written; for a file
    //    that could not be written, the state the record had before when the
    //    old file is still there, otherwise only what the kept copy needs.
    for (const Placement &placement : std::as_const(placements)) {
        Entry &entry = record.files[placement.relative];
        if (placement.written) {
            entry.pending = false;
            entry.size = placement.size;
            entry.mtime = placement.mtime;
            continue;
        }
        const QFileInfo info(absolutePath(root, placement.relative));
        if (info.exists()) {
            if (placement.keptNow)
                QFile::remove(backupPath(root, placement.relative)); // the original is still in place
            if (placement.hadEntry)
                entry = placement.previous;
            else
                record.files.remove(placement.relative);
        } else if (entry.backup) {
            entry.pending = false;
            entry.size = -1;
            entry.mtime = -1;
        } else {
            record.files.remove(placement.relative);
        }
    }
    // Folders that were recorded but could not be created are not there to
    // remove. The others were there or were made in step 2.
    for (const QString &folder : std::as_const(failedFolders)) {
        if (!QFileInfo::exists(absolutePath(root, folder)))
            record.folders.remove(folder);
    }
    save(root, record, outcome);
    return outcome;
}

namespace testseam {

namespace {
int stopAfter = -1;
bool recordSaveFails = false;
} // namespace

void setStopAfterFiles(int files)
{
    stopAfter = files;
}

int stopAfterFiles()
{
    return stopAfter;
}

void setFailRecordSave(bool fail)
{
    recordSaveFails = fail;
}

bool failRecordSave()
{
    return recordSaveFails;
}

} // namespace testseam

} // namespace gw
