#ifndef GARBWRIGHT_MAINWINDOW_H
#define GARBWRIGHT_MAINWINDOW_H

#include "core/job.h"
#include "gui/settings.h"

#include <QMainWindow>
#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class ArmorPage;
class QDragEnterEvent;
class QDropEvent;
class LanguageMenu;
class QLabel;
class QProgressBar;
class QPushButton;
class QUrl;
class WeaponPage;

namespace gw {
struct Result;
struct InstalledLook;
}

template <typename T>
class QFutureWatcher;

namespace Ui {
class MainWindow;
}

// The window: the mode and list type boxes, the Language menu, the two folder
// settings, the armor and the weapon page, and the one message box. It runs
// the installs and removals the pages ask for, through the core.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    // Interactive runs the start-up checks (folders, recovery) with their
    // messages; Inspect builds the window without them, asking nothing.
    enum class Start { Interactive, Inspect };

    explicit MainWindow(QWidget *parent = nullptr, Start start = Start::Interactive);

    // What the window shows, one "name: value" line each: its title, the
    // entries of the armor list, of the worn-armor box and of the weapon type
    // box, and the sizes of the two catalogues.
    QString describeContents() const;
    ~MainWindow() override;

    ArmorPage *armorPage() const;
    WeaponPage *weaponPage() const;

    // Where the first start looks for Steam (gw::steamRoots() unless set) and
    // how a help page is opened (QDesktopServices unless set). Tests set both,
    // so that they never read the real home folder or open a browser; an
    // empty function restores the default.
    static void setSteamRootsSource(std::function<QStringList()> source);
    static void setUrlOpener(std::function<bool(const QUrl &)> opener);

    // Fills the installed looks panel again from the game folder's record.
    // Which files the player changed is found in the background (it reads
    // every installed file); the marks follow when that is done.
    void refreshInstalled();
    // The background look at changed files is under way.
    bool checkingInstalled() const;

    // An install, removal, recovery or repair is running (the pages are
    // disabled meanwhile); cancelJob() asks an install to stop and undo itself.
    bool jobRunning() const;
    void cancelJob();
    // How long a job runs before its progress and Cancel show.
    static constexpr int ShowProgressAfterMs = 300;
    // Imports the mod in the archive or folder `path`: shows what was found,
    // and on the player's OK stores it in the mods folder and lists it.
    void importModFrom(const QString &path);

Q_SIGNALS:
    // The panel's marks of changed files are up to date.
    void installedChecked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // During a job: asks whether to cancel it, and closes once it has ended.
    void closeEvent(QCloseEvent *event) override;
    // An archive or folder dropped onto the window is imported as a mod.
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void modeChanged(int mode);

    // Folders
    void pickGameFolder();
    void pickExtractedFolder();
    void checkFoldersAtStart();
    // The setup dialog: both folders with their state and a picker each.
    void openSetup(bool foundThroughSteam);
    void useExtractedFolder(const QString &folder);
    bool chooseGameFolder(const QString &start);
    void reportExtractedContents(const QString &folder);
    void recoverAtStart();
    // The stored game folder when files may be changed there, else empty
    // after telling the player why and what to do. An install needs the
    // game's program in it; a removal also goes ahead where Garbwright's
    // record is, to take out what it once put there.
    enum class Change { Install, Removal };
    QString gameFolderForChange(Change change = Change::Install);
    QString extractedFolderForInstall();

    // Installs and removal
    void transmogArmor(const gw::ArmorRequest &request);
    void transmogWeapon(bool part);
    void removeApplied(const QString &topFolder);
    void removeSelected();
    // `headline` says what was removed, for a removal without problems.
    void showRemoval(const gw::Result &result, const QString &folder, const QString &headline);
    void showCancelled(const gw::JobOutcome &outcome);

    // Runs a job off the window's thread and returns its outcome once it has
    // ended. The window keeps painting meanwhile, with its pages disabled;
    // after ShowProgressAfterMs the progress and a Cancel button show.
    gw::JobOutcome runJob(gw::JobRequest request);
    void showJobProgress(const gw::Job &job, gw::JobRequest::Kind kind);
    // Runs `work` on Qt's thread pool in the same way, for work that cannot be
    // stopped half-way (reading and importing a mod): the pages are disabled,
    // and after ShowProgressAfterMs the status bar says `what`.
    void runBusy(const std::function<void()> &work, const QString &what);
    void markChangedInstalled(const QList<gw::InstalledLook> &looks);
    // For a result that met an unreadable install record: offers to set it
    // aside and put the kept files back; true when it did.
    bool offerRepair(const gw::Result &result, const QString &nativePc);
    // A Yes/No question (No by default) titled `title` ("Please confirm" when empty).
    bool ask(const QString &text, const QString &title = QString());
    QString keptCopiesText(const QStringList &keptCopies) const;
    // "Done", one line per installed look, the files written and the player's files kept aside.
    QString installSummary(const QStringList &lines, const QStringList &written, int kept,
                           const QStringList &keptCopies,
                           const QString &nativePc, const QString &headline = QString()) const;
    QString fileList(const QStringList &written) const;
    // A look of which only some files went in: how many are in place, the
    // problems with the others, and how to finish or take it out.
    QString partlyInstalledText(const QString &label, int inPlace, int total, const QString &problems,
                                const QString &button) const;

    // Mods (modimportflow.cpp)
    void chooseModToImport();
    void removeMod(const QString &modFolder);
    void reloadMods();

    // Notices and help
    void showArmorHelp();
    void openLink(const QString &link);
    void showModsListEmpty();
    void weaponListsRefilled();
    void weaponTypeChosen(int type);
    void showPictureNotKept(const QString &why);
    void showAbout();
    void languageChanged(const QString &code, const QString &name);

    // The one message box, plain text unless asked otherwise, so that names
    // from disk are shown as they are. `details` go behind the box's
    // "Show Details..." button.
    void showMessage(const QString &text, Qt::TextFormat format = Qt::PlainText,
                     const QString &details = QString());
    // A plain-text message of its own title and icon (the others say "Information").
    void tell(const QString &title, QMessageBox::Icon icon, const QString &text, const QString &details = QString());

    std::unique_ptr<Ui::MainWindow> ui;
    Settings settings;
    LanguageMenu *languageMenu = nullptr;
    QMessageBox messageBox;
    QFutureWatcher<QList<gw::InstalledLook>> *installedCheck = nullptr;
    int installedGeneration = 0; // counts the panel's fills; a check of an older fill is dropped
    int checkedGeneration = 0;   // the fill whose files the running check reads
    bool installedListed = false; // the panel lists what the record says (it could be read)

    gw::Job *currentJob = nullptr;
    QWidget *jobBar = nullptr;   // in the status bar: what runs, its progress, Cancel
    QLabel *jobLabel = nullptr;
    QProgressBar *jobProgress = nullptr;
    QPushButton *jobCancel = nullptr;
    bool busyWork = false;       // runBusy() is under way
    bool closeWhenDone = false;  // the window was closed during a job
    bool closing = false;        // no more messages: the window is going
    bool installedPending = false; // the marks of the latest fill are still to come
};

#endif
