// The install pipeline for each kind of look: plan (walk the look's folder,
// rename by the rule of its kind), then install into nativePC through the
// record, on folders laid out as the game's data lays them out.

#include "core/pipeline.h"
#include "core/record.h"
#include "core/removal.h"
#include "core/testseam.h"

#include "coreenv.h"
#include "gamedata.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

// Programs holding files open for as long as a test needs them unreadable.
using Holders = std::vector<std::unique_ptr<FileHolder>>;

// Makes the file at `path` one that cannot be opened for reading. False, with
// why in `why`, when that cannot be done here.
bool makeUnreadable(const QString &path, Holders *holders, QString *why)
{
#ifdef Q_OS_WIN
    // Permissions cannot take reading away here; another program holding the
    // file open without sharing can, as long as it holds it.
    if (!holders) {
        *why = QStringLiteral("nothing to keep the file held");
        // Without a list to move the holder into, it would be destroyed on return and the file let
        // go before the test reads it.
        return false;
    }
    // Owned locally until every check has passed, so a failure below destroys the holder at once
    // and only a working one reaches the caller's list.
    auto holder = std::make_unique<FileHolder>(path);
    if (!holder->held) {
        *why = holder->why;
        return false;
    }
    // Holding the file proves nothing by itself, so a real read attempt decides whether the test
    // can rely on it.
    QFile probe(path);
    if (probe.open(QIODevice::ReadOnly)) {
        *why = QStringLiteral("a held file can still be read");
        return false;
    }
    // Ownership goes to the caller, and the file stays unreadable until that list is cleared or
    // destroyed.
    holders->push_back(std::move(holder));
    return true;
#else
    // Without read permission, or, for a user who may read every file, a link
    // to a file of the system that cannot be read.
    Q_UNUSED(holders)
    if (QFile::setPermissions(path, QFileDevice::WriteOwner)) {
        // The open attempt decides here, not the result of setPermissions: a superuser can still
        // read a file whose mode grants only writing, and then the system files below are tried.
        QFile probe(path);
        if (!probe.open(QIODevice::ReadOnly))
            return true;
    }
    // Reached when the permissions could not be set or made no difference to this user. The first
    // candidate that exists as a plain file and refuses reading is used.
    for (const char *candidate : {"/sys/bus/pci/rescan", "/sys/class/zram-control/hot_remove"}) {
        const QString system = QString::fromLatin1(candidate);
        QFile probe(system);
        // The isFile check has to come with the open: a path that does not exist also fails to
        // open, and would otherwise pass for an unreadable file.
        if (!QFileInfo(system).isFile() || probe.open(QIODevice::ReadOnly))
            continue;
        // The file already at `path` has to go first, because the link takes its name. No reason
        // is asked of makeLink, since the message after the loop covers every way this can fail.
        if (QFile::remove(path) && makeLink(system, path, nullptr))
            return true;
    }
    *why = QStringLiteral("neither permissions nor a system file make one");
    return false;
#endif
}

// Builds a tree below `root` from lines: "path=content" (a file), "path/" (a
// folder), "path->target" (a link to `target`, a path relative to `root`) and
// "path=!unreadable" (a file that cannot be read, while `holders` lives:
// on Windows a program holds it). Paths may leave `root` with "..". Returns
// an empty string on success, else what failed ("skip:" first when this
// system cannot make it).
QString buildTree(const QString &root, const QStringList &lines, Holders *holders = nullptr)
{
    // mkpath also succeeds on a folder that already exists, so a tree can be added to a folder the
    // test has made before, such as World's temporary folder.
    if (!QDir().mkpath(root))
        return QStringLiteral("could not create ") + root;
    // cleanPath resolves ".." in the text of the path, without looking at the disk, so a line may
    // name something beside `root` before anything there exists.
    const auto at = [&root](const QString &relative) { return QDir::cleanPath(root + QLatin1Char('/') + relative); };
    QStringList unreadable;
    for (const QString &line : lines) {
        // The form of a line is tested in a fixed order: an arrow wins over a closing slash, and
        // that over an equals sign. For "look/mod/up->look" the arrow is at 11, so the link is
        // "look/mod/up" and its target starts at 13. Both positions must be above 0, so a line
        // with an empty name matches no form, leaves `done` false and is reported as not built.
        const int arrow = line.indexOf(QStringLiteral("->"));
        const int eq = line.indexOf(QLatin1Char('='));
        bool done = false;
        if (arrow > 0) {
            const QString link = at(line.left(arrow));
            QString why;
            done = makeLink(at(line.mid(arrow + 2)), link, &why);
            // A failed link gets the "skip:" mark because some systems or users may not create
            // links. A failed folder or file below is a plain error, so the test fails instead of
            // being skipped.
            if (!done)
                return QStringLiteral("skip: ") + why;
        } else if (line.endsWith(QLatin1Char('/'))) {
            done = QDir().mkpath(at(line));
        } else if (eq > 0) {
            // The split is at the first equals sign, so the content may hold more of them but the
            // name may not. A file marked unreadable is first written like the others, with the
            // marker itself as its content.
            const QString content = line.mid(eq + 1);
            done = writeFile(at(line.left(eq)), content.toUtf8());
            if (content == QLatin1String("!unreadable"))
                unreadable << at(line.left(eq));
        }
        if (!done)
            return QStringLiteral("could not build ") + line;
    }
    // Done after every line is built, because the file must exist before it can be held or
    // replaced by a link, and no later line then has to write to one that is already blocked.
    for (const QString &path : unreadable) {
        QString why;
        if (!makeUnreadable(path, holders, &why))
            return QStringLiteral("skip: no unreadable file can be made here: ") + why;
    }
    // Callers test for success with isEmpty(), so a null string serves. They look for "skip:"
    // before they check for success where links or unreadable files are involved, else a system
    // that cannot make them would count as a failed test.
    return QString();
}

// The record lies inside nativePC, in a folder whose name comes from the core, so tests that read
// or plant a record follow that name instead of repeating it.
QString recordPath(const QString &nativePc)
{
    return nativePc + QLatin1Char('/') + gw::recordFolderName() + QStringLiteral("/installed.json");
}

// The names keep the order of the plan. Tests such as renameCollisionKeepsTheName compare that
// order directly, while armorPiece and weaponModel sort the names themselves.
QStringList plannedNames(const gw::InstallPlan &plan)
{
    QStringList names;
    for (const gw::InstallFile &file : plan.files)
        names << file.relative;
    return names;
}

// Writes each problem as one line with all four of its fields, so the text serves both as a
// failure message and, in severalLooksPlannedSideBySide, as a way to compare two problem lists.
// The three strings go into one arg() call, which fills their places together, so a percent sign
// and digit inside a path is not taken for a placeholder.
QString problemsText(const gw::Result &result)
{
    QStringList lines;
    for (const gw::Problem &p : result.problems)
        lines << QStringLiteral("%1 %2 (%3) %4").arg(int(p.kind)).arg(p.path, p.reason, p.other);
    return lines.join(QLatin1Char('\n'));
}

// A temporary folder with an extracted-data folder and a game folder.
struct World
{
    // Must stay the first member: the two paths below are initialised from dir.path(), and members
    // are initialised in the order they are declared. Destruction runs the other way, which is why
    // `held`, declared last, goes before the folder is deleted.
    QTemporaryDir dir;
    QString extracted = dir.path() + QStringLiteral("/extracted");
    QString nativePc = dir.path() + QStringLiteral("/game/nativePC");
    Holders held; // let go before the folder goes
    // Creates the game folder only. The extracted-data folder is just a path until a test writes a
    // look into it.
    World() { QDir().mkpath(nativePc); }
};

} // namespace

// Qt Test runs the private slots in the order declared here, whatever the order of their
// definitions, and takes the rows for a test from the slot of the same name ending in _data. Each
// test builds its own World, so none depends on files left by another. The faults armed through
// gw::testseam are the exception: they live outside the World and must be reset by the test that
// sets them.
class TestInstallPlan : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void armorPiece_data();
    void armorPiece();
    void weaponModel_data();
    void weaponModel();
    void weaponPart_data();
    void weaponPart();
    void renameCollisionKeepsTheName();
    void unreadableFileIsNamed();
    void walkStaysInsideTheLook();
    void hiddenEntriesAreLeftOut();
    void secondLookReplacesTheFirst();
    void sourceGoneAfterPlanning();
    void recordTextIsStandardJson();
    void emptyLookInstallsNothingAndKeepsTheEarlierOne();
    void installedLooksFromTheRecord();
    void installedLooksOfAnOlderRecord();
    void writtenFilesAreLikeAnyOther();
    void severalLooksPlannedSideBySide();
    void severalPiecesAsOneChange_data();
    void severalPiecesAsOneChange();
};

// The look is written for "f" in both rows, so `prefix` is the letter expected after installing
// and has to agree with `swap`. With the swap, f_arm068_0002.mod3 must become m_arm004_0000.mod3;
// without it, f_arm004_0000.mod3.
void TestInstallPlan::armorPiece_data()
{
    QTest::addColumn<bool>("swap");
    QTest::addColumn<QString>("prefix");
    QTest::newRow("same gender") << false << "f";
    QTest::newRow("gender swap") << true << "m";
}

void TestInstallPlan::armorPiece()
{
    QFETCH(bool, swap);
    QFETCH(QString, prefix);
    World w;
    gendata::Sizes sizes;
    sizes.filesPerPiece = 2;
    gendata::writeArmorLook(w.extracted, QStringLiteral("f"), 68, 2, sizes);
    const QString target = QStringLiteral("pl/%1_equip/pl004_0000/arm").arg(prefix);
    const gw::InstallPlan plan = gw::planInstall(
        {w.extracted + QStringLiteral("/pl/f_equip/pl068_0002/arm"), target,
         gw::RenameRule::armorPiece(QStringLiteral("004"), QStringLiteral("0000"), swap)});
    QVERIFY2(plan.ok(), qPrintable(problemsText(plan.result)));

    // mod: identifier and variant; sound: identifier only; tex and epv as they are.
    const QStringList expected{
        "epv/f_arm068_0002.epv3",
        "epv/f_arm068_0002_trail.efx",
        prefix + "_arm004_0000.mod3",
        prefix + "_arm004_0000.mrl3",
        "sound/" + prefix + "_arm004.epvsp",
        "sound/" + prefix + "_arm004_0002_se.nsnd",
        "tex/f_arm068_0002_BML_HQ.tex",
        "tex/f_arm068_0002_NM_HQ.tex",
    };
    // The expected list gives files of the mod folder without their folder, so the four characters
    // of "mod/" are cut off, while names in epv, sound and tex keep theirs. Sorting has to come
    // after the cut, because the cut changes where a name belongs.
    QStringList names = plannedNames(plan);
    for (QString &name : names) {
        if (name.startsWith(QLatin1String("mod/")))
            name = name.mid(4);
    }
    names.sort();
    QStringList sortedExpected = expected;
    sortedExpected.sort();
    QCOMPARE(names, sortedExpected);

    const gw::Result installed = gw::installPlan(plan, w.nativePc);
    QVERIFY2(installed.ok(), qPrintable(problemsText(installed)));
    // Eight is the length of the expected list above, so every planned file was also written.
    QCOMPARE(installed.installedFiles.size(), 8);
    const QString model = w.nativePc + QLatin1Char('/') + target + QStringLiteral("/mod/") + prefix
                          + QStringLiteral("_arm004_0000.mod3");
    // The expected bytes are generated from the name the file had in the look, f_arm068_0002.mod3,
    // so this shows that the new name holds the bytes of the right source file and not merely some
    // file.
    QCOMPARE(readFile(model), gendata::fileContent(QStringLiteral("f_arm068_0002.mod3"), sizes.bytesPerFile));
    // The look's own folder is untouched.
    QVERIFY(QFileInfo::exists(w.extracted + QStringLiteral("/pl/f_equip/pl068_0002/arm/mod/f_arm068_0002.mod3")));
}

// `leftOut` counts the look's companion files that have nowhere to go. Bow onto greatsword gives
// 2, because the ya001 model and material find no companion at the target. Greatsword onto bow
// gives 0: the target has a companion, but the look brings no files for it, so nothing is left
// over and nothing is made up.
void TestInstallPlan::weaponModel_data()
{
    QTest::addColumn<QString>("desiredCode");
    QTest::addColumn<QString>("desired");
    QTest::addColumn<QString>("desiredCompanion");
    QTest::addColumn<QString>("targetCode");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("targetCompanion");
    QTest::addColumn<int>("leftOut");

    QTest::newRow("bow onto bow") << "bow" << "bow001" << "ya001" << "bow" << "bow003" << "ya003" << 0;
    QTest::newRow("bow onto greatsword") << "bow" << "bow001" << "ya001" << "two" << "two003" << "" << 2;
    QTest::newRow("greatsword onto bow") << "two" << "two001" << "" << "bow" << "bow003" << "ya003" << 0;
}

void TestInstallPlan::weaponModel()
{
    QFETCH(QString, desiredCode);
    QFETCH(QString, desired);
    QFETCH(QString, desiredCompanion);
    QFETCH(QString, targetCode);
    QFETCH(QString, target);
    QFETCH(QString, targetCompanion);
    QFETCH(int, leftOut);

    World w;
    gendata::Sizes sizes;
    sizes.filesPerPiece = 2;
    gendata::writeWeaponModel(w.extracted, desiredCode, desired, desiredCompanion, sizes);
    const QString targetFolder = QStringLiteral("wp/%1/%2/mod").arg(targetCode, target);
    const gw::InstallPlan plan = gw::planInstall(
        {w.extracted + QStringLiteral("/wp/%1/%2/mod").arg(desiredCode, desired), targetFolder,
         gw::RenameRule::weaponModel(desired, target, desiredCompanion, targetCompanion)});
    QVERIFY2(plan.ok(), qPrintable(problemsText(plan.result)));
    QCOMPARE(plan.result.leftOut.size(), leftOut);
    // The entries are paths, so only the file name is compared. Where the look has no companion
    // the list is empty by the count above, so the loop does not pass by matching an empty prefix.
    for (const QString &file : plan.result.leftOut)
        QVERIFY2(QFileInfo(file).fileName().startsWith(desiredCompanion), qPrintable(file));

    // The weapon's own two files are expected in every row. The companion's two are added only
    // when both sides have one: bow onto bow gives bow003 and ya003 files, and the other two rows
    // give the target's pair alone.
    QStringList expected{target + ".mod3", target + ".mrl3"};
    if (!targetCompanion.isEmpty() && !desiredCompanion.isEmpty())
        expected << targetCompanion + ".mod3" << targetCompanion + ".mrl3";
    expected.sort();
    QStringList names = plannedNames(plan);
    names.sort();
    QCOMPARE(names, expected);

    const gw::Result installed = gw::installPlan(plan, w.nativePc);
    QVERIFY2(installed.ok(), qPrintable(problemsText(installed)));
    // The target folder is itself the mod folder, so the entries come back as bare file names and
    // can be compared with the same list as the plan.
    QStringList onDisk = entriesBelow(w.nativePc + QLatin1Char('/') + targetFolder);
    QCOMPARE(onDisk, expected);
    // In two rows one of the companions is empty, and that absence must not find its way into a
    // file name as text.
    for (const QString &name : onDisk)
        QVERIFY(!name.contains(QLatin1String("NULL")));
}

// Each row lists a look, the names to replace and the names that must be on disk afterwards. The
// expected names have to be written in sorted order, because weaponPart compares them with the
// folder listing as they stand.
void TestInstallPlan::weaponPart_data()
{
    QTest::addColumn<QStringList>("look");     // files of the part's mod folder
    QTest::addColumn<QString>("desired");
    QTest::addColumn<QString>("desiredCompanion");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("targetCompanion");
    QTest::addColumn<QStringList>("expected"); // installed names

    // Only the part's own number changes. In op_two001_0001_123.tex the first 001 becomes 012,
    // while the 0001 after it stays although it holds the same digits, giving
    // op_two012_0001_123.tex.
    QTest::newRow("other digits stay")
        << QStringList{"op_two001_0000.tex=t", "op_two001.mod3=m", "op_two001_0001_123.tex=x"} << "op_two001" << ""
        << "op_two012" << "" << QStringList{"op_two012.mod3", "op_two012_0000.tex", "op_two012_0001_123.tex"};
    // Part and companion are each renamed to their own counterpart: op_swo003 to op_swo005 and
    // op_saya003 to op_saya005, with the ending _0000 of the texture kept.
    QTest::newRow("part and companion")
        << QStringList{"op_swo003.mod3=m", "op_saya003.mod3=s", "op_saya003_0000.tex=t"} << "op_swo003"
        << "op_saya003" << "op_swo005" << "op_saya005"
        << QStringList{"op_saya005.mod3", "op_saya005_0000.tex", "op_swo005.mod3"};
    // The target has no companion here, so op_saya003.mod3 is missing from the expected names,
    // while op_swo003_0000.tex takes the letters and number of the target and becomes
    // op_two005_0000.tex.
    QTest::newRow("across types, letters follow the target")
        << QStringList{"op_swo003.mod3=m", "op_swo003_0000.tex=t", "op_saya003.mod3=s"} << "op_swo003"
        << "op_saya003" << "op_two005" << "" << QStringList{"op_two005.mod3", "op_two005_0000.tex"};
}

void TestInstallPlan::weaponPart()
{
    QFETCH(QStringList, look);
    QFETCH(QString, desired);
    QFETCH(QString, desiredCompanion);
    QFETCH(QString, target);
    QFETCH(QString, targetCompanion);
    QFETCH(QStringList, expected);

    World w;
    // The source given to the plan is the part's mod folder itself, not the folder above it, so
    // planned and installed names carry no "mod/" in front, unlike those of an armor piece.
    const QString source = w.extracted + QStringLiteral("/wp/x/parts/") + desired + QStringLiteral("/mod");
    const QString built = buildTree(source, look);
    QVERIFY2(built.isEmpty(), qPrintable(built));
    const QString targetFolder = QStringLiteral("wp/y/parts/") + target + QStringLiteral("/mod");
    const gw::InstallPlan plan = gw::planInstall(
        {source, targetFolder, gw::RenameRule::weaponPart(desired, target, desiredCompanion, targetCompanion)});
    QVERIFY2(plan.ok(), qPrintable(problemsText(plan.result)));
    const gw::Result installed = gw::installPlan(plan, w.nativePc);
    QVERIFY2(installed.ok(), qPrintable(problemsText(installed)));
    QCOMPARE(entriesBelow(w.nativePc + QLatin1Char('/') + targetFolder), expected);
}

void TestInstallPlan::renameCollisionKeepsTheName()
{
    // Two files of one look that get the same name: the second is reported
    // with its path and the name it would get, and keeps its own name.
    World w;
    const QString source = w.dir.path() + QStringLiteral("/look");
    // Both names lead to the same result under this rule: 068_0002 and 070_0002 are each replaced
    // by 004_0000.
    QVERIFY(buildTree(source, {"mod/f_helm068_0002.mod3=a", "mod/f_helm070_0002.mod3=b"}).isEmpty());
    const gw::InstallPlan plan = gw::planInstall(
        {source, QStringLiteral("pl/f_equip/pl004_0000/helm"),
         gw::RenameRule::armorPiece(QStringLiteral("004"), QStringLiteral("0000"), false)});
    QCOMPARE(plan.result.problems.size(), 1);
    const gw::Problem &p = plan.result.problems.first();
    QCOMPARE(p.kind, gw::ProblemKind::RenameCollision);
    QCOMPARE(p.path, QDir::toNativeSeparators(source + QStringLiteral("/mod/f_helm070_0002.mod3")));
    // `other` holds the bare new name, whereas `path` is the full path of the source in the
    // system's own separators.
    QCOMPARE(p.other, QStringLiteral("f_helm004_0000.mod3"));
    // Both files stay in the plan, so a collision is reported without dropping a file from the
    // look. The order also shows that the first one met is the one that gets the new name.
    QCOMPARE(plannedNames(plan), (QStringList{"mod/f_helm004_0000.mod3", "mod/f_helm070_0002.mod3"}));
}

void TestInstallPlan::unreadableFileIsNamed()
{
    World w;
    const QString source = w.dir.path() + QStringLiteral("/look");
    // The holders of the World are handed over so that, where a program has to hold the file, it
    // still does so when the plan is made below.
    const QString built = buildTree(source, {"mod/f_helm068_0002.mod3=a", "tex/secret.tex=!unreadable"}, &w.held);
    if (built.startsWith(QLatin1String("skip:")))
        QSKIP(qPrintable(built));
    QVERIFY2(built.isEmpty(), qPrintable(built));
    const gw::InstallPlan plan = gw::planInstall(
        {source, QStringLiteral("pl/f_equip/pl004_0000/helm"),
         gw::RenameRule::armorPiece(QStringLiteral("004"), QStringLiteral("0000"), false)});
    // The unreadable file is found while planning, before installPlan is called, so a caller can
    // learn of it with the game folder still untouched.
    QCOMPARE(plan.result.problems.size(), 1);
    QCOMPARE(plan.result.problems.first().kind, gw::ProblemKind::ReadFailed);
    QCOMPARE(plan.result.problems.first().path, QDir::toNativeSeparators(source + QStringLiteral("/tex/secret.tex")));
    QVERIFY(!plan.result.problems.first().reason.isEmpty());
}

void TestInstallPlan::walkStaysInsideTheLook()
{
    // A linked folder leading out of the look (here to a big folder beside it)
    // or back up the tree is not entered and is named; a link to a folder
    // inside the look is followed.
    World w;
    const QString source = w.dir.path() + QStringLiteral("/look");
    // The tree is rooted at the temporary folder and not at the look, because the folder the first
    // link leads to must lie beside the look. Of the three links, `out` leaves the look, `up`
    // leads back to a folder that contains the link and would make the walk go round without end,
    // and `alias` stays inside.
    const QString built = buildTree(w.dir.path(), {"outside/a.tex=o", "outside/deeper/b.tex=o", "look/mod/f_helm068_0002.mod3=m",
                                                   "look/tex/t.tex=t", "look/mod/out->outside", "look/mod/up->look",
                                                   "look/alias->look/tex"});
    if (built.startsWith(QLatin1String("skip:")))
        QSKIP(qPrintable(built));
    QVERIFY2(built.isEmpty(), qPrintable(built));
    const gw::InstallPlan plan = gw::planInstall(
        {source, QStringLiteral("pl/f_equip/pl004_0000/helm"),
         gw::RenameRule::armorPiece(QStringLiteral("004"), QStringLiteral("0000"), false)});
    // A link that is not followed is no problem: the plan is still ok, and such links are named in
    // a list of their own.
    QVERIFY2(plan.ok(), qPrintable(problemsText(plan.result)));
    // The followed link gives its file a second place, so t.tex is planned once below alias and
    // once below tex.
    QCOMPARE(plannedNames(plan), (QStringList{"alias/t.tex", "mod/f_helm004_0000.mod3", "tex/t.tex"}));
    QStringList skipped = plan.result.skippedLinks;
    skipped.sort();
    QCOMPARE(skipped, (QStringList{QDir::toNativeSeparators(source + QStringLiteral("/mod/out")),
                                   QDir::toNativeSeparators(source + QStringLiteral("/mod/up"))}));
}

// Covers a hidden file in a folder that is walked and an ordinary file in a hidden folder. Of the
// three files built, one is planned.
void TestInstallPlan::hiddenEntriesAreLeftOut()
{
    World w;
    const QString source = w.dir.path() + QStringLiteral("/look");
    QVERIFY(buildTree(source, {"mod/f_helm068_0002.mod3=m", "mod/.hidden.mod3=h", ".git/config=c"}).isEmpty());
    const gw::InstallPlan plan = gw::planInstall(
        {source, QStringLiteral("pl/f_equip/pl004_0000/helm"),
         gw::RenameRule::armorPiece(QStringLiteral("004"), QStringLiteral("0000"), false)});
    QCOMPARE(plannedNames(plan), QStringList{"mod/f_helm004_0000.mod3"});
}

void TestInstallPlan::secondLookReplacesTheFirst()
{
    // A second look on the same worn piece first takes away what the first
    // put there: the model is never a mix of the two. The player's own file
    // that the first look replaced stays kept and comes back at removal.
    World w;
    const QString target = QStringLiteral("pl/f_equip/pl004_0000/helm");
    const QString first = w.dir.path() + QStringLiteral("/first");
    const QString second = w.dir.path() + QStringLiteral("/second");
    QVERIFY(buildTree(first, {"mod/f_helm010_0000.mod3=first model", "mod/f_helm010_0000_extra.ctc=first only",
                              "tex/first.tex=t1"}).isEmpty());
    QVERIFY(buildTree(second, {"mod/f_helm020_0000.mod3=second model", "tex/second.tex=t2"}).isEmpty());
    // This is the path that the model of either look is renamed to, since 010_0000 and 020_0000
    // both become 004_0000. The player's file is therefore replaced by the first install, and the
    // second must not take the first look's model for the player's.
    const QString players = w.nativePc + QLatin1Char('/') + target + QStringLiteral("/mod/f_helm004_0000.mod3");
    QVERIFY(writeFile(players, "the player's own"));
    // The expected end state is built by hand in a separate folder, so it does not depend on
    // anything the pipeline did. Its path and content must match the player's file written above,
    // or the last comparison fails.
    const QString beforeFolder = w.dir.path() + QStringLiteral("/before");
    QVERIFY(buildTree(beforeFolder, {target + "/mod/f_helm004_0000.mod3=the player's own"}).isEmpty());
    const auto before = treeSnapshot(beforeFolder);

    const gw::RenameRule rule = gw::RenameRule::armorPiece(QStringLiteral("004"), QStringLiteral("0000"), false);
    QVERIFY(gw::installPlan(gw::planInstall({first, target, rule}), w.nativePc).ok());
    const gw::Result again = gw::installPlan(gw::planInstall({second, target, rule}), w.nativePc);
    QVERIFY2(again.ok(), qPrintable(problemsText(again)));

    // The listing covers the whole piece folder: the extra file and texture that only the first
    // look had are gone, and what remains is the second look alone.
    QCOMPARE(entriesBelow(w.nativePc + QLatin1Char('/') + target),
             (QStringList{"mod/", "mod/f_helm004_0000.mod3", "tex/", "tex/second.tex"}));
    QCOMPARE(readFile(players), QByteArray("second model"));

    // Removal takes a folder prefix, so "pl" covers every look installed below it. The final
    // comparison fails if the second look's model was kept instead of the player's file.
    const gw::Result removed = gw::removeInstalled(w.nativePc, QStringLiteral("pl"));
    QVERIFY2(removed.ok(), qPrintable(problemsText(removed)));
    QCOMPARE(treeSnapshot(w.nativePc), before);
}

void TestInstallPlan::sourceGoneAfterPlanning()
{
    // A look file that disappears between planning and installing is reported
    // with its path; nothing is left where it would have gone, and removal
    // still leads back to the game folder as it was.
    World w;
    const QString target = QStringLiteral("pl/f_equip/pl004_0000/helm");
    const QString source = w.dir.path() + QStringLiteral("/look");
    QVERIFY(buildTree(source, {"mod/f_helm123_0001.mod3=model", "mod/f_helm123_0001.mrl3=material",
                               "tex/f_helm123_0001_BML.tex=t"}).isEmpty());
    // Sits exactly where f_helm123_0001.mrl3 would be installed, so the file that vanishes from
    // the look is one that would have replaced something of the player's.
    QVERIFY(writeFile(w.nativePc + QLatin1Char('/') + target + QStringLiteral("/mod/f_helm004_0000.mrl3"),
                      "the player's material"));
    const auto before = treeSnapshot(w.nativePc);
    const gw::InstallPlan plan = gw::planInstall(
        {source, target, gw::RenameRule::armorPiece(QStringLiteral("004"), QStringLiteral("0000"), false)});
    QVERIFY(plan.ok());
    const QString gone = source + QStringLiteral("/mod/f_helm123_0001.mrl3");
    // The plan has already been made and is not made again, so installPlan meets a source that was
    // there when planned and is missing now.
    QVERIFY(QFile::remove(gone));

    const gw::Result outcome = gw::installPlan(plan, w.nativePc);
    QCOMPARE(outcome.problems.size(), 1);
    QCOMPARE(outcome.problems.first().kind, gw::ProblemKind::ReadFailed);
    QCOMPARE(outcome.problems.first().path, QDir::toNativeSeparators(gone));
    // One missing source does not stop the others: the result carries a problem and still lists
    // the two files written. The texture keeps its name, because files in tex are not renamed for
    // an armor piece.
    QCOMPARE(outcome.installedFiles, (QStringList{target + "/mod/f_helm004_0000.mod3",
                                                  target + "/tex/f_helm123_0001_BML.tex"}));
    // The player's file is back in place untouched: only the written ones moved it aside.
    QCOMPARE(readFile(w.nativePc + QLatin1Char('/') + target + QStringLiteral("/mod/f_helm004_0000.mrl3")),
             QByteArray("the player's material"));

    const gw::Result removed = gw::removeInstalled(w.nativePc, QStringLiteral("pl"));
    QVERIFY2(removed.ok(), qPrintable(problemsText(removed)));
    // Counts the two files that were written. The material was never installed, so the player's
    // copy is neither removed nor counted.
    QCOMPARE(removed.removedFiles, 2);
    QCOMPARE(treeSnapshot(w.nativePc), before);
}

void TestInstallPlan::recordTextIsStandardJson()
{
    // The record is written as text directly; it reads back as the same JSON,
    // in the layout QJsonDocument gives it, whatever the file names hold.
    World w;
    // The names mix two-, three- and four-byte UTF-8 sequences with a space; a four-byte one
    // becomes a surrogate pair in a QString, which the written text has to turn back correctly.
    // When changing them, remember that a hex escape runs on for as long as hex digits follow, so
    // the character after each must not be one.
    QStringList piece{"mod/f_helm123_0001.mod3=m", "tex/f_helm123_0001_\xc3\xa9t\xc3\xa9_\xf0\x9f\x9b\xa1.tex=u",
                      "tex/\xe4\xb8\xad\xe6\x96\x87 name.tex=c"};
#ifndef Q_OS_WIN
    // Windows does not allow these characters in file names. Elsewhere they make the record escape
    // a quote, a backslash, a tab and another control character, each of which would break or
    // alter the JSON if written as it is.
    piece << "mod/quote\"back\\slash\ttab\x01_123.dat=q";
#endif
    const QString source = w.dir.path() + QStringLiteral("/look");
    QVERIFY(buildTree(source, piece).isEmpty());
    const gw::Result installed = gw::installPlan(
        gw::planInstall({source, QStringLiteral("pl/f_equip/pl004_0000/helm"),
                         gw::RenameRule::armorPiece(QStringLiteral("004"), QStringLiteral("0000"), false)}),
        w.nativePc);
    QVERIFY2(installed.ok(), qPrintable(problemsText(installed)));
    QCOMPARE(installed.installedFiles.size(), piece.size());

    QFile file(recordPath(w.nativePc));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    // Parsing and writing again must give the same bytes, so indentation, key order and escaping
    // all have to agree with Qt, not just the meaning of the text.
    QCOMPARE(text, document.toJson(QJsonDocument::Indented));
    QStringList expected = installed.installedFiles;
    expected.sort();
    // QJsonObject returns its keys sorted, so the installed names are sorted too. The keys are
    // paths relative to nativePC, in the same form as in installedFiles.
    QCOMPARE(document.object().value(QStringLiteral("files")).toObject().keys(), expected);
}

void TestInstallPlan::emptyLookInstallsNothingAndKeepsTheEarlierOne()
{
    World w;
    const QString target = QStringLiteral("pl/f_equip/pl004_0000/helm");
    const QString look = w.dir.path() + QStringLiteral("/look");
    const QString empty = w.dir.path() + QStringLiteral("/empty");
    QVERIFY(buildTree(look, {"mod/f_helm010_0000.mod3=m"}).isEmpty());
    // The look has its mod folder but no file in it, so the walk finds a folder and still plans
    // nothing.
    QVERIFY(buildTree(empty, {"mod/"}).isEmpty());
    const gw::RenameRule rule = gw::RenameRule::armorPiece(QStringLiteral("004"), QStringLiteral("0000"), false);
    QVERIFY(gw::installPlan(gw::planInstall({look, target, rule}), w.nativePc).ok());
    const gw::InstallPlan nothing = gw::planInstall({empty, target, rule});
    QVERIFY(nothing.files.isEmpty());
    // Installing normally takes away the earlier look on the same target first, as
    // secondLookReplacesTheFirst shows. With nothing to put in its place that must not happen, or
    // the piece would lose its look for no gain.
    const gw::Result result = gw::installPlan(nothing, w.nativePc);
    QVERIFY(result.ok());
    QVERIFY(result.installedFiles.isEmpty());
    QCOMPARE(readFile(w.nativePc + QLatin1Char('/') + target + QStringLiteral("/mod/f_helm004_0000.mod3")),
             QByteArray("m"));
    // A folder that does not exist plans no files either, the same as an empty one.
    QVERIFY(gw::planInstall({w.dir.path() + QStringLiteral("/missing"), target, rule}).files.isEmpty());
}

void TestInstallPlan::installedLooksFromTheRecord()
{
    // Each look is listed once with its target and name; a look removed on
    // its own goes from the list and the other stays; a file the player
    // changed marks its look.
    World w;
    const QString look = w.dir.path() + QStringLiteral("/look");
    QVERIFY(buildTree(look, {"mod/f_helm010_0000.mod3=m", "tex/t.tex=t"}).isEmpty());
    const gw::RenameRule rule = gw::RenameRule::armorPiece(QStringLiteral("004"), QStringLiteral("0000"), false);
    const QString helm = QStringLiteral("pl/f_equip/pl004_0000/helm");
    const QString arm = QStringLiteral("pl/m_equip/pl020_0010/arm");
    // The last two values are the look's key and its display name, which the record keeps. Both
    // installs use the same source folder, so what separates the two entries is the target, key
    // and name.
    QVERIFY(gw::installPlan(gw::planInstall({look, helm, rule, QStringLiteral("set:Anja"), QStringLiteral("Anja")}),
                            w.nativePc).ok());
    QVERIFY(gw::installPlan(gw::planInstall({look, arm, rule, QStringLiteral("mod:Fancy"), QStringLiteral("Fancy")}),
                            w.nativePc).ok());
    QVERIFY(writeFile(w.nativePc + QLatin1Char('/') + helm + QStringLiteral("/tex/t.tex"), "x")); // same size, new bytes

    gw::Result result;
    QList<gw::InstalledLook> looks = gw::installedLooks(w.nativePc, result);
    QVERIFY(result.ok());
    QCOMPARE(looks.size(), 2);
    QCOMPARE(looks.at(0).target, helm); // sorted by target
    QCOMPARE(looks.at(0).lookKey, QStringLiteral("set:Anja"));
    QCOMPARE(looks.at(0).changedFiles, QStringList{helm + QStringLiteral("/tex/t.tex")});
    QCOMPARE(looks.at(1).target, arm);
    QCOMPARE(looks.at(1).lookKey, QStringLiteral("mod:Fancy"));
    QCOMPARE(looks.at(1).lookName, QStringLiteral("Fancy"));
    QCOMPARE(looks.at(1).files, 2);
    QCOMPARE(looks.at(1).changedFiles, QStringList());

    // Given the full target of one piece, removal is limited to it. The helm stays listed, and the
    // emptied arm folder is gone as well, not only its files.
    QVERIFY(gw::removeInstalled(w.nativePc, arm).ok());
    looks = gw::installedLooks(w.nativePc, result);
    QCOMPARE(looks.size(), 1);
    QCOMPARE(looks.at(0).target, helm);
    QVERIFY(!QFileInfo::exists(w.nativePc + QLatin1Char('/') + arm));
}

void TestInstallPlan::installedLooksOfAnOlderRecord()
{
    // A record written before looks were named: its files are grouped by the
    // piece or model folder they are in.
    World w;
    const QString record = recordPath(w.nativePc);
    // The entries have no look key, name or target, which is what makes this the older form. None
    // of the files listed exists on disk, so the targets and counts expected below come from the
    // record's text alone.
    const QByteArray text = R"({
    "files": {
        "pl/f_equip/pl004_0000/helm/mod/a.mod3": {"backup": false, "mtime": 1, "pending": false, "size": 1},
        "pl/f_equip/pl004_0000/helm/tex/b.tex": {"backup": false, "mtime": 1, "pending": false, "size": 1},
        "wp/bow/bow003/mod/bow003.mod3": {"backup": false, "mtime": 1, "pending": false, "size": 1},
        "wp/two/parts/op_two012/mod/op_two012.mod3": {"backup": false, "mtime": 1, "pending": false, "size": 1}
    },
    "folders": [],
    "format": 1
}
)";
    QVERIFY(writeFile(record, text));
    gw::Result result;
    const QList<gw::InstalledLook> looks = gw::installedLooks(w.nativePc, result);
    QVERIFY(result.ok());
    QStringList targets;
    for (const gw::InstalledLook &look : looks)
        targets << look.target + QStringLiteral(" %1").arg(look.files);
    // Armor files are grouped by the piece folder above mod and tex, so a.mod3 and b.tex count as
    // one look of 2 files. Weapon files are grouped by the mod folder itself, for a model and for
    // a part alike.
    QCOMPARE(targets, (QStringList{"pl/f_equip/pl004_0000/helm 2", "wp/bow/bow003/mod 1", "wp/two/parts/op_two012/mod 1"}));
    // Listing looks must not rewrite the record into a newer form, so the bytes are compared, not
    // the parsed content.
    QCOMPARE(readFile(record), text); // only read
}

// The tests run without a GUI application. The moc file has to be included here because the class
// with Q_OBJECT is declared in a source file and not in a header; the test slots defined below are
// already declared in the class, so their place after this line does not matter.
QTEST_GUILESS_MAIN(TestInstallPlan)
#include "tst_installplan.moc"

void TestInstallPlan::severalPiecesAsOneChange_data()
{
    // Per plan, what its result must say: "ok", or the kind of its first problem.
    QTest::addColumn<QStringList>("pieces");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QStringList>("expected");
    // The kinds are turned into numbers as text so that they can stand in the same string list as
    // "ok".
    const QString busy = QString::number(int(gw::ProblemKind::RemoveFailed));
    const QString bad = QString::number(int(gw::ProblemKind::BadTarget));
    const QString unsaved = QString::number(int(gw::ProblemKind::RecordWriteFailed));
    QTest::newRow("three pieces") << QStringList{"helm", "body", "leg"} << "" << QStringList{"ok", "ok", "ok"};
    // The second helm aims at a target already taken within the batch, so it alone is refused and
    // the first one keeps its result.
    QTest::newRow("a piece twice") << QStringList{"helm", "body", "helm"} << "" << QStringList{"ok", "ok", bad};
    // Only the helm gets an earlier look in the test, so the failing removal touches the helm
    // alone and the body still goes in.
    QTest::newRow("the earlier look stays") << QStringList{"helm", "body"} << "earlier look cannot go"
                                            << QStringList{busy, "ok"};
    // The pieces share one record, so when it cannot be saved no piece may count as installed and
    // each plan reports the same kind of problem.
    QTest::newRow("record cannot be saved") << QStringList{"helm", "body"} << "record cannot be saved"
                                            << QStringList{unsaved, unsaved};
}

void TestInstallPlan::severalPiecesAsOneChange()
{
    // An armor's pieces go in as one change: each plan hears of its own
    // problems and gets its own files; what stops them all is said to each;
    // a piece that fails leaves the others installed, and removal gives back
    // the folder as it was.
    QFETCH(QStringList, pieces);
    QFETCH(QString, fault);
    QFETCH(QStringList, expected);
    World w;
    const QString base = QStringLiteral("pl/f_equip/pl004_0000/");
    const QString look = w.dir.path() + QStringLiteral("/look");
    const QString earlier = w.dir.path() + QStringLiteral("/earlier");
    QVERIFY(buildTree(look, {"mod/f_x068_0002.mod3=look model", "tex/t.tex=look texture"}).isEmpty());
    QVERIFY(buildTree(earlier, {"mod/f_x010_0000.mod3=earlier model"}).isEmpty());
    // Helm and body start with a file of the player's at the name the look's model will get, since
    // f_x068_0002 becomes f_x004_0000. The leg has none, so the batch covers both replacing a file
    // and adding one.
    for (const QString &piece : {QStringLiteral("helm"), QStringLiteral("body")})
        QVERIFY(writeFile(w.nativePc + QLatin1Char('/') + base + piece + QStringLiteral("/mod/f_x004_0000.mod3"),
                          "player's " + piece.toUtf8()));
    const auto original = treeSnapshot(w.nativePc);
    const gw::RenameRule rule = gw::RenameRule::armorPiece(QStringLiteral("004"), QStringLiteral("0000"), false);
    // Installed without a key, so the search for "set:" keys further down passes over it, and
    // before the fault is armed, so this install goes through normally.
    if (fault == QLatin1String("earlier look cannot go"))
        QVERIFY(gw::installPlan(gw::planInstall({earlier, base + QStringLiteral("helm"), rule}), w.nativePc).ok());
    // A second snapshot beside `original`: this one includes an earlier look and is what a batch
    // that fails as a whole must leave behind, while `original` is what full removal must lead
    // back to.
    const auto beforeBatch = treeSnapshot(w.nativePc);

    QList<gw::InstallPlan> plans;
    for (const QString &piece : pieces)
        plans << gw::planInstall({look, base + piece, rule, QStringLiteral("set:") + piece, piece});
    // Armed after all setup and planning, so the failing removal falls within installPlans and not
    // in a step the test depends on.
    if (fault == QLatin1String("earlier look cannot go"))
        gw::testseam::armOn(gw::testseam::Op::RemoveFile, 0, QStringLiteral("Permission denied"));
    gw::testseam::setFailRecordSave(fault == QLatin1String("record cannot be saved"));
    const QList<gw::Result> results = gw::installPlans(plans, w.nativePc);
    // Both faults are cleared before the first check. A failed QCOMPARE or QVERIFY returns from
    // the function at once, and a fault still armed would then spoil the tests that run after this
    // one.
    gw::testseam::disarm();
    gw::testseam::setFailRecordSave(false);

    // Results are matched to plans by position, so the counts must agree before the loop uses `i`
    // for pieces, expected values and results together.
    QCOMPARE(results.size(), plans.size());
    QStringList installedTargets;
    for (int i = 0; i < results.size(); ++i) {
        const gw::Result &result = results.at(i);
        const QString said = result.ok() ? QStringLiteral("ok") : QString::number(int(result.problems.first().kind));
        QVERIFY2(said == expected.at(i), qPrintable(QStringLiteral("plan %1: %2").arg(i).arg(problemsText(result))));
        if (!result.ok()) {
            // A plan that failed must not claim any file, even when others of the same batch went
            // in.
            QVERIFY2(result.installedFiles.isEmpty(), qPrintable(result.installedFiles.join(' ')));
            continue;
        }
        QCOMPARE(result.installedFiles, (QStringList{base + pieces.at(i) + QStringLiteral("/mod/f_x004_0000.mod3"),
                                                     base + pieces.at(i) + QStringLiteral("/tex/t.tex")}));
        QCOMPARE(readFile(w.nativePc + QLatin1Char('/') + result.installedFiles.first()), QByteArray("look model"));
        installedTargets << base + pieces.at(i);
    }
    // When the record could not be saved, files already put in place have to be taken back and the
    // player's files returned, since without a record nothing could remove them later.
    if (installedTargets.isEmpty() && fault == QLatin1String("record cannot be saved"))
        QCOMPARE(treeSnapshot(w.nativePc), beforeBatch);

    // The record names each look installed, and only those.
    gw::Result read;
    QStringList listed;
    for (const gw::InstalledLook &installed : gw::installedLooks(w.nativePc, read)) {
        // Keeps only looks of this batch. An earlier helm look that could not be removed may still
        // be in the record, but it was installed without a key.
        if (installed.lookKey.startsWith(QLatin1String("set:")))
            listed << installed.target;
    }
    QVERIFY(read.ok());
    listed.sort();
    installedTargets.sort();
    QCOMPARE(listed, installedTargets);

    // Runs with the faults cleared, so in the row where the earlier look refused to go it can now
    // be removed too. In the row where nothing was installed it has to succeed without anything to
    // do.
    const gw::Result removed = gw::removeInstalled(w.nativePc, QStringLiteral("pl"));
    QVERIFY2(removed.ok(), qPrintable(problemsText(removed)));
    QCOMPARE(treeSnapshot(w.nativePc), original);
}

void TestInstallPlan::severalLooksPlannedSideBySide()
{
    // Looks planned together come out as each does alone, in order, each
    // with its own problems: an unreadable file is named in its look's plan
    // only, and a missing folder plans nothing.
    World w;
    const QString ok = w.dir.path() + QStringLiteral("/ok");
    const QString unreadable = w.dir.path() + QStringLiteral("/unreadable");
    const QString collide = w.dir.path() + QStringLiteral("/collide");
    QVERIFY(buildTree(ok, {"mod/f_helm068_0002.mod3=m", "tex/t.tex=t", "sound/f_helm068.nbnk=s"}).isEmpty());
    QVERIFY(buildTree(collide, {"mod/f_helm068_0002.mod3=a", "mod/f_helm004_0000.mod3=b"}).isEmpty());
    // Built apart from the other two looks because only this one may be impossible on the system,
    // and its answer must be checked for "skip:" first.
    const QString made = buildTree(unreadable, {"mod/f_body068_0002.mod3=m", "mod/secret.mrl3=!unreadable"}, &w.held);
    if (made.startsWith(QLatin1String("skip:")))
        QSKIP(qPrintable(made));
    QVERIFY2(made.isEmpty(), qPrintable(made));
    const gw::RenameRule rule = gw::RenameRule::armorPiece(QStringLiteral("004"), QStringLiteral("0000"), false);
    const QString base = QStringLiteral("pl/f_equip/pl004_0000/");
    // The four looks cover a plain success, a file that cannot be read, a missing folder and a
    // name collision. Just the first has a key and a name; the others leave them at their
    // defaults.
    const QList<gw::LookInstall> looks{
        {ok, base + "helm", rule, QStringLiteral("set:A"), QStringLiteral("A")},
        {unreadable, base + "body", rule},
        {w.dir.path() + QStringLiteral("/missing"), base + "arm", rule},
        {collide, base + "leg", rule},
    };
    const QList<gw::InstallPlan> together = gw::planInstalls(looks);
    QCOMPARE(together.size(), looks.size());
    // Each look is planned again alone and used as the measure, so a result in the wrong place or
    // a problem credited to the wrong look shows as a difference.
    for (int i = 0; i < looks.size(); ++i) {
        const gw::InstallPlan alone = gw::planInstall(looks.at(i));
        QCOMPARE(together.at(i).target, alone.target);
        QCOMPARE(together.at(i).lookKey, alone.lookKey);
        QCOMPARE(plannedNames(together.at(i)), plannedNames(alone));
        QCOMPARE(problemsText(together.at(i).result), problemsText(alone.result));
    }
    QVERIFY(together.at(0).ok());
    // A sound file that carries only the identifier has just that replaced, so f_helm068.nbnk
    // becomes f_helm004.nbnk, while the model also takes the variant.
    QCOMPARE(plannedNames(together.at(0)),
             (QStringList{"mod/f_helm004_0000.mod3", "sound/f_helm004.nbnk", "tex/t.tex"}));
    QCOMPARE(together.at(1).result.problems.size(), 1);
    QCOMPARE(together.at(1).result.problems.first().kind, gw::ProblemKind::ReadFailed);
    QCOMPARE(together.at(1).result.problems.first().path,
             QDir::toNativeSeparators(unreadable + QStringLiteral("/mod/secret.mrl3")));
    // A missing folder is not a problem in itself: the plan is ok and simply holds no files.
    QVERIFY(together.at(2).ok());
    QVERIFY(together.at(2).files.isEmpty());
    // Here f_helm004_0000.mod3 already has the name that f_helm068_0002.mod3 would be given, so a
    // collision can also arise with a file whose own name does not change.
    QVERIFY(together.at(3).result.has(gw::ProblemKind::RenameCollision));
}

void TestInstallPlan::writtenFilesAreLikeAnyOther()
{
    // A file Garbwright writes, new or over the player's, is a plain file
    // with the permissions any new file gets here, and the record holds its
    // real size and time; no temporary name is left beside it.
    World w;
    const QString target = QStringLiteral("pl/f_equip/pl004_0000/helm");
    const QString look = w.dir.path() + QStringLiteral("/look");
    QVERIFY(buildTree(look, {"mod/f_helm068_0002.mod3=new model, longer", "tex/t.tex=texture"}).isEmpty());
    const QString over = w.nativePc + QLatin1Char('/') + target + QStringLiteral("/mod/f_helm004_0000.mod3");
    QVERIFY(writeFile(over, "the player's"));
    // A file made in the same folder shows which permissions a new file gets under the current
    // settings, so the test needs no fixed mode. It is removed before installing, because the
    // listing at the end must hold nothing but the look.
    const QString control = w.nativePc + QLatin1Char('/') + target + QStringLiteral("/control.txt");
    QVERIFY(writeFile(control, "made here the ordinary way"));
    const QFileDevice::Permissions expected = QFileInfo(control).permissions();
    QVERIFY(QFile::remove(control));

    const gw::Result installed = gw::installPlan(
        gw::planInstall({look, target, gw::RenameRule::armorPiece(QStringLiteral("004"), QStringLiteral("0000"), false)}),
        w.nativePc);
    QVERIFY2(installed.ok(), qPrintable(problemsText(installed)));
    QCOMPARE(installed.installedFiles.size(), 2);

    QFile recordFile(recordPath(w.nativePc));
    QVERIFY(recordFile.open(QIODevice::ReadOnly));
    const QJsonObject files = QJsonDocument::fromJson(recordFile.readAll()).object().value(QStringLiteral("files")).toObject();
    for (const QString &relative : installed.installedFiles) {
        const QFileInfo info(w.nativePc + QLatin1Char('/') + relative);
        // Checked for a link as well, because QFileInfo follows links and isFile() alone would
        // accept a link to a file.
        QVERIFY2(info.isFile() && !info.isSymLink(), qPrintable(relative));
        QCOMPARE(info.permissions(), expected);
        // JSON numbers are read as doubles, which hold sizes and times of this magnitude exactly,
        // so casting back to whole numbers loses nothing. The recorded time is in milliseconds
        // since the epoch. If the entry were missing, both values would read as 0 and the
        // comparisons would fail.
        const QJsonObject entry = files.value(relative).toObject();
        QCOMPARE(qint64(entry.value(QStringLiteral("size")).toDouble()), info.size());
        QCOMPARE(qint64(entry.value(QStringLiteral("mtime")).toDouble()), info.lastModified().toMSecsSinceEpoch());
    }
    QCOMPARE(readFile(over), QByteArray("new model, longer"));
    // The full listing of the piece folder is compared, so any temporary or set-aside file left
    // beside the installed ones would show up here.
    QCOMPARE(entriesBelow(w.nativePc + QLatin1Char('/') + target),
             (QStringList{"mod/", "mod/f_helm004_0000.mod3", "tex/", "tex/t.tex"}));
}
