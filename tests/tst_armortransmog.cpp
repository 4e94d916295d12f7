// The armor install through the window, the two removal buttons and the armor
// help, on real folders made with the synthetic game data.
#include "core/install.h"
#include "core/model.h"
#include "core/pipeline.h"
#include "gamedata.h"
#include "gui/settings.h"
#include "testenv.h"
#include "widgets.h"
#include "windowfixture.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTest>
#include <QTextDocument>
#include <QUrl>

#include <memory>

namespace {
// The order of these folder names matters: eachPieceGoesToItsWornArmor pairs them by index with
// its own list of target boxes and with the sets and folders of its data rows. A reordering here
// needs the same reordering there, or a piece is checked against another piece's armor.
const QStringList pieceFolders{"helm", "arm", "leg", "wst", "body"};

// A test uses this in two steps: the constructor prepares folders and settings, the test then
// writes its looks, mods or links, and start() opens the window on them. Members are destroyed
// from the last to the first, so the widgets and the window go before the answerer, and the
// environment goes last.
struct Window
{
    // Declared first so that it exists before the constructor body stores settings, and outlives
    // the window that uses its folders.
    TestEnv env;
    std::unique_ptr<ModalAnswerer> answerer;
    std::unique_ptr<MainWindow> w;
    std::unique_ptr<WindowWidgets> widgets;
    // Borrowed from widgets and null until start() or the test itself has built the window, so no
    // control can be touched before that.
    WindowWidgets *ui = nullptr;

    // With false the folder settings are left for the test to fill in or leave unset. The language
    // is still set to English, because the tests compare message texts word for word.
    explicit Window(bool folders = true)
    {
        if (folders)
            env.setCompleteFolders();
        else
            Settings().setLanguage(QStringLiteral("en"));
    }
    void start()
    {
        // The answerer has to exist before the window does: a modal box opened while the window is
        // being made would otherwise wait for a player and hang the test.
        answerer = std::make_unique<ModalAnswerer>();
        w = std::make_unique<MainWindow>();
        widgets = std::make_unique<WindowWidgets>(w.get());
        ui = widgets.get();
        answerer->clear(); // start-up messages are the folder check's business
    }
    void applyAll(const QString &set)
    {
        // A failed QVERIFY leaves just this helper. The calling test is marked as failed but goes
        // on with its next line, so later failures in the same test can be the result of a set
        // name that was not in the list.
        QVERIFY(selectListItem(ui->listWidgetArmors, set));
        ui->pushButtonApplyAllArmor->click();
    }
    // Chooses the worn piece of the built-in set `set` (untranslated name) in a piece's box.
    bool wear(QComboBox *box, const QString &set)
    {
        // Looks the piece up by its item data, which holds the untranslated name, for example
        // "set:Rathalos", so the shown text plays no part. A set without this piece gives -1: the
        // box then has no selection and the caller learns of it through the false result.
        const int index = box->findData(QStringLiteral("set:") + set);
        box->setCurrentIndex(index);
        return index >= 0;
    }
    // Where installs go when the game folder is the environment's own. It just builds the path and
    // creates nothing, so tests can use it to check that the folder does not exist.
    QString native() const { return env.game + QStringLiteral("/nativePC"); }
};

// Keeps the detailed text of every message box shown while it lives, read
// before the ModalAnswerer closes the box.
class DetailsWatch : public QObject
{
public:
    // A filter on the application object sees the events of the other objects too, so a box is
    // caught without knowing who opens it. Qt runs the newest filter first; create this after the
    // window has been started, just before the click to be watched.
    DetailsWatch() { qApp->installEventFilter(this); }
    ~DetailsWatch() override { qApp->removeEventFilter(this); }
    QStringList details;

protected:
    // The text is read at the Show event, so it has to be set before the box is shown. A box
    // without details adds an empty string, which makes the size of the list the number of boxes
    // shown.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            if (auto *box = qobject_cast<QMessageBox *>(watched))
                details << box->detailedText();
        // False lets the event go on to the box and to the other filters, so watching does not
        // change how the box is shown or answered.
        return false;
    }
};

// Installs `stage` (a folder of files) below nativePC/`target` as a look would be.
bool installStage(const QString &stage, const QString &nativePc, const QString &target)
{
    // Paths inside the stage are kept below the target: x/mod/f_x.mod3 installed to
    // pl/f_equip/pl004_0000/helm ends up as helm/x/mod/f_x.mod3. The armor rule serves for the
    // weapon stage as well, because a name such as y.mod3 holds no piece and number for it to
    // replace.
    const gw::InstallPlan plan =
        gw::planInstall({stage, target, gw::RenameRule::armorPiece(QStringLiteral("004"), QStringLiteral("0000"), false)});
    // A plan without files would install nothing and could still report success, so it counts as a
    // failure here. Otherwise a mistyped stage folder would let a removal test run with nothing to
    // remove.
    return plan.ok() && !plan.files.isEmpty() && gw::installPlan(plan, nativePc).ok();
}
} // namespace

// Qt Test runs a slot ending in _data before its namesake and then calls the namesake once per
// row, with QFETCH reading the columns by name. Each test makes its own Window, so no test relies
// on files or settings left by another, and the order of the slots carries no meaning.
class TestArmorTransmog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void foldersWithSpacesAndUmlauts_data();
    void foldersWithSpacesAndUmlauts();
    void genders_data();
    void genders();
    void eachPieceGoesToItsWornArmor_data();
    void eachPieceGoesToItsWornArmor();
    void pieceWithoutWornPieceIsSkipped_data();
    void pieceWithoutWornPieceIsSkipped();
    void modHeadLandsInHelm_data();
    void modHeadLandsInHelm();
    void modNamedLikeHtmlShownLiterally();
    void secondInstallReplacesFirst();
    void leftoverWorkFolderLeftAlone();
    void missingLookReportedOthersInstalled();
    void repeatedFailuresSummedUpWithDetails();
    void nothingChosen();
    void noGameFolderWritesNothing();
    void unusableGameFolderChangesNothing_data();
    void unusableGameFolderChangesNothing();
    void removalFromAFolderWithoutTheGameTakesBackWhatItPutThere();
    void removalWithoutNativePcCreatesNone();
    void noExtractedFolderNamesTheSetting();
    void removalSlotsKeepToTheirFolder_data();
    void removalSlotsKeepToTheirFolder();
    void removalRestoresPlayersFileAndCountsForeign();
    void howToUseText();
};

void TestArmorTransmog::foldersWithSpacesAndUmlauts_data()
{
    QTest::addColumn<QString>("game");      // below the test's root
    QTest::addColumn<QString>("extracted"); // below the test's root
    QTest::addColumn<bool>("nativeSeparators"); // stored as the system writes paths (backslashes on Windows)
    QTest::addColumn<bool>("trailingSeparator");
    const QString game = QStringLiteral("Spiele/Gärten Ü/Monster Hunter World");
    const QString extracted = QStringLiteral("Entpackte Dateien/Gärten Ü/chunk");
    QTest::newRow("as the folder picker stores them") << game << extracted << false << false;
    // Where the system's own separator is already a slash, this row stores the same text as the
    // first one. It makes a difference on Windows, where the folder is stored with backslashes.
    QTest::newRow("native separators") << game << extracted << true << false;
    QTest::newRow("native separators, trailing separator") << game << extracted << true << true;
}

void TestArmorTransmog::foldersWithSpacesAndUmlauts()
{
    // The game and the extracted data under folders with spaces and non-ASCII
    // letters, stored the way a player or an older version may have written
    // them: the window starts without a word, installs and removes.
    QFETCH(QString, game);
    QFETCH(QString, extracted);
    QFETCH(bool, nativeSeparators);
    QFETCH(bool, trailingSeparator);

    // The folders are made by hand here, since the environment's own ones have fixed places. An
    // empty file named MonsterHunterWorld.exe is enough for the game folder to be accepted.
    Window t(false);
    const QString gameFolder = t.env.root + QLatin1Char('/') + game;
    const QString extractedFolder = t.env.root + QLatin1Char('/') + extracted;
    QVERIFY(writeFile(gameFolder + QStringLiteral("/MonsterHunterWorld.exe"), QByteArray()));
    QVERIFY(QDir().mkpath(extractedFolder + QStringLiteral("/wp")));
    gendata::writeArmorLook(extractedFolder, QStringLiteral("f"), 12, 0);
    // Builds the text exactly as it goes into the settings. It is used again at the end to check
    // that the program left the player's spelling alone instead of writing back a tidied path.
    const auto stored = [&](const QString &folder) {
        QString text = nativeSeparators ? QDir::toNativeSeparators(folder) : folder;
        if (trailingSeparator)
            text += nativeSeparators ? QDir::separator() : QLatin1Char('/');
        return text;
    };
    Settings().setGameFolder(stored(gameFolder));
    Settings().setExtractedFolder(stored(extractedFolder));

    // These are the steps of start() without its final clear(). The next check is about the
    // messages and dialogs of the start-up itself, and start() would have thrown them away.
    t.answerer = std::make_unique<ModalAnswerer>();
    t.w = std::make_unique<MainWindow>();
    t.widgets = std::make_unique<WindowWidgets>(t.w.get());
    t.ui = t.widgets.get();
    QCOMPARE(t.answerer->events, QStringList());

    t.applyAll(QStringLiteral("Barroth"));
    t.ui->radioButtonFemale->click();
    t.ui->commandLinkButtonTransmog->click();
    QCOMPARE(headlines(t.answerer->messages), QStringList{"Done"});
    // No worn armor is chosen in this test, so the look goes to the armor the window starts with,
    // Alloy, whose folder is pl004_0000. The look was written as 12 and 0, which gives pl012_0000
    // in the extracted data.
    const QString installed = gameFolder + QStringLiteral("/nativePC/pl/f_equip/pl004_0000/helm/mod/f_helm004_0000.mod3");
    QCOMPARE(readFile(installed),
             readFile(extractedFolder + QStringLiteral("/pl/f_equip/pl012_0000/helm/mod/f_helm012_0000.mod3")));

    t.ui->commandLinkButtonDeleteAll->click();
    // The answerer is not cleared in between, so the list still begins with the "Done" of the
    // install. The removal counts looks, not files: five pieces were installed, so it says 5
    // however many files each of them had.
    QCOMPARE(headlines(t.answerer->messages),
             (QStringList{"Done", "Removed all 5 armor looks Garbwright had installed."}));
    // The pl folder itself has to go as well, not just the files in it: a removal also takes away
    // the folders that it leaves empty.
    QVERIFY(!QFileInfo::exists(gameFolder + QStringLiteral("/nativePC/pl")));
    QCOMPARE(Settings().gameFolder(), stored(gameFolder));
}

void TestArmorTransmog::genders_data()
{
    // Source and target gender differ just in the swap rows. With "female, swap" the look is read
    // from pl/f_equip/pl020_0010 and goes to pl/m_equip/pl004_0000, where f_helm020_0010.mod3
    // becomes m_helm004_0000.mod3. The marker is that first letter of a renamed file, and it
    // follows the target gender.
    QTest::addColumn<bool>("female");
    QTest::addColumn<bool>("swap");
    QTest::addColumn<QString>("sourceGender");
    QTest::addColumn<QString>("targetGender");
    QTest::addColumn<QString>("marker");
    QTest::newRow("female, no swap") << true << false << "f" << "f" << "f";
    QTest::newRow("female, swap") << true << true << "f" << "m" << "m";
    QTest::newRow("male, swap") << false << true << "m" << "f" << "f";
    QTest::newRow("male, no swap") << false << false << "m" << "m" << "m";
}

void TestArmorTransmog::genders()
{
    QFETCH(bool, female);
    QFETCH(bool, swap);
    QFETCH(QString, sourceGender);
    QFETCH(QString, targetGender);
    QFETCH(QString, marker);

    Window t;
    // Two files per kind are enough to tell the naming rules apart. Each piece then has eight
    // files, two in each of mod, tex, sound and epv, which makes 40 expected paths for the five
    // pieces.
    gendata::Sizes sizes;
    sizes.filesPerPiece = 2;
    // "Anja β" is 020/0010; only the chosen gender's data exists, so a wrong source folder shows.
    gendata::writeArmorLook(t.env.extracted, sourceGender, 20, 10, sizes);
    t.start();
    t.applyAll(QStringLiteral("Anja β"));
    (female ? t.ui->radioButtonFemale : t.ui->radioButtonMale)->click();
    t.ui->checkBoxSwapGender->setChecked(swap);
    t.ui->commandLinkButtonTransmog->click();
    QCOMPARE(headlines(t.answerer->messages), QStringList{"Done"});

    QStringList expected;
    // Two naming rules meet here. Files in mod and sound take the gender letter and number of the
    // worn armor, while files in tex and epv keep the name of the look. For a female helm without
    // swap, f_helm020_0010.mod3 becomes f_helm004_0000.mod3, but f_helm020_0010_NM_HQ.tex stays as
    // it is. A sound file changes just its first number, so f_helm020_0010_se.nsnd becomes
    // f_helm004_0010_se.nsnd.
    for (const QString &piece : pieceFolders) {
        const QString base = QStringLiteral("pl/%1_equip/pl004_0000/%2/").arg(targetGender, piece);
        const QString installedStem = marker + QLatin1Char('_') + piece + QStringLiteral("004");
        const QString sourceStem = sourceGender + QLatin1Char('_') + piece + QStringLiteral("020_0010");
        expected << base + QStringLiteral("mod/") + installedStem + QStringLiteral("_0000.mod3")
                 << base + QStringLiteral("mod/") + installedStem + QStringLiteral("_0000.mrl3")
                 << base + QStringLiteral("tex/") + sourceStem + QStringLiteral("_BML_HQ.tex")
                 << base + QStringLiteral("tex/") + sourceStem + QStringLiteral("_NM_HQ.tex")
                 << base + QStringLiteral("sound/") + installedStem + QStringLiteral(".epvsp")
                 << base + QStringLiteral("sound/") + installedStem + QStringLiteral("_0010_se.nsnd") // variant kept
                 << base + QStringLiteral("epv/") + sourceStem + QStringLiteral(".epv3")
                 << base + QStringLiteral("epv/") + sourceStem + QStringLiteral("_trail.efx");
    }
    // The lists are compared element by element, and the paths found on disk come as sorted keys,
    // so the expected ones are put in the same order.
    expected.sort();
    QStringList installed = filesBelow(t.native()).keys();
    // The comparison covers the game data under pl. Other files that an install may keep in
    // nativePC are not part of it.
    installed = installed.filter(QRegularExpression(QStringLiteral("^pl/")));
    QCOMPARE(installed, expected);
    const QString source = t.env.extracted
        + QStringLiteral("/pl/%1_equip/pl020_0010/helm/mod/%1_helm020_0010.mod3").arg(sourceGender);
    // The names alone would not show a file copied from the wrong place, so the content of one
    // model is compared with its source as well.
    QCOMPARE(readFile(t.native() + QStringLiteral("/pl/%1_equip/pl004_0000/helm/mod/%2_helm004_0000.mod3")
                                       .arg(targetGender, marker)),
             readFile(source));
}

void TestArmorTransmog::eachPieceGoesToItsWornArmor_data()
{
    // Each piece is worn from another set; the rows turn the sets round the
    // pieces so that every piece meets every set once.
    QTest::addColumn<QStringList>("worn"); // untranslated set per piece, in pieceFolders order
    QTest::addColumn<QStringList>("folders");
    // Both lists are read with the same index, so a set and its folder have to stay at the same
    // position. "Anja" and "Anja β" share the number 020 and differ in the variant, 0000 against
    // 0010, so a lost variant shows up as a file in the wrong folder.
    const QStringList sets{"Alloy", "Anja", "Anja β", "Rathalos", "Barroth"};
    const QStringList folders{"pl004_0000", "pl020_0000", "pl020_0010", "pl033_0000", "pl012_0000"};
    // A row moves the sets on by one place and wraps round at the end. With shift 1 the helm is
    // worn from Anja, the arm from Anja β, the leg from Rathalos, the wst from Barroth and the
    // body from Alloy, since (4 + 1) % 5 is 0.
    for (int shift = 0; shift < sets.size(); ++shift) {
        QStringList worn, wornFolders;
        for (int p = 0; p < pieceFolders.size(); ++p) {
            worn << sets.at((p + shift) % sets.size());
            wornFolders << folders.at((p + shift) % folders.size());
        }
        QTest::newRow(qPrintable(QStringLiteral("%1 worn from %2").arg(pieceFolders.first(), worn.first())))
            << worn << wornFolders;
    }
}

void TestArmorTransmog::eachPieceGoesToItsWornArmor()
{
    QFETCH(QStringList, worn);
    QFETCH(QStringList, folders);

    Window t;
    gendata::Sizes sizes;
    sizes.filesPerPiece = 1;
    gendata::writeArmorLook(t.env.extracted, QStringLiteral("f"), 35, 0, sizes); // Kirin
    t.start();
    t.applyAll(QStringLiteral("Kirin"));
    // Same order as pieceFolders: the loop below uses one index for the box, the worn set and,
    // later, the folder.
    QComboBox *const boxes[] = {t.ui->comboBoxTHead, t.ui->comboBoxTArm, t.ui->comboBoxTLeg, t.ui->comboBoxTWst,
                                t.ui->comboBoxTBody};
    for (int p = 0; p < pieceFolders.size(); ++p)
        QVERIFY2(t.wear(boxes[p], worn.at(p)), qPrintable(worn.at(p)));
    // Five pieces from five different sets match no single set, so the box for the whole armor has
    // to change to "Custom" by itself.
    QCOMPARE(t.ui->comboBoxTargetedArmor->currentText(), QStringLiteral("Custom"));
    t.ui->commandLinkButtonTransmog->click();
    QCOMPARE(headlines(t.answerer->messages), QStringList{"Done"});

    for (int p = 0; p < pieceFolders.size(); ++p) {
        const QString piece = pieceFolders.at(p);
        const QString folder = folders.at(p);
        // Cutting off "pl" leaves the number and variant as they stand in a model's name. For the
        // helm and pl020_0010 the path becomes
        // /pl/f_equip/pl020_0010/helm/mod/f_helm020_0010.mod3.
        const QString idVariant = folder.mid(2); // "004_0000"
        const QString model = QStringLiteral("/pl/f_equip/%1/%2/mod/f_%2%3.mod3").arg(folder, piece, idVariant);
        QCOMPARE(readFile(t.native() + model),
                 readFile(t.env.extracted + QStringLiteral("/pl/f_equip/pl035_0000/") + piece + QStringLiteral("/mod/f_")
                          + piece + QStringLiteral("035_0000.mod3")));
        // Nothing of that piece anywhere else.
        QStringList elsewhere = filesBelow(t.native() + QStringLiteral("/pl/f_equip")).keys();
        // The slashes on both sides make this match the piece's folder and not a file name that
        // contains the same word. Of the files found, as many must begin with the expected armor
        // folder as there are in all; a smaller number means the piece also went to another armor.
        elsewhere = elsewhere.filter(QRegularExpression(QStringLiteral("/%1/").arg(piece)));
        QVERIFY2(elsewhere.filter(QRegularExpression(QStringLiteral("^") + folder + QLatin1Char('/'))).size()
                     == elsewhere.size(),
                 qPrintable(elsewhere.join(QLatin1Char(' '))));
    }
}

void TestArmorTransmog::pieceWithoutWornPieceIsSkipped_data()
{
    QTest::addColumn<QString>("headWorn");          // "" = as the set box leaves it
    QTest::addColumn<QStringList>("installed");     // piece folders installed, below pl/f_equip
    QTest::addColumn<QStringList>("skippedLabels"); // pieces named in the message

    // Barnos α has just a body piece, so the other four have no folder to go to. An empty head
    // value means that the test does not touch the head's box.
    QTest::newRow("worn Barnos α: only the body has a target")
        << QString() << QStringList{"pl016_0000/body"} << QStringList{"Head", "Arms", "Legs", "Waist"};
    // One piece is given a target by hand, which moves it from the skipped ones to the installed
    // ones. The installed folders are listed in sorted order, because the test sorts what it finds
    // before comparing.
    QTest::newRow("worn Barnos α with an Alloy head")
        << QStringLiteral("Alloy") << QStringList{"pl004_0000/helm", "pl016_0000/body"}
        << QStringList{"Arms", "Legs", "Waist"};
}

void TestArmorTransmog::pieceWithoutWornPieceIsSkipped()
{
    QFETCH(QString, headWorn);
    QFETCH(QStringList, installed);
    QFETCH(QStringList, skippedLabels);

    Window t;
    gendata::Sizes sizes;
    sizes.filesPerPiece = 1;
    gendata::writeArmorLook(t.env.extracted, QStringLiteral("f"), 12, 0, sizes);
    t.start();
    // The whole set is chosen first and the single head afterwards. Choosing a set fills the boxes
    // of the pieces, so the other order would lose the Alloy head again.
    t.ui->comboBoxTargetedArmor->setCurrentIndex(t.ui->comboBoxTargetedArmor->findText(QStringLiteral("Barnos α")));
    if (!headWorn.isEmpty())
        QVERIFY(t.wear(t.ui->comboBoxTHead, headWorn));
    t.applyAll(QStringLiteral("Barroth"));
    t.ui->commandLinkButtonTransmog->click();

    // One message has to cover both the skipped and the installed pieces; a separate "Done" beside
    // it would fail here.
    QCOMPARE(t.answerer->messages.size(), 1);
    const QString message = t.answerer->messages.first();
    QVERIFY2(message.startsWith(QStringLiteral("Not every piece could be transmogged:")), qPrintable(message));
    QVERIFY2(message.contains(QStringLiteral("The other chosen pieces were installed.")), qPrintable(message));
    for (const QString &label : {QStringLiteral("Head"), QStringLiteral("Arms"), QStringLiteral("Legs"),
                                 QStringLiteral("Waist"), QStringLiteral("Body")}) {
        const QString line = label + QStringLiteral(": no worn piece is chosen for it");
        // Compares two truth values, so it checks both directions: a skipped piece must have its
        // line, and an installed one must not.
        QVERIFY2(message.contains(line) == skippedLabels.contains(label), qPrintable(label + QLatin1Char('\n') + message));
    }
    QVERIFY(message.contains(QStringLiteral("\"Target:\" box")));

    QStringList pieces;
    for (const QString &file : filesBelow(t.native() + QStringLiteral("/pl/f_equip")).keys()) {
        // Keeps the first two parts of the path, so pl016_0000/body/mod/f_body016_0000.mod3 counts
        // as pl016_0000/body. A piece with several files is listed once.
        const QString piece = file.section(QLatin1Char('/'), 0, 1);
        if (!pieces.contains(piece))
            pieces << piece;
    }
    pieces.sort();
    QCOMPARE(pieces, installed);
}

void TestArmorTransmog::modHeadLandsInHelm_data()
{
    QTest::addColumn<QString>("modName");
    QTest::addColumn<bool>("upperCase"); // the mod's folders and names as some authors write them
    QTest::newRow("a mod of its own name") << "Night Veil" << false;
    // The mod shares its name with a set that also exists in the extracted data. If the look were
    // found by its name alone, the built-in head would be installed in place of the mod's.
    QTest::newRow("a mod named like a built-in set") << "Alloy" << false;
    QTest::newRow("upper-case folders and names") << "Night Veil" << true;
}

void TestArmorTransmog::modHeadLandsInHelm()
{
    QFETCH(QString, modName);
    QFETCH(bool, upperCase);

    // "HEAD/MOD/F_HELM123_0456.MOD3" is the game's "head/mod/f_helm123_0456.mod3";
    // it is renamed the same way and keeps its case.
    const auto spelled = [upperCase](const QString &name) { return upperCase ? name.toUpper() : name; };
    // Just the part below the piece folder keeps the mod's spelling. An upper-case
    // HEAD/MOD/F_HELM123_0456.MOD3 is therefore expected as helm/MOD/F_HELM033_0000.MOD3, with the
    // piece folder in the game's own lower case.
    const QString sub = spelled(QStringLiteral("mod"));
    Window t;
    const QString mod = t.env.app + QStringLiteral("/mods/") + modName;
    QVERIFY(writeFile(mod + QLatin1Char('/') + spelled(QStringLiteral("head/mod/f_helm123_0456.mod3")), "veil head"));
    QVERIFY(writeFile(mod + QLatin1Char('/') + spelled(QStringLiteral("body/mod/f_body123_0456.mod3")), "veil body"));
    // The built-in Alloy in the extracted data: not what the mod installs.
    QVERIFY(writeFile(t.env.extracted + QStringLiteral("/pl/f_equip/pl004_0000/helm/mod/f_helm004_0000.mod3"),
                      "built-in alloy head"));
    t.start();
    // The list of looks shows the mods once this entry is chosen. This has to come before the
    // selection below, as the list holds the built-in sets until then.
    t.ui->comboBoxArmorType->setCurrentIndex(2);
    QVERIFY(selectListItem(t.ui->listWidgetArmors, modName));
    t.ui->pushButtonApplyHead->click();
    t.ui->pushButtonApplyBody->click();
    // Both pieces get a worn armor other than the starting one, whose folder pl004_0000 is also
    // that of the built-in Alloy. A result in pl033_0000 therefore comes from the choice made
    // here.
    QVERIFY(t.wear(t.ui->comboBoxTHead, QStringLiteral("Rathalos")));
    QVERIFY(t.wear(t.ui->comboBoxTBody, QStringLiteral("Rathalos")));
    t.ui->commandLinkButtonTransmog->click();
    QCOMPARE(headlines(t.answerer->messages), QStringList{"Done"});
    QCOMPARE(readFile(t.native() + QStringLiteral("/pl/f_equip/pl033_0000/helm/") + sub + QLatin1Char('/')
                      + spelled(QStringLiteral("f_helm033_0000.mod3"))),
             QByteArray("veil head"));
    QCOMPARE(readFile(t.native() + QStringLiteral("/pl/f_equip/pl033_0000/body/") + sub + QLatin1Char('/')
                      + spelled(QStringLiteral("f_body033_0000.mod3"))),
             QByteArray("veil body"));
    QVERIFY(!QFileInfo::exists(t.native() + QStringLiteral("/pl/f_equip/pl033_0000/head")));
    // Two files for two pieces: neither a second copy under another name nor the built-in head may
    // be there.
    QCOMPARE(filesBelow(t.native() + QStringLiteral("/pl")).size(), 2);
}

void TestArmorTransmog::modNamedLikeHtmlShownLiterally()
{
#ifdef Q_OS_WIN
    QSKIP("Windows allows no < or > in a folder name, so no mod's name reads as markup there");
#endif
    Window t;
    // Rich text to Qt: shown as markup if the text format were left automatic.
    const QString folderName = QStringLiteral("<h1>Big <i>mod");
    // Makes sure that the name is a real test case: with a name Qt does not take for markup, the
    // check of the text format would prove little. The tags are left open because a closing tag
    // holds a slash, which cannot be part of a folder name.
    QVERIFY(Qt::mightBeRichText(folderName));
    const QString mod = t.env.app + QStringLiteral("/mods/") + folderName;
    QVERIFY(writeFile(mod + QStringLiteral("/body/mod/f_body123_0456.mod3"), "big body"));
    t.start();
    // The mod was written before start(), so the list already finds it. Its text must be the bare
    // folder name, tags included.
    t.ui->comboBoxArmorType->setCurrentIndex(2);
    QCOMPARE(itemTexts(t.ui->listWidgetArmors), QStringList{folderName});
    QVERIFY(selectListItem(t.ui->listWidgetArmors, folderName));
    t.ui->pushButtonApplyBody->click();
    // The mod's body folder goes away before the install: the message names the mod as it is on disk.
    QVERIFY(QDir(mod + QStringLiteral("/body")).removeRecursively());
    t.ui->commandLinkButtonTransmog->click();
    QCOMPARE(t.answerer->messages.size(), 1);
    QVERIFY2(t.answerer->messages.first().contains(QStringLiteral("the mod \"") + folderName
                                                   + QStringLiteral("\" has no \"body\" folder")),
             qPrintable(t.answerer->messages.first()));
    // Checking the words is not enough, since the same text would also be passed to a box that
    // renders it. The format has to be plain text, so that the tags are shown as typed.
    QCOMPARE(t.answerer->formats, QList<Qt::TextFormat>{Qt::PlainText});
}

void TestArmorTransmog::secondInstallReplacesFirst()
{
    // A second look for the same piece replaces the first one whole: none of
    // the first look's files stay behind.
    Window t;
    // Each look has a model and one file of a kind that the other lacks: the .ctc belongs to
    // Barroth alone, the _NM.tex to Rathalos alone. The models overwrite each other in any case,
    // so it is the .ctc that shows whether the first look was really taken out.
    const QString look = t.env.extracted + QStringLiteral("/pl/f_equip/");
    QVERIFY(writeFile(look + QStringLiteral("pl012_0000/helm/mod/f_helm012_0000.mod3"), "barroth"));
    QVERIFY(writeFile(look + QStringLiteral("pl012_0000/helm/mod/f_helm012_0000.ctc"), "barroth only"));
    QVERIFY(writeFile(look + QStringLiteral("pl033_0000/helm/mod/f_helm033_0000.mod3"), "rathalos"));
    QVERIFY(writeFile(look + QStringLiteral("pl033_0000/helm/mod/f_helm033_0000_NM.tex"), "rathalos only"));
    t.start();
    QVERIFY(selectListItem(t.ui->listWidgetArmors, QStringLiteral("Barroth")));
    t.ui->pushButtonApplyHead->click();
    t.ui->commandLinkButtonTransmog->click();
    QVERIFY(selectListItem(t.ui->listWidgetArmors, QStringLiteral("Rathalos")));
    t.ui->pushButtonApplyHead->click();
    t.ui->commandLinkButtonTransmog->click();
    QCOMPARE(headlines(t.answerer->messages), (QStringList{"Done", "Done"}));
    const QString helm = t.native() + QStringLiteral("/pl/f_equip/pl004_0000/helm/mod/");
    // f_helm033_0000_NM.tex has become f_helm004_0000_NM.tex, and no .ctc is left from the first
    // install.
    QCOMPARE(filesBelow(helm).keys(), (QStringList{"f_helm004_0000.mod3", "f_helm004_0000_NM.tex"}));
    QCOMPARE(readFile(helm + QStringLiteral("f_helm004_0000.mod3")), QByteArray("rathalos"));

    // One removal takes it all away.
    t.ui->commandLinkButtonDeleteAll->click();
    // The message speaks of one look although Transmog was pressed twice: the second install took
    // the place of the first in the record as well.
    QCOMPARE(headline(t.answerer->messages.last()), QStringLiteral("Removed the armor look Garbwright had installed."));
    QVERIFY(!QFileInfo::exists(t.native() + QStringLiteral("/pl")));
}

void TestArmorTransmog::leftoverWorkFolderLeftAlone()
{
    // A work folder left beside the program by an older version is neither
    // installed nor touched.
    Window t;
    gendata::writeArmorLook(t.env.extracted, QStringLiteral("f"), 12, 0);
    // The file lies where a helm's model would lie in such a folder, so a program that still
    // gathered its files there would pick it up.
    const QString stale = t.env.app + QStringLiteral("/workdir/helm/mod/stale_999_9999.mod3");
    QVERIFY(writeFile(stale, "left over"));
    t.start();
    t.applyAll(QStringLiteral("Barroth"));
    t.ui->commandLinkButtonTransmog->click();
    QCOMPARE(headlines(t.answerer->messages), QStringList{"Done"});
    QCOMPARE(readFile(stale), QByteArray("left over"));
    // Looks for the word anywhere in the installed paths, so the file would also be found under
    // another piece or armor.
    QVERIFY(filesBelow(t.native()).keys().filter(QStringLiteral("stale")).isEmpty());
}

void TestArmorTransmog::missingLookReportedOthersInstalled()
{
    Window t;
    gendata::writeArmorLook(t.env.extracted, QStringLiteral("f"), 12, 0);
    // The look is written whole and then loses one piece, so the other four are known to be
    // complete and just the arms can fail.
    QVERIFY(QDir(t.env.extracted + QStringLiteral("/pl/f_equip/pl012_0000/arm")).removeRecursively());
    t.start();
    t.applyAll(QStringLiteral("Barroth"));
    t.ui->commandLinkButtonTransmog->click();
    QCOMPARE(t.answerer->messages.size(), 1);
    const QString message = t.answerer->messages.first();
    QVERIFY2(message.startsWith(QStringLiteral("Not every piece could be transmogged:")), qPrintable(message));
    QVERIFY(message.contains(QStringLiteral("Arms: the look is missing from the extracted data")));
    // The message has to give the full path in the system's spelling, so that a player can look
    // for the folder that is missing.
    QVERIFY(message.contains(QDir::toNativeSeparators(t.env.extracted + QStringLiteral("/pl/f_equip/pl012_0000/arm"))));
    QVERIFY(message.contains(QStringLiteral("The other chosen pieces were installed.")));
    QVERIFY(!message.contains(QStringLiteral("Done")));
    // These are plain character strings because QVERIFY2 takes its message in that form; a failure
    // then names the piece.
    for (const char *piece : {"helm", "leg", "wst", "body"})
        QVERIFY2(QFileInfo::exists(t.native() + QStringLiteral("/pl/f_equip/pl004_0000/") + QLatin1String(piece)), piece);
    QVERIFY(!QFileInfo::exists(t.native() + QStringLiteral("/pl/f_equip/pl004_0000/arm")));
}

void TestArmorTransmog::repeatedFailuresSummedUpWithDetails()
{
    // Folders stand where three of the head's files go: one line says so for
    // the three, and the details name each of them. The head's other files
    // are in place, and the message says that it is partly installed.
    Window t;
    gendata::writeArmorLook(t.env.extracted, QStringLiteral("f"), 12, 0);
    // The folders are made under the names the files have after renaming, f_helm004_0000 and not
    // f_helm012_0000, because it is at the target that they must be in the way. A file cannot be
    // put where a folder of the same name stands.
    const QString mod = t.native() + QStringLiteral("/pl/f_equip/pl004_0000/helm/mod/");
    const QStringList blocked{"f_helm004_0000.mod3", "f_helm004_0000.mrl3", "f_helm004_0000.ctc"};
    for (const QString &name : blocked)
        QVERIFY(QDir().mkpath(mod + name));
    t.start();
    t.applyAll(QStringLiteral("Barroth"));
    // Made after the start-up and right before the click, so that the list holds the details of
    // this one box.
    DetailsWatch watch;
    t.ui->commandLinkButtonTransmog->click();

    QCOMPARE(t.answerer->messages.size(), 1);
    const QString message = t.answerer->messages.first();
    // The total is counted in the extracted data, so the test stays right when the generator
    // writes more or fewer files. With 10 files, for example, the message would have to say that 7
    // of its 10 files are in place.
    const int headFiles = int(filesBelow(t.env.extracted + QStringLiteral("/pl/f_equip/pl012_0000/helm")).size());
    QVERIFY2(message.startsWith(QStringLiteral("Not every piece could be transmogged:\n\nHead is only partly "
                                               "installed: %1 of its %2 files are in place, the others are not:\n")
                                    .arg(headFiles - 3)
                                    .arg(headFiles)),
             qPrintable(message));
    QVERIFY2(message.contains(QStringLiteral("3 files")), qPrintable(message));
    QVERIFY(message.contains(QStringLiteral("The other chosen pieces were installed.")));
    // The names must be missing from the message and present in the details: together the two
    // loops check that the short text sums up and that nothing is lost by it.
    for (const QString &name : blocked)
        QVERIFY2(!message.contains(name), qPrintable(message));
    QCOMPARE(watch.details.size(), 1);
    for (const QString &name : blocked)
        QVERIFY2(watch.details.first().contains(QDir::toNativeSeparators(mod + name)), qPrintable(watch.details.first()));
    QVERIFY(QFileInfo::exists(t.native() + QStringLiteral("/pl/f_equip/pl004_0000/body")));
}

void TestArmorTransmog::nothingChosen()
{
    Window t;
    // There is data for the look numbered 0, so a piece without a choice that was taken for number
    // 0 would find files to install. The missing nativePC at the end shows that this does not
    // happen.
    gendata::writeArmorLook(t.env.extracted, QStringLiteral("f"), 0, 0);
    t.start();
    t.ui->commandLinkButtonTransmog->click();
    QCOMPARE(t.answerer->messages.size(), 1);
    QVERIFY(t.answerer->messages.first().startsWith(QStringLiteral("No look is chosen yet")));
    QVERIFY(!QFileInfo::exists(t.native()));
}

void TestArmorTransmog::noGameFolderWritesNothing()
{
    Window t(false);
    Settings().setExtractedFolder(t.env.extracted);
    gendata::writeArmorLook(t.env.extracted, QStringLiteral("f"), 12, 0);
    t.start();
    // The snapshots are taken after the start-up, so that files written by opening the window do
    // not count as changes made by the buttons.
    const QStringList extractedBefore = filesBelow(t.env.extracted).keys();
    // The settings folder is left out: Qt's folder dialog keeps its own state
    // there (QtProject.conf) the first time it opens.
    const QStringList rootBefore = filesBelow(t.env.root, QStringLiteral("settings")).keys();
    t.applyAll(QStringLiteral("Barroth"));
    // The casts give the list one common element type. Both buttons have to behave alike: they
    // offer the folder picker, and after it is cancelled they give one message and stop.
    for (QAbstractButton *button : {static_cast<QAbstractButton *>(t.ui->commandLinkButtonTransmog),
                                    static_cast<QAbstractButton *>(t.ui->commandLinkButtonDeleteAll)}) {
        t.answerer->clear();
        t.answerer->folderAnswers << QString(); // the player cancels the picker
        button->click();
        QCOMPARE(t.answerer->messages.size(), 1);
        QVERIFY(t.answerer->messages.first().startsWith(QStringLiteral("The game folder is not set")));
        QCOMPARE(t.answerer->dialogs, QStringList{"Select MHW Folder"});
    }
    QCOMPARE(filesBelow(t.env.root, QStringLiteral("settings")).keys(), rootBefore);
    QCOMPARE(filesBelow(t.env.extracted).keys(), extractedBefore);
    // An unset game folder is an empty string, and joining "/nativePC" to it gives a path at the
    // root of the file system. Nothing may have been created there.
    QVERIFY(!QFileInfo::exists(QStringLiteral("/nativePC")));
}

void TestArmorTransmog::unusableGameFolderChangesNothing_data()
{
    // The part after "file:" is the name of the file to make. The expected texts are compared with
    // the beginning of the message, so a row may stop early; that nothing was changed is checked
    // separately for all rows.
    QTest::addColumn<QString>("folder"); // below the test's root; "file:" = a plain file
    QTest::addColumn<QString>("says");   // what the message starts with, %1 = the folder
    QTest::newRow("missing") << "gone" << "The game folder \"%1\" does not exist. Nothing was changed.";
    QTest::newRow("a file") << "file:game.txt" << "\"%1\" is a file, not a folder.";
    QTest::newRow("the nativePC folder") << "game/nativePC" << "\"%1\" is the nativePC folder itself.";
    QTest::newRow("no MonsterHunterWorld.exe")
        << "empty game"
        << "\"%1\" does not hold MonsterHunterWorld.exe, so it is not the Monster Hunter World folder. Nothing was "
           "changed.";
    // Here MonsterHunterWorld.exe exists but is a folder. It must be refused like a missing one,
    // so testing for the name alone is not enough.
    QTest::newRow("the program's name as a folder")
        << "named like it" << "\"%1\" does not hold MonsterHunterWorld.exe";
}

void TestArmorTransmog::unusableGameFolderChangesNothing()
{
    QFETCH(QString, folder);
    QFETCH(QString, says);

    Window t;
    gendata::writeArmorLook(t.env.extracted, QStringLiteral("f"), 12, 0);
    // For "file:game.txt", mid(5) drops the five characters of the mark and leaves game.txt. Of
    // the other rows, "gone" gets no folder at all, and "named like it" gets one with a folder
    // inside that bears the program's name.
    const bool file = folder.startsWith(QStringLiteral("file:"));
    const QString path = t.env.root + QLatin1Char('/') + (file ? folder.mid(5) : folder);
    if (file)
        QVERIFY(writeFile(path, "not a folder"));
    else if (folder == QLatin1String("named like it"))
        QVERIFY(QDir().mkpath(path + QStringLiteral("/MonsterHunterWorld.exe")));
    else if (folder != QLatin1String("gone"))
        QVERIFY(QDir().mkpath(path));
    Settings().setGameFolder(path);
    t.start();
    t.applyAll(QStringLiteral("Barroth"));
    // This list holds folders as well as files, so even an empty nativePC made by one of the
    // buttons would show up as a difference.
    const QStringList before = entriesBelow(t.env.root);
    for (QAbstractButton *button : {static_cast<QAbstractButton *>(t.ui->commandLinkButtonTransmog),
                                    static_cast<QAbstractButton *>(t.ui->commandLinkButtonDeleteAll)}) {
        t.answerer->clear();
        button->click();
        QCOMPARE(t.answerer->messages.size(), 1);
        const QString message = t.answerer->messages.first();
        QVERIFY2(message.startsWith(says.arg(QDir::toNativeSeparators(path))), qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral("Nothing was changed.")), qPrintable(message));
        // A folder that is set but unusable is reported without opening the picker, unlike an
        // unset one in noGameFolderWritesNothing.
        QCOMPARE(t.answerer->dialogs, QStringList());
    }
    QCOMPARE(entriesBelow(t.env.root), before);
}

void TestArmorTransmog::removalFromAFolderWithoutTheGameTakesBackWhatItPutThere()
{
    // An older version installed into a folder without the game. Nothing more
    // is installed there, but a removal takes out what the record lists and
    // puts the player's file back.
    Window t;
    const QString folder = t.env.root + QStringLiteral("/not the game");
    const QString nativePc = folder + QStringLiteral("/nativePC");
    const QString target = QStringLiteral("pl/f_equip/pl004_0000/helm");
    QVERIFY(writeFile(nativePc + QLatin1Char('/') + target + QStringLiteral("/mod/f_helm004_0000.mod3"), "player's"));
    // Taken before the install, with just the player's file in the tree. The removal at the end
    // has to bring the folder back to exactly this state.
    const QMap<QString, QString> before = treeSnapshot(folder);
    const QString source = t.env.root + QStringLiteral("/look/f_helm004_0000.mod3");
    QVERIFY(writeFile(source, "look"));
    // Calls the core directly, because the window refuses to install into a folder without the
    // game. The install meets the player's file at its own target and has to keep it aside for the
    // removal.
    QVERIFY(gw::installFiles({{source, QStringLiteral("mod/f_helm004_0000.mod3")}}, nativePc, target).ok());
    gendata::writeArmorLook(t.env.extracted, QStringLiteral("f"), 12, 0);
    Settings().setGameFolder(folder);
    t.start();
    // A second snapshot, now with the look in place: the refused Transmog below is measured
    // against this one and the removal against the earlier one.
    const QMap<QString, QString> installed = treeSnapshot(folder);

    t.applyAll(QStringLiteral("Barroth"));
    t.ui->commandLinkButtonTransmog->click();
    QCOMPARE(t.answerer->messages.size(), 1);
    QVERIFY2(t.answerer->messages.first().contains(QStringLiteral("does not hold MonsterHunterWorld.exe")),
             qPrintable(t.answerer->messages.first()));
    QCOMPARE(treeSnapshot(folder), installed);

    t.answerer->clear();
    t.ui->commandLinkButtonDeleteAll->click();
    // The removal asks the player once before it goes on, and the answerer agrees; the result is
    // then told in a single message.
    QCOMPARE(t.answerer->questions.size(), 1);
    QCOMPARE(t.answerer->messages.size(), 1);
    QVERIFY2(t.answerer->messages.first().startsWith(QStringLiteral("Removed the armor look Garbwright had installed.")),
             qPrintable(t.answerer->messages.first()));
    // The whole tree is compared, so besides the look, whatever the install wrote to remember it
    // or to keep the player's file must be gone too.
    QCOMPARE(treeSnapshot(folder), before);
}

void TestArmorTransmog::noExtractedFolderNamesTheSetting()
{
    Window t(false);
    // The game folder is made valid so that the run gets past that check and the extracted folder
    // is the one setting left to complain about.
    QVERIFY(writeFile(t.env.game + QStringLiteral("/MonsterHunterWorld.exe"), QByteArray()));
    Settings().setGameFolder(t.env.game);
    t.start();
    t.applyAll(QStringLiteral("Barroth"));
    t.ui->commandLinkButtonTransmog->click();
    QCOMPARE(t.answerer->messages.size(), 1);
    QVERIFY(t.answerer->messages.first().contains(QStringLiteral("extracted chunk folder is not set")));
    // The game folder still holds just the file made above, so the refused install has written
    // nothing into it.
    QCOMPARE(filesBelow(t.env.game).keys(), QStringList{QStringLiteral("MonsterHunterWorld.exe")});
}

void TestArmorTransmog::removalSlotsKeepToTheirFolder_data()
{
    QTest::addColumn<bool>("armor");
    QTest::newRow("Delete All Applied Transmog (armor)") << true;
    QTest::newRow("Delete All Applied Transmog (weapons)") << false;
}

void TestArmorTransmog::removalSlotsKeepToTheirFolder()
{
    QFETCH(bool, armor);
    Window t;
    // One install under pl and one under wp, both recorded.
    QVERIFY(writeFile(t.env.root + QStringLiteral("/stage/pl/x/mod/f_x.mod3"), "armor"));
    QVERIFY(writeFile(t.env.root + QStringLiteral("/stage/wp/y/mod/y.mod3"), "weapon"));
    // The installs are made without the window, as this test is about the removal. Both are
    // recorded in the same nativePC, so a removal that ignored the kind of look would take out the
    // two together.
    QVERIFY(installStage(t.env.root + QStringLiteral("/stage/pl"), t.native(), QStringLiteral("pl/f_equip/pl004_0000/helm")));
    QVERIFY(installStage(t.env.root + QStringLiteral("/stage/wp"), t.native(), QStringLiteral("wp/bow/bow003")));
    t.start();
    QAbstractButton *remove = armor ? static_cast<QAbstractButton *>(t.ui->commandLinkButtonDeleteAll)
                                    : static_cast<QAbstractButton *>(t.ui->commandLinkButtonDeleteAppliedW);
    remove->click();
    QCOMPARE(headlines(t.answerer->messages),
             QStringList{armor ? "Removed the armor look Garbwright had installed."
                               : "Removed the weapon look Garbwright had installed."});
    // The kind that is removed loses its whole top folder, while for the other kind one exact file
    // is checked, which would also show a removal that emptied the folder without deleting it.
    const QString removed = armor ? QStringLiteral("/pl") : QStringLiteral("/wp");
    const QString kept = armor ? QStringLiteral("/wp/bow/bow003/y/mod/y.mod3")
                               : QStringLiteral("/pl/f_equip/pl004_0000/helm/x/mod/f_x.mod3");
    QVERIFY(!QFileInfo::exists(t.native() + removed));
    QVERIFY(QFileInfo::exists(t.native() + kept));
    // Pressing it again is harmless, and says where the other looks are.
    remove->click();
    // The second press finds nothing of its own kind, but the record still lists one look of the
    // other kind. The message counts it and names the switch that leads to it.
    QCOMPARE(t.answerer->messages.last(),
             armor ? QStringLiteral("No armor looks are installed; 1 weapon look is, switch to Weapons to remove it.")
                   : QStringLiteral("No weapon looks are installed; 1 armor look is, switch to Armors to remove it."));
    QVERIFY(QFileInfo::exists(t.native() + kept));
}

void TestArmorTransmog::removalRestoresPlayersFileAndCountsForeign()
{
    Window t;
    const QString helm = QStringLiteral("/pl/f_equip/pl004_0000/helm/mod/");
    // Two files of the player with different fates: the model has the name that the install needs,
    // the notes do not. So the model must be moved aside and brought back, and the notes must stay
    // untouched throughout.
    QVERIFY(writeFile(t.native() + helm + QStringLiteral("f_helm004_0000.mod3"), "player's own mod"));
    QVERIFY(writeFile(t.native() + helm + QStringLiteral("notes.txt"), "player's notes"));
    QVERIFY(writeFile(t.env.extracted + QStringLiteral("/pl/f_equip/pl012_0000/helm/mod/f_helm012_0000.mod3"), "barroth"));
    t.start();
    QVERIFY(selectListItem(t.ui->listWidgetArmors, QStringLiteral("Barroth")));
    t.ui->pushButtonApplyHead->click();
    t.ui->commandLinkButtonTransmog->click();
    // The look has to win while it is installed; without this check, an install that skipped the
    // occupied name would pass the final comparison as well.
    QCOMPARE(readFile(t.native() + helm + QStringLiteral("f_helm004_0000.mod3")), QByteArray("barroth"));
    t.ui->commandLinkButtonDeleteAll->click();
    QCOMPARE(t.answerer->messages.size(), 2);
    QCOMPARE(headline(t.answerer->messages.at(0)), QStringLiteral("Done"));
    // The player's own model was in the way: the install says it is kept aside.
    QVERIFY2(t.answerer->messages.at(0).contains(QStringLiteral("1 of your own file(s) that were in the way are kept aside")),
             qPrintable(t.answerer->messages.at(0)));
    // The removal says the model is back, and counts only the notes as left in place.
    QCOMPARE(t.answerer->messages.at(1),
             QStringLiteral("Removed the armor look Garbwright had installed.\n\n1 of your own file(s) that the "
                            "install had kept aside are back in place.\n\n"
                            "1 file(s) under nativePC/pl were not installed by Garbwright and were left in place."));
    // The message could claim more than was done, so the contents of both files are read from disk
    // again.
    QCOMPARE(readFile(t.native() + helm + QStringLiteral("f_helm004_0000.mod3")), QByteArray("player's own mod"));
    QCOMPARE(readFile(t.native() + helm + QStringLiteral("notes.txt")), QByteArray("player's notes"));
}

void TestArmorTransmog::removalWithoutNativePcCreatesNone()
{
    // The game's folder without a nativePC: a removal finds nothing to take
    // out and leaves the folder as it was, with no nativePC made.
    Window t;
    t.start();
    const QStringList before = entriesBelow(t.env.game);
    // Confirms the starting state before relying on it. Folders are listed with a slash at the
    // end, hence "nativePC/".
    QVERIFY(!before.contains(QStringLiteral("nativePC/")));
    for (QAbstractButton *button : {static_cast<QAbstractButton *>(t.ui->commandLinkButtonDeleteAll),
                                    static_cast<QAbstractButton *>(t.ui->commandLinkButtonDeleteAppliedW)}) {
        t.answerer->clear();
        button->click();
        QCOMPARE(t.answerer->messages.size(), 1);
        // The loop runs over both buttons, so the expected text is chosen by comparing the pointer
        // with the armor button.
        QCOMPARE(t.answerer->messages.first(),
                 button == t.ui->commandLinkButtonDeleteAll
                     ? QStringLiteral("No armor looks are installed, so there is nothing to remove.")
                     : QStringLiteral("No weapon looks are installed, so there is nothing to remove."));
        QCOMPARE(entriesBelow(t.env.game), before);
    }
}

void TestArmorTransmog::howToUseText()
{
    Window t;
    Settings settings;
    // The address holds an ampersand on purpose: inside the link it must be written as &amp;, and
    // an address put in unescaped would fail the check.
    settings.setLink(Settings::Link::ArmorTutorial, QStringLiteral("https://example.org/one?a=1&b=2"));
    settings.setLink(Settings::Link::ArmorTutorialNoLayered, QStringLiteral("https://example.org/two"));
    t.start();
    t.ui->pushButtonHTU->click();
    QCOMPARE(t.answerer->messages.size(), 1);
    QCOMPARE(t.answerer->formats, QList<Qt::TextFormat>{Qt::RichText});
    const QString html = t.answerer->messages.first();
    // Both tutorials link to the configured addresses.
    QVERIFY(html.contains(QStringLiteral("<a href=\"https://example.org/one?a=1&amp;b=2\">")));
    QVERIFY(html.contains(QStringLiteral("<a href=\"https://example.org/two\">")));
    // Lets Qt turn the markup into text, so the sentences are compared as a player reads them,
    // whatever tags stand between the words.
    QTextDocument shown;
    shown.setHtml(html);
    const QString text = shown.toPlainText();
    for (const char *sentence :
         {"1) First choose the armor you wear", "2) Choose a look in the list on the left",
          "3) When the Transmog Preview shows every piece you want, press Transmog, and you are done!",
          "Armor transmog help page", "Armor transmog without the samurai layered armor (web page)",
          "If you tick Swap gender, the look is installed for the other gender."})
        QVERIFY2(text.contains(QLatin1String(sentence)), sentence);
    // After rendering, no angle bracket may be left. One would mean that a tag was escaped by
    // mistake and is shown as text.
    QVERIFY2(!text.contains(QLatin1Char('<')), qPrintable(text));

    // Without an address the help page bundled beside the program; without
    // the second address no second link.
    settings.setLink(Settings::Link::ArmorTutorial, QString());
    // The window stays open while the two settings are emptied, so the next click also shows that
    // the help text is built from the current settings and not kept from the first time.
    settings.setLink(Settings::Link::ArmorTutorialNoLayered, QString());
    t.answerer->clear();
    t.ui->pushButtonHTU->click();
    QCOMPARE(t.answerer->messages.size(), 1);
    // The expected link is built the same way as any local file address, first as a URL and then
    // escaped for HTML, because the path of the test folder may contain characters that need it.
    const QString bundled = QUrl::fromLocalFile(t.env.app + QStringLiteral("/help/armor.html")).toString();
    QVERIFY(t.answerer->messages.first().contains(QStringLiteral("<a href=\"") + bundled.toHtmlEscaped()
                                                  + QStringLiteral("\">Armor transmog help page</a>")));
    QVERIFY(!t.answerer->messages.first().contains(QStringLiteral("samurai layered armor (web page)")));
    // One link in all: the second one must be gone together with its text, and no empty link may
    // remain in its place.
    QCOMPARE(t.answerer->messages.first().count(QStringLiteral("<a href=")), 1);
}

// Creates the QApplication that widgets and the event filter need, then runs the test class. The
// include after it brings in the generated meta-object code, which is needed because the class
// with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(TestArmorTransmog)
#include "tst_armortransmog.moc"
