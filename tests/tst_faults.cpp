// Faults the install core must survive without losing a player's file: a
// crash or a failing disk at every step of an install and of a removal, a
// record that cannot be saved, files changed behind Garbwright's back, links,
// and a real full disk.

#include "core/install.h"
#include "core/pipeline.h"
#include "core/record.h"
#include "core/recovery.h"
#include "core/removal.h"
#include "core/repair.h"
#include "core/testseam.h"

#include "coreenv.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtTest>

#include <algorithm>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

using gw::testseam::Fault;

const QString target = QStringLiteral("pl/f_equip/pl004_0000/helm");

// Every entry below `root` with what matters to a player: a file's bytes and
// modification time, a link's target, a folder's existence.
QMap<QString, QString> timedSnapshot(const QString &root)
{
    QMap<QString, QString> tree;
    const QDir base(root);
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        const QString relative = base.relativeFilePath(path);
        if (info.isSymLink()) {
            tree.insert(relative, QStringLiteral("link to ") + info.symLinkTarget());
        } else if (info.isDir()) {
            tree.insert(relative, QStringLiteral("dir"));
        } else {
            tree.insert(relative, QString::fromLatin1(QCryptographicHash::hash(readFile(path), QCryptographicHash::Sha256)
                                                          .toHex()
                                                          .left(16))
                                      + QLatin1Char(' ')
                                      + QString::number(info.lastModified().toMSecsSinceEpoch()));
        }
    }
    return tree;
}

// What differs between two snapshots, for a failure's message.
QString differences(const QMap<QString, QString> &expected, const QMap<QString, QString> &actual)
{
    QStringList lines;
    for (auto it = expected.constBegin(); it != expected.constEnd(); ++it) {
        if (!actual.contains(it.key()))
            lines << QStringLiteral("missing %1").arg(it.key());
        else if (actual.value(it.key()) != it.value())
            lines << QStringLiteral("changed %1: %2 -> %3").arg(it.key(), it.value(), actual.value(it.key()));
    }
    for (auto it = actual.constBegin(); it != actual.constEnd(); ++it) {
        if (!expected.contains(it.key()))
            lines << QStringLiteral("left behind %1").arg(it.key());
    }
    return lines.join(QLatin1Char('\n'));
}

bool setTime(const QString &path, qint64 msecs)
{
    QFile file(path);
    return file.open(QIODevice::ReadWrite)
        && file.setFileTime(QDateTime::fromMSecsSinceEpoch(msecs), QFileDevice::FileModificationTime);
}

#ifdef Q_OS_LINUX
// A small tmpfs of `size` (as mount's "size=" takes it) for one test, taken
// away again when the test ends. Mounting needs root.
class SmallDisk
{
public:
    explicit SmallDisk(const QString &size)
    {
        QProcess mount;
        mount.start(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                              QStringLiteral("size=") + size, QStringLiteral("tmpfs"), dir.path()});
        mounted = mount.waitForFinished(10000) && mount.exitCode() == 0;
    }
    ~SmallDisk()
    {
        if (mounted)
            QProcess::execute(QStringLiteral("umount"), {dir.path()});
    }
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool mounted = false;
    QString path() const { return dir.path(); }

private:
    QTemporaryDir dir;
};
#endif

QString problemsText(const gw::Result &result)
{
    QStringList lines;
    for (const gw::Problem &p : result.problems)
        lines << QStringLiteral("%1 %2 (%3) %4").arg(int(p.kind)).arg(p.path, p.reason, p.other);
    return lines.join(QLatin1Char('\n'));
}

// A game folder holding player's files, some in the way of a small look.
struct Game
{
    QTemporaryDir dir;
    QString nativePc = dir.path() + QStringLiteral("/game/nativePC");
    QString look = dir.path() + QStringLiteral("/look");

    Game()
    {
        const QStringList lookFiles{"mod/f_helm004_0000.mod3", "mod/f_helm004_0000.mrl3", "mod/f_helm004_0000.ctc",
                                    "tex/t1.tex", "tex/deep/t2.tex", "sound/f_helm004.nbnk"};
        for (const QString &file : lookFiles)
            writeFile(look + QLatin1Char('/') + file, "look: " + file.toUtf8());
        // The player's own files: two in the way, one beside, one elsewhere.
        writePlayers(target + "/mod/f_helm004_0000.mod3", "player's model");
        writePlayers(target + "/tex/t1.tex", "player's texture, longer than the look's");
        writePlayers(target + "/mod/player-only.txt", "beside");
        writePlayers(QStringLiteral("pl/m_equip/pl001_0000/body/mod/x.mod3"), "elsewhere");
    }

    void writePlayers(const QString &relative, const QByteArray &content)
    {
        const QString path = nativePc + QLatin1Char('/') + relative;
        writeFile(path, content);
        setTime(path, Q_INT64_C(1078833600000)); // an old time, so that a lost time shows
    }

    QList<gw::InstallFile> files() const
    {
        QList<gw::InstallFile> list;
        QDirIterator it(look, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            list.append({path, path.mid(look.size() + 1)});
        }
        return list;
    }

    gw::Result install() const { return gw::installFiles(files(), nativePc, target); }
    gw::Result remove() const { return gw::removeInstalled(nativePc, QStringLiteral("pl")); }
};

// The Game with the look already in place by hand, byte for byte: the
// player's files in the way are the look's own.
struct IdenticalGame : Game
{
    IdenticalGame()
    {
        for (const gw::InstallFile &file : files())
            writePlayers(target + QLatin1Char('/') + file.relative, readFile(file.source));
    }
};

// A game folder where a look was installed over two of the player's files
// (kept in the backup folder), and the player then edited one of the look's
// files: a re-install of another look goes over that edited file, whose
// earlier original is kept already.
struct EditedGame : Game
{
    QString second = dir.path() + QStringLiteral("/second");
    QString edited = target + QStringLiteral("/mod/f_helm004_0000.mod3");
    bool ready = false;

    EditedGame()
    {
        writeFile(second + QStringLiteral("/mod/f_helm004_0000.mod3"), "second look: model");
        writeFile(second + QStringLiteral("/tex/t1.tex"), "second look: texture");
        writeFile(second + QStringLiteral("/tex/new.tex"), "second look: a file the first had not");
        ready = install().ok();
        writePlayers(edited, "the player's edit of the look's model");
    }

    gw::Result reinstall() const
    {
        QList<gw::InstallFile> list;
        QDirIterator it(second, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            list.append({path, path.mid(second.size() + 1)});
        }
        return gw::installFiles(list, nativePc, target);
    }

    // Every content of the player's, by place: the originals the first
    // install kept and the edit.
    QMultiMap<QString, QByteArray> players() const
    {
        QMultiMap<QString, QByteArray> all;
        all.insert(target + "/mod/f_helm004_0000.mod3", "player's model");
        all.insert(target + "/mod/f_helm004_0000.mod3", "the player's edit of the look's model");
        all.insert(target + "/tex/t1.tex", "player's texture, longer than the look's");
        all.insert(target + "/mod/player-only.txt", "beside");
        all.insert(QStringLiteral("pl/m_equip/pl001_0000/body/mod/x.mod3"), "elsewhere");
        return all;
    }
};

// Checks, after an undo or a removal, that the game folder of an EditedGame
// holds no stray file and keeps every byte of the player's. `mentioned`: the
// kept copies the results named. `removed`: after the removal of everything
// (then no file of a look may be left); before it, every file that is not
// the player's must be in the record. Empty when all holds, else what not.
QString whatIsAmiss(const EditedGame &game, const QStringList &mentioned, bool removed)
{
    QStringList amiss;
    gw::record::Record record;
    gw::Result loaded;
    if (!gw::record::load(game.nativePc, record, loaded))
        return QStringLiteral("the record cannot be read: ") + problemsText(loaded);
    const QMultiMap<QString, QByteArray> players = game.players();
    const QString hidden = gw::recordFolderName();
    const QMap<QString, QByteArray> files = filesBelow(game.nativePc);
    const QString backup = hidden + QStringLiteral("/backup/");
    for (auto it = files.constBegin(); it != files.constEnd(); ++it) {
        const QString &path = it.key();
        if (path.endsWith(QLatin1String(".garbwright-part"))) {
            amiss << QStringLiteral("a temporary file is left: ") + path;
        } else if (path.startsWith(backup)) {
            const QString relative = path.mid(backup.size());
            const bool tracked = record.files.contains(relative) && record.files.value(relative).backup;
            const QString native = QDir::toNativeSeparators(game.nativePc + QLatin1Char('/') + path);
            if (!tracked && !mentioned.contains(native))
                amiss << QStringLiteral("in the backup, neither recorded nor named: ") + path;
        } else if (!path.startsWith(hidden + QLatin1Char('/'))) {
            const bool theirs = players.values(path).contains(it.value());
            if (!theirs && (removed || !record.files.contains(path)))
                amiss << QStringLiteral("not the player's and not recorded: ") + path;
        }
    }
    // Every content of the player's is in place, or kept (recorded or named).
    for (auto it = players.constBegin(); it != players.constEnd(); ++it) {
        if (files.value(it.key()) == it.value())
            continue;
        bool kept = false;
        for (auto file = files.constBegin(); !kept && file != files.constEnd(); ++file)
            kept = file.key().startsWith(backup + it.key()) && file.value() == it.value();
        if (!kept)
            amiss << QStringLiteral("lost: %1 \"%2\"").arg(it.key(), QString::fromUtf8(it.value()));
    }
    return amiss.join(QLatin1Char('\n'));
}

// Cuts the power after an operation that stopped dead: the process is gone
// (with what it meant to sync), and the disk keeps only what was synced.
bool cutThePower(QString *error)
{
    gw::record::fsop::forgetChanges();
    return gw::testseam::powerCut(error);
}

// The sweeps of every step spare the disk's wait: syncs reach the seam
// only (which is all a simulated power cut heeds).
struct SimulatedSyncs
{
    SimulatedSyncs() { gw::testseam::setSyncsSimulated(true); }
    ~SimulatedSyncs() { gw::testseam::setSyncsSimulated(false); }
    SimulatedSyncs(const SimulatedSyncs &) = delete;
    SimulatedSyncs &operator=(const SimulatedSyncs &) = delete;
};

int stepsOf(const std::function<void()> &operation)
{
    gw::testseam::disarm();
    operation();
    return gw::testseam::stepsTaken();
}

} // namespace

class TestFaults : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { gw::testseam::disarm(); gw::testseam::setFailRecordSave(false); }
    void crashAtEveryStepOfAnInstall();
    void crashAtEveryStepOfARemoval();
    void crashAtEveryStepOfSeveralPieces();
    void diskFailsAtEveryStep_data();
    void diskFailsAtEveryStep();
    void recordThatCannotBeSavedStopsTheInstall();
    void recordFolderIsAFile();
    void changesBehindGarbwrightsBack_data();
    void changesBehindGarbwrightsBack();
    void removalErrorPaths_data();
    void removalErrorPaths();
    void recordedFileBecameAFolder();
    void keptCopyGoneMissing();
    void hiddenFileInAToolMadeFolderStays();
    void permissionDeniedForAPlainUser();
    void twoInstancesAtOnce();
    void unusableGameFolders_data();
    void unusableGameFolders();
    void lookBeyondAnyLookIsRefused();
    void powerCutAtEveryStep_data();
    void powerCutAtEveryStep();
    void reinstallOverAnEditedFile_data();
    void reinstallOverAnEditedFile();
    void crashDuringTheUndoOfAReinstall();
    void crashOrFailureOverIdenticalFiles_data();
    void crashOrFailureOverIdenticalFiles();
    void undoErrorsReachThePlayer_data();
    void undoErrorsReachThePlayer();
    void undoErrorsGoToTheirPiece();
    void entriesOfOlderRecordsAreThePlayers();
    void oversizedRecordIsNotRead();
    void recordOnARealFullDisk();
    void lookFileNamesThatAreNotText();
    void renameAndSyncFailingAtRandom();
    void links_data();
    void links();
    void playersLinkComesBackAsALink();
    void realFullDisk();
    void keptCopiesOnAFullDiskGiveTheSystemsReason();
};

void TestFaults::crashAtEveryStepOfAnInstall()
{
    const SimulatedSyncs simulated;
    int steps = 0;
    {
        Game game;
        steps = stepsOf([&] { QVERIFY(game.install().ok()); });
    }
    QVERIFY2(steps > 10, qPrintable(QString::number(steps)));
    for (int k = 0; k < steps; ++k) {
        Game game;
        const auto before = timedSnapshot(game.nativePc);
        gw::testseam::arm(Fault::Crash, k);
        game.install();
        gw::testseam::disarm();
        // The next start finds the interrupted install and rolls it back.
        const gw::Result recovered = gw::recoverInterrupted(game.nativePc);
        QVERIFY2(recovered.ok(), qPrintable(QStringLiteral("step %1: %2").arg(k).arg(problemsText(recovered))));
        QVERIFY2(timedSnapshot(game.nativePc) == before, qPrintable(QStringLiteral("crash at step %1").arg(k)));
        // And the folder is usable again: install and remove round-trip.
        QVERIFY(game.install().ok());
        QVERIFY(game.remove().ok());
        QVERIFY2(timedSnapshot(game.nativePc) == before, qPrintable(QStringLiteral("after step %1").arg(k)));
    }
}

void TestFaults::crashAtEveryStepOfARemoval()
{
    const SimulatedSyncs simulated;
    int steps = 0;
    {
        Game game;
        QVERIFY(game.install().ok());
        steps = stepsOf([&] { QVERIFY(game.remove().ok()); });
    }
    QVERIFY2(steps > 5, qPrintable(QString::number(steps)));
    for (int k = 0; k < steps; ++k) {
        Game game;
        const auto before = timedSnapshot(game.nativePc);
        QVERIFY(game.install().ok());
        const auto installed = timedSnapshot(game.nativePc);
        gw::testseam::arm(Fault::Crash, k);
        game.remove();
        gw::testseam::disarm();
        // The next start finishes the removal that was under way; one that
        // stopped before it was announced never began.
        const gw::Result recovered = gw::recoverInterrupted(game.nativePc);
        QVERIFY2(recovered.ok(), qPrintable(QStringLiteral("step %1: %2").arg(k).arg(problemsText(recovered))));
        const auto after = timedSnapshot(game.nativePc);
        QVERIFY2(after == before || (k == 0 && after == installed),
                 qPrintable(QStringLiteral("crash at step %1").arg(k)));
        QVERIFY(game.remove().ok());
        QVERIFY2(timedSnapshot(game.nativePc) == before, qPrintable(QStringLiteral("after step %1").arg(k)));
    }
}

void TestFaults::crashAtEveryStepOfSeveralPieces()
{
    const SimulatedSyncs simulated;
    // Several pieces as one change, one of them replacing an earlier look:
    // a crash anywhere leaves a folder the next start brings back to one the
    // record covers (the earlier look still there, or already gone), and
    // removal then gives back the player's folder as it was.
    const auto change = [](const Game &game) {
        const QString second = game.dir.path() + QStringLiteral("/second");
        writeFile(second + QStringLiteral("/mod/f_helm004_0000.mod3"), "second look");
        writeFile(second + QStringLiteral("/tex/t9.tex"), "second texture");
        const gw::RenameRule rule = gw::RenameRule::armorPiece(QStringLiteral("004"), QStringLiteral("0000"), false);
        const QList<gw::InstallPlan> plans{
            gw::planInstall({second, target, rule}),
            gw::planInstall({game.look, QStringLiteral("pl/f_equip/pl004_0000/body"), rule}),
        };
        return gw::installPlans(plans, game.nativePc);
    };
    int steps = 0;
    {
        Game game;
        QVERIFY(game.install().ok());
        steps = stepsOf([&] {
            for (const gw::Result &result : change(game))
                QVERIFY2(result.ok(), qPrintable(problemsText(result)));
        });
    }
    QVERIFY2(steps > 20, qPrintable(QString::number(steps)));
    for (int k = 0; k < steps; ++k) {
        Game game;
        const auto before = timedSnapshot(game.nativePc);
        QVERIFY(game.install().ok());
        const auto earlier = timedSnapshot(game.nativePc);
        gw::testseam::arm(Fault::Crash, k);
        change(game);
        gw::testseam::disarm();
        const gw::Result recovered = gw::recoverInterrupted(game.nativePc);
        QVERIFY2(recovered.ok(), qPrintable(QStringLiteral("step %1: %2").arg(k).arg(problemsText(recovered))));
        const auto after = timedSnapshot(game.nativePc);
        QVERIFY2(after == earlier || after == before, qPrintable(QStringLiteral("crash at step %1").arg(k)));
        // The folder is usable again: the change goes through and comes off.
        for (const gw::Result &result : change(game))
            QVERIFY2(result.ok(), qPrintable(QStringLiteral("step %1: %2").arg(k).arg(problemsText(result))));
        QVERIFY(game.remove().ok());
        QVERIFY2(timedSnapshot(game.nativePc) == before, qPrintable(QStringLiteral("after step %1").arg(k)));
    }
}

void TestFaults::diskFailsAtEveryStep_data()
{
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("duringRemoval");
    QTest::newRow("full disk, install") << "No space left on device" << false;
    QTest::newRow("permission denied, install") << "Permission denied" << false;
    QTest::newRow("full disk, removal") << "No space left on device" << true;
    QTest::newRow("permission denied, removal") << "Permission denied" << true;
}

void TestFaults::diskFailsAtEveryStep()
{
    const SimulatedSyncs simulated;
    QFETCH(QString, reason);
    QFETCH(bool, duringRemoval);
    int steps = 0;
    {
        Game game;
        if (duringRemoval)
            QVERIFY(game.install().ok());
        steps = stepsOf([&] { QVERIFY(duringRemoval ? game.remove().ok() : game.install().ok()); });
    }
    for (int k = 0; k < steps; ++k) {
        Game game;
        const auto before = timedSnapshot(game.nativePc);
        if (duringRemoval)
            QVERIFY(game.install().ok());
        gw::testseam::arm(Fault::Fail, k, reason);
        const gw::Result failed = duringRemoval ? game.remove() : game.install();
        gw::testseam::disarm();
        // A failed step is said, with the system's reason.
        QVERIFY2(!failed.ok() || failed.keptChanged.isEmpty(), qPrintable(QString::number(k)));
        for (const gw::Problem &p : failed.problems)
            QVERIFY2(p.reason.isEmpty() || p.reason == reason || p.kind == gw::ProblemKind::RecordWriteFailed,
                     qPrintable(p.reason));
        // Whatever stopped, a removal afterwards gives the folder back as it was.
        const gw::Result removed = game.remove();
        QVERIFY2(removed.ok(), qPrintable(QStringLiteral("step %1: %2").arg(k).arg(problemsText(removed))));
        QVERIFY2(timedSnapshot(game.nativePc) == before, qPrintable(QStringLiteral("failure at step %1").arg(k)));
    }
}

void TestFaults::recordThatCannotBeSavedStopsTheInstall()
{
    Game game;
    const auto before = timedSnapshot(game.nativePc);
    gw::testseam::setFailRecordSave(true);
    const gw::Result result = game.install();
    gw::testseam::setFailRecordSave(false);
    QVERIFY(result.has(gw::ProblemKind::RecordWriteFailed));
    QVERIFY(result.installedFiles.isEmpty());
    QCOMPARE(timedSnapshot(game.nativePc), before);
}

void TestFaults::recordFolderIsAFile()
{
    // A cause no user can bypass, root included: the record cannot be written
    // where a plain file is in the way of its folder.
    Game game;
    QVERIFY(writeFile(game.nativePc + QLatin1Char('/') + gw::recordFolderName(), "not a folder"));
    const auto before = timedSnapshot(game.nativePc);
    const gw::Result result = game.install();
    QVERIFY2(!result.ok(), "the install went on without a record");
    QVERIFY(result.installedFiles.isEmpty());
    QCOMPARE(timedSnapshot(game.nativePc), before);
}

void TestFaults::changesBehindGarbwrightsBack_data()
{
    QTest::addColumn<QByteArray>("change");
    QTest::addColumn<bool>("sameSizeAndTime");
    QTest::addColumn<bool>("installAgain"); // another look goes over it before the removal
    // "look: mod/f_helm004_0000.mrl3" has 29 bytes.
    QTest::newRow("another mod writes over it") << QByteArray("another mod's material file") << false << false;
    QTest::newRow("another mod writes over it, then a new install") << QByteArray("another mod's material file")
                                                                     << false << true;
    QTest::newRow("same size and time, other bytes") << QByteArray("LOOK: MOD/F_HELM004_0000.MRL3") << true << false;
    QTest::newRow("same size and time, then a new install") << QByteArray("LOOK: MOD/F_HELM004_0000.MRL3") << true
                                                            << true;
}

void TestFaults::changesBehindGarbwrightsBack()
{
    QFETCH(QByteArray, change);
    QFETCH(bool, sameSizeAndTime);
    QFETCH(bool, installAgain);
    Game game;
    QVERIFY(game.install().ok());
    const QString path = game.nativePc + QLatin1Char('/') + target + QStringLiteral("/mod/f_helm004_0000.mrl3");
    const QFileInfo installed(path);
    const qint64 time = installed.lastModified().toMSecsSinceEpoch();
    if (sameSizeAndTime)
        QCOMPARE(change.size(), installed.size());
    QVERIFY(writeFile(path, change));
    if (sameSizeAndTime)
        QVERIFY(setTime(path, time));

    if (installAgain) {
        writeFile(game.look + QStringLiteral("/mod/f_helm004_0000.mrl3"), "a second look's material");
        QVERIFY(game.install().ok());
        QCOMPARE(readFile(path), QByteArray("a second look's material"));
    }
    const gw::Result removed = game.remove();
    QVERIFY2(removed.ok(), qPrintable(problemsText(removed)));
    // The other content is never lost: left in place, or kept and put back.
    QCOMPARE(readFile(path), change);
}

void TestFaults::removalErrorPaths_data()
{
    QTest::addColumn<int>("op");
    QTest::addColumn<int>("kind");
    QTest::newRow("a file that can't be removed")
        << int(gw::testseam::Op::RemoveFile) << int(gw::ProblemKind::RemoveFailed);
    QTest::newRow("a file that can't be put back")
        << int(gw::testseam::Op::Move) << int(gw::ProblemKind::RestoreFailed);
    QTest::newRow("a folder that can't be removed")
        << int(gw::testseam::Op::RemoveFolder) << int(gw::ProblemKind::FolderRemoveFailed);
}

void TestFaults::removalErrorPaths()
{
    QFETCH(int, op);
    QFETCH(int, kind);
    Game game;
    const auto before = timedSnapshot(game.nativePc);
    QVERIFY(game.install().ok());
    gw::testseam::armOn(gw::testseam::Op(op), 0, QStringLiteral("Permission denied"));
    const gw::Result failed = game.remove();
    gw::testseam::disarm();
    QVERIFY2(failed.has(gw::ProblemKind(kind)), qPrintable(problemsText(failed)));
    for (const gw::Problem &p : failed.problems) {
        QVERIFY2(p.path.startsWith(QDir::toNativeSeparators(game.nativePc)), qPrintable(p.path));
        QCOMPARE(p.reason, QStringLiteral("Permission denied"));
    }
    // Nothing is lost: the player's files are in place or still kept, and
    // pressing the button again finishes the job.
    const gw::Result again = game.remove();
    QVERIFY2(again.ok(), qPrintable(problemsText(again)));
    QCOMPARE(timedSnapshot(game.nativePc), before);
}

void TestFaults::recordedFileBecameAFolder()
{
    Game game;
    QVERIFY(game.install().ok());
    const QString file = target + QStringLiteral("/mod/f_helm004_0000.ctc");
    const QString path = game.nativePc + QLatin1Char('/') + file;
    QVERIFY(QFile::remove(path));
    QVERIFY(writeFile(path + QStringLiteral("/inside.txt"), "the player's"));
    const gw::Result removed = game.remove();
    QVERIFY2(removed.ok(), qPrintable(problemsText(removed)));
    QCOMPARE(removed.keptChanged, QStringList{file});
    QCOMPARE(readFile(path + QStringLiteral("/inside.txt")), QByteArray("the player's"));
}

void TestFaults::keptCopyGoneMissing()
{
    // The kept copy of a player's file has disappeared (deleted by hand): the
    // installed file still goes, and the message names what cannot come back.
    Game game;
    QVERIFY(game.install().ok());
    const QString file = target + QStringLiteral("/mod/f_helm004_0000.mod3");
    const QString kept = game.nativePc + QLatin1Char('/') + gw::recordFolderName() + QStringLiteral("/backup/") + file;
    QVERIFY(QFile::remove(kept));
    const gw::Result removed = game.remove();
    QCOMPARE(removed.problems.size(), 1);
    QCOMPARE(removed.problems.first().kind, gw::ProblemKind::KeptCopyMissing);
    QCOMPARE(removed.problems.first().path, QDir::toNativeSeparators(game.nativePc + QLatin1Char('/') + file));
    QVERIFY(!QFileInfo::exists(game.nativePc + QLatin1Char('/') + file));
    QVERIFY(game.remove().ok()); // said once, not at every removal
}

void TestFaults::hiddenFileInAToolMadeFolderStays()
{
    // A folder the install made that the system or the player has since put
    // only a hidden file in (Windows' desktop.ini, a file manager's
    // .directory) is not empty: it stays with that file.
    Game game;
    QVERIFY(game.install().ok());
    const QString hidden = game.nativePc + QLatin1Char('/') + target + QStringLiteral("/tex/deep/.directory");
    QVERIFY(writeFile(hidden, "[Desktop Entry]"));
#ifdef Q_OS_WIN
    QProcess::execute(QStringLiteral("attrib"), {QStringLiteral("+h"), QDir::toNativeSeparators(hidden)});
#endif
    const gw::Result removed = game.remove();
    QVERIFY2(removed.ok(), qPrintable(problemsText(removed)));
    QCOMPARE(readFile(hidden), QByteArray("[Desktop Entry]"));
    QVERIFY(!QFileInfo::exists(game.nativePc + QLatin1Char('/') + target + QStringLiteral("/tex/deep/t2.tex")));
}

void TestFaults::permissionDeniedForAPlainUser()
{
    // A real permission error, also where the tests run as root: the removal
    // runs in a child process as an unprivileged user, on a folder that user
    // may not change (on Windows: on files marked read-only).
    if (qEnvironmentVariableIsSet("GARBWRIGHT_FAULTS_CHILD"))
        QSKIP("in the child");
    Game game;
    const auto before = timedSnapshot(game.nativePc);
    QVERIFY(game.install().ok());
    const QString mod = game.nativePc + QLatin1Char('/') + target + QStringLiteral("/mod");

    QProcess child;
    QStringList arguments;
    QString program = QCoreApplication::applicationFilePath();
    QStringList readOnly; // Windows: the files marked read-only
#ifdef Q_OS_LINUX
    const bool root = QProcess::execute(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("test \"$(id -u)\" = 0")}) == 0;
    if (root) {
        // A copy of this program where the plain user may run it (the build
        // folder may be private), everything readable by that user, and the
        // piece's mod folder not writable by them.
        const QString copy = game.dir.path() + QStringLiteral("/tst_faults_child");
        QVERIFY(QFile::copy(program, copy));
        program = copy;
        QProcess::execute(QStringLiteral("chmod"), {QStringLiteral("-R"), QStringLiteral("a+rwX"), game.dir.path()});
        QProcess::execute(QStringLiteral("chmod"), {QStringLiteral("755"), mod});
        arguments << QStringLiteral("--reuid=65534") << QStringLiteral("--regid=65534") << QStringLiteral("--clear-groups")
                  << program;
        program = QStringLiteral("setpriv");
    } else
#endif
#ifdef Q_OS_WIN
    {
        // A folder's read-only mark does not keep Windows from changing what
        // is in it; a file's does: the system refuses to delete or replace a
        // read-only file, whoever asks, with "access denied".
        QDirIterator it(mod, QDir::Files);
        while (it.hasNext()) {
            const QString file = it.next();
            QVERIFY(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::ReadUser
                                                    | QFileDevice::ReadGroup | QFileDevice::ReadOther));
            QVERIFY2(!QFileInfo(file).isWritable(), qPrintable(file));
            readOnly << file;
        }
        QVERIFY(!readOnly.isEmpty());
    }
#else
    {
        if (!QFile::setPermissions(mod, QFileDevice::ReadOwner | QFileDevice::ExeOwner))
            QSKIP("the folder's permissions cannot be changed here");
    }
#endif
    arguments << QStringLiteral("childRemoval");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("GARBWRIGHT_FAULTS_CHILD"), game.nativePc);
    child.setProcessEnvironment(env);
    child.start(program, arguments);
    QVERIFY(child.waitForFinished(60000));
    const QString out = QString::fromUtf8(child.readAllStandardOutput());
    const QString err = QString::fromUtf8(child.readAllStandardError());
    if (child.error() == QProcess::FailedToStart || err.contains(QLatin1String("setpriv: ")))
        QSKIP(qPrintable(QStringLiteral("no unprivileged user can be used here: ") + err));
    QVERIFY2(out.contains(QLatin1String("RemoveFailed ")), qPrintable(out + err));
    // The system's code says "access denied", and so do its words (checked
    // where they do not depend on the system's language).
    QVERIFY2(out.contains(QLatin1String(" [access denied]")), qPrintable(out));
#ifndef Q_OS_WIN
    QVERIFY2(out.contains(QLatin1String("Permission denied")), qPrintable(out));
#endif
    QFile::setPermissions(mod, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    for (const QString &file : std::as_const(readOnly))
        QVERIFY(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    // The player's files are all still there or still kept; a removal with
    // the rights to do it finishes.
    const gw::Result again = game.remove();
    QVERIFY2(again.ok(), qPrintable(problemsText(again)));
    QCOMPARE(timedSnapshot(game.nativePc), before);
}

void TestFaults::twoInstancesAtOnce()
{
    // Two programs install two pieces into one game folder at the same time.
    // Each either installs or is told that the folder is busy; the record
    // covers what is on disk, and removal gives the folder back as it was.
    Game game;
    const auto before = timedSnapshot(game.nativePc);
    QList<QProcess *> children;
    const QStringList targets{QStringLiteral("pl/f_equip/pl004_0000/helm"), QStringLiteral("pl/f_equip/pl004_0000/body")};
    for (const QString &piece : targets) {
        auto *child = new QProcess(this);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("GARBWRIGHT_FAULTS_CHILD"), game.nativePc);
        child->setProcessEnvironment(env);
        child->start(QCoreApplication::applicationFilePath(), {QStringLiteral("childInstall"), game.look, piece});
        children << child;
    }
    QStringList outputs;
    for (QProcess *child : std::as_const(children)) {
        QVERIFY(child->waitForFinished(60000));
        outputs << QString::fromUtf8(child->readAllStandardOutput()).trimmed();
        delete child;
    }
    for (const QString &out : std::as_const(outputs))
        QVERIFY2(out == QLatin1String("installed") || out == QLatin1String("busy"), qPrintable(out));
    QVERIFY2(outputs.contains(QLatin1String("installed")), qPrintable(outputs.join(QLatin1Char(','))));
    for (int i = 0; i < targets.size(); ++i) {
        const bool installed = outputs.at(i) == QLatin1String("installed");
        QCOMPARE(QFileInfo::exists(game.nativePc + QLatin1Char('/') + targets.at(i) + QStringLiteral("/tex/deep/t2.tex")),
                 installed);
    }
    const gw::Result removed = game.remove();
    QVERIFY2(removed.ok(), qPrintable(problemsText(removed)));
    QCOMPARE(timedSnapshot(game.nativePc), before);
}

void TestFaults::unusableGameFolders_data()
{
    QTest::addColumn<QString>("nativePc"); // "<dir>" stands for a temporary folder
    QTest::newRow("the root") << "/nativePC";
    QTest::newRow("nativePC chosen as the game folder") << "<dir>/game/nativePC/nativePC";
    QTest::newRow("a folder inside nativePC") << "<dir>/game/nativePC/pl/nativePC";
    QTest::newRow("a relative game folder") << "game/nativePC";
}

void TestFaults::unusableGameFolders()
{
    // The core refuses to change a nativePC whose game folder cannot be one,
    // whatever the window let through: nothing is written anywhere.
    QFETCH(QString, nativePc);
    Game game;
    nativePc.replace(QStringLiteral("<dir>"), game.dir.path());
    const auto before = timedSnapshot(game.dir.path());
    const gw::Result installed = gw::installFiles(game.files(), nativePc, target);
    const gw::Result removed = gw::removeInstalled(nativePc, QStringLiteral("pl"));
    for (const gw::Result &result : {installed, removed}) {
        QCOMPARE(result.problems.size(), 1);
        QCOMPARE(result.problems.first().kind, gw::ProblemKind::UnusableGameFolder);
    }
    QVERIFY(!QFileInfo::exists(QStringLiteral("/nativePC")) || QFileInfo(QStringLiteral("/nativePC")).isDir());
    QCOMPARE(timedSnapshot(game.dir.path()), before);
}

void TestFaults::lookBeyondAnyLookIsRefused()
{
    // A look folder that goes deeper than any look (here 40 nested folders) is
    // not walked to its end: the plan says so and holds nothing to install.
    Game game;
    QString deep = game.look;
    for (int i = 0; i < 40; ++i)
        deep += QStringLiteral("/d");
    QVERIFY(writeFile(deep + QStringLiteral("/f.tex"), "deep"));
    const gw::InstallPlan plan = gw::planInstall(
        {game.look, target, gw::RenameRule::armorPiece(QStringLiteral("004"), QStringLiteral("0000"), false)});
    QVERIFY(plan.result.has(gw::ProblemKind::LookTooBig));
    QVERIFY(plan.files.isEmpty());
}

void TestFaults::renameAndSyncFailingAtRandom()
{
    // Installs under libfiu, with rename and sync failing at random: the
    // record's save, the renames into place and the undo's moves back. After
    // each, every file in the backup folder is either still covered by the
    // record (the next start or a removal brings it back) or named in the
    // install's result; and the next start with a removal gives the folder
    // back as it was.
#ifndef Q_OS_LINUX
    QSKIP("libfiu runs on Linux only");
#else
    if (qEnvironmentVariableIsSet("GARBWRIGHT_FAULTS_CHILD"))
        QSKIP("in the child");
    const QString fiuRun = QStandardPaths::findExecutable(QStringLiteral("fiu-run"));
    if (fiuRun.isEmpty())
        QSKIP("fiu-run (libfiu) is not installed");
    int failed = 0;
    for (int run = 0; run < 30; ++run) {
        IdenticalGame game;
        game.writePlayers(target + QStringLiteral("/tex/deep/t2.tex"), "the player's own t2, not the look's");
        const auto before = timedSnapshot(game.nativePc);
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("GARBWRIGHT_FAULTS_CHILD"), game.nativePc);
        child.setProcessEnvironment(env);
        child.start(fiuRun, QStringList{QStringLiteral("-x"), QStringLiteral("-c"),
                             QStringLiteral("enable_random name=posix/io/dir/rename,probability=0.25"),
                             QStringLiteral("-c"), QStringLiteral("enable_random name=posix/io/sync/*,probability=0.5"),
                             QCoreApplication::applicationFilePath(), QStringLiteral("childInstall"), game.look,
                             target});
        QVERIFY(child.waitForFinished(60000));
        const QString out = QString::fromUtf8(child.readAllStandardOutput());
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
                 qPrintable(out + QString::fromUtf8(child.readAllStandardError())));
        if (!out.startsWith(QLatin1String("installed")))
            ++failed;

        gw::record::Record record;
        gw::Result loaded;
        QVERIFY2(gw::record::load(game.nativePc, record, loaded), qPrintable(problemsText(loaded)));
        const QString backup = game.nativePc + QStringLiteral("/.garbwright/backup");
        for (const QString &relative : filesBelow(backup).keys()) {
            const bool covered = record.files.value(relative).backup;
            const bool named = out.contains(QDir::toNativeSeparators(backup + QLatin1Char('/') + relative));
            QVERIFY2(covered || named, qPrintable(QStringLiteral("run %1: %2 is neither recorded nor named:\n%3")
                                                     .arg(run).arg(relative, out)));
        }
        const gw::Result recovered = gw::recoverInterrupted(game.nativePc);
        QVERIFY2(recovered.ok(), qPrintable(QStringLiteral("run %1: %2").arg(run).arg(problemsText(recovered))));
        const gw::Result removed = game.remove();
        QVERIFY2(removed.ok(), qPrintable(QStringLiteral("run %1: %2").arg(run).arg(problemsText(removed))));
        const auto after = timedSnapshot(game.nativePc);
        QVERIFY2(after == before,
                 qPrintable(QStringLiteral("run %1:\n%2\n%3").arg(run).arg(out, differences(before, after))));
    }
    // The faults did strike.
    QVERIFY2(failed > 0, "no install failed under fault injection");
#endif
}

void TestFaults::links_data()
{
    QTest::addColumn<QString>("link");   // made a link, relative to nativePC
    QTest::addColumn<bool>("beforeInstall");
    QTest::newRow("a folder inside pl leads outside") << "pl/f_equip" << false;
    QTest::newRow("a folder inside pl leads outside, before the install") << "pl/f_equip" << true;
    QTest::newRow("pl leads outside, before the install") << "pl" << true;
    QTest::newRow("the kept-originals folder is a link") << ".garbwright/backup" << true;
    QTest::newRow("the record folder is a link") << ".garbwright" << true;
    QTest::newRow("a folder of the kept copies leads outside") << ".garbwright/backup/pl" << false;
    QTest::newRow("a folder of the kept copies leads outside, before the install") << ".garbwright/backup/pl"
                                                                                   << true;
    QTest::newRow("the record file is a link") << ".garbwright/installed.json" << false;
    QTest::newRow("the record file is a link, before the install") << ".garbwright/installed.json" << true;
}

void TestFaults::links()
{
    // Nothing is written, kept, moved back or deleted through a link on any
    // level below nativePC, and the refusal names the link.
    QFETCH(QString, link);
    QFETCH(bool, beforeInstall);
    Game game;
    const QString outside = game.dir.path() + QStringLiteral("/outside");
    const QString linkPath = game.nativePc + QLatin1Char('/') + link;
    const bool file = link.endsWith(QLatin1String(".json"));
    // Moves what is at the link's place outside and leaves a link to it
    // there; false when the system makes no links (`why`). The outside place
    // holds what the link replaces, so that a removal that followed it would
    // find files it takes for its own.
    const auto placeLink = [&](QString *why) {
        const QString aim = file ? outside + QStringLiteral("/record.json") : outside;
        bool ready = !file || QDir().mkpath(outside);
        if (ready && QFileInfo::exists(linkPath))
            ready = file ? QFile::rename(linkPath, aim) : QDir().rename(linkPath, aim);
        else if (ready)
            ready = file ? writeFile(aim, "a file outside nativePC") : QDir().mkpath(outside);
        if (!ready) {
            QTest::qFail("could not move the link's place outside", __FILE__, __LINE__);
            return false;
        }
        return makeLink(aim, linkPath, why);
    };
    const auto namesTheLink = [&](const gw::Result &result) {
        return std::any_of(result.problems.cbegin(), result.problems.cend(), [&](const gw::Problem &p) {
            return p.kind == gw::ProblemKind::UnsafeLink && p.path == QDir::toNativeSeparators(linkPath);
        });
    };
    if (beforeInstall) {
        QDir().mkpath(QFileInfo(linkPath).absolutePath());
        QString why;
        if (!placeLink(&why)) {
            if (QTest::currentTestFailed())
                return;
            QSKIP(qPrintable(why));
        }
        const auto outsideBefore = timedSnapshot(outside);
        const auto before = timedSnapshot(game.nativePc);
        const gw::Result result = game.install();
        QVERIFY2(namesTheLink(result), qPrintable(problemsText(result)));
        QVERIFY(result.installedFiles.isEmpty());
        QCOMPARE(timedSnapshot(outside), outsideBefore);
        QCOMPARE(timedSnapshot(game.nativePc), before);
        return;
    }
    QVERIFY(game.install().ok());
    QString why;
    if (!placeLink(&why)) {
        if (QTest::currentTestFailed())
            return;
        QSKIP(qPrintable(why));
    }
    const auto outsideBefore = timedSnapshot(outside);
    const gw::Result removed = game.remove();
    QVERIFY2(namesTheLink(removed), qPrintable(problemsText(removed)));
    QCOMPARE(timedSnapshot(outside), outsideBefore);
}

void TestFaults::powerCutAtEveryStep_data()
{
    QTest::addColumn<bool>("removal");
    QTest::newRow("install") << false;
    QTest::newRow("removal") << true;
}

void TestFaults::powerCutAtEveryStep()
{
    const SimulatedSyncs simulated;
    // The power fails at every step of an install (or a removal): the disk
    // keeps only what was synced. The next start then finds a record that
    // says no more than the disk holds and brings the folder back, byte for
    // byte and with its times: nothing of the player's is lost and nothing
    // is left behind; and the folder is usable again.
    QFETCH(bool, removal);
    int steps = 0;
    {
        Game game;
        if (removal)
            QVERIFY(game.install().ok());
        steps = stepsOf([&] { QVERIFY(removal ? game.remove().ok() : game.install().ok()); });
    }
    QVERIFY2(steps > 5, qPrintable(QString::number(steps)));
    // At k == steps the operation ends, and then the power fails.
    for (int k = 0; k <= steps; ++k) {
        Game game;
        const auto before = timedSnapshot(game.nativePc);
        if (removal)
            QVERIFY(game.install().ok());
        const auto installed = timedSnapshot(game.nativePc);
        QString error;
        if (!gw::testseam::watchPowerCut(game.nativePc, &error))
            QSKIP(qPrintable(error));
        gw::testseam::arm(Fault::Crash, k);
        const bool ok = (removal ? game.remove() : game.install()).ok();
        const bool done = ok && !gw::testseam::crashed();
        gw::testseam::disarm();
        if (k == steps)
            QVERIFY(done);
        QVERIFY2(cutThePower(&error), qPrintable(error));
        const gw::Result recovered = gw::recoverInterrupted(game.nativePc);
        QVERIFY2(recovered.ok(), qPrintable(QStringLiteral("step %1: %2").arg(k).arg(problemsText(recovered))));
        const auto after = timedSnapshot(game.nativePc);
        if (done && !removal) {
            // What the record says is installed is on disk, byte for byte.
            for (const gw::InstallFile &file : game.files()) {
                const QString place = game.nativePc + QLatin1Char('/') + target + QLatin1Char('/') + file.relative;
                QVERIFY2(readFile(place) == readFile(file.source),
                         qPrintable(QStringLiteral("step %1 of %2: %3").arg(k).arg(steps).arg(place)));
            }
        } else {
            // A removal that was never announced on disk has not begun.
            QVERIFY2(after == before || (removal && !done && after == installed),
                     qPrintable(QStringLiteral("power cut at step %1:\n%2").arg(k).arg(differences(before, after))));
        }
        if (!removal)
            QVERIFY(game.install().ok());
        QVERIFY(game.remove().ok());
        QVERIFY2(timedSnapshot(game.nativePc) == before, qPrintable(QStringLiteral("after step %1").arg(k)));
    }
}

void TestFaults::reinstallOverAnEditedFile_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<bool>("powerCut");
    QTest::newRow("crash") << int(Fault::Crash) << false;
    QTest::newRow("full disk") << int(Fault::Fail) << false;
    QTest::newRow("power cut") << int(Fault::Crash) << true;
}

void TestFaults::reinstallOverAnEditedFile()
{
    const SimulatedSyncs simulated;
    // Another look goes over a look's file the player edited, whose earlier
    // original is kept already: the edit is kept now, and the earlier copy
    // set aside. A crash, a failing disk or a power cut at every step: after
    // the next start and after the removal, the record tracks every file
    // that is not the player's, no copy of the player's sits in the backup
    // unrecorded and unnamed, and removal gives back every byte.
    QFETCH(int, fault);
    QFETCH(bool, powerCut);
    int steps = 0;
    {
        EditedGame game;
        QVERIFY(game.ready);
        steps = stepsOf([&] {
            const gw::Result result = game.reinstall();
            QVERIFY2(result.ok(), qPrintable(problemsText(result)));
            // The earlier original is set aside, and said.
            QCOMPARE(result.keptCopies.size(), 1);
        });
        const gw::Result removed = game.remove();
        QVERIFY2(whatIsAmiss(game, removed.keptCopies, true).contains(QLatin1String("neither")),
                 "the set-aside copy goes unnamed by the removal alone");
    }
    QVERIFY2(steps > 10, qPrintable(QString::number(steps)));
    for (int k = 0; k <= steps; ++k) {
        EditedGame game;
        QVERIFY(game.ready);
        QString error;
        if (powerCut && !gw::testseam::watchPowerCut(game.nativePc, &error))
            QSKIP(qPrintable(error));
        gw::testseam::arm(Fault(fault), k);
        const gw::Result reinstalled = game.reinstall();
        gw::testseam::disarm();
        QStringList mentioned;
        if (Fault(fault) == Fault::Fail || k == steps)
            mentioned += reinstalled.keptCopies; // the player heard of these
        if (powerCut)
            QVERIFY2(cutThePower(&error), qPrintable(error));
        const gw::Result recovered = gw::recoverInterrupted(game.nativePc);
        QVERIFY2(recovered.ok(), qPrintable(QStringLiteral("step %1: %2").arg(k).arg(problemsText(recovered))));
        mentioned += recovered.keptCopies;
        QString amiss = whatIsAmiss(game, mentioned, false);
        QVERIFY2(amiss.isEmpty(), qPrintable(QStringLiteral("step %1, after the next start:\n%2").arg(k).arg(amiss)));
        const gw::Result removed = game.remove();
        QVERIFY2(removed.ok(), qPrintable(QStringLiteral("step %1: %2").arg(k).arg(problemsText(removed))));
        mentioned += removed.keptCopies;
        amiss = whatIsAmiss(game, mentioned, true);
        QVERIFY2(amiss.isEmpty(), qPrintable(QStringLiteral("step %1, after the removal:\n%2").arg(k).arg(amiss)));
    }
}

void TestFaults::crashDuringTheUndoOfAReinstall()
{
    const SimulatedSyncs simulated;
    // The re-install over an edited file crashes at step k, and the next
    // start crashes too, at each of its own steps j: the start after that
    // still ends with every file tracked or the player's and every byte back.
    int steps = 0;
    {
        EditedGame game;
        QVERIFY(game.ready);
        steps = stepsOf([&] { QVERIFY(game.reinstall().ok()); });
    }
    int undone = 0;
    for (int k = 0; k < steps; ++k) {
        for (int j = 0;; ++j) {
            EditedGame game;
            QVERIFY(game.ready);
            gw::testseam::arm(Fault::Crash, k);
            game.reinstall();
            gw::testseam::arm(Fault::Crash, j);
            gw::recoverInterrupted(game.nativePc);
            const bool finished = !gw::testseam::crashed();
            gw::testseam::disarm();
            gw::record::fsop::forgetChanges();
            const gw::Result recovered = gw::recoverInterrupted(game.nativePc);
            const QString where = QStringLiteral("steps %1 and %2").arg(k).arg(j);
            QVERIFY2(recovered.ok(), qPrintable(where + QStringLiteral(": ") + problemsText(recovered)));
            QString amiss = whatIsAmiss(game, recovered.keptCopies, false);
            QVERIFY2(amiss.isEmpty(), qPrintable(where + QStringLiteral(", after the next start:\n") + amiss));
            const gw::Result removed = game.remove();
            QVERIFY2(removed.ok(), qPrintable(where + QStringLiteral(": ") + problemsText(removed)));
            amiss = whatIsAmiss(game, recovered.keptCopies + removed.keptCopies, true);
            QVERIFY2(amiss.isEmpty(), qPrintable(where + QStringLiteral(", after the removal:\n") + amiss));
            if (finished)
                break;
            ++undone;
        }
    }
    QVERIFY2(undone > steps, qPrintable(QString::number(undone))); // the undo did crash, often
}

void TestFaults::crashOrFailureOverIdenticalFiles_data()
{
    QTest::addColumn<int>("fault");
    QTest::newRow("crash") << int(Fault::Crash);
    QTest::newRow("full disk") << int(Fault::Fail);
}

void TestFaults::crashOrFailureOverIdenticalFiles()
{
    const SimulatedSyncs simulated;
    // A crash or a failure at every step of an install whose files are all
    // in the way, byte-identical to the look: the undo at the next start may
    // not take them for its own. Not one file is lost or changed, and the
    // folder is as it was, as the window then says.
    QFETCH(int, fault);
    int steps = 0;
    {
        IdenticalGame game;
        steps = stepsOf([&] { QVERIFY(game.install().ok()); });
    }
    QVERIFY2(steps > 15, qPrintable(QString::number(steps)));
    for (int k = 0; k < steps; ++k) {
        IdenticalGame game;
        const auto before = timedSnapshot(game.nativePc);
        gw::testseam::arm(Fault(fault), k);
        game.install();
        gw::testseam::disarm();
        const gw::Result recovered = gw::recoverInterrupted(game.nativePc);
        QVERIFY2(recovered.ok(), qPrintable(QStringLiteral("step %1: %2").arg(k).arg(problemsText(recovered))));
        const auto after = timedSnapshot(game.nativePc);
        if (Fault(fault) == Fault::Crash)
            QVERIFY2(after == before, qPrintable(QStringLiteral("crash at step %1").arg(k)));
        const gw::Result removed = game.remove();
        QVERIFY2(removed.ok(), qPrintable(QStringLiteral("step %1: %2").arg(k).arg(problemsText(removed))));
        QVERIFY2(timedSnapshot(game.nativePc) == before, qPrintable(QStringLiteral("after step %1").arg(k)));
    }
}

void TestFaults::undoErrorsReachThePlayer_data()
{
    QTest::addColumn<bool>("failsAgainAtStart");
    QTest::addColumn<bool>("playerFileSince"); // the player puts a file in each place before the next start
    QTest::newRow("put back at the next start") << false << false;
    QTest::newRow("still not at the next start") << true << false;
    QTest::newRow("the player put other files in their places") << false << true;
}

void TestFaults::undoErrorsReachThePlayer()
{
    // The record cannot be completed, and the undo that follows cannot move
    // the player's kept files back either: each is named at once with where
    // it is, and again at the next start, which puts it back when it can.
    QFETCH(bool, failsAgainAtStart);
    QFETCH(bool, playerFileSince);
    Game game;
    const auto before = timedSnapshot(game.nativePc);
    const QStringList inTheWay{target + QStringLiteral("/mod/f_helm004_0000.mod3"), target + QStringLiteral("/tex/t1.tex")};
    const auto keptPath = [&](const QString &relative) {
        return game.nativePc + QLatin1Char('/') + gw::recordFolderName() + QStringLiteral("/backup/") + relative;
    };
    const auto restoreFailures = [&](const gw::Result &result) {
        QStringList named;
        for (const gw::Problem &p : result.problems) {
            if (p.kind == gw::ProblemKind::RestoreFailed && p.reason == QLatin1String("Permission denied"))
                named << p.path + QLatin1String(" <- ") + p.other;
        }
        named.sort();
        return named;
    };
    QStringList expected;
    for (const QString &relative : inTheWay)
        expected << QDir::toNativeSeparators(game.nativePc + QLatin1Char('/') + relative) + QLatin1String(" <- ")
                        + QDir::toNativeSeparators(keptPath(relative));

    gw::testseam::armOn(gw::testseam::Op::SaveRecord, 1, QStringLiteral("No space left on device"));
    gw::testseam::failEvery(gw::testseam::Op::Move, QStringLiteral("Permission denied"));
    const gw::Result installed = game.install();
    gw::testseam::disarm();
    QVERIFY(installed.has(gw::ProblemKind::RecordWriteFailed));
    QVERIFY(installed.installedFiles.isEmpty());
    QCOMPARE(restoreFailures(installed), expected);
    for (const QString &relative : inTheWay)
        QVERIFY2(QFileInfo::exists(keptPath(relative)), qPrintable(relative));

    if (playerFileSince) {
        // Both stay, and the copies are named once as older files of the
        // player's that stay in the backup folder.
        for (const QString &relative : inTheWay)
            QVERIFY(writeFile(game.nativePc + QLatin1Char('/') + relative, "the player's new file"));
        const gw::Result atStart = gw::recoverInterrupted(game.nativePc);
        QVERIFY2(atStart.ok(), qPrintable(problemsText(atStart)));
        QStringList named = atStart.keptCopies;
        named.sort();
        QStringList keptPaths;
        for (const QString &relative : inTheWay) {
            keptPaths << QDir::toNativeSeparators(keptPath(relative));
            QCOMPARE(readFile(game.nativePc + QLatin1Char('/') + relative), QByteArray("the player's new file"));
            QVERIFY(QFileInfo::exists(keptPath(relative)));
        }
        keptPaths.sort();
        QCOMPARE(named, keptPaths);
        const gw::Result later = gw::recoverInterrupted(game.nativePc);
        QVERIFY(later.ok());
        QVERIFY(later.keptCopies.isEmpty());
        return;
    }
    if (failsAgainAtStart) {
        gw::testseam::failEvery(gw::testseam::Op::Move, QStringLiteral("Permission denied"));
        const gw::Result again = gw::recoverInterrupted(game.nativePc);
        gw::testseam::disarm();
        QCOMPARE(restoreFailures(again), expected);
        QCOMPARE(again.restoredFiles, 0);
    }
    const gw::Result atStart = gw::recoverInterrupted(game.nativePc);
    QVERIFY2(atStart.ok(), qPrintable(problemsText(atStart)));
    QCOMPARE(atStart.restoredFiles, inTheWay.size());
    QCOMPARE(timedSnapshot(game.nativePc), before);
    // Said once: the next start finds nothing left to do.
    const gw::Result later = gw::recoverInterrupted(game.nativePc);
    QVERIFY(later.ok());
    QCOMPARE(later.restoredFiles, 0);
}

void TestFaults::undoErrorsGoToTheirPiece()
{
    // Two pieces as one change; the record cannot be completed and the undo
    // cannot move the head's kept files back: the head's result names them,
    // the body's (which kept nothing) only the record.
    Game game;
    const QString bodyTarget = QStringLiteral("pl/f_equip/pl004_0000/body");
    const gw::RenameRule rule = gw::RenameRule::armorPiece(QStringLiteral("004"), QStringLiteral("0000"), false);
    const QList<gw::InstallPlan> plans{gw::planInstall({game.look, target, rule}),
                                       gw::planInstall({game.look, bodyTarget, rule})};
    gw::testseam::armOn(gw::testseam::Op::SaveRecord, 1, QStringLiteral("No space left on device"));
    gw::testseam::failEvery(gw::testseam::Op::Move, QStringLiteral("Permission denied"));
    const QList<gw::Result> results = gw::installPlans(plans, game.nativePc);
    gw::testseam::disarm();
    QCOMPARE(results.size(), 2);
    const auto kinds = [](const gw::Result &result) {
        QList<gw::ProblemKind> list;
        for (const gw::Problem &p : result.problems)
            list << p.kind;
        return list;
    };
    QCOMPARE(kinds(results.at(0)), (QList<gw::ProblemKind>{gw::ProblemKind::RecordWriteFailed,
                                                           gw::ProblemKind::RestoreFailed,
                                                           gw::ProblemKind::RestoreFailed}));
    QCOMPARE(kinds(results.at(1)), QList<gw::ProblemKind>{gw::ProblemKind::RecordWriteFailed});
    for (const gw::Problem &p : results.at(0).problems.mid(1))
        QVERIFY2(p.path.startsWith(QDir::toNativeSeparators(game.nativePc + QLatin1Char('/') + target + QLatin1Char('/'))),
                 qPrintable(p.path));
    const gw::Result atStart = gw::recoverInterrupted(game.nativePc);
    QVERIFY2(atStart.ok(), qPrintable(problemsText(atStart)));
    QCOMPARE(atStart.restoredFiles, 2);
}

void TestFaults::entriesOfOlderRecordsAreThePlayers()
{
    // Records of older versions hold no hash. The same size and time do not
    // prove that a file is the one installed, so the removal leaves every
    // such file in place as the player's and says so; it never deletes an
    // edit of the same size and time.
    Game game;
    QVERIFY(game.install().ok());
    const QString recordPath = game.nativePc + QStringLiteral("/.garbwright/installed.json");
    QJsonDocument document = QJsonDocument::fromJson(readFile(recordPath));
    QJsonObject top = document.object();
    QJsonObject files = top.value(QStringLiteral("files")).toObject();
    QStringList installed = files.keys();
    for (const QString &key : installed) {
        QJsonObject entry = files.value(key).toObject();
        QVERIFY(entry.contains(QStringLiteral("hash")));
        entry.remove(QStringLiteral("hash"));
        files.insert(key, entry);
    }
    top.insert(QStringLiteral("files"), files);
    QVERIFY(writeFile(recordPath, QJsonDocument(top).toJson()));

    const QString edited = game.nativePc + QLatin1Char('/') + target + QStringLiteral("/mod/f_helm004_0000.mrl3");
    const qint64 time = QFileInfo(edited).lastModified().toMSecsSinceEpoch();
    QVERIFY(writeFile(edited, "LOOK: MOD/F_HELM004_0000.MRL3"));
    QVERIFY(setTime(edited, time));

    const gw::Result removed = game.remove();
    QVERIFY2(removed.ok(), qPrintable(problemsText(removed)));
    QCOMPARE(removed.removedFiles, 0);
    QStringList kept = removed.keptChanged;
    kept.sort();
    installed.sort();
    QCOMPARE(kept, installed);
    QCOMPARE(readFile(edited), QByteArray("LOOK: MOD/F_HELM004_0000.MRL3"));
    // The player's own files that were in the way stay kept, and are named.
    QCOMPARE(removed.keptCopies.size(), 2);
}

void TestFaults::oversizedRecordIsNotRead()
{
    // A record far larger than any real one is not read into memory: it is
    // refused as unreadable, which the window answers with the repair offer,
    // and the repair sets it aside.
    Game game;
    const auto before = timedSnapshot(game.nativePc);
    const QString recordPath = game.nativePc + QStringLiteral("/.garbwright/installed.json");
    QVERIFY(writeFile(recordPath, "{\n    \"files\": {"));
    {
        QFile record(recordPath);
        QVERIFY(record.resize(qint64(1) << 30)); // 1 GiB, sparse where the system can
    }
    QElapsedTimer timer;
    timer.start();
    const gw::Result refused = game.install();
    QVERIFY2(timer.elapsed() < 3000, qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(refused.problems.size(), 1);
    QCOMPARE(refused.problems.first().kind, gw::ProblemKind::RecordUnreadable);
    QVERIFY2(refused.problems.first().reason.contains(QLatin1String("1024 MB")), qPrintable(problemsText(refused)));
    QVERIFY(refused.installedFiles.isEmpty());
    QCOMPARE(QFileInfo(recordPath).size(), qint64(1) << 30);

    const gw::Result repaired = gw::repairDamagedRecord(game.nativePc);
    QVERIFY(repaired.has(gw::ProblemKind::RecordSetAside));
    QVERIFY(!QFileInfo::exists(recordPath));
    QVERIFY(game.install().ok());
}

void TestFaults::recordOnARealFullDisk()
{
    // A record that does not fit on the disk is reported with the system's
    // reason, and nothing is changed.
#ifndef Q_OS_LINUX
    QSKIP("a small file system is mounted on Linux only");
#else
    const SmallDisk mountPoint(QStringLiteral("64k"));
    if (!mountPoint.mounted)
        QSKIP("no small file system can be mounted here (needs root)");

    const QString nativePc = mountPoint.path() + QStringLiteral("/nativePC");
    QVERIFY(writeFile(nativePc + QLatin1Char('/') + target + QStringLiteral("/mod/player.mod3"), "player's"));
    // Empty files take no room, but the record of two thousand of them does.
    QTemporaryDir lookDir;
    QList<gw::InstallFile> files;
    for (int i = 0; i < 2000; ++i) {
        const QString source = lookDir.path() + QStringLiteral("/f_%1.tex").arg(i);
        QVERIFY(writeFile(source, QByteArray()));
        files.append({source, QStringLiteral("tex/f_%1.tex").arg(i)});
    }
    const auto before = timedSnapshot(nativePc);
    const gw::Result installed = gw::installFiles(files, nativePc, target);
    QVERIFY(installed.has(gw::ProblemKind::RecordWriteFailed));
    for (const gw::Problem &p : installed.problems)
        QVERIFY2(p.reason == QLatin1String("No space left on device"), qPrintable(problemsText(installed)));
    QVERIFY(installed.installedFiles.isEmpty());
    QCOMPARE(timedSnapshot(nativePc), before);
#endif
}

void TestFaults::lookFileNamesThatAreNotText()
{
    // A file whose name is not valid UTF-8 cannot be opened by the name the
    // program reads: the plan names it, with the look's other files in it.
#ifndef Q_OS_LINUX
    QSKIP("names that are not text are made on Linux only");
#else
    Game game;
    const QByteArray folder = QFile::encodeName(game.look + QStringLiteral("/tex"));
    const QByteArray bad = folder + "/t\xff\xfe.tex";
    {
        const int fd = ::open(bad.constData(), O_CREAT | O_WRONLY, 0644);
        QVERIFY(fd >= 0);
        QVERIFY(::write(fd, "x", 1) == 1);
        ::close(fd);
    }
    const auto unlink = qScopeGuard([&] { ::unlink(bad.constData()); });
    const gw::InstallPlan plan = gw::planInstall(
        {game.look, target, gw::RenameRule::armorPiece(QStringLiteral("004"), QStringLiteral("0000"), false)});
    QVERIFY2(plan.result.has(gw::ProblemKind::UnreadableName), qPrintable(problemsText(plan.result)));
    QCOMPARE(plan.result.problems.size(), 1);
    QVERIFY2(plan.result.problems.first().path.startsWith(QDir::toNativeSeparators(game.look + QStringLiteral("/tex/t"))),
             qPrintable(plan.result.problems.first().path));
    QCOMPARE(plan.files.size(), 6); // the look's other files
#endif
}

void TestFaults::playersLinkComesBackAsALink()
{
#ifndef Q_OS_UNIX
    QSKIP("links are kept as links where the system has them");
#endif
    Game game;
    const QString aim = game.dir.path() + QStringLiteral("/shared/model.mod3");
    QVERIFY(writeFile(aim, "a model the player shares between games"));
    const QString place = game.nativePc + QLatin1Char('/') + target + QStringLiteral("/mod/f_helm004_0000.mrl3");
    QString why;
    QVERIFY2(makeLink(aim, place, &why), qPrintable(why));
    const auto before = timedSnapshot(game.nativePc);
    QVERIFY(game.install().ok());
    QCOMPARE(readFile(aim), QByteArray("a model the player shares between games")); // not written through
    QVERIFY(!QFileInfo(place).isSymLink());
    QVERIFY(game.remove().ok());
    QVERIFY(QFileInfo(place).isSymLink());
    QCOMPARE(timedSnapshot(game.nativePc), before);
}

void TestFaults::realFullDisk()
{
#ifndef Q_OS_LINUX
    QSKIP("a small file system is mounted on Linux only");
#else
    const SmallDisk mountPoint(QStringLiteral("256k"));
    if (!mountPoint.mounted)
        QSKIP("no small file system can be mounted here (needs root)");

    // The player's files fill part of the disk; the look is bigger than what is left.
    const QString nativePc = mountPoint.path() + QStringLiteral("/nativePC");
    const QByteArray playersBytes(40 * 1024, 'p');
    for (int i = 0; i < 3; ++i)
        QVERIFY(writeFile(nativePc + QStringLiteral("/%1/mod/f_%2.mod3").arg(target).arg(i), playersBytes));
    QTemporaryDir lookDir;
    QList<gw::InstallFile> files;
    for (int i = 0; i < 8; ++i) {
        const QString source = lookDir.path() + QStringLiteral("/f_%1.mod3").arg(i);
        QVERIFY(writeFile(source, QByteArray(48 * 1024, char('a' + i))));
        files.append({source, QStringLiteral("mod/f_%1.mod3").arg(i)});
    }
    const auto before = timedSnapshot(nativePc);
    const gw::Result installed = gw::installFiles(files, nativePc, target);
    QVERIFY2(!installed.ok(), "a look bigger than the disk installed without a problem");
    // Each problem gives the system's own reason.
    for (const gw::Problem &p : installed.problems)
        QVERIFY2(p.reason.contains(QStringLiteral("No space left on device")), qPrintable(problemsText(installed)));
    // No cut file under a real name, and every player's file still readable as it was.
    const gw::Result removed = gw::removeInstalled(nativePc, QStringLiteral("pl"));
    QVERIFY2(removed.ok(), qPrintable(problemsText(removed)));
    QCOMPARE(timedSnapshot(nativePc), before);
#endif
}

void TestFaults::keptCopiesOnAFullDiskGiveTheSystemsReason()
{
#ifndef Q_OS_LINUX
    QSKIP("a small file system is mounted on Linux only");
#else
    const SmallDisk mountPoint(QStringLiteral("256k"));
    if (!mountPoint.mounted)
        QSKIP("no small file system can be mounted here (needs root)");

    // The player's files fill the disk, so none of them can be copied aside:
    // each copy fails for the same reason, the system's, which names no path.
    const QString nativePc = mountPoint.path() + QStringLiteral("/nativePC");
    QTemporaryDir lookDir;
    QList<gw::InstallFile> files;
    for (int i = 0; i < 3; ++i) {
        QVERIFY(writeFile(nativePc + QStringLiteral("/%1/mod/f_%2.mod3").arg(target).arg(i),
                          QByteArray(72 * 1024, char('p' + i))));
        const QString source = lookDir.path() + QStringLiteral("/f_%1.mod3").arg(i);
        QVERIFY(writeFile(source, QByteArray(1024, char('a' + i))));
        files.append({source, QStringLiteral("mod/f_%1.mod3").arg(i)});
    }
    const auto before = timedSnapshot(nativePc);
    const gw::Result installed = gw::installFiles(files, nativePc, target);

    int kept = 0;
    for (const gw::Problem &p : installed.problems) {
        if (p.kind != gw::ProblemKind::KeepFailed)
            continue;
        ++kept;
        QCOMPARE(p.reason, installed.problems.first().reason);
        QVERIFY2(p.reason.contains(QStringLiteral("No space left on device")), qPrintable(problemsText(installed)));
        QVERIFY2(!p.reason.contains(mountPoint.path()), qPrintable(p.reason));
    }
    QVERIFY2(kept >= 2, qPrintable(problemsText(installed)));
    // The player's files are as they were, and no cut copy stays aside.
    const gw::Result removed = gw::removeInstalled(nativePc, QStringLiteral("pl"));
    QVERIFY2(removed.ok(), qPrintable(problemsText(removed)));
    QCOMPARE(timedSnapshot(nativePc), before);
#endif
}

// The child of permissionDeniedForAPlainUser: one removal, its problems printed.
int runChild(const QString &nativePc)
{
    const gw::Result result = gw::removeInstalled(nativePc, QStringLiteral("pl"));
    QTextStream out(stdout);
    for (const gw::Problem &p : result.problems)
        out << (p.kind == gw::ProblemKind::RemoveFailed ? "RemoveFailed " : "Problem ") << p.path << " (" << p.reason
            << ")" << (gw::accessDenied(p.code) ? " [access denied]" : "") << "\n";
    return 0;
}

// The child of twoInstancesAtOnce: one install of the look folder argv[2] into argv[3].
int runInstallChild(const QString &nativePc, const QString &look, const QString &target)
{
    QList<gw::InstallFile> files;
    QDirIterator it(look, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.append({path, path.mid(look.size() + 1)});
    }
    const gw::Result result = gw::installFiles(files, nativePc, target);
    QTextStream out(stdout);
    if (result.ok()) {
        out << "installed\n";
    } else if (result.problems.size() == 1 && result.problems.first().kind == gw::ProblemKind::FolderBusy) {
        out << "busy\n";
    } else {
        out << "failed\n";
        for (const gw::Problem &p : result.problems)
            out << int(p.kind) << " " << p.path << " (" << p.reason << ") " << p.other << "\n";
        for (const QString &kept : result.keptCopies)
            out << "kept " << kept << "\n";
    }
    return 0;
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc > 3 && qstrcmp(argv[1], "childInstall") == 0)
        return runInstallChild(qEnvironmentVariable("GARBWRIGHT_FAULTS_CHILD"), QString::fromLocal8Bit(argv[2]),
                               QString::fromLocal8Bit(argv[3]));
    if (argc > 1 && qstrcmp(argv[1], "childRemoval") == 0)
        return runChild(qEnvironmentVariable("GARBWRIGHT_FAULTS_CHILD"));
    TestFaults test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_faults.moc"
