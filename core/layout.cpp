/*
 * Builds the "/"-separated folder paths of armor, weapons and mods, and reads them back.
 * armorPiece extends armorModel, while parseTarget and lookFolderOf take such paths apart by the
 * number and position of their parts, so a change to a builder needs the same change in the
 * readers. Piece folder names come from the piece table.
 */
#include "core/layout.h"

#include <QStringList>

namespace gw::layout {

QString genderFolder(bool female)
{
    return female ? QStringLiteral("f_equip") : QStringLiteral("m_equip");
}

QString armorModel(bool female, const QString &modelFolder)
{
    return QStringLiteral("pl/") + genderFolder(female) + QLatin1Char('/') + modelFolder;
}

QString armorPiece(bool female, const QString &modelFolder, Piece piece)
{
    return armorModel(female, modelFolder) + QLatin1Char('/') + QLatin1String(pieceInfo(piece).gameFolder);
}

QString weaponModel(const WeaponEntry &weapon)
{
    // The catalogue's folders start and end with "/".
    return QStringLiteral("wp") + weapon.folder + QStringLiteral("mod");
}

QString modPiece(const QString &modFolder, Piece piece)
{
    return modFolder + QLatin1Char('/') + QLatin1String(pieceInfo(piece).modFolder);
}

Target parseTarget(const QString &target)
{
    Target out;
    const QStringList parts = target.split(QLatin1Char('/'));
    if (parts.size() == 4 && parts.at(0) == QLatin1String("pl")) {
        const bool female = parts.at(1) == QLatin1String("f_equip");
        if (!female && parts.at(1) != QLatin1String("m_equip"))
            return out;
        // A piece folder that is not in the table leaves the kind at Other, with the remaining
        // fields at their defaults.
        for (const PieceInfo &info : pieceTable()) {
            if (parts.at(3) == QLatin1String(info.gameFolder)) {
                out.kind = Target::Kind::ArmorPiece;
                out.female = female;
                out.modelFolder = parts.at(2);
                out.piece = info.piece;
            }
        }
        return out;
    }
    // Four parts are a model, as in "wp/bow/bow003/mod"; with five, the third must be "parts".
    if (parts.size() >= 4 && parts.size() <= 5 && parts.at(0) == QLatin1String("wp")
        && parts.last() == QLatin1String("mod") && (parts.size() == 4 || parts.at(2) == QLatin1String("parts"))) {
        out.kind = Target::Kind::Weapon;
        // Cuts off "wp" in front and "mod" behind, five characters in all: 17 characters leave 12,
        // with both outer slashes kept as in the catalogue key.
        out.weaponKey = target.mid(2, target.size() - 5); // "/bow/bow003/"
    }
    return out;
}

QString lookFolderOf(const QString &relative)
{
    const QStringList parts = relative.split(QLatin1Char('/'));
    int depth = int(parts.size()) - 1;
    if (parts.first() == QLatin1String("pl"))
        depth = 4; // pl/<gender>_equip/pl<id>_<variant>/<piece>
    else if (parts.first() == QLatin1String("wp"))
        depth = parts.size() > 2 && parts.at(2) == QLatin1String("parts") ? 5 : 4; // wp/<type>[/parts]/<id>/mod
    // The last part is the file's name and never belongs to the folder, so short paths are cut
    // before it: "pl/f_equip/a.bin" has three parts, and depth 4 becomes 2, giving "pl/f_equip".
    return parts.mid(0, qMin(depth, int(parts.size()) - 1)).join(QLatin1Char('/'));
}

QString armorTop()
{
    return QStringLiteral("pl");
}

QString weaponTop()
{
    return QStringLiteral("wp");
}

const std::array<Piece, PieceCount> &shownPieceOrder()
{
    static const std::array<Piece, PieceCount> order{Piece::Head, Piece::Body, Piece::Arm, Piece::Wst, Piece::Leg};
    return order;
}

int shownPosition(Piece piece)
{
    const auto &order = shownPieceOrder();
    for (int i = 0; i < PieceCount; ++i) {
        if (order[i] == piece)
            return i;
    }
    // A piece missing from the order sorts behind all the others.
    return PieceCount;
}

} // namespace gw::layout
