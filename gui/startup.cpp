#include "app/startup.h"

#include "mainwindow/appfolder.h"
#include "mainwindow/mainwindow.h"

#include <QApplication>
#include <QDebug>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

namespace gw {

void setApplicationIdentity()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Garbwright"));
    QCoreApplication::setOrganizationDomain(QString());
    QCoreApplication::setApplicationName(QStringLiteral("velrond"));
}

QString systemLanguageCode(const QString &localeName)
{
    QString code = localeName;
    code.truncate(code.lastIndexOf(QLatin1Char('_')));
    return code;
}

TranslationChoice loadStartupTranslation(QSettings &settings, QTranslator &translator,
                                         const QString &appFolder, const QString &localeName)
{
    TranslationChoice choice;
    const QString stored = settings.value(QStringLiteral("language")).toString();
    if (stored == QLatin1String("")) {
        const QString code = systemLanguageCode(localeName);
        choice.firstStart = true;
        choice.fileName = appFolder + QStringLiteral("/languages/") + QStringLiteral("translation_") + code
                          + QStringLiteral(".qm");
        choice.loaded = translator.load(choice.fileName);
        settings.setValue(QStringLiteral("language"), code);
    } else {
        choice.fileName = QStringLiteral("translation_") + stored;
        choice.directory = appFolder + QStringLiteral("/languages/");
        choice.loaded = translator.load(choice.fileName, choice.directory);
        qDebug() << choice.loaded;
        qDebug() << choice.fileName << choice.directory;
    }
    return choice;
}

int runApplication(QApplication &app)
{
    setApplicationIdentity();
    const QString localeName = QLocale::system().name();
    // Installed for the whole run, so it lives until the process ends.
    auto *translator = new QTranslator;
    QSettings settings(QStringLiteral("Garbwright"), QStringLiteral("velrond"));
    loadStartupTranslation(settings, *translator, applicationFolder(), localeName);
    QCoreApplication::installTranslator(translator);

    MainWindow window;
    window.show();
    return app.exec();
}

} // namespace gw
