#ifndef GARBWRIGHT_HASH_H
#define GARBWRIGHT_HASH_H

#include <QByteArray>
#include <QString>

#include <memory>

namespace gw {

// A fast content hash (XXH3, 64 bits) fed piece by piece, as the bytes of a
// file pass through a copy. The text form is 16 lowercase hex digits.
class ContentHash
{
public:
    ContentHash();
    ~ContentHash();
    ContentHash(const ContentHash &) = delete;
    ContentHash &operator=(const ContentHash &) = delete;

    void add(const char *data, qint64 size);
    QString text() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

// The hash of a file's content; empty when it cannot be read.
QString hashOfFile(const QString &path);

// Whether two files have the same content (both readable).
bool sameContent(const QString &a, const QString &b);

} // namespace gw

#endif
