/*
 * Wraps SQLite's default VFS in one that passes every file call through, but counts writes and
 * syncs and can return a failure code instead of making the call. install() copies the default
 * VFS, replaces its xOpen, enlarges its file size, and registers the copy as the new default.
 * xOpen places a FaultyFile in front of the real file inside the block SQLite allocates. All
 * settings live in one process-wide State: failAt(), clear() and openReadOnly() change it, and
 * nextOperation() reads it.
 */
#include "DiskFaults.h"

#include <sqlite3.h>

namespace test {

namespace {

// A file of the faulty VFS: the default VFS's file follows it in the same allocation.
struct FaultyFile {
    // base must be the first member, so the sqlite3_file pointer SQLite passes can be cast to
    // FaultyFile.
    sqlite3_file base;
    // Points just past this struct, into the same allocation.
    sqlite3_file* real;
};

struct State {
    sqlite3_vfs* real = nullptr;
    sqlite3_vfs vfs{};
    // operations counts writes and syncs; writes counts writes only. failAt() resets both.
    int operations = 0;
    int writes = 0;
    int target = 0;  // 0: fail nothing
    DiskFaults::Fault fault = DiskFaults::Fault::IoError;
    // Set when a fault code is returned; cleared only by failAt().
    bool fired = false;
    bool readOnly = false;
};

State& state() {
    static State instance;
    return instance;
}

// Valid only for files opened by xOpen, which sets real before anything else.
sqlite3_file* real(sqlite3_file* file) {
    return reinterpret_cast<FaultyFile*>(file)->real;
}

// The result of the next write or sync: the fault once its turn has come.
int nextOperation(bool write) {
    State& s = state();
    // Both counters advance even when nothing is set to fail.
    ++s.operations;
    s.writes += write ? 1 : 0;
    if (s.target == 0)
        return SQLITE_OK;
    // A full disk counts writes only and keeps failing. With target 3, writes 1 and 2 pass, and
    // writes 3, 4 and so on each return SQLITE_FULL. Syncs always pass.
    if (s.fault == DiskFaults::Fault::DiskFull) {
        if (!write || s.writes < s.target)
            return SQLITE_OK;
        s.fired = true;
        return SQLITE_FULL;
    }
    // An I/O error counts writes and syncs together and fails exactly one of them. With target 3
    // and the sequence write, sync, write, the third call returns SQLITE_IOERR_WRITE and every
    // later call passes.
    if (s.operations != s.target)
        return SQLITE_OK;
    s.fired = true;
    return write ? SQLITE_IOERR_WRITE : SQLITE_IOERR_FSYNC;
}

int xClose(sqlite3_file* file) {
    sqlite3_file* r = real(file);
    // When the real open left no methods there is nothing to close. Clearing pMethods afterwards
    // marks this file as closed.
    const int rc = r->pMethods ? r->pMethods->xClose(r) : SQLITE_OK;
    file->pMethods = nullptr;
    return rc;
}
int xRead(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
    return real(file)->pMethods->xRead(real(file), buffer, amount, offset);
}
int xWrite(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
    // A failed write returns before reaching the real file, so none of the data is written.
    const int rc = nextOperation(true);
    return rc != SQLITE_OK ? rc : real(file)->pMethods->xWrite(real(file), buffer, amount, offset);
}
int xTruncate(sqlite3_file* file, sqlite3_int64 size) {
    return real(file)->pMethods->xTruncate(real(file), size);
}
int xSync(sqlite3_file* file, int flags) {
    const int rc = nextOperation(false);
    // A failed sync likewise never reaches the real file.
    return rc != SQLITE_OK ? rc : real(file)->pMethods->xSync(real(file), flags);
}
int xFileSize(sqlite3_file* file, sqlite3_int64* size) {
    return real(file)->pMethods->xFileSize(real(file), size);
}
int xLock(sqlite3_file* file, int lock) {
    return real(file)->pMethods->xLock(real(file), lock);
}
int xUnlock(sqlite3_file* file, int lock) {
    return real(file)->pMethods->xUnlock(real(file), lock);
}
int xCheckReservedLock(sqlite3_file* file, int* result) {
    return real(file)->pMethods->xCheckReservedLock(real(file), result);
}
int xFileControl(sqlite3_file* file, int op, void* arg) {
    return real(file)->pMethods->xFileControl(real(file), op, arg);
}
int xSectorSize(sqlite3_file* file) {
    return real(file)->pMethods->xSectorSize(real(file));
}
int xDeviceCharacteristics(sqlite3_file* file) {
    return real(file)->pMethods->xDeviceCharacteristics(real(file));
}
int xShmMap(sqlite3_file* file, int page, int size, int extend, void volatile** memory) {
    return real(file)->pMethods->xShmMap(real(file), page, size, extend, memory);
}
int xShmLock(sqlite3_file* file, int offset, int n, int flags) {
    return real(file)->pMethods->xShmLock(real(file), offset, n, flags);
}
void xShmBarrier(sqlite3_file* file) {
    real(file)->pMethods->xShmBarrier(real(file));
}
int xShmUnmap(sqlite3_file* file, int deleteFlag) {
    return real(file)->pMethods->xShmUnmap(real(file), deleteFlag);
}
// Memory-mapped reads would bypass the counted methods; none are offered.
int xFetch(sqlite3_file*, sqlite3_int64, int, void** pointer) {
    *pointer = nullptr;
    return SQLITE_OK;
}
int xUnfetch(sqlite3_file*, sqlite3_int64, void*) {
    return SQLITE_OK;
}

// Version 3 of the table includes the shared-memory and fetch methods, so those calls also go
// through the wrapper.
const sqlite3_io_methods kMethods = {3,
                                     xClose,
                                     xRead,
                                     xWrite,
                                     xTruncate,
                                     xSync,
                                     xFileSize,
                                     xLock,
                                     xUnlock,
                                     xCheckReservedLock,
                                     xFileControl,
                                     xSectorSize,
                                     xDeviceCharacteristics,
                                     xShmMap,
                                     xShmLock,
                                     xShmBarrier,
                                     xShmUnmap,
                                     xFetch,
                                     xUnfetch};

int xOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    State& s = state();
    auto* faulty = reinterpret_cast<FaultyFile*>(file);
    // The real file sits right after the FaultyFile, within the szOsFile bytes that install()
    // sized.
    faulty->real = reinterpret_cast<sqlite3_file*>(faulty + 1);
    // Only main database files lose their read-write and create flags; journals and other files
    // open as requested.
    if (s.readOnly && (flags & SQLITE_OPEN_MAIN_DB))
        flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    const int rc = s.real->xOpen(s.real, name, faulty->real, flags, outFlags);
    // Mirrors the real file: when its open left no methods, this file has none either.
    file->pMethods = faulty->real->pMethods ? &kMethods : nullptr;
    return rc;
}

}  // namespace

DiskFaults& DiskFaults::install() {
    static DiskFaults faults;
    State& s = state();
    // A repeated call returns the same object without registering the VFS again.
    if (s.real)
        return faults;
    s.real = sqlite3_vfs_find(nullptr);
    // The copy inherits every method of the default VFS; only the name, file size, xOpen and pNext
    // are replaced.
    s.vfs = *s.real;
    s.vfs.zName = "velta_faulty_disk";
    s.vfs.szOsFile = int(sizeof(FaultyFile)) + s.real->szOsFile;
    s.vfs.xOpen = xOpen;
    // pNext links SQLite's list of registered VFSes, so the copy must not keep the default's link.
    s.vfs.pNext = nullptr;
    // The 1 makes the copy the default VFS for connections opened afterwards.
    sqlite3_vfs_register(&s.vfs, 1);
    return faults;
}

void DiskFaults::failAt(int n, Fault fault) {
    State& s = state();
    s.operations = 0;
    s.writes = 0;
    s.target = n;
    s.fault = fault;
    s.fired = false;
}

void DiskFaults::clear() {
    // A target of 0 turns faults off.
    failAt(0, Fault::IoError);
    state().readOnly = false;
}

void DiskFaults::openReadOnly() {
    state().readOnly = true;
}

bool DiskFaults::fired() const {
    return state().fired;
}

}  // namespace test
