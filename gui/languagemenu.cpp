/*
 * Builds an exclusive group of checkable actions from the translation files it finds, and turns a
 * click into a stored setting and a signal. The code cut from the file name travels as the
 * action's data to choose(), which stores it before it emits, so a listener already reads the new
 * language from the settings.
 */
#include "gui/languagemenu.h"

#include "core/appfolder.h"
#include "gui/settings.h"

#include <QAction>
#include <QActionGroup>
#include <QDir>
#include <QIcon>
#include <QLocale>
#include <QMenu>

LanguageMenu::LanguageMenu(QMenu *menu, Settings &settings, QObject *parent)
    : QObject(parent)
    , settings(settings)
    , group(new QActionGroup(menu))
{
    group->setExclusive(true);
    const QString folder = gw::applicationFolder() + QStringLiteral("/languages");
    const QStringList files = QDir(folder).entryList(QStringList(QStringLiteral("translation_*.qm")));
    for (const QString &file : files) {
        // "translation_pt_BR.qm" gives "pt_BR".
        QString code = file;
        code.truncate(code.lastIndexOf(QLatin1Char('.')));
        // Cuts up to the first underscore, so the second one in "pt_BR" survives.
        code.remove(0, code.indexOf(QLatin1Char('_')) + 1);
        const QIcon icon(QStringLiteral("%1/%2.png").arg(folder, code));
        auto *action = new QAction(icon, languageName(code), menu);
        action->setCheckable(true);
        action->setChecked(code == settings.language());
        action->setData(code);
        menu->addAction(action);
        group->addAction(action);
    }
    connect(group, &QActionGroup::triggered, this, [this](QAction *action) { choose(action->data().toString()); });
}

QString LanguageMenu::languageName(const QString &code)
{
    if (code == QLatin1String("en"))
        return QStringLiteral("English");
    if (code == QLatin1String("cn"))
        return QStringLiteral("Chinese");
    if (code == QLatin1String("kr"))
        return QStringLiteral("Korean");
    if (code == QLatin1String("jp"))
        return QStringLiteral("Japanese");
    // Any other language by its own name ("de" gives "Deutsch").
    const QLocale locale(code);
    // QLocale falls back to the C locale for a code it does not know; that case must end as
    // "Unknown".
    const QString native = locale.language() == QLocale::C ? QString() : locale.nativeLanguageName();
    return native.isEmpty() ? QStringLiteral("Unknown") : native;
}

void LanguageMenu::choose(const QString &code)
{
    // Clicking the action that is already checked triggers the group too; without this test it
    // would announce a change.
    if (settings.language() == code)
        return;
    settings.setLanguage(code);
    Q_EMIT languageChanged(code, languageName(code));
}
