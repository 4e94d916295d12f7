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

// What an entry said before a pending install began.
struct Previous
{
    qint64 size = -1;
    qint64 mtime = -1;
    QString hash;
    bool backup = false;
};

struct Entry
{
    qint64 size = -1;
    qint64 mtime = -1;    // ms since the epoch, as QFileInfo reports it after writing
    QString hash;         // XXH3-64 of the content written, 16 hex digits; empty in records of older versions
    bool pending = false; // announced, being written: its content is not known yet
    bool backup = false;  // the file that was there before is kept under backup/
    // While pending: the file being put there, and the entry before (if any),
    // so that an interrupted install can be told apart from later changes.
    QString source;
    bool hadPrevious = false;
    Previous previous;
    // While pending: a copy kept earlier at this place's kept-copy path is
    // set aside (as "<kept copy>.older-<stamp>") to make room for the copy
    // of the file in the way now; the stamp, so that an undo puts it back.
    QString older;
    // An undo took the installed file away and could not put the kept copy
    // back: the entry only holds on to that copy until it goes back.
    bool waiting() const { return !pending && backup && size < 0; }
};

// The look installed in a target folder, as the window names it.
struct LookInfo
{
    QString key;
    QString name;
};

struct Record
{
    QMap<QString, Entry> files; // relative to nativePC
    QSet<QString> folders;      // folders the installs created, relative to nativePC
    QStringList removing;       // folders whose removal has begun and not ended
    QMap<QString, LookInfo> looks; // target folder -> the look installed there
    bool isEmpty() const { return files.isEmpty() && folders.isEmpty() && removing.isEmpty(); }
    bool interrupted() const;   // a pending or waiting entry, or an unfinished removal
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
// Where the kept copy of `relative` is set aside under `stamp`.
QString olderPath(const QString &root, const QString &relative, const QString &stamp);
QString absolutePath(const QString &root, const QString &relative);
QString parentOf(const QString &relative);
QString cleanRoot(const QString &nativePc);
// A folder below nativePC made "/"-separated without leading or trailing
// separators; empty when it does not name a folder strictly inside nativePC
// that is free to use (no "..", not the record folder).
QString cleanRelative(const QString &relative);
qint64 modificationTime(const QFileInfo &info);
// The file on disk is the one the entry describes: a plain file written by
// Garbwright with the same content, by its hash. A pending entry is not
// known to be, nor is an entry of an older record, which holds no hash.
bool isOurs(const Entry &entry, const QString &path);
// The first folder on the way from `root` to `relative` (the last part not
// included) that is a link, or nothing: nothing is deleted, restored or
// kept through it (links::onTheWay).
QString linkOnTheWay(const QString &root, const QString &relative);
// The same on the way to the kept copy of `relative` under backup/.
QString linkOnTheWayToKept(const QString &root, const QString &relative);
// The record folder, the kept-originals folder or the record file is a link.
bool recordFolderIsLink(const QString &root, Result &result);
bool isEmptyFolder(const QString &path);
void sortDeepestFirst(QStringList &folders);
bool isUnder(const QString &relative, const QString &top);
// The name a file is written under before it is renamed into place: hidden,
// beside its place, so that the rename stays on one volume.
QString partialName(const QString &target);
// Something is at the place, a link that leads nowhere included.
bool present(const QFileInfo &info);
// A symbolic link, or on Windows a junction or another reparse point (links::isLink).
bool isLink(const QFileInfo &info);

// Removes the empty folders of the kept-originals tree below `relative`.
void pruneBackupTree(const QString &root, const QString &relative);

// The steps that change the disk, each asked of the test seam first. On
// failure `reason` holds the system's words and `code` (when given) its error
// code, 0 when the seam or a check of ours refused.
namespace fsop {
bool mkpath(const QString &path, QString *reason, int *code = nullptr);
// A file or a link, never what a link points at.
bool removeFile(const QString &path, QString *reason, int *code = nullptr);
bool removeFolder(const QString &path, QString *reason, int *code = nullptr); // an empty folder
bool move(const QString &from, const QString &to, QString *reason, int *code = nullptr); // to a free place
// Over a file there, in one step (on Windows too, where a plain rename
// refuses to replace a file).
bool replace(const QString &from, const QString &to, QString *reason, int *code = nullptr);
// Copies `from` to the free place `to` keeping its modification time; a
// link is copied as a link.
bool keepCopy(const QString &from, const QString &to, QString *reason, int *code = nullptr);

// On disk before recorded. Every step above notes the folders whose entries
// it changed (and a written file's folder is noted with changed()); a kept
// copy is synced as it is made. syncChanges() syncs each noted folder once,
// so that all that was done survives a power cut. save() calls it before it
// writes the record and syncs the record itself: the record never says more
// than the disk holds. On failure `failedPath` names the folder.
void changed(const QString &folder);
bool syncChanges(QString *failedPath, QString *reason, int *code = nullptr);
// The content of one file and the folders noted so far, before something
// that relies on that file (a kept copy deleted because the same bytes are
// in place).
bool syncFileAndChanges(const QString &path, QString *reason);
#ifdef GARBWRIGHT_TEST_SEAM
// Forgets the folders noted, as a process that stopped dead does (tests).
void forgetChanges();
#endif
} // namespace fsop

} // namespace record
} // namespace gw

#endif
