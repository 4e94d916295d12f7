// Renaming of the entries of a staged armor piece: the name rule on its own,
// then the two passes over real folders.

#include "transmog/renamer.h"

#include "testenv.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

using gw::RenamePass;

namespace {




} // namespace

class TestRename : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void renamedEntry_data();
    void renamedEntry();
    void renamesModAndSoundEntries();
    void missingFoldersAreEmptyPasses();
    void collisionIsReportedAndEntryKeepsItsName();
    void failedRenameIsReported();
};

void TestRename::renamedEntry_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("soundPass");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("variant");
    QTest::addColumn<bool>("swapGender");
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
    QTest::newRow("example 3 keeps later parts")
        << "f_ab123_0001_x_y.dat" << false << id << var << false << true << "f_ab004_0000_x_y.dat";
    QTest::newRow("example 3 swap") << "f_ab123_0001_x_y.dat" << false << id << var << true << true
                                    << "m_ab004_0000_x_y.dat";
    QTest::newRow("example 4") << "f_ab123_0001f_x.dat" << false << id << var << false << true
                               << "f_ab004_0000f_x.dat";
    QTest::newRow("example 4 swap, marker inside") << "f_ab123_0001f_x.dat" << false << id << var << true << true
                                                   << "m_ab004_0000m_x.dat";
    QTest::newRow("example 5 sound") << "f_ab123_0001_x.dat" << true << id << var << false << true
                                     << "f_ab004_0001_x.dat";
    QTest::newRow("example 5 sound swap") << "f_ab123_0001_x.dat" << true << id << var << true << true
                                          << "m_ab004_0001_x.dat";
    QTest::newRow("example 6 four digits in part 1")
        << "f_ab1234_0001.dat" << false << id << var << false << true << "f_ab0044_0000.dat";
    QTest::newRow("example 6 swap") << "f_ab1234_0001.dat" << false << id << var << true << true
                                    << "m_ab0044_0000.dat";

    // Runs: every non-overlapping run, left to right, in its own part only.
    QTest::newRow("two runs in part 1") << "f_ab1234567_0001.dat" << false << "012" << "0003" << false << false
                                        << "f_ab0120127_0003.dat";
    QTest::newRow("eight digits in part 2") << "f_arm068_00020002.mod3" << false << "012" << "0003" << false
                                            << false << "f_arm012_00030003.mod3";
    QTest::newRow("digits after part 2 kept") << "f_arm068_0002_0001_123.tex" << false << "012" << "0003"
                                              << false << false << "f_arm012_0003_0001_123.tex";
    QTest::newRow("no runs") << "f_ab_cd.dat" << false << id << var << false << false << "f_ab_cd.dat";
    QTest::newRow("short runs") << "f_ab12_001.dat" << false << id << var << false << false << "f_ab12_001.dat";

    // The sound pass never touches the variant, whatever follows it.
    QTest::newRow("sound keeps variant") << "f_arm068_0002_se.nsnd" << true << "012" << "0003" << false << false
                                         << "f_arm012_0002_se.nsnd";
    QTest::newRow("sound keeps later parts") << "f_arm068_0002_se_x_1234.nsnd" << true << "012" << "0003" << false
                                             << false << "f_arm012_0002_se_x_1234.nsnd";

    // Gender swap both ways; the other marker and names without one stay.
    QTest::newRow("male to female") << "m_arm068_0002m_x.tex" << false << id << var << true << false
                                    << "f_arm004_0000f_x.tex";
    QTest::newRow("female name, male chosen") << "f_arm068_0002.mod3" << false << id << var << true << false
                                              << "f_arm004_0000.mod3";
    QTest::newRow("male name, female chosen") << "m_arm068_0002.mod3" << false << id << var << true << true
                                              << "m_arm004_0000.mod3";
    QTest::newRow("no marker, swap") << "pl_arm068_0002.mod3" << false << id << var << true << true
                                     << "pl_arm004_0000.mod3";
    QTest::newRow("no marker, sound swap") << "pl_arm068.epvsp" << true << id << var << true << false
                                           << "pl_arm004.epvsp";

    // Too few parts: the parts that are there are renamed.
    QTest::newRow("mod, two parts") << "f_body068.epvsp" << false << id << var << false << true << "f_body004.epvsp";
    QTest::newRow("sound, two parts") << "f_body068.epvsp" << true << id << var << false << true
                                      << "f_body004.epvsp";
    QTest::newRow("sound, two parts, swap") << "f_body068.epvsp" << true << id << var << true << true
                                            << "m_body004.epvsp";
    QTest::newRow("sound, three parts") << "f_arm068_0002.nsnd" << true << id << var << false << true
                                        << "f_arm004_0002.nsnd";
    QTest::newRow("trailing underscore") << "f_arm068_" << false << id << var << false << true << "f_arm004_";
    QTest::newRow("empty part 1") << "f__0002.mod3" << false << id << var << false << true << "f__0000.mod3";

    // No "_" at all: the name stays, even with digit runs.
    QTest::newRow("no underscore, mod") << "arm0680002.mod3" << false << id << var << true << true
                                        << "arm0680002.mod3";
    QTest::newRow("no underscore, sound") << "readme123.txt" << true << id << var << true << false
                                          << "readme123.txt";
}

void TestRename::renamedEntry()
{
    QFETCH(QString, name);
    QFETCH(bool, soundPass);
    QFETCH(QString, id);
    QFETCH(QString, variant);
    QFETCH(bool, swapGender);
    QFETCH(bool, female);
    QFETCH(QString, expected);

    const RenamePass pass = soundPass ? RenamePass::Sound : RenamePass::Mod;
    QCOMPARE(gw::renamedModelEntry(name, pass, id, variant, swapGender, female), expected);
}

void TestRename::renamesModAndSoundEntries()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString piece = temp.path() + QStringLiteral("/arm");
    QVERIFY(writeFile(piece + "/mod/f_arm068_0002.mod3", "model"));
    QVERIFY(writeFile(piece + "/mod/f_arm068_0002_NM.tex", "normals"));
    QVERIFY(writeFile(piece + "/mod/f_arm068_0002_sub/f_arm068_0002.mod3", "inside"));
    QVERIFY(writeFile(piece + "/mod/.f_arm068_0002.mod3", "hidden"));
    QVERIFY(writeFile(piece + "/sound/f_arm068.epvsp", "sound bank"));
    QVERIFY(writeFile(piece + "/sound/f_arm068_0002_se.nsnd", "effects"));
    QVERIFY(writeFile(piece + "/tex/f_arm068_0002_BML_HQ.tex", "texture"));
    QVERIFY(writeFile(piece + "/f_arm068_0002.txt", "top"));

    const gw::RenameResult result = gw::renameModelFiles(piece, "004", "0000", true, true);
    QVERIFY2(result.ok(), qPrintable(result.errors.join('\n')));

    QCOMPARE(entriesBelow(piece), QStringList({
                              "f_arm068_0002.txt",
                              "mod/",
                              "mod/.f_arm068_0002.mod3",
                              "mod/m_arm004_0000.mod3",
                              "mod/m_arm004_0000_NM.tex",
                              "mod/m_arm004_0000_sub/",
                              "mod/m_arm004_0000_sub/f_arm068_0002.mod3",
                              "sound/",
                              "sound/m_arm004.epvsp",
                              "sound/m_arm004_0002_se.nsnd",
                              "tex/",
                              "tex/f_arm068_0002_BML_HQ.tex",
                          }));
    // Renamed, not rewritten.
    QCOMPARE(readFile(piece + "/mod/m_arm004_0000_NM.tex"), QByteArray("normals"));
    QCOMPARE(readFile(piece + "/sound/m_arm004.epvsp"), QByteArray("sound bank"));
    QCOMPARE(readFile(piece + "/mod/.f_arm068_0002.mod3"), QByteArray("hidden"));

    // Listed in pass order (mod, then sound), by name ignoring case; "." and
    // ".." are not entries.
    using Pair = QPair<QString, QString>;
    const QList<Pair> renamed = {
        Pair("f_arm068_0002.mod3", "m_arm004_0000.mod3"),
        Pair("f_arm068_0002_NM.tex", "m_arm004_0000_NM.tex"),
        Pair("f_arm068_0002_sub", "m_arm004_0000_sub"),
        Pair("f_arm068.epvsp", "m_arm004.epvsp"),
        Pair("f_arm068_0002_se.nsnd", "m_arm004_0002_se.nsnd"),
    };
    QCOMPARE(result.renamed, renamed);

    // A second run with the same values finds nothing to do.
    const gw::RenameResult again = gw::renameModelFiles(piece, "004", "0000", false, true);
    QVERIFY(again.ok());
    QVERIFY(again.renamed.isEmpty());
}

void TestRename::missingFoldersAreEmptyPasses()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString piece = temp.path() + QStringLiteral("/leg");
    QVERIFY(writeFile(piece + "/tex/f_leg068_0002_BML_HQ.tex", "texture"));

    gw::RenameResult result = gw::renameModelFiles(piece, "004", "0000", true, true);
    QVERIFY(result.ok());
    QVERIFY(result.renamed.isEmpty());
    QCOMPARE(entriesBelow(piece), QStringList({"tex/", "tex/f_leg068_0002_BML_HQ.tex"}));

    result = gw::renameModelFiles(temp.path() + QStringLiteral("/nothing"), "004", "0000", false, false);
    QVERIFY(result.ok());
    QVERIFY(!QFileInfo::exists(temp.path() + QStringLiteral("/nothing")));
}

void TestRename::collisionIsReportedAndEntryKeepsItsName()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString piece = temp.path() + QStringLiteral("/body");
    QVERIFY(writeFile(piece + "/mod/f_body004_0000.mod3", "already the target"));
    QVERIFY(writeFile(piece + "/mod/f_body068_0002.mod3", "wanted look"));
    QVERIFY(writeFile(piece + "/mod/f_body068_0002.mrl3", "materials"));

    const gw::RenameResult result = gw::renameModelFiles(piece, "004", "0000", false, true);

    QCOMPARE(result.errors.size(), 1);
    const QString oldPath = QDir::toNativeSeparators(QDir(piece).absoluteFilePath("mod/f_body068_0002.mod3"));
    QVERIFY2(result.errors.first().contains(oldPath), qPrintable(result.errors.first()));
    QVERIFY2(result.errors.first().contains("f_body004_0000.mod3"), qPrintable(result.errors.first()));
    QVERIFY(!result.ok());

    // Nothing was overwritten, the colliding entry kept its name and the pass
    // went on with the next entry.
    QCOMPARE(readFile(piece + "/mod/f_body004_0000.mod3"), QByteArray("already the target"));
    QCOMPARE(readFile(piece + "/mod/f_body068_0002.mod3"), QByteArray("wanted look"));
    QCOMPARE(readFile(piece + "/mod/f_body004_0000.mrl3"), QByteArray("materials"));
    using Pair = QPair<QString, QString>;
    QCOMPARE(result.renamed, QList<Pair>({Pair("f_body068_0002.mrl3", "f_body004_0000.mrl3")}));
}

void TestRename::failedRenameIsReported()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString piece = temp.path() + QStringLiteral("/wst");
    const QString mod = piece + QStringLiteral("/mod");
    QVERIFY(writeFile(mod + "/f_wst068_0002.mod3", "model"));

    const QFile::Permissions writable = QFile::permissions(mod);
    QVERIFY(QFile::setPermissions(mod, QFile::ReadOwner | QFile::ExeOwner));
    // Some users (root) may write into a read-only folder anyway.
    QFile probe(mod + QStringLiteral("/probe"));
    if (probe.open(QIODevice::WriteOnly)) {
        probe.close();
        probe.remove();
        QFile::setPermissions(mod, writable);
        QSKIP("This user can write into a read-only folder");
    }

    const gw::RenameResult result = gw::renameModelFiles(piece, "004", "0000", false, true);
    QFile::setPermissions(mod, writable);

    QCOMPARE(result.errors.size(), 1);
    QVERIFY2(result.errors.first().contains(QDir::toNativeSeparators(QDir(mod).absoluteFilePath("f_wst068_0002.mod3"))),
             qPrintable(result.errors.first()));
    QVERIFY(result.renamed.isEmpty());
    QVERIFY(QFileInfo::exists(mod + "/f_wst068_0002.mod3"));
}

QTEST_GUILESS_MAIN(TestRename)
#include "tst_rename.moc"
