/*
 * Runs the main window: it turns the choices on the armor and weapon pages into jobs on the game's
 * nativePC folder and tells the player how they ended. An install or removal passes
 * gameFolderForChange(), then runJob(), which holds its caller in a local event loop while the
 * window still paints, then a refresh of the installed list and a message. Closing the window
 * during a job sets closeWhenDone; when the job ends, closing is set, and ask() and showMessage()
 * return at once. The helpers at the top fit message texts to the screen.
 */
#include "gui/mainwindow.h"

#include "core/appfolder.h"
#include "core/folders.h"
#include "core/links.h"
#include "core/layout.h"
#include "core/looks.h"
#include "core/model.h"
#include "core/pipeline.h"
#include "core/recovery.h"
#include "core/steam.h"
#include "gui/armorpage.h"
#include "gui/languagemenu.h"
#include "gui/messages.h"
#include "gui/setupdialog.h"
#include "gui/weaponpage.h"
#include "ui_mainwindow.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QCursor>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QProgressBar>
#include <QStatusBar>
#include <QTimer>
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
#include <QSplitter>
#include <QStyle>
#include <QVBoxLayout>
#include <QTextDocument>
#include <QTextEdit>
#include <QTreeWidget>
#include <QUrl>

#include <algorithm>

// The window icon, built into the program (its resource lives in the gui library).
static void initResources()
{
    // Q_INIT_RESOURCE has to be used outside any namespace, which is why this function stands
    // before the anonymous one. Resources in a static library may be left out of the program
    // unless they are named like this, and the window icon would then be empty.
    Q_INIT_RESOURCE(garbwright);
}

namespace {

// DontResolveSymlinks keeps the path as the player picked it, instead of the place a link leads
// to.
const auto pickerOptions = QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks;
const QString gap = QStringLiteral("\n\n");

// Holds the replacement for gw::steamRoots(), empty until setSteamRootsSource() fills it. A static
// inside a function is made at the first call, so it can be filled before a window exists, which
// matters because the constructor already looks for the game.
std::function<QStringList()> &steamRootsSource()
{
    static std::function<QStringList()> source;
    return source;
}

// Works like steamRootsSource(): while it is empty, openLink() hands links to QDesktopServices.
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
    // The folder has to exist still: one on a drive that is no longer there is passed over, and
    // the next candidate is tried.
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
    // The 160 pixels are room for what stands beside the title. A title 200 pixels wide asks for
    // 360; one of 60 pixels would ask for 220 and gets the floor of 260.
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
    // Messages that come from the constructor, such as the report of a recovery, arrive here,
    // since the window is not shown yet at that time.
    if (const QScreen *screen = QGuiApplication::screenAt(QCursor::pos()))
        return screen;
    return QGuiApplication::primaryScreen();
}

// The width of a message box's text as Qt lays the box out for `text` on a
// screen `screenWidth` wide: unwrapped while that is at most half the screen
// (and 500 pixels), else that width, the text wrapped at spaces (and within
// words too long for a line: the box's text is selectable, which wraps so).
int boxTextWidth(const QString &text, const QFontMetrics &metrics, int screenWidth, int iconRoom = 0)
{
    // Without an icon on a screen 1920 wide, the limit is min(960, 500) = 500. A widest line of
    // 457 pixels just fits (457 + 43 = 500) and gives 458; one of 458 is too wide and gives the
    // wrapping width 500 - 43 = 457. On a screen 800 wide the limit is 400 and the wrapping width
    // 357.
    const int beside = 43 + iconRoom; // the box's margins and the icon's column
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
    // A box whose bottom is at 1100 where the screen's usable area ends at 1040 moves up by 60. It
    // stops at the top of that area, so the title bar stays in reach even if the box is taller
    // than the screen.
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
        // Reacts to the details widget being shown or hidden inside a visible box. While the box
        // itself is not visible, the text that setBoxText() chose for it stays.
        if ((shown || event->type() == QEvent::Hide) && box.isVisible()) {
            const QVariant closed = box.property("gwTextClosed");
            // The property is invalid while the box holds a text without fitted versions, such as
            // rich text. The box's text is then left alone, however often the details are opened.
            if (closed.isValid()) {
                box.setText(shown ? box.property("gwTextOpen").toString() : closed.toString());
                keepOnScreen(box);
            }
        }
        // The event is not held back: the filter just changes the text, and the details widget
        // still handles its own showing and hiding.
        return QObject::eventFilter(watched, event);
    }

private:
    // Held by reference, so the filter must not outlive the box. It is made with the details
    // widget as its parent, which is itself inside that box, and so goes away with it.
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
    // The main message box is used again for many messages. Clearing the property first keeps
    // DetailsTextSwitch from putting back an earlier message's text when this one returns early
    // below.
    box.setProperty("gwTextClosed", QVariant());
    if (!screen || rich) {
        // Rich text goes in whole: a cut by lines could fall inside its markup. The same way is
        // taken when there is no screen to measure against.
        box.setText(text);
        box.setDetailedText(details);
        return;
    }
    const QRect available = screen->availableGeometry();
    const QStyle *style = box.style();
    // Qt gives the text label of a message box this object name. The lines must be measured in the
    // label's font, which a style may set apart from the box's; if no such label is found, the
    // box's font is used.
    const auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    const QFontMetrics metrics = label ? label->fontMetrics() : box.fontMetrics();
    // Around the text: the title bar and frame (as the window has them), the
    // margins, the buttons' row, and the details field (100 pixels high) when
    // it is open.
    const int frame = window && window->isVisible() ? window->frameGeometry().height() - window->height() : 40;
    const auto *buttons = box.findChild<QDialogButtonBox *>();
    // With a frame of 30, margins of 9 and 9, a spacing of 6 and buttons 25 high, this gives 30 +
    // 9 + 9 + 12 + 25 + 8 = 93. Of 1040 usable pixels, 947 are then left for the text, or 827 with
    // the details open. The lower bounds matter because a style may answer -1 for a spacing it
    // does not fix.
    const int around = std::max(frame, 4) + style->pixelMetric(QStyle::PM_LayoutTopMargin)
                       + style->pixelMetric(QStyle::PM_LayoutBottomMargin)
                       + 2 * std::max(6, style->pixelMetric(QStyle::PM_LayoutVerticalSpacing))
                       + (buttons ? buttons->sizeHint().height() : 40) + 8;
    const int detailsArea = 120;
    // A box with an icon has that much less room beside it for the text.
    const int iconRoom = box.icon() == QMessageBox::NoIcon
        ? 0
        : box.iconPixmap().width() / std::max(1.0, box.iconPixmap().devicePixelRatio())
              + std::max(6, style->pixelMetric(QStyle::PM_LayoutHorizontalSpacing));
    const auto fit = [&](bool withDetails) {
        const int room = available.height() - around - (withDetails ? detailsArea : 0);
        // Each try starts from the whole text, never from a version cut before, so nothing is lost
        // twice.
        gw::FittedText fitted = gw::fitToHeight(text, metrics, boxTextWidth(text, metrics, available.width(), iconRoom),
                                                    room);
        // What is left may make a narrower box, with more wrapped lines.
        for (int i = 0; i < 3 && fitted.cut; ++i) {
            // Cutting may take out the widest line; Qt then lays the box out narrower, and the
            // lines that stay may wrap into more rows than were counted. So the cut text is
            // measured again at its own width, and when it no longer fits, the whole text is cut
            // anew for that width. Three rounds at most keep this from going on without end.
            const int width = boxTextWidth(fitted.text, metrics, available.width(), iconRoom);
            if (!gw::fitToHeight(fitted.text, metrics, width, room).cut)
                break;
            fitted = gw::fitToHeight(text, metrics, width, room);
        }
        return fitted;
    };
    const gw::FittedText closed = fit(false);
    if (details.isEmpty() && !closed.cut) {
        box.setText(text);
        // An empty detailed text also takes away the details button that an earlier message may
        // have left in the same box.
        box.setDetailedText(QString());
        return;
    }
    const gw::FittedText open = fit(true);
    // When either version was cut, the whole text goes in front of the details. A text that fits
    // with the details closed but not with them open is therefore repeated there too, so what the
    // open version leaves out can still be read.
    box.setDetailedText(closed.cut || open.cut ? (details.isEmpty() ? text : text + QStringLiteral("\n\n") + details)
                                               : details);
    // Both versions travel as properties of the box, where DetailsTextSwitch reads them each time
    // the details open or close.
    box.setProperty("gwTextClosed", closed.text);
    box.setProperty("gwTextOpen", open.text);
    // Looked up after setDetailedText(), because that call is what creates the field in a box that
    // had no details so far.
    const auto *field = box.findChild<QTextEdit *>();
    // The box may not be shown yet, so isVisible() would say no in any case. isVisibleTo() tells
    // whether the field would show together with the box, that is, whether the details are open.
    box.setText(field && field->isVisibleTo(&box) ? open.text : closed.text);
    // The text to go with the details' state each time the player opens or
    // closes them: set as the box shows or hides them, before it takes its
    // new size.
    if (QWidget *detailsWidget = field ? field->parentWidget() : nullptr) {
        // A box that keeps its details widget over several messages must not gather a filter for
        // each of them. The mark sits on the widget itself, so a details widget made anew later
        // has no mark and gets a filter of its own.
        if (!detailsWidget->property("gwFitted").toBool()) {
            detailsWidget->setProperty("gwFitted", true);
            detailsWidget->installEventFilter(new DetailsTextSwitch(box, detailsWidget));
        }
    }
}

// The bundled help page beside the program for each help link.
QString bundledHelpPage(Settings::Link which)
{
    // The links are all named instead of being caught by a default branch, so that a compiler can
    // warn when a new link is added without a page. Those without a page of their own share the
    // armor page.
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
    // Returned as a file URL in text form, so that openLink() can tell it from a web address and
    // check that the page exists.
    return QUrl::fromLocalFile(helpPagePath(bundledHelpPage(which))).toString();
}


// The text of a button of a page, as the player reads it there.
QString buttonText(const QWidget *page, const char *name)
{
    const auto *button = page->findChild<QAbstractButton *>(QLatin1String(name));
    // The ampersand marks the shortcut letter and is not shown to the player: "&Transmog" gives
    // "Transmog". A name that matches no button gives an empty text.
    return button ? button->text().remove(QLatin1Char('&')) : QString();
}

// A folder Garbwright may install into: usable, and holding the game's program.
bool holdsTheGame(const QString &folder)
{
    // Both tests are needed: a folder can be usable, with the state Ok, and still not hold the
    // game's program.
    return gw::checkGameFolder(folder) == gw::GameFolderState::Ok && gw::isGameFolder(folder);
}

QStringList nativePaths(const QStringList &paths)
{
    QStringList out;
    for (const QString &path : paths)
        out << QDir::toNativeSeparators(path);
    return out;
}

} // namespace

// The order of the steps counts. The form comes first, then the connections and the job bar, since
// the recovery at start runs a job that shows and hides that bar. The folder checks follow, then
// the first fill of the installed list. Last the pages move into the splitter and the content into
// the scroll area, whose size depends on all of it.
MainWindow::MainWindow(QWidget *parent, Start start)
    : QMainWindow(parent)
    , ui(new Ui::MainWindow)
{
    initResources();
    ui->setupUi(this);
    setWindowIcon(QIcon(QStringLiteral(":/garbwright.png")));

    ui->lineEditMhwFolder->setText(QDir::toNativeSeparators(settings.gameFolder()));
    ui->lineEditExtracted->setText(QDir::toNativeSeparators(settings.extractedFolder()));

    ArmorPage *armors = armorPage();
    WeaponPage *weapons = weaponPage();
    // On a screen of laptop size the pictures are smaller, so that the armor
    // page fits the screen's width and the weapon page's boxes show.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QSize room = screen->availableGeometry().size();
        // A 1366 x 768 screen is small by both measures. A 1920 x 1080 screen with 40 pixels taken
        // by a task bar leaves 1920 x 1040 and keeps the large pictures.
        const bool small = room.width() < 1600 || room.height() < 1000;
        armors->setCompact(small);
        weapons->setCompact(small);
    }
    weapons->hide();
    ui->comboBoxWeaponType->hide();
    // Every type name shows whole ("Sword & Shield").
    ui->comboBoxWeaponType->setSizeAdjustPolicy(QComboBox::AdjustToContents);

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
    // A label that opens links itself does not emit linkActivated, so the check for a missing help
    // page in openLink() would be passed by. This loop covers the labels that exist now; one added
    // later with links of its own needs the same two steps.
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
    ui->pushButtonRemoveSelected->setAutoDefault(true); // Enter presses it when it has the focus

    connect(ui->comboBoxType, qOverload<int>(&QComboBox::currentIndexChanged), this, &MainWindow::modeChanged);
    // The index of the box is taken as the enum value, so the entries of the box must stay in the
    // order of gw::ArmorKind.
    connect(ui->comboBoxArmorType, qOverload<int>(&QComboBox::currentIndexChanged), armors,
            [armors](int index) { armors->setListKind(static_cast<gw::ArmorKind>(index)); });
    // Slots run in the order they were connected: the page switches to the new type first, and the
    // notice of weaponTypeChosen(), which waits for the player, comes after it.
    connect(ui->comboBoxWeaponType, qOverload<int>(&QComboBox::currentIndexChanged), weapons,
            &WeaponPage::setWeaponType);
    // The heavy bowgun notice comes when that type is chosen, in the weapon view only.
    connect(ui->comboBoxWeaponType, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &MainWindow::weaponTypeChosen);
    connect(ui->toolButtonMhwFolder, &QToolButton::clicked, this, &MainWindow::pickGameFolder);
    connect(ui->toolButtonExtracted, &QToolButton::clicked, this, &MainWindow::pickExtractedFolder);
    connect(languageMenu, &LanguageMenu::languageChanged, this, &MainWindow::languageChanged);

    connect(armors, &ArmorPage::transmogRequested, this, &MainWindow::transmogArmor);
    connect(armors, &ArmorPage::removeAllRequested, this, [this] { removeApplied(gw::layout::armorTop()); });
    connect(armors, &ArmorPage::helpRequested, this, &MainWindow::showArmorHelp);
    connect(armors, &ArmorPage::modsListEmpty, this, &MainWindow::showModsListEmpty);
    connect(armors, &ArmorPage::importModRequested, this, &MainWindow::chooseModToImport);
    connect(armors, &ArmorPage::removeModRequested, this, &MainWindow::removeMod);
    setAcceptDrops(true);

    connect(weapons, &WeaponPage::modelTransmogRequested, this, [this] { transmogWeapon(false); });
    connect(weapons, &WeaponPage::partTransmogRequested, this, [this] { transmogWeapon(true); });
    connect(weapons, &WeaponPage::removeAllRequested, this, [this] { removeApplied(gw::layout::weaponTop()); });

    // A running job's progress, in the status bar, shown only while a job
    // takes a while.
    jobBar = new QWidget(this);
    jobBar->setObjectName(QStringLiteral("widgetJob"));
    auto *jobLayout = new QHBoxLayout(jobBar);
    jobLayout->setContentsMargins(0, 0, 0, 0);
    jobLabel = new QLabel(jobBar);
    jobLabel->setObjectName(QStringLiteral("labelJob"));
    jobProgress = new QProgressBar(jobBar);
    jobProgress->setObjectName(QStringLiteral("progressBarJob"));
    jobProgress->setMinimumWidth(240);
    jobProgress->setTextVisible(false);
    jobCancel = new QPushButton(tr("Cancel"), jobBar);
    jobCancel->setObjectName(QStringLiteral("pushButtonCancelJob"));
    jobLayout->addWidget(jobLabel, 1);
    jobLayout->addWidget(jobProgress);
    jobLayout->addWidget(jobCancel);
    statusBar()->addWidget(jobBar, 1);
    statusBar()->setSizeGripEnabled(false);
    jobBar->hide();
    statusBar()->hide();
    connect(jobCancel, &QPushButton::clicked, this, [this] {
        // Cancelling is a request, and the job may go on for a while to undo its work. The button
        // goes grey at once as the answer to the click; runJob() makes it usable again for the
        // next job.
        cancelJob();
        jobCancel->setEnabled(false);
    });
    connect(weapons, &WeaponPage::refilled, this, &MainWindow::weaponListsRefilled);
    connect(armors, &ArmorPage::pictureNotKept, this, &MainWindow::showPictureNotKept);
    connect(weapons, &WeaponPage::pictureNotKept, this, &MainWindow::showPictureNotKept);

    // The menus: the setup dialog, the bundled help pages and About.
    connect(ui->actionSetUpFolders, &QAction::triggered, this, [this] { openSetup(false); });
    connect(ui->actionHelpArmor, &QAction::triggered, this,
            [this] { openLink(helpAddress(settings, Settings::Link::ArmorTutorial)); });
    connect(ui->actionHelpWeapons, &QAction::triggered, this,
            [this] { openLink(helpAddress(settings, Settings::Link::WeaponTutorial)); });
    connect(ui->actionHelpMods, &QAction::triggered, this,
            [this] { openLink(helpAddress(settings, Settings::Link::ModsTutorial)); });
    connect(ui->actionHelpExtracting, &QAction::triggered, this, [this] {
        openLink(QUrl::fromLocalFile(helpPagePath(QStringLiteral("extracting.html"))).toString());
    });
    connect(ui->actionAbout, &QAction::triggered, this, &MainWindow::showAbout);

    if (start == Start::Interactive) {
        // The folders come first, because the recovery works in the game folder that this check
        // may just have found or let the player choose. Another kind of start skips both and so
        // opens none of their dialogs.
        checkFoldersAtStart();
        recoverAtStart();
    }
    // Read from the settings after the checks above, which may have stored another folder. The
    // weapon page gets its folder in modeChanged(), when it is first shown.
    armors->setExtractedFolder(settings.extractedFolder());
    refreshInstalled();

    // The installed looks beside the pages on a wide screen, below them
    // otherwise; the player drags the handle between them to share the room.
    {
        QWidget *central = centralWidget();
        auto *column = qobject_cast<QVBoxLayout *>(central->layout());
        const QScreen *screen = QGuiApplication::primaryScreen();
        // At 1920 usable pixels the list stands beside the pages, at 1600 below them. This limit
        // is apart from the one for small pictures above.
        const bool wide = screen && screen->availableGeometry().width() >= 1800;
        auto *splitter = new QSplitter(wide ? Qt::Horizontal : Qt::Vertical, central);
        splitter->setObjectName(QStringLiteral("splitterInstalled"));
        splitter->setChildrenCollapsible(false);
        auto *pages = new QWidget(splitter);
        pages->setObjectName(QStringLiteral("widgetPages"));
        auto *pagesLayout = new QVBoxLayout(pages);
        pagesLayout->setContentsMargins(0, 0, 0, 0);
        // removeWidget() takes a widget out of the layout but leaves its parent as it was; adding
        // it to the new layout or the splitter below gives it the new parent.
        column->removeWidget(armors);
        column->removeWidget(weapons);
        column->removeWidget(ui->groupBoxInstalled);
        pagesLayout->addWidget(armors);
        pagesLayout->addWidget(weapons);
        splitter->addWidget(pages);
        splitter->addWidget(ui->groupBoxInstalled);
        // Room to spare goes to the list of installed looks; the pages keep their size.
        splitter->setStretchFactor(0, 0);
        splitter->setStretchFactor(1, 1);
        if (wide) {
            // A column beside the pages: the list above its button.
            ui->horizontalLayoutInstalled->setDirection(QBoxLayout::TopToBottom);
            ui->groupBoxInstalled->setMinimumWidth(420);
            // The whole height of the column is the list's.
            ui->treeWidgetInstalled->setMaximumHeight(QWIDGETSIZE_MAX);
        }
        column->addWidget(splitter, 1);
    }

    // The window's content scrolls when the window is smaller than it, so that
    // the window fits small screens and can be resized freely. Set up last:
    // the scroll area measures the content, which everything above changes.
    QWidget *content = takeCentralWidget();
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("scrollAreaWindow"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // takeCentralWidget() handed the content over to this code; from here on the scroll area owns
    // it.
    scroll->setWidget(content);
    // From now on centralWidget() is the scroll area, not the form's content. eventFilter() relies
    // on that to find the scroll bar, and runJob() disables the whole area through it. A job run
    // earlier, during the recovery at start, disables the form's content itself.
    setCentralWidget(scroll);

    // A wheel turned over a box the player has not clicked scrolls the window
    // instead of changing the box (the worn armor, the weapon chosen).
    for (QComboBox *box : content->findChildren<QComboBox *>()) {
        // A combo box normally takes the focus from a turn of the wheel as well. StrongFocus
        // leaves that out, so hasFocus() in eventFilter() means that the player clicked the box or
        // reached it with the keyboard.
        box->setFocusPolicy(Qt::StrongFocus);
        box->installEventFilter(this);
    }

    // The whole content when the screen has room for it, else the screen's
    // room; the content scrolls in a smaller window.
    QSize wanted = content->sizeHint() + QSize(scroll->verticalScrollBar()->sizeHint().width(), 0);
    wanted.rheight() += menuBar()->sizeHint().height() + 16; // and a little room, so no scroll bar shows needlessly
    // The 16 and 48 pixels are left for the window's frame and title: a usable area of 1366 x 728
    // allows at most 1350 x 680.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        wanted = wanted.boundedTo(screen->availableGeometry().size() - QSize(16, 48));
    resize(wanted);

    // The look list has the keyboard focus at start.
    armors->focusList();
}

MainWindow::~MainWindow() = default;

QString MainWindow::describeContents() const
{
    // The widgets are looked up by object name. A count of -1 in the result says that the widget
    // was not found, as against 0 for an empty one, so renaming one in the form shows here.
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
        // The wheel goes to the scroll bar, and returning true keeps it from the box, whose value
        // stays as it is. A box with the focus gets the wheel as usual, and so does each box while
        // the central widget is not yet a scroll area.
        if (box && !box->hasFocus() && scroll) {
            QCoreApplication::sendEvent(scroll->verticalScrollBar(), event);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::setSteamRootsSource(std::function<QStringList()> source)
{
    // Counts for the whole program, not for one window, and has to be set before a window is made
    // if its search at start is to use it. An empty function brings gw::steamRoots() back.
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

// Index 1 of the box is the weapon view and any other index the armor view. A page and its type
// box are hidden and shown as a pair, so that the type box in view belongs to the page in view.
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
        // Handed over at each visit and before the first fill, because the constructor gives the
        // extracted folder to the armor page alone.
        ui->widgetWeapons->setExtractedFolder(settings.extractedFolder());
        // Filled on the first visit; afterwards the boxes keep what was chosen.
        if (!ui->widgetWeapons->modelChoice().desired)
            ui->widgetWeapons->refill();
    }
}

bool MainWindow::ask(const QString &text, const QString &title)
{
    // While the window closes, each question counts as answered with No. The callers take No as
    // leaving things as they are, so nothing is started that would hold the closing up.
    if (closing)
        return false;
    QMessageBox box(QMessageBox::Question, title.isEmpty() ? tr("Please confirm") : title, text,
                    QMessageBox::Yes | QMessageBox::No, this);
    // Enter pressed out of habit changes nothing, and neither does closing the box with Escape:
    // just a press of Yes gives true.
    box.setDefaultButton(QMessageBox::No);
    if (auto *buttons = box.findChild<QDialogButtonBox *>())
        buttons->setMinimumWidth(titleRoom(box));
    // Set before setBoxText(), which reads the format to decide whether the text may be cut. As
    // plain text, a name holding "<" is also shown as it is written.
    box.setTextFormat(Qt::PlainText);
    setBoxText(box, this, text, QString());
    return box.exec() == QMessageBox::Yes;
}

// All notices share one box, and this method sets its format, text and details but not its title
// or icon. Whoever wants another title or icon sets it before the call and puts the old one back
// after it, as tell() does. The call returns once the player has closed the box.
void MainWindow::showMessage(const QString &text, Qt::TextFormat format, const QString &details)
{
    if (closing)
        return;
    messageBox.setTextFormat(format);
    setBoxText(messageBox, this, text, details);
    // Fitting a long text (and thousands of files in the details) takes a
    // moment: the window paints before the box takes its size and shows.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    messageBox.exec();
}

// ---------------------------------------------------------------------------
// Folders

void MainWindow::pickGameFolder()
{
    // Opens at the stored game folder if it still exists, else at the likeliest place in the Steam
    // libraries, else at the home folder.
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
        // Nothing is stored before both tests pass, so a wrong choice or a later cancel leaves the
        // settings, the field and the list as they were. The list is filled again because it
        // belongs to the game folder.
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
        tell(tr("Monster Hunter World folder"), QMessageBox::Warning, text + gap
                    + tr("Choose the folder that holds %1 (the game's own folder, not nativePC inside it).")
                          .arg(gw::gameProgramName()));
        // The picker opens again at the folder just refused, so that a player who was one level
        // off has one step to go. If that path is no folder, it goes back to where it began.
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
    const gw::ExtractedContents inside = gw::checkExtractedFolder(folder);
    const QString name = QFileInfo(folder).fileName().toLower();
    // Picking "D:/data/PL" offers "D:/data": the name is compared in lower case. A folder that is
    // called pl but does hold extracted data of its own is taken as it is, without the question.
    // Answering No stores nothing.
    if ((name == QLatin1String("pl") || name == QLatin1String("wp")) && !inside.armors && !inside.weapons) {
        // The pl or wp folder itself: the folder above is the one meant.
        if (!ask(tr("This is the %1 folder; use the folder above?").arg(name) + gap
                 + QDir::toNativeSeparators(QFileInfo(folder).absolutePath())))
            return;
        useExtractedFolder(QFileInfo(folder).absolutePath());
        return;
    }
    useExtractedFolder(folder);
}

void MainWindow::useExtractedFolder(const QString &folder)
{
    ui->lineEditExtracted->setText(QDir::toNativeSeparators(folder));
    settings.setExtractedFolder(folder);
    armorPage()->setExtractedFolder(folder);
    weaponPage()->setExtractedFolder(folder);
    // The report comes last and just warns: a folder with one kind of data is stored all the same,
    // since looks of that kind can be installed from it.
    reportExtractedContents(folder);
}

void MainWindow::checkFoldersAtStart()
{
    // A game found in Steam is taken at once; the dialog says where it was found.
    bool foundThroughSteam = false;
    if (settings.gameFolder().isEmpty()) {
        // The search runs when no folder is stored at all. A stored folder that has gone bad is
        // not replaced here; the test below opens the setup dialog for it.
        const QString found = gw::findGameFolder(currentSteamRoots());
        if (!found.isEmpty()) {
            settings.setGameFolder(found);
            ui->lineEditMhwFolder->setText(QDir::toNativeSeparators(found));
            foundThroughSteam = true;
        }
    }
    const gw::ExtractedContents contents = gw::checkExtractedFolder(settings.extractedFolder());
    const bool extractedComplete = !settings.extractedFolder().isEmpty() && contents.armors && contents.weapons;
    // The dialog comes at each start until the game folder holds the game and the extracted folder
    // has both armors and weapons. A game just found through Steam brings it up too, so that the
    // player sees which folder was taken.
    if (foundThroughSteam || !holdsTheGame(settings.gameFolder()) || !extractedComplete)
        openSetup(foundThroughSteam);
}

void MainWindow::openSetup(bool foundThroughSteam)
{
    // At start the window is not visible yet and the dialog gets no parent, so it is placed by
    // itself. Its icon is set by hand for the same reason: there may be no parent to take it from.
    SetupDialog dialog(settings, currentSteamRoots(), foundThroughSteam, isVisible() ? this : nullptr);
    dialog.setWindowIcon(windowIcon());
    connect(&dialog, &SetupDialog::linkActivated, this, &MainWindow::openLink);
    // The dialog reports a change while it is still open, so the field and the list behind it
    // follow at once. The settings object is shared with the dialog; these slots bring the window
    // into line with it.
    connect(&dialog, &SetupDialog::gameFolderChanged, this, [this](const QString &folder) {
        ui->lineEditMhwFolder->setText(QDir::toNativeSeparators(folder));
        refreshInstalled();
    });
    connect(&dialog, &SetupDialog::extractedFolderChanged, this, [this](const QString &folder) {
        ui->lineEditExtracted->setText(QDir::toNativeSeparators(folder));
        armorPage()->setExtractedFolder(folder);
        weaponPage()->setExtractedFolder(folder);
    });
    dialog.exec();
}

void MainWindow::reportExtractedContents(const QString &folder)
{
    const gw::ExtractedContents contents = gw::checkExtractedFolder(folder);
    const QString sameFolder = tr("Put the pl and wp folders side by side in one folder.");
    const QString tutorial = tr("The help page \"Extracting the game's data\" in the Help menu explains how.");
    const QString title = tr("Extracted chunk folder");
    // The three tests cover one kind missing, the other missing and both missing. A folder that
    // holds both passes them all and brings no message.
    if (!contents.armors && contents.weapons) {
        tell(title, QMessageBox::Warning,
             tr("Your extracted chunk folder holds only weapon files, so you can't transmog armor.") + gap
                 + tr("To transmog armor, extract the armor data (pl) from the game too.") + gap + sameFolder + gap
                 + tutorial);
    } else if (contents.armors && !contents.weapons) {
        tell(title, QMessageBox::Warning,
             tr("Your extracted chunk folder holds only armor files, so you can't transmog weapons.") + gap
                 + tr("To transmog weapons, extract the weapon data (wp) from the game too.") + gap + sameFolder
                 + gap + tutorial);
    } else if (!contents.armors && !contents.weapons) {
        tell(title, QMessageBox::Warning,
             tr("Your extracted chunk folder is empty, or it holds neither the armor (pl) nor the weapon (wp) "
                "files.")
                 + gap + tr("For Garbwright to work, extract the armor and weapon data from the game.") + gap
                 + sameFolder + gap + tutorial);
    }
}

// Gives the folder a job may work in, or an empty text after the player has been told why there is
// none; a caller then stops without a message of its own. A removal is let through in one case
// more than an install, as said at its test below.
QString MainWindow::gameFolderForChange(Change change)
{
    if (gw::checkGameFolder(settings.gameFolder()) == gw::GameFolderState::NotSet) {
        tell(tr("Monster Hunter World folder"), QMessageBox::Warning,
            tr("The game folder is not set, so Garbwright does not know where to put or remove files.") + gap
                + tr("Choose the Monster Hunter World folder (the folder holding MonsterHunterWorld.exe) in "
                     "the next window."));
        pickGameFolder();
        // The picker stores a folder just when it holds the game, so a setting that is still empty
        // means the player cancelled. That needs no second message.
        if (gw::checkGameFolder(settings.gameFolder()) == gw::GameFolderState::NotSet)
            return QString();
    }
    // Read again, because the picker above may have stored a folder since the first test.
    const QString folder = settings.gameFolder();
    const gw::GameFolderState state = gw::checkGameFolder(folder);
    if (state == gw::GameFolderState::Ok && gw::isGameFolder(folder))
        return folder;
    // What Garbwright once installed into a folder without the game can still
    // be taken out: a removal goes by the record there and makes no folder.
    if (state == gw::GameFolderState::Ok && change == Change::Removal
        && gw::hasInstallRecord(gw::nativePcFolder(folder)))
        return folder;
    const QString again = tr("Choose the Monster Hunter World folder again with the \"...\" button under \"Monster "
                             "Hunter World folder\".");
    // A usable folder that holds the game has returned above, so Ok here means that the game's
    // program is not in it. A missing folder has a text of its own, and the remaining states are
    // worded by gw::describe().
    if (state == gw::GameFolderState::Ok)
        tell(tr("Monster Hunter World folder"), QMessageBox::Warning,
            tr("\"%1\" does not hold %2, so it is not the Monster Hunter World folder. Nothing was "
               "changed.")
                    .arg(QDir::toNativeSeparators(folder), gw::gameProgramName())
                + gap + again);
    else if (state == gw::GameFolderState::Missing)
        tell(tr("Monster Hunter World folder"), QMessageBox::Warning,
            tr("The game folder \"%1\" does not exist. Nothing was changed.").arg(QDir::toNativeSeparators(folder))
                + gap + again);
    else
        tell(tr("Monster Hunter World folder"), QMessageBox::Warning,
            gw::describe(state, folder) + QLatin1Char(' ') + tr("Nothing was changed.") + gap + again);
    return QString();
}

QString MainWindow::extractedFolderForInstall()
{
    const QString folder = settings.extractedFolder();
    // An unset folder is all that is refused here. Whether a folder holds the wanted look shows in
    // the job, which reports it as Missing, since that depends on the look.
    if (folder.isEmpty()) {
        tell(tr("Extracted chunk folder"), QMessageBox::Warning,
            tr("The extracted chunk folder is not set, so there is nothing to copy looks from. Nothing "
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
    // Ends without a word, because checkFoldersAtStart() has just shown the setup dialog for such
    // a folder. The game's program is not asked for, so a usable folder without it is still
    // recovered.
    if (gw::checkGameFolder(game) != gw::GameFolderState::Ok)
        return;
    const QString nativePc = gw::nativePcFolder(game);

    gw::JobRequest request;
    request.kind = gw::JobRequest::Kind::Recover;
    request.nativePc = nativePc;
    const gw::JobOutcome outcome = runJob(request);
    const gw::Result &result = outcome.result;
    // What the record said was under way before the recovery ran.
    const gw::InterruptedChange &before = outcome.interrupted;

    if (result.has(gw::ProblemKind::RecordUnreadable)) {
        // The counts of what was interrupted come from the record, so with an unreadable one there
        // is nothing to report. Repairing it is offered instead, and the result is not used
        // because nothing follows here.
        offerRepair(result, nativePc);
        return;
    }
    // The usual start ends here in silence: nothing was interrupted, the recovery met no problem
    // and no older copies remain. Any one of these being otherwise leads on to the message, so a
    // problem is told even when no change was under way.
    if (!before.readable || (!before.any() && result.ok() && result.keptCopies.isEmpty()))
        return;

    QStringList parts;
    // The folder is only said to be as it was when nothing stands in the way.
    const bool whole = result.ok() && result.keptCopies.isEmpty();
    // Three files under way, no problem and no kept copies give the first sentence. The same three
    // files with one problem give the second, which points to the list of problems put at the end.
    if (before.pendingFiles > 0 && whole)
        parts << tr("An install was interrupted the last time (%n file(s) under way). Garbwright undid it, so "
                    "the game folder is as it was before that install.",
                    nullptr, before.pendingFiles);
    else if (before.pendingFiles > 0)
        parts << tr("An install was interrupted the last time (%n file(s) under way). Garbwright undid what it "
                    "could; what it could not is said below.",
                    nullptr, before.pendingFiles);
    if (before.waitingFiles > 0 && result.restoredFiles > 0)
        parts << tr("%n of your own file(s) that an earlier install could not put back from %1 were put back now.",
                    nullptr, result.restoredFiles)
                     .arg(gw::keptOriginalsFolder(nativePc));
    // An interrupted removal is finished rather than undone, so each folder has its own sentence,
    // apart from the one on the install.
    for (const QString &folder : before.removals)
        parts << tr("A removal from nativePC/%1 was interrupted the last time. Garbwright finished it.").arg(folder);
    if (!result.keptCopies.isEmpty())
        parts << keptCopiesText(result.keptCopies);
    // Stays empty when the recovery met no problem, and the message then has no details to open.
    gw::Summary summary;
    if (!result.ok()) {
        summary = gw::summarize(result);
        parts << tr("Some files could not be sorted out:") + QLatin1Char('\n') + summary.text;
    }
    showMessage(parts.join(gap), Qt::PlainText, summary.details);
}

QString MainWindow::keptCopiesText(const QStringList &keptCopies) const
{
    // The folder named here is worked out from the stored game folder, so the setting must still
    // be the one the job worked in when this is called.
    return tr("These older copies of your own files stay in %1; look at them and delete them when you no longer "
              "need them:",
              nullptr, keptCopies.size())
               .arg(gw::keptOriginalsFolder(gw::nativePcFolder(settings.gameFolder())))
           + QLatin1Char('\n') + gw::shortList(keptCopies);
}

// Gives true when a repair was run and its result shown; the caller then stops. It gives false
// when no record is damaged or the player says No, and the caller goes on to report its own
// result, which still names the problem.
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
    // Without a reason the sentence ends in a plain full stop; with the reason "access denied" it
    // ends in " (access denied).".
    question += reason.isEmpty() ? QStringLiteral(".") : QStringLiteral(" (") + reason + QStringLiteral(").");
    question += QLatin1Char(' ')
                + tr("Until it is set aside, nothing can be installed or removed in this game folder.") + gap
                + tr("Set the damaged record aside and put back your own files that Garbwright kept? The files it "
                     "installed stay in the game folder as they are; you can delete them yourself.");
    if (!ask(question))
        return false;

    gw::JobRequest request;
    request.kind = gw::JobRequest::Kind::Repair;
    request.nativePc = nativePc;
    const gw::Result repair = runJob(request).result;

    QStringList parts;
    QString setAside;
    // The new name of the damaged record comes back in the list of problems, although it is the
    // good ending. If none is found, setting it aside did not work, and the sentence that says
    // installs work again is left out.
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
        // These two kinds were already told above, as the record set aside and the kept copies.
        // Counting them here would report a repair that went well as one with files left to sort
        // out.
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
    // The list was empty while the record could not be read. It is filled again now, and the
    // callers that get true do not need to do it.
    refreshInstalled();
    return true;
}

// ---------------------------------------------------------------------------
// Installed looks

void MainWindow::refreshInstalled()
{
    // Fills the list in two steps. The first reads the install record here and shows the rows at
    // once; the second compares the files in the background and marks the rows the player has
    // changed. Each call starts over and makes an earlier background check out of date.
    QTreeWidget *tree = ui->treeWidgetInstalled;
    tree->clear();
    ui->pushButtonRemoveSelected->setEnabled(false);
    const int generation = ++installedGeneration;
    installedPending = false;
    const QString game = settings.gameFolder();
    // Stays false until the record has been read without a problem. removeApplied() needs the
    // difference: an empty list with true means that nothing is installed, with false that it is
    // not known.
    installedListed = false;
    if (gw::checkGameFolder(game) != gw::GameFolderState::Ok) {
        // Sent on each way out that starts no background check, so that whoever waits for the
        // signal is not left waiting when there is nothing to compare.
        Q_EMIT installedChecked();
        return;
    }
    const QString nativePc = gw::nativePcFolder(game);
    gw::Result result;
    // The last argument is false here and true in the background call below: the check for changed
    // files is left out, since it would hold up the window.
    const QList<gw::InstalledLook> looks = gw::installedLooks(nativePc, result, false);
    installedListed = result.ok();
    const gw::ArmorCatalogue &armors = armorPage()->catalogue();
    const gw::WeaponCatalogue &weapons = weaponPage()->catalogue();

    for (const gw::InstalledLook &look : looks) {
        QString worn;
        QString where;
        QString lookName;
        const gw::layout::Target parsed = gw::layout::parseTarget(look.target);
        if (parsed.kind == gw::layout::Target::Kind::ArmorPiece) {
            const gw::Piece piece = parsed.piece;
            for (const gw::ArmorEntry &entry : armors.entries()) {
                // The record holds a model folder, not the name of an armor, so the first
                // catalogue entry with that folder and that piece gives the name. Mod entries are
                // passed over because they are looks and not something worn. If none fits, the row
                // shows the folder's name.
                if (!entry.isMod() && entry.modelFolderName() == parsed.modelFolder && entry.hasPiece(piece)) {
                    worn = entry.pieceName(piece);
                    break;
                }
            }
            if (worn.isEmpty())
                worn = parsed.modelFolder;
            where = (parsed.female ? tr("Female %1") : tr("Male %1")).arg(gw::pieceLabel(piece));
            if (const gw::ArmorEntry *entry = armors.find(look.lookKey))
                lookName = entry->hasPiece(piece) ? entry->pieceName(piece) : entry->name;
        } else if (parsed.kind == gw::layout::Target::Kind::Weapon) {
            const gw::WeaponEntry *target = weapons.find(parsed.weaponKey);
            worn = target ? target->name : parsed.weaponKey;
            where = target && target->part ? tr("Weapon part") : tr("Weapon");
            if (const gw::WeaponEntry *entry = weapons.find(look.lookKey))
                lookName = entry->name;
        } else {
            // A target that is neither an armor piece nor a weapon is still listed, under its
            // path, so that it can be selected and removed.
            worn = look.target;
        }
        // The catalogue's name comes first. The name in the record is used when the catalogue does
        // not know the look's key, as can happen when a mod has been taken out since.
        if (lookName.isEmpty())
            lookName = !look.lookName.isEmpty() ? look.lookName : tr("(not recorded)");

        auto *item = new QTreeWidgetItem(tree, {worn, where, lookName});
        // The row carries its target as data, because the texts are made for reading and may be
        // alike. removeSelected(), removeApplied() and markChangedInstalled() all find out by this
        // value what a row stands for.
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
            // Say call 5 started a check and call 6 finds no usable game folder and returns early.
            // checkedGeneration is still 5 while installedGeneration is 6, so the late result is
            // dropped and no row of the new list is marked by it.
            if (checkedGeneration == installedGeneration) {
                markChangedInstalled(installedCheck->result());
                installedPending = false;
                Q_EMIT installedChecked();
            }
        });
    }
    checkedGeneration = generation;
    installedPending = true;
    // This runs on a thread of the pool after the method has returned, so it takes its own copy of
    // the path and does not touch the tree. Problems are not kept, because the first reading
    // already set installedListed.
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
            // Rows are matched by target and not by position, since the two readings are separate
            // and need not give the same order.
            if (item->data(0, Qt::UserRole).toString() != look.target)
                continue;
            // The fourth column is left blank by refreshInstalled() and filled here, so an empty
            // cell means unchanged or not checked yet.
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
    const QTreeWidgetItem *item = selected.first();
    // The texts are copied out of the row before anything else happens. gameFolderForChange() may
    // let the player pick a folder, which fills the list again and deletes the row that `item`
    // points to.
    const QString target = item->data(0, Qt::UserRole).toString();
    const QString look = item->text(2);
    const QString worn = item->text(0);
    if (!ask(tr("Remove the look %1 from %2? Your own files it kept aside are put back.").arg(look, worn),
             tr("Remove look")))
        return;
    const QString game = gameFolderForChange(Change::Removal);
    if (game.isEmpty())
        return;
    gw::JobRequest request;
    request.kind = gw::JobRequest::Kind::Remove;
    request.nativePc = gw::nativePcFolder(game);
    // The target of one look limits the removal to that look. removeApplied() uses the same kind
    // of job with the top folder of all armor or all weapons.
    request.folder = target;
    const gw::JobOutcome outcome = runJob(request);
    showRemoval(outcome.result, target, tr("Removed the look %1 from %2.").arg(look, worn));
}

// ---------------------------------------------------------------------------
// Installs and removal

void MainWindow::transmogArmor(const gw::ArmorRequest &request)
{
    // A piece without a chosen look is left as the player wears it.
    if (request.pieces.isEmpty()) {
        showMessage(tr("No look is chosen yet, so nothing was installed.") + gap
                    + tr("Select an armor in the list, press an Apply button for each piece you want to change, "
                         "then press Transmog."));
        return;
    }
    // One piece from the extracted data is enough to need that folder. With mod looks alone the
    // player is not asked for it, and the job gets an empty path.
    const bool anyFromExtracted = std::any_of(request.pieces.cbegin(), request.pieces.cend(),
                                              [](const gw::ArmorPieceRequest &piece) { return !piece.look.isMod(); });
    const QString game = gameFolderForChange();
    if (game.isEmpty())
        return;
    // Only looks from the extracted data need the extracted folder; mod looks come from beside the program.
    const QString extracted = anyFromExtracted ? extractedFolderForInstall() : QString();
    if (anyFromExtracted && extracted.isEmpty())
        return;

    const QString nativePc = gw::nativePcFolder(game);
    gw::JobRequest job;
    job.kind = gw::JobRequest::Kind::Armor;
    job.nativePc = nativePc;
    job.extracted = extracted;
    job.modsFolder = gw::modsFolder();
    job.armor = request;
    const gw::JobOutcome outcome = runJob(job);
    // Done whatever the outcome was, even after a cancel: a job that did not succeed may still
    // have taken out an earlier look to make room.
    refreshInstalled();
    // The player closed the window during the job; runJob() has then set closing, and working out
    // a report would be of no use.
    if (closing)
        return;
    // If the player turns the repair down, the usual report follows and gives the unreadable
    // record as the reason.
    if (outcome.result.has(gw::ProblemKind::RecordUnreadable) && offerRepair(outcome.result, nativePc))
        return;
    if (outcome.cancelled) {
        showCancelled(outcome);
        return;
    }

    QStringList failures;
    QStringList details; // every file behind the failures, when the lines above do not name them all
    QList<QPair<QStringList, gw::Summary>> failed; // pieces whose install failed alike, and why
    QStringList partly;      // pieces of which some files are in place, one paragraph each
    QStringList pieceLines;  // look -> worn piece, for each piece installed
    QStringList written;
    int keptAside = 0; // the player's own files kept aside for the files written
    // Sorts the outcome of each piece into the lists from which one message is put together after
    // the loop, so that five pieces do not bring five boxes.
    for (const gw::LookOutcome &look : outcome.looks) {
        const QString label = gw::pieceLabel(look.piece);
        const gw::Summary summary = gw::summarize(look.result);
        switch (look.state) {
        case gw::LookOutcome::State::Installed:
            pieceLines << tr("%1: %2 → %3").arg(label, look.lookName, look.wornName);
            written << look.result.installedFiles;
            keptAside += look.keptAside;
            // Done: the preview no longer holds it, so a later Transmog or
            // another worn set does not put it in again unasked.
            armorPage()->clearChosen(look.piece);
            break;
        case gw::LookOutcome::State::NoWorn:
            failures << tr("%1: no worn piece is chosen for it, so it was not installed. Choose the piece you wear "
                           "in its \"Target:\" box, then press Transmog again.")
                            .arg(label);
            break;
        case gw::LookOutcome::State::SameItem:
            failures << tr("%1: %2 is the very piece you wear, so there is nothing to install over it. Choose "
                           "another look for this piece.")
                            .arg(label, look.lookName);
            break;
        case gw::LookOutcome::State::Missing:
            // The same state has two causes. A mod look lacks the folder for this piece inside its
            // mod; any other look is not in the extracted data, where extracting more can help.
            if (look.mod)
                failures << tr("%1: the mod \"%2\" has no \"%3\" folder. Choose another look for this piece.")
                                .arg(label, look.modFolder, QLatin1String(gw::pieceInfo(look.piece).modFolder));
            else
                failures << tr("%1: the look is missing from the extracted data (%2 not found). Extract the armor "
                               "chunk that holds it, or choose another look.")
                                .arg(label, look.source);
            break;
        case gw::LookOutcome::State::Empty:
            failures << tr("%1: the look's folder %2 holds no files, so nothing was installed.")
                            .arg(label, look.source);
            break;
        case gw::LookOutcome::State::Partly:
            // Part of the piece is in place (and in the installed looks panel).
            written << look.result.installedFiles;
            // The files of a partly installed piece go into the same totals as those of whole
            // pieces, so that the list of written files in the details is complete.
            keptAside += look.keptAside;
            // Unlike an installed piece, this one stays chosen on the armor page. Pressing
            // Transmog again therefore tries it once more, while the pieces that went in whole
            // have been cleared and are not installed a second time.
            partly << partlyInstalledText(label, int(look.result.installedFiles.size()), look.files, summary.text,
                                          buttonText(armorPage(), "commandLinkButtonTransmog"));
            if (!summary.details.isEmpty())
                details << label + QStringLiteral(":\n") + summary.details;
            break;
        case gw::LookOutcome::State::Cancelled:
        case gw::LookOutcome::State::Failed: {
            if (look.result.has(gw::ProblemKind::RenameCollision)) {
                if (!summary.details.isEmpty())
                    details << label + QStringLiteral(":\n") + summary.details;
                failures << label + QStringLiteral(": ") + summary.text + QLatin1Char('\n')
                                + tr("This piece was not installed: two of its files would get the same name. "
                                     "Check the look's folder in the extracted data.");
                break;
            }
            // A failure that stopped every piece (a full disk, another
            // Garbwright) is said once for all of them.
            const auto alike = std::find_if(failed.begin(), failed.end(), [&summary](const auto &group) {
                // Pieces are put together when both the short text and the details agree. If a
                // full disk stops five pieces, the message has one line with five names; a piece
                // whose details differ keeps a line of its own.
                return group.second.text == summary.text && group.second.details == summary.details;
            });
            if (alike != failed.end())
                alike->first << label;
            else
                failed.append({{label}, summary});
            break;
        }
        }
    }
    // Worded after the loop, when the names in each group are complete. These lines therefore
    // follow the failures that have their own sentence.
    for (const auto &group : std::as_const(failed)) {
        const QString labels = group.first.join(QStringLiteral(", "));
        if (!group.second.details.isEmpty())
            details << labels + QStringLiteral(":\n") + group.second.details;
        failures << labels + QStringLiteral(": ") + group.second.text;
    }

    // Success is told just when no piece failed and none is partly in. With the head installed,
    // the chest failed and the arms partly in, the text below first gives the chest's failure,
    // then the paragraph on the arms, then the sentence on the other pieces with the line for the
    // head.
    if (failures.isEmpty() && partly.isEmpty()) {
        tell(tr("Armor transmog"), QMessageBox::Information,
             installSummary(pieceLines, written, keptAside, outcome.result.keptCopies, nativePc), fileList(written));
        return;
    }
    QString text = tr("Not every piece could be transmogged:");
    if (!failures.isEmpty())
        text += gap + gw::shortList(failures);
    if (!partly.isEmpty())
        text += gap + partly.join(gap);
    // The success sentence only when a piece did go in.
    if (!pieceLines.isEmpty())
        text += gap + installSummary(pieceLines, written, keptAside, outcome.result.keptCopies, nativePc,
                                     tr("The other chosen pieces were installed."));
    else if (!outcome.result.keptCopies.isEmpty())
        text += gap + keptCopiesText(outcome.result.keptCopies);
    if (!written.isEmpty())
        details << fileList(written);
    tell(tr("Armor transmog"), QMessageBox::Warning, text, details.join(gap));
}

void MainWindow::showCancelled(const gw::JobOutcome &outcome)
{
    // Gathers what went wrong while the install was being undone. The problem that merely says
    // "cancelled" is left out, so that undo.ok() answers whether all of it could be taken back,
    // and the text and the icon follow from that.
    gw::Result undo;
    QStringList earlier; // pieces or weapons whose earlier look was taken out before the cancel
    for (const gw::LookOutcome &look : outcome.looks) {
        if (look.state != gw::LookOutcome::State::Cancelled)
            continue;
        for (const gw::Problem &problem : look.result.problems) {
            if (problem.kind != gw::ProblemKind::Cancelled)
                undo.problems << problem;
        }
        undo.keptCopies << look.result.keptCopies;
        if (look.replacedEarlier)
            earlier << (outcome.kind == gw::JobRequest::Kind::Armor ? gw::pieceLabel(look.piece) : look.wornName);
    }
    // Several pieces may name the same kept copy, and the player should read it once.
    undo.keptCopies.removeDuplicates();
    QString text = undo.ok() ? tr("Cancelled. Garbwright took out again every file this install had written and "
                                  "put back your own files, so the look was not installed.")
                             : tr("Cancelled. Garbwright took out again what this install had written, as far as "
                                  "it could; what it could not is said below.");
    if (!earlier.isEmpty())
        text += gap
                + tr("The looks installed earlier on %1 had already been removed to make room and are not back; "
                     "install them again if you want them.")
                      .arg(earlier.join(QStringLiteral(", ")));
    gw::Summary summary;
    if (!undo.ok()) {
        summary = gw::summarize(undo);
        text += gap + tr("Some files could not be sorted out:") + QLatin1Char('\n') + summary.text;
    }
    if (!undo.keptCopies.isEmpty())
        text += gap + keptCopiesText(undo.keptCopies);
    tell(tr("Install cancelled"), undo.ok() ? QMessageBox::Information : QMessageBox::Warning, text, summary.details);
}

QString MainWindow::installSummary(const QStringList &lines, const QStringList &written, int kept,
                                   const QStringList &keptCopies, const QString &nativePc,
                                   const QString &headline) const
{
    QString text = headline.isEmpty() ? tr("Done") : headline;
    if (!lines.isEmpty())
        text += QLatin1Char('\n') + lines.join(QLatin1Char('\n'));
    // Without a written file there is no count to give, and the sentences on files kept aside are
    // left out with it.
    if (written.isEmpty())
        return text;
    text += gap + tr("%n file(s) written to the game folder.", nullptr, written.size());
    // Of 12 files written, 3 may have replaced files of the player's own. The count of 12 comes
    // first, and this sentence follows in the same paragraph with the 3 and where they are.
    if (kept > 0)
        text += QLatin1Char(' ')
                + tr("%n of your own file(s) that were in the way are kept aside in %1 and are put back when you "
                     "remove the look.",
                     nullptr, kept)
                      .arg(gw::keptOriginalsFolder(nativePc));
    if (!keptCopies.isEmpty())
        text += gap + keptCopiesText(keptCopies);
    return text;
}

// Takes finished texts: `problems` as gw::summarize() words it and `button` as the player sees it
// on the page. Armor and weapons share the paragraph this way, each naming its own button.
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
    // The written paths are relative to nativePC. The prefix is added before the separators are
    // turned, so that on Windows the whole path reads with backslashes.
    for (const QString &file : written)
        lines << QDir::toNativeSeparators(QStringLiteral("nativePC/") + file);
    return lines.join(QLatin1Char('\n'));
}

void MainWindow::transmogWeapon(bool part)
{
    const std::optional<gw::WeaponRequest> request = weaponPage()->request(part);
    // The page gives no request while one of the choices is missing. Nothing has been asked of the
    // game folder at this point.
    if (!request) {
        tell(tr("Weapon transmog"), QMessageBox::Information,
             tr("Choose the weapon type, then the look you want on the left and the weapon you carry on the right, "
                "and press the button again."));
        return;
    }
    const QString game = gameFolderForChange();
    if (game.isEmpty())
        return;
    // An imported weapon comes from its mod, not from the extracted data.
    const bool fromMod = request->look.isMod();
    const QString extracted = fromMod ? QString() : extractedFolderForInstall();
    if (!fromMod && extracted.isEmpty())
        return;

    const QString nativePc = gw::nativePcFolder(game);
    gw::JobRequest job;
    job.kind = gw::JobRequest::Kind::Weapon;
    job.nativePc = nativePc;
    job.extracted = extracted;
    job.weapon = *request;
    const gw::JobOutcome outcome = runJob(job);
    if (outcome.looks.isEmpty())
        return;
    // A weapon request is for one look, so its first outcome is the one to report. The references
    // taken here point into `outcome`, which lives to the end of the method.
    const gw::LookOutcome &look = outcome.looks.constFirst();
    const gw::Result &result = look.result;
    const QString &desired = look.lookName;
    const QString &target = look.wornName;
    // In these two cases nothing was installed, so the list still holds. After the others it may
    // have changed, a failed or cancelled install included.
    if (look.state != gw::LookOutcome::State::Missing && look.state != gw::LookOutcome::State::SameItem)
        refreshInstalled();
    if (closing)
        return;

    if (result.has(gw::ProblemKind::RecordUnreadable) && offerRepair(result, nativePc))
        return;
    // The states that need their own message and buttons' names return from the switch; those that
    // break out of it share the ending below.
    switch (look.state) {
    case gw::LookOutcome::State::SameItem:
        tell(tr("Weapon transmog"), QMessageBox::Information,
             tr("\"%1\" is the very weapon you carry, so there is nothing to install over it. Choose another look "
                "on the left.")
                 .arg(desired));
        return;
    case gw::LookOutcome::State::Missing:
        tell(tr("Weapon transmog"), QMessageBox::Warning,
             tr("\"%1\" (%2) is missing from the extracted data: %3 was not found.")
                     .arg(desired, request->look.fileId, look.source)
                 + gap
                 + tr("Extract the weapon chunk that holds it into your extracted chunk folder, or choose another "
                      "look. Nothing was installed."));
        return;
    case gw::LookOutcome::State::Cancelled:
        showCancelled(outcome);
        return;
    case gw::LookOutcome::State::Partly: {
        const gw::Summary summary = gw::summarize(result);
        // The button named is the one the player pressed, which depends on whether the whole
        // weapon or a part was asked for, so that "press it again" points to the right one.
        QString text = partlyInstalledText(tr("%1 → %2").arg(desired, target), int(result.installedFiles.size()),
                                           look.files, summary.text,
                                           buttonText(weaponPage(), part ? "commandLinkButtonTransmogHilt"
                                                                         : "commandLinkButtonTransmogWeapon"));
        if (!result.keptCopies.isEmpty())
            text += gap + keptCopiesText(result.keptCopies);
        QStringList details;
        if (!summary.details.isEmpty())
            details << summary.details;
        details << fileList(result.installedFiles);
        tell(tr("Weapon transmog"), QMessageBox::Warning, text, details.join(gap));
        return;
    }
    case gw::LookOutcome::State::Failed: {
        const gw::Summary summary = gw::summarize(result);
        QString text = tr("\"%1\" could not be installed over \"%2\":").arg(desired, target) + QLatin1Char('\n')
                       + summary.text;
        if (result.has(gw::ProblemKind::RenameCollision))
            text += gap
                    + tr("Nothing was installed: two files of the model would end up with the same name. Check the "
                         "model's folder in your extracted chunk folder.");
        tell(tr("Weapon transmog"), QMessageBox::Warning, text, summary.details);
        return;
    }
    case gw::LookOutcome::State::NoWorn:
    case gw::LookOutcome::State::Empty:
    case gw::LookOutcome::State::Installed:
        break;
    }

    // An empty look folder installs nothing and gets a sentence in place of the summary; the icon
    // below becomes a warning for it as well.
    QString text = look.state == gw::LookOutcome::State::Empty
        ? tr("The folder %1 holds no files, so nothing was installed.").arg(look.source)
        : installSummary({tr("%1 → %2").arg(desired, target)}, result.installedFiles, look.keptAside,
                         result.keptCopies, nativePc);
    QStringList leftOut = result.leftOut;
    leftOut.removeDuplicates();
    if (!leftOut.isEmpty()) {
        // A look with a companion model (a bow's arrows) put over a weapon without one.
        text += gap
                + tr("\"%1\" has no companion model, so these files of \"%2\" were left out:").arg(target, desired)
                + QLatin1Char('\n') + gw::shortList(nativePaths(leftOut));
    }
    tell(tr("Weapon transmog"),
         look.state == gw::LookOutcome::State::Empty ? QMessageBox::Warning : QMessageBox::Information, text,
         result.installedFiles.isEmpty() ? QString() : fileList(result.installedFiles));
}


void MainWindow::showRemoval(const gw::Result &result, const QString &folder, const QString &headline)
{
    // The common ending of a single removal and a removal of all. The list is filled again first,
    // whatever the result. The caller's headline is used when no problem came up; otherwise the
    // problems take its place, while the paragraphs after it are added in both cases.
    refreshInstalled();
    if (closing)
        return;
    const QString nativePc = gw::nativePcFolder(settings.gameFolder());
    if (result.has(gw::ProblemKind::RecordUnreadable) && offerRepair(result, nativePc))
        return;

    QString text;
    gw::Summary summary;
    if (result.ok()) {
        text = headline;
    } else {
        summary = gw::summarize(result);
        text = tr("Some files could not be removed or put back:") + QLatin1Char('\n') + summary.text;
    }
    // Files left in place because the player changed them are no problem for result.ok(): the
    // removal can count as done and still have this paragraph.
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
    // The folder named is the one the removal was asked for: the target of a single look, or the
    // top folder when all looks of a kind were removed.
    if (result.foreignFilesLeft > 0) {
        text += gap
                + tr("%n file(s) under nativePC/%1 were not installed by Garbwright and were left in place.",
                     nullptr, result.foreignFilesLeft)
                      .arg(folder);
    }
    tell(tr("Removal"), result.ok() ? QMessageBox::Information : QMessageBox::Warning, text, summary.details);
}

void MainWindow::removeApplied(const QString &topFolder)
{
    const bool weapons = topFolder == gw::layout::weaponTop();
    const QString game = gameFolderForChange(Change::Removal);
    if (game.isEmpty())
        return;
    // What the installed looks panel lists of each kind; when the record
    // could not be read it lists nothing, and the removal below says why.
    int armorLooks = 0;
    int weaponLooks = 0;
    QTreeWidget *tree = ui->treeWidgetInstalled;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        const QString target = tree->topLevelItem(i)->data(0, Qt::UserRole).toString();
        // The slash belongs to the comparison: a top folder "wp" matches "wp/one" but not
        // "wpx/one".
        armorLooks += target.startsWith(gw::layout::armorTop() + QLatin1Char('/')) ? 1 : 0;
        weaponLooks += target.startsWith(gw::layout::weaponTop() + QLatin1Char('/')) ? 1 : 0;
    }
    const int these = weapons ? weaponLooks : armorLooks;
    const int others = weapons ? armorLooks : weaponLooks;
    // Pressing the weapon button with no weapon look and 2 armor looks installed gives others = 2
    // and the sentence that sends the player to Armors. When the record could not be read,
    // installedListed is false and the removal goes on, so that its result can name the reason.
    if (these == 0 && installedListed) {
        QString text;
        if (others == 0)
            text = weapons ? tr("No weapon looks are installed, so there is nothing to remove.")
                           : tr("No armor looks are installed, so there is nothing to remove.");
        else if (weapons)
            text = others == 1 ? tr("No weapon looks are installed; 1 armor look is, switch to Armors to remove it.")
                               : tr("No weapon looks are installed; %1 armor looks are, switch to Armors to remove "
                                    "them.")
                                     .arg(others);
        else
            text = others == 1
                ? tr("No armor looks are installed; 1 weapon look is, switch to Weapons to remove it.")
                : tr("No armor looks are installed; %1 weapon looks are, switch to Weapons to remove them.")
                      .arg(others);
        tell(tr("Removal"), QMessageBox::Information, text);
        return;
    }
    const QString question = weapons
        ? tr("Remove every weapon look Garbwright installed? Your own files it kept aside are put back.")
        : tr("Remove every armor look Garbwright installed? Your own files it kept aside are put back.");
    if (!ask(question))
        return;
    gw::JobRequest request;
    request.kind = gw::JobRequest::Kind::Remove;
    request.nativePc = gw::nativePcFolder(game);
    request.folder = topFolder;
    const gw::JobOutcome outcome = runJob(request);
    QString headline;
    // Worded from the numbers counted before the removal, because showRemoval() fills the list
    // again before it shows the text.
    if (weapons)
        headline = these == 1 ? tr("Removed the weapon look Garbwright had installed.")
                              : tr("Removed all %1 weapon looks Garbwright had installed.").arg(these);
    else
        headline = these == 1 ? tr("Removed the armor look Garbwright had installed.")
                              : tr("Removed all %1 armor looks Garbwright had installed.").arg(these);
    showRemoval(outcome.result, topFolder, headline);
}

// ---------------------------------------------------------------------------
// Jobs

gw::JobOutcome MainWindow::runJob(gw::JobRequest request)
{
    // Copied out before the request is moved into the job, because the progress display still
    // needs it afterwards.
    const gw::JobRequest::Kind kind = request.kind;
    gw::Job job(std::move(request));
    // Points to a local object while the loop below runs. cancelJob(), jobRunning() and
    // closeEvent() reach the job through it, so it must be null again before this method returns.
    currentJob = &job;

    // Nothing else may be asked of the game folder meanwhile; the window
    // still paints, and Cancel and closing the window still answer.
    QWidget *content = centralWidget();
    // The earlier state is put back at the end instead of simply enabling the content, so that
    // content which was disabled before the job stays disabled.
    const bool contentWasEnabled = content->isEnabled();
    content->setEnabled(false);
    menuBar()->setEnabled(false);

    QEventLoop loop;
    // Connected before the job starts, so that the end of a very short one is not missed and the
    // loop does not wait for ever.
    connect(&job, &gw::Job::finished, &loop, &QEventLoop::quit);
    QElapsedTimer running;
    running.start();
    QTimer tick;
    // The job's progress is asked for twenty times a second. The slot uses this method's local
    // objects by reference; that holds because the timer is stopped, and goes away, before the job
    // does.
    tick.setInterval(50);
    connect(&tick, &QTimer::timeout, this, [&] {
        // Only a job that takes a while shows: a quick one would just flicker.
        if (running.elapsed() < ShowProgressAfterMs && !jobBar->isVisible())
            return;
        showJobProgress(job, kind);
    });
    job.start();
    tick.start();
    loop.exec();
    tick.stop();

    jobBar->hide();
    statusBar()->hide();
    // The button may have been disabled by a click or by showJobProgress(), and the next job needs
    // it again.
    jobCancel->setEnabled(true);
    content->setEnabled(contentWasEnabled);
    menuBar()->setEnabled(true);
    // Cleared before the window is closed: with a job still set, closeEvent() would refuse once
    // more.
    currentJob = nullptr;
    if (closeWhenDone) {
        // Set before the caller sees the outcome, so that its messages are left out. The close
        // itself comes through the event loop and now finds no job to wait for.
        closing = true;
        QTimer::singleShot(0, this, &QWidget::close);
    }
    // The window paints its enabled pages before the outcome is read and said.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    return job.outcome();
}

void MainWindow::runBusy(const std::function<void()> &work, const QString &what)
{
    // Does for any function what runJob() does for a job, but without a way to cancel. The work
    // runs on another thread and so must not touch widgets. busyWork stands in for currentJob, so
    // that closeEvent() knows to wait.
    QWidget *content = centralWidget();
    const bool contentWasEnabled = content->isEnabled();
    content->setEnabled(false);
    menuBar()->setEnabled(false);
    busyWork = true;

    QEventLoop loop;
    QFutureWatcher<void> watcher;
    connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
    QTimer show;
    show.setSingleShot(true);
    connect(&show, &QTimer::timeout, this, [&] {
        jobLabel->setText(what);
        jobProgress->setRange(0, 0);
        // There is nothing to cancel here, so the button is grey and its tool tip says why; the
        // range of 0 to 0 above makes the bar show movement instead of a share.
        jobCancel->setEnabled(false);
        jobCancel->setToolTip(tr("This cannot be stopped half-way; it ends in a moment."));
        statusBar()->show();
        jobBar->show();
    });
    show.start(ShowProgressAfterMs);
    watcher.setFuture(QtConcurrent::run(work));
    // Short work may have ended already, and then there is no need to enter the loop. The wait
    // after it makes sure that the work is over before the objects it uses go out of scope.
    if (!watcher.isFinished())
        loop.exec();
    watcher.waitForFinished();
    // Work that ends before the delay is up stops the timer here, and the bar does not show at
    // all.
    show.stop();

    jobBar->hide();
    statusBar()->hide();
    jobCancel->setEnabled(true);
    content->setEnabled(contentWasEnabled);
    menuBar()->setEnabled(true);
    busyWork = false;
    if (closeWhenDone) {
        closing = true;
        QTimer::singleShot(0, this, &QWidget::close);
    }
}

void MainWindow::showJobProgress(const gw::Job &job, gw::JobRequest::Kind kind)
{
    const gw::JobControl::Progress progress = job.progress();
    QString what;
    switch (kind) {
    case gw::JobRequest::Kind::Armor:
    case gw::JobRequest::Kind::Weapon:
        // An install that is being cancelled still runs while it takes its files out again, which
        // needs a text of its own or the window would seem to ignore the click.
        what = job.cancelRequested() ? tr("Cancelling: taking the install out again...") : tr("Installing the look...");
        break;
    case gw::JobRequest::Kind::Remove:
        what = tr("Removing the looks...");
        break;
    case gw::JobRequest::Kind::Recover:
    case gw::JobRequest::Kind::Repair:
        what = tr("Sorting out the game folder...");
        break;
    }
    // Once a cancel is asked for, the count of copied files no longer tells how much is left, so
    // the bar changes to unknown length. The same happens while the totals are not known yet.
    if (progress.filesTotal > 0 && !job.cancelRequested()) {
        what += QLatin1Char(' ')
                + tr("%1 of %2 files, %3 of %4 MB")
                      .arg(progress.files)
                      .arg(progress.filesTotal)
                      .arg(progress.bytes / (1024 * 1024))
                      .arg(progress.bytesTotal / (1024 * 1024));
        // A fixed scale of 1000 steps, because byte counts can be larger than the int the bar
        // takes. 150 of 600 MB gives 0.25 and so step 250; if the total size is 0, 3 of 12 files
        // gives the same 250.
        jobProgress->setRange(0, 1000);
        const double done = progress.bytesTotal > 0 ? double(progress.bytes) / double(progress.bytesTotal)
                                                     : double(progress.files) / double(progress.filesTotal);
        jobProgress->setValue(int(qBound(0.0, done, 1.0) * 1000));
    } else {
        jobProgress->setRange(0, 0); // under way, length unknown
    }
    jobLabel->setText(what);
    // The button works when the job can be cancelled and has not been asked to yet. For a job that
    // cannot stop, the tool tip gives the reason.
    jobCancel->setEnabled(job.canCancel() && !job.cancelRequested());
    jobCancel->setToolTip(job.canCancel() ? QString()
                                          : tr("A removal cannot be stopped half-way; it ends in a moment."));
    // Shown after the texts are set, so that it does not flash up with those of an earlier job.
    // The status bar holds it and is hidden between jobs, so both have to be shown.
    if (!jobBar->isVisible()) {
        statusBar()->show();
        jobBar->show();
    }
}

bool MainWindow::jobRunning() const
{
    return currentJob != nullptr;
}

void MainWindow::cancelJob()
{
    // Asks the job to stop and returns at once; runJob() still waits for its end, so the outcome
    // covers the undoing too. Without a job this does nothing.
    if (currentJob)
        currentJob->cancel();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (busyWork) {
        // A mod being read or imported: the window closes once that has ended.
        event->ignore();
        closeWhenDone = true;
        return;
    }
    // Nothing is running, so the window closes in the usual way. This is also where the close sent
    // by runJob() or runBusy() ends up.
    if (!currentJob) {
        QMainWindow::closeEvent(event);
        return;
    }
    // Refused for now whatever the player answers: runJob() is still in its event loop and uses
    // this window.
    event->ignore();
    // The closing is already settled; a second try must not bring the question again.
    if (closeWhenDone)
        return;
    if (currentJob->canCancel()) {
        // Just an install that can be taken back brings the question. A job that cannot be
        // cancelled goes on to its end, and the window closes after it without asking.
        if (!ask(tr("An install is under way. Cancel it and close Garbwright? What it wrote so far is taken out "
                    "again."),
                 tr("Install under way")))
            return;
        // currentJob is still valid even if the job ended while the question stood open: runJob()
        // cannot go on before this call, which runs inside its event loop, has returned.
        currentJob->cancel();
    }
    // The window closes as soon as the job has ended.
    closeWhenDone = true;
}

// ---------------------------------------------------------------------------
// Notices and help

void MainWindow::showArmorHelp()
{
    // Each text is escaped by itself before it is joined with the markup. A "<" or "&" in a
    // translation then shows as that character and cannot disturb the page, and the addresses in
    // the links are treated the same way.
    const QString p = QStringLiteral("</p><p>");
    QString text =
        QStringLiteral("<html><head/><body><p>")
        + tr("1) First choose the armor you wear: a whole set in the Target box, or each piece in the boxes on "
             "the right (Transmog Preview).")
              .toHtmlEscaped()
        + p
        + tr("Samurai layered armor makes this easier: if you have it, choose it as the target.").toHtmlEscaped()
        + p
        + tr("If you don't have it, choose every piece you wear in the boxes on the right (Transmog Preview).")
              .toHtmlEscaped()
        + p
        + tr("If the piece you wear is an Alpha or Beta piece and that version is not in the target list, choose "
             "the low rank version. For example:")
              .toHtmlEscaped()
        + p
        + tr("My character wears the Odogaron Alpha helm and I want it to look like the Nergigante Beta helm. I "
             "choose Odogaron as the target: the look goes on both the low rank Odogaron helm and the Odogaron "
             "Alpha helm.")
              .toHtmlEscaped()
        + p
        + tr("The same goes for armors without Alpha and Beta versions: a look put on Jagras goes on all the low "
             "rank and high rank Jagras armors.")
              .toHtmlEscaped()
        + p
        + tr("2) Choose a look in the list on the left and apply the pieces you want. You can combine pieces of "
             "different armors.")
              .toHtmlEscaped()
        + p
        + tr("3) When the Transmog Preview shows every piece you want, press Transmog, and you are done!")
              .toHtmlEscaped()
        + p + tr("To see the change in the game, unequip the armor and equip it again.").toHtmlEscaped() + p
        + tr("If you tick Swap gender, the look is installed for the other gender.").toHtmlEscaped()
        + QStringLiteral("</p><p><a href=\"")
        + helpAddress(settings, Settings::Link::ArmorTutorial).toHtmlEscaped() + QStringLiteral("\">")
        + tr("Armor transmog help page").toHtmlEscaped() + QStringLiteral("</a></p>");
    // A page of its own on armor transmog without the layered armor, where one is set.
    const QString withoutLayered = settings.link(Settings::Link::ArmorTutorialNoLayered);
    // This link has no bundled page to fall back on, so the paragraph is left out while no address
    // is set.
    const QString more = withoutLayered.isEmpty()
        ? QString()
        : QStringLiteral("<p><a href=\"") + withoutLayered.toHtmlEscaped() + QStringLiteral("\">")
              + tr("Armor transmog without the samurai layered armor (web page)").toHtmlEscaped()
              + QStringLiteral("</a></p>");
    text += more + QStringLiteral("</body></html>");
    showMessage(gw::stripEmptyLinks(text), Qt::RichText);
}

void MainWindow::openLink(const QString &link)
{
    const QUrl url(link);
    // A local page can be checked before opening, which gives a clearer message than a failed
    // opening. Web addresses go straight on.
    if (url.isLocalFile() && !QFileInfo::exists(url.toLocalFile())) {
        tell(tr("Help page"), QMessageBox::Warning,
            tr("The help page %1 is missing beside the program. Unpack Garbwright again to get it back.")
                .arg(QDir::toNativeSeparators(url.toLocalFile())));
        return;
    }
    // The opener's answer counts, whether it is the one set with setUrlOpener() or the desktop's.
    // On false the message gives the path or the address, so that the player can open it by hand.
    const bool opened = urlOpener() ? urlOpener()(url) : QDesktopServices::openUrl(url);
    if (!opened)
        tell(tr("Help page"), QMessageBox::Warning,
            tr("Could not open %1. Open it in your web browser yourself.")
                .arg(url.isLocalFile() ? QDir::toNativeSeparators(url.toLocalFile()) : link));
}

void MainWindow::showModsListEmpty()
{
    const QString html = QStringLiteral("<html><head/><body><p>") + tr("Your mods list is empty.").toHtmlEscaped()
        + QStringLiteral("</p><p>") + tr("How to add armor mods is explained on the help page:").toHtmlEscaped()
        + QStringLiteral(" <a href=\"") + helpAddress(settings, Settings::Link::ModsTutorial).toHtmlEscaped()
        + QStringLiteral("\">") + tr("Armor mods help page").toHtmlEscaped() + QStringLiteral("</a></p></body></html>");
    showMessage(gw::stripEmptyLinks(html), Qt::RichText);
}

void MainWindow::weaponListsRefilled()
{
    // The type box means nothing while every type is listed.
    ui->comboBoxWeaponType->setEnabled(!weaponPage()->everyType());
}

// Asks isHidden() and not isVisible(), because modeChanged() hides the page itself, while
// isVisible() is also false when the page is chosen but the whole window is not on screen.
void MainWindow::weaponTypeChosen(int type)
{
    // The game does not take heavy bowgun models from nativePC.
    if (type == gw::HeavyBowgunType && !ui->widgetWeapons->isHidden()) {
        tell(tr("Heavy bowgun"), QMessageBox::Warning,
             tr("Sorry, heavy bowgun looks don't work.") + QLatin1Char('\n')
                 + tr("You can still try: the tool swaps every model you choose, but the game does not show the "
                      "result."));
    }
}

void MainWindow::showPictureNotKept(const QString &why)
{
    tell(tr("Your picture"), QMessageBox::Warning,
         why + gap + tr("The picture was not kept. Check that the folder beside Garbwright can be written to, or "
                        "choose another picture."));
}

void MainWindow::showAbout()
{
    const QString text =
        QStringLiteral("<h3>Garbwright %1</h3><p>").arg(QStringLiteral(GARBWRIGHT_VERSION).toHtmlEscaped())
        + tr("Armor and weapon transmog for Monster Hunter World.").toHtmlEscaped() + QStringLiteral("</p><p>")
        + tr("Licence: %1").arg(QStringLiteral(GARBWRIGHT_LICENCE)).toHtmlEscaped() + QStringLiteral("</p><p>")
        + tr("Built with Qt %1, running with Qt %2.")
              .arg(QStringLiteral(QT_VERSION_STR), QString::fromLatin1(qVersion()))
              .toHtmlEscaped()
        + QStringLiteral("</p>");
    // The shared box is given another title and the program's icon for this one message, then both
    // are put back. Setting NoIcon also drops the pixmap, which would otherwise show beside the
    // next message.
    const QString title = messageBox.windowTitle();
    messageBox.setWindowTitle(tr("About Garbwright"));
    messageBox.setIconPixmap(windowIcon().pixmap(64, 64));
    showMessage(text, Qt::RichText);
    messageBox.setIcon(QMessageBox::NoIcon);
    messageBox.setWindowTitle(title);
}

void MainWindow::tell(const QString &title, QMessageBox::Icon icon, const QString &text, const QString &details)
{
    // The icon has to be set before showMessage(), because setBoxText() takes its width off the
    // room for the text. Title, icon and the least width of the buttons' row are put back
    // afterwards; a long title would otherwise leave later boxes too wide. This holds while the
    // window closes too, when showMessage() returns without showing the box.
    const QString before = messageBox.windowTitle();
    auto *buttons = messageBox.findChild<QDialogButtonBox *>();
    messageBox.setWindowTitle(title);
    messageBox.setIcon(icon);
    if (buttons)
        buttons->setMinimumWidth(titleRoom(messageBox));
    showMessage(text, Qt::PlainText, details);
    messageBox.setIcon(QMessageBox::NoIcon);
    messageBox.setWindowTitle(before);
    if (buttons)
        buttons->setMinimumWidth(titleRoom(messageBox));
}

// The menu has stored the language before it sends the signal, so this is just the notice. The
// texts already on screen stay as they are until the next start.
void MainWindow::languageChanged(const QString &code, const QString &name)
{
    Q_UNUSED(code)
    tell(tr("Language"), QMessageBox::Information,
         tr("The language is now %1. Restart Garbwright for the change to take effect.").arg(name)
             + QLatin1Char('\n')
             + tr("I am looking for translators who would like to help translate the tool, armor names "
                  "included.")
             + QLatin1Char('\n')
             + tr("If you would like to help, please contact me through the tool's page on Nexus Mods."));
}
