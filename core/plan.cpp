// Planning a look's install and installing the plan.
#include "core/pipeline.h"

#include "core/layout.h"
#include "core/parallel.h"
#include "core/progress.h"
#include "core/recordwork.h"
#include "core/session.h"
#include "core/recovery.h"
#include "core/record.h"
#include "core/removal.h"
#include "core/testseam.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QVector>

#include <algorithm>
#include <utility>

#ifdef Q_OS_UNIX
#include <dirent.h>
#endif

namespace gw {

namespace {

// Whether two names are the same entry to the game, whose file system does
// not tell case apart: the same on every system, so that a look that would
// lose a file in the game is refused on Linux too.
QString nameKey(const QString &name)
{
    return name.toCaseFolded();
}

QString below(const QString &relative, const QString &name)
{
    return relative.isEmpty() ? name : relative + QLatin1Char('/') + name;
}

// The entries of `folder` (hidden ones left out) whose names are not valid
// text in the system's encoding, with stand-ins for what is not. Qt's listing
// leaves them out without a word; they could not be opened by name anyway.
// Windows keeps names as text.
QStringList namesThatAreNotText(const QString &folder)
{
    QStringList names;
#ifdef Q_OS_UNIX
    DIR *dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return names;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name.startsWith('.'))
            continue;
        const QString decoded = QFile::decodeName(name);
        if (QFile::encodeName(decoded) != name)
            names << QDir::toNativeSeparators(folder + QLatin1Char('/') + decoded);
    }
    ::closedir(dir);
    names.sort();
#else
    Q_UNUSED(folder)
#endif
    return names;
}

// One entry of the walked look: a file, or a folder (with everything below it).
struct Walked
{
    QString source;   // absolute path
    QString relative; // below the look's folder
    bool folder = false;
};

// Walks a look's folder: files first, then subfolders, each by name ignoring
// case; hidden entries left out. A linked folder that leads back up the tree
// or out of the look's folder is not entered.
class LookWalker
{
public:
    // No look comes near these: a walk that goes beyond them is not in a look.
    static constexpr int MaxEntries = 200000;
    static constexpr int MaxDepth = 32;

    LookWalker(const QString &top, QList<Walked> &entries, QStringList &skippedLinks)
        : topCanonical(QFileInfo(top).canonicalFilePath()), entries(entries), skippedLinks(skippedLinks)
    {
    }

    bool tooBig = false;
    // Entries whose names are not valid text: read with stand-ins for the
    // bytes that are not, they name no entry and cannot be opened.
    QStringList unreadableNames;

    void walk(const QString &folder, const QString &relative, QStringList &ancestors)
    {
        if (tooBig || ancestors.size() >= MaxDepth || entries.size() >= MaxEntries) {
            tooBig = true;
            return;
        }
        const QDir dir(folder); // default sort: by name, ignoring case
        ancestors.append(QFileInfo(folder).canonicalFilePath());
        const QFileInfoList list = dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
        QList<QFileInfo> folders;
        unreadableNames += namesThatAreNotText(folder);
        for (const QFileInfo &entry : list) {
            if (entry.isDir())
                folders.append(entry);
            else
                entries.append({entry.absoluteFilePath(), below(relative, entry.fileName()), false});
        }
        for (const QFileInfo &entry : std::as_const(folders)) {
            const QString canonical = entry.canonicalFilePath();
            const bool inside = canonical == topCanonical || canonical.startsWith(topCanonical + QLatin1Char('/'));
            if (ancestors.contains(canonical) || (entry.isSymLink() && !inside)) {
                skippedLinks.append(QDir::toNativeSeparators(entry.absoluteFilePath()));
                continue;
            }
            const QString subRelative = below(relative, entry.fileName());
            entries.append({entry.absoluteFilePath(), subRelative, true});
            walk(entry.absoluteFilePath(), subRelative, ancestors);
        }
        ancestors.removeLast();
    }

private:
    const QString topCanonical;
    QList<Walked> &entries;
    QStringList &skippedLinks;
};

// Renames the entries directly inside the folder `onDisk` (the rule's folder
// `folder` as the look spells it; "" for the look's folder itself) one after
// the other, in the order the walk listed them: a rename onto a name already
// there fails and the entry keeps its name. A left-out entry goes with
// everything below it; a renamed folder takes its content along.
void renameInFolder(QList<Walked> &entries, const QString &onDisk, const QString &folder, const RenameRule &rule,
                    Result &result)
{
    const QString prefix = onDisk.isEmpty() ? QString() : onDisk + QLatin1Char('/');
    QStringList names;
    QSet<QString> present;
    for (const Walked &entry : std::as_const(entries)) {
        if (!entry.relative.startsWith(prefix))
            continue;
        const QString rest = entry.relative.mid(prefix.size());
        if (rest.contains(QLatin1Char('/')))
            continue;
        names << rest;
        present.insert(nameKey(rest));
    }

    QHash<QString, QString> renamed; // old name -> new name
    QSet<QString> leftOut;
    for (const QString &name : std::as_const(names)) {
        const std::optional<QString> newName = rule.renamed(folder, name);
        if (!newName) {
            leftOut.insert(name);
            continue;
        }
        if (*newName == name)
            continue;
        const QString newKey = nameKey(*newName);
        if (newKey != nameKey(name) && present.contains(newKey)) {
            const auto source = std::find_if(entries.cbegin(), entries.cend(), [&](const Walked &w) {
                return w.relative == prefix + name;
            });
            result.add(ProblemKind::RenameCollision, QDir::toNativeSeparators(source->source), QString(), *newName);
            continue;
        }
        present.remove(nameKey(name));
        present.insert(newKey);
        renamed.insert(name, *newName);
    }
    if (renamed.isEmpty() && leftOut.isEmpty())
        return;

    QList<Walked> kept;
    kept.reserve(entries.size());
    for (Walked entry : std::as_const(entries)) {
        if (entry.relative.startsWith(prefix)) {
            const int end = entry.relative.indexOf(QLatin1Char('/'), prefix.size());
            const QString name = entry.relative.mid(prefix.size(), end < 0 ? -1 : end - prefix.size());
            if (leftOut.contains(name)) {
                if (!entry.folder)
                    result.leftOut << QDir::toNativeSeparators(entry.source);
                continue;
            }
            const auto found = renamed.constFind(name);
            if (found != renamed.constEnd())
                entry.relative = prefix + found.value() + (end < 0 ? QString() : entry.relative.mid(end));
        }
        kept.append(entry);
    }
    entries = kept;
}

// Renames in the rule's folder `folder`, found as the game finds it: without
// regard to case ("MOD" is the rule's "mod"). Where a system that tells case
// apart holds several spellings, each is renamed on its own.
void renameIn(QList<Walked> &entries, const QString &folder, const RenameRule &rule, Result &result)
{
    if (folder.isEmpty()) {
        renameInFolder(entries, QString(), folder, rule, result);
        return;
    }
    QStringList spellings;
    for (const Walked &entry : std::as_const(entries)) {
        if (entry.folder && entry.relative.compare(folder, Qt::CaseInsensitive) == 0)
            spellings << entry.relative;
    }
    for (const QString &onDisk : std::as_const(spellings))
        renameInFolder(entries, onDisk, folder, rule, result);
}

} // namespace

namespace {

// The plan without the look at each file: the walk and the renames.
InstallPlan walkAndRename(const LookInstall &look)
{
    InstallPlan plan;
    plan.target = look.target;
    plan.lookKey = look.lookKey;
    plan.lookName = look.lookName;
    if (look.source.isEmpty() || !QFileInfo(look.source).isDir())
        return plan;

    QList<Walked> entries;
    QStringList ancestors;
    LookWalker walker(look.source, entries, plan.result.skippedLinks);
    walker.walk(QFileInfo(look.source).absoluteFilePath(), QString(), ancestors);
    if (walker.tooBig) {
        plan.result.add(ProblemKind::LookTooBig, QDir::toNativeSeparators(look.source));
        return plan;
    }
    for (const QString &name : std::as_const(walker.unreadableNames))
        plan.result.add(ProblemKind::UnreadableName, name);
    for (const QString &folder : look.rule.folders())
        renameIn(entries, folder, look.rule, plan.result);

    for (const Walked &entry : std::as_const(entries)) {
        if (!entry.folder)
            plan.files.append({entry.source, entry.relative});
    }
    std::sort(plan.files.begin(), plan.files.end(),
              [](const InstallFile &a, const InstallFile &b) { return a.relative < b.relative; });
    return plan;
}

} // namespace

InstallPlan planInstall(const LookInstall &look)
{
    return planInstalls({look}).constFirst();
}

QList<InstallPlan> planInstalls(const QList<LookInstall> &looks)
{
    QVector<InstallPlan> plans(looks.size());
    InstallPlan *const planAt = plans.data();
    forEachInParallel(int(looks.size()), 1,
                      [&](int index, QByteArray &) { planAt[index] = walkAndRename(looks.at(index)); });

    // Every file is opened once (several at a time): a permission check would
    // miss files the system will not open for other reasons (one another
    // program holds, a link to something unreadable).
    QVector<QPair<int, int>> all; // (plan, file)
    for (int p = 0; p < plans.size(); ++p) {
        for (int f = 0; f < plans.at(p).files.size(); ++f)
            all.append({p, f});
    }
    const int count = all.size();
    QVector<QString> reasons(count);
    QVector<char> unreadable(count, 0);
    QString *const reasonAt = reasons.data();
    char *const unreadableAt = unreadable.data();
    forEachFileInParallel(count, [&](int index, QByteArray &) {
        QFile file(plans.at(all.at(index).first).files.at(all.at(index).second).source);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
            unreadableAt[index] = 1;
            reasonAt[index] = file.errorString();
        }
    });
    for (int i = 0; i < count; ++i) {
        if (unreadable.at(i)) {
            InstallPlan &plan = plans[all.at(i).first];
            plan.result.add(ProblemKind::ReadFailed,
                            QDir::toNativeSeparators(plan.files.at(all.at(i).second).source), reasons.at(i));
        }
    }
    return QList<InstallPlan>(plans.begin(), plans.end());
}

Result installPlan(const InstallPlan &plan, const QString &nativePc)
{
    return installPlans({plan}, nativePc).constFirst();
}

QList<Result> installPlans(const QList<InstallPlan> &plans, const QString &nativePc, JobControl *control)
{
    using namespace record;
    QVector<Result> results(plans.size());
    QVector<int> withFiles;
    for (int i = 0; i < plans.size(); ++i) {
        if (!plans.at(i).files.isEmpty())
            withFiles << i;
    }
    if (withFiles.isEmpty())
        return QList<Result>(results.begin(), results.end());

    // One session for all steps: no other Garbwright comes in between.
    RecordSession session(nativePc);
    const QString &root = session.root();
    Record &rec = session.record();
    const auto shared = [&]() -> Result {
        Result outcome = session.result();
        if (!session.isOpen())
            return outcome;
        QList<InstallGroup> groups;
        QVector<int> groupPlan;
        QSet<QString> targets;
        for (int i : std::as_const(withFiles)) {
            const InstallPlan &plan = plans.at(i);
            const QString target = cleanRelative(plan.target);
            if (target.isEmpty() || targets.contains(target)) {
                results[i].add(ProblemKind::BadTarget, native(root + QLatin1Char('/') + plan.target));
                continue;
            }
            targets.insert(target);
            // What an earlier install put in this target goes first, so that
            // two looks never mix in one model.
            Result removed;
            removeWithRecord(root, rec, target, removed);
            if (testseam::crashed())
                return outcome;
            results[i].problems += removed.problems;
            results[i].keptChanged += removed.keptChanged;
            results[i].keptCopies += removed.keptCopies;
            if (!removed.ok())
                continue;
            groups << InstallGroup{target, plan.files, LookInfo{plan.lookKey, plan.lookName}};
            groupPlan << i;
        }
        const QList<Result> installed = installGroups(root, rec, groups, control);
        for (int k = 0; k < installed.size(); ++k)
            results[groupPlan.at(k)].merge(installed.at(k));
        if (control && control->cancelled() && !testseam::crashed()) {
            // Undone through the record, as the next start would undo a
            // crash: what the undo could not put right is said with it.
            Result undo;
            recover(root, rec, undo);
            for (int k = 0; k < installed.size(); ++k) {
                Result &result = results[groupPlan.at(k)];
                result.installedFiles.clear();
                result.problems += undo.problems;
                result.keptCopies += undo.keptCopies;
            }
        }
        return outcome;
    }();
    if (!shared.ok()) {
        for (int i : std::as_const(withFiles))
            results[i].problems += shared.problems;
    }
    return QList<Result>(results.begin(), results.end());
}

QList<InstalledLook> installedLooks(const QString &nativePc, Result &result, bool checkChanges)
{
    using namespace record;
    QList<InstalledLook> list;
    const QString root = cleanRoot(nativePc);
    Record rec;
    if (nativePc.isEmpty() || !load(root, rec, result))
        return list;
    QMap<QString, InstalledLook> byTarget;
    for (auto it = rec.looks.constBegin(); it != rec.looks.constEnd(); ++it) {
        InstalledLook look;
        look.target = it.key();
        look.lookKey = it.value().key;
        look.lookName = it.value().name;
        byTarget.insert(it.key(), look);
    }
    QStringList paths;
    QVector<QString> targets;
    for (auto it = rec.files.constBegin(); it != rec.files.constEnd(); ++it) {
        if (it.value().pending || (it.value().size < 0 && it.value().backup))
            continue; // not installed (yet), or only a kept original waiting to go back
        QString target;
        for (QString folder = parentOf(it.key()); !folder.isEmpty(); folder = parentOf(folder)) {
            if (byTarget.contains(folder) && !byTarget.value(folder).lookKey.isEmpty()) {
                target = folder;
                break;
            }
        }
        if (target.isEmpty()) {
            target = layout::lookFolderOf(it.key());
            if (!byTarget.contains(target)) {
                InstalledLook look;
                look.target = target;
                byTarget.insert(target, look);
            }
        }
        paths << it.key();
        targets << target;
        ++byTarget[target].files;
    }
    // Which files the player changed: their content, read several at a time.
    if (!checkChanges)
        paths.clear();
    QVector<char> changed(paths.size(), 0);
    char *const changedAt = changed.data();
    forEachFileInParallel(int(paths.size()), [&](int index, QByteArray &) {
        const QString &relative = paths.at(index);
        changedAt[index] = isOurs(rec.files.value(relative), absolutePath(root, relative)) ? 0 : 1;
    });
    for (int i = 0; i < paths.size(); ++i) {
        if (changed.at(i))
            byTarget[targets.at(i)].changedFiles << paths.at(i);
    }
    for (const InstalledLook &look : std::as_const(byTarget)) {
        if (look.files > 0)
            list << look;
    }
    // An armor's pieces in the order the player sees them (Head, Body, Arms,
    // Waist, Legs); everything else by its folder.
    const auto key = [](const InstalledLook &look) {
        const layout::Target target = layout::parseTarget(look.target);
        if (target.kind == layout::Target::Kind::ArmorPiece)
            return qMakePair(layout::armorModel(target.female, target.modelFolder),
                             layout::shownPosition(target.piece));
        return qMakePair(look.target, 0);
    };
    std::stable_sort(list.begin(), list.end(),
                     [&key](const InstalledLook &a, const InstalledLook &b) { return key(a) < key(b); });
    return list;
}

int keptAsideCount(const QString &nativePc, const QStringList &installed)
{
    const QString root = record::cleanRoot(nativePc);
    int count = 0;
    for (const QString &relative : installed) {
        if (record::present(QFileInfo(record::backupPath(root, relative))))
            ++count;
    }
    return count;
}

QString keptOriginalsFolder(const QString &nativePc)
{
    return QDir::toNativeSeparators(record::backupRoot(record::cleanRoot(nativePc)));
}

bool hasInstallRecord(const QString &nativePc)
{
    const QFileInfo info(record::recordFolderPath(record::cleanRoot(nativePc)));
    return info.isDir() && !record::isLink(info);
}

} // namespace gw
