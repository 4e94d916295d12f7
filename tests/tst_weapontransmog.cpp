// "Transmog Weapon", "Transmog Parts (beta)" and the weapon removal, pressed in
// the window on real game and extracted folders.
#include "core/pipeline.h"
#include "core/record.h"
#include "core/steam.h"
#include "gui/settings.h"
#include "testenv.h"
#include "tools/gamedata.h"
#include "widgets.h"
#include "windowfixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCommandLinkButton>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

using FileMap = QMap<QString, QByteArray>;



// The content a fixture file gets: tells every file apart.
QByteArray lookContent(const QString &name)
{
    // The text is built from the entry path, so bs_ya001.mod3 holds "look file bs_ya001.mod3".
    // Because the content keeps the old name after an install has renamed the file, a comparison
    // by content shows which source file ended up under which new name. Two entries with the same
    // path in different look folders would get equal content, so tests that install two looks give
    // their files different names.
    return "look file " + name.toUtf8();
}

// Writes the files of a model or part folder of the extracted data:
// `folder`/mod/<each of modEntries> plus a tex/ folder that is not installed.
void writeLook(const QString &folder, const QStringList &modEntries)
{
    // An entry is a path relative to mod/ and may go through a subfolder, as
    // bs_bow001_fx/bs_bow001_fx.efx does.
    for (const QString &entry : modEntries)
        writeFile(folder + QStringLiteral("/mod/") + entry, lookContent(entry));
    // This file is a tripwire: an install that took more than mod/ would carry it into the game
    // folder, and the comparisons of the complete file map would fail on the extra entry.
    writeFile(folder + QStringLiteral("/tex/preview_BML.tex"), "texture");
}

// Wraps the window fixture for the install tests. The base class gets `prepare` first, so the
// fixture folders and settings are in place before the constructor body touches a widget, and each
// test then starts in the weapon view with an empty message list.
struct Window : WindowFixture
{
    // `prepare` writes fixture folders and may change the settings before the window starts.
    template <typename Prepare>
    explicit Window(Prepare prepare)
        : WindowFixture(prepare)
    {
        // Index 1 of this box is the weapon view and index 0 the armor view. The switch comes
        // before the clear below, so a message raised while the weapon boxes fill is dropped as
        // well and can't disturb tests that count messages exactly.
        ui->comboBoxType->setCurrentIndex(1);
        answerer->clear(); // start-up check
    }

    // Built from the environment on each call. The folder need not exist: tests that expect no
    // install at all check that the game folder holds nothing but the program.
    QString nativePc() const { return env.game + QStringLiteral("/nativePC"); }

    // Weapon type, advanced box, then the desired and the targeted entry in the model or part boxes.
    bool choose(int type, bool advanced, const QString &desired, const QString &targeted, bool part)
    {
        // The order matters. Changing the type or the advanced box refills the four name boxes and
        // puts them back on their first entry, so a name picked earlier would be lost. The names
        // are therefore chosen last.
        ui->comboBoxWeaponType->setCurrentIndex(type);
        // click() toggles, so it may run only when the wanted state differs from the present one;
        // an unconditional click would switch the advanced list off for a caller that asked for it
        // a second time.
        if (advanced != ui->checkBoxNCSwap->isChecked())
            ui->checkBoxNCSwap->click();
        QComboBox *desiredBox = part ? ui->comboBoxSelectedHilt : ui->comboBoxSelectedWeapon;
        QComboBox *targetBox = part ? ui->comboBoxTargetedHilt : ui->comboBoxTargetedWeapon;
        // findText gives -1 for a name that is not listed, for instance "Lance 08" while the list
        // shows greatswords alone. Both names are looked up before either box is changed, so a
        // failed lookup leaves the current choice as the refill made it, and the caller's QVERIFY
        // stops the test.
        const int d = desiredBox->findText(desired);
        const int t = targetBox->findText(targeted);
        if (d < 0 || t < 0)
            return false;
        desiredBox->setCurrentIndex(d);
        targetBox->setCurrentIndex(t);
        // Reads both boxes back after both were set, which also notices a case where setting the
        // second box disturbs the first. Without it a wrong pair would surface only later, as a
        // puzzling difference between installed files.
        return desiredBox->currentText() == desired && targetBox->currentText() == targeted;
    }

    // Presses the button of the model or of the part. Callers read the messages and the game
    // folder straight after this returns, so the whole install, including the dialogs the answerer
    // closes, has to run inside click(). Call choose() first: the install takes what the boxes
    // hold at that moment.
    void install(bool part)
    {
        (part ? ui->commandLinkButtonTransmogHilt : ui->commandLinkButtonTransmogWeapon)->click();
    }

    // What the game folder holds apart from the install record.
    // The game folder's files apart from the record and the game's own program.
    FileMap gameFiles() const
    {
        // Keys are paths relative to the game folder, such as
        // nativePC/wp/bow/bow003/mod/bow003.mod3, and QMap keeps them sorted. An empty map means
        // that no game content was installed; it says nothing about a leftover install record or
        // empty folders, for which the tests use entriesBelow.
        FileMap files = filesBelow(env.game, QStringLiteral("nativePC/") + gw::recordFolderName());
        files.remove(gw::gameProgramName());
        return files;
    }
};

// Expected game folder content: each staged entry's content under its new name.
FileMap expectedInstall(const QString &installFolder, const QStringList &staged, const QStringList &installed)
{
    // Pairs the two lists by position, so `installed` needs at least as many names as `staged`.
    // For the first bow row, index 2 gives the key nativePC/wp/bow/bow003/mod/ya003.mod3 with the
    // content of bs_ya001.mod3. The new name goes into the key and the old one into the content.
    FileMap expected;
    for (int i = 0; i < staged.size(); ++i)
        expected.insert(installFolder + QLatin1Char('/') + installed.at(i), lookContent(staged.at(i)));
    return expected;
}

} // namespace

// Qt Test runs a function named with _data first and then calls its partner once per row. The
// class keeps no fields: each test builds its own Window, so no row depends on files or settings
// that an earlier one left in the window's environment.
class TestWeaponTransmog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void modelInstall_data();
    void modelInstall();
    void partInstall_data();
    void partInstall();
    void companionFilesLeftOut_data();
    void companionFilesLeftOut();
    void filesBesideSubfolders_data();
    void filesBesideSubfolders();
    void renameCollisionInstallsNothing();
    void missingDesiredLook_data();
    void missingDesiredLook();
    void gameFolderNotSet_data();
    void gameFolderNotSet();
    void extractedFolderNotSet_data();
    void extractedFolderNotSet();
    void secondLookReplacesFirst();
    void removalTakesOnlyInstalledWeaponFiles_data();
    void removalTakesOnlyInstalledWeaponFiles();
};

void TestWeaponTransmog::modelInstall_data()
{
    // The column names and types have to match the QFETCH lines in modelInstall, and each row must
    // give its values in this order. A mismatch is not found by the compiler but stops the test
    // when it runs.
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("advanced");
    QTest::addColumn<QString>("desired");
    QTest::addColumn<QString>("targeted");
    QTest::addColumn<QString>("source");        // model folder, relative to the extracted folder
    QTest::addColumn<QStringList>("staged");    // entries of its mod folder
    QTest::addColumn<QString>("installFolder"); // relative to the game folder
    QTest::addColumn<QStringList>("installed"); // the staged entries' names there, in the same order

    // The model and its arrows carry separate identifiers, so two renames apply: bs_bow001 becomes
    // bow003 and bs_ya001 becomes ya003, while notes.txt holds neither and keeps its name. Only
    // the entry directly in mod/ is renamed: the folder bs_bow001_fx turns into bow003_fx, but the
    // file inside it stays bs_bow001_fx.efx.
    QTest::newRow("bs_bow001 onto bow003 (companions bs_ya001, ya003)")
        << 1 << false << "Bow 01"
        << "Bow 07"
        << "wp/bow/bs_bow001"
        << QStringList{"bs_bow001.mod3",    "bs_bow001_0000.mrl3", "bs_ya001.mod3",
                       "bs_ya001_arrow.ctc", "notes.txt",           "bs_bow001_fx/bs_bow001_fx.efx"}
        << "nativePC/wp/bow/bow003/mod"
        << QStringList{"bow003.mod3",    "bow003_0000.mrl3", "ya003.mod3",
                       "ya003_arrow.ctc", "notes.txt",        "bow003_fx/bs_bow001_fx.efx"};
    // Each occurrence is replaced, also when two touch: bs_two001bs_two001.mrl3 becomes
    // two003two003.mrl3. Matching ignores case, but the new identifier goes in as it is written,
    // so BS_TWO001.txt becomes two003.txt and not TWO003.txt.
    QTest::newRow("identifier twice in a name")
        << 0 << false << "Greatsword 01"
        << "Greatsword 09"
        << "wp/two/bs_two001"
        << QStringList{"bs_two001_bs_two001.mod3", "bs_two001bs_two001.mrl3", "BS_TWO001.txt"}
        << "nativePC/wp/two/two003/mod"
        << QStringList{"two003_two003.mod3", "two003two003.mrl3", "two003.txt"};
    // One name gets one kind of rename, and the model's own identifier wins wherever it stands.
    // Both bs_bow001_bs_ya001.mrl3 and bs_ya001_bs_bow001.ctc keep their bs_ya001; the companion
    // rename applies only to a name without bs_bow001, such as the third one.
    QTest::newRow("identifier and companion in one name")
        << 1 << false << "Bow 01"
        << "Bow 07"
        << "wp/bow/bs_bow001"
        << QStringList{"bs_bow001_bs_ya001.mrl3", "bs_ya001_bs_bow001.ctc", "bs_ya001_bs_ya001.mod3"}
        << "nativePC/wp/bow/bow003/mod"
        << QStringList{"bow003_bs_ya001.mrl3", "bs_ya001_bow003.ctc", "ya003_ya003.mod3"};
    // The text bs_sou003 does not occur in bs_sou_r003.mod3, so the model's rename can't reach
    // that file. It becomes sou_r002.mod3 only because the companion has its own pair of
    // identifiers, with the letter in front of the number.
    QTest::newRow("dual blades, companion with an underscore")
        << 9 << false << "Dual Blades 03"
        << "Dual Blades 08"
        << "wp/sou/bs_sou003" << QStringList{"bs_sou003.mod3", "bs_sou_r003.mod3", "bs_sou_r003_0000.mrl3"}
        << "nativePC/wp/sou/sou002/mod" << QStringList{"sou002.mod3", "sou_r002.mod3", "sou_r002_0000.mrl3"};
    // The source lies under wp/two and the destination under wp/lan, so the advanced list is
    // needed to reach the target while type 0 is chosen. Names without bs_two001 must pass
    // unchanged, among them NULL_notes.txt and sld001.mod3.
    QTest::newRow("bs_two001 onto lan002 with the advanced box")
        << 0 << true << "Greatsword 01"
        << "Lance 08"
        << "wp/two/bs_two001" << QStringList{"bs_two001.mod3", "bs_two001_0000.mrl3", "NULL_notes.txt", "sld001.mod3"}
        << "nativePC/wp/lan/lan002/mod"
        << QStringList{"lan002.mod3", "lan002_0000.mrl3", "NULL_notes.txt", "sld001.mod3"};
}

void TestWeaponTransmog::modelInstall()
{
    QFETCH(int, type);
    QFETCH(bool, advanced);
    QFETCH(QString, desired);
    QFETCH(QString, targeted);
    QFETCH(QString, source);
    QFETCH(QStringList, staged);
    QFETCH(QString, installFolder);
    QFETCH(QStringList, installed);

    Window t([&](TestEnv &env) {
        writeLook(env.extracted + QLatin1Char('/') + source, staged);
        // A work folder left beside the program by an older version: neither installed nor touched.
        writeFile(env.app + QStringLiteral("/workdir/mod/stale.mod3"), "stale");
    });
    // Both snapshots are taken once the window is up, so anything written at start-up is part of
    // them and the comparisons at the end measure only the choosing and the installing.
    const FileMap extractedBefore = filesBelow(t.env.extracted);
    const FileMap appBefore = filesBelow(t.env.app);
    QVERIFY(t.choose(type, advanced, desired, targeted, false));
    // Starts the message list afresh, so the comparison with a single "Done" covers the install
    // alone.
    t.answerer->clear();

    t.install(false);

    QCOMPARE(headlines(t.answerer->messages), QStringList{"Done"});
    // Comparing complete maps checks four things at once: a file missing, a file too many, a wrong
    // name and a right name with another file's content.
    QCOMPARE(t.gameFiles(), expectedInstall(installFolder, staged, installed));
    QCOMPARE(filesBelow(t.env.extracted), extractedBefore);
    QCOMPARE(filesBelow(t.env.app), appBefore);
}

void TestWeaponTransmog::partInstall_data()
{
    // The same columns as for the model installs, with the same meaning: `staged` and `installed`
    // belong together by position, and the paths are relative to the extracted and the game
    // folder.
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("advanced");
    QTest::addColumn<QString>("desired");
    QTest::addColumn<QString>("targeted");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QStringList>("staged");
    QTest::addColumn<QString>("installFolder");
    QTest::addColumn<QStringList>("installed");

    // A part has its own folder below parts/ and its own op_ identifier, which is replaced inside
    // longer names too: op_two001_ab.dat becomes op_two012_ab.dat. Only readme.txt, which holds no
    // identifier, keeps its name.
    QTest::newRow("op_two001 onto op_two012")
        << 0 << false << "Greatsword Part 01"
        << "Greatsword Part 12"
        << "wp/two/parts/op_two001"
        << QStringList{"op_two001.dat", "op_two001_0000.dat", "op_two001_ab.dat", "readme.txt"}
        << "nativePC/wp/two/parts/op_two012/mod"
        << QStringList{"op_two012.dat", "op_two012_0000.dat", "op_two012_ab.dat", "readme.txt"};
    // The number in a display name is not the position in the list: these parts run from 01 to 11
    // and then go on with 13. Looking the target up by its text therefore matters, as an index
    // computed from 13 would miss it.
    QTest::newRow("op_one001 onto op_one013")
        << 11 << false << "Sword & Shield Part 01"
        << "Sword & Shield Part 13"
        << "wp/one/parts/op_one001" << QStringList{"op_one001.dat"} << "nativePC/wp/one/parts/op_one013/mod"
        << QStringList{"op_one013.dat"};
    // The target's type decides the folder, so the files leave wp/two/parts for wp/lan/parts while
    // op_two003 becomes op_lan005 in both names.
    QTest::newRow("part of another type with the advanced box")
        << 0 << true << "Greatsword Part 03"
        << "Lance Part 05"
        << "wp/two/parts/op_two003" << QStringList{"op_two003.dat", "op_two003_0000.mrl3"}
        << "nativePC/wp/lan/parts/op_lan005/mod" << QStringList{"op_lan005.dat", "op_lan005_0000.mrl3"};
}

void TestWeaponTransmog::partInstall()
{
    QFETCH(int, type);
    QFETCH(bool, advanced);
    QFETCH(QString, desired);
    QFETCH(QString, targeted);
    QFETCH(QString, source);
    QFETCH(QStringList, staged);
    QFETCH(QString, installFolder);
    QFETCH(QStringList, installed);

    Window t([&](TestEnv &env) { writeLook(env.extracted + QLatin1Char('/') + source, staged); });
    const FileMap extractedBefore = filesBelow(t.env.extracted);
    QVERIFY(t.choose(type, advanced, desired, targeted, true));
    t.answerer->clear();

    t.install(true);

    QCOMPARE(headlines(t.answerer->messages), QStringList{"Done"});
    QCOMPARE(t.gameFiles(), expectedInstall(installFolder, staged, installed));
    QCOMPARE(filesBelow(t.env.extracted), extractedBefore);
}

void TestWeaponTransmog::companionFilesLeftOut_data()
{
    // There are no columns for the type and the advanced box, because the test runs each row with
    // the full list of every type.
    QTest::addColumn<bool>("part");
    QTest::addColumn<QString>("desired");
    QTest::addColumn<QString>("targeted");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QStringList>("staged");
    QTest::addColumn<QString>("installFolder");
    QTest::addColumn<QStringList>("installed"); // the names the model's own files get
    QTest::addColumn<QStringList>("leftOut");   // the companion's files

    // A greatsword has no second model that the arrow files could replace. Installing them under
    // their old names would put files where the target has no use for them, so they are skipped
    // and named in the message instead.
    QTest::newRow("bow with arrows onto a greatsword")
        << false << "Bow 01" << "Greatsword 09" << "wp/bow/bs_bow001"
        << QStringList{"bs_bow001.mod3", "bs_ya001.mod3", "bs_ya001_arrow.ctc"} << "nativePC/wp/two/two003/mod"
        << QStringList{"two003.mod3"} << QStringList{"bs_ya001.mod3", "bs_ya001_arrow.ctc"};
    QTest::newRow("bow part with its arrow part onto a greatsword part")
        << true << "Bow Part 01" << "Greatsword Part 12" << "wp/bow/parts/op_bow001"
        << QStringList{"op_bow001.dat", "op_ya001.dat"} << "nativePC/wp/two/parts/op_two012/mod"
        << QStringList{"op_two012.dat"} << QStringList{"op_ya001.dat"};
    // The companion must be recognised regardless of case, or YA002.MOD3 would be installed as if
    // it were an ordinary extra file. In BOW002.MOD3 only the identifier changes; the extension
    // keeps its capitals, which gives two001.MOD3.
    QTest::newRow("upper-case bow files onto a greatsword")
        << false << "Bow 06" << "Greatsword 07" << "wp/bow/bow002" << QStringList{"BOW002.MOD3", "YA002.MOD3"}
        << "nativePC/wp/two/two001/mod" << QStringList{"two001.MOD3"} << QStringList{"YA002.MOD3"};
}

void TestWeaponTransmog::companionFilesLeftOut()
{
    QFETCH(bool, part);
    QFETCH(QString, desired);
    QFETCH(QString, targeted);
    QFETCH(QString, source);
    QFETCH(QStringList, staged);
    QFETCH(QString, installFolder);
    QFETCH(QStringList, installed);
    QFETCH(QStringList, leftOut);

    Window t([&](TestEnv &env) { writeLook(env.extracted + QLatin1Char('/') + source, staged); });
    // With the advanced box on, the lists hold all types, so type 0 is good enough to find a bow
    // as well as a greatsword.
    QVERIFY(t.choose(0, true, desired, targeted, part));
    t.answerer->clear();

    t.install(part);

    QStringList installedFiles;
    for (const QString &name : installed)
        installedFiles << installFolder + QLatin1Char('/') + name;
    // Only names are compared here, not contents. keys() comes back sorted, so a row with several
    // installed names would have to list them in sorted order.
    QCOMPARE(t.gameFiles().keys(), installedFiles);
    QCOMPARE(t.answerer->messages.size(), 1);
    const QString message = t.answerer->messages.first();
    QCOMPARE(headline(message), QStringLiteral("Done"));
    // The target fills %1 and the desired look %2, since it is the target that lacks the
    // companion. The paragraph has to follow the headline after a blank line, which the leading
    // line breaks check.
    QVERIFY2(message.contains(QStringLiteral("\n\n\"%1\" has no companion model, so these files of \"%2\" "
                                             "were left out:\n")
                                  .arg(targeted, desired)),
             qPrintable(message));
    for (const QString &name : leftOut)
        QVERIFY2(message.contains(name), qPrintable(name + QLatin1Char('\n') + message));
}

void TestWeaponTransmog::filesBesideSubfolders_data()
{
    QTest::addColumn<bool>("part");
    QTest::newRow("model") << false;
    QTest::newRow("part") << true;
}

void TestWeaponTransmog::filesBesideSubfolders()
{
    QFETCH(bool, part);

    // The model folder holds a file directly beside its mod/ and tex/ folders.
    QStringList written;
    // The generator returns the paths it wrote, relative to the extracted folder. The expectation
    // below is worked out from that list, so it follows the generator when its set of files
    // changes.
    Window t([&](TestEnv &env) {
        if (part) {
            written = gendata::writeWeaponPart(env.extracted, QStringLiteral("two"), QStringLiteral("op_two001"));
            writeFile(env.extracted + QStringLiteral("/wp/two/parts/op_two001/op_two001.wpdat"), "beside");
        } else {
            written = gendata::writeWeaponModel(env.extracted, QStringLiteral("bow"), QStringLiteral("bs_bow001"),
                                                QStringLiteral("bs_ya001"));
        }
    });
    // Checks the premise: for the bow the file beside mod/ has to come from the generator, whereas
    // the part case writes its own above. Without such a file the test would pass and prove
    // nothing.
    QVERIFY(part || QFileInfo::exists(t.env.extracted + QStringLiteral("/wp/bow/bs_bow001/bs_bow001.wpdat")));
    if (part)
        QVERIFY(t.choose(0, false, QStringLiteral("Greatsword Part 01"), QStringLiteral("Greatsword Part 12"), true));
    else
        QVERIFY(t.choose(1, false, QStringLiteral("Bow 01"), QStringLiteral("Bow 07"), false));
    t.answerer->clear();

    t.install(part);

    const QString modPrefix =
        part ? QStringLiteral("wp/two/parts/op_two001/mod/") : QStringLiteral("wp/bow/bs_bow001/mod/");
    const QString installFolder =
        part ? QStringLiteral("nativePC/wp/two/parts/op_two012/mod/") : QStringLiteral("nativePC/wp/bow/bow003/mod/");
    FileMap expected;
    // Only what lies under mod/ is expected in the game. The path wp/bow/bs_bow001/bs_bow001.wpdat
    // doesn't begin with the prefix and is skipped, so an install that copied it would leave one
    // entry too many.
    for (const QString &file : written) {
        if (!file.startsWith(modPrefix))
            continue;
        // Cuts the prefix off, which leaves the path inside mod/. The replacements below act on
        // that complete path, unlike the install, which renames only the entry directly in mod/;
        // the two agree as long as no generated file has an identifier in a deeper name.
        QString name = file.mid(modPrefix.size());
        if (part)
            name.replace(QStringLiteral("op_two001"), QStringLiteral("op_two012"));
        else
            name.replace(QStringLiteral("bs_bow001"), QStringLiteral("bow003"))
                .replace(QStringLiteral("bs_ya001"), QStringLiteral("ya003"));
        expected.insert(installFolder + name, readFile(t.env.extracted + QLatin1Char('/') + file));
    }
    // Guards the comparison that follows: if the prefix matched hardly anything, a nearly empty
    // expectation could equal a nearly empty install.
    QVERIFY(expected.size() >= 8);
    QCOMPARE(headlines(t.answerer->messages), QStringList{"Done"});
    QCOMPARE(t.gameFiles(), expected);
}

void TestWeaponTransmog::missingDesiredLook_data()
{
    QTest::addColumn<bool>("part");
    QTest::addColumn<QString>("present"); // a folder of the extracted data that does exist
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("fileId");

    // A null `present` means that nothing of the desired look is written, so its folder is missing
    // altogether. The next row has the look's folder but only tex/ in it, which must count as
    // missing too, since the install takes its files from mod/.
    QTest::newRow("model, no folder") << false << QString() << "Bow 01"
                                      << "bs_bow001";
    QTest::newRow("model, folder without mod") << false << "wp/bow/bs_bow001/tex" << "Bow 01"
                                               << "bs_bow001";
    QTest::newRow("part, no folder") << true << QString() << "Bow Part 01"
                                     << "op_bow001";
}

void TestWeaponTransmog::missingDesiredLook()
{
    QFETCH(bool, part);
    QFETCH(QString, present);
    QFETCH(QString, name);
    QFETCH(QString, fileId);

    // bow003 and op_bow002 are also the targets chosen below. If the install looked for the
    // target's folder instead of the desired one it would find files and succeed, and the test
    // would notice.
    Window t([&](TestEnv &env) {
        // Other looks are there; the desired one is not.
        writeLook(env.extracted + QStringLiteral("/wp/bow/bow003"), {"bow003.mod3"});
        writeLook(env.extracted + QStringLiteral("/wp/bow/parts/op_bow002"), {"op_bow002.dat"});
        if (!present.isEmpty())
            writeFile(env.extracted + QLatin1Char('/') + present + QStringLiteral("/x.tex"), "tex");
    });
    const FileMap extractedBefore = filesBelow(t.env.extracted);
    QVERIFY(t.choose(1, false, name, part ? QStringLiteral("Bow Part 02") : QStringLiteral("Bow 07"), part));
    t.answerer->clear();

    t.install(part);

    QCOMPARE(t.answerer->messages.size(), 1);
    const QString message = t.answerer->messages.first();
    // The message has to give both the name shown in the box and the identifier of the folder, so
    // that a player can tell which extracted folder is lacking.
    QVERIFY2(message.contains(name), qPrintable(message));
    QVERIFY2(message.contains(fileId), qPrintable(message));
    QVERIFY(!message.contains(QStringLiteral("Done")));
    // Stricter than gameFiles(), which leaves the install record out: here the program must be the
    // only entry, so a record written before the look was found would fail the test.
    QCOMPARE(entriesBelow(t.env.game), QStringList{gw::gameProgramName()});
    QCOMPARE(filesBelow(t.env.extracted), extractedBefore);
}

void TestWeaponTransmog::renameCollisionInstallsNothing()
{
    // bs_bow001.mod3 would become bow003.mod3, which the look already holds.
    Window t([](TestEnv &env) {
        // Both names are legal on their own and clash only after the rename, so the clash has to
        // be found from the planned names before anything is copied.
        writeLook(env.extracted + QStringLiteral("/wp/bow/bs_bow001"), {"bs_bow001.mod3", "bow003.mod3"});
    });
    const FileMap extractedBefore = filesBelow(t.env.extracted);
    QVERIFY(t.choose(1, false, QStringLiteral("Bow 01"), QStringLiteral("Bow 07"), false));
    t.answerer->clear();
    t.install(false);
    QCOMPARE(t.answerer->messages.size(), 1);
    const QString message = t.answerer->messages.first();
    QVERIFY2(message.startsWith(QStringLiteral("\"Bow 01\" could not be installed over \"Bow 07\":")), qPrintable(message));
    QVERIFY(message.contains(QStringLiteral("bs_bow001.mod3")));
    QVERIFY(message.contains(QStringLiteral("two files of the model would end up with the same name")));
    QVERIFY(!message.contains(QStringLiteral("Done")));
    // Nothing may be installed in part. bow003.mod3 could have been copied without trouble, yet it
    // must not be there, because one clash rejects the whole look.
    QCOMPARE(t.gameFiles(), FileMap());
    QCOMPARE(filesBelow(t.env.extracted), extractedBefore);
}

void TestWeaponTransmog::gameFolderNotSet_data()
{
    // A setting can be absent or present with an empty value, and both must count as no game
    // folder. The third column tells whether the picker is answered with a folder or cancelled.
    QTest::addColumn<bool>("part");
    QTest::addColumn<bool>("keyPresentButEmpty");
    QTest::addColumn<bool>("answerPicker"); // the player picks the game folder

    QTest::newRow("model, picker cancelled") << false << false << false;
    QTest::newRow("model, empty setting, picker cancelled") << false << true << false;
    QTest::newRow("part, picker cancelled") << true << false << false;
    QTest::newRow("model, folder picked") << false << false << true;
    QTest::newRow("part, folder picked") << true << false << true;
}

void TestWeaponTransmog::gameFolderNotSet()
{
    QFETCH(bool, part);
    QFETCH(bool, keyPresentButEmpty);
    QFETCH(bool, answerPicker);

    Window t([&](TestEnv &env) {
        writeLook(env.extracted + QStringLiteral("/wp/bow/bs_bow001"), {"bs_bow001.mod3"});
        writeLook(env.extracted + QStringLiteral("/wp/bow/parts/op_bow001"), {"op_bow001.dat"});
        if (keyPresentButEmpty)
            Settings().setGameFolder(QString());
        else
            env.removeSetting(QStringLiteral("MHWFolder"));
    });
    QVERIFY(part ? t.choose(1, false, QStringLiteral("Bow Part 01"), QStringLiteral("Bow Part 02"), true)
                 : t.choose(1, false, QStringLiteral("Bow 01"), QStringLiteral("Bow 07"), false));
    t.answerer->clear();
    const FileMap extractedBefore = filesBelow(t.env.extracted);
    const FileMap appBefore = filesBelow(t.env.app);
    // An empty answer stands for a cancelled picker, as Qt's folder dialog returns a null string
    // then. The answer is queued before the install because the picker opens and closes inside the
    // click.
    t.answerer->folderAnswers << (answerPicker ? t.env.game : QString());

    t.install(part);

    // First the message, then the picker.
    QCOMPARE(t.answerer->dialogs, QStringList{"Select MHW Folder"});
    // `events` records messages and dialogs in one sequence, which is the only way to see their
    // order. The size is checked first because at() must not be called beyond the end; when a
    // folder is picked, a third event follows with the final "Done".
    QVERIFY(t.answerer->events.size() >= 2);
    QVERIFY(t.answerer->events.at(0).startsWith(QStringLiteral("message: ")));
    QVERIFY(t.answerer->events.at(1).startsWith(QStringLiteral("dialog: ")));
    const QString message = t.answerer->messages.first();
    QVERIFY2(message.contains(QStringLiteral("game folder"), Qt::CaseInsensitive), qPrintable(message));
    QVERIFY(!message.contains(QStringLiteral("Done")));
    QCOMPARE(filesBelow(t.env.extracted), extractedBefore);

    // A cancelled picker ends the install: one message, no second attempt, no file in the game or
    // program folder, and the setting still empty rather than filled with some default.
    if (!answerPicker) {
        QCOMPARE(t.answerer->messages.size(), 1);
        QCOMPARE(entriesBelow(t.env.game), QStringList{gw::gameProgramName()});
        QCOMPARE(filesBelow(t.env.app), appBefore);
        QCOMPARE(Settings().gameFolder(), QString());
        return;
    }
    // The picked folder is used at once and remembered.
    QCOMPARE(t.answerer->messages.size(), 2);
    QCOMPARE(headline(t.answerer->messages.at(1)), QStringLiteral("Done"));
    // Comparing QDir objects instead of strings lets a difference in notation pass, such as a
    // trailing slash, as long as both name the same folder.
    QCOMPARE(QDir(Settings().gameFolder()), QDir(t.env.game));
    const QString installed = part ? QStringLiteral("nativePC/wp/bow/parts/op_bow002/mod/op_bow002.dat")
                                   : QStringLiteral("nativePC/wp/bow/bow003/mod/bow003.mod3");
    QCOMPARE(t.gameFiles().keys(), QStringList{installed});
}

void TestWeaponTransmog::extractedFolderNotSet_data()
{
    QTest::addColumn<bool>("part");
    QTest::newRow("model") << false;
    QTest::newRow("part") << true;
}

void TestWeaponTransmog::extractedFolderNotSet()
{
    QFETCH(bool, part);

    // The looks do exist on disk and only the setting is gone, so the refusal must come from the
    // missing setting and not from missing files.
    Window t([](TestEnv &env) {
        writeLook(env.extracted + QStringLiteral("/wp/bow/bs_bow001"), {"bs_bow001.mod3"});
        writeLook(env.extracted + QStringLiteral("/wp/bow/parts/op_bow001"), {"op_bow001.dat"});
        env.removeSetting(QStringLiteral("ExtractedFolder"));
    });
    QVERIFY(part ? t.choose(1, false, QStringLiteral("Bow Part 01"), QStringLiteral("Bow Part 02"), true)
                 : t.choose(1, false, QStringLiteral("Bow 01"), QStringLiteral("Bow 07"), false));
    t.answerer->clear();
    const FileMap extractedBefore = filesBelow(t.env.extracted);
    const FileMap appBefore = filesBelow(t.env.app);

    t.install(part);

    QCOMPARE(t.answerer->messages.size(), 1);
    const QString message = t.answerer->messages.first();
    QVERIFY2(message.contains(QStringLiteral("extracted"), Qt::CaseInsensitive), qPrintable(message));
    QVERIFY(!message.contains(QStringLiteral("Done")));
    // Unlike a missing game folder, a missing extracted folder brings only a message; no picker
    // opens, and the player has to set the folder and press the button again.
    QCOMPARE(t.answerer->dialogs, QStringList());
    QCOMPARE(entriesBelow(t.env.game), QStringList{gw::gameProgramName()});
    QCOMPARE(filesBelow(t.env.extracted), extractedBefore);
    QCOMPARE(filesBelow(t.env.app), appBefore);
}

void TestWeaponTransmog::secondLookReplacesFirst()
{
    // Both looks go onto the same target. The first has a file that the second can't overwrite,
    // bs_bow001_only.mrl3, so replacing file by file would leave bow003_only.mrl3 behind.
    Window t([](TestEnv &env) {
        writeLook(env.extracted + QStringLiteral("/wp/bow/bs_bow001"),
                  {"bs_bow001.mod3", "bs_bow001_only.mrl3", "bs_ya001.mod3"});
        writeLook(env.extracted + QStringLiteral("/wp/bow/bs_bow002"), {"bs_bow002.mod3", "bs_ya002.mod3"});
    });
    QVERIFY(t.choose(1, false, QStringLiteral("Bow 01"), QStringLiteral("Bow 07"), false));
    t.install(false);
    const QString mod = QStringLiteral("nativePC/wp/bow/bow003/mod/");
    // The extra parentheses are needed: QCOMPARE is a macro, and the commas inside the braces
    // would otherwise be read as separating its arguments.
    QCOMPARE(t.gameFiles(), (FileMap{{mod + "bow003.mod3", lookContent("bs_bow001.mod3")},
                                     {mod + "bow003_only.mrl3", lookContent("bs_bow001_only.mrl3")},
                                     {mod + "ya003.mod3", lookContent("bs_ya001.mod3")}}));
    QVERIFY(t.choose(1, false, QStringLiteral("Bow 02"), QStringLiteral("Bow 07"), false));
    t.install(false);
    // Nothing was cleared between the two installs, so exactly two headlines also show that
    // choosing the entries raised no message. Taking the messages empties the list for the removal
    // below.
    QCOMPARE(headlines(t.answerer->takeMessages()), (QStringList{"Done", "Done"}));

    // The second look replaces the first whole: none of the first look's files stay.
    QCOMPARE(t.gameFiles(), (FileMap{{mod + "bow003.mod3", lookContent("bs_bow002.mod3")},
                                     {mod + "ya003.mod3", lookContent("bs_ya002.mod3")}}));

    t.ui->commandLinkButtonDeleteAppliedW->click();
    // The headline is singular although two installs ran: the second took the place of the first
    // in the record, so only one look is left to remove.
    QCOMPARE(headlines(t.answerer->messages), QStringList{"Removed the weapon look Garbwright had installed."});
    // Nothing left but nativePC itself, which holds the install record while there is one.
    QCOMPARE(entriesBelow(t.nativePc()), QStringList());
}

void TestWeaponTransmog::removalTakesOnlyInstalledWeaponFiles_data()
{
    QTest::addColumn<bool>("playerWeaponFiles"); // the player's own files under nativePC/wp too
    QTest::newRow("only armor files besides") << false;
    QTest::newRow("player's weapon files besides") << true;
}

void TestWeaponTransmog::removalTakesOnlyInstalledWeaponFiles()
{
    QFETCH(bool, playerWeaponFiles);

    // Declared before the window, so it outlives it. It stages the armor files outside the
    // extracted and game folders, and the directory is deleted when the test ends.
    QTemporaryDir armorStage;
    QVERIFY(armorStage.isValid());
    Window t([&](TestEnv &env) {
        // A model with its companion and a part of another type: three files but two looks, which
        // is the number the removal message gives.
        writeLook(env.extracted + QStringLiteral("/wp/bow/bs_bow001"), {"bs_bow001.mod3", "bs_ya001.mod3"});
        writeLook(env.extracted + QStringLiteral("/wp/two/parts/op_two001"), {"op_two001.dat"});
        const QString nativePc = env.game + QStringLiteral("/nativePC");
        // Armor files the player put there.
        writeFile(nativePc + QStringLiteral("/pl/f_equip/pl004_0000/helm/mod/pl004_0000.mod3"), "player armor");
        writeFile(nativePc + QStringLiteral("/pl/readme.txt"), "player note");
        if (playerWeaponFiles) {
            // One beside the install, one the install replaces.
            writeFile(nativePc + QStringLiteral("/wp/bow/bow003/mod/mine.mod3"), "player weapon");
            writeFile(nativePc + QStringLiteral("/wp/bow/bow003/mod/bow003.mod3"), "player's bow003");
        }
    });
    // Taken before anything is installed and without leaving out the record folder. The last
    // comparison of the test uses it to show that both removals together bring back the exact
    // start, with no record left.
    const FileMap untouched = filesBelow(t.env.game);

    // An armor look installed by Garbwright: recorded under nativePC/pl.
    writeFile(armorStage.path() + QStringLiteral("/mod/f_helm010_0000.mod3"), "installed armor");
    // The armor look goes through the install pipeline directly instead of the window. The plan is
    // only computed here, from the staging folder, the destination below nativePC and the rename
    // rule; installPlan then does the writing, which is why the plan must be ok first. The staged
    // file already carries the numbers 010 and 0000 and keeps its name.
    const gw::InstallPlan armor = gw::planInstall(
        {armorStage.path(), QStringLiteral("pl/f_equip/pl010_0000/helm"),
         gw::RenameRule::armorPiece(QStringLiteral("010"), QStringLiteral("0000"), false)});
    QVERIFY(armor.ok());
    QVERIFY(gw::installPlan(armor, t.nativePc()).ok());
    // The state the weapon removal has to return to: the player's own files and the armor look,
    // before any weapon file is installed.
    const FileMap withArmor = t.gameFiles();
    QVERIFY(withArmor.contains(QStringLiteral("nativePC/pl/f_equip/pl010_0000/helm/mod/f_helm010_0000.mod3")));

    QVERIFY(t.choose(1, false, QStringLiteral("Bow 01"), QStringLiteral("Bow 07"), false));
    t.install(false);
    QVERIFY(t.choose(0, false, QStringLiteral("Greatsword Part 01"), QStringLiteral("Greatsword Part 12"), true));
    t.install(true);
    QCOMPARE(headlines(t.answerer->takeMessages()), (QStringList{"Done", "Done"}));
    const FileMap installed = t.gameFiles();
    // value() returns an empty array for a key that is not there, so a missing file shows up as a
    // content mismatch. In the row with the player's weapon files, this also confirms that the
    // look really replaced the player's bow003.mod3.
    QCOMPARE(installed.value(QStringLiteral("nativePC/wp/bow/bow003/mod/bow003.mod3")), lookContent("bs_bow001.mod3"));
    QCOMPARE(installed.value(QStringLiteral("nativePC/wp/bow/bow003/mod/ya003.mod3")), lookContent("bs_ya001.mod3"));
    QCOMPARE(installed.value(QStringLiteral("nativePC/wp/two/parts/op_two012/mod/op_two012.dat")),
             lookContent("op_two001.dat"));

    t.ui->commandLinkButtonDeleteAppliedW->click();

    QCOMPARE(t.answerer->messages.size(), 1);
    const QString message = t.answerer->messages.first();
    const QString headline = QStringLiteral("Removed all 2 weapon looks Garbwright had installed.");
    // With the player's own weapon files present, the headline is followed by a further paragraph;
    // without them the message must be the headline and nothing else.
    if (playerWeaponFiles)
        QVERIFY2(message.startsWith(headline + QStringLiteral("\n\n")), qPrintable(message));
    else
        QCOMPARE(message, headline);
    // The weapon installs are undone (the player's replaced file is back);
    // everything under nativePC/pl is as it was, the recorded armor look included.
    QCOMPARE(t.gameFiles(), withArmor);
    // File comparisons don't see empty folders, so the entries are checked too: the folder tree
    // made for the greatsword part has to go along with its file. When the player had no weapon
    // files, nothing at all may remain below wp.
    QCOMPARE(entriesBelow(t.nativePc() + QStringLiteral("/wp")).filter(QStringLiteral("two")), QStringList());
    if (!playerWeaponFiles)
        QCOMPARE(entriesBelow(t.nativePc() + QStringLiteral("/wp")), QStringList());

    // The armor removal still knows its look: the record of nativePC/pl survived.
    t.answerer->clear();
    // The armor button belongs to the other view, so the window is switched back first, with the
    // messages cleared so that the count covers this removal alone.
    t.ui->comboBoxType->setCurrentIndex(0);
    t.ui->commandLinkButtonDeleteAll->click();
    QCOMPARE(t.answerer->messages.size(), 1);
    QVERIFY2(t.answerer->messages.first().startsWith(QStringLiteral("Removed the armor look Garbwright had installed.")),
             qPrintable(t.answerer->messages.first()));
    QCOMPARE(filesBelow(t.env.game), untouched);
}

// Generates main() with an application object, without which no widget could be created. The class
// is declared in a .cpp file, so the moc output has to be included after it.
QTEST_MAIN(TestWeaponTransmog)
#include "tst_weapontransmog.moc"
