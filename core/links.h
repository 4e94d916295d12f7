#ifndef GARBWRIGHT_LINKS_H
#define GARBWRIGHT_LINKS_H

#include <QFileInfo>
#include <QHash>
#include <QString>

#include <utility>

// The one rule for links in the game folder. Garbwright never writes, moves
// or deletes anything through a link: a symbolic link, and on Windows a
// junction or any other reparse point, is an entry of its own that leads to
// another place. Install, removal, the record, recovery and repair all ask
// here.
namespace gw::links {

// A symbolic link, or on Windows a junction or another reparse point. A
// Windows shortcut (.lnk) is a plain file to the system and is not a link.
bool isLink(const QFileInfo &info);
bool isLink(const QString &path);

// Whether the last part of `relative` is looked at too.
enum class Last { Excluded, Included };

// The first link met on the way from `root` down to `root`/`relative`
// ("/"-separated, no "." or ".."), as a full "/"-separated path; empty when
// there is none. `root` itself is not looked at.
QString onTheWay(const QString &root, const QString &relative, Last last = Last::Excluded);

// Remembers the folders already looked at, for looking at many paths that
// share their folders (thousands of files of one look) with one look-up per
// folder.
class Checker
{
public:
    explicit Checker(QString root) : root(std::move(root)) {}
    // As onTheWay, the folders of `relative` only (its last part excluded).
    QString onTheWay(const QString &relative);

private:
    QString root;
    QHash<QString, QString> folders; // relative folder -> first link on its way, or ""
};

} // namespace gw::links

#endif
