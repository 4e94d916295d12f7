/*
 * Prepares text for display: long lists are cut to a limit, and HTML links without an address
 * become plain text. resolveLinkPlaceholder() puts the address in first and then runs
 * stripEmptyLinks(), so an empty address ends up as plain text too.
 */
#include "mainwindow/messages.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace gw {

QString shortList(const QStringList &lines, int limit)
{
    if (lines.size() <= limit)
        return lines.join(QLatin1Char('\n'));
    QStringList shown = lines.mid(0, limit);
    // The count is of the lines left out: 13 lines with a limit of 10 give ten rows and "... and 3
    // more".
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
        // `last` is the end of the previous anchor, so the text between two matches is copied
        // unchanged.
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
    // Escaping keeps a quote in the address from ending the attribute early.
    out.replace(QStringLiteral("href=\"%1\""), QStringLiteral("href=\"") + url.toHtmlEscaped() + QLatin1Char('"'));
    return stripEmptyLinks(out);
}

} // namespace gw
