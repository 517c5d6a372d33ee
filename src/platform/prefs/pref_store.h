#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace engine {

// String key -> 32-bit integer, surviving restarts. Each set() is durable when it returns.
class PrefStore {
public:
    virtual ~PrefStore() = default;
    virtual std::optional<std::int32_t> get(const std::string& key) const = 0;
    virtual void set(const std::string& key, std::int32_t value) = 0;
    virtual void clear() = 0;
    // Every key and its value (what a recording needs to start a replay from the same profile).
    virtual std::map<std::string, std::int32_t> all() const = 0;
    std::int32_t getInt(const std::string& key, std::int32_t fallback) const {
        return get(key).value_or(fallback);
    }
};

class MemoryPrefStore : public PrefStore {
public:
    std::optional<std::int32_t> get(const std::string& key) const override;
    void set(const std::string& key, std::int32_t value) override;
    void clear() override;
    std::map<std::string, std::int32_t> all() const override { return values_; }
    int writeCount() const { return writes_; }

private:
    std::map<std::string, std::int32_t> values_;
    int writes_ = 0;
};

// What to do with a file at the save's path that is no save of ours.
enum class BadSave {
    SetAside,    // move it aside (kept, never overwritten) and start a fresh store
    LeaveAlone,  // leave it as it is and play in memory
};

// How opening the save went.
struct SaveOpen {
    enum class Outcome {
        File,           // the store is the file (read-only files included)
        Memory,         // the file cannot be used: the values live in memory for this run
        HeldElsewhere,  // another process has the save: no store
    };
    Outcome outcome = Outcome::Memory;
    std::unique_ptr<PrefStore> store;  // null when HeldElsewhere
    std::string reason;                // why not File, for the player
};

// Opens the SQLite store at `path` (WAL journal, synchronous FULL, one transaction per write) and
// locks it for as long as the store lives, so that no second process writes it meanwhile. Only a
// regular file (or a missing one) is ever opened; anything else at the path is left as it is.
SaveOpen openSave(const std::string& path, BadSave bad = BadSave::SetAside);

// The store openSave gives, or one in memory when another process holds the save.
std::unique_ptr<PrefStore> openPrefStore(const std::string& path);

// The store the game reads and writes.
class Prefs {
public:
    static PrefStore& store();
    static void use(std::unique_ptr<PrefStore> store);
    static void useMemory();
};

}  // namespace engine
