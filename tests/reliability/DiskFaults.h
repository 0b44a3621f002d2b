#pragma once

namespace test {

// A disk that fails under SQLite: a VFS over the default one, made the default for every
// connection opened after install(). It counts the writes and syncs of every file those
// connections use and can fail one of them, fill the disk, or open database files read-only.
class DiskFaults {
public:
    enum class Fault {
        IoError,  // the chosen write or sync fails once with an I/O error
        DiskFull  // every write from the chosen one on finds the disk full
    };

    // Installs the VFS once for the process; call it before opening the connections.
    static DiskFaults& install();

    // An I/O error fails the n-th write or sync from now on (1-based); a full disk fails the
    // n-th write and every one after it.
    void failAt(int n, Fault fault);
    // Fails nothing from now on, and opens database files for writing again.
    void clear();
    // Database files opened from now on are opened read-only, as a file the user may not
    // write.
    void openReadOnly();

    // True once a fault has been returned since count() or failAt().
    bool fired() const;

private:
    DiskFaults() = default;
};

}  // namespace test
