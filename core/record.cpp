#include "core/record.h"

#include "core/fileops.h"
#include "core/hash.h"
#include "core/links.h"
#include "core/sysfile.h"
#include "core/testseam.h"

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
#include <QMutex>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>
#include <iterator>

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
// Every save first syncs what the steps before it changed (fsop notes each
// changed folder; written files and kept copies are synced as they are
// made), then writes the record under a temporary name, syncs it, renames it
// over the old one and syncs its folder: after a power cut the record on disk
// never says more than the disk holds.
//
// Removal deletes only the recorded files that still look as Garbwright wrote
// them, puts the kept originals back, removes the recorded folders that became
// empty and leaves everything else alone.

namespace gw {

QString recordFolderName()
{
    return QStringLiteral(".garbwright");
}

namespace record {

const char *const RecordFileName = "installed.json";
const char *const BackupFolderName = "backup";
const int RecordFormat = 1;
// Far above any real record (a few hundred bytes per installed file): a
// bigger file is not read into memory but treated as damaged.
const qint64 MaxRecordBytes = qint64(64) * 1024 * 1024;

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

QString olderPath(const QString &root, const QString &relative, const QString &stamp)
{
    return backupPath(root, relative) + QStringLiteral(".older-") + stamp;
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

bool Record::interrupted() const
{
    if (!removing.isEmpty())
        return true;
    return std::any_of(files.cbegin(), files.cend(), [](const Entry &e) { return e.pending || e.waiting(); });
}

bool isOurs(const Entry &entry, const QString &path)
{
    const QFileInfo info(path);
    if (entry.pending || isLink(info) || !info.isFile() || info.size() != entry.size)
        return false;
    // Entries of older records hold no hash: the same size and time do not
    // prove the content, so such a file counts as the player's.
    if (entry.hash.isEmpty())
        return false;
    return hashOfFile(path) == entry.hash;
}

QString partialName(const QString &target)
{
    const int slash = target.lastIndexOf(QLatin1Char('/'));
    return target.left(slash + 1) + QLatin1Char('.') + target.mid(slash + 1) + QStringLiteral(".garbwright-part");
}

bool present(const QFileInfo &info)
{
    return info.exists() || info.isSymLink();
}

bool isLink(const QFileInfo &info)
{
    return links::isLink(info);
}

QString linkOnTheWay(const QString &root, const QString &relative)
{
    return links::onTheWay(root, relative);
}

QString linkOnTheWayToKept(const QString &root, const QString &relative)
{
    return links::onTheWay(root, recordFolderName() + QStringLiteral("/") + QLatin1String(BackupFolderName)
                                     + QLatin1Char('/') + relative);
}

bool recordFolderIsLink(const QString &root, Result &result)
{
    for (const QString &path : {recordFolderPath(root), backupRoot(root), recordFilePath(root)}) {
        if (isLink(QFileInfo(path))) {
            result.add(ProblemKind::UnsafeLink, native(path));
            return true;
        }
    }
    return false;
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
        // Written by this version only; older records have none of these.
        entry.hash = object.value(QLatin1String("hash")).toString();
        entry.source = object.value(QLatin1String("source")).toString();
        // Only a stamp: it never names another place.
        static const QRegularExpression stamp(QStringLiteral("^[0-9]{8}-[0-9]{9}(-[0-9]+)?$"));
        entry.older = object.value(QLatin1String("older")).toString();
        if (!entry.older.isEmpty() && !stamp.match(entry.older).hasMatch()) {
            reason = malformed;
            return false;
        }
        const QJsonValue previous = object.value(QLatin1String("previous"));
        if (previous.isObject()) {
            const QJsonObject p = previous.toObject();
            entry.hadPrevious = true;
            entry.previous.size = static_cast<qint64>(p.value(QLatin1String("size")).toDouble(-1));
            entry.previous.mtime = static_cast<qint64>(p.value(QLatin1String("mtime")).toDouble(-1));
            entry.previous.hash = p.value(QLatin1String("hash")).toString();
            entry.previous.backup = p.value(QLatin1String("backup")).toBool();
        }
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
    const QJsonObject looks = top.value(QLatin1String("looks")).toObject();
    for (auto it = looks.constBegin(); it != looks.constEnd(); ++it) {
        if (!it.value().isObject() || !isCleanRelative(it.key())) {
            reason = malformed;
            return false;
        }
        const QJsonObject look = it.value().toObject();
        record.looks.insert(it.key(), LookInfo{look.value(QLatin1String("key")).toString(),
                                               look.value(QLatin1String("name")).toString()});
    }
    const QJsonArray removing = top.value(QLatin1String("removing")).toArray();
    for (const QJsonValue &value : removing) {
        if (!value.isString() || !isCleanRelative(value.toString())) {
            reason = malformed;
            return false;
        }
        record.removing << value.toString();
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
bool load(const QString &root, Record &record, Result &result)
{
    record = Record();
    const QString path = recordFilePath(root);
    QFile file(path);
    const QFileInfo info(path);
    if (!present(info))
        return true;
    if (isLink(info)) {
        // Read or written through, it would be another place's file.
        result.add(ProblemKind::UnsafeLink, native(path));
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        result.add(ProblemKind::RecordUnreadable, native(path), file.errorString());
        return false;
    }
    if (file.size() > MaxRecordBytes) {
        result.add(ProblemKind::RecordUnreadable, native(path),
                   QCoreApplication::translate("MainWindow",
                                               "it is %1 MB, far larger than any install record, so it is not read")
                       .arg(file.size() / (1024 * 1024)));
        return false;
    }
    const QByteArray text = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        result.add(ProblemKind::RecordUnreadable, native(path), file.errorString());
        return false;
    }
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
        result.add(ProblemKind::RecordUnreadable, native(path), reason);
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
    const QFileInfo baseInfo(base);
    if (!baseInfo.isDir() || isLink(baseInfo)
        || !links::onTheWay(root, base.mid(root.size() + 1), links::Last::Included).isEmpty())
        return;
    // Links below are not followed: a linked folder is an entry, not a tree.
    QStringList folders;
    QDirIterator it(base, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString folder = it.next();
        if (!isLink(it.fileInfo()))
            folders << folder;
    }
    std::sort(folders.begin(), folders.end(),
              [](const QString &a, const QString &b) { return a.size() > b.size(); });
    QString reason;
    for (const QString &folder : folders) {
        if (isEmptyFolder(folder))
            fsop::removeFolder(folder, &reason);
    }
    if (isEmptyFolder(base))
        fsop::removeFolder(base, &reason);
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
        if (!entry.hash.isEmpty()) {
            out += ",\n            \"hash\": \"";
            appendJsonString(out, entry.hash);
            out += '"';
        }
        out += ",\n            \"mtime\": ";
        out += QByteArray::number(entry.mtime);
        if (entry.pending && !entry.older.isEmpty()) {
            out += ",\n            \"older\": \"";
            appendJsonString(out, entry.older);
            out += '"';
        }
        out += ",\n            \"pending\": ";
        out += entry.pending ? "true" : "false";
        if (entry.pending && entry.hadPrevious) {
            out += ",\n            \"previous\": {\n                \"backup\": ";
            out += entry.previous.backup ? "true" : "false";
            if (!entry.previous.hash.isEmpty()) {
                out += ",\n                \"hash\": \"";
                appendJsonString(out, entry.previous.hash);
                out += '"';
            }
            out += ",\n                \"mtime\": ";
            out += QByteArray::number(entry.previous.mtime);
            out += ",\n                \"size\": ";
            out += QByteArray::number(entry.previous.size);
            out += "\n            }";
        }
        out += ",\n            \"size\": ";
        out += QByteArray::number(entry.size);
        if (entry.pending && !entry.source.isEmpty()) {
            out += ",\n            \"source\": \"";
            appendJsonString(out, entry.source);
            out += '"';
        }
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
    if (!record.looks.isEmpty()) {
        out += ",\n    \"looks\": {\n";
        for (auto it = record.looks.constBegin(); it != record.looks.constEnd(); ++it) {
            out += "        \"";
            appendJsonString(out, it.key());
            out += "\": {\n            \"key\": \"";
            appendJsonString(out, it.value().key);
            out += "\",\n            \"name\": \"";
            appendJsonString(out, it.value().name);
            out += std::next(it) == record.looks.constEnd() ? "\"\n        }\n" : "\"\n        },\n";
        }
        out += "    }";
    }
    if (!record.removing.isEmpty()) {
        out += ",\n    \"removing\": [\n";
        for (int i = 0; i < record.removing.size(); ++i) {
            out += "        \"";
            appendJsonString(out, record.removing.at(i));
            out += i + 1 == record.removing.size() ? "\"\n" : "\",\n";
        }
        out += "    ]";
    }
    out += "\n}\n";
    return out;
}

// Writes the record in one piece (the old one stays until the new one is
// complete). Every write and the commit are checked: a short write (a full
// disk) must not replace a good record with a cut one. An empty record is not
// kept: the record file, the empty kept-originals tree and the record folder go away.
bool save(const QString &root, const Record &given, Result &result)
{
    // A look whose files are all gone is no longer installed.
    Record record = given;
    for (auto it = record.looks.begin(); it != record.looks.end();) {
        const QString prefix = it.key() + QLatin1Char('/');
        const auto first = record.files.lowerBound(prefix);
        if (first == record.files.end() || !first.key().startsWith(prefix))
            it = record.looks.erase(it);
        else
            ++it;
    }
    const QString path = recordFilePath(root);
    QString reason;
    // What the record is to say must be on disk first.
    {
        QString failedPath;
        int code = 0;
        if (!fsop::syncChanges(&failedPath, &reason, &code)) {
            result.add(ProblemKind::WriteFailed, native(failedPath), reason, QString(), code);
            return false;
        }
    }
    if (record.isEmpty()) {
        if (QFile::exists(path) && !fsop::removeFile(path, &reason)) {
            result.add(ProblemKind::RecordRemoveFailed, native(path), reason);
            return false;
        }
        pruneBackupTree(root, QString());
        const QString folder = recordFolderPath(root);
        if (QFileInfo(folder).isDir() && !isLink(QFileInfo(folder)) && isEmptyFolder(folder))
            fsop::removeFolder(folder, &reason);
        // Nothing is recorded any more; what is left is synced as well as
        // can be (the removed record file otherwise comes back, saying what
        // was undone already, which the next start only finds done).
        QString failedPath;
        fsop::syncChanges(&failedPath, &reason);
        return true;
    }

    if (testseam::failRecordSave()) {
        result.add(ProblemKind::RecordWriteFailed, native(path), QStringLiteral("No space left on device"));
        return false;
    }
    if (!testseam::step(&reason, testseam::Op::SaveRecord)) {
        result.add(ProblemKind::RecordWriteFailed, native(path), reason);
        return false;
    }
    // Never through a link: QSaveFile writes where a linked record leads.
    for (const QString &way : {recordFolderPath(root), path}) {
        if (isLink(QFileInfo(way))) {
            result.add(ProblemKind::UnsafeLink, native(way));
            return false;
        }
    }
    // A record folder without a record may be new (made here or for the
    // lock): its own name is synced into nativePC with the first record.
    const bool firstRecord = !present(QFileInfo(path));
    if (!QFileInfo(recordFolderPath(root)).isDir() && !QDir().mkpath(recordFolderPath(root))) {
        result.add(ProblemKind::RecordWriteFailed, native(path),
                   QCoreApplication::translate("MainWindow", "the folder could not be created"));
        return false;
    }
    QSaveFile file(path);
    // Unbuffered: a write the disk cannot take fails in write() itself, with
    // the system's reason, not later in a flush that keeps no reason.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        result.add(ProblemKind::RecordWriteFailed, native(path), file.errorString());
        return false;
    }
    const QByteArray text = recordText(record);
    // A write the disk takes only part of reports no reason: the rest is
    // written again, which fails with the system's words (a full disk).
    for (qint64 done = 0; done < text.size();) {
        const qint64 written = file.write(text.constData() + done, text.size() - done);
        if (written <= 0) {
            const QString reason = file.errorString();
            file.cancelWriting();
            result.add(ProblemKind::RecordWriteFailed, native(path), reason);
            return false;
        }
        done += written;
    }
    // The new record's content reaches the disk before its name replaces
    // the old one's, and the name before save() returns. (QSaveFile syncs
    // the content in commit() where the system can, but never the folder.)
    sysfile::Failure unsynced;
#ifdef Q_OS_UNIX
    if (!sysfile::syncHandle(int(file.handle()), &unsynced)) {
        file.cancelWriting();
        result.add(ProblemKind::RecordWriteFailed, native(path), unsynced.words);
        return false;
    }
#endif
    if (!file.commit()) {
        result.add(ProblemKind::RecordWriteFailed, native(path), file.errorString());
        return false;
    }
#ifndef Q_OS_UNIX
    if (!sysfile::syncFile(path, &unsynced)) {
        result.add(ProblemKind::RecordWriteFailed, native(path), unsynced.words);
        return false;
    }
#endif
    if (!sysfile::syncFolder(recordFolderPath(root), &unsynced)
        || (firstRecord && !sysfile::syncFolder(root, &unsynced))) {
        result.add(ProblemKind::RecordWriteFailed, native(path), unsynced.words);
        return false;
    }
    rememberRecord(path, text, record);
    return true;
}


namespace fsop {

namespace {

bool failed(const sysfile::Failure &failure, QString *reason, int *code)
{
    *reason = failure.words;
    if (code)
        *code = failure.code;
    return false;
}

// The folders whose entries changed since they were last synced, for any
// game folder (syncing one more folder than needed costs little).
QMutex changedMutex;
QSet<QString> changedFolders;

QString folderOf(const QString &path)
{
    return QFileInfo(path).absolutePath();
}

} // namespace

void changed(const QString &folder)
{
    const QMutexLocker lock(&changedMutex);
    changedFolders.insert(folder);
}

bool syncChanges(QString *failedPath, QString *reason, int *code)
{
    QStringList folders;
    {
        const QMutexLocker lock(&changedMutex);
        folders = changedFolders.values();
    }
    if (folders.isEmpty())
        return true;
    if (!testseam::step(reason, testseam::Op::Sync)) {
        *failedPath = folders.constFirst();
        return false;
    }
    // A folder removed since is gone with its entries; its parent is noted.
    sysfile::Failure failure;
    if (!sysfile::syncFolders(folders, failedPath, &failure))
        return failed(failure, reason, code);
    const QMutexLocker lock(&changedMutex);
    for (const QString &folder : std::as_const(folders))
        changedFolders.remove(folder);
    return true;
}

#ifdef GARBWRIGHT_TEST_SEAM
void forgetChanges()
{
    const QMutexLocker lock(&changedMutex);
    changedFolders.clear();
}
#endif

bool syncFileAndChanges(const QString &path, QString *reason)
{
    sysfile::Failure failure;
    if (!sysfile::syncFile(path, &failure))
        return failed(failure, reason, nullptr);
    QString failedPath;
    return syncChanges(&failedPath, reason);
}

bool mkpath(const QString &path, QString *reason, int *code)
{
    if (QFileInfo(path).isDir())
        return true;
    if (!testseam::step(reason, testseam::Op::MakeFolder))
        return false;
    // Each new folder and the one it was made in change.
    QString made = QDir::cleanPath(path);
    QStringList noted{made};
    for (QString up = folderOf(made); up != made && !QFileInfo(up).isDir(); made = up, up = folderOf(up))
        noted << up;
    noted << folderOf(made);
    sysfile::Failure failure;
    const bool done = sysfile::makePath(path, &failure);
    for (const QString &folder : std::as_const(noted))
        changed(folder);
    return done || failed(failure, reason, code);
}

bool removeFile(const QString &path, QString *reason, int *code)
{
    if (!testseam::step(reason, testseam::Op::RemoveFile))
        return false;
    sysfile::Failure failure;
    if (!sysfile::removeFile(path, &failure))
        return failed(failure, reason, code);
    changed(folderOf(path));
    return true;
}

bool removeFolder(const QString &path, QString *reason, int *code)
{
    if (!testseam::step(reason, testseam::Op::RemoveFolder))
        return false;
    if (isLink(QFileInfo(path))) {
        *reason = QStringLiteral("it is a link");
        return false;
    }
    // Removes an empty folder only; the system says why it could not.
    sysfile::Failure failure;
    if (!sysfile::removeFolder(path, &failure))
        return failed(failure, reason, code);
    changed(folderOf(path));
    return true;
}

bool move(const QString &from, const QString &to, QString *reason, int *code)
{
    if (present(QFileInfo(to))) {
        *reason = QStringLiteral("a file of that name is in the way");
        return false;
    }
    if (!testseam::step(reason, testseam::Op::Move))
        return false;
    sysfile::Failure failure;
    if (!sysfile::move(from, to, &failure))
        return failed(failure, reason, code);
    changed(folderOf(from));
    changed(folderOf(to));
    return true;
}

bool replace(const QString &from, const QString &to, QString *reason, int *code)
{
    if (!testseam::step(reason, testseam::Op::Replace))
        return false;
    sysfile::Failure failure;
    if (!sysfile::replace(from, to, &failure))
        return failed(failure, reason, code);
    changed(folderOf(from));
    changed(folderOf(to));
    return true;
}

bool keepCopy(const QString &from, const QString &to, QString *reason, int *code)
{
    if (!testseam::step(reason, testseam::Op::KeepCopy))
        return false;
    sysfile::Failure failure;
    // The copy is synced as it is made (sysfile::copyFile).
    const bool done = sysfile::copyFile(from, to, &failure);
    changed(folderOf(to));
    return done || failed(failure, reason, code);
}

} // namespace fsop

} // namespace record
} // namespace gw
