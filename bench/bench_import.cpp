// bench_import: how long the import of a large downloaded mod takes (the scan
// that finds its looks, then the import into mods/ through a temporary
// folder), next to `bsdtar -xf` of the same archive, which unpacks it with the
// same library and nothing else. The archive (about 300 MB of data that does
// not compress, in the game's layout, as a zip whose entries are stored) is
// made in a temporary folder; runs alternate, destinations are cleared
// between runs, and the medians are compared.
//
// Usage: bench_import [runs [megabytes]]   (default 5 and 300)
// Last line: "ratio import/bsdtar=<x>".

#include "benchutil.h"
#include "core/modimport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <archive.h>
#include <archive_entry.h>

#include <algorithm>
#include <cstdint>

namespace {

using bench::median;
using bench::out;



QString listOf(const QVector<double> &values)
{
    QStringList parts;
    for (double v : values)
        parts << QString::number(v, 'f', 3);
    return parts.join(QLatin1Char(' '));
}

// Pending writes go to disk between runs, so that one run's write-back does
// not land in the next one's time. Not timed.
void settle()
{
    static const QString sync = QStandardPaths::findExecutable(QStringLiteral("sync"));
    if (!sync.isEmpty())
        QProcess::execute(sync, {});
    QThread::msleep(500);
}

// Bytes that do not compress (xorshift), different for every file.
QByteArray noise(qint64 size, uint64_t seed)
{
    QByteArray bytes(int(size), Qt::Uninitialized);
    uint64_t x = seed * 0x9E3779B97F4A7C15ull + 1;
    auto *p = reinterpret_cast<unsigned char *>(bytes.data());
    for (qint64 i = 0; i + 8 <= size; i += 8) {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        memcpy(p + i, &x, 8);
    }
    return bytes;
}

// A full set for both genders: per piece a few large textures and small model
// files, plus a readme beside nativePC.
bool makeArchive(const QString &path, qint64 megabytes, int *files)
{
    archive *a = archive_write_new();
    archive_write_set_format_zip(a);
    archive_write_set_options(a, "zip:compression=store");
    if (archive_write_open_filename(a, QFile::encodeName(path).constData()) != ARCHIVE_OK) {
        out() << "error: " << archive_error_string(a) << "\n";
        archive_write_free(a);
        return false;
    }
    const char *const pieces[] = {"helm", "body", "arm", "wst", "leg"};
    const int bigFiles = 40;
    const qint64 bigSize = megabytes * 1024 * 1024 / bigFiles;
    *files = 0;
    const auto add = [&](const QByteArray &name, const QByteArray &data) {
        archive_entry *e = archive_entry_new();
        archive_entry_copy_pathname(e, name.constData());
        archive_entry_set_filetype(e, AE_IFREG);
        archive_entry_set_perm(e, 0644);
        archive_entry_set_size(e, data.size());
        archive_write_header(a, e);
        archive_write_data(a, data.constData(), size_t(data.size()));
        archive_entry_free(e);
        ++*files;
    };
    int big = 0;
    for (const char *gender : {"f", "m"}) {
        for (const char *piece : pieces) {
            const QByteArray folder =
                QByteArray("Big Mod v3/nativePC/pl/") + gender + "_equip/pl070_0000/" + piece + "/";
            for (int i = 0; i < 8; ++i)
                add(folder + "mod/" + gender + "_" + piece + "070_0000_" + QByteArray::number(i) + ".mod3",
                    noise(16 * 1024, uint64_t(*files)));
            for (int i = 0; i < bigFiles / 10; ++i)
                add(folder + "tex/" + gender + "_" + piece + "070_" + QByteArray::number(i) + "_BML.tex",
                    noise(bigSize, uint64_t(1000 + big++)));
        }
    }
    add("Big Mod v3/readme.txt", "a large look\n");
    const bool ok = archive_write_close(a) == ARCHIVE_OK;
    archive_write_free(a);
    return ok;
}

double timeImport(const QString &archive, const QString &mods)
{
    QElapsedTimer timer;
    timer.start();
    const gw::ModScan scan = gw::scanMod(archive);
    if (!scan.ok()) {
        out() << "error: " << gw::importProblemText(scan.problems.first()) << "\n";
        return -1;
    }
    const gw::ImportOutcome outcome = gw::importMod(scan, mods, QStringLiteral("Big Mod"));
    if (!outcome.ok()) {
        out() << "error: " << gw::importProblemText(outcome.problems.first()) << "\n";
        return -1;
    }
    return timer.nsecsElapsed() / 1e9;
}

double timeBsdtar(const QString &bsdtar, const QString &archive, const QString &destination)
{
    QDir().mkpath(destination);
    QElapsedTimer timer;
    timer.start();
    QProcess p;
    p.start(bsdtar, {QStringLiteral("-xf"), archive, QStringLiteral("-C"), destination});
    if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        out() << "error: bsdtar failed: " << p.readAllStandardError() << "\n";
        return -1;
    }
    return timer.nsecsElapsed() / 1e9;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int runs = args.size() > 1 ? qMax(1, args.at(1).toInt()) : 5;
    const qint64 megabytes = args.size() > 2 ? qMax(1, args.at(2).toInt()) : 300;
    const QString bsdtar = QStandardPaths::findExecutable(QStringLiteral("bsdtar"));
    if (bsdtar.isEmpty()) {
        out() << "error: bsdtar not found (Debian: libarchive-tools; scripts/deps.sh installs it)\n";
        return 1;
    }

    // Beside the build, on the disk the mods folder would be on, not in a RAM-backed /tmp.
    QTemporaryDir dir(QDir::currentPath() + QStringLiteral("/bench_import-XXXXXX"));
    if (!dir.isValid()) {
        out() << "error: no temporary folder: " << dir.errorString() << "\n";
        return 1;
    }
    const QString archive = dir.path() + QStringLiteral("/Big Mod v3.zip");
    int files = 0;
    if (!makeArchive(archive, megabytes, &files))
        return 1;
    out() << "archive: " << files << " files, " << QString::number(QFile(archive).size() / 1048576.0, 'f', 1)
          << " MiB (zip, stored); " << runs << " runs each\n";
    out().flush();

    const QString mods = dir.path() + QStringLiteral("/mods");
    const QString unpacked = dir.path() + QStringLiteral("/bsdtar");
    QVector<double> imports;
    QVector<double> unpacks;
    settle();
    for (int run = 0; run < runs; ++run) {
        for (int step = 0; step < 2; ++step) {
            const bool import = (step == 0) == (run % 2 == 0);
            const double t = import ? timeImport(archive, mods) : timeBsdtar(bsdtar, archive, unpacked);
            if (t < 0)
                return 1;
            (import ? imports : unpacks) << t;
            QDir(import ? mods : unpacked).removeRecursively();
            settle();
        }
    }
    const double ratio = median(imports) / median(unpacks);
    out() << "import (s): " << listOf(imports) << "  median " << QString::number(median(imports), 'f', 3) << "\n";
    out() << "bsdtar -xf (s): " << listOf(unpacks) << "  median " << QString::number(median(unpacks), 'f', 3)
          << "\n";
    out() << "ratio import/bsdtar=" << QString::number(ratio, 'f', 2) << "\n";
    return 0;
}
