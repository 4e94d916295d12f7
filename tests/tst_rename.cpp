// The one rename rule for every kind of look: armor pieces (identifier and
// variant in the names of "mod" and "sound"), weapon models and weapon parts
// (the look's identifiers and its companion's), worked out from names alone.

#include "core/naming.h"

#include <QtTest>

// QtTest pairs each test with the "_data" function of the same name and runs it once per row, so a
// new case needs only a new row.
class TestRename : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void armorEntry_data();
    void armorEntry();
    void armorRuleRenamesOnlyModAndSound();
    void weaponEntry_data();
    void weaponEntry();
    void identifierTexts_data();
    void identifierTexts();
};

// Columns are fetched by name and type in armorEntry(), and each row must fill them in this order.
// A name is split at "_": the part before the first one is the gender prefix, part 1 holds the
// identifier and part 2 the variant.
void TestRename::armorEntry_data()
{
    QTest::addColumn<QString>("name");
    // Chooses the folder name given to the rule, "sound" or "mod". The two differ in whether part
    // 2 is renamed.
    QTest::addColumn<bool>("soundPass");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("variant");
    QTest::addColumn<bool>("swapGender");
    // Only describes the row. The rule is not given it, because a swap turns whichever prefix the
    // name has into the other.
    QTest::addColumn<bool>("female");
    QTest::addColumn<QString>("expected");

    const QString id = QStringLiteral("004");
    const QString var = QStringLiteral("0000");

    // The worked example, without and with the swap (female chosen).
    QTest::newRow("example 1") << "f_ab123_0001.dat" << false << id << var << false << true << "f_ab004_0000.dat";
    QTest::newRow("example 1 swap") << "f_ab123_0001.dat" << false << id << var << true << true << "m_ab004_0000.dat";
    QTest::newRow("example 2") << "f_ab123_0001_x.dat" << false << id << var << false << true << "f_ab004_0000_x.dat";
    QTest::newRow("example 2 swap") << "f_ab123_0001_x.dat" << false << id << var << true << true
                                    << "m_ab004_0000_x.dat";
    // Only parts 1 and 2 are open to change, so "x" and "y" are carried over as they are.
    QTest::newRow("example 3 keeps later parts")
        << "f_ab123_0001_x_y.dat" << false << id << var << false << true << "f_ab004_0000_x_y.dat";
    QTest::newRow("example 3 swap") << "f_ab123_0001_x_y.dat" << false << id << var << true << true
                                    << "m_ab004_0000_x_y.dat";
    QTest::newRow("example 4") << "f_ab123_0001f_x.dat" << false << id << var << false << true
                               << "f_ab004_0000f_x.dat";
    // The "f" after the variant looks like a gender marker too, but a swap touches the first part
    // alone.
    QTest::newRow("example 4 swap, only the prefix") << "f_ab123_0001f_x.dat" << false << id << var << true << true
                                                     << "m_ab004_0000f_x.dat";
    // The variant stays 0001 here, where the same name in the "mod" pass gets 0000.
    QTest::newRow("example 5 sound") << "f_ab123_0001_x.dat" << true << id << var << false << true
                                     << "f_ab004_0001_x.dat";
    QTest::newRow("example 5 sound swap") << "f_ab123_0001_x.dat" << true << id << var << true << true
                                          << "m_ab004_0001_x.dat";
    // Runs in part 1 are three digits long: 123 becomes 004 and the 4 left over stays, which gives
    // 0044.
    QTest::newRow("example 6 four digits in part 1")
        << "f_ab1234_0001.dat" << false << id << var << false << true << "f_ab0044_0000.dat";
    QTest::newRow("example 6 swap") << "f_ab1234_0001.dat" << false << id << var << true << true
                                    << "m_ab0044_0000.dat";

    // Runs: every non-overlapping run, left to right, in its own part only.
    QTest::newRow("two runs in part 1") << "f_ab1234567_0001.dat" << false << "012" << "0003" << false << false
                                        << "f_ab0120127_0003.dat";
    // Part 2 is cut into runs of four, so 00020002 is two variants and both change.
    QTest::newRow("eight digits in part 2") << "f_arm068_00020002.mod3" << false << "012" << "0003" << false
                                            << false << "f_arm012_00030003.mod3";
    // The 0001 and 123 would be long enough for a run, but they stand in parts 3 and 4.
    QTest::newRow("digits after part 2 kept") << "f_arm068_0002_0001_123.tex" << false << "012" << "0003"
                                              << false << false << "f_arm012_0003_0001_123.tex";
    // Letters end a run. In part 1, 12 and 1 are too short, 345 becomes 012 and 6789 becomes 0129.
    // In part 2, 00 is too short and 12345 becomes 00035.
    QTest::newRow("runs broken by letters") << "f_a12b345c6789d1_00x12345.mod3" << false << "012" << "0003"
                                            << false << false << "f_a12b012c0129d1_00x00035.mod3";
    QTest::newRow("no runs") << "f_ab_cd.dat" << false << id << var << false << false << "f_ab_cd.dat";
    // Each part is one digit short of a run, two where three are needed and three where four are,
    // so nothing changes.
    QTest::newRow("short runs") << "f_ab12_001.dat" << false << id << var << false << false << "f_ab12_001.dat";

    // The sound pass never touches the variant, whatever follows it.
    QTest::newRow("sound keeps variant") << "f_arm068_0002_se.nsnd" << true << "012" << "0003" << false << false
                                         << "f_arm012_0002_se.nsnd";
    QTest::newRow("sound keeps later parts") << "f_arm068_0002_se_x_1234.nsnd" << true << "012" << "0003" << false
                                             << false << "f_arm012_0002_se_x_1234.nsnd";

    // Gender swap both ways; the other marker and names without one stay.
    QTest::newRow("male to female") << "m_arm068_0002m_x.tex" << false << id << var << true << false
                                    << "f_arm004_0000m_x.tex";
    QTest::newRow("f_ later in the name stays") << "m_arm068_0002_f_x.mod3" << false << id << var << true << false
                                                << "f_arm004_0000_f_x.mod3";
    // The first part must be a single "f" or "m" for a swap. "mf" merely starts with one, so it
    // stays while the digits are still renamed.
    QTest::newRow("prefix that is not a gender") << "mf_arm068_0002.mod3" << false << id << var << true << true
                                                 << "mf_arm004_0000.mod3";
    QTest::newRow("no prefix, swap") << "pl_arm068_0002.mod3" << false << id << var << true << true
                                     << "pl_arm004_0000.mod3";
    QTest::newRow("no prefix, sound swap") << "pl_arm068.epvsp" << true << id << var << true << false
                                           << "pl_arm004.epvsp";
    // Upper case: the prefix is the same gender to the game and keeps its case.
    QTest::newRow("upper-case prefix swapped") << "F_BODY068_0002.MOD3" << false << id << var << true << true
                                               << "M_BODY004_0000.MOD3";
    QTest::newRow("upper-case male to female") << "M_ARM068_0002_X.tex" << false << id << var << true << false
                                               << "F_ARM004_0000_X.tex";
    QTest::newRow("upper-case sound swapped") << "F_ARM068_0002_SE.NSND" << true << id << var << true << true
                                              << "M_ARM004_0002_SE.NSND";

    // Too few parts: the parts that are there are renamed.
    QTest::newRow("mod, two parts") << "f_body068.epvsp" << false << id << var << false << true << "f_body004.epvsp";
    QTest::newRow("sound, two parts") << "f_body068.epvsp" << true << id << var << false << true
                                      << "f_body004.epvsp";
    QTest::newRow("sound, two parts, swap") << "f_body068.epvsp" << true << id << var << true << true
                                            << "m_body004.epvsp";
    QTest::newRow("sound, three parts") << "f_arm068_0002.nsnd" << true << id << var << false << true
                                        << "f_arm004_0002.nsnd";
    QTest::newRow("trailing underscore") << "f_arm068_" << false << id << var << false << true << "f_arm004_";
    // An empty part still counts. If it were skipped, 0002 would be taken as part 1 and become
    // 0042 instead of 0000.
    QTest::newRow("empty part 1") << "f__0002.mod3" << false << id << var << false << true << "f__0000.mod3";

    // No "_" at all: the name stays, even with digit runs.
    QTest::newRow("no underscore, mod") << "arm0680002.mod3" << false << id << var << true << true
                                        << "arm0680002.mod3";
    QTest::newRow("no underscore, sound") << "readme123.txt" << true << id << var << true << false
                                          << "readme123.txt";
}

void TestRename::armorEntry()
{
    QFETCH(QString, name);
    QFETCH(bool, soundPass);
    QFETCH(QString, id);
    QFETCH(QString, variant);
    QFETCH(bool, swapGender);
    QFETCH(bool, female);
    QFETCH(QString, expected);
    Q_UNUSED(female)

    const gw::RenameRule rule = gw::RenameRule::armorPiece(id, variant, swapGender);
    // An empty result means that the file is left out. No armor row expects that, so a value is
    // required before it is read.
    const std::optional<QString> renamed = rule.renamed(soundPass ? QStringLiteral("sound") : QStringLiteral("mod"), name);
    QVERIFY(renamed.has_value());
    QCOMPARE(*renamed, expected);
}

void TestRename::armorRuleRenamesOnlyModAndSound()
{
    const gw::RenameRule rule = gw::RenameRule::armorPiece(QStringLiteral("004"), QStringLiteral("0000"), false);
    // These are the names armorEntry() passes to renamed(), in the same order. Other folders of a
    // piece get no rename pass.
    QCOMPARE(rule.folders(), (QStringList{QStringLiteral("mod"), QStringLiteral("sound")}));
    QCOMPARE(rule.kind(), gw::RenameRule::Kind::ArmorPiece);
}

void TestRename::weaponEntry_data()
{
    // Chooses between the weapon part rule and the weapon model rule. Both take the same four
    // identifiers.
    QTest::addColumn<bool>("part");
    QTest::addColumn<QString>("desired");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("desiredCompanion");
    QTest::addColumn<QString>("targetCompanion");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected"); // "-" for a file left out

    // Models of one type, with a companion.
    QTest::newRow("bow model") << false << "bow001" << "bow003" << "ya001" << "ya003" << "bow001.mod3"
                               << "bow003.mod3";
    QTest::newRow("bow companion") << false << "bow001" << "bow003" << "ya001" << "ya003" << "ya001_BML.tex"
                                   << "ya003_BML.tex";
    QTest::newRow("other names stay") << false << "bow001" << "bow003" << "ya001" << "ya003" << "readme.txt"
                                      << "readme.txt";
    // The companion's identifier is replaced only in names that lack the look's own, so ya001
    // stays here.
    QTest::newRow("own identifier wins") << false << "bow001" << "bow003" << "ya001" << "ya003"
                                         << "bow001_ya001.mrl3" << "bow003_ya001.mrl3";
    // Across types: the companion has no place on a greatsword and is left
    // out; nothing is ever named after a missing companion.
    QTest::newRow("bow onto greatsword") << false << "bow001" << "two003" << "ya001" << "" << "bow001.mod3"
                                         << "two003.mod3";
    // An empty target companion means that the target has none. The arrow file is then left out
    // instead of being installed under a name without an identifier.
    QTest::newRow("arrow onto greatsword") << false << "bow001" << "two003" << "ya001" << "" << "ya001.mod3"
                                           << "-";
    // The desired look has no companion. An empty text is contained in every name, so it must not
    // be searched for, or other files would be renamed after ya003.
    QTest::newRow("greatsword onto bow") << false << "two001" << "bow003" << "" << "ya003" << "two001.mod3"
                                         << "bow003.mod3";
    // The "bs_" belongs to the identifier and is replaced along with it.
    QTest::newRow("bs models") << false << "bs_lan002" << "bs_lan005" << "bs_sld002" << "bs_sld005"
                               << "bs_sld002.mrl3" << "bs_sld005.mrl3";
    // Names in any case are the game's names: the target's identifier is
    // written as the catalogue spells it, the rest keeps its case.
    QTest::newRow("upper-case model across types") << false << "bow002" << "two001" << "ya002" << ""
                                                   << "BOW002.MOD3" << "two001.MOD3";
    // Leaving out ignores case as well. Otherwise this file would count as an unrelated name and
    // be kept.
    QTest::newRow("upper-case companion left out") << false << "bow002" << "two001" << "ya002" << ""
                                                   << "YA002.MOD3" << "-";
    QTest::newRow("mixed-case companion") << false << "bow001" << "bow003" << "ya001" << "ya003" << "Ya001_BML.TEX"
                                          << "ya003_BML.TEX";
    // Every occurrence is replaced, whatever its case, and both come out in the target's spelling.
    QTest::newRow("identifier twice, both replaced") << false << "bow001" << "bow003" << "ya001" << "ya003"
                                                     << "BOW001_bow001.mrl3" << "bow003_bow003.mrl3";

    // Parts: only the part's identifiers change; variant and texture numbers stay.
    QTest::newRow("part keeps other digits") << true << "op_two001" << "op_two012" << "" << ""
                                             << "op_two001_0000.tex" << "op_two012_0000.tex";
    QTest::newRow("part texture number") << true << "op_two001" << "op_two012" << "" << ""
                                         << "op_two001_0001_BML_123.tex" << "op_two012_0001_BML_123.tex";
    QTest::newRow("part with companion") << true << "op_swo003" << "op_swo005" << "op_saya003" << "op_saya005"
                                         << "op_saya003_0000.mod3" << "op_saya005_0000.mod3";
    // The letters change with the number, so "op_swo003" becomes "op_two005" and not "op_swo005".
    QTest::newRow("part across types, letters follow") << true << "op_swo003" << "op_two005" << "op_saya003" << ""
                                                        << "op_swo003_0000.mod3" << "op_two005_0000.mod3";
    QTest::newRow("part across types, companion left out")
        << true << "op_swo003" << "op_two005" << "op_saya003" << "" << "op_saya003_0000.mod3" << "-";
    // A name with neither identifier is kept unchanged. Only a companion without a counterpart is
    // left out.
    QTest::newRow("part without its identifier") << true << "op_two001" << "op_two012" << "" << ""
                                                 << "common_123.tex" << "common_123.tex";
    QTest::newRow("upper-case part with companion") << true << "op_swo003" << "op_swo005" << "op_saya003"
                                                    << "op_saya005" << "OP_SAYA003_0000.MOD3" << "op_saya005_0000.MOD3";
}

void TestRename::weaponEntry()
{
    QFETCH(bool, part);
    QFETCH(QString, desired);
    QFETCH(QString, target);
    QFETCH(QString, desiredCompanion);
    QFETCH(QString, targetCompanion);
    QFETCH(QString, name);
    QFETCH(QString, expected);

    const gw::RenameRule rule = part
        ? gw::RenameRule::weaponPart(desired, target, desiredCompanion, targetCompanion)
        : gw::RenameRule::weaponModel(desired, target, desiredCompanion, targetCompanion);
    // The list holds one empty name and is not itself empty: weapons have a single pass, and the
    // same empty name is given to renamed() below.
    QCOMPARE(rule.folders(), QStringList{QString()});
    const std::optional<QString> renamed = rule.renamed(QString(), name);
    if (expected == QLatin1String("-")) {
        // value_or() serves the failure text, which then shows the name that should not have been
        // given.
        QVERIFY2(!renamed.has_value(), qPrintable(renamed.value_or(QString())));
    } else {
        QVERIFY(renamed.has_value());
        QCOMPARE(*renamed, expected);
        // Also guards the table: a row that expected "NULL" in a name would pass the comparison
        // above but fail here.
        QVERIFY(!renamed->contains(QLatin1String("NULL")));
    }
}

// One number is written in both forms, the identifier padded to three digits and the variant to
// four.
void TestRename::identifierTexts_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("variant");
    QTest::newRow("0") << 0 << "000" << "0000";
    QTest::newRow("7") << 7 << "007" << "0007";
    QTest::newRow("68") << 68 << "068" << "0068";
    QTest::newRow("501") << 501 << "501" << "0501";
    // The width is a minimum. A longer number is written in full and not cut to three digits, so
    // here both texts are the same.
    QTest::newRow("1234") << 1234 << "1234" << "1234";
    // No identifier is negative: no text rather than a folder like "pl00-1_0000".
    QTest::newRow("-1") << -1 << "" << "";
}

void TestRename::identifierTexts()
{
    QFETCH(int, n);
    QFETCH(QString, id);
    QFETCH(QString, variant);
    QCOMPARE(gw::formatArmorId(n), id);
    QCOMPARE(gw::formatVariant(n), variant);
}

// The rules work on text alone, so a QCoreApplication is enough and the test runs without a
// display.
QTEST_GUILESS_MAIN(TestRename)
#include "tst_rename.moc"
