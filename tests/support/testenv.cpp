#include "testenv.h"

#include "app/startup.h"
#include "mainwindow/appfolder.h"

#include <QApplication>
#include <QDir>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QMessageBox>
#include <QMutex>
#include <QPainter>
#include <QLibraryInfo>
#include <QProcess>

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

    gw::setApplicationIdentity();
    const QString settingsDir = root + QStringLiteral("/settings");
    for (auto format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        QSettings::setPath(format, QSettings::UserScope, settingsDir);
        QSettings::setPath(format, QSettings::SystemScope, settingsDir + QStringLiteral("/system"));
    }
    gw::setApplicationFolder(app);
}

TestEnv::~TestEnv()
{
    gw::setApplicationFolder(QString());
}

void TestEnv::setSetting(const QString &key, const QVariant &value)
{
    QSettings s(QStringLiteral("Garbwright"), QStringLiteral("velrond"));
    s.setValue(key, value);
}

QVariant TestEnv::setting(const QString &key) const
{
    QSettings s(QStringLiteral("Garbwright"), QStringLiteral("velrond"));
    return s.value(key);
}

void TestEnv::removeSetting(const QString &key)
{
    QSettings s(QStringLiteral("Garbwright"), QStringLiteral("velrond"));
    s.remove(key);
}

void TestEnv::setCompleteFolders()
{
    QDir().mkpath(extracted + QStringLiteral("/pl"));
    QDir().mkpath(extracted + QStringLiteral("/wp"));
    setSetting(QStringLiteral("MHWFolder"), game);
    setSetting(QStringLiteral("ExtractedFolder"), extracted);
}

void TestEnv::writePlaceholders()
{
    const char *names[] = {"placeholder_armor", "placeholder_headgear", "placeholder_body",
                           "placeholder_gloves", "placeholder_faulds", "placeholder_leggings"};
    int shade = 0;
    for (const char *name : names)
        writeImage(app + QStringLiteral("/armors/") + QLatin1String(name) + QStringLiteral(".png"), 192, 192,
                   QColor(40 + 20 * shade++, 60, 80));
}

bool writeImage(const QString &path, int width, int height, const QColor &color, const char *format)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    return image.save(path, format);
}

bool writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    return file.write(content) == content.size();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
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
        entries << base.relativeFilePath(path) + (it.fileInfo().isDir() ? QStringLiteral("/") : QString());
    }
    entries.sort();
    return entries;
}

QMap<QString, QString> treeSnapshot(const QString &root, const QStringList &leaveOut)
{
    QMap<QString, QString> tree;
    const QDir base(root);
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = base.relativeFilePath(path);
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
        if (!skip.isEmpty() && relative.startsWith(skip + QLatin1Char('/')))
            continue;
        files.insert(relative, readFile(path));
    }
    return files;
}

ModalAnswerer::ModalAnswerer(QObject *parent)
    : QObject(parent)
{
    timer.setInterval(5);
    connect(&timer, &QTimer::timeout, this, &ModalAnswerer::poll);
    timer.start();
}

void ModalAnswerer::clear()
{
    messages.clear();
    formats.clear();
    dialogs.clear();
    events.clear();
}

QStringList ModalAnswerer::takeMessages()
{
    const QStringList taken = messages;
    clear();
    return taken;
}

void ModalAnswerer::poll()
{
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible())
        return;
    if (auto *box = qobject_cast<QMessageBox *>(modal)) {
        messages << box->text();
        formats << box->textFormat();
        events << QStringLiteral("message: ") + box->text();
        box->done(QMessageBox::Ok);
    } else if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
        dialogs << dialog->windowTitle();
        events << QStringLiteral("dialog: ") + dialog->windowTitle();
        const QString answer = folderAnswers.isEmpty() ? QString() : folderAnswers.takeFirst();
        if (answer.isEmpty()) {
            dialog->reject();
        } else {
            dialog->setDirectory(answer);
            QMetaObject::invokeMethod(dialog, "accept");
        }
    }
}

namespace {
QMutex captureMutex;
QStringList captured;
QtMessageHandler previousHandler = nullptr;

void captureHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtDebugMsg) {
        QMutexLocker lock(&captureMutex);
        captured << message;
        return;
    }
    if (previousHandler)
        previousHandler(type, context, message);
}
} // namespace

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
    return captured;
}

bool makeTranslation(const QString &qmPath, const QList<QPair<QString, QString>> &messages)
{
    QString ts = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\">\n"
                                "<context><name>MainWindow</name>\n");
    for (const auto &m : messages) {
        ts += QStringLiteral("<message><source>") + m.first.toHtmlEscaped() + QStringLiteral("</source><translation>")
              + m.second.toHtmlEscaped() + QStringLiteral("</translation></message>\n");
    }
    ts += QStringLiteral("</context>\n</TS>\n");
    const QString tsPath = qmPath + QStringLiteral(".ts");
    if (!writeFile(tsPath, ts.toUtf8()))
        return false;
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    const QString bin = QLibraryInfo::path(QLibraryInfo::BinariesPath);
#else
    const QString bin = QLibraryInfo::location(QLibraryInfo::BinariesPath);
#endif
    QProcess lrelease;
    lrelease.start(bin + QStringLiteral("/lrelease"), {QStringLiteral("-silent"), tsPath, QStringLiteral("-qm"), qmPath});
    const bool done = lrelease.waitForFinished(60000) && lrelease.exitCode() == 0;
    QFile::remove(tsPath);
    return done && QFileInfo::exists(qmPath);
}
