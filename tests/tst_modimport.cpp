// Importing downloaded mods: archives made here with libarchive (and folders),
// the looks found in them, what is stored in mods/, the refusal of hostile
// archives, and installs of imported looks through the one pipeline.
#include "archivemaker.h"
#include "core/looks.h"
#include "core/model.h"
#include "core/modimport.h"
#include "core/modmanifest.h"
#include "core/pipeline.h"
#include "coreenv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

using gw::ImportProblemKind;

namespace {

using Entries = QList<ArchiveEntry>;

// Ends in a slash so that names can be appended directly. The tests expect it to be read as
// female, head piece, number 12, variant 0.
const QByteArray helm = "nativePC/pl/f_equip/pl012_0000/helm/";

// The content repeats the full name inside the archive, so reading a stored file back tells which
// entry it came from, even after it was renamed.
ArchiveEntry file(const QByteArray &name)
{
    return ArchiveEntry::file(name, "bytes of " + name);
}

// A one-piece helm mod: model and sound files, as a player downloads it.
Entries helmMod(const QByteArray &prefix = QByteArray())
{
    // The prefix stands for folders an archive may put before nativePC. It also ends up in the
    // file contents, as these are made from the whole name.
    return {file(prefix + helm + "mod/f_helm012_0000.mod3"), file(prefix + helm + "mod/f_helm012_0000.mrl3"),
            file(prefix + helm + "sound/f_helm012_0000_se.bnk")};
}

// "f head 12/0 files 3"
QStringList describePieces(const gw::ModScan &scan)
{
    // Keeps the order of the scan, so comparing the lists checks that too. The piece appears under
    // its mod folder name, "head" where the game's path has "helm".
    QStringList out;
    for (const gw::FoundPiece &p : scan.pieces)
        out << QStringLiteral("%1 %2 %3/%4 files %5")
                   .arg(p.female ? "f" : "m", gw::pieceInfo(p.piece).modFolder)
                   .arg(p.id)
                   .arg(p.variant)
                   .arg(p.files);
    return out;
}

QStringList describeWeapons(const gw::ModScan &scan)
{
    // The key holds the weapon's place below wp, as in "/bow/bow003/ files 3".
    QStringList out;
    for (const gw::FoundWeapon &w : scan.weapons)
        out << QStringLiteral("%1 files %2").arg(w.key).arg(w.files);
    return out;
}

// Scans and, when the scan finds nothing wrong, imports: the problems met.
QList<gw::ImportProblem> importAll(const QString &source, const QString &mods, const QString &name,
                                   const gw::ImportLimits &limits = gw::ImportLimits())
{
    // The same limits apply to both steps. An empty list means the mod was imported; problems of
    // the scan are returned before importMod() is called.
    const gw::ModScan scan = gw::scanMod(source, limits);
    if (!scan.ok())
        return scan.problems;
    return gw::importMod(scan, mods, name, limits).problems;
}

} // namespace

// Lets the type be used as a column of test data. It has to stand at global scope and before the
// first addColumn or QFETCH that uses it.
Q_DECLARE_METATYPE(Entries)

class TestModImport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void findsAndStoresLooks_data();
    void findsAndStoresLooks();
    void readsAFolderAsAnArchive();
    void refusesHostileSources_data();
    void refusesHostileSources();
    void stopsWritingPastTheLimitWhateverTheHeadersSay();
    void refusesATakenName();
    void names_data();
    void names();
    void installsImportedArmorThroughThePipeline();
    void installsImportedWeaponWithItsCompanion();
    void removesAModNeverThroughALink();
};

void TestModImport::findsAndStoresLooks_data()
{
    // The format travels as an int, which Qt's meta types know already, and is cast back to
    // ArchiveFormat in the test.
    QTest::addColumn<int>("format");
    QTest::addColumn<Entries>("entries");
    QTest::addColumn<QStringList>("pieces");
    QTest::addColumn<QStringList>("weapons");
    QTest::addColumn<QStringList>("otherFiles");
    QTest::addColumn<QStringList>("stored"); // files below mods/<name>, the manifest left out

    // The game's "helm" folder is stored as "head", and the pl012_0000 level disappears. File
    // names keep "f_helm012_0000", since renaming waits until the look is installed on a chosen
    // armor.
    QTest::newRow("one-piece helm mod (zip)")
        << int(ArchiveFormat::Zip) << helmMod() << QStringList{"f head 12/0 files 3"} << QStringList()
        << QStringList()
        << QStringList{"f_equip/", "f_equip/head/", "f_equip/head/mod/", "f_equip/head/mod/f_helm012_0000.mod3",
                       "f_equip/head/mod/f_helm012_0000.mrl3", "f_equip/head/sound/",
                       "f_equip/head/sound/f_helm012_0000_se.bnk"};

    // Two genders with five pieces each give ten files; the readme belongs to no look and must be
    // reported apart from them.
    Entries set;
    for (const char *gender : {"f", "m"}) {
        for (const char *piece : {"helm", "body", "arm", "wst", "leg"}) {
            set << file(QByteArray("nativePC/pl/") + gender + "_equip/pl033_0010/" + piece + "/mod/" + gender + "_"
                        + piece + "033_0010.mod3");
        }
    }
    set << file("readme.txt");
    QStringList setStored;
    for (const char *gender : {"f", "m"}) {
        setStored << QString::fromLatin1(gender) + "_equip/";
        for (const char *piece : {"arm", "body", "head", "leg", "wst"}) {
            // The stored folder says "head" while the file name inside it still says "helm".
            const QString game = QLatin1String(piece) == QLatin1String("head") ? "helm" : piece;
            const QString folder = QString::fromLatin1(gender) + "_equip/" + piece + "/";
            setStored << folder << folder + "mod/" << folder + "mod/" + gender + "_" + game + "033_0010.mod3";
        }
    }
    // The order has to be the one entriesBelow() gives, as the lists are compared entry by entry.
    setStored.sort();
    // The pieces come out in an order of their own, head, arm, leg, wst, body and female before
    // male, although the archive holds them as helm, body, arm, wst, leg.
    QTest::newRow("whole set, both genders (7z)")
        << int(ArchiveFormat::SevenZip) << set
        << QStringList{"f head 33/10 files 1", "f arm 33/10 files 1", "f leg 33/10 files 1", "f wst 33/10 files 1",
                       "f body 33/10 files 1", "m head 33/10 files 1", "m arm 33/10 files 1", "m leg 33/10 files 1",
                       "m wst 33/10 files 1", "m body 33/10 files 1"}
        << QStringList() << QStringList{"readme.txt"} << setStored;

    // Model, companion arrow and texture count as one weapon with 3 files. bow999 has the form of
    // a weapon path but is not taken for a look, so it goes to the other files. Stored weapons
    // lose the type level: wp/bow003, not wp/bow/bow003.
    QTest::newRow("weapon with its companion (tar.gz)")
        << int(ArchiveFormat::TarGz)
        << Entries{file("nativePC/wp/bow/bow003/mod/bow003.mod3"), file("nativePC/wp/bow/bow003/mod/ya003.mod3"),
                   file("nativePC/wp/bow/bow003/tex/bow003_BML.tex"), file("nativePC/wp/bow/bow999/mod/x.mod3")}
        << QStringList() << QStringList{"/bow/bow003/ files 3"}
        << QStringList{"nativePC/wp/bow/bow999/mod/x.mod3"}
        << QStringList{"wp/", "wp/bow003/", "wp/bow003/mod/", "wp/bow003/mod/bow003.mod3", "wp/bow003/mod/ya003.mod3",
                       "wp/bow003/tex/", "wp/bow003/tex/bow003_BML.tex"};

    // Names beyond ASCII, as UTF-8 in the archive (a pax header says so).
    QTest::newRow("names beyond ASCII (tar.gz)")
        << int(ArchiveFormat::TarGz)
        << Entries{file("Rüstung/nativePC/pl/f_equip/pl012_0000/helm/mod/f_helm012_0000_é.mod3")}
        << QStringList{"f head 12/0 files 1"} << QStringList() << QStringList()
        << QStringList{"f_equip/", "f_equip/head/", "f_equip/head/mod/", "f_equip/head/mod/f_helm012_0000_é.mod3"};

    // Whatever the archive puts before nativePC, and in whatever case.
    QTest::newRow("leading folder, upper case (stored zip)")
        << int(ArchiveFormat::ZipStored)
        << Entries{ArchiveEntry{"MyMod v2/", {}, ArchiveEntry::Folder, {}},
                   file("MyMod v2/nativePC/PL/M_EQUIP/PL101_0000/WST/mod/m_wst101_0000.mod3"),
                   file("MyMod v2/nativePC/wp/swo/parts/op_swo003/mod/op_swo003.mod3")}
        << QStringList{"m wst 101/0 files 1"} << QStringList{"/swo/parts/op_swo003/ files 1"} << QStringList()
        << QStringList{"m_equip/", "m_equip/wst/", "m_equip/wst/mod/", "m_equip/wst/mod/m_wst101_0000.mod3", "wp/",
                       "wp/op_swo003/", "wp/op_swo003/mod/", "wp/op_swo003/mod/op_swo003.mod3"};
}

// One row goes through making the archive, scanning and importing, and then checks the result from
// three sides: the names stored, the bytes and the manifest.
void TestModImport::findsAndStoresLooks()
{
    QFETCH(int, format);
    QFETCH(Entries, entries);
    QFETCH(QStringList, pieces);
    QFETCH(QStringList, weapons);
    QFETCH(QStringList, otherFiles);
    QFETCH(QStringList, stored);

    TestEnv env;
    // The file name tells nothing about the format, so zip, 7z and tar.gz have to be recognised by
    // their content.
    const QString archive = env.root + QStringLiteral("/download/the mod.archive");
    QDir().mkpath(env.root + QStringLiteral("/download"));
    QString why;
    QVERIFY2(makeArchive(archive, ArchiveFormat(format), entries, &why), qPrintable(why));

    const gw::ModScan scan = gw::scanMod(archive);
    QVERIFY2(scan.ok(), qPrintable(scan.problems.isEmpty() ? QString() : gw::importProblemText(scan.problems.first())));
    QCOMPARE(describePieces(scan), pieces);
    QCOMPARE(describeWeapons(scan), weapons);
    QCOMPARE(scan.otherFiles, otherFiles);

    const QString mods = env.app + QStringLiteral("/mods");
    const gw::ImportOutcome outcome = gw::importMod(scan, mods, QStringLiteral("Imported"));
    QVERIFY(outcome.ok());
    QCOMPARE(outcome.folder, mods + QStringLiteral("/Imported"));
    // Compares all of mods/ with the folder of the new mod, so that a temporary folder left beside
    // it would show.
    QCOMPARE(entriesBelow(mods), QStringList{"Imported/"} + [&] {
                 QStringList below;
                 for (const QString &e : entriesBelow(outcome.folder))
                     below << QStringLiteral("Imported/") + e;
                 return below;
             }());
    QStringList files = entriesBelow(outcome.folder);
    // removeOne() returns false when the manifest is not there, so this checks its presence and
    // takes it out of the list in one step.
    QVERIFY(files.removeOne(gw::modManifestFileName()));
    QCOMPARE(files, stored);
    // Every file arrives whole, with its own bytes.
    for (const ArchiveEntry &e : entries) {
        // The archive helper holds names as raw bytes; they have to be decoded as UTF-8 to compare
        // with the scan, or the row with "Rüstung" would not match.
        const QString name = QString::fromUtf8(e.name);
        for (const gw::FoundPiece &p : scan.pieces) {
            // `from` is the piece's folder as the source spells it, with anything before nativePC.
            // The slash keeps it from matching a longer folder name that begins the same way.
            if (name.startsWith(p.from + QLatin1Char('/'))) {
                // The rest of the name, from its slash on, is the same in both places. With `from`
                // ending in "pl012_0000/helm", "/mod/f_helm012_0000.mod3" is expected below
                // f_equip/head.
                const QString at = outcome.folder + (p.female ? "/f_equip/" : "/m_equip/")
                                   + gw::pieceInfo(p.piece).modFolder + name.mid(p.from.size());
                QCOMPARE(readFile(at), e.content);
            }
        }
    }

    // The manifest keeps the source identifiers and gender.
    const std::optional<gw::ModManifest> manifest = gw::readModManifest(outcome.folder);
    QVERIFY(manifest);
    // Just the file name of the source is kept, not the folder it was downloaded to.
    QCOMPARE(manifest->source, QStringLiteral("the mod.archive"));
    // Checked before the loop, which uses one index for both lists.
    QCOMPARE(manifest->pieces.size(), scan.pieces.size());
    for (int i = 0; i < scan.pieces.size(); ++i) {
        QCOMPARE(manifest->pieces.at(i).id, scan.pieces.at(i).id);
        QCOMPARE(manifest->pieces.at(i).variant, scan.pieces.at(i).variant);
        QCOMPARE(manifest->pieces.at(i).female, scan.pieces.at(i).female);
        // With this the manifest still knows the original folder, whose number and variant no
        // longer appear in the path below mods/.
        QCOMPARE(manifest->pieces.at(i).from, scan.pieces.at(i).from);
    }
    QCOMPARE(manifest->weapons.size(), scan.weapons.size());
}

void TestModImport::readsAFolderAsAnArchive()
{
    TestEnv env;
    const QString folder = env.root + QStringLiteral("/unpacked/Helm mod");
    // The mod lies one level below the folder that is scanned, like an archive with a leading
    // folder.
    for (const ArchiveEntry &e : helmMod("Helm mod v1/"))
        QVERIFY(writeFile(folder + QLatin1Char('/') + QString::fromUtf8(e.name), e.content));
    writeFile(folder + QStringLiteral("/notes.txt"), "notes");

    const gw::ModScan scan = gw::scanMod(folder);
    QVERIFY(scan.ok());
    QCOMPARE(describePieces(scan), QStringList{"f head 12/0 files 3"});
    // Other files are named relative to the scanned folder.
    QCOMPARE(scan.otherFiles, QStringList{"notes.txt"});
    const QString mods = env.app + QStringLiteral("/mods");
    // The name is still free at this point, so the folder's own name is suggested without a
    // number.
    QCOMPARE(gw::suggestedModName(folder, mods), QStringLiteral("Helm mod"));
    const gw::ImportOutcome outcome = gw::importMod(scan, mods, QStringLiteral("Helm mod"));
    QVERIFY(outcome.ok());
    // The expected bytes include "Helm mod v1/", as they were made from the whole entry name.
    QCOMPARE(readFile(outcome.folder + QStringLiteral("/f_equip/head/sound/f_helm012_0000_se.bnk")),
             QByteArray("bytes of Helm mod v1/" + helm + "sound/f_helm012_0000_se.bnk"));
    // The folder imported from is left as it was.
    QVERIFY(QFileInfo::exists(folder + QStringLiteral("/notes.txt")));
}

// Rows name the one problem to expect. Most bad entries are added to a complete helm mod, so the
// archive is refused as a whole although it holds a usable look.
void TestModImport::refusesHostileSources_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<Entries>("entries");
    QTest::addColumn<QByteArray>("rawArchive"); // written as it is instead, when set
    QTest::addColumn<int>("maxEntries");
    QTest::addColumn<qint64>("maxBytes");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("named"); // what the message names besides the archive

    const gw::ImportLimits d;
    // Fills in the default limits and no raw archive, so that the rows built with it differ in
    // format, entries, problem and name alone.
    const auto row = [&](const char *tag, ArchiveFormat format, const Entries &entries, ImportProblemKind kind,
                         const QString &named) {
        QTest::newRow(tag) << int(format) << entries << QByteArray() << d.maxEntries << d.maxBytes << int(kind)
                           << named;
    };
    row("parent folder", ArchiveFormat::Tar, helmMod() << file("nativePC/../../escape.txt"),
        ImportProblemKind::ParentFolder, "nativePC/../../escape.txt");
    // Backslashes have to count as folder separators too, otherwise this would be one long
    // harmless-looking file name. Only the last part of the name is expected, so the row does not
    // depend on how the message writes separators.
    row("parent folder, backslashes", ArchiveFormat::Zip, helmMod() << file("nativePC\\..\\..\\escape.txt"),
        ImportProblemKind::ParentFolder, "escape.txt");
    row("absolute path", ArchiveFormat::Tar, helmMod() << file("/tmp/escape.txt"), ImportProblemKind::AbsolutePath,
        "/tmp/escape.txt");
    row("drive letter", ArchiveFormat::Zip, helmMod() << file("C:/Windows/escape.txt"),
        ImportProblemKind::DriveLetter, "C:/Windows/escape.txt");
    // The link takes the place of the model itself, so a scan that skipped it would report that no
    // look was found; the row demands the link be named as the reason.
    row("symbolic link", ArchiveFormat::Tar,
        Entries{ArchiveEntry{helm + "mod/f_helm012_0000.mod3", {}, ArchiveEntry::Symlink, "/etc/passwd"}},
        ImportProblemKind::Link, "f_helm012_0000.mod3");
    row("hard link", ArchiveFormat::Tar,
        helmMod() << ArchiveEntry{helm + "mod/f_helm012_0000.tex", {}, ArchiveEntry::Hardlink, "etc/passwd"},
        ImportProblemKind::Link, "f_helm012_0000.tex");
    // Differs from the mod's own mod/f_helm012_0000.mod3 in letter case alone. Where case is
    // ignored, one would overwrite the other.
    row("case-insensitive collision", ArchiveFormat::Zip,
        helmMod() << file(helm + "MOD/F_HELM012_0000.MOD3"), ImportProblemKind::NameCollision,
        "MOD/F_HELM012_0000.MOD3");
    // A file "HELM" and the folder "helm" that holds the other files cannot both exist where case
    // is ignored.
    row("file and folder of one name", ArchiveFormat::Zip,
        helmMod() << file("nativePC/pl/f_equip/pl012_0000/HELM"), ImportProblemKind::NameCollision, "HELM");
    row("encrypted entry", ArchiveFormat::ZipEncrypted, helmMod(), ImportProblemKind::Encrypted, "");
    // The bytes FF and FE do not occur in valid UTF-8. Only the readable start of the name is
    // looked for, as the rest has no agreed spelling in a message.
    row("name not UTF-8", ArchiveFormat::Tar, helmMod() << file(helm + "mod/f_helm\xff\xfe.mod3"),
        ImportProblemKind::NotUtf8, "f_helm");

    // Bombs: limits lowered for the test, so that the archives stay small.
    Entries many;
    for (int i = 0; i < 40; ++i)
        many << file(helm + "mod/f_helm012_0000_" + QByteArray::number(i) + ".mod3");
    // 40 entries against a limit of 30; the message has to name the limit.
    QTest::newRow("bomb: too many entries") << int(ArchiveFormat::Zip) << many << QByteArray() << 30 << d.maxBytes
                                            << int(ImportProblemKind::TooManyFiles) << "30";
    Entries big = helmMod();
    // Half a megabyte of zero bytes packs to very little, so the refusal at 100 KiB has to go by
    // the unpacked size and not by the size of the archive file.
    big << ArchiveEntry::file(helm + "tex/f_helm012_0000_BML.tex", QByteArray(512 * 1024, '\0'));
    QTest::newRow("bomb: unpacked size") << int(ArchiveFormat::Zip) << big << QByteArray() << d.maxEntries
                                         << qint64(100 * 1024) << int(ImportProblemKind::TooBig) << "";

    QTest::newRow("not an archive") << int(ArchiveFormat::Zip) << Entries() << QByteArray("just some text\n")
                                    << d.maxEntries << d.maxBytes << int(ImportProblemKind::Broken) << "";
    // "cut" is a signal to the test and not the content: it builds a sound archive and shortens
    // it.
    QTest::newRow("cut short") << int(ArchiveFormat::TarGz) << Entries() << QByteArray("cut") << d.maxEntries
                               << d.maxBytes << int(ImportProblemKind::Broken) << "";
    // A well-formed archive without a look is told apart from a broken one.
    QTest::newRow("no look in it") << int(ArchiveFormat::Zip) << Entries{file("readme.txt")} << QByteArray()
                                   << d.maxEntries << d.maxBytes << int(ImportProblemKind::NoLooks) << "";
}

// The archive is made in one of three ways: shortened, written as raw bytes, or packed from the
// entries. All rows then go through the same import and the same checks.
void TestModImport::refusesHostileSources()
{
    QFETCH(int, format);
    QFETCH(Entries, entries);
    QFETCH(QByteArray, rawArchive);
    QFETCH(int, maxEntries);
    QFETCH(qint64, maxBytes);
    QFETCH(int, kind);
    QFETCH(QString, named);

#ifdef Q_OS_WIN
    if (QByteArray(QTest::currentDataTag()) == "name not UTF-8")
        QSKIP("Windows reads a tar archive's names in its code page, where every byte is a character");
#endif
    TestEnv env;
    const QString archive = env.root + QStringLiteral("/download/Hostile mod.zip");
    QDir().mkpath(env.root + QStringLiteral("/download"));
    if (rawArchive == "cut") {
        // A whole archive of a good size, cut in the middle of its data.
        Entries good = helmMod();
        QByteArray noise;
        // i * 7919 stays below 519 million, so it fits an int; the remainder gives byte values
        // from 0 to 250.
        for (int i = 0; i < 64 * 1024; ++i)
            noise += char((i * 7919) % 251);
        good << ArchiveEntry::file(helm + "tex/f_helm012_0000_BML.tex", noise);
        QVERIFY(makeArchive(archive, ArchiveFormat(format), good));
        QFile f(archive);
        // Cutting at half keeps the start, so the file is still recognised as an archive and fails
        // while it is being read.
        QVERIFY(f.resize(f.size() / 2));
    } else if (!rawArchive.isEmpty()) {
        QVERIFY(writeFile(archive, rawArchive));
    } else {
        QString why;
        QVERIFY2(makeArchive(archive, ArchiveFormat(format), entries, &why), qPrintable(why));
    }

    const QString mods = env.app + QStringLiteral("/mods");
    // Taken before the import, so the check at the end does not depend on what the test
    // environment puts into mods/.
    const QStringList before = entriesBelow(mods);
    gw::ImportLimits limits;
    limits.maxEntries = maxEntries;
    limits.maxBytes = maxBytes;
    const QList<gw::ImportProblem> problems = importAll(archive, mods, QStringLiteral("Hostile mod"), limits);
    // One problem, not a list: the first reason to refuse ends the matter, even where more could
    // be found.
    QCOMPARE(problems.size(), 1);
    QCOMPARE(int(problems.first().kind), kind);
    const QString message = gw::importProblemText(problems.first());
    // The message names the archive in the system's own separators, so the expected path has to be
    // converted first.
    QVERIFY2(message.contains(QDir::toNativeSeparators(archive)), qPrintable(message));
    if (!named.isEmpty())
        QVERIFY2(message.contains(named), qPrintable(message));
    // Nothing is left in mods/: no mod, no temporary folder.
    QCOMPARE(entriesBelow(mods), before);
    // mods/ is compared above; this looks outside it, where a name with parent folders might have
    // put its file.
    QVERIFY(!QFileInfo::exists(env.root + QStringLiteral("/escape.txt")));
}

void TestModImport::stopsWritingPastTheLimitWhateverTheHeadersSay()
{
    // The scan reads the sizes the headers give; the import counts what it
    // writes, and stops there, leaving nothing.
    TestEnv env;
    const QString archive = env.root + QStringLiteral("/big.zip");
    Entries entries = helmMod();
    entries << ArchiveEntry::file(helm + "tex/f_helm012_0000_BML.tex", QByteArray(300 * 1024, 'x'));
    QVERIFY(makeArchive(archive, ArchiveFormat::Zip, entries));
    // Scanned with the default limits, which the 300 KiB texture passes. The lower limit is given
    // to the import alone, so it is the import's own count that has to stop.
    const gw::ModScan scan = gw::scanMod(archive);
    QVERIFY(scan.ok());
    const QString mods = env.app + QStringLiteral("/mods");
    gw::ImportLimits small;
    // 200 KiB is more than the three small helm files need, so writing is under way before the
    // limit is met.
    small.maxBytes = 200 * 1024;
    const gw::ImportOutcome outcome = gw::importMod(scan, mods, QStringLiteral("Big"), small);
    QCOMPARE(outcome.problems.size(), 1);
    QCOMPARE(outcome.problems.first().kind, ImportProblemKind::TooBig);
    // The files already written are gone as well, together with the mod's folder.
    QCOMPARE(entriesBelow(mods), QStringList());
}

// The player's mod is in "HELM" and the import asks for "helm". It must be refused without
// touching the files there, and the name suggested instead must then work.
void TestModImport::refusesATakenName()
{
    TestEnv env;
    const QString archive = env.root + QStringLiteral("/Helm.zip");
    QVERIFY(makeArchive(archive, ArchiveFormat::Zip, helmMod()));
    const QString mods = env.app + QStringLiteral("/mods");
    // Put there by hand and without a manifest: a folder counts as taken whether or not it was
    // imported.
    QVERIFY(writeFile(mods + QStringLiteral("/HELM/head/mod/mine.mod3"), "the player's own mod"));

    const QStringList before = entriesBelow(mods);
    // Taken in another letter case: on Windows it is the same folder.
    const QList<gw::ImportProblem> problems = importAll(archive, mods, QStringLiteral("helm"));
    QCOMPARE(problems.size(), 1);
    QCOMPARE(problems.first().kind, ImportProblemKind::ModExists);
    QCOMPARE(entriesBelow(mods), before);
    // The listing above shows that no file came or went; this shows that the file was not
    // overwritten.
    QCOMPARE(readFile(mods + QStringLiteral("/HELM/head/mod/mine.mod3")), QByteArray("the player's own mod"));

    const QString free = gw::suggestedModName(archive, mods);
    // "Helm" comes from Helm.zip and is taken by "HELM" once case is ignored, so the first number
    // tried is 2.
    QCOMPARE(free, QStringLiteral("Helm (2)"));
    QVERIFY(importAll(archive, mods, free).isEmpty());
}

// `suggested` is what the program makes of the source's name, and `valid` tells whether the base
// name would do as typed. The two may part: a name that is not valid still leads to a suggestion
// that is.
void TestModImport::names_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("suggested");
    QTest::addColumn<bool>("valid");
    QTest::newRow("zip") << "MyMod v2.zip" << "MyMod v2" << true;
    // Both suffixes go, and the dot within the name stays. The base name compared for `valid` is
    // "Armor.Set.tar", which is allowed too.
    QTest::newRow("tar.gz") << "Armor.Set.tar.gz" << "Armor.Set" << true;
    QTest::newRow("upper case suffix") << "LOOK.7Z" << "LOOK" << true;
    // The base name ".hidden" is refused for its leading dot; the suggestion drops the dot.
    QTest::newRow("leading dot") << ".hidden.rar" << "hidden" << false;
    QTest::newRow("forbidden characters") << "a:b?c.zip" << "a_b_c" << false;
    // Windows reserves CON for a device, so no folder can have that name there and the general
    // name is used.
    QTest::newRow("device name") << "CON.zip" << "Imported mod" << false;
    // The base name is "...", and without its dots nothing remains to suggest.
    QTest::newRow("nothing left") << "....zip" << "Imported mod" << false;
}

void TestModImport::names()
{
    QFETCH(QString, source);
    QFETCH(QString, suggested);
    QFETCH(bool, valid);
    TestEnv env;
    const QString name = QFileInfo(source).completeBaseName();
    // The source is never created: the suggestion depends on its name and on what is in mods/,
    // where nothing is taken here.
    QCOMPARE(gw::suggestedModName(env.root + QLatin1Char('/') + source, env.app + QStringLiteral("/mods")), suggested);
    QVERIFY(gw::validModName(suggested));
    // The source's own base name, as a player might type it.
    QCOMPARE(gw::validModName(name), valid);
}

void TestModImport::installsImportedArmorThroughThePipeline()
{
    // A male-only waist mod: whatever gender the player chose, it is taken
    // from the male files and goes to the male folder of the worn armor,
    // renamed to the worn armor's identifiers.
    TestEnv env;
    const QString archive = env.root + QStringLiteral("/Waist.zip");
    QVERIFY(makeArchive(archive, ArchiveFormat::Zip,
                        {file("Waist/nativePC/pl/m_equip/pl101_0003/wst/mod/m_wst101_0003.mod3"),
                         file("Waist/nativePC/pl/m_equip/pl101_0003/wst/sound/m_wst101_0003_se.bnk")}));
    const QString mods = env.app + QStringLiteral("/mods");
    // Has to come before the catalogue is built, as that reads the mods found on disk.
    QVERIFY(importAll(archive, mods, QStringLiteral("Waist")).isEmpty());

    const gw::ArmorCatalogue catalogue = gw::ArmorCatalogue::build(mods);
    const gw::ArmorEntry *look = catalogue.find(QStringLiteral("mod:Waist"));
    QVERIFY(look);
    QVERIFY(look->hasPiece(gw::Piece::Wst));
    // The mod offers the waist piece and nothing else, so the look must not be selectable for the
    // head.
    QVERIFY(!look->hasPiece(gw::Piece::Head));
    const gw::ArmorEntry *worn = catalogue.find(QStringLiteral("set:Rathalos"));
    QVERIFY(worn);

    const bool female = true; // the page's gender choice: an imported piece goes by its own
    // `female` is true, yet the mod has no female files. Finding a source at all shows that the
    // stored gender of the piece wins over the choice.
    const gw::LookSource source = gw::armorPieceSource(env.extracted, mods, female, *look, gw::Piece::Wst);
    QVERIFY(source.found);
    const gw::LookInstall install = gw::armorPieceInstall(source.path, *look, *worn, gw::Piece::Wst, female, false);
    // pl033_0000 is the worn armor, and the male folder follows from the mod's piece.
    QCOMPARE(install.target, QStringLiteral("pl/m_equip/pl033_0000/wst"));
    const gw::InstallPlan plan = gw::planInstall(install);
    QVERIFY(plan.ok());
    const QString nativePc = env.game + QStringLiteral("/nativePC");
    const gw::Result result = gw::installPlan(plan, nativePc);
    QVERIFY(result.ok());
    // Below mod/ both numbers are replaced, 101_0003 by 033_0000. The content is unchanged and
    // still tells the original name.
    QCOMPARE(readFile(nativePc + QStringLiteral("/pl/m_equip/pl033_0000/wst/mod/m_wst033_0000.mod3")),
             QByteArray("bytes of Waist/nativePC/pl/m_equip/pl101_0003/wst/mod/m_wst101_0003.mod3"));
    // Below sound/ just the first number changes and the variant 0003 of the mod stays, so the
    // name ends in 033_0003_se.
    QVERIFY(QFileInfo::exists(nativePc + QStringLiteral("/pl/m_equip/pl033_0000/wst/sound/m_wst033_0003_se.bnk")));

    // With the swap it goes to the other gender, its prefix swapped.
    const gw::LookInstall swapped = gw::armorPieceInstall(source.path, *look, *worn, gw::Piece::Wst, female, true);
    QCOMPARE(swapped.target, QStringLiteral("pl/f_equip/pl033_0000/wst"));
    // The rule is asked directly, without a second install. It needs the subfolder along with the
    // name, because names below "mod" are treated differently from those below "sound".
    QCOMPARE(swapped.rule.renamed(QStringLiteral("mod"), QStringLiteral("m_wst101_0003.mod3")),
             std::optional<QString>(QStringLiteral("f_wst033_0000.mod3")));
}

void TestModImport::installsImportedWeaponWithItsCompanion()
{
    TestEnv env;
    const QString archive = env.root + QStringLiteral("/Bow.7z");
    QVERIFY(makeArchive(archive, ArchiveFormat::SevenZip,
                        {file("nativePC/wp/bow/bow003/mod/bow003.mod3"), file("nativePC/wp/bow/bow003/mod/ya003.mod3")}));
    const QString mods = env.app + QStringLiteral("/mods");
    QVERIFY(importAll(archive, mods, QStringLiteral("Bow")).isEmpty());

    const gw::WeaponCatalogue catalogue = gw::WeaponCatalogue::build(mods);
    // The mod adds exactly one entry to the built-in weapons, and it comes last, which the next
    // line relies on.
    QCOMPARE(catalogue.entries().size(), gw::WeaponCatalogue::build().entries().size() + 1);
    const gw::WeaponEntry &imported = catalogue.entries().last();
    QVERIFY(imported.isMod());
    QCOMPARE(imported.fileId, QStringLiteral("bow003"));
    QCOMPARE(imported.type, 1);
    // The name begins with that of the mod, so that the look can be told from the game's own
    // bow003.
    QVERIFY(imported.name.startsWith(QStringLiteral("Bow (")));
    // The key is the weapon's path below wp. This target has a "bs_" prefix, which makes it a
    // harder case for the companion than another plain number.
    const gw::WeaponEntry *target = catalogue.find(QStringLiteral("/bow/bs_bow001/"));
    QVERIFY(target);

    // This test puts nothing into the extracted folder, so the source has to be the imported mod's
    // own files.
    const gw::LookSource source = gw::weaponSource(env.extracted, imported);
    QVERIFY(source.found);
    const gw::InstallPlan plan = gw::planInstall(gw::weaponInstall(source.path, imported, *target, false));
    QVERIFY(plan.ok());
    const QString nativePc = env.game + QStringLiteral("/nativePC");
    QVERIFY(gw::installPlan(plan, nativePc).ok());
    // The companion takes prefix and number from the target: with bow003 becoming bs_bow001, ya003
    // becomes bs_ya001. The full listing also shows that nothing is left under the old names.
    QCOMPARE(entriesBelow(nativePc + QStringLiteral("/wp")),
             (QStringList{"bow/", "bow/bs_bow001/", "bow/bs_bow001/mod/", "bow/bs_bow001/mod/bs_bow001.mod3",
                          "bow/bs_bow001/mod/bs_ya001.mod3"}));
    // The two files could be swapped without the listing showing it, so the arrow's content is
    // checked as well.
    QCOMPARE(readFile(nativePc + QStringLiteral("/wp/bow/bs_bow001/mod/bs_ya001.mod3")),
             QByteArray("bytes of nativePC/wp/bow/bow003/mod/ya003.mod3"));
}

void TestModImport::removesAModNeverThroughALink()
{
    TestEnv env;
    const QString mods = env.app + QStringLiteral("/mods");
    QVERIFY(writeFile(mods + QStringLiteral("/Gone/f_equip/head/mod/a.mod3"), "a"));
    QVERIFY(writeFile(env.root + QStringLiteral("/elsewhere/keep.mod3"), "keep"));
    // An empty text means success; otherwise the path that was not removed is returned.
    QCOMPARE(gw::removeModFolder(mods, QStringLiteral("Gone")), QString());
    QVERIFY(!QFileInfo::exists(mods + QStringLiteral("/Gone")));
    // ".." would lead out of mods/ to the application's own folder. It is refused, and the path
    // comes back in the system's separators.
    QCOMPARE(gw::removeModFolder(mods, QStringLiteral("..")), QDir::toNativeSeparators(mods + QStringLiteral("/..")));

    QString why;
    // Making a link can be refused, on Windows for lack of the right to do so. The checks above
    // have run by then, and just the part about links is skipped.
    if (!makeLink(env.root + QStringLiteral("/elsewhere"), mods + QStringLiteral("/Linked"), &why))
        QSKIP(qPrintable(why));
    QCOMPARE(gw::removeModFolder(mods, QStringLiteral("Linked")), QString());
    // exists() follows a link, so this would also hold if the linked folder had been deleted. The
    // read that follows settles it: the link is gone and the file behind it is still there.
    QVERIFY(!QFileInfo(mods + QStringLiteral("/Linked")).exists());
    QCOMPARE(readFile(env.root + QStringLiteral("/elsewhere/keep.mod3")), QByteArray("keep"));
}

// No window is needed, so the tests run with a QCoreApplication and without a display.
QTEST_GUILESS_MAIN(TestModImport)
#include "tst_modimport.moc"
