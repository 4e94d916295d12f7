/*
 * Turns a mod's manifest into JSON and back, and deletes a mod's folder from disk. Reading is
 * strict about the document as a whole but lenient about its entries: a bad file or format yields
 * nothing, while a bad piece or weapon is dropped and the rest kept. Writer and reader share the
 * file's format number and key names, so a change to one needs the same change in the other.
 * Removal works on the path alone and does not consult the manifest.
 */
#include "core/modmanifest.h"

#include "core/links.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace gw {

namespace {

// The reader demands exactly this number, so raising it makes manifests already on disk unreadable
// unless the reader also accepts the old one.
constexpr int ManifestFormat = 1;

// A manifest is a few hundred bytes; anything much larger is not one.
constexpr qint64 MaxManifestBytes = 1 << 20;

std::optional<Piece> pieceNamed(const QString &name)
{
    for (const PieceInfo &info : pieceTable()) {
        if (name == QLatin1String(info.modFolder))
            return info.piece;
    }
    return std::nullopt;
}

// A folder inside the mod: relative, without "..", so that a manifest can
// never send an install to read from outside its mod.
bool insideMod(const QString &folder)
{
    // An empty folder would mean the mod folder itself. Backslashes and colons are refused on
    // every system, because Windows reads them as separators and drive letters.
    if (folder.isEmpty() || folder.startsWith(QLatin1Char('/')) || folder.contains(QLatin1Char('\\'))
        || folder.contains(QLatin1Char(':')))
        return false;
    // The split keeps empty parts, so "wp//bow003" and "wp/bow003/" are both refused.
    const QStringList parts = folder.split(QLatin1Char('/'));
    for (const QString &part : parts) {
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            return false;
    }
    return true;
}

} // namespace

QString modManifestFileName()
{
    return QStringLiteral("garbwright-mod.json");
}

std::optional<ModManifest> readModManifest(const QString &modFolder)
{
    QFile file(modFolder + QLatin1Char('/') + modManifestFileName());
    // The size is checked before readAll, so an oversized file is never loaded into memory.
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxManifestBytes)
        return std::nullopt;
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    const QJsonObject top = doc.object();
    // toInt gives 0 for a missing or non-numeric value, so a manifest without a format is refused
    // too.
    if (top.value(QStringLiteral("format")).toInt() != ManifestFormat)
        return std::nullopt;

    ModManifest manifest;
    manifest.source = top.value(QStringLiteral("source")).toString();
    const QJsonArray pieces = top.value(QStringLiteral("pieces")).toArray();
    for (const QJsonValue &value : pieces) {
        const QJsonObject o = value.toObject();
        const std::optional<Piece> piece = pieceNamed(o.value(QStringLiteral("piece")).toString());
        const QString gender = o.value(QStringLiteral("gender")).toString();
        const QString folder = o.value(QStringLiteral("folder")).toString();
        // A value that is not an object reads as an empty one, and its empty gender drops it here.
        if (!piece || (gender != QLatin1String("female") && gender != QLatin1String("male")) || !insideMod(folder))
            continue;
        ModManifest::ArmorPiece p;
        p.piece = *piece;
        p.female = gender == QLatin1String("female");
        p.id = o.value(QStringLiteral("id")).toInt();
        p.variant = o.value(QStringLiteral("variant")).toInt();
        p.folder = folder;
        p.from = o.value(QStringLiteral("from")).toString();
        manifest.pieces << p;
    }
    const QJsonArray weapons = top.value(QStringLiteral("weapons")).toArray();
    for (const QJsonValue &value : weapons) {
        const QJsonObject o = value.toObject();
        ModManifest::Weapon w;
        w.key = o.value(QStringLiteral("key")).toString();
        w.fileId = o.value(QStringLiteral("fileId")).toString();
        w.folder = o.value(QStringLiteral("folder")).toString();
        w.from = o.value(QStringLiteral("from")).toString();
        // Key and folder are required; an empty fileId is let through.
        if (w.key.isEmpty() || !insideMod(w.folder))
            continue;
        manifest.weapons << w;
    }
    return manifest;
}

// Returns an empty string on success, otherwise the native path that could not be removed.
QString removeModFolder(const QString &modsFolder, const QString &name)
{
    // "." would resolve to the mods folder itself and ".." to its parent, so the recursive delete
    // would take far more than one mod.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") || name.contains(QLatin1Char('/'))
        || name.contains(QLatin1Char('\\')))
        return QDir::toNativeSeparators(modsFolder + QLatin1Char('/') + name);
    const QString path = QDir(modsFolder).absoluteFilePath(name);
    const QFileInfo info(path);
    // Links come before the exists() test, which follows them: a link with a missing target would
    // count as already gone and stay behind.
    if (links::isLink(info)) {
        // Only the link goes, not its target. rmdir covers directory links that the system removes
        // as folders.
        if (QFile::remove(path) || QDir().rmdir(path))
            return QString();
        return QDir::toNativeSeparators(path);
    }
    if (!info.exists())
        return QString();
    // removeRecursively removes links inside as entries; it does not follow them.
    if (QDir(path).removeRecursively())
        return QString();
    return QDir::toNativeSeparators(path);
}

// Folders are written as given, so they must pass insideMod or the entry is lost on reading.
QByteArray modManifestBytes(const ModManifest &manifest)
{
    QJsonArray pieces;
    for (const ModManifest::ArmorPiece &p : manifest.pieces) {
        pieces.append(QJsonObject{
            {QStringLiteral("piece"), QLatin1String(pieceInfo(p.piece).modFolder)},
            {QStringLiteral("gender"), p.female ? QStringLiteral("female") : QStringLiteral("male")},
            {QStringLiteral("id"), p.id},
            {QStringLiteral("variant"), p.variant},
            {QStringLiteral("folder"), p.folder},
            {QStringLiteral("from"), p.from},
        });
    }
    QJsonArray weapons;
    for (const ModManifest::Weapon &w : manifest.weapons) {
        weapons.append(QJsonObject{
            {QStringLiteral("key"), w.key},
            {QStringLiteral("fileId"), w.fileId},
            {QStringLiteral("folder"), w.folder},
            {QStringLiteral("from"), w.from},
        });
    }
    const QJsonObject top{
        {QStringLiteral("format"), ManifestFormat},
        {QStringLiteral("source"), manifest.source},
        {QStringLiteral("pieces"), pieces},
        {QStringLiteral("weapons"), weapons},
    };
    return QJsonDocument(top).toJson(QJsonDocument::Indented);
}

} // namespace gw
