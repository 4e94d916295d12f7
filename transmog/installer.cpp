#include "transmog/installer.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QMap>
#include <QSaveFile>
#include <QSet>

#include <algorithm>
#include <utility>

// The install record.
//
// Every file Garbwright puts into the game's nativePC folder is listed in
// <nativePC>/.garbwright/installed.json with its size and modification time as
// they were right after writing. A file that was there before and that
// Garbwright did not write is copied to <nativePC>/.garbwright/backup/<same
// relative path> before it is replaced, once: that copy is never overwritten,
// so the player's original survives any number of later installs. Folders an
// install had to create are listed as well.
//
// An entry is written "pending" before its file is put in place and completed
// after; a pending entry is treated as Garbwright's own file. With this order a
// crash at any point leaves a record from which the removal can return the
// folder to the state it had before the install.
//
// Removal deletes only the recorded files that still look as Garbwright wrote
// them, puts the kept originals back, removes the recorded folders that became
// empty and leaves everything else alone.

namespace gw {

namespace {

    const char *const RecordFileName = "installed.json";
    const char *const BackupFolderName = "backup";
    const int RecordFormat = 1;

    struct Entry
    {
        qint64 size = -1;
        qint64 mtime = -1;    // ms since the epoch, as QFileInfo reports it after writing
        bool pending = false; // recorded, being written: size and time not known yet
        bool backup = false;  // the file that was there before is kept under backup/
    };

    struct Record
    {
        QMap<QString, Entry> files; // relative to nativePC, "/"-separated
        QSet<QString> folders;      // folders the installs created, relative to nativePC
        bool isEmpty() const { return files.isEmpty() && folders.isEmpty(); }
    };

    QString native(const QString &path)
    {
        return QDir::toNativeSeparators(path);
    }

    QString recordFolderPath(const QString &root)
    {
        return root + QLatin1Char('/') + recordFolderName();
    }

    QString recordFilePath(const QString &root)
    {
        return recordFolderPath(root) + QLatin1Char('/') + QLatin1String(RecordFileName);
    }

    QString backupRoot(const QString &root)
    {
        return recordFolderPath(root) + QLatin1Char('/') + QLatin1String(BackupFolderName);
    }

    QString backupPath(const QString &root, const QString &relative)
    {
        return backupRoot(root) + QLatin1Char('/') + relative;
    }

    QString absolutePath(const QString &root, const QString &relative)
    {
        return root + QLatin1Char('/') + relative;
    }

    QString parentOf(const QString &relative)
    {
        const int slash = relative.lastIndexOf(QLatin1Char('/'));
        return slash < 0 ? QString() : relative.left(slash);
    }

    QString cleanRoot(const QString &nativePc)
    {
        return QDir::cleanPath(QDir::fromNativeSeparators(nativePc));
    }

    // A folder below nativePC given by the caller, made "/"-separated without
    // leading or trailing separators. Empty when it does not name a folder
    // strictly inside nativePC that is free to use (no "..", not the record folder).
    QString cleanRelative(const QString &relative)
    {
        const QStringList parts = QDir::fromNativeSeparators(relative).split(QLatin1Char('/'), Qt::SkipEmptyParts);
        QStringList kept;
        for (const QString &part : parts) {
            if (part == QLatin1String("."))
                continue;
            if (part == QLatin1String(".."))
                return QString();
            kept << part;
        }
        if (kept.isEmpty() || kept.first().compare(recordFolderName(), Qt::CaseInsensitive) == 0)
            return QString();
        return kept.join(QLatin1Char('/'));
    }

    qint64 modificationTime(const QFileInfo &info)
    {
        return info.lastModified().toMSecsSinceEpoch();
    }

    // The file on disk is the one the entry describes: written by Garbwright and
    // not changed since (a pending entry counts as written).
    bool isOurs(const Entry &entry, const QFileInfo &info)
    {
        return entry.pending || (info.size() == entry.size && modificationTime(info) == entry.mtime);
    }

    bool isEmptyFolder(const QString &path)
    {
        return QDir(path).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    }

    int depth(const QString &relative)
    {
        return relative.count(QLatin1Char('/'));
    }

    void sortDeepestFirst(QStringList &folders)
    {
        std::sort(folders.begin(), folders.end(), [](const QString &a, const QString &b) {
            const int da = depth(a);
            const int db = depth(b);
            return da != db ? da > db : a > b;
        });
    }

    bool isUnder(const QString &relative, const QString &top)
    {
        return relative == top || relative.startsWith(top + QLatin1Char('/'));
    }

    // Reads the record. A missing record is an empty one. A record that cannot be
    // understood is reported and left as it is: it may be the only list of what
    // was installed and of which originals are kept.
    bool loadRecord(const QString &root, Record &record, QString &error)
    {
        record = Record();
        const QString path = recordFilePath(root);
        QFile file(path);
        if (!file.exists())
            return true;

        const QString unreadable
            = QCoreApplication::translate("MainWindow",
                                          "The install record %1 cannot be read (%2). Nothing was changed. "
                                          "Restore the file from a backup or move it aside, then try again.");
        if (!file.open(QIODevice::ReadOnly)) {
            error = unreadable.arg(native(path), file.errorString());
            return false;
        }
        QJsonParseError parseError;
        const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
        if (parseError.error != QJsonParseError::NoError) {
            error = unreadable.arg(native(path), parseError.errorString());
            return false;
        }
        const QString malformed = QCoreApplication::translate("MainWindow", "unexpected content");
        const QJsonObject top = document.object();
        if (!document.isObject() || top.value(QLatin1String("format")).toInt() != RecordFormat
            || !top.value(QLatin1String("files")).isObject() || !top.value(QLatin1String("folders")).isArray()) {
            error = unreadable.arg(native(path), malformed);
            return false;
        }

        const QJsonObject files = top.value(QLatin1String("files")).toObject();
        for (auto it = files.constBegin(); it != files.constEnd(); ++it) {
            const QJsonObject object = it.value().toObject();
            const QJsonValue size = object.value(QLatin1String("size"));
            const QJsonValue mtime = object.value(QLatin1String("mtime"));
            const QJsonValue pending = object.value(QLatin1String("pending"));
            const QJsonValue backup = object.value(QLatin1String("backup"));
            if (!it.value().isObject() || !size.isDouble() || !mtime.isDouble() || !pending.isBool() || !backup.isBool()
                || cleanRelative(it.key()) != it.key()) {
                error = unreadable.arg(native(path), malformed);
                return false;
            }
            Entry entry;
            entry.size = static_cast<qint64>(size.toDouble());
            entry.mtime = static_cast<qint64>(mtime.toDouble());
            entry.pending = pending.toBool();
            entry.backup = backup.toBool();
            record.files.insert(it.key(), entry);
        }
        const QJsonArray folders = top.value(QLatin1String("folders")).toArray();
        for (const QJsonValue &value : folders) {
            if (!value.isString() || cleanRelative(value.toString()) != value.toString()) {
                error = unreadable.arg(native(path), malformed);
                return false;
            }
            record.folders.insert(value.toString());
        }
        return true;
    }

    // Removes the empty folders of the kept-originals tree below `relative`
    // (the whole tree for an empty `relative`), deepest first. Folders that still
    // hold something stay.
    void pruneBackupTree(const QString &root, const QString &relative)
    {
        const QString base = relative.isEmpty() ? backupRoot(root) : backupPath(root, relative);
        if (!QFileInfo(base).isDir())
            return;
        QStringList folders;
        QDirIterator it(base, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            folders << it.next();
        std::sort(folders.begin(), folders.end(),
                  [](const QString &a, const QString &b) { return a.size() > b.size(); });
        QDir dir;
        for (const QString &folder : folders) {
            if (isEmptyFolder(folder))
                dir.rmdir(folder);
        }
        if (isEmptyFolder(base))
            dir.rmdir(base);
    }

    // Writes the record in one piece (the old one stays until the new one is
    // complete). An empty record is not kept: the record file, the empty
    // kept-originals tree and the record folder go away.
    bool saveRecord(const QString &root, const Record &record, QStringList &errors)
    {
        const QString path = recordFilePath(root);
        if (record.isEmpty()) {
            if (QFile::exists(path) && !QFile::remove(path)) {
                errors << QCoreApplication::translate(
                              "MainWindow", "Could not remove the empty install record %1. Remove it by hand.")
                              .arg(native(path));
                return false;
            }
            pruneBackupTree(root, QString());
            const QString folder = recordFolderPath(root);
            if (QFileInfo(folder).isDir() && isEmptyFolder(folder))
                QDir().rmdir(folder);
            return true;
        }

        QJsonObject files;
        for (auto it = record.files.constBegin(); it != record.files.constEnd(); ++it) {
            QJsonObject object;
            object.insert(QLatin1String("size"), static_cast<double>(it.value().size));
            object.insert(QLatin1String("mtime"), static_cast<double>(it.value().mtime));
            object.insert(QLatin1String("pending"), it.value().pending);
            object.insert(QLatin1String("backup"), it.value().backup);
            files.insert(it.key(), object);
        }
        QStringList folderList = record.folders.values();
        folderList.sort();
        QJsonObject top;
        top.insert(QLatin1String("format"), RecordFormat);
        top.insert(QLatin1String("files"), files);
        top.insert(QLatin1String("folders"), QJsonArray::fromStringList(folderList));

        const QString cannotWrite = QCoreApplication::translate("MainWindow",
                                                                "Could not write the install record %1 (%2). "
                                                                "Check that the game folder is writable and not full.");
        if (!QDir().mkpath(recordFolderPath(root))) {
            errors << cannotWrite.arg(native(path),
                                      QCoreApplication::translate("MainWindow", "the folder could not be created"));
            return false;
        }
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly)) {
            errors << cannotWrite.arg(native(path), file.errorString());
            return false;
        }
        file.write(QJsonDocument(top).toJson(QJsonDocument::Indented));
        if (!file.commit()) {
            errors << cannotWrite.arg(native(path), file.errorString());
            return false;
        }
        return true;
    }

    // One file of an install, from staging to its final state in the record.
    struct Placement
    {
        QString staged;        // absolute path of the staged file
        QString relative;      // target relative to nativePC
        bool hadEntry = false; // the record listed the target before this install
        Entry previous;        // that entry
        bool keptNow = false;  // this install copied the file there into backup/
        bool written = false;
    };

    // Copies the file at `target` into the kept-originals tree.
    bool keepOriginal(const QString &root, const QString &relative, QString &error)
    {
        const QString target = absolutePath(root, relative);
        const QString kept = backupPath(root, relative);
        if (!QDir().mkpath(QFileInfo(kept).absolutePath())) {
            error = QCoreApplication::translate("MainWindow", "the folder %1 could not be created")
                        .arg(native(QFileInfo(kept).absolutePath()));
            return false;
        }
        // A copy left there without an entry that points at it (an install that
        // stopped before its record was saved) is not relied on by anything.
        if (QFileInfo::exists(kept) && !QFile::remove(kept)) {
            error = QCoreApplication::translate("MainWindow", "an old copy there could not be replaced");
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

QString recordFolderName()
{
    return QStringLiteral(".garbwright");
}

InstallOutcome installStagedFolder(const QString &stagedFolder, const QString &nativePc, const QString &relativeTarget,
                                   int stopAfterFiles)
{
    InstallOutcome outcome;
    const QString root = cleanRoot(nativePc);
    const QString targetBase = cleanRelative(relativeTarget);
    if (nativePc.isEmpty() || targetBase.isEmpty()) {
        outcome.errors << QCoreApplication::translate(
                              "MainWindow",
                              "Cannot install into %1: the target must be a folder inside the game's nativePC folder.")
                              .arg(native(root + QLatin1Char('/') + relativeTarget));
        return outcome;
    }

    // The staged tree, in a fixed order.
    const QString stagedRoot = QDir::cleanPath(QDir::fromNativeSeparators(stagedFolder));
    const QDir stagedDir(stagedRoot);
    QStringList stagedFiles;
    if (stagedDir.exists()) {
        QDirIterator it(stagedRoot, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            stagedFiles << stagedDir.relativeFilePath(it.next());
    }
    stagedFiles.sort();
    if (stagedFiles.isEmpty())
        return outcome;

    Record record;
    QString error;
    if (!loadRecord(root, record, error)) {
        outcome.errors << error;
        return outcome;
    }

    // 1. Keep aside every file in the way that is not Garbwright's own and has
    //    no kept copy yet.
    QList<Placement> placements;
    placements.reserve(stagedFiles.size());
    for (const QString &file : stagedFiles) {
        Placement placement;
        placement.staged = stagedRoot + QLatin1Char('/') + file;
        placement.relative = targetBase + QLatin1Char('/') + file;
        const auto found = record.files.constFind(placement.relative);
        placement.hadEntry = found != record.files.constEnd();
        if (placement.hadEntry)
            placement.previous = found.value();

        const QString target = absolutePath(root, placement.relative);
        const QFileInfo info(target);
        if (info.isDir()) {
            outcome.errors << QCoreApplication::translate("MainWindow",
                                                          "Could not install %1: a folder of that name is in the way. "
                                                          "Move it aside and install again.")
                                  .arg(native(target));
            continue;
        }
        if (info.exists() && !alreadyCovered(root, placement, info)) {
            if (!keepOriginal(root, placement.relative, error)) {
                outcome.errors << QCoreApplication::translate(
                                      "MainWindow",
                                      "Could not keep a copy of %1 in %2 (%3). The file was left as it is; "
                                      "check that the game folder is writable and install again.")
                                      .arg(native(target), native(backupPath(root, placement.relative)), error);
                continue;
            }
            placement.keptNow = true;
        }
        placements << placement;
    }

    // 2. Record every file as pending and every folder that does not exist yet,
    //    then create the folders.
    QStringList neededFolders;
    {
        QSet<QString> seen;
        for (const Placement &placement : placements) {
            for (QString folder = parentOf(placement.relative); !folder.isEmpty() && !seen.contains(folder);
                 folder = parentOf(folder)) {
                seen.insert(folder);
                neededFolders << folder;
            }
        }
    }
    sortDeepestFirst(neededFolders);
    std::reverse(neededFolders.begin(), neededFolders.end());
    for (const QString &folder : neededFolders) {
        if (!QFileInfo::exists(absolutePath(root, folder)))
            record.folders.insert(folder);
    }
    for (const Placement &placement : placements) {
        Entry entry = placement.previous;
        entry.pending = true;
        entry.size = -1;
        entry.mtime = -1;
        entry.backup = entry.backup || placement.keptNow;
        record.files.insert(placement.relative, entry);
    }
    if (!saveRecord(root, record, outcome.errors)) {
        // Without a record nothing may be replaced; the copies just taken are
        // not referred to by anything.
        for (const Placement &placement : placements) {
            if (placement.keptNow)
                QFile::remove(backupPath(root, placement.relative));
        }
        pruneBackupTree(root, targetBase);
        return outcome;
    }
    QSet<QString> failedFolders;
    for (const QString &folder : neededFolders) {
        const QString path = absolutePath(root, folder);
        if (!QDir().mkpath(path)) {
            failedFolders.insert(folder);
            outcome.errors << QCoreApplication::translate(
                                  "MainWindow",
                                  "Could not create the folder %1. Check that the game folder is writable "
                                  "and that no file of that name is in the way.")
                                  .arg(native(path));
        }
    }

    // 3. Put the files in place.
    int attempted = 0;
    for (Placement &placement : placements) {
        if (stopAfterFiles >= 0 && attempted >= stopAfterFiles)
            return outcome;
        ++attempted;
        const QString target = absolutePath(root, placement.relative);
        if (failedFolders.contains(parentOf(placement.relative)))
            continue; // already reported with the folder
        QFile existing(target);
        if (existing.exists() && !existing.remove()) {
            outcome.errors << QCoreApplication::translate("MainWindow",
                                                          "Could not replace %1: it could not be removed (%2). "
                                                          "Close any program that uses it and install again.")
                                  .arg(native(target), existing.errorString());
            continue;
        }
        QFile staged(placement.staged);
        if (!staged.rename(target)) {
            outcome.errors << QCoreApplication::translate(
                                  "MainWindow",
                                  "Could not write %1 (%2). Check that the game folder is writable and not full, "
                                  "then install again.")
                                  .arg(native(target), staged.errorString());
            continue;
        }
        placement.written = true;
        outcome.installedFiles << placement.relative;
    }
    if (stopAfterFiles >= 0 && attempted >= stopAfterFiles)
        return outcome;

    // 4. Complete the record: size and time of what was written; for a file
    //    that could not be written, the state the record had before when the
    //    old file is still there, otherwise only what the kept copy needs.
    for (const Placement &placement : placements) {
        const QString target = absolutePath(root, placement.relative);
        const QFileInfo info(target);
        Entry &entry = record.files[placement.relative];
        if (placement.written) {
            entry.pending = false;
            entry.size = info.size();
            entry.mtime = modificationTime(info);
            continue;
        }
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
    // Folders that were recorded but could not be created are not there to remove.
    for (const QString &folder : neededFolders) {
        if (!QFileInfo::exists(absolutePath(root, folder)))
            record.folders.remove(folder);
    }
    saveRecord(root, record, outcome.errors);
    return outcome;
}

RemovalOutcome removeInstalled(const QString &nativePc, const QString &topFolder)
{
    RemovalOutcome outcome;
    const QString root = cleanRoot(nativePc);
    const QString top = cleanRelative(topFolder);
    if (nativePc.isEmpty() || top.isEmpty()) {
        outcome.errors << QCoreApplication::translate(
                              "MainWindow",
                              "Cannot remove from %1: it must be a folder inside the game's nativePC folder.")
                              .arg(native(root + QLatin1Char('/') + topFolder));
        return outcome;
    }

    Record record;
    QString error;
    if (!loadRecord(root, record, error)) {
        outcome.errors << error;
        return outcome;
    }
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
                outcome.errors << QCoreApplication::translate(
                                      "MainWindow",
                                      "Could not remove %1 (%2). Close any program that uses it and remove again.")
                                      .arg(native(path), file.errorString());
                continue;
            }
            ++outcome.removedFiles;
            gone = true;
        }

        if (entry.backup) {
            if (!keptExists) {
                outcome.errors << QCoreApplication::translate(
                                      "MainWindow",
                                      "The kept copy of %1 is missing (%2 was not found), so the file that was "
                                      "there before the install cannot be put back.")
                                      .arg(native(path), native(kept));
                handled << relative;
                continue;
            }
            const QString parent = QFileInfo(path).absolutePath();
            QFile original(kept);
            if (!QDir().mkpath(parent) || !original.rename(path)) {
                outcome.errors << QCoreApplication::translate(
                                      "MainWindow", "Could not put back %1 from %2 (%3). Move it back by hand.")
                                      .arg(native(path), native(kept), original.errorString());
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
                outcome.errors << QCoreApplication::translate(
                                      "MainWindow", "Could not remove the empty folder %1. Remove it by hand.")
                                      .arg(native(path));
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
        saveRecord(root, record, outcome.errors);
    }
    return outcome;
}

} // namespace gw
