#include "gamedata.h"

#include "core/armortable.h"
#include "core/naming.h"
#include "core/weapontable.h"

#include <QByteArray>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QMap>

#include <algorithm>
#include <limits>

namespace gendata {

namespace {

constexpr int kPatternSize = 4096;
constexpr int kChunkSize = 64 * kPatternSize; // 256 KiB, a whole number of patterns

// FNV-1a over the UTF-8 bytes of the name: the same seed on every platform and run.
quint64 nameSeed(const QString &name)
{
    quint64 h = 14695981039346656037ULL;
    const QByteArray bytes = name.toUtf8();
    for (char c : bytes) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ULL;
    }
    return h ? h : 1;
}

// The block a file's content repeats: xorshift64 output seeded by the name.
QByteArray pattern(const QString &name)
{
    QByteArray block(kPatternSize, Qt::Uninitialized);
    quint64 x = nameSeed(name);
    for (int i = 0; i < kPatternSize; i += 8) {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        for (int b = 0; b < 8; ++b)
            block[i + b] = static_cast<char>((x >> (8 * b)) & 0xff);
    }
    return block;
}

// Writes `size` bytes of fileContent(name, size) to root/relative, one chunk at
// a time. Adds `relative` to `written` on success.
void writeFile(const QString &root, const QString &relative, qint64 size, QStringList &written)
{
    const QString path = root + QLatin1Char('/') + relative;
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    if (!QDir().mkpath(path.left(slash))) {
        qWarning().noquote() << "gendata: could not create the folder" << path.left(slash);
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qWarning().noquote() << "gendata: could not write" << path << file.errorString();
        return;
    }
    const QString name = relative.mid(relative.lastIndexOf(QLatin1Char('/')) + 1);
    const QByteArray block = pattern(name);
    const QByteArray chunk = size > kPatternSize ? block.repeated(kChunkSize / kPatternSize) : block;
    qint64 left = size;
    while (left > 0) {
        const qint64 n = std::min<qint64>(left, chunk.size());
        if (file.write(chunk.constData(), n) != n) {
            qWarning().noquote() << "gendata: could not write" << path << file.errorString();
            return;
        }
        left -= n;
    }
    written.append(relative);
}

// A short letter tag for the n-th extra round of names: 1 -> "a", 26 -> "z", 27 -> "aa".
// Letters keep the extra names free of digit runs that a rename would touch.
QString roundTag(int n)
{
    QString tag;
    while (n > 0) {
        --n;
        tag.prepend(QLatin1Char(static_cast<char>('a' + n % 26)));
        n /= 26;
    }
    return tag;
}

// `count` file names made of `base` and the suffixes in turn; after a full
// round of suffixes a letter tag keeps the names apart
// (base + "_a" + suffix, base + "_b" + suffix, ...).
QStringList cycledNames(const QString &base, const QStringList &suffixes, int count)
{
    QStringList names;
    for (int i = 0; i < count; ++i) {
        const int round = i / suffixes.size();
        const QString stem = round == 0 ? base : base + QLatin1Char('_') + roundTag(round);
        names.append(stem + suffixes.at(i % suffixes.size()));
    }
    return names;
}

const QStringList &modSuffixes()
{
    static const QStringList suffixes = {
        QStringLiteral(".mod3"),    QStringLiteral(".mrl3"),    QStringLiteral(".ctc"),
        QStringLiteral(".ccl"),     QStringLiteral("_BML.tex"), QStringLiteral("_NM.tex"),
        QStringLiteral("_RMT.tex"), QStringLiteral("_FM.tex"),  QStringLiteral("_XAF.tex"),
        QStringLiteral("_EM.tex"),
    };
    return suffixes;
}

} // namespace

QByteArray fileContent(const QString &name, qint64 size)
{
    // For checking what was written: sizes beyond what a QByteArray holds are cut.
    const int n = static_cast<int>(std::clamp<qint64>(size, 0, std::numeric_limits<int>::max() / 2));
    const QByteArray block = pattern(name);
    QByteArray content;
    content.reserve(n);
    while (content.size() < n)
        content.append(block.constData(), std::min(n - content.size(), block.size()));
    return content;
}

QStringList writeArmorLook(const QString &root, const QString &gender, int id, int variant, const Sizes &sizes)
{
    static const char *const pieces[] = {"helm", "body", "arm", "wst", "leg"};
    // The same identifier texts the program builds its paths with.
    const QString idText = gw::formatArmorId(id);
    const QString variantText = gw::formatVariant(variant);
    const QString look = QStringLiteral("pl/") + gender + QStringLiteral("_equip/pl") + idText + QLatin1Char('_')
        + variantText + QLatin1Char('/');

    QStringList written;
    for (const char *piece : pieces) {
        const QString word = QLatin1String(piece);
        const QString folder = look + word + QLatin1Char('/');
        // f_arm004 and f_arm004_0000: the two stems the game's names are built on.
        const QString idStem = gender + QLatin1Char('_') + word + idText;
        const QString fullStem = idStem + QLatin1Char('_') + variantText;

        for (const QString &name : cycledNames(fullStem, modSuffixes(), sizes.filesPerPiece))
            writeFile(root, folder + QStringLiteral("mod/") + name, sizes.bytesPerFile, written);
        writeFile(root, folder + QStringLiteral("tex/") + fullStem + QStringLiteral("_BML_HQ.tex"),
                  sizes.bytesPerFile, written);
        writeFile(root, folder + QStringLiteral("tex/") + fullStem + QStringLiteral("_NM_HQ.tex"),
                  sizes.bytesPerFile, written);
        writeFile(root, folder + QStringLiteral("sound/") + idStem + QStringLiteral(".epvsp"), sizes.bytesPerFile,
                  written);
        writeFile(root, folder + QStringLiteral("sound/") + fullStem + QStringLiteral("_se.nsnd"),
                  sizes.bytesPerFile, written);
        writeFile(root, folder + QStringLiteral("epv/") + fullStem + QStringLiteral(".epv3"), sizes.bytesPerFile,
                  written);
        writeFile(root, folder + QStringLiteral("epv/") + fullStem + QStringLiteral("_trail.efx"),
                  sizes.bytesPerFile, written);
    }
    return written;
}

QStringList writeWeaponModel(const QString &root, const QString &code, const QString &fileId,
                             const QString &companionId, const Sizes &sizes)
{
    const QString folder = QStringLiteral("wp/") + code + QLatin1Char('/') + fileId + QLatin1Char('/');
    QStringList written;
    for (const QString &name : cycledNames(fileId, modSuffixes(), sizes.filesPerPiece))
        writeFile(root, folder + QStringLiteral("mod/") + name, sizes.bytesPerFile, written);
    if (!companionId.isEmpty()) {
        for (const QString &name : cycledNames(companionId, modSuffixes(), sizes.filesPerPiece))
            writeFile(root, folder + QStringLiteral("mod/") + name, sizes.bytesPerFile, written);
    }
    writeFile(root, folder + QStringLiteral("tex/") + fileId + QStringLiteral("_BML_HQ.tex"), sizes.bytesPerFile,
              written);
    writeFile(root, folder + QStringLiteral("tex/") + fileId + QStringLiteral("_NM_HQ.tex"), sizes.bytesPerFile,
              written);
    writeFile(root, folder + fileId + QStringLiteral(".wpdat"), sizes.bytesPerFile, written);
    return written;
}

QStringList writeWeaponPart(const QString &root, const QString &code, const QString &fileId, const Sizes &sizes)
{
    const QString folder = QStringLiteral("wp/") + code + QStringLiteral("/parts/") + fileId + QStringLiteral("/mod/");
    QStringList written;
    for (const QString &name : cycledNames(fileId, modSuffixes(), sizes.filesPerPiece))
        writeFile(root, folder + name, sizes.bytesPerFile, written);
    return written;
}

QStringList writeExtractedTree(const QString &root, const TreeOptions &options)
{
    QStringList written;

    QStringList genders = {QStringLiteral("f")};
    if (options.bothGenders)
        genders.append(QStringLiteral("m"));
    const int looks = std::min(options.armorLooks, gw::builtinArmorCount());
    const gw::BuiltinArmor *armors = gw::builtinArmors();
    for (const QString &gender : genders) {
        for (int i = 0; i < looks; ++i)
            written += writeArmorLook(root, gender, armors[i].id, armors[i].variant, options.sizes);
    }

    // The catalogue lists the weapon types in order, models before parts.
    QMap<int, int> models;
    QMap<int, int> parts;
    for (const gw::BuiltinWeapon &weapon : gw::builtinWeapons()) {
        const QString code = gw::weaponTypeCode(weapon.type);
        if (weapon.part) {
            if (parts[weapon.type]++ < options.partsPerType)
                written += writeWeaponPart(root, code, weapon.fileId, options.sizes);
        } else if (models[weapon.type]++ < options.weaponsPerType) {
            const QString companion =
                weapon.secondFileId == QLatin1String("NULL") ? QString() : weapon.secondFileId;
            written += writeWeaponModel(root, code, weapon.fileId, companion, options.sizes);
        }
    }
    if (written.isEmpty())
        QDir().mkpath(root); // an empty tree is still a folder
    return written;
}

} // namespace gendata
