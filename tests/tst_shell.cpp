// The program's start, the window's first state, the mode switch, the folder
// settings with the start-up check, and the language menu.
#include "gui/armorpage.h"
#include "gui/settings.h"
#include "gui/setupdialog.h"
#include "gui/startup.h"
#include "gui/weaponpage.h"
#include "testenv.h"
#include "widgets.h"
#include "windowfixture.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QProcess>
#include <QScrollArea>
#include <QScrollBar>
#include <QGroupBox>
#include <QSplitter>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QMenu>
#include <QUrl>
#include <QWheelEvent>

#include <memory>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTranslator>

namespace {
// Shared ending of the three warnings below, beginning with the blank line that sets it apart from
// the text before it. It has to stay defined above them: constants in one source file are
// initialised from top to bottom, so a later tail would still be empty when it is appended.
const QString tail = QStringLiteral(
    "\n\nPut the pl and wp folders side by side in one folder.\n\nThe help page \"Extracting the game's data\" in "
    "the Help menu explains how.");
// Named after what was found, while the text tells the player what is lacking: a folder with wp
// but no pl gives this one. extractedPickerChecksTheFolder() compares these warnings as whole
// strings, so a changed word or line break in the program must be changed here too.
const QString onlyWeapons =
    QStringLiteral("Your extracted chunk folder holds only weapon files, so you can't transmog armor.\n\nTo "
                   "transmog armor, extract the armor data (pl) from the game too.")
    + tail;
const QString onlyArmors =
    QStringLiteral("Your extracted chunk folder holds only armor files, so you can't transmog weapons.\n\nTo "
                   "transmog weapons, extract the weapon data (wp) from the game too.")
    + tail;
const QString emptyChunk =
    QStringLiteral("Your extracted chunk folder is empty, or it holds neither the armor (pl) nor the weapon (wp) "
                   "files.\n\nFor Garbwright to work, extract the armor and weapon data from the game.")
    + tail;

// The state lines of the setup dialog.
const QString gameChecked = QStringLiteral("Checked: it holds MonsterHunterWorld.exe.");
// Unlike gameChecked, this is the line for a folder the program located by itself;
// firstStartFindsTheGame() expects it to remain while the player deals with the other folder.
const QString gameFound = QStringLiteral("Found through Steam: it holds MonsterHunterWorld.exe.");
const QString gameNotSet = QStringLiteral("Not chosen yet. Choose the folder that holds MonsterHunterWorld.exe.");
const QString gameNoExe = QStringLiteral(
    "This folder does not hold MonsterHunterWorld.exe, so nothing is installed there. Choose the folder that holds "
    "it.");
const QString gameGone =
    QStringLiteral("Missing: this folder does not exist. Choose the folder that holds MonsterHunterWorld.exe.");
// The %1 survives setup(), which joins its parts without arg(). The test that uses this line fills
// it in later with the refused folder in native separators, because the path is known only once
// its TestEnv exists.
const QString gameRefused = QStringLiteral("\"%1\" does not hold MonsterHunterWorld.exe, so it is not the Monster "
                                           "Hunter World folder. Nothing was changed.");
const QString dataChecked = QStringLiteral("Checked: it holds the pl (armor) and wp (weapon) folders.");
const QString dataNotSet = QStringLiteral(
    "Not chosen yet. Choose the folder into which you extracted the game's pl (armor) and wp (weapon) folders.");
const QString dataOnlyWp = QStringLiteral("It holds only the wp (weapon) folder, so armors cannot be transmogged. "
                                          "Extract the pl (armor) folder beside it.");
const QString dataOnlyPl = QStringLiteral("It holds only the pl (armor) folder, so weapons cannot be transmogged. "
                                          "Extract the wp (weapon) folder beside it.");
const QString dataEmpty = QStringLiteral("It holds neither the pl (armor) nor the wp (weapon) folder. Choose the "
                                         "folder into which you extracted them.");
// A question rather than a plain state: the dialog offers the parent folder here, and the "parent"
// step of the setup tests accepts it. The tool button asks the same question in a message box,
// with the path added.
const QString dataIsPl = QStringLiteral("This is the pl folder; use the folder above?");

// Builds the text expected in the answerer's event list for one look at the setup dialog, for
// example "setup: Checked: ... | Not chosen yet. ...". The game's state comes first, the extracted
// data's second; swapped arguments would fail the comparisons without a hint at the cause.
QString setup(const QString &game, const QString &data)
{
    return QStringLiteral("setup: ") + game + QStringLiteral(" | ") + data;
}
} // namespace

// Drives the real main window through its widgets. Qt Test runs each slot by itself, and a slot
// named with _data supplies the rows for the slot of the same name. Tests commonly create a
// TestEnv, prepare folders and settings, create a ModalAnswerer and only then a MainWindow. That
// order matters: the window's constructor reads the settings and may already run the setup dialog,
// which would wait for a player if no answerer existed. Afterwards the tests compare widgets,
// stored settings and the recorded events, messages and dialogs.
class TestShell : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void programRunsAndExitsWithZeroWhenClosed();
    void realProgramStartsOffscreen();
    void settingsStayInTheTestsFile_data();
    void settingsStayInTheTestsFile();
    void settingsTakeTheirStore();
    void printWindowAsksNothingAndCountsWhatItShows();
    void startupTranslation_data();
    void startupTranslation();
    void languageCodeOfLocale_data();
    void languageCodeOfLocale();
    void localeWithoutRegionIsStoredOnce();
    void firstWindowState();
    void modeSwitchBothWays();
    void windowFitsAndKeepsItsSize_data();
    void windowFitsAndKeepsItsSize();
    void laptopScreenNeedsNoSidewaysScrolling();
    void wheelOverAnUnclickedBoxScrollsTheWindow();
    void folderCheck_data();
    void folderCheck();
    void storedFolderWithoutTheGameIsChosenAgain();
    void setupDialogCancelFlows_data();
    void setupDialogCancelFlows();
    void storedPlFolderOffersTheFolderAbove();
    void setupFromTheMenu();
    void gamePickerStoresChoiceAndKeepsOldOnCancel();
    void gamePickerRefusesFolderWithoutGame_data();
    void gamePickerRefusesFolderWithoutGame();
    void firstStartFindsTheGame_data();
    void firstStartFindsTheGame();
    void extractedPickerChecksTheFolder_data();
    void extractedPickerChecksTheFolder();
    void folderFieldsAreReadOnly();
    void languageMenu_data();
    void languageMenu();
    void languageChoice();
    void creditShownOnlyWhenItNamesSomeone_data();
    void creditShownOnlyWhenItNamesSomeone();
    void fixedTextsStayEnglishUnderTranslation();
    void pageFormsTranslateInTheWindowContext();
    void helpLinks_data();
    void helpLinks();
    void toolPageLinkOnlyWithAnAddress();
    void helpMenuOpensTheBundledPages_data();
    void helpMenuOpensTheBundledPages();
    void aboutNamesVersionLicenceAndQt();
    void typeBoxShowsEveryNameWhole();
    void installedPanelSharesTheRoomByAHandle();
};

// Runs the whole application function in this process, on the application object Qt Test has
// already created. The window belongs to that function, so the test can reach it only from inside
// the running event loop, by searching the top-level widgets.
void TestShell::programRunsAndExitsWithZeroWhenClosed()
{
    TestEnv env;
    env.setCompleteFolders();
    // With a language stored this counts as a later start, and with complete folders the setup
    // dialog has nothing to ask, so the run should produce no message.
    Settings().setLanguage(QStringLiteral("en"));
    ModalAnswerer answerer;
    bool windowWasVisible = false;
    // Must be queued before runApplication(), which does not return until the window is closed.
    // The captured flag outlives the call, and it stays false if no MainWindow is found, so the
    // check after the run also proves that the window existed.
    QTimer::singleShot(300, [&] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (qobject_cast<MainWindow *>(w)) {
                windowWasVisible = w->isVisible();
                w->close();
            }
        }
    });
    const int code = gw::runApplication(*qApp);
    QCOMPARE(code, 0);
    QVERIFY(windowWasVisible);
    QCOMPARE(answerer.messages, QStringList());
}

void TestShell::realProgramStartsOffscreen()
{
    // The built program, copied into a fresh application folder, with its
    // settings in a temporary place: it starts and keeps running (no crash,
    // no missing library) until it is stopped.
    const QString program = qEnvironmentVariable("GARBWRIGHT_PROGRAM");
    // Skips instead of failing when the test binary is started by hand, since the path of the
    // built program comes from the environment.
    if (program.isEmpty() || !QFileInfo::exists(program))
        QSKIP("GARBWRIGHT_PROGRAM is not set; run the tests through ctest");
#ifdef Q_OS_WIN
    // The program keeps its settings in the registry: only in the private
    // Wine prefix of the test runner, never in a player's.
    if (qEnvironmentVariableIntValue("GARBWRIGHT_WINE_TEST") != 1)
        QSKIP("writes the registry: runs only under Wine with a private prefix (GARBWRIGHT_WINE_TEST=1)");
    const QString registryKey = QStringLiteral("HKEY_CURRENT_USER\\Software\\Garbwright\\velrond");
    // An empty key removes everything below this registry key. Without that, a language left by an
    // earlier run would satisfy the wait further down before this program had stored anything.
    QSettings(registryKey, QSettings::NativeFormat).remove(QString());
#endif
    TestEnv env;
    const QString copy = env.app + QLatin1Char('/') + QFileInfo(program).fileName();
    QVERIFY(QFile::copy(program, copy));
    // The copy needs the original's execute permission, or the system could refuse to start it on
    // Linux.
    QFile(copy).setPermissions(QFile(program).permissions());
    QProcess process;
    // Starts from the full system environment, so the program still finds its libraries, and
    // changes three entries: no display is needed, and configuration and home folder lie below the
    // test's root. On Linux that is what keeps a user's real settings untouched.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), env.root + QStringLiteral("/xdg"));
    environment.insert(QStringLiteral("HOME"), env.root + QStringLiteral("/home"));
    process.setProcessEnvironment(environment);
    process.start(copy, QStringList());
    QVERIFY2(process.waitForStarted(10000), qPrintable(process.errorString()));
    // Here a timeout is the success: waitForFinished() returns false when the program is still
    // running after 1.5 seconds. If it has ended by then, its error output becomes the failure
    // message.
    QVERIFY2(!process.waitForFinished(1500), process.readAllStandardError().constData());
    QCOMPARE(process.state(), QProcess::Running);
#ifdef Q_OS_WIN
    // Its first start stores the language in the registry (a program start
    // under Wine may take a while).
    const auto clearRegistry = qScopeGuard([&] { QSettings(registryKey, QSettings::NativeFormat).remove(QString()); });
    // Creates a new QSettings for each poll and waits up to 30 seconds for the language to appear,
    // leaving as soon as it does.
    QTRY_VERIFY_WITH_TIMEOUT(QSettings(registryKey, QSettings::NativeFormat).contains(QStringLiteral("language")),
                             30000);
#endif
    // A killed process runs no destructors, so whatever the checks below look for must already
    // have been written while the program was running. Waiting for its end keeps it from touching
    // files during those checks.
    process.kill();
    process.waitForFinished(5000);
    // The program itself uses the system's own store, not the tests' file.
    QVERIFY(!QFileInfo::exists(env.settingsFile));
#ifndef Q_OS_WIN
    // Its settings went to the temporary place.
    QVERIFY(QFileInfo::exists(env.root + QStringLiteral("/xdg/Garbwright/velrond.conf")));
#endif
}

void TestShell::settingsStayInTheTestsFile_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::newRow("game folder on a drive, with spaces and umlauts")
        << "MHWFolder" << "C:\\Spiele\\Gärten Ü\\steamapps\\common\\Monster Hunter World";
    QTest::newRow("extracted folder with a trailing backslash") << "ExtractedFolder" << "D:\\Entpackt\\chunk\\";
    QTest::newRow("network folder") << "MHWFolder" << "\\\\nas\\spiele\\Monster Hunter World";
    QTest::newRow("Qt's separators") << "ExtractedFolder" << "C:/Spiele/Gärten Ü/chunk";
    QTest::newRow("language") << "language" << "de";
}

// Writes through the setter that belongs to the key, then reads the value in three ways: through a
// new Settings, through a plain QSettings on the test's file, and through the environment's
// helper. The last two show that the value sits in that file under exactly this key name.
void TestShell::settingsStayInTheTestsFile()
{
    // What the program stores comes back unchanged, backslashes and non-ASCII
    // letters included, and goes to the test's own file: never to the
    // registry or the home folder.
    QFETCH(QString, key);
    QFETCH(QString, value);
    TestEnv env;
    {
        // The inner block ends the writing object before anything is read, so its pending changes
        // have been handed over and the second object does not depend on the first one being
        // alive.
        Settings settings;
        if (key == QLatin1String("MHWFolder"))
            settings.setGameFolder(value);
        else if (key == QLatin1String("ExtractedFolder"))
            settings.setExtractedFolder(value);
        else
            settings.setLanguage(value);
    }
    const Settings again;
    // Mirrors the choice of setter above: a key that is neither of the two folders counts as the
    // language. A row with a new key needs a branch in both places.
    const QString read = key == QLatin1String("MHWFolder")       ? again.gameFolder()
                         : key == QLatin1String("ExtractedFolder") ? again.extractedFolder()
                                                                   : again.language();
    QCOMPARE(read, value);
    QCOMPARE(QSettings(env.settingsFile, QSettings::IniFormat).value(key).toString(), value);
    QCOMPARE(env.setting(key).toString(), value);
#ifdef Q_OS_WIN
    // On Windows the native store is the registry, so the key must be absent there; a value found
    // in both places would mean that the program's own settings were changed by the test.
    QVERIFY(!QSettings(QStringLiteral("HKEY_CURRENT_USER\\Software\\Garbwright\\velrond"), QSettings::NativeFormat)
                 .contains(key));
#endif
}

// Passes a QSettings on a file of its own into the constructor, which takes ownership of it, and
// then checks both directions: the values are in that file, and a default Settings neither sees
// them nor has created the test's usual file.
void TestShell::settingsTakeTheirStore()
{
    // Given a store, the settings read and write it and nothing else.
    TestEnv env;
    const QString own = env.root + QStringLiteral("/own.ini");
    {
        Settings settings(std::make_unique<QSettings>(own, QSettings::IniFormat));
        settings.setGameFolder(QStringLiteral("E:\\Gärten Ü"));
        settings.setLink(Settings::Link::ToolPage, QStringLiteral(" https://example.org/tool "));
    }
    QCOMPARE(QSettings(own, QSettings::IniFormat).value(QStringLiteral("MHWFolder")).toString(),
             QStringLiteral("E:\\Gärten Ü"));
    const Settings reread(std::make_unique<QSettings>(own, QSettings::IniFormat));
    QCOMPARE(reread.link(Settings::Link::ToolPage), QStringLiteral("https://example.org/tool"));
    // The default store still reports no game folder. Reading alone must not create its file
    // either, which the next check relies on.
    QCOMPARE(Settings().gameFolder(), QString());
    QVERIFY(!QFileInfo::exists(env.settingsFile));
}

// Compares the full text of describeContents() with counts taken from the window's own widgets and
// catalogues, so the test holds when armor sets or weapons are added. The fixed 14 is the number
// of weapon types listed in firstWindowState().
void TestShell::printWindowAsksNothingAndCountsWhatItShows()
{
    // No settings at all: an interactive start would ask for both folders;
    // the inspecting one asks nothing and counts the mod as a look.
    TestEnv env;
    // A folder with a head subfolder below mods is enough to count as a mod that offers a look. It
    // adds to the list of looks but not to the armor that can be worn, so the first number may
    // differ from the second.
    QVERIFY(QDir().mkpath(env.app + QStringLiteral("/mods/My Mod/head")));
    ModalAnswerer answerer;
    const MainWindow w(nullptr, MainWindow::Start::Inspect);
    // Checked right after construction, because that is where an interactive window would have run
    // its setup dialog.
    QCOMPARE(answerer.events, QStringList());
    const WindowWidgets ui(&w);
    const int armors = w.armorPage()->catalogue().entries().size();
    const QString expected = QStringLiteral("window title: Garbwright\narmor list entries: %1\nworn armor entries: %2\n"
                                            "weapon types: 14\narmor catalogue: %3\nweapon catalogue: %4\n")
                                 .arg(ui.listWidgetArmors->count())
                                 .arg(armors) // the built-in sets and "Custom", not the mod
                                 .arg(armors)
                                 .arg(w.weaponPage()->catalogue().entries().size());
    QCOMPARE(w.describeContents(), expected);
    QVERIFY(ui.listWidgetArmors->count() > 0);
    QCOMPARE(ui.comboBoxTargetedArmor->count(), armors);
}

// A first start tries one full path built from the locale, while a later start passes a bare file
// name and a directory. That is why fileTried begins with a slash in the first three rows and has
// neither slash nor suffix in the last two.
void TestShell::startupTranslation_data()
{
    QTest::addColumn<QString>("stored");     // "" = nothing stored yet
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("qmFiles"); // present in languages/
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<QString>("fileTried");   // relative to the application folder
    QTest::addColumn<QString>("storedAfter");
    QTest::addColumn<bool>("debugLines");

    QTest::newRow("first start, en_US, file present")
        << "" << "en_US" << QStringList{"translation_en.qm"} << true << "/languages/translation_en.qm" << "en"
        << false;
    // The code is stored although its file is missing: kr_KR gives kr, translation_kr.qm is not
    // there, nothing is loaded, and the language is still kr afterwards. The next start is then no
    // first start any more.
    QTest::newRow("first start, file missing") << "" << "kr_KR" << QStringList{"translation_en.qm"} << false
                                                << "/languages/translation_kr.qm" << "kr" << false;
    QTest::newRow("first start, locale without region") << "" << "C" << QStringList{"translation_C.qm"} << true
                                                        << "/languages/translation_C.qm" << "C" << false;
    // The stored language wins over the locale: jp is tried although the system reports en_US.
    QTest::newRow("later start, jp present") << "jp" << "en_US" << QStringList{"translation_jp.qm"} << true
                                              << "translation_jp" << "jp" << true;
    QTest::newRow("later start, file missing") << "de" << "en_US" << QStringList{"translation_jp.qm"} << false
                                                << "translation_de" << "de" << true;
}

// Prepares the languages folder and the stored code for the row, calls the loader once, and
// compares both what it returned and what it left behind in the translator, the settings and the
// debug output.
void TestShell::startupTranslation()
{
    QFETCH(QString, stored);
    QFETCH(QString, locale);
    QFETCH(QStringList, qmFiles);
    QFETCH(bool, loaded);
    QFETCH(QString, fileTried);
    QFETCH(QString, storedAfter);
    QFETCH(bool, debugLines);

    TestEnv env;
    // A real compiled translation is copied under each name, because the row's loaded flag depends
    // on QTranslator accepting the contents and not just on the file's presence.
    for (const QString &file : qmFiles)
        QVERIFY(copyTranslation(QStringLiteral("done"), env.app + QStringLiteral("/languages/") + file));
    Settings settings;
    if (!stored.isEmpty())
        settings.setLanguage(stored);

    QTranslator translator;
    // Has to exist before the call, or the loader's debug lines would be missed. They are read
    // directly afterwards, before other code can add to them.
    DebugCapture debug;
    const gw::TranslationChoice choice = gw::loadStartupTranslation(settings, translator, env.app, locale);
    const QStringList lines = debug.lines();

    QCOMPARE(choice.firstStart, stored.isEmpty());
    QCOMPARE(choice.loaded, loaded);
    // A translator is empty until a file has been loaded into it, so this confirms the returned
    // flag against the object the program would install.
    QCOMPARE(translator.isEmpty(), !loaded);
    if (stored.isEmpty()) {
        QCOMPARE(choice.fileName, env.app + fileTried);
        QCOMPARE(lines, QStringList());
    } else {
        // On a later start the name and the directory are reported separately; joining them is
        // left to the translator.
        QCOMPARE(choice.fileName, fileTried);
        QCOMPARE(choice.directory, env.app + QStringLiteral("/languages/"));
    }
    QCOMPARE(settings.language(), storedAfter);
    if (debugLines) {
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines.at(0), loaded ? QStringLiteral("true") : QStringLiteral("false"));
        // Debug output puts quotes around strings and a space between values, so the line for jp
        // reads "translation_jp" followed by the quoted languages path with its closing slash.
        QCOMPARE(lines.at(1), QStringLiteral("\"%1\" \"%2\"").arg(fileTried, env.app + QStringLiteral("/languages/")));
    }
}

// The code is what stands before the last underscore: en_US gives en, and zh_Hant_TW keeps its
// script as zh_Hant. Without an underscore the entire name is the code. Cutting at the first
// underscore would pass the first row and fail the second.
void TestShell::languageCodeOfLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("code");
    QTest::newRow("language and region") << "en_US" << "en";
    QTest::newRow("script and region: up to the last part") << "zh_Hant_TW" << "zh_Hant";
    QTest::newRow("no region") << "C" << "C";
    QTest::newRow("language alone") << "de" << "de";
}

void TestShell::languageCodeOfLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, code);
    QCOMPARE(gw::systemLanguageCode(locale), code);
}

// Calls the loader twice on the same settings. The second call gets en_US, so a C that had not
// been stored, or had been taken for an empty value, would show up as another first start or as a
// switch to en.
void TestShell::localeWithoutRegionIsStoredOnce()
{
    // "C" (no "_") is a language code of its own: stored at the first start,
    // so the next start is not a first start again.
    TestEnv env;
    Settings settings;
    QTranslator translator;
    const gw::TranslationChoice first = gw::loadStartupTranslation(settings, translator, env.app, "C");
    QVERIFY(first.firstStart);
    QCOMPARE(settings.language(), QStringLiteral("C"));
    const gw::TranslationChoice second = gw::loadStartupTranslation(settings, translator, env.app, "en_US");
    QVERIFY(!second.firstStart);
    QCOMPARE(second.fileName, QStringLiteral("translation_C"));
    QCOMPARE(settings.language(), QStringLiteral("C"));
}

// Pins down what a player with both folders set sees right after the start. Widgets that should be
// visible are tested with isVisible(), which needs the window to be shown; those that should not
// be are tested with isHidden(), which reports the widget's own state and not that of its parents.
void TestShell::firstWindowState()
{
    TestEnv env;
    env.setCompleteFolders();
    ModalAnswerer answerer;
    MainWindow w;
    w.show();
    const WindowWidgets widgets(&w);
    const WindowWidgets *ui = &widgets;
    QCOMPARE(answerer.messages, QStringList());
    QCOMPARE(w.windowTitle(), QStringLiteral("Garbwright"));
    QCOMPARE(ui->comboBoxType->currentIndex(), 0);
    QVERIFY(ui->widgetArmors->isVisible());
    QVERIFY(ui->comboBoxArmorType->isVisible());
    QVERIFY(ui->widgetWeapons->isHidden());
    QVERIFY(ui->comboBoxWeaponType->isHidden());
    // The weapon help text starts folded away. It appears when commandLinkButtonHTUWT is clicked,
    // as windowFitsAndKeepsItsSize() does.
    QVERIFY(ui->label_9->isHidden());
    QVERIFY(ui->radioButtonFemale->isChecked());
    QVERIFY(!ui->radioButtonMale->isChecked());
    // Without a look picked from the list there is nothing to apply, so the button for the whole
    // set and those for the five pieces start disabled. The object name in the message tells which
    // one was not.
    for (QPushButton *b : {ui->pushButtonApplyAllArmor, ui->pushButtonApplyHead, ui->pushButtonApplyBody,
                           ui->pushButtonApplyArm, ui->pushButtonApplyWst, ui->pushButtonApplyLeg})
        QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
    QStringList types;
    for (int i = 0; i < ui->comboBoxWeaponType->count(); ++i)
        types << ui->comboBoxWeaponType->itemText(i);
    // Compares the complete list in its order, so a type that is added, renamed or moved fails
    // here.
    QCOMPARE(types, (QStringList{"Greatsword", "Bow", "Hammer", "Light Bowgun", "Heavy Bowgun", "Lance",
                                 "Gun Lance", "Charge Blade", "Long Sword", "Dual Blades", "Switch Axe",
                                 "Sword & Shield", "Hunting Horn", "Insect Glaive"}));
    QCOMPARE(ui->comboBoxType->itemText(0), QStringLiteral("Armors"));
    QCOMPARE(ui->comboBoxType->itemText(1), QStringLiteral("Weapons"));
    // The worn armor is the first set, for every piece.
    for (const gw::PieceInfo &info : gw::pieceTable()) {
        const gw::ArmorEntry *worn = w.armorPage()->wornArmor(info.piece);
        QVERIFY(worn);
        QCOMPARE(worn->modelFolderName(), QStringLiteral("pl004_0000"));
        QVERIFY(!w.armorPage()->chosenLook(info.piece));
    }
    QVERIFY(ui->lineEditMhwFolder->isVisible());
    QVERIFY(ui->lineEditExtracted->isVisible());
    QVERIFY(ui->labelInfo->text().startsWith(QStringLiteral("Garbwright ")));
}

// Switches to the weapons and back in one window. The way back matters as much as the way there,
// since a page or a type box left visible would show both modes at once.
void TestShell::modeSwitchBothWays()
{
    TestEnv env;
    env.setCompleteFolders();
    ModalAnswerer answerer;
    MainWindow w;
    w.show();
    const WindowWidgets widgets(&w);
    const WindowWidgets *ui = &widgets;
    ui->comboBoxType->setCurrentIndex(1);
    QVERIFY(ui->widgetArmors->isHidden());
    QVERIFY(ui->comboBoxArmorType->isHidden());
    QVERIFY(ui->widgetWeapons->isVisible());
    QVERIFY(ui->comboBoxWeaponType->isVisible());
    QVERIFY(ui->label_9->isHidden());
    // The list of weapons is filled by the switch at the latest, without the player first choosing
    // a weapon type.
    QVERIFY(ui->comboBoxSelectedWeapon->count() > 0);
    // The folders are the window's, shown in both modes.
    QVERIFY(ui->lineEditMhwFolder->isVisible());
    QVERIFY(ui->toolButtonExtracted->isVisible());
    ui->comboBoxType->setCurrentIndex(0);
    QVERIFY(ui->widgetArmors->isVisible());
    QVERIFY(ui->comboBoxArmorType->isVisible());
    QVERIFY(ui->widgetWeapons->isHidden());
    QVERIFY(ui->comboBoxWeaponType->isHidden());
    QCOMPARE(answerer.messages, QStringList());
}

void TestShell::windowFitsAndKeepsItsSize_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("1280x720") << QSize(1280, 720);
    QTest::newRow("1366x768") << QSize(1366, 768);
    QTest::newRow("1920x1080") << QSize(1920, 1080);
}

// Checks that the window can be made as small as the smallest screen, then that it keeps the size
// it was given. Layout changes arrive through the event queue, so events are processed before each
// later look at the size; without that, a window about to grow would still pass.
void TestShell::windowFitsAndKeepsItsSize()
{
    QFETCH(QSize, size);
    TestEnv env;
    env.setCompleteFolders();
    ModalAnswerer answerer;
    MainWindow w;
    w.show();
    const WindowWidgets ui(&w);
    // Small enough for the smallest screen in both modes.
    for (int mode : {0, 1, 0}) {
        ui.comboBoxType->setCurrentIndex(mode);
        QVERIFY2(w.minimumSizeHint().width() <= 1280 && w.minimumSizeHint().height() <= 720,
                 qPrintable(QStringLiteral("%1x%2").arg(w.minimumSizeHint().width()).arg(w.minimumSizeHint().height())));
        // The hint above comes from the layout, this minimum from an explicit setting. Either can
        // stop a window from shrinking, so both are held to 1280 by 720.
        QVERIFY(w.minimumWidth() <= 1280 && w.minimumHeight() <= 720);
    }
    w.resize(size);
    QCOMPARE(w.size(), size);
    // Mode switches, the weapon help and the armor help leave the size alone.
    ui.comboBoxType->setCurrentIndex(1);
    QCoreApplication::processEvents();
    QCOMPARE(w.size(), size);
    ui.commandLinkButtonHTUWT->click();
    QVERIFY(ui.label_9->isVisible());
    QCoreApplication::processEvents();
    QCOMPARE(w.size(), size);
    // Folds the weapon help away again before leaving the page, so the armor help below is tested
    // with the same layout as at the start.
    ui.commandLinkButtonHTUWT->click();
    ui.comboBoxType->setCurrentIndex(0);
    ui.pushButtonHTU->click();
    // The armor help opens as a message box, which the answerer closes. Exactly one message shows
    // that the click reached it and that nothing else was reported on the way.
    QCOMPARE(answerer.messages.size(), 1);
    QCoreApplication::processEvents();
    QCOMPARE(w.size(), size);
}

void TestShell::laptopScreenNeedsNoSidewaysScrolling()
{
    // A 1366x768 laptop, the window maximised under a title bar and a task
    // bar: the armor page needs no sideways scrolling, and the weapon page
    // shows its four boxes without any scrolling. (The offscreen screen is
    // smaller than 1600x1000, so the window starts with the compact pages.)
    TestEnv env;
    env.setCompleteFolders();
    env.writePlaceholders();
    ModalAnswerer answerer;
    MainWindow w;
    // Leaves 72 of the 768 pixels to the two bars, so the window is 1366 by 696.
    w.resize(1366, 768 - 72);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const WindowWidgets ui(&w);
    auto *scroll = qobject_cast<QScrollArea *>(w.centralWidget());
    QVERIFY(scroll);
    auto *armors = w.findChild<ArmorPage *>();
    auto *weapons = w.findChild<WeaponPage *>();
    QVERIFY(armors && weapons);
    QVERIFY(armors->isCompact() && weapons->isCompact());
    // A layout change can post further events while it is being handled, so one round may not be
    // enough to reach the final geometry. Scroll ranges and positions are read only after three
    // rounds.
    const auto settle = [] {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    };
    settle();
    // A scroll bar whose maximum is 0 has nowhere to go, which means that the content is no wider
    // than the visible part.
    QCOMPARE(scroll->horizontalScrollBar()->maximum(), 0);

    ui.comboBoxType->setCurrentIndex(1);
    settle();
    QCOMPARE(scroll->horizontalScrollBar()->maximum(), 0);
    // The casts give the list one common pointer type, which the loop needs to work out its
    // element type.
    for (QWidget *box : {static_cast<QWidget *>(ui.comboBoxSelectedWeapon), static_cast<QWidget *>(ui.comboBoxTargetedWeapon),
                         static_cast<QWidget *>(ui.comboBoxSelectedHilt), static_cast<QWidget *>(ui.comboBoxTargetedHilt)}) {
        // Translates the box into the coordinates of the visible part. contains() asks for the
        // whole rectangle, so a box cut off at the bottom edge fails as well as one that lies
        // outside.
        const QRect inView(box->mapTo(scroll->viewport(), QPoint(0, 0)), box->size());
        QVERIFY2(scroll->viewport()->rect().contains(inView), qPrintable(box->objectName()));
    }

    // Every picture fits its smaller frame whole: the placeholders, a look's
    // pieces (drawn cards, as it has no pictures) and the chosen ones.
    ui.listWidgetArmors->setCurrentRow(0);
    // The armor page is hidden at this point, as the weapons are showing. click() works all the
    // same, because it needs an enabled button and not a visible one, and selecting the first row
    // above has enabled it.
    ui.pushButtonApplyAllArmor->click();
    QVERIFY(!shownPixmap(ui.labelUsedHead).isNull());
    for (QLabel *label : w.findChildren<QLabel *>()) {
        const QPixmap shown = shownPixmap(label);
        // Looks at labels that currently show a picture and whose object name begins with "label",
        // on both pages. The contents rectangle leaves out the frame, so a picture as large as the
        // whole label but larger than its inside still fails.
        if (!shown.isNull() && label->objectName().startsWith(QLatin1String("label")))
            QVERIFY2(label->contentsRect().width() >= shown.width() && label->contentsRect().height() >= shown.height(),
                     qPrintable(label->objectName()));
    }

    // The full-size armor page is wider: what the compact one spares is real.
    ui.comboBoxType->setCurrentIndex(0);
    settle();
    // Measured with the armor page showing and before it is switched to full size. The margin of
    // 100 pixels keeps a difference of a few pixels from passing as a saving.
    const int compactWidth = scroll->widget()->minimumSizeHint().width();
    armors->setCompact(false);
    settle();
    QVERIFY2(scroll->widget()->minimumSizeHint().width() > compactWidth + 100,
             qPrintable(QStringLiteral("%1 against %2").arg(scroll->widget()->minimumSizeHint().width()).arg(compactWidth)));
}

// A box the player has not clicked must not change its value when the mouse happens to rest on it
// during scrolling. The height of 600 is chosen so that the page is taller than the window, and
// the check on the scroll range makes sure of it.
void TestShell::wheelOverAnUnclickedBoxScrollsTheWindow()
{
    TestEnv env;
    env.setCompleteFolders();
    ModalAnswerer answerer;
    MainWindow w;
    w.resize(1280, 600);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const WindowWidgets ui(&w);
    auto *scroll = qobject_cast<QScrollArea *>(w.centralWidget());
    QVERIFY(scroll);
    QVERIFY(scroll->verticalScrollBar()->maximum() > 0);
    const int before = ui.comboBoxTArm->currentIndex();
    const auto wheel = [&](QWidget *target) {
        // Sends one notch of a common mouse wheel towards the player: a notch is 120 units, and
        // the negative sign means down. sendEvent() delivers it at once, and an event the box
        // ignores passes on to its parents until the scroll area takes it.
        const QPoint at(target->width() / 2, target->height() / 2);
        QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &event);
    };
    wheel(ui.comboBoxTArm);
    QCOMPARE(ui.comboBoxTArm->currentIndex(), before);
    QVERIFY(scroll->verticalScrollBar()->value() > 0);
    // Once clicked (focused), the wheel moves the box as usual.
    ui.comboBoxTArm->setFocus();
    QVERIFY(ui.comboBoxTArm->hasFocus());
    wheel(ui.comboBoxTArm);
    QVERIFY(ui.comboBoxTArm->currentIndex() != before);
}

// A row with nothing to complain about expects an empty event list, which means that the dialog
// did not open at all. In the other rows it opens once, shows both states and is closed again, so
// the line of the folder in good order is tested too.
void TestShell::folderCheck_data()
{
    QTest::addColumn<QStringList>("folders"); // entries made in the extracted folder ("file:" = a plain file)
    // The stored game folder: "" none, "game" the game's folder, "no exe" a
    // folder without MonsterHunterWorld.exe, "gone" a folder not there.
    QTest::addColumn<QString>("game");
    QTest::addColumn<QStringList>("events"); // the setup dialog, closed with "Set up later"

    const QString later = QStringLiteral("setup closed: later");
    QTest::newRow("pl and wp, game set") << QStringList{"pl", "wp"} << "game" << QStringList();
    QTest::newRow("only wp") << QStringList{"wp"} << "game" << QStringList{setup(gameChecked, dataOnlyWp), later};
    QTest::newRow("only pl") << QStringList{"pl"} << "game" << QStringList{setup(gameChecked, dataOnlyPl), later};
    QTest::newRow("empty") << QStringList() << "game" << QStringList{setup(gameChecked, dataEmpty), later};
    // The game finds "PL" and "WP" as "pl" and "wp", and so does the check.
    QTest::newRow("upper-case PL and WP") << QStringList{"PL", "WP"} << "game" << QStringList();
    // Letter case does not count on its own, but the missing wp is still reported: Pl gives the
    // same line as pl.
    QTest::newRow("upper-case Pl only") << QStringList{"Pl"} << "game"
                                        << QStringList{setup(gameChecked, dataOnlyPl), later};
    QTest::newRow("a file named pl is no armor folder") << QStringList{"file:pl", "wp"} << "game"
                                                         << QStringList{setup(gameChecked, dataOnlyWp), later};
    // Nothing is picked, so nothing is said to be checked or missing beyond the state.
    QTest::newRow("game not set, extracted complete")
        << QStringList{"pl", "wp"} << "" << QStringList{setup(gameNotSet, dataChecked), later};
    QTest::newRow("game not set, extracted empty")
        << QStringList() << "" << QStringList{setup(gameNotSet, dataEmpty), later};
    QTest::newRow("stored folder without the game") << QStringList{"pl", "wp"} << "no exe"
                                                    << QStringList{setup(gameNoExe, dataChecked), later};
    QTest::newRow("stored folder without the game, extracted empty")
        << QStringList() << "no exe" << QStringList{setup(gameNoExe, dataEmpty), later};
    QTest::newRow("stored folder gone") << QStringList{"pl", "wp"} << "gone"
                                        << QStringList{setup(gameGone, dataChecked), later};
}

// Builds the folders of the row by hand instead of calling setCompleteFolders(), since incomplete
// ones are the point. No setup steps are queued, and the answerer then closes the dialog with
// "later".
void TestShell::folderCheck()
{
    QFETCH(QStringList, folders);
    QFETCH(QString, game);
    QFETCH(QStringList, events);

    TestEnv env;
    for (const QString &entry : folders) {
        if (entry.startsWith(QStringLiteral("file:")))
            QVERIFY(writeFile(env.extracted + QLatin1Char('/') + entry.mid(5), "x"));
        else
            QVERIFY(QDir().mkpath(env.extracted + QLatin1Char('/') + entry));
    }
    Settings settings;
    settings.setExtractedFolder(env.extracted);
    // The path that will be stored. With "no exe" it stays the game folder without the program in
    // it, with "gone" it becomes a path that is never created, and with an empty value it is not
    // stored at all.
    QString stored = env.game;
    if (game == QLatin1String("game"))
        QVERIFY(writeFile(env.game + QStringLiteral("/MonsterHunterWorld.exe"), "game"));
    else if (game == QLatin1String("gone"))
        stored = env.root + QStringLiteral("/gone");
    if (!game.isEmpty())
        settings.setGameFolder(stored);
    for (QString &event : events)
        event.replace(QStringLiteral("%1"), QDir::toNativeSeparators(stored));
    // Taken after the program file has been written, so the comparison at the end finds just what
    // the window itself added or removed.
    const QStringList before = entriesBelow(env.game);

    ModalAnswerer answerer;
    MainWindow w; // the check runs inside the constructor, before the window is shown
    QCOMPARE(answerer.events, events);
    QVERIFY(!w.isVisible());
    // The picker was cancelled: the stored folder stays, with nothing written in it.
    QCOMPARE(settings.gameFolder(), game.isEmpty() ? QString() : stored);
    QCOMPARE(entriesBelow(env.game), before);
}

// Follows the repair of a wrong setting in one dialog: its first state refuses the stored folder,
// the picker supplies the right one, and the second state confirms it before the dialog is closed
// with "done".
void TestShell::storedFolderWithoutTheGameIsChosenAgain()
{
    // At start the setup dialog says the stored folder is not the game's; the
    // game's folder chosen there is stored, and nothing is written into the
    // other one.
    TestEnv env;
    env.setCompleteFolders();
    const QString wrong = env.root + QStringLiteral("/not the game");
    QVERIFY(QDir().mkpath(wrong));
    // Replaces the good folder just stored by setCompleteFolders(), so the extracted data remains
    // in order and the game is the one thing to settle.
    Settings().setGameFolder(wrong);
    ModalAnswerer answerer;
    answerer.setupSteps << "game" << "done";
    answerer.folderAnswers << env.game;
    MainWindow w;
    const WindowWidgets ui(&w);
    QCOMPARE(answerer.events, (QStringList{setup(gameNoExe, dataChecked), "dialog: Select MHW Folder",
                                           setup(gameChecked, dataChecked), "setup closed: done"}));
    QCOMPARE(answerer.messages, QStringList());
    QCOMPARE(answerer.dialogFolders, QStringList{wrong}); // opened at the stored folder
    QCOMPARE(Settings().gameFolder(), env.game);
    QCOMPARE(ui.lineEditMhwFolder->text(), QDir::toNativeSeparators(env.game));
    QCOMPARE(entriesBelow(wrong), QStringList());
}

// Steps and answers are separate queues: a step that opens a folder picker uses up one answer,
// other steps use none. The expected events show the state at the start, then the picker's title
// where one opens, and the state again after each step that leaves the dialog open.
void TestShell::setupDialogCancelFlows_data()
{
    // What the player does in the setup dialog at the first start (game in no
    // Steam library, nothing stored) and what it then says and stores.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("answers"); // folder dialog answers: "" cancel, "game", "other", "data", "pl"
    QTest::addColumn<QStringList>("events");  // %1 the folder without the game, %2 the data folder
    QTest::addColumn<QString>("game");        // stored at the end: "" or "game"
    QTest::addColumn<QString>("data");        // "" or "data"

    const QString start = setup(gameNotSet, dataNotSet);
    const QString gameDialog = QStringLiteral("dialog: Select MHW Folder");
    const QString dataDialog = QStringLiteral("dialog: Select Extracted weapons and armors folder");
    QTest::newRow("set up later at once") << QStringList{"later"} << QStringList() << QStringList{start, "setup closed: later"}
                                          << "" << "";
    // A cancelled picker reports nothing and checks nothing.
    QTest::newRow("game picker cancelled")
        << QStringList{"game", "later"} << QStringList{""}
        << QStringList{start, gameDialog, start, "setup closed: later"} << "" << "";
    QTest::newRow("extracted picker cancelled")
        << QStringList{"extracted", "later"} << QStringList{""}
        << QStringList{start, dataDialog, start, "setup closed: later"} << "" << "";
    // After a refusal the dialog stays open with the reason in its state line, and a cancelled
    // second try leaves that line as it is. The window's own button behaves differently:
    // gamePickerRefusesFolderWithoutGame() shows that it opens the picker again by itself.
    QTest::newRow("a folder without the game is refused, then cancelled")
        << QStringList{"game", "game", "later"} << QStringList{"other", ""}
        << QStringList{start, gameDialog, setup(gameRefused, dataNotSet), gameDialog, setup(gameRefused, dataNotSet),
                       "setup closed: later"}
        << "" << "";
    QTest::newRow("both chosen")
        << QStringList{"game", "extracted", "done"} << QStringList{"game", "data"}
        << QStringList{start, gameDialog, setup(gameChecked, dataNotSet), dataDialog,
                       setup(gameChecked, dataChecked), "setup closed: done"}
        << "game" << "data";
    // The pl folder itself is not stored; the folder above is offered.
    QTest::newRow("the pl folder, then the folder above")
        << QStringList{"extracted", "parent", "later"} << QStringList{"pl"}
        << QStringList{start, dataDialog, setup(gameNotSet, dataIsPl), setup(gameNotSet, dataChecked),
                       "setup closed: later"}
        << "" << "data";
    // Closing without accepting the offer stores nothing: neither the pl folder nor the one above
    // it may end up in the settings.
    QTest::newRow("the pl folder, then set up later")
        << QStringList{"extracted", "later"} << QStringList{"pl"}
        << QStringList{start, dataDialog, setup(gameNotSet, dataIsPl), "setup closed: later"} << "" << "";
}

void TestShell::setupDialogCancelFlows()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, answers);
    QFETCH(QStringList, events);
    QFETCH(QString, game);
    QFETCH(QString, data);

    TestEnv env;
    QVERIFY(writeFile(env.game + QStringLiteral("/MonsterHunterWorld.exe"), "game"));
    QVERIFY(QDir().mkpath(env.extracted + QStringLiteral("/pl")));
    QVERIFY(QDir().mkpath(env.extracted + QStringLiteral("/wp")));
    const QString other = env.root + QStringLiteral("/other");
    QVERIFY(QDir().mkpath(other));
    ModalAnswerer answerer;
    answerer.setupSteps = steps;
    for (const QString &answer : answers) {
        // Turns the short words of the row into paths of this run's environment, which do not
        // exist yet when the rows are made. Anything else, the empty word included, becomes an
        // empty string, which the answerer treats as a cancelled picker.
        answerer.folderAnswers << (answer == QLatin1String("game")    ? env.game
                                   : answer == QLatin1String("other") ? other
                                   : answer == QLatin1String("data")  ? env.extracted
                                   : answer == QLatin1String("pl")    ? env.extracted + QStringLiteral("/pl")
                                                                      : QString());
    }
    MainWindow w;
    const WindowWidgets ui(&w);
    // The fetched list is the test's own copy, so the placeholder can be replaced in place without
    // changing the row.
    for (QString &event : events)
        event.replace(QStringLiteral("%1"), QDir::toNativeSeparators(other));
    QCOMPARE(answerer.events, events);
    QCOMPARE(answerer.messages, QStringList());
    QCOMPARE(Settings().gameFolder(), game.isEmpty() ? QString() : env.game);
    QCOMPARE(Settings().extractedFolder(), data.isEmpty() ? QString() : env.extracted);
    // The settings keep the path as it was chosen, with Qt's separators, while the field shows it
    // with those of the system. On Windows the two strings therefore differ.
    QCOMPARE(ui.lineEditMhwFolder->text(), game.isEmpty() ? QString() : QDir::toNativeSeparators(env.game));
    QCOMPARE(ui.lineEditExtracted->text(), data.isEmpty() ? QString() : QDir::toNativeSeparators(env.extracted));
}

void TestShell::storedPlFolderOffersTheFolderAbove()
{
    // The pl folder itself, stored by an older version: the dialog says so
    // and takes the folder above on the player's word.
    TestEnv env;
    env.setCompleteFolders();
    Settings().setExtractedFolder(env.extracted + QStringLiteral("/pl"));
    ModalAnswerer answerer;
    // No folder answer is queued: "parent" takes the folder above straight from the stored path,
    // without a picker.
    answerer.setupSteps << "parent" << "done";
    MainWindow w;
    const WindowWidgets ui(&w);
    QCOMPARE(answerer.events, (QStringList{setup(gameChecked, dataIsPl), setup(gameChecked, dataChecked),
                                           "setup closed: done"}));
    QCOMPARE(Settings().extractedFolder(), env.extracted);
    QCOMPARE(ui.lineEditExtracted->text(), QDir::toNativeSeparators(env.extracted));
}

void TestShell::setupFromTheMenu()
{
    // The same dialog from the Settings menu, over a complete setup: the
    // states say so, its link opens the bundled page on extracting, and its
    // title names what it asks.
    TestEnv env;
    env.setCompleteFolders();
    ModalAnswerer answerer;
    MainWindow w;
    w.show();
    QCOMPARE(answerer.events, QStringList());
    auto *action = w.findChild<QAction *>(QStringLiteral("actionSetUpFolders"));
    QVERIFY(action);
    // The list of opened addresses is shared by the tests in this program, so it is emptied before
    // an opening is to be counted.
    openedUrls().clear();
    // The page has to exist before the link is used, because a missing one is reported in a
    // message instead of being opened.
    QVERIFY(writeFile(env.app + QStringLiteral("/help/extracting.html"), "<html>help</html>"));
    QString title;
    answerer.setupSteps << "link" << "done";
    // trigger() returns only when the modal dialog is closed, so the title has to be read by a
    // timer that fires inside the dialog's own event loop. If no dialog is active at that moment,
    // the title stays empty and the comparison fails.
    QTimer::singleShot(0, [&] {
        if (auto *dialog = qobject_cast<SetupDialog *>(QApplication::activeModalWidget()))
            title = dialog->windowTitle();
    });
    action->trigger();
    QCOMPARE(title, QStringLiteral("Set up Garbwright"));
    // The state is recorded twice, once at the opening and once after the link. Both are the same,
    // which shows that opening the help leaves the dialog open and the folders as they were.
    QCOMPARE(answerer.events, (QStringList{setup(gameChecked, dataChecked), setup(gameChecked, dataChecked),
                                           "setup closed: done"}));
    QCOMPARE(openedUrls(),
             QList<QUrl>{QUrl::fromLocalFile(env.app + QStringLiteral("/help/extracting.html"))});
    QCOMPARE(Settings().gameFolder(), env.game);
    QCOMPARE(Settings().extractedFolder(), env.extracted);
}

// Uses the folder button twice in one window: the first choice must reach the field and the
// settings, and the cancelled second picker must leave both as they are. The new folder gets its
// own program file, since one without it would be refused.
void TestShell::gamePickerStoresChoiceAndKeepsOldOnCancel()
{
    TestEnv env;
    env.setCompleteFolders();
    ModalAnswerer answerer;
    MainWindow w;
    const WindowWidgets ui(&w);
    Settings settings;

    const QString newGame = env.root + QStringLiteral("/other game");
    QVERIFY(writeFile(newGame + QStringLiteral("/MonsterHunterWorld.exe"), "game"));
    answerer.folderAnswers << newGame;
    ui.toolButtonMhwFolder->click();
    QCOMPARE(answerer.dialogs, QStringList{"Select MHW Folder"});
    QCOMPARE(ui.lineEditMhwFolder->text(), QDir::toNativeSeparators(newGame));
    QCOMPARE(settings.gameFolder(), newGame);

    // The picker opens at the folder chosen now.
    answerer.folderAnswers << QString(); // cancel
    ui.toolButtonMhwFolder->click();
    QCOMPARE(answerer.dialogFolders.last(), newGame);
    QCOMPARE(ui.lineEditMhwFolder->text(), QDir::toNativeSeparators(newGame));
    QCOMPARE(settings.gameFolder(), newGame);
    QCOMPARE(answerer.messages, QStringList());
}

void TestShell::gamePickerRefusesFolderWithoutGame_data()
{
    QTest::addColumn<QString>("chosen"); // below the test root
    QTest::addColumn<QString>("says");
    QTest::newRow("no MonsterHunterWorld.exe") << "empty game"
                                               << "does not hold MonsterHunterWorld.exe";
    // A folder that bears the program's name does not count as the program, so a check for mere
    // existence would not be enough here.
    QTest::newRow("the program's name as a folder") << "folder named like it"
                                                    << "does not hold MonsterHunterWorld.exe";
    // Picking nativePC inside the game folder is an easy mistake, so the message has to name it.
    // It lies one level too deep to hold the program file.
    QTest::newRow("nativePC itself") << "game/nativePC" << "nativePC";
}

void TestShell::gamePickerRefusesFolderWithoutGame()
{
    QFETCH(QString, chosen);
    QFETCH(QString, says);
    TestEnv env;
    env.setCompleteFolders();
    QVERIFY(writeFile(env.game + QStringLiteral("/MonsterHunterWorld.exe"), "game"));
    QVERIFY(QDir().mkpath(env.root + QStringLiteral("/empty game")));
    QVERIFY(QDir().mkpath(env.root + QStringLiteral("/folder named like it/MonsterHunterWorld.exe")));
    QVERIFY(QDir().mkpath(env.game + QStringLiteral("/nativePC")));
    ModalAnswerer answerer;
    MainWindow w;
    const WindowWidgets ui(&w);

    // Refused with what to choose; the picker opens again, and a cancel keeps the old folder.
    answerer.folderAnswers << env.root + QLatin1Char('/') + chosen << QString();
    ui.toolButtonMhwFolder->click();
    QCOMPARE(answerer.dialogs, (QStringList{"Select MHW Folder", "Select MHW Folder"}));
    QCOMPARE(answerer.messages.size(), 1);
    const QString message = answerer.messages.first();
    QVERIFY2(message.contains(says), qPrintable(message));
    QVERIFY2(message.contains(QStringLiteral("Nothing was changed.")), qPrintable(message));
    QVERIFY2(message.contains(QStringLiteral("Choose the folder that holds MonsterHunterWorld.exe")),
             qPrintable(message));
    QCOMPARE(Settings().gameFolder(), env.game);
    QCOMPARE(ui.lineEditMhwFolder->text(), QDir::toNativeSeparators(env.game));
}

// The last row is the odd one: with no game in the library the player opens the game picker first
// and cancels it, so one more dialog and one more state stand before the extracted folder's part.
void TestShell::firstStartFindsTheGame_data()
{
    QTest::addColumn<bool>("gameInSteam");    // the Steam library holds the game
    QTest::addColumn<QString>("extractedAnswer"); // "" = cancel; "complete" = a folder with pl and wp; "empty"
    QTest::addColumn<QStringList>("events");

    const QString dataDialog = QStringLiteral("dialog: Select Extracted weapons and armors folder");
    QTest::newRow("found, extracted complete")
        << true << "complete"
        << QStringList{setup(gameFound, dataNotSet), dataDialog, setup(gameFound, dataChecked), "setup closed: later"};
    QTest::newRow("found, extracted empty")
        << true << "empty"
        << QStringList{setup(gameFound, dataNotSet), dataDialog, setup(gameFound, dataEmpty), "setup closed: later"};
    QTest::newRow("found, extracted cancelled")
        << true << "" << QStringList{setup(gameFound, dataNotSet), dataDialog, setup(gameFound, dataNotSet),
                                     "setup closed: later"};
    QTest::newRow("not found: the picker opens in the library")
        << false << "complete"
        << QStringList{setup(gameNotSet, dataNotSet), "dialog: Select MHW Folder", setup(gameNotSet, dataNotSet),
                       dataDialog, setup(gameNotSet, dataChecked), "setup closed: later"};
}

void TestShell::firstStartFindsTheGame()
{
    QFETCH(bool, gameInSteam);
    QFETCH(QString, extractedAnswer);
    QFETCH(QStringList, events);

    TestEnv env;
    const QString steam = env.root + QStringLiteral("/steam");
    const QString common = steam + QStringLiteral("/steamapps/common");
    const QString game = common + QStringLiteral("/Monster Hunter World");
    // The library's folder for games is created in both cases, because without the game the picker
    // is expected to open there.
    QVERIFY(QDir().mkpath(common));
    if (gameInSteam)
        QVERIFY(writeFile(game + QStringLiteral("/MonsterHunterWorld.exe"), "game"));
    // Replaces the Steam folders the program searches, so the outcome does not depend on what is
    // installed on the machine. The guard below empties the list again even when a comparison
    // fails and returns early; otherwise later tests would search this environment's folder.
    testSteamRoots() = QStringList{steam};
    const auto restore = qScopeGuard([] { testSteamRoots().clear(); });
    QVERIFY(QDir().mkpath(env.extracted + QStringLiteral("/pl")));
    QVERIFY(QDir().mkpath(env.extracted + QStringLiteral("/wp")));
    const QString emptyFolder = env.root + QStringLiteral("/empty");
    QVERIFY(QDir().mkpath(emptyFolder));

    ModalAnswerer answerer;
    // The order of the queues has to match the events: the cancelled game picker comes before the
    // extracted one, or the answers would go to the wrong dialogs.
    if (!gameInSteam) {
        answerer.setupSteps << "game";
        answerer.folderAnswers << QString(); // the game picker is cancelled
    }
    answerer.setupSteps << "extracted";
    answerer.folderAnswers << (extractedAnswer == QLatin1String("complete") ? env.extracted
                               : extractedAnswer == QLatin1String("empty")  ? emptyFolder
                                                                            : QString());
    MainWindow w;
    const WindowWidgets ui(&w);
    QCOMPARE(answerer.events, events);
    QCOMPARE(answerer.messages, QStringList());
    if (gameInSteam) {
        // The found folder is stored although the dialog was closed with "later", so the player
        // does not need to confirm it.
        QCOMPARE(Settings().gameFolder(), game);
        QCOMPARE(ui.lineEditMhwFolder->text(), QDir::toNativeSeparators(game));
    } else {
        // The picker opened in the Steam library's game folder.
        QCOMPARE(answerer.dialogFolders.first(), common);
        QCOMPARE(Settings().gameFolder(), QString());
    }
    const QString expectedExtracted = extractedAnswer == QLatin1String("complete") ? env.extracted
                                      : extractedAnswer == QLatin1String("empty")  ? emptyFolder
                                                                                   : QString();
    // A folder with neither pl nor wp is stored as well; the state line has told the player what
    // it lacks. Only the cancelled picker leaves the setting empty.
    QCOMPARE(Settings().extractedFolder(), expectedExtracted);
}

void TestShell::extractedPickerChecksTheFolder_data()
{
    QTest::addColumn<QStringList>("folders"); // made in the picked folder; null: the picker is cancelled
    QTest::addColumn<QStringList>("messages");

    QTest::newRow("pl and wp") << QStringList{"pl", "wp"} << QStringList();
    QTest::newRow("only wp") << QStringList{"wp"} << QStringList{onlyWeapons};
    QTest::newRow("only pl") << QStringList{"pl"} << QStringList{onlyArmors};
    // The single empty name is needed: it makes the test create the picked folder itself and
    // nothing inside it. An entirely empty list, as in the next row, stands for a cancelled
    // picker.
    QTest::newRow("empty") << QStringList{""} << QStringList{emptyChunk};
    QTest::newRow("cancelled") << QStringList() << QStringList();
    // The pl folder itself: the folder above is offered, and taken on Yes.
    QTest::newRow("the pl folder") << QStringList{"pl/f_equip"} << QStringList{onlyArmors};
}

// Checks the window's own button for the extracted folder, which reports through message boxes,
// unlike the setup dialog with its state lines. Questions, dialogs and warnings are recorded in
// separate lists and compared one by one.
void TestShell::extractedPickerChecksTheFolder()
{
    QFETCH(QStringList, folders);
    QFETCH(QStringList, messages);

    TestEnv env;
    env.setCompleteFolders();
    ModalAnswerer answerer;
    MainWindow w;
    const WindowWidgets ui(&w);
    Settings settings;

    const QString picked = env.root + QStringLiteral("/chunks");
    for (const QString &entry : folders)
        QVERIFY(QDir().mkpath(picked + QLatin1Char('/') + entry));
    // Recognises the row that picks the pl folder by its entry, pl/f_equip. The answer is then the
    // pl folder below the picked one, while the expected result remains its parent.
    const bool plItself = folders.size() == 1 && folders.first().startsWith(QLatin1String("pl/"));
    answerer.folderAnswers << (folders.isEmpty() ? QString() : plItself ? picked + QStringLiteral("/pl") : picked);
    ui.toolButtonExtracted->click();

    QCOMPARE(answerer.questions,
             plItself ? QStringList{"This is the pl folder; use the folder above?\n\n" + QDir::toNativeSeparators(picked)}
                      : QStringList());
    QCOMPARE(answerer.dialogs, QStringList{"Select Extracted weapons and armors folder"});
    QCOMPARE(answerer.dialogFolders, QStringList{env.extracted}); // opened at the current folder
    QCOMPARE(answerer.messages, messages);
    // The choice is kept even when it lacks something: the message says what.
    const QString expected = folders.isEmpty() ? env.extracted : picked;
    // The field shows the folder as the system writes it.
    QCOMPARE(ui.lineEditExtracted->text(), QDir::toNativeSeparators(expected));
    QCOMPARE(settings.extractedFolder(), expected);
}

// The folders can be changed only through their buttons and the setup dialog, which check them
// first. Typing into a field must therefore change neither its text nor the stored path.
void TestShell::folderFieldsAreReadOnly()
{
    TestEnv env;
    env.setCompleteFolders();
    ModalAnswerer answerer;
    MainWindow w;
    w.show();
    const WindowWidgets ui(&w);
    for (QLineEdit *field : {ui.lineEditMhwFolder, ui.lineEditExtracted}) {
        const QString before = field->text();
        QVERIFY(field->isReadOnly());
        QTest::keyClicks(field, QStringLiteral("/elsewhere"));
        QCOMPARE(field->text(), before);
    }
    QCOMPARE(Settings().gameFolder(), env.game);
    QCOMPARE(Settings().extractedFolder(), env.extracted);
}

// The stored code decides which entry is checked. fr is a valid language, but no file for it is
// put in place, so it has no entry and none is checked.
void TestShell::languageMenu_data()
{
    QTest::addColumn<QString>("stored"); // the stored language
    QTest::addColumn<QString>("checked"); // the code whose action is checked, "" = none
    QTest::newRow("english stored") << "en" << "en";
    QTest::newRow("brazilian portuguese stored") << "pt_BR" << "pt_BR";
    QTest::newRow("a language without a file") << "fr" << "";
}

// The menu is built from the translation files found beside the program. Their contents here are
// just two letters, which shows that a file's name alone puts it in the menu.
void TestShell::languageMenu()
{
    QFETCH(QString, stored);
    QFETCH(QString, checked);
    TestEnv env;
    env.setCompleteFolders();
    Settings().setLanguage(stored);
    const QString languages = env.app + QStringLiteral("/languages/");
    for (const char *name : {"translation_en.qm", "translation_jp.qm", "translation_de.qm", "translation_pt_BR.qm",
                             "translation_xx.qm"})
        QVERIFY(writeFile(languages + QLatin1String(name), "qm"));
    // Pictures are supplied for two of the five languages, so the test covers entries with an icon
    // and entries without one.
    QVERIFY(writeImage(languages + QStringLiteral("en.png"), 16, 12, Qt::blue));
    QVERIFY(writeImage(languages + QStringLiteral("jp.png"), 16, 12, Qt::white));

    ModalAnswerer answerer;
    MainWindow w;
    const QList<QAction *> actions = WindowWidgets(&w).menuLanguage->actions();
    QStringList names, codes, checkedCodes;
    QList<bool> icons;
    for (QAction *a : actions) {
        names << a->text();
        codes << a->data().toString();
        // An icon without a usable picture gives a null pixmap when one is requested, so this
        // tells whether the picture beside the translation was found and loaded.
        icons << !a->icon().pixmap(16, 16).isNull();
        QVERIFY(a->isCheckable());
        if (a->isChecked())
            checkedCodes << a->data().toString();
    }
    // Codes other than the first four by their language's own name; a code
    // that names no language as "Unknown".
    QCOMPARE(names, (QStringList{"Deutsch", "English", "Japanese", QLocale(QStringLiteral("pt_BR")).nativeLanguageName(),
                                 "Unknown"}));
    // The expected name comes from Qt itself, so an empty one on both sides would have passed the
    // comparison above.
    QVERIFY(!names.at(3).isEmpty());
    // The code travels in the action's data: translation_pt_BR.qm becomes pt_BR, with its
    // underscore kept. The entries follow the order of the codes and not of the names shown.
    QCOMPARE(codes, (QStringList{"de", "en", "jp", "pt_BR", "xx"}));
    QCOMPARE(icons, (QList<bool>{false, true, true, false, false}));
    QCOMPARE(checkedCodes, checked.isEmpty() ? QStringList() : QStringList{checked});
    QCOMPARE(answerer.messages, QStringList());
}

void TestShell::languageChoice()
{
    TestEnv env;
    env.setCompleteFolders();
    Settings().setLanguage(QStringLiteral("en"));
    for (const char *name : {"translation_en.qm", "translation_de.qm"})
        QVERIFY(writeFile(env.app + QStringLiteral("/languages/") + QLatin1String(name), "qm"));
    ModalAnswerer answerer;
    MainWindow w;
    const WindowWidgets ui(&w);
    const QList<QAction *> actions = ui.menuLanguage->actions();
    QCOMPARE(actions.size(), 2);
    const QString title = ui.pushButtonHTU->text();

    // Choosing the language that is already stored must do nothing, in particular not ask for a
    // restart.
    actions.at(1)->trigger(); // English, already stored
    QCOMPARE(answerer.messages, QStringList());

    actions.at(0)->trigger(); // de
    QCOMPARE(Settings().language(), QStringLiteral("de"));
    QCOMPARE(answerer.messages,
             QStringList{"The language is now Deutsch. Restart Garbwright for the change to take effect.\nI am "
                         "looking for translators who would like to help translate the tool, armor names "
                         "included.\nIf you would like to help, please contact me through the tool's page on Nexus "
                         "Mods."});
    QCOMPARE(answerer.titles, QStringList{"Language"});
    // The check mark moves at once, while the texts of the window wait for the next start. The
    // comparison that follows uses a button text read before the change.
    QVERIFY(actions.at(0)->isChecked());
    QCOMPARE(ui.pushButtonHTU->text(), title); // no retranslation until the next start
}

// Two conditions must hold for the credit to be seen: the language is not English, and the loaded
// translation names somebody. The last row has the name but is English, so it stays hidden.
void TestShell::creditShownOnlyWhenItNamesSomeone_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("translated"); // a translation whose credit names its translator is loaded
    QTest::addColumn<bool>("hidden");
    // Untranslated, the credit reads "Translated by:" and names nobody.
    QTest::newRow("en") << "en" << false << true;
    QTest::newRow("jp, no credit") << "jp" << false << true;
    QTest::newRow("EN, no credit") << "EN" << false << true;
    QTest::newRow("de, with a credit") << "de" << true << false;
    QTest::newRow("en, with a credit") << "en" << true << true;
}

void TestShell::creditShownOnlyWhenItNamesSomeone()
{
    QFETCH(QString, language);
    QFETCH(bool, translated);
    QFETCH(bool, hidden);
    TestEnv env;
    env.setCompleteFolders();
    Settings().setLanguage(language);
    QTranslator translator;
    if (translated) {
        const QString qm = env.root + QStringLiteral("/credit.qm");
        QVERIFY(copyTranslation(QStringLiteral("credit"), qm));
        QVERIFY(translator.load(qm));
        // Must come before the window is created, since the credit is judged and set while the
        // window is being built.
        QCoreApplication::installTranslator(&translator);
    }
    // Declared after the translator and before the window, so on leaving the function the window
    // goes first, then the translator is removed, and only then is it destroyed. For rows that
    // never installed it the removal does nothing.
    const auto remove = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });
    ModalAnswerer answerer;
    MainWindow w;
    const WindowWidgets ui(&w);
    QCOMPARE(ui.labelTrCredit->isHidden(), hidden);
    if (translated)
        QCOMPARE(ui.labelTrCredit->text(), QStringLiteral("Übersetzt von: Hanna"));
}

// Loads a translation and checks which texts follow it. The type entry and the window title do,
// while the title of groupBox_9 and the beginning of labelInfo read in English even with the
// translator installed.
void TestShell::fixedTextsStayEnglishUnderTranslation()
{
    TestEnv env;
    env.setCompleteFolders();
    const QString qm = env.app + QStringLiteral("/languages/translation_xx.qm");
    // Armors, Information, the beta notice and the title, translated (tests/translations/fixedtexts.ts).
    QVERIFY(copyTranslation(QStringLiteral("fixedtexts"), qm));
    QTranslator translator;
    QVERIFY(translator.load(qm));
    QCoreApplication::installTranslator(&translator);
    ModalAnswerer answerer;
    {
        // The window lives in an inner block, so it is gone before the translator is removed and
        // does not have to react to a change of language while it is being taken down.
        MainWindow w;
        const WindowWidgets ui(&w);
        QCOMPARE(ui.comboBoxType->itemText(0), QStringLiteral("Rüstungen"));
        QCOMPARE(w.windowTitle(), QStringLiteral("Kleiderwerk"));
        QCOMPARE(ui.groupBox_9->title(), QStringLiteral("Some of this is beta: not everything works yet."));
        QVERIFY(ui.labelInfo->text().startsWith(QStringLiteral("Garbwright ")));
    }
    QCoreApplication::removeTranslator(&translator);
}

// Qt looks a text up by its context together with its source text. A page form that asked in a
// context named after its own class would find nothing in such a file and stay English, so one
// button from each page is checked.
void TestShell::pageFormsTranslateInTheWindowContext()
{
    // The players' translations hold every text of the window, the pages'
    // forms included, in the one context "MainWindow".
    TestEnv env;
    env.setCompleteFolders();
    const QString qm = env.root + QStringLiteral("/pages.qm");
    QVERIFY(copyTranslation(QStringLiteral("pageforms"), qm));
    QTranslator translator;
    QVERIFY(translator.load(qm));
    QCoreApplication::installTranslator(&translator);
    ModalAnswerer answerer;
    {
        MainWindow w;
        const WindowWidgets ui(&w);
        QCOMPARE(ui.pushButtonApplyHead->text(), QStringLiteral("Kopf anlegen"));
        QCOMPARE(ui.commandLinkButtonTransmogWeapon->text(), QStringLiteral("Waffe verwandeln"));
    }
    QCoreApplication::removeTranslator(&translator);
}

void TestShell::helpLinks_data()
{
    QTest::addColumn<QString>("where");      // "weapon help", "mods message", "armor help"
    // The enumeration travels through the table as a plain number, which Qt Test can store without
    // further registration, and is turned back into a link before it is used.
    QTest::addColumn<int>("link");           // Settings::Link
    QTest::addColumn<QString>("configured"); // "" = none
    QTest::addColumn<QString>("page");       // the bundled page used without an address

    const int weapon = int(Settings::Link::WeaponTutorial);
    const int mods = int(Settings::Link::ModsTutorial);
    const int armor = int(Settings::Link::ArmorTutorial);
    const int armorNoLayered = int(Settings::Link::ArmorTutorialNoLayered);
    QTest::newRow("weapon help, bundled") << "weapon help" << weapon << "" << "weapons.html";
    // The spaces around the address check that it is trimmed before it goes into the link.
    QTest::newRow("weapon help, configured") << "weapon help" << weapon << " https://example.org/video " << "";
    QTest::newRow("mods message, bundled") << "mods message" << mods << "" << "mods.html";
    QTest::newRow("mods message, configured") << "mods message" << mods << "https://example.org/mods?a=1" << "";
    QTest::newRow("armor help, bundled") << "armor help" << armor << "" << "armor.html";
    QTest::newRow("armor help, configured") << "armor help" << armor << "https://example.org/armor" << "";
    // Goes through the same button as the two rows above. Its message therefore has to contain
    // this second address as well, not just the one for the layered case.
    QTest::newRow("armor help without layered, configured")
        << "armor help" << armorNoLayered << "https://example.org/plain" << "";
}

// First looks for the link in the text where the player meets it, then follows it. Both halves use
// the same expected address: the trimmed configured one, or the file address of the bundled page.
void TestShell::helpLinks()
{
    QFETCH(QString, where);
    QFETCH(int, link);
    QFETCH(QString, configured);
    QFETCH(QString, page);

    TestEnv env;
    env.setCompleteFolders();
    if (!configured.isEmpty())
        Settings().setLink(Settings::Link(link), configured);
    const QString expected = configured.isEmpty()
        ? QUrl::fromLocalFile(env.app + QStringLiteral("/help/") + page).toString()
        : configured.trimmed();
    ModalAnswerer answerer;
    MainWindow w;
    const WindowWidgets ui(&w);
    QString html;
    if (where == QLatin1String("weapon help")) {
        html = ui.label_9->text();
    } else if (where == QLatin1String("mods message")) {
        // Choosing the third entry of the armor type box brings up a message about mods, and that
        // message carries the link.
        ui.comboBoxArmorType->setCurrentIndex(2);
        QCOMPARE(answerer.messages.size(), 1);
        html = answerer.messages.first();
    } else {
        ui.pushButtonHTU->click();
        QCOMPARE(answerer.messages.size(), 1);
        html = answerer.messages.first();
    }
    // The address is escaped as it must be inside HTML; one with an ampersand would otherwise
    // never match. The end of the tag is left out, so further attributes may follow.
    const QString anchor = QStringLiteral("<a href=\"") + expected.toHtmlEscaped() + QLatin1Char('"');
    QVERIFY2(html.contains(anchor), qPrintable(html));

    // A link opens through the window: a configured address as it is, a
    // bundled page when it is there, and a missing page is reported.
    openedUrls().clear();
    // Forgets the message that showed the link, so that the count below starts at zero.
    answerer.clear();
    // Sent from the weapon help label in each row, wherever the link was found, because the
    // message boxes are already closed.
    Q_EMIT ui.label_9->linkActivated(expected);
    if (configured.isEmpty()) {
        QCOMPARE(openedUrls(), QList<QUrl>());
        QCOMPARE(answerer.messages.size(), 1);
        QVERIFY2(answerer.messages.first().contains(QStringLiteral("is missing beside the program")),
                 qPrintable(answerer.messages.first()));
        // Creates the page and follows the link again in the same window. It must open now, so the
        // check for the file has to happen at each click and not once at the start.
        QVERIFY(writeFile(env.app + QStringLiteral("/help/") + page, "<html>help</html>"));
        Q_EMIT ui.label_9->linkActivated(expected);
    }
    QCOMPARE(openedUrls(), QList<QUrl>{QUrl(expected)});
}

// Uses two windows because the label is set up from the settings while a window is being built.
// The first one has no address and hides the label; the second is created after the address has
// been stored.
void TestShell::toolPageLinkOnlyWithAnAddress()
{
    TestEnv env;
    env.setCompleteFolders();
    ModalAnswerer answerer;
    {
        MainWindow w;
        const WindowWidgets ui(&w);
        // No address: nothing that looks like a link, and nothing shown.
        QVERIFY(!ui.label->text().contains(QStringLiteral("<a ")));
        QVERIFY(ui.label->isHidden());
    }
    Settings().setLink(Settings::Link::ToolPage, QStringLiteral("https://example.org/tool"));
    MainWindow w;
    const WindowWidgets ui(&w);
    QVERIFY(ui.label->text().contains(QStringLiteral("<a href=\"https://example.org/tool\">")));
    QVERIFY(ui.label->text().contains(QStringLiteral("Garbwright on Nexus Mods")));
    QVERIFY(!ui.label->isHidden());
    openedUrls().clear();
    Q_EMIT ui.label->linkActivated(QStringLiteral("https://example.org/tool"));
    QCOMPARE(openedUrls(), QList<QUrl>{QUrl(QStringLiteral("https://example.org/tool"))});
}

// The first column holds the object names under which the actions are looked up in the window, so
// renaming an action in the form breaks its row.
void TestShell::helpMenuOpensTheBundledPages_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("page");
    QTest::newRow("armor") << "actionHelpArmor" << "armor.html";
    QTest::newRow("weapons") << "actionHelpWeapons" << "weapons.html";
    QTest::newRow("armor mods") << "actionHelpMods" << "mods.html";
    QTest::newRow("extracting") << "actionHelpExtracting" << "extracting.html";
}

// Triggers the same entry twice, before and after its page exists. Looking it up in the menu's own
// actions as well makes sure that the player can reach it there and that it does not merely exist
// in the window.
void TestShell::helpMenuOpensTheBundledPages()
{
    QFETCH(QString, action);
    QFETCH(QString, page);
    TestEnv env;
    env.setCompleteFolders();
    ModalAnswerer answerer;
    MainWindow w;
    auto *menu = w.findChild<QMenu *>(QStringLiteral("menuHelp"));
    QVERIFY(menu);
    auto *entry = w.findChild<QAction *>(action);
    QVERIFY(entry);
    QVERIFY(menu->actions().contains(entry));
    // A missing page is named, with what to do; a present one opens.
    openedUrls().clear();
    entry->trigger();
    QCOMPARE(openedUrls(), QList<QUrl>());
    QCOMPARE(answerer.messages.size(), 1);
    QVERIFY2(answerer.messages.first().contains(QStringLiteral("is missing beside the program")),
             qPrintable(answerer.messages.first()));
    QCOMPARE(answerer.titles, QStringList{"Help page"});
    QVERIFY(writeFile(env.app + QStringLiteral("/help/") + page, "<html>help</html>"));
    entry->trigger();
    QCOMPARE(openedUrls(), QList<QUrl>{QUrl::fromLocalFile(env.app + QStringLiteral("/help/") + page)});
    // Still the one message from the first attempt: opening a page that is there reports nothing.
    QCOMPARE(answerer.messages.size(), 1);
}

void TestShell::aboutNamesVersionLicenceAndQt()
{
    TestEnv env;
    env.setCompleteFolders();
    ModalAnswerer answerer;
    MainWindow w;
    QVERIFY(!w.windowIcon().isNull());
    auto *about = w.findChild<QAction *>(QStringLiteral("actionAbout"));
    QVERIFY(about);
    about->trigger();
    QCOMPARE(answerer.titles, QStringList{"About Garbwright"});
    // value() gives an empty string when no message was recorded, so a missing About box ends in a
    // readable failure and not in an access beyond the list.
    const QString text = answerer.messages.value(0);
    QVERIFY2(text.contains(QStringLiteral("Garbwright ") + QStringLiteral(GARBWRIGHT_VERSION)), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Licence: ")), qPrintable(text));
    // Compares with the version of the Qt library that is running, which can be newer than the one
    // the program was built against.
    QVERIFY2(text.contains(QString::fromLatin1(qVersion())), qPrintable(text));
    // The About title goes with the About box alone.
    w.findChild<QAction *>(QStringLiteral("actionHelpArmor"))->trigger();
    // No help page was written in this test, so the entry reports a missing page, and that second
    // box must carry its own title.
    QCOMPARE(answerer.titles.value(1), QStringLiteral("Help page"));
}

void TestShell::typeBoxShowsEveryNameWhole()
{
    // "Sword & Shield" and the other type names are not cut short.
    TestEnv env;
    env.setCompleteFolders();
    ModalAnswerer answerer;
    MainWindow w;
    w.show();
    const WindowWidgets ui(&w);
    // The weapon type box is hidden in armor mode. It is measured after the switch and the pending
    // layout, when it has its real width.
    ui.comboBoxType->setCurrentIndex(1);
    QCoreApplication::processEvents();
    QComboBox *types = ui.comboBoxWeaponType;
    // Finds the widest name in the font of the box itself, so the test adapts to the font of the
    // machine.
    int widest = 0;
    for (int i = 0; i < types->count(); ++i)
        widest = std::max(widest, types->fontMetrics().horizontalAdvance(types->itemText(i)));
    QStyleOptionComboBox option;
    option.initFrom(types);
    // Asks the style for the part of the box that shows the text, without the frame and the arrow.
    // Comparing with the full width of the box would let a name pass that runs under the arrow.
    const QRect text = types->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, types);
    QVERIFY2(text.width() >= widest, qPrintable(QStringLiteral("%1 < %2").arg(text.width()).arg(widest)));
}

void TestShell::installedPanelSharesTheRoomByAHandle()
{
    // The installed looks share the window with the pages through a handle
    // the player drags: below them on a screen narrower than 1800 pixels (the
    // offscreen one), and neither side can be dragged away entirely.
    TestEnv env;
    env.setCompleteFolders();
    ModalAnswerer answerer;
    MainWindow w;
    w.resize(1280, 1500); // taller than the pages: room to share
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto *splitter = w.findChild<QSplitter *>(QStringLiteral("splitterInstalled"));
    QVERIFY(splitter);
    auto *panel = w.findChild<QGroupBox *>(QStringLiteral("groupBoxInstalled"));
    // Position 0 is the upper part and 1 the lower one in a vertical splitter. A widget that is
    // not in the splitter gives -1, so a panel that has been moved elsewhere fails here too.
    QCOMPARE(splitter->indexOf(panel), 1);
    // The splitter holds the container around the armor page and not the page itself, hence its
    // parent.
    QCOMPARE(splitter->indexOf(w.armorPage()->parentWidget()), 0);
    QCOMPARE(splitter->orientation(), Qt::Vertical);
    QVERIFY(!splitter->childrenCollapsible());
    QCoreApplication::processEvents();
    // The room the window has beyond the pages goes to the list.
    QVERIFY2(panel->height() > 300, qPrintable(QString::number(panel->height())));
    const int before = panel->height();
    const QList<int> sizes = splitter->sizes();
    // Moves the handle down by 120 pixels. What one side gains the other loses, so the sum stays
    // the same and the splitter has no reason to distribute anything anew: 900 and 500 would
    // become 1020 and 380. The panel was over 300 high, so more than 180 remain.
    splitter->setSizes({sizes.at(0) + 120, sizes.at(1) - 120});
    QCoreApplication::processEvents();
    QCOMPARE(panel->height(), before - 120);
}

// Creates the application object that the widgets and runApplication() need, then runs the slots
// of the class. As the class is declared in this source file, the code generated for its Q_OBJECT
// has to be included at the end.
QTEST_MAIN(TestShell)
#include "tst_shell.moc"
