// The guards around every change to a game folder: one Garbwright at a time
// (the lock, across real processes), which folders are accepted as the game
// folder, and the way forward from a damaged install record, which must put
// back or keep every original of the player's and overwrite none of their files.

#include "core/folders.h"
#include "core/lock.h"
#include "core/record.h"
#include "core/repair.h"

#include "coreenv.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QtTest>

#include <memory>
#include <optional>
#include <utility>

// Started plainly, the program runs the Qt Test class; started with one of three environment
// variables set, it acts as a second process that holds, tries or contends for the folder lock and
// answers on standard output. A typical test builds a folder tree of its own, calls into the core
// library, then compares both the reported problems and the tree on disk with what was there
// before. Methods ending in _data supply rows of setup words and expected outcomes, which the
// method of the same name turns into files and checks. main() must look at the variables before it
// starts the tests, or each child would run the whole suite and start children of its own.
Q_DECLARE_METATYPE(gw::GameFolderState)
Q_DECLARE_METATYPE(gw::ProblemKind)

namespace {

// Modes of this program run as a child process: hold the lock on a nativePC
// folder until killed, or try it once and say what happened.
const char *const HoldLockVariable = "GARBWRIGHT_GUARDS_HOLD_LOCK";
const char *const TryLockVariable = "GARBWRIGHT_GUARDS_TRY_LOCK";
const char *const ContendVariable = "GARBWRIGHT_GUARDS_CONTEND"; // "<nativePC>|<marker file>"
// The parent expects exactly "done 15" from each child, so a refused or overlapping round shows
// both as an extra line and as a lower count.
const int ContendRounds = 15;

// This computer's and this program's names as QLockFile writes them into a
// lock file, read back from a real one: on Windows the computer is not named
// by the host name QSysInfo gives.
QPair<QString, QString> lockFileNames()
{
    // Declared before the lock, so it is destroyed after it: the probe gives its file back while
    // the folder still exists.
    QTemporaryDir dir;
    QLockFile probe(dir.path() + QStringLiteral("/probe.lock"));
    qint64 pid = 0;
    QString host;
    QString app;
    // tryLock(0) does not wait, which is enough in a folder nobody else knows. On failure the text
    // returned as the computer's name matches no real one, so rows built on it cannot pass for
    // rows about this computer.
    if (!probe.tryLock(0) || !probe.getLockInfo(&pid, &host, &app))
        return {QStringLiteral("<no lock file could be made>"), QString()};
    return {host, app};
}

// Returns only when the lock is refused. Once it is held the loop runs for good and the destructor
// is not reached, so killing the process leaves the lock file behind, as a crash would.
int holdLock(const QString &nativePc)
{
    gw::GameFolderLock lock(nativePc);
    QTextStream out(stdout);
    if (!lock.isLocked()) {
        out << "failed " << int(lock.problem()->kind) << Qt::endl;
        return 1;
    }
    // Qt::endl also flushes. startHolder() blocks until a whole line arrives, and as this process
    // does not end by itself, nothing else would push the text out of the buffer.
    out << "locked" << Qt::endl;
    for (;;)
        QThread::sleep(1);
}

// One attempt, one line of output: "locked", or the kind, path and reason parted by '|', which
// lockWithoutWriteAccess() splits again. The lock is given back when the function returns, before
// the process ends.
int tryLock(const QString &nativePc)
{
    const gw::GameFolderLock lock(nativePc);
    QTextStream out(stdout);
    if (lock.isLocked())
        out << "locked" << Qt::endl;
    else
        out << int(lock.problem()->kind) << '|' << lock.problem()->path << '|' << lock.problem()->reason << Qt::endl;
    // A refusal is an answer, not a failure, so it exits with 0 too. That lets the parent tell it
    // from a child that could not be started at all.
    return 0;
}

// Takes and gives back the lock again and again, each time making sure no
// one else is inside (the marker file is made only while holding the lock).
int contend(const QString &arguments)
{
    const QString nativePc = arguments.section(QLatin1Char('|'), 0, 0);
    // Everything after the first '|' belongs to the marker path, so only the nativePC path must be
    // free of that character.
    const QString marker = arguments.section(QLatin1Char('|'), 1);
    QTextStream out(stdout);
    int rounds = 0;
    for (int i = 0; i < ContendRounds; ++i) {
        // The lock lives for one pass of the loop. Both continue statements below end the pass, so
        // they give it back as well.
        const gw::GameFolderLock lock(nativePc, 20000);
        if (!lock.isLocked()) {
            out << "refused " << int(lock.problem()->kind) << ' ' << lock.problem()->reason << Qt::endl;
            continue;
        }
        QFile inside(marker);
        // NewOnly makes opening fail when the file exists, with the test and the creation as one
        // step. Two processes inside at the same moment therefore cannot both succeed, and the
        // second reports the overlap.
        if (!inside.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            out << "overlap" << Qt::endl;
            continue;
        }
        inside.close();
        // Holding the marker for a few milliseconds gives a process that wrongly got in time to
        // run into it. Three children with 15 rounds each spend at least 3 * 15 * 5 = 225 ms
        // inside.
        QThread::msleep(5);
        // Must happen before the lock is released at the end of the pass, or the next holder would
        // find the marker and report an overlap that did not take place.
        inside.remove();
        ++rounds;
    }
    out << "done " << rounds << Qt::endl;
    return 0;
}

// Problems carry paths with the system's own separators, so expected paths go through here before
// they are compared. On Unix the path comes back unchanged.
QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// A problem as one line, for messages of failed checks.
QString line(const gw::Problem &p)
{
    // The three texts are filled in by one call, which replaces %2, %3 and %4 together. A path
    // that happens to contain something like "%3" is therefore not taken for a placeholder.
    return QStringLiteral("%1 %2 (%3) %4").arg(int(p.kind)).arg(p.path, p.reason, p.other);
}

QStringList lines(const gw::Result &result)
{
    QStringList out;
    for (const gw::Problem &p : result.problems)
        out << line(p);
    return out;
}

// Keeps the order in which the problems were reported, and gives an empty list when none is of
// this kind; callers check the size before they use first().
QList<gw::Problem> problemsOf(const gw::Result &result, gw::ProblemKind kind)
{
    QList<gw::Problem> out;
    for (const gw::Problem &p : result.problems) {
        if (p.kind == kind)
            out << p;
    }
    return out;
}

// A link the program takes for one (tests/support); says why not, for the
// rows that run only where links can always be made.
bool makeLink(const QString &target, const QString &link)
{
    QString why;
    // The leading colons reach the helper of the test support code. Without them the name would
    // find this two-argument function, which hides the global one.
    if (::makeLink(target, link, &why))
        return true;
    qWarning("%s", qPrintable(why));
    return false;
}

} // namespace

// Qt Test finds the private slots by name through the meta-object and runs them in the order
// declared here. A slot ending in _data fills the table for the test it is named after, which then
// runs once for each row.
class TestGuards : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lockIsHeldAcrossProcessesAndTakenOverAfterACrash();
    void lockLeftByAnotherProcess_data();
    void lockLeftByAnotherProcess();
    void lockInTheSameProcessIsBusy();
    void lockIsExclusiveUnderContention();
    void lockReleaseLeavesNoTrace_data();
    void lockReleaseLeavesNoTrace();
    void lockRefusals_data();
    void lockRefusals();
    void lockWithoutWriteAccess_data();
    void lockWithoutWriteAccess();

    void gameFolderStates_data();
    void gameFolderStates();
    void gameFolderThroughLink();
    void absoluteGameFolder_data();
    void absoluteGameFolder();

    void repairKeptOriginal_data();
    void repairKeptOriginal();
    void repairAccountsForEveryKeptOriginal();
    void repairNeverWritesIntoTheRecordFolder_data();
    void repairNeverWritesIntoTheRecordFolder();
    void repairSetsAsideDamagedRecord_data();
    void repairSetsAsideDamagedRecord();
    void repairNeverOverwritesAnEarlierDamagedRecord();
    void repairLeavesAReadableRecordAlone();
    void repairRefusesLinkedKeptOriginalsFolder();
    void repairRefusedWhileTheFolderIsBusy();

private:
    // Starts this program holding the lock on `nativePc`; true once it says so.
    bool startHolder(QProcess &child, const QString &nativePc);
};

// ---------------------------------------------------------------------------
// The lock

bool TestGuards::startHolder(QProcess &child, const QString &nativePc)
{
    // The child gets the whole environment of this process plus one variable, since it may need
    // the search paths in it to start. The variable is set for the child alone and does not change
    // this process.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(HoldLockVariable), nativePc);
    child.setProcessEnvironment(environment);
    // Only the error channel is passed through to the test's own output. Standard output stays
    // apart, so the answer can be read from it without warnings mixed in.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), QStringList());
    if (!child.waitForStarted(10000))
        return false;
    // waitForReadyRead() may return with only part of a line, so the loop goes on until a line is
    // complete. A child that ends or stays silent for ten seconds makes the wait fail and ends the
    // loop.
    while (!child.canReadLine()) {
        if (!child.waitForReadyRead(10000))
            return false;
    }
    // A holder that was refused prints "failed" and a number, which also completes a line, so the
    // text has to be compared and not just received. trimmed() takes off the line ending,
    // whichever the system writes.
    return child.readLine().trimmed() == "locked";
}

void TestGuards::lockIsHeldAcrossProcessesAndTakenOverAfterACrash()
{
    TestEnv env;
    const QString nativePc = env.game + QStringLiteral("/nativePC");
    const QString lockFile = nativePc + QStringLiteral("/.garbwright/lock");

    // Declared after the environment and so destroyed first. Destroying a QProcess kills a child
    // still running, so a failed check does not leave a holder behind in the folder.
    QProcess child;
    QVERIFY(startHolder(child, nativePc));
    QVERIFY(QFileInfo::exists(lockFile));

    {
        const gw::GameFolderLock busy(nativePc);
        QVERIFY(!busy.isLocked());
        QVERIFY(busy.problem());
        QCOMPARE(busy.problem()->kind, gw::ProblemKind::FolderBusy);
        // The problem points at the lock file itself, not at the game folder or the record folder.
        QCOMPARE(busy.problem()->path, native(lockFile));
        // The holder is named, so the player can find it.
        QVERIFY2(busy.problem()->reason.contains(QString::number(child.processId())),
                 qPrintable(busy.problem()->reason));
    }
    // A refused attempt takes nothing away from the holder.
    QVERIFY(QFileInfo::exists(lockFile));

    child.kill(); // as a crash: the lock file stays behind
    // On Unix a killed child still counts as existing until its parent has collected it. Without
    // this wait its number could look alive and the takeover below could be refused.
    QVERIFY(child.waitForFinished(10000));
    QVERIFY(QFileInfo::exists(lockFile));

    {
        // The inner block sets the time of release: the lock is given back at its closing brace,
        // and the checks after it look at what the release left.
        const gw::GameFolderLock taken(nativePc);
        // problem() is empty when the lock is held, so the message asks before it reads the
        // problem.
        QVERIFY2(taken.isLocked(), taken.problem() ? qPrintable(line(*taken.problem())) : "");
        QVERIFY(!taken.problem());
        QCOMPARE(taken.lockFilePath(), native(lockFile));
    }
    // Released: neither the lock file nor the record folder stays. nativePC,
    // made by the crashed holder, is not known to be Garbwright's and stays.
    QVERIFY(!QFileInfo::exists(lockFile));
    QCOMPARE(entriesBelow(env.game), QStringList{QStringLiteral("nativePC/")});
}

void TestGuards::lockLeftByAnotherProcess_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<qint64>("ageMs");
    QTest::addColumn<bool>("ownNumber"); // the lock names this process's number, as after a restart in a container
    QTest::addColumn<bool>("takenOver");

    const qint64 stale = gw::GameFolderLock::StaleAfterMs;
    // A lock of another computer sharing the folder cannot be checked by its
    // process: it holds until it is older than the stale time.
    QTest::newRow("another computer, fresh") << "elsewhere.example" << qint64(60 * 1000) << false << false;
    // The rows on both sides of the limit keep a minute's distance from it. The time that passes
    // between setting the file's age and trying the lock then cannot push a row across.
    QTest::newRow("another computer, just under the stale time")
        << "elsewhere.example" << stale - 60 * 1000 << false << false;
    QTest::newRow("another computer, older than the stale time")
        << "elsewhere.example" << stale + 60 * 1000 << false << true;
    QTest::newRow("another computer, this process's number")
        << "elsewhere.example" << qint64(60 * 1000) << true << false;
    // On this computer (named as QLockFile names it) the process is checked:
    // a process that is gone holds nothing, however fresh its lock file.
    const QString here = lockFileNames().first;
    // The age is zero here, so the missing process must be what frees the lock. The fresh lock of
    // another computer differs in name and age, and it is refused.
    QTest::newRow("this computer, process gone") << here << qint64(0) << false << true;
    // A live process that is this one and does not hold the lock: an earlier
    // process had the same number.
    QTest::newRow("this computer, this process's number") << here << qint64(60 * 1000) << true << true;
}

// Forges the lock file a finished or foreign process would leave, sets its age, and then tries the
// real lock on it. Each row varies only the computer's name, the age and whose process number is
// written.
void TestGuards::lockLeftByAnotherProcess()
{
    QFETCH(QString, host);
    QFETCH(qint64, ageMs);
    QFETCH(bool, ownNumber);
    QFETCH(bool, takenOver);

    TestEnv env;
    const QString nativePc = env.game + QStringLiteral("/nativePC");
    const QString lockFile = nativePc + QStringLiteral("/.garbwright/lock");

    // A process that has finished: its number is free.
    QProcess gone;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The short-lived child is pointed at a different folder, so that its own attempt leaves
    // nothing where the forged lock file goes.
    environment.insert(QString::fromLatin1(TryLockVariable), env.root + QStringLiteral("/other/nativePC"));
    gone.setProcessEnvironment(environment);
    gone.start(QCoreApplication::applicationFilePath(), QStringList());
    QVERIFY(gone.waitForStarted(10000));
    const qint64 gonePid = gone.processId(); // known only while it runs
    QVERIFY(gone.waitForFinished(10000));
    const qint64 pid = ownNumber ? QCoreApplication::applicationPid() : gonePid;
    // The number was read while the child ran, as processId() gives 0 afterwards. A zero here
    // would make the forged lock name no process at all.
    QVERIFY(pid > 0);

    // Named as QLockFile names this program, so that only the process
    // number, not its name, can tell the lock from one of this process.
    const QByteArray text = QByteArray::number(pid) + '\n' + lockFileNames().second.toUtf8() + '\n'
                            + host.toUtf8() + '\n';
    QVERIFY(writeFile(lockFile, text));
    QFile file(lockFile);
    // ReadWrite keeps the content. WriteOnly alone would empty the file, and the lock text just
    // written would be gone.
    QVERIFY(file.open(QIODevice::ReadWrite));
    // setFileTime() works only on an open file. The modification time is moved back by the row's
    // age: for an age of 60000 ms the file looks one minute old.
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addMSecs(-ageMs), QFileDevice::FileModificationTime));
    file.close();

    {
        // The lock lives in this block, so the checks after it see the state once the attempt is
        // over: the forged text if it was refused, no lock file if it was taken over and released.
        const gw::GameFolderLock lock(nativePc);
        QCOMPARE(lock.isLocked(), takenOver);
        if (!takenOver) {
            QCOMPARE(lock.problem()->kind, gw::ProblemKind::FolderBusy);
            QVERIFY2(lock.problem()->reason.contains(host), qPrintable(lock.problem()->reason));
        }
    }
    // A refused attempt leaves the other's lock file as it was.
    if (!takenOver)
        QCOMPARE(readFile(lockFile), text);
    else
        QVERIFY(!QFileInfo::exists(lockFile));
}

// The lock file names this process here, just as in the row of lockLeftByAnotherProcess() that
// expects a takeover. The difference is that a live object in this process really holds it, so the
// process number alone cannot decide.
void TestGuards::lockInTheSameProcessIsBusy()
{
    TestEnv env;
    const QString nativePc = env.game + QStringLiteral("/nativePC");
    // On the heap so that reset() can release it at a chosen point, between the refused attempt
    // and the one that must succeed.
    auto first = std::make_unique<gw::GameFolderLock>(nativePc);
    QVERIFY(first->isLocked());
    {
        // Its own block, so that the refused lock is already destroyed when the checks below ask
        // whether the first one still holds.
        const gw::GameFolderLock second(nativePc, 50);
        QVERIFY(!second.isLocked());
        QCOMPARE(second.problem()->kind, gw::ProblemKind::FolderBusy);
    }
    // The refused second lock did not release or remove the first one's.
    QVERIFY(first->isLocked());
    QVERIFY(QFileInfo::exists(nativePc + QStringLiteral("/.garbwright/lock")));
    first.reset();
    const gw::GameFolderLock third(nativePc);
    QVERIFY(third.isLocked());
}

// Several programs taking turns: never two inside at once, none refused
// while the others come and go (each release removes the empty record
// folder, which the next one makes again), and no trace left at the end.
void TestGuards::lockIsExclusiveUnderContention()
{
    TestEnv env;
    const QString nativePc = env.game + QStringLiteral("/nativePC");
    // Made before the children start, so none of them created it and it must survive their
    // releases. The final check therefore expects nativePC and nothing below it.
    QVERIFY(QDir().mkpath(nativePc));
    QList<QProcess *> children;
    for (int i = 0; i < 3; ++i) {
        // Owned by the test object, so that children are still cleaned up when a failed check
        // returns early. Deleting one below also takes it off its parent, so nothing is deleted
        // twice.
        auto *child = new QProcess(this);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(ContendVariable),
                           nativePc + QLatin1Char('|') + env.root + QStringLiteral("/inside"));
        child->setProcessEnvironment(environment);
        child->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // All three are started before any is waited for; waiting inside this loop would run them
        // one after another, with no contention.
        child->start(QCoreApplication::applicationFilePath(), QStringList());
        children << child;
    }
    QStringList outputs;
    for (QProcess *child : std::as_const(children)) {
        QVERIFY(child->waitForFinished(120000));
        // The answers are collected from all children before any is compared, so a wrong one does
        // not end the test while others are still running.
        outputs << QString::fromLocal8Bit(child->readAllStandardOutput()).trimmed();
        delete child;
    }
    // The whole output is compared, so a "refused" or "overlap" line before the last one fails the
    // check and appears in its message with the reason.
    for (const QString &output : std::as_const(outputs))
        QCOMPARE(output, QStringLiteral("done %1").arg(ContendRounds));
    QCOMPARE(entriesBelow(env.game), QStringList{QStringLiteral("nativePC/")});
}

void TestGuards::lockReleaseLeavesNoTrace_data()
{
    QTest::addColumn<QStringList>("before");   // files to write below the game folder
    QTest::addColumn<QStringList>("folders");  // folders to make below the game folder
    QTest::addColumn<QStringList>("during");   // files written while the lock is held
    QTest::addColumn<QStringList>("removed");  // files removed while the lock is held
    QTest::addColumn<QStringList>("after");    // entries below the game folder after release

    // With no nativePC at the start, everything found later was made by the lock, and release
    // takes all of it away. The next row shows the opposite: the same empty folder stays if it was
    // there before.
    QTest::newRow("no nativePC yet") << QStringList() << QStringList() << QStringList() << QStringList()
                                     << QStringList();
    QTest::newRow("empty nativePC stays") << QStringList() << QStringList{"nativePC"} << QStringList()
                                          << QStringList() << QStringList{"nativePC/"};
    QTest::newRow("record folder with a record stays")
        << QStringList{"nativePC/.garbwright/installed.json"} << QStringList() << QStringList() << QStringList()
        << QStringList{"nativePC/", "nativePC/.garbwright/", "nativePC/.garbwright/installed.json"};
    QTest::newRow("record written while locked stays")
        << QStringList() << QStringList() << QStringList{"nativePC/.garbwright/installed.json", "nativePC/pl/a"}
        << QStringList()
        << QStringList{"nativePC/", "nativePC/.garbwright/", "nativePC/.garbwright/installed.json", "nativePC/pl/",
                       "nativePC/pl/a"};
    // The record is deleted during the hold, as when the last installed item goes. The record
    // folder is then empty apart from the lock and is removed, while nativePC and the file under
    // pl/ stay.
    QTest::newRow("record emptied while locked goes")
        << QStringList{"nativePC/.garbwright/installed.json", "nativePC/pl/a"} << QStringList() << QStringList()
        << QStringList{"nativePC/.garbwright/installed.json"}
        << QStringList{"nativePC/", "nativePC/pl/", "nativePC/pl/a"};
}

void TestGuards::lockReleaseLeavesNoTrace()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, folders);
    QFETCH(QStringList, during);
    QFETCH(QStringList, removed);
    QFETCH(QStringList, after);

    TestEnv env;
    for (const QString &f : folders)
        QVERIFY(QDir().mkpath(env.game + QLatin1Char('/') + f));
    for (const QString &f : before)
        QVERIFY(writeFile(env.game + QLatin1Char('/') + f, "x"));
    {
        // Files written and removed below stand in for an install or an uninstall. They must
        // change while the lock is held, since its release decides by what it finds then.
        const gw::GameFolderLock lock(env.game + QStringLiteral("/nativePC"));
        QVERIFY(lock.isLocked());
        for (const QString &f : during)
            QVERIFY(writeFile(env.game + QLatin1Char('/') + f, "x"));
        for (const QString &f : removed)
            QVERIFY(QFile::remove(env.game + QLatin1Char('/') + f));
    }
    // An ordered comparison: the rows list each folder with a trailing slash and before what it
    // holds.
    QCOMPARE(entriesBelow(env.game), after);
}

void TestGuards::lockRefusals_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<gw::ProblemKind>("kind");
    // Despite its name a plain piece of text, looked for with contains(). The empty one in the
    // link rows is found in any reason, so those rows check the kind and not the wording.
    QTest::addColumn<QString>("reasonPattern");

    QTest::newRow("record folder is a file") << "record-file" << gw::ProblemKind::LockFailed << "in the way";
    QTest::newRow("lock is a folder") << "lock-folder" << gw::ProblemKind::LockFailed << "in the way";
    QTest::newRow("game folder missing") << "no-game" << gw::ProblemKind::LockFailed << "does not exist";
    QTest::newRow("no folder") << "empty" << gw::ProblemKind::LockFailed << "full path";
    QTest::newRow("relative folder") << "relative" << gw::ProblemKind::LockFailed << "full path";
    // The root is a full path for the system, yet it is refused with the same words as a relative
    // one. lockRefusals() also checks that no record folder appeared there.
    QTest::newRow("the system's root") << "root" << gw::ProblemKind::LockFailed << "full path";
#ifdef Q_OS_UNIX
    QTest::newRow("record folder is a link") << "record-link" << gw::ProblemKind::UnsafeLink << "";
    QTest::newRow("record folder is a dangling link") << "record-dangling" << gw::ProblemKind::UnsafeLink << "";
#endif
}

// Each setup word puts one obstacle in place or changes the path handed to the lock. The snapshots
// are taken after that, so they show only what the refused attempt itself did.
void TestGuards::lockRefusals()
{
    QFETCH(QString, setup);
    QFETCH(gw::ProblemKind, kind);
    QFETCH(QString, reasonPattern);

    TestEnv env;
    QString nativePc = env.game + QStringLiteral("/nativePC");
    const QString recordFolder = nativePc + QStringLiteral("/.garbwright");
    const QString outside = env.root + QStringLiteral("/outside");
    QVERIFY(QDir().mkpath(outside));
    if (setup == QLatin1String("record-file")) {
        QVERIFY(writeFile(recordFolder, "not a folder"));
    } else if (setup == QLatin1String("lock-folder")) {
        QVERIFY(QDir().mkpath(recordFolder + QStringLiteral("/lock")));
    } else if (setup == QLatin1String("no-game")) {
        nativePc = env.root + QStringLiteral("/no-such-game/nativePC");
    } else if (setup == QLatin1String("empty")) {
        nativePc.clear();
    } else if (setup == QLatin1String("relative")) {
        nativePc = QStringLiteral("game/nativePC");
    } else if (setup == QLatin1String("root")) {
        nativePc = QDir::rootPath();
    } else if (setup == QLatin1String("record-link")) {
        QVERIFY(makeLink(outside, recordFolder));
    } else if (setup == QLatin1String("record-dangling")) {
        QVERIFY(makeLink(outside + QStringLiteral("/gone"), recordFolder));
    }
    const QMap<QString, QString> gameBefore = treeSnapshot(env.game);
    const QMap<QString, QString> rootBefore = treeSnapshot(env.root);
    // The machine may have such a folder already, so the later check compares with this answer and
    // does not demand that it be absent.
    const bool rootHadRecordFolder = QFileInfo::exists(QDir::rootPath() + QStringLiteral(".garbwright"));
    // A relative path would be taken from the current folder: the test's own.
    const QString previous = QDir::currentPath();
    // Anything made from the relative path would now land inside the folder the snapshots cover,
    // where the comparison finds it.
    QVERIFY(QDir::setCurrent(env.root));

    {
        const gw::GameFolderLock lock(nativePc);
        QVERIFY(!lock.isLocked());
        QVERIFY(lock.problem());
        QCOMPARE(lock.problem()->kind, kind);
        QVERIFY2(lock.problem()->reason.contains(reasonPattern), qPrintable(lock.problem()->reason));
        // Even when no folder was given, the problem must still name something for its message.
        QVERIFY(!lock.problem()->path.isEmpty());
    }
    QDir::setCurrent(previous);
    // Nothing made, nothing written through a link, nothing taken away.
    QCOMPARE(treeSnapshot(env.root), rootBefore);
    QCOMPARE(QFileInfo::exists(QDir::rootPath() + QStringLiteral(".garbwright")), rootHadRecordFolder);
    QCOMPARE(treeSnapshot(env.game), gameBefore);
    QCOMPARE(entriesBelow(outside), QStringList());
    // A missing nativePC is made by the lock, but the game folder above it is not: a mistyped path
    // must not turn into a new folder tree.
    QVERIFY(!QFileInfo::exists(env.root + QStringLiteral("/no-such-game")));
}

void TestGuards::lockWithoutWriteAccess_data()
{
    QTest::addColumn<bool>("recordFolderExists");
    QTest::newRow("nativePC not writable") << false;
    QTest::newRow("record folder not writable") << true;
}

// Root may write anywhere, so the attempt runs as an unprivileged user.
void TestGuards::lockWithoutWriteAccess()
{
    QFETCH(bool, recordFolderExists);
#ifndef Q_OS_UNIX
    Q_UNUSED(recordFolderExists)
    QSKIP("runs an unprivileged child process with setpriv");
#else
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    if (setpriv.isEmpty())
        QSKIP("setpriv is not available");
    QProcess whoami;
    // id prints the number of the current user and 0 is root. Only root can switch the child to
    // another user, so other users skip the test.
    whoami.start(QStringLiteral("id"), {QStringLiteral("-u")});
    if (!whoami.waitForFinished(5000) || whoami.readAll().trimmed() != "0")
        QSKIP("changing to an unprivileged user needs root");

    TestEnv env;
    const QString nativePc = env.game + QStringLiteral("/nativePC");
    // In the first row the record folder is missing and cannot be made; in the second it exists
    // and the lock file cannot be made in it. Both must end in the same problem with the same
    // path.
    QVERIFY(QDir().mkpath(recordFolderExists ? nativePc + QStringLiteral("/.garbwright") : nativePc));
    // Everyone may look, only root may write.
    const auto readable = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                      | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                      | QFileDevice::ExeOther;
    // Walks upwards from the record folder and gives each existing folder mode 0755, as another
    // user must be able to pass every one of them. It ends at the first path shorter than
    // env.root: with a root of /tmp/x, the folder /tmp/x is still changed and /tmp is not.
    for (QString path = nativePc + QStringLiteral("/.garbwright"); path.size() >= env.root.size();
         path = QFileInfo(path).path()) {
        if (QFileInfo::exists(path))
            QVERIFY(QFile::setPermissions(path, readable));
    }
    // A copy of this program the plain user may run: the build folder may be private.
    const QString program = env.root + QStringLiteral("/tst_guards_child");
    QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), program));
    // A copied file takes over the source's permissions, which may shut out other users, so the
    // right to run it is set here.
    QVERIFY(QFile::setPermissions(program, readable));
    const QMap<QString, QString> before = treeSnapshot(env.game);

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(TryLockVariable), nativePc);
    environment.insert(QStringLiteral("HOME"), env.root);
    // The reason is compared word for word at the end, so the child must get the system's messages
    // in English whatever the tester's language is.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    child.setProcessEnvironment(environment);
    // The groups are cleared as well, because the child would otherwise keep root's additional
    // groups and could gain access through them.
    child.start(setpriv, {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                          QStringLiteral("--clear-groups"), program});
    QVERIFY(child.waitForFinished(20000));
    const QString output = QString::fromLocal8Bit(child.readAllStandardOutput()).trimmed();
    // tryLock() exits with 0 and prints a line even when refused. A failing exit code with no
    // output therefore means the program did not get to run, which says nothing about the lock.
    if (child.exitCode() != 0 && output.isEmpty())
        QSKIP(qPrintable(QStringLiteral("the unprivileged child could not run: ")
                         + QString::fromLocal8Bit(child.readAllStandardError())));
    const QStringList parts = output.split(QLatin1Char('|'));
    // A child that got the lock prints only "locked", which gives one part, so the test stops here
    // before it reads parts that are missing.
    QCOMPARE(parts.size(), 3);
    QCOMPARE(parts.at(0).toInt(), int(gw::ProblemKind::LockFailed));
    QCOMPARE(parts.at(1), native(nativePc + QStringLiteral("/.garbwright/lock")));
    // The system's own words, not a made-up one.
    QCOMPARE(parts.at(2), QStringLiteral("Permission denied"));
    QCOMPARE(treeSnapshot(env.game), before);
#endif
}

// ---------------------------------------------------------------------------
// The game folder

void TestGuards::gameFolderStates_data()
{
    QTest::addColumn<QString>("folder"); // "@" stands for an existing temporary folder
    QTest::addColumn<gw::GameFolderState>("state");

    using S = gw::GameFolderState;
    QTest::newRow("not set") << "" << S::NotSet;
    QTest::newRow("game folder") << "@/Monster Hunter World" << S::Ok;
    QTest::newRow("trailing separator") << "@/Monster Hunter World/" << S::Ok;
    // The name must match a whole part of the path. One that only begins with nativePC is an
    // ordinary folder.
    QTest::newRow("folder named like nativePC") << "@/nativePC-old" << S::Ok;
    QTest::newRow("missing") << "@/gone" << S::Missing;
    QTest::newRow("a file") << "@/MonsterHunterWorld.exe" << S::NotAFolder;
    QTest::newRow("relative") << "Monster Hunter World" << S::NotAbsolute;
    QTest::newRow("relative with dots") << "./game/../game" << S::NotAbsolute;
    QTest::newRow("system root") << "/" << S::RootFolder;
    QTest::newRow("root written twice") << "//" << S::RootFolder;
    // Dots are resolved before the path is judged, so a detour that ends at the root counts as the
    // root.
    QTest::newRow("root through dots") << "/tmp/.." << S::RootFolder;
    // The two drive rows run on every system, so a drive letter counts as a root even on Unix,
    // where such a path would otherwise be a relative one.
    QTest::newRow("drive") << "C:/" << S::RootFolder;
    QTest::newRow("drive without separator") << "d:" << S::RootFolder;
    QTest::newRow("nativePC") << "@/Monster Hunter World/nativePC" << S::IsNativePc;
    // The name is compared without regard to case. On a case-sensitive file system no folder of
    // this spelling exists, and the answer is still not Missing.
    QTest::newRow("nativePC, other case") << "@/Monster Hunter World/NATIVEpc" << S::IsNativePc;
    QTest::newRow("nativePC with a separator") << "@/Monster Hunter World/nativePC/" << S::IsNativePc;
    // The name is judged before existence: this folder is absent, yet the more telling answer is
    // that it is a nativePC.
    QTest::newRow("nativePC, missing") << "@/gone/nativePC" << S::IsNativePc;
    QTest::newRow("inside nativePC") << "@/Monster Hunter World/nativePC/pl" << S::InsideNativePc;
    QTest::newRow("deep inside nativepc") << "@/Monster Hunter World/nativepc/pl/f_equip" << S::InsideNativePc;
    QTest::newRow("record folder") << "@/Monster Hunter World/nativePC/.garbwright" << S::InsideNativePc;
    // The path mentions nativePC but ends at the game folder, so only the resolved path may be
    // searched for the name.
    QTest::newRow("back out of nativePC") << "@/Monster Hunter World/nativePC/.." << S::Ok;
#ifdef Q_OS_WIN
    QTest::newRow("drive, Windows separator") << "C:\\" << S::RootFolder;
    QTest::newRow("network share") << "//server/share" << S::RootFolder;
    QTest::newRow("inside nativePC, Windows separators") << "@\\Monster Hunter World\\nativePC\\pl"
                                                        << S::InsideNativePc;
#endif
}

void TestGuards::gameFolderStates()
{
    QFETCH(QString, folder);
    QFETCH(gw::GameFolderState, state);
    TestEnv env;
    const QString game = env.root + QStringLiteral("/Monster Hunter World");
    QVERIFY(QDir().mkpath(game + QStringLiteral("/nativePC/pl/f_equip")));
    QVERIFY(QDir().mkpath(game + QStringLiteral("/nativePC/.garbwright")));
    QVERIFY(QDir().mkpath(env.root + QStringLiteral("/nativePC-old")));
    QVERIFY(writeFile(env.root + QStringLiteral("/MonsterHunterWorld.exe"), "exe"));
    // Only a leading "@" is replaced: "@/gone" becomes the temporary folder followed by "/gone".
    // On Windows this mixes both kinds of separators in one path, which the check has to accept.
    if (folder.startsWith(QLatin1Char('@')))
        folder = native(env.root) + folder.mid(1);
    QCOMPARE(gw::checkGameFolder(folder), state);
}

void TestGuards::gameFolderThroughLink()
{
    TestEnv env;
    const QString game = env.root + QStringLiteral("/Monster Hunter World");
    QVERIFY(QDir().mkpath(game + QStringLiteral("/nativePC/pl")));
    QString why;
    // The first link finds out whether links can be made at all, and the test is skipped if not.
    // After that, a link that cannot be made is a real failure.
    if (!::makeLink(game, env.root + QStringLiteral("/to-game"), &why))
        QSKIP(qPrintable(why));
    QVERIFY(makeLink(game + QStringLiteral("/nativePC"), env.root + QStringLiteral("/to-nativepc")));
    QVERIFY(makeLink(game + QStringLiteral("/nativePC/pl"), env.root + QStringLiteral("/to-pl")));
    QVERIFY(makeLink(QDir::rootPath(), env.root + QStringLiteral("/to-root")));

    // The answer depends on where a link leads and not on what it is called: none of the link
    // names equals nativePC, yet two of them are recognised as it or as inside it.
    QCOMPARE(gw::checkGameFolder(env.root + QStringLiteral("/to-game")), gw::GameFolderState::Ok);
    QCOMPARE(gw::checkGameFolder(env.root + QStringLiteral("/to-nativepc")), gw::GameFolderState::IsNativePc);
    QCOMPARE(gw::checkGameFolder(env.root + QStringLiteral("/to-pl")), gw::GameFolderState::InsideNativePc);
    QCOMPARE(gw::checkGameFolder(env.root + QStringLiteral("/to-root")), gw::GameFolderState::RootFolder);
}

void TestGuards::absoluteGameFolder_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("expected"); // "@" stands for the current folder

    // An empty choice stays empty. Resolved like the others it would silently become the current
    // folder.
    QTest::newRow("empty") << "" << "";
    QTest::newRow("relative") << "games/mhw" << "@/games/mhw";
    // The leading "./" goes, "games/.." cancels out and the trailing slash is dropped, which
    // leaves "mhw" below the current folder.
    QTest::newRow("relative with dots") << "./games/../mhw/" << "@/mhw";
    QTest::newRow("current folder") << "." << "@";
#ifdef Q_OS_WIN
    QTest::newRow("absolute") << "C:\\Games\\MHW\\" << "C:/Games/MHW";
#else
    QTest::newRow("absolute") << "/games//mhw/" << "/games/mhw";
#endif
}

void TestGuards::absoluteGameFolder()
{
    QFETCH(QString, chosen);
    QFETCH(QString, expected);
    TestEnv env;
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(env.root));
    // Read back and not taken from env.root, because the system may report the same folder under
    // another path, for example when the temporary folder is reached through a link.
    const QString current = QDir::currentPath();
    const QString made = gw::absoluteGameFolder(chosen);
    // Put back before the checks, since a failed one returns at once and the following tests would
    // run from the wrong folder.
    QDir::setCurrent(previous);
    expected.replace(QLatin1Char('@'), current);
    QCOMPARE(made, expected);
    if (!made.isEmpty())
        QVERIFY(QDir::isAbsolutePath(made));
}

// ---------------------------------------------------------------------------
// Repairing a damaged record

namespace {

// This text is 21 bytes long, the installed one 27 and the newer one 23, so those differ in size
// already. A comparison of sizes alone would still miss "the player's ORIGINAL", which also has
// 21.
const QByteArray Original("the player's original");
const QByteArray Installed("a look Garbwright installed");
const QByteArray Newer("the player's newer file");

// The game folder of a repair test: a damaged record and one kept original
// at backup/pl/f_equip/pl001/body/mod/a.mod3.
struct RepairWorld
{
    TestEnv env;
    QString nativePc;
    QString outside; // beyond the game folder: links lead here
    QString relative = QStringLiteral("pl/f_equip/pl001/body/mod/a.mod3");

    // Writes the damaged record and makes the outside folder. The kept copies are left to each
    // test, which adds them through kept().
    RepairWorld()
    {
        nativePc = env.game + QStringLiteral("/nativePC");
        outside = env.root + QStringLiteral("/outside");
        QDir().mkpath(outside);
        // JSON cut off in the middle of a name, so it cannot be parsed.
        writeFile(recordPath(), "{\"files\": {\"pl/f_equip/pl0");
    }
    QString recordPath() const { return nativePc + QStringLiteral("/.garbwright/installed.json"); }
    QString backup() const { return nativePc + QStringLiteral("/.garbwright/backup"); }
    // kept() and place() give the two homes of the same relative path: "pl/a" is kept at
    // nativePC/.garbwright/backup/pl/a and belongs at nativePC/pl/a.
    QString kept(const QString &rel) const { return backup() + QLatin1Char('/') + rel; }
    QString place(const QString &rel) const { return nativePc + QLatin1Char('/') + rel; }
};

} // namespace

void TestGuards::repairKeptOriginal_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<bool>("putBack");     // the kept original ends up in its place
    QTest::addColumn<bool>("keptStays");   // the kept copy is still in the backup tree
    QTest::addColumn<QByteArray>("place"); // what is in its place afterwards ("" for nothing, "dir" for a folder)
    // A plain number and not the enum, so that -1 can stand for no problem.
    QTest::addColumn<int>("kind");         // the problem that names it, -1 for none

    const int left = int(gw::ProblemKind::KeptCopyLeft);
    QTest::newRow("nothing in its place") << "empty" << true << false << Original << -1;
    QTest::newRow("nothing, not even its folder") << "no-folder" << true << false << Original << -1;
    // The original is already where it belongs, so the kept copy is dropped without a write. It
    // counts as put back here, but not in restoredFiles.
    QTest::newRow("the same bytes in its place") << "same" << true << false << Original << -1;
    QTest::newRow("the installed look in its place") << "installed" << false << true << Installed << left;
    QTest::newRow("a newer file of the player") << "newer" << false << true << Newer << left;
    // Both texts have the same length, so only a comparison of the bytes can tell that this is
    // another file.
    QTest::newRow("same size, other bytes") << "same-size" << false << true << QByteArray("the player's ORIGINAL")
                                            << left;
    QTest::newRow("a folder in its place") << "folder" << false << true << QByteArray("dir") << left;
    // The only row with RestoreFailed: nothing occupies the place itself, but a file stands where
    // one of its folders would have to be made.
    QTest::newRow("a file where its folder goes")
        << "file-on-the-way" << false << true << QByteArray() << int(gw::ProblemKind::RestoreFailed);
#ifdef Q_OS_UNIX
    QTest::newRow("a link in its place") << "link-at-place" << false << true << QByteArray("link") << left;
    QTest::newRow("a dangling link in its place") << "dangling-at-place" << false << true << QByteArray("link")
                                                  << left;
    QTest::newRow("a linked folder on the way") << "link-on-the-way" << false << true << QByteArray() << left;
    QTest::newRow("a pipe in its place") << "pipe-at-place" << false << true << QByteArray("pipe") << left;
    QTest::newRow("the kept copy is a link") << "kept-link" << false << true << QByteArray() << left;
    QTest::newRow("a kept folder is a link") << "kept-folder-link" << false << true << QByteArray() << left;
#endif
}

// Sets up one situation, repairs, and then checks four things in turn: the record set aside, the
// kept copy, the place it belongs in, and the one problem that explains a copy left behind.
void TestGuards::repairKeptOriginal()
{
    QFETCH(QString, situation);
    QFETCH(bool, putBack);
    QFETCH(bool, keptStays);
    QFETCH(QByteArray, place);
    QFETCH(int, kind);

    RepairWorld w;
    const QString kept = w.kept(w.relative);
    const QString target = w.place(w.relative);
    const QString folder = QFileInfo(target).path();
    QVERIFY(writeFile(kept, Original));
    QVERIFY(writeFile(w.outside + QStringLiteral("/elsewhere.mod3"), "outside"));
    if (situation == QLatin1String("empty"))
        QVERIFY(QDir().mkpath(folder));
    else if (situation == QLatin1String("same"))
        QVERIFY(writeFile(target, Original));
    else if (situation == QLatin1String("installed"))
        QVERIFY(writeFile(target, Installed));
    else if (situation == QLatin1String("newer"))
        QVERIFY(writeFile(target, Newer));
    else if (situation == QLatin1String("same-size"))
        QVERIFY(writeFile(target, "the player's ORIGINAL"));
    else if (situation == QLatin1String("folder"))
        QVERIFY(writeFile(target + QStringLiteral("/inside"), "x"));
    else if (situation == QLatin1String("file-on-the-way"))
        QVERIFY(writeFile(w.place(QStringLiteral("pl/f_equip/pl001/body")), "a file"));
    else if (situation == QLatin1String("link-at-place"))
        QVERIFY(makeLink(w.outside + QStringLiteral("/elsewhere.mod3"), target));
    else if (situation == QLatin1String("dangling-at-place"))
        QVERIFY(makeLink(w.outside + QStringLiteral("/nothing.mod3"), target));
    else if (situation == QLatin1String("pipe-at-place")) {
        // mkfifo does not make missing folders, so the folder has to be there first.
        QVERIFY(QDir().mkpath(folder));
        QCOMPARE(QProcess::execute(QStringLiteral("mkfifo"), {target}), 0);
    } else if (situation == QLatin1String("link-on-the-way"))
        QVERIFY(makeLink(w.outside, w.place(QStringLiteral("pl/f_equip/pl001/body"))));
    else if (situation == QLatin1String("kept-link")) {
        // A link cannot be made over an existing name, so the kept copy written above goes first.
        // The next branch removes its folder for the same reason.
        QVERIFY(QFile::remove(kept));
        QVERIFY(makeLink(w.outside + QStringLiteral("/elsewhere.mod3"), kept));
    } else if (situation == QLatin1String("kept-folder-link")) {
        QVERIFY(QFile::remove(kept));
        QVERIFY(QDir(QFileInfo(kept).path()).removeRecursively());
        // Holds the real original's bytes, so a repair that followed the linked folder would find
        // a file well worth putting back. Only the link itself gives the reason to leave it.
        QVERIFY(writeFile(w.outside + QStringLiteral("/mod/a.mod3"), Original));
        QVERIFY(makeLink(w.outside + QStringLiteral("/mod"), QFileInfo(kept).path()));
    }
    const QMap<QString, QString> outsideBefore = treeSnapshot(w.outside);
    const QByteArray damaged = readFile(w.recordPath());

    const gw::Result result = gw::repairDamagedRecord(w.nativePc);

    // The damaged record is set aside whatever the kept copies hold.
    const QList<gw::Problem> aside = problemsOf(result, gw::ProblemKind::RecordSetAside);
    QCOMPARE(aside.size(), 1);
    // The problem's second path says where the damaged record went. It is turned back to forward
    // slashes before it is opened.
    QCOMPARE(readFile(QDir::fromNativeSeparators(aside.first().other)), damaged);
    gw::record::Record fresh;
    gw::Result loading;
    // Loading succeeds with nothing at the record's name: a missing record reads as an empty one,
    // which is how the repair leaves the folder usable.
    QVERIFY(gw::record::load(w.nativePc, fresh, loading));
    QVERIFY(fresh.isEmpty());

    // The condition covers the whole part before the question mark. In the "same" row the original
    // counts as put back, yet the expected number is 0 because no file was written.
    QCOMPARE(result.restoredFiles, putBack && situation != QLatin1String("same") ? 1 : 0);
    QCOMPARE(result.keptCopies.size(), keptStays ? 1 : 0);
    const QFileInfo keptInfo(kept);
    // exists() follows links and is false for a dangling one, so the link itself is asked about as
    // well.
    QCOMPARE(keptInfo.exists() || keptInfo.isSymLink(), keptStays);
    // In the two excluded rows the path leads outside the game folder, where the snapshot
    // comparison further down covers the content.
    if (keptStays && situation != QLatin1String("kept-folder-link") && situation != QLatin1String("kept-link"))
        QCOMPARE(readFile(kept), Original);
    // The words for folder, link and pipe are tried before any content is read, because opening a
    // pipe that nobody writes to would block the test.
    const QFileInfo placeInfo(target);
    if (place == "dir")
        QVERIFY(placeInfo.isDir() && !placeInfo.isSymLink());
    else if (place == "link")
        QVERIFY(placeInfo.isSymLink());
    else if (place == "pipe")
        QVERIFY(placeInfo.exists() && !placeInfo.isFile() && !placeInfo.isDir());
    else if (place.isEmpty())
        QVERIFY(!placeInfo.exists() || situation == QLatin1String("link-on-the-way"));
    else
        QCOMPARE(readFile(target), place);
    if (putBack)
        QCOMPARE(readFile(target), Original);
    // Nothing beyond the game folder was changed through a link.
    QCOMPARE(treeSnapshot(w.outside), outsideBefore);

    QStringList others;
    for (const gw::Problem &p : result.problems) {
        if (p.kind != gw::ProblemKind::RecordSetAside)
            others << line(p);
    }
    if (kind < 0) {
        QCOMPARE(others, QStringList());
        // Nothing stays in the kept-originals tree, so the tree goes.
        QVERIFY(!QFileInfo::exists(w.backup()));
    } else {
        QCOMPARE(others.size(), 1);
        // Relies on the order of the report: the record is set aside first, so with two problems
        // in all the last one is about the kept copy.
        const gw::Problem &p = result.problems.last();
        QCOMPARE(int(p.kind), kind);
        if (p.kind == gw::ProblemKind::KeptCopyLeft) {
            // It names the kept copy, where it would go, and why it stayed.
            const bool folderLink = situation == QLatin1String("kept-folder-link");
            // When a whole kept folder is a link, the repair does not look inside it. It names the
            // folder and the folder it would go to, not the file behind it.
            QCOMPARE(p.path, native(folderLink ? QFileInfo(kept).path() : kept));
            QCOMPARE(p.other, native(folderLink ? QFileInfo(target).path() : target));
            QVERIFY(!p.reason.isEmpty());
        } else {
            // The two paths change roles in this kind: the place that could not be written comes
            // first and the kept copy second.
            QCOMPARE(p.path, native(target));
            QCOMPARE(p.other, native(kept));
        }
    }
}

// Seven kept copies at once: a, c, f and g have nothing in their place, d has the same bytes, b
// and e have something else. So four are restored, d is dropped without being counted, and two are
// left and named.
void TestGuards::repairAccountsForEveryKeptOriginal()
{
    RepairWorld w;
    // relative path -> what is in its place before the repair (null: nothing)
    const QMap<QString, QByteArray> places{
        {QStringLiteral("pl/f_equip/pl001/body/mod/a.mod3"), QByteArray()},
        {QStringLiteral("pl/f_equip/pl001/body/mod/b.mrl3"), Newer},
        {QStringLiteral("pl/f_equip/pl001/body/tex/c.tex"), QByteArray()},
        {QStringLiteral("pl/f_equip/pl001/body/tex/d.tex"), QByteArray("original d")},
        {QStringLiteral("pl/f_equip/pl002/helm/mod/e.mod3"), Installed},
        {QStringLiteral("wp/lbg/mod/f.mod3"), QByteArray()},
        {QStringLiteral(".hidden/g"), QByteArray()},
    };
    QMap<QString, QByteArray> originals;
    for (auto it = places.cbegin(); it != places.cend(); ++it) {
        // baseName() ends at the first dot, so "d.tex" gives "original d". That is exactly what
        // the table puts in its place, which makes it the row with equal bytes.
        const QByteArray original = "original " + QFileInfo(it.key()).baseName().toUtf8();
        originals.insert(it.key(), original);
        QVERIFY(writeFile(w.kept(it.key()), original));
        // isNull() tells "no file" apart from a file that is merely empty; a default QByteArray is
        // null.
        if (!it.value().isNull())
            QVERIFY(writeFile(w.place(it.key()), it.value()));
    }
    // A file of the player's that no kept copy is about.
    QVERIFY(writeFile(w.place(QStringLiteral("pl/f_equip/pl001/body/mod/mine.mod3")), "mine"));

    const gw::Result result = gw::repairDamagedRecord(w.nativePc);

    int back = 0;
    QStringList left;
    for (auto it = originals.cbegin(); it != originals.cend(); ++it) {
        const bool inPlace = readFile(w.place(it.key())) == it.value();
        const bool inBackup = readFile(w.kept(it.key())) == it.value();
        // Never lost, never in both places without reason.
        QVERIFY2(inPlace || inBackup, qPrintable(it.key()));
        // The expected outcome is worked out from the table: something else was there before, so
        // the copy must have stayed. In the other branch the place was free or held the same
        // bytes, so the copy must be gone.
        if (!places.value(it.key()).isNull() && places.value(it.key()) != it.value()) {
            // The player's file is never overwritten.
            QCOMPARE(readFile(w.place(it.key())), places.value(it.key()));
            QVERIFY(inBackup);
            left << native(w.kept(it.key()));
        } else {
            QVERIFY2(inPlace && !QFileInfo::exists(w.kept(it.key())), qPrintable(it.key()));
            if (places.value(it.key()).isNull())
                ++back;
        }
    }
    QCOMPARE(result.restoredFiles, back);
    const QByteArray mine = readFile(w.place(QStringLiteral("pl/f_equip/pl001/body/mod/mine.mod3")));
    QCOMPARE(mine, QByteArray("mine"));
    QStringList named;
    for (const gw::Problem &p : problemsOf(result, gw::ProblemKind::KeptCopyLeft))
        named << p.path;
    // The order in which the repair walks the tree is not part of what is promised, so the lists
    // are sorted before they are compared.
    named.sort();
    left.sort();
    QCOMPARE(named, left);
    QStringList listed = result.keptCopies;
    listed.sort();
    QCOMPARE(listed, left);
    // One problem for each copy left and one for the record set aside: 2 + 1 = 3 here. Anything
    // further would be a problem the checks above do not account for.
    QCOMPARE(result.problems.size(), left.size() + 1);
    // Only the folders that still hold a kept copy stay.
    QCOMPARE(entriesBelow(w.backup()),
             QStringList({"pl/", "pl/f_equip/", "pl/f_equip/pl001/", "pl/f_equip/pl001/body/",
                          "pl/f_equip/pl001/body/mod/", "pl/f_equip/pl001/body/mod/b.mrl3", "pl/f_equip/pl002/",
                          "pl/f_equip/pl002/helm/", "pl/f_equip/pl002/helm/mod/",
                          "pl/f_equip/pl002/helm/mod/e.mod3"}));

    // A second repair finds nothing to do: the record is fresh.
    const QMap<QString, QString> after = treeSnapshot(w.nativePc);
    // Two kept copies still lie in the backup tree, but with the damaged record gone there is no
    // damage to repair, so they must not be touched or reported again.
    const gw::Result again = gw::repairDamagedRecord(w.nativePc);
    QVERIFY2(again.ok(), qPrintable(lines(again).join(QLatin1Char('\n'))));
    QCOMPARE(treeSnapshot(w.nativePc), after);
}

void TestGuards::repairNeverWritesIntoTheRecordFolder_data()
{
    QTest::addColumn<QString>("relative"); // of the kept copy, below backup/
    QTest::addColumn<QByteArray>("content");
    // Put back, it would become the record again.
    QTest::newRow("the record itself") << ".garbwright/installed.json"
                                       << QByteArray("{\"files\": {}, \"folders\": [\"pl\"], \"format\": 1}");
    // On a file system that ignores case this name is the record folder itself, so comparing it
    // exactly would let the copy through.
    QTest::newRow("the record folder in another case") << ".GarbWright/backup/pl/a" << Original;
}

void TestGuards::repairNeverWritesIntoTheRecordFolder()
{
    QFETCH(QString, relative);
    QFETCH(QByteArray, content);
    RepairWorld w;
    QVERIFY(writeFile(w.kept(relative), content));
    // The record folder beside the record and the kept-originals tree.
    const auto recordFolderRest = [&w] {
        QMap<QString, QString> tree = treeSnapshot(w.nativePc + QStringLiteral("/.garbwright"));
        for (auto it = tree.begin(); it != tree.end();) {
            // Left out are the backup tree and the names beginning with "installed.", which cover
            // both the record and the one set aside. Whatever else appears in the record folder
            // counts as written by the repair.
            const bool aside = it.key().startsWith(QLatin1String("backup"))
                               || it.key().startsWith(QLatin1String("installed."));
            // erase() returns the entry after the removed one. Advancing the old iterator after
            // the removal would use an entry that no longer exists.
            it = aside ? tree.erase(it) : std::next(it);
        }
        return tree;
    };
    const QMap<QString, QString> recordFolderBefore = recordFolderRest();

    const gw::Result result = gw::repairDamagedRecord(w.nativePc);

    QCOMPARE(readFile(w.kept(relative)), content);
    const QList<gw::Problem> left = problemsOf(result, gw::ProblemKind::KeptCopyLeft);
    QCOMPARE(left.size(), 1);
    // Only the first part of the path is named: for ".garbwright/installed.json" it is
    // backup/.garbwright. The repair stops at that folder and leaves it whole.
    QCOMPARE(left.first().path, native(w.kept(relative.section(QLatin1Char('/'), 0, 0))));
    gw::record::Record fresh;
    gw::Result loading;
    QVERIFY(gw::record::load(w.nativePc, fresh, loading));
    QVERIFY(fresh.isEmpty());
    // The damaged record was moved away and nothing took its name. Had the kept copy been put
    // back, it would be here and would pass for a real record.
    QVERIFY(!QFileInfo::exists(w.recordPath()));
    QCOMPARE(recordFolderRest(), recordFolderBefore);
}

void TestGuards::repairSetsAsideDamagedRecord_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("folder"); // the record's name is taken by a folder: it cannot be read at all

    QTest::newRow("cut short") << QByteArray("{\"files\": {\"pl/a\": {\"size\": 1") << false;
    QTest::newRow("empty") << QByteArray() << false;
    // Valid JSON, but a list where a record is an object, so being readable as JSON is not enough.
    QTest::newRow("not a record") << QByteArray("[1, 2, 3]") << false;
    // Well formed but with a format number the program does not know. It is treated as damaged and
    // kept aside, not read as far as possible.
    QTest::newRow("unknown format") << QByteArray("{\"files\": {}, \"folders\": [], \"format\": 99}") << false;
    // The length is given because the data begins with a zero byte, which would otherwise end the
    // text before it starts. The 12 counts the 11 bytes written out and the closing zero.
    QTest::newRow("binary") << QByteArray("\x00\xff\xfe garbage", 12) << false;
    QTest::newRow("a folder") << QByteArray() << true;
}

void TestGuards::repairSetsAsideDamagedRecord()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, folder);

    RepairWorld w;
    // The record written by RepairWorld has to go first, as a folder cannot be made under a name a
    // file still has.
    QVERIFY(QFile::remove(w.recordPath()));
    if (folder)
        QVERIFY(writeFile(w.recordPath() + QStringLiteral("/inside"), "x"));
    else
        QVERIFY(writeFile(w.recordPath(), content));
    gw::record::Record before;
    gw::Result check;
    // Makes sure the row really is damage. A content that loaded would send the repair down its
    // do-nothing path and test nothing.
    QVERIFY(!gw::record::load(w.nativePc, before, check));

    const gw::Result result = gw::repairDamagedRecord(w.nativePc);

    // There are no kept copies here, so setting the record aside is all there is to report.
    QCOMPARE(lines(result).size(), 1);
    const gw::Problem &p = result.problems.first();
    QCOMPARE(p.kind, gw::ProblemKind::RecordSetAside);
    QCOMPARE(p.path, native(w.recordPath()));
    const QString aside = QDir::fromNativeSeparators(p.other);
    QCOMPARE(QFileInfo(aside).path(), w.nativePc + QStringLiteral("/.garbwright"));
    // Eight digits for the date and six for the time, the same form that
    // repairNeverOverwritesAnEarlierDamagedRecord() builds. Being static, the pattern is compiled
    // once for all rows.
    static const QRegularExpression name(QStringLiteral("^installed\\.damaged-\\d{8}-\\d{6}\\.json$"));
    QVERIFY2(name.match(QFileInfo(aside).fileName()).hasMatch(), qPrintable(aside));
    if (folder)
        QCOMPARE(readFile(aside + QStringLiteral("/inside")), QByteArray("x"));
    else
        QCOMPARE(readFile(aside), content);
    QVERIFY(!QFileInfo::exists(w.recordPath()));
    gw::record::Record after;
    gw::Result loading;
    QVERIFY(gw::record::load(w.nativePc, after, loading));
    QVERIFY(after.isEmpty());
}

void TestGuards::repairNeverOverwritesAnEarlierDamagedRecord()
{
    RepairWorld w;
    // Earlier damaged records under every name the next seconds could give.
    const QDateTime now = QDateTime::currentDateTime();
    QStringList earlier;
    // Takes the names for this second and the next four, as the repair reads the clock itself a
    // little later. It then finds its first choice occupied whichever of these seconds it falls
    // in.
    for (int s = 0; s < 5; ++s) {
        const QString stamp = now.addSecs(s).toString(QStringLiteral("yyyyMMdd-HHmmss"));
        const QString path = w.nativePc + QStringLiteral("/.garbwright/installed.damaged-%1.json").arg(stamp);
        QVERIFY(writeFile(path, "earlier " + stamp.toUtf8()));
        earlier << path;
    }
    const QByteArray damaged = readFile(w.recordPath());

    const gw::Result result = gw::repairDamagedRecord(w.nativePc);

    const QList<gw::Problem> aside = problemsOf(result, gw::ProblemKind::RecordSetAside);
    QCOMPARE(aside.size(), 1);
    const QString path = QDir::fromNativeSeparators(aside.first().other);
    QVERIFY2(!earlier.contains(path), qPrintable(path));
    QCOMPARE(readFile(path), damaged);
    for (const QString &e : earlier) {
        // Taking off ".json" and the prefix leaves the time stamp, from which the file's original
        // text is built again. So each earlier file must still hold its own content.
        const QString stamp = QFileInfo(e).completeBaseName().mid(QStringLiteral("installed.damaged-").size());
        QCOMPARE(readFile(e), "earlier " + stamp.toUtf8());
    }
}

void TestGuards::repairLeavesAReadableRecordAlone()
{
    RepairWorld w;
    QVERIFY(QFile::remove(w.recordPath()));
    gw::record::Record good;
    gw::record::Entry entry;
    entry.size = Installed.size();
    // Does not match the time of the file written below. The record still counts as readable: the
    // repair asks whether it can be loaded, not whether it agrees with the folder.
    entry.mtime = 1;
    entry.backup = true;
    good.files.insert(w.relative, entry);
    gw::Result saving;
    QVERIFY(gw::record::save(w.nativePc, good, saving));
    QVERIFY(writeFile(w.place(w.relative), Installed));
    QVERIFY(writeFile(w.kept(w.relative), Original));
    // A kept copy that the record does not mention. Even this is left where it is while the record
    // can be read.
    QVERIFY(writeFile(w.kept(QStringLiteral("pl/other")), Original));
    const QMap<QString, QString> before = treeSnapshot(w.env.game);

    const gw::Result result = gw::repairDamagedRecord(w.nativePc);

    QVERIFY2(result.ok(), qPrintable(lines(result).join(QLatin1Char('\n'))));
    QCOMPARE(result.restoredFiles, 0);
    QCOMPARE(treeSnapshot(w.env.game), before);

    // No record at all is no damage either.
    TestEnv empty;
    const QString nativePc = empty.game + QStringLiteral("/nativePC");
    // A kept copy without any record beside it. Its presence alone must not start a repair.
    QVERIFY(writeFile(nativePc + QStringLiteral("/.garbwright/backup/pl/a"), Original));
    const QMap<QString, QString> untouched = treeSnapshot(empty.game);
    QVERIFY(gw::repairDamagedRecord(nativePc).ok());
    QCOMPARE(treeSnapshot(empty.game), untouched);
}

void TestGuards::repairRefusesLinkedKeptOriginalsFolder()
{
    RepairWorld w;
    // Lies behind the link at the very path a kept original would have, so a repair that followed
    // the link would find it and move it.
    QVERIFY(writeFile(w.outside + QStringLiteral("/") + w.relative, Original));
    QString why;
    if (!::makeLink(w.outside, w.backup(), &why))
        QSKIP(qPrintable(why));
    const QMap<QString, QString> gameBefore = treeSnapshot(w.env.game);
    const QMap<QString, QString> outsideBefore = treeSnapshot(w.outside);

    const gw::Result result = gw::repairDamagedRecord(w.nativePc);

    // One problem only, and none about setting the record aside: the link is noticed before
    // anything is moved, so a refusal leaves the damaged record in place.
    QCOMPARE(lines(result).size(), 1);
    QCOMPARE(result.problems.first().kind, gw::ProblemKind::UnsafeLink);
    QCOMPARE(result.problems.first().path, native(w.backup()));
    QCOMPARE(treeSnapshot(w.env.game), gameBefore);
    QCOMPARE(treeSnapshot(w.outside), outsideBefore);
}

void TestGuards::repairRefusedWhileTheFolderIsBusy()
{
    RepairWorld w;
    QVERIFY(writeFile(w.kept(w.relative), Original));
    const QMap<QString, QString> before = treeSnapshot(w.env.game);
    {
        // Held by this same process, which counts as busy too, as lockInTheSameProcessIsBusy()
        // shows. repairDamagedRecord() takes the lock itself, so a caller that already holds it
        // would only block itself.
        const gw::GameFolderLock lock(w.nativePc);
        QVERIFY(lock.isLocked());
        const gw::Result result = gw::repairDamagedRecord(w.nativePc);
        QCOMPARE(lines(result).size(), 1);
        QCOMPARE(result.problems.first().kind, gw::ProblemKind::FolderBusy);
        // Refused while another holds the folder: nothing changed.
        QCOMPARE(treeSnapshot(w.env.game, {QStringLiteral("nativePC/.garbwright/lock")}), before);
        // The holder itself repairs through the variant for a held lock.
        const gw::Result held = gw::repairDamagedRecordHeld(w.nativePc);
        // The folder was untouched by the refused attempt, so the same damage is still there for
        // this call to repair.
        QVERIFY2(held.has(gw::ProblemKind::RecordSetAside), qPrintable(lines(held).join(QLatin1Char('\n'))));
        QCOMPARE(held.restoredFiles, 1);
    }
    QCOMPARE(readFile(w.place(w.relative)), Original);
    QVERIFY(!QFileInfo::exists(w.recordPath()));
}

int main(int argc, char **argv)
{
    // Made before the modes are told apart, so that the child processes have an application object
    // as well.
    QCoreApplication app(argc, argv);
    const QByteArray hold = qgetenv(HoldLockVariable);
    // The variables are tried in turn and the first one set decides. An empty value counts as not
    // set, so the tests run.
    if (!hold.isEmpty())
        return holdLock(QString::fromLocal8Bit(hold));
    const QByteArray contendArguments = qgetenv(ContendVariable);
    if (!contendArguments.isEmpty())
        return contend(QString::fromLocal8Bit(contendArguments));
    const QByteArray attempt = qgetenv(TryLockVariable);
    if (!attempt.isEmpty())
        return tryLock(QString::fromLocal8Bit(attempt));
    // Reached only when none of the variables is set. This and the lines after it do by hand what
    // QTEST_MAIN would, which leaves no room for the modes above.
    TestGuards test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_guards.moc"
