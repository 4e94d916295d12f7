#ifndef GARBWRIGHT_MODEL_H
#define GARBWRIGHT_MODEL_H

#include <QString>
#include <QStringList>
#include <QVector>

#include <array>

namespace gw {

// The five armor pieces, in the order the install handles them.
enum class Piece { Head, Arm, Leg, Wst, Body };
constexpr int PieceCount = 5;

// What is fixed about one piece: its words and the names of its files.
struct PieceInfo
{
    Piece piece;
    const char *label;       // untranslated label, context "MainWindow" ("Head", "Arms", ...)
    const char *gameFolder;  // piece folder in the game's data and in nativePC ("helm")
    const char *modFolder;   // piece folder inside an armor mod ("head")
    const char *modImage;    // preview image inside an armor mod ("head.png")
    const char *placeholder; // placeholder image in the armors folder
};

// The one per-piece table, in install order (Head, Arms, Legs, Waist, Body).
const std::array<PieceInfo, PieceCount> &pieceTable();
const PieceInfo &pieceInfo(Piece piece);
inline int pieceIndex(Piece piece) { return static_cast<int>(piece); }
QString pieceLabel(Piece piece); // translated

enum class ArmorKind { Playable = 0, NonPlayable = 1, Mod = 2 };

// One armor look: a built-in set or an armor mod. Plain value.
struct ArmorEntry
{
    QString key;              // "set:<untranslated name>" or "mod:<folder name>"
    ArmorKind kind = ArmorKind::Playable;
    int id = 0;               // armor identifier (built-in sets only)
    int variant = 0;
    QString name;             // shown (translated) name
    QString untranslatedName;
    QString modFolder;        // folder name below mods/ (mods only)
    std::array<bool, PieceCount> has{};
    std::array<QString, PieceCount> pieceNames{};             // shown names, empty for a missing piece
    std::array<QString, PieceCount> untranslatedPieceNames{};

    // An imported mod's pieces as its manifest lists them (a piece may be
    // there for both genders); empty for built-in sets and mods made by hand.
    struct ImportedPiece
    {
        bool female = true;
        int id = 0;       // the identifier and variant the look had in the game
        int variant = 0;
        QString folder;   // relative to the mod's folder
    };
    std::array<QVector<ImportedPiece>, PieceCount> imported{};
    // The imported piece of the given gender, else the one of the other
    // gender; none when the piece was not imported.
    const ImportedPiece *importedPiece(Piece p, bool female) const;

    bool isMod() const { return kind == ArmorKind::Mod; }
    bool hasPiece(Piece p) const { return has[pieceIndex(p)]; }
    bool hasAllPieces() const;
    QString pieceName(Piece p) const { return pieceNames[pieceIndex(p)]; }
    QString idText() const;      // three digits
    QString variantText() const; // four digits
    QString modelFolderName() const; // "pl004_0000"

    // Preview image file names: the untranslated name without " Set", blanks
    // as "_", then ".png" (whole set) or "_female.png" (a piece).
    QString previewFileName() const;
    QString pieceImageFileName(Piece p) const;
    static QString previewBaseName(const QString &untranslated);
};

// Built-in sets (table order) and then the mods found beside the program.
class ArmorCatalogue
{
public:
    // Names are translated through QCoreApplication (context "MainWindow")
    // when the catalogue is built. Only folders in `modsFolder` are mods.
    static ArmorCatalogue build(const QString &modsFolder);

    const QVector<ArmorEntry> &entries() const { return list; }
    const ArmorEntry *find(const QString &key) const;

private:
    QVector<ArmorEntry> list;
};

// One weapon look: a whole model or a part. Plain value.
struct WeaponEntry
{
    QString key;          // its folder below "wp", unique
    int type = 0;         // 0 to 13, the index of the weapon type box
    bool part = false;
    QString fileId;       // "bow003", "op_swo003"
    QString secondFileId; // companion model ("ya003"), or "NULL"
    QString name;         // shown (translated)
    QString untranslatedName;
    QString imageName;
    QString folder;       // relative to a "wp" folder, with leading and trailing "/"
    // An imported weapon: the mod's folder name below mods/, and its model
    // folder (holding the model's "mod"), absolute. Empty for built-in entries.
    QString modFolder;
    QString modSource;

    bool isMod() const { return !modFolder.isEmpty(); }
    bool hasCompanion() const { return !companionId().isEmpty(); }
    // The companion's identifier: for a model its second file identifier, for a
    // part the part of the same number of the type's companion ("op_saya003").
    // Empty when there is none.
    QString companionId() const;
};

class WeaponCatalogue
{
public:
    static WeaponCatalogue build();
    // The built-in entries, then the weapons imported into the mods of
    // `modsFolder`, mod by mod, each taking the identifiers of the built-in
    // model or part it was made for.
    static WeaponCatalogue build(const QString &modsFolder);
    const QVector<WeaponEntry> &entries() const { return list; }
    const WeaponEntry *find(const QString &key) const;

private:
    QVector<WeaponEntry> list;
};

// The type index of the heavy bowgun, whose models the game does not take from nativePC.
constexpr int HeavyBowgunType = 4;

} // namespace gw

#endif
