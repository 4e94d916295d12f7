/*
 * Gathers the outcome of separate steps in one Result and sorts raw system error codes by cause.
 */
#include "core/result.h"

#include <algorithm>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#endif

namespace gw {

bool Result::has(ProblemKind kind) const
{
    return std::any_of(problems.begin(), problems.end(), [kind](const Problem &p) { return p.kind == kind; });
}

void Result::add(ProblemKind kind, const QString &path, const QString &reason, const QString &other, int code)
{
    problems.append(Problem{kind, path, reason, other, code});
}

// The code must come from the running platform, as the numbers differ between errno and
// GetLastError(); 0, for not known, gives false.
bool heldByAnotherProgram(int code)
{
#ifdef Q_OS_WIN
    return code == ERROR_SHARING_VIOLATION || code == ERROR_LOCK_VIOLATION || code == ERROR_USER_MAPPED_FILE;
#else
    return code == EBUSY || code == ETXTBSY;
#endif
}

bool accessDenied(int code)
{
#ifdef Q_OS_WIN
    return code == ERROR_ACCESS_DENIED;
#else
    return code == EACCES || code == EPERM;
#endif
}

// Counts add up (2 and 3 restored give 5) and lists are appended with duplicates kept. A new field
// of Result needs a line here, or merging loses it.
void Result::merge(const Result &other)
{
    problems += other.problems;
    installedFiles += other.installedFiles;
    leftOut += other.leftOut;
    skippedLinks += other.skippedLinks;
    removedFiles += other.removedFiles;
    restoredFiles += other.restoredFiles;
    keptChanged += other.keptChanged;
    keptCopies += other.keptCopies;
    foreignFilesLeft += other.foreignFilesLeft;
}

} // namespace gw
