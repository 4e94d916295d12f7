#ifndef GARBWRIGHT_MESSAGES_H
#define GARBWRIGHT_MESSAGES_H

#include <QString>
#include <QStringList>

#include "core/result.h"

namespace gw {

// The lines one per row, at most `limit` of them, then "... and N more".
QString shortList(const QStringList &lines, int limit = 10);

// Anchors without a target (<a href="">) replaced by their text alone, so a
// link whose address is not configured shows as plain text.
QString stripEmptyLinks(QString html);

// Sets the target of the anchors written as <a href="%1"> in `html`.
QString resolveLinkPlaceholder(const QString &html, const QString &url);

// The sentence a player reads for a problem the core reports: what failed,
// where, the system's reason, and what to do.
QString describe(const Problem &problem);
// One sentence per problem of `result`, in order.
QStringList describe(const Result &result);

} // namespace gw

#endif
