/*
 * Turns the core's problems and folder states into the translated sentences the player reads, and
 * fits them into a message box. One problem becomes a sentence with the system's reason and, where
 * there is some, advice on what to do. Many problems are gathered by kind, reason, folder and
 * error code into a short text, with fuller details when that text leaves something out. Longer
 * texts can then be cut, paragraph by paragraph, to a given pixel height. Nothing is kept between
 * calls, so the functions can be called in any order.
 */
#include "gui/messages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontMetrics>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <utility>

namespace gw {

namespace {
// The texts of this file belong to the window's translation context.
struct Text
{
    // Gives the struct a static tr(), so that the free functions below can translate without a
    // window object.
    Q_DECLARE_TR_FUNCTIONS(MainWindow)
};
} // namespace

// The limit counts the lines taken from the list, not the closing one: 12 lines with a limit of 10
// give 10 lines and "... and 2 more", 11 in all. A list of exactly 10 is shown whole.
QString shortList(const QStringList &lines, int limit)
{
    if (lines.size() <= limit)
        return lines.join(QLatin1Char('\n'));
    QStringList shown = lines.mid(0, limit);
    shown << Text::tr("... and %n more", nullptr, int(lines.size() - limit));
    return shown.join(QLatin1Char('\n'));
}

// Copies the text between matches as it is and puts the inner text in place of each anchor whose
// address is empty. Links with an address keep both their anchor and their look. HTML without an
// empty anchor comes back unchanged.
QString stripEmptyLinks(QString html)
{
    // The link text stays; the anchor and the link look (underline, blue) go,
    // so that nothing looks clickable that is not.
    static const QRegularExpression emptyAnchor(QStringLiteral("<a href=\"\">(.*?)</a>"),
                                                QRegularExpression::DotMatchesEverythingOption);
    // Covers the link styling with or without a space before and after the colon. For example,
    // style=" text-decoration: underline; color:#0000ff;" becomes style="", while other properties
    // in the same attribute stay.
    static const QRegularExpression linkLook(QStringLiteral(" ?text-decoration: ?underline;| ?color: ?#0000ff;"));
    QString out;
    int last = 0;
    QRegularExpressionMatchIterator it = emptyAnchor.globalMatch(html);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        out += html.mid(last, m.capturedStart() - last);
        // captured(1) is a copy of the text inside this one anchor, so the styling is taken out
        // there and nowhere else. The match is non-greedy: with two empty anchors in a row, each
        // is handled alone and the text between them is kept.
        out += m.captured(1).remove(linkLook);
        last = m.capturedEnd();
    }
    out += html.mid(last);
    return out;
}

// Fills the address into translated HTML. An empty url turns the placeholder into an empty
// address, which stripEmptyLinks() then removes, so a link without a target ends up as plain text.
QString resolveLinkPlaceholder(const QString &html, const QString &url)
{
    QString out = html;
    // Escaping keeps a quote in the address from ending the attribute early, and turns & into its
    // HTML form. The quotes are part of the search, so a %1 elsewhere in the text is left for the
    // caller.
    out.replace(QStringLiteral("href=\"%1\""), QStringLiteral("href=\"") + url.toHtmlEscaped() + QLatin1Char('"'));
    return stripEmptyLinks(out);
}

namespace {

// Qt's words when the system gave none.
bool saysNothing(const QString &reason)
{
    // Qt's own text, as Qt's translation has it (not one of this program's texts).
    static const char *const qtContext = "QIODevice";
    const QString text = reason.trimmed();
    // Both the English words and their translation are checked, because the reason may have been
    // made with or without Qt's translation loaded.
    return text.isEmpty() || text.compare(QLatin1String("Unknown error"), Qt::CaseInsensitive) == 0
           || text == QCoreApplication::translate(qtContext, "Unknown error");
}

// The system's reason, or what was being done when it gave none.
QString reasonText(const Problem &problem)
{
    if (!saysNothing(problem.reason)) {
        // Windows ends its reasons with a full stop; the sentence has its own.
        QString reason = problem.reason.trimmed();
        // "Access is denied." goes into the sentence as "(Access is denied).", not with a full
        // stop on each side of the bracket.
        while (reason.endsWith(QLatin1Char('.')))
            reason.chop(1);
        return reason;
    }
    // Each kind whose sentence in describe() quotes the reason needs a case here, or the player
    // would see empty brackets. The other kinds fall to the default, since their sentences leave
    // the reason out.
    switch (problem.kind) {
    case ProblemKind::ReadFailed:
    case ProblemKind::RecordUnreadable:
        return Text::tr("reading it failed and the system gave no reason");
    case ProblemKind::WriteFailed:
    case ProblemKind::RecordWriteFailed:
        return Text::tr("writing it failed and the system gave no reason");
    case ProblemKind::ReplaceFailed:
        return Text::tr("removing the file in its place failed and the system gave no reason");
    case ProblemKind::KeepFailed:
        return Text::tr("copying it aside failed and the system gave no reason");
    case ProblemKind::RemoveFailed:
        return Text::tr("removing it failed and the system gave no reason");
    case ProblemKind::RestoreFailed:
        return Text::tr("moving it back failed and the system gave no reason");
    case ProblemKind::LockFailed:
        return Text::tr("creating the lock file failed and the system gave no reason");
    case ProblemKind::KeptCopyLeft:
        return Text::tr("it could not be moved back");
    default:
        return QString();
    }
}

QString closeProgramsAdvice()
{
    return Text::tr("Another program is using it: close the game and any program that has the file open, then try "
                    "again.");
}

// What the player can do, by the system's error code where it tells (a file
// another program holds open), else by what failed.
QString advice(const Problem &problem)
{
    // The error code is asked before the kind, because it names the actual cause: a write that
    // failed on a file held open should tell the player to close programs, not to look for free
    // space.
    if (heldByAnotherProgram(problem.code))
        return closeProgramsAdvice();
#ifdef Q_OS_WIN
    // Windows refuses a file the running game has mapped as it refuses a
    // read-only one: both are worth a look.
    if (accessDenied(problem.code))
        return Text::tr("Close the game and any program that has the file open, check that the file is not "
                        "read-only, then try again.");
#endif
    // Kinds without a case get no advice. Many of them have sentences that already say what to do
    // and leave describe() before advice is added.
    switch (problem.kind) {
    case ProblemKind::ReadFailed:
        return Text::tr("Check that the file is still there and that you may read it.");
    case ProblemKind::WriteFailed:
        return Text::tr("Check that the game folder is writable and not full, then install again.");
    case ProblemKind::ReplaceFailed:
        return Text::tr("Check that you may change files in the game folder, then install again.");
    case ProblemKind::FolderInTheWay:
        return Text::tr("Move it aside and install again.");
    case ProblemKind::MakeFolderFailed:
        return Text::tr("Check that the game folder is writable and that no file of that name is in the way.");
    case ProblemKind::KeepFailed:
        return Text::tr("The file was left as it is; check that the game folder is writable and install again.");
    case ProblemKind::RemoveFailed:
        return Text::tr("Check that you may change files in the game folder, then remove again.");
    case ProblemKind::RecordWriteFailed:
        return Text::tr("Check that the game folder is writable and not full.");
    case ProblemKind::LockFailed:
        return Text::tr("Check that the game folder is writable.");
    case ProblemKind::RestoreFailed:
        return Text::tr("Move it back by hand.");
    case ProblemKind::FolderRemoveFailed:
        return Text::tr("Remove it by hand.");
    case ProblemKind::KeptCopyLeft:
        return Text::tr("Compare the kept copy with the file in its place and keep the one you want.");
    default:
        return QString();
    }
}

// Adds the separating space only when there is advice, so that a sentence without any does not end
// in a blank.
QString withAdvice(const QString &sentence, const Problem &problem)
{
    const QString more = advice(problem);
    return more.isEmpty() ? sentence : sentence + QLatin1Char(' ') + more;
}

} // namespace

// Kinds that return inside the switch have a complete text and get no advice, not even the one for
// a file held open. Kinds that set `sentence` and break get it at the end. Where two or more texts
// go in, they are passed to a single arg() call: it fills all places in one pass, so a "%2" within
// a path is not taken for a place to fill.
QString describe(const Problem &problem)
{
    const QString &path = problem.path;
    const QString reason = reasonText(problem);
    QString sentence;
    switch (problem.kind) {
    case ProblemKind::BadTarget:
        return Text::tr("Cannot install into %1: the target must be a folder inside the game's nativePC folder.")
            .arg(path);
    case ProblemKind::ReadFailed:
        sentence = Text::tr("Could not read \"%1\" (%2).").arg(path, reason);
        break;
    case ProblemKind::WriteFailed:
        sentence = Text::tr("Could not write %1 (%2).").arg(path, reason);
        break;
    case ProblemKind::ReplaceFailed:
        sentence = Text::tr("Could not replace %1: it could not be removed (%2).").arg(path, reason);
        break;
    case ProblemKind::FolderInTheWay:
        sentence = Text::tr("Could not install %1: a folder of that name is in the way.").arg(path);
        break;
    case ProblemKind::MakeFolderFailed:
        sentence = Text::tr("Could not create the folder %1.").arg(path);
        break;
    case ProblemKind::KeepFailed:
        // Here `other` is where the copy was to go; its meaning changes with the kind, so look at
        // how each case uses it.
        sentence = Text::tr("Could not keep a copy of %1 in %2 (%3).").arg(path, problem.other, reason);
        break;
    case ProblemKind::RecordUnreadable:
        return Text::tr("The install record %1 cannot be read (%2). Nothing was changed. Restore the file from a "
                        "backup or move it aside, then try again.")
            .arg(path, reason);
    case ProblemKind::RecordWriteFailed:
        sentence = Text::tr("Could not write the install record %1 (%2).").arg(path, reason);
        break;
    case ProblemKind::RecordRemoveFailed:
        return Text::tr("Could not remove the empty install record %1. Remove it by hand.").arg(path);
    case ProblemKind::RenameCollision:
        return Text::tr("Could not rename \"%1\" to \"%2\": an entry of that name is already there.")
            .arg(path, problem.other);
    case ProblemKind::RemoveFailed:
        sentence = Text::tr("Could not remove %1 (%2).").arg(path, reason);
        break;
    case ProblemKind::KeptCopyMissing:
        return Text::tr("The kept copy of %1 is missing (%2 was not found), so the file that was there before the "
                        "install cannot be put back.")
            .arg(path, problem.other);
    case ProblemKind::RestoreFailed:
        // `path` is the place the file belongs and `other` is the kept copy it should come from.
        // KeptCopyLeft has the two the other way round.
        sentence = Text::tr("Could not put back %1 from %2 (%3).").arg(path, problem.other, reason);
        break;
    case ProblemKind::FolderRemoveFailed:
        sentence = Text::tr("Could not remove the empty folder %1.").arg(path);
        break;
    case ProblemKind::FolderBusy: {
        // For this kind the reason says who holds the folder, so it is read directly instead of
        // through reasonText(). When it says nothing, the brackets and the space before them go
        // too, and the sentence reads "Another Garbwright is changing...".
        const QString holder = saysNothing(problem.reason) ? QString() : QStringLiteral(" (%1)").arg(problem.reason);
        return Text::tr("Another Garbwright%1 is changing this game folder right now. Nothing was changed. Close the "
                        "other Garbwright or wait until it is done, then try again. If no other Garbwright is running, "
                        "for example on another computer sharing the folder, remove %2.")
            .arg(holder, path);
    }
    case ProblemKind::LockFailed:
        sentence = Text::tr("Could not take the lock %1 (%2). Nothing was changed.").arg(path, reason);
        break;
    case ProblemKind::UnsafeLink:
        return Text::tr("%1 is a link to another place. Garbwright does not write, move or delete anything through "
                        "it, so nothing was changed there. Replace the link with a plain folder (or file) holding "
                        "what it leads to, then try again.")
            .arg(path);
    case ProblemKind::KeptCopyLeft:
        // `path` is where the old copy lies and `other` the file it belongs to. Without `other`,
        // the sentence can only say where the copy is.
        if (problem.other.isEmpty())
            sentence = Text::tr("An older copy of one of your files could not be put back and stays at %1.").arg(path);
        else
            sentence = Text::tr("An older copy of your file %1 could not be put back (%2) and stays at %3.")
                           .arg(problem.other, reason, path);
        break;
    case ProblemKind::RecordSetAside:
        return Text::tr("The damaged install record %1 was set aside as %2.").arg(path, problem.other);
    case ProblemKind::LookTooBig:
        return Text::tr("The look's folder %1 holds far more than any look does (or leads through links without "
                        "end), so nothing was installed. Check that the right folder was extracted or chosen.")
            .arg(path);
    case ProblemKind::UnusableGameFolder:
        // `other` carries the folder state as a number in text form, and the overload for folder
        // states supplies the words.
        return describe(GameFolderState(problem.other.toInt()), path);
    case ProblemKind::UnreadableName:
        return Text::tr("The name of the look's file %1 is not valid text (shown with stand-ins), so Garbwright "
                        "cannot open it by its name and did not install this piece. Rename the file to a name of "
                        "plain letters and digits, then install again.")
            .arg(path);
    case ProblemKind::Cancelled:
        return Text::tr("The install into %1 was cancelled before it was done.").arg(path);
    }
    // Reached with an empty sentence only for a kind the switch does not handle. The bare path
    // still gives the player something to go by.
    if (sentence.isEmpty())
        return path;
    return withAdvice(sentence, problem);
}

// One line for each problem, in the order they were met, with no grouping or limit; summarize() is
// the one that shortens.
QStringList describe(const Result &result)
{
    QStringList lines;
    for (const Problem &problem : result.problems)
        lines << describe(problem);
    return lines;
}

namespace {

// The folder part of a path in native separators ("" for a bare name).
QString folderOf(const QString &path)
{
    // Both separators are looked for and the later one wins, since lastIndexOf() gives -1 for a
    // missing one. For "a/b\c" the cut is at the backslash and the folder is "a/b".
    const int slash = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    if (slash < 0)
        return QString();
    // A file directly under "/" has its only separator at position 0; cutting there would leave an
    // empty folder, so the slash itself is kept.
    return slash == 0 ? path.left(1) : path.left(slash);
}

// A long folder cut to its last names: ".../body/mod". The details keep it whole.
QString shortFolder(const QString &folder, int room = 50)
{
    if (folder.size() <= room)
        return folder;
    const QChar separator = folder.contains(QLatin1Char('\\')) ? QLatin1Char('\\') : QLatin1Char('/');
    const QStringList parts = folder.split(separator, Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return folder;
    QString tail = parts.last();
    for (int i = int(parts.size()) - 2; i >= 0 && tail.size() + parts.at(i).size() + 1 <= room; --i)
        tail = parts.at(i) + separator + tail;
    // The ellipsis and its separator are not counted in `room`, so the result can be two
    // characters longer. The last name is kept whole even when it alone exceeds the room.
    return QString(QChar(0x2026)) + separator + tail;
}

// The reason without the problem's own paths: some of Qt's words name the
// file ("Cannot create <path> for output"), which would make every file a
// group of its own although the system's error is the same.
QString withoutOwnPaths(QString reason, const Problem &problem)
{
    for (const QString &path : {problem.path, problem.other}) {
        // Only what is a path: `other` may be a plain name or number.
        if (!path.contains(QLatin1Char('/')) && !path.contains(QLatin1Char('\\')))
            continue;
        // The reason may spell the path with other separators than the problem does, so the path
        // is replaced as given, with forward slashes and with the system's own.
        for (const QString &form : {path, QDir::fromNativeSeparators(path), QDir::toNativeSeparators(path)})
            reason.replace(form, QString(QChar(0x2026)));
    }
    return reason;
}

// Problems of one kind, reason and folder.
struct Group
{
    ProblemKind kind;
    QString reason; // as the player reads it
    QString folder;
    QList<Problem> problems;
};

// One sentence for the problems of a group of more than one.
QString describeGroup(const Group &group, const QString &folder)
{
    const int n = int(group.problems.size());
    const QString &reason = group.reason;
    QString sentence;
    switch (group.kind) {
    case ProblemKind::ReadFailed:
        sentence = Text::tr("Could not read %n files in %1 (%2).", nullptr, n).arg(folder, reason);
        break;
    case ProblemKind::WriteFailed:
        sentence = Text::tr("Could not write %n files in %1 (%2).", nullptr, n).arg(folder, reason);
        break;
    case ProblemKind::ReplaceFailed:
        sentence = Text::tr("Could not replace %n files in %1: they could not be removed (%2).", nullptr, n)
                       .arg(folder, reason);
        break;
    case ProblemKind::FolderInTheWay:
        sentence = Text::tr("Could not install %n files in %1: folders of those names are in the way.", nullptr, n)
                       .arg(folder);
        break;
    case ProblemKind::MakeFolderFailed:
        sentence = Text::tr("Could not create %n folders in %1.", nullptr, n).arg(folder);
        break;
    case ProblemKind::KeepFailed:
        sentence = Text::tr("Could not keep copies of %n files in %1 (%2).", nullptr, n).arg(folder, reason);
        break;
    case ProblemKind::RenameCollision:
        sentence = Text::tr("Could not rename %n entries in %1: entries of those names are already there.", nullptr, n)
                       .arg(folder);
        break;
    case ProblemKind::RemoveFailed:
        sentence = Text::tr("Could not remove %n files in %1 (%2).", nullptr, n).arg(folder, reason);
        break;
    case ProblemKind::KeptCopyMissing:
        sentence = Text::tr("The kept copies of %n files in %1 are missing, so the files that were there before the "
                            "install cannot be put back.", nullptr, n)
                       .arg(folder);
        break;
    case ProblemKind::RestoreFailed:
        sentence = Text::tr("Could not put back %n files in %1 (%2).", nullptr, n).arg(folder, reason);
        break;
    case ProblemKind::FolderRemoveFailed:
        sentence = Text::tr("Could not remove %n empty folders in %1.", nullptr, n).arg(folder);
        break;
    case ProblemKind::KeptCopyLeft:
        sentence = Text::tr("Older copies of %n of your files could not be put back (%2) and stay in %1.", nullptr, n)
                       .arg(folder, reason);
        break;
    default:
        // Kinds without a plural sentence show the first problem in full with the number of times.
        // This returns at once because describe() has already added any advice; going on would add
        // it twice.
        return Text::tr("%1 (This happened %n times.)", nullptr, n).arg(describe(group.problems.first()));
    }
    // advice() looks only at kind and error code, which are the same throughout a group, so the
    // first problem's advice holds for the others.
    const QString more = advice(group.problems.first());
    return more.isEmpty() ? sentence : sentence + QLatin1Char(' ') + more;
}

} // namespace

// Builds the groups in the order their first problem appears, then the text from as many groups as
// fit, then the details if the text left something out. A result without problems gives an empty
// text and no details.
Summary summarize(const Result &result, int maxLines)
{
    QList<Group> groups;
    QHash<QString, int> index; // kind, reason and folder -> group
    for (const Problem &problem : result.problems) {
        const QString reason = withoutOwnPaths(reasonText(problem), problem);
        const QString folder = folderOf(problem.path);
        // The code is part of the key so that problems needing different advice are not merged,
        // even when their reasons read the same. The line breaks keep neighbouring parts from
        // running together.
        const QString key = QString::number(int(problem.kind)) + QLatin1Char('\n') + reason + QLatin1Char('\n')
                            + folder + QLatin1Char('\n') + QString::number(problem.code);
        auto found = index.constFind(key);
        if (found == index.constEnd()) {
            found = index.insert(key, int(groups.size()));
            groups.append(Group{problem.kind, reason, folder, {}});
        }
        // The hash holds positions in `groups`, not pointers, so they stay right when the list
        // grows and moves its elements.
        groups[*found].problems.append(problem);
    }

    Summary summary;
    const int limit = std::max(maxLines, 2);
    // When there are too many groups, one line is given up for the closing count. With maxLines 5
    // and 7 groups, 4 are shown and the fifth line counts the rest. The minimum of 2 leaves room
    // for one group and that count.
    const int shown = groups.size() <= limit ? int(groups.size()) : limit - 1;
    QStringList text;
    bool everythingSaid = groups.size() <= limit;
    for (int i = 0; i < shown; ++i) {
        const Group &group = groups.at(i);
        if (group.problems.size() == 1) {
            text << describe(group.problems.first());
        } else {
            text << describeGroup(group, shortFolder(group.folder));
            // A group's sentence gives only a number and a folder, so the names of the files must
            // go into the details.
            everythingSaid = false;
        }
    }
    if (shown < groups.size()) {
        int more = 0;
        // Counts problems, not groups: three left-out groups of 1, 4 and 2 problems are announced
        // as 7 more.
        for (int i = shown; i < groups.size(); ++i)
            more += int(groups.at(i).problems.size());
        text << Text::tr("... and %n more; the details list them all.", nullptr, more);
    }
    summary.text = text.join(QLatin1Char('\n'));
    if (everythingSaid)
        return summary;

    // The details start again from the first group instead of continuing the text, so they can be
    // read or copied on their own.
    QStringList details;
    for (const Group &group : std::as_const(groups)) {
        if (group.problems.size() == 1) {
            details << describe(group.problems.first());
            continue;
        }
        details << describeGroup(group, group.folder);
        for (const Problem &problem : group.problems) {
            // The group's sentence above already has the reason, so each line needs just the path
            // and, where there is one, the second path or name.
            details << (problem.other.isEmpty() ? QStringLiteral("    %1").arg(problem.path)
                                                : QStringLiteral("    %1 (%2)").arg(problem.path, problem.other));
        }
    }
    summary.details = details.join(QLatin1Char('\n'));
    return summary;
}

// Measures each line once, then takes away one line or paragraph at a time until the total fits
// into `room` pixels. Paragraphs are the parts between blank lines. The result depends on the font
// metrics and width, which must be those of the label that will show it.
FittedText fitToHeight(const QString &text, const QFontMetrics &metrics, int width, int room)
{
    width = std::max(width, 1);
    // The height of a line as the box's label draws it: wrapped at spaces, and
    // a word wider than the box broken anywhere (the box does that too when
    // it reaches its widest); the taller of the two.
    const auto heightOf = [&](const QString &line) {
        // An empty line has no text to measure but still takes up a line in the box.
        if (line.isEmpty())
            return metrics.lineSpacing();
        // The height of the area is just a very large number, so that only the width forces a
        // wrap.
        const QRect area(0, 0, width, 1 << 20);
        return std::max({metrics.lineSpacing(), metrics.boundingRect(area, Qt::TextWordWrap, line).height(),
                         metrics.boundingRect(area, Qt::TextWrapAnywhere, line).height()});
    };
    // Taken from Qt's own translation context, so that the text names the button with the words Qt
    // puts on it.
    const QString showDetails = QCoreApplication::translate("QMessageBox", "Show Details...");
    const auto moreLine = [&](int lines) {
        return Text::tr("... %n more line(s) under \"%1\".", nullptr, lines).arg(showDetails);
    };

    struct Paragraph
    {
        QStringList lines;
        QList<int> heights;
        int kept = 0; // lines shown; a line in their place counts the others
    };
    // A cut paragraph keeps its first lines and its last (often what to do),
    // with the count of the others between them.
    const auto shown = [&](const Paragraph &paragraph, int *height) {
        const int n = int(paragraph.lines.size());
        QStringList lines;
        int total = 0;
        for (int i = 0; i < n; ++i) {
            const bool first = i < (paragraph.kept == n ? n : std::max(paragraph.kept - 1, 1));
            const bool last = i == n - 1 && paragraph.kept >= 2;
            if (first || last) {
                lines << paragraph.lines.at(i);
                total += paragraph.heights.at(i);
            }
            // Placed right after the last of the leading lines, which puts the count before the
            // closing line when that one is shown.
            if (paragraph.kept < n && i == std::max(paragraph.kept - 1, 1) - 1) {
                const QString more = moreLine(n - paragraph.kept);
                lines << more;
                total += heightOf(more);
            }
        }
        if (height)
            *height = total;
        return lines;
    };
    QList<Paragraph> paragraphs;
    // split() returns at least one part, even for an empty text, so there is always a last
    // paragraph for the loop below to work on.
    for (const QString &part : text.split(QStringLiteral("\n\n"))) {
        Paragraph paragraph;
        paragraph.lines = part.split(QLatin1Char('\n'));
        for (const QString &line : std::as_const(paragraph.lines))
            paragraph.heights << heightOf(line);
        paragraph.kept = int(paragraph.lines.size());
        paragraphs << paragraph;
    }
    int shownParagraphs = int(paragraphs.size());
    // Counts all lines of the dropped paragraphs, including those already cut while the paragraph
    // was still shown.
    const auto hiddenLines = [&] {
        int hidden = 0;
        for (int p = shownParagraphs; p < int(paragraphs.size()); ++p)
            hidden += int(paragraphs.at(p).lines.size());
        return hidden;
    };
    // Must add up the same pieces as the final text is joined from, including the blank line and
    // the count for dropped paragraphs; otherwise the text would not fit when this says it does.
    const auto height = [&] {
        int total = 0;
        for (int p = 0; p < shownParagraphs; ++p) {
            if (p > 0)
                total += metrics.lineSpacing(); // the blank line between paragraphs
            int lines = 0;
            shown(paragraphs.at(p), &lines);
            total += lines;
        }
        if (const int hidden = hiddenLines())
            total += metrics.lineSpacing() + heightOf(moreLine(hidden));
        return total;
    };

    FittedText fitted;
    // Long lists give up lines first, the longest first, down to three lines
    // each. Then the last paragraph, which says less than those before it
    // (what went in after what did not): down to its first line, then whole.
    // The first paragraph goes down to its first line last.
    while (height() > room) {
        int longest = -1;
        for (int p = 0; p < shownParagraphs; ++p) {
            const int kept = paragraphs.at(p).kept;
            // Of equally long paragraphs the later one is cut first. Two with 6 and 5 lines go to
            // 5 and 5, 5 and 4, 4 and 4, 4 and 3, then 3 and 3, where this stage ends.
            if (kept > 3 && (longest < 0 || kept >= paragraphs.at(longest).kept))
                longest = p;
        }
        // Looked up again in each round: once a paragraph is dropped, the one before it becomes
        // the last and is shrunk in turn. Each round lowers a line or paragraph count or leaves
        // the loop, so it ends.
        Paragraph &last = paragraphs[shownParagraphs - 1];
        if (longest >= 0)
            --paragraphs[longest].kept;
        else if (last.kept > 1)
            --last.kept;
        else if (shownParagraphs > 1)
            --shownParagraphs;
        else
            break; // the first line alone; the box cannot be smaller
        fitted.cut = true;
    }
    // The text is returned as it came in, not joined again. This is also the way out for a single
    // line too tall for the room, as the loop leaves before marking a cut.
    if (!fitted.cut) {
        fitted.text = text;
        return fitted;
    }
    QStringList parts;
    for (int p = 0; p < shownParagraphs; ++p)
        parts << shown(paragraphs.at(p), nullptr).join(QLatin1Char('\n'));
    if (const int hidden = hiddenLines())
        parts << moreLine(hidden);
    fitted.text = parts.join(QStringLiteral("\n\n"));
    return fitted;
}

// An empty answer means there is nothing to complain about, so callers can test for that. `folder`
// is used only for display, in the system's separators, and not at all when no folder is set.
QString describe(GameFolderState state, const QString &folder)
{
    const QString shown = QDir::toNativeSeparators(folder);
    switch (state) {
    case GameFolderState::Ok:
        return QString();
    case GameFolderState::NotSet:
        return Text::tr("The game folder is not set. Choose the Monster Hunter World folder, the one holding "
                        "MonsterHunterWorld.exe.");
    case GameFolderState::NotAbsolute:
        return Text::tr("The game folder \"%1\" is not a full path. Choose the Monster Hunter World folder again.")
            .arg(shown);
    case GameFolderState::RootFolder:
        return Text::tr("\"%1\" is the top of a drive, not the game folder. Choose the Monster Hunter World folder, "
                        "the one holding MonsterHunterWorld.exe.")
            .arg(shown);
    case GameFolderState::IsNativePc:
        return Text::tr("\"%1\" is the nativePC folder itself. Choose the folder that holds it, the one with "
                        "MonsterHunterWorld.exe.")
            .arg(shown);
    case GameFolderState::InsideNativePc:
        return Text::tr("\"%1\" is inside a nativePC folder. Choose the Monster Hunter World folder above nativePC, "
                        "the "
                        "one holding MonsterHunterWorld.exe.")
            .arg(shown);
    case GameFolderState::Missing:
        return Text::tr("The game folder \"%1\" does not exist. Choose the Monster Hunter World folder again.")
            .arg(shown);
    case GameFolderState::NotAFolder:
        return Text::tr("\"%1\" is a file, not a folder. Choose the Monster Hunter World folder, the one holding "
                        "MonsterHunterWorld.exe.")
            .arg(shown);
    }
    // Reached only by a value outside the listed states, such as one converted from a number; it
    // reads like Ok.
    return QString();
}

} // namespace gw
