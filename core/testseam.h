#ifndef GARBWRIGHT_TESTSEAM_H
#define GARBWRIGHT_TESTSEAM_H

#include <QString>

// The file-system seam of the install core. Every step that changes the disk
// (making or removing a folder, keeping a copy, writing or renaming a file,
// saving the record) asks step() first. Tests arm it to stop dead at step k,
// as a crash would, or to fail step k with a reason, as a full disk would.
// Disarmed, it only counts.
namespace gw::testseam {

enum class Fault { None, Crash, Fail };

// The kinds of step, for faults aimed at one kind.
enum class Op { Any, SaveRecord, MakeFolder, RemoveFile, RemoveFolder, Move, Replace, KeepCopy, Write };

// Whether the next step may go ahead. False after a crash (then and for
// every later step, until disarmed) or for the failing step, with `reason`.
bool step(QString *reason, Op op = Op::Any);
// A crash happened: nothing more may touch the disk.
bool crashed();

void arm(Fault fault, int atStep, const QString &reason = QStringLiteral("No space left on device"));
// Fails the `nth` (from 0) step of kind `op` only.
void armOn(Op op, int nth, const QString &reason);
// Fails every step of kind `op` (not Any), besides any armed fault.
void failEvery(Op op, const QString &reason);
// Stops dead at the `nth` (from 0) step of kind `op`, as a crash would.
void armCrashOn(Op op, int nth);
// Ends every fault.
void disarm();
int stepsTaken();

// Makes every save of the install record fail, as on a full disk.
void setFailRecordSave(bool fail);
bool failRecordSave();

} // namespace gw::testseam

#endif
