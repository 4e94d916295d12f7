/*
 * Widget-test support: draws images, copies compiled translations, redirects the window's Steam
 * lookup and link opening into in-process lists, and answers modal widgets from a timer. A test
 * fills the answer queues, then triggers something modal; the nested event loop of that box or
 * dialog keeps the timer firing, so poll() can record what is shown and close it while the test is
 * still blocked in the call. The records pile up until clear(), and the two lists behind the hooks
 * are shared by the whole process.
 */
#include "testenv.h"

#include "gui/mainwindow.h"
#include "gui/setupdialog.h"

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
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

// The window never reads the real home folder for Steam nor opens a browser
// in the tests: both are set before any test runs.
QStringList &testSteamRoots()
{
    // Built on the first call, so a caller gets a constructed list even during static
    // initialisation. Entries outlast the test that added them.
    static QStringList roots;
    return roots;
}

QList<QUrl> &openedUrls()
{
    static QList<QUrl> urls;
    return urls;
}

namespace {
// The constant exists so that its initialiser runs during static initialisation. The hook reads
// the list when it is called, so roots a test sets later still count.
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
    // The red part rises by 20 per image, from 40 to 140, so a test can tell by colour which
    // placeholder is shown.
    const char *names[] = {"placeholder_armor", "placeholder_headgear", "placeholder_body",
                           "placeholder_gloves", "placeholder_faulds", "placeholder_leggings"};
    int shade = 0;
    for (const char *name : names)
        writeImage(app + QStringLiteral("/armors/") + QLatin1String(name) + QStringLiteral(".png"), 192, 192,
                   QColor(40 + 20 * shade++, 60, 80));
}

bool writeImage(const QString &path, int width, int height, const QColor &color, const char *format)
{
    // QImage::save() creates no folders, so the path is made first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    return image.save(path, format);
}

ModalAnswerer::ModalAnswerer(QObject *parent)
    : QObject(parent)
{
    // Polling, since the test's own code is stuck inside exec() while a box is open.
    timer.setInterval(5);
    connect(&timer, &QTimer::timeout, this, &ModalAnswerer::poll);
    timer.start();
}

void ModalAnswerer::clear()
{
    // Only records are dropped; queued answers, folder answers and setup steps stay for the next
    // dialogs.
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
    // Copied first because clear() empties the other records too: read details, titles or frames
    // before calling this.
    const QStringList taken = messages;
    clear();
    return taken;
}

void ModalAnswerer::poll()
{
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible())
        return;
    // Progress is kept as properties on the dialog itself, so each new setup dialog starts unseen
    // and idle.
    if (auto *setup = qobject_cast<SetupDialog *>(modal)) {
        // One step at a time, run after this poll returns: a step may open a
        // folder dialog, which a later poll answers.
        if (setup->property("gwStepRunning").toBool())
            return;
        const auto state = [setup] {
            return QStringLiteral("setup: ") + setup->gameState() + QStringLiteral(" | ") + setup->extractedState();
        };
        if (!setup->property("gwSeen").toBool()) {
            setup->setProperty("gwSeen", true);
            events << state();
        }
        const QString step = setupSteps.isEmpty() ? QStringLiteral("later") : setupSteps.takeFirst();
        setup->setProperty("gwStepRunning", true);
        // The dialog is the timer's context, so a step still pending when it is destroyed is
        // dropped.
        QTimer::singleShot(0, setup, [this, setup, step, state] {
            const auto press = [setup](const char *name) {
                if (auto *button = setup->findChild<QPushButton *>(QLatin1String(name)))
                    button->click();
            };
            if (step == QLatin1String("game"))
                press("pushButtonPickGame");
            else if (step == QLatin1String("extracted"))
                press("pushButtonPickExtracted");
            else if (step == QLatin1String("parent"))
                press("pushButtonUseParent");
            else if (step == QLatin1String("link")) {
                if (auto *label = setup->findChild<QLabel *>(QStringLiteral("labelExtractingHelp"))) {
                    const QString text = label->text();
                    // Adding 6 skips the characters href=" and lands on the address, which ends at
                    // the next quote.
                    const int from = text.indexOf(QStringLiteral("href=\"")) + 6;
                    Q_EMIT label->linkActivated(text.mid(from, text.indexOf(QLatin1Char('"'), from) - from));
                }
            } else if (step == QLatin1String("done"))
                setup->doneButton()->click();
            else
                setup->setUpLaterButton()->click();
            setup->setProperty("gwStepRunning", false);
            if (setup->isVisible())
                events << state();
            else
                events << QStringLiteral("setup closed: ") + step;
        });
        return;
    }
    if (auto *box = qobject_cast<QMessageBox *>(modal)) {
        // Exactly Yes and No makes a question; other button sets count as messages.
        if (box->standardButtons() == (QMessageBox::Yes | QMessageBox::No)) {
            questions << box->text();
            events << QStringLiteral("question: ") + box->text();
            box->done(answers.isEmpty() ? QMessageBox::Yes : answers.takeFirst());
            return;
        }
        // These seven lists grow together, so index i describes the same box in each.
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
                // The button Qt adds for the detailed text has the action role.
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
        // Appended even when null, to keep the lists aligned.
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
            // Invoked by name because QFileDialog::accept() is protected.
            QMetaObject::invokeMethod(dialog, "accept");
        }
    }
}

bool copyTranslation(const QString &name, const QString &qmPath)
{
    const QString from = QStringLiteral(GARBWRIGHT_TEST_QM_DIR "/") + name + QStringLiteral(".qm");
    QDir().mkpath(QFileInfo(qmPath).absolutePath());
    // QFile::copy() refuses to overwrite, so an earlier translation must go first.
    QFile::remove(qmPath);
    return QFile::copy(from, qmPath);
}
