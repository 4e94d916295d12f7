#include "core/result.h"

#include <algorithm>

namespace gw {

bool Result::has(ProblemKind kind) const
{
    return std::any_of(problems.begin(), problems.end(), [kind](const Problem &p) { return p.kind == kind; });
}

void Result::add(ProblemKind kind, const QString &path, const QString &reason, const QString &other)
{
    problems.append(Problem{kind, path, reason, other});
}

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
