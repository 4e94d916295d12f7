#include "core/steam.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QVector>

#include <utility>

#ifdef Q_OS_WIN
#include <QSettings>
#endif

namespace gw {

namespace {

// A libraryfolders.vdf is a few kilobytes; anything far larger is not one.
constexpr qint64 maxLibraryFileSize = 4 * 1024 * 1024;
// Steam's files nest three or four levels deep; deeper input is refused
// rather than followed.
constexpr int maxDepth = 32;

// One entry of a KeyValues text: a key with either a value or a block of
// entries below it.
struct KeyValue
{
    QString key;
    QString value;
    QVector<KeyValue> children;
    bool isBlock = false;
};

// Reader for Valve's KeyValues text format, as Steam writes its .vdf files:
// quoted or bare keys and values, nested { } blocks, // comments, \" \\ \n \t
// escapes in quoted strings, and [$CONDITION] tags after an entry (ignored).
// Any fault (an unterminated string, unbalanced braces, a key without a value)
// fails the whole text: a half-read file is not trusted.
class KeyValuesReader
{
public:
    explicit KeyValuesReader(const QString &text)
        : text(text)
    {
    }

    bool read(QVector<KeyValue> &entries)
    {
        return readEntries(entries, 0) && kind == Token::End;
    }

private:
    enum class Token { String, Open, Close, End, Error };

    // Moves to the next token; a String token leaves its text in `token`.
    void next()
    {
        for (;;) {
            skipSpaceAndComments();
            if (pos >= text.size()) {
                kind = Token::End;
                return;
            }
            const QChar c = text.at(pos);
            if (c == QLatin1Char('[')) {
                // A platform condition such as [$WIN32]; it applies to the
                // entry before it, which is kept on every system.
                const int close = text.indexOf(QLatin1Char(']'), pos);
                if (close < 0) {
                    kind = Token::Error;
                    return;
                }
                pos = close + 1;
                continue;
            }
            break;
        }
        const QChar c = text.at(pos);
        if (c == QLatin1Char('{')) {
            ++pos;
            kind = Token::Open;
        } else if (c == QLatin1Char('}')) {
            ++pos;
            kind = Token::Close;
        } else if (c == QLatin1Char('"')) {
            kind = readQuoted() ? Token::String : Token::Error;
        } else {
            readBare();
            kind = Token::String;
        }
    }

    void skipSpaceAndComments()
    {
        while (pos < text.size()) {
            const QChar c = text.at(pos);
            if (c.isSpace()) {
                ++pos;
            } else if (c == QLatin1Char('/') && pos + 1 < text.size() && text.at(pos + 1) == QLatin1Char('/')) {
                const int end = text.indexOf(QLatin1Char('\n'), pos);
                pos = end < 0 ? text.size() : end + 1;
            } else {
                return;
            }
        }
    }

    bool readQuoted()
    {
        token.clear();
        ++pos; // the opening quote
        while (pos < text.size()) {
            const QChar c = text.at(pos++);
            if (c == QLatin1Char('"'))
                return true;
            if (c == QLatin1Char('\\') && pos < text.size()) {
                const QChar escaped = text.at(pos++);
                switch (escaped.unicode()) {
                case '\\':
                case '"':
                    token += escaped;
                    break;
                case 'n':
                    token += QLatin1Char('\n');
                    break;
                case 't':
                    token += QLatin1Char('\t');
                    break;
                default:
                    // Not an escape Steam writes: keep both characters, as a
                    // hand-edited Windows path ("D:\Games") means them.
                    token += c;
                    token += escaped;
                    break;
                }
                continue;
            }
            token += c;
        }
        return false; // the text ended inside the string
    }

    void readBare()
    {
        const int start = pos;
        while (pos < text.size()) {
            const QChar c = text.at(pos);
            if (c.isSpace() || c == QLatin1Char('"') || c == QLatin1Char('{') || c == QLatin1Char('}')
                || c == QLatin1Char('['))
                break;
            if (c == QLatin1Char('/') && pos + 1 < text.size() && text.at(pos + 1) == QLatin1Char('/'))
                break;
            ++pos;
        }
        token = text.mid(start, pos - start);
    }

    // Reads entries up to the end of the text (depth 0) or up to the brace
    // that closes the block (deeper), which it consumes.
    bool readEntries(QVector<KeyValue> &entries, int depth)
    {
        if (depth > maxDepth)
            return false;
        for (;;) {
            next();
            if (kind == Token::End)
                return depth == 0;
            if (kind == Token::Close)
                return depth > 0;
            if (kind != Token::String)
                return false;
            KeyValue entry;
            entry.key = token;
            next();
            if (kind == Token::String) {
                entry.value = token;
            } else if (kind == Token::Open) {
                entry.isBlock = true;
                if (!readEntries(entry.children, depth + 1))
                    return false;
            } else {
                return false;
            }
            entries.append(std::move(entry));
        }
    }

    const QString &text;
    int pos = 0;
    Token kind = Token::End;
    QString token;
};

const KeyValue *child(const QVector<KeyValue> &entries, QLatin1String key)
{
    for (const KeyValue &entry : entries) {
        if (entry.key.compare(key, Qt::CaseInsensitive) == 0)
            return &entry;
    }
    return nullptr;
}

bool isNumber(const QString &key)
{
    if (key.isEmpty())
        return false;
    for (const QChar c : key) {
        if (!c.isDigit())
            return false;
    }
    return true;
}

// Steam writes Windows paths with backslashes; every path here uses "/".
QString cleanFolder(const QString &path)
{
    QString folder = path;
    folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QDir::cleanPath(folder);
}

// The folders a libraryfolders.vdf lists: in the newer layout each numbered
// entry is a block whose "path" names the library, in the older one each
// numbered entry is the path itself. Other entries (contentstatsid, ...) are
// not libraries.
QStringList listedLibraries(const QString &vdfPath)
{
    QFile file(vdfPath);
    if (file.size() > maxLibraryFileSize || !file.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(file.readAll());
    QVector<KeyValue> top;
    if (!KeyValuesReader(text).read(top))
        return {};
    const KeyValue *root = child(top, QLatin1String("libraryfolders"));
    if (!root || !root->isBlock)
        return {};
    QStringList folders;
    for (const KeyValue &entry : root->children) {
        if (!isNumber(entry.key))
            continue;
        QString path;
        if (!entry.isBlock) {
            path = entry.value;
        } else if (const KeyValue *pathEntry = child(entry.children, QLatin1String("path"))) {
            if (!pathEntry->isBlock)
                path = pathEntry->value;
        }
        if (!path.trimmed().isEmpty())
            folders << cleanFolder(path);
    }
    return folders;
}

// A key under which two paths naming one folder compare equal: the resolved
// path where the folder exists (links, "~/.steam/steam" for instance), and
// case aside on Windows.
QString sameFolderKey(const QString &folder)
{
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    const QString key = canonical.isEmpty() ? QDir::cleanPath(folder) : canonical;
#ifdef Q_OS_WIN
    return key.toCaseFolded();
#else
    return key;
#endif
}

QStringList withoutRepeats(const QStringList &folders)
{
    QStringList kept;
    QStringList keys;
    for (const QString &folder : folders) {
        const QString key = sameFolderKey(folder);
        if (keys.contains(key))
            continue;
        keys << key;
        kept << folder;
    }
    return kept;
}

QString gameFolderIn(const QString &library)
{
    return library + QStringLiteral("/steamapps/common/Monster Hunter World");
}

} // namespace

QString gameProgramName()
{
    return QStringLiteral("MonsterHunterWorld.exe");
}

bool isGameFolder(const QString &folder)
{
    if (folder.isEmpty())
        return false;
    return QFileInfo(folder + QLatin1Char('/') + gameProgramName()).isFile();
}

QStringList steamRoots(const QString &home)
{
    QStringList candidates;
#ifdef Q_OS_WIN
    Q_UNUSED(home);
    const QSettings registry(QStringLiteral("HKEY_CURRENT_USER\\Software\\Valve\\Steam"), QSettings::NativeFormat);
    const QString steamPath = registry.value(QStringLiteral("SteamPath")).toString();
    if (!steamPath.trimmed().isEmpty())
        candidates << cleanFolder(steamPath);
#else
    const QString base = home.isEmpty() ? QDir::homePath() : home;
    candidates << base + QStringLiteral("/.steam/steam") << base + QStringLiteral("/.local/share/Steam")
               << base + QStringLiteral("/.var/app/com.valvesoftware.Steam/.local/share/Steam");
#endif
    QStringList existing;
    for (const QString &folder : candidates) {
        if (QFileInfo(folder).isDir())
            existing << QDir::cleanPath(folder);
    }
    return withoutRepeats(existing);
}

QStringList steamLibraries(const QString &steamRoot)
{
    if (steamRoot.isEmpty())
        return {};
    const QString root = cleanFolder(steamRoot);
    return withoutRepeats(QStringList{root} + listedLibraries(root + QStringLiteral("/steamapps/libraryfolders.vdf")));
}

QString findGameFolder(const QStringList &steamRoots)
{
    for (const QString &root : steamRoots) {
        for (const QString &library : steamLibraries(root)) {
            const QString folder = gameFolderIn(library);
            if (isGameFolder(folder))
                return folder;
        }
    }
    return QString();
}

QString likeliestGameParent(const QStringList &steamRoots)
{
    for (const QString &root : steamRoots) {
        for (const QString &library : steamLibraries(root)) {
            const QString common = library + QStringLiteral("/steamapps/common");
            if (QFileInfo(common).isDir())
                return common;
        }
    }
    for (const QString &root : steamRoots) {
        if (!root.isEmpty() && QFileInfo(root).isDir())
            return cleanFolder(root);
    }
    return QString();
}

} // namespace gw
