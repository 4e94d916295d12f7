/*
 * Renames the entries of a staged weapon's mod folder so that they carry the target's identifiers.
 * Both renaming functions list the folder once and hand the names to renamePass, along with a
 * function that computes each new name. renamePass calls renameEntry for those still present, and
 * a failure is noted in the RenameResult while the remaining names are still tried. A missing
 * folder gives an empty result.
 */
#include "weapons/weaponinstall.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <functional>

namespace gw {

namespace {

// Renames `oldName` to `newName` inside `dir`, reporting a failure in `result`.
void renameEntry(QDir &dir, const QString &oldName, const QString &newName, RenameResult &result)
{
    if (newName == oldName)
        return;
    // QDir takes an absolute path as it is, so this one string serves both the rename and the
    // messages.
    const QString oldPath = QFileInfo(dir.absolutePath() + QLatin1Char('/') + oldName).absoluteFilePath();
    if (dir.exists(newName)) {
        result.errors << renameCollisionMessage(QDir::toNativeSeparators(oldPath), newName);
        return;
    }
    if (!dir.rename(oldPath, newName)) {
        result.errors << QCoreApplication::translate("MainWindow", "Could not rename \"%1\" to \"%2\".")
                             .arg(QDir::toNativeSeparators(oldPath), newName);
        return;
    }
    result.renamed.append({oldName, newName});
}

void renamePass(QDir &dir, const QStringList &names, const std::function<QString(const QString &)> &newNameOf,
                RenameResult &result)
{
    for (const QString &name : names) {
        if (name == QLatin1String(".") || name == QLatin1String(".."))
            continue;
        // Renamed by an earlier pass: no longer there under its listed name.
        if (!dir.exists(name))
            continue;
        renameEntry(dir, name, newNameOf(name), result);
    }
}

} // namespace

RenameResult renameWeaponModelFiles(const QString &stagedMod, const QString &desiredId, const QString &targetId,
                                    const QString &desiredSecondId, const QString &targetSecondId)
{
    RenameResult result;
    QDir dir(stagedMod);
    if (!dir.exists())
        return result;
    const QStringList names = dir.entryList();
    renamePass(dir, names, [&](const QString &name) { return QString(name).replace(desiredId, targetId); },
               result);
    // An entry whose first rename was refused still has its listed name, so this pass tries it
    // too.
    if (desiredSecondId != QLatin1String("NULL")) {
        renamePass(dir, names,
                   [&](const QString &name) { return QString(name).replace(desiredSecondId, targetSecondId); },
                   result);
    }
    return result;
}

QString weaponPartNumber(const QString &fileId)
{
    static const QRegularExpression digits(QStringLiteral("[0-9]+"));
    // Only the first run counts: "op1_two012" gives "1". Without a digit the result is empty.
    return digits.match(fileId).captured(0);
}

RenameResult renameWeaponPartFiles(const QString &stagedMod, const QString &desiredId, const QString &targetId)
{
    RenameResult result;
    QDir dir(stagedMod);
    if (!dir.exists())
        return result;
    static const QRegularExpression threeDigits(QStringLiteral("[0-9][0-9][0-9]"));
    const QString number = weaponPartNumber(targetId);
    const QStringList names = dir.entryList();
    for (const QString &name : names)
        qDebug() << desiredId << targetId << name;
    // For target "op_two012" the number is "012", so "op_two003.mod3" becomes "op_two012.mod3".
    renamePass(dir, names, [&](const QString &name) { return QString(name).replace(threeDigits, number); },
               result);
    return result;
}

} // namespace gw
