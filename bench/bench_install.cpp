// bench_install: how long the install of one armor look takes, the way the
// armor transmog does it (its five pieces planned side by side, then put into
// nativePC through the install record as one change), next to a plain
// `cp -r` of the same look folder, which is the floor for moving that many
// bytes. Source and game folder lie in one temporary folder, on one volume.
// Runs alternate between the two, destinations are cleared between runs, and
// the medians are compared.
//
// The install syncs what it writes to disk before the record says it is
// there; `cp -r` does not. What that costs is measured with the same install
// run with syncing turned off, in the same rotation.
//
// Usage: bench_install [small-runs large-runs]   (default 11 and 9)
// Last lines: "sync cost small=<x> large=<y>" (install median with syncing /
// without) and "ratio small=<x> large=<y>" (install median, syncing, / cp median).

#include "benchutil.h"
#include "gamedata.h"

#include "core/pipeline.h"
#include "core/sysfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <algorithm>
#include <cstdio>

namespace {

using bench::median;
using bench::out;

const char *const kPieces[] = {"helm", "body", "arm", "wst", "leg"};


QString peakResidentMemory()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return QStringLiteral("n/a");
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray &line : lines) {
        if (line.startsWith("VmHWM:"))
            return QString::fromLatin1(line.mid(6).simplified());
    }
    return QStringLiteral("n/a");
}


int countFiles(const QString &folder)
{
    int n = 0;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        ++n;
    }
    return n;
}

// Writes pending data to disk and gives the file system a moment, so that one
// run's write-back (and, on volumes mounted with discard, the trimming of the
// folder just cleared) does not land in the next run's time. Not timed.
void settle()
{
    static const QString sync = QStandardPaths::findExecutable(QStringLiteral("sync"));
    if (!sync.isEmpty())
        QProcess::execute(sync, {});
    QThread::msleep(1000);
}

bool clearFolder(const QString &folder)
{
    QDir dir(folder);
    if (dir.exists() && !dir.removeRecursively()) {
        out() << "error: could not clear " << folder << "\n";
        return false;
    }
    return true;
}

// Seconds spent in each step of one install run.
struct Phases
{
    double plan = 0;
    double install = 0;
};

// The install of the whole look, as the armor transmog does it. Returns the
// seconds taken, or a negative value on failure.
double timeInstall(const QString &look, const QString &nativePc, Phases &phases)
{
    QElapsedTimer timer;
    timer.start();
    QElapsedTimer step;
    step.start();
    QList<gw::LookInstall> looks;
    for (const char *piece : kPieces) {
        const QString word = QLatin1String(piece);
        looks << gw::LookInstall{look + QLatin1Char('/') + word, QStringLiteral("pl/f_equip/pl004_0000/") + word,
                                 gw::RenameRule::armorPiece(QStringLiteral("004"), QStringLiteral("0000"), false)};
    }
    const QList<gw::InstallPlan> plans = gw::planInstalls(looks);
    for (const gw::InstallPlan &plan : plans) {
        if (!plan.ok()) {
            out() << "error: planning failed: " << plan.result.problems.first().path << "\n";
            return -1;
        }
    }
    phases.plan += step.nsecsElapsed() / 1e9;
    step.start();
    const QList<gw::Result> installs = gw::installPlans(plans, nativePc);
    phases.install += step.nsecsElapsed() / 1e9;
    for (const gw::Result &install : installs) {
        if (!install.ok()) {
            out() << "error: install failed: " << install.problems.first().path << " "
                  << install.problems.first().reason << "\n";
            return -1;
        }
    }
    return timer.nsecsElapsed() / 1e9;
}

// `cp -r`; with `sync`, followed by `sync -f` on the copy, which writes
// everything of that file system to disk in one call (the floor for a copy
// that is on disk when it ends; other programs' writes to it count too).
double timeCopy(const QString &look, const QString &destination, bool sync)
{
    QElapsedTimer timer;
    timer.start();
    QProcess cp;
    cp.start(QStringLiteral("cp"), {QStringLiteral("-r"), look, destination});
    if (!cp.waitForFinished(-1) || cp.exitStatus() != QProcess::NormalExit || cp.exitCode() != 0) {
        out() << "error: cp -r failed: " << cp.errorString() << " " << cp.readAllStandardError() << "\n";
        return -1;
    }
    if (sync) {
        QProcess syncfs;
        syncfs.start(QStringLiteral("sync"), {QStringLiteral("-f"), destination});
        if (!syncfs.waitForFinished(-1) || syncfs.exitStatus() != QProcess::NormalExit || syncfs.exitCode() != 0) {
            out() << "error: sync -f failed: " << syncfs.errorString() << " " << syncfs.readAllStandardError() << "\n";
            return -1;
        }
    }
    return timer.nsecsElapsed() / 1e9;
}

QString listOf(const QVector<double> &values)
{
    QStringList parts;
    for (double v : values)
        parts << QString::number(v, 'f', 3);
    return parts.join(QLatin1Char(' '));
}

struct Ratios
{
    double toCopy = -1;   // install (syncing) / cp -r
    double syncCost = -1; // install syncing / install not syncing
};

// Runs one size; returns its ratios (negative on failure).
Ratios runSize(const QString &base, const QString &label, int filesPerPiece, qint64 bytesPerFile, int runs)
{
    Ratios failed;
    const QString root = base + QLatin1Char('/') + label;
    const QString extracted = root + QStringLiteral("/extracted");
    const QString game = root + QStringLiteral("/game");
    const QString nativePc = game + QStringLiteral("/nativePC");
    const QString cpDestination = root + QStringLiteral("/cp/pl068_0002");

    gendata::Sizes sizes;
    sizes.filesPerPiece = filesPerPiece;
    sizes.bytesPerFile = bytesPerFile;
    const QStringList written = gendata::writeArmorLook(extracted, QStringLiteral("f"), 68, 2, sizes);
    const QString look = extracted + QStringLiteral("/pl/f_equip/pl068_0002");
    const qint64 totalBytes = written.size() * bytesPerFile;
    out() << label << ": one look, " << written.size() << " files (" << filesPerPiece << " in each of 5 mod/ folders), "
          << QString::number(bytesPerFile / 1024.0, 'f', 0) << " KiB each, "
          << QString::number(totalBytes / (1024.0 * 1024.0), 'f', 1) << " MiB; " << runs << " runs each\n";
    out().flush();
    if (written.size() != 5 * (filesPerPiece + 6)) {
        out() << "error: the generator wrote " << written.size() << " files\n";
        return failed;
    }
    QDir().mkpath(root + QStringLiteral("/cp"));
    QDir().mkpath(game);
    settle();

    QVector<double> installTimes;
    QVector<double> unsyncedTimes;
    QVector<double> copyTimes;
    QVector<double> syncedCopyTimes;
    QVector<double> planTimes;
    QVector<double> placeTimes;
    for (int run = 0; run < runs; ++run) {
        // Rotate which goes first, so that none always follows another.
        for (int step = 0; step < 4; ++step) {
            // 0 install, 1 install without syncing, 2 cp -r, 3 cp -r and sync -f
            const int which = (step + run) % 4;
            if (which < 2) {
                Phases phases;
                gw::sysfile::setSyncing(which == 0);
                const double t = timeInstall(look, nativePc, phases);
                gw::sysfile::setSyncing(true);
                if (t < 0)
                    return failed;
                if (which == 0) {
                    planTimes << phases.plan;
                    placeTimes << phases.install;
                }
                const int installed = countFiles(nativePc + QStringLiteral("/pl"));
                const QString sample = nativePc + QStringLiteral("/pl/f_equip/pl004_0000/arm/mod/f_arm004_0000.mod3");
                if (installed != written.size() || !QFile::exists(sample)) {
                    out() << "error: " << installed << " files installed, " << written.size() << " expected\n";
                    return failed;
                }
                (which == 0 ? installTimes : unsyncedTimes) << t;
                // The game folder stays, as a player's does; nativePC goes.
                if (!clearFolder(nativePc))
                    return failed;
            } else {
                const double t = timeCopy(look, cpDestination, which == 3);
                if (t < 0)
                    return failed;
                if (countFiles(cpDestination) != written.size()) {
                    out() << "error: cp -r copied " << countFiles(cpDestination) << " files\n";
                    return failed;
                }
                (which == 2 ? copyTimes : syncedCopyTimes) << t;
                if (!clearFolder(cpDestination))
                    return failed;
            }
            settle();
        }
    }

    const double installMedian = median(installTimes);
    const double unsyncedMedian = median(unsyncedTimes);
    const double copyMedian = median(copyTimes);
    out() << "  install (plan + copy into nativePC): median " << QString::number(installMedian, 'f', 3)
          << " s  [" << listOf(installTimes) << "]\n";
    out() << "  the same, syncing turned off:        median " << QString::number(unsyncedMedian, 'f', 3)
          << " s  [" << listOf(unsyncedTimes) << "]\n";
    out() << "    of which plan (walk, opening each file, renames) " << QString::number(median(planTimes), 'f', 3)
          << " s, install into nativePC " << QString::number(median(placeTimes), 'f', 3) << " s (medians)\n";
    out() << "  cp -r of the look folder:            median " << QString::number(copyMedian, 'f', 3) << " s  ["
          << listOf(copyTimes) << "]\n";
    const double syncedCopyMedian = median(syncedCopyTimes);
    out() << "  cp -r, then sync -f:                 median " << QString::number(syncedCopyMedian, 'f', 3) << " s  ["
          << listOf(syncedCopyTimes) << "]\n";
    out() << "  install / (cp -r, then sync -f): " << QString::number(installMedian / syncedCopyMedian, 'f', 2) << "\n";
    out() << "  install / cp: " << QString::number(installMedian / copyMedian, 'f', 2)
          << "; syncing costs " << QString::number((installMedian - unsyncedMedian) * 1000, 'f', 0) << " ms ("
          << QString::number(installMedian / unsyncedMedian, 'f', 2) << "x the install without it)\n";
    out() << "  peak resident memory after " << label << " (VmHWM): " << peakResidentMemory() << "\n";
    out().flush();
    clearFolder(root);
    Ratios ratios;
    if (copyMedian > 0 && unsyncedMedian > 0) {
        ratios.toCopy = installMedian / copyMedian;
        ratios.syncCost = installMedian / unsyncedMedian;
    }
    return ratios;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (QStandardPaths::findExecutable(QStringLiteral("cp")).isEmpty()) {
        out() << "error: this benchmark compares against cp, which was not found\n";
        return 1;
    }
    QTemporaryDir base;
    if (!base.isValid()) {
        out() << "error: no temporary folder: " << base.errorString() << "\n";
        return 1;
    }
    out() << "Install of one armor look against cp -r of the same folder, in " << base.path() << "\n";
    out() << "peak resident memory at start (VmHWM): " << peakResidentMemory() << "\n";

    // Runs of each size: "bench_install [small large]".
    const QStringList args = app.arguments();
    const int smallRuns = args.size() > 1 ? qMax(1, args.at(1).toInt()) : 11;
    const int largeRuns = args.size() > 2 ? qMax(1, args.at(2).toInt()) : 9;
    const Ratios small = runSize(base.path(), QStringLiteral("small"), 6, 512 * 1024, smallRuns);
    if (small.toCopy < 0)
        return 1;
    const Ratios large = runSize(base.path(), QStringLiteral("large"), 600, 100 * 1024, largeRuns);
    if (large.toCopy < 0)
        return 1;

    out() << "sync cost small=" << QString::number(small.syncCost, 'f', 2)
          << " large=" << QString::number(large.syncCost, 'f', 2) << "\n";
    out() << "ratio small=" << QString::number(small.toCopy, 'f', 2)
          << " large=" << QString::number(large.toCopy, 'f', 2) << "\n";
    return 0;
}
