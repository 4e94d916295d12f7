// Downloaded mods in the window: dropped onto it or chosen with "Import
// mod...", previewed, listed, applied like any look, and removed.
#include "archivemaker.h"
#include "core/record.h"
#include "gui/importdialog.h"
#include "testenv.h"
#include "widgets.h"
#include "windowfixture.h"

#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QTest>
#include <QTreeWidget>
#include <QUrl>

namespace {

// Each entry's path is built on this prefix. The mod keeps a folder of its own ahead of nativePC,
// and the piece's gender and number come from "f_equip" and "pl012_0000", which the preview shows
// as "Head, Female | pl012_0000".
const QByteArray helm = "Helm mod/nativePC/pl/f_equip/pl012_0000/helm/";

// Answers the import preview while it lives: keeps what it showed and
// presses OK (or Cancel when told to).
class PreviewAnswerer : public QObject
{
public:
    // A modal dialog can hold up the test's own code until it closes, so a timer answers it from
    // inside the event loop. Create this object before the step that opens the preview.
    PreviewAnswerer()
    {
        timer.setInterval(5);
        connect(&timer, &QTimer::timeout, this, [this] {
            auto *dialog = qobject_cast<ImportDialog *>(QApplication::activeModalWidget());
            // The cast gives null for other modal widgets, so message boxes are left alone and the
            // next tick looks again.
            if (!dialog || !dialog->isVisible())
                return;
            QStringList rows;
            const auto *tree = dialog->findChild<QTreeWidget *>(QStringLiteral("treeWidgetFound"));
            // Without a tree the loop is skipped, but the preview is still counted, with an empty
            // row list.
            for (int i = 0; tree && i < tree->topLevelItemCount(); ++i) {
                const QTreeWidgetItem *top = tree->topLevelItem(i);
                rows << top->text(0);
                // Children are indented by two spaces and keep all three columns, so empty ones
                // still leave their separators: the readme row reads "  Helm mod/readme.txt |  |
                // ".
                for (int j = 0; j < top->childCount(); ++j)
                    rows << QStringLiteral("  %1 | %2 | %3")
                                .arg(top->child(j)->text(0), top->child(j)->text(1), top->child(j)->text(2));
            }
            // One entry is added per preview, before the dialog is closed. Once it is closed, the
            // visibility check above keeps a later tick from recording it again.
            shown << rows;
            names << dialog->modName();
            if (cancel)
                dialog->reject();
            else
                dialog->accept();
        });
        timer.start();
    }
    QList<QStringList> shown;
    QStringList names;
    // Read on the tick that answers, so it must be set before the preview opens.
    bool cancel = false;

private:
    QTimer timer;
};

struct Window : WindowFixture
{
    // The fixture's constructor runs first, so its messages are already there to clear. Left in
    // place, they would satisfy the first waitForMessage() at once.
    Window()
    {
        answerer->clear(); // the start-up check's messages
    }

    // Imports are kept below the application's folder and installs go below the game's, so a test
    // can check one without the other.
    QString mods() const { return env.app + QStringLiteral("/mods"); }
    QString nativePc() const { return env.game + QStringLiteral("/nativePC"); }

    // Drops `path` onto the window as a file manager does; true when the
    // window took the drag.
    bool drop(const QString &path)
    {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        // Qt creates drag and drop events as ignored, so an accepted one means that the window
        // took it. sendEvent() returns after the handler has run, so the mime data on the stack
        // outlives both events.
        QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w.get(), &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent dropped(QPointF(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w.get(), &dropped);
        return dropped.isAccepted();
    }

    // Waits for the next message the window shows.
    bool waitForMessage(int count = 1)
    {
        // Counts all messages since the last clear(), not just new ones, so clear the answerer
        // before the step whose message is awaited. The wait keeps events running, which lets the
        // preview timer tick, and gives false after ten seconds.
        return QTest::qWaitFor([&] { return answerer->messages.size() >= count; }, 10000);
    }
};

// Three files of one female helm and a readme that belongs to no look. Returns the archive's path,
// or an empty string when it could not be written, since QVERIFY cannot be used in a function that
// returns a value.
QString makeHelmArchive(const QString &folder)
{
    const QString archive = folder + QStringLiteral("/Helm mod.zip");
    QDir().mkpath(folder);
    const bool made = makeArchive(archive, ArchiveFormat::Zip,
                                  {ArchiveEntry::file(helm + "mod/f_helm012_0000.mod3", "model"),
                                   ArchiveEntry::file(helm + "mod/f_helm012_0000.mrl3", "material"),
                                   ArchiveEntry::file(helm + "sound/f_helm012_0000_se.bnk", "sound"),
                                   ArchiveEntry::file("Helm mod/readme.txt", "read me")});
    return made ? archive : QString();
}

} // namespace

// Each test builds its own Window and then a PreviewAnswerer, before the first drop, so the timer
// is already running when a preview opens.
class TestModImportView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void droppedArchiveIsPreviewedListedAndInstalled();
    void importedWeaponIsListedUnderModsAndInstalled();
    void importButtonTakesAFolderAndRemoveModDeletesIt();
    void hostileArchiveIsRefusedBeforeAnyPreview();
    void cancelledPreviewWritesNothing();
};

void TestModImportView::droppedArchiveIsPreviewedListedAndInstalled()
{
    Window win;
    PreviewAnswerer preview;
    const QString archive = makeHelmArchive(win.env.root + QStringLiteral("/download"));
    QVERIFY(!archive.isEmpty());

    QVERIFY(win.drop(archive));
    QVERIFY(win.waitForMessage());
    QCOMPARE(preview.shown.size(), 1);
    // The piece counts its three files, the model, material and sound. The readme is listed in a
    // group of its own and is not part of that count.
    QCOMPARE(preview.shown.first(), (QStringList{"Armor pieces (1)", "  Head, Female | pl012_0000 | 3",
                                                 "Files that belong to no look, not imported (1)",
                                                 "  Helm mod/readme.txt |  | "}));
    // The archive and its top folder are both called "Helm mod", so this does not tell which of
    // them gave the name.
    QCOMPARE(preview.names, QStringList{"Helm mod"});
    QVERIFY2(win.answerer->messages.first().startsWith(QStringLiteral("\"Helm mod\" was imported into ")),
             qPrintable(win.answerer->messages.first()));

    // The list shows the mods, the new one selected.
    QCOMPARE(win.ui->comboBoxArmorType->currentIndex(), 2);
    QCOMPARE(itemTexts(win.ui->listWidgetArmors), QStringList{"Helm mod"});
    QCOMPARE(win.ui->listWidgetArmors->currentItem()->text(), QStringLiteral("Helm mod"));
    auto *importButton = win.w->findChild<QPushButton *>(QStringLiteral("pushButtonImportMod"));
    QVERIFY(importButton && importButton->isVisible());

    // Applied to the head the player wears, with the male models chosen:
    // the female look goes to the female folder of the worn helm, renamed.
    win.ui->radioButtonMale->setChecked(true);
    // The mod holds a helm and nothing else, so only the head can be applied and the body button
    // stays disabled.
    QVERIFY(win.ui->pushButtonApplyHead->isEnabled());
    QVERIFY(!win.ui->pushButtonApplyBody->isEnabled());
    win.ui->pushButtonApplyHead->click();
    win.ui->comboBoxTHead->setCurrentIndex(win.ui->comboBoxTHead->findData(QStringLiteral("set:Rathalos")));
    // The import's message is still stored. Without this the wait below would return at once and
    // check the wrong headline.
    win.answerer->clear();
    win.ui->commandLinkButtonTransmog->click();
    QVERIFY(win.waitForMessage());
    QCOMPARE(headline(win.answerer->messages.first()), QStringLiteral("Done"));
    QMap<QString, QByteArray> files = filesBelow(win.nativePc(), gw::recordFolderName());
    // The whole map is compared, so a stray readme or a copy below m_equip would fail too. Both
    // folder and file names move from 012 to 033, while the contents show that each file came from
    // the mod.
    QCOMPARE(files, (QMap<QString, QByteArray>{{"pl/f_equip/pl033_0000/helm/mod/f_helm033_0000.mod3", "model"},
                                               {"pl/f_equip/pl033_0000/helm/mod/f_helm033_0000.mrl3", "material"},
                                               {"pl/f_equip/pl033_0000/helm/sound/f_helm033_0000_se.bnk", "sound"}}));
}

void TestModImportView::importedWeaponIsListedUnderModsAndInstalled()
{
    Window win;
    PreviewAnswerer preview;
    // No folder stands before nativePC in this archive, so the mod's name "Arrows" comes from the
    // archive's file name.
    const QString archive = win.env.root + QStringLiteral("/Arrows.7z");
    QVERIFY(makeArchive(archive, ArchiveFormat::SevenZip,
                        {ArchiveEntry::file("nativePC/wp/bow/bow003/mod/bow003.mod3", "bow"),
                         ArchiveEntry::file("nativePC/wp/bow/bow003/mod/ya003.mod3", "arrows")}));
    QVERIFY(win.drop(archive));
    QVERIFY(win.waitForMessage());
    // value(0) gives an empty list when no preview came, so the comparison fails instead of
    // reading past the end. The bow and its arrows count as one look with two files.
    QCOMPARE(preview.shown.value(0), (QStringList{"Weapons (1)", "  Bow 07 | bow003 | 2"}));
    // A weapon-only mod leaves the armor list as it was.
    QCOMPARE(win.ui->comboBoxArmorType->currentIndex(), 0);

    win.ui->comboBoxType->setCurrentIndex(1);
    win.answerer->clear();
    win.ui->comboBoxWeaponType->setCurrentIndex(1);
    QComboBox *desired = win.ui->comboBoxSelectedWeapon;
    const QStringList texts = itemTexts(desired);
    const int heading = texts.indexOf(QStringLiteral("Mods"));
    // indexOf() gives -1 for a missing heading, and 0 would mean that no look of the game stands
    // before it.
    QVERIFY(heading > 0);
    // Everything after the heading is compared, so the mods must come last and include just this
    // one.
    QCOMPARE(texts.mid(heading + 1), QStringList{"Arrows (Bow 07)"});
    // An imported look can be the desired one, but it is no weapon that could be replaced.
    QVERIFY(!itemTexts(win.ui->comboBoxTargetedWeapon).contains(QStringLiteral("Arrows (Bow 07)")));
    // Not in another type's boxes.
    win.ui->comboBoxWeaponType->setCurrentIndex(0);
    QVERIFY(!itemTexts(desired).contains(QStringLiteral("Arrows (Bow 07)")));
    win.ui->comboBoxWeaponType->setCurrentIndex(1);

    desired->setCurrentIndex(desired->findText(QStringLiteral("Arrows (Bow 07)")));
    win.ui->comboBoxTargetedWeapon->setCurrentIndex(win.ui->comboBoxTargetedWeapon->findText(QStringLiteral("Bow 01")));
    win.ui->commandLinkButtonTransmogWeapon->click();
    QVERIFY(win.waitForMessage());
    QCOMPARE(headline(win.answerer->messages.first()), QStringLiteral("Done"));
    // bow003 becomes bs_bow001 and its companion ya003 becomes bs_ya001, so the arrows follow the
    // bow to the target's own companion name.
    QCOMPARE(filesBelow(win.nativePc(), gw::recordFolderName()),
             (QMap<QString, QByteArray>{{"wp/bow/bs_bow001/mod/bs_bow001.mod3", "bow"},
                                        {"wp/bow/bs_bow001/mod/bs_ya001.mod3", "arrows"}}));
}

void TestModImportView::importButtonTakesAFolderAndRemoveModDeletesIt()
{
    Window win;
    PreviewAnswerer preview;
    // A mod unpacked by the player, with a folder of its own before nativePC.
    const QString folder = win.env.root + QStringLiteral("/unpacked/Visor");
    QVERIFY(writeFile(folder + QStringLiteral("/Visor 1.2/nativePC/pl/m_equip/pl020_0000/helm/mod/m_helm020_0000.mod3"),
                      "visor"));
    // The file dialog opens where the last mod came from: import one first.
    QVERIFY(win.drop(makeHelmArchive(win.env.root + QStringLiteral("/unpacked"))));
    QVERIFY(win.waitForMessage());
    win.answerer->clear();

    // The folder answer is queued before the click, because the dialog asks for it while the click
    // is being handled.
    win.answerer->folderAnswers << folder;
    win.ui->comboBoxArmorType->setCurrentIndex(2);
    auto *importButton = win.w->findChild<QPushButton *>(QStringLiteral("pushButtonImportMod"));
    QVERIFY(importButton);
    importButton->click();
    QVERIFY(win.waitForMessage());
    QCOMPARE(win.answerer->dialogFolders.value(0), win.env.root + QStringLiteral("/unpacked"));
    // Index 0 is the preview of the helm archive dropped first, so the folder's preview is at 1.
    QCOMPARE(preview.shown.value(1), (QStringList{"Armor pieces (1)", "  Head, Male | pl020_0000 | 1"}));
    QCOMPARE(itemTexts(win.ui->listWidgetArmors), (QStringList{"Helm mod", "Visor"}));

    // Installed from the mod, which is then removed: the installed copy stays.
    win.ui->pushButtonApplyHead->click();
    win.ui->commandLinkButtonTransmog->click();
    // The target is left as the window starts with it, which is why the visor made for pl020 lands
    // in pl004_0000.
    const QString installed = win.nativePc() + QStringLiteral("/pl/m_equip/pl004_0000/helm/mod/m_helm004_0000.mod3");
    QTRY_VERIFY(QFileInfo::exists(installed));

    auto *removeButton = win.w->findChild<QPushButton *>(QStringLiteral("pushButtonRemoveMod"));
    QVERIFY(removeButton && removeButton->isEnabled());
    win.answerer->clear();
    // The question is asked and answered within click(), so the answer must be queued first and
    // the checks need no wait.
    win.answerer->answers << QMessageBox::No;
    removeButton->click();
    QCOMPARE(win.answerer->questions.size(), 1);
    QVERIFY(win.answerer->questions.first().contains(QStringLiteral("\"Visor\"")));
    QVERIFY(QFileInfo::exists(win.mods() + QStringLiteral("/Visor")));

    win.answerer->answers << QMessageBox::Yes;
    // Selects the mod by name, so that the removal cannot fall on "Helm mod" instead.
    QVERIFY(selectListItem(win.ui->listWidgetArmors, QStringLiteral("Visor")));
    removeButton->click();
    QVERIFY(!QFileInfo::exists(win.mods() + QStringLiteral("/Visor")));
    QVERIFY(QFileInfo::exists(win.mods() + QStringLiteral("/Helm mod")));
    QCOMPARE(itemTexts(win.ui->listWidgetArmors), QStringList{"Helm mod"});
    // Installing made a copy, so the file in the game's folder does not depend on the mod's
    // folder.
    QCOMPARE(readFile(installed), QByteArray("visor"));
    // The unpacked folder the player chose is theirs: it stays.
    QVERIFY(QFileInfo::exists(folder));

    // The record still removes what was installed from the removed mod.
    win.answerer->answers << QMessageBox::Yes;
    win.ui->commandLinkButtonDeleteAll->click();
    QTRY_VERIFY(!QFileInfo::exists(installed));
}

void TestModImportView::hostileArchiveIsRefusedBeforeAnyPreview()
{
    Window win;
    PreviewAnswerer preview;
    const QString archive = win.env.root + QStringLiteral("/Evil.tar");
    QVERIFY(makeArchive(archive, ArchiveFormat::Tar,
                        {ArchiveEntry::file(helm + "mod/f_helm012_0000.mod3", "model"),
                         ArchiveEntry::file("Helm mod/../../../escape.txt", "out")}));
    QVERIFY(win.drop(archive));
    QVERIFY(win.waitForMessage());
    const QString message = win.answerer->messages.first();
    QVERIFY2(message.contains(QDir::toNativeSeparators(archive)), qPrintable(message));
    QVERIFY2(message.contains(QStringLiteral("\"Helm mod/../../../escape.txt\"")), qPrintable(message));
    QVERIFY2(message.endsWith(QStringLiteral("Nothing was imported.")), qPrintable(message));
    QVERIFY(preview.shown.isEmpty());
    // Even the ordinary entry must not have been written.
    QCOMPARE(entriesBelow(win.mods()), QStringList());

    // A file that is no archive at all is not taken by the drag.
    QVERIFY(writeFile(win.env.root + QStringLiteral("/notes.txt"), "notes"));
    QVERIFY(!win.drop(win.env.root + QStringLiteral("/notes.txt")));
}

void TestModImportView::cancelledPreviewWritesNothing()
{
    Window win;
    PreviewAnswerer preview;
    // Set before the drop, since the timer may answer as soon as the preview shows.
    preview.cancel = true;
    QVERIFY(win.drop(makeHelmArchive(win.env.root + QStringLiteral("/download"))));
    // Cancelling gives no message to wait for, so the recorded preview is the sign that it was
    // answered.
    QTRY_COMPARE(preview.shown.size(), 1);
    // Keeps events running a little longer, so that a late message or write would still be caught
    // below.
    QTest::qWait(50);
    QCOMPARE(win.answerer->messages, QStringList());
    QCOMPARE(entriesBelow(win.mods()), QStringList());
}

// Creates a QApplication, which widgets need before the first Window is built.
QTEST_MAIN(TestModImportView)
#include "tst_modimportview.moc"
