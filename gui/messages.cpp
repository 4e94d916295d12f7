#include "gui/messages.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace gw {

QString shortList(const QStringList &lines, int limit)
{
    if (lines.size() <= limit)
        return lines.join(QLatin1Char('\n'));
    QStringList shown = lines.mid(0, limit);
    shown << QCoreApplication::translate("MainWindow", "... and %n more", nullptr, int(lines.size() - limit));
    return shown.join(QLatin1Char('\n'));
}

QString stripEmptyLinks(QString html)
{
    // The link text stays; the anchor and the link look (underline, blue) go,
    // so that nothing looks clickable that is not.
    static const QRegularExpression emptyAnchor(QStringLiteral("<a href=\"\">(.*?)</a>"),
                                                QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression linkLook(QStringLiteral(" ?text-decoration: ?underline;| ?color: ?#0000ff;"));
    QString out;
    int last = 0;
    QRegularExpressionMatchIterator it = emptyAnchor.globalMatch(html);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        out += html.mid(last, m.capturedStart() - last);
        out += m.captured(1).remove(linkLook);
        last = m.capturedEnd();
    }
    out += html.mid(last);
    return out;
}

QString resolveLinkPlaceholder(const QString &html, const QString &url)
{
    QString out = html;
    out.replace(QStringLiteral("href=\"%1\""), QStringLiteral("href=\"") + url.toHtmlEscaped() + QLatin1Char('"'));
    return stripEmptyLinks(out);
}

QString describe(const Problem &problem)
{
    const auto tr = [](const char *text) { return QCoreApplication::translate("MainWindow", text); };
    const QString &path = problem.path;
    const QString &reason = problem.reason;
    switch (problem.kind) {
    case ProblemKind::BadTarget:
        return tr("Cannot install into %1: the target must be a folder inside the game's nativePC folder.")
            .arg(path);
    case ProblemKind::ReadFailed:
        return tr("Could not read \"%1\" (%2). Check that the file is still there and that you may read it.")
            .arg(path, reason);
    case ProblemKind::WriteFailed:
        return tr("Could not write %1 (%2). Check that the game folder is writable and not full, then install "
                  "again.")
            .arg(path, reason);
    case ProblemKind::ReplaceFailed:
        return tr("Could not replace %1: it could not be removed (%2). Close any program that uses it and install "
                  "again.")
            .arg(path, reason);
    case ProblemKind::FolderInTheWay:
        return tr("Could not install %1: a folder of that name is in the way. Move it aside and install again.")
            .arg(path);
    case ProblemKind::MakeFolderFailed:
        return tr("Could not create the folder %1. Check that the game folder is writable and that no file of "
                  "that name is in the way.")
            .arg(path);
    case ProblemKind::KeepFailed:
        return tr("Could not keep a copy of %1 in %2 (%3). The file was left as it is; check that the game folder "
                  "is writable and install again.")
            .arg(path, problem.other, reason);
    case ProblemKind::RecordUnreadable:
        return tr("The install record %1 cannot be read (%2). Nothing was changed. Restore the file from a backup "
                  "or move it aside, then try again.")
            .arg(path, reason);
    case ProblemKind::RecordWriteFailed:
        return tr("Could not write the install record %1 (%2). Check that the game folder is writable and not "
                  "full.")
            .arg(path, reason);
    case ProblemKind::RecordRemoveFailed:
        return tr("Could not remove the empty install record %1. Remove it by hand.").arg(path);
    case ProblemKind::RenameCollision:
        return tr("Could not rename \"%1\" to \"%2\": an entry of that name is already there.")
            .arg(path, problem.other);
    case ProblemKind::RemoveFailed:
        return tr("Could not remove %1 (%2). Close any program that uses it and remove again.").arg(path, reason);
    case ProblemKind::KeptCopyMissing:
        return tr("The kept copy of %1 is missing (%2 was not found), so the file that was there before the "
                  "install cannot be put back.")
            .arg(path, problem.other);
    case ProblemKind::RestoreFailed:
        return tr("Could not put back %1 from %2 (%3). Move it back by hand.").arg(path, problem.other, reason);
    case ProblemKind::FolderRemoveFailed:
        return tr("Could not remove the empty folder %1. Remove it by hand.").arg(path);
    case ProblemKind::FolderBusy:
        return tr("Another Garbwright is changing this game folder right now (%1). Nothing was changed. Wait "
                  "until it is done, then try again.")
            .arg(path);
    case ProblemKind::LockFailed:
        return tr("Could not take the lock %1 (%2). Nothing was changed. Check that the game folder is writable.")
            .arg(path, reason);
    case ProblemKind::UnsafeLink:
        return tr("%1 is a link to another place. Garbwright does not write through it; nothing was changed. "
                  "Replace the link with a plain folder, then try again.")
            .arg(path);
    case ProblemKind::KeptCopyLeft:
        return tr("An older copy of one of your files could not be put back and stays at %1.").arg(path);
    case ProblemKind::RecordSetAside:
        return tr("The damaged install record %1 was set aside as %2.").arg(path, problem.other);
    }
    return path;
}

QStringList describe(const Result &result)
{
    QStringList lines;
    for (const Problem &problem : result.problems)
        lines << describe(problem);
    return lines;
}

} // namespace gw
