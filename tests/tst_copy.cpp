// The recursive folder copy every install stages and installs with.

#include "core/fileops.h"

#include "coreenv.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {




// Paths of `list` relative to `root`, "/"-separated, in their order.
QStringList relativeTo(const QString &root, const QStringList &list)
{
    QStringList out;
    // A path outside `root` comes back with leading "../" parts, so a copied file reported in the
    // wrong place makes the comparison fail.
    const QDir base(root);
    for (const QString &path : list)
        out.append(QDir::fromNativeSeparators(base.relativeFilePath(path)));
    return out;
}

} // namespace

// Qt Test calls each slot once, or once per row where a slot of the same name ending in _data
// supplies rows. The tests here work in temporary folders of their own, so they pass no state to
// one another and can run singly, which the rerun through runAsPlainUser needs.
class TestCopy : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void emptyOrMissingSourceCreatesNothing_data();
    void emptyOrMissingSourceCreatesNothing();
    void topLevelFilesIntoMissingDestination();
    void overwriteRule_data();
    void overwriteRule();
    void treeOfSeveralLevels();
    void hiddenEntriesAreLeftOut();
    void failureStopsTheCopy_data();
    void failureStopsTheCopy();
    void linkCycleIsNotEntered();
};

// A missing source with a hidden file is no row, because writing that file would create the
// source.
void TestCopy::emptyOrMissingSourceCreatesNothing_data()
{
    QTest::addColumn<bool>("sourceExists");
    QTest::addColumn<bool>("onlyHidden");
    QTest::newRow("missing") << false << false;
    QTest::newRow("empty") << true << false;
    QTest::newRow("only hidden entries") << true << true;
}

void TestCopy::emptyOrMissingSourceCreatesNothing()
{
    QFETCH(bool, sourceExists);
    QFETCH(bool, onlyHidden);
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString source = temp.path() + QStringLiteral("/source");
    const QString destination = temp.path() + QStringLiteral("/destination");
    if (sourceExists)
        QVERIFY(QDir().mkpath(source));
    if (onlyHidden)
        QVERIFY(writeFile(source + "/.hidden", "x"));

    const gw::CopyResult result = gw::copyFolderRecursively(source, destination, true);

    // A missing source counts as success with nothing to do, just like an empty one, so callers
    // cannot learn from `ok` that the folder was absent.
    QVERIFY(result.ok);
    QVERIFY(result.error.isEmpty());
    QVERIFY(result.copiedFiles.isEmpty());
    // The destination must not appear either: a copy that made the folder before it looked for
    // files to put there would fail here.
    QVERIFY(!QFileInfo::exists(destination));
}

void TestCopy::topLevelFilesIntoMissingDestination()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString source = temp.path() + QStringLiteral("/bs_bow001");
    // Two levels are absent here, "workdir" and "deeper", so the copy has to create the parents as
    // well.
    const QString destination = temp.path() + QStringLiteral("/workdir/deeper");
    QVERIFY(writeFile(source + "/b.wpdat", "second"));
    QVERIFY(writeFile(source + "/A.wpdat", "first"));

    const gw::CopyResult result = gw::copyFolderRecursively(source, destination, true);

    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(readFile(destination + "/A.wpdat"), QByteArray("first"));
    QCOMPARE(readFile(destination + "/b.wpdat"), QByteArray("second"));
    // Sorted by name, case ignored.
    QCOMPARE(relativeTo(destination, result.copiedFiles), QStringList({"A.wpdat", "b.wpdat"}));
}

void TestCopy::overwriteRule_data()
{
    QTest::addColumn<bool>("overwrite");
    QTest::newRow("overwrite") << true;
    QTest::newRow("keep") << false;
}

void TestCopy::overwriteRule()
{
    QFETCH(bool, overwrite);
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString source = temp.path() + QStringLiteral("/source");
    const QString destination = temp.path() + QStringLiteral("/destination");
    QVERIFY(writeFile(source + "/shared.mod3", "new look"));
    QVERIFY(writeFile(source + "/mod/inner.tex", "new inner"));
    QVERIFY(writeFile(source + "/fresh.mrl3", "fresh"));
    // 33 bytes against the source's 8: overwriting without cutting the old file would leave its
    // last 25 bytes behind "new look", and the comparison below would show them.
    QVERIFY(writeFile(destination + "/shared.mod3", "old look, longer than the new one"));
    QVERIFY(writeFile(destination + "/mod/inner.tex", "old inner"));
    // This name exists in the destination alone. It must survive both rows, so the copy merges
    // into a folder and never clears it first.
    QVERIFY(writeFile(destination + "/players_own.txt", "keep me"));

    const gw::CopyResult result = gw::copyFolderRecursively(source, destination, overwrite);

    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(readFile(destination + "/shared.mod3"),
             overwrite ? QByteArray("new look") : QByteArray("old look, longer than the new one"));
    QCOMPARE(readFile(destination + "/mod/inner.tex"), overwrite ? QByteArray("new inner") : QByteArray("old inner"));
    QCOMPARE(readFile(destination + "/fresh.mrl3"), QByteArray("fresh"));
    QCOMPARE(readFile(destination + "/players_own.txt"), QByteArray("keep me"));
    // The result lists what was written, not what was found: with "keep", the two files already
    // there are absent from the list although the copy succeeds. "mod/inner.tex" comes last
    // because subfolders follow the files beside them.
    const QStringList written = overwrite ? QStringList({"fresh.mrl3", "shared.mod3", "mod/inner.tex"})
                                          : QStringList({"fresh.mrl3"});
    QCOMPARE(relativeTo(destination, result.copiedFiles), written);
}

void TestCopy::treeOfSeveralLevels()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString source = temp.path() + QStringLiteral("/pl012_0003");
    const QString destination = temp.path() + QStringLiteral("/out");
    QVERIFY(writeFile(source + "/b.dat", "b"));
    QVERIFY(writeFile(source + "/A.dat", "A"));
    QVERIFY(writeFile(source + "/x/c.dat", "c"));
    QVERIFY(writeFile(source + "/x/z/e.dat", "e"));
    QVERIFY(writeFile(source + "/x/z/deepest/f.dat", "f"));
    QVERIFY(writeFile(source + "/Y/d.dat", "d"));
    // An empty subfolder is created in the destination, as the comparison of entries demands, but
    // it never shows in `copiedFiles`. This differs from an empty source at the top, which creates
    // nothing.
    QVERIFY(QDir().mkpath(source + "/x/empty"));
    // Only subfolders at the top of this one.
    QVERIFY(writeFile(source + "/w/only/g.dat", "g"));

    // Nothing exists at the destination yet, so passing false for overwriting must not hold any
    // file back.
    const gw::CopyResult result = gw::copyFolderRecursively(source, destination, false);

    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(entriesBelow(destination), entriesBelow(source));
    QCOMPARE(readFile(destination + "/x/z/deepest/f.dat"), QByteArray("f"));
    // Files of a folder before its subfolders, every list by name ignoring case.
    QCOMPARE(relativeTo(destination, result.copiedFiles),
             QStringList({"A.dat", "b.dat", "w/only/g.dat", "x/c.dat", "x/z/e.dat", "x/z/deepest/f.dat", "Y/d.dat"}));
    QVERIFY(result.skippedLinks.isEmpty());
}

void TestCopy::hiddenEntriesAreLeftOut()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString source = temp.path() + QStringLiteral("/source");
    const QString destination = temp.path() + QStringLiteral("/destination");
    QVERIFY(writeFile(source + "/visible.mod3", "v"));
    QVERIFY(writeFile(source + "/.hidden.mod3", "h"));
    // The file's own name is not hidden; it is left out because its folder is, so a hidden folder
    // must not be entered at all.
    QVERIFY(writeFile(source + "/.cache/inside.mod3", "i"));
    QVERIFY(writeFile(source + "/mod/.thumbs", "t"));
    QVERIFY(writeFile(source + "/mod/model.mod3", "m"));

    const gw::CopyResult result = gw::copyFolderRecursively(source, destination, true);

    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(entriesBelow(destination), QStringList({"mod/", "mod/model.mod3", "visible.mod3"}));
}

void TestCopy::failureStopsTheCopy_data()
{
    QTest::addColumn<QString>("blocker");
    QTest::addColumn<QString>("failingPath"); // relative to the destination
    // "b.tex" lies between "a.tex" and "c.tex" in copy order, so one run shows both what was done
    // before the failure and what was not done after it.
    QTest::newRow("read-only file") << "read-only file" << "b.tex";
    QTest::newRow("folder where a file goes") << "folder" << "b.tex";
    QTest::newRow("file where a folder goes") << "file" << "mod";
}

namespace {

// Runs one case of this program as the unprivileged user "nobody" (through
// setpriv, from a copy of the program that user may run) and returns what it
// printed; a null string where that cannot be done here.
QString runAsPlainUser(const QString &testCase)
{
#ifdef Q_OS_LINUX
    // Static, so the program is copied once and serves later calls; the folder goes when this
    // program exits.
    static QTemporaryDir place;
    const QString copy = place.path() + QStringLiteral("/tst_copy_child");
    if (!QFileInfo::exists(copy) && !QFile::copy(QCoreApplication::applicationFilePath(), copy))
        return QString();
    // A QTemporaryDir is open to its owner only. Without read and search rights for others, the
    // plain user could not reach the program inside it.
    QFile::setPermissions(place.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther
                                            | QFile::ExeOther);
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Tells the child not to start a child of its own: if it can still write to the read-only
    // file, it skips the case instead of repeating this step endlessly.
    env.insert(QStringLiteral("GARBWRIGHT_COPY_CHILD"), QStringLiteral("1"));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    child.setProcessEnvironment(env);
    // A complaint from setpriv arrives on standard error. Merging the channels lets the check for
    // "setpriv:" below see it.
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QStringLiteral("setpriv"), {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                                            QStringLiteral("--clear-groups"), copy, testCase});
    // A run longer than 60 seconds also ends here with a null string, and the QProcess destructor
    // then kills the child.
    if (!child.waitForFinished(60000) || child.error() == QProcess::FailedToStart)
        return QString();
    const QString output = QString::fromLocal8Bit(child.readAll());
    // setpriv could not change the user, so the test case never ran. That must not be taken for a
    // failed case.
    if (output.startsWith(QLatin1String("setpriv:")))
        return QString();
    return output;
#else
    Q_UNUSED(testCase)
    return QString();
#endif
}

} // namespace

void TestCopy::failureStopsTheCopy()
{
    QFETCH(QString, blocker);
    QFETCH(QString, failingPath);
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString source = temp.path() + QStringLiteral("/source");
    const QString destination = temp.path() + QStringLiteral("/destination");
    QVERIFY(writeFile(source + "/a.tex", "a"));
    QVERIFY(writeFile(source + "/b.tex", "new b"));
    QVERIFY(writeFile(source + "/c.tex", "c"));
    QVERIFY(writeFile(source + "/mod/m.mod3", "m"));
    QVERIFY(writeFile(source + "/zz/z.mod3", "z"));

    const QString blocked = destination + QLatin1Char('/') + failingPath;
    if (blocker == QLatin1String("read-only file")) {
        QVERIFY(writeFile(blocked, "old b"));
        QVERIFY(QFile::setPermissions(blocked, QFile::ReadOwner | QFile::ReadUser));
        QFile probe(blocked);
        // The permission bits do not tell whether this user is bound by them, so the file is
        // really opened. Append keeps the open from truncating it.
        if (probe.open(QIODevice::WriteOnly | QIODevice::Append)) {
            probe.close();
            // Root writes to read-only files: the case runs again in a child
            // process as an unprivileged user, who cannot.
            if (!qEnvironmentVariableIsSet("GARBWRIGHT_COPY_CHILD")) {
                // "function:row" is how Qt Test is told to run a single data row.
                const QString output = runAsPlainUser(QStringLiteral("failureStopsTheCopy:read-only file"));
                if (!output.isNull()) {
                    // The full PASS line is required: a child that skipped the case prints SKIP
                    // instead, and this test then fails with the child's output as its message.
                    QVERIFY2(output.contains(QStringLiteral("PASS   : TestCopy::failureStopsTheCopy(read-only file)")),
                             qPrintable(output));
                    return;
                }
            }
            QSKIP("This user can write to read-only files");
        }
    } else if (blocker == QLatin1String("folder")) {
        // The folder has content, so it could not be cleared out of the way by a plain removal of
        // an empty folder.
        QVERIFY(writeFile(blocked + "/inside.txt", "in the way"));
    } else {
        QVERIFY(writeFile(blocked, "in the way"));
    }

    // Overwriting must be on: with it off, the existing "b.tex" would simply be kept and the
    // read-only row would meet no failure.
    const gw::CopyResult result = gw::copyFolderRecursively(source, destination, true);

    QVERIFY(!result.ok);
    const QString nativeBlocked = QDir::toNativeSeparators(blocked);
    QVERIFY2(result.error.contains(QLatin1Char('"') + nativeBlocked + QLatin1Char('"')), qPrintable(result.error));

    // The first failure ends the copy: nothing after it was written.
    if (failingPath == QLatin1String("b.tex")) {
        // There is no rollback: "a.tex" was written before the failure and is still reported, so a
        // caller can undo exactly what was done.
        QCOMPARE(relativeTo(destination, result.copiedFiles), QStringList({"a.tex"}));
        QVERIFY(!QFileInfo::exists(destination + "/c.tex"));
        QVERIFY(!QFileInfo::exists(destination + "/mod"));
    } else {
        // All three top-level files precede the subfolders, so they are done when "mod" fails.
        // "mod/m.mod3" must not be listed.
        QCOMPARE(relativeTo(destination, result.copiedFiles), QStringList({"a.tex", "b.tex", "c.tex"}));
    }
    // "zz" sorts after both "b.tex" and "mod", so it stays absent in every row.
    QVERIFY(!QFileInfo::exists(destination + "/zz"));
    // The failed overwrite must leave the old bytes whole, neither emptied nor half replaced.
    if (blocker == QLatin1String("read-only file"))
        QCOMPARE(readFile(blocked), QByteArray("old b"));
}

void TestCopy::linkCycleIsNotEntered()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString source = temp.path() + QStringLiteral("/source");
    const QString outside = temp.path() + QStringLiteral("/outside");
    const QString destination = temp.path() + QStringLiteral("/destination");
    QVERIFY(writeFile(source + "/a.mod3", "a"));
    QVERIFY(writeFile(source + "/sub/b.mod3", "b"));
    QVERIFY(writeFile(outside + "/c.mod3", "c"));
    QString why;
    // "up" points to the source and "self" to the folder it lies in. Followed blindly,
    // source/sub/up/sub/up would go on without end. "elsewhere" points outside the source and
    // closes no circle.
    if (!makeLink(source, source + "/sub/up", &why) || !makeLink(source + "/sub", source + "/sub/self", &why)
        || !makeLink(outside, source + "/sub/elsewhere", &why))
        QSKIP(qPrintable(why));
    // Qt follows the link here, so it looks like an ordinary folder. This also proves that the
    // link resolves; a dangling one would test nothing.
    QVERIFY(QFileInfo(source + "/sub/up").isDir());

    const gw::CopyResult result = gw::copyFolderRecursively(source, destination, true);

    QVERIFY2(result.ok, qPrintable(result.error));
    QStringList skipped;
    // Names alone are compared, and sorted, so this test does not fix the order in which the links
    // are reported.
    for (const QString &link : result.skippedLinks)
        skipped.append(QFileInfo(link).fileName());
    skipped.sort();
    QCOMPARE(skipped, QStringList({"self", "up"}));
    // A link that leads out of the tree is an ordinary folder to copy.
    QCOMPARE(entriesBelow(destination), QStringList({"a.mod3", "sub/", "sub/b.mod3", "sub/elsewhere/",
                                             "sub/elsewhere/c.mod3"}));
}

// Creates the QCoreApplication that applicationFilePath() in runAsPlainUser relies on, and hands
// the command line to Qt Test, so the child can be asked for one row.
QTEST_GUILESS_MAIN(TestCopy)
#include "tst_copy.moc"
