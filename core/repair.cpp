/*
 * Gets a game folder working again once its install record can no longer be read. The record is
 * renamed out of the way first, then the tree of kept originals is walked depth first and each
 * copy is moved back, dropped as a duplicate or left and reported. The walk writes into the
 * caller's Result by reference, and trouble with one file does not stop the others. One entry
 * point takes the lock and hands over to the other, which does the work and relies on the lock
 * being held.
 */
#include "core/repair.h"

#include "core/lock.h"
#include "core/record.h"
#include "core/session.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace gw {

namespace {

// The texts of this file belong to the window's translation context.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(MainWindow)
};

// Unreadable is separate from Different so that putBack() can pass on the system's reason. Only
// Same lets the kept copy be deleted.
enum class Compare { Same, Different, Unreadable };

// Compares two plain files byte for byte; `reason` says which could not be read.
Compare compareFiles(const QString &a, const QString &b, QString *reason)
{
    QFile fa(a);
    QFile fb(b);
    if (!fa.open(QIODevice::ReadOnly)) {
        *reason = fa.errorString();
        return Compare::Unreadable;
    }
    if (!fb.open(QIODevice::ReadOnly)) {
        *reason = fb.errorString();
        return Compare::Unreadable;
    }
    if (fa.size() != fb.size())
        return Compare::Different;
    constexpr qint64 Chunk = 1 << 16;
    // Reads 65536 bytes at a time: two equal files of 70000 bytes give blocks of 65536 and 4464,
    // then an empty one, which ends in Same.
    for (;;) {
        const QByteArray ba = fa.read(Chunk);
        const QByteArray bb = fb.read(Chunk);
        // Must come before the comparison: a failed read can return an empty block, and two empty
        // blocks would count as Same and cost the player the kept copy.
        if (fa.error() != QFileDevice::NoError || fb.error() != QFileDevice::NoError) {
            *reason = fa.error() != QFileDevice::NoError ? fa.errorString() : fb.errorString();
            return Compare::Unreadable;
        }
        if (ba != bb)
            return Compare::Different;
        if (ba.isEmpty())
            return Compare::Same;
    }
}

// A free name for the damaged record next to it, "installed.damaged-<stamp>.json",
// with a number added when that is taken.
QString setAsidePath(const QString &recordFolder)
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    // The stamp is taken once, so only the number changes: the second try ends in "-2".
    for (int n = 1;; ++n) {
        const QString name = n == 1 ? QStringLiteral("installed.damaged-%1.json").arg(stamp)
                                    : QStringLiteral("installed.damaged-%1-%2.json").arg(stamp).arg(n);
        const QString path = recordFolder + QLatin1Char('/') + name;
        const QFileInfo info(path);
        // exists() follows links and is false for a dangling one, so isSymLink() is needed to see
        // that the name is taken.
        if (!info.exists() && !info.isSymLink())
            return path;
    }
}

class Repair
{
public:
    Repair(const QString &root, Result &result) : root(root), result(result) {}

    // Goes through the kept-originals folder `relative` ("" for its top).
    void walk(const QString &relative)
    {
        const QString folder = relative.isEmpty() ? record::backupRoot(root) : record::backupPath(root, relative);
        // System makes the listing include dangling links and, on Linux, pipes and devices, so
        // that they are reported instead of passed over. The list is complete before the loop
        // moves or deletes entries.
        const QFileInfoList entries = QDir(folder).entryInfoList(
            QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
        for (const QFileInfo &entry : entries) {
            const QString child =
                relative.isEmpty() ? entry.fileName() : relative + QLatin1Char('/') + entry.fileName();
            // Only a top-level entry can map onto the record folder itself. The link test has to
            // precede isDir(), which follows links and would lead the walk out of the tree.
            if (relative.isEmpty() && entry.fileName().compare(recordFolderName(), Qt::CaseInsensitive) == 0)
                leave(entry.filePath(), child, Text::tr("its place would be inside Garbwright's own folder"));
            else if (record::isLink(entry))
                leave(entry.filePath(), child, Text::tr("it is a link, which Garbwright does not follow"));
            else if (entry.isDir())
                walk(child);
            else if (entry.isFile())
                putBack(entry.filePath(), child);
            else
                leave(entry.filePath(), child, Text::tr("it is not a plain file"));
        }
    }

private:
    // Changes nothing on disk; the copy is only reported, both as a problem and in keptCopies.
    void leave(const QString &kept, const QString &relative, const QString &why)
    {
        result.add(ProblemKind::KeptCopyLeft, record::native(kept), why,
                   record::native(record::absolutePath(root, relative)));
        result.keptCopies << record::native(kept);
    }

    // Every check comes before the first change on disk, and the move is reached only when nothing
    // is in the place.
    void putBack(const QString &kept, const QString &relative)
    {
        const QString place = record::absolutePath(root, relative);
        // With a linked parent folder, the comparison and the move would act on a file somewhere
        // else.
        if (!record::linkOnTheWay(root, relative).isEmpty()) {
            leave(kept, relative, Text::tr("a folder on the way to its place is a link"));
            return;
        }
        const QFileInfo placeInfo(place);
        // Tested before isDir() and exists(), which answer for the link's target; a dangling link
        // would look like a free place.
        if (record::isLink(placeInfo)) {
            leave(kept, relative, Text::tr("a link is in its place"));
            return;
        }
        if (placeInfo.isDir()) {
            leave(kept, relative, Text::tr("a folder is in its place"));
            return;
        }
        if (placeInfo.exists() && !placeInfo.isFile()) {
            // A pipe or a device: not opened, as reading one may never end.
            leave(kept, relative, Text::tr("something other than a file is in its place"));
            return;
        }
        if (placeInfo.exists()) {
            QString reason;
            switch (compareFiles(kept, place, &reason)) {
            case Compare::Same: {
                QFile copy(kept);
                if (!copy.remove()) {
                    result.add(ProblemKind::RemoveFailed, record::native(kept), copy.errorString());
                    result.keptCopies << record::native(kept);
                }
                // Not counted in restoredFiles, as the player's file was already in its place.
                return;
            }
            case Compare::Different:
                leave(kept, relative, Text::tr("a different file is in its place"));
                return;
            case Compare::Unreadable:
                leave(kept, relative, reason);
                return;
            }
        }
        const QString parent = QFileInfo(place).path();
        // mkpath() also succeeds when the folder already exists.
        if (!QDir().mkpath(parent)) {
            result.add(ProblemKind::RestoreFailed, record::native(place),
                       Text::tr("its folder could not be created"), record::native(kept));
            result.keptCopies << record::native(kept);
            return;
        }
        QFile copy(kept);
        // QFile::rename() does not overwrite, so a file that turned up after the checks makes this
        // fail and both files stay.
        if (!copy.rename(place)) {
            result.add(ProblemKind::RestoreFailed, record::native(place), copy.errorString(), record::native(kept));
            result.keptCopies << record::native(kept);
            return;
        }
        ++result.restoredFiles;
    }

    const QString root;
    Result &result;
};

} // namespace

Result repairDamagedRecord(const QString &nativePc)
{
    // LockOnly, because a full opening would stop at the very record to be repaired. The session
    // lives until the return, so the lock covers the whole repair.
    RecordSession session(nativePc, RecordSession::Open::LockOnly);
    if (!session.isOpen())
        return session.result();
    return repairDamagedRecordHeld(nativePc);
}

Result repairDamagedRecordHeld(const QString &nativePc)
{
    Result result;
    const QString root = record::cleanRoot(nativePc);
    // Through a linked folder, the renames and deletions below would happen outside the game
    // folder.
    if (record::isLink(QFileInfo(record::recordFolderPath(root)))) {
        result.add(ProblemKind::UnsafeLink, record::native(record::recordFolderPath(root)));
        return result;
    }
    const QString backup = record::backupRoot(root);
    if (record::isLink(QFileInfo(backup))) {
        result.add(ProblemKind::UnsafeLink, record::native(backup));
        return result;
    }

    record::Record current;
    // Failing to load is the expected case here, so these problems are dropped and not handed to
    // the caller.
    Result loading;
    if (record::load(root, current, loading))
        return result; // nothing is wrong with the record

    const QString recordPath = record::recordFilePath(root);
    const QString aside = setAsidePath(record::recordFolderPath(root));
    QFile damaged(recordPath);
    // If the record cannot be moved, the repair stops before any kept copy is touched.
    if (!damaged.rename(aside)) {
        result.add(ProblemKind::RecordWriteFailed, record::native(recordPath), damaged.errorString());
        return result;
    }
    // This entry makes ok() false even after a complete repair; callers have to look at the kinds
    // of problem.
    result.add(ProblemKind::RecordSetAside, record::native(recordPath), QString(), record::native(aside));

    if (QFileInfo(backup).isDir()) {
        Repair(root, result).walk(QString());
        // Has to follow the walk, which is what empties the folders.
        record::pruneBackupTree(root, QString());
    }
    return result;
}

} // namespace gw
