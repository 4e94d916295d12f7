#ifndef GARBWRIGHT_NAMING_H
#define GARBWRIGHT_NAMING_H

#include <QString>
#include <QStringList>

#include <optional>

namespace gw {

// Identifier texts: at least three digits for an armor identifier, four for a variant.
QString formatArmorId(int n);
QString formatVariant(int n);

// How the names of a look's files become the names of the worn item's files.
// One rule for every kind of look; it renames the entries directly inside its
// folders (`folders`, relative to the look's folder; "" is the look's folder
// itself) and leaves everything deeper, and every other entry, as it is.
// Folders, identifiers and gender prefixes are matched without regard to
// case, as the game's file system matches names; a new name takes the
// target's identifiers as given and keeps the case of the rest.
class RenameRule
{
public:
    enum class Kind { ArmorPiece, WeaponModel, WeaponPart };

    // An armor piece: entries of "mod" and "sound". The name is read as parts
    // split at "_": every run of three digits in part 1 becomes `id`; in "mod"
    // every run of four digits in part 2 becomes `variant`. With `swapGender`
    // a leading gender prefix ("f" or "m", part 0) becomes the other gender's,
    // in the same case.
    static RenameRule armorPiece(const QString &id, const QString &variant, bool swapGender);

    // A weapon model: entries of the look's folder (its "mod"). `desiredId`
    // becomes `targetId`, and the desired companion (empty for none) becomes
    // the target's. When the target has no companion, entries that belong to
    // the desired companion are left out.
    static RenameRule weaponModel(const QString &desiredId, const QString &targetId,
                                  const QString &desiredCompanion, const QString &targetCompanion);

    // A weapon part: like a model, with the part's identifiers ("op_swo003" and
    // its companion "op_saya003"). Other digits in the names stay.
    static RenameRule weaponPart(const QString &desiredId, const QString &targetId,
                                 const QString &desiredCompanion, const QString &targetCompanion);

    Kind kind() const { return ruleKind; }
    const QStringList &folders() const { return renamedFolders; }

    // The new name of the entry `name` directly inside the renamed folder
    // `folder` (one of folders()); nullopt when the entry is left out.
    std::optional<QString> renamed(const QString &folder, const QString &name) const;

private:
    Kind ruleKind = Kind::ArmorPiece;
    QStringList renamedFolders;
    QString id, variant;
    bool swapGender = false;
    QString desiredId, targetId, desiredCompanion, targetCompanion;
};

} // namespace gw

#endif
