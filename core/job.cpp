/*
 * Carries out one request and gathers what became of it in a JobOutcome. runJob picks the branch
 * by kind. Armor and weapon requests first settle the looks that need no copying, then hand the
 * rest to installLooks, which plans them, installs the plans as one change and writes each state
 * back through an index into the outcome's list. Job runs the same function on a pool thread: the
 * worker fills in the result, and a semaphore holds wait() and the destructor until it is done.
 */
#include "core/job.h"

#include "core/layout.h"
#include "core/looks.h"
#include "core/pipeline.h"
#include "core/recovery.h"
#include "core/removal.h"
#include "core/repair.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QThreadPool>

#include <algorithm>
#include <utility>

namespace gw {

namespace {

// Whatever installedLooks reports in its Result is dropped: the set only serves to tell whether a
// target was in use before.
QSet<QString> installedTargets(const QString &nativePc)
{
    Result ignored;
    QSet<QString> targets;
    for (const InstalledLook &look : installedLooks(nativePc, ignored, false))
        targets.insert(look.target);
    return targets;
}

// Plans the looks side by side, counts what is to be written, installs the
// plans as one change and fills in each look's state. `looks[i]` belongs to
// `outcomes[index[i]]`.
void installLooks(const JobRequest &request, const QList<LookInstall> &looks, const QVector<int> &index,
                  JobOutcome &out, JobControl *control)
{
    // Plans are matched to looks by position, so the two lists must have the same order and
    // length.
    const QList<InstallPlan> plans = planInstalls(looks);
    QList<InstallPlan> ready;
    // Failed and empty plans drop out, so this list must grow together with `ready`. With index
    // {0, 2, 3} and an empty second plan it becomes {0, 3}, and results.at(1) goes to
    // out.looks[3].
    QVector<int> readyIndex;
    qint64 files = 0;
    qint64 bytes = 0;
    for (int i = 0; i < plans.size(); ++i) {
        const InstallPlan &plan = plans.at(i);
        LookOutcome &look = out.looks[index.at(i)];
        look.files = int(plan.files.size());
        look.result.merge(plan.result);
        // Asked before the test for no files, so a plan that failed without finding any counts as
        // Failed, not Empty.
        if (!plan.ok()) {
            look.state = LookOutcome::State::Failed;
            continue;
        }
        if (plan.files.isEmpty()) {
            look.state = LookOutcome::State::Empty;
            continue;
        }
        for (const InstallFile &file : plan.files)
            bytes += QFileInfo(file.source).size();
        files += plan.files.size();
        ready << plan;
        readyIndex << index.at(i);
    }
    if (ready.isEmpty())
        return;
    if (control)
        control->setTotal(files, bytes);
    // Must be read before the install: once the new looks are recorded, their own targets would be
    // in the set as well.
    const QSet<QString> before = installedTargets(request.nativePc);
    const QList<Result> results = installPlans(ready, request.nativePc, control);
    for (int i = 0; i < results.size(); ++i) {
        LookOutcome &look = out.looks[readyIndex.at(i)];
        const Result &result = results.at(i);
        look.result.merge(result);
        look.replacedEarlier = before.contains(look.target);
        look.keptAside = keptAsideCount(request.nativePc, result.installedFiles);
        // Cancelled comes first, so a stopped install is not shown as Partly or Failed, whatever
        // files its result lists.
        if (result.has(ProblemKind::Cancelled))
            look.state = LookOutcome::State::Cancelled;
        else if (result.ok())
            look.state = LookOutcome::State::Installed;
        else if (!result.installedFiles.isEmpty())
            look.state = LookOutcome::State::Partly;
        else
            look.state = LookOutcome::State::Failed;
    }
}

// Each requested piece gets an outcome, also one settled early as NoWorn, SameItem or Missing;
// only the others are passed on to be installed.
void runArmor(const JobRequest &request, JobOutcome &out, JobControl *control)
{
    const ArmorRequest &armor = request.armor;
    QList<ArmorPieceRequest> pieces = armor.pieces;
    // Sorts a copy, as the request is const; pieces with the same position keep the order of the
    // request.
    std::stable_sort(pieces.begin(), pieces.end(), [](const ArmorPieceRequest &a, const ArmorPieceRequest &b) {
        return layout::shownPosition(a.piece) < layout::shownPosition(b.piece);
    });
    QList<LookInstall> looks;
    QVector<int> index;
    for (const ArmorPieceRequest &piece : std::as_const(pieces)) {
        LookOutcome look;
        look.piece = piece.piece;
        look.lookName = piece.look.hasPiece(piece.piece) ? piece.look.pieceName(piece.piece) : piece.look.name;
        look.mod = piece.look.isMod();
        look.modFolder = piece.look.modFolder;
        if (!piece.worn) {
            look.state = LookOutcome::State::NoWorn;
            out.looks << look;
            continue;
        }
        const ArmorEntry &worn = *piece.worn;
        look.wornName = worn.pieceName(piece.piece);
        // The swap turns the gender round: female and swapGender both true give false, so the
        // files go below m_equip; without the swap they go below f_equip.
        look.target = layout::armorPiece(armor.female != armor.swapGender, worn.modelFolderName(), piece.piece);
        // The look's own models over the same piece of the same gender:
        // every file would be written over itself.
        if (!look.mod && !armor.swapGender && piece.look.modelFolderName() == worn.modelFolderName()) {
            look.state = LookOutcome::State::SameItem;
            out.looks << look;
            continue;
        }
        const LookSource source =
            armorPieceSource(request.extracted, request.modsFolder, armor.female, piece.look, piece.piece);
        look.source = QDir::toNativeSeparators(source.path);
        if (!source.found) {
            look.state = LookOutcome::State::Missing;
            out.looks << look;
            continue;
        }
        looks << armorPieceInstall(source.path, piece.look, worn, piece.piece, armor.female, armor.swapGender);
        // Taken before the append, so it is the position the look is about to get: with two looks
        // in the list, 2.
        index << int(out.looks.size());
        out.looks << look;
    }
    installLooks(request, looks, index, out, control);
}

void runWeapon(const JobRequest &request, JobOutcome &out, JobControl *control)
{
    const WeaponRequest &weapon = request.weapon;
    LookOutcome look;
    look.lookName = weapon.look.name;
    look.wornName = weapon.target.name;
    look.target = layout::weaponModel(weapon.target);
    if (weapon.look.key == weapon.target.key) {
        look.state = LookOutcome::State::SameItem;
        out.looks << look;
        return;
    }
    const LookSource source = weaponSource(request.extracted, weapon.look);
    look.source = QDir::toNativeSeparators(source.path);
    if (!source.found) {
        look.state = LookOutcome::State::Missing;
        out.looks << look;
        return;
    }
    // Appended before the call because installLooks writes to out.looks[0]; the local `look` is
    // only a copy from here on.
    out.looks << look;
    installLooks(request, {weaponInstall(source.path, weapon.look, weapon.target, weapon.part)}, {0}, out, control);
}

} // namespace

JobOutcome runJob(const JobRequest &request, JobControl *control)
{
    JobOutcome out;
    out.kind = request.kind;
    switch (request.kind) {
    case JobRequest::Kind::Armor:
        runArmor(request, out, control);
        break;
    case JobRequest::Kind::Weapon:
        runWeapon(request, out, control);
        break;
    case JobRequest::Kind::Remove:
        out.result = removeInstalled(request.nativePc, request.folder);
        break;
    case JobRequest::Kind::Recover:
        // Asked before the recovery runs, so that it tells what was found and not what is left
        // afterwards.
        out.interrupted = interruptedChange(request.nativePc);
        out.result = recoverInterrupted(request.nativePc);
        break;
    case JobRequest::Kind::Repair:
        out.result = repairDamagedRecord(request.nativePc);
        break;
    }
    // One cancelled look marks the whole job as cancelled. Removal, recovery and repair have no
    // looks, so their result stays as set above.
    for (const LookOutcome &look : std::as_const(out.looks)) {
        out.result.merge(look.result);
        out.cancelled = out.cancelled || look.state == LookOutcome::State::Cancelled;
    }
    return out;
}

Job::Job(JobRequest request, QObject *parent)
    : QObject(parent)
    , asked(std::move(request))
{
}

Job::~Job()
{
    // The worker uses this object's members, so they must outlive it.
    wait();
}

void Job::start()
{
    // A job runs once: a second call does nothing, even after the first run has ended.
    if (started)
        return;
    started = true;
    // Set before the worker is queued, so the job counts as running while it waits for a free
    // thread, and the worker's own false cannot be overwritten.
    running.store(true);
    QThreadPool::globalInstance()->start([this] {
        result = runJob(asked, &control);
        running.store(false);
        // Queued to the job's thread; dropped by Qt if the job is gone by then.
        QMetaObject::invokeMethod(this, [this] { Q_EMIT finished(); }, Qt::QueuedConnection);
        // Comes last: a waiting destructor may go on from here, so the worker must not touch the
        // object afterwards.
        done.release();
    });
}

bool Job::canCancel() const
{
    return asked.kind == JobRequest::Kind::Armor || asked.kind == JobRequest::Kind::Weapon;
}

void Job::cancel()
{
    if (canCancel())
        control.cancel();
}

void Job::wait()
{
    // Without a worker no release would ever come, and acquire would block for good.
    if (!started)
        return;
    // Takes the worker's one permit and gives it back, so a later wait(), such as the
    // destructor's, passes at once.
    done.acquire();
    done.release();
}

} // namespace gw
