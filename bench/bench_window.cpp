// bench_window: whether the window stays responsive while a large look
// installs. The real main window (offscreen, with its settings and
// application folder in a temporary folder) installs the same large armor
// look as bench_install (five pieces, 600 files of 100 KiB each in every
// piece's mod/ folder) through its Transmog button, while a timer on the
// window's thread ticks every 5 ms. The longest gap between two ticks is how
// long the window could not paint or answer a click.
//
// Usage: bench_window [runs]   (default 3)
// Last line: "window longest-gap median=<ms> ms install median=<s> s".

#include "benchutil.h"
#include "gamedata.h"

#include "core/appfolder.h"
#include "core/settingsstore.h"
#include "core/steam.h"
#include "gui/armorpage.h"
#include "gui/mainwindow.h"
#include "gui/settings.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <algorithm>

namespace {

using bench::median;
using bench::out;



} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int runs = args.size() > 1 ? qMax(1, args.at(1).toInt()) : 3;

    QTemporaryDir base;
    if (!base.isValid()) {
        out() << "error: no temporary folder\n";
        return 1;
    }
    const QString root = base.path();
    gw::setApplicationFolder(root + QStringLiteral("/app"));
    gw::useSettingsFile(root + QStringLiteral("/settings.ini"));
    QDir().mkpath(root + QStringLiteral("/app/mods"));
    const QString game = root + QStringLiteral("/game");
    const QString extracted = root + QStringLiteral("/extracted");
    QDir().mkpath(game);
    QFile program(game + QLatin1Char('/') + gw::gameProgramName());
    program.open(QIODevice::WriteOnly);
    program.close();
    gendata::Sizes sizes;
    sizes.filesPerPiece = 600;
    sizes.bytesPerFile = 100 * 1024;
    const QStringList written = gendata::writeArmorLook(extracted, QStringLiteral("f"), 12, 0, sizes);
    QDir().mkpath(extracted + QStringLiteral("/wp"));
    {
        Settings settings;
        settings.setGameFolder(game);
        settings.setExtractedFolder(extracted);
        settings.setLanguage(QStringLiteral("en"));
    }
    out() << "large look: " << written.size() << " files, "
          << QString::number(written.size() * sizes.bytesPerFile / (1024.0 * 1024.0), 'f', 1) << " MiB; " << runs
          << " runs\n";
    out().flush();

    // Every message box is closed as soon as it shows.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
    });
    closer.start(20);

    QVector<double> gaps;
    QVector<double> durations;
    for (int run = 0; run < runs; ++run) {
        QDir(game + QStringLiteral("/nativePC")).removeRecursively();
        MainWindow window(nullptr, MainWindow::Start::Inspect);
        window.show();
        ArmorPage *page = window.armorPage();
        const gw::ArmorEntry *look = nullptr;
        for (const gw::ArmorEntry &entry : page->catalogue().entries()) {
            if (!entry.isMod() && entry.modelFolderName() == QLatin1String("pl012_0000"))
                look = &entry;
        }
        if (!look) {
            out() << "error: no set with the models pl012_0000\n";
            return 1;
        }
        window.findChild<QComboBox *>(QStringLiteral("comboBoxArmorType"))->setCurrentIndex(int(look->kind));
        auto *list = page->findChild<QListWidget *>(QStringLiteral("listWidgetArmors"));
        const QList<QListWidgetItem *> items = list->findItems(look->name, Qt::MatchExactly);
        if (items.isEmpty()) {
            out() << "error: " << look->name << " is not in the list\n";
            return 1;
        }
        list->setCurrentItem(items.first());
        page->findChild<QAbstractButton *>(QStringLiteral("pushButtonApplyAllArmor"))->click();

        QElapsedTimer clock;
        qint64 last = 0;
        qint64 longest = 0;
        qint64 longestAt = 0;
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, [&] {
            const qint64 now = clock.nsecsElapsed();
            if (now - last > longest) {
                longest = now - last;
                longestAt = now;
            }
            last = now;
        });
        clock.start();
        tick.start(5);
        page->findChild<QAbstractButton *>(QStringLiteral("commandLinkButtonTransmog"))->click();
        const double seconds = clock.nsecsElapsed() / 1e9;
        tick.stop();
        const int installed = int(QDir(game + QStringLiteral("/nativePC/pl/f_equip/pl004_0000")).exists());
        if (!installed) {
            out() << "error: nothing was installed\n";
            return 1;
        }
        gaps << longest / 1e6;
        durations << seconds;
        out() << "run " << run + 1 << ": install " << QString::number(seconds, 'f', 2) << " s, longest gap "
              << QString::number(longest / 1e6, 'f', 1) << " ms, ending at "
              << QString::number(longestAt / 1e9, 'f', 2) << " s\n";
        out().flush();
    }
    out() << "window longest-gap median=" << QString::number(median(gaps), 'f', 1)
          << " ms install median=" << QString::number(median(durations), 'f', 2) << " s\n";
    return 0;
}
