#include "testenv.h"

#include "gui/mainwindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QProcess>
#include <QTextEdit>

// The window never reads the real home folder for Steam nor opens a browser
// in the tests: both are set before any test runs.
QStringList &testSteamRoots()
{
    static QStringList roots;
    return roots;
}

QList<QUrl> &openedUrls()
{
    static QList<QUrl> urls;
    return urls;
}

namespace {
const bool windowHooksSet = [] {
    MainWindow::setSteamRootsSource([] { return testSteamRoots(); });
    MainWindow::setUrlOpener([](const QUrl &url) {
        openedUrls() << url;
        return true;
    });
    return true;
}();
} // namespace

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
    details.clear();
    titles.clear();
    widths.clear();
    frames.clear();
    detailsFrames.clear();
    formats.clear();
    questions.clear();
    dialogFolders.clear();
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
        if (box->standardButtons() == (QMessageBox::Yes | QMessageBox::No)) {
            questions << box->text();
            events << QStringLiteral("question: ") + box->text();
            box->done(answers.isEmpty() ? QMessageBox::Yes : answers.takeFirst());
            return;
        }
        messages << box->text();
        details << box->detailedText();
        titles << box->windowTitle();
        widths << box->width();
        frames << box->frameGeometry();
        // The height with the details open, as a player opens them with
        // "Show Details..."; the box is left as it was found.
        QRect withDetails;
        const auto *detailsField = box->findChild<QTextEdit *>();
        if (!box->detailedText().isEmpty() && detailsField) {
            QAbstractButton *toggle = nullptr;
            for (QAbstractButton *button : box->buttons()) {
                if (box->buttonRole(button) == QMessageBox::ActionRole)
                    toggle = button;
            }
            const bool open = detailsField->isVisible();
            if (!open && toggle)
                toggle->click();
            if (detailsField->isVisible())
                withDetails = box->frameGeometry();
            if (!open && toggle)
                toggle->click();
        }
        detailsFrames << withDetails;
        formats << box->textFormat();
        events << QStringLiteral("message: ") + box->text();
        box->done(QMessageBox::Ok);
    } else if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
        dialogs << dialog->windowTitle();
        dialogFolders << QDir(dialog->directory()).absolutePath();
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

bool copyTranslation(const QString &name, const QString &qmPath)
{
    const QString from = QStringLiteral(GARBWRIGHT_TEST_QM_DIR "/") + name + QStringLiteral(".qm");
    QDir().mkpath(QFileInfo(qmPath).absolutePath());
    QFile::remove(qmPath);
    return QFile::copy(from, qmPath);
}
