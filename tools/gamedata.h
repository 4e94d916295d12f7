#ifndef GARBWRIGHT_GAMEDATA_H
#define GARBWRIGHT_GAMEDATA_H

#include <QString>
#include <QStringList>

// Writes synthetic extracted game data in the layout Garbwright reads, with
// file names in the game's own scheme and deterministic content.
namespace gendata {

struct Sizes
{
    int filesPerPiece = 8;     // files in each piece's mod/ folder (other folders get a few more)
    qint64 bytesPerFile = 256; // size of each file
};

// pl/<gender>_equip/plNNN_VVVV/<piece>/{mod,tex,sound,epv}/... for the pieces
// helm, body, arm, wst and leg. `gender` is "f" or "m". Returns the files
// written, relative to `root`.
QStringList writeArmorLook(const QString &root, const QString &gender, int id, int variant,
                           const Sizes &sizes = Sizes());

// wp/<code>/<fileId>/{mod,tex}/... with the model's and the companion's files
// side by side in mod/ (`companionId` empty for none), plus a file at the top
// of the model folder. Returns the files written, relative to `root`.
QStringList writeWeaponModel(const QString &root, const QString &code, const QString &fileId,
                             const QString &companionId, const Sizes &sizes = Sizes());

// wp/<code>/parts/<fileId>/mod/... Returns the files written, relative to `root`.
QStringList writeWeaponPart(const QString &root, const QString &code, const QString &fileId,
                            const Sizes &sizes = Sizes());

struct TreeOptions
{
    int armorLooks = 4;       // looks per gender, taken from the start of the built-in armor table
    bool bothGenders = true;
    int weaponsPerType = 2;   // first models of each weapon type
    int partsPerType = 2;     // first parts of each weapon type
    Sizes sizes;
};

// A whole extracted folder: pl/ and wp/ side by side. Returns the files written.
QStringList writeExtractedTree(const QString &root, const TreeOptions &options);

// The content the generator writes for a file of that name and size.
QByteArray fileContent(const QString &name, qint64 size);

} // namespace gendata

#endif
