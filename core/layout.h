#ifndef GARBWRIGHT_LAYOUT_H
#define GARBWRIGHT_LAYOUT_H

#include "core/model.h"

#include <QString>

#include <array>

// How looks and the places they go are laid out below nativePC, in the
// extracted data and in the mods folder. The one place that builds and reads
// these paths ("/"-separated, relative to the folder named):
//   armor piece   pl/<f|m>_equip/pl<id>_<variant>/<piece folder>
//   weapon model  wp/<type>/<model folder>/mod
//   weapon part   wp/<type>/parts/<part folder>/mod
//   mod piece     <mod folder>/<piece folder of a mod>
namespace gw::layout {

// "f_equip" or "m_equip".
QString genderFolder(bool female);

// An armor piece's folder ("pl/f_equip/pl004_0000/helm"), in the extracted
// data and below nativePC alike.
QString armorPiece(bool female, const QString &modelFolder, Piece piece);
// An armor set's model folder in the extracted data ("pl/f_equip/pl004_0000").
QString armorModel(bool female, const QString &modelFolder);
// A weapon's (or part's) model folder ("wp/bow/bow003/mod").
QString weaponModel(const WeaponEntry &weapon);
// A mod's piece folder below the mods folder ("Anja/head").
QString modPiece(const QString &modFolder, Piece piece);

// What a target folder below nativePC is.
struct Target
{
    enum class Kind { Other, ArmorPiece, Weapon };
    Kind kind = Kind::Other;
    // Armor pieces
    bool female = false;
    QString modelFolder; // "pl004_0000"
    Piece piece = Piece::Head;
    // Weapons: the catalogue key of the weapon whose model it is ("/bow/bow003/")
    QString weaponKey;
};
Target parseTarget(const QString &target);

// The piece or model folder a file below nativePC belongs to, for files that
// an install recorded without naming its look.
QString lookFolderOf(const QString &relative);

// "pl" for armor, "wp" for weapons: the folder every removal of that kind covers.
QString armorTop();
QString weaponTop();

// The pieces in the order the player sees them: Head, Body, Arms, Waist, Legs.
const std::array<Piece, PieceCount> &shownPieceOrder();
int shownPosition(Piece piece);

} // namespace gw::layout

#endif
