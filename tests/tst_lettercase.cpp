// Names in either case: the game's file system finds "PL/F_EQUIP" as
// "pl/f_equip" and "BOW002.MOD3" as "bow002.mod3", and extractors and mod
// authors write either. Looks are found, renamed and installed the way the
// window does it: catalogue entry -> source folder -> install -> plan ->
// nativePC.

#include "core/appfolder.h"
#include "core/folders.h"
#include "core/looks.h"
#include "core/model.h"
#include "core/pipeline.h"
#include "core/record.h"

#include "coreenv.h"

#include <QDir>
#include <QtTest>

namespace {

// One line for each problem: its kind as a number, the path, the reason in parentheses and the
// other name. The tests show it when a plan or an install that should succeed does not.
QString problemsText(const gw::Result &result)
{
    QStringList lines;
    // The last three texts go in with a single arg() call, so a "%3" that happens to stand in a
    // path is not taken for a placeholder.
    for (const gw::Problem &p : result.problems)
        lines << QStringLiteral("%1 %2 (%3) %4").arg(int(p.kind)).arg(p.path, p.reason, p.other);
    return lines.join(QLatin1Char('\n'));
}

// Files below `root` from "path=content" lines; false when one cannot be written.
bool writeTree(const QString &root, const QStringList &lines)
{
    for (const QString &line : lines) {
        const int eq = line.indexOf(QLatin1Char('='));
        // The line is split at its first "=", so the content may hold more of them: "a/b.tex=x=y"
        // writes "x=y" to a/b.tex. A line with no "=" (eq is -1) or with an empty path (eq is 0)
        // counts as a failure, and files written before it stay.
        if (eq <= 0 || !writeFile(root + QLatin1Char('/') + line.left(eq), line.mid(eq + 1).toUtf8()))
            return false;
    }
    return true;
}

// Whether `path` is the folder `onDisk`: where the system tells case apart,
// spelled as on disk; elsewhere any spelling names it.
bool isFolder(const QString &path, const QString &onDisk)
{
    // isDir() asks the system itself, so a wrong spelling fails there wherever case matters. The
    // comparison then makes sure it is the intended folder and not another one that also exists.
    return QFileInfo(path).isDir() && path.compare(onDisk, Qt::CaseInsensitive) == 0;
}

// Exact match on the identifier; null when no entry has it, which callers check before use. The
// pointer leads into the catalogue's own list, so the catalogue has to outlive it.
const gw::WeaponEntry *weaponByFileId(const gw::WeaponCatalogue &catalogue, const QString &fileId)
{
    for (const gw::WeaponEntry &entry : catalogue.entries()) {
        if (entry.fileId == fileId)
            return &entry;
    }
    return nullptr;
}

} // namespace

// Qt Test runs the private slots in order of declaration, and runs installs() once for each row of
// installs_data(). The test functions each make their own TestEnv, so no files pass from one to
// the next.
class TestLetterCase : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs this with installs() by the "_data" ending alone; renaming one of the two
    // without the other leaves the test without rows.
    void installs_data();
    void installs();
    void foldersFoundInEitherCase();
    void namesMeetingInOtherCaseCollide();
};

// The values of a row are streamed in the order of the columns, and installs() fetches them by
// column name and type. A new column therefore needs a value in each row, at the same position.
void TestLetterCase::installs_data()
{
    // `tree` is below the test's root ("extracted/..." or "app/mods/...").
    // An armor look is "set:<name>" or "mod:<folder>" onto the worn set, for
    // the piece `piece`; a weapon look is a file identifier onto another
    // (`piece` -1). `expected` is below nativePC, "path=content"; `leftOut` holds file names.
    QTest::addColumn<QStringList>("tree");
    QTest::addColumn<QString>("look");
    QTest::addColumn<QString>("worn");
    QTest::addColumn<int>("piece");
    QTest::addColumn<bool>("female");
    QTest::addColumn<bool>("swap");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("leftOut");

    // installs() takes a negative index for a weapon row and uses the others to look up the piece
    // in gw::pieceTable().
    const int noPiece = -1;
    const int arm = gw::pieceIndex(gw::Piece::Arm);
    const int body = gw::pieceIndex(gw::Piece::Body);
    const int head = gw::pieceIndex(gw::Piece::Head);
    const QString kirin = QStringLiteral("set:Kirin β"); // pl035_0010
    const QString kestodon = QStringLiteral("set:Kestodon"); // pl005_0000, arms only
    const QString alloy = QStringLiteral("set:Alloy"); // pl004_0000

    // Greatsword 07 is two001, which has no companion.
    QTest::newRow("upper-case weapon files across types")
        << QStringList{"extracted/wp/bow/bow002/mod/BOW002.MOD3=bow", "extracted/wp/bow/bow002/mod/YA002.MOD3=arrow"}
        << "bow002" << "two001" << noPiece << true << false << QStringList{"wp/two/two001/mod/two001.MOD3=bow"}
        << QStringList{"YA002.MOD3"};
    // The matched identifier takes the target's spelling while the rest of the name keeps its own:
    // "Bow002_BML.TEX" becomes "bow005_BML.TEX". The arrow follows the bow's number, from "YA002"
    // to "ya005", and is not left out, since the target is a bow too.
    QTest::newRow("mixed-case companion renamed")
        << QStringList{"extracted/wp/bow/bow002/mod/Bow002_BML.TEX=bow", "extracted/wp/bow/bow002/mod/YA002.mrl3=arrow"}
        << "bow002" << "bow005" << noPiece << true << false
        << QStringList{"wp/bow/bow005/mod/bow005_BML.TEX=bow", "wp/bow/bow005/mod/ya005.mrl3=arrow"} << QStringList();
    // A part has its own folder level below the weapon type. The target path is written as the
    // catalogue spells it, so none of the upper-case source folders reach nativePC; the
    // "_0000.TEX" after the identifier stays as it was.
    QTest::newRow("upper-case extracted folders and part")
        << QStringList{"extracted/WP/TWO/PARTS/OP_TWO003/MOD/OP_TWO003_0000.TEX=part"} << "op_two003" << "op_two007"
        << noPiece << true << false << QStringList{"wp/two/parts/op_two007/mod/op_two007_0000.TEX=part"} << QStringList();

    // The subfolder decides how much of a name changes, whatever its case. Below MOD both numbers
    // are replaced (005_0000 to 035_0010), below Sound just the first (035_0000 keeps its
    // variant), and below TEX the name stays. The subfolders themselves are copied in their own
    // spelling.
    QTest::newRow("armor subfolder MOD")
        << QStringList{"extracted/pl/f_equip/pl005_0000/arm/MOD/f_arm005_0000.mod3=model",
                       "extracted/pl/f_equip/pl005_0000/arm/Sound/f_arm005_0000_se.nsnd=sound",
                       "extracted/pl/f_equip/pl005_0000/arm/TEX/f_arm005_0000_BML.tex=texture"}
        << kestodon << kirin << arm << true << false
        << QStringList{"pl/f_equip/pl035_0010/arm/MOD/f_arm035_0010.mod3=model",
                       "pl/f_equip/pl035_0010/arm/Sound/f_arm035_0000_se.nsnd=sound",
                       "pl/f_equip/pl035_0010/arm/TEX/f_arm005_0000_BML.tex=texture"}
        << QStringList();
    // The look is read from the female files and goes to m_equip. The gender letter is swapped in
    // the case it had, F to M and f to m, unlike weapon identifiers, which take the target's
    // spelling.
    QTest::newRow("upper-case gender prefix swapped")
        << QStringList{"extracted/pl/f_equip/pl004_0000/body/mod/F_BODY004_0000.MOD3=model",
                       "extracted/pl/f_equip/pl004_0000/body/mod/f_body004_0000.mrl3=material"}
        << alloy << kirin << body << true << true
        << QStringList{"pl/m_equip/pl035_0010/body/mod/M_BODY035_0010.MOD3=model",
                       "pl/m_equip/pl035_0010/body/mod/m_body035_0010.mrl3=material"}
        << QStringList();
    // `female` names the gender the look is taken from, not the one it goes to: false reads
    // m_equip, and the swap then writes to f_equip.
    QTest::newRow("male look swapped to female, upper case")
        << QStringList{"extracted/pl/m_equip/pl004_0000/body/mod/M_BODY004_0000.MOD3=model"} << alloy << kirin
        << body << false << true << QStringList{"pl/f_equip/pl035_0010/body/mod/F_BODY035_0010.MOD3=model"} << QStringList();
    // Folders down to the piece come from the target and are lower case. What lies below the piece
    // folder comes from the look, so HELM turns into "helm" while MOD stays.
    QTest::newRow("upper-case extracted folders")
        << QStringList{"extracted/PL/F_EQUIP/PL004_0000/HELM/MOD/F_HELM004_0000.MOD3=model"} << alloy << kirin
        << head << true << false << QStringList{"pl/f_equip/pl035_0010/helm/MOD/F_HELM035_0010.MOD3=model"}
        << QStringList();
    // A mod keeps its head piece in "head", where the game has "helm". The number 123 in the file
    // name belongs to neither the mod's folder nor the worn set; it is replaced all the same,
    // giving 035_0010.
    QTest::newRow("mod piece folder in other case")
        << QStringList{"app/mods/Shiny/Head/Mod/f_helm123_0000.mod3=mod model"} << "mod:Shiny" << kirin << head << true
        << false << QStringList{"pl/f_equip/pl035_0010/helm/Mod/f_helm035_0010.mod3=mod model"} << QStringList();
}

// Both branches end in one LookInstall, and from there armor and weapons share the same steps. A
// failed QVERIFY returns from the function at once, so later lines can rely on what was checked
// before them.
void TestLetterCase::installs()
{
    QFETCH(QStringList, tree);
    QFETCH(QString, look);
    QFETCH(QString, worn);
    QFETCH(int, piece);
    QFETCH(bool, female);
    QFETCH(bool, swap);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, leftOut);

    TestEnv env;
    QVERIFY(env.ok());
    QVERIFY(writeTree(env.root, tree));
    const QString nativePc = gw::nativePcFolder(env.game);
    // The rows write mods below "app/mods/" in the test's root, so applicationFolder() has to name
    // that "app" folder for the mod row to be found.
    const QString mods = gw::applicationFolder() + QStringLiteral("/mods/");

    // Empty until one of the branches sets it; the check in each branch returns before this is
    // dereferenced if no source was found.
    std::optional<gw::LookInstall> install;
    if (piece >= 0) {
        // Built after the tree is written, because the pieces a mod offers are read from its
        // folders. `desired` and `target` point into this catalogue and are used within its scope.
        const gw::ArmorCatalogue catalogue = gw::ArmorCatalogue::build(mods);
        const gw::ArmorEntry *desired = catalogue.find(look);
        const gw::ArmorEntry *target = catalogue.find(worn);
        QVERIFY(desired && target);
        const gw::Piece p = gw::pieceTable().at(piece).piece;
        QVERIFY2(desired->hasPiece(p), "the look offers the piece");
        const gw::LookSource source = gw::armorPieceSource(env.extracted, mods, female, *desired, p);
        QVERIFY2(source.found, qPrintable(source.path));
        install = gw::armorPieceInstall(source.path, *desired, *target, p, female, swap);
    } else {
        const gw::WeaponCatalogue catalogue = gw::WeaponCatalogue::build();
        const gw::WeaponEntry *desired = weaponByFileId(catalogue, look);
        const gw::WeaponEntry *target = weaponByFileId(catalogue, worn);
        QVERIFY(desired && target);
        const gw::LookSource source = gw::weaponSource(env.extracted, *desired);
        QVERIFY2(source.found, qPrintable(source.path));
        // The last argument tells a weapon part from a whole weapon and is taken from the look, so
        // a row has to pair parts with parts.
        install = gw::weaponInstall(source.path, *desired, *target, desired->part);
    }
    const QString lookFolder = install->source; // left-out files are named where they are
    // The list forms of planning and installing are used here with a single look, so the first
    // result is the one wanted.
    const gw::InstallPlan plan = gw::planInstalls({*install}).constFirst();
    // Leaving a file out is no problem in this sense: the bow put on a greatsword drops its arrow,
    // and the plan is still ok.
    QVERIFY2(plan.ok(), qPrintable(problemsText(plan.result)));
    QStringList leftOutNames;
    for (const QString &file : plan.result.leftOut) {
        // The slash after the folder matters: without it a file in a neighbouring folder whose
        // name merely begins the same way would pass.
        QVERIFY2(QDir::fromNativeSeparators(file).startsWith(lookFolder + QLatin1Char('/')), qPrintable(file));
        leftOutNames << QFileInfo(file).fileName();
    }
    // The names keep their case on disk, so YA002.MOD3 is reported as the player sees it and not
    // in lower case.
    QCOMPARE(leftOutNames, leftOut);

    const gw::Result result = gw::installPlans({plan}, nativePc).constFirst();
    QVERIFY2(result.ok(), qPrintable(problemsText(result)));
    QMap<QString, QByteArray> wanted;
    // Only the first "=" separates path and content, as in writeTree().
    for (const QString &line : expected)
        wanted.insert(line.section(QLatin1Char('='), 0, 0), line.section(QLatin1Char('='), 1).toUtf8());
    // The whole content of nativePC is compared, so a file too many, an old name beside the new
    // one, a wrong letter case or other bytes all fail the row. The record folder is named because
    // the rows do not list what the install records there.
    QCOMPARE(filesBelow(nativePc, gw::recordFolderName()), wanted);
}

// The start-up check of the extracted folder, the marks on looks missing
// from it, and the pieces a mod offers find their folders in either case. A
// folder that is not there is named as the catalogue spells it.
void TestLetterCase::foldersFoundInEitherCase()
{
    TestEnv env;
    QVERIFY(env.ok());
    // The folders are left empty: an armor folder is recognised by its path alone, without model
    // files in it.
    QVERIFY(QDir().mkpath(env.extracted + QStringLiteral("/PL/F_EQUIP/PL004_0000/Helm")));
    QVERIFY(QDir().mkpath(env.extracted + QStringLiteral("/Wp/BOW/Bow002/MOD")));
    QVERIFY(QDir().mkpath(env.app + QStringLiteral("/mods/Shiny/HEAD")));
    QVERIFY(QDir().mkpath(env.app + QStringLiteral("/mods/Shiny/Wst")));
    QVERIFY(writeFile(env.app + QStringLiteral("/mods/Shiny/LEG"), "a file is no piece"));

    const gw::ExtractedContents contents = gw::checkExtractedFolder(env.extracted);
    QVERIFY(contents.armors);
    QVERIFY(contents.weapons);
    // Chosen one level too deep, the folder holds F_EQUIP directly, which must not pass for
    // extracted armors.
    QVERIFY(!gw::checkExtractedFolder(env.extracted + QStringLiteral("/PL")).armors);

    const QString mods = env.app + QStringLiteral("/mods/");
    const gw::ArmorCatalogue armors = gw::ArmorCatalogue::build(mods);
    const gw::ArmorEntry *alloy = armors.find(QStringLiteral("set:Alloy"));
    QVERIFY(alloy);
    // Made after the folders exist and used for both genders, so a hit for one and a miss for the
    // other come from the same finder.
    gw::FolderFinder finder(env.extracted);
    // The model source ends at the set's folder, one level above a single piece such as Helm.
    const gw::LookSource female = gw::armorModelSource(finder, env.extracted, true, *alloy);
    QVERIFY(female.found);
    QVERIFY2(isFolder(female.path, env.extracted + QStringLiteral("/PL/F_EQUIP/PL004_0000")), qPrintable(female.path));
    const gw::LookSource male = gw::armorModelSource(finder, env.extracted, false, *alloy);
    QVERIFY(!male.found);
    // Although "PL" exists, the path of a miss is spelled by the catalogue throughout, and not as
    // a mixture such as "PL/m_equip".
    QCOMPARE(male.path, env.extracted + QStringLiteral("/pl/m_equip/pl004_0000"));
    const gw::LookSource helm = gw::armorPieceSource(env.extracted, mods, true, *alloy, gw::Piece::Head);
    QVERIFY(helm.found);
    QVERIFY2(isFolder(helm.path, env.extracted + QStringLiteral("/PL/F_EQUIP/PL004_0000/Helm")),
             qPrintable(helm.path));
    // The set's folder is there but has no arm folder, so a piece is missing on its own.
    QVERIFY(!gw::armorPieceSource(env.extracted, mods, true, *alloy, gw::Piece::Arm).found);

    const gw::WeaponCatalogue weapons = gw::WeaponCatalogue::build();
    const gw::WeaponEntry *bow = weaponByFileId(weapons, QStringLiteral("bow002"));
    const gw::WeaponEntry *otherBow = weaponByFileId(weapons, QStringLiteral("bow003"));
    QVERIFY(bow && otherBow);
    gw::FolderFinder weaponFinder(env.extracted);
    // A weapon's source reaches down to its "mod" folder, which is why MOD had to be created
    // above.
    const gw::LookSource bowSource = gw::weaponSource(weaponFinder, env.extracted, *bow);
    QVERIFY(bowSource.found);
    QVERIFY2(isFolder(bowSource.path, env.extracted + QStringLiteral("/Wp/BOW/Bow002/MOD")),
             qPrintable(bowSource.path));
    const gw::LookSource missing = gw::weaponSource(weaponFinder, env.extracted, *otherBow);
    QVERIFY(!missing.found);
    QCOMPARE(missing.path, env.extracted + QStringLiteral("/wp/bow/bow003/mod"));

    const gw::ArmorEntry *shiny = armors.find(QStringLiteral("mod:Shiny"));
    QVERIFY(shiny);
    QVERIFY(shiny->hasPiece(gw::Piece::Head));
    QVERIFY(shiny->hasPiece(gw::Piece::Wst));
    QVERIFY(!shiny->hasPiece(gw::Piece::Leg));
    // No extracted folder is given: a mod's piece is found from mods/ alone.
    const gw::LookSource modHead = gw::armorPieceSource(QString(), mods, true, *shiny, gw::Piece::Head);
    QVERIFY(modHead.found);
    QVERIFY2(isFolder(modHead.path, env.app + QStringLiteral("/mods/Shiny/HEAD")), qPrintable(modHead.path));
}

// Two files of a look whose new names differ only in case are one file to
// the game: the second is refused as a collision on every system, not
// installed beside the first where the system tells case apart.
void TestLetterCase::namesMeetingInOtherCaseCollide()
{
    TestEnv env;
    QVERIFY(env.ok());
    const QString look = env.root + QStringLiteral("/look");
    // The two names differ in their numbers, so both files can exist side by side even where the
    // system ignores case. The first already has the target's name; the second gets it by
    // renaming.
    QVERIFY(writeTree(look, {"mod/f_helm004_0000.mod3=already the target's", "mod/F_HELM068_0002.MOD3=look"}));
    // The rule turns 068_0002 into 004_0000 and keeps the case of the rest, which gives
    // F_HELM004_0000.MOD3. That equals f_helm004_0000.mod3 once case is ignored.
    const gw::InstallPlan plan = gw::planInstall(
        {look, QStringLiteral("pl/f_equip/pl004_0000/helm"),
         gw::RenameRule::armorPiece(QStringLiteral("004"), QStringLiteral("0000"), false)});
    QCOMPARE(plan.result.problems.size(), 1);
    const gw::Problem &p = plan.result.problems.first();
    QCOMPARE(p.kind, gw::ProblemKind::RenameCollision);
    // The problem names the refused file by its full path in the system's own separators, and in
    // `other` the new name it would have had.
    QCOMPARE(p.path, QDir::toNativeSeparators(look + QStringLiteral("/mod/F_HELM068_0002.MOD3")));
    QCOMPARE(p.other, QStringLiteral("F_HELM004_0000.MOD3"));
}

// Creates a QCoreApplication and no window system connection, so the test also runs without a
// display. The moc file is included below because the Q_OBJECT class is defined in this source
// file.
QTEST_GUILESS_MAIN(TestLetterCase)
#include "tst_lettercase.moc"
