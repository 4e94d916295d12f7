// The synthetic game data the tests, the demo and the benchmark run on: its
// layout and names must be the ones the installs read and rename.

#include "gamedata.h"

#include "core/armortable.h"
#include "core/model.h"
#include "core/naming.h"
#include "core/pipeline.h"
#include "core/weapontable.h"

#include "coreenv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

namespace {

// Gives bare names sorted by name, so results compare directly with literal lists. Dirs would
// otherwise include "." and "..", hence NoDotAndDotDot. A folder that does not exist gives an
// empty list, the same as an empty one, which the one-gender row of the tree test relies on.
QStringList entries(const QString &folder, QDir::Filters filters = QDir::Files)
{
    return QDir(folder).entryList(filters | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

// QtTest runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot it is named after. Tests that write files do so in a QTemporaryDir of their own, so none
// depends on what another left on disk.
class TestGamedata : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void contentIsDeterministic();
    void largeFileIsWrittenInChunks();
    void armorLookLayout();
    void armorLookTakesTheTargetIdentifier_data();
    void armorLookTakesTheTargetIdentifier();
    void weaponLookTakesTheTargetIdentifier_data();
    void weaponLookTakesTheTargetIdentifier();
    void extractedTreeFollowsTheCatalogues_data();
    void extractedTreeFollowsTheCatalogues();
};

// Content must depend on the name and length alone, because the other tests regenerate it to
// recognise a file after it was written or renamed.
void TestGamedata::contentIsDeterministic()
{
    const QByteArray a = gendata::fileContent("f_arm004_0000.mod3", 10000);
    QCOMPARE(a.size(), 10000);
    QCOMPARE(gendata::fileContent("f_arm004_0000.mod3", 10000), a);
    // A shorter request is a prefix of a longer one: the size cuts the stream off and does not
    // change the bytes.
    QCOMPARE(gendata::fileContent("f_arm004_0000.mod3", 37), a.left(37));
    // Names that differ only in extension must give different bytes, or a mix-up of two files of
    // one piece would go unnoticed in the install test.
    QVERIFY(gendata::fileContent("f_arm004_0000.mrl3", 10000) != a);
    QVERIFY(gendata::fileContent("x", 0).isEmpty());
    // Not one byte repeated over and over.
    QVERIFY(QSet<char>(a.cbegin(), a.cbegin() + 256).size() > 64);
}

void TestGamedata::largeFileIsWrittenInChunks()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    gendata::Sizes sizes;
    sizes.filesPerPiece = 1;
    sizes.bytesPerFile = 700 * 1024 + 13; // several chunks and a ragged end
    const QStringList written = gendata::writeWeaponPart(temp.path(), "two", "op_two012", sizes);
    // Returned paths are relative to the root passed in. With one file per piece, that file is the
    // .mod3.
    QCOMPARE(written, QStringList({"wp/two/parts/op_two012/mod/op_two012.mod3"}));
    const QByteArray content = readFile(temp.path() + "/" + written.first());
    QCOMPARE(content.size(), int(sizes.bytesPerFile));
    // The expected bytes come from a single call for all 716813 bytes, so a chunk that restarted
    // the stream or was written at the wrong place would show up here.
    QVERIFY(content == gendata::fileContent("op_two012.mod3", sizes.bytesPerFile));
}

void TestGamedata::armorLookLayout()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    gendata::Sizes sizes;
    sizes.filesPerPiece = 23; // more than one round of suffixes
    sizes.bytesPerFile = 100;
    const QStringList written = gendata::writeArmorLook(temp.path(), "f", 12, 3, sizes);

    // Look 12 with variant 3 becomes pl012_0003: three digits for the identifier, four for the
    // variant.
    const QString look = temp.path() + "/pl/f_equip/pl012_0003";
    QCOMPARE(entries(look, QDir::Dirs), QStringList({"arm", "body", "helm", "leg", "wst"}));
    int total = 0;
    for (const char *piece : {"helm", "body", "arm", "wst", "leg"}) {
        const QString folder = look + "/" + piece;
        QCOMPARE(entries(folder, QDir::Dirs), QStringList({"epv", "mod", "sound", "tex"}));
        const QStringList mod = entries(folder + "/mod");
        QCOMPARE(mod.size(), sizes.filesPerPiece);
        // For the arm piece the stem is f_arm012_0003. Names in mod/ begin with it and differ only
        // in what follows.
        const QString stem = QStringLiteral("f_") + piece + "012_0003";
        for (const QString &name : mod) {
            QVERIFY2(name.startsWith(stem), qPrintable(name));
            QCOMPARE(QFileInfo(folder + "/mod/" + name).size(), sizes.bytesPerFile);
            // Lower-case words, upper-case texture suffixes only.
            QVERIFY2(!name.endsWith(".tex") || name.contains(QRegularExpression("_[A-Z]+\\.tex$")), qPrintable(name));
        }
        // These endings must be present whatever else fills up the 23 files; later tests look up
        // the .mod3 and _NM.tex names.
        for (const char *name : {".mod3", ".mrl3", ".ctc", ".ccl", "_BML.tex", "_NM.tex"})
            QVERIFY2(mod.contains(stem + name), qPrintable(stem + name));
        // The .epvsp name carries the identifier without the variant, while the .nsnd name has
        // both. A rename has to handle the two forms separately.
        QCOMPARE(entries(folder + "/sound"), QStringList({QStringLiteral("f_") + piece + "012.epvsp",
                                                          stem + "_se.nsnd"}));
        QCOMPARE(entries(folder + "/tex").size(), 2);
        QCOMPARE(entries(folder + "/epv").size(), 2);
        // The 6 stands for two files each in sound/, tex/ and epv/, as checked just above. Five
        // pieces of 23 + 6 files make 145.
        total += mod.size() + 6;
    }
    QCOMPARE(written.size(), total);
    // The right count, no duplicates and an existing file behind each path together show that the
    // returned list matches what is on disk.
    QCOMPARE(QSet<QString>(written.cbegin(), written.cend()).size(), total);
    for (const QString &relative : written)
        QVERIFY2(QFileInfo(temp.path() + "/" + relative).isFile(), qPrintable(relative));
    const QString one = "pl/f_equip/pl012_0003/arm/mod/f_arm012_0003_NM.tex";
    QVERIFY(written.contains(one));
    QCOMPARE(readFile(temp.path() + "/" + one), gendata::fileContent("f_arm012_0003_NM.tex", 100));
}

// The marker is the gender prefix expected on renamed files and also selects the target folder.
// The generated source is "f" in both rows, so only the second row changes gender.
void TestGamedata::armorLookTakesTheTargetIdentifier_data()
{
    QTest::addColumn<bool>("swapGender");
    QTest::addColumn<QString>("marker");
    QTest::newRow("same gender") << false << "f_";
    QTest::newRow("swapped") << true << "m_";
}

// A generated piece, planned and installed the way an armor look is: every
// file is taken, the names in mod/ and sound/ take the worn item's identifier,
// and each file keeps its content under the new name.
void TestGamedata::armorLookTakesTheTargetIdentifier()
{
    QFETCH(bool, swapGender);
    QFETCH(QString, marker);
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    gendata::Sizes sizes;
    sizes.filesPerPiece = 14;
    sizes.bytesPerFile = 64;
    // The whole look is written but only its arm piece is planned, so the expected sources are
    // filtered down to that piece further on.
    const QStringList written = gendata::writeArmorLook(temp.path() + "/extracted", "f", 68, 2, sizes);

    const QString piece = "pl/f_equip/pl068_0002/arm";
    const QString target = "pl/" + marker + "equip/pl004_0000/arm";
    // The target folder and the rule state the same identifier separately: pl004_0000 in the path,
    // "004" and "0000" in the rule. Change them together.
    const gw::InstallPlan plan = gw::planInstall(
        {temp.path() + "/extracted/" + piece, target, gw::RenameRule::armorPiece("004", "0000", swapGender)});
    QVERIFY(plan.ok());
    QVERIFY(plan.result.leftOut.isEmpty());

    // Every generated file of the piece, once.
    QStringList sources, relatives;
    for (const gw::InstallFile &file : plan.files) {
        // Sources are made relative to the extracted root to match the form the generator returns;
        // file.relative is already relative to the target folder.
        sources << QDir(temp.path() + "/extracted").relativeFilePath(file.source);
        relatives << file.relative;
    }
    // Both lists are sorted because the comparison is about which files are taken, not about their
    // order in the plan.
    sources.sort();
    QStringList expectedSources = written.filter(piece + "/");
    expectedSources.sort();
    QCOMPARE(sources, expectedSources);
    QCOMPARE(plan.files.size(), sizes.filesPerPiece + 6);

    // Anchored at the start, so only the top folder of the relative path decides the match.
    const QStringList mod = relatives.filter(QRegularExpression("^mod/"));
    QCOMPARE(mod.size(), sizes.filesPerPiece);
    for (const QString &name : mod)
        QVERIFY2(name.startsWith("mod/" + marker + "arm004_0000"), qPrintable(name));
    QVERIFY(mod.contains("mod/" + marker + "arm004_0000_NM.tex"));
    QVERIFY(mod.contains("mod/" + marker + "arm004_0000_a.mod3"));
    // Sound keeps its variant; tex/ and epv/ are not renamed.
    QCOMPARE(relatives.filter(QRegularExpression("^sound/")),
             QStringList({"sound/" + marker + "arm004.epvsp", "sound/" + marker + "arm004_0002_se.nsnd"}));
    // The source names are expected even in the swapped row, where mod/ and sound/ turn to m_.
    // These filtered lists are not sorted, so they also fix the order of the plan within a folder.
    QCOMPARE(relatives.filter(QRegularExpression("^tex/")),
             QStringList({"tex/f_arm068_0002_BML_HQ.tex", "tex/f_arm068_0002_NM_HQ.tex"}));
    QCOMPARE(relatives.filter(QRegularExpression("^epv/")),
             QStringList({"epv/f_arm068_0002.epv3", "epv/f_arm068_0002_trail.efx"}));

    // Contents travel with the names.
    const QString nativePc = temp.path() + "/game/nativePC";
    QVERIFY(QDir().mkpath(nativePc));
    const gw::Result installed = gw::installPlan(plan, nativePc);
    QVERIFY(installed.ok());
    // Content is derived from the original name, so bytes generated for f_arm068_0002.mod3 found
    // under the new name prove that the right source was copied. The 64 must equal bytesPerFile
    // above.
    QCOMPARE(readFile(nativePc + "/" + target + "/mod/" + marker + "arm004_0000.mod3"),
             gendata::fileContent("f_arm068_0002.mod3", 64));
    QCOMPARE(readFile(nativePc + "/" + target + "/sound/" + marker + "arm004_0002_se.nsnd"),
             gendata::fileContent("f_arm068_0002_se.nsnd", 64));
}

void TestGamedata::weaponLookTakesTheTargetIdentifier_data()
{
    QTest::addColumn<QString>("desiredKey");
    QTest::addColumn<QString>("targetKey");
    QTest::addColumn<QStringList>("stems"); // the stems every planned name starts with
    QTest::addColumn<int>("leftOut");

    QTest::newRow("bow onto bow") << "/bow/bow003/" << "/bow/bs_bow001/" << QStringList{"bs_bow001", "bs_ya001"} << 0;
    // The bow brings companion files and the greatsword has no companion to rename them to. The 5
    // is the companion's share, so it must follow filesPerPiece in the test.
    QTest::newRow("bow onto greatsword") << "/bow/bow003/" << "/two/two002/" << QStringList{"two002"} << 5;
    QTest::newRow("greatsword onto lance") << "/two/two002/" << "/lan/lan004/" << QStringList{"lan004"} << 0;
    QTest::newRow("long sword part") << "/swo/parts/op_swo003/" << "/swo/parts/op_swo005/"
                                     << QStringList{"op_swo005"} << 0;
}

// Generated weapon data, planned the way a weapon look is: the look's mod/
// folder with the catalogue's identifiers. Every file takes the worn item's
// identifier or its companion's, or is left out when the worn item has no
// companion.
void TestGamedata::weaponLookTakesTheTargetIdentifier()
{
    QFETCH(QString, desiredKey);
    QFETCH(QString, targetKey);
    QFETCH(QStringList, stems);
    QFETCH(int, leftOut);

    const gw::WeaponCatalogue catalogue = gw::WeaponCatalogue::build();
    const gw::WeaponEntry *desired = catalogue.find(desiredKey);
    const gw::WeaponEntry *target = catalogue.find(targetKey);
    // Both keys must be in the catalogue; stopping here keeps the pointers from being dereferenced
    // when one is not.
    QVERIFY(desired && target);

    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    gendata::Sizes sizes;
    sizes.filesPerPiece = 5;
    sizes.bytesPerFile = 32;
    const QString code = gw::weaponTypeCode(desired->type);
    const QStringList written = desired->part
        ? gendata::writeWeaponPart(temp.path(), code, desired->fileId, sizes)
        : gendata::writeWeaponModel(temp.path(), code, desired->fileId, desired->companionId(), sizes);
    // The catalogue's folder brings its own slashes at both ends, so "wp" and "mod" are joined on
    // without any.
    const QString source = temp.path() + "/wp" + desired->folder + "mod";
    const int generated = written.filter(QRegularExpression("/mod/")).size();
    // A model with a companion gets a full set for each of the two, 10 files for the bow; a part
    // gets 5 and is written without a companion.
    QCOMPARE(generated, sizes.filesPerPiece * (!desired->part && desired->hasCompanion() ? 2 : 1));

    const gw::RenameRule rule = desired->part
        ? gw::RenameRule::weaponPart(desired->fileId, target->fileId, desired->companionId(), target->companionId())
        : gw::RenameRule::weaponModel(desired->fileId, target->fileId, desired->companionId(),
                                      target->companionId());
    const gw::InstallPlan plan = gw::planInstall({source, "wp" + target->folder + "mod", rule});
    QVERIFY(plan.ok());
    QCOMPARE(plan.result.leftOut.size(), leftOut);
    // Nothing may vanish silently: for bow onto greatsword, 5 planned and 5 left out account for
    // the 10 generated.
    QCOMPARE(plan.files.size() + leftOut, generated);
    for (const gw::InstallFile &file : plan.files) {
        const bool known = std::any_of(stems.cbegin(), stems.cend(),
                                       [&](const QString &stem) { return file.relative.startsWith(stem); });
        QVERIFY2(known, qPrintable(file.relative));
        // The old identifier must be gone from the whole name, not just from its start.
        QVERIFY2(!file.relative.contains(desired->fileId), qPrintable(file.relative));
    }
    QVERIFY(std::any_of(plan.files.cbegin(), plan.files.cend(),
                        [&](const gw::InstallFile &f) { return f.relative == target->fileId + ".mod3"; }));
}

void TestGamedata::extractedTreeFollowsTheCatalogues_data()
{
    QTest::addColumn<bool>("bothGenders");
    QTest::newRow("both genders") << true;
    QTest::newRow("one gender") << false;
}

void TestGamedata::extractedTreeFollowsTheCatalogues()
{
    QFETCH(bool, bothGenders);
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    gendata::TreeOptions options;
    options.armorLooks = 3;
    options.bothGenders = bothGenders;
    options.weaponsPerType = 2;
    options.partsPerType = 1;
    options.sizes.filesPerPiece = 3;
    options.sizes.bytesPerFile = 16;
    const QStringList written = gendata::writeExtractedTree(temp.path(), options);
    for (const QString &relative : written)
        QVERIFY2(QFileInfo(temp.path() + "/" + relative).isFile(), qPrintable(relative));

    // Armor: the first looks of the table, in the folders the install reads.
    QStringList expectedLooks;
    // The table's own order decides which looks count as first, so the generator has to walk it
    // from the start as well.
    for (int i = 0; i < options.armorLooks; ++i) {
        const gw::BuiltinArmor &armor = gw::builtinArmors()[i];
        expectedLooks.append("pl" + gw::formatArmorId(armor.id) + "_" + gw::formatVariant(armor.variant));
    }
    expectedLooks.sort();
    QCOMPARE(entries(temp.path() + "/pl/f_equip", QDir::Dirs), expectedLooks);
    // With one gender the m_equip list is empty; the next check shows that the folder was not
    // created at all.
    QCOMPARE(entries(temp.path() + "/pl/m_equip", QDir::Dirs), bothGenders ? expectedLooks : QStringList());
    QCOMPARE(entries(temp.path() + "/pl", QDir::Dirs),
             bothGenders ? QStringList({"f_equip", "m_equip"}) : QStringList({"f_equip"}));

    // Weapons: per type the first models and parts, each where the catalogue's
    // folder says, with the model's and the companion's files side by side.
    QMap<int, int> models;
    QMap<int, int> parts;
    int weaponFiles = 0;
    const gw::WeaponCatalogue catalogue = gw::WeaponCatalogue::build();
    for (const gw::WeaponEntry &weapon : catalogue.entries()) {
        const QString folder = temp.path() + "/wp" + weapon.folder;
        // A missing key starts at 0, and the old value is used before counting up. With two
        // weapons per type, seen is 0 and 1 for the wanted models and 2 for the first unwanted
        // one. Models and parts are counted apart.
        const int seen = weapon.part ? parts[weapon.type]++ : models[weapon.type]++;
        const bool wanted = seen < (weapon.part ? options.partsPerType : options.weaponsPerType);
        // Checked for unwanted entries too, so a folder written beyond the limit fails the test.
        QCOMPARE(QFileInfo(folder).isDir(), wanted);
        if (!wanted)
            continue;
        const QStringList mod = entries(folder + "mod");
        QVERIFY2(mod.contains(weapon.fileId + ".mod3"), qPrintable(folder));
        if (weapon.part) {
            QCOMPARE(mod.size(), options.sizes.filesPerPiece);
            // AllEntries covers files as well as folders: a part holds mod/ and nothing beside it.
            QCOMPARE(entries(folder, QDir::AllEntries), QStringList({"mod"}));
        } else {
            const bool companion = weapon.hasCompanion();
            if (companion)
                QVERIFY2(mod.contains(weapon.companionId() + ".mod3"), qPrintable(folder));
            QCOMPARE(mod.size(), options.sizes.filesPerPiece * (companion ? 2 : 1));
            QCOMPARE(entries(folder), QStringList({weapon.fileId + ".wpdat"}));
            QCOMPARE(entries(folder + "tex").size(), 2);
        }
        // The 3 is a model's single .wpdat plus its two files in tex/, both checked above; a part
        // has neither.
        weaponFiles += entries(folder + "mod").size() + (weapon.part ? 0 : 3);
    }
    // An empty catalogue would skip the loop and let its checks pass without testing anything.
    QVERIFY(!models.isEmpty());
    // Five pieces per look, each with 3 + 6 files: 3 looks give 135 files for one gender and 270
    // for both.
    const int armorFiles = options.armorLooks * (bothGenders ? 2 : 1) * 5 * (options.sizes.filesPerPiece + 6);
    QCOMPARE(written.size(), armorFiles + weaponFiles);
}

// Runs the tests on a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestGamedata)
#include "tst_gamedata.moc"
