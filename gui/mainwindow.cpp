#include "gui/mainwindow.h"

#include "core/appfolder.h"
#include "core/folders.h"
#include "core/links.h"
#include "core/looks.h"
#include "core/model.h"
#include "core/pipeline.h"
#include "core/record.h"
#include "core/recovery.h"
#include "core/removal.h"
#include "core/repair.h"
#include "core/steam.h"
#include "gui/armorpage.h"
#include "gui/languagemenu.h"
#include "gui/messages.h"
#include "gui/waitcursor.h"
#include "gui/weaponpage.h"
#include "ui_mainwindow.h"

#include <QAbstractButton>
#include <QCursor>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>
#include <QScrollBar>
#include <QStyle>
#include <QTextDocument>
#include <QTextEdit>
#include <QTreeWidget>
#include <QUrl>

#include <algorithm>

namespace {

const auto pickerOptions = QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks;
const QString gap = QStringLiteral("\n\n");

std::function<QStringList()> &steamRootsSource()
{
    static std::function<QStringList()> source;
    return source;
}

std::function<bool(const QUrl &)> &urlOpener()
{
    static std::function<bool(const QUrl &)> opener;
    return opener;
}

QStringList currentSteamRoots()
{
    return steamRootsSource() ? steamRootsSource()() : gw::steamRoots();
}

// Where a folder dialog opens: the folder chosen before, else `fallback`, else the home folder.
QString pickerStart(const QString &current, const QString &fallback = QString())
{
    if (!current.isEmpty() && QFileInfo(current).isDir())
        return current;
    if (!fallback.isEmpty() && QFileInfo(fallback).isDir())
        return fallback;
    return QDir::homePath();
}

// The width a message box needs to show its title in full next to the
// buttons a title bar has.
int titleRoom(const QMessageBox &box)
{
    return std::max(260, box.fontMetrics().horizontalAdvance(box.windowTitle()) + 160);
}

// The screen a message box shows on: the window's while it is shown, else
// the one under the pointer, as Qt places a box without a parent.
const QScreen *screenFor(const QWidget *window)
{
    if (window && window->isVisible()) {
        if (const QScreen *screen = window->screen())
            return screen;
    }
    if (const QScreen *screen = QGuiApplication::screenAt(QCursor::pos()))
        return screen;
    return QGuiApplication::primaryScreen();
}

// The width of a message box's text as Qt lays the box out for `text` on a
// screen `screenWidth` wide: unwrapped while that is at most half the screen
// (and 500 pixels), else that width, the text wrapped at spaces (and within
// words too long for a line: the box's text is selectable, which wraps so).
int boxTextWidth(const QString &text, const QFontMetrics &metrics, int screenWidth)
{
    constexpr int beside = 43; // the box's margins and the empty icon's column
    const int softLimit = std::min(screenWidth / 2, 500);
    int widestLine = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        widestLine = std::max(widestLine, metrics.horizontalAdvance(line));
    if (widestLine + beside <= softLimit)
        return widestLine + 1;
    return softLimit - beside;
}

// Moves a shown box up as far as it reaches below the bottom of its screen.
void keepOnScreen(QMessageBox &box)
{
    const QScreen *screen = box.screen();
    if (!screen || !box.isVisible())
        return;
    const QRect available = screen->availableGeometry();
    const int below = box.frameGeometry().bottom() - available.bottom();
    if (below > 0)
        box.move(box.pos().x(), std::max(available.top(), box.pos().y() - below));
}

// Gives a message box the text fitted for its details' state whenever the
// details are shown or hidden (see setBoxText).
class DetailsTextSwitch : public QObject
{
public:
    DetailsTextSwitch(QMessageBox &box, QObject *parent)
        : QObject(parent)
        , box(box)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const bool shown = event->type() == QEvent::Show;
        if ((shown || event->type() == QEvent::Hide) && box.isVisible()) {
            const QVariant closed = box.property("gwTextClosed");
            if (closed.isValid()) {
                box.setText(shown ? box.property("gwTextOpen").toString() : closed.toString());
                keepOnScreen(box);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QMessageBox &box;
};

// Puts `text` and `details` into `box` so that the box never grows past the
// available height of its screen, with its details open or closed: a plain
// text too long for it is cut (the longest lists first) and shown whole in
// the details, behind "Show Details...". With the details open the text may
// be cut shorter than with them closed; it changes when they are opened.
void setBoxText(QMessageBox &box, const QWidget *window, const QString &text, const QString &details)
{
    const QScreen *screen = screenFor(window);
    const bool rich =
        box.textFormat() == Qt::RichText || (box.textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    box.setProperty("gwTextClosed", QVariant());
    if (!screen || rich) {
        box.setText(text);
        box.setDetailedText(details);
        return;
    }
    const QRect available = screen->availableGeometry();
    const QStyle *style = box.style();
    const auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    const QFontMetrics metrics = label ? label->fontMetrics() : box.fontMetrics();
    // Around the text: the title bar and frame (as the window has them), the
    // margins, the buttons' row, and the details field (100 pixels high) when
    // it is open.
    const int frame = window && window->isVisible() ? window->frameGeometry().height() - window->height() : 40;
    const auto *buttons = box.findChild<QDialogButtonBox *>();
    const int around = std::max(frame, 4) + style->pixelMetric(QStyle::PM_LayoutTopMargin)
                       + style->pixelMetric(QStyle::PM_LayoutBottomMargin)
                       + 2 * std::max(6, style->pixelMetric(QStyle::PM_LayoutVerticalSpacing))
                       + (buttons ? buttons->sizeHint().height() : 40) + 8;
    const int detailsArea = 120;
    const auto fit = [&](bool withDetails) {
        const int room = available.height() - around - (withDetails ? detailsArea : 0);
        gw::FittedText fitted = gw::fitToHeight(text, metrics, boxTextWidth(text, metrics, available.width()), room);
        // What is left may make a narrower box, with more wrapped lines.
        for (int i = 0; i < 3 && fitted.cut; ++i) {
            const int width = boxTextWidth(fitted.text, metrics, available.width());
            if (!gw::fitToHeight(fitted.text, metrics, width, room).cut)
                break;
            fitted = gw::fitToHeight(text, metrics, width, room);
        }
        return fitted;
    };
    const gw::FittedText closed = fit(false);
    if (details.isEmpty() && !closed.cut) {
        box.setText(text);
        box.setDetailedText(QString());
        return;
    }
    const gw::FittedText open = fit(true);
    box.setDetailedText(closed.cut || open.cut ? (details.isEmpty() ? text : text + QStringLiteral("\n\n") + details)
                                               : details);
    box.setProperty("gwTextClosed", closed.text);
    box.setProperty("gwTextOpen", open.text);
    const auto *field = box.findChild<QTextEdit *>();
    box.setText(field && field->isVisibleTo(&box) ? open.text : closed.text);
    // The text to go with the details' state each time the player opens or
    // closes them: set as the box shows or hides them, before it takes its
    // new size.
    if (QWidget *detailsWidget = field ? field->parentWidget() : nullptr) {
        if (!detailsWidget->property("gwFitted").toBool()) {
            detailsWidget->setProperty("gwFitted", true);
            detailsWidget->installEventFilter(new DetailsTextSwitch(box, detailsWidget));
        }
    }
}

// The bundled help page beside the program for each help link.
QString bundledHelpPage(Settings::Link which)
{
    switch (which) {
    case Settings::Link::WeaponTutorial:
        return QStringLiteral("weapons.html");
    case Settings::Link::ModsTutorial:
        return QStringLiteral("mods.html");
    case Settings::Link::ToolPage:
    case Settings::Link::ArmorTutorial:
    case Settings::Link::ArmorTutorialNoLayered:
        break;
    }
    return QStringLiteral("armor.html");
}

QString helpPagePath(const QString &page)
{
    return gw::applicationFolder() + QStringLiteral("/help/") + page;
}

// The configured address of a help link, or the bundled page beside the program.
QString helpAddress(const Settings &settings, Settings::Link which)
{
    const QString configured = settings.link(which);
    if (!configured.isEmpty())
        return configured;
    return QUrl::fromLocalFile(helpPagePath(bundledHelpPage(which))).toString();
}

// The files kept aside for the installed files: the player's own files that
// were in their place.
int keptAsideCount(const QString &nativePc, const QStringList &installed)
{
    const QString root = gw::record::cleanRoot(nativePc);
    int count = 0;
    for (const QString &relative : installed) {
        const QFileInfo kept(gw::record::backupPath(root, relative));
        if (kept.exists() || kept.isSymLink())
            ++count;
    }
    return count;
}

QString backupFolder(const QString &nativePc)
{
    return QDir::toNativeSeparators(gw::record::backupRoot(gw::record::cleanRoot(nativePc)));
}

// "pl/f_equip/pl004_0000/helm" -> its parts.
struct ArmorTarget
{
    bool valid = false;
    bool female = false;
    QString modelFolder;
    const gw::PieceInfo *piece = nullptr;
};

ArmorTarget parseArmorTarget(const QString &target)
{
    ArmorTarget out;
    const QStringList parts = target.split(QLatin1Char('/'));
    if (parts.size() != 4 || parts.at(0) != QLatin1String("pl"))
        return out;
    if (parts.at(1) == QLatin1String("f_equip"))
        out.female = true;
    else if (parts.at(1) != QLatin1String("m_equip"))
        return out;
    out.modelFolder = parts.at(2);
    for (const gw::PieceInfo &info : gw::pieceTable()) {
        if (parts.at(3) == QLatin1String(info.gameFolder))
            out.piece = &info;
    }
    out.valid = out.piece != nullptr;
    return out;
}

// The text of a button of a page, as the player reads it there.
QString buttonText(const QWidget *page, const char *name)
{
    const auto *button = page->findChild<QAbstractButton *>(QLatin1String(name));
    return button ? button->text().remove(QLatin1Char('&')) : QString();
}

// A folder Garbwright may install into: usable, and holding the game's program.
bool holdsTheGame(const QString &folder)
{
    return gw::checkGameFolder(folder) == gw::GameFolderState::Ok && gw::isGameFolder(folder);
}

// Whether the game folder's nativePC holds Garbwright's record folder.
bool hasInstallRecord(const QString &gameFolder)
{
    const QFileInfo info(gw::record::recordFolderPath(gw::record::cleanRoot(gw::nativePcFolder(gameFolder))));
    return info.isDir() && !gw::links::isLink(info);
}

QStringList nativePaths(const QStringList &paths)
{
    QStringList out;
    for (const QString &path : paths)
        out << QDir::toNativeSeparators(path);
    return out;
}

} // namespace

MainWindow::MainWindow(QWidget *parent, Start start)
    : QMainWindow(parent)
    , ui(new Ui::MainWindow)
{
    ui->setupUi(this);

    ui->lineEditMhwFolder->setText(QDir::toNativeSeparators(settings.gameFolder()));
    ui->lineEditExtracted->setText(QDir::toNativeSeparators(settings.extractedFolder()));

    ArmorPage *armors = armorPage();
    WeaponPage *weapons = weaponPage();
    // On a screen of laptop size the pictures are smaller, so that the armor
    // page fits the screen's width and the weapon page's boxes show.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QSize room = screen->availableGeometry().size();
        const bool small = room.width() < 1600 || room.height() < 1000;
        armors->setCompact(small);
        weapons->setCompact(small);
    }
    weapons->hide();
    ui->comboBoxWeaponType->hide();

    // Link targets come from the settings; without one a help link opens the
    // page bundled beside the program. The tool page has no bundled page.
    armors->setToolPageLink(settings.link(Settings::Link::ToolPage));
    armors->setVersionText(QStringLiteral("Garbwright ") + QStringLiteral(GARBWRIGHT_VERSION));
    armors->setCreditVisible(settings.language() != QLatin1String("en"));
    weapons->setTutorialLink(helpAddress(settings, Settings::Link::WeaponTutorial));

    languageMenu = new LanguageMenu(ui->menuLanguage, settings, this);
    messageBox.setWindowTitle(tr("Information"));
    // Links in the box open through openLink, as every help link does.
    // Wide enough for the whole title beside the title bar's buttons, so that
    // a short text does not cut it to "I...". The floor is on the buttons' row:
    // on the text label it would replace the width the text needs.
    if (auto *buttons = messageBox.findChild<QDialogButtonBox *>())
        buttons->setMinimumWidth(titleRoom(messageBox));
    if (auto *label = messageBox.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))) {
        label->setOpenExternalLinks(false);
        connect(label, &QLabel::linkActivated, this, &MainWindow::openLink);
    }
    for (QLabel *label : findChildren<QLabel *>()) {
        if (label->openExternalLinks()) {
            label->setOpenExternalLinks(false);
            connect(label, &QLabel::linkActivated, this, &MainWindow::openLink);
        }
    }

    QTreeWidget *installed = ui->treeWidgetInstalled;
    installed->header()->setStretchLastSection(true);
    connect(installed, &QTreeWidget::itemSelectionChanged, this, [this] {
        ui->pushButtonRemoveSelected->setEnabled(!ui->treeWidgetInstalled->selectedItems().isEmpty());
    });
    connect(ui->pushButtonRemoveSelected, &QPushButton::clicked, this, &MainWindow::removeSelected);

    connect(ui->comboBoxType, qOverload<int>(&QComboBox::currentIndexChanged), this, &MainWindow::modeChanged);
    connect(ui->comboBoxArmorType, qOverload<int>(&QComboBox::currentIndexChanged), armors,
            [armors](int index) { armors->setListKind(static_cast<gw::ArmorKind>(index)); });
    connect(ui->comboBoxWeaponType, qOverload<int>(&QComboBox::currentIndexChanged), weapons,
            &WeaponPage::setWeaponType);
    connect(ui->toolButtonMhwFolder, &QToolButton::clicked, this, &MainWindow::pickGameFolder);
    connect(ui->toolButtonExtracted, &QToolButton::clicked, this, &MainWindow::pickExtractedFolder);
    connect(languageMenu, &LanguageMenu::languageChanged, this, &MainWindow::languageChanged);

    connect(armors, &ArmorPage::transmogRequested, this, &MainWindow::transmogArmor);
    connect(armors, &ArmorPage::removeAllRequested, this, [this] { removeApplied(QStringLiteral("pl")); });
    connect(armors, &ArmorPage::helpRequested, this, &MainWindow::showArmorHelp);
    connect(armors, &ArmorPage::modsListEmpty, this, &MainWindow::showModsListEmpty);
    connect(armors, &ArmorPage::importModRequested, this, &MainWindow::chooseModToImport);
    connect(armors, &ArmorPage::removeModRequested, this, &MainWindow::removeMod);
    setAcceptDrops(true);

    connect(weapons, &WeaponPage::modelTransmogRequested, this, [this] { transmogWeapon(false); });
    connect(weapons, &WeaponPage::partTransmogRequested, this, [this] { transmogWeapon(true); });
    connect(weapons, &WeaponPage::removeAllRequested, this, [this] { removeApplied(QStringLiteral("wp")); });
    connect(weapons, &WeaponPage::refilled, this, &MainWindow::weaponListsRefilled);

    if (start == Start::Interactive) {
        checkFoldersAtStart();
        recoverAtStart();
    }
    armors->setExtractedFolder(settings.extractedFolder());
    refreshInstalled();

    // The window's content scrolls when the window is smaller than it, so that
    // the window fits small screens and can be resized freely. Set up last:
    // the scroll area measures the content, which everything above changes.
    QWidget *content = takeCentralWidget();
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("scrollAreaWindow"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);
    setCentralWidget(scroll);

    // A wheel turned over a box the player has not clicked scrolls the window
    // instead of changing the box (the worn armor, the weapon chosen).
    for (QComboBox *box : content->findChildren<QComboBox *>()) {
        box->setFocusPolicy(Qt::StrongFocus);
        box->installEventFilter(this);
    }

    // The whole content when the screen has room for it, else the screen's
    // room; the content scrolls in a smaller window.
    QSize wanted = content->sizeHint() + QSize(scroll->verticalScrollBar()->sizeHint().width(), 0);
    wanted.rheight() += menuBar()->sizeHint().height() + 16; // and a little room, so no scroll bar shows needlessly
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        wanted = wanted.boundedTo(screen->availableGeometry().size() - QSize(16, 48));
    resize(wanted);
}

MainWindow::~MainWindow() = default;

QString MainWindow::describeContents() const
{
    const auto *list = armorPage()->findChild<QListWidget *>(QStringLiteral("listWidgetArmors"));
    const auto *worn = armorPage()->findChild<QComboBox *>(QStringLiteral("comboBoxTargetedArmor"));
    QStringList lines;
    lines << QStringLiteral("window title: ") + windowTitle()
          << QStringLiteral("armor list entries: %1").arg(list ? list->count() : -1)
          << QStringLiteral("worn armor entries: %1").arg(worn ? worn->count() : -1)
          << QStringLiteral("weapon types: %1").arg(ui->comboBoxWeaponType->count())
          << QStringLiteral("armor catalogue: %1").arg(armorPage()->catalogue().entries().size())
          << QStringLiteral("weapon catalogue: %1").arg(weaponPage()->catalogue().entries().size());
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Wheel) {
        auto *box = qobject_cast<QComboBox *>(watched);
        auto *scroll = qobject_cast<QScrollArea *>(centralWidget());
        if (box && !box->hasFocus() && scroll) {
            QCoreApplication::sendEvent(scroll->verticalScrollBar(), event);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::setSteamRootsSource(std::function<QStringList()> source)
{
    steamRootsSource() = std::move(source);
}

void MainWindow::setUrlOpener(std::function<bool(const QUrl &)> opener)
{
    urlOpener() = std::move(opener);
}

ArmorPage *MainWindow::armorPage() const
{
    return ui->widgetArmors;
}

WeaponPage *MainWindow::weaponPage() const
{
    return ui->widgetWeapons;
}

void MainWindow::modeChanged(int mode)
{
    // The window keeps its size: the content scrolls or has room to spare.
    const bool weapons = mode == 1;
    ui->widgetArmors->setHidden(weapons);
    ui->comboBoxArmorType->setHidden(weapons);
    ui->widgetWeapons->setHidden(!weapons);
    ui->comboBoxWeaponType->setHidden(!weapons);
    if (weapons) {
        ui->widgetWeapons->hideHelp();
        ui->widgetWeapons->setExtractedFolder(settings.extractedFolder());
        ui->widgetWeapons->refill();
    }
}

bool MainWindow::ask(const QString &text)
{
    QMessageBox box(QMessageBox::Question, tr("Information"), text, QMessageBox::Yes | QMessageBox::No, this);
    box.setDefaultButton(QMessageBox::No);
    if (auto *buttons = box.findChild<QDialogButtonBox *>())
        buttons->setMinimumWidth(titleRoom(box));
    box.setTextFormat(Qt::PlainText);
    setBoxText(box, this, text, QString());
    return box.exec() == QMessageBox::Yes;
}

void MainWindow::showMessage(const QString &text, Qt::TextFormat format, const QString &details)
{
    messageBox.setTextFormat(format);
    setBoxText(messageBox, this, text, details);
    messageBox.exec();
}

// ---------------------------------------------------------------------------
// Folders

void MainWindow::pickGameFolder()
{
    chooseGameFolder(pickerStart(settings.gameFolder(), gw::likeliestGameParent(currentSteamRoots())));
}

// Opens the game folder picker at `start` until a folder holding the game is
// chosen or the picker is cancelled; true when one was chosen and stored.
bool MainWindow::chooseGameFolder(const QString &start)
{
    QString at = start;
    for (;;) {
        const QString picked = QFileDialog::getExistingDirectory(this, tr("Select MHW Folder"), at, pickerOptions);
        // A cancelled dialog gives an empty path: keep what was chosen before.
        if (picked.isEmpty())
            return false;
        const QString folder = gw::absoluteGameFolder(picked);
        const gw::GameFolderState state = gw::checkGameFolder(folder);
        if (state == gw::GameFolderState::Ok && gw::isGameFolder(folder)) {
            ui->lineEditMhwFolder->setText(QDir::toNativeSeparators(folder));
            settings.setGameFolder(folder);
            refreshInstalled();
            return true;
        }
        QString text = tr("\"%1\" does not hold %2, so it is not the Monster Hunter World folder. Nothing was "
                          "changed.")
                           .arg(QDir::toNativeSeparators(folder), gw::gameProgramName());
        if (state != gw::GameFolderState::Ok)
            text = gw::describe(state, folder) + QLatin1Char(' ') + tr("Nothing was changed.");
        showMessage(text + gap
                    + tr("Choose the folder that holds %1 (the game's own folder, not nativePC inside it).")
                          .arg(gw::gameProgramName()));
        at = QFileInfo(folder).isDir() ? folder : start;
    }
}

void MainWindow::pickExtractedFolder()
{
    const QString folder =
        QFileDialog::getExistingDirectory(this, tr("Select Extracted weapons and armors folder"),
                                          pickerStart(settings.extractedFolder()), pickerOptions);
    if (folder.isEmpty())
        return;
    ui->lineEditExtracted->setText(QDir::toNativeSeparators(folder));
    settings.setExtractedFolder(folder);
    armorPage()->setExtractedFolder(folder);
    weaponPage()->setExtractedFolder(folder);
    reportExtractedContents(folder);
}

void MainWindow::checkFoldersAtStart()
{
    if (settings.gameFolder().isEmpty()) {
        const QStringList roots = currentSteamRoots();
        const QString found = gw::findGameFolder(roots);
        if (!found.isEmpty()) {
            settings.setGameFolder(found);
            ui->lineEditMhwFolder->setText(QDir::toNativeSeparators(found));
            showMessage(tr("Garbwright found Monster Hunter World in %1 and will install looks there.")
                            .arg(QDir::toNativeSeparators(found))
                        + gap
                        + tr("To use another folder, press the \"...\" button under \"Monster Hunter World "
                             "folder\"."));
        } else {
            QString text = tr("Please select your monster hunter world setup location") + gap
                           + tr("(the folder where is MonsterHunterWorld.exe located)");
#ifdef Q_OS_WIN
            text += gap
                    + tr("it's C:\\Program Files (x86)\\Steam\\steamapps\\common\\Monster Hunter World if "
                         "you didn't change it");
#else
            text += gap
                    + tr("With Steam it is the folder \"steamapps/common/Monster Hunter World\" in your Steam "
                         "library.");
#endif
            showMessage(text);
            pickGameFolder();
        }
    } else if (const QString stored = settings.gameFolder(); !holdsTheGame(stored)) {
        // A folder stored by hand or by an older version, or a game since
        // moved: nothing is installed there until the game's folder is chosen.
        const gw::GameFolderState state = gw::checkGameFolder(stored);
        const QString problem = state != gw::GameFolderState::Ok
            ? gw::describe(state, stored)
            : tr("The stored game folder \"%1\" does not hold %2, so it is not the Monster Hunter World folder.")
                  .arg(QDir::toNativeSeparators(stored), gw::gameProgramName());
        showMessage(problem + gap
                    + tr("Garbwright installs nothing until the Monster Hunter World folder is chosen: choose the "
                         "folder holding %1 in the next window.")
                          .arg(gw::gameProgramName()));
        pickGameFolder();
    }
    if (settings.extractedFolder().isEmpty())
        askForExtractedFolder();
    else
        reportExtractedContents(settings.extractedFolder());
}

void MainWindow::askForExtractedFolder()
{
    const QString extracting = QUrl::fromLocalFile(helpPagePath(QStringLiteral("extracting.html"))).toString();
    showMessage(QStringLiteral("<p>")
                    + tr("Now choose your extracted chunk folder: the folder into which you extracted the game's pl "
                         "(armor) and wp (weapon) folders from its chunk files, side by side. Garbwright copies the "
                         "looks from there.")
                          .toHtmlEscaped()
                    + QStringLiteral("</p><p><a href=\"") + extracting.toHtmlEscaped() + QStringLiteral("\">")
                    + tr("How to extract them").toHtmlEscaped() + QStringLiteral("</a></p>"),
                Qt::RichText);
    const QString before = settings.extractedFolder();
    pickExtractedFolder();
    // Cancelled: say what is missing and what to do.
    if (settings.extractedFolder() == before)
        reportExtractedContents(before);
}

void MainWindow::reportExtractedContents(const QString &folder)
{
    const gw::ExtractedContents contents = gw::checkExtractedFolder(folder);
    const QString sameFolder = tr("put the PL and WP folders in the same folder next to each other");
    const QString tutorial = tr("look on the nexus mod page for a tutorial on how to do that");
    if (!contents.armors && contents.weapons) {
        showMessage(tr("Your chunk folder contains only weapon files so you won't be able to transmog armors") + gap
                    + tr("If you want to transmog armors you need to extract the armors chunk from your game") + gap
                    + sameFolder + gap + tutorial);
    } else if (contents.armors && !contents.weapons) {
        showMessage(tr("Your chunk folder contains only armor files so you won't be able to transmog weapons") + gap
                    + tr("If you want to transmog weapons you need to extract the weapons folder from your game")
                    + gap + sameFolder + gap + tutorial);
    } else if (!contents.armors && !contents.weapons) {
        showMessage(tr("It looks like your selected chunk folder is empty or it doesn't contain the weapons and "
                       "armors files")
                    + gap
                    + tr("In order for the tool to work you need to extract the armors and weapons chunk folder "
                         "from your game")
                    + gap + sameFolder + gap + tutorial);
    }
}

QString MainWindow::gameFolderForChange(Change change)
{
    if (gw::checkGameFolder(settings.gameFolder()) == gw::GameFolderState::NotSet) {
        showMessage(tr("The game folder is not set, so Garbwright does not know where to put or remove files.") + gap
                    + tr("Choose the Monster Hunter World folder (the folder holding MonsterHunterWorld.exe) in "
                         "the next window."));
        pickGameFolder();
        if (gw::checkGameFolder(settings.gameFolder()) == gw::GameFolderState::NotSet)
            return QString();
    }
    const QString folder = settings.gameFolder();
    const gw::GameFolderState state = gw::checkGameFolder(folder);
    if (state == gw::GameFolderState::Ok && gw::isGameFolder(folder))
        return folder;
    // What Garbwright once installed into a folder without the game can still
    // be taken out: a removal goes by the record there and makes no folder.
    if (state == gw::GameFolderState::Ok && change == Change::Removal && hasInstallRecord(folder))
        return folder;
    const QString again = tr("Choose the Monster Hunter World folder again with the \"...\" button under \"Monster "
                             "Hunter World folder\".");
    if (state == gw::GameFolderState::Ok)
        showMessage(tr("\"%1\" does not hold %2, so it is not the Monster Hunter World folder. Nothing was "
                       "changed.")
                        .arg(QDir::toNativeSeparators(folder), gw::gameProgramName())
                    + gap + again);
    else if (state == gw::GameFolderState::Missing)
        showMessage(tr("The game folder \"%1\" does not exist. Nothing was changed.").arg(QDir::toNativeSeparators(folder))
                    + gap + again);
    else
        showMessage(gw::describe(state, folder) + QLatin1Char(' ') + tr("Nothing was changed.") + gap + again);
    return QString();
}

QString MainWindow::extractedFolderForInstall()
{
    const QString folder = settings.extractedFolder();
    if (folder.isEmpty()) {
        showMessage(tr("The extracted chunk folder is not set, so there is nothing to copy looks from. Nothing "
                       "was changed.")
                    + gap
                    + tr("Choose the folder holding your extracted pl and wp folders with the \"...\" button under "
                         "\"Extracted chunk folder\"."));
        return QString();
    }
    return folder;
}

void MainWindow::recoverAtStart()
{
    const QString game = settings.gameFolder();
    if (gw::checkGameFolder(game) != gw::GameFolderState::Ok)
        return;
    const QString nativePc = gw::nativePcFolder(game);
    const QString root = gw::record::cleanRoot(nativePc);
    if (!QFileInfo(gw::record::recordFolderPath(root)).isDir())
        return;

    // What the record says was under way before the recovery runs.
    gw::record::Record before;
    gw::Result readResult;
    const bool readable = gw::record::load(root, before, readResult);
    int pendingFiles = 0;
    int waitingFiles = 0; // kept copies an earlier undo could not put back
    for (const gw::record::Entry &entry : std::as_const(before.files)) {
        pendingFiles += entry.pending ? 1 : 0;
        waitingFiles += entry.waiting() ? 1 : 0;
    }
    const QStringList removals = before.removing;

    gw::WaitCursor wait;
    const gw::Result result = gw::recoverInterrupted(nativePc);
    wait.release();

    if (result.has(gw::ProblemKind::RecordUnreadable)) {
        offerRepair(result, nativePc);
        return;
    }
    if (!readable
        || (pendingFiles == 0 && waitingFiles == 0 && removals.isEmpty() && result.ok()
            && result.keptCopies.isEmpty()))
        return;

    QStringList parts;
    // The folder is only said to be as it was when nothing stands in the way.
    const bool whole = result.ok() && result.keptCopies.isEmpty();
    if (pendingFiles > 0 && whole)
        parts << tr("An install was interrupted the last time (%n file(s) under way). Garbwright undid it, so "
                    "the game folder is as it was before that install.",
                    nullptr, pendingFiles);
    else if (pendingFiles > 0)
        parts << tr("An install was interrupted the last time (%n file(s) under way). Garbwright undid what it "
                    "could; what it could not is said below.",
                    nullptr, pendingFiles);
    if (waitingFiles > 0 && result.restoredFiles > 0)
        parts << tr("%n of your own file(s) that an earlier install could not put back from %1 were put back now.",
                    nullptr, result.restoredFiles)
                     .arg(backupFolder(nativePc));
    for (const QString &folder : removals)
        parts << tr("A removal from nativePC/%1 was interrupted the last time. Garbwright finished it.").arg(folder);
    if (!result.keptCopies.isEmpty())
        parts << keptCopiesText(result.keptCopies);
    gw::Summary summary;
    if (!result.ok()) {
        summary = gw::summarize(result);
        parts << tr("Some files could not be sorted out:") + QLatin1Char('\n') + summary.text;
    }
    showMessage(parts.join(gap), Qt::PlainText, summary.details);
}

QString MainWindow::keptCopiesText(const QStringList &keptCopies) const
{
    return tr("These older copies of your own files stay in %1; look at them and delete them when you no longer "
              "need them:",
              nullptr, keptCopies.size())
               .arg(backupFolder(gw::nativePcFolder(settings.gameFolder())))
           + QLatin1Char('\n') + gw::shortList(keptCopies);
}

bool MainWindow::offerRepair(const gw::Result &result, const QString &nativePc)
{
    if (!result.has(gw::ProblemKind::RecordUnreadable))
        return false;
    QString damaged;
    QString reason;
    for (const gw::Problem &problem : result.problems) {
        if (problem.kind == gw::ProblemKind::RecordUnreadable) {
            damaged = problem.path;
            reason = problem.reason;
            break;
        }
    }
    QString question = tr("Garbwright's install record %1 cannot be read").arg(damaged);
    question += reason.isEmpty() ? QStringLiteral(".") : QStringLiteral(" (") + reason + QStringLiteral(").");
    question += QLatin1Char(' ')
                + tr("Until it is set aside, nothing can be installed or removed in this game folder.") + gap
                + tr("Set the damaged record aside and put back your own files that Garbwright kept? The files it "
                     "installed stay in the game folder as they are; you can delete them yourself.");
    if (!ask(question))
        return false;

    gw::WaitCursor wait;
    const gw::Result repair = gw::repairDamagedRecord(nativePc);
    wait.release();

    QStringList parts;
    QString setAside;
    for (const gw::Problem &problem : repair.problems) {
        if (problem.kind == gw::ProblemKind::RecordSetAside)
            setAside = problem.other;
    }
    if (!setAside.isEmpty())
        parts << tr("The damaged record was set aside as %1. Installs and removals work again.").arg(setAside);
    parts << tr("%n of your own file(s) were put back.", nullptr, repair.restoredFiles);
    if (!repair.keptCopies.isEmpty())
        parts << keptCopiesText(repair.keptCopies);

    gw::Result others;
    for (const gw::Problem &problem : repair.problems) {
        if (problem.kind != gw::ProblemKind::RecordSetAside && problem.kind != gw::ProblemKind::KeptCopyLeft)
            others.problems << problem;
    }
    if (!others.ok())
        parts << tr("Some files could not be sorted out:") + QLatin1Char('\n') + gw::summarize(others).text;
    // The details: a sentence per problem (why each kept copy stays among
    // them), then every kept copy that stays.
    QStringList details = gw::describe(repair);
    if (!repair.keptCopies.isEmpty())
        details << QString() << tr("Kept copies that stay:") << repair.keptCopies;
    showMessage(parts.join(gap), Qt::PlainText, details.join(QLatin1Char('\n')));
    refreshInstalled();
    return true;
}

// ---------------------------------------------------------------------------
// Installed looks

void MainWindow::refreshInstalled()
{
    QTreeWidget *tree = ui->treeWidgetInstalled;
    tree->clear();
    ui->pushButtonRemoveSelected->setEnabled(false);
    const int generation = ++installedGeneration;
    installedPending = false;
    const QString game = settings.gameFolder();
    if (gw::checkGameFolder(game) != gw::GameFolderState::Ok) {
        Q_EMIT installedChecked();
        return;
    }
    const QString nativePc = gw::nativePcFolder(game);
    gw::Result result;
    const QList<gw::InstalledLook> looks = gw::installedLooks(nativePc, result, false);
    const gw::ArmorCatalogue &armors = armorPage()->catalogue();
    const gw::WeaponCatalogue &weapons = weaponPage()->catalogue();

    for (const gw::InstalledLook &look : looks) {
        QString worn;
        QString where;
        QString lookName;
        const ArmorTarget armor = parseArmorTarget(look.target);
        if (armor.valid) {
            const gw::Piece piece = armor.piece->piece;
            for (const gw::ArmorEntry &entry : armors.entries()) {
                if (!entry.isMod() && entry.modelFolderName() == armor.modelFolder && entry.hasPiece(piece)) {
                    worn = entry.pieceName(piece);
                    break;
                }
            }
            if (worn.isEmpty())
                worn = armor.modelFolder;
            where = (armor.female ? tr("Female %1") : tr("Male %1")).arg(gw::pieceLabel(piece));
            if (const gw::ArmorEntry *entry = armors.find(look.lookKey))
                lookName = entry->hasPiece(piece) ? entry->pieceName(piece) : entry->name;
        } else if (look.target.startsWith(QLatin1String("wp/")) && look.target.endsWith(QLatin1String("/mod"))) {
            const QString folder = look.target.mid(2, look.target.size() - 5);
            const gw::WeaponEntry *target = weapons.find(folder);
            worn = target ? target->name : folder;
            where = target && target->part ? tr("Weapon part") : tr("Weapon");
            if (const gw::WeaponEntry *entry = weapons.find(look.lookKey))
                lookName = entry->name;
        } else {
            worn = look.target;
        }
        if (lookName.isEmpty())
            lookName = !look.lookName.isEmpty() ? look.lookName : tr("(not recorded)");

        auto *item = new QTreeWidgetItem(tree, {worn, where, lookName});
        item->setData(0, Qt::UserRole, look.target);
        item->setToolTip(0, QStringLiteral("nativePC/") + look.target);
    }
    for (int column = 0; column < 3; ++column)
        tree->resizeColumnToContents(column);

    // The player's changes, read in the background: the window is usable at
    // once however many files are installed. A check that a newer fill has
    // overtaken is dropped.
    if (looks.isEmpty()) {
        Q_EMIT installedChecked();
        return;
    }
    if (!installedCheck) {
        installedCheck = new QFutureWatcher<QList<gw::InstalledLook>>(this);
        connect(installedCheck, &QFutureWatcherBase::finished, this, [this] {
            if (installedCheck->property("generation").toInt() == installedGeneration) {
                markChangedInstalled(installedCheck->result());
                installedPending = false;
                Q_EMIT installedChecked();
            }
        });
    }
    installedCheck->setProperty("generation", generation);
    installedPending = true;
    installedCheck->setFuture(QtConcurrent::run([nativePc] {
        gw::Result ignored;
        return gw::installedLooks(nativePc, ignored, true);
    }));
}

bool MainWindow::checkingInstalled() const
{
    return installedPending;
}

void MainWindow::markChangedInstalled(const QList<gw::InstalledLook> &looks)
{
    QTreeWidget *tree = ui->treeWidgetInstalled;
    for (const gw::InstalledLook &look : looks) {
        if (look.changedFiles.isEmpty())
            continue;
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            QTreeWidgetItem *item = tree->topLevelItem(i);
            if (item->data(0, Qt::UserRole).toString() != look.target)
                continue;
            item->setText(3, tr("%n file(s)", nullptr, look.changedFiles.size()));
            const QString tip = tr("You changed these files after Garbwright installed them; a removal leaves "
                                   "them in place:")
                                + QLatin1Char('\n') + gw::shortList(nativePaths(look.changedFiles));
            for (int column = 0; column < 4; ++column)
                item->setToolTip(column, tip);
            QFont font = item->font(0);
            font.setItalic(true);
            for (int column = 0; column < 4; ++column)
                item->setFont(column, font);
        }
    }
}

void MainWindow::removeSelected()
{
    const QList<QTreeWidgetItem *> selected = ui->treeWidgetInstalled->selectedItems();
    if (selected.isEmpty())
        return;
    const QString target = selected.first()->data(0, Qt::UserRole).toString();
    const QString game = gameFolderForChange(Change::Removal);
    if (game.isEmpty())
        return;
    gw::WaitCursor wait;
    const gw::Result result = gw::removeInstalled(gw::nativePcFolder(game), target);
    wait.release();
    showRemoval(result, target);
}

// ---------------------------------------------------------------------------
// Installs and removal

void MainWindow::transmogArmor()
{
    const ArmorPage *armors = armorPage();

    // A piece without a chosen look is left as the player wears it.
    bool anyChosen = false;
    bool anyFromExtracted = false;
    for (const gw::PieceInfo &info : gw::pieceTable()) {
        if (const gw::ArmorEntry *look = armors->chosenLook(info.piece)) {
            anyChosen = true;
            anyFromExtracted = anyFromExtracted || !look->isMod();
        }
    }
    if (!anyChosen) {
        showMessage(tr("No look is chosen yet, so nothing was installed.") + gap
                    + tr("Select an armor in the list, press an Apply button for each piece you want to change, "
                         "then press Transmog."));
        return;
    }
    const QString game = gameFolderForChange();
    if (game.isEmpty())
        return;
    // Only looks from the extracted data need the extracted folder; mod looks come from beside the program.
    const QString extracted = anyFromExtracted ? extractedFolderForInstall() : QString();
    if (anyFromExtracted && extracted.isEmpty())
        return;

    gw::WaitCursor wait;
    const QString nativePc = gw::nativePcFolder(game);
    const QString mods = gw::applicationFolder() + QStringLiteral("/mods/");
    // The look comes from the chosen gender's data; with the swap it goes to the other gender's folder.
    const bool swap = armors->swapGender();

    QStringList failures;
    QStringList details; // every file behind the failures, when the lines above do not name them all
    const auto pieceProblems = [&details](const QString &label, const gw::Result &result) {
        const gw::Summary summary = gw::summarize(result);
        if (!summary.details.isEmpty())
            details << label + QStringLiteral(":\n") + summary.details;
        return label + QStringLiteral(": ") + summary.text;
    };
    int installed = 0;
    gw::Result all;
    QStringList pieceLines;
    QStringList written;
    struct Planned
    {
        QString label;
        QString line; // look -> worn piece, for the summary
    };
    QList<gw::LookInstall> looks;
    QList<Planned> chosen;      // one per look
    QList<gw::InstallPlan> plans;
    QList<Planned> planned;     // one per plan
    for (const gw::PieceInfo &info : gw::pieceTable()) {
        const gw::ArmorEntry *look = armors->chosenLook(info.piece);
        if (!look)
            continue;
        const QString label = gw::pieceLabel(info.piece);
        const gw::ArmorEntry *worn = armors->wornArmor(info.piece);
        if (!worn) {
            failures << tr("%1: no worn piece is chosen for it, so it was not installed. Choose the piece you wear "
                           "in its \"Target:\" box, then press Transmog again.")
                            .arg(label);
            continue;
        }

        const gw::LookSource source = gw::armorPieceSource(extracted, mods, armors->female(), *look, info.piece);
        if (!source.found) {
            if (look->isMod())
                failures << tr("%1: the mod \"%2\" has no \"%3\" folder. Choose another look for this piece.")
                                .arg(label, look->modFolder, QLatin1String(info.modFolder));
            else
                failures << tr("%1: the look is missing from the extracted data (%2 not found). Extract the armor "
                               "chunk that holds it, or choose another look.")
                                .arg(label, QDir::toNativeSeparators(source.path));
            continue;
        }
        looks << gw::armorPieceInstall(source.path, *look, *worn, info.piece, armors->female(), swap);
        chosen << Planned{label, tr("%1: %2 → %3")
                                     .arg(label, look->hasPiece(info.piece) ? look->pieceName(info.piece) : look->name,
                                          worn->pieceName(info.piece))};
    }
    // The pieces are planned side by side.
    const QList<gw::InstallPlan> lookPlans = gw::planInstalls(looks);
    for (int i = 0; i < lookPlans.size(); ++i) {
        const gw::InstallPlan &plan = lookPlans.at(i);
        const QString &label = chosen.at(i).label;
        if (!plan.ok()) {
            QString failure = pieceProblems(label, plan.result);
            if (plan.result.has(gw::ProblemKind::RenameCollision))
                failure += QLatin1Char('\n')
                           + tr("This piece was not installed: two of its files would get the same name. Check "
                                "the look's folder in the extracted data.");
            failures << failure;
            continue;
        }
        if (plan.files.isEmpty()) {
            failures << tr("%1: the look's folder %2 holds no files, so nothing was installed.")
                            .arg(label, QDir::toNativeSeparators(looks.at(i).source));
            continue;
        }
        plans << plan;
        planned << chosen.at(i);
    }
    // All pieces go in as one change to the game folder.
    // A failure that stopped every piece (a full disk, another Garbwright) is said once for all of them.
    const QList<gw::Result> results = gw::installPlans(plans, nativePc);
    QList<QPair<QStringList, gw::Summary>> failed; // pieces that failed alike, and why
    QStringList partly; // pieces of which some files are in place, one paragraph each
    for (int i = 0; i < results.size(); ++i) {
        const gw::Result &result = results.at(i);
        all.merge(result);
        if (result.ok()) {
            ++installed;
            pieceLines << planned.at(i).line;
            written << result.installedFiles;
            continue;
        }
        const gw::Summary summary = gw::summarize(result);
        if (!result.installedFiles.isEmpty()) {
            // Part of the piece is in place (and in the installed looks panel).
            written << result.installedFiles;
            const QString &label = planned.at(i).label;
            partly << partlyInstalledText(label, int(result.installedFiles.size()), int(plans.at(i).files.size()),
                                          summary.text, buttonText(armorPage(), "commandLinkButtonTransmog"));
            if (!summary.details.isEmpty())
                details << label + QStringLiteral(":\n") + summary.details;
            continue;
        }
        const auto alike = std::find_if(failed.begin(), failed.end(), [&summary](const auto &group) {
            return group.second.text == summary.text && group.second.details == summary.details;
        });
        if (alike != failed.end())
            alike->first << planned.at(i).label;
        else
            failed.append({{planned.at(i).label}, summary});
    }
    for (const auto &group : std::as_const(failed)) {
        const QString labels = group.first.join(QStringLiteral(", "));
        if (!group.second.details.isEmpty())
            details << labels + QStringLiteral(":\n") + group.second.details;
        failures << labels + QStringLiteral(": ") + group.second.text;
    }
    wait.release();
    refreshInstalled();

    if (all.has(gw::ProblemKind::RecordUnreadable) && offerRepair(all, nativePc))
        return;
    if (failures.isEmpty() && partly.isEmpty()) {
        showMessage(installSummary(pieceLines, written, all.keptCopies, nativePc), Qt::PlainText,
                    fileList(written));
        return;
    }
    QString text = tr("Not every piece could be transmogged:");
    if (!failures.isEmpty())
        text += gap + gw::shortList(failures);
    if (!partly.isEmpty())
        text += gap + partly.join(gap);
    if (installed > 0)
        text += gap + installSummary(pieceLines, written, all.keptCopies, nativePc,
                                     tr("The other chosen pieces were installed."));
    else if (!all.keptCopies.isEmpty())
        text += gap + keptCopiesText(all.keptCopies);
    if (!written.isEmpty())
        details << fileList(written);
    showMessage(text, Qt::PlainText, details.join(gap));
}

QString MainWindow::installSummary(const QStringList &lines, const QStringList &written,
                                   const QStringList &keptCopies, const QString &nativePc,
                                   const QString &headline) const
{
    QString text = headline.isEmpty() ? tr("Done") : headline;
    if (!lines.isEmpty())
        text += QLatin1Char('\n') + lines.join(QLatin1Char('\n'));
    if (written.isEmpty())
        return text;
    text += gap + tr("%n file(s) written to the game folder.", nullptr, written.size());
    const int kept = keptAsideCount(nativePc, written);
    if (kept > 0)
        text += QLatin1Char(' ')
                + tr("%n of your own file(s) that were in the way are kept aside in %1 and are put back when you "
                     "remove the look.",
                     nullptr, kept)
                      .arg(backupFolder(nativePc));
    if (!keptCopies.isEmpty())
        text += gap + keptCopiesText(keptCopies);
    return text;
}

QString MainWindow::partlyInstalledText(const QString &label, int inPlace, int total, const QString &problems,
                                       const QString &button) const
{
    return tr("%1 is only partly installed: %2 of its %3 files are in place, the others are not:")
               .arg(label)
               .arg(inPlace)
               .arg(total)
           + QLatin1Char('\n') + problems + QLatin1Char('\n')
           + tr("To finish it, put right what is named above and press \"%1\" again. To take it out instead, "
                "select it under \"Installed looks\" and press \"Remove selected\".")
                 .arg(button);
}

QString MainWindow::fileList(const QStringList &written) const
{
    QStringList lines;
    lines << tr("Files written:");
    for (const QString &file : written)
        lines << QDir::toNativeSeparators(QStringLiteral("nativePC/") + file);
    return lines.join(QLatin1Char('\n'));
}

void MainWindow::transmogWeapon(bool part)
{
    const WeaponPage::Choice choice = part ? weaponPage()->partChoice() : weaponPage()->modelChoice();
    if (!choice.desired || !choice.target) {
        showMessage(tr("Choose the weapon type, then the look you want on the left and the weapon you carry on "
                       "the right, and press the button again."));
        return;
    }
    const gw::WeaponEntry &desired = *choice.desired;
    const gw::WeaponEntry &target = *choice.target;

    const QString game = gameFolderForChange();
    if (game.isEmpty())
        return;
    const QString extracted = extractedFolderForInstall();
    if (extracted.isEmpty())
        return;

    const gw::LookSource source = gw::weaponSource(extracted, desired);
    if (!source.found) {
        showMessage(tr("\"%1\" (%2) is missing from the extracted data: %3 was not found.")
                        .arg(desired.name, desired.fileId, QDir::toNativeSeparators(source.path))
                    + gap
                    + tr("Extract the weapon chunk that holds it into your extracted chunk folder, or choose "
                         "another look. Nothing was installed."));
        return;
    }

    gw::WaitCursor wait;
    const gw::InstallPlan plan = gw::planInstall(gw::weaponInstall(source.path, desired, target, part));
    gw::Result result = plan.result;
    const QString nativePc = gw::nativePcFolder(game);
    if (plan.ok() && !plan.files.isEmpty())
        result.merge(gw::installPlan(plan, nativePc));
    wait.release();
    refreshInstalled();

    if (result.has(gw::ProblemKind::RecordUnreadable) && offerRepair(result, nativePc))
        return;
    if (!result.ok() && !result.installedFiles.isEmpty()) {
        const gw::Summary summary = gw::summarize(result);
        QString text = partlyInstalledText(tr("%1 → %2").arg(desired.name, target.name),
                                           int(result.installedFiles.size()), int(plan.files.size()), summary.text,
                                           buttonText(weaponPage(), part ? "commandLinkButtonTransmogHilt"
                                                                         : "commandLinkButtonTransmogWeapon"));
        if (!result.keptCopies.isEmpty())
            text += gap + keptCopiesText(result.keptCopies);
        QStringList details;
        if (!summary.details.isEmpty())
            details << summary.details;
        details << fileList(result.installedFiles);
        showMessage(text, Qt::PlainText, details.join(gap));
        return;
    }
    if (!result.ok()) {
        const gw::Summary summary = gw::summarize(result);
        QString text = tr("\"%1\" could not be installed over \"%2\":").arg(desired.name, target.name)
                       + QLatin1Char('\n') + summary.text;
        if (result.has(gw::ProblemKind::RenameCollision))
            text += gap
                    + tr("Nothing was installed: two files of the model would end up with the same name. Check the "
                         "model's folder in your extracted chunk folder.");
        showMessage(text, Qt::PlainText, summary.details);
        return;
    }

    QString text = plan.files.isEmpty()
        ? tr("The folder %1 holds no files, so nothing was installed.").arg(QDir::toNativeSeparators(source.path))
        : installSummary({tr("%1 → %2").arg(desired.name, target.name)}, result.installedFiles, result.keptCopies,
                         nativePc);
    QStringList leftOut = result.leftOut;
    leftOut.removeDuplicates();
    if (!leftOut.isEmpty()) {
        // A look with a companion model (a bow's arrows) put over a weapon without one.
        text += gap
                + tr("\"%1\" has no companion model, so these files of \"%2\" were left out:")
                      .arg(target.name, desired.name)
                + QLatin1Char('\n') + gw::shortList(nativePaths(leftOut));
    }
    showMessage(text, Qt::PlainText, result.installedFiles.isEmpty() ? QString() : fileList(result.installedFiles));
}

void MainWindow::removeApplied(const QString &topFolder)
{
    const QString question = topFolder == QLatin1String("wp")
        ? tr("Remove every weapon look Garbwright installed? Your own files it kept aside are put back.")
        : tr("Remove every armor look Garbwright installed? Your own files it kept aside are put back.");
    if (!ask(question))
        return;
    const QString game = gameFolderForChange(Change::Removal);
    if (game.isEmpty())
        return;
    gw::WaitCursor wait;
    const gw::Result result = gw::removeInstalled(gw::nativePcFolder(game), topFolder);
    wait.release();
    showRemoval(result, topFolder);
}

void MainWindow::showRemoval(const gw::Result &result, const QString &folder)
{
    refreshInstalled();
    const QString nativePc = gw::nativePcFolder(settings.gameFolder());
    if (result.has(gw::ProblemKind::RecordUnreadable) && offerRepair(result, nativePc))
        return;

    QString text;
    gw::Summary summary;
    if (result.ok()) {
        text = tr("Done");
    } else {
        summary = gw::summarize(result);
        text = tr("Some files could not be removed or put back:") + QLatin1Char('\n') + summary.text;
    }
    if (!result.keptChanged.isEmpty()) {
        text += gap + tr("These files were changed after Garbwright installed them, so they were left in place:")
                + QLatin1Char('\n') + gw::shortList(result.keptChanged);
    }
    if (result.restoredFiles > 0)
        text += gap
                + tr("%n of your own file(s) that the install had kept aside are back in place.", nullptr,
                     result.restoredFiles);
    if (!result.keptCopies.isEmpty())
        text += gap + keptCopiesText(result.keptCopies);
    if (result.foreignFilesLeft > 0) {
        text += gap
                + tr("%n file(s) under nativePC/%1 were not installed by Garbwright and were left in place.",
                     nullptr, result.foreignFilesLeft)
                      .arg(folder);
    }
    showMessage(text, Qt::PlainText, summary.details);
}

// ---------------------------------------------------------------------------
// Notices and help

void MainWindow::showArmorHelp()
{
    const QString p = QStringLiteral("</span></p><p><span style=\" font-size:9pt;\">");
    const QString linkStyle = QStringLiteral("\"><span style=\" text-decoration: underline; color:#0000ff;\">");
    const QString text =
        QStringLiteral("<html><head/><body><p><span style=\" font-size:9pt;\">1)")
        + tr("First things first you need to select the target armor either by choosing a full set on target box "
             "or each piece of armor you want the skin to be replace on the right side")
        + QStringLiteral(".</span></p><p><span style=\" font-size:9pt;\">")
        + tr("I recommend using setting target to Samurai Layered Armor it make life easier if you have it.") + p
        + tr("If you don't have it then you need to select all what you are wearing on the right side(Transmog "
             "Preview).")
        + p
        + tr("If you want to replace the skin of an Alpha or Beta armor part and it doesn't have the Alpha or "
             "Beta version on the targeted list, just use the normal low rank version for example: ")
        + p
        + tr("My character wear Odogaron Alpha helmet I want to replace it with Nergigante Beta helmet skin, in "
             "targeted armor select Odogaron, the skin will be applied to both Odogaron Low Rank and Odogaron "
             "Alpha armor.")
        + p
        + tr("The same apply for the armors that doesn't have Alpha and Beta for example replacing Jagras skin "
             "will replace all the Low rank and High rank Jagras armors.")
        + p
        + tr("2)Chose the armor on left and pick any piece you want you can combine different armors parts.") + p
        + tr("3)Once you have all the parts you want on the transmog preview hit Transmog and you done!") + p
        + tr("To see the change you need to unequip and equip the targeted armor.")
        + QStringLiteral("</span></p><p><a href=\"")
        + helpAddress(settings, Settings::Link::ArmorTutorial).toHtmlEscaped() + linkStyle
        + tr("Tutorial using the samurai layered armor") + QStringLiteral("</span></a></p><p><a href=\"")
        + helpAddress(settings, Settings::Link::ArmorTutorialNoLayered).toHtmlEscaped() + linkStyle
        + tr("Tutorial without using samurai layered armor set")
        + QStringLiteral("</span></a></p></body></html><p>")
        + tr("If you tick the gender swap checkbox the transmog will apply to the opposite gender.")
        + QStringLiteral("</p>");
    showMessage(gw::stripEmptyLinks(text), Qt::RichText);
}

void MainWindow::openLink(const QString &link)
{
    const QUrl url(link);
    if (url.isLocalFile() && !QFileInfo::exists(url.toLocalFile())) {
        showMessage(tr("The help page %1 is missing beside the program. Unpack Garbwright again to get it back.")
                        .arg(QDir::toNativeSeparators(url.toLocalFile())));
        return;
    }
    const bool opened = urlOpener() ? urlOpener()(url) : QDesktopServices::openUrl(url);
    if (!opened)
        showMessage(tr("Could not open %1. Open it in your web browser yourself.")
                        .arg(url.isLocalFile() ? QDir::toNativeSeparators(url.toLocalFile()) : link));
}

void MainWindow::showModsListEmpty()
{
    const QString html =
        tr("<html><head/><body><p><span style=\" font-size:10pt;\">Looks like your mods list is "
           "empty.</span></p><p><span style=\" font-size:10pt;\">In order to install mods follow </span><a "
           "href=\"")
        + helpAddress(settings, Settings::Link::ModsTutorial).toHtmlEscaped()
        + tr("\"><span style=\" font-size:10pt; text-decoration: underline; color:#0000ff;\">This "
             "Video</span></a></p></body></html>");
    showMessage(gw::stripEmptyLinks(html), Qt::RichText);
}

void MainWindow::weaponListsRefilled()
{
    // The game does not take heavy bowgun models from nativePC.
    if (weaponPage()->weaponType() == gw::HeavyBowgunType) {
        showMessage(tr("Sorry heavy bow gun users this doesn't work.") + QLatin1Char('\n')
                    + tr("You can try the tool will swap all available models but you won't get result in game."));
    }
}

void MainWindow::languageChanged(const QString &code, const QString &name)
{
    Q_UNUSED(code)
    showMessage(tr("Current Language changed to %1 restart the application to take effect").arg(name)
                + QLatin1Char('\n')
                + tr("Am looking for translators that are willing to help translate the tool including all the "
                     "armors names")
                + QLatin1Char('\n') + tr("If you are willing to help please contact me on the nexus mod page"));
}
