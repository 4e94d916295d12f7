// What the player reads when an install or a removal ran into problems: a
// short text that groups repeated failures, with every file in the details,
// and reasons and advice that fit what happened.

#include "gui/messages.h"

#include <QDir>
#include <QList>
#include <QRegularExpression>
#include <QtTest>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#endif

// Test columns carry their values in QVariant, so these types must be declared before the first
// addColumn() or QFETCH that uses them, and outside the namespace below. A QList of a declared
// type needs no line of its own.
Q_DECLARE_METATYPE(gw::Problem)
Q_DECLARE_METATYPE(gw::GameFolderState)

namespace {

using Problems = QList<gw::Problem>;

// Messages show paths with the system's separators, so both the input and the expected paths go
// through this; otherwise the comparisons would fail on Windows.
QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// Two sibling folders that differ in the last part alone, so a shortened path has to keep its end
// to tell them apart.
const QString GameMod = native(QStringLiteral("/games/Monster Hunter World/nativePC/pl/f_equip/pl001_0000/body/mod"));
const QString GameTex = native(QStringLiteral("/games/Monster Hunter World/nativePC/pl/f_equip/pl001_0000/body/tex"));

// `count` problems about files named `name`0, `name`1, ... in `folder`.
Problems many(gw::ProblemKind kind, const QString &folder, int count, const QString &reason = QString(),
              const QString &other = QString(), const QString &name = QStringLiteral("file"))
{
    // The paths must be distinct, since the details are checked to name each one once. Two batches
    // in one folder therefore need different values of `name`: "file0.mod3" and "more0.mod3".
    Problems out;
    for (int i = 0; i < count; ++i)
        out << gw::Problem{kind, folder + native(QStringLiteral("/%1%2.mod3")).arg(name).arg(i), reason, other};
    return out;
}

// Unlike many(), this takes the full path and can set the system's error code; zero stands for no
// code.
gw::Problem one(gw::ProblemKind kind, const QString &path, const QString &reason = QString(),
                const QString &other = QString(), int code = 0)
{
    return gw::Problem{kind, path, reason, other, code};
}

// The system's codes for a file held by another program and for access refused.
#ifdef Q_OS_WIN
const int sharingCode = ERROR_SHARING_VIOLATION;
// A second code for a file in use: a program has locked part of it. The advice must be the same as
// for a sharing violation.
const int busyCode = ERROR_LOCK_VIOLATION;
const int deniedCode = ERROR_ACCESS_DENIED;
#else
const int sharingCode = EBUSY;
// What the system returns when a program file that is being run is opened for writing; it has to
// lead to the same advice as EBUSY.
const int busyCode = ETXTBSY;
const int deniedCode = EACCES;
#endif

// Whether `line` names `path` itself, not only a longer name starting with it.
bool namesWhole(const QString &line, const QString &path)
{
    // Goes on after a rejected match, because the whole name may follow later in the line. For
    // "/f1/mod", the text "/f1/mod2" is rejected for its "2", while "/f1/mod (" is accepted.
    for (int at = line.indexOf(path); at >= 0; at = line.indexOf(path, at + 1)) {
        const int end = at + int(path.size());
        // A path at the very end of the line is whole too; testing that first keeps at() within
        // the string.
        if (end == line.size() || !line.at(end).isLetterOrNumber())
            return true;
    }
    return false;
}

} // namespace

// Tables and tests come in pairs, as Qt Test expects. The first pair checks how problems are
// grouped and counted, the second the wording of each kind, and the third the sentences about the
// game folder. All work on values in memory, so the paths need not exist.
class TestSummary : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void summary_data();
    void summary();
    void reasonsAndAdvice_data();
    void reasonsAndAdvice();
    void gameFolderSentences_data();
    void gameFolderSentences();
};

void TestSummary::summary_data()
{
    QTest::addColumn<Problems>("problems");
    // The limit includes the closing line that counts the rest.
    QTest::addColumn<int>("maxLines");
    // One regular expression per line of the text, in order.
    QTest::addColumn<QStringList>("lines");
    // Details are expected as soon as the text no longer names each file itself.
    QTest::addColumn<bool>("hasDetails");

    using K = gw::ProblemKind;
    const QString denied = QStringLiteral("Permission denied");

    QTest::newRow("nothing went wrong") << Problems() << 10 << QStringList() << false;

    // The pattern is not anchored at the end, because advice may follow the sentence.
    QTest::newRow("one problem: its sentence, no details")
        << Problems{one(K::WriteFailed, GameMod + native(QStringLiteral("/a.mod3")), denied)} << 10
        << QStringList{"^Could not write .*a\\.mod3 \\(Permission denied\\)\\."} << false;

    // The folder's path is shortened with an ellipsis, which is why the pattern names the end of
    // it alone. The dot in "body.mod" stands for either separator.
    QTest::newRow("3000 of one kind in one folder: one line")
        << many(K::WriteFailed, GameMod, 3000, denied) << 10
        << QStringList{QStringLiteral("^Could not write 3000 files in \u2026.*body.mod \\(Permission denied\\)\\.")}
        << true;

    // Groups are split up on purpose: 5 + 3 = 8 failed writes and 1 + 4 = 5 failed removals. Each
    // group has to stand where its first problem came, so the late writes still count in the
    // second line.
    Problems mixed;
    mixed << one(K::ReadFailed, native(QStringLiteral("/looks/a.mod3")), QStringLiteral("No such file or directory"))
          << many(K::WriteFailed, GameMod, 5, denied)
          << one(K::RemoveFailed, GameTex + native(QStringLiteral("/x.tex")), denied)
          << many(K::WriteFailed, GameMod, 3, denied, QString(), QStringLiteral("more"))
          << many(K::RemoveFailed, GameTex, 4, denied);
    QTest::newRow("mixed kinds keep their order")
        << mixed << 10
        << QStringList{"^Could not read .*a\\.mod3", "^Could not write 8 files in .*mod \\(Permission denied\\)",
                       "^Could not remove 5 files in .*tex \\(Permission denied\\)"}
        << true;

    // The kind and folder are the same, so the reason alone has to separate the two groups;
    // merged, one of the reasons would be lost.
    QTest::newRow("other reasons, other lines")
        << (many(K::WriteFailed, GameMod, 4, denied)
            + many(K::WriteFailed, GameMod, 2, QStringLiteral("No space left on device"), QString(),
                   QStringLiteral("more")))
        << 10
        << QStringList{"^Could not write 4 files .*Permission denied", "^Could not write 2 files .*No space left"}
        << true;

    QTest::newRow("other folders, other lines")
        << (many(K::WriteFailed, GameMod, 4, denied) + many(K::WriteFailed, GameTex, 6, denied)) << 10
        << QStringList{"^Could not write 4 files in .*mod \\(", "^Could not write 6 files in .*tex \\("} << true;

    // The copies that could not be kept come between two batches of writes. The writes still join
    // into one line of 2 + 2 = 4, ahead of the copies.
    QTest::newRow("the same folder, told apart by kind")
        << (many(K::WriteFailed, GameMod, 2, denied)
            + many(K::KeepFailed, GameMod, 2, denied, QStringLiteral("k"), QStringLiteral("kept"))
            + many(K::WriteFailed, GameMod, 2, denied, QString(), QStringLiteral("more")))
        << 10 << QStringList{"^Could not write 4 files", "^Could not keep copies of 2 files"} << true;

    // Qt's words for a failed copy name the file's own path; the system's
    // error is the same for all, so they make one line.
    Problems named;
    // The three reasons differ as text because each contains a path of its own. Grouping by the
    // raw reason would give three lines, so the path has to be replaced by the ellipsis before
    // reasons are compared.
    for (int i = 0; i < 3; ++i) {
        const QString path = GameMod + native(QStringLiteral("/file%1.mod3")).arg(i);
        // This path runs through .garbwright/backup and so does not contain the file's own path;
        // naming it in the details does not count as a second mention of the file.
        const QString kept = native(QStringLiteral("/games/Monster Hunter World/nativePC/.garbwright/backup/pl/"
                                                   "f_equip/pl001_0000/body/mod/file%1.mod3"))
                                 .arg(i);
        // The reason holds the path with forward slashes while the problem's other path has native
        // separators. On Windows the two differ, and the replacement has to recognise both.
        named << one(K::KeepFailed, path,
                     QStringLiteral("Cannot create %1 for output").arg(QDir::fromNativeSeparators(kept)), kept);
    }
    QTest::newRow("reasons naming their own file: one line")
        << named << 10
        << QStringList{QStringLiteral("^Could not keep copies of 3 files in .*mod \\(Cannot create \u2026 for "
                                      "output\\)\\.")}
        << true;

    // 25 folders with two problems each make 25 groups and 50 problems, well above the limit of
    // ten lines.
    Problems folders;
    for (int i = 0; i < 25; ++i)
        folders << many(K::RemoveFailed, GameMod + native(QStringLiteral("/sub%1")).arg(i), 2, denied);
    QStringList capped;
    // Nine lines are left for groups, the tenth being the count. The space after the number keeps
    // "sub1" from matching "sub10".
    for (int i = 0; i < 9; ++i)
        capped << QStringLiteral("^Could not remove 2 files in .*sub%1 ").arg(i);
    // Counts problems, not groups: nine lines cover 18 of the 50, so 32 remain, although they form
    // 16 groups.
    capped << QStringLiteral("^\\.\\.\\. and 32 more; the details list them all\\.$");
    QTest::newRow("more groups than lines: the rest counted") << folders << 10 << capped << true;

    // Each folder has a different parent, so the twelve problems form twelve groups of one, and
    // each shown line is the sentence for a single problem.
    Problems singles;
    for (int i = 0; i < 12; ++i)
        singles << one(K::FolderRemoveFailed, native(QStringLiteral("/game/nativePC/pl/f%1/mod")).arg(i));
    QStringList singleLines;
    // A limit of four leaves three lines for problems, and 12 - 3 = 9 go into the last one.
    for (int i = 0; i < 3; ++i)
        singleLines << QStringLiteral("^Could not remove the empty folder .*f%1.mod\\.").arg(i);
    singleLines << QStringLiteral("^\\.\\.\\. and 9 more");
    QTest::newRow("a smaller limit") << singles << 4 << singleLines << true;
}

void TestSummary::summary()
{
    QFETCH(Problems, problems);
    QFETCH(int, maxLines);
    QFETCH(QStringList, lines);
    QFETCH(bool, hasDetails);

    gw::Result result;
    result.problems = problems;
    const gw::Summary summary = gw::summarize(result, maxLines);

    // Splitting an empty string gives a list with one empty entry, which would count as a line;
    // the row without problems needs none.
    const QStringList text = summary.text.isEmpty() ? QStringList() : summary.text.split(QLatin1Char('\n'));
    QVERIFY2(text.size() <= maxLines, qPrintable(summary.text));
    // Has to come before the loop, which reads both lists by the same index.
    QCOMPARE(text.size(), lines.size());
    for (int i = 0; i < lines.size(); ++i) {
        const QRegularExpression pattern(lines.at(i));
        // A broken pattern would simply not match; checking it first makes clear that the table is
        // at fault and not the text.
        QVERIFY(pattern.isValid());
        QVERIFY2(pattern.match(text.at(i)).hasMatch(),
                 qPrintable(text.at(i) + QStringLiteral("\n  !~ ") + lines.at(i)));
    }

    QCOMPARE(!summary.details.isEmpty(), hasDetails);
    if (!hasDetails) {
        // Then the text itself names every file.
        for (const gw::Problem &p : problems)
            QVERIFY2(summary.text.contains(p.path), qPrintable(p.path));
        return;
    }
    // The details name every file once, in the order of their groups.
    const QStringList detailLines = summary.details.split(QLatin1Char('\n'));
    // Counts lines, so a file left out and a file listed twice both fail. This matters most where
    // the text shows just a number, as in the row with 3000 files.
    for (const gw::Problem &p : problems) {
        int found = 0;
        for (const QString &l : detailLines)
            found += namesWhole(l, p.path) ? 1 : 0;
        QVERIFY2(found == 1, qPrintable(QStringLiteral("%1 found %2 times").arg(p.path).arg(found)));
    }
    // Every problem's folder appears whole in the details, not cut short.
    for (const gw::Problem &p : problems)
        QVERIFY(summary.details.contains(p.path.left(p.path.lastIndexOf(QDir::separator()))));
}

void TestSummary::reasonsAndAdvice_data()
{
    QTest::addColumn<gw::Problem>("problem");
    QTest::addColumn<int>("count"); // how many of it in one folder
    // Phrases in "present" must appear in the short text; those in "absent" may appear neither
    // there nor in the details.
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");

    using K = gw::ProblemKind;
    const QString sharing =
        QStringLiteral("The process cannot access the file because it is being used by another process.");
    const QString path = GameMod + native(QStringLiteral("/a.mod3"));
    // Begins in lower case, for use within a sentence. Rows that forbid the advice also list
    // "Close", since the comparison is case-sensitive and the advice might open a sentence.
    const QString close = QStringLiteral("close the game and any program");
    // A missing reason must show neither as the system's empty phrase nor as empty brackets.
    const QStringList unknown{QStringLiteral("Unknown error"), QStringLiteral("()")};

    // One problem and a group of three are worded by different sentences, and both have to give
    // the same reason and advice.
    for (int count : {1, 3}) {
        const QString n = count == 1 ? QStringLiteral("one, ") : QStringLiteral("several, ");
#ifdef Q_OS_WIN
        // Windows refuses a file the game has mapped like a read-only one.
        QTest::newRow(qPrintable(n + "access denied: close the game, check read-only"))
            << one(K::RemoveFailed, path, QStringLiteral("Access is denied."), QString(), deniedCode) << count
            << QStringList{"Access is denied)", "Close the game", "not read-only"} << QStringList{"may change files"};
#else
        // On these systems a refusal is a matter of rights and not of another program, so the
        // advice is about who may change files.
        QTest::newRow(qPrintable(n + "permission denied: no advice to close programs"))
            << one(K::RemoveFailed, path, QStringLiteral("Permission denied"), QString(), deniedCode) << count
            << QStringList{"Permission denied", "may change files"} << QStringList{close, "Close"};
        QTest::newRow(qPrintable(n + "replace, permission denied: no advice to close programs"))
            << one(K::ReplaceFailed, path, QStringLiteral("Permission denied"), QString(), deniedCode) << count
            << QStringList{"Permission denied"} << QStringList{close, "Close"};
#endif
        // The system's sentence ends in a full stop, which must go before the closing bracket:
        // "another process)" and not "another process.).".
        QTest::newRow(qPrintable(n + "sharing violation: close programs"))
            << one(K::ReplaceFailed, path, sharing, QString(), sharingCode) << count
            << QStringList{sharing.chopped(1) + ")", close} << QStringList{"may change files", ".)."};
        // A failed write normally brings advice about a full disk; the code for a busy file has to
        // replace it.
        QTest::newRow(qPrintable(n + "busy file on write: close programs"))
            << one(K::WriteFailed, path, QStringLiteral("Text file busy"), QString(), busyCode) << count
            << QStringList{close} << QStringList{"not full"};
        // The system's code decides, not the words (which are translated on
        // a player's system).
        QTest::newRow(qPrintable(n + "sharing words without the code: no advice to close programs"))
            << one(K::ReplaceFailed, path, sharing) << count << QStringList{"may change files"}
            << QStringList{close, "Close"};
        QTest::newRow(qPrintable(n + "held file in other words: close programs"))
            << one(K::RemoveFailed, path, QStringLiteral("Der Prozess kann nicht auf die Datei zugreifen"), QString(),
                   sharingCode)
            << count << QStringList{"Der Prozess", close} << QStringList{"may change files"};
        QTest::newRow(qPrintable(n + "full disk"))
            << one(K::WriteFailed, path, QStringLiteral("No space left on device")) << count
            << QStringList{"No space left on device", "not full"} << QStringList{close};
        // "Unknown error" says nothing, so it is treated like an empty reason and the text states
        // which step failed.
        QTest::newRow(qPrintable(n + "write, unknown error"))
            << one(K::WriteFailed, path, QStringLiteral("Unknown error")) << count
            << QStringList{"writing it failed and the system gave no reason"} << unknown;
        QTest::newRow(qPrintable(n + "remove, no reason"))
            << one(K::RemoveFailed, path) << count << QStringList{"removing it failed and the system gave no reason"}
            << unknown;
        // Moving a file back can leave the player to finish the job, so the advice has to mention
        // doing it by hand even when no reason is known.
        QTest::newRow(qPrintable(n + "restore, unknown error"))
            << one(K::RestoreFailed, path, QStringLiteral("Unknown error"), QStringLiteral("k")) << count
            << QStringList{"moving it back failed", "by hand"} << unknown;
        QTest::newRow(qPrintable(n + "kept copy left"))
            << one(K::KeptCopyLeft, path, QStringLiteral("a different file is in its place"),
                   native(QStringLiteral("/game/nativePC/pl/a.mod3")))
            << count << QStringList{"a different file is in its place", "Compare the kept copy"} << unknown;
    }
    QTest::newRow("read, unknown error")
        << one(K::ReadFailed, path, QStringLiteral("Unknown error")) << 1
        << QStringList{"reading it failed and the system gave no reason"} << unknown;
    // The lock comes before any change, so the text can tell the player that nothing was touched.
    QTest::newRow("lock, no reason") << one(K::LockFailed, path) << 1
                                     << QStringList{"creating the lock file failed", "Nothing was changed"} << unknown;
    QTest::newRow("keep, unknown error")
        << one(K::KeepFailed, path, QStringLiteral("Unknown error"), QStringLiteral("k")) << 1
        << QStringList{"copying it aside failed"} << unknown;
    // The advice about a full disk follows from the kind of problem here, as there is neither a
    // reason nor a code to go by.
    QTest::newRow("record write, no reason") << one(K::RecordWriteFailed, path) << 1
                                             << QStringList{"writing it failed", "not full"} << unknown;
    // The reason field carries the holder of the lock rather than a system error, and it has to
    // reach the player.
    QTest::newRow("another Garbwright: close it")
        << one(K::FolderBusy, native(QStringLiteral("/game/nativePC/.garbwright/lock")),
               QStringLiteral("process 4242 on this computer"))
        << 1 << QStringList{"Close the other Garbwright", "process 4242", ".garbwright"} << QStringList{"()"};
    // With the holder unknown the sentence must still read well, without brackets around nothing
    // or around a space.
    QTest::newRow("another Garbwright, holder unknown")
        << one(K::FolderBusy, native(QStringLiteral("/game/nativePC/.garbwright/lock"))) << 1
        << QStringList{"Another Garbwright is changing", "Close the other Garbwright"} << QStringList{"()", "( )"};
    // The damaged record's new name is in the other path, and the player needs it to find the file
    // again.
    QTest::newRow("record set aside")
        << one(K::RecordSetAside, native(QStringLiteral("/g/installed.json")), QString(),
               native(QStringLiteral("/g/installed.damaged-20260101-120000.json")))
        << 1 << QStringList{"installed.damaged-20260101-120000.json"} << QStringList{close};
}

void TestSummary::reasonsAndAdvice()
{
    QFETCH(gw::Problem, problem);
    QFETCH(int, count);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);

    gw::Result result;
    // Several problems get a digit after the path, "a.mod30" to "a.mod32", which keeps them in one
    // folder but makes them different files. A single one keeps its path, so that its text can be
    // compared with describe() below.
    for (int i = 0; i < count; ++i) {
        gw::Problem p = problem;
        if (count > 1)
            p.path += QString::number(i);
        result.problems << p;
    }
    const gw::Summary summary = gw::summarize(result);
    // All copies share kind, folder and reason, so they must come out as one line whatever the
    // count.
    QCOMPARE(summary.text.count(QLatin1Char('\n')), 0);
    // A lone problem is worded by describe() itself, so a dialog that shows one problem and a
    // summary cannot drift apart.
    if (count == 1)
        QCOMPARE(summary.text, gw::describe(problem));
    for (const QString &text : present)
        QVERIFY2(summary.text.contains(text), qPrintable(summary.text + QStringLiteral("\n  lacks: ") + text));
    for (const QString &text : absent) {
        // The details are checked as well, since a phrase kept out of the text could still reach
        // the player there.
        QVERIFY2(!summary.text.contains(text), qPrintable(summary.text + QStringLiteral("\n  has: ") + text));
        QVERIFY2(!summary.details.contains(text), qPrintable(summary.details + QStringLiteral("\n  has: ") + text));
    }
}

void TestSummary::gameFolderSentences_data()
{
    QTest::addColumn<gw::GameFolderState>("state");
    QTest::addColumn<QString>("says");

    using S = gw::GameFolderState;
    // Each phrase is the part that tells the player what is wrong or which folder to choose
    // instead, so the rest of the sentence can be reworded freely.
    QTest::newRow("not set") << S::NotSet << "not set";
    QTest::newRow("relative") << S::NotAbsolute << "not a full path";
    QTest::newRow("root") << S::RootFolder << "top of a drive";
    QTest::newRow("nativePC") << S::IsNativePc << "folder that holds it";
    QTest::newRow("inside nativePC") << S::InsideNativePc << "above nativePC";
    QTest::newRow("missing") << S::Missing << "does not exist";
    QTest::newRow("a file") << S::NotAFolder << "is a file";
}

void TestSummary::gameFolderSentences()
{
    QFETCH(gw::GameFolderState, state);
    QFETCH(QString, says);
    // The same folder is used for each state, even where it does not fit, such as the top of a
    // drive. describe() words the state it is given and is not expected to examine the folder.
    const QString folder = QStringLiteral("/games/mhw/nativePC/pl");
    const QString sentence = gw::describe(state, folder);
    QVERIFY2(sentence.contains(says), qPrintable(sentence));
    // Without a folder set there is none to name; the other states in the table must show the
    // player which one is meant.
    if (state != gw::GameFolderState::NotSet)
        QVERIFY2(sentence.contains(native(folder)), qPrintable(sentence));
    // A usable folder gives no sentence, so callers can take an empty string to mean that there is
    // nothing to report.
    QVERIFY(gw::describe(gw::GameFolderState::Ok, folder).isEmpty());
}

// Summaries are plain text, so the test runs without a display even though the header comes from
// the gui folder.
QTEST_GUILESS_MAIN(TestSummary)
#include "tst_summary.moc"
