// What the window shows of the game folder's install record: the installed
// looks panel with its removals, the summary after an install, and what it
// does about an interrupted change and a damaged record.
#include "core/model.h"
#include "core/pipeline.h"
#include "core/record.h"
#include "core/testseam.h"
#include "gamedata.h"
#include "gui/settings.h"
#include "testenv.h"
#include "widgets.h"
#include "windowfixture.h"

#include <QDir>
#include <QFontMetrics>
#include <QMessageBox>
#include <QTest>
#include <QTreeWidget>

#include <memory>

namespace {

const QString helm = QStringLiteral("pl/f_equip/pl004_0000/helm");
const QString body = QStringLiteral("pl/f_equip/pl004_0000/body");
const QString playerHelm = helm + QStringLiteral("/mod/f_helm004_0000.mod3");

struct Window
{
    TestEnv env;
    std::unique_ptr<ModalAnswerer> answerer;
    std::unique_ptr<MainWindow> w;
    std::unique_ptr<WindowWidgets> widgets;
    WindowWidgets *ui = nullptr;
    QTreeWidget *installed = nullptr;

    Window()
    {
        env.setCompleteFolders();
        env.writePlaceholders();
        answerer = std::make_unique<ModalAnswerer>();
    }
    // Starts (or starts again) the window; the answerer keeps what start-up showed.
    void start()
    {
        widgets.reset();
        w.reset();
        w = std::make_unique<MainWindow>();
        widgets = std::make_unique<WindowWidgets>(w.get());
        ui = widgets.get();
        installed = WindowWidgets::find<QTreeWidget>(w.get(), "treeWidgetInstalled");
    }
    QString native() const { return env.game + QStringLiteral("/nativePC"); }
    QString recordFile() const { return native() + QStringLiteral("/.garbwright/installed.json"); }
    QString kept(const QString &relative) const { return native() + QStringLiteral("/.garbwright/backup/") + relative; }

    // Female Anja β (020/0010) onto the worn first set (pl004_0000), for the given pieces.
    void installAnja(const QList<QPushButton *> &apply)
    {
        QVERIFY(selectListItem(ui->listWidgetArmors, QStringLiteral("Anja β")));
        for (QPushButton *button : apply)
            button->click();
        ui->commandLinkButtonTransmog->click();
    }

    // Each row of the panel as "worn | where | look | changed", once the
    // background look at changed files is done.
    QStringList rows() const
    {
        if (!QTest::qWaitFor([this] { return !w->checkingInstalled(); }, 10000))
            return {QStringLiteral("the check of changed files did not end")};
        QStringList out;
        for (int i = 0; i < installed->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *item = installed->topLevelItem(i);
            out << QStringList{item->text(0), item->text(1), item->text(2), item->text(3)}.join(QStringLiteral(" | "));
        }
        return out;
    }
    bool select(const QString &worn)
    {
        for (int i = 0; i < installed->topLevelItemCount(); ++i) {
            if (installed->topLevelItem(i)->text(0) == worn) {
                installed->setCurrentItem(installed->topLevelItem(i));
                return true;
            }
        }
        return false;
    }
};

void writeAnja(const QString &extracted)
{
    gendata::Sizes sizes;
    sizes.filesPerPiece = 1;
    gendata::writeArmorLook(extracted, QStringLiteral("f"), 20, 10, sizes);
}

// Installs the look staged in `stage` below nativePC/`target` with the core, as an earlier run did.
bool installWithCore(const QString &stage, const QString &nativePc, const QString &target, const QString &key,
                     const QString &name)
{
    const gw::InstallPlan plan = gw::planInstall(
        {stage, target, gw::RenameRule::armorPiece(QStringLiteral("004"), QStringLiteral("0000"), false), key, name});
    return plan.ok() && !plan.files.isEmpty() && gw::installPlan(plan, nativePc).ok();
}

} // namespace

class TestInstalled : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void panelListsTheRecordAtStartAndAfterInstalls();
    void panelMarksFilesThePlayerChanged();
    void removeSelectedRemovesThatLookAlone();
    void deleteAllAsksFirst_data();
    void deleteAllAsksFirst();
    void installSummaryNamesPiecesFilesAndKeptFiles();
    void olderKeptCopiesAreNamed();
    void removalNamesKeptCopiesThatStay();
    void interruptedChangeRecoveredAtStart_data();
    void interruptedChangeRecoveredAtStart();
    void startSaysOnlyWhatTheUndoDid_data();
    void startSaysOnlyWhatTheUndoDid();
    void damagedRecordAtStart_data();
    void damagedRecordAtStart();
    void damagedRecordMetByAnInstall();
};

void TestInstalled::panelListsTheRecordAtStartAndAfterInstalls()
{
    Window t;
    writeAnja(t.env.extracted);
    // A weapon look installed by an earlier run, named in the record by its folder.
    const QString stage = t.env.root + QStringLiteral("/stage");
    QVERIFY(writeFile(stage + QStringLiteral("/bow003.mod3"), "bow look"));
    t.start();
    const gw::WeaponEntry *bow03 = nullptr;
    const gw::WeaponEntry *bow07 = nullptr;
    for (const gw::WeaponEntry &entry : t.w->weaponPage()->catalogue().entries()) {
        if (entry.fileId == QLatin1String("bow003"))
            bow07 = &entry;
        if (entry.fileId == QLatin1String("bs_bow001"))
            bow03 = &entry;
    }
    QVERIFY(bow03 && bow07);
    const QString weaponTarget = QStringLiteral("wp") + bow07->folder + QStringLiteral("mod");
    const gw::InstallPlan plan = gw::planInstall(
        {stage, weaponTarget, gw::RenameRule::weaponModel(bow03->fileId, bow07->fileId, QString(), QString()),
         bow03->key, bow03->untranslatedName});
    QVERIFY(plan.ok());
    QVERIFY(gw::installPlan(plan, t.native()).ok());
    QCOMPARE(t.rows(), QStringList()); // read at start, before the weapon was installed

    t.installAnja({t.ui->pushButtonApplyHead, t.ui->pushButtonApplyBody});
    QCOMPARE(headlines(t.answerer->takeMessages()), QStringList{"Done"});
    const QStringList expected{
        QStringLiteral("Alloy Helm | Female Head | Anja Helm β | "),
        QStringLiteral("Alloy Mail | Female Body | Anja Mail β | "),
        bow07->name + QStringLiteral(" | Weapon | ") + bow03->name + QStringLiteral(" | "),
    };
    QCOMPARE(t.rows(), expected);
    QVERIFY(!t.ui->widgetArmors->findChild<QPushButton *>(QStringLiteral("pushButtonRemoveSelected")));
    QPushButton *remove = WindowWidgets::find<QPushButton>(t.w.get(), "pushButtonRemoveSelected");
    QVERIFY(!remove->isEnabled());
    QVERIFY(t.select(QStringLiteral("Alloy Helm")));
    QVERIFY(remove->isEnabled());

    // A new start reads the same from the record.
    t.start();
    QCOMPARE(t.rows(), expected);
    QCOMPARE(t.answerer->messages, QStringList());
}

void TestInstalled::panelMarksFilesThePlayerChanged()
{
    Window t;
    writeAnja(t.env.extracted);
    t.start();
    t.installAnja({t.ui->pushButtonApplyHead, t.ui->pushButtonApplyBody});
    t.answerer->clear();
    const QStringList helmFiles = QDir(t.native() + QLatin1Char('/') + helm + QStringLiteral("/mod"))
                                      .entryList(QDir::Files, QDir::Name);
    QVERIFY(!helmFiles.isEmpty());
    const QString changed = helm + QStringLiteral("/mod/") + helmFiles.first();
    QVERIFY(writeFile(t.native() + QLatin1Char('/') + changed, "edited by the player"));
    t.start();
    // The looks are listed at once; the marks follow from the background
    // look at the files, also when a second fill overtakes the first.
    QCOMPARE(t.installed->topLevelItemCount(), 2);
    t.w->refreshInstalled();
    QCOMPARE(t.installed->topLevelItemCount(), 2);
    QCOMPARE(t.rows(), (QStringList{QStringLiteral("Alloy Helm | Female Head | Anja Helm β | 1 file(s)"),
                                    QStringLiteral("Alloy Mail | Female Body | Anja Mail β | ")}));
    const QString tip = t.installed->topLevelItem(0)->toolTip(2);
    QVERIFY2(tip.contains(QDir::toNativeSeparators(changed)), qPrintable(tip));
    QVERIFY(t.installed->topLevelItem(0)->font(0).italic());
    QVERIFY(!t.installed->topLevelItem(1)->font(0).italic());
}

void TestInstalled::removeSelectedRemovesThatLookAlone()
{
    Window t;
    writeAnja(t.env.extracted);
    // The player's own file where the head look goes.
    QVERIFY(writeFile(t.native() + QLatin1Char('/') + playerHelm, "player's helm"));
    t.start();
    t.installAnja({t.ui->pushButtonApplyHead, t.ui->pushButtonApplyBody});
    QVERIFY(readFile(t.native() + QLatin1Char('/') + playerHelm) != QByteArray("player's helm"));
    t.answerer->clear();

    QVERIFY(t.select(QStringLiteral("Alloy Helm")));
    WindowWidgets::find<QPushButton>(t.w.get(), "pushButtonRemoveSelected")->click();
    // The player's file is back in place, and said so; nothing else there is not Garbwright's.
    QCOMPARE(t.answerer->messages,
             QStringList{"Removed the look Anja Helm β from Alloy Helm.\n\n1 of your own file(s) that the install "
                         "had kept aside are back in place."});
    // It asked first, naming the look and the piece it is on.
    QCOMPARE(t.answerer->questions,
             QStringList{"Remove the look Anja Helm β from Alloy Helm? Your own files it kept aside are put back."});
    // The head look is gone and the player's file is back; the body look stays.
    QCOMPARE(readFile(t.native() + QLatin1Char('/') + playerHelm), QByteArray("player's helm"));
    QCOMPARE(entriesBelow(t.native() + QLatin1Char('/') + helm), (QStringList{"mod/", "mod/f_helm004_0000.mod3"}));
    QVERIFY(!entriesBelow(t.native() + QLatin1Char('/') + body).isEmpty());
    QCOMPARE(t.rows(), QStringList{QStringLiteral("Alloy Mail | Female Body | Anja Mail β | ")});
}

void TestInstalled::deleteAllAsksFirst_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("yes removes") << true;
    QTest::newRow("no keeps everything") << false;
}

void TestInstalled::deleteAllAsksFirst()
{
    QFETCH(bool, yes);
    Window t;
    writeAnja(t.env.extracted);
    t.start();
    t.installAnja({t.ui->pushButtonApplyHead});
    t.answerer->clear();
    const QMap<QString, QString> before = treeSnapshot(t.env.game);

    t.answerer->answers << (yes ? QMessageBox::Yes : QMessageBox::No);
    t.ui->commandLinkButtonDeleteAll->click();
    QCOMPARE(t.answerer->questions.size(), 1);
    QVERIFY2(t.answerer->questions.first().startsWith(QStringLiteral("Remove every armor look Garbwright installed?")),
             qPrintable(t.answerer->questions.first()));
    if (yes) {
        QCOMPARE(t.answerer->messages, QStringList{"Removed the armor look Garbwright had installed."});
        QCOMPARE(entriesBelow(t.native() + QStringLiteral("/pl")), QStringList());
        QCOMPARE(t.rows(), QStringList());
    } else {
        QCOMPARE(t.answerer->messages, QStringList());
        QCOMPARE(treeSnapshot(t.env.game), before);
        QCOMPARE(t.rows().size(), 1);
    }
}

void TestInstalled::installSummaryNamesPiecesFilesAndKeptFiles()
{
    Window t;
    writeAnja(t.env.extracted);
    QVERIFY(writeFile(t.native() + QLatin1Char('/') + playerHelm, "player's helm"));
    t.start();
    t.installAnja({t.ui->pushButtonApplyHead, t.ui->pushButtonApplyBody});
    QCOMPARE(t.answerer->messages.size(), 1);
    QStringList written;
    for (const QString &entry : entriesBelow(t.native() + QStringLiteral("/pl"))) {
        if (!entry.endsWith(QLatin1Char('/')))
            written << QDir::toNativeSeparators(QStringLiteral("nativePC/pl/") + entry);
    }
    QVERIFY(written.size() >= 2);
    const QString backup = QDir::toNativeSeparators(t.native() + QStringLiteral("/.garbwright/backup"));
    QCOMPARE(t.answerer->messages.first(),
             QStringLiteral("Done\nHead: Anja Helm β → Alloy Helm\nBody: Anja Mail β → Alloy Mail\n\n%1 file(s) "
                            "written to the game folder. 1 of your own file(s) that were in the way are kept aside "
                            "in %2 and are put back when you remove the look.")
                 .arg(written.size())
                 .arg(backup));
    // Every file written is in the details.
    const QString details = t.answerer->details.first();
    QVERIFY2(details.startsWith(QStringLiteral("Files written:\n")), qPrintable(details));
    for (const QString &file : written)
        QVERIFY2(details.contains(file), qPrintable(file));
    // The title has room to show in full, and so has every line of the text.
    QCOMPARE(t.answerer->titles.first(), QStringLiteral("Armor transmog"));
    const QFontMetrics metrics(t.w->font());
    QVERIFY(t.answerer->widths.first() >= metrics.horizontalAdvance(QStringLiteral("Armor transmog")) + 100);
    const QString longest = QStringLiteral("Head: Anja Helm β → Alloy Helm");
    QVERIFY(t.answerer->widths.first() >= metrics.horizontalAdvance(longest));
}

void TestInstalled::olderKeptCopiesAreNamed()
{
    // The player's file is kept by a first install; the player then edits the
    // installed file, and a second install keeps that edit: the older kept copy
    // is set aside under a dated name and the message names it.
    Window t;
    writeAnja(t.env.extracted);
    gendata::Sizes sizes;
    sizes.filesPerPiece = 1;
    gendata::writeArmorLook(t.env.extracted, QStringLiteral("f"), 12, 0, sizes);
    QVERIFY(writeFile(t.native() + QLatin1Char('/') + playerHelm, "player's helm"));
    t.start();
    t.installAnja({t.ui->pushButtonApplyHead});
    QVERIFY(writeFile(t.native() + QLatin1Char('/') + playerHelm, "edited after the install"));
    t.answerer->clear();
    QVERIFY(selectListItem(t.ui->listWidgetArmors, QStringLiteral("Barroth")));
    t.ui->pushButtonApplyHead->click();
    t.ui->commandLinkButtonTransmog->click();
    QCOMPARE(t.answerer->messages.size(), 1);
    const QString message = t.answerer->messages.first();
    QCOMPARE(headline(message), QStringLiteral("Done"));
    QVERIFY2(message.contains(QStringLiteral("These older copies of your own files stay in")), qPrintable(message));
    QVERIFY2(message.contains(QDir::toNativeSeparators(t.kept(playerHelm) + QStringLiteral(".older-"))),
             qPrintable(message));
}

void TestInstalled::removalNamesKeptCopiesThatStay()
{
    // The player edits an installed file: the removal leaves the edit in
    // place, and the kept original of the player's own file stays, named.
    Window t;
    writeAnja(t.env.extracted);
    QVERIFY(writeFile(t.native() + QLatin1Char('/') + playerHelm, "player's helm"));
    t.start();
    t.installAnja({t.ui->pushButtonApplyHead});
    QVERIFY(writeFile(t.native() + QLatin1Char('/') + playerHelm, "edited after the install"));
    t.answerer->clear();
    t.ui->commandLinkButtonDeleteAll->click();
    QCOMPARE(t.answerer->messages.size(), 1);
    const QString message = t.answerer->messages.first();
    QVERIFY2(message.contains(QStringLiteral("were changed after Garbwright installed them")), qPrintable(message));
    QVERIFY2(message.contains(QStringLiteral("These older copies of your own files stay in ")
                              + QDir::toNativeSeparators(t.native() + QStringLiteral("/.garbwright/backup"))),
             qPrintable(message));
    QVERIFY2(message.contains(QDir::toNativeSeparators(t.kept(playerHelm))), qPrintable(message));
    QCOMPARE(readFile(t.kept(playerHelm)), QByteArray("player's helm"));
    QCOMPARE(readFile(t.native() + QLatin1Char('/') + playerHelm), QByteArray("edited after the install"));
}

void TestInstalled::interruptedChangeRecoveredAtStart_data()
{
    QTest::addColumn<QString>("interrupted"); // "install", "install, undecided", "removal" or "" (none)
    QTest::addColumn<QString>("says");        // "" = no message; %1: the kept-originals folder, %2: the kept copy
    const QString undone = QStringLiteral("An install was interrupted the last time (1 file(s) under way). "
                                          "Garbwright undid it, so the game folder is as it was before that install.");
    QTest::newRow("nothing under way") << "" << "";
    QTest::newRow("an install") << "install" << undone;
    // The copy not put back means the folder is not as it was: that is not claimed.
    QTest::newRow("an install, with a kept copy it cannot put back")
        << "install, undecided"
        << QStringLiteral("An install was interrupted the last time (1 file(s) under way). Garbwright undid what it "
                          "could; what it could not is said below.")
               + QStringLiteral("\n\nThese older copies of your own files stay in %1; look at them and delete "
                                   "them when you no longer need them:\n%2");
    QTest::newRow("a removal") << "removal"
                               << "A removal from nativePC/pl was interrupted the last time. Garbwright finished it.";
}

void TestInstalled::interruptedChangeRecoveredAtStart()
{
    QFETCH(QString, interrupted);
    QFETCH(QString, says);
    Window t;
    const QString stage = t.env.root + QStringLiteral("/stage");
    QVERIFY(writeFile(stage + QStringLiteral("/mod/f_helm012_0000.mod3"), "look"));
    QVERIFY(installWithCore(stage, t.native(), helm, QStringLiteral("set:Barroth"), QStringLiteral("Barroth")));
    const QString installed = helm + QStringLiteral("/mod/f_helm004_0000.mod3");

    gw::record::Record record;
    gw::Result result;
    const QString root = gw::record::cleanRoot(t.native());
    QVERIFY(gw::record::load(root, record, result));
    if (interrupted.startsWith(QLatin1String("install"))) {
        gw::record::Entry &entry = record.files[installed];
        entry.pending = true;
        entry.source = stage + QStringLiteral("/mod/f_helm012_0000.mod3");
        entry.hadPrevious = false;
        if (interrupted.endsWith(QLatin1String("undecided"))) {
            // The player's file was kept, and something else, neither it nor
            // the look, is in its place now: the copy stays and is named.
            entry.backup = true;
            QVERIFY(writeFile(t.kept(installed), "player's helm"));
            QVERIFY(writeFile(t.native() + QLatin1Char('/') + installed, "written since"));
        }
    } else if (interrupted == QLatin1String("removal")) {
        record.removing << QStringLiteral("pl");
    }
    QVERIFY(gw::record::save(root, record, result));

    t.start();
    if (says.isEmpty()) {
        QCOMPARE(t.answerer->messages, QStringList());
        QCOMPARE(t.rows().size(), 1);
        return;
    }
    says.replace(QStringLiteral("%1"), QDir::toNativeSeparators(t.native() + QStringLiteral("/.garbwright/backup")));
    says.replace(QStringLiteral("%2"), QDir::toNativeSeparators(t.kept(installed)));
    QCOMPARE(t.answerer->messages, QStringList{says});
    // The look is gone (a file written since stays) and the panel, read after
    // the recovery, is empty.
    if (interrupted.endsWith(QLatin1String("undecided"))) {
        QCOMPARE(readFile(t.native() + QLatin1Char('/') + installed), QByteArray("written since"));
        QCOMPARE(readFile(t.kept(installed)), QByteArray("player's helm"));
    } else {
        QVERIFY(!QFileInfo::exists(t.native() + QLatin1Char('/') + installed));
    }
    QCOMPARE(t.rows(), QStringList());
}

void TestInstalled::startSaysOnlyWhatTheUndoDid_data()
{
    QTest::addColumn<QString>("state"); // what the last run left
    QTest::addColumn<bool>("moveFails"); // the kept copy cannot be moved at this start
    QTest::newRow("the player's file has the look's bytes, no copy kept yet") << "identical" << false;
    QTest::newRow("a kept copy an earlier undo could not put back") << "waiting" << false;
    QTest::newRow("a kept copy that cannot be put back now either") << "waiting" << true;
    QTest::newRow("an install whose kept copy cannot be put back") << "undecided" << true;
}

void TestInstalled::startSaysOnlyWhatTheUndoDid()
{
    // The start-up check never deletes the player's file because it has the
    // look's bytes, names every kept copy that is still in the backup folder
    // with the way to get it back, and says the folder is as it was only
    // when it is.
    QFETCH(QString, state);
    QFETCH(bool, moveFails);
    Window t;
    const QString stage = t.env.root + QStringLiteral("/stage");
    const QString source = stage + QStringLiteral("/mod/f_helm012_0000.mod3");
    QVERIFY(writeFile(source, "look"));
    QVERIFY(installWithCore(stage, t.native(), helm, QStringLiteral("set:Barroth"), QStringLiteral("Barroth")));
    const QString installed = helm + QStringLiteral("/mod/f_helm004_0000.mod3");
    const QString place = t.native() + QLatin1Char('/') + installed;

    gw::record::Record record;
    gw::Result result;
    const QString root = gw::record::cleanRoot(t.native());
    QVERIFY(gw::record::load(root, record, result));
    gw::record::Entry entry;
    entry.backup = true;
    if (state == QLatin1String("waiting")) {
        // An undo took the installed file away and could not move the kept
        // copy back.
        QVERIFY(QFile::remove(place));
        QVERIFY(writeFile(t.kept(installed), "player's helm"));
    } else {
        entry.pending = true;
        entry.source = source;
        if (state == QLatin1String("identical")) {
            // The player's own copy of the look, announced and never touched:
            // its kept copy was not made yet.
            QVERIFY(writeFile(place, "look"));
        } else {
            QVERIFY(writeFile(t.kept(installed), "player's helm"));
        }
    }
    record.files.insert(installed, entry);
    QVERIFY(gw::record::save(root, record, result));

    if (moveFails)
        gw::testseam::failEvery(gw::testseam::Op::Move, QStringLiteral("Permission denied"));
    t.start();
    gw::testseam::disarm();
    QCOMPARE(t.answerer->messages.size(), 1);
    const QString message = t.answerer->messages.first();
    const QString details = t.answerer->details.first();
    const QString asBefore = QStringLiteral("Garbwright undid it, so the game folder is as it was before that install.");
    const QString keptCopy = QDir::toNativeSeparators(t.kept(installed));
    if (state == QLatin1String("identical")) {
        QCOMPARE(message, QStringLiteral("An install was interrupted the last time (1 file(s) under way). ") + asBefore);
        QCOMPARE(readFile(place), QByteArray("look"));
        QVERIFY(!QFileInfo::exists(t.kept(installed)));
        return;
    }
    if (!moveFails) {
        QCOMPARE(message, QStringLiteral("1 of your own file(s) that an earlier install could not put back from %1 "
                                         "were put back now.")
                              .arg(QDir::toNativeSeparators(t.native() + QStringLiteral("/.garbwright/backup"))));
        QCOMPARE(readFile(place), QByteArray("player's helm"));
        QVERIFY(!QFileInfo::exists(t.kept(installed)));
        return;
    }
    // Not put back: the message does not claim the folder is as it was, and
    // names where the player's file is and what to do.
    QVERIFY2(!message.contains(asBefore), qPrintable(message));
    QVERIFY2(message.contains(QStringLiteral("Some files could not be sorted out:")), qPrintable(message));
    QVERIFY2(message.contains(QStringLiteral("Move it back by hand")), qPrintable(message));
    QVERIFY2((message + details).contains(QStringLiteral("Could not put back %1 from %2 (Permission denied).")
                                              .arg(QDir::toNativeSeparators(place), keptCopy)),
             qPrintable(message + QLatin1Char('\n') + details));
    QCOMPARE(readFile(t.kept(installed)), QByteArray("player's helm"));
    // The next start names it again, and puts it back once it can.
    t.answerer->clear();
    gw::testseam::failEvery(gw::testseam::Op::Move, QStringLiteral("Permission denied"));
    t.start();
    gw::testseam::disarm();
    QCOMPARE(t.answerer->messages.size(), 1);
    QVERIFY2((t.answerer->messages.first() + t.answerer->details.first()).contains(keptCopy),
             qPrintable(t.answerer->messages.first()));
    t.answerer->clear();
    t.start();
    QCOMPARE(t.answerer->messages.size(), 1);
    QVERIFY2(t.answerer->messages.first().contains(QStringLiteral("were put back now")),
             qPrintable(t.answerer->messages.first()));
    QCOMPARE(readFile(place), QByteArray("player's helm"));
}

void TestInstalled::damagedRecordAtStart_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("set aside and put back") << true;
    QTest::newRow("left alone") << false;
}

void TestInstalled::damagedRecordAtStart()
{
    QFETCH(bool, yes);
    Window t;
    // A kept original with nothing in its place, and one whose place holds another file.
    const QString otherPlace = body + QStringLiteral("/mod/f_body004_0000.mod3");
    QVERIFY(writeFile(t.kept(playerHelm), "player's helm"));
    QVERIFY(writeFile(t.kept(otherPlace), "player's body"));
    QVERIFY(writeFile(t.native() + QLatin1Char('/') + otherPlace, "a newer body"));
    QVERIFY(writeFile(t.recordFile(), "{ not a record"));
    const QMap<QString, QString> before = treeSnapshot(t.env.game);

    t.answerer->answers << (yes ? QMessageBox::Yes : QMessageBox::No);
    t.start();
    QCOMPARE(t.answerer->questions.size(), 1);
    const QString question = t.answerer->questions.first();
    QVERIFY2(question.startsWith(QStringLiteral("Garbwright's install record ")
                                 + QDir::toNativeSeparators(t.recordFile()) + QStringLiteral(" cannot be read")),
             qPrintable(question));
    QVERIFY2(question.contains(QStringLiteral("Set the damaged record aside")), qPrintable(question));
    if (!yes) {
        QCOMPARE(t.answerer->messages, QStringList());
        QCOMPARE(treeSnapshot(t.env.game), before);
        return;
    }
    QCOMPARE(t.answerer->messages.size(), 1);
    const QString message = t.answerer->messages.first();
    QVERIFY2(message.startsWith(QStringLiteral("The damaged record was set aside as ")), qPrintable(message));
    QVERIFY2(message.contains(QStringLiteral("1 of your own file(s) were put back.")), qPrintable(message));
    QVERIFY2(message.contains(QStringLiteral("These older copies of your own files stay in")), qPrintable(message));
    QVERIFY2(message.contains(QDir::toNativeSeparators(t.kept(otherPlace))), qPrintable(message));
    QVERIFY2(t.answerer->details.first().endsWith(QStringLiteral("Kept copies that stay:\n")
                                                  + QDir::toNativeSeparators(t.kept(otherPlace))),
             qPrintable(t.answerer->details.first()));
    QCOMPARE(readFile(t.native() + QLatin1Char('/') + playerHelm), QByteArray("player's helm"));
    QCOMPARE(readFile(t.native() + QLatin1Char('/') + otherPlace), QByteArray("a newer body"));
    QCOMPARE(readFile(t.kept(otherPlace)), QByteArray("player's body"));
    QVERIFY(!QFileInfo::exists(t.recordFile()));
}

void TestInstalled::damagedRecordMetByAnInstall()
{
    Window t;
    writeAnja(t.env.extracted);
    QVERIFY(writeFile(t.recordFile(), "{ not a record"));
    t.answerer->answers << QMessageBox::No; // at start: left alone
    t.start();
    t.answerer->clear();

    t.answerer->answers << QMessageBox::Yes;
    t.installAnja({t.ui->pushButtonApplyHead});
    QCOMPARE(t.answerer->questions.size(), 1);
    QVERIFY(t.answerer->questions.first().contains(QStringLiteral("cannot be read")));
    QCOMPARE(t.answerer->messages.size(), 1);
    QVERIFY2(t.answerer->messages.first().startsWith(QStringLiteral("The damaged record was set aside as ")),
             qPrintable(t.answerer->messages.first()));
    // Installs work again.
    t.answerer->clear();
    t.ui->commandLinkButtonTransmog->click();
    QCOMPARE(headlines(t.answerer->messages), QStringList{"Done"});
    QCOMPARE(t.rows(), QStringList{QStringLiteral("Alloy Helm | Female Head | Anja Helm β | ")});
}

QTEST_MAIN(TestInstalled)
#include "tst_installed.moc"
