/*
 * Works out new names for the entries of a staged armor piece by rewriting digit runs between
 * underscores, and renames them on disk. renameModelFiles sends the mod folder and then the sound
 * folder through renameEntries, and both passes append to one RenameResult. renamedModelEntry does
 * the text work alone and touches no disk. A failed rename becomes an error line and the loop goes
 * on, so a result with errors can still hold renames that were carried out.
 */
#include "transmog/renamer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace gw {

namespace {

// Every non-overlapping match of `pattern`, left to right, replaced by
// `replacement` taken literally.
QString replaceRuns(const QString &text, const QRegularExpression &pattern, const QString &replacement)
{
    QString out;
    int last = 0;
    // Matches do not overlap, so a longer run is taken in chunks: with the three-digit pattern,
    // "0123456" matches as "012" and "345", and the "6" stays.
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

bool entryExists(const QString &path)
{
    // exists() follows links and is false for a link whose target is gone, yet such a link still
    // occupies the name.
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

void renameEntries(const QString &folder, RenamePass pass, const QString &id, const QString &variant,
                   bool swapGender, bool female, RenameResult &result)
{
    QDir dir(folder); // default filter and sort: every visible entry, by name ignoring case
    if (!dir.exists())
        return;
    // The names are listed once before the first rename, so an entry is not met again under its
    // new name.
    const QStringList entries = dir.entryList();
    for (const QString &name : entries) {
        if (name == QLatin1String(".") || name == QLatin1String(".."))
            continue;
        const QString newName = renamedModelEntry(name, pass, id, variant, swapGender, female);
        if (newName == name)
            continue;
        // QDir::rename never replaces an entry of the new name; the reason is
        // only looked up when the rename fails.
        if (!dir.rename(name, newName)) {
            const QString oldPath = QDir::toNativeSeparators(dir.absoluteFilePath(name));
            if (entryExists(dir.absoluteFilePath(newName))) {
                result.errors.append(renameCollisionMessage(oldPath, newName));
            } else {
                result.errors.append(QCoreApplication::translate(
                                         "MainWindow",
                                         "Could not rename \"%1\" to \"%2\". Close any program using it and "
                                         "check that the folder is writable.")
                                         .arg(oldPath, newName));
            }
            continue;
        }
        result.renamed.append(qMakePair(name, newName));
    }
}

} // namespace

QString renameCollisionMessage(const QString &oldPath, const QString &newName)
{
    return QCoreApplication::translate("MainWindow",
                                       "Could not rename \"%1\" to \"%2\": an entry of that name is already there.")
        .arg(oldPath, newName);
}

QString renamedModelEntry(const QString &name, RenamePass pass, const QString &id, const QString &variant,
                          bool swapGender, bool female)
{
    // Empty parts are kept so that join gives back doubled underscores: "a__b" stays "a__b".
    QStringList parts = name.split(QLatin1Char('_'), Qt::KeepEmptyParts);
    if (parts.size() < 2)
        return name;

    // With id "023" and variant "0100", "f_body001_0000.mod3" becomes "f_body023_0100.mod3" in the
    // Mod pass; the Sound pass leaves the "0000".
    parts[1] = replaceRuns(parts.at(1), threeDigitRun(), id);
    if (pass == RenamePass::Mod && parts.size() > 2)
        parts[2] = replaceRuns(parts.at(2), fourDigitRun(), variant);

    QString newName = parts.join(QLatin1Char('_'));
    // This runs after the join because the markers contain the underscore that the split removed.
    // Only one direction applies per call, so with `female` an "m_" already in the name stays.
    if (swapGender) {
        if (female)
            newName.replace(QLatin1String("f_"), QLatin1String("m_"));
        else
            newName.replace(QLatin1String("m_"), QLatin1String("f_"));
    }
    return newName;
}

RenameResult renameModelFiles(const QString &pieceFolder, const QString &id, const QString &variant,
                              bool swapGender, bool female)
{
    RenameResult result;
    // An empty folder would turn the paths below into "/mod" and "/sound" at the file system root.
    if (pieceFolder.isEmpty())
        return result;
    renameEntries(pieceFolder + QStringLiteral("/mod"), RenamePass::Mod, id, variant, swapGender, female, result);
    renameEntries(pieceFolder + QStringLiteral("/sound"), RenamePass::Sound, id, variant, swapGender, female,
                  result);
    return result;
}

} // namespace gw
