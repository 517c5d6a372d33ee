#include <ctime>
#include <filesystem>
#include <optional>
#include <system_error>

#include "platform/core/log.h"
#include "platform/prefs/pref_store.h"
#include "platform/prefs/save_lock.h"
#include "platform/prefs/sqlite_pref_store.h"
#include "platform/prefs/web_storage.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// SQLite keeps these beside the database; a stale WAL would be replayed into a fresh file.
constexpr const char* kSidecars[] = {"-wal", "-shm", "-journal"};

SaveOpen inMemory(const std::string& path, const std::string& reason) {
    Log::line("prefs: cannot use " + path + " (" + reason +
              "); settings live in memory for this run and start from their defaults");
    SaveOpen r;
    r.store = std::make_unique<MemoryPrefStore>();
    r.reason = reason;
    return r;
}

// Not logged: the program says it in its one line and stops.
SaveOpen heldElsewhere(const std::string& reason) {
    SaveOpen r;
    r.outcome = SaveOpen::Outcome::HeldElsewhere;
    r.reason = reason;
    return r;
}

// The store with the lock on its file, which it keeps until it is gone.
class LockedStore final : public PrefStore {
public:
    LockedStore(SaveLock lock, std::unique_ptr<PrefStore> inner)
        : lock_(std::move(lock)), inner_(std::move(inner)) {}
    std::optional<std::int32_t> get(const std::string& key) const override {
        return inner_->get(key);
    }
    void set(const std::string& key, std::int32_t value) override { inner_->set(key, value); }
    void clear() override { inner_->clear(); }
    std::map<std::string, std::int32_t> all() const override { return inner_->all(); }

private:
    SaveLock lock_;  // declared first: released only once the store has closed its file
    std::unique_ptr<PrefStore> inner_;
};

// Creates the folder when it is missing; empty on success, else why it cannot be used.
std::string prepareFolder(const fs::path& file) {
    const fs::path folder = file.parent_path();
    if (folder.empty()) return "";
    std::error_code ec;
    if (fs::is_directory(folder, ec)) return "";
    fs::create_directories(folder, ec);
    if (ec) return "its folder cannot be created: " + ec.message();
    return "";
}

bool nameTaken(const fs::path& base) {
    std::error_code ec;
    if (fs::exists(fs::symlink_status(base, ec))) return true;
    for (const char* suffix : kSidecars)
        if (fs::exists(fs::symlink_status(base.string() + suffix, ec))) return true;
    return false;
}

std::string utcStamp() {
    char stamp[32] = "unknown-time";
    const std::time_t now = std::time(nullptr);
    if (const std::tm* t = std::gmtime(&now))
        std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", t);
    return stamp;
}

// A name beside `file` that neither it nor its sidecars would overwrite.
std::optional<fs::path> freeAsideName(const fs::path& file) {
    const std::string base = file.string() + ".unreadable-" + utcStamp();
    for (int n = 1; n <= 1000; ++n) {
        fs::path candidate = n == 1 ? base : base + "-" + std::to_string(n);
        if (!nameTaken(candidate)) return candidate;
    }
    return std::nullopt;
}

// Renames the file (and any sidecars) to a new unique name; empty on success, else the reason.
std::string moveAside(const fs::path& file, fs::path& aside) {
    auto name = freeAsideName(file);
    if (!name) return "no free name to move it to";
    aside = *name;
    std::error_code ec;
    fs::rename(file, aside, ec);
    if (ec) return ec.message();
    for (const char* suffix : kSidecars) {
        const fs::path sidecar = file.string() + suffix;
        if (!fs::exists(fs::symlink_status(sidecar, ec))) continue;
        fs::rename(sidecar, aside.string() + suffix, ec);
        if (ec) return "its " + std::string(suffix + 1) + " file stays: " + ec.message();
    }
    return "";
}

// Empty when the save may be opened (a regular file, or nothing yet), else why not. A pipe or a
// device would block or answer garbage, and SQLite would make its journal beside it.
std::string unopenable(const fs::file_status& status) {
    if (!fs::exists(status) || fs::is_regular_file(status) || fs::is_directory(status)) return "";
    return "it is not a regular file";
}

// Locks the file at `path` into `lock`; a lock that cannot be had here is said and done without.
bool lockOrSay(const std::string& path, SaveLock& lock, std::string& why) {
    const SaveLock::Outcome outcome = lock.take(path, why);
    if (outcome == SaveLock::Outcome::Unlockable)
        Log::line("prefs: " + path + " is used without a lock (" + why + ")");
    return outcome != SaveLock::Outcome::HeldElsewhere;
}

SaveOpen opened(SaveLock lock, std::unique_ptr<PrefStore> store) {
    SaveOpen r;
    r.outcome = SaveOpen::Outcome::File;
    r.store = std::make_unique<LockedStore>(std::move(lock), std::move(store));
    return r;
}

// The file at `path` moved aside; the fresh one in its place is locked before SQLite makes it.
SaveOpen replaceBadFile(const std::string& path, const std::string& reason) {
    fs::path aside;
    if (std::string failed = moveAside(path, aside); !failed.empty())
        return inMemory(path, reason + ", and it cannot be moved aside: " + failed);
    Log::line("prefs: " + path + " cannot be read (" + reason + "); it is kept as " +
              aside.string() + " and a fresh store takes its place");
    SaveLock lock;
    std::string why;
    if (!lockOrSay(path, lock, why)) return heldElsewhere(why);
    SqliteOpen fresh = openSqlitePrefStore(path);
    if (fresh.outcome == SqliteOpen::Outcome::Opened)
        return opened(std::move(lock), std::move(fresh.store));
    return inMemory(path, fresh.reason);
}

SaveOpen openFile(const std::string& path, BadSave bad) {
    if (path.empty()) return inMemory("the preference store", "no file was named");
    if (std::string failed = prepareFolder(path); !failed.empty()) return inMemory(path, failed);
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (std::string why = unopenable(status); !why.empty()) return inMemory(path, why);
    if (fs::is_directory(status))
        return bad == BadSave::SetAside ? replaceBadFile(path, "it is a folder")
                                        : inMemory(path, "it is a folder");
    SaveLock lock;
    std::string why;
    if (!lockOrSay(path, lock, why)) return heldElsewhere(why);
    SqliteOpen sqlite = openSqlitePrefStore(path);
    switch (sqlite.outcome) {
        case SqliteOpen::Outcome::Opened:
            return opened(std::move(lock), std::move(sqlite.store));
        case SqliteOpen::Outcome::BadFile:
            if (bad == BadSave::SetAside) return replaceBadFile(path, sqlite.reason);
            break;
        case SqliteOpen::Outcome::Unavailable:
            break;
    }
    return inMemory(path, sqlite.reason);
}

}  // namespace

SaveOpen openSave(const std::string& path, BadSave bad) {
    SaveOpen r = openFile(path, bad);
    if (r.store) r.store = lastingWrites(std::move(r.store));
    return r;
}

std::unique_ptr<PrefStore> openPrefStore(const std::string& path) {
    SaveOpen r = openSave(path);
    return r.store ? std::move(r.store) : std::make_unique<MemoryPrefStore>();
}

}  // namespace engine
