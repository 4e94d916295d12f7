// What the window says when an install finds nothing to install or the disk
// fails half-way, for armor and weapons alike, on real folders.
#include "core/model.h"
#include "core/removal.h"
#include "core/testseam.h"
#include "testenv.h"
#include "tools/gamedata.h"
#include "widgets.h"
#include "windowfixture.h"

#include <QDir>
#include <QScopeGuard>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <QTreeWidget>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

// Plays a player's clicks on the real window over prepared folders, then reads the one message
// that follows and the files left on disk. Window passes a callable to the fixture, which hands it
// the TestEnv to fill with a look and the player's own files. The two transmog helpers do the
// install, and the answerer keeps each message's text, details and frame for the checks. Faults
// come from gw::testseam, from folders standing where files should go, or from a held file. Seam
// faults are process-wide, so they are set just before the install and taken back right after it.
struct Window : WindowFixture
{
    // The callable takes a TestEnv reference and fills env.game and env.extracted. Tests capture
    // by reference, so whatever the callable uses must be declared before the Window.
    template <typename Prepare>
    explicit Window(Prepare prepare)
        : WindowFixture(prepare)
    {
        answerer->clear(); // start-up messages are the folder check's business
    }
    QString nativePc() const { return env.game + QStringLiteral("/nativePC"); }

    // "Anja" (020/0000) onto the worn Alloy, all pieces.
    void transmogArmor()
    {
        QVERIFY(selectListItem(ui->listWidgetArmors, QStringLiteral("Anja")));
        ui->pushButtonApplyAllArmor->click();
        // The tests write their looks under f_equip, so the female choice is needed for the
        // install to find them.
        ui->radioButtonFemale->click();
        ui->commandLinkButtonTransmog->click();
    }
    // "Bow 01" onto "Bow 07".
    void transmogWeapon()
    {
        ui->comboBoxType->setCurrentIndex(1);
        ui->comboBoxWeaponType->setCurrentIndex(1);
        // Changing the two type boxes may raise messages of its own. They are dropped here so that
        // the callers' count of exactly one covers the install alone.
        answerer->clear();
        ui->comboBoxSelectedWeapon->setCurrentIndex(ui->comboBoxSelectedWeapon->findText(QStringLiteral("Bow 01")));
        ui->comboBoxTargetedWeapon->setCurrentIndex(ui->comboBoxTargetedWeapon->findText(QStringLiteral("Bow 07")));
        ui->commandLinkButtonTransmogWeapon->click();
    }
};

} // namespace

// Each test builds its own Window, so no folder or message carries over from one row to the next.
// The _data slots feed a bool that picks the armor or the weapon path through one shared body.
class TestInstallMessages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this after every test row, also after a failed check has returned early, so an
    // armed fault cannot reach the next test.
    void cleanup() { gw::testseam::disarm(); }
    void lookWithoutFiles_data();
    void lookWithoutFiles();
    void diskFailsDuringTheInstall_data();
    void diskFailsDuringTheInstall();
    void recordThatCannotBeSavedIsSaidOnce();
    void undoThatCannotPutBackNamesTheKeptCopies();
    void lookFileWhoseNameIsNotText();
    void partlyInstalledLookSaysSo_data();
    void partlyInstalledLookSaysSo();
    void longMessageFitsTheScreen();
    void gameHoldsAFile_data();
    void gameHoldsAFile();
};

// The two rows leave out files at different depths: armor has a mod folder in each piece, while
// the weapon's mod folder holds one more empty folder.
void TestInstallMessages::lookWithoutFiles_data()
{
    QTest::addColumn<bool>("weapon");
    QTest::newRow("armor piece folders with empty subfolders") << false;
    QTest::newRow("weapon model folder with an empty mod folder") << true;
}

void TestInstallMessages::lookWithoutFiles()
{
    QFETCH(bool, weapon);
    Window t([&](TestEnv &env) {
        if (weapon) {
            // mkpath makes folders and no file, so the look is there to be chosen but has nothing
            // to copy.
            QDir().mkpath(env.extracted + QStringLiteral("/wp/bow/bs_bow001/mod/empty"));
        } else {
            for (const char *piece : {"helm", "body", "arm", "wst", "leg"})
                QDir().mkpath(env.extracted + QStringLiteral("/pl/f_equip/pl020_0000/%1/mod").arg(QLatin1String(piece)));
        }
    });
    weapon ? t.transmogWeapon() : t.transmogArmor();
    // This also guards the first() below, which must not be called on an empty list.
    QCOMPARE(t.answerer->messages.size(), 1);
    const QString message = t.answerer->messages.first();
    QVERIFY2(message.contains(QStringLiteral("holds no files, so nothing was installed")), qPrintable(message));
    QVERIFY2(!message.startsWith(QStringLiteral("Done")), qPrintable(message));
    // The list covers folders too, so the install may not leave even an empty target folder or a
    // record behind.
    QCOMPARE(entriesBelow(t.nativePc()), QStringList());
}

void TestInstallMessages::diskFailsDuringTheInstall_data()
{
    QTest::addColumn<bool>("weapon");
    QTest::newRow("armor") << false;
    QTest::newRow("weapon") << true;
}

// The install may stop half-way here. The rule is that the user is told why, and that removing
// what went in gives back the tree as it was.
void TestInstallMessages::diskFailsDuringTheInstall()
{
    // The disk fills up at the second file: the message says which file and
    // why, not "Done", and nothing of the player's is lost.
    QFETCH(bool, weapon);
    Window t([&](TestEnv &env) {
        gendata::Sizes sizes;
        // Three files a piece leave work on both sides of the failing write: one file before it
        // and more to come after it.
        sizes.filesPerPiece = 3;
        if (weapon) {
            gendata::writeWeaponModel(env.extracted, QStringLiteral("bow"), QStringLiteral("bs_bow001"),
                                      QStringLiteral("bs_ya001"), sizes);
            writeFile(env.game + QStringLiteral("/nativePC/wp/bow/bow007/mod/bow007.mod3"), "the player's bow");
        } else {
            gendata::writeArmorLook(env.extracted, QStringLiteral("f"), 20, 0, sizes);
            writeFile(env.game + QStringLiteral("/nativePC/pl/f_equip/pl004_0000/helm/mod/f_helm004_0000.mod3"),
                      "the player's helm");
        }
    });
    // Taken once the window is up, so anything start-up writes is in both snapshots and cannot
    // show as a difference.
    const QMap<QString, QString> before = treeSnapshot(t.nativePc());
    // The count starts at zero: 1 lets the first write through and fails the second. Arming comes
    // after the set-up, so nothing done there can use up the count.
    gw::testseam::armOn(gw::testseam::Op::Write, 1, QStringLiteral("No space left on device"));
    weapon ? t.transmogWeapon() : t.transmogArmor();
    gw::testseam::disarm();

    QCOMPARE(t.answerer->messages.size(), 1);
    const QString message = t.answerer->messages.first();
    QVERIFY2(message.contains(QStringLiteral("No space left on device")), qPrintable(message));
    // A long path may be shortened in the box, so an ellipsis is accepted in place of the full
    // folder.
    QVERIFY2(message.contains(QDir::toNativeSeparators(t.nativePc())) || message.contains(QStringLiteral("…")),
             qPrintable(message));
    QVERIFY2(!message.startsWith(QStringLiteral("Done")), qPrintable(message));

    // Removal takes the same top folder the install wrote into, and it must cope with a
    // half-finished install.
    QVERIFY(gw::removeInstalled(t.nativePc(), weapon ? QStringLiteral("wp") : QStringLiteral("pl")).ok());
    QCOMPARE(treeSnapshot(t.nativePc()), before);
}

void TestInstallMessages::recordThatCannotBeSavedIsSaidOnce()
{
    // All five pieces go in as one change; when the record cannot be saved,
    // that stops them all, and the message says it once for the five.
    Window t([&](TestEnv &env) {
        gendata::Sizes sizes;
        sizes.filesPerPiece = 2;
        gendata::writeArmorLook(env.extracted, QStringLiteral("f"), 20, 0, sizes);
    });
    // This switch stays on until it is turned off, unlike armOn, which picks one call by its
    // number.
    gw::testseam::setFailRecordSave(true);
    t.transmogArmor();
    gw::testseam::setFailRecordSave(false);

    QCOMPARE(t.answerer->messages.size(), 1);
    const QString message = t.answerer->messages.first();
    QVERIFY2(!message.startsWith(QStringLiteral("Done")), qPrintable(message));
    // Five pieces that each gave the reason would make this count 5. One reason for the lot makes
    // it 1.
    QCOMPARE(message.count(QStringLiteral("No space left on device")), 1);
    // Saying the reason once must not hide whom it concerns, so each piece's label still has to
    // appear.
    for (const gw::PieceInfo &info : gw::pieceTable())
        QVERIFY2(message.contains(gw::pieceLabel(info.piece)), qPrintable(message));
    // With no record saved, nothing could later be taken out again, so no file or folder may stay.
    QCOMPARE(entriesBelow(t.nativePc()), QStringList());
}

void TestInstallMessages::undoThatCannotPutBackNamesTheKeptCopies()
{
    // The record cannot be completed and the undo cannot move the player's
    // kept file back: the message names where it is and what to do.
    const QString helm = QStringLiteral("/nativePC/pl/f_equip/pl004_0000/helm/mod/f_helm004_0000.mod3");
    Window t([&](TestEnv &env) {
        gendata::Sizes sizes;
        sizes.filesPerPiece = 2;
        gendata::writeArmorLook(env.extracted, QStringLiteral("f"), 20, 0, sizes);
        writeFile(env.game + helm, "the player's helm");
    });
    // Counted from zero as for writes, 1 lets the first save pass and fails the second. By then
    // the player's helm has been set aside, which gives the undo something to put back.
    gw::testseam::armOn(gw::testseam::Op::SaveRecord, 1, QStringLiteral("No space left on device"));
    // Every move fails, not just one, so a retry cannot rescue the undo.
    gw::testseam::failEvery(gw::testseam::Op::Move, QStringLiteral("Permission denied"));
    t.transmogArmor();
    gw::testseam::disarm();

    QCOMPARE(t.answerer->messages.size(), 1);
    const QString message = t.answerer->messages.first();
    // The box may leave out long lines, so the path is looked for in message and details together.
    // The advice to move the file back must be in the message itself.
    const QString all = message + QLatin1Char('\n') + t.answerer->details.first();
    // The backup repeats the path below nativePC. Cutting the 9 characters of "/nativePC" off helm
    // leaves "/pl/f_equip/...", which is then put behind the backup folder.
    const QString kept = QDir::toNativeSeparators(t.nativePc() + QStringLiteral("/.garbwright/backup")
                                                  + helm.mid(QStringLiteral("/nativePC").size()));
    QVERIFY2(!message.startsWith(QStringLiteral("Done")), qPrintable(message));
    QVERIFY2(message.contains(QStringLiteral("Move it back by hand")), qPrintable(message));
    QVERIFY2(all.contains(kept), qPrintable(all));
    // The message is only of use if the copy is really there, with the player's bytes in it.
    QCOMPARE(readFile(t.env.game + QStringLiteral("/nativePC/.garbwright/backup/pl/f_equip/pl004_0000/helm/mod/"
                                                  "f_helm004_0000.mod3")),
             QByteArray("the player's helm"));
}

void TestInstallMessages::lookFileWhoseNameIsNotText()
{
    // A look's file whose name is not valid UTF-8: the piece is not
    // installed, and the message names the file and what to do.
#ifndef Q_OS_LINUX
    QSKIP("names that are not text are made on Linux only");
#else
    // Declared outside the callable because the clean-up below needs the same raw bytes after the
    // set-up has ended.
    QByteArray bad;
    Window t([&](TestEnv &env) {
        gendata::Sizes sizes;
        sizes.filesPerPiece = 2;
        gendata::writeArmorLook(env.extracted, QStringLiteral("f"), 20, 0, sizes);
        // The byte 0xFF never occurs in valid UTF-8. The hex escape ends at the dot; a following
        // letter from a to f would be read as part of it.
        bad = QFile::encodeName(env.extracted + QStringLiteral("/pl/f_equip/pl020_0000/helm/mod/t")) + "\xff.tex";
        // The file is made with the system call because a QString path could not carry the byte
        // unchanged.
        const int fd = ::open(bad.constData(), O_CREAT | O_WRONLY, 0644);
        if (fd >= 0)
            ::close(fd);
    });
    // Runs on every way out, also when a check returns early, and before t is destroyed, since it
    // is declared after it. Qt's own functions would have to turn the name into text first.
    const auto unlink = qScopeGuard([&] { ::unlink(bad.constData()); });
    t.transmogArmor();
    QCOMPARE(t.answerer->messages.size(), 1);
    const QString message = t.answerer->messages.first();
    QVERIFY2(message.contains(QStringLiteral("is not valid text")), qPrintable(message));
    QVERIFY2(message.contains(QStringLiteral("Rename the file")), qPrintable(message));
    // The check stops at the "t" before the bad byte, because what follows has no fixed form as
    // text.
    QVERIFY2(message.contains(QDir::toNativeSeparators(t.env.extracted + QStringLiteral("/pl/f_equip/pl020_0000/helm/mod/t"))),
             qPrintable(message));
    // The piece is refused as a whole: its properly named files must not have been installed
    // either.
    QVERIFY(!QFileInfo::exists(t.nativePc() + QStringLiteral("/pl/f_equip/pl004_0000/helm")));
#endif
}

void TestInstallMessages::partlyInstalledLookSaysSo_data()
{
    QTest::addColumn<bool>("weapon");
    QTest::newRow("armor: the head") << false;
    QTest::newRow("weapon model") << true;
}

// Installs twice. The first run shows which files the look puts in place; after their removal one
// of those paths is blocked and the second run is the one judged.
void TestInstallMessages::partlyInstalledLookSaysSo()
{
    // A folder stands where one file of the look goes: every other file of
    // that look is in place, and the message says so instead of "could not
    // install" alone.
    QFETCH(bool, weapon);
    Window t([&](TestEnv &env) {
        gendata::Sizes sizes;
        sizes.filesPerPiece = 3;
        if (weapon)
            gendata::writeWeaponModel(env.extracted, QStringLiteral("bow"), QStringLiteral("bs_bow001"),
                                      QStringLiteral("bs_ya001"), sizes);
        else
            gendata::writeArmorLook(env.extracted, QStringLiteral("f"), 20, 0, sizes);
    });
    const QString top = weapon ? QStringLiteral("wp") : QStringLiteral("pl");
    // The files the look puts there, from an install taken out again.
    weapon ? t.transmogWeapon() : t.transmogArmor();
    QString lookFolder = t.nativePc() + QStringLiteral("/pl/f_equip/pl004_0000/helm");
    if (weapon) {
        // The weapon's target folder is read from the disk instead of being written down here.
        // Folder entries end in a slash, so "/mod/" matches a folder and not a file.
        const QStringList below = entriesBelow(t.nativePc() + QStringLiteral("/wp"));
        const auto mod = std::find_if(below.begin(), below.end(),
                                      [](const QString &e) { return e.endsWith(QStringLiteral("/mod/")); });
        QVERIFY(mod != below.end());
        // Drops the trailing slash, as in "bow/bow003/mod/" to "bow/bow003/mod", because the paths
        // below add their own.
        lookFolder = t.nativePc() + QStringLiteral("/wp/") + mod->chopped(1);
    }
    QStringList files;
    for (const QString &entry : entriesBelow(lookFolder)) {
        if (!entry.endsWith(QLatin1Char('/')))
            files << entry;
    }
    // At least three files are needed, so that two or more are in place once one is blocked.
    QVERIFY(files.size() > 2);
    QVERIFY(gw::removeInstalled(t.nativePc(), top).ok());
    const QString blocked = lookFolder + QLatin1Char('/') + files.last();
    // A folder bearing the file's own name makes that single path unusable while its neighbours
    // stay free.
    QVERIFY(QDir().mkpath(blocked));
    t.answerer->clear();

    weapon ? t.transmogWeapon() : t.transmogArmor();

    QCOMPARE(t.answerer->messages.size(), 1);
    const QString message = t.answerer->messages.first();
    const QString label = weapon ? QStringLiteral("Bow 01 → Bow 07") : QStringLiteral("Head");
    // With three files and one blocked, this expects "2 of its 3 files are in place".
    QVERIFY2(message.contains(QStringLiteral("%1 is only partly installed: %2 of its %3 files are in place, the "
                                             "others are not:")
                                  .arg(label)
                                  .arg(files.size() - 1)
                                  .arg(files.size())),
             qPrintable(message));
    QVERIFY2(message.contains(QDir::toNativeSeparators(blocked)) && message.contains(QStringLiteral("in the way")),
             qPrintable(message));
    const QString button = weapon ? QStringLiteral("Transmog Weapon") : QStringLiteral("Transmog");
    QVERIFY2(message.contains(QStringLiteral("press \"%1\" again").arg(button)), qPrintable(message));
    QVERIFY2(message.contains(QStringLiteral("select it under \"Installed looks\" and press \"Remove selected\"")),
             qPrintable(message));
    // The general failure line would contradict the partial one, so the same label must not get
    // both.
    QVERIFY2(!message.contains(QStringLiteral("%1: Could not install").arg(label)), qPrintable(message));
    if (!weapon) // the four other pieces went in whole
        QVERIFY2(message.contains(QStringLiteral("The other chosen pieces were installed.")), qPrintable(message));
    // What the message says is what is on disk and in the panel.
    QStringList inPlace;
    for (const QString &file : files) {
        if (QFileInfo(lookFolder + QLatin1Char('/') + file).isFile())
            inPlace << file;
    }
    // The blocked file was the last in the list, so what is on disk must be the list without its
    // end, in the same order.
    QCOMPARE(inPlace, files.mid(0, files.size() - 1));
    const QString details = t.answerer->details.first();
    for (const QString &file : std::as_const(inPlace))
        QVERIFY2(details.contains(QFileInfo(file).fileName()), qPrintable(details));
    const auto *panel = t.w->findChild<QTreeWidget *>(QStringLiteral("treeWidgetInstalled"));
    QVERIFY(panel);
    bool listed = false;
    // The item's UserRole data is a path tail, so it is matched against the end of the full
    // folder. A partial install has to be listed, or the user could not follow the advice to
    // remove it.
    for (int i = 0; i < panel->topLevelItemCount(); ++i)
        listed = listed || lookFolder.endsWith(panel->topLevelItem(i)->data(0, Qt::UserRole).toString());
    QVERIFY(listed);
}

void TestInstallMessages::longMessageFitsTheScreen()
{
    // Folders in the way of every file of all five pieces: a message of many
    // lines. The box stays within the screen, with its details open too, and
    // the lines it leaves out are in the details.
    Window t([&](TestEnv &env) {
        gendata::Sizes sizes;
        sizes.filesPerPiece = 2;
        gendata::writeArmorLook(env.extracted, QStringLiteral("f"), 20, 0, sizes);
    });
    t.transmogArmor();
    const QString worn = t.nativePc() + QStringLiteral("/pl/f_equip/pl004_0000");
    const QStringList entries = entriesBelow(worn);
    QVERIFY(gw::removeInstalled(t.nativePc(), QStringLiteral("pl")).ok());
    // A set, because several files share a parent folder and each folder is to be counted once.
    QSet<QString> folders;
    for (const QString &entry : entries) {
        if (entry.endsWith(QLatin1Char('/')))
            continue;
        // Turns each file path of the earlier install into a folder, so no file of any piece can
        // go in.
        QVERIFY(QDir().mkpath(worn + QLatin1Char('/') + entry));
        folders.insert(QFileInfo(worn + QLatin1Char('/') + entry).path());
    }
    // Makes sure the case is hard enough: fifteen folders are three for each of the five pieces.
    // With fewer the box might fit without leaving anything out.
    QVERIFY2(folders.size() >= 15, qPrintable(QString::number(folders.size())));
    t.answerer->clear();

    t.transmogArmor();

    QCOMPARE(t.answerer->messages.size(), 1);
    // The available geometry leaves out taskbars and panels, so the box may not lie under those
    // either.
    const QRect screen = t.w->screen()->availableGeometry();
    const QRect shown = t.answerer->frames.first();
    const QRect opened = t.answerer->detailsFrames.first();
    QVERIFY2(screen.contains(shown), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(shown.x()).arg(shown.y())
                                                    .arg(shown.width()).arg(shown.height())));
    // A null frame would mean there is no opened box to measure, so this is checked before its
    // position.
    QVERIFY(!opened.isNull());
    QVERIFY2(screen.contains(opened), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(opened.x()).arg(opened.y())
                                                     .arg(opened.width()).arg(opened.height())));
    const QString message = t.answerer->messages.first();
    const QString details = t.answerer->details.first();
    QVERIFY2(message.startsWith(QStringLiteral("Not every piece could be transmogged:")), qPrintable(message));
    QVERIFY2(message.contains(QStringLiteral("under \"Show Details...\".")), qPrintable(message));
    // The details hold the whole message and every folder in the way, in full.
    for (const QString &line : message.split(QLatin1Char('\n'))) {
        // The line pointing to the details makes sense only in the box, so it is the one line not
        // looked for there.
        if (!line.contains(QStringLiteral("Show Details...")))
            QVERIFY2(details.contains(line), qPrintable(line));
    }
    for (const QString &folder : std::as_const(folders))
        QVERIFY2(details.contains(QDir::toNativeSeparators(folder)), qPrintable(folder));
    // Each former file entry is now one folder entry and the parents are unchanged, so the counts
    // agree. One stray file or temporary copy would raise it.
    QCOMPARE(entriesBelow(worn).size(), entries.size()); // nothing written around the folders
}

void TestInstallMessages::gameHoldsAFile_data()
{
    QTest::addColumn<bool>("weapon");
    QTest::newRow("armor") << false;
    QTest::newRow("weapon") << true;
}

void TestInstallMessages::gameHoldsAFile()
{
    // The running game holds the player's file the look replaces: the
    // message asks to close the game and try again, nothing of the player's
    // is lost, and the same install then goes through.
    QFETCH(bool, weapon);
    // The list's name and the folder number differ: installing onto "Bow 07" writes into bow003,
    // which the changed content at the end confirms.
    const QString held = weapon ? QStringLiteral("/nativePC/wp/bow/bow003/mod/bow003.mod3")
                                : QStringLiteral("/nativePC/pl/f_equip/pl004_0000/helm/mod/f_helm004_0000.mod3");
    Window t([&](TestEnv &env) {
        gendata::Sizes sizes;
        sizes.filesPerPiece = 2;
        if (weapon)
            gendata::writeWeaponModel(env.extracted, QStringLiteral("bow"), QStringLiteral("bs_bow001"),
                                      QStringLiteral("bs_ya001"), sizes);
        else
            gendata::writeArmorLook(env.extracted, QStringLiteral("f"), 20, 0, sizes);
        writeFile(env.game + held, "the player's file");
    });
    const QMap<QString, QString> before = treeSnapshot(t.nativePc());
    {
        // The block sets how long the file is held. The holder is gone at its closing brace, so
        // the second install finds the file free.
        FileHolder game(t.env.game + held);
        // Where the file cannot be held there is nothing to test, so the row is skipped with the
        // holder's reason.
        if (!game.held)
            QSKIP(qPrintable(game.why));
        weapon ? t.transmogWeapon() : t.transmogArmor();
    }
    QCOMPARE(t.answerer->messages.size(), 1);
    const QString message = t.answerer->messages.first();
    QVERIFY2(!message.startsWith(QStringLiteral("Done")), qPrintable(message));
    QVERIFY2(message.contains(QStringLiteral("close the game"), Qt::CaseInsensitive), qPrintable(message));
    QVERIFY2(message.contains(QStringLiteral("try again")), qPrintable(message));
    QCOMPARE(readFile(t.env.game + held), QByteArray("the player's file"));

    // Without this the second install's message would be counted on top of the first.
    t.answerer->clear();
    weapon ? t.transmogWeapon() : t.transmogArmor();
    QCOMPARE(t.answerer->messages.size(), 1);
    QVERIFY2(t.answerer->messages.first().startsWith(QStringLiteral("Done")), qPrintable(t.answerer->messages.first()));
    // "Done" alone is not proof. The content must have changed, which shows that the look replaced
    // the player's file.
    QVERIFY(readFile(t.env.game + held) != QByteArray("the player's file"));
    QVERIFY(gw::removeInstalled(t.nativePc(), weapon ? QStringLiteral("wp") : QStringLiteral("pl")).ok());
    // The whole tree is compared, so the player's file must be back and nothing from either
    // attempt may remain.
    QCOMPARE(treeSnapshot(t.nativePc()), before);
}

QTEST_MAIN(TestInstallMessages)
#include "tst_installmessages.moc"
