#ifndef GARBWRIGHT_RECORD_H
#define GARBWRIGHT_RECORD_H

#include "core/result.h"

#include <QFileInfo>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

namespace gw {

// Name of the folder inside nativePC where Garbwright keeps its install record
// ("installed.json") and the player's files it replaced ("backup/").
QString recordFolderName();

// The install record: what Garbwright put under nativePC, and which of the
// player's files it keeps aside. Paths are relative to nativePC, "/"-separated.
namespace record {

struct Entry
{
    qint64 size = -1;
    qint64 mtime = -1;    // ms since the epoch, as QFileInfo reports it after writing
    bool pending = false; // recorded, being written: size and time not known yet
    bool backup = false;  // the file that was there before is kept under backup/
};

struct Record
{
    QMap<QString, Entry> files; // relative to nativePC
    QSet<QString> folders;      // folders the installs created, relative to nativePC
    bool isEmpty() const { return files.isEmpty() && folders.isEmpty(); }
};

// Reads the record of nativePC folder `root`. A missing record is an empty
// one. A record that cannot be understood is reported and left as it is.
bool load(const QString &root, Record &record, Result &result);
// Writes it in one piece; an empty record removes the record file.
bool save(const QString &root, const Record &record, Result &result);

QString native(const QString &path);
QString recordFolderPath(const QString &root);
QString recordFilePath(const QString &root);
QString backupRoot(const QString &root);
QString backupPath(const QString &root, const QString &relative);
QString absolutePath(const QString &root, const QString &relative);
QString parentOf(const QString &relative);
QString cleanRoot(const QString &nativePc);
// A folder below nativePC made "/"-separated without leading or trailing
// separators; empty when it does not name a folder strictly inside nativePC
// that is free to use (no "..", not the record folder).
QString cleanRelative(const QString &relative);
qint64 modificationTime(const QFileInfo &info);
// The file on disk is the one the entry describes: written by Garbwright and
// not changed since (a pending entry counts as written).
bool isOurs(const Entry &entry, const QFileInfo &info);
bool isEmptyFolder(const QString &path);
void sortDeepestFirst(QStringList &folders);
bool isUnder(const QString &relative, const QString &top);
// Removes the empty folders of the kept-originals tree below `relative`.
void pruneBackupTree(const QString &root, const QString &relative);

} // namespace record
} // namespace gw

#endif
