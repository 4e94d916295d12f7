#ifndef GARBWRIGHT_MODIMPORT_H
#define GARBWRIGHT_MODIMPORT_H

#include "core/model.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace gw {

// How much an import may unpack. No look comes near these; an archive that
// goes beyond them is refused before anything is written (and, should its
// headers have lied about the sizes, while it is written).
struct ImportLimits
{
    qint64 maxBytes = qint64(4) << 30; // unpacked bytes, all files together
    int maxEntries = 20000;            // files and folders
};

// Why a mod was not imported. Every problem names the archive or folder.
enum class ImportProblemKind {
    Unreadable,    // reason: the archive or folder could not be opened
    Broken,        // reason: damaged, cut short, or not an archive
    Encrypted,     // entry: an entry needs a password
    ParentFolder,  // entry: a name with ".." in it
    AbsolutePath,  // entry: a name from the top of a drive or folder tree
    DriveLetter,   // entry: a name with a drive letter or a ":" in it
    Link,          // entry: a link (symbolic or hard) or a special file
    NameCollision, // entry, other: two names the game would see as one
    NotUtf8,       // entry (as far as it reads): a name that is not UTF-8 text
    TooBig,        // other: the limit in bytes
    TooManyFiles,  // other: the limit in entries
    NoLooks,       // no armor piece and no weapon folder in it
    BadName,       // other: the mod name asked for
    ModExists,     // path: the mod's folder, already there
    NoRoom,        // path: the mods folder; other: the bytes needed
    WriteFailed,   // path, reason
};

struct ImportProblem
{
    ImportProblemKind kind;
    QString source; // the archive or folder, native separators
    QString entry;  // the entry inside it, as it spells it
    QString reason; // the system's or the archive reader's words
    QString other;
    QString path;   // native separators
};

// An armor piece found in a mod: its folder in the game's layout
// ("nativePC/pl/f_equip/pl012_0000/helm") with whatever the archive put before it.
struct FoundPiece
{
    Piece piece = Piece::Head;
    bool female = true;
    int id = 0;
    int variant = 0;
    QString from; // the piece folder, as the source spells it ("MyMod/nativePC/pl/f_equip/pl012_0000/helm")
    int files = 0;
    qint64 bytes = 0;
};

// A weapon model or part found in a mod, by the built-in weapon whose folder
// it has ("nativePC/wp/bow/bow003").
struct FoundWeapon
{
    QString key;    // the built-in weapon's catalogue key ("/bow/bow003/")
    QString fileId; // "bow003"
    bool part = false;
    QString from;
    int files = 0;
    qint64 bytes = 0;
};

// What an archive or folder holds, read without writing anything.
struct ModScan
{
    QString source;               // as given
    QList<FoundPiece> pieces;     // female first, then by piece
    QList<FoundWeapon> weapons;   // by key
    QStringList otherFiles;       // files that belong to no look: not imported
    int entries = 0;
    qint64 bytes = 0;             // of all files, as the headers say
    QList<ImportProblem> problems;

    bool ok() const { return problems.isEmpty(); }
    bool hasLooks() const { return !pieces.isEmpty() || !weapons.isEmpty(); }
};

// Reads an archive (zip, 7z, rar, tar and the compressed tars) or a folder
// and finds the looks in it: armor pieces by their "pl/<f|m>_equip/plNNN_VVVV/
// <piece>" folders and weapons by their "wp/<type>/<folder>" folders, whatever
// comes before them. A hostile archive (names leading out of it, links, names
// the game would confuse, a bomb, damage, encryption, names that are not text)
// is refused with the first problem met.
ModScan scanMod(const QString &source, const ImportLimits &limits = ImportLimits());

// Whether `path` may be a mod to import: a folder, or a file whose name ends
// as an archive does.
bool looksLikeModSource(const QString &path);
// The file name patterns of the archives scanMod reads ("*.zip", ...).
QStringList modArchivePatterns();

// A name for the mod from the archive's or folder's name, one that is free in
// `modsFolder` ("MyMod v2", "MyMod v2 (2)").
QString suggestedModName(const QString &source, const QString &modsFolder);
// Whether `name` can be a mod's folder name on every system.
bool validModName(const QString &name);

struct ImportOutcome
{
    QString folder; // the mod's folder, when imported
    QList<ImportProblem> problems;
    bool ok() const { return problems.isEmpty(); }
};

// Stores the looks of a scan as the mod `name` in `modsFolder`: armor pieces
// in "<f|m>_equip/<piece>", weapons in "wp/<file id>", with a manifest that
// keeps where each came from. Everything is written into a temporary folder
// inside `modsFolder` that is renamed into place once whole; on any failure
// nothing is left behind.
ImportOutcome importMod(const ModScan &scan, const QString &modsFolder, const QString &name,
                        const ImportLimits &limits = ImportLimits());

// The sentence a player reads for a problem: the archive, what is wrong and
// what to do.
QString importProblemText(const ImportProblem &problem);

} // namespace gw

#endif
