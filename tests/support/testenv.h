#ifndef GARBWRIGHT_TESTENV_H
#define GARBWRIGHT_TESTENV_H

// The core test world plus what widget tests need: images, answered modal
// boxes and compiled translations.
#include "coreenv.h"

#include <QColor>
#include <QMessageBox>
#include <QTimer>
#include <QUrl>

// Writes a PNG of the given size and colour, creating its folder.
bool writeImage(const QString &path, int width, int height, const QColor &color, const char *format = "PNG");

// Answers modal boxes while it lives: records the text of every message box and
// closes it; records the text of every Yes/No question and answers it with the
// next queued answer (Yes when none is queued); records the title of every
// folder dialog and answers it with the next queued folder ("" or none queued =
// cancel).
class ModalAnswerer : public QObject
{
    Q_OBJECT
public:
    explicit ModalAnswerer(QObject *parent = nullptr);

    QStringList messages;      // message texts, in the order shown
    QStringList details;       // the detailed text of each message
    QStringList titles;        // the window title of each message
    QList<int> widths;         // the width each message box was shown with
    QList<QRect> frames;        // where each message box was shown, its frame included
    QList<QRect> detailsFrames; // the same with its details open; null for a box without details
    QList<Qt::TextFormat> formats; // the text format each message was shown with
    QStringList questions;     // Yes/No question texts, in the order asked
    QList<QMessageBox::StandardButton> answers; // answers for the next questions
    QStringList dialogs;       // folder dialog titles, in the order shown
    QStringList dialogFolders; // the folder each folder dialog opened at
    QStringList events;        // both, as "message: ..." and "dialog: ...", in order
    QStringList folderAnswers; // answers for the next folder dialogs
    // What to do in the setup dialog, one step at a time: "game" and
    // "extracted" press a picker (answered from folderAnswers), "parent"
    // takes the folder above, "link" activates the help link, "done" and
    // "later" close it. With no step left it is closed with "Set up later".
    // Each time the dialog is seen, and after each step, events get
    // "setup: <game state> | <extracted state>".
    QStringList setupSteps;

    void clear();
    QStringList takeMessages();

private:
    void poll();
    QTimer timer;
};

// Where the window's first start looks for Steam in these tests (no Steam folder
// unless set), and the help pages the window opened instead of a browser.
QStringList &testSteamRoots();
QList<QUrl> &openedUrls();

// Copies the compiled test translation tests/translations/<name>.ts (context
// "MainWindow") to `qmPath`.
bool copyTranslation(const QString &name, const QString &qmPath);

#endif
