#ifndef GARBWRIGHT_ARCHIVEMAKER_H
#define GARBWRIGHT_ARCHIVEMAKER_H

#include <QByteArray>
#include <QList>
#include <QString>

// Writes archives with libarchive itself, for tests and benchmarks: every
// entry exactly as given, hostile ones included.
struct ArchiveEntry
{
    enum Kind { File, Folder, Symlink, Hardlink };

    QByteArray name;       // the bytes stored as the entry's name
    QByteArray content;    // a file's data
    Kind kind = File;
    QByteArray linkTarget; // a link's target

    static ArchiveEntry file(const QByteArray &name, const QByteArray &content) { return {name, content, File, {}}; }
};

enum class ArchiveFormat {
    Zip,          // deflated
    ZipStored,    // not compressed
    ZipEncrypted, // traditional PKWARE encryption, password "secret"
    SevenZip,
    Tar,          // ustar: names are stored as raw bytes
    TarGz,
};

// False, with libarchive's words in `why`, when the archive could not be written.
bool makeArchive(const QString &path, ArchiveFormat format, const QList<ArchiveEntry> &entries,
                 QString *why = nullptr);

#endif
