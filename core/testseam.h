#ifndef GARBWRIGHT_TESTSEAM_H
#define GARBWRIGHT_TESTSEAM_H

// Switches the tests use to stop or fail the install core at a chosen point,
// as a crash or a full disk would. Not used by the program.
namespace gw::testseam {

// Stops an install dead after this many files were put in place, without
// finishing the record; a negative value (the default) never stops.
void setStopAfterFiles(int files);
int stopAfterFiles();

// Makes every save of the install record fail, as on a full disk.
void setFailRecordSave(bool fail);
bool failRecordSave();

} // namespace gw::testseam

#endif
