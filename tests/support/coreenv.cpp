/*
 * Gives tests a world of their own: a folder tree with app, game, extracted and settings folders,
 * to which the program's application folder and settings are redirected. Free functions write,
 * link and read files in it and take snapshots of a tree that can be compared before and after an
 * action. DebugCapture collects debug messages through a process-wide handler, and FileHolder
 * keeps a file busy until it is released. What a system may not allow, such as links or held
 * files, is reported with a reason, so a test can tell that apart from a failure of the program.
 */
#include "coreenv.h"

#include "core/appfolder.h"
#include "core/settingsstore.h"

#include <QCoreApplication>
#include <QDir>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QProcess>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#include <winioctl.h>

#include <cstring>
#include <vector>
#endif

TestEnv::TestEnv()
{
    root = dir.path();
    app = root + QStringLiteral("/app");
    game = root + QStringLiteral("/game");
    extracted = root + QStringLiteral("/extracted");
    for (const QString &sub : {QStringLiteral("/app/armors"), QStringLiteral("/app/mods"),
                               QStringLiteral("/app/languages"), QStringLiteral("/app/weapons"),
                               QStringLiteral("/game"), QStringLiteral("/extracted"), QStringLiteral("/settings")})
        QDir().mkpath(root + sub);

    // QSettings objects made without arguments take their location from these names.
    QCoreApplication::setOrganizationName(QStringLiteral("Garbwright"));
    QCoreApplication::setOrganizationDomain(QString());
    QCoreApplication::setApplicationName(QStringLiteral("velrond"));
    const QString settingsDir = root + QStringLiteral("/settings");
    // Every store the program opens is this file: the registry (Windows) and
    // the home folder stay untouched. It is not set back when the test world
    // goes, so that a store opened later cannot reach the player's either.
    settingsFile = settingsDir + QStringLiteral("/garbwright.ini");
    gw::useSettingsFile(settingsFile);
    // Whatever Qt itself keeps in files goes here too.
    for (auto format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        // setPath() does not reach QSettings objects that already exist, and it has no effect on
        // the Windows registry, which is why useSettingsFile() is called as well.
        QSettings::setPath(format, QSettings::UserScope, settingsDir);
        QSettings::setPath(format, QSettings::SystemScope, settingsDir + QStringLiteral("/system"));
    }
    gw::setApplicationFolder(app);
}

TestEnv::~TestEnv()
{
    // Only the application folder is set back; the settings redirection stays in force.
    gw::setApplicationFolder(QString());
}

void TestEnv::setSetting(const QString &key, const QVariant &value)
{
    // Goes through gw::openSettings(), so the value lands in the file chosen by the constructor.
    gw::openSettings()->setValue(key, value);
}

QVariant TestEnv::setting(const QString &key) const
{
    return gw::openSettings()->value(key);
}

void TestEnv::removeSetting(const QString &key)
{
    gw::openSettings()->remove(key);
}

// Makes the two folder settings point at folders with the expected content: "pl" and "wp" in the
// extracted folder, the program file in the game folder. Without this call the constructor leaves
// both folders empty and sets neither key.
void TestEnv::setCompleteFolders()
{
    QDir().mkpath(extracted + QStringLiteral("/pl"));
    QDir().mkpath(extracted + QStringLiteral("/wp"));
    // An empty stand-in for the game's program, by which the game folder is recognised.
    writeFile(game + QStringLiteral("/MonsterHunterWorld.exe"), QByteArray());
    setSetting(QStringLiteral("MHWFolder"), game);
    setSetting(QStringLiteral("ExtractedFolder"), extracted);
}

// Creates the missing parent folders and replaces the content of an existing file. A write that
// takes fewer bytes than given counts as a failure.
bool writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    return file.write(content) == content.size();
}

#ifdef Q_OS_WIN
namespace {

// The pointer goes into the string's own buffer, so it holds only while `text` lives unchanged.
// The cast relies on wchar_t having 16 bits, as it does on Windows.
const wchar_t *wide(const QString &text)
{
    return reinterpret_cast<const wchar_t *>(text.utf16());
}

// Has to be called straight after the failing call, since a later system call may replace the
// error code.
QString lastError()
{
    return qt_error_string(int(GetLastError()));
}

// Makes the empty folder `link` a junction to the folder `target` (both
// native, absolute): a mount-point reparse point whose substitute name is the
// NT path of the target. Empty when done, else the system's reason.
QString makeJunction(const QString &target, const QString &link)
{
    // This fails when something already has that name, and the early return keeps the clean-up
    // below from removing a folder that was not made here.
    if (!CreateDirectoryW(wide(link), nullptr))
        return lastError();
    const QString substitute = QStringLiteral("\\??\\") + target;
    const int substituteBytes = substitute.size() * int(sizeof(wchar_t));
    const int printBytes = target.size() * int(sizeof(wchar_t));
    // The mount-point buffer: tag, data length, reserved, then four offsets
    // and lengths (in bytes) into the two names, each ended by a 0.
    const int pathBytes = substituteBytes + printBytes + 2 * int(sizeof(wchar_t));
    // For the target C:\t the substitute name takes 16 bytes and the print name 8, so pathBytes is
    // 16 + 8 + 4 = 28 and dataBytes is 8 + 28 = 36. With the 8 header bytes the buffer has 44.
    const int dataBytes = 4 * int(sizeof(WORD)) + pathBytes;
    const int headerBytes = int(sizeof(DWORD)) + 2 * int(sizeof(WORD));
    // The zero fill supplies the 0 that ends each name; the copies below bring only the
    // characters.
    std::vector<char> buffer(size_t(headerBytes + dataBytes), 0);
    char *at = buffer.data();
    const auto put = [&at](auto value) {
        memcpy(at, &value, sizeof value);
        at += sizeof value;
    };
    put(DWORD(IO_REPARSE_TAG_MOUNT_POINT));
    // The length counts what follows the 8 header bytes, not the whole buffer.
    put(WORD(dataBytes));
    put(WORD(0));
    put(WORD(0));                                 // substitute name offset
    put(WORD(substituteBytes));                   // substitute name length
    // Offsets count from the start of the names, and the print name starts after the first one's
    // closing 0: at 16 + 2 = 18 in the example.
    put(WORD(substituteBytes + sizeof(wchar_t))); // print name offset
    put(WORD(printBytes));                        // print name length
    memcpy(at, substitute.utf16(), size_t(substituteBytes));
    memcpy(at + substituteBytes + sizeof(wchar_t), target.utf16(), size_t(printBytes));

    // Backup semantics are needed to open a folder at all; the other flag opens the folder itself
    // instead of following a reparse point.
    HANDLE handle = CreateFileW(wide(link), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    QString why;
    if (handle == INVALID_HANDLE_VALUE) {
        why = lastError();
    } else {
        DWORD returned = 0;
        if (!DeviceIoControl(handle, FSCTL_SET_REPARSE_POINT, buffer.data(), DWORD(buffer.size()), nullptr, 0,
                             &returned, nullptr))
            why = lastError();
        CloseHandle(handle);
    }
    // Takes away the empty folder of a failed attempt. The handle must be closed by then, as it
    // was opened without sharing.
    if (!why.isEmpty())
        RemoveDirectoryW(wide(link));
    return why;
}

} // namespace
#endif

// Makes a link and then checks it with Qt's own test, so true means that a link is really there.
// On Windows a symbolic link is tried first and a junction second; `reason` gathers why each
// attempt failed, and `why` is written only on failure.
bool makeLink(const QString &target, const QString &linkPath, QString *why)
{
    QDir().mkpath(QFileInfo(linkPath).absolutePath());
    // What the system made must be what the program takes for a link, else a
    // test that needs one would prove nothing.
    const auto isLinkNow = [&linkPath] {
        const QFileInfo info(linkPath);
        return info.isSymbolicLink() || info.isJunction();
    };
    QString reason;
#ifdef Q_OS_WIN
    // QFile::link makes a .lnk shortcut here, which is no link at all.
    const QString nativeTarget = QDir::toNativeSeparators(QFileInfo(target).absoluteFilePath());
    const QString nativeLink = QDir::toNativeSeparators(QFileInfo(linkPath).absoluteFilePath());
    // Windows has separate link types for files and folders, so the target's kind must be known
    // beforehand; a target that does not exist is treated as a file.
    const bool folder = QFileInfo(target).isDir();
    const DWORD flags = SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE | (folder ? SYMBOLIC_LINK_FLAG_DIRECTORY : 0);
    bool made = false;
    if (!CreateSymbolicLinkW(wide(nativeLink), wide(nativeTarget), flags)) {
        reason = QStringLiteral("no symbolic link (%1)").arg(lastError());
    } else if (isLinkNow()) {
        made = true;
    } else {
        // Some systems (Wine) report success and make nothing.
        reason = QStringLiteral("no symbolic link (reported as made, but none is there)");
        // A folder link goes with RemoveDirectoryW and a file link with DeleteFileW, so the second
        // is tried when the first fails. The name must be free again for the junction below.
        if (!RemoveDirectoryW(wide(nativeLink)))
            DeleteFileW(wide(nativeLink));
    }
    // Junctions can lead only to folders, so a file gets no second attempt.
    if (!made && folder) {
        const QString junction = makeJunction(nativeTarget, nativeLink);
        if (!junction.isEmpty()) {
            reason += QStringLiteral(", no junction (%1)").arg(junction);
        } else if (isLinkNow()) {
            made = true;
        } else {
            reason += QStringLiteral(", no junction (made, but not seen as one)");
            RemoveDirectoryW(wide(nativeLink));
        }
    }
#else
    QFile file(target);
    bool made = file.link(linkPath);
    if (!made) {
        reason = QStringLiteral("no symbolic link (%1)").arg(file.errorString());
    } else if (!isLinkNow()) {
        made = false;
        reason = QStringLiteral("no symbolic link (made, but not seen as one)");
        QFile::remove(linkPath);
    }
#endif
    if (!made && why)
        *why = QStringLiteral("this system makes no links: ") + reason;
    return made;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // The marker sets a file that cannot be opened apart from an empty one, which gives an empty
    // array.
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return file.readAll();
}

QStringList entriesBelow(const QString &root)
{
    QStringList entries;
    if (!QFileInfo(root).isDir())
        return entries;
    const QDir base(root);
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Folders end in a slash, so a file "a" and a folder "a/" differ in a comparison.
        entries << base.relativeFilePath(path) + (it.fileInfo().isDir() ? QStringLiteral("/") : QString());
    }
    // The iterator promises no order, so the list is sorted to be comparable.
    entries.sort();
    return entries;
}

// Maps each relative path to "dir", to the SHA-256 of the file's content or to "unreadable". Two
// snapshots are equal when names, kinds and contents are; dates and attributes play no part.
QMap<QString, QString> treeSnapshot(const QString &root, const QStringList &leaveOut)
{
    QMap<QString, QString> tree;
    const QDir base(root);
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = base.relativeFilePath(path);
        // Matches whole relative paths only: leaving out "a" still records "a/b".
        if (leaveOut.contains(relative))
            continue;
        if (it.fileInfo().isDir()) {
            tree.insert(relative, QStringLiteral("dir"));
            continue;
        }
        QFile file(path);
        tree.insert(relative, file.open(QIODevice::ReadOnly)
                                  ? QString::fromLatin1(
                                      QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex())
                                  : QStringLiteral("unreadable"));
    }
    return tree;
}

QMap<QString, QByteArray> filesBelow(const QString &root, const QString &skip)
{
    QMap<QString, QByteArray> files;
    if (!QFileInfo(root).isDir())
        return files;
    const QDir base(root);
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = base.relativeFilePath(path);
        // The added slash limits the match to that folder: skipping "mods" drops "mods/x" but
        // keeps "mods2/x".
        if (!skip.isEmpty() && relative.startsWith(skip + QLatin1Char('/')))
            continue;
        files.insert(relative, readFile(path));
    }
    return files;
}

namespace {
// Qt may call a message handler from several threads, so the mutex guards the list.
QMutex captureMutex;
QStringList captured;
QtMessageHandler previousHandler = nullptr;

void captureHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Debug messages are kept and go no further; other types pass to the earlier handler, which is
    // called without the lock.
    if (type == QtDebugMsg) {
        QMutexLocker lock(&captureMutex);
        captured << message;
        return;
    }
    if (previousHandler)
        previousHandler(type, context, message);
}
} // namespace

// The list is shared by the whole file, so each capture starts by clearing it, and captures should
// not overlap.
DebugCapture::DebugCapture()
{
    QMutexLocker lock(&captureMutex);
    captured.clear();
    previousHandler = qInstallMessageHandler(captureHandler);
}

DebugCapture::~DebugCapture()
{
    qInstallMessageHandler(previousHandler);
}

QStringList DebugCapture::lines() const
{
    QMutexLocker lock(&captureMutex);
    // Returns a copy made under the lock, so messages that arrive later do not change it.
    return captured;
}

// Leaves either `held` set or the reason in `why`. The means differ by system: a helper process
// that opens the file without sharing on Windows, a bind mount on Linux.
FileHolder::FileHolder(const QString &path)
{
#if defined(Q_OS_WIN)
    const QString helper = QCoreApplication::applicationDirPath() + QStringLiteral("/holdopen.exe");
    if (!QFileInfo::exists(helper)) {
        why = QStringLiteral("holdopen.exe is not beside the tests");
        return;
    }
    process = std::make_unique<QProcess>();
    process->start(helper, {QDir::toNativeSeparators(path)});
    // The helper prints "held" only after it has the file, so reading that line is what proves the
    // hold; starting the process is not enough.
    if (!process->waitForReadyRead(20000) || !process->readLine().startsWith("held")) {
        why = QStringLiteral("holdopen.exe did not hold the file: ") + QString::fromLocal8Bit(process->readAll());
        return;
    }
    held = true;
#elif defined(Q_OS_LINUX)
    QProcess mount;
    // Mounting the file onto itself makes it a mount point, which Linux refuses to delete or
    // rename. Its content can still be read.
    mount.start(QStringLiteral("mount"), {QStringLiteral("--bind"), path, path});
    if (!mount.waitForFinished(10000) || mount.exitStatus() != QProcess::NormalExit || mount.exitCode() != 0) {
        why = QStringLiteral("a file cannot be bind-mounted here (needs root): ")
              + QString::fromLocal8Bit(mount.readAllStandardError());
        return;
    }
    // Remembered only after a successful mount, so release() never unmounts something that was not
    // mounted here.
    mounted = path;
    held = true;
#else
    Q_UNUSED(path)
    why = QStringLiteral("no way to hold a file on this system");
#endif
}

FileHolder::~FileHolder()
{
    release();
}

// May be called early and again by the destructor: the process is reset and the path cleared, so a
// second call finds nothing to do.
void FileHolder::release()
{
#if defined(Q_OS_WIN)
    if (process) {
        process->kill();
        // The system closes the helper's handle when the process ends, so this wait, of at most 10
        // seconds, lets the file become free before the caller goes on.
        process->waitForFinished(10000);
        process.reset();
    }
#else
    if (!mounted.isEmpty())
        QProcess::execute(QStringLiteral("umount"), {mounted});
    mounted.clear();
#endif
    held = false;
}
