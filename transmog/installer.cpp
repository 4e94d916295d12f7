#include "transmog/installer.h"

#include "transmog/fileops.h"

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
#include <QHash>
#include <QMap>
#include <QMutex>
#include <QSaveFile>
#include <QRunnable>
#include <QSet>
#include <QThreadPool>
#include <QVector>
#include <QWaitCondition>

#include <algorithm>
#include <atomic>
#include <memory>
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

    // Whether cleanRelative gives `relative` back unchanged, told without
    // building the cleaned path (the record holds thousands of them).
    bool isCleanRelative(const QString &relative)
    {
        if (relative.isEmpty() || QDir::fromNativeSeparators(relative) != relative)
            return false;
        const QStringView text(relative);
        int start = 0;
        for (;;) {
            const int slash = relative.indexOf(QLatin1Char('/'), start);
            const QStringView part = text.mid(start, slash < 0 ? text.size() - start : slash - start);
            if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
                return false;
            if (start == 0 && part.compare(recordFolderName(), Qt::CaseInsensitive) == 0)
                return false;
            if (slash < 0)
                return true;
            start = slash + 1;
        }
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

    QString unreadableRecord(const QString &path, const QString &reason)
    {
        return QCoreApplication::translate("MainWindow",
                                           "The install record %1 cannot be read (%2). Nothing was changed. "
                                           "Restore the file from a backup or move it aside, then try again.")
            .arg(native(path), reason);
    }

    // Reads the record from its text; `reason` says what is wrong with a text
    // that is not a record.
    bool parseRecord(const QByteArray &text, Record &record, QString &reason)
    {
        QJsonParseError parseError;
        const QJsonDocument document = QJsonDocument::fromJson(text, &parseError);
        if (parseError.error != QJsonParseError::NoError) {
            reason = parseError.errorString();
            return false;
        }
        const QString malformed = QCoreApplication::translate("MainWindow", "unexpected content");
        const QJsonObject top = document.object();
        if (!document.isObject() || top.value(QLatin1String("format")).toInt() != RecordFormat
            || !top.value(QLatin1String("files")).isObject() || !top.value(QLatin1String("folders")).isArray()) {
            reason = malformed;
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
                || !isCleanRelative(it.key())) {
                reason = malformed;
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
            if (!value.isString() || !isCleanRelative(value.toString())) {
                reason = malformed;
                return false;
            }
            record.folders.insert(value.toString());
        }
        return true;
    }

    // The record file as this process last wrote or read it, and what it says.
    // Installs come in series, one per armor piece, each reading the record
    // the one before wrote; parsing it again each time costs more than the
    // rest of an install's bookkeeping. The cached record is only used when
    // the file holds exactly the cached text.
    struct RecordCache
    {
        QString path;
        QByteArray text;
        Record record;
    };

    QMutex recordCacheMutex;
    RecordCache recordCache;

    void rememberRecord(const QString &path, const QByteArray &text, const Record &record)
    {
        const QMutexLocker lock(&recordCacheMutex);
        recordCache.path = path;
        recordCache.text = text;
        recordCache.record = record;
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
        if (!file.open(QIODevice::ReadOnly)) {
            error = unreadableRecord(path, file.errorString());
            return false;
        }
        const QByteArray text = file.readAll();
        {
            const QMutexLocker lock(&recordCacheMutex);
            if (recordCache.path == path && recordCache.text == text) {
                record = recordCache.record;
                return true;
            }
        }
        QString reason;
        if (!parseRecord(text, record, reason)) {
            record = Record();
            error = unreadableRecord(path, reason);
            return false;
        }
        rememberRecord(path, text, record);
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

    // Appends `text` as the inside of a JSON string, escaped as QJsonDocument
    // escapes it.
    void appendJsonString(QByteArray &out, const QString &text)
    {
        static const char hex[] = "0123456789abcdef";
        const auto escape = [&out](char16_t unit) {
            out += "\\u";
            out += hex[(unit >> 12) & 0xf];
            out += hex[(unit >> 8) & 0xf];
            out += hex[(unit >> 4) & 0xf];
            out += hex[unit & 0xf];
        };
        const int size = text.size();
        const QChar *units = text.constData();
        const auto plain = [](QChar c) {
            return c.unicode() >= 0x20 && c.unicode() < 0x80 && c != QLatin1Char('"') && c != QLatin1Char('\\');
        };
        if (std::all_of(units, units + size, plain)) {
            // The usual path: printable ASCII, copied as it is.
            const int at = out.size();
            out.resize(at + size);
            std::transform(units, units + size, out.data() + at, [](QChar c) { return char(c.unicode()); });
            return;
        }
        for (int i = 0; i < size; ++i) {
            const char16_t unit = units[i].unicode();
            if (unit < 0x80) {
                switch (unit) {
                case '"': out += "\\\""; break;
                case '\\': out += "\\\\"; break;
                case '\b': out += "\\b"; break;
                case '\f': out += "\\f"; break;
                case '\n': out += "\\n"; break;
                case '\r': out += "\\r"; break;
                case '\t': out += "\\t"; break;
                default:
                    if (unit < 0x20)
                        escape(unit);
                    else
                        out += char(unit);
                }
            } else if (QChar::isHighSurrogate(unit) && i + 1 < size && text.at(i + 1).isLowSurrogate()) {
                out += QStringView(text).mid(i, 2).toUtf8();
                ++i;
            } else if (QChar::isSurrogate(unit)) {
                escape(unit); // a lone half of a pair has no UTF-8 form
            } else {
                out += QStringView(text).mid(i, 1).toUtf8();
            }
        }
    }

    // The record as JSON text, laid out as QJsonDocument::Indented lays it out.
    // Written directly: building a QJsonObject of thousands of entries and
    // turning it into text takes many times longer, twice per install.
    QByteArray recordText(const Record &record)
    {
        QByteArray out;
        out.reserve(128 + record.files.size() * 160 + record.folders.size() * 64);
        out += "{\n    \"files\": {\n";
        for (auto it = record.files.constBegin(); it != record.files.constEnd(); ++it) {
            const Entry &entry = it.value();
            out += "        \"";
            appendJsonString(out, it.key());
            out += "\": {\n            \"backup\": ";
            out += entry.backup ? "true" : "false";
            out += ",\n            \"mtime\": ";
            out += QByteArray::number(entry.mtime);
            out += ",\n            \"pending\": ";
            out += entry.pending ? "true" : "false";
            out += ",\n            \"size\": ";
            out += QByteArray::number(entry.size);
            out += std::next(it) == record.files.constEnd() ? "\n        }\n" : "\n        },\n";
        }
        out += "    },\n    \"folders\": [\n";
        QStringList folders = record.folders.values();
        folders.sort();
        for (int i = 0; i < folders.size(); ++i) {
            out += "        \"";
            appendJsonString(out, folders.at(i));
            out += i + 1 == folders.size() ? "\"\n" : "\",\n";
        }
        out += "    ],\n    \"format\": ";
        out += QByteArray::number(RecordFormat);
        out += "\n}\n";
        return out;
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
        const QByteArray text = recordText(record);
        file.write(text);
        if (!file.commit()) {
            errors << cannotWrite.arg(native(path), file.errorString());
            return false;
        }
        rememberRecord(path, text, record);
        return true;
    }

    // One file of an install, from staging to its final state in the record.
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
        QString error;         // why it could not be put in place
    };

    QString cannotWrite(const QString &target, const QString &reason)
    {
        return QCoreApplication::translate("MainWindow",
                                           "Could not write %1 (%2). Check that the game folder is writable and "
                                           "not full, then install again.")
            .arg(native(target), reason);
    }

    // Streams `from` into the new file `to`; the record does not depend on the
    // file data being on disk, so nothing is flushed.
    bool copyInto(const QString &from, const QString &to, QByteArray &buffer, QString &error)
    {
        QString reason;
        switch (streamCopy(from, to, buffer, &reason)) {
        case StreamFailure::None:
            return true;
        case StreamFailure::Read:
            error = readFailureMessage(from, reason);
            return false;
        case StreamFailure::Write:
            break;
        }
        error = cannotWrite(to, reason);
        return false;
    }

    // Threads that help the calling one with the files of an install.
    constexpr int FileHelperThreads = 3;

    QThreadPool *makeFileHelperPool()
    {
        auto *pool = new QThreadPool;
        pool->setMaxThreadCount(FileHelperThreads);
        return pool;
    }

    QThreadPool *fileHelperPool()
    {
        static const std::unique_ptr<QThreadPool> pool(makeFileHelperPool());
        return pool.get();
    }

    // Puts the file of `placement` at `target`, which is free.
    bool putInPlace(const Placement &placement, const QString &target, InstallTransfer transfer, QByteArray &buffer,
                    QString &error)
    {
        if (transfer == InstallTransfer::Copy)
            return copyInto(placement.source, target, buffer, error);
        QFile source(placement.source);
        if (source.rename(target))
            return true;
        error = cannotWrite(target, source.errorString());
        return false;
    }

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

void forEachFileInParallel(int count, const std::function<void(int, QByteArray &)> &work)
{
    constexpr int MinItemsPerThread = 8;
    const int helpers = qBound(0, count / MinItemsPerThread - 1, FileHelperThreads);
    std::atomic<int> next(0);
    const auto run = [&]() {
        QByteArray buffer;
        for (int index = next++; index < count; index = next++)
            work(index, buffer);
    };
    if (helpers == 0) {
        run();
        return;
    }
    // The helpers stay for a while, ready for the next piece of an install.
    // What tells this thread that they are done is shared with them, so that
    // it lives until the last one has let go of it.
    struct Done
    {
        QMutex mutex;
        QWaitCondition finished;
        int running = 0;
    };
    const auto done = std::make_shared<Done>();
    done->running = helpers;
    QThreadPool *const pool = fileHelperPool();
    for (int i = 0; i < helpers; ++i) {
        pool->start(QRunnable::create([&run, done]() {
            run();
            const QMutexLocker lock(&done->mutex);
            if (--done->running == 0)
                done->finished.wakeAll();
        }));
    }
    run();
    const QMutexLocker lock(&done->mutex);
    while (done->running > 0)
        done->finished.wait(&done->mutex);
}

InstallOutcome installFiles(QList<InstallFile> files, const QString &nativePc, const QString &relativeTarget,
                            InstallTransfer transfer, int stopAfterFiles)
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
    if (files.isEmpty())
        return outcome;
    std::sort(files.begin(), files.end(),
              [](const InstallFile &a, const InstallFile &b) { return a.relative < b.relative; });

    Record record;
    QString error;
    if (!loadRecord(root, record, error)) {
        outcome.errors << error;
        return outcome;
    }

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
                outcome.errors << QCoreApplication::translate("MainWindow",
                                                              "Could not install %1: a folder of that name is in "
                                                              "the way. Move it aside and install again.")
                                      .arg(native(target));
                continue;
            }
            placement.existed = info.exists();
            if (placement.existed && !alreadyCovered(root, placement, info)) {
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
    if (!saveRecord(root, record, outcome.errors)) {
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
            outcome.errors << QCoreApplication::translate(
                                  "MainWindow",
                                  "Could not create the folder %1. Check that the game folder is writable "
                                  "and that no file of that name is in the way.")
                                  .arg(native(path));
        }
    }

    // 3. Put the files in place. Each placement has a target of its own and
    //    every folder is there, so several are put in place at a time; what
    //    each gave is then reported in their order.
    const int attempts = stopAfterFiles >= 0 ? qMin(stopAfterFiles, placements.size()) : placements.size();
    Placement *const items = placements.data();
    forEachFileInParallel(attempts, [&](int index, QByteArray &buffer) {
        Placement &placement = items[index];
        if (failedFolders.contains(parentOf(placement.relative)))
            return; // already reported with the folder
        const QString target = absolutePath(root, placement.relative);
        if (placement.existed) {
            QFile existing(target);
            if (!existing.remove()) {
                placement.error = QCoreApplication::translate("MainWindow",
                                                              "Could not replace %1: it could not be removed (%2). "
                                                              "Close any program that uses it and install again.")
                                      .arg(native(target), existing.errorString());
                return;
            }
        }
        if (!putInPlace(placement, target, transfer, buffer, placement.error))
            return;
        const QFileInfo info(target);
        placement.written = true;
        placement.size = info.size();
        placement.mtime = modificationTime(info);
    });
    for (int index = 0; index < attempts; ++index) {
        const Placement &placement = items[index];
        if (placement.written)
            outcome.installedFiles << placement.relative;
        else if (!placement.error.isEmpty())
            outcome.errors << placement.error;
    }
    if (stopAfterFiles >= 0 && attempts >= stopAfterFiles)
        return outcome;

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
    saveRecord(root, record, outcome.errors);
    return outcome;
}

InstallOutcome installStagedFolder(const QString &stagedFolder, const QString &nativePc, const QString &relativeTarget,
                                   int stopAfterFiles)
{
    // The staged tree, relative to the staged folder.
    const QString stagedRoot = QDir::cleanPath(QDir::fromNativeSeparators(stagedFolder));
    QList<InstallFile> files;
    if (!stagedFolder.isEmpty()) {
        const int prefix = stagedRoot.endsWith(QLatin1Char('/')) ? stagedRoot.size() : stagedRoot.size() + 1;
        QDirIterator it(stagedRoot, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            files.append({path, path.mid(prefix)});
        }
    }
    return installFiles(files, nativePc, relativeTarget, InstallTransfer::Move, stopAfterFiles);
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
