#include "core/removal.h"

#include "core/links.h"
#include "core/record.h"
#include "core/recordwork.h"
#include "core/recovery.h"
#include "core/session.h"
#include "core/sysfile.h"
#include "core/testseam.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <utility>

namespace gw {

using namespace record;

namespace record {

namespace {

// Files under `top` the record does not list, other than those this removal
// has just put back (`restored`): what the player or other mods put there.
int foreignFilesBelow(const QString &root, const Record &record, const QString &top,
                      const QSet<QString> &restored = QSet<QString>())
{
    int count = 0;
    const QString topPath = absolutePath(root, top);
    if (QFileInfo(topPath).isDir()) {
        const QDir rootDir(root);
        QDirIterator it(topPath, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString relative = rootDir.relativeFilePath(it.next());
            if (!record.files.contains(relative) && !restored.contains(relative))
                ++count;
        }
    }
    return count;
}

bool recordsAnythingUnder(const Record &record, const QString &top)
{
    const QString prefix = top + QLatin1Char('/');
    return std::any_of(record.files.keyBegin(), record.files.keyEnd(),
                       [&](const QString &file) { return file.startsWith(prefix); })
        || std::any_of(record.folders.cbegin(), record.folders.cend(),
                       [&](const QString &folder) { return isUnder(folder, top); });
}

} // namespace

void removeWithRecord(const QString &root, Record &record, const QString &top, Result &outcome)
{
    if (!recordsAnythingUnder(record, top) && !record.removing.contains(top)) {
        outcome.foreignFilesLeft += foreignFilesBelow(root, record, top);
        return;
    }
    // Announced first: a removal that stops half-way is finished by the next
    // recovery instead of leaving files nobody accounts for.
    if (!record.removing.contains(top)) {
        record.removing << top;
        if (!save(root, record, outcome)) {
            record.removing.removeAll(top);
            return;
        }
    }

    // Files: remove what is still as it was written, put the kept originals back.
    const QString prefix = top + QLatin1Char('/');
    QStringList handled;
    QSet<QString> restored; // put back by this removal
    QSet<QString> reportedLinks;
    links::Checker places(root);              // each folder looked at once
    links::Checker keptPlaces(backupRoot(root));
    for (auto it = record.files.constBegin(); it != record.files.constEnd(); ++it) {
        if (testseam::crashed())
            return;
        const QString &relative = it.key();
        if (!relative.startsWith(prefix))
            continue;
        const Entry &entry = it.value();
        const QString path = absolutePath(root, relative);
        const QString kept = backupPath(root, relative);
        QString reason;
        // A linked folder on the way, to the file or to its kept copy, leads
        // out of nativePC: nothing is deleted or put back through it.
        QString link = places.onTheWay(relative);
        if (link.isEmpty() && entry.backup)
            link = keptPlaces.onTheWay(relative);
        if (!link.isEmpty()) {
            if (!reportedLinks.contains(link)) {
                reportedLinks.insert(link);
                outcome.add(ProblemKind::UnsafeLink, native(link));
            }
            continue;
        }
        const QFileInfo keptInfo(kept);
        const bool keptExists = entry.backup && present(keptInfo);
        const QFileInfo info(path);

        if (present(info)) {
            if (info.isDir() && !isLink(info)) {
                outcome.keptChanged << relative;
                if (keptExists)
                    outcome.keptCopies << native(kept);
                continue;
            }
            const bool ours = isOurs(entry, path);
            if (entry.backup && !keptExists && !ours) {
                // The original has already been put back (a removal that
                // stopped before saving the record): it is what is there.
                handled << relative;
                continue;
            }
            sysfile::Failure unreadable;
            if (!ours && !sysfile::canRead(path, &unreadable)) {
                // It cannot even be read (on Windows: the running game holds
                // it without sharing), so whether it is still Garbwright's is
                // not known. It stays recorded for a later removal, and the
                // player hears why.
                if (!testseam::crashed())
                    outcome.add(ProblemKind::RemoveFailed, native(path), unreadable.words, QString(), unreadable.code);
                continue;
            }
            if (!ours) {
                // Changed since it was installed: the player's content stays,
                // and so does the copy of the original, for a later removal.
                outcome.keptChanged << relative;
                if (keptExists)
                    outcome.keptCopies << native(kept);
                continue;
            }
            int code = 0;
            if (!fsop::removeFile(path, &reason, &code)) {
                if (!testseam::crashed())
                    outcome.add(ProblemKind::RemoveFailed, native(path), reason, QString(), code);
                continue;
            }
            ++outcome.removedFiles;
        }

        if (entry.backup) {
            if (!keptExists) {
                outcome.add(ProblemKind::KeptCopyMissing, native(path), QString(), native(kept));
                handled << relative;
                continue;
            }
            int code = 0;
            if (!fsop::mkpath(QFileInfo(path).absolutePath(), &reason, &code)
                || !fsop::move(kept, path, &reason, &code)) {
                if (!testseam::crashed())
                    outcome.add(ProblemKind::RestoreFailed, native(path), reason, native(kept), code);
                continue;
            }
            ++outcome.restoredFiles;
            restored.insert(relative);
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
        if (testseam::crashed())
            return;
        const QString path = absolutePath(root, folder);
        const QFileInfo info(path);
        if (!info.isDir() || !links::onTheWay(root, folder, links::Last::Included).isEmpty()) {
            record.folders.remove(folder);
            continue;
        }
        if (isEmptyFolder(path)) {
            QString reason;
            if (fsop::removeFolder(path, &reason))
                record.folders.remove(folder);
            else if (!testseam::crashed())
                outcome.add(ProblemKind::FolderRemoveFailed, native(path), reason);
            continue;
        }
        const QString folderPrefix = folder + QLatin1Char('/');
        const auto stillRecorded = std::any_of(record.files.keyBegin(), record.files.keyEnd(),
                                               [&](const QString &file) { return file.startsWith(folderPrefix); });
        if (!stillRecorded)
            record.folders.remove(folder);
    }
    if (testseam::crashed())
        return;

    // What is left under the folder that neither Garbwright put there nor
    // this removal put back.
    outcome.foreignFilesLeft += foreignFilesBelow(root, record, top, restored);

    record.removing.removeAll(top);
    pruneBackupTree(root, top);
    save(root, record, outcome);
}

} // namespace record

Result removeInstalled(const QString &nativePc, const QString &topFolder)
{
    Result outcome;
    const QString top = cleanRelative(topFolder);
    if (nativePc.isEmpty() || top.isEmpty()) {
        outcome.add(ProblemKind::BadTarget, native(cleanRoot(nativePc) + QLatin1Char('/') + topFolder));
        return outcome;
    }
    RecordSession session(nativePc);
    outcome = session.result();
    if (!session.isOpen())
        return outcome;
    const QString &root = session.root();
    Record &record = session.record();
    if (record.isEmpty()) {
        // Nothing is installed: what an earlier removal could not tidy away
        // (an empty kept-originals tree, the record folder) goes now.
        if (QFileInfo(recordFolderPath(root)).isDir())
            save(root, record, outcome);
        outcome.foreignFilesLeft += foreignFilesBelow(root, record, top);
        return outcome;
    }
    removeWithRecord(root, record, top, outcome);
    return outcome;
}

} // namespace gw
