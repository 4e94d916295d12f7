/*
 * Starts the program: it names the application, picks and installs the interface language, then
 * either prints what the main window shows or runs it. The order in runApplication() matters: the
 * names come before the settings are opened, since they decide where those are stored, and the
 * translator is installed before the window is built, so that its texts are translated as they are
 * created.
 */
#include "gui/startup.h"

#include "core/appfolder.h"
#include "gui/mainwindow.h"
#include "gui/settings.h"

#include <QApplication>
#include <QDebug>
#include <QLocale>
#include <QTextStream>
#include <QTranslator>

#ifdef Q_OS_WIN
#include <windows.h>

#include <cstdio>
#endif

namespace gw {

namespace {

// The program is a windowed one on Windows: it has no standard output of its
// own unless one was handed to it (a pipe, a file). Started from a console,
// it writes to that console instead.
void useParentConsoleForOutput()
{
#ifdef Q_OS_WIN
    // A handle that already exists means the output goes to a pipe or a file, and it is left
    // alone. Attaching fails when the parent has no console, and then stdout stays as it is.
    const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    if ((out == nullptr || out == INVALID_HANDLE_VALUE) && AttachConsole(ATTACH_PARENT_PROCESS)) {
        FILE *stream = nullptr;
        // Attaching alone does not connect the C stream to the console, so stdout is reopened on
        // it.
        freopen_s(&stream, "CONOUT$", "w", stdout);
    }
#endif
}

} // namespace

void setApplicationIdentity()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Garbwright"));
    QCoreApplication::setOrganizationDomain(QString());
    QCoreApplication::setApplicationName(QStringLiteral("velrond"));
}

QString systemLanguageCode(const QString &localeName)
{
    // Cutting at the last underscore keeps a script part: "zh_Hans_CN" gives "zh_Hans".
    const int underscore = localeName.lastIndexOf(QLatin1Char('_'));
    return underscore < 0 ? localeName : localeName.left(underscore);
}

TranslationChoice loadStartupTranslation(Settings &settings, QTranslator &translator, const QString &appFolder,
                                         const QString &localeName)
{
    TranslationChoice choice;
    const QString stored = settings.language();
    if (stored.isEmpty()) {
        const QString code = systemLanguageCode(localeName);
        choice.firstStart = true;
        choice.fileName = appFolder + QStringLiteral("/languages/translation_") + code + QStringLiteral(".qm");
        choice.loaded = translator.load(choice.fileName);
        // The code is stored even when no file for it could be loaded, so the next start takes the
        // other branch with the same code.
        settings.setLanguage(code);
    } else {
        // The name has no ending here because QTranslator::load() also tries it with ".qm" added.
        choice.fileName = QStringLiteral("translation_") + stored;
        choice.directory = appFolder + QStringLiteral("/languages/");
        choice.loaded = translator.load(choice.fileName, choice.directory);
        qDebug() << choice.loaded;
        qDebug() << choice.fileName << choice.directory;
    }
    return choice;
}

QString printWindowOption()
{
    return QStringLiteral("--print-window");
}

int runApplication(QApplication &app)
{
    setApplicationIdentity();
    const QString localeName = QLocale::system().name();
    // Installed for the whole run, so it lives until the process ends.
    auto *translator = new QTranslator;
    {
        // The block closes the settings before the window is built; QSettings writes out pending
        // changes when it is destroyed.
        Settings settings;
        loadStartupTranslation(settings, *translator, applicationFolder(), localeName);
    }
    QCoreApplication::installTranslator(translator);

    if (QCoreApplication::arguments().contains(printWindowOption())) {
        const MainWindow window(nullptr, MainWindow::Start::Inspect);
        // Called before the first output, so the text goes to the console when there is one to
        // attach to.
        useParentConsoleForOutput();
        QTextStream(stdout) << window.describeContents();
        return 0;
    }
    MainWindow window;
    window.show();
    return app.exec();
}

} // namespace gw
