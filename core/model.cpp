/*
 * Turns the built-in armor and weapon tables, and the folders below the mods folder, into flat
 * lists of plain values that are looked up by key. Both lists hold the built-in rows first and
 * then the mods, sorted by folder name without regard to case. Names are translated while a list
 * is built, so a change of language shows only in a newly built catalogue. The per-piece arrays
 * are indexed by pieceIndex, which ties the piece table, the name arrays and the suffixes to the
 * order of the Piece enum. The find functions return pointers into the list, which end with the
 * catalogue they came from.
 */
#include "core/model.h"

#include "core/armortable.h"
#include "core/folders.h"
#include "core/modmanifest.h"
#include "core/naming.h"
#include "core/weapontable.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>

namespace gw {

namespace {

// The rows must stand in the order of the enum, because pieceInfo indexes the array by the enum
// value and does not look at the `piece` member. The labels are only marked for translation here;
// pieceLabel translates them when asked.
const std::array<PieceInfo, PieceCount> kPieces = {{
    {Piece::Head, QT_TRANSLATE_NOOP("MainWindow", "Head"), "helm", "head", "head.png", "placeholder_headgear.png"},
    {Piece::Arm, QT_TRANSLATE_NOOP("MainWindow", "Arms"), "arm", "arm", "arm.png", "placeholder_gloves.png"},
    {Piece::Leg, QT_TRANSLATE_NOOP("MainWindow", "Legs"), "leg", "leg", "leg.png", "placeholder_leggings.png"},
    {Piece::Wst, QT_TRANSLATE_NOOP("MainWindow", "Waist"), "wst", "wst", "wst.png", "placeholder_faulds.png"},
    {Piece::Body, QT_TRANSLATE_NOOP("MainWindow", "Body"), "body", "body", "body.png", "placeholder_body.png"},
}};

// A piece that a set lacks has a null or empty name in the table. It becomes an empty string here
// without a call to the translator.
QString translated(const char *text)
{
    return (text && *text) ? QCoreApplication::translate("MainWindow", text) : QString();
}

// The words a mod adds to its name for each piece, as the piece boxes show them.
const char *const kModPieceSuffix[PieceCount] = {" Head", " Arm", " Leg", " Waist", " Body"};

} // namespace

const std::array<PieceInfo, PieceCount> &pieceTable()
{
    return kPieces;
}

const PieceInfo &pieceInfo(Piece piece)
{
    return kPieces[pieceIndex(piece)];
}

QString pieceLabel(Piece piece)
{
    return translated(pieceInfo(piece).label);
}

// With no piece of the wanted gender the first one listed stands in, so a caller asking for a
// female piece may get a male one and must read `female` from the result, as armorPieceInstall
// does. The pointer goes into this entry and ends with it.
const ArmorEntry::ImportedPiece *ArmorEntry::importedPiece(Piece p, bool female) const
{
    const QVector<ImportedPiece> &pieces = imported[pieceIndex(p)];
    for (const ImportedPiece &piece : pieces) {
        if (piece.female == female)
            return &piece;
    }
    return pieces.isEmpty() ? nullptr : &pieces.first();
}

bool ArmorEntry::hasAllPieces() const
{
    return std::all_of(has.begin(), has.end(), [](bool b) { return b; });
}

QString ArmorEntry::idText() const
{
    return formatArmorId(id);
}

QString ArmorEntry::variantText() const
{
    return formatVariant(variant);
}

// Identifier 4 with variant 0 gives "pl004_0000". Mods carry the identifier -1, so ask isMod
// first, as armorPieceSource does.
QString ArmorEntry::modelFolderName() const
{
    return QStringLiteral("pl") + idText() + QLatin1Char('_') + variantText();
}

// Image names are built from the untranslated names so that one set of
// preview images serves every language. Apostrophes and Greek letters stay.
QString ArmorEntry::previewBaseName(const QString &untranslated)
{
    QString base = untranslated;
    // This has to come before the blanks are replaced, since it looks for the blank in front of
    // "Set": "Bone Helm Set" becomes "Bone Helm" and then "Bone_Helm".
    base.remove(QStringLiteral(" Set"), Qt::CaseSensitive);
    base.replace(QLatin1Char(' '), QLatin1Char('_'));
    return base;
}

QString ArmorEntry::previewFileName() const
{
    return previewBaseName(untranslatedName) + QStringLiteral(".png");
}

QString ArmorEntry::pieceImageFileName(Piece p) const
{
    return previewBaseName(untranslatedPieceNames[pieceIndex(p)]) + QStringLiteral("_female.png");
}

// Each folder directly below `modsFolder` becomes one entry, even when no piece is found in it.
// The disk is read during this call only, so a mod added later needs a new catalogue.
ArmorCatalogue ArmorCatalogue::build(const QString &modsFolder)
{
    ArmorCatalogue catalogue;
    const BuiltinArmor *rows = builtinArmors();
    for (int i = 0; i < builtinArmorCount(); ++i) {
        const BuiltinArmor &r = rows[i];
        ArmorEntry e;
        // Built from the untranslated name, so that a key stays the same in every language.
        e.key = QStringLiteral("set:") + QString::fromUtf8(r.name);
        e.kind = r.type == 1 ? ArmorKind::NonPlayable : ArmorKind::Playable;
        e.id = r.id;
        e.variant = r.variant;
        e.name = translated(r.name);
        e.untranslatedName = QString::fromUtf8(r.name);
        // The order must be that of the Piece enum: the position in this array is used as the
        // piece index below.
        const char *const names[PieceCount] = {r.head, r.arm, r.leg, r.wst, r.body};
        for (int p = 0; p < PieceCount; ++p) {
            e.has[p] = names[p] && *names[p];
            e.pieceNames[p] = translated(names[p]);
            e.untranslatedPieceNames[p] = QString::fromUtf8(names[p]);
        }
        catalogue.list.append(e);
    }

    // Only folders are mods; a readme or an archive beside them is not. An
    // empty path would list the working folder.
    if (!modsFolder.isEmpty()) {
        const QStringList folders =
            QDir(modsFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
        for (const QString &folder : folders) {
            // An import under way (or cut short) is not a mod.
            if (folder.startsWith(QLatin1String(".import-")))
                continue;
            ArmorEntry e;
            e.key = QStringLiteral("mod:") + folder;
            e.kind = ArmorKind::Mod;
            e.id = -1;
            e.name = folder;
            e.untranslatedName = folder;
            e.modFolder = folder;
            // A mod's piece folders are found in either case ("Head" is "head").
            const QString modPath = QDir(modsFolder).absoluteFilePath(folder);
            FolderFinder pieces(modPath);
            // An imported mod says where its pieces are and whose they were.
            if (const std::optional<ModManifest> manifest = readModManifest(modPath)) {
                // A piece may be appended once for each gender; importedPiece chooses between
                // them. The braces fill ImportedPiece in the order its members are declared.
                for (const ModManifest::ArmorPiece &piece : manifest->pieces)
                    e.imported[pieceIndex(piece.piece)].append({piece.female, piece.id, piece.variant, piece.folder});
            }
            for (int p = 0; p < PieceCount; ++p) {
                // A piece the manifest lists counts as present without a look at the disk. Only
                // the others are searched for as folders such as "head".
                e.has[p] = e.imported[p].isEmpty() ? pieces.find(QLatin1String(kPieces[p].modFolder)).has_value()
                                                   : true;
                // Unlike a built-in set, a mod gets a name even for a piece it lacks: the folder
                // "Foo" always gives "Foo Head". Test `has`, not the name.
                e.pieceNames[p] = folder + QLatin1String(kModPieceSuffix[p]);
                e.untranslatedPieceNames[p] = e.pieceNames[p];
            }
            catalogue.list.append(e);
        }
    }
    return catalogue;
}

// Keys are compared exactly, case included. Null means no such entry, for example when a mod's
// folder was renamed since the key was kept.
const ArmorEntry *ArmorCatalogue::find(const QString &key) const
{
    for (const ArmorEntry &e : list) {
        if (e.key == key)
            return &e;
    }
    return nullptr;
}

QString WeaponEntry::companionId() const
{
    if (!part)
        return secondFileId == QLatin1String("NULL") ? QString() : secondFileId;
    const QString code = weaponCompanionCode(type);
    if (code.isEmpty())
        return QString();
    // "op_swo003" -> "op_saya003": the same number, the companion's code.
    const QString own = weaponTypeCode(type);
    const QString prefix = QStringLiteral("op_") + own;
    if (!fileId.startsWith(prefix))
        return QString();
    // With the type code "swo" the prefix "op_swo" has six characters, so the number "003" is what
    // remains of "op_swo003".
    return QStringLiteral("op_") + code + fileId.mid(prefix.size());
}

WeaponCatalogue WeaponCatalogue::build()
{
    WeaponCatalogue catalogue;
    for (const BuiltinWeapon &w : builtinWeapons()) {
        WeaponEntry e;
        e.key = w.folder;
        e.type = w.type;
        e.part = w.part;
        e.fileId = w.fileId;
        e.secondFileId = w.secondFileId;
        e.name = translated(w.name);
        e.untranslatedName = QString::fromUtf8(w.name);
        e.imageName = w.imageName;
        e.folder = w.folder;
        catalogue.list.append(e);
    }
    return catalogue;
}

// Only mods with a manifest add weapons; there is no search for folders as there is for armor
// pieces.
WeaponCatalogue WeaponCatalogue::build(const QString &modsFolder)
{
    WeaponCatalogue catalogue = build();
    if (modsFolder.isEmpty())
        return catalogue;
    // Taken before anything is appended, so that the search below covers built-in rows only and an
    // imported weapon never becomes the base of another.
    const int builtins = catalogue.list.size();
    const QStringList folders =
        QDir(modsFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString &folder : folders) {
        if (folder.startsWith(QLatin1String(".import-")))
            continue;
        const QString modPath = QDir(modsFolder).absoluteFilePath(folder);
        const std::optional<ModManifest> manifest = readModManifest(modPath);
        if (!manifest)
            continue;
        for (const ModManifest::Weapon &weapon : manifest->weapons) {
            const WeaponEntry *builtin = nullptr;
            for (int i = 0; i < builtins; ++i) {
                if (catalogue.list.at(i).key == weapon.key)
                    builtin = &catalogue.list.at(i);
            }
            if (!builtin)
                continue;
            // `builtin` points into the list that is appended to below, and the append may move
            // it. Everything read through the pointer must be read before that.
            WeaponEntry e = *builtin;
            // The folder "Foo" and the stored folder "wp/bow003" give "mod:Foo/wp/bow003". The
            // `folder` and `fileId` members keep the built-in values, which the renaming on
            // install works from.
            e.key = QStringLiteral("mod:") + folder + QLatin1Char('/') + weapon.folder;
            e.name = folder + QStringLiteral(" (") + builtin->name + QLatin1Char(')');
            e.untranslatedName = folder + QStringLiteral(" (") + builtin->untranslatedName + QLatin1Char(')');
            e.modFolder = folder;
            e.modSource = modPath + QLatin1Char('/') + weapon.folder;
            catalogue.list.append(e);
        }
    }
    return catalogue;
}

const WeaponEntry *WeaponCatalogue::find(const QString &key) const
{
    for (const WeaponEntry &e : list) {
        if (e.key == key)
            return &e;
    }
    return nullptr;
}

} // namespace gw
