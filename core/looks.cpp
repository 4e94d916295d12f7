#include "core/looks.h"

namespace gw {

namespace {

QString genderFolder(bool female)
{
    return female ? QStringLiteral("f_equip") : QStringLiteral("m_equip");
}

LookSource found(FolderFinder &finder, const QString &base, const QString &relative)
{
    const std::optional<QString> onDisk = finder.find(relative);
    if (onDisk)
        return {*onDisk, true};
    return {base + QLatin1Char('/') + relative, false};
}

} // namespace

LookSource armorModelSource(FolderFinder &finder, const QString &extracted, bool female, const ArmorEntry &look)
{
    return found(finder, extracted,
                 QStringLiteral("pl/") + genderFolder(female) + QLatin1Char('/') + look.modelFolderName());
}

LookSource armorPieceSource(const QString &extracted, const QString &modsFolder, bool female,
                            const ArmorEntry &look, Piece piece)
{
    const PieceInfo &info = pieceInfo(piece);
    if (look.isMod()) {
        QString mods = modsFolder;
        if (mods.endsWith(QLatin1Char('/')))
            mods.chop(1);
        FolderFinder finder(mods);
        // An imported mod's piece is where its manifest says, for the chosen
        // gender when it has both.
        if (const ArmorEntry::ImportedPiece *imported = look.importedPiece(piece, female))
            return found(finder, mods, look.modFolder + QLatin1Char('/') + imported->folder);
        return found(finder, mods, look.modFolder + QLatin1Char('/') + QLatin1String(info.modFolder));
    }
    FolderFinder finder(extracted);
    return found(finder, extracted,
                 QStringLiteral("pl/") + genderFolder(female) + QLatin1Char('/') + look.modelFolderName()
                     + QLatin1Char('/') + QLatin1String(info.gameFolder));
}

LookSource weaponSource(FolderFinder &finder, const QString &extracted, const WeaponEntry &look)
{
    // An imported weapon is taken from its mod, like a model folder of the extracted data.
    if (look.isMod()) {
        FolderFinder inMod(look.modSource);
        return found(inMod, look.modSource, QStringLiteral("mod"));
    }
    // The catalogue's folders start and end with "/".
    return found(finder, extracted, QStringLiteral("wp") + look.folder + QStringLiteral("mod"));
}

LookSource weaponSource(const QString &extracted, const WeaponEntry &look)
{
    FolderFinder finder(extracted);
    return weaponSource(finder, extracted, look);
}

LookInstall armorPieceInstall(const QString &source, const ArmorEntry &look, const ArmorEntry &worn, Piece piece,
                              bool female, bool swapGender)
{
    // An imported piece's files are of the gender it was made for: they go
    // to that gender's folder (or, swapped, to the other's).
    if (const ArmorEntry::ImportedPiece *imported = look.importedPiece(piece, female))
        female = imported->female;
    const QString target = QStringLiteral("pl/") + genderFolder(female != swapGender) + QLatin1Char('/')
                           + worn.modelFolderName() + QLatin1Char('/') + QLatin1String(pieceInfo(piece).gameFolder);
    return LookInstall{source, target, RenameRule::armorPiece(worn.idText(), worn.variantText(), swapGender),
                       look.key, look.untranslatedName};
}

LookInstall weaponInstall(const QString &source, const WeaponEntry &desired, const WeaponEntry &target, bool part)
{
    const RenameRule rule = part
        ? RenameRule::weaponPart(desired.fileId, target.fileId, desired.companionId(), target.companionId())
        : RenameRule::weaponModel(desired.fileId, target.fileId, desired.companionId(), target.companionId());
    return LookInstall{source, QStringLiteral("wp") + target.folder + QStringLiteral("mod"), rule, desired.key,
                       desired.untranslatedName};
}

} // namespace gw
