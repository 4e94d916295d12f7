#ifndef GARBWRIGHT_MESSAGES_H
#define GARBWRIGHT_MESSAGES_H

#include <QString>
#include <QStringList>

#include "core/folders.h"
#include "core/result.h"

class QFontMetrics;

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

// What the window shows for a result with problems: a short text and the full
// list for QMessageBox::setDetailedText.
struct Summary
{
    QString text;    // at most about `maxLines` lines, one per group of problems
    QString details; // every problem with every file; empty when `text` already says everything
};
// Problems of the same kind with the same reason in the same folder make one
// line ("Could not write 8 files in .../body/mod (Permission denied). ...");
// lines keep the order in which their first problem came. Past `maxLines`
// the text ends with how many more the details hold.
Summary summarize(const Result &result, int maxLines = 10);

// A plain text cut to what fits `room` pixels of height when drawn with
// `metrics` in lines at most `width` pixels wide. Paragraphs (parts between
// blank lines) keep their first lines; the longest lose lines first, and a
// cut paragraph ends with a line saying how many more lines "Show Details..."
// holds. `cut` tells whether anything was left out.
struct FittedText
{
    QString text;
    bool cut = false;
};
FittedText fitToHeight(const QString &text, const QFontMetrics &metrics, int width, int room);

// What to do about a game folder that cannot be used, for the states other than Ok.
QString describe(GameFolderState state, const QString &folder);

} // namespace gw

#endif
