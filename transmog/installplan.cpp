#include "transmog/installplan.h"

#include "transmog/fileops.h"
#include "transmog/renamer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QVector>

#include <algorithm>
#include <utility>

namespace gw {

namespace {

// Whether two names are the same entry: without regard to case on the file
// systems Windows and macOS use by default.
Qt::CaseSensitivity fileNameCase()
{
#if defined(Q_OS_WIN) || defined(Q_OS_DARWIN)
    return Qt::CaseInsensitive;
#else
    return Qt::CaseSensitive;
#endif
}

QString nameKey(const QString &name)
{
    return fileNameCase() == Qt::CaseInsensitive ? name.toCaseFolded() : name;
}

// Joins a folder and an entry name with exactly one "/" between them, the way
// the recursive copy builds the paths it names in its messages.
QString joined(const QString &folder, const QString &name)
{
    if (folder.endsWith(QLatin1Char('/')))
        return folder + name;
    return folder + QLatin1Char('/') + name;
}

QString below(const QString &relative, const QString &name)
{
    return relative.isEmpty() ? name : relative + QLatin1Char('/') + name;
}

// Walks a piece folder in the order copyFolderRecursively copies it. The
// files come out in that order; each folder notes how many files came before
// it was made, so that the plan can be cut where the copy would stop.
class PieceWalker
{
public:
    explicit PieceWalker(InstallPlan &plan) : plan(plan) {}

    QVector<int> filesBeforeFolder; // for each of plan.folders
    QVector<int> filesBeforeLink;   // for each of plan.skippedLinks

    // `ancestors` holds the canonical paths of the folders from the top of the
    // walk down to `folder`'s parent.
    void walk(const QString &folder, const QString &relative, QStringList &ancestors)
    {
        const QDir dir(folder); // default sort: by name, ignoring case
        if (!dir.exists())
            return;
        ancestors.append(QFileInfo(folder).canonicalFilePath());

        // One listing for both kinds: the same entries, in the same order, as
        // listing the files and then the folders.
        const QFileInfoList entries = dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
        QStringList folders;
        for (const QFileInfo &entry : entries) {
            const QString name = entry.fileName();
            if (entry.isDir())
                folders.append(name);
            else
                plan.files.append({joined(folder, name), below(relative, name)});
        }

        for (const QString &name : std::as_const(folders)) {
            const QString subfolder = joined(folder, name);
            if (ancestors.contains(QFileInfo(subfolder).canonicalFilePath())) {
                plan.skippedLinks.append(subfolder);
                filesBeforeLink.append(plan.files.size());
                continue;
            }
            const QString subRelative = below(relative, name);
            plan.folders.append(subRelative);
            filesBeforeFolder.append(plan.files.size());
            walk(subfolder, subRelative, ancestors);
        }

        ancestors.removeLast();
    }

private:
    InstallPlan &plan;
};

// Cuts the plan where the copy would have stopped, at the file `stop` (in
// the order the copy takes them): that file and everything after it go, the
// folders the copy would have made after it included.
void cutAt(InstallPlan &plan, const PieceWalker &walker, int stop)
{
    plan.files.erase(plan.files.begin() + stop, plan.files.end());
    const auto reached = [stop](const QStringList &list, const QVector<int> &filesBefore) {
        QStringList kept;
        for (int i = 0; i < list.size(); ++i) {
            if (filesBefore.at(i) <= stop)
                kept.append(list.at(i));
        }
        return kept;
    };
    plan.folders = reached(plan.folders, walker.filesBeforeFolder);
    plan.skippedLinks = reached(plan.skippedLinks, walker.filesBeforeLink);
}

// Renames the planned entries directly inside the piece's `folderName`
// folder as renameModelFiles renames them in the staged folder: in the order
// QDir::entryList lists them, one after the other, against the names there at
// that moment.
void planRenames(InstallPlan &plan, const QString &stagedFolder, const QString &folderName, RenamePass pass,
                 const QString &id, const QString &variant, bool swapGender, bool female)
{
    QString top;
    for (const QString &folder : std::as_const(plan.folders)) {
        if (!folder.contains(QLatin1Char('/')) && folder.compare(folderName, fileNameCase()) == 0) {
            top = folder;
            break;
        }
    }
    if (top.isEmpty())
        return;
    const QString prefix = top + QLatin1Char('/');
    const auto directChild = [&prefix](const QString &relative) {
        return relative.startsWith(prefix) && relative.indexOf(QLatin1Char('/'), prefix.size()) < 0;
    };

    // Entry name and its sort key: QDir sorts by the lower-case name.
    QList<QPair<QString, QString>> entries;
    for (const InstallFile &file : std::as_const(plan.files)) {
        if (directChild(file.relative)) {
            const QString name = file.relative.mid(prefix.size());
            entries.append(qMakePair(name.toLower(), name));
        }
    }
    for (const QString &folder : std::as_const(plan.folders)) {
        if (directChild(folder)) {
            const QString name = folder.mid(prefix.size());
            entries.append(qMakePair(name.toLower(), name));
        }
    }
    std::stable_sort(entries.begin(), entries.end(), [](const QPair<QString, QString> &a,
                                                        const QPair<QString, QString> &b) { return a.first < b.first; });

    QSet<QString> present;
    for (const auto &entry : std::as_const(entries))
        present.insert(nameKey(entry.second));

    // The folder as renameModelFiles names it in its messages.
    const QDir stagedDir(stagedFolder + QLatin1Char('/') + folderName);
    QHash<QString, QString> renamed;
    for (const auto &entry : std::as_const(entries)) {
        const QString &name = entry.second;
        const QString newName = renamedModelEntry(name, pass, id, variant, swapGender, female);
        if (newName == name)
            continue;
        const QString newKey = nameKey(newName);
        if (present.contains(newKey)) {
            plan.renameErrors.append(
                renameCollisionMessage(QDir::toNativeSeparators(stagedDir.absoluteFilePath(name)), newName));
            continue;
        }
        present.remove(nameKey(name));
        present.insert(newKey);
        renamed.insert(name, newName);
    }
    if (renamed.isEmpty())
        return;

    // A renamed folder takes everything below it along.
    const auto rename = [&](QString &relative) {
        if (!relative.startsWith(prefix))
            return;
        const int end = relative.indexOf(QLatin1Char('/'), prefix.size());
        const QString name = relative.mid(prefix.size(), end < 0 ? -1 : end - prefix.size());
        const auto found = renamed.constFind(name);
        if (found != renamed.constEnd())
            relative = prefix + found.value() + (end < 0 ? QString() : relative.mid(end));
    };
    for (InstallFile &file : plan.files)
        rename(file.relative);
    for (QString &folder : plan.folders)
        rename(folder);
}

} // namespace

InstallPlan planPieceInstall(const QString &source, const QString &stagedFolder, const QString &id,
                             const QString &variant, bool swapGender, bool female)
{
    InstallPlan plan;
    if (source.isEmpty() || !QFileInfo(source).isDir())
        return plan;
    PieceWalker walker(plan);
    QStringList ancestors;
    walker.walk(source, QString(), ancestors);

    const auto renameAll = [&](InstallPlan &renamed) {
        planRenames(renamed, stagedFolder, QStringLiteral("mod"), RenamePass::Mod, id, variant, swapGender, female);
        planRenames(renamed, stagedFolder, QStringLiteral("sound"), RenamePass::Sound, id, variant, swapGender,
                    female);
    };

    // The copy stops at the first file, in the order it copies them, that it
    // cannot open for reading. Every file is opened (several at a time): a
    // permission check would miss files the system will not open for other
    // reasons (one another program holds, a link to something unreadable).
    // Meanwhile one of the threads works out the renaming, which holds as it
    // is unless the plan has to be cut.
    const int count = plan.files.size();
    const QList<InstallFile> &files = plan.files;
    QVector<char> unreadable(count, 0);
    QVector<QString> reasons(count);
    char *const unreadableAt = unreadable.data();
    QString *const reasonAt = reasons.data();
    InstallPlan renamed = plan;
    forEachFileInParallel(count + 1, [&](int index, QByteArray &) {
        if (index == 0) {
            renameAll(renamed);
            return;
        }
        QFile file(files.at(index - 1).source);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
            unreadableAt[index - 1] = 1;
            reasonAt[index - 1] = file.errorString();
        }
    });
    const int stop = int(unreadable.indexOf(1));
    if (stop < 0) {
        plan = renamed;
    } else {
        plan.copyError = readFailureMessage(files.at(stop).source, reasons.at(stop));
        cutAt(plan, walker, stop);
        renameAll(plan);
    }

    std::sort(plan.files.begin(), plan.files.end(),
              [](const InstallFile &a, const InstallFile &b) { return a.relative < b.relative; });
    plan.folders.sort();
    return plan;
}

InstallOutcome installPlannedFiles(const InstallPlan &plan, const QString &nativePc, const QString &relativeTarget,
                                   int stopAfterFiles)
{
    return installFiles(plan.files, nativePc, relativeTarget, InstallTransfer::Copy, stopAfterFiles);
}

} // namespace gw
