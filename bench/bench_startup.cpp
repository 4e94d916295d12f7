// bench_startup: how long the real main window takes to be constructed and
// shown, next to a bare QMainWindow built from the same forms (the window's
// form with plain widgets for the two pages, and the two page forms set up on
// them) with no catalogues, no settings and no folder checks: the floor for
// putting those widgets on screen. Runs on the offscreen platform with a
// temporary application folder (a copy of the program's assets) and a
// temporary settings store holding complete folder settings, so the window
// shows no message. Runs alternate between the two, after one untimed run of
// each, and the medians are compared.
//
// A third series starts the window on a game folder where a large look
// (3030 files, 296 MiB) is installed: the installed-looks panel lists it at
// start, and the files are read for the player's changes in the background.
//
// Usage: bench_startup [repetitions]   (default 15)
// Last lines: "ratio installed=<y>" (window with the large install / bare),
// then "ratio startup=<x>" (window median / bare median).

#include "benchutil.h"
#include "gui/mainwindow.h"
#include "gui/startup.h"

#include "core/appfolder.h"
#include "core/pipeline.h"
#include "gamedata.h"
#include "ui_armorpage.h"
#include "ui_barewindow.h"
#include "ui_weaponpage.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QSettings>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace {

using bench::median;
using bench::out;



bool copyFolder(const QString &from, const QString &to)
{
    if (!QDir().mkpath(to))
        return false;
    const QDir base(from);
    QDirIterator it(from, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString target = to + QLatin1Char('/') + base.relativeFilePath(path);
        if (!QDir().mkpath(QFileInfo(target).absolutePath()) || !QFile::copy(path, target))
            return false;
    }
    return true;
}

// The window's forms on a plain QMainWindow, as the window lays them out at
// start: the armor page shown, the weapon page and its type box hidden.
class BareWindow
{
public:
    BareWindow()
    {
        form.setupUi(&window);
        armor.setupUi(form.widgetArmors);
        weapon.setupUi(form.widgetWeapons);
        form.widgetWeapons->hide();
        form.comboBoxWeaponType->hide();
    }

    QMainWindow window;

private:
    Ui::BareMainWindow form;
    Ui::ArmorPage armor;
    Ui::WeaponPage weapon;
};

// Delivers what show() posted (layout, expose, the first paint).
void settleEvents()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
    }
}

void destroyLater()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

double timeBare()
{
    QElapsedTimer timer;
    timer.start();
    auto bare = std::make_unique<BareWindow>();
    bare->window.show();
    settleEvents();
    const double ms = timer.nsecsElapsed() / 1e6;
    bare.reset();
    destroyLater();
    return ms;
}

double timeWindow()
{
    QElapsedTimer timer;
    timer.start();
    auto window = std::make_unique<MainWindow>();
    window->show();
    settleEvents();
    const double ms = timer.nsecsElapsed() / 1e6;
    window.reset();
    destroyLater();
    return ms;
}

// The offscreen platform warns at every window shown that it cannot pass on
// size hints; that says nothing about the run.
QtMessageHandler defaultHandler = nullptr;
void quietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.contains(QLatin1String("propagateSizeHints")))
        return;
    if (defaultHandler)
        defaultHandler(type, context, message);
}

// Whether the settings can be kept away from the user's own: on Windows they
// live in the registry, which QSettings::setPath does not redirect.
bool privateSettingsPossible()
{
#ifdef Q_OS_WIN
    return false;
#else
    return true;
#endif
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    defaultHandler = qInstallMessageHandler(quietHandler);
    QApplication app(argc, argv);
    if (!privateSettingsPossible()) {
        out() << "bench_startup: not run here: the window's settings would be the user's own (the registry)\n";
        return 0;
    }
    int repetitions = 15;
    if (argc > 1)
        repetitions = std::max(1, QString::fromLocal8Bit(argv[1]).toInt());

    QTemporaryDir root;
    if (!root.isValid()) {
        out() << "bench_startup: no temporary folder\n";
        return 1;
    }
    const QString appFolder = root.path() + QStringLiteral("/app");
    const QString game = root.path() + QStringLiteral("/game");
    const QString extracted = root.path() + QStringLiteral("/extracted");
    if (!copyFolder(QStringLiteral(GARBWRIGHT_ASSETS_DIR), appFolder)) {
        out() << "bench_startup: could not copy the assets from " << GARBWRIGHT_ASSETS_DIR << "\n";
        return 1;
    }
    for (const QString &folder : {appFolder + QStringLiteral("/mods"), appFolder + QStringLiteral("/weapons"),
                                  extracted + QStringLiteral("/pl"), extracted + QStringLiteral("/wp"), game})
        QDir().mkpath(folder);
    QFile program(game + QStringLiteral("/MonsterHunterWorld.exe"));
    if (!program.open(QIODevice::WriteOnly)) {
        out() << "bench_startup: could not write the stand-in game program\n";
        return 1;
    }
    program.close();

    gw::setApplicationIdentity();
    const QString settingsFolder = root.path() + QStringLiteral("/settings");
    for (auto format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        QSettings::setPath(format, QSettings::UserScope, settingsFolder);
        QSettings::setPath(format, QSettings::SystemScope, settingsFolder + QStringLiteral("/system"));
    }
    {
        QSettings settings(QStringLiteral("Garbwright"), QStringLiteral("velrond"));
        settings.setValue(QStringLiteral("MHWFolder"), game);
        settings.setValue(QStringLiteral("ExtractedFolder"), extracted);
        settings.setValue(QStringLiteral("language"), QStringLiteral("en"));
    }
    gw::setApplicationFolder(appFolder);

    // A message box at start would wait for an answer: close any that comes
    // up, and count it, as the time then is not a start's.
    int modals = 0;
    QTimer closer;
    closer.setInterval(5);
    QObject::connect(&closer, &QTimer::timeout, [&modals] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            ++modals;
            dialog->reject();
        }
    });
    closer.start();

    // The game folder with a large look installed, as bench_install's.
    const QString bigGame = root.path() + QStringLiteral("/biggame");
    {
        QDir().mkpath(bigGame);
        QFile stand(bigGame + QStringLiteral("/MonsterHunterWorld.exe"));
        if (!stand.open(QIODevice::WriteOnly)) {
            out() << "bench_startup: could not write the stand-in game program\n";
            return 1;
        }
        gendata::Sizes sizes;
        sizes.filesPerPiece = 600;
        sizes.bytesPerFile = 100 * 1024;
        const QString looks = root.path() + QStringLiteral("/looks");
        gendata::writeArmorLook(looks, QStringLiteral("f"), 68, 2, sizes);
        QList<gw::LookInstall> pieces;
        for (const char *piece : {"helm", "body", "arm", "wst", "leg"}) {
            const QString word = QLatin1String(piece);
            pieces << gw::LookInstall{looks + QStringLiteral("/pl/f_equip/pl068_0002/") + word,
                                      QStringLiteral("pl/f_equip/pl004_0000/") + word,
                                      gw::RenameRule::armorPiece(QStringLiteral("004"), QStringLiteral("0000"), false),
                                      QStringLiteral("set:Big"), QStringLiteral("Big")};
        }
        for (const gw::Result &result : gw::installPlans(gw::planInstalls(pieces), bigGame + QStringLiteral("/nativePC"))) {
            if (!result.ok()) {
                out() << "bench_startup: could not install the large look\n";
                return 1;
            }
        }
    }
    const auto useGame = [](const QString &folder) {
        QSettings settings(QStringLiteral("Garbwright"), QStringLiteral("velrond"));
        settings.setValue(QStringLiteral("MHWFolder"), folder);
    };
    // The look at changed files goes on after the window is shown; it is let
    // finish (not timed) so that it does not slow the runs that follow.
    const auto timeWindowInstalled = [&] {
        useGame(bigGame);
        const double ms = timeWindow();
        QThreadPool::globalInstance()->waitForDone();
        useGame(game);
        return ms;
    };

    timeBare();
    timeWindow();
    timeWindowInstalled();
    QVector<double> bare;
    QVector<double> window;
    QVector<double> installed;
    for (int i = 0; i < repetitions; ++i) {
        if (i % 2 == 0) {
            bare << timeBare();
            window << timeWindow();
            installed << timeWindowInstalled();
        } else {
            installed << timeWindowInstalled();
            window << timeWindow();
            bare << timeBare();
        }
    }
    gw::setApplicationFolder(QString());

    if (modals > 0) {
        out() << "bench_startup: " << modals << " message box(es) came up at start; the times are not a start's\n";
        return 1;
    }
    const double bareMedian = median(bare);
    const double windowMedian = median(window);
    out() << "repetitions: " << repetitions << "\n";
    out() << "bare window (forms only): median " << QString::number(bareMedian, 'f', 2) << " ms\n";
    out() << "main window:              median " << QString::number(windowMedian, 'f', 2) << " ms\n";
    out() << "main window, large look installed: median " << QString::number(median(installed), 'f', 2) << " ms\n";
    out() << "ratio installed=" << QString::number(bareMedian > 0 ? median(installed) / bareMedian : 0, 'f', 2)
          << "\n";
    out() << "ratio startup=" << QString::number(bareMedian > 0 ? windowMedian / bareMedian : 0, 'f', 2) << "\n";
    return 0;
}
