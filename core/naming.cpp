#include "core/naming.h"

namespace gw {

namespace {

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Every run of `width` ASCII digits, taken left to right without overlap
// (as the pattern "[0-9]{width}" finds them), replaced by `replacement`. A
// longer run gives several: "12345" with width 3 is "<r>45".
QString replaceDigitRuns(const QString &text, int width, const QString &replacement)
{
    QString out;
    out.reserve(text.size() + replacement.size());
    int i = 0;
    while (i < text.size()) {
        int run = 0;
        while (run < width && i + run < text.size() && isDigit(text.at(i + run)))
            ++run;
        if (run == width) {
            out += replacement;
            i += width;
        } else {
            // No run of `width` starts anywhere before the first non-digit.
            out += text.mid(i, run + 1);
            i += run + 1;
        }
    }
    return out;
}

QString padded(int n, int width)
{
    return QStringLiteral("%1").arg(n, width, 10, QLatin1Char('0'));
}

} // namespace

// An identifier is never negative; a negative number has no identifier text.
QString formatArmorId(int n)
{
    return n < 0 ? QString() : padded(n, 3);
}

QString formatVariant(int n)
{
    return n < 0 ? QString() : padded(n, 4);
}

RenameRule RenameRule::armorPiece(const QString &id, const QString &variant, bool swapGender)
{
    RenameRule rule;
    rule.ruleKind = Kind::ArmorPiece;
    rule.renamedFolders = QStringList{QStringLiteral("mod"), QStringLiteral("sound")};
    rule.id = id;
    rule.variant = variant;
    rule.swapGender = swapGender;
    return rule;
}

RenameRule RenameRule::weaponModel(const QString &desiredId, const QString &targetId,
                                   const QString &desiredCompanion, const QString &targetCompanion)
{
    RenameRule rule;
    rule.ruleKind = Kind::WeaponModel;
    rule.renamedFolders = QStringList{QString()};
    rule.desiredId = desiredId;
    rule.targetId = targetId;
    rule.desiredCompanion = desiredCompanion;
    rule.targetCompanion = targetCompanion;
    return rule;
}

RenameRule RenameRule::weaponPart(const QString &desiredId, const QString &targetId,
                                  const QString &desiredCompanion, const QString &targetCompanion)
{
    RenameRule rule = weaponModel(desiredId, targetId, desiredCompanion, targetCompanion);
    rule.ruleKind = Kind::WeaponPart;
    return rule;
}

std::optional<QString> RenameRule::renamed(const QString &folder, const QString &name) const
{
    // Names are compared as the game's file system compares them: without
    // regard to case. What is written keeps the case of the look's name,
    // except the target's identifiers, which are written as given.
    if (ruleKind == Kind::ArmorPiece) {
        QStringList parts = name.split(QLatin1Char('_'), Qt::KeepEmptyParts);
        if (parts.size() < 2)
            return name;
        parts[1] = replaceDigitRuns(parts.at(1), 3, id);
        if (folder.compare(QLatin1String("mod"), Qt::CaseInsensitive) == 0 && parts.size() > 2)
            parts[2] = replaceDigitRuns(parts.at(2), 4, variant);
        // Only the identifier's gender prefix changes ("f_body004" <-> "m_body004",
        // "F_BODY004" <-> "M_BODY004").
        if (swapGender && parts.at(0).size() == 1) {
            const QChar g = parts.at(0).at(0);
            if (g == QLatin1Char('f') || g == QLatin1Char('m'))
                parts[0] = g == QLatin1Char('f') ? QStringLiteral("m") : QStringLiteral("f");
            else if (g == QLatin1Char('F') || g == QLatin1Char('M'))
                parts[0] = g == QLatin1Char('F') ? QStringLiteral("M") : QStringLiteral("F");
        }
        return parts.join(QLatin1Char('_'));
    }

    // Weapons: the look's own identifier, else its companion's. A name with
    // both is renamed for the own identifier only.
    if (!desiredId.isEmpty() && name.contains(desiredId, Qt::CaseInsensitive))
        return QString(name).replace(desiredId, targetId, Qt::CaseInsensitive);
    if (!desiredCompanion.isEmpty() && name.contains(desiredCompanion, Qt::CaseInsensitive)) {
        if (targetCompanion.isEmpty())
            return std::nullopt; // the worn item has no place for the companion's files
        return QString(name).replace(desiredCompanion, targetCompanion, Qt::CaseInsensitive);
    }
    return name;
}

} // namespace gw
