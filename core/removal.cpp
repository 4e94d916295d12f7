#include "core/removal.h"

#include "core/record.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <utility>

namespace gw {

using namespace record;

Result removeInstalled(const QString &nativePc, const QString &topFolder)
{
    Result outcome;
    const QString root = cleanRoot(nativePc);
    const QString top = cleanRelative(topFolder);
    if (nativePc.isEmpty() || top.isEmpty()) {
        outcome.add(ProblemKind::BadTarget, native(root + QLatin1Char('/') + topFolder));
        return outcome;
    }

    Record record;
    if (!load(root, record, outcome))
        return outcome;
    const bool hadRecord = QFileInfo::exists(recordFilePath(root));

    // Files: remove what is still as it was written, put the kept originals back.
    const QString prefix = top + QLatin1Char('/');
    QStringList handled;
    for (auto it = record.files.constBegin(); it != record.files.constEnd(); ++it) {
        const QString &relative = it.key();
        if (!relative.startsWith(prefix))
            continue;
        const Entry &entry = it.value();
        const QString path = absolutePath(root, relative);
        const QString kept = backupPath(root, relative);
        const bool keptExists = entry.backup && QFileInfo(kept).isFile();
        const QFileInfo info(path);

        bool gone = !info.exists();
        if (!gone) {
            if (info.isDir()) {
                outcome.keptChanged << relative;
                continue;
            }
            const bool ours = isOurs(entry, info);
            if (entry.backup && !keptExists && (entry.pending || !ours)) {
                // The original was never replaced (an install stopped before
                // writing this file) or has already been put back (a removal
                // stopped before saving the record): it is what is there.
                handled << relative;
                continue;
            }
            if (!ours) {
                outcome.keptChanged << relative;
                continue;
            }
            QFile file(path);
            if (!file.remove()) {
                outcome.add(ProblemKind::RemoveFailed, native(path), file.errorString());
                continue;
            }
            ++outcome.removedFiles;
            gone = true;
        }

        if (entry.backup) {
            if (!keptExists) {
                outcome.add(ProblemKind::KeptCopyMissing, native(path), QString(), native(kept));
                handled << relative;
                continue;
            }
            const QString parent = QFileInfo(path).absolutePath();
            QFile original(kept);
            if (!QDir().mkpath(parent) || !original.rename(path)) {
                outcome.add(ProblemKind::RestoreFailed, native(path), original.errorString(), native(kept));
                continue;
            }
            ++outcome.restoredFiles;
        }
        handled << relative;
    }
    for (const QString &relative : std::as_const(handled))
        record.files.remove(relative);

    // Folders the installs created: removed once empty, deepest first. One
    // that still holds other files now belongs to those files, unless a
    // recorded file is still in it.
    QStringList folders;
    for (const QString &folder : std::as_const(record.folders)) {
        if (isUnder(folder, top))
            folders << folder;
    }
    sortDeepestFirst(folders);
    for (const QString &folder : std::as_const(folders)) {
        const QString path = absolutePath(root, folder);
        const QFileInfo info(path);
        if (!info.isDir()) {
            record.folders.remove(folder);
            continue;
        }
        if (isEmptyFolder(path)) {
            if (QDir().rmdir(path))
                record.folders.remove(folder);
            else
                outcome.add(ProblemKind::FolderRemoveFailed, native(path));
            continue;
        }
        const QString folderPrefix = folder + QLatin1Char('/');
        const auto stillRecorded = std::any_of(record.files.keyBegin(), record.files.keyEnd(),
                                               [&](const QString &file) { return file.startsWith(folderPrefix); });
        if (!stillRecorded)
            record.folders.remove(folder);
    }

    // What is left under the folder that Garbwright did not put there.
    const QString topPath = absolutePath(root, top);
    if (QFileInfo(topPath).isDir()) {
        const QDir rootDir(root);
        QDirIterator it(topPath, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            if (!record.files.contains(rootDir.relativeFilePath(it.next())))
                ++outcome.foreignFilesLeft;
        }
    }

    if (hadRecord) {
        pruneBackupTree(root, top);
        save(root, record, outcome);
    }
    return outcome;
}

} // namespace gw
