#ifndef GARBWRIGHT_MODMANIFEST_H
#define GARBWRIGHT_MODMANIFEST_H

#include "core/model.h"

#include <QList>
#include <QString>

#include <optional>

namespace gw {

// What an imported mod holds, as written beside its files when it was
// imported: where each look came from in the game's layout (identifiers and
// gender), and where it is kept inside the mod's folder. Mods made by hand
// have no manifest; their piece folders are found by name.
struct ModManifest
{
    struct ArmorPiece
    {
        Piece piece = Piece::Head;
        bool female = true;
        int id = 0;          // the look's armor identifier in the game ("pl012_0000": 12)
        int variant = 0;
        QString folder;      // relative to the mod's folder, "/"-separated ("f_equip/head")
        QString from;        // the piece folder as the source spelled it
    };
    struct Weapon
    {
        QString key;         // the built-in weapon whose folder it came from ("/bow/bow003/")
        QString fileId;      // that weapon's file identifier ("bow003")
        QString folder;      // relative to the mod's folder ("wp/bow003"), holding the model's "mod"
        QString from;
    };

    QString source;          // the archive's or folder's name it was imported from
    QList<ArmorPiece> pieces;
    QList<Weapon> weapons;
};

// The manifest's file name inside a mod's folder.
QString modManifestFileName();

// The manifest of the mod in `modFolder`; nothing when it has none or it
// cannot be read as one (a mod made by hand).
std::optional<ModManifest> readModManifest(const QString &modFolder);

// The manifest as the file holds it (JSON).
QByteArray modManifestBytes(const ModManifest &manifest);

// Deletes the mod `name` from `modsFolder` with everything in it. A link is
// never followed: a mod folder that is a link loses the link alone. Empty
// when it is gone, else what is left and why.
QString removeModFolder(const QString &modsFolder, const QString &name);

} // namespace gw

#endif
