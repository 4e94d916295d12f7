#include "core/testseam.h"

#include <QMutex>

#include <atomic>

namespace gw::testseam {

namespace {
std::atomic<int> taken{0};
std::atomic<bool> armed{false};
std::atomic<bool> dead{false};
std::atomic<bool> recordSaveFails{false};
Fault fault = Fault::None;
int faultStep = -1;
Op faultOp = Op::Any;
int opSteps = 0;
QString faultReason;
std::atomic<bool> everyFails{false};
Op everyOp = Op::Any;
QString everyReason;
QMutex mutex;
} // namespace

bool step(QString *reason, Op op)
{
    const int counted = taken++;
    if (everyFails.load(std::memory_order_relaxed)) {
        const QMutexLocker lock(&mutex);
        if (op == everyOp && !dead) {
            if (reason)
                *reason = everyReason;
            return false;
        }
    }
    if (!armed.load(std::memory_order_relaxed))
        return true;
    const QMutexLocker lock(&mutex);
    if (dead) {
        if (reason)
            *reason = QStringLiteral("stopped");
        return false;
    }
    int index = counted;
    if (faultOp != Op::Any) {
        if (op != faultOp)
            return true;
        index = opSteps++;
    }
    if (index != faultStep)
        return true;
    if (fault == Fault::Crash) {
        dead = true;
        if (reason)
            *reason = QStringLiteral("stopped");
        return false;
    }
    if (reason)
        *reason = faultReason;
    return false;
}

bool crashed()
{
    return dead.load(std::memory_order_relaxed);
}

void arm(Fault kind, int atStep, const QString &reason)
{
    const QMutexLocker lock(&mutex);
    taken = 0;
    dead = false;
    fault = kind;
    faultStep = atStep;
    faultReason = reason;
    faultOp = Op::Any;
    opSteps = 0;
    armed = kind != Fault::None;
}

void armOn(Op op, int nth, const QString &reason)
{
    arm(Fault::Fail, nth, reason);
    const QMutexLocker lock(&mutex);
    faultOp = op;
}

void failEvery(Op op, const QString &reason)
{
    const QMutexLocker lock(&mutex);
    everyOp = op;
    everyReason = reason;
    everyFails = true;
}

void armCrashOn(Op op, int nth)
{
    arm(Fault::Crash, nth);
    const QMutexLocker lock(&mutex);
    faultOp = op;
}

void disarm()
{
    arm(Fault::None, -1);
    everyFails = false;
}

int stepsTaken()
{
    return taken;
}

void setFailRecordSave(bool fail)
{
    recordSaveFails = fail;
}

bool failRecordSave()
{
    return recordSaveFails;
}

} // namespace gw::testseam
