#ifndef GARBWRIGHT_MESSAGES_H
#define GARBWRIGHT_MESSAGES_H

#include <QString>
#include <QStringList>

namespace gw {

// The lines one per row, at most `limit` of them, then "... and N more".
QString shortList(const QStringList &lines, int limit = 10);

// Anchors without a target (<a href="">) replaced by their text alone, so a
// link whose address is not configured shows as plain text.
QString stripEmptyLinks(QString html);

// Sets the target of the anchors written as <a href="%1"> in `html`.
QString resolveLinkPlaceholder(const QString &html, const QString &url);

} // namespace gw

#endif
