// Importing a downloaded mod (an archive or a folder laid out as the game
// loads it) into the mods folder.
#include "core/modimport.h"

#include "core/links.h"
#include "core/modmanifest.h"
#include "core/weapontable.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QMap>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QStorageInfo>
#include <QTemporaryDir>

#ifdef GARBWRIGHT_HAVE_LIBARCHIVE
#include <archive.h>
#include <archive_entry.h>
#endif

#include <memory>
#include <optional>

namespace gw {

namespace {

// ---------------------------------------------------------------------------
// Reading a source entry by entry

enum class EntryType { File, Folder, Link, Special };

// What a reader tells about an entry before its data is read. The name is as yet unchecked: it has
// to pass refusal before a path is made from it.
struct Entry
{
    QString name;           // as the source spells it
    bool nameIsText = true; // false: the name is not UTF-8 text
    EntryType type = EntryType::File;
    qint64 size = -1;       // -1: not known before the data is read
    bool encrypted = false;
};

// Result codes of Reader::copyTo besides the bytes copied.
constexpr qint64 CopyBroken = -1;
// The codes are negative so that they cannot be taken for a byte count; 0 is an empty file copied
// whole. This one is kept apart from a broken source because the caller reports it as TooBig.
constexpr qint64 CopyOverBudget = -2;
// `why` is not set with this code or with CopyOverBudget; for a failed write the caller takes the
// reason from the output file.
constexpr qint64 CopyWriteFailed = -3;

// One MiB, used as the block size handed to libarchive and as the copy buffer for folders.
constexpr qint64 BlockBytes = 1 << 20;

// Lets scanMod and importMod walk an archive and a folder with the same loop. Call open first,
// then next until it gives 0 or -1, and copyTo at most once after a next that gave a file. Readers
// only go forward, so a second pass needs a new reader.
class Reader
{
public:
    virtual ~Reader() = default;
    virtual bool open(QString *why) = 0;
    // 1: the next entry is in `entry`; 0: no more; -1: the source is broken (`why`).
    virtual int next(Entry &entry, QString *why) = 0;
    // Writes the current file's data to `out`: the bytes written, or one of
    // the Copy* codes. Stops once more than `budget` bytes came.
    virtual qint64 copyTo(QFile &out, qint64 budget, QString *why) = 0;
    // Whether the reader met encrypted data (a broken read may be only that).
    virtual bool metEncryption() const { return false; }
};

#ifdef GARBWRIGHT_HAVE_LIBARCHIVE
// Bytes that are not UTF-8 decode to the replacement character, which encodes to other bytes than
// it came from. A lone 0xE9, for example, comes back as three bytes, and the comparison fails.
bool validUtf8(const char *bytes)
{
    const QByteArray raw(bytes);
    return QString::fromUtf8(raw).toUtf8() == raw;
}

// Owns the libarchive handle, which is null until open has run. The handle also keeps the
// position: copyTo reads the data that belongs to the header next read last.
class ArchiveReader : public Reader
{
public:
    explicit ArchiveReader(QString path) : path(std::move(path)) {}
    ~ArchiveReader() override
    {
        if (a)
            archive_read_free(a);
    }

    bool open(QString *why) override
    {
        a = archive_read_new();
        // The file's content decides how it is read, not its suffix, so a renamed archive opens
        // too if libarchive knows its format.
        archive_read_support_filter_all(a);
        archive_read_support_format_all(a);
#ifdef Q_OS_WIN
        const QString native = QDir::toNativeSeparators(path);
        // On Windows the path goes in as UTF-16, so that names outside the system's code page can
        // be opened. `native` is a variable of its own because its buffer must live through the
        // call.
        const int r = archive_read_open_filename_w(a, reinterpret_cast<const wchar_t *>(native.utf16()), BlockBytes);
#else
        const int r = archive_read_open_filename(a, QFile::encodeName(path).constData(), BlockBytes);
#endif
        // Stricter than next and copyTo: here even a warning counts as a failure. The handle is
        // kept, since errorString reads the message from it; the destructor frees it.
        if (r != ARCHIVE_OK) {
            *why = errorString();
            return false;
        }
        return true;
    }

    // Reading the next header passes over data of the previous entry that was not read. That is
    // why scanMod can list an archive without a call to copyTo.
    int next(Entry &entry, QString *why) override
    {
        archive_entry *e = nullptr;
        const int r = archive_read_next_header(a, &e);
        if (r == ARCHIVE_EOF)
            return 0;
        // libarchive's codes fall with severity, so this catches ARCHIVE_FAILED and ARCHIVE_FATAL,
        // while an entry that came with a mere warning is still used.
        if (r < ARCHIVE_WARN) {
            *why = errorString();
            return -1;
        }
        // The name as UTF-8 when libarchive converts it. Under the "C"
        // locale it converts nothing beyond ASCII and gives the archive's own
        // bytes instead, which are taken when they are UTF-8. Anything else
        // is shown as far as it reads.
        const char *utf8 = archive_entry_pathname_utf8(e);
        const char *raw = archive_entry_pathname(e);
        if (utf8 && validUtf8(utf8)) {
            entry.name = QString::fromUtf8(utf8);
            entry.nameIsText = true;
        } else if (raw && validUtf8(raw)) {
            entry.name = QString::fromUtf8(raw);
            entry.nameIsText = true;
        } else {
            // This name serves only for the message: with `nameIsText` false, refusal turns the
            // entry away as NotUtf8.
            entry.name = QString::fromUtf8(raw ? raw : (utf8 ? utf8 : "?"));
            entry.nameIsText = false;
        }
        // Asked before the file type, because a hard link can carry the type of a plain file or
        // none, and would then pass as a file.
        if (archive_entry_hardlink(e)) {
            entry.type = EntryType::Link;
        } else {
            switch (archive_entry_filetype(e)) {
            case AE_IFREG:
            case 0: // formats that keep no file type: a plain file
                entry.type = EntryType::File;
                break;
            case AE_IFDIR:
                entry.type = EntryType::Folder;
                break;
            case AE_IFLNK:
                entry.type = EntryType::Link;
                break;
            // Devices, pipes and the like. refusal turns them away together with links.
            default:
                entry.type = EntryType::Special;
                break;
            }
        }
        // Some archives do not state a size ahead of the data. scanMod counts such an entry as 0
        // bytes, and the budget of copyTo is what limits it later.
        entry.size = archive_entry_size_is_set(e) ? archive_entry_size(e) : -1;
        entry.encrypted = archive_entry_is_encrypted(e);
        // Kept for the reader's whole life: once it is set, a later read error is reported as
        // Encrypted instead of Broken.
        if (archive_entry_is_encrypted(e))
            encryption = true;
        return 1;
    }

    // The budget is compared before a block is written, so the size stated in the header does not
    // matter here. A block that goes over it is dropped, and what was written before stays in
    // `out` for the caller to deal with.
    qint64 copyTo(QFile &out, qint64 budget, QString *why) override
    {
        qint64 total = 0;
        for (;;) {
            const void *buffer = nullptr;
            size_t size = 0;
            la_int64_t offset = 0;
            const int r = archive_read_data_block(a, &buffer, &size, &offset);
            if (r == ARCHIVE_EOF)
                return total;
            if (r < ARCHIVE_WARN) {
                *why = errorString();
                return CopyBroken;
            }
            total += qint64(size);
            if (total > budget)
                return CopyOverBudget;
            // A sparse file's holes come as gaps between the blocks.
            if (offset != out.pos() && !out.seek(offset))
                return CopyWriteFailed;
            if (out.write(static_cast<const char *>(buffer), qint64(size)) != qint64(size))
                return CopyWriteFailed;
        }
    }

    // libarchive answers with a negative number when it cannot tell or the format has no such
    // notion. Only a positive answer counts as encryption.
    bool metEncryption() const override { return encryption || archive_read_has_encrypted_entries(a) > 0; }

private:
    // libarchive gives a null text when it has no message, which must not reach the user as an
    // empty reason.
    QString errorString() const
    {
        const char *text = archive_error_string(a);
        return text ? QString::fromUtf8(text) : QStringLiteral("unknown error");
    }

    QString path;
    archive *a = nullptr;
    bool encryption = false;
};

#else
// A build without an archive reader imports folders only.
class ArchiveReader : public Reader
{
public:
    explicit ArchiveReader(const QString &) {}
    // Both scanMod and importMod stop when open fails, so the other two methods are not reached
    // through them. They are here because the base class declares them pure.
    bool open(QString *why) override
    {
        *why = QStringLiteral("this build of Garbwright reads folders only");
        return false;
    }
    int next(Entry &, QString *) override { return 0; }
    qint64 copyTo(QFile &, qint64, QString *) override { return CopyBroken; }
};
#endif

// `current` holds the full path of the entry next gave last, and copyTo opens that path. The
// iterator is not told to follow links, so a link to a folder comes as an entry of its own and is
// not descended into.
class FolderReader : public Reader
{
public:
    // `it` is made from `base`, and members are initialised in the order they are declared, so
    // `base` must stay declared first. Hidden and System make the iterator list hidden files,
    // broken links and special files too, so that refusal gets to see them.
    explicit FolderReader(const QString &path)
        : base(QDir::cleanPath(QDir::fromNativeSeparators(path)))
        , it(base, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
             QDirIterator::Subdirectories)
    {
    }

    bool open(QString *why) override
    {
        const QFileInfo info(base);
        if (!info.isDir() || !info.isReadable()) {
            *why = info.exists() ? QStringLiteral("not readable") : QStringLiteral("not found");
            return false;
        }
        return true;
    }

    int next(Entry &entry, QString *) override
    {
        if (!it.hasNext())
            return 0;
        current = it.next();
        const QFileInfo info = it.fileInfo();
        // Cuts off the base and the separator: with the base "/tmp/mod" of 8 characters,
        // "/tmp/mod/pl/a" is cut at 9 and leaves "pl/a". cleanPath took any slash off the end of
        // `base`, or the count would be one too high.
        entry.name = current.mid(base.size() + 1);
        // A name the system could not turn into text reads with stand-ins.
        entry.nameIsText = !entry.name.contains(QChar::ReplacementCharacter);
        // Must come first, because isDir and isFile follow a link and would answer for its target.
        if (links::isLink(info))
            entry.type = EntryType::Link;
        else if (info.isDir())
            entry.type = EntryType::Folder;
        else if (info.isFile())
            entry.type = EntryType::File;
        else
            entry.type = EntryType::Special;
        entry.size = entry.type == EntryType::File ? info.size() : 0;
        entry.encrypted = false;
        return 1;
    }

    qint64 copyTo(QFile &out, qint64 budget, QString *why) override
    {
        QFile in(current);
        if (!in.open(QIODevice::ReadOnly)) {
            *why = in.errorString();
            return CopyBroken;
        }
        QByteArray buffer(int(BlockBytes), Qt::Uninitialized);
        qint64 total = 0;
        for (;;) {
            const qint64 n = in.read(buffer.data(), buffer.size());
            if (n < 0) {
                *why = in.errorString();
                return CopyBroken;
            }
            if (n == 0)
                return total;
            // Counted before the write, so that a file that has grown since its size was read
            // still stops at the budget.
            total += n;
            if (total > budget)
                return CopyOverBudget;
            if (out.write(buffer.constData(), n) != n)
                return CopyWriteFailed;
        }
    }

private:
    QString base;
    QDirIterator it;
    QString current;
};

// Whatever is not a folder goes to the archive reader, whatever its suffix; whether it is an
// archive shows when it is opened.
std::unique_ptr<Reader> readerFor(const QString &source)
{
    if (QFileInfo(source).isDir())
        return std::make_unique<FolderReader>(source);
    return std::make_unique<ArchiveReader>(source);
}

// ---------------------------------------------------------------------------
// Names

bool isAsciiLetter(QChar c)
{
    // QChar::isLetter would take letters such as "é" as well, which name no drive.
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

// The parts of an entry's name ("\" counts as a separator, as Windows reads
// it; "." parts are dropped), or why the name may not be written at all.
std::optional<ImportProblemKind> unsafeName(const QString &name, QStringList *parts)
{
    QString n = name;
    n.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (n.size() >= 2 && n.at(1) == QLatin1Char(':') && isAsciiLetter(n.at(0)))
        return ImportProblemKind::DriveLetter;
    // Backslashes are slashes by now, so a network path such as "\\server\share" is caught here as
    // well.
    if (n.startsWith(QLatin1Char('/')))
        return ImportProblemKind::AbsolutePath;
    parts->clear();
    // Skipping empty parts drops the slash at the end of a folder's name and doubled slashes:
    // "pl//f_equip/" gives "pl" and "f_equip".
    const QStringList split = n.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &part : split) {
        // Refused wherever it stands, even in "a/../b", which would stay inside. That way no path
        // has to be resolved to judge it.
        if (part == QLatin1String(".."))
            return ImportProblemKind::ParentFolder;
        // Windows reads a colon within a path as a drive or as a second data stream of a file, so
        // it is refused in any part and on every platform.
        if (part.contains(QLatin1Char(':')))
            return ImportProblemKind::DriveLetter;
        if (part != QLatin1String("."))
            parts->append(part);
    }
    // A name such as "./" passes with `parts` left empty. Both loops skip such an entry, since it
    // names the source itself.
    return std::nullopt;
}

// Where a file of a mod belongs: to an armor piece, a weapon, or no look.
struct Place
{
    // `kind` tells which members count: armor fills `piece`, `female`, `id` and `variant`, a
    // weapon fills `key`, `fileId` and `part`, and both fill `from` and `rest`. With None they all
    // keep their defaults.
    enum Kind { None, Armor, Weapon } kind = None;
    Piece piece = Piece::Head;
    bool female = true;
    int id = 0;
    int variant = 0;
    QString key;      // weapon: the built-in key
    QString fileId;
    bool part = false;
    QString from;     // the look's folder as spelled
    QString rest;     // below it
};

// The built-in weapons by folder, in lower case ("/bow/bow003/" -> index).
const QHash<QString, int> &weaponFolders()
{
    // Built at the first call and kept. The values are indexes into builtinWeapons(), so they hold
    // only as long as that table keeps its order.
    static const QHash<QString, int> folders = [] {
        QHash<QString, int> map;
        const QVector<BuiltinWeapon> &weapons = builtinWeapons();
        for (int i = 0; i < weapons.size(); ++i)
            map.insert(weapons.at(i).folder.toLower(), i);
        return map;
    }();
    return folders;
}

// Expects lower-case text and compares it with the game's folder names, not with those inside a
// mod: "helm" is found, "head" is not.
std::optional<Piece> pieceOfGameFolder(const QString &lower)
{
    for (const PieceInfo &info : pieceTable()) {
        if (lower == QLatin1String(info.gameFolder))
            return info.piece;
    }
    return std::nullopt;
}

// Finds the game's layout in a file's path, after whatever folders come
// first: "pl/<f|m>_equip/plNNN_VVVV/<piece>/..." or "wp/<type>/<model>/..."
// and "wp/<type>/parts/<part>/...". The names are matched without regard to
// case, as the game matches them.
Place classify(const QStringList &parts)
{
    // Matched against lower-case text. Without the Unicode option \d takes only 0 to 9, so the two
    // toInt calls below cannot fail.
    static const QRegularExpression modelFolder(QStringLiteral("^pl(\\d{3})_(\\d{4})$"));
    const int n = parts.size();
    for (int i = 0; i < n; ++i) {
        const QString top = parts.at(i).toLower();
        // Asks for at least one part below the piece folder, which also keeps the accesses up to i
        // + 3 in range. In "nativePC/pl/f_equip/pl012_0000/helm/x" there are six parts and "pl" is
        // at 1: `from` becomes the first five parts and `rest` is "x".
        if (top == QLatin1String("pl") && i + 4 < n) {
            const QString gender = parts.at(i + 1).toLower();
            const QRegularExpressionMatch model = modelFolder.match(parts.at(i + 2).toLower());
            const std::optional<Piece> piece = pieceOfGameFolder(parts.at(i + 3).toLower());
            // A failed match is not final. The loop goes on, so that an outer folder which happens
            // to be called "pl" does not hide the real one below it.
            if ((gender == QLatin1String("f_equip") || gender == QLatin1String("m_equip")) && model.hasMatch()
                && piece) {
                Place place;
                place.kind = Place::Armor;
                place.piece = *piece;
                place.female = gender == QLatin1String("f_equip");
                place.id = model.captured(1).toInt();
                place.variant = model.captured(2).toInt();
                place.from = parts.mid(0, i + 4).join(QLatin1Char('/'));
                place.rest = parts.mid(i + 4).join(QLatin1Char('/'));
                return place;
            }
        }
        if (top == QLatin1String("wp") && i + 3 < n) {
            const QString type = parts.at(i + 1).toLower();
            const bool part = parts.at(i + 2).toLower() == QLatin1String("parts");
            // With "parts" in between, the model's folder lies one level deeper, so the check that
            // something follows it has to be made again with the new position.
            const int modelAt = part ? i + 3 : i + 2;
            if (modelAt + 1 >= n)
                continue;
            // "WP/Bow/BOW003/x" gives "/bow/bow003/", the form in which weaponFolders keeps its
            // keys.
            const QString key = QLatin1Char('/') + type + (part ? QStringLiteral("/parts/") : QStringLiteral("/"))
                                + parts.at(modelAt).toLower() + QLatin1Char('/');
            const auto found = weaponFolders().constFind(key);
            if (found == weaponFolders().constEnd())
                continue;
            const BuiltinWeapon &weapon = builtinWeapons().at(found.value());
            Place place;
            place.kind = Place::Weapon;
            // The table's own spelling is taken, not the path's, because WeaponCatalogue::build
            // compares the manifest's key with it exactly.
            place.key = weapon.folder;
            place.fileId = weapon.fileId;
            place.part = weapon.part;
            place.from = parts.mid(0, modelAt + 1).join(QLatin1Char('/'));
            place.rest = parts.mid(modelAt + 1).join(QLatin1Char('/'));
            return place;
        }
    }
    return Place();
}

QString genderFolder(bool female)
{
    return female ? QStringLiteral("f_equip") : QStringLiteral("m_equip");
}

// Where a look is kept inside the mod's folder.
QString storedFolder(const Place &place)
{
    // Each gender has its own folder, so a mod can hold both: a female "helm" goes to
    // "f_equip/head". The identifier and variant are not part of this path and live on in the
    // manifest only. A place of kind None must not be passed, as it would be treated as a weapon.
    if (place.kind == Place::Armor)
        return genderFolder(place.female) + QLatin1Char('/') + QLatin1String(pieceInfo(place.piece).modFolder);
    return QStringLiteral("wp/") + place.fileId;
}

// Must agree with the overload above: that one decides where the files are written, this one what
// the manifest says about them.
QString storedFolder(const FoundPiece &piece)
{
    return genderFolder(piece.female) + QLatin1Char('/') + QLatin1String(pieceInfo(piece.piece).modFolder);
}

// Female pieces take 0 to 4 and male ones 5 to 9; male legs, for example, are 5 + 2 = 7. In the
// scan's QMap this also puts the pieces in order, female ones first.
int pieceSlot(Piece piece, bool female)
{
    return (female ? 0 : PieceCount) + pieceIndex(piece);
}

// The problem an entry is refused for, checked the same way when the source
// is scanned and again when it is written.
std::optional<ImportProblem> refusal(const Entry &entry, const QString &shown, QStringList *parts)
{
    const auto problem = [&](ImportProblemKind kind) {
        return ImportProblem{kind, shown, entry.name, QString(), QString(), QString()};
    };
    // The first problem met is the one reported. Unreadable names come first, since the path
    // checks mean nothing for a name that is not text. `parts` may be used only when no problem is
    // returned.
    if (!entry.nameIsText)
        return problem(ImportProblemKind::NotUtf8);
    if (const std::optional<ImportProblemKind> bad = unsafeName(entry.name, parts))
        return problem(*bad);
    if (entry.type == EntryType::Link || entry.type == EntryType::Special)
        return problem(ImportProblemKind::Link);
    if (entry.encrypted)
        return problem(ImportProblemKind::Encrypted);
    return std::nullopt;
}

QString sizeText(qint64 bytes)
{
    return QLocale().formattedDataSize(bytes);
}

// One list for the patterns, for recognising a source and for cutting the suffix off a suggested
// name. No suffix here is the ending of another, so the order does not matter; a plain ".gz" put
// before ".tar.gz" would leave ".tar" on the name.
const char *const kArchiveSuffixes[] = {".zip", ".7z", ".rar", ".tar", ".tar.gz", ".tgz", ".tar.xz", ".txz",
                                        ".tar.bz2", ".tbz2", ".tar.zst"};

} // namespace

// ---------------------------------------------------------------------------

ModScan scanMod(const QString &source, const ImportLimits &limits)
{
    // Looks only at names, types and sizes, and writes nothing. The first problem within the
    // source ends the scan, and as the looks are copied into the result only at the end, a scan
    // cut short has none.
    ModScan scan;
    scan.source = source;
    const QString shown = QDir::toNativeSeparators(source);
    const auto refuse = [&](ImportProblemKind kind, const QString &entry = QString(), const QString &reason = QString(),
                            const QString &other = QString()) {
        scan.problems << ImportProblem{kind, shown, entry, reason, other, QString()};
    };

    if (!QFileInfo::exists(source)) {
        refuse(ImportProblemKind::Unreadable, QString(), QStringLiteral("not found"));
        return scan;
    }
    const bool folder = QFileInfo(source).isDir();
    std::unique_ptr<Reader> reader = readerFor(source);
    QString why;
    if (!reader->open(&why)) {
        // The kinds differ because the advice does: check the folder and its rights, or download
        // the archive again.
        refuse(folder ? ImportProblemKind::Unreadable : ImportProblemKind::Broken, QString(), why);
        return scan;
    }

    QHash<QString, QString> files;   // case-folded -> as spelled
    QHash<QString, QString> folders; // the same, for folders, named or implied
    QMap<int, FoundPiece> pieces;    // by pieceSlot
    QMap<QString, FoundWeapon> weapons;
    for (;;) {
        Entry entry;
        const int r = reader->next(entry, &why);
        if (r == 0)
            break;
        if (r < 0) {
            // An archive with encrypted contents can fail to read just as a damaged one does; what
            // the reader has met so far tells which message fits.
            refuse(reader->metEncryption() ? ImportProblemKind::Encrypted : ImportProblemKind::Broken, QString(), why);
            return scan;
        }
        // Folders count as well. With a limit of 3 the third entry still passes and the fourth is
        // refused.
        if (++scan.entries > limits.maxEntries) {
            refuse(ImportProblemKind::TooManyFiles, QString(), QString(), QString::number(limits.maxEntries));
            return scan;
        }
        QStringList parts;
        if (std::optional<ImportProblem> problem = refusal(entry, shown, &parts)) {
            scan.problems << *problem;
            return scan;
        }
        if (parts.isEmpty())
            continue;
        const QString name = parts.join(QLatin1Char('/'));
        const QString key = name.toCaseFolded();
        const auto collision = [&](const QString &with) {
            refuse(ImportProblemKind::NameCollision, entry.name, QString(), with);
        };
        // Catches a file that comes twice, in the same or another spelling, and a folder with the
        // name of a file. Two spellings of one folder are no collision, since their contents
        // simply merge.
        if (files.contains(key)) {
            collision(files.value(key));
            return scan;
        }
        if (entry.type == EntryType::Folder) {
            folders.insert(key, name);
            continue;
        }
        // The other direction: this file has the name of a folder that was listed, or implied by
        // an earlier file.
        if (folders.contains(key)) {
            collision(folders.value(key));
            return scan;
        }
        files.insert(key, name);
        // Archives may leave out their folder entries, so each parent of a file is recorded too:
        // "pl/f_equip/x" adds "pl" and "pl/f_equip". This way a clash of file and folder is found
        // in whichever order the entries come.
        for (int i = 1; i < parts.size(); ++i) {
            const QString parent = parts.mid(0, i).join(QLatin1Char('/'));
            const QString parentKey = parent.toCaseFolded();
            if (files.contains(parentKey)) {
                collision(files.value(parentKey));
                return scan;
            }
            folders.insert(parentKey, parent);
        }
        // An unknown size of -1 counts as nothing here. importMod limits the bytes that really
        // come.
        const qint64 size = qMax<qint64>(entry.size, 0);
        scan.bytes += size;
        if (scan.bytes > limits.maxBytes) {
            refuse(ImportProblemKind::TooBig, QString(), QString(), sizeText(limits.maxBytes));
            return scan;
        }

        const Place place = classify(parts);
        if (place.kind == Place::Armor) {
            // The first look met takes the slot. When "pl012_0000/helm" is followed by
            // "pl013_0000/helm" of the same gender, the second one's files fall through to
            // `otherFiles`. The same goes for two variants of one set in different outer folders,
            // because `from` includes those.
            const int slot = pieceSlot(place.piece, place.female);
            auto it = pieces.find(slot);
            // A new entry starts with zero counts: the comparison below holds for the file that
            // made it, and the file is counted there.
            if (it == pieces.end())
                it = pieces.insert(slot, FoundPiece{place.piece, place.female, place.id, place.variant, place.from,
                                                    0, 0});
            // A second look for the same piece and gender is not taken.
            if (it->from.compare(place.from, Qt::CaseInsensitive) == 0) {
                ++it->files;
                it->bytes += size;
                continue;
            }
        } else if (place.kind == Place::Weapon) {
            auto it = weapons.find(place.key);
            if (it == weapons.end())
                it = weapons.insert(place.key, FoundWeapon{place.key, place.fileId, place.part, place.from, 0, 0});
            if (it->from.compare(place.from, Qt::CaseInsensitive) == 0) {
                ++it->files;
                it->bytes += size;
                continue;
            }
        }
        // Reached by files that belong to no look and by those of a second look for a place
        // already taken.
        scan.otherFiles << name;
    }
    // The maps are sorted, so the result does not depend on the order of the entries: pieces come
    // by slot, weapons by key.
    scan.pieces = pieces.values();
    scan.weapons = weapons.values();
    scan.otherFiles.sort(Qt::CaseInsensitive);
    if (!scan.hasLooks())
        refuse(ImportProblemKind::NoLooks);
    return scan;
}

QStringList modArchivePatterns()
{
    QStringList patterns;
    for (const char *suffix : kArchiveSuffixes)
        patterns << QLatin1Char('*') + QLatin1String(suffix);
    return patterns;
}

// Judges by name and kind only, so any folder will do. Whether there is a look inside is for
// scanMod to find out.
bool looksLikeModSource(const QString &path)
{
    const QFileInfo info(path);
    if (info.isDir())
        return true;
    if (!info.isFile())
        return false;
    for (const char *suffix : kArchiveSuffixes) {
        if (info.fileName().endsWith(QLatin1String(suffix), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

bool validModName(const QString &name)
{
    // The ban on a leading dot also keeps a mod from being called ".import-…", which both
    // catalogues pass over.
    if (name.isEmpty() || name.size() > 120 || name.trimmed() != name || name.startsWith(QLatin1Char('.'))
        || name.endsWith(QLatin1Char('.')))
        return false;
    for (const QChar c : name) {
        if (c.unicode() < 0x20 || QStringLiteral("<>:\"/\\|?*").contains(c) || c == QChar::ReplacementCharacter)
            return false;
    }
    // Names Windows keeps for its devices, with or without an extension.
    static const QRegularExpression device(QStringLiteral("^(con|prn|aux|nul|com[1-9]|lpt[1-9])(\\..*)?$"),
                                           QRegularExpression::CaseInsensitiveOption);
    // The name must end or go on with a dot after the device's name: "con" and "COM1.txt" are
    // refused, "console" is allowed.
    return !device.match(name).hasMatch();
}

namespace {

// Compares the listed names itself, because on a file system that tells case apart a lookup of
// "foo" would miss "Foo". Files and hidden entries count as well, and a folder that is not there
// yet has no name taken.
bool modNameTaken(const QString &modsFolder, const QString &name)
{
    const QStringList present =
        QDir(modsFolder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QString &entry : present) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace

// The result passes validModName and is free at the time of the call. importMod checks both again,
// as the name may be changed and the folder may fill in the meantime.
QString suggestedModName(const QString &source, const QString &modsFolder)
{
    const QFileInfo info(QDir::cleanPath(QDir::fromNativeSeparators(source)));
    QString name = info.fileName();
    if (!info.isDir()) {
        for (const char *suffix : kArchiveSuffixes) {
            if (name.endsWith(QLatin1String(suffix), Qt::CaseInsensitive)) {
                // "Foo.tar.gz" loses seven characters and leaves "Foo". Folders keep their full
                // name, as a dot in it starts no suffix.
                name.chop(int(qstrlen(suffix)));
                break;
            }
        }
    }
    for (QChar &c : name) {
        if (c.unicode() < 0x20 || QStringLiteral("<>:\"/\\|?*").contains(c))
            c = QLatin1Char('_');
    }
    while (name.startsWith(QLatin1Char('.')))
        name.remove(0, 1);
    name = name.trimmed();
    while (name.endsWith(QLatin1Char('.')))
        name.chop(1);
    // The cut may end on a blank, hence the second trim. 100 characters leave room for a number
    // such as " (2)" below the limit of 120 in validModName.
    name = name.left(100).trimmed();
    // Catches what the steps above can leave behind: nothing at all, a device name such as "con",
    // or a dot that the cut has moved to the end.
    if (!validModName(name))
        name = QStringLiteral("Imported mod");
    QString free = name;
    // If "Foo" is taken, "Foo (2)" is tried, then "Foo (3)".
    for (int n = 2; modNameTaken(modsFolder, free); ++n)
        free = QStringLiteral("%1 (%2)").arg(name).arg(n);
    return free;
}

ImportOutcome importMod(const ModScan &scan, const QString &modsFolder, const QString &name,
                        const ImportLimits &limits)
{
    // Needs a scan without problems, then reads the source a second time and writes the chosen
    // files into a temporary folder, with the manifest last. The mod gets its name only by the
    // final rename; on each return before that, QTemporaryDir removes what was written.
    ImportOutcome outcome;
    const QString shown = QDir::toNativeSeparators(scan.source);
    const auto fail = [&](ImportProblemKind kind, const QString &path = QString(), const QString &reason = QString(),
                          const QString &other = QString(), const QString &entry = QString()) {
        outcome.problems << ImportProblem{kind, shown, entry, reason, other, QDir::toNativeSeparators(path)};
        return outcome;
    };
    if (!scan.ok()) {
        outcome.problems = scan.problems;
        return outcome;
    }
    if (!scan.hasLooks())
        return fail(ImportProblemKind::NoLooks);
    // Must come before the name is joined to a path: a name holding "/" or starting with ".."
    // could lead out of the mods folder.
    if (!validModName(name))
        return fail(ImportProblemKind::BadName, QString(), QString(), name);
    // Succeeds as well when the folder is already there. The storage query and the temporary
    // folder below need it to exist.
    if (!QDir().mkpath(modsFolder))
        return fail(ImportProblemKind::WriteFailed, modsFolder, QStringLiteral("the folder could not be made"));
    const QString destination = QDir(modsFolder).absoluteFilePath(name);
    if (modNameTaken(modsFolder, name))
        return fail(ImportProblemKind::ModExists, destination);
    const QStorageInfo storage(modsFolder);
    // One MiB is added for what comes on top of the files' data, such as the manifest. Files of
    // unknown size are not in the sum, so a full disk can still show up as a write error later.
    const qint64 needed = scan.bytes + (qint64(1) << 20);
    // When the free space cannot be told, the import goes ahead instead of being refused.
    if (storage.isValid() && storage.bytesAvailable() >= 0 && storage.bytesAvailable() < needed)
        return fail(ImportProblemKind::NoRoom, modsFolder, QString(), sizeText(needed));

    // Everything goes into a folder of its own, renamed into place when whole.
    QTemporaryDir temporary(QDir(modsFolder).absoluteFilePath(QStringLiteral(".import-XXXXXX")));
    if (!temporary.isValid())
        return fail(ImportProblemKind::WriteFailed, modsFolder, temporary.errorString());
    // The folder lies within the mods folder, so that the rename at the end stays on one file
    // system. Its prefix is the one both catalogues skip and must change together with theirs.
    const QString top = temporary.path();

    // The looks the scan took, by where they come from.
    QHash<int, QString> pieceFrom;
    // Folded, because the scan compared without regard to case: files below "PL/F_EQUIP" and
    // "pl/f_equip" can belong to one look and must all be taken.
    for (const FoundPiece &piece : scan.pieces)
        pieceFrom.insert(pieceSlot(piece.piece, piece.female), piece.from.toCaseFolded());
    QHash<QString, QString> weaponFrom;
    for (const FoundWeapon &weapon : scan.weapons)
        weaponFrom.insert(weapon.key, weapon.from.toCaseFolded());

    // The scan's reader has gone through the source and cannot go back, so a new one is opened.
    std::unique_ptr<Reader> reader = readerFor(scan.source);
    QString why;
    if (!reader->open(&why))
        return fail(QFileInfo(scan.source).isDir() ? ImportProblemKind::Unreadable : ImportProblemKind::Broken,
                    QString(), why);
    QSet<QString> madeFolders;
    // The bytes that really came, summed over all files. Sizes stated in an archive may be missing
    // or untrue, so the limit is applied again to this sum.
    qint64 written = 0;
    int entries = 0;
    for (;;) {
        Entry entry;
        const int r = reader->next(entry, &why);
        if (r == 0)
            break;
        if (r < 0)
            return fail(reader->metEncryption() ? ImportProblemKind::Encrypted : ImportProblemKind::Broken, QString(),
                        why);
        if (++entries > limits.maxEntries)
            return fail(ImportProblemKind::TooManyFiles, QString(), QString(), QString::number(limits.maxEntries));
        QStringList parts;
        // The source is read again: what was checked then is checked now.
        if (std::optional<ImportProblem> problem = refusal(entry, shown, &parts)) {
            outcome.problems << *problem;
            return outcome;
        }
        // Folder entries are not written. Folders are made from the paths of the files taken, so
        // empty ones are left out.
        if (entry.type != EntryType::File || parts.isEmpty())
            continue;
        const Place place = classify(parts);
        // A place the scan did not record gives an empty string, which `from` never equals, as it
        // holds at least the look's own folders. So files of a second look, or of one added since
        // the scan, are skipped.
        const bool taken = place.kind == Place::Armor
            ? pieceFrom.value(pieceSlot(place.piece, place.female)) == place.from.toCaseFolded()
            : place.kind == Place::Weapon && weaponFrom.value(place.key) == place.from.toCaseFolded();
        if (!taken)
            continue;

        // "nativePC/pl/f_equip/pl012_0000/helm/x" is written to "f_equip/head/x".
        const QString relative = storedFolder(place) + QLatin1Char('/') + place.rest;
        const QString target = top + QLatin1Char('/') + relative;
        const QString folder = QFileInfo(target).path();
        if (!madeFolders.contains(folder)) {
            if (!QDir().mkpath(folder))
                return fail(ImportProblemKind::WriteFailed, folder, QStringLiteral("the folder could not be made"));
            madeFolders.insert(folder);
        }
        QFile out(target);
        // NewOnly makes the open fail when the file exists. The collision checks of the scan are
        // not repeated here, so this is what keeps two entries of a changed source from
        // overwriting each other.
        if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return fail(ImportProblemKind::WriteFailed, target, out.errorString());
        // Each file gets what is left of the limit: of 100 bytes with 70 written, the next file
        // may bring 30.
        const qint64 copied = reader->copyTo(out, limits.maxBytes - written, &why);
        if (copied == CopyBroken)
            return fail(reader->metEncryption() ? ImportProblemKind::Encrypted : ImportProblemKind::Broken,
                        QString(), why, QString(), entry.name);
        if (copied == CopyOverBudget)
            return fail(ImportProblemKind::TooBig, QString(), QString(), sizeText(limits.maxBytes));
        // QFile buffers its writes, so a full disk may show only when the buffer is flushed.
        if (copied == CopyWriteFailed || !out.flush())
            return fail(ImportProblemKind::WriteFailed, target, out.errorString());
        out.close();
        // close returns nothing, so a failure in it can be seen only here.
        if (out.error() != QFileDevice::NoError)
            return fail(ImportProblemKind::WriteFailed, target, out.errorString());
        written += copied;
    }

    ModManifest manifest;
    // Only the last part of the path is kept, so the manifest does not tell where on the computer
    // the source lay.
    manifest.source = QFileInfo(scan.source).fileName();
    for (const FoundPiece &piece : scan.pieces)
        manifest.pieces << ModManifest::ArmorPiece{piece.piece, piece.female, piece.id, piece.variant,
                                                   storedFolder(piece), piece.from};
    // The folder is spelled out here and must stay the same as what storedFolder gives for a
    // weapon, as the files are already there.
    for (const FoundWeapon &weapon : scan.weapons)
        manifest.weapons << ModManifest::Weapon{weapon.key, weapon.fileId, QStringLiteral("wp/") + weapon.fileId,
                                                weapon.from};
    // Needed for the mod to show its looks: ArmorCatalogue searches for "head" directly in the
    // mod's folder, while the pieces lie below "f_equip" or "m_equip". QSaveFile gives the file
    // its name only on commit.
    QSaveFile file(top + QLatin1Char('/') + modManifestFileName());
    if (!file.open(QIODevice::WriteOnly) || file.write(modManifestBytes(manifest)) < 0 || !file.commit())
        return fail(ImportProblemKind::WriteFailed, file.fileName(), file.errorString());

    // Another mod of this name may have come meanwhile: rename does not
    // replace a folder that holds anything, and the name is looked at again.
    if (modNameTaken(modsFolder, name))
        return fail(ImportProblemKind::ModExists, destination);
    if (!QDir().rename(top, destination))
        return fail(ImportProblemKind::WriteFailed, destination, QStringLiteral("the folder could not be renamed"));
    // Only after the rename has worked: switched off earlier, a failed rename would leave the
    // temporary folder behind.
    temporary.setAutoRemove(false);
    outcome.folder = destination;
    return outcome;
}

// Which members are filled depends on the kind. `other` holds the second name of a collision, a
// limit, the space needed or the refused mod name. The switch has no default, so that a compiler
// can warn when a new kind has no text; the return at the end is for a value outside the enum.
QString importProblemText(const ImportProblem &p)
{
    const QString source = p.source;
    switch (p.kind) {
    case ImportProblemKind::Unreadable:
        // Giving both texts to one call of arg replaces the markers in a single pass. With two
        // calls, a "%2" within a file's name would be taken for a marker.
        return QCoreApplication::translate("MainWindow", "%1 could not be opened (%2). Check that it is there and that you may read it, then import it "
                  "again.")
            .arg(source, p.reason);
    case ImportProblemKind::Broken:
        return QCoreApplication::translate("MainWindow", "%1 is damaged or is not an archive Garbwright can read (%2). Download it again, or unpack it "
                  "yourself and import the folder.")
            .arg(source, p.reason);
    case ImportProblemKind::Encrypted:
        return QCoreApplication::translate("MainWindow", "%1 is protected by a password (\"%2\" is encrypted). Garbwright does not read encrypted "
                  "archives: unpack it yourself with its password and import the folder.")
            .arg(source, p.entry);
    case ImportProblemKind::ParentFolder:
        return QCoreApplication::translate("MainWindow", "%1 was refused: its entry \"%2\" leads out of the archive with \"..\", and could write anywhere "
                  "on your computer. Get the mod from a source you trust.")
            .arg(source, p.entry);
    case ImportProblemKind::AbsolutePath:
        return QCoreApplication::translate("MainWindow", "%1 was refused: its entry \"%2\" is an absolute path, which could write anywhere on your "
                  "computer. Get the mod from a source you trust.")
            .arg(source, p.entry);
    case ImportProblemKind::DriveLetter:
        return QCoreApplication::translate("MainWindow", "%1 was refused: its entry \"%2\" names a drive letter or holds a \":\", which could write "
                  "anywhere on your computer. Get the mod from a source you trust.")
            .arg(source, p.entry);
    case ImportProblemKind::Link:
        return QCoreApplication::translate("MainWindow", "%1 was refused: its entry \"%2\" is a link or a special file, which no look needs and which "
                  "could lead out of the mods folder. Get the mod from a source you trust.")
            .arg(source, p.entry);
    case ImportProblemKind::NameCollision:
        return QCoreApplication::translate("MainWindow", "%1 was refused: its entries \"%2\" and \"%3\" differ only in letter case, and the game would "
                  "take them for one file. Ask the mod's author for a corrected archive.")
            .arg(source, p.entry, p.other);
    case ImportProblemKind::NotUtf8:
        return QCoreApplication::translate("MainWindow", "%1 was refused: the name of its entry \"%2\" is not valid UTF-8 text, so it cannot be kept "
                  "under its own name. Unpack it yourself, rename that entry and import the folder.")
            .arg(source, p.entry);
    case ImportProblemKind::TooBig:
        return QCoreApplication::translate("MainWindow", "%1 was refused: it unpacks to more than %2, far more than any look needs (an archive bomb?). "
                  "Nothing was written.")
            .arg(source, p.other);
    case ImportProblemKind::TooManyFiles:
        return QCoreApplication::translate("MainWindow", "%1 was refused: it holds more than %2 entries, far more than any look needs (an archive "
                  "bomb?). Nothing was written.")
            .arg(source, p.other);
    case ImportProblemKind::NoLooks:
        return QCoreApplication::translate("MainWindow", "No look was found in %1: it holds no armor piece folder (such as nativePC/pl/f_equip/"
                  "pl012_0000/helm) and no weapon folder (such as nativePC/wp/bow/bow003). Check that it is an "
                  "armor or weapon mod for the game.")
            .arg(source);
    case ImportProblemKind::BadName:
        return QCoreApplication::translate("MainWindow", "\"%1\" cannot be the name of a mod's folder. Use a name without < > : \" / \\ | ? *, that does "
                  "not start or end with a dot or a blank.")
            .arg(p.other);
    case ImportProblemKind::ModExists:
        return QCoreApplication::translate("MainWindow", "A mod of that name is already there (%1). Choose another name, or remove that mod first.")
            .arg(p.path);
    case ImportProblemKind::NoRoom:
        return QCoreApplication::translate("MainWindow", "There is not enough free space in %1 to import %2 (%3 are needed). Free some space, then import "
                  "it again.")
            .arg(p.path, source, p.other);
    case ImportProblemKind::WriteFailed:
        return QCoreApplication::translate("MainWindow", "%1 could not be imported: %2 could not be written (%3). Check that you may write to the mods "
                  "folder, then import it again.")
            .arg(source, p.path, p.reason);
    }
    return source;
}

} // namespace gw
