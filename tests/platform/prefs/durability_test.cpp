// Each acknowledged write reaches the disk before set() returns: the store syncs its journal on
// every commit. A file system shim counts the syncs SQLite asks for.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/core/log.h"
#include "platform/prefs/pref_store.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Counts sync calls from every file opened through the shim, database and journal alike. It is not
// reset, so a test compares two readings instead of expecting a fixed total.
int syncs = 0;
// Set when a CountedVfs is built; countedOpen dereferences it, so files can be opened through the
// shim only after that.
sqlite3_vfs* real = nullptr;

// A file of the real file system, its methods passed through but for xSync, which is counted.
struct CountedFile {
    // Has to stay the first member: SQLite passes a pointer to this base, and innerOf casts that
    // same address back to the whole CountedFile.
    sqlite3_file base;
    // Separate block of the size the real file system asks for, owned by this file from
    // countedOpen until countedClose.
    sqlite3_file* inner;
};

sqlite3_file* innerOf(sqlite3_file* f) {
    return reinterpret_cast<CountedFile*>(f)->inner;
}

// Frees the inner file even when its close reports an error, since SQLite will not use the handle
// again. The CountedFile around it is SQLite's own memory and is not freed here.
int countedClose(sqlite3_file* f) {
    sqlite3_file* inner = innerOf(f);
    const int rc = inner->pMethods ? inner->pMethods->xClose(inner) : SQLITE_OK;
    sqlite3_free(inner);
    return rc;
}
int countedSync(sqlite3_file* f, int flags) {
    // Counted before the real sync runs, so this is the number of syncs asked for, whatever their
    // result.
    ++syncs;
    return innerOf(f)->pMethods->xSync(innerOf(f), flags);
}

const sqlite3_io_methods& countedMethods() {
    // Built once and kept static because open files hold a pointer to the table. The lambdas
    // capture nothing, which lets them become the plain function pointers SQLite expects.
    static const sqlite3_io_methods methods = [] {
        sqlite3_io_methods m{};
        // Version 3 tells SQLite that the shared memory methods, which a write-ahead log needs,
        // and the fetch pair may be called. The inner file must provide them too, as they are
        // forwarded unconditionally.
        m.iVersion = 3;
        m.xClose = countedClose;
        m.xRead = [](sqlite3_file* f, void* b, int n, sqlite3_int64 o) {
            return innerOf(f)->pMethods->xRead(innerOf(f), b, n, o);
        };
        m.xWrite = [](sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
            return innerOf(f)->pMethods->xWrite(innerOf(f), b, n, o);
        };
        m.xTruncate = [](sqlite3_file* f, sqlite3_int64 size) {
            return innerOf(f)->pMethods->xTruncate(innerOf(f), size);
        };
        m.xSync = countedSync;
        m.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) {
            return innerOf(f)->pMethods->xFileSize(innerOf(f), size);
        };
        m.xLock = [](sqlite3_file* f, int l) { return innerOf(f)->pMethods->xLock(innerOf(f), l); };
        m.xUnlock = [](sqlite3_file* f, int l) {
            return innerOf(f)->pMethods->xUnlock(innerOf(f), l);
        };
        m.xCheckReservedLock = [](sqlite3_file* f, int* out) {
            return innerOf(f)->pMethods->xCheckReservedLock(innerOf(f), out);
        };
        m.xFileControl = [](sqlite3_file* f, int op, void* arg) {
            return innerOf(f)->pMethods->xFileControl(innerOf(f), op, arg);
        };
        m.xSectorSize = [](sqlite3_file* f) {
            return innerOf(f)->pMethods->xSectorSize(innerOf(f));
        };
        m.xDeviceCharacteristics = [](sqlite3_file* f) {
            return innerOf(f)->pMethods->xDeviceCharacteristics(innerOf(f));
        };
        m.xShmMap = [](sqlite3_file* f, int page, int size, int extend, void volatile** out) {
            return innerOf(f)->pMethods->xShmMap(innerOf(f), page, size, extend, out);
        };
        m.xShmLock = [](sqlite3_file* f, int offset, int n, int flags) {
            return innerOf(f)->pMethods->xShmLock(innerOf(f), offset, n, flags);
        };
        m.xShmBarrier = [](sqlite3_file* f) { innerOf(f)->pMethods->xShmBarrier(innerOf(f)); };
        m.xShmUnmap = [](sqlite3_file* f, int drop) {
            return innerOf(f)->pMethods->xShmUnmap(innerOf(f), drop);
        };
        m.xFetch = [](sqlite3_file* f, sqlite3_int64 o, int n, void** out) {
            return innerOf(f)->pMethods->xFetch(innerOf(f), o, n, out);
        };
        m.xUnfetch = [](sqlite3_file* f, sqlite3_int64 o, void* p) {
            return innerOf(f)->pMethods->xUnfetch(innerOf(f), o, p);
        };
        return m;
    }();
    return methods;
}

int countedOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
    auto* counted = reinterpret_cast<CountedFile*>(f);
    // Stays null until the open has succeeded: SQLite closes a file whose open failed if its
    // methods are set, and that would free the inner file a second time.
    counted->base.pMethods = nullptr;
    counted->inner = static_cast<sqlite3_file*>(sqlite3_malloc(real->szOsFile));
    if (!counted->inner) return SQLITE_NOMEM;
    counted->inner->pMethods = nullptr;
    // The real VFS gets itself as the argument, not the counted copy, so it works on its own
    // object.
    const int rc = real->xOpen(real, name, counted->inner, flags, outFlags);
    if (rc != SQLITE_OK) {
        sqlite3_free(counted->inner);
        return rc;
    }
    counted->base.pMethods = &countedMethods();
    return SQLITE_OK;
}

// The real file system with its files counted, made the default while it lives.
class CountedVfs {
public:
    CountedVfs() {
        real = sqlite3_vfs_find(nullptr);
        // The copy keeps the real functions for deleting files, resolving paths and the rest; just
        // the name, the file size and the open call are replaced below.
        vfs_ = *real;
        vfs_.zName = "qb-counted";
        // SQLite allocates this many bytes for a file handle before xOpen, so it must cover
        // CountedFile, not the real file type.
        vfs_.szOsFile = sizeof(CountedFile);
        vfs_.xOpen = countedOpen;
        // The 1 makes it the default, so connections that name no VFS go through it.
        sqlite3_vfs_register(&vfs_, 1);
    }
    ~CountedVfs() {
        // SQLite keeps the address of vfs_, so it is withdrawn before the member dies. Stores
        // opened through it must be closed by then.
        sqlite3_vfs_unregister(&vfs_);
        sqlite3_vfs_register(real, 1);
    }
    // A copy would have another address than the one registered.
    CountedVfs(const CountedVfs&) = delete;
    CountedVfs& operator=(const CountedVfs&) = delete;

private:
    sqlite3_vfs vfs_{};
};

// The store is declared after the shim and so closes first, while the counted methods are still
// usable.
TEST(SaveDurability, EveryAcknowledgedWriteIsSyncedBeforeSetReturns) {
    Log::setEcho(false);
    std::string pattern = (fs::temp_directory_path() / "qb-sync-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path file = fs::path(pattern) / "prefs.sqlite3";
    {
        CountedVfs vfs;
        auto store = openPrefStore(file.string());
        store->set("warm", 1);  // the first commit also makes the journal
        constexpr int kWrites = 20;
        for (int i = 0; i < kWrites; ++i) {
            // Read afresh for each write, so one sync cannot vouch for two: if the count is 7
            // before a set, it must be at least 8 once that set returns.
            const int before = syncs;
            store->set("total_nei", i);
            EXPECT_GT(syncs, before) << "write " << i << " was acknowledged unsynced";
        }
    }
    fs::remove_all(pattern);
    Log::setEcho(true);
}

}  // namespace
