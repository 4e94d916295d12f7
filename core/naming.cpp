#include "core/naming.h"

#include <QRegularExpression>

namespace gw {

namespace {

// Every non-overlapping match of `pattern`, left to right, replaced by
// `replacement` taken literally.
QString replaceRuns(const QString &text, const QRegularExpression &pattern, const QString &replacement)
{
    QString out;
    int last = 0;
    QRegularExpressionMatchIterator it = pattern.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        out += text.mid(last, match.capturedStart() - last);
        out += replacement;
        last = match.capturedEnd();
    }
    out += text.mid(last);
    return out;
}

const QRegularExpression &threeDigitRun()
{
    static const QRegularExpression re(QStringLiteral("[0-9][0-9][0-9]"));
    return re;
}

const QRegularExpression &fourDigitRun()
{
    static const QRegularExpression re(QStringLiteral("[0-9][0-9][0-9][0-9]"));
    return re;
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
    if (ruleKind == Kind::ArmorPiece) {
        QStringList parts = name.split(QLatin1Char('_'), Qt::KeepEmptyParts);
        if (parts.size() < 2)
            return name;
        parts[1] = replaceRuns(parts.at(1), threeDigitRun(), id);
        if (folder == QLatin1String("mod") && parts.size() > 2)
            parts[2] = replaceRuns(parts.at(2), fourDigitRun(), variant);
        // Only the identifier's gender prefix changes ("f_body004" <-> "m_body004").
        if (swapGender) {
            if (parts.at(0) == QLatin1String("f"))
                parts[0] = QStringLiteral("m");
            else if (parts.at(0) == QLatin1String("m"))
                parts[0] = QStringLiteral("f");
        }
        return parts.join(QLatin1Char('_'));
    }

    // Weapons: the look's own identifier, else its companion's. A name with
    // both is renamed for the own identifier only.
    if (!desiredId.isEmpty() && name.contains(desiredId))
        return QString(name).replace(desiredId, targetId);
    if (!desiredCompanion.isEmpty() && name.contains(desiredCompanion)) {
        if (targetCompanion.isEmpty())
            return std::nullopt; // the worn item has no place for the companion's files
        return QString(name).replace(desiredCompanion, targetCompanion);
    }
    return name;
}

} // namespace gw
