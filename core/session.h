#ifndef GARBWRIGHT_SESSION_H
#define GARBWRIGHT_SESSION_H

#include "core/record.h"
#include "core/result.h"

#include <QString>

#include <memory>

namespace gw {

class GameFolderLock;

// The one way into a game folder's install record. Opening a session, in
// this order: refuses a nativePC the core must not change, takes the game
// folder's lock (no other Garbwright comes in between until the session
// ends), refuses a record folder that is a link, loads the record and
// recovers a change that was interrupted. Install, removal, repair and
// planning all start here; with Open::LockOnly only the first two steps
// are taken (the repair of a record that cannot be read).
class RecordSession
{
public:
    enum class Open { Recovered, LockOnly };

    explicit RecordSession(const QString &nativePc, Open open = Open::Recovered);
    ~RecordSession();
    RecordSession(const RecordSession &) = delete;
    RecordSession &operator=(const RecordSession &) = delete;

    // Every step went well: the record may be read and changed.
    bool isOpen() const { return opened; }
    // What opening met: why it stopped, or what the recovery did and could
    // not do (kept copies, problems) when it went on.
    Result &result() { return opening; }
    const Result &result() const { return opening; }

    const QString &nativePc() const { return folder; }
    // nativePC without a trailing separator, as the record's paths take it.
    const QString &root() const { return rootPath; }
    record::Record &record() { return loaded; }

private:
    QString folder;
    QString rootPath;
    std::unique_ptr<GameFolderLock> lock;
    record::Record loaded;
    Result opening;
    bool opened = false;
};

} // namespace gw

#endif
