#include <ctime>
#include <filesystem>
#include <optional>
#include <system_error>

#include "platform/core/log.h"
#include "platform/prefs/pref_store.h"
#include "platform/prefs/sqlite_pref_store.h"
#include "platform/prefs/web_storage.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// SQLite keeps these beside the database; a stale WAL would be replayed into a fresh file.
constexpr const char* kSidecars[] = {"-wal", "-shm", "-journal"};

std::unique_ptr<PrefStore> inMemory(const std::string& path, const std::string& reason) {
    Log::line("prefs: cannot use " + path + " (" + reason +
              "); settings live in memory for this run and start from their defaults");
    return std::make_unique<MemoryPrefStore>();
}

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

std::unique_ptr<PrefStore> replaceBadFile(const std::string& path, const std::string& reason) {
    fs::path aside;
    if (std::string failed = moveAside(path, aside); !failed.empty())
        return inMemory(path, reason + ", and it cannot be moved aside: " + failed);
    Log::line("prefs: " + path + " cannot be read (" + reason + "); it is kept as " +
              aside.string() + " and a fresh store takes its place");
    SqliteOpen fresh = openSqlitePrefStore(path);
    if (fresh.outcome == SqliteOpen::Outcome::Opened) return std::move(fresh.store);
    return inMemory(path, fresh.reason);
}

std::unique_ptr<PrefStore> openFile(const std::string& path) {
    if (path.empty()) return inMemory("the preference store", "no file was named");
    if (std::string failed = prepareFolder(path); !failed.empty()) return inMemory(path, failed);
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (fs::is_directory(status)) return replaceBadFile(path, "it is a folder");
    // A pipe or a device would block or answer garbage: never opened, left where it is.
    if (fs::exists(status) && !fs::is_regular_file(status))
        return inMemory(path, "it is not a regular file");
    SqliteOpen opened = openSqlitePrefStore(path);
    switch (opened.outcome) {
        case SqliteOpen::Outcome::Opened:
            return std::move(opened.store);
        case SqliteOpen::Outcome::BadFile:
            return replaceBadFile(path, opened.reason);
        case SqliteOpen::Outcome::Unavailable:
            break;
    }
    return inMemory(path, opened.reason);
}

}  // namespace

std::unique_ptr<PrefStore> openPrefStore(const std::string& path) {
    return lastingWrites(openFile(path));
}

}  // namespace engine
