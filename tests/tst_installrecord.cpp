// Install record, installer and removal: an install followed by a removal must
// give the game folder back exactly as it was, whatever happened in between.

#include "core/fileops.h"
#include "core/install.h"
#include "core/record.h"
#include "core/removal.h"
#include "core/testseam.h"

#include "coreenv.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

using Tree = QMap<QString, QString>;

// A core result with its problems as lines (kind, path, reason, other), for
// checks on what a message names.
struct Outcome : gw::Result
{
    // Explicit, so a plain gw::Result doesn't turn into an Outcome unnoticed. The base part is a
    // copy of the whole result, so tests read the counters and file lists straight from the
    // Outcome.
    explicit Outcome(const gw::Result &result)
        : gw::Result(result)
    {
        // The kind goes in first and the three texts in one arg() call. That call fills %2 to %4
        // in a single pass, so a percent sign in a path is not taken for a placeholder.
        for (const gw::Problem &p : problems)
            errors << QStringLiteral("%1 %2 (%3) %4").arg(int(p.kind)).arg(p.path, p.reason, p.other);
    }
    // One line per problem in the same order as `problems`, so errors.size() is the number of
    // problems and errors.first() describes problems.first().
    QStringList errors;
};

// Installs every file below `folder` into nativePc/`target`. With
// `crashAtStep` >= 0 the install stops dead at that step that changes the
// disk, as a crash would.
Outcome installStaged(const QString &folder, const QString &nativePc, const QString &target, int crashAtStep = -1)
{
    // The install takes an explicit list of files, so this pairs each staged file's full path with
    // its path relative to the staging folder. A folder that is empty or does not exist gives an
    // empty list, which nothingToDo relies on.
    QList<gw::InstallFile> files;
    // cleanPath drops a trailing slash, so root.size() + 1 below skips exactly the separator. With
    // root "/t/stage1" (9 characters), "/t/stage1/mod/a.mod3" is cut at index 10 and leaves
    // "mod/a.mod3".
    const QString root = QDir::cleanPath(folder);
    // Qt promises no order for these entries, so a test must not take the order of its staged
    // lines for the order of the install.
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.append({path, path.mid(root.size() + 1)});
    }
    // Step 0 is a real place to crash, which is why -1 and not 0 means that nothing is armed.
    if (crashAtStep >= 0)
        gw::testseam::arm(gw::testseam::Fault::Crash, crashAtStep);
    const gw::Result result = gw::installFiles(files, nativePc, target);
    // The armed fault outlives the call that sets it. If the install ended before reaching the
    // step, the fault would otherwise still wait and hit the next install or removal of the test.
    gw::testseam::disarm();
    return Outcome(result);
}

Outcome removeAll(const QString &nativePc, const QString &folder)
{
    // `folder` is normally the first part of an install target, such as "pl" or "wp". One call
    // then covers the installs below that folder and leaves the others recorded.
    return Outcome(gw::removeInstalled(nativePc, folder));
}


// The part of a tree below `top` (relative paths starting with top + "/").
Tree subtree(const Tree &tree, const QString &top)
{
    Tree part;
    for (auto it = tree.constBegin(); it != tree.constEnd(); ++it) {
        // The slash is part of the prefix, so asking for "pl" takes "pl" itself and
        // "pl/readme.txt" but not a neighbour such as "plx/readme.txt".
        if (it.key() == top || it.key().startsWith(top + QLatin1Char('/')))
            part.insert(it.key(), it.value());
    }
    return part;
}



// Gives a file a modification time far from the present.
bool setOldModificationTime(const QString &path)
{
    // The tests write a file twice within moments, and a coarse file clock could give both
    // versions the same time. A fixed time in the past makes sure that the edited file differs
    // from the installed one by its time as well.
    QFile file(path);
    // Qt sets a file time only on an open file. ReadWrite leaves the content alone, where
    // WriteOnly would cut the file to nothing.
    return file.open(QIODevice::ReadWrite)
        && file.setFileTime(QDateTime::fromMSecsSinceEpoch(Q_INT64_C(1078833600000)),
                            QFileDevice::FileModificationTime);
}

// Builds files and folders from "relative/path=content" and "relative/folder/" lines.
bool buildTree(const QString &root, const QStringList &lines)
{
    // mkpath also succeeds for a folder that exists, so a test can call this again on the game
    // folder to add files after an install.
    if (!QDir().mkpath(root))
        return false;
    for (const QString &line : lines) {
        // The first equals sign separates path and content, so content may hold more of them but a
        // path may not. In "mod/a.mod3=new a" it is at index 10: left(10) is the path and mid(11)
        // is "new a".
        const int eq = line.indexOf(QLatin1Char('='));
        // The closing slash is tested first, so a line whose content ends in a slash would make a
        // folder and not a file. A line with no equals sign, or with nothing before it, counts as
        // a failure.
        const bool done = line.endsWith(QLatin1Char('/'))
            ? QDir().mkpath(root + QLatin1Char('/') + line)
            : eq > 0 && writeFile(root + QLatin1Char('/') + line.left(eq), line.mid(eq + 1).toUtf8());
        // Building stops at the first line that fails, and what was built before it stays on disk.
        // The warning names the line, since the caller sees no more than false.
        if (!done) {
            qWarning("could not build %s", qPrintable(line));
            return false;
        }
    }
    return true;
}

QString recordPath(const QString &nativePc)
{
    // Takes nativePC as a parameter and not from a Fixture, so it works for whichever game folder
    // a test is looking at.
    return nativePc + QLatin1Char('/') + gw::recordFolderName() + QStringLiteral("/installed.json");
}

// A game folder and a staging area in one temporary folder.
class Fixture
{
public:
    // The game folder is `game` below a fresh temporary folder.
    explicit Fixture(const QString &game = QStringLiteral("game"))
        : nativePc(dir.path() + QLatin1Char('/') + game + QStringLiteral("/nativePC"))
    {
        // mkpath creates the missing parents too, so `game` may itself be a path several folders
        // deep, as in gameFolderAnywhere.
        QDir().mkpath(nativePc);
    }

    // Stages files from "relative/path=content" lines in a fresh staging folder.
    QString stage(const QStringList &lines)
    {
        // The staging folders lie beside the game folder, not in it, so they don't show up in
        // snapshots of nativePC. The counter gives each call its own folder, so files of an
        // earlier look can't slip into a later one.
        const QString folder = dir.path() + QStringLiteral("/workdir/stage%1").arg(++stagings);
        // QFAIL contains a bare return and would not compile in a function that returns a value,
        // so qFail is called directly. It marks the test as failed, and the folder name is still
        // returned.
        if (!buildTree(folder, lines))
            QTest::qFail("could not stage the files", __FILE__, __LINE__);
        return folder;
    }

    // `relative` uses forward slashes and has no leading one. Problem paths have the system's
    // separators, so tests convert the result with toNativeSeparators before they compare the two.
    QString path(const QString &relative) const { return nativePc + QLatin1Char('/') + relative; }

    // A tree built from lines elsewhere, for comparing with the game folder.
    Tree reference(const QStringList &lines)
    {
        // Shares its counter with stage(), so the numbers can skip: after one stage() call, the
        // first reference folder is "reference2". Only uniqueness matters here.
        const QString folder = dir.path() + QStringLiteral("/reference%1").arg(++stagings);
        if (!buildTree(folder, lines))
            QTest::qFail("could not build the reference tree", __FILE__, __LINE__);
        // The expected state comes from a tree that the installer has not touched, so an error in
        // the installer can't find its way into both sides of the comparison.
        return treeSnapshot(folder);
    }

    // Must stay declared before nativePc: members are initialised in the order of their
    // declaration, and nativePc is made from dir.path(). Its destructor deletes the folder, so
    // game, stagings and references go with the Fixture.
    QTemporaryDir dir;
    // The game's data folder that installs go into, without a trailing slash, as path() and
    // recordPath() add their own.
    QString nativePc;
    int stagings = 0;
};

} // namespace

// Qt Test runs the private slots as tests and calls a slot with the same name plus "_data" first
// to get the rows. The test then runs once per row, and each run makes its own Fixture, so nothing
// on disk passes from one test or row to another.
class TestInstallRecord : public QObject
{
    Q_OBJECT

private slots:
    void installThenRemoveRestoresExactly_data();
    void installThenRemoveRestoresExactly();
    void reinstallKeepsTheFirstOriginal_data();
    void reinstallKeepsTheFirstOriginal();
    void playerChangedFileIsKept_data();
    void playerChangedFileIsKept();
    void crashDuringInstall_data();
    void crashDuringInstall();
    void interruptedRemoval_data();
    void interruptedRemoval();
    void removingOneTopLeavesTheOther_data();
    void removingOneTopLeavesTheOther();
    void recordIsSelfContainedOnDisk();
    void unreadableRecordStopsEverything_data();
    void unreadableRecordStopsEverything();
    void fileThatCannotBeWrittenIsReported();
    void fileInTheWayOfAFolder();
    void invalidTargetIsRefused_data();
    void invalidTargetIsRefused();
    void nothingToDo();
    void crashBeforeTheNameIsGiven();
    void fileHeldByAnotherProgram();
    void gameFolderAnywhere_data();
    void gameFolderAnywhere();
};

// Each row gives the game folder before the install, the look and the files added afterwards. From
// these the test works out the tree it expects and the counts that the removal must report.
void TestInstallRecord::installThenRemoveRestoresExactly_data()
{
    QTest::addColumn<QStringList>("before"); // the game folder before the install
    QTest::addColumn<QStringList>("staged");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QStringList>("addedLater"); // files the player puts there after the install
    QTest::addColumn<int>("restored");
    QTest::addColumn<int>("foreign"); // player's files under the top folder afterwards, put back ones included

    const QString helm = QStringLiteral("pl/f_equip/pl004_0000/helm");
    // Two files in "mod" and one in "tex", so an install has two subfolders to create or to find,
    // and a row can have one of them exist without the other.
    const QStringList look
        = {QStringLiteral("mod/pl004_0000_1.mod3=look one"), QStringLiteral("mod/pl004_0000_2.mrl3=look two, longer"),
           QStringLiteral("tex/pl004_0000_BML.tex=texture")};

    QTest::newRow("empty nativePC: every folder is the tool's")
        << QStringList() << look << helm << QStringList() << 0 << 0;
    // The two control bytes in the content show that the file comes back byte for byte and is not
    // treated as text.
    QTest::newRow("player's file replaced, then put back")
        << QStringList{helm + QStringLiteral("/mod/pl004_0000_1.mod3=the player's own\x01\x02 file")} << look << helm
        << QStringList() << 1 << 1;
    // None of the three has the path of a staged file, so nothing is restored and all three count
    // as foreign. They lie at different depths, and the folders above them must stay as well.
    QTest::newRow("foreign files next to installed ones")
        << QStringList{helm + QStringLiteral("/mod/notes.txt=mine"), helm + QStringLiteral("/epv/x.efx=effect"),
                       QStringLiteral("pl/f_equip/readme=top")}
        << look << helm << QStringList() << 0 << 3;
    // "helm" and "helm/tex" exist but are empty, while "helm/mod" is made by the install. Being
    // empty after the removal is therefore no reason to delete a folder: what counts is who made
    // it.
    QTest::newRow("folders that were there stay")
        << QStringList{helm + QStringLiteral("/"), helm + QStringLiteral("/tex/")} << look << helm << QStringList() << 0
        << 0;
    // The note lies one level above the target. "helm" has to go, while the three folders above it
    // were made by the install too and must stay because the note still needs them.
    QTest::newRow("folder holding a foreign file added later stays")
        << QStringList() << look << helm << QStringList{QStringLiteral("pl/f_equip/pl004_0000/notes.txt=later")} << 0
        << 1;
    // Both "pl/other" and the file added later are below "pl", which makes 2, although just one of
    // them was there before the install.
    QTest::newRow("foreign file added later in an installed folder")
        << QStringList{QStringLiteral("pl/other=x")} << look << helm
        << QStringList{helm + QStringLiteral("/mod/added.txt=later")} << 0 << 2;
    // Three player's files lie below "pl", and two of them are replaced by the look. The weapon
    // and the text are outside "pl" and are not counted, so the first removal reports 3 - 2 = 1
    // foreign file.
    QTest::newRow("replaced, new and foreign files mixed, other folders beside")
        << QStringList{helm + QStringLiteral("/mod/pl004_0000_2.mrl3=old material"),
                       helm + QStringLiteral("/tex/pl004_0000_BML.tex=old texture"),
                       helm + QStringLiteral("/tex/pl004_0000_NM.tex=normal map"),
                       QStringLiteral("wp/hbg/mod/w.mod3=weapon"), QStringLiteral("common/text.gmd=text")}
        << look << helm << QStringList() << 2 << 3;
}

// Checks the whole cycle: install, compare each file with its staged content, add the player's
// later files, remove, and compare the tree with one built separately. A second removal then has
// to find nothing left to do.
void TestInstallRecord::installThenRemoveRestoresExactly()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, staged);
    QFETCH(QString, target);
    QFETCH(QStringList, addedLater);
    QFETCH(int, restored);
    QFETCH(int, foreign);

    Fixture game;
    QVERIFY(buildTree(game.nativePc, before));
    const QString stagedFolder = game.stage(staged);

    const Outcome installed = installStaged(stagedFolder, game.nativePc, target);
    QVERIFY2(installed.ok(), qPrintable(installed.errors.join(QLatin1Char('\n'))));
    QStringList expectedFiles;
    for (const QString &line : staged) {
        // The same split at the first equals sign as in buildTree, so the path and content checked
        // here are the ones that were staged.
        const QString relative = line.left(line.indexOf(QLatin1Char('=')));
        expectedFiles << target + QLatin1Char('/') + relative;
        QCOMPARE(readFile(game.path(target + QLatin1Char('/') + relative)),
                 line.mid(line.indexOf(QLatin1Char('=')) + 1).toUtf8());
    }
    expectedFiles.sort();
    // Both lists are sorted first because the order in which the files were found carries no
    // meaning.
    QStringList reported = installed.installedFiles;
    reported.sort();
    QCOMPARE(reported, expectedFiles);
    QCOMPARE(filesBelow(stagedFolder).size(), staged.size()); // copied: the look stays as it was

    QVERIFY(buildTree(game.nativePc, addedLater));
    // Built from the lines and not from a snapshot, as the game folder at this moment holds the
    // installed files. Originals that were replaced must come back with the content given in
    // `before`.
    const Tree expected = game.reference(before + addedLater);

    // The first section of the target is its top folder: "pl/f_equip/pl004_0000/helm" gives "pl".
    const Outcome removed = removeAll(game.nativePc, target.section(QLatin1Char('/'), 0, 0));
    QVERIFY2(removed.ok(), qPrintable(removed.errors.join(QLatin1Char('\n'))));
    QCOMPARE(removed.removedFiles, staged.size());
    QCOMPARE(removed.restoredFiles, restored);
    QCOMPARE(removed.keptChanged, QStringList());
    QCOMPARE(removed.foreignFilesLeft, foreign - restored); // the files put back are not counted again
    QCOMPARE(treeSnapshot(game.nativePc), expected);

    // The record no longer lists anything here, so a file that the first run put back is now an
    // ordinary player's file. In the mixed row the foreign count goes from 1 to the full 3.
    const Outcome again = removeAll(game.nativePc, target.section(QLatin1Char('/'), 0, 0));
    QVERIFY2(again.ok(), qPrintable(again.errors.join(QLatin1Char('\n'))));
    QCOMPARE(again.removedFiles, 0);
    QCOMPARE(again.restoredFiles, 0);
    QCOMPARE(again.keptChanged, QStringList());
    QCOMPARE(again.foreignFilesLeft, foreign);
    QCOMPARE(treeSnapshot(game.nativePc), expected);
}

// The four rows combine two questions: was there a file before the first install, and did the
// player change the installed file before the second one. Together they decide what the removal
// has to put back.
void TestInstallRecord::reinstallKeepsTheFirstOriginal_data()
{
    QTest::addColumn<bool>("playerChangesBetween");
    QTest::addColumn<bool>("originalExisted");
    QTest::newRow("two installs over the player's file") << false << true;
    QTest::newRow("player changes the first install's file, then installs again") << true << true;
    QTest::newRow("two installs where nothing was") << false << false;
    QTest::newRow("player changes the first install's file where nothing was") << true << false;
}

// Installs two looks over the same path and then removes once. The second install must not take
// the first look for the player's file and keep that as the original.
void TestInstallRecord::reinstallKeepsTheFirstOriginal()
{
    QFETCH(bool, playerChangesBetween);
    QFETCH(bool, originalExisted);

    Fixture game;
    const QString target = QStringLiteral("pl/m_equip/pl010_0002/body");
    const QString file = target + QStringLiteral("/mod/pl010_0002.mod3");
    const QByteArray original("the game's own model");
    if (originalExisted)
        QVERIFY(writeFile(game.path(file), original));
    // A file outside both looks. It keeps the target's folder in use after the removal and
    // accounts for the one foreign file expected below.
    QVERIFY(writeFile(game.path(target + QStringLiteral("/mod/unrelated.mod3")), "unrelated"));
    const Tree before = treeSnapshot(game.nativePc);

    Outcome first = installStaged(game.stage({QStringLiteral("mod/pl010_0002.mod3=first look")}),
                                                       game.nativePc, target);
    QVERIFY(first.ok());
    if (playerChangesBetween) {
        // The edit differs from the first look in size and, with the next line, in modification
        // time. A record entry holds both of these values for an installed file.
        QVERIFY(writeFile(game.path(file), "the player's edit of it, longer than both"));
        QVERIFY(setOldModificationTime(game.path(file)));
    }
    Outcome second = installStaged(
        game.stage({QStringLiteral("mod/pl010_0002.mod3=second, different look")}), game.nativePc, target);
    QVERIFY2(second.ok(), qPrintable(second.errors.join(QLatin1Char('\n'))));
    QCOMPARE(readFile(game.path(file)), QByteArray("second, different look"));

    const Outcome removed = removeAll(game.nativePc, QStringLiteral("pl"));
    QVERIFY2(removed.ok(), qPrintable(removed.errors.join(QLatin1Char('\n'))));
    // Both looks write the same path, so there is one file to remove, not one per install.
    QCOMPARE(removed.removedFiles, 1);
    // Nothing comes back only where there was no original and the player made no edit. In the
    // other three rows exactly one file does.
    QCOMPARE(removed.restoredFiles, originalExisted || playerChangesBetween ? 1 : 0);
    QCOMPARE(removed.foreignFilesLeft, 1); // "unrelated"; the file put back is not counted
    if (playerChangesBetween) {
        // The player's edit is the latest thing there that was not the tool's:
        // it is what comes back. An older original is not lost either: it
        // stays in the backup folder, named by the install that set it aside.
        QCOMPARE(readFile(game.path(file)), QByteArray("the player's edit of it, longer than both"));
        // One path has room for one file to put back. When the edit takes that place, the original
        // that the first install had kept is reported here as a separate copy. Without an original
        // there is nothing to move aside.
        QCOMPARE(second.keptCopies.size(), originalExisted ? 1 : 0);
        if (originalExisted)
            QCOMPARE(readFile(second.keptCopies.first()), original);
        // The comparison below holds only without an edit: here the removal ends with the player's
        // edit in place, which `before` does not contain.
        return;
    }
    QCOMPARE(treeSnapshot(game.nativePc), before);
    if (originalExisted)
        QCOMPARE(readFile(game.path(file)), original);
}

// The edits differ from the installed "look-one" in two ways. "LOOK-ONE" has the same 8 bytes in
// length, so the size alone can't reveal it and the time or the content has to.
void TestInstallRecord::playerChangedFileIsKept_data()
{
    QTest::addColumn<QByteArray>("edit");
    QTest::addColumn<bool>("overPlayersFile");
    QTest::newRow("longer content") << QByteArray("the player's much longer replacement") << false;
    QTest::newRow("same size, other bytes and time") << QByteArray("LOOK-ONE") << false;
    QTest::newRow("longer content over a kept original") << QByteArray("the player's much longer replacement") << true;
    QTest::newRow("same size over a kept original") << QByteArray("LOOK-ONE") << true;
}

// An installed file that the player edited later belongs to the player again. The removal has to
// leave it and name it, however often it runs, and must not put an older original over it.
void TestInstallRecord::playerChangedFileIsKept()
{
    QFETCH(QByteArray, edit);
    QFETCH(bool, overPlayersFile);

    Fixture game;
    const QString target = QStringLiteral("pl/f_equip/pl004_0000/arm");
    const QString changed = target + QStringLiteral("/mod/a.mod3");
    if (overPlayersFile)
        QVERIFY(writeFile(game.path(changed), "original"));
    // Taken before the install, so it holds the original in the rows that have one and is
    // otherwise the empty game folder. The last removal must lead back to exactly this.
    const Tree before = treeSnapshot(game.nativePc);

    QVERIFY(installStaged(game.stage({QStringLiteral("mod/a.mod3=look-one"), QStringLiteral("mod/b.mod3=b")}),
                                    game.nativePc, target)
                .ok());
    QVERIFY(writeFile(game.path(changed), edit));
    QVERIFY(setOldModificationTime(game.path(changed)));

    // The first run removes "b.mod3" and keeps the edited file. The second has nothing more to
    // remove but must report the same kept file, so its entry has to survive the first run. Kept
    // files are listed by name and not counted as foreign.
    for (int run = 0; run < 2; ++run) {
        const Outcome removed = removeAll(game.nativePc, QStringLiteral("pl"));
        QVERIFY2(removed.ok(), qPrintable(removed.errors.join(QLatin1Char('\n'))));
        QCOMPARE(removed.keptChanged, QStringList{changed});
        QCOMPARE(removed.removedFiles, run == 0 ? 1 : 0);
        QCOMPARE(removed.restoredFiles, 0);
        QCOMPARE(removed.foreignFilesLeft, 0);
        QCOMPARE(readFile(game.path(changed)), edit);
        QVERIFY(!QFileInfo::exists(game.path(target + QStringLiteral("/mod/b.mod3"))));
    }

    // Once the player deletes the edited file, the next removal finishes the job.
    QVERIFY(QFile::remove(game.path(changed)));
    // With the edit gone, the place is free. An original kept since the install can now go back
    // without overwriting anything, and the entry is finished.
    const Outcome last = removeAll(game.nativePc, QStringLiteral("pl"));
    QVERIFY2(last.ok(), qPrintable(last.errors.join(QLatin1Char('\n'))));
    QCOMPARE(last.keptChanged, QStringList());
    QCOMPARE(last.restoredFiles, overPlayersFile ? 1 : 0);
    QCOMPARE(treeSnapshot(game.nativePc), before);
}

// Six stopping points, each with and without an earlier install and a second try, give 24 rows.
void TestInstallRecord::crashDuringInstall_data()
{
    QTest::addColumn<int>("stopAfter");       // the step at which the install stops dead
    QTest::addColumn<bool>("earlierInstall"); // a complete install of another look came first
    QTest::addColumn<bool>("reinstall");      // the player installs again before removing

    // The steps count changes to the disk, not files, so several of them can belong to one file.
    // Each value must lie before the end of the install, as the test requires that the stopped
    // install reports fewer than its five files.
    for (int stop : {0, 1, 3, 5, 8, 12}) {
        for (bool earlier : {false, true}) {
            for (bool reinstall : {false, true}) {
                QTest::addRow("stop at step %d%s%s", stop, earlier ? ", over an earlier install" : "",
                              reinstall ? ", installed again" : "")
                    << stop << earlier << reinstall;
            }
        }
    }
}

// Stops an install at a chosen step, leaves the disk as it is, and checks that the next removal
// still gets back to the start, with or without a complete install in between.
void TestInstallRecord::crashDuringInstall()
{
    QFETCH(int, stopAfter);
    QFETCH(bool, earlierInstall);
    QFETCH(bool, reinstall);

    Fixture game;
    const QString target = QStringLiteral("pl/f_equip/pl004_0000/leg");
    // The look replaces the first two files and leaves "keep.txt" alone. So there are three
    // player's files below "pl", a number that the count after the removal uses.
    QVERIFY(buildTree(game.nativePc,
                      {target + QStringLiteral("/mod/b.mod3=player b"),
                       target + QStringLiteral("/sound/e.nbnk=player e, a bit longer"),
                       target + QStringLiteral("/mod/keep.txt=foreign neighbour")}));
    const Tree before = treeSnapshot(game.nativePc);
    // Two of the five files replace a player's file and three are new, so depending on the step
    // the crash meets either kind.
    const QStringList look
        = {QStringLiteral("mod/a.mod3=new a"), QStringLiteral("mod/b.mod3=new b"), QStringLiteral("mod/c.mrl3=new c"),
           QStringLiteral("sound/d.nbnk=new d"), QStringLiteral("sound/e.nbnk=new e")};
    // The earlier look shares "b" and "c" with the later one and alone has "tex/t.tex". The
    // removal must therefore also clear a file that the stopped install had no reason to touch.
    if (earlierInstall) {
        QVERIFY(installStaged(
                    game.stage({QStringLiteral("mod/b.mod3=earlier b"), QStringLiteral("mod/c.mrl3=earlier c"),
                                QStringLiteral("tex/t.tex=earlier t")}),
                    game.nativePc, target)
                    .ok());
    }

    const Outcome crashed = installStaged(game.stage(look), game.nativePc, target, stopAfter);
    // Shows that the crash really happened. Without this check, a stopping point past the last
    // step would turn the row into an ordinary install.
    QVERIFY(crashed.installedFiles.size() < look.size());
    // The player's files are where they were, or kept with the record saying so.
    QVERIFY(readFile(game.path(target + QStringLiteral("/mod/keep.txt"))) == "foreign neighbour");

    if (reinstall)
        QVERIFY(installStaged(game.stage(look), game.nativePc, target).ok());

    // An empty keptChanged matters here: a file left half done by the crash must not be taken for
    // one that the player edited.
    const Outcome removed = removeAll(game.nativePc, QStringLiteral("pl"));
    QVERIFY2(removed.ok(), qPrintable(removed.errors.join(QLatin1Char('\n'))));
    QCOMPARE(removed.keptChanged, QStringList());
    // How many originals had been set aside depends on the step, so the count is not fixed. A
    // player's file is either put back now or counted as foreign: with "b" and "e" both restored,
    // 3 - 2 leaves "keep.txt".
    QCOMPARE(removed.foreignFilesLeft, 3 - removed.restoredFiles);
    QCOMPARE(treeSnapshot(game.nativePc), before);

    const Outcome again = removeAll(game.nativePc, QStringLiteral("pl"));
    QVERIFY(again.ok());
    QCOMPARE(again.removedFiles + again.restoredFiles, 0);
    QCOMPARE(treeSnapshot(game.nativePc), before);
}

void TestInstallRecord::interruptedRemoval_data()
{
    // A removal that stopped before saving the record leaves the record as it
    // was while some files are already gone or already put back.
    QTest::addColumn<bool>("originalPutBack"); // else: only the installed file was deleted
    QTest::addColumn<bool>("reinstall");       // the player installs again before the next removal
    QTest::newRow("installed file already deleted") << false << false;
    QTest::newRow("original already put back") << true << false;
    QTest::newRow("installed file already deleted, installed again") << false << true;
    QTest::newRow("original already put back, installed again") << true << true;
}

// Produces the state of a stopped removal by hand, changing the files after a complete install
// while the record stays as it was. The removal must then accept a disk that is already ahead of
// its record.
void TestInstallRecord::interruptedRemoval()
{
    QFETCH(bool, originalPutBack);
    QFETCH(bool, reinstall);

    Fixture game;
    const QString target = QStringLiteral("pl/f_equip/pl004_0000/body");
    const QString file = target + QStringLiteral("/mod/body.mod3");
    QVERIFY(buildTree(game.nativePc, {file + QStringLiteral("=the player's original body")}));
    const Tree before = treeSnapshot(game.nativePc);
    const QStringList look = {QStringLiteral("mod/body.mod3=look"), QStringLiteral("mod/extra.mrl3=extra")};
    QVERIFY(installStaged(game.stage(look), game.nativePc, target).ok());

    // The installed file has to go first in both cases, since QFile::rename does not overwrite a
    // file that is in the way.
    QVERIFY(QFile::remove(game.path(file)));
    if (originalPutBack) {
        // A kept original lies in the backup folder under the same relative path that it has in
        // the game folder.
        const QString kept = game.path(gw::recordFolderName() + QStringLiteral("/backup/") + file);
        QVERIFY(QFile::rename(kept, game.path(file)));
    }
    // The two cases pull in different directions. With the original still in the backup, the place
    // is empty and that backup must survive. With the original already back, the record lists the
    // path as installed although the player's file is there.
    if (reinstall)
        QVERIFY(installStaged(game.stage(look), game.nativePc, target).ok());

    const Outcome removed = removeAll(game.nativePc, QStringLiteral("pl"));
    QVERIFY2(removed.ok(), qPrintable(removed.errors.join(QLatin1Char('\n'))));
    // An original that was already put back does not match what the record says about the
    // installed file, yet it must not be reported as an edit by the player.
    QCOMPARE(removed.keptChanged, QStringList());
    QCOMPARE(treeSnapshot(game.nativePc), before);
}

// Both directions are tested, so neither the order of the installs nor that of the names can
// decide the result.
void TestInstallRecord::removingOneTopLeavesTheOther_data()
{
    QTest::addColumn<QString>("removedTop");
    QTest::addColumn<QString>("otherTop");
    QTest::newRow("armor removed, weapons stay") << QStringLiteral("pl") << QStringLiteral("wp");
    QTest::newRow("weapons removed, armor stays") << QStringLiteral("wp") << QStringLiteral("pl");
}

void TestInstallRecord::removingOneTopLeavesTheOther()
{
    QFETCH(QString, removedTop);
    QFETCH(QString, otherTop);

    Fixture game;
    const QString armor = QStringLiteral("pl/f_equip/pl004_0000/helm");
    const QString weapon = QStringLiteral("wp/bow/bow006/mod");
    // Each top folder gets one file that the look replaces and one note that it leaves alone. The
    // counts of 2 removed, 1 restored and 1 foreign are therefore the same for both rows.
    QVERIFY(buildTree(game.nativePc,
                      {armor + QStringLiteral("/mod/h.mod3=player armor"),
                       weapon + QStringLiteral("/bow006.mod3=player weapon"),
                       QStringLiteral("wp/bow/readme.txt=player note"), QStringLiteral("pl/readme.txt=player note")}));
    const Tree before = treeSnapshot(game.nativePc);
    QVERIFY(
        installStaged(game.stage({QStringLiteral("mod/h.mod3=armor look"), QStringLiteral("tex/h.tex=t")}),
                                game.nativePc, armor)
            .ok());
    QVERIFY(installStaged(
                game.stage({QStringLiteral("bow006.mod3=weapon look"), QStringLiteral("sub/bow006.mrl3=m")}),
                game.nativePc, weapon)
                .ok());
    // The side that is not removed has to match this snapshot, with its looks still installed, and
    // not the one from before the installs.
    const Tree installed = treeSnapshot(game.nativePc);

    const Outcome removed = removeAll(game.nativePc, removedTop);
    QVERIFY2(removed.ok(), qPrintable(removed.errors.join(QLatin1Char('\n'))));
    QCOMPARE(removed.removedFiles, 2);
    QCOMPARE(removed.restoredFiles, 1);
    QCOMPARE(removed.foreignFilesLeft, 1);
    const Tree after = treeSnapshot(game.nativePc);
    // The two sides are compared with different snapshots, since after the first removal the whole
    // tree matches neither of them.
    QCOMPARE(subtree(after, removedTop), subtree(before, removedTop));
    QCOMPARE(subtree(after, otherTop), subtree(installed, otherTop));
    QVERIFY(QFileInfo::exists(recordPath(game.nativePc))); // the other folder's installs are still listed

    const Outcome other = removeAll(game.nativePc, otherTop);
    QVERIFY2(other.ok(), qPrintable(other.errors.join(QLatin1Char('\n'))));
    QCOMPARE(other.removedFiles, 2);
    QCOMPARE(other.restoredFiles, 1);
    QCOMPARE(treeSnapshot(game.nativePc), before);
}

void TestInstallRecord::recordIsSelfContainedOnDisk()
{
    // Everything the removal needs is read from the game folder: it still
    // works after the game folder has moved, and the record names no absolute path.
    Fixture game;
    const QString target = QStringLiteral("pl/m_equip/pl001_0000/wst");
    QVERIFY(buildTree(game.nativePc, {target + QStringLiteral("/mod/w.mod3=player w")}));
    const Tree before = treeSnapshot(game.nativePc);
    QVERIFY(installStaged(game.stage({QStringLiteral("mod/w.mod3=look w"), QStringLiteral("mod/x.mod3=x")}),
                                    game.nativePc, target)
                .ok());

    // Read before the folder is moved. What it holds now is what the removal at the new place has
    // to work with.
    const QByteArray record = readFile(recordPath(game.nativePc));
    QVERIFY(!record.contains(game.dir.path().toUtf8()));
    // If the text were not valid JSON or had no "files" object, this would give an empty object
    // and the comparison of the keys below would fail.
    const QJsonObject files = QJsonDocument::fromJson(record).object().value(QStringLiteral("files")).toObject();
    // QJsonObject returns its keys sorted, so the order in which the two files were installed
    // makes no difference.
    QCOMPARE(files.keys(),
             (QStringList{target + QStringLiteral("/mod/w.mod3"), target + QStringLiteral("/mod/x.mod3")}));

    const QString moved = game.dir.path() + QStringLiteral("/moved game/nativePC");
    // Only the parent is created: the rename does not make missing folders, and nativePC itself
    // must not exist yet at the new place.
    QVERIFY(QDir().mkpath(QFileInfo(moved).absolutePath()));
    QVERIFY(QDir().rename(game.nativePc, moved));
    // Gets nothing but the new path. The old one no longer exists, so a location remembered from
    // the install would lead nowhere.
    const Outcome removed = removeAll(moved, QStringLiteral("pl"));
    QVERIFY2(removed.ok(), qPrintable(removed.errors.join(QLatin1Char('\n'))));
    QCOMPARE(removed.removedFiles, 2);
    QCOMPARE(removed.restoredFiles, 1);
    QCOMPARE(treeSnapshot(moved), before);
}

// The rows go from broken text to a record that is well formed but can't be accepted. In the later
// ones a single detail is wrong, so that detail has to be what stops the work.
void TestInstallRecord::unreadableRecordStopsEverything_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("not JSON") << QByteArray("{\"format\": 1, \"files\": {");
    QTest::newRow("empty file") << QByteArray();
    // Valid JSON, but with an array at the top where the record has an object.
    QTest::newRow("array") << QByteArray("[]");
    QTest::newRow("unknown format") << QByteArray("{\"format\": 7, \"files\": {}, \"folders\": []}");
    QTest::newRow("entry of the wrong type")
        << QByteArray("{\"format\": 1, \"files\": {\"pl/a.mod3\": \"big\"}, \"folders\": []}");
    // The entry has its full set of fields, which leaves the path as the reason to refuse. "pl/.."
    // is nativePC itself and the second ".." goes above it, so acting on the entry would reach a
    // file outside.
    QTest::newRow("path leaving the game folder")
        << QByteArray("{\"format\": 1, \"files\": {\"pl/../../a\": {\"size\": 1, \"mtime\": 1, "
                      "\"pending\": false, \"backup\": false}}, \"folders\": []}");
}

// With a record that can't be read, nobody can tell which files are the tool's. Both the removal
// and a new install must then name the record and leave the game folder as it is.
void TestInstallRecord::unreadableRecordStopsEverything()
{
    QFETCH(QByteArray, content);

    Fixture game;
    const QString target = QStringLiteral("pl/f_equip/pl004_0000/helm");
    QVERIFY(buildTree(game.nativePc, {target + QStringLiteral("/mod/a.mod3=player a")}));
    // A real install comes first, so there is an installed file and a kept original that a
    // careless removal or install could damage.
    QVERIFY(installStaged(game.stage({QStringLiteral("mod/a.mod3=look a")}), game.nativePc, target).ok());
    QVERIFY(writeFile(recordPath(game.nativePc), content));
    // Taken after the record is overwritten, because the comparison is with the damaged state and
    // not with the state before the install.
    const Tree damaged = treeSnapshot(game.nativePc);
    const QString expectedName = QDir::toNativeSeparators(recordPath(game.nativePc));

    const Outcome removed = removeAll(game.nativePc, QStringLiteral("pl"));
    QCOMPARE(removed.errors.size(), 1);
    QVERIFY2(removed.errors.first().contains(expectedName), qPrintable(removed.errors.first()));
    QCOMPARE(removed.removedFiles + removed.restoredFiles, 0);
    QCOMPARE(treeSnapshot(game.nativePc), damaged);

    // One file would replace an installed one and the other is new. Neither may be written, even
    // though the new one is in nobody's way.
    const QString staged = game.stage({QStringLiteral("mod/a.mod3=another look"), QStringLiteral("mod/n.mod3=new")});
    const Outcome installed = installStaged(staged, game.nativePc, target);
    QCOMPARE(installed.errors.size(), 1);
    QVERIFY2(installed.errors.first().contains(expectedName), qPrintable(installed.errors.first()));
    QCOMPARE(installed.installedFiles, QStringList());
    QCOMPARE(filesBelow(staged).keys(), (QStringList{QStringLiteral("mod/a.mod3"), QStringLiteral("mod/n.mod3")}));
    QCOMPARE(treeSnapshot(game.nativePc), damaged);
}

void TestInstallRecord::fileThatCannotBeWrittenIsReported()
{
    // A folder where a staged file should go: that file is reported and left
    // staged, the others are installed, and the removal still restores everything.
    Fixture game;
    const QString target = QStringLiteral("wp/lbg/lbg001");
    // "lbg001.mod3" is a folder here, with a file inside so that it can't be mistaken for an empty
    // leftover. The material next to it is an ordinary file that the look does replace.
    QVERIFY(buildTree(game.nativePc,
                      {target + QStringLiteral("/mod/lbg001.mod3/inside.txt=player folder"),
                       target + QStringLiteral("/mod/lbg001.mrl3=player material")}));
    const Tree before = treeSnapshot(game.nativePc);
    const QString staged
        = game.stage({QStringLiteral("mod/lbg001.mod3=model"), QStringLiteral("mod/lbg001.mrl3=material"),
                      QStringLiteral("tex/lbg001.tex=texture")});

    const Outcome installed = installStaged(staged, game.nativePc, target);
    QCOMPARE(installed.errors.size(), 1);
    const QString blocked = QDir::toNativeSeparators(game.path(target + QStringLiteral("/mod/lbg001.mod3")));
    // The message has to name the place in the game folder that is blocked, not the staged file.
    QVERIFY2(installed.errors.first().contains(blocked), qPrintable(installed.errors.first()));
    QCOMPARE(installed.installedFiles,
             (QStringList{target + QStringLiteral("/mod/lbg001.mrl3"), target + QStringLiteral("/tex/lbg001.tex")}));
    QCOMPARE(filesBelow(staged).size(), 3); // copied: the look stays as it was
    QCOMPARE(readFile(game.path(target + QStringLiteral("/mod/lbg001.mod3/inside.txt"))), QByteArray("player folder"));

    const Outcome removed = removeAll(game.nativePc, QStringLiteral("wp"));
    QVERIFY2(removed.ok(), qPrintable(removed.errors.join(QLatin1Char('\n'))));
    // Two files were installed, and one of them had replaced the player's material. The foreign
    // file is "inside.txt" in the folder that was in the way.
    QCOMPARE(removed.removedFiles, 2);
    QCOMPARE(removed.restoredFiles, 1);
    QCOMPARE(removed.foreignFilesLeft, 1);
    QCOMPARE(treeSnapshot(game.nativePc), before);
}

void TestInstallRecord::fileInTheWayOfAFolder()
{
    // A player's file named like a folder the install needs: the files for that
    // folder are reported and not recorded, so that a file the player puts
    // there later is not taken for the tool's.
    Fixture game;
    const QString target = QStringLiteral("pl/m_equip/pl020_0001/leg");
    QVERIFY(buildTree(game.nativePc, {target + QStringLiteral("/sound=a file, not a folder")}));
    const QString staged = game.stage({QStringLiteral("mod/leg.mod3=model"), QStringLiteral("sound/leg.nbnk=bank")});

    const Outcome installed = installStaged(staged, game.nativePc, target);
    QCOMPARE(installed.errors.size(), 1);
    // The path expected in the message is that of the player's file "sound", which blocks the
    // folder, and not that of "leg.nbnk", which was to go below it.
    const QString blocked = QDir::toNativeSeparators(game.path(target + QStringLiteral("/sound")));
    QVERIFY2(installed.errors.first().contains(blocked), qPrintable(installed.errors.first()));
    QCOMPARE(installed.installedFiles, QStringList{target + QStringLiteral("/mod/leg.mod3")});
    QCOMPARE(filesBelow(staged).size(), 2); // copied: the look stays as it was

    // The player clears the way and puts a file of their own where the failed one would have gone.
    QVERIFY(QFile::remove(game.path(target + QStringLiteral("/sound"))));
    QVERIFY(buildTree(game.nativePc, {target + QStringLiteral("/sound/leg.nbnk=the player's bank")}));
    // The old "sound" file is missing from this tree because the player deleted it. After the
    // removal just the player's new bank and the folders above it remain.
    const Tree expected = game.reference({target + QStringLiteral("/sound/leg.nbnk=the player's bank")});

    const Outcome removed = removeAll(game.nativePc, QStringLiteral("pl"));
    QVERIFY2(removed.ok(), qPrintable(removed.errors.join(QLatin1Char('\n'))));
    // This is "mod/leg.mod3". The player's bank has the same path as the staged file that failed,
    // and it must count as foreign and not as an edited install.
    QCOMPARE(removed.removedFiles, 1);
    QCOMPARE(removed.foreignFilesLeft, 1);
    QCOMPARE(treeSnapshot(game.nativePc), expected);
}

// A target must name a folder below nativePC that is not the record's own. These rows break that
// rule in four ways, one of them with nothing left once the separators are gone.
void TestInstallRecord::invalidTargetIsRefused_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("empty") << QString();
    QTest::newRow("only separators") << QStringLiteral("//");
    // Below this folder lie the kept originals, so an install here could overwrite what a later
    // removal has to put back.
    QTest::newRow("record folder") << gw::recordFolderName() + QStringLiteral("/backup/pl");
    QTest::newRow("leaves nativePC") << QStringLiteral("pl/../../outside");
}

// Gives the same bad target to the install and to the removal. Each must refuse it with one
// problem and change nothing.
void TestInstallRecord::invalidTargetIsRefused()
{
    QFETCH(QString, target);

    Fixture game;
    QVERIFY(buildTree(game.nativePc, {QStringLiteral("pl/a.mod3=player a")}));
    // The snapshot starts one folder above nativePC. The target "pl/../../outside" would end up
    // there as "game/outside", where a snapshot of nativePC would not show it.
    const Tree gameBefore = treeSnapshot(game.dir.path() + QStringLiteral("/game"));
    const QString staged = game.stage({QStringLiteral("a.mod3=look a")});

    const Outcome installed = installStaged(staged, game.nativePc, target);
    QCOMPARE(installed.errors.size(), 1);
    QCOMPARE(installed.installedFiles, QStringList());
    QCOMPARE(filesBelow(staged).keys(), QStringList{QStringLiteral("a.mod3")});

    const Outcome removed = removeAll(game.nativePc, target);
    QCOMPARE(removed.errors.size(), 1);
    QCOMPARE(treeSnapshot(game.dir.path() + QStringLiteral("/game")), gameBefore);
}

void TestInstallRecord::nothingToDo()
{
    // No staged files and no record: nothing is written, not even the record folder.
    Fixture game;
    QVERIFY(buildTree(game.nativePc, {QStringLiteral("pl/f_equip/x.mod3=player"), QStringLiteral("pl/y.txt=player")}));
    const Tree before = treeSnapshot(game.nativePc);

    // The line "mod/" stages a folder without a file, so the install gets an empty list. Staging
    // folders are not copied for their own sake.
    const Outcome empty = installStaged(game.stage({QStringLiteral("mod/")}), game.nativePc,
                                                             QStringLiteral("pl/f_equip/pl004_0000/helm"));
    QVERIFY(empty.ok());
    QCOMPARE(empty.installedFiles, QStringList());
    // The folder does not exist, so the search finds nothing and the call is the same as the one
    // with an empty staging folder.
    const Outcome missing = installStaged(game.dir.path() + QStringLiteral("/no such folder"),
                                                               game.nativePc, QStringLiteral("pl/f_equip"));
    QVERIFY(missing.ok());

    const Outcome removed = removeAll(game.nativePc, QStringLiteral("pl"));
    QVERIFY(removed.ok());
    QCOMPARE(removed.removedFiles + removed.restoredFiles, 0);
    // Without a record the removal still counts what it finds: both files below "pl" are the
    // player's.
    QCOMPARE(removed.foreignFilesLeft, 2);
    // There is no "wp" folder at all, which is a normal case with a count of 0 and not a problem.
    const Outcome noFolder = removeAll(game.nativePc, QStringLiteral("wp"));
    QVERIFY(noFolder.ok());
    QCOMPARE(noFolder.foreignFilesLeft, 0);
    QCOMPARE(treeSnapshot(game.nativePc), before);
}

void TestInstallRecord::crashBeforeTheNameIsGiven()
{
    // A crash after a new file's bytes are written and before it has its
    // name. The temporary-name way (Windows; Linux with
    // GARBWRIGHT_PORTABLE_WRITE=1) leaves the hidden temporary file beside
    // the place; the unnamed file of Linux leaves nothing. Either way the next
    // install rolls back and ends with the file in place and nothing else.
    Fixture game;
    const QString target = QStringLiteral("pl/f_equip/pl004_0000/helm");
    const QString place = game.path(target + QStringLiteral("/mod/a.mod3"));
    // The name comes from the core itself, so the test looks for the temporary file under the name
    // that the core gives it.
    const QString part = gw::record::partialName(place);
    const QString staged = game.stage({QStringLiteral("mod/a.mod3=look a")});

    // The list is written out because installStaged can only arm a crash by step number, while
    // this test needs one at a certain kind of operation.
    QList<gw::InstallFile> files{{staged + QStringLiteral("/mod/a.mod3"), QStringLiteral("mod/a.mod3")}};
    // With a single staged file the first replace is the one that would give "a.mod3" its name, so
    // the crash comes between writing and naming.
    gw::testseam::armCrashOn(gw::testseam::Op::Replace, 0);
    const gw::Result crashed = gw::installFiles(files, game.nativePc, target);
    gw::testseam::disarm();
    QCOMPARE(crashed.installedFiles, QStringList());
    QVERIFY(!QFileInfo::exists(place));
    // Compares two truth values: the temporary file must be there on the portable way and must be
    // absent on the other one. A leftover in the wrong case fails as well.
    QCOMPARE(QFileInfo::exists(part), gw::portableWriteOnly());

    const Outcome again = installStaged(staged, game.nativePc, target);
    QVERIFY2(again.ok(), qPrintable(again.errors.join(QLatin1Char('\n'))));
    QCOMPARE(readFile(place), QByteArray("look a"));
    QVERIFY(!QFileInfo::exists(part));
    QVERIFY(removeAll(game.nativePc, QStringLiteral("pl")).ok());
    // The game folder was empty at the start, so the folders made for the target have to be gone
    // too, including those of the crashed try.
    QCOMPARE(treeSnapshot(game.nativePc), Tree());
}

void TestInstallRecord::fileHeldByAnotherProgram()
{
    // The game holds a file: installing over it and removing it both fail
    // with the system's code for a held file, the player's file and the
    // record stay as they were, and once the game lets go both succeed.
    Fixture game;
    const QString target = QStringLiteral("wp/bow/bow001/mod");
    QVERIFY(buildTree(game.nativePc, {target + QStringLiteral("/bow001.mod3=the player's bow")}));
    const QString players = game.path(target + QStringLiteral("/bow001.mod3"));
    const Tree before = treeSnapshot(game.nativePc);
    // Only the first of the two files is held. The second shows that one refused file does not
    // stop the rest of the install.
    const QString staged = game.stage({QStringLiteral("bow001.mod3=new bow"), QStringLiteral("bow001.mrl3=new mrl")});

    {
        // The block limits how long the file is held, so that the ordinary install after it meets
        // a free file.
        FileHolder holder(players);
        // Where the system can't hold a file in this way there is nothing to test, so the test is
        // skipped with the reason. The second holder uses QVERIFY because holding has already
        // worked once by then.
        if (!holder.held)
            QSKIP(qPrintable(holder.why));
        const Outcome refused = installStaged(staged, game.nativePc, target);
        QCOMPARE(refused.problems.size(), 1);
        const gw::Problem problem = refused.problems.first();
#ifdef Q_OS_WIN
        // Held without sharing, the file cannot even be read: keeping the
        // player's copy is the step that fails.
        QCOMPARE(problem.kind, gw::ProblemKind::KeepFailed);
#else
        QCOMPARE(problem.kind, gw::ProblemKind::ReplaceFailed);
#endif
        QCOMPARE(problem.path, QDir::toNativeSeparators(players));
        QVERIFY2(gw::heldByAnotherProgram(problem.code),
                 qPrintable(QString::number(problem.code) + QLatin1Char(' ') + problem.reason));
        QCOMPARE(refused.installedFiles, QStringList{target + QStringLiteral("/bow001.mrl3")});
        // Released before the file is read: a file held without sharing could not be opened by the
        // test either.
        holder.release();
        QCOMPARE(readFile(players), QByteArray("the player's bow"));
        // Nothing of the player's is lost, and the record does not claim it.
        const Outcome removed = removeAll(game.nativePc, QStringLiteral("wp"));
        QVERIFY2(removed.ok(), qPrintable(removed.errors.join(QLatin1Char('\n'))));
        QCOMPARE(removed.removedFiles, 1);
        // The player's file was not replaced, so there is nothing to put back. The one file
        // removed is the "bow001.mrl3" that did get installed.
        QCOMPARE(removed.restoredFiles, 0);
        QCOMPARE(treeSnapshot(game.nativePc), before);
    }

    // Installed, then held while the player removes it.
    QVERIFY(installStaged(staged, game.nativePc, target).ok());
    QCOMPARE(readFile(players), QByteArray("new bow"));
    {
        FileHolder holder(players);
        QVERIFY2(holder.held, qPrintable(holder.why));
        const Outcome refused = removeAll(game.nativePc, QStringLiteral("wp"));
        // The number of problems is left open, and the first one is examined for its kind, path
        // and code.
        QVERIFY(!refused.problems.isEmpty());
        const gw::Problem problem = refused.problems.first();
        QCOMPARE(problem.kind, gw::ProblemKind::RemoveFailed);
        QCOMPARE(problem.path, QDir::toNativeSeparators(players));
        QVERIFY2(gw::heldByAnotherProgram(problem.code),
                 qPrintable(QString::number(problem.code) + QLatin1Char(' ') + problem.reason));
    }
    QCOMPARE(readFile(players), QByteArray("new bow"));
    const Outcome removed = removeAll(game.nativePc, QStringLiteral("wp"));
    QVERIFY2(removed.ok(), qPrintable(removed.errors.join(QLatin1Char('\n'))));
    // Putting the player's bow back must still work after the refused try. The number of removed
    // files is not checked, as that try may already have taken the other file away.
    QCOMPARE(removed.restoredFiles, 1);
    QCOMPARE(treeSnapshot(game.nativePc), before);
}

void TestInstallRecord::gameFolderAnywhere_data()
{
    QTest::addColumn<QString>("game"); // below the temporary folder

    // Long enough that the files below nativePC pass Windows' 260 characters
    // wherever the temporary folder is.
    QString deep;
    // One round adds 48 characters, so six make 288. That is more than 260 before the temporary
    // folder and the game's own files are added, while each single folder name stays at 47
    // characters.
    for (int i = 0; i < 6; ++i)
        deep += QStringLiteral("Ein recht langer Ordnername Nummer %1 für Spiele/").arg(i);
    QTest::newRow("spaces and non-ASCII") << QStringLiteral("Spiele/Gärten Ü/Monster Hunter World");
    QTest::newRow("past 260 characters") << deep + QStringLiteral("Monster Hunter World");
    QTest::newRow("past 260 characters, a file replaced")
        << deep + QStringLiteral("Gärten Ü/Monster Hunter World");
}

// Runs one install and removal in game folders with unusual paths. The look and the target are the
// same in each row, so only the place of the game folder and the replaced file differ.
void TestInstallRecord::gameFolderAnywhere()
{
    QFETCH(QString, game);

    Fixture fixture(game);
    const QString target = QStringLiteral("pl/f_equip/pl004_0000/helm");
    // The row's name decides what is tested here and at the length check below. Renaming a row
    // without its "replaced" or "260" would quietly drop that part.
    const bool replacing = QByteArray(QTest::currentDataTag()).contains("replaced");
    if (replacing)
        QVERIFY(buildTree(fixture.nativePc, {target + QStringLiteral("/mod/pl004_0000_1.mod3=the player's")}));
    const Tree before = treeSnapshot(fixture.nativePc);
    const QStringList look = {QStringLiteral("mod/pl004_0000_1.mod3=look one"),
                              QStringLiteral("tex/pl004_0000_BML.tex=texture Ü")};
    // Makes sure that the row does what its name says. size() counts UTF-16 units, which is also
    // how Windows measures a path.
    if (QByteArray(QTest::currentDataTag()).contains("260"))
        QVERIFY(fixture.path(target + QStringLiteral("/tex/pl004_0000_BML.tex")).size() > 260);

    const Outcome installed = installStaged(fixture.stage(look), fixture.nativePc, target);
    QVERIFY2(installed.ok(), qPrintable(installed.errors.join(QLatin1Char('\n'))));
    QCOMPARE(installed.installedFiles.size(), 2);
    QCOMPARE(readFile(fixture.path(target + QStringLiteral("/mod/pl004_0000_1.mod3"))), QByteArray("look one"));
    // buildTree writes UTF-8 while this literal takes its bytes from the source, so the comparison
    // needs the source file to be compiled as UTF-8.
    QCOMPARE(readFile(fixture.path(target + QStringLiteral("/tex/pl004_0000_BML.tex"))), QByteArray("texture Ü"));

    const Outcome removed = removeAll(fixture.nativePc, QStringLiteral("pl"));
    QVERIFY2(removed.ok(), qPrintable(removed.errors.join(QLatin1Char('\n'))));
    QCOMPARE(removed.removedFiles, 2);
    QCOMPARE(removed.restoredFiles, replacing ? 1 : 0);
    QCOMPARE(treeSnapshot(fixture.nativePc), before);
}

// Runs the tests with a QCoreApplication, so no display is needed. The class with Q_OBJECT is
// defined in this .cpp file, which is why its generated moc code has to be included after it.
QTEST_GUILESS_MAIN(TestInstallRecord)
#include "tst_installrecord.moc"
