#ifndef GARBWRIGHT_LANGUAGEMENU_H
#define GARBWRIGHT_LANGUAGEMENU_H

#include <QObject>
#include <QString>

class QActionGroup;
class QMenu;
class Settings;

// The Language menu: one checkable action per translation file
// (languages/translation_<code>.qm beside the program), with the flag
// languages/<code>.png as its icon. Choosing a language other than the stored
// one stores it; it takes effect at the next start. The stored language is checked.
class LanguageMenu : public QObject
{
    Q_OBJECT

public:
    LanguageMenu(QMenu *menu, Settings &settings, QObject *parent = nullptr);

    // The English name of the codes the first translations used (en, cn, kr,
    // jp), the language's own name for other codes ("de": "Deutsch"), and
    // "Unknown" for codes that name no language.
    static QString languageName(const QString &code);

Q_SIGNALS:
    // A language other than the stored one was chosen and stored.
    void languageChanged(const QString &code, const QString &name);

private:
    void choose(const QString &code);

    Settings &settings;
    QActionGroup *group = nullptr;
};

#endif
