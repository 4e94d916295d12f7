#ifndef GARBWRIGHT_JOB_H
#define GARBWRIGHT_JOB_H

#include "core/model.h"
#include "core/progress.h"
#include "core/recovery.h"
#include "core/request.h"
#include "core/result.h"

#include <QList>
#include <QObject>
#include <QSemaphore>
#include <QString>

#include <atomic>
#include <optional>

namespace gw {

// What became of one look of an install.
struct LookOutcome
{
    enum class State {
        Installed,   // every file is in place
        Partly,      // some files are in place (result.installedFiles), the others are not (result.problems)
        Failed,      // none is in place: result says why
        NoWorn,      // no worn piece is chosen for it
        Missing,     // the look's folder is not there (source)
        Empty,       // the look's folder holds no files (source)
        SameItem,    // the look is the very item it would go over: nothing to do
        Cancelled,   // the player stopped the install; it was undone
    };
    State state = State::Failed;
    Piece piece = Piece::Head; // armor
    QString lookName;          // as shown (translated)
    QString wornName;          // the worn piece or the weapon carried, as shown
    bool mod = false;          // an armor mod's piece
    QString modFolder;
    QString source;            // the look's folder, native separators
    QString target;            // below nativePC
    int files = 0;             // how many files the look has
    bool replacedEarlier = false; // an earlier look was installed in its target
    int keptAside = 0;         // files written over the player's own, which are kept aside
    Result result;
};

struct JobOutcome
{
    JobRequest::Kind kind = JobRequest::Kind::Remove;
    QList<LookOutcome> looks; // installs: armor pieces in the order the player sees them, or the one weapon
    Result result;            // everything the job met, merged
    bool cancelled = false;
    InterruptedChange interrupted; // Recover: what the record said was under way before
};

// Runs a request on the calling thread; with `control`, counts progress
// there and stops when it is cancelled (an install is then undone).
JobOutcome runJob(const JobRequest &request, JobControl *control = nullptr);

// A request run on a worker thread of Qt's global pool. Progress is read
// from the control at any time; finished() is emitted on the job's own
// thread once the outcome is ready. Deleting a running job waits for it.
class Job : public QObject
{
    Q_OBJECT

public:
    explicit Job(JobRequest request, QObject *parent = nullptr);
    ~Job() override;

    const JobRequest &request() const { return asked; }
    void start();
    // Asks the job to stop. An install stops at the next block of a file and
    // is undone; a removal or a recovery, once under way, is finished (what
    // it took out cannot be put back), so only an install can be cancelled.
    void cancel();
    bool canCancel() const;
    bool isRunning() const { return running.load(); }
    // Blocks until the job has ended (finished() still comes through the event loop).
    void wait();
    JobControl::Progress progress() const { return control.progress(); }
    bool cancelRequested() const { return control.cancelled(); }
    // Valid once finished() was emitted (or after wait()).
    const JobOutcome &outcome() const { return result; }

Q_SIGNALS:
    void finished();

private:
    JobRequest asked;
    JobControl control;
    JobOutcome result;
    std::atomic<bool> running{false};
    QSemaphore done;
    bool started = false;
};

} // namespace gw

#endif
