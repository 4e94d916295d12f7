// Installs and removals as jobs: what the window says after each, a cancel
// through the window (its button, or closing the window) that leaves the game
// folder exactly as it was, and a cancel in the core that undoes the install
// through the record.
#include "core/steam.h"
#include "core/job.h"
#include "core/looks.h"
#include "core/pipeline.h"
#include "core/progress.h"
#include "core/record.h"
#include "core/testseam.h"
#include "gui/settings.h"
#include "testenv.h"
#include "widgets.h"
#include "windowfixture.h"

#include <QFile>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <functional>

namespace {

using FileMap = QMap<QString, QByteArray>;

// Most cases build a Window around a temporary game folder and extracted folder, press its real
// buttons, then compare the messages and questions the answerer recorded and a listing of the game
// folder with what is expected. A press on a transmog button returns when its job is over, so
// results are read on the next line, and a cancel has to come from a timer set up beforehand. The
// last two cases use no window and call the planning, installing and listing functions of the core
// directly. What the cases share is the arming of gw::testseam, which is undone after each.
const QString barrothHelm = QStringLiteral("pl/f_equip/pl012_0000/helm/mod/f_helm012_0000.mod3");
const QString barrothBody = QStringLiteral("pl/f_equip/pl012_0000/body/mod/f_body012_0000.mod3");
// Where a head look lands when the worn set is pl004_0000. Installing renames as it copies: the
// source f_helm012_0000.mod3 arrives here as f_helm004_0000.mod3.
const QString wornHelm = QStringLiteral("pl/f_equip/pl004_0000/helm/mod/f_helm004_0000.mod3");

struct Window : WindowFixture
{
    template <typename Prepare>
    explicit Window(Prepare prepare)
        : WindowFixture(prepare)
    {
        // The tests compare the recorded lists whole, so an entry left over from start-up would
        // make them fail.
        answerer->clear(); // start-up check
    }
    Window()
        : Window([](TestEnv &) {})
    {
    }

    QString nativePc() const { return env.game + QStringLiteral("/nativePC"); }
    // Takes the plain set name and adds the key prefix, so "Barroth" is looked up as
    // "set:Barroth". The name must be in the catalogue, because the result of find is dereferenced
    // at once.
    const gw::ArmorEntry &set(const QString &name) const
    {
        return *armors()->catalogue().find(QStringLiteral("set:") + name);
    }

    // Selects the set in the list first, because each button then takes the selected set as the
    // look for its own piece. Two buttons therefore choose the same set for two pieces.
    void apply(const QString &set, const QList<QPushButton *> &buttons)
    {
        QVERIFY(selectListItem(ui->listWidgetArmors, set));
        for (QPushButton *button : buttons)
            button->click();
    }
    // The page and the weapon type are set before the names are looked up, since findText searches
    // the boxes as they are filled at that moment. A name that is not there gives index -1, which
    // deselects the box; its text then differs from the name and the result is false, so callers
    // wrap this in QVERIFY.
    bool chooseWeapons(int type, const QString &desired, const QString &targeted, bool part)
    {
        ui->comboBoxType->setCurrentIndex(1);
        ui->comboBoxWeaponType->setCurrentIndex(type);
        QComboBox *desiredBox = part ? ui->comboBoxSelectedHilt : ui->comboBoxSelectedWeapon;
        QComboBox *targetBox = part ? ui->comboBoxTargetedHilt : ui->comboBoxTargetedWeapon;
        desiredBox->setCurrentIndex(desiredBox->findText(desired));
        targetBox->setCurrentIndex(targetBox->findText(targeted));
        return desiredBox->currentText() == desired && targetBox->currentText() == targeted;
    }
};

// A weapon look installed through the core, as an earlier session would have.
bool installWeapon(const QString &nativePc, const QString &extracted, const QString &look, const QString &target)
{
    const gw::WeaponCatalogue weapons = gw::WeaponCatalogue::build();
    const gw::WeaponEntry *desired = nullptr;
    const gw::WeaponEntry *carried = nullptr;
    for (const gw::WeaponEntry &entry : weapons.entries()) {
        // Two separate tests rather than an else, so one entry can serve as both look and target
        // when the ids are equal.
        if (entry.fileId == look)
            desired = &entry;
        if (entry.fileId == target)
            carried = &entry;
    }
    // An id the catalogue does not know stops here, before a source file is written.
    if (!desired || !carried)
        return false;
    // The source file is created exactly where the core will look for this weapon, with the id as
    // its content: bow001.mod3 holds the text bow001. Different looks can thus be told apart by
    // their bytes.
    const gw::LookSource source = gw::weaponSource(extracted, *desired);
    if (!writeFile(source.path + QLatin1Char('/') + look + QStringLiteral(".mod3"), look.toUtf8()))
        return false;
    const gw::InstallPlan plan = gw::planInstall(gw::weaponInstall(source.path, *desired, *carried, false));
    // A plan that is not ok ends the expression, so installPlan is never given one.
    return plan.ok() && gw::installPlan(plan, nativePc).ok();
}

// Clicks the widget found by `name` once it shows, from the event loop the
// window runs while its job is under way.
class ClickWhenShown : public QObject
{
public:
    // Must be constructed before the click that starts the job, because that click does not return
    // until the job has ended. The action runs at most once, on the first tick that finds
    // progressBarJob visible.
    ClickWhenShown(QWidget *window, std::function<void()> action)
        : window(window)
        , action(std::move(action))
    {
        connect(&timer, &QTimer::timeout, this, [this] {
            auto *bar = this->window->findChild<QProgressBar *>(QStringLiteral("progressBarJob"));
            if (!done && bar && bar->isVisible()) {
                // Set before the action is called: if the action itself lets events run, a further
                // tick must not start it a second time.
                done = true;
                sawProgress = true;
                this->action();
            }
        });
        timer.start(20);
    }
    // Lets the test tell a real cancel from a job that ended before a tick saw the bar. In that
    // case this stays false and the action never ran.
    bool sawProgress = false;

private:
    // Not owned. The window has to outlive this object, which holds in the test because the object
    // is declared after the Window and so is destroyed first.
    QWidget *window;
    std::function<void()> action;
    QTimer timer;
    bool done = false;
};

} // namespace

// Each test slot builds its own Window or TestEnv, so files and choices do not pass from one case
// to the next. Qt Test pairs a slot with its _data namesake and runs it once per row.
class TestJobs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this after each test and each data row, also when a check failed and the test
    // returned early. Failures armed through the seam therefore cannot reach the next case.
    void cleanup() { gw::testseam::disarm(); }
    void resultsSayWhatHappened_data();
    void resultsSayWhatHappened();
    void transmogClearsTheChosenLooks();
    void removeSelectedAsksFirst();
    void everyPieceFailingHasNoSuccessSentence();
    void cancelThroughTheWindow_data();
    void cancelThroughTheWindow();
    void cancelInTheCoreUndoesTheInstall_data();
    void cancelInTheCoreUndoesTheInstall();
    void installedLooksInShownPieceOrder();
};

// The first column selects the branch taken in the test, the second is the full text of the one
// message expected.
void TestJobs::resultsSayWhatHappened_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("expected");
    QTest::newRow("weapon model onto itself")
        << "bow model" << "\"Bow 07\" is the very weapon you carry, so there is nothing to install over it. Choose "
                          "another look on the left.";
    QTest::newRow("weapon part onto itself")
        << "greatsword part" << "\"Greatsword Part 12\" is the very weapon you carry, so there is nothing to install "
                                "over it. Choose another look on the left.";
    // The %1 stays open here and is filled in by the test, which gets the piece name from the
    // catalogue.
    QTest::newRow("armor piece onto itself")
        << "armor" << "Not every piece could be transmogged:\n\nHead: %1 is the very piece you wear, so there is "
                      "nothing to install over it. Choose another look for this piece.";
    // The 3 in the text matches the three weapon installs the test prepares for this row.
    QTest::newRow("Delete All in the armor view with only weapons installed")
        << "delete all armor" << "No armor looks are installed; 3 weapon looks are, switch to Weapons to remove them.";
}

void TestJobs::resultsSayWhatHappened()
{
    QFETCH(QString, what);
    QFETCH(QString, expected);
    Window t([&](TestEnv &env) {
        writeFile(env.extracted + QLatin1Char('/') + barrothHelm, "barroth helm");
        if (what == QLatin1String("delete all armor")) {
            const QString nativePc = env.game + QStringLiteral("/nativePC");
            QVERIFY(installWeapon(nativePc, env.extracted, QStringLiteral("bow001"), QStringLiteral("bow003")));
            QVERIFY(installWeapon(nativePc, env.extracted, QStringLiteral("bow002"), QStringLiteral("bow004")));
            QVERIFY(installWeapon(nativePc, env.extracted, QStringLiteral("hbg001"), QStringLiteral("hbg002")));
        }
    });
    // Taken once the window is up, so that the prepared files and whatever start-up wrote count as
    // the state to be kept.
    const QMap<QString, QString> before = treeSnapshot(t.env.game);
    if (what == QLatin1String("bow model")) {
        QVERIFY(t.chooseWeapons(1, QStringLiteral("Bow 07"), QStringLiteral("Bow 07"), false));
        t.ui->commandLinkButtonTransmogWeapon->click();
    } else if (what == QLatin1String("greatsword part")) {
        QVERIFY(t.chooseWeapons(0, QStringLiteral("Greatsword Part 12"), QStringLiteral("Greatsword Part 12"), true));
        t.ui->commandLinkButtonTransmogHilt->click();
    } else if (what == QLatin1String("armor")) {
        t.apply(QStringLiteral("Barroth"), {t.ui->pushButtonApplyHead});
        // The worn head is picked by the item's data key, not by its shown text, and is the same
        // set as the chosen look. That makes the piece a transmog onto itself.
        t.ui->comboBoxTHead->setCurrentIndex(t.ui->comboBoxTHead->findData(QStringLiteral("set:Barroth")));
        expected = expected.arg(t.set(QStringLiteral("Barroth")).pieceName(gw::Piece::Head));
        t.ui->commandLinkButtonTransmog->click();
    } else {
        t.ui->commandLinkButtonDeleteAll->click();
        QCOMPARE(t.answerer->questions, QStringList()); // nothing to ask about
    }
    // Comparing the whole list also proves that no second message followed.
    QCOMPARE(t.answerer->messages, QStringList{expected});
    // Nothing was written, kept or removed.
    QCOMPARE(treeSnapshot(t.env.game), before);
}

void TestJobs::transmogClearsTheChosenLooks()
{
    Window t([](TestEnv &env) {
        writeFile(env.extracted + QLatin1Char('/') + barrothHelm, "barroth helm");
        writeFile(env.extracted + QLatin1Char('/') + barrothBody, "barroth body");
    });
    t.apply(QStringLiteral("Barroth"), {t.ui->pushButtonApplyHead, t.ui->pushButtonApplyBody});
    t.ui->commandLinkButtonTransmog->click();
    // The messages are taken out here, so the check after the second press sees that press's
    // message alone.
    QCOMPARE(headlines(t.answerer->takeMessages()), QStringList{"Done"});
    QVERIFY(!t.armors()->chosenLook(gw::Piece::Head));
    QVERIFY(!t.armors()->chosenLook(gw::Piece::Body));
    const QMap<QString, QString> installed = treeSnapshot(t.env.game);

    // Another worn set and Transmog again: nothing is put in unasked.
    t.ui->comboBoxTargetedArmor->setCurrentIndex(t.ui->comboBoxTargetedArmor->count() > 2 ? 2 : 1);
    // A look still chosen from the first press would now be installed over the newly worn set, and
    // both the message and the snapshot below would differ.
    t.ui->commandLinkButtonTransmog->click();
    QCOMPARE(headlines(t.answerer->messages), QStringList{"No look is chosen yet, so nothing was installed."});
    QCOMPARE(treeSnapshot(t.env.game), installed);
}

void TestJobs::removeSelectedAsksFirst()
{
    Window t([](TestEnv &env) { writeFile(env.extracted + QLatin1Char('/') + barrothHelm, "barroth helm"); });
    t.apply(QStringLiteral("Barroth"), {t.ui->pushButtonApplyHead});
    t.ui->commandLinkButtonTransmog->click();
    t.answerer->clear();
    auto *tree = WindowWidgets::find<QTreeWidget>(t.w.get(), "treeWidgetInstalled");
    QCOMPARE(tree->topLevelItemCount(), 1);
    tree->topLevelItem(0)->setSelected(true);
    // Both texts are read while the row exists, since the removal takes the look away and the
    // closing message still has to name it.
    const QString look = tree->topLevelItem(0)->text(2);
    const QString worn = tree->topLevelItem(0)->text(0);
    const QMap<QString, QString> installed = treeSnapshot(t.env.game);

    // No: nothing happens.
    t.answerer->answers << QMessageBox::No;
    WindowWidgets::find<QPushButton>(t.w.get(), "pushButtonRemoveSelected")->click();
    QCOMPARE(t.answerer->questions,
             QStringList{QStringLiteral("Remove the look %1 from %2? Your own files it kept aside are put back.")
                             .arg(look, worn)});
    QCOMPARE(t.answerer->messages, QStringList());
    QCOMPARE(treeSnapshot(t.env.game), installed);

    // Yes: removed, and said so by name.
    t.answerer->clear();
    // Selected anew, so the second press does not depend on what the refused one left of the
    // selection.
    tree->topLevelItem(0)->setSelected(true);
    // No answer is queued by hand this time; the answerer's own reply has to let the removal go
    // ahead.
    WindowWidgets::find<QPushButton>(t.w.get(), "pushButtonRemoveSelected")->click();
    QCOMPARE(t.answerer->messages, QStringList{QStringLiteral("Removed the look %1 from %2.").arg(look, worn)});
    QVERIFY(!QFileInfo::exists(t.nativePc() + QLatin1Char('/') + wornHelm));
}

void TestJobs::everyPieceFailingHasNoSuccessSentence()
{
    Window t([](TestEnv &env) {
        writeFile(env.extracted + QLatin1Char('/') + barrothHelm, "barroth helm");
        writeFile(env.extracted + QLatin1Char('/') + barrothBody, "barroth body");
    });
    const FileMap before = filesBelow(t.env.game);
    t.apply(QStringLiteral("Barroth"), {t.ui->pushButtonApplyHead, t.ui->pushButtonApplyBody});
    // Armed only after the window is built and the looks are chosen, so that the job is what meets
    // the failures. Write and Replace are both armed, which leaves neither way of putting a file
    // in place.
    gw::testseam::failEvery(gw::testseam::Op::Write, QStringLiteral("No space left on device"));
    gw::testseam::failEvery(gw::testseam::Op::Replace, QStringLiteral("No space left on device"));
    t.ui->commandLinkButtonTransmog->click();
    gw::testseam::disarm();
    QCOMPARE(t.answerer->messages.size(), 1);
    const QString message = t.answerer->messages.first();
    // Only the fixed parts of the text are compared, because a file path follows "Could not
    // write". Both pieces must be named in the one message: a failed head does not stop the body
    // from being tried.
    QVERIFY2(message.startsWith(QStringLiteral("Not every piece could be transmogged:\n\nHead: Could not write ")),
             qPrintable(message));
    QVERIFY2(message.contains(QStringLiteral("\nBody: Could not write ")), qPrintable(message));
    QVERIFY2(!message.contains(QStringLiteral("installed.")), qPrintable(message));
    QVERIFY2(!message.contains(QStringLiteral("Done")), qPrintable(message));
    // Both looks stay chosen, to be tried again.
    QVERIFY(t.armors()->chosenLook(gw::Piece::Head));
    QVERIFY(t.armors()->chosenLook(gw::Piece::Body));
    // Nothing of either look is in the game folder.
    QCOMPARE(filesBelow(t.env.game, QStringLiteral("nativePC/.garbwright")), before);
}

void TestJobs::cancelThroughTheWindow_data()
{
    QTest::addColumn<bool>("closeWindow");
    QTest::newRow("the Cancel button") << false;
    QTest::newRow("closing the window") << true;
}

void TestJobs::cancelThroughTheWindow()
{
    QFETCH(bool, closeWindow);
    // A look far too large to copy in the time the test waits: a sparse file
    // of several gigabytes that takes no room in the extracted folder.
    Window t([](TestEnv &env) {
        QFile big(env.extracted + QLatin1Char('/') + barrothHelm);
        // Creates the file together with its folders first, as QFile::open does not make missing
        // folders.
        QVERIFY(writeFile(big.fileName(), QByteArray()));
        QVERIFY(big.open(QIODevice::ReadWrite));
        // 6 shifted left by 30 is 6,442,450,944 bytes. The qint64 is needed because that does not
        // fit in a 32-bit int.
        QVERIFY(big.resize(qint64(6) << 30));
        big.close();
        writeFile(env.extracted + QStringLiteral("/pl/f_equip/pl012_0000/helm/mod/f_helm012_0000.mrl3"), "small");
        // The player's own file where the look goes: kept aside first, back after the cancel.
        writeFile(env.game + QStringLiteral("/nativePC/") + wornHelm, "player's own helm");
    });
    const QMap<QString, QString> before = treeSnapshot(t.env.game);
    t.apply(QStringLiteral("Barroth"), {t.ui->pushButtonApplyHead});

    // Set up before the transmog click, as the action has to run from inside that click while the
    // copy is still going on.
    ClickWhenShown cancel(t.w.get(), [&] {
        QVERIFY(t.w->jobRunning());
        // The pages are disabled while the job runs.
        QVERIFY(!t.ui->commandLinkButtonTransmog->isEnabled());
        if (closeWindow)
            t.w->close(); // answered Yes: cancel and close
        else
            WindowWidgets::find<QPushButton>(t.w.get(), "pushButtonCancelJob")->click();
    });
    t.ui->commandLinkButtonTransmog->click();
    // Without this check a job that finished or failed early could pass for a cancelled one.
    QVERIFY(cancel.sawProgress);
    QVERIFY(!t.w->jobRunning());
    if (closeWindow) {
        QCOMPARE(t.answerer->questions.size(), 1);
        QVERIFY2(t.answerer->questions.first().startsWith(QStringLiteral("An install is under way.")),
                 qPrintable(t.answerer->questions.first()));
        // Waits and tries again instead of checking once, because the window may close in a later
        // turn of the event loop, after the job has wound down.
        QTRY_VERIFY(!t.w->isVisible());
        QCOMPARE(t.answerer->messages, QStringList());
    } else {
        QCOMPARE(t.answerer->messages,
                 QStringList{"Cancelled. Garbwright took out again every file this install had written and put back "
                             "your own files, so the look was not installed."});
        QVERIFY(t.ui->commandLinkButtonTransmog->isEnabled());
        QVERIFY(t.armors()->chosenLook(gw::Piece::Head)); // still chosen
    }
    // The game folder is exactly as before, the player's file in place.
    QCOMPARE(treeSnapshot(t.env.game), before);
    // The snapshot already covers this file; reading it as well shows the very bytes if the check
    // fails.
    QCOMPARE(readFile(t.nativePc() + QLatin1Char('/') + wornHelm), QByteArray("player's own helm"));
}

void TestJobs::cancelInTheCoreUndoesTheInstall_data()
{
    QTest::addColumn<bool>("earlierLook");
    QTest::newRow("the player's file in the way") << false;
    QTest::newRow("an earlier look over the player's file") << true;
}

// Cancelling before the job starts takes timing out of the test: each run stops at the same point,
// after the kept copy and before the first written file.
void TestJobs::cancelInTheCoreUndoesTheInstall()
{
    QFETCH(bool, earlierLook);
    TestEnv env;
    const QString nativePc = env.game + QStringLiteral("/nativePC");
    QVERIFY(writeFile(env.game + QLatin1Char('/') + gw::gameProgramName(), QByteArray()));
    QVERIFY(writeFile(nativePc + QLatin1Char('/') + wornHelm, "player's own helm"));
    const gw::ArmorCatalogue armors = gw::ArmorCatalogue::build(env.app + QStringLiteral("/mods"));
    const gw::ArmorEntry *worn = nullptr; // the set whose models are pl004_0000
    for (const gw::ArmorEntry &entry : armors.entries()) {
        // The first match wins. Mods are passed over, and the entry must have a head piece because
        // the request below is for the head.
        if (!entry.isMod() && entry.modelFolderName() == QLatin1String("pl004_0000")
            && entry.hasPiece(gw::Piece::Head)) {
            worn = &entry;
            break;
        }
    }
    const gw::ArmorEntry *look = armors.find(QStringLiteral("set:Barroth"));
    // Both pointers are dereferenced when the request is built, so a missing set has to end the
    // test here.
    QVERIFY(worn && look);
    // Twelve files of 4096 bytes, each filled with its own letter from a to l. With the helm model
    // written below, the look has 13 files.
    for (int i = 0; i < 12; ++i)
        QVERIFY(writeFile(env.extracted + QStringLiteral("/pl/f_equip/pl012_0000/helm/mod/part%1_012.tex").arg(i),
                          QByteArray(4096, char('a' + i))));
    QVERIFY(writeFile(env.extracted + QLatin1Char('/') + barrothHelm, "barroth helm"));
    if (earlierLook) {
        QVERIFY(writeFile(env.root + QStringLiteral("/earlier/mod/f_helm004_0000.mod3"), "earlier look"));
        // The earlier look lands on the same path as the player's helm, so that helm is kept aside
        // before the job under test begins. The source already bears the number 004_0000, so its
        // name does not change.
        const gw::InstallPlan earlier = gw::planInstall(
            {env.root + QStringLiteral("/earlier"), QStringLiteral("pl/f_equip/pl004_0000/helm"),
             gw::RenameRule::armorPiece(QStringLiteral("004"), QStringLiteral("0000"), false)});
        QVERIFY(gw::installPlan(earlier, nativePc).ok());
    }
    const QMap<QString, QString> before = treeSnapshot(env.game);

    gw::JobRequest request;
    request.kind = gw::JobRequest::Kind::Armor;
    request.nativePc = nativePc;
    request.extracted = env.extracted;
    request.armor.pieces << gw::ArmorPieceRequest{gw::Piece::Head, *look, *worn};
    gw::JobControl control;
    control.cancel(); // before the first file: the kept copy is made, nothing written
    const gw::JobOutcome outcome = gw::runJob(request, &control);
    QVERIFY(outcome.cancelled);
    // A cancelled piece is still reported: one piece was asked for and one outcome comes back,
    // with the state Cancelled and no installed files.
    QCOMPARE(outcome.looks.size(), 1);
    QCOMPARE(int(outcome.looks.first().state), int(gw::LookOutcome::State::Cancelled));
    // Making room for the new look happens before the cancel is noticed, so in the second row this
    // is true although nothing new was installed.
    QCOMPARE(outcome.looks.first().replacedEarlier, earlierLook);
    QVERIFY(outcome.looks.first().result.installedFiles.isEmpty());
    // 12 textures and 1 model. The total is known even though no file was written.
    QCOMPARE(control.progress().filesTotal, qint64(13));

    if (!earlierLook) {
        // Exactly as before: the player's file in place, nothing kept, no record left over.
        QCOMPARE(treeSnapshot(env.game), before);
    } else {
        // The earlier look was removed to make room (the window says so);
        // the player's own file it had kept aside is back.
        QCOMPARE(readFile(nativePc + QLatin1Char('/') + wornHelm), QByteArray("player's own helm"));
        // The listing is exact, so a leftover texture or a kept copy beside the model would show
        // up here.
        QCOMPARE(entriesBelow(nativePc + QStringLiteral("/pl/f_equip/pl004_0000/helm")),
                 (QStringList{"mod/", "mod/f_helm004_0000.mod3"}));
    }
    gw::Result result;
    // Holds for both rows: neither the cancelled look nor the earlier one is still listed as
    // installed.
    QCOMPARE(gw::installedLooks(nativePc, result).size(), 0);
    QVERIFY(result.ok());
}

void TestJobs::installedLooksInShownPieceOrder()
{
    TestEnv env;
    const QString nativePc = env.game + QStringLiteral("/nativePC");
    // One stage file serves for all the targets, since this case is about the order of the list
    // and not about the content.
    QVERIFY(writeFile(env.root + QStringLiteral("/stage/mod/f_x004_0000.mod3"), "look"));
    // Installed in the install's own order, both genders, and a weapon.
    const QStringList pieces{"helm", "arm", "leg", "wst", "body"};
    // Two genders with five pieces each and one bow make 11 targets. The m_equip ones go first,
    // and the pieces follow an order other than the shown one.
    QStringList targets;
    for (const QString &gender : {QStringLiteral("m_equip"), QStringLiteral("f_equip")}) {
        for (const QString &piece : pieces)
            targets << QStringLiteral("pl/%1/pl004_0000/%2").arg(gender, piece);
    }
    targets << QStringLiteral("wp/bow/bow003/mod");
    for (const QString &target : targets) {
        const gw::InstallPlan plan = gw::planInstall(
            {env.root + QStringLiteral("/stage"), target,
             gw::RenameRule::armorPiece(QStringLiteral("004"), QStringLiteral("0000"), false), QStringLiteral("k"),
             QStringLiteral("n")});
        QVERIFY(gw::installPlan(plan, nativePc).ok());
    }
    gw::Result result;
    QStringList listed;
    for (const gw::InstalledLook &look : gw::installedLooks(nativePc, result, false))
        listed << look.target;
    QVERIFY(result.ok());
    QStringList expected;
    // The list must come sorted whatever the order of installing: f_equip before m_equip, helm,
    // body, arm, wst, leg within each, and the weapon last. In install order the first entry would
    // be the m_equip helm, and the comparison would fail.
    for (const QString &gender : {QStringLiteral("f_equip"), QStringLiteral("m_equip")}) {
        for (const char *piece : {"helm", "body", "arm", "wst", "leg"})
            expected << QStringLiteral("pl/%1/pl004_0000/%2").arg(gender, piece);
    }
    expected << QStringLiteral("wp/bow/bow003/mod");
    QCOMPARE(listed, expected);
}

// The class with Q_OBJECT lives in this source file and not in a header, so the moc output has to
// be included after it.
QTEST_MAIN(TestJobs)
#include "tst_jobs.moc"
