#ifndef GARBWRIGHT_TESTSEAM_H
#define GARBWRIGHT_TESTSEAM_H

#include <QString>

// The file-system seam of the install core. Every step that changes the disk
// (making or removing a folder, keeping a copy, writing or renaming a file,
// syncing, saving the record) asks step() first. Tests arm it to stop dead
// at step k, as a crash would, or to fail step k with a reason, as a full
// disk would. Disarmed, it only counts.
//
// It also hears of every sync, so that a test can cut the power: powerCut()
// puts the folder back to what had reached the disk, dropping every write,
// name and removal that was not synced yet.
//
// The seam is built only into the library the tests link (compiled with
// GARBWRIGHT_TEST_SEAM). In the program's library the calls the core makes
// are empty inline functions, and the rest of the seam does not exist.
namespace gw::testseam {

// The kinds of step, for faults aimed at one kind.
enum class Op { Any, SaveRecord, MakeFolder, RemoveFile, RemoveFolder, Move, Replace, KeepCopy, Write, Sync };

#ifdef GARBWRIGHT_TEST_SEAM

enum class Fault { None, Crash, Fail };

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
// Ends every fault (not a power-cut watch).
void disarm();
int stepsTaken();

// Makes every save of the install record fail, as on a full disk.
void setFailRecordSave(bool fail);
bool failRecordSave();

// Power cuts. watchPowerCut() takes what is below `root` now as on disk
// (files, links, folders, times). From then on the disk holds a file's
// content once the file has been synced, and a folder's entries (which
// names lead to which files and folders) once the folder has been synced.
// powerCut() rebuilds the tree below `root` from that alone: a name not
// synced into its folder is gone (or names the file it named before), a
// file whose content was not synced is empty, a removal not synced is undone
// with the content the file had. It ends the watch; false with `error` when
// it could not rebuild the tree, or on systems where files have no lasting
// identity the seam can read (only Linux is watched).
bool watchPowerCut(const QString &root, QString *error);
bool powerCut(QString *error);
// Syncs heard of since the watch began.
int syncsSeen();

// With simulated syncs, the core's sync calls only tell the seam, sparing
// the disk's wait in sweeps of thousands of steps (the power cut is the
// seam's own anyway).
void setSyncsSimulated(bool simulated);
bool syncsSimulated();

// Told by the core's sync calls.
void syncedFile(const QString &path);
void syncedHandle(int fd);
void syncedFolder(const QString &path);

#else

inline bool step(QString *, Op = Op::Any)
{
    return true;
}
inline bool crashed()
{
    return false;
}
inline bool failRecordSave()
{
    return false;
}
inline bool syncsSimulated()
{
    return false;
}
inline void syncedFile(const QString &) {}
inline void syncedHandle(int) {}
inline void syncedFolder(const QString &) {}

#endif

} // namespace gw::testseam

#endif
