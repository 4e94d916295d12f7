// Finding the game through Steam: Steam's folders in a fake home, the
// libraries its libraryfolders.vdf lists (both layouts, comments, escapes,
// broken files), the game folder in them and where a folder picker opens.

#include "coreenv.h"

#include "core/steam.h"

#include <QDir>
#include <QScopeGuard>
#include <QSettings>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// These three paths are relative to a home folder and become full paths through under(), so the
// same constants both build the fake home and state the expected result.
const QString steamFolder = QStringLiteral(".steam/steam");
const QString desktopSteam = QStringLiteral(".local/share/Steam");
const QString flatpakSteam = QStringLiteral(".var/app/com.valvesoftware.Steam/.local/share/Steam");
// The game sits at this path in the Steam folder as well as in added libraries, because the Steam
// folder counts as a library itself.
const QString gameBelowLibrary = QStringLiteral("steamapps/common/Monster Hunter World");

// "@HOME@" in a text or a path stands for the fake home.
QString placed(const QString &text, const QString &home)
{
    // replace() edits in place, so the work is done on a copy; text without the placeholder comes
    // back unchanged.
    QString out = text;
    return out.replace(QStringLiteral("@HOME@"), home);
}

// Keeps the order of the list, since the expected libraries are compared position by position.
QStringList placed(const QStringList &paths, const QString &home)
{
    QStringList out;
    for (const QString &path : paths)
        out << placed(path, home);
    return out;
}

QString under(const QString &home, const QString &relative)
{
    // An empty path stays empty instead of becoming "home/". The tables use the empty string for
    // "nothing found", and it has to survive this step to equal an empty result.
    return relative.isEmpty() ? QString() : home + QLatin1Char('/') + relative;
}

QStringList under(const QString &home, const QStringList &relatives)
{
    QStringList out;
    for (const QString &relative : relatives)
        out << under(home, relative);
    return out;
}

// Fills in the home folder before writing, because the temporary path is not known when the tables
// are built. The content passes through QString, so bytes that are not valid UTF-8 reach the disk
// as replacement characters. No folder is made first; writeFile has to create a missing steamapps.
bool writeLibraryFile(const QString &steamRoot, const QByteArray &content, const QString &home)
{
    return writeFile(steamRoot + QStringLiteral("/steamapps/libraryfolders.vdf"),
                     placed(QString::fromUtf8(content), home).toUtf8());
}

// A game folder's program file; a path ending in "/" makes a folder under the
// program's name instead.
bool makeProgram(const QString &home, const QString &gameFolder)
{
    // The trailing slash already separates folder and name, so "folder/" gives
    // "folder/MonsterHunterWorld.exe" as a directory. It has the right name but is no file, which
    // lets the tests tell a check for existence from a check for a file.
    if (gameFolder.endsWith(QLatin1Char('/')))
        return QDir().mkpath(under(home, gameFolder) + QStringLiteral("MonsterHunterWorld.exe"));
    // The program is an empty file: the tests expect it to be accepted, so its content and size
    // must not matter to the search.
    return writeFile(under(home, gameFolder) + QStringLiteral("/MonsterHunterWorld.exe"), QByteArray());
}

// Lists the Steam folder itself, then lib1, then lib2, and the search must keep that order. The
// "apps" entries do not decide where the game is: rows below put it in lib2, which has no such
// block, and expect it to be found there.
const QByteArray twoLibraries = R"("libraryfolders"
{
	"0"
	{
		"path"		"@HOME@/.steam/steam"
		"label"		""
		"contentid"		"4481291583254286911"
		"apps"
		{
			"228980"		"390939986"
		}
	}
	"1"
	{
		"path"		"@HOME@/lib1"
		"apps"
		{
			"582010"		"51325728513"
		}
	}
	"2"
	{
		"path"		"@HOME@/lib2"
	}
}
)";

} // namespace

// Qt Test runs a slot ending in _data first to fill the table, then the slot of the plain name
// once per row. Tests that need files build their own temporary folder, so rows do not see each
// other's files. The current folder and the registry value are shared by the whole process or
// user, and the tests that change them set them again afterwards.
class TestSteam : public QObject
{
    Q_OBJECT

private slots:
    void libraries_data();
    void libraries();
    void noSteamFolderNoLibraries();
    void gameFolder_data();
    void gameFolder();
    void isGameFolder_data();
    void isGameFolder();
    void pickerStart_data();
    void pickerStart();
    void roots_data();
    void roots();
    void linkedRootsCountOnce();
    void registryNamesSteam_data();
    void registryNamesSteam();
};

void TestSteam::libraries_data()
{
    QTest::addColumn<QByteArray>("vdf"); // null: no file
    QTest::addColumn<QStringList>("expected");

    // Each row expects this folder first, whether or not the library file names it.
    const QString root = QStringLiteral("@HOME@/steam");

    // Entry "0" is the Steam folder again and must not appear twice. The label, size and nested
    // "apps" block stand beside the paths and must not be taken for libraries.
    QTest::newRow("newer layout, three libraries") << QByteArray(R"("libraryfolders"
{
	"0"
	{
		"path"		"@HOME@/steam"
		"label"		""
		"apps"
		{
			"582010"		"12"
		}
	}
	"1"
	{
		"path"		"/mnt/games/SteamLibrary"
		"totalsize"		"0"
	}
	"2"
	{
		"path"		"/data/Steam"
	}
}
)") << QStringList{root, QStringLiteral("/mnt/games/SteamLibrary"), QStringLiteral("/data/Steam")};

    // The Steam folder is added although the file leaves it out, so a list that names other drives
    // alone still covers it.
    QTest::newRow("newer layout without the Steam folder")
        << QByteArray(R"("libraryfolders" { "1" { "path" "/games" } })") << QStringList{root, QStringLiteral("/games")};
    // Paths have to be cleaned before they are compared: "@HOME@/steam/" and "@HOME@/steam" differ
    // as text but are one folder.
    QTest::newRow("Steam folder listed again with a slash")
        << QByteArray(R"("libraryfolders" { "0" { "path" "@HOME@/steam/" } "1" { "path" "/games" } })")
        << QStringList{root, QStringLiteral("/games")};
    // "/games/." cleans to "/games", so the second entry is a duplicate and the first keeps its
    // place.
    QTest::newRow("one library listed twice")
        << QByteArray(R"("libraryfolders" { "1" { "path" "/games" } "2" { "path" "/games/." } })")
        << QStringList{root, QStringLiteral("/games")};

    // Here the path is the value of the numbered key itself, with no block around it. The two
    // statistics entries also hold plain values at that level, so a reader has to go by the key
    // and take numbers alone. The raw string keeps both backslashes: D:\\SteamLibrary in the file
    // unescapes to D:\SteamLibrary and ends as D:/SteamLibrary.
    QTest::newRow("older layout") << QByteArray(R"("LibraryFolders"
{
	"TimeNextStatsReport"		"1561832478"
	"ContentStatsID"		"-158337411"
	"1"		"D:\\SteamLibrary"
	"2"		"E:\\Games\\Steam"
}
)") << QStringList{root, QStringLiteral("D:/SteamLibrary"), QStringLiteral("E:/Games/Steam")};

    // The expected paths use forward slashes on each platform, so the conversion cannot be left to
    // Qt's native separator functions, which leave backslashes alone outside Windows. The trailing
    // "\\" of the second path becomes a slash and is then cleaned away.
    QTest::newRow("Windows paths in the newer layout") << QByteArray(R"("libraryfolders"
{
	"0" { "path" "C:\\Program Files (x86)\\Steam" }
	"1" { "path" "D:\\SteamLibrary\\" }
}
)") << QStringList{root, QStringLiteral("C:/Program Files (x86)/Steam"), QStringLiteral("D:/SteamLibrary")};

    // \G and \S are no escapes, so the backslash must be kept as a separator; dropping it would
    // give "D:GamesSteam".
    QTest::newRow("hand-written single backslashes")
        << QByteArray(R"("libraryfolders" { "1" "D:\Games\Steam" })")
        << QStringList{root, QStringLiteral("D:/Games/Steam")};

    // Unescaping has to come before backslashes are turned into slashes, otherwise \" would leave
    // a stray slash in the folder's name.
    QTest::newRow("escaped quotes") << QByteArray(R"("libraryfolders" { "1" { "path" "/games/My \"Best\" Games" } })")
                                    << QStringList{root, QStringLiteral("/games/My \"Best\" Games")};
    // The escaped backslash ends the path; read as an escaped quote it would
    // swallow the next library.
    QTest::newRow("escaped backslash before the closing quote")
        << QByteArray(R"("libraryfolders" { "1" { "path" "D:\\Steam Library\\" } "2" { "path" "/second" } })")
        << QStringList{root, QStringLiteral("D:/Steam Library"), QStringLiteral("/second")};

    // "//" inside quotes is part of the path (cleaned like any path's double slash).
    QTest::newRow("comments") << QByteArray(R"(// written by hand
"libraryfolders" // the libraries
{ // "9" { "path" "/in/a/comment" }
	"1"
	{
		"path"		"/games//in quotes" // after a value
	}
//	"2" { "path" "/commented/out" }
	"3" { "path" "/third" }//no space before
}
// the end)") << QStringList{root, QStringLiteral("/games/in quotes"), QStringLiteral("/third")};

    // Bare words end at white space. This is an ordinary string literal, so each \n is a real line
    // break in the file.
    QTest::newRow("unquoted keys and values") << QByteArray("libraryfolders\n{\n 1\n {\n  path /bare/path\n }\n}\n")
                                              << QStringList{root, QStringLiteral("/bare/path")};
    // The tag belongs to the value before it and has to be skipped. Read as a key, it would pair
    // with the closing brace and upset all that follows. The condition itself is not applied: the
    // library counts on each platform.
    QTest::newRow("condition tag after a value")
        << QByteArray(R"("libraryfolders" { "1" { "path" "/tagged" [$WIN32] } "2" { "path" "/next" } })")
        << QStringList{root, QStringLiteral("/tagged"), QStringLiteral("/next")};
    // The carriage return must count as white space; taken as a bare word it would shift the
    // pairing of keys and values.
    QTest::newRow("Windows line ends") << QByteArray("\"libraryfolders\"\r\n{\r\n\t\"1\"\r\n\t{\r\n\t\t\"path\"\t\t\"/crlf\"\r\n\t}\r\n}\r\n")
                                       << QStringList{root, QStringLiteral("/crlf")};
    // Keys match whatever their case, at the top, and inside an entry.
    QTest::newRow("names of other sizes of letters")
        << QByteArray(R"("LIBRARYFOLDERS" { "1" { "Path" "/upper" } })") << QStringList{root, QStringLiteral("/upper")};

    // Four ways to name no folder: an empty path, no path key, a block where the path belongs, and
    // an empty value in the older layout. None may yield a library, least of all an empty path
    // that could later stand for the current folder.
    QTest::newRow("empty and missing paths")
        << QByteArray(R"("libraryfolders" { "1" { "path" "" } "2" { "label" "no path" } "3" { "path" { } } "4" "" })")
        << QStringList{root};
    // The syntax is fine and "1" looks like an older library entry, but the top key is a different
    // one, so nothing below it counts.
    QTest::newRow("another file's top entry") << QByteArray(R"("AppState" { "1" "/not/a/library" })")
                                              << QStringList{root};
    // The right key with a plain value has no entries to read, and the value must not be taken as
    // a path.
    QTest::newRow("libraries as a value") << QByteArray(R"("libraryfolders" "/not/a/block")") << QStringList{root};

    // Broken files give the Steam folder alone, whatever they hold before the fault.
    QTest::newRow("no file") << QByteArray() << QStringList{root};
    // Unlike the null array above, this one is not null, so libraries() does write a file, one of
    // zero bytes.
    QTest::newRow("empty file") << QByteArray("") << QStringList{root};
    // The open quote swallows both closing braces and runs to the end of the file. "/first" was
    // complete by then and is dropped all the same.
    QTest::newRow("unterminated string")
        << QByteArray(R"("libraryfolders" { "1" { "path" "/first" } "2" { "path" "/never/closed } })")
        << QStringList{root};
    // The last byte is a backslash, so the reader must look for the end of the data before it
    // takes the escaped character.
    QTest::newRow("unterminated string after a backslash")
        << QByteArray(R"("libraryfolders" { "1" { "path" "/first" } "2" "/x\)") << QStringList{root};
    // The one closing brace ends entry "1"; the outer block is still open when the data ends.
    QTest::newRow("block never closed") << QByteArray(R"("libraryfolders" { "1" { "path" "/first" })")
                                        << QStringList{root};
    // Two blocks are opened and three closed. The fault comes after the last library, so the
    // reader may not return its list before it has checked the rest.
    QTest::newRow("one closing brace too many")
        << QByteArray(R"("libraryfolders" { "1" { "path" "/first" } } })") << QStringList{root};
    QTest::newRow("closing brace first") << QByteArray(R"(} "libraryfolders" { "1" "/first" })")
                                         << QStringList{root};
    QTest::newRow("block without a key") << QByteArray(R"({ "libraryfolders" { "1" "/first" } })")
                                         << QStringList{root};
    // The closing brace arrives where the value of "path" should be. It must not be consumed as
    // that value, nor may the reader carry on to "/second".
    QTest::newRow("key without a value in a block")
        << QByteArray(R"("libraryfolders" { "1" { "path" } "2" "/second" })") << QStringList{root};
    // The library block is complete here; the stray key behind it still makes the whole file count
    // as broken.
    QTest::newRow("key without a value at the end")
        << QByteArray(R"("libraryfolders" { "1" "/first" } "dangling")") << QStringList{root};
    // Without its closing bracket the tag runs to the end of the data and takes the brace with it.
    QTest::newRow("condition tag never closed")
        << QByteArray(R"("libraryfolders" { "1" "/first" [$WIN32 })") << QStringList{root};
    QTest::newRow("braces only") << QByteArray("{{{}}}") << QStringList{root};
    // This text is balanced: one outer block and 100000 inner ones are opened, and 100001 are
    // closed. Yet "/first" is not expected, so the depth alone must make the reader give up. A
    // reader that called itself for each level without a limit could exhaust the stack here.
    QTest::newRow("nested very deep") << QByteArray(R"("libraryfolders" { "1" "/first" )")
                                                + QByteArray(R"("a" { )").repeated(100000)
                                                + QByteArray("}").repeated(100001)
                                          << QStringList{root};
    // Each brace lacks a key, so reading should stop at the first one; the length shows up a
    // reader that descends before it checks.
    QTest::newRow("opening braces without end") << QByteArray("{").repeated(100000) << QStringList{root};
    // 37 is odd, so (i * 37) % 256 runs through all 256 byte values before it repeats, starting 0,
    // 37, 74. The 4096 bytes hold each value 16 times, in the same order on each run.
    QByteArray noise;
    for (int i = 0; i < 4096; ++i)
        noise += char((i * 37) % 256);
    QTest::newRow("binary noise") << noise << QStringList{root};
}

void TestSteam::libraries()
{
    QFETCH(QByteArray, vdf);
    QFETCH(QStringList, expected);

    QTemporaryDir home;
    QVERIFY(home.isValid());
    // Has to match the "@HOME@/steam" that the table uses for the Steam folder.
    const QString root = home.path() + QStringLiteral("/steam");
    // Made even when no library file follows, so that the "no file" row differs from the others in
    // the file alone.
    QVERIFY(QDir().mkpath(root + QStringLiteral("/steamapps")));
    if (!vdf.isNull())
        QVERIFY(writeLibraryFile(root, vdf, home.path()));

    // Guards against work that grows much faster than the input, which the rows with 100000 braces
    // would show. The limit is wide so that a slow machine does not fail the test.
    QElapsedTimer timer;
    timer.start();
    const QStringList libraries = gw::steamLibraries(root);
    QVERIFY2(timer.elapsed() < 10000, "reading one small file took more than ten seconds");
    // Compares order as well as content, since the search for the game goes through the libraries
    // in this order.
    QCOMPARE(libraries, placed(expected, home.path()));
    // A path given with a slash at the end or the other separators names the same folder.
    QCOMPARE(gw::steamLibraries(QDir::toNativeSeparators(root + QLatin1Char('/'))), libraries);
}

void TestSteam::noSteamFolderNoLibraries()
{
    // With a folder given, the result holds at least that folder; with an empty path there is none
    // to add, so the list must be empty and not hold one empty string.
    QCOMPARE(gw::steamLibraries(QString()), QStringList());
}

void TestSteam::gameFolder_data()
{
    QTest::addColumn<QByteArray>("steamVdf");   // of ~/.steam/steam
    QTest::addColumn<QByteArray>("flatpakVdf"); // of the Flatpak Steam folder
    QTest::addColumn<QStringList>("games");     // game folders holding the program ("/" at the end: a folder in its place)
    QTest::addColumn<QString>("expected");

    // The same relative strings serve as places to put the program and as expected results, so a
    // row cannot disagree with itself about a path.
    const QString inSteam = steamFolder + QLatin1Char('/') + gameBelowLibrary;
    const QString inLib1 = QStringLiteral("lib1/") + gameBelowLibrary;
    const QString inLib2 = QStringLiteral("lib2/") + gameBelowLibrary;
    const QString inFlatpak = flatpakSteam + QLatin1Char('/') + gameBelowLibrary;

    QTest::newRow("in the second library") << twoLibraries << QByteArray() << QStringList{inLib2} << inLib2;
    // The games are named lib2 first on purpose: the winner must follow the order of the library
    // file, not that in which the folders were made.
    QTest::newRow("in two libraries: the first") << twoLibraries << QByteArray() << QStringList{inLib2, inLib1}
                                                 << inLib1;
    QTest::newRow("in the Steam folder itself") << twoLibraries << QByteArray() << QStringList{inLib2, inSteam}
                                                << inSteam;
    // The first Steam folder and its libraries hold no game, so the search has to go on to the
    // second folder and read that one's own library file.
    QTest::newRow("in a library of the second Steam folder")
        << twoLibraries << QByteArray(R"("libraryfolders" { "1" { "path" "@HOME@/flatlib" } })")
        << QStringList{QStringLiteral("flatlib/") + gameBelowLibrary} << QStringLiteral("flatlib/") + gameBelowLibrary;
    // The libraries of the first Steam folder, lib2 among them, are searched before the second
    // Steam folder is looked at, even though the game lies directly in the second.
    QTest::newRow("first Steam folder before the second") << twoLibraries << QByteArray()
                                                          << QStringList{inFlatpak, inLib2} << inLib2;
    QTest::newRow("older layout") << QByteArray(R"("LibraryFolders" { "ContentStatsID" "-1" "1" "@HOME@/lib2" })")
                                  << QByteArray() << QStringList{inLib2} << inLib2;
    QTest::newRow("missing") << twoLibraries << QByteArray() << QStringList() << QString();
    // makeProgram puts the program into "Other Game" here, so lib1 does hold a file of the right
    // name, but under a folder name that the search does not accept.
    QTest::newRow("game folder without its program")
        << twoLibraries << QByteArray() << QStringList{QStringLiteral("lib1/steamapps/common/Other Game")}
        << QString();
    // The trailing slash makes a directory named like the program in lib1. The search must pass
    // over it and go on to lib2, not stop at the first match by name.
    QTest::newRow("a folder in the program's place is skipped")
        << twoLibraries << QByteArray() << QStringList{inLib1 + QLatin1Char('/'), inLib2} << inLib2;
    // The outer block is never closed, so the file gives the Steam folder alone and lib2 stays
    // unknown although the game is there.
    QTest::newRow("library of a broken file") << QByteArray(R"("libraryfolders" { "1" { "path" "@HOME@/lib2" })")
                                              << QByteArray() << QStringList{inLib2} << QString();
    // The game exists in lib2, but no library file mentions it; folders are not found by looking
    // around the home.
    QTest::newRow("library in no file") << QByteArray() << QByteArray() << QStringList{inLib2} << QString();
}

void TestSteam::gameFolder()
{
    QFETCH(QByteArray, steamVdf);
    QFETCH(QByteArray, flatpakVdf);
    QFETCH(QStringList, games);
    QFETCH(QString, expected);

    QTemporaryDir home;
    QVERIFY(home.isValid());
    // Both Steam folders exist in each row, so both are expected as roots whatever the games are.
    for (const QString &root : {steamFolder, flatpakSteam})
        QVERIFY(QDir().mkpath(under(home.path(), root)));
    if (!steamVdf.isNull())
        QVERIFY(writeLibraryFile(under(home.path(), steamFolder), steamVdf, home.path()));
    if (!flatpakVdf.isNull())
        QVERIFY(writeLibraryFile(under(home.path(), flatpakSteam), flatpakVdf, home.path()));
    for (const QString &game : games)
        QVERIFY(makeProgram(home.path(), game));
    // Every library folder exists, the game or not.
    QVERIFY(QDir().mkpath(under(home.path(), QStringLiteral("lib1/steamapps/common"))));
    QVERIFY(QDir().mkpath(under(home.path(), QStringLiteral("lib2/steamapps/common"))));

#ifdef Q_OS_WIN
    // On Windows steamRoots() takes the folder from the registry, so the list is built by hand
    // there. Elsewhere the real function supplies it and is checked on the way.
    const QStringList roots = under(home.path(), QStringList{steamFolder, flatpakSteam});
#else
    const QStringList roots = gw::steamRoots(home.path());
    QCOMPARE(roots, under(home.path(), QStringList{steamFolder, flatpakSteam}));
#endif
    const QString found = gw::findGameFolder(roots);
    QCOMPARE(found, under(home.path(), expected));
    // Ties the two functions together: whatever findGameFolder() returns must pass isGameFolder(),
    // and the empty result for "not found" must fail it.
    QCOMPARE(gw::isGameFolder(found), !expected.isEmpty());
}

void TestSteam::isGameFolder_data()
{
    QTest::addColumn<QString>("folder"); // below the fake home; "<none>": the empty path
    QTest::addColumn<bool>("expected");

    QTest::newRow("holds the program") << QStringLiteral("game") << true;
    QTest::newRow("a folder in the program's place") << QStringLiteral("folder") << false;
    // "parent" holds "game", which holds the program; the check looks in the given folder and does
    // not descend.
    QTest::newRow("program one level deeper") << QStringLiteral("parent") << false;
    QTest::newRow("empty folder") << QStringLiteral("empty") << false;
    QTest::newRow("missing folder") << QStringLiteral("missing") << false;
    // Given the program's own path, the check would look for a program below a file, so the answer
    // is no.
    QTest::newRow("the program file itself") << QStringLiteral("game/MonsterHunterWorld.exe") << false;
    QTest::newRow("no path") << QStringLiteral("<none>") << false;
}

void TestSteam::isGameFolder()
{
    QFETCH(QString, folder);
    QFETCH(bool, expected);

    QTemporaryDir home;
    QVERIFY(home.isValid());
    // All the folders are made for each row; the row then picks one. "missing" is the one that is
    // not made.
    QVERIFY(makeProgram(home.path(), QStringLiteral("game")));
    QVERIFY(makeProgram(home.path(), QStringLiteral("folder/")));
    QVERIFY(makeProgram(home.path(), QStringLiteral("parent/game")));
    QVERIFY(QDir().mkpath(under(home.path(), QStringLiteral("empty"))));
    // The empty path must not be taken as the current folder, which holds the program here.
    QVERIFY(QDir::setCurrent(home.path() + QStringLiteral("/game")));

    const QString path = folder == QLatin1String("<none>") ? QString() : under(home.path(), folder);
    QCOMPARE(gw::isGameFolder(path), expected);
    // Leaves the temporary folder before it is deleted at the end of the function. Windows refuses
    // to remove a process's current folder, and later tests should not start in one that is gone.
    QVERIFY(QDir::setCurrent(QDir::tempPath()));
}

void TestSteam::pickerStart_data()
{
    QTest::addColumn<QStringList>("roots");   // below the fake home
    QTest::addColumn<QStringList>("folders"); // made below the fake home
    QTest::addColumn<QByteArray>("vdf");      // of "steam"
    QTest::addColumn<QString>("expected");

    // Lists "lib" even in rows that do not create it, so a listed library without a games folder
    // must be passed over.
    const QByteArray libraries = R"("libraryfolders" { "0" { "path" "@HOME@/steam" } "1" { "path" "@HOME@/lib" } })";
    const QString steam = QStringLiteral("steam");
    const QString other = QStringLiteral("other");

    // Both games folders exist, and the Steam folder's own wins because it comes first among the
    // libraries.
    QTest::newRow("the Steam folder's games") << QStringList{steam}
                                               << QStringList{QStringLiteral("steam/steamapps/common"),
                                                              QStringLiteral("lib/steamapps/common")}
                                               << libraries << QStringLiteral("steam/steamapps/common");
    QTest::newRow("a library's games") << QStringList{steam} << QStringList{QStringLiteral("lib/steamapps/common")}
                                       << libraries << QStringLiteral("lib/steamapps/common");
    // An existing games folder under a later Steam folder beats the first Steam folder itself, so
    // all roots are searched before the fallback is used.
    QTest::newRow("the second Steam folder's games")
        << QStringList{steam, other} << QStringList{QStringLiteral("other/steamapps/common")} << libraries
        << QStringLiteral("other/steamapps/common");
    // With no games folder anywhere the picker opens in the first Steam folder that exists.
    QTest::newRow("no games folder: the Steam folder") << QStringList{steam, other} << QStringList{} << libraries
                                                       << steam;
    QTest::newRow("first Steam folder missing") << QStringList{QStringLiteral("missing"), other} << QStringList{}
                                                << QByteArray() << other;
    // A folder that does not exist is not offered; the empty result tells the caller there is no
    // place to start from.
    QTest::newRow("every Steam folder missing") << QStringList{QStringLiteral("missing")} << QStringList{}
                                                << QByteArray() << QString();
    QTest::newRow("no Steam folder") << QStringList{} << QStringList{} << QByteArray() << QString();
}

void TestSteam::pickerStart()
{
    QFETCH(QStringList, roots);
    QFETCH(QStringList, folders);
    QFETCH(QByteArray, vdf);
    QFETCH(QString, expected);

    QTemporaryDir home;
    QVERIFY(home.isValid());
    // "steam" and "other" exist in each row, but without "common" below steamapps, so the games
    // folders are those the row itself asks for.
    QVERIFY(QDir().mkpath(home.path() + QStringLiteral("/steam/steamapps")));
    QVERIFY(QDir().mkpath(home.path() + QStringLiteral("/other/steamapps")));
    for (const QString &folder : folders)
        QVERIFY(QDir().mkpath(under(home.path(), folder)));
    if (!vdf.isNull())
        QVERIFY(writeLibraryFile(home.path() + QStringLiteral("/steam"), vdf, home.path()));

    QCOMPARE(gw::likeliestGameParent(under(home.path(), roots)), under(home.path(), expected));
}

void TestSteam::roots_data()
{
    QTest::addColumn<QStringList>("folders"); // made below the fake home
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("none") << QStringList{} << QStringList{};
    // The folders are created in the reverse of the expected order, so the result cannot owe its
    // order to the file system.
    QTest::newRow("all three, likeliest first") << QStringList{flatpakSteam, desktopSteam, steamFolder}
                                                << QStringList{steamFolder, desktopSteam, flatpakSteam};
    QTest::newRow("desktop Steam only") << QStringList{desktopSteam} << QStringList{desktopSteam};
    QTest::newRow("Flatpak Steam only") << QStringList{flatpakSteam} << QStringList{flatpakSteam};
    // Steam's parent folders can exist without Steam, so their presence must not be enough.
    QTest::newRow("Steam's parent folders only")
        << QStringList{QStringLiteral(".steam"), QStringLiteral(".local/share"), QStringLiteral(".var/app")}
        << QStringList{};
}

void TestSteam::roots()
{
#ifdef Q_OS_WIN
    QSKIP("Steam's folder comes from the registry on Windows");
#else
    QFETCH(QStringList, folders);
    QFETCH(QStringList, expected);

    QTemporaryDir home;
    QVERIFY(home.isValid());
    for (const QString &folder : folders)
        QVERIFY(QDir().mkpath(under(home.path(), folder)));

    QCOMPARE(gw::steamRoots(home.path()), under(home.path(), expected));
#endif
}

// ~/.steam/steam is usually a link to Steam's real folder; a file there is no Steam folder.
void TestSteam::linkedRootsCountOnce()
{
#ifdef Q_OS_WIN
    QSKIP("Steam's folder comes from the registry on Windows");
#else
    QTemporaryDir home;
    QVERIFY(home.isValid());
    // The folder that holds the link has to exist before the link can be made, and the target is
    // made first so that the link does not dangle.
    QVERIFY(QDir().mkpath(under(home.path(), desktopSteam)));
    QVERIFY(QDir().mkpath(under(home.path(), QStringLiteral(".steam"))));
    QString why;
    QVERIFY2(makeLink(under(home.path(), desktopSteam), under(home.path(), steamFolder), &why), qPrintable(why));
    // Two paths lead to one folder. It is reported once, under the earlier path in the order of
    // preference, and that path is kept as the link and not resolved to its target.
    QCOMPARE(gw::steamRoots(home.path()), QStringList{under(home.path(), steamFolder)});

    // Removing a link leaves its target alone, so the desktop Steam folder is still there for the
    // second half of the test.
    QVERIFY(QFile::remove(under(home.path(), steamFolder)));
    QVERIFY(writeFile(under(home.path(), steamFolder), QByteArray("not a folder")));
    QCOMPARE(gw::steamRoots(home.path()), QStringList{under(home.path(), desktopSteam)});
#endif
}

void TestSteam::registryNamesSteam_data()
{
    QTest::addColumn<QString>("stored"); // SteamPath; "@STEAM@" is the Steam folder, "@LOWER@" it in lower case
    QTest::addColumn<bool>("found");
    QTest::newRow("as Steam writes it: lower case, forward slashes") << "@LOWER@" << true;
    QTest::newRow("backslashes") << "@STEAM@" << true;
    // The slash becomes a backslash in the test below, so the stored value ends in "Steam\".
    QTest::newRow("trailing separator") << "@STEAM@/" << true;
    QTest::newRow("a folder that is gone") << "@STEAM@/gone" << false;
    QTest::newRow("empty") << "" << false;
}

void TestSteam::registryNamesSteam()
{
    // On Windows Steam names its folder in HKEY_CURRENT_USER\Software\Valve\Steam,
    // value SteamPath. The test writes that key, so it runs only in the
    // private Wine prefix of the test runner (GARBWRIGHT_WINE_TEST=1), never
    // in a player's registry.
#ifndef Q_OS_WIN
    QSKIP("Steam's folder is read from the registry on Windows only");
#else
    // This has to stand before the first access to the registry, or an ordinary test run would
    // change the user's own settings.
    if (qEnvironmentVariableIntValue("GARBWRIGHT_WINE_TEST") != 1)
        QSKIP("writes the registry: runs only under Wine with a private prefix (GARBWRIGHT_WINE_TEST=1)");
    QFETCH(QString, stored);
    QFETCH(bool, found);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Spaces, brackets and letters beyond ASCII check that the path survives the registry
    // unharmed. The lower-case row turns "Ü" into "ü" too, so finding the folder relies on a file
    // system that ignores case for such letters.
    const QString steam = dir.path() + QStringLiteral("/Program Files (x86)/Gärten Ü/Steam");
    // Creates the Steam folder along with the game, since the program lies below it.
    QVERIFY(writeFile(steam + QLatin1Char('/') + gameBelowLibrary + QStringLiteral("/MonsterHunterWorld.exe"), ""));
    QString value = stored;
    value.replace(QStringLiteral("@LOWER@"), steam.toLower());
    value.replace(QStringLiteral("@STEAM@"), QDir::toNativeSeparators(steam));
    // Runs after the placeholders are filled in, so that it reaches the row's own suffix:
    // "@STEAM@/gone" ends in "\Steam\gone". In the lower-case row slashes replace slashes and
    // nothing changes.
    value.replace(QLatin1Char('/'), stored.startsWith(QLatin1String("@LOWER@")) ? QLatin1Char('/') : QLatin1Char('\\'));

    QSettings registry(QStringLiteral("HKEY_CURRENT_USER\\Software\\Valve\\Steam"), QSettings::NativeFormat);
    // An invalid variant means the value was not there before, which the guard below treats
    // differently from an empty one.
    const QVariant before = registry.value(QStringLiteral("SteamPath"));
    // Runs on each way out, also when a failed comparison returns early. It is declared after the
    // settings object and the old value, so both still exist when it uses them.
    const auto restore = qScopeGuard([&] {
        if (before.isValid())
            registry.setValue(QStringLiteral("SteamPath"), before);
        else
            registry.remove(QStringLiteral("SteamPath"));
        registry.sync();
    });
    registry.setValue(QStringLiteral("SteamPath"), value);
    // Writes the value out now, so that steamRoots() reads the new one from the registry.
    registry.sync();

    const QStringList roots = gw::steamRoots();
    if (!found) {
        QCOMPARE(roots, QStringList());
        return;
    }
    QCOMPARE(roots.size(), 1);
    // Compared as QDir, not as text, because the stored path may differ in case and separators
    // from the one the test built.
    QCOMPARE(QDir(roots.first()), QDir(steam));
    QCOMPARE(QDir(gw::findGameFolder(roots)), QDir(steam + QLatin1Char('/') + gameBelowLibrary));
#endif
}

// Needs no display, as the main function sets up a QCoreApplication. The moc file is included
// below because the class with Q_OBJECT is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestSteam)
#include "tst_steam.moc"
