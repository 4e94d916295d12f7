/*
 * Feeds bytes piece by piece into one XXH3 state, so the text depends on the bytes alone, not on
 * how they were split.
 */
#include "core/hash.h"

#include <QFile>

#include <xxhash.h>

namespace gw {

struct ContentHash::State
{
    XXH3_state_t *xxh = XXH3_createState();
    ~State() { XXH3_freeState(xxh); }
};

ContentHash::ContentHash()
    : state(std::make_unique<State>())
{
    // A newly created state is uninitialised; it must be reset before the first update.
    XXH3_64bits_reset(state->xxh);
}

ContentHash::~ContentHash() = default;

void ContentHash::add(const char *data, qint64 size)
{
    XXH3_64bits_update(state->xxh, data, static_cast<size_t>(size));
}

QString ContentHash::text() const
{
    // Zero-padded to a fixed width: 0x2a gives fourteen zeros, then "2a".
    return QStringLiteral("%1").arg(quint64(XXH3_64bits_digest(state->xxh)), 16, 16, QLatin1Char('0'));
}

QString hashOfFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return QString();
    ContentHash hash;
    QByteArray buffer(1 << 16, Qt::Uninitialized);
    for (;;) {
        const qint64 n = file.read(buffer.data(), buffer.size());
        if (n < 0)
            return QString();
        if (n == 0)
            break;
        hash.add(buffer.constData(), n);
    }
    return hash.text();
}

bool sameContent(const QString &a, const QString &b)
{
    if (QFile(a).size() != QFile(b).size())
        return false;
    const QString ha = hashOfFile(a);
    // Two unreadable files both hash to empty text, so without the first test they would count as
    // equal.
    return !ha.isEmpty() && ha == hashOfFile(b);
}

} // namespace gw
