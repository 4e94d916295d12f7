#ifndef GARBWRIGHT_STARTUP_H
#define GARBWRIGHT_STARTUP_H

#include <QString>

class QApplication;
class QTranslator;
class Settings;

namespace gw {

// Organization "Garbwright", no domain, application "velrond": the names under
// which the settings are stored.
void setApplicationIdentity();

// The language code of a locale name: the part before its last "_" ("en_US"
// gives "en"); a name without "_" ("C") is its own code.
QString systemLanguageCode(const QString &localeName);

// What start-up did about the interface language.
struct TranslationChoice
{
    bool firstStart = false; // no language was stored yet
    QString fileName;        // the file name passed to the translator
    QString directory;       // the folder passed with it (empty on a first start)
    bool loaded = false;
};

// On a first start (no language stored) loads the system language's file
// from <appFolder>/languages/ and stores the code; later starts load the stored
// language and write two debug lines (the result, then the file and folder).
TranslationChoice loadStartupTranslation(Settings &settings, QTranslator &translator, const QString &appFolder,
                                         const QString &localeName);

// Identity, translation, the main window, the event loop; returns the loop's exit code.
// With "--print-window" among the arguments the window is built without its
// start-up questions, what it shows is written to standard output
// (MainWindow::describeContents) and 0 is returned without an event loop.
int runApplication(QApplication &app);

// The option that prints the window's contents instead of running it.
QString printWindowOption(); // "--print-window"

} // namespace gw

#endif
