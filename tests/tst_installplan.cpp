// The armor install without staging: planning a piece folder and copying the
// files straight to their renamed places must give what copying the folder
// into the work folder, renaming there and installing the staged folder gives:
// the same game folder, the same install record, the same messages.

#include "transmog/fileops.h"
#include "transmog/installer.h"
#include "transmog/installplan.h"
#include "transmog/renamer.h"

#include "gamedata.h"
#include "mainwindow/mainwindow.h"
#include "testenv.h"
#include "ui_mainwindow.h"
#include "widgets.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

const QString targetId = QStringLiteral("004");
const QString targetVariant = QStringLiteral("0000");
const QString target = QStringLiteral("pl/f_equip/pl004_0000/helm");

using Tree = QMap<QString, QString>;

// A tree's entries and content hashes, without the install record (compared on its own).
Tree snapshot(const QString &root)
{
    return treeSnapshot(root, {gw::recordFolderName() + QStringLiteral("/installed.json")});
}


QString recordPath(const QString &nativePc)
{
    return nativePc + QLatin1Char('/') + gw::recordFolderName() + QStringLiteral("/installed.json");
}

// The install record without the modification times, which differ between
// two installs of the same files.
QJsonObject recordWithoutTimes(const QString &nativePc)
{
    QFile file(recordPath(nativePc));
    if (!file.open(QIODevice::ReadOnly))
        return QJsonObject{{QStringLiteral("no record"), true}};
    QJsonObject top = QJsonDocument::fromJson(file.readAll()).object();
    QJsonObject files = top.value(QStringLiteral("files")).toObject();
    for (const QString &key : files.keys()) {
        QJsonObject entry = files.value(key).toObject();
        entry.remove(QStringLiteral("mtime"));
        files.insert(key, entry);
    }
    top.insert(QStringLiteral("files"), files);
    return top;
}


QStringList entriesOf(const gw::InstallPlan &plan)
{
    QStringList entries;
    for (const gw::InstallFile &file : plan.files)
        entries << file.relative;
    for (const QString &folder : plan.folders)
        entries << folder + QLatin1Char('/');
    entries.sort();
    return entries;
}

// Makes the file at `path` one that cannot be opened for reading: without
// read permission, or, for a user who may read every file, a link to a file
// of the system that cannot be read. False when neither can be done here.
bool makeUnreadable(const QString &path)
{
    if (QFile::setPermissions(path, QFileDevice::WriteOwner)) {
        QFile probe(path);
        if (!probe.open(QIODevice::ReadOnly))
            return true;
    }
    for (const char *candidate : {"/sys/bus/pci/rescan", "/sys/class/zram-control/hot_remove"}) {
        const QString system = QString::fromLatin1(candidate);
        QFile probe(system);
        if (!QFileInfo(system).isFile() || probe.open(QIODevice::ReadOnly))
            continue;
        if (QFile::remove(path) && QFile::link(system, path))
            return true;
    }
    return false;
}

// Builds a tree below `root` from lines: "path=content" (a file), "path/" (a
// folder), "path->target" (a link to `target`, a path relative to `root`) and
// "path=!unreadable" (a file that cannot be read). Paths may leave `root`
// with "..". Returns an empty string on success, else what failed ("skip:"
// first when this system cannot make it).
QString buildTree(const QString &root, const QStringList &lines)
{
    if (!QDir().mkpath(root))
        return QStringLiteral("could not create ") + root;
    const auto at = [&root](const QString &relative) { return QDir::cleanPath(root + QLatin1Char('/') + relative); };
    QStringList unreadable;
    for (const QString &line : lines) {
        const int arrow = line.indexOf(QStringLiteral("->"));
        const int eq = line.indexOf(QLatin1Char('='));
        bool done = false;
        if (arrow > 0) {
            const QString link = at(line.left(arrow));
            done = QDir().mkpath(QFileInfo(link).absolutePath()) && QFile::link(at(line.mid(arrow + 2)), link);
            if (!done)
                return QStringLiteral("skip: links cannot be made here");
        } else if (line.endsWith(QLatin1Char('/'))) {
            done = QDir().mkpath(at(line));
        } else if (eq > 0) {
            const QString content = line.mid(eq + 1);
            done = writeFile(at(line.left(eq)), content.toUtf8());
            if (content == QLatin1String("!unreadable"))
                unreadable << at(line.left(eq));
        }
        if (!done)
            return QStringLiteral("could not build ") + line;
    }
    for (const QString &path : unreadable) {
        if (!makeUnreadable(path))
            return QStringLiteral("skip: no unreadable file can be made here");
    }
    return QString();
}

// Error lines with the game folder's path replaced by a placeholder, so that
// two installs into different game folders can be compared.
QStringList withGameNamed(const QStringList &lines, const QString &nativePc)
{
    QStringList out;
    for (QString line : lines)
        out << line.replace(QDir::toNativeSeparators(nativePc), QStringLiteral("<nativePC>"));
    return out;
}

struct Route
{
    QStringList entries;   // the staged tree after the renaming, or the plan's
    QStringList errors;    // copy, rename and install errors, in that order
    QStringList installed; // what the install reports, relative to nativePC
};

// The staged route: copy into the work folder, rename there, install the
// staged folder (unless the copy failed, as the armor install does).
Route staged(const QString &source, const QString &stagedFolder, const QString &nativePc, bool swap, bool female,
             int stopAfter = -1)
{
    Route route;
    const gw::CopyResult copy = gw::copyFolderRecursively(source, stagedFolder, true);
    if (!copy.ok)
        route.errors << copy.error;
    route.errors << gw::renameModelFiles(stagedFolder, targetId, targetVariant, swap, female).errors;
    route.entries = entriesBelow(stagedFolder);
    if (!copy.ok)
        return route;
    const gw::InstallOutcome outcome = gw::installStagedFolder(stagedFolder, nativePc, target, stopAfter);
    route.errors << withGameNamed(outcome.errors, nativePc);
    route.installed = outcome.installedFiles;
    return route;
}

// The planned route: plan the piece, copy the planned files into place.
Route planned(const QString &source, const QString &stagedFolder, const QString &nativePc, bool swap, bool female,
              int stopAfter = -1)
{
    Route route;
    const gw::InstallPlan plan
        = gw::planPieceInstall(source, stagedFolder, targetId, targetVariant, swap, female);
    if (!plan.copyError.isEmpty())
        route.errors << plan.copyError;
    route.errors << plan.renameErrors;
    route.entries = entriesOf(plan);
    if (!plan.copyError.isEmpty())
        return route;
    const gw::InstallOutcome outcome = gw::installPlannedFiles(plan, nativePc, target, stopAfter);
    route.errors << withGameNamed(outcome.errors, nativePc);
    route.installed = outcome.installedFiles;
    return route;
}

// Two game folders with the same content and a look to install into both.
struct Fixture
{
    QTemporaryDir dir;
    QString source;      // the look's piece folder
    QString stagedPiece; // where staging puts the piece
    QString nativeA;     // game folder for the staged route
    QString nativeB;     // game folder for the planned route
    QString reference;   // the game folder before any install, for comparing
    QString problem;     // what went wrong building it

    Fixture(const QStringList &piece, const QStringList &game, bool generated = false)
        : source(dir.path() + QStringLiteral("/look/helm")),
          stagedPiece(dir.path() + QStringLiteral("/app/workdir/helm/")),
          nativeA(dir.path() + QStringLiteral("/gameA/nativePC")),
          nativeB(dir.path() + QStringLiteral("/gameB/nativePC")),
          reference(dir.path() + QStringLiteral("/before/nativePC"))
    {
        if (generated) {
            gendata::Sizes sizes;
            sizes.filesPerPiece = 12;
            gendata::writeArmorLook(dir.path() + QStringLiteral("/extracted"), QStringLiteral("f"), 68, 2, sizes);
            source = dir.path() + QStringLiteral("/extracted/pl/f_equip/pl068_0002/helm");
        }
        for (const QString &folder : {nativeA, nativeB, reference}) {
            if (problem.isEmpty())
                problem = buildTree(folder, game);
        }
        if (problem.isEmpty())
            problem = buildTree(source, piece);
    }

    // Skips or fails the running test when the fixture could not be built.
    bool ready() const
    {
        if (problem.startsWith(QLatin1String("skip: ")))
            QTest::qSkip(qPrintable(problem.mid(6)), __FILE__, __LINE__);
        else if (!problem.isEmpty())
            QTest::qFail(qPrintable(problem), __FILE__, __LINE__);
        return problem.isEmpty() && dir.isValid();
    }
};

} // namespace

class TestInstallPlan : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void plannedMatchesStaged_data();
    void plannedMatchesStaged();
    void interruptedInstallMatchesStaged_data();
    void interruptedInstallMatchesStaged();
    void sourceGoneAfterPlanning();
    void recordTextIsStandardJson();
    void windowReportsPlanErrors_data();
    void windowReportsPlanErrors();
};

void TestInstallPlan::plannedMatchesStaged_data()
{
    QTest::addColumn<QStringList>("piece");     // the look's piece folder
    QTest::addColumn<QStringList>("game");      // nativePC before the install
    QTest::addColumn<bool>("generated");        // the piece is a generated look instead
    QTest::addColumn<bool>("swap");
    QTest::addColumn<bool>("female");
    QTest::addColumn<bool>("errors");           // the row leads to error lines
    QTest::addColumn<int>("installed");         // files the install puts in place

    struct Row
    {
        const char *name;
        QStringList piece;
        QStringList game;
        bool generated;
        bool errors;
        int installed;
    };
    const QString helm = target + QLatin1Char('/');
    const QList<Row> rows{
        {"generated look", {}, {}, true, false, 18},
        {"rename onto a name already there, in mod",
         {"mod/f_helm123_0001.mod3=wanted", "mod/f_helm004_0000.mod3=already the target",
          "mod/f_helm123_0001.mrl3=material", "mod/f_helm456_0002.mrl3=second material"},
         {}, false, true, 4},
        {"rename onto a name already there, in sound",
         {"sound/f_helm123_0001_se.nsnd=wanted", "sound/f_helm004_0001_se.nsnd=there", "sound/m_helm123.epvsp=e"},
         {}, false, true, 3},
        {"subfolder of mod renamed with its content",
         {"mod/f_helm123_0001_parts/a_123_4567.dat=a", "mod/f_helm123_0001_parts/deeper/m_helm123_4567.dat=b",
          "mod/f_helm123_0001.mod3=m", "mod/zz_123_4567/c_123_4567.dat=c"},
         {}, false, false, 4},
        {"renamed subfolder meets a file of its new name",
         {"mod/f_helm004_0000_x=file", "mod/f_helm123_0001_x/inside_123_4567.dat=in"}, {}, false, true, 2},
        {"hidden entries left out",
         {".hidden=h", "mod/.f_helm123_0001.mod3=hidden", ".git/config=x", "mod/f_helm123_0001.mod3=m",
          "tex/.thumbs/t_123_4567.tex=t"},
         {}, false, false, 1},
        {"several levels and files at the top",
         {"readme_123_4567.txt=top", "a/b/c/d_123_4567.txt=deep", "a/b/e.txt=e", "tex/f_helm123_0001_BML.tex=t",
          "mod/f_helm123_0001.mod3=m", "sound=a file named like the sound folder"},
         {}, false, false, 6},
        {"empty folders, one taking a file's new name",
         {"mod/f_helm004_0000.mod3/", "mod/f_helm123_0001.mod3=m", "empty/", "sound/", "tex/deeper/"}, {}, false,
         true, 1},
        {"link cycles and links out of the tree",
         {"mod/f_helm123_0001.mod3=m", "sub/a_123.mod3=a", "sub/up->.", "mod/loop->mod",
          "../outside/o.mrl3=outside", "../outside/back->..", "mod/f_helm123_0002_ext->../outside",
          "mod/f_helm123_0003.mrl3->../outside/o.mrl3"},
         {}, false, false, 4},
        {"player's files, a folder and a file in the way",
         {"mod/pl_helm123_0001.mod3=m", "mod/pl_helm123_0001.mrl3=material", "tex/pl_helm123_0001_BML.tex=t",
          "sound/pl_helm123_0001_se.nsnd=s"},
         {helm + "mod/pl_helm004_0000.mod3=the player's", helm + "mod/pl_helm004_0000.mrl3/inside.txt=folder",
          helm + "tex=a file", helm + "sound/notes.txt=the player's notes"},
         false, true, 2},
        {"a file that cannot be read stops the copy",
         {"a.tex=a", "b.tex=!unreadable", "c.tex=c", "mod/f_helm123_0001.mod3=m", "zz/z.tex=z"}, {}, false, true,
         0},
        {"a file that cannot be read, deeper down",
         {"a.tex=a", "mod/f_helm123_0001.mod3=m", "mod/f_helm123_0001_sub/x.dat=!unreadable",
          "mod/f_helm123_0001_sub/y/", "mod/f_helm123_0002.mod3=n", "zz/z.tex=z"},
         {}, false, true, 0},
#if !defined(Q_OS_WIN) && !defined(Q_OS_DARWIN)
        {"folder named like mod in other letters",
         {"Mod/f_helm123_0001.mod3=not renamed", "mod/f_helm123_0001.mod3=renamed"}, {}, false, false, 2},
        {"names the record has to escape",
         {"mod/f_helm123_0001 \"quoted\".mod3=q", "mod/back\\slash_123_4567.dat=b", "mod/tab\there_123.dat=t",
          "tex/f_helm123_0001_\xc3\xa9t\xc3\xa9_\xf0\x9f\x9b\xa1.tex=u"},
         {}, false, false, 4},
#endif
    };
    struct Swap
    {
        const char *name;
        bool swap;
        bool female;
    };
    const Swap swaps[] = {{"no swap", false, true}, {"swap, female", true, true}, {"swap, male", true, false}};
    for (const Row &row : rows) {
        for (const Swap &s : swaps) {
            QTest::addRow("%s, %s", row.name, s.name)
                << row.piece << row.game << row.generated << s.swap << s.female << row.errors << row.installed;
        }
    }
}

void TestInstallPlan::plannedMatchesStaged()
{
    QFETCH(QStringList, piece);
    QFETCH(QStringList, game);
    QFETCH(bool, generated);
    QFETCH(bool, swap);
    QFETCH(bool, female);
    QFETCH(bool, errors);
    QFETCH(int, installed);

    Fixture f(piece, game, generated);
    if (!f.ready())
        return;
    const Tree sourceBefore = snapshot(f.source);

    const Route a = staged(f.source, f.stagedPiece, f.nativeA, swap, female);
    const Route b = planned(f.source, f.stagedPiece, f.nativeB, swap, female);

    QCOMPARE(b.entries, a.entries);
    QCOMPARE(b.errors, a.errors);
    QCOMPARE(!a.errors.isEmpty(), errors);
    QCOMPARE(b.installed, a.installed);
    QCOMPARE(a.installed.size(), installed);
    QCOMPARE(snapshot(f.nativeB), snapshot(f.nativeA));
    QCOMPARE(recordWithoutTimes(f.nativeB), recordWithoutTimes(f.nativeA));
    QCOMPARE(snapshot(f.source), sourceBefore); // copied, not moved

    // The record written by the planned install takes the game folder back.
    const gw::RemovalOutcome removed = gw::removeInstalled(f.nativeB, QStringLiteral("pl"));
    QVERIFY2(removed.ok(), qPrintable(removed.errors.join(QLatin1Char('\n'))));
    QCOMPARE(removed.removedFiles, installed);
    QCOMPARE(snapshot(f.nativeB), snapshot(f.reference));
}

void TestInstallPlan::interruptedInstallMatchesStaged_data()
{
    QTest::addColumn<int>("stopAfter");
    QTest::addColumn<bool>("earlierInstall"); // a complete install of the same look came first
    for (int stop : {0, 1, 3, 5, 6}) {
        for (bool earlier : {false, true})
            QTest::addRow("stop after %d%s", stop, earlier ? ", over an earlier install" : "") << stop << earlier;
    }
}

void TestInstallPlan::interruptedInstallMatchesStaged()
{
    QFETCH(int, stopAfter);
    QFETCH(bool, earlierInstall);

    const QString helm = target + QLatin1Char('/');
    Fixture f({"mod/f_helm123_0001.mod3=new model", "mod/f_helm123_0001.mrl3=new material", "mod/f_helm123_0001.ctc=c",
               "sound/f_helm123_0001_se.nsnd=sound", "tex/f_helm123_0001_BML.tex=texture"},
              {helm + "mod/f_helm004_0000.mrl3=the player's material", helm + "mod/keep.txt=the player's note"});
    if (!f.ready())
        return;
    const Tree before = snapshot(f.reference);

    for (const QString &nativePc : {f.nativeA, f.nativeB}) {
        const bool plan = nativePc == f.nativeB;
        const QString work = f.stagedPiece + (plan ? QStringLiteral("b/") : QStringLiteral("a/"));
        if (earlierInstall) {
            const Route first = plan ? planned(f.source, work, nativePc, false, true)
                                     : staged(f.source, work + QStringLiteral("first/"), nativePc, false, true);
            QVERIFY2(first.errors.isEmpty(), qPrintable(first.errors.join(QLatin1Char('\n'))));
        }
        const Route crashed = plan ? planned(f.source, work, nativePc, false, true, stopAfter)
                                   : staged(f.source, work, nativePc, false, true, stopAfter);
        QVERIFY2(crashed.errors.isEmpty(), qPrintable(crashed.errors.join(QLatin1Char('\n'))));
        QCOMPARE(crashed.installed.size(), qMin(stopAfter, 5));
    }
    QCOMPARE(snapshot(f.nativeB), snapshot(f.nativeA));
    QCOMPARE(recordWithoutTimes(f.nativeB), recordWithoutTimes(f.nativeA));

    // From the record an interrupted planned install leaves, the removal gives the folder back.
    const gw::RemovalOutcome removed = gw::removeInstalled(f.nativeB, QStringLiteral("pl"));
    QVERIFY2(removed.ok(), qPrintable(removed.errors.join(QLatin1Char('\n'))));
    QCOMPARE(removed.keptChanged, QStringList());
    QCOMPARE(snapshot(f.nativeB), before);
}

void TestInstallPlan::sourceGoneAfterPlanning()
{
    // A look file that disappears between planning and installing is reported
    // with its path; nothing is left where it would have gone, and the record
    // still leads back to the game folder as it was.
    const QString helm = target + QLatin1Char('/');
    Fixture f({"mod/f_helm123_0001.mod3=model", "mod/f_helm123_0001.mrl3=material", "tex/f_helm123_0001_BML.tex=t"},
              {helm + "mod/f_helm004_0000.mrl3=the player's material"});
    if (!f.ready())
        return;
    const gw::InstallPlan plan
        = gw::planPieceInstall(f.source, f.stagedPiece, targetId, targetVariant, false, true);
    QVERIFY(plan.ok());
    const QString gone = f.source + QStringLiteral("/mod/f_helm123_0001.mrl3");
    QVERIFY(QFile::remove(gone));

    const gw::InstallOutcome outcome = gw::installPlannedFiles(plan, f.nativeB, target);
    QCOMPARE(outcome.errors.size(), 1);
    QVERIFY2(outcome.errors.first().contains(QDir::toNativeSeparators(gone)), qPrintable(outcome.errors.first()));
    QCOMPARE(outcome.installedFiles,
             (QStringList{helm + "mod/f_helm004_0000.mod3", helm + "tex/f_helm123_0001_BML.tex"}));
    QVERIFY(!QFileInfo::exists(f.nativeB + QLatin1Char('/') + helm + QStringLiteral("mod/f_helm004_0000.mrl3")));

    const gw::RemovalOutcome removed = gw::removeInstalled(f.nativeB, QStringLiteral("pl"));
    QVERIFY2(removed.ok(), qPrintable(removed.errors.join(QLatin1Char('\n'))));
    QCOMPARE(removed.removedFiles, 2);
    QCOMPARE(removed.restoredFiles, 1);
    QCOMPARE(snapshot(f.nativeB), snapshot(f.reference));
}

void TestInstallPlan::recordTextIsStandardJson()
{
    // The record is written as text directly; it reads back as the same JSON,
    // in the layout QJsonDocument gives it, whatever the file names hold.
    QStringList piece{"mod/f_helm123_0001.mod3=m", "tex/f_helm123_0001_\xc3\xa9t\xc3\xa9_\xf0\x9f\x9b\xa1.tex=u",
                      "tex/\xe4\xb8\xad\xe6\x96\x87 name.tex=c"};
#ifndef Q_OS_WIN
    piece << "mod/quote\"back\\slash\ttab\x01_123.dat=q";
#endif
    Fixture f(piece, {});
    if (!f.ready())
        return;
    const Route b = planned(f.source, f.stagedPiece, f.nativeB, false, true);
    QVERIFY2(b.errors.isEmpty(), qPrintable(b.errors.join(QLatin1Char('\n'))));
    QCOMPARE(b.installed.size(), piece.size());

    QFile file(recordPath(f.nativeB));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(text, document.toJson(QJsonDocument::Indented));
    QStringList expected = b.installed;
    expected.sort();
    QCOMPARE(document.object().value(QStringLiteral("files")).toObject().keys(), expected);
}

void TestInstallPlan::windowReportsPlanErrors_data()
{
    QTest::addColumn<QString>("extraFile"); // added to the head of the look, relative to its piece folder
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("expected");  // in the message, after "Head: "
    QTest::newRow("rename onto a name already there")
        << "mod/f_helm004_0000.mod3" << "already the target"
        << "Could not rename \"<app>/workdir/helm/mod/f_helm012_0000.mod3\" to \"f_helm004_0000.mod3\"";
    QTest::newRow("file that cannot be read") << "mod/zz_unreadable.dat" << "!unreadable"
                                              << "Could not read \"<look>/mod/zz_unreadable.dat\"";
}

void TestInstallPlan::windowReportsPlanErrors()
{
    QFETCH(QString, extraFile);
    QFETCH(QString, content);
    QFETCH(QString, expected);

    TestEnv env;
    env.setCompleteFolders();
    gendata::Sizes sizes;
    sizes.filesPerPiece = 2;
    gendata::writeArmorLook(env.extracted, QStringLiteral("f"), 12, 0, sizes); // "Barroth"
    const QString helm = env.extracted + QStringLiteral("/pl/f_equip/pl012_0000/helm");
    const QString problem = buildTree(helm, {extraFile + QLatin1Char('=') + content});
    if (problem.startsWith(QLatin1String("skip: ")))
        QSKIP(qPrintable(problem.mid(6)));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    ModalAnswerer answerer;
    MainWindow w;
    Ui::MainWindow *ui = w.form();
    answerer.clear();
    QVERIFY(selectListItem(ui->listWidgetArmors, QStringLiteral("Barroth")));
    ui->pushButtonApplyAllArmor->click();
    ui->commandLinkButtonTransmog->click();

    QCOMPARE(answerer.messages.size(), 1);
    const QString message = answerer.messages.first();
    expected.replace(QStringLiteral("<app>"), env.app).replace(QStringLiteral("<look>"), helm);
    const QString line = QStringLiteral("Head: ") + QDir::toNativeSeparators(expected);
    QVERIFY2(message.startsWith(QStringLiteral("Not every piece could be transmogged:")), qPrintable(message));
    QVERIFY2(message.contains(line), qPrintable(message + QStringLiteral("\n--- expected: ") + line));
    QVERIFY(message.contains(QStringLiteral("The other chosen pieces were installed.")));
    const QString native = env.game + QStringLiteral("/nativePC/pl/f_equip/pl004_0000/");
    QVERIFY(!QFileInfo::exists(native + QStringLiteral("helm")));
    for (const char *piece : {"arm", "leg", "wst", "body"})
        QVERIFY2(QFileInfo::exists(native + QLatin1String(piece) + QStringLiteral("/mod")), piece);
    QVERIFY(!QFileInfo::exists(env.app + QStringLiteral("/workdir")));
}

QTEST_MAIN(TestInstallPlan)
#include "tst_installplan.moc"
