/*
 * Writes a whole archive to disk in one call, driving libarchive through its fixed order: format
 * and options, open, then a header and data for each entry, then close. Entry names and link
 * targets are handed over without being checked or tidied, so a test can store names that an
 * ordinary packer would refuse. Each failure after the writer is created leaves through one
 * lambda, which fetches the reason and frees the writer.
 */
#include "archivemaker.h"

#include <QFile>
#include <QString>

#include <archive.h>
#include <archive_entry.h>

bool makeArchive(const QString &path, ArchiveFormat format, const QList<ArchiveEntry> &entries, QString *why)
{
    archive *a = archive_write_new();
    // The message belongs to the writer, so it is copied into `why` before the writer is freed.
    const auto failed = [&] {
        if (why)
            *why = QString::fromUtf8(archive_error_string(a) ? archive_error_string(a) : "unknown error");
        archive_write_free(a);
        return false;
    };
    int r = ARCHIVE_OK;
    switch (format) {
    case ArchiveFormat::Zip:
        r = archive_write_set_format_zip(a);
        break;
    case ArchiveFormat::ZipStored:
        r = archive_write_set_format_zip(a);
        // The "zip:" option is addressed to the format module, which therefore has to be set
        // first.
        if (r == ARCHIVE_OK)
            r = archive_write_set_options(a, "zip:compression=store");
        break;
    case ArchiveFormat::ZipEncrypted:
        r = archive_write_set_format_zip(a);
        if (r == ARCHIVE_OK)
            r = archive_write_set_options(a, "zip:encryption=zipcrypt");
        if (r == ARCHIVE_OK)
            r = archive_write_set_passphrase(a, "secret");
        break;
    case ArchiveFormat::SevenZip:
        r = archive_write_set_format_7zip(a);
        break;
    case ArchiveFormat::Tar:
        r = archive_write_set_format_ustar(a);
        break;
    case ArchiveFormat::TarGz:
        r = archive_write_set_format_pax_restricted(a);
        if (r == ARCHIVE_OK)
            r = archive_write_add_filter_gzip(a);
        break;
    }
    // One check serves every format, because each case stops at its first failing call and leaves
    // that result in `r`.
    if (r != ARCHIVE_OK)
        return failed();
    if (archive_write_open_filename(a, QFile::encodeName(path).constData()) != ARCHIVE_OK)
        return failed();
    for (const ArchiveEntry &e : entries) {
        archive_entry *entry = archive_entry_new();
#ifdef Q_OS_WIN
        // A UTF-8 name is given as such, so that the code page does not read
        // it byte by byte; other bytes are stored as they are.
        if (QString::fromUtf8(e.name).toUtf8() == e.name)
            archive_entry_update_pathname_utf8(entry, e.name.constData());
        else
            archive_entry_copy_pathname(entry, e.name.constData());
#else
        archive_entry_copy_pathname(entry, e.name.constData());
#endif
        // A fixed time keeps the entries' dates the same from run to run.
        archive_entry_set_mtime(entry, 1700000000, 0);
        switch (e.kind) {
        case ArchiveEntry::File:
            archive_entry_set_filetype(entry, AE_IFREG);
            archive_entry_set_perm(entry, 0644);
            // The size has to be known before the header is written, since formats such as tar
            // store it there.
            archive_entry_set_size(entry, e.content.size());
            break;
        case ArchiveEntry::Folder:
            archive_entry_set_filetype(entry, AE_IFDIR);
            archive_entry_set_perm(entry, 0755);
            break;
        case ArchiveEntry::Symlink:
            archive_entry_set_filetype(entry, AE_IFLNK);
            archive_entry_set_perm(entry, 0777);
            archive_entry_copy_symlink(entry, e.linkTarget.constData());
            break;
        case ArchiveEntry::Hardlink:
            // A hard link is marked by its link target, not by a file type of its own; it carries
            // no data here.
            archive_entry_set_filetype(entry, AE_IFREG);
            archive_entry_set_perm(entry, 0644);
            archive_entry_copy_hardlink(entry, e.linkTarget.constData());
            break;
        }
        r = archive_write_header(a, entry);
        // libarchive's codes fall as they get worse, so a mere warning passes and only a failed or
        // fatal result stops the writing.
        if (r < ARCHIVE_WARN) {
            archive_entry_free(entry);
            return failed();
        }
        // An empty file is complete with its header, and folders and links have no data to write.
        if (e.kind == ArchiveEntry::File && !e.content.isEmpty()
            && archive_write_data(a, e.content.constData(), size_t(e.content.size())) < 0) {
            archive_entry_free(entry);
            return failed();
        }
        archive_entry_free(entry);
    }
    // Closing writes the end of the archive, such as the zip directory, so an error can still show
    // up here after every entry went well.
    if (archive_write_close(a) != ARCHIVE_OK)
        return failed();
    archive_write_free(a);
    return true;
}
