// The Language menu: one action per translation file beside the program.
#include "mainwindow/mainwindow.h"

#include "mainwindow/appfolder.h"
#include "ui_mainwindow.h"

#include <QAction>
#include <QActionGroup>
#include <QDir>
#include <QIcon>
#include <QSettings>

namespace {
QString languageName(const QString &code)
{
    if (code == QLatin1String("en"))
        return QStringLiteral("English");
    if (code == QLatin1String("cn"))
        return QStringLiteral("Chinese");
    if (code == QLatin1String("kr"))
        return QStringLiteral("Korean");
    if (code == QLatin1String("jp"))
        return QStringLiteral("Japanese");
    return QStringLiteral("Unknown");
}
} // namespace

void MainWindow::buildLanguageMenu()
{
    auto *group = new QActionGroup(ui->menuLanguage);
    group->setExclusive(true);
    connect(group, SIGNAL(triggered(QAction *)), this, SLOT(slotLanguageChanged(QAction *)));

    languagePath = gw::applicationFolder();
    languagePath.append(QStringLiteral("/languages"));
    const QStringList files = QDir(languagePath).entryList(QStringList(QStringLiteral("translation_*.qm")));

    if (settings->value(QStringLiteral("language")).toString() == QLatin1String("en"))
        ui->labelTrCredit->hide();

    for (const QString &file : files) {
        QString code = file;
        code.truncate(code.lastIndexOf(QLatin1Char('.')));
        code.remove(0, code.indexOf(QLatin1Char('_')) + 1);
        const QIcon icon(QStringLiteral("%1/%2.png").arg(languagePath).arg(code));
        auto *action = new QAction(icon, languageName(code), this);
        action->setCheckable(true);
        action->setData(code);
        ui->menuLanguage->addAction(action);
        group->addAction(action);
    }
}

void MainWindow::slotLanguageChanged(QAction *action)
{
    if (action)
        changeLanguage(action->data().toString());
}

void MainWindow::changeLanguage(QString code)
{
    if (settings->value(QStringLiteral("language")).toString() == code)
        return;
    settings->setValue(QStringLiteral("language"), code);
    const QString name = languageName(code);
    showMessage(tr("Current Language changed to %1 restart the application to take effect").arg(name)
                + QLatin1Char('\n')
                + tr("Am looking for translators that are willing to help translate the tool including all the "
                     "armors names")
                + QLatin1Char('\n') + tr("If you are willing to help please contact me on the nexus mod page"));
}
