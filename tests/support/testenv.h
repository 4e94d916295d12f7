#ifndef GARBWRIGHT_TESTENV_H
#define GARBWRIGHT_TESTENV_H

#include <QColor>
#include <QList>
#include <QMap>
#include <QPair>
#include <QObject>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

// A fresh world for one test: a temporary application folder (armors/, mods/,
// languages/, weapons/) that the program uses as its own, a settings store in
// a temporary folder (never the user's), and empty game and extracted folders.
class TestEnv
{
public:
    TestEnv();
    ~TestEnv();
    TestEnv(const TestEnv &) = delete;
    TestEnv &operator=(const TestEnv &) = delete;

    QString root;      // everything below lives here
    QString app;       // application folder
    QString game;      // game folder (empty)
    QString extracted; // extracted chunk folder (empty)

    void setSetting(const QString &key, const QVariant &value);
    QVariant setting(const QString &key) const;
    void removeSetting(const QString &key);

    // Both folder settings pointing at a game folder and an extracted folder
    // that holds "pl" and "wp": a start with no message.
    void setCompleteFolders();

    // The six placeholder images in the application's armors/ folder.
    void writePlaceholders();

    bool ok() const { return dir.isValid(); }

private:
    QTemporaryDir dir;
};

// Writes a PNG of the given size and colour, creating its folder.
bool writeImage(const QString &path, int width, int height, const QColor &color, const char *format = "PNG");

// Writes `content` to `path`, creating its folder.
bool writeFile(const QString &path, const QByteArray &content);
// The bytes of a file; "<missing>" when it cannot be read.
QByteArray readFile(const QString &path);

// Every entry below `root` (hidden ones included, links not followed), as
// sorted relative paths; folders end with "/". None for a missing folder.
QStringList entriesBelow(const QString &root);

// Every entry below `root` (hidden ones included, links not followed):
// relative path -> "dir" for a folder, otherwise the SHA-256 of the file's
// bytes ("unreadable" when it cannot be read). Paths in `leaveOut` are skipped.
QMap<QString, QString> treeSnapshot(const QString &root, const QStringList &leaveOut = QStringList());

// Every file below `root` (hidden ones included) by "/"-separated relative
// path, with its content. Files below `skip` (relative) are left out.
QMap<QString, QByteArray> filesBelow(const QString &root, const QString &skip = QString());

// Answers modal boxes while it lives: records the text of every message box and
// closes it; records the title of every folder dialog and answers it with the
// next queued folder ("" or none queued = cancel).
class ModalAnswerer : public QObject
{
    Q_OBJECT
public:
    explicit ModalAnswerer(QObject *parent = nullptr);

    QStringList messages;      // message texts, in the order shown
    QList<Qt::TextFormat> formats; // the text format each message was shown with
    QStringList dialogs;       // folder dialog titles, in the order shown
    QStringList events;        // both, as "message: ..." and "dialog: ...", in order
    QStringList folderAnswers; // answers for the next folder dialogs

    void clear();
    QStringList takeMessages();

private:
    void poll();
    QTimer timer;
};

// Collects Qt debug output while it lives.
class DebugCapture
{
public:
    DebugCapture();
    ~DebugCapture();
    QStringList lines() const;
};

#endif

// Compiles a translation file for context "MainWindow" with lrelease: each
// pair is a source text and its translation.
bool makeTranslation(const QString &qmPath, const QList<QPair<QString, QString>> &messages);
