#include "mainwindow/messages.h"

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
    static const QRegularExpression emptyAnchor(QStringLiteral("<a href=\"\">(.*?)</a>"),
                                                QRegularExpression::DotMatchesEverythingOption);
    return html.replace(emptyAnchor, QStringLiteral("\\1"));
}

QString resolveLinkPlaceholder(const QString &html, const QString &url)
{
    QString out = html;
    out.replace(QStringLiteral("href=\"%1\""), QStringLiteral("href=\"") + url.toHtmlEscaped() + QLatin1Char('"'));
    return stripEmptyLinks(out);
}

} // namespace gw
