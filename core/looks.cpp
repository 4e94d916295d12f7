#include "core/looks.h"

#include "core/layout.h"

namespace gw {

namespace {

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
    return found(finder, extracted, layout::armorModel(female, look.modelFolderName()));
}

LookSource armorPieceSource(const QString &extracted, const QString &modsFolder, bool female,
                            const ArmorEntry &look, Piece piece)
{
    if (look.isMod()) {
        QString mods = modsFolder;
        if (mods.endsWith(QLatin1Char('/')))
            mods.chop(1);
        FolderFinder finder(mods);
        // An imported mod's piece is where its manifest says, for the chosen
        // gender when it has both.
        if (const ArmorEntry::ImportedPiece *imported = look.importedPiece(piece, female))
            return found(finder, mods, look.modFolder + QLatin1Char('/') + imported->folder);
        return found(finder, mods, layout::modPiece(look.modFolder, piece));
    }
    FolderFinder finder(extracted);
    return found(finder, extracted, layout::armorPiece(female, look.modelFolderName(), piece));
}

LookSource weaponSource(FolderFinder &finder, const QString &extracted, const WeaponEntry &look)
{
    // An imported weapon is taken from its mod, like a model folder of the extracted data.
    if (look.isMod()) {
        FolderFinder inMod(look.modSource);
        return found(inMod, look.modSource, QStringLiteral("mod"));
    }
    return found(finder, extracted, layout::weaponModel(look));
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
    const QString target = layout::armorPiece(female != swapGender, worn.modelFolderName(), piece);
    return LookInstall{source, target, RenameRule::armorPiece(worn.idText(), worn.variantText(), swapGender),
                       look.key, look.untranslatedName};
}

LookInstall weaponInstall(const QString &source, const WeaponEntry &desired, const WeaponEntry &target, bool part)
{
    const RenameRule rule = part
        ? RenameRule::weaponPart(desired.fileId, target.fileId, desired.companionId(), target.companionId())
        : RenameRule::weaponModel(desired.fileId, target.fileId, desired.companionId(), target.companionId());
    return LookInstall{source, layout::weaponModel(target), rule, desired.key,
                       desired.untranslatedName};
}

} // namespace gw
