#ifndef GARBWRIGHT_COREENV_H
#define GARBWRIGHT_COREENV_H

#include <QList>
#include <QMap>
#include <QPair>
#include <QObject>
#include <QProcess>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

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
    QString settingsFile; // the INI file every settings store of the program opens

    void setSetting(const QString &key, const QVariant &value);
    QVariant setting(const QString &key) const;
    void removeSetting(const QString &key);

    // Both folder settings pointing at a game folder that holds an empty
    // stand-in MonsterHunterWorld.exe and an extracted folder that holds "pl"
    // and "wp": a start with no message.
    void setCompleteFolders();

    // The six placeholder images in the application's armors/ folder (widget
    // tests only: it draws with Qt Gui).
    void writePlaceholders();

    bool ok() const { return dir.isValid(); }

private:
    QTemporaryDir dir;
};

// Writes `content` to `path`, creating its folder.
bool writeFile(const QString &path, const QByteArray &content);
// Makes `linkPath` a link to `target` (an existing file or folder) that the
// program takes for a link: a symbolic link; on Windows, where QFile::link
// makes a .lnk shortcut (a plain file), a symbolic link through the system, or
// for a folder a junction when no symbolic link may be made. False, with the
// system's reason in `why` and nothing left at `linkPath`, when this system
// makes neither; tests then skip with that reason.
bool makeLink(const QString &target, const QString &linkPath, QString *why);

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

// Holds a file the way a running game does, so that it can be neither
// replaced nor removed until release(). On Windows a second process opens it
// without sharing (the helper program holdopen.exe beside the tests); on
// Linux the file is bind-mounted onto itself (root only), which makes the
// system refuse to rename over it or remove it as busy. `held` says whether
// it worked, `why` why not.
class FileHolder
{
public:
    explicit FileHolder(const QString &path);
    ~FileHolder();
    FileHolder(const FileHolder &) = delete;
    FileHolder &operator=(const FileHolder &) = delete;
    void release();

    bool held = false;
    QString why;

private:
    std::unique_ptr<QProcess> process; // Windows: the helper holding the file
    QString mounted;                   // Linux: the file mounted onto itself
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
