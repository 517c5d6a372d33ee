#include "platform/prefs/sqlite_pref_store.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string_view>

#include "platform/core/log.h"

namespace engine {

namespace {

// The game holds the save alone (SaveLock); another program reading it is waited for this long,
// short of a hitch in the game. A write it refuses stays pending.
constexpr int kBusyMillis = 100;

struct DbCloser {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
struct StatementFinalizer {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Db = std::unique_ptr<sqlite3, DbCloser>;
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// Resets a kept statement and its bindings when one use of it ends, however it ends.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* s) : s_(s) {}
    ~StatementUse() {
        sqlite3_reset(s_);
        sqlite3_clear_bindings(s_);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

private:
    sqlite3_stmt* s_;
};

int bindKey(sqlite3_stmt* s, const std::string& key) {
    return sqlite3_bind_text64(s, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
}

std::string quoted(const std::string& key) {
    return "\"" + key + "\"";
}

std::string upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

bool isBadFileCode(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

SqliteOpen failure(SqliteOpen::Outcome outcome, std::string reason) {
    SqliteOpen r;
    r.outcome = outcome;
    r.reason = std::move(reason);
    return r;
}

SqliteOpen sqliteFailure(int rc, sqlite3* db, std::string_view doing) {
    const char* message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    return failure(
        isBadFileCode(rc) ? SqliteOpen::Outcome::BadFile : SqliteOpen::Outcome::Unavailable,
        std::string(doing) + ": " + message);
}

Statement prepare(sqlite3* db, const char* sql, int& rc) {
    sqlite3_stmt* s = nullptr;
    rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr);
    return Statement(s);
}

std::string columnText(sqlite3_stmt* s, int column) {
    const unsigned char* text = sqlite3_column_text(s, column);
    return text ? reinterpret_cast<const char*>(text) : "";
}

// Runs a statement that returns rows, handing each to `row`; SQLITE_DONE when all went well.
template <class RowFn>
int eachRow(sqlite3* db, const char* sql, RowFn row) {
    int rc = SQLITE_OK;
    Statement s = prepare(db, sql, rc);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) row(s.get());
    return rc;
}

// A fresh file holds nothing; one of ours holds exactly the prefs table and its key index.
std::optional<SqliteOpen> checkObjects(sqlite3* db, bool& hasTable) {
    std::string stranger;
    int rc = eachRow(db, "SELECT type, name FROM sqlite_master", [&](sqlite3_stmt* s) {
        const std::string type = columnText(s, 0), name = columnText(s, 1);
        if (type == "table" && name == "prefs")
            hasTable = true;
        else if (!(type == "index" && name == "sqlite_autoindex_prefs_1") && stranger.empty())
            stranger = type + " " + name;
    });
    if (rc != SQLITE_DONE) return sqliteFailure(rc, db, "reading its schema");
    if (!stranger.empty())
        return failure(SqliteOpen::Outcome::BadFile, "it holds other data (" + stranger + ")");
    return std::nullopt;
}

std::optional<SqliteOpen> checkColumns(sqlite3* db) {
    std::string columns;
    int rc = eachRow(db, "PRAGMA table_info(prefs)", [&](sqlite3_stmt* s) {
        // name, declared type, not-null flag, primary-key position
        columns += columnText(s, 1) + " " + upper(columnText(s, 2)) + " " +
                   std::to_string(sqlite3_column_int(s, 3)) + " " +
                   std::to_string(sqlite3_column_int(s, 5)) + ";";
    });
    if (rc != SQLITE_DONE) return sqliteFailure(rc, db, "reading its schema");
    if (columns != "key TEXT 0 1;value INTEGER 1 0;")
        return failure(SqliteOpen::Outcome::BadFile, "its prefs table has other columns");
    return std::nullopt;
}

std::optional<SqliteOpen> checkIntegrity(sqlite3* db) {
    std::string verdict;
    int rc = eachRow(db, "PRAGMA quick_check", [&](sqlite3_stmt* s) {
        if (verdict.empty()) verdict = columnText(s, 0);
    });
    if (rc != SQLITE_DONE) return sqliteFailure(rc, db, "checking it");
    if (verdict != "ok") return failure(SqliteOpen::Outcome::BadFile, "it is damaged: " + verdict);
    return std::nullopt;
}

// Checked before SQLite sees the file: SQLite would tidy the journal files of a stranger away.
std::optional<SqliteOpen> checkHeader(const std::string& path) {
    static constexpr char kMagic[] = "SQLite format 3";  // with its NUL: 16 bytes
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;  // missing (a fresh store) or not ours to judge: SQLite says
    char header[sizeof kMagic] = {};
    in.read(header, sizeof header);
    if (in.gcount() == 0) return std::nullopt;  // empty: SQLite takes it as a fresh database
    if (in.gcount() < static_cast<std::streamsize>(sizeof header) ||
        std::memcmp(header, kMagic, sizeof kMagic) != 0)
        return failure(SqliteOpen::Outcome::BadFile, "it is not a database");
    return std::nullopt;
}

// Reads only: nothing is written before the file is known to be ours.
std::optional<SqliteOpen> checkContents(sqlite3* db) {
    bool hasTable = false;
    if (auto bad = checkObjects(db, hasTable)) return bad;
    if (hasTable)
        if (auto bad = checkColumns(db)) return bad;
    return checkIntegrity(db);
}

std::optional<SqliteOpen> prepareForWrites(sqlite3* db, const std::string& path) {
    if (sqlite3_db_readonly(db, "main") == 1)
        return failure(SqliteOpen::Outcome::Unavailable, "the file is read-only");
    std::string mode;
    int rc =
        eachRow(db, "PRAGMA journal_mode=WAL", [&](sqlite3_stmt* s) { mode = columnText(s, 0); });
    if (rc != SQLITE_DONE) return sqliteFailure(rc, db, "switching to the WAL journal");
    // Some file systems cannot share the WAL index; the rollback journal is just as safe.
    if (mode != "wal") Log::line("prefs: " + path + " keeps the " + mode + " journal (no WAL)");
    const char* setup =
        "PRAGMA synchronous=FULL;"
        "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL);";
    rc = sqlite3_exec(db, setup, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return sqliteFailure(rc, db, "setting it up");
    return std::nullopt;
}

class SqlitePrefStore final : public PrefStore {
public:
    SqlitePrefStore(Db db, Statement get, Statement set, Statement clear)
        : db_(std::move(db)),
          get_(std::move(get)),
          set_(std::move(set)),
          clear_(std::move(clear)) {}
    // A file the game may read but not write: its values show, changes last for this run.
    SqlitePrefStore(Db db, Statement get, std::string path)
        : db_(std::move(db)), get_(std::move(get)), readOnlyPath_(std::move(path)) {}

    ~SqlitePrefStore() override {
        // At exit, a last try for the writes the disk refused.
        if (set_ && !unsaved_.empty()) writePending();
    }
    SqlitePrefStore(const SqlitePrefStore&) = delete;
    SqlitePrefStore& operator=(const SqlitePrefStore&) = delete;

    std::optional<std::int32_t> get(const std::string& key) const override {
        if (auto it = unsaved_.find(key); it != unsaved_.end()) return it->second;
        if (fileHidden_) return std::nullopt;
        StatementUse use(get_.get());
        int rc = bindKey(get_.get(), key);
        if (rc == SQLITE_OK) rc = sqlite3_step(get_.get());
        if (rc == SQLITE_ROW) return storedInt(key);
        if (rc != SQLITE_DONE) Log::line("prefs: reading " + quoted(key) + " failed: " + error());
        return std::nullopt;
    }

    void set(const std::string& key, std::int32_t value) override {
        if (!set_) return keepForThisRun(key, value);
        unsaved_[key] = value;
        writePending();
    }

    void clear() override {
        unsaved_.clear();
        if (!clear_) {
            fileHidden_ = true;
            return;
        }
        StatementUse use(clear_.get());
        if (sqlite3_step(clear_.get()) != SQLITE_DONE)
            Log::line("prefs: could not clear the store: " + error());
    }

    std::map<std::string, std::int32_t> all() const override {
        std::map<std::string, std::int32_t> values = unsaved_;
        if (fileHidden_) return values;
        const int rc = eachRow(db_.get(), "SELECT key, value FROM prefs", [&](sqlite3_stmt* s) {
            const sqlite3_int64 v = sqlite3_column_int64(s, 1);
            if (sqlite3_column_type(s, 1) == SQLITE_INTEGER && fitsInt32(v))
                values[columnText(s, 0)] = static_cast<std::int32_t>(v);
        });
        if (rc != SQLITE_DONE) Log::line("prefs: listing the store failed: " + error());
        for (const auto& [key, value] : unsaved_) values[key] = value;
        return values;
    }

private:
    std::string error() const { return sqlite3_errmsg(db_.get()); }

    // One write, its own transaction; false when the file refused it.
    bool write(const std::string& key, std::int32_t value) {
        StatementUse use(set_.get());
        int rc = bindKey(set_.get(), key);
        if (rc == SQLITE_OK) rc = sqlite3_bind_int(set_.get(), 2, value);
        if (rc == SQLITE_OK) rc = sqlite3_step(set_.get());
        if (rc == SQLITE_DONE) return true;
        Log::line("prefs: could not save " + quoted(key) + " = " + std::to_string(value) + ": " +
                  error() + "; it stays pending and is written with the next write that succeeds");
        return false;
    }

    // Writes what the file refused so far, stopping at the first refusal (the disk is still full,
    // or the file still locked): each value lands once it can, none is given up.
    void writePending() {
        for (auto it = unsaved_.begin(); it != unsaved_.end(); it = unsaved_.erase(it))
            if (!write(it->first, it->second)) return;
    }

    void keepForThisRun(const std::string& key, std::int32_t value) {
        if (!toldReadOnly_)
            Log::line("prefs: " + readOnlyPath_ +
                      " is read-only; its values are shown and changes last for this run only");
        toldReadOnly_ = true;
        unsaved_[key] = value;
    }

    static bool fitsInt32(sqlite3_int64 v) {
        return v >= std::numeric_limits<std::int32_t>::min() &&
               v <= std::numeric_limits<std::int32_t>::max();
    }

    // The row's value when it is an integer of 32 bits; anything else counts as absent.
    std::optional<std::int32_t> storedInt(const std::string& key) const {
        sqlite3_stmt* s = get_.get();
        if (sqlite3_column_type(s, 0) == SQLITE_INTEGER) {
            const sqlite3_int64 v = sqlite3_column_int64(s, 0);
            if (fitsInt32(v)) return static_cast<std::int32_t>(v);
        }
        // Once per key: the game may read the same key every frame.
        if (reported_.insert(key).second)
            Log::line("prefs: the stored value of " + quoted(key) + " (" +
                      columnText(s, 0).substr(0, 40) +
                      ") is not a 32-bit integer; it reads as absent");
        return std::nullopt;
    }

    Db db_;  // declared first so that the statements are finalized before it closes
    Statement get_, set_, clear_;
    std::map<std::string, std::int32_t> unsaved_;  // writes the file refused (or cannot take)
    std::string readOnlyPath_;                     // set for a read-only file
    bool toldReadOnly_ = false;
    bool fileHidden_ = false;  // a read-only file after clear(): its values no longer count
    mutable std::set<std::string> reported_;
};

// Its contents were checked on `db`, which SQLite could open for reading only.
SqliteOpen openReadOnly(Db db, const std::string& path) {
    int rc = SQLITE_OK;
    Statement get = prepare(db.get(), "SELECT value FROM prefs WHERE key = ?1", rc);
    // No table yet: nothing stored to show, and nothing can be.
    if (rc != SQLITE_OK) return failure(SqliteOpen::Outcome::Unavailable, "the file is read-only");
    SqliteOpen r;
    r.outcome = SqliteOpen::Outcome::Opened;
    r.store = std::make_unique<SqlitePrefStore>(std::move(db), std::move(get), path);
    return r;
}

// True when the file exists but this process may not change it or its folder.
bool unwritable(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    return access(path.c_str(), F_OK) == 0 &&
           (access(path.c_str(), W_OK) != 0 ||
            access(folder.empty() ? "." : folder.c_str(), W_OK) != 0);
}

// A URI naming the file, for the open flags SQLite takes only that way.
std::string fileUri(const std::string& path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (const unsigned char c : std::filesystem::absolute(path).string()) {
        if (std::isalnum(c) || c == '/' || c == '.' || c == '_' || c == '-' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 15];
        }
    }
    return uri;
}

// Without write access to the folder SQLite cannot make the WAL index it needs even to read;
// a file nothing may change is read as immutable instead.
SqliteOpen openUnwritable(const std::string& path) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2((fileUri(path) + "?immutable=1").c_str(), &raw,
                                   SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    Db db(raw);
    if (rc != SQLITE_OK) return sqliteFailure(rc, db.get(), "opening it to read");
    sqlite3_extended_result_codes(db.get(), 1);
    if (auto bad = checkContents(db.get())) return std::move(*bad);
    return openReadOnly(std::move(db), path);
}

SqliteOpen openWritable(const std::string& path) {
    sqlite3* raw = nullptr;
    int rc =
        sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Db db(raw);
    if (rc != SQLITE_OK) return sqliteFailure(rc, db.get(), "opening it");
    sqlite3_extended_result_codes(db.get(), 1);
    sqlite3_busy_timeout(db.get(), kBusyMillis);
    // Closing would fold the WAL of a file that turns out bad into it, and delete the WAL.
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (auto bad = checkContents(db.get())) return std::move(*bad);
    if (sqlite3_db_readonly(db.get(), "main") == 1) return openReadOnly(std::move(db), path);
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    if (auto bad = prepareForWrites(db.get(), path)) return std::move(*bad);

    Statement get = prepare(db.get(), "SELECT value FROM prefs WHERE key = ?1", rc);
    if (rc != SQLITE_OK) return sqliteFailure(rc, db.get(), "preparing reads");
    Statement set = prepare(db.get(),
                            "INSERT INTO prefs(key, value) VALUES(?1, ?2) "
                            "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                            rc);
    if (rc != SQLITE_OK) return sqliteFailure(rc, db.get(), "preparing writes");
    Statement clear = prepare(db.get(), "DELETE FROM prefs", rc);
    if (rc != SQLITE_OK) return sqliteFailure(rc, db.get(), "preparing writes");

    SqliteOpen r;
    r.outcome = SqliteOpen::Outcome::Opened;
    r.store = std::make_unique<SqlitePrefStore>(std::move(db), std::move(get), std::move(set),
                                                std::move(clear));
    return r;
}

}  // namespace

SqliteOpen openSqlitePrefStore(const std::string& path) {
    if (auto bad = checkHeader(path)) return std::move(*bad);
    SqliteOpen writable = openWritable(path);
    if (writable.outcome != SqliteOpen::Outcome::Unavailable || !unwritable(path)) return writable;
    SqliteOpen readable = openUnwritable(path);
    return readable.outcome == SqliteOpen::Outcome::Opened ? std::move(readable)
                                                           : std::move(writable);
}

}  // namespace engine
